#pragma once
// Second-order behaviour of slender reinforced-concrete columns whose cross-section is a section
// file: the section properties of the column, the first-order eccentricity that reaches a target
// total eccentricity, the interaction tables (one per bar diameter) and the total eccentricity of
// one column by the formula methods or by the model column.
//
// Section conventions: part 1 is the concrete; parts 2 to the last but one are reinforcement
// bars; the last part is fictitious (neither concrete nor reinforcement). Units kN, kNm, m;
// compression negative; strains of the data in per mille.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "section/seccion.hpp"

namespace tools {

// A column: its section and the properties the studies use.
class TPilar {
 public:
  TPilar();

  std::unique_ptr<TSeccion> seccion;
  double Beta = 0.0;  // armour factor
  double ic = 0.0;    // radius of gyration of the concrete part (m)
  double is = 0.0;    // radius of gyration of the reinforcement (m)
  double Ac = 0.0;    // homogenised area of the concrete part (m2)
  double As = 0.0;    // gross area of the bars (m2)
  double Ic = 0.0;    // second moment of the concrete part about the horizontal axis (m4)

  // Reads the section file again and computes ic, Ac, Ic (concrete part alone) and is, As (bars
  // alone, with their diameter set to phi mm when phi is not 0). The section is left as read,
  // with the bar diameters set. A section whose concrete has no area, or that has no bars (no
  // radius of gyration to divide by), ends the request with ErrorCalculo naming it.
  void CalculaRadiosGiro(double phi);
  // Reads the section file again and sets the bar diameter of parts 2 to the last but one to
  // phi / 1000 m.
  void LeeConDiametro(double phi);
  // Depth of the section: zmax - zmin of its limits.
  double Canto() const;
  // Design strength of the concrete law (stress of the last point of the first branch of the law
  // of part 1), reference axial force |Ac sigma_c| and reference moment |h Nref|.
  double TensionHormigon() const;
  double AxilReferencia() const;
};

// Opens a section file chosen by the user (a system path) into `pilar`: the name is the file
// name with its extension, the folder the file's folder, and the materials folder the parent of
// that folder followed by "Materiales\". The file is not read.
void asigna_archivo_seccion(TPilar& pilar, const std::string& ruta);
// Whether a file the user chose is a section file by its name: extension ".sec", in any case. The
// section reader gives any other name that extension, so a drawing "plano.dxf" would be looked for
// as "plano.dxf.sec" and reported missing.
bool es_nombre_archivo_seccion(const std::string& ruta);

// Curvature-distribution factor of item 0..3 (pi^2, 12, 8, 9.6); 10 for any other item.
double factor_distribucion_curvaturas(int item);

// The data of the total eccentricity of a column.
struct DatosExcentricidad {
  double l0 = 0.0;     // buckling length (m)
  double eps_y = 0.0;  // yield strain of the steel (per mille)
  double nu = 0.0;     // reduced axial force
  double Ncp = 0.0;    // quasi-permanent axial force (kN)
  double nu_cp = 0.0;  // quasi-permanent reduced axial force
  double beta = 0.0;
  double d = 0.0, d_prima = 0.0;
  double ic = 0.0, Ic = 0.0;
  double phi = 0.0;  // creep coefficient
  double fck = 0.0;  // MPa
  double c = 10.0;   // curvature-distribution factor
};

// Whether m is a formula method (0 general, 1 simplified); otherwise shows a message naming it.
bool metodo_pandeo_valido(int m);

// The mechanical slenderness lambda = l0 / ic that each formula method covers: the simplified
// method (1) is the code's approximate method, for columns up to 100; the general method (0) goes
// up to 200, where every method of the code stops. Beyond them the formulas give an eccentricity
// that no equilibrium of the column stands behind (a column of slenderness 154 gets a finite total
// eccentricity that no moment-curvature diagram of its section reaches); the model column, which
// looks for that equilibrium itself, has no such bound.
inline constexpr double kEsbeltezMaximaSimplificado = 100.0;
inline constexpr double kEsbeltezMaximaGeneral = 200.0;
// The bound of formula method m (0 or 1); 0 for any other number.
double esbeltez_maxima_metodo(int m);
// The words that say formula method m does not cover a column of slenderness lambda ("the
// simplified method covers up to 100 ..., use the model column"), naming `columna` (the section,
// or the row of a list); "" when it covers it.
std::string fuera_de_esbeltez_metodo(int m, double lambda, const std::string& columna);

// Total eccentricity of the first-order eccentricity ee (absolute value) by method 0 or 1; e2
// receives the second-order part. The simplified method takes the creep strain 4 per mille when
// the share |nu_cp| / |nu| reaches 0.7 (shares within 1e-9 of 0.7 count as 0.7), 3 below.
// A method other than 0 or 1 shows a message and computes nothing (false).
// `inestable_fluencia` (optional) says whether the general method met a quasi-permanent axial
// force at or beyond its creep limit (1 - 1.4 alpha <= 0): the routine then takes the creep
// curvature kCurvaturaFluenciaInestable, the mark of a column that buckles under creep, and etot is
// no eccentricity of the column, only a very large number. The slenderness is not looked at: a
// result shown to the user comes from excentricidad_total_columna.
inline constexpr double kCurvaturaFluenciaInestable = 10.0;  // 1/m
bool excentricidad_total(int m, const DatosExcentricidad& datos, double ee, double& etot,
                         double& e2, bool* inestable_fluencia = nullptr);

// Why a column has no total eccentricity by its method, in words: `rotulo`, a few words for the
// row of results where the eccentricity would stand ("fuera de esbeltez", "inestable
// (fluencia)", "sin equilibrio"), and `mensaje`, the whole reason naming the section and the
// figures. Both empty when the column has its eccentricity.
struct SinExcentricidad {
  std::string rotulo;
  std::string mensaje;
  bool hay() const { return !mensaje.empty(); }
};

// The total eccentricity of the column of section `seccion` by formula method m, as every study
// and the design walk show it: etot and e2 as excentricidad_total gives them, or, leaving them as
// they were, the words that say why there is none: a method other than 0 or 1, a slenderness
// datos.l0 / datos.ic beyond what the method covers (fuera_de_esbeltez_metodo), or a column that
// the general method finds unstable under creep.
SinExcentricidad excentricidad_total_columna(int m, const DatosExcentricidad& datos, double ee,
                                             const std::string& seccion, double& etot,
                                             double& e2);

// First-order eccentricity whose total eccentricity (method m, c of the data) reaches |e_u|; e_u
// itself when nu >= 0 (no compression). Bisection between 0.001 and |e_u|. None when no
// eccentricity of that range reaches it: the total eccentricity of 0.001 m is already beyond |e_u|
// (the column carries no first-order moment under that axial force), or the general method finds
// the column unstable under creep.
std::optional<double> busca_excentricidad_primer_orden(int m, const DatosExcentricidad& datos,
                                                       double e_u);

// Data of the interaction tables.
struct DatosDiagrama {
  double eps_y = 2.17;  // per mille
  double r = 0.045;     // cover (m)
  double fck = 40.0;    // read but not used
  double rho_cp = 0.7;  // share of the quasi-permanent axial force
  double fluencia = 2.0;
  int metodo = 0;
};

// The interaction tables and their pictures are the user's: they stand in the folder "Pandeo" of
// the user's folder of the suite (common/archivos_usuario.hpp), not in the program folder, which
// an install may keep read-only; older installs kept them in the program folder's "Pandeo".
inline constexpr const char* kCarpetaPandeo = "Pandeo";
// "Pandeo\" + raiz + "-" + section name + ".MN-fi" + the diameter's text: a table's name in those
// folders.
std::string nombre_diagrama_pandeo(const std::string& raiz, const std::string& seccion,
                                   const std::string& diametro);
// Name of an interaction table written now: the user's folder + "\" + nombre_diagrama_pandeo with
// phi without decimals; the folders are made when missing.
std::string nombre_tabla_interaccion(const std::string& raiz, const std::string& seccion,
                                     double phi);

struct TablaInteraccion {
  std::string archivo;
  double h = 0.0, d = 0.0;
  double rho = 0.0;        // 100 As / Ac (%)
  std::vector<double> l0;  // buckling length of each slenderness
  // For each slenderness, the reduced axial forces of the rows where the column carries no
  // first-order moment (busca_excentricidad_primer_orden finds none), from the least compressed.
  std::vector<std::vector<double>> nu_sin_momento;
};

// The mark of a row where the column of a slenderness carries no first-order moment: no number,
// so that a chart filled from the table takes no point there.
inline constexpr const char* kSinMomentoTabla = "x";

// Writes the interaction table of bar diameter phi (mm) for the slenderness list: 21 rows of the
// reduced axial force from the tension limit to the compression limit of the section, with the
// ultimate reduced moment and, for each slenderness, the first-order reduced moment the column
// carries, in the folder "Pandeo" of the user's folder (made when missing). Where the column
// carries none the row holds kSinMomentoTabla, and after the data (past an empty line, which ends
// them for a reader) lines say what the mark means and which rows of which slenderness hold it.
// A method other than 0 or 1 shows a message and writes nothing (false).
bool escribe_tabla_interaccion(TPilar& pilar, const std::string& raiz, const DatosDiagrama& datos,
                               double phi, const std::vector<double>& esbelteces,
                               TablaInteraccion& tabla);

// The total eccentricity of a column without equilibrium: the mechanical line of its section
// never rises above the geometric one (the section cannot carry Nd with the eccentricity).
constexpr double kSinEquilibrioColumnaModelo = -99999.0;

// One branch of the section's moment-curvature diagram under N in n steps: the points from the
// nearly zero curvature out to 0.999 of the ultimate one, n + 1 of them, in the sense `sentido`
// (+1: positive curvature, top fibres compressed, positive moment; -1: the other way), with the
// curvature (1/m) and the moment about the centroid (kNm) as the section gives them, signed.
// Empty when N lies beyond what the section carries at any curvature.
struct RamaMomentoCurvatura {
  int sentido = 1;
  std::vector<double> kappa, M;
};
RamaMomentoCurvatura rama_momento_curvatura(TSeccion& s, int n, double N, int sentido);

// The model column on a branch: at the points 1..n the geometric eccentricity e0 + l2c |kappa|
// (l2c = l0^2 / c) and the mechanical one |M / N|; the first point where the mechanical exceeds
// the geometric one and the point before it give the crossing of the two lines, taken on the
// chord between them. kSinEquilibrioColumnaModelo when they do not cross (or the branch is empty).
double excentricidad_columna_modelo(const RamaMomentoCurvatura& rama, double N, double e0,
                                    double l2c);

// The words of a model column without equilibrium: the column of section `seccion` under Nd (kN)
// with the first-order moment Md (kNm) at the buckling length l0 (m).
SinExcentricidad sin_equilibrio_columna_modelo(const std::string& seccion, double Nd, double Md,
                                               double l0);

// The total moment of a total eccentricity: |Nd| etot with the sign of the first-order moment Md,
// the sense in which the column bends.
double momento_total(double Nd, double Md, double etot);

// Model column: the branch of the section's moment-curvature diagram under Nd (21 steps) in the
// sense of Md, the geometric and mechanical eccentricity lines at its 21 points written to
// section folder + name + ".ColMod", and the total eccentricity at their crossing
// (kSinEquilibrioColumnaModelo when they do not cross). `distribucion` is the item of the
// curvature distribution (-1: none).
double columna_modelo(TPilar& pilar, double Nd, double Md, double l0, double c, int distribucion);
std::string nombre_columna_modelo(const TPilar& pilar);

}  // namespace tools
