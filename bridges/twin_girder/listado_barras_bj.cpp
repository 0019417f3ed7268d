#include "bridges/twin_girder/listado_barras_bj.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

// The label of a row: its first field when that is a whole number.
bool etiqueta_fila(std::string_view campo, int& etiqueta) {
  if (campo.empty()) return false;
  for (const char c : campo)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const auto r = std::from_chars(campo.data(), campo.data() + campo.size(), etiqueta);
  return r.ec == std::errc();
}

// The fields of a row separa_campos holds with its ten "x" after them (TCampos: 80).
constexpr int kMaxCamposFilaListado = 70;

}  // namespace

void ListadoBarrasBJ::empieza(const std::string& archivo) {
  archivo_ = archivo;
  filas_.clear();
  ranuras_.clear();
}

// The slot of `etiqueta`: the one holding it, or the free one where it would go.
std::size_t ListadoBarrasBJ::ranura_de(int etiqueta) const {
  const std::size_t mascara = ranuras_.size() - 1;
  // Fibonacci hashing (the top bits of the label times 2^64 / phi) spreads the labels' regular
  // steps (etiquetas_barras_bj.hpp: a stride a girder, a hundred strides a family) over the slots.
  const int bits = std::countr_zero(ranuras_.size());
  std::size_t i = static_cast<std::size_t>(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(etiqueta)) * 0x9E3779B97F4A7C15ULL) >>
      (64 - bits));
  for (; ranuras_[i].fila != 0 && ranuras_[i].etiqueta != etiqueta; i = (i + 1) & mascara) {
  }
  return i;
}

void ListadoBarrasBJ::lee(const std::string& archivo) {
  empieza(archivo);
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool en_filas = false;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (!en_filas) {
      en_filas = linea.find("[LISTADO DE BARRAS]") != std::string::npos;
      continue;
    }
    anade_fila(linea);
  }
  f.cierra();
}

void ListadoBarrasBJ::anade_fila(std::string_view linea) {
  // The fields as separa_campos(linea, ' ') gives them, without its table of 80 strings: the line
  // trimmed, cut at each blank, each piece after a cut trimmed on the left; a field past the last
  // reads "x". A line of more fields than that table holds takes separa_campos itself.
  std::array<std::string_view, 9> campos;
  int n = 0;
  const auto es_blanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  const auto recorta_izq = [&](std::string_view& t) {
    while (!t.empty() && es_blanco(t.front())) t.remove_prefix(1);
  };
  std::string_view resto = linea;
  recorta_izq(resto);
  while (!resto.empty() && es_blanco(resto.back())) resto.remove_suffix(1);
  while (!resto.empty()) {
    const std::size_t p = resto.find(' ');
    const std::string_view campo = resto.substr(0, p);
    if (++n < static_cast<int>(campos.size())) campos[static_cast<std::size_t>(n)] = campo;
    if (p == std::string_view::npos) break;
    resto.remove_prefix(p + 1);
    recorta_izq(resto);
  }
  if (n > kMaxCamposFilaListado) {
    TCampos todos;
    separa_campos(linea, ' ', n, todos);  // as it always did with such a line
    for (std::size_t k = 1; k < campos.size(); ++k) campos[k] = todos[static_cast<int>(k)];
  }
  for (int k = n + 1; k < static_cast<int>(campos.size()); ++k)
    campos[static_cast<std::size_t>(k)] = "x";
  int etiqueta = 0;
  if (n < 2 || !etiqueta_fila(campos[1], etiqueta)) return;
  SeisReales puntos{0.0};
  for (int k = 1; k <= 6; ++k) {
    const std::string_view campo = campos[static_cast<std::size_t>(k + 2)];
    // A field without blanks is its own first field: convierte_real answers as lee_real_flag.
    if (convierte_real(campo, puntos[k])) continue;
    bool ok = false;
    lee_real_flag(campo, puntos[k], ok);
  }
  anade_barra(etiqueta, std::string(campos[2]), puntos);
}

void ListadoBarrasBJ::anade_barra(int etiqueta, std::string numero, const SeisReales& puntos) {
  if (2 * (filas_.size() + 1) > ranuras_.size()) {
    // Twice the slots, the rows placed again.
    std::vector<RanuraListadoBJ> antes = std::move(ranuras_);
    ranuras_.assign(std::max<std::size_t>(64, 2 * antes.size()), RanuraListadoBJ{});
    for (const RanuraListadoBJ& r : antes)
      if (r.fila != 0) ranuras_[ranura_de(r.etiqueta)] = r;
  }
  RanuraListadoBJ& r = ranuras_[ranura_de(etiqueta)];
  if (r.fila != 0) return;  // the first row of a label counts
  filas_.push_back(BarraListadoBJ{std::move(numero), puntos});
  r = {etiqueta, static_cast<std::uint32_t>(filas_.size())};
}

void ListadoBarrasBJ::lee_modelo(const std::string& archivo) {
  lee(archivo);
  if (filas_.empty())
    detiene_con_mensaje("No se encuentran las barras del modelo en archivo " +
                        ruta_pantalla(archivo));
}

const BarraListadoBJ* ListadoBarrasBJ::busca(int etiqueta) const {
  if (ranuras_.empty()) return nullptr;
  const RanuraListadoBJ& r = ranuras_[ranura_de(etiqueta)];
  return r.fila == 0 ? nullptr : &filas_[r.fila - 1];
}

const BarraListadoBJ* ListadoBarrasBJ::busca_avisando(int etiqueta) const {
  const BarraListadoBJ* b = busca(etiqueta);
  if (b == nullptr) avisa_barra_ausente_bj(archivo_, etiqueta);
  return b;
}

void avisa_barra_ausente_bj(const std::string& archivo, int etiqueta) {
  // A listing that lacks one bar usually lacks many, and a step asks for each of them.
  muestra_mensaje_agrupado("barra ausente del listado de barras",
                           "No se encuentra la barra " + std::to_string(etiqueta) +
                               " en el listado de barras " + ruta_pantalla(archivo));
}
