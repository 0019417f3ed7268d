#pragma once
// Report configurations of the bridge projects, read here and listed by the report manager window
// (report/ventanas/gestor_memorias.hpp).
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

}  // namespace report
