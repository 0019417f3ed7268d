#pragma once
// The composite-bridge job as the main window opens it, and the pre-process that turns its data
// file into the whole model: the deck and its section types, the shear-lag factors, the deck
// widths and self-weights, the effective sections, the two staged time-dependent models of the
// construction process, every frame-program model and the general-data listing.
//
// The pre-process works on the globals that opening the job sets (common/lstcondp.hpp) and leaves
// its progress list in the shared results window (PantallaRUd): the log is emptied, ten empty
// lines are added and line n takes the text of step n before the step runs.

#include <memory>
#include <string>
#include <vector>

#include "ui/controles.hpp"

class ArchivosCalculo;
class ErrorES;

// Live-load options of the job, read at the start of the pre-process for the frame-program model
// writers; opening a job puts them back to false, 1.0 and 1.0. The weight of stiffeners and
// diaphragms that goes with them (kg/m2, 50 after opening a job) is PesoRigidizadores
// (bridges/composite/pesos_tablero.hpp).
extern bool IndicadorSobrecargasB;  // the "B" flag of the live-load factors
extern double CoefMultsc;           // factor on the uniform live load
extern double CoefMultCarro;        // factor on the vehicle

// The working copy of CarpetaKalmor is CarpetaTrabajoKalmor, that of the CPA file ArchivoCpaZir
// (common/lstcondp.hpp); both are set when a job is opened and again as the pre-process starts.

// The lines of the progress list, 1 to 7.
inline constexpr const char* kLineasPreprocesoZevu[] = {
    "Calculando factores de arrastre en centro de vano y apoyos...",
    "Calculando factores de arrastre en secciones de estructura...",
    "Calculando ancho del tablero...",
    "Calculando peso propio...",
    "Calculando secciones eficaces...",
    "Generando modelo de proceso constructivo...",
    "Generando modelos Kalmor...",
};
inline constexpr const char* kFinPreprocesoZevu = "Programa ZIR1x finalizado con éxito.";

// Live-load options back to their values for a newly opened job.
void reinicia_opciones_sobrecarga_zevu();

// Makes `archivo` (system form) the job: ArchivoDatos, CarpetaProyecto (its folder with the
// trailing "\"), NombreObra and TituloObra (the file name up to its first "."), BaseObra; the
// "**OPC" options (ArchivoCpa, CarpetaKalmor, a message when the block is missing); CarpetaListado
// and the working copies; the impact data. With the debug listings asked for (GOLT_DEPURACION,
// common/proceso.hpp) an empty "ZIR.LOG" in the project folder, the readers' trace; without them
// no such file.
void abre_trabajo_zevu(const std::string& archivo);

// The pre-process of the job opened, with `estado` as the status bar of the readers and writers
// and `registro` as the progress log of the deck-model reading. Ends with kFinPreprocesoZevu in
// `estado` ("Mensaje: " first) and as a message. Creates the shared results window when it does
// not exist yet. Messages that repeat for alike elements are shown once (AvisosAgrupados).
//
// "ZIR.LOG" (the defaults of the optional live-load and stiffener blocks, every file opening and
// header search, TrazaZir) is written only with the debug listings asked for.
//
// A run that stops (a missing block, a value that does not read, a file that cannot be written)
// leaves none of the files it wrote (ArchivosPreprocesoZevu) and ends `estado` with
// "Preproceso detenido (<why>): " + kSinArchivosEjecucion, <why> the message it stopped
// with (an I/O error: "error de E/S <n> en el fichero <file>"); the request then ends as before.
void ejecuta_preproceso_zevu(ui::StatusBar& estado, ui::RichEdit& registro);

// The folders the pre-process makes and writes into, besides the job's folder and the frame
// program's (CarpetaKalmor): the listing folder, the two time-dependent models' folders, the
// frame program's result folder "ZIR.$SG" and one folder per file set in it (generacion_km.hpp),
// and the pier sections' working folders (BaseObra, "Secciones", "Materiales", "MaterialesAcc",
// "Resultados" in the job's folder).
std::vector<std::string> carpetas_preproceso_zevu();

// The files of one pre-process run: noted as they are when it starts (the job's folder,
// CarpetaKalmor and those of carpetas_preproceso_zevu that exist), so that `descarta` removes
// what the run wrote or changed there (never the data file, the CPA file nor "ZIR.LOG") and every
// folder of carpetas_preproceso_zevu that the run made, with what it holds.
class ArchivosPreprocesoZevu {
 public:
  ArchivosPreprocesoZevu();
  ~ArchivosPreprocesoZevu();
  void descarta() const;

 private:
  std::unique_ptr<ArchivosCalculo> antes_;
};

// The scratch files of the runs, which no step reads back: the prestressing factor that the
// hypotheses reader writes (BaseObra + ".&&&"), the section values beside the temperature table
// (CarpetaProyecto + "HIPTEMP.AUX"; the table itself, "HIPTEMP.RES", is read by the
// post-process and stays) and the web-shear table of the service stresses (CarpetaProyecto +
// "SECALMA.TMP"). While an AuxiliaresZevu lives (the pre-process, every post-process item) the
// ones the run writes are noted; they are removed when it ends, well or not. Those it did not
// write stay as they were. With the debug listings asked for (GOLT_DEPURACION) they stay, for
// the one who asked.
std::vector<std::string> archivos_auxiliares_zevu();
class AuxiliaresZevu {
 public:
  AuxiliaresZevu();
  ~AuxiliaresZevu();
  AuxiliaresZevu(const AuxiliaresZevu&) = delete;
  AuxiliaresZevu& operator=(const AuxiliaresZevu&) = delete;

 private:
  std::unique_ptr<ArchivosCalculo> antes_;  // null without a job folder
};

// A write to a file that is not open (I/O error 103) right after the message that opening it
// failed, which names it and says why (access denied, a missing folder): a run that stops there
// gives that message as its reason and shows no second box for the same file.
bool escritura_tras_apertura_fallida_zevu(const ErrorES& e, const std::string& ultimo_aviso);
