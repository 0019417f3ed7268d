// The composite type-section viewer: on a project of another kind it reads and draws nothing and
// its status line says that there is nothing to show; on
// a composite deck of type sections (kind 2) the track bar spans its type sections and the chosen
// one is drawn over a white image with its properties, worked by hand for a single steel plate,
// the structural steel taken from the fifth line of the deck's materials.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/lstcondp.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"
#include "tools/ventanas/ventana_graficos_rud.hpp"

using namespace tools;

namespace {

class GraficosRud : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    // Two type sections (data/graficos_rud): a box of slab, top flange, web and bottom flange,
    // and a plate alone, half width 60 cm and 2 cm deep, its top 30 cm below the top fibre.
    copia_fixture("graficos_rud/tablero.CPA");
    ArchivoDatos = sistema("tablero.CPA");
    reinicia_modelo_tablero();
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    PruebaVentanaDiseno::TearDown();
  }
  // The texts written on the viewer's image, in order.
  std::vector<std::string> textos() {
    std::vector<std::string> t;
    for (const ui::Trazo& trazo : v.Image1->Canvas()->trazos())
      if (trazo.orden == ui::Orden::TextOut) t.push_back(trazo.texto);
    return t;
  }
  // Their places, "x,y".
  std::vector<std::string> lugares_textos() {
    std::vector<std::string> t;
    for (const ui::Trazo& trazo : v.Image1->Canvas()->trazos())
      if (trazo.orden == ui::Orden::TextOut)
        t.push_back(std::to_string(trazo.puntos[0].X) + "," + std::to_string(trazo.puntos[0].Y));
    return t;
  }

  TQVpGraficosF v;
};

TEST_F(GraficosRud, SinUnProyectoDeTableroMixtoNoHaceNadaYLoDice) {
  for (int tipo : {0, 1}) {
    TipoProyecto = tipo;
    v.StatusBar1->Panels[0].Text.clear();
    v.TrackBar1->Position = 1;
    v.TrackBar1Change();
    EXPECT_EQ(v.StatusBar1->Panels[0].Text,
              "No hay secciones tipo que mostrar: no hay abierto ningún tablero mixto de secciones "
              "tipo.");
    EXPECT_FALSE(v.Visible);
    EXPECT_EQ(v.TrackBar1->Max, 10);
    EXPECT_EQ(v.Label1->Caption, "");
    EXPECT_TRUE(v.Image1->Picture.Empty());
    EXPECT_TRUE(mensajes().empty());
  }
}

TEST_F(GraficosRud, LaSeccionTipoElegidaSeDibujaConSusPropiedades) {
  TipoProyecto = 2;
  // A position beyond the two type sections is brought back to the last one.
  v.TrackBar1->Position = 5;
  v.TrackBar1Change();
  EXPECT_EQ(v.TrackBar1->Max, 1);
  EXPECT_EQ(v.TrackBar1->Position, 1);
  EXPECT_TRUE(v.Visible);
  EXPECT_EQ(v.Label1->Caption, "Sección Tipo Nº 2");
  EXPECT_DOUBLE_EQ(ModuloAcero, 2100000.0);
  EXPECT_DOUBLE_EQ(FyAcero, 3550.0);
  // The plate: A = 60·2 = 120 cm2, yG = 31 cm, I = 60·2³/12 = 40 cm4, Iz = 8·60³·2/12 = 288000
  // cm4, no closed cell.
  const std::vector<ui::Trazo>& trazos = v.Image1->Canvas()->trazos();
  ASSERT_FALSE(trazos.empty());
  EXPECT_EQ(trazos.front().orden, ui::Orden::FillRect);
  EXPECT_EQ(trazos.front().brocha.Color, ui::clWhite);
  EXPECT_EQ(textos(), (std::vector<std::string>{"Carac. mecánicas", "xgr: 0.310 m", " Ar: 0.012 m2",
                                                " Iy: 0.000 E-02 m4", " Iz: 0.288 E-02 m4",
                                                " It: 0.000 E-02 m4"}));
  // Laid out in the units of the image's place (24, 40): column 24/8, rows 0.1·40 and 2·40 on.
  EXPECT_EQ(lugares_textos(),
            (std::vector<std::string>{"3,4", "3,80", "3,120", "3,160", "3,200", "3,240"}));
  // Only the torsion constant has its say, on a plate that closes no cell.
  const std::vector<std::string> m = mensajes();
  EXPECT_EQ(m.size(), 2u);
  for (const std::string& texto : m)
    EXPECT_EQ(texto.rfind("Cálculo de la Inercia a Torsión", 0), 0u);

  // The first type drawn in its place: the image holds one drawing only.
  v.TrackBar1->Position = 0;
  v.TrackBar1Change();
  EXPECT_EQ(v.Label1->Caption, "Sección Tipo Nº 1");
  const std::vector<std::string> t = textos();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_NE(t[2], " Ar: 0.012 m2");
  EXPECT_EQ(mensajes(), std::vector<std::string>{});
}

}  // namespace
