// Readers of the joint's input tables into the joint objects, by row position.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::LeeSolicitaciones() {}
void TMiDM1::LeeChapas() {}
void TMiDM1::LeeRefuerzo() {}
void TMiDM1::LeeArmaduraLosa() {}
void TMiDM1::LeeDistanciasPerfil() {}
void TMiDM1::LeeTornillosNiveles() {}

}  // namespace joints
