// The pier geometry and reinforcement programs join the drawing suite's menu at start-up.

#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

void instala_programas_piers() {
  instala_programa_geometria_pilas();
  instala_programa_armadura_pilas();
}

}  // namespace

namespace registro {

const RegistroBiblioteca& registro_piers_ventanas() {
  static const RegistroBiblioteca r{
      .filas = {}, .programas = {}, .archivos = {}, .instala = instala_programas_piers};
  return r;
}

}  // namespace registro
