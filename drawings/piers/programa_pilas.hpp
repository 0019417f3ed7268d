#pragma once
// The run setting of the pier library: which of the two pier programs (pier geometry or pier
// reinforcement) is running. Both programs share one implementation of their groundwork (the
// pier script writers, the data readers, the intermediate record files); where the two programs
// behave differently, the routine asks this setting and takes that program's form.
//
// The setting is program-wide: a program sets it once when its run starts and every routine of
// the library reads it. It starts as the geometry program. Tests set it for a scope through
// `ProgramaPilasActivo`, which puts the previous one back.

#include <string>

// Which pier program runs.
enum class ProgramaPilas { Geometria, Armadura };

// The program that runs now (Geometria until set).
ProgramaPilas programa_pilas();
void fija_programa_pilas(ProgramaPilas programa);
inline bool es_geometria_pilas() { return programa_pilas() == ProgramaPilas::Geometria; }
inline bool es_armadura_pilas() { return programa_pilas() == ProgramaPilas::Armadura; }

// Sets a program for a scope and puts the previous one back when the scope ends.
class ProgramaPilasActivo {
 public:
  explicit ProgramaPilasActivo(ProgramaPilas programa) : previo_(programa_pilas()) {
    fija_programa_pilas(programa);
  }
  ~ProgramaPilasActivo() { fija_programa_pilas(previo_); }
  ProgramaPilasActivo(const ProgramaPilasActivo&) = delete;
  ProgramaPilasActivo& operator=(const ProgramaPilasActivo&) = delete;

 private:
  ProgramaPilas previo_;
};

// The texts that differ between the two programs (UTF-8, as every text in memory).
//
// The opening of the header-search message, to which the reader appends the header searched:
// "NO se encontró " (geometry) or "NO se encontr¢ " (reinforcement; its "¢" is the byte 0xA2 in
// the files and the tracking log).
std::string texto_no_encontrado_pilas();

// What both drivers share.
//
// Whether a run started with option `opcion` draws the view of code `codigo`: its own code or 21,
// which draws everything in both programs.
inline constexpr int kCodigoTodoPilas = 21;
inline bool pide_vista_pilas(int opcion, int codigo) {
  return opcion == kCodigoTodoPilas || opcion == codigo;
}
// Makes the work chosen in the menu the current folder (files named without a folder are found
// there); a chosen folder that is gone ends the run with the I/O error 3. Nothing when none is
// chosen.
void entra_carpeta_obra_pilas();
// The memo line of a pier refused while it was drawn: the model's guard names the pier already; a
// reader's refusal names its file only, and gets "Pila <s>: " before it.
std::string texto_rechazo_pilas(int s, const std::string& texto);
