// The bar sketches and labels of the transverse reinforcement zones of a deck cross-section.

#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// With a width factor of 1 this is also the advance per character that the label routine uses to
// lay out its texts.
constexpr double kAlturaRotuloZona = 0.1;
constexpr double kRadioMarcaZona = 0.17;
// How far a label hangs from its bar, and how far the two bars of a central zone stand apart.
constexpr double kDesvioRotuloZona = 0.5;
constexpr double kSeparacionBarrasCentrales = 0.25;
// Width of one character of the length texts (height 0.1, width factor 1).
constexpr double kAnchoCaracterLongitud = 0.1;

// Angles are kept in radians for the geometry; AnguloTexto is given in degrees.
double grados_zona(double a) { return a * 180.0 / std::numbers::pi; }

// Sets the drawing attributes of the bar sketch. The label routine overwrites them with its own,
// so the sketch has to be complete before its label is written.
void atributos_boceto_zona(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 6;
  atrib.Entero4 = 1;
  atrib.Entero7 = 6;
}

void linea_zona(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                double y2) {
  escribe_linea_cdl(cdl, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

void linea_puntos_zona(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const TPuntosBarraZona& x,
                       const TPuntosBarraZona& y, int i, int j) {
  linea_zona(cdl, atrib, x[i], y[i], x[j], y[j]);
}

// Shifts points 1..n by r normal to a into (xd, yd); the input may be the output itself.
void desplaza_puntos_zona(const TPuntosBarraZona& x, const TPuntosBarraZona& y, int n, double a,
                          double r, TPuntosBarraZona& xd, TPuntosBarraZona& yd) {
  // The count is checked before any point is read, since the point arrays hold no more than
  // kMaxPuntosBarraZona entries.
  if (n > kMaxPuntosBarraZona) lanza_fuera_de_rango(n, 1, kMaxPuntosBarraZona);
  // One extra slot keeps the numbering from 1. A negative n is treated as 0, so the size stays
  // valid and neither loop runs.
  std::vector<double> px(static_cast<std::size_t>(std::max(n, 0)) + 1);
  std::vector<double> py(px.size());
  // All points are shifted into the buffers before the first is stored, which is what allows input
  // and output to be the same arrays.
  for (int i = 1; i <= n; ++i) desplaza_punto_normal(x[i], y[i], px[i], py[i], a, r);
  for (int i = 1; i <= n; ++i) {
    xd[i] = px[i];
    yd[i] = py[i];
  }
}

// The label of a zone bar hanging from M on its sketch at side offset o: description, leader,
// underline, mark circle and mark. Returns the leader end A.
void rotulo_barra_zona(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const Reg_ListaBarras& lista,
                       int linea, double a, double mx, double my, double o, double& ax,
                       double& ay) {
  std::string descripcion;
  obten_descripcion_barra_lista(lista, linea, descripcion);
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.AnguloTexto = grados_zona(a);
  atrib.AlturaTexto = kAlturaRotuloZona;
  atrib.FactorAncho = 1.0;
  atrib.Radio = kRadioMarcaZona;
  const double cw = atrib.AlturaTexto * atrib.FactorAncho;
  const double c = std::cos(a), s = std::sin(a);
  // A lies at distance o from M, normal to the bar direction. The sign of o picks the side: the
  // zones drawn at the bottom pass a negative one.
  desplaza_punto_normal(mx, my, ax, ay, a, o);
  // The text is set back by its own length so that it ends at A. With a = 0, a description of 12
  // characters starts 1.2 to the left. The width is estimated at cw per character, so height and
  // width factor must be set first.
  const double tx = ax - longitud(descripcion) * cw * c;
  const double ty = ay - longitud(descripcion) * cw * s;
  escribe_texto_cdl(cdl, descripcion, atrib, tx, ty + 0.05);
  linea_zona(cdl, atrib, mx, my, ax, ay);
  linea_zona(cdl, atrib, tx, ty, ax, ay);
  std::string marca;
  obten_marca_barra_lista(lista, linea, marca);
  // The centre lies 0.2 before the start of the text; with a radius of 0.17 the circle stops 0.03
  // short of it.
  const double cx = tx - 0.2 * c;
  const double cy = ty - 0.2 * s;
  escribe_circulo_cdl(cdl, atrib, cx, cy, 0.0);
  // Centres the mark in its circle: half the text width back along the bar, 0.1 for two
  // characters, and half the text height down.
  const double medio = longitud(marca) * cw / 2.0;
  escribe_texto_cdl(cdl, marca, atrib, cx - medio * c, cy - medio * s - 0.05);
}

double distancia_puntos_zona(const TPuntosBarraZona& x, const TPuntosBarraZona& y, int i, int j) {
  return std::hypot(x[j] - x[i], y[j] - y[i]);
}

// The rounding routine changes its argument in place; taking a copy here lets it be used inside
// expressions without altering the source value.
double redondeada_zona(double v) {
  redondea_a_centesimas(v);
  return v;
}

// A plain piece length: the rounded value as text at (x, y), horizontal.
void texto_tramo_horizontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const std::string& texto,
                            double x, double y) {
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = 0.0;
  escribe_texto_cdl(cdl, texto, atrib, x, y);
}

}  // namespace

// Draws a zone that has one bar: shifts the points by r, sketches the pieces its zone calls for,
// reports the end point, and hangs the label from the middle of one piece. The shifted points are
// left in xd, yd for the caller, and all drawing is done from them and not from x, y.
void dibuja_rotulo_zona_armadura(TArchivoTexto& cdl, double& x_fin, double& y_fin,
                                 const TPuntosBarraZona& x, const TPuntosBarraZona& y, int n,
                                 double a, double r, const std::string& zona, Reg_AtribDXF& atrib,
                                 const Reg_ListaBarras& lista, int linea, int codigo_seccion,
                                 bool sin_patillas, double& x_rotulo, double& y_rotulo,
                                 TPuntosBarraZona& xd, TPuntosBarraZona& yd) {
  desplaza_puntos_zona(x, y, n, a, r, xd, yd);
  atributos_boceto_zona(atrib);
  const bool central = zona == "ZoCeSuTr" || zona == "ZoCeInTr";
  linea_puntos_zona(cdl, atrib, xd, yd, 1, 2);
  // Outside the central zones point 3 is joined to point 1, not to point 2, so point 1 is the
  // corner from which both pieces leave.
  if (n > 2 && !central) linea_puntos_zona(cdl, atrib, xd, yd, 1, 3);
  if (n > 2 && codigo_seccion == 0 && zona == "ZoCeInTr")
    linea_puntos_zona(cdl, atrib, xd, yd, 2, 3);
  // The chain goes on from point 3 in any zone: with n = 5 it draws 3-4 and 4-5, with n = 3
  // nothing.
  for (int i = 3; i <= n - 1; ++i) linea_puntos_zona(cdl, atrib, xd, yd, i, i + 1);
  if (codigo_seccion == 0 && zona == "ZoCeSuTr" && !sin_patillas) {
    // Both hooks start at the level of point 1 and have the same length. With point 1 at 5.00 and
    // point 2 at 4.98, h is 0.07 and both end at 4.93, which is 0.05 below the lower point. A
    // level bar gets hooks of 0.05.
    const double h = std::fabs(yd[1] - yd[2]) + 0.05;
    linea_zona(cdl, atrib, xd[1], yd[1], xd[1], yd[1] - h);
    linea_zona(cdl, atrib, xd[2], yd[1], xd[2], yd[1] - h);
  }

  // The end point handed back is the last one, except in InterSup, where it is the first. The
  // central zones use the first with codigo_seccion 0 and the last but one otherwise, so n = 4
  // gives point 3.
  int fin = n;
  if (zona == "InterSup") fin = 1;
  if (central) fin = codigo_seccion != 0 ? n - 1 : 1;
  x_fin = xd[fin];
  y_fin = yd[fin];

  // The anchor: the middle of the piece the label hangs from.
  int i = 1, j = 2;
  double o = kDesvioRotuloZona;
  if (zona == "VoIzInTr" || zona == "VoDrInTr") {
    i = 2;
    j = 3;
    o = -kDesvioRotuloZona;
  } else if (zona == "VoIzSuTr" || zona == "VoDrSuTr") {
    // Only j changes, so the label hangs from piece 1-3, the one drawn from the corner at point 1.
    j = 3;
  } else if (zona == "ZoCeInTr") {
    // With codigo_seccion 0 the label hangs from piece 2-3, which is drawn in this zone only in
    // that case; otherwise it hangs from piece 1-2.
    if (codigo_seccion == 0) {
      i = 2;
      j = 3;
    }
    o = -kDesvioRotuloZona;
  }
  rotulo_barra_zona(cdl, atrib, lista, linea, a, (xd[i] + xd[j]) / 2.0, (yd[i] + yd[j]) / 2.0, o,
                    x_rotulo, y_rotulo);
}

// Draws a central zone split into two bars, A to the left of B in the numbering of the points,
// each with its own label from the same list line. In the top zone A is 1-2 and B is 3-4; in the
// bottom zone A is 1-2-3 and B is 4-5-6. Any other zone name only shifts the points and sets the
// attributes.
void dibuja_barras_zona_central(TArchivoTexto& cdl, double /*x_no_usado*/, double /*y_no_usado*/,
                                const TPuntosBarraZona& x, const TPuntosBarraZona& y, int n,
                                double a, double r, const std::string& zona, Reg_AtribDXF& atrib,
                                const Reg_ListaBarras& lista, int linea, int codigo_seccion,
                                bool sin_patillas, double s, double t, int clase_seccion,
                                double& x_rotulo_a, double& y_rotulo_a, double& x_rotulo_b,
                                double& y_rotulo_b, TPuntosBarraZona& xd, TPuntosBarraZona& yd) {
  // A copy: the caller may hand the same arrays in and out.
  const TPuntosBarraZona x0 = x, y0 = y;
  // In the top zone entry 5 of y serves as the hook length, not as a coordinate. It is read from
  // the unshifted copy so that the shift cannot alter it.
  const double patilla = y0[5];
  const bool superior = zona == "ZoCeSuTr";
  const bool inferior = zona == "ZoCeInTr";
  // Every point first gets the plain offset r, which is the final one for bar B. Bar A is then
  // shifted afresh from the copies, not from xd, yd, so r is not applied twice: with r = 0.05 it
  // ends at 0.30 in the top zone and at -0.20 in the bottom zone.
  desplaza_puntos_zona(x0, y0, n, a, r, xd, yd);
  // Bar A stands 0.25 apart from bar B.
  if (superior) {
    for (int i = 1; i <= 2; ++i)
      desplaza_punto_normal(x0[i], y0[i], xd[i], yd[i], a, r + kSeparacionBarrasCentrales);
  } else if (inferior) {
    for (int i = 1; i <= 3; ++i)
      desplaza_punto_normal(x0[i], y0[i], xd[i], yd[i], a, r - kSeparacionBarrasCentrales);
  }
  atributos_boceto_zona(atrib);

  if (superior) {
    linea_puntos_zona(cdl, atrib, xd, yd, 1, 2);
    linea_puntos_zona(cdl, atrib, xd, yd, 3, 4);
    // With hooks, the outer ends 1 and 4 turn down and only the inner ends 2 and 3 are lengthened
    // by s. Without hooks, each bar is lengthened by s at both ends.
    if (!sin_patillas) {
      linea_zona(cdl, atrib, xd[1], yd[1], xd[1], yd[1] - patilla);
      linea_zona(cdl, atrib, xd[4], yd[4], xd[4], yd[4] - patilla);
      linea_zona(cdl, atrib, xd[2], yd[2], xd[2] + s, yd[2]);
      linea_zona(cdl, atrib, xd[3] - s, yd[3], xd[3], yd[3]);
    } else {
      linea_zona(cdl, atrib, xd[1] - s, yd[1], xd[2] + s, yd[2]);
      linea_zona(cdl, atrib, xd[3] - s, yd[3], xd[4] + s, yd[4]);
    }
    const double o = kDesvioRotuloZona;
    rotulo_barra_zona(cdl, atrib, lista, linea, a, (xd[1] + xd[2]) / 2.0, (yd[1] + yd[2]) / 2.0, o,
                      x_rotulo_a, y_rotulo_a);
    rotulo_barra_zona(cdl, atrib, lista, linea, a, (xd[3] + xd[4]) / 2.0, (yd[3] + yd[4]) / 2.0, o,
                      x_rotulo_b, y_rotulo_b);
  } else if (inferior) {
    linea_puntos_zona(cdl, atrib, xd, yd, 1, 2);
    linea_puntos_zona(cdl, atrib, xd, yd, 2, 3);
    linea_puntos_zona(cdl, atrib, xd, yd, 4, 5);
    linea_puntos_zona(cdl, atrib, xd, yd, 5, 6);
    // The slope of the web leg; a vertical leg has no horizontal run to divide by.
    const double beta = std::atan2(std::fabs(yd[1] - yd[2]), std::fabs(xd[2] - xd[1]));
    // Above class 4 the outer ends go on along the slope of the leg; otherwise they turn
    // horizontal. For a leg 3 across and 4 high, s = 0.5 adds 0.30 outwards and 0.40 upwards. The
    // slope is measured on bar A and mirrored for bar B.
    if (clase_seccion > 4) {
      linea_zona(cdl, atrib, xd[1] - std::cos(beta) * s, yd[1] + std::sin(beta) * s, xd[1], yd[1]);
      linea_zona(cdl, atrib, xd[6] + std::cos(beta) * s, yd[6] + std::sin(beta) * s, xd[6], yd[6]);
    } else {
      linea_zona(cdl, atrib, xd[1] - s, yd[1], xd[1], yd[1]);
      linea_zona(cdl, atrib, xd[6] + s, yd[6], xd[6], yd[6]);
    }
    // The inner ends are lengthened by t towards each other, which shows the lap of the two bars.
    linea_zona(cdl, atrib, xd[3], yd[3], xd[3] + t, yd[3]);
    linea_zona(cdl, atrib, xd[4], yd[4], xd[4] - t, yd[4]);
    // Below the bottom pieces; with codigo_seccion 1 below the first piece of each bar, as the
    // single bar's label.
    const int da = codigo_seccion == 0 ? 1 : 0;
    const double o = -kDesvioRotuloZona;
    rotulo_barra_zona(cdl, atrib, lista, linea, a, (xd[1 + da] + xd[2 + da]) / 2.0,
                      (yd[1 + da] + yd[2 + da]) / 2.0, o, x_rotulo_a, y_rotulo_a);
    // Bar B is labelled on piece 4-5 whatever codigo_seccion says; only the piece chosen for bar A
    // depends on it.
    rotulo_barra_zona(cdl, atrib, lista, linea, a, (xd[4] + xd[5]) / 2.0, (yd[4] + yd[5]) / 2.0, o,
                      x_rotulo_b, y_rotulo_b);
  }
}

// Writes a length with two decimals. It does not set AnguloTexto, so the text takes the angle left
// by the caller, while angulo steers only the underline; the two must agree when the text is
// underlined.
void escribe_longitud_tramo_barra(TArchivoTexto& cdl, double L, Reg_AtribDXF& atrib, double x,
                                  double y, double angulo, bool subrayada) {
  std::string texto = formatea_fijo(L, 2);
  double dy = 0.0;
  if (subrayada) {
    texto = " - " + texto;
    dy = 0.05;
  }
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  escribe_texto_cdl(cdl, texto, atrib, x, y + dy);
  if (subrayada) {
    const double largo = longitud(texto) * kAnchoCaracterLongitud;
    linea_zona(cdl, atrib, x, y, x + std::cos(angulo) * largo, y + std::sin(angulo) * largo);
  }
}

// Writes the total length of a zone bar at its label, then the lengths of its separate pieces. It
// expects points that are already shifted. For the overhang zones x_rotulo and y_rotulo are both
// read, for the total, and replaced by the position of the piece length.
void calcula_barra_zona_seccion(TArchivoTexto& cdl, const TPuntosBarraZona& xd,
                                const TPuntosBarraZona& yd, int /*n*/, double& a,
                                const std::string& zona, Reg_AtribDXF& atrib, int /*no_usado*/,
                                bool sin_patillas, double& x_rotulo, double& y_rotulo, double A,
                                double Lt, double E, double /*real_no_usado*/, int clase_seccion,
                                const Reg_Simbolos& puntos) {
  // Some zones set a to 0 to get horizontal text; the value is kept here so that the caller's
  // angle can be put back at the end.
  const double a_entrada = a;
  TContornoSeccion qx, qy;
  // Besides filling the outline used below, this call writes the points file each time a bar is
  // measured.
  escribe_ptosxy_txt(puntos, qx, qy);
  const double d12 = distancia_puntos_zona(xd, yd, 1, 2);
  const bool voladizo_sup = zona == "VoIzSuTr" || zona == "VoDrSuTr";
  const bool voladizo_inf = zona == "VoIzInTr" || zona == "VoDrInTr";

  // The total length, underlined at the label point.
  bool hay_total = true;
  double total = 0.0;
  if (voladizo_sup) {
    // The outline width less 0.05 at one end, plus the length A: a width of 2.50 with A = 0.40
    // gives 2.85.
    total = std::fabs(qx[7] - qx[1]) - 0.05 + A;
  } else if (zona == "ZoCeSuTr") {
    total = d12;
    // The length test comes first, so above 12 a single A is added whether or not there are hooks.
    // With d12 = 6 and A = 0.6 the total is 6.6 there, 7.2 without hooks and 6 with them.
    if (Lt > 12.0) {
      total = d12 + A;
    } else if (sin_patillas) {
      total = d12 + 2.0 * A;
    }
  } else if (zona == "ZoCeInTr") {
    // Takes 0.05 off at each side and rounds before E is added: a width of 5.00 gives 4.90. Above
    // class 4, E is left out and the text is set horizontal.
    total = redondeada_zona(std::fabs(qx[6] - qx[7]) - 0.1);
    if (clase_seccion > 4) {
      a = 0.0;
    } else {
      total += E;
    }
  } else if (zona == "InterSup") {
    total = d12 + E;
  } else if (voladizo_inf) {
    // The soffit of the overhang is measured along its slope between outline points 9 and 10. The
    // text is nevertheless written horizontally.
    total = redondeada_zona(std::hypot(qx[10] - qx[9], qy[10] - qy[9]) - 0.05) + A;
    a = 0.0;
  } else {
    // An unknown zone name gets no total, and none of the branches below matches it either.
    hay_total = false;
  }
  if (hay_total) {
    // The text runs along its underline.
    atrib.AnguloTexto = grados_zona(a);
    escribe_longitud_tramo_barra(cdl, redondeada_zona(total), atrib, x_rotulo, y_rotulo, a, true);
  }

  const double ancho = kAnchoCaracterLongitud;
  if (zona == "ZoCeInTr" && clase_seccion < 5) {
    // The sloping web bar between the covers; undefined when the outline has no depth there.
    const double alto = std::fabs(qy[4] - qy[6]);
    if (alto > 0.0) {
      // The depth between the covers, and then the horizontal run scaled to it by similar
      // triangles. With a depth of 2.0, a run of 1.0 and d1 = 1.8, d2 is 0.9 and the web piece
      // measures 2.01.
      const double d1 = std::fabs((qy[2] - 0.05) - (qy[6] + 0.05));
      const double d2 = std::fabs(qx[4] - qx[6]) * d1 / alto;
      // A vertical web has d2 = 0, so the right angle is given directly instead of dividing by it.
      const double gamma = d2 == 0.0 ? std::numbers::pi / 2.0 : std::atan(d1 / d2);
      const double alma = redondeada_zona(std::sqrt(d1 * d1 + d2 * d2));
      const std::string s = formatea_fijo(alma, 2);
      const double mx = (xd[1] + xd[2]) / 2.0, my = (yd[1] + yd[2]) / 2.0;
      // One character more than the text, to keep it clear of the bar: for a vertical web, 2.01
      // starts 0.5 to the left of the leg.
      const double paso = (longitud(s) + 1) * ancho;
      escribe_longitud_tramo_barra(cdl, alma, atrib,
                                   mx + 0.05 * std::cos(gamma) - std::sin(gamma) * paso,
                                   my - 0.05 * std::sin(gamma) - std::cos(gamma) * paso, a, false);
    }
    const double anclaje = redondeada_zona(std::fabs(A));
    const std::string s = formatea_fijo(anclaje, 2);
    // Centres the text over the horizontal end piece of length A that lies to the left of point 1.
    escribe_longitud_tramo_barra(cdl, anclaje, atrib, xd[1] - A / 2.0 - longitud(s) * ancho / 2.0,
                                 yd[1] + 0.07, a, false);
  } else if (zona == "ZoCeInTr") {
    // Above class 4 the end piece continues the leg, so both are given as one length, written at
    // half its height on the left side and again on the right.
    const double pata = redondeada_zona(std::fabs(A) + d12);
    const std::string s = formatea_fijo(pata, 2);
    escribe_longitud_tramo_barra(cdl, pata, atrib, xd[1] - longitud(s) * ancho - 0.05,
                                 yd[2] + pata / 2.0, a, false);
    escribe_longitud_tramo_barra(cdl, pata, atrib, xd[4] + 0.05, yd[2] + pata / 2.0, a, false);
  } else if (zona == "InterSup") {
    const double anclaje = redondeada_zona(std::fabs(A));
    const std::string s = formatea_fijo(anclaje, 2);
    escribe_longitud_tramo_barra(cdl, anclaje, atrib,
                                 (xd[1] + xd[4]) / 2.0 - longitud(s) * ancho / 2.0, yd[1] + 0.05, a,
                                 false);
  } else if (voladizo_sup || voladizo_inf) {
    const std::string s = formatea_fijo(redondeada_zona(d12), 2);
    const double mx = (xd[1] + xd[2]) / 2.0, my = (yd[1] + yd[2]) / 2.0;
    const double largo = longitud(s) * ancho;
    // The right bottom overhang keeps this default. The left zones move back by the text width so
    // that the text ends before the bar: for 0.35 in VoIzSuTr it starts 0.44 left of the middle.
    double px = mx + 0.08;
    if (zona == "VoIzSuTr") px = mx - largo - 0.04;
    if (zona == "VoDrSuTr") px = mx + 0.05;
    if (zona == "VoIzInTr") px = mx - largo - ancho;
    texto_tramo_horizontal(cdl, atrib, s, px, my);
    // The total has already been written at the old label point, so it can now be replaced by the
    // position of this text.
    x_rotulo = px;
    y_rotulo = my;
  } else if (zona == "ZoCeSuTr" && Lt > 12.0) {
    // Entry 5 of yd is again the hook length and not a coordinate. The text goes to the left of
    // the hook, 0.05 above its lower end.
    const double patilla = redondeada_zona(std::fabs(yd[5]));
    const std::string s = formatea_fijo(patilla, 2);
    texto_tramo_horizontal(cdl, atrib, s, xd[1] - longitud(s) * ancho - 0.05, yd[1] - yd[5] + 0.05);
  }
  // Undoes the zeroing done for some zones, so a leaves the function as it came in.
  a = a_entrada;
}

// Builds the section outline from the symbol points. Point 1 stays and the others are taken in
// reverse, 2 from 10 and 10 from 2, so the outline runs the opposite way round. The result is also
// written to ptosxy.txt in the folder given by carpeta_actual.
void escribe_ptosxy_txt(const Reg_Simbolos& puntos, TContornoSeccion& qx, TContornoSeccion& qy) {
  qx[1] = puntos.x[1];
  qy[1] = puntos.y[1];
  for (int k = 2; k <= 10; ++k) {
    qx[k] = puntos.x[12 - k];
    qy[k] = puntos.y[12 - k];
  }
  std::vector<std::string> lineas{"j    x     y"};
  for (int j = 1; j <= 10; ++j)
    lineas.push_back(std::to_string(j) + "  " + formatea_fijo(qx[j], 2) + "  " +
                     formatea_fijo(qy[j], 2));
  escribe_archivo_completo(carpeta_actual() + "\\ptosxy.txt", lineas);
}

// Moves the ten outline points in place, so calling it twice adds both shifts.
void traslada_puntos_contorno(double dx, double dy, TContornoSeccion& qx, TContornoSeccion& qy) {
  for (int i = 1; i <= 10; ++i) {
    qx[i] += dx;
    qy[i] += dy;
  }
}

// Finds the typology in force at x. Stretch ends are included and the last match wins: with
// stretches 0 to 10 and 10 to 20, x = 10 takes the second. A single blank is returned when nothing
// holds x.
std::string busca_tipo_armado_abscisa(double x, const Reg_ArmaduraPasivaTransversal& armadura,
                                      int intermedias, int riostras, int /*no_usado*/,
                                      bool& es_riostra) {
  std::string codigo = " ";
  for (int i = 1; i <= intermedias; ++i) {
    const auto& tramo = armadura.secciones_intermedias[i];
    if (tramo.abscisa_inicial <= x && x <= tramo.abscisa_final) codigo = tramo.tipologia;
  }
  // Diaphragms are searched after the intermediate families so that they override them where both
  // hold x.
  for (int i = 1; i <= riostras; ++i) {
    const auto& tramo = armadura.diafragmas[i];
    if (tramo.abscisa_inicial <= x && x <= tramo.abscisa_final) {
      codigo = tramo.tipologia;
      // The flag is only ever raised here, never cleared, so the caller must set it to false
      // before the call.
      es_riostra = true;
    }
  }
  return codigo;
}
