#pragma once
// The banded linear system of one step of the plane frame: node rows of 61 3x3 blocks
// (FilasSistema of rigideces_vasmo, reached through an index), their copy for the reactions, the
// supports, the symmetric elimination without pivoting, the back substitution and the reactions.
//
// Node q owns the equations 3 (q - 1) + 1..3 (u, v, theta). Block 1 of row q is its diagonal
// block; block d (2..61) couples the rows of q with the columns of node q + d - 1. Only the upper
// half of the symmetric matrix is stored, so the semi-band `AnchoBanda` can be at most 60.
//
// The copy of the rows is kept in memory, node by node: the 549 reals of the 61 blocks (block by
// block, row by row) as they stand after the assembly. It once was the file <job>.MRG (<job> is
// TituloObra), one record of 4424 bytes per node written and read back within the step; its name
// stays in the errors of the copy.

#include <string>

#include "common/salida_estado.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/vectores_paso_vasmo.hpp"

// Largest semi-band (in nodes) the rows can hold.
inline constexpr int kSemiBandaMaxima = kBloquesFilaSistema - 1;  // 60
// Bytes of one record of the old <job>.MRG.
inline constexpr int kBytesRegistroMrg = 4424;
// A support stiffness of this value or more fixes its direction.
inline constexpr double kRigidezApoyoFijo = 1e30;
// Node loads of this magnitude or less do not reach the rows; reactions below it are 0.
inline constexpr double kCargaMinimaFila = 1e-8;
// Multipliers of this magnitude or less are not eliminated.
inline constexpr double kMultiplicadorMinimo = 1e-20;

// The vectors of the step (DesplazamientosPaso, CargasPaso, ReaccionesPaso) and the inactive
// nodes: vectores_paso_vasmo.hpp.

// ---- Rows -------------------------------------------------------------------------------------

// e mod 3, and 3 when e is a multiple of 3.
int posicion_en_nudo(int e);

// NumNudos + 1 zeroed rows in FilasSistema (the last one spare, with no link) and their index.
void crea_filas_sistema();
// The rows and their index freed.
void libera_filas_sistema();
// Row of node q (1..NumNudos + 1) through the index; ErrorRango outside the rows created.
fila_sistema& fila_nudo(int q);

// Adds the blocks of one active bar of nodes n1, n2 (global blocks G11, G12, G21, G22): G11 to
// the diagonal of n1, G22 to that of n2 and the coupling to the row of the lower-numbered node
// (G12 in row n1 when n1 < n2, G21 in row n2 otherwise). Every addition sets terms below 1e-6 in
// magnitude to 0. A pair more than kSemiBandaMaxima apart cannot be stored: ErrorRango.
void suma_bloques_barra(int n1, int n2, const rigidez_barra& globales);

// Creates the rows, empties NudosInactivos, computes the local stiffness
// (calcula_rigideces_barras) and the global blocks (transforma_rigideces_barras), adds every
// active bar in table order and marks as inactive every node whose diagonal block is all zeros,
// each one shown in barra_estado as "inactivo: i=<n>".
void ensambla_rigidez_nudos(SalidaEstado* barra_estado);

// Marks inactive the nodes 1..NumNudos whose diagonal block is exactly zero in all nine terms.
void marca_nudos_inactivos(SalidaEstado* barra_estado);

// Copies the blocks of the rows of nodes 1..NumNudos for the reactions, in place of the last copy.
void guarda_matriz_mrg();
// Forgets the copy (the start and end of a run).
void olvida_matriz_mrg();

// Makes direction k (1..3) of node q the unit equation: row and column k of the diagonal block
// zero and the diagonal term 1, row k of the coupling blocks 2..AnchoBanda + 1 zero.
void anula_direccion_nudo(int q, int k);

// Supports, springs, imposed movements (MovimientosApoyos) and inactive nodes.
void introduce_coacciones();

// Forward elimination; returns 0 when every pivot was nonzero, else the equation whose pivot was
// exactly zero (the elimination stopped there).
int triangula_sistema();
// Eliminates equation I (pivot nonzero) from the following equations of its band.
void elimina_ecuacion(int I);

// Back substitution into DesplazamientosPaso (only after a complete elimination); adds them to
// DesplazamientosTotales.
void sustituye_desplazamientos();

// Back substitution, totals and the .DES and .DESPARC blocks.
void resuelve_desplazamientos();

// ReaccionesPaso from the copy of the rows and DesplazamientosPaso, less CargasPaso; below 1e-8
// gives 0. Without a copy: ErrorES 2 naming <job>.MRG; a copy of fewer nodes: ErrorES 100.
void calcula_reacciones();
