/*
 * Loads one section and its load cases from two tables of the same format, each filtered by its
 * own code.
 */
#include "tools/puente_pabellon.hpp"

namespace tools {

void lee_seccion_esfuerzos_pabellon(TSeccion& seccion, const std::string& archivo_secciones,
                                    const std::string& codigo_seccion,
                                    const std::string& archivo_esfuerzos,
                                    const std::string& codigo_esfuerzos) {
  seccion.LeeSeccionTrapecios(archivo_secciones, codigo_seccion, kSeparadorTablasPabellon);
  // A new TEsfuerzos drops earlier cases; LeeArchivo takes no arguments, so its settings must be
  // filled in first.
  seccion.esfuerzos = TEsfuerzos{};
  seccion.esfuerzos.archivo = archivo_esfuerzos;
  seccion.esfuerzos.separador = static_cast<char16_t>(kSeparadorTablasPabellon);
  seccion.esfuerzos.filtro = codigo_esfuerzos;
  seccion.esfuerzos.columna = kColumnaEsfuerzosPabellon;
  seccion.esfuerzos.LeeArchivo();
}

}  // namespace tools
