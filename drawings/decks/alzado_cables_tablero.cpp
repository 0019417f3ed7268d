// The cable elevation of a post-tensioned deck: the deck outline and everything drawn over it.

#include "drawings/decks/alzado_cables_tablero.hpp"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A quarter turn, the tick angle passed for horizontal dimension rows; the vertical depth
// dimension passes 0 instead.
constexpr double kMedioPi = std::numbers::pi / 2.0;

// An end anchorage this close to the deck end is drawn by the end extension; the slack keeps an
// end exactly 0.05 short (19.95 of 20) on that side despite binary arithmetic.
constexpr double kHolguraAnclajeFinal = 0.05 + 1e-9;

// Integer attributes 1 to 8 = 1, 1, 1, 1, 0, 0, 1, 1, the rest 0 (the layer name stays).
void atributos_estandar_alzado(Reg_AtribDXF& a) {
  // The attribute record is shared by the whole drawing, so whatever one step sets stays in force
  // for the next. This reset clears what earlier steps left behind.
  a.Entero1 = a.Entero2 = a.Entero3 = a.Entero4 = 1;
  a.Entero5 = a.Entero6 = 0;
  a.Entero7 = a.Entero8 = 1;
  a.Entero9 = a.Entero10 = 0;
  // Text height and width factor end up at zero here, so a function that writes text after this
  // reset has to set its own sizes first, as atributos_rotulo_alzado does.
  a.AnguloTexto = a.AlturaTexto = a.FactorAncho = 0.0;
  a.Directriz1 = a.Directriz2 = 0.0;
  a.Radio = a.AnguloInicio = a.AnguloFin = 0.0;
}

// Standard attributes with the text and leader sizes of the elevation's labels.
void atributos_rotulo_alzado(Reg_AtribDXF& a) {
  atributos_estandar_alzado(a);
  a.Entero9 = -3;
  a.AlturaTexto = 0.2;
  a.FactorAncho = 1.0;
  a.Directriz1 = 0.2;
  a.Directriz2 = 1.0;
}

// The elevation lies in the plane z = 0: abscissas along the deck go into x and levels into y,
// with depths counted downwards from y0.
void linea_alzado(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

double largo_texto(const std::string& texto, double ancho_caracter) {
  return static_cast<double>(texto.size()) * ancho_caracter;
}

// Writes a path as splines of at most 74 points, each full block's last point opening the next.
void escribe_trayecto_spline(TArchivoTexto& f, Reg_AtribDXF& a,
                             const std::vector<std::pair<double, double>>& puntos) {
  // An empty path gives t = 0 and writes nothing. The counter k lives outside the loop because it
  // follows the position inside the current spline block, while j is the position in the whole
  // path.
  const int t = static_cast<int>(puntos.size());
  int k = 0;
  for (int j = 1; j <= t; ++j) {
    ++k;
    escribe_punto_spline_bloques(f, k, j, t, puntos[j - 1].first, puntos[j - 1].second, a);
  }
}

// The anchorage symbols that exist: codes 1, 2 and 5. A family continued by another (code 6,
// say) has no symbol of its own at that end.
bool es_anclaje_dibujable(int codigo) { return codigo == 1 || codigo == 2 || codigo == 5; }

}  // namespace

// Width of the pier under section i, found by counting the braced sections up to i. It has a
// meaning only at a braced section: between supports the count would still give the last pier
// passed.
double ancho_pila_en_seccion(const Reg_SeccionesTablero& secciones,
                             const Reg_ApoyosTablero& apoyos, int i) {
  // The first and last sections rest on abutments, so they have no pier width.
  if (i <= 1 || i >= secciones.numero_secciones) return 0.0;
  int apoyo = 0;
  for (int j = 1; j <= i; ++j)
    if (secciones.secciones[j].riostra) ++apoyo;
  // The count takes the flag of section 1 as the first support, the abutment. With sections 1, 5,
  // 9 and 13 flagged, section 5 counts 2 supports and is pier 1, and section 9 counts 3 and is
  // pier 2.
  const int pila = apoyo - 1;
  // A pier outside the table or without its block gives width 0, which callers treat as a support
  // without a flat stretch.
  if (pila < 1 || pila > kMaxApoyosTablero || !apoyos.bloques_pilas[pila]) return 0.0;
  return apoyos.bloques_pilas[pila]->ancho;
}

// The section depth is the sum of two entries of its geometry. Every soffit level and every depth
// comparison goes through here, so the drawn outline and the choice of soffit cannot disagree.
double canto_seccion_tablero(const Reg_SeccionesTablero& secciones, int i) {
  const Reg_SeccionTablero& s = secciones.secciones[i];
  return s.geometria[5] + s.geometria[8];
}

// Depths are compared exactly, so a difference in the last binary digit already makes the deck
// non-constant. A single section counts as constant; an empty table does not.
bool es_canto_constante(const Reg_SeccionesTablero& secciones) {
  const int n = secciones.numero_secciones;
  if (n < 1) return false;
  const double d1 = canto_seccion_tablero(secciones, 1);
  for (int i = 2; i <= n; ++i)
    if (canto_seccion_tablero(secciones, i) != d1) return false;
  return true;
}

// True when no two neighbouring sections have the same depth. Depths 1.0, 1.2, 1.0 qualify; 1.0,
// 1.2, 1.2, 1.0 do not, and being no constant depth either they fall to the broken soffit. With no
// sections the loop is skipped and the answer is true.
bool es_canto_variable(const Reg_SeccionesTablero& secciones) {
  for (int i = 2; i <= secciones.numero_secciones; ++i)
    if (canto_seccion_tablero(secciones, i) == canto_seccion_tablero(secciones, i - 1))
      return false;
  return true;
}

// ---------------------------------------------------------------- deck outline

void dibuja_alzado_tablero(TArchivoTexto& f, double y0, double x0, const std::string& programa,
                           int tipologia, Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                           const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                           const Reg_LucesTablero& luces, const Reg_ApoyosTablero& apoyos,
                           double entrega) {
  traza_alzado_tablero(f, y0, x0, programa, tipologia, extremos, atrib, cable_px, secciones, luces,
                       apoyos, entrega);
}

// Draws the outline with abscissas measured from the first support line at 0 and the seats of
// length entrega outside 0 and l. It also starts the running extents in extremos: index 1 is the
// left limit, 2 the lowest level and 3 the right limit, with copies at 5, 6 and 7. Entries 9 and
// 10 are the origin and must be set before the call.
void traza_alzado_tablero(TArchivoTexto& f, double y0, double /*x0*/, const std::string& programa,
                          int tipologia, Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                          const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                          const Reg_LucesTablero& luces, const Reg_ApoyosTablero& apoyos,
                          double entrega) {
  atributos_estandar_alzado(atrib);
  const double s = entrega;
  const double l = luces.longitud_total;
  const int n = secciones.numero_secciones;
  const double d1 = n >= 1 ? canto_seccion_tablero(secciones, 1) : 0.0;
  const double dn = n >= 1 ? canto_seccion_tablero(secciones, n) : 0.0;
  // End faces are closed only for tipologia 0, or for tipologia 1 under "VAVORE"; otherwise the
  // seat ends stay open.
  const bool con_caras = tipologia == 0 || (tipologia == 1 && programa == "VAVORE");

  linea_alzado(f, atrib, -s, y0 - extremos[10], extremos[9], y0 - extremos[10]);
  extremos[5] = extremos[1] = -s;
  if (con_caras) linea_alzado(f, atrib, -s, y0, -s, y0 - d1);
  extremos[6] = extremos[2] = y0 - d1;
  linea_alzado(f, atrib, -s, y0 - d1, 0.0, y0 - d1);
  linea_alzado(f, atrib, l, y0, l + s, y0);
  // The right limit is the last support line l, not the seat end l + s. acota_entregas_y_total
  // adds the seat itself and takes the total length as this value less the origin, so storing l +
  // s would lengthen both dimensions.
  extremos[7] = extremos[3] = l;
  if (con_caras) linea_alzado(f, atrib, l + s, y0, l + s, y0 - dn);
  linea_alzado(f, atrib, l + s, y0 - dn, l, y0 - dn);
  linea_alzado(f, atrib, 0.0, y0, l + s, y0);

  // The constant test has to come first, because a single section satisfies both tests. An empty
  // table reaches the curved soffit, which returns at once.
  if (es_canto_constante(secciones))
    dibuja_intrados_recto(f, atrib, y0, secciones, luces);
  else if (es_canto_variable(secciones))
    dibuja_intrados_curvo(f, atrib, y0, cable_px, secciones, apoyos);
  else
    dibuja_intrados_quebrado(f, atrib, y0, cable_px, secciones, apoyos);
}

void dibuja_intrados_recto(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                           const Reg_SeccionesTablero& secciones, const Reg_LucesTablero& luces) {
  const double d1 = canto_seccion_tablero(secciones, 1);
  linea_alzado(f, atrib, 0.0, y0 - d1, luces.longitud_total, y0 - d1);
}

// Collects soffit points into a path and cuts it at each pier. For a pier at x = 20 with width 2,
// one spline ends at 19, a straight line runs from 19 to 21 and the next spline starts at 21.
void dibuja_intrados_curvo(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                           const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                           const Reg_ApoyosTablero& apoyos) {
  const int n = secciones.numero_secciones;
  if (n < 1 || !cable_px) return;
  const auto& px = *cable_px;
  std::vector<std::pair<double, double>> trayecto;
  for (int i = 1; i <= n; ++i) {
    // Sections lie at every other cable point, so section i is at point 2i - 1: section 1 at point
    // 1, section 3 at point 5.
    const double x = px[2 * i - 1];
    const double y = y0 - canto_seccion_tablero(secciones, i);
    if (secciones.secciones[i].riostra && i > 1 && i < n) {
      // The soffit is flat under the pier: the curve stops at its faces.
      const double w = ancho_pila_en_seccion(secciones, apoyos, i);
      trayecto.emplace_back(x - w / 2.0, y);
      escribe_trayecto_spline(f, atrib, trayecto);
      linea_alzado(f, atrib, x - w / 2.0, y, x + w / 2.0, y);
      // The path restarts with only the far face of the pier, so the next spline joins the end of
      // the flat line.
      trayecto.assign(1, {x + w / 2.0, y});
    } else {
      trayecto.emplace_back(x, y);
    }
  }
  // The stretch after the last pier is still pending here; without piers this is the whole soffit
  // as one path.
  escribe_trayecto_spline(f, atrib, trayecto);
}

// Walks the deck segment by segment, holding back runs of equal depth so that each run becomes one
// line, and drawing sloping segments at once. Depths 1.2, 1.2, 1.2, 1.5 open a run at section 1,
// which is drawn from point 1 to point 5 when the third segment slopes.
void dibuja_intrados_quebrado(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                              const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                              const Reg_ApoyosTablero& apoyos) {
  const int n = secciones.numero_secciones;
  if (n < 2 || !cable_px) return;
  const auto& px = *cable_px;
  bool tramo_abierto = false;
  // Start of the pending equal-depth run. Each sloping segment moves it to its own end, so a run
  // that opens later begins exactly there.
  double ax = px[1];
  double ay = y0 - canto_seccion_tablero(secciones, 1);
  double c = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    const double m = y0 - canto_seccion_tablero(secciones, i);
    const double o = y0 - canto_seccion_tablero(secciones, i + 1);
    const bool ultima = i + 1 == n;
    if (m == o) {
      if (!tramo_abierto && i == 1) {
        ax = px[1];
        ay = m;
      }
      tramo_abierto = true;
      // No later segment can close a run that reaches the deck end, so it is drawn here.
      if (ultima) linea_alzado(f, atrib, ax, ay, px[2 * i + 1], o);
      continue;
    }
    // The first sloping segment closes the pending run at its own start section, before the slope
    // is drawn.
    if (tramo_abierto) {
      linea_alzado(f, atrib, ax, ay, px[2 * i - 1], m);
      tramo_abierto = false;
    }
    if (secciones.secciones[i + 1].riostra || ultima) {
      // Into a support: down to the pier's face, flat under it. The deck end has no pier, so the
      // line there reaches the end section itself.
      const double w = ancho_pila_en_seccion(secciones, apoyos, i + 1);
      const double xp = px[2 * i + 1];
      linea_alzado(f, atrib, px[2 * i - 1], m, xp - w / 2.0, o);
      if (w != 0.0) linea_alzado(f, atrib, xp - w / 2.0, o, xp + w / 2.0, o);
      c = (i == 1 || ultima) ? 0.0 : w;
      // A run of equal depth after the pier starts where the flat stretch ends.
      ax = xp + w / 2.0;
      ay = o;
    } else {
      linea_alzado(f, atrib, px[2 * i - 1] + c / 2.0, m, px[2 * i + 1], o);
      ax = px[2 * i + 1];
      ay = o;
      c = 0.0;
    }
  }
}

// ---------------------------------------------------------------- ruler, supports

void dibuja_regla_puntos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                         const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                         int puntos) {
  atributos_estandar_alzado(atrib);
  atrib.Entero4 = 3;
  atrib.Entero9 = -3;
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  // The ruler runs from 0.5 above level 0 to 0.5 below the deepest section: with a maximum depth
  // of 1.5, down to -2.0.
  const double yb =
      -(secciones.numero_secciones >= 1 ? calcula_canto_maximo_secciones(secciones) : 0.0) - 0.5;
  // Replaces the lower limit left by the outline, which only knew the depth of section 1. It is
  // set before the cable point check, so the rows drawn below have a base even without points.
  extremos[6] = extremos[2] = yb;
  if (!cable_px) return;
  const auto& px = *cable_px;
  for (int k = 1; k <= puntos; ++k) linea_alzado(f, atrib, px[k], 0.5, px[k], yb);
  for (int k = 1; k <= puntos; ++k) {
    const std::string numero = std::to_string(k);
    escribe_texto_cdl(f, numero, atrib, px[k] - largo_texto(numero, 0.2) / 2.0, 0.72);
  }
}

// Draws an axis line, a leader and two texts over each support, and leaves the top of the axis
// lines in extremos[4]. The void dimensions and the family labels are stacked upwards from that
// level, so this has to run before them.
void rotula_apoyos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          double y0, const std::string& programa, const Reg_CablePx& cable_px,
                          const Reg_SeccionesTablero& secciones) {
  // The labels start higher for "VAVORE" and "ZIZE2". With any other program and y0 = 0, yb is
  // 0.5, the axis runs from 1.67 to 3.17 and the leader sits at 2.42.
  const double yb = programa == "VAVORE" ? y0 + 5.0 : programa == "ZIZE2" ? y0 + 3.0 : y0 + 0.5;
  atributos_rotulo_alzado(atrib);
  if (!cable_px) return;
  const auto& px = *cable_px;
  const int n = secciones.numero_secciones;
  int pila = 0;
  for (int i = 1; i <= n; ++i) {
    // The two deck ends are labelled even when their sections are not flagged as braced.
    if (!secciones.secciones[i].riostra && i != 1 && i != n) continue;
    const double x = px[2 * i - 1];
    const double ya = yb + 0.32 + 0.2 + 0.65;
    const double yt = ya + 1.5;
    atrib.Entero4 = 3;
    linea_alzado(f, atrib, x, ya, x, yt);
    extremos[8] = extremos[4] = yt;

    const double ym = ya + 0.75;
    const std::string eje = i == 1 ? "    EJE DE APOYOS" : " EJE DE APOYOS";
    // The name below is centred under this text, whose leading blanks count. Over a pier the 14
    // characters measure 2.8, so "PILA - 1", 1.6 long, starts 0.6 to the right of the axis.
    const double w = largo_texto(eje, 0.2);
    atrib.Entero4 = 1;
    escribe_directriz_cdl(f, atrib, x + 0.05 + w, ym, x + 0.05, ym);
    escribe_texto_cdl(f, eje, atrib, x, ym + 0.09);

    std::string nombre;
    if (i == 1)
      nombre = "   ESTRIBO - 1";
    else if (i == n)
      nombre = "ESTRIBO - 2";
    else
      nombre = "PILA - " + std::to_string(++pila);
    escribe_texto_cdl(f, nombre, atrib, x + (w - largo_texto(nombre, 0.2)) / 2.0, ym - 0.29);
  }
}

// Matches support lines with sections by counting: the same sections that get an axis label take
// the next entry of apoyos. The count must follow the order along the deck, or a bearing would be
// drawn under another support.
void dibuja_apoyos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          double y0, const Reg_CablePx& cable_px,
                          const Reg_SeccionesTablero& secciones, const Reg_ApoyosTablero& apoyos,
                          bool con_cotas) {
  atrib.Entero2 = atrib.Entero3 = atrib.Entero7 = 1;
  if (cable_px) {
    const auto& px = *cable_px;
    const int n = secciones.numero_secciones;
    int apoyo = 0;
    for (int i = 1; i <= n; ++i) {
      if (!secciones.secciones[i].riostra && i != 1 && i != n) continue;
      // Further supports in the section table are ignored once the support lines run out.
      if (++apoyo > apoyos.numero_apoyos) break;
      // Arranged by the support line's bearing type, as in the bearing details (before: by the
      // line's integer field, with values 2 and 3 as the two widths).
      const DisposicionApoyoTablero d = disposicion_apoyo_tablero(apoyos.apoyos[apoyo]);
      const double x = px[2 * i - 1];
      const double y = y0 - canto_seccion_tablero(secciones, i);
      if (d.doble)
        dibuja_dos_anchos_con_cota(f, atrib, extremos, x, y, d.ancho1 + 0.05, d.ancho2 + 0.05,
                                   kMedioPi, 1.0, con_cotas);
      else
        dibuja_ancho_con_cota(f, atrib, extremos, x, y, d.ancho1 + 0.1, kMedioPi, 1.0, con_cotas);
    }
  }
  // Makes room under the bearings for the dimension rows, and is applied even when no bearing was
  // drawn.
  extremos[2] -= 0.6;
}

// ---------------------------------------------------------------- dimensions, axes

void acota_alzado_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          const Reg_SeccionesTablero& secciones, const Reg_LucesTablero& luces,
                          double entrega) {
  // The order matters: the first call sets the text height and width factor that the other two use
  // for centring, and each of the other two lowers extremos[2] to its own row, below which the
  // next one starts.
  acota_canto_inicio(f, atrib, extremos, secciones);
  acota_entregas_y_total(f, atrib, extremos, entrega);
  acota_luces_alzado(f, atrib, extremos, luces);
}

void acota_canto_inicio(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosDibujo& extremos,
                        const Reg_SeccionesTablero& secciones) {
  atributos_rotulo_alzado(atrib);
  const double d1 = secciones.numero_secciones >= 1 ? canto_seccion_tablero(secciones, 1) : 0.0;
  const double xa = extremos[1] - 0.5;
  const double e10 = extremos[10];
  linea_alzado(f, atrib, xa, e10 + 0.2, xa, -d1 - 0.2);
  dibuja_trazo_cota(f, atrib, xa, e10, 0.0, 1.0);
  dibuja_trazo_cota(f, atrib, xa, -d1, 0.0, 1.0);
  atrib.AnguloTexto = 90.0;
  atrib.Entero9 = -3;
  const std::string texto = formatea_fijo(e10 + d1, 2);
  const double cw = atrib.AlturaTexto * atrib.FactorAncho;
  // With the text turned 90 degrees, centring is along y. For e10 = 0 and a depth of 1.50 the text
  // is 0.8 long and starts at -1.15, leaving 0.35 free at each end.
  escribe_texto_cdl(f, texto, atrib, xa - 0.05, -d1 + ((e10 + d1) - largo_texto(texto, cw)) / 2.0);
}

// One row under the elevation with both seats and the total between support lines. It takes the
// text size from the attributes as they stand, so it relies on acota_canto_inicio having run.
void acota_entregas_y_total(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                            double entrega) {
  const double s = entrega;
  const double y = extremos[2] - 0.4;
  const double e9 = extremos[9];
  const double e3 = extremos[3];
  const double cw = atrib.AlturaTexto * atrib.FactorAncho;
  const std::string texto_s = formatea_fijo(s, 2);
  // Seats are usually shorter than their figure, so the line is extended outwards to carry it. For
  // a seat of 0.50 the text takes 0.8 and fl is 0.9, so the left line runs to 1.4 before the
  // origin.
  const double fl = largo_texto(texto_s, cw) + 0.1;
  const auto texto = [&](const std::string& t, double x) {
    atrib.Entero9 = -3;
    // The depth dimension leaves the text angle at 90, so it has to be turned back before writing
    // along a horizontal row.
    atrib.AnguloTexto = 0.0;
    escribe_texto_cdl(f, t, atrib, x, y + 0.07);
  };

  dibuja_trazo_cota(f, atrib, e9, y, kMedioPi, 1.0);
  dibuja_trazo_cota(f, atrib, e9 - s, y, kMedioPi, 1.0);
  linea_alzado(f, atrib, e9, y, e9 - s - fl, y);
  texto(texto_s, e9 - s - fl);

  dibuja_trazo_cota(f, atrib, e3, y, kMedioPi, 1.0);
  dibuja_trazo_cota(f, atrib, e3 + s, y, kMedioPi, 1.0);
  linea_alzado(f, atrib, e3, y, e3 + s + fl, y);
  texto(texto_s, e3 + s + 0.07);

  linea_alzado(f, atrib, e9, y, e3, y);
  const std::string total = formatea_fijo(e3 - e9, 2);
  texto(total, e9 + ((e3 - e9) - largo_texto(total, cw)) / 2.0);
  // Leaves the lower limit at this row's level, from which the span row measures its distance.
  extremos[2] -= 0.4;
}

// Chains the spans from the origin, each starting where the last ended: spans of 20, 30 and 20 put
// ticks at 0, 20, 50 and 70. The row projects 0.2 beyond both end ticks.
void acota_luces_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                        const Reg_LucesTablero& luces) {
  const double y = extremos[2] - 0.8;
  const double cw = atrib.AlturaTexto * atrib.FactorAncho;
  double x = extremos[9];
  dibuja_trazo_cota(f, atrib, x, y, kMedioPi, 1.0);
  linea_alzado(f, atrib, x - 0.2, y, x, y);
  for (int j = 1; j <= luces.numero_vanos; ++j) {
    const double lj = luces.luces[j];
    linea_alzado(f, atrib, x, y, x + lj, y);
    dibuja_trazo_cota(f, atrib, x + lj, y, kMedioPi, 1.0);
    const std::string texto = formatea_fijo(lj, 2);
    atrib.Entero9 = -3;
    atrib.AnguloTexto = 0.0;
    escribe_texto_cdl(f, texto, atrib, x + (lj - largo_texto(texto, cw)) / 2.0, y + 0.07);
    x += lj;
  }
  linea_alzado(f, atrib, x, y, x + 0.2, y);
  extremos[2] -= 0.8;
}

// X starts at the drawing origin, but Z is placed under the dimension rows so that it does not
// cross them. The lower limit drops by 1.0 in all: 0.5 of gap and 0.5 of arrow.
void dibuja_ejes_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos) {
  atributos_rotulo_alzado(atrib);
  const double e9 = extremos[9];
  const double e10 = extremos[10];
  escribe_directriz_cdl(f, atrib, e9, e10, e9 + 0.5, e10);
  escribe_texto_cdl(f, "X", atrib, e9 + 0.5, e10 + 0.07);
  const double yz = extremos[2] - 0.5;
  escribe_directriz_cdl(f, atrib, e9, yz, e9, yz - 0.5);
  escribe_texto_cdl(f, "Z", atrib, e9 + 0.07, yz - 0.5);
  extremos[2] = yz - 0.5;
}

// ---------------------------------------------------------------- voids

void dibuja_aligeramientos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  Reg_ExtremosDibujo& extremos, double y0,
                                  const Reg_AligeramientosTablero& aligeramientos,
                                  const Reg_HuecosTablero& huecos, bool con_cotas) {
  // Without void groups nothing is drawn and the upper limit stays, so the family labels come down
  // closer to the axis lines.
  if (huecos.numero_grupos <= 0) return;
  const auto es_grupo = [&](int g) { return g >= 1 && g <= huecos.numero_grupos; };
  // Top and height of a void: a circular one (type 0) is referred to its centre.
  const auto contorno = [&](const HuecoTablero& h, double& t, double& alto) {
    if (h.tipo != 0) {
      t = y0 - std::fabs(h.valores[2]);
      alto = h.valores[5];
    } else {
      // For a circle, valores[2] is the depth of the centre and valores[3] the diameter. With y0 =
      // 0, a centre at 0.8 and a diameter of 0.6, the top is at -0.5 and the bottom at -1.1.
      alto = h.valores[3];
      t = y0 - std::fabs(h.valores[2]) + h.valores[3] / 2.0;
    }
  };
  for (int k = 1; k <= aligeramientos.numero_tramos; ++k) {
    const TramoAligeradoTablero& tramo = aligeramientos.tramos[k];
    // A stretch naming a group the table does not hold has nothing to draw.
    if (!es_grupo(tramo.grupo_inicial) || !es_grupo(tramo.grupo_final)) continue;
    const GrupoHuecosTablero& ga = huecos.grupos[tramo.grupo_inicial];
    const GrupoHuecosTablero& gb = huecos.grupos[tramo.grupo_final];
    for (int j = 1; j <= ga.numero_huecos; ++j) {
      double ta = 0.0, ha = 0.0, tb = 0.0, hb = 0.0;
      // Voids are paired by their position in the two groups, so void j of the initial group runs
      // into void j of the final one. Different sizes at the two ends give a tapering shape.
      contorno(ga.huecos[j], ta, ha);
      contorno(gb.huecos[j], tb, hb);
      dibuja_cuadrilatero_hueco(f, atrib, tramo.abscisa_inicial, ta, ha, tramo.abscisa_final, tb,
                                hb);
      if (con_cotas) acota_hueco_alzado(f, atrib, extremos, tramo.abscisa_inicial,
                                        tramo.abscisa_final);
    }
  }
  // Clears the dimension row, which lies 0.5 above the old limit, before the family labels are
  // placed. It is added once for all stretches, with or without dimensions.
  extremos[4] += 1.05;
}

void dibuja_cuadrilatero_hueco(TArchivoTexto& f, Reg_AtribDXF& atrib, double xs, double ta,
                               double ha, double xe, double tb, double hb) {
  atrib.Entero2 = atrib.Entero7 = 1;
  atrib.Entero4 = 2;
  linea_alzado(f, atrib, xs, ta, xe, tb);
  linea_alzado(f, atrib, xs, ta, xs, ta - ha);
  linea_alzado(f, atrib, xs, ta - ha, xe, tb - hb);
  linea_alzado(f, atrib, xe, tb, xe, tb - hb);
}

void acota_hueco_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosDibujo& extremos,
                        double xs, double xe) {
  // extremos is only read here, so all the stretches share one dimension row; the caller raises
  // the limit afterwards.
  const double yd = extremos[4] + 0.5;
  atrib.Entero2 = atrib.Entero4 = atrib.Entero7 = 1;
  linea_alzado(f, atrib, xs - 0.2, yd, xe + 0.2, yd);
  dibuja_trazo_cota(f, atrib, xs, yd, kMedioPi, 1.0);
  dibuja_trazo_cota(f, atrib, xe, yd, kMedioPi, 1.0);
  const std::string texto = formatea_fijo(xe - xs, 2);
  const double cw = atrib.AlturaTexto * atrib.FactorAncho;
  atrib.Entero9 = -3;
  escribe_texto_cdl(f, texto, atrib, xs + ((xe - xs) - largo_texto(texto, cw)) / 2.0, yd + 0.07);
}

// ---------------------------------------------------------------- cables

void dibuja_familias_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                            const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px) {
  atrib.Entero2 = atrib.Entero7 = 6;
  atrib.Entero3 = 1;
  atrib.Entero4 = 3;
  if (!cable_px) return;
  const auto& px = *cable_px;
  for (int fa = 1; fa <= familias.numero_familias; ++fa) {
    std::vector<std::pair<double, double>> trayecto;
    for (int k = 1; k <= familias.puntos_cable; ++k) {
      // The field x of a cable point holds the level, and its abscissa comes from px. A level of
      // exactly 0 means the family has no cable at that point, so the spline goes straight on to
      // the next point that has one.
      const double z = familias.puntos[fa][k].x;
      if (z != 0.0) trayecto.emplace_back(px[k], z);
    }
    escribe_trayecto_spline(f, atrib, trayecto);
  }
}

namespace {

// The cable over the seat at one deck end (lado -1 the start, +1 the end) and its anchorage.
void prolonga_cables_extremo(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                             const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                             double entrega, int lado) {
  if (!cable_px || familias.puntos_cable < 1) return;
  const auto& px = *cable_px;
  // Only the first or the last cable point is looked at, as the extension starts over the support
  // line.
  const int k = lado < 0 ? 1 : familias.puntos_cable;
  const double s = entrega;
  for (int fa = 1; fa <= familias.numero_familias; ++fa) {
    const PuntoCableTablero& p = familias.puntos[fa][k];
    // The field y holds the slope at the point; a slope of 0 means there is no extension and no
    // anchorage at this end.
    if (p.y == 0.0) continue;
    const double x1 = px[k];
    const double x2 = x1 + lado * s;
    // The absolute slope makes the cable rise outwards at both ends whatever its sign. From a
    // level of -0.6 with slope 0.1 and a seat of 0.5 it ends at -0.55. At the start the direction
    // then points back to the left, at about 174 degrees.
    const double y2 = p.x + std::fabs(p.y) * s;
    atrib.Entero2 = atrib.Entero7 = 6;
    atrib.Entero4 = 3;
    linea_alzado(f, atrib, x1, p.x, x2, y2);
    // The anchorage faces out along the extension.
    dibuja_simbolo_codigo(f, std::atan2(y2 - p.x, x2 - x1), x2, y2, simbolos, atrib, 1);
  }
}

}  // namespace

void prolonga_cables_inicio(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                            const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                            double entrega) {
  prolonga_cables_extremo(f, atrib, simbolos, familias, cable_px, entrega, -1);
}

void prolonga_cables_fin(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                         const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                         double entrega) {
  prolonga_cables_extremo(f, atrib, simbolos, familias, cable_px, entrega, +1);
}

// Draws the anchorages that lie inside the deck. Those at the deck ends belong to the extension
// functions and are left out here, or they would be drawn twice.
void dibuja_anclajes_interiores(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                                const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                int puntos) {
  const double x_final = cable_px && puntos >= 1 ? (*cable_px)[puntos] : 0.0;
  for (int fa = 1; fa <= familias.numero_familias; ++fa) {
    const Reg_FamiliaCable& c = familias.familias[fa];
    // A start abscissa of exactly 0 is the deck start, where the extension draws the anchorage.
    if (c.abscisa_inicial != 0.0 && es_anclaje_dibujable(c.anclaje_inicial))
      dibuja_simbolo_codigo(f, std::fabs(c.angulo_inicial), c.abscisa_inicial, c.cota_inicial,
                            simbolos, atrib, c.anclaje_inicial);
    if (es_anclaje_dibujable(c.anclaje_final) &&
        std::fabs(c.abscisa_final - x_final) > kHolguraAnclajeFinal)
      dibuja_simbolo_codigo(f, -c.angulo_final, c.abscisa_final, c.cota_final, simbolos, atrib,
                            c.anclaje_final);
  }
}

// Places one label per family: a leader to the cable's start, a row of numbered circles and the
// family name above. Positions depend on the previous family's label, so the families must be
// handled in order.
void rotula_familias_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                            const Reg_ExtremosDibujo& extremos,
                            const Reg_FamiliasCables& familias) {
  const double r = std::sqrt(0.2 * 0.2 + 0.2 * 0.2) + 0.05;
  const double yr = extremos[4] + 0.5;
  // Cable numbers run on through all families: if the first has 3 cables, the second starts at 4.
  int cable = 0;
  double dx = 0.5;
  double sx = 0.0;
  // What the previous family's label left: its "FAMILIA" level, label start, leader start and
  // the end of its circle row.
  double yf = 0.0, xl_previo = 0.0, x0_previo = 0.0, xe_previo = 0.0;
  for (int j = 1; j <= familias.numero_familias; ++j) {
    atrib.Entero2 = atrib.Entero4 = atrib.Entero7 = 1;
    atrib.Entero9 = -3;
    atrib.AnguloTexto = 0.0;
    atrib.AlturaTexto = 0.2;
    atrib.FactorAncho = 1.0;
    atrib.Directriz1 = 0.2;
    atrib.Directriz2 = 1.0;
    const Reg_FamiliaCable& c = familias.familias[j];
    const double xs = c.abscisa_inicial;
    const double ys = c.cota_inicial;
    bool misma_abscisa = false;
    for (int i = 1; i < j; ++i)
      if (familias.familias[i].abscisa_inicial == xs) misma_abscisa = true;
    double dy = 0.0;
    if (misma_abscisa) {
      // Stacked over the previous label, a little further left each time.
      dy = std::fabs(yf - yr) + 0.7;
      dx -= 0.08;
    } else {
      dx = 0.5;
      // If the previous row reaches this start, the label is pushed beyond it. With a first family
      // at 0 holding 3 cables, its row goes from 0.7 to about 3.85; a family at 2 then gets sx of
      // about 3.25 and starts at about 5.95.
      sx = (j > 1 && xe_previo >= xs) ? (xl_previo - x0_previo) / 2.0 + (xe_previo - xl_previo)
                                       : 0.0;
    }
    const double x0 = xs + dx;
    const double xl = x0 + sx + 0.2;
    const double yc = yr + dy;
    escribe_directriz_cdl(f, atrib, xl, yc, x0, ys);

    double x = xl;
    double yc2 = yc + 0.07;
    for (int k = 1; k <= familias.cables_familia[j]; ++k) {
      x += r;
      // The centres are raised by one radius only once, so the whole row stands just above the
      // leader line.
      if (k == 1) yc2 += r;
      atrib.Radio = r;
      escribe_circulo_cdl(f, atrib, x, yc2, 0.0);
      const std::string numero = std::to_string(++cable);
      atrib.Entero9 = -3;
      escribe_texto_cdl(f, numero, atrib, x - largo_texto(numero, 0.2) / 2.0, yc2 - 0.1);
      x += 2.0 * r + 0.05;
    }
    linea_alzado(f, atrib, xl, yc, x, yc);
    atrib.Entero9 = -3;
    escribe_texto_cdl(f, "FAMILIA - " + std::to_string(j), atrib, xl, yc2 + 2.0 * r);
    yf = yc2 + 2.0 * r;
    xl_previo = xl;
    x0_previo = x0;
    xe_previo = x;
  }
}

void dibuja_marca_seccion_a(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                            const Reg_SeccionesTablero& secciones, double entrega) {
  const double d1 = secciones.numero_secciones >= 1 ? canto_seccion_tablero(secciones, 1) : 0.0;
  // Outside the seat and beyond the depth dimension, which stands 0.5 from the seat end; the flag
  // is set at half the depth of the first section.
  const double x = -(entrega + 1.05);
  atrib.Entero2 = atrib.Entero4 = atrib.Entero7 = 1;
  atrib.AnguloTexto = 0.0;
  dibuja_bandera_arriba(f, atrib, simbolos, x, -d1 / 2.0, 0.0);
  atrib.Entero2 = atrib.Entero7 = 6;
  atrib.Entero9 = -3;
  atrib.AlturaTexto = 0.3;
  atrib.FactorAncho = 1.0;
  escribe_texto_cdl(f, "A", atrib, x - 0.9, -d1 / 2.0 - 0.15);
}

// Must come after everything that lowers extremos[2], since both lines hang from it. If the Z axis
// ended at -4.8, the title goes at -5.4 and the scale at -5.75, where the limit is left.
void escribe_titulo_alzado_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  Reg_ExtremosDibujo& extremos) {
  atrib.Entero2 = atrib.Entero7 = 6;
  atrib.AlturaTexto = 0.35;
  atrib.FactorAncho = 1.0;
  escribe_texto_cdl(f, "ALZADO DE CABLES", atrib, 0.0, extremos[2] - 0.6);
  atrib.Entero2 = atrib.Entero7 = 1;
  atrib.AlturaTexto = 0.2;
  escribe_texto_cdl(f, "ESCALA 1:100", atrib, 0.0, extremos[2] - 0.95);
  extremos[2] -= 0.95;
}

// ---------------------------------------------------------------- the whole elevation

void dibuja_alzado_pretensado(TArchivoTexto& f, int vanos, int divisiones, double y0, double x0,
                              const std::string& programa, int tipologia,
                              const CuentasAlzadoTablero& cuentas, Reg_FamiliasCables& familias,
                              Reg_AligeramientosTablero& aligeramientos, Reg_HuecosTablero& huecos,
                              Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                              Reg_CablePx& cable_px, Reg_SeccionesTablero& secciones,
                              Reg_LucesTablero& luces, Reg_ApoyosTablero& apoyos,
                              Reg_Simbolos& simbolos, double entrega) {
  // One support line more than spans. The same count is used again when the supports are released,
  // so the two calls must stay in agreement.
  const int numero_apoyos = vanos + 1;
  // Tables are set up with the counts in cuentas before any reading, since the readers fill them
  // in place.
  inicializa_familias_cables(familias, cuentas.numero_familias, cuentas.puntos_cable);
  inicializa_alig_tramos_tablero(aligeramientos, cuentas.tramos_aligerados);
  inicializa_alig_huecos_tablero(huecos, cuentas.grupos_huecos, cuentas.huecos_grupo);
  inicializa_apoyos_tablero(apoyos, numero_apoyos, cuentas.aparatos_apoyo, cuentas.filas_apoyo);
  inicializa_luces_tablero(luces, cuentas.vanos_luces);
  inicializa_cable_px(cable_px, cuentas.puntos_cable);
  inicializa_secciones_tablero(secciones, cuentas.numero_secciones);

  lee_aligeramientos_tablero(aligeramientos, huecos);
  lee_coordenadas_familias(familias);
  lee_angulos_familias(familias);
  lee_apoyos_tablero(vanos, apoyos);
  lee_luces_tablero(vanos, divisiones, luces);
  // Needs both the spans and the family coordinates, so it follows their readers.
  ajusta_ultimo_tramo_cable(luces, familias);
  lee_coordenadas_cables(vanos, divisiones, familias);
  lee_cantidad_cables(familias);
  lee_secciones_tablero(vanos, divisiones, secciones);
  // The cable abscissas come from the spans and must exist before drawing: almost every step below
  // returns early or leaves out its work without them.
  calcula_cable_px(vanos, divisiones, cable_px, luces);

  // An empty work folder leaves the current one unchanged.
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
  escribe_mensaje_menu("Dibujando Alzado");
  escribe_rem_cdl(f, "ALZADO");

  // Each division has a middle point and an end point, plus the first point of the deck: 3 spans
  // of 4 divisions give 25 points, with sections at the 13 odd ones. The tables set up with
  // cuentas.puntos_cable have to cover this number.
  const int puntos = 2 * vanos * divisiones + 1;
  // The drawing order is fixed by extremos: the outline and ruler set the lower limit, the support
  // labels set the upper one, and each later row is placed from what the previous one left.
  dibuja_alzado_tablero(f, y0, x0, programa, tipologia, extremos, atrib, cable_px, secciones, luces,
                        apoyos, entrega);
  dibuja_regla_puntos(f, atrib, extremos, cable_px, secciones, puntos);
  rotula_apoyos_alzado(f, atrib, extremos, y0, programa, cable_px, secciones);
  dibuja_apoyos_alzado(f, atrib, extremos, y0, cable_px, secciones, apoyos, true);
  acota_alzado_tablero(f, atrib, extremos, secciones, luces, entrega);
  dibuja_ejes_alzado(f, atrib, extremos);
  dibuja_aligeramientos_alzado(f, atrib, extremos, y0, aligeramientos, huecos, true);
  dibuja_familias_cables(f, atrib, familias, cable_px);
  prolonga_cables_inicio(f, atrib, simbolos, familias, cable_px, entrega);
  prolonga_cables_fin(f, atrib, simbolos, familias, cable_px, entrega);
  dibuja_anclajes_interiores(f, atrib, simbolos, familias, cable_px, puntos);
  rotula_familias_cables(f, atrib, extremos, familias);
  dibuja_marca_seccion_a(f, atrib, simbolos, secciones, entrega);
  escribe_titulo_alzado_cables(f, atrib, extremos);

  escribe_rem_final_cdl(f, "ALZADO");
  borra_memo_menu();
  // The tables are released here, so the caller finds these records without their data on return;
  // only extremos and the attributes carry the drawing's final state.
  libera_cable_px(cable_px);
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
  libera_apoyos_tablero(apoyos, numero_apoyos, cuentas.filas_apoyo, cuentas.aparatos_apoyo);
  libera_alig_huecos_tablero(huecos, cuentas.grupos_huecos);
  libera_alig_tramos_tablero(aligeramientos);
  libera_familias_cables(familias);
}
