// The graphic results window of the deck checks on screen (offscreen) after the program's own
// start-up ("golt resultados-graficos"): its context filled as the caller of the window would
// (ten intervals, the concrete strength), a hand-made service stress table of the job, and
// "Servicio a tiempo cero" chosen as the user would; its captions fit their controls and pictures
// of the window and of its graph, saved in the test's folder, are not blank.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::composite;

class VentanaResultadosGraficos : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_resultados_graficos();
    fs::current_path(fs::temp_directory_path());
    TituloObra.clear();
  }
};

TEST_F(VentanaResultadosGraficos, ElGraficoDeServicioATiempoCeroSeFotografia) {
  // Twenty head lines, then two lines per record, 21 records for 10 intervals: stresses that
  // swing along the deck.
  {
    std::ofstream f(carpeta / "obraR.STO", std::ios::binary);
    for (int i = 0; i < 20; ++i) f << "cabecera\r\n";
    for (int r = 0; r <= 21; ++r) {
      const int x = (r + 1) / 2;
      const std::string etiqueta(46, '.');
      f << etiqueta << " " << -20 - 3 * x << " | " << 10 + 2 * x << "\r\n";
      f << etiqueta << " " << -30 - 3 * x << " | " << 15 + 2 * x << "\r\n";
    }
  }
  TituloObra = ruta_sistema(carpeta / "obra");
  NumTramosGrafico = 5;
  NumDivisionesGrafico = 2;
  FckGrafico = 250.0;
  GammaGrafico = 1.5;
  DesplazamientoEtiquetas = 0.5;

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"resultados-graficos"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* ventana = dynamic_cast<TResRUd2*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(ventana, nullptr);
  EXPECT_EQ(ventana, ResRUd2);
  ventana->Show();
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*ventana), std::vector<std::string>{});

  esc().accion([&] { ventana->Servicioatiempocero2->Click(); });
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_FALSE(ventana->TrackBar1->Visible);

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*ventana, carpeta / "resultados_graficos.png"));
  // The graph alone: white, green and silver curves, the three limits.
  QWidget* imagen = escritorio::widget_de(*ventana->Image1);
  ASSERT_NE(imagen, nullptr);
  EXPECT_TRUE(prueba::tiene_dibujo(imagen->grab().toImage(), 4));
}

// "golt resultados-graficos" as a user starts it, with no job open: a graph item says that no job
// is open, opens no table of an empty name and leaves the image blank.
TEST_F(VentanaResultadosGraficos, SinObraUnGraficoDiceQueNoHayObraYNoDibuja) {
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"resultados-graficos"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* ventana = dynamic_cast<TResRUd2*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(ventana, nullptr);
  ventana->Show();
  esc().pasa();
  for (ui::MenuItem* item : {ventana->Servicioatiempocero2, ventana->ELUTablero1}) {
    ui::servicios_registrados().limpia();
    esc().accion([&] { item->Click(); });
    EXPECT_EQ(ui::servicios_registrados().avisos(),
              std::vector<std::string>{kMensajeSinObraGraficos})
        << item->Caption;
  }
  espera(50);
  QWidget* imagen = escritorio::widget_de(*ventana->Image1);
  ASSERT_NE(imagen, nullptr);
  EXPECT_FALSE(prueba::tiene_dibujo(imagen->grab().toImage(), 2));
  EXPECT_TRUE(prueba::foto_con_dibujo(*ventana, carpeta / "resultados_graficos_sin_obra.png"));
}

}  // namespace
