#pragma once
// The window that gathers the deformation planes of one section of one element of the model held
// by the non-linear analysis (BaseModeloNL, common/envolventes_nl.hpp) over every load phase into
// one file (tools/evolucion_plano_deformacion.hpp).

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace tools {

inline constexpr const char* kTituloPlanoDeformacion = "Evolución del plano de deformación";

class TPlanoDefF : public ui::Form {
 public:
  TPlanoDefF();

  ui::LabeledEdit* LabeledEdit1;  // "Barra Nº"
  ui::RadioGroup* RadioGroup1;    // "Sección de la Barra:", sections 1 to 3
  ui::Button* Button1;            // "Genera Archivo con PlDef."

  // Without a model open: the analysis's own message, and the window closes. Otherwise reads the
  // model (its node count) and the number given: a whole number from 1 to the node count, else
  // refused naming "Barra Nº", which stays marked in the window left open to put it right.
  // Then writes the gathered file of that element and the chosen section, says in a message what
  // it wrote, and closes.
  void Button1Click();
};

extern TPlanoDefF* PlanoDefF;

}  // namespace tools
