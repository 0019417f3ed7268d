/*
 * Draws bar call-outs for one elevation of a pile cap into a CDL text file, covering the bars
 * beside the piles, those at the pile faces and the vertical ones in between. Each public routine
 * first derives the pile layout for its view, then walks the piles or gaps from left to right,
 * emitting circles, labels, marks and leaders through the small helpers. The helpers share one
 * attribute record and overwrite its radius, colour and text angle, so drawing order matters and
 * each routine saves the radius on entry and puts it back at the end.
 */
#include "drawings/piers/rotulos_encepado_pilas.hpp"

#include <cmath>
#include <numbers>

#include "common/texto.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"

namespace {

// Added to the cover when placing bottom bars, so the circle's edge, not its centre, lies on the
// cover line.
constexpr double kRadioBarraEncepado = 0.03;
constexpr int kMaxRotuloEncepado = 20;

// Piles of the support in the view: count, spacing and diameter, and the edge margin.
struct PilotesVistaEncepado {
  int n = 0;
  double separacion = 0.0;
  double diametro = 0.0;
  double margen = 0.0;
};

// Any view name other than "FRONTAL" selects the side-view count and spacing.
PilotesVistaEncepado pilotes_vista_encepado(int s, const std::string& vista, double x0,
                                            double x1) {
  const RegistroPILOTCIM p = registro_pilotcim(s);
  PilotesVistaEncepado v;
  const bool frontal = vista == "FRONTAL";
  v.n = frontal ? p.pilotes_y : p.pilotes_z;
  v.separacion = frontal ? p.separacion_y : p.separacion_z;
  v.diametro = p.diametro;
  // For a cap from 0 to 6 with two piles of diameter 1 spaced 3 apart, this gives (6 - 1 - 3) / 2
  // = 1, so the piles occupy 1 to 2 and 4 to 5. The result is negative if the piles do not fit.
  // The absolute value covers only the width: callers still measure rightwards from x0.
  v.margen = (std::abs(x1 - x0) - v.diametro - (v.n - 1) * v.separacion) / 2.0;
  return v;
}

// Leaves colour 6 and the bar radius in the record, so whatever is drawn next must set its own
// colour.
void circulo_encepado(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y) {
  fija_color_pilas(a, 6);
  a.Radio = kRadioBarraEncepado;
  escribe_circulo_cdl_pilas(f, a, x, y, 0.0);
}

void colores_rotulo_encepado(Reg_AtribDXF& a) {
  fija_color_pilas(a, 1);
  a.AnguloTexto = 0.0;
}

void linea_encepado(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2,
                    double y2) {
  escribe_linea_cdl_pilas(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// The label at (x, y) with its bar mark there.
void rotulo_encepado(TArchivoTexto& f, Reg_AtribDXF& a, int marca, const std::string& rotulo,
                     double x, double y) {
  colores_rotulo_encepado(a);
  escribe_texto_cdl_pilas(f, rotulo, a, x, y);
  // Passed to the mark routine but not used afterwards.
  double cx = 0.0;
  double cy = 0.0;
  dibuja_marca_barra_pilas(f, a, marca, x, y, cx, cy);
}

// Two leaders from (x, y) to (xa, yb) and (xb, yb).
void directrices_encepado(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y, double xa,
                          double xb, double yb) {
  colores_rotulo_encepado(a);
  linea_encepado(f, a, x, y, xa, yb);
  linea_encepado(f, a, x, y, xb, yb);
}

}  // namespace

void rotula_pilotes_frontal_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                  const RegistroGSC& armadura, int s, double x0, double x1,
                                  double y0, const std::string& vista, double c) {
  const PilotesVistaEncepado v = pilotes_vista_encepado(s, vista, x0, x1);
  const double radio = atrib.Radio;
  const double h = atrib.AlturaTexto;
  const std::string rotulo =
      copia(armadura.textos_encepado[vista == "FRONTAL" ? 3 : 4], 1, kMaxRotuloEncepado);
  const double ancho = ancho_texto_pilas(atrib, rotulo);

  // Here a is the bar one cover left of the current pile, and p is the left end of the gap before
  // it, which starts at the cap edge.
  double a = x0 + v.margen - c;
  double p = x0 + c + kRadioBarraEncepado;
  const double yb = y0 + c + kRadioBarraEncepado;
  // The pile-face labels sit 4c + h lower than this row, which keeps the two apart when both are
  // drawn.
  const double yl = y0 - 6.0 * c - 2.0 * h;
  double o = 0.0;
  for (int i = 1; i <= v.n; ++i) {
    circulo_encepado(cdl, atrib, a, yb);
    const double medio = (p + a) / 2.0;
    rotulo_encepado(cdl, atrib, marca, rotulo, medio - ancho / 2.0 + o, yl);
    // Moves the next label right by one more text height (0, h, 2h and so on); the leaders stay
    // centred on the gap.
    o = i * h;
    directrices_encepado(cdl, atrib, medio, yl + h + 0.07, p, a, yb);
    // One cover beyond the pile's right face, mirroring a on the left; it becomes the start of the
    // next gap.
    const double b = a + v.diametro + 2.0 * c;
    circulo_encepado(cdl, atrib, b, yb);
    a = a + v.separacion;
    p = b;
  }
  // The bars between the last pile and the far edge.
  p = x1 - v.margen + c;
  a = x1 - c - kRadioBarraEncepado;
  const double medio = (p + a) / 2.0;
  // The closing label is shifted by the edge margin plus h instead of the running offset.
  rotulo_encepado(cdl, atrib, marca, rotulo, medio - ancho / 2.0 + v.margen + h, yl);
  directrices_encepado(cdl, atrib, medio, yl + h + 0.07, p, a, yb);
  atrib.Radio = radio;
}

void rotula_armadura_pilotes_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                   const RegistroGSC& armadura, int s, double x0, double x1,
                                   double y0, const std::string& vista, double c) {
  const PilotesVistaEncepado v = pilotes_vista_encepado(s, vista, x0, x1);
  const bool frontal = vista == "FRONTAL";
  const double radio = atrib.Radio;
  const double h = atrib.AlturaTexto;
  const std::string rotulo =
      copia(armadura.textos_encepado[frontal ? 1 : 2], 1, kMaxRotuloEncepado);
  const double ancho = ancho_texto_pilas(atrib, rotulo);
  const double yb = y0 + c + kRadioBarraEncepado;
  const double yl = y0 - 10.0 * c - 3.0 * h;
  const double ancla_y = yl + h + 0.07;

  double a = x0 + v.margen + c;
  double o = 0.0;
  for (int i = 1; i <= v.n; ++i) {
    const double b = a + v.diametro - c;
    circulo_encepado(cdl, atrib, a, yb);
    circulo_encepado(cdl, atrib, b, yb);
    const double medio = (a + b) / 2.0;
    rotulo_encepado(cdl, atrib, marca, rotulo, medio - ancho / 2.0 + o, yl);
    o = i * h;
    directrices_encepado(cdl, atrib, medio, ancla_y, a, b, yb);
    a = a + v.separacion;
  }

  // Further layers stacked over the first, each pile the same; a count of 1 or less adds none.
  const int capas = armadura.enteros_encepado[frontal ? 1 : 2];
  // Second pass over the piles, so it restarts from the first one.
  a = x0 + v.margen + c;
  for (int i = 1; i <= v.n; ++i) {
    const double b = a + v.diametro - c;
    for (int k = 1; k <= capas - 1; ++k) {
      const double y = y0 + c + 0.09 + 0.03 * k * (k - 1);
      circulo_encepado(cdl, atrib, a, y);
      circulo_encepado(cdl, atrib, b, y);
      // Upper layers get no label of their own: their leaders start from the same anchor as the
      // first layer's.
      directrices_encepado(cdl, atrib, (a + b) / 2.0, ancla_y, a, b, y);
    }
    a = a + v.separacion;
  }
  atrib.Radio = radio;
}

void rotula_cercos_pilotes_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                                 const RegistroGSC& armadura, int s, double x0, double x1,
                                 double y0, double yt, const std::string& vista, double c) {
  const PilotesVistaEncepado v = pilotes_vista_encepado(s, vista, x0, x1);
  const double radio = atrib.Radio;
  const double h = atrib.AlturaTexto;
  const std::string rotulo = copia(entero_a_texto(armadura.enteros_encepado[3]) + "C" +
                                       armadura.textos_encepado[5],
                                   1, kMaxRotuloEncepado);
  const double ancho = ancho_texto_pilas(atrib, rotulo);

  const double yb = y0 + c;
  const double ya = yt - c;
  const double ym = (yb + ya) / 2.0;
  // With the piles at 1 to 2 and 4 to 5 and a cover of 0.05, u is 2.05, w is 3.95 and the bar
  // stands at 3.0.
  double u = x0 + v.margen + v.diametro + c;
  double o = 0.0;
  // One pass per gap, so a single pile draws nothing.
  for (int i = 1; i <= v.n - 1; ++i) {
    const double w = u + v.separacion - v.diametro - 2.0 * c;
    const double m = (u + w) / 2.0;
    // Needed on each pass, because the previous label left colour 1.
    fija_color_pilas(atrib, 6);
    linea_encepado(cdl, atrib, m, yb, m, ya);
    // Short slanted strokes finish both bar ends, each pointing left and back towards the middle.
    linea_encepado(cdl, atrib, m, ya, m - 0.04, ya - 0.08);
    linea_encepado(cdl, atrib, m, yb, m - 0.04, yb + 0.08);

    fija_color_pilas(atrib, 1);
    linea_encepado(cdl, atrib, u, ym, w, ym);
    dibuja_marca_cota_geopil(cdl, atrib, u, ym, std::numbers::pi / 2.0, 3);
    dibuja_marca_cota_geopil(cdl, atrib, w, ym, std::numbers::pi / 2.0, 3);

    circulo_encepado(cdl, atrib, m, ym);
    rotulo_encepado(cdl, atrib, marca, rotulo, m - ancho / 2.0 + o, ym + h);
    // From the second gap on, labels move right by 1.0 plus one text height per gap already
    // passed.
    o = i * h + 1.0;
    u = u + v.separacion;
  }
  atrib.Radio = radio;
}
