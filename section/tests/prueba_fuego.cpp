// Fire resistance of steel members: c_a against the four ranges of EN 1993-1-2 3.4.1.2, the
// ISO 834 curve, the critical temperature of EN 1993-1-2 4.2.4 (its Table 4.1), the protection
// factors of 4.2.5.2, and the heating table against steps worked by hand (°C, s, W/m², kg/m³).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "section/fuego.hpp"
#include "ui/dataset.hpp"

namespace {

struct Fila {
  int pto;
  std::string tiempo, hc, hr, hnet, theta_g, theta_a, theta_ap;
};

std::vector<Fila> filas(ui::DataSet& t) {
  std::vector<Fila> r;
  for (t.First(); !t.Eof(); t.Next())
    r.push_back({t.FieldByName("Pto").AsInteger(), t.FieldByName("tiempo [min]").AsString(),
                 t.FieldByName("dh,net,c [W/m2]").AsString(),
                 t.FieldByName("dh,net,r [W/m2]").AsString(),
                 t.FieldByName("dh,net [W/m2]").AsString(), t.FieldByName("Theta,g [C]").AsString(),
                 t.FieldByName("Theta,a,Unpr [C]").AsString(),
                 t.FieldByName("Theta,a,Pr [C]").AsString()});
  return r;
}

}  // namespace

TEST(Fuego, CalorEspecificoEnCadaTramoYSusBordes) {
  struct Caso {
    double theta, ca;
  };
  const std::vector<Caso> casos = {
      {20.0, 425.0 + 15.46 - 0.676 + 0.01776},        // 439.80176
      {500.0, 425.0 + 386.5 - 422.5 + 277.5},         // 666.5
      {600.0, 666.0 + 13002.0 / 138.0},               // 760.217: the second range starts at 600
      {700.0, 666.0 + 13002.0 / 38.0},                // 1008.158
      {735.0, 545.0 + 17820.0 / 4.0},                 // 5000: the third range starts at 735
      {800.0, 545.0 + 17820.0 / 69.0},                // 803.261
      {900.0, 650.0},
      {1000.0, 650.0},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(calor_especifico_acero(c.theta), c.ca, 1e-9) << "theta " << c.theta;
}

TEST(Fuego, CurvaNormalizadaIso834) {
  // 20 + 345 log10(8 t/60 + 1): log10 9 = 0.954243, log10 81 = 1.908485, log10 481 = 2.682145.
  EXPECT_DOUBLE_EQ(temperatura_gas_iso834(0.0), 20.0);
  EXPECT_NEAR(temperatura_gas_iso834(60.0), 20.0 + 345.0 * 0.9542425, 1e-4);      // 349.21
  EXPECT_NEAR(temperatura_gas_iso834(600.0), 20.0 + 345.0 * 1.9084850, 1e-4);     // 678.43
  EXPECT_NEAR(temperatura_gas_iso834(3600.0), 20.0 + 345.0 * 2.6821451, 1e-4);    // 945.34
}

TEST(Fuego, TemperaturaCriticaComoLaTablaDeLaNorma) {
  // EN 1993-1-2 Table 4.1 (whole degrees).
  const std::vector<std::pair<double, double>> tabla = {
      {0.22, 711.0}, {0.30, 664.0}, {0.50, 585.0}, {0.70, 526.0}, {0.90, 458.0}};
  for (auto [mu, theta] : tabla)
    EXPECT_NEAR(temperatura_critica_acero(mu), theta, 0.5) << "mu0 " << mu;
  // Outside the formula's domain: nothing to take the logarithm of.
  EXPECT_THROW(temperatura_critica_acero(0.0), ErrorCalculo);
  EXPECT_THROW(temperatura_critica_acero(-0.1), ErrorCalculo);
  EXPECT_THROW(temperatura_critica_acero(1.2), ErrorCalculo);
}

TEST(Fuego, TablaDeTemperaturasCriticasYFactoresKappa) {
  ui::DataSet t;
  DefineTablaTemperaturaCritica(t);
  LlenaTablaTemperaturaCritica(t, 1.0);
  ASSERT_EQ(t.RecordCount(), 40);
  t.First();
  EXPECT_EQ(t.FieldByName("mu,0").AsString(), "0.02");  // 0.0175
  EXPECT_EQ(t.FieldByName("ThetaCrit [C]").AsString(), "1091");
  t.Last();
  EXPECT_EQ(t.FieldByName("mu,0").AsString(), "0.70");
  EXPECT_EQ(t.FieldByName("ThetaCrit [C]").AsString(), "526");

  // kappa scales the utilisation, not the mu_0 column: 0.7 · 0.85 = 0.595 -> 556 °C.
  LlenaTablaTemperaturaCritica(t, 0.85);
  t.Last();
  EXPECT_EQ(t.FieldByName("mu,0").AsString(), "0.70");
  EXPECT_EQ(t.FieldByName("ThetaCrit [C]").AsString(),
            std::to_string(std::lround(temperatura_critica_acero(0.595))));

  // A case without a kappa_1 (0) has no critical temperature: the table is left as it was.
  EXPECT_THROW(LlenaTablaTemperaturaCritica(t, kappa1_fuego(9)), ErrorCalculo);
  EXPECT_EQ(t.RecordCount(), 40);

  const std::vector<std::pair<int, double>> kappas = {{0, 0.0}, {1, 1.0}, {3, 1.0}, {4, 0.70},
                                                      {5, 0.85}, {6, 0.85}, {8, 1.0}, {9, 0.0}};
  for (auto [id, k] : kappas) EXPECT_DOUBLE_EQ(kappa1_fuego(id), k) << "Id " << id;
}

TEST(Fuego, GradoDeUtilizacionYFactoresDeProteccion) {
  // Seeds of the utilisation record: (1 + 0.3 · 0.5)/(1.35 + 1.5 · 0.5) = 1.15/2.10.
  EXPECT_NEAR(grado_utilizacion_fuego(1.35, 1.5, 0.5, 0.3, 1.0, 1.0), 1.15 / 2.10, 1e-12);
  EXPECT_NEAR(grado_utilizacion_fuego(1.35, 1.5, 0.5, 0.3, 1.51, 0.8), 1.15 / 2.10 / 1.51 * 0.8,
              1e-12);
  EXPECT_THROW(grado_utilizacion_fuego(1.35, 1.5, 0.5, 0.3, 0.0, 1.0), ErrorCalculo);
  EXPECT_THROW(grado_utilizacion_fuego(0.0, 0.0, 0.5, 0.3, 1.0, 1.0), ErrorCalculo);

  // The defaults of a case: cp 1100 and rho_p 550 (not the other way round).
  EXPECT_DOUBLE_EQ(kCpProteccionDefecto, 1100.0);
  EXPECT_DOUBLE_EQ(kRhoProteccionDefecto, 550.0);
  TFuego f;
  EXPECT_DOUBLE_EQ(f.cp, 1100.0);
  EXPECT_DOUBLE_EQ(f.rho_p, 550.0);
  EXPECT_DOUBLE_EQ(f.rho_a, 7850.0);

  // dp 15 mm, P = 200 1/m: phi = 605000/4710000 · 0.015 · 200 = 0.385350;
  // k_p = 200 · 0.12 / 15 · 1000 / (1 + 0.128450) = 1417.87.
  const double phi = factor_phi_proteccion(15.0, 1100.0, 550.0, 600.0, 7850.0, 200.0);
  EXPECT_NEAR(phi, 0.385350, 1e-6);
  EXPECT_NEAR(factor_k_proteccion(200.0, 0.12, 15.0, phi), 1600.0 / (1.0 + phi / 3.0), 1e-9);
  EXPECT_NEAR(factor_k_proteccion(200.0, 0.12, 15.0, phi), 1417.87, 0.01);
  // dp = 0: phi 0 and k_p with 0.01 mm.
  EXPECT_DOUBLE_EQ(factor_phi_proteccion(0.0, 1100.0, 550.0, 600.0, 7850.0, 200.0), 0.0);
  EXPECT_NEAR(factor_k_proteccion(200.0, 0.12, 0.0, 0.0), 2.4e6, 1e-6);
  EXPECT_THROW(factor_phi_proteccion(15.0, 1100.0, 550.0, 0.0, 7850.0, 200.0), ErrorCalculo);
}

// Steps of one minute, so every step is a row; phi 0.5, k_p 1000, k_u 100, rho_a 7850, carbon.
// Step 1 (t = 60): theta_g = 349.2137; h_c = 25 · 329.2137 = 8230.34;
//   h_r = 0.7 · 5.67e-8 · (622.2137^4 - 293^4) = 5656.42; h_net = 13886.76;
//   theta_a = 20 + 60 · 100 / (439.80176 · 7850) · 13886.76 = 20 + 24.134 = 44.13;
//   protected: 60 · 1000/(439.80176 · 7850) · 329.2137 - (e^0.05 - 1) · 329.2137
//            = 5.721 - 16.879 < 0, so it stays at 20.
// Step 2 (t = 120): theta_g = 20 + 345 log10(17) = 444.505; h_c = 25 · (444.505 - 44.134) = 10009.3;
//   protected: 0.017379 · 424.505 - 0.051271 · 95.291 = 7.378 - 4.886 = 2.492 -> 22.49.
TEST(Fuego, CalentamientoPasoAPasoComoAMano) {
  ui::DataSet t;
  DefineTablaCalentamiento(t);
  TFuego f;
  f.CalculaCalentamiento(t, 120.0, 0.5, 1000.0, 100.0, 60.0);
  EXPECT_DOUBLE_EQ(f.eps_m, 0.7);
  EXPECT_DOUBLE_EQ(f.eps_f, 1.0);
  EXPECT_DOUBLE_EQ(f.Phi, 1.0);
  const std::vector<Fila> r = filas(t);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].pto, 1);
  EXPECT_EQ(r[0].tiempo + r[0].hc + r[0].hr + r[0].hnet, "0000");
  EXPECT_EQ(r[0].theta_g + "/" + r[0].theta_a + "/" + r[0].theta_ap, "20/20/20");
  EXPECT_EQ(r[1].pto, 2);
  EXPECT_EQ(r[1].tiempo, "1");
  EXPECT_EQ(r[1].hc, "8230");
  EXPECT_EQ(r[1].hr, "5656");
  EXPECT_EQ(r[1].hnet, "13887");
  EXPECT_EQ(r[1].theta_g, "349");
  EXPECT_EQ(r[1].theta_a, "44");
  EXPECT_EQ(r[1].theta_ap, "20");
  EXPECT_EQ(r[2].pto, 3);
  EXPECT_EQ(r[2].hc, "10009");
  EXPECT_EQ(r[2].theta_g, "445");
  EXPECT_EQ(r[2].theta_a, "78");
  EXPECT_EQ(r[2].theta_ap, "22");

  // Stainless: emissivity 0.4, so h_r = 5656.42 · 0.4/0.7 = 3232.24 at the first minute.
  f.TipoAcero = u'i';
  f.CalculaCurvasFuego(t, 60.0, 0.5, 1000.0, 100.0, 60.0);
  EXPECT_DOUBLE_EQ(f.eps_m, 0.4);
  EXPECT_EQ(filas(t).at(1).hr, "3232");
}

TEST(Fuego, SoloLosMinutosEnterosVanALaTabla) {
  ui::DataSet t;
  DefineTablaCalentamiento(t);
  TFuego f;
  f.CalculaCalentamiento(t, 60.0, 0.5, 1000.0, 100.0, 5.0);
  const std::vector<Fila> r = filas(t);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].pto, 1);
  EXPECT_EQ(r[1].pto, 13);
  EXPECT_EQ(r[1].tiempo, "1");
  EXPECT_EQ(r[1].theta_g, "349");

  // A step that is not a whole number of seconds still meets every minute: 600 s in 0.1 s.
  f.CalculaCalentamiento(t, 600.0, 0.5, 1000.0, 100.0, 0.1);
  EXPECT_EQ(t.RecordCount(), 11);
}

TEST(Fuego, LaTemperaturaProtegidaNuncaBaja) {
  // phi 5: e^0.5 - 1 = 0.649 times the gas increment, far above the flux through the protection
  // (k_p 500) while the gas heats fast: the increments of the first minutes are negative (taken
  // as they come, the steel would fall to about -247 °C) and are taken as 0; it then rises to
  // about 396 °C at two hours.
  ui::DataSet t;
  DefineTablaCalentamiento(t);
  TFuego f;
  f.CalculaCalentamiento(t, 7200.0, 5.0, 500.0, 200.0, 5.0);
  ASSERT_EQ(t.RecordCount(), 121);
  double previa = 20.0;
  bool subio = false;
  for (t.First(); !t.Eof(); t.Next()) {
    const double theta = std::stod(t.FieldByName("Theta,a,Pr [C]").AsString());
    EXPECT_GE(theta, previa) << "minuto " << t.FieldByName("tiempo [min]").AsString();
    subio = subio || theta > 20.0;
    previa = theta;
  }
  EXPECT_TRUE(subio);
  t.Last();
  EXPECT_EQ(t.FieldByName("Theta,a,Pr [C]").AsString(), "396");
}

TEST(Fuego, DatosImposiblesSeRechazanSinTocarLaTabla) {
  ui::DataSet t;
  DefineTablaCalentamiento(t);
  TFuego f;
  f.CalculaCalentamiento(t, 120.0, 0.5, 1000.0, 100.0, 60.0);
  for (double dt : {0.0, -5.0, std::nan("")})
    EXPECT_THROW(f.CalculaCalentamiento(t, 120.0, 0.5, 1000.0, 100.0, dt), ErrorCalculo) << dt;
  EXPECT_THROW(f.CalculaCalentamiento(t, std::nan(""), 0.5, 1000.0, 100.0, 5.0), ErrorCalculo);
  f.rho_a = 0.0;
  EXPECT_THROW(f.CalculaCalentamiento(t, 120.0, 0.5, 1000.0, 100.0, 60.0), ErrorCalculo);
  EXPECT_EQ(t.RecordCount(), 3);
}
