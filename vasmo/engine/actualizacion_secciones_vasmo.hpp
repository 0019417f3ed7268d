#pragma once
// Section side of a time step of the step-by-step analysis: for one bar section, the stresses of
// its concrete fibres, reinforcing layers, structural-steel profile and tendons are brought up to
// date with the incoming strain and curvature increments; in a creep step the creep, shrinkage and
// relaxation of the coming interval are turned into restraint forces and then into the imposed
// strain and curvature of the section.
//
// Units: section ordinates and widths in cm (growing downwards), tendon levels in m, stresses and
// moduli in kg/cm2, forces in t, moments in t·m, times in days, curvatures in 1/m.
//
// The working records: `SeccionBarraActual` (positioned on the section by the caller) and
// `SeccionTipoActual` (its section type; its concrete parts are reordered by casting time here, and
// every part index below, in the fibre tables, `HistoriaPartesSeccion` and
// `IncrementoTensionFibras`, is an index in that order). The lasting fields go back into the
// chained record of `SeccionesBarra`.

#include <string>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"  // kMaxFibrasParte
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

enum class ModoActualizacionSeccion {
  paso_fluencia,  // creep step: stresses, creep, shrinkage, relaxation, imposed increments
  resultados,     // after a solution: the stresses of the incoming increments and result lines
};

// ---- Times of the interval being computed ----------------------------------------------------
// Read by the creep, relaxation and result-line routines during a section update.
// actualiza_seccion_paso sets TiempoSiguientePaso, TiempoActualPaso and TiempoHipotesis1Paso from
// its arguments; the run keeps TiempoAnteriorPaso (the calculation time before TiempoActualPaso)
// and sets all four before actualiza_secciones_tiempo.
extern double TiempoSiguientePaso;   // end of the interval
extern double TiempoActualPaso;      // start of the interval (the previous calculation time)
extern double TiempoAnteriorPaso;    // the calculation time before the start
extern double TiempoHipotesis1Paso;  // time of load hypothesis 1

// Status bar of the section updates (the shared results window's); null: the main window's.
extern SalidaEstado* BarraEstadoSecciones;
SalidaEstado* barra_estado_secciones();

// ---- Working data of the section update in progress ------------------------------------------
extern int SeccionEnCurso;              // bar-section number s
extern int BarraEnCurso;                // its bar
extern std::string BaseArchivoSeccion;  // TituloObra + the section code (10 b + i)
extern double TiempoActivacionBarra;    // activation time of the bar
// Fibre ordinates, widths and counts, creep and shrinkage terms of the parts (working order).
extern fibras_seccion FibrasSeccionActual;
extern TablaFija<double, 1, kMaxFamilias> NivelPasoPretensado;  // m, -ordinate of the passage
// Creep state of the section's fibres: zero at the start of every update, read from and written
// to <job>AG.<s> in a creep step.
extern EstadoFluenciaSeccion EstadoFluenciaActual;
// Restraint forces of the last creep-step update (t, t·m) and its strain/curvature from creep
// and shrinkage.
struct fuerzas_seccion_paso {
  double N_fluencia = 0.0, M_fluencia = 0.0;
  double N_retraccion = 0.0, M_retraccion = 0.0;
  double N_relajacion = 0.0, M_relajacion = 0.0;
  double eps_cs = 0.0, kappa_cs = 0.0;
};
extern fuerzas_seccion_paso FuerzasSeccionPaso;

// ---- Routines ---------------------------------------------------------------------------------

// Strain at the reference level and curvature of the homogenised section of `registro` (EA, ES,
// EI in cm2, cm3, cm4) under N (t) and M (t·m); both 0 when EA <= 10 cm2.
void deformacion_seccion_esfuerzos(const seccion_barra& registro, double N, double M, double& eps,
                                   double& kappa);

// Number of fibres the levels of `parte` give (not bounded).
int cuenta_fibras_parte(const parte_hormigon& parte);
// Refuses (message naming the section type and the part, then Detencion) a part of any stored
// section type that gives more than 31 fibres. The run may call it before its first step.
void comprueba_fibras_secciones_tipo();

// Fibre ordinates, widths and counts of every part of `SeccionTipoActual` (or of the cracked
// geometry of section s when cracking is on and the section is cracked). More than 31 fibres in a
// part: message and Detencion, nothing written past the tables.
void discretiza_fibras_seccion(int s);

// Force (t) and moment about the reference level (t·m) of the stresses sigma (kg/cm2, one per
// fibre, linear between fibres) over the fibres of part p, slice by slice.
void fuerzas_tensiones_parte(int p, const TablaFija<double, 1, kValoresHistoriaParte>& sigma,
                             double& dN, double& dM);
// The stress increments of every fibre of a section since its last creep step (part, fibre): one
// section's block of IncrementoTensionFibras.
using BloqueFibras = TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>;

// Creep and shrinkage restraint forces of the parts older than 0.5 days at TiempoSiguientePaso
// (creep from the fibres' stress increments `incremento`; none but in calculation model 4).
void calcula_fuerzas_fluencia(int s, const BloqueFibras& incremento, double& dN, double& dM);
void calcula_fuerzas_retraccion(int s, double& dN, double& dM);

// The update of one section (see the top of this file). base: the section file base (job base +
// section code); eps_imp, kappa_imp: out, the imposed increments (creep step; 0 in results mode);
// kappa_in, eps_in: the incoming increments; incremento: the section's IncrementoTensionFibras
// block; t_ini_barra: the bar's activation time.
void actualiza_seccion_paso(const std::string& trabajo, const std::string& base, int s,
                            ModoActualizacionSeccion modo, double& eps_imp, double& kappa_imp,
                            double kappa_in, double eps_in, BloqueFibras& incremento,
                            double t_siguiente, double t_actual, double t_hip1, double t_ini_barra);

// The step solution of the current calculation time: resuelve_estructura_paso with the status
// bar of the section updates, no accumulation.
void resuelve_paso_vasmo();

// Results mode for every section of every bar active at TiempoSiguientePaso, with the forces of
// the last solution; the .DEF lines when output is due.
void actualiza_secciones_tiempo();
