/*
 * Draws the labels that tie a row of bars, given by its two end points, to its description and
 * position marks, as text, lines and circles in the DXF file. One routine takes its distances,
 * heights and colours from the settings and scales them by EscalaDibujo; the other draws a bracket
 * of fixed sizes and reads only its text height. Both build the description first, because that
 * call may change the code the position marks are then built from, and then draw leaders and one
 * circled mark per piece. Both change the caller's attribute record and leave their last values in
 * it.
 */
#include "drawings/detailing/marcas_corte_barras.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The text writer takes at most this many characters.
constexpr int kMcbMaxCaracteres = 255;

// The bracket label's fixed sizes.
constexpr double kMcbLlave = 0.25;           // bracket offset
constexpr double kMcbLadoInclinada = 0.75;   // side offset of an inclined row
constexpr double kMcbHueco = 0.1;            // gaps
constexpr double kMcbFilaCorta = 0.3;        // short-row limit
constexpr double kMcbElevaCirculo = 0.025;   // circle lift
constexpr double kMcbRadioLlave = 0.11;      // circle radius
constexpr double kMcbAlturaVarias = 0.06;    // mark height of a position of several pieces

double mcb_real(const char* campo) { return convierte_real_sistema(AjustesDXF.Texto(campo)); }
int mcb_entero(const char* campo) { return convierte_entero_sistema(AjustesDXF.Texto(campo)); }

// Rounds to thousandths, so 1.23456 becomes 1.235; coordinates that differ only by calculation
// noise then compare equal.
double mcb_milesimas(double x) { return static_cast<double>(redondea_par(x * 1000.0)) / 1000.0; }

void mcb_texto(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
               double y) {
  escribe_texto_dxf(f, copia(texto, 1, kMcbMaxCaracteres), atrib, x, y);
}

void mcb_linea(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2, double y2) {
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

}  // namespace

// Two lines run from the row's ends to a common node q, a stem goes on to k, and a shoulder as
// long as the description leads to the marks. The flags sin_descripcion and marca_arriba hold for
// one call only, as both are cleared at the end; marcas_izquierda is left as it came.
void dibuja_marca_barras_en_corte(TArchivoTexto& f, const std::string& phi1,
                                  const std::string& s1, double x1, double x2, double y1,
                                  double y2, double /*no_usado*/, const std::string& n1,
                                  const std::string& phi2, const std::string& s2,
                                  const std::string& /*n2*/, Reg_AtribDXF& atrib, int posicion,
                                  std::string& letra, int numero_piezas, const std::string& codigo,
                                  bool& marcas_izquierda, bool& sin_descripcion,
                                  bool& marca_arriba, double factor_texto) {
  x1 = mcb_milesimas(x1);
  x2 = mcb_milesimas(x2);
  y1 = mcb_milesimas(y1);
  y2 = mcb_milesimas(y2);

  const double s = EscalaDibujo;
  const double a = mcb_real("Edit473") * s;
  const double b = mcb_real("Edit474") * s;
  const double c = mcb_real("Edit475") * s;
  const double d = mcb_real("Edit476") * s;
  double r = mcb_real("Edit477") * s;
  // factor_texto enters only through the text height h, so the estimated widths and mark offsets
  // follow it while the distances a to d do not.
  const double h = mcb_real("Edit465") * s * factor_texto;
  atrib.AlturaTexto = h;
  const int color_texto = mcb_entero("Edit463");
  const int color_circulo = mcb_entero("Edit464");
  atrib.Entero2 = color_texto;
  if (numero_piezas >= 2 && posicion >= 10) r = (mcb_real("Edit477") + h / 2.0) * s;

  const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
  std::string cod = codigo;  // a stirrup code is emptied by the description
  std::string t1 = texto_descripcion_barra(phi1, s1, n1, phi2, s2, cod);
  // The description is built even when it is not wanted, because building it may change cod, which
  // the marks need; only its text is dropped here.
  if (sin_descripcion) t1.clear();
  atrib.AnguloTexto = 0.0;
  const double w = ancho_estimado_texto(t1, h);

  // The case: a horizontal row above (left to right, or one bar with marca_arriba) or below;
  // any other row beside its midpoint. Exact comparisons of the rounded coordinates.
  const bool izquierda = marcas_izquierda;
  // The order of the ends matters: with equal y, x1 < x2 puts the label above and x1 > x2 below.
  // Two coincident ends go below unless marca_arriba is set.
  int caso = 0;
  if (y1 == y2) {
    const bool arriba = x1 < x2 || (x1 == x2 && marca_arriba);
    caso = arriba ? (izquierda ? 1 : 2) : (izquierda ? 3 : 4);
  } else {
    caso = izquierda ? 5 : 6;
  }
  // With ends (0, 1) and (0.4, 1), a = 0.1 and b = 0.2, case 2 gives q = (0.2, 1.1) and k = (0.2,
  // 1.3). With c = 0.05 and w = 0.3 the shoulder then ends at x = 0.55.
  double qx = xm, qy = ym, kx = 0.0, ky = 0.0;
  switch (caso) {
    case 1:
    case 2:
      qy = ym + a;
      kx = qx;
      ky = qy + b;
      break;
    case 3:
    case 4:
      qy = ym - a;
      kx = qx;
      ky = qy - b;
      break;
    case 5:
      qx = xm - a;
      kx = qx - b;
      ky = qy;
      break;
    default:
      qx = xm + a;
      kx = qx + b;
      ky = qy;
      break;
  }
  const double e = izquierda ? kx - c - w : kx + c + w;  // free end of the shoulder

  mcb_linea(f, atrib, x1, y1, qx, qy);
  mcb_linea(f, atrib, x2, y2, qx, qy);
  mcb_linea(f, atrib, qx, qy, kx, ky);
  mcb_linea(f, atrib, kx, ky, e, ky);
  if (!t1.empty()) mcb_texto(f, t1, atrib, izquierda ? kx - w - c : kx + c, ky + d);

  double w2 = 0.0;
  // Text is placed by its left end, so marks growing to the left need their width beforehand. It
  // is measured once, with letra as the caller passed it, and used for every piece.
  if (caso == 1 || caso == 3) w2 = ancho_estimado_texto(
      texto_marca_posicion(posicion, letra, numero_piezas, cod, true), h);
  const bool estrecha = numero_piezas == 1 && posicion < 9;
  // Neighbouring circles keep a gap of 0.05 whatever the scale: with r = 0.1 the centres lie 0.25
  // apart.
  const double paso = 2.0 * r + 0.05;
  for (int i = 1; i <= numero_piezas; ++i) {
    obten_letra_pieza(i, letra);
    const std::string p = texto_marca_posicion(posicion, letra, numero_piezas, cod, true);
    // Offset of this piece from the shoulder's end, 0 for the first; it is subtracted when the
    // marks run left and added when they run right.
    const double o = (i - 1) * paso;
    double tx = 0.0, ty = ky - h / 2.0, cx = 0.0, cy = ky + d - h / 2.0;
    const double tx_derecha = e + d + (estrecha ? h / 2.0 : h / 4.0) * s + o;
    switch (caso) {
      case 1:
      case 3:
        tx = e - d - w2 / 2.0 - (h / 2.0) * s - o;
        cx = e - d - r - o;
        break;
      case 2:
      case 4:
        tx = tx_derecha;
        cx = e + d + r + o;
        break;
      case 5:
        cx = e - d - r - o;
        cy = ym;
        tx = cx - (numero_piezas > 1 ? 0.14 : 0.09) * s;
        ty = ym - h / 2.0;
        break;
      default:
        tx = tx_derecha;
        cx = e + d + r + o;
        cy = ym;
        ty = ym - h / 2.0;
        break;
    }
    // The text colour must be set again on each pass, since the previous circle left its own
    // colour in the record.
    atrib.Entero2 = color_texto;
    mcb_texto(f, p, atrib, tx, ty);
    atrib.Entero2 = color_circulo;
    escribe_circulo_dxf(f, atrib, cx, cy, 0.0, r);
  }
  // The last colour set is the circles' even when no mark is drawn.
  atrib.Entero2 = color_circulo;
  sin_descripcion = false;
  marca_arriba = false;
}

// The coordinates are compared as they come, without rounding, so a row counts as horizontal or
// vertical only if its ends match exactly. Colour is not set here and stays as the caller left it.
void dibuja_marca_posicion_llave(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                 double x1, double x2, double y1, double y2, double theta,
                                 const std::string& n1, const std::string& phi2,
                                 const std::string& s2, const std::string& /*n2*/,
                                 Reg_AtribDXF& atrib, int posicion, std::string& letra,
                                 int numero_piezas, const std::string& codigo,
                                 bool& invierte_extremos) {
  const double k = kMcbLlave;
  double h = mcb_real("Edit456");
  atrib.AlturaTexto = h;
  // Swapping the ends moves the label of a vertical or inclined row to its other side. The points
  // are copies and the flag is not cleared, so it also holds for the next call unless the caller
  // resets it.
  if (invierte_extremos) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  std::string cod = codigo;
  const std::string t1 = texto_descripcion_barra(phi1, s1, n1, phi2, s2, cod);
  atrib.AnguloTexto = 0.0;
  // The width is taken as one text height per character, so 10 characters at 0.1 count as 1.0;
  // gaps and marks below rely on this same estimate.
  const double lh = longitud(t1) * h;
  const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
  const double dist = calcula_distancia_puntos(x1, y1, x2, y2);
  const bool inclinada = x1 != x2 && y1 != y2;
  const double rt = theta * 3.14159265358979323846 / 180.0;
  const double ct = std::cos(rt), st = std::sin(rt);

  // Text anchor.
  double xt = 0.0, yt = 0.0;
  if (inclinada) {
    xt = x2 > x1 ? xm - kMcbLadoInclinada : xm + kMcbLadoInclinada;
    yt = ym;
  } else {
    if (x1 != x2)
      xt = xm - lh + ct * lh / 2.0;
    else
      xt = y1 < y2 ? x1 : x1 - lh;
    yt = (y1 != y2) ? ym - lh - k + st * lh / 2.0 : y1 - k;
    if (x1 == x2) yt = ym;
  }
  // A row shorter than 0.3 has no room for the bracket, so its text drops by a further 0.25.
  if (dist < kMcbFilaCorta) yt -= k;

  mcb_texto(f, " " + t1, atrib, xt, yt - h / 2.0);

  // Leader lines.
  if (inclinada) {
    mcb_linea(f, atrib, x1, y1, xt, yt);
    mcb_linea(f, atrib, x2, y2, xt, yt);
  } else if (dist > kMcbFilaCorta && y1 == y2) {
    // The bracket resumes here, past the text. For a row from x = 0 to 2 with lh = 0.4 and theta =
    // 0, the text starts at 0.8 and the line leaves a gap from there to 1.4; both ends slope over
    // the first 0.25.
    const double gx = xt + lh + ct * lh / 2.0, gy = yt + st * lh / 2.0;
    if (x1 < x2) {
      mcb_linea(f, atrib, x1, y1, x1 + k, yt);
      mcb_linea(f, atrib, x1 + k, yt, xt, yt);
      mcb_linea(f, atrib, gx, gy, x2 - k, yt);
      mcb_linea(f, atrib, x2 - k, yt, x2, y2);
    } else {
      mcb_linea(f, atrib, x2, y2, x2 + k, yt);
      mcb_linea(f, atrib, x2 + k, yt, xt, yt);
      mcb_linea(f, atrib, gx, gy, x1 - k, yt);
      mcb_linea(f, atrib, x1 - k, yt, x1, y1);
    }
  } else if (dist > kMcbFilaCorta) {  // vertical
    // A rising row has its bracket on the right and a falling one on the left, the side where the
    // text lies; the line is interrupted by h above and below the text's height.
    if (y1 < y2) {
      mcb_linea(f, atrib, x1, y1, x1 + k, y1 + k);
      mcb_linea(f, atrib, x1 + k, y1 + k, x1 + k, yt - h);
      mcb_linea(f, atrib, x1 + k, yt + h, x2 + k, y2 - k);
      mcb_linea(f, atrib, x2 + k, y2 - k, x2, y2);
    } else {
      mcb_linea(f, atrib, x1, y1, x1 - k, y1 - k);
      mcb_linea(f, atrib, x1 - k, y1 - k, x1 - k, yt + h);
      mcb_linea(f, atrib, x1 - k, yt - h, x2 - k, y2 + k);
      mcb_linea(f, atrib, x2 - k, y2 + k, x2, y2);
    }
  } else {
    // Rows of 0.3 or less that are not inclined get only their two halves, joined at the midpoint.
    mcb_linea(f, atrib, x2, y2, xm, ym);
    mcb_linea(f, atrib, x1, y1, xm, ym);
  }

  // Mark anchor.
  if (x1 != x2)
    xt = xm + lh / 2.0 + kMcbHueco;
  else
    xt = y1 < y2 ? x1 + lh : x1 - lh - kMcbHueco;
  yt = (y1 != y2) ? ym - lh / 2.0 - k : y1 - k;
  if (x1 == x2) yt = ym;
  if (dist < kMcbFilaCorta) yt -= k;
  if (inclinada) {
    xt = x2 > x1 ? xm - kMcbLadoInclinada - lh : xm + kMcbLadoInclinada + lh;
    yt = ym;
  }

  if (x1 == x2 && y1 == y2) return;  // a row of one point: no marks
  for (int i = 1; i <= numero_piezas; ++i) {
    obten_letra_pieza(i, letra);
    const std::string p = texto_marca_posicion(posicion, letra, numero_piezas, cod, true);
    // Several pieces use the smaller height, which stays in the record after the call. h is read
    // back from it so that spacing and centring match the text written: marks of 3 characters at
    // 0.06 advance by 0.18.
    if (numero_piezas > 1) atrib.AlturaTexto = kMcbAlturaVarias;
    h = atrib.AlturaTexto;
    const double si = (i - 1) * longitud(p) * h;
    double tx = xt + si, cx = xt + h / 2.0 + si;
    if (x1 == x2 && y1 < y2) {
      cx = xt + h + si;
    } else if (x1 == x2) {
      // Beside a falling vertical row the marks advance to the left, away from the bars, so the
      // offset is subtracted.
      tx = xt - kMcbHueco - si;
      cx = xt - kMcbHueco + h - si;
    }
    mcb_texto(f, p, atrib, tx, yt - h / 2.0);
    escribe_circulo_dxf(f, atrib, cx, yt + kMcbElevaCirculo - h / 2.0, 0.0, kMcbRadioLlave);
  }
}
