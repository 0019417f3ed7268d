#pragma once
// The construction-process results of the deck, read from the result files of its two
// time-dependent models into the post-processor's tables, and the check engine's loader of one
// composite section type.
//
// The deck's time-dependent model: B = NumeroVanos × (DivisionesVano div 2) bars, bar k with the
// stations (sections) 3k − 2 (start), 3k − 1 (middle) and 3k (end), and B + 1 nodes. Calculation
// point n lies in bar (n + 1) div 2.
//
// Files (base_modelo_vasmo, modelos_vasmo_tablero.hpp): the uncracked model's
// CarpetaProyecto + NombreObra + "NF.$VM\" + NombreObra + "N" + suffix and the cracked model's
// … + "F.$VM\" + NombreObra + "F" + suffix. Each holds, after its head, one block per computed
// time; a block's time stands in a fixed first field, and a field that is blank (or "x") is no
// time. A block is the one at t when |time − t| < 0.001. Layouts (character counts):
//   ".ESF"  per block a line "Tiempo: <t> días", then per bar an empty line and its three station
//           lines; V in the 13 characters from column 27, M_cdg in those from 53 (a value that
//           fills its field keeps its sign). A block holds the increments of its time step.
//   ".AES"  16 head lines; per block one line per station: time (17, first line only), station,
//           profile, S_as, S_ai.
//   ".SIG"  15 head lines; lines of fields 10, 10, 11, 9, 11, 11: time (at least on the first
//           line of a block), bar, station, part, y_fibra (cm), sigma_c; a blank station or part
//           repeats the line before; an empty line after each station.
//   ".PSV"  16 head lines; fields 10, 15, 15, 20: time (first line of a block), station, layer,
//           S_pas; a blank station repeats the line before.
//   ".DES"  15 head lines; per block one line per node: time (10), node (a node not yet built
//           marked "*" right after its number), u, v (m), Theta.
// Units as in the files: t, m·t, kg/cm2, m. Every reader opens and closes its own file. A search
// that reaches the end of its file without the time it looks for stops there and shows "Fin de
// archivo en <file> buscando el tiempo <t>" (t with 2 decimals); the table keeps what was read
// before. A value that is not a number ends the request with the I/O error 106 of the file, a
// block cut short with the error 100.
// A station, part, layer or node number beyond its table ends the request (ErrorRango).

#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxBarrasVasmoTablero = 645;
inline constexpr int kMaxEstacionesVasmoTablero = 1935;
inline constexpr int kMaxNudosVasmoTablero = 646;
inline constexpr int kMaxCapasArmaduraVasmo = 6;
inline constexpr int kMaxPartesHormigonPosproceso = 3;
// Two block times closer than this are the same time (days).
inline constexpr double kToleranciaTiempoVasmo = 0.001;

// [bar][station 1..3].
using TTablaEstacionesVasmo =
    TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasVasmoTablero>;

// Shear V of the uncracked model, summed over the blocks up to the requested time.
extern TTablaEstacionesVasmo CortanteVasmo;
// Moment M_cdg of the cracked model, summed likewise.
extern TTablaEstacionesVasmo MomentoVasmo;
// [station][1] S_as (top), [station][2] S_ai (bottom).
extern TablaFija<TablaFija<double, 1, 2>, 1, kMaxEstacionesVasmoTablero> TensionesAceroPC;
// [station][part 1..3][1] the stress at the fibre with y = 0, [..][2] at the other fibre.
extern TablaFija<TablaFija<TablaFija<double, 1, 2>, 1, kMaxPartesHormigonPosproceso>, 1,
                 kMaxEstacionesVasmoTablero>
    TensionesHormigonPC;
// [station][layer 1..6].
extern TablaFija<TablaFija<double, 1, kMaxCapasArmaduraVasmo>, 1, kMaxEstacionesVasmoTablero>
    TensionesArmaduraPC;
// Vertical displacement v of every node (m) at the two times of lee_flechas_vasmo.
extern TablaFija<double, 1, kMaxNudosVasmoTablero> FlechasVasmoT0;
extern TablaFija<double, 1, kMaxNudosVasmoTablero> FlechasVasmoTinf;
// Number of concrete parts of each station's section type in the uncracked data file.
extern TablaFija<int, 1, kMaxEstacionesVasmoTablero> PartesHormigonVasmo;

// Every table above emptied (tests).
void reinicia_resultados_vasmo();

// B, the number of bars of the deck's time-dependent model.
int numero_barras_vasmo_tablero();
// The result file of a model: base_modelo_vasmo(fisurado) + sufijo (".ESF", ".AES" …).
std::string archivo_resultados_vasmo(bool fisurado, const std::string& sufijo);

// CortanteVasmo of bars 1..B cleared, then the V column of every block of the uncracked ".ESF"
// added, up to and including the block at t. Missing file: "Falta calcular "Vasmo"" and the table
// stays cleared.
void lee_cortantes_vasmo(double t);
// MomentoVasmo likewise from the M_cdg column of the cracked ".ESF", up to the block at t that
// follows a block at t − 0.01 (every block met until then is added).
void lee_momentos_vasmo_fisurado(double t);
// TensionesAceroPC of stations 1..3B cleared, then the block at t of the model's ".AES"; without
// one, "Error de lectura de tensiones de proceso constructivo" and the table stays cleared. The
// block's lines are read up to 3B lines, its end or the first unreadable line.
void lee_tensiones_acero_vasmo(bool fisurado, double t);
// TensionesHormigonPC of every station cleared, then every line of the block at t of the
// uncracked ".SIG": σ goes to the first fibre of its station and part when y = 0, else to the
// second. The block ends after the lines of the last station 3B (all of them count), at a line
// of another time, or at the end of the file.
void lee_tensiones_hormigon_vasmo(double t);
// TensionesArmaduraPC of stations 1..3B cleared, then the block at t of the model's ".PSV"; the
// block ends at the first line whose stress field is blank, or at the end of the file. No block
// at t: the end of the file is told and the table stays cleared.
void lee_tensiones_armadura_vasmo(bool fisurado, double t);
// FlechasVasmoT0 from the block at t1 and then FlechasVasmoTinf from the block at t2 (which comes
// after it) of the uncracked ".DES": B + 1 node lines each.
void lee_flechas_vasmo(double t1, double t2);
// From "**SECCIONES TIPO" of the uncracked data file ".VMR": for section type i = 1 .. 3B the
// integer on the line after its line "*HORMIGON" into PartesHormigonVasmo[i]. A type without one
// before the end of the file: "No se encontró cabecera *HORMIGON. Sección: <i>"; fewer than 3B
// types: "Error leyendo el número de partes de hormigón. Archivo: <file>. Sección: <count>".
void lee_partes_hormigon_vasmo();
// Section type `n` of the data file `archivo` into `seccion` for the check engine: the block
// "*SEC_MIX_<n>" (any number of digits) found as lee_seccion_mixta_tipo finds it (status
// "Mensaje: Lectura de seccion mixta tipo "; a missing block halts with "No se encontró
// *SEC_MIX_<n> en <archivo>"), then the engine's materials reloaded and the section read by
// lee_seccion_mixta_calculo with `factor` as its slab factor (lectura_seccion_calculo.hpp).
void lee_seccion_mixta_tipo_calculo(const std::string& archivo, seccion_mixta& seccion, int n,
                                    double factor);
