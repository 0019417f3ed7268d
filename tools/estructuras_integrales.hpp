#pragma once
// Supports (columns or piers) of integral structures: a reinforced-concrete support fixed at its
// base, restrained at its top by a rotational spring and forced to move horizontally by an imposed
// displacement. The concrete cracks, so the stiffness of each section depends on its moment; the
// stepwise analysis iterates the base moment M and the ratio gamma = Mtop / M until both agree
// with the cracked stiffness along the support. Units kN, m, MPa (Ec), kNm; compression negative.
// The base moment M is given positive; the moment along the support is M (1 - (1 + gamma) x / L),
// x from the base, so with gamma > 0 the top is bent the other way and its other face compressed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

constexpr double kModuloAcero = 200000.0;  // MPa

struct DatosSoporteIntegral {
  int n = 11;            // sections along the support (odd, at least 3)
  double h = 0.30;       // depth in the bending direction [m]
  double b = 0.30;       // width [m]
  double Ec = 30891.0;   // [MPa]
  double Nk = -637.5;    // [kN]
  double Ktheta = 1e10;  // rotational spring at the top [kNm/rad]
  double L = 3.0;        // [m]
  double DeltaMax = 0.01;
  double DeltaMin = 1e-8;
  int nPasos = 1;
  std::vector<double> As;  // layer areas [m2]
  std::vector<double> d;   // layer depths from the face the base moment compresses [m]; the
                           // last is the deepest
};

// Reads the nine value texts of the support data (in row order) and, unless `sin_armadura`, the
// layer rows (As in cm2, d in m). Returns false with the message to show: "Error en la Entrada de
// Datos" for a value that is not a number, or the message of a value that cannot be computed
// (sections below 2 or even, a tensile axial force, no displacement steps, no reinforcement
// layer). An axial force of 0 is a support without axial load, in pure bending.
bool lee_datos_soporte_integral(const std::vector<std::string>& valores,
                                const std::vector<std::pair<std::string, std::string>>& capas,
                                DatosSoporteIntegral& datos, std::string& mensaje);
bool lee_datos_soporte_integral_sin_armadura(const std::vector<std::string>& valores,
                                             DatosSoporteIntegral& datos, std::string& mensaje);

// Displacements of the steps: DeltaMin + (DeltaMax - DeltaMin) / nPasos * (s - 1), s = 1..nPasos+1.
double desplazamiento_etapa(const DatosSoporteIntegral& datos, int s);

// The homogenised uncracked section (modular ratio nm).
double area_homogeneizada(const DatosSoporteIntegral& datos, double nm);
double inercia_homogeneizada(const DatosSoporteIntegral& datos, double nm);

struct SeccionFisurada {
  double xn = 0;     // neutral-axis depth from the compressed face [m]
  double kappa = 0;  // curvature [1/m]
  double Ifn = 0;    // inertia about the neutral axis [m4]
  double Icg = 0;    // inertia about mid-depth [m4]
  bool ok = true;    // false when the neutral axis was not found in [0, h]
};

// Eccentricity |M / N| of the axial force from mid-depth; infinite for a section in pure bending
// (N = 0), and 0 for a section without moment (uncracked, whatever N).
double excentricidad_axil(double M, double N);

// The section under moment M with the axial force at eccentricity e from mid-depth: within the
// core (e <= h/6) the section is uncracked; otherwise the neutral axis comes from the cubic of the
// linear stress field, or, for an infinite e (no axial force), from the balance of the concrete's
// and the layers' forces alone.
SeccionFisurada analiza_seccion_fisurada(const std::vector<double>& As,
                                         const std::vector<double>& d, double b, double h,
                                         double nm, double Ec, double e, double M);

// (1 - (gamma + 1) x / L) * escala.
double distribucion_momento(double gamma, double escala, double L, double x);

// Base moment for the top displacement Delta by the unit-load method (Simpson over the sections);
// EI [kNm2] and xn per section.
double momento_por_desplazamiento(int n, const std::vector<double>& EI, double h, double L,
                                  double Delta, double N, double gamma,
                                  const std::vector<double>& xn);
double momento_por_desplazamiento_axil(int n, const std::vector<double>& EI, double h, double L,
                                       double Delta, double N, double gamma,
                                       const std::vector<double>& xn);
// Ratio of top to base moment from the rotation of the top and the spring Ktheta, with the
// moment distribution of the current ratio gamma.
double relacion_momentos_extremos(int n, const std::vector<double>& EI, double h, double L,
                                  double Ktheta, double N, double M, double gamma,
                                  const std::vector<double>& xn);

// One step of the stepwise analysis, as its results row shows it. Sections where the moment has
// the sign opposite to the base moment are analysed with the layers seen from the other face.
struct ResultadoEtapa {
  int etapa = 0;
  int ite1 = 0, ite2 = 0;  // inner (M) and outer (gamma) passes
  double delta = 0, kdl = 0, sigma = 0, M = 0, gamma = 0, convM = 0, convGamma = 0;
  bool fallo = false;  // a section's neutral axis was not found
  // M and gamma both settled within the pass limits; otherwise the row holds the last pass, which
  // is no solution of the step.
  bool convergido = false;
};

struct OpcionesEtapa {
  double tolerancia = 1e-6;  // convergence of M and gamma
  double relajacion_gamma = 0.25;
};

ResultadoEtapa calcula_etapa(const DatosSoporteIntegral& datos, int s,
                             const OpcionesEtapa& opciones = {});
// The nine texts of the results row of a step.
std::vector<std::string> textos_etapa(const ResultadoEtapa& r);

// The message naming the steps whose row is no solution (a section without its neutral axis, or
// M and gamma unsettled after the pass limits); "" when every step was solved.
std::string aviso_etapas_sin_solucion(const std::vector<ResultadoEtapa>& etapas);

// Dimensioning. The data with two layers of area 0.5 rho b (h - d') each at depths d' and h - d'.
DatosSoporteIntegral datos_con_cuantia(const DatosSoporteIntegral& base, double dprima, double rho);
// Step s with the generated reinforcement (convergence 1e-5, gamma relaxed by 0.125); returns the
// steel stress.
double calcula_paso_cuantia(const DatosSoporteIntegral& base, int s, double dprima, double rho,
                            ResultadoEtapa& resultado);

// The search of the ratio rho that gives the target stress sigma_t, over the stress function of
// the ratio. rho keeps its value when the target equals one of the bounding stresses. `aviso`
// gets a message when the lowering of the upper ratio stops at its pass limit.
void dimensiona_cuantia(const std::function<double(double)>& tension, double sigma_t, int s,
                        double& rho, std::string& aviso);
// The same for step s of the support; `ultimo` gets the last evaluated step (its row and the
// ratio of its layers in `rho_ultimo`).
void dimensiona_cuantia_paso(const DatosSoporteIntegral& base, int s, double& rho, double dprima,
                             double sigma_t, ResultadoEtapa& ultimo, double& rho_ultimo,
                             std::string& aviso);

}  // namespace tools
