// The column of the shortening tool: its four data read from the first field of each text.

#include <gtest/gtest.h>

#include "tools/acortamiento_pilares.hpp"

using namespace tools;

namespace {

TEST(PilarAltura, LosCuatroDatosSeLeenDeSuPrimerCampo) {
  TPilarAltura p;
  EXPECT_TRUE(lee_datos_pilar_altura(p, " 12 plantas", "3", "14.5", " 2"));
  EXPECT_EQ(p.numero_plantas, 12);
  EXPECT_EQ(p.numero_pilar, 3);
  EXPECT_DOUBLE_EQ(p.intervalo_forjados, 14.5);
  EXPECT_DOUBLE_EQ(p.intervalo_pilar_forjado, 2.0);
}

}  // namespace
