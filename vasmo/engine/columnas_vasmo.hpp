#pragma once
// Numbers read by position out of the column-formatted text files of the analysis (result files,
// listings, plot files). A record is found by the lines skipped before the first one (h), the
// characters skipped at its start (c) and its column counted in blank-separated reals (k, from 1);
// s lines are skipped after each record. Every loop ends at the end of the file, or at the first
// failed read (a missing, short or malformed file), and the failure is reported afterwards.

#include <string>

#include "common/archivo_texto.hpp"

// Skips n characters of the current record (across a line break when the line is shorter).
void salta_caracteres(TArchivoTexto& f, int n);
// The n-th real from the current position (n >= 1), the n - 1 before it dropped.
double lee_columna(TArchivoTexto& f, int n);

// total = the sum of column k over every record. A failed read shows "Error de lectura en
// <name>" and ends the request (Detencion).
void suma_columna_resultados(const std::string& nombre, int h, int c, double& total, int s, int k);

// Writes the plot file `destino`: the title, then one line per record of the source holding x
// (column kx, after cx characters) times escala_x, width 17 and 5 decimals, a blank, and y (cy
// characters further, column ky counted from the start of the record, ky > kx) times escala_y,
// width 17 and 6 decimals. A failure shows "Error de lectura en <destino>" and the caller goes on.
void extrae_serie_escalada(const std::string& origen, const std::string& destino,
                           const std::string& titulo, int h, int cx, int kx, int cy, int ky, int s,
                           double escala_x, double escala_y);
// The same without scales; each line is x (width 17, 2 decimals) directly followed by y (width
// 17, 6 decimals).
void extrae_serie_resultados(const std::string& origen, const std::string& destino,
                             const std::string& titulo, int h, int cx, int kx, int cy, int ky,
                             int s);
