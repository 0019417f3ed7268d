#pragma once
// The readers of the deck's supports, piers, pier section types and materials: they fill the
// support, pier and material records (drawings/decks/datos_tablero.hpp) from the project data
// file (ArchivoDatos) and from the pier section files "secciones\<name>.sec" of the project
// folder (CarpetaProyecto).
//
// Common behaviour: a missing block header or an I/O error (a malformed number included) is
// reported in the memo by the deck file helpers (drawings/decks/archivos_tablero.hpp) and reading
// goes on with zeros; a number missing at the end of a line reads 0. A count beyond its table is
// refused before anything is written past it (the run ends with the limit message).

#include <string>

#include "drawings/decks/datos_tablero.hpp"

// Reads "**APOYOS_DEFINITIVOS": numero_vanos + 1 supports (at most 44), each a line of values and
// a line of bearing positions. Then the pier section type of every pier (the last shaft of its
// group in "**DEFINICION_PILAS") and its width (lee_ancho_pilas_seccion_tipo): pier p, the support
// p + 1 of the deck, is held in the pier block of support p (p = 1..supports - 2).
// Memo: "Leyendo Apoyos" at the start, cleared at the end. The support blocks must exist
// (inicializa_apoyos_tablero).
void lee_apoyos_tablero(int numero_vanos, Reg_ApoyosTablero& apoyos);

// How the bearings of one support are drawn, the same in every deck drawing (the cable and
// reinforcement elevations, the bearing details). The support line of "**APOYOS_DEFINITIVOS" is
// laid out as: bearing count, bearing type, then by type either the pad's gross height, width,
// length and net height (types 0 and 1) or the catalogue number, L1, L2 and Ws (types 2 to 4).
// The bearing type (`tipo_apoyo`) is the one field that tells the arrangement: above 1 two
// bearings side by side, drawn with widths value 5 and value 6 (fields 5 and 6 of a type 2-4
// line); otherwise one bearing drawn with the pad's width, value 2 (field 4). Neither the pad's
// net height (`altura_neta`, a real) nor the catalogue number (`numero_tipo`) decides it.
struct DisposicionApoyoTablero {
  bool doble = false;
  double ancho1 = 0.0;  // the single bearing's width, or the first of two
  double ancho2 = 0.0;  // the second of two (0 for one bearing)
};
DisposicionApoyoTablero disposicion_apoyo_tablero(const Reg_ApoyoTablero& apoyo);

// The width of the pier section type pila.tipo_seccion, read from "**PILAS_SECCIONES_TIPO":
// a circle's diameter, a rectangle's second side, or the depth of a polygonal type's section file.
// Type 0, a type past the block, or a polygonal type whose file is missing give 0 (the missing file
// also gives the memo line "No existe el archivo <name>.sec").
void lee_ancho_pilas_seccion_tipo(BloquePilaApoyoTablero& pila);

// The width of the section file secciones\<nombre>.sec: the spread of the third value of its
// outline points (0 without points). A file that does not open ends the run with the opener's
// message.
void lee_ancho_seccion_pila_sec(double& ancho, const std::string& nombre);

// Reads the shafts of every support (abutments included) from "**DEFINICION_PILAS" into the pier
// blocks (inicializa_pilas_tablero), and the pier section types of "**PILAS_SECCIONES_TIPO" (at
// most 10; their count in numero_tipos) into `tipos`. A polygonal type reads its section file
// (lee_seccion_pila_sec); when it is missing, the error box "No se encuentra el archivo
// <name>.sec". Memo: "Leyendo Pilas" at the start, cleared at the end.
void lee_pilas_tablero(int numero_vanos, Reg_PilasTablero& pilas, int& numero_tipos,
                       Reg_TiposPila& tipos);

// Reads the outline, void, point codes and the five section values of the section file
// secciones\<nombre>.sec into pier type `tipo`. A file that does not open is reported by the
// opener and leaves the type as it was.
void lee_seccion_pila_sec(const std::string& nombre, int tipo, Reg_TiposPila& tipos);

// The pier type count: the first integer under "**PILAS_SECCIONES_TIPO" (0 when missing).
void lee_num_tipos_pila(int& numero);

// Reads "**CARACTERISTICAS_MATERIALES", the tendon data of "**PRETENSADO" (area, count and weight
// per family, the block's closing values) and the duct diameter of "**DIAMETRO_VAINA".
// Memo: "Leyendo Materiales" at the start, cleared at the end.
void lee_materiales_tablero(Reg_MaterialesTablero& materiales);
