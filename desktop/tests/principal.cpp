// The tests' own main: a QApplication, offscreen when no platform was chosen, on a virtual screen
// of 1600 x 1000 pixels at 96 dpi (the size the windows are checked at); then the program's own
// preparation (program folder, user's folder, locale, font, translations, desktop), as `golt` has
// it. The user's configuration folder ($XDG_CONFIG_HOME) is a scratch folder of the process, so
// that what the suite keeps per user (recent projects, a study's diagrams) and what Qt keeps never
// reach the real user's, and it is removed at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "common/tests/salida_pruebas.hpp"
#include "desktop/arranque.hpp"

namespace {

// The offscreen platform's description of its one screen.
constexpr const char* kPantallaVirtual =
    R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

int main(int argc, char** argv) {
  const QString plataforma = qEnvironmentVariable("QT_QPA_PLATFORM");
  QString configuracion;
  if (plataforma.isEmpty() || plataforma == "offscreen") {
    configuracion = QDir::temp().filePath(
        QStringLiteral("desktop_tests_pantalla_%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(configuracion);
    if (f.open(QIODevice::WriteOnly)) f.write(kPantallaVirtual);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuracion).toUtf8());
  }
  const QString usuario = QDir::temp().filePath(
      QStringLiteral("desktop_tests_usuario_%1").arg(QCoreApplication::applicationPid()));
  QDir(usuario).removeRecursively();
  QDir().mkpath(usuario);
  qputenv("XDG_CONFIG_HOME", usuario.toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  int r = 0;
  {
    QApplication aplicacion(argc, argv);
    escritorio::prepara_entorno();
    r = salida_pruebas(RUN_ALL_TESTS());
    escritorio::termina();
  }
  if (!configuracion.isEmpty()) QFile::remove(configuracion);
  QDir(usuario).removeRecursively();
  return r;
}
