#pragma once
// Writers of a database grid as text: tab-separated lines (clipboard and plain files), an HTML
// table with its style sheet, and the HTML 4.0 page around such a table.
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
// Cell and caption texts have "&", "<" and ">" written as character references, and characters
// that the page's 8-bit code page can't hold as numeric references, before every blank becomes
// "&nbsp;" (an empty text is one "&nbsp;"). Line breaks inside the HTML texts are CR LF. Pages and
// the style sheet file are written in Windows-1252, every line ended by CR LF, the last one too.
//
// Failures: a page or style sheet that can't be created or written throws ErrorES (nothing is
// shown here); a column whose field is not in the dataset gives "&nbsp;" cells in the table, and
// makes the tab-separated text fail with ErrorDatos. A grid without a dataset has no rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cadenas.hpp"
#include "ui/color.hpp"

namespace ui {
class DBGrid;
class Picture;
}

// The five constant texts.
inline constexpr const char* kLineaEnlaceCss =
    "<LINK href=\".\\\u00AC#FILE_CSS#\u00AC\" rel=\"stylesheet\" type=\"text/css\" "
    "title=\"Default\">\r\n";
inline constexpr const char* kBloqueEstiloEnLinea =
    "<style type=text/css>\r\n\u00AC#STYLE#\u00AC</style>\r\n";
inline constexpr const char* kArchivoCssRejilla = "QVStyleGrid.css";
inline constexpr const char* kClaseCabecera = "Header";
inline constexpr const char* kPrefijoClaseColumna = "Column";

// The grid as tab-separated lines: the visible titles (when shown), then one line per record;
// every value is followed by a tab, the last one too. Nothing is escaped.
ui::Cadenas convierte_dbgrid_a_texto(const ui::DBGrid& rejilla);

// The grid as a style sheet and an HTML table (both emptied first).
void convierte_dbgrid_a_html(const ui::DBGrid& rejilla, std::string& estilo, std::string& tabla);

// Writes the page `archivo` (overwriting it) with the title, the table and the style: inside the
// page when `en_linea` is 1, else as "QVStyleGrid.css" in the page's folder (overwritten), linked
// from the page by the relative path ".\QVStyleGrid.css".
void escribe_pagina_html(const std::string& archivo, const std::string& titulo,
                         const std::string& estilo, std::uint8_t en_linea,
                         const std::string& tabla);

// The grid as an HTML page titled `titulo`, its style inside the page.
void escribe_rejilla_html(const ui::DBGrid& rejilla, const std::string& archivo,
                          const std::string& titulo);

// A copy of the picture saved as a JPEG (a drawing is turned into a bitmap first).
void guarda_imagen_jpeg(const ui::Picture& imagen, const std::string& archivo);

// Six hexadecimal digits red, green, blue.
std::string color_a_html(ui::TColor color);
// 0 "Left", 1 "Right", 2 "Center"; any other value leaves `texto` as it was.
void texto_alineacion(int alineacion, std::string& texto);
// Exact, case-sensitive; false for an empty list.
bool existe_campo_en_lista(std::string_view campo, const std::vector<std::string>& lista);
// Every blank as "&nbsp;"; an empty text as "&nbsp;".
std::string espacios_a_nbsp(std::string_view texto);
// "&", "<", ">" as "&amp;", "&lt;", "&gt;"; a character outside Windows-1252 as "&#N;".
std::string escapa_html(std::string_view texto);
