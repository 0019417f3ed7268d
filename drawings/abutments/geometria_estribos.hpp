#pragma once
// The shape of each abutment as the project point file (ArchivoDatos) gives it: the body block
// "**GEOMETRIA_ESTRIBOS_EST" (one group of lines per abutment, its first line naming the body type)
// and the wing-wall block "**ALETAS" (the four wings of abutments 1 and 2). Values are stored as
// texts and the numeric ones normalised with convierte_formato_dato, each traced on the menu memo
// under its name. The readers open and close the point file within each call, and always stop at
// the end of the file.

#include <string>

#include "drawings/abutments/datos_estribos.hpp"

// Reads the body block into the ten geometry records (all reset first: texts "0", reals 0) for
// `numero_estribos` abutments (at most 10 are read), then refreshes the geometry grids.
void lee_geometria_estribos(TGeometriaEstribos& geometria, const std::string& cabecera,
                            int numero_estribos);

// The body-type readers: locate abutment `estribo`'s type line in the block named by the header
// passed between readers, and fill that abutment's record. Abutment 1 takes the first line after
// the header; abutment n > 1 the n-th type line of the block. The front columns NF of EAB and SAB
// bodies, when a number, must lie in 0..kMaxColumnasFrontalesEst (comprueba_cuenta_texto_est).
void lee_geometria_EC1(TGeometriaEstribos& geometria, int estribo);
void lee_geometria_EC2(TGeometriaEstribos& geometria, int estribo);
void lee_geometria_EAB(TGeometriaEstribos& geometria, int estribo);
void lee_geometria_EFL(TGeometriaEstribos& geometria, int estribo);
void lee_geometria_SAB(TGeometriaEstribos& geometria, int estribo);

// Reads "**ALETAS" into wing records 1 to 4 (all twenty reset first): two lines of lengths, then
// one wing line per wing ("ALE", "MVL" or "A+M" and its values). Empty lines are skipped and the
// block ends at the next line beginning with "**" or at the end of the file.
void lee_aletas_estribos(TAletasEstribos& aletas, const std::string& cabecera);

// Fill wing `aleta` (1 to 20) from the values of its wing line (the text after the code).
void lee_aleta_ALE(TAletasEstribos& aletas, int aleta, const std::string& valores);
void lee_aleta_MVL(TAletasEstribos& aletas, int aleta, const std::string& valores);
void lee_aleta_AM(TAletasEstribos& aletas, int aleta, const std::string& valores);

// The geometry grids of the data window (nothing without one): column 1 of "StringGrid1"
// (abutment 1) and "StringGrid2" (abutment 2), rows 1 to 33 in the order of their titles.
void muestra_geometria_estribo(const TGeometriaEstribos& geometria);
// The wing grids: column 1 of "StringGrid3" to "StringGrid6" for wings 1 to 4, rows 1 to 8: tipo,
// Ca, Cp, ba, Cf, p, ly, L.
void muestra_geometria_aletas(const TAletasEstribos& aletas);
