// Every window the command line opens, and the handbook's main window, on the tests' screen: no
// caption, title or text control cut by its control or its parent, measured by the font's
// metrics, and no command of the menu bar left out of it (behind the bar's "››").

#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

class TextosVentanas : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
  }
};

TEST_F(TextosVentanas, LosTextosCabenEnCadaVentanaDelPrograma) {
  ASSERT_NE(escritorio::arranca(nullptr), nullptr);
  std::vector<const app::ProgramaSuite*> programas{nullptr};  // nullptr: the handbook
  for (const app::ProgramaSuite& p : app::programas())
    if (app::programa_construido(p)) programas.push_back(&p);
  ASSERT_GT(programas.size(), 20u);
  for (const app::ProgramaSuite* p : programas) {
    const std::string nombre = p == nullptr ? "prontuario" : std::string(p->nombre);
    ui::Form* ventana = app::ventana_programa(p);
    if (ventana == nullptr) {
      ADD_FAILURE() << nombre << ": sin ventana";
      continue;
    }
    ventana->Show();
    esc().pasa();
    espera(20);
    for (const std::string& t : prueba::textos_recortados(*ventana))
      ADD_FAILURE() << nombre << " (" << ventana->Name << ") " << t;
    for (const std::string& t : prueba::menus_ocultos(*ventana))
      ADD_FAILURE() << nombre << " (" << ventana->Name << ") " << t;
    ventana->Hide();
    esc().pasa();
  }
}

}  // namespace
