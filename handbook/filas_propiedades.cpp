// The figures of the section properties table and the placing data of a thin plate.

#include "handbook/filas_propiedades.hpp"

#include <cmath>

#include "common/numericos.hpp"
#include "section/contornos_seccion.hpp"
#include "section/seccion.hpp"

namespace app {

namespace {

// Inertias at or below this (m4) carry no section modulus.
constexpr double kInerciaNula = 1e-12;

double redondea(double x, int decimales) {
  const double f = std::pow(10.0, decimales);
  return std::round(x * f) / f;
}

// I over the fibre distance in cm3; 0 for a null inertia or a fibre on the centroid.
double modulo_resistente(double inercia, double distancia) {
  if (std::fabs(inercia) <= kInerciaNula || std::fabs(distancia) < 1e-12) return 0.0;
  return inercia / distancia * 1e6;
}

}  // namespace

FilaPropiedades calcula_fila_propiedades(TSeccion& s, int r) {
  seccion& d = s.datos;
  const int N = d.num_partes;
  const bool total = r < 1 || r > N;

  // A hole alone takes away what its outline holds: its figures are those of its outline as a
  // solid part, with the sign that turns it against the outline that holds it. (Left a hole, it
  // would go with the outline that holds it, left out here, and the row would have no area.)
  const bool hueco = !total && d.partes[r].tipo == u'H';
  const double signo = hueco ? sentido_parte(d, r, false) : 1.0;
  struct Restaura {
    seccion& d;
    int r;
    bool hueco;
    ~Restaura() {
      // Every part included again, as the section is left; the hole a hole again.
      for (int i = 1; i <= d.num_partes; ++i) d.partes[i].inactiva = false;
      if (hueco) d.partes[r].tipo = u'H';
    }
  } restaura{d, r, hueco};
  if (hueco) d.partes[r].tipo = u'X';

  // Only part r included (all for the total row).
  for (int i = 1; i <= N; ++i) d.partes[i].inactiva = total ? false : i != r;

  FilaPropiedades f;
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  if (total)
    s.CalculaLimites(ymin, ymax, zmin, zmax);
  else
    s.CalculaLimitesParte(r, ymin, ymax, zmin, zmax);

  const int parte_material = total ? 1 : r;
  if (N >= 1) {
    const int ley = d.partes[parte_material].ley;
    const double E = ley >= 1 && ley <= kMaxLeyes ? s.materiales.leyes[ley].modulo : 0.0;
    f.E = redondea(E / 1000.0, 0);
    double referencia = s.modulo_referencia;
    if (referencia == 0.0) {
      const int ley1 = d.partes[1].ley;
      if (ley1 >= 1 && ley1 <= kMaxLeyes) referencia = s.materiales.leyes[ley1].modulo;
    }
    f.n = referencia != 0.0 ? redondea(E / referencia, 2) : 0.0;
    if (!total) f.grupo = d.partes[r].grupo;
  }

  // A part without area (an outline that encloses nothing, a row without bars) has no centroid:
  // its second moments and moduli are 0.
  const double A = s.CalculaArea();
  f.A = redondea(signo * A * 1e4, 2);
  f.ymin = redondea(ymin * 100.0, 2);
  f.zmin = redondea(zmin * 100.0, 2);
  if (std::fabs(A) > 0.0) {
    const double Iy = s.CalculaInerciaY();
    const double Iz = s.CalculaInerciaZ();
    const double zg = s.CalculaZg(0.0, 0.0, 0.0);
    const double yg = s.CalculaYg(0.0, 0.0, 0.0);
    f.Iy = redondea(signo * Iy * 1e8, 2);
    f.Iz = redondea(signo * Iz * 1e8, 2);
    // z runs down the picture: the top fibre is zmin.
    f.Wy_sup = redondea(signo * modulo_resistente(Iy, zg - zmin), 2);
    f.Wy_inf = redondea(signo * modulo_resistente(Iy, zmax - zg), 2);
    f.Wz_izq = redondea(signo * modulo_resistente(Iz, yg - ymin), 2);
    f.Wz_der = redondea(signo * modulo_resistente(Iz, ymax - yg), 2);
  }
  f.b = redondea((ymax - ymin) * 100.0, 2);
  f.h = redondea((zmax - zmin) * 100.0, 2);
  return f;
}

void situa_chapa_delgada(const parte& p, double& y0, double& z0, double& alpha) {
  const double d12 = std::hypot(p.y[2] - p.y[1], p.z[2] - p.z[1]);
  const double d23 = std::hypot(p.y[3] - p.y[2], p.z[3] - p.z[2]);
  double dy = 0.0, dz = 0.0;
  if (d23 >= d12) {
    y0 = (p.y[4] + p.y[5]) / 2.0;
    z0 = (p.z[4] + p.z[5]) / 2.0;
    dy = p.y[3] - p.y[2];
    dz = p.z[3] - p.z[2];
  } else {
    y0 = (p.y[3] + p.y[4]) / 2.0;
    z0 = (p.z[3] + p.z[4]) / 2.0;
    dy = p.y[2] - p.y[1];
    dz = p.z[2] - p.z[1];
  }
  alpha = 360.0 - angulo_vector(dy, dz) * 180.0 / 3.14159265358979323846;
}

double ancho_interior_chapa(const parte& p) {
  return p.chapa_bt - p.chapa_c1 - p.chapa_b1 - p.chapa_c2 - p.chapa_eint1;
}

}  // namespace app
