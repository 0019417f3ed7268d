#pragma once
// The typed numbers of the design tools' windows: the rows of a value list and the cells of a grid
// read by the one reading of ui/campos_numericos.hpp, each named as the user reads it, and the
// refusal of a value that breaks a rule across fields (a cover deeper than the section, an even
// number of sections).
//
// Names in the refusals:
//   a value-list row: its key without the trailing ":" or "=" ("Canto del Pilar h [m] :=0.30" is
//   "Canto del Pilar h [m]");
//   a grid cell: the title of its column and its data row counted from 1 ("Nk [kN], fila 2").
// A refused row marks its whole list (a list has no cell of its own to mark); a refused cell is
// marked and selected. Every reader throws ui::CampoRechazado, which ends the request after its
// message.

#include <string>

#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"

namespace tools {

// The key of row `fila` (from 1) as a refusal names it.
std::string nombre_fila_lista(const ui::ValueListEditor& lista, int fila);
// The value of row `fila` of a value list.
double lee_fila_lista(ui::ValueListEditor& lista, int fila, const ui::Admite& admite);
int lee_fila_lista_entera(ui::ValueListEditor& lista, int fila, const ui::Admite& admite);

// An axial force in compression, the suite's negative sign: any number below 0.
ui::Admite admite_compresion();

// "<titulo>, fila <fila>".
std::string nombre_celda(const std::string& titulo, int fila);

// A value that each field admits but the fields together do not: marks the control (or the cell)
// and throws ui::CampoRechazado with `mensaje`, which names the fields involved.
[[noreturn]] void rechaza_campo(ui::Control& control, const std::string& campo,
                                const std::string& mensaje);
[[noreturn]] void rechaza_celda(ui::StringGrid& rejilla, int col, int fila,
                                const std::string& campo, const std::string& mensaje);

}  // namespace tools
