#pragma once
// Result files appended to through one opening per pass over the sections.
//
// A pass over the sections (the creep update, the update at a load time, the section properties
// with the cracking check) appends a few lines to each of several result files per section. While
// a PasadaAnadidosVasmo lives, the first append to a file opens it and later appends of the pass
// write through the same opening; the pass closes them all when it ends. Without a pass every
// append opens and closes its file, as always. The bytes written, and their order in each file,
// are the same either way.
//
// Only the section writers of a pass use it; nothing in a pass reads, creates or removes a file it
// appends to. A file that is to be read, created or removed while a pass lives is closed first
// with cierra_anadido_vasmo (the openers of utilidades_vasmo do it themselves).
//
// Errors stay where they were: an opening that fails is reported by the caller's opener at the
// append that tried it (and tried again at the next append, as before); a write that fails throws
// at the write or, for what the file buffered, when the pass closes it.

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"

// Opens `f` on `nombre` for appending the caller's way (message, exception or creating the file);
// leaves it closed when it cannot.
using AbreAnadidoVasmo = std::function<void(TArchivoTexto& f, const std::string& nombre)>;

class PasadaAnadidosVasmo {
 public:
  // A pass inside another one adds nothing: the outer one keeps the files.
  PasadaAnadidosVasmo();
  // Closes the files of the pass; a failure then is left pending (see archivo_texto.hpp) when the
  // pass ends by an exception, and throws from termina otherwise.
  ~PasadaAnadidosVasmo();
  PasadaAnadidosVasmo(const PasadaAnadidosVasmo&) = delete;
  PasadaAnadidosVasmo& operator=(const PasadaAnadidosVasmo&) = delete;
  // Closes the files of the pass now (ErrorES 101 when one cannot be written whole).
  void termina();

 private:
  bool propia_;
};

// True while a pass lives.
bool pasada_anadidos_activa();
// How many files the pass holds open.
int anadidos_abiertos_vasmo();
// Closes the pass's opening of `nombre`, if it has one (before the file is read, created or
// removed).
void cierra_anadido_vasmo(const std::string& nombre);

// One append to a file: the pass's opening when a pass lives, an opening of its own otherwise.
class AnadidoVasmo {
 public:
  AnadidoVasmo(const std::string& nombre, const AbreAnadidoVasmo& abre);
  AnadidoVasmo(const AnadidoVasmo&) = delete;
  AnadidoVasmo& operator=(const AnadidoVasmo&) = delete;

  bool abierto() const { return f_ != nullptr && f_->abierto(); }
  TArchivoTexto& archivo() { return *f_; }
  // Ends the append: closes an opening of its own; the pass's stays open.
  void cierra();

 private:
  TArchivoTexto propio_;
  TArchivoTexto* f_ = nullptr;
};
