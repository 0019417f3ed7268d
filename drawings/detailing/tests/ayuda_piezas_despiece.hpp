#pragma once
// A check of a written cutting schedule (.des) as a bender reads it: every piece record ("MED,"
// and the piece length) no longer than the 12.00 m stock bar, and equal to the sum of the segment
// records listed before it (position, letter, pieces, bar, diameter, count, length, direction).
// The faults come back as lines naming the piece, so that a test prints them all.

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"

struct RevisionPiezasDespiece {
  int piezas = 0;                   // piece records read
  std::vector<std::string> faltas;  // one line a piece that is too long or does not add up
};

inline RevisionPiezasDespiece revisa_piezas_despiece(const std::filesystem::path& des) {
  RevisionPiezasDespiece r;
  double tramos = 0.0;
  std::string ultimo;
  for (const std::string& l : lineas_host(des)) {
    if (l.rfind("MED,", 0) == 0) {
      ++r.piezas;
      const double pieza = std::stod(l.substr(l.rfind(',') + 1));
      if (pieza > 12.0 + 1e-9) r.faltas.push_back(l + ": más larga que la barra de 12.00 m");
      if (std::fabs(pieza - tramos) > 1e-6) {
        std::ostringstream o;
        o << l << ": sus tramos suman " << tramos << " (" << ultimo << ")";
        r.faltas.push_back(o.str());
      }
      tramos = 0.0;
      continue;
    }
    // A segment record: six integers, then the segment's length and direction.
    std::istringstream campos(l);
    std::string posicion, letra;
    int piezas = 0, barra = 0, diametro = 0, cuenta = 0;
    double longitud = 0.0, direccion = 0.0;
    if (campos >> posicion >> letra >> piezas >> barra >> diametro >> cuenta >> longitud >>
            direccion &&
        l.find(',') == std::string::npos) {
      tramos += longitud;
      ultimo = l;
    }
  }
  return r;
}
