/*
 * Keeps the one table of links in a function-local static and sends the part form and properties
 * table calls through it, so the callers do not depend on the module that binds them.
 */
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"

#include "common/avisos.hpp"

namespace app {

EnlacesPaginasSeccion& enlaces_paginas_seccion() {
  // Built on the first call, its links empty until a module assigns them.
  static EnlacesPaginasSeccion enlaces;
  return enlaces;
}

void funcion_no_disponible(const std::string& funcion) {
  detiene_con_mensaje("La función " + funcion +
                      " de las páginas de secciones no está disponible todavía.");
}

void carga_formulario_parte(TSeccion& seccion, int parte, bool ejes, bool ver_seccion) {
  llama_enlace(enlaces_paginas_seccion().CargaDatosFormularioParte, "CargaDatosFormularioParte",
               seccion, parte, ejes, ver_seccion);
}

void llena_tabla_propiedades(TSeccion& seccion, ui::DataSet& tabla, bool auxiliar, bool perfil) {
  llama_enlace(enlaces_paginas_seccion().LlenaTablaPropiedades, "LlenaTablaPropiedades", seccion,
               tabla, auxiliar, perfil);
}

}  // namespace app
