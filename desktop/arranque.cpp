#include "desktop/arranque.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "app/inicio.hpp"
#include "common/archivos_usuario.hpp"
#include "common/lstcondp.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/estilo_qt.hpp"
#include "desktop/filtro_decimal.hpp"
#include "ui/aplicacion.hpp"
#include "ui/form.hpp"

namespace escritorio {

namespace {

std::unique_ptr<QTranslator> traduccion_qt;

// Qt's own texts (file dialogs, standard buttons, context menus of edits) in Spanish, from the
// system's Qt translations.
void carga_traducciones() {
  if (traduccion_qt) return;
  auto t = std::make_unique<QTranslator>();
  if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;  // not installed: Qt's texts stay in English
  QCoreApplication::installTranslator(t.get());
  traduccion_qt = std::move(t);
}

}  // namespace

void prepara_entorno() {
  // The tables and templates of the program folder stand beside the executable.
  CarpetaPrograma = ruta_ui(QCoreApplication::applicationDirPath());
  // What the suite keeps for each user goes to the user's own folder (an install may keep the
  // program folder read-only).
  CarpetaUsuario = carpeta_usuario_entorno();
  // Numbers are read and written with "." whatever the user's locale (Qt has set it by now).
  std::setlocale(LC_NUMERIC, "C");
  // The forms were designed for this font; scroll bars are drawn as their platform drew them.
  QApplication::setFont(fuente_qt(ui::Fuente{}));
  instala_estilo();
  carga_traducciones();
  instala_escritorio();
  // The main window's painting installs the keypad hook; it acts only while the accepted decimal
  // separator is not ".", so it is in place from the start.
  instala_filtro_decimal();
}

ui::Form* arranca(const app::ProgramaSuite* programa) {
  app::arranca_programa();
  QApplication::setApplicationName(qs(ui::Application().Title));
  // The designs' captions are noted before any handler runs.
  if (Escritorio* e = escritorio_actual()) e->pasa();
  return app::ventana_programa(programa);
}

void termina() {
  // Every window and data module is destroyed (their destruction handlers run) before the
  // desktop goes.
  ui::Application().destruye_todo();
  app::reinicia_arranque();
  desinstala_filtro_decimal();
  desinstala_escritorio();
  if (traduccion_qt) {
    QCoreApplication::removeTranslator(traduccion_qt.get());
    traduccion_qt.reset();
  }
}

std::vector<std::string> argumentos_programa(int argc, const char* const* argv) {
  // Qt's options that take a value in the next argument (also written with two hyphens).
  static const std::set<std::string_view> con_valor{
      "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
      "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style",
      "stylesheet"};
  std::vector<std::string> r;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (!a.empty() && a.front() == '-') {
      a.remove_prefix(a.size() > 1 && a[1] == '-' ? 2 : 1);
      if (a.find('=') == std::string_view::npos && con_valor.count(a) != 0) ++i;
      continue;
    }
    r.emplace_back(a);
  }
  return r;
}

int ejecuta_programa(int& argc, char** argv) {
  // A command line that opens nothing is refused before Qt looks for a screen.
  const app::PeticionPrograma peticion =
      app::interpreta_argumentos(argumentos_programa(argc, argv));
  if (!peticion.error.empty()) {
    std::fputs(peticion.error.c_str(), stderr);
    return 2;
  }
  QApplication aplicacion(argc, argv);
  prepara_entorno();
  ui::Form* ventana = arranca(peticion.programa);
  ui::Application().Run(ventana);
  termina();
  return 0;
}

}  // namespace escritorio
