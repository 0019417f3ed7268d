#pragma once
// Numbers typed into the text fields of a data grid (a table shown in a DBGrid whose fields hold
// text), read as every window reads a typed number (ui/campos_numericos.hpp): the whole text of
// the field on the table's current record, finite and within its range, or refused. (A grid
// column of a number field checks what is typed into it by itself: ui/dbgrid.hpp.)
//
// A refusal names the cell by its column's title as the grid shows it and its row counted from 1
// over the rows the grid shows ("a [mm], fila 2"), or, in a table of one value a row, by the row's
// own label ("t [mm]"). It marks the cell (kColorCampoRechazado), gives the grid the focus, leaves
// the refused record current and throws CampoRechazado, which ends the request after its message:
// a handler that reads every cell before it computes or writes anything starts nothing when one
// cell is wrong. A cell read well takes the mark off.

#include <string>
#include <string_view>

#include "ui/campos_numericos.hpp"

namespace ui {

class DBGrid;

// The title of the grid's column for field `campo` (the field name when the grid shows no column
// for it).
std::string titulo_columna_tabla(const DBGrid& rejilla, std::string_view campo);

// The cell of field `campo` on the current record, named "<title>, fila <n>".
std::string nombre_celda_tabla(const DBGrid& rejilla, std::string_view campo);

// The number of field `campo` on the current record of the grid's table.
double lee_celda_tabla(DBGrid& rejilla, std::string_view campo, const Admite& admite);
int lee_celda_tabla_entera(DBGrid& rejilla, std::string_view campo, const Admite& admite);

// The same, the cell named `nombre` (a table of one value a row names it by the row's label).
double lee_celda_tabla_nombrada(DBGrid& rejilla, std::string_view campo, std::string_view nombre,
                                const Admite& admite);

// Refuses the cell of field `campo` on the current record, named `nombre`, with `mensaje` (a text
// that is not one number, a rule across two cells): marks it as above and throws CampoRechazado.
[[noreturn]] void rechaza_celda_tabla(DBGrid& rejilla, std::string_view campo,
                                      std::string_view nombre, const std::string& mensaje);

}  // namespace ui
