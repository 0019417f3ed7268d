// Design of a wall type, checked by hand: the trial-wedge thrust against Rankine and Coulomb and
// the crown surcharge; the wedge area against the earlier piecewise construction where it holds
// and against polygons drawn by hand where it does not; the halt of a wall with no positive
// thrust, no height or a resultant off its footing; a slope width below nothing as level ground;
// tall walls; predimensioning, weights and moments about the toe, soil pressures in their three
// regimes, the marks at their strict limits, the toe tie and the heel moment in cm2/m, the minima,
// and the rectangular-block bending design with and without compression steel.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "walls/diseno_muros.hpp"
#include "walls/tests/ayuda_estatica_muros.hpp"

namespace {

using namespace walls;

double rad(double g) { return g * kPiMuros / 180.0; }

class DisenoMuros : public ::testing::Test {
 protected:
  void SetUp() override { avisos_registrados().limpia(); }
  std::vector<std::string> textos() const { return avisos_registrados().textos(); }
};

DatosEmpuje datos(double Ht, double fi, double pt = 0.0, double alfa = 0.0, double distmax = 0.0,
                  double talud = 1.5, double q = 0.0) {
  DatosEmpuje d;
  d.Ht = Ht;
  d.fi = fi;
  d.pt = pt;
  d.alfa = alfa;
  d.distmax = distmax;
  d.talud = talud;
  d.gamma = 1.8;
  d.sc_coronacion = q;
  return d;
}

// ---------------------------------------------------------------------------------------------
// Active thrust.

TEST_F(DisenoMuros, EmpujeRankineEnMuroVerticalSinRozamiento) {
  for (double fi : {30.0, 33.0}) {
    const EmpujeMuro e = calcula_empuje_activo(datos(6.0, fi), 1);
    const double Ka = std::pow(std::tan(rad(45.0 - fi / 2.0)), 2);
    EXPECT_NEAR(e.theta, 45.0 + fi / 2.0, 0.5 + 1e-9) << fi;
    EXPECT_NEAR(e.Eh, Ka * 1.8 * 36.0 / 2.0, 2e-3 * e.Eh) << fi;
    EXPECT_NEAR(e.Ev, 0.0, 1e-12);
    EXPECT_NEAR(e.MEh, e.Eh * 6.0 / 3.0, 1e-9);  // at a third of the height
    EXPECT_NEAR(e.Kah, Ka, 2e-3 * Ka);
  }
  EXPECT_TRUE(textos().empty());
}

TEST_F(DisenoMuros, EmpujeCoulombConRozamientoMuroTierras) {
  const double fi = 30.0, delta = 20.0;
  const EmpujeMuro e = calcula_empuje_activo(datos(5.0, fi, delta), 1);
  const double f = rad(fi), dl = rad(delta);
  const double raiz = std::sqrt(std::sin(f + dl) * std::sin(f) / std::cos(dl));
  const double Ka = std::pow(std::cos(f), 2) / (std::cos(dl) * std::pow(1.0 + raiz, 2));
  const double E = Ka * 1.8 * 25.0 / 2.0;
  EXPECT_NEAR(e.E, E, 2e-3 * E);
  EXPECT_NEAR(e.Eh, E * std::cos(dl), 2e-3 * E);
  EXPECT_NEAR(e.Ev, E * std::sin(dl), 2e-3 * E);
  EXPECT_NEAR(e.Eh / e.E, std::cos(dl), 1e-6);
}

TEST_F(DisenoMuros, SobrecargaDeCoronacionAnadeKaQHtALaMitadDeLaAltura) {
  const double q = 1.2, Ht = 6.0;
  const EmpujeMuro sin = calcula_empuje_activo(datos(Ht, 30.0), 1);
  const EmpujeMuro con = calcula_empuje_activo(datos(Ht, 30.0, 0.0, 0.0, 0.0, 1.5, q), 1);
  const double Ka = 1.0 / 3.0;
  EXPECT_NEAR(con.Eh - sin.Eh, Ka * q * Ht, 2e-3 * Ka * q * Ht);
  EXPECT_NEAR(con.MEh - sin.MEh, (con.Eh - sin.Eh) * Ht / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(con.Ev, sin.Ev);    // the vertical thrust is not increased
  EXPECT_DOUBLE_EQ(con.Kah, sin.Kah);  // the ratio is that of the earth alone
}

// The wedge area built up piece by piece, as it used to be computed (angles in degrees with
// pi = 3.1416; its last piece once used the exact pi, which changes nothing here).
double area_por_pasos(double theta, const DatosEmpuje& d) {
  const double ta = std::tan(rad(d.alfa)), tt = std::tan(rad(theta)), Ht = d.Ht;
  double D = d.distmax, T = d.talud, D0 = D, T0 = T;
  if (ta * Ht >= D) {
    T0 = D <= 0.0 ? 1000000.0 : T;
    D = ta * Ht;
    T = 1000000.0;
  }
  const double a = Ht / tt;
  const double c = ((ta * Ht + a) / T) / (1.0 - 1.0 / (T * tt));
  const double s = (c - ta * Ht / T) * T;
  const double S = (ta + 1.0 / tt) * Ht < D ? (ta + 1.0 / tt) * Ht : D;
  double A = S * S / (2.0 * T) + Ht * Ht * ta / 2.0;
  const double u = S - ta * Ht;
  if (Ht - tt * u > 0.0 && u > 0.0) A += u * (Ht - tt * u);
  if (u > 0.0) A += tt * u * u / 2.0;
  if (S / T + Ht - tt * S > 0.0) A += std::pow(S / T + Ht - tt * u, 2) / (2.0 * tt);
  if (D > S) {
    A += std::pow(ta * Ht + s - S, 2) / (2.0 * T);
    const double v = (S / T) / tt + u;
    A -= std::pow(s - v, 2) * tt / 2.0;
  }
  if (std::fabs(D - ta * Ht) < 1e-5) {
    A += D0 * D0 / (2.0 * T0) + (ta * Ht + Ht / tt - D) * (D0 / T0) +
         std::pow(D0 / T0, 2) / (2.0 * tt);
  }
  return A;
}

TEST_F(DisenoMuros, AreaDeCunaCoincideConLosPasosDondeEstosSonCorrectos) {
  struct Caso {
    double alfa, distmax, talud, theta;
  };
  const double a10 = std::atan(0.1) * 180.0 / kPiMuros;  // back face 1:10
  const Caso casos[] = {
      {0.0, 0.0, 1.5, 50.0},  {a10, 0.0, 1.5, 60.0},  // level ground at the top of the line
      {0.0, 5.0, 1.5, 60.0},  {0.0, 5.0, 2.0, 75.0},  // the plane meets the slope
      {a10, 50.0, 2.0, 50.0}, {a10, 50.0, 1.5, 60.0},
      {a10, 0.5, 2.0, 60.0},  // the slope ends where the lean of the line does
  };
  for (const Caso& k : casos) {
    const DatosEmpuje d = datos(5.0, 30.0, 0.0, k.alfa, k.distmax, k.talud);
    EXPECT_NEAR(area_cuna(k.theta, d), area_por_pasos(k.theta, d), 1e-4)
        << k.alfa << " " << k.distmax << " " << k.talud << " " << k.theta;
    EXPECT_NEAR(calcula_peso_cuna(k.theta, d), 1.8 * area_cuna(k.theta, d), 1e-12);
  }
}

TEST_F(DisenoMuros, AreaDeCunaEnLosTresCasosQueLosPasosResuelvenMal) {
  const double Ht = 5.0;
  // 1. Back face 1:2 (lean 2.5 m), level ground, steep plane: the plane reaches the crown level
  // beyond the foot's vertical; the triangle A(0,5), O(2.5,0), (2.5 + 5 / tan 75, 5).
  {
    const DatosEmpuje d = datos(Ht, 30.0, 0.0, std::atan(0.5) * 180.0 / kPiMuros, 0.0);
    const double xq = 2.5 + Ht / std::tan(rad(75.0));
    EXPECT_NEAR(area_cuna(75.0, d), Ht * xq / 2.0, 1e-6);
    EXPECT_LT(area_por_pasos(75.0, d), Ht * xq / 2.0 - 3.0);
  }
  // 2. Vertical back, slope 1:1.5 over 5 m, plane at 50 degrees meeting the level part beyond:
  // triangle under the level line minus the triangle of air above the slope.
  {
    const DatosEmpuje d = datos(Ht, 30.0, 0.0, 0.0, 5.0, 1.5);
    const double yl = Ht + 5.0 / 1.5, xp = yl / std::tan(rad(50.0));
    const double esperada = xp * yl / 2.0 - 5.0 * (5.0 / 1.5) / 2.0;
    EXPECT_NEAR(area_cuna(50.0, d), esperada, 1e-6);
    EXPECT_GT(area_por_pasos(50.0, d), esperada + 2.0);
  }
  // 3. Back face 1:10 (lean 0.5 m) and a slope of 0.1 m ending within that lean: the wedge up to
  // the crown level plus the band between the crown level and the level ground, less the slope.
  {
    const double ta = 0.1, D = 0.1, T = 1.5, tt = std::tan(rad(50.0));
    const DatosEmpuje d = datos(Ht, 30.0, 0.0, std::atan(ta) * 180.0 / kPiMuros, D, T);
    const double xq = ta * Ht + Ht / tt, h = D / T;
    const double esperada = Ht * xq / 2.0 + h * xq + h * h / (2.0 * tt) - D * D / (2.0 * T);
    EXPECT_NEAR(area_cuna(50.0, d), esperada, 1e-6);
    EXPECT_GT(std::fabs(area_por_pasos(50.0, d) - esperada), 0.02);
  }
}

TEST_F(DisenoMuros, SinEmpujePositivoSeDetieneElMuroConMensaje) {
  for (const DatosEmpuje& d : {datos(5.0, 89.5), datos(0.0, 30.0)}) {
    avisos_registrados().limpia();
    EXPECT_THROW(calcula_empuje_activo(d, 7), MuroDetenido);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0],
              "Muro 7: el terreno no da ningún empuje activo positivo. Se abandona el cálculo "
              "de este muro");
  }
}

// ---------------------------------------------------------------------------------------------
// Geometry, pressures and safety.

TEST_F(DisenoMuros, PredimensionadoEnPasosSiempreSobreElProducto) {
  struct Caso {
    double H, k, minimo, LP;
  };
  // H 3 and k 0.15: trunc(4.5) / 10 + 0.1; a whole product gets its step even when the
  // multiplication falls just short of it (10 * 5 * 0.58); the minimum governs.
  const Caso casos[] = {{3.0, 0.15, 0.3, 0.5}, {5.0, 0.58, 0.3, 3.0}, {3.0, 0.15, 0.8, 0.8}};
  for (const Caso& c : casos) {
    double LP, LT, HZ;
    predimensiona_muro(c.H, c.k, c.minimo, c.k, c.minimo, 0.0, 0.0, LP, LT, HZ);
    EXPECT_NEAR(LP, c.LP, 1e-12) << c.H << " " << c.k;
    EXPECT_NEAR(LT, c.LP, 1e-12);
  }
  double LP, LT, HZ;
  predimensiona_muro(2.0, 0.0, 0.0, 0.0, 0.0, 0.1, 0.3, LP, LT, HZ);  // 5 H k_HZ = 1
  EXPECT_NEAR(HZ, 0.4, 1e-12);
}

TEST_F(DisenoMuros, TensionesDelTerrenoTrapecioLimiteYTriangulo) {
  struct Caso {
    double MEh, s_max, s_min, x;
  };
  // N = 30 t on B = 3 m centred (MPm = 45); MEh gives the moment about the centre.
  const Caso casos[] = {{0.0, 10.0, 10.0, 3.0},   // uniform
                        {6.0, 14.0, 6.0, 3.0},    // trapezoid
                        {15.0, 20.0, 0.0, 3.0},   // e = B / 6 exactly: still the trapezoid
                        {30.0, 40.0, 0.0, 1.5}};  // e = 1 > B / 6: x = 3 (1.5 - 1)
  for (const Caso& c : casos) {
    const TensionesTerreno t =
        calcula_tensiones_terreno(30.0, 45.0, 0.0, 0.0, 0.0, 0.0, 99.0, 0.0, c.MEh, 3.0, 1.0);
    EXPECT_NEAR(t.s_max, c.s_max, 1e-12) << c.MEh;
    EXPECT_NEAR(t.s_min, c.s_min, 1e-12) << c.MEh;
    EXPECT_NEAR(t.x, c.x, 1e-12) << c.MEh;
    EXPECT_NEAR(t.s_med, 10.0, 1e-12);
    EXPECT_NEAR(t.N, 30.0, 1e-12);
    EXPECT_NEAR(t.M, c.MEh, 1e-12);
  }
}

TEST_F(DisenoMuros, MarcasSoloPasadoElLimite) {
  EXPECT_EQ(marca_incumplimiento('!', 25.0, 25.0), ' ');
  EXPECT_EQ(marca_incumplimiento('!', 25.0001, 25.0), '!');
  // gd and gv as the design compares them: the mark when the factor is below its minimum.
  EXPECT_EQ(marca_incumplimiento('*', 1.5, 1.5), ' ');
  EXPECT_EQ(marca_incumplimiento('*', 1.5, 1.4999), '*');
  EXPECT_EQ(marca_incumplimiento('@', 1.8, 1.8), ' ');
  EXPECT_EQ(marca_incumplimiento('@', 1.8, 1.7999), '@');
  terreno t;
  t.rzap = 0.6;
  EXPECT_NEAR(calcula_seguridad_deslizamiento(t, 10.0, 4.0, 1.0, 6.0), 1.5, 1e-12);
  EXPECT_NEAR(calcula_seguridad_vuelco(20.0, 8.0, 20.0, 4.0, 2.0), 1.8, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Reinforcement.

// fck 25 MPa / 1.5, fyk 500 MPa / 1.15 (t/m2); in kg/cm2 fcd = 166.67 and fyd = 4347.8.
constexpr double kFck = 2500.0, kGc = 1.5, kFyk = 50000.0, kGs = 1.15;
constexpr double kFcd = kFck / kGc / 10.0, kFyd = kFyk / kGs / 10.0;

TEST_F(DisenoMuros, TirantePunteraEnCm2PorMetro) {
  // H 4, BS 0.3, P 10: t = 0.7; LP 0.5, HZ 0.6; s1 = 0.675 from the toe.
  const double s1 = 0.675;
  {
    // Trapezoid 100 .. 50 over x = 2.6.
    const double s_1 = 100.0 - 50.0 / 2.6 * s1;
    const double R = (100.0 + s_1) / 2.0 * s1;
    const double c = s1 * (100.0 + 2.0 * s_1) / (3.0 * (100.0 + s_1));
    const double Td = (s1 - c) * R / 0.85 / 0.55;
    const ResultadoPuntera p =
        dimensiona_puntera(4.0, 0.5, 0.6, 0.3, 10.0, 100.0, 50.0, 2.6, kFck, kGc, kFyk, kGs);
    EXPECT_NEAR(p.R1d, R, 1e-9);
    EXPECT_NEAR(p.c1, c, 1e-9);
    EXPECT_NEAR(p.Td, Td, 1e-9);
    // 10 Td kN at 40 kN/cm2 (fyd 435 MPa, capped at 400): about 11.7 cm2/m.
    EXPECT_NEAR(p.A1, 10.0 * Td / 40.0, 1e-9);
    EXPECT_NEAR(p.A1, 11.66, 0.01);
    EXPECT_EQ(p.etiqueta, " ");
    // fyk 400 MPa: fyd 347.8 MPa is below the cap.
    const ResultadoPuntera q =
        dimensiona_puntera(4.0, 0.5, 0.6, 0.3, 10.0, 100.0, 50.0, 2.6, kFck, kGc, 40000.0, kGs);
    EXPECT_NEAR(q.A1, 10.0 * Td / (40000.0 / kGs / 1000.0), 1e-9);
  }
  {
    // Triangle ending before s1 (x = 0.5): the whole of it; the mechanical minimum governs,
    // 0.04 * 0.6 * fcd / fyd * 10000 = 9.2 cm2/m.
    const ResultadoPuntera p =
        dimensiona_puntera(4.0, 0.5, 0.6, 0.3, 10.0, 20.0, 0.0, 0.5, kFck, kGc, kFyk, kGs);
    EXPECT_NEAR(p.R1d, 5.0, 1e-12);
    EXPECT_NEAR(p.c1, 0.5 / 3.0, 1e-12);
    EXPECT_NEAR(p.A1, 0.04 * 0.6 * (kFck / kGc) / (kFyk / kGs) * 10000.0, 1e-9);
    EXPECT_NEAR(p.A1, 9.2, 1e-9);
    EXPECT_EQ(p.etiqueta, "mf");
  }
}

TEST_F(DisenoMuros, MomentoDelTalonYSuArmaduraConElMomentoEntero) {
  // H 4, BS 0.3, P 10, LP 0.5, LT 1.4, HZ 0.6; earth Pt 11.52 t, MPt 20.688 t m; pressures
  // 10 .. 5 over 2.6 m; gamma_g 1.35, gamma_e 1.5. s2 = 1.095, L2 = 1.505.
  const double s2 = 1.095, L2 = 1.505;
  const double sg2 = 10.0 - 5.0 / 2.6 * s2;
  const double R = (5.0 + sg2) / 2.0 * L2, c = L2 * (sg2 + 10.0) / (3.0 * (sg2 + 5.0));
  const double Mdt = 1.5 * (20.688 - 11.52 * s2), Mdz = 1.35 * 2.5 * 0.6 * L2 * L2 / 2.0;
  const ResultadoTalon r =
      dimensiona_talon(4.0, 0.5, 1.4, 0.6, 0.3, 10.0, 10.0, 5.0, 2.6, 11.52, 20.688, 1.35, 1.5,
                       kFck, kGc, kFyk, kGs, kModuloAceroMuros);
  EXPECT_NEAR(r.R2d, R, 1e-9);
  EXPECT_NEAR(r.c2, c, 1e-9);
  EXPECT_NEAR(r.Mdt, Mdt, 1e-9);
  EXPECT_NEAR(r.Mdz, Mdz, 1e-9);
  EXPECT_NEAR(r.Md, Mdt + Mdz - R * c, 1e-9);
  EXPECT_NEAR(r.Md, 7.65, 0.01);  // t m
  const ResultadoFlexion f = dimensiona_flexion_simple('L', kModuloAceroMuros, kGs, kFyd, kFcd,
                                                       0.05, 0.55, 0.6, 1.0, r.Md);
  EXPECT_DOUBLE_EQ(r.A2, f.As1);
  EXPECT_EQ(r.etiqueta, f.etiqueta);
  // A heavier heel (MPt 60 t m): some 65 t m, designed whole by the rectangular block (a tenth
  // of it would leave the geometric minimum).
  const ResultadoTalon g =
      dimensiona_talon(4.0, 0.5, 1.4, 0.6, 0.3, 10.0, 10.0, 5.0, 2.6, 11.52, 60.0, 1.35, 1.5, kFck,
                       kGc, kFyk, kGs, kModuloAceroMuros);
  const double U = 0.68 * kFcd * 10.0, d = 0.55;
  EXPECT_NEAR(g.Md, 1.5 * (60.0 - 11.52 * s2) + Mdz - R * c, 1e-9);
  const double x = (d - std::sqrt(d * d - 1.6 * g.Md / U)) / 0.8;
  EXPECT_NEAR(g.A2, U * x * 1000.0 / kFyd, 1e-6);
  EXPECT_GT(g.A2, 25.0);
  EXPECT_EQ(g.A_comp, 0.0);
  // Earth with no weight: no moment of the earth, and no division by it.
  const ResultadoTalon s = dimensiona_talon(4.0, 0.5, 1.4, 0.6, 0.3, 10.0, 10.0, 5.0, 2.6, 0.0, 0.0,
                                            1.35, 1.5, kFck, kGc, kFyk, kGs, kModuloAceroMuros);
  EXPECT_DOUBLE_EQ(s.Mdt, 0.0);
}

TEST_F(DisenoMuros, ArmadurasMinimasDeZapataYAlzado) {
  EXPECT_NEAR(calcula_armadura_minima_zapata(50000.0, 2.6, 0.6), 0.0018 * 0.6 * 10000 / 2, 1e-9);
  EXPECT_NEAR(calcula_armadura_minima_zapata(40000.0, 2.6, 0.6), 6.0, 1e-9);
  // Stem 4 m, 0.3 at the top, 1:10 (t = 0.7) with a small moment: the minima govern.
  const ResultadoAlzado a =
      dimensiona_alzado(4.0, 0.3, 10.0, 0.5, kFck, kGc, kFyk, kGs, kModuloAceroMuros);
  EXPECT_NEAR(a.A8, 0.3 * 0.0009 * 0.7 * 10000.0, 1e-9);  // 1.89
  EXPECT_DOUBLE_EQ(a.A9, a.A8);
  EXPECT_NEAR(a.A10, 0.0032 * (0.3 + 8.0 / 30.0) * 10000.0 / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(a.A7, a.A6);
  // Geometric minimum of a wall: (1.2 - 0.0003 * 900) per mille of 0.7 m over two faces.
  EXPECT_NEAR(a.A6, 0.00093 * 0.7 * 10000.0 / 2.0, 1e-9);
  EXPECT_EQ(a.etiqueta, "mg");
}

TEST_F(DisenoMuros, FlexionSimpleBloqueRectangular) {
  const double d = 0.55, dp = 0.05, h = 0.6;
  const double U = 0.68 * kFcd * 10.0;  // t per m of block depth
  {
    // 40 t m (400 kN m): M = U x (d - 0.4 x); As = U x / fyd, about 17.6 cm2.
    const double M = 40.0;
    const double x = (d - std::sqrt(d * d - 1.6 * M / U)) / 0.8;
    const ResultadoFlexion f =
        dimensiona_flexion_simple('L', kModuloAceroMuros, kGs, kFyd, kFcd, dp, d, h, 1.0, -M);
    EXPECT_NEAR(f.As1, U * x * 1000.0 / kFyd, 1e-6);
    EXPECT_NEAR(f.As1, 17.59, 0.01);
    EXPECT_EQ(f.As2, 0.0);
    EXPECT_EQ(f.etiqueta, "  ");
    EXPECT_TRUE(f.suficiente);
  }
  {
    // Beyond the limit depth: compression steel at fyc = 4000 kg/cm2.
    const double xl = 0.0035 * d / (kFyd / kModuloAceroMuros + 0.0035);
    const double Ml = U * xl * (d - 0.4 * xl);
    const double M = 200.0;
    ASSERT_GT(M, Ml);
    const ResultadoFlexion f =
        dimensiona_flexion_simple('L', kModuloAceroMuros, kGs, kFyd, kFcd, dp, d, h, 1.0, M);
    EXPECT_NEAR(f.As2, (M - Ml) * 1000.0 / (4000.0 * (d - dp)), 1e-6);
    // Equilibrium of forces: steel in tension = block + compression steel.
    EXPECT_NEAR(f.As1 * kFyd, U * xl * 1000.0 + f.As2 * 4000.0, 1e-6);
  }
  {
    // Small moments: the mechanical minimum reduces the area ("mf"), the geometric one lifts it
    // ("mg"), in that order.
    const ResultadoFlexion f =
        dimensiona_flexion_simple('M', kModuloAceroMuros, kGs, kFyd, kFcd, dp, d, h, 1.0, 14.0);
    const double x = (d - std::sqrt(d * d - 1.6 * 14.0 / U)) / 0.8;
    const double As = U * x * 1000.0 / kFyd;
    EXPECT_NEAR(f.As1, As * (1.5 - 12.5 * As * kFyd / (h * kFcd * 10000.0)), 1e-6);
    EXPECT_GT(f.As1, As);  // about 7.0 from 6.0 cm2, above the geometric minimum of a wall
    EXPECT_EQ(f.etiqueta, "mf");
    const ResultadoFlexion g =
        dimensiona_flexion_simple('L', kModuloAceroMuros, kGs, kFyd, kFcd, dp, d, h, 1.0, 1.0);
    EXPECT_NEAR(g.As1, 0.00182 * h * 10000.0 / 2.0, 1e-9);
    EXPECT_EQ(g.etiqueta, "mg");
  }
  EXPECT_TRUE(textos().empty());
}

TEST_F(DisenoMuros, SeccionInsuficienteYEcuacionSinSolucion) {
  // Block deeper than the section.
  const ResultadoFlexion f = dimensiona_flexion_simple('L', kModuloAceroMuros, kGs, kFyd, kFcd,
                                                       0.05, 0.55, 0.02, 1.0, 40.0);
  EXPECT_FALSE(f.suficiente);
  EXPECT_EQ(f.As1, 0.0);
  EXPECT_EQ(f.As2, 0.0);
  ASSERT_EQ(textos().size(), 1u);
  EXPECT_EQ(textos()[0],
            "Dimensionando a flexión simple.Sección Insuficiente. Imposible realizar el armado");

  avisos_registrados().limpia();
  double x1 = 0.0, x2 = 0.0;
  EXPECT_TRUE(resuelve_ecuacion_segundo_grado(1.0, -3.0, 2.0, x1, x2));
  EXPECT_DOUBLE_EQ(x1, 2.0);
  EXPECT_DOUBLE_EQ(x2, 1.0);
  EXPECT_FALSE(resuelve_ecuacion_segundo_grado(1.0, 2.0, 1.0, x1, x2));  // a double root
  EXPECT_FALSE(resuelve_ecuacion_segundo_grado(1.0, 0.0, 1.0, x1, x2));
  ASSERT_EQ(textos().size(), 2u);
  EXPECT_EQ(textos()[0],
            "Dimensionando a flexión simple.La ecuación de segundo grado no tiene solución...");
}

// ---------------------------------------------------------------------------------------------
// A whole wall type.

TEST_F(DisenoMuros, MuroTipoCompletoAMano) {
  DatosObraMuros obra;
  obra.BS = 0.3;
  obra.P = 10.0;
  obra.k_LP = 0.12, obra.LP_min = 0.3;  // trunc(4.8) / 10 + 0.1 = 0.5
  obra.k_LT = 0.33, obra.LT_min = 0.3;  // trunc(13.2) / 10 + 0.1 = 1.4
  obra.k_HZ = 0.12, obra.HZ_min = 0.3;  // trunc(2.4) / 5 + 0.2 = 0.6
  obra.talud = 1.5;
  obra.gamma_g = 1.35, obra.gamma_e = 1.5, obra.gamma_3 = 1.5;
  obra.fck = kFck, obra.gamma_c = kGc, obra.fyk = kFyk, obra.gamma_s = kGs;
  terreno& te = obra.terrenos[2];
  te.gamma = 1.8, te.fi = 30.0, te.pt = 20.0, te.sadm = 2.0, te.rzap = 0.6;

  const DisenoMuroTipo r = disena_muro_tipo(4.0, 0.0, 2, obra, 1.0, 3);
  EXPECT_NEAR(r.LP, 0.5, 1e-12);
  EXPECT_NEAR(r.LT, 1.4, 1e-12);
  EXPECT_NEAR(r.HZ, 0.6, 1e-12);
  EXPECT_NEAR(r.B, 2.6, 1e-12);
  // Concrete: footing 3.9 t at 1.3; stem 3.0 t at 0.65; back triangle 2.0 t at 0.8 + 0.4 / 3.
  EXPECT_NEAR(r.pesos.Pm, 8.9, 1e-9);
  EXPECT_NEAR(r.pesos.MPm, 3.9 * 1.3 + 3.0 * 0.65 + 2.0 * (0.8 + 0.4 / 3.0), 1e-9);
  // Earth: the 1.8 x 4 block from 0.8 to 2.6 less the concrete triangle over the back face.
  EXPECT_NEAR(r.pesos.Pt, 1.8 * (4.0 * 1.8 - 0.8), 1e-9);
  EXPECT_NEAR(r.pesos.MPt, 1.8 * (7.2 * 1.7 - 0.8 * (0.8 + 1.2 + 0.8) / 3.0), 1e-9);
  EXPECT_NEAR(r.pesos.xE, 2.6, 1e-12);  // the heel end

  // The thrust on the virtual back through the heel end: vertical, 4.6 m from the underside of
  // the footing to the level ground, horizontal (Rankine, Ka = 1/3), the surcharge of 1 t/m2 over
  // the same height.
  const EmpujeMuro& e = r.empuje;
  EXPECT_NEAR(e.Eh, (1.8 * 4.6 * 4.6 / 2.0 + 4.6) / 3.0, 1e-4);
  EXPECT_NEAR(e.MEh, 1.8 * 4.6 * 4.6 / 6.0 * 4.6 / 3.0 + 4.6 * 4.6 / 6.0, 1e-4);
  EXPECT_EQ(e.Ev, 0.0);
  EXPECT_EQ(r.Kav, 0.0);
  // The stem alone (4 m) leaning 1:10 with wall friction 20 degrees: earth at a third of the
  // height, the surcharge of 1 t/m2 at half.
  const EmpujeMuro& ea = r.empuje_alzado;
  const double ad = rad(std::atan(0.1) * 180.0 / kPiMuros + 20.0);
  EXPECT_NEAR(ea.Ev / ea.E, std::sin(ad), 1e-9);
  EXPECT_GT(ea.Kah, 0.25);
  EXPECT_LT(ea.Kah, 0.35);
  const double Eh0 = ea.Kah * 1.8 * 16.0 / 2.0;
  EXPECT_NEAR(ea.Eh, Eh0 + ea.Kah * 4.0, 1e-9);
  EXPECT_NEAR(ea.MEh, Eh0 * 4.0 / 3.0 + ea.Kah * 16.0 / 2.0, 1e-9);

  // Service pressures about the centre of the 2.6 m footing: the resultant falls outside the
  // core, so the footing is in contact over x = 3 (B / 2 - e) only.
  const double N = r.pesos.Pm + r.pesos.Pt + e.Ev;
  const double M = N * 1.3 - r.pesos.MPm - r.pesos.MPt - e.Ev * r.pesos.xE + e.MEh;
  EXPECT_NEAR(r.servicio.N, N, 1e-9);
  EXPECT_NEAR(r.servicio.M, M, 1e-9);
  ASSERT_GT(M / N, 2.6 / 6.0);
  EXPECT_NEAR(r.servicio.x, 3.0 * (1.3 - M / N), 1e-9);
  EXPECT_NEAR(r.servicio.s_max, 2.0 * N / r.servicio.x, 1e-9);
  EXPECT_EQ(r.servicio.s_min, 0.0);
  EXPECT_NEAR(r.gd, N * 0.6 / e.Eh, 1e-9);
  EXPECT_NEAR(r.gv, (r.pesos.MPm + r.pesos.MPt + e.Ev * r.pesos.xE) / e.MEh, 1e-9);
  EXPECT_EQ(r.marca_gd, r.gd < 1.5 ? '*' : ' ');
  EXPECT_EQ(r.marca_gv, r.gv < 1.8 ? '@' : ' ');
  EXPECT_EQ(r.marca_s_max, r.servicio.s_max / 10.0 > 2.5 ? '!' : ' ');
  EXPECT_EQ(r.marca_s_med, ' ');

  // Design pressures: concrete by 1.35, earth and thrust by 1.5.
  const double Nd = 1.35 * r.pesos.Pm + 1.5 * (r.pesos.Pt + e.Ev);
  EXPECT_NEAR(r.diseno.N, Nd, 1e-9);
  EXPECT_NEAR(r.diseno.s_med, Nd / 2.6, 1e-9);

  // The heel and the stem hand their whole moments (t m) to the bending design.
  EXPECT_NEAR(r.Md_alzado, 1.5 * r.empuje_alzado.MEh, 1e-12);
  const ResultadoFlexion fa = dimensiona_flexion_simple('M', kModuloAceroMuros, kGs, kFyd, kFcd,
                                                        0.05, 0.65, 0.7, 1.0, r.Md_alzado);
  EXPECT_DOUBLE_EQ(r.alzado.A6, fa.As1);
  EXPECT_EQ(r.alzado.etiqueta, "mf");  // a tenth of the moment would fall to the "mg" minimum
  EXPECT_GT(r.alzado.A6, 0.00093 * 0.7 * 10000.0 / 2.0 + 1.0);
  EXPECT_NEAR(r.A3, 5.4, 1e-9);
  EXPECT_DOUBLE_EQ(r.A4, r.A3);
  EXPECT_DOUBLE_EQ(r.A5, r.A3);

  AreasArmadoMuro areas;
  areas_armado_muro(r, areas);
  EXPECT_DOUBLE_EQ(areas[1], r.puntera.A1);
  EXPECT_DOUBLE_EQ(areas[2], r.talon.A2);
  EXPECT_DOUBLE_EQ(areas[10], r.alzado.A10);
  const ValoresServicioMuro v = valores_servicio_muro(r);
  EXPECT_DOUBLE_EQ(v.theta, e.theta);
  // The listing's delta is that of the thrust its Eh, Ev, Kah and Kav describe: none on the
  // virtual back, the soil's 20 degrees on the stem.
  EXPECT_EQ(e.delta, 0.0);
  EXPECT_EQ(v.delta, 0.0);
  EXPECT_EQ(r.empuje_alzado.delta, 20.0);
  EXPECT_DOUBLE_EQ(v.s_max, r.servicio.s_max);
  EXPECT_TRUE(textos().empty());
}

// ---------------------------------------------------------------------------------------------
// Stability of wall types: the wall and the soil on its heel as one body, pushed on the vertical
// through the heel end. Weights by hand as polygons (walls/tests/ayuda_estatica_muros.hpp); the
// thrust on the virtual back from its closed form (Rankine where the ground is level at the heel
// end, Coulomb with delta = 0 under a slope that runs on), which also checks the wedge
// integration of that helper.

// The walls program's example: crown 0.3 m, back face 1:10, toe 0.1 H (0.5 at least), heel 0.4 H
// (1.0), footing 0.1 H (0.5); soil 2.0 t/m3, 30 degrees, wall friction 20 degrees, mu 0.5.
DatosObraMuros obra_ejemplo(double talud, double rzap) {
  DatosObraMuros obra;
  obra.BS = 0.3;
  obra.P = 10.0;
  obra.k_LP = 0.1, obra.LP_min = 0.5;
  obra.k_LT = 0.4, obra.LT_min = 1.0;
  obra.k_HZ = 0.1, obra.HZ_min = 0.5;
  obra.talud = talud;
  obra.gamma_g = 1.35, obra.gamma_e = 1.5, obra.gamma_3 = 1.6;
  obra.fck = kFck, obra.gamma_c = kGc, obra.fyk = kFyk, obra.gamma_s = kGs;
  terreno& te = obra.terrenos[1];
  te.gamma = 2.0, te.fi = 30.0, te.pt = 20.0, te.sadm = 2.0, te.rzap = rzap;
  return obra;
}

TEST_F(DisenoMuros, EstabilidadConLasTierrasDelTalonContadasUnaVez) {
  struct Caso {
    const char* que;
    double H, distmax, talud, q;
    double LP, LT, HZ;  // predimensioned by hand
    double gd, gv;      // the factors as worked out independently (0: none given)
  };
  const Caso casos[] = {
      {"7.5 m, suelo horizontal", 7.5, 0.0, 1.5, 0.0, 0.8, 3.1, 0.8, 1.626, 3.249},
      {"4.0 m, suelo horizontal", 4.0, 0.0, 1.5, 0.0, 0.5, 1.7, 0.6, 1.740, 3.672},
      {"talud que acaba sobre el talón", 4.0, 1.0, 1.5, 0.0, 0.5, 1.7, 0.6, 0.0, 0.0},
      {"talud 1:2 que sigue tras el talón", 4.0, 50.0, 2.0, 0.0, 0.5, 1.7, 0.6, 0.0, 0.0},
      {"sobrecarga de 1 t/m2", 7.5, 0.0, 1.5, 1.0, 0.8, 3.1, 0.8, 0.0, 0.0},
      // The earth face inside the berm: level ground at the crown, as with no slope.
      {"ancho de talud negativo", 4.0, -1.0, 1.5, 0.0, 0.5, 1.7, 0.6, 1.740, 3.672},
  };
  const double g = 2.0, fi = std::numbers::pi / 6.0, mu = 0.5;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const DisenoMuroTipo r = disena_muro_tipo(c.H, c.distmax, 1, obra_ejemplo(c.talud, mu), c.q, 4);
    ASSERT_NEAR(r.LP, c.LP, 1e-12);
    ASSERT_NEAR(r.LT, c.LT, 1e-12);
    ASSERT_NEAR(r.HZ, c.HZ, 1e-12);
    const prueba::EstaticaMuro m = prueba::estatica_muro(
        {c.H, c.LP, c.LT, c.HZ, 0.3, 10.0, c.distmax, c.talud, g, 30.0, mu, c.q});
    const double B = m.B, Pm = m.Pm, MPm = m.MPm, Pt = m.Pt, MPt = m.MPt;
    const double xc = c.LP + 0.3;

    // The thrust on the virtual back, Ht from the underside of the footing to the surface.
    const double Ht = m.Ht;
    const bool talud_sigue = c.distmax > 0.0 && xc + c.distmax > B;
    const double beta = std::atan(1.0 / c.talud);
    const double Ka =
        talud_sigue
            ? std::pow(std::cos(fi), 2) /
                  std::pow(1.0 + std::sqrt(std::sin(fi) * std::sin(fi - beta) / std::cos(beta)), 2)
            : std::pow(std::tan(std::numbers::pi / 4.0 - fi / 2.0), 2);
    const double Eh = Ka * g * Ht * Ht / 2.0 + Ka * c.q * Ht;
    const double MEh = Ka * g * Ht * Ht / 2.0 * Ht / 3.0 + Ka * c.q * Ht * Ht / 2.0;
    const double gd = (Pm + Pt) * mu / Eh, gv = (MPm + MPt) / MEh;
    const double tol = talud_sigue ? 2e-3 : 1e-4;  // the search steps by whole degrees
    EXPECT_NEAR(m.Eh, Eh, 1e-6 * Eh);

    EXPECT_NEAR(r.pesos.Pm, Pm, 1e-9);
    EXPECT_NEAR(r.pesos.MPm, MPm, 1e-9);
    EXPECT_NEAR(r.pesos.Pt, Pt, 1e-9);
    EXPECT_NEAR(r.pesos.MPt, MPt, 1e-9);
    EXPECT_NEAR(r.empuje.Eh, Eh, tol * Eh);
    EXPECT_NEAR(r.empuje.MEh, MEh, tol * MEh);
    EXPECT_EQ(r.empuje.Ev, 0.0);
    EXPECT_EQ(r.Kav, 0.0);
    EXPECT_NEAR(r.empuje.Kah, Ka, tol * Ka);
    if (!talud_sigue) {
      EXPECT_NEAR(r.empuje.theta, 60.0, 1e-9);  // 45 + fi / 2
    }
    EXPECT_NEAR(r.gd, gd, tol * gd);
    EXPECT_NEAR(r.gv, gv, tol * gv);
    if (c.gd > 0.0) {
      EXPECT_NEAR(gd, c.gd, 5e-4);
      EXPECT_NEAR(gv, c.gv, 5e-4);
    }
    EXPECT_EQ(r.marca_gd, gd < 1.5 ? '*' : ' ');
    EXPECT_EQ(r.marca_gv, gv < 1.8 ? '@' : ' ');

    // Soil pressures under the same body: N and its moment about the centre of the footing.
    const double N = Pm + Pt, M = N * B / 2.0 - MPm - MPt + MEh;
    EXPECT_NEAR(r.servicio.N, N, 1e-9);
    EXPECT_NEAR(r.servicio.M, M, tol * MEh);
    if (M / N <= B / 6.0) {
      EXPECT_NEAR(r.servicio.s_max, N / B + 6.0 * M / (B * B), tol * N);
      EXPECT_NEAR(r.servicio.s_min, N / B - 6.0 * M / (B * B), tol * N);
    } else {
      EXPECT_NEAR(r.servicio.s_max, 2.0 * N / (3.0 * (B / 2.0 - M / N)), tol * N);
      EXPECT_EQ(r.servicio.s_min, 0.0);
    }
    EXPECT_NEAR(r.diseno.N, 1.35 * Pm + 1.5 * Pt, 1e-9);
    EXPECT_NEAR(r.diseno.M, 1.35 * (Pm * B / 2.0 - MPm) + 1.5 * (Pt * B / 2.0 - MPt + MEh),
                tol * MEh * 1.5);
  }
}

// The thrust on the virtual back under a slope that runs on, over slopes from level ground to
// nearly fi: Coulomb's coefficient for a vertical back with delta = 0 (horizontal, no Ev), not
// Rankine's thrust parallel to the slope, whose horizontal part it never falls below; 0.536 at
// 1:2 with fi 30 degrees, where Rankine's gives 0.480 horizontal and 0.240 vertical.
TEST_F(DisenoMuros, EmpujeEnElTrasdosVirtualEsElDeCoulombSinRozamiento) {
  terreno te;
  te.gamma = 2.0;
  te.pt = 20.0;  // the soil's wall friction: not on the virtual back
  for (double fi_grados : {30.0, 35.0}) {
    te.fi = fi_grados;
    const double fi = fi_grados * std::numbers::pi / 180.0;
    for (double talud : {1e6, 4.0, 3.0, 2.0, 1.8, 1.5}) {
      const double beta = std::atan(1.0 / talud);
      if (!(beta < fi)) continue;
      SCOPED_TRACE(std::to_string(fi_grados) + " grados, talud " + std::to_string(talud));
      const DatosEmpuje d = datos_trasdos_virtual(5.0, 100.0, 2.0, 0.6, 10.0, te, talud, 0.0);
      const EmpujeMuro e = calcula_empuje_activo(d, 1);
      const double coulomb =
          std::pow(std::cos(fi), 2) /
          std::pow(1.0 + std::sqrt(std::sin(fi) * std::sin(fi - beta) / std::cos(beta)), 2);
      const double raiz = std::sqrt(std::pow(std::cos(beta), 2) - std::pow(std::cos(fi), 2));
      const double rankine = std::cos(beta) * (std::cos(beta) - raiz) / (std::cos(beta) + raiz);
      EXPECT_NEAR(e.Kah, coulomb, 2e-3 * coulomb);  // the search steps by whole degrees
      EXPECT_NEAR(e.Eh, e.Kah * te.gamma * d.Ht * d.Ht / 2.0, 1e-12 * e.Eh);
      EXPECT_EQ(e.Ev, 0.0);
      EXPECT_EQ(e.delta, 0.0);
      EXPECT_GE(e.Kah, rankine * std::cos(beta) * (1.0 - 2e-3));
      if (fi_grados == 30.0 && talud == 2.0) {
        EXPECT_NEAR(e.Kah, 0.536, 1e-3);
        EXPECT_NEAR(rankine * std::cos(beta), 0.480, 1e-3);
        EXPECT_NEAR(rankine * std::sin(beta), 0.240, 1e-3);
      }
    }
  }
  EXPECT_TRUE(textos().empty());
}

// The sliding factor that falls under its limit with a footing of less friction is marked, and
// the design keeps its predimensioned footing: the marks only annotate the listing.
TEST_F(DisenoMuros, DeslizamientoBajoElLimiteSeMarcaYLaZapataNoCambia) {
  const DisenoMuroTipo r = disena_muro_tipo(7.5, 0.0, 1, obra_ejemplo(1.5, 0.4), 0.0, 1);
  EXPECT_NEAR(r.gd, 1.626 * 0.4 / 0.5, 1e-3);  // about 1.30
  EXPECT_EQ(r.marca_gd, '*');
  EXPECT_EQ(r.marca_gv, ' ');
  EXPECT_EQ(valores_servicio_muro(r).marca_gd, '*');
  EXPECT_NEAR(r.LP, 0.8, 1e-12);
  EXPECT_NEAR(r.LT, 3.1, 1e-12);
  EXPECT_NEAR(r.HZ, 0.8, 1e-12);
  EXPECT_NEAR(r.B, 4.95, 1e-12);
}

// A slope width below nothing (the placement measures it so when the wall's earth face stands
// inside the berm) is level ground at the crown for the weights as for both thrusts: the soil
// over the heel is the 4 m block over the heel and the back face, whatever the width, and the
// wall type is that of no slope at all. (Taken as a slope falling away from the crown, the
// weights gave 11.73 t for 1 m while the thrusts took the ground level.)
TEST_F(DisenoMuros, UnAnchoDeTaludNegativoEsTerrenoHorizontalEnPesosYEmpujes) {
  const DatosObraMuros obra = obra_ejemplo(1.5, 0.5);
  const DisenoMuroTipo llano = disena_muro_tipo(4.0, 0.0, 1, obra, 0.0, 1);
  // H 4, toe 0.5, crown 0.3, back face 0.4, heel 1.7: x from the toe edge, y from the footing top.
  const double triangulo = 4.0 * 0.4 / 2.0, bloque = 4.0 * 1.7;
  const double Pt = 2.0 * (triangulo + bloque);  // 15.2 t
  const double MPt = 2.0 * (triangulo * (0.8 + 1.2 + 1.2) / 3.0 + bloque * (1.2 + 1.7 / 2.0));
  for (const double ancho : {-0.3, -1.0, -5.0}) {
    SCOPED_TRACE(ancho);
    const DisenoMuroTipo r = disena_muro_tipo(4.0, ancho, 1, obra, 0.0, 1);
    EXPECT_NEAR(r.pesos.Pt, Pt, 1e-9);
    EXPECT_NEAR(r.pesos.MPt, MPt, 1e-9);
    // Rankine on the virtual back of 4.6 m, Ka = 1/3.
    EXPECT_NEAR(r.empuje.Eh, 2.0 * 4.6 * 4.6 / 6.0, 1e-4);
    EXPECT_NEAR(r.empuje_alzado.Eh, llano.empuje_alzado.Eh, 1e-12);
    EXPECT_NEAR(r.gd, llano.gd, 1e-12);
    EXPECT_NEAR(r.gv, llano.gv, 1e-12);
    EXPECT_NEAR(r.servicio.s_max, llano.servicio.s_max, 1e-12);
    EXPECT_NEAR(r.talon.Md, llano.talon.Md, 1e-12);
    EXPECT_NEAR(r.alzado.A6, llano.alzado.A6, 1e-12);
  }
}

// A type height of 0 or less, and a resultant off the footing (the wall overturns, in service or
// only under the factored loads), leave no pressures to list: the wall is abandoned with its
// message. Statics by hand say which of them overturns.
TEST_F(DisenoMuros, UnMuroTipoSinAlturaOQueVuelcaSeAbandonaConSuMensaje) {
  const std::string abandono = ". Se abandona el cálculo de este muro";
  for (const double H : {0.0, -0.5}) {
    avisos_registrados().limpia();
    EXPECT_THROW(disena_muro_tipo(H, 0.0, 1, obra_ejemplo(1.5, 0.5), 0.0, 5), MuroDetenido);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], "Muro 5: la altura del muro tipo es " +
                               std::string(H == 0.0 ? "0.00" : "-0.50") +
                               " m; el muro baja a 0 o menos entre sus extremos" + abandono);
  }

  struct Caso {
    double H, LP_min, LP, LT, HZ;
    const char* cual;
  };
  // An 8 m stem on a footing of 1.3 m; a 5 m stem whose factored moments overturn it while those
  // of service hold it (gv 1.036 against 0.966 with concrete by 1.35, soil and thrust by 1.5).
  for (const Caso& c :
       {Caso{8.0, 0.0, 0.1, 0.1, 1.0, ""}, Caso{5.0, 1.2, 1.2, 0.1, 0.6, " mayorada"}}) {
    SCOPED_TRACE(c.H);
    DatosObraMuros obra = obra_ejemplo(1.5, 0.5);
    obra.k_LP = 0.0, obra.LP_min = c.LP_min, obra.k_LT = 0.0, obra.LT_min = 0.0;
    const prueba::EstaticaMuro m =
        prueba::estatica_muro({c.H, c.LP, c.LT, c.HZ, 0.3, 10.0, 0.0, 1.5, 2.0, 30.0, 0.5, 0.0});
    const double gv_mayorado = (1.35 * m.MPm + 1.5 * m.MPt) / (1.5 * m.MEh);
    if (*c.cual == '\0') {
      EXPECT_LT(m.gv, 1.0);
    } else {
      EXPECT_GT(m.gv, 1.0);
      EXPECT_LT(gv_mayorado, 1.0);
    }
    avisos_registrados().limpia();
    EXPECT_THROW(disena_muro_tipo(c.H, 0.0, 1, obra, 0.0, 5), MuroDetenido);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], "Muro 5: en el muro tipo de " + formatea_fijo(c.H, 2) +
                               " m la resultante" + c.cual +
                               " cae fuera de la zapata y no hay tensiones del terreno (el muro "
                               "vuelca)" +
                               abandono);
  }
}

// Tall walls are designed as any other: with the example's ratios, a wall of 30.5 m (the tallest
// type of a wall whose ends the placement finds) and one of 60 m in its middle agree with statics.
TEST_F(DisenoMuros, UnMuroAltoSeCalculaComoLosDemas) {
  for (const double H : {30.5, 60.0}) {
    SCOPED_TRACE(H);
    const DisenoMuroTipo r = disena_muro_tipo(H, 0.0, 1, obra_ejemplo(1.5, 0.5), 0.0, 1);
    const prueba::EstaticaMuro m = prueba::estatica_muro(
        {H, r.LP, r.LT, r.HZ, 0.3, 10.0, 0.0, 1.5, 2.0, 30.0, 0.5, 0.0});
    EXPECT_NEAR(r.pesos.Pt, m.Pt, 1e-9 * m.Pt);
    EXPECT_NEAR(r.empuje.Eh, m.Eh, 1e-4 * m.Eh);
    EXPECT_NEAR(r.gd, m.gd, 1e-4 * m.gd);
    EXPECT_NEAR(r.gv, m.gv, 1e-4 * m.gv);
    EXPECT_TRUE(std::isfinite(r.alzado.A6) && std::isfinite(r.talon.A2)) << r.alzado.A6;
  }
  EXPECT_TRUE(textos().empty());
}

}  // namespace
