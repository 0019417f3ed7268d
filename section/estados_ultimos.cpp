// Ultimate states of a cross-section: failure plane, ultimate curvature, moment and axial force,
// moment at a curvature, curvature for a moment and the forces of uniform strain planes.

#include "section/estados_ultimos.hpp"

#include <algorithm>
#include <cmath>

#include "section/ayudas_motor.hpp"
#include "section/eje_neutro.hpp"
#include "section/plano_deformacion.hpp"

namespace {

// Bounds of the searches. The curvature bisections halve a range of 100 down to 0.000001 in 27
// steps; the false-position searches settle in a few tens of steps when they have a root.
constexpr int kMaxBiseccionRango = 100;
constexpr int kMaxBiseccionRotura = 200;
constexpr int kMaxIteracionesAxil = 100;
constexpr int kMaxIteracionesCurvatura = 200;

bool mismo_signo(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// Whether the curvature has an admissible range of depths. Used to probe for the largest one, so a
// curvature without a range is an expected answer and is not logged.
bool rango_admisible(const seccion& sec, const ecuaciones& leyes, double kappa, double alfa) {
  double xc, xt;
  bool encontrado_c, encontrado_t;
  determina_xmin_xmax(sec, leyes, kappa, alfa, xc, encontrado_c, xt, encontrado_t, false);
  return encontrado_c && encontrado_t;
}

// Reference depth of the uniform strain planes: the depth spanned by the bars, or by the whole
// section when there are none (or for the types "Rec1" and "T"). Bars lying at one depth span
// nothing, and a section without depth has none to give: the whole section, then 1 m, stand in so
// that the plane's curvature never divides by zero.
double canto_referencia(const seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_limites_armadura_qvdc(sec, ymin, ymax, zmin, zmax);
  double h = std::fabs(zmax - zmin);
  if (h == 20000.0 || h == 0.0) {
    calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
    h = std::fabs(zmax - zmin);
  }
  return h > 0.0 ? h : 1.0;
}

// Moment about the centroid zg of the plane of curvature kappa that carries N, with its depth.
double momento_para_curvatura(const seccion& sec, const ecuaciones& leyes, double alfa,
                              double kappa, double N, double zg, double& x, bool& ok) {
  x = determina_xm(sec, leyes, alfa, kappa, zg, N, ok);
  return calcula_momento_plano_deformacion(sec, leyes, kappa, x, alfa) + (x - zg) * N;
}

}  // namespace

double calcula_plano_rotura_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                    double alfa, double N, bool& ok, double& x) {
  // 1. The largest curvature of the sense that still has an admissible range of depths.
  double a = 0.0;
  double b = 100.0 * s;
  for (int paso = 1; std::fabs(a - b) >= 0.000001 && paso <= kMaxBiseccionRango; ++paso) {
    const double m = 0.5 * (a + b);
    if (rango_admisible(sec, leyes, m, alfa))
      a = m;
    else
      b = m;
  }
  double K1 = a;
  if (K1 == 0.0) {
    // No curvature of this sense has an admissible range: there is no failure plane to bracket.
    // The range search at the smallest curvature probed logs why.
    double xc, xt;
    bool encontrado_c, encontrado_t;
    determina_xmin_xmax(sec, leyes, b, alfa, xc, encontrado_c, xt, encontrado_t);
    ok = false;
    x = calcula_centroide_seccion_qvdc(sec, leyes);
    return 0.0;
  }

  // 2. The smallest curvature of the bracket.
  double K0 = s * 1e-15;
  if (!rango_admisible(sec, leyes, s * 0.5e-15, alfa)) K0 = s * 0.5e-15;

  // 3. The curvature at which N just reaches one of the pivot forces. The search has found a
  // failure plane only if N lay between the pivot forces at some curvature (the lower end moved):
  // an N beyond the section's capacity shrinks the bracket onto K0 and meets the relative test
  // there without any plane.
  double km = K0;
  double ft = 0.0, fc = 0.0, xt = 0.0, xc = 0.0;
  bool asentado = false;
  bool acotado = false;
  for (int paso = 1; paso <= kMaxBiseccionRotura; ++paso) {
    km = 0.5 * (K0 + K1);
    bool encontrado_c, encontrado_t;
    determina_xmin_xmax(sec, leyes, km, alfa, xc, encontrado_c, xt, encontrado_t);
    ft = calcula_axil_plano_deformacion(sec, leyes, km, xt, alfa) - N;
    fc = calcula_axil_plano_deformacion(sec, leyes, km, xc, alfa) - N;
    if (ft * fc > 0.0) {
      K1 = km;  // N lies beyond what the section carries at km
    } else {
      K0 = km;
      acotado = true;
    }
    const bool en_pivote = std::fabs(ft) < 0.0001 || std::fabs(fc) < 0.0001;
    if (en_pivote || std::fabs((K1 - K0) / K1) < 0.001) {
      asentado = en_pivote || acotado;
      break;
    }
  }
  ok = asentado;
  x = std::fabs(ft) < std::fabs(fc) ? xt : xc;
  return 0.999 * km;
}

double calcula_curvatura_ultima_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                        double alfa, double N, bool& ok, double& x) {
  return calcula_plano_rotura_seccion(sec, leyes, s, alfa, N, ok, x);
}

double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N) {
  const double zg = calcula_centroide_seccion_qvdc(sec, leyes);
  bool ok;
  double x;
  const double ku = calcula_curvatura_ultima_seccion(sec, leyes, s, alfa, N, ok, x);
  // Without a failure plane (N beyond what the section carries, or no admissible plane at all)
  // the section carries no moment; the plane the search stopped at would give a meaningless one.
  if (!ok) return 0.0;
  const double M = calcula_momento_plano_deformacion(sec, leyes, ku, x, alfa);
  const double Mg = M + (x - zg) * N;

  // A moment about the centroid that is small against the terms it is formed from is noise.
  const double r = std::fabs(Mg) / std::max(1e-15, std::fabs(M) + std::fabs(2.0 * (x - zg) * N));
  if (r <= 0.001) return 0.0;
  if (r > 0.01) return Mg;
  bool ok0;
  double x0;
  const double k0 = calcula_curvatura_ultima_seccion(sec, leyes, s, alfa, 0.0, ok0, x0);
  const double M0 = calcula_momento_plano_deformacion(sec, leyes, k0, x0, alfa);
  return std::fabs(Mg) < 0.1 * std::fabs(M0) ? Mg : 0.0;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, bool& encontrado) {
  // 1. Capacities of nearly uniform planes (alfa = 0): strain about p (or -0.002) in compression
  // and about 0.0099 in tension.
  const double h = canto_referencia(sec);
  const double Nc =
      p == -99.0 ? calcula_axil_plano_deformacion(sec, leyes, 0.000002 / h, 1000.0 * h, 0.0)
                 : calcula_axil_plano_deformacion(sec, leyes, -p / (1001.0 * h), 1000.0 * h, 0.0);
  const double Nt = calcula_axil_plano_deformacion(sec, leyes, 0.0000099 / h, -1001.0 * h, 0.0);

  encontrado = true;
  if (std::fabs(M) < 0.00001) return traccion ? Nt : Nc;

  // 3. False position on N between the uniform capacity and 0.
  const int s = M < 0.0 ? -1 : 1;
  const auto f = [&](double N) {
    return calcula_momento_ultimo_seccion(sec, leyes, s, alfa, N) - M;
  };
  double a = traccion ? 0.0 : Nc;
  double b = traccion ? Nt : 0.0;
  double fa = f(a);
  double fb = f(b);
  double Nn = b;
  encontrado = false;
  for (int paso = 1; paso <= kMaxIteracionesAxil; ++paso) {
    // Equal values at both ends leave no secant: the midpoint is taken instead.
    Nn = fb != fa ? b - (b - a) * fb / (fb - fa) : 0.5 * (a + b);
    const double fn = f(Nn);
    if (mismo_signo(fn, fb)) {
      fa *= 0.5;
    } else {
      a = b;
      fa = fb;
    }
    b = Nn;
    fb = fn;
    if (std::fabs(fn) < 0.00001 || std::fabs(a - b) < 0.00001) {
      // Ends that close in without a change of sign between them hold no root.
      encontrado = std::fabs(fn) < 0.00001 || !mismo_signo(fa, fb);
      break;
    }
  }
  return Nn;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M) {
  bool encontrado;
  return calcula_axil_ultimo_seccion(sec, leyes, traccion, p, alfa, M, encontrado);
}

double calcula_momento_para_curvatura(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double kappa, double N, bool& ok) {
  const double zg = calcula_centroide_seccion_qvdc(sec, leyes);
  double x;
  return momento_para_curvatura(sec, leyes, alfa, kappa, N, zg, x, ok);
}

double calcula_curvatura_para_momento(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double M, double N, double& x, bool& ok) {
  const int s = M >= 0.0 ? 1 : -1;
  const double zg = calcula_centroide_seccion_qvdc(sec, leyes);

  // 2. The bracket between the ultimate curvatures of both senses.
  bool ok_u;
  double x_u;
  const double ks = calcula_curvatura_ultima_seccion(sec, leyes, s, alfa, N, ok_u, x_u);
  const double kms = calcula_curvatura_ultima_seccion(sec, leyes, -s, alfa, N, ok_u, x_u);
  double a = 0.99 * ks;
  double b = 0.99 * kms;
  bool ok_x;
  double fa = momento_para_curvatura(sec, leyes, alfa, a, N, zg, x, ok_x) - M;
  double fb = momento_para_curvatura(sec, leyes, alfa, b, N, zg, x, ok_x) - M;

  // 3. The moment exceeds the capacity.
  if (!(fa * fb < 0.0)) {
    const double kappa = 0.99 * ks;
    x = determina_xm(sec, leyes, alfa, kappa, zg, N, ok_x);
    ok = false;
    return kappa;
  }

  // 4. False position on the curvature with the Illinois halving.
  double kn = a;
  bool asentado = false;
  for (int paso = 1; paso <= kMaxIteracionesCurvatura; ++paso) {
    kn = fa != fb ? a - (a - b) * fa / (fa - fb) : 0.5 * (a + b);
    const double fn = momento_para_curvatura(sec, leyes, alfa, kn, N, zg, x, ok_x) - M;
    if (mismo_signo(fn, fa)) {
      fb *= 0.5;
    } else {
      b = a;
      fb = fa;
    }
    a = kn;
    fa = fn;
    if (std::fabs(fn) < 0.00001 || std::fabs(b - a) < 1e-9) {
      asentado = true;
      break;
    }
  }
  // 5. x is the depth of the last plane of the iteration, whose search also gives ok.
  ok = asentado && ok_x;
  return kn;
}

void calcula_axiles_limite_seccion(const seccion& sec, const ecuaciones& leyes, double eps_t,
                                   double eps_c, double& Nc, double& Nt) {
  const double h = canto_referencia(sec);
  Nc = 0.99 * calcula_axil_plano_deformacion(sec, leyes, std::fabs(eps_c) / 1000.0 / h,
                                             1000.0 * h, 0.0);
  Nt = calcula_axil_plano_deformacion(sec, leyes, 0.9 * eps_t / 1000.0 / h, -1000.0 * h, 0.0);
}
