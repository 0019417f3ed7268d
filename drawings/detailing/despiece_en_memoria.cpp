// The schedules the bar drawers read, kept decoded for the length of a run.

#include "drawings/detailing/despiece_en_memoria.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace fs = std::filesystem;

namespace {

// One schedule as read: its lines, each ended by "\n" (a TArchivoTexto over them reads the same
// lines as over the file), where the line after the first of each "#" line starts, and the size
// and time of last change of the file read.
struct DespieceGuardado {
  std::string texto;
  std::unordered_map<std::string, std::size_t> tras_cabecera;
  std::uintmax_t tamano = 0;
  fs::file_time_type cambio;
};

int ambitos_abiertos = 0;
std::map<std::string, DespieceGuardado>& guardados() {
  static std::map<std::string, DespieceGuardado> g;
  return g;
}
long long lecturas_disco = 0;

// The size and time of last change of a schedule; false when it is not there.
bool huella_despiece(const std::string& ruta, std::uintmax_t& tamano, fs::file_time_type& cambio) {
  std::error_code ec;
  const fs::path host = ruta_host(ruta);
  tamano = fs::file_size(host, ec);
  if (ec) return false;
  cambio = fs::last_write_time(host, ec);
  return !ec;
}

// The kept schedule `ruta`, read now when it is not kept yet or its file changed; nullptr outside
// a scope and for a schedule that does not open (no error left pending: the plain readers then
// tell it as they always have).
const DespieceGuardado* despiece_guardado(const std::string& ruta) {
  if (ambitos_abiertos == 0) return nullptr;
  std::uintmax_t tamano = 0;
  fs::file_time_type cambio;
  if (!huella_despiece(ruta, tamano, cambio)) {
    guardados().erase(ruta);
    return nullptr;
  }
  const auto it = guardados().find(ruta);
  if (it != guardados().end() && it->second.tamano == tamano && it->second.cambio == cambio)
    return &it->second;
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) {
    resultado_es();
    guardados().erase(ruta);
    return nullptr;
  }
  ++lecturas_disco;
  DespieceGuardado d;
  d.tamano = tamano;
  d.cambio = cambio;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    d.texto += linea;
    d.texto += '\n';
    if (!linea.empty() && linea[0] == '#') d.tras_cabecera.emplace(linea, d.texto.size());
  }
  f.cierra();
  return &(guardados()[ruta] = std::move(d));
}

// Where the line after the first line equal to `cabecera` starts in the kept text; npos when
// there is none. "#" lines are indexed; any other header is looked for line by line.
std::size_t tras_cabecera(const DespieceGuardado& d, const std::string& cabecera) {
  if (!cabecera.empty() && cabecera[0] == '#') {
    const auto it = d.tras_cabecera.find(cabecera);
    return it == d.tras_cabecera.end() ? std::string::npos : it->second;
  }
  for (std::size_t i = 0; i < d.texto.size();) {
    const std::size_t fin = d.texto.find('\n', i);
    if (d.texto.compare(i, fin - i, cabecera) == 0) return fin + 1;
    i = fin + 1;
  }
  return std::string::npos;
}

}  // namespace

AmbitoDespiecesEnMemoria::AmbitoDespiecesEnMemoria() { ++ambitos_abiertos; }

AmbitoDespiecesEnMemoria::~AmbitoDespiecesEnMemoria() {
  if (--ambitos_abiertos == 0) guardados().clear();
}

bool despiece_tiene_cabecera(const std::string& ruta, const std::string& cabecera, bool avisa) {
  if (const DespieceGuardado* d = despiece_guardado(ruta)) {
    const bool hay = tras_cabecera(*d, cabecera) != std::string::npos;
    if (!hay && avisa) escribe_mensaje_menu("No existe la cabecera " + cabecera);
    return hay;
  }
  if (avisa) {
    bool encontrada = false;
    comprueba_cabecera_archivo(cabecera, encontrada, "", ruta);
    return encontrada;
  }
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) {
    resultado_es();
    return false;
  }
  bool hay = false;
  while (!hay && !f.fin_archivo()) hay = f.lee_linea() == cabecera;
  f.cierra();
  return hay;
}

void abre_despiece(TArchivoTexto& f, const std::string& ruta, const std::string& cabecera) {
  if (const DespieceGuardado* d = despiece_guardado(ruta)) {
    if (cabecera.empty()) {
      f.abre_lectura_texto(ruta, d->texto);
      return;
    }
    const std::size_t desde = tras_cabecera(*d, cabecera);
    if (desde == std::string::npos) {
      // As the plain search leaves it: told, and at the end of the file.
      avisa_falta_cabecera_planos(cabecera);
      f.abre_lectura_texto(ruta, std::string());
      return;
    }
    f.abre_lectura_texto(ruta, d->texto.substr(desde));
    return;
  }
  abre_lectura_planos(f, "", ruta);
  if (f.abierto() && !cabecera.empty()) busca_cabecera_planos(cabecera, f);
}

void olvida_despiece_en_memoria(const std::string& ruta) { guardados().erase(ruta); }

long long lecturas_despiece_disco() { return lecturas_disco; }
