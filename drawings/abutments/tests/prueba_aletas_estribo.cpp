// The wing walls sheet over the shared two-abutment project (ayuda_hojas_estribo.hpp; wings
// 1 "ALE", 2 "MVL", 3 "A+M", 4 "ALE"): the skew-corrected values of an elevation worked by hand,
// the wing each elevation shows, the bearing spacing and open-body width written into the copy,
// the reinforcement run, bad data, and a whole geometry drawing read by the DXF reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawings/abutments/aletas_estribo.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class AletasEstribo : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    ajustes_ae = AjustesEstribos;
  }
  void TearDown() override {
    AjustesEstribos = ajustes_ae;
    PruebaHojasEstribo::TearDown();
  }

  // The sheet record of abutment k with round body values and wing-end levels: Lt 8.5, Lp 3.2,
  // Bi 1.1, Bs 0.6, Bt 0.3, bl 0.3, seat with joint 0.8, eccentricity 0.05; z of A1..A4 100.5,
  // 100.2, 100.1, 99.6 (dzA12 0.3, dzA34 0.5); skew cosine c.
  datos_hoja_estribo& hoja_ae(int k, double c = 1.0) {
    datos_hoja_estribo& h = hoja_estribo(k);
    datos_geometria& g = h.geometria[k];
    g.Lt = "8.5";
    g.Lp = "3.2";
    g.Bi = "1.1";
    g.Bs = "0.6";
    g.Bt = "0.3";
    g.bl = "0.3";
    g.entrega_mas_junta = 0.8;
    g.excentricidad = 0.05;
    h.tabla_estribos.A1[k].z = "100.500";
    h.tabla_estribos.A2[k].z = "100.200";
    h.tabla_estribos.A3[k].z = "100.100";
    h.tabla_estribos.A4[k].z = "99.600";
    h.re1.punto[k].cos_esvi = c;
    return h;
  }

  std::vector<std::string> titulos_ae(const std::vector<EntidadDxfLeida>& es) {
    std::vector<std::string> r;
    for (const EntidadDxfLeida& e : es)
      if (e.tipo == "TEXT" && e.texto.rfind("ALZADO LATERAL", 0) == 0) r.push_back(e.texto);
    return r;
  }
  // The cut labels that follow the last title ("3" only in an "A+M" elevation).
  int terceros_tras_titulo_ae(const std::vector<EntidadDxfLeida>& es, const std::string& titulo) {
    bool tras = false;
    int n = 0;
    for (const EntidadDxfLeida& e : es) {
      if (e.tipo != "TEXT") continue;
      if (e.texto.rfind("ALZADO LATERAL", 0) == 0) tras = e.texto == titulo;
      if (tras && e.texto == "3") ++n;
    }
    return n;
  }

  AjustesDatosEstribos ajustes_ae;
};

// Lengths along the front divided by the cosine under "Esviaje en Estribo", footing ones under
// "Esviaje en Zapata", nothing divided with both unticked; c = 0.8.
TEST_F(AletasEstribo, SkewCorrectedValuesByHand) {
  struct Caso {
    bool estribo, zapata;
    double Lt, Lp, bi, bs, ecej, exc, bt, bl;
  };
  const Caso casos[] = {
      {false, false, 8.5, 3.2, 1.1, 0.6, 0.8, 0.05, 0.3, 0.3},
      {true, false, 10.625, 4.0, 1.375, 0.75, 0.8, 0.05, 0.3, 0.3},
      {false, true, 8.5, 3.2, 1.1, 0.6, 1.0, 0.0625, 0.375, 0.375},
      {true, true, 10.625, 4.0, 1.375, 0.75, 1.0, 0.0625, 0.375, 0.375}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.estribo) + std::to_string(c.zapata));
    AjustesEstribos.esviaje_en_estribo = c.estribo;
    AjustesEstribos.esviaje_en_zapata = c.zapata;
    datos_hoja_estribo& h = hoja_ae(1, 0.8);
    valores_alzado_lateral v;
    ASSERT_TRUE(calcula_valores_alzado_lateral(h, elevacion_lateral::primera, "ALE", v));
    EXPECT_EQ(v.aleta, 1);
    EXPECT_NEAR(v.dzA12, 0.3, 1e-9);
    EXPECT_NEAR(v.dzA34, 0.5, 1e-9);
    // The divided texts go through their shortest form, so the quotients come back exact.
    EXPECT_EQ(v.Lt_e, c.Lt);
    EXPECT_EQ(v.Lp_e, c.Lp);
    EXPECT_EQ(v.bi_e, c.bi);
    EXPECT_EQ(v.bs_e, c.bs);
    EXPECT_NEAR(v.ecej_e, c.ecej, 1e-12);
    EXPECT_NEAR(v.excentricidad_e, c.exc, 1e-12);
    EXPECT_EQ(v.bt_e, c.bt);
    EXPECT_EQ(v.bl_e, c.bl);
  }
}

// The memo lines of the values as each construction announces them, and the repeats of a ticked
// box with the corrected values.
TEST_F(AletasEstribo, ValueMemoLinesPerConstruction) {
  AjustesEstribos.esviaje_en_estribo = true;
  AjustesEstribos.esviaje_en_zapata = false;
  struct Caso {
    elevacion_lateral e;
    const char* tipo;
    const char* lt;
    const char* ecej;
    const char* exc;
  };
  const Caso casos[] = {
      {elevacion_lateral::primera, "ALE", "Procesando:Lt_e", "ecej_e", "excentricidad_e"},
      {elevacion_lateral::primera, "MVL", "Procesando:lt_e", "ecej_e", "excentricidad_e"},
      {elevacion_lateral::primera, "A+M", "Procesando:Lt_e", "ecej_e", "excentricidad"},
      {elevacion_lateral::segunda, "ALE", "Procesando:lt_e", "ecej_e", "excentricidad"},
      {elevacion_lateral::segunda, "A+M", "Procesando:lt_e", "ecej", "excentricidad"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    memo_estribos.clear();
    datos_hoja_estribo& h = hoja_ae(1, 0.8);
    valores_alzado_lateral v;
    ASSERT_TRUE(calcula_valores_alzado_lateral(h, c.e, c.tipo, v));
    const std::string lp = std::string(c.lt).replace(11, 2, c.lt[11] == 'L' ? "Lp" : "lp");
    const std::vector<std::string> esperado = {
        c.lt, "8.5", lp, "3.2", "Procesando:bi_e", "1.1", "Procesando:bs_e", "0.6",
        "Procesando:ecej_e", c.ecej, std::string("Procesando:") + c.exc, c.exc,
        "Procesando:bt_e", "0.3", "Procesando:bl_e", "0.3",
        c.lt, "10.625", lp, "4", "Procesando:bi_e", "1.375", "Procesando:bs_e", "0.75"};
    EXPECT_EQ(memo_estribos, esperado);
  }
}

// Abutment 1 shows wing 1 ("ALE") first, titled left, and wing 2 ("MVL") second; abutment 2 wing
// 4 ("ALE") first, titled right, and wing 3 ("A+M", cut "3") second. x0 ends 50 further on.
TEST_F(AletasEstribo, WingChoicePerAbutment) {
  EXPECT_EQ(aleta_alzado_lateral(1, elevacion_lateral::primera), 1);
  EXPECT_EQ(aleta_alzado_lateral(1, elevacion_lateral::segunda), 2);
  EXPECT_EQ(aleta_alzado_lateral(2, elevacion_lateral::primera), 4);
  EXPECT_EQ(aleta_alzado_lateral(2, elevacion_lateral::segunda), 3);
  EXPECT_EQ(aleta_alzado_lateral(3, elevacion_lateral::primera), 0);

  struct Caso {
    int k;
    std::vector<std::string> titulos;
    int terceros_segunda;
  };
  const Caso casos[] = {
      {1, {"ALZADO LATERAL IZQUIERDO", "ALZADO LATERAL DERECHO"}, 0},
      {2, {"ALZADO LATERAL DERECHO", "ALZADO LATERAL IZQUIERDO"}, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.k);
    if (!entidades.abierto()) lee_datos_hojas();
    datos_hoja_estribo& h = hoja_estribo(c.k);
    memo_estribos.clear();
    dibuja_aletas_estribo(h);
    EXPECT_EQ(x0, 50.0);
    const auto es = entidades_hoja();
    EXPECT_EQ(titulos_ae(es), c.titulos);
    EXPECT_EQ(terceros_tras_titulo_ae(es, c.titulos[1]), c.terceros_segunda);
    EXPECT_EQ(terceros_tras_titulo_ae(es, c.titulos[0]), 0);
    for (const std::string& l : memo_estribos)
      EXPECT_EQ(l.find("no dibujad"), std::string::npos) << l;
  }
}

// The spacing of the first to the last bearing of both abutments ("0" for one bearing) and Bi of
// an open body from Bs + (he1 − Hc) / P, written into the sheet's copy.
TEST_F(AletasEstribo, BearingSpacingAndOpenBodyLowerWidth) {
  datos_hoja_estribo& h = hoja_estribo(2);
  h.geometria[1].separacion_neoprenos = "x";
  h.apoyos[1].numero_apoyos = "1";
  h.geometria[2].Bs = "0.8";
  h.geometria[2].Hc = "1.2";
  h.geometria[2].P = "10";
  h.geometria[2].he1 = 5.2;
  dibuja_aletas_estribo(h);
  EXPECT_EQ(h.geometria[1].separacion_neoprenos, "0");
  EXPECT_EQ(h.geometria[2].separacion_neoprenos, "6");
  EXPECT_EQ(h.geometria[2].Bi, "1.2");

  // A count outside 1..50 keeps the text, with a memo line, and the sheet is drawn.
  lee_datos_hojas();
  datos_hoja_estribo& h1 = hoja_estribo(1);
  h1.apoyos[2].numero_apoyos = "60";
  h1.geometria[2].separacion_neoprenos = "x";
  memo_estribos.clear();
  dibuja_aletas_estribo(h1);
  EXPECT_EQ(h1.geometria[1].separacion_neoprenos, "4");
  EXPECT_EQ(h1.geometria[2].separacion_neoprenos, "x");
  EXPECT_TRUE(memo_tiene_estribos(
      "Separación de neoprenos del estribo 2 no calculada: número de apoyos no válido (60)"));
  EXPECT_EQ(titulos_ae(entidades_hoja()).size(), 2u);
}

// Bad data leaves out what it concerns with a memo line naming the abutment; the rest is drawn and
// x0 moves on by 50 whenever the elevations were reached.
TEST_F(AletasEstribo, BadDataSkipsWithMemoLine) {
  struct Caso {
    const char* nombre;
    int k;
    void (*cambia)(datos_hoja_estribo&);
    const char* memo;
    int titulos;
    double x0;
  };
  const Caso casos[] = {
      {"wing type", 1, [](datos_hoja_estribo& h) { h.aletas[1].tipo = "XYZ"; },
       "Primer alzado lateral del estribo 1 no dibujado: tipo de aleta no válido (XYZ)", 1, 50},
      {"second wing type", 2, [](datos_hoja_estribo& h) { h.aletas[3].tipo = "0"; },
       "Segundo alzado lateral del estribo 2 no dibujado: tipo de aleta no válido (0)", 1, 50},
      {"length", 1, [](datos_hoja_estribo& h) { h.geometria[1].Lt = "8,5a"; },
       "Segundo alzado lateral del estribo 1 no dibujado: Lt no es un número (8,5a)", 0, 50},
      {"level", 2, [](datos_hoja_estribo& h) { h.tabla_estribos.A3[2].z = ""; },
       "Primer alzado lateral del estribo 2 no dibujado: z de A3 no es un número ()", 0, 50},
      {"skew cosine 0", 1, [](datos_hoja_estribo& h) { h.re1.punto[1].cos_esvi = 0.0; },
       "Primer alzado lateral del estribo 1 no dibujado: el coseno del esviaje es 0", 0, 50},
      {"batter 0", 2, [](datos_hoja_estribo& h) { h.geometria[2].P = "0"; },
       "Aletas del estribo 2 no dibujadas: P es 0", 0, 0},
      {"third abutment", 3, [](datos_hoja_estribo&) {},
       "Aletas del estribo 3 no dibujadas: sólo los estribos 1 y 2 tienen aletas", 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!entidades.abierto()) lee_datos_hojas();
    AjustesEstribos.esviaje_en_estribo = true;
    datos_hoja_estribo& h = hoja_ae(c.k);
    c.cambia(h);
    memo_estribos.clear();
    dibuja_aletas_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos(c.memo));
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(static_cast<int>(titulos_ae(entidades_hoja()).size()), c.titulos);
  }
  // With no correction asked for, a cosine of 0 divides nothing: both elevations are drawn.
  AjustesEstribos.esviaje_en_estribo = false;
  AjustesEstribos.esviaje_en_zapata = false;
  lee_datos_hojas();
  datos_hoja_estribo& h = hoja_ae(1, 0.0);
  dibuja_aletas_estribo(h);
  EXPECT_EQ(titulos_ae(entidades_hoja()).size(), 2u);
}

// The reinforcement run draws outlines and wing sections but no dimension, note or blinding text.
TEST_F(AletasEstribo, ReinforcementRunWritesNoText) {
  datos_hoja_estribo& h = hoja_estribo(2);
  h.con_armadura = true;
  dibuja_aletas_estribo(h);
  const auto es = entidades_hoja();
  EXPECT_EQ(std::count_if(es.begin(), es.end(), [](const auto& e) { return e.tipo == "TEXT"; }),
            0);
  EXPECT_GT(std::count_if(es.begin(), es.end(), [](const auto& e) { return e.tipo == "LINE"; }),
            40);
}

// A whole geometry drawing holds the four lateral elevations and passes the reader's audit; the
// wing walls sheet of abutment 2 drawn on its own is not blank.
TEST_F(AletasEstribo, GeometryDrawingAuditsCleanAndWingSheetRenders) {
  const auto dxf = corre_geometria_hojas(cuerpo_hojas("EC1", 1, "DIR", 1),
                                         cuerpo_hojas("EAB", 2, "PIL", 2), true);
  const auto todas = lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("obra-Est.dxf")));
  EXPECT_EQ(titulos_ae(todas).size(), 4u);
  const AuditoriaDxf a = audita_dxf(dxf);
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;

  lee_datos_hojas();
  dibuja_aletas_estribo(hoja_estribo(2));
  entidades.cierra();
  TArchivoTexto f;
  escribe_cabecera_dxf(f, sistema("aletas.dxf"));
  completa_archivo_dxf(f, sistema("hoja.tmf"));
  std::string informe;
  const int distintos = pinta_dxf(host("aletas.dxf"), host("aletas.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on of python3-ezdxf is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
