// The bearing factors of the bolt rows and the long-joint or pin-plate table of the distance
// checks, with the factors they store in the bolt rows.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::TablaFactoresAplastamiento(int, TNivel_TR&, ui::DataSet&) {}
void TMiDM1::TablaUnionLarga(int, TNivel_TR&, ui::DataSet&) {}

}  // namespace joints
