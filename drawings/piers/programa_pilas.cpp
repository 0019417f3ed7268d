/*
 * Keeps the program setting shared by the pier routines and the bookkeeping around a run: entering
 * the work folder, saving and putting back output files, wording refusals and reporting the end.
 * Callers pass support numbers s, while lists and messages carry s - 1. Former outputs must be
 * captured before drawing overwrites them, and the result must be filled before
 * termina_ejecucion_pilas reads it.
 */
#include "drawings/piers/programa_pilas.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {
// Atomic, so a read on one thread while another sets the program is no data race.
std::atomic<ProgramaPilas> programa_actual{ProgramaPilas::Geometria};
}  // namespace

ProgramaPilas programa_pilas() { return programa_actual.load(); }

void fija_programa_pilas(ProgramaPilas programa) { programa_actual.store(programa); }

std::string texto_no_encontrado_pilas() {
  // The reinforcement program writes the old console code page's "ó" (0xA2), which the suite's
  // Windows-1252 files show as "¢".
  return es_geometria_pilas() ? "NO se encontr\u00F3 " : "NO se encontr\u00A2 ";
}

void entra_carpeta_obra_pilas() {
  if (CarpetaObraElegida.empty()) return;
  // Checked before the change, so a missing folder leaves the current one as it was.
  if (!existe_carpeta(CarpetaObraElegida)) throw ErrorES(3, CarpetaObraElegida);
  fija_carpeta_actual(CarpetaObraElegida);
}

SalidasAnterioresPilas::SalidasAnterioresPilas(const std::vector<std::string>& rutas) {
  for (const std::string& ruta : rutas) {
    Salida a;
    a.ruta = ruta;
    TArchivoTexto f;
    f.asigna(ruta);
    if (f.abre_lectura()) {
      // Set on opening, not on content: an empty file is put back empty instead of being removed.
      a.existia = true;
      while (!f.fin_archivo()) a.lineas.push_back(f.lee_linea());
      f.cierra();
    } else {
      resultado_es();
    }
    salidas_.push_back(std::move(a));
  }
}

void SalidasAnterioresPilas::restaura() const {
  for (const Salida& a : salidas_) {
    if (a.existia)
      escribe_archivo_completo(a.ruta, a.lineas);
    else
      borra_fichero(a.ruta);
  }
}

std::string nombre_pila(int s) { return "Pila " + std::to_string(s - 1); }

std::string texto_rechazo_pilas(int s, const std::string& texto) {
  // Searching from position 0 tests the prefix alone. With s = 3, "x" becomes "Pila 2: x", while
  // "Pila 2: x" stays unchanged.
  return texto.rfind("Pila ", 0) == 0 ? texto : nombre_pila(s) + ": " + texto;
}

namespace {

// "la pila 2" / "las pilas 1, 2" after the participle in its number ("dibujada" / "dibujadas").
std::string lista_pilas(const std::vector<int>& pilas, const std::string& participio) {
  std::string numeros;
  for (int p : pilas) numeros += (numeros.empty() ? "" : ", ") + std::to_string(p);
  // An empty list would give a plural without numbers, so callers must exclude it.
  return pilas.size() == 1 ? participio + " la pila " + numeros
                           : participio + "s las pilas " + numeros;
}

}  // namespace

void ResultadoPilas::anota_dibujada(int s) {
  if (std::find(dibujadas.begin(), dibujadas.end(), s - 1) == dibujadas.end())
    dibujadas.push_back(s - 1);
}

void ResultadoPilas::anota_rechazada(int s, const std::string& aviso) {
  // Added even when the pier is already listed, so avisos can be longer than rechazadas.
  avisos.push_back(aviso);
  if (std::find(rechazadas.begin(), rechazadas.end(), s - 1) == rechazadas.end())
    rechazadas.push_back(s - 1);
}

void termina_ejecucion_pilas(const ResultadoPilas& resultado, const std::string& cierre,
                             const std::string& que) {
  for (const std::string& aviso : resultado.avisos) escribe_mensaje_menu(aviso);
  if (resultado.rechazadas.empty()) {
    escribe_mensaje_menu("fin");
    muestra_mensaje(cierre);
    return;
  }
  // The return above ensures rechazadas is not empty here; dibujadas still needs its own test.
  const std::string resumen = (resultado.dibujadas.empty()
                                   ? std::string("ninguna pila dibujada")
                                   : lista_pilas(resultado.dibujadas, "dibujada")) +
                              "; " + lista_pilas(resultado.rechazadas, "rechazada");
  escribe_mensaje_menu("fin: " + resumen);
  muestra_error_ok("Creación de " + que + " incompleta: " + resumen + " (ver los mensajes)");
}
