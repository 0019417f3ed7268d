#pragma once
// The walls program window "Programa MUROS.": four options in a radio group and one button that
// runs the chosen option (the runs are walls/ejecucion_muros.hpp). Every run first reads the
// project data file (job description, both groups of plan and elevation axes with their chainages
// and grades, the earth slope); then
//   0 "Encaje muros": the singular-point listings (.A01, .P01) and, for each wall, its placement
//     files M.LM1 and M.LM2 (and M.EM1 for a stepped foundation);
//   1 "Genera DXF": the drawing M.DXF of each wall, from the files of option 0;
//   2 "Cálculo muros": for each wall its stretches (M.TRM), the design listings of each stretch,
//     the reinforcement and quantity files and the Quarn work file;
//   3 "Ver opciones": shows the options window, whose drawing options "Genera DXF" reads first.
// Progress lines go to RichEdit1, status messages to StatusBar2. A wall that its design or its
// division into stretches refuses is stopped with its message; the other walls go on. Each option
// ends with a line in StatusBar2 that says it finished and where its files are, or why it
// stopped. A run's files are written whole or not at all: a wall stopped loses the files the run
// had written for it, and a run that stops loses every file it had written (files of earlier runs
// that it did not touch stay).
//
// File and folder names reach the screen in the host's form (ruta_pantalla); the globals keep the
// system's.

#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "walls/dxf_muros.hpp"
#include "ui/form.hpp"

namespace walls {

class TQVpMurosForm1 : public ui::Form {
 public:
  TQVpMurosForm1();

  ui::RadioGroup* RadioGroup1;  // "Opciones"
  ui::Button* Button1;          // "Ejecutar"
  ui::RichEdit* RichEdit1;      // progress log of the run
  ui::Memo* memo1;
  ui::Label* Label2;
  ui::Label* Label3;
  ui::Label* Label5;
  ui::StatusBar* StatusBar1;  // data folder and project data file
  ui::StatusBar* StatusBar2;  // status line of the run

  void FormActivate();
  void Button1Click();

  // The walls the last "Cálculo muros" stopped, in their order.
  std::vector<int> MurosDetenidos;
};

// The options window. "Genera DXF" reads its drawing options before it writes anything: the height
// of the station labels (Edit4) and the colours of the wall's concrete (Edit2) and of those labels
// (Edit3), each whole and within its range (walls/dxf_muros.hpp) or refused naming its field;
// the folder field (Edit1) is shown only.
class TQVpMurosForm2 : public ui::Form {
 public:
  TQVpMurosForm2();

  // The drawing options as typed; a refused field is marked, the window shown, and the request
  // ends with the refusal.
  OpcionesDibujoMuros LeeOpcionesDibujo();

  ui::Label* Label1;  // "Directorio OPC"
  ui::Edit* Edit1;
  ui::Label* Label2;  // "1: Generales"
  ui::Label* Label3;  // "-Altura textos guitarra de replanteo"
  ui::Edit* Edit4;
  ui::Label* Label4;  // "2. Dibujo DXF"
  ui::Label* Label5;  // "- Color Hormigón Muro: "
  ui::Edit* Edit2;
  ui::Label* Label6;  // "- Color Textos Guitarra de replanteo;"
  ui::Edit* Edit3;
  ui::RichEdit* RichEdit1;
};

// Opens the project data file the user named (`archivo` as given, in the host's form; a relative
// name is taken from the process's working folder). When it can be read it becomes the program's:
// ArchivoDatos and ArchivoCpa name it, its folder is CarpetaProyecto, CarpetaListado and the
// current folder, BaseObra and NombreObra its name without the extension; true. Otherwise the
// message "Error <code> en la apertura del fichero <archivo>" (the name as the user gave it), those
// names are left empty so that the window shows none as loaded, and false. The window's status
// bar is refreshed either way.
bool abre_archivo_datos_muros(const std::string& archivo);

extern TQVpMurosForm1* QVpMurosForm1;
extern TQVpMurosForm2* QVpMurosForm2;

}  // namespace walls
