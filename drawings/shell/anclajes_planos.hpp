#pragma once
// The anchorage length of a bar by concrete and diameter, as the pier and deck drawing programs
// ask it, from the block "**ANCLAJES_TOLVEX" of the project data file ArchivoCpa, and the row
// readers of that block and of the bend block that the detailing chain's own lookups share.
//
// The block holds, per concrete, a line whose first number is the concrete's identifying integer
// (250, 300 ...), then one row per diameter: the diameter in mm (6 to 40) and the two anchorage
// lengths, bottom position first, top position ("S") second. The concrete's block ends at the
// next line whose first integer lies outside 6 to 40 (the next concrete's line). Numbers are
// separated by blanks; a row's reals may run over line ends and the rest of the line after the
// last number read is skipped.

#include "common/archivo_texto.hpp"

// Reads the first integer of the next line that holds a field and skips the rest of that line.
// False at the end of the file, on a closed file or when the field is not an integer.
bool lee_primer_entero_linea_planos(TArchivoTexto& f, int& valor);

// How a row of a diameter table was read.
enum class FilaDiametroPlanos {
  Leida,          // a diameter of 6 to 40 and its reals
  FueraDeBloque,  // the first integer lies outside 6 to 40: the block has ended
  Fallo,          // end of the file, a closed file or a field that is not a number
};

// Reads one row: its first integer `diametro` and, when it lies within 6 to 40, `n` reals
// (1 or 2) into `valores`, taken across line ends; the rest of the last line read is skipped.
FilaDiametroPlanos lee_fila_diametro_planos(TArchivoTexto& f, int& diametro, double valores[],
                                            int n);

// Leaves `f` (ArchivoCpa, open) on the line after the line of concrete `hormigon` in
// "**ANCLAJES_TOLVEX" (a line whose first integer is `hormigon`); false when there is none. A
// missing header is reported by busca_cabecera_planos.
bool busca_hormigon_anclajes_planos(TArchivoTexto& f, int hormigon);

// The anchorage length stored for `diametro` (mm) in the block of concrete `hormigon`: the
// second length when `posicion` is 'S', the first otherwise; 0 when not found.
// - ArchivoCpa that does not open: the dialog "Archivo NO encontrado :" + path, result 0.
// - No header: the memo lines of busca_cabecera_planos, then the concrete message.
// - No line for the concrete: "No se encontró el anclaje requerido por el hormigón :" + hormigon.
// - `diametro` 0: 0 once the concrete is found, with no memo line.
// - The concrete's block ends, or the file fails, before the diameter:
//   "No se encontró el anclaje del diámetro :" + diametro, result 0.
double busca_anclaje_diametro(int hormigon, int diametro, char posicion);
