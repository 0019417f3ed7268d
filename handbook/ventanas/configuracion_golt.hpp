#pragma once
// The configuration window of the handbook, `TConfigF`: language, design code and analysis values.
// The defaults file "GOLT1.CFG" of the program folder and its reader are the engine's,
// handbook/configuracion.hpp.
//
// The code tree: first-level nodes are the families, their children the sub-entries; a node's
// Index() is its family or sub-entry number. Node order (depth first) is the order of the
// "[TreeView1]" block of the language file:
//   0 "Eurocodes": 0 "Recommended NDPs", 1 "Deutschland", 2 "España", 3 "France", 4 "Italia",
//                  5 "U.K."
//   1 "Spanish Code": 0 "Código Técnico", 1 "EAE"
// Languages: buttons 0 to 3, stored language files "\IDIOMAS\textos.esp.txt", "textos.eng.txt",
// "textos.fra.txt", "textos.udf.txt"; applying copies the chosen one over "\IDIOMAS\textos.txt".
// National parameters: the chosen file of "\Normas\" is copied over "\Normas\NDPs.Txt". Both
// copies leave an active file that holds the chosen text already as it is
// (copia_archivo_si_cambia). An active file that cannot be written (a read-only program folder)
// is reported once and keeps its text, and the choice gives way to it: the window shows the
// language or annex whose stored file the active one holds (no language button, or the
// "Eurocodes" family node, when it holds none of them), and the project file keeps the language
// or code it held.

#include "handbook/configuracion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"

namespace app {

class TConfigF : public ui::Form {
 public:
  TConfigF();

  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // apply
  ui::Label* Label1;            // "Idioma"
  ui::ButtonGroup* ButtonGroup2;  // the language buttons
  ui::Label* Label2;            // "Norma"
  ui::TreeView* TreeView1;      // the code tree
  // "Analisis: Longitud Barras", "ELU: Nº Ptos. Diag. Interacción NM", "Nº Ptos. Diag. M-1/r".
  ui::LabeledEdit* LabeledEdit1;
  ui::LabeledEdit* LabeledEdit2;
  ui::LabeledEdit* LabeledEdit3;
  ui::ButtonGroup* ButtonGroup1;  // hidden, unused

  // Applies the configuration: language file and texts, steel standards, code switches and
  // national parameters, code captions of the main window, analysis values, the project file
  // (when a project is open) and the message texts. A language or national-parameter file that
  // cannot be written leaves the former one in force, as above.
  void ToolButton1Click();

  // Selects the code of a project: with `subentrada` -1 the first family node of index
  // `familia`, else the first sub-entry node of index `subentrada` under a family of index
  // `familia`; the first node when none matches.
  void SeleccionaNorma(int familia, int subentrada);
  // Selects language button `idioma` (button 0 when it is not one of them).
  void SeleccionaIdioma(int idioma);
  // Shows the analysis values in the three edits (the length with two decimals).
  void MuestraValoresAnalisis(double longitud, int puntos_nm, int puntos_mc);
};

extern TConfigF* ConfigF;

}  // namespace app
