// Plate and shear buckling factors against EN 1993-1-5 (Tables 4.1, 4.2, 5.1, Annex A.3) and
// EN 1993-1-1 Table 6.1, with values worked by hand (fy in MPa, epsilon = sqrt(235 / fy)):
//   internal panel b/t = 50, S355, uniform compression: k 4, lambda_p = 50 / (28.4 * 0.81362 * 2)
//     = 1.08194, rho = (1.08194 - 0.22) / 1.08194^2 = 0.73633;
//   internal panel b/t = 150, S355, psi = -1: k 23.88, lambda_p = 1.32842, rho = 0.69044;
//   web hw 1000, tw 10 mm, S355, eta 1.2, a 2 m: k_tau 6.34, lambda_w = 1.30469,
//     chi_w = 0.63617, V_bw,Rd = chi_w 355 1000 0.01 / (sqrt 3 1.1) = 1185.35 kN.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section/abolladura.hpp"
#include "section/chapas.hpp"

namespace {

TEST(Abolladura, ElFactorDeImperfeccionSaleDeLaPrimeraLetraDeLaCurva) {
  const struct {
    std::string curva;
    double alfa;
  } casos[] = {{"a0", 0.13}, {"a", 0.21}, {"a1", 0.21}, {"b", 0.34}, {"c", 0.49},
               {"d", 0.76},  {"A", 0.34}, {"", 0.34},   {"x", 0.34}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(factor_imperfeccion(c.curva), c.alfa) << c.curva;
}

TEST(Abolladura, ElCoeficienteKSigmaPorTipoDePanelYRelacionDeTensiones) {
  // Edge values: the more compressed one is -1, the other -psi. (psi = 0: 8.2 / 1.05 = 7.81.)
  const struct {
    bool voladizo, apoyo;
    double psi, k;
  } casos[] = {
      {false, false, 1.0, 4.0},    {false, false, 0.0, 8.2 / 1.05},  {false, false, -1.0, 23.88},
      {false, false, -2.0, 53.82}, {false, false, -3.0, 53.82}, {true, true, 1.0, 0.578 / 1.34},
      {true, true, 0.0, 1.70},     {true, true, -0.5, 8.475},  {true, true, -1.0, 23.8},
      {true, true, -2.0, 23.8},    {true, false, 1.0, 0.43},   {true, false, -3.0, 1.83},
      {true, false, -4.0, 1.83},   {true, false, 0.0, 0.57},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(calcula_k_sigma(c.voladizo, c.apoyo, -c.psi, -1.0), c.k, 1e-9)
        << c.voladizo << c.apoyo << " psi " << c.psi;
  // Nothing compressed.
  EXPECT_EQ(calcula_k_sigma(false, false, 2.0, 0.0), 200.0);
  EXPECT_EQ(calcula_k_sigma(true, true, 2.0, 1.0), 200.0);
}

TEST(Abolladura, EsbeltezYReduccionDeUnPanelComprimidoYFlectado) {
  EXPECT_NEAR(calcula_esbeltez_chapa(false, false, -1.0, -1.0, 50.0, 1.0, 355.0), 1.0819369,
              1e-6);
  EXPECT_NEAR(calcula_rho_chapa(false, false, -1.0, -1.0, 50.0, 1.0, 355.0), 0.7363285, 1e-6);
  EXPECT_NEAR(calcula_esbeltez_chapa(false, false, 1.0, -1.0, 150.0, 1.0, 355.0), 1.3284218,
              1e-6);
  EXPECT_NEAR(calcula_rho_chapa(false, false, 1.0, -1.0, 150.0, 1.0, 355.0), 0.6904396, 1e-6);
  // Stocky panels and panels in tension are not reduced; a slender outstand is.
  EXPECT_EQ(calcula_rho_chapa(false, false, 1.0, -1.0, 50.0, 1.0, 355.0), 1.0);
  EXPECT_EQ(calcula_rho_chapa(true, false, 2.0, 1.0, 500.0, 1.0, 355.0), 1.0);
  const double l = calcula_esbeltez_chapa(true, false, -1.0, -1.0, 20.0, 1.0, 355.0);
  EXPECT_NEAR(l, 20.0 / (28.4 * std::sqrt(235.0 / 355.0) * std::sqrt(0.43)), 1e-12);
  EXPECT_NEAR(calcula_rho_chapa(true, false, -1.0, -1.0, 20.0, 1.0, 355.0), (l - 0.188) / (l * l),
              1e-12);
}

TEST(Abolladura, ElCoeficienteKTauAAmbosLadosDeAEntreHwIgualAUnoYSinRigidizadores) {
  EXPECT_NEAR(calcula_k_tau(2.0, 1.0), 6.34, 1e-12);
  EXPECT_NEAR(calcula_k_tau(1.0, 1.0), 9.34, 1e-12);
  EXPECT_NEAR(calcula_k_tau(0.5, 1.0), 25.36, 1e-12);
  // No transverse stiffeners (a = 0): the infinitely long panel.
  EXPECT_EQ(calcula_k_tau(0.0, 1.0), 5.34);
  EXPECT_TRUE(std::isfinite(calcula_esbeltez_alma(0.0, 1000.0, 10.0, 355.0)));
}

TEST(Abolladura, ElFactorChiWAmbosLadosDeSusLimitesConYSinMontanteRigido) {
  // Long panel (a = 0, k_tau 5.34), fy 235, hw 1000: tw for a given lambda_w.
  auto tw = [](double lambda) {
    return 1000.0 / (lambda / 0.76 * std::sqrt(5.34 * 190000.0 / 235.0));
  };
  const double eta = 1.2;  // 0.83 / eta = 0.6917
  const struct {
    double lambda;
    double no_rigido, rigido;
  } casos[] = {
      {0.60, 1.2, 1.2},                        // stocky: eta
      {0.70, 0.83 / 0.70, 0.83 / 0.70},        // past 0.83 / eta, below 1.08
      {1.00, 0.83, 0.83},
      {1.20, 0.83 / 1.20, 1.37 / 1.90},        // past 1.08
      {1.50, 0.5533333, 0.6227273},
  };
  for (const auto& c : casos) {
    EXPECT_NEAR(calcula_esbeltez_alma(0.0, 1000.0, tw(c.lambda), 235.0), c.lambda, 1e-9);
    EXPECT_NEAR(calcula_chi_w(false, eta, 0.0, 1000.0, tw(c.lambda), 235.0), c.no_rigido, 1e-6)
        << c.lambda;
    EXPECT_NEAR(calcula_chi_w(true, eta, 0.0, 1000.0, tw(c.lambda), 235.0), c.rigido, 1e-6)
        << c.lambda;
  }
}

TEST(Abolladura, LaContribucionDelAlmaDeUnAlmaResuelta) {
  EXPECT_NEAR(calcula_esbeltez_alma(2000.0, 1000.0, 10.0, 355.0), 1.3046870, 1e-6);
  EXPECT_NEAR(calcula_resistencia_abolladura_alma(false, 1.2, 2.0, 0.01, 1000.0, 10.0, 355.0, 1.1),
              1185.3505, 1e-3);
}

TEST(Abolladura, AnchosEficacesEnTraccionCompresionUniformeYFlexion) {
  const double fy = 355.0, t = 0.004;
  struct Caso {
    const char* nombre;
    bool voladizo, libre_al_inicio;
    double d_ini, d_fin, b, inicio, fin;
  };
  const Caso casos[] = {
      {"panel en traccion", false, false, 1e-3, 2e-3, 0.6, 0.3, 0.3},
      {"voladizo en traccion", true, true, 1e-3, 0.0, 0.2, 0.2, 0.0},
      // b/t 100: rho = 0.41515, beff halves.
      {"compresion uniforme", false, false, -1e-3, -1e-3, 0.4, 0.0830298, 0.0830298},
      // psi = -1, b/t 150: bc = 0.3, beff = 0.20713; 0.4 beff at the compressed edge, 0.6 beff
      // + bt at the other.
      {"flexion", false, false, -1e-3, 1e-3, 0.6, 0.0828527, 0.4242791},
      {"flexion invertida", false, false, 1e-3, -1e-3, 0.6, 0.4242791, 0.0828527},
  };
  for (const Caso& c : casos) {
    bool mas = false;
    double li = -1.0, lf = -1.0;
    calcula_anchos_eficaces_chapa(c.voladizo, c.libre_al_inicio, c.d_ini, c.d_fin, c.b, t, fy,
                                  false, mas, li, lf);
    EXPECT_NEAR(li, c.inicio, 1e-6) << c.nombre;
    EXPECT_NEAR(lf, c.fin, 1e-6) << c.nombre;
  }
}

}  // namespace
