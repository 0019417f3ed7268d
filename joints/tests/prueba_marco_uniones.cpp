// The bolted-joint frame's life: its set-up flag and the global it leaves when destroyed.

#include <gtest/gtest.h>

#include <memory>

#include "joints/marco_uniones.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

TEST(MarcoUnionesAtornilladas, SeInicializaUnaVezYDejaLaGlobalAlDestruirse) {
  auto marco = std::make_unique<joints::TFrGoltUniones>();
  EXPECT_FALSE(marco->Inicializado);
  marco->InicializaFrame();
  EXPECT_TRUE(marco->Inicializado);

  joints::FrGoltUniones = marco.get();
  { joints::TFrGoltUniones otro; }  // another frame's end leaves the global be
  EXPECT_EQ(joints::FrGoltUniones, marco.get());
  marco.reset();
  EXPECT_EQ(joints::FrGoltUniones, nullptr);
}

}  // namespace

namespace {

using MarcoUnionesConModulo = PruebaUniones;

TEST_F(MarcoUnionesConModulo, PrepararElMarcoPreparaElModuloDeDatosYLoDejaListo) {
  joints::TFrGoltUniones marco;
  marco.InicializaFrame();
  EXPECT_TRUE(dm->UnionCargada);
  EXPECT_GT(dm->ListaPerfiles.Count(), 0);
  EXPECT_EQ(dm->ListaTR.Count(), 7);
  EXPECT_EQ(app::GammaM0, 1.0);
}

}  // namespace
