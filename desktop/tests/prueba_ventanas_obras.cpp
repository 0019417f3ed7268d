// The walls program, the setting-out calculator, the crack database and the beam-bridge program
// on screen (offscreen): every caption, key and column title fits its control by the metrics of
// the font it is shown in.

#include <memory>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace {

using VentanasObras = prueba::Escritorio;

// Creates the window, shows it and gives the texts it cuts.
template <typename Ventana>
std::vector<std::string> recortados_en_pantalla(Ventana*& ventana) {
  ui::Application().CreateForm(ventana);
  ventana->Show();
  escritorio::escritorio_actual()->pasa();
  return prueba::textos_recortados(*ventana);
}

TEST_F(VentanasObras, LosTextosCabenEnSusControles) {
  walls::TQVpMurosForm1* muros = nullptr;
  EXPECT_EQ(recortados_en_pantalla(muros), std::vector<std::string>{});
  walls::TQVpMurosForm2* opciones = nullptr;
  EXPECT_EQ(recortados_en_pantalla(opciones), std::vector<std::string>{});
  bridges::beam::TQVp0RepUTLF* replanteo = nullptr;
  EXPECT_EQ(recortados_en_pantalla(replanteo), std::vector<std::string>{});
  cracks::TDBFDataSelect* fisuras = nullptr;
  EXPECT_EQ(recortados_en_pantalla(fisuras), std::vector<std::string>{});
  // Each page of the crack database in turn: only the page shown has its widgets laid out.
  for (int i = 1; i < fisuras->PageControl1->PageCount(); ++i) {
    fisuras->PageControl1->SetActivePageIndex(i);
    esc().pasa();
    EXPECT_EQ(prueba::textos_recortados(*fisuras), std::vector<std::string>{}) << i;
  }
}

TEST_F(VentanasObras, LosTextosDelPuenteDeVigasCabenEnSusControles) {
  auto modulo = std::make_unique<bridges::beam::TDUdUveDataModule1>();
  bridges::beam::DUdUveDataModule1 = modulo.get();
  bridges::beam::TDUdUveasF* puente = nullptr;
  EXPECT_EQ(recortados_en_pantalla(puente), std::vector<std::string>{});
  ui::Application().destruye_todo();
  bridges::beam::DUdUveasF = nullptr;
  bridges::beam::DUdUveDataModule1 = nullptr;
}

}  // namespace
