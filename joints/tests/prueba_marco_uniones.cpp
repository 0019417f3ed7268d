// The bolted-joint frame's life: its set-up flag and the global it leaves when destroyed.

#include <gtest/gtest.h>

#include <memory>

#include "joints/marco_uniones.hpp"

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
