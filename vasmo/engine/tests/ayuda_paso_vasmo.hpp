#pragma once
// The fixture of the tests of one calculation step on a model set up in memory: the model and the
// stiffness store fresh, FactorModulo 1, the step at day 10 from reference day 5, the job's folder
// the test's folder.

#include <algorithm>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

class PruebaPasoVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    inicia_paso();
  }
  void TearDown() override {
    reinicia_rigideces_vasmo();
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  void inicia_paso() {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    FactorModulo = 1.0;
    TiempoActual = 10.0;
    TiempoReferencia = 5.0;
    CarpetaVmr = sistema() + "\\";
  }
  // The job "obra": the displacement, reaction and force outputs (9 to 11) on, their files empty.
  void prepara_obra() {
    TituloObra = sistema("obra");
    for (int s : {9, 10, 11}) SalidaResultados[s] = true;
    for (const char* ext : {".DES", ".DESPARC", ".REA", ".ESF"})
      escribe_bytes(std::string("obra") + ext, "");
  }

  static void nudo(int n, double x, double y) {
    Nudos[n] = {x, y, 0, 0};
    NumNudos = std::max(NumNudos, n);
  }
};
