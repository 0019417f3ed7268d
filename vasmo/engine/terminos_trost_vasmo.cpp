// Section terms and stress updates of the age-adjusted effective modulus (Trost) run.

#include "vasmo/engine/terminos_trost_vasmo.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "vasmo/engine/actualizacion_secciones_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/esfuerzos_trost_vasmo.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/relajacion_vasmo.hpp"
#include "vasmo/engine/trost_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

// Works out the strain and curvature that creep, shrinkage and tendon relaxation add to a section
// over an interval, and carries strains into the stresses of concrete, steel and tendons.
// Everything acts on one positioned section: posiciona_seccion_trost points at its real record and
// copies it into SeccionBarraActual, so it must come first. A section law then leaves the
// stiffness sums EA, ES, EI in that copy, and the creep, shrinkage and relaxation terms divide
// their forces by them. The update passes visit the sections in order, add stress increments to
// the stored state and write the result lines.
seccion_barra* SeccionBarraRealTrost = nullptr;
// Start of the current interval; the terms take their increments between this time and their
// argument t.
double TiempoAnteriorTrost = 0.0;
// Final time T of the run: it fixes the creep coefficient of the adjusted modulus and the total
// relaxation loss.
double TiempoCalculoTrost = 0.0;
// Row of Hipotesis whose time is the loading time for creep, also handed to the delayed sums. Set
// it before calling those functions.
int HipotesisCargaTrost = 1;
// Strain and curvature per section. The updates take this instantaneous pair when h is -1, and the
// delayed pair below when the pass is not a loading step and asks for it.
TablaFija<double, 1, kMaxSeccionesBarra> DeformacionInstantaneaTrost;
TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaInstantaneaTrost;
TablaFija<double, 1, kMaxSeccionesBarra> DeformacionDiferidaTrost;
TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaDiferidaTrost;
// Tendon ordinates of the positioned section, in metres, by passage index. Refilled section by
// section and just for passages already tensioned, so check t_tesado before using an entry.
TablaFija<double, 1, kMaxFamilias> OrdenadasTendonesTrost;

namespace {

// Floor for the loading age. A part cast at the very time of the load would have age 0; it enters
// the creep law as 0.1.
constexpr double kEdadCargaMinima = 0.1;
// Ratio of the part's scaled properties: E (t/m2) over the reference modulus of the sums.
constexpr double kModuloEscala = 3e7;
// The section law's modulus factor.
constexpr double kFactorLey = 3e8;
// Tensioning within this many days of t fixes the stress at tensioning.
constexpr double kVentanaTesado = 0.05;
// Fixed point of the reduction coefficient.
constexpr double kToleranciaReduccion = 0.001;
// Bounds the loop if the iterates keep moving by more than the tolerance; the last value is then
// returned.
constexpr int kMaxIteracionesReduccion = 1000;

template <class T>
void vacia_por_defecto(T& tabla) {
  tabla = T{};
}

// Sections are numbered from 1, kSeccionesPorBarra in a row for each bar. Taking 1 off first keeps
// the last section of a bar in that bar: s = kSeccionesPorBarra gives 1, the next one gives 2.
int barra_de_seccion_trost(int s) { return (s - 1) / kSeccionesPorBarra + 1; }

// The humidity of the first history record serves for every part and age in these terms.
double humedad_trost() { return std::as_const(HistoriaAmbiental)[1].humedad; }

// Creep coefficient of part p loaded at age t0, seen at age t.
double coeficiente_parte(int p, double t0, double t) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  // Both ages count from the casting of the part. The helper takes the current age before the
  // loading age, the reverse of this function's own order.
  const datos_fluencia d = datos_fluencia_parte(p, t, t0, humedad_trost());
  return coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento,
                              static_cast<std::int16_t>(ModeloModulo), comp.q1, d);
}

// Shrinkage of part p at drying age t (millionths).
double retraccion_parte(int p, double t) {
  // An age before casting counts as zero shrinkage, so the first interval takes the full value.
  // For a part cast at day 10 and an interval from 5 to 30, the start age is -5 and the increment
  // is the shrinkage at 20.
  if (t <= 0.0) return 0.0;
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  return calcula_retraccion_modelo(
      ModeloRetraccion, comp.tipo_cemento, static_cast<std::int16_t>(ModeloModulo),
      datos_retraccion_parte(p, t, humedad_trost()), comp.factor_retraccion);
}

double altura_parte(const parte_hormigon& parte) {
  double h = 0.0;
  for (int n = 1; n <= parte.niveles; ++n) h += std::as_const(parte.altura)[n];
  return h;
}

// Strain at ordinate y (cm) under (eps, kappa).
double deformacion_fibra(double eps, double kappa, double y) {
  // Ordinates are in cm and grow downwards, curvature is per metre, hence the 100. With eps 1e-4,
  // kappa 2e-4 and a fibre 50 cm below the reference, the strain is 1e-4 + 1e-4 = 2e-4.
  return eps + kappa * (y - OrdenadaReferencia) / 100.0;
}

// Adds to the top and bottom fibres of part p of section s: E (kg/cm2) times the strain at the
// fibre less `libre(y)`.
template <class Libre>
void suma_fibras_parte(int s, int p, double E, double eps, double kappa, Libre libre) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const double ys = parte.ordenada_superior;
  const double yi = ys + altura_parte(parte);
  // The increments go straight into the stored history, so running the same term twice for one
  // interval would count its stress twice.
  auto& fibras = HistoriaPartesSeccion[s][p];
  fibras[1] += E * (deformacion_fibra(eps, kappa, ys) - libre(ys));
  fibras[2] += E * (deformacion_fibra(eps, kappa, yi) - libre(yi));
}

// Parts may be cast later than the bar starts: the delay is added to the bar's start time t_a.
double tiempo_colado(int p, double t_a) {
  return t_a + std::as_const(SeccionTipoActual.partes)[p].retraso_hormigonado;
}

// Scales part p's properties in the working record by n and returns its force and moment under
// (eps, kappa) times `factor`.
void fuerzas_parte(int p, double n, double factor, double eps, double kappa, double& N, double& M) {
  const auto& props = std::as_const(SeccionTipoActual.propiedades)[p];
  // These scaled properties live in the working copy alone and are lost when the section is
  // positioned again.
  auto& esc = SeccionBarraActual.propiedades_trost[p];
  esc[1] = 1e-4 * n * props[kPropArea];
  esc[2] = 1e-6 * n * props[kPropMomentoEstatico];
  esc[3] = 1e-8 * n * props[kPropInercia];
  // The two scale constants leave a factor of 10 over E·A·eps. With E = 3e6 t/m2, n is 0.1; an
  // area of 5000 cm2 gives esc[1] = 0.05, and a strain of 1e-4 gives N = 1500, against 150 t.
  N = kFactorLey * factor * (esc[1] * eps + esc[2] * kappa);
  M = kFactorLey * factor * (esc[2] * eps + esc[3] * kappa);
}

// Superposes the response of the whole section to one part's forces. It accumulates, so the caller
// zeroes eps_d and kappa_d first, and the sums in the working copy must belong to this section.
void suma_ley_seccion(double N, double M, double& eps_d, double& kappa_d) {
  double e = 0.0, k = 0.0;
  const seccion_barra& w = SeccionBarraActual;
  ley_seccion_trost(w.EA, w.ES, w.EI, N, M, e, k);
  eps_d += e;
  kappa_d += k;
}

void deja_sumas(double EA, double ES, double EI) {
  SeccionBarraActual.EA = EA;
  SeccionBarraActual.ES = ES;
  SeccionBarraActual.EI = EI;
  // The sums bring the part moduli of the real record up to date.
  if (SeccionBarraRealTrost != nullptr) SeccionBarraActual.E = SeccionBarraRealTrost->E;
}

double tiempo_hipotesis_trost(int h) { return std::as_const(Hipotesis)[h][1]; }

// (eps, kappa) of section s for an update: the recovery terms, the delayed terms or those of the
// forces of hypothesis h read back under `titulo` at `tiempo`.

void deformacion_actualizacion(int s, int h, bool paso_carga, bool usa_diferidas,
                               const std::string& titulo, double tiempo, double& eps,
                               double& kappa) {
  // h = -1 stands for the recovery terms and wins over the loading flag.
  if (h == -1) {
    eps = std::as_const(DeformacionInstantaneaTrost)[s];
    kappa = std::as_const(CurvaturaInstantaneaTrost)[s];
  } else if (!paso_carga) {
    // Without the delayed terms the update adds nothing; the caller uses this when the stresses
    // have been added elsewhere.
    eps = usa_diferidas ? std::as_const(DeformacionDiferidaTrost)[s] : 0.0;
    kappa = usa_diferidas ? std::as_const(CurvaturaDiferidaTrost)[s] : 0.0;
  } else {
    double N = 0.0, M = 0.0;
    // Through the run's index of <job>.ESF: one look-up per section instead of a read of the
    // whole file.
    const bool en_carga = tiempo_hipotesis_trost(h) == tiempo;
    // Exact equality works for en_carga because tiempo_lectura hands back the hypothesis's own
    // time unless the pass is the final one.
    lee_esfuerzos_trost(h, en_carga, s, titulo, tiempo, N, M);
    // Besides the strain, this replaces EA, ES, EI and the part moduli in the working copy.
    deformacion_seccion_esfuerzos_trost(s, N, M, tiempo, eps, kappa);
  }
  // A bar whose start time is exactly -1 takes axial strain alone, whichever branch supplied the
  // terms.
  if (std::as_const(Barras)[barra_de_seccion_trost(s)].t_ini == -1.0) kappa = 0.0;
}

// Time at which a loading step of hypothesis h reads its forces: T or the hypothesis's time.
double tiempo_lectura(int h, bool paso_carga, bool al_final) {
  // In these cases no forces are read back, so the time returned does not affect the strain.
  if (h == -1 || !paso_carga) return TiempoActual;
  return al_final ? TiempoCalculoTrost : tiempo_hipotesis_trost(h);
}

// The section's working copy again from its real record, for the line writers.
void refresca_copia() {
  // Stress updates are made in the real record; without this copy the writers would print the old
  // values. It also discards the sums left in the working copy.
  if (SeccionBarraRealTrost != nullptr) SeccionBarraActual = *SeccionBarraRealTrost;
}

}  // namespace

// The title also selects the block of forces that the updates read back, so a change of wording
// must be matched where that block is written. Effects other than shrinkage and relaxation share
// the last title.
const char* titulo_pasada_trost(int efecto) {
  switch (efecto) {
    case kEfectoRetraccion:
      return "EFECTO DE LA RETRACCION :";
    case kEfectoRelajacion:
      return "EFECTO DE LA RELAJACION DEL PRETENSADO :";
    default:
      return "EFECTO DE LA FLUENCIA Y CARGAS INSTANTANEAS :";
  }
}

void reinicia_terminos_trost() {
  // The pointer does not own the record. While it is null, the functions that test it touch the
  // working copy alone.
  SeccionBarraRealTrost = nullptr;
  TiempoAnteriorTrost = 0.0;
  TiempoCalculoTrost = 0.0;
  HipotesisCargaTrost = 1;
  vacia_por_defecto(DeformacionInstantaneaTrost);
  vacia_por_defecto(CurvaturaInstantaneaTrost);
  vacia_por_defecto(DeformacionDiferidaTrost);
  vacia_por_defecto(CurvaturaDiferidaTrost);
  vacia_por_defecto(OrdenadasTendonesTrost);
}

// Changes meant to last must go through SeccionBarraRealTrost; those made in SeccionBarraActual
// alone vanish at the next call.
void posiciona_seccion_trost(int s) {
  seccion_barra& real = registro_seccion_barra(s);
  SeccionBarraRealTrost = &real;
  SeccionBarraActual = real;
  posiciona_registro_historia(s, real);
}

// ---- Section law ----

void ley_seccion_trost(double A, double B, double I, double N, double M, double& eps,
                       double& kappa) {
  // A temporary record carrying just the three sums lets the general section solver be used
  // without disturbing the working copy.
  seccion_barra r;
  r.EA = A;
  r.ES = B;
  r.EI = I;
  deformacion_seccion_esfuerzos(r, N, M, eps, kappa);
}

void deformacion_seccion_esfuerzos_trost(int s, double N, double M, double t, double& eps,
                                         double& kappa) {
  eps = kappa = 0.0;
  double EA = 0.0, ES = 0.0, EI = 0.0;
  // The comparison is strict: at the bar's own start time the sums stay zero and so does the
  // strain.
  if (t > std::as_const(Barras)[barra_de_seccion_trost(s)].t_ini) {
    calcula_sumas_instantaneas_seccion(s, EA, ES, EI, t);
  }
  // Stored before the early return, so that a section without stiffness leaves zeros and not the
  // sums of an earlier one.
  deja_sumas(EA, ES, EI);
  if (EA == 0.0) return;
  ley_seccion_trost(EA, ES, EI, N, M, eps, kappa);
}

void deformacion_seccion_esfuerzos_efecto(int s, int efecto, double N, double M, double t,
                                          double& eps, double& kappa) {
  // Effects outside the range from creep to relaxation fall back to the instantaneous sums. The
  // test relies on the numeric order of the effect constants.
  if (efecto < kEfectoFluencia || efecto > kEfectoRelajacion) {
    deformacion_seccion_esfuerzos_trost(s, N, M, t, eps, kappa);
    return;
  }
  eps = kappa = 0.0;
  double EA = 0.0, ES = 0.0, EI = 0.0;
  if (t > std::as_const(Barras)[barra_de_seccion_trost(s)].t_ini) {
    // Delayed sums depend on the loading hypothesis as well as on t, unlike the instantaneous ones
    // above.
    calcula_sumas_diferidas_seccion(s, HipotesisCargaTrost, EA, ES, EI, t);
  }
  deja_sumas(EA, ES, EI);
  if (EA == 0.0) return;
  ley_seccion_trost(EA, ES, EI, N, M, eps, kappa);
}

// ---- Terms ----

void deformacion_fluencia_trost(int /*k*/, int s, double eps_i, double kappa_i, double t,
                                double t_a, double& eps_d, double& kappa_d) {
  const double T = TiempoCalculoTrost;
  const double t_prev = TiempoAnteriorTrost;
  const double t_m = tiempo_hipotesis_trost(HipotesisCargaTrost);
  const int partes = SeccionTipoActual.num_partes;
  TablaFija<double, 1, kMaxPartesHormigon> fi_inf, inc_fi, E_eff, t0;
  for (int p = 1; p <= partes; ++p) {
    const double t_ap = tiempo_colado(p, t_a);
    // Age of the part when the load arrives. With the bar starting at day 0, a delay of 10 and a
    // load at day 38, t0 is 28.
    t0[p] = maximo_real_vasmo(kEdadCargaMinima, t_m - t_ap);
    if (t_ap <= t_m) {
      fi_inf[p] = coeficiente_parte(p, t0[p], T - t_ap);
      // Creep gained in the interval for a fixed loading age. For the part cast at day 10 and an
      // interval from 100 to 200, it is the coefficient at age 190 less that at age 90.
      inc_fi[p] =
          coeficiente_parte(p, t0[p], t - t_ap) - coeficiente_parte(p, t0[p], t_prev - t_ap);
    } else {
      // A part cast after the load does not creep under it, but once cast it still restrains the
      // others, so it needs a coefficient for its adjusted modulus.
      fi_inf[p] = coeficiente_parte(p, kEdadCargaMinima, T - t_ap);
      inc_fi[p] = 0.0;
    }
  }
  eps_d = kappa_d = 0.0;
  for (int p = 1; p <= partes; ++p) {
    // Parts not yet cast are skipped, leaving their E_eff unset; the stress loop below must keep
    // the same test.
    if (tiempo_colado(p, t_a) > t) continue;
    const double E = std::as_const(SeccionBarraActual.E)[p];  // t/m2
    escribe_parametros_reologicos_trost(s, p, t, t0[p], E, inc_fi[p], fi_inf[p], 0.0);
    // Age-adjusted effective modulus: the larger the final creep coefficient, the softer the part
    // reacts to stress that builds up gradually.
    E_eff[p] = E / (1.0 + kCoefEnvejecimientoTrost * fi_inf[p]);
    double N = 0.0, M = 0.0;
    // Forces equivalent to the part's free creep strain, inc_fi times the instantaneous (eps_i,
    // kappa_i). Applied to the whole section, they give its share of the delayed strain.
    fuerzas_parte(p, E_eff[p] / kModuloEscala, inc_fi[p], eps_i, kappa_i, N, M);
    suma_ley_seccion(N, M, eps_d, kappa_d);
  }
  // A second loop is needed because the stress in each part depends on the complete eps_d and
  // kappa_d, to which all cast parts contribute.
  for (int p = 1; p <= partes; ++p) {
    if (tiempo_colado(p, t_a) > t) continue;
    const double d = inc_fi[p];
    // Dividing by 10 turns t/m2 into kg/cm2. The creep strain the fibre would take freely is
    // subtracted, so only the restrained remainder produces stress.
    suma_fibras_parte(s, p, E_eff[p] / 10.0, eps_d, kappa_d,
                      [&](double y) { return d * deformacion_fibra(eps_i, kappa_i, y); });
  }
}

void deformacion_retraccion_trost(int /*n*/, int s, double t, double t_a, double& eps_d,
                                  double& kappa_d) {
  const double T = TiempoCalculoTrost;
  const double t_prev = TiempoAnteriorTrost;
  const int partes = SeccionTipoActual.num_partes;
  TablaFija<double, 1, kMaxPartesHormigon> fi_inf, eps_sh, E_eff;
  for (int p = 1; p <= partes; ++p) {
    const double t_ap = tiempo_colado(p, t_a);
    const double t_c = std::as_const(SeccionTipoActual.partes)[p].edad_secado;
    // For shrinkage the restraint stress is taken to start with drying, so the drying age plays
    // the part of the loading age.
    fi_inf[p] = coeficiente_parte(p, t_c, T - t_ap);
    // Shrinkage of the interval: drying ages at its end and start, from the casting time.
    const double ds = retraccion_parte(p, t - t_ap) - retraccion_parte(p, t_prev - t_ap);
    // From millionths to strain, negative as a shortening: a gain from 180 to 300 gives -1.2e-4.
    eps_sh[p] = -1e-6 * ds;
  }
  eps_d = kappa_d = 0.0;
  for (int p = 1; p <= partes; ++p) {
    const double t_ap = tiempo_colado(p, t_a);
    if (t_ap > t) continue;
    const double E = std::as_const(SeccionBarraActual.E)[p];
    escribe_parametros_reologicos_trost(s, p, T - t_ap,
                                        std::as_const(SeccionTipoActual.partes)[p].edad_secado, E,
                                        fi_inf[p], fi_inf[p], eps_sh[p]);
    E_eff[p] = E / (1.0 + kCoefEnvejecimientoTrost * fi_inf[p]);
    double N = 0.0, M = 0.0;
    // A unit uniform strain with eps_sh as factor: the free shrinkage has no curvature, and any
    // moment comes from the part's static moment.
    fuerzas_parte(p, E_eff[p] / kModuloEscala, eps_sh[p], 1.0, 0.0, N, M);
    suma_ley_seccion(N, M, eps_d, kappa_d);
  }
  for (int p = 1; p <= partes; ++p) {
    if (tiempo_colado(p, t_a) > t) continue;
    const double e = eps_sh[p];
    suma_fibras_parte(s, p, E_eff[p] / 10.0, eps_d, kappa_d, [e](double) { return e; });
  }
}

void deformacion_relajacion_trost(int s, int f, double t, double& eps_d, double& kappa_d) {
  eps_d = kappa_d = 0.0;
  // Fills the lever arm used below; it reads the working copy, so the section must already be
  // positioned.
  ordenadas_tendones_seccion();
  const familia_en_seccion& paso = std::as_const(SeccionBarraActual.familia)[f];
  const double t_p = paso.t_tesado;
  // Nothing relaxes up to the instant of tensioning: the strains stay zero and the tendon stress
  // is untouched.
  if (t <= t_p) return;
  const double fpu = std::as_const(ParametrosRelajacion)[1];
  const double sigma_0 = std::as_const(paso.estado)[kTrostTensionTesado];
  const double sigma_b = std::as_const(paso.estado)[kTrostTensionSinRelajacion];
  double dR = incremento_perdida_relajacion(fpu, sigma_0, t_p, TiempoAnteriorTrost, t);
  // Loss up to the final time T, with elapsed times -0.1 and T - t_p. It feeds the reduction
  // coefficient alone, while dR covers just the current interval.
  const double dR_inf =
      incremento_perdida_relajacion(fpu, sigma_0, t_p, t_p - 0.1, TiempoCalculoTrost);
  const double chi = coeficiente_reduccion_relajacion(dR_inf, sigma_b, fpu, sigma_0);
  // The loss at constant strain is scaled down because the tendon also loses stress as the
  // concrete shortens.
  dR *= chi;
  escribe_relajacion_trost(s, paso.familia, t, TiempoAnteriorTrost, sigma_0, chi, dR);
  const double N = dR * paso.Ap * 0.001;
  // Moment about the reference ordinate, brought from cm to m to match the tendon ordinate.
  const double M = N * (std::as_const(OrdenadasTendonesTrost)[f] - OrdenadaReferencia / 100.0);
  if (SeccionBarraRealTrost != nullptr)
    SeccionBarraRealTrost->familia[f].estado[kTrostTension] -= dR;
  // The loss is taken from both records: the real one keeps it for later steps, and the copy stays
  // in line without a refresh that would erase the sums needed next.
  SeccionBarraActual.familia[f].estado[kTrostTension] -= dR;
  const seccion_barra& w = SeccionBarraActual;
  ley_seccion_trost(w.EA, w.ES, w.EI, N, M, eps_d, kappa_d);
}

// ---- Passages ----

void inicia_tension_familias_tesadas() {
  const double t = TiempoActual;
  for (seccion_barra* r : {SeccionBarraRealTrost, &SeccionBarraActual}) {
    if (r == nullptr) continue;
    for (int j = 1; j <= r->familias; ++j) {
      familia_en_seccion& paso = r->familia[j];
      // Exact match with the current time. A second call at that time would restart the stress and
      // drop whatever had been added to it meanwhile.
      if (paso.t_tesado != t) continue;
      paso.estado[kTrostTension] = paso.tension_inicial;
      paso.estado[kTrostEstadoRelajacion1] = 0.0;
      paso.estado[kTrostEstadoRelajacion2] = 0.0;
    }
  }
}

void ordenadas_tendones_seccion() {
  const seccion_barra& w = SeccionBarraActual;
  for (int j = 1; j <= w.familias; ++j) {
    const familia_en_seccion& paso = std::as_const(w.familia)[j];
    // The sign is reversed to bring the tendon's ordinate to the downward axis of the section.
    if (paso.t_tesado <= TiempoActual) OrdenadasTendonesTrost[j] = -paso.ordenada;
  }
}

// ---- Relaxation law ----

double funcion_tiempo_relajacion_trost(double t) { return funcion_tiempo_relajacion(t); }

double perdida_relajacion(double fpu, double sigma, double t) {
  return perdida_relajacion_ceb(fpu, sigma, t);
}

double incremento_perdida_relajacion(double fpu, double sigma, double t0, double t1, double t2) {
  // Every relaxation model other than 2 gives no loss, and so no relaxation strain.
  if (ModeloRelajacion != 2) return 0.0;
  // The law works on time since tensioning t0: with t0 = 10, t1 = 38 and t2 = 110, the result is
  // the loss at 100 less the loss at 28.
  return perdida_relajacion(fpu, sigma, t2 - t0) - perdida_relajacion(fpu, sigma, t1 - t0);
}

double coeficiente_reduccion_relajacion(double inc_R_inf, double sigma_b, double fpu,
                                        double sigma_0) {
  if (sigma_0 == 0.0 || fpu == 0.0) return 1.0;  // nothing relaxes: no reduction
  const double lambda = sigma_0 / fpu;
  // The two starting values differ by more than the tolerance, so at least one iteration is made.
  double x_old = 0.6;
  double x = 0.8;
  for (int n = 0; n < kMaxIteracionesReduccion && std::fabs(x - x_old) > kToleranciaReduccion;
       ++n) {
    x_old = x;
    // With lambda 0.7, sigma_0 1000, sigma_b 900 and inc_R_inf 50, the first pass from 0.8 gives
    // exp(-2.99 * 90 / 1000) = 0.764, the second 0.768, and the third changes it by less than
    // 0.001 and ends the loop.
    x = std::exp((5.3 * lambda - 6.7) * (sigma_0 - sigma_b + x_old * inc_R_inf - inc_R_inf) /
                 sigma_0);
    // An overflow or an undefined value falls back to 1, the unreduced loss.
    if (!std::isfinite(x)) return 1.0;
  }
  return x;
}

// ---- Stress updates ----

void actualiza_tensiones_acero_trost(int h, bool modo, int efecto, SalidaEstado* barra_estado) {
  escribe_mensaje_estado_vasmo("Actualizando tensiones acero estructural y pasivo", barra_estado);
  const double t = TiempoActual;
  const std::string titulo = titulo_pasada_trost(efecto);
  for (int s = 1; s <= kSeccionesPorBarra * NumBarras; ++s) {
    const int b = barra_de_seccion_trost(s);
    // Done for untreated bars too, because their lines are written with the stresses they already
    // hold.
    posiciona_seccion_trost(s);
    if (barra_tratada_en(b, t)) {
      double eps = 0.0, kappa = 0.0;
      // An h beyond NumHipotesis marks the final pass, whose forces are read at T.
      const double tiempo = tiempo_lectura(h, modo, h > NumHipotesis);
      deformacion_actualizacion(s, h, modo, true, titulo, tiempo, eps, kappa);
      seccion_barra& real = *SeccionBarraRealTrost;
      const seccion_tipo& st = SeccionTipoActual;
      const double t_a = std::as_const(Barras)[b].t_ini;
      // The profile takes strain once its own delay after the bar's start has passed; the same
      // test is applied to each reinforcement layer.
      if (st.num_perfiles > 0 && t_a + st.perfil.retraso <= t) {
        const double Ea = st.modulo_acero_estructural;
        const double yg = st.perfil.y;
        // Upper fibre of the profile, dato5 above its ordinate; the lower one lies dato6 below it.
        real.acero_estructural[1] += Ea * deformacion_fibra(eps, kappa, yg - st.perfil.dato5);
        real.acero_estructural[2] += Ea * deformacion_fibra(eps, kappa, yg + st.perfil.dato6);
      }
      for (int l = 1; l <= st.num_capas; ++l) {
        const capa_acero_pasivo& capa = std::as_const(st.capas)[l];
        if (t_a + capa.retraso > t) continue;
        real.acero_pasivo[l] += st.modulo_acero_pasivo * deformacion_fibra(eps, kappa, capa.y);
      }
      refresca_copia();
    }
    escribe_tensiones_estructural_trost(s);
    escribe_tensiones_pasivo_trost(s);
  }
}

void actualiza_tensiones_activo_trost(int h, bool modo, bool relajacion,
                                      SalidaEstado* barra_estado) {
  escribe_mensaje_estado_vasmo("Actualizando tensiones acero activo", barra_estado);
  const double t = TiempoActual;
  // Relaxation takes precedence over the loading flag in the choice of title.
  const std::string titulo = titulo_pasada_trost(
      relajacion ? kEfectoRelajacion : (modo ? kEfectoFluencia : kEfectoRetraccion));
  for (int s = 1; s <= kSeccionesPorBarra * NumBarras; ++s) {
    const int b = barra_de_seccion_trost(s);
    posiciona_seccion_trost(s);
    if (barra_tratada_en(b, t)) {
      double eps = 0.0, kappa = 0.0;
      const double tiempo = tiempo_lectura(h, modo, h > NumHipotesis);
      deformacion_actualizacion(s, h, modo, true, titulo, tiempo, eps, kappa);
      // Restores the working copy, whose sums and moduli the strain calculation may have replaced.
      posiciona_seccion_trost(s);
      seccion_barra& real = *SeccionBarraRealTrost;
      if (real.familias > 0) ordenadas_tendones_seccion();
      for (int j = 1; j <= real.familias; ++j) {
        familia_en_seccion& paso = real.familia[j];
        if (paso.t_tesado > t) continue;
        // Type 3 passages follow the axial strain alone, with no contribution from curvature.
        const double k = paso.tipo == 3 ? 0.0 : kappa;
        auto& estado = paso.estado;
        // A post-tensioned passage keeps its initial stress through the loading step of its
        // own tensioning, as in the step-by-step run.
        estado[kTrostTension] +=
            real.modulo_pretensado * deformacion_entrante_paso(paso, eps, k, t);
        // The stress at tensioning keeps being reset within the window: for a tendon of day 28, an
        // update at 28.03 still sets it, one at 28.1 does not.
        if (std::fabs(paso.t_tesado - t) < kVentanaTesado)
          estado[kTrostTensionTesado] = estado[kTrostTension];
        // Relaxation passes leave this stress behind, so it stays free of the losses; its gap to
        // the stress at tensioning drives the reduction coefficient.
        if (!relajacion) estado[kTrostTensionSinRelajacion] = estado[kTrostTension];
      }
      refresca_copia();
    }
    escribe_tensiones_activo_trost(s);
  }
}

void actualiza_tensiones_hormigon_trost(bool al_final, int h, int h_c, SalidaEstado* barra_estado,
                                        double t_inicio, int efecto, bool instantaneo) {
  escribe_mensaje_estado_vasmo("Actualizando tensiones en el hormigón", barra_estado);
  const double t = TiempoActual;
  const double T = TiempoCalculoTrost;
  const std::string titulo = titulo_pasada_trost(efecto);
  for (int s = 1; s <= kSeccionesPorBarra * NumBarras; ++s) {
    const int b = barra_de_seccion_trost(s);
    posiciona_seccion_trost(s);
    // A section without concrete parts gets neither an update nor a result line.
    if (SeccionTipoActual.num_partes == 0) continue;
    if (barra_tratada_en(b, t)) {
      double eps = 0.0, kappa = 0.0;
      const double tiempo = tiempo_lectura(h, instantaneo, al_final);
      // Delayed terms are requested for relaxation alone: the creep and shrinkage terms have
      // already added their fibre stresses, and adding their strains here would count them twice.
      deformacion_actualizacion(s, h, instantaneo, efecto == kEfectoRelajacion, titulo, tiempo, eps,
                                kappa);
      const double t_a = std::as_const(Barras)[b].t_ini;
      for (int p = 1; p <= SeccionTipoActual.num_partes; ++p) {
        const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
        const double t_ap = tiempo_colado(p, t_a);
        if (t_ap > t) continue;  // not cast yet: no concrete to stress
        // Loading age by effect: the drying age for shrinkage, the age at hypothesis h_c for
        // creep, and the age at t_inicio for relaxation.
        double t0 = parte.edad_secado;
        if (efecto == kEfectoFluencia)
          t0 = maximo_real_vasmo(kEdadCargaMinima, tiempo_hipotesis_trost(h_c) - t_ap);
        else if (efecto == kEfectoRelajacion)
          t0 = maximo_real_vasmo(kEdadCargaMinima, t_inicio - t_ap);
        const double fi = instantaneo ? 0.0 : coeficiente_parte(p, t0, T - t_ap);
        // In an instantaneous pass fi is 0 and the plain E28 remains; otherwise it is reduced for
        // ageing. It is passed without the division by 10 that the terms apply to their t/m2
        // moduli.
        const double E = parte.E28 / (1.0 + kCoefEnvejecimientoTrost * fi);
        // No free strain is deducted, so the whole strain increment turns into stress.
        suma_fibras_parte(s, p, E, eps, kappa, [](double) { return 0.0; });
      }
    }
    escribe_tensiones_hormigon_trost(s);
  }
}
