#pragma once
// Heads of the check listings along the deck, the two rules that frame them, the opener of a
// frame-program result table and two small helpers shared by the checks.
//
// Every head writes at the current position of an open listing (TArchivoTexto: Windows-1252 on
// disk, lines ended by CR LF). Head lines carry a left margin of 3 blanks (escribe_blancos) unless
// the layout says 0 or 6; empty lines carry none. Rules:
//   - dashed rule: 3 blanks, then subraya_linea with column c: 79 − c "-" (c = 1: 78 dashes, an
//     81-character line; c = 3: 76 dashes, a 79-character line);
//   - wide rule: 3 blanks, then escribe_separador_ancho_zevu with n = 3: 87 "_", a 90-character
//     line.
// Characters of the upper half of the code page stand where the layouts put them: "1¦ Línea"
// (A6 hex), "parab¢lico" (A2), "Primera l¡nea" (A1) in the construction-process head, a soft
// hyphen (AD) and a no-break space (A0) in the deformation head.
//
// Arguments callers pass: a time 0 selects the title ending "t = 0" and 1 the one ending
// "t = inf"; the deformation limit 1 is L/1000 and 2 is L/1200. The unit text of the bending and
// shear heads is "t" for this program ("kN" for the twin-girder program).
//
// The cracking heads escribe_cabecera_fisuracion_pp, escribe_cabecera_ancho_fisura_cp and
// escribe_cabecera_fisuracion_pp_breve write the listing header themselves (escribe_cabecera_listado
// with TituloProyecto, module code 10, default edition and date, margin 5); every other head expects
// the caller to have written it. A failed write throws ErrorES and leaves the listing as far as it
// was written.

#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"

// Opens for reading the result table CarpetaKalmor + "ZIR.$SG\" + NombreObra + `tabla` with the
// plain reading opener abre_lectura: a table that cannot be opened shows "Error <n> en la apertura
// del fichero <f>" and leaves the file closed, so the caller's first read throws ErrorES.
// `tabla` carries the rest of the path, e.g. "TAB.$KM\!GTFLX.005".
void abre_tabla_kalmor(TArchivoTexto& f, const std::string& tabla);

// The text without its leading and trailing blanks (character 32 only; tabs stay); "" for an
// empty or all-blank text. The same rule as quita_blancos_extremos of the section record, which
// it calls.
std::string quita_blancos_texto(std::string_view texto);

// 90 − n "_" and the line end; only the line end when n >= 90.
void escribe_separador_ancho_zevu(TArchivoTexto& f, int n);

// True for an odd integer, negative ones included: the complement of es_par (common/numericos).
bool es_impar(int n);

// ULS bending ".FLX": 13 lines; `unidad` goes into the five moment units "[m.<unidad>]".
void escribe_cabecera_flexion_elu(TArchivoTexto& f, const std::string& unidad);
// ULS web shear ".COR": 13 lines; `unidad` goes into the four force units "[<unidad>]".
void escribe_cabecera_cortante_elu(TArchivoTexto& f, const std::string& unidad);
// ULS shear-torsion-bending interaction ".ITR": 27 lines.
void escribe_cabecera_interaccion_elu(TArchivoTexto& f);
// Local plastification: 19 lines. combinacion 1 "FRECUENTE" (limits 0.75 fy, 0.500 fck,j) or
// 2 "POCO PROBABLE" (0.90 fy, 0.625 fck,j); tiempo 0 "0" or 1 "infinito"; the cracked flag gives
// "Fisurado", else "NO fisurado".
void escribe_cabecera_plastificaciones_locales(TArchivoTexto& f, int combinacion, int tiempo,
                                               bool fisurado);
// Stresses of one construction phase: 18 lines, the phase name in the title.
void escribe_cabecera_proceso_constructivo(TArchivoTexto& f, const std::string& fase);
// Rare-combination cracking check: listing header, then 11 lines.
void escribe_cabecera_fisuracion_pp(TArchivoTexto& f, int tiempo);
// Quasi-permanent crack width: listing header, then 10 lines.
void escribe_cabecera_ancho_fisura_cp(TArchivoTexto& f, int tiempo);
// First head of the combined slab cracking listing: listing header, then 7 lines.
void escribe_cabecera_fisuracion_pp_breve(TArchivoTexto& f, int tiempo);
// Second head of the combined slab cracking listing: 9 lines, no listing header.
void escribe_cabecera_ancho_fisura_losa(TArchivoTexto& f, int tiempo);
// Deformations: 10 lines; the cracked flag picks the model line, `limite` 1 L/1000 or 2 L/1200.
void escribe_cabecera_deformaciones(TArchivoTexto& f, bool fisurado, int limite);
