#pragma once
// Small non-visual components: the timer, the image list and the dialog components (open, save,
// printer set-up) that forms own and handlers execute.

#include <optional>
#include <string>
#include <vector>

#include "ui/color.hpp"
#include "ui/control.hpp"

namespace ui {

struct OpcionesArchivo;

// A timer: while enabled, OnTimer runs every Interval milliseconds. The desktop drives it; without
// a screen nothing runs by itself and a test fires it with dispara.
class Timer : public Componente {
 public:
  int Interval = 1000;  // milliseconds
  bool Enabled = true;
  Evento OnTimer;
  // One tick: runs OnTimer through the dispatch when the timer is enabled (with an interval above
  // 0, as the platform's). False when it did not run or its request ended early.
  bool dispara();
};

// One image of a list: from a file (the desktop loads it) or a bitmap in memory (pixels row by
// row, ancho * alto colours).
struct EntradaImagen {
  std::string nombre;
  std::string archivo;  // system form; "" for a bitmap in memory
  int ancho = 0, alto = 0;
  std::vector<TColor> pixeles;
  bool operator==(const EntradaImagen&) const = default;
};

// A list of images, by index from 0, all drawn at the list's size.
class ImageList : public Componente {
 public:
  int Width = 16;
  int Height = 16;

  int Count() const { return static_cast<int>(imagenes_.size()); }
  // Adds an image read from a file; returns its index.
  int AddFile(const std::string& nombre, const std::string& archivo);
  // Adds a bitmap held in memory (its pixels, row by row); returns its index.
  int AddBitmap(const std::string& nombre, int ancho, int alto, std::vector<TColor> pixeles);
  void Delete(int indice);
  void Clear() { imagenes_.clear(); }
  // The image at an index; ErrorRango outside the list.
  const EntradaImagen& operator[](int indice) const;
  // The index of the image of that name (without regard to case), -1 when none.
  int IndexOf(const std::string& nombre) const;
  const std::vector<EntradaImagen>& imagenes() const { return imagenes_; }

 private:
  std::vector<EntradaImagen> imagenes_;
};

// The open and save dialogs: the options are set, Execute shows the dialog through the services
// and, when a file was chosen, leaves it in FileName (system form) and makes its folder the current
// folder, as the platform's dialogs did. An open dialog with MultiSelect lets several files be
// chosen at once: all of them in Files, the first in FileName.
class DialogoArchivo : public Componente {
 public:
  std::string Title;
  std::string Filter;  // "Secciones (*.sec)|*.sec|Todos (*.*)|*.*"
  int FilterIndex = 1;
  std::string InitialDir;
  std::string DefaultExt;
  std::string FileName;
  std::vector<std::string> Files;  // every file chosen by the last confirmed Execute
  // True when a file was chosen.
  bool Execute();

 protected:
  virtual std::optional<std::string> pide(const OpcionesArchivo& opciones) = 0;
  // The files chosen; one at most unless the dialog lets several be chosen.
  virtual std::vector<std::string> pide_varios(const OpcionesArchivo& opciones);
};

class OpenDialog : public DialogoArchivo {
 public:
  bool MultiSelect = false;  // several files may be chosen at once

 protected:
  std::optional<std::string> pide(const OpcionesArchivo& opciones) override;
  std::vector<std::string> pide_varios(const OpcionesArchivo& opciones) override;
};

class SaveDialog : public DialogoArchivo {
 public:
  // Asks before a file is replaced (Servicios::dialogo_guardar); off for a caller that asks
  // itself.
  bool ofOverwritePrompt = true;

 protected:
  std::optional<std::string> pide(const OpcionesArchivo& opciones) override;
};

// The printer set-up dialog.
class PrinterSetupDialog : public Componente {
 public:
  // True when confirmed.
  bool Execute();
};

}  // namespace ui
