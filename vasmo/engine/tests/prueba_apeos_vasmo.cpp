// Shore and stay removal: the removed bar's axial force summed over the times of <job>.ESF and
// released as an equal and opposite pair of nodal loads along the bar's axis.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/apeos_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

const std::filesystem::path kDatos = std::filesystem::path(DATOS_PRUEBA) / "hipotesis";

// Bar 1 from node 1 to node 2, horizontal; bar 2 from node 2 up to node 3, vertical. The .ESF
// fixture holds three times with N = 1, 2, 3 for bar 1 and 2.5, 3.5, 4 for bar 2.
class ApeosVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    std::filesystem::copy_file(kDatos / "apeo.ESF", host("obra.ESF"));
    Barras[1].nudo1 = 1;
    Barras[1].nudo2 = 2;
    Barras[2].nudo1 = 2;
    Barras[2].nudo2 = 3;
    AnguloBarra[1] = 0.0;
    AnguloBarra[2] = std::numbers::pi / 2;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(ApeosVasmo, VerticalStayGivesAnEqualAndOppositePairOnAnEmptyHypothesis) {
  int num_cargas = 0;
  genera_hipotesis_quitar_apeo(sistema("obra"), 2, 2, num_cargas);
  ASSERT_EQ(num_cargas, 2);
  const carga_nudo& a = CargasNudo[1];
  const carga_nudo& b = CargasNudo[2];
  EXPECT_EQ(a.nudo, 2);  // node 1 of the bar first
  EXPECT_EQ(b.nudo, 3);
  EXPECT_DOUBLE_EQ(a.Fy, -10.0);
  EXPECT_DOUBLE_EQ(b.Fy, 10.0);
  EXPECT_NEAR(a.Fx, 0.0, 1e-14);
  EXPECT_DOUBLE_EQ(a.Fx + b.Fx, 0.0);
  EXPECT_DOUBLE_EQ(a.M + b.M, 0.0);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(ApeosVasmo, ExistingEntriesOfBothNodesChangeAndTheCountStays) {
  int num_cargas = 3;
  CargasNudo[1] = carga_nudo{2, 1.0, 0.0, 0.0, 0.0};
  CargasNudo[2] = carga_nudo{1, 0.0, 5.0, 0.5, 0.0};
  CargasNudo[3] = carga_nudo{2, 0.0, 0.0, 0.0, 0.0};  // a second entry of node 2 changes too
  genera_hipotesis_quitar_apeo(sistema("obra"), 2, 1, num_cargas);
  EXPECT_EQ(num_cargas, 3);
  EXPECT_DOUBLE_EQ(CargasNudo[2].Fx, -6.0);
  EXPECT_DOUBLE_EQ(CargasNudo[2].Fy, 5.0);
  EXPECT_DOUBLE_EQ(CargasNudo[2].M, 0.5);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 7.0);
  EXPECT_DOUBLE_EQ(CargasNudo[3].Fx, 6.0);
}

TEST_F(ApeosVasmo, WithoutForcesFileNothingChanges) {
  int num_cargas = 1;
  CargasNudo[1] = carga_nudo{2, 1.0, 0.0, 0.0, 0.0};
  genera_hipotesis_quitar_apeo(sistema("otra"), 2, 2, num_cargas);
  EXPECT_EQ(num_cargas, 1);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 1.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fy, 0.0);
}

}  // namespace
