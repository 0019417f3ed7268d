// The twin-girder main window on screen (offscreen) after the program's own start-up: the menu
// binds "Guardar" to Ctrl+S as well as to its own Ctrl+G and gives "Salir" no key; letters typed
// into the job's text and Ctrl+S's action write the file; the window's close box with edits not
// saved asks first, and Cancelar keeps the window on screen with its text.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_ejemplo_bijacena.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;

class GuardarBijacena : public prueba::EscritorioBijacena {
 protected:
  // The item of the "Archivo" menu whose text is `texto`, as the desktop shows it.
  static QAction* accion_archivo(QMainWindow& ventana, const QString& texto) {
    const QList<QAction*> titulos = ventana.menuWidget()->actions();
    if (titulos.isEmpty() || titulos[0]->menu() == nullptr) return nullptr;
    for (QAction* a : titulos[0]->menu()->actions())
      if (a->text() == texto) return a;
    return nullptr;
  }

  // Lines of a file written by the suite (CR LF).
  static std::vector<std::string> lineas(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> l;
    for (std::string x; std::getline(f, x);) {
      if (!x.empty() && x.back() == '\r') x.pop_back();
      l.push_back(x);
    }
    return l;
  }
};

TEST_F(GuardarBijacena, CtrlSGuardaYElCierreConCambiosPregunta) {
  const fs::path obra = carpeta / "obra" / "obra.RUd";
  fs::create_directories(obra.parent_path());
  std::ofstream(obra, std::ios::binary) << "Obra de prueba\r\n**DATOS_GENERALES\r\n1 4\r\n**OPC\r\n"
                                        << ruta_sistema(carpeta / "obra" / "proyecto.CPA")
                                        << "\r\n"
                                        << ruta_sistema(carpeta / "obra") << "\\\r\n";
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"bijacena"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
      escritorio::arranca(peticion.programa));
  ASSERT_NE(v, nullptr);
  v->Show();
  esc().pasa();
  ui::servicios_registrados().archivos.push_back(ruta_sistema(obra));
  v->Abrir1->Click();
  esc().pasa();

  auto* ventana = qobject_cast<QMainWindow*>(escritorio::widget_de(*v));
  ASSERT_NE(ventana, nullptr);
  QAction* guardar = accion_archivo(*ventana, "&Guardar");
  QAction* salir = accion_archivo(*ventana, "&Salir");
  ASSERT_NE(guardar, nullptr);
  ASSERT_NE(salir, nullptr);
  EXPECT_EQ(guardar->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+G"), QKeySequence("Ctrl+S")}));
  EXPECT_TRUE(salir->shortcuts().isEmpty());

  // Two letters typed where the text's cursor stands (its start), then what Ctrl+S runs.
  QWidget* memo = escritorio::widget_de(*v->Memo1);
  ASSERT_NE(memo, nullptr);
  for (const char c : std::string("ab")) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(memo, &k);
  }
  esc().pasa();
  ASSERT_TRUE(v->Guardar1->Enabled);
  guardar->trigger();
  esc().pasa();
  EXPECT_FALSE(v->Guardar1->Enabled);
  const std::vector<std::string> guardadas = lineas(obra);
  ASSERT_EQ(guardadas.size(), 6u);
  EXPECT_EQ(guardadas.front(), "abObra de prueba");

  // Typed again: the close box asks; Cancelar keeps the window and the edits.
  QKeyEvent k(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
  QApplication::sendEvent(memo, &k);
  esc().pasa();
  const std::vector<ui::Pedido> preguntas = cierra_cancelando(*ventana);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0].texto, "¿Guardar los cambios de " + ruta_pantalla(ArchivoDatos) + "?");
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(v->Guardar1->Enabled);
  EXPECT_EQ(lineas(obra), guardadas);
}

}  // namespace
