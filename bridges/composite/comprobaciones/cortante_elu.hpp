#pragma once
// Ultimate shear of the webs along the deck: the frame program's vertical-shear envelope divided
// among the webs of each end section and set against the ultimate shear of one web, at both
// sides of every calculation point (puntos_calculo.hpp).
//
// Inputs: the envelope table "TAB.$KM\!GTCOR.003" (abre_tabla_kalmor; 12 head lines, then the
// 7-line block of every point, read with lee_bloque_envolvente_kalmor); VrdAlma, VcrdAlma and
// VpostAlma of every point and side (per web, t; resistencias_barras.hpp); the web file
// CarpetaProyecto + "Almas.Dat" (head "[Sección, nº de Almas]", then two lines a point, "der"
// then "izq", each a section type and its number of webs).
//
// Files written (BaseObra + suffix, lines ended by CR LF):
//   ".COR"      the listing header (module 10, margin 5, TituloProyecto), the web-shear head with
//               the unit "t", then six lines a point, right-aligned reals with 2 decimals:
//                 der 1  3 blanks, span (4) when j = 1 else 4 blanks, x (8), "   der",
//                        Vd min (15), VrdAlma (12), VcrdAlma (12), VpostAlma (12), 5 blanks, m1
//                 der 2  3 blanks, Vd max (33), 17 blanks, m2
//                 der 3  empty;  izq 1 .. 3 the same for the end section, never with the span
//               Vd = Vz / w, signed as in the table, w the section's webs; m1 = "*" when
//               |Vd min| > VrdAlma, m2 = 24 blanks and "!" when |Vd max| > VrdAlma, else "".
//   ".COR.DPL"  "[x,Vd,VRd,VcRd,Vpost kN]", then per point a "der" row and an "izq" row: x from
//               the start of the deck (10, 2), then max(|Vz max|, |Vz min|)/w, VrdAlma,
//               VcrdAlma, VpostAlma, each × 10 (kN) in 12 with 2 decimals after one blank.
// The envelopes are left holding the shear table, each Vz as the table gives it (whole section).
//
// Failures: the listing that cannot be created, or a read from a table that could not be opened
// (abre_tabla_kalmor shows why), throws ErrorES and leaves the files as far as they were written;
// a missing or headless web file halts (abre_lectura_zir, cabecera); a web line whose number of
// webs is not above 0 halts with the message of lee_almas_seccion.

#include "common/archivo_texto.hpp"

// The head line of the web file.
inline constexpr const char* kCabeceraAlmas = "[Sección, nº de Almas]";

// The next line of the web file `f`: a section type and its number of webs, the rest of the line
// skipped. A count not above 0 (a line past the end of the file reads 0) halts with
// "Número de almas no válido (<w>) en la sección <s> del punto <n> <der|izq>: <file>", the file
// in the host's form.
int lee_almas_seccion(TArchivoTexto& f, int n, bool der);

// The check: writes ".COR" and ".COR.DPL" and leaves the shear envelope in EnvolventeDer and
// EnvolventeIzq.
void comprueba_cortante_elu_tablero();

// Reads an existing ".COR" back: per point, Vd min and Vd max of each side into the Vz of the MIN
// and MAX rows of EnvolventeDer / EnvolventeIzq (per web, 2 decimals) and VrdAlma of each side.
// The head is found by its title line "   ELU: CORTANTE EN ALMAS." (cabecera; halts when it is
// missing), whatever the listing header before it; the 12 head lines after it are skipped and
// each first line of a side is read from its 26th character. No listing: the message
// "ELU no calculado" and nothing changes.
void lee_listado_cortante_elu();
