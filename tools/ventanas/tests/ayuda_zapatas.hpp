#pragma once
// The fixture of the footing window's tests: a temporary project folder, the headless services,
// the window's unit state reset, a footing window (in footing or in batch mode) activated, and a
// table of two footings to load into it.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

  // Two footings, the first with two combinations; "." in the title line marks the header; ";"
  // separates the fields, in the default layout.
  static constexpr const char* kTablaZapatas =
      "Tabla de zapatas. Cim Comb S ap bp N Vy Vz My Mz A/B\n"
      "1;1;N;0.4;0.4;-1000;0;0;0;0;1\n"
      "1;2;S;0.4;0.4;-800;10;0;50;0;1\n"
      "2;1;N;0.5;0.5;-1500;0;0;0;0;2\n"
      "\n";

  // Writes the table as "datos.txt", opens it through the menu and loads it into the grid of the
  // combo's choice.
  void carga_tabla(bool els) {
    std::ofstream(host("datos.txt")) << kTablaZapatas;
    ui::servicios_registrados().archivos.push_back(sistema("datos.txt"));
    v->ArchivoASCII1Click();
    v->ValueListEditor1->SetCell(1, 2, ";");
    v->ComboBox1->escribe(els ? "Cargar Datos A Formulario ELS" : "Cargar Datos A Formulario ELU");
    v->ComboBox1Change();
    v->BitBtn1Click();
  }
  std::vector<std::string> avisos() const { return ui::servicios_registrados().avisos(); }

  std::unique_ptr<tools::TQVCimF> v;
};
