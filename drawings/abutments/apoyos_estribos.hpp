#pragma once
// The bearings of abutments 1 and 2, from the point file's block "**APOYOS_DEFINITIVOS" and the
// bearing catalogue CarpetaPrograma + "\LSTPOTS.DB".
//
// "**APOYOS_DEFINITIVOS": two lines per support in bridge order (abutment 1, the piers,
// abutment 2), values split at blanks. Bearing line: count, type, then for types 0 and 1
// (elastomeric) gross height, width, length, net height; for types 2, 3 and 4 (catalogue)
// denomination, L1, L2, Ws. Position line: the position of each bearing ("0" where missing).
// Every value is kept as the text convierte_formato_dato leaves.
//
// Catalogue: tables "**APOYOS_PL" (type 2, 16 numbers a row), "**APOYOS_PF" (type 3, 15) and
// "**APOYOS_PU" (type 4, 17). The numbers of a row may run over several lines; after a row's last
// number the rest of its line is passed over; a table ends at the next "**" line or at the end of
// the file. A row matches when its denomination rounded half to even, written as a whole number,
// equals the bearing's denomination.
//
// The setting-out table holds 15 bearings an abutment: a bearing line with more is refused (memo
// "Error" and "Estribo <k>: <n> apoyos; no se admiten más de 15"), its record left cleared and its
// count 0. A type or a count that does not read as a number ends the request (ErrorConversion)
// after "Error de conversión en " + header on the memo; the files are closed.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/abutments/datos_estribos.hpp"

// The ten bearing counts: all 0, then entries 1 and 2 from the first number of the bearing lines
// of abutments 1 and 2 (rounded half to even), when the header exists.
void lee_numero_apoyos_estribos(TablaFija<std::int32_t, 1, kMaxEstribos>& numero_apoyos,
                                const std::string& cabecera, int num_vanos);

// Clears the ten bearing records (and the value column of the elastomeric grids), then fills
// records 1 and 2 from the block and the catalogue and refills the bearing page. A missing header
// leaves the records cleared and the page as it was.
void lee_apoyos_estribos(TablaFija<datos_geometria_apoyos, 1, kMaxEstribos>& apoyos,
                         int num_vanos, const std::string& cabecera);

// Looks the bearing's denomination up in the table of its tipo_definitivo in the open catalogue
// and fills its catalogue fields. False for a type without a table, and for a denomination no
// row carries (memo "Error", "No existe el apoyo <deno> en <table header>"; fields untouched).
bool busca_apoyo_catalogo(TArchivoTexto& catalogo, datos_geometria_apoyos& apoyo);

// Bearing page of the data window (nothing without one), abutments 1 and 2: a catalogue bearing
// in column 1 of "StringGrid16"/"StringGrid17" (rows 1 to 19: count, type, deno, d0, da, ta, ws,
// ls, th, v, di, tb, tr, tp, dt, t6, tl, bp, h; position i in row 19 + i; row 25 then emptied),
// an elastomeric one ("0" or "1") in "StringGrid7"/"StringGrid8" (rows 1 to 7: count, gross
// height, width, length, provisional type, final type, net height; position i in row 8 + i, its
// title "d" + i in column 0). The grid filled is shown and the other grid of the abutment hidden.
void muestra_datos_apoyos(const TablaFija<datos_geometria_apoyos, 1, kMaxEstribos>& apoyos);

// True when an abutment's count fits the setting-out table; otherwise the refusal on the memo.
bool admite_numero_apoyos_estribo(int estribo, int numero);
