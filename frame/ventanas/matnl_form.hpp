#pragma once
// The progress window of the non-linear frame analysis ("Matricial No Lineal"):
// its status bar shows phase, section and convergence factors while the run works and its chart the
// convergence factors of the phase's iterations.

#include <string>

#include "frame/nolineal/calculo_nl.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"

namespace frame_ventanas {

class TMatNLForm1 : public ui::Form {
 public:
  TMatNLForm1();

  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // runs the analysis
  ui::StatusBar* StatusBar1;    // three panels: 160, 120, 420 (the rest of the bar)
  ui::Chart* Chart1;            // 22 series; 0..2 are the convergence factors

  // Runs the analysis on the job globals; with mensaje_final the result is announced. False when
  // the run was stopped (after its message), true when it went to its end, converged or not. While
  // it works the panels show phase and iteration, bar and section, and the convergence factors; at
  // the end the whole bar (and its hint, for a text longer than the window is wide) says it
  // finished and where its results are, or that it was abandoned (leaving no result file) and
  // why: "Abandonado, sin resultados: <the reason, whole>".
  bool MatNLCalculoDef1Click(bool mensaje_final);
  // What the last run that went to its end reported (whether every phase converged, the first
  // that did not, the sections left without equilibrium): a caller that runs the analysis through
  // this window reads it here.
  ResultadoNoLineal Resultado;
  // Redraws the chart from the phase's convergence table.
  void dibuja_convergencia_iteraciones(int fase, bool esf_tot);

 private:
  // The end of a run, across the whole bar (the progress panels are of no more use then).
  void muestra_final(const std::string& texto);
  // The progress panels again, as a run starts.
  void muestra_progreso();
};

extern TMatNLForm1* MatNLForm1;

}  // namespace frame_ventanas
