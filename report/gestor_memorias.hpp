#pragma once
// Report configurations of the bridge projects and the window that lists them.
//
// A configuration lists the sections of a project's report and the result files of each. Files:
// the project's BaseObra + ".MEMCFG", else the installation's CarpetaPrograma +
// "\RUdMem\ConfigMemoriaPorDefecto.CFG". Layout (8-bit text): lines before the one that begins
// with "[APARTADOS MEMORIA]" are ignored; after it, line by line:
//   "...Title"  level-3 section (title from the 4th character; an annex when it is "A" or "a")
//   "..Title"   level-2 section (from the 3rd character), ".Title" level 1 (from the 2nd);
//               a point anywhere makes a section line, tested in that order ("..." first);
//   any line without a point is dropped, and the line after it is a file of the last section:
//   "a-<file>"  the file named (the second field of the line split at "-"),
//   "e-<ext>"   the project's file BaseObra + "." + <ext>; a line beginning otherwise is dropped.
// Titles keep everything after the dots, the annex letter included. Section indexes are 0-based.
// A section line with nothing after its dots, a file before any section, and an empty line or the
// end of the file where a file is expected end the request with ErrorRango (the sections read
// before it stay); empty lines at the very end of the file end the reading quietly. A missing
// header ends the request after the header search's message.

#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace report {

// One file of a section.
struct TArchivo {
  std::string Nombre;  // a file path
};

// One section of the report.
struct TApartado {
  std::string Titulo;
  int Nivel = 1;            // 1 to 3
  unsigned char Anejo = 0;  // 1: an annex section
  int NumArchivos = 0;
  std::vector<TArchivo> Archivos;
};

// A report configuration.
class TMemoria {
 public:
  int NumApartados = 0;
  std::vector<TApartado> Apartados;
  std::string NombreBase;       // BaseObra when the project is a bridge-program one, else ""
  unsigned char CalculoRUd = 0;  // 1: the project data file ArchivoDatos ends in ".RUd"

  // Reads a configuration file (see above), forgetting the sections read before.
  void LeeArchivo(const std::string& archivo);
};

// The window "Gestor de Memorias": reads the project's configuration, or the installation's, and
// lists it. Only "Indice" > "Leer Archivo" does something; the other controls are placeholders.
class TGestorDeMemorias : public ui::Form {
 public:
  TGestorDeMemorias();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Indice1;                  // "Indice"
  ui::MenuItem* LeerArchivo1;             // "Leer Archivo"
  ui::MenuItem* GrabarArchivoModificado1;  // "Grabar Archivo Modificado"
  ui::MenuItem* ApSiguiente1;             // "Ap. Siguiente"
  ui::MenuItem* ApAnterior1;              // "Ap Anterior"
  ui::Memo* Memo1;                        // the listing
  ui::Label* Label1;                      // "Apartado"
  ui::Edit* Edit1;                        // section title
  ui::Label* Label2;                      // "Nivel"
  ui::Edit* Edit2;                        // level
  ui::Label* Label3;                      // "Anejo"
  ui::Edit* Edit3;                        // annex
  ui::CheckBox* CheckBox1;                // "Cálculo con RUd"
  ui::ListBox* ListBox1;                  // files of the section
  ui::ListBox* ListBox2;                  // files available
  ui::SpeedButton* SpeedButton1;          // "<<"
  ui::SpeedButton* SpeedButton2;          // ">>"

  TMemoria Memoria;  // the configuration, refilled by every reading

  // "Leer Archivo": reads the configuration and lists it in Memo1 (a section per line: its dots,
  // a blank and its title; each file on its own line after five blanks).
  void LeerArchivo1Click();
};

// The window's instance. It has the class's name without its "T".
extern TGestorDeMemorias* GestorDeMemorias;

}  // namespace report
