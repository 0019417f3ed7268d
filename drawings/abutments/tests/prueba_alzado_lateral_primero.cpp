// The first lateral elevation of the wing walls sheet, each wing type with each body type, drawn
// alone on abutment 1 of the fixture project with known values: the points against hand geometry,
// the lines per layer, the extents, the piles and bad data.
//
// Known values: origin (0, 0); dzA34 0.5, Lt_e 4, Lp_e 1, bi_e 1.5, bs_e 1, ecej_e 0.6,
// excentricidad_e 0.2, bt_e 0.3, bl_e 0.4; Hl1 0.5, Hl2 1, Hz 1.2, angulo_inf 45 (t = 1), Ht2 5,
// he2 4, resguardo_longitudinal 0.5, alt_muro 1.5; deck section depth g3 1.45 (seat at -1.5);
// wing L 6, Ca 1, Cp 3, Cf 2, ba 0.4, p 2, ly 1.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drawings/abutments/alzado_lateral_primero.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

// One expected point: n is its index in ptos_est.Ptos_x and Ptos_y, and x, y the coordinates
// worked out by hand, compared to 1e-9.
struct PuntoLateralPrimero {
  int n;
  double x, y;
};

// The tests go through the same steps: prepara_lateral fills the records, dibuja runs one wing
// type, and the checks read what that run left in ptos_est, extremos_dibujo_est, memo_estribos and
// the sheet's entities. A check made before dibuja, or after a later reload, would look at other
// data.
class PruebaLateralPrimero : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    // Layer slots that name no DXF layer: the entities keep the logical layer names.
    for (int j = 1; j <= 8; ++j) AjustesDXF.FijaTexto("ComboBox" + std::to_string(j), "");
  }

  // Overwrites the abutment 1 records with known data and returns the sheet record for dibuja.
  // Most dimensions go in as text, which the drawing has to read as numbers; the bad data test
  // relies on that by swapping one text afterwards. Ht2, he2 and resguardo_longitudinal are plain
  // numbers.
  datos_hoja_estribo& prepara_lateral(const std::string& tipo_ala, const std::string& cuerpo,
                                      const std::string& cimentacion = "DIR") {
    datos_hoja_estribo& h = hoja_estribo(1);
    datos_geometria& g = copia->geometria[1];
    g.tipo = cuerpo;
    g.cimentacion = cimentacion;
    g.Hl1 = "0.5";
    g.Hl2 = "1";
    g.Hz = "1.2";
    g.angulo_inf = "45";
    g.alt_muro = "1.5";
    g.Ht2 = 5.0;
    g.he2 = 4.0;
    g.resguardo_longitudinal = 0.5;
    g.diametro = "1";
    g.npz = "2";
    g.dpz = "0.5";
    datos_geometria_aletas& a = copia->aletas[1];
    a.tipo = tipo_ala;
    a.L = "6";
    a.Ca = "1";
    a.Cp = "3";
    a.Cf = "2";
    a.ba = "0.4";
    a.p = "2";
    a.ly = "1";
    // The section table is indexed by the sheet's own h.seccion, so this needs a valid section
    // number; a test that wants a bad one sets it after this call.
    secciones_tablero_est.seccion[h.seccion].geometria[3] = 1.45;
    h.atributos.Capa = "CONTORNO";
    return h;
  }

  // Nearly all the values differ, so that mixing up two of them moves a point. For example the EC1
  // footing is Lp_e + bi_e + Lt_e = 1 + 1.5 + 4 = 6.5 long, from x = -1.8 to 4.7, with the body
  // foot between -0.8 and 0.7.
  static valores_alzado_lateral valores_lateral() {
    return valores_alzado_lateral{.aleta = 1,
                                  .dzA12 = 0.0,
                                  .dzA34 = 0.5,
                                  .Lt_e = 4.0,
                                  .Lp_e = 1.0,
                                  .bi_e = 1.5,
                                  .bs_e = 1.0,
                                  .ecej_e = 0.6,
                                  .excentricidad_e = 0.2,
                                  .bt_e = 0.3,
                                  .bl_e = 0.4};
  }

  // Any wing type other than "ALE" and "MVL" falls through to the "A+M" drawing, so a mistyped
  // name in a case table is not caught here. The result is false when the drawing was refused.
  bool dibuja(const std::string& tipo_ala, datos_hoja_estribo& h) {
    const valores_alzado_lateral v = valores_lateral();
    if (tipo_ala == "ALE") return dibuja_alzado_lateral_ale_1(h, v);
    if (tipo_ala == "MVL") return dibuja_alzado_lateral_mvl_1(h, v);
    return dibuja_alzado_lateral_am_1(h, v);
  }

  // Checks only the points listed; others may hold anything. A mismatch does not stop the loop,
  // and the trace gives the number of the point that failed.
  void espera_puntos(const std::vector<PuntoLateralPrimero>& puntos) {
    for (const PuntoLateralPrimero& p : puntos) {
      SCOPED_TRACE("punto " + std::to_string(p.n));
      EXPECT_NEAR(ptos_est.Ptos_x[p.n], p.x, 1e-9);
      EXPECT_NEAR(ptos_est.Ptos_y[p.n], p.y, 1e-9);
    }
  }

  // LINE entities per layer.
  std::map<std::string, int> lineas_por_capa() {
    // A layer without lines has no key in the result, so at() throws for it; callers that expect
    // zero lines look at count() first.
    std::map<std::string, int> r;
    for (const EntidadDxfLeida& e : entidades_hoja())
      if (e.tipo == "LINE") ++r[e.capa];
    return r;
  }
};

// Points the body type does not change, per wing type (before "MVL" and "A+M" move theirs).
const std::vector<PuntoLateralPrimero> kComunesALE = {
    {71, 0, 0},     {72, 6, -0.5},  {73, 6, -1.5},  {85, 0.3, 0},   {86, 0.3, -0.5},
    {87, 0.7, -0.5}, {82, -0.8, -1.5}, {84, 0, -1.5}, {81, -0.8, -1}, {83, 0, -1},
    {90, -0.6, -1},
    // rectangles of heights Ca, Cf and their mean at x72 + 10, 15, 20 on y72
    {701, 16, -0.5}, {702, 16.4, -0.5}, {703, 16.4, 0.5}, {704, 16, 0.5},
    {705, 21, -0.5}, {706, 21.4, -0.5}, {707, 21.4, 1.5}, {708, 21, 1.5},
    {709, 26, -0.5}, {710, 26.4, -0.5}, {711, 26.4, 1.0}, {712, 26, 1.0}};
// Points 72 to 77, 84, 85, 88 and 89 are absent because they follow the body type. Here 72 stands
// over the footing end x74, unlike in the other two wing types, where it stays at x = 6.
const std::vector<PuntoLateralPrimero> kComunesMVL = {
    {71, 0, 0},     {79, 0, -1},     {80, 0.3, 0},   {81, 0.3, -0.5}, {82, 0.7, -0.5},
    {83, 0.7, -1.5}, {78, -0.8, -1},  {87, -0.8, -1}, {86, 0, -1},    {90, -0.6, -1}};
// Each trapezoid is ba wide at the top and ba + height / p at the base: 0.4 + 5 / 2 = 2.9 gives
// x722 = 31 + 2.9 = 33.9, and 0.4 + 4.5 / 2 = 2.65 gives x726 = 38.65. They start 25, 30 and 35
// beyond x72 because the rectangles already take 10, 15 and 20.
const std::vector<PuntoLateralPrimero> kComunesAM = {
    {71, 0, 0},      {72, 6, -0.5},    {80, 0.3, 0},     {81, 0.3, -0.5}, {82, 0.7, -0.5},
    {83, 0.7, -1.5}, {87, -0.8, -1},   {86, 0, -1},      {88, -0.8, -1.5}, {89, 0, -1.5},
    {92, 6, -1.5},   {93, 5, -3.5},    {94, 5, -5},      {90, -0.6, -1},
    {701, 16, -0.5}, {703, 16.4, 0.5}, {707, 21.4, 1.5}, {711, 26.4, 1.0},
    // trapezoids of heights |y80 - y85| = 5, |y72 - y73| = 4.5 and their mean, p = 2
    {721, 31, -0.5}, {722, 33.9, -0.5}, {723, 31.4, 4.5}, {724, 31, 4.5},
    {725, 36, -0.5}, {726, 38.65, -0.5}, {727, 36.4, 4.0}, {728, 36, 4.0},
    {729, 41, -0.5}, {730, 43.775, -0.5}, {731, 41.4, 4.25}, {732, 41, 4.25}};

// The line counts are written as sums of the parts drawn. The leading 12 is three four-sided wing
// sections, and 24 in "A+M" is three rectangles plus three trapezoids. In the "ALE" rows the last
// 5 is the blinding concrete, which the reinforcement drawing drops.
struct CasoLateralPrimero {
  const char* ala;
  const char* cuerpo;
  std::vector<PuntoLateralPrimero> puntos;  // those of the body type
  int visibles, ocultas;                    // LINEs on "CONTORNO" and "CONTORNO OCULTO"
};

// Worked rows: for ALE with EC1, v = 0.7 + 0.8 - 1 = 0.5, so 89 = (0.7 - 0.5, -1.5 - 0.5) = (0.2,
// -2). With EC2, v = 0.7 - 0 - 1 = -0.3, and its absolute value gives (0.4, -1.8). For MVL with
// EFL, x74 = -1.8 + 6 + 0.6 + 0.2 = 5.0.
TEST_F(PruebaLateralPrimero, PointsSectionsAndOutlineOfEveryWingAndBodyType) {
  // Hand geometry. ALE: v = x88 - x82 - bs_e (EC2: x88 - x71 - |bs_e|, EFL: 0), 89 lies |v| left
  // of 88 and |v| below it (t = 1). MVL: h1 = 5, h2 = 4.5 with 72 and 73 on x74. A+M: 73 and 74 are
  // moved to 78 and 79.
  const CasoLateralPrimero casos[] = {
      {"ALE", "EC1",
       {{88, 0.7, -1.5}, {89, 0.2, -2}, {74, 0.2, -3}, {75, 0.7, -5}, {80, -0.8, -5},
        {79, -1.8, -5}, {78, -1.8, -6.2}, {77, 4.7, -6.2}, {76, 4.7, -5}, {99, -0.8, -1}},
       12 + 13 + 5, 7},
      {"ALE", "EC2",
       {{88, 0.7, -1.5}, {89, 0.4, -1.8}, {74, 0.4, -3}, {75, 1.5, -5}, {80, -0.8, -5},
        {79, -1, -5}, {78, -1, -6.2}, {77, 5.5, -6.2}, {76, 5.5, -5}, {99, -0.8, -1}},
       12 + 14 + 5, 7},
      {"ALE", "EAB",
       {{88, 0.7, -1.5}, {89, 0.2, -2}, {74, 0.2, -3}, {75, 0.2, -5}, {80, -1.3, -5},
        {79, -2.3, -5}, {78, -2.3, -6.2}, {77, 4.2, -6.2}, {76, 4.2, -5}, {99, -0.8, -1}},
       12 + 14 + 5, 8},
      {"ALE", "SAB",
       {{88, 0.7, -1.5}, {89, 0.2, -2}, {75, 0.2, -5}, {80, -1.3, -5}, {77, 4.2, -6.2},
        {99, -0.8, -3}},
       12 + 14 + 5, 8},
      // EFL: 88 drops Ht2 - Hl1 below 87 and 89 coincides with it; blinding on the hidden layer.
      {"ALE", "EFL",
       {{88, 0.7, -5}, {89, 0.7, -5}, {74, 0.7, -3}, {75, 0.7, -5}, {80, -0.8, -5},
        {79, -1.8, -5}, {78, -1.8, -6.2}, {77, 4.7, -6.2}, {76, 4.7, -5}, {99, -0.8, -1}},
       12 + 8, 5 + 5},
      {"MVL", "EC1",
       {{84, 0.2, -2}, {85, 0.7, -5}, {77, -0.8, -5}, {76, -1.8, -5}, {75, -1.8, -6.2},
        {74, 4.7, -6.2}, {89, 5.2, -6.2}, {88, 5.2, -5}, {73, 4.7, -5}, {72, 4.7, -0.5},
        {99, -0.8, -1}, {701, 14.7, -0.5}, {702, 17.6, -0.5}, {703, 15.1, 4.5},
        {706, 22.35, -0.5}, {707, 20.1, 4.0}, {711, 25.1, 4.25}},
       12 + 9 + 5 + 2 + 5, 5 + 2},
      {"MVL", "EC2",
       {{84, 1, -1.8}, {85, 1.5, -5}, {77, -0.8, -5}, {76, -1, -5}, {75, -1, -6.2},
        {74, 6.3, -6.2}, {89, 6.8, -6.2}, {73, 6.3, -5}, {72, 6.3, -0.5}, {701, 16.3, -0.5}},
       12 + 9 + 5 + 1 + 5 + 2, 5},
      {"MVL", "EAB",
       {{84, 0.2, -2}, {85, 0.2, -5}, {77, -1.3, -5}, {76, -2.3, -5}, {75, -2.3, -6.2},
        {74, 4.2, -6.2}, {72, 4.2, -0.5}, {99, -0.8, -1}},
       12 + 9 + 5 + 2 + 5, 5 + 2},
      {"MVL", "SAB", {{85, 0.2, -5}, {77, -1.3, -5}, {74, 4.2, -6.2}, {99, -0.8, -3}},
       12 + 9 + 5 + 2 + 5, 5 + 2},
      // EFL: the footing runs L + ecej_e + excentricidad_e from 75.
      {"MVL", "EFL",
       {{84, 0.2, -2}, {85, 0.2, -5}, {77, -0.8, -5}, {76, -1.8, -5}, {75, -1.8, -6.2},
        {74, 5.0, -6.2}, {72, 5.0, -0.5}},
       12 + 9 + 5 + 2 + 5, 5 + 2},
      {"A+M", "EC1",
       {{75, -1.8, -6.2}, {76, -1.8, -5}, {77, -0.8, -5}, {84, 0.7, -1.5}, {85, 0.7, -5},
        {78, 4.7, -5}, {79, 4.7, -6.2}, {73, 4.7, -5}, {74, 4.7, -6.2}, {99, -0.8, -1}},
       24 + 10 + 5 + 2 + 2, 5},
      {"A+M", "EC2",
       {{75, -1, -6.2}, {77, -0.8, -5}, {84, 1, -1.8}, {85, 1.5, -5}, {78, 5.5, -5},
        {74, 5.5, -6.2}},
       24 + 10 + 5 + 2 + 2 + 2, 5},
      {"A+M", "EAB",
       {{75, -2.3, -6.2}, {77, -1.3, -5}, {84, 0.2, -2}, {85, 0.2, -5}, {78, 4.2, -5},
        {73, 4.2, -5}},
       24 + 10 + 5 + 2 + 2, 5},
      {"A+M", "SAB", {{75, -2.3, -6.2}, {84, 0.2, -2}, {99, -0.8, -3}}, 24 + 10 + 5 + 2 + 2, 5},
      {"A+M", "EFL", {{75, -1.8, -6.2}, {77, -0.8, -5}, {84, 0.2, -2}, {85, 0.2, -5}},
       24 + 10 + 5 + 2 + 2, 5},
  };
  for (const CasoLateralPrimero& caso : casos) {
    const std::string ala = caso.ala;
    SCOPED_TRACE(ala + " " + caso.cuerpo);
    // The counts below are for a single drawing, so every case starts from reloaded data; without
    // this, changes and lines from the previous case would be carried over.
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_lateral(ala, caso.cuerpo);
    // A refused drawing ends the whole test here, as its points and counts would mean nothing; the
    // remaining cases are then not run.
    ASSERT_TRUE(dibuja(ala, h));
    espera_puntos(ala == "ALE" ? kComunesALE : ala == "MVL" ? kComunesMVL : kComunesAM);
    espera_puntos(caso.puntos);
    const auto capas = lineas_por_capa();
    // Exactly two layers are allowed, so a line that strays onto a third one fails even when both
    // counts below are right.
    EXPECT_EQ(capas.size(), 2u);
    EXPECT_EQ(capas.count("CONTORNO") ? capas.at("CONTORNO") : 0, caso.visibles);
    EXPECT_EQ(capas.count("CONTORNO OCULTO") ? capas.at("CONTORNO OCULTO") : 0, caso.ocultas);
  }
}

// The extents come from the outline and, on piles, from the pile feet. For A+M on "DIR" the
// outline runs from (-1.8, -6.2) to (6, -0.5), and a margin of 1 gives -2.8, -7.2, 7 and 0.5. ALE
// on "DIR" has no margin at all. The _sin_margen values also differ by wing type: on piles that
// reach -10.2, ALE expects y_min_sin_margen -11.2 and the others -10.2.
TEST_F(PruebaLateralPrimero, ExtentsAndPilesByFoundation) {
  struct Caso {
    const char* ala;
    const char* cuerpo;
    const char* cimentacion;
    TExtremosDibujoEst extremos;
  };
  const Caso casos[] = {
      {"ALE", "EC1", "DIR", {-1.8, -6.2, 6, -0.5, -1.8, -6.2, 6, -0.5, 0, 0}},
      {"ALE", "EC1", "PIL", {-2.8, -11.2, 7, 0.5, -1.8, -11.2, 8, -0.5, 0, 0}},
      {"MVL", "EC1", "DIR", {-1.8, -6.2, 5.2, -0.5, -1.8, -6.2, 5.2, -0.5, 0, 0}},
      {"MVL", "EFL", "PIL", {-2.8, -11.2, 6.5, 0.5, -1.8, -10.2, 6.5, -0.5, 0, 0}},
      {"A+M", "EC1", "DIR", {-2.8, -7.2, 7, 0.5, -1.8, -6.2, 7, -0.5, 0, 0}},
      {"A+M", "EC1", "PIL", {-2.8, -11.2, 7, 0.5, -1.8, -10.2, 7, -0.5, 0, 0}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.ala) + " " + caso.cuerpo + " " + caso.cimentacion);
    // A "DIR" case comes after a "PIL" one in the table, so the zero pile points expected below
    // depend on this reload.
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_lateral(caso.ala, caso.cuerpo, caso.cimentacion);
    memo_estribos.clear();
    ASSERT_TRUE(dibuja(caso.ala, h));
    const TExtremosDibujoEst& e = extremos_dibujo_est;
    const double obtenidos[10] = {e.x_min, e.y_min, e.x_max, e.y_max, e.x_min_sin_margen,
                                  e.y_min_sin_margen, e.x_max_sin_margen, e.y_max_sin_margen,
                                  e.x0, e.y0};
    // Both arrays take the members by name in the same order, so the index printed on a failure
    // stands for the same extent in each.
    const TExtremosDibujoEst& f = caso.extremos;
    const double esperados[10] = {f.x_min, f.y_min, f.x_max, f.y_max, f.x_min_sin_margen,
                                  f.y_min_sin_margen, f.x_max_sin_margen, f.y_max_sin_margen,
                                  f.x0, f.y0};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(obtenidos[i], esperados[i], 1e-9) << i;
    // The pile figures follow from D = 1. With EC1 the sides lie at 4.7 - 0.5 = 4.2 and 4.2 - 1 =
    // 3.2. With EFL the centre is (-0.8 + 0.2) / 2 = -0.3, so the sides at -0.8 and 0.2 fall
    // exactly on x87 and x84.
    const bool pilotes = std::string(caso.cimentacion) == "PIL";
    EXPECT_EQ(memo_tiene_estribos("Procesando:Pilotes"), pilotes);
    if (!pilotes) {
      // The pile points stay as the driver left them.
      EXPECT_EQ(ptos_est.Ptos_x[561], 0.0);
      EXPECT_EQ(ptos_est.Ptos_y[575], 0.0);
    } else if (std::string(caso.cuerpo) == "EFL") {
      // One pile of diameter 1 centred between x87 = -0.8 and x84 = 0.2, hanging from y84 = -2.
      espera_puntos({{561, -0.8, -2}, {562, -0.8, -6}, {563, 0.2, -2}});
    } else {
      // The row's last pile has its first side D/2 inside the footing's far corner (x77 or
      // x79 = 4.7) and its second D further in.
      espera_puntos({{561, 4.2, -6.2}, {562, 4.2, -10.2}, {563, 3.2, -6.2}});
    }
  }
}

// Same data as the ALE and EC1 row above, with 12 + 13 visible lines instead of 12 + 13 + 5. The
// hidden lines stay at 7.
TEST_F(PruebaLateralPrimero, ReinforcementDrawingLeavesOutTheBlindingConcrete) {
  datos_hoja_estribo& h = prepara_lateral("ALE", "EC1");
  h.con_armadura = true;
  memo_estribos.clear();
  ASSERT_TRUE(dibuja("ALE", h));
  const auto capas = lineas_por_capa();
  EXPECT_EQ(capas.at("CONTORNO"), 12 + 13);
  EXPECT_EQ(capas.at("CONTORNO OCULTO"), 7);
  EXPECT_FALSE(memo_tiene_estribos("Procesando:Hormigon de limpieza"));
  // The points keep their values: con_armadura changes what is drawn here, not the geometry.
  espera_puntos({{77, 4.7, -6.2}, {89, 0.2, -2}});
}

// The memo is compared as a whole sequence, so adding, dropping or moving one announcement fails.
// The order reflects dependence: 89 is found from 88 and 82, and so comes after both.
TEST_F(PruebaLateralPrimero, AnnouncesItsPointsInTheOrderOfWork) {
  prepara_lateral("ALE", "EC1");
  memo_estribos.clear();
  ASSERT_TRUE(dibuja("ALE", *hoja));
  std::vector<std::string> puntos;
  for (const std::string& l : memo_estribos)
    if (l.rfind("Procesando:Ptos[", 0) == 0) puntos.push_back(l.substr(16, l.size() - 17));
  EXPECT_EQ(puntos, (std::vector<std::string>{"71", "72", "73", "85", "86", "87", "88", "82",
                                               "84", "89", "74", "75", "80", "79", "78", "77",
                                               "76", "83"}));
  // The run also draws on "CONTORNO OCULTO", so this checks that the sheet gets back the layer it
  // had on entry.
  EXPECT_EQ(hoja->atributos.Capa, "CONTORNO");
}

// Each case spoils one value of otherwise valid data, so the message can only come from that
// value. A decimal comma and a trailing unit both count as not a number.
TEST_F(PruebaLateralPrimero, BadDataWritesOneMemoLineAndDrawsNothing) {
  struct Caso {
    const char* ala;
    const char* campo;
    const char* texto;
    const char* mensaje;
  };
  const std::string cabeza = "Primer alzado lateral del estribo 1 no dibujado: ";
  const Caso casos[] = {
      {"ALE", "tipo", "EC3", "tipo de estribo no dibujable (EC3)"},
      {"ALE", "Hl1", "0,5", "Hl1 no es un número (0,5)"},
      {"ALE", "Ca", "", "Ca no es un número ()"},
      {"MVL", "p", "x", "p no es un número (x)"},
      {"A+M", "ly", "1 m", "ly no es un número (1 m)"},
      {"A+M", "seccion", "", "sección de tablero no válida (0)"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    lee_datos_hojas();
    // The valid data must go in first: prepara_lateral would overwrite a spoiled text, and it uses
    // h.seccion as an index before the last case sets it to 0.
    datos_hoja_estribo& h = prepara_lateral(caso.ala, "SAB");
    const std::string campo = caso.campo;
    if (campo == "tipo") copia->geometria[1].tipo = caso.texto;
    if (campo == "Hl1") copia->geometria[1].Hl1 = caso.texto;
    if (campo == "Ca") copia->aletas[1].Ca = caso.texto;
    if (campo == "p") copia->aletas[1].p = caso.texto;
    if (campo == "ly") copia->aletas[1].ly = caso.texto;
    if (campo == "seccion") h.seccion = 0;
    memo_estribos.clear();
    EXPECT_FALSE(dibuja(caso.ala, h));
    // Comparing the whole memo also proves that no progress line was written before the refusal.
    EXPECT_EQ(memo_estribos, std::vector<std::string>{cabeza + caso.mensaje});
    EXPECT_TRUE(entidades_hoja().empty());
    // Point 72 is a useful probe because a finished drawing never leaves it at x = 0 with this
    // data, whereas point 71 is at the origin either way.
    EXPECT_EQ(ptos_est.Ptos_x[72], 0.0);
  }
}

}  // namespace
