// The bearing details at the intermediate supports of the deck.

#include "drawings/decks/detalles_apoyo_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/hojas_secciones_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The angle given to every dimension tick and bearing dimension in this code.
constexpr double kMedioPi = std::numbers::pi / 2.0;

// Adds two depths of section i, values 5 and 8 of its geometry: 0.3 and 1.2 give 1.5. The index is
// not checked, so the caller must keep i, and any neighbour it asks for, inside the table.
double canto_total_seccion(const Reg_SeccionesTablero& secciones, int i) {
  const Reg_SeccionTablero& s = secciones.secciones[i];
  return s.geometria[5] + s.geometria[8];
}

// The pier width of detail k (support k + 1): pier k's block; 0 for a support without one.
double ancho_pila_detalle(const Reg_ApoyosTablero& apoyos, int detalle) {
  // The range test comes before the indexing, and a missing pier block also gives 0. With width 0
  // the flat part of the soffit in dibuja_seccion_apoyo shrinks to a point on the support axis.
  if (detalle < 1 || detalle > kMaxApoyosTablero) return 0.0;
  const auto& pila = apoyos.bloques_pilas[detalle];
  return pila ? pila->ancho : 0.0;
}

// Height and level below the deck top of a void group's reference void: the last void with a
// positive height (its size for a void of type 0, else its fifth value) gives both, and each void
// of type 0 lowers the level by half the height. 0 and 0 for a group without voids or outside the
// table.
void altura_nivel_grupo(const Reg_HuecosTablero& huecos, int grupo, double& altura,
                        double& nivel) {
  // Cleared before the group check, so that a caller always gets defined values, even for a group
  // number outside the table.
  altura = 0.0;
  nivel = 0.0;
  if (grupo < 1 || grupo > kMaxGruposHuecos) return;
  const GrupoHuecosTablero& g = huecos.grupos[grupo];
  // The stored count is capped to the array size, so the loop cannot run past the group's voids.
  const int n = std::min(g.numero_huecos, kMaxHuecosGrupo);
  for (int j = 1; j <= n; ++j) {
    const HuecoTablero& h = g.huecos[j];
    const double alto = h.tipo == 0 ? h.valores[3] : h.valores[5];
    if (alto > 0.0) {
      altura = alto;
      nivel = h.valores[2];
    }
    // Runs after the level has been taken, so it shifts this void's own level: size 0.8 at level
    // 0.6 gives height 0.8 and level 1.0. A void of type 0 without a positive height still shifts
    // the level, by half the height kept from an earlier void.
    if (h.tipo == 0) nivel += altura / 2.0;
  }
}

// The dimension from x1 to x2 (x1 < x2) at level y: its line, its two ticks at xa and xb, and the
// distance text centred over it.
void dibuja_cota_detalle(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double x2, double xa,
                         double xb, double y, double distancia) {
  // This change stays in the caller's attributes, so a caller that draws further lines must set
  // Entero4 again.
  atrib.Entero4 = 1;
  escribe_linea_cdl(f, atrib, x1, y, 0.0, x2, y, 0.0);
  dibuja_trazo_cota(f, atrib, xa, y, kMedioPi, 2.0);
  dibuja_trazo_cota(f, atrib, xb, y, kMedioPi, 2.0);
  atrib.AlturaTexto = 0.05;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = 0.0;
  const std::string texto = formatea_fijo(distancia, 2);
  // The width is estimated as characters by height by width factor, to centre the text: "2.00" has
  // 4 characters, so 4 x 0.05 x 1.0 = 0.20 and the text starts 0.10 left of the middle.
  const double largo = static_cast<double>(texto.size()) * atrib.AlturaTexto * atrib.FactorAncho;
  escribe_texto_cdl(f, texto, atrib, (x1 + x2) / 2.0 - largo / 2.0, y + 0.07);
}

}  // namespace

// Sizes the tables from the limits, fills them from the job's data, then draws one detail for each
// inner section marked with riostra, and finally releases the tables. The three drawing steps of a
// detail share the attributes and the same origin, and receive the section depths and abscissas
// through a TramoDetalleApoyo. The tables passed in are working storage: what the caller had in
// them is replaced, and they must not be read after the call.
void dibuja_detalles_apoyo(TArchivoTexto& f, Reg_ApoyosTablero& apoyos,
                           Reg_SeccionesTablero& secciones, const LimitesZize3& limites,
                           Reg_ExtremosDibujo& extremos, Reg_LucesTablero& luces,
                           Reg_AligeramientosTablero& aligeramientos, Reg_HuecosTablero& huecos,
                           Reg_AtribDXF& atrib, Reg_CablePx& cable_px) {
  inicializa_alig_tramos_tablero(aligeramientos, limites.tramos_aligerados);
  inicializa_alig_huecos_tablero(huecos, limites.grupos_huecos, limites.huecos_grupo);
  inicializa_apoyos_tablero(apoyos, limites.tamano_luces, limites.aparatos_apoyo,
                            limites.filas_apoyo);
  inicializa_secciones_tablero(secciones, limites.secciones);
  inicializa_luces_tablero(luces, limites.vanos);
  inicializa_cable_px(cable_px, limites.puntos);
  lee_aligeramientos_tablero(aligeramientos, huecos);
  lee_apoyos_tablero(limites.vanos, apoyos);
  lee_luces_tablero(limites.vanos, limites.divisiones, luces);
  lee_secciones_tablero(limites.vanos, limites.divisiones, secciones);
  // Comes after the spans have been read, because the abscissas are worked out from them.
  calcula_cable_px(limites.vanos, limites.divisiones, cable_px, luces);
  escribe_mensaje_menu("Dibujando Detalle apoyo");
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);

  // The section sheets' standard attributes, with texts of 0.2.
  pon_atributos_seccion_tablero(atrib);
  atrib.AlturaTexto = 0.2;

  double x0 = kOrigenXDetalleApoyo;
  double y0 = kOrigenYDetalleApoyo;
  int detalle = 0;
  const int n = secciones.numero_secciones;
  // The first and last sections are left out because each detail reads the section before and the
  // one after. With fewer than three sections nothing is drawn.
  for (int i = 2; i <= n - 1; ++i) {
    if (!secciones.secciones[i].riostra) continue;
    // Counts only the sections with riostra, so it numbers the supports and not the sections; it
    // later selects the pier block and the bearings.
    ++detalle;
    TramoDetalleApoyo tramo;
    tramo.canto_anterior = canto_total_seccion(secciones, i - 1);
    tramo.canto_apoyo = canto_total_seccion(secciones, i);
    tramo.canto_posterior = canto_total_seccion(secciones, i + 1);
    // Section i has its abscissa at place 2i - 1, and the places on either side bound the detail:
    // for i = 5 these are 8, 9 and 10.
    tramo.abscisa_anterior = (*cable_px)[2 * i - 2];
    tramo.abscisa_apoyo = (*cable_px)[2 * i - 1];
    tramo.abscisa_posterior = (*cable_px)[2 * i];
    // The number is cut to three characters, so 12 gives "DETALLE-APOYO-12". The same mark opens
    // and closes the detail's block in the CDL file.
    const std::string marca = "DETALLE-APOYO-" + std::to_string(detalle).substr(0, 3);
    escribe_rem_cdl(f, marca);
    dibuja_seccion_apoyo(f, tramo, extremos, apoyos, atrib, detalle, x0, y0);
    acota_aligeramientos_apoyo(f, aligeramientos, huecos, atrib, tramo, y0, x0);
    rotula_detalle_apoyo(f, tramo, apoyos, atrib, detalle, y0, x0);
    escribe_rem_final_cdl(f, marca);
    x0 = x0 / 2.0 + 0.1;
    y0 = kOrigenYDetalleApoyo;
  }

  libera_alig_tramos_tablero(aligeramientos);
  libera_alig_huecos_tablero(huecos, limites.grupos_huecos);
  libera_apoyos_tablero(apoyos, limites.tamano_luces, limites.filas_apoyo, limites.aparatos_apoyo);
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
  libera_cable_px(cable_px);
}

// Draws the closed outline of the deck around the support, then the bearings under it and the
// support axis. Heights are measured down from y0, the deck top, and abscissas to the right from
// x0.
void dibuja_seccion_apoyo(TArchivoTexto& f, const TramoDetalleApoyo& tramo,
                          Reg_ExtremosDibujo& extremos, const Reg_ApoyosTablero& apoyos,
                          Reg_AtribDXF& atrib, int detalle, double x0, double y0) {
  // Set again for each detail, since rotula_detalle_apoyo leaves Entero2 and Entero7 at 5 after
  // the previous one.
  atrib.Entero1 = 1;
  atrib.Entero2 = 1;
  atrib.Entero3 = 1;
  atrib.Entero4 = 1;
  atrib.Entero5 = 0;
  atrib.Entero6 = 0;
  atrib.Entero7 = 1;
  const double w = ancho_pila_detalle(apoyos, detalle);
  const double xa = x0 + tramo.abscisa_anterior;
  const double x = x0 + tramo.abscisa_apoyo;
  const double xp = x0 + tramo.abscisa_posterior;
  const double ya = y0 - tramo.canto_anterior;
  const double y = y0 - tramo.canto_apoyo;
  const double yp = y0 - tramo.canto_posterior;
  escribe_linea_cdl(f, atrib, xa, y0, 0.0, xa, ya, 0.0);
  // The soffit slopes to the pier's edge, runs flat over its width and slopes away again. With
  // depths 1.0, 1.5 and 1.0 and a pier 0.8 wide, it goes from 1.0 below the top to 1.5 at x - 0.4,
  // stays there to x + 0.4, and returns to 1.0.
  escribe_linea_cdl(f, atrib, xa, ya, 0.0, x - w / 2.0, y, 0.0);
  escribe_linea_cdl(f, atrib, x - w / 2.0, y, 0.0, x + w / 2.0, y, 0.0);
  escribe_linea_cdl(f, atrib, x + w / 2.0, y, 0.0, xp, yp, 0.0);
  escribe_linea_cdl(f, atrib, xp, yp, 0.0, xp, y0, 0.0);
  escribe_linea_cdl(f, atrib, xp, y0, 0.0, xa, y0, 0.0);
  // Stores the soffit level at the support before extremos is handed to the bearing routines
  // below.
  extremos[2] = y;

  // The bearings of support detalle + 1, with their widths dimensioned under the soffit, arranged
  // as in the elevations (disposicion_apoyo_tablero). (Drawn before with value 1, the pad's gross
  // height, as the single bearing's width.)
  const int s = detalle + 1;
  if (s >= 1 && s <= kMaxApoyosTablero) {
    const DisposicionApoyoTablero d = disposicion_apoyo_tablero(apoyos.apoyos[s]);
    // Each width is enlarged before drawing: a single bearing of 0.5 is passed as 0.6, while a
    // pair of 0.3 and 0.4 is passed as 0.35 and 0.45.
    if (d.doble) {
      dibuja_dos_anchos_con_cota(f, atrib, extremos, x, y, d.ancho1 + 0.05, d.ancho2 + 0.05,
                                 kMedioPi, 2.0, true);
    } else {
      dibuja_ancho_con_cota(f, atrib, extremos, x, y, d.ancho1 + 0.1, kMedioPi, 2.0, true);
    }
  }

  atrib.Entero2 = 2;
  atrib.Entero3 = 1;
  atrib.Entero4 = 3;
  atrib.Entero7 = 2;
  // The axis line overshoots the section, 0.17 above the deck top and 0.12 below the soffit.
  escribe_linea_cdl(f, atrib, x, y0 + 0.17, 0.0, x, y - 0.12, 0.0);
}

// Offers every lightened run to the detail, with the void height and level at its two ends;
// dibuja_cotas_aligeramiento decides which ends fall inside. Without void groups or runs it draws
// nothing.
void acota_aligeramientos_apoyo(TArchivoTexto& f, const Reg_AligeramientosTablero& aligeramientos,
                                const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib,
                                const TramoDetalleApoyo& tramo, double y0, double x0) {
  if (huecos.numero_grupos <= 0 || aligeramientos.numero_tramos <= 0) return;
  const int n = std::min(aligeramientos.numero_tramos, kMaxTramosAligerados);
  for (int t = 1; t <= n; ++t) {
    const TramoAligeradoTablero& tr = aligeramientos.tramos[t];
    double h1 = 0.0, l1 = 0.0, h2 = 0.0, l2 = 0.0;
    altura_nivel_grupo(huecos, tr.grupo_inicial, h1, l1);
    altura_nivel_grupo(huecos, tr.grupo_final, h2, l2);
    dibuja_cotas_aligeramiento(f, atrib, tramo, tr.abscisa_inicial, tr.abscisa_final, h1, l1, h2,
                               l2, y0, x0);
  }
}

// Draws the void outline and its distance to the support axis for each end of the run that lies
// within the detail, limits included. The two ends are tested separately, so a short run can draw
// both, and a run with neither end inside draws nothing.
void dibuja_cotas_aligeramiento(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                const TramoDetalleApoyo& tramo, double inicio, double fin,
                                double altura1, double nivel1, double altura2, double nivel2,
                                double y0, double x0) {
  const double a_ant = tramo.abscisa_anterior;
  const double a0 = tramo.abscisa_apoyo;
  const double a_pos = tramo.abscisa_posterior;
  // The sign of the level is dropped, so -0.3 and 0.3 both place the void top 0.3 below the deck
  // top.
  const double y1 = y0 - std::fabs(nivel1);
  const double y2 = y0 - std::fabs(nivel2);
  const double cota = y0 + 0.35;

  if (a_ant <= inicio && inicio <= a_pos) {
    atrib.Entero2 = 1;
    atrib.Entero4 = 2;
    atrib.Entero7 = 1;
    escribe_linea_cdl(f, atrib, x0 + inicio, y1, 0.0, x0 + a_pos, y2, 0.0);
    escribe_linea_cdl(f, atrib, x0 + inicio, y1, 0.0, x0 + inicio, y1 - altura1, 0.0);
    escribe_linea_cdl(f, atrib, x0 + inicio, y1 - altura1, 0.0, x0 + a_pos, y2 - altura2, 0.0);
    // The line passes both ticks by 0.1: with the axis at 10.0 and the void starting at 12.0, it
    // runs from 9.9 to 12.1, with ticks at 10.0 and 12.0 and the text "2.00".
    dibuja_cota_detalle(f, atrib, x0 + a0 - 0.1, x0 + inicio + 0.1, x0 + a0, x0 + inicio, cota,
                        std::fabs(inicio - a0));
  }
  if (a_ant <= fin && fin <= a_pos) {
    // Needed again even if the start was drawn just before, because dibuja_cota_detalle leaves
    // Entero4 at 1.
    atrib.Entero2 = 1;
    atrib.Entero4 = 2;
    atrib.Entero7 = 1;
    escribe_linea_cdl(f, atrib, x0 + a_ant, y1, 0.0, x0 + fin, y2, 0.0);
    escribe_linea_cdl(f, atrib, x0 + fin, y2, 0.0, x0 + fin, y2 - altura2, 0.0);
    escribe_linea_cdl(f, atrib, x0 + a_ant, y1 - altura1, 0.0, x0 + fin, y2 - altura2, 0.0);
    dibuja_cota_detalle(f, atrib, x0 + fin - 0.1, x0 + a0 + 0.1, x0 + fin, x0 + a0, cota,
                        std::fabs(a0 - fin));
  }
}

// Writes the title, scale and units note under the detail, one below the other. They all start at
// the pier's left edge and hang from the soffit level, so they move down with a deeper section.
void rotula_detalle_apoyo(TArchivoTexto& f, const TramoDetalleApoyo& tramo,
                          const Reg_ApoyosTablero& apoyos, Reg_AtribDXF& atrib, int detalle,
                          double y0, double x0) {
  atrib.Entero1 = 1;
  atrib.Entero2 = 5;
  atrib.Entero3 = 1;
  atrib.Entero4 = 1;
  atrib.Entero5 = 0;
  atrib.Entero6 = 0;
  atrib.Entero7 = 5;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  atrib.FactorAncho = 1.0;
  const double w = ancho_pila_detalle(apoyos, detalle);
  const double x = x0 + tramo.abscisa_apoyo - w / 2.0;
  const double y = y0 - tramo.canto_apoyo;
  atrib.AlturaTexto = 0.0875;
  escribe_texto_cdl(f, "DETALLE APOYO TABLERO", atrib, x, y - 0.7);
  atrib.AlturaTexto = 0.05;
  escribe_texto_cdl(f, "ESCALA  1.25", atrib, x, y - 0.85);
  escribe_texto_cdl(f, "NOTA (TODAS LAS COTAS ESTAN EN METROS)", atrib, x, y - 0.95);
}
