#pragma once
// The setting-out table of the deck: one row per deck section with its plan coordinates,
// azimuths, elevations, depths and widths, under a heading block, inside a frame, with a note on
// the orientation column. The depth and width columns that no section of the deck needs (their
// sum over the deck not above 0) are left out, headings included.
//
// Layout: 19 cells per row, each " value " (three decimals) and as wide as its characters x 0.2;
// rows 0.5 apart downwards from the origin (0, 0); a rule under every fifth row; the frame from
// 0.5 left of the origin to the widest row, from 1.5 above the first row to n x 0.5 below it.
//
// Columns (s1..s9 the section's geometry values of Reg_SeccionTablero, c = |cos| of its skew):
// 1 section number (cell cut to 7 characters); 2, 3 plan x, y (m); 4, 5 axis and section-line
// azimuths (grad); 6-8 elevations at the axis and the two edges (m); 9 always empty; depths
// 10 |s5 + s8|, 11 |s3|, 12 |s4 - s3|, 13 |s5 - s4|, 14 |s8|; widths along the section line
// 15 |s1 / c|, 16 |s1 / c - s2 / c| / 2, 17 |s2 / c - s7 / c| / 2, 18 |s8 x s9| and
// 19 |s7 / c - 2 x s8 x s9|.
// Optional: 10, 12-14 and 16-19, each present only when its quantity without the absolute value
// and the cosine (s5 + s8, s4 - s3, ..., s7 - 2 s8 s9) sums to more than 0 over the deck.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Clears the section table, reads the deck's vanos x divisiones + 1 sections
// (lee_secciones_tablero) and writes the table between "REM CUADRO.REPLANTEO" and
// "REM FINAL.CUADRO.REPLANTEO"; the caller opens and closes the script. The section table is
// released at the end; the caller's attributes keep the values of the last row's cells.
void dibuja_cuadro_replanteo(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                             int vanos, int divisiones);

// Width of a text: its number of characters x the character width.
double ancho_texto_cuadro(const std::string& texto, double ancho_caracter);

// The title, the column headings with their units and the column rules, for `filas` rows from
// (x0, y0); works on its own copy of the attributes. The column widths are those of the last row
// drawn by dibuja_cuadro_replanteo.
void dibuja_cabecera_replanteo(TArchivoTexto& f, const Reg_AtribDXF& atrib, int filas, double y0,
                               double x0);

// The frame from xl to the table width and the note under it, for `filas` rows from y0; works on
// its own copy of the attributes.
void dibuja_marco_replanteo(TArchivoTexto& f, const Reg_AtribDXF& atrib, int filas, double y0,
                            double xl);
