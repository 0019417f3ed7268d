// Totals of the reactions and bar forces over all time blocks of a step-by-step run.

#include "vasmo/engine/totales_vasmo.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

constexpr int kLineasCabecera = 17;  // head and the first block's time line and empty line
constexpr int kGuionesCabecera = 80;
constexpr int kGuionesTotales = 85;
// Codes that lee_valores puts into ErrorES itself: 106 when a value is absent or cannot be
// converted, 100 when a whole line is missing.
constexpr int kCodigoFormatoNumerico = 106;
constexpr int kCodigoFinArchivo = 100;

using Totales = TablaFija<double, 1, kMaxSeccionesBarra>;

// The first resultado_es() call discards its result, so that the code thrown below belongs to this
// opening and not to an earlier operation.
void abre_resultados(TArchivoTexto& f, const std::string& nombre) {
  resultado_es();
  f.asigna(nombre);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), nombre);
}

void crea_totales(TArchivoTexto& f, const std::string& nombre) {
  resultado_es();
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// Ends the request after telling the user. Both callers read the whole result file before creating
// the totals file, so a refusal at any block leaves no partial totals.
[[noreturn]] void rechaza_archivo(const std::string& nombre) {
  muestra_mensaje("El archivo " + ruta_pantalla(nombre) +
                  " no tiene el formato de resultados del cálculo paso a paso (cabecera o "
                  "separación de bloques distinta): no se calculan los totales.");
  throw Detencion();
}

// rfind with position 0 can match at the start of the line alone, which makes it a prefix test.
bool es_linea_tiempo(const std::string& l) { return l.rfind("Tiempo:", 0) == 0; }

// The 17 first lines: the head of the step-by-step run with the given title, then the first
// block's time line and its empty line.
void lee_cabecera(TArchivoTexto& f, const std::string& nombre, const std::string& titulo) {
  // One element more than the lines read, so that l[i] is line i of the file and l[0] stays
  // unused.
  std::string l[kLineasCabecera + 1];
  for (int i = 1; i <= kLineasCabecera; ++i) {
    if (f.fin_archivo()) rechaza_archivo(nombre);
    l[i] = f.lee_linea();
  }
  const std::string guiones(kGuionesCabecera, '-');
  // These five lines identify the layout; the others are read just to reach the first block's
  // values. The title also tells a .REA file from a .ESF file.
  if (l[10] != titulo || l[12] != guiones || l[15] != guiones || !es_linea_tiempo(l[16]) ||
      !l[17].empty())
    rechaza_archivo(nombre);
}

// The 3 lines between two blocks (empty, time, empty); false at the end of the file.
bool salta_separacion(TArchivoTexto& f, const std::string& nombre) {
  // The last block may be followed by nothing or by one empty line, and both end the loop of the
  // caller. Further text must have a time line in second place, or the file is refused.
  if (f.fin_archivo()) return false;
  f.salta_linea();
  if (f.fin_archivo()) return false;
  if (!es_linea_tiempo(f.lee_linea())) rechaza_archivo(nombre);
  f.salta_linea();
  // A time line with no values after it is also taken as the end.
  return !f.fin_archivo();
}

// The first `n` reals of the next line after its first `omitidos` characters (the node or bar
// columns) and the "*" that marks an inactive node or bar. A value may reach into the columns
// before it, so the line is cut at the columns' own width.
void lee_valores(TArchivoTexto& f, const std::string& nombre, std::size_t omitidos, int n,
                 double* valores) {
  // Reads by blanks and not by fixed columns once the leading columns are cut. With n = 3, "
  // 1.50  -2.00 0.25" gives 1.50, -2.00 and 0.25; text after the last wanted value is ignored.
  if (f.fin_archivo()) throw ErrorES(kCodigoFinArchivo, nombre);
  const std::string linea = f.lee_linea();
  // The view points into linea, which must stay alive and unchanged while the values are read. A
  // line no longer than the cut gives an empty view and fails at the first value with code 106.
  std::string_view resto = linea.size() > omitidos ? std::string_view(linea).substr(omitidos) : "";
  if (!resto.empty() && resto.front() == '*') resto.remove_prefix(1);
  for (int i = 0; i < n; ++i) {
    const auto inicio = resto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) throw ErrorES(kCodigoFormatoNumerico, nombre);
    resto.remove_prefix(inicio);
    // The last value has no blank after it: find then returns npos, which min brings down to the
    // remaining length.
    const auto fin = std::min(resto.find(' '), resto.size());
    if (!convierte_real(resto.substr(0, fin), valores[i]))
      throw ErrorES(kCodigoFormatoNumerico, nombre);
    resto.remove_prefix(fin);
  }
}

std::string entero_totales(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}

std::string real17(double x) { return formatea_fijo(x, 2, 17); }

// Writes the eight lines shared by both totals files; the callers add their own lines before the
// table.
void escribe_inicio(TArchivoTexto& f, const std::string& titulo, const std::string& columnas,
                    const std::string& unidades) {
  f.escribe_linea(linea_archivo_listado(TituloObra));
  f.escribe_linea();
  f.escribe_linea(titulo);
  f.escribe_linea();
  escribe_guiones_vasmo(f, kGuionesTotales);
  f.escribe_linea(columnas);
  f.escribe_linea(unidades);
  escribe_guiones_vasmo(f, kGuionesTotales);
}

}  // namespace

void suma_reacciones_totales() {
  Totales Ne, Ve, Me;
  // The model comes first because NumApoyos, read from it, fixes how many lines make up a block.
  lee_datos_vmr(TituloObra);
  const std::string nombre = TituloObra + ".REA";
  TArchivoTexto f;
  abre_resultados(f, nombre);
  lee_cabecera(f, nombre, "REACCIONES");
  bool sigue = !f.fin_archivo();
  while (sigue) {
    for (int k = 1; k <= NumApoyos; ++k) {
      double v[3];
      // Three columns are skipped before the optional "*" and the three values.
      lee_valores(f, nombre, 3, 3, v);
      Ne[k] += v[0];
      Ve[k] += v[1];
      Me[k] += v[2];
    }
    // Leaves the file at the first value line of the next block, where lee_valores expects it.
    sigue = salta_separacion(f, nombre);
  }
  f.cierra();

  // The output is created after the last block has been read, so a read error does not touch an
  // existing .rat file.
  TArchivoTexto r;
  crea_totales(r, TituloObra + ".rat");
  escribe_inicio(r, "REACCIONES TOTALES AL FINAL DEL TIEMPO DE CALCULO",
                 "Apoyo             Ne               Ve                Me",
                 "                [Mp]            [Mp]            [Mpm] ");
  r.escribe_linea();
  r.escribe_linea("Tiempo: " + formatea_fijo(TiempoFinal, 2, 1) + " d\u00A1as");
  r.escribe_linea();
  const auto& ne = std::as_const(Ne);
  const auto& ve = std::as_const(Ve);
  const auto& me = std::as_const(Me);
  for (int k = 1; k <= NumApoyos; ++k)
    r.escribe_linea(entero_totales(k, 3) + real17(ne[k]) + real17(ve[k]) + real17(me[k]));
  r.cierra();
}

void suma_esfuerzos_totales() {
  Totales Ne, Ve, Me, Mg;
  // NumBarras must be known before reading: a block holds four lines for each bar, three sections
  // and an empty one.
  lee_datos_vmr(TituloObra);
  const std::string nombre = TituloObra + ".ESF";
  TArchivoTexto f;
  abre_resultados(f, nombre);
  lee_cabecera(f, nombre, "ESFUERZOS");
  bool sigue = !f.fin_archivo();
  while (sigue) {
    for (int b = 1; b <= NumBarras; ++b) {
      for (int i = 1; i <= 3; ++i) {
        double v[4];
        // The 13 columns skipped are the bar number (3) and the node or distance (10), the widths
        // also written below.
        lee_valores(f, nombre, 13, 4, v);
        // Sections are numbered through all bars: bar 2 has sections 4, 5 and 6, which the output
        // loop finds again as 3b-2, 3b-1 and 3b.
        const int s = 3 * (b - 1) + i;
        Ne[s] += v[0];
        Ve[s] += v[1];
        Me[s] += v[2];
        Mg[s] += v[3];
      }
      if (f.fin_archivo()) throw ErrorES(kCodigoFinArchivo, nombre);
      if (!f.lee_linea().empty()) rechaza_archivo(nombre);  // one empty line after each bar
    }
    sigue = salta_separacion(f, nombre);
  }
  f.cierra();

  TArchivoTexto r;
  crea_totales(r, TituloObra + ".eft");
  escribe_inicio(
      r, "ESFUERZOS TOTALES AL FINAL DEL TIEMPO DE CALCULO",
      "barra      nudo             Ne               Ve                Me                Mg",
      "                           [Mp]            [Mp]            [Mpm]                [Mpm]");
  r.escribe_linea();
  r.escribe_linea();
  const auto& ne = std::as_const(Ne);
  const auto& ve = std::as_const(Ve);
  const auto& me = std::as_const(Me);
  const auto& mg = std::as_const(Mg);
  const auto& barras = std::as_const(Barras);
  const auto& longitud = std::as_const(LongitudBarra);
  auto valores = [&](int s) {
    return real17(ne[s]) + real17(ve[s]) + real17(me[s]) + real17(mg[s]);
  };
  for (int b = 1; b <= NumBarras; ++b) {
    r.escribe_linea(entero_totales(b, 3) + entero_totales(barras[b].nudo1, 10) +
                    valores(3 * b - 2));
    // The middle section has no node, so its column shows half the bar's length instead.
    r.escribe_linea("   " + formatea_fijo(longitud[b] / 2, 2, 10) + valores(3 * b - 1));
    r.escribe_linea("   " + entero_totales(barras[b].nudo2, 10) + valores(3 * b));
    r.escribe_linea();
  }
  r.cierra();
}
