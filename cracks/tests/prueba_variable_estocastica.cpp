// The stochastic variable: its statistics against hand-worked samples, the Simpson distribution
// against erf, and the two files and the chart written from a small analysis table whose expected
// files are stored beside it (the normal curve computed with erf).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/variable_estocastica.hpp"
#include "ui/grafico.hpp"

namespace cracks {
namespace {

const std::filesystem::path kDatos = std::filesystem::path(DATOS_PRUEBA) / "estocastica";

std::string bytes_de(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TVarEstocastica muestra(std::vector<double> valores) {
  TVarEstocastica v;
  v.Valores = std::move(valores);
  v.NumValores = static_cast<int>(v.Valores.size());
  return v;
}

TEST(VariableEstocastica, MediaYDesviacionMuestralDeUnaMuestraPequena) {
  const TVarEstocastica v = muestra({2, 4, 4, 4, 5, 5, 7, 9});
  EXPECT_DOUBLE_EQ(v.Media(), 5.0);
  EXPECT_DOUBLE_EQ(v.DesviacionTipica(), std::sqrt(32.0 / 7.0));  // over n - 1
}

TEST(VariableEstocastica, MuestrasVaciaYDeUnValorDanCeroNuncaNaN) {
  const TVarEstocastica vacia = muestra({});
  EXPECT_EQ(vacia.Media(), 0.0);
  EXPECT_EQ(vacia.DesviacionTipica(), 0.0);
  EXPECT_EQ(vacia.FrecuenciaAcumulada(1.0), 0.0);
  const TVarEstocastica una = muestra({3.5});
  EXPECT_EQ(una.Media(), 3.5);
  EXPECT_EQ(una.DesviacionTipica(), 0.0);
  EXPECT_EQ(TVarEstocastica::DensidadNormal(0.0, 1.0, 1.0), 0.0);
  EXPECT_EQ(TVarEstocastica::DistribucionNormal(0.0, 1.0, 2.0), 0.0);
}

TEST(VariableEstocastica, FrecuenciaAcumuladaCuentaLosEmpatesHastaElUltimo) {
  struct Caso {
    std::vector<double> valores;
    std::vector<double> x, f;
  };
  const Caso casos[] = {
      {{3, 1, 4, 2}, {1, 2, 3, 4, 0.5, 9}, {0.25, 0.5, 0.75, 1.0, 0.0, 1.0}},
      {{3, 2, 2}, {2, 3, 2.5}, {2.0 / 3.0, 1.0, 2.0 / 3.0}},
  };
  for (const Caso& c : casos) {
    TVarEstocastica v = muestra(c.valores);
    v.Ordena(true);
    for (std::size_t i = 0; i < c.x.size(); ++i)
      EXPECT_DOUBLE_EQ(v.FrecuenciaAcumulada(c.x[i]), c.f[i]) << "x = " << c.x[i];
  }
}

TEST(VariableEstocastica, OrdenaEnAmbosSentidosSinTocarLaMuestra) {
  TVarEstocastica v = muestra({3, 1, 2, 1});
  v.Ordena(true);
  EXPECT_EQ(v.Ordenados, (std::vector<double>{1, 1, 2, 3}));
  v.Ordena(false);
  EXPECT_EQ(v.Ordenados, (std::vector<double>{3, 2, 1, 1}));
  EXPECT_EQ(v.Valores, (std::vector<double>{3, 1, 2, 1}));
}

TEST(VariableEstocastica, DistribucionDeSimpsonSigueAErf) {
  struct Caso {
    double sigma, mu, x;
  };
  const Caso casos[] = {{1, 0, 0},     {1, 0, 1},        {1, 0, -1.96},
                        {2.5, 30, 33}, {0.1, -4, -4.35}, {4, 10, 45}};
  for (const Caso& c : casos) {
    const double esperado = 0.5 * (1 + std::erf((c.x - c.mu) / (c.sigma * std::sqrt(2.0))));
    EXPECT_NEAR(TVarEstocastica::DistribucionNormal(c.sigma, c.mu, c.x), esperado, 5e-7)
        << c.sigma << " " << c.mu << " " << c.x;
  }
  EXPECT_NEAR(TVarEstocastica::DensidadNormal(2, 1, 1), 1 / (2 * std::sqrt(2 * std::numbers::pi)),
              1e-15);
}

class VariableEstocasticaEnTabla : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    for (int i = 1; i <= 22; ++i) grafico_.AddSeries(ui::TipoSerie::Linea);
  }
  void tabla(const std::string& contenido) { escribe_bytes("tabla.DAT", contenido); }
  void ajusta(int columna) {
    variable_.AjustaNormal(grafico_, sistema("tabla.DAT"), "..", "Recubrimientos", "c (mm)",
                           columna, true);
  }
  ui::Chart grafico_;
  TVarEstocastica variable_;
};

TEST_F(VariableEstocasticaEnTabla, LeeLaColumnaHastaLaLineaCortaYTomaComoCeroLoQueNoEsNumero) {
  tabla(bytes_de(kDatos / "tabla.DAT"));
  variable_.LeeVariable(sistema("tabla.DAT"), "..", 2);
  EXPECT_EQ(variable_.Valores, (std::vector<double>{0.20, 0.10, 0.0, 0.10, 0.30}));
  variable_.LeeVariable(sistema("tabla.DAT"), "..", 3);
  EXPECT_EQ(variable_.Valores, (std::vector<double>{25, 30, 30, 35}));  // line 5 has no column 3
  EXPECT_EQ(variable_.NumValores, 4);
}

TEST_F(VariableEstocasticaEnTabla, SinArchivoOSinCabeceraTerminaLaPeticion) {
  EXPECT_THROW(variable_.LeeVariable(sistema("falta.DAT"), "..", 1), ErrorPeticion);
  tabla("Tabla\r\n1 2\r\nEOD\r\n");
  EXPECT_THROW(variable_.LeeVariable(sistema("tabla.DAT"), "..", 1), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No se encontró ..");
}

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
  const Caso casos[] = {
      {"EOD\r\n", ".\r\n", "Mean Value = 0.00  Standard Dev. = 0.00",
       "[Funci\xF3n de Distribuci\xF3n Normal - Media = 0.00 - Desv. T\xEDpica = 0.00\r\n.\r\n", 0},
      {"1 2.5\r\nEOD\r\n", ".\r\n   2.50000    1.00000\r\n",
       "Mean Value = 2.50  Standard Dev. = 0.00",
       "[Funci\xF3n de Distribuci\xF3n Normal - Media = 2.50 - Desv. T\xEDpica = 0.00\r\n.\r\n", 1},
  };
  for (const Caso& c : casos) {
    tabla("T\r\n.. Ensayo|x\r\n" + c.datos);
    ajusta(2);
    EXPECT_EQ(lee_bytes("VariableEsto.STS"), c.sts);
    EXPECT_EQ(lee_bytes("Normal.DAT"), c.normal);
    EXPECT_EQ(grafico_.Foot.Text[0], c.pie);
    EXPECT_EQ(grafico_.Series(0)->Count(), c.puntos);
    EXPECT_TRUE(grafico_.Series(21)->Active);
    EXPECT_EQ(grafico_.Series(21)->Count(), 0);
  }
}

}  // namespace
}  // namespace cracks
