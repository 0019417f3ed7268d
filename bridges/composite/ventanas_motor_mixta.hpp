#pragma once
// What the composite-section engine shows in windows, without including one: the progress window
// of the ultimate-curvature search, and the composite results window (its rich-text box, its
// status bar and its image, where a stress state is drawn). The results window implements this
// interface and installs itself; tests install a recording implementation.
//
// With nothing installed (batch runs, the twin-girder checks, most tests) the engine skips what
// it would show there: the labels of the search, the results window's box and status bar and the
// drawing of a state. Files, message boxes (common/avisos.hpp) and the main window's status bar
// (common/salida_estado.hpp) do not go through here.
//
// Units of what is passed: moments in m·t, curvatures in 1/cm.

#include <string>

#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

struct seccion_mixta;

class VentanasMotorMixta {
 public:
  virtual ~VentanasMotorMixta() = default;

  // The progress window of the ultimate-curvature search, shown without waiting, with its first
  // label (the bending sense) and its second (the current curvature); painted at once.
  virtual void muestra_progreso_agotamiento(const std::string& etiqueta1,
                                            const std::string& etiqueta2) = 0;

  // The composite results window: shown; its rich-text box; its status bar.
  virtual void muestra_resultados() = 0;
  virtual SalidaProgreso& caja_resultados() = 0;
  virtual SalidaEstado& estado_resultados() = 0;

  // Draws on the results image, in this order and without clearing it: the active parts of the
  // section, its strain diagram, its stress diagram and the label of point `punto` (moment in
  // m·t, curvature in 1/cm).
  virtual void dibuja_estado_seccion(const seccion_mixta& seccion, int punto, double momento,
                                     double curvatura) = 0;
};

namespace detalle_ventanas_motor_mixta {
inline VentanasMotorMixta*& instaladas() {
  static VentanasMotorMixta* ventanas = nullptr;
  return ventanas;
}
}  // namespace detalle_ventanas_motor_mixta

// The installed windows; nullptr when there are none.
inline VentanasMotorMixta* ventanas_motor_mixta() { return detalle_ventanas_motor_mixta::instaladas(); }
// Installed by the results window (the caller keeps it alive); nullptr removes it.
inline void instala_ventanas_motor_mixta(VentanasMotorMixta* ventanas) {
  detalle_ventanas_motor_mixta::instaladas() = ventanas;
}

// Installs `ventanas` for the life of the object and puts back the ones installed before, also
// when the request stops on the way.
class VentanasMotorMixtaInstaladas {
 public:
  explicit VentanasMotorMixtaInstaladas(VentanasMotorMixta* ventanas)
      : anteriores_(ventanas_motor_mixta()) {
    instala_ventanas_motor_mixta(ventanas);
  }
  ~VentanasMotorMixtaInstaladas() { instala_ventanas_motor_mixta(anteriores_); }
  VentanasMotorMixtaInstaladas(const VentanasMotorMixtaInstaladas&) = delete;
  VentanasMotorMixtaInstaladas& operator=(const VentanasMotorMixtaInstaladas&) = delete;

 private:
  VentanasMotorMixta* anteriores_;
};
