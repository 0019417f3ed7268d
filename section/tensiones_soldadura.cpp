// Weld stresses and seam checks: stresses of a weld group under the design forces of a joint,
// their throat components sigma_perp, tau_perp and tau_par, and the equivalent stress
// sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)).
//
// A load on a group (or a seam) that has no area, no second moment or no extent cannot be carried:
// the stress is then +-infinity rather than a division by zero, so that the check fails. A zero
// load on it gives 0.

#include "section/tensiones_soldadura.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "common/numericos.hpp"
#include "common/tabla.hpp"

namespace {

constexpr double kRadianesPorGrado = std::numbers::pi / 180.0;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// a / b with the rule above for b = 0.
double divide(double a, double b) {
  if (b != 0.0) return a / b;
  return a == 0.0 ? 0.0 : std::copysign(kInfinito, a);
}

// f * v, 0 when the factor is 0 (so that an infinite stress times a zero direction cosine does
// not become NaN).
double escala(double f, double v) { return f == 0.0 ? 0.0 : f * v; }

// Number of samples between the ends of a seam; both ends are sampled.
constexpr int kMuestras = 100;

// Whether seam i belongs to a lateral weld: only the lateral weld sizes the per-seam situations.
bool es_cordon_lateral(const TSoldaduraFr& s, int i) { return i < s.SitInteger.longitud(); }

}  // namespace

double calcula_beta_w_soldadura(double fy) {
  TReales x{235.0, 275.0, 355.0, 420.0, 460.0};
  TReales y{0.8, 0.85, 0.9, 1.0, 1.0};
  return interpola_tabla(x, y, fy);
}

double calcula_resistencia_soldadura(double fu, double beta_w, double gamma_m2) {
  return fu / gamma_m2 / beta_w;
}

bool cumple_cordon(double tension_comparacion, double sigma_perp, double fu, double beta_w,
                   double gamma_m2) {
  return std::fabs(tension_comparacion) <= calcula_resistencia_soldadura(fu, beta_w, gamma_m2) &&
         std::fabs(sigma_perp) <= 0.9 * fu / gamma_m2;
}

// ---------------------------------------------------------------------------------------------
// Frontal weld

double TSoldaduraFr::TensionNormal(double N, double M, double z) const {
  if (z > zmax || z < zmin) return 0.0;
  const double axil = divide(N, Area) / 1e-6;
  const double flexion = escala(z - zg, divide(M, InerciaZ) / 1e-12) / 1000.0;
  return (axil + flexion) / 1000.0;
}

// The shear force V along z is shared among the seams in proportion to their weights, so that
// the shares add up to V; a mirror copy weighs as much as its seam and takes a share of its own.
// A frontal seam is checked for the part of its stress along it (tau_par = tau sin alpha): its
// weight is its projected length along z, |zf - z0|. A seam along y takes no share (weighted by
// its throat, its share would never be checked).
// A lateral seam is checked for the whole of its stress, as a vector along z resolved on the
// seam's axes (TensionesCortante). By the elastic vector method a force through the centroid of
// the group stresses every throat alike, V / A: its weight is its throat area a L, whatever its
// direction (a flange seam across the flange carries V normal to the flange as well as one along
// the member does).
double TSoldaduraFr::LongitudProyectada(int i) const {
  if (es_cordon_lateral(*this, i)) return a[i] * L[i];
  return std::fabs(zf[i] - z0[i]);
}

double TSoldaduraFr::SumaLongitudesProyectadas() const {
  double suma = 0.0;
  for (int i = 0; i < NumCordones; ++i) suma += (Simetria[i] ? 2.0 : 1.0) * LongitudProyectada(i);
  return suma;
}

double TSoldaduraFr::TensionCordon(int i, double F) const {
  const double suma = SumaLongitudesProyectadas();
  const double parte = LongitudProyectada(i) * F;
  // A shear force on a group without extent along z (or without throat) has nowhere to go.
  if (parte == 0.0) return suma == 0.0 && F != 0.0 ? std::copysign(kInfinito, F) : 0.0;
  return divide(divide(divide(parte, suma), L[i]), a[i]) * 1000.0;
}

void TSoldaduraFr::DescomponeTensiones(double sigma, double tau, double angulo_cordon,
                                       double angulo_chapa, double& sigma_perp, double& tau_perp,
                                       double& tau_par) const {
  const double th = angulo_chapa * kRadianesPorGrado;
  const double X = sigma * std::sin(th) - tau * std::cos(th);
  const double Y = sigma * std::cos(th) + tau * std::sin(th);
  sigma_perp = X / std::numbers::sqrt2 - Y * std::cos(th) / std::numbers::sqrt2;
  tau_perp = X / std::numbers::sqrt2 + Y * std::cos(th) / std::numbers::sqrt2;
  tau_par = Y * std::sin(angulo_cordon * kRadianesPorGrado);
}

double TSoldaduraFr::TensionComparacion(double sigma_perp, double tau_perp,
                                        double tau_par) const {
  const double r =
      std::sqrt(sigma_perp * sigma_perp + 3.0 * (tau_par * tau_par + tau_perp * tau_perp));
  return std::isnan(r) ? kInfinito : r;
}

double TSoldaduraFr::CompruebaCordon(int cordon, double N, double M, double V, double z_a,
                                     double z_b, double& posicion, double& sigma_perp,
                                     double& tau_perp, double& tau_par) const {
  const int i = cordon - 1;
  const double tau = TensionCordon(i, V);
  auto evalua = [&](double z, double& sp, double& tp, double& tpar) {
    DescomponeTensiones(TensionNormal(N, M, z), tau, alpha[i], 90.0, sp, tp, tpar);
    return TensionComparacion(sp, tp, tpar);
  };
  if (std::fabs(z_b - z_a) <= 0.01) {
    posicion = z_a;
    return evalua(z_a, sigma_perp, tau_perp, tau_par);
  }
  // Both ends are sampled: with a moment the stress peaks at one of them.
  double maximo = 0.0;
  for (int k = 0; k <= kMuestras; ++k) {
    const double z = z_a + k * (z_b - z_a) / kMuestras;
    double sp = 0.0, tp = 0.0, tpar = 0.0;
    const double valor = std::fabs(evalua(z, sp, tp, tpar));
    if (valor > maximo) {
      maximo = valor;
      posicion = z;
      sigma_perp = sp;
      tau_perp = tp;
      tau_par = tpar;
    }
  }
  return maximo;
}

// ---------------------------------------------------------------------------------------------
// Lateral weld
//
// Every action gives a stress vector at a point of a seam, in the group's axes x, y, z:
//   N  (N / A, 0, 0), the same at every point;
//   V  (0, 0, tau_i), tau_i = TensionCordon(i, V), the seam's share, with V's sign;
//   M  10^6 M / Ip (r_z, 0, -r_x), the torsion of the group about y: perpendicular to the lever
//      r = (x - xg, z - zg) from the centroid to the point, of magnitude M |r| / Ip, so that a
//      positive M pushes +x on the side of larger z (as the frontal weld's moment stretches it).
// The vectors are projected on the seam's own axes (ejes_cordon) and the projections added, which
// is adding the vectors first: the projection is linear.

namespace {

struct Vector3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The component of a stress `v` along a unit axis `e`; an axis component of 0 takes nothing, so an
// infinite stress has no component across its own direction.
double producto(const Vector3& v, const Vector3& e) {
  return escala(e.x, v.x) + escala(e.y, v.y) + escala(e.z, v.z);
}

// The axes of seam i: `largo` along the seam, `transversal` across it in the plane of the plate it
// lies on, `normal` to that plate (their senses only set the components' signs). A flange seam
// ("S", "I") lies on the flange (normal z) at gamma from x towards y; any other seam lies on the
// web (normal y) at beta from x, as CalculaGeometria lays them out. The angle gives the direction,
// so a seam of no length still has one; its mirror copy (y -> -y) has the same projections, no
// action having a y component.
struct EjesCordon {
  Vector3 largo, transversal, normal;
};

bool es_ala(char16_t letra) {
  return letra == u'S' || letra == u's' || letra == u'I' || letra == u'i';
}

EjesCordon ejes_cordon(const TSoldaduraLat& s, int i) {
  const double ang = s.alpha[i] * kRadianesPorGrado;
  const double c = std::cos(ang), sn = std::sin(ang);
  EjesCordon e;
  if (es_ala(s.Situacion[i])) {
    e.largo = {c, sn, 0.0};
    e.normal = {0.0, 0.0, 1.0};
    e.transversal = {sn, -c, 0.0};  // largo x normal
  } else {
    e.largo = {c, 0.0, -sn};
    e.normal = {0.0, 1.0, 0.0};
    e.transversal = {sn, 0.0, c};  // largo x normal
  }
  return e;
}

void proyecta(const TSoldaduraLat& s, int i, const Vector3& v, double& c1, double& c2,
              double& c3) {
  const EjesCordon e = ejes_cordon(s, i);
  c1 = producto(v, e.transversal);
  c2 = producto(v, e.normal);
  c3 = producto(v, e.largo);
}

// sqrt(a^2 + b^2) with the sign of a (of b when a is 0).
double modulo_con_signo(double a, double b) {
  const double m = std::hypot(a, b);
  return std::signbit(a != 0.0 ? a : b) ? -m : m;
}

}  // namespace

void TSoldaduraLat::TensionesAxil(int i, double N, double& c1, double& c2, double& c3) const {
  const double sigma = divide(N, Area) / 1e-6 * 0.001;
  proyecta(*this, i, {sigma, 0.0, 0.0}, c1, c2, c3);
}

void TSoldaduraLat::TensionesCortante(int i, double /*t*/, double V, double& c1, double& c2,
                                      double& c3) const {
  const double tau = TensionCordon(i, V);
  proyecta(*this, i, {0.0, 0.0, tau}, c1, c2, c3);
}

void TSoldaduraLat::TensionesEnPunto(int i, double t, double M, double& c1, double& c2,
                                     double& c3) {
  CalculaInerciaX();  // computes xg
  CalculaInerciaZ();  // computes zg
  const double ip = InerciaX + InerciaZ;
  const double rx = x0[i] + t * (xf[i] - x0[i]) - xg;
  const double rz = z0[i] + t * (zf[i] - z0[i]) - zg;
  // 10^6 M / Ip per mm of lever (MPa / mm); a moment on a group without Ip is infinite.
  const double k = divide(M, ip) * 1e6;
  proyecta(*this, i, {escala(rz, k), 0.0, escala(-rx, k)}, c1, c2, c3);
}

// The throat of a fillet seam lies at 45 degrees between its plate and the plate's normal, on the
// side of the seam, which the group does not say: of the two throats the worse is taken.
//   sigma_perp = (c1 +- c2) / sqrt 2, tau_perp = (c1 -+ c2) / sqrt 2, tau_par = c3.
// With nothing normal to the plate (c2 = 0) both give sigma_perp = tau_perp = c1 / sqrt 2.
void TSoldaduraLat::DescomponeTensiones(double suma1, double suma2, double suma3,
                                        double& sigma_perp, double& tau_perp,
                                        double& tau_par) const {
  const double mas = (suma1 + suma2) / std::numbers::sqrt2;
  const double menos = (suma1 - suma2) / std::numbers::sqrt2;
  // sigma^2 + 3 tau^2 is larger with the larger of the two as tau_perp.
  if (std::fabs(mas) >= std::fabs(menos)) {
    sigma_perp = menos;
    tau_perp = mas;
  } else {
    sigma_perp = mas;
    tau_perp = menos;
  }
  tau_par = suma3;
}

double TSoldaduraLat::TensionTransversal(int i, double t, double N, double M) {
  double m1 = 0.0, m2 = 0.0, m3 = 0.0, n1 = 0.0, n2 = 0.0, n3 = 0.0;
  TensionesEnPunto(i, t, M, m1, m2, m3);
  TensionesAxil(i, N, n1, n2, n3);
  return modulo_con_signo(m1 + n1, m2 + n2);
}

double TSoldaduraLat::CompruebaCordon(int i, double N, double M, double V, double& posicion,
                                      double& sigma_perp, double& tau_perp, double& tau_par) {
  double maximo = 0.0;
  for (int k = 0; k <= kMuestras; ++k) {
    const double t = static_cast<double>(k) / kMuestras;
    double m1 = 0.0, m2 = 0.0, m3 = 0.0;
    double v1 = 0.0, v2 = 0.0, v3 = 0.0;
    double n1 = 0.0, n2 = 0.0, n3 = 0.0;
    TensionesEnPunto(i, t, M, m1, m2, m3);
    TensionesCortante(i, t, V, v1, v2, v3);
    TensionesAxil(i, N, n1, n2, n3);
    double sp = 0.0, tp = 0.0, tpar = 0.0;
    DescomponeTensiones(m1 + v1 + n1, m2 + v2 + n2, m3 + v3 + n3, sp, tp, tpar);
    const double valor = std::fabs(TensionComparacion(sp, tp, tpar));
    if (valor > maximo) {
      maximo = valor;
      posicion = z0[i] + t * (zf[i] - z0[i]);
      sigma_perp = sp;
      tau_perp = tp;
      tau_par = tpar;
    }
  }
  return maximo;
}
