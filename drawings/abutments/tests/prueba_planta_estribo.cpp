// The plan sheet of an abutment: its outline points square and skewed against values worked out by
// hand from clean data (the skewed wings and seat turned by the skew, the footing square when only
// the wall follows the skew), the seat steps measured from the front elevation, the columns of an
// open abutment with their spacing, the pile rows, the axis with its azimuth, bad data, and one
// plan drawn by the DXF reader's renderer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/abutments/planta_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

struct punto_esperado_planta {
  int n;
  double x, y;
};

class PlantaEstribo : public PruebaHojasEstribo {
 protected:
  // Clean plan data on abutment k of the sheet's copy (wing A 5 long, 0.5 thick, ly 2; wing B 6
  // long, 0.6 thick; wall 12 square to the road axis; footing 3 + 1.2 + 2 + 0.5 long, 14 wide; emj
  // 0.8, exc 0.3, back wall 1, transition slab 5 wide, clearance 0.1, bl 0.3), skew cosine c and
  // sine s, drawn at (0, 0).
  datos_hoja_estribo& hoja_planta(int k, double c, double s) {
    datos_hoja_estribo& h = hoja_estribo(k);
    datos_geometria& g = copia->geometria[k];
    g.Lt = "3";
    g.Lp = "2";
    g.Bz = "14";
    g.Bi = "1.2";
    g.Bt = "1";
    g.bl = "0.3";
    g.entrega_mas_junta = 0.8;
    g.excentricidad = 0.3;
    g.resguardo_longitudinal = 0.5;
    g.cajeado = 0.1;
    g.ancho_losa_transicion = 5.0;
    const int A = k == 1 ? 2 : 3, B = k == 1 ? 1 : 4;
    copia->aletas[A].L = "5";
    copia->aletas[A].ba = "0.5";
    copia->aletas[A].ly = "2";
    copia->aletas[B].L = "6";
    copia->aletas[B].ba = "0.6";
    secciones_tablero_est.seccion[h.seccion].geometria[1] = 12.0;
    copia->re1.punto[k].cos_esvi = c;
    copia->re1.punto[k].sen_esvi = s;
    copia->geometria[k].cos_esvi = c;
    cos_esvi = c;
    return h;
  }

  void espera_puntos(const std::vector<punto_esperado_planta>& tabla, const std::string& caso) {
    for (const auto& e : tabla) {
      EXPECT_NEAR(ptos_est.Ptos_x[e.n], e.x, 1e-9) << caso << " point " << e.n;
      EXPECT_NEAR(ptos_est.Ptos_y[e.n], e.y, 1e-9) << caso << " point " << e.n;
    }
  }

  // Entities of `tipo` on the DXF layer of logical layer `logica`.
  static int cuenta_planta(const std::vector<EntidadDxfLeida>& es, const std::string& tipo,
                           const std::string& capa = "") {
    int n = 0;
    for (const auto& e : es)
      if (e.tipo == tipo && (capa.empty() || e.capa == capa)) ++n;
    return n;
  }
};

// Square: every box setting gives the same points, worked out by hand.
TEST_F(PlantaEstribo, SquareOutlinePointsAreTheSameWhateverTheSkewBoxes) {
  const std::vector<punto_esperado_planta> esperados = {
      {101, 10, 0},     {102, 10, -5},     {103, 22, -5},    {104, 22, 1},      {105, 21.4, 1},
      {106, 21.4, -4},  {107, 10.5, -4},   {108, 10.5, 0},   {109, 10, -6.1},   {110, 22, -6.1},
      {111, 9, -1.4},   {112, 9, -1.4},    {113, 9, -8.1},   {114, 23, -8.1},   {115, 23, -1.4},
      {116, 23, -1.4},  {117, 10.6, -4},   {118, 21.3, -4},  {119, 21.3, 1},    {120, 10.6, 1},
      {121, 10, -5.8},  {122, 22, -5.8},   {123, 16, -5.8},  {124, 10.5, -3.7}, {125, 21.4, -3.7},
      {126, 9.6, -1.4}, {127, 22.4, -1.4}, {130, 16, -15.8}, {131, 16, 4.2},    {801, 10, -2},
      {802, 10.5, -2},  {803, 21.4, -1},   {804, 22, -1}};
  for (const bool Z : {false, true})
    for (const bool E : {false, true}) {
      AjustesEstribos.esviaje_en_zapata = Z;
      AjustesEstribos.esviaje_en_estribo = E;
      dibuja_planta_estribo(hoja_planta(1, 1.0, 0.0));
      espera_puntos(esperados, "Z=" + std::to_string(Z) + " E=" + std::to_string(E));
    }
  for (const int n : {101, 131})
    EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[" + std::to_string(n) + "]"));
  EXPECT_FALSE(memo_tiene_estribos("Procesando:Ptos[123]"));
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.x_min, 10.0);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.y_min, -8.1);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.x_max, 22.0);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.y_max, 1.0);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.x_min_sin_margen, 9.0);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.y_min_sin_margen, -8.1);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.x_max_sin_margen, 22.0);
  EXPECT_DOUBLE_EQ(extremos_dibujo_est.y_max_sin_margen, 1.0);
}

// Skew with c = 0.8, s = 0.6: the wings and the seat run along (0.6, −0.8), the wall is 12/0.8
// long; with "Esviaje en Estribo" not ticked the footing stays square, 14 wide, centred on 102-103.
TEST_F(PlantaEstribo, SkewedOutlinePointsFollowTheSkew) {
  AjustesEstribos.esviaje_en_zapata = true;
  AjustesEstribos.esviaje_en_estribo = true;
  dibuja_planta_estribo(hoja_planta(1, 0.8, 0.6));
  espera_puntos({{101, 10, 0},      {102, 13, -4},       {801, 11.2, -1.6},   {103, 28, -4},
                 {104, 24.4, 0.8},  {105, 23.65, 0.8},   {106, 26.5, -3},     {108, 10.625, 0},
                 {107, 12.875, -3}, {109, 13.825, -5.1}, {110, 28.825, -5.1}, {113, 14.075, -7.1},
                 {112, 9.05, -0.4}, {114, 31.575, -7.1}, {115, 26.55, -0.4},  {117, 13, -3},
                 {118, 26.375, -3}, {119, 22.625, 2},    {120, 9.25, 2},      {121, 13.6, -4.8},
                 {122, 28.6, -4.8}, {123, 21.1, -4.8},   {124, 12.65, -2.7},  {125, 26.275, -2.7},
                 {126, 9.8, -0.4},  {127, 25.8, -0.4},   {130, 27.1, -12.8},  {131, 15.1, 3.2}},
                "skewed");
  // The wing keeps its length along the skew.
  EXPECT_NEAR(std::hypot(ptos_est.Ptos_x[102] - 10.0, ptos_est.Ptos_y[102]), 5.0, 1e-12);

  AjustesEstribos.esviaje_en_estribo = false;
  dibuja_planta_estribo(hoja_planta(1, 0.8, 0.6));
  espera_puntos({{102, 13, -4},
                 {113, 13.5, -7.1},
                 {114, 27.5, -7.1},
                 {112, 13.5, -0.4},
                 {115, 27.5, -0.4},
                 {119, 22.625, 2}},
                "square footing");
}

// The seat steps lie on the bearing line at the front elevation's step distances (divided by c for
// SAB and EFL), shifted along the skew onto the front face and the wall front; EC2 has four fewer.
TEST_F(PlantaEstribo, SeatStepsFollowTheFrontElevationSteps) {
  struct caso {
    const char* tipo;
    double x301, x305;  // x305 = 0 when the type has no point 305
  };
  AjustesEstribos.esviaje_en_zapata = true;
  for (const caso& c : {caso{"EC1", 13.6 + 2.0, 13.6 + 3.0 + 0.18}, caso{"EC2", 13.6 + 2.0, 0.0},
                        caso{"EFL", 13.6 + 2.5, 13.6 + 3.75 + 0.18}}) {
    datos_hoja_estribo& h = hoja_planta(1, 0.8, 0.6);
    copia->geometria[1].tipo = c.tipo;
    ptos_est.Ptos_x[1014] = 1.0;  // 401
    // 404 and 403 of each type 2 and 3 from 401.
    for (const int n : {1024, 1036}) ptos_est.Ptos_x[n] = 3.0;
    for (const int n : {1027, 1259, 1038}) ptos_est.Ptos_x[n] = 4.0;
    dibuja_planta_estribo(h);
    EXPECT_NEAR(ptos_est.Ptos_x[301], c.x301, 1e-9) << c.tipo;
    EXPECT_NEAR(ptos_est.Ptos_y[301], -4.8, 1e-9) << c.tipo;
    EXPECT_NEAR(ptos_est.Ptos_x[305], c.x305, 1e-9) << c.tipo;
    if (c.x305 != 0.0) {
      EXPECT_NEAR(ptos_est.Ptos_y[305], -5.1, 1e-9) << c.tipo;
      EXPECT_NEAR(ptos_est.Ptos_x[309], c.x305 - 0.18 - 0.48, 1e-9) << c.tipo;
      EXPECT_NEAR(ptos_est.Ptos_y[309], -4.0, 1e-9) << c.tipo;
    }
    EXPECT_EQ(memo_tiene_estribos("Procesando:Ptos[305]"), c.x305 != 0.0) << c.tipo;
    memo_estribos.clear();
  }
}

// EAB: Bi is rewritten from Bs + (he1 − Hc)/P; three columns 1.2 wide at spacing 4 centred on the
// footing width 14, their rear face on 124-125, the two spacings dimensioned.
TEST_F(PlantaEstribo, OpenAbutmentColumnsStandAtTheirSpacing) {
  datos_hoja_estribo& h = hoja_planta(2, 1.0, 0.0);
  h.con_armadura = true;  // the column spacings are the only dimensions
  datos_geometria& g = copia->geometria[2];
  g.cimentacion = "DIR";
  g.NF = "3";
  g.SF = "4";
  g.CF = "1.2";
  g.Bs = "1";
  g.Hc = "1";
  g.P = "10";
  g.he1 = 5.0;
  dibuja_planta_estribo(h);
  EXPECT_EQ(g.Bi, "1.4");
  // 344 = ((x124 + x125)/2 − 7, y124) = (8.95, −3.7); the last column's left edge 8.95 + 10.4.
  espera_puntos({{344, 8.95, -3.7},
                 {340, 19.35, -3.7},
                 {341, 19.35, -5.1},
                 {342, 20.55, -5.1},
                 {343, 20.55, -3.7}},
                "columns");
  const auto es = entidades_hoja();
  std::vector<double> cotas;
  for (const auto& e : es)
    if (e.tipo == "TEXT" && (e.texto == "4.00" || e.texto == "400")) cotas.push_back(e.x1);
  EXPECT_EQ(cotas.size(), 2u);
}

// A column count that is not a whole number of at least 1 leaves the columns out with a memo line
// naming the abutment; the rest of the plan is drawn and the run goes on.
TEST_F(PlantaEstribo, BadColumnCountLeavesTheColumnsOut) {
  for (const char* nf : {"2.5", "0", "tres"}) {
    datos_hoja_estribo& h = hoja_planta(2, 1.0, 0.0);
    copia->geometria[2].NF = nf;
    copia->geometria[2].cimentacion = "DIR";
    ptos_est.Ptos_x[340] = -99.0;
    dibuja_planta_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos(std::string("Pilares de la planta del estribo 2 no "
                                                "dibujados: NF no es un número entero "
                                                "mayor o igual que 1 (") +
                                    nf + ")"))
        << nf;
    EXPECT_EQ(ptos_est.Ptos_x[340], -99.0) << nf;
    EXPECT_NEAR(ptos_est.Ptos_x[131], 16.0, 1e-9) << nf;
  }
}

// The pile group: three rows at most, npy piles each, laid out from the footing's middle.
TEST_F(PlantaEstribo, PileGroupRowsAndPositions) {
  struct caso {
    const char* npy;
    const char* npz;
    int circulos;
  };
  for (const caso& c : {caso{"3", "5", 9}, caso{"1", "2", 2}, caso{"2", "1", 2}}) {
    hoja_estribo(2);
    datos_geometria& g = copia->geometria[2];
    g.diametro = "1";
    g.npy = c.npy;
    g.npz = c.npz;
    g.dpy = "3";
    g.dpz = "2.5";
    ASSERT_TRUE(dibuja_pilotes_planta_estribo(entidades, 2, ptos_est, AtributosDXF,
                                              copia->geometria, 0.0, 10.0, 0.0, 0.0, 12.0, 0.0));
    const auto es = entidades_hoja();
    EXPECT_EQ(cuenta_planta(es, "CIRCLE"), c.circulos) << c.npy << "x" << c.npz;
    if (std::string(c.npy) == "3") {
      // xm = 6, ym = 5: start (2.5, −1), first pile one diameter beyond.
      espera_puntos({{561, 3.5, 0}, {562, 9.5, 0}, {563, 3.5, 2.5}, {565, 3.5, 5}, {566, 9.5, 5}},
                    "group");
      for (const auto& e : es) EXPECT_DOUBLE_EQ(e.altura, 0.5);
    }
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
  // The EFL row: centred between x102 and x110, half-way between y109 and y124.
  hoja_estribo(2);
  datos_geometria& g = copia->geometria[2];
  g.diametro = "0.8";
  g.npy = "3";
  g.dpy = "4";
  ASSERT_TRUE(dibuja_fila_pilotes_planta_estribo(entidades, 2, ptos_est, AtributosDXF,
                                                 copia->geometria, 10.0, -4.0, -6.0, 22.0));
  espera_puntos({{561, 12, -5}, {562, 20, -5}}, "row");
  EXPECT_EQ(cuenta_planta(entidades_hoja(), "CIRCLE"), 3);
}

// Piles are drawn only on piles, on the hidden layer; bad pile data leave them out with a memo.
TEST_F(PlantaEstribo, PilesOnlyForPileFoundations) {
  struct caso {
    const char* cimentacion;
    const char* npy;
    int circulos;
    const char* memo;
  };
  for (const caso& c : {caso{"PIL", "3", 9, ""}, caso{"DIR", "3", 0, ""},
                        caso{"PIL", "2.5", 0,
                             "Pilotes de la planta del estribo 2 no dibujados: npy no es un "
                             "número entero (2.5)"}}) {
    datos_hoja_estribo& h = hoja_planta(2, 1.0, 0.0);
    h.con_armadura = true;  // neither bearings, dimensions nor notes
    datos_geometria& g = copia->geometria[2];
    g.cimentacion = c.cimentacion;
    g.diametro = "1";
    g.npy = c.npy;
    g.npz = "3";
    g.dpy = "3";
    g.dpz = "2.5";
    dibuja_planta_estribo(h);
    const auto es = entidades_hoja();
    EXPECT_EQ(cuenta_planta(es, "CIRCLE"), c.circulos) << c.cimentacion << c.npy;
    EXPECT_EQ(memo_tiene_estribos("Procesando:Pilotes"), std::string(c.cimentacion) == "PIL");
    if (*c.memo != '\0') {
      EXPECT_TRUE(memo_tiene_estribos(c.memo));
    }
    memo_estribos.clear();
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
}

// The axis runs 8 beyond the seat steps 301 and 303 and the azimuth text stands 8.4 beyond 303.
TEST_F(PlantaEstribo, AxisAndAzimuthText) {
  datos_hoja_estribo& h = hoja_planta(1, 1.0, 0.0);
  h.con_armadura = true;
  copia->re1.punto[1].azimut = 123.4567;
  ptos_est.Ptos_x[1014] = 1.0;
  ptos_est.Ptos_x[1025] = 6.0;  // 303 = x121 + 5
  dibuja_planta_estribo(h);
  const auto es = entidades_hoja();
  int textos = 0;
  for (const auto& e : es)
    if (e.tipo == "TEXT" && e.texto.rfind("Az=", 0) == 0) {
      ++textos;
      EXPECT_EQ(e.texto, "Az=123.4567");
      EXPECT_NEAR(e.x1, 10.0 + 5.0 + 8.4, 1e-9);
      EXPECT_NEAR(e.y1, -5.8, 1e-9);
      EXPECT_DOUBLE_EQ(e.altura, altura_texto_cotas);
      bool eje = false;
      for (const auto& l : es)
        eje = eje || (l.tipo == "LINE" && l.capa == e.capa && std::fabs(l.x1 - 1.0) < 1e-9 &&
                      std::fabs(l.x2 - 23.0) < 1e-9);
      EXPECT_TRUE(eje);
    }
  EXPECT_EQ(textos, 1);
}

// Bad data: one memo line naming the abutment and nothing written.
TEST_F(PlantaEstribo, BadDataDrawsNothing) {
  struct caso {
    int k;
    const char* campo;
    const char* valor;
    const char* memo;
  };
  for (const caso& c :
       {caso{1, "Lt", "abc", "Planta del estribo 1 no dibujada: Lt no es un número (abc)"},
        caso{1, "L", "x",
             "Planta del estribo 1 no dibujada: L de la aleta 2 no es un "
             "número (x)"},
        caso{2, "P", "0", "Planta del estribo 2 no dibujada: P nulo"},
        caso{3, "", "",
             "Planta del estribo 3 no dibujada: la planta solo se dibuja en los "
             "estribos 1 y 2"}}) {
    datos_hoja_estribo& h = c.k == 3 ? hoja_estribo(3) : hoja_planta(c.k, 1.0, 0.0);
    const std::string campo = c.campo;
    if (campo == "Lt") copia->geometria[c.k].Lt = c.valor;
    if (campo == "L") copia->aletas[2].L = c.valor;
    if (campo == "P") copia->geometria[c.k].P = c.valor;
    const std::string Bi = copia->geometria[c.k].Bi;
    dibuja_planta_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos(c.memo)) << c.memo;
    EXPECT_TRUE(entidades_hoja().empty()) << c.memo;
    EXPECT_EQ(copia->geometria[c.k].Bi, Bi);
    memo_estribos.clear();
    crea_archivo(entidades, sistema("hoja.tmf"));
  }
}

// The plan of the pile-founded open abutment under a box-girder deck, drawn after its front
// elevation, makes a clean DXF that the renderer draws with ink.
TEST_F(PlantaEstribo, PlanRendersNotBlank) {
  escribe_lineas_estribos("obra.RIO", tablero_realista_hojas());
  lee_datos_hojas();
  datos_hoja_estribo& h = hoja_estribo(2);
  dibuja_alzado_frontal_estribo(h, *A03);
  entidades.cierra();
  crea_archivo(entidades, sistema("hoja.tmf"));
  x0 = 200.0;
  dibuja_planta_estribo(h);
  entidades.cierra();
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("planta.dxf"));
  completa_archivo_dxf(dxf, sistema("hoja.tmf"));
  const AuditoriaDxf a = audita_dxf(host("planta.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_GT(a.cuenta("LINE"), 30);
  EXPECT_GE(a.cuenta("CIRCLE"), 2);
  std::string informe;
  const int distintos = pinta_dxf(host("planta.dxf"), host("planta.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
