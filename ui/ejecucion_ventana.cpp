/*
 * Keeps a chain of the steps now running, innermost first, and searches it to tell whether a
 * window is busy and to offer the user a stop.
 */
#include "ui/ejecucion_ventana.hpp"

#include <utility>

#include "ui/control.hpp"
#include "ui/form.hpp"
#include "ui/servicios.hpp"

namespace ui {

namespace {
// The innermost step that a window runs (the steps nest as their requests do).
EjecucionEnVentana* PasoEnCurso = nullptr;
}  // namespace

std::string texto_pregunta_detencion(const std::string& que) {
  return que + " en curso: ¿detenerlo? Se detendrá en su próximo paso y no quedará ningún "
               "archivo de esta ejecución.";
}

EjecucionEnVentana::EjecucionEnVentana(Form& ventana, std::string que, Control* detener)
    : ventana_(ventana), que_(std::move(que)), detener_(detener), anterior_(PasoEnCurso) {
  if (detener_ != nullptr) {
    // Saved before enabling, so nested steps sharing one control restore it in turn, the outermost
    // putting back the original state.
    detener_habilitado_ = detener_->Enabled;
    detener_->Enabled = true;
  }
  PasoEnCurso = this;
}

EjecucionEnVentana::~EjecucionEnVentana() {
  // Steps must end in the reverse order of their start, as local objects do, or the chain would
  // point at a finished one.
  PasoEnCurso = anterior_;
  if (detener_ != nullptr) detener_->Enabled = detener_habilitado_;
}

bool ejecuta_paso(const Form& ventana) {
  for (const EjecucionEnVentana* p = PasoEnCurso; p != nullptr; p = p->anterior_)
    if (&p->ventana_ == &ventana) return true;
  return false;
}

bool pregunta_detencion(Form& ventana) {
  // The walk goes outward, so a window with two nested steps is asked about the inner one.
  const EjecucionEnVentana* paso = PasoEnCurso;
  while (paso != nullptr && &paso->ventana_ != &ventana) paso = paso->anterior_;
  if (paso == nullptr) return false;
  if (detencion_pedida()) return true;
  if (servicios().pregunta_si_no(kTituloDetencion, texto_pregunta_detencion(paso->que_), mrNo) ==
      mrYes)
    pide_detencion();
  return true;
}

}  // namespace ui
