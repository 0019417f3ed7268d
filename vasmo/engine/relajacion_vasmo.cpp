/*
 * Advances the stress of each tendon passage of a section over one time interval and adds up the
 * forces its relaxation releases. The dispatcher at the end picks the routine by ModeloRelajacion;
 * each routine first adds the elastic stress of the section's strain increment, then the loss.
 * Model 2 turns past relaxation into an equivalent time by bisection and takes a difference of its
 * time law; model 3 solves an equation for the loss. The state array of a passage is both input
 * and output, so a repeated call for the same interval would add the increments twice.
 */
#include "vasmo/engine/relajacion_vasmo.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Stress ratio to fpu at or below which the steel does not relax (model 2).
constexpr double kRazonSinRelajacion = 0.4;
// Bracket of the fictitious time (days) and its result when no relaxation applies.
constexpr double kTiempoFicticioMinimo = 0.1;
// 30000 days are 720000 h, beyond the 500000 h where funcion_tiempo_relajacion reaches 1, so a
// time that starts here produces no further loss.
constexpr double kTiempoFicticioMaximo = 30000.0;
// Bracket of the model-3 loss (MPa).
constexpr double kPerdidaMaxima = 300.0;

std::string texto_relajacion(double x) { return formatea_general_sistema(x); }

// Tendon level (m) of a passage: the stored ordinate has the opposite sign.
double nivel_paso(const familia_en_seccion& paso) { return -paso.ordenada; }

// Strain of the increment (eps, kappa) at a tendon level y (m).
double deformacion_nivel(double eps, double kappa, double y) {
  // eps is the strain at the reference level, so a tendon at that level takes no part of kappa.
  return eps + kappa * (y - OrdenadaReferencia / 100.0);
}

// Square of the excess over 0.4, for example 0.09 at a ratio of 0.7. The ratio must not be below
// 0.4, where the logarithm has no real value; callers return before that.
double cuadrado_exceso(double razon) {
  return std::exp(2.0 * std::log(razon - kRazonSinRelajacion));
}

// A positive delta is a stress loss. 100 kg/cm2 on 14 cm2 gives 1.4 t, and 0.7 t·m with the tendon
// 0.5 m above the reference in y.
void suma_fuerzas(fuerzas_relajacion& F, double delta, double Ap, double y) {
  F.N += delta * Ap / 1000.0;
  F.M += delta * Ap / 1000.0 * (y - OrdenadaReferencia / 100.0);
}

// Pre-tensioning, post-tensioning (familia_en_seccion::tipo).
constexpr int kTipoPostesado = 1;

}  // namespace

// Equality counts as the tensioning step: a tendon jacked at day 28 takes no strain in the
// interval that starts at day 28, only from the next one on.
bool postesado_en_su_tesado(const familia_en_seccion& paso, double t_actual) {
  return paso.tipo == kTipoPostesado && !(t_actual > paso.t_tesado);
}

double deformacion_entrante_paso(const familia_en_seccion& paso, double eps, double kappa,
                                 double t_actual) {
  if (postesado_en_su_tesado(paso, t_actual)) return 0.0;
  return deformacion_nivel(eps, kappa, nivel_paso(paso));
}

// The branches nearly meet at 1000 h (0.2884 and 0.2885) and the second ends at 1. The function
// never decreases, which the bisection in calcula_tiempo_ficticio relies on.
double funcion_tiempo_relajacion(double t) {
  const double h = 24.0 * t;
  if (h <= 1000.0) return 0.0625 * std::log(h / 10.0 + 1.0);
  if (h <= 500000.0) return std::exp(0.2 * std::log(h / 500000.0));
  return 1.0;
}

// With fpu = 19000 and sigma = 13300 the ratio is 0.7, so the long-term loss is 13300 · 0.09 =
// 1197 times ρ∞. The zero for t <= 0 also serves relaja_pasos_modelo2, which may ask for a time
// before tensioning.
double perdida_relajacion_ceb(double fpu, double sigma, double t) {
  if (fpu <= 0.0) return 0.0;  // no strength given: no relaxation law
  const double d = sigma / fpu;
  if (d <= kRazonSinRelajacion || t <= 0.0) return 0.0;
  return std::as_const(ParametrosRelajacion)[2] * funcion_tiempo_relajacion(t) * sigma *
         cuadrado_exceso(d);
}

void calcula_tiempo_ficticio(double& tp, double fpu, double t_fic_old, double s2, double s1,
                             SalidaEstado* barra_estado) {
  // These tests also keep cuadrado_exceso within its domain. With the maximum time returned, the
  // loss difference taken by the caller is 0.
  if (fpu <= 0.0 || s1 / fpu <= kRazonSinRelajacion || s2 / fpu <= kRazonSinRelajacion) {
    tp = kTiempoFicticioMaximo;
    return;
  }
  // ρ∞ multiplies both sides of the equality and is left out.
  const double acumulada = s1 * funcion_tiempo_relajacion(t_fic_old) * cuadrado_exceso(s1 / fpu);
  const double factor2 = s2 * cuadrado_exceso(s2 / fpu);
  double bajo = kTiempoFicticioMinimo;
  double alto = kTiempoFicticioMaximo;
  double R = 1000.0;
  int cuenta = 1;
  tp = kTiempoFicticioMaximo;
  while (std::fabs(R) > 0.001 && cuenta < 100 && alto - bajo > 0.001) {
    tp = (bajo + alto) / 2.0;
    R = acumulada - factor2 * funcion_tiempo_relajacion(tp);
    // A positive R means that tp days at s2 relax less than what has already been suffered, so the
    // time must grow. If the root lies outside the bracket, tp closes in on the nearer end.
    if (R > 0.0)
      bajo = tp;
    else
      alto = tp;
    ++cuenta;
  }
  if (cuenta >= 99) {
    muestra_mensaje("Convergencia no alcanzada en tp_fic.cero=" + texto_relajacion(R));
    escribe_mensaje_estado_vasmo("Sigma1 =" + texto_relajacion(s1), barra_estado);
    escribe_mensaje_estado_vasmo("Sigma2 =" + texto_relajacion(s2), barra_estado);
    escribe_mensaje_estado_vasmo("tp_fic =" + texto_relajacion(tp), barra_estado);
  }
}

// t must be positive. relaja_pasos_modelo3 inverts the logarithmic term, so the constants here and
// there must stay equal.
double parametro_relajacion(double t, double sigma_mpa) {
  return 18.0 * std::log(t * 1e13 * 86400.0) + sigma_mpa;
}

double ecuacion_relajacion(double x, double Q0, double Q1, double c) {
  const double K1 = std::as_const(ParametrosRelajacion)[1];
  const double K2 = std::as_const(ParametrosRelajacion)[2];
  // A non-positive base gives 0 (the power's limit for K2 > 0) instead of an invalid logarithm.
  const auto potencia = [K2](double b) { return b > 0.0 ? std::exp(K2 * std::log(b)) : 0.0; };
  // For positive K1, K2 and c, g grows with x, so the bracket holds at most one root.
  return x * c - potencia((Q1 - x) / K1) + potencia(Q0 / K1);
}

double calcula_perdida_relajacion(double Q0, double Q1, double c) {
  double x0 = 0.0;
  double g0 = ecuacion_relajacion(x0, Q0, Q1, c);
  double x1 = kPerdidaMaxima;
  double g1 = ecuacion_relajacion(x1, Q0, Q1, c);
  // Written as a negation so that a NaN also stops here. A zero at either end is accepted.
  if (!(g0 * g1 <= 0.0)) {
    detiene_con_mensaje(
        "La relajación supera los 3000 kg/cm2.No se puede proseguir con el cálculo");
  }
  double x = x0;
  double gx = 1.0;
  for (int i = 0;
       i < kMaxIteracionesRelajacion && std::fabs(x1 - x0) > 0.01 && std::fabs(gx) > 1e-7; ++i) {
    if (g1 == g0) break;  // flat bracket: the last point stands
    x = x0 - (x1 - x0) / (g1 - g0) * g0;
    gx = ecuacion_relajacion(x, Q0, Q1, c);
    // The new point replaces the end whose g has the same sign, so the root stays enclosed. With
    // Q1 equal to Q0, g is 0 at x = 0 and the first round returns no loss.
    if (gx * g0 > 0.0) {
      x0 = x;
      g0 = gx;
    } else {
      x1 = x;
      g1 = gx;
    }
  }
  return x;
}

fuerzas_relajacion relaja_pasos_modelo2(seccion_barra& trabajo, seccion_barra& encadenado,
                                        double eps, double kappa, double t_actual,
                                        double t_siguiente, SalidaEstado* barra_estado) {
  fuerzas_relajacion F;
  const double fpu = std::as_const(ParametrosRelajacion)[1];
  const double dt = t_siguiente - t_actual;
  const double Ep = trabajo.modulo_pretensado;
  for (int i = 1; i <= trabajo.familias; ++i) {
    familia_en_seccion& paso = trabajo.familia[i];
    // A passage tensioned exactly at t_siguiente waits for the next interval.
    if (!(paso.t_tesado < t_siguiente)) continue;
    auto& e = paso.estado;
    const double y = nivel_paso(paso);
    const bool tesado_antes = t_actual > paso.t_tesado;
    const double t_old = e[kEstadoTiempoFicticio];
    const double d = Ep * deformacion_entrante_paso(paso, eps, kappa, t_actual);
    e[kEstadoTension] += d;
    e[kEstadoTensionSinRelajacion] += d;
    if (tesado_antes) {
      // The equivalent time compares the unrelaxed stress at the previous step with the one just
      // updated, so it must be found before the start values are overwritten below.
      double tp = 0.0;
      calcula_tiempo_ficticio(tp, fpu, t_old, std::fabs(e[kEstadoTensionSinRelajacion]),
                              std::fabs(e[kEstadoTensionSinRelajacionInicio]), barra_estado);
      e[kEstadoTiempoFicticio] = tp + dt;
    } else {
      e[kEstadoTiempoFicticio] = t_siguiente - paso.t_tesado;
    }
    e[kEstadoTensionInicio] = e[kEstadoTension];
    e[kEstadoTensionSinRelajacionInicio] = e[kEstadoTensionSinRelajacion];
    TensionPreviaRelajacion = e[kEstadoTension];
    const double snr = e[kEstadoTensionSinRelajacion];
    // tf - dt is the equivalent time at the start of the interval. For tensioning at day 30 within
    // 28 to 90, tf is 60 and tf - dt is -2, whose loss is 0, so the whole 60-day loss is taken.
    const double tf = e[kEstadoTiempoFicticio];
    e[kEstadoTension] -=
        perdida_relajacion_ceb(fpu, snr, tf) - perdida_relajacion_ceb(fpu, snr, tf - dt);
    const bool con_valores = !(t_actual < paso.t_tesado);
    escribe_linea_rel_modelo2(t_siguiente, paso.t_tesado + tf, trabajo.numero, paso.familia,
                              con_valores ? snr : 0.0, con_valores ? e[kEstadoTension] : 0.0,
                              e[kEstadoTension] - e[kEstadoTensionInicio]);
    suma_fuerzas(F, e[kEstadoTensionInicio] - e[kEstadoTension], paso.Ap, y);
    // Passages are matched by index, so both records must list them in the same order.
    auto& c = encadenado.familia[i].estado;
    for (int k : {kEstadoTension, kEstadoTensionSinRelajacion, kEstadoTensionSinRelajacionInicio,
                  kEstadoTensionInicio, kEstadoTiempoFicticio})
      c[k] = std::as_const(e)[k];
  }
  return F;
}

fuerzas_relajacion relaja_pasos_modelo3(seccion_barra& trabajo, seccion_barra& encadenado,
                                        double eps, double kappa, double t_actual,
                                        double t_siguiente) {
  fuerzas_relajacion F;
  const double dt = t_siguiente - t_actual;
  const double Ep = trabajo.modulo_pretensado;
  for (int i = 1; i <= trabajo.familias; ++i) {
    familia_en_seccion& paso = trabajo.familia[i];
    if (!(paso.t_tesado < t_siguiente)) continue;
    auto& e = paso.estado;
    const double y = nivel_paso(paso);
    const bool tesado_antes = t_actual > paso.t_tesado;
    e[kEstadoTension] += Ep * deformacion_entrante_paso(paso, eps, kappa, t_actual);
    const double dcs = e[kEstadoIncrementoFluenciaRetraccion];
    if (tesado_antes) {
      const double P =
          parametro_relajacion(e[kEstadoTiempoFicticio] + dt, std::fabs(dcs) / kKgCm2PorMPa);
      // Inverse of parametro_relajacion at zero stress: the time is multiplied by exp(|dcs| / 18),
      // with dcs in MPa, so 18 MPa stretch it by about 2.72.
      e[kEstadoTiempoFicticio] = std::exp(P / 18.0) / 1e13 / 86400.0;
    } else {
      // 1/720 day is two minutes; a zero time would make the logarithm infinite.
      e[kEstadoTiempoFicticio] = 1.0 / 720.0;
    }
    const double tf = e[kEstadoTiempoFicticio];
    // Strain per MPa of loss, since Ep is in kg/cm2; the equation works in MPa and the result is
    // converted back below.
    const double c = kKgCm2PorMPa / Ep;
    const double s = e[kEstadoTension] / kKgCm2PorMPa;
    const double Q1 = parametro_relajacion(tf + dt, s);
    const double Q0 = parametro_relajacion(tf, s);
    e[kEstadoTensionInicio] = e[kEstadoTension];
    TensionPreviaRelajacion = e[kEstadoTension];
    const double x = calcula_perdida_relajacion(Q0, Q1, c);
    const double perdida = kKgCm2PorMPa * x;
    e[kEstadoTension] -= perdida;
    escribe_linea_rel_modelo3(t_siguiente, tesado_antes ? tf : paso.t_tesado + tf, trabajo.numero,
                              paso.familia, tesado_antes ? dcs : 0.0, perdida);
    suma_fuerzas(F, e[kEstadoTensionInicio] - e[kEstadoTension], paso.Ap, y);
    auto& cad = encadenado.familia[i].estado;
    for (int k : {kEstadoTension, kEstadoTensionInicio, kEstadoTiempoFicticio})
      cad[k] = std::as_const(e)[k];
  }
  return F;
}

namespace {

// Without a relaxation law the passages still take the strain of the working increments.
void toma_incrementos_sin_relajacion(seccion_barra& trabajo, seccion_barra& encadenado, double eps,
                                     double kappa, double t_actual, double t_siguiente) {
  const double Ep = trabajo.modulo_pretensado;
  for (int i = 1; i <= trabajo.familias; ++i) {
    familia_en_seccion& paso = trabajo.familia[i];
    if (!(paso.t_tesado < t_siguiente)) continue;
    auto& e = paso.estado;
    const double d = Ep * deformacion_entrante_paso(paso, eps, kappa, t_actual);
    e[kEstadoTension] += d;
    // Both stresses move by the same amount, so the relaxation already accumulated between them is
    // kept.
    e[kEstadoTensionSinRelajacion] += d;
    auto& c = encadenado.familia[i].estado;
    for (int k : {kEstadoTension, kEstadoTensionSinRelajacion}) c[k] = std::as_const(e)[k];
  }
}

}  // namespace

fuerzas_relajacion calcula_relajacion_seccion(seccion_barra& trabajo, seccion_barra& encadenado,
                                              double eps, double kappa, double t_actual,
                                              double t_siguiente, SalidaEstado* barra_estado) {
  switch (ModeloRelajacion) {
    case 2:
      // Only this model receives barra_estado, for the messages of its bisection.
      return relaja_pasos_modelo2(trabajo, encadenado, eps, kappa, t_actual, t_siguiente,
                                  barra_estado);
    case 3:
      return relaja_pasos_modelo3(trabajo, encadenado, eps, kappa, t_actual, t_siguiente);
    default:
      toma_incrementos_sin_relajacion(trabajo, encadenado, eps, kappa, t_actual, t_siguiente);
      return {};
  }
}
