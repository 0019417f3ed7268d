#pragma once
// Shared fixture of the window-layer tests: the common fixture (a temporary current folder, no
// pending I/O error), fresh headless services installed for windows and engines alike, and an
// application without forms, records or queued modal results.

#include <gtest/gtest.h>

#include "common/tests/ayuda_pruebas.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

class PruebaUi : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::Application().destruye_todo();
    ui::Application().instala_backend(nullptr);
    ui::instala_servicios(&registro);
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    ui::instala_servicios(nullptr);
    instala_servicio_avisos(nullptr);
    PruebaConCarpeta::TearDown();
  }

  ui::ServiciosRegistrados registro;
};
