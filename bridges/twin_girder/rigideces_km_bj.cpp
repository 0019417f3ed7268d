#include "bridges/twin_girder/rigideces_km_bj.hpp"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_progreso.hpp"
#include "common/texto.hpp"

namespace {

// A stiffness the frame program computed out of range: one message for all the sections alike.
const std::string kRigidezMal =
    "¡¡¡ATENCIÓN!!!  DATOS MAL CALCULADOS EN PROGRAMA KALMOR4. RIGIDEZ EI MAL EN SECCIÓN ";

const char* const kLogRigideces = "ZIR.LOG";

// A model of the frame program's job: its section prefix, its section tables (girder 1, last,
// others) and their inertia columns, and the modulus that turns I into EI.
struct ModeloRigidez {
  const char* prefijo;
  const char* tabla_primera;
  const char* tabla_ultima;
  const char* tabla_otras;
  bool mixto;  // inertia columns 5 / 8 / 11 (composite) or 5 everywhere (steel)
  double modulo;
};

// The lines after "Cross Section Properties" of one results file, indexed by their words
// (upper case): the first line holding each word.
struct ListadoRigideces {
  std::string titulo;
  std::vector<std::string> lineas;
  std::unordered_map<std::string, std::size_t> primera;
};

bool es_blanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

ListadoRigideces lee_listado(const std::string& archivo) {
  ListadoRigideces l;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  for (int k = 1; k <= 8 && !f.fin_archivo(); ++k) f.lee_linea();
  l.titulo = f.fin_archivo() ? std::string() : f.lee_linea();
  f.cierra();
  // The title is read from the start, the block from a fresh opening.
  abre_lectura(f, archivo);
  cabecera_log("Cross Section Properties", f, kLogRigideces);
  while (!f.fin_archivo()) l.lineas.push_back(f.lee_linea());
  f.cierra();
  for (std::size_t i = 0; i < l.lineas.size(); ++i) {
    const std::string& s = l.lineas[i];
    std::size_t p = 0;
    while (p < s.size()) {
      if (es_blanco(s[p])) {
        ++p;
        continue;
      }
      std::size_t q = p;
      while (q < s.size() && !es_blanco(s[q])) ++q;
      l.primera.emplace(mayusculas(s.substr(p, q - p)), i);
      p = q;
    }
  }
  return l;
}

// The lines after "[SECCIONES]" of a section table, read once.
const std::vector<std::string>& lineas_tabla(std::map<std::string, std::vector<std::string>>& cache,
                                             const std::string& tabla) {
  auto it = cache.find(tabla);
  if (it != cache.end()) return it->second;
  std::vector<std::string> v;
  TArchivoTexto f;
  abre_lectura(f, tabla);
  cabecera_log("[SECCIONES]", f, kLogRigideces);
  while (!f.fin_archivo()) v.push_back(f.lee_linea());
  f.cierra();
  return cache.emplace(tabla, std::move(v)).first->second;
}

std::string campo_de_linea(const std::string& linea, int k) {
  int n = 0;
  TCampos c;
  separa_campos(linea, ' ', n, c);
  return k >= 1 && k <= n ? c[k] : std::string();
}

}  // namespace

void comprueba_rigideces_km_bj(SalidaProgreso* memo) {
  const auto registra = [memo](const std::string& t) {
    if (memo != nullptr) memo->anade_linea_progreso(t);
  };
  // A section out of range is told once for all, with the count of the others; the memo names
  // each with its ratio.
  const AvisosAgrupados avisos;

  // Job data.
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  const int vigas = tablero.NumeroVigas;
  int vanos = 0, divisiones = 0;
  lee_divisiones_tablero_bj(vanos, divisiones);
  const int secciones = vanos * divisiones + 1;
  ProcesoConstructivo proceso;
  lee_proceso_constructivo_MX(ArchivoDatos, proceso);
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  const double Ec = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero);
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);

  std::vector<ModeloRigidez> modelos;
  if (proceso.num_fases_metal > 0)
    modelos.push_back({"PC1VIGA", ".SPI", ".SPD", ".SPC", false,
                       100.0 * materiales.modulo_estructural});
  modelos.push_back({"ELST0VIGA", ".S0F", ".S0F", ".S0F", true, 10.0 * Ec});
  modelos.push_back({"ELSTINFVIGA", ".SFF", ".SFF", ".SFF", true,
                     10.0 * Ec / (1.0 + fluencia * envejecimiento)});
  modelos.push_back({"ELUVIGA", ".ULF", ".ULF", ".ULF", true, 10.0 * Ec});

  std::map<std::string, std::vector<std::string>> tablas;
  const std::string raiz = CarpetaKalmor + "/" + NombreObra + ".K4P/RES/KMS";
  for (int r = 0;; ++r) {
    const std::string archivo = raiz + (r == 0 ? std::string() : entero_a_texto(r)) + ".OUT";
    if (r > 0 && !existe_archivo(archivo)) break;
    const ListadoRigideces listado = lee_listado(archivo);
    registra("   ");
    registra("*******" + listado.titulo + "********");
    registra("   ");

    for (const ModeloRigidez& m : modelos)
      for (int i = 1; i <= vigas; ++i)
        for (int j = 1; j <= secciones; ++j) {
          const std::string S = m.prefijo + entero_a_texto(i) + "SEC" + entero_a_texto(j);
          const std::string cabeza = "Archivo KMS" + entero_a_texto(r) + ". Sección " + S;
          // 1. EI from the line of the results file holding the name as a word.
          const auto it = listado.primera.find(mayusculas(S));
          if (it == listado.primera.end()) {
            registra(cabeza + ": no se encuentra en el archivo");
            continue;
          }
          double EI = 0.0;
          lee_real(campo_de_linea(listado.lineas[it->second], 6), EI,
                   "Error al leer el valor de EI en la barra " + S + " en el archivo " +
                       ruta_pantalla(archivo));
          // 2. I from the model's section table.
          const char* ext = i == 1 ? m.tabla_primera
                            : i == vigas ? m.tabla_ultima
                                         : m.tabla_otras;
          int columna = 5;
          if (m.mixto && (i == vigas || vigas == 1)) columna = 8;
          if (m.mixto && i > 1 && i < vigas) columna = 11;
          if (m.mixto && i == 1 && vigas > 1) columna = 5;
          const std::string tabla = BaseObra + ext;
          const std::vector<std::string>& lineas = lineas_tabla(tablas, tabla);
          const std::size_t fila = static_cast<std::size_t>(j) + 4;
          double I = 0.0;
          lee_real(campo_de_linea(fila < lineas.size() ? lineas[fila] : std::string(), columna), I,
                   "Error al leer la inercia del archivo " + ruta_pantalla(tabla) + " en sección " +
                       entero_a_texto(j));
          // 3.-5.
          const double rho = EI / (m.modulo * I);
          registra(cabeza + ": relación = " + formatea_fijo(rho, 2, 4));
          if (rho > 2.0 || !(rho >= 0.5))
            muestra_mensaje_agrupado(kRigidezMal, kRigidezMal + S);
        }
  }
}
