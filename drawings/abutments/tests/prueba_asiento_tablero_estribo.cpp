// The deck seated on the abutment in the front elevation, against hand geometry.
//
// Test deck section at the origin: width 12, cantilever edge 0.2 and root 0.4 thick, roots at
// x 3.7 and 8.3, web feet at x 4.0 and 8.0 (y -1.6), underside from x 4.2 to 7.8 at y -1.8.
// Front: top from (0, 0) to (12, 0), middle (6, 0), foot of the body at y -5 (Ht1 = Ht2 = 5).
//   Square: seats at y -2.1 at both ends; the gap is 5 - 5 - 1.8 + 2.1 = 0.3 and the seated deck
//   repeats the section; slopes of the left side 0.2/3.7 -> 0.054, 1.2/0.3 = 4 and 0.2/0.2 = 1.
//   Cross-fall (abutment 1): m = 0.02, φ = atan m, skew cosine 0.8, seats -2.22 and -1.98; the
//   centres move by t·m/0.8; the values below were worked out by hand, step by step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/abutments/asiento_tablero_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class AsientoTableroEstribo : public PruebaHojasEstribo {
 protected:
  // Abutment 1 of type `tipo` with the test section and front; seats at y_izq and y_der.
  datos_hoja_estribo& prepara_ate(const std::string& tipo, double cos_esviaje, double phi,
                                  double y_izq, double y_der) {
    datos_hoja_estribo& h = hoja_estribo(1);
    h.geometria[1].tipo = tipo;
    h.geometria[1].Ht1 = 5.0;
    h.geometria[1].Ht2 = 5.0;
    h.geometria[1].cos_esvi = cos_esviaje;
    h.apoyos[1].angulo_peralte = phi;
    const double seccion[][2] = {{0, 0},     {0, -0.2},   {3.7, -0.4}, {4.0, -1.6},
                                 {4.2, -1.8}, {7.8, -1.8}, {8.0, -1.6}, {8.3, -0.4},
                                 {12, -0.2},  {12, 0},     {6, 0},      {0, 0}};
    for (int k = 1; k <= 12; ++k) pon_ate(k, seccion[k - 1][0], seccion[k - 1][1]);
    pon_ate(1014, 0, 0);
    pon_ate(1016, 0, -5);
    pon_ate(1020, 12, 0);
    pon_ate(1021, 6, 0);
    pon_ate(1022, 0, y_izq);
    pon_ate(1023, 12, y_der);
    return h;
  }
  void pon_ate(int k, double x, double y) {
    ptos_est.Ptos_x[k] = x;
    ptos_est.Ptos_y[k] = y;
  }
  void espera_ate(int k, double x, double y) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-9) << "x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-9) << "y of point " << k;
  }
};

struct PuntoAte {
  int k;
  double x, y;
};

}  // namespace

TEST_F(AsientoTableroEstribo, SquareSeatRepeatsTheSectionAboveTheGap) {
  datos_hoja_estribo& h = prepara_ate("EC1", 1.0, 0.0, -2.1, -2.1);
  AtributosDXF.Entero2 = 0;
  const double dz = asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1,
                                                   h.geometria, h.apoyos, 0.0, true);
  EXPECT_NEAR(dz, 0.3, 1e-12);
  const double dx1 = 0.05 * (std::sqrt(17.0) - 1) / 4;        // under slope 4
  const double dy1 = 0.05 * (std::sqrt(1 + 0.054 * 0.054) - 0.054);
  const double dx2 = 0.05 * (std::sqrt(2.0) - 1);             // under slope 1
  const double dy2 = 0.05 * (std::sqrt(17.0) - 4);
  const PuntoAte esperados[] = {
      {1250, 6, -2.1},      {1251, 0, -1.8},      {1252, 12, -1.8},     {1253, 6, -1.8},
      {1254, 4.2, -1.8},    {1255, 7.8, -1.8},    {1256, 12, -0.4},     {1257, 0, -0.4},
      {1258, 6, -0.4},      {1259, 3.7, -0.4},    {1260, 8.3, -0.4},    {1270, 6, -1.6},
      {1271, 0, -1.6},      {1272, 12, -1.6},     {1273, 4.0, -1.6},    {1274, 8.0, -1.6},
      {1201, 0, 0},         {1202, 0, -0.2},      {1203, 3.7, -0.4},    {1204, 4.0, -1.6},
      {1205, 4.2, -1.8},    {1206, 7.8, -1.8},    {1207, 8.0, -1.6},    {1208, 8.3, -0.4},
      {1209, 12, -0.2},     {1210, 12, 0},        {1211, 6, 0},         {1212, 0, 0},
      {1027, 3.7 - dx1, -0.4 - dy1},  {1026, 8.3 + dx1, -0.4 - dy1},
      {1275, 4.0 - dx2, -1.6 - dy2},  {1276, 8.0 + dx2, -1.6 - dy2},
      {1264, 4.2 - dx2, -1.8 - dy2},  {1265, 7.8 + dx2, -1.8 - dy2},
      // The webs have a run (x3 != x5): the seat ends under the moved corners, at seat level.
      {1024, 4.2 - dx2, -2.1},        {1025, 7.8 + dx2, -2.1},
  };
  for (const PuntoAte& p : esperados) espera_ate(p.k, p.x, p.y);

  // Twelve lines 1201-1202 ... 1212-1201 in colour 10, the record back at colour 0.
  EXPECT_EQ(AtributosDXF.Entero2, 0);
  const std::vector<EntidadDxfLeida> es = entidades_hoja();
  ASSERT_EQ(es.size(), 12u);
  for (int n = 0; n < 12; ++n) {
    const int a = 1201 + n, b = n == 11 ? 1201 : 1202 + n;
    EXPECT_EQ(es[n].tipo, "LINE");
    EXPECT_EQ(es[n].color, 10);
    EXPECT_NEAR(es[n].x1, ptos_est.Ptos_x[a], 1e-4);
    EXPECT_NEAR(es[n].y2, ptos_est.Ptos_y[b], 1e-4);
  }
  // The four clearance offsets, in order, on the memo.
  std::vector<std::string> numeros;
  for (const std::string& l : memo_estribos) numeros.push_back(l);
  ASSERT_GE(numeros.size(), 4u);
  EXPECT_NEAR(std::stod(numeros[numeros.size() - 4]), dx1, 1e-12);
  EXPECT_NEAR(std::stod(numeros[numeros.size() - 3]), dy1, 1e-12);
  EXPECT_NEAR(std::stod(numeros[numeros.size() - 2]), dx2, 1e-12);
  EXPECT_NEAR(std::stod(numeros[numeros.size() - 1]), dy2, 1e-12);
}

TEST_F(AsientoTableroEstribo, CrossFallTurnsAndShiftsTheSeatedDeck) {
  datos_hoja_estribo& h = prepara_ate("EAB", 0.8, std::atan(0.02), -2.22, -1.98);
  const double dz = asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1,
                                                   h.geometria, h.apoyos, 0.02, true);
  EXPECT_NEAR(dz, 0.3, 1e-12);
  const PuntoAte esperados[] = {
      {1250, 6.0525, -2.1},
      {1251, 0, -1.92},
      {1252, 12, -1.68},
      {1253, 6.045, -1.8},
      {1254, 4.245359892035987, -1.8359928021592804},
      {1255, 7.844640107964013, -1.7640071978407197},
      {1024, 4.245359892035987, -2.1359928021592804},
      {1025, 7.844640107964013, -2.0640071978407197},
      {1258, 6.01, -0.4},
      {1259, 3.710459862045984, -0.44599080275908043},
      {1260, 8.309540137954016, -0.35400919724091984},
      {1270, 6.04, -1.6},
      {1273, 4.0403998800399865, -1.6399920023992003},
      {1274, 8.039600119960014, -1.5600079976008},
      // Slopes 0.066, 3.619 and 0.956; offsets divided by the skew cosine.
      {1038, 3.6628876973864863, -0.49279958442457295},
      {1039, 8.357112302613514, -0.40081797890641235},
      {1275, 4.015331185082586, -1.6467729335213785},
      {1276, 8.064668814917413, -1.5667889287229781},
      {1264, 4.220291197078587, -1.8427737332814587},
      {1265, 7.869708802921413, -1.770788128962898},
      {1036, 4.220291197078587, -2.1359928021592802},
      {1037, 7.869708802921413, -2.0640071978407195},
  };
  for (const PuntoAte& p : esperados) espera_ate(p.k, p.x, p.y);
  EXPECT_EQ(entidades_hoja().size(), 12u);
}

// The seat ends by body type, deck shape and the "Hacer cajeado automático" box; EC2 stores its
// right seat point in 1026 and works out no clearance.
TEST_F(AsientoTableroEstribo, SeatEndsByTypeShapeAndRecessBox) {
  const double dx2 = 0.05 * (std::sqrt(2.0) - 1);
  struct Caso {
    const char* tipo;
    bool cajeado;
    bool plano;  // x3 = x5: no web or chamfer run
    int L, R;
    double xL, xR;
  };
  const Caso casos[] = {
      {"EC1", true, false, 1024, 1025, 4.2 - dx2, 7.8 + dx2},
      {"EC1", true, true, 1024, 1025, 4.15, 7.85},
      {"EC1", false, false, 1024, 1025, 4.2, 7.8},
      {"EAB", false, true, 1036, 1037, 4.2, 7.8},
      {"SAB", false, false, 1036, 1037, 4.15, 7.85},
      {"EFL", false, true, 1036, 1037, 4.15, 7.85},
      {"EFL", true, false, 1036, 1037, 4.2 - dx2, 7.8 + dx2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.cajeado ? " cajeado" : "") + (c.plano ? " plano" : ""));
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_ate(c.tipo, 1.0, 0.0, -2.1, -2.1);
    if (c.plano) pon_ate(3, 4.2, -0.4);
    asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1, h.geometria, h.apoyos,
                                   0.0, c.cajeado);
    espera_ate(c.L, c.xL, -2.1);
    espera_ate(c.R, c.xR, -2.1);
  }

  lee_datos_hojas();
  datos_hoja_estribo& h = prepara_ate("EC2", 1.0, 0.0, -2.1, -2.1);
  pon_ate(1025, -7, -7);
  pon_ate(1264, -7, -7);
  pon_ate(1027, -7, -7);
  memo_estribos.clear();
  asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1, h.geometria, h.apoyos,
                                 0.0, true);
  espera_ate(1024, 4.2, -2.1);
  espera_ate(1026, 7.8, -2.1);
  espera_ate(1025, -7, -7);
  espera_ate(1264, -7, -7);
  espera_ate(1027, -7, -7);
  EXPECT_TRUE(memo_estribos.empty());
  EXPECT_EQ(entidades_hoja().size(), 12u);
}

// Abutments beyond 2 are never shifted by the cross-fall; a body type without a front elevation
// or a zero skew cosine draws nothing and says so.
TEST_F(AsientoTableroEstribo, NoShiftBeyondAbutmentTwoAndBadDataReported) {
  datos_hoja_estribo& h = prepara_ate("EC1", 1.0, 0.0, -2.1, -2.1);
  h.geometria[3] = h.geometria[1];
  h.apoyos[3] = h.apoyos[1];
  asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 3, h.geometria, h.apoyos,
                                 0.5, true);
  espera_ate(1250, 6, -2.1);
  espera_ate(1253, 6, -1.8);
  espera_ate(1258, 6, -0.4);
  espera_ate(1270, 6, -1.6);

  struct Caso {
    const char* tipo;
    double c;
    const char* memo;
  };
  const Caso casos[] = {
      {"ec1", 1.0, "Estribo 1: tipo de estribo \"ec1\" sin alzado frontal; no se asienta el tablero"},
      {"EC1", 0.0, "Estribo 1: coseno del esviaje nulo; no se asienta el tablero"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    lee_datos_hojas();
    memo_estribos.clear();
    datos_hoja_estribo& hb = prepara_ate(c.tipo, c.c, 0.0, -2.1, -2.1);
    EXPECT_EQ(asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1, hb.geometria,
                                             hb.apoyos, 0.0, true),
              0.0);
    EXPECT_EQ(memo_estribos, (std::vector<std::string>{"Error", c.memo}));
    EXPECT_EQ(ptos_est.Ptos_x[1250], 0.0);
    EXPECT_TRUE(entidades_hoja().empty());
  }
}

// A deck whose cantilever root lies at the end of the front (no cantilever run, x1203 = x1202):
// that side counts as slope 0, as a vertical web does, so the root point lies 0.05 below it.
TEST_F(AsientoTableroEstribo, CantileverWithoutRunCountsAsNoSlope) {
  datos_hoja_estribo& h = prepara_ate("EC1", 1.0, 0.0, -2.1, -2.1);
  pon_ate(3, 0, -0.4);
  pon_ate(8, 12, -0.4);
  EXPECT_NO_THROW(asienta_tablero_alzado_frontal(entidades, AtributosDXF, ptos_est, 1,
                                                 h.geometria, h.apoyos, 0.0, true));
  espera_ate(1203, 0, -0.4);
  const double s2 = 0.3;  // 1.2 down over 4.0 across to the web foot
  const double dx1 = 0.05 * (std::sqrt(s2 * s2 + 1) - 1) / s2;
  espera_ate(1027, -dx1, -0.45);
  espera_ate(1026, 12 + dx1, -0.45);
}
