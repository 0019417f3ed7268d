// Section properties: gross and homogenised areas, centroid, second moments, the torsion constant
// (solved in torsion_seccion.cpp), the area, perimeter and centroid of one part and the area of
// the reinforcing bars. Each part n is weighed by r_n = E(n) / E(1), the modulus of its law over
// that of part 1's law. Inactive parts are left out of the sums over the section (areas,
// centroid, second moments); their geometry is not touched. The values of one part and the bar
// area take every part, active or not. A hole 'H' takes its area away from the outline that holds
// it whatever the order of its points (contornos_seccion.hpp, sentido_parte), and goes with that
// outline when it is inactive.

#include <cmath>
#include <numbers>

#include "common/errores.hpp"
#include "section/contornos_seccion.hpp"
#include "section/geometria_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/torsion_seccion.hpp"

using namespace geometria_seccion;

namespace {

double divide(double a, double b) {
  if (b == 0.0) throw ErrorCalculo("División por cero");
  return a / b;
}

// Moment of order (p, q) of part n of the section rotated by g, about the point (y0, z0) of the
// rotated axes.
double momento(const TSeccion& s, int n, const Giro& g, int p, int q, double y0 = 0.0,
               double z0 = 0.0) {
  const parte& pt = s.datos.partes[n];
  const int cuenta = s.NumeroPuntosParte(n);
  if (g.nulo())
    return calcula_momento_parte_respecto(pt.tipo, cuenta, pt.y, pt.diametro, pt.z, p, q, y0, z0);
  TPuntosParte y = pt.y;
  TPuntosParte z = pt.z;
  for (int i = 1; i <= cuenta; ++i) {
    y[i] = g.y(pt.y[i], pt.z[i]);
    z[i] = g.z(pt.y[i], pt.z[i]);
  }
  return calcula_momento_parte_respecto(pt.tipo, cuenta, y, pt.diametro, z, p, q, y0, z0);
}

// Weight of part n: its law's modulus over the modulus of part 1's law, which must be a number
// that can be divided by.
double peso(const TSeccion& s, int n) {
  const double e1 = s.materiales.leyes[s.datos.partes[1].ley].modulo;
  if (e1 == 0.0 || !std::isfinite(e1))
    throw ErrorCalculo("No se pueden calcular las propiedades de la sección" +
                       designa_seccion(s.datos.nombre, s.ArchivoSeccion()) + ": " +
                       motivo_modulo_referencia(s.datos, s.materiales.leyes,
                                                s.materiales.carpeta));
  return s.materiales.leyes[s.datos.partes[n].ley].modulo / e1;
}

// Sum over the active parts of r_n M_pq(n) (or M_pq(n) without homogenising), about (y0, z0).
double suma(const TSeccion& s, const Giro& g, int p, int q, bool homogeneiza = true,
            double y0 = 0.0, double z0 = 0.0) {
  SentidosPartes f;
  sentidos_partes(s.datos, true, f);
  double total = 0.0;
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    if (s.datos.partes[n].inactiva || f[n] == 0.0) continue;  // (a part past 50 throws here)
    const double m = f[n] * momento(s, n, g, p, q, y0, z0);
    total += homogeneiza ? peso(s, n) * m : m;
  }
  return total;
}

}  // namespace

double TSeccion::CalculaArea() const { return suma(*this, Giro(0.0), 0, 0); }

double TSeccion::CalculaAreaBruta() const { return suma(*this, Giro(0.0), 0, 0, false); }

double TSeccion::CalculaAreaParte(int n) const {
  if (n < 1 || n > kMaxPartes) return 0.0;
  return sentido_parte(datos, n, false) * momento(*this, n, Giro(0.0), 0, 0);
}

double TSeccion::CalculaPerimetroParte(int n) const {
  if (n < 1 || n > kMaxPartes) return 0.0;
  const parte& p = datos.partes[n];
  double total = 0.0;
  for (int i = 2; i <= p.num_puntos; ++i)
    total += std::hypot(p.y[i] - p.y[i - 1], p.z[i] - p.z[i - 1]);
  return total;
}

// The second moments are taken about the centroid found first, and what is left of the first
// moment about it (the rounding of that centroid) is taken away as the parallel-axis term: taken
// about a far origin, the moment and that term would be large and nearly equal, and their
// difference would keep few digits.
double TSeccion::CalculaInerciaY() const {
  const Giro g(0.0);
  const double a = suma(*this, g, 0, 0);
  const double zg = divide(suma(*this, g, 0, 1), a);
  const double sz = suma(*this, g, 0, 1, true, 0.0, zg);
  return suma(*this, g, 0, 2, true, 0.0, zg) - divide(sz * sz, a);
}

double TSeccion::CalculaInerciaZ() const {
  const Giro g(0.0);
  const double a = suma(*this, g, 0, 0);
  const double yg = divide(suma(*this, g, 1, 0), a);
  const double sy = suma(*this, g, 1, 0, true, yg, 0.0);
  return suma(*this, g, 2, 0, true, yg, 0.0) - divide(sy * sy, a);
}

double TSeccion::CalculaInerciaPolar() const { return CalculaInerciaY() + CalculaInerciaZ(); }

double TSeccion::CalculaConstanteTorsion() const {
  return constante_torsion_seccion(datos, materiales.leyes, ArchivoSeccion(), materiales.carpeta);
}

double TSeccion::CalculaZg(double /*yc*/, double /*zc*/, double angulo) const {
  const Giro g(angulo);
  return divide(suma(*this, g, 0, 1), suma(*this, g, 0, 0));
}

double TSeccion::CalculaYg(double /*yc*/, double /*zc*/, double angulo) const {
  const Giro g(angulo);
  return divide(suma(*this, g, 1, 0), suma(*this, g, 0, 0));
}

double TSeccion::CalculaZgParte(int n, double /*yc*/, double /*zc*/, double angulo) const {
  const Giro g(angulo);
  return divide(momento(*this, n, g, 0, 1), momento(*this, n, g, 0, 0));
}

double TSeccion::CalculaAreaArmadura() const {
  double total = 0.0;
  for (int n = 1; n <= datos.num_partes; ++n) {
    const parte& p = datos.partes[n];
    if (p.tipo != u'P' && p.tipo != u'p') continue;  // active or not
    const double d_cm = 100.0 * p.diametro;
    total += p.num_barras * std::numbers::pi * d_cm * d_cm / 4.0;
  }
  return total;
}
