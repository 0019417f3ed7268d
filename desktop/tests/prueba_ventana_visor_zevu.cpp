// The listing viewer of the composite-bridge program on screen (offscreen) after the program's own
// start-up ("golt zevu"), showing the bending listing of a job: its captions fit their controls,
// and a picture of the window, saved in the test's folder, is not blank.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::composite::QVpZEVU4Form4;

class VentanaVisorZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    CarpetaProyecto.clear();
    NombreObra.clear();
  }
};

TEST_F(VentanaVisorZevu, ElListadoDeFlexionSeFotografia) {
  std::ofstream(carpeta / "obra.FLX", std::ios::binary)
      << "   COMPROBACION A FLEXION EN E.L.U.\r\n\r\n"
         " Barra  Seccion      Md (m.t)     Mu (m.t)    Md/Mu\r\n"
         "     1      ini       1250.30      4180.25     0.30\r\n"
         "     1      fin       1480.10      4180.25     0.35\r\n"
         "     2      ini      -2210.75     -3905.40     0.57 *\r\n";
  CarpetaProyecto = ruta_sistema(carpeta) + "\\";
  NombreObra = "obra";

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  ASSERT_NE(escritorio::arranca(peticion.programa), nullptr);
  // The viewer lives from the start-up on.
  ASSERT_NE(QVpZEVU4Form4, nullptr);
  QVpZEVU4Form4->Show();
  esc().pasa();
  esc().accion([] { QVpZEVU4Form4->elemento("Flexin1")->Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  ASSERT_EQ(QVpZEVU4Form4->RichEdit1->Lines.Count(), 6);
  EXPECT_EQ(QVpZEVU4Form4->Label1->Caption, ruta_pantalla(ruta_sistema(carpeta / "obra.FLX")));
  EXPECT_EQ(prueba::textos_recortados(*QVpZEVU4Form4), std::vector<std::string>{});

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*QVpZEVU4Form4, carpeta / "visor_zevu.png"));
}

}  // namespace
