#pragma once
// Section work of the age-adjusted effective modulus (Trost) run: the strain and curvature of a
// section under N and M, the free strain and curvature that creep, shrinkage and the relaxation of
// the prestress produce in one interval, and the stress updates of the concrete fibres, the
// structural steel, the reinforcing layers and the prestress passages after each solve. The
// ageing coefficient is 0.8 throughout.
//
// Every term routine works on the section the caller has positioned (posiciona_seccion_trost):
// the working copy `SeccionBarraActual`, the real record `SeccionBarraRealTrost`, the section
// type `SeccionTipoActual`, and the times t = `TiempoActual`, t_prev = `TiempoAnteriorTrost` and
// T = `TiempoCalculoTrost`.
//
// Units: forces in t, moments in t·m, stresses in kg/cm2, section ordinates in cm growing
// downwards, tendon levels in m, curvatures in 1/m, times in days. The part moduli of the section
// records are in t/m2 (10 × kg/cm2), the unit of the homogenised sums.

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Ageing coefficient of the age-adjusted modulus.
inline constexpr double kCoefEnvejecimientoTrost = 0.8;

// Positions of a passage's Trost state in familia_en_seccion::estado: current stress σ, stress
// without relaxation σ_b, stress at tensioning σ_0, and the two relaxation-state values cleared
// when the passage is tensioned.
inline constexpr int kTrostTension = 2;
inline constexpr int kTrostTensionSinRelajacion = 3;
inline constexpr int kTrostTensionTesado = 5;
inline constexpr int kTrostEstadoRelajacion1 = 1;
inline constexpr int kTrostEstadoRelajacion2 = 4;

// Effect codes.
inline constexpr int kEfectoFluencia = 1;    // creep and loads
inline constexpr int kEfectoRetraccion = 2;  // shrinkage
inline constexpr int kEfectoRelajacion = 3;  // relaxation of the prestress

// Pass titles of the ".ESF" blocks, by effect code (1..3).
const char* titulo_pasada_trost(int efecto);

// ---- Context of the positioned section (set by the run) -----------------------------------------
extern seccion_barra* SeccionBarraRealTrost;  // real record of the positioned section
extern double TiempoAnteriorTrost;            // t_prev
extern double TiempoCalculoTrost;             // T
extern int HipotesisCargaTrost;               // m: the hypothesis whose load creeps
// The four strain terms of every bar section: instantaneous (of the last recovery) and delayed.
extern TablaFija<double, 1, kMaxSeccionesBarra> DeformacionInstantaneaTrost;
extern TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaInstantaneaTrost;
extern TablaFija<double, 1, kMaxSeccionesBarra> DeformacionDiferidaTrost;
extern TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaDiferidaTrost;
// Clears the context, the four tables and the tendon-ordinate table (start of a run).
void reinicia_terminos_trost();

// Positions bar section s: working copy of its record, pointer to the real one, its section type.
void posiciona_seccion_trost(int s);

// ---- Section law --------------------------------------------------------------------------------
// Strain and curvature of the homogenised section (A, B, I in cm2, cm3, cm4) under N and M.
void ley_seccion_trost(double A, double B, double I, double N, double M, double& eps,
                       double& kappa);
// Section s under N, M on its instantaneous sums at t (0, 0 when t is not later than its bar's
// activation); leaves the sums in SeccionBarraActual.EA/ES/EI.
void deformacion_seccion_esfuerzos_trost(int s, double N, double M, double t, double& eps,
                                         double& kappa);
// The same on the characteristics of an effect code: the age-adjusted sums (hypothesis
// HipotesisCargaTrost) for effects 1 to 3, the instantaneous ones otherwise.
void deformacion_seccion_esfuerzos_efecto(int s, int efecto, double N, double M, double t,
                                          double& eps, double& kappa);

// ---- Terms of the positioned section in [t_prev, t] ------------------------------------------
// Creep of the load of hypothesis HipotesisCargaTrost under (eps_i, kappa_i); t_a: activation time
// of the bar; k: kept for the rheology lines. Adds the part fibre stresses.
void deformacion_fluencia_trost(int k, int s, double eps_i, double kappa_i, double t, double t_a,
                                double& eps_d, double& kappa_d);
// Shrinkage; n: kept for the rheology lines. Adds the part fibre stresses.
void deformacion_retraccion_trost(int n, int s, double t, double t_a, double& eps_d,
                                  double& kappa_d);
// Relaxation of passage f; lowers its current stress in the real record.
void deformacion_relajacion_trost(int s, int f, double t, double& eps_d, double& kappa_d);

// ---- Passages -----------------------------------------------------------------------------------
void inicia_tension_familias_tesadas();
// OrdenadasTendonesTrost[j] := -(tendon ordinate) for every passage tensioned by t.
extern TablaFija<double, 1, kMaxFamilias> OrdenadasTendonesTrost;
void ordenadas_tendones_seccion();

// ---- Relaxation law -----------------------------------------------------------------------------
double funcion_tiempo_relajacion_trost(double t);
// Loss at stress sigma after t days; 0 for sigma/fpu <= 0.4, for t <= 0 or fpu <= 0.
double perdida_relajacion(double fpu, double sigma, double t);
// Model 2: loss(t2 - t0) - loss(t1 - t0); 0 under other models.
double incremento_perdida_relajacion(double fpu, double sigma, double t0, double t1, double t2);
// Reduction coefficient by fixed point from 0.8 to a change of at most 0.001.
double coeficiente_reduccion_relajacion(double inc_R_inf, double sigma_b, double fpu,
                                        double sigma_0);

// ---- Stress updates over every bar section
// ------------------------------------------------------- h: hypothesis of a loading step or -1;
// modo: loading-step switch; efecto 1..3.
void actualiza_tensiones_acero_trost(int h, bool modo, int efecto, SalidaEstado* barra_estado);
void actualiza_tensiones_activo_trost(int h, bool modo, bool relajacion,
                                      SalidaEstado* barra_estado);
void actualiza_tensiones_hormigon_trost(bool al_final, int h, int h_c, SalidaEstado* barra_estado,
                                        double t_inicio, int efecto, bool instantaneo);
