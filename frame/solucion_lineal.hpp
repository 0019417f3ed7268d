#pragma once
// Linear static solution of the frame model by the direct stiffness method in band storage.
//
// The steps are methods of TEstructura and TNudo (frame/estructura.hpp), implemented in
// solucion_lineal.cpp: node numbering and incidences, band width, assembly of the stiffness and of
// the load column, supports, Gaussian elimination on the band without pivoting, back substitution,
// bar end forces and support reactions, and the two diagnostic files (incidences, reduced band).
//
// Band layout of TEstructura::MatrizRigidez for N nodes and band width b (in nodes): 6N rows and
// (2b + 1)·6 + 1 columns. Row r = 6·(n - 1) + i holds in column k the coefficient of global degree
// of freedom 6·(n - 1 - b) + k, so its diagonal is column 6b + i; the last column is the load.
//
// A singular stiffness (a mechanism: some degree of freedom left without stiffness once the
// previous ones are eliminated) is reported with MensajeMecanismo and no solution is returned.
//
// Every assembly also keeps the rows of the supported degrees of freedom as they were before any
// support entered (TEstructura::FilasApoyos): the reactions are computed from them after the
// solution, so the band is assembled once a solution.

#include <cstdint>
#include <string>

#include "frame/estructura.hpp"

// A pivot of absolute value at most this is taken as zero.
inline constexpr double PivoteNulo = 1e-10;
// A pivot at most this fraction of its row's diagonal before the elimination is only what rounding
// left of a zero: the row has no stiffness of its own.
inline constexpr double PivoteNuloRelativo = 1e-12;

// Columns of the band for band width b (in nodes), load column included.
constexpr std::int32_t ColumnasBanda(std::int32_t ancho_banda) {
  return (2 * ancho_banda + 1) * 6 + 1;
}

// Name of degree of freedom 0 to 5 as the messages write it ("desplazamiento X", "giro Y", ...).
std::string NombreGradoLibertad(int grado);
// Message for a stiffness matrix found singular at degree of freedom `grado` of node `nudo`.
std::string MensajeMecanismo(std::int32_t nudo, int grado);

// Exactly what formatea_fijo(x, decimales, ancho) gives (common/numeros.hpp), without its
// temporary texts: the band-matrix files write millions of numbers. EscribeFijo composes the text
// at `destino` (room for MaxFijoRapido characters) and returns its length, or -1 when the value is
// not one it composes (not finite, more than 20 digits, more than 9 decimals, a width over
// MaxFijoRapido): formatea_fijo writes those. AnadeFijo appends the text to `destino` either way.
inline constexpr int MaxFijoRapido = 64;
int EscribeFijo(char* destino, double x, int decimales, int ancho);
void AnadeFijo(std::string& destino, double x, int decimales, int ancho);

// The two halves of TEstructura::ResuelveSistema without the reduced-matrix file (the solution
// itself, for callers that need no diagnostic file):
//  - ReduceMatrizBanda eliminates every row in order; at the first singular pivot it shows
//    MensajeMecanismo, drops every displacement of the previous solution and returns false. It
//    takes the six rows of a node together, with the band it leaves (also when it stops) the one
//    TEstructura::EliminaFila row after row leaves, to the last bit;
//  - SustituyeHaciaAtras fills VectorDesplazamientos and the nodes' and bar ends' Desplazamientos.
bool ReduceMatrizBanda(TEstructura& estructura);
void SustituyeHaciaAtras(TEstructura& estructura);
