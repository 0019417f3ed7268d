#pragma once
// The fixture of the tests of a whole run on a job copied into the test's folder: the model, the
// stiffness store and the prestress warnings fresh before and after each test, the job's title
// cleared after it; a status bar that keeps what a run writes in it; and the displacements of a
// node read back from the ".DES" of a run.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

class PruebaCalculoVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
    TituloObra.clear();
    PruebaConCarpeta::TearDown();
  }
};

// A status bar that keeps every text put in it.
class BarraPrueba : public SalidaEstado {
 public:
  std::vector<std::string> textos;
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::string ultimo() const { return textos.empty() ? std::string() : textos.back(); }
};

// Horizontal displacement u (m) of node 2 at every output time of a ".DES" (the lines "t node u
// v theta").
inline std::map<double, double> desplazamientos_nudo2(const std::string& des) {
  std::map<double, double> u;
  std::istringstream in(des);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream campos(linea);
    double t = 0, v = 0, th = 0, x = 0;
    int nudo = 0;
    if (campos >> t >> nudo >> x >> v >> th && nudo == 2) u[t] = x;
  }
  return u;
}
