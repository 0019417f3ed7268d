// The time-dependent analysis's main window and its results menu window on screen, after the
// program's own start-up with a job on the command line and a calculation run: pictures that are
// not blank, kept as test artefacts in the test's folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

class VentanasVasmo : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    for (std::string* g : {&ArchivoVmr, &CarpetaVmr, &NombreVmr, &TituloObra}) g->clear();
  }
  // Saves the window's picture and tells whether it shows something.
  bool fotografia(const ui::Form& ventana, const std::string& nombre) {
    return prueba::foto_con_dibujo(ventana, carpeta / nombre);
  }
};

TEST_F(VentanasVasmo, ElCalculoYSusResultadosSeFotografian) {
  const fs::path datos = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                         "vasmo/engine/tests/data/calculo";
  for (const char* f : {"obra.VMR", "obra.MTA", "obra1.hip", "obra2.hip"})
    fs::copy_file(datos / f, carpeta / f);
  fs::current_path(carpeta);

  const app::PeticionPrograma peticion =
      app::interpreta_argumentos({"vasmo", (carpeta / "obra.VMR").string()});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* vasmo = dynamic_cast<vasmo_ventanas::TVasmoForm1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(vasmo, nullptr);
  vasmo->Show();
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*vasmo), std::vector<std::string>{});

  vasmo->RadioGroup1->ItemIndex = 0;
  vasmo->Button1->Click();
  esc().pasa();
  ASSERT_TRUE(fs::exists(carpeta / "obra.SIG"));
  espera(50);
  EXPECT_TRUE(fotografia(*vasmo, "vasmo.png"));

  // The results: the concrete stresses of a section drawn in the menu window.
  vasmo->Resultados1->Click();
  auto* ficha = vasmo_ventanas::FichaResultadosVasmo;
  ASSERT_NE(ficha, nullptr);
  ficha->UnnudoEvoleneltiempo1->Click();
  auto* partes = vasmo_ventanas::VasmoForm5;
  ASSERT_NE(partes, nullptr);
  partes->Edit1->Text = "1";
  partes->Edit2->Text = "1";
  partes->Button1->Click();
  esc().pasa();
  EXPECT_GT(ficha->Chart1->Series(0)->Count(), 0);
  espera(50);
  EXPECT_TRUE(fotografia(*ficha, "resultados_vasmo.png"));
}

}  // namespace
