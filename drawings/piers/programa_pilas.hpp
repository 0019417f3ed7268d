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
#include <vector>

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
// How every message names the pier of support s: "Pila " + its own number p = s - 1, the number
// of the pier drawing block, of "Dibujando pila <p>", of the script and quantities files
// (BaseObra + "A" + p) and of the schedule's heading. The scripts' opening marker "REM PILA-<s>"
// is no message and keeps the support number.
std::string nombre_pila(int s);
// The memo line of a pier refused while it was drawn: the model's guard names the pier already; a
// reader's refusal names its file only, and gets nombre_pila(s) + ": " before it.
std::string texto_rechazo_pilas(int s, const std::string& texto);

// The former outputs of a pier (its script, its quantities), kept while it is drawn, so that a
// pier refused on the way puts them back as they were (restaura: the lines kept, or the file
// removed when there was none). The suite writes them as Windows-1252 lines ended by CR LF, which
// the lines kept give back byte for byte.
class SalidasAnterioresPilas {
 public:
  explicit SalidasAnterioresPilas(const std::vector<std::string>& rutas);
  void restaura() const;

 private:
  struct Salida {
    std::string ruta;
    bool existia = false;
    std::vector<std::string> lineas;
  };
  std::vector<Salida> salidas_;
};

// The piers of one run of either program: the memo lines of the refusals and the pier numbers
// (support - 1) drawn and refused, in drawing order; a pier listed twice is named once.
struct ResultadoPilas {
  std::vector<std::string> avisos;
  std::vector<int> dibujadas;
  std::vector<int> rechazadas;
  void anota_dibujada(int s);
  void anota_rechazada(int s, const std::string& aviso);
};
// The end of a run once every pier of the drawing list has been tried: the refusals' lines again
// (each pier's memo was cleared after it), then, without refusals, the memo line "fin" and the box
// `cierre`. With refusals the run does not say it finished: the memo's last line is "fin: " + the
// summary of what was drawn and what was refused ("dibujada la pila 2; rechazada la pila 1",
// "dibujadas las pilas 1, 2; rechazadas las pilas 0, 3", "ninguna pila dibujada; rechazada la
// pila 1"), and the error box "Creación de " + `que` + " incompleta: " + the summary + " (ver los
// mensajes)".
void termina_ejecucion_pilas(const ResultadoPilas& resultado, const std::string& cierre,
                             const std::string& que);
