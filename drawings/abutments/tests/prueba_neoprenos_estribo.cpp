// The bearings sheet with an elastomeric pad: its points against hand values, the lines of each
// layer against a hand count (the grid of a 410 by 510 pad, the chords of a circular pad at 1° and
// at 10°), the dimension texts and notes, the size label rounded halves to even, the gross-height
// dimension over the whole notched pad, bad data, and one sheet drawn by the DXF reader's renderer.
//
// Hand data: abutment 1 drawn at x0 = 500, y0 = 0, so the bearing axis is xc = 510; seats ZAP 100
// and ZNeopS 100.25, so D5 = 1.25 and the pad is centred on ym = 0.625; a pad 410 wide, 510 long,
// 52 high (drawn half width w = 1.275, height H = 0.26, plan depth A = 2.05), net height 40.5.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawings/abutments/detalle_apoyo_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/neoprenos_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class NeoprenosDetalle : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    altura_texto_notas = 0.2;
    altura_texto_titulo = 0.5;
    const std::pair<const char*, const char*> capas[] = {
        {"ComboBox3", "Layer 2"}, {"Label447", "ejes"},     {"ComboBox4", "Layer 3"},
        {"Label448", "cotas"},    {"ComboBox5", "Layer 4"}, {"Label449", "notas"},
        {"ComboBox6", "Layer 5"}, {"Label450", "cuadros"},  {"ComboBox8", "Layer 7"},
        {"Label452", "neoprenos"}};
    for (const auto& [campo, valor] : capas) AjustesDXF.FijaTexto(campo, valor);
  }

  // The hand pad of type `tipo` on abutment 1, its seats sloping by sin = s.
  datos_hoja_estribo& prepara_nde(const std::string& tipo, double s = 0.0) {
    datos_hoja_estribo& h = hoja_estribo(1);
    x0 = 500.0;
    datos_geometria_apoyos& a = h.apoyos[1];
    a.tipo_definitivo = tipo;
    a.ancho = "410";
    a.largo = "510";
    a.altura_bruta = "52";
    a.altura_neta = "40.5";
    a.angulo_peralte = std::asin(s);
    h.tabla_apoyos.SUP[1].ZNeopS[1] = "100.25";
    h.tabla_apoyos.INF[1].ZAP[1] = "100";
    memo_estribos.clear();
    return h;
  }
  void espera_nde(int k, double x, double y) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-9) << "x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-9) << "y of point " << k;
  }
};

std::size_t cuenta_nde(const std::vector<EntidadDxfLeida>& es, const std::string& tipo,
                       const std::string& capa) {
  return static_cast<std::size_t>(std::count_if(
      es.begin(), es.end(), [&](const auto& e) { return e.tipo == tipo && e.capa == capa; }));
}

std::vector<std::string> textos_nde(const std::vector<EntidadDxfLeida>& es,
                                    const std::string& capa) {
  std::vector<std::string> t;
  for (const auto& e : es)
    if (e.tipo == "TEXT" && e.capa == capa) t.push_back(e.texto);
  return t;
}

TEST_F(NeoprenosDetalle, PointsOfTheSloped_Pad) {
  const double s = 0.04;
  // Type "1": the upper plinth follows the upper seat's slope; the plan drops by (m + w)·s.
  dibuja_neoprenos_estribo(prepara_nde("1", s));
  const double w = 1.275, m = 0.25, yL = -(m + w) * s;
  espera_nde(201, 510 - w, -w * s);
  espera_nde(202, 510 - m - w, yL);
  espera_nde(203, 510 - m - w, 0.625 - 0.13);
  espera_nde(207, 510 - m - w, 1.25 - (m + w) * s);
  espera_nde(210, 510 + m + w, 1.25 + (m + w) * s);
  espera_nde(218, 510, 1.25);
  espera_nde(220, 510, 0.755);
  espera_nde(230, 510 - m - w, yL - 5);
  espera_nde(231, 510 - m - w, yL - 5.5 - 2.05);
  espera_nde(238, 510, yL - 5.25 - 1.025);
  EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[238]"));

  // Type "0" leaves in 206-209 the corners of the notches right of the axis; a circular pad (largo
  // 0, diameter 400) is drawn 2.0 wide and its plan squares stay centred on y0 − 5.
  entidades_hoja();
  lee_datos_hojas();
  datos_hoja_estribo& h = prepara_nde("0", s);
  h.apoyos[1].largo = "0";
  h.apoyos[1].ancho = "400";
  dibuja_neoprenos_estribo(h);
  const double p = 1.0 / 4, e = 0.26 / 12;
  espera_nde(201, 509, -s);
  espera_nde(206, 510 + p / 2, 0.755 - e);
  espera_nde(209, 510 + 7 * p / 2, 0.755);
  espera_nde(230, 508.75, -3.75);
  espera_nde(236, 510, -5);
  espera_nde(238, 511, -6);
}

TEST_F(NeoprenosDetalle, LinesOfEachLayerAgainstAHandCount) {
  struct Caso {
    const char* tipo;
    const char* largo;  // ancho 410, or 400 for the circular pad
    std::size_t neoprenos, circulos, cuadros_h, cuadros_v;
  };
  // Elevation: 9 outline lines, 2 across the pad, type "0" 18 along its notched top, type "1" 5 of
  // the upper plinth; plan 8 lines, or 2 circles with a pair of chords every 1° or 10°.
  const Caso casos[] = {{"0", "510", 28 + 8, 0, 20, 25},
                        {"1", "510", 16 + 8, 0, 0, 0},
                        {"0", "0", 28 + 2 * 360, 2, 0, 0},
                        {"1", "0", 16 + 2 * 36, 2, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("tipo ") + c.tipo + " largo " + c.largo);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nde(c.tipo);
    h.apoyos[1].largo = c.largo;
    if (std::string(c.largo) == "0") h.apoyos[1].ancho = "400";
    dibuja_neoprenos_estribo(h);
    EXPECT_EQ(h.atributos.Capa, "notas");  // as the entity writers mapped it
    const std::vector<EntidadDxfLeida> es = entidades_hoja();
    EXPECT_EQ(cuenta_nde(es, "LINE", "neoprenos"), c.neoprenos);
    EXPECT_EQ(cuenta_nde(es, "CIRCLE", "neoprenos"), c.circulos);
    EXPECT_EQ(cuenta_nde(es, "LINE", "ejes"), 8u);
    std::vector<double> radios, h_y, v_x;
    for (const auto& e : es) {
      if (e.tipo == "CIRCLE") radios.push_back(e.altura);
      if (e.tipo != "LINE" || e.capa != "cuadros") continue;
      if (e.y1 == e.y2) h_y.push_back(e.y1);
      if (e.x1 == e.x2) v_x.push_back(e.x1);
    }
    EXPECT_EQ(h_y.size(), c.cuadros_h);
    EXPECT_EQ(v_x.size(), c.cuadros_v);
    if (c.cuadros_h > 0) {
      // From 0.1 to 2.0 below the pad's edge (y 0 − 5.25) and from 0.1 to 2.5 along it (x 508.725).
      EXPECT_NEAR(h_y.front(), -5.35, 1e-9);
      EXPECT_NEAR(h_y.back(), -7.25, 1e-9);
      EXPECT_NEAR(v_x.front(), 508.825, 1e-9);
      EXPECT_NEAR(v_x.back(), 511.225, 1e-9);
    }
    if (c.circulos > 0) {
      EXPECT_EQ(radios.size(), 2u);
      EXPECT_NEAR(radios.front(), 1.0, 1e-9);
      EXPECT_NEAR(radios.back(), 1.25, 1e-9);
    }
    // Eleven dimensions with the record's texts; a circular pad's length is its ancho.
    const std::string L = std::string(c.largo) == "0" ? "400" : "510";
    const std::string A = std::string(c.largo) == "0" ? "400" : "410";
    EXPECT_EQ(textos_nde(es, "cotas"), (std::vector<std::string>{"50", L, "50", "52", "30 MIN.",
                                                                 "50", L, "50", "50", A, "50"}));
  }
}

TEST_F(NeoprenosDetalle, NotesAndSizeLabelRoundedHalvesToEven) {
  dibuja_neoprenos_estribo(prepara_nde("0"));
  const std::vector<std::string> rotulo = {"SECCION D-D",
                                           "ESCALA 1:50",
                                           "(NOTA:TODAS LAS COTAS ESTAN EN MM.)",
                                           "MORTERO DE ASIENTO",
                                           "(fck>=45 N/mm2",
                                           "APOYO DE NEOPRENO",
                                           "ANTIDESLIZANTE DE",
                                           "410x510x52x(40).",
                                           "DETALLE DE NEOPRENO",
                                           "ESCALA 1:50",
                                           "(NOTA:TODAS LAS COTAS ESTAN EN MM.)",
                                           "APOYO DE NEOPRENO",
                                           "ANTIDESLIZANTE DE",
                                           "410x510x52x(40).",
                                           "MORTERO DE ASIENTO",
                                           "(fck>=45 N/mm2"};
  const std::vector<EntidadDxfLeida> es = entidades_hoja();
  EXPECT_EQ(textos_nde(es, "notas"), rotulo);
  // Titles in the title height, the other notes in the notes height (0.5 and 0.2).
  double titulo = 0.0, nota = 0.0;
  for (const auto& e : es) {
    if (e.tipo == "TEXT" && e.texto == "SECCION D-D") titulo = e.altura;
    if (e.tipo == "TEXT" && e.texto == "ESCALA 1:50") nota = e.altura;
  }
  EXPECT_NEAR(titulo, 2.5 * nota, 1e-9);

  datos_geometria_apoyos a;
  a.ancho = "300";
  a.largo = "400";
  a.altura_bruta = "52";
  const std::pair<const char*, const char*> casos[] = {{"40.5", "300x400x52x(40)."},
                                                       {"41.5", "300x400x52x(42)."},
                                                       {"39.6", "300x400x52x(40)."},
                                                       {"40", "300x400x52x(40)."}};
  for (const auto& [neta, esperado] : casos) {
    a.altura_neta = neta;
    EXPECT_EQ(rotulo_tamano_neopreno(a), esperado) << neta;
  }
  a.altura_neta = "4O";
  EXPECT_THROW(rotulo_tamano_neopreno(a), DatoHojaNoValido);
}

TEST_F(NeoprenosDetalle, GrossHeightDimensionSpansTheWholeNotchedPad) {
  // Its extension lines lie at the pad's top (0.755) and bottom (0.495) left of point 202, not at
  // the bottom of a notch (0.755 − 0.26/12).
  dibuja_neoprenos_estribo(prepara_nde("0"));
  const double x202 = ptos_est.Ptos_x[202];
  std::vector<double> niveles;
  for (const auto& e : entidades_hoja())
    if (e.tipo == "LINE" && e.capa == "cotas" && e.y1 == e.y2 && e.x1 < x202 && e.x2 < x202 &&
        e.y1 > 0.3)
      niveles.push_back(e.y1);
  EXPECT_NE(std::find_if(niveles.begin(), niveles.end(),
                         [](double y) { return std::fabs(y - 0.755) < 1e-9; }),
            niveles.end());
  EXPECT_EQ(std::find_if(niveles.begin(), niveles.end(),
                         [](double y) { return std::fabs(y - (0.755 - 0.26 / 12)) < 1e-6; }),
            niveles.end());
}

TEST_F(NeoprenosDetalle, BadDataDrawsNothingAndSaysWhy) {
  struct Caso {
    const char* nombre;
    void (*cambia)(datos_hoja_estribo&);
  };
  const Caso casos[] = {
      {"largo", [](datos_hoja_estribo& h) { h.apoyos[1].largo = "x"; }},
      {"ancho nulo", [](datos_hoja_estribo& h) { h.apoyos[1].ancho = "0"; }},
      {"altura nula", [](datos_hoja_estribo& h) { h.apoyos[1].altura_bruta = "0"; }},
      {"neta", [](datos_hoja_estribo& h) { h.apoyos[1].altura_neta = "abc"; }},
      {"cota", [](datos_hoja_estribo& h) { h.tabla_apoyos.SUP[1].ZNeopS[1] = ""; }},
      {"enorme", [](datos_hoja_estribo& h) { h.apoyos[1].largo = "9e9"; }},
      {"tipo", [](datos_hoja_estribo& h) { h.apoyos[1].tipo_definitivo = "x"; }},
      {"tipo 0.5", [](datos_hoja_estribo& h) { h.apoyos[1].tipo_definitivo = "0.5"; }},
  };
  // The memo line of each case after "Neoprenos del estribo 1 no dibujados (neopreno <ancho>x
  // <largo>x<altura bruta>, tipo "; the last case has none.
  const std::vector<std::string> memos = {
      "0): largo no es un número (x)",
      "0): neopreno sin dimensiones",
      "0): neopreno sin dimensiones",
      "0): altura neta no es un número (abc)",
      "0): ZNeopS no es un número ()",
      "0): neopreno demasiado grande para rayarlo",
      "x): tipo definitivo no es un número (x)",
  };
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nombre);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nde("0");
    casos[i].cambia(h);
    const datos_geometria_apoyos& a = h.apoyos[1];
    dibuja_neoprenos_estribo(h);
    EXPECT_TRUE(entidades_hoja().empty());
    std::vector<std::string> avisos;
    for (const auto& l : memo_estribos)
      if (l.rfind("Neoprenos del estribo", 0) == 0) avisos.push_back(l);
    if (i < memos.size()) {
      EXPECT_EQ(
          avisos,
          (std::vector<std::string>{"Neoprenos del estribo 1 no dibujados (neopreno " + a.ancho +
                                    "x" + a.largo + "x" + a.altura_bruta + ", tipo " + memos[i]}));
    } else {
      EXPECT_TRUE(avisos.empty());
    }
  }
}

TEST_F(NeoprenosDetalle, CatalogueTypesGoToTheCatalogueDetail) {
  // Types 2 to 4 draw the catalogue bearing's sections and plan (points 351 and 513 on the axis)
  // and leave the pad's points alone.
  for (const char* tipo : {"2", "3", "4"}) {
    SCOPED_TRACE(tipo);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_nde(tipo);
    const std::pair<std::string datos_geometria_apoyos::*, const char*> catalogo[] = {
        {&datos_geometria_apoyos::da, "400"}, {&datos_geometria_apoyos::d0, "300"},
        {&datos_geometria_apoyos::di, "251"}, {&datos_geometria_apoyos::th, "100"},
        {&datos_geometria_apoyos::ta, "20"},  {&datos_geometria_apoyos::tb, "15"},
        {&datos_geometria_apoyos::tr, "15"},  {&datos_geometria_apoyos::tl, "20"},
        {&datos_geometria_apoyos::t6, "10"},  {&datos_geometria_apoyos::tp, "30"},
        {&datos_geometria_apoyos::dt, "100"}, {&datos_geometria_apoyos::ws, "350"},
        {&datos_geometria_apoyos::ls, "450"}, {&datos_geometria_apoyos::bp, "200"},
        {&datos_geometria_apoyos::L1, "180"}, {&datos_geometria_apoyos::L2, "220"}};
    for (const auto& [campo, valor] : catalogo) h.apoyos[1].*campo = valor;
    h.apoyos[1].deno = "POT-250";
    dibuja_neoprenos_estribo(h);
    EXPECT_NEAR(ptos_est.Ptos_x[351], 510 - 1.0, 1e-9);
    EXPECT_NEAR(ptos_est.Ptos_x[513], 510, 1e-9);
    EXPECT_EQ(ptos_est.Ptos_x[201], 0.0);
    EXPECT_GT(cuenta_nde(entidades_hoja(), "LINE", "neoprenos"), 100u);
  }
}

TEST_F(NeoprenosDetalle, SheetDrawnByTheRenderer) {
  dibuja_neoprenos_estribo(prepara_nde("0"));
  entidades.cierra();
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("neoprenos.dxf"));
  completa_archivo_dxf(dxf, sistema("hoja.tmf"));
  const AuditoriaDxf a = audita_dxf(host("neoprenos.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_GT(a.cuenta("LINE"), 100);
  EXPECT_GT(a.cuenta("TEXT"), 20);
  std::string informe;
  const int distintos = pinta_dxf(host("neoprenos.dxf"), host("neoprenos.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
