#pragma once
// Load cases of a section: each case carries six force components, read from a text table (for
// example a result table of another program, one case per line, columns split at "|").

#include <string>

#include "common/tabla.hpp"

// One load case.
struct TEsfuerzo {
  std::string nombre;                        // left empty by the reader
  TablaFija<double, 1, 6> componentes{0.0};  // in the order of the table's columns
};

// The load cases of a section. The caller sets `archivo`, `filtro`, `separador` and `columna`,
// then calls LeeArchivo.
class TEsfuerzos {
 public:
  int num_esfuerzos = 0;
  Arreglo<TEsfuerzo> esfuerzos;  // the cases, in file order; 0..num_esfuerzos-1
  std::string archivo;           // path of the table
  std::string filtro;            // only lines containing this text are cases
  char16_t separador = 0;        // column separator
  int columna = 0;               // 1-based column of the first component (1..75)

  // Reads the cases of `archivo`, replacing the ones held. A missing file shows the opener's
  // error dialog and leaves no cases.
  void LeeArchivo();
};
