#pragma once
// The post-process job of bridges/composite/tests/ayuda_posproceso.hpp for the tests that start the
// program's windows on it: each test begins and ends with no window, the start-up undone and no
// recorded dialog, and the section engine's current section (which a run leaves set) put back as
// it was for the tests that follow.

#include "app/inicio.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

class zevu_ObraArrancable : public posproceso_Obra {
 protected:
  void SetUp() override {
    posproceso_Obra::SetUp();
    limpia_arranque();
    seccion_ = SeccionMixtaActual;
    numero_ = NumeroSeccionActual;
    panel_ = LongitudPanel;
    ley_ = LeyHormigon;
  }
  void TearDown() override {
    limpia_arranque();
    SeccionMixtaActual = seccion_;
    NumeroSeccionActual = numero_;
    LongitudPanel = panel_;
    LeyHormigon = ley_;
    posproceso_Obra::TearDown();
  }

 private:
  static void limpia_arranque() {
    ui::Application().destruye_todo();
    app::reinicia_arranque();
    ui::Application().acciones_modales.clear();
    ui::servicios_registrados().limpia();
  }
  seccion_mixta seccion_;
  int numero_ = 0;
  double panel_ = 0.0;
  char32_t ley_ = U' ';
};
