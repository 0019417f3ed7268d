// Ultimate resistance and interaction queries of the section object: thin wrappers over the
// engine's ultimate-state searches, and the radial failure point of the N-M interaction diagram.

#include <algorithm>
#include <cmath>

#include "geometry/ejes_planta.hpp"
#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"

void TSeccion::CalculaCurvatura(double& kappa, double& x, double N, double M, double alfa,
                                bool& ok) const {
  kappa = calcula_curvatura_para_momento(datos, materiales.leyes, alfa, M, N, x, ok);
}

bool TSeccion::CalculaCurvaturaUltima(int s, double& x, double N, double alfa,
                                      double& kappa_u) const {
  bool ok = false;
  kappa_u = calcula_curvatura_ultima_seccion(datos, materiales.leyes, s, alfa, N, ok, x);
  return ok;
}

double TSeccion::CalculaMomentoUltimo(int s, double N, double alfa) const {
  return calcula_momento_ultimo_seccion(datos, materiales.leyes, s, alfa, N);
}

double TSeccion::CalculaMomentoUltimo(int s, double N, double alfa,
                                      ResultadoBusqueda& resultado) const {
  return calcula_momento_ultimo_seccion(datos, materiales.leyes, s, alfa, N, resultado);
}

double TSeccion::CalculaAxilUltimo(bool traccion, double M, double p, double /*q*/) const {
  return calcula_axil_ultimo_seccion(datos, materiales.leyes, traccion, p, 0.0, M);
}

double TSeccion::CalculaAxilUltimo(bool traccion, double M, double p, double /*q*/,
                                   ResultadoBusqueda& resultado) const {
  return calcula_axil_ultimo_seccion(datos, materiales.leyes, traccion, p, 0.0, M, resultado);
}

namespace {

// Whether the point (N, M) of a ray in the sense s lies inside the interaction diagram: between
// the moment capacities of both senses at its axial force (with a diagram that is not symmetric,
// a ray may leave through the branch of the other sense). Within 0.001 of a branch counts as on
// it (the capacities near the ends of the diagram come back as exactly 0).
bool dentro_del_diagrama(const TSeccion& sec, int s, double N, double M) {
  constexpr double kTolerancia = 0.001;
  if (s * (sec.CalculaMomentoUltimo(s, N, 0.0) - M) < -kTolerancia) return false;
  return s * (M - sec.CalculaMomentoUltimo(-s, N, 0.0)) >= -kTolerancia;
}

// The point where the ray t (Nd, Md), t >= 0, leaves the interaction diagram, found by bisection on
// t within the uniform axial capacities. Slower than the chord iteration but sure; the chord
// iteration falls back on it when it cannot go on or ends outside the diagram.
void busca_agotamiento_en_rayo(const TSeccion& sec, bool& convergido, double& Nu, double& Mu,
                               double Nd, double Md, double p) {
  constexpr double kTolerancia = 0.001;
  constexpr int kMaxPasos = 200;
  const int s = Md >= 0.0 ? 1 : -1;
  const double Nc = sec.CalculaAxilUltimo(false, 0.0, p, 0.0);
  const double Nt = sec.CalculaAxilUltimo(true, 0.0, p, 0.0);
  convergido = false;
  Nu = Mu = 0.0;
  if (Md == 0.0) {
    // The ray is the N axis: the uniform capacity on the side of the design force.
    Nu = Nd < 0.0 ? Nc : Nt;
    convergido = true;
    return;
  }
  const auto dentro_en = [&](double t) { return dentro_del_diagrama(sec, s, t * Nd, t * Md); };
  if (!dentro_en(0.0)) return;  // not even the origin is inside: nothing of the ray is
  const double longitud = std::hypot(Nd, Md);
  double dentro = 0.0;
  double fuera = 0.0;
  if (Nd != 0.0) {
    // Beyond the uniform axial capacity nothing is inside; at it the moment capacities are not
    // reliable, so the bisection only approaches it.
    fuera = (Nd < 0.0 ? Nc : Nt) / Nd;
    if (!(fuera > 0.0)) return;
  } else {
    fuera = 1.0;
    for (int k = 0; dentro_en(fuera); ++k) {
      if (k == kMaxPasos) return;
      dentro = fuera;
      fuera *= 2.0;
    }
  }
  for (int k = 0; k < kMaxPasos && (fuera - dentro) * longitud >= kTolerancia; ++k) {
    const double t = 0.5 * (dentro + fuera);
    (dentro_en(t) ? dentro : fuera) = t;
  }
  convergido = (fuera - dentro) * longitud < kTolerancia;
  const double t = 0.5 * (dentro + fuera);
  Nu = t * Nd;
  Mu = t * Md;
}

}  // namespace

// Each step stands on the current point (Nc, Mc) of the ray through the design forces. It finds
// the axial capacity Nk under the current moment and the moment capacity Mk under the current
// axial force, replaces the interaction curve between the capacity points (Nc, Mk) and (Nk, Mc) by
// their chord, and moves along the ray to where the chord cuts it. Both lines are plan axes of the
// (N, M) plane, N first.
//
// The chord iteration cannot go on when the chord does not cut the ray within the extensions
// tried (the point the intersection search returns then is only the middle of the ray, and
// following it walks the search into the origin); near the nose of the diagram it may oscillate
// with growing steps (it is given up at the third step longer than the one before); and it only
// knows the branch of the diagram in the sense of Md, so that on a
// diagram that is not symmetric it may settle on a point beyond the other branch. In these cases
// the point is found by bisection along the ray.
double TSeccion::CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md,
                                          double p, double& Mu) const {
  constexpr int kMaxIteraciones = 100;
  constexpr double kTolerancia = 0.001;
  convergido = false;
  Nu = 0.0;
  Mu = 0.0;
  // Without design forces there is no ray to search along.
  if (Nd == 0.0 && Md == 0.0) return 9999.0;

  const bool traccion = Nd > 0.0;
  const int s = Md >= 0.0 ? 1 : -1;
  double Nc = Nd;
  double Mc = Md;
  bool sin_corte = false;
  double paso_anterior = 0.0;
  int pasos_crecientes = 0;
  eje_planta rayo;
  eje_planta cuerda;
  for (int k = 1; !convergido && !sin_corte && pasos_crecientes < 3 && k <= kMaxIteraciones;
       ++k) {
    const double Nk = CalculaAxilUltimo(traccion, Mc, p, 0.0);
    const double Mk = CalculaMomentoUltimo(s, Nc, 0.0);
    const double L = std::max(std::fabs(Nk), std::fabs(Mk));
    if (std::hypot(Nk - Nc, Mc - Mk) < kTolerancia) {
      // Both capacities meet at the current point (within the tolerance): it lies on the diagram,
      // and the two capacity points define no chord.
      Nu = Nc;
      Mu = Mc;
      convergido = true;
      break;
    }
    // The ray keeps the direction of the design forces should the current point reach the origin.
    const bool en_origen = Nc == 0.0 && Mc == 0.0;
    const double N_rayo = en_origen ? Nd : Nc;
    const double M_rayo = en_origen ? Md : Mc;
    genera_eje_auxiliar(rayo, 0.0, 0.0, N_rayo, M_rayo, L);
    genera_eje_auxiliar(cuerda, Nc, Mk, Nk, Mc, L);

    double pk_a = 0, pk_b = 0, N_a = 0, M_a = 0, N_b = 0, M_b = 0, az_a = 0, az_b = 0;
    bool encontrado = false;
    calcula_interseccion_ejes(rayo, cuerda, 0.0, 0.0, pk_a, pk_b, N_a, M_a, N_b, M_b, az_a, az_b,
                              encontrado);
    for (int j = 2; !encontrado && j <= 10; ++j) {
      genera_eje_auxiliar(rayo, 0.0, 0.0, N_rayo, M_rayo, j * L);
      calcula_interseccion_ejes(rayo, cuerda, 0.0, 0.0, pk_a, pk_b, N_a, M_a, N_b, M_b, az_a,
                                az_b, encontrado);
    }
    if (!encontrado) {
      sin_corte = true;
      break;
    }
    Nu = N_a;
    Mu = M_a;
    const double paso = std::hypot(Nu - Nc, Mu - Mc);
    convergido = paso < kTolerancia;
    if (k > 1 && paso >= paso_anterior) ++pasos_crecientes;
    paso_anterior = paso;
    Nc = Nu;
    Mc = Mu;
  }
  if (convergido && Md != 0.0) {
    // A point on the diagram has the segment from the origin inside the diagram (it is convex):
    // a point just short of it must lie between both branches, and a point just beyond it must
    // not (the chord iteration may also settle inside the diagram: at the origin, for a section
    // that carries no moment without an axial force). Tested 1 % either side of the point, well
    // beyond the engine's tolerances and away from the ends of the diagram, where the moment
    // capacities are not reliable.
    if (!dentro_del_diagrama(*this, s, 0.99 * Nu, 0.99 * Mu) ||
        dentro_del_diagrama(*this, s, 1.01 * Nu, 1.01 * Mu))
      convergido = false;
  }
  if (!convergido) busca_agotamiento_en_rayo(*this, convergido, Nu, Mu, Nd, Md, p);
  if (Md != 0.0) return std::fabs(Mu / Md);
  return std::fabs(Nu / Nd);
}
