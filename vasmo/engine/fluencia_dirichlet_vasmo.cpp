/*
 * Computes the creep strain of a concrete fibre from an exponential series fitted to the selected
 * creep law. When the part changes, fluencia_fibra_dirichlet gets its coefficients through
 * ajusta_parte, either from a store of earlier fits or from calcula_coeficientes_dirichlet, which
 * builds ages, law values, basis and normal equations and solves them. The coefficients stay in
 * the context while the fibres of that part update their hidden values. The stored fits and the
 * departures by composition outlive a section and are cleared together by
 * olvida_ajustes_dirichlet. The working section type, section record, environment history and
 * model parameters are globals that must be loaded before a call.
 */
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

const std::string kMensajeModuloNuloDirichlet =
    "Error de Datos en el tiempo de actuación de la losa Ec=0\r"
    "La parte de hormigón que actúa antes debe ser la parte 1";
const std::string kMensajeMatrizSingularDirichlet =
    "Matriz singular. No es posible determinar los Coef. a[i]";

namespace {

// Beyond this exponent a term has fully decayed (or fully acted) within the interval.
constexpr double kExponenteLimite = 80.0;
// Entries at or below this size are taken as zero by the elimination.
constexpr double kPivoteMinimo = 1e-35;
// A part not older than this (days) at the start of the interval gets no fit.
constexpr double kEdadMinimaAjuste = 0.5;

using ValoresAjuste = TablaFija<double, 1, kMaxPuntosDirichlet>;
using BaseAjuste = TablaFija<TablaFija<double, 1, kMaxTerminosDirichlet>, 1, kMaxPuntosDirichlet>;

std::string texto_fluencia(double x) { return formatea_general_sistema(x); }

// The runtime's real written in 10 characters: sign or blank, one digit, one decimal, exponent
// with sign and four digits (" 1.5E-0004").
std::string cientifico_10(double x) {
  std::string s = formatea_exponente(x, 2, 4);
  if (!s.empty() && s[0] != '-') s = " " + s;
  return s;
}

// The factors of term k over the interval: exp(-λ·Δt1) that the hidden value decays by and
// 1 - exp(-λ·Δt2) that acts within the next interval, or, beyond kExponenteLimite, a value
// wholly forgotten or wholly acting. The same for every fibre of every section of a step: they
// are computed again only when λ or the interval change.
struct factores_intervalo {
  double lambda = 0.0, dt1 = 0.0, dt2 = 0.0;
  bool valido = false;
  bool olvida = false;
  bool completo = false;
  double decaimiento = 0.0;
  double accion = 0.0;
};

// One static slot a term, indexed by k from 1. The returned reference shows new values after a
// later call for the same k with another rate or interval, so use it before asking again.
const factores_intervalo& factores_intervalo_termino(int k, double lambda, double dt1, double dt2) {
  static std::array<factores_intervalo, kMaxTerminosDirichlet + 1> factores;
  factores_intervalo& f = factores[static_cast<std::size_t>(k)];
  // Comparing bits rather than values makes a NaN match itself and keeps 0.0 and -0.0 apart, so a
  // slot is reused only for identical input.
  if (f.valido && std::bit_cast<std::uint64_t>(f.lambda) == std::bit_cast<std::uint64_t>(lambda) &&
      std::bit_cast<std::uint64_t>(f.dt1) == std::bit_cast<std::uint64_t>(dt1) &&
      std::bit_cast<std::uint64_t>(f.dt2) == std::bit_cast<std::uint64_t>(dt2))
    return f;
  f.lambda = lambda;
  f.dt1 = dt1;
  f.dt2 = dt2;
  f.valido = true;
  // With λ = 0.1 and Δt1 = 900 days the exponent is 90, past the limit of 80, so the old hidden
  // value is dropped instead of being multiplied by a vanishing exponential.
  f.olvida = lambda * dt1 >= kExponenteLimite;
  // Here accion is left at 0 as a filler: the caller must test completo first and take the whole
  // hidden value, or the term would be lost.
  f.completo = lambda * dt2 >= kExponenteLimite;
  f.decaimiento = f.olvida ? 0.0 : std::exp(-lambda * dt1);
  f.accion = f.completo ? 0.0 : 1.0 - std::exp(-lambda * dt2);
  return f;
}

double tiempo_colado_parte(const parte_hormigon& parte, double t_activacion) {
  return t_activacion + parte.retraso_hormigonado;
}

// Targets y(k), k = 1..m: the creep coefficient of the law referred to the modulus at loading.
void calcula_puntos_fluencia(ValoresAjuste& y, const TiemposAjusteDirichlet& tau, int m, int p,
                             double t_colado) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const double tau0 = std::as_const(tau)[0];
  // Built once for the loading age; the loop then changes just the age and the humidity, which are
  // what vary from one fitting age to the next.
  datos_fluencia d = datos_fluencia_parte(p, 0.0, tau0, 0.0);
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  for (int k = 1; k <= m; ++k) {
    // This is the age of the concrete since casting, not the time under load; the basis functions
    // subtract tau0 themselves.
    d.t = std::as_const(tau)[k];
    d.humedad = humedad_media_parte(t_colado, t_colado + d.t);
    y[k] = coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento, modelo_modulo, comp.q1, d);
  }
}

// B(k, j) = 1 - exp(-λj·(τk - τ0)) is the share of term j that has acted by age k, 0 at loading
// and tending to 1. With λ = 0.01 and 100 days under load it is 1 - exp(-1) = 0.632.
void calcula_funciones_dirichlet(BaseAjuste& B, const TiemposAjusteDirichlet& tau, int m, int n) {
  const double tau0 = std::as_const(tau)[0];
  for (int k = 1; k <= m; ++k) {
    for (int j = 1; j <= n; ++j) {
      const double x = std::as_const(ParametrosModeloCalculo)[j] * (std::as_const(tau)[k] - tau0);
      B[k][j] = x >= kExponenteLimite ? 1.0 : 1.0 - std::exp(-x);
    }
  }
}

// Together with calcula_matriz_normal this sets up the minimum of Σk (y(k) - Σj aj·B(k, j))²: here
// the products of targets and basis go to column n + 1, there the products of basis pairs fill
// columns 1 to n.
void calcula_termino_independiente(MatrizNormalDirichlet& N, const BaseAjuste& B,
                                   const ValoresAjuste& y, int m, int n) {
  for (int j = 1; j <= n; ++j) {
    double r = 0.0;
    for (int k = 1; k <= m; ++k) r += y[k] * B[k][j];
    N[j][n + 1] = r;
  }
}

void calcula_matriz_normal(MatrizNormalDirichlet& N, const BaseAjuste& B, int m, int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int k = 1; k <= m; ++k) s += B[k][i] * B[k][j];
      N[i][j] = s;
    }
  }
}

using Marcas = TablaFija<bool, 1, kMaxTerminosDirichlet>;
using Pivotes = TablaFija<int, 1, kMaxTerminosDirichlet>;

// Row not yet used with the largest |N(row, c)| above kPivoteMinimo (first on a tie); 0: none.
int busca_pivote(const MatrizNormalDirichlet& N, const Marcas& usada, int n, int c) {
  int pivote = 0;
  // Starting from the threshold instead of 0 is what makes a column of negligible entries return
  // 0, which the solver reports as singular.
  double mayor = kPivoteMinimo;
  for (int i = 1; i <= n; ++i) {
    if (usada[i]) continue;
    const double v = std::fabs(N[i][c]);
    if (v > mayor) {
      mayor = v;
      pivote = i;
    }
  }
  return pivote;
}

// The pivot row must already be marked as used, or it would be eliminated with itself. Entries of
// column c keep their old values, since nothing reads them again: the later steps and the back
// substitution work on columns beyond c.
void elimina_columna(MatrizNormalDirichlet& N, const Marcas& usada, int n, int c, int pivote) {
  // Column c of the pivot row is not divided, so its pivot counts as 1 from here on without being
  // stored as such.
  const double d = N[pivote][c];
  for (int k = c + 1; k <= n + 1; ++k) N[pivote][k] = N[pivote][k] / d;
  for (int i = 1; i <= n; ++i) {
    if (usada[i]) continue;
    const double f = N[i][c];
    if (std::fabs(f) <= kPivoteMinimo) continue;
    for (int k = c + 1; k <= n + 1; ++k) N[i][k] = N[i][k] - f * N[pivote][k];
  }
}

// Rows are never swapped, so pivote[c] tells which row holds unknown c. Going from the last column
// back, the unknowns to the right are already known, and no division is needed because the pivot
// rows were scaled.
void sustitucion_inversa(const MatrizNormalDirichlet& N, const Pivotes& pivote, int n,
                         CoeficientesDirichlet& a) {
  for (int c = n; c >= 1; --c) {
    const int f = pivote[c];
    double s = N[f][n + 1];
    for (int i = c + 1; i <= n; ++i) s -= N[f][i] * a[i];
    a[c] = s;
  }
}

// The fit's first status texts (built only when there is a status bar).
void textos_inicio_ajuste(int p, const std::string& base_seccion, SalidaEstado* barra_estado) {
  if (barra_estado == nullptr) return;
  barra_estado->muestra_estado("Archivo de datos: " + ruta_pantalla(base_seccion + ".VMR"));
  barra_estado->muestra_estado("Calculando coeficientes serie de dirichlet parte" +
                               std::to_string(p));
  barra_estado->muestra_estado("m = " + std::to_string(NumTerminos));
  barra_estado->muestra_estado("nº de puntos : " + std::to_string(NumTiemposCalculo));
}

// Counts the messages shown while it lives, passing each on to the service in force.
class CuentaAvisos : public ServicioAvisos {
 public:
  // The service in force is captured before this object takes its place; the members below forward
  // to it, so the user still sees the messages.
  CuentaAvisos() : anterior_(servicio_avisos()) { instala_servicio_avisos(this); }
  ~CuentaAvisos() override {
    // When the earlier service was the one avisos_registrados() returns, null is installed instead
    // of its address.
    instala_servicio_avisos(&anterior_ == &avisos_registrados() ? nullptr : &anterior_);
  }
  // A copy would run the destructor a second time and reinstall the earlier service while this one
  // should still be counting.
  CuentaAvisos(const CuentaAvisos&) = delete;
  CuentaAvisos& operator=(const CuentaAvisos&) = delete;
  void mensaje(const std::string& texto) override {
    ++cuenta;
    anterior_.mensaje(texto);
  }
  void error_ok(const std::string& texto) override {
    ++cuenta;
    anterior_.error_ok(texto);
  }
  void procesa_mensajes_pendientes() override { anterior_.procesa_mensajes_pendientes(); }
  int cuenta = 0;

 private:
  ServicioAvisos& anterior_;
};

// Fits made, by the bits of every value they are computed from.
using ClaveAjuste = std::vector<std::uint64_t>;
// Xor followed by a multiplication makes the order of the values count, and the unsigned product
// wraps by definition. A collision costs time but not correctness, because the map still compares
// the whole keys.
struct HashClaveAjuste {
  std::size_t operator()(const ClaveAjuste& c) const {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::uint64_t v : c) h = (h ^ v) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};
// The departure is stored beside the coefficients so that a reused fit still counts for its own
// composition in the warning.
struct ajuste_guardado {
  CoeficientesDirichlet a;
  desviacion_ajuste_dirichlet desviacion;
};
std::unordered_map<ClaveAjuste, ajuste_guardado, HashClaveAjuste> AjustesGuardados;
// More fits than this (each step loads the parts at new ages) are forgotten all at once.
constexpr std::size_t kMaxAjustesGuardados = 4096;

void anade_a_clave(ClaveAjuste& c, double x) { c.push_back(std::bit_cast<std::uint64_t>(x)); }

// Everything the fit of part p loaded at age tau0 is computed from (calcula_coeficientes_dirichlet
// with n >= 1 terms and m points).
void clave_ajuste(ClaveAjuste& c, int p, double tau0, double t_colado, int n, int m) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const datos_fluencia d = datos_fluencia_parte(p, 0.0, tau0, 0.0);
  // The key has 36 fixed values, then n rates and m humidities: 89 entries for n = 3 and m = 50.
  // As n and m come first, two equal keys have the same layout. The buffer is the caller's and is
  // refilled from empty.
  c.clear();
  // Whatever the fit reads must appear in this key. A new input to the creep law left out of it
  // would let a section take the coefficients of a different case.
  for (double x : {static_cast<double>(n),
                   static_cast<double>(m),
                   tau0,
                   PrimerIncrementoTiempo,
                   PasosPorDecada,
                   static_cast<double>(ModeloFluencia),
                   static_cast<double>(ModeloModulo),
                   static_cast<double>(comp.tipo_cemento),
                   comp.q1,
                   static_cast<double>(d.condicion),
                   d.factor_flexibilidad,
                   d.factor_fluencia,
                   d.flexibilidad_instantanea,
                   d.t0_secado,
                   d.tapl,
                   d.t,
                   d.coef_modulo_2,
                   d.coef_modulo_1,
                   d.q5,
                   d.q4,
                   d.q3,
                   d.q2,
                   d.q1,
                   d.alfa2,
                   d.arido_b,
                   d.arido_a,
                   d.cemento,
                   d.agua,
                   d.fi_u,
                   d.aire,
                   d.asiento,
                   d.humedad,
                   d.E28,
                   d.fck,
                   d.perimetro,
                   d.area})
    anade_a_clave(c, x);
  for (int j = 1; j <= n; ++j) anade_a_clave(c, std::as_const(ParametrosModeloCalculo)[j]);
  // The ages need no entry of their own, as tau0, m and the two step parameters fix them. The
  // humidities do, because they depend on the casting time and the environment history; the
  // casting time itself stays out, so parts cast at other times under equal humidities can share a
  // fit.
  TiemposAjusteDirichlet tau;
  calcula_tiempos_ajuste_dirichlet(tau, tau0, m, PrimerIncrementoTiempo, PasosPorDecada);
  for (int k = 1; k <= m; ++k)
    anade_a_clave(c, humedad_media_parte(t_colado, t_colado + std::as_const(tau)[k]));
}

// The departures of the run's fits by composition of the fitted part.
TablaFija<desviacion_ajuste_dirichlet, 1, kMaxComposiciones> DesviacionesAjustes;

// Totals start at 0, so an excess is never negative and a deficit never positive. A tie keeps the
// earlier extreme, and a NaN fails both comparisons and is ignored.
void acumula_extremo(extremo_desviacion_dirichlet& total, const extremo_desviacion_dirichlet& e,
                     bool exceso) {
  if (exceso ? e.relativa > total.relativa : e.relativa < total.relativa) total = e;
}

void acumula_desviacion(int composicion, const desviacion_ajuste_dirichlet& d) {
  if (!d.comparada || composicion < 1 || composicion > kMaxComposiciones) return;
  desviacion_ajuste_dirichlet& total = DesviacionesAjustes[composicion];
  acumula_extremo(total.exceso, d.exceso, true);
  acumula_extremo(total.defecto, d.defecto, false);
  total.comparada = true;
}

// calcula_coeficientes_dirichlet for fluencia_fibra_dirichlet, through the fits already made.
void ajusta_parte(contexto_fluencia_dirichlet& ctx, int p, double tau0, double t_colado) {
  const int n = NumTerminos;
  const int m = NumTiemposCalculo;
  const int composicion = std::as_const(SeccionTipoActual.partes)[p].composicion;
  desviacion_ajuste_dirichlet desviacion;
  // Sizes outside the tables go straight to the fit, which refuses those too large and gives zero
  // coefficients for no terms. Building a key first would read beyond the tables.
  if (n < 1 || m < 1 || m > kMaxPuntosDirichlet || n > kMaxTerminosDirichlet) {
    calcula_coeficientes_dirichlet(ctx.a, p, tau0, t_colado, ctx.base_seccion, ctx.barra_estado,
                                   &desviacion);
    acumula_desviacion(composicion, desviacion);
    return;
  }
  // Kept between calls so that its memory is reused from one lookup to the next.
  static ClaveAjuste clave;
  clave_ajuste(clave, p, tau0, t_colado, n, m);
  if (const auto hallado = AjustesGuardados.find(clave); hallado != AjustesGuardados.end()) {
    // A reused fit repeats the status texts of a computed one, so the display does not depend on
    // the store.
    textos_inicio_ajuste(p, ctx.base_seccion, ctx.barra_estado);
    if (ctx.barra_estado != nullptr)
      ctx.barra_estado->muestra_estado("a[" + std::to_string(n) + "]");
    ctx.a = hallado->second.a;
    acumula_desviacion(composicion, hallado->second.desviacion);
    return;
  }
  // Lives through the fit alone, so it counts messages from the creep law as well as the singular
  // matrix one. That is why the returned flag need not be looked at.
  const CuentaAvisos avisos;
  calcula_coeficientes_dirichlet(ctx.a, p, tau0, t_colado, ctx.base_seccion, ctx.barra_estado,
                                 &desviacion);
  acumula_desviacion(composicion, desviacion);
  if (avisos.cuenta != 0) return;
  // Emptying the store loses no result: a forgotten fit is computed again when next asked for.
  if (AjustesGuardados.size() >= kMaxAjustesGuardados) AjustesGuardados.clear();
  AjustesGuardados.emplace(clave, ajuste_guardado{ctx.a, desviacion});
}

// How far the creep function of the series a, (1 + Σ a_j B_j)/E0, departs from the law's,
// (1 + y)/E0, at the fitted ages tau (basis B).
desviacion_ajuste_dirichlet desviacion_serie(const CoeficientesDirichlet& a, const BaseAjuste& B,
                                             const ValoresAjuste& y,
                                             const TiemposAjusteDirichlet& tau, int m, int n) {
  desviacion_ajuste_dirichlet d;
  const double tau0 = tau[0];
  for (int k = 1; k <= m; ++k) {
    // Written as a negation so that a NaN is skipped too.
    if (!(1.0 + y[k] > 0.0)) continue;  // a refused law gives no function to compare with
    double serie = 0.0;
    for (int j = 1; j <= n; ++j) serie += a[j] * B[k][j];
    // E0 cancels in the ratio. With a law value of 1 and a series of 0.8 the departure is 1.8/2 -
    // 1 = -0.1, ten per cent below the law.
    const extremo_desviacion_dirichlet e{(1.0 + serie) / (1.0 + y[k]) - 1.0, tau0, tau[k] - tau0};
    acumula_extremo(d.exceso, e, true);
    acumula_extremo(d.defecto, e, false);
    d.comparada = true;
  }
  return d;
}

// "+39 % a los 28 días".
std::string texto_extremo(const extremo_desviacion_dirichlet& e) {
  // The sign is written apart because the number below is formatted from the absolute value; 0.386
  // becomes "+39 %".
  const std::string signo = e.relativa > 0.0 ? "+" : e.relativa < 0.0 ? "-" : "";
  return signo + formatea_fijo(std::fabs(100.0 * e.relativa), 0) + " % a los " +
         formatea_fijo(e.dias_bajo_carga, e.dias_bajo_carga < 10.0 ? 1 : 0) + " días";
}

std::string texto_edad_carga(const extremo_desviacion_dirichlet& e) {
  return " bajo carga (cargada a los " + formatea_fijo(e.edad_carga, 2) + " días)";
}

// The departures of a composition beyond the tenth, the loading age said once when they share it:
// "+36 % a los 20 días y -15 % a los 0.5 días bajo carga (cargada a los 11.00 días)".
std::string texto_extremos(const desviacion_ajuste_dirichlet& d) {
  std::vector<const extremo_desviacion_dirichlet*> fuera;
  // The comparison is strict, so a departure of exactly the admitted share is not reported. The
  // pointers refer to members of d and hold no copies.
  for (const extremo_desviacion_dirichlet* e : {&d.exceso, &d.defecto})
    if (std::fabs(e->relativa) > kDesviacionAjusteAdmitida) fuera.push_back(e);
  if (fuera.empty()) return "";
  // Exact equality is enough here, since extremes taken from one fit carry the same tau0
  // unchanged.
  if (fuera.size() == 2 && fuera[0]->edad_carga == fuera[1]->edad_carga)
    return texto_extremo(*fuera[0]) + " y " + texto_extremo(*fuera[1]) +
           texto_edad_carga(*fuera[0]);
  std::string texto;
  for (const extremo_desviacion_dirichlet* e : fuera)
    texto += (texto.empty() ? "" : ", ") + texto_extremo(*e) + texto_edad_carga(*e);
  return texto;
}

}  // namespace

// The departures must be reset along with the fits, or the warning of one run would include those
// of the run before.
void olvida_ajustes_dirichlet() {
  AjustesGuardados.clear();
  DesviacionesAjustes.llena(desviacion_ajuste_dirichlet{});
}

// Refers to the live entry, which later fits may change; the index must be within
// 1..kMaxComposiciones.
const desviacion_ajuste_dirichlet& desviacion_ajustes_composicion(int composicion) {
  return std::as_const(DesviacionesAjustes)[composicion];
}

// Compositions are joined with "; ", as in "composición 2, +39 % a los 28 días bajo carga (cargada
// a los 7.00 días)".
std::string aviso_desviacion_ajustes_dirichlet() {
  std::string partes;
  for (int c = 1; c <= kMaxComposiciones; ++c) {
    const std::string extremos = texto_extremos(std::as_const(DesviacionesAjustes)[c]);
    if (extremos.empty()) continue;
    partes += (partes.empty() ? "" : "; ") + std::string("composición ") + std::to_string(c) +
              ", " + extremos;
  }
  if (partes.empty()) return "";
  return "Aviso: la serie de fluencia se aparta de su ley más de un " +
         formatea_fijo(100.0 * kDesviacionAjusteAdmitida, 0) + " %: " + partes;
}

int ajustes_dirichlet_guardados() { return static_cast<int>(AjustesGuardados.size()); }

// Must run before the fixed-size tables are filled. Zero terms or points pass this check, so
// callers deal with those themselves.
void comprueba_dimensiones_dirichlet(int num_puntos, int num_terminos, int tipo, int parte) {
  if (num_puntos <= kMaxPuntosDirichlet && num_terminos <= kMaxTerminosDirichlet) return;
  detiene_con_mensaje("Sección tipo " + std::to_string(tipo) + ", parte " + std::to_string(parte) +
                      ": el ajuste de la serie de Dirichlet admite como máximo " +
                      std::to_string(kMaxPuntosDirichlet) + " puntos y " +
                      std::to_string(kMaxTerminosDirichlet) + " términos (" +
                      std::to_string(num_puntos) + " puntos, " + std::to_string(num_terminos) +
                      " términos)");
}

// Each step is the previous one times 10^(1/ct2), so ct2 steps make it ten times longer. With tau0
// = 10, ct1 = 0.1 and ct2 = 1 the ages are 10, 10.1, 11.1 and 21.1.
void calcula_tiempos_ajuste_dirichlet(TiemposAjusteDirichlet& tau, double tau0, int m, double ct1,
                                      double ct2) {
  tau[0] = tau0;
  if (m < 1) return;
  tau[1] = tau0 + ct1;
  const double razon = std::pow(10.0, 1.0 / ct2);
  for (int k = 1; k < m; ++k) tau[k + 1] = tau[k] + razon * (tau[k] - tau[k - 1]);
}

// Works in place and destroys N. For the rows (4, 2 | 10) and (2, 3 | 9), the first pivot row
// becomes (0.5 | 2.5) beyond its pivot and the second (2 | 4), then (| 2); back substitution gives
// a2 = 2 and a1 = 2.5 - 0.5·2 = 1.5.
bool resuelve_sistema_gauss(MatrizNormalDirichlet& N, int n, CoeficientesDirichlet& a) {
  Marcas usada;
  Pivotes pivote;
  for (int i = 1; i <= n; ++i) usada[i] = false;
  for (int c = 1; c <= n; ++c) {
    const int f = busca_pivote(N, usada, n, c);
    if (f == 0) return false;
    // Marked before the elimination, which relies on it to leave the pivot row alone.
    usada[f] = true;
    pivote[c] = f;
    elimina_columna(N, usada, n, c, f);
  }
  sustitucion_inversa(N, pivote, n, a);
  return true;
}

bool calcula_coeficientes_dirichlet(CoeficientesDirichlet& a, int p, double tau0, double t_colado,
                                    const std::string& base_seccion, SalidaEstado* barra_estado,
                                    desviacion_ajuste_dirichlet* desviacion) {
  if (desviacion != nullptr) *desviacion = desviacion_ajuste_dirichlet{};
  // All the terms are cleared, not just the first n, so those beyond n and those of a failed fit
  // add no creep.
  for (int j = 1; j <= kMaxTerminosDirichlet; ++j) a[j] = 0.0;
  const int n = NumTerminos;
  const int m = NumTiemposCalculo;
  comprueba_dimensiones_dirichlet(m, n, SeccionTipoActual.numero, p);
  textos_inicio_ajuste(p, base_seccion, barra_estado);
  if (n < 1) return true;  // no series: nothing to fit

  TiemposAjusteDirichlet tau;
  calcula_tiempos_ajuste_dirichlet(tau, tau0, m, PrimerIncrementoTiempo, PasosPorDecada);
  ValoresAjuste y;
  calcula_puntos_fluencia(y, tau, m, p, t_colado);
  BaseAjuste B;
  calcula_funciones_dirichlet(B, tau, m, n);
  MatrizNormalDirichlet N;
  calcula_termino_independiente(N, B, y, m, n);
  calcula_matriz_normal(N, B, m, n);
  // Solved apart and copied on success, which leaves the zeros of a in place when the matrix is
  // singular.
  CoeficientesDirichlet x;
  const bool resuelto = resuelve_sistema_gauss(N, n, x);
  if (barra_estado != nullptr) barra_estado->muestra_estado("a[" + std::to_string(n) + "]");
  if (!resuelto) {
    muestra_mensaje(kMensajeMatrizSingularDirichlet);
    return false;
  }
  for (int j = 1; j <= n; ++j) a[j] = x[j];
  if (desviacion != nullptr) *desviacion = desviacion_serie(a, B, y, tau, m, n);
  return true;
}

// Each term keeps h = exp(-λ·Δt1)·h + a·nl·Δσ/E and gives (1 - exp(-λ·Δt2))·h. With λ = 0.01, both
// intervals of 100 days, h = 1e-4, a = 2, nl = 1, Δσ = 30 and E = 300000, h becomes 2.368e-4 and
// the strain 1.497e-4. Call it once a fibre and step: a second call would decay h and add the
// increment again.
double fluencia_fibra_dirichlet(contexto_fluencia_dirichlet& ctx, EstadoDirichlet& H, int p, int j,
                                double tension_total, double incremento_tension) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const int n = NumTerminos;
  comprueba_dimensiones_dirichlet(NumTiemposCalculo, n, SeccionTipoActual.numero, p);
  // The fit is renewed on a change of part and not on a change of time, so parte_anterior must be
  // reset when the times in ctx change. Taking the fibres of a part one after another avoids
  // needless lookups.
  if (p != ctx.parte_anterior) {
    const double t_colado = tiempo_colado_parte(parte, ctx.t_activacion);
    const double tau0 = ctx.t_actual - t_colado;
    if (tau0 > kEdadMinimaAjuste) {
      ajusta_parte(ctx, p, tau0, t_colado);
    } else {
      // Zero coefficients add nothing new, but hidden values from earlier steps still decay and
      // act below.
      for (int k = 1; k <= kMaxTerminosDirichlet; ++k) ctx.a[k] = 0.0;
    }
    ctx.parte_anterior = p;
  }
  // The factor depends on the total stress of the fibre, yet it scales just the new increment;
  // what is already in the hidden values keeps the factor it was given.
  const double nl = factor_no_linealidad(FluenciaNoLineal, tension_total, comp.fck);
  const double E = std::as_const(SeccionBarraActual.E)[p];
  // A zero modulus (a part acting before the first one is cast) gives no new hidden value.
  const bool modulo_nulo = std::fabs(E) < 1e-6;
  // Shown for each fibre of the part. The strain returned may still be nonzero, coming from hidden
  // values built up before.
  if (modulo_nulo && n >= 1) muestra_mensaje(kMensajeModuloNuloDirichlet);
  const double dt1 = ctx.t_actual - ctx.t_anterior;
  const double dt2 = ctx.t_siguiente - ctx.t_actual;
  double deps = 0.0;
  auto& h_fibra = H[p][j];
  for (int k = 1; k <= n; ++k) {
    const double lambda = std::as_const(ParametrosModeloCalculo)[k];
    const factores_intervalo& fk = factores_intervalo_termino(k, lambda, dt1, dt2);
    const double nuevo = modulo_nulo ? 0.0 : std::as_const(ctx.a)[k] * nl * incremento_tension / E;
    const double anterior = std::as_const(h_fibra)[k];
    const double h = fk.olvida ? nuevo : fk.decaimiento * anterior + nuevo;
    deps += fk.completo ? h : fk.accion * h;
    h_fibra[k] = h;
  }
  std::string linea = "eps_fl=" + cientifico_10(deps) + " Ecinst[parte]=" + formatea_fijo(E, 3, 10);
  linea += ' ';
  if (ctx.lineas_incesf != nullptr) {
    *ctx.lineas_incesf += linea;
    *ctx.lineas_incesf += "\r\n";
  } else {
    AnadidoVasmo f(TituloObra + ".INCESF",
                   [](TArchivoTexto& a, const std::string& nombre) { abre_anadir(a, nombre); });
    // If the file did not open, the line is dropped and the strain is returned all the same.
    if (f.abierto()) {
      f.archivo().escribe_linea(linea);
      f.cierra();
    }
  }
  if (ctx.barra_estado != nullptr) ctx.barra_estado->muestra_estado("nl = " + texto_fluencia(nl));
  return deps;
}

double factor_no_linealidad(bool activo, double sigma, double fck) {
  if (!activo) return 1.0;
  const TablaFija<double, 1, 6>& k = std::as_const(ParametrosFluenciaNoLineal);
  if (sigma >= 0.0) {
    const double ft = calcula_traccion_hormigon(CodigoTraccion, fck);
    if (sigma <= k[1] * ft) return 1.0;
    // Straight ramp from 1 at k1·ft to k3 at k2·ft. With k1 = 0.4, k2 = 0.8, k3 = 2, ft = 20 and
    // sigma = 12 it gives 1 + 4·1/0.4/20 = 1.5. Equal limits never reach this division, because
    // the test above or the final value takes those stresses.
    if (sigma <= k[2] * ft) return 1.0 + (sigma - k[1] * ft) * (k[3] - 1.0) / (k[2] - k[1]) / ft;
    return k[3];
  }
  const double s = std::fabs(sigma);
  if (s < k[4] * fck) return 1.0;
  // Compression uses its own three parameters and refers to fck. With k4 = 0.5, k5 = 0.75, k6 = 3,
  // fck = 400 and s = 250 the factor is 1 + 50·2/0.25/400 = 2.
  if (s < k[5] * fck) return 1.0 + (s - k[4] * fck) * (k[6] - 1.0) / (k[5] - k[4]) / fck;
  return k[6];
}

double interpola_humedad_ambiental(double x) {
  const auto& h = std::as_const(HistoriaAmbiental);
  const int total = NumMedidasAmbientales + 1;  // with the closing entry
  if (total < 2) return h[1].humedad;
  // Finds the first entry from the second on that is not earlier than x, or else the last one; the
  // times must be ascending. A time outside the history is therefore extrapolated along its first
  // or last segment.
  int n = 2;
  while (n < total && h[n].tiempo < x) ++n;
  const medida_ambiental& a = h[n - 1];
  const medida_ambiental& b = h[n];
  // Avoids dividing by zero when the chosen pair shares one time; the later entry wins.
  if (b.tiempo == a.tiempo) return b.humedad;
  return a.humedad + (b.humedad - a.humedad) * (x - a.tiempo) / (b.tiempo - a.tiempo);
}

double humedad_media_parte(double t0, double t) {
  const double h0 = interpola_humedad_ambiental(t0);
  const double h1 = interpola_humedad_ambiental(t);
  // An empty or reversed period has no length to divide by, so the two end values are simply
  // averaged.
  if (t <= t0) return (h0 + h1) / 2.0;
  const auto& h = std::as_const(HistoriaAmbiental);
  const int total = NumMedidasAmbientales + 1;
  double suma = 0.0;
  double ta = t0;
  double ha = h0;
  for (int n = 1; n <= total; ++n) {
    const double tn = h[n].tiempo;
    if (tn <= t0) continue;
    if (tn >= t) break;
    // Entries sharing one time get the same value here, and the second adds a trapezoid of zero
    // width.
    const double hn = interpola_humedad_ambiental(tn);
    suma += (ha + hn) / 2.0 * (tn - ta);
    ta = tn;
    ha = hn;
  }
  // Closes the last stretch up to t. With 60 at day 0, 80 at day 10 and 80 at day 30, the mean
  // from 0 to 30 is (70·10 + 80·20)/30 = 76.7.
  suma += (ha + h1) / 2.0 * (t - ta);
  return suma / (t - t0);
}
