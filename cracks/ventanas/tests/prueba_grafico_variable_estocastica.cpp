// The distribution chart of a stochastic variable: the two files and the chart's series, axes and
// foot written from a small analysis table whose expected files are stored with the engine's tests
// (cracks/tests/data/estocastica).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/ventanas/grafico_variable_estocastica.hpp"
#include "ui/grafico.hpp"

namespace cracks {
namespace {

const std::filesystem::path kDatos =
    std::filesystem::path(RAIZ_FUENTES) / "cracks/tests/data/estocastica";

// Binary mode keeps the CR LF pairs, so files compare byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string bytes_de(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class VariableEstocasticaEnTabla : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The tests read the sample at index 0 and the normal curve at index 21, so the chart needs 22
    // series before anything is drawn.
    for (int i = 1; i <= 22; ++i) grafico_.AddSeries(ui::TipoSerie::Linea);
  }
  void tabla(const std::string& contenido) { escribe_bytes("tabla.DAT", contenido); }
  // `columna` counts from 1: with the row "1 2.5", column 2 takes 2.5. The ".." argument matches
  // the start of the line that precedes the data rows.
  void ajusta(int columna) {
    dibuja_ajuste_normal(variable_, grafico_, sistema("tabla.DAT"), "..", "Recubrimientos",
                         "c (mm)", columna, true);
  }
  ui::Chart grafico_;
  TVarEstocastica variable_;
};

TEST_F(VariableEstocasticaEnTabla, EscribeAmbosArchivosYLlenaLasSeries) {
  tabla(bytes_de(kDatos / "tabla.DAT"));
  ajusta(3);
  EXPECT_EQ(lee_bytes("VariableEsto.STS"), bytes_de(kDatos / "VariableEsto.STS"));
  EXPECT_EQ(lee_bytes("Normal.DAT"), bytes_de(kDatos / "Normal.DAT"));

  const ui::Serie& s1 = *grafico_.Series(0);
  EXPECT_TRUE(s1.Active);
  EXPECT_EQ(s1.Title, "c (mm)");
  ASSERT_EQ(s1.Count(), 4);
  EXPECT_EQ(s1.XValue(1), 30.0);
  EXPECT_EQ(s1.YValue(1), 0.75);
  const ui::Serie& s22 = *grafico_.Series(21);
  EXPECT_TRUE(s22.Active);
  EXPECT_EQ(s22.Title, "Gauss - Normal");
  EXPECT_EQ(s22.Count(), 200);
  // Index 5 stands for the series between the sample and the curve, which must end up inactive.
  EXPECT_FALSE(grafico_.Series(5)->Active);
  EXPECT_EQ(grafico_.LeftAxis.Title.Caption, "Probability Distribution");
  EXPECT_EQ(grafico_.BottomAxis.Title.Caption, "c (mm)");
  EXPECT_EQ(grafico_.Foot.Text[0], "Mean Value = 30.00  Standard Dev. = 4.08");

  // A second request replaces the points instead of adding to them.
  ajusta(3);
  EXPECT_EQ(grafico_.Series(0)->Count(), 4);
  EXPECT_EQ(grafico_.Series(21)->Count(), 200);
}

TEST_F(VariableEstocasticaEnTabla, MuestrasVaciaYDeUnValorEscribenCerosYNingunaCurva) {
  struct Caso {
    std::string datos, sts, pie, normal;
    int puntos;
  };
  // With no values, mean and deviation are both 0.00. With 2.5 alone, the mean is 2.50, its
  // cumulative probability is 1 and the deviation is 0, so Normal.DAT holds its heading and the
  // "." line without curve points. The escapes \xF3 and \xED are the single Latin-1 bytes of the
  // accented letters.
  const Caso casos[] = {
      {"EOD\r\n", ".\r\n", "Mean Value = 0.00  Standard Dev. = 0.00",
       "[Funci\xF3n de Distribuci\xF3n Normal - Media = 0.00 - Desv. T\xEDpica = 0.00\r\n.\r\n", 0},
      {"1 2.5\r\nEOD\r\n", ".\r\n   2.50000    1.00000\r\n",
       "Mean Value = 2.50  Standard Dev. = 0.00",
       "[Funci\xF3n de Distribuci\xF3n Normal - Media = 2.50 - Desv. T\xEDpica = 0.00\r\n.\r\n", 1},
  };
  // Both cases share the fixture's chart and variable, so the second also shows that the results
  // of the first are replaced.
  for (const Caso& c : casos) {
    tabla("T\r\n.. Ensayo|x\r\n" + c.datos);
    ajusta(2);
    EXPECT_EQ(lee_bytes("VariableEsto.STS"), c.sts);
    EXPECT_EQ(lee_bytes("Normal.DAT"), c.normal);
    EXPECT_EQ(grafico_.Foot.Text[0], c.pie);
    EXPECT_EQ(grafico_.Series(0)->Count(), c.puntos);
    // The normal series stays active even when it has no points.
    EXPECT_TRUE(grafico_.Series(21)->Active);
    EXPECT_EQ(grafico_.Series(21)->Count(), 0);
  }
}

}  // namespace
}  // namespace cracks
