/*
 * Formats and appends the results of each cross-section at each output time, lists the creep and
 * shrinkage laws, and keeps the creep state of the sections between steps. The line writers follow
 * one path: test the result switch where there is one, open the job's file for appending, write
 * fixed-width columns and close; when the opening fails they return without writing. Stress
 * histories go to one file per fibre, which has to be started before increments are added to it.
 * The rheology listing is created by its first successful call and appended to afterwards, steered
 * by a shared flag. Creep states stay in memory, keyed by job title and section number, until they
 * are forgotten all at once.
 */
#include "vasmo/engine/lineas_seccion_vasmo.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Positions of the result files in SalidaResultados.
constexpr int kSalidaPsv = 3;
constexpr int kSalidaAes = 4;
constexpr int kSalidaSig = 5;
constexpr int kSalidaAct = 6;
constexpr int kSalidaRel = 7;

constexpr int kGuionesHistoria = 85;

std::string real_seccion(double x, int ancho, int decimales) {
  return formatea_fijo(x, decimales, ancho);
}
std::string entero_seccion(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}
std::string blancos_seccion(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Sections are numbered from 1 along consecutive bars. With n sections per bar, sections 1 to n
// give bar 1 and section n + 1 gives bar 2, thanks to the integer division.
int barra_de_seccion(int s) { return (s - 1) / kSeccionesPorBarra + 1; }

// Opens `nombre` for appending; false (after the helper's message) when it cannot be opened.
bool anade(TArchivoTexto& f, const std::string& nombre) {
  abre_anadir(f, nombre);
  return f.abierto();
}

// An append to <job><extension> (through the pass's opening while a pass over the sections lives).
AnadidoVasmo anade_resultados(const std::string& extension) {
  return AnadidoVasmo(TituloObra + extension,
                      [](TArchivoTexto& f, const std::string& nombre) { abre_anadir(f, nombre); });
}

// The leading part of the .PSV and .AES lines: the time opens the block of an output time on the
// first line of section 1, after an empty line.
void escribe_tiempo_bloque(TArchivoTexto& f, int s, int k, double t_siguiente) {
  // Relies on section 1 being written first at each output time: its first line carries the time,
  // and later lines get ten blanks of the same width. The line is left open for the caller to
  // finish.
  if (s == 1 && k == 1) {
    f.escribe_linea();
    f.escribe(real_seccion(t_siguiente, 10, 2));
  } else {
    f.escribe(blancos_seccion(10));
  }
}

// The humidity function may be empty; the laws then receive a humidity of 0.
double humedad_o_cero(const HumedadMediaParte& humedad_media, int p, double t) {
  return humedad_media ? humedad_media(p, t) : 0.0;
}

}  // namespace

std::string base_archivo_seccion(const std::string& base_trabajo, int s) {
  const int b = barra_de_seccion(s);
  // Position of the section within its bar, from 1. It becomes the last digit after the bar
  // number: bar 12, position 1 gives 10·12 + 1 = 121 at the end of the base name.
  const int i = s - kSeccionesPorBarra * (b - 1);
  return base_trabajo + entero_a_texto(10LL * b + i);
}

// ---- <job>.INCESF ------------------------------------------------------------------------------

std::string linea_incesf(int s, double dN_ret, double dM_ret, double dN_fl, double dM_fl,
                         double dN_rel, double dM_rel) {
  // Columns are 5 + 5 + 1 and then six values of 9 (a blank and 8), 65 in all while the values fit
  // their widths.
  std::string linea = entero_seccion(barra_de_seccion(s), 5) + entero_seccion(s, 5) + " ";
  for (double x : {dN_ret, dM_ret, dN_fl, dM_fl, dN_rel, dM_rel})
    linea += " " + real_seccion(x, 8, 3);
  return linea;
}

void escribe_linea_incesf(int s, double dN_ret, double dM_ret, double dN_fl, double dM_fl,
                          double dN_rel, double dM_rel) {
  AnadidoVasmo a = anade_resultados(".INCESF");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  f.escribe_linea(linea_incesf(s, dN_ret, dM_ret, dN_fl, dM_fl, dN_rel, dM_rel));
  a.cierra();
}

// Takes several lines already ended in CR LF and writes them with a single opening. If that
// opening fails, the result is the same as writing them one by one: the first line is lost with
// the failed attempt, and each later line makes its own.
void anade_lineas_incesf(std::string_view lineas) {
  if (lineas.empty()) return;
  if (AnadidoVasmo a = anade_resultados(".INCESF"); a.abierto()) {
    a.archivo().escribe(lineas);
    a.cierra();
    return;
  }
  // The failed opening above counts as the attempt of the first line, so the retries start after
  // it. For lines A, B and C, only B and C are tried again.
  const std::size_t primera = lineas.find("\r\n");
  if (primera == std::string_view::npos) return;
  for (std::size_t inicio = primera + 2; inicio < lineas.size();) {
    const std::size_t fin = lineas.find("\r\n", inicio);
    // A last piece without its CR LF is not a complete line and is not retried.
    if (fin == std::string_view::npos) return;
    if (AnadidoVasmo g = anade_resultados(".INCESF"); g.abierto()) {
      // The CR LF is left out of the piece because escribe_linea ends the line itself.
      g.archivo().escribe_linea(lineas.substr(inicio, fin - inicio));
      g.cierra();
    }
    inicio = fin + 2;
  }
}

std::string linea_eps_fl_incesf(double deformacion, double modulo) {
  // Scientific form of width 10: sign or blank, one digit, one decimal, a four-digit exponent.
  const std::string e = (deformacion < 0 ? "" : " ") + formatea_exponente(deformacion, 2, 4);
  return "eps_fl=" + alinea_derecha(e, 10) + " Ecinst[parte]=" + real_seccion(modulo, 10, 3) + " ";
}

void escribe_eps_fl_incesf(double deformacion, double modulo) {
  AnadidoVasmo a = anade_resultados(".INCESF");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  f.escribe_linea(linea_eps_fl_incesf(deformacion, modulo));
  a.cierra();
}

// ---- .ACT, .PSV, .AES, .SIG --------------------------------------------------------------------

void escribe_lineas_act(const seccion_barra& seccion, double t_siguiente) {
  // Without tendon families the file is not even opened, whatever the switch says.
  if (!std::as_const(SalidaResultados)[kSalidaAct] || NumFamilias == 0) return;
  AnadidoVasmo a = anade_resultados(".ACT");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  for (int k = 1; k <= seccion.familias; ++k) {
    const familia_en_seccion& paso = seccion.familia[k];
    // The comparison is strict: a family stressed at 28 days is not listed at an output time of
    // 28, only at later ones.
    if (!(paso.t_tesado < t_siguiente)) continue;
    f.escribe_linea(real_seccion(t_siguiente, 10, 2) + entero_seccion(seccion.numero, 15) +
                    entero_seccion(paso.familia, 5) + real_seccion(TensionPreviaRelajacion, 10, 2) +
                    real_seccion(paso.estado[2], 20, 2));
  }
  a.cierra();
}

// The number of layers comes from the shared SeccionTipoActual, not from the argument, so it must
// already hold the type of this very section when the call is made.
void escribe_lineas_psv(const seccion_barra& seccion, double t_siguiente) {
  if (!std::as_const(SalidaResultados)[kSalidaPsv]) return;
  AnadidoVasmo a = anade_resultados(".PSV");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  const int s = seccion.numero;
  for (int k = 1; k <= SeccionTipoActual.num_capas; ++k) {
    escribe_tiempo_bloque(f, s, k, t_siguiente);
    // The section number is printed only with layer 1. Later layers use one field of 30 columns in
    // place of 15 + 15, so the layer number stays in its column.
    const std::string codigos =
        k == 1 ? entero_seccion(s, 15) + entero_seccion(k, 15) : entero_seccion(k, 30);
    f.escribe_linea(codigos + real_seccion(seccion.acero_pasivo[k], 20, 2));
  }
  a.cierra();
}

void escribe_lineas_aes(const seccion_barra& seccion, double t_siguiente) {
  if (!std::as_const(SalidaResultados)[kSalidaAes]) return;
  AnadidoVasmo a = anade_resultados(".AES");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  const int s = seccion.numero;
  // The second bound keeps the listing within kMaxPerfilesAcero even if the section type declares
  // more profiles.
  for (int k = 1; k <= SeccionTipoActual.num_perfiles && k <= kMaxPerfilesAcero; ++k) {
    escribe_tiempo_bloque(f, s, k, t_siguiente);
    const std::string codigos =
        k == 1 ? entero_seccion(s, 15) + entero_seccion(k, 15) : entero_seccion(k, 30);
    f.escribe_linea(codigos + real_seccion(seccion.acero_estructural[1], 13, 2) +
                    real_seccion(seccion.acero_estructural[2], 13, 2));
  }
  a.cierra();
}

// Lists just the two end fibres of each part, with the stresses taken from the shared history
// table of section s. A part with no fibres gives no line, and a part with one fibre gives one.
void escribe_lineas_sig(int s, const fibras_seccion& fibras, double t_siguiente) {
  if (!std::as_const(SalidaResultados)[kSalidaSig]) return;
  AnadidoVasmo a = anade_resultados(".SIG");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  const auto& tensiones = std::as_const(HistoriaPartesSeccion)[s];
  for (int p = 1; p <= fibras.num_partes; ++p) {
    const int n = fibras.num_fibras[p];
    for (int j = 1; j <= n; ++j) {
      // Tested before the last-fibre case so that a part with a single fibre (j = 1 = n) still
      // gets its time, bar, section and part.
      if (j == 1) {
        f.escribe(real_seccion(t_siguiente, 10, 2) + entero_seccion(barra_de_seccion(s), 10) +
                  entero_seccion(s, 11) + entero_seccion(p, 9));
      } else if (j == n) {
        // Stands in for the head of the first fibre's line, which takes 10 + 10 + 11 + 9 = 40
        // columns.
        f.escribe(blancos_seccion(40));
      } else {
        continue;
      }
      f.escribe_linea(real_seccion(fibras.ordenada[p][j], 11, 2) +
                      real_seccion(tensiones[p][j], 11, 2));
    }
  }
  f.escribe_linea();
  a.cierra();
}

// ---- <job>.REL ---------------------------------------------------------------------------------

std::string linea_rel_modelo2(double t_siguiente, double t_referencia, int s, int familia,
                              double sigma_nr, double sigma, double incremento) {
  // Columns of 10, 10, 5, 5, 13, 12 and 14, or 69 in all. The other relaxation line uses wider
  // fields, so each has to agree with the head of its own model.
  return real_seccion(t_siguiente, 10, 2) + real_seccion(t_referencia, 10, 2) +
         entero_seccion(s, 5) + entero_seccion(familia, 5) + real_seccion(sigma_nr, 13, 2) +
         real_seccion(sigma, 12, 2) + real_seccion(incremento, 14, 2);
}

void escribe_linea_rel_modelo2(double t_siguiente, double t_referencia, int s, int familia,
                               double sigma_nr, double sigma, double incremento) {
  // Without its switch the file has no head and is not written.
  if (!std::as_const(SalidaResultados)[kSalidaRel]) return;
  AnadidoVasmo a = anade_resultados(".REL");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  f.escribe_linea(
      linea_rel_modelo2(t_siguiente, t_referencia, s, familia, sigma_nr, sigma, incremento));
  a.cierra();
}

// Same leading data as the model 2 line, but in columns of 10, 10, 10 and 12, followed by 17 and
// 19: 78 in all.
std::string linea_rel_modelo3(double t_siguiente, double t_referencia, int s, int familia,
                              double dsigma_cs, double perdida) {
  return real_seccion(t_siguiente, 10, 2) + real_seccion(t_referencia, 10, 2) +
         entero_seccion(s, 10) + entero_seccion(familia, 12) + real_seccion(dsigma_cs, 17, 2) +
         real_seccion(perdida, 19, 2);
}

void escribe_linea_rel_modelo3(double t_siguiente, double t_referencia, int s, int familia,
                               double dsigma_cs, double perdida) {
  if (!std::as_const(SalidaResultados)[kSalidaRel]) return;
  AnadidoVasmo a = anade_resultados(".REL");
  if (!a.abierto()) return;
  TArchivoTexto& f = a.archivo();
  f.escribe_linea(linea_rel_modelo3(t_siguiente, t_referencia, s, familia, dsigma_cs, perdida));
  a.cierra();
}

// ---- Stress-history files ----------------------------------------------------------------------

std::string nombre_archivo_historia(const std::string& base_seccion, int p, int j) {
  // The part number follows the base directly: base X121, part 2, fibre 5 gives X1212.H5. Starting
  // a history and adding to it both take the name from here, so they meet at the same file.
  return base_seccion + entero_a_texto(p) + ".H" + entero_a_texto(j);
}

// Writes the head only. The existence of the file is also the sign that the history has started:
// escribe_historia_tensional skips the fibres that have none.
void inicia_archivo_historia(const std::string& base_seccion, int p, int j) {
  TArchivoTexto f;
  crea_archivo(f, nombre_archivo_historia(base_seccion, p, j));
  if (!f.abierto()) return;
  f.escribe_linea("HISTORIA TENSIONAL PARTE " + entero_a_texto(p) + " FIBRA " + entero_a_texto(j));
  f.escribe_linea();
  escribe_guiones_vasmo(f, kGuionesHistoria);
  f.escribe_linea("    t                inc_sigma      ");
  f.escribe_linea("  (d¡as)              (kg/cm2)      ");
  escribe_guiones_vasmo(f, kGuionesHistoria);
  f.cierra();
}

// Adds one line per fibre with the stress increment of the step, from the strain plane given by
// eps and kappa and the creep and shrinkage stresses of the part. Each fibre has its own file,
// opened and closed in turn.
void escribe_historia_tensional(const std::string& base_seccion, const seccion_barra& seccion,
                                const fibras_seccion& fibras, double eps, double kappa,
                                double t_siguiente) {
  for (int p = 1; p <= fibras.num_partes; ++p) {
    const double E = seccion.E[p];
    for (int j = 1; j <= fibras.num_fibras[p]; ++j) {
      const std::string nombre = nombre_archivo_historia(base_seccion, p, j);
      // A history that was never started (no update at the first load time) is not written,
      // rather than showing a message for every fibre and step.
      if (!existe_archivo_comun_vasmo(nombre)) continue;
      // The strain varies linearly with the distance to OrdenadaReferencia, divided by 100 before
      // kappa multiplies it. With E = 300000, eps = 0.0001, kappa = 0.0002 and a distance of 50,
      // the strain is 0.0002 and the stress 60; a creep stress of 10 and a shrinkage stress of 5
      // leave 60 - 10 + 5 = 55. Creep is held per fibre, shrinkage per part.
      const double inc = E * (eps + kappa * (fibras.ordenada[p][j] - OrdenadaReferencia) / 100.0) -
                         fibras.tension_fluencia[p][j] + fibras.tension_retraccion[p];
      TArchivoTexto f;
      // A file that cannot be opened costs only its own line; the remaining fibres are still
      // written.
      if (!anade(f, nombre)) continue;
      f.escribe_linea(real_seccion(t_siguiente, 8, 2) + real_seccion(inc, 20, 2));
      f.cierra();
    }
  }
}

// ---- <job>.REO ---------------------------------------------------------------------------------

namespace {

// Creep coefficient and compliance of part p loaded at age t0 and seen at age t.
std::pair<double, double> fluencia_reo(int p, double t, double t0, double humedad) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  // Both ages count from the casting of the part, not from the start of the calculation; the
  // caller does the subtraction.
  const datos_fluencia d = datos_fluencia_parte(p, t, t0, humedad);
  double J = fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo, d);
  // Passing the composition's q1 makes the coefficient refer to it when it is not 0, and to the
  // modulus at loading otherwise.
  double phi = coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento, modelo_modulo, comp.q1, d);
  // A negative coefficient clears the compliance too, so the listing never pairs a rejected
  // coefficient with a nonzero J.
  if (phi < 0.0) phi = J = 0.0;
  return {phi, J};
}

// Shrinkage from casting to age t, in 1e-6, already multiplied by the composition's shrinkage
// factor.
double retraccion_reo(int p, double t, double humedad) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  return calcula_retraccion_modelo(ModeloRetraccion, comp.tipo_cemento,
                                   static_cast<std::int16_t>(ModeloModulo),
                                   datos_retraccion_parte(p, t, humedad), comp.factor_retraccion);
}

}  // namespace

void escribe_reologia_reo(int s, double t_siguiente, double t_activacion,
                          const HumedadMediaParte& humedad_media) {
  const std::string nombre = TituloObra + ".REO";
  TArchivoTexto f;
  // The block is built whole and written at once.
  std::string texto;
  // Ends each line with CR LF by hand, because the text goes out through escribe, which is given
  // the finished block.
  const auto linea = [&texto](std::string_view l = {}) {
    texto += l;
    texto += "\r\n";
  };
  // The first listing creates the file and gives it the general head; later ones append. The flag
  // is cleared only at the end, so if the creation fails the next call tries to create it again.
  if (PrimerListadoReologico) {
    crea_archivo(f, nombre);
    if (!f.abierto()) return;
    linea(linea_archivo_listado(TituloObra));
    linea();
    linea("PARAMETROS REOLOGICOS");
    linea();
  } else if (!anade(f, nombre)) {
    return;
  }
  const seccion_tipo& tipo = SeccionTipoActual;
  const int partes = tipo.num_partes;
  // The laws are evaluated up to the final time of the job. The output time t_siguiente serves
  // only to ask for the mean humidity.
  const double t_calculo = TiempoFinal;

  linea();
  linea("sección: " + entero_a_texto(s));
  linea();
  linea("Tiempo de actuación de la barra: " + real_seccion(t_activacion, 1, 2));
  // The delay shown is that of part 1; a section type without parts shows 0 and does not read the
  // table.
  const double retraso1 = partes >= 1 ? std::as_const(tipo.partes)[1].retraso_hormigonado : 0.0;
  linea("Hormigonado de la sección respecto tiempo de act de la barra: " +
        real_seccion(retraso1, 1, 2));
  linea("Tiempo de cálculo: " + real_seccion(t_calculo, 1, 2));
  linea();

  linea("1. Fluencia");
  linea();
  linea(std::string(kGuionesResultados, '-'));
  linea(" parte       hip         t_apl           fi(t,to)      J(t,to)");
  linea("                         [días]                       [10-6/MPa]");
  linea(std::string(kGuionesResultados, '-'));
  linea();
  for (int p = 1; p <= partes; ++p) {
    // Casting time of the part: the bar's activation plus the part's own delay. All ages below are
    // measured from it.
    const double t_c = t_activacion + std::as_const(tipo.partes)[p].retraso_hormigonado;
    const double humedad = humedad_o_cero(humedad_media, p, t_siguiente);
    for (int h = 1; h <= NumHipotesis; ++h) {
      const double t_h = std::as_const(Hipotesis)[h][1];
      double phi = 0.0, J = 0.0;
      // A load applied at or before casting keeps zeros, and the laws thus get positive loading
      // ages only. With casting at 10, loading at 38 and a final time of 10010, the part is loaded
      // at age 28 and seen at age 10000.
      if (t_c < t_h) std::tie(phi, J) = fluencia_reo(p, t_calculo - t_c, t_h - t_c, humedad);
      linea(entero_seccion(p, 5) + entero_seccion(h, 10) + real_seccion(t_h - t_c, 15, 2) +
            real_seccion(phi, 16, 2) + real_seccion(J, 16, 2));
    }
    linea();
  }

  linea("2. Retracción");
  linea();
  linea(std::string(kGuionesResultados, '-'));
  linea(" parte   t_horm   hip    t_apl    î(t_h,t_apl)     î(t_h,t_c)");
  linea("         [días]          [días]       [1E+6]         [1E+6]");
  linea(std::string(kGuionesResultados, '-'));
  for (int p = 1; p <= partes; ++p) {
    const double t_c = t_activacion + std::as_const(tipo.partes)[p].retraso_hormigonado;
    const double humedad = humedad_o_cero(humedad_media, p, t_siguiente);
    for (int h = 1; h <= NumHipotesis; ++h) {
      const double t_h = std::as_const(Hipotesis)[h][1];
      double r_apl = 0.0, r_calculo = 0.0;
      if (t_c < t_h) {
        // First the shrinkage reached when the load is applied, then the one reached at the final
        // time. Both start at casting, so their difference is what develops under the load.
        r_apl = retraccion_reo(p, t_h - t_c, humedad);
        r_calculo = retraccion_reo(p, t_calculo - t_c, humedad);
      }
      linea(entero_seccion(p, 5) + real_seccion(t_c, 9, 2) + entero_seccion(h, 6) +
            real_seccion(t_h - t_c, 10, 2) + real_seccion(r_apl, 12, 0) +
            real_seccion(r_calculo, 18, 0));
    }
    linea();
  }
  f.escribe(texto);
  f.cierra();
  PrimerListadoReologico = false;
}

// Adds section 3 of the listing, after the creep and shrinkage blocks. An empty notice means there
// is nothing to report, and the file is not opened.
void escribe_ajuste_fluencia_reo(const std::string& aviso) {
  if (aviso.empty()) return;
  TArchivoTexto f;
  if (!anade(f, TituloObra + ".REO")) return;
  std::string texto;
  const auto linea = [&texto](std::string_view l = {}) {
    texto += l;
    texto += "\r\n";
  };
  linea("3. Ajuste de la serie de fluencia");
  linea();
  linea(std::string(kGuionesResultados, '-'));
  linea("comp.  desv. max.   t_apl  t-t_apl  desv. min.   t_apl  t-t_apl");
  linea("              [%]  [días]   [días]         [%]  [días]   [días]");
  linea(std::string(kGuionesResultados, '-'));
  for (int c = 1; c <= kMaxComposiciones; ++c) {
    const desviacion_ajuste_dirichlet& d = desviacion_ajustes_composicion(c);
    // Compositions whose fit was not compared hold no deviations to show and get no line.
    if (!d.comparada) continue;
    std::string l = entero_seccion(c, 5);
    // The excess goes first and the defect second, to match the maximum and minimum columns of the
    // head. Deviations are stored as fractions: 0.034 prints as 3.4 percent.
    for (const extremo_desviacion_dirichlet* e : {&d.exceso, &d.defecto})
      l += real_seccion(100.0 * e->relativa, 12, 1) + real_seccion(e->edad_carga, 8, 2) +
           real_seccion(e->dias_bajo_carga, 9, 1);
    linea(l);
  }
  linea();
  linea(aviso);
  f.escribe(texto);
  f.cierra();
}

// ---- Creep state of the sections ---------------------------------------------------------------

namespace {

// A stored state together with the mark that decides whether it can be read back.
struct estado_fluencia_guardado {
  EstadoFluenciaSeccion valores;
  bool legible = true;  // false: a value had no number as its text form
};

// The states by job (TituloObra) and section; the job of the last call is looked up once.
using EstadosTrabajo = std::unordered_map<int, estado_fluencia_guardado>;
// Pointers to the elements of an unordered_map survive later insertions, so the shortcut below
// stays valid while other jobs are added; only clearing the map ends it.
std::unordered_map<std::string, EstadosTrabajo> EstadosFluencia;
EstadosTrabajo* EstadosUltimoTrabajo = nullptr;
std::string UltimoTrabajo;

// Finds the table of the current job, going through the map only when the title has changed since
// the last hit. With crea false an unknown job gives a null pointer and leaves the shortcut on the
// earlier job, which is harmless because the title is compared again on each call.
EstadosTrabajo* estados_trabajo(bool crea) {
  if (EstadosUltimoTrabajo == nullptr || UltimoTrabajo != TituloObra) {
    const auto hallado = EstadosFluencia.find(TituloObra);
    if (hallado == EstadosFluencia.end() && !crea) return nullptr;
    EstadosUltimoTrabajo =
        hallado != EstadosFluencia.end() ? &hallado->second : &EstadosFluencia[TituloObra];
    UltimoTrabajo = TituloObra;
  }
  return EstadosUltimoTrabajo;
}

}  // namespace

// The name by which the state of a section is known in the error raised on reading; the values
// themselves are kept in memory.
std::string nombre_archivo_estado_fluencia(int s) { return TituloObra + "AG." + entero_a_texto(s); }

// False for an infinity or NaN, with leido left as it was. Negative zero compares equal to 0.0 and
// so comes back as positive zero; other values pass unchanged.
bool real_leido_estado_fluencia(double x, double& leido) {
  if (!std::isfinite(x)) return false;
  leido = x == 0.0 ? 0.0 : x;
  return true;
}

// Replaces any earlier state of the section, creating the job's table if needed. The values are
// normalised and checked here, but a value that is not finite raises no error until the state is
// read.
void guarda_estado_fluencia(int s, const EstadoFluenciaSeccion& estado) {
  estado_fluencia_guardado& guardado = (*estados_trabajo(true))[s];
  guardado.valores = estado;
  guardado.legible = true;
  // Only a negative zero or a value that is not finite differs from what its text read back as;
  // the table is written only there, so that it keeps sharing its cells with `estado` otherwise.
  // The entries past the stored ones of a table all read as its fill value, so the first of them
  // stands for the rest; should that one need a change, every entry is gone through.
  const EstadoFluenciaSeccion& valores = guardado.valores;
  const int partes = valores.guardadas();
  bool todas = false;
  for (int p = 1; p <= kMaxPartesHormigon && !todas; ++p) {
    // One part past the stored ones is still visited, as the sample of the fill value: with 2
    // stored parts the loop looks at 1, 2 and 3. The fibres below follow the same rule.
    if (p > partes + 1) break;
    const int fibras = valores[p].guardadas();
    for (int j = 1; j <= kValoresHistoriaParte && j <= fibras + 1 && !todas; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k) {
        const double x = valores[p][j][k];
        double leido = 0.0;
        if (!real_leido_estado_fluencia(x, leido)) {
          guardado.legible = false;
        } else if (std::signbit(x) != std::signbit(leido)) {
          if (p > partes || j > fibras) {
            // The sample differs, so every entry that reads as the fill value does too. The loops
            // end here and the full pass below does the work, including stored entries not yet
            // visited.
            todas = true;
            break;
          }
          guardado.valores[p][j][k] = leido;
        }
      }
  }
  // The usual way out: the fill value needed no change and the stored entries have been dealt
  // with.
  if (!todas) return;
  for (int p = 1; p <= kMaxPartesHormigon; ++p)
    for (int j = 1; j <= kValoresHistoriaParte; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k) {
        const double x = valores[p][j][k];
        double leido = 0.0;
        // Values that are not finite are skipped, since the first pass has already marked the
        // state as unreadable.
        if (real_leido_estado_fluencia(x, leido) && std::signbit(x) != std::signbit(leido))
          guardado.valores[p][j][k] = leido;
      }
}

// Returns false, with estado untouched, when the job or the section has no saved state; the caller
// then goes on with what it has. A state marked unreadable throws before the copy, so estado is
// not changed in that case either.
bool lee_estado_fluencia(int s, EstadoFluenciaSeccion& estado) {
  const EstadosTrabajo* estados = estados_trabajo(false);
  if (estados == nullptr) return false;  // no state yet: it stays as it is
  const auto guardado = estados->find(s);
  if (guardado == estados->end()) return false;
  if (!guardado->second.legible) throw ErrorES(106, nombre_archivo_estado_fluencia(s));
  estado = guardado->second.valores;
  return true;
}

// Drops the states of every job, not just the current one. The shortcut has to be reset along with
// the map, because it would otherwise point to a destroyed table.
void olvida_estados_fluencia() {
  EstadosFluencia.clear();
  EstadosUltimoTrabajo = nullptr;
  UltimoTrabajo.clear();
}

// Counts the sections with a saved state over all jobs, including any marked unreadable.
int estados_fluencia_guardados() {
  std::size_t n = 0;
  for (const auto& [trabajo, estados] : EstadosFluencia) n += estados.size();
  return static_cast<int>(n);
}
