// The composite-bridge main window on screen (offscreen) after the program's own start-up
// ("golt zevu"), a job opened from the dialog and its whole pre-process run: a picture of the
// window that is not blank, kept as a test artefact in the test's folder.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;

class VentanaZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    reinicia_opciones_sobrecarga_zevu();
    reinicia_numeracion_km();
    ConsideraSismo = false;
    TrazaZir = false;
  }
};

TEST_F(VentanaZevu, ElPreprocesoTerminadoSeFotografia) {
  const fs::path datos = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                         "bridges/composite/ventanas/tests/data/zevu";
  const fs::path obra = carpeta / "obra";
  fs::create_directories(obra);
  for (const char* f : {"obra.CPA", "hipotesis.CPA", "obra.re1", "obra.res", "obra.Canto"})
    fs::copy_file(datos / f, obra / f);

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* zevu =
      dynamic_cast<bridges::composite::TQVpZEVU1Form1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(zevu, nullptr);
  zevu->Show();
  esc().pasa();

  ui::servicios_registrados().archivos.push_back(ruta_sistema(obra / "obra.CPA"));
  zevu->Abrir1->Click();
  zevu->Ejecutar1->Click();
  esc().pasa();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{kFinPreprocesoZevu});
  ASSERT_TRUE(fs::exists(obra / "obra.DAT"));
  ASSERT_NE(PantallaRUd, nullptr);
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines[6], kLineasPreprocesoZevu[6]);

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*zevu, carpeta / "zevu.png"));
}

}  // namespace
