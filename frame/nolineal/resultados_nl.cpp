// Result files of the non-linear frame analysis.

#include "frame/nolineal/resultados_nl.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/listado_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

constexpr int kGuionesPlDef = 105;
constexpr int kGuionesTotal = 80;
constexpr int kGuionesCargas = 79;
constexpr double kMilesimas = 1000.0;
constexpr double kMillonesimas = 1000000.0;
// Limit for the sum of the absolute values of a node's three components: at or below it the node
// is left out of the load listing.
constexpr double kCargaMinima = 1e-6;

constexpr const char* kCabeceraConvergencia = "[Conv. Curvaturas|Conv. Def Axil|Conv. Geometría]";

std::string entero(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }
std::string fijo(double x, int decimales, int ancho) { return formatea_fijo(x, decimales, ancho); }

// Opens for appending; a failure has been shown and the file stays closed.
bool anade(TArchivoTexto& f, const std::string& nombre) {
  abre_anadir(f, nombre);
  return f.abierto();
}

// Counterpart of anade for a new file: on false the callers simply give up that file.
bool crea(TArchivoTexto& f, const std::string& nombre) {
  crea_archivo_vasmo(f, nombre);
  return f.abierto();
}

// Banner, "Archivo: " and the model file the run reads, an empty line, the title and an empty
// line.
void escribe_banner_nl(TArchivoTexto& f, const std::string& base, const std::string& titulo) {
  // The banner takes the global TituloTrabajo, so the model title must have been read before a
  // file is begun.
  escribe_banner_vasmo(f, TituloTrabajo);
  f.escribe_linea(linea_archivo_listado(base));
  f.escribe_linea();
  f.escribe_linea(titulo);
  f.escribe_linea();
}

// Field i (0-based) of a row split at blanks; `n` the number of fields.
struct FilaCampos {
  int n = 0;
  TCampos campos;
  // separa_campos fills a table that counts from 1, while the row readers count from 0; campo()
  // adds the 1, so test tiene(i) before asking for campo(i).
  explicit FilaCampos(const std::string& linea) { separa_campos(linea, ' ', n, campos); }
  bool tiene(int i) const { return i < n; }
  const std::string& campo(int i) const { return std::as_const(campos)[i + 1]; }
};

// The real of field i; a malformed value shows mensaje + line and gives 0.
double real_de_campo(const FilaCampos& c, int i, const std::string& linea,
                     const std::string& mensaje) {
  double v = 0;
  // A field past the end of the row takes the same path as a malformed one, so a short row gives a
  // message and 0 instead of reading outside the fields.
  if (!c.tiene(i) || !convierte_real(c.campo(i), v)) {
    muestra_mensaje(mensaje + linea);
    return 0;
  }
  return v;
}

// valor has no default and must be given as the starting bound; bar and section 0 mean that no
// section has been taken yet.
struct Extremo {
  double valor;
  int barra = 0;
  int seccion = 0;
};

// The summary of the extreme strains, after an empty line.
void escribe_extremos(TArchivoTexto& f, const Extremo& max, const Extremo& min) {
  auto bloque = [&f](const char* titulo, const char* clave, const Extremo& e) {
    f.escribe_linea(titulo);
    f.escribe_linea("Barra:   " + entero(e.barra, 8));
    f.escribe_linea("Seccion: " + entero(e.seccion, 8));
    // Strains are kept as plain ratios and shown in thousandths: 0.0021 is written as 2.100.
    f.escribe_linea(std::string(clave) + fijo(e.valor * kMilesimas, 3, 8) + " [/1000]");
  };
  f.escribe_linea();
  bloque("DEFORMACIÓN MÁXIMA: ", "DefMax:  ", max);
  f.escribe_linea();
  bloque("DEFORMACIÓN MÍNIMA: ", "DefMin:  ", min);
}

}  // namespace

double deformacion_en_fibra(const TPlanoDef& p, double y) {
  // Plane section: the strain at the centroid plus curvature times the height above it. With ycdg
  // = 0.5, curvature 0.002 and centroid strain 0.0001, the fibre at y = 1.0 has 0.5 × 0.002 +
  // 0.0001 = 0.0011.
  return (y - p.ycdg) * p.curvatura + p.deformacion_cdg;
}

std::string texto_fase_nl(bool esf_tot) { return esf_tot ? "HipNL" : "Fase"; }

std::string sufijo_fase_nl(int fase, bool esf_tot) {
  // The suffix brings its own leading dot: phase 2 gives ".Fase2", or ".HipNL2" in total-load
  // mode. The writers and readers of phase files share it, so esf_tot must not change during a
  // run.
  return "." + texto_fase_nl(esf_tot) + entero_a_texto(fase);
}

std::string nombre_pldef_fase(const std::string& base, int fase, bool esf_tot) {
  return base + sufijo_fase_nl(fase, esf_tot) + ".PlDef";
}

// ---- .PlDef
// -------------------------------------------------------------------------------------

void inicia_archivo_pldef(const std::string& base) {
  TArchivoTexto f;
  if (!crea(f, base + ".PlDef")) return;
  escribe_banner_nl(f, base, "ESFUERZOS Y PLANOS DE DEFORMACIÓN");
  escribe_guiones_vasmo(f, kGuionesPlDef);
  f.escribe_linea(
      "ite Barra Sec     N       M      eps,cdg  curv     eps,cdg  "
      "  curv    inc_eps   curvNL/   "
      "ycdg      x ");
  f.escribe_linea(
      "                                   NL     NL          L     "
      "    L               curvL     "
      "          ");
  f.escribe_linea(
      "                 [kN]   [kNm]    [x1000] [km-1]    [x1000]  "
      " [km-1]    [X1000]             "
      "[m]     [m]  ");
  escribe_guiones_vasmo(f, kGuionesPlDef);
  f.cierra();
}

// Repeats the column heading in the run-wide file only. The phase file gets no heading, because
// escribe_plano_total_fase takes the lines after its \".\" as rows.
void escribe_encabezado_pldef(const std::string& base) {
  TArchivoTexto f;
  if (!anade(f, base + ".PlDef")) return;
  escribe_guiones_vasmo(f, kGuionesPlDef);
  f.escribe_linea(
      "ite Barra Sec      N        M       eps,cdg   curv    "
      "eps,cdg   curv   inc_eps   curvNL/   "
      "ycdg      x ");
  f.escribe_linea(
      "                                       NL      NL        L  "
      "      L               curvL   "
      "              ");
  f.escribe_linea(
      "                  [kN]     [kNm]    [x1000]  [km-1]   "
      "[x1000]  [km-1]   [X1000]             "
      "[m]     [m]  ");
  escribe_guiones_vasmo(f, kGuionesPlDef);
  f.cierra();
}

std::string formatea_fila_pldef(const fila_plano_nl& r) {
  // The order of the fields is a contract with the readers below, which pick them by position: 0
  // to 2 iteration, bar and section, 3 and 4 N and M, 5 and 6 the non-linear strain and curvature,
  // 11 ycdg, 13 ymin, 14 ymax. A value put in between would shift them without any message.
  std::string s = entero(r.iteracion, 3) + entero(r.barra, 5) + entero(r.seccion, 4) + " ";
  const std::pair<double, int> valores[] = {
      {r.N, 3},
      {r.M, 3},
      {r.eps_nl * kMilesimas, 3},
      {r.curv_nl * kMilesimas, 5},
      {r.eps_l * kMilesimas, 3},
      {r.curv_l * kMilesimas, 5},
      {r.inc_eps * kMilesimas, 3},
      {r.inc_curv * kMilesimas, 5},
      {r.ycdg, 3},
      {r.x, 3},
      {r.ymin, 3},
      {r.ymax, 3},
  };
  // The blank after each value keeps two neighbours apart when a number fills its 8 columns; the
  // readers split at blanks.
  for (const auto& [v, d] : valores) s += fijo(v, d, 8) + " ";
  // The mark NC stands after the last number, so the positions of the fields are the same with and
  // without it.
  s += std::string(r.resuelta ? "   " : " NC") + "     " + "   ";
  return s;
}

void escribe_fila_pldef(const std::string& base, int fase, bool esf_tot, const fila_plano_nl& r) {
  const std::string linea = formatea_fila_pldef(r);
  // The row goes to the run-wide file and to the phase file. If one cannot be opened the other
  // still gets it.
  for (const std::string& nombre : {base + ".PlDef", nombre_pldef_fase(base, fase, esf_tot)}) {
    TArchivoTexto f;
    if (!anade(f, nombre)) continue;
    f.escribe_linea(linea);
    f.cierra();
  }
}

void inicia_pldef_fase(const std::string& base, int fase, bool esf_tot) {
  TArchivoTexto f;
  if (!crea(f, nombre_pldef_fase(base, fase, esf_tot))) return;
  // The line "." marks where the rows begin; escribe_plano_total_fase skips to it and leaves out a
  // phase whose file lacks it.
  f.escribe_linea(".");
  f.cierra();
}

void escribe_convergencia_pldef(const std::string& base, int fase, bool esf_tot, double f_curv,
                                double f_def, double f_geom, bool convergida,
                                int sin_equilibrio) {
  TArchivoTexto f;
  // Only the run-wide file receives this text, so the phase file keeps its rows together.
  if (!anade(f, base + ".PlDef")) return;
  f.escribe_linea();
  f.escribe_linea(std::string(esf_tot ? "HipNL: - " : "FASE: - ") + entero_a_texto(fase) + " - ");
  f.escribe_linea("Factor de Convergencia Curvaturas= " + formatea_fijo(f_curv, 3));
  f.escribe_linea("Factor de Convergencia Deformación Axil = " + formatea_fijo(f_def, 3));
  f.escribe_linea("Factor de Convergencia en Desplazamientos = " + formatea_fijo(f_geom, 3));
  if (convergida) {
    f.escribe_linea();
    f.escribe_linea("¡CONVERGENCIA ALCANZADA!");
  }
  if (sin_equilibrio > 0) {
    f.escribe_linea();
    f.escribe_linea("SECCIONES SIN EQUILIBRIO (NC): " + entero_a_texto(sin_equilibrio));
  }
  f.escribe_linea();
  f.cierra();
}

// ---- Extreme strains
// ----------------------------------------------------------------------------

void lee_plano_deformacion(const std::string& archivo, int iteracion, int barra, int seccion,
                           TPlanoDef& plano, double& N, double& M, bool& encontrado) {
  // The results are cleared before the file is opened, so a missing file or row leaves zeros and
  // encontrado false, not the values of an earlier call.
  plano = TPlanoDef{};
  N = M = 0;
  encontrado = false;
  TArchivoTexto f;
  abre_lectura_vasmo(f, archivo);
  if (!f.abierto()) return;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    const FilaCampos c(linea);
    int k = 0, b = 0, s = 0;
    // Headings, the line \".\" and the extremes summary do not begin with three integers and are
    // passed over without a message. The first row that matches is taken.
    if (c.n < 3 || !convierte_entero(c.campo(0), k) || !convierte_entero(c.campo(1), b) ||
        !convierte_entero(c.campo(2), s) || k != iteracion || b != barra || s != seccion)
      continue;
    encontrado = true;
    N = real_de_campo(c, 3, linea, "Error leyendo el axil. Linea: ");
    M = real_de_campo(c, 4, linea, "Error leyendo el momento. Linea: ");
    // Undoes the factor of formatea_fila_pldef: 1.200 in the file is 0.0012 here. The value
    // carries the rounding of the row, three decimals of a thousandth, that is 1e-6.
    plano.deformacion_cdg =
        real_de_campo(c, 5, linea, "Error leyendo la deformación en el cdg. Linea: ") / kMilesimas;
    plano.curvatura =
        real_de_campo(c, 6, linea, "Error leyendo la curvatura. Linea: ") / kMilesimas;
    // Field 12 is the x of the row and is not needed, hence the jump from 11 to 13.
    plano.ycdg = real_de_campo(c, 11, linea, "Error leyendo la posición del cdg. Linea: ");
    plano.ymin =
        real_de_campo(c, 13, linea, "Error leyendo la ordenada mínima e la sección. Linea: ");
    plano.ymax =
        real_de_campo(c, 14, linea, "Error leyendo la ordenada máxima de la sección. Linea: ");
    break;
  }
  f.cierra();
}

void escribe_deformaciones_max_min(const std::string& base, int fase, bool esf_tot, int iteracion) {
  const std::string archivo_fase = nombre_pldef_fase(base, fase, esf_tot);
  TArchivoTexto f;
  if (!crea(f, base + sufijo_fase_nl(fase, esf_tot) + ".DefMaxMin")) return;
  f.escribe_linea("DEFORMACIONES MÁXIMAS Y MÍNIMAS DE LAS SECCIONES");
  f.escribe_linea("Iteración: " + entero_a_texto(iteracion));
  f.escribe_linea("[Barra|Seccion|DefInfx1000|DefSupx1000]");
  f.escribe_linea(".");
  // The starting bounds lie far outside real strains, so the first section found replaces both; if
  // none is found, bar and section stay 0 in the summary.
  Extremo max{-99999};
  Extremo min{99999};
  for (int b = 1; b <= NumBarras; ++b) {
    for (int s = 1; s <= kSeccionesPorBarra; ++s) {
      TPlanoDef p;
      double N = 0, M = 0;
      bool encontrado = false;
      // Each call opens the phase file and scans it from the start, so the work grows with
      // sections times rows; the rows may stand in any order.
      lee_plano_deformacion(archivo_fase, iteracion, b, s, p, N, M, encontrado);
      // A section without its row in the phase file has no strains to list.
      if (!encontrado) continue;
      const double sup = deformacion_en_fibra(p, p.ymax);
      const double inf = deformacion_en_fibra(p, p.ymin);
      f.escribe_linea(entero(b, 8) + entero(s, 8) + fijo(sup * kMilesimas, 3, 10) +
                      fijo(inf * kMilesimas, 3, 10));
      // Both fibres are tried against both extremes because the sign of the curvature decides
      // which is the larger. The comparisons are strict, so on a tie the first bar and section
      // stay.
      for (double e : {sup, inf}) {
        if (e > max.valor) max = Extremo{e, b, s};
        if (e < min.valor) min = Extremo{e, b, s};
      }
    }
  }
  escribe_extremos(f, max, min);
  f.cierra();
  // The summary is added to the phase file once its rows have been read. It lands after them,
  // where neither reader takes it for a row; a second call would add a second summary.
  TArchivoTexto g;
  if (!anade(g, archivo_fase)) return;
  escribe_extremos(g, max, min);
  g.cierra();
}

// ---- .PlDefTot
// ----------------------------------------------------------------------------------

namespace {

// Forces, strain and curvature are sums over the phases; ycdg, ymin and ymax hold the last phase
// read. Strain and curvature stay in the units of the file, thousandths and 1/km.
struct SumaSeccion {
  double N = 0, M = 0, eps = 0, curv = 0, ycdg = 0, ymin = 0, ymax = 0;
};

// A value of a phase row: missing (message, 0) or malformed (message + line,
// 0).
double valor_total(const FilaCampos& c, int i, const std::string& linea, const char* falta,
                   const char* error) {
  // A null falta or error makes that case silent, but the value is still 0.
  if (!c.tiene(i)) {
    if (falta != nullptr) muestra_mensaje(falta);
    return 0;
  }
  double v = 0;
  if (!convierte_real(c.campo(i), v)) {
    if (error != nullptr) muestra_mensaje(error + linea);
    return 0;
  }
  return v;
}

}  // namespace

void escribe_plano_total_fase(const std::string& base, int fase, int num_fases, bool esf_tot) {
  const int n_secciones = NumBarras * kSeccionesPorBarra;
  // One element for each bar and section, bar by bar: with 3 sections per bar, section 2 of bar 2
  // is element 4. The size is held at 0 or more because a negative count would turn into a huge
  // one in the cast.
  std::vector<SumaSeccion> sumas(static_cast<size_t>(n_secciones > 0 ? n_secciones : 0));
  // The phases are added from the first: the total after phase 3 is phase 1 + 2 + 3, so the files
  // of the earlier phases must still be there.
  for (int p = 1; p <= fase; ++p) {
    TArchivoTexto g;
    abre_lectura_vasmo(g, nombre_pldef_fase(base, p, esf_tot));
    if (!g.abierto()) continue;  // shown by the opener; the phase adds nothing
    int encontrada = 0;
    cabecera_vasmo(".", g, encontrada);
    // Without its line "." the phase adds nothing (instead of one message per
    // missing value).
    if (encontrada == 0 && g.fin_archivo()) {
      muestra_mensaje("Cabecera . no encontrada.");
      g.cierra();
      continue;
    }
    // Rows are matched by position and their bar and section numbers are not looked at. The phase
    // file must therefore start, right after \".\", with the rows to be added, one per section in
    // bar order. Past the end of the file an empty line stands in, which adds 0 to the sums with a
    // message for each.
    for (SumaSeccion& t : sumas) {
      const std::string linea = g.fin_archivo() ? std::string() : g.lee_linea();
      const FilaCampos c(linea);
      t.N +=
          valor_total(c, 3, linea, "No se encuentra el axil", "Error Leyendo el Axil en Linea: ");
      t.M += valor_total(c, 4, linea, "No se encuentra el Momento",
                         "Error Leyendo el Momento en Linea: ");
      t.eps += valor_total(c, 5, linea, "No se encuentra la deformacion",
                           "Error Leyendo la deformacion en Linea: ");
      t.curv += valor_total(c, 6, linea, "No se encuentra la curvatura",
                            "Error Leyendo la curvatura en Linea: ");
      // Assigned, not added: the centroid and the edges describe the section itself, so the values
      // of the latest phase apply.
      t.ycdg =
          valor_total(c, 11, linea, "No se encuentra el cdg", "Error Leyendo el cdg en Linea: ");
      t.ymin = valor_total(c, 13, linea, "No se encuentra la ordenada mínima",
                           "Error Leyendo la ordenada mínima en Linea: ");
      // A missing or malformed ymax is the one case without a message.
      t.ymax = valor_total(c, 14, linea, nullptr, nullptr);
    }
    g.cierra();
  }

  TArchivoTexto f;
  if (!crea(f, base + sufijo_fase_nl(fase, esf_tot) + ".PlDefTot")) return;
  escribe_banner_nl(f, base,
                    "ESFUERZOS Y PLANO DE DEFORMACIÓN TOTAL TRAS FASE DE CARGA " +
                        entero_a_texto(fase) + " DE " + entero_a_texto(num_fases));
  escribe_guiones_vasmo(f, kGuionesTotal);
  f.escribe_linea(
      "Barra   Sec      N       M       eps,cdg    curv    ycdg    "
      "x     ymin    ymax");
  f.escribe_linea("                                    NL       NL   ");
  f.escribe_linea(
      "                [kN]    [kNm]    [x1000]   [km-1]   [m]   "
      "[m]     [m]      [m] ");
  escribe_guiones_vasmo(f, kGuionesTotal);
  for (int i = 0; i < n_secciones; ++i) {
    const SumaSeccion& t = sumas[static_cast<size_t>(i)];
    // Height at which the strain is 0. Strain and curvature carry the same factor 1000, so it
    // cancels and the result is in m: ycdg = 0.6, strain 0.5 and curvature 1.0 give 0.6 - 0.5 =
    // 0.1. Without curvature there is no such height, and "inf" fills the same 10 columns.
    const std::string x =
        t.curv == 0 ? std::string("       inf") : fijo(t.ycdg - t.eps / t.curv, 3, 10);
    // Turns the element index back into bar and section: with 3 sections per bar, i = 4 gives bar
    // 4 / 3 + 1 = 2 and section 4 % 3 + 1 = 2.
    f.escribe_linea(entero(i / kSeccionesPorBarra + 1, 5) + entero(i % kSeccionesPorBarra + 1, 5) +
                    " " + fijo(t.N, 2, 10) + " " + fijo(t.M, 2, 10) + " " + fijo(t.eps, 3, 10) +
                    " " + fijo(t.curv, 6, 10) + " " + fijo(t.ycdg, 3, 10) + " " + x + " " +
                    fijo(t.ymin, 3, 8) + " " + fijo(t.ymax, 3, 8));
  }
  f.cierra();
}

// ---- .PlDefPrevio
// -------------------------------------------------------------------------------

void inicia_pldef_previo(const std::string& base) {
  TArchivoTexto f;
  if (!crea(f, base + ".PlDefPrevio")) return;
  f.escribe_linea("Predeformaciones existente ants de la Fase 1");
  f.escribe_linea("[Barra|Seccion|N [kN]|M [kN]|1/r [km-1]|x [m]]");
  // The same \".\" mark as in the phase files: what follows are the rows of anade_pldef_previo.
  f.escribe_linea(".");
  f.cierra();
}

void anade_pldef_previo(const std::string& base, int barra, int seccion, double N_pre, double M_pre,
                        double curv, double x) {
  TArchivoTexto f;
  if (!anade(f, base + ".PlDefPrevio")) return;
  // curv comes in 1/m and is listed in 1/km, as the heading of the file says; the other values go
  // out as given.
  f.escribe_linea(entero(barra, 5) + entero(seccion, 3) + fijo(N_pre, 3, 10) + fijo(M_pre, 3, 10) +
                  fijo(curv * kMilesimas, 3, 10) + fijo(x, 3, 10));
  f.cierra();
}

// ---- Convergence tables
// -------------------------------------------------------------------------

namespace {
// Common start of the run's table and the phase tables: the column heading, then the line \".\"
// before the first row.
void crea_tabla_convergencia(const std::string& nombre) {
  TArchivoTexto f;
  if (!crea(f, nombre)) return;
  f.escribe_linea(kCabeceraConvergencia);
  f.escribe_linea(".");
  f.cierra();
}
}  // namespace

void inicia_convergencia(const std::string& carpeta) {
  // carpeta is joined as it stands, so it must end with its separator.
  crea_tabla_convergencia(carpeta + "Convergencia.DAT");
}

std::string nombre_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot) {
  // Phase 2 gives "Convergencia.Fase2.DAT", and the table without a phase suffix stays a separate
  // file.
  return carpeta + "Convergencia" + sufijo_fase_nl(fase, esf_tot) + ".DAT";
}

void inicia_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot) {
  crea_tabla_convergencia(nombre_convergencia_fase(carpeta, fase, esf_tot));
}

void anade_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot, int iteracion,
                             double f_curv, double f_def, double f_geom) {
  TArchivoTexto f;
  if (!anade(f, nombre_convergencia_fase(carpeta, fase, esf_tot))) return;
  // The three factors follow the order of kCabeceraConvergencia, after the iteration number:
  // curvature, axial strain, geometry.
  f.escribe_linea(entero(iteracion, 8) + " " + fijo(f_curv, 4, 8) + " " + fijo(f_def, 4, 8) + " " +
                  fijo(f_geom, 4, 8));
  f.cierra();
}

// ---- Linear-solution files
// ----------------------------------------------------------------------

void inicia_resultados_lineales_nl(const std::string& base) {
  // The engine's head writers take no file name and work from the global TituloObra, so it is set
  // to base for the three calls and put back afterwards.
  const std::string titulo = std::exchange(TituloObra, base);
  try {
    inicia_archivo_des();
    inicia_archivo_esf();
    inicia_archivo_rea();
  } catch (const ErrorES& e) {
    // The engine's head writers stop on a failed creation; here the message is that of the file
    // helpers, and inside a whole run the run then stops.
    TituloObra = titulo;
    // The title is restored before this call because the message may end the run and never come
    // back here.
    avisa_creacion_fallida_vasmo(e.codigo(), e.archivo());
  }
  TituloObra = titulo;
}

void copia_resultados_nl(const std::string& base, const std::string& sufijo) {
  // sufijo goes between base and extension and must bring its own dot: ".Fase2" copies base.DES to
  // base.Fase2.DES. The next phase can then overwrite the three originals.
  for (const char* ext : {".DES", ".REA", ".ESF"}) copia_archivo(base + ext, base + sufijo + ext);
}

void inicia_acumulados_nl(const std::string& base) {
  TArchivoTexto f;
  if (!crea(f, base + "Acum.DES")) return;
  f.escribe_linea("[Nudo|u [m]|v[m]|Giro[rad]]");
  f.cierra();
}

// ---- Listing of model and loads
// -----------------------------------------------------------------

void inicia_listado_xdat(const std::string& nombre) {
  TArchivoTexto f;
  if (!crea(f, nombre)) return;
  // Closed while still empty, because the two engine writers that follow get the file's name and
  // open it themselves.
  f.cierra();
  escribe_nudos_dat(nombre);
  escribe_barras_dat(NumBarras, Barras, nombre);
}

namespace {

// A table of the load listing: blank line, title and the column line between dashes.
void encabeza_tabla_cargas(TArchivoTexto& f, const char* titulo, const char* columnas) {
  f.escribe_linea();
  f.escribe_linea(titulo);
  escribe_guiones_vasmo(f, kGuionesCargas);
  f.escribe_linea(columnas);
  escribe_guiones_vasmo(f, kGuionesCargas);
}

}  // namespace

// Lists whatever the load tables hold at this moment; fase only goes into the title. The loads of
// that phase must have been read before.
void escribe_cargas_xdat(TArchivoTexto& f, int fase, bool esf_tot) {
  const auto& tipos = std::as_const(CargasTipo);
  const auto& cargas_barra = std::as_const(CargasBarra);
  const auto& cargas_nudo = std::as_const(CargasNudo);
  f.escribe_linea();
  f.escribe_linea(std::string(esf_tot ? "CARGAS - HipNL: " : "CARGAS - FASE: ") +
                  entero_a_texto(fase));
  encabeza_tabla_cargas(f, "CARGAS EN BARRAS",
                        "Barra      Tipo de carga      amplitud     ángulo    inicio     fin");
  // The outer loop runs over bar numbers, so the list comes out in bar order whatever the order of
  // the entries, and a bar with several entries has them all listed.
  for (int b = 1; b <= NumBarras; ++b) {
    for (int e = 1; e <= NumBarrasCargadas; ++e) {
      const carga_barra& cb = cargas_barra[e];
      if (cb.barra != b) continue;
      for (int j = 1; j <= cb.num_cargas; ++j) {
        const carga_tipo& c = tipos[cb.cargas[j]];
        // For types 1 and 2 the first three values are listed in millionths, as three decimals
        // would show them as 0: a stored 0.000012 appears as 12.000. The fourth value is never
        // scaled.
        const double factor = (c.tipo == 1 || c.tipo == 2) ? kMillonesimas : 1.0;
        f.escribe_linea(entero(b, 5) + entero(c.tipo, 10) + fijo(c.valores[1] * factor, 3, 15) +
                        fijo(c.valores[2] * factor, 3, 15) + fijo(c.valores[3] * factor, 3, 15) +
                        fijo(c.valores[4], 3, 15));
      }
    }
  }
  encabeza_tabla_cargas(f, "CARGAS EN NUDOS",
                        "Nudo             H              V              M                   ");
  // Same scheme as for the bars: node order, whatever the order in which the loads were entered.
  for (int n = 1; n <= NumNudos; ++n) {
    for (int e = 1; e <= NumCargasNudo; ++e) {
      const carga_nudo& c = cargas_nudo[e];
      if (c.nudo != n || std::fabs(c.Fx) + std::fabs(c.Fy) + std::fabs(c.M) <= kCargaMinima)
        continue;
      f.escribe_linea(entero(n, 5) + fijo(c.Fx, 3, 15) + fijo(c.Fy, 3, 15) + fijo(c.M, 3, 15));
    }
  }
  // Without imposed displacements the listing ends here and their table does not appear, not even
  // its heading.
  if (!HayDesplazamientosImpuestos) return;
  encabeza_tabla_cargas(f, "DESPLAZAMIENTOS IMPUESTOS",
                        "Nudo             DX             DY           DTheta                 ");
  // These tables are indexed by node but sized by the limit of supports, so the loop stops at the
  // smaller of the two counts to stay inside them.
  const int ultimo = NumNudos < kMaxApoyosVasmo ? NumNudos : kMaxApoyosVasmo;
  for (int n = 1; n <= ultimo; ++n) {
    const double dx = std::as_const(DesplazamientoImpuestoX)[n];
    const double dy = std::as_const(DesplazamientoImpuestoY)[n];
    const double giro = std::as_const(GiroImpuesto)[n];
    if (std::fabs(dx) + std::fabs(dy) + std::fabs(giro) <= kCargaMinima) continue;
    f.escribe_linea(entero(n, 5) + fijo(dx, 3, 15) + fijo(dy, 3, 15) + fijo(giro, 3, 15));
  }
}

void anade_cargas_xdat(const std::string& nombre, int fase, bool esf_tot) {
  TArchivoTexto f;
  if (!anade(f, nombre)) return;
  escribe_cargas_xdat(f, fase, esf_tot);
  f.cierra();
}

// ---- Others
// -------------------------------------------------------------------------------------

void inicia_traza_coordenadas(const std::string& titulo) {
  // Leaves an empty file, so the blocks added by escribe_traza_coordenadas do not pile up on those
  // of an earlier run.
  TArchivoTexto f;
  if (crea(f, titulo + ".Coord")) f.cierra();
}

void escribe_traza_coordenadas(const std::string& titulo, int fase, int iteracion) {
  const std::string nombre = titulo + ".Coord";
  TArchivoTexto f;
  if (!anade(f, nombre)) return;
  f.escribe_linea();
  f.escribe_linea("Fase: " + entero(fase, 2) + " - Iteración: " + entero(iteracion, 3));
  // Closed before the call because escribe_nudos_dat gets the name and writes to the file through
  // its own handle; the heading has to be in the file by then to stand above its nodes.
  f.cierra();
  escribe_nudos_dat(nombre);
}

void escribe_tiempo_convergencia(const std::string& carpeta, double t) {
  TArchivoTexto f;
  // The file is created anew on each call, so it holds only the latest time.
  if (!crea(f, carpeta + "TiempoConv.AUX")) return;
  f.escribe_linea(formatea_fijo(t, 2));
  f.cierra();
}
