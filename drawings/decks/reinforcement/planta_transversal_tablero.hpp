#pragma once
// Plan geometry of the deck's transverse bars, shared by the reinforcement drawings in plan and
// in section and by the bar schedule: an abscissa of the deck axis placed in plan, the typology
// letters of the reinforcement plans, the voided-stretch tests, the transverse extents of a bar
// family, linear interpolation, the section interval that holds an abscissa and the sorting of
// the voids of a group. The section outline is in contorno_seccion_tablero.hpp.
//
// Conventions
//  - Lengths and abscissas in metres; azimuths in grads (400 to the circle, clockwise from north),
//    turned into drawing angles by convierte_acimut_a_radianes.
//  - Plan points are drawing coordinates relative to the origin O = (x of the axis point of
//    section 1, its y + 50): the axis point of section 1 is (0, -50).
//  - The extents are transverse offsets from the deck axis: a start s, a label offset l and an end
//    e. W1..W9 are the plan widths (Reg_AnchosPlanta), aS and aI the anchorage lengths of the bar
//    in the top and in the bottom position. Only calcula_ext_barra_tipo5_psup and
//    calcula_ext_barra_b_pinf change on a skewed deck (`esviado`).
//  - Sections, stretches, voids and deck points are numbered from 1. A count past its table
//    (1291 sections, 80 voided stretches, 50 voids) is refused with the red memo line of
//    comprueba_limite_tablero naming the limit, and the run ends; nothing is read past a table.
//  - Only dibuja_letras_planta_superior reads files (the project files, through the deck
//    readers) and writes (the CDL script and the memo); the others change nothing but their
//    outputs.

#include <cstdint>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The deck point abscissas (entry 2k - 1 the station of section k, even entries midway).
using TAbscisasPuntosTablero = TablaFija<double, 1, kMaxPuntosCable>;

// ---- Abscissas of the axis in plan ----
// Walks the axis from section to section, adding up the straight chords between consecutive axis
// points (section 1 at 0). Each abscissa ends on the last section whose running length s is below
// it or within 0.01 of it, carried on from that section's axis point along its axis azimuth by
// (abscissa - s): ib and (xb_x, xb_y) for xb, ia and (xa_x, xa_y) for xa. An abscissa beyond the
// last section is extrapolated from it; one of -0.01 or less leaves its outputs as they were.
void situa_abscisas_eje_planta(double xa, double xb, const Reg_SeccionesTablero& secciones,
                               std::int32_t& ib, std::int32_t& ia, double& xb_x, double& xb_y,
                               double& xa_x, double& xa_y);

// ---- Typology letters ----
// The letter of every intermediate family, then of every diaphragm family, on both faces ("SUP",
// then "INF") of a reinforcement plan: a tick 0.8 long from 3 W1 off the axis at the family's
// middle, and the letter (height 0.35, along the section's axis azimuth) at 0.1 further on.
// Offsets run along the skewed section line when `riostras_planta` is set, else along the section
// direction with its skew. Re-reads the sections (inicializa_secciones_tablero for
// `numero_secciones`, lee_secciones_tablero) and the plan widths (lee_fichero_cajon_tablero with
// `tipologia_puente`); the memo is cleared and gets "Letras Planta Superior".
void dibuja_letras_planta_superior(TArchivoTexto& f, int vanos, int divisiones,
                                   Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                                   int numero_secciones,
                                   const Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra,
                                   int tipologia_puente, bool riostras_planta);

// ---- Voided stretches (start <= |x| <= end, ends included; the first stretch that holds it) ----
// The plan x of a bar position against the plan x of each stretch's start and end.
bool esta_en_tramo_aligerado_planta(double x, const Reg_AligeramientosTablero& aligeramientos,
                                    const Reg_SeccionesTablero& secciones);
// A deck abscissa against the stretches' abscissas.
bool esta_en_tramo_aligerado(double x, const Reg_AligeramientosTablero& aligeramientos);

// ---- Transverse extents of a bar family in the top (psup) and bottom (pinf) plans ----
// Each sets inicio, rotulo, fin to 0, then, with G1 the top width of section k:
//   tipo1, tipo3: G1/2, W6, W6
//   tipo5:        W1 + aS, (W1 + W2)/2, W2 - aI; skewed: W1, (W1 + W2)/2, W2
//   sup:          W2 (G1/2 - 0.05 on a slab deck, tipologia_puente 0, with G1 <= 12), 0, W4
//   inf:          as sup, with the end W3
//   t6sup:        W1, 0, W4
//   t6inf:        W1, 0, W1
//   a (pinf):     G1/2, (G1/2 + W1)/2, W1
//   b (pinf):     W1 + aS, W1 + aS/2, W2 - aI; skewed: W1, W1 + 0.08, W2 - aI
//   c (pinf):     W1, 0.3, 0
void calcula_ext_barra_tipo1_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado,
                                  const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_tipo3_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado,
                                  const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_tipo5_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado,
                                  const Reg_AnchosPlanta& anchos, double anclaje_sup,
                                  double anclaje_inf);
void calcula_ext_barra_sup_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                double& rotulo, double& fin, bool esviado, int tipologia_puente,
                                const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_inf_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                double& rotulo, double& fin, bool esviado, int tipologia_puente,
                                const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_t6sup_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado, int tipologia_puente,
                                  const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_t6inf_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado, int tipologia_puente,
                                  const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_a_pinf(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                              double& rotulo, double& fin, bool esviado,
                              const Reg_AnchosPlanta& anchos);
void calcula_ext_barra_b_pinf(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                              double& rotulo, double& fin, bool esviado,
                              const Reg_AnchosPlanta& anchos, double anclaje_sup,
                              double anclaje_inf);
void calcula_ext_barra_c_pinf(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                              double& rotulo, double& fin, bool esviado,
                              const Reg_AnchosPlanta& anchos);

// ---- Interpolation and interval search ----
// y0 + (x - x0)(y1 - y0)/(x1 - x0); y0 when x1 = x0 (a point, not a line).
double interpola_entre_puntos(double x0, double y0, double x1, double y1, double x);
// The sections i, j = i + 1 around x among sections 1..n (at most 1291): i the last k < n whose
// station (point 2k - 1) is not above x, 1 when x lies before section 1; j = i when i + 1 > n.
void busca_tramo_abscisa_tablero(std::int32_t& i, std::int32_t& j,
                                 const TAbscisasPuntosTablero& abscisas, double x, int n);

// ---- Voids of a group ----
// Voids 1..numero (at most 50) sorted by their position across the deck (value 1) by exchange: a
// later void is swapped in when it lies before (ascending) or after (descending); voids of equal
// position stay as they are.
void ordena_huecos_ascendente(int numero, GrupoHuecosTablero& grupo);
void ordena_huecos_descendente(int numero, GrupoHuecosTablero& grupo);
