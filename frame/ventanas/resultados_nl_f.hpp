#pragma once
// The result windows of the non-linear frame analysis, on the job of the last run: the displacement
// history of one node, the convergence study of one bar section and the steel stresses against
// eccentricity of one section over the phases. The last two show their table in the shared results
// window.
//
// Their fields are read as every window reads a typed number (ui/campos_numericos.hpp) before
// anything is written: a node of the model (1 to its number of nodes), a load phase of the model
// (1 to its number of phases), a bar and a section from 1, a cover in m (>= 0, and less than the
// depth of the section, checked against the results); a field that does not give one is refused
// naming its caption, and the request ends there.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace frame_ventanas {

class TMatNLDesplNudo1 : public ui::Form {
 public:
  TMatNLDesplNudo1();

  ui::LabeledEdit* LabeledEdit1;  // "Nº del Nudo"
  ui::Button* Button1;            // "Genera Resultados"

  // Copies the node's lines of the accumulated displacements and says in a message what it wrote;
  // the window closes in every case.
  void Button1Click();
};

class TConvergenciaMatF : public ui::Form {
 public:
  TConvergenciaMatF();

  ui::Label* Label1;            // "Fase de Carga: "
  ui::Label* Label2;            // "Barra"
  ui::Label* Label3;            // "Sección"
  ui::ComboBox* ComboBox1;      // phase
  ui::ComboBox* ComboBox2;      // bar
  ui::ComboBox* ComboBox3;      // section
  ui::RadioGroup* RadioGroup1;  // "Parámetro"
  ui::Button* Button1;          // "GENERA GRÁFICO DE CONVERGENCIA"

  void Button1Click();
};

// Writes the convergence table of the phase, bar, section and parameter code (4, 5, 6, 7, 13) and
// shows it, with its chart, in the shared results window.
void genera_grafico_convergencia(int fase, int barra, int seccion, int codigo);

class TDeformacionesF : public ui::Form {
 public:
  TDeformacionesF();

  ui::Label* Label1;        // "Recubrimiento [m]"
  ui::Label* Label2;        // "Barra"
  ui::Label* Label3;        // "Sección"
  ui::ComboBox* ComboBox1;  // cover [m]
  ui::ComboBox* ComboBox2;  // bar
  ui::ComboBox* ComboBox3;  // section
  ui::Button* Button1;      // "Genera Resultados"

  void Button1Click();
};

extern TMatNLDesplNudo1* MatNLDesplNudo1;
extern TConvergenciaMatF* ConvergenciaMatF;
extern TDeformacionesF* DeformacionesF;

}  // namespace frame_ventanas
