// The law tables and the law chart of a materials object: grids of both branches, the chart's
// points and titles.

#include <gtest/gtest.h>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/ventanas/tablas_ley.hpp"

namespace {

class TablasLey : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    m.carpeta = sistema();  // no trailing "\": the routine adds it
    // Compression (0, 0), (-0.001775, -355000); tension (0, 0), (0.001775, 355000),
    // (0.008875, 355000).
    m.DefineElastoplasticoEC(1, 355.0, 78.5);
  }
  TMateriales m;
};

TEST_F(TablasLey, RejillasConCabeceraYUnaFilaPorPunto) {
  ui::StringGrid comp, tracc;
  comp.SetRowCount(10);  // stale rows of an earlier law go away
  LlenaTablasLey(m, 1, comp, tracc);

  ASSERT_EQ(comp.ColCount(), 2);
  ASSERT_EQ(comp.RowCount(), 3);
  ASSERT_EQ(tracc.RowCount(), 4);
  for (ui::StringGrid* g : {&comp, &tracc}) {
    EXPECT_EQ(g->Cells(0, 0), "Deformaciónx1000");
    EXPECT_EQ(g->Cells(1, 0), "Tension [kN/m2]");
  }
  EXPECT_EQ(comp.Cells(0, 1), "0.000");
  EXPECT_EQ(comp.Cells(0, 2), "-1.775");
  EXPECT_EQ(comp.Cells(1, 2), "-355000");
  EXPECT_EQ(tracc.Cells(0, 3), "8.875");
  EXPECT_EQ(tracc.Cells(1, 3), "355000");
}

TEST_F(TablasLey, GraficoDeLaLeyConTitulos) {
  ui::Chart grafico;
  grafico.AddSeries(ui::TipoSerie::Linea);
  grafico.Series(0)->AddXY(9, 9);  // an earlier law's point is cleared
  const std::string nombre = m.leyes[1].nombre;

  DibujaLeyMaterial(m, 1, grafico, "ECUACIÓN CONSTITUTIVA ", "Deformación x 1000",
                    "Tensión[MPa]");

  EXPECT_TRUE(existe_fichero(sistema("LOG.LOG")));
  const std::string borr = lee_bytes(nombre + ".BORR");
  EXPECT_EQ(borr.rfind("Material: " + nombre + ".MAT\r\n.\r\n", 0), 0u) << borr;

  const ui::Serie& s = *grafico.Series(0);
  EXPECT_EQ(s.Title, "ECUACIÓN CONSTITUTIVA  " + nombre);
  // The law's points only, compression plotted positive in per mille and MPa: from the far end
  // of the compression branch in to the origin, then out along the tension branch. The strain
  // never turns back, so no segment runs from a branch's end back to the origin.
  ASSERT_EQ(s.Count(), 5);
  EXPECT_NEAR(s.XValue(0), 1.775, 1e-9);
  EXPECT_NEAR(s.YValue(0), 355.0, 1e-9);
  EXPECT_NEAR(s.XValue(1), 0.0, 1e-9);
  EXPECT_NEAR(s.XValue(4), -8.875, 1e-9);
  EXPECT_NEAR(s.YValue(4), -355.0, 1e-9);
  for (int i = 1; i < s.Count(); ++i) EXPECT_LE(s.XValue(i), s.XValue(i - 1)) << i;
  EXPECT_TRUE(grafico.BottomAxis.Visible);
  EXPECT_EQ(grafico.BottomAxis.Title.Caption, "Deformación x 1000");
  EXPECT_EQ(grafico.LeftAxis.Title.Caption, "Tensión[MPa]");
  EXPECT_FALSE(grafico.Legend.Frame.Visible);
}

TEST_F(TablasLey, TitulosSeConservanConArchivoDeIdioma) {
  // With a language file installed the chart keeps the caller's texts all the same.
  const std::string programa_antes = CarpetaPrograma;
  CarpetaPrograma = sistema() + "\\";
  escribe_bytes("IDIOMAS/ES.TXT", "x\r\n");
  m.archivo_idioma = "ES.TXT";
  ui::Chart grafico;  // no series yet: one is added

  DibujaLeyMaterial(m, 1, grafico, "LEY", "Eje X", "Eje Y");
  CarpetaPrograma = programa_antes;

  ASSERT_EQ(grafico.SeriesCount(), 1);
  EXPECT_EQ(grafico.Series(0)->Title, "LEY " + m.leyes[1].nombre);
  EXPECT_EQ(grafico.BottomAxis.Title.Caption, "Eje X");
  EXPECT_EQ(grafico.LeftAxis.Title.Caption, "Eje Y");
  EXPECT_EQ(grafico.Series(0)->Count(), 5);
}

}  // namespace
