#include "vasmo/engine/pretensado_vasmo.hpp"

// The tendon force after the instantaneous losses, at abscissa x:
//  - friction from end j: loss_j = P_j (1 - exp(-(k d_j + mu a_j))), d_j the length and a_j the
//    sum of the slope changes from the end to x (a stretch of two parabolas turns to its slope at
//    mid-stretch and back);
//  - anchorage set at a jacked end: with the mean friction loss per metre p = P (1 - E) / L (E the
//    friction factor of the whole length), the loss diagram after the set is a triangle of height
//    2 p Lp at the anchorage and length Lp, whose area p Lp² equals the set's shortening times
//    Ep Ap: Lp = sqrt(penetration Ep Ap / p). Within it the force is P - 2 p Lp + loss (the
//    friction curve mirrored about the end of the zone). A zone longer than the tendon takes the
//    whole length: the loss is the trapezoid p (Lp² / L + L) - 2 p x of the same area;
//  - with both ends jacked, the larger of the two friction curves outside the set zones and the
//    smaller of the two set curves inside them.

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Distance within which an abscissa belongs to the stretch that ends at a layout point (m).
constexpr double kToleranciaPunto = 0.03;
// Steps of the .DEP listing are truncated to a whole number of 1e-8 m.
constexpr double kPasosPorMetroDep = 1e8;

// Families whose degenerate tendon has been reported (once per family until it is read again).
TablaFija<bool, 1, kMaxFamilias> AvisoFamilia;

void avisa_familia(int f, const std::string& texto) {
  if (AvisoFamilia[f]) return;
  AvisoFamilia[f] = true;
  muestra_mensaje("Familia nº " + std::to_string(f) + ": " + texto);
}

double evalua(const curva_potencia& c, double x) {
  return c.y0 + c.A * potencia_absoluta(c.s * (x - c.x0), c.n_c);
}

double pendiente(const curva_potencia& c, double x, double pendiente_inicio) {
  if (x - c.x0 > 0.0 || c.n_c - 1.0 > 0.0)
    return c.A * c.s * c.n_c * potencia_absoluta(c.s * (x - c.x0), c.n_c - 1.0);
  return pendiente_inicio;
}

const curva_potencia& rama(const curva_tramo& c, double x) {
  return c.partida && x > c.x_corte ? c.segunda : c.primera;
}

curva_tramo curva_de_tramo(const familia_pretensado& fam, int i) {
  return calcula_curva_tramo_trazado(fam.x[i - 1], fam.y[i - 1], fam.pendiente[i - 1], fam.x[i],
                                     fam.y[i], fam.pendiente[i]);
}

// Angle change (the sum of the slope changes) along stretch (i-1, i): over the whole of it, and
// from its start to x within it (theta the slope at x). A stretch of two parabolas rises to its
// slope at mid-stretch and falls back to 0; any other stretch turns from one end slope to the
// other.
double giro_tramo(const familia_pretensado& fam, int i) {
  const curva_tramo c = curva_de_tramo(fam, i);
  if (c.partida) return 2.0 * std::fabs(pendiente(c.primera, c.x_corte, 0.0));
  return std::fabs(fam.pendiente[i] - fam.pendiente[i - 1]);
}
double giro_hasta(const familia_pretensado& fam, int i, double x, double theta) {
  const curva_tramo c = curva_de_tramo(fam, i);
  if (!c.partida) return std::fabs(fam.pendiente[i - 1] - theta);
  const double medio = std::fabs(pendiente(c.primera, c.x_corte, 0.0));
  return x <= c.x_corte ? std::fabs(theta) : 2.0 * medio - std::fabs(theta);
}
double giro_desde(const familia_pretensado& fam, int i, double x, double theta) {
  const curva_tramo c = curva_de_tramo(fam, i);
  if (!c.partida) return std::fabs(fam.pendiente[i] - theta);
  return giro_tramo(fam, i) - giro_hasta(fam, i, x, theta);
}

// Ordinate and slope of a family's tendon at x (no range check of the family).
void trazado(const familia_pretensado& fam, double x, double& y, double& dydx) {
  if (fam.num_puntos < 2) {
    y = fam.num_puntos == 1 ? fam.y[1] : 0.0;
    dydx = fam.num_puntos == 1 ? fam.pendiente[1] : 0.0;
    return;
  }
  const int i = busca_tramo_trazado(fam, x);
  const curva_tramo c = curva_de_tramo(fam, i);
  y = ordenada_curva_tramo(c, x);
  dydx = pendiente_curva_tramo(c, x, fam.pendiente[i - 1]);
}

}  // namespace

curva_tramo calcula_curva_tramo_trazado(double x1, double y1, double m1, double x2, double y2,
                                        double m2) {
  curva_tramo c;
  curva_potencia& p = c.primera;
  if (m1 == 0.0 && m2 == 0.0 && y1 != y2 && x1 != x2) {
    // Both ends horizontal at different heights: a parabola from each end, vertex at the end,
    // meeting at mid-stretch at mid-height with the same slope.
    const double h = (x2 - x1) / 2.0;
    const double ym = (y1 + y2) / 2.0;
    p = {(ym - y1) / (h * h), 2.0, 1.0, x1, y1};
    c.partida = true;
    c.x_corte = x1 + h;
    c.segunda = {(ym - y2) / (h * h), 2.0, -1.0, x2, y2};
    return c;
  }
  if (m1 == 0.0) {
    p.s = 1.0;
    p.x0 = x1;
    p.y0 = y1;
    p.n_c = y2 == y1 ? 0.0 : m2 * (x2 - x1) / (y2 - y1);
    p.A = x2 == x1 ? 0.0 : (y2 - y1) / potencia_absoluta(x2 - x1, p.n_c);
  } else if (m2 == 0.0) {
    p.s = -1.0;
    p.x0 = x2;
    p.y0 = y2;
    p.n_c = y2 == y1 ? 0.0 : m1 * (x2 - x1) / (y2 - y1);
    p.A = x2 == x1 ? 0.0 : (y1 - y2) / potencia_absoluta(x1 - x2, p.n_c);
  } else {
    // Two points at the same abscissa have no line between them: the stretch keeps y1.
    p = {x2 == x1 ? 0.0 : (y2 - y1) / (x2 - x1), 1.0, 1.0, x1, y1};
  }
  return c;
}

double ordenada_curva_tramo(const curva_tramo& c, double x) { return evalua(rama(c, x), x); }

double pendiente_curva_tramo(const curva_tramo& c, double x, double pendiente_inicio) {
  return pendiente(rama(c, x), x, pendiente_inicio);
}

int busca_tramo_trazado(const familia_pretensado& fam, double x) {
  const int n = fam.num_puntos;
  int i = 2;
  while (!(fam.x[i] >= x || std::fabs(fam.x[i] - x) <= kToleranciaPunto || i >= n)) ++i;
  return i;
}

void calcula_trazado_familia(int f, double x, double& y, double& dydx) {
  trazado(std::as_const(Familias)[f], x, y, dydx);
}

double calcula_tension_inicial_familia(int f, double x) {
  const familia_pretensado& fam = std::as_const(Familias)[f];
  const double P1 = fam.P1;
  const double P2 = fam.P2;
  const int n = fam.num_puntos;
  const double L = n >= 2 ? fam.x[n] - fam.x[1] : 0.0;
  if (n < 2 || !(L > 0.0)) {
    avisa_familia(f,
                  "el trazado del pretensado tiene longitud nula; se toma la fuerza de tesado "
                  "sin pérdidas.");
    return maximo_real_vasmo(P1, P2);
  }
  const double mu = CoefRozamiento;
  const double k = CoefRozamientoParasito;
  if (mu == 0.0 && k == 0.0) {
    // The set zone is the limit of vanishing friction: its length grows without bound and its
    // loss tends to 0, so the tendon keeps its jacking force.
    if (PenetracionAnclaje != 0.0 && (P1 != 0.0 || P2 != 0.0))
      avisa_familia(f,
                    "sin rozamiento (coeficientes de rozamiento nulos) la penetración de anclaje "
                    "no tiene zona de influencia; se toma la fuerza de tesado sin pérdidas.");
    if (P1 == 0.0) return P2;
    if (P2 == 0.0) return P1;
    return maximo_real_vasmo(P1, P2);
  }

  double yx = 0.0;
  double theta = 0.0;
  trazado(fam, x, yx, theta);
  const int i = busca_tramo_trazado(fam, x);
  double a1 = giro_hasta(fam, i, x, theta);
  for (int j = 2; j <= i - 1; ++j) a1 += giro_tramo(fam, j);
  double a2 = giro_desde(fam, i, x, theta);
  for (int j = i + 1; j <= n; ++j) a2 += giro_tramo(fam, j);

  const double perdida1 = P1 * (1.0 - std::exp(-(k * (x - fam.x[1]) + mu * a1)));
  const double perdida2 = P2 * (1.0 - std::exp(-(k * (fam.x[n] - x) + mu * a2)));
  const double E = std::exp(-(k * L + mu * (a1 + a2)));

  // Set-zone loss at one jacked end; 0 outside its zone. 1 - E > 0 here: the tendon has length
  // and some friction (a negative coefficient, or a loss too small to leave E below 1, gives no
  // zone rather than a division by zero).
  const double acortamiento = 0.001 * PenetracionAnclaje * fam.Ep * 10.0 * fam.Ap / 10000.0;
  auto perdida_anclaje = [&](double P, double perdida) {
    if (P == 0.0 || !(1.0 - E > 0.0)) return 0.0;
    const double c = acortamiento / ((1.0 - E) * P);
    if (!(c >= 0.0)) return 0.0;
    const double Lp = std::sqrt(c * L);
    // A zone longer than the tendon: the whole tendon slips, and the loss diagram is the
    // trapezoid over the length L whose area is the shortening's, p (Lp² / L + L) at the
    // anchorage. (The triangle's 2 p Lp would lose less than the anchorage takes up.)
    const double base = Lp > L ? Lp * Lp / L + L : 2.0 * Lp;
    const double d = base * P * (1.0 - E) / L - perdida;
    return d <= perdida ? 0.0 : d;
  };
  const double d1 = perdida_anclaje(P1, perdida1);
  const double d2 = perdida_anclaje(P2, perdida2);

  if (d1 == 0.0 && d2 == 0.0) {
    if (P1 == 0.0) return P2 - perdida2;
    if (P2 == 0.0) return P1 - perdida1;
    return maximo_real_vasmo(P1 - perdida1, P2 - perdida2);
  }
  if (P1 == 0.0) return P2 - d2;
  if (P2 == 0.0) return P1 - d1;
  return minimo_real_vasmo(P1 - d1, P2 - d2);
}

void inicia_archivo_dep() {
  if (!SalidaResultados[8]) return;
  escribe_mensaje_estado_vasmo("Generando archivo de definición geometrica del pretensado...");
  TArchivoTexto f;
  crea_archivo_vasmo(f, TituloObra + ".DEP");
  if (!f.abierto()) return;
  escribe_banner_vasmo(f, TituloTrabajo);
  f.escribe_linea("Definición del trazado del pretensado");
  escribe_guiones_vasmo(f, 70);
  f.escribe_linea("     x          y        dy/dx          Fp          Fp/Fo");
  f.escribe_linea("    [m]        [m]                      [t]          [%]");
  escribe_guiones_vasmo(f, 70);
  f.cierra();
}

namespace {

void escribe_linea_dep(TArchivoTexto& f, int fam, double x, double Fo) {
  double y = 0.0;
  double dydx = 0.0;
  calcula_trazado_familia(fam, x, y, dydx);
  const double Fp = calcula_tension_inicial_familia(fam, x);
  // Without jacking forces there is no ratio: it is written as 0.
  const double ratio = Fo != 0.0 ? Fp / Fo * 100.0 : 0.0;
  f.escribe_linea(formatea_fijo(x, 3, 10) + formatea_fijo(y, 3, 10) + formatea_fijo(dydx, 3, 10) +
                  formatea_fijo(Fp, 3, 14) + formatea_fijo(ratio, 3, 14));
}

}  // namespace

void escribe_trazado_pretensado_dep(int m) {
  if (!SalidaResultados[8]) return;
  inicia_archivo_dep();
  TArchivoTexto f;
  f.asigna(TituloObra + ".DEP");
  if (!f.abre_anadir()) {
    resultado_es();
    return;
  }
  for (int fam = 1; fam <= NumFamilias; ++fam) {
    const familia_pretensado& familia = std::as_const(Familias)[fam];
    const double Fo = maximo_real_vasmo(familia.P1, familia.P2);
    const double x_final = familia.num_puntos >= 1 ? familia.x[familia.num_puntos] : 0.0;
    f.escribe_linea();
    f.escribe_linea("Familia nº" + std::to_string(fam));
    f.escribe_linea();
    double x = 0.0;
    escribe_linea_dep(f, fam, x, Fo);
    for (int b = 1; b <= familia.num_barras; ++b) {
      const double paso =
          std::trunc(std::as_const(LongitudBarra)[familia.barras[b]] / m * kPasosPorMetroDep) /
          kPasosPorMetroDep;
      for (int j = 1; j <= m; ++j) {
        x += paso;
        if (x > x_final) x = x_final;
        escribe_linea_dep(f, fam, x, Fo);
      }
    }
  }
  f.cierra();
}

void reinicia_avisos_pretensado() { AvisoFamilia.llena(false); }

void olvida_aviso_pretensado(int f) { AvisoFamilia[f] = false; }
