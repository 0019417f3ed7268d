// Spread footing, ground and the contact-pressure solver.

#include "section/cimentacion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "section/rutinas_seccion.hpp"

// ---------------------------------------------------------------------------------------------
// Strata list and footing

int TLista_Estratos::Add(std::unique_ptr<TEstrato> estrato) {
  elementos_.push_back(std::move(estrato));
  return Count() - 1;
}

void TLista_Estratos::Insert(int indice, std::unique_ptr<TEstrato> estrato) {
  if (indice < 0 || indice > Count()) lanza_fuera_de_rango(indice, 0, Count());
  elementos_.insert(elementos_.begin() + indice, std::move(estrato));
}

TEstrato* TLista_Estratos::First() const {
  if (elementos_.empty()) lanza_fuera_de_rango(0, 0, -1);
  return elementos_.front().get();
}

TEstrato* TLista_Estratos::Last() const {
  if (elementos_.empty()) lanza_fuera_de_rango(-1, 0, -1);
  return elementos_.back().get();
}

double TCimentacion::CalculaPesoPropio() const { return A * B * H * 25.0; }

void TCimentacion::GeneraContorno() {
  num_puntos = 5;
  puntos_y.fija_longitud(num_puntos);
  puntos_z.fija_longitud(num_puntos);
  const double ys[5] = {-A / 2.0, A / 2.0, A / 2.0, -A / 2.0, -A / 2.0};
  const double zs[5] = {-B / 2.0, -B / 2.0, B / 2.0, B / 2.0, -B / 2.0};
  for (int i = 0; i < num_puntos; ++i) {
    puntos_y[i] = ys[i];
    puntos_z[i] = zs[i];
  }
}

double TCimentacion::CoeficienteDeslizamiento(double N, double V1, double V2) const {
  const double v = std::sqrt(V1 * V1 + V2 * V2);
  if (v <= 0.0001) return 100.0;
  if (terreno == nullptr)
    throw ErrorCalculo("La zapata no tiene terreno asignado: no se puede calcular la seguridad "
                       "frente al deslizamiento.");
  return std::fabs(N) * terreno->coef_rozamiento / v;
}

void TCimentacion::CalculaPresiones(double M1, double M2, double N, double& beta, double& hc,
                                    double& vmin, double& vmax, double& sigma_med,
                                    double& sigma_min, double& sigma_max) {
  GeneraContorno();
  TContornoZapata y, z;
  for (int i = 0; i < num_puntos; ++i) {
    y[i + 1] = puntos_y[i];
    z[i + 1] = puntos_z[i];
  }
  const double area = A * B;
  sigma_med = area != 0.0 ? -N / area : 0.0;
  double pmin = 0.0, pmax = 0.0;
  // The solver works in tenths of the forces and returns tenths of the pressures it finds.
  calcula_presiones_zapata(num_puntos, y, z, M1 / 10.0, M2 / 10.0, N / 10.0, beta, hc, vmin, vmax,
                           pmin, pmax);
  sigma_min = pmin * 100.0;
  sigma_max = pmax * 100.0;
}

// A rigid footing tips when the load's point, (M2, -M1) / |N|, reaches an edge of its outline. For
// the rectangle the point leaves the outline across the side it meets first, so the factor by which
// the moments may grow is the smaller of the two one-way factors: |N| (A/2) / |M2| across the sides
// y = +-A/2 and |N| (B/2) / |M1| across z = +-B/2. Measured instead along the moment's direction to
// the farthest corner, the factor grew when a second moment was added.
double TCimentacion::CoeficienteVuelco(double M1, double M2, double N) {
  // A load that is no finite number gives no factor: NaN, never a finite value from the other
  // moment alone (a NaN compares false against the zero test and the minimum would skip it).
  if (!std::isfinite(M1) || !std::isfinite(M2) || !std::isfinite(N))
    return std::numeric_limits<double>::quiet_NaN();
  if (std::sqrt(M1 * M1 + M2 * M2) <= 0.0001) return 100.0;
  const double n = std::fabs(N);
  double factor = std::numeric_limits<double>::infinity();
  if (M2 != 0.0) factor = std::min(factor, n * (A / 2.0) / std::fabs(M2));
  if (M1 != 0.0) factor = std::min(factor, n * (B / 2.0) / std::fabs(M1));
  return factor;
}

// ---------------------------------------------------------------------------------------------
// Contact-pressure solver

namespace {

constexpr int kMaxIteraciones = 1000;
// Lowest ordinate at which the zero-pressure line is sought (m); an outline wider than 7 m lowers
// it to 100 times its extent below its lowest point (limite_inferior).
constexpr double kProfundidadMinima = -700.0;
// An angle search that ends farther than this from the load's direction is not reliable (rad).
constexpr double kToleranciaFiable = 0.001;

// Angle reduced to (-pi, pi].
double reduce_angulo(double a) {
  a = std::remainder(a, 2.0 * std::numbers::pi);
  return a <= -std::numbers::pi ? a + 2.0 * std::numbers::pi : a;
}

// The outline as the solver sees it: closed points 1..n and the sign that makes its area positive
// (the polygon-moment formula's sign follows the order of the points).
struct Contorno {
  Contorno(int n_, const TContornoZapata& y_, const TContornoZapata& z_) : n(n_), y(y_), z(z_) {}
  int n;
  const TContornoZapata& y;
  const TContornoZapata& z;
  double signo = 1.0;
  // Scratch outline of the compressed zone, kept across the searches' steps.
  mutable TPuntosParte zona_y, zona_z;
};

struct Momentos {
  double m00 = 0, m10 = 0, m01 = 0, m20 = 0, m11 = 0, m02 = 0;
};

Momentos momentos_poligono(int n, const TPuntosParte& y, const TPuntosParte& z, double signo) {
  auto m = [&](int p, int q) { return signo * calcula_momento_parte(u'X', n, y, 0.0, z, p, q); };
  return {m(0, 0), m(1, 0), m(0, 1), m(2, 0), m(1, 1), m(0, 2)};
}

double limite_inferior(double vmin, double vmax) {
  return std::min(kProfundidadMinima, vmin - 100.0 * (vmax - vmin));
}

Momentos momentos_contorno(const Contorno& c) {
  TPuntosParte y, z;
  for (int i = 1; i <= c.n; ++i) {
    y[i] = c.y[i];
    z[i] = c.z[i];
  }
  return momentos_poligono(c.n, y, z, c.signo);
}

// Extreme ordinates v = y cos(beta) - z sin(beta) of the outline's points.
void extremos_v(const Contorno& c, double beta, double& vmin, double& vmax) {
  vmin = 1e10;
  vmax = -1e10;
  for (int i = 1; i <= c.n; ++i) {
    const double v = c.y[i] * std::cos(beta) - c.z[i] * std::sin(beta);
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
}

struct Resultante {
  double R = 0.0, R1 = 0.0, R2 = 0.0;
};

// Resultant of p = k (v - d) over the part of the outline where v >= d.
Resultante integra_zona_comprimida(const Contorno& c, double beta, double d, double k) {
  const double cb = std::cos(beta);
  const double sb = std::sin(beta);
  auto v_de = [&](int i) { return c.y[i] * cb - c.z[i] * sb; };
  TPuntosParte& y = c.zona_y;
  TPuntosParte& z = c.zona_z;
  int m = 0;
  auto anade = [&](double yy, double zz) {
    ++m;
    y[m] = yy;
    z[m] = zz;
  };
  // Clip each edge against the half-plane v >= d, inserting the point where an edge crosses it.
  for (int i = 1; i < c.n; ++i) {
    const double va = v_de(i);
    const double vb = v_de(i + 1);
    if (va >= d) anade(c.y[i], c.z[i]);
    if ((va < d && vb > d) || (va > d && vb < d)) {
      if (std::fabs(vb - va) < 0.00001) {
        anade(c.y[i], c.z[i]);
      } else {
        const double t = (d - va) / (vb - va);
        anade(c.y[i] + t * (c.y[i + 1] - c.y[i]), c.z[i] + t * (c.z[i + 1] - c.z[i]));
      }
    }
  }
  if (m < 3) return {};
  anade(y[1], z[1]);
  const Momentos mo = momentos_poligono(m, y, z, c.signo);
  Resultante r;
  r.R = k * (cb * mo.m10 - sb * mo.m01 - d * mo.m00);
  r.R2 = k * (cb * mo.m20 - sb * mo.m11 - d * mo.m10);
  r.R1 = -k * (cb * mo.m11 - sb * mo.m02 - d * mo.m01);
  return r;
}

// Depth search at beta: the neutral-axis position d whose resultant (k = 1) lies at the distance
// e from the origin. Bisection between the search's lower limit and vmax.
struct Profundidad {
  double d = 0.0;
  Resultante r;
};

Profundidad busca_profundidad(const Contorno& c, double beta, double e, double vmin,
                              double vmax) {
  const double extension = vmax - vmin;
  double d_lo = limite_inferior(vmin, vmax);
  double d_hi = vmax;
  Profundidad p;
  for (int paso = 1; paso <= kMaxIteraciones; ++paso) {
    p.d = (d_lo + d_hi) / 2.0;
    p.r = integra_zona_comprimida(c, beta, p.d, 1.0);
    if (p.r.R > 0.0) {
      const double er = std::hypot(p.r.R1, p.r.R2) / p.r.R;
      if (std::fabs(e - er) <= 1e-10 * extension) break;
      if (er > e)
        d_hi = p.d;
      else
        d_lo = p.d;
    } else {
      d_hi = p.d;  // nothing compressed: the axis must come down
    }
    if (d_hi - d_lo <= 1e-12 * (extension + std::fabs(p.d))) break;
  }
  return p;
}

// True when the point lies strictly inside the closed outline (on an edge counts as outside).
bool punto_interior(const Contorno& c, double py, double pz, double extension) {
  if (c.n < 4) return false;
  bool dentro = false;
  for (int i = 1; i < c.n; ++i) {
    const double y1 = c.y[i], z1 = c.z[i], y2 = c.y[i + 1], z2 = c.z[i + 1];
    // Distance to the edge.
    const double dy = y2 - y1, dz = z2 - z1;
    const double l2 = dy * dy + dz * dz;
    double t = l2 > 0.0 ? ((py - y1) * dy + (pz - z1) * dz) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    if (std::hypot(py - (y1 + t * dy), pz - (z1 + t * dz)) <= 1e-12 * extension) return false;
    // Crossings of the ray towards +y.
    if ((z1 > pz) != (z2 > pz)) {
      const double yc = y1 + (pz - z1) / (z2 - z1) * dy;
      if (yc > py) dentro = !dentro;
    }
  }
  return dentro;
}

// Determinant of the 3x3 matrix given by rows.
double det3(double a, double b, double c, double d, double e, double f, double g, double h,
            double i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

}  // namespace

void calcula_presiones_zapata(int n, const TContornoZapata& y, const TContornoZapata& z, double M1,
                              double M2, double N, double& beta, double& hc, double& vmin,
                              double& vmax, double& pmin, double& pmax) {
  Contorno c(n, y, z);
  Momentos m = momentos_contorno(c);
  const double area = m.m00;
  c.signo = area < 0.0 ? -1.0 : 1.0;
  for (double* x : {&m.m00, &m.m10, &m.m01, &m.m20, &m.m11, &m.m02}) *x *= c.signo;

  // Load direction: theta is the angle of (M1, M2); the compressed side faces the load point
  // (M2, -M1) / |N|, whose normal ordinate grows with beta = pi/2 - theta.
  const double theta = angulo_vector(M1, M2);
  const double beta0 = reduce_angulo(std::numbers::pi / 2.0 - theta);

  auto sin_presiones = [&](const std::string& mensaje) {
    muestra_mensaje(mensaje);
    beta = beta0;
    extremos_v(c, beta, vmin, vmax);
    hc = 0.0;
    pmin = 0.0;
    pmax = 0.0;
  };

  if (!(N < 0.0)) {
    sin_presiones(kMensajeZapataSinCompresion);
    return;
  }
  const double carga = -N;
  const double e = std::sqrt(M1 * M1 + M2 * M2) / carga;
  double ymin = 1e10, ymax = -1e10, zmin = 1e10, zmax = -1e10;
  for (int i = 1; i <= n; ++i) {
    ymin = std::min(ymin, y[i]);
    ymax = std::max(ymax, y[i]);
    zmin = std::min(zmin, z[i]);
    zmax = std::max(zmax, z[i]);
  }
  const double extension = std::max(ymax - ymin, zmax - zmin);
  if (area == 0.0 || !punto_interior(c, M2 / carga, -M1 / carga, extension)) {
    sin_presiones(kMensajeCargaFueraZapata);
    return;
  }

  // Whole footing compressed: the plane p = a0 + a1 y + a2 z whose resultant is the load, taken
  // when it is nowhere negative. Exact for a load in the kernel, and the only way to reach the
  // uniform pressure of a centred load (its zero line lies at infinity).
  {
    const double b0 = carga, b1 = M2, b2 = -M1;
    const double det = det3(m.m00, m.m10, m.m01, m.m10, m.m20, m.m11, m.m01, m.m11, m.m02);
    if (det > 0.0) {
      const double a0 = det3(b0, m.m10, m.m01, b1, m.m20, m.m11, b2, m.m11, m.m02) / det;
      const double a1 = det3(m.m00, b0, m.m01, m.m10, b1, m.m11, m.m01, b2, m.m02) / det;
      const double a2 = det3(m.m00, m.m10, b0, m.m10, m.m20, b1, m.m01, m.m11, b2) / det;
      double p_lo = 1e300, p_hi = -1e300;
      for (int i = 1; i <= n; ++i) {
        const double p = a0 + a1 * y[i] + a2 * z[i];
        p_lo = std::min(p_lo, p);
        p_hi = std::max(p_hi, p);
      }
      if (p_lo >= -1e-12 * carga / m.m00) {
        const double k = std::hypot(a1, a2);
        double d;
        if (k * extension <= 1e-12 * std::fabs(a0)) {
          beta = beta0;  // uniform pressure: no neutral axis of its own
          d = -1e300;
        } else {
          beta = std::atan2(-a2, a1);
          d = -a0 / k;
        }
        extremos_v(c, beta, vmin, vmax);
        d = std::max(d, limite_inferior(vmin, vmax));
        hc = vmax - d;
        pmin = std::max(p_lo, 0.0) / 10.0;
        pmax = p_hi / 10.0;
        return;
      }
    }
  }

  // Part of the footing lifts: bisection on the angle of the neutral axis, each step with the
  // depth search at that angle. The resultant's direction turns against beta, so a resultant
  // angle above the load's asks for a larger beta.
  double beta_lo = beta0 - std::numbers::pi / 2.0;
  double beta_hi = beta0 + std::numbers::pi / 2.0;
  Profundidad prof;
  double desvio = 0.0;
  bool convergido = false;
  for (int paso = 1; paso <= kMaxIteraciones; ++paso) {
    beta = (beta_lo + beta_hi) / 2.0;
    extremos_v(c, beta, vmin, vmax);
    prof = busca_profundidad(c, beta, e, vmin, vmax);
    const double theta_r = angulo_vector(prof.r.R1, prof.r.R2);
    desvio = reduce_angulo(theta_r - theta);
    if (std::fabs(desvio) < 1e-10) {
      convergido = true;
      break;
    }
    if (desvio > 0.0)
      beta_lo = beta;
    else
      beta_hi = beta;
    if (beta_hi - beta_lo <= 1e-15) break;  // no angle left between the limits
  }
  if (!convergido && std::fabs(desvio) >= kToleranciaFiable)
    muestra_mensaje(kMensajeSinConvergenciaZapata + formatea_fijo(std::fabs(desvio), 3) + " rad");
  if (!(prof.r.R > 0.0)) {
    sin_presiones(kMensajeCargaFueraZapata);
    return;
  }
  beta = reduce_angulo(beta);
  extremos_v(c, beta, vmin, vmax);
  const double k = carga / prof.r.R;
  hc = vmax - prof.d;
  pmax = k * (vmax - prof.d) / 10.0;
  pmin = std::max(k * (vmin - prof.d), 0.0) / 10.0;
}
