#pragma once
// Result files of the non-linear frame analysis: strain-plane tables of every
// iteration and of the last iteration of each phase, phase totals, extreme
// strains, convergence tables, the heads and copies of the linear-solution
// files, the accumulated displacements, the listing of the model and its loads,
// the node-coordinate trace and the convergence time.
//
// Names: `base` is the job base path (project folder + job name, no extension),
// `carpeta` the project folder (trailing "\"), `titulo` the job title path, n
// the phase, k the iteration. With EsfTot on, "HipNL" replaces "Fase" in the
// names and heads that carry the phase.
//
// Files are created and appended with the engine's helpers (crea_archivo_vasmo,
// abre_lectura_vasmo and the append variant): an I/O error shows their message
// and the run goes on. Bars are counted 1..NumBarras (the engine tables), each
// with sections 1 to 3.

#include <string>

#include "common/archivo_texto.hpp"

// A strain plane of one section. Strains and curvatures in plain units (not
// ×1000).
struct TPlanoDef {
  double deformacion_cdg = 0;  // strain at the centroid
  double curvatura = 0;
  double ymin = 0;  // minimum ordinate of the section
  double ymax = 0;  // maximum ordinate of the section
  double ycdg = 0;  // centroid ordinate
};

// Strain of the plane at ordinate y: (y − ycdg)·curvatura + deformacion_cdg.
double deformacion_en_fibra(const TPlanoDef& p, double y);

// "Fase", or "HipNL" with EsfTot on.
std::string texto_fase_nl(bool esf_tot);
// base + ".Fase" + n + ".PlDef" (EsfTot: ".HipNL"); readers may also meet it as
// ".PLDEF".
std::string nombre_pldef_fase(const std::string& base, int fase, bool esf_tot);

// ---- base + ".PlDef": every iteration's rows ----
// Creates the file: banner (TituloTrabajo), "Archivo: " + base + ".VMR", title
// and the first head.
void inicia_archivo_pldef(const std::string& base);
// Appends the column head of the second and later iterations (its own spacing).
void escribe_encabezado_pldef(const std::string& base);

// One section of one iteration. Strains and curvatures in plain units: the
// writer lists them ×1000.
struct fila_plano_nl {
  int iteracion = 0;
  int barra = 0;
  int seccion = 0;
  double N = 0;          // [kN]
  double M = 0;          // moment about the centroid [kNm]
  double eps_nl = 0;     // non-linear strain at the centroid
  double curv_nl = 0;    // non-linear curvature [1/m]
  double eps_l = 0;      // linear strain at the centroid
  double curv_l = 0;     // linear curvature [1/m]
  double inc_eps = 0;    // Δε
  double inc_curv = 0;   // Δκ
  double ycdg = 0;       // [m]
  double x = 0;          // neutral-axis depth [m]
  double ymin = 0;       // [m]
  double ymax = 0;       // [m]
  bool resuelta = true;  // false: marked " NC"
};

// The row text (no line end), 15 fields when split at blanks.
std::string formatea_fila_pldef(const fila_plano_nl& f);
// Appends the row to base + ".PlDef" and to the phase file
// nombre_pldef_fase(base, fase, esf_tot).
void escribe_fila_pldef(const std::string& base, int fase, bool esf_tot, const fila_plano_nl& f);
// (Re)creates the phase file with its first line ".".
void inicia_pldef_fase(const std::string& base, int fase, bool esf_tot);
// Appends to base + ".PlDef" the lines closing an iteration: empty line, "FASE:
// - n - " (EsfTot "HipNL: - n - "), the three factors, on convergence an empty
// line and "¡CONVERGENCIA ALCANZADA!", when sections of the iteration found no plane in
// equilibrium an empty line and "SECCIONES SIN EQUILIBRIO (NC): " + their count, then an empty
// line.
void escribe_convergencia_pldef(const std::string& base, int fase, bool esf_tot, double f_curv,
                                double f_def, double f_geom, bool convergida,
                                int sin_equilibrio = 0);

// ---- Extreme strains ----
// Looks up in the phase file `archivo` the first row whose fields are k, bar
// and section and returns its plane, N and M. encontrado false when no row
// matches (plane and forces left at 0); a malformed value shows its message +
// the line and counts as 0.
void lee_plano_deformacion(const std::string& archivo, int iteracion, int barra, int seccion,
                           TPlanoDef& plano, double& N, double& M, bool& encontrado);
// Writes base + ".Fase" + n + ".DefMaxMin" for the converged iteration k
// (bars 1..NumBarras) and appends the summary of the largest and smallest
// strain to the phase's ".PlDef" file.
void escribe_deformaciones_max_min(const std::string& base, int fase, bool esf_tot, int iteracion);

// ---- base + ".Fase" + n + ".PlDefTot": sums over phases 1..n of the phase
// files ---- num_fases is the phase count of the title line. Bars 1..NumBarras.
void escribe_plano_total_fase(const std::string& base, int fase, int num_fases, bool esf_tot);

// ---- base + ".PlDefPrevio": pre-strain resultants of phase 1 ----
void inicia_pldef_previo(const std::string& base);
// curv in plain units (listed ×1000).
void anade_pldef_previo(const std::string& base, int barra, int seccion, double N_pre, double M_pre,
                        double curv, double x);

// ---- Convergence tables ----
// carpeta + "Convergencia.DAT": the two head lines, no rows.
void inicia_convergencia(const std::string& carpeta);
// carpeta + "Convergencia.Fase" + n + ".DAT" (EsfTot "Convergencia.HipNL" + n +
// ".DAT").
std::string nombre_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot);
void inicia_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot);
// Appends the row k, F_κ, F_ε, F_G.
void anade_convergencia_fase(const std::string& carpeta, int fase, bool esf_tot, int iteracion,
                             double f_curv, double f_def, double f_geom);

// ---- Linear-solution files ----
// Heads of base + ".DES"/".DESPARC" (switch 9), ".ESF" (10), ".REA" (11) — the
// engine's heads, written with TituloObra = base for the call.
void inicia_resultados_lineales_nl(const std::string& base);
// ".Fase" + n (EsfTot ".HipNL" + n); the one-table run uses ".Hip" + n of its
// own.
std::string sufijo_fase_nl(int fase, bool esf_tot);
// Copies base + ".DES", ".REA" and ".ESF" to base + sufijo + the same
// extension.
void copia_resultados_nl(const std::string& base, const std::string& sufijo);
// Creates base + "Acum.DES" with its head line (the engine appends the blocks).
void inicia_acumulados_nl(const std::string& base);

// ---- Listing of model and loads ----
// Creates `nombre` empty and appends the node and bar tables of the model.
void inicia_listado_xdat(const std::string& nombre);
// Appends the loads of the phase (bar loads, node loads, imposed displacements)
// to open `f`.
void escribe_cargas_xdat(TArchivoTexto& f, int fase, bool esf_tot);
// Opens `nombre` for appending and writes escribe_cargas_xdat into it.
void anade_cargas_xdat(const std::string& nombre, int fase, bool esf_tot);

// ---- Others ----
// Creates titulo + ".Coord" empty.
void inicia_traza_coordenadas(const std::string& titulo);
// Appends to titulo + ".Coord" an empty line, "Fase: nn - Iteración: kkk" and
// the node table.
void escribe_traza_coordenadas(const std::string& titulo, int fase, int iteracion);
// Creates carpeta + "TiempoConv.AUX" with t (2 decimals).
void escribe_tiempo_convergencia(const std::string& carpeta, double t);
