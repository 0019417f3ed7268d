/*
 * Turns azimuths and section records into plan coordinates for the deck drawings, and finds which
 * section belongs to an abscissa. The section routines look the record up through one checked
 * accessor, take the axis point as origin where none is given, and then offset it along the
 * section line or normal to the axis. The point, line and polygon routines below them work on bare
 * coordinates and need no section. Results come back through reference parameters, and nothing is
 * remembered between calls. The abscissa search stands apart: it reads the diaphragm widths from
 * the project data file each time it is called.
 */
#include "drawings/decks/geometria_tablero.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/numericos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double Pi = std::numbers::pi;

// The section record's values this file reads, by their place in the record.
const Reg_SeccionTablero& seccion_geo(const Reg_SeccionesTablero& t, int i) {
  // Every section lookup in these routines passes this test, so a bad number stops with a message
  // naming the section.
  if (i < 1 || i > kMaxSeccionesTablero) {
    throw ErrorRango("Sección " + std::to_string(i) + " fuera de la tabla de secciones");
  }
  return t.secciones[i];
}
double acimut_eje(const Reg_SeccionTablero& s) { return s.acimut_eje; }
double acimut_seccion(const Reg_SeccionTablero& s) { return s.acimut_seccion; }
// Entries 2 and 3 of the setting-out values are the plan x and y; the other routines reach them
// only through these two accessors.
double x_planta(const Reg_SeccionTablero& s) { return s.replanteo[2]; }
double y_planta(const Reg_SeccionTablero& s) { return s.replanteo[3]; }

// The comparison is exact: "inf" or an empty text counts as the positive side.
double signo_cara(const std::string& cara) { return cara == "INF" ? -1.0 : 1.0; }

// The plan drawing coordinates of the axis point of section i.
void origen_seccion(const Reg_SeccionesTablero& t, int i, double& x, double& y) {
  const Reg_SeccionTablero& s1 = seccion_geo(t, 1);
  const Reg_SeccionTablero& si = seccion_geo(t, i);
  // Plan coordinates are taken relative to section 1, so section 1 itself falls at (0, -50).
  x = x_planta(si) - x_planta(s1);
  y = y_planta(si) - y_planta(s1) - 50.0;
}

// Distance along the section line of section s for an offset p normal to the axis, and the
// drawing angle of the section line.
void recorrido_seccion(const Reg_SeccionTablero& s, double p, double& t, double& g) {
  g = convierte_acimut_a_radianes(acimut_seccion(s));
  const double sesgo = calcula_angulo_relativo_rad(acimut_seccion(s), acimut_eje(s));
  // Dividing by the cosine stretches the offset so that its component normal to the axis stays p.
  // With section azimuth 150 and axis azimuth 0 the skew is -pi/4, and p = 5 gives t = 7.07.
  t = p / std::cos(sesgo);
}

}  // namespace

// Azimuth 0 gives pi/2, 100 gives 0 and 200 gives -pi/2. The result is not brought into a fixed
// range, which does not matter to sines and cosines.
double convierte_acimut_a_radianes(double acimut) { return (100.0 - acimut) * Pi / 200.0; }

double convierte_acimut_a_radianes2(double acimut) { return convierte_acimut_a_radianes(acimut); }

// A turn has no origin to shift, so only sense and unit change: 50 grads clockwise gives -pi/4.
double convierte_giro_a_radianes(double giro) { return -giro * Pi / 200.0; }

double calcula_angulo_relativo_rad(double a, double b) { return (100.0 - (a - b)) * Pi / 200.0; }

void calcula_borde_seccion_planta(int i, int codigo, const std::string& cara,
                                  const Reg_SeccionesTablero& secciones, double& x, double& y) {
  const Reg_SeccionTablero& s = seccion_geo(secciones, i);
  double p = 0.0;
  switch (codigo) {
    case 2: p = s.geometria[1] / 2.0; break;
    case 3: p = s.geometria[2] / 2.0; break;
    case 4: p = s.geometria[7] / 2.0; break;
    // The product of values 8 and 9 is taken off each side: with value 7 = 10, value 8 = 2 and
    // value 9 = 0.25 the half width is (10 - 1) / 2 = 4.5.
    case 5: p = (s.geometria[7] - 2.0 * s.geometria[8] * s.geometria[9]) / 2.0; break;
    // Code 1 and any unknown code end on the axis point.
    default: p = 0.0; break;
  }
  calcula_punto_seccion_planta(i, cara, secciones, p, x, y);
}

void calcula_punto_seccion_planta(int i, const std::string& cara,
                                  const Reg_SeccionesTablero& secciones, double d, double& x,
                                  double& y) {
  double x0 = 0.0;
  double y0 = 0.0;
  origen_seccion(secciones, i, x0, y0);
  desplaza_punto_seccion_planta(i, cara, secciones, x0, y0, d, x, y);
}

void calcula_punto_normal_eje_planta(int i, const std::string& cara,
                                     const Reg_SeccionesTablero& secciones, double d, double& x,
                                     double& y) {
  double x0 = 0.0;
  double y0 = 0.0;
  origen_seccion(secciones, i, x0, y0);
  const double p = d * signo_cara(cara);
  // Uses the axis azimuth alone, so no division by a cosine is needed and the distance is exactly
  // d.
  const double h = convierte_acimut_a_radianes(acimut_eje(seccion_geo(secciones, i)));
  x = x0 - p * std::sin(h);
  y = y0 + p * std::cos(h);
}

void desplaza_punto_seccion_planta(int i, const std::string& cara,
                                   const Reg_SeccionesTablero& secciones, double x0, double y0,
                                   double d, double& x, double& y) {
  double t = 0.0;
  double g = 0.0;
  recorrido_seccion(seccion_geo(secciones, i), d * signo_cara(cara), t, g);
  x = x0 + t * std::cos(g);
  y = y0 + t * std::sin(g);
}

void desplaza_punto_direccion_planta(int i, const std::string& cara,
                                     const Reg_SeccionesTablero& secciones, double x0, double y0,
                                     double d, double& x, double& y) {
  const Reg_SeccionTablero& s = seccion_geo(secciones, i);
  const double p = d * signo_cara(cara);
  const double g = convierte_acimut_a_radianes(acimut_seccion(s)) +
                   calcula_angulo_relativo_rad(acimut_seccion(s), acimut_eje(s));
  x = x0 + p * std::cos(g);
  y = y0 + p * std::sin(g);
}

double calcula_longitud_eje_planta(int n, const Reg_SeccionesTablero& secciones) {
  // At least one stretch is always measured, so n = 0 or a negative n also gives the length from
  // section 1 to section 2.
  const int ultima = n < 2 ? 2 : n;
  double longitud = 0.0;
  double xa = 0.0;
  double ya = 0.0;
  origen_seccion(secciones, 1, xa, ya);
  for (int k = 2; k <= ultima; ++k) {
    double xb = 0.0;
    double yb = 0.0;
    origen_seccion(secciones, k, xb, yb);
    // The shift of the drawing origin cancels in the differences, so this is the true plan length
    // of the stretch.
    longitud += std::hypot(xb - xa, yb - ya);
    xa = xb;
    ya = yb;
  }
  return longitud;
}

void desplaza_punto_direccion_cara(double& x, double& y, const std::string& cara, double x0,
                                   double y0, double d, double a) {
  const double p = d * signo_cara(cara);
  x = x0 + p * std::cos(a);
  y = y0 + p * std::sin(a);
}

void desplaza_punto_normal_cara(double& x, double& y, const std::string& cara, double x0,
                                double y0, double d, double a) {
  const double p = d * signo_cara(cara);
  x = x0 - p * std::sin(a);
  y = y0 + p * std::cos(a);
}

void desplaza_punto_normal(double x0, double y0, double& x, double& y, double a, double r) {
  x = x0 - r * std::sin(a);
  y = y0 + r * std::cos(a);
}

void desplaza_punto_acimut(double& x, double& y, double x0, double y0, double dx, double dy,
                           double a) {
  x = x0 + dx * std::sin(a);
  y = y0 + dy * std::cos(a);
}

void desplaza_punto_diagonal(double& x, double& y, double x0, double y0, double dx, double dy,
                             double a) {
  // The 45-degree form expands to dx (cos a + sin a) and dy (cos a - sin a): with dx = dy = 1 and
  // a = pi/2 the corner goes to (1, -1).
  x = x0 + std::sqrt(2.0) * dx * std::cos(Pi / 4.0 - a);
  y = y0 + std::sqrt(2.0) * dy * std::sin(Pi / 4.0 - a);
}

void proyecta_segmento_paralela(double x1, double y1, double x2, double y2, double x3, double y3,
                                double& xa, double& ya, double& xb, double& yb) {
  // Horizontal and vertical segments are handled apart because the slope m, or its perpendicular
  // -1 / m, would divide by zero.
  if (y1 == y2) {
    xa = x1;
    ya = y3;
    xb = x2;
    yb = y3;
    return;
  }
  if (x1 == x2) {
    xa = x3;
    ya = y1;
    xb = x3;
    yb = y2;
    return;
  }
  const double m = (y2 - y1) / (x2 - x1);
  const double n = -1.0 / m;
  const double c = y3 - m * x3;  // the parallel through P3
  const double c1 = y1 - n * x1;
  const double c2 = y2 - n * x2;
  // Each foot is where the perpendicular through P1 or P2 meets the parallel. For P1 (0, 0), P2
  // (2, 2) and P3 (0, 2), c = 2, c1 = 0 and c2 = 4, giving A (-1, 1) and B (1, 3).
  xa = (c1 - c) / (m - n);
  ya = n * xa + c1;
  xb = (c2 - c) / (m - n);
  yb = m * xb + c;
}

void pie_perpendicular_recta(double x1, double y1, double x2, double y2, double x3, double y3,
                             double& x, double& y) {
  if (y1 == y2) {
    x = x3;
    y = y1;
    return;
  }
  if (x1 == x2) {
    x = x1;
    y = y3;
    return;
  }
  const double m = (y2 - y1) / (x2 - x1);
  const double c = y1 - m * x1;
  // Equates the line with the perpendicular y = y3 - (x - x3) / m. For P1 (0, 0), P2 (2, 2) and P3
  // (0, 2) it gives x = 1, y = 1.
  x = ((x3 / m + y3) - c) / (m + 1.0 / m);
  y = m * x + c;
}

void transforma_puntos_giro(int n, int e, TablaFija<double, 1, kMaxPuntosSimbolos>& x, double p,
                            double q, double a, TablaFija<double, 1, kMaxPuntosSimbolos>& y) {
  const int ultimo = n + e;
  // Refused before any point is touched, so a list too long is left as it was.
  if (ultimo > kMaxPuntosSimbolos) {
    throw ErrorRango("Demasiados puntos para girar: " + std::to_string(ultimo));
  }
  const double c = std::cos(a);
  const double s = std::sin(a);
  for (int k = 1; k <= ultimo; ++k) {
    // Both differences are taken before x[k] is overwritten, since the new y needs the old x. The
    // result is left relative to (p, q), not moved back.
    const double u = x[k] - p;
    const double v = y[k] - q;
    x[k] = u * c + v * s;
    y[k] = -u * s + v * c;
  }
}

void dibuja_poligono_girado(TArchivoTexto& f, int n, TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                            double cx, double cy, double a,
                            TablaFija<double, 1, kMaxPuntosSimbolos>& y, Reg_AtribDXF& atrib) {
  if (n < 1) return;
  // The negated angle makes the clockwise transform turn counter-clockwise. It leaves the points
  // relative to the centre, so the second call, with angle 0 and the centre negated, adds the
  // centre back.
  transforma_puntos_giro(n, 0, x, cx, cy, -a, y);
  transforma_puntos_giro(n, 0, x, -cx, -cy, 0.0, y);
  for (int k = 1; k < n; ++k) {
    escribe_linea_cdl(f, atrib, x[k], y[k], 0.0, x[k + 1], y[k + 1], 0.0);
  }
  // Closes the outline; with n = 1 the loop draws nothing and this is a line of zero length.
  escribe_linea_cdl(f, atrib, x[n], y[n], 0.0, x[1], y[1], 0.0);
}

std::int32_t busca_riostra_en_abscisa(double x, int divisiones, int num_luces,
                                      const Reg_LucesTablero& luces) {
  escribe_mensaje_menu("Leyendo Apoyos");
  TArchivoTexto f;
  abre_lectura_halt_tablero(f, "", ArchivoDatos);
  // A missing block leaves the file at its end, where both reads find 0.
  busca_cabecera_tablero_planos("**ANCHO_RIOSTRA", f);
  // The order of the reads matters: the end diaphragm width comes first in the block, the support
  // width second.
  const double ancho_extremo = f.lee_real();
  const double ancho_apoyo = f.lee_real();
  f.cierra();

  // Keeps the loops below inside the span table.
  if (num_luces > kMaxVanosTablero) num_luces = kMaxVanosTablero;
  const std::int32_t ultima = num_luces * divisiones + 1;
  if (x == 0.0) return 1;

  std::int32_t r = 1;
  if (-ancho_extremo / 2.0 <= x && x <= ancho_extremo / 2.0) return 1;

  // A point inside a support diaphragm gives the section at the end of that span.
  bool en_apoyo = false;
  double suma = 0.0;
  for (int g = 1; g <= num_luces; ++g) {
    // suma is the abscissa of the end of span g. With spans of 20 and 30, 10 divisions and a width
    // of 1, x = 20.3 lies within 19.5 to 20.5 and gives section 11.
    suma += luces.luces[g];
    if (suma - ancho_apoyo / 2.0 <= x && x <= suma + ancho_apoyo / 2.0) {
      r = g * divisiones + 1;
      en_apoyo = true;
    }
  }
  if (!en_apoyo) {
    // Count the sections at or before x, span by span, with the step rounded to the hundredth.
    double total = 0.0;
    for (int g = 1; g <= num_luces; ++g) total += luces.luces[g];
    double s = 0.0;
    double inicio = 0.0;
    for (int g = 1; g <= num_luces; ++g) {
      const double luz = luces.luces[g];
      const double paso = divisiones > 0 ? std::round(luz / divisiones * 100.0) / 100.0 : 0.0;
      // A step of zero, from no divisions or from rounding, would never end the loop, so such a
      // span is passed over.
      if (paso > 0.0) {
        while (luz + inicio > s) {
          s += paso;
          // Counts each step that starts at or before x. In a span of 20 with steps of 2, x = 5
          // counts the starts 0, 2 and 4, so r goes from 1 to 4, the section at abscissa 6.
          if (!(s - paso > x)) ++r;
        }
      }
      // Moving s to the full length leaves the remaining spans no steps to make. Where the test
      // fails, later steps start beyond x and add nothing.
      if (x < luz) s = total;
      inicio += luz;
    }
  }
  // A step rounded down can add one too many: a span of 10 in 3 divisions steps by 3.33, so x = 12
  // counts four starts and reaches 5, brought back here to 4.
  return r > ultima ? ultima : r;
}
