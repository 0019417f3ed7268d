#pragma once
// The fixture of the tests of a whole run on a job copied into the test's folder: the model, the
// stiffness store and the prestress warnings fresh before and after each test, the job's title
// cleared after it; and a status bar that keeps what a run writes in it.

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
