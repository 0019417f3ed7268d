/*
 * Builds the list of paragraph styles and the page margins of the report, either from a text file
 * of sections or from a table held in the code. Reading goes one key at a time: each lookup
 * reopens the file, scans it from the top and closes it, so lookups share no position and sections
 * may stand in any order. The margins are read first, then the styles, with one working record
 * carried from section to section so that a missing key inherits. The reader reports through its
 * switch whether the list is complete; replacing an incomplete one with the fixed set is left to
 * the caller.
 */
#include "report/estilos_memoria.hpp"

#include <array>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

TVectStyles EstilosMemoria;
std::uint8_t EstilosMemoriaLeidos = 0;

void reinicia_estilos_memoria() {
  EstilosMemoria.clear();
  EstilosMemoriaLeidos = 0;
}

namespace {

// The value of a key: "[" and "]" removed, then cut at every comma (an empty value is no piece).
std::vector<std::string> piezas_valor(std::string_view valor) {
  // "[NEGRITA,CURSIVA]" gives "NEGRITA" and "CURSIVA"; "Arial," gives "Arial" and an empty piece.
  std::string limpio;
  for (char c : valor)
    if (c != '[' && c != ']') limpio += c;
  std::vector<std::string> piezas;
  // Tested after the brackets are gone, so "[]" counts as empty too. Without this return the loop
  // would add one empty piece, and the callers' defaults for an empty list would not apply.
  if (limpio.empty()) return piezas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t coma = limpio.find(',', inicio);
    if (coma == std::string::npos) {
      piezas.push_back(limpio.substr(inicio));
      break;
    }
    piezas.push_back(limpio.substr(inicio, coma - inicio));
    inicio = coma + 1;
  }
  return piezas;
}

// A margin or an indent: the first piece as a real; a value that is not a number takes the
// default rather than a length that no page can have.
double lee_longitud(const std::vector<std::string>& piezas, double defecto) {
  if (piezas.empty()) return defecto;
  return convierte_real_local(piezas[0], defecto);
}

int numero_alineacion(const std::string& palabra) {
  const std::string p = mayusculas(palabra);
  if (p == "DERECHA") return 1;
  if (p == "CENTRADA") return 2;
  if (p == "JUSTIFICADA") return 3;
  return 0;  // "IZQUIERDA" and any other word
}

// Base style of a record, from its name.
std::int32_t estilo_base_de(std::string_view nombre) {
  // Titles and annex titles share the heading bases, 1 to 3. The figure styles don't pass through
  // here: theirs are in kEstilosFigura.
  if (nombre == "ST_TITULO_1" || nombre == "ST_ANEJO_1") return -2;
  if (nombre == "ST_TITULO_2" || nombre == "ST_ANEJO_2") return -3;
  if (nombre == "ST_TITULO_3" || nombre == "ST_ANEJO_3") return -4;
  if (nombre == "ST_TDC_1") return -20;
  if (nombre == "ST_TDC_2") return -21;
  if (nombre == "ST_TDC_3") return -22;
  return -1;
}

// The order matters twice: it is the order of the resulting list, and it decides which style a
// missing key inherits from. Twenty sections give one style each and "ST_FIGURAS" gives eight,
// which makes the 28 of kNumeroEstilosMemoria.
constexpr std::array<const char*, 21> kSeccionesEstilo = {
    "ST_TITULO_MEMORIA", "ST_SUBTITULO_MEMORIA", "ST_TIPO_PROYECTO", "ST_ANEJOYMEMORIA",
    "ST_INFO_PORTADA",   "ST_ENCABEZADO",        "ST_PIE",           "ST_TITULO_1",
    "ST_TITULO_2",       "ST_TITULO_3",          "ST_CUERPO",        "ST_LISTADO",
    "ST_ANEJO_1",        "ST_ANEJO_2",           "ST_ANEJO_3",       "ST_FIGURAS",
    "ST_FECHA_Y_LOGO",   "ST_TDC_1",             "ST_TDC_2",         "ST_TDC_3",
    "Normal"};

// The figure styles come from a single section, so they differ only in these two fields.
struct EstiloFigura {
  const char* nombre;
  std::int32_t base;
};
constexpr std::array<EstiloFigura, 8> kEstilosFigura = {{{"ST_FIGURAS_1", -7},
                                                          {"ST_FIGURAS_2", -8},
                                                          {"ST_FIGURAS_3", -9},
                                                          {"ST_FIGURAS_4", -10},
                                                          {"ST_FIG_ANE_1", -7},
                                                          {"ST_FIG_ANE_2", -8},
                                                          {"ST_FIG_ANE_3", -9},
                                                          {"ST_FIG_ANE_4", -10}}};

// Reads the six keys of a style's section into `e`; a missing key leaves its field as it was.
void lee_claves_estilo(TArchivoTexto& f, std::string_view seccion, TStylesReg& e) {
  std::uint8_t hay = 0;
  std::vector<std::string> piezas;

  lee_clave_ini(f, seccion, "Fuente", hay, piezas);
  // A key present without a value takes the default written here, while an absent key keeps the
  // inherited value. The same distinction holds for the other keys below.
  if (hay) e.fuente = piezas.empty() ? "DTLCaspariST" : piezas[0];

  lee_clave_ini(f, seccion, "Tamaño", hay, piezas);
  // The conversion error of a bad size is not handled here; it goes up to LeeEstilos and ends the
  // reading there.
  if (hay) e.tamano = piezas.empty() ? 12 : convierte_entero_sistema(piezas[0]);

  lee_clave_ini(f, seccion, "Estilos", hay, piezas);
  if (hay) {
    // Both are cleared first because the record still holds the previous style's values:
    // "Estilos=" after a bold style turns bold off, and "Estilos=CURSIVA" leaves italic alone.
    // Other words are ignored.
    e.negrita = 0;
    e.cursiva = 0;
    for (const std::string& p : piezas) {
      const std::string m = mayusculas(p);
      if (m == "NEGRITA") e.negrita = 1;
      if (m == "CURSIVA") e.cursiva = 1;
    }
  }

  lee_clave_ini(f, seccion, "Alineacion", hay, piezas);
  if (hay) e.alineacion = piezas.empty() ? 0 : numero_alineacion(piezas[0]);

  lee_clave_ini(f, seccion, "SangriaIzq", hay, piezas);
  if (hay) e.sangria_izq = lee_longitud(piezas, 0.0);
  lee_clave_ini(f, seccion, "SangriaDer", hay, piezas);
  if (hay) e.sangria_der = lee_longitud(piezas, 0.0);
}

}  // namespace

void lee_clave_ini(TArchivoTexto& f, std::string_view seccion, std::string_view clave,
                   std::uint8_t& encontrada, std::vector<std::string>& piezas) {
  encontrada = 0;
  piezas.clear();
  resultado_es();
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), f.nombre());
  // The brackets are part of the text searched for, so "[ST_FIGURAS]" is not found in a line
  // holding "[ST_FIGURAS_1]".
  const std::string cabecera = mayusculas_ansi("[" + std::string(seccion) + "]");
  bool en_seccion = false;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (!en_seccion) {
      en_seccion = contiene(mayusculas_ansi(linea), cabecera);
      continue;
    }
    // Only an empty line leaves the block. A header that follows without one is not recognised as
    // such, and the keys under it are still taken as this section's.
    if (linea.empty()) {
      en_seccion = false;
      continue;
    }
    const std::size_t igual = linea.find('=');
    if (igual == std::string::npos) continue;
    // The first match wins and stops the scan. The value starts after the first "=", so any later
    // "=" stays in it.
    if (std::string_view(linea).substr(0, igual) == clave) {
      encontrada = 1;
      piezas = piezas_valor(std::string_view(linea).substr(igual + 1));
      break;
    }
  }
  f.cierra();
}

void LeeEstilos(const std::string& archivo, TVectStyles& estilos, std::uint8_t& leido,
                TMargenesMemoria& margenes) {
  // Cleared before the file is touched: if it can't be opened, the caller is left with an empty
  // list, the switch at 0 and its margins unchanged.
  estilos.clear();
  leido = 0;
  TArchivoTexto f;
  f.asigna(archivo);

  // Margins (a file that can't be opened fails here, before any style).
  const TMargenesMemoria defecto;
  struct Margen {
    const char* seccion;
    const char* clave;
    double TMargenesMemoria::*campo;
  };
  static constexpr std::array<Margen, 8> kMargenes = {{
      {"PORTADA DOCUMENTO", "MargenIzq", &TMargenesMemoria::portada_izq},
      {"PORTADA DOCUMENTO", "MargenDer", &TMargenesMemoria::portada_der},
      {"PORTADA DOCUMENTO", "MargenSup", &TMargenesMemoria::portada_sup},
      {"PORTADA DOCUMENTO", "MargenInf", &TMargenesMemoria::portada_inf},
      {"CUERPO DOCUMENTO", "MargenIzq", &TMargenesMemoria::cuerpo_izq},
      {"CUERPO DOCUMENTO", "MargenDer", &TMargenesMemoria::cuerpo_der},
      {"CUERPO DOCUMENTO", "MargenSup", &TMargenesMemoria::cuerpo_sup},
      {"CUERPO DOCUMENTO", "MargenInf", &TMargenesMemoria::cuerpo_inf},
  }};
  for (const Margen& m : kMargenes) {
    std::uint8_t hay = 0;
    std::vector<std::string> piezas;
    lee_clave_ini(f, m.seccion, m.clave, hay, piezas);
    // The found flag isn't needed: a missing key leaves the list empty, which gives the default.
    // What the caller had in the margins is therefore replaced, never kept.
    margenes.*m.campo = lee_longitud(piezas, defecto.*m.campo);
  }

  // Styles: each starts from the values the one before it left.
  TStylesReg actual;
  // Only conversion errors are caught; a failure to open the file during these lookups still
  // reaches the caller as ErrorES. The margins already read stay in either case.
  try {
    for (const char* nombre : kSeccionesEstilo) {
      // If "ST_TITULO_MEMORIA" has size 20 and the next section has no "Tamaño", that style gets
      // 20 as well. A section missing altogether is no failure: its style repeats the previous
      // values.
      lee_claves_estilo(f, nombre, actual);
      if (std::string_view(nombre) == "ST_FIGURAS") {
        for (const EstiloFigura& fig : kEstilosFigura) {
          // A copy takes the name and the base, so the working record carries only values read
          // from the file. "ST_FECHA_Y_LOGO" then inherits from "ST_FIGURAS".
          TStylesReg e = actual;
          e.nombre = fig.nombre;
          e.estilo_base = fig.base;
          estilos.push_back(e);
        }
      } else {
        TStylesReg e = actual;
        e.nombre = nombre;
        e.estilo_base = estilo_base_de(nombre);
        estilos.push_back(e);
      }
      // Set after every section, but it ends at 1 only when no section fails, since the handler
      // below puts it back to 0.
      leido = 1;
    }
  } catch (const ErrorConversion&) {
    // A size that is not a whole number: the caller falls back to the fixed set.
    leido = 0;
  }
}

// Right indent comes before left and italic before bold. Neighbouring arguments share a type, so a
// swapped pair compiles without complaint.
void CreaEstilo(std::string_view nombre, std::string_view fuente, TStylesReg& estilo,
                std::int32_t estilo_base, double sangria_der, double sangria_izq,
                std::int32_t alineacion, std::int32_t cursiva, std::int32_t negrita,
                std::int32_t tamano) {
  estilo.nombre = nombre;
  estilo.fuente = fuente;
  estilo.tamano = tamano;
  estilo.negrita = negrita;
  estilo.cursiva = cursiva;
  estilo.alineacion = alineacion;
  estilo.sangria_izq = sangria_izq;
  estilo.sangria_der = sangria_der;
  estilo.estilo_base = estilo_base;
}

void asigna_estilos_fijos(TVectStyles& estilos) {
  struct Fijo {
    const char* nombre;
    const char* fuente;
    std::int32_t tamano, negrita, cursiva;
    double sangria_izq;
    std::int32_t base;
  };
  // Row i holds the style of code i + 1 for codes 1 to 24, whereas a list read from the file has
  // another order: "ST_CUERPO" is at index 6 here and at 10 there. Look styles up by name, not by
  // position. A row removed without lowering the constant would leave a last row with null names.
  static constexpr std::array<Fijo, kNumeroEstilosMemoria> kFijos = {{
      {"ST_TITULO_1", "DTLCaspariST", 14, 1, 0, 0.0, -2},
      {"ST_TITULO_2", "DTLCaspariST", 12, 1, 0, 0.0, -3},
      {"ST_TITULO_3", "DTLCaspariST", 12, 1, 0, 0.0, -4},
      {"ST_ANEJO_1", "DTLCaspariST", 14, 1, 0, 0.0, -2},
      {"ST_ANEJO_2", "DTLCaspariST", 12, 1, 0, 0.0, -3},
      {"ST_ANEJO_3", "DTLCaspariST", 12, 1, 0, 0.0, -4},
      {"ST_CUERPO", "DTLCaspariST", 11, 0, 0, 0.0, -1},
      {"ST_LISTADO", "Courier New", 6, 0, 0, -3.0, -1},
      {"ST_ENCABEZADO", "DTLCaspariST", 10, 0, 0, 0.0, -1},
      {"ST_PIE", "DTLCaspariST", 10, 0, 0, 0.0, -1},
      {"ST_TITULO_MEMORIA", "DTLCaspariST", 20, 1, 0, 0.0, -1},
      {"ST_SUBTITULO_MEMORIA", "DTLCaspariST", 16, 1, 0, 0.0, -1},
      {"ST_TIPO_PROYECTO", "DTLCaspariST", 14, 1, 0, 0.0, -1},
      {"ST_ANEJOYMEMORIA", "DTLCaspariST", 14, 0, 0, 0.0, -1},
      {"ST_FIGURAS_1", "DTLCaspariST", 10, 0, 1, 0.0, -7},
      {"ST_FIGURAS_2", "DTLCaspariST", 10, 0, 1, 0.0, -8},
      {"ST_FIGURAS_3", "DTLCaspariST", 10, 0, 1, 0.0, -9},
      {"ST_FIGURAS_4", "DTLCaspariST", 10, 0, 1, 0.0, -10},
      {"ST_FIG_ANE_1", "DTLCaspariST", 10, 0, 1, 0.0, -7},
      {"ST_FIG_ANE_2", "DTLCaspariST", 10, 0, 1, 0.0, -8},
      {"ST_FIG_ANE_3", "DTLCaspariST", 10, 0, 1, 0.0, -9},
      {"ST_FIG_ANE_4", "DTLCaspariST", 10, 0, 1, 0.0, -10},
      {"ST_INFO_PORTADA", "DTLCaspariST", 8, 0, 0, 0.0, -1},
      {"ST_FECHA_Y_LOGO", "DTLCaspariST", 12, 0, 0, 0.0, -1},
      {"ST_TDC_1", "DTLCaspariST", 12, 1, 0, 0.0, -20},
      {"ST_TDC_2", "DTLCaspariST", 12, 1, 0, 0.0, -21},
      {"ST_TDC_3", "DTLCaspariST", 12, 1, 0, 0.0, -22},
      // The base of "Normal" is never applied.
      {"Normal", "DTLCaspariST", 11, 1, 0, 0.0, -1},
  }};
  // Sizes the list before the loop writes by index, and drops whatever a partial reading left in
  // it.
  estilos.assign(kFijos.size(), TStylesReg{});
  for (std::size_t i = 0; i < kFijos.size(); ++i) {
    const Fijo& x = kFijos[i];
    // The 0.0 and the 0 are the right indent and the left alignment, common to the whole fixed
    // set.
    CreaEstilo(x.nombre, x.fuente, estilos[i], x.base, 0.0, x.sangria_izq, 0, x.cursiva,
               x.negrita, x.tamano);
  }
}

std::string archivo_estilos_por_defecto() {
  std::string carpeta = obten_ruta_ejecutable();
  const std::size_t barra = carpeta.find_last_of('\\');
  // The cut keeps the backslash, so the name can be appended directly: "C:\App\x.exe" gives
  // "C:\App\". Without a backslash the result is the bare file name, a relative path.
  carpeta = barra == std::string::npos ? std::string() : carpeta.substr(0, barra + 1);
  return carpeta + kArchivoEstilosMemoria;
}
