// The drawing suite's shared engine state.

#include "drawings/shell/menu_planos.hpp"

#include <random>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

std::vector<std::string> LineasMenu;
std::function<void(const std::string&)> AlEscribirMensajeMenu;
std::function<void()> AlBorrarMemoMenu;
std::int32_t ColorFuenteMemoMenu = 0;
std::function<void(std::int32_t)> AlCambiarColorMemoMenu;
double EscalaDibujo = 1.0;
std::string CarpetaTrabajoPlanos;
std::string CarpetaObrasPlanos;
std::string CarpetaObraElegida;
std::string ArchivoAuxiliarDespiece;
std::function<unsigned()> GeneradorAleatorioPlanos;
int GrupoMenuPlanos = 0;
int EntradaMenuPlanos = -1;
bool CercosExtremosRectangularesMenu = false;
TablaConductoresPlanos ConductoresPlanos;

namespace {

// The memo's change, as the menu window follows it: its last line goes to the tracking log, and
// a memo that reaches the line limit is cleared (which is itself a change).
void memo_cambiado() {
  escribe_linea_seguimiento(kPrefijoSeguimiento + (LineasMenu.empty() ? std::string()
                                                                      : LineasMenu.back()));
  if (static_cast<int>(LineasMenu.size()) == kLineasMaximasMemo) borra_memo_menu();
}

}  // namespace

void escribe_mensaje_menu(const std::string& texto) {
  if (texto == "0") return;
  LineasMenu.push_back(texto);
  if (AlEscribirMensajeMenu) AlEscribirMensajeMenu(texto);
  memo_cambiado();
  // The line is a report of the run's progress: the window shows it, and a run the user stopped
  // stops here, its line in the memo and in the log.
  procesa_mensajes_pendientes();
}

void escribe_real_menu(double valor) {
  if (valor == 0.0) return;
  escribe_mensaje_menu(formatea_general_sistema(valor));
}

void borra_memo_menu() {
  LineasMenu.clear();
  if (AlBorrarMemoMenu) AlBorrarMemoMenu();
  memo_cambiado();
}

void escribe_error_formato_menu(int codigo, const std::string& archivo) {
  if (codigo == 0) return;
  borra_memo_menu();
  escribe_mensaje_menu(codigo == 106 ? "Formato numerico no valido" : "");
  escribe_mensaje_menu("En " + archivo);
}

std::string archivo_seguimiento() {
  return CarpetaProyecto + "\\Seguimiento" + NombreObra + ".err";
}

namespace {

// The runs open (EjecucionPlanos), and the tracking-log lines waiting in memory with the log's
// name when they were written.
int EjecucionesPlanosAbiertas = 0;
int SeguimientosSuspendidos = 0;
// The log whose last write failed and was told ("" after a write that went well).
std::string SeguimientoFallidoAvisado;
std::string SeguimientoPendienteNombre;
std::vector<std::string> SeguimientoPendiente;

// Appends `lineas` to the log `nombre`, which their first line creates.
void anade_lineas_seguimiento(const std::string& nombre, const std::vector<std::string>& lineas) {
  if (lineas.empty()) return;
  TArchivoTexto f;
  f.asigna(nombre);
  // The log is created by its first line; the failed append of a log not there yet is no error
  // of the caller's, so its pending code is taken before creating the file.
  if (!f.abre_anadir()) {
    resultado_es();
    if (!f.crea()) {
      const int codigo = resultado_es();
      SeguimientoFallidoAvisado = nombre;
      muestra_mensaje_agrupado("seguimiento", mensaje_apertura_archivo(codigo, nombre));
      return;
    }
  }
  SeguimientoFallidoAvisado.clear();
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
}

}  // namespace

SeguimientoSuspendido::SeguimientoSuspendido() { ++SeguimientosSuspendidos; }
SeguimientoSuspendido::~SeguimientoSuspendido() { --SeguimientosSuspendidos; }

bool seguimiento_fallido_avisado() {
  return !SeguimientoFallidoAvisado.empty() && SeguimientoFallidoAvisado == archivo_seguimiento();
}

int codigo_escritura_seguimiento() {
  if (CarpetaProyecto.empty() || NombreObra.empty()) return 0;
  TArchivoTexto f;
  f.asigna(archivo_seguimiento());
  resultado_es();
  if (!f.abre_anadir()) {
    resultado_es();
    if (!f.crea()) return resultado_es();
  }
  f.cierra();
  return 0;
}

void escribe_linea_seguimiento(const std::string& texto) {
  // Without a job the log has no name: the line stays in the memo only.
  if (CarpetaProyecto.empty() || NombreObra.empty() || SeguimientosSuspendidos > 0) return;
  const std::string nombre = archivo_seguimiento();
  if (EjecucionesPlanosAbiertas == 0) {
    anade_lineas_seguimiento(nombre, {texto});
    return;
  }
  // A run that moves to another job's log first writes what it kept for the one before.
  if (!SeguimientoPendiente.empty() && nombre != SeguimientoPendienteNombre) vacia_seguimiento();
  SeguimientoPendienteNombre = nombre;
  SeguimientoPendiente.push_back(texto);
}

void vacia_seguimiento() {
  std::vector<std::string> lineas;
  lineas.swap(SeguimientoPendiente);
  anade_lineas_seguimiento(SeguimientoPendienteNombre, lineas);
}

EjecucionPlanos::EjecucionPlanos() { ++EjecucionesPlanosAbiertas; }

EjecucionPlanos::~EjecucionPlanos() {
  if (--EjecucionesPlanosAbiertas > 0) return;
  // The run is over whatever the log does: a write that fails is told, not thrown.
  try {
    vacia_seguimiento();
  } catch (const ErrorES& e) {
    muestra_mensaje_agrupado("seguimiento", motivo_error_es(e));
  } catch (...) {
  }
  SeguimientoPendiente.clear();
}

void fija_color_memo_menu(std::int32_t color) {
  ColorFuenteMemoMenu = color;
  if (AlCambiarColorMemoMenu) AlCambiarColorMemoMenu(color);
}

const std::string& nuevo_archivo_auxiliar_despiece() {
  unsigned n;
  if (GeneradorAleatorioPlanos) {
    n = GeneradorAleatorioPlanos();
  } else {
    static std::mt19937 generador{std::random_device{}()};
    n = generador() % 1000000000u;
  }
  ArchivoAuxiliarDespiece = "Nrodespi" + std::to_string(n) + ".txt";
  return ArchivoAuxiliarDespiece;
}

std::string mensaje_programa_no_construido(const std::string& conductor) {
  return "El programa " + conductor + " no está construido";
}

namespace {

std::vector<void (*)()>& olvidos_planos() {
  static std::vector<void (*)()> olvidos;
  return olvidos;
}

}  // namespace

bool registra_olvido_planos(void (*olvida)()) {
  olvidos_planos().push_back(olvida);
  return true;
}

void reinicia_menu_planos() {
  for (void (*olvida)() : olvidos_planos()) olvida();
  SeguimientoPendiente.clear();
  LineasMenu.clear();
  AlEscribirMensajeMenu = nullptr;
  AlBorrarMemoMenu = nullptr;
  ColorFuenteMemoMenu = 0;
  AlCambiarColorMemoMenu = nullptr;
  EscalaDibujo = 1.0;
  CarpetaTrabajoPlanos.clear();
  CarpetaObrasPlanos.clear();
  CarpetaObraElegida.clear();
  ArchivoAuxiliarDespiece.clear();
  GeneradorAleatorioPlanos = nullptr;
  GrupoMenuPlanos = 0;
  EntradaMenuPlanos = -1;
  CercosExtremosRectangularesMenu = false;
}
