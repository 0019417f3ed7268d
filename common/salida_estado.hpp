#pragma once
// A place to show a short progress text (panel 0 of a window's status bar). Engines write their
// progress through this interface and never include a window; ui::StatusBar implements it.

#include <string>

class SalidaEstado {
 public:
  virtual ~SalidaEstado() = default;
  // Shows the text in the first panel, at once.
  virtual void muestra_estado(const std::string& texto) = 0;
};

// Shows `texto` in `salida`; nothing when there is none (a step run without a window).
inline void muestra_en_salida(SalidaEstado* salida, const std::string& texto) {
  if (salida != nullptr) salida->muestra_estado(texto);
}

namespace detalle_salida_estado {
inline SalidaEstado*& principal() {
  static SalidaEstado* salida = nullptr;
  return salida;
}
}  // namespace detalle_salida_estado

// The status bar of the program's main window; nullptr when there is none (tests, batch runs).
inline SalidaEstado* salida_estado_principal() { return detalle_salida_estado::principal(); }
// Installed by the window that owns it (the caller keeps it alive); nullptr removes it.
inline void instala_salida_estado_principal(SalidaEstado* salida) {
  detalle_salida_estado::principal() = salida;
}

// Installs `salida` as the principal sink for the life of the object and puts back the one
// installed before, also when the request stops on the way.
class SalidaEstadoInstalada {
 public:
  explicit SalidaEstadoInstalada(SalidaEstado* salida) : anterior_(salida_estado_principal()) {
    instala_salida_estado_principal(salida);
  }
  ~SalidaEstadoInstalada() { instala_salida_estado_principal(anterior_); }
  SalidaEstadoInstalada(const SalidaEstadoInstalada&) = delete;
  SalidaEstadoInstalada& operator=(const SalidaEstadoInstalada&) = delete;

 private:
  SalidaEstado* anterior_;
};
