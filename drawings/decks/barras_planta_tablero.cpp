// The drawers of the deck's plan bars.

#include "drawings/decks/barras_planta_tablero.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// Added to an axis azimuth to turn a mark square to the axis.
constexpr double kMedioPiBarraPlanta = std::numbers::pi / 2.0;

// True for the two layers where the bar strokes are left out and the texts take simpler positions
// beside the bar end.
bool capa_rotulos_barra_planta(const Reg_AtribDXF& atrib) {
  return atrib.Entero3 == 2 || atrib.Entero3 == 3;
}

double acimut_eje_barra_planta(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_eje);
}
double acimut_seccion_barra_planta(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_seccion);
}
double sesgo_seccion_barra_planta(const Reg_SeccionesTablero& s, int i) {
  return calcula_angulo_relativo_rad(s.secciones[i].acimut_seccion, s.secciones[i].acimut_eje);
}

// The side to give the offsets taken normal to the axis so that they land on the side of the
// bars and of the plan's edges: the section-line routines put "SUP" on the right of the axis
// direction, the normal ones on its left.
const char* lado_normal_barra_planta(const std::string& lado) {
  // Whatever is not "INF" counts as "SUP" and comes back as "INF".
  return lado == "INF" ? "SUP" : "INF";
}

// The end point on the skewed section line through P at distance b from the axis (outside skew
// mode, at a deck end); P moved normal to the axis when the section is square to it.
void punto_linea_esviada_barra_planta(const Reg_SeccionesTablero& s, int i, const std::string& lado,
                                      double b, double px, double py, bool regla_esviada, double& x,
                                      double& y) {
  const double az = acimut_eje_barra_planta(s, i);
  // The square offset is set first, so (x, y) is already valid on both early returns below.
  desplaza_punto_normal_cara(x, y, lado_normal_barra_planta(lado), px, py, b, az);
  if (!regla_esviada) return;
  const double d = acimut_seccion_barra_planta(s, i) - az;
  // Within 0.001 rad of a right angle the section is square to the axis and the normal offset
  // already lies on it.
  if (std::abs(std::abs(d) - 1.570796) <= 0.001) return;
  const double sg = lado == "INF" ? 1.0 : -1.0;
  // a is the run along the axis that keeps the point b away from the axis, measured square to it.
  // With azimuth 0, d = 60° and b = 5, a = 5 / 1.732 = 2.887, so "INF" gives (px + 2.887, py + 5),
  // on the 60° line through P; "SUP" gives the point mirrored through P.
  const double a = b / std::tan(d);
  x = px + sg * (a * std::cos(az) - b * std::sin(az));
  y = py + sg * (a * std::sin(az) + b * std::cos(az));
}

}  // namespace

int calcula_seccion_media_planta(int ia, int ib) {
  // Neighbouring sections skip the rounding: 2 and 3 give 3, where the half rule would give 2.
  if (ib - ia == 1) return ib;
  const int suma = ia + ib;
  if (suma % 2 == 0) return suma / 2;
  // A half: to the even one of its two neighbours.
  const int abajo = (suma - 1) / 2;
  // Sections 2 and 5 add up to 7: abajo = 3 is odd, so the result is 4. Sections 3 and 6 add up to
  // 9: abajo = 4 is even and stays.
  return abajo % 2 == 0 ? abajo : abajo + 1;
}

// Each point of the bar comes from the lambda punto, which turns an offset across the deck into
// plan coordinates. The label is then built from the end dot backwards along the axis: leader,
// description, mark. atrib is the caller's and keeps the radius and text settings given to it
// here.
void dibuja_barra_planta(TArchivoTexto& f, int i, const Reg_SeccionesTablero& secciones,
                         bool modo_esviado, const std::string& marca,
                         const std::string& descripcion, char tipo, const std::string& zona,
                         const std::string& lado, double inicio, double fin, double rotulo,
                         double anclaje, Reg_AtribDXF& atrib, double x0, double y0, double entrega,
                         int tipologia_puente) {
  const double az = acimut_eje_barra_planta(secciones, i);
  const double az2 = acimut_seccion_barra_planta(secciones, i);
  const double ca = std::cos(az);
  const double sa = std::sin(az);
  // Done before any offset is taken, so the bar, its label and its marks all move together.
  if (tipologia_puente == 0 && i == 1) {
    x0 -= entrega / 2.0 * ca;
    y0 -= entrega / 2.0 * sa;
  }
  // u is the radius of the end dot and also the switch for the label: at 0 the dot has no size and
  // the whole label block is skipped.
  const double u = (zona == "CEN" && lado == "INF") ? 0.0 : 0.05;
  const auto punto = [&](double o, double& x, double& y) {
    if (modo_esviado) {
      desplaza_punto_seccion_planta(i, lado, secciones, x0, y0, o, x, y);
    } else {
      desplaza_punto_direccion_planta(i, lado, secciones, x0, y0, o, x, y);
    }
  };
  const bool solo_textos = capa_rotulos_barra_planta(atrib);
  double wx, wy, sx, sy, tx, ty, smx, smy, spx, spy;
  punto(inicio, wx, wy);
  punto(fin, sx, sy);
  punto(rotulo, tx, ty);
  // The bar runs on to fin + u and the run to the label starts at fin - u, so the two strokes
  // overlap by 0.10 across the dot; with u = 0 they just meet at fin.
  punto(fin - u, smx, smy);
  punto(fin + u, spx, spy);

  if (!solo_textos) {
    escribe_linea_cdl(f, atrib, wx, wy, 0.0, spx, spy, 0.0);
    escribe_linea_cdl(f, atrib, smx, smy, 0.0, tx, ty, 0.0);
    atrib.Radio = u;
    escribe_circulo_cdl(f, atrib, sx, sy, 0.0);
  }
  if (zona == "VOL") {
    double ax, ay;
    // Measured back from the label end; a negative anclaje turns the stroke outwards.
    punto(rotulo - anclaje, ax, ay);
    escribe_linea_cdl(f, atrib, tx, ty, 0.0, ax, ay, 0.0);
  } else if (zona == "CEN") {
    double ax, ay;
    // Here the stroke starts at the bar's beginning, and the sign of anclaje does not matter.
    punto(std::abs(anclaje) + inicio, ax, ay);
    escribe_linea_cdl(f, atrib, wx, wy, 0.0, ax, ay, 0.0);
  }

  if (u != 0.0) {
    const double q = secciones.secciones[i].geometria[1] / (zona == "CEN" ? 6.0 : 4.0);
    // The leader aims at a point 10u = 0.5 behind the dot along the axis, then q across the deck,
    // which makes it slant.
    const double gx = sx - 10.0 * u * ca;
    const double gy = sy - 10.0 * u * sa;
    double hx, hy;
    if (comprueba_esviaje_re1_tablero()) {
      // Square to the axis: with azimuth 0 "SUP" moves the point to gy + q and "INF" to gy - q.
      const double sg = lado == "INF" ? -1.0 : 1.0;
      hx = gx - sg * q * sa;
      hy = gy + sg * q * ca;
    } else {
      desplaza_punto_direccion_cara(hx, hy, lado, gx, gy, q, az2);
    }
    atrib.AlturaTexto = 0.2;
    atrib.FactorAncho = 1.0;
    atrib.Entero9 = -3;
    // The text angle is in degrees, unlike the radians used for the sines and cosines here.
    atrib.AnguloTexto = convierte_acimut_a_grados(secciones.secciones[i].acimut_eje);
    atrib.Entero7 = 1;
    atrib.Entero2 = 1;
    // The advance of one character, 0.2; every text length below is a character count times h, so
    // height and factor must be set before this.
    const double h = atrib.AlturaTexto * atrib.FactorAncho;
    if (!solo_textos) escribe_linea_cdl(f, atrib, spx, spy, 0.0, hx, hy, 0.0);
    const int nd = longitud(descripcion);
    // The description has to end at the leader's tip, so its start is moved back by its length: 10
    // characters start 2.0 before it.
    const double xx = hx - nd * h * ca;
    const double xy = hy - nd * h * sa;
    if (!solo_textos) {
      escribe_texto_cdl(f, descripcion, atrib, xx - 0.05 * sa, xy + 0.05 * ca);
    } else {
      // Without a leader the description goes beside the bar's far end, four characters back, with
      // more clearance on side "INF".
      const double desvio = lado == "INF" ? 0.15 : 0.05;
      escribe_texto_cdl(f, descripcion, atrib, spx - 4.0 * h * ca - desvio * sa,
                        spy - 4.0 * h * sa + desvio * ca);
    }
    if (!solo_textos) escribe_linea_cdl(f, atrib, hx, hy, 0.0, xx, xy, 0.0);

    std::string m1 = marca;
    const int blanco = posicion(" ", m1);
    // m1 serves only to measure the mark, up to its first blank and at most 20 characters; the
    // text written below is the whole marca.
    if (blanco > 0) m1 = copia(m1, 1, blanco - 1);
    m1 = copia(m1, 1, 20);
    const int k = longitud(m1);
    double mx, my;
    if (!solo_textos) {
      // Half the mark's width plus 0.2 before the description, which puts the circle's centre 0.2
      // before it whatever the length: for k = 3 the mark starts 0.5 back and its middle is 0.3
      // further on.
      mx = xx - (k * h / 2.0 + 0.2) * ca;
      my = xy - (k * h / 2.0 + 0.2) * sa;
    } else {
      const double desvio = lado == "INF" ? 0.15 : 0.05;
      mx = spx - 3.0 * k * h * ca - desvio * sa;
      my = spy - 3.0 * k * h * sa + desvio * ca;
    }
    // Replaces the dot's radius u before the second circle is written.
    atrib.Radio = 0.22;
    escribe_texto_cdl(f, marca, atrib, mx, az < 0.0 ? my + 0.05 : my - 0.05);
    // The centre is half the mark's width along the axis and half a character height above its
    // base line; the 0.05 nudge of the text is not followed.
    escribe_circulo_cdl(f, atrib, mx + k * h / 2.0 * ca - h / 2.0 * sa,
                        my + k * h / 2.0 * sa + h / 2.0 * ca, 0.0);
  }

  if (tipo == 'S' && !solo_textos) {
    dibuja_trazo_cota(f, atrib, wx, wy, az, 1);
    if (zona != "CEN") dibuja_trazo_cota(f, atrib, tx, ty, az, 1);
  }
}

void dibuja_linea_tramo_planta(TArchivoTexto& f, int ia, int ib, int numero_tramos, int tramo,
                               bool modo_esviado, double entrega, const std::string& lado, double b,
                               double& xa, double& ya, double& xb, double& yb, Reg_AtribDXF& atrib,
                               const Reg_SeccionesTablero& secciones) {
  const int ultima = secciones.numero_secciones;
  if (ia == 1) {
    const double az = acimut_eje_barra_planta(secciones, ia);
    // The axis point is moved before the offset is taken, so the line end follows the seat: with
    // entrega = 0.5 it lies 0.45 beyond the section.
    xa -= (entrega - 0.05) * std::cos(az);
    ya -= (entrega - 0.05) * std::sin(az);
  }
  if (ib == ultima) {
    const double az = acimut_eje_barra_planta(secciones, ib);
    xb += (entrega - 0.05) * std::cos(az);
    yb += (entrega - 0.05) * std::sin(az);
  }

  // The two ends: along the skewed section line in skew mode (the offset stretched by the skew of
  // the end's own section), else normal to the axis or on the skewed line at a deck end.
  const auto extremo = [&](int i, double px, double py, bool regla_esviada, double& x, double& y) {
    if (modo_esviado) {
      // Dividing by the cosine keeps the line b away from the axis when measured square to it: a
      // skew of 30° and b = 5 give 5.774 along the section.
      desplaza_punto_direccion_cara(x, y, lado, px, py,
                                    b / std::cos(sesgo_seccion_barra_planta(secciones, i)),
                                    acimut_seccion_barra_planta(secciones, i));
    } else {
      punto_linea_esviada_barra_planta(secciones, i, lado, b, px, py, regla_esviada, x, y);
    }
  };
  double vx, vy, ex, ey;
  extremo(ia, xa, ya, ia == 1, vx, vy);
  extremo(ib, xb, yb, ib == ultima || tramo == numero_tramos, ex, ey);

  if (ia == ib) {
    escribe_linea_cdl(f, atrib, vx, vy, 0.0, ex, ey, 0.0);
  } else {
    int k = 1;
    escribe_punto_polilinea_bloques(f, k, ib, 1, vx, vy, atrib);
    k = 1;
    // At the deck end the section before the last gives no vertex: from 5 to 11 of 11 the inner
    // ones are 6 to 9, while from 5 to 8 they are 6 and 7.
    const int tope = ib == ultima ? ib - 2 : ib - 1;
    // Kept above every j of the loop, so only the closing call passes equal position and total.
    const int total = ib == ultima ? ultima : ib + 1;
    for (int j = ia + 1; j <= tope; ++j) {
      double px, py;
      if (modo_esviado) {
        // The section routine stretches the offset by the skew itself.
        calcula_punto_seccion_planta(j, lado, secciones, b, px, py);
      } else {
        calcula_punto_normal_eje_planta(j, lado_normal_barra_planta(lado), secciones, b, px, py);
      }
      // A section no farther from x = 0 than the start is dropped, so that a skewed start lying
      // ahead of it does not make the line double back; k counts only the vertices written.
      if (std::abs(px) > std::abs(vx)) {
        ++k;
        escribe_punto_polilinea_bloques(f, k, j, total, px, py, atrib);
      }
    }
    ++k;
    escribe_punto_polilinea_bloques(f, k, k, k, ex, ey, atrib);
  }
  xa = vx;
  ya = vy;
  xb = ex;
  yb = ey;
}

void dibuja_trazos_extremos_tramo(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, int ia,
                                  Reg_AtribDXF& atrib, double xa, double ya, double xb, double yb,
                                  int ib) {
  // Each end uses its own section's azimuth, as the axis may turn between them.
  dibuja_trazo_cota(f, atrib, xa, ya, acimut_eje_barra_planta(secciones, ia) + kMedioPiBarraPlanta,
                    1);
  dibuja_trazo_cota(f, atrib, xb, yb, acimut_eje_barra_planta(secciones, ib) + kMedioPiBarraPlanta,
                    1);
}
