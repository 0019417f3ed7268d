#pragma once
// The phased non-linear analysis of a plane frame: linear solutions of the frame on the
// time-dependent engine, corrected iteration by iteration by imposed strains and curvatures that
// make every section carry its forces with its non-linear material laws. The run works on the job
// globals (CarpetaModeloNL, BaseModeloNL, ArchivoModeloNL, TituloObra) and writes everything to
// files; the window only shows its progress.

#include <string>
#include <vector>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "section/registros.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// What the run reports while it works (the window writes it to its status bar and chart). The
// default does nothing, so a headless run passes nullptr or this class.
class ProgresoNoLineal {
 public:
  virtual ~ProgresoNoLineal() = default;
  // Status panel i (0: phase and iteration, 1: bar and section, 2: convergence factors).
  virtual void panel(int i, const std::string& texto);
  // An iteration of phase `fase` ended and its convergence row was written.
  virtual void iteracion_terminada(int fase, bool esf_tot);
  // A phase starts (the window clears its chart).
  virtual void inicio_fase(int fase, bool esf_tot);
  // Where the frame solver shows its own progress text (nullptr: nowhere).
  virtual SalidaEstado* estado();
};

// What a run ends with (the last phase's values, but for the first three fields).
struct ResultadoNoLineal {
  bool convergido = false;        // every phase converged
  int fase_sin_convergencia = 0;  // the first phase that did not converge (0: none)
  // Sections left without a plane in equilibrium at the end of their phase, over all phases (each
  // is told in a message naming its phase, bar, section, forces and the largest moment found).
  int secciones_sin_equilibrio = 0;
  double suma_curvaturas = 0;     // S_kappa of the last iteration
  double suma_deformaciones = 0;  // S_eps of the last iteration
  double factor_curvaturas = 1, factor_deformaciones = 1, factor_geometria = 1;
  int iteraciones = 0;  // iterations of the last phase
  int fases = 0;
  double tiempo = 0;  // the engine time after the last iteration (t)
};

// The whole run. Throws Detencion after its message when the model cannot be analysed (no job,
// a missing model file included). A run that ends early, by that or any other failure, leaves none
// of the files it wrote (see resultados_calculo.hpp). The messages the model repeats for alike
// lines (a missing section, a support on a missing node) are gathered over the whole run and told
// once by kind (AvisosAgrupados, common/avisos.hpp).
ResultadoNoLineal calcula_no_lineal(ProgresoNoLineal* progreso = nullptr);

// Solves load table n linearly; its results stay as BaseModeloNL + ".Hip<n>.DES/.REA/.ESF".
void calcula_hipotesis_lineal_xmat(int n);

// Sets the pre-strains of every part of section `sec` to the sum of the non-linear strain planes of
// bar b, section s in the phase files 1 .. ultima_fase (BaseModeloNL + ".Fase<p>.PlDef").
void lee_planos_fases_anteriores(int barra, int s, int ultima_fase, seccion& sec);

// Moves the nodes by the last solution's displacements minus (U, V) (zero displacements when k =
// 0), except fixed directions of supports when k >= 1; appends the node table to TituloObra +
// ".Coord".
void actualiza_geometria_nudos(int fase, int k, const std::vector<double>& U,
                               const std::vector<double>& V);

// Accidental pre-deformations: U and V (sized 1 + NumNudos, 1-based) receive the offsets.
void genera_predeformacion_giro(double giro, double y0, std::vector<double>& U,
                                std::vector<double>& V);
void genera_predeformacion_hipotesis(int hipotesis, double magnitud, std::vector<double>& U,
                                     std::vector<double>& V);

// Reads u, v and rotation of nodes primero .. ultimo at time `tiempo` from a ".DES" file; the
// vectors are indexed from primero (index 0 = node primero).
void lee_desplazamientos_des(const std::string& archivo, int primero, int ultimo, double tiempo,
                             std::vector<double>& u, std::vector<double>& v,
                             std::vector<double>& giro);
