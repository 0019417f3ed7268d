#pragma once
// The drawing suite's shared engine state: the progress memo of the menu window (its lines, with
// hooks through which the window shows each change), the project's tracking log that receives
// every memo line, the drawing scale, the folders the drawing programs work in, the entry chosen
// in the menu and the table of the drawing programs' drivers that the menu calls.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/ruta.hpp"

// Appends `texto` as one line to the menu memo, unless it is exactly "0", then lets pending
// messages through (procesa_mensajes_pendientes: a run the user stopped stops there).
void escribe_mensaje_menu(const std::string& texto);
// Appends the value in the general format with the locale's decimal separator, unless it is zero.
void escribe_real_menu(double valor);
// Clears the memo.
void borra_memo_menu();
// The report of a failed numeric read: nothing for code 0; otherwise the memo is cleared and gets
// "Formato numerico no valido" (code 106) or an empty line (any other code), then "En " + file.
void escribe_error_formato_menu(int codigo, const std::string& archivo);
// Appends `texto` as one line to the tracking log, CarpetaProyecto + "\Seguimiento" + NombreObra
// + ".err", creating the log when it does not exist yet (the log follows every job, the new one
// too, rather than failing each line until someone makes it). Nothing is written while no job is
// open (no project folder or no job name): the memo lines of choosing a project are no job's. A
// log that cannot be written is told once per run (one kind of gathered message).
void escribe_linea_seguimiento(const std::string& texto);
// The tracking log's name (system form).
std::string archivo_seguimiento();
// Whether the tracking log can be written: 0, or the error number of opening it for appending
// (creating it when it is not there yet: a run's first memo line would). A job's folder the user
// cannot write into is found here before a run begins.
int codigo_escritura_seguimiento();
// Whether the last write of the job's tracking log failed and was told.
bool seguimiento_fallido_avisado();
// While it lives, memo lines do not reach the tracking log (the line that tells that the log
// cannot be written).
class SeguimientoSuspendido {
 public:
  SeguimientoSuspendido();
  ~SeguimientoSuspendido();
  SeguimientoSuspendido(const SeguimientoSuspendido&) = delete;
  SeguimientoSuspendido& operator=(const SeguimientoSuspendido&) = delete;
};

// One drawing program's run, for as long as it lives (scopes nest; the outermost one counts):
// the names of the folders the run resolves and the files it reads are kept in memory
// (AmbitoRutasEnMemoria, AmbitoLecturasEnMemoria: common/ruta.hpp; a file the run writes is read
// from the disk again), and the lines of the tracking log wait in memory and are appended to it in
// one write when the run ends, however it ends, so that a run opens its log once instead of once
// a memo line. The log holds the same lines in the same order as when each line was written
// at once; a log that cannot be created, or whose write fails, is told once, when the run ends.
class EjecucionPlanos {
 public:
  EjecucionPlanos();
  ~EjecucionPlanos();
  EjecucionPlanos(const EjecucionPlanos&) = delete;
  EjecucionPlanos& operator=(const EjecucionPlanos&) = delete;

 private:
  const AmbitoRutasEnMemoria rutas_;
  const AmbitoLecturasEnMemoria lecturas_;
};
// Appends the tracking-log lines still waiting in memory (nothing outside a run).
void vacia_seguimiento();
// The prefix of every memo line in the tracking log.
inline constexpr const char* kPrefijoSeguimiento = "   - ";
// The memo is cleared when it reaches this many lines.
inline constexpr int kLineasMaximasMemo = 500;

// The memo's lines, oldest first.
extern std::vector<std::string> LineasMenu;
// Called with each line appended (the menu window shows it); none: the lines are only kept.
extern std::function<void(const std::string&)> AlEscribirMensajeMenu;
// Called when the memo is cleared.
extern std::function<void()> AlBorrarMemoMenu;

// The colour of the memo's font (the window layer's colour value; black at start). The deck
// programs set it red before an error line; nothing resets it.
extern std::int32_t ColorFuenteMemoMenu;
void fija_color_memo_menu(std::int32_t color);
// Called when the colour changes.
extern std::function<void(std::int32_t)> AlCambiarColorMemoMenu;

// The drawing scale by which the dimension and symbol routines and the bar drawers multiply their
// sizes: 1.0 at start; the drawing programs set it before a view and nothing resets it.
extern double EscalaDibujo;

// The drawing programs' working folder (they change the current folder to it before writing).
extern std::string CarpetaTrabajoPlanos;
// The works folder of the project: the folder read from "ZIR.OPC", or the folder above the job
// given on the command line when that job is a work ("<JOB>.ZIR"); it ends with "\". Empty until
// one is known. The menu's work list is its works, and choosing one opens it from here.
extern std::string CarpetaObrasPlanos;
// The folder of the work chosen in the menu window (CarpetaProyecto, copied on every change of
// the job); empty until a work is chosen. The pier programs and the DXF header-file reader work in
// it.
extern std::string CarpetaObraElegida;
// The name of the pier reinforcement program's auxiliary bar list, made before each run.
extern std::string ArchivoAuxiliarDespiece;
// The pseudo-random generator of that name (tests replace it).
extern std::function<unsigned()> GeneradorAleatorioPlanos;
// Makes a fresh ArchivoAuxiliarDespiece: "Nrodespi" + a number from the generator + ".txt".
const std::string& nuevo_archivo_auxiliar_despiece();

// The menu's radio group (1 to 11) whose entry is selected and that entry (0-based): 0 and -1
// while none is. The bar-schedule tables read them while a drawing program runs.
extern int GrupoMenuPlanos;
extern int EntradaMenuPlanos;
// The menu's check box "Quieres forzar los cercos extremos a una geometría rectangular?": set
// while it is ticked (false at start). The deck reinforcement drawings read it when they draw the
// end stirrups of a voided section: rectangular when set, leaning with the webs otherwise.
extern bool CercosExtremosRectangularesMenu;

// The drivers of the drawing programs, which the program libraries fill in; the menu calls them
// with the arguments it passes. One left empty is a program not built yet: calling it writes
// "El programa <name> no está construido" to the memo.
struct TablaConductoresPlanos {
  std::function<void(int)> crea_cdl_pretensado_tablero;
  std::function<void(int)> crea_cdl_armadura_tablero;
  std::function<void(int)> crea_cdl_geometria_tablero;
  std::function<void(int)> crea_cdl_armadura_planta_tablero;
  std::function<void(int&)> crea_cdl_geometria_pilas;
  std::function<void(int)> crea_cdl_armadura_pilas;
  std::function<void(int&)> crea_despiece_tablero;
  // Base, project folder, an empty text, working folder, an unread integer, the reinforcement
  // switch (false: geometry).
  std::function<void(const std::string&, const std::string&, const std::string&,
                     const std::string&, int, bool)>
      crea_dxf_estribos;
  // Base, project folder, an empty text, working folder, the mode.
  std::function<void(const std::string&, const std::string&, const std::string&,
                     const std::string&, int)>
      crea_muros_estribo;
  std::function<void(std::string&, std::string&, std::string&, std::string&)>
      lee_datos_paso_inferior;
  std::function<void()> genera_replanteo_paso_inferior;
  std::function<void(int&)> crea_muros_tipo;
};
extern TablaConductoresPlanos ConductoresPlanos;
// The memo line of a driver not built yet.
std::string mensaje_programa_no_construido(const std::string& conductor);

// Back to the start values (tests), the tables kept in memory dropped (the anchorage table,
// anclajes_planos.hpp); the drivers are kept.
void reinicia_menu_planos();
// A module of the suite that keeps a table in memory between runs registers here how to drop it
// (once, at program start); reinicia_menu_planos calls each one first, in the order registered.
// Returns true, so that a registration can initialise a constant.
bool registra_olvido_planos(void (*olvida)());
