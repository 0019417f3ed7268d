#pragma once
// Bottom reinforcement of spread footings at ULS and its result file ".RES.ELU".
//
// Units: m, kN, kNm, kN/m2; moments per metre in kNm/m, reinforcement in cm2/m; strengths in MPa.
// The design axial force Nd is negative in compression. Footing plan: A along y, B along z, depth H
// (tools/zapatas.hpp). The column's sides are named by the cantilever they shorten: ap is its side
// along B (MdL, the cantilever along B, is taken 0.15 ap inside the face at ap/2 from the centre
// line), bp its side along A (MdT, along A, with bp); the grid's titles say so.
//
// Plan frame of the quarter routine: x along A from 0 to A, y along B from 0 to B, the most
// compressed corner at (A, 0). Its angle is that of the neutral axis measured from the x axis, in
// degrees. The contact-pressure solver (section/cimentacion.hpp) gives instead the direction of
// the pressure gradient, v = y cos(beta) - z sin(beta); with both moments positive the neutral axis
// lies at 90 - beta degrees (angulo_eje_neutro_cuadrante).
//
// The engines take parsed numbers. The window reads its parameters and grids itself (each number
// whole and within its range), runs ejecuta_dimensionamiento_elu (dimensiona_armadura_zapatas,
// and the file when the SLS one is there) and writes back textos_resultado_elu and the summary.
// lee_combinacion_elu and lee_fila_resumen_zapata read a row's texts leniently. Messages go
// through common/avisos.hpp; nothing here halts on bad input, only on a value that cannot be
// computed (ErrorCalculo naming the combination).

#include <array>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "tools/zapatas.hpp"

namespace tools {

// Parameters of the ULS design, rows 1 to 7 of the parameter list, with their defaults.
struct ParametrosELU {
  double gamma_f = 1.35;  // load factor on the footing's self weight
  double fck = 25.0;      // MPa
  double fyk = 500.0;     // MPa
  double gamma_c = 1.50;  // persistent situation
  double gamma_s = 1.15;
  double gamma_c_acc = 1.30;  // accidental (seismic) situation
  double gamma_s_acc = 1.00;
};

// One ULS combination (a data row of the ULS grid).
struct CombinacionELU {
  std::string texto_zapata;  // the footing number as typed (named in messages)
  int zapata = 0;
  bool zapata_legible = false;  // the footing number reads as an integer
  bool sismo = false;           // situation cell starting with "S" or "s"
  double ap = 0, bp = 0;
  double Nd = 0, Vyd = 0, Vzd = 0, Myd = 0, Mzd = 0;
  bool legible = false;  // the footing number and the seven numbers all read
};
// Cells of a ULS row: "No. Cim", "No. Comb", "Sismo [S/N]", ap, bp, "Nd [kN]",
// "Vyd [kN]", "Vzd [kN]", "Myd [kNm]", "Mzd [kNm]" (missing cells read as empty). An empty
// situation cell becomes "N" in `celdas`.
CombinacionELU lee_combinacion_elu(std::vector<std::string>& celdas);

// A footing of the SLS summary with its dimensions.
struct ZapataDimensionada {
  int zapata = 0;
  DimensionesZapata dim;
};
// How a row of the SLS summary read.
enum class LecturaResumen { Leida, NumeroIlegible, DimensionIlegible };
// Reads a summary row (cells "No. Cim", A, B, H). A cell that is not a number shows the reader's
// message ("Error leyendo el número de la cimentación", "Error leyendo la dimensión longitudinal de
// la zapata", ... ) and returns which part failed; the caller skips that footing (its number is in
// `fila.zapata` when it read) instead of ending the program.
LecturaResumen lee_fila_resumen_zapata(const std::vector<std::string>& celdas,
                                       ZapataDimensionada& fila);
// The first footing of the table with that number.
void busca_dimensiones_zapata(const std::vector<ZapataDimensionada>& resumen, int zapata,
                              DimensionesZapata& dim, bool& encontrada);

// Intersection of y = y1 + m1 (x - x1) with y = y2 + m2 (x - x2). Lines whose slopes differ by at
// most 1e-8 show "No se encuentra interseccion" and give (0, 0).
void interseccion_rectas(double x1, double y1, double m1, double x2, double y2, double m2,
                         double& x, double& y);

// Pressure resultant F (kN) and mean pressure P of the quarter next to the most compressed corner,
// with the distances xA and yB from the footing's centre lines to its point. beta_grados: the
// neutral axis's angle in the quarter frame; fn the depth of the compressed zone from the corner;
// ymax the distance from the corner to the centre, both perpendicular to the neutral axis.
void calcula_cuadrante_zapata(const DimensionesZapata& dim, double beta_grados, double fn,
                              double sigma_max, double ymax, double& F, double& P, double& xA,
                              double& yB);
// Design moments per metre at the sections 0.15 ap and 0.15 bp inside the column faces: the
// cantilever moment, from the section to the edge, of the pressure of the half footing next to the
// most compressed corner (linear, with the quarter's resultant F per metre of its width at xA or
// yB from the centre line) less the footing's own weight 25 H. MdL takes the half along B with
// yB and ap, MdT the half along A with xA and bp.
void calcula_momentos_zapata(const DimensionesZapata& dim, double ap, double bp, double F,
                             double xA, double yB, double& MdL, double& MdT);
// Neutral-axis angle of the quarter frame (degrees) for the solver's angle (radians).
double angulo_eje_neutro_cuadrante(double beta_solver);

// Results of one combination.
struct ResultadoCombinacionELU {
  bool calculada = false;  // false: skipped, the grid row keeps its old cells
  DimensionesZapata dim;
  double NdTot = 0, Myd_inf = 0, Mzd_inf = 0;
  double sigma_max = 0, sigma_min = 0, fn = 0, ymax = 0;
  double beta_grados = 0;  // the solver's angle in degrees (the grid's "beta [º]")
  double F = 0, xA = 0, yB = 0;
  double MdL = 0, MdT = 0;
  double AsL = 0, AsT = 0;
  bool minima_L = false, minima_T = false;
};
// Texts of the result cells "MdL [kNm/m]", "MdT [kNm/m]", "As,Long [cm2/m]", "As,Tr. [cm2/m]",
// "SdMax [kN/m2]", "SdMin [kN/m2]", "f.n. [m]", "ymax [m]", "beta [º]".
std::array<std::string, 9> textos_resultado_elu(const ResultadoCombinacionELU& r);

// A row of the ULS summary: the footing, its dimensions, the largest reinforcement each way.
struct ArmaduraZapata {
  int zapata = 0;
  DimensionesZapata dim;
  double AsL_max = 0;
  double AsT_max = 0;
};
// Texts of the summary cells "No. Cim", "A [m]", "B [m]", "H [m]", "AsL [cm2/m]", "AsT [cm2/m]".
std::array<std::string, 6> textos_resumen_elu(const ArmaduraZapata& a);

struct ResultadoELU {
  std::vector<ResultadoCombinacionELU> filas;  // one per combination, in order
  std::vector<ArmaduraZapata> resumen;
  bool detenida = false;  // a combination that did not read stopped the run
  int fila_detenida = 0;  // its number, from 1
  bool archivo_escrito = false;
};

// Designs every combination in order. Footings in `omitidas` (their summary row did not read) are
// skipped without a further message. Groups are runs of consecutive combinations of one footing;
// each group with at least one designed combination gives a summary row.
ResultadoELU dimensiona_armadura_zapatas(const ParametrosELU& p,
                                         const std::vector<CombinacionELU>& combinaciones,
                                         const std::vector<ZapataDimensionada>& resumen,
                                         const std::vector<int>& omitidas);
// The whole run, computed before any file is touched: when carpeta + raiz + ".RES.ELS" exists and
// every combination got its reinforcement, creates carpeta + raiz + ".RES.ELU" with its head,
// combination lines and summary. A run that stopped, or left a combination without reinforcement
// (after its message), writes nothing, says so ("No se escribe <file>: ..."), and the previous
// file stays as it was. Without the ".RES.ELS" it computes without a file. A value that cannot be
// computed (not finite) ends the request with ErrorCalculo naming the combination and its data.
ResultadoELU ejecuta_dimensionamiento_elu(const std::string& carpeta, const std::string& raiz,
                                          const ParametrosELU& p,
                                          const std::vector<CombinacionELU>& combinaciones,
                                          const std::vector<ZapataDimensionada>& resumen,
                                          const std::vector<int>& omitidas);

// ".RES.ELU" layout, line by line:
//   listing header (module 24, no indent, no title); ""; "1. DATOS ELU"; "";
//   "[MATERIALES Y COEFICIENTES DE SEGURIDAD]"; "..."; seven lines "label = value";
//   ""; "2. DIMENSIONAMIENTO"; ""; "[DIMENSIOMAMIENTO ELU]"; four title lines; "....";
//   per combination: I8 " " S/N " " Nd Vyd Vzd Myd Mzd A B H ap bp (9.2, one blank apart);
//                    11 blanks, NdTot Myd,inf Mzd,inf SMax Smin MdL MdT AsL (9.2, one blank apart),
//                    " m"/"  ", " ", AsT (7.2), " m"/"  ";
//   ""; "3. CUADRO RESUMEN DEL DIMENSIONAMIENTO"; ""; "[DIMENSIONES Y ARMADURA]"; two title lines;
//   "....."; per footing I8 then " " + 9.2 for A, B, H, AsL, AsT.
void escribe_cabecera_res_elu(TArchivoTexto& f, const ParametrosELU& p);
void escribe_combinacion_res_elu(TArchivoTexto& f, const CombinacionELU& c,
                                 const ResultadoCombinacionELU& r);
void escribe_resumen_res_elu(TArchivoTexto& f, const std::vector<ArmaduraZapata>& resumen);

// What reading a ".RES.ELU" back gives: the seven parameter values (last field of each line
// after "...") and the ULS grid rows ("No. Cim", running "No. Comb", "Sismo [S/N]", ap, bp,
// "Nd [kN]" .. "Mzd [kNm]").
struct DatosLeidosELU {
  bool existe = false;
  bool parametros_leidos = false;
  bool cargas_leidas = false;
  std::vector<std::string> parametros;
  std::vector<std::vector<std::string>> filas;
};
// The ULS twin of a chosen ".RES.ELS" path: the path without its last four characters + ".ELU".
std::string ruta_res_elu(const std::string& ruta_els);
// Reads the file; a missing file or marker gives its message and leaves that part unread.
DatosLeidosELU lee_res_elu(const std::string& ruta_elu);

}  // namespace tools
