// One bearing in the front elevation. The pad or catalogue bearing is centred between its two
// seats; the seats slope by s = sin(angulo_peralte) from the axis, so every point of a seat
// surface lies offset·s above or below the axis level of that seat.

#include "drawings/abutments/neoprenos_alzado_estribo.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A hatch of more lines than this is a band of nonsensical size (50 m at a 0.005 step).
constexpr double kMaxLineasRayadoApoyo = 10000.0;

struct PuntoApoyo {
  double x, y;
};

// Drawing state of one bearing: the file, the attribute record and the point table.
class DibujoApoyo {
 public:
  // Holds references to the caller's objects, so they must outlive it, and points stored through
  // it stay in the caller's table after the drawing is done.
  DibujoApoyo(TArchivoTexto& entidades, Reg_AtribDXF& atributos, Ptos& puntos)
      : entidades_(entidades), atributos_(atributos), puntos_(puntos) {}

  // Overwrites whatever the table held at k; the index is not checked, so it must lie within the
  // table.
  void pon(int k, double x, double y) {
    puntos_.Ptos_x[k] = x;
    puntos_.Ptos_y[k] = y;
  }
  PuntoApoyo p(int k) const { return {puntos_.Ptos_x[k], puntos_.Ptos_y[k]}; }

  void linea(PuntoApoyo a, PuntoApoyo b) {
    escribe_linea_dxf(entidades_, atributos_, a.x, a.y, 0.0, b.x, b.y, 0.0);
  }
  // An int argument is a table index and is read at the moment of drawing, so pon must have stored
  // that point first; otherwise the line would run to an older value.
  void linea(int a, int b) { linea(p(a), p(b)); }
  void linea(PuntoApoyo a, int b) { linea(a, p(b)); }
  void linea(int a, PuntoApoyo b) { linea(p(a), b); }

 private:
  TArchivoTexto& entidades_;
  Reg_AtribDXF& atributos_;
  Ptos& puntos_;
};

void avisa_apoyo(int b, int i, const std::string& motivo) {
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("Estribo " + std::to_string(b) + ", apoyo " + std::to_string(i) + ": " +
                       motivo + "; no se dibuja");
}

// The text of a value as a number; false (and the memo line) when it is not one.
bool lee_valor_apoyo(const std::string& texto, const char* campo, int b, int i, double& valor) {
  // The finite test also turns away infinities and NaN, which would otherwise pass into the
  // coordinates of every line.
  if (intenta_real_sistema(texto, valor) && std::isfinite(valor)) return true;
  avisa_apoyo(b, i, std::string(campo) + " \"" + texto + "\" no es un número");
  return false;
}

// Elastomeric pad, types 0 (with its notched top) and 1.
void dibuja_neopreno(DibujoApoyo& d, const datos_geometria_apoyos& a, bool entallado, double x0,
                     double y0, double D, double s, int b, int i) {
  // A `largo` of exactly "0" marks a circular pad, whose width across the elevation is then taken
  // from `ancho`.
  const bool circular = a.largo == "0";
  double W = 0.0, altura = 0.0;
  if (!lee_valor_apoyo(circular ? a.ancho : a.largo, circular ? "ancho" : "largo", b, i, W) ||
      !lee_valor_apoyo(a.altura_bruta, "altura bruta", b, i, altura)) {
    return;
  }
  // Millimetres become metres and w is half the width: 400 gives w = 0.2, and a height of 60 gives
  // Hb = 0.06.
  const double w = W / 2000;
  const double Hb = altura / 1000;
  if (!(w > 0.0) || !(Hb > 0.0)) {
    avisa_apoyo(b, i, "neopreno sin dimensiones");
    return;
  }
  if (entallado && !circular) escribe_mensaje_menu("Procesando:dibujo de neoprenos");

  const double c = kVueloMesetaApoyo;
  // The pad is centred in the gap between the seats. With D = 0.20 and Hb = 0.06 it runs from y0 +
  // 0.07 to y0 + 0.13, which leaves 0.07 for the plinth below and the same above.
  const double ym = y0 + D / 2;
  const double abajo = ym - Hb / 2;
  const double arriba = ym + Hb / 2;
  // Points 251 to 258 climb the left side and 259 to 266 come down the right side, so consecutive
  // numbers are neighbours on the outline. Seat points subtract offset·s on the left and add it on
  // the right; with w = 0.2 and s = 0.02 the seat at the pad's edge is 0.004 lower or higher than
  // on the axis.
  d.pon(251, x0 - w, y0 - w * s);
  d.pon(252, x0 - w - c, y0 - (w + c) * s);
  d.pon(253, x0 - w - c, abajo);
  d.pon(254, x0 - w, abajo);
  d.pon(255, x0 - w, arriba);
  d.pon(256, x0 - w - c, arriba);
  d.pon(257, x0 - w - c, y0 + D - (w + c) * s);
  d.pon(258, x0 - w, y0 + D - w * s);
  d.pon(259, x0 + w, y0 + D + w * s);
  d.pon(260, x0 + w + c, y0 + D + (w + c) * s);
  d.pon(261, x0 + w + c, arriba);
  d.pon(262, x0 + w, arriba);
  d.pon(263, x0 + w, abajo);
  d.pon(264, x0 + w + c, abajo);
  d.pon(265, x0 + w + c, y0 + (w + c) * s);
  d.pon(266, x0 + w, y0 + w * s);
  d.pon(268, x0, y0 + D);
  d.pon(269, x0, abajo);
  d.pon(270, x0, arriba);

  // Outline: lower seat, plinth and pad sides, upper seat, back to the axis.
  const PuntoApoyo eje{x0, y0};
  // The loop depends on the numbering above. The chain starts and ends on the axis, and passes
  // through both sides of the pad, so the two lines after it (254 to 263 and 255 to 262) are
  // needed to add the pad's bottom and top.
  d.linea(eje, 252);
  for (int k = 252; k < 265; ++k) d.linea(k, k + 1);
  d.linea(265, eje);
  d.linea(254, 263);
  d.linea(255, 262);
  // Type 1 is complete here; points 271 to 274 are stored for type 0 alone.
  if (!entallado) return;

  // Four notches e deep and p wide along the pad's top.
  const double p = w / 4;
  // With w = 0.2 and Hb = 0.06 each notch is 0.05 wide and 0.005 deep.
  const double e = Hb / 12;
  const double fondo = arriba - e;
  // The pen starts at the pad's upper left corner, because dibuja_muescas_neopreno does not emit
  // its starting point. Each callback draws a line from the last vertex and then moves `actual`
  // on.
  PuntoApoyo actual{x0 - w, arriba};
  dibuja_muescas_neopreno(x0, w, arriba, fondo, [&](double x, double y) {
    const PuntoApoyo siguiente{x, y};
    d.linea(actual, siguiente);
    actual = siguiente;
  });
  // These four points lie on the two notches right of the axis, alternating between bottom and top
  // level.
  d.pon(271, x0 + p / 2, fondo);
  d.pon(272, x0 + 3 * p / 2, arriba);
  d.pon(273, x0 + 5 * p / 2, fondo);
  d.pon(274, x0 + 7 * p / 2, arriba);
}

// Catalogue bearing, types 2 (free), 3 (fixed) and 4 (guided, with its key).
void dibuja_apoyo_catalogo(TArchivoTexto& entidades, Reg_AtribDXF& atributos, Ptos& puntos,
                           const datos_geometria_apoyos& a, bool guiado, double x0, double y0,
                           double D, double s, int b, int i) {
  // Pairs each text with the name shown in the warning and the value read from it, so that one
  // loop can check and convert all the dimensions.
  struct Campo {
    const std::string* texto;
    const char* nombre;
    double valor;
  };
  // The order matters: the values are handed on by index below, so a field added or moved here
  // must be moved there too.
  Campo campos[] = {{&a.da, "da", 0}, {&a.d0, "d0", 0}, {&a.di, "di", 0}, {&a.th, "th", 0},
                    {&a.ta, "ta", 0}, {&a.tb, "tb", 0}, {&a.tr, "tr", 0}, {&a.tl, "tl", 0},
                    {&a.t6, "t6", 0}, {&a.tp, "tp", 0}, {&a.dt, "dt", 0}, {&a.ws, "ws", 0}};
  // All the dimensions are read before anything is drawn, so a bad text ends the routine with one
  // warning and no half-drawn bearing. Values go from millimetres to metres.
  for (Campo& campo : campos) {
    if (!lee_valor_apoyo(*campo.texto, campo.nombre, b, i, campo.valor)) return;
    campo.valor /= 1000;
  }
  const MedidasApoyoCatalogo m{campos[0].valor, campos[1].valor, campos[2].valor,
                               campos[3].valor, campos[4].valor, campos[5].valor,
                               campos[6].valor, campos[7].valor, campos[8].valor,
                               campos[9].valor, campos[10].valor, campos[11].valor};
  // A bearing whose row the catalogue did not have keeps the cleared "0" dimensions.
  if (!(m.da > 0.0) || !(m.di > 0.0) || !(m.th > 0.0)) {
    avisa_apoyo(b, i, "apoyo sin su fila del catálogo (" + a.deno + ")");
    return;
  }
  // Checked before the figure is started, because the hatch writes one line per step and its
  // length depends on the catalogue values.
  if (!banda_apoyo_rayable(m, kPasoRayadoApoyo)) {
    avisa_apoyo(b, i, "banda del apoyo demasiado grande para rayarla");
    return;
  }
  dibuja_figura_apoyo_catalogo(entidades, atributos, puntos, m,
                               {.x0 = x0,
                                .y0 = y0,
                                .D = D,
                                .s = s,
                                .vuelo = kVueloMesetaApoyo,
                                .paso_rayado = kPasoRayadoApoyo,
                                .llave = guiado});
}

}  // namespace

void dibuja_neopreno_alzado_estribo(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                    Ptos& puntos, double x0, double y0,
                                    const tabla_replanteo_apoyos& tabla_apoyos, int b,
                                    const TApoyosEstribos& apoyos, int i) {
  // Must come first, since b and i index the bearing data and the setting-out table below.
  if (b < 1 || b > kMaxEstribos || i < 1 || i > kColumnasReplanteoApoyos) {
    avisa_apoyo(b, i, "fuera de la tabla de replanteo de apoyos");
    return;
  }
  const datos_geometria_apoyos& a = apoyos[b];
  double T = 0.0;
  if (!lee_valor_apoyo(a.tipo_definitivo, "tipo de apoyo", b, i, T)) return;
  // The type is compared as a number, not as text. Any other number ends the routine without a
  // warning, while a text that is no number is reported by lee_valor_apoyo.
  const bool neopreno = T == 0.0 || T == 1.0;
  const bool catalogo = T == 2.0 || T == 3.0 || T == 4.0;
  if (!neopreno && !catalogo) return;

  double superior = 0.0, inferior = 0.0;
  if (!lee_valor_apoyo(tabla_apoyos.SUP[b].ZNeopS[i], "ZNeopS", b, i, superior) ||
      !lee_valor_apoyo(tabla_apoyos.INF[b].ZAP[i], "ZAP", b, i, inferior)) {
    return;
  }
  // D is the height between the two seats on the axis: 5.30 above and 5.10 below give 0.20. Every
  // upper seat point is then placed at y0 + D plus or minus its slope term.
  const double D = superior - inferior;
  // std::sin takes radians, so angulo_peralte is used as an angle in radians.
  const double s = std::sin(a.angulo_peralte);
  if (neopreno) {
    DibujoApoyo d(entidades, atributos, puntos);
    dibuja_neopreno(d, a, T == 0.0, x0, y0, D, s, b, i);
  } else {
    dibuja_apoyo_catalogo(entidades, atributos, puntos, a, T == 4.0, x0, y0, D, s, b, i);
  }
}

// Emits just the vertices of the notched top, from left to right; the caller decides what to do
// with them and must already stand at (xc - w, arriba). With xc = 0 and w = 0.2 the notches span
// -0.175 to -0.125, -0.075 to -0.025, 0.025 to 0.075 and 0.125 to 0.175, and the last vertex is
// the right corner at 0.2.
void dibuja_muescas_neopreno(double xc, double w, double arriba, double fondo,
                             const std::function<void(double, double)>& hasta) {
  const double p = w / 4;
  // One notch is four vertices: down at its left edge, along the bottom and up at its right edge.
  // The flat stretch before it comes from joining its first vertex to the previous one.
  const auto muesca = [&](double desde, double hasta_x) {
    hasta(desde, arriba);
    hasta(desde, fondo);
    hasta(hasta_x, fondo);
    hasta(hasta_x, arriba);
  };
  muesca(xc - 7 * p / 2, xc - 5 * p / 2);
  muesca(xc - 3 * p / 2, xc - p / 2);
  // This vertex splits the flat stretch between the two middle notches at the axis.
  hasta(xc, arriba);
  muesca(xc + p / 2, xc + 3 * p / 2);
  muesca(xc + 5 * p / 2, xc + 7 * p / 2);
  hasta(xc + w, arriba);
}

// Estimates the horizontal and vertical hatch lines separately, each against the limit. `paso` has
// to be greater than 0 for the quotients to mean a number of lines.
bool banda_apoyo_rayable(const MedidasApoyoCatalogo& m, double paso) {
  return std::fabs(m.tr) / paso <= kMaxLineasRayadoApoyo && m.di / paso <= kMaxLineasRayadoApoyo;
}

void dibuja_figura_apoyo_catalogo(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                  Ptos& puntos, const MedidasApoyoCatalogo& m,
                                  const FiguraApoyoCatalogo& f) {
  DibujoApoyo d(entidades, atributos, puntos);
  // Added to every table index used here, so that a second figure can keep its points apart from
  // those of the first.
  const int o = f.desplazamiento;
  const double x0 = f.x0, y0 = f.y0, D = f.D, s = f.s, c = f.vuelo;
  const double da = m.da, d0 = m.d0, di = m.di, dt = m.dt, ws = m.ws;
  // Levels are stacked upwards from the underside yb, while the top yt comes from th alone and not
  // from adding up the parts. With y0 = 0, D = 0.30 and th = 0.10, yb is 0.10 and yt 0.20; ta =
  // 0.02 then puts ya at 0.12. Both yp and yr0 are measured from ya, so the band's position does
  // not depend on tp.
  const double ym = y0 + D / 2;
  const double yb = ym - m.th / 2;
  const double ya = yb + m.ta;
  const double yp = ya + m.tp;
  const double yr0 = ya + m.tb;
  const double yr = yr0 + m.tr;
  const double L1 = yr + m.tl;
  const double L2 = L1 + m.t6;
  const double yt = ym + m.th / 2;
  // These three wrappers add the offset; d.pon, d.p and d.linea called directly with indices would
  // miss it.
  const auto pon = [&](int k, double x, double y) { d.pon(k + o, x, y); };
  const auto p = [&](int k) { return d.p(k + o); };
  const auto linea = [&](int a, int b) { d.linea(a + o, b + o); };
  const bool seccion = f.orden == OrdenBloqueApoyo::seccion;

  // All points are stored before the first line, because the lines below look them up by number
  // and not in numerical order.
  pon(251, x0 - da / 2, y0 - (da / 2) * s);
  pon(252, x0 - da / 2 - c, y0 - (da / 2 + c) * s);
  pon(253, x0 - da / 2 - c, yb);
  pon(254, x0 - da / 2, yb);
  pon(263, x0 + da / 2, yb);
  pon(264, x0 + da / 2 + c, yb);
  pon(265, x0 + da / 2 + c, y0 + (da / 2 + c) * s);
  pon(266, x0 + da / 2, y0 + (da / 2) * s);
  pon(267, x0, y0);
  pon(269, x0, yb);
  pon(270, x0, yr0);
  pon(271, x0 - di / 2, yr0);
  pon(272, x0 + di / 2, yr0);
  pon(273, x0 - d0 / 2, yp);
  pon(274, x0 + d0 / 2, yp);
  pon(275, x0 - di / 2, yr);
  pon(276, x0 + di / 2, yr);
  pon(277, x0 - di / 2, L1);
  pon(278, x0 + di / 2, L1);
  pon(279, x0 + di / 2, L2);
  pon(280, x0 - di / 2, L2);
  pon(281, x0 - ws / 2, L2);
  pon(282, x0 + ws / 2, L2);
  pon(283, x0 - ws / 2, yt);
  pon(284, x0 + ws / 2, yt);
  pon(285, x0 - (ws / 2 + c), yt);
  pon(286, x0 + (ws / 2 + c), yt);
  pon(287, x0 - (ws / 2 + c), y0 + D - (ws / 2 + c) * s);
  pon(288, x0 + (ws / 2 + c), y0 + D + (ws / 2 + c) * s);
  pon(289, x0 - dt / 2, L1);
  pon(290, x0 - dt / 2, L2);
  pon(291, x0 + dt / 2, L1);
  pon(292, x0 + dt / 2, L2);
  pon(293, x0, yr);
  pon(294, x0, L1);
  pon(295, x0, L2);
  pon(296, x0, yt);
  pon(297, x0, y0 + D);
  pon(298, x0, ya);
  // The key's points are stored just for a guided bearing, and the lines that use 450 to 457 are
  // under the same condition, so old values at those indices are not drawn.
  if (f.llave) {
    pon(450, x0 - c, L1 - c);
    pon(451, x0 - c, L1);
    pon(452, x0 - c, L2);
    pon(453, x0 - c, L2 + c);
    pon(454, x0 + c, L1 + c);
    pon(455, x0 + c, L2);
    pon(456, x0 + c, L1);
    pon(457, x0 + c, L2 - c);
  }

  // Hatch of the band: horizontal lines down from its top, then vertical lines across it, the
  // offset accumulated step by step.
  double e = 0.0;
  // The test comes after the line, so at least one line is drawn even for a band of no height. A
  // height of 0.02 with a step of 0.005 gives lines at 0, 0.005, 0.01 and 0.015, rounding aside;
  // the bottom edge is drawn later with the band. The step must be positive for e to reach the
  // limit.
  do {
    d.linea(PuntoApoyo{x0 - di / 2, yr - e}, PuntoApoyo{x0 + di / 2, yr - e});
    e += f.paso_rayado;
  } while (yr - yr0 > e);
  e = 0.0;
  // Here the limit itself is included, so a width that is a whole number of steps also gets a line
  // on its right edge, as far as the accumulated rounding allows.
  do {
    d.linea(PuntoApoyo{x0 - di / 2 + e, yr}, PuntoApoyo{x0 - di / 2 + e, yr0});
    e += f.paso_rayado;
  } while (di >= e);

  // Lower plinth.
  const PuntoApoyo eje{x0, y0};
  d.linea(eje, p(252));
  d.linea(eje, p(265));
  linea(252, 253);
  linea(253, 264);
  linea(264, 265);
  // Base plate.
  d.linea(PuntoApoyo{x0 - da / 2, yb}, PuntoApoyo{x0 - da / 2, ya});
  // The plate's underside is not drawn here, as it lies on the line from 253 to 264 above.
  d.linea(PuntoApoyo{x0 - da / 2, ya}, PuntoApoyo{x0 + da / 2, ya});
  d.linea(PuntoApoyo{x0 + da / 2, yb}, PuntoApoyo{x0 + da / 2, ya});
  // Pot and band.
  const PuntoApoyo borde_izq{x0 - di / 2, yp};
  const PuntoApoyo borde_der{x0 + di / 2, yp};
  // The pot wall rises from the plate to yp and turns inwards to the band's edge. The band's sides
  // start from there, and its top edge is left to the closing lines.
  d.linea(PuntoApoyo{x0 - d0 / 2, ya}, p(273));
  d.linea(p(273), borde_izq);
  d.linea(p(275), borde_izq);
  linea(275, 271);
  linea(272, 271);
  linea(272, 276);
  d.linea(borde_der, p(276));
  d.linea(borde_der, p(274));
  d.linea(PuntoApoyo{x0 + d0 / 2, ya}, p(274));
  // Piston; in the front elevation the guided bearing's top is cut by the key.
  const bool llave_alzado = f.llave && !seccion;
  // The piston's sides run from the pot's rim level up to L1, the right one in two pieces that
  // meet at the band's top.
  d.linea(borde_izq, p(277));
  // With the key in elevation, the plain top from 277 to 278 is replaced by two lines that end at
  // points of the key.
  if (llave_alzado) {
    linea(277, 454);
    linea(278, 456);
  } else {
    linea(278, 277);
  }
  linea(278, 276);
  if (llave_alzado) {
    linea(290, 452);
    linea(292, 455);
    // These four lines form a closed loop through 450, 453, 454 and 457; the section draws the
    // same loop further down, so a guided bearing gets it once in either case.
    linea(450, 453);
    linea(454, 453);
    linea(454, 457);
    linea(450, 457);
  }
  // Block, top plate and upper seat.
  linea(289, 290);
  // In the section the key interrupts the block's edges, so lines to the key's points stand in for
  // the straight ones from 290 to 292 and from 289 to 291.
  if (f.llave && seccion) {
    linea(290, 452);
    linea(292, 455);
    linea(292, 291);
    linea(289, 454);
    linea(291, 456);
    linea(290, 281);
    linea(450, 453);
    linea(453, 454);
    linea(454, 457);
    linea(457, 450);
  } else {
    linea(292, 290);
    linea(292, 291);
    linea(290, 281);
    // The section draws this edge here and the elevation among the closing lines, so for a bearing
    // without key the two differ in the order of this line and not in the shape.
    if (seccion) linea(289, 291);
  }
  // Runs from the block up to yt, outwards by the plinth's overhang, and up to the sloping seat,
  // then down the right side in the same way. The seat from 287 to 288 is one straight line, since
  // both ends use the same slope s.
  linea(283, 281);
  linea(283, 285);
  linea(287, 285);
  linea(287, 288);
  linea(286, 288);
  linea(286, 284);
  linea(282, 284);
  linea(282, 292);
  // Closing lines.
  linea(291, 292);
  linea(291, 278);
  linea(290, 292);
  if (!seccion) linea(289, 291);
  linea(275, 276);
  // Closes the gap at yt between the two plinth edges, which end at 283 and 284.
  linea(283, 284);
}
