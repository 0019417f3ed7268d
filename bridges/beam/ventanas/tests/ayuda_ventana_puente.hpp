#pragma once
// The beam-bridge window built headless over the small two-span deck project of tests/data/puente
// (two beams, a slab bar, two rigid links; its ".CPA" and two hypotheses), copied into a temporary
// folder that is the project folder. The file dialogs take the answers queued in `registro()`.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"

namespace prueba_puente {

using namespace bridges::beam;

class VentanaPuente : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    registro().limpia();
    std::filesystem::copy(std::filesystem::path(DATOS_PRUEBA) / "puente", carpeta_,
                          std::filesystem::copy_options::recursive);
    CarpetaProyecto = sistema() + "\\";
    ventana = std::make_unique<TDUdUveasF>();
    ventana->inicia();
    modulo = std::make_unique<TDUdUveDataModule1>();
  }
  void TearDown() override {
    modulo.reset();
    ventana.reset();
    registro().limpia();
    PruebaConCarpeta::TearDown();
  }

  // Opens the deck model through the open dialog.
  void abre_modelo() {
    registro().archivos.push_back(sistema("DATOS\\TableroV.eDAT"));
    ventana->ToolButton1Click();
    ASSERT_TRUE(ventana->Estructura);
    ASSERT_EQ(ventana->Estructura->NumBarras, 7);
  }

  // The values of a column over the rows the table shows, joined with blanks.
  static std::string columna(ui::DataSet& t, const std::string& campo) {
    std::string s;
    for (t.First(); !t.Eof(); t.Next())
      s += (s.empty() ? "" : " ") + t.FieldByName(campo).AsString();
    return s;
  }

  // The process's own headless services: the open dialog's answers (the messages go to the
  // recording message service of the fixture).
  static ui::ServiciosRegistrados& registro() {
    return dynamic_cast<ui::ServiciosRegistrados&>(ui::servicios());
  }
  std::unique_ptr<TDUdUveasF> ventana;
  std::unique_ptr<TDUdUveDataModule1> modulo;
};

}  // namespace prueba_puente
