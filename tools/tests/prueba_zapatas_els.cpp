// Sizing of spread footings at SLS against hand values: first estimate, depth rule, contact
// pressures of a rigid footing (centred, one-way inside and outside the core, both ways), sliding
// |Ntot| μ / H and overturning to the edge the load reaches, min(|Ntot| (B/2) / My, |Ntot| (A/2) /
// Mz), the growth loops and their cap, the per-footing summary, and the ".RES.ELS" file written
// byte for byte and read back.
// Units kN, m; compression negative; square footings (r = 1) unless said.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/zapatas_els.hpp"

using namespace tools;

namespace {

CombinacionELS combinacion_els(int zapata, double N, double Vy = 0, double Vz = 0, double My = 0,
                               double Mz = 0, std::string situacion = "N") {
  CombinacionELS c;
  c.zapata = zapata;
  c.combinacion = 1;
  c.situacion = situacion;
  c.N = N;
  c.Vy = Vy;
  c.Vz = Vz;
  c.My = My;
  c.Mz = Mz;
  return c;
}

// Sizes one combination alone.
CombinacionELS dimensiona(CombinacionELS c, const ParametrosELS& p = {}) {
  std::vector<CombinacionELS> cs{c};
  dimensiona_zapatas_els(p, cs);
  EXPECT_TRUE(cs[0].calculada);
  return cs[0];
}

// Total axial force of a square footing of side a with N at its head.
double axil_total(double N, double a) { return N - 25.0 * a * a * canto_zapata(a, a); }

class ZapatasELS : public PruebaConCarpeta {};

}  // namespace

TEST(ZapatasELSReglas, PrimeraEstimacionCantoYRedondeo) {
  EXPECT_NEAR(primera_estimacion_zapata(-1000, 250, 1), 2.05, 1e-12);  // sqrt(1000/237.5) = 2.052
  EXPECT_NEAR(primera_estimacion_zapata(-10, 250, 1), 0.50, 1e-12);    // the 0.5 m floor
  EXPECT_NEAR(primera_estimacion_zapata(-1000, 250, 2), 2.90, 1e-12);  // sqrt(2000/237.5) = 2.902
  const struct { double a, H; } cantos[] = {{1.0, 0.5}, {2.05, 0.5}, {3.0, 0.75}, {4.0, 1.05}};
  for (const auto& c : cantos) EXPECT_NEAR(canto_zapata(c.a, c.a / 2), c.H, 1e-12) << c.a;
  EXPECT_NEAR(canto_zapata(1.0, 3.0), 0.75, 1e-12);  // the larger side rules
  const struct { double x, r; } redondeos[] = {{2.052, 2.05}, {1.024, 1.0}, {1.026, 1.05}, {0.3, 0.3}};
  for (const auto& r : redondeos) EXPECT_NEAR(redondea_005(r.x), r.r, 1e-12) << r.x;
}

TEST_F(ZapatasELS, CargaCentradaConservaLaPrimeraEstimacionYSumaElPesoPropio) {
  const CombinacionELS c = dimensiona(combinacion_els(1, -1000));
  EXPECT_NEAR(c.dim.A, 2.05, 1e-9);
  EXPECT_NEAR(c.dim.B, 2.05, 1e-9);
  EXPECT_NEAR(c.dim.H, 0.50, 1e-9);
  const double Ntot = -1000 - 25 * 2.05 * 2.05 * 0.5;
  EXPECT_NEAR(c.Ntot, Ntot, 1e-9);
  const double s = -Ntot / (2.05 * 2.05);
  EXPECT_NEAR(c.sigma_med, s, 1e-6);
  EXPECT_NEAR(c.sigma_max, s, 0.01);
  EXPECT_NEAR(c.sigma_min, s, 0.01);
  EXPECT_DOUBLE_EQ(c.gamma_d, 100);
  EXPECT_DOUBLE_EQ(c.gamma_v, 100);
}

TEST_F(ZapatasELS, PresionesConExcentricidadDentroYFueraDelNucleo) {
  // One way inside the core: N/(A B) (1 ± 6e/a), ymax = a/2.
  {
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 0, 0, 50));
    ASSERT_NEAR(c.dim.A, 2.05, 1e-9);
    const double a = 2.05, N = -c.Ntot, e = 50 / N;
    EXPECT_NEAR(c.sigma_max, N / (a * a) * (1 + 6 * e / a), 0.05);
    EXPECT_NEAR(c.sigma_min, N / (a * a) * (1 - 6 * e / a), 0.05);
    EXPECT_NEAR(c.gamma_v, N * a / 2 / 50, 1e-3);
  }
  // Both ways inside the core.
  {
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 0, 0, 30, 20));
    const double a = c.dim.A, N = -c.Ntot;
    EXPECT_NEAR(c.sigma_max, N / (a * a) * (1 + 6 * (30 / N) / a + 6 * (20 / N) / a), 0.05);
    EXPECT_NEAR(c.sigma_min, N / (a * a) * (1 - 6 * (30 / N) / a - 6 * (20 / N) / a), 0.05);
  }
  // Outside the core: 2N/(3b(a/2 - e)), zero at the other edge (a loose edge limit keeps the
  // first estimate).
  {
    ParametrosELS p;
    p.factor_punta = 10;
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 0, 0, 450), p);
    const double a = c.dim.A, N = -c.Ntot, e = 450 / N;
    ASSERT_NEAR(a, 2.05, 1e-9);
    ASSERT_GT(e, a / 6);
    EXPECT_NEAR(c.sigma_max, 2 * N / (3 * a * (a / 2 - e)), 0.05);
    EXPECT_NEAR(c.sigma_min, 0, 1e-9);
  }
  // The edge limit 1.25 x 250 grows the same footing until it passes; one step less fails by hand.
  {
    const auto borde = [](double a, double N, double e) {
      return e > a / 6 ? 2 * N / (3 * a * (a / 2 - e)) : N / (a * a) * (1 + 6 * e / a);
    };
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 0, 0, 450));
    const double a = c.dim.A, N = -c.Ntot;
    EXPECT_GT(a, 2.05);
    EXPECT_NEAR(c.sigma_max, borde(a, N, 450 / N), 0.05);
    EXPECT_LT(c.sigma_max, 312.5);
    const double N0 = -axil_total(-1000, a - 0.05);
    EXPECT_GT(borde(a - 0.05, N0, 450 / N0), 312.5);
  }
}

TEST_F(ZapatasELS, DeslizamientoYVuelcoHacenCrecerLaZapataHastaCumplir) {
  ParametrosELS p;
  p.factor_punta = 10;  // the edge pressure does not rule here
  // Sliding: |Ntot| 0.51 / 400 >= 1.5.
  {
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 400), p);
    const double a = c.dim.A;
    EXPECT_NEAR(c.gamma_d, -c.Ntot * 0.51 / 400, 1e-9);
    EXPECT_GE(c.gamma_d, 1.5);
    EXPECT_LT(-axil_total(-1000, a - 0.05) * 0.51 / 400, 1.5);
  }
  // Overturning: |Ntot| (a/2) / My >= 1.8.
  {
    const CombinacionELS c = dimensiona(combinacion_els(1, -1000, 0, 0, 600), p);
    const double a = c.dim.A;
    EXPECT_NEAR(c.gamma_v, -c.Ntot * a / 2 / 600, 1e-3);
    EXPECT_GE(c.gamma_v, 1.8);
    EXPECT_LT(-axil_total(-1000, a - 0.05) * (a - 0.05) / 2 / 600, 1.8);
  }
  // Both moments: the load's point reaches the edge across My's side first. N -300, My 250 alone
  // gives a 2.40 m footing (|Ntot| = 300 + 25 x 2.40^2 x 0.60 = 386.4, 386.4 x 1.20 / 250 = 1.855);
  // adding Mz 60 must not make it smaller, and the safety to that edge must reach 1.80.
  {
    const CombinacionELS solo = dimensiona(combinacion_els(1, -300, 0, 0, 250), p);
    EXPECT_NEAR(solo.dim.A, 2.40, 1e-9);
    EXPECT_NEAR(solo.gamma_v, 386.4 * 1.2 / 250, 1e-9);
    const CombinacionELS c = dimensiona(combinacion_els(1, -300, 0, 0, 250, 60), p);
    const double a = c.dim.A, N = -c.Ntot;
    const double borde = std::min(N * (a / 2) / 250, N * (a / 2) / 60);
    EXPECT_NEAR(c.gamma_v, borde, 1e-9);
    EXPECT_GE(borde, 1.8);
    EXPECT_GE(a, solo.dim.A);
    const double N0 = -axil_total(-300, a - 0.05);
    EXPECT_LT(N0 * ((a - 0.05) / 2) / 250, 1.8);  // one step less falls short
  }
  // A footing twice as long as wide (A = 2 B): My turns the load towards the short side's edge
  // (B/2), Mz towards the long one's (A/2).
  {
    CombinacionELS c0 = combinacion_els(1, -1000, 0, 0, 150, 150);
    c0.relacion = 2;
    const CombinacionELS c = dimensiona(c0, p);
    const double A = c.dim.A, B = c.dim.B, N = -c.Ntot;
    ASSERT_NEAR(A, 2 * B, 1e-9);
    EXPECT_NEAR(c.gamma_v, std::min(N * (B / 2) / 150, N * (A / 2) / 150), 1e-9);
    EXPECT_NEAR(c.gamma_v, N * (B / 2) / 150, 1e-9);
  }
  // Seismic ("s" too) takes the accidental safety 1.5: a smaller footing than the persistent 1.8.
  {
    const CombinacionELS per = dimensiona(combinacion_els(1, -1000, 0, 0, 600), p);
    const CombinacionELS acc = dimensiona(combinacion_els(1, -1000, 0, 0, 600, 0, "sismo"), p);
    EXPECT_TRUE(acc.accidental());
    EXPECT_EQ(acc.letra_situacion(), "S");
    EXPECT_GE(acc.gamma_v, 1.5);
    EXPECT_LT(acc.gamma_v, 1.8);
    EXPECT_LT(acc.dim.A, per.dim.A);
  }
}

// Without friction no size slides safely (γd = |Ntot| 0 / V = 0): after 250 growths from 2.05 m
// (A = 2.05 + 250 x 0.05 = 14.55 m) the footing is named with the safety reached and not sized.
TEST_F(ZapatasELS, DeslizamientoImposibleSeDetieneTras250AumentosYNoDaZapata) {
  ParametrosELS p;
  p.rozamiento = 0;
  std::vector<CombinacionELS> cs{combinacion_els(3, -1000, 10)};
  cs[0].combinacion = 7;
  EXPECT_TRUE(dimensiona_zapatas_els(p, cs).empty());
  EXPECT_FALSE(cs[0].calculada);
  EXPECT_EQ(ultimo_aviso(),
            "Zapata 3, combinación 7: no se alcanza la seguridad frente al deslizamiento tras 250 "
            "aumentos de dimensiones (A = 14.55 m: seguridad 0.00 frente a 1.50). No se "
            "dimensiona la zapata.");
}

TEST_F(ZapatasELS, ResumenGuardaLasMayoresDimensionesYSaltaZapatasSinCompresion) {
  std::vector<CombinacionELS> cs{combinacion_els(1, -500),  combinacion_els(1, -2000),
                                 combinacion_els(2, 100),   combinacion_els(2, -800),
                                 combinacion_els(3, -1000, 0, 0, 0, 0, "")};
  cs[4].zapata_valida = true;
  const auto resumen = dimensiona_zapatas_els({}, cs);
  ASSERT_EQ(resumen.size(), 2u);
  EXPECT_EQ(resumen[0].zapata, 1);
  EXPECT_NEAR(resumen[0].dim.A, cs[1].dim.A, 1e-12);  // the second combination is larger
  EXPECT_GT(cs[1].dim.A, cs[0].dim.A);
  EXPECT_EQ(resumen[1].zapata, 3);
  EXPECT_NEAR(resumen[1].volumen(), 2.05 * 2.05 * 0.5, 1e-9);
  EXPECT_FALSE(cs[2].calculada);
  EXPECT_FALSE(cs[3].calculada);  // the rest of a stopped footing is not sized
  EXPECT_EQ(cs[4].situacion, "N");
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Zapata 2, combinación 1: el axil total no es de compresión. "
                                     "No se dimensiona la zapata."});

  // An allowable pressure of 12.5 or less stops every footing, each with its message.
  avisos_registrados().limpia();
  ParametrosELS p;
  p.tension_admisible = 12.5;
  EXPECT_TRUE(dimensiona_zapatas_els(p, cs).empty());
  ASSERT_EQ(avisos().textos().size(), 3u);
  EXPECT_EQ(avisos().textos()[0],
            "Zapata 1: la tensión admisible debe superar 12.5 kN/m2. No se dimensiona la zapata.");
}

TEST_F(ZapatasELS, ArchivoDeResultadosByteAByteYLecturaDeVuelta) {
  CombinacionELS c = combinacion_els(12, -1000.5, 1, -2, 30.25, 4, "s");
  c.calculada = true;
  c.dim = {2.5, 1.25, 0.6};
  c.Ntot = -1047.37;
  c.My_inf = 31.45;
  c.Mz_inf = 4.6;
  c.sigma_max = 400.123;
  c.sigma_min = 0;
  c.sigma_med = 335.16;
  c.gamma_d = 100;
  c.gamma_v = 23.5;
  CombinacionELS sin = combinacion_els(13, -1);  // not sized: not written
  ASSERT_TRUE(escribe_resultados_els(sistema("obra.RES.ELS"), {}, {c, sin}));

  const std::vector<std::string> lineas{
      LineaOrganizacion,
      "Zizizodu RA |Módulo DUVor - Cálculo de Cimentaciones Aisladas",
      "            |ED 2.81 - 12.11.2009 - ",
      "",
      "",
      "1. DATOS ELS",
      "",
      "[TERRENO Y SEGURIDAD]",
      ".",
      "Tensión admisible sit. persistente [kN/m2] = 250",
      "Seguridad mínima frente al deslizamiento sit. persistente = 1.50",
      "Seguridad mínima frente al vuelco sit. persistente = 1.80",
      "Factor tensión de punta en sit. persistente = 1.25",
      "Seguridad mínima frente al deslizamiento sit. accidental = 1.30",
      "Seguridad mínima frente al vuelco sit. accidental = 1.50",
      "Factor incremento tensión admisible en sit. accidental = 1.50",
      "Coeficiente de rozamiento zapata/terreno = 0.51",
      "",
      "[ESFUERZOS Y TENSIONES]",
      "No. Cim  Acc.  Nk          Vy       Vz       My         Mz         A         B         H",
      "              [kN]        [kN]     [kN]     [kNm]      [kNm]      [m]       [m]       [m]",
      "              NTot       My,inf   Mz,inf    SMax       Smin       Smed      GDes      GVue",
      "              [kN]       [kNm]     [kNm]   [kN/m2]    [kN/m2]    [kN/m2] ",
      "..",
      "      12 S  -1000.50      1.00     -2.00     30.25      4.00      2.50      1.25      0.60",
      "            -1047.37     31.45      4.60    400.12      0.00    335.16    100.00     23.50",
  };
  std::string esperado;
  for (const auto& l : lineas) esperado += utf8_a_cp1252(l) + "\r\n";
  EXPECT_EQ(lee_bytes("obra.RES.ELS"), esperado);

  const LecturaResultadosELS r = lee_resultados_els(sistema("obra.RES.ELS"));
  EXPECT_TRUE(r.parametros_leidos);
  EXPECT_TRUE(r.cargas_leidas);
  EXPECT_EQ(r.parametros, (std::array<std::string, 8>{"250", "1.50", "1.80", "1.25", "1.30", "1.50",
                                                      "1.50", "0.51"}));
  ASSERT_EQ(r.filas.size(), 1u);
  const FilaLeidaELS& f = r.filas[0];
  EXPECT_EQ(f.zapata, "12");
  EXPECT_EQ(f.combinacion, 1);
  EXPECT_EQ(f.situacion + f.N + "|" + f.Vy + "|" + f.Vz + "|" + f.My + "|" + f.Mz,
            "S-1000.50|1.00|-2.00|30.25|4.00");
  EXPECT_EQ(f.relacion, "2.00");
  EXPECT_TRUE(avisos().textos().empty());

  // Without its markers each block is reported, naming the file as the user reads it, and left
  // unread.
  escribe_bytes("malo.RES.ELS", "cabecera\r\n[TERRENO Y SEGURIDAD]\r\n");
  const LecturaResultadosELS m = lee_resultados_els(sistema("malo.RES.ELS"));
  EXPECT_FALSE(m.parametros_leidos);
  EXPECT_FALSE(m.cargas_leidas);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{
                "No se encuentra la cabecera .[TERRENO Y SEGURIDAD] en " +
                    host("malo.RES.ELS").string() + "\rNo se cargan estos valores",
                "No se encuentra la cabecera ..[ESFUERZOS Y TENSIONES] en " +
                    host("malo.RES.ELS").string() + "\rNo se cargan estos valores"}));
}

// An allowable pressure with decimals is listed as it was used, and so read back: the listing
// does not round 212.5 to 213 (nor 12.6 to 13).
TEST_F(ZapatasELS, UnaTensionAdmisibleConDecimalesSeEscribeYSeLeeComoSeUso) {
  ParametrosELS p;
  p.tension_admisible = 212.5;
  ASSERT_TRUE(escribe_resultados_els(sistema("obra.RES.ELS"), p, {}));
  EXPECT_NE(lee_bytes("obra.RES.ELS").find(" [kN/m2] = 212.50\r\n"), std::string::npos);
  EXPECT_EQ(lee_resultados_els(sistema("obra.RES.ELS")).parametros[0], "212.50");
}

// A write that fails half-way (a full disk; here the file is a link to the full device) leaves
// no half listing: the file is removed (only the link goes) and the failure ends the request.
TEST_F(ZapatasELS, UnaEscrituraQueFallaNoDejaMedioListado) {
  std::error_code ec;
  std::filesystem::create_symlink("/dev/full", host("obra.RES.ELS"), ec);
  if (ec) GTEST_SKIP() << "no se puede enlazar /dev/full";
  EXPECT_THROW(escribe_resultados_els(sistema("obra.RES.ELS"), {}, {}), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(host("obra.RES.ELS"))));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}
