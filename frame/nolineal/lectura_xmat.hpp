#pragma once
// Readers of the non-linear model file (job base path + ".xmat"): a keyword-block text file with
// the nodes, bars, supports, sections, load phases, tolerances, linear elements, hinges and the
// loads of every phase. The readers fill the time-dependent engine's model tables
// (vasmo/engine/modelo_vasmo.hpp) in kN, m. Each reader opens the file, looks for its block from
// the start and closes it again, so the blocks may stand in any order.
//
// Table blocks ("[NUDOS M]", "[BARRAS]", "[APOYOS]", "[SECCIONES]", "[CARGAS kN m]") start at the
// line equal to their header and end at the first empty line or the end of the file; inside them a
// line whose first field does not begin with the block's letter is skipped. The optional blocks are
// found by the first line containing their header and take their defaults when absent.
//
// A malformed number shows its message and halts (Detencion); so does a model beyond the limits of
// the engine's tables.

#include <string>
#include <vector>

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Convergence data of block "[TOLERANCIAS CONVERGENCIA]" (the defaults are those of a file without
// the block).
struct tolerancias_xmat {
  double curvaturas = 0.005;
  double deformaciones = 1e-6;
  int iteraciones = 50;
  bool no_lineal = false;  // geometric non-linearity ("NL")
  double geometria = 1e-5;
  // Divisor of the gross section values of each bar position: 1 unless a group sets it.
  TablaFija<double, 1, kMaxBarrasVasmo> divisor_inercia{1.0};
  // Accidental pre-deformation: the linear hypothesis whose deflected shape is used and its
  // magnitude [m], or a rotation [rad] about the ordinate y0 [m].
  int hipotesis_predeformacion = 0;
  double magnitud_predeformacion = 0;
  double giro_predeformacion = 0;
  double y0_predeformacion = 0;
};

// Model title: the first line of base + ".xmat", into TituloTrabajo.
void lee_titulo_xmat(const std::string& base);

// Bars, supports of phase `fase` (base + ".fase" + fase + ".xmat" when it exists, else the model
// file), section slots of every bar and hinges; the nodes too when `lee_nudos`. A section line
// whose section file is missing, or whose slot code is not A, I or E, and a support on a missing
// node are skipped after a message; those messages are gathered by kind and told once for the
// whole reading (or the whole run that holds an AvisosAgrupados), as
// "No se encuentra la sección <first name> (y N más)".
void lee_estructura_xmat(const std::string& base, const std::string& carpeta_secciones,
                         const std::string& carpeta_materiales, bool lee_nudos, int fase);

// A section line of the last structure reading that was skipped because its file is missing: the
// section's name, the file looked for (system form), the slot of its code (1 to 3, 0 for a wrong
// code) and the bar numbers of the line.
struct seccion_ausente_xmat {
  std::string nombre;
  std::string ruta;
  int seccion = 0;
  int primera = 0;
  int ultima = 0;
};
const std::vector<seccion_ausente_xmat>& secciones_ausentes_xmat();

// "[NFASES CARGA]": number of phases (1 without the block) and the total-load mode ("EsfTot").
void lee_fases_carga_xmat(const std::string& archivo, int& num_fases, bool& esf_tot);

// "[ELEMENTOS CON COMPORTAMIENTO LINEAL]": Barras[i].marca = 1 for the linear bars, else 0.
void lee_elementos_lineales_xmat(const std::string& archivo);

// "[TOLERANCIAS CONVERGENCIA]" into `t` (defaults without the block).
void lee_tolerancias_xmat(const std::string& archivo, tolerancias_xmat& t);

// "[CARGAS kN m]" table of phase `fase`: load types, bar loads (self weight, prestress). Empties
// the load tables first (bar-load counts and node loads).
void lee_cargas_barras_xmat(const std::string& archivo, int fase);

// "[CARGAS NUDOS kN m]" table of phase `fase`: node loads and imposed displacements. Call it after
// lee_cargas_barras_xmat.
void lee_cargas_nudos_xmat(const std::string& archivo, int fase);

// Hinge block ("[ARTICULACIONES") of base + ".xmat".
void lee_articulaciones_xmat(const std::string& base);

// Node-indexed imposed displacements of the phase read and their switch;
// aplica_desplazamientos_impuestos() puts them into MovimientosApoyos (by support): call it before
// every solve.
extern TablaFija<double, 1, kMaxApoyosVasmo> DesplazamientoImpuestoX;
extern TablaFija<double, 1, kMaxApoyosVasmo> DesplazamientoImpuestoY;
extern TablaFija<double, 1, kMaxApoyosVasmo> GiroImpuesto;
extern bool HayDesplazamientosImpuestos;
void aplica_desplazamientos_impuestos();
