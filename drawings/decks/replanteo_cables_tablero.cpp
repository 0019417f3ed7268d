// The cable setting-out table under the cable elevation.

#include "drawings/decks/replanteo_cables_tablero.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Height of the cell texts. The row height is derived from it: 0.2 + 1.5 = 1.7, which leaves room
// for values written along the row height when they are turned a quarter.
constexpr double kAlturaTextoCuadro = 0.2;
constexpr double kAltoFilaCuadro = kAlturaTextoCuadro + 1.5;
// The label column is sized for "FAMILIA-XX" at the text height.
constexpr double kAnchoEtiquetasCuadro = 10 * kAlturaTextoCuadro * 1.0;

// The table's frame, derived from the extents' bottom level, the seat and the point abscissas.
struct MarcoCuadroReplanteo {
  double y0 = 0.0;  // top reference; line k at y0 - k R
  double xl = 0.0;  // left edge of the label column
  double xr = 0.0;  // right edge of the table
  double s = 0.0;   // seat: the label column ends at -s
  int puntos = 0;
  int familias = 0;
  // Borrowed from the caller's Reg_CablePx, which must outlive the frame. It may be null; then
  // `puntos` is 0 and the loops over the points never reach it.
  const TablaFija<double, 1, kMaxPuntosCable>* px = nullptr;

  // Edges of the column of point i.
  double izquierda(int i) const { return i == 1 ? -s : ((*px)[i - 1] + (*px)[i]) / 2.0; }
  // The right edge of a column is the left edge of the next one, so the columns join without gaps.
  // With abscissas 0, 5, 12 and seat 0.5, column 1 runs from -0.5 to 2.5, column 2 from 2.5 to 8.5
  // and column 3 from 8.5 to 12.5.
  double derecha(int i) const {
    return i == puntos ? (*px)[puntos] + s : ((*px)[i] + (*px)[i + 1]) / 2.0;
  }
  // Row k lies between linea(k) and linea(k + 1): row 1 holds the section numbers, row 2 the
  // abscissas, and row fa + 2 family fa.
  double linea(int k) const { return y0 - k * kAltoFilaCuadro; }
};

// Each drawing step rebuilds the frame from the same records instead of passing it on. The steps
// therefore line up only while the bottom level in extremos[2] stays unchanged between them.
MarcoCuadroReplanteo marco_cuadro_replanteo(double entrega, const Reg_FamiliasCables& familias,
                                            const Reg_CablePx& cable_px,
                                            const Reg_ExtremosDibujo& extremos) {
  MarcoCuadroReplanteo m;
  m.s = entrega;
  m.y0 = extremos[2] - 0.8;
  m.xl = -(kAnchoEtiquetasCuadro + entrega);
  m.familias = familias.numero_familias;
  m.puntos = cable_px ? familias.puntos_cable : 0;
  m.px = cable_px.get();
  // Without points the table still gets a right edge, one seat to the right of the origin.
  m.xr = m.puntos >= 1 ? (*m.px)[m.puntos] + entrega : entrega;
  return m;
}

// Leaves the colour values in the shared attribute record, so whoever writes a text afterwards
// must set its own.
void linea_cuadro(TArchivoTexto& f, Reg_AtribDXF& a, int color, double x1, double y1, double x2,
                  double y2) {
  a.Entero2 = a.Entero7 = color;
  escribe_linea_cdl(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// A text fitted to the cell from a to b of the row whose upper line is `arriba`, centred in it:
// horizontal, or turned a quarter when `girado`. The fitting starts from h 0.2 and factor 1.0.
void texto_celda_cuadro(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& texto, double izq,
                        double der, double arriba, bool girado) {
  // Longer texts are cut to 12 characters before their width is measured.
  const std::string t = texto.substr(0, 12);
  const double h = kAlturaTextoCuadro;
  // The record is shared by all texts, so height, factor and colour are set again for each cell;
  // otherwise a value left by the previous text would carry over.
  a.AlturaTexto = h;
  a.FactorAncho = 1.0;
  a.Entero2 = a.Entero7 = 1;
  const double ancho = ajusta_factor_ancho_texto(t, a, static_cast<double>(t.size()) * h, der - izq,
                                                 1.0, h);
  // The insertion point is the start of the baseline. For a text 1.0 wide in a column from 2.5 to
  // 8.5, a turned one starts at x = 2.5 + 6.2 / 2 = 5.6, 1.35 below the upper line, and its height
  // extends to the left; a horizontal one starts at x = 5.0, 0.95 below. Only the turned case sets
  // the angle, so a caller wanting a horizontal text must have left it at 0.
  if (girado) {
    a.AnguloTexto = 90.0;
    escribe_texto_cdl(f, t, a, izq + ((der - izq) + h) / 2.0,
                      arriba - (kAltoFilaCuadro + ancho) / 2.0);
  } else {
    escribe_texto_cdl(f, t, a, izq + ((der - izq) - ancho) / 2.0,
                      arriba - (kAltoFilaCuadro + h) / 2.0);
  }
}

}  // namespace

void dibuja_rejilla_cuadro_replanteo(TArchivoTexto& f, double entrega,
                                     const Reg_FamiliasCables& familias,
                                     const Reg_CablePx& cable_px, Reg_AtribDXF& atrib,
                                     Reg_ExtremosDibujo& extremos) {
  const MarcoCuadroReplanteo m = marco_cuadro_replanteo(entrega, familias, cable_px, extremos);
  const int ultima = m.familias + 3;
  atrib.AlturaTexto = 0.35;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = 0.0;
  atrib.Entero2 = atrib.Entero7 = 6;
  escribe_texto_cdl(f, "CUADRO DE REPLANTEO", atrib, m.xl + ((m.xr - m.xl) - 19 * 0.35) / 2.0,
                    m.y0 - (kAltoFilaCuadro - 0.07));
  for (int k = 1; k <= ultima; ++k)
    linea_cuadro(f, atrib, (k == 1 || k == ultima) ? 6 : 1, m.xl, m.linea(k), m.xr, m.linea(k));
  // Separators stand at the same midpoints that bound the text cells. With one point or none, none
  // is drawn.
  for (int j = 1; j <= m.puntos - 1; ++j) {
    const double x = ((*m.px)[j] + (*m.px)[j + 1]) / 2.0;
    linea_cuadro(f, atrib, 1, x, m.linea(1), x, m.linea(ultima));
  }
  atrib.AlturaTexto = kAlturaTextoCuadro;
  linea_cuadro(f, atrib, 6, m.xl, m.linea(1), m.xl, m.linea(ultima));
  linea_cuadro(f, atrib, 6, m.xr, m.linea(1), m.xr, m.linea(ultima));
  linea_cuadro(f, atrib, 5, -m.s, m.linea(1), -m.s, m.linea(ultima));
}

void rotula_fila_secciones_cuadro(TArchivoTexto& f, double entrega,
                                  const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                  Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos) {
  // The texts of this row are horizontal and rely on the angle 0 that the grid step left in the
  // record.
  const MarcoCuadroReplanteo m = marco_cuadro_replanteo(entrega, familias, cable_px, extremos);
  const double arriba = m.linea(1);
  texto_celda_cuadro(f, atrib, "SECCION", m.xl, -m.s, arriba, false);
  for (int i = 1; i <= m.puntos; ++i)
    texto_celda_cuadro(f, atrib, std::to_string(i), m.izquierda(i), m.derecha(i), arriba, false);
}

void rotula_fila_abscisas_cuadro(TArchivoTexto& f, double entrega,
                                 const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                 Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos) {
  const MarcoCuadroReplanteo m = marco_cuadro_replanteo(entrega, familias, cable_px, extremos);
  const double arriba = m.linea(2);
  // Needed for the horizontal heading; the turned abscissas that follow leave the angle at 90.
  atrib.AnguloTexto = 0.0;
  texto_celda_cuadro(f, atrib, "X (m)", m.xl, -m.s, arriba, false);
  for (int i = 1; i <= m.puntos; ++i)
    texto_celda_cuadro(f, atrib, formatea_fijo((*m.px)[i], 2), m.izquierda(i), m.derecha(i),
                       arriba, true);
}

void rotula_filas_familias_cuadro(TArchivoTexto& f, double entrega,
                                  const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                  Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos) {
  const MarcoCuadroReplanteo m = marco_cuadro_replanteo(entrega, familias, cable_px, extremos);
  for (int fa = 1; fa <= m.familias; ++fa) {
    const double t = m.linea(fa + 2);
    // The label is centred by its width at the height of the table's texts, then written smaller.
    const std::string etiqueta = ("FAMILIA-" + std::to_string(fa)).substr(0, 12);
    atrib.AlturaTexto = kAlturaTextoCuadro;
    const double u = ajusta_factor_ancho_texto(
        etiqueta, atrib, static_cast<double>(etiqueta.size()) * kAlturaTextoCuadro,
        kAnchoEtiquetasCuadro, 1.0, kAlturaTextoCuadro);
    atrib.AlturaTexto = 0.17;
    atrib.FactorAncho = 1.0;
    atrib.AnguloTexto = 0.0;
    atrib.Entero2 = atrib.Entero7 = 1;
    // Centring uses the width at height 0.2: "FAMILIA-1" takes 9 x 0.2 = 1.8 of the 2.0 column if
    // the fitting leaves it unchanged, so it starts 0.1 from the left edge. The second text line
    // shares this x.
    const double x = m.xl + (kAnchoEtiquetasCuadro - u) / 2.0;
    escribe_texto_cdl(f, etiqueta, atrib, x, t - kAltoFilaCuadro / 2.0);
    escribe_texto_cdl(f, "  Z(m)", atrib, x, t - kAltoFilaCuadro / 2.0 - 0.255);
    for (int i = 1; i <= m.puntos; ++i) {
      // The height of the family's cable at point i is held in the `x` member of the record.
      const double z = familias.puntos[fa][i].x;
      // Exactly 0.0 stands for no cable at this point. Other heights lose their sign, so -1.25 is
      // written as 1.250.
      const std::string valor = z == 0.0 ? " - " : formatea_fijo(std::fabs(z), 3);
      texto_celda_cuadro(f, atrib, valor, m.izquierda(i), m.derecha(i), t, true);
    }
  }
  // Must come last: the frame is computed from this level, so any step run afterwards would place
  // its part below the finished table.
  extremos[2] = m.linea(m.familias + 3);
}

void dibuja_cuadro_replanteo_cables(TArchivoTexto& f, double entrega,
                                    Reg_FamiliasCables& familias, Reg_CablePx& cable_px,
                                    Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                                    int numero_familias, int puntos, int vanos, int divisiones,
                                    Reg_LucesTablero& luces, int vanos_luces) {
  // The records are prepared before the readers fill them, and the spans are read before
  // calcula_cable_px, which takes them as input.
  inicializa_familias_cables(familias, numero_familias, puntos);
  inicializa_luces_tablero(luces, vanos_luces);
  inicializa_cable_px(cable_px, puntos);
  lee_coordenadas_familias(familias);
  lee_coordenadas_cables(vanos, divisiones, familias);
  lee_cantidad_cables(familias);
  lee_luces_tablero(vanos, divisiones, luces);
  calcula_cable_px(vanos, divisiones, cable_px, luces);

  escribe_mensaje_menu("DIbujando Cuadro de Replanteo");
  escribe_rem_cdl(f, "CUADRO.REPLANTEO");
  dibuja_rejilla_cuadro_replanteo(f, entrega, familias, cable_px, atrib, extremos);
  rotula_fila_secciones_cuadro(f, entrega, familias, cable_px, atrib, extremos);
  rotula_fila_abscisas_cuadro(f, entrega, familias, cable_px, atrib, extremos);
  rotula_filas_familias_cuadro(f, entrega, familias, cable_px, atrib, extremos);
  escribe_rem_final_cdl(f, "CUADRO.REPLANTEO");
  borra_memo_menu();
  // Released only after the last row is written, because each step's frame points into cable_px.
  libera_cable_px(cable_px);
  libera_luces_tablero(luces);
  libera_familias_cables(familias);
}
