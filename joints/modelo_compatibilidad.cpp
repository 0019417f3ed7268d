// The compatibility model of a bolted joint: the lines of the linear program of each joint type.

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CreaMatrizCompatibilidad() {}

}  // namespace joints
