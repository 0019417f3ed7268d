// The composite type-section viewer on screen (offscreen) after the program's own start-up
// ("golt rudgraficos"): a composite deck of type sections in place (its data file and its kind
// set by the test: no program of the suite opens such a project yet), the track bar moved to the
// first type as the user would; its texts fit their controls and a picture of the window, saved
// in the test's folder, is not blank.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "tools/ventanas/ventana_graficos_rud.hpp"

namespace {

namespace fs = std::filesystem;

class VentanaGraficosRud : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    ArchivoDatos.clear();
    TipoProyecto = 0;
    reinicia_modelo_tablero();
  }
};

TEST_F(VentanaGraficosRud, LaSeccionTipoDibujadaSeFotografia) {
  const fs::path datos = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                         "tools/ventanas/tests/data/graficos_rud/tablero.CPA";
  fs::copy_file(datos, carpeta / "tablero.CPA");

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"rudgraficos"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* visor = dynamic_cast<tools::TQVpGraficosF*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(visor, nullptr);
  visor->Show();
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*visor), std::vector<std::string>{});

  ArchivoDatos = ruta_sistema(carpeta / "tablero.CPA");
  TipoProyecto = 2;
  esc().accion([&] {
    visor->TrackBar1->Position = 0;
    visor->TrackBar1Change();
  });
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(visor->Label1->Caption, "Sección Tipo Nº 1");
  EXPECT_EQ(visor->TrackBar1->Max, 1);

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*visor, carpeta / "graficos_rud.png"));
}

}  // namespace
