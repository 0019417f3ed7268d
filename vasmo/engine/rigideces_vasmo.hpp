#pragma once
// Lengths, angles, local stiffness and transformation matrices of the bars of the plane frame, and
// the listing of the node rows of the assembled system.
//
// Local freedoms of a bar, three at each end: 1 along the bar (start to end), 2 across it,
// 3 the rotation. The matrix of a bar is four 3x3 blocks: K11 couples the forces at node 1 with
// the movements of node 1, K12 the forces at node 1 with the movements of node 2, K21 and K22
// likewise for node 2. In these freedoms the rigid motions of a bar of length L are
// (1,0,0, 1,0,0), (0,1,0, 0,1,0) and the rotation (0,0,1, 0,-L,1): they give no end forces
// (for the rotation, as long as the centroid keeps its depth along the bar).
//
// The local stiffness is referred to the reference axis of the sections: with the eccentricity
// e = Bh[1] / Ah[1] of the start section, the axial terms carry the moment -a e (a the axial
// stiffness). The transformation matrix T of a bar (T(3,1) = e) takes that eccentricity back: at
// angle 0, T K(e) Tᵀ block by block is the matrix of the same bar about its centroid.
//
// Units: m, t, mt; angles in radians, in (-π/2, 3π/2]. Bars 1..NumBarras, nodes 1..NumNudos.
//
// A bar is active at the current step when t_ini < TiempoActual < t_fin, or when it starts at
// TiempoActual (within 1e-10) and TiempoActual equals TiempoReferencia (within 1e-10), i.e. while
// the loads of the hypothesis that activates it are applied. An inactive bar has zero matrices.
//
// Halts (Detencion, after the message), for an active bar i: "Longitud nula en la barra <i>",
// "Área nula en la barra <i>" (no eccentricity), "Rigidez axial nula en la barra <i>" and
// "Delta nulo en la barra <i>" (flexibilities that cannot be inverted); the integrals add their
// own (integrales_vasmo.hpp).
//
// Listings: CarpetaVmr + "debug." (the bar matrices), only when the user asks for the debug
// listings (depuracion_pedida), and TituloObra + "R." + extension (the node rows), rewritten at
// every call; a listing that cannot be created is shown in a message and the first write to it
// throws ErrorES.

#include <memory>
#include <string>

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trapecios_vasmo.hpp"  // Matriz3x3

// Tolerance of the activity test on times (days).
inline constexpr double kToleranciaTiempoActivacion = 1e-10;
// Subintervals of the flexibility integrals of the stiffness.
inline constexpr int kSubintervalosRigidez = 20;

// The local stiffness of one bar; records linked in bar order.
struct rigidez_barra {
  Matriz3x3 K11;
  Matriz3x3 K12;
  Matriz3x3 K21;
  Matriz3x3 K22;
  std::unique_ptr<rigidez_barra> siguiente;
};

// Head of the list: one record per bar 1..NumBarras, then one spare record with no link.
extern std::unique_ptr<rigidez_barra> RigidecesBarras;

// The transformation matrix T of each bar and its transpose.
struct transformaciones_barras {
  TablaFija<Matriz3x3, 1, kMaxBarrasVasmo> T;
  TablaFija<Matriz3x3, 1, kMaxBarrasVasmo> traspuesta;
};
extern transformaciones_barras TransformacionesBarras;

// Blocks per node row of the assembled (banded) system.
inline constexpr int kBloquesFilaSistema = 61;

// One node row of the assembled system of a step: its 3x3 stiffness blocks and its three loads.
struct fila_sistema {
  TablaFija<Matriz3x3, 1, kBloquesFilaSistema> bloques;
  TablaFija<double, 1, 3> cargas;
  std::unique_ptr<fila_sistema> siguiente;
};

// Head of the node rows, one per node in node order; built by the assembly of a step.
extern std::unique_ptr<fila_sistema> FilasSistema;

// Both lists and the transformation matrices emptied (tests, a new run).
void reinicia_rigideces_vasmo();

// Whether bar i (1..600, else ErrorRango) is active at the current step (see above).
bool esta_barra_activa_paso(int i);

// LongitudBarra and AnguloBarra of bars 1..NumBarras from the node coordinates. A vertical bar,
// and one of length 0, gets π/2 when it goes up and 3π/2 otherwise.
void calcula_longitud_angulo_barras();

// The matrix of active bar i from its flexibility integrals (no releases).
void calcula_rigidez_local_barra(int i, rigidez_barra& matriz);

// Clears row k of the block, and column k too when tambien_columna.
void anula_fila_columna_bloque(int k, Matriz3x3& bloque, bool tambien_columna);
// Clears column k of the block, and row k too when tambien_fila.
void anula_columna_fila_bloque(int k, Matriz3x3& bloque, bool tambien_fila);

// Releases the freedoms whose switch is set (nudo1 then nudo2) by static condensation of the
// 6x6 matrix, K' = K - k kᵀ / k_rr on the released freedom r: its row and column become zero and
// every column stays in equilibrium (3EI/L and 3EI/L² for a prismatic bar with a hinge). A
// freedom with no stiffness left is only cleared.
void aplica_articulaciones_barra(rigidez_barra& matriz, const TablaFija<bool, 1, 3>& nudo1,
                                 const TablaFija<bool, 1, 3>& nudo2);

// The local matrices of bars 1..NumBarras, releases applied, into RigidecesBarras: a new list
// when nueva_lista, else the records of the existing list refilled in order (a list shorter than
// NumBarras + 1 records: ErrorRango). Writes the listing CarpetaVmr + "debug.".
void calcula_rigideces_barras(bool nueva_lista);

// New T and Tᵀ for bars 1..NumBarras: T = rows (c, -s, 0), (s, c, 0), (e, 0, 1) with c and s the
// cosine and sine of AnguloBarra rounded to 4 decimals (halves to even) and e = Bh[1] / Ah[1];
// all zeros for an inactive bar.
void calcula_matrices_transformacion();

// Writes TituloObra + "R." + extension: the title, two empty lines, then for each node
// 1..NumNudos along FilasSistema "Nudo: <n>", an empty line, three lines with row r of its first
// and second blocks and its load r, and an empty line. Stops early when the list ends. Changes
// nothing. The step solution uses "DB0" "ANTES INTRODUCCION DE COACCIONES", "DB1" "DESPUES
// INTRODUCCION DE COACCIONES" and "DB2" "DIAGONALIZADA". While a run goes on
// (calculo_en_curso) the dump is kept instead, the last one of each name, until
// escribe_volcados_sistema writes them when the run has finished.
void vuelca_sistema_nudos(const std::string& extension, const std::string& titulo);

// Writes the dumps kept during the run and forgets them.
void escribe_volcados_sistema();
// Forgets the kept dumps without writing them (a run that stopped leaves none of its files).
void olvida_volcados_sistema();
