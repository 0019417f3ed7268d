#pragma once
// Writers of a database grid as text: tab-separated lines (clipboard and plain files), an HTML
// table with its style sheet, and the page around such a table (report/html_tablas.hpp, whose
// escaping and page rules they follow).
//
// What is read of the grid: the titles, column-line and row-line options, the title font and the
// fixed colour, and every column (visible switch, field name, width in pixels, title caption and
// alignment, alignment, font, colour). Rows come from a private copy of the grid's dataset (same
// records, filter text and filtered switch, stored order), walked from its first record: the grid
// and its dataset keep their current record.
//
// Classes: the header row is "Header"; a cell and its rule are "Column" followed by the column's
// index among ALL the grid's columns (hidden ones counted), so with column 1 hidden the classes are
// Column0 and Column2. Widths are written once: on the header cells, or on the first row's cells
// when the grid shows no titles. Colours are six upper-case hexadecimal digits, red, green, blue
// (system colours resolved first). Alignments are "Left", "Right" and "Center".
//
// Failures: a column whose field is not in the dataset gives "&nbsp;" cells in the table, and
// makes the tab-separated text fail with ErrorDatos. A grid without a dataset has no rows.

#include <string>

#include "report/html_tablas.hpp"
#include "ui/cadenas.hpp"

namespace ui {
class DBGrid;
}

// The grid as tab-separated lines: the visible titles (when shown), then one line per record;
// every value is followed by a tab, the last one too. Nothing is escaped.
ui::Cadenas convierte_dbgrid_a_texto(const ui::DBGrid& rejilla);

// The grid as a style sheet and an HTML table (both emptied first).
void convierte_dbgrid_a_html(const ui::DBGrid& rejilla, std::string& estilo, std::string& tabla);

// The grid as an HTML page titled `titulo`, its style inside the page.
void escribe_rejilla_html(const ui::DBGrid& rejilla, const std::string& archivo,
                          const std::string& titulo);
