#pragma once
// Age-adjusted effective modulus (Trost) run: the homogenised sums of each bar section with the
// instantaneous moduli of the concrete parts and with their age-adjusted moduli
// E' = E / (1 + 0.8 phi), phi being the creep coefficient of the part under the creep law
// (coeficiente_fluencia, referred to the modulus at loading), and the
// data lines of the result files whose names carry a "T" before the extension.
//
// The line writers append to TituloObra + "T.<ext>" and close it; a file that cannot be opened
// for appending stops the run with the I/O error (ErrorES).

#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Sums of a bar section: instantaneous and age-adjusted.
struct sumas_seccion_trost {
  double EA = 0.0, ES = 0.0, EI = 0.0;
  double EA_eff = 0.0, ES_eff = 0.0, EI_eff = 0.0;
};

// Age-adjusted modulus of concrete part j of `SeccionTipoActual` in bar section `registro` of bar
// i, for hypothesis h: the part is loaded at its age at the hypothesis's time (creep laws 1 and 3;
// law 2 at its drying age), the age the run's creep terms take too, whatever the time t of the
// call. The creep coefficient is coeficiente_fluencia's, as in the step-by-step run.
double calcula_modulo_diferido_parte(const seccion_barra& registro, int j, int i, double t, int h);

// Centroid ordinate ES/EA with the instantaneous moduli (-1 when EA = 0); the tendons are left out
// when sin_tendones is set.
double calcula_cdg_seccion_trost(const seccion_barra& registro, double t, double t_ini,
                                 bool sin_tendones);
// The same with the age-adjusted moduli, which it computes into registro.E_eff.
double calcula_cdg_diferido_trost(seccion_barra& registro, int i, double t, double t_ini, int h,
                                  bool sin_tendones);
// Centroid iterations: tendons placed about the centroid until it moves by 1e-5 or less, at most
// 50 rounds; the tendon ordinates are left at -100 e_f.
void itera_cdg_seccion_trost(seccion_barra& registro, int i, int k, double t, double t_ini);
void itera_cdg_diferido_trost(seccion_barra& registro, int i, int k, double t, double t_ini, int h);

// The instantaneous and age-adjusted sums of section k of bar i into a working copy of its record,
// returned instead of stored.
sumas_seccion_trost calcula_caracteristicas_seccion_tiempo(seccion_barra& copia, int i, int k,
                                                           double t, double t_ini, int h);
// The same stored in the record (EA, ES, EI, EA_eff, ES_eff, EI_eff, E_eff, propiedades_trost).
void calcula_caracteristicas_seccion_trost(int i, int k, seccion_barra& registro, double t,
                                           double t_ini, int h);

// All bars at time t, hypothesis h: Ah, Bh, Ih, CdgSeccion, DistanciaCdgReferencia from the
// instantaneous sums (instantaneas set) or from the age-adjusted ones.
void calcula_caracteristicas_secciones_trost(bool instantaneas, int h, double t);

// Sums of bar section a (1..1800) at time x; zeros when its bar is not active at x.
void calcula_sumas_instantaneas_seccion(int a, double& EA, double& ES, double& EI, double x);
void calcula_sumas_diferidas_seccion(int a, int h, double& EA_eff, double& ES_eff, double& EI_eff,
                                     double x);

// Data lines of the "T" result files.
void escribe_caracteristicas_trost();
void escribe_deformacion_seccion_trost();
void escribe_tensiones_activo_trost(int s);
// T.SIG: the top and bottom fibre stresses of each concrete part of the section (values 1 and 2 of
// the part's history), then an empty line.
void escribe_tensiones_hormigon_trost(int s);
void escribe_tensiones_estructural_trost(int s);
void escribe_tensiones_pasivo_trost(int s);
void escribe_relajacion_trost(int s, int f, double t, double t_ant, double sigma0, double chi_r,
                              double inc);
void escribe_parametros_reologicos_trost(int s, int j, double t, double t0, double Ec,
                                         double inc_fi, double fi_h, double eps_r);
