// The handbook's configuration window, project dialog, steel and material dialogs, the linear
// equation system and the concrete, fire and durability pages on screen after the program's own
// start-up, with a program folder that holds a language file: a picture of each that is not blank,
// kept as a test artefact in the test's folder.

#include <QWidget>

#include <filesystem>
#include <string>

#include "app/configuracion_golt.hpp"
#include "app/dialogo_aceros.hpp"
#include "app/dialogo_proyecto.hpp"
#include "app/golt_f1.hpp"
#include "app/inicio.hpp"
#include "app/resistencia_material.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"

namespace {

namespace fs = std::filesystem;

// The program folder of the build with the language files of the handbook's tests beside it.
class VentanasProntuario : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    programa_original = CarpetaPrograma;
    const fs::path programa = carpeta / "programa";
    fs::copy(ruta_host(CarpetaPrograma), programa, fs::copy_options::recursive);
    const fs::path idiomas = IDIOMAS_PRUEBA;
    fs::create_directories(programa / "IDIOMAS");
    fs::copy(idiomas, programa / "IDIOMAS", fs::copy_options::recursive);
    fs::copy_file(programa / "IDIOMAS" / "textos.esp.txt", programa / "IDIOMAS" / "textos.txt");
    CarpetaPrograma = ruta_sistema(programa);
  }
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    CarpetaPrograma = programa_original;
  }

  // Shows the form, takes its picture into `nombre`.png and checks it is not blank.
  void fotografia(ui::Form& f, const std::string& nombre) {
    f.Show();
    esc().pasa();
    espera(50);
    QWidget* w = escritorio::widget_de(f);
    ASSERT_NE(w, nullptr) << nombre;
    const QImage foto = w->grab().toImage();
    const fs::path archivo = carpeta / (nombre + ".png");
    ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string()))) << nombre;
    EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 4))
        << nombre;
  }

  std::string programa_original;
};

TEST_F(VentanasProntuario, LasVentanasYPaginasDelProntuarioSePuedenFotografiar) {
  auto* principal = dynamic_cast<app::TGOLTF1*>(escritorio::arranca(nullptr));
  ASSERT_NE(principal, nullptr);
  fotografia(*principal, "golt_principal");

  ASSERT_NE(app::ConfigF, nullptr);
  fotografia(*app::ConfigF, "configuracion");
  app::ConfigF->Hide();
  ASSERT_NE(app::GOLTProjectDialog1, nullptr);
  fotografia(*app::GOLTProjectDialog1, "dialogo_proyecto");
  app::GOLTProjectDialog1->Hide();
  ASSERT_NE(app::InputAcerosF1, nullptr);
  fotografia(*app::InputAcerosF1, "dialogo_aceros");
  app::InputAcerosF1->Hide();
  ASSERT_NE(app::ResistenciaMaterial, nullptr);
  fotografia(*app::ResistenciaMaterial, "resistencia_material");
  app::ResistenciaMaterial->Hide();
  ASSERT_NE(frame_ventanas::SistEcLinF, nullptr);
  fotografia(*frame_ventanas::SistEcLinF, "sistema_ecuaciones");
  frame_ventanas::SistEcLinF->Hide();

  // Opening the "Proyecto" menu takes the credits off the window.
  principal->Proyecto1Click();
  principal->PropiedadesdelHormign1Click();
  fotografia(*principal, "pagina_hormigon");
  principal->Fuego1Click();
  fotografia(*principal, "pagina_fuego");
  principal->Durabilidad1Click();
  fotografia(*principal, "pagina_durabilidad");
}

}  // namespace
