// Index of <job>.ESF for the age-adjusted effective modulus (Trost) run.

#include "vasmo/engine/esfuerzos_trost_vasmo.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

struct IndiceEsfuerzosTrost {
  std::string nombre;
  bool vigente = false;
  std::vector<std::string> lineas;
  // Pass titles and "Tiempo:" lines, each with the (0-based) lines where it stands, ascending.
  std::unordered_map<std::string, std::vector<int>> marcas;
  std::vector<int> titulos;  // lines of every pass title, ascending
};

IndiceEsfuerzosTrost& indice_esfuerzos_trost() {
  static IndiceEsfuerzosTrost i;
  return i;
}

bool es_titulo_esf_trost(const std::string& l) { return l.rfind("EFECTO", 0) == 0; }
bool es_marca_esf_trost(const std::string& l) {
  return l.rfind("Tiempo:", 0) == 0 || es_titulo_esf_trost(l);
}

// Brings the index up to date: the lines appended since the last look-up are read and indexed.
void actualiza_indice_esf_trost() {
  IndiceEsfuerzosTrost& ind = indice_esfuerzos_trost();
  const std::string nombre = TituloObra + ".ESF";
  if (ind.vigente && ind.nombre == nombre) return;
  if (ind.nombre != nombre) {
    ind = IndiceEsfuerzosTrost{};
    ind.nombre = nombre;
  }
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  if (!f.abierto()) return;  // reported by the opening
  f.salta_lineas(static_cast<int>(ind.lineas.size()));
  while (!f.fin_archivo()) {
    std::string l = f.lee_linea();
    if (es_marca_esf_trost(l)) ind.marcas[l].push_back(static_cast<int>(ind.lineas.size()));
    if (es_titulo_esf_trost(l)) ind.titulos.push_back(static_cast<int>(ind.lineas.size()));
    ind.lineas.push_back(std::move(l));
  }
  f.cierra();
  ind.vigente = true;
}

// The first line equal to `clave` after line `desde` and before line `hasta`; -1 (after the
// message) when there is none.
int busca_marca_esf_trost(const std::string& clave, int desde, int hasta = INT_MAX) {
  const auto& marcas = indice_esfuerzos_trost().marcas;
  const auto it = marcas.find(clave);
  if (it != marcas.end()) {
    const auto p = std::upper_bound(it->second.begin(), it->second.end(), desde);
    if (p != it->second.end() && *p < hasta) return *p;
  }
  muestra_mensaje("Cabecera " + clave + " no encontrada.");
  return -1;
}

std::string linea_tiempo_trost(double t) { return "Tiempo: " + formatea_fijo(t, 2) + " d\u00EDas"; }

}  // namespace

void lee_esfuerzos_trost(int orden, bool en_carga, int s, const std::string& titulo, double t,
                         double& N, double& M) {
  N = M = 0.0;
  actualiza_indice_esf_trost();
  IndiceEsfuerzosTrost& ind = indice_esfuerzos_trost();
  if (!ind.vigente) return;  // the file could not be opened
  int pos = busca_marca_esf_trost(titulo, -1);
  if (pos < 0) return;
  // A block below the next pass title belongs to that pass.
  const auto siguiente = std::upper_bound(ind.titulos.begin(), ind.titulos.end(), pos);
  const int fin = siguiente != ind.titulos.end() ? *siguiente : INT_MAX;
  const std::string antes = linea_tiempo_trost(t - kMargenIntervaloTrost);
  const int previos = en_carga ? orden - 1 : orden;
  for (int i = 1; i <= previos; ++i) {
    pos = busca_marca_esf_trost(antes, pos, fin);
    if (pos < 0) return;
  }
  if (en_carga) {
    pos = busca_marca_esf_trost(linea_tiempo_trost(t), pos, fin);
    if (pos < 0) return;
  }
  const long linea = static_cast<long>(pos) + 2 + 4 * ((s - 1) / 3) + (s - 1) % 3;
  const std::string texto =
      linea < static_cast<long>(ind.lineas.size()) ? ind.lineas[linea] : std::string();
  lee_valores_esfuerzos(texto, ind.nombre, N, M);
}

void reinicia_indice_esfuerzos_trost() { indice_esfuerzos_trost() = IndiceEsfuerzosTrost{}; }

void invalida_indice_esfuerzos_trost() { indice_esfuerzos_trost().vigente = false; }
