// The integral-support window driven headless: the stepwise analysis filling one row a
// displacement, the sectional analysis against the engine's cracked section, the ratio search at
// the target stress, and the messages of the data it refuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/estructuras_integrales.hpp"
#include "tools/ventanas/ventana_estructuras_integrales.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class VentanaIntegral : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    v = std::make_unique<TEstrIntF>();
  }
  void TearDown() override {
    v.reset();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }
  std::string ultimo_aviso() const {
    const auto a = ui::servicios_registrados().avisos();
    return a.empty() ? std::string() : a.back();
  }
  bool sin_avisos() const { return ui::servicios_registrados().avisos().empty(); }
  std::unique_ptr<TEstrIntF> v;
};

}  // namespace

TEST_F(VentanaIntegral, ElCalculoPorEtapasLlenaUnaFilaPorDesplazamiento) {
  v->ValueListEditor1->SetCell(1, 8, "0.002-0.01");
  v->ValueListEditor1->SetCell(1, 9, "4");
  v->BitBtn3Click();
  EXPECT_TRUE(sin_avisos());
  EXPECT_EQ(v->StringGrid1->Cells(0, 2), "34.57");
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "0.26");
  ASSERT_EQ(v->StringGrid2->RowCount(), 6);
  EXPECT_EQ(v->StringGrid2->Cells(3, 0), "Sigmas [MPa]");
  const char* deltas[] = {"0.0020", "0.0040", "0.0060", "0.0080", "0.0100"};
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(v->StringGrid2->Cells(1, f), deltas[f - 1]);
    EXPECT_EQ(v->StringGrid2->Cells(0, f).rfind(std::to_string(f) + "-Ite1: ", 0), 0u);
  }
  v->StringGrid2->Col = 1;
  v->StringGrid2->Row = 5;
  v->CopiarDatos1Click();
  EXPECT_EQ(ui::servicios_registrados().portapapeles_texto, std::string("0.0100 \r"));

  // An even number of sections: the message, and the rows stay as they were.
  v->ValueListEditor1->SetCell(1, 1, "10");
  v->BitBtn3Click();
  EXPECT_EQ(ultimo_aviso(), "El número de secciones no es aceptable: debe ser impar");
  EXPECT_EQ(v->StringGrid2->RowCount(), 6);
  EXPECT_EQ(v->StringGrid2->Cells(1, 5), "0.0100");
}

TEST_F(VentanaIntegral, ElCalculoSeccionalDaLaFisuracionDeLaSeccion) {
  v->EjecutaCalculoSec1Click();
  EXPECT_EQ(v->StringGrid1->Cells(0, 1), "8.5");
  // 468 kNm with 637.5 kN: e = 0.734 m, far outside the core.
  const double nm = 200000 / 30891.0;
  const SeccionFisurada s = analiza_seccion_fisurada({8.5e-4, 8.5e-4}, {0.04, 0.26}, 0.3, 0.3, nm,
                                                     30891, 468 / 637.5, 468);
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 1), formatea_fijo(s.xn, 3));
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 2), formatea_fijo(s.kappa * 1000, 3));
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 6), formatea_fijo(30891 * 1000 * s.Ifn, 0));
  v->ValueListEditor2->SetCell(1, 1, "mucho");
  v->EjecutaCalculoSec1Click();
  EXPECT_EQ(ultimo_aviso(), "Error en la Entrada de Datos");
}

TEST_F(VentanaIntegral, ElDimensionadoBuscaLaCuantiaDeLaTensionObjetivo) {
  v->Dimensiona1Click();
  ASSERT_EQ(v->StringGrid2->ColCount(), 11);
  EXPECT_EQ(v->StringGrid2->Cells(9, 0), "rhox1000");
  ASSERT_EQ(v->StringGrid1->RowCount(), 3);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "0.040");
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "0.260");
  // The last evaluation of the last step sits at the target stress.
  double sigma = 0;
  ASSERT_TRUE(convierte_real(v->StringGrid2->Cells(3, 2), sigma)) << v->StringGrid2->Cells(3, 2);
  EXPECT_NEAR(sigma, 250, 0.5);
  v->ValueListEditor4->SetCell(1, 1, "x");
  v->Dimensiona1Click();
  EXPECT_EQ(ultimo_aviso(), "Error al leer el valor de la Tensión máxima");
}
