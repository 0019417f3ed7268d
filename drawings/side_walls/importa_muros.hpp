#pragma once
// A side wall's geometry taken from the retaining-walls program's listings of one of its walls,
// and the wall geometry table ".dto" that the 3D builders and the section drawers read back.
//
// Files. Every name is the base BaseObra + n + "m" (n in plain decimal) followed by an extension:
// the listings ".geo", ".dme", ".lm1" (".em1" for a stepped wall) and ".lm2" that the walls program
// writes (its names are "nM.GEO" ...; names match without regard to case), the optional prepared
// table ".rto", the temporary ".dto2" and the table ".dto". The listings' data lines follow the
// line "." that closes their head.
//
// The wall geometry table (Windows-1252, CR LF):
//   line 1  "Tolvex -DATOS"
//   line 2  empty
//   line 3  "GEOMETRIA DE MUROS"
//   line 4  empty
//   line 5  "muro,tipo," then "X," right-aligned in 14, "Y," in 16, and "Z SUP,", "Z INF,", "h,",
//           "d,", "Lt,", "Lp,", "Bs,", "P,", "Hz" each right-aligned in 11
//   line 6  "."
//   then one data row per point and segment end: 14 columns joined by single commas, each
//   right-aligned in its width (a longer value is written whole), reals fixed with 3 decimals:
//     1 muro (text, 3)   2 tipo (integer, 3)   3 X (15)   4 Y (15)   5 Z SUP (10)   6 Z INF (10)
//     7 h (10)   8 d (10)   9 Lt (10)   10 Lp (10)   11 Bs (10)   12 P (10)   13 Hz (10)
//     14 plan direction in degrees (10)
//   An entry's first and last points have one row each, every point between them two identical
//   rows, so rows 1-2, 3-4, ... are the start and end of its straight pieces. The table has no
//   closing line; a row with X = 0 ends what the readers take.
//
// Units: metres; plan directions in degrees counter-clockwise from +x, in (-180, 180]. The
// direction of a row is the direction in which the wall leaves that point (see
// direccion_segmento_muro and importa_geometria_muros).
//
// Errors: a listing that does not open is reported on the menu memo by its opener and the first
// read ends the request with ErrorES; a field that is not a number where one is read ends it with
// ErrorConversion; more than 50 entries or 100 points in an entry end it with ErrorRango.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// The title line of the wall geometry table.
inline constexpr const char* kTituloTablaMuro = "Tolvex -DATOS";
// Stations and lengths are listed to 0.001 m, so a run whose stations fall short of its length by
// less than one and a half of those units has reached it.
inline constexpr double kToleranciaLongitudTramo = 0.0015;

// One row of the wall geometry table, by column.
struct FilaTablaMuro {
  std::string muro;        // 1 "muro": label of the stretch in the walls program
  int tipo = 0;            // 2 "tipo": stretch number
  double X = 0.0;          // 3 plan x of the point
  double Y = 0.0;          // 4 plan y
  double Z_SUP = 0.0;      // 5 top level of the stem
  double Z_INF = 0.0;      // 6 foot level of the stem (top of the footing)
  double h = 0.0;          // 7 stem height
  double d = 0.0;          // 8 plan length of the segment ending at the point
  double Lt = 0.0;         // 9 heel length
  double Lp = 0.0;         // 10 toe length
  double Bs = 0.0;         // 11 stem width at the top
  double P = 0.0;          // 12 batter: P vertical to 1 horizontal
  double Hz = 0.0;         // 13 footing depth
  double direccion = 0.0;  // 14 plan direction in degrees
};

// BaseObra + n + "m": the base of wall n's listings and table.
std::string base_muro_importado(int n);
// BaseObra + n + "m.dto": the wall geometry table of wall n.
std::string archivo_tabla_muro(int n);

// Writes the six head lines of the table into the open file.
void escribe_cabecera_tabla_muro(TArchivoTexto& f);
// The text of one data row (without its line break).
std::string formatea_fila_tabla_muro(const FilaTablaMuro& fila);

// Splits a data row at "," and fills `fila`. Column 1 is kept as text; columns 2 to 14 must be
// numbers (blanks around them allowed): a missing column ("x") or any other text ends the request
// with ErrorConversion.
void separa_fila_tabla_muro(const std::string& linea, FilaTablaMuro& fila);
// Reads the next line of a table opened and positioned after its "." line. An empty line (or
// the end of the file) gives false and leaves `fila` as it was; any other line is split by
// separa_fila_tabla_muro and gives true.
bool lee_fila_tabla_muro(TArchivoTexto& f, FilaTablaMuro& fila);

// Plan direction of the segment from (x1, y1) to (x2, y2), in degrees in (-180, 180]:
// atan2(y2 - y1, x2 - x1); 0 for coincident points.
double direccion_segmento_muro(double x1, double y1, double x2, double y2);

// Reads the walls program's listings of one wall into the entries of `muro` and writes the wall
// geometry table base + ".dto". `base` is BaseObra + n + "m" as the driver forms it; `n` is the
// wall number (it only names the prepared-table question); `cabecera` is set to "." and left so.
//
// - The 50 entries are cleared; the head (flags, n_tipos) is not.
// - ".geo", one line per stretch (empty lines skipped): the text before the first "-" (leading
//   blanks dropped, at most 12 characters) is `muro`; after it, split at blanks: tipo, Hmax, Lp, Lt, Hz,
//   Bs, P, Bz_H. `n_tipos` := the last tipo.
// - ".dme", line n for entry n: after the first "-", fields 2 and 3 are Longitud and Hmedia.
// - Question "Quieres hacer el muro Escalonado ?": Yes sets `escalonado` and reads ".em1", No
//   clears it and reads ".lm1"; the plan listing ".lm2" is read line for line with it. Each
//   entry takes a run of stations (level fields 3 station, 5 Z_SUP, 6 Z_INF, 7 h; plan fields
//   1 X, 2 Y) until the stations covered reach its own Longitud (within kToleranciaLongitudTramo);
//   the last point of a run is the first point of the next. A repeated station replaces the
//   point before it. `d` is the plan length to the previous point (0.001); Hmax is the .geo
//   Hmax raised to the largest point height, Hmin the least point height. An empty line in
//   either listing, or its end, inside a run ends the reading there: "FIN DE LECTURA", and the
//   run keeps the points it has.
// - The table rows of entries 1 to n_tipos go to base + ".dto2"; the direction of a row is that
//   of the segment leaving its point: for point k < n_puntos, k -> k+1; for the last point, the
//   first segment of the next entry, or, when the next entry has none, the entry's own last
//   segment; 0 for an entry of a single point with no next segment.
// - A prepared table base + ".rto" (".Rto", ".RTO"), when one exists and the user answers Yes to
//   "Quieres hacer el muro según el criterio propuesto, ARCHIVO *.RTO? En el muro" + n, is the
//   source instead; each missing name writes "No existe el archivo :" + its path.
// - The source's rows after "." are copied unchanged to base + ".dto" under the six head lines up
//   to the first row whose X is 0 (an empty line and the end of the file count as X = 0);
//   `n_tipos` := the tipo of the last row copied. A failure on the way removes the half-written
//   ".dto". The ".dto2" is deleted however the call ends.
void importa_geometria_muros(std::string& base, int n, MURO& muro, std::string& cabecera);
