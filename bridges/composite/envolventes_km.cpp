/*
 * Writes the text input files of a frame program for envelopes and combinations of load
 * hypotheses, each with a trace of how its hypotheses were classed. A set of alternatives is
 * optionally rebuilt, its case records are prepared in the shared table CasosCombinacion, and
 * Escritor walks those records to write groups of case numbers and factors, followed by the bars
 * where results are wanted. The records are indexed by alternative and reused by the next set, so
 * preparing, writing and releasing must keep that order. The global factor table HipotesisTablero
 * and the flags ConsideraSismo and CpaImbricado steer the result.
 */
#include "bridges/composite/envolventes_km.hpp"

#include <string>
#include <vector>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/resultados_km.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

// Zero until escribe_envolventes_tablero_elu stores here the second value it reads from ZIR.LOG.
double SegundoValorTensionesTangenciales = 0.0;

namespace {

// Positions, counted from 1, in HipotesisTablero and in the records of an alternative. They must
// follow the order of that table: the code singles these hypotheses out by index, not by name.
constexpr int kHipPretensado = 2;
constexpr int kHipCarro = 5;
constexpr int kHipSismo = 13;
constexpr int kHipPesoPropio = 1;

std::string ent_envolventes(long long n) { return std::to_string(n); }

// ---- Piers ------------------------------------------------------------------------------------

bool tiene_pila(int apoyo) {
  // The range is tested before Pilas is indexed, so callers may ask about any support number. A
  // support whose height is not positive counts as having no pier.
  if (apoyo < 1 || apoyo > kMaxApoyosPilas) return false;
  return Pilas[apoyo].altura > 0.0;
}

int fustes_pila_apoyo(int apoyo) {
  // The support is not checked, so it must be one that tiene_pila accepts. The number of shafts
  // comes from the first section type of the pier.
  const int tipo = Pilas[apoyo].tipo_seccion[1];
  return SeccionesTipoPila[tipo].num_fustes;
}

// Support 3, shaft 2 gives bar 10032. Numbers stay distinct up to ten shafts per pier; shaft 11 of
// support 3 would give 10041, the first shaft of support 4.
int barra_fuste(int apoyo, int fuste) { return 10000 + 10 * apoyo + fuste; }

// Whether any support after `apoyo` (up to n + 1) has a pier.
bool pila_posterior(int apoyo) {
  for (int i = apoyo + 1; i <= NumeroVanos + 1; ++i)
    if (tiene_pila(i)) return true;
  return false;
}

// ---- Bar lists ------------------------------------------------------------------------------

const char* const kContinuaBarras = " /";
const char* const kSangria = "        ";

void escribe_lista_barras(TArchivoTexto& f, int codigo) {
  // Deck bars are numbered from 1 without gaps: 3 spans of 10 divisions end at bar 30. The code
  // comes from vector_envolvente_km, where 0 goes with a component not selected; 0 and unknown
  // codes write nothing, not even a line end.
  const int nd = NumeroVanos * DivisionesVano;
  switch (codigo) {
    case 1:
      f.escribe_linea("1 - " + ent_envolventes(nd));
      break;
    case 2: {
      // Stays false for a single span or when no support has a pier; the fixed pair 2001 - 2002 is
      // then written so that the list is not empty.
      bool alguna = false;
      if (NumeroVanos >= 2) {
        for (int i = 1; i <= NumeroVanos + 1; ++i) {
          if (!tiene_pila(i)) continue;
          alguna = true;
          // The last pier of the list has no continuation after it.
          escribe_barras_pila_km(f, i, !pila_posterior(i));
        }
      }
      if (!alguna) f.escribe("2001 - 2002");
      f.escribe_linea();
      break;
    }
    case 3:
      f.escribe("1 - " + ent_envolventes(nd) + " ");
      escribe_barras_pilas_intermedias_km(f);
      break;
    case 4:
      f.escribe_linea("1 " + ent_envolventes(nd));
      break;
    case 5:
      f.escribe_linea("2001 - 2002");
      break;
    case 6:
      escribe_barras_vanos_y_pilas_km(f);
      break;
    case 7:
      f.escribe_linea("1 - " + ent_envolventes(nd) + " /");
      f.escribe_linea("2001 - 2002 /");
      escribe_barras_pilas_intermedias_km(f);
      break;
    default:
      break;
  }
}

// ---- Files of an envelope or a combination ----------------------------------------------------

// The part of the folder's name that tells the set: its last component without its extension
// and without a leading NombreObra.
std::string sufijo_conjunto(const std::string& carpeta) {
  // Example: with NombreObra "PUENTE", the folder "C:\obras\PuenteELU.km\" loses its final
  // separator, then its path and its extension, and "PuenteELU" ends as "ELU". The separators must
  // go first, or the last component would be empty.
  std::string c = carpeta;
  while (!c.empty() && (c.back() == '\\' || c.back() == '/')) c.pop_back();
  const auto barra = c.find_last_of("\\/");
  std::string nombre = barra == std::string::npos ? c : c.substr(barra + 1);
  const auto punto = nombre.rfind('.');
  if (punto != std::string::npos) nombre.erase(punto);
  // The prefix is compared without regard to ASCII case and removed only from a longer name, so a
  // folder named exactly like NombreObra keeps its name.
  if (!NombreObra.empty() && nombre.size() > NombreObra.size() &&
      mayusculas_ascii(nombre.substr(0, NombreObra.size())) == mayusculas_ascii(NombreObra))
    nombre.erase(0, NombreObra.size());
  return nombre;
}

std::string nombre_kmr(int numero) { return numero == 0 ? "kmr" : "kmr" + ent_envolventes(numero); }

// The trace of a file is written when it has something to say; an empty one is not left, nor
// the one of an earlier run.
void escribe_traza(const std::string& carpeta, int numero, const std::vector<std::string>& lineas) {
  const std::string nombre =
      CarpetaProyecto + sufijo_conjunto(carpeta) + nombre_kmr(numero) + ".crt";
  if (lineas.empty()) {
    borra_fichero(nombre);
    return;
  }
  escribe_archivo_completo(nombre, lineas);
}

// Which of the two file kinds is written; the layouts differ in their prefixes and items.
enum class Clase { Envolvente, Combinacion };

// One writer serves one file: the count of seismic names runs on from alternative to alternative.
// It holds references to the file, the types and the trace, which must outlive it. Callers fill
// the members by position, so a new or moved member changes what those calls pass.
struct Escritor {
  TArchivoTexto& f;
  Clase clase;
  const TiposEnvolventeKm& tipos;  // envelope: factor type of each alternative
  int tipo = 0;                    // combination: its factor type
  bool z = false;
  std::string palabra_sismo;
  std::vector<std::string>& traza;
  int nombres_sismo = 0;  // seismic name lines written in the file

  bool envolvente() const { return clase == Clase::Envolvente; }

  // An envelope looks up the factor type of alternative a in its table, while a combination has a
  // single type for the whole file. signo is −1 for the reversed sense of a case, and lado tells
  // the two passes over the permanent hypotheses apart.
  void factor(int a, int h, bool sismica, int signo, int lado) {
    const caso_hipotesis& r = CasosCombinacion[a][h];
    if (envolvente())
      escribe_factor_envolvente(f, a, h, sismica, signo, lado, r.codigo, tipos);
    else
      escribe_factor_combinacion(f, h, sismica, signo, lado, r.codigo, tipo);
  }

  // Number, a blank and the factor.
  void item(int a, int h, int k, bool sismica, int signo, int lado) {
    const caso_hipotesis& r = CasosCombinacion[a][h];
    // Cases of a hypothesis are consecutive from its first number: with primero = 41, k = 3 writes
    // 43.
    f.escribe(ent_envolventes(r.primero + k - 1) + " ");
    factor(a, h, sismica, signo, lado);
  }

  void termina_linea() { f.escribe_linea(" /"); }
  void linea_nombre(int h) { f.escribe_linea(" /" + NombresHipotesis[h]); }
  // Unlike termina_linea, this also starts the next line with a blank, so the same group goes on
  // there.
  void continua_grupo() {
    f.escribe_linea(" /");
    f.escribe(" ");
  }
  void anota(int h, const std::string& texto) { traza.push_back(NombresHipotesis[h] + texto); }

  int tipo_alternativa(int a) const { return envolvente() ? tipos[a] : tipo; }

  // Passes 1 and 2 over the permanent hypotheses.
  void pasada_permanentes(int a, int lado, bool& primero, bool sismica) {
    // Called twice per alternative, with lado 0 and then 1, so that every permanent case appears
    // with both of its factors. In an envelope the first group of each pass is marked S or O.
    // primero is cleared only when something is written, which tells the caller whether the next
    // group needs a joining mark.
    for (int h = 1; h <= kNumHipotesisTablero; ++h) {
      const caso_hipotesis& r = CasosCombinacion[a][h];
      if (!r.incluida || HipotesisTablero[h].letra != U'P' || r.casos <= 0) continue;
      // Each group closes the line left open by the one before it; the last group is left open for
      // the caller to close.
      termina_linea();
      linea_nombre(h);
      if (primero) {
        f.escribe(envolvente() ? (lado == 0 ? " S " : " O ") : " ");
        primero = false;
      } else {
        f.escribe("   ");
      }
      // The prestress cases get a Z after the factor when the alternative is of factor type 2 or
      // the whole file asks for it.
      const bool con_z = h == kHipPretensado && (tipo_alternativa(a) == 2 || z);
      for (int k = 1; k <= r.casos; ++k) {
        item(a, h, k, sismica, 1, lado);
        if (con_z) f.escribe(" Z ");
        // Breaks after each fifth case but not after the last: 12 cases give lines of 5, 5 and 2,
        // and 10 give two lines with no empty one behind.
        if (k % 5 == 0 && k != r.casos) termina_linea();
      }
    }
  }

  void grupo_compatible(int a, int h, bool& primero, bool& tras_compatible, bool sismica) {
    const caso_hipotesis& r = CasosCombinacion[a][h];
    termina_linea();
    anota(h, "   tipo: Sobrecarga compatible");
    linea_nombre(h);
    // Still true when the alternative has no permanent case; there is then nothing to join to, and
    // blanks replace the P.
    if (primero) {
      f.escribe("   ");
      primero = false;
    } else {
      f.escribe(envolvente() ? "  P " : "  ");
    }
    for (int k = 1; k <= r.casos; ++k) {
      if (k > 1) f.escribe(envolvente() ? " P " : " ");
      item(a, h, k, sismica, 1, 0);
      if (k % 5 == 0 && k != r.casos) continua_grupo();
    }
    // Tells a following exclusive group to join with P, as an addition, rather than with O, as a
    // choice.
    tras_compatible = true;
  }

  void grupo_reversible(int a, int h, bool& primero, bool& tras_compatible, bool sismica) {
    const caso_hipotesis& r = CasosCombinacion[a][h];
    termina_linea();
    // The match is on lower-case "sismo". Such a hypothesis is headed by a direction instead of
    // its own name.
    if (NombresHipotesis[h].find("sismo") != std::string::npos) {
      if (envolvente()) {
        static const char* const kPalabras[3] = {"longitudinal", "transversal", "vertical"};
        // The first three seismic groups of the file take these words in this order, whichever
        // alternative they belong to; from the fourth on no name line is written. The test also
        // keeps the index inside the array.
        if (nombres_sismo < 3) f.escribe_linea(std::string(" /sismo ") + kPalabras[nombres_sismo]);
        ++nombres_sismo;
      } else {
        f.escribe_linea(" /sismo " + palabra_sismo);
      }
    } else {
      linea_nombre(h);
    }
    anota(h, "   tipo: Sobrecarga compatible reversible");
    if (primero) {
      f.escribe("   ");
      primero = false;
    } else {
      f.escribe("  P ");
    }
    for (int k = 1; k <= r.casos; ++k) {
      // An envelope offers each case with both signs, the positive O the negative, and joins the
      // cases with P. A combination writes the positive sign only.
      if (envolvente()) {
        if (k > 1) f.escribe(" P ");
        item(a, h, k, sismica, 1, 0);
        f.escribe(" O ");
        item(a, h, k, sismica, -1, 0);
      } else {
        if (k > 1) f.escribe("  ");
        item(a, h, k, sismica, 1, 0);
      }
      if (k % 5 == 0 && k != r.casos) continua_grupo();
    }
    tras_compatible = true;
  }

  void grupo_excluyente(int a, int h, bool por_carriles, bool& primero, bool& tras_compatible,
                        bool sismica) {
    const caso_hipotesis& r = CasosCombinacion[a][h];
    termina_linea();
    linea_nombre(h);
    anota(h, por_carriles ? "   tipo: Sobrecarga excluyente por carriles"
                          : "   tipo: Sobrecarga excluyente");
    if (primero) {
      f.escribe("    ");
      return;
    }
    if (envolvente()) {
      // The first exclusive group after permanent or compatible loads is added with P. The flag is
      // then cleared, so an exclusive group straight after it is joined with O and becomes an
      // alternative to it.
      f.escribe(tras_compatible ? "  P " : "  O ");
    } else if (por_carriles) {
      f.escribe(tras_compatible ? " " : "  ");
    } else {
      f.escribe("  ");
    }
    tras_compatible = false;
    const char* const siguiente = envolvente() ? " O " : " ";
    // Lane groups break every 2 cases, other exclusive ones every 5.
    const int paso = por_carriles ? 2 : 5;
    for (int k = 1; k <= r.casos; ++k) {
      if (k > 1) f.escribe(siguiente);
      item(a, h, k, sismica, 1, 0);
      if (k % paso == 0 && k != r.casos) continua_grupo();
    }
    if (!por_carriles) return;
    const int cargados = NumeroVanos - NumeroVanosSinSobrecarga;
    // Pairs are written only when the number of cases matches one of two layouts: six per loaded
    // span, or two per span plus two. With 4 spans, one of them without live load, that means 18
    // or 10 cases. Both counts are even, so the halving below is exact.
    if (r.casos != 6 * cargados && r.casos != 2 * NumeroVanos + 2) return;
    const int pares = r.casos / 2;
    // After the single cases come the pairs (1, 2), (3, 4) and so on. A blank, not an O, parts the
    // two cases of a pair, so both belong to the same choice; 18 cases add 9 pairs, two to a line.
    for (int j = 1; j <= pares; ++j) {
      f.escribe(siguiente);
      item(a, h, 2 * j - 1, sismica, 1, 0);
      f.escribe(" ");
      item(a, h, 2 * j, sismica, 1, 0);
      if (j % 2 == 0 && j != pares) continua_grupo();
    }
  }

  void alternativa(int a) {
    // One seismic hypothesis marks the whole alternative: the flag goes with the factor of each
    // case, not just the seismic ones.
    const bool sismica = CasosCombinacion[a][kHipSismo].incluida != 0;
    bool primero = true;
    bool tras_compatible = false;
    pasada_permanentes(a, 0, primero, sismica);
    // Reset so that the second pass opens with its own mark. What that pass leaves in primero then
    // governs the first variable group.
    primero = true;
    pasada_permanentes(a, 1, primero, sismica);
    for (int h = 1; h <= kNumHipotesisTablero; ++h) {
      const caso_hipotesis& r = CasosCombinacion[a][h];
      // A hypothesis with no case in the set has nothing to combine: no group, no trace.
      if (!r.incluida || r.casos <= 0) continue;
      switch (HipotesisTablero[h].letra) {
        case U'P':
          anota(h, "   tipo: Permanente");
          // The permanent cases were written by the two passes above; here they only enter the
          // trace and make the next exclusive group join with P.
          tras_compatible = true;
          break;
        case U'C':
          grupo_compatible(a, h, primero, tras_compatible, sismica);
          break;
        case U'R':
          grupo_reversible(a, h, primero, tras_compatible, sismica);
          break;
        case U'E':
          grupo_excluyente(a, h, false, primero, tras_compatible, sismica);
          break;
        case U'A':
          grupo_excluyente(a, h, true, primero, tras_compatible, sismica);
          break;
        default:
          break;
      }
    }
  }
};

// The common head of both files.
void escribe_cabecera(TArchivoTexto& f, const std::string& comentario, const std::string& codigo,
                      const std::string& linea_titulo) {
  f.escribe_linea();
  f.escribe_linea(comentario);
  f.escribe_linea();
  f.escribe_linea("R '" + codigo + "'");
  f.escribe_linea();
  f.escribe_linea("D V 'M' A 'M' 'T' S 'M' 'T' R 'M' 'T'");
  f.escribe_linea();
  f.escribe_linea(linea_titulo);
}

// An alternative is written unless it includes the seismic load case and the seismic action is
// not considered.
bool alternativa_escrita(int a, bool sismo) {
  return sismo || CasosCombinacion[a][kHipSismo].incluida == 0;
}

// ---- Envelope sets -------------------------------------------------------------------------

using Constructor = void (*)(bool, bool, bool, bool, combinaciones_tablero&);

// Reads the combination conditions and, in the merged configuration, rebuilds the factor table
// and the set.
void reconstruye(combinaciones_tablero& conjunto, Constructor constructor, SalidaEstado* barra) {
  // The conditions are read and their state shown in either configuration; only the rebuilding
  // depends on CpaImbricado, and without it the set is used as the caller passed it.
  bool deslizantes = false, sismo = false, descenso = false, pretensado = false;
  std::string estado;
  lee_condiciones_combinaciones(deslizantes, sismo, descenso, pretensado, estado);
  if (barra != nullptr) barra->muestra_estado(estado);
  if (!CpaImbricado) return;
  // This rewrites the shared factor table, so the new factors also apply to the sets prepared
  // later.
  asigna_coeficientes_norma("IAP", HipotesisTablero);
  // The constructors take the prestress flag first, whereas lee_condiciones_combinaciones returns
  // it last. All four are bool, so a wrong order would compile without a word.
  constructor(pretensado, deslizantes, sismo, descenso, conjunto);
}

void libera_conjunto(const combinaciones_tablero& conjunto) {
  // Records are released by alternative number, and the second limit keeps the loop within the
  // table whatever count the set carries.
  for (int a = 1; a <= conjunto.numero && a <= kMaxCombinacionesTablero; ++a)
    libera_casos_alternativa(a);
}

// What sets one envelope apart from another: the number that goes into the file name, the code and
// title of its head, the M and Z marks, and the row of vector_envolvente_km that picks components
// and bars. Calls fill it by position.
struct Envolvente {
  int numero;
  const char* codigo;
  const char* titulo;
  bool m;
  bool z;
  int vector;
};

// Prepares the records of the set with `familia`, writes the envelope and, unless told otherwise,
// releases the records.
void envolvente_de_conjunto(const std::string& carpeta, const combinaciones_tablero& conjunto,
                            int familia, int nivel, const Envolvente& e, bool libera = true) {
  // Fills the records that the writer reads, so it must run before it. The factor table is
  // consulted with the values it holds at this call, which is why callers change a factor
  // beforehand.
  prepara_casos_conjunto(conjunto, familia, ConsideraSismo);
  const VectoresEnvolventeKm v = vector_envolvente_km(e.vector);
  escribe_envolvente_km(e.numero, carpeta, e.codigo, e.m, ConsideraSismo, e.z, nivel,
                        conjunto.tipos, v.listas, v.selecciones, conjunto.numero, e.titulo);
  // With libera false the records stay prepared for the calls that follow.
  if (libera) libera_conjunto(conjunto);
}

}  // namespace

VectoresEnvolventeKm vector_envolvente_km(int v) {
  // Components N, VY, VZ, MX, MY, MZ are entries 1 to 6.
  struct Fila {
    std::uint8_t seleccion[6];
    std::uint8_t codigo;
  };
  static const Fila kFilas[7] = {
      {{1, 1, 1, 0, 1, 1}, 5}, {{1, 0, 1, 0, 1, 1}, 2}, {{0, 0, 1, 1, 0, 0}, 4},
      {{1, 1, 1, 0, 1, 1}, 2}, {{1, 0, 1, 1, 1, 1}, 1}, {{0, 0, 1, 1, 1, 0}, 1},
      {{1, 1, 1, 0, 1, 1}, 7},
  };
  VectoresEnvolventeKm r;
  // Checked before the row is taken, since the table has seven rows and v counts from 1. Example:
  // v = 3 selects VZ and MX with list code 4, so listas is 0, 0, 4, 4, 0, 0.
  if (v < 1 || v > 7) lanza_fuera_de_rango(v, 1, 7);
  const Fila& fila = kFilas[v - 1];
  for (int k = 1; k <= 6; ++k) {
    r.selecciones[k] = fila.seleccion[k - 1];
    // The combination vector gives every component its list code; the others only the selected.
    r.listas[k] = (v == 7 || fila.seleccion[k - 1] != 0) ? fila.codigo : 0;
  }
  return r;
}

// ---- Bar lists -------------------------------------------------------------------------------

void escribe_barras_pila_km(TArchivoTexto& f, int apoyo, bool ultimo) {
  // The support must have a pier. With two shafts, support 3 writes 10031 10032 1003: the shafts
  // first, then the bar 1000 + support.
  const int ns = fustes_pila_apoyo(apoyo);
  for (int s = 1; s <= ns; ++s) {
    f.escribe(ent_envolventes(barra_fuste(apoyo, s)) + " ");
    // Breaks even after the last shaft when it is a fifth one, because the bar of the support
    // still follows.
    if (s % 5 == 0) f.escribe_linea(kContinuaBarras);
  }
  f.escribe(ent_envolventes(1000 + apoyo) + " ");
  if (!ultimo) f.escribe_linea(kContinuaBarras);
}

void escribe_barras_pilas_intermedias_km(TArchivoTexto& f) {
  const int n = NumeroVanos;
  // Supports 1 and n + 1, the ends of the deck, are left out; with a single span the loop does not
  // run and only the two line ends are written.
  for (int i = 2; i <= n; ++i) {
    if (tiene_pila(i)) {
      const int ns = fustes_pila_apoyo(i);
      for (int s = 1; s <= ns; ++s) {
        f.escribe(ent_envolventes(barra_fuste(i, s)) + " ");
        if (s % 5 == 0 && s != ns) {
          f.escribe_linea(kContinuaBarras);
          f.escribe(kSangria);
        }
      }
      if (i != n) f.escribe_linea(kContinuaBarras);
    }
    if (i % 5 == 0 && i != n) {
      f.escribe_linea(kContinuaBarras);
      f.escribe(kSangria);
    }
    // Written for each intermediate support, with or without a pier.
    f.escribe(ent_envolventes(1000 + i) + " ");
  }
  f.escribe_linea();
  f.escribe_linea();
}

void escribe_barras_vanos_y_pilas_km(TArchivoTexto& f) {
  const int n = NumeroVanos;
  const int d = DivisionesVano;
  for (int j = 1; j <= n; ++j) {
    // Three bars per span: the first, the one past the middle and the last. With d = 10, span 2
    // gives 11, 16 and 20.
    f.escribe(ent_envolventes((j - 1) * d + 1) + " " + ent_envolventes((j - 1) * d + d / 2 + 1) +
              " " + ent_envolventes(j * d) + " ");
    if (j % 5 == 0 && j != n) {
      f.escribe_linea(kContinuaBarras);
      f.escribe(kSangria);
    }
  }
  if (n >= 2) {
    f.escribe_linea(kContinuaBarras);
    f.escribe(kSangria);
  }
  // Here the end supports are included, provided that they have a pier.
  for (int i = 1; i <= n + 1; ++i) {
    if (!tiene_pila(i)) continue;
    const int ns = fustes_pila_apoyo(i);
    // The last shaft is left to the line after the loop, which writes it without the trailing
    // blank because a line end follows.
    for (int s = 1; s <= ns - 1; ++s) {
      f.escribe(ent_envolventes(barra_fuste(i, s)) + " ");
      if (s % 5 == 0) {
        f.escribe_linea(kContinuaBarras);
        f.escribe(kSangria);
      }
    }
    f.escribe(ent_envolventes(barra_fuste(i, ns)));
    if (i == n)
      f.escribe_linea();
    else
      f.escribe_linea(kContinuaBarras);
    if (i % 5 == 0 && i != n) {
      f.escribe_linea(kContinuaBarras);
      f.escribe(kSangria);
    }
  }
  f.escribe_linea();
  f.escribe_linea();
}

// ---- Envelope and combination files ---------------------------------------------------------

void escribe_envolvente_km(int numero, const std::string& carpeta, const std::string& codigo,
                           bool m, bool sismo, bool z, int nivel, const TiposEnvolventeKm& tipos,
                           const VectorEnvolventeKm& listas,
                           const VectorEnvolventeKm& selecciones, int alternativas,
                           const std::string& titulo) {
  // Rejected before the file is opened, as the alternatives index the record table.
  if (alternativas > kMaxCombinacionesTablero)
    lanza_fuera_de_rango(alternativas, 0, kMaxCombinacionesTablero);
  std::vector<std::string> traza;
  escribe_archivo_km(carpeta, nombre_kmr(numero) + ".inp", [&](TArchivoTexto& f) {
    escribe_cabecera(f, "/ Envolvente ", codigo, "G '" + titulo + "' /");
    Escritor e{f, Clase::Envolvente, tipos, 0, z, "", traza};
    bool alguna = false;
    for (int a = 1; a <= alternativas; ++a) {
      if (!alternativa_escrita(a, sismo)) continue;
      // The separator goes between written alternatives only, so none hangs at the end.
      if (alguna) {
        f.escribe_linea(" /");
        f.escribe_linea(" A /");
      }
      alguna = true;
      e.alternativa(a);
    }
    f.escribe_linea();
    f.escribe_linea();
    static const char* const kCabezas[6] = {" S V Y S ", " S V Z S ", " S M X S ", " S M Y S ",
                                            " S M Z S "};
    const std::string modificador = m ? " M " : "";
    for (int k = 1; k <= 6; ++k) {
      // Only a selection of exactly 1 asks for the component. Each request carries the component,
      // the optional M, the level and the bars of its list.
      if (selecciones[k] != 1) continue;
      if (k == 1)
        f.escribe(" S N S" + modificador + " I ");
      else
        f.escribe(std::string(kCabezas[k - 2]) + modificador + "I ");
      f.escribe(ent_envolventes(nivel) + " S ");
      escribe_lista_barras(f, listas[k]);
    }
    f.escribe_linea();
    f.escribe_linea("E");
    // An envelope of alternatives that all include the seismic action of a job that does not
    // consider it combines nothing: the frame program would run it empty.
    if (alternativas > 0 && !alguna)
      muestra_mensaje_agrupado(
          kEnvolventeSinAlternativas,
          kEnvolventeSinAlternativas + codigo + " (" +
              ruta_pantalla(carpeta + "\\" + nombre_kmr(numero) + ".inp") +
              "): todas sus combinaciones incluyen el sismo y la obra no lo considera "
              "(**CONSIDERA_SISMO).");
  });
  // The trace is gathered while the groups are written, so it can only be saved afterwards. If no
  // group was noted, escribe_traza removes the old file.
  escribe_traza(carpeta, numero, traza);
}

void escribe_combinacion_km(int numero, const std::string& carpeta, const std::string& codigo,
                            const std::string& palabra_sismo, bool z, int nivel, int tipo,
                            const VectorEnvolventeKm& listas, const std::string& titulo) {
  std::vector<std::string> traza;
  // Escritor needs a table to refer to even though a combination does not read it; this one must
  // live as long as the writer.
  const TiposEnvolventeKm sin_tipos{};
  escribe_archivo_km(carpeta, nombre_kmr(numero) + ".inp", [&](TArchivoTexto& f) {
    escribe_cabecera(f, "/ Combinación de hipótesis ", codigo, "L '" + titulo + "' /");
    Escritor e{f, Clase::Combinacion, sin_tipos, tipo, z, palabra_sismo, traza};
    // Only alternative 1 is written, and the caller must have prepared its record.
    if (alternativa_escrita(1, ConsideraSismo)) e.alternativa(1);
    f.escribe_linea();
    f.escribe_linea();
    f.escribe(" S I " + ent_envolventes(nivel) + " S ");
    // A single request serves the whole combination, and its bars come from the second entry
    // alone.
    escribe_lista_barras(f, listas[2]);
    f.escribe_linea();
    f.escribe_linea("E");
  });
  escribe_traza(carpeta, numero, traza);
}

// ---- Envelope sets -------------------------------------------------------------------------

void escribe_envolventes_neoprenos_cimentacion(const std::string& carpeta, SalidaEstado* barra) {
  reconstruye(CombinacionesESPL, combinaciones_ESPL, barra);
  envolvente_de_conjunto(carpeta, CombinacionesESPL, kFamiliaAlzado, 3,
                         {0, "ESPL", "Servicio neoprenos", false, false, 2});

  reconstruye(CombinacionesECIM, combinaciones_ECIM, barra);
  envolvente_de_conjunto(carpeta, CombinacionesECIM, kFamiliaAlzado, 3,
                         {8, "ECIM", "Envolvente Cimentación", true, false, 2});

  if (ConsideraSismo) {
    combinaciones_tablero ecim_sismo;
    // The seismic set is local and read from its own block; in the merged configuration
    // reconstruye then builds it anew with combinaciones_accidental.
    lee_tabla_combinacion("**COMBINACION_ECIM_SISMO", ecim_sismo);
    reconstruye(ecim_sismo, combinaciones_accidental, barra);
    envolvente_de_conjunto(carpeta, ecim_sismo, kFamiliaAlzado, 3,
                           {13, "ECIS", "Envolvente Cimentación Sismo", true, false, 2});
  }

  reconstruye(CombinacionesESPL2, combinaciones_ESPL, barra);
  envolvente_de_conjunto(carpeta, CombinacionesESPL2, kFamiliaAlzado, 3,
                         {3, "E2PL", "Servicio neoprenos ", false, true, 3});
}

void escribe_envolventes_estribos(const std::string& carpeta, SalidaEstado* barra) {
  // The abutment service envelope takes the foundation alternatives when rebuilt.
  reconstruye(CombinacionesESPL, combinaciones_ECIM, barra);
  envolvente_de_conjunto(carpeta, CombinacionesESPL, kFamiliaAlzado, 3,
                         {5, "ESES", "Servicio estribos", true, false, 1});
  if (ConsideraSismo) {
    combinaciones_tablero ecim_sismo;
    lee_tabla_combinacion("**COMBINACION_ECIM_SISMO", ecim_sismo);
    // Prepared just as it was read, without passing through reconstruye.
    envolvente_de_conjunto(carpeta, ecim_sismo, kFamiliaAlzado, 3,
                           {12, "SISM", "Servicio estribos sismo", true, false, 1});
  }
}

void escribe_envolvente_elu_estribos(const std::string& carpeta, SalidaEstado* barra) {
  // Outside the merged configuration reconstruye is not called at all, so the conditions are not
  // read again and the status bar does not change.
  if (CpaImbricado) reconstruye(CombinacionesELUP, combinaciones_ELUP, barra);
  envolvente_de_conjunto(carpeta, CombinacionesELUP, kFamiliaAlzado, 3,
                         {6, "EUES", "Envolvente ELU en estribos", true, true, 1});
}

void escribe_envolventes_pilas(const std::string& carpeta, SalidaEstado* barra) {
  // This function and those it calls write into the same folder, so their file numbers must
  // differ: 0, 3, 8 and 13 here, then 20 to 22, 1, 14, 5, 12 and 6. A repeated number would give
  // two envelopes the same file name.
  escribe_envolventes_neoprenos_cimentacion(carpeta, barra);

  // The seismic alternative: the seismic load case alone, with the codes of the third
  // alternative of ELUP.
  TablaFija<bool, 1, kNumHipotesisTablero> solo_sismo{false};
  solo_sismo[kHipSismo] = true;
  // Uses the codes ELUP holds at this point, ahead of its rebuilding below. Record 1 is shared
  // with all the sets, so it is released before ELUP is prepared.
  prepara_casos_alternativa(1, solo_sismo, CombinacionesELUP.codigos[3], kFamiliaAlzado,
                            ConsideraSismo);
  if (ConsideraSismo) {
    const VectoresEnvolventeKm v7 = vector_envolvente_km(7);
    // The three directions use the same prepared record and differ only in file number, code,
    // title and the word written for the seismic group.
    escribe_combinacion_km(20, carpeta, "SISL", "longitudinal", false, 3, 1, v7.listas,
                           "Combinación sismo long.");
    escribe_combinacion_km(21, carpeta, "SIST", "transversal", false, 3, 1, v7.listas,
                           "Combinación sismo transv.");
    escribe_combinacion_km(22, carpeta, "SISV", "vertical", false, 3, 1, v7.listas,
                           "Combinación sismo vert.");
  }
  libera_casos_alternativa(1);

  reconstruye(CombinacionesELUP, combinaciones_ELUP, barra);
  envolvente_de_conjunto(carpeta, CombinacionesELUP, kFamiliaAlzado, 3,
                         {1, "ELUP", "Envolvente ELU en pilas", false, true, 4});

  if (ConsideraSismo) {
    combinaciones_tablero elup_sismo;
    lee_tabla_combinacion("**COMBINACION_ELUP_SISMO", elup_sismo);
    // The records are kept, so they are still prepared while the two calls after this block run.
    envolvente_de_conjunto(carpeta, elup_sismo, kFamiliaAlzado, 3,
                           {14, "ELUS", "Env. cargas comp con sismo", true, false, 4}, false);
  }

  escribe_desplazamientos_apoyos_km(carpeta);
  escribe_hipotesis_individuales_pilas(carpeta);

  escribe_envolventes_estribos(carpeta, barra);
  escribe_envolvente_elu_estribos(carpeta, barra);
}

void escribe_envolventes_tablero_elu(const std::string& carpeta) {
  const auto [factor, segundo] = lee_tensiones_tangenciales(2, "ZIR.LOG");
  SegundoValorTensionesTangenciales = segundo;
  {
    // Declared ahead of the change, and its block closes before INT is written: the factor read
    // from ZIR.LOG is meant for TCOR. The product must come before the call, because the records
    // are prepared inside it.
    CambioFactor cambio(HipotesisTablero[kHipCarro].elu[2]);
    HipotesisTablero[kHipCarro].elu[2] *= factor;
    envolvente_de_conjunto(carpeta, CombinacionesTCOR, kFamiliaTableroElu, 2,
                           {2, "TCOR", "Cortante para almas pésimas.", true, false, 5});
  }
  envolvente_de_conjunto(carpeta, CombinacionesINT, kFamiliaTableroElu, 2,
                         {1, "INT", "Envolvente ELU-INTERACCION", true, false, 5});
  {
    CambioFactor cambio(HipotesisTablero[kHipPesoPropio].elu[1]);
    // TFLX is prepared with this factor of hypothesis 1 at zero, again inside a block of its own.
    HipotesisTablero[kHipPesoPropio].elu[1] = 0.0;
    envolvente_de_conjunto(carpeta, CombinacionesTFLX, kFamiliaTableroElu, 2,
                           {0, "TFLX", "Envolvente:Tablero a flexi¢n.", true, false, 5});
  }
}

void escribe_envolventes_servicio(const std::string& carpeta) {
  envolvente_de_conjunto(carpeta, CombinacionesSVCP, kFamiliaTableroEls, 2,
                         {0, "SVCP", "Servicio: cuasi-permanente.", true, false, 6});
  // The records of SVFR stay prepared while escribe_desplazamientos_frecuentes runs and are
  // released right after it. Releasing them earlier, or preparing another set in between, would
  // change what that call finds.
  envolvente_de_conjunto(carpeta, CombinacionesSVFR, kFamiliaTableroEls, 2,
                         {1, "SVFR", "Servicio: frecuente.", true, false, 6}, false);
  escribe_desplazamientos_frecuentes(carpeta);
  libera_conjunto(CombinacionesSVFR);
}

void escribe_envolvente_poco_probable(const std::string& carpeta) {
  // Number 2 follows the 0 and 1 of escribe_envolventes_servicio, so the three service envelopes
  // can share a folder.
  envolvente_de_conjunto(carpeta, CombinacionesSVPP, kFamiliaTableroEls, 2,
                         {2, "SVPP", "Servicio: poco probable.", true, false, 6});
}
