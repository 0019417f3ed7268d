// The box frame's footing button: the footings window opened modally in its batch mode, freed when
// it closes, and its rows solved by the real frame on a stored rectangle (results copied from the
// frame's lists, each row with its own forces; a missing section said and its row untouched).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "handbook/constructores_parametricos.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/aplicacion.hpp"

namespace {

class LoteCajon : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(raiz / "obra" / "Materiales", {"HA-30.MAT", "B-500-S.MAT"});
    std::filesystem::create_directories(raiz / "obra" / "Secciones");
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    app::SeccionPrincipal = new TSeccion();
    app::SeccionPrincipal->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    app::ConstruyeSeccionbxh(*app::SeccionPrincipal, 3, 0, 0.30, 0.40, 0.03, 16, "", "HA-30",
                             "B-500-S");
    app::AlmacenaSeccionParametrica(*app::SeccionPrincipal, app::CarpetaProyectoActual);
    nombre = app::SeccionPrincipal->datos.nombre;
    // Another folder for the section object: the batch must point it at the window's.
    app::SeccionPrincipal->carpeta_seccion = "\\otra\\";
    ui::Application().acciones_modales.clear();
  }
  void TearDown() override {
    ui::Application().acciones_modales.clear();
    PruebaApp::TearDown();
  }

  app::TCajonMixtoParam marco;
  std::string nombre;
};

}  // namespace

TEST_F(LoteCajon, ElBotonAbreElLoteModalQueResuelveCadaFilaConElMarcoYLoLibera) {
  std::vector<std::vector<std::string>> filas;
  std::vector<std::string> pestanas;
  bool liberada = false;
  ui::Application().acciones_modales.push_back([&](ui::Form& f) {
    auto& v = dynamic_cast<tools::TQVCimF&>(f);
    v.OnDestroy = [&liberada] { liberada = true; };
    EXPECT_TRUE(v.ModoLote);
    EXPECT_FALSE(v.ModoZapatas);
    pestanas = {v.Tensiones1->Caption, v.TensionesELS->Cells(6, 0)};
    v.Edit2->Text = sistema(raiz / "obra") + "\\";
    // The same section twice with other forces; the biaxial row has no elastic solution here.
    const std::vector<std::vector<std::string>> lista = {{nombre, "-100", "60", "0", "", "", ""},
                                                        {"NoEsta", "-100", "0", "0", "a", "b", "c"},
                                                        {nombre, "-100", "60", "20", "", "", ""},
                                                        {nombre, "-200", "30", "0", "", "", ""}};
    v.TensionesELS->SetRowCount(6);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 7; ++c) v.TensionesELS->SetCell(c, r + 2, lista[r][c]);
    v.SpeedButton2Click();
    for (int r = 2; r < 6; ++r) filas.push_back(v.TensionesELS->Rows(r));
  });
  marco.BitBtn7Click();

  EXPECT_TRUE(liberada);
  EXPECT_EQ(pestanas, (std::vector<std::string>{"Comprob. Tensiones", "beta [º]"}));
  ASSERT_EQ(filas.size(), 4u);
  // Each row's results are the frame's texts after that row's own forces (the last row's left
  // on the frame).
  EXPECT_EQ(marco.ValueListEditor3->Cells(1, 1), "-200");
  EXPECT_EQ(filas[3][4], marco.ValueListEditor4->Cells(1, 1));
  EXPECT_EQ(filas[3][5], marco.ValueListEditor4->Cells(1, 2));
  EXPECT_EQ(filas[0][6], "0.000");
  EXPECT_NE(filas[0][4], "No Conv.");
  EXPECT_NE(filas[0][5], filas[3][5]);
  EXPECT_EQ(filas[1], (std::vector<std::string>{"NoEsta", "-100", "0", "0", "a", "b", "c"}));
  EXPECT_EQ(std::vector<std::string>(filas[2].begin() + 4, filas[2].end()),
            (std::vector<std::string>{"No Conv.", "No Conv.", "No Conv."}));
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(),
                       "No se encuentra la sección: " +
                           (raiz / "obra" / "secciones" / "NoEsta.sec").string()),
            1);
  // The section object keeps the window's folders.
  EXPECT_EQ(app::SeccionPrincipal->carpeta_seccion, sistema(raiz / "obra") + "\\secciones\\");
  EXPECT_EQ(app::SeccionPrincipal->materiales.carpeta, sistema(raiz / "obra") + "\\materiales\\");
  EXPECT_FALSE(marco.ImageSec->Canvas()->trazos().empty());
  EXPECT_TRUE(marco.PanelResSec1->Visible);
}
