#pragma once
// Shear lag of the composite deck and its effective sections.
//
// The flanges of the deck do not work with their whole width. A coefficient ψ (0 < ψ ≤ 1)
// reduces the width of the top flange (top slab, top steel plates, reinforcement above the slab's
// bottom) and of the bottom flange (bottom slab, bottom plates, reinforcement below). ψ is found
// at mid-span and at the supports from κ = b/Le, b the flange's torsion half width
// (calcula_anchos_torsion_mixta, m) and Le the effective length (m):
//   mid-span   Le = 0.85·L for the first and the last span, 0.7·L for the others;
//              ψ = 1 for κ < 0.05, else 1/(1 + 6.4κ²)
//   interior   Le = 0.25·(L_left + L_right);
//   support    ψ = 1 for κ ≤ 0.02; (0.05 − κ)·0.233/0.03 + 0.767 for 0.02 < κ < 0.05;
//              1/(1 + 6κ + 1.6κ²) for κ ≥ 0.05
//   end        Le = 0.85·L of the end span; ψ = min(ψm, (0.55 + 0.025·Le/b)·ψm), ψm the
//   support    mid-span coefficient of that span
// Each ψ is then the smaller of that law's value and EN 1993-1-5 Table 3.1's β for the same κ and
// zone (section/ancho_eficaz.hpp: β1 at mid-span, β2 at an interior support, β0 at an end support
// with κ = b/Le of the support's own section): the laws above keep the whole width for
// 0.02 < κ < 0.05 at mid-span and their straight band at an interior support lies above β2 there.
// Along a span of length L, at x from its start: from the support value at x = 0 linearly to ψm
// at L/4, ψm up to 0.75·L, then linearly to the next support's value at L.
// Sections used: mid-span, the end of bar DivisionesVano div 2 + DivisionesVano mod 2; interior
// support s, the start of bar 1 of span s; first support, the end of bar 1 of span 1; last
// support, the start of the last bar.
//
// Tables are 1-based, per span [43], per support [44], per span and bar [43][30].
//
// Files (BaseObra + name unless said):
//   "ARCP.RES", "ARAP.RES", "ARRAS.RES": the table head (escribe_cabeza_tabla_tablero), then
//     ARCP: per span  "\t" span "\t" ψtop (8, 3) ψbottom (8, 3); ARAP: the same per support;
//     ARRAS: per bar, "\t" bar "\ti\t" ψtop (10, 3) ψbottom (10, 3) L (8, 3), then the same with
//     "\tf\t" and the end coefficients (bar: the deck's global number).
//   CarpetaProyecto + "SECINIBR.MIX", "SECFINBR.MIX" (gross), "SECINIEF.MIX", "SECFINEF.MIX"
//     (effective): *SEC_MIX_ blocks (escritura_seccion_mixta.hpp) numbered (i − 1)·D + j for the
//     start of bar j of span i and one more for its end. Before each span's blocks SECINIEF.MIX
//     has the margin and "VANO: " i, SECFINEF.MIX the margin and "VANO:\t" i.
//   NombreObra + "EFBR.RES" (effective gross), "EFFS.RES" (effective, top slab cracked), in
//     CarpetaProyecto: the table head, then per bar its start and its end, each an empty line and
//     its row (escribe_caracteristicas_seccion_res_fase: span, bar, then "\tini" or "\tfin").
//   ".Canto": "[CANTOS m]", then per bar two lines: span (5), " ", bar (5), " ", depth (10, 2).
//   CarpetaProyecto + "Almas.Dat": "[Sección, nº de Almas]", per bar two lines: the global bar
//     number (5) and the section's web count (10).
//   CarpetaKalmor + "ZIR.$SG\" + NombreObra + "tab.$KM\SXIEF<i><j>.qs" and "SXFEF<i><j>.qs": the
//     effective section's script (the two numbers written one after the other).
//
// Bar-end tables of the frame models: SeccionInicioBarra/SeccionFinBarra slot 1 area (m²), slot 3
// minus the centroid's depth (m), slot 4 Iy, slot 5 Iz (m⁴); slots 2 and 6 are left alone;
// TorsionInicioBarra/TorsionFinBarra the torsion constant (m⁴).

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/tabla.hpp"

using TTablaRealesVano = TablaFija<TablaFija<double, 1, kMaxDivisionesVano>, 1, kMaxVanosTablero>;
using TTablaSeccionesVano =
    TablaFija<TablaFija<TablaFija<double, 1, 6>, 1, kMaxDivisionesVano>, 1, kMaxVanosTablero>;

// κ below which a flange works whole at mid-span, and the support band's ends.
inline constexpr double kKappaVanoEntero = 0.05;
inline constexpr double kKappaApoyoEntero = 0.02;
inline constexpr double kKappaApoyoFormula = 0.05;
// A slab width difference not above this (cm) counts as none in the top-slab reduction.
inline constexpr double kToleranciaLosaArrastre = 1e-4;

extern TablaFija<double, 1, kMaxVanosTablero> ArrastreVanoSuperior;
extern TablaFija<double, 1, kMaxVanosTablero> ArrastreVanoInferior;
extern TablaFija<double, 1, kMaxVanosTablero + 1> ArrastreApoyoSuperior;
extern TablaFija<double, 1, kMaxVanosTablero + 1> ArrastreApoyoInferior;
extern TTablaRealesVano ArrastreInicioSuperior;
extern TTablaRealesVano ArrastreFinSuperior;
extern TTablaRealesVano ArrastreInicioInferior;
extern TTablaRealesVano ArrastreFinInferior;

extern TTablaSeccionesVano SeccionInicioBarra;
extern TTablaSeccionesVano SeccionFinBarra;
extern TTablaRealesVano TorsionInicioBarra;
extern TTablaRealesVano TorsionFinBarra;

// ---- Coefficients -------------------------------------------------------------------------------
// Le (m) at mid-span of span `vano` and at support `apoyo` (1 .. NumeroVanos + 1).
double longitud_eficaz_vano(int vano);
double longitud_eficaz_apoyo(int apoyo);
// ψ at mid-span, at an interior support, and at an end support (cap ψm) for κ = b/Le, each
// within EN 1993-1-5 Table 3.1's β for that κ and zone.
double coeficiente_arrastre_vano(double kappa);
double coeficiente_arrastre_apoyo(double kappa);
double coeficiente_arrastre_apoyo_extremo(double longitud_eficaz, double ancho,
                                          double coeficiente_vano);
// ψ at x (m) of a span of length L between the support values and the mid-span value.
double coeficiente_arrastre_posicion(double x, double longitud, double apoyo_inicio,
                                     double centro_vano, double apoyo_fin);

// Fills the mid-span and support coefficients and writes ARCP.RES and ARAP.RES.
void calcula_arrastre_vano_apoyo();
// Fills the bar-end coefficients and writes ARRAS.RES.
void calcula_arrastre_secciones();

// ---- Reduction of a section ---------------------------------------------------------------------
// Every part in order: a bottom slab (b3 < 0.01) by `inferior`; a top slab by `superior` (then
// cota_losa = its cota + e1); an "AE" plate of kind 0 wider than 0.05 of the span by `superior`,
// of kinds 2 to 4 by `inferior`; "RP" and "PR" parts by `inferior` when their cota is not above
// cota_losa's depth (cota ≥ cota_losa), by `superior` otherwise. cota_losa (cm) carries the last
// top slab's bottom from one section to the next. A "PR" part's profile count takes the factor of
// its width, since a reader rebuilds the width from the count and the profile table: its .MIX
// line so carries the reduction.
void aplica_arrastre_seccion(seccion_mixta& seccion, int vano, double& cota_losa, double inferior,
                             double superior);
// Top slab: inner width to the web centre and cantilever scaled by ψ about the web centre (the
// haunch and the cantilever tip keep their slopes); a slab with b1 = b3 + b4 or b2 = b3 is told
// ("Hay un error al definir la losa superior: …") and left whole, and cota_losa left as it was.
void reduce_losa_superior(parte_mixta& parte, double coeficiente, double& cota_losa);
// Bottom slab: b1 × ψ; desplazamiento = the width taken away.
void reduce_losa_inferior(parte_mixta& parte, double coeficiente);
// ancho × ψ.
void reduce_ancho_parte(parte_mixta& parte, double coeficiente);
// ancho × `inferior` when cota ≥ cota_losa, × `superior` otherwise.
void reduce_ancho_armadura(parte_mixta& parte, double cota_losa, double inferior,
                           double superior);

// Builds and writes the effective sections at both ends of every bar (files above).
void calcula_secciones_eficaces_zevu();

// ---- Readers of the effective characteristics ------------------------------------------------------
// Every bar end from EFBR.RES. A bar missing from the table ends the request with a message.
void lee_secciones_eficaces_brutas();
// As lee_secciones_eficaces_brutas, then the cracked zone at every interior support from EFFS.RES,
// with d = DivisionesVano: both ends of the last bar of the span before and of the first bar of
// the span after; the end of bar d − 1 of the span before and the start of bar 2 of the span
// after (these two only when d ≥ 4, so that they are neither the support bars nor mid-span).
void lee_secciones_eficaces_fisuradas_apoyos();
