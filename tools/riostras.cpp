/*
 * Designs the cross-beam from its axial force, vehicle position and geometry. Calcula validates
 * the data and derives the members and lever arms, then the distributed load, the moments and
 * shear, and finally the reinforcement. The order matters because each step reads fields stored by
 * earlier ones: the moments need q, and the transverse steel needs both the shear and the
 * longitudinal areas.
 */
#include "tools/riostras.hpp"

#include <algorithm>
#include <cmath>

#include "common/avisos.hpp"

namespace tools {

namespace {

constexpr double kGammaC = 1.5;
constexpr double kGammaS = 1.15;
constexpr double kTensionEstribos = 400.0;         // design stress of the stirrups (MPa)

// The load of one wheel line on a lever arm: it counts only when the arm is positive.
double rueda(double brazo) { return brazo > 0.0 ? kRuedaRiostra : 0.0; }

}  // namespace

double TViga2Apoyos::MomentoCargaRepartida(double q) const { return q * L * L / 8.0; }

// The support nearer the load's end at b reacts with R = q g l / L, and the peak moment is R b +
// R² / (2q). With a = b = 0 this reduces to q L² / 8.
double TViga2Apoyos::MomentoCargaParcial(double a, double b, double q) const {
  const double l = L - a - b;
  const double f = b + l / 2.0;
  const double g = L - f;
  return (q * g * l / (2.0 * L)) * (2.0 * b + g * l / L);
}

double TVigaVoladizo::MomentoEmpotramiento(double q) const { return q * a * a / 2.0; }

// At M = 0.375 U0 d both branches give Us = 0.5 U0. Beyond that, the excess moment is carried by a
// steel couple with arm d - 0.05; the root would turn negative past 0.5 U0 d.
double calcula_armadura_flexion(double fyk, double fck, double d, double bw, double M) {
  const double U0 = 0.85 * (1000.0 * fck / kGammaC) * bw * d;
  double Us;
  if (M <= 0.375 * U0 * d)
    Us = U0 * (1.0 - std::sqrt(1.0 - 2.0 * M / (U0 * d)));
  else
    Us = 0.5 * U0 + (M - 0.375 * U0 * d) / (d - kRecubrimientoRiostra);
  return 10.0 * Us / (fyk / kGammaS);
}

double calcula_armadura_minima(bool cara_no_traccionada, double fyk, double d, double bw) {
  const double rho = fyk == 500.0 ? 0.0028 : 0.0033;
  const double As = rho * bw * d * 1.0e4;
  return cara_no_traccionada ? As / 3.0 : As;
}

double calcula_armadura_transversal_minima(double fyk, double fck, double d, double bw) {
  return 0.02 * (fck / kGammaC) / (fyk / kGammaS) * bw * d * 1.0e4;
}

void muestra_mensaje_y_termina(const std::string& mensaje) { detiene_con_mensaje(mensaje); }

void TRiostra::Calcula() {
  CompruebaDatos();
  q = CargaSinCarro();
  Mneg = MomentoNegativoCarga() + MomentoNegativoCarro();
  Mpos = MomentoPositivoCarga() + MomentoPositivoCarro();
  V = CortanteMaximo();
  As_sup = ArmaduraSuperior();
  As_inf = ArmaduraInferior();
  As_t = ArmaduraTransversal();
}

void TRiostra::CompruebaDatos() {
  const std::string distancia =
      "Distancia entre apoyos de la " + nombre + " debe ser distinta de cero";
  if (apoyos != 1 && apoyos != 2)
    muestra_mensaje_y_termina("La " + nombre + " solo puede tener 1 o 2 apoyos");
  if (L == 0.0 && apoyos == 2) muestra_mensaje_y_termina(distancia);
  if (tipo_pila != "Apoyada" && tipo_pila != "Empotrada")
    muestra_mensaje_y_termina("Error en la introducción del tipo de pila de la " + nombre);
  if (Nd == 0.0)
    muestra_mensaje_y_termina("El axil Nd aplicado en la " + nombre + " debe ser distinto de cero");
  if (L == 0.0) muestra_mensaje_y_termina(distancia);
  if (B == 0.0)
    muestra_mensaje_y_termina("El ancho del núcleo de la " + nombre + " debe ser distinto de cero");
  if (d == 0.0)
    muestra_mensaje_y_termina("El canto útil de la " + nombre + " debe ser distinto de cero");
  if (bw == 0.0)
    muestra_mensaje_y_termina("El ancho de la " + nombre + " debe ser distinto de cero");
  if (fck == 0.0)
    muestra_mensaje_y_termina("El valor Ffck de la " + nombre + " debe ser distinto de cero");
  if (fyk == 0.0)
    muestra_mensaje_y_termina("El valor Ffyk de la " + nombre + " debe ser distinto de cero");

  viga.L = L;
  viga.bw = bw;
  viga.d = d;
  voladizo.a = (B - L) / 2.0;
  voladizo.bw = bw;
  voladizo.d = d;
  // Index 0 measures arms from the axis, for one support; index 1 from a support at L / 2. With e
  // = 0.5 and L = 2, the outer line gets 1.5 and 0.5, the inner one 0 and 0.
  brazos_mas = {std::max(e + kSemianchoCarro, 0.0), std::max(e + kSemianchoCarro - L / 2.0, 0.0)};
  brazos_menos = {std::max(e - kSemianchoCarro, 0.0), std::max(e - kSemianchoCarro - L / 2.0, 0.0)};
  // Cleared here because the reinforcement methods only ever set these flags.
  minima = {0, 0, 0};
}

// Nd already includes the vehicle: 3900 kN over B = 5 m leaves 600 kN/m.
double TRiostra::CargaSinCarro() const { return (Nd - kCarroRiostra) / B; }

double TRiostra::MomentoNegativoCarga() const {
  if (apoyos == 1) return q * (B / 2.0) * (B / 2.0) / 2.0;
  if (B > L) return q * ((B - L) / 2.0) * ((B - L) / 2.0) / 2.0;
  return 0.0;
}

double TRiostra::MomentoNegativoCarro() const {
  if (apoyos == 1) {
    // The spread vehicle gives 112.5 B, so the 450 floor governs up to B = 4 m.
    if (tipo_pila == "Apoyada")
      return std::max(kRuedaRiostra, (kCarroRiostra / B) * (B / 2.0) * (B / 2.0) / 2.0);
    return kRuedaRiostra * (brazos_mas[0] + brazos_menos[0]);
  }
  return kRuedaRiostra * (brazos_mas[1] + brazos_menos[1]);
}

double TRiostra::MomentoPositivoCarga() const {
  if (apoyos == 1) return 0.0;
  if (L > B) return viga.MomentoCargaParcial((L - B) / 2.0, (L - B) / 2.0, q);
  // The overhangs relieve midspan: q = 100, L = 6 and B = 8 give 450 - 50 = 400 kNm.
  return viga.MomentoCargaRepartida(q) - voladizo.MomentoEmpotramiento(q);
}

double TRiostra::MomentoPositivoCarro() const {
  if (apoyos == 1) return 0.0;
  return (L - 2.0) * kRuedaRiostra / 2.0;
}

double TRiostra::CortanteMaximo() const {
  if (apoyos == 1) return q * B / 2.0 + rueda(brazos_mas[0]) + rueda(brazos_menos[0]);
  const double Vc = B > L ? (B - L) * q / 2.0 : 0.0;
  // The first wheel line stands d from the support and the vehicle axis d + 1: L = 6 and d = 1
  // give 900 · 4 / 6 = 600 kN.
  const double Vs = std::max(kRuedaRiostra, kCarroRiostra * (L - d - 1.0) / L);
  return std::max(rueda(brazos_mas[1]) + rueda(brazos_menos[1]) + Vc, Vs + q * B / 2.0 - Vc);
}

double TRiostra::ArmaduraSuperior() {
  const double As = calcula_armadura_flexion(fyk, fck, d, bw, Mneg);
  const double minimo = calcula_armadura_minima(Mneg <= 0.0, fyk, d, bw);
  if (As < minimo) minima[0] = 1;
  return std::max(As, minimo);
}

// With one support Mpos is 0, so a third of the minimum governs and the flag is set.
double TRiostra::ArmaduraInferior() {
  const double As = calcula_armadura_flexion(fyk, fck, d, bw, Mpos);
  const double minimo = calcula_armadura_minima(Mpos <= 0.0, fyk, d, bw);
  if (As < minimo) minima[1] = 1;
  return std::max(As, minimo);
}

double TRiostra::ArmaduraTransversal() {
  const double area = bw * d * 1.0e4;
  // One support has no sagging moment, so only the top steel counts; with two, the smaller area
  // gives the lower concrete contribution.
  const double rho = (apoyos == 1 ? As_sup : std::min(As_sup, As_inf)) / area;
  const double Vcu = 0.1 * (1.0 + std::sqrt(200.0 / (1000.0 * d))) * std::cbrt(100.0 * rho * fck) *
                     bw * d * 1000.0;
  const double As =
      10.0 * (V - Vcu) / (0.9 * d * kTensionEstribos) + 10.0 * (Nd / B) / kTensionEstribos;
  const double minimo = calcula_armadura_transversal_minima(fyk, fck, d, bw);
  if (As < minimo) minima[2] = 1;
  return std::max(As, minimo);
}

}  // namespace tools
