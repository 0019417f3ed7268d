#pragma once
// Creep of the concrete fibres by an exponential (Dirichlet) series, calculation model 4.
//
// At every creep step the creep coefficient of the selected creep law (fi) is fitted, for the age
// of a part at the start of the interval, by least squares with NumTerminos exponential terms of
// fixed rates lambda(j) = ParametrosModeloCalculo[j] [1/day], on the logarithmic calculation ages
// of the run. Each fibre keeps one hidden value per term (EstadoDirichlet); the stress increments
// of the fibre update them and give the creep strain of the next interval without storing the
// stress history. Also the mean relative humidity of the environment over a part's life and the
// non-linear creep factor.
//
// The part data come from the working section type (SeccionTipoActual, in the section update's
// order) and the instantaneous moduli from the working section record (SeccionBarraActual).
// Status texts go to the sink of the caller; messages through muestra_mensaje().

#include <string>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Sizes of the fit and of the hidden state.
inline constexpr int kMaxTerminosDirichlet = 4;
inline constexpr int kMaxPuntosDirichlet = 400;
inline constexpr int kMaxFibrasParte = 31;
// Values of the hidden state of one section: parts × fibres × terms (the AG.<s> file).
inline constexpr int kValoresEstadoDirichlet =
    kMaxPartesHormigon * kMaxFibrasParte * kMaxTerminosDirichlet;  // 1240

// Hidden state of one section: H[p][j][k], part p, fibre j, term k (strain).
using EstadoDirichlet =
    TablaFija<TablaFija<TablaFija<double, 1, kMaxTerminosDirichlet>, 1, kMaxFibrasParte>, 1,
              kMaxPartesHormigon>;
// Coefficients a(1..NumTerminos) of the series of one part.
using CoeficientesDirichlet = TablaFija<double, 1, kMaxTerminosDirichlet>;
// Normal equations: NumTerminos rows, right-hand side in column NumTerminos + 1.
using MatrizNormalDirichlet =
    TablaFija<TablaFija<double, 1, kMaxTerminosDirichlet + 1>, 1, kMaxTerminosDirichlet>;
// Fitting ages τ(0..m).
using TiemposAjusteDirichlet = TablaFija<double, 0, kMaxPuntosDirichlet>;

// Working data of the creep increments of one section update (creep-step mode). Reset
// parte_anterior to 0 (or build a new one) at the start of every section update: the first call
// then fits its part.
struct contexto_fluencia_dirichlet {
  std::string base_seccion;   // section file base (job base + section code), for the status text
  double t_anterior = 0.0;    // calculation time before t_actual
  double t_actual = 0.0;      // start of the interval
  double t_siguiente = 0.0;   // end of the interval
  double t_activacion = 0.0;  // activation time of the section's bar
  int parte_anterior = 0;     // part of the previous call; 0: none yet in this update
  CoeficientesDirichlet a;    // coefficients of parte_anterior
  SalidaEstado* barra_estado = nullptr;  // status texts ("nl = ", the fit's texts)
  // When set, the "eps_fl=" lines are added here (each ended by CR LF) for the caller to append
  // to TituloObra + ".INCESF" in one go; otherwise each call appends its own line.
  std::string* lineas_incesf = nullptr;
};

// Message of a zero instantaneous modulus (one text; character 13 between its two sentences).
extern const std::string kMensajeModuloNuloDirichlet;
// Message of singular normal equations.
extern const std::string kMensajeMatrizSingularDirichlet;

// Creep strain increment of fibre j of part p over [t_actual, t_siguiente]; updates H[p][j][·]
// and appends an "eps_fl=" line to TituloObra + ".INCESF" (or to ctx.lineas_incesf).
// `tension_total` is the fibre's total stress (HistoriaPartesSeccion), `incremento_tension` its
// stress increment since the last creep step [kg/cm2]. A zero modulus of the part gives the message
// above and a zero new hidden value for every term (whatever lambda·Δt).
//
// The fit of a part (calcula_coeficientes_dirichlet) is made once for all that it is computed
// from: the part's data, its loading age, the humidities of its fitting ages, the laws, the fitting
// ages and the rates. Sections alike in all that (the same section type on bars cast at the same
// time) take the coefficients of the first one, with the same status texts; a fit that showed a
// message is not kept, so that every section shows it again.
double fluencia_fibra_dirichlet(contexto_fluencia_dirichlet& ctx, EstadoDirichlet& H, int p, int j,
                                double tension_total, double incremento_tension);

// Forgets the fits kept by fluencia_fibra_dirichlet and their departures (the start and end of a
// run); how many fits there are.
void olvida_ajustes_dirichlet();
int ajustes_dirichlet_guardados();

// How far the creep function of a fitted series, (1 + Σ a_j B_j)/E0, strays from its law's,
// J(t, t0) = (1 + phi)/E0, over the fitted ages: the largest relative departure above the law
// and the largest below it, (1 + series)/(1 + phi) - 1, each with the loading age and the time
// under load (days) where it happens: the share by which the strain under a constant stress
// follows the series rather than the law.
struct extremo_desviacion_dirichlet {
  double relativa = 0.0;
  double edad_carga = 0.0;
  double dias_bajo_carga = 0.0;
};
struct desviacion_ajuste_dirichlet {
  extremo_desviacion_dirichlet exceso;   // relativa >= 0
  extremo_desviacion_dirichlet defecto;  // relativa <= 0
  bool comparada = false;                // some fitted age was compared
};
// A series that departs from its law by more than this share at a fitted age is reported.
inline constexpr double kDesviacionAjusteAdmitida = 0.1;

// Fits a(1..NumTerminos) for part p of the working section type loaded at age tau0 [days], on
// the NumTiemposCalculo log-spaced ages; t_colado is the part's casting time. a is 0 when the
// normal equations are singular (message). Returns false then. A fit of more than 400 points or
// 4 terms is refused (comprueba_dimensiones_dirichlet). `desviacion`, when given, receives how
// far the series departs from its law (nothing compared when the fit fails).
bool calcula_coeficientes_dirichlet(CoeficientesDirichlet& a, int p, double tau0, double t_colado,
                                    const std::string& base_seccion,
                                    SalidaEstado* barra_estado = nullptr,
                                    desviacion_ajuste_dirichlet* desviacion = nullptr);

// The departures of the fits made by fluencia_fibra_dirichlet since olvida_ajustes_dirichlet,
// gathered by the composition of the fitted part (1..kMaxComposiciones).
const desviacion_ajuste_dirichlet& desviacion_ajustes_composicion(int composicion);
// The warning of those that departed by more than kDesviacionAjusteAdmitida, naming each
// composition, its largest departures, their loading ages and times under load; "" when none.
std::string aviso_desviacion_ajustes_dirichlet();

// Refuses, with a message naming the section type and the part and Detencion, a fit of more than
// kMaxPuntosDirichlet points or kMaxTerminosDirichlet terms.
void comprueba_dimensiones_dirichlet(int num_puntos, int num_terminos, int tipo, int parte);

// The fitting ages: τ(0) = tau0, τ(1) = tau0 + ct1, τ(k+1) = τ(k) + 10^(1/ct2)·(τ(k) − τ(k−1)).
void calcula_tiempos_ajuste_dirichlet(TiemposAjusteDirichlet& tau, double tau0, int m, double ct1,
                                      double ct2);

// Gaussian elimination with partial pivoting of the n × (n + 1) normal equations; false (a
// untouched) when a column has no pivot above 1e-35.
bool resuelve_sistema_gauss(MatrizNormalDirichlet& N, int n, CoeficientesDirichlet& a);

// Non-linear creep factor (≥ 1) for a fibre stress sigma and a strength fck [kg/cm2], with
// ParametrosFluenciaNoLineal and CodigoTraccion; 1 when the switch is off.
double factor_no_linealidad(bool activo, double sigma, double fck);

// Relative humidity [%] of HistoriaAmbiental at time x (linear between measurements).
double interpola_humedad_ambiental(double x);
// Mean relative humidity [%] between the casting time t0 of a part and t.
double humedad_media_parte(double t0, double t);
