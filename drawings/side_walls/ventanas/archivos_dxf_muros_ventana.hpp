#pragma once
// The DXF file list window "Archivos DXF" (QVpdForm7) of the wall programs: the drawings ("*.dxf")
// of the drawings folder, listed afresh each time the window is shown; "Ver" opens the chosen one.
//
// The menu window has no embedded browser here: "Ver" hands the drawing to the desktop's program
// for it (the platform services' abre_documento) and says so in a message when nothing opened it.

#include <string>

#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

class TQVpdForm7 : public ui::Form {
 public:
  TQVpdForm7();

  FileListBox* FileListBox1;  // mask "*.dxf"
  ui::BitBtn* BitBtn1;        // "Ver"

  // Lists the drawings of `carpeta` (system form).
  void muestra_carpeta(const std::string& carpeta);
  // The chosen drawing (system form), "" when none is chosen.
  std::string archivo_elegido() const;
  void BitBtn1Click();
};

extern TQVpdForm7* QVpdForm7;
