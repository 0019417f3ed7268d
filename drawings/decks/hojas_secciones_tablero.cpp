// The deck section sheets: the order in which each sheet reads the deck data and calls the drawing
// pieces of a section, the stacking of the sections, the REM markers, and the cables of a
// prestress section (plates or ducts, their depth row, their numbers and spacing).

#include "drawings/decks/hojas_secciones_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/secciones_contorno_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kPiHojas = std::numbers::pi;

// Gap between two stacked sections: the next section starts this far below the bottom the
// previous one left (its width row), so consecutive sections lie 2.4 + 5 = 7.4 apart.
constexpr double kSeparacionSecciones = 5.0;

// Memo lines of the sheets.
const std::string kMemoSecciones = "Dibujando Secciones";
// The trailing blank counts: termina_memo_hojas compares the last memo line with this text
// exactly, so a sheet must write and finish with the same constant.
const std::string kMemoSeccionesPretensado = "Dibujando Secciones ";
const std::string kMemoSeccionAA = "Dibujando Seccion A_A";
const std::string kMemoSeccionTipo = "Dibujando Seccion Tipo";

// The colour lives in two fields of the record. Writing both together keeps them equal when a
// plate goes from 6 to 1.
void color_hojas(Reg_AtribDXF& a, int color) {
  a.Entero2 = color;
  a.Entero7 = color;
}

// Text in colour 1, height 0.1, factor 1, plain lines.
void atributos_cota_hojas(Reg_AtribDXF& a) {
  color_hojas(a, 1);
  a.Entero4 = 1;
  a.Entero9 = -3;
  a.AnguloTexto = 0.0;
  a.AlturaTexto = 0.1;
  a.FactorAncho = 1.0;
}

// A text's drawn length: its characters x height x width factor.
double largo_texto_hojas(const std::string& t, const Reg_AtribDXF& a) {
  // size() counts bytes, so the length holds for texts of one-byte characters such as the
  // formatted numbers passed here. "1.25" at height 0.1 and factor 1 gives 0.4.
  return static_cast<double>(t.size()) * a.AlturaTexto * a.FactorAncho;
}

// The nearest whole number, halves to the even one.
int redondea_par_hojas(double v) {
  // std::round takes halves away from zero, so exact halves are redone by rounding half the value
  // and doubling it: 2.5 gives 2 x round(1.25) = 2, and 3.5 gives 2 x round(1.75) = 4.
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<int>(r);
}

// The support whose bearings a support section i shows: (i - 1) / divisions to the nearest whole
// number, plus 1.
int apoyo_de_seccion_hojas(int i, int divisiones) {
  // Without divisions there is nothing to divide by, so the first support is returned.
  if (divisiones <= 0) return 1;
  // With 10 divisions, section 11 gives 10 / 10 + 1 = support 2. Midway between supports the half
  // goes to the even number: section 6 gives 0.5, hence support 1, and section 16 gives 1.5, hence
  // support 3.
  return redondea_par_hojas(static_cast<double>(i - 1) / divisiones) + 1;
}

// |cos(skew)| of section i.
double factor_esviaje_hojas(const Reg_SeccionesTablero& secciones, int i) {
  const Reg_SeccionTablero& s = secciones.secciones[i];
  // The absolute value drops the sense of the skew, so the factor stays between 0 and 1, with 1
  // for no skew.
  return std::fabs(std::cos(calcula_angulo_relativo_rad(s.acimut_seccion, s.acimut_eje)));
}

// The abscissa of section i (its cable point 2i - 1).
double abscisa_seccion_hojas(const Reg_CablePx& cable_px, int i) {
  // A table that has not been sized yields abscissa 0 instead of a null dereference; the family
  // tests then run with 0.
  if (!cable_px) return 0.0;
  const auto& px = *cable_px;
  // Section 3 reads entry 5. The even entries belong to the points between two sections, which is
  // why n sections need 2n - 1 points.
  return px[2 * i - 1];
}

void carpeta_listado_hojas() {
  // An empty working folder leaves the current one as it is.
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
}

// Clears the memo at the end of a sheet, unless a report followed its progress line (a section
// beyond the cables, a reader's error): the user must still read it.
void termina_memo_hojas(const std::string& progreso) {
  if (LineasMenu.empty() || LineasMenu.back() == progreso) borra_memo_menu();
}

// The x of the section's axis in the drawing: the middle of the outline.
double eje_seccion_hojas(const Reg_ExtremosDibujo& e) {
  // The half width is added to e[5], so e[5] has to be the left edge: edges at 2 and 12 give 7.
  // The extents must already be those of the section being drawn.
  return e[5] + std::fabs(e[7] - e[5]) / 2.0;
}

// The records every sheet sizes and reads (voids, supports, spans, sections, abscissas).
void inicializa_comunes_hojas(const CantidadesSeccionesTablero& c, RegistrosSeccionesTablero& r) {
  inicializa_alig_tramos_tablero(r.aligeramientos, c.tramos_aligerados);
  inicializa_alig_huecos_tablero(r.huecos, c.grupos_huecos, c.huecos_grupo);
  // There is one support more than there are spans. The bearings go before the rows here, while
  // libera_apoyos_tablero takes the rows first; both counts are int fields, so a swap would be
  // easy to miss.
  inicializa_apoyos_tablero(r.apoyos, c.vanos + 1, c.aparatos_apoyo, c.filas_apoyo);
}

// Resets in the reverse order of sizing, and with the same counts. It also covers the abscissas,
// spans and sections, which the caller sizes itself after inicializa_comunes_hojas. The
// drawing-section list is not included, so a sheet that uses it must release it separately.
void libera_comunes_hojas(const CantidadesSeccionesTablero& c, RegistrosSeccionesTablero& r) {
  libera_cable_px(r.cable_px);
  libera_luces_tablero(r.luces);
  libera_secciones_tablero(r.secciones);
  libera_apoyos_tablero(r.apoyos, c.vanos + 1, c.filas_apoyo, c.aparatos_apoyo);
  libera_alig_huecos_tablero(r.huecos, c.grupos_huecos);
  libera_alig_tramos_tablero(r.aligeramientos);
}

// Whether a family's extent holds xs (start <= xs <= end).
bool familia_alcanza_hojas(const Reg_FamiliaCable& fam, double xs) {
  return fam.abscisa_inicial <= xs && xs <= fam.abscisa_final;
}

// Whether the transverse positions of cables 1..k of a family in entry j are all 0.
bool posiciones_nulas_hojas(const Reg_PlacasTablero& placas, int j, int familia, int k) {
  // The test looks at the cables up to k, not at k alone. With positions 0, 1.2, 0 cable 1 counts
  // as unplaced, but cables 2 and 3 do not, so a cable lying on the axis is still drawn once an
  // earlier one has a position. With k = 0 the loop does not run and the answer is true.
  for (int c = 1; c <= k; ++c) {
    if (placas.ordenadas_cables[j][familia][c] != 0.0) return false;
  }
  return true;
}

// The drawing position of cable k of a family in entry j at depth d.
void posicion_cable_hojas(const RegistrosSeccionesTablero& r, const Reg_PlacasTablero& placas,
                          int j, int familia, int k, double d, double& x, double& y) {
  // Transverse positions are offsets from the section's axis, positive to the right.
  x = eje_seccion_hojas(r.extremos) + placas.ordenadas_cables[j][familia][k];
  // The depth is measured down from extremos[8] whatever its sign. This matters for anchorage
  // points, whose depth normally comes out negative from profundidad_cable_seccion.
  y = r.extremos[8] - std::fabs(d);
}

// Dashed cross of half-lengths hx, hy at (x, y).
void ejes_discontinuos_hojas(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y, double hx,
                             double hy) {
  a.Entero4 = 3;
  escribe_linea_cdl(f, a, x, y - hy, 0.0, x, y + hy, 0.0);
  escribe_linea_cdl(f, a, x - hx, y, 0.0, x + hx, y, 0.0);
  // Back to plain lines, since the record is the caller's and the next piece would otherwise
  // inherit the dashes.
  a.Entero4 = 1;
}

}  // namespace

// Called at the start of each section because the previous one leaves its own colours, radius and
// text height in the shared record; a height of 0.1 from the cable rows, for example, returns to
// 0.08.
void pon_atributos_seccion_tablero(Reg_AtribDXF& a) {
  a.Entero1 = 1;
  a.Entero2 = 1;
  a.Entero3 = 1;
  a.Entero4 = 1;
  a.Entero5 = 0;
  a.Entero6 = 0;
  a.Entero7 = 1;
  a.Entero8 = 1;
  a.Entero9 = -3;
  a.Entero10 = 0;
  a.AnguloTexto = 0.0;
  a.AlturaTexto = 0.08;
  a.FactorAncho = 1.0;
  a.Directriz1 = 0.2;
  a.Directriz2 = 1.0;
  a.Radio = 0.0;
  a.AnguloInicio = 0.0;
  a.AnguloFin = 0.0;
}

// ---- Sheets ----

void dibuja_secciones_pretensado(TArchivoTexto& f, const CantidadesSeccionesTablero& c,
                                 RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p) {
  carpeta_listado_hojas();
  // The records are sized from the counts before any reader fills them.
  inicializa_familias_cables(p.familias, c.familias, c.puntos);
  inicializa_comunes_hojas(c, r);
  inicializa_tabla_placas(p.placas, c.secciones_dibujo, c.familias, c.cables_familia);
  inicializa_secciones_tablero(r.secciones, c.secciones);
  inicializa_luces_tablero(r.luces, c.vanos);
  inicializa_cable_px(r.cable_px, c.puntos);
  inicializa_secciones_dibujo(r.dibujo, c.secciones_dibujo);
  inicializa_materiales_tablero(p.materiales);

  lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
  lee_coordenadas_familias(p.familias);
  lee_angulos_familias(p.familias);
  lee_apoyos_tablero(c.vanos, r.apoyos);
  lee_placas_anclaje(p.placas);
  lee_luces_tablero(c.vanos, c.divisiones, r.luces);
  // Needs the spans just read, and works on the families before the cable coordinates are read
  // into them.
  ajusta_ultimo_tramo_cable(r.luces, p.familias);
  lee_coordenadas_cables(c.vanos, c.divisiones, p.familias);
  lee_cantidad_cables(p.familias);
  lee_secciones_tablero(c.vanos, c.divisiones, r.secciones);
  calcula_cable_px(c.vanos, c.divisiones, r.cable_px, r.luces);
  lee_materiales_tablero(*p.materiales);
  // Comes after the other readers because it is handed the families, abscissas, plates and
  // sections they have filled.
  lee_seccion_dibujo_pretensado(r.dibujo, p.familias, r.cable_px, p.placas, r.secciones);
  escribe_mensaje_menu(kMemoSeccionesPretensado);

  double y0 = 0.0;
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  for (int j = 1; j <= dibujo.numero; ++j) {
    const SeccionDibujoTablero& entrada = dibujo.secciones[j];
    const int i = entrada.seccion;
    const Reg_SeccionesTablero& secciones = r.secciones;
    pon_atributos_seccion_tablero(r.atributos);
    // The entry's own flag decides whether the skew factor applies, not whether the section lies
    // at a support.
    const double e = entrada.marca_e ? factor_esviaje_hojas(secciones, i) : 1.0;
    escribe_rem_cdl(f, "SECCIONES-" + std::to_string(2 * i - 1));
    // The outline has to come first: the pieces below take their positions from r.extremos.
    dibuja_contorno_seccion(f, r.atributos, i, secciones, e, 0.0, y0, r.simbolos, r.extremos);
    dibuja_ejes_yz_seccion(f, r.atributos, i, secciones, e, r.extremos);
    acota_cantos_seccion(f, r.atributos, r.simbolos, r.extremos);
    if (secciones.secciones[i].riostra) {
      dibuja_apoyos_seccion(f, r.atributos, apoyo_de_seccion_hojas(i, c.divisiones), r.apoyos, e,
                            false, r.extremos);
    }
    dibuja_cables_seccion(f, j, e, r, p);
    acota_profundidad_cables(f, j, e, y0, r, p);
    // One count serves both the cable numbers and the total width row, so the two are laid out for
    // the same number of families. The sheets without cables pass 0 to the width row instead.
    const int familias_seccion =
        cuenta_familias_en_seccion(p.familias, abscisa_seccion_hojas(r.cable_px, i));
    numera_cables_seccion(f, j, familias_seccion, r, p);
    acota_ancho_total_seccion(f, r.atributos, i, secciones, e, "PL1", familias_seccion,
                              r.extremos);
    dibuja_huecos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos, r.cable_px,
                          r.extremos);
    acota_anchos_seccion(f, r.atributos, r.simbolos, r.extremos);
    escribe_titulo_seccion(f, r.atributos, "PL1", i, r.simbolos, r.extremos);
    // Read only after the section's rows are drawn, since they leave the bottom in extremos[2].
    // Starts run 0, -7.4, -14.8 and so on.
    y0 = r.extremos[2] - kSeparacionSecciones;
  }

  termina_memo_hojas(kMemoSeccionesPretensado);
  // The records are reset in the exact reverse of the order in which they were sized, with the
  // same counts.
  libera_materiales_tablero(p.materiales);
  libera_secciones_dibujo(r.dibujo);
  libera_cable_px(r.cable_px);
  libera_luces_tablero(r.luces);
  libera_secciones_tablero(r.secciones);
  libera_tabla_placas(p.placas);
  libera_apoyos_tablero(r.apoyos, c.vanos + 1, c.filas_apoyo, c.aparatos_apoyo);
  libera_alig_huecos_tablero(r.huecos, c.grupos_huecos);
  libera_alig_tramos_tablero(r.aligeramientos);
  libera_familias_cables(p.familias);
}

// Neither sizes nor resets a record, so the sections, drawing list, supports, voids and abscissas
// must be loaded before the call and stay with the caller. The position j is used as an index
// without a range check.
void dibuja_seccion_pretensado(TArchivoTexto& f, const CantidadesSeccionesTablero& c, int j,
                               double x0, double y0, RegistrosSeccionesTablero& r) {
  carpeta_listado_hojas();
  escribe_mensaje_menu(kMemoSeccionesPretensado);
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  const Reg_SeccionesTablero& secciones = r.secciones;
  const int i = dibujo.secciones[j].seccion;
  const bool apoyo = secciones.secciones[i].riostra;
  pon_atributos_seccion_tablero(r.atributos);
  // Here the diaphragm flag of the section chooses the skew factor, whereas the stacked sheet goes
  // by the entry's flag.
  const double e = apoyo ? factor_esviaje_hojas(secciones, i) : 1.0;
  dibuja_contorno_seccion(f, r.atributos, i, secciones, e, x0, y0, r.simbolos, r.extremos);
  if (apoyo) {
    dibuja_apoyos_seccion(f, r.atributos, apoyo_de_seccion_hojas(i, c.divisiones), r.apoyos, e,
                          false, r.extremos);
  }
  dibuja_huecos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos, r.cable_px,
                        r.extremos);
  // Recomputed from the same corner and factor, so the caller finds the extents of this outline
  // whatever the pieces in between wrote into them.
  calcula_contorno_seccion_tablero(x0, y0, e, i, secciones, r.simbolos, r.extremos);
  termina_memo_hojas(kMemoSeccionesPretensado);
}

void dibuja_secciones_geometria(TArchivoTexto& f, const CantidadesSeccionesTablero& c,
                                RegistrosSeccionesTablero& r) {
  carpeta_listado_hojas();
  // The geometry sheet reads the plate size as the prestress sheet does, but draws no cable.
  Reg_PlacasTablero placas;
  inicializa_comunes_hojas(c, r);
  inicializa_placas_anclaje(placas);
  inicializa_secciones_tablero(r.secciones, c.secciones);
  inicializa_luces_tablero(r.luces, c.vanos);
  inicializa_cable_px(r.cable_px, c.puntos);
  inicializa_secciones_dibujo(r.dibujo, c.secciones_dibujo);

  lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
  lee_apoyos_tablero(c.vanos, r.apoyos);
  lee_placas_anclaje(placas);
  lee_luces_tablero(c.vanos, c.divisiones, r.luces);
  lee_secciones_tablero(c.vanos, c.divisiones, r.secciones);
  calcula_cable_px(c.vanos, c.divisiones, r.cable_px, r.luces);
  lee_secciones_dibujo_geometria(r.dibujo);
  escribe_mensaje_menu(kMemoSecciones);

  // Three spans of 10 divisions end at section 31.
  const int ultima = c.vanos * c.divisiones + 1;
  double y0 = 0.0;
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  const Reg_SeccionesTablero& secciones = r.secciones;
  for (int j = 1; j <= dibujo.numero; ++j) {
    const int i = dibujo.secciones[j].seccion;
    pon_atributos_seccion_tablero(r.atributos);
    const double e = factor_esviaje_hojas(secciones, i);
    // The opening and closing marks share this one string, so they cannot drift apart.
    const std::string marca = "SECCIONES-" + std::to_string(i);
    escribe_rem_cdl(f, marca);
    dibuja_contorno_seccion(f, r.atributos, i, secciones, e, 0.0, y0, r.simbolos, r.extremos);
    dibuja_eje_replanteo_seccion(f, r.atributos, i, secciones, e, r.extremos);
    acota_cantos_seccion(f, r.atributos, r.simbolos, r.extremos);
    // Zero means that no bearings are drawn. A section with a diaphragm takes its support from its
    // number; the first and last sections show the first and last supports even without one, as
    // both ends of the deck rest on bearings.
    int apoyo = 0;
    if (secciones.secciones[i].riostra) {
      apoyo = apoyo_de_seccion_hojas(i, c.divisiones);
    } else if (i == 1) {
      apoyo = 1;
    } else if (i == ultima) {
      apoyo = r.apoyos.numero_apoyos;
    }
    if (apoyo > 0) {
      dibuja_apoyos_seccion(f, r.atributos, apoyo, r.apoyos, e, false, r.extremos);
    }
    acota_anchos_seccion(f, r.atributos, r.simbolos, r.extremos);
    acota_ancho_total_seccion(f, r.atributos, i, secciones, e, "PL3", 0, r.extremos);
    dibuja_huecos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos, r.cable_px,
                          r.extremos);
    escribe_titulo_seccion(f, r.atributos, "PL3", i, r.simbolos, r.extremos);
    escribe_rem_final_cdl(f, marca);
    y0 = r.extremos[2] - kSeparacionSecciones;
  }

  termina_memo_hojas(kMemoSecciones);
  // The list is released here because libera_comunes_hojas leaves it out.
  libera_secciones_dibujo(r.dibujo);
  libera_comunes_hojas(c, r);
}

namespace {

// What the A-A and type sheets read before their own section number: voids, supports, spans,
// sections and the point abscissas, each record cleared first.
void lee_datos_seccion_unica_hojas(const CantidadesSeccionesTablero& c,
                                   RegistrosSeccionesTablero& r) {
  // The drawing-section list is left alone, as these sheets draw a single section whose number is
  // kept in r.secciones. The caller ends the cycle with libera_comunes_hojas.
  inicializa_comunes_hojas(c, r);
  inicializa_secciones_tablero(r.secciones, c.secciones);
  inicializa_luces_tablero(r.luces, c.vanos);
  inicializa_cable_px(r.cable_px, c.puntos);

  lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
  lee_apoyos_tablero(c.vanos, r.apoyos);
  lee_luces_tablero(c.vanos, c.divisiones, r.luces);
  lee_secciones_tablero(c.vanos, c.divisiones, r.secciones);
  calcula_cable_px(c.vanos, c.divisiones, r.cable_px, r.luces);
}

}  // namespace

void dibuja_seccion_a_a(TArchivoTexto& f, const CantidadesSeccionesTablero& c,
                        RegistrosSeccionesTablero& r) {
  lee_datos_seccion_unica_hojas(c, r);
  // Must follow the common reading: that step clears r.secciones, which would lose a section
  // number stored earlier.
  lee_seccion_a_a_dibujo(r.secciones);
  escribe_mensaje_menu(kMemoSeccionAA);
  carpeta_listado_hojas();

  // Taken before the outline overwrites the extents, so extremos[2] must still hold the bottom of
  // whatever was drawn last. From -2.4 the section starts at -7.4.
  const double y0 = r.extremos[2] - kSeparacionSecciones;
  pon_atributos_seccion_tablero(r.atributos);
  // This section is drawn at its true width, without skew.
  const double e = 1.0;
  escribe_rem_cdl(f, "SECCION-A-A");
  // Has to run before the A-A dimension rows, which receive r.secciones to tell which dimensions
  // vary.
  calcula_variaciones_seccion(r.secciones);
  const Reg_SeccionesTablero& secciones = r.secciones;
  const int i = secciones.seccion_a_a;
  dibuja_contorno_seccion(f, r.atributos, i, secciones, e, 0.0, y0, r.simbolos, r.extremos);
  dibuja_eje_replanteo_seccion(f, r.atributos, i, secciones, e, r.extremos);
  acota_cantos_seccion_aa(f, r.atributos, r.simbolos, secciones, r.extremos);
  if (secciones.secciones[i].riostra) {
    // The bearings shown are those of support 1, whatever the section's number.
    dibuja_apoyos_seccion(f, r.atributos, 1, r.apoyos, e, false, r.extremos);
  }
  acota_ancho_total_seccion(f, r.atributos, i, secciones, e, "A-A", 0, r.extremos);
  dibuja_angulo_punto6(f, r.atributos, i, secciones, r.simbolos);
  dibuja_angulo_punto7(f, r.atributos, i, secciones, r.simbolos);
  dibuja_huecos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos, r.cable_px,
                        r.extremos);
  dibuja_aligeramientos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos,
                                r.cable_px, r.extremos);
  acota_anchos_seccion_aa(f, r.atributos, r.simbolos, secciones, r.extremos);
  escribe_titulo_seccion(f, r.atributos, "A-A", i, r.simbolos, r.extremos);
  escribe_rem_final_cdl(f, "SECCION-A-A");
  // Replaces the bottom left by the rows with one counted from this section's own start: a start
  // at -7.4 leaves -12.4, where a type section drawn next would begin.
  r.extremos[2] = y0 - kSeparacionSecciones;

  termina_memo_hojas(kMemoSeccionAA);
  libera_comunes_hojas(c, r);
}

void dibuja_seccion_tipo(TArchivoTexto& f, const CantidadesSeccionesTablero& c,
                         RegistrosSeccionesTablero& r) {
  lee_datos_seccion_unica_hojas(c, r);
  lee_seccion_tipo_dibujo(r.secciones);
  escribe_mensaje_menu(kMemoSeccionTipo);
  carpeta_listado_hojas();

  // No gap is subtracted, so any separation must already be in the extremos[2] that the caller
  // hands over.
  const double y0 = r.extremos[2];
  pon_atributos_seccion_tablero(r.atributos);
  const Reg_SeccionesTablero& secciones = r.secciones;
  const int i = secciones.seccion_tipo;
  const double e = factor_esviaje_hojas(secciones, i);
  escribe_rem_cdl(f, "SECCION-TIPO");
  dibuja_contorno_seccion(f, r.atributos, i, secciones, e, 0.0, y0, r.simbolos, r.extremos);
  dibuja_eje_replanteo_seccion(f, r.atributos, i, secciones, e, r.extremos);
  dibuja_cotas_z_seccion(f, r.atributos, r.simbolos, r.extremos);
  acota_cantos_seccion_tipo(f, r.atributos, r.simbolos, r.extremos);
  if (secciones.secciones[i].riostra) {
    dibuja_apoyos_seccion(f, r.atributos, 1, r.apoyos, e, false, r.extremos);
  }
  acota_ancho_total_seccion(f, r.atributos, i, secciones, e, "TIPO", 0, r.extremos);
  dibuja_huecos_seccion(f, r.atributos, i, secciones, e, r.aligeramientos, r.huecos, r.cable_px,
                        r.extremos);
  acota_anchos_seccion_tipo(f, r.atributos, r.simbolos, r.extremos);
  escribe_titulo_seccion(f, r.atributos, "TIPO", i, r.simbolos, r.extremos);
  escribe_rem_final_cdl(f, "SECCION-TIPO");

  termina_memo_hojas(kMemoSeccionTipo);
  libera_comunes_hojas(c, r);
}

// ---- Cables in a prestress section ----

double profundidad_cable_seccion(const Reg_FamiliasCables& familias, int familia, int h,
                                 bool anclaje, double e) {
  const PuntoCableTablero& punto = familias.puntos[familia][h];
  // Only the first and last cable points get the plate formula; an anchorage section at an inner
  // point uses the plain depth. With x = 0.5, y = 0.1 and e = 1 the result is -0.5 + 0.1 x 0.88 =
  // -0.412. The sign is negative, so callers take the absolute value before using it as a
  // distance.
  if (anclaje && (h == 1 || h == familias.puntos_cable)) {
    return -std::fabs(punto.x) + std::fabs(punto.y) * (e - 0.12);
  }
  return std::fabs(punto.x);
}

void dibuja_cables_seccion(TArchivoTexto& f, int j, double e, RegistrosSeccionesTablero& r,
                           RegistrosPretensadoTablero& p) {
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  const SeccionDibujoTablero& entrada = dibujo.secciones[j];
  const int h = 2 * entrada.seccion - 1;
  const double xs = abscisa_seccion_hojas(r.cable_px, entrada.seccion);
  const Reg_FamiliasCables& familias = p.familias;
  const int n = std::min(familias.numero_familias, kMaxFamiliasCables);
  for (int fa = 1; fa <= n; ++fa) {
    if (!familia_alcanza_hojas(familias.familias[fa], xs)) continue;
    const int cables = std::min(familias.cables_familia[fa], kMaxCablesFamilia);
    for (int k = 1; k <= cables; ++k) {
      // The depth does not depend on k: the cables of a family share one level and differ only in
      // transverse position.
      const double d = profundidad_cable_seccion(familias, fa, h, entrada.marca_s, e);
      if (entrada.marca_s) {
        dibuja_placa_cable_familia(f, j, fa, k, d, r, p);
      } else {
        dibuja_vaina_cable_familia(f, j, fa, k, d, r, p);
      }
    }
  }
}

void dibuja_placa_cable_familia(TArchivoTexto& f, int j, int familia, int k, double d,
                                RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p) {
  const Reg_PlacasTablero& placas = p.placas;
  if (posiciones_nulas_hojas(placas, j, familia, k)) return;
  double x = 0.0, y = 0.0;
  posicion_cable_hojas(r, placas, j, familia, k, d, x, y);
  dibuja_placa_anclaje_seccion(f, r.atributos, x, y, placas.ancho_placa, placas.alto_placa);
}

void dibuja_vaina_cable_familia(TArchivoTexto& f, int j, int familia, int k, double d,
                                RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p) {
  const Reg_PlacasTablero& placas = p.placas;
  if (posiciones_nulas_hojas(placas, j, familia, k)) return;
  double x = 0.0, y = 0.0;
  posicion_cable_hojas(r, placas, j, familia, k, d, x, y);
  // Without a materials record the diameter is 0, which leaves a circle of no radius and the short
  // axes.
  const double diametro = p.materiales ? p.materiales->diametro_vaina : 0.0;
  dibuja_vaina_seccion(f, r.atributos, x, y, diametro);
}

void dibuja_placa_anclaje_seccion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y,
                                  double ancho, double alto) {
  const double ha = ancho / 2.0;
  const double hb = alto / 2.0;
  a.Entero4 = 1;
  color_hojas(a, 6);
  escribe_linea_cdl(f, a, x - ha, y + hb, 0.0, x + ha, y + hb, 0.0);
  escribe_linea_cdl(f, a, x + ha, y + hb, 0.0, x + ha, y - hb, 0.0);
  escribe_linea_cdl(f, a, x + ha, y - hb, 0.0, x - ha, y - hb, 0.0);
  escribe_linea_cdl(f, a, x - ha, y - hb, 0.0, x - ha, y + hb, 0.0);
  // The hatch: three strokes from each of two opposite corners; the third of each is the full
  // diagonal, so it is drawn twice.
  color_hojas(a, 1);
  // The strokes are parallel to the diagonal and grow by thirds. For a plate 0.3 by 0.3 the first
  // runs from 0.1 below the top left corner to 0.1 to its right; at t = 3 both lines join the
  // bottom left and top right corners.
  for (int t = 1; t <= 3; ++t) {
    escribe_linea_cdl(f, a, x - ha, y + hb - t * alto / 3.0, 0.0, x - ha + t * ancho / 3.0, y + hb,
                      0.0);
    escribe_linea_cdl(f, a, x + ha, y - hb + t * alto / 3.0, 0.0, x + ha - t * ancho / 3.0, y - hb,
                      0.0);
  }
  ejes_discontinuos_hojas(f, a, x, y, ha + 0.05, hb + 0.05);
}

void dibuja_vaina_seccion(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y,
                          double diametro) {
  a.Entero4 = 1;
  color_hojas(a, 6);
  // The circle call has no radius argument and relies on the record, so the radius must be set
  // first.
  a.Radio = diametro / 2.0;
  escribe_circulo_cdl(f, a, x, y, 0.0);
  const double h = diametro / 2.0 + 0.05;
  ejes_discontinuos_hojas(f, a, x, y, h, h);
}

// ---- Cable depths ----

void acota_profundidad_cables(TArchivoTexto& f, int j, double e, double t,
                              RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p) {
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  const SeccionDibujoTablero& entrada = dibujo.secciones[j];
  const int i = entrada.seccion;
  const int h = 2 * i - 1;
  const double xs = abscisa_seccion_hojas(r.cable_px, i);
  const Reg_FamiliasCables& familias = p.familias;
  const int n = std::min(familias.numero_familias, kMaxFamiliasCables);
  // Index 0 is a filler so that the depths run from 1 to n, as acota_cables_seccion expects.
  std::vector<double> profundidades(1, 0.0);
  double fin = 0.0;
  for (int fa = 1; fa <= n; ++fa) {
    const Reg_FamiliaCable& fam = familias.familias[fa];
    // Set before the skip below, so families that miss the section count as well; after the loop
    // it holds the end of the last family.
    fin = fam.abscisa_final;
    // Besides the inclusive limits, an end that es_igual_cm takes as equal to the section's
    // abscissa is accepted, so a rounding difference does not drop a family from the row.
    const bool cuenta = (fam.abscisa_inicial <= xs && xs <= fam.abscisa_final) ||
                        es_igual_cm(fam.abscisa_inicial, xs) || es_igual_cm(fam.abscisa_final, xs);
    if (!cuenta) continue;
    const int cables = std::min(familias.cables_familia[fa], kMaxCablesFamilia);
    for (int k = 1; k <= cables; ++k) {
      // Each cable adds its family's depth, so equal values repeat; the row later skips the zero
      // intervals between them.
      profundidades.push_back(
          std::fabs(profundidad_cable_seccion(familias, fa, h, entrada.marca_s, e)));
    }
  }
  if (n > 0 && xs > fin + 0.01) {
    // The report takes the place of the progress line, and termina_memo_hojas then leaves it on
    // view because the last line no longer matches. Drawing goes on regardless.
    borra_memo_menu();
    escribe_mensaje_menu("X de la secci\u2022n " + std::to_string(i) + " (" + formatea_fijo(xs, 2) +
                         ")" + " fuera del puente (" + formatea_fijo(fin, 2) + ")");
  }
  const int cuenta = static_cast<int>(profundidades.size()) - 1;
  // The row prints differences between neighbouring depths, so they must be in ascending order.
  ordena_valores_ascendente(profundidades, cuenta);
  acota_cables_seccion(f, r.atributos, r.extremos, t, profundidades, cuenta);
}

void acota_cables_seccion(TArchivoTexto& f, Reg_AtribDXF& a, const Reg_ExtremosDibujo& extremos,
                          double t, const std::vector<double>& profundidades, int n) {
  const double xd = extremos[7] + 0.5;
  double mayor = 0.0;
  // With n = 0 this stays at 0 and the row shrinks to a short line with its top mark. The checked
  // access throws if n exceeds the stored depths.
  for (int k = 1; k <= n; ++k) mayor = std::max(mayor, profundidades.at(k));
  atributos_cota_hojas(a);
  escribe_linea_cdl(f, a, xd, t + 0.1, 0.0, xd, t - mayor - 0.1, 0.0);
  dibuja_trazo_cota(f, a, xd, t, 0.0, 2.0);
  double anterior = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double d = profundidades.at(k);
    const double g = d - anterior;
    // Depths 0.3, 0.3 and 0.8 with t = 0 give "0.300" at -0.2, nothing for the repeated one, and
    // "0.500" at -0.6. The last 0.05 subtracted is half the text height, which centres the text on
    // its interval.
    if (g > 0.0) {
      dibuja_trazo_cota(f, a, xd, t - d, 0.0, 2.0);
      atributos_cota_hojas(a);
      escribe_texto_cdl(f, formatea_fijo(g, 3), a, xd + 0.05, t - (g / 2.0 + anterior) - 0.05);
    }
    anterior = d;
  }
}

// Applies the same inclusive test as dibuja_cables_seccion, without the tolerance used in the
// depth row.
int cuenta_familias_en_seccion(const Reg_FamiliasCables& familias, double xs) {
  const int n = std::min(familias.numero_familias, kMaxFamiliasCables);
  int c = 0;
  for (int fa = 1; fa <= n; ++fa) c += familia_alcanza_hojas(familias.familias[fa], xs) ? 1 : 0;
  return c;
}

// ---- Cable numbers ----

void numera_cables_seccion(TArchivoTexto& f, int j, int c, RegistrosSeccionesTablero& r,
                           RegistrosPretensadoTablero& p) {
  const Reg_SeccionesDibujo& dibujo = r.dibujo;
  const int i = dibujo.secciones[j].seccion;
  const double xs = abscisa_seccion_hojas(r.cable_px, i);
  const Reg_FamiliasCables& familias = p.familias;
  const Reg_PlacasTablero& placas = p.placas;
  Reg_AtribDXF& a = r.atributos;
  const int n = std::min(familias.numero_familias, kMaxFamiliasCables);
  // Gives each numbered family its own row, from the top down: with c = 3 the rows lie 2.4, 1.4
  // and 0.4 above extremos[4].
  double nivel = 0.8 * c;
  int numero = 0;  // the cables numbered before this family
  for (int fa = 1; fa <= n; ++fa) {
    const int cables = std::min(familias.cables_familia[fa], kMaxCablesFamilia);
    if (!familia_alcanza_hojas(familias.familias[fa], xs)) {
      // A family that does not reach the section still uses up its numbers. With families of 4 and
      // 3 cables the second starts at 5 even where the first is absent.
      numero += cables;
      continue;
    }
    if (posiciones_nulas_hojas(placas, j, fa, cables)) continue;
    const double y = r.extremos[4] + std::fabs(nivel);
    const double eje = eje_seccion_hojas(r.extremos);
    double anterior = 0.0;
    for (int k = 1; k <= cables; ++k) {
      const double xk = eje + placas.ordenadas_cables[j][fa][k];
      dibuja_numero_cable(f, a, xk, y, numero + k, cables > 1);
      // Restores the text attributes, which the spacing below relies on for both its length and
      // its drawing.
      atributos_cota_hojas(a);
      if (k > 1) {
        const double d = std::fabs(xk - anterior);
        escribe_linea_cdl(f, a, anterior, y, 0.0, xk, y, 0.0);
        const std::string texto = formatea_fijo(d, 2);
        // Centres the text between the two cables, whichever lies further left. Cables at 4.0 and
        // 5.5 give "1.50", 0.4 long, starting at 4.0 + (1.5 - 0.4) / 2 = 4.55.
        const double x = std::min(anterior, xk) + (d - largo_texto_hojas(texto, a)) / 2.0;
        escribe_texto_cdl(f, texto, a, x, y + 0.07);
      }
      // The dimension line runs 0.1 past the first cable to the left and past the last to the
      // right, which suits positions listed from left to right.
      if (cables > 1 && k == 1) escribe_linea_cdl(f, a, xk, y, 0.0, xk - 0.1, y, 0.0);
      if (cables > 1 && k == cables) escribe_linea_cdl(f, a, xk, y, 0.0, xk + 0.1, y, 0.0);
      anterior = xk;
    }
    numero += cables;
    // Reached only by numbered families, so a skipped one leaves no empty row.
    nivel -= 1.0;
  }
}

void dibuja_numero_cable(TArchivoTexto& f, Reg_AtribDXF& a, double xk, double y, int numero,
                         bool varios) {
  atributos_cota_hojas(a);
  a.Radio = 0.125;
  escribe_circulo_cdl(f, a, xk, y - 0.3, 0.0);
  const std::string texto = std::to_string(numero);
  // Characters are 0.1 wide and high, so half of each is taken off to centre the number in the
  // circle: "12" starts at xk - 0.1, and y - 0.35 is 0.05 below the centre.
  escribe_texto_cdl(f, texto, a, xk - static_cast<double>(texto.size()) * 0.05, y - 0.35);
  // A single cable has no spacing line, so it gets no end mark.
  if (varios) dibuja_trazo_cota(f, a, xk, y, kPiHojas / 2.0, 2.0);
}
