#pragma once
// Names and rows of the serviceability stress files that the checks along the deck pass to one
// another through the project folder, and the stress checks they share.
//
// Stress tables (written from the frame program's serviceability envelopes):
//   CarpetaProyecto + "T" + material + combination + envelope + ".R" + model
// Summed stress files (the construction-process stresses added to the tables):
//   CarpetaProyecto + material + combination + envelope + model + time + ".RES"
// Codes:
//   material     structural steel "AES" / "AE", concrete "HMG" / "HM", reinforcement "PSV" / "PV"
//                (table / summed file)
//   combination  1 "FR" frequent, 2 "PP" rare, 3 "CP" quasi-permanent
//   envelope     1 "MY" bending moment, 2 "VZ" vertical shear
//   model        cracked "F" (table "RF"), uncracked "NF" (table "RNF", summed file "N")
//   time         0 end of construction "0", 1 infinite time "I"
// e.g. "TAESFRMY.RF", "THMGPPVZ.RNF", "AEFRMYF0.RES", "HMPPVZNI.RES": 36 tables, 72 summed files.
//
// Rows of a summed file (values right-aligned in 10 characters with 2 decimals, kg/cm2, tension
// positive); every row starts with 15 characters, the point (5), "  ini"/"  fin" and "  MIN", or
// "            MAX":
//   steel          MIN: n, side, "  MIN", σsup, σinf, τ, σco,sup, σco,inf, "  ", mark
//                  MAX: "            MAX", the five values of the MAX state, "  ", mark
//                  then an empty line. Mark "+" when a fibre of the row's state fails the limit.
//   concrete       MIN: n, side, "  MIN", σsup and σinf of the top slab, the bottom slab and the
//                  haunch over the pier, mark; MAX likewise; then an empty line. Mark: "  !" when
//                  a zone of the row's state is crushed beyond the compression limit, then " *"
//                  for each zone beyond the tensile strength ("  ! *" when both happen).
//   reinforcement  MIN: n, side, "  MIN", layers 1 .. 6; MAX likewise; no mark, no empty line.
//
// Limits (FyAcero, FckHormigon, kg/cm2): steel 0.75·fy (combination 1), 0.90·fy (2), fy (3),
// failed when |σco| >= limit; concrete compression −0.5·fck, −0.625·fck, −fck, failed below it;
// tensile strength fct = 3·(fck/10)^(2/3) for every combination, failed above it.

#include <string>

#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kCapasArmaduraFila = 6;  // layer stresses written per reinforcement row
inline constexpr int kZonasHormigon = 3;      // top slab, bottom slab, haunch over the pier

// σsup, σinf, τ of one state of a steel section ([1] .. [3], as lee_filas_tensiones_acero
// gives them).
using TFilaTensionesAcero = TablaFija<double, 1, 3>;
// Steel check flags (true: passes): [1] top and [2] bottom fibre of the MAX state, [3] top and
// [4] bottom fibre of the MIN state.
using TComprobacionAcero = TablaFija<bool, 1, 4>;
// Concrete check flags (true: passes), per zone z = 1 .. 3: [2z − 1] the MIN state, [2z] the MAX.
using TComprobacionHormigon = TablaFija<bool, 1, 2 * kZonasHormigon>;
// The six layer stresses of one state of a reinforcement row.
using TFilaTensionesArmadura = TablaFija<double, 1, kCapasArmaduraFila>;

// ---- Names --------------------------------------------------------------------------------------

// The table and summed-file paths of a case (combinacion 1 .. 3, envolvente 1 .. 2, the cracked
// flag, tiempo 0 .. 1). A combination or envelope out of range sets neither path; a time out of
// range sets the table path only.
void obten_nombres_tensiones_acero(int combinacion, int envolvente, bool fisurado, int tiempo,
                                   std::string& tabla, std::string& suma);
void obten_nombres_tensiones_hormigon(int combinacion, int envolvente, bool fisurado, int tiempo,
                                      std::string& tabla, std::string& suma);
void obten_nombres_tensiones_armadura(int combinacion, int envolvente, bool fisurado, int tiempo,
                                      std::string& tabla, std::string& suma);

// ---- Thermal combinations of a list file --------------------------------------------------------

// Reads the frame program's list file `archivo` (the rest of its path under the result folder,
// e.g. "SVF.$KM\!LSVFR.001", opened with abre_tabla_kalmor): the head up to its first empty line,
// then three blocks separated by one line, each ending at a line empty once trimmed or at the end
// of the file; lines are taken up to their 80th character. Every trimmed line that holds "Th"
// fills the next pair k (at most 3): its identifier and factor into `a`[k] / `factores_a`[k]
// (lee_coeficiente_temperatura) and those of the line after it into `b`[k] / `factores_b`[k].
// Pairs not met keep their values; a fourth "Th" line ends the request (ErrorRango). A list file
// that cannot be opened: abre_tabla_kalmor's message, then ErrorES at the first read.
void lee_combinaciones_termicas_kalmor(const std::string& archivo,
                                       TablaFija<std::string, 1, kMaxCombinacionesTermicas>& a,
                                       TablaFija<std::string, 1, kMaxCombinacionesTermicas>& b,
                                       TablaFija<double, 1, kMaxCombinacionesTermicas>& factores_a,
                                       TablaFija<double, 1, kMaxCombinacionesTermicas>& factores_b);
// One combination line: the identifier " " + the first 4 characters without blanks + " ", and
// the factor in the 10 characters that begin 20 characters before the first "Th" (from the start
// of the line when "Th" is missing or within the first 20 characters), read without blanks. A
// factor that is not a number halts with "Error al obtener coeficiente de temperatura".
void lee_coeficiente_temperatura(const std::string& linea, std::string& identificador,
                                 double& factor);

// ---- Rows of the stress tables ------------------------------------------------------------------

// The stresses of one part of the loaded section into the row being built of the table of its
// material (values in 10 characters with 2 decimals; tension_superior / tension_inferior):
//   "HO"  b3 > 0.001 (top slab): `etiqueta`, top, bottom; otherwise (bottom slab) top, bottom
//   "AE"  kind 0 (top flange) while `acero_escrito` is false: `etiqueta`, top, and the flag set;
//         kinds 2 to 4 (the plates of the bottom width, es_chapa_fondo): bottom; other kinds
//         nothing
//   "RP"  `etiqueta` (15 blanks before it when it is " MIN "), the mean of top and bottom, and
//         the line end
// Other parts write nothing. The caller ends the concrete and steel rows and writes τ.
void escribe_tension_parte_mixta(TArchivoTexto& hormigon, TArchivoTexto& acero,
                                 TArchivoTexto& armadura, bool& acero_escrito,
                                 const std::string& etiqueta, const parte_mixta& parte);

// ---- Checks -------------------------------------------------------------------------------------

// Comparison stress of a fibre (kg/cm2): 0 when |σ| <= 0.001, else √(σ² + 3τ²) with the sign of σ.
double calcula_tension_comparacion(double sigma, double tau);
// Steel check of one section for `combinacion` (1 .. 3; limit 0.75, 0.90, 1.0 × FyAcero): each
// flag is |σco| < limit for its fibre, σco = calcula_tension_comparacion(σ, τ of its state).
void comprueba_tensiones_acero(int combinacion, TComprobacionAcero& correcto,
                               const TFilaTensionesAcero& maximos,
                               const TFilaTensionesAcero& minimos);
// Concrete check of one section: per zone z (the row's pairs [z][1] top, [z][2] bottom) and
// state, the compression flag fails when the smaller stress is below the limit of `combinacion`
// (−0.5, −0.625, −1.0 × FckHormigon) and the tension flag when the larger is above
// 3·(FckHormigon/10)^(2/3). Equality passes.
void comprueba_tensiones_hormigon(int combinacion, const TFilaTensionesHormigon& minimos,
                                  const TFilaTensionesHormigon& maximos,
                                  TComprobacionHormigon& compresion,
                                  TComprobacionHormigon& traccion);
// Tensile strength of the concrete (kg/cm2): 3·(fck/10)^(2/3).
double resistencia_traccion_hormigon(double fck);

// ---- Rows of the summed files -------------------------------------------------------------------

// One section (point n, start section when `inicio`) of a summed steel file: MIN row, MAX row,
// empty line; the comparison stresses computed from each state, the marks from `correcto`.
void escribe_envolvente_acero(TArchivoTexto& f, int n, bool inicio,
                              const TComprobacionAcero& correcto,
                              const TFilaTensionesAcero& minimos,
                              const TFilaTensionesAcero& maximos);
// One section of a summed concrete file: MIN row, MAX row, empty line.
void escribe_envolvente_hormigon(TArchivoTexto& f, int n, bool inicio,
                                 const TFilaTensionesHormigon& minimos,
                                 const TFilaTensionesHormigon& maximos,
                                 const TComprobacionHormigon& compresion,
                                 const TComprobacionHormigon& traccion);
// One section of a summed reinforcement file: MIN row, MAX row.
void escribe_envolvente_armadura(TArchivoTexto& f, int n, bool inicio,
                                 const TFilaTensionesArmadura& minimos,
                                 const TFilaTensionesArmadura& maximos);
