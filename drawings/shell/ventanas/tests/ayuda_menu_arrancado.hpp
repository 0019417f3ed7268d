#pragma once
// The suite started as golt starts it, for the tests of a drawing program's entries in the
// drawing suite's menu: the menu's state as at program start before the start-up and after the
// test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/inicio.hpp"
#include "common/texto.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

class PruebaMenuPlanosArrancado : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    reinicia_menu_planos();
    app::arranca_programa();
  }
  void TearDown() override {
    PruebaAppArrancada::TearDown();
    reinicia_menu_planos();
  }
};

// The first entry of each of the menu's radio groups `grupos`, chosen with no job open, is
// refused for that, never as a program that is not built.
inline void exige_entradas_sin_obra(std::initializer_list<int> grupos) {
  ASSERT_NE(FormMenu, nullptr);
  for (int grupo : grupos) {
    SCOPED_TRACE(grupo);
    ui::RadioGroup& g = *FormMenu->RadioGroup[grupo];
    const std::string entrada = recorta(g.Items[0]);
    g.elige(0);
    ASSERT_FALSE(LineasMenu.empty());
    EXPECT_EQ(LineasMenu.back().rfind(entrada + " detenido (no hay obra elegida)", 0), 0u)
        << LineasMenu.back();
  }
}
