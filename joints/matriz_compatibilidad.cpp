#include "joints/matriz_compatibilidad.hpp"

namespace joints {

std::unique_ptr<TMat_Compatibilidad> MatrizCompatibilidad;
bool DistribucionPorCompatibilidad = true;
double GammaMedUnion = 0;
double ZLimiteLosa = 0;
double ZFibraSuperiorLosa = 0;
double TensionLosaSuperior = 0;
double ToleranciaPL = 1e-11;
bool CompatibilidadResuelta = false;

void TMat_Compatibilidad::ActualizaResultados() { escribe_resultados_compatibilidad(); }

void resuelve_mat_compatibilidad() {}
void escribe_resultados_compatibilidad() {}

void reinicia_compatibilidad() {
  MatrizCompatibilidad.reset();
  DistribucionPorCompatibilidad = true;
  GammaMedUnion = ZLimiteLosa = ZFibraSuperiorLosa = TensionLosaSuperior = 0;
  ToleranciaPL = 1e-11;
  CompatibilidadResuelta = false;
}

}  // namespace joints
