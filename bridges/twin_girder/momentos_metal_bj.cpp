#include "bridges/twin_girder/momentos_metal_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

// Method. The stage results are read once per stage, not once per bar and girder: the moment
// text of a stage is held as its lines with, per element, the first line that holds the element
// number between blanks; a ".FAS" block is held as the state of each bar (field 1 the bar, field
// 2 the state; the first line of a bar in the block counts). The choice of the values is the
// one described in the header, bar by bar.

namespace {

std::string tx_mm(long long n) { return entero_a_texto(n); }

// The line of `barra` in a data line's format.
std::string linea_momentos_mm(int barra, double inicio, double fin) {
  return entero_tabla_bj(barra, 4) + " " + real_tabla_bj(inicio, 9, 2) + " " +
         real_tabla_bj(fin, 9, 2);
}

enum class TipoEtapaMM { Ninguna, Metal, Fondo, Superior };

// One self-weight case of the frame program: its stage and its moment text.
struct EtapaMM {
  TipoEtapaMM tipo = TipoEtapaMM::Ninguna;
  int numero = 0;
  std::string archivo;                      // the moment text
  std::string nombre_mensaje;               // the same without ".txt", as the message names it
  std::vector<std::string> lineas;
  std::unordered_map<long long, std::size_t> inicio_elemento;  // element -> first line
  std::unordered_map<int, std::string> estado_barra;            // ".FAS" block: bar -> state
};

// The integers that stand between two blanks in `linea`, each with the line's index when it is
// their first appearance.
void indexa_linea_mm(const std::string& linea, std::size_t indice,
                     std::unordered_map<long long, std::size_t>& mapa) {
  const std::size_t n = linea.size();
  std::size_t i = 0;
  while (i < n) {
    if (linea[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && linea[j] != ' ') ++j;
    if (i > 0 && j < n && j - i <= 12) {
      bool digitos = true;
      long long v = 0;
      for (std::size_t k = i; k < j && digitos; ++k) {
        if (linea[k] < '0' || linea[k] > '9')
          digitos = false;
        else
          v = 10 * v + (linea[k] - '0');
      }
      if (digitos) mapa.emplace(v, indice);
    }
    i = j;
  }
}

void lee_texto_momentos_mm(EtapaMM& e) {
  TArchivoTexto f;
  abre_lectura_zir(f, e.archivo);
  while (!f.fin_archivo()) {
    e.lineas.push_back(f.lee_linea());
    indexa_linea_mm(e.lineas.back(), e.lineas.size() - 1, e.inicio_elemento);
  }
  f.cierra();
}

// The block "[FASE <n> <clase>]" of ".FAS" as bar -> state; a missing block halts.
void lee_bloque_fases_mm(const std::string& clase, EtapaMM& e) {
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".FAS");
  cabecera_log("[FASE " + tx_mm(e.numero) + " " + clase + "]", f, "ZIR.LOG");
  TCampos c;
  int n = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (empieza_por(recorta(linea), "[")) break;
    separa_campos(linea, ' ', n, c);
    int barra = 0;
    if (n >= 2 && convierte_entero(c[1], barra)) e.estado_barra.emplace(barra, c[2]);
  }
  f.cierra();
}

// The stage named on the first line of the load file: "Fase <n> ..." with "metal", "fondo" or
// "superior" among its words.
void lee_etapa_mm(const std::string& carpeta, int i, EtapaMM& e) {
  TArchivoTexto f;
  abre_lectura_zir(f, carpeta + "INP/KMB_PPropio" + tx_mm(i) + "_Recovery.LIN");
  const std::string primera = f.lee_linea();
  f.cierra();
  TCampos c;
  int n = 0;
  separa_campos(primera, '\'', n, c);
  TCampos p;
  int np = 0;
  separa_campos(c[4], ' ', np, p);
  for (int k = 1; k <= np; ++k) {
    if (p[k] == "metal") e.tipo = TipoEtapaMM::Metal;
    if (p[k] == "fondo") e.tipo = TipoEtapaMM::Fondo;
    if (p[k] == "superior") e.tipo = TipoEtapaMM::Superior;
  }
  if (e.tipo != TipoEtapaMM::Ninguna && !convierte_entero(p[2], e.numero)) e.tipo = TipoEtapaMM::Ninguna;
}

// The blank-separated fields of a line (characters up to the blank separate, as separa_campos
// trims them), as views into it.
int campos_mm(std::string_view linea, std::string_view (&campos)[10]) {
  int n = 0;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && static_cast<unsigned char>(linea[i]) <= ' ') ++i;
    if (i == linea.size()) break;
    std::size_t j = i;
    while (j < linea.size() && static_cast<unsigned char>(linea[j]) > ' ') ++j;
    if (n < 10) campos[n] = linea.substr(i, j - i);
    ++n;
    i = j;
  }
  return n;
}

// Start and end My of `elemento` in the stage's text (kN·m).
void momentos_elemento_mm(const EtapaMM& e, long long elemento, double& inicio, double& fin) {
  const auto it = e.inicio_elemento.find(elemento);
  if (it == e.inicio_elemento.end())
    detiene_con_mensaje("No se encuentra la barra " + tx_mm(elemento) + " en " +
                        ruta_pantalla(e.archivo));
  const std::string mensaje = "Error al leer valor de momento My en archivo " +
                              ruta_pantalla(e.nombre_mensaje) + " en barra " + tx_mm(elemento);
  std::string_view c[10];
  std::size_t k = it->second;
  int n = campos_mm(e.lineas[k], c);
  lee_real(n >= 8 ? c[7] : std::string_view(), inicio, mensaje);
  // The line after the start is the end line; later lines of 4 fields or more replace it.
  const std::size_t total = e.lineas.size();
  std::size_t fin_linea = ++k;
  while (++k < total && campos_mm(e.lineas[k], c) >= 4) fin_linea = k;
  n = fin_linea < total ? campos_mm(e.lineas[fin_linea], c) : 0;
  lee_real(n >= 6 ? c[5] : std::string_view(), fin, mensaje);
}

// Sums over the stages of one set (steel or bottom slab).
struct SumasMM {
  bool usado = false;
  double max_inicio = 0.0, min_inicio = 0.0, max_fin = 0.0, min_fin = 0.0;
  double inicio() const { return std::fabs(max_inicio) > std::fabs(min_inicio) ? max_inicio : min_inicio; }
  double fin() const { return std::fabs(max_fin) > std::fabs(min_fin) ? max_fin : min_fin; }
};

void suma_etapa_mm(const EtapaMM& e, const EtiquetasBJ& etiquetas, int barra, int num_vigas,
                   SumasMM& s) {
  double max_i = 0.0, min_i = 0.0, max_f = 0.0, min_f = 0.0;
  for (int g = 1; g <= num_vigas; ++g) {
    double mi = 0.0, mf = 0.0;
    momentos_elemento_mm(e, etiquetas.viga(g, barra), mi, mf);
    if (mi != 0.0) {
      max_i = std::max(max_i, mi);
      min_i = std::min(min_i, mi);
    }
    if (mf != 0.0) {
      max_f = std::max(max_f, mf);
      min_f = std::min(min_f, mf);
    }
  }
  s.usado = true;
  s.max_inicio += max_i;
  s.min_inicio += min_i;
  s.max_fin += max_f;
  s.min_fin += min_f;
}

}  // namespace

void escribe_momentos_metal_bj(const std::string& carpeta_k4p, TValoresBarraSeccion& momentos,
                               SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  if (barra_accion != nullptr)
    barra_accion->muestra_estado("Generando archivo " + ruta_pantalla(BaseObra + ".MET"));

  int vanos = 1, divisiones = 10;
  lee_divisiones_tablero_bj(vanos, divisiones);
  const int N = vanos * divisiones;
  const EtiquetasBJ etiquetas(N);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  auto losa = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa);
  const bool con_losa_inferior = losa->existe;
  auto proceso = std::make_unique<ProcesoConstructivo>();
  lee_proceso_constructivo_MX(ArchivoDatos, *proceso);

  TArchivoTexto met, inf;
  auto crea = [](TArchivoTexto& f, const std::string& ruta, const char* cabecera) {
    crea_archivo(f, ruta);
    if (f.abierto()) f.escribe_linea(cabecera);
  };
  auto escribe = [](TArchivoTexto& f, const std::string& linea) {
    if (!f.abierto()) return;
    f.escribe_linea(linea);
    f.escribe_linea();
  };

  // A deck without construction process: zeros, nothing read.
  if (proceso->num_fases_metal == 0) {
    crea(met, BaseObra + ".MET", "[MYMETAL]");
    if (con_losa_inferior) crea(inf, BaseObra + ".INF", "[MYLOSAINF]");
    for (int b = 1; b <= N; ++b) {
      momentos[b][1] = 0.0;
      momentos[b][2] = 0.0;
      escribe(met, linea_momentos_mm(b, 0.0, 0.0));
      if (con_losa_inferior) escribe(inf, linea_momentos_mm(b, 0.0, 0.0));
    }
    met.cierra();
    inf.cierra();
    return;
  }

  const std::string primero = carpeta_k4p + "OUT/MOMENTOS_PPropio1.txt";
  if (!existe_archivo(primero))
    detiene_con_mensaje("No se encuentra archivo " + ruta_pantalla(primero) + ". Ejecutar Kalmor4");

  // The stages, each read once, up to the first missing moment text.
  std::vector<EtapaMM> etapas;
  for (int i = 1;; ++i) {
    EtapaMM e;
    e.nombre_mensaje = carpeta_k4p + "OUT/MOMENTOS_PPropio" + tx_mm(i);
    e.archivo = e.nombre_mensaje + ".txt";
    if (!existe_archivo(e.archivo)) break;
    lee_etapa_mm(carpeta_k4p, i, e);
    if (e.tipo == TipoEtapaMM::Fondo && !con_losa_inferior) {
      // No bottom slab to carry it: the stage cannot be placed in either set.
      muestra_mensaje("Fase " + tx_mm(e.numero) +
                      " de losa de fondo en un tablero sin losa inferior: se omite");
      e.tipo = TipoEtapaMM::Ninguna;
    }
    if (e.tipo == TipoEtapaMM::Ninguna) {
      etapas.push_back(std::move(e));
      continue;
    }
    lee_texto_momentos_mm(e);
    if (e.tipo == TipoEtapaMM::Fondo) lee_bloque_fases_mm("FONDO", e);
    if (e.tipo == TipoEtapaMM::Superior) lee_bloque_fases_mm("SUPERIOR", e);
    etapas.push_back(std::move(e));
  }

  crea(met, BaseObra + ".MET", "[MYMETAL]");
  if (con_losa_inferior) crea(inf, BaseObra + ".INF", "[MYLOSAINF]");

  for (int b = 1; b <= N; ++b) {
    momentos[b][1] = 0.0;
    momentos[b][2] = 0.0;
    SumasMM metal, fondo;
    for (const EtapaMM& e : etapas) {
      TipoEtapaMM tipo = e.tipo;
      if (tipo == TipoEtapaMM::Fondo || tipo == TipoEtapaMM::Superior) {
        const auto it = e.estado_barra.find(b);
        const std::string estado = it != e.estado_barra.end() ? it->second : std::string();
        if (estado == "PC1")
          tipo = TipoEtapaMM::Metal;
        else if (tipo == TipoEtapaMM::Superior)
          tipo = estado == "PC2" ? TipoEtapaMM::Fondo : TipoEtapaMM::Ninguna;
      }
      if (tipo == TipoEtapaMM::Metal) suma_etapa_mm(e, etiquetas, b, tablero.NumeroVigas, metal);
      if (tipo == TipoEtapaMM::Fondo) suma_etapa_mm(e, etiquetas, b, tablero.NumeroVigas, fondo);
    }
    if (metal.usado) {
      momentos[b][1] += metal.inicio() / 10.0;
      momentos[b][2] += metal.fin() / 10.0;
    }
    if (fondo.usado) {
      momentos[b][1] += fondo.inicio() / 10.0;
      momentos[b][2] += fondo.fin() / 10.0;
      escribe(inf, linea_momentos_mm(b, fondo.inicio() / 10.0, fondo.fin() / 10.0));
    }
    escribe(met, linea_momentos_mm(b, momentos[b][1], momentos[b][2]));
  }
  met.cierra();
  inf.cierra();
}
