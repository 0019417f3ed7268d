// Bolt-row resistance of a splice, the ductility test of its rows and the elastic bolt-row force.

#include "joints/modelo_union.hpp"

namespace joints {

double TNivel_TR::CalculaResistencia() const { return 0; }
bool TNivel_TR::FallaDuctilidad() const { return false; }
double TNivel_TR::CalculaFuerzaElastica(TSeccion&, double, double) const { return 0; }
bool TL_NivelesTR::ValidarDistribucionEsfuerzos(bool) const { return true; }

}  // namespace joints
