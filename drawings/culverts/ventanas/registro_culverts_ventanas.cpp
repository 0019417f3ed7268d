// The type-wall and underpass drawing programs join the drawing suite's menu at start-up.

#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/paso_inferior.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

void instala_programas_culverts() {
  instala_programa_murotipo();
  instala_programa_paso_inferior();
}

}  // namespace

namespace registro {

const RegistroBiblioteca& registro_culverts_ventanas() {
  static const RegistroBiblioteca r{
      .filas = {}, .programas = {}, .archivos = {}, .instala = instala_programas_culverts};
  return r;
}

}  // namespace registro
