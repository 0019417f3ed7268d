/*
 * Draws each symbol by working out its corner points from one or two reference points and handing
 * them, in drawing order, to escribe_linea_dxf and escribe_texto_dxf. Variants that differ only in
 * direction share one private routine, steered by a signed size, a signed direction or an
 * OrientacionMarca table. The caller's Reg_AtribDXF travels through every call by reference, so
 * what one symbol sets in it is what the next one starts from. The symbols that depend on settings
 * read all of them before they change the record or write a line, so a setting that fails to
 * convert leaves no half-drawn symbol.
 */
#include "drawings/shell/simbolos_dxf.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The most hatch lines one loop of the hatched arrow may take: a spacing so small that it needs
// more would fill the file for nothing, and one below the rounding step of t never ends.
constexpr double kPasosRayadoMaximos = 10000.0;

double real_ajuste(const char* campo) { return convierte_real_sistema(AjustesDXF.Texto(campo)); }
int entero_ajuste(const char* campo) { return convierte_entero_sistema(AjustesDXF.Texto(campo)); }

void linea(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2, double y2) {
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// The sign of k turns the arrow over: with the apex at y = 3, k = 0.05 puts the base at 3.05 and k
// = -0.05 puts it at 2.95. The leader leaves from the middle of the base, (x, y + k), not from the
// apex.
void flecha_nivel(TArchivoTexto& f, Reg_AtribDXF& atrib, double k, double x, double y, double x2,
                  double y2, double x3, double y3) {
  linea(f, atrib, x, y, x + k, y + k);
  linea(f, atrib, x + k, y + k, x - k, y + k);
  linea(f, atrib, x - k, y + k, x, y);
  linea(f, atrib, x, y, x, y + k);
  linea(f, atrib, x, y + k, x2, y2);
  linea(f, atrib, x2, y2, x3, y3);
}

// The three orientations of the axis-end marks: u the direction the mark points to, v across it,
// n the side of the half fill, and the cross line's ends (p, q) along v at each point.
struct OrientacionMarca {
  double ux, uy, vx, vy, nx, ny;
  // Factors of c and f: p = pc·c + pf·f, q = qc·c + qf·f, at the first and the second point.
  double p1c, p1f, q1c, q1f;
  double p2c, p2f, q2c, q2f;
};

// With c = 0.1 and f = 0.3 the cross line runs from 0.1 to -0.3 along v at the first point and
// from -0.1 to 0.3 at the second, so the long sides face opposite ways. kMarcaDer differs from
// this one only in the sign of u.
constexpr OrientacionMarca kMarcaIzq{-1, 0, 0, 1, 0, -1, 1, 0, 0, -1, -1, 0, 0, 1};
constexpr OrientacionMarca kMarcaSup{0, 1, 1, 0, 1, 0, -1, 0, -1, 1, 1, 0, 0, -1};
constexpr OrientacionMarca kMarcaDer{1, 0, 0, 1, 0, -1, 1, 0, 0, -1, -1, 0, 0, 1};

enum class TextoMarca { Izquierda, Superior, Derecha };

// Everything is laid out in the local frame (s, w) of the mark, with s = 0 at the axis point, and
// X and Y turn it into drawing coordinates; one sequence of lines thus serves the three
// orientations.
void marca_extremo(TArchivoTexto& f, Reg_AtribDXF& atrib, const OrientacionMarca& o, bool primero,
                   double px, double py, double a, double b, double c, double d, double e,
                   double fl) {
  // The point s along u and w along v.
  const auto X = [&](double s, double w) { return px + s * o.ux + w * o.vx; };
  const auto Y = [&](double s, double w) { return py + s * o.uy + w * o.vy; };
  linea(f, atrib, X(b + c, d), Y(b + c, d), px, py);
  linea(f, atrib, X(b + c, -d), Y(b + c, -d), px, py);
  linea(f, atrib, X(b, 0), Y(b, 0), X(b, -a), Y(b, -a));
  linea(f, atrib, X(b, 0), Y(b, 0), X(b, a), Y(b, a));
  // Equal c and d would divide by zero below, so the fill is left out. With d below c the loop
  // still draws its first line, at t = 0, and then stops.
  if (d != c) {
    for (double t = 0.0;;) {
      // Each fill line starts at the bar and gets shorter as t moves it sideways: at t = 0 it
      // reaches the point, halfway (d - c = 0.02, t = 0.01) it starts at b / 2, and at t = d - c
      // its length is zero.
      const double s = b * t / (d - c);
      linea(f, atrib, X(b, 0) + t * o.nx, Y(b, 0) + t * o.ny, X(s, 0) + t * o.nx,
            Y(s, 0) + t * o.ny);
      t += 0.005;
      if (!(t <= d - c)) break;
    }
  }
  linea(f, atrib, X(b, 0), Y(b, 0), X(b + e, 0), Y(b + e, 0));
  // The cross line sits c before the far end of the stem, which ends at b + e.
  const double s = b + e - c;
  const double p = primero ? o.p1c * c + o.p1f * fl : o.p2c * c + o.p2f * fl;
  const double q = primero ? o.q1c * c + o.q1f * fl : o.q2c * c + o.q2f * fl;
  linea(f, atrib, X(s, p), Y(s, p), X(s, q), Y(s, q));
}

void marcas_extremos(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto, double x1,
                     double y1, double x2, double y2, const OrientacionMarca& o,
                     TextoMarca donde) {
  const double a = real_ajuste("Edit429");
  const double b = real_ajuste("Edit430");
  const double c = real_ajuste("Edit431");
  const double d = real_ajuste("Edit432");
  const int color = entero_ajuste("Edit433");
  const double e = real_ajuste("Edit434");
  const double fl = real_ajuste("Edit435");
  const double h = real_ajuste("Edit413");
  atrib.AnguloTexto = 0.0;
  atrib.Entero2 = color;
  atrib.AlturaTexto = h;
  marca_extremo(f, atrib, o, true, x1, y1, a, b, c, d, e, fl);
  marca_extremo(f, atrib, o, false, x2, y2, a, b, c, d, e, fl);
  // Both marks are written before this change, so they keep the configured colour and only the
  // texts take colour 4.
  atrib.Entero2 = 4;
  const double n = longitud(texto);
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    switch (donde) {
      case TextoMarca::Izquierda:
        escribe_texto_dxf(f, texto, atrib, x + 0.05, y - h / 2.0);
        break;
      case TextoMarca::Superior:
        // Centres the text by taking its width as n times h: 4 characters of height 0.2 start 0.4
        // to the left of the point.
        escribe_texto_dxf(f, texto, atrib, x - n * h / 2.0, y - h - 0.05);
        break;
      case TextoMarca::Derecha:
        escribe_texto_dxf(f, texto, atrib, x + 1.2, y);
        break;
    }
  }
  atrib.Entero2 = 0;
}

}  // namespace

void dibuja_marca_nivel(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double x_fin,
                        double y_rotulo) {
  linea(f, atrib, x, y, x - 0.05, y - 0.05);
  linea(f, atrib, x - 0.05, y - 0.05, x + 0.05, y - 0.05);
  linea(f, atrib, x + 0.05, y - 0.05, x, y);
  linea(f, atrib, x, y, x, y_rotulo);
  linea(f, atrib, x, y_rotulo, x_fin, y_rotulo);
}

void dibuja_flecha_nivel_abajo(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double x2, double y2, double x3, double y3) {
  flecha_nivel(f, atrib, 0.05, x, y, x2, y2, x3, y3);
}

void dibuja_flecha_nivel_arriba(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                double x2, double y2, double x3, double y3) {
  flecha_nivel(f, atrib, -0.05, x, y, x2, y2, x3, y3);
}

// Each segment starts where the previous one ends. From (0, 0) to (5, 0) the path is (-0.1, 0),
// (0, -0.1), (5, -0.1), (5.1, 0), (5, 0), so the long line lies 0.1 below the given points. The
// zig-zags stick outwards only when x1 is to the left of x2.
void dibuja_linea_corte_dxf(TArchivoTexto& f, double x1, double y1, double x2, double y2, double,
                            double, double, Reg_AtribDXF& atrib) {
  linea(f, atrib, x1, y1, x1 - 0.1, y1);
  linea(f, atrib, x1 - 0.1, y1, x1, y1 - 0.1);
  linea(f, atrib, x1, y1 - 0.1, x2, y2 - 0.1);
  linea(f, atrib, x2, y2 - 0.1, x2 + 0.1, y2);
  linea(f, atrib, x2 + 0.1, y2, x2, y2);
}

void dibuja_simbolo_rayado_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  const double a = real_ajuste("Edit478");
  const double b = real_ajuste("Edit479");
  const double c = real_ajuste("Edit480");
  const double d = real_ajuste("Edit481");
  const int color = entero_ajuste("Edit482");
  const std::string capa = AjustesDXF.Texto("Edit483");
  const double g = real_ajuste("Edit484");
  atrib.Entero2 = color;
  atrib.Capa = capa;
  atrib.AnguloTexto = 0.0;
  // Upper outline, then the same mirrored about the axis.
  for (const double s : {1.0, -1.0}) {
    linea(f, atrib, x - a, y + s * (c + d), x, y);
    linea(f, atrib, x - a, y + s * (c + d), x - a, y + s * d);
    linea(f, atrib, x - a, y + s * d, x - a - b, y + s * d);
    linea(f, atrib, x - a - b, y + s * d, x - a - b, y);
  }
  // The hatch loops end only with a positive spacing.
  if (!(g > 0.0)) {
    // The outline is already in the file at this point; only the hatch is given up. The negated
    // test also catches a spacing that is not a number.
    escribe_mensaje_menu("Separación de rayado FL_g no positiva: flecha sin rayado");
    return;
  }
  const double ancho = c + d;
  // The larger of the two half widths bounds both loops, since the head runs to c + d and the tail
  // to d.
  if (std::max(ancho, d) / g > kPasosRayadoMaximos) {
    escribe_mensaje_menu("Separación de rayado FL_g demasiado pequeña: flecha sin rayado");
    return;
  }
  for (double t = 0.0;;) {
    // On the axis the line reaches the tip (also when the head has no width).
    const double xt = t == 0.0 ? x : x - a * t / ancho;
    // The sloping edge gives the line's end by similar triangles: with a = 0.4, ancho = 0.2 and t
    // = 0.1 it stops 0.2 short of the tip.
    linea(f, atrib, x - a, y + t, xt, y + t);
    linea(f, atrib, x - a, y - t, xt, y - t);
    t += g;
    if (!(t <= ancho)) break;
  }
  // t starts again from the axis with the same step, so the tail lines continue those of the head
  // at equal heights.
  for (double t = 0.0;;) {
    linea(f, atrib, x - a - b, y + t, x - a, y + t);
    linea(f, atrib, x - a - b, y - t, x - a, y - t);
    t += g;
    if (!(t <= d)) break;
  }
}

void dibuja_simbolo_pendiente_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, std::string& texto,
                                  double xA, double yA, double xB, double yB) {
  // Set before the early return, so the record's text height changes even when nothing is drawn.
  atrib.AlturaTexto = 0.09;
  if (xA == xB || yA == yB) return;
  // A rise of 10 over a run of 4 gives 2.5 and the text "2". The text stays in the caller's
  // string, so reusing that string for another slope repeats the old ratio unless it is emptied
  // first.
  if (texto.empty()) texto = std::to_string(redondea_par(std::fabs((yA - yB) / (xA - xB))));
  const double mx = (xA + xB) / 2.0;
  const double my = (yA + yB) / 2.0;
  // sx: the side of the legs; sy: the vertical leg's direction.
  const double sx = xA < xB ? 1.0 : -1.0;
  const double sy = yB < yA ? -1.0 : 1.0;
  // Only a slope falling to the right with A on the left resets the rotation; in the other cases
  // the texts take the one the caller left.
  if (sy < 0 && sx > 0) atrib.AnguloTexto = 0.0;
  // For A = (0, 0) and B = (2, 6) the midpoint is (1, 3): the horizontal leg goes from x = 1.25 to
  // 1.35, the vertical one up to y = 3.35, "1" is placed at (1.25, 2.8) and the ratio "3" at (1.4,
  // 3.2).
  linea(f, atrib, mx + sx * 0.25, my, mx + sx * 0.35, my);
  linea(f, atrib, mx + sx * 0.35, my, mx + sx * 0.35, my + sy * 0.35);
  // The "1" goes on the side of the horizontal leg away from the vertical one: above when that leg
  // goes down, below when it goes up.
  escribe_texto_dxf(f, "1", atrib, mx + sx * 0.25, sy < 0 ? my + 0.13 : my - 0.2);
  // The last case stands its ratio 0.5 off the midpoint, the others 0.4.
  const double dx = (sy > 0 && sx < 0) ? 0.5 : 0.4;
  escribe_texto_dxf(f, texto, atrib, mx + sx * dx, my + sy * 0.2);
}

void dibuja_marcas_extremos_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double) {
  marcas_extremos(f, atrib, texto, x1, y1, x2, y2, kMarcaIzq, TextoMarca::Izquierda);
}

void dibuja_marcas_extremos_sup(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double) {
  marcas_extremos(f, atrib, texto, x1, y1, x2, y2, kMarcaSup, TextoMarca::Superior);
}

void dibuja_marcas_extremos_der(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2, double) {
  marcas_extremos(f, atrib, texto, x1, y1, x2, y2, kMarcaDer, TextoMarca::Derecha);
}

void escribe_texto_punto_dxf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                             double x, double y) {
  atrib.AnguloTexto = 0.0;
  // A scaled copy: the caller's height stays, so repeated texts keep their size.
  Reg_AtribDXF escalado = atrib;
  escalado.AlturaTexto = atrib.AlturaTexto * EscalaDibujo;
  escribe_texto_dxf(f, texto, escalado, x, y);
  // The entity writer may map the layer name in the record it receives, here the copy; handing it
  // back leaves the caller's record as a direct call would.
  atrib.Capa = escalado.Capa;
}

namespace {

constexpr double kCabezaFlechaCota = 0.05;

// sentido is 1 or -1 and puts the base behind the apex: for x1 = 2 it lies at 1.95 or 2.05,
// reaching 0.025 to each side of y1. Unlike in flecha_nivel, the leader starts at the apex itself.
void flecha_cota(TArchivoTexto& f, Reg_AtribDXF& atrib, double sentido, double x1, double y1,
                 double x2, double y2, double x3, double y3) {
  const double xb = x1 - sentido * kCabezaFlechaCota;
  const double e = kCabezaFlechaCota / 2.0;
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, xb, y1 + e, 0.0);
  escribe_linea_dxf(f, atrib, xb, y1 + e, 0.0, xb, y1 - e, 0.0);
  escribe_linea_dxf(f, atrib, xb, y1 - e, 0.0, x1, y1, 0.0);
  escribe_linea_dxf(f, atrib, xb, y1, 0.0, x1, y1, 0.0);
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
  escribe_linea_dxf(f, atrib, x2, y2, 0.0, x3, y3, 0.0);
}

}  // namespace

void dibuja_flecha_cota_derecha(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                double x2, double y2, double x3, double y3) {
  flecha_cota(f, atrib, 1.0, x1, y1, x2, y2, x3, y3);
}

void dibuja_flecha_cota_izquierda(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2, double x3, double y3) {
  flecha_cota(f, atrib, -1.0, x1, y1, x2, y2, x3, y3);
}
