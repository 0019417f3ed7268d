// Trost section terms: the section law, the creep, shrinkage and relaxation terms of a plain
// concrete section worked by hand, the relaxation law and its reduction coefficient, and the
// fibre stresses of the concrete update.
// Units: cm, cm2, t/m2 (part moduli of the records), kg/cm2 (stresses), t, t·m, days.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/terminos_trost_vasmo.hpp"

namespace {

constexpr double kRelTrost = 1e-9;

void cerca_trost(double esperado, double obtenido) {
  EXPECT_NEAR(obtenido, esperado, std::fabs(esperado) * kRelTrost + 1e-15)
      << "esperado " << esperado;
}

// Plain section 30 x 50 (A 1500, u 160 cm) cast with its bar at 10, RH 70 %, fck 30.
constexpr double kAreaTrost = 1500, kPerimetroTrost = 160, kHRTrost = 70, kFckTrost = 30,
                 kAlto = 50;
constexpr double kBTrost = kAreaTrost * kAlto / 2, kI = 30.0 * kAlto * kAlto * kAlto / 3;
constexpr double kFactorFluenciaTrost = 1.2;
constexpr double kETrost = 3e6;  // instantaneous modulus of the part (t/m2) at any age, see SetUp

// Model Code 1990 creep coefficient, from its published form.
double phi_mc90_trost(double t, double tapl) {
  const double h = 2 * kAreaTrost / kPerimetroTrost;
  const double fi_rh = 1 + (1 - kHRTrost / 100) / (0.46 * std::cbrt(h / 10));
  const double beta_fcm = 5.3 / std::sqrt((kFckTrost + 8) / 10);
  const double beta_t0 = 1 / (0.1 + std::pow(tapl, 0.2));
  const double beta_h =
      std::min(1500.0, 150 * (1 + std::pow(1.2 * kHRTrost / 100, 18)) * h / 10 + 250);
  return fi_rh * beta_fcm * beta_t0 * std::pow((t - tapl) / (beta_h + t - tapl), 0.3);
}

// The same referred to the modulus at loading, 3e5 MPa at any age here (FlexibilidadInstantanea,
// see SetUp), against the law's own 28-day modulus 21,500·((fck + 8)/10)^(1/3) MPa, with the
// creep factor of the data.
double phi_carga_trost(double t, double tapl) {
  const double E28 = 21500 * std::cbrt((kFckTrost + 8) / 10);
  return kFactorFluenciaTrost * phi_mc90_trost(t, tapl) * 3e5 / E28;
}

class TerminosTrost : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_terminos_trost();
    ModeloModulo = 3;
    ModeloFluencia = 3;
    ModeloRetraccion = 3;
    FlexibilidadInstantanea = 10.0 / 3.0;  // instantaneous modulus 3e6 t/m2 at any age
    FactorFluencia = kFactorFluenciaTrost;
    TiempoFinal = 1000;
    HistoriaAmbiental[1].humedad = kHRTrost;
    composicion_hormigon& c = ComposicionesHormigon[1];
    c.fck = 10 * kFckTrost;
    c.factor_flexibilidad = 1;
    c.factor_retraccion = 1;
    c.asiento = 10;
    c.arido_a = 40;
    c.arido_b = 60;
    c.aire = 5;

    seccion_tipo t1;
    t1.numero = 1;
    t1.num_partes = 1;
    t1.partes[1].composicion = 1;
    t1.partes[1].E28 = 300000;
    t1.partes[1].edad_secado = 3;
    t1.partes[1].perimetro = kPerimetroTrost;
    t1.partes[1].niveles = 1;
    t1.partes[1].altura[1] = kAlto;
    t1.propiedades[1][kPropArea] = kAreaTrost;
    t1.propiedades[1][kPropMomentoEstatico] = kBTrost;
    t1.propiedades[1][kPropInercia] = kI;
    SeccionesTipo = {t1};
    SeccionTipoActual = t1;

    NumBarras = 1;
    NumSecciones = 3;
    Barras[1].t_ini = 10;
    Barras[1].t_fin = 2000;
    Barras[1].nudo1 = 1;
    Barras[1].nudo2 = 2;
    for (int k = 1; k <= 3; ++k) {
      seccion_barra sb;
      sb.numero = k;
      sb.tipo = 1;
      SeccionesBarra.push_back(sb);
    }
    NumHipotesis = 1;
    Hipotesis[1][1] = 17;
    HipotesisCargaTrost = 1;
    OrdenadaReferencia = 10;
    TiempoActual = 100;
    TiempoAnteriorTrost = 38;
    TiempoCalculoTrost = 1000;
    TituloObra = sistema("obra");
    for (const char* ext : {"REO", "REL", "SIG", "ACT"})
      escribe_bytes(std::string("obraT.") + ext, "");
  }
  void TearDown() override {
    reinicia_terminos_trost();
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // Section 2 positioned with its instantaneous characteristics at t.
  void posiciona_con_sumas() {
    posiciona_seccion_trost(2);
    double e = 0, k = 0;
    deformacion_seccion_esfuerzos_trost(2, 0, 0, TiempoActual, e, k);
  }
};

TEST_F(TerminosTrost, LeySeccionYCaracteristicasInstantaneas) {
  // D = 3e8 (A'I' - B'^2); eps = (I'N - B'M)/D; kappa = (A'M - B'N)/D.
  const double A = 150, B = 3750, I = 125000, N = 120, M = -35;
  const double a = A * 1e-4, b = B * 1e-6, i = I * 1e-8, D = 3e8 * (a * i - b * b);
  double eps = 0, kappa = 0;
  ley_seccion_trost(A, B, I, N, M, eps, kappa);
  cerca_trost((i * N - b * M) / D, eps);
  cerca_trost((a * M - b * N) / D, kappa);

  // On section 2 at t the sums are those of the part at E / 3e7 = 0.1; they stay in the record.
  deformacion_seccion_esfuerzos_trost(2, N, M, 100, eps, kappa);
  cerca_trost(0.1 * kAreaTrost, SeccionBarraActual.EA);
  cerca_trost(0.1 * kI, SeccionBarraActual.EI);
  double e2 = 0, k2 = 0;
  ley_seccion_trost(0.1 * kAreaTrost, 0.1 * kBTrost, 0.1 * kI, N, M, e2, k2);
  cerca_trost(e2, eps);
  cerca_trost(k2, kappa);
  // Not later than the bar's activation: nothing.
  deformacion_seccion_esfuerzos_trost(2, N, M, 10, eps, kappa);
  EXPECT_EQ(eps, 0);
  EXPECT_EQ(kappa, 0);
}

TEST_F(TerminosTrost, FluenciaDeSeccionSimple) {
  posiciona_con_sumas();
  // Loaded at 17, cast at 10: loading age 7; increment over [38, 100], phi_inf at 1000.
  const double fi_inf = phi_carga_trost(990, 7);
  const double dfi = phi_carga_trost(90, 7) - phi_carga_trost(28, 7);
  const double Eef = kETrost / (1 + 0.8 * fi_inf);
  const double eps_i = 2e-4, kappa_i = -3e-4;
  double eps_d = 5, kappa_d = 5;  // set to 0 first
  deformacion_fluencia_trost(1, 2, eps_i, kappa_i, 100, 10, eps_d, kappa_d);
  // The restraint of the part, E' dphi (A eps + B kappa), on a section of the same shape at E: the
  // free strain is dphi E'/E times the instantaneous one.
  cerca_trost(dfi * Eef / kETrost * eps_i, eps_d);
  cerca_trost(dfi * Eef / kETrost * kappa_i, kappa_d);
  // Fibres at y = 0 and 50 (reference 10), kg/cm2: E'/10 [(eps_d + kappa_d (y - 10)/100) - dphi
  // (eps_i + kappa_i (y - 10)/100)].
  for (int f : {1, 2}) {
    const double y = f == 1 ? -0.1 : 0.4;
    const double esperado = Eef / 10 * ((eps_d + kappa_d * y) - dfi * (eps_i + kappa_i * y));
    cerca_trost(esperado, HistoriaPartesSeccion[2][1][f]);
  }
  EXPECT_NE(lee_bytes("obraT.REO").find("  100.00    7.00    2      1     3000000"),
            std::string::npos);
}

TEST_F(TerminosTrost, RetraccionDeSeccionSimple) {
  posiciona_con_sumas();
  const parte_hormigon& p = SeccionTipoActual.partes[1];
  const auto s = [&](double edad) {
    return calcula_retraccion_modelo(3, 0, 3, datos_retraccion_parte(1, edad, kHRTrost), 1);
  };
  const double eps_sh = -1e-6 * (s(90) - s(28));
  ASSERT_LT(eps_sh, 0);  // shrinkage shortens
  const double Eef = kETrost / (1 + 0.8 * phi_carga_trost(990, p.edad_secado));
  double eps_d = 0, kappa_d = 0;
  deformacion_retraccion_trost(1, 2, 100, 10, eps_d, kappa_d);
  cerca_trost(eps_sh * Eef / kETrost, eps_d);
  EXPECT_NEAR(kappa_d, 0, 1e-18);
  // Both fibres: E'/10 (eps_d - eps_sh), a tension.
  for (int f : {1, 2}) cerca_trost(Eef / 10 * (eps_d - eps_sh), HistoriaPartesSeccion[2][1][f]);
  EXPECT_GT(HistoriaPartesSeccion[2][1][1], 0);
}

TEST_F(TerminosTrost, LeyDeRelajacion) {
  ModeloRelajacion = 2;
  const double fpu = 19000, rho = 0.08;
  ParametrosRelajacion[1] = fpu;
  ParametrosRelajacion[2] = rho;
  // Time law: logarithmic to 1000 h, power to 500000 h, then 1.
  cerca_trost(0.0625 * std::log(25.0), funcion_tiempo_relajacion_trost(10));
  cerca_trost(std::pow(24000.0 / 500000, 0.2), funcion_tiempo_relajacion_trost(1000));
  EXPECT_EQ(funcion_tiempo_relajacion_trost(500000.0 / 24 + 1), 1);
  // Loss: nothing at or below 0.4 fpu (0.2 < r <= 0.4 included), squared excess above.
  struct Caso {
    double r, esperado;
  };
  const double law = std::pow(24000.0 / 500000, 0.2);
  for (const Caso& c :
       {Caso{0.15, 0}, Caso{0.3, 0}, Caso{0.4, 0}, Caso{0.7, law * rho * 0.7 * fpu * 0.09}}) {
    SCOPED_TRACE(c.r);
    cerca_trost(c.esperado, perdida_relajacion(fpu, c.r * fpu, 1000));
  }
  EXPECT_EQ(perdida_relajacion(fpu, 0.7 * fpu, 0), 0);
  cerca_trost(perdida_relajacion(fpu, 0.7 * fpu, 1000) - perdida_relajacion(fpu, 0.7 * fpu, 10),
              incremento_perdida_relajacion(fpu, 0.7 * fpu, 20, 30, 1020));
  ModeloRelajacion = 3;
  EXPECT_EQ(incremento_perdida_relajacion(fpu, 0.7 * fpu, 20, 30, 1020), 0);
}

TEST_F(TerminosTrost, CoeficienteDeReduccionPorPuntoFijo) {
  // lambda 0.75: x = exp(-2.725 (s0 - sb + (x - 1) dR) / s0).
  const double s0 = 14000, fpu = s0 / 0.75, dR = 700;
  const auto g = [&](double x, double sb) {
    return std::exp(-2.725 * (s0 - sb + (x - 1) * dR) / s0);
  };
  // Converged: the fixed point found by bisection, within the tolerance.
  const double sb = s0 - 500;
  double lo = 0, hi = 2;
  for (int n = 0; n < 200; ++n) {
    const double m = (lo + hi) / 2;
    (g(m, sb) > m ? lo : hi) = m;
  }
  const double x = coeficiente_reduccion_relajacion(dR, sb, fpu, s0);
  EXPECT_NEAR(x, lo, 2e-4);
  EXPECT_LE(std::fabs(g(x, sb) - x), 0.001);
  // A first value within 0.001 of 0.8 ends it at once: g(0.8) = 0.8005 is returned.
  const double sb1 = s0 - 1283.2155785817054;
  EXPECT_NEAR(coeficiente_reduccion_relajacion(dR, sb1, fpu, s0), 0.8005, 1e-12);
  // No stress at tensioning: no reduction (no division by zero).
  EXPECT_EQ(coeficiente_reduccion_relajacion(dR, 0, fpu, 0), 1);
}

TEST_F(TerminosTrost, RelajacionDeUnPaso) {
  ModeloRelajacion = 2;
  const double fpu = 19000, rho = 0.08, s0 = 0.7 * fpu, sb = s0 - 500;
  ParametrosRelajacion[1] = fpu;
  ParametrosRelajacion[2] = rho;
  seccion_barra& r = registro_seccion_barra(2);
  r.familias = 1;
  r.familia[1] = {};
  r.familia[1].familia = 4;
  r.familia[1].t_tesado = 20;
  r.familia[1].Ap = 10;
  r.familia[1].ordenada = -0.4;  // level 0.4 m
  r.familia[1].estado[kTrostTension] = s0 - 100;
  r.familia[1].estado[kTrostTensionTesado] = s0;
  r.familia[1].estado[kTrostTensionSinRelajacion] = sb;
  posiciona_con_sumas();
  // Loss over [38, 100] from tensioning at 20, reduced by chi from the whole loss to 1000.
  const auto loss = [&](double t) {
    const double h = 24 * t;
    const double law = h <= 1000 ? 0.0625 * std::log(h / 10 + 1) : std::pow(h / 500000, 0.2);
    return law * rho * s0 * 0.09;
  };
  const double chi = coeficiente_reduccion_relajacion(loss(980), sb, fpu, s0);
  ASSERT_LT(chi, 1);
  const double dR = chi * (loss(80) - loss(18));
  const double N = dR * 10 * 0.001, M = N * (0.4 - 0.1);
  double eps = 0, kappa = 0, e2 = 0, k2 = 0;
  deformacion_relajacion_trost(2, 1, 100, eps, kappa);
  ley_seccion_trost(0.1 * kAreaTrost, 0.1 * kBTrost, 0.1 * kI, N, M, e2, k2);
  cerca_trost(e2, eps);
  cerca_trost(k2, kappa);
  cerca_trost(s0 - 100 - dR, registro_seccion_barra(2).familia[1].estado[kTrostTension]);
  // Before tensioning: nothing.
  deformacion_relajacion_trost(2, 1, 20, eps, kappa);
  EXPECT_EQ(eps, 0);
  EXPECT_EQ(kappa, 0);
  EXPECT_EQ(lee_bytes("obraT.REL").substr(0, 47),
            "    100.00     38.00        2       4  13300.00");
}

TEST_F(TerminosTrost, TensionesDeLasFibrasDelHormigon) {
  // Recovery terms of section 2; the update adds E (eps + kappa (y - 10)/100) at y = 0 and 50 with
  // E = Ec (instantaneous) or Ec / (1 + 0.8 phi(t_hc - t_a, T - t_a)).
  struct Caso {
    bool instantaneo;
    double E;
  };
  const double Ec = 300000;
  const double eps = 1.5e-4, kappa = 2e-4;
  for (const Caso& c : {Caso{true, Ec}, Caso{false, Ec / (1 + 0.8 * phi_carga_trost(990, 7))}}) {
    SCOPED_TRACE(c.instantaneo);
    HistoriaPartesSeccion[2][1][1] = 1;
    HistoriaPartesSeccion[2][1][2] = 2;
    DeformacionInstantaneaTrost[2] = eps;
    CurvaturaInstantaneaTrost[2] = kappa;
    actualiza_tensiones_hormigon_trost(false, -1, 1, nullptr, 0, kEfectoFluencia, c.instantaneo);
    cerca_trost(1 + c.E * (eps + kappa * -0.1), HistoriaPartesSeccion[2][1][1]);
    cerca_trost(2 + c.E * (eps + kappa * 0.4), HistoriaPartesSeccion[2][1][2]);
    EXPECT_EQ(HistoriaPartesSeccion[1][1][1], 0);  // no terms on section 1
  }
}

TEST_F(TerminosTrost, PasoTesadoTomaSuTensionDeTesado) {
  // Tensioned 0.03 d before t: sigma_0 follows its stress after the update.
  seccion_barra& r = registro_seccion_barra(2);
  r.modulo_pretensado = 1.95e7;
  r.familias = 1;
  r.familia[1].t_tesado = 99.97;
  r.familia[1].ordenada = -0.4;
  r.familia[1].estado[kTrostTension] = 10000;
  DeformacionInstantaneaTrost[2] = -1e-4;
  CurvaturaInstantaneaTrost[2] = 1e-4;
  actualiza_tensiones_activo_trost(-1, false, false, nullptr);
  const double s = 10000 + 1.95e7 * (-1e-4 + (0.4 - 0.1) * 1e-4);
  cerca_trost(s, registro_seccion_barra(2).familia[1].estado[kTrostTension]);
  cerca_trost(s, registro_seccion_barra(2).familia[1].estado[kTrostTensionTesado]);
  cerca_trost(s, registro_seccion_barra(2).familia[1].estado[kTrostTensionSinRelajacion]);
}

}  // namespace
