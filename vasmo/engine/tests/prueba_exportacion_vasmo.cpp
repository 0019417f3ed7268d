#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/registros.hpp"
#include "vasmo/engine/exportacion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// The job of tests/data/paso_completo (4 nodes, 3 bars, 4 supports, one section type of one
// concrete part 50 x 100 cm of fck 40) with a steel profile (Aa 500 cm2, Ia 100000 cm4 at y 20 cm)
// and two reinforcing layers (3.3 and 6.7 cm2) added to its section type.
class ExportacionVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_lectura_seccion();
    copia_fixture("paso_completo/obra.VMR",
                  {{"0            perfiles", "1            perfiles\r\n0 20 500 100000 0 0"},
                   {"0            capas", "2            capas\r\n0 5 3.3\r\n0 95 6.7"}});
    for (const char* f : {"obra.MTA", "obra1.hip"})
      copia_fixture(std::string("paso_completo/") + f);
    ArchivoVmr = sistema("obra.VMR");
    TituloObra = sistema("obra");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(ExportacionVasmo, ModeloXmatConSusBloques) {
  exporta_modelo_xmat();
  EXPECT_EQ(ultimo_aviso(),
            "Modelo Exportado con éxito a " + host("MATRICIAL-NL/obra.XMAT").string());
  const std::vector<std::string> esperado = {
      "",
      "Archivo Generado automáticamente a partir de datos de VASMO ",
      "",
      "[NUDOS M]",
      "K      0.000      0.000 K     1",
      "K     10.000      0.000 K     2",
      "K     20.000      0.000 K     3",
      "K     20.000     -5.000 K     4",
      "",
      "[BARRAS]",
      "I      1      2 S     1",
      "I      2      3 S     2",
      "I      3      4 S     3",
      "",
      "[APOYOS]",
      "L  B  B  B  K 1",
      "L  L  B  L  K 2",
      "L  B  B  B  K 3",
      "L  B  B  B  K 4",
      "",
      "[SECCIONES]",
      "Q  ST1 A     1 -     1",
      "Q  ST1 I     1 -     1",
      "Q  ST1 E     1 -     1",
      "Q  ST1 A     2 -     2",
      "Q  ST1 I     2 -     2",
      "Q  ST1 E     2 -     2",
      "Q  ST1 A     3 -     3",
      "Q  ST1 I     3 -     3",
      "Q  ST1 E     3 -     3",
      "",
      "[CARGAS kN m]"};
  std::vector<std::string> l;
  for (const std::string& x : lineas_host(host("MATRICIAL-NL/obra.XMAT")))
    l.push_back(cp1252_a_utf8(x));
  EXPECT_EQ(l, esperado);
  EXPECT_TRUE(std::filesystem::exists(host("MATRICIAL-NL/secciones/ST1.SEC")));
}

TEST_F(ExportacionVasmo, CodigoDeCoaccionDeUnResorte) {
  TArchivoTexto f;
  f.asigna(sistema("c.txt"));
  ASSERT_TRUE(f.crea());
  escribe_coaccion_xmat(f, 5000);
  escribe_coaccion_xmat(f, 0);
  escribe_coaccion_xmat(f, 1e30);
  f.cierra();
  EXPECT_EQ(lee_bytes("c.txt"), "        5000.000  L  B ");
}

// Each part read back by the section reader keeps the area and second moment of the model's: the
// concrete rectangle, the profile as the rectangle √(12 Ia / Aa) deep and the layers 1 cm deep.
// Widths of 2 decimals in m would lose 2 % of the profile's area and 9 % of the first layer's.
TEST_F(ExportacionVasmo, SeccionLeidaConservaAreasEInercias) {
  exporta_modelo_xmat();
  const auto l = lineas_host(host("MATRICIAL-NL/secciones/ST1.SEC"));
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(cp1252_a_utf8(l[4]), "4 Número de partes");
  EXPECT_EQ(l[5], "T 0.000");
  seccion s;
  ecuaciones leyes;
  // The suite's material templates under the names the exported file gives.
  const auto plantillas =
      std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / ".." / ".." / "data" / "Materiales";
  std::filesystem::create_directories(host("mat"));
  for (const auto& [de, a] : {std::pair{"HA-40.MAT", "HA-40.mat"},
                              {"S-355.MAT", "S355.mat"},
                              {"B-500-S.MAT", "B500-S.mat"}})
    std::filesystem::copy_file(plantillas / de, host("mat") / a);
  const std::string materiales = sistema("mat");
  EXPECT_EQ(detencion([&] {
              lee_seccion_y_materiales(sistema("MATRICIAL-NL\\secciones"), materiales, "ST1", s,
                                       leyes);
            }),
            "");
  ASSERT_EQ(s.num_partes, 4);
  struct Caso {
    int parte;
    double area, inercia;  // m2, m4 (own second moment)
  };
  for (const Caso& c : {Caso{1, 0.5, 0.5 * 1.0 / 12}, Caso{2, 500e-4, 100000e-8},
                        Caso{3, 3.3e-4, 3.3e-4 * 1e-4 / 12}, Caso{4, 6.7e-4, 6.7e-4 * 1e-4 / 12}}) {
    const parte& p = s.partes[c.parte];
    double area = 0, momento = 0, inercia = 0, y = 0;
    for (int t = 1; t <= p.num_trapecios; ++t) {
      // Trapezoid t: widths b1 (top) and b2, height h, its top at depth y.
      const double b1 = p.b_sup[t], b2 = p.b_inf[t], h = p.canto[t];
      const double a = (b1 + b2) / 2 * h;
      const double yc = y + h * (b1 + 2 * b2) / (3 * (b1 + b2));
      const double i0 = h * h * h * (b1 * b1 + 4 * b1 * b2 + b2 * b2) / (36 * (b1 + b2));
      area += a;
      momento += a * yc;
      inercia += i0 + a * yc * yc;
      y += h;
    }
    inercia -= momento * momento / area;
    EXPECT_NEAR(area / c.area, 1.0, 1e-6) << "parte " << c.parte;
    EXPECT_NEAR(inercia / c.inercia, 1.0, 1e-6) << "parte " << c.parte;
  }
}

}  // namespace
