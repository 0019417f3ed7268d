#pragma once
// The reactions file of a run read back by the tests: per "Tiempo: " block, Rx, Ry and M of each
// support node (a "*" after the node number is dropped).

#include <map>
#include <sstream>
#include <string>
#include <vector>

struct BloqueReacciones {
  std::string tiempo;
  std::map<int, std::vector<double>> nudos;
};

inline std::vector<BloqueReacciones> lee_bloques_rea(const std::string& texto) {
  std::vector<BloqueReacciones> bloques;
  std::istringstream in(texto);
  std::string linea;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.rfind("Tiempo: ", 0) == 0) {
      bloques.push_back({linea.substr(8, linea.find(' ', 8) - 8), {}});
      continue;
    }
    if (bloques.empty() || linea.empty()) continue;
    std::istringstream campos(linea);
    std::string nudo;
    double rx = 0, ry = 0, m = 0;
    if (!(campos >> nudo >> rx >> ry >> m)) continue;
    if (nudo.back() == '*') nudo.pop_back();
    bloques.back().nudos[std::stoi(nudo)] = {rx, ry, m};
  }
  return bloques;
}
