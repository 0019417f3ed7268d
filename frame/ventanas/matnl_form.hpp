#pragma once
// The progress window of the non-linear frame analysis ("Matricial No Lineal"):
// its status bar shows phase, section and convergence factors while the run works and its chart the
// convergence factors of the phase's iterations.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"

namespace frame_ventanas {

class TMatNLForm1 : public ui::Form {
 public:
  TMatNLForm1();

  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // runs the analysis
  ui::StatusBar* StatusBar1;    // three panels: 200, 200, 150
  ui::Chart* Chart1;            // 22 series; 0..2 are the convergence factors

  // Runs the analysis on the job globals; with mensaje_final the result is announced. False when
  // the run was stopped (after its message), true when it went to its end, converged or not. At
  // the end the last status panel says it finished and where its results are, or that it was
  // abandoned (leaving no result file) and why.
  bool MatNLCalculoDef1Click(bool mensaje_final);
  // Redraws the chart from the phase's convergence table.
  void dibuja_convergencia_iteraciones(int fase, bool esf_tot);

 private:
  // The end of a run in the last panel, the one that takes the rest of the bar.
  void muestra_final(const std::string& texto);
};

extern TMatNLForm1* MatNLForm1;

}  // namespace frame_ventanas
