#pragma once
// The "Mensajes" window: the progress lines of a frame-model run, shown as they come.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TMensajes1 : public ui::Form {
 public:
  TMensajes1();

  ui::StatusBar* StatusBar1;
  ui::RichEdit* RichEdit1;  // fills the window

  // Appends the text as a new line and repaints at once.
  void MensajeConRefresh(const std::string& texto);
};

extern TMensajes1* Mensajes1;

}  // namespace bridges::beam
