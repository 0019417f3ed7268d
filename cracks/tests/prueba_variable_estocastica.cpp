// The stochastic variable: its statistics against hand-worked samples, the Simpson distribution
// against erf, and the two files written from a small analysis table whose expected files are
// stored beside it (the normal curve computed with erf).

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

namespace cracks {
namespace {

// Checks the sample statistics and the two output files of TVarEstocastica. The first tests need
// no disk: muestra fills the object directly and the results are compared with values worked out
// by hand or with erf. The fixture tests write tabla.DAT into a test folder, let the object read
// it and compare the files it writes byte for byte, so a change in width, decimals or line ends
// fails them.
const std::filesystem::path kDatos = std::filesystem::path(DATOS_PRUEBA) / "estocastica";

// Binary mode keeps CR LF as stored, which the byte comparisons need. A file that cannot be opened
// gives an empty string, not an error.
std::string bytes_de(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// NumValores has to match the vector because the statistics loop and divide by it. Ordenados stays
// empty, so a test of FrecuenciaAcumulada must call Ordena first.
TVarEstocastica muestra(std::vector<double> valores) {
  TVarEstocastica v;
  v.Valores = std::move(valores);
  v.NumValores = static_cast<int>(v.Valores.size());
  return v;
}

TEST(VariableEstocastica, MediaYDesviacionMuestralDeUnaMuestraPequena) {
  // The sum is 40 over 8 values, mean 5; the squared deviations 9+1+1+1+0+0+4+16 add up to 32,
  // divided by 7.
  const TVarEstocastica v = muestra({2, 4, 4, 4, 5, 5, 7, 9});
  EXPECT_DOUBLE_EQ(v.Media(), 5.0);
  EXPECT_DOUBLE_EQ(v.DesviacionTipica(), std::sqrt(32.0 / 7.0));  // over n - 1
}

TEST(VariableEstocastica, MuestrasVaciaYDeUnValorDanCeroNuncaNaN) {
  const TVarEstocastica vacia = muestra({});
  EXPECT_EQ(vacia.Media(), 0.0);
  EXPECT_EQ(vacia.DesviacionTipica(), 0.0);
  EXPECT_EQ(vacia.FrecuenciaAcumulada(1.0), 0.0);
  // With one value the n - 1 divisor would be 0, giving 0/0; the deviation returns before
  // dividing.
  const TVarEstocastica una = muestra({3.5});
  EXPECT_EQ(una.Media(), 3.5);
  EXPECT_EQ(una.DesviacionTipica(), 0.0);
  // At x = mu with sigma 0 the exponent itself would be 0/0, so this point would show a missing
  // guard as NaN.
  EXPECT_EQ(TVarEstocastica::DensidadNormal(0.0, 1.0, 1.0), 0.0);
  EXPECT_EQ(TVarEstocastica::DistribucionNormal(0.0, 1.0, 2.0), 0.0);
}

TEST(VariableEstocastica, FrecuenciaAcumuladaCuentaLosEmpatesHastaElUltimo) {
  struct Caso {
    std::vector<double> valores;
    std::vector<double> x, f;
  };
  // In the first sample 0.5 lies below every value and 9 above, giving the ends 0 and 1. The
  // second sorts to 2, 2, 3: x = 2 counts both equal values, 2/3, and 2.5 falls between values and
  // keeps that share.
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
  // The second sort starts again from Valores, so the earlier ascending order has no effect on it.
  v.Ordena(false);
  EXPECT_EQ(v.Ordenados, (std::vector<double>{3, 2, 1, 1}));
  EXPECT_EQ(v.Valores, (std::vector<double>{3, 1, 2, 1}));
}

TEST(VariableEstocastica, DistribucionDeSimpsonSigueAErf) {
  struct Caso {
    double sigma, mu, x;
  };
  // In deviations from the mean the points are 0, 1, -1.96, 1.2, -3.5 and 8.75: the centre, both
  // sides and a far upper tail, where the panels are widest.
  const Caso casos[] = {{1, 0, 0},     {1, 0, 1},        {1, 0, -1.96},
                        {2.5, 30, 33}, {0.1, -4, -4.35}, {4, 10, 45}};
  for (const Caso& c : casos) {
    const double esperado = 0.5 * (1 + std::erf((c.x - c.mu) / (c.sigma * std::sqrt(2.0))));
    EXPECT_NEAR(TVarEstocastica::DistribucionNormal(c.sigma, c.mu, c.x), esperado, 5e-7)
        << c.sigma << " " << c.mu << " " << c.x;
  }
  // At x = mu the exponential is 1, so only the factor 1 / (sigma sqrt(2 pi)) is left, about
  // 0.19947 for sigma 2.
  EXPECT_NEAR(TVarEstocastica::DensidadNormal(2, 1, 1), 1 / (2 * std::sqrt(2 * std::numbers::pi)),
              1e-15);
}

class VariableEstocasticaEnTabla : public PruebaConCarpeta {
 protected:
  void tabla(const std::string& contenido) { escribe_bytes("tabla.DAT", contenido); }
  TVarEstocastica variable_;
};

TEST_F(VariableEstocasticaEnTabla, LeeLaColumnaHastaLaLineaCortaYTomaComoCeroLoQueNoEsNumero) {
  tabla(bytes_de(kDatos / "tabla.DAT"));
  variable_.LeeVariable(sistema("tabla.DAT"), "..", 2);
  EXPECT_EQ(variable_.Valores, (std::vector<double>{0.20, 0.10, 0.0, 0.10, 0.30}));
  // The same object is read again: four values after five show that a new reading replaces the
  // sample instead of adding to it.
  variable_.LeeVariable(sistema("tabla.DAT"), "..", 3);
  EXPECT_EQ(variable_.Valores, (std::vector<double>{25, 30, 30, 35}));  // line 5 has no column 3
  EXPECT_EQ(variable_.NumValores, 4);
}

TEST_F(VariableEstocasticaEnTabla, SinArchivoOSinCabeceraTerminaLaPeticion) {
  EXPECT_THROW(variable_.LeeVariable(sistema("falta.DAT"), "..", 1), ErrorPeticion);
  // This table exists but has no ".." line, so it is the header search that halts, after the file
  // was opened.
  tabla("Tabla\r\n1 2\r\nEOD\r\n");
  EXPECT_THROW(variable_.LeeVariable(sistema("tabla.DAT"), "..", 1), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No se encontró .. en " + ruta_pantalla(sistema("tabla.DAT")));
}

TEST_F(VariableEstocasticaEnTabla, EscribeLaDistribucionDeLaMuestraYLaNormalJuntoALaTabla) {
  tabla(bytes_de(kDatos / "tabla.DAT"));
  EXPECT_EQ(variable_.EscribeDistribucionMuestra(sistema("tabla.DAT"), "..", 3),
            sistema("VariableEsto.STS"));
  EXPECT_EQ(variable_.Ordenados, (std::vector<double>{25, 30, 30, 35}));
  // The normal file is computed from the sample that the call above left in variable_; the path
  // given here only chooses the folder.
  EXPECT_EQ(variable_.EscribeDistribucionNormal(sistema("tabla.DAT")), sistema("Normal.DAT"));
  EXPECT_EQ(lee_bytes("VariableEsto.STS"), bytes_de(kDatos / "VariableEsto.STS"));
  EXPECT_EQ(lee_bytes("Normal.DAT"), bytes_de(kDatos / "Normal.DAT"));

  // An empty sample: the "." line alone and the normal file's two first lines.
  tabla("T\r\n.. Ensayo|x\r\nEOD\r\n");
  // "EOD" has one field, fewer than the two that column 2 needs, so the reading stops at once and
  // the four values held before are dropped.
  variable_.EscribeDistribucionMuestra(sistema("tabla.DAT"), "..", 2);
  variable_.EscribeDistribucionNormal(sistema("tabla.DAT"));
  EXPECT_EQ(lee_bytes("VariableEsto.STS"), ".\r\n");
  EXPECT_EQ(lee_bytes("Normal.DAT"),
            "[Funci\xF3n de Distribuci\xF3n Normal - Media = 0.00 - Desv. T\xEDpica = 0.00\r\n"
            ".\r\n");
}

}  // namespace
}  // namespace cracks
