// Tables of node displacements, convergence and steel stresses of the non-linear analysis.

#include "frame/nolineal/ventanas_resultados_nl.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/archivos_calculo.hpp"
#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

// Fourteen columns in the order genera_tabla_tensiones writes them: the phase, the ten fields of
// the result line as read, then e and the two stresses.
const char* const kCabeceraTablaTensiones =
    "[Fase|Barra|Seccion|N|M|epscdg|curv|ycdg|x|ymin|ymax|e|sigmasup|sigmainf]";

namespace {

constexpr double kModuloAcero = 200;  // MPa per strain x 1000

// Whether a field of a result line reads the whole number `n`.
bool campo_es(const std::string& campo, int n) {
  // A field that is no whole number gives false instead of halting, so lines of text are passed
  // over like rows of another bar.
  int v = 0;
  return convierte_entero(campo, v) && v == n;
}

}  // namespace

std::string texto_archivos_escritos(const std::string& que,
                                    const std::vector<std::string>& archivos) {
  // Returns before front() is called below, which needs at least one element.
  if (archivos.empty()) return que + ": " + cuenta_escritos(0);
  std::vector<std::string> nombres;
  for (const std::string& a : archivos) nombres.push_back(ruta_host(a).filename().string());
  // The folder shown is that of the first file, so the caller must pass files of one folder.
  return linea_archivos_escritos(
      que, ruta_pantalla(ruta_sistema(ruta_host(archivos.front()).parent_path())), nombres);
}

std::string cuenta_fases_nl(int n) { return entero_a_texto(n) + (n == 1 ? " fase" : " fases"); }

std::string nombre_desplazamientos_nudo(int nudo) {
  return BaseModeloNL + "-Nudo-" + entero_a_texto(nudo) + ".des";
}

int copia_desplazamientos_nudo(int nudo) {
  bool ok = false;
  TArchivoTexto entrada, salida;
  abre_lectura_vasmo(entrada, BaseModeloNL + "Acum.des");
  crea_archivo_vasmo(salida, nombre_desplazamientos_nudo(nudo));
  // -1 tells a table that could not be created from 0, a table created with no line for the node.
  if (!salida.abierto()) {
    if (entrada.abierto()) entrada.cierra();
    return -1;
  }
  // The phase is not read from the file: it is the count of the node's lines so far, which is
  // right while each phase leaves one line per node.
  int fase = 0;
  while (entrada.abierto() && !entrada.fin_archivo()) {
    const std::string linea = entrada.lee_linea();
    int n = 0, numero = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    // A blank line has no first field to read.
    if (n == 0) continue;
    lee_entero_flag(campos[1], numero, ok);
    if (ok && numero == nudo) salida.escribe_linea(linea + "    Fase: " + entero_a_texto(++fase));
  }
  if (entrada.abierto()) entrada.cierra();
  salida.cierra();
  return fase;
}

// The codes double as field positions: genera_tabla_convergencia reads the value from
// campos[codigo], so a code added here must match its column in the .PlDef rows.
std::string nombre_parametro_convergencia(int codigo) {
  switch (codigo) {
    case 4:
      return "Axil [kN]";
    case 5:
      return "Momento [kNm]";
    case 6:
      return "Deformación cdg [x1000]";
    case 7:
      return "Curvatura [m-1x1000]";
    case 13:
      return "Profunidad Fibra Neutra [m]";
    default:
      return "";
  }
}

int codigo_parametro_convergencia(int item) {
  switch (item) {
    case 0:
      return 4;
    case 1:
      return 5;
    case 2:
      return 6;
    case 3:
      return 7;
    case 4:
      return 13;
    default:
      return 0;
  }
}

// Reading goes on from where `f` stands, so repeated calls walk the matching rows in file order
// and none is seen twice.
bool busca_linea_iteracion(TArchivoTexto& f, int barra, int seccion, int& iteracion,
                           TCampos& campos) {
  while (!f.fin_archivo()) {
    int n = 0;
    separa_campos(f.lee_linea(), ' ', n, campos);
    // Thirteen is also the highest parameter code, so a row that passes holds every field the
    // codes point at.
    if (n < 13) continue;
    int b = 0, s = 0, it = 0;
    bool ok_b = false, ok_s = false, ok_it = false;
    lee_entero_flag(campos[2], b, ok_b);
    lee_entero_flag(campos[3], s, ok_s);
    lee_entero_flag(campos[1], it, ok_it);
    if (ok_b && ok_s && ok_it && b == barra && s == seccion) {
      iteracion = it;
      return true;
    }
  }
  return false;
}

std::string genera_tabla_convergencia(int fase, int barra, int seccion, int codigo) {
  const std::string tabla = "Conv-Fase" + entero_a_texto(fase) + "-Barra" + entero_a_texto(barra) +
                            "-Sec" + entero_a_texto(seccion) + ".CONV";
  TArchivoTexto salida;
  crea_archivo_vasmo(salida, tabla);
  if (!salida.abierto()) return tabla;
  salida.escribe_linea("Fase: " + entero_a_texto(fase) + " - Barra: " + entero_a_texto(barra) +
                       " - Sección: " + entero_a_texto(seccion));
  salida.escribe_linea("Parámetro estudiado: " + nombre_parametro_convergencia(codigo));
  salida.escribe_linea("[PROCESO DE CONVERGENCIA]");

  TArchivoTexto f;
  abre_lectura_vasmo(f, BaseModeloNL + ".PlDef");
  bool hay_cabecera = false;
  if (f.abierto()) cabecera_contiene("ESFUERZOS Y PLANOS DE DEFORMACIÓN", f, hay_cabecera);
  // Code 0, given for an unknown radio item, stops here and leaves a table with its three head
  // lines only.
  if (hay_cabecera && codigo >= 1 && codigo <= 70) {
    // Iteration 1 opens a phase: the table starts at the fase-th one and runs while the iterations
    // grow.
    int iteracion = 0, primeras = 0;
    TCampos campos;
    // Skips to the wanted phase by counting the rows with iteration 1. For phase 2 of a run with
    // iterations 1 to 5 and then 1 to 2, the count reaches 2 at the sixth matching row; if it
    // never does, `hay` ends false and no values are written.
    bool hay = busca_linea_iteracion(f, barra, seccion, iteracion, campos);
    while (hay) {
      if (iteracion == 1) ++primeras;
      if (primeras == fase) break;
      hay = busca_linea_iteracion(f, barra, seccion, iteracion, campos);
    }
    // Starting from 0 lets iteration 1 in. After iteration 5 of phase 1 the next row is iteration
    // 1 of phase 2, and 1 > 5 fails, which ends the table.
    int anterior = 0;
    while (hay && iteracion > anterior) {
      double valor = 0;
      bool ok = false;
      lee_real_flag(campos[codigo], valor, ok);
      if (ok)
        salida.escribe_linea(alinea_derecha(entero_a_texto(iteracion), 5) + " " +
                             formatea_fijo(valor, 5, 15));
      // Moves on even when the value did not read, so an unreadable row is left out without
      // disturbing the detection of the phase's end.
      anterior = iteracion;
      hay = busca_linea_iteracion(f, barra, seccion, iteracion, campos);
    }
  }
  if (f.abierto()) f.cierra();
  salida.cierra();
  return tabla;
}

std::string genera_tabla_tensiones(double c, int barra, int seccion, int num_fases) {
  const std::string tabla =
      BaseModeloNL + ".Tens.B-" + entero_a_texto(barra) + "S-" + entero_a_texto(seccion);
  // Rows are gathered in memory and the table is created only after the last phase, so an error on
  // the way leaves an earlier table untouched.
  std::vector<std::string> filas;
  for (int p = 1; p <= num_fases; ++p) {
    TArchivoTexto f;
    abre_lectura_vasmo(f, BaseModeloNL + ".Fase" + entero_a_texto(p) + ".PlDefToT");
    // A phase whose file is not open adds no rows, and the loop goes on to the next phase.
    while (f.abierto() && !f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      int n = 0;
      TCampos campos;
      separa_campos(linea, ' ', n, campos);
      // Exactly ten fields are asked for, the first two being bar and section. Field 8 is counted
      // but never converted, so a depth written as "inf" does not stop the row.
      if (n != 10 || !campo_es(campos[1], barra) || !campo_es(campos[2], seccion)) continue;
      double N = 0, M = 0, eps = 0, curv = 0, ycdg = 0, ymin = 0, ymax = 0;
      const std::string deformacion =
          "Error Leyendo la deformación en el cdg de la seccion. Linea: " + linea;
      const std::string fibra = "Error Leyendo la fibra superior de la seccion. Linea: " + linea;
      lee_real(campos[3], N, "Error Leyendo el axil. Linea: " + linea);
      lee_real(campos[4], M, "Error Leyendo el momento. Linea: " + linea);
      lee_real(campos[5], eps, deformacion);
      lee_real(campos[6], curv, deformacion);
      lee_real(campos[7], ycdg, "Error Leyendo el cdg de la seccion. Linea: " + linea);
      lee_real(campos[9], ymin, fibra);
      lee_real(campos[10], ymax, fibra);
      const std::string donde =
          "la barra " + entero_a_texto(barra) + ", sección " + entero_a_texto(seccion);
      // The check that follows is written as !(c < depth) so that a NaN cover or depth, for which
      // the comparison is false, is refused too. An equal cover, 0.6 m in a 0.6 m section, is also
      // refused.
      const std::string que = "la tensión de las armaduras de " + donde;
      // Both bars lie inside the section: the cover is less than its depth.
      if (!(c < ymax - ymin))
        throw ErrorCalculo("No se puede calcular " + que + ": el recubrimiento " +
                           formatea_general(c) + " m no es menor que el canto de la sección " +
                           formatea_general(ymax - ymin) + " m.");
      const std::string causa =
          "los resultados de la fase " + entero_a_texto(p) + " no dan un número (" + linea + ")";
      // Strain at the top bar, c above ymin, is its distance from the centroid times the curvature
      // plus the centroid's strain. With ymin 0, c 0.05, ycdg 0.3, curv 4 and eps -0.5: (-0.25 * 4
      // - 0.5) * 200 = -300 MPa.
      const double sigma_sup =
          exige_finito(((ymin + c - ycdg) * curv + eps) * kModuloAcero, que, causa);
      // The same at c inside ymax: with ymax 0.6, (-0.5 + 4 * 0.25) * 200 = 100 MPa.
      const double sigma_inf =
          exige_finito((eps + curv * (ymax - c - ycdg)) * kModuloAcero, que, causa);
      // The floor of 0.01 avoids dividing by a null axial force: N 0 and M 0.2 give e = 20. Since
      // |N| is used, e takes the sign of M.
      const double e =
          exige_finito(M / std::max(0.01, std::fabs(N)), "la excentricidad de " + donde, causa);
      filas.push_back(alinea_derecha(entero_a_texto(p), 3) + " " + linea + " " +
                      formatea_fijo(e, 3, 8) + " " + formatea_fijo(sigma_sup, 2, 8) + " " +
                      formatea_fijo(sigma_inf, 2, 8));
    }
    if (f.abierto()) f.cierra();
  }

  // Reached only when every row has given finite results; with no matching rows the table holds
  // just its header.
  TArchivoTexto salida;
  crea_archivo_vasmo(salida, tabla);
  if (!salida.abierto()) return tabla;
  salida.escribe_linea(kCabeceraTablaTensiones);
  for (const std::string& fila : filas) salida.escribe_linea(fila);
  salida.cierra();
  return tabla;
}
