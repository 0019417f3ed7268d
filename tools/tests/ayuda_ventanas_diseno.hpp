#pragma once
// Fixture of the tests of the small design windows: a temporary project folder (the current
// folder), the headless services answering the file dialogs from their queue and recording every
// message, and the project globals at their start values.

#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "ui/servicios.hpp"

class PruebaVentanaDiseno : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
  }
  void TearDown() override {
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }
  // The plain messages and error dialogs shown, in order; the record is emptied.
  std::vector<std::string> mensajes() {
    std::vector<std::string> m = ui::servicios_registrados().avisos();
    ui::servicios_registrados().limpia();
    return m;
  }
};
