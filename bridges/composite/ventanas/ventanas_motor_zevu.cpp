// The section engine's windows on the composite-bridge program's windows.

#include "bridges/composite/ventanas/ventanas_motor_zevu.hpp"

#include <string>

#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"

namespace bridges::composite {

// The window pointer is looked up at each call, so the search may run before that window exists:
// both labels are then dropped and the search goes on.
void VentanasMotorZevu::muestra_progreso_agotamiento(const std::string& etiqueta1,
                                                     const std::string& etiqueta2) {
  if (QVpZEVUForm6 != nullptr) QVpZEVUForm6->muestra_progreso(etiqueta1, etiqueta2);
}

void VentanasMotorZevu::muestra_resultados() { resultados_.Show(); }

// The box belongs to the results window, which must outlive the returned reference; RichEdit1 is
// dereferenced untested, so it must already be created.
SalidaProgreso& VentanasMotorZevu::caja_resultados() { return *resultados_.RichEdit1; }

SalidaEstado& VentanasMotorZevu::estado_resultados() { return *resultados_.StatusBar1; }

void VentanasMotorZevu::dibuja_estado_seccion(const seccion_mixta& seccion, int punto,
                                              double momento, double curvatura) {
  dibuja_estado_seccion_resultados(seccion, punto, momento, curvatura);
}

}  // namespace bridges::composite
