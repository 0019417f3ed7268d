// The cross section 1-1 of an abutment: its points for each body type against values worked out by
// hand from clean data, the transition slab's 5 % fall, the lines written with and without the
// reinforcement, the notes' texts and fall arrows, bad data, and one section drawn by the DXF
// reader's renderer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/abutments/detalle_seccion_estribo.hpp"
#include "drawings/abutments/secciones_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

struct punto_esperado_seccion {
  int n;
  double x, y;
};

class SeccionesEstribo : public PruebaHojasEstribo {
 protected:
  // Clean section data on abutment k of the sheet's copy: back wall 0.4 wide, seat |5 − 1.5| = 3.5
  // below its top, seat plus joint 0.8, eccentricity 0.05, back face 2 + 0.5 with a bracket 0.3
  // wide, Bs 0.35 so that the sloped face runs 1.2 at 45 degrees (EC1), footing Lp 2, Bi 1.5,
  // Lt 3, 1 deep, transition slab 5 wide and 0.3 thick; for EAB and SAB Hc 0.5, P 2, he1 2.5
  // (Bi 1.35). EFL has its footing sizes "0", as the derived dimensions leave them.
  datos_hoja_estribo& hoja_seccion(int k, const std::string& tipo,
                                   const std::string& cimentacion = "DIR") {
    datos_hoja_estribo& h = hoja_estribo(k);
    datos_geometria& g = copia->geometria[k];
    g.tipo = tipo;
    g.cimentacion = cimentacion;
    g.Bt = "0.4";
    g.Bs = "0.35";
    g.Bi = "1.5";
    g.Lp = "2";
    g.Lt = "3";
    g.Hz = "1";
    g.Hl1 = "2";
    g.Hl2 = "0.5";
    g.bl = "0.3";
    g.angulo_inf = "45";
    g.Hc = "0.5";
    g.P = "2";
    g.he1 = 2.5;
    g.Ht3 = 5.0;
    g.he3 = 1.5;
    g.entrega_mas_junta = 0.8;
    g.excentricidad = 0.05;
    g.ancho_losa_transicion = 5.0;
    g.espesor_losa_transicion = 0.3;
    g.diametro = "0.8";
    g.npz = "2";
    g.dpz = "1";
    if (tipo == "EFL") g.Hz = g.Lp = g.Lt = g.Bi = "0";
    return h;
  }

  void espera_puntos(const std::vector<punto_esperado_seccion>& tabla, const std::string& caso) {
    for (const auto& e : tabla) {
      EXPECT_NEAR(ptos_est.Ptos_x[e.n], e.x, 1e-9) << caso << " point " << e.n;
      EXPECT_NEAR(ptos_est.Ptos_y[e.n], e.y, 1e-9) << caso << " point " << e.n;
    }
  }

  // The DXF layer a logical layer is written on with the current settings.
  std::string capa_seccion(const std::string& logica) {
    TArchivoTexto f;
    crea_archivo(f, sistema("capa_seccion.tmf"));
    Reg_AtribDXF a;
    a.Capa = logica;
    escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
    f.cierra();
    return a.Capa;
  }

  static int cuenta_seccion(const std::vector<EntidadDxfLeida>& es, const std::string& tipo,
                            const std::string& capa = "") {
    int n = 0;
    for (const auto& e : es) n += e.tipo == tipo && (capa.empty() || e.capa == capa);
    return n;
  }
};

// The EC1 section point by point; the other types where they differ. The sheet is placed at
// x0 = 400 whatever it receives, and the caller sees it.
TEST_F(SeccionesEstribo, PointsOfEachBodyTypeAgainstHandGeometry) {
  const std::vector<punto_esperado_seccion> ec1 = {
      {401, 410, 0},          {402, 410.4, 0},        {403, 410.4, -3.5},   {404, 411.25, -3.5},
      {425, 411.2, -3.5},     {414, 410, -2},         {413, 409.7, -2},     {412, 409.7, -2.5},
      {411, 410.9, -3.7},     {415, 409.88, -2},      {416, 409.88, -1.95}, {417, 410.0, -1.944},
      {418, 409.985, -1.644}, {419, 404.985, -1.894}, {420, 405.0, -2.194}, {421, 409.82, -1.953},
      {422, 409.82, -2},      {405, 411.25, -5},      {406, 413.25, -5},    {407, 413.25, -6},
      {408, 406.75, -6},      {409, 406.75, -5},      {410, 410.9, -5},     {426, 411.25, -3.7}};
  struct Caso {
    const char* tipo;
    std::vector<punto_esperado_seccion> puntos;
    const char* Bi;  // Bi of the record after the sheet
  };
  const std::vector<Caso> casos = {
      {"EC1", ec1, "1.5"},
      // Level lower back face; the footing points gather at 405.
      {"EFL",
       {{411, 410.9, -2.5},
        {405, 411.25, -5},
        {406, 411.25, -5},
        {407, 411.25, -5},
        {408, 411.25, -5},
        {409, 411.25, -5},
        {410, 410.9, -5},
        {426, 411.25, -2.5}},
       "0"},
      // 411 behind the seat as well: run 1.55 − 1.2 = 0.35; 423 Bi behind 410.
      {"EC2",
       {{411, 410.05, -2.85}, {410, 410.05, -5}, {423, 408.55, -5}, {408, 406.75, -6}},
       "1.5"},
      // Bi = 0.35 + (2.5 − 0.5) / 2 = 1.35 from 411.
      {"EAB",
       {{411, 410.9, -3.7},
        {405, 412.25, -5},
        {407, 414.25, -6},
        {408, 407.9, -6},
        {426, 411.25, -3.7}},
       "1.35"},
      {"SAB", {{405, 412.25, -5}, {408, 407.9, -6}}, "1.35"}};
  for (const Caso& c : casos) {
    datos_hoja_estribo& h = hoja_seccion(1, c.tipo);
    x0 = 123.0;
    y0 = 0.0;
    dibuja_secciones_estribo(h);
    EXPECT_EQ(x0, 400.0) << c.tipo;
    espera_puntos(c.puntos, c.tipo);
    EXPECT_EQ(copia->geometria[1].Bi, c.Bi) << c.tipo;
    // Last minus first bearing position of both abutments (-2..2 and -3..3).
    EXPECT_EQ(copia->geometria[1].separacion_neoprenos, "4") << c.tipo;
    EXPECT_EQ(copia->geometria[2].separacion_neoprenos, "6") << c.tipo;
    EXPECT_EQ(AtributosDXF.AlturaTexto, altura_texto_notas) << c.tipo;
    entidades_hoja();
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
}

// The slab and its bed fall 5 % away from the wall; a slab of no size collapses 417 to 420 onto
// one point and its zero-length lines are still written.
TEST_F(SeccionesEstribo, TransitionSlabFallsFivePercent) {
  dibuja_secciones_estribo(hoja_seccion(1, "EC1"));
  const auto pendiente = [&](int a, int b) {
    return (ptos_est.Ptos_y[a] - ptos_est.Ptos_y[b]) / (ptos_est.Ptos_x[a] - ptos_est.Ptos_x[b]);
  };
  EXPECT_NEAR(pendiente(417, 416), 0.05, 1e-12);  // the bed
  EXPECT_NEAR(pendiente(418, 419), 0.05, 1e-12);  // top of the slab
  EXPECT_NEAR(pendiente(417, 420), 0.05, 1e-12);  // bottom of the slab
  EXPECT_NEAR(pendiente(416, 421), 0.05, 1e-12);
  // The slab's thickness stands square to its fall: 417-418 runs back by 0.3 × 0.05.
  EXPECT_NEAR(ptos_est.Ptos_x[417] - ptos_est.Ptos_x[418], 0.015, 1e-12);
  const std::string contorno = capa_seccion("CONTORNO");
  const int lineas = cuenta_seccion(entidades_hoja(), "LINE", contorno);

  crea_archivo(entidades, sistema("hoja.tmf"));
  datos_hoja_estribo& h = hoja_seccion(1, "EC1");
  copia->geometria[1].ancho_losa_transicion = 0.0;
  copia->geometria[1].espesor_losa_transicion = 0.0;
  dibuja_secciones_estribo(h);
  for (int n = 418; n <= 420; ++n) {
    EXPECT_EQ(ptos_est.Ptos_x[n], ptos_est.Ptos_x[417]) << n;
    EXPECT_EQ(ptos_est.Ptos_y[n], ptos_est.Ptos_y[417]) << n;
  }
  EXPECT_EQ(cuenta_seccion(entidades_hoja(), "LINE", contorno), lineas);
}

// The outline, the break line, the strip, the waterproofing line and the line under the slab's end
// on CONTORNO (22 + 5 + 4 + 5 + 2 = 38 lines for EC1; EAB breaks its front face, EC2 adds its
// second front face); with the reinforcement the same lines but the break line, and nothing else.
TEST_F(SeccionesEstribo, LinesOfTheOutlineWithAndWithoutReinforcement) {
  const std::string contorno = capa_seccion("CONTORNO");
  struct Caso {
    const char* tipo;
    bool armadura;
    int lineas_contorno;
  };
  for (const Caso c : {Caso{"EC1", false, 38}, Caso{"EC1", true, 33}, Caso{"EAB", false, 39},
                       Caso{"EC2", false, 40}, Caso{"EFL", true, 33}}) {
    const std::string caso = std::string(c.tipo) + (c.armadura ? " with reinforcement" : "");
    datos_hoja_estribo& h = hoja_seccion(1, c.tipo);
    h.con_armadura = c.armadura;
    dibuja_secciones_estribo(h);
    const auto es = entidades_hoja();
    EXPECT_EQ(cuenta_seccion(es, "LINE", contorno), c.lineas_contorno) << caso;
    if (c.armadura) {
      EXPECT_EQ(es.size(), static_cast<std::size_t>(c.lineas_contorno)) << caso;
    } else {
      EXPECT_EQ(cuenta_seccion(es, "TEXT", capa_seccion("NOTAS")), 16) << caso;
      EXPECT_EQ(cuenta_seccion(es, "CIRCLE"), 1) << caso;
      EXPECT_GT(cuenta_seccion(es, "DIMENSION") + cuenta_seccion(es, "LINE", capa_seccion("COTAS")),
                0)
          << caso;
    }
    // The strip at the foot of the back face: 0.4 back from 410, 0.05 high.
    bool franja = false;
    for (const auto& e : es)
      franja =
          franja || (e.tipo == "LINE" && std::fabs(e.x1 - (ptos_est.Ptos_x[410] - 0.4)) < 1e-9 &&
                     std::fabs(e.y2 - (ptos_est.Ptos_y[410] + 0.05)) < 1e-9 &&
                     std::fabs(e.x2 - e.x1) < 1e-12);
    EXPECT_TRUE(franja) << caso;
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
}

// A pile-founded EFL hangs one pile from the level of 412, centred between 412 and 404; the other
// types a row along the footing bottom.
TEST_F(SeccionesEstribo, PilesUnderTheSection) {
  dibuja_secciones_estribo(hoja_seccion(1, "EFL", "PIL"));
  // Centre (409.7 + 411.25) / 2 = 410.475, diameter 0.8.
  EXPECT_NEAR(ptos_est.Ptos_x[561], 410.075, 1e-9);
  EXPECT_NEAR(ptos_est.Ptos_x[563], 410.875, 1e-9);
  EXPECT_NEAR(ptos_est.Ptos_y[561], -2.5, 1e-9);
  entidades_hoja();

  crea_archivo(entidades, sistema("hoja.tmf"));
  dibuja_secciones_estribo(hoja_seccion(1, "EC1", "PIL"));
  // The last pile of the row hangs from the footing bottom 408-407, inside it.
  for (const int n : {561, 563}) {
    EXPECT_GT(ptos_est.Ptos_x[n], 406.75) << n;
    EXPECT_LE(ptos_est.Ptos_x[n], 413.25 - 0.4 + 1e-9) << n;
    EXPECT_NEAR(ptos_est.Ptos_y[n], -6, 1e-9) << n;
  }
}

// The notes at their points: titles, the fall texts with their arrows (the 2 % arrow level, as
// 403 and 404 are), the drain pipe and the foundation level.
TEST_F(SeccionesEstribo, NotesStandAtTheirPoints) {
  datos_hoja_estribo& h = hoja_seccion(1, "EC1");
  copia->cotas[1].cota = "100.5";
  dibuja_secciones_estribo(h);
  const auto es = entidades_hoja();
  struct Texto {
    const char* texto;
    double x, y, altura;
  };
  const double e = EscalaDibujo;
  const std::vector<Texto> textos = {
      {"SECCION 1-1", 406.75, -9.5, altura_texto_titulo * e},
      {"ESCALA 1:50", 406.75, -10.0, altura_texto_notas * e},
      {"(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", 406.75, -10.5, altura_texto_notas * e},
      {"MORTERO DE ASIENTO", 410.5 - 6.0, -2.95, altura_texto_notas * e},
      {"ESPESOR MINIMO 0.05m", 410.5 - 6.0, -3.45, altura_texto_notas * e},
      {"TUBO DREN", 410.7 - 6.0, -1.85, altura_texto_notas * e},
      {"Ø 0.15", 410.7 - 6.0, -2.35, altura_texto_notas * e},
      {"5%", 407.235, -1.519, altura_texto_notas * e},
      {"2%", 411.0, -3.25, altura_texto_notas * e},
      {"GEOTEXTIL +", 404.4, 0.0, altura_texto_notas * e},
      {"IMPERMEABILIZACION", 404.4, -0.3, altura_texto_notas * e},
      {"HORMIGON DE LIMPIEZA", 413.75, -7.1, altura_texto_notas * e},
      {"Y NIVELACION", 413.75, -7.4, altura_texto_notas * e},
      {"100.5", 412.25 + 0.25, -4.5, altura_texto_cotas},
      {"C0", 411.2 + 0.25, -3.0, altura_texto_cotas},
      {"A0", 410.4 + 0.25, 0.5, altura_texto_cotas}};
  for (const Texto& t : textos) {
    int hallados = 0;
    for (const auto& x : es) {
      if (x.tipo != "TEXT" || cp1252_a_utf8(x.texto) != t.texto) continue;
      ++hallados;
      EXPECT_NEAR(x.x1, t.x, 1e-9) << t.texto;
      EXPECT_NEAR(x.y1, t.y, 1e-9) << t.texto;
      EXPECT_NEAR(x.altura, t.altura, 1e-9) << t.texto;
    }
    EXPECT_EQ(hallados, 1) << t.texto;
  }
  // Fall arrows: the shaft from the text point to the tip a run to the left and down the slope,
  // the barb from 0.2 and 0.1 off the tip.
  const auto hay_linea = [&](double x1, double y1, double x2, double y2) {
    for (const auto& l : es)
      if (l.tipo == "LINE" && std::fabs(l.x1 - x1) < 1e-9 && std::fabs(l.y1 - y1) < 1e-9 &&
          std::fabs(l.x2 - x2) < 1e-9 && std::fabs(l.y2 - y2) < 1e-9)
        return true;
    return false;
  };
  EXPECT_TRUE(hay_linea(407.235, -1.519, 406.235, -1.569));
  EXPECT_TRUE(hay_linea(406.435, -1.469, 406.235, -1.569));
  EXPECT_TRUE(hay_linea(411.0, -3.25, 410.5, -3.25));
  EXPECT_TRUE(hay_linea(410.7, -3.15, 410.5, -3.25));
  bool dren = false;
  for (const auto& c : es)
    dren = dren || (c.tipo == "CIRCLE" && std::fabs(c.x1 - 410.7) < 1e-9 &&
                    std::fabs(c.y1 + 4.9) < 1e-9 && std::fabs(c.altura - 0.05) < 1e-12);
  EXPECT_TRUE(dren);
}

// Bad data: the section is not drawn, no record is written, one memo line names the abutment.
// A bearing count out of range leaves only that abutment's spacing out.
TEST_F(SeccionesEstribo, BadDataIsReportedAndNothingIsDrawn) {
  struct Caso {
    const char* tipo;
    const char* campo;
    const char* valor;
    const char* memo;
  };
  const std::vector<Caso> casos = {
      {"EC1", "Bt", "abc", "Sección del estribo 1 no dibujada: Bt no es un número (abc)"},
      {"EC1", "angulo_inf", "", "Sección del estribo 1 no dibujada: angulo_inf no es un número ()"},
      {"EAB", "P", "0", "Sección del estribo 1 no dibujada: P nulo"},
      {"SAB", "Hc", "1,5", "Sección del estribo 1 no dibujada: Hc no es un número (1,5)"}};
  for (const Caso& c : casos) {
    memo_estribos.clear();
    datos_hoja_estribo& h = hoja_seccion(1, c.tipo);
    datos_geometria& g = copia->geometria[1];
    const std::string campo = c.campo;
    if (campo == "Bt") g.Bt = c.valor;
    if (campo == "angulo_inf") g.angulo_inf = c.valor;
    if (campo == "P") g.P = c.valor;
    if (campo == "Hc") g.Hc = c.valor;
    const std::string Bi = g.Bi, sep = g.separacion_neoprenos;
    dibuja_secciones_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos(c.memo)) << c.memo;
    EXPECT_TRUE(entidades_hoja().empty()) << c.memo;
    EXPECT_EQ(g.Bi, Bi) << c.memo;
    EXPECT_EQ(g.separacion_neoprenos, sep) << c.memo;
    EXPECT_EQ(x0, 400.0) << c.memo;
    crea_archivo(entidades, sistema("hoja.tmf"));
  }

  for (const char* numero : {"0", "51", "2.5", "dos"}) {
    memo_estribos.clear();
    datos_hoja_estribo& h = hoja_seccion(1, "EC1");
    copia->apoyos[2].numero_apoyos = numero;
    copia->geometria[2].separacion_neoprenos = "previa";
    dibuja_secciones_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos(
        "Separación de neoprenos del estribo 2 no calculada: número de apoyos no válido (" +
        std::string(numero) + ")"))
        << numero;
    EXPECT_EQ(copia->geometria[2].separacion_neoprenos, "previa") << numero;
    EXPECT_EQ(copia->geometria[1].separacion_neoprenos, "4") << numero;
    EXPECT_FALSE(entidades_hoja().empty()) << numero;
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
}

// A pile-founded open abutment's section makes a clean DXF that the renderer draws with ink.
TEST_F(SeccionesEstribo, SectionRendersNotBlank) {
  dibuja_secciones_estribo(hoja_seccion(2, "EAB", "PIL"));
  entidades.cierra();
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("seccion.dxf"));
  completa_archivo_dxf(dxf, sistema("hoja.tmf"));
  const AuditoriaDxf a = audita_dxf(host("seccion.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_GT(a.cuenta("LINE"), 39);
  EXPECT_GE(a.cuenta("TEXT"), 16);
  std::string informe;
  const int distintos = pinta_dxf(host("seccion.dxf"), host("seccion.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
