#pragma once
// Message and halt hooks. Engines tell the user something only through these; the desktop installs
// its own implementation (real dialogs), tests and batch runs use the recording one.

#include <string>
#include <vector>

enum class TipoAviso {
  Mensaje,  // plain message ("ShowMessage")
  ErrorOk,  // error dialog with an OK button
};

struct Aviso {
  TipoAviso tipo;
  std::string texto;
  bool operator==(const Aviso&) const = default;
};

class ServicioAvisos {
 public:
  virtual ~ServicioAvisos() = default;
  virtual void mensaje(const std::string& texto) = 0;
  virtual void error_ok(const std::string& texto) = 0;
  // Lets the window system repaint during long loops; nothing to do without a screen.
  virtual void procesa_mensajes_pendientes() {}
};

// Headless implementation: records every message in order.
class AvisosRegistrados : public ServicioAvisos {
 public:
  void mensaje(const std::string& texto) override;
  void error_ok(const std::string& texto) override;
  void procesa_mensajes_pendientes() override { ++mensajes_procesados; }

  std::vector<Aviso> avisos;
  int mensajes_procesados = 0;
  void limpia() {
    avisos.clear();
    mensajes_procesados = 0;
  }
  // Texts of every message recorded, of either kind.
  std::vector<std::string> textos() const;
};

// The service in force. Until something is installed it is the process's recording service.
ServicioAvisos& servicio_avisos();
// Installs a service (the caller keeps it alive); nullptr goes back to the recording one.
void instala_servicio_avisos(ServicioAvisos* servicio);
// The process's own recording service (the one in force unless another was installed).
AvisosRegistrados& avisos_registrados();

// While it lives, keeps the last message shown and passes every message on to the service that
// was in force: a run that stops tells why in a message just before it ends, and its closing
// line repeats it.
class UltimoAviso : public ServicioAvisos {
 public:
  UltimoAviso();
  ~UltimoAviso() override;
  UltimoAviso(const UltimoAviso&) = delete;
  UltimoAviso& operator=(const UltimoAviso&) = delete;

  void mensaje(const std::string& texto) override;
  void error_ok(const std::string& texto) override;
  void procesa_mensajes_pendientes() override { anterior_.procesa_mensajes_pendientes(); }

  std::string ultimo;

 private:
  ServicioAvisos& anterior_;
};

// While it lives, gathers the messages of one run that would repeat for many alike elements (a
// missing section named by every bar, a support on a node that is not there) and shows them once,
// by kind, as "<the first message> (y N más)", N being the number of further messages of that
// kind; a kind met once shows its message unchanged. The kind is a key the caller gives: the fixed
// part of the message's wording ("No se encuentra la sección " for "No se encuentra la sección
// LE-Sec1V"), or a short name of the fault when its fixed parts are scattered through the text
// ("demasiados campos"). Different texts of one kind make one box, with the first text.
//
// Messages reach a gathering through muestra_mensaje_agrupado / muestra_error_ok_agrupado; with no
// gathering alive those show their message at once, as one box each. The gathered boxes are shown,
// kinds in the order they were first met, each with the dialog of its first message:
// - before any other message passes through (a stop that tells why after them keeps its place as
//   the run's last message),
// - at muestra(), and when the gathering ends, by an exception too (nothing gathered is lost).
// A gathering opened while another lives passes its messages to the outer one: the outermost scope
// (a whole run) decides when they are shown. The run itself goes on or stops exactly as without it.
class AvisosAgrupados : public ServicioAvisos {
 public:
  AvisosAgrupados();
  ~AvisosAgrupados() override;
  AvisosAgrupados(const AvisosAgrupados&) = delete;
  AvisosAgrupados& operator=(const AvisosAgrupados&) = delete;

  // A message of kind `clase` for later (see above).
  void agrupa(TipoAviso tipo, const std::string& clase, const std::string& texto);
  // Shows what was gathered and starts afresh.
  void muestra();

  void mensaje(const std::string& texto) override;
  void error_ok(const std::string& texto) override;
  void procesa_mensajes_pendientes() override { anterior_.procesa_mensajes_pendientes(); }

 private:
  struct Grupo {
    TipoAviso tipo;
    std::string clase;
    std::string primero;
    int mas = 0;  // messages after the first
  };
  ServicioAvisos& anterior_;
  AvisosAgrupados* exterior_;  // the gathering alive when this one began, or nullptr
  std::vector<Grupo> grupos_;
};

// The text of a gathered kind: the first message, then " (y N más)" when N further ones came.
std::string texto_agrupado(const std::string& primero, int mas);

// ---- Stopping a long run at the user's request
//
// A long run (a pre- or post-process, a time-dependent run, a drawing run) lives inside an
// EjecucionDetenible. Meanwhile the window that started it may ask it to stop (pide_detencion,
// from its "Detener" button or its close box once the user has confirmed): those handlers run
// while the run lets pending messages through, and the run stops at the next place where it
// reports its progress, a bar or a station further on: procesa_mensajes_pendientes, which every
// status and log line of a run calls, throws DetencionPedida (common/errores.hpp) there. The run's
// own failure path then removes its files and writes its stopped line, as for any other stop.
//
// Nothing is thrown from inside a catch handler (that failure path writing its own lines) nor
// while an exception unwinds the stack; a run that swallowed the stop gets it again at its next
// report. A stop asked for outside a stoppable run is ignored, and the one asked for is forgotten
// when the outermost stoppable run ends. Runs may nest (an item that runs others): the stop ends
// them all.
class EjecucionDetenible {
 public:
  EjecucionDetenible();
  ~EjecucionDetenible();
  EjecucionDetenible(const EjecucionDetenible&) = delete;
  EjecucionDetenible& operator=(const EjecucionDetenible&) = delete;
};
// Whether a stoppable run is going on.
bool ejecucion_detenible_en_curso();
// Asks the stoppable run going on to stop at its next report of progress (nothing without one).
void pide_detencion();
// Whether a stop has been asked for the run going on.
bool detencion_pedida();
// Throws DetencionPedida when a stop has been asked for the run going on, unless called from
// inside a catch handler or while an exception unwinds the stack. procesa_mensajes_pendientes
// calls it after the service's own work.
void comprueba_detencion();

// Shortcuts used by the engines.
void muestra_mensaje(const std::string& texto);
void muestra_error_ok(const std::string& texto);
// Lets the window system repaint and the user act (a "Detener" among them), then stops a
// stoppable run when that was asked for (comprueba_detencion).
void procesa_mensajes_pendientes();
// Ends the current request: throws Detencion. Called right after the message has been shown.
[[noreturn]] void detiene_programa(const std::string& motivo = "Programa detenido");
// Shows `texto` (muestra_mensaje), then ends the request.
[[noreturn]] void detiene_con_mensaje(const std::string& texto);
// A message of kind `clase` (the fixed part of its wording) that repeats for alike elements:
// gathered by the AvisosAgrupados alive, shown at once without one.
void muestra_mensaje_agrupado(const std::string& clase, const std::string& texto);
void muestra_error_ok_agrupado(const std::string& clase, const std::string& texto);
