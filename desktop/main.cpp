// The suite's program `golt`: the start-up shared with the tests (arranque.hpp): the command line,
// Qt's application, the program folder, locale, font and translations, the desktop, every window
// created, the handbook's main window (or the program named on the command line) shown, and the
// message loop.

#include "desktop/arranque.hpp"

int main(int argc, char** argv) { return escritorio::ejecuta_programa(argc, argv); }
