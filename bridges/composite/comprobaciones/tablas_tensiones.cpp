/*
 * Builds the paths of the stress files, loads thermal factors from a list file, checks steel and
 * concrete stresses against their limits, and writes the rows. For a section, the check functions
 * fill the flags first and the row writers then turn them into marks, so both must get the same
 * stresses. Steel and concrete limits come from the globals FyAcero and FckHormigon, read at each
 * call. Stress-table rows are instead built up part by part over several calls, with the caller
 * holding the state of the open row.
 */
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kAnchoTension = 10;
constexpr int kDecimalesTension = 2;
constexpr int kAnchoPunto = 5;
constexpr int kCaracteresLineaLista = 80;
constexpr int kCaracteresIdentificador = 4;
constexpr int kAdelantoFactor = 20;  // the factor begins this many characters before "Th"
constexpr int kCaracteresFactor = 10;
constexpr double kTensionNula = 0.001;        // kg/cm2
constexpr double kAnchoLosaSuperior = 0.001;  // b3 of a top slab exceeds it (cm)
constexpr int kClaseAlaSuperior = 0;

// Summed-file row labels.
constexpr const char* kEtiquetaMin = "  MIN";
// As wide as the three 5-character pieces that inicio_fila_min joins, which keeps the values of
// the MAX row under those of the MIN row.
constexpr const char* kEtiquetaMax = "            MAX";
// Stress-table row label whose reinforcement lines take 15 blanks before it.
constexpr const char* kEtiquetaMinTabla = " MIN ";

template <class T, int Max>
TablaFija<T, 1, Max> tabla_de(std::initializer_list<T> valores) {
  TablaFija<T, 1, Max> t;
  int i = 0;
  for (const T& v : valores) t[++i] = v;
  return t;
}

// Steel limit and concrete compression limit per combination, as factors of fy and fck; a
// combination out of 1 .. 3 ends the request (ErrorRango).
const auto kFactorLimiteAcero = tabla_de<double, 3>({0.75, 0.90, 1.0});
// Negative because compression is negative here: with FckHormigon = 270, combination 1 gives a
// limit of -135.
const auto kFactorCompresionHormigon = tabla_de<double, 3>({-0.5, -0.625, -1.0});

// These tables are built during start-up, so an initialiser of a global in another source file
// must not depend on functions that use them.
const auto kCombinaciones = tabla_de<std::string, 3>({"FR", "PP", "CP"});
const auto kEnvolventes = tabla_de<std::string, 2>({"MY", "VZ"});

// Every stress column goes through here, which keeps the rows aligned: -123.456 becomes "
// -123.46".
std::string tension(double x) { return formatea_fijo(x, kDecimalesTension, kAnchoTension); }

std::string lado(bool inicio) { return inicio ? "  ini" : "  fin"; }

// Point 12 at its start section gives "   12  ini  MIN", 15 characters.
std::string inicio_fila_min(int n, bool inicio) {
  return alinea_derecha(entero_a_texto(n), kAnchoPunto) + lado(inicio) + kEtiquetaMin;
}

// The table and summed-file paths of one material.
void obten_nombres(const std::string& tabla_material, const std::string& suma_material,
                   int combinacion, int envolvente, bool fisurado, int tiempo,
                   std::string& tabla, std::string& suma) {
  // An early return leaves the caller's strings as they were, so a path from a previous case
  // survives a bad code. Reinforcement with combination 3, envelope 2, uncracked and time 1 gives
  // "TPSVCPVZ.RNF" and "PVCPVZNI.RES" after the project folder.
  if (combinacion < 1 || combinacion > 3 || envolvente < 1 || envolvente > 2) return;
  const std::string caso = kCombinaciones[combinacion] + kEnvolventes[envolvente];
  tabla = CarpetaProyecto + "T" + tabla_material + caso + (fisurado ? ".RF" : ".RNF");
  // The table name carries no time, so it is already set when the time is checked.
  if (tiempo < 0 || tiempo > 1) return;
  suma = CarpetaProyecto + suma_material + caso + (fisurado ? "F" : "N") +
         (tiempo == 0 ? "0" : "I") + ".RES";
}

// A line of the list file, up to its 80th character.
std::string linea_lista(TArchivoTexto& f) {
  return copia(f.lee_linea(), 1, kCaracteresLineaLista);
}

// The mark of one state of a concrete row: "  !" when a zone is crushed, then " *" for every
// zone beyond the tensile strength.
std::string marca_hormigon(const TComprobacionHormigon& compresion,
                           const TComprobacionHormigon& traccion, bool maximo) {
  std::string aplastamiento, fisuracion;
  for (int z = 1; z <= kZonasHormigon; ++z) {
    // Same flag layout as comprueba_tensiones_hormigon: zone 3 is flag 5 for MIN and 6 for MAX.
    // Crushing assigns its mark while cracking appends, so zones 1 and 3 crushed with zone 2
    // cracked give "  ! *".
    const int i = 2 * z - (maximo ? 0 : 1);
    if (!compresion[i]) aplastamiento = "  !";
    if (!traccion[i]) fisuracion += " *";
  }
  return aplastamiento + fisuracion;
}

std::string valores_hormigon(const TFilaTensionesHormigon& fila) {
  std::string s;
  for (int z = 1; z <= kZonasHormigon; ++z) s += tension(fila[z][1]) + tension(fila[z][2]);
  return s;
}

// The comparison stresses are recomputed with the function the steel check uses, so the printed
// value is the one compared with the limit. Both fibres share the τ of their state.
std::string valores_acero(const TFilaTensionesAcero& fila) {
  return tension(fila[1]) + tension(fila[2]) + tension(fila[3]) +
         tension(calcula_tension_comparacion(fila[1], fila[3])) +
         tension(calcula_tension_comparacion(fila[2], fila[3]));
}

std::string valores_armadura(const TFilaTensionesArmadura& fila) {
  std::string s;
  for (int l = 1; l <= kCapasArmaduraFila; ++l) s += tension(fila[l]);
  return s;
}

}  // namespace

void obten_nombres_tensiones_acero(int combinacion, int envolvente, bool fisurado, int tiempo,
                                   std::string& tabla, std::string& suma) {
  obten_nombres("AES", "AE", combinacion, envolvente, fisurado, tiempo, tabla, suma);
}

void obten_nombres_tensiones_hormigon(int combinacion, int envolvente, bool fisurado, int tiempo,
                                      std::string& tabla, std::string& suma) {
  obten_nombres("HMG", "HM", combinacion, envolvente, fisurado, tiempo, tabla, suma);
}

void obten_nombres_tensiones_armadura(int combinacion, int envolvente, bool fisurado, int tiempo,
                                      std::string& tabla, std::string& suma) {
  obten_nombres("PSV", "PV", combinacion, envolvente, fisurado, tiempo, tabla, suma);
}

void lee_combinaciones_termicas_kalmor(
    const std::string& archivo, TablaFija<std::string, 1, kMaxCombinacionesTermicas>& a,
    TablaFija<std::string, 1, kMaxCombinacionesTermicas>& b,
    TablaFija<double, 1, kMaxCombinacionesTermicas>& factores_a,
    TablaFija<double, 1, kMaxCombinacionesTermicas>& factores_b) {
  TArchivoTexto f;
  abre_tabla_kalmor(f, archivo);
  // The head, up to and including its first empty line (the end of the file reads as one).
  while (!linea_lista(f).empty()) {
  }
  // k runs on across the three blocks, so the pairs are numbered in file order whichever block
  // they come from.
  int k = 0;
  for (int bloque = 1; bloque <= 3; ++bloque) {
    if (bloque > 1) f.salta_linea();
    std::string linea;
    do {
      linea = quita_blancos_texto(linea_lista(f));
      if (contiene(linea, "Th")) {
        ++k;
        lee_coeficiente_temperatura(linea, a[k], factores_a[k]);
        // The line after a "Th" line is consumed as its B partner and is not itself tested for
        // "Th"; two such lines in a row make one pair.
        linea = quita_blancos_texto(linea_lista(f));
        lee_coeficiente_temperatura(linea, b[k], factores_b[k]);
      }
    } while (!linea.empty() && !f.fin_archivo());
  }
  f.cierra();
}

void lee_coeficiente_temperatura(const std::string& linea, std::string& identificador,
                                 double& factor) {
  // The reader passes trimmed lines, so these four characters start at the first printed one. The
  // framing blanks are dropped again when the identifier is sought in a thermal text.
  identificador = " " + quita_blancos_texto(copia(linea, 1, kCaracteresIdentificador)) + " ";
  // A "Th" missing or within the first 20 characters puts the start below 1: the line's start.
  const int desde = posicion("Th", linea) - kAdelantoFactor;
  // With "Th" at character 31 the factor is taken from characters 11 to 20.
  const std::string texto = quita_blancos_texto(copia(linea, desde, kCaracteresFactor));
  if (!convierte_real(texto, factor))
    detiene_con_mensaje("Error al obtener coeficiente de temperatura");
}

// Concrete and steel rows stay open between calls, so the order of the parts is the order of the
// columns: the top slab and the top flange have to come first, since they write the label. The
// caller must clear acero_escrito before each new steel row, or that row gets neither label nor
// σsup.
void escribe_tension_parte_mixta(TArchivoTexto& hormigon, TArchivoTexto& acero,
                                 TArchivoTexto& armadura, bool& acero_escrito,
                                 const std::string& etiqueta, const parte_mixta& parte) {
  if (parte.tipo == "HO") {
    if (parte.b3 > kAnchoLosaSuperior) hormigon.escribe(etiqueta);
    hormigon.escribe(tension(parte.tension_superior) + tension(parte.tension_inferior));
  } else if (parte.tipo == "AE") {
    if (parte.clase == kClaseAlaSuperior) {
      // Further top-flange parts are ignored once the flag is set, which keeps a single σsup
      // column in the row.
      if (!acero_escrito) {
        acero.escribe(etiqueta + tension(parte.tension_superior));
        acero_escrito = true;
      }
    } else if (es_chapa_fondo(parte)) {
      // Every plate of the bottom width, kind 4 too. (Kinds 2 and 3 alone left a kind-4 bottom
      // flange out of the row, and its σinf read as 0.)
      acero.escribe(tension(parte.tension_inferior));
    }
  } else if (parte.tipo == "RP") {
    // The label is compared by content, spaces included. Each reinforcement part makes a complete
    // line: 100 and 120 are written as 110.00.
    const std::string prefijo = etiqueta == kEtiquetaMinTabla ? std::string(15, ' ') : "";
    armadura.escribe_linea(prefijo + etiqueta +
                           tension((parte.tension_superior + parte.tension_inferior) / 2.0));
  }
}

double calcula_tension_comparacion(double sigma, double tau) {
  if (std::fabs(sigma) <= kTensionNula) return 0.0;
  // σ = -300 with τ = 200 gives √210000, about 458.26, returned as -458.26. The sign only tells
  // tension from compression; the steel check takes the magnitude.
  const double co = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return sigma < 0.0 ? -co : co;
}

// The maxima come before the minima here, unlike in the concrete check and the row writers. Both
// have the same type, so swapped arguments compile and put the marks on the wrong rows.
void comprueba_tensiones_acero(int combinacion, TComprobacionAcero& correcto,
                               const TFilaTensionesAcero& maximos,
                               const TFilaTensionesAcero& minimos) {
  // With FyAcero = 3600, combination 1 gives 2700; the comparison is strict, so a stress of
  // exactly 2700 fails.
  const double limite = kFactorLimiteAcero[combinacion] * FyAcero;
  auto pasa = [limite](double sigma, double tau) {
    return std::fabs(calcula_tension_comparacion(sigma, tau)) < limite;
  };
  correcto[1] = pasa(maximos[1], maximos[3]);
  correcto[2] = pasa(maximos[2], maximos[3]);
  correcto[3] = pasa(minimos[1], minimos[3]);
  correcto[4] = pasa(minimos[2], minimos[3]);
}

// The exponent must stay a floating-point division, as 2 / 3 in integers would be 0. For fck =
// 270, 27^(2/3) = 9 and the result is 27.
double resistencia_traccion_hormigon(double fck) { return 3.0 * std::pow(fck / 10.0, 2.0 / 3.0); }

void comprueba_tensiones_hormigon(int combinacion, const TFilaTensionesHormigon& minimos,
                                  const TFilaTensionesHormigon& maximos,
                                  TComprobacionHormigon& compresion,
                                  TComprobacionHormigon& traccion) {
  const double limite_compresion = kFactorCompresionHormigon[combinacion] * FckHormigon;
  const double fct = resistencia_traccion_hormigon(FckHormigon);
  // The loop only clears flags, so they have to start as passing; results of an earlier section
  // would otherwise remain.
  compresion.llena(true);
  traccion.llena(true);
  for (int z = 1; z <= kZonasHormigon; ++z) {
    for (const bool maximo : {false, true}) {
      const auto& fila = maximo ? maximos : minimos;
      const int i = 2 * z - (maximo ? 0 : 1);
      // Taking the smaller and the larger fibre lets one pair fail both checks: with FckHormigon =
      // 270 and combination 1, stresses of -140 and 30 pass neither the -135 limit nor the
      // strength of 27.
      if (std::min(fila[z][1], fila[z][2]) < limite_compresion) compresion[i] = false;
      if (std::max(fila[z][1], fila[z][2]) > fct) traccion[i] = false;
    }
  }
}

void escribe_envolvente_acero(TArchivoTexto& f, int n, bool inicio,
                              const TComprobacionAcero& correcto,
                              const TFilaTensionesAcero& minimos,
                              const TFilaTensionesAcero& maximos) {
  // Flags 3 and 4 belong to the MIN state and 1 and 2 to MAX, the reverse of the order in which
  // the rows are written.
  const std::string marca_min = correcto[3] && correcto[4] ? "" : "+";
  const std::string marca_max = correcto[1] && correcto[2] ? "" : "+";
  f.escribe_linea(inicio_fila_min(n, inicio) + valores_acero(minimos) + "  " + marca_min);
  f.escribe_linea(kEtiquetaMax + valores_acero(maximos) + "  " + marca_max);
  f.escribe_linea();
}

void escribe_envolvente_hormigon(TArchivoTexto& f, int n, bool inicio,
                                 const TFilaTensionesHormigon& minimos,
                                 const TFilaTensionesHormigon& maximos,
                                 const TComprobacionHormigon& compresion,
                                 const TComprobacionHormigon& traccion) {
  // No separator is added before the mark, because marca_hormigon supplies its own leading blanks.
  f.escribe_linea(inicio_fila_min(n, inicio) + valores_hormigon(minimos) +
                  marca_hormigon(compresion, traccion, false));
  f.escribe_linea(kEtiquetaMax + valores_hormigon(maximos) +
                  marca_hormigon(compresion, traccion, true));
  f.escribe_linea();
}

// Takes no flags, as reinforcement rows carry no mark. A section fills two lines here against
// three in the steel and concrete files, which matters to code that counts lines.
void escribe_envolvente_armadura(TArchivoTexto& f, int n, bool inicio,
                                 const TFilaTensionesArmadura& minimos,
                                 const TFilaTensionesArmadura& maximos) {
  f.escribe_linea(inicio_fila_min(n, inicio) + valores_armadura(minimos));
  f.escribe_linea(kEtiquetaMax + valores_armadura(maximos));
}
