// The composition's creep factor acts on one creep function, and the run says when its creep
// series strays from that function. Checked against the Model Code 1990 law written here: the
// coefficient phi(t, t0) referred to the 28-day modulus, times the factor, referred to the modulus
// at loading by E(t0)/E(28) = exp(s/2·(1 - √(28/t0))) (s = 0.20, the composition's rapid hardening
// high strength cement). The column of tests/data/formas_cerradas/axial (50 x 100 cm, u = 300 cm,
// RH 70 %, fck 40 MPa, 100 t along it), loaded at 10 days with a factor of 0.9 and no shrinkage:
// the function itself at several ages; the step-by-step run, whose strain never falls under the
// constant load and follows the law at every step; its rheology listing (.REO); the age-adjusted
// run. Then the fit of a series of two terms, which strays, against a least-squares fit worked
// here, and one of four, which does not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vasmo/engine/calculo_trost_vasmo.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

constexpr double kFactorColumna = 0.9;
constexpr double kCargaColumna = 10.0;    // loading age (days)
constexpr double kLargoColumna = 10.0;    // m
constexpr double kTensionColumna = -2.0;  // MPa: -100 t over 0.5 m2

// Model Code 1990: phi(t, t0) referred to the 28-day modulus (h = 2A/u in mm, fcm = fck + 8).
double phi_mc90_columna(double t, double t0) {
  const double h = 2.0 * 5000.0 / 300.0 * 10.0;
  const double RH = 70.0;
  const double fi_rh = 1.0 + (1.0 - RH / 100.0) / (0.46 * std::cbrt(h / 100.0));
  const double beta_fcm = 5.3 / std::sqrt((40.0 + 8.0) / 10.0);
  const double beta_t0 = 1.0 / (0.1 + std::pow(t0, 0.2));
  const double beta_h =
      std::min(1500.0, 150.0 * (1.0 + std::pow(1.2 * RH / 100.0, 18)) * h / 100.0 + 250.0);
  return fi_rh * beta_fcm * beta_t0 * std::pow((t - t0) / (beta_h + t - t0), 0.3);
}

// The modulus of the concrete at age t (MPa).
double modulo_columna(double t) {
  return 21500.0 * std::cbrt((40.0 + 8.0) / 10.0) *
         std::exp(0.20 / 2.0 * (1.0 - std::sqrt(28.0 / t)));
}

// The coefficient of the column's creep function, referred to the modulus at loading.
double coeficiente_columna(double t, double t0, double factor) {
  return factor * phi_mc90_columna(t, t0) * modulo_columna(t0) / modulo_columna(28.0);
}

class FluenciaFactor : public PruebaCalculoVasmo {
 protected:
  // The column loaded at 10 days, no shrinkage, the composition's creep factor and `terminos`
  // (the series' lines of **DATOS_GENERALES) in place of its four terms.
  void prepara(double factor, const std::string& terminos = "") {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    avisos_registrados().limpia();
    Cambios cambios = {{"28           hipotesis 1", "10           hipotesis 1"},
                       {"1 1 1 1      amplificaciones, p1, p2",
                        std::to_string(factor) + " 0 1 1   sin retraccion"}};
    if (!terminos.empty())
      cambios.push_back({"4            numero de terminos\r\n1\r\n0.1\r\n0.01\r\n0.001", terminos});
    copia_fixture("formas_cerradas/axial.VMR", cambios);
    copia_fixture("formas_cerradas/axial.MTA");
    copia_fixture("formas_cerradas/axial1.hip");
    fija_trabajo_vasmo(sistema("axial.VMR"));
  }
  // The elastic strain of the load at 10 days (the modulus in t/m2: 100 per MPa).
  double deformacion_elastica() const { return kTensionColumna / modulo_columna(kCargaColumna); }
};

// The function at several ages: none at loading, the factor on the creep alone.
TEST_F(FluenciaFactor, ElCoeficienteEsElDeLaLeyPorElFactor) {
  datos_fluencia d;
  d.condicion = 1;
  d.factor_flexibilidad = kFactorColumna;
  d.factor_fluencia = 1;
  d.flexibilidad_instantanea = 1;
  d.E28 = 35000;
  d.fck = 40;
  d.humedad = 70;
  d.area = 5000;
  d.perimetro = 300;
  d.tapl = kCargaColumna;
  for (double t : {10.0, 10.5, 15.0, 60.0, 1000.0, 10000.0}) {
    d.t = t;
    const double phi = coeficiente_fluencia(3, 2, 3, 0.0, d);
    EXPECT_NEAR(phi, coeficiente_columna(t, kCargaColumna, kFactorColumna), 1e-9) << "t " << t;
  }
  EXPECT_TRUE(avisos().textos().empty());
}

// Under the constant load, every step of the step-by-step run: the strain never falls, and it is
// the elastic one times 1 + phi within the fit's error (6 % in the first half day, whose creep is
// faster than the fastest term's; 2 % after). Its listing gives phi at 1000 days to its two
// decimals; the age-adjusted run ends at (1 + phi(999.99, 10)) times the elastic strain, within
// 1 %. A factor of 1 as well.
TEST_F(FluenciaFactor, LaColumnaNoSeAcortaMenosBajoCargaConstanteYSigueLaLey) {
  for (const double factor : {kFactorColumna, 1.0}) {
    SCOPED_TRACE("factor " + std::to_string(factor));
    prepara(factor);
    calcula_vasmo_opcion(nullptr, nullptr);
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
    const auto u = desplazamientos_nudo2(lee_bytes("axial.DES"));
    ASSERT_GE(u.size(), 10u);
    const double elastica = deformacion_elastica();
    double anterior = 0.0;
    for (const auto& [t, desp] : u) {
      const double eps = desp / kLargoColumna;
      EXPECT_LE(eps, anterior + 1e-12) << "t = " << t;  // shortening: never less
      anterior = eps;
      const double esperada = elastica * (1.0 + coeficiente_columna(t, kCargaColumna, factor));
      const double tolerancia = t < kCargaColumna + 0.75 ? 0.06 : 0.02;
      EXPECT_NEAR(eps, esperada, tolerancia * std::abs(esperada)) << "t = " << t;
    }
    // The load step's (the listing's 1e-6 m are 0.2 % of it).
    EXPECT_NEAR(u.begin()->second / kLargoColumna, elastica, 0.002 * std::abs(elastica));

    // The listing's creep table: part 1, hypothesis 1, t_apl, fi(t,to), J(t,to).
    std::istringstream reo(lee_bytes("axial.REO"));
    std::string linea;
    bool hallada = false;
    while (std::getline(reo, linea)) {
      std::istringstream c(linea);
      int p = 0, h = 0;
      double t_apl = 0, phi = 0, J = 0;
      if (!(c >> p >> h >> t_apl >> phi >> J) || t_apl != kCargaColumna) continue;
      hallada = true;
      EXPECT_NEAR(phi, coeficiente_columna(1000.0, kCargaColumna, factor), 0.0051);
    }
    EXPECT_TRUE(hallada);

    prepara(factor);
    ejecuta_calculo_trost(nullptr);
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
    const double final = std::as_const(DesplazamientosTotales)[1][2] / kLargoColumna;
    const double esperada = elastica * (1.0 + coeficiente_columna(999.99, kCargaColumna, factor));
    EXPECT_NEAR(final, esperada, 0.01 * std::abs(esperada));
  }
}

// A series of two terms (rates 1 and 0.1 per day): its creep ends some 100 days after each
// loading while the law's goes on. The closing line of the status bar, the log and the listing
// say so, naming the composition, the largest departures of the creep function, (1 + series)/
// (1 + phi) - 1, and where they happen; those are the figures of a least-squares fit worked here
// on the same ages (10^(1/3) apart from 0.5 days after loading). The four terms of the column
// stay within a tenth: nothing is said.
TEST_F(FluenciaFactor, LaSerieQueSeAlejaDeSuLeyLoDiceAlTerminar) {
  prepara(kFactorColumna, "2            numero de terminos\r\n1\r\n0.1");
  BarraPrueba barra;
  calcula_vasmo_menu(nullptr, nullptr, &barra);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const std::string cierre = barra.ultimo();
  ASSERT_EQ(cierre.rfind("Cálculo terminado: ", 0), 0u) << cierre;
  const std::string aviso =
      "Aviso: la serie de fluencia se aparta de su ley más de un 10 %: composición 1, +";
  const auto k = cierre.find(aviso);
  ASSERT_NE(k, std::string::npos) << cierre;
  EXPECT_NE(lee_bytes("axial.REO").find("3. Ajuste de la serie de fluencia"), std::string::npos);
  // The listing ends with the same warning (its ASCII figures; the file is in Windows-1252).
  const std::string cifras = cierre.substr(
      k + aviso.size() - 1, cierre.find(" d", k + aviso.size()) - (k + aviso.size() - 1));
  EXPECT_NE(lee_bytes("axial.REO").find("de su ley m"), std::string::npos);
  EXPECT_NE(lee_bytes("axial.REO").find(cifras), std::string::npos) << cifras;

  // "+A % a los D días y -B % a los E días bajo carga (cargada a los T días)", or each departure
  // with its own "(cargada a los T días)": a loading age stands for the departures before it.
  struct Extremo {
    double porcentaje = 0, dias = 0, carga = -1;
  };
  std::vector<Extremo> extremos;
  std::istringstream texto(cierre.substr(k + aviso.size() - 1));
  for (std::string palabra, x; texto >> palabra;) {
    double v = 0;
    if (palabra == "(cargada") {
      texto >> x >> x >> v;
      for (Extremo& e : extremos)
        if (e.carga < 0) e.carga = v;
    } else if (std::istringstream(palabra) >> v) {
      Extremo e;
      e.porcentaje = v;
      texto >> x >> x >> x >> e.dias;
      extremos.push_back(e);
    }
  }
  ASSERT_EQ(extremos.size(), 2u) << cierre;
  EXPECT_GT(extremos[0].porcentaje, 10.0);
  EXPECT_LT(extremos[1].porcentaje, 0.0);

  // The fit at each loading age named: normal equations of the two exponential terms, solved by
  // Cramer's rule, on the run's m ages.
  const int m = NumTiemposCalculo;
  const double r = std::pow(10.0, 1.0 / 3.0);
  for (const Extremo& e : extremos) {
    const double t0 = e.carga;
    std::vector<double> tau = {t0, t0 + 0.5};
    while (static_cast<int>(tau.size()) <= m)
      tau.push_back(tau.back() + r * (tau.back() - tau[tau.size() - 2]));
    double n11 = 0, n12 = 0, n22 = 0, r1 = 0, r2 = 0;
    for (int i = 1; i <= m; ++i) {
      const double b1 = 1 - std::exp(-1.0 * (tau[i] - t0)), b2 = 1 - std::exp(-0.1 * (tau[i] - t0));
      const double y = coeficiente_columna(tau[i], t0, kFactorColumna);
      n11 += b1 * b1, n12 += b1 * b2, n22 += b2 * b2, r1 += y * b1, r2 += y * b2;
    }
    const double det = n11 * n22 - n12 * n12;
    const double a1 = (r1 * n22 - r2 * n12) / det, a2 = (n11 * r2 - n12 * r1) / det;
    double mayor = 0, menor = 0, dias_mayor = 0, dias_menor = 0;
    for (int i = 1; i <= m; ++i) {
      const double dt = tau[i] - t0;
      const double serie = a1 * (1 - std::exp(-dt)) + a2 * (1 - std::exp(-0.1 * dt));
      const double d = (1 + serie) / (1 + coeficiente_columna(tau[i], t0, kFactorColumna)) - 1;
      if (d > mayor) mayor = d, dias_mayor = dt;
      if (d < menor) menor = d, dias_menor = dt;
    }
    const bool exceso = e.porcentaje > 0;
    EXPECT_NEAR(e.porcentaje, 100 * (exceso ? mayor : menor), 0.5) << "cargada a " << t0;
    EXPECT_NEAR(e.dias, exceso ? dias_mayor : dias_menor, 0.5) << "cargada a " << t0;
  }

  prepara(kFactorColumna);
  calcula_vasmo_menu(nullptr, nullptr, &barra);
  EXPECT_EQ(barra.ultimo().find("Aviso"), std::string::npos) << barra.ultimo();
  EXPECT_EQ(lee_bytes("axial.REO").find("3. Ajuste"), std::string::npos);
}

}  // namespace
