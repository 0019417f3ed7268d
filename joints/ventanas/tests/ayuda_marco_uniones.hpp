#pragma once
// The bolted-joint frame over a joint defined by hand (PruebaUnionResuelta): the frame is created,
// an empty compatibility matrix stands ready, and `muestra_union` makes the frame show the
// fixture's joint type and combos and become the window the data module reads.

#include <memory>
#include <vector>

#include "joints/matriz_compatibilidad.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/ventanas/marco_uniones.hpp"

class PruebaMarcoUnion : public PruebaUnionResuelta {
 protected:
  void SetUp() override {
    PruebaUnionResuelta::SetUp();
    marco = std::make_unique<joints::TFrGoltUniones>();
    dm->Marco = &vista;  // the fixture defines the joint through its stub window
    joints::MatrizCompatibilidad = std::make_unique<joints::TMat_Compatibilidad>();
  }
  void TearDown() override {
    marco.reset();
    PruebaUnionResuelta::TearDown();
  }
  // The fixture's joint as the frame shows it.
  void muestra_union() {
    marco->JvRollOut1->Tag = vista.Tipo;
    const std::vector<ui::ComboBoxEx*> combos = {
        marco->ComboBoxEx1, marco->ComboBoxEx2, marco->ComboBoxEx3, marco->ComboBoxEx4,
        marco->ComboBoxEx5, marco->ComboBoxEx6, marco->ComboBoxEx7, marco->ComboBoxEx8};
    for (const auto& [n, texto] : vista.Combos) combos[n - 1]->Text = texto;
    dm->Marco = marco.get();
  }

  std::unique_ptr<joints::TFrGoltUniones> marco;
};
