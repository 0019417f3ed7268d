// The twin-girder main window, its pre-processor window and its two limit-state windows on
// screen (offscreen) after the program's own start-up ("golt bijacena") and a job opened from the
// dialog: a picture of each window that is not blank, kept as a test artefact in the test's
// folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;

class VentanaBijacena : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    // The job's globals name the test's folder, now gone; the program folder stays.
    const std::string programa = CarpetaPrograma;
    reinicia_lstcondp();
    CarpetaPrograma = programa;
  }

  // The picture of a window, saved as `nombre` in the test's folder; false when it is blank.
  bool fotografia(ui::Form& ventana, const std::string& nombre) {
    espera(50);
    return prueba::foto_con_dibujo(ventana, carpeta / nombre);
  }
};

TEST_F(VentanaBijacena, LasDosVentanasSeFotografian) {
  // A job file with its option block: what opening it reads.
  const fs::path obra = carpeta / "obra" / "obra.RUd";
  fs::create_directories(obra.parent_path());
  std::ofstream(obra, std::ios::binary)
      << "Obra de prueba\r\n**DATOS_GENERALES\r\n1 4\r\n**OPC\r\n"
      << ruta_sistema(carpeta / "obra" / "proyecto.CPA") << "\r\n"
      << ruta_sistema(carpeta / "obra") << "\\\r\n";
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"bijacena"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
      escritorio::arranca(peticion.programa));
  ASSERT_NE(v, nullptr);
  v->Show();
  esc().pasa();

  ui::servicios_registrados().archivos.push_back(ruta_sistema(obra));
  v->Abrir1->Click();
  v->RegistrodeEdiciones1->Click();
  esc().pasa();
  EXPECT_EQ(NombreObra, "obra");
  EXPECT_TRUE(v->Preproceso1->Enabled);
  EXPECT_TRUE(fotografia(*v, "bijacena.png"));

  bridges::twin_girder::TFichaPreproceso* p = bridges::twin_girder::FichaPreproceso;
  ASSERT_NE(p, nullptr);
  p->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*p, "preproceso.png"));
  p->Hide();

  // The ultimate-limit-state window: not blank, no caption cut.
  bridges::twin_girder::TFichaELU* e = bridges::twin_girder::FichaELU;
  ASSERT_NE(e, nullptr);
  e->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*e, "elu.png"));
  EXPECT_EQ(prueba::textos_recortados(*e), std::vector<std::string>{});
  e->Hide();

  // The serviceability window: not blank, no caption cut.
  bridges::twin_girder::TFichaELS* s = bridges::twin_girder::FichaELS;
  ASSERT_NE(s, nullptr);
  s->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*s, "els.png"));
  EXPECT_EQ(prueba::textos_recortados(*s), std::vector<std::string>{});
  s->Hide();
}

}  // namespace
