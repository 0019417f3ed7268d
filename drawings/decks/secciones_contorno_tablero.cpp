// The drawing pieces of a deck cross-section. Each piece reads the outline from the point record
// and the layout from the extents record (see the header), writes its CDL lines and moves the
// limits it owns.

#include "drawings/decks/secciones_contorno_tablero.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// Each piece writes one part of a deck cross-section into the open script, working from three
// shared records: the outline points, the layout extents and the drawing attributes.
// dibuja_contorno_seccion has to run first, because it fills the points and extents that the axes,
// dimension rows, angles, bearings and voids measure from. The rows then overwrite e1, e2 and e4
// with their own positions, and the titles hang below whatever e2 holds at that moment. These
// limits are assigned, not compared, so the piece called last decides where the next one lands.
// Attributes also carry over from one piece to the next, so a changed line type has to be put
// back.
constexpr double kPiContornoTablero = std::numbers::pi;

// The degree sign of the angle texts: the character of code 248 of the script's character set.
constexpr const char* kSignoGrado = "\u00F8";

// The end mark of the dimension rows (size code 2).
constexpr double kTamanoTrazo = 2.0;

// Leaves every other attribute alone, so a line type or text height set earlier survives a change
// of colour.
void color_seccion(Reg_AtribDXF& atrib, int color) {
  atrib.Entero2 = color;
  atrib.Entero7 = color;
}

// Colour, height, factor 1, Entero9 -3 and angle 0: the attributes of every text of the pieces.
void atributos_texto_seccion(Reg_AtribDXF& atrib, int color, double altura) {
  // The line type Entero4 is not part of this set: a piece that switches it to 3 must return it to
  // 1 itself, or the lines that follow come out in type 3.
  color_seccion(atrib, color);
  atrib.AlturaTexto = altura;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
}

// The length of a text as the rows reckon it: characters x height x factor.
double largo_texto_seccion(const std::string& texto, const Reg_AtribDXF& atrib) {
  // Height and factor come from the record, so the text attributes must be set before this is
  // called. "1.50" at height 0.1 and factor 1 measures 4 x 0.1 = 0.4.
  return longitud(texto) * atrib.AlturaTexto * atrib.FactorAncho;
}

std::string numero_seccion(double x) { return formatea_fijo(x, 2); }

// Both ends lie at z = 0; colour and line type are whatever the record holds at the call.
void linea(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// The first depth row at e5 - 0.4: the line over points 1..5, their end marks and one text per
// interval that is not 0 long (texto(k, d) gives the text of interval k); e1 := the x of the last
// text.
template <class Texto>
void fila_cantos(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                 Reg_ExtremosDibujo& e, Texto texto) {
  const auto& y = puntos.y;
  // With e5 = 10 the row stands at x = 9.6. Its line runs 0.1 beyond the outline top and 0.1 below
  // point 5.
  const double xr = e[5] - 0.4;
  atributos_texto_seccion(atrib, 1, 0.1);
  linea(f, atrib, xr, e[8] + 0.1, xr, y[5] - 0.1);
  // All five points get their mark before the texts, so an interval of zero length still shows its
  // ends, as two marks at the same y.
  for (int k = 1; k <= 5; ++k) dibuja_trazo_cota(f, atrib, xr, y[k], 0.0, kTamanoTrazo);
  for (int k = 1; k <= 4; ++k) {
    const double d = std::fabs(y[k + 1] - y[k]);
    if (d == 0.0) continue;
    const std::string t = texto(k, d);
    atributos_texto_seccion(atrib, 1, 0.1);
    // Places the text wholly to the left of the row with a gap of 0.2: for the row at 9.6 and a
    // text 0.4 long, it starts at 9.0.
    const double xt = xr - largo_texto_seccion(t, atrib) - 0.2;
    // Centres the 0.1 high text on the interval, taking point k + 1 as the lower end: from y = 2.0
    // with d = 0.5 the base is 2.2, so the text fills 2.2 to 2.3 around the middle at 2.25.
    escribe_texto_cdl(f, t, atrib, xt, y[k + 1] + (d - 0.1) / 2.0);
    // Holds the start of the last text written, which need not be the leftmost when the texts
    // differ in length. If all four intervals are zero, e1 keeps its earlier value.
    e[1] = xt;
  }
}

// The width row at e10 - 2.4 over points 2..9 (texto(k, d) the text of interval k..k+1);
// e2 := its y.
template <class Texto>
void fila_anchos(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                 Reg_ExtremosDibujo& e, Texto texto) {
  const auto& x = puntos.x;
  const double yr = e[10] - 2.4;
  atributos_texto_seccion(atrib, 1, 0.1);
  linea(f, atrib, e[5] - 0.1, yr, e[7] + 0.1, yr);
  // The two outer marks are drawn here at the outline limits, so the loop only has to add the
  // inner ones. The marks are turned by pi / 2 because this row is horizontal; the depth rows use
  // 0.
  dibuja_trazo_cota(f, atrib, e[5], yr, kPiContornoTablero / 2.0, kTamanoTrazo);
  dibuja_trazo_cota(f, atrib, e[7], yr, kPiContornoTablero / 2.0, kTamanoTrazo);
  for (int k = 2; k <= 8; ++k) {
    const double d = std::fabs(x[k + 1] - x[k]);
    // Skipping the interval also skips its end mark, which would fall on the same x as the point
    // before it.
    if (d == 0.0) continue;
    const std::string t = texto(k, d);
    atributos_texto_seccion(atrib, 1, 0.1);
    escribe_texto_cdl(f, t, atrib, x[k] + (d - largo_texto_seccion(t, atrib)) / 2.0, yr + 0.07);
    // The interval ending at point 9 adds no mark, since the right end of the row was marked
    // before the loop.
    if (k < 8) dibuja_trazo_cota(f, atrib, x[k + 1], yr, kPiContornoTablero / 2.0, kTamanoTrazo);
  }
  e[2] = yr;
}

// The angle of the face at point p towards point `siguiente`, for the slope v.
void dibuja_angulo_cara(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos, int p,
                        int siguiente, double v) {
  if (v == 0.0) return;
  const auto& x = puntos.x;
  const auto& y = puntos.y;
  // One value serves as the length of the reference line and as the arc radius, so the arc starts
  // exactly at the end of that line. Being 0.02 shorter than the horizontal run of the face, it
  // stops just short of the next point.
  const double r = std::fabs(x[siguiente] - x[p]) - 0.02;
  atrib.Entero4 = 3;
  linea(f, atrib, x[p], y[p], x[p] + r, y[p]);
  atrib.Entero4 = 1;
  // v is the tangent measured from the vertical, hence the 90 - a in the text: v = 1 gives "45.00"
  // and v = 0.5 gives "63.43". The colour is not set in this routine, so it stays as the previous
  // piece left it.
  const double a = std::atan(v) * 180.0 / kPiContornoTablero;
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  escribe_texto_cdl(f, numero_seccion(90.0 - a) + kSignoGrado, atrib, x[p] + r + 0.04,
                    y[p] + 0.02);
  atrib.Radio = r;
  atrib.AnguloInicio = 0.0;
  // The arc takes degrees and sweeps from the horizontal reference line up to the same angle that
  // the text states.
  atrib.AnguloFin = 90.0 - a;
  escribe_arco_cdl(f, atrib, x[p], y[p], 0.0);
}

// Whether the voids of section i are drawn: the void table has groups, the section is not a
// support section and its abscissa lies in a voided stretch. `abscisa` gets the abscissa.
bool seccion_con_huecos(int i, const Reg_SeccionesTablero& secciones,
                        const Reg_AligeramientosTablero& aligeramientos,
                        const Reg_HuecosTablero& huecos, const Reg_CablePx& cable_px,
                        double& abscisa) {
  // The test on cable_px must come before it is dereferenced below. On this early exit `abscisa`
  // keeps the caller's value.
  if (huecos.numero_grupos <= 0 || secciones.secciones[i].riostra || !cable_px) return false;
  // Sections occupy the odd entries of the abscissas: section 1 reads entry 1, section 3 reads
  // entry 5.
  abscisa = (*cable_px)[2 * i - 1];
  for (int k = 1; k <= aligeramientos.numero_tramos; ++k) {
    const TramoAligeradoTablero& t = aligeramientos.tramos[k];
    // Both ends belong to the stretch, so a section lying exactly on a limit is drawn with its
    // voids.
    if (t.abscisa_inicial <= abscisa && abscisa <= t.abscisa_final) return true;
  }
  return false;
}

// Values 1..n of the next line of the void file; a missing value reads 0 and a malformed one
// reads 0 and leaves the malformed-number error pending for the report at the end.
void lee_valores_huecos(TArchivoTexto& f, int n, double* valores) {
  // Zeroing first is what makes a short line read as zeros at its end. The caller must provide
  // room for n values.
  for (int k = 0; k < n; ++k) valores[k] = 0.0;
  int leidos = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', leidos, campos);
  // Fields count from 1 and `valores` from 0, so field k goes to valores[k - 1]. Fields beyond n
  // are ignored.
  for (int k = 1; k <= n && k <= leidos; ++k) {
    bool ok = true;
    lee_real_flag(campos[k], valores[k - 1], ok);
    if (!ok) {
      valores[k - 1] = 0.0;
      // An error already pending is kept, so the report names the first problem and not the
      // latest.
      if (error_es_pendiente() == 0) fija_error_es(106);
    }
  }
}

// The void count of a block line: a count that is not a whole number reads as 0.
int cuenta_huecos_bloque(double n) {
  // Written as a negated comparison so that NaN is caught too, and bounded so that the cast to int
  // stays in range. A count of 2.5 becomes 0; a negative whole number passes, and the loops over
  // it simply do not run.
  if (!(std::fabs(n) < 1.0e9) || n != std::floor(n)) {
    if (error_es_pendiente() == 0) fija_error_es(106);
    return 0;
  }
  return static_cast<int>(n);
}

// Both sides of the block comparison go through this, so 11.6 and 12.4 match as 12, and 12.5 also
// gives 12 because halves go to the even number. Values that are not finite or are too large
// become 0, which keeps the result within the integer range.
long long redondea_abscisa_huecos(double x) {
  return std::isfinite(x) && std::fabs(x) < 1.0e15 ? redondea_par(x) : 0;
}

}  // namespace

// ---- Outline and axes ----

void dibuja_contorno_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                             const Reg_SeccionesTablero& secciones, double s, double x0, double y0,
                             Reg_Simbolos& puntos, Reg_ExtremosDibujo& extremos) {
  // Must precede the drawing and the assignment below, since both use what it computes. Copying e6
  // into e2 gives the title a valid bottom limit even when no row is drawn under the section.
  calcula_contorno_seccion_tablero(x0, y0, s, i, secciones, puntos, extremos);
  dibuja_contorno_puntos(f, atrib, puntos);
  extremos[2] = extremos[6];
}

void dibuja_contorno_puntos(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos) {
  color_seccion(atrib, 3);
  atrib.Entero4 = 1;
  // The point count is halved before use: 24 gives segments 1 to 11 over points 1..12, and 26 adds
  // the segment from 12 to 13.
  for (int k = 1; k <= puntos.numero_puntos / 2 - 1; ++k) {
    // The segment from point 12 to 13 is the straight top under a crown.
    atrib.Entero4 = k == 12 ? 2 : 1;
    linea(f, atrib, puntos.x[k], puntos.y[k], puntos.x[k + 1], puntos.y[k + 1]);
  }
}

void dibuja_eje_replanteo_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                                  const Reg_SeccionesTablero& secciones, double s,
                                  const Reg_ExtremosDibujo& e) {
  // With a total width of 12, s = 1 and e9 = 5 the axis stands at x = 11. Only the width is
  // divided by s, not the origin.
  const double a = secciones.secciones[i].geometria[1] / 2.0 / s + e[9];
  color_seccion(atrib, 1);
  atrib.Entero4 = 3;
  linea(f, atrib, a, e[8] + 0.15, a, e[6] - 0.15);
  // Back to type 1 before the leader and the underline, so that only the axis itself is dashed.
  atrib.Entero4 = 1;
  atrib.Directriz2 = 1.0;
  escribe_directriz_cdl(f, atrib, a + 1.05, e[8] + 0.3, a, e[8]);
  atributos_texto_seccion(atrib, 1, 0.1);
  escribe_texto_cdl(f, "EJE DE REPLANTEO", atrib, a + 1.05, e[8] + 0.37);
  // The 16 is the number of characters of the label above, at 0.1 each, plus 0.05 of overhang. A
  // different label needs a different count.
  linea(f, atrib, a + 1.05, e[8] + 0.3, a + 1.05 + 16.0 * 0.1 + 0.05, e[8] + 0.3);
}

void dibuja_ejes_yz_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                            const Reg_SeccionesTablero& secciones, double s,
                            const Reg_ExtremosDibujo& e) {
  const Reg_SeccionTablero& sec = secciones.secciones[i];
  // The comparison is exact. With values 5 and 6 at 0 and 12, a value 4 of 6 draws nothing, while
  // any other value draws both axes.
  if (sec.replanteo[4] == (sec.replanteo[5] + sec.replanteo[6]) / 2.0) return;
  const double a = sec.geometria[1] / 2.0 / s + e[9];
  atributos_texto_seccion(atrib, 1, 0.08);
  atrib.Directriz2 = 1.0;
  // Both axes start where the setting-out axis meets the outline top: Y runs 0.5 to the right and
  // Z runs 0.5 down.
  escribe_directriz_cdl(f, atrib, a, e[8], a + 0.5, e[8]);
  escribe_texto_cdl(f, "Y", atrib, a + 0.5, e[8] + 0.07);
  escribe_directriz_cdl(f, atrib, a, e[8], a, e[8] - 0.5);
  escribe_texto_cdl(f, "Z", atrib, a + 0.07, e[8] - 0.5);
}

void dibuja_cotas_z_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                            const Reg_ExtremosDibujo& e) {
  struct Marca {
    const char* texto;
    int punto;
  };
  // Pairs each label with its outline point. Only the x of the point is used: the leaders all end
  // at the outline top e8, whatever the point's own y.
  constexpr Marca marcas[] = {{"Z1", 1}, {"Z0", 11}, {"Z2", 10}};
  atributos_texto_seccion(atrib, 1, 0.1);
  for (const Marca& m : marcas) {
    const double xp = puntos.x[m.punto];
    escribe_texto_cdl(f, m.texto, atrib, xp + 0.08, e[8] + 0.37);
    linea(f, atrib, xp, e[8] + 0.3, xp + 0.4, e[8] + 0.3);
    escribe_directriz_cdl(f, atrib, xp, e[8] + 0.3, xp, e[8]);
  }
}

// ---- Dimension rows ----

void acota_cantos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                          Reg_ExtremosDibujo& e) {
  // Has to run before the total depth, because it moves e1 and the second row is placed from that
  // value.
  fila_cantos(f, atrib, puntos, e, [](int, double d) { return numero_seccion(d); });

  // The total depth, further left.
  const auto& y = puntos.y;
  const double xr = e[1] - 0.2;
  atributos_texto_seccion(atrib, 1, 0.1);
  linea(f, atrib, xr, e[8] + 0.1, xr, y[5] - 0.1);
  dibuja_trazo_cota(f, atrib, xr, y[1], 0.0, kTamanoTrazo);
  dibuja_trazo_cota(f, atrib, xr, y[5], 0.0, kTamanoTrazo);
  // Taken from the end points and not from the printed intervals, so the texts may not add up: two
  // intervals of 0.204 each print "0.20" while their total prints "0.41".
  const double d = std::fabs(y[5] - y[1]);
  const std::string t = numero_seccion(d);
  atributos_texto_seccion(atrib, 1, 0.1);
  const double xt = xr - largo_texto_seccion(t, atrib) - 0.2;
  escribe_texto_cdl(f, t, atrib, xt, y[5] + (d - 0.1) / 2.0);
  e[1] = xt;
}

void acota_cantos_seccion_aa(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                             const Reg_SeccionesTablero& secciones, Reg_ExtremosDibujo& e) {
  const auto& v = secciones.partes_a_a;
  // Entry k answers for interval k; entry 0 only pads the index. The flags must have been set by
  // calcula_variaciones_seccion beforehand. An interval that is zero in the drawn section gets no
  // "VAR", because the row skips it before asking for its text.
  const bool varia[] = {false, v[3], v[3] || v[4], v[4] || v[5], v[8]};
  fila_cantos(f, atrib, puntos, e, [&](int k, double d) {
    return varia[k] ? std::string("VAR") : numero_seccion(d);
  });
}

void acota_cantos_seccion_tipo(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                               Reg_ExtremosDibujo& e) {
  // The labels follow the interval number, so when interval 2 is zero the row shows C1, C3 and C4
  // without renumbering.
  fila_cantos(f, atrib, puntos, e, [](int k, double) { return "C" + std::to_string(k); });
}

void acota_anchos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                          Reg_ExtremosDibujo& e) {
  fila_anchos(f, atrib, puntos, e, [](int, double d) { return numero_seccion(d); });
}

void acota_anchos_seccion_aa(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                             const Reg_SeccionesTablero& secciones, Reg_ExtremosDibujo& e) {
  const auto& v = secciones.partes_a_a;
  // Interval k..k+1 for k = 2..8.
  const bool varia[] = {false,
                        false,
                        v[1] || v[2],
                        v[4] || v[5] || v[6],
                        v[8] || v[9],
                        v[7] || v[8] || v[9],
                        v[8] || v[9],
                        v[4] || v[5] || v[6],
                        v[1] || v[2]};
  fila_anchos(f, atrib, puntos, e, [&](int k, double d) {
    return varia[k] ? std::string("VAR") : numero_seccion(d);
  });
}

void acota_anchos_seccion_tipo(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_Simbolos& puntos,
                               Reg_ExtremosDibujo& e) {
  // The two leading entries pad the table so that k, which starts at 2, indexes it directly.
  static const char* const etiquetas[] = {"", "", "D1", "D2", "D3", "D4", "D3", "D2", "D1"};
  fila_anchos(f, atrib, puntos, e, [](int k, double) { return std::string(etiquetas[k]); });
}

void acota_ancho_total_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                               const Reg_SeccionesTablero& secciones, double s,
                               const std::string& titulo, int filas, Reg_ExtremosDibujo& e) {
  // The width comes from the section data, not from e7 - e5, and starts at the outline's left
  // limit.
  const double w = secciones.secciones[i].geometria[1] / s;
  // Each row counted in `filas` lifts the dimension by 0.8 to leave space below it: two rows put
  // it at e8 + 2.4, none at e8 + 0.8.
  const double yr = filas * 0.8 + e[8] + 0.8;
  atributos_texto_seccion(atrib, 1, 0.1);
  linea(f, atrib, e[5] - 0.1, yr, e[5] + w + 0.1, yr);
  const std::string t = titulo == "TIPO" ? std::string("ANCHOS") : numero_seccion(w);
  escribe_texto_cdl(f, t, atrib, e[5] + (w - largo_texto_seccion(t, atrib)) / 2.0, yr + 0.07);
  dibuja_trazo_cota(f, atrib, e[5], yr, kPiContornoTablero / 2.0, kTamanoTrazo);
  dibuja_trazo_cota(f, atrib, e[5] + w, yr, kPiContornoTablero / 2.0, kTamanoTrazo);
  e[4] = yr;
}

void calcula_variaciones_seccion(Reg_SeccionesTablero& secciones) {
  // Section 1 is the reference even if it is a support section itself; the riostra test below
  // applies only to the sections compared with it.
  const auto& primera = secciones.secciones[1].geometria;
  for (int k = 1; k <= 9; ++k) {
    for (int g = 1; g <= secciones.numero_secciones; ++g) {
      const Reg_SeccionTablero& sec = secciones.secciones[g];
      // One differing section is enough, and a later equal one does not undo it: 0.20, 0.20, 0.25
      // sets the flag. The comparison is exact, with no tolerance.
      if (!sec.riostra && sec.geometria[k] != primera[k]) secciones.partes_a_a[k] = true;
    }
  }
}

// ---- Face angles ----

void dibuja_angulo_punto6(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                          const Reg_SeccionesTablero& secciones, const Reg_Simbolos& puntos) {
  // The arc radius comes from the two points and the angle from the geometry value, so the point
  // pair and the value index must be kept matched.
  dibuja_angulo_cara(f, atrib, puntos, 6, 7, secciones.secciones[i].geometria[9]);
}

void dibuja_angulo_punto7(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                          const Reg_SeccionesTablero& secciones, const Reg_Simbolos& puntos) {
  dibuja_angulo_cara(f, atrib, puntos, 7, 8, secciones.secciones[i].geometria[6]);
}

// ---- Bearings ----

void dibuja_apoyos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int j,
                           const Reg_ApoyosTablero& apoyos, double s, bool con_cota,
                           Reg_ExtremosDibujo& e) {
  const Reg_ApoyoTablero& apoyo = apoyos.apoyos[j];
  // The bearing type chooses which stored width applies, and 0.1 is added to it: a type 1 support
  // with valor3 = 0.4 is drawn 0.5 wide.
  const double w = (apoyo.tipo_apoyo > 1 ? apoyo.valor6 : apoyo.valor3) + 0.1;
  const int n = apoyo.numero_aparatos;
  // The count as "**APOYOS_DEFINITIVOS" gave it, held to its table before the spacings are drawn: a
  // support of a deck some 30 m wide carries a bearing under each web or beam, a dozen or so; the
  // table holds 50.
  comprueba_cuenta_tablero(CabecerasTablero[4], ArchivoDatos,
                           "aparatos de apoyo del apoyo " + std::to_string(j), n, 0,
                           kMaxAparatosApoyo);
  // Only the divisor is applied, with no origin added: a position of 3 with s = 0.5 lands at x =
  // 6.
  auto xk = [&](int k) { return apoyo.posiciones_aparatos[k] / s; };
  for (int k = 1; k <= n; ++k) {
    dibuja_ancho_con_cota(f, atrib, e, xk(k), e[6], w, kPiContornoTablero / 2.0, kTamanoTrazo,
                          con_cota);
    atrib.Entero4 = 3;
    linea(f, atrib, xk(k), e[6] + 0.09, xk(k), e[6] - 0.09);
    atrib.Entero4 = 1;
    // Drawn once, at the last bearing, because the note extends to the right of it.
    if (k == n) dibuja_nota_mortero_apoyo(f, atrib, xk(k), e[6], w);
  }

  // The spacings between consecutive bearings.
  const double yd = e[6] - 0.9;
  // With n bearings there are n - 1 spacings, so none or one leaves the loop empty.
  for (int k = 1; k <= n - 1; ++k) {
    const double a = xk(k);
    const double b = xk(k + 1);
    const double d = std::fabs(b - a);
    atributos_texto_seccion(atrib, 1, 0.1);
    linea(f, atrib, a - 0.1, yd, b + 0.1, yd);
    const std::string t = numero_seccion(d);
    // Centring from a relies on positions that grow with k: between 2 and 5 the text "3.00", 0.4
    // long, starts at 3.3. A bearing between two others gets its mark twice, as the end of one
    // spacing and the start of the next.
    escribe_texto_cdl(f, t, atrib, a + (d - largo_texto_seccion(t, atrib)) / 2.0, yd + 0.07);
    dibuja_trazo_cota(f, atrib, a, yd, kPiContornoTablero / 2.0, kTamanoTrazo);
    dibuja_trazo_cota(f, atrib, b, yd, kPiContornoTablero / 2.0, kTamanoTrazo);
  }
  // The title is placed from this value, so it clears the spacing row when there is one and
  // otherwise hangs directly from the section bottom.
  e[2] = n > 1 ? yd : e[6];
}

void dibuja_nota_mortero_apoyo(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double w) {
  const double h = w / 2.0;
  const double xb = x + h;
  atributos_texto_seccion(atrib, 1, 0.1);
  linea(f, atrib, xb + 0.05, y, xb + 0.3, y - 0.2);
  linea(f, atrib, xb, y - 0.04, xb + 0.3, y - 0.28);
  linea(f, atrib, xb + 0.28, y - 0.14, xb + 0.28, y - 0.3);
  escribe_texto_cdl(f, "0.03(MIN)", atrib, xb + 0.35, y - 0.3);
  color_seccion(atrib, 5);
  // The angle is in radians, about 63.4 degrees, giving a half tick of about 0.013 across and
  // 0.027 up, so each tick is 0.06 long.
  const double dx = 0.03 * std::cos(1.107);
  const double dy = 0.03 * std::sin(1.107);
  // These heights are close to where the two slanted lines cross the short vertical at xb + 0.28
  // (about y - 0.184 and y - 0.264), so the ticks mark those crossings.
  for (const double yc : {y - 0.18, y - 0.26}) {
    linea(f, atrib, xb + 0.28 + dx, yc + dy, xb + 0.28 - dx, yc - dy);
  }
}

// ---- Voids ----

void dibuja_huecos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                           const Reg_SeccionesTablero& secciones, double s,
                           const Reg_AligeramientosTablero& aligeramientos,
                           const Reg_HuecosTablero& huecos, const Reg_CablePx& cable_px,
                           const Reg_ExtremosDibujo& e) {
  double abscisa = 0.0;
  // Besides deciding, this call fills `abscisa`, which the block search below depends on.
  if (!seccion_con_huecos(i, secciones, aligeramientos, huecos, cable_px, abscisa)) return;
  color_seccion(atrib, 3);
  atrib.Entero4 = 1;

  // A file that does not open has been reported: no void of it is drawn.
  TArchivoTexto hue;
  if (!abre_lectura_avisando_planos(hue, BaseObra + ".hue")) return;
  busca_cabecera_tablero_planos(kCabeceraHuecosSeccion, hue);

  const long long propia = redondea_abscisa_huecos(abscisa);
  const double ancho = secciones.secciones[i].geometria[1];
  while (!hue.fin_archivo()) {
    double bloque[2];
    // A block opens with a line holding its void count and its abscissa, followed by one line of
    // six values per void.
    lee_valores_huecos(hue, 2, bloque);
    const int n = cuenta_huecos_bloque(bloque[0]);
    if (redondea_abscisa_huecos(bloque[1]) != propia) {
      // The void lines of another abscissa must be consumed, or the next pass would read one of
      // them as a block heading. The end-of-file test stops a count larger than the lines left.
      for (int k = 1; k <= n && !hue.fin_archivo(); ++k) hue.salta_linea();
      continue;
    }
    // The search goes on after a match, so several blocks rounding to the same abscissa are all
    // drawn.
    for (int k = 1; k <= n && !hue.fin_archivo(); ++k) {
      double v[6];
      lee_valores_huecos(hue, 6, v);
      // The whole sum is divided by s, e5 included: e5 = 10, width 12 and v[1] = -3 give 13 with s
      // = 1. The sizes v[3] to v[5] are passed on undivided.
      const double m = (e[5] + ancho / 2.0 + v[1]) / s;
      const double o = v[2] + e[10];
      // Compared as a real number against whole types: 1.5 or 5 matches none and draws nothing.
      // v[4] is used only by the trapezoid, as its bottom width.
      const double tipo = v[0];
      if (tipo == 0.0) {
        dibuja_hueco_circular(f, atrib, m, o, v[3]);
      } else if (tipo == 1.0) {
        dibuja_hueco_rectangular(f, atrib, m, o, v[3], v[5]);
      } else if (tipo == 2.0) {
        dibuja_hueco_chaflan_izquierdo(f, atrib, m, o, v[3], v[5]);
      } else if (tipo == 3.0) {
        dibuja_hueco_chaflan_derecho(f, atrib, m, o, v[3], v[5]);
      } else if (tipo == 4.0) {
        dibuja_hueco_trapecial(f, atrib, m, o, v[3], v[4], v[5]);
      }
    }
  }
  hue.cierra();
  // Malformed numbers do not stop the reading; they are reported here once, after the file is
  // closed.
  muestra_error_io_tablero(kCabeceraHuecosSeccion);
}

void dibuja_hueco_circular(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a) {
  // Only here is o the centre; the other shapes take it as their top edge and extend downwards by
  // h.
  atrib.Radio = a / 2.0;
  escribe_circulo_cdl(f, atrib, m, o, 0.0);
}

void dibuja_hueco_rectangular(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a,
                              double h) {
  // i and d are the left and right edges. For m = 5, a = 1, o = 2 and h = 0.6 the sides close
  // around (4.5, 2), (5.5, 2), (5.5, 1.4) and (4.5, 1.4).
  const double i = m - a / 2.0;
  const double d = m + a / 2.0;
  linea(f, atrib, i, o, d, o);
  linea(f, atrib, d, o, d, o - h);
  linea(f, atrib, d, o - h, i, o - h);
  linea(f, atrib, i, o - h, i, o);
}

void dibuja_hueco_chaflan_izquierdo(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o,
                                    double a, double h) {
  const double i = m - a / 2.0;
  const double d = m + a / 2.0;
  linea(f, atrib, i, o, d, o);
  linea(f, atrib, d, o, d, o - h);
  linea(f, atrib, d, o - h, m, o - h);
  // The slanted side closes the shape from the bottom centre to the top left corner, so there is
  // no vertical on the left and the bottom edge is only a / 2 long.
  linea(f, atrib, m, o - h, i, o);
}

void dibuja_hueco_chaflan_derecho(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o,
                                  double a, double h) {
  const double i = m - a / 2.0;
  const double d = m + a / 2.0;
  linea(f, atrib, i, o, d, o);
  // Mirror image of the left version: the right side slants to the bottom centre and the vertical
  // stays on the left.
  linea(f, atrib, d, o, m, o - h);
  linea(f, atrib, m, o - h, i, o - h);
  linea(f, atrib, i, o - h, i, o);
}

void dibuja_hueco_trapecial(TArchivoTexto& f, Reg_AtribDXF& atrib, double m, double o, double a,
                            double b, double h) {
  linea(f, atrib, m - a / 2.0, o, m + a / 2.0, o);
  // Both horizontal edges are centred on m, so the two sides lean equally, inwards when b is
  // smaller than a and outwards when it is larger.
  linea(f, atrib, m + a / 2.0, o, m + b / 2.0, o - h);
  linea(f, atrib, m + b / 2.0, o - h, m - b / 2.0, o - h);
  linea(f, atrib, m - b / 2.0, o - h, m - a / 2.0, o);
}

void dibuja_aligeramientos_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int i,
                                   const Reg_SeccionesTablero& secciones, double s,
                                   const Reg_AligeramientosTablero& aligeramientos,
                                   const Reg_HuecosTablero& huecos, const Reg_CablePx& cable_px,
                                   Reg_ExtremosDibujo& e) {
  double abscisa = 0.0;
  if (!seccion_con_huecos(i, secciones, aligeramientos, huecos, cable_px, abscisa)) return;
  const double ancho = secciones.secciones[i].geometria[1];
  // The same position formula as for the voids read from the file, so the annotations fall on the
  // shapes drawn there; the two must change together.
  auto x_hueco = [&](const HuecoTablero& h) { return (e[5] + ancho / 2.0 + h.valores[1]) / s; };
  for (int g = 1; g <= huecos.numero_grupos; ++g) {
    const GrupoHuecosTablero& grupo = huecos.grupos[g];
    const int n = grupo.numero_huecos;
    for (int j = 1; j <= n; ++j) {
      const HuecoTablero& h = grupo.huecos[j];
      // Skipped voids still count in j and n, so a spacing is measured to the previous void of the
      // group whatever its type.
      if (h.tipo != 0) continue;
      const double d = h.valores[3];
      // A vertical diameter of 0 means that none was given, and the horizontal one is used for
      // both.
      const double d2 = h.valores[4] == 0.0 ? d : h.valores[4];
      const double x_anterior = j > 1 ? x_hueco(grupo.huecos[j - 1]) : 0.0;
      dibuja_aligeramiento_circular_acotado(f, atrib, x_hueco(h), h.valores[2] + e[10], d, d2, j,
                                            n, x_anterior, e);
    }
  }
}

void dibuja_aligeramiento_circular_acotado(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                           double y, double d, double d2, int j, int n,
                                           double x_anterior, Reg_ExtremosDibujo& e) {
  atributos_texto_seccion(atrib, 1, 0.1);
  atrib.Entero4 = 3;
  // The axes extend 0.05 past the rim on each side: for x = 5 and d = 1 this one runs from 4.45 to
  // 5.55.
  linea(f, atrib, x - d / 2.0 - 0.05, y, x + d / 2.0 + 0.05, y);
  linea(f, atrib, x, y - d2 / 2.0 - 0.05, x, y + d2 / 2.0 + 0.05);
  atrib.Entero4 = 1;

  if (j == 1) {
    // The label leader: cos and sin of 45 taken in radians, as the drawings have always had it.
    const double c = std::cos(45.0);
    // Sine and cosine of the same angle still give a point on the rim, here about 58 degrees above
    // the horizontal. Converting 45 to radians would move the leaders and labels.
    const double t = std::sin(45.0);
    const double px = x + c * d / 2.0;
    const double py = y + t * d / 2.0;
    const double qx = px + 0.5 * c;
    const double qy = py + 0.5 * t;
    atrib.Directriz2 = 1.0;
    escribe_directriz_cdl(f, atrib, qx, qy, px, py);
    const std::string texto = "\u00ED=" + numero_seccion(d);
    escribe_texto_cdl(f, texto, atrib, qx + 0.03, qy + 0.03);
    linea(f, atrib, qx, qy, qx + 0.03 + 0.1 * longitud(texto), qy);
    const double px2 = x - c * d / 2.0;
    const double py2 = y - t * d / 2.0;
    // The second leader ends at the opposite rim point, and the line after it joins both points
    // through the centre as the measured diameter.
    escribe_directriz_cdl(f, atrib, px2 - 0.3 * c, py2 - 0.3 * t, px2, py2);
    linea(f, atrib, px, py, px2, py2);

    // The depth of the void's centre below the top.
    const double xv = e[7] + 0.5;
    const double h = std::fabs(y - e[8]);
    atributos_texto_seccion(atrib, 1, 0.1);
    linea(f, atrib, xv, e[8] + 0.1, xv, y - 0.1);
    // Centres the text on the depth: with the top at 10 and the void at 9.2, h is 0.8 and the base
    // is 9.55, half a text height below the middle at 9.6.
    escribe_texto_cdl(f, numero_seccion(h), atrib, xv + 0.05, e[8] - h / 2.0 - 0.05);
    dibuja_trazo_cota(f, atrib, xv, e[8], 0.0, kTamanoTrazo);
    dibuja_trazo_cota(f, atrib, xv, y, 0.0, kTamanoTrazo);
  }

  if (n > 1) {
    // A lone void gets no row and leaves e2 unchanged.
    const double yd = e[6] - 0.45;
    dibuja_trazo_cota(f, atrib, x, yd, kPiContornoTablero / 2.0, kTamanoTrazo);
    // Each void marks itself, and from the second on also draws the stretch back to its
    // predecessor, so the row builds up as the calls advance through j.
    if (j > 1) {
      const double dx = std::fabs(x - x_anterior);
      atributos_texto_seccion(atrib, 1, 0.1);
      linea(f, atrib, x_anterior - 0.03, yd, x + 0.03, yd);
      escribe_texto_cdl(f, numero_seccion(dx), atrib, x_anterior + (dx - 0.1) / 2.0, yd + 0.07);
    }
    if (j == n) e[2] = yd;
  }
}

// ---- Titles ----

namespace {

void escribe_titulo_con_escala(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& titulo,
                               const Reg_Simbolos& puntos, const Reg_ExtremosDibujo& e) {
  const auto& x = puntos.x;
  atributos_texto_seccion(atrib, 5, 0.18);
  // Centres the title on the bottom between points 5 and 6, so the height of 0.18 must be set
  // first: with x from 4 to 10, "SECCION-3" is 1.62 long and starts at 6.19. The scale and the
  // note reuse this start and are not centred themselves.
  const double xt = (std::fabs(x[6] - x[5]) - largo_texto_seccion(titulo, atrib)) / 2.0 + x[5];
  escribe_texto_cdl(f, titulo, atrib, xt, e[2] - 0.5);
  atributos_texto_seccion(atrib, 1, 0.1);
  escribe_texto_cdl(f, "ESCALA 1:50", atrib, xt, e[2] - 0.75);
  escribe_texto_cdl(f, "(NOTA: TODAS LAS COTAS ESTAN EN METROS)", atrib, xt, e[2] - 0.95);
}

}  // namespace

void escribe_titulo_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& tipo, int v,
                            const Reg_Simbolos& puntos, const Reg_ExtremosDibujo& extremos) {
  std::string titulo;
  if (tipo == "PL3") {
    titulo = "SECCION-" + std::to_string(v);
  } else if (tipo == "PL1" && v == 1) {
    // This case must be tested before the general "PL1" one, which would otherwise title it
    // "SECCION-1".
    titulo = "ALZADO POR - A";
  } else if (tipo == "PL1" || tipo == "ZIZE2") {
    // Sections take the odd numbers, so v = 3 gives "SECCION-5"; in the plan labels the even ones
    // belong to the mid-points.
    titulo = "SECCION-" + std::to_string(2 * v - 1);
  } else if (tipo == "A-A") {
    titulo = "SECCION A-A";
  } else if (tipo == "TIPO") {
    titulo = "SECCION TIPO";
  }
  // Reached for any `tipo`: one that matches no case still gets the scale and the note.
  escribe_titulo_con_escala(f, atrib, titulo, puntos, extremos);
}

void escribe_titulo_seccion_armadura(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                     const std::string& nombre, const Reg_Simbolos& puntos,
                                     const Reg_ExtremosDibujo& extremos) {
  // The name is repeated on both sides of the dash: "B" gives "SECCION B-B".
  escribe_titulo_con_escala(f, atrib, "SECCION " + nombre + "-" + nombre, puntos, extremos);
}
