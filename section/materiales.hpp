#pragma once
// Constitutive laws and their material files "<name>.MAT": the materials object TMateriales with
// its 100 laws, the standard laws of the suite defined from a strength, the law evaluation, the
// trimming and thickness adjustment of a law, and the procedural reader of the older programs.
//
// Material file layout (Windows-1252, CR LF; numbers in free format on read):
//   **MATERIALES
//   modulo
//   <compression points> <0 = last strain is a failure strain, 1 = not>
//   <stress> <strain>                     one line per compression point
//   <tension points> <0 / 1>
//   <stress> <strain>                     one line per tension point
//   resistencia <thickness mm>|<strength MPa> ...   (each item followed by a blank; without
//                                                     items the line ends with resistencia)
//   coef_auxiliar
//   coef_parcial
//   peso_especifico                       (optional on read)
//
// Units of a law in memory: stresses, moduli and strengths in kN/m2, strains dimensionless,
// specific weight in kN/m3, and the thickness table (tabla_espesores, tabla_resistencias) in m and
// kN/m2, as AjustaLeyEspesor looks it up. Only the file holds that table in mm and MPa: the reader
// turns the file's values into the law's units and the writer turns them back, so a law read and
// written again gives the same file. The writer's decimals: modulus and stresses 3, strains 6,
// strength, coefficients and weight 3, each table value 2 (in mm and MPa).

#include <string>

#include "common/archivo_texto.hpp"
#include "section/registros.hpp"

// An object that traces its header searches to a log file.
class TLog {
 public:
  virtual ~TLog() = default;
  std::string archivo_log;  // name of the log file ("RUd.log", "GOLT.LOG" ...)
};

class TMateriales : public TLog {
 public:
  ecuaciones leyes;            // laws 1..100
  std::string carpeta;         // materials folder; "\" is appended when missing
  std::string archivo_idioma;  // language text file in the program folder's "IDIOMAS\"

  // Reads law n from carpeta + nombre of law n + ".MAT".
  void LeeMaterial(int n);
  // Writes law n to carpeta + nombre + ".MAT", replacing the file.
  void EscribeMaterial(int n);

  // Standard laws (strengths and moduli in MPa; strains in per mille where the name says so).
  void DefineHormigonParabolaRectangulo(int n, const std::string& sufijo, double fck, double gamma,
                                        double alfa);
  void DefineHormigonSargin(int n, bool con_traccion, double fck, double gamma, double no_usado,
                            double factor_fct, int num_puntos, const std::string& sufijo);
  void DefineAceroElastoplastico(int n, bool con_traccion, double E, double fy);
  void DefineAceroArmaduraB(int n, const std::string& sufijo, double E, double fyd, double eps_u,
                            double gamma_s);
  void DefineAceroArmaduraFy(int n, double E, double fyd, double k, double eps_ud, double eps_uk,
                             double gamma_s);
  void DefineRigidoPlastico(int n, double f, double peso);
  void DefineElastoplasticoEC(int n, double f, double peso);

  // Cuts law n at a compression strain ec (negative) and a tension strain et (positive).
  void RecortaLey(int n, double ec, double et);
  // Lowers the strength of law n to the step of its thickness table that holds thickness t (m).
  void AjustaLeyEspesor(int n, double t);
};

// Stress of law n of the materials at strain e (0 beyond the branch or for a branch of fewer than
// two points).
double interpola_tabla_lineal(const TMateriales& materiales, int n, double e);

// The specific weight a law takes by its name when none is given: 25.0 for a name beginning with
// "C" or "H", 78.5 for "B", "S" or "RS", 0 otherwise.
double peso_especifico_por_defecto(const std::string& nombre);

// Procedural reader of the older programs: reads carpeta + "\" + archivo into one law (no
// thickness table, no weight). A missing file halts after "No se encuentra el archivo <path>".
void lee_material_procedural(const std::string& carpeta, const std::string& archivo,
                             ecuacion_constitutiva& ley);

// The part of the procedural reading that follows the header line: modulus, both branches, then
// resistencia, coef_auxiliar and coef_parcial on their own lines. A branch whose count does not
// fit the table's 51 points is refused (ErrorRango, `ley` unchanged); with `avisa` the refusal is
// preceded by the warning "El número de tramos de la ecuación constitutiva, (<count>) supera el
// número máximo permitido (50). ...". An engine reader can share it with `avisa` false.
void lee_ley_procedural(TArchivoTexto& f, ecuacion_constitutiva& ley, bool avisa);

// Writes the program folder's template material files into `carpeta` (system form) with the
// suite's own writer: HA-25 ... HA-50, B-400-S, B-500-S, ficticio, LinealHormLosa,
// LinealHormViga, Lineal200GPa, Lineal200GPaAcero, S-275 and S-355 (".MAT").
void escribe_materiales_plantilla(const std::string& carpeta);

// The concrete and steel templates of a design situation, shared by both template writers: laws
// n + 1 ... of `m`, parabola-rectangle concrete HA-25 ... HA-<fck_maxima> (every 5 MPa, fcd =
// fck / gamma_c) then the bilinear steels B-400-S and B-500-S (fyd = fyk / gamma_s), each with
// coef_auxiliar 1.0 and its partial factor as coef_parcial, written into m.carpeta as it goes;
// `n` ends at the last law written.
void escribe_hormigones_y_aceros_plantilla(TMateriales& m, int& n, int fck_maxima,
                                          double gamma_c, double gamma_s);
