#pragma once
// The class strain limits of the national parameters: eight reals, in this order: class 1 and
// class 2 tensile limit strains, class 3 and class 4 tensile factors, class 1 to 4 compressive
// factors (factors multiply the yield strain).

#include <string>

#include "common/tabla.hpp"

extern TablaFija<double, 1, 8> LimitesDeformacionClase;
// The main window's copy of the first limit (class 1 tensile limit strain) of the EAE block, as
// the EAE's plastic limit strain of its checks; 0.05 (the EN default) until such a block is read.
extern double DeformacionLimitePlastica;

// The defaults of the code: EN 0.05, 0.05, 5, 5, 5, 2, 1, 1; EAE 0.02, 0.02, 5, 5, 5, 2, 1, 1.
void fija_limites_deformacion_clase_defecto(bool eae);
// Sets the defaults, then reads the block "[EAE 19.5.1]" (EAE) or "[1993-1-5:2007 C.8(1)]" of
// carpeta + "\Normas\NDPs.txt" when the file and the block are there: one value line per
// value, in order, until a line holding "EOCab" (the later values keep their defaults). Under the
// EAE, when its block is there, the first value is also copied into DeformacionLimitePlastica.
void lee_limites_deformacion(const std::string& carpeta, bool eae);
// Back to the EN defaults, DeformacionLimitePlastica included (tests).
void reinicia_limites_clase();
