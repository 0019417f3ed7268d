#pragma once
// Numbers typed into the cells of a data grid (a table of text fields shown in a DBGrid), read as
// every window reads a typed number (ui/campos_numericos.hpp): the whole text of the field on the
// table's current record, finite and within its range, or refused.
//
// A refusal names the cell by its column's title as the grid shows it and its row counted from 1
// over the rows the grid shows ("a [mm], fila 2"), or, in a table of one value a row, by the
// row's own label ("t [mm]"). It marks the grid (ui::kColorCampoRechazado), makes the cell's
// column the grid's current one, leaves the refused record current and throws
// ui::CampoRechazado, which ends the request after its message: a handler that reads every cell
// before it computes or writes anything starts nothing when one cell is wrong. A cell read well
// takes the mark off its grid.
//
// The welded-joint frame and the handbook's pages share these; they read no cell of a grid
// without a table.

#include <string>
#include <string_view>

#include "ui/campos_numericos.hpp"

namespace ui {
class DBGrid;
}

namespace campos_tabla {

// The title of the grid's column for field `campo` (the field name when the grid shows no
// column for it).
std::string titulo_columna(const ui::DBGrid& rejilla, std::string_view campo);

// The cell of field `campo` on the current record, named "<title>, fila <n>".
std::string nombre_celda(const ui::DBGrid& rejilla, std::string_view campo);

// The number of field `campo` on the current record of the grid's table.
double lee_celda(ui::DBGrid& rejilla, std::string_view campo, const ui::Admite& admite);
int lee_celda_entera(ui::DBGrid& rejilla, std::string_view campo, const ui::Admite& admite);

// The same, the cell named `nombre` (a table of one value a row names it by the row's label).
double lee_celda_nombrada(ui::DBGrid& rejilla, std::string_view campo, std::string_view nombre,
                          const ui::Admite& admite);

// Refuses the cell named `nombre` on the current record with `mensaje` (a text that is not one
// number, a rule across two cells): marks the grid as above and throws ui::CampoRechazado.
[[noreturn]] void rechaza_celda(ui::DBGrid& rejilla, std::string_view nombre,
                                const std::string& mensaje);

}  // namespace campos_tabla
