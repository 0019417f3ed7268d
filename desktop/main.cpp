// The suite's program `golt`: the start-up shared with the tests (arranque.hpp): the command line,
// Qt's application, the program folder, locale, font and translations, the desktop, every window
// created, the handbook's main window (or the program named on the command line) shown, and the
// message loop. Before it, the process settles its heap (proceso.hpp).

#include "common/proceso.hpp"
#include "desktop/arranque.hpp"

int main(int argc, char** argv) {
  reinicia_con_paginas_grandes(argv);
  return escritorio::ejecuta_programa(argc, argv);
}
