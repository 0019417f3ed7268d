#pragma once
// Column tables of the result files: a title part, a header line, rows of blank-separated numbers
// (fields counted from 1) ending at a line that contains "EOD" or at the end of the file. Reads
// chosen columns of such a block into real arrays, and writes copies of such files with the rows
// sorted by one column, named after the data file with ".ORD" appended.

#include <string>

#include "common/tabla.hpp"

// Columns a, b and c of the rows after the header, up to the end mark. Reading stops at the first
// row without column a (not added) or without column b or c (added, the missing entries 0). A
// missing file or header leaves the arrays as they were.
void lee_columnas_hasta_eod(const std::string& archivo, const std::string& cab, int columna_a,
                            int columna_b, int columna_c, TMatrizX& a, TMatrizX& b, TMatrizX& c);

// Columns x, y and w (weight) of the rows after the header, up to the end mark. A row without
// column x is skipped; a row without column w weighs 1.0; a row without column y keeps y = 0 and
// ends the reading. A row whose x or y is within 1e-6 of its no-data value is dropped.
void lee_columnas_filtradas_eod(const std::string& archivo, const std::string& cab, int columna_x,
                                int columna_y, int columna_w, double sin_dato_x,
                                double sin_dato_y, TMatrizX& x, TMatrizX& y, TMatrizX& w);

// Writes archivo + ".ORD": the lines before the header, the header text, then every later line
// sorted by the value of column `columna` (0 for a line without it). `salta_linea` drops the line
// right after the header. Equal keys keep their order in the file.
void ordena_archivo_por_campo(const std::string& archivo, const std::string& cab, int columna,
                              bool salta_linea, bool ascendente);

// Writes archivo + ".ORD": the lines before the header, the header text, the rows of the block
// after it sorted by column `columna`, then "EOD" and every line after the end mark unchanged.
// The header search starts from the text "XXXYYYZZZ": a header contained in it is found before
// the first line, and the block is then every line of the file up to the end mark.
void ordena_bloques_eod(const std::string& archivo, const std::string& cab, int columna,
                        bool ascendente);

// Comparison and exchange of the sorts: swaps the keys and the lines at `anterior` (earlier) and
// `posterior` (later) when they are out of order (ascending: claves[anterior] > claves[posterior];
// descending: <). Returns whether it swapped them; equal keys are never swapped.
bool intercambia_lineas_por_clave(TListaTextos& lineas, TReales& claves, bool ascendente,
                                  int posterior, int anterior);
