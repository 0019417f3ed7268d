#pragma once
// A long step that a window runs and the user may stop (common/avisos.hpp, EjecucionDetenible):
// the window's close box and its "Detener" control ask whether to stop it, and the step stops at
// its next report of progress, ending as a stopped run does; the window stays open and usable.
//
// The question is a Yes/No box titled kTituloDetencion whose default is "No": answered "No" (or
// dismissed) the step goes on and the window stays as it was.

#include <string>

#include "common/avisos.hpp"

namespace ui {

class Control;
class Form;

inline constexpr const char* kTituloDetencion = "Detener";

// The question for the step `que` ("Preproceso", "Cálculo"): "<que> en curso: ¿detenerlo? …".
std::string texto_pregunta_detencion(const std::string& que);

// While it lives, `ventana` runs the step `que`. `detener` (a "Detener" button, may be null) is
// enabled for the step's life and put back as it was afterwards.
class EjecucionEnVentana {
 public:
  EjecucionEnVentana(Form& ventana, std::string que, Control* detener = nullptr);
  ~EjecucionEnVentana();
  EjecucionEnVentana(const EjecucionEnVentana&) = delete;
  EjecucionEnVentana& operator=(const EjecucionEnVentana&) = delete;

 private:
  friend bool pregunta_detencion(Form& ventana);
  friend bool ejecuta_paso(const Form& ventana);
  EjecucionDetenible ejecucion_;
  Form& ventana_;
  std::string que_;
  Control* detener_;
  bool detener_habilitado_ = false;
  EjecucionEnVentana* anterior_;
};

// Whether `ventana` runs a step now.
bool ejecuta_paso(const Form& ventana);
// The close box or "Detener" of `ventana`: when the window runs a step, asks whether to stop it
// (once: a stop already asked for is not asked again) and, answered yes, asks for the stop. True
// when the window runs a step (the close box then leaves the window open).
bool pregunta_detencion(Form& ventana);

}  // namespace ui
