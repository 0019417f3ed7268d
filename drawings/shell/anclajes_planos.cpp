#include "drawings/shell/anclajes_planos.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kBloqueAnclajes = "**ANCLAJES_TOLVEX";

// The blank-separated words of a line.
std::vector<std::string_view> palabras_anclaje(std::string_view linea) {
  std::vector<std::string_view> palabras;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    const std::size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
    if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
  }
  return palabras;
}

// The lines of a table that hold any word, one after another: from an open file, or from lines
// kept in memory. The words of a line stay valid until the next line is asked for.
class LineasConPalabras {
 public:
  explicit LineasConPalabras(TArchivoTexto& f) : f_(&f) {}
  explicit LineasConPalabras(const std::vector<std::string>& lineas) : lineas_(&lineas) {}

  // The words of the next line that holds any; false at the end (or on a closed file).
  bool siguiente(std::vector<std::string_view>& palabras) {
    if (f_ != nullptr) {
      if (!f_->abierto() || f_->modo() != ModoArchivo::Lectura) return false;
      while (!f_->fin_archivo()) {
        linea_ = f_->lee_linea();
        palabras = palabras_anclaje(linea_);
        if (!palabras.empty()) return true;
      }
      return false;
    }
    while (i_ < lineas_->size()) {
      palabras = palabras_anclaje((*lineas_)[i_++]);
      if (!palabras.empty()) return true;
    }
    return false;
  }

 private:
  TArchivoTexto* f_ = nullptr;
  std::string linea_;
  const std::vector<std::string>* lineas_ = nullptr;
  std::size_t i_ = 0;
};

FilaDiametroPlanos lee_fila_diametro(LineasConPalabras& lineas, int& diametro, double valores[],
                                     int n) {
  std::vector<std::string_view> palabras;
  if (!lineas.siguiente(palabras)) return FilaDiametroPlanos::Fallo;
  if (!convierte_entero(palabras[0], diametro)) return FilaDiametroPlanos::Fallo;
  if (diametro < 6 || diametro > 40) return FilaDiametroPlanos::FueraDeBloque;
  std::size_t k = 1;
  for (int i = 0; i < n; ++i) {
    // A row's reals may go on over the next lines.
    if (k == palabras.size()) {
      if (!lineas.siguiente(palabras)) return FilaDiametroPlanos::Fallo;
      k = 0;
    }
    if (!convierte_real(palabras[k++], valores[i])) return FilaDiametroPlanos::Fallo;
  }
  return FilaDiametroPlanos::Leida;
}

// One concrete as a lookup finds it: its line, the rows read after it and how they ended.
struct HormigonAnclajes {
  struct Fila {
    int diametro = 0;
    std::array<double, 2> longitudes{};
  };
  bool hallado = false;
  std::vector<Fila> filas;
  FilaDiametroPlanos fin = FilaDiametroPlanos::Fallo;
};

// The table of one file: the lines after its header, and each concrete asked for so far.
struct TablaAnclajes {
  bool cargada = false;
  std::string ruta;  // ArchivoCpa when read
  std::uintmax_t tamano = 0;
  std::filesystem::file_time_type escritura{};
  bool cabecera = false;
  std::vector<std::string> lineas;
  std::map<int, HormigonAnclajes> hormigones;
  // The memo lines of lookups that failed: each written once a run, not once a bar.
  std::set<std::string> avisos;
};

TablaAnclajes& tabla_anclajes() {
  static TablaAnclajes tabla;
  return tabla;
}

// The size and time of writing of ArchivoCpa; false when they cannot be told.
bool sello_archivo_cpa(std::uintmax_t& tamano, std::filesystem::file_time_type& escritura) {
  std::error_code e;
  const std::filesystem::path host = ruta_host(ArchivoCpa);
  tamano = std::filesystem::file_size(host, e);
  if (e) return false;
  escritura = std::filesystem::last_write_time(host, e);
  return !e;
}

bool tabla_vigente(const TablaAnclajes& t) {
  std::uintmax_t tamano = 0;
  std::filesystem::file_time_type escritura{};
  return t.cargada && t.ruta == ArchivoCpa && sello_archivo_cpa(tamano, escritura) &&
         tamano == t.tamano && escritura == t.escritura;
}

// Reads ArchivoCpa into `t`; false, after the not-found dialog, when it does not open.
bool carga_tabla(TablaAnclajes& t) {
  t = TablaAnclajes{};
  TArchivoTexto f;
  if (!abre_lectura_avisando_planos(f, ArchivoCpa)) return false;
  t.ruta = ArchivoCpa;
  // A file whose stamp cannot be told is read again at every lookup.
  t.cargada = sello_archivo_cpa(t.tamano, t.escritura);
  while (!f.fin_archivo()) {
    std::string linea = f.lee_linea();
    if (t.cabecera)
      t.lineas.push_back(std::move(linea));
    else
      t.cabecera = linea == kBloqueAnclajes;
  }
  return true;
}

const HormigonAnclajes& hormigon_anclajes(TablaAnclajes& t, int hormigon) {
  auto [it, nuevo] = t.hormigones.try_emplace(hormigon);
  HormigonAnclajes& h = it->second;
  if (!nuevo) return h;
  LineasConPalabras lineas(t.lineas);
  std::vector<std::string_view> palabras;
  while (!h.hallado) {
    int valor = 0;
    if (!lineas.siguiente(palabras) || !convierte_entero(palabras[0], valor)) return h;
    h.hallado = valor == hormigon;
  }
  for (;;) {
    HormigonAnclajes::Fila fila;
    h.fin = lee_fila_diametro(lineas, fila.diametro, fila.longitudes.data(), 2);
    if (h.fin != FilaDiametroPlanos::Leida) return h;
    h.filas.push_back(fila);
  }
}

}  // namespace

FilaDiametroPlanos lee_fila_diametro_planos(TArchivoTexto& f, int& diametro, double valores[],
                                            int n) {
  LineasConPalabras lineas(f);
  return lee_fila_diametro(lineas, diametro, valores, n);
}

AnclajePlanos busca_anclaje_tabla_planos(int hormigon, int diametro, char posicion) {
  TablaAnclajes& t = tabla_anclajes();
  if (!tabla_vigente(t) && !carga_tabla(t)) return {ResultadoAnclajePlanos::SinArchivo, 0.0};
  if (!t.cabecera) avisa_falta_cabecera_planos(kBloqueAnclajes);
  const HormigonAnclajes& h = hormigon_anclajes(t, hormigon);
  if (!h.hallado) return {ResultadoAnclajePlanos::SinHormigon, 0.0};
  if (diametro == 0) return {ResultadoAnclajePlanos::Hallado, 0.0};
  for (const HormigonAnclajes::Fila& f : h.filas)
    if (f.diametro == diametro)
      return {ResultadoAnclajePlanos::Hallado, posicion == 'S' ? f.longitudes[1] : f.longitudes[0]};
  return {h.fin == FilaDiametroPlanos::FueraDeBloque ? ResultadoAnclajePlanos::FueraDeBloque
                                                     : ResultadoAnclajePlanos::Fallo,
          0.0};
}

void olvida_tabla_anclajes_planos() { tabla_anclajes() = TablaAnclajes{}; }

namespace {

// reinicia_menu_planos drops the table with the rest of the suite's state.
[[maybe_unused]] const bool kOlvidoAnclajesPlanosRegistrado =
    registra_olvido_planos(&olvida_tabla_anclajes_planos);

}  // namespace

namespace {

void avisa_anclaje_planos(const std::string& texto) {
  if (tabla_anclajes().avisos.insert(texto).second) escribe_mensaje_menu(texto);
}

}  // namespace

double busca_anclaje_diametro(int hormigon, int diametro, char posicion) {
  const AnclajePlanos a = busca_anclaje_tabla_planos(hormigon, diametro, posicion);
  switch (a.resultado) {
    case ResultadoAnclajePlanos::Hallado:
      return a.longitud;
    case ResultadoAnclajePlanos::SinArchivo:
      break;
    case ResultadoAnclajePlanos::SinHormigon:
      avisa_anclaje_planos("No se encontró el anclaje requerido por el hormigón :" +
                           std::to_string(hormigon));
      break;
    case ResultadoAnclajePlanos::FueraDeBloque:
    case ResultadoAnclajePlanos::Fallo:
      avisa_anclaje_planos("No se encontró el anclaje del diámetro :" + std::to_string(diametro));
      break;
  }
  return 0.0;
}
