#pragma once
// The CDL translator's two windows, created at start-up with the suite's other windows and shown
// by their own way in (no entry of the drawing-suite menu opens them):
//  - TCDLToDXFForm1 ("CDLtoDXF V2.0 --- TRADUCTOR DE CDLs"): the chosen CDL files listed in a
//    memo and the button that translates each into a ".dxf" beside it (traductor_cdl.hpp);
//  - TCDLToDXFForm2 ("CDLToDXFForm2"): the result of each file.
// The file dialog chooses several files at once: each confirmed run adds its files to the list,
// which the memo shows (host form) and which is emptied with the memo when the window is shown
// again.

#include <string>
#include <vector>

#include "drawings/shell/traductor_cdl.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

class TCDLToDXFForm1 : public ui::Form {
 public:
  TCDLToDXFForm1();

  ui::Label* Label1;            // "Lista de archivos"
  ui::Memo* Memo1;              // the chosen files, read-only
  ui::BitBtn* BitBtn1;          // opens the file dialog
  ui::Button* Button1;          // "TRADUCIR ARCHIVOS"
  ui::OpenDialog* OpenDialog1;  // "*.cdl|*.cdl", title "hola"

  // The folder of the base file "baseDxf.dxf": the program's start folder, remembered when the
  // window is created.
  std::string CarpetaBase;
  // The files chosen since the window was last shown, in order.
  std::vector<std::string> Archivos;

  void FormShow();
  // Runs the dialog; the files confirmed are added to the list and to the memo.
  void BitBtn1Click();
  // Translates each chosen file, shows the result window and hides this one.
  void Button1Click();
};

class TCDLToDXFForm2 : public ui::Form {
 public:
  TCDLToDXFForm2();

  ui::Label* Label1;   // the result, centred and word-wrapped
  ui::Memo* Memo1;     // several files: one line per file, read-only (hidden for one file)
  ui::Button* Button1;  // "Finalizar": closes both windows
  ui::Button* Button2;  // "Nueva traducción": back to the translator window

  // The results of the last run, one per file, set before the window is shown.
  std::vector<ResultadoCdl> Resultados;

  // The label: the result text of the file; for several files, how many were translated, and
  // the list below it one line per file with its name and its result (a long list scrolls). A
  // file written (or a drawing that could not be created) is named after its result.
  void FormShow();
  void Button1Click();
  void Button2Click();
};

// The results as one text: the file's own for one file, one line per file for several.
std::string texto_resultados_cdl(const std::vector<ResultadoCdl>& resultados);
// How many of several files were translated: "Los N archivos se han traducido correctamente", or
// "K de N archivos traducidos correctamente; los demás dicen por qué en la lista".
std::string resumen_resultados_cdl(const std::vector<ResultadoCdl>& resultados);

// The windows' instances (created with the suite's windows; nullptr until then).
extern TCDLToDXFForm1* CDLToDXFForm1;
extern TCDLToDXFForm2* CDLToDXFForm2;
