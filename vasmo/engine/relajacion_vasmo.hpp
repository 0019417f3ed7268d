#pragma once
// Relaxation of the prestressing steel of a section over one creep step, with the fictitious
// (equivalent) time that carries the relaxation already suffered to a new stress level.
//
// ModeloRelajacion 2: a relaxation law in time, ParametrosRelajacion = (fpu [kg/cm2], ρ∞);
// model 3: a rate-process law, ParametrosRelajacion = (K1, K2); other codes: no relaxation.
// The state of a passage lives in familia_en_seccion::estado at the positions below. Stresses in
// kg/cm2, times in days, tendon levels in m, forces in t and t·m.

#include "common/salida_estado.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Positions of a passage's state in familia_en_seccion::estado.
inline constexpr int kEstadoTiempoFicticio = 1;
inline constexpr int kEstadoTension = 2;
inline constexpr int kEstadoTensionSinRelajacion = 3;
inline constexpr int kEstadoTensionSinRelajacionInicio = 4;
inline constexpr int kEstadoTensionInicio = 5;
inline constexpr int kEstadoIncrementoFluenciaRetraccion = 6;

// kg/cm2 per MPa.
inline constexpr double kKgCm2PorMPa = 10.204;
// Most regula-falsi rounds of model 3.
inline constexpr int kMaxIteracionesRelajacion = 1000;

// Restraint forces of the relaxation of one section over one interval.
struct fuerzas_relajacion {
  double N = 0.0;  // t
  double M = 0.0;  // t·m
};

// Relaxation of every passage of `trabajo` (the working record) tensioned before t_siguiente,
// with the working increments (eps, kappa) of the section update: model 2 or 3 by
// ModeloRelajacion; with any other code the passages take the increments and relax nothing (zero
// forces). The passages' state goes into `trabajo` and into `encadenado` (the section's record in
// SeccionesBarra); one line per passage is appended to TituloObra + ".REL" when its output switch
// is on (models 2 and 3). Sets TensionPreviaRelajacion (models 2 and 3). Model 3 with no root in
// [0, 300] MPa shows its message and ends the request (Detencion).
fuerzas_relajacion calcula_relajacion_seccion(seccion_barra& trabajo, seccion_barra& encadenado,
                                              double eps, double kappa, double t_actual,
                                              double t_siguiente,
                                              SalidaEstado* barra_estado = nullptr);
fuerzas_relajacion relaja_pasos_modelo2(seccion_barra& trabajo, seccion_barra& encadenado,
                                        double eps, double kappa, double t_actual,
                                        double t_siguiente, SalidaEstado* barra_estado = nullptr);
fuerzas_relajacion relaja_pasos_modelo3(seccion_barra& trabajo, seccion_barra& encadenado,
                                        double eps, double kappa, double t_actual,
                                        double t_siguiente);

// Whether `paso` is a post-tensioned passage (tipo 1) in the step of its own tensioning, the
// interval starting at t_actual: t_actual not after its tensioning time. Its tendon is not yet
// bonded to the section through that step.
bool postesado_en_su_tesado(const familia_en_seccion& paso, double t_actual);

// The strain of the working increments (eps, kappa) at the level of passage `paso` that its
// stress takes in the update of the interval starting at t_actual. A post-tensioned passage
// (tipo 1) in its own tensioning step (t_actual not after its tensioning time) takes none: it is
// jacked against the member that the step has already shortened, so it keeps its initial stress;
// the steps after it, and the families tensioned later, shorten it. A pre-tensioned passage
// (tipo 0, and any other code) takes the whole strain, its own transfer's included.
double deformacion_entrante_paso(const familia_en_seccion& paso, double eps, double kappa,
                                 double t_actual);

// r(t), dimensionless, t in days.
double funcion_tiempo_relajacion(double t);
// Loss of model 2 [kg/cm2] at stress sigma after t days (ρ∞ = ParametrosRelajacion[2]).
double perdida_relajacion_ceb(double fpu, double sigma, double t);
// Fictitious time at stress s2 equivalent to t_fic_old days at stress s1 (bisection).
void calcula_tiempo_ficticio(double& tp, double fpu, double t_fic_old, double s2, double s1,
                             SalidaEstado* barra_estado = nullptr);
// 18·ln(t·1e13·86400) + sigma_mpa.
double parametro_relajacion(double t, double sigma_mpa);
// g(x) of model 3 (K1 = ParametrosRelajacion[1], K2 = ParametrosRelajacion[2]).
double ecuacion_relajacion(double x, double Q0, double Q1, double c);
// Root x [MPa] of g in [0, 300] by regula falsi; no sign change: message, Detencion.
double calcula_perdida_relajacion(double Q0, double Q1, double c);
