// The five deck drawing programs join the drawing suite's menu at start-up.

#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/despiece_programa_tablero.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

// Reached through the instala field of the record below, so asking for the record installs nothing
// until that function is called.
void instala_programas_decks() {
  instala_programa_geometria_tablero();
  instala_programa_pretensado_tablero();
  instala_programa_armadura_tablero();
  instala_programa_armadura_planta_tablero();
  instala_programa_despiece_tablero();
}

}  // namespace

namespace registro {

const RegistroBiblioteca& registro_decks_ventanas() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and is the same each time. The three lists stay empty: this library contributes just its
  // install function.
  static const RegistroBiblioteca r{
      .filas = {}, .programas = {}, .archivos = {}, .instala = instala_programas_decks};
  return r;
}

}  // namespace registro
