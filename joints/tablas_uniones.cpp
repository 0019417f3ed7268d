// Display tables of the joint data module (bolt properties, reinforcement and slab, profile
// strips, design forces) and the handlers that keep the input tables and the joint objects in step.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::LlenaPropiedadesTornillo() {}
void TMiDM1::LlenaDatosArmaduraLosa() {}
void TMiDM1::CreaDiscretizacion() {}
void TMiDM1::MuestraSolicitaciones() {}
void TMiDM1::sArmPasivaDataChange(ui::Campo*) {}
void TMiDM1::sChapaFrontalDataChange(ui::Campo*) {}
void TMiDM1::sDistPerfilDataChange(ui::Campo*) {}
void TMiDM1::sDistTRDataChange(ui::Campo*) {}
void TMiDM1::sRefuerzoDataChange(ui::Campo*) {}
void TMiDM1::sSolicitacionesDataChange(ui::Campo*) {}
void TMiDM1::sTornillosDataChange(ui::Campo*) {}
void TMiDM1::TornillosAfterScroll() {}
void TMiDM1::Timer1Timer() {}

}  // namespace joints
