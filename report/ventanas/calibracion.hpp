#pragma once
// Calibration of result files: a program's result file ("Archivo origen") compared number by
// number with a validated one ("Archivo final"), within a tolerance in percent and after the
// origin's values are multiplied by a unit factor (the rules of report/comparacion_resultados.hpp).
// The run stops at every line pair whose numbers differ, shows both files up to there and asks
// whether to go on. And the validation window, a maximised picture. Line numbers count from 1.
//
// The input checks and the answer "No" end the run after their message (the halt exception),
// leaving the windows as they are. When one file has lines left after the other one ended, those
// lines are reported before the end of the run.

#include <string>

#include "report/comparacion_resultados.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace report {

class TCalibrarForm : public ui::Form {
 public:
  TCalibrarForm();

  ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  ui::Edit* Edit1;  // origin file
  ui::Edit* Edit2;  // final file
  ui::Button *Button1, *Button2, *Button3;
  ui::Edit* Edit3;  // tolerance [%]
  ui::Edit* Edit4;  // first line read in the origin file
  ui::Edit* Edit5;  // first line read in the final file
  ui::Edit* Edit6;  // unit factor
  ui::Memo *Memo1, *Memo2;
  ui::OpenDialog* OpenDialog1;

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Edit1Change();
  void Edit2Change();

  // The comparison run. After the two files are named and readable, its numbers are read as
  // every typed number (ui/campos_numericos.hpp), before either file is read: the first line of
  // each file (a whole number from 1), the tolerance (>= 0 %) and the unit factor (> 0); a field
  // that does not give one is refused naming it and the run does not start.
  void compara_archivos_resultados();
  // Clears the memo and shows the first lines of the file, up to `lineas`.
  static void muestra_lineas_memo(const std::string& archivo, int lineas, ui::Memo& memo);
};

extern TCalibrarForm* CalibrarForm;

// ------------------------------------------------------------------------------------------------
// Validation picture

// The picture's file in the program folder.
std::string archivo_imagen_validacion();

class TQVpValidacion : public ui::Form {
 public:
  TQVpValidacion();
  ui::Image* Image1;
  ui::TrackBar* TrackBar1;  // no behaviour
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* zoom1;
  // Loads the picture when the window is first shown (a missing file leaves it empty).
  void FormShow();
  // "zoom": the picture fills its frame.
  void zoom1Click();
};

extern TQVpValidacion* QVpValidacion;

}  // namespace report
