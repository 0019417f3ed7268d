#pragma once
// Result lines of one bar section in the step-by-step analysis: the lines appended below the heads
// of <job>.INCESF, .ACT, .PSV, .AES, .SIG and .REL (the heads come from cabeceras_vasmo), the
// stress-history files of the stress-history method, the section blocks of the rheology listing
// <job>.REO, and the creep state of each section, kept in memory for the run. <job> is
// TituloObra. Every text file is Windows-1252 with CR LF line ends; every writer opens its file,
// appends and closes it again, except that inside a pass over the sections (anadidos_vasmo.hpp)
// the lines of .INCESF, .ACT, .PSV, .AES, .SIG and .REL go through the pass's one opening of each.
//
// Layouts below: r:w:d is a real right-aligned in w characters with d decimals, n:w an integer
// right-aligned in w characters. Stresses in kg/cm2, forces in t, moments in t·m, times in days,
// ordinates in cm.
//
// File errors: a file that cannot be opened or created is reported by the vasmo file helpers
// (message naming the error and the file) and the line is not written; the run goes on.

#include <functional>
#include <string>
#include <string_view>

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Terms of the exponential creep series kept per fibre.
inline constexpr int kTerminosEstadoFluencia = 4;
// Reals of a section's creep state: 10 parts × 31 fibres × 4 terms.
inline constexpr int kRealesEstadoFluencia =
    kMaxPartesHormigon * kValoresHistoriaParte * kTerminosEstadoFluencia;  // 1240

// Per concrete part (1..10) and fibre (1..31): one real.
using TablaFibrasSeccion =
    TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>;
// Hidden creep state of a section: [part][fibre][term].
using EstadoFluenciaSeccion =
    TablaFija<TablaFija<TablaFija<double, 1, kTerminosEstadoFluencia>, 1, kValoresHistoriaParte>, 1,
              kMaxPartesHormigon>;

// Working fibre data of one section update, parts in the working order of the section type
// (SeccionTipoActual after the parts are sorted by casting time).
struct fibras_seccion {
  int num_partes = 0;
  TablaFija<int, 1, kMaxPartesHormigon> num_fibras;  // 1..31 per part
  TablaFibrasSeccion ordenada;                       // cm, growing downwards
  TablaFibrasSeccion ancho;                          // cm
  TablaFibrasSeccion deformacion_fluencia;           // creep strain of the interval
  TablaFibrasSeccion tension_fluencia;               // creep stress of the interval (kg/cm2)
  TablaFija<double, 1, kMaxPartesHormigon> deformacion_retraccion;  // per part
  TablaFija<double, 1, kMaxPartesHormigon> tension_retraccion;      // per part (kg/cm2)
};

// Job base + the section code 10·b + i in decimal (s = 3 (b - 1) + i).
std::string base_archivo_seccion(const std::string& base_trabajo, int s);

// ---- <job>.INCESF ------------------------------------------------------------------------------

// The section line: b:5, s:5, a blank, then " " + r:8:3 for ΔN_ret, ΔM_ret, ΔN_fl, ΔM_fl, ΔN_rel,
// ΔM_rel (b = trunc((s - 1)/3) + 1).
std::string linea_incesf(int s, double dN_ret, double dM_ret, double dN_fl, double dM_fl,
                         double dN_rel, double dM_rel);
void escribe_linea_incesf(int s, double dN_ret, double dM_ret, double dN_fl, double dM_fl,
                          double dN_rel, double dM_rel);
// Appends `lineas` (whole lines, each ended by CR LF) to <job>.INCESF with one opening. When the
// file cannot be opened (after the helper's message), each of the other lines is tried on its own,
// as separate appends would be.
void anade_lineas_incesf(std::string_view lineas);
// The creep line of one fibre: "eps_fl=" + Δε in scientific form of width 10 + " Ecinst[parte]="
// + E r:10:3 + " ".
std::string linea_eps_fl_incesf(double deformacion, double modulo);
void escribe_eps_fl_incesf(double deformacion, double modulo);

// ---- .ACT, .PSV, .AES, .SIG (each returns at once when its switch of SalidaResultados is off) --

// .ACT (switch 6; nothing without families in the model): per passage tensioned before
// t_siguiente: t_siguiente r:10:2, s n:15, family n:5, TensionPreviaRelajacion r:10:2, the
// passage's current stress (estado[2]) r:20:2.
void escribe_lineas_act(const seccion_barra& seccion, double t_siguiente);
// .PSV (switch 3): per layer k of SeccionTipoActual: section 1, layer 1: an empty line and
// t_siguiente r:10:2, otherwise 10 blanks; k = 1: s n:15, k n:15; k > 1: k n:30; stress r:20:2.
void escribe_lineas_psv(const seccion_barra& seccion, double t_siguiente);
// .AES (switch 4): the profile of SeccionTipoActual (at most one), leading part as .PSV; s n:15,
// 1 n:15, top and bottom stresses r:13:2.
void escribe_lineas_aes(const seccion_barra& seccion, double t_siguiente);
// .SIG (switch 5): per part p and its first and last fibre: fibre 1 after t_siguiente r:10:2,
// b n:10, s n:11, p n:9; the last (n ≥ 2) after 40 blanks; then ordinate r:11:2 and the stress
// HistoriaPartesSeccion[s][p][j] r:11:2. An empty line after all parts.
void escribe_lineas_sig(int s, const fibras_seccion& fibras, double t_siguiente);

// ---- <job>.REL (appended; the file must exist) -------------------------------------------------

// Model 2: t_siguiente r:10:2, t_tesado + t_fic r:10:2, s n:5, family n:5, σ_nr r:13:2, σ r:12:2,
// σ - σ at the start r:14:2 (callers pass 0 for σ_nr and σ before the tensioning).
std::string linea_rel_modelo2(double t_siguiente, double t_referencia, int s, int familia,
                              double sigma_nr, double sigma, double incremento);
void escribe_linea_rel_modelo2(double t_siguiente, double t_referencia, int s, int familia,
                               double sigma_nr, double sigma, double incremento);
// Model 3: t_siguiente r:10:2, t_referencia (t_fic, or t_tesado + t_fic before the tensioning)
// r:10:2, s n:10, family n:12, Δσ_cs r:17:2 (0 before the tensioning), loss r:19:2.
std::string linea_rel_modelo3(double t_siguiente, double t_referencia, int s, int familia,
                              double dsigma_cs, double perdida);
void escribe_linea_rel_modelo3(double t_siguiente, double t_referencia, int s, int familia,
                               double dsigma_cs, double perdida);

// ---- Stress-history files: <section base><p>.H<j> ----------------------------------------------

std::string nombre_archivo_historia(const std::string& base_seccion, int p, int j);
// Creates the file with its head.
void inicia_archivo_historia(const std::string& base_seccion, int p, int j);
// For every part and fibre appends t_siguiente r:8:2 and the stress increment r:20:2:
// E[p]·(ε + κ·(y - OrdenadaReferencia)/100) - creep stress of the fibre + shrinkage stress of
// the part, E[p] the part's modulus in the section record.
void escribe_historia_tensional(const std::string& base_seccion, const seccion_barra& seccion,
                                const fibras_seccion& fibras, double eps, double kappa,
                                double t_siguiente);

// ---- <job>.REO ---------------------------------------------------------------------------------

// Mean relative humidity of part p (working order) between its casting time and t.
using HumedadMediaParte = std::function<double(int p, double t)>;
// The block of section s (SeccionTipoActual positioned on its type, parts in working order).
// With PrimerListadoReologico set the file is created with its head first and the flag cleared.
// t_activacion: the bar's activation time; t_calculo: the calculation time (TiempoFinal).
void escribe_reologia_reo(int s, double t_siguiente, double t_activacion,
                          const HumedadMediaParte& humedad_media);
// At the end of a run whose creep series departed from their law by more than a tenth
// (`aviso`, aviso_desviacion_ajustes_dirichlet, not empty): the block "3. Ajuste de la serie de
// fluencia", one line a composition fitted (its largest departures above and below the law, in %,
// with their loading ages and times under load), then the warning itself.
void escribe_ajuste_fluencia_reo(const std::string& aviso);

// ---- Creep state of the sections ---------------------------------------------------------------

// The state of each section is kept in memory for the run, by job (TituloObra) and section, where
// it once was the file <job>AG.<s>: nothing is written to disk. Each value is kept as its text
// form read back: the values were written one per line in scientific form with 17 significant
// digits and four exponent digits ("-1.2345678901234567E-0005") and read back from there, so a
// run gives the same results to the last digit. <job>AG.<s> still names the state in errors.
std::string nombre_archivo_estado_fluencia(int s);
// The double that the text form of x reads back as: x itself for every finite value other than
// zero (17 significant digits tell every double apart, subnormal ones included, whichever way a
// tie is rounded), +0 for both zeros (the form has no sign for zero). False for NaN and the
// infinities, whose text form is no number.
bool real_leido_estado_fluencia(double x, double& leido);
// Keeps all 1240 values (used or not) of section s, in place of any earlier state of it.
void guarda_estado_fluencia(int s, const EstadoFluenciaSeccion& estado);
// When section s has a state, copies it to `estado` and returns true; otherwise leaves `estado`
// untouched and returns false. A state that held a value that is not finite throws ErrorES 106
// naming <job>AG.<s> (as the text form did), leaving `estado` untouched.
bool lee_estado_fluencia(int s, EstadoFluenciaSeccion& estado);
// Forgets the states of every section (the start and end of a run, or a run abandoned).
void olvida_estados_fluencia();
// How many sections have a state.
int estados_fluencia_guardados();
