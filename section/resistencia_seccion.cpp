// Ultimate resistance and interaction queries of the section object: thin wrappers over the
// engine's ultimate-state searches, and the radial failure point of the N-M interaction diagram.

#include <algorithm>
#include <cmath>

#include "section/eje_neutro.hpp"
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

double TSeccion::CalculaAxilUniforme(bool traccion, double p) const {
  return calcula_axil_uniforme_seccion(datos, materiales.leyes, traccion, p);
}

namespace {

// Bounds of the search along the ray: the steps of the false position and of the search for a
// point inside, and the share of the factor within which it settles (far within the 0.1 % to
// which its point must lie on the diagram, and no more than a few steps of the false position).
constexpr int kMaxPasosRayo = 100;
constexpr double kToleranciaRayo = 1e-7;

// The interaction diagram as the ray meets it: how far inside the point (N, M) lies, the least of
// its distances in M from the half of the ray's sense s and from the half of the other sense
// (negative outside). An N beyond the end of the diagram on its side, or one no failure plane
// carries, lies outside by its distance in M from the end's moments (the end's moment, or the cut
// at the uniform compression capacity between the moments of both halves there).
class DiagramaRayo {
 public:
  DiagramaRayo(const TSeccion& sec, int s, double N_extremo, double M_mas, double M_menos)
      : sec_(sec),
        s_(s),
        N_extremo_(N_extremo),
        M_bajo_(std::min(M_mas, M_menos)),
        M_alto_(std::max(M_mas, M_menos)) {}

  // How far M lies outside the end's moments (0 on the cut).
  double fuera_del_extremo(double M) const {
    return -std::max({M_bajo_ - M, M - M_alto_, 0.0});
  }

  double holgura(double N, double M) const {
    const double fuera = fuera_del_extremo(M);
    if (N_extremo_ < 0.0 ? N < N_extremo_ : N > N_extremo_) return std::min(fuera, -1e-300);
    ResultadoBusqueda r = ResultadoBusqueda::encontrado;
    const double propia = s_ * (sec_.CalculaMomentoUltimo(s_, N, 0.0, r) - M);
    if (r != ResultadoBusqueda::encontrado) return fuera;
    // Beyond the half of its own sense the point is outside whatever the other half says; only
    // within it is the other half asked (near the ends of the diagram it may be the nearer).
    if (propia < 0.0) return propia;
    const double otra = s_ * (M - sec_.CalculaMomentoUltimo(-s_, N, 0.0, r));
    if (r != ResultadoBusqueda::encontrado) return fuera;
    return std::min(propia, otra);
  }

 private:
  const TSeccion& sec_;
  int s_;
  double N_extremo_, M_bajo_, M_alto_;
};

// The diagram is convex and holds the origin (for a section that carries no moment without an
// axial force, plain concrete, the origin is a corner of it): along the ray t (Nd, Md), t >= 0, how
// far inside the point lies (DiagramaRayo) rises from t = 0 to a greatest value and falls beyond,
// and the ray leaves the diagram at its root. On the side of Nd the diagram ends at the end of its
// failure curve (calcula_extremo_diagrama_seccion), which bounds t; along the M axis (Nd = 0) t is
// doubled until the point lies outside. The root is found by false position (Illinois) on t to a
// share kToleranciaRayo of t, so that the point lies on the diagram for sections of any size. When
// the origin itself is a corner, a point inside is first looked for by golden section; when none
// turns up, the ray leaves the diagram at once (plain concrete under a tension: the factor is 0).
// `origen_fuera` is set when not even the origin lies within the diagram, or when the section has
// no failure plane (no diagram).
double agotamiento_radial(const TSeccion& sec, bool& convergido, double& Nu, double Nd,
                          double Md, double& Mu, bool& origen_fuera) {
  const seccion& datos = sec.datos;
  const ecuaciones& leyes = sec.materiales.leyes;
  convergido = false;
  origen_fuera = false;
  Nu = 0.0;
  Mu = 0.0;
  // Without design forces there is no ray to search along.
  if (Nd == 0.0 && Md == 0.0) return 9999.0;
  // Without failure planes there is no diagram for the ray to leave.
  if (!seccion_con_rotura(datos, leyes)) {
    origen_fuera = true;
    return 0.0;
  }
  const auto factor = [&](double t) {
    Nu = t * Nd;
    Mu = t * Md;
    return Md != 0.0 ? std::fabs(Mu / Md) : std::fabs(Nu / Nd);
  };

  // The ends of the diagram, tension [0] and compression [1].
  double N_extremos[2] = {0.0, 0.0}, M_mas[2] = {0.0, 0.0}, M_menos[2] = {0.0, 0.0};
  bool con_extremo[2] = {false, false};
  for (int i = 0; i < 2; ++i)
    con_extremo[i] = calcula_extremo_diagrama_seccion(datos, leyes, i == 0, 0.0, N_extremos[i],
                                                      M_mas[i], M_menos[i]);

  // Along the M axis (Nd = 0) the ray stays at N = 0 and needs no end of the diagram.
  const int s = Md >= 0.0 ? 1 : -1;
  const int lado = Nd > 0.0 ? 0 : 1;
  double N_extremo = 1e300, M_extremo_mas = 0.0, M_extremo_menos = 0.0;
  if (Nd != 0.0) {
    if (!con_extremo[lado]) return factor(0.0);  // no end on that side: no diagram to leave
    N_extremo = N_extremos[lado];
    M_extremo_mas = M_mas[lado];
    M_extremo_menos = M_menos[lado];
  }
  const DiagramaRayo diagrama(sec, s, N_extremo, M_extremo_mas, M_extremo_menos);
  const auto h = [&](double t) { return diagrama.holgura(t * Nd, t * Md); };

  // The origin within the rounding of the moments counts as inside. It lies outside when an end of
  // the diagram lies on the far side of N = 0 (imposed strains that leave every failure plane
  // carrying a compression, say: no plane carries N = 0, whatever the moments), or when M = 0 lies
  // beyond a half of the diagram at N = 0.
  const double escala = escala_seccion(datos);
  const double tolerancia_m = 0.00001 * escala * escala * escala;
  for (int i = 0; i < 2; ++i) {
    const double tolerancia_n =
        std::max(0.00001 * escala * escala, 1e-9 * std::fabs(N_extremos[i]));
    if (con_extremo[i] && (i == 0 ? N_extremos[i] < -tolerancia_n : N_extremos[i] > tolerancia_n)) {
      origen_fuera = true;
      return factor(0.0);
    }
  }
  const double h0 = h(0.0);
  if (h0 < -tolerancia_m) {
    origen_fuera = true;  // not even the origin is inside: nothing of the ray is
    return factor(0.0);
  }

  // The far end of the bracket: the end of the diagram on the side of Nd, or along the M axis a
  // point outside.
  double t_fuera = 0.0, h_fuera = 0.0;
  if (Nd != 0.0) {
    t_fuera = N_extremo / Nd;
    if (!(t_fuera > 0.0)) {
      convergido = true;  // the diagram ends at N = 0 on this side
      return factor(0.0);
    }
    h_fuera = diagrama.fuera_del_extremo(t_fuera * Md);
    if (h_fuera == 0.0) {
      convergido = true;  // the ray meets the diagram at its end (or on its cut)
      return factor(t_fuera);
    }
  } else {
    t_fuera = 1.0;
    h_fuera = h(t_fuera);
    for (int k = 0; h_fuera >= 0.0; ++k) {
      if (k == kMaxPasosRayo) return factor(t_fuera);
      t_fuera *= 2.0;
      h_fuera = h(t_fuera);
    }
  }

  // The near end: the origin, or a point inside when the origin is a corner.
  double t_dentro = 0.0, h_dentro = h0;
  if (!(h0 > 0.0)) {
    t_dentro = busca_positivo_aureo(h, 0.0, t_fuera, kToleranciaRayo * t_fuera, kMaxPasosRayo,
                                    h_dentro);
    if (!(h_dentro > 0.0)) {
      convergido = true;  // the ray leaves the diagram at its corner
      return factor(0.0);
    }
  }

  // False position on t between the point inside and the point outside.
  const double t = raiz_falsa_posicion(
      h, t_dentro, h_dentro, t_fuera, h_fuera, kMaxPasosRayo,
      [](double ft, double t0, double t1) {
        return ft == 0.0 || std::fabs(t1 - t0) <= kToleranciaRayo * std::max(t0, t1);
      },
      convergido);
  return factor(t);
}

}  // namespace

double TSeccion::CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md,
                                          double p, double& Mu) const {
  ResultadoBusqueda resultado;
  return CalculaAgotamientoRadial(convergido, Nu, Nd, Md, p, Mu, resultado);
}

double TSeccion::CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md,
                                          double /*p*/, double& Mu,
                                          ResultadoBusqueda& resultado) const {
  bool origen_fuera = false;
  const double factor = agotamiento_radial(*this, convergido, Nu, Nd, Md, Mu, origen_fuera);
  resultado = convergido     ? ResultadoBusqueda::encontrado
              : origen_fuera ? ResultadoBusqueda::sin_solucion
                             : ResultadoBusqueda::sin_convergencia;
  return factor;
}
