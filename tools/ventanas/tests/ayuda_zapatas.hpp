#pragma once
// The fixture of the footing window's tests: a temporary project folder, the headless services,
// the window's unit state reset, and a footing window (in footing or in batch mode) activated.

#include <memory>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

class PruebaVentanaZapatas : public PruebaConCarpeta {
 protected:
  // The window in batch mode (`lote`) or in footing mode, activated.
  void abre_ventana(bool lote) {
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    tools::reinicia_estado_zapatas();
    CarpetaProyecto = sistema() + "\\";
    v = std::make_unique<tools::TQVCimF>();
    if (lote) {
      v->ModoLote = true;
      v->ModoZapatas = false;
    }
    v->FormActivate();
  }
  void TearDown() override {
    v.reset();
    ui::servicios_registrados().limpia();
    tools::reinicia_estado_zapatas();
    PruebaConCarpeta::TearDown();
  }

  std::unique_ptr<tools::TQVCimF> v;
};
