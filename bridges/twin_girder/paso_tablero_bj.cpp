/*
 * Shows the step's title and its reading message, then fills one TableroPasoBJ, girders first.
 * Because barra_accion is a reference, a caller that passed null gets the principal sink back.
 */
#include "bridges/twin_girder/paso_tablero_bj.hpp"

#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"

TableroPasoBJ abre_paso_tablero_bj(const std::string& titulo, SalidaEstado* barra_paso,
                                   SalidaEstado*& barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  if (!titulo.empty()) muestra_en_salida(barra_paso, titulo);
  muestra_en_salida(barra_accion, "Leyendo datos del puente");
  TableroPasoBJ paso;
  lee_tablero_vigas(ArchivoDatos, paso.tablero);
  lee_divisiones_tablero_bj(paso.vanos, paso.divisiones);
  return paso;
}
