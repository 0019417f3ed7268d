// The transverse frame of a diaphragm: statics that hold whatever the stiffnesses (the profiles
// together carry H·(h − ts), the segment under the pin carries H), the lateral load, the message
// after the last cycle and the frames that cannot be solved.
//
// Frames: girder depth h = 2.4 m, pinned at ts = 0.25 m; profiles placed from the bottom of the
// girder with their centroid 300 mm above their position, so node k lies at
// h − (pk − 300) / 1000 and the cantilever under the lowest one is (pk − 300) / 1000 long.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/twin_girder/portico_diafragma_bj.hpp"
#include "common/avisos.hpp"

namespace {

PorticoDiafragmaBJ pdf_portico(const std::vector<double>& posiciones, double tolerancia) {
  PorticoDiafragmaBJ p;
  p.nombre = "diafragma de apoyo 2";
  p.canto = 2.4;
  p.ts = 0.25;
  p.separacion = 6.0;
  p.modulo = 2.1e6;
  p.inercia_montante = 1.2e8;
  p.tolerancia = tolerancia;
  p.num_perfiles = static_cast<int>(posiciones.size());
  for (int k = 1; k <= p.num_perfiles; ++k)
    p.perfiles[k] = PerfilPorticoBJ{posiciones[k - 1], 300.0, 7.6e8 / k};
  return p;
}

double pdf_suma_perfiles(const ResultadoPorticoBJ& r, int np) {
  double s = 0.0;
  for (int k = 1; k <= np; ++k) s += r.momentos_perfiles[k];
  return s;
}

}  // namespace

TEST(PorticoDiafragmaBJ, UnPerfilLlevaTodoElMomento) {
  avisos_registrados().limpia();
  const double H = 150.0;
  const ResultadoPorticoBJ r =
      analiza_portico_diafragma_bj(pdf_portico({900.0}, kToleranciaPorticoApoyoBJ), H, 0.0);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(r.convergido);
  EXPECT_TRUE(avisos_registrados().avisos.empty());
  EXPECT_NEAR(r.momento_voladizo, 0.6 * H, 1e-9);  // a = 0.9 − 0.3
  // Node 1 at 2.4 − 0.6 = 1.8 m: the segment under the pin carries H over 1.55 m.
  EXPECT_NEAR(std::fabs(r.momentos_inferiores[1]), H * 1.55, 1e-9);
  EXPECT_NEAR(std::fabs(r.momentos_perfiles[1]), H * (2.4 - 0.25), 1e-9);
  EXPECT_NEAR(r.momento_montante, H * 1.55, 1e-9);
}

// With several profiles the share of each depends on the stiffnesses, their sum does not.
TEST(PorticoDiafragmaBJ, LosPerfilesLlevanJuntosHPorLaAlturaBajoElPasador) {
  struct Caso {
    std::vector<double> posiciones;
    double tolerancia, H;
    double cota;  // bound of the sum's error, relative
  };
  const Caso casos[] = {
      {{1900.0, 900.0}, kToleranciaPorticoApoyoBJ, 150.0, 2.0 * kToleranciaPorticoApoyoBJ},
      {{1900.0, 900.0}, kToleranciaPorticoIntermedioBJ, 80.0, 2.0 * kToleranciaPorticoIntermedioBJ},
      // Four profiles: the sway states amplify what the distribution leaves unbalanced (about 1 %
      // of the sum with the support tolerance), so the statics are checked on a tight one.
      {{2000.0, 1400.0, 900.0, 500.0}, 1e-10, 150.0, 1e-8},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    const int np = static_cast<int>(c.posiciones.size());
    const ResultadoPorticoBJ r =
        analiza_portico_diafragma_bj(pdf_portico(c.posiciones, c.tolerancia), c.H, 0.0);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(avisos_registrados().avisos.empty());
    const double total = c.H * (2.4 - 0.25);
    EXPECT_NEAR(std::fabs(pdf_suma_perfiles(r, np)), total, c.cota * total) << np;
    // Each profile takes a real share, in the same sense.
    for (int k = 1; k <= np; ++k) EXPECT_GT(r.momentos_perfiles[k] / pdf_suma_perfiles(r, np), 0.0);
    // The segment under the pin carries H.
    const double l1 = 2.4 - (c.posiciones[0] - 300.0) / 1000.0 - 0.25;
    EXPECT_NEAR(std::fabs(r.momentos_inferiores[1]) / l1, c.H, 1e-9);
    EXPECT_GE(r.momento_montante, r.momento_voladizo);
  }
}

// A lateral load w along the post: each segment still carries H at its lower end, so the
// profiles take H·(h − ts) plus w·(Σ Lk² + a²) / 2.
TEST(PorticoDiafragmaBJ, CargaRepartidaSobreElMontante) {
  avisos_registrados().limpia();
  const double H = 40.0, w = 12.0;
  const ResultadoPorticoBJ r = analiza_portico_diafragma_bj(
      pdf_portico({1900.0, 900.0}, kToleranciaPorticoIntermedioBJ), H, w);
  ASSERT_TRUE(r.calculado);
  // Nodes at 0.8 and 1.8 m: segments of 0.55 and 1.0 m, cantilever 0.6 m.
  EXPECT_NEAR(r.momento_voladizo, 0.6 * H + w * 0.36 / 2.0, 1e-9);
  const double total = H * 2.15 + w * (0.55 * 0.55 + 1.0 + 0.36) / 2.0;
  EXPECT_NEAR(std::fabs(pdf_suma_perfiles(r, 2)), total,
              2.0 * kToleranciaPorticoIntermedioBJ * total);
}

// Without a tolerance the distribution runs out of cycles: the message, then the moments reached.
TEST(PorticoDiafragmaBJ, SinConvergenciaAvisaYSigue) {
  avisos_registrados().limpia();
  const ResultadoPorticoBJ r =
      analiza_portico_diafragma_bj(pdf_portico({2000.0, 1400.0, 900.0}, 0.0), 150.0, 0.0);
  EXPECT_FALSE(r.convergido);
  ASSERT_TRUE(r.calculado);
  const auto textos = avisos_registrados().textos();
  ASSERT_FALSE(textos.empty());
  const std::string cabeza = "Iteraciones máximas alcanzadas. solución con error ";
  EXPECT_EQ(textos[0].substr(0, cabeza.size()), cabeza);
  EXPECT_EQ(textos[0].size(), cabeza.size() + 23);
  EXPECT_NEAR(std::fabs(pdf_suma_perfiles(r, 3)), 150.0 * 2.15, 1e-6);
}

// Frames that give no equations to solve are reported by name and left unchecked.
TEST(PorticoDiafragmaBJ, PorticoSinSolucionNoSeComprueba) {
  PorticoDiafragmaBJ sin_montante = pdf_portico({1900.0, 900.0}, kToleranciaPorticoApoyoBJ);
  sin_montante.inercia_montante = 0.0;  // no sway stiffness: zero pivot
  PorticoDiafragmaBJ en_pasador = pdf_portico({2450.0}, kToleranciaPorticoApoyoBJ);
  en_pasador.ts = en_pasador.canto - 2450.0 / 1000.0 + 300.0 / 1000.0;  // node 1 on the pin
  PorticoDiafragmaBJ sin_perfiles = pdf_portico({}, kToleranciaPorticoApoyoBJ);
  PorticoDiafragmaBJ sin_separacion = pdf_portico({900.0}, kToleranciaPorticoApoyoBJ);
  sin_separacion.separacion = 0.0;
  for (const PorticoDiafragmaBJ* p : {&sin_montante, &en_pasador, &sin_perfiles, &sin_separacion}) {
    avisos_registrados().limpia();
    const ResultadoPorticoBJ r = analiza_portico_diafragma_bj(*p, 150.0, 0.0);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.momento_montante, 0.0);
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{
                  "No se puede resolver el pórtico de diafragma de apoyo 2 (sistema singular)"});
  }
}
