// The tests' own main: a QApplication (offscreen when no platform was chosen) with the desktop
// installed, as the program has it.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplicacion(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setFont(escritorio::fuente_qt(ui::Fuente{}));
  escritorio::instala_escritorio();
  const int r = RUN_ALL_TESTS();
  escritorio::desinstala_escritorio();
  return r;
}
