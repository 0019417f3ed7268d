#pragma once
// The section engine's windows on the composite-bridge program's windows.

#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"

namespace bridges::composite {

// The section engine's windows (ventanas_motor_mixta.hpp) on this program's windows: the results
// window (shown, its rich-text box, its status bar, a stress state drawn on its image by
// dibuja_estado_seccion_resultados) and the progress window of the ultimate-curvature search
// (QVpZEVUForm6, dialogos_seccion_zevu.hpp; nothing shown while it does not exist).
class VentanasMotorZevu : public VentanasMotorMixta {
 public:
  explicit VentanasMotorZevu(TQVpZEVU2Res& resultados) : resultados_(resultados) {}
  void muestra_progreso_agotamiento(const std::string& etiqueta1,
                                    const std::string& etiqueta2) override;
  void muestra_resultados() override;
  SalidaProgreso& caja_resultados() override;
  SalidaEstado& estado_resultados() override;
  void dibuja_estado_seccion(const seccion_mixta& seccion, int punto, double momento,
                             double curvatura) override;

 private:
  TQVpZEVU2Res& resultados_;
};

}  // namespace bridges::composite
