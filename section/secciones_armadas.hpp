#pragma once
// Sections built in memory without a section file: the reinforced-concrete rectangle "REC1" and
// the stack of rectangular steel parts (TSeccion::CreaRectangularArmada, CreaSeccionTrapecios and
// LeeSeccionTrapecios, declared with the section object), and the reading of the table from which
// the stack is built.

#include <string>

#include "common/tabla.hpp"

// The four columns of the marked lines of a table: width, depth, top level and the shift added to
// z of one rectangular part (m), one entry per line.
struct TTablaTrapecios {
  TReales anchos;
  TReales cantos;
  TReales ysups;
  TReales desplazamientos;
  int num_filas() const { return anchos.longitud(); }
};

// Reads the lines of `archivo` that contain `marca` anywhere, split at `separador`; a field that
// is not a number gives 0. False, with the opening message shown, when the file cannot be opened.
bool lee_tabla_trapecios(const std::string& archivo, const std::string& marca, char separador,
                         TTablaTrapecios& tabla);
