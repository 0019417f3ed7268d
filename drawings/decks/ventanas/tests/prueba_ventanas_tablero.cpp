// The five deck programs after the suite's own start-up: the menu's deck groups ("Geometría del
// Pretensado", "Armadura del Tablero", "Geometría del Tablero", "Armadura del Tablero en planta",
// "Despiece del Tablero") reach the runs the start installed. With no job open each entry is
// refused for that, never as a program that is not built.

#include <gtest/gtest.h>

#include "common/lstcondp.hpp"
#include "drawings/shell/ventanas/tests/ayuda_menu_arrancado.hpp"

namespace {

class vta_Ventanas : public PruebaMenuPlanosArrancado {};

}  // namespace

TEST_F(vta_Ventanas, TheStartInstallsTheFiveRunsTheMenuCalls) {
  const TablaConductoresPlanos& c = ConductoresPlanos;
  EXPECT_TRUE(c.crea_cdl_pretensado_tablero);
  EXPECT_TRUE(c.crea_cdl_armadura_tablero);
  EXPECT_TRUE(c.crea_cdl_geometria_tablero);
  EXPECT_TRUE(c.crea_cdl_armadura_planta_tablero);
  EXPECT_TRUE(c.crea_despiece_tablero);
  ASSERT_TRUE(BaseObra.empty());
  exige_entradas_sin_obra({1, 2, 3, 4, 7});
}
