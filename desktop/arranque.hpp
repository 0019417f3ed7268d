#pragma once
// The start of the suite on the desktop: one path for the program's main() and for the tests that
// start the program, so that a test finds what the program finds.
//
//   prepara_entorno   what the process needs before any window, once, after the QApplication:
//                     the program folder `CarpetaPrograma` (the executable's folder, where the
//                     build copies the tables and templates of data/; system form, no trailing
//                     "\"), the user's folder of the suite `CarpetaUsuario` (from
//                     $XDG_CONFIG_HOME or $HOME: common/archivos_usuario.hpp), numbers read and
//                     written with "." whatever the locale, the font the forms were designed
//                     for, the style (desktop/estilo_qt.hpp), Qt's own dialogs in Spanish, the desktop as the window layer's
//                     backend with its services, and the keypad hook.
//   arranca           the program start (title, every window and data module created) and the
//                     window the program shows first: the handbook's main window, or the window
//                     of the program named on the command line.
//   termina           the end: every window and data module destroyed (their destruction handlers
//                     run), then the desktop and the translations go.
//   ejecuta_programa  main()'s body: the command line (refused before Qt opens a screen), Qt's
//                     application, the three steps above around the message loop; the exit
//                     status (2 for a command line it refuses, with the reason and the list of
//                     names on the standard error).

#include <string>
#include <vector>

#include "app/programas.hpp"

namespace ui {
class Form;
}

namespace escritorio {

void prepara_entorno();
ui::Form* arranca(const app::ProgramaSuite* programa);
void termina();
int ejecuta_programa(int& argc, char** argv);

// The arguments of the command line that are the program's (Qt's own options and their values
// left out).
std::vector<std::string> argumentos_programa(int argc, const char* const* argv);

}  // namespace escritorio
