#pragma once
// The fixture of the tests that run the example job data/ejemplos/planos/ESTRIBOS.ZIR as the menu
// runs it: a copy of the job in the test's folder, opened from its point file under the DXF
// settings the suite loads at start, with the menu's memo lines gathered in `memo`.

#include <filesystem>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"

class PruebaEjemploEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    AjustesEstribos = AjustesDatosEstribos{};
    VentanaEstribos = nullptr;
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/ESTRIBOS.ZIR",
                          host("ESTRIBOS.ZIR"));
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    // The settings the suite loads at start: the program folder's "formato.had".
    carga_ajustes_dxf_inicio();
    instala_programa_estribos();
    abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  }
  void TearDown() override {
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  std::vector<std::string> memo;
};
