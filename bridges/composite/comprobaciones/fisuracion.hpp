#pragma once
// Cracking checks of the deck's top slab at the serviceability limit state, at both end sections
// of every calculation point (puntos_calculo.hpp) and at two times, t = 0 (end of construction)
// and infinite time. They work only from the summed stress files (tablas_tensiones.hpp) in
// CarpetaProyecto:
//   time   concrete, rare, My envelope, uncracked     reinforcement, quasi-permanent, My, cracked
//   0      "HMPPMYN0.RES" (4 head lines)              "PVCPMYF0.RES" (3 head lines)
//   inf    "HMPPMYNI.RES"                             "PVCPMYFI.RES"
//
// Units: stresses kg/cm2, tension positive; abscissas m; crack widths mm.
//   fct = resistencia_traccion_hormigon(FckHormigon) = 3·(fck/10)^(2/3) kg/cm2 (the same value as
//         0.30·fck^(2/3) MPa with fck in MPa). A slab row cracks when its top or its bottom fibre
//         stress is above fct, strictly.
//   wk  = σs·255 / 2 100 000 mm, σs the larger of the stresses of reinforcement layers 1 and 2
//         (the top and bottom layers of the top slab). Admissible width 0.30 mm.
//
// Reading a block (one section of one point) of a summed file: MIN row: the point number, a
// 5-character side label ("  ini" start section, anything else the end section), a 5-character
// row label, two numbers r1 r2 (concrete: σsup and σinf of the top slab; reinforcement: layers 1
// and 2), the next 40 characters as text, the rest skipped; MAX row: 16 characters skipped, r1,
// r2, 40 characters of text; concrete files only: the empty line that ends the block. The point
// number of a row gives its span v and index j (puntos_calculo.hpp); the cracking flags are
// indexed by the count k of the pair of blocks read.
//
// Layout shared by the three listings (no margin; reals right-aligned with 2 decimals):
//   line 1  v (4) when j = 1 and the side is "der", else 4 blanks; the local abscissa x (8);
//           "   "; "der" or "izq"; " Mmin"; the MIN values of the listing
//   line 2  "                   Mmax"; the MAX values
//   line 3  empty
// Values per listing:
//   BaseObra + "N.FP0"/"N.FPI"  r1 (10), r2 (10), the concrete text as read, " *" when cracked
//   BaseObra + "F.FQ0"/"F.FQI"  r1 (12), r2 (16), wk (16, 3 decimals) for a flagged row whose
//                               wk >= 0, else "             -- "
//   BaseObra + ".FS0"/".FSI"    concrete r1 (10), r2 (10), " *" or "  ", reinforcement r1 (10),
//                               r2 (10), then wk (16, 3 decimals) when the concrete cracks and
//                               wk >= 0, else "             -- "
// Chart data BaseObra + "F.FQ0.DPL"/"F.FQI.DPL": "[x,wk,wadm mm]", then per block a row of the
// deck abscissa (10, 2), one blank, w (12, 2) and "     0.30"; w is the largest non-negative
// width of the block's rows, 0 when there is none. The start block of a point is charted at the
// start of its bar and the end block at its end: 2P + 1 lines.
//
// A summed file missing at a time: the message "Falta archivos de resultados"; that time's
// listing keeps its head (and the chart its column line) and the other time is still done. A
// listing that cannot be created, a malformed number (106) or a file that ends before its P
// points (100) throws ErrorES, leaving the files as far as they were written.

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "common/salida_estado.hpp"
#include "common/tabla.hpp"

// Admissible crack width (mm).
inline constexpr double kAnchoFisuraAdmisible = 0.30;

// The cracking flags of one section: its MIN row and its MAX row.
struct filas_fisuradas {
  bool minimo = false;
  bool maximo = false;
  bool operator==(const filas_fisuradas&) const = default;
};
using TablaFisuracion = TablaFija<filas_fisuradas, 1, kMaxPuntosCalculo>;

// Flags of the rare combination on the uncracked model, per point 1 .. P: start section ("Der")
// and end section ("Izq"), at t = 0 and at infinite time. Set by
// comprueba_fisuracion_poco_probable, read by calcula_ancho_fisura_cuasi_permanente; they last
// while the program runs (all false before any check).
extern TablaFisuracion LosaFisuradaT0Der;
extern TablaFisuracion LosaFisuradaT0Izq;
extern TablaFisuracion LosaFisuradaTinfDer;
extern TablaFisuracion LosaFisuradaTinfIzq;

// Every flag back to false (tests, a new job).
void reinicia_fisuracion();

// Crack width (mm) for the stresses of reinforcement layers 1 and 2 (kg/cm2): the larger of the
// two × 255 / 2 100 000. Negative when both are compressive.
double calcula_ancho_fisura(double capa_1, double capa_2);

// Rare combination, uncracked model: shows "Mensaje: Comprobando fisuración..." in `estado`
// (nullptr: nowhere), clears every flag, then for t = 0 and infinite time writes "N.FP0"/"N.FPI"
// (escribe_cabecera_fisuracion_pp) and sets the flag of every cracked row.
void comprueba_fisuracion_poco_probable(SalidaEstado* estado);

// Quasi-permanent combination, cracked model: for t = 0 and infinite time writes "F.FQ0"/"F.FQI"
// (escribe_cabecera_ancho_fisura_cp) and their charts; a width is computed only for the rows
// flagged by the last comprueba_fisuracion_poco_probable.
void calcula_ancho_fisura_cuasi_permanente();

// Both in one listing, row by row and without the flags: status as in the rare check, then for
// t = 0 and infinite time ".FS0"/".FSI" (escribe_cabecera_fisuracion_pp_breve and
// escribe_cabecera_ancho_fisura_losa). Needs both files of the time; the point and side of a row
// come from the reinforcement file.
void comprueba_fisuracion_losa(SalidaEstado* estado);
