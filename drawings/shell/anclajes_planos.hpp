#pragma once
// The anchorage length of a bar by concrete and diameter, from the block "**ANCLAJES_TOLVEX" of
// the project data file ArchivoCpa: the one lookup that the pier and deck drawing programs and the
// detailing chain share, each with its own messages, and the row reader of that block that the
// detailing chain's bend lookup uses too.
//
// The block holds, per concrete, a line whose first number is the concrete's identifying integer
// (250, 300 ...), then one row per diameter: the diameter in mm (6 to 40) and the two anchorage
// lengths, bottom position first, top position ("S") second. The concrete's block ends at the
// next line whose first integer lies outside 6 to 40 (the next concrete's line). Numbers are
// separated by blanks; a row's reals may run over line ends and the rest of the line after the
// last number read is skipped.

#include "common/archivo_texto.hpp"

// How a row of a diameter table was read.
enum class FilaDiametroPlanos {
  Leida,          // a diameter of 6 to 40 and its reals
  FueraDeBloque,  // the first integer lies outside 6 to 40: the block has ended
  Fallo,          // end of the file, a closed file or a field that is not a number
};

// Reads one row of an open file: its first integer `diametro` and, when it lies within 6 to 40,
// `n` reals (1 or 2) into `valores`, taken across line ends; the rest of the last line read is
// skipped. Lines without any field are passed over.
FilaDiametroPlanos lee_fila_diametro_planos(TArchivoTexto& f, int& diametro, double valores[],
                                            int n);

// ---------------------------------------------------------------- the anchorage table
//
// The block is read from ArchivoCpa once and kept in memory: it is read again when ArchivoCpa
// names another file, when that file has changed (its size or its time of writing), and after
// olvida_tabla_anclajes_planos, which the start of every drawing program's run calls (and
// reinicia_menu_planos). A file that does not open is not kept: each lookup tries it again.
//
// A lookup runs as a reading of the file would: the concrete is the first line after the header
// whose first integer equals it, the search ending at the first line whose first field is not an
// integer; its rows are those after that line, read as lee_fila_diametro_planos reads them.

// How a lookup ended.
enum class ResultadoAnclajePlanos {
  Hallado,        // the length found (0 for a diameter of 0, once the concrete is found)
  SinArchivo,     // ArchivoCpa did not open: the dialog "Archivo NO encontrado :" + path is shown
  SinHormigon,    // no line for the concrete
  FueraDeBloque,  // the concrete's rows end at the next concrete's line before the diameter
  Fallo,          // the file ends, or a field is not a number, before the diameter
};

struct AnclajePlanos {
  ResultadoAnclajePlanos resultado = ResultadoAnclajePlanos::Hallado;
  double longitud = 0.0;  // m; 0 unless found
};

// The anchorage length stored for `diametro` (mm) in the block of concrete `hormigon`: the second
// length when `posicion` is 'S', the first otherwise. A missing header writes the memo lines
// "Error", "Falta **ANCLAJES_TOLVEX" on every lookup; nothing else is written: each caller words
// its own messages.
AnclajePlanos busca_anclaje_tabla_planos(int hormigon, int diametro, char posicion);

// Drops the table kept in memory; the next lookup reads ArchivoCpa again.
void olvida_tabla_anclajes_planos();

// The pier and deck drawing programs' lookup: the length, or 0 when not found.
// - ArchivoCpa that does not open: the dialog "Archivo NO encontrado :" + path, result 0.
// - No header: the memo lines of the missing header, then the concrete message.
// - No line for the concrete: "No se encontró el anclaje requerido por el hormigón :" + hormigon.
// - `diametro` 0: 0 once the concrete is found, with no memo line.
// - The concrete's block ends, or the file fails, before the diameter:
//   "No se encontró el anclaje del diámetro :" + diametro, result 0.
double busca_anclaje_diametro(int hormigon, int diametro, char posicion);
