#pragma once
// The reinforcement program's bar data file and schedule group files of one pier.
//
// While a pier's bars are drawn, each bar is also written to the job's bar data file
// BaseObra + ".DES": a title line, then groups opened by a "**" line ("**ZA..." footing,
// "**FU..." shaft, "**CE..." hoops, "**PI..." piles), each entry three lines: number, a blank
// and the description (holding the diameter sign "í"); the length (texto_longitud_despiece_pilas);
// x1 y1 x2 y2
// (2 decimals) and the sense character. After the pier's views the driver turns the file into
// one group file CarpetaProyecto + group + ".Ale" per group (ZAPATA, FUSTE, CERCO and, on piles,
// PILOTES) and sorts each into a ".sor" file by bar number, removing the ".Ale" file.
//
// A group holds at most 30 distinct bar numbers; more stops the run with the range error
// (ErrorRango) before the sorted file is written.

#include <string>

#include "common/archivo_texto.hpp"

constexpr int kMaxDespiecesGrupoPilas = 30;

// Lengths of the schedule. A segment (a straight part, a hook at its design length, a round) is
// written to ".DES" and to the ".sor" files to the millimetre, with 2 decimals when that is a
// whole centimetre and 3 otherwise (a hook of 0.75 x 1.50 = 1.125 is listed as such); a piece's
// segments are summed and the sum is rounded once to the centimetre, so the segments the schedule
// lists add up to its piece. An exact tie (a length of x.xx5, however the job's levels made it) is
// decided as the bar counts decide theirs (redondea_cuenta_barras: to the even neighbour, within
// its tolerance).
std::string texto_longitud_despiece_pilas(double longitud);
double redondea_longitud_despiece_pilas(double longitud);

// Creates BaseObra + ".DES" (left open in `f`) and writes its title line, which names the file in
// the host's form (ruta_pantalla).
void crea_archivo_des_pilas(TArchivoTexto& f);

// Writes one three-line bar entry to the open bar data file.
void escribe_posicion_des_pilas(TArchivoTexto& f, const std::string& descripcion, int numero,
                                double longitud, double x1, double y1, double x2, double y2,
                                char sentido);

// The number of distinct bar numbers (a bar counted when its number differs from the previous
// entry's) of the ".DES" groups whose opening line starts with the four characters `clave` (all
// of them, in file order).
int cuenta_despieces_grupo_pilas(const std::string& clave);

// Builds the ".Ale" group files of support `apoyo` (PILOTES only when it stands on piles) and
// sorts them into ".sor" files.
void genera_despieces_pilas(int apoyo);

// Sorts the group files (extension `sufijo`, ".Ale") of support `apoyo` into ".sor" files and
// erases them.
void ordena_despieces_pilas(const std::string& sufijo, int apoyo);
