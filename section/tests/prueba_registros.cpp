/*
 * Checks the section records' initial values, the index limits beyond which their tables throw
 * ErrorRango, and that copying a section duplicates its nested tables.
 */
#include <gtest/gtest.h>

#include "common/errores.hpp"
#include "section/registros.hpp"

TEST(Registros, LimitesDeLasTablasYValoresIniciales) {
  seccion s;
  EXPECT_EQ(s.cierre_entero, 2);
  EXPECT_DOUBLE_EQ(s.cierre_real, 0.03);
  EXPECT_TRUE(s.cierre_opciones[7]);
  EXPECT_EQ(s.partes[1].grupo, 1);
  EXPECT_EQ(s.partes[50].material_extra, "X");
  EXPECT_THROW(s.partes[51], ErrorRango);
  EXPECT_THROW(s.partes[0], ErrorRango);
  EXPECT_THROW(s.partes[1].y[501], ErrorRango);
  EXPECT_THROW(s.partes[1].b_sup[11], ErrorRango);
  ecuaciones leyes;
  EXPECT_THROW(leyes[101], ErrorRango);
  EXPECT_THROW(leyes[1].tensiones_compresion[51], ErrorRango);
  // Lower bounds differ between tables: index 0 is valid here, while partes rejects it.
  EXPECT_NO_THROW(leyes[1].tensiones_compresion[0]);
  TSeccionPorTrapecios t;
  EXPECT_THROW(t.canto[21], ErrorRango);
}

TEST(Registros, UnaCopiaEsIndependiente) {
  seccion a;
  a.num_partes = 1;
  a.partes[1].y[3] = 2.5;
  seccion b = a;
  b.partes[1].y[3] = 1.0;
  EXPECT_DOUBLE_EQ(a.partes[1].y[3], 2.5);
  // One differing coordinate in one part is enough to make two sections unequal.
  EXPECT_FALSE(a == b);
}
