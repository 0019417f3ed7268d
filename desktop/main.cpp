// The suite's program: Qt's application, the desktop in place of the headless backend and
// services, the program start (title and creation of every window), and the message loop.

#include <QApplication>
#include <clocale>

#include "app/inicio.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/filtro_decimal.hpp"
#include "ui/aplicacion.hpp"
#include "ui/form.hpp"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  // Numbers are read and written with "." whatever the user's locale (Qt has set it by now).
  std::setlocale(LC_NUMERIC, "C");
  // The forms were designed for this font.
  QApplication::setFont(escritorio::fuente_qt(ui::Fuente{}));

  escritorio::instala_escritorio();
  // The main window's painting installs the keypad hook; it acts only while the accepted decimal
  // separator is not ".", so it is in place from the start.
  escritorio::instala_filtro_decimal();

  app::arranca_programa();
  ui::Aplicacion& programa = ui::Application();
  QApplication::setApplicationName(escritorio::qs(programa.Title));
  // The designs' captions are noted before any handler runs.
  if (escritorio::Escritorio* e = escritorio::escritorio_actual()) e->pasa();

  programa.Run();

  // The end of the program: every window and data module is destroyed (their destruction
  // handlers run) before the desktop goes.
  programa.destruye_todo();
  escritorio::desinstala_escritorio();
  return 0;
}
