// The step-by-step run against closed forms, on small axially loaded members
// (tests/data/formas_cerradas).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_listado_def_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_reacciones_vasmo.hpp"

namespace {

// Per block of the ".REA": time and the sums of N, V and M over the nodes.
std::vector<std::vector<double>> sumas_reacciones(const std::string& rea) {
  std::vector<std::vector<double>> bloques;
  for (const BloqueReacciones& b : lee_bloques_rea(rea)) {
    std::vector<double> suma = {std::stod(b.tiempo), 0, 0, 0};
    for (const auto& [nudo, r] : b.nudos)
      for (std::size_t k = 0; k < 3; ++k) suma[k + 1] += r[k];
    bloques.push_back(suma);
  }
  return bloques;
}

// Axial force of bar 1 at node 1 at every time of the ".ESF" (each block the step's increment),
// accumulated.
std::map<double, double> axiles_acumulados(const std::string& esf) {
  std::map<double, double> N;
  std::istringstream in(esf);
  std::string linea;
  double t = -1.0;
  double total = 0.0;
  while (std::getline(in, linea)) {
    if (linea.rfind("Tiempo: ", 0) == 0) {
      t = std::stod(linea.substr(8));
      continue;
    }
    std::istringstream campos(linea);
    int barra = 0, nudo = 0;
    double n = 0;
    if (t >= 0.0 && campos >> barra >> nudo >> n && barra == 1 && nudo == 1) {
      total += n;
      N[t] = total;
    }
  }
  return N;
}

// N of node 1 in every block of the ".REA".
std::map<double, double> sumas_reacciones_nudo1(const std::string& rea) {
  std::map<double, double> N;
  for (const BloqueReacciones& b : lee_bloques_rea(rea)) {
    const auto r = b.nudos.find(1);
    if (r != b.nudos.end()) N[std::stod(b.tiempo)] = r->second[0];
  }
  return N;
}

constexpr double kLongitud = 10.0;  // m
constexpr double kCarga = -100.0;   // t at node 2, along the bar
constexpr double kAreaFormasCerradas = 0.5;  // m2 (50 x 100 cm)
constexpr double kCarga28 = 28.0;   // loading age (days)
constexpr double kHumedad = 70.0;

class FormasCerradasPrueba : public PruebaCalculoVasmo {
 protected:
  void prepara(const std::string& obra, const Cambios& cambios_vmr = {},
               const Cambios& cambios_hip = {}) {
    copia_fixture("formas_cerradas/" + obra + ".VMR", cambios_vmr);
    copia_fixture("formas_cerradas/" + obra + ".MTA");
    copia_fixture("formas_cerradas/" + obra + "1.hip", cambios_hip);
    ArchivoVmr = sistema(obra + ".VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = obra;
    TituloObra = sistema(obra);
  }
  // Every block of the ".REA" balances the bar's load: the axial force at the load step (28
  // days), nothing at the creep steps.
  void comprueba_equilibrio(double carga) {
    const auto bloques = sumas_reacciones(lee_bytes(NombreVmr + ".REA"));
    ASSERT_GE(bloques.size(), 10u);
    for (const auto& b : bloques) {
      const double aplicada = b[0] == kCarga28 ? carga : 0.0;
      EXPECT_NEAR(b[1] + aplicada, 0.0, 2e-3) << "t = " << b[0];
      EXPECT_NEAR(b[2], 0.0, 2e-3) << "t = " << b[0];
      EXPECT_NEAR(b[3], 0.0, 2e-3) << "t = " << b[0];
    }
  }
};

// The composition line; shrinkage factor 0 turns shrinkage off.
const char* const kComposicion = "1 1 1 1      amplificaciones, p1, p2";
const char* const kSinRetraccion = "1 0 1 1      sin retraccion";

// A statically determinate bar under a constant axial force: the strain at every output time is
// sigma·J(t, 28) of the creep law (1e-6 per MPa, 1 MPa = 10 kg/cm2 = 100 t/m2). The four-term
// series (rates 1, 0.1, 0.01, 0.001 per day) follows the law within 2 % from the second step on;
// the first half day, faster than its fastest term, within 6 %.
TEST_F(FormasCerradasPrueba, FluenciaBajoTensionConstante) {
  prepara("axial", {{kComposicion, kSinRetraccion}});
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const auto u = desplazamientos_nudo2(lee_bytes("axial.DES"));
  ASSERT_GE(u.size(), 10u);
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const double sigma_mpa = kCarga / kAreaFormasCerradas / 100.0;
  for (const auto& [t, desp] : u) {
    const datos_fluencia d = datos_fluencia_parte(1, t, kCarga28, kHumedad);
    const double J =
        fi(ModeloFluencia, comp.tipo_cemento, static_cast<std::int16_t>(ModeloModulo), d);
    const double esperada = sigma_mpa * J * 1e-6;
    const double tolerancia = t < 29.0 ? 0.06 : 0.02;
    EXPECT_NEAR(desp / kLongitud, esperada, tolerancia * std::abs(esperada)) << "t = " << t;
  }
  comprueba_equilibrio(kCarga);
}

// The same bar unloaded, shrinkage on: it shortens freely by (eps_cs(t) - eps_cs(28))·L of the
// shrinkage law (1e-6; the run starts at its first load time, 28 days) and no step gives
// reactions.
TEST_F(FormasCerradasPrueba, RetraccionLibreSinReacciones) {
  prepara("axial", {}, {{"-100 0 0     Fx Fy M", "0 0 0        Fx Fy M"}});
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const auto u = desplazamientos_nudo2(lee_bytes("axial.DES"));
  ASSERT_GE(u.size(), 10u);
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const double eps28 = calcula_retraccion_modelo(
      ModeloRetraccion, comp.tipo_cemento, static_cast<std::int16_t>(ModeloModulo),
      datos_retraccion_parte(1, kCarga28, kHumedad), comp.factor_retraccion);
  for (const auto& [t, desp] : u) {
    const double eps = calcula_retraccion_modelo(
        ModeloRetraccion, comp.tipo_cemento, static_cast<std::int16_t>(ModeloModulo),
        datos_retraccion_parte(1, t, kHumedad), comp.factor_retraccion);
    EXPECT_NEAR(desp / kLongitud, -(eps - eps28) * 1e-6, 0.02 * std::abs(eps * 1e-6) + 2e-7)
        << "t = " << t;
  }
  comprueba_equilibrio(0.0);
}

// The same bar fixed at both ends, unloaded, with 20 steps per decade: the shrinkage from 28 days
// on builds up a tension that creep relaxes (the ".ESF" gives each step's increment). Checked
// against a superposition by hand on a fine grid within 5 % (the run's steps put each increment
// at the step's end), and against the age-adjusted effective modulus method,
// N = E(28)·A·eps_cs/(1 + chi·phi(t, 28)), chi = 0.8: that approximation lets the whole tension
// creep from 28 days while the shrinkage, and so the tension, mostly comes later, so the step
// method lies above it, by less than 35 % here (some 20 % at 1000 days).
TEST_F(FormasCerradasPrueba, RetraccionCoaccionadaRelajadaPorFluencia) {
  prepara("empotrada", {{"0.5 3.0      ct1 ct2", "0.05 20       ct1 ct2"}});
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const auto N = axiles_acumulados(lee_bytes("empotrada.ESF"));
  ASSERT_GE(N.size(), 10u);
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  const auto retraccion = [&](double t) {
    return 1e-6 * calcula_retraccion_modelo(ModeloRetraccion, comp.tipo_cemento, modelo_modulo,
                                            datos_retraccion_parte(1, t, kHumedad),
                                            comp.factor_retraccion);
  };
  const datos_fluencia d28 = datos_fluencia_parte(1, kCarga28, kCarga28, kHumedad);
  const double J28 = fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo, d28);
  const double E28 = 1e6 / J28 * 100.0;  // t/m2
  // Superposition by hand on a fine grid: the restrained strain is zero, so
  // sum_k J(t_i, tau_k)·dsigma_k = eps_cs(t_i) - eps_cs(28), each increment at mid-interval.
  const auto J = [&](double t, double tau) {
    return fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo,
              datos_fluencia_parte(1, t, tau, kHumedad)) *
           1e-6 / 100.0;  // per t/m2
  };
  std::vector<double> tau, dsigma;
  std::map<double, double> referencia;
  const int pasos = 400;
  double t_antes = kCarga28;
  for (int i = 1; i <= pasos; ++i) {
    const double t = kCarga28 + 0.01 * std::pow((1000.0 - kCarga28) / 0.01, double(i) / pasos);
    tau.push_back(0.5 * (t_antes + t));
    double suma = 0.0;
    for (std::size_t k = 0; k + 1 < tau.size(); ++k) suma += J(t, tau[k]) * dsigma[k];
    dsigma.push_back((retraccion(t) - retraccion(kCarga28) - suma) / J(t, tau.back()));
    double sigma = 0.0;
    for (double d : dsigma) sigma += d;
    referencia[t] = sigma * kAreaFormasCerradas;
    t_antes = t;
  }
  for (const auto& [t, n] : N) {
    if (t < 50.0) continue;
    const double phi = J(t, kCarga28) / J(kCarga28, kCarga28) - 1.0;
    const double ajustado =
        E28 * kAreaFormasCerradas * (retraccion(t) - retraccion(kCarga28)) / (1 + 0.8 * phi);
    const double paso_a_paso = referencia.lower_bound(t)->second;
    EXPECT_NEAR(n, paso_a_paso, 0.05 * paso_a_paso) << "t = " << t;
    EXPECT_GT(n, ajustado) << "t = " << t;
    EXPECT_LT(n, 1.35 * ajustado) << "t = " << t;
  }
  comprueba_equilibrio(0.0);
}

// A section type of a steel profile alone (no concrete part): no step gives creep or shrinkage
// forces and the elongation stays the instantaneous P·L/(Ea·A) at every time.
TEST_F(FormasCerradasPrueba, SeccionSinHormigonSinFluenciaNiRetraccion) {
  prepara("acero");
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double instantaneo = kCarga * kLongitud / (2.1e7 * 0.05);  // Ea 2100000 kg/cm2, 500 cm2
  const auto u = desplazamientos_nudo2(lee_bytes("acero.DES"));
  ASSERT_GE(u.size(), 10u);
  for (const auto& [t, desp] : u) EXPECT_NEAR(desp, instantaneo, 1e-6) << "t = " << t;
  std::istringstream in(lee_bytes("acero.INCESF"));
  std::string linea;
  int lineas = 0;
  while (std::getline(in, linea)) {
    std::istringstream campos(linea);
    int barra = 0, seccion = 0;
    std::vector<double> f(6);
    if (!(campos >> barra >> seccion >> f[0] >> f[1] >> f[2] >> f[3] >> f[4] >> f[5])) continue;
    ++lineas;
    for (double v : f) EXPECT_EQ(v, 0.0) << linea;
  }
  EXPECT_GE(lineas, 3 * 10);
  comprueba_equilibrio(kCarga);
}

// A straight tendon (140 t on 10 cm2, tensioned at 28 days) in a bar fixed at both ends: the
// strain cannot change, so the stress loss is the relaxation law at constant stress,
// rho·r(t - 28)·sigma0·(sigma0/fpu - 0.4)^2 (fpu 19000 kg/cm2, rho 0.78; r(t) = 0.0625·ln(h/10 + 1)
// up to 1000 hours, (h/500000)^0.2 after). Each step's loss appears in the reactions.
TEST_F(FormasCerradasPrueba, RelajacionDelTendonADeformacionConstante) {
  prepara("tendon");
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double sigma0 = 14000.0, fpu = 19000.0, rho = 0.78, Ap = 10.0;
  const auto r = [](double dias) {
    const double h = 24.0 * dias;
    return h <= 1000.0 ? 0.0625 * std::log(h / 10.0 + 1.0) : std::pow(h / 500000.0, 0.2);
  };
  const auto bloques = sumas_reacciones_nudo1(lee_bytes("tendon.REA"));
  ASSERT_GE(bloques.size(), 10u);
  EXPECT_NEAR(bloques.begin()->second, -sigma0 * Ap / 1000.0, 1e-3);  // the transfer at 28
  double perdida = 0.0;
  for (const auto& [t, n] : bloques) {
    if (t == kCarga28) continue;
    perdida += n * 1000.0 / Ap;
    const double esperada = rho * r(t - kCarga28) * sigma0 * std::pow(sigma0 / fpu - 0.4, 2);
    EXPECT_NEAR(perdida, esperada, 0.002 * esperada + 0.5) << "t = " << t;
  }
  EXPECT_GT(perdida, 500.0);
  comprueba_equilibrio(0.0);
}

// A steel cantilever of variable depth (tests/data/formas_cerradas/excentrica): the centroid of its
// profile lies 10, 30 and 50 cm below the reference level of the three sections, and the nodes sit
// on the centroids of the end sections, so the bar's axis runs through all three. A horizontal
// force H at the free end, 0.4 m below the root's centroid, both stretches and bends the bar: by
// statics, N = H cos(a) along the bar (a its slope) and, about the centroid of each section, the
// moment H (0.5 - yg) (sagging positive). Each section has at its own centroid the strain N/(Ea A) and the
// curvature M/(Ea I), so at the reference fibre eps = N/(Ea A) - kappa yg; steel does not creep,
// so the totals of every block keep these values to the end: within 0.2 %, since the bar's
// direction cosines are taken to 4 decimals (sin a = 0.04 for 0.03997). Listed both by the creep
// steps (which take the forces of the load step) and, with cracking on, by the update after the
// load step.
TEST_F(FormasCerradasPrueba, SeccionesExcentricasFlectanSobreSuPropioCentroDeGravedad) {
  const double Ea = 2.1e7;        // t/m2 (2100000 kg/cm2)
  const double A = 0.05;          // m2 (500 cm2)
  const double I = 1e-3;          // m4 (100000 cm4 about the profile's own centroid)
  const double yg[] = {0.1, 0.3, 0.5};  // m below the reference level
  const double cos_a = 10.0 / std::hypot(10.0, 0.4);
  struct Caso {
    double H;  // t, along x at node 2
    bool fisuracion;
  };
  for (const Caso& c : {Caso{-100.0, false}, Caso{100.0, false}, Caso{-100.0, true}}) {
    SCOPED_TRACE("H = " + std::to_string(c.H) + (c.fisuracion ? ", fisuración" : ""));
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    avisos_registrados().limpia();
    char carga[40];
    std::snprintf(carga, sizeof carga, "%g 0 0     Fx Fy M", c.H);
    prepara("excentrica",
            {{"0            fisuracion", c.fisuracion ? "1            fisuracion"
                                                      : "0            fisuracion"}},
            {{"-100 0 0     Fx Fy M", carga}});
    calcula_vasmo_opcion(nullptr, nullptr);
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
    const std::vector<BloqueDef> bloques = lee_bloques_def(lee_bytes("excentrica.DEF"));
    ASSERT_GE(bloques.size(), 2u);
    const double N = c.H * cos_a;
    for (const BloqueDef& b : bloques) {
      for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("t = " + b.tiempo + ", sección " + std::to_string(k));
        const auto s = b.secciones.find(10 + k);
        ASSERT_NE(s, b.secciones.end());
        const double M = c.H * (0.5 - yg[k - 1]);
        const double kappa = M / (Ea * I) * 1e6;
        const double eps = N / (Ea * A) * 1e6 - kappa * yg[k - 1];
        EXPECT_NEAR(s->second.k2, kappa, 2e-3 * std::abs(kappa) + 0.01);
        EXPECT_NEAR(s->second.eps2, eps, 2e-3 * std::abs(kappa * yg[k - 1]) + 0.1);
      }
    }
  }
}

}  // namespace
