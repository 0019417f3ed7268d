// Bolt-row geometry and bolt positions of every joint type, and the tables that show them.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::CalculaGeometriaNiveles() {}
void TMiDM1::CalculaCoordenadasTR() {}
void TMiDM1::MuestraPosicionesTornillos() {}

}  // namespace joints
