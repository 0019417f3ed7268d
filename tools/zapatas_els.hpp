#pragma once
// Sizing of spread footings at the serviceability limit state and its result file ".RES.ELS".
//
// Units: m, kN, kNm, kN/m2. The axial force N is negative in compression; the footing's own weight
// (25 kN/m3) adds to the compression: Ntot = N - 25 A B H. A lies along y with the moment My
// turning about it, B along z; the ratio r = A / B is fixed per combination.
//
// The engine takes records, not grids: the window fills a table of combinations from its grid,
// calls dimensiona_zapatas_els, writes the results back and calls escribe_resultados_els; reading a
// result file back gives texts for the grid cells.
//
// Sizing of one combination: a first estimate from the mean pressure, bisections on A and then on
// B until the eccentricity of the head load is at most a third of the side, A rounded to 0.05 m,
// then growth steps of 0.05 m on A (B = A / r, H by the depth rule) until the pressures (only
// with the resultant inside the footing, an overturning factor above 1: past an edge no pressure is
// sought), then the sliding safety, then the overturning safety pass; each of the three loops takes at most
// kMaxCrecimientosZapata steps. A footing whose allowable pressure is at most 12.5 kN/m2, whose
// total axial force is not a compression, whose loads are no finite numbers or too large for a
// footing of finite size, that still exceeds the allowable pressures after every growth step
// of the pressure loop (soft ground, where the footing's weight grows faster than its area), or
// that still falls short of its sliding or overturning safety after every step of its loop, is
// not sized: its message names it ("Zapata n, combinación c: ...") and its rows are left without
// results (calculada false); the other footings go on.

#include <array>
#include <string>
#include <vector>

#include "tools/zapatas.hpp"

namespace tools {

// Growth steps of 0.05 m each loop (pressures, sliding, overturning) may take.
constexpr int kMaxCrecimientosZapata = 250;
// Unit weight of the footing's concrete (kN/m3).
constexpr double kPesoEspecificoZapata = 25.0;
// The allowable pressure must exceed this (kN/m2): the first estimate divides by their difference.
constexpr double kTensionAdmisibleMinima = 12.5;

// The eight parameters of a run, in the order of their list (defaults of a new window).
struct ParametrosELS {
  double tension_admisible = 250.0;     // σadm, kN/m2
  double seg_deslizamiento_p = 1.50;    // γd,p
  double seg_vuelco_p = 1.80;           // γv,p
  double factor_punta = 1.25;           // kp: edge pressure limit kp σadm
  double seg_deslizamiento_a = 1.30;    // γd,a
  double seg_vuelco_a = 1.50;           // γv,a
  double factor_accidental = 1.50;      // fa: allowable pressures times fa when accidental
  double rozamiento = 0.51;             // μ footing/soil
};

// One load combination of a footing (one row of the SLS grid) and its results.
struct CombinacionELS {
  int zapata = 0;               // footing number (-1000 when unreadable)
  bool zapata_valida = true;    // the number read as an integer (an unreadable one continues a group)
  int combinacion = 0;          // combination number, for the messages
  std::string situacion;        // "S"/"s..." accidental; anything else persistent; "" becomes "N"
  double N = 0.0, Vy = 0.0, Vz = 0.0, My = 0.0, Mz = 0.0;  // column head, kN and kNm
  double relacion = 1.0;        // r = A / B (not positive: 1)

  // Results; only meaningful when calculada.
  bool calculada = false;
  DimensionesZapata dim;
  double Ntot = 0.0, My_inf = 0.0, Mz_inf = 0.0;              // at the base
  double sigma_max = 0.0, sigma_min = 0.0, sigma_med = 0.0;    // kN/m2
  double gamma_d = 0.0, gamma_v = 0.0;                          // sliding, overturning safety

  bool accidental() const;
  // "S" or "N", the letter of the result file.
  std::string letra_situacion() const;
};

// Summary of a footing: the largest A, B and H over all its combinations.
struct ResumenZapata {
  int zapata = 0;
  DimensionesZapata dim;
  double volumen() const { return dim.A * dim.B * dim.H; }
};

// Nearest multiple of 0.05 m.
double redondea_005(double x);
// Depth rule: max(0.5, (max(A, B) - 0.3) / 2 / 1.75) rounded to the nearest 0.05 m.
double canto_zapata(double A, double B);
// First estimate of A: max(sqrt(|N| / (σadm - 12.5) r), 0.5) rounded to 0.05 m.
double primera_estimacion_zapata(double N, double tension_admisible, double relacion);

// Sizes every combination of the table, top to bottom, in groups of consecutive rows with the same
// footing number, and returns one summary per footing sized whole (a footing that was stopped has
// none). Empty situations become "N".
std::vector<ResumenZapata> dimensiona_zapatas_els(const ParametrosELS& p,
                                                  std::vector<CombinacionELS>& combinaciones);

// Result file (Windows-1252, CR LF), line by line:
//   the listing header of module 24 without indent or title;
//   "", "1. DATOS ELS", "", "[TERRENO Y SEGURIDAD]", ".";
//   eight "label = value" lines (σadm without decimals when it is whole, otherwise with 2, so
//   that the listing shows the value used; the rest with 2);
//   "", "[ESFUERZOS Y TENSIONES]", four column-title lines, "..";
//   per sized combination two lines:
//     "%8d %s" footing and letter, then N Vy Vz My Mz A B H as " %9.2f";
//     11 blanks, then Ntot My,inf Mz,inf σmax σmin σmed γd γv as "%9.2f" joined by one blank.
// Combinations without results are not written. The mean pressure is checked with the column's
// N alone (|N| / (A B) against σadm, times fa when accidental); where Smed, which counts the
// footing's weight, passes that limit, a note follows the table after a blank line: its heading,
// then one line per such combination, "  Zapata n, combinación c: Smed = x kN/m2 > y kN/m2 (sin
// el peso: z kN/m2)". A file that cannot be created is reported by the
// general opener and gives false.
bool escribe_resultados_els(const std::string& ruta, const ParametrosELS& p,
                            const std::vector<CombinacionELS>& combinaciones);

// One load row read back, as the texts of its grid cells.
struct FilaLeidaELS {
  std::string zapata;
  int combinacion = 0;  // running number 1, 2, ...
  std::string situacion, N, Vy, Vz, My, Mz;
  std::string relacion;  // sized A / B with 2 decimals, "1.00" when unreadable
};

struct LecturaResultadosELS {
  bool parametros_leidos = false;
  std::array<std::string, 8> parametros;  // last field of each parameter line
  bool cargas_leidas = false;
  std::vector<FilaLeidaELS> filas;
};

// Reads the parameter block (after the line ".") and the load block (after the line "..") of a
// result file. A missing marker shows "No se encuentra la cabecera .[TERRENO Y SEGURIDAD] en " or
// "No se encuentra la cabecera ..[ESFUERZOS Y TENSIONES] en " + ruta + CR +
// "No se cargan estos valores" and leaves that block unread. A file that cannot be opened is
// reported by the general opener and gives nothing.
LecturaResultadosELS lee_resultados_els(const std::string& ruta);

}  // namespace tools
