// The pier programs after the suite's own start-up: the menu's "Geometría de Pilas" and
// "Armadura de Pilas" groups reach the runs the start installed. With no job open each entry is
// refused for that, never as a program that is not built.

#include <gtest/gtest.h>

#include "common/lstcondp.hpp"
#include "drawings/shell/ventanas/tests/ayuda_menu_arrancado.hpp"

namespace {

class vpi_Ventanas : public PruebaMenuPlanosArrancado {};

}  // namespace

TEST_F(vpi_Ventanas, TheStartInstallsBothRunsTheMenuCalls) {
  EXPECT_TRUE(ConductoresPlanos.crea_cdl_geometria_pilas);
  EXPECT_TRUE(ConductoresPlanos.crea_cdl_armadura_pilas);
  ASSERT_TRUE(BaseObra.empty());
  exige_entradas_sin_obra({5, 6});
}
