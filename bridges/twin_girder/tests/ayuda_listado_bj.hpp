#pragma once
// Shared fixture of the general data listing's tests: the model fixture's job (ayuda_modelo_bj.hpp:
// one span of 40 m, or the two-span variant) with the load blocks the listing reads on top.
//
// Loads of every span: uniform live load 0.4 t/m2, no point load, two vehicles at eccentricities
// -2.0 and 2.0, 0.5 m without live load on each side; distributed dead load 0.25 t/m2, line loads
// 0.8 t/m at -5.5 m, none second, 0.3 t/m at 5.5 m; temperatures 15 (concrete) and 20 (steel);
// wind 200 kg/m2 on the deck, 100 (longitudinal) and 150 (transversal) on the piers, parapets
// 1.0 and 0.5 m, vertical wind 50; braking 30 t. One vehicle "TCarro" of four 15 t axles.
// Support settlement 0.01 m.

#include <algorithm>
#include <string>
#include <vector>

#include "bridges/twin_girder/tests/ayuda_modelo_bj.hpp"

// The load blocks of a job of `vanos` spans.
inline std::vector<std::string> bloques_listado_bj(int vanos) {
  std::vector<std::string> l = {"**CARGAS", "0.4", "0"};
  for (int i = 1; i <= vanos; ++i) l.push_back("2 -2.0 2.0 0.5 0.5");
  for (int i = 1; i <= vanos; ++i) l.push_back("0.25 0.8 -5.5 0 0 0.3 5.5");
  l.insert(l.end(), {"15 20", "200 100 150 1.0 0.5 50", "30"});
  l.insert(l.end(), {"**CARRO_TIPO", "4 TCarro", "15 15 15 15", "1.5 1.5 1.5", "2.0", "",
                     "**DESCENSO_DE_APOYOS", "0.01"});
  return l;
}

class PruebaListadoBJ : public PruebaModeloBJ {
 protected:
  // Prepares the job of `vanos` spans (1 or 2) with its load blocks; a test may then change
  // lines (`cambia`) before `escribe_obra(estaciones_)`.
  void prepara_obra_listado(int vanos = 1) {
    if (vanos == 2) dos_vanos();
    const std::vector<std::string> l = bloques_listado_bj(vanos);
    lineas_obra_.insert(lineas_obra_.end(), l.begin(), l.end());
  }

  // The lines of the listing (read as the suite reads text) from the first line equal to `desde`,
  // `n` of them (fewer when the file ends first); empty when no line equals `desde`.
  std::vector<std::string> bloque_listado(const std::string& desde, std::size_t n) const {
    const std::vector<std::string> l = lineas_texto("obra.DAT");
    std::size_t i = 0;
    while (i < l.size() && l[i] != desde) ++i;
    if (i == l.size()) return {};
    return std::vector<std::string>(l.begin() + static_cast<long>(i),
                                    l.begin() + static_cast<long>(std::min(l.size(), i + n)));
  }
};
