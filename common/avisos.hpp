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

// Shortcuts used by the engines.
void muestra_mensaje(const std::string& texto);
void muestra_error_ok(const std::string& texto);
void procesa_mensajes_pendientes();
// Ends the current request: throws Detencion. Called right after the message has been shown.
[[noreturn]] void detiene_programa(const std::string& motivo = "Programa detenido");
// Shows `texto` (muestra_mensaje), then ends the request.
[[noreturn]] void detiene_con_mensaje(const std::string& texto);
