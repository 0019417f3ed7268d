#pragma once
// HTML pages of the report pieces: the HTML 4.0 page around a table with its style sheet, the
// colour, alignment, blank and escaping rules the tables are written with, and a picture saved as
// a JPEG. The tables themselves come from the windows' grids (report/ventanas/html_rejillas.hpp).
//
// Cell and caption texts have "&", "<" and ">" written as character references, and characters
// that the page's 8-bit code page can't hold as numeric references, before every blank becomes
// "&nbsp;" (an empty text is one "&nbsp;"). Line breaks inside the HTML texts are CR LF. Pages and
// the style sheet file are written in Windows-1252, every line ended by CR LF, the last one too.
//
// Failures: a page or style sheet that can't be created or written throws ErrorES (nothing is
// shown here).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.hpp"

namespace ui {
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

// Writes the page `archivo` (overwriting it) with the title, the table and the style: inside the
// page when `en_linea` is 1, else as "QVStyleGrid.css" in the page's folder (overwritten), linked
// from the page by the relative path ".\QVStyleGrid.css".
void escribe_pagina_html(const std::string& archivo, const std::string& titulo,
                         const std::string& estilo, std::uint8_t en_linea,
                         const std::string& tabla);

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
