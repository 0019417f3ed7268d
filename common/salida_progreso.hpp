#pragma once
// A place to show the progress of a long calculation as lines of text (a memo or rich-text log of
// a window). Engines write their progress through this interface and never include a window;
// ui::Memo and ui::RichEdit implement it.

#include <string>

class SalidaProgreso {
 public:
  virtual ~SalidaProgreso() = default;
  // Empties the text.
  virtual void limpia_progreso() = 0;
  // Appends one line.
  virtual void anade_linea_progreso(const std::string& texto) = 0;
  // Line i (0 the first) becomes the text, empty lines added before it when the text is shorter;
  // shown at once.
  virtual void cambia_linea_progreso(int i, const std::string& texto) = 0;
};
