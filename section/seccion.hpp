#pragma once
// The section object: one cross-section (`datos`) with its own table of laws (`materiales`) and
// load cases (`esfuerzos`), the folder and name of its section file and the result arrays of its
// last moment-curvature diagram.
//
// Geometry: metres, y horizontal, z vertical as held (the engine's z points downwards; the steel
// profiles of the handbook are built with z upwards). Parts 1..50, points and bars 1..500.
// Rotating a point by an angle a (radians, about the origin): y' = y cos a + z sin a,
// z' = -y sin a + z cos a.
//
// Inactive parts (`inactiva` set) are left out of the limits, the widths, the fibre levels and
// every property sum, while their geometry is kept, so that a section written after a query still
// holds them. AnulaPartesInactivas clears them only when a caller asks for it.

#include <string>

#include "common/tabla.hpp"
#include "section/esfuerzos.hpp"
#include "section/materiales.hpp"
#include "section/registros.hpp"

namespace ui {
class DataSet;
}

class TSeccion {
 public:
  TMateriales materiales;  // laws 1..100; the law of a part is materiales law `ley`
  seccion datos;
  int parte_activa = 0;  // part shown in the section-part window
  std::string carpeta_seccion;
  std::string nombre_archivo;  // with or without ".sec"
  TEsfuerzos esfuerzos;
  // Results of the last moment-curvature diagram, one entry per point.
  TReales mc_momentos;
  TReales mc_curvaturas;
  TReales mc_profundidades;
  TBooleanos mc_rotura;  // whether the ultimate curvature was found
  TEnteros mc_clases;    // section class of the point's strain plane
  double resistencia_parte1 = 0.0;  // MPa, law of part 1 (set by the reader)
  double resistencia_barras = 0.0;  // MPa, law of the last bar part after part 1
  double modulo_referencia = 0.0;   // modulus of the law of part 1

  // Empty section; the materials log is "RUd.log".
  TSeccion();

  // --- Point generation ---
  // Regenerates the outline of part n from its parameters (kinds "T", "C", "A"; other kinds keep
  // their points) and copies it to the saved outline. After "C" and "A" `num_puntos` holds the
  // generated count, after "A" `radio` the inner radius.
  void GeneraPuntosParte(int n);

  // --- Extreme coordinates and widths ---
  void CalculaLimitesParte(int n, double& ymin, double& ymax, double& zmin, double& zmax) const;
  void CalculaLimites(double& ymin, double& ymax, double& zmin, double& zmax) const;
  void CalculaAnchosParte(int n, double& ancho_zmax, double& ancho_zmin) const;
  void CalculaAnchosExtremos(double& ancho_zmax, double& ancho_zmin) const;
  // num_barras for kinds "P" and "p", otherwise num_puntos.
  int NumeroPuntosParte(int n) const;

  // --- Rotated section and fibre levels (the section is left exactly as it was) ---
  void GiraYCuentaFibras(int& num_niveles, double angulo) const;
  // `niveles` must be sized by the caller (GiraYCuentaFibras for the same angle); a level past its
  // end is a range error.
  void CalculaLimitesGirada(double& canto, double& def_zmin, double factor, double referencia,
                            double& def_zmax, int& num_niveles, TReales& niveles,
                            double& nivel_max, double& nivel_min, double& zmin, double& zmax,
                            double angulo) const;

  // --- Transformations used by the section reader ---
  void InvierteOrdenadas();  // z becomes zmax - z
  void CentraAbscisas();     // y origin at the last point of smallest z
  void AnulaPartesInactivas();

  // --- Part lists ---
  void AsignaGrupoPartes(int desde, int hasta, int grupo);
  void ListaGrupos(TEnteros& lista) const;
  int PrimerGrupoLibre(const TEnteros& lista) const;
  void EscalaDiametros(double factor);

  // --- Thickness-dependent laws ---
  void AjustaLeyesEspesor();

  // --- Section file ---
  // Reads `carpeta_seccion` + `nombre_archivo` into `datos` and the laws of `materiales`. False
  // only when `inactivas` is a comma list with an element that is not a whole number in 1..50.
  bool LeeArchivoSec(bool centrar, const std::string& inactivas, bool auxiliar,
                     bool ajustar_espesores);

  // --- Properties (m, m2, m3, m4; homogenised by the modulus over that of part 1's law) ---
  double CalculaArea() const;
  double CalculaAreaBruta() const;
  double CalculaAreaParte(int n) const;      // 0 for n outside 1..50
  double CalculaPerimetroParte(int n) const;  // 0 for n outside 1..50
  double CalculaInerciaY() const;  // about the horizontal centroidal axis
  double CalculaInerciaZ() const;  // about the vertical centroidal axis
  double CalculaInerciaPolar() const;
  // Centroid of the section rotated by `angulo` about the origin (yc and zc are not used).
  double CalculaZg(double yc, double zc, double angulo) const;
  double CalculaYg(double yc, double zc, double angulo) const;
  double CalculaZgParte(int n, double yc, double zc, double angulo) const;
  double CalculaAreaArmadura() const;  // cm2, bars of the active bar parts

  // --- Section analysis helpers ---
  // Whether N lies between the axial capacities of the section under almost uniform tension and
  // compression (both bounds included).
  bool AxilDentroDeLimites(double N) const;
  // Tension-stiffening laws of the reinforcement layers (parts 2..) of a reinforced rectangle
  // (a type beginning with "R" or "r"), written as "<nombre>-MPos-TS.MAT" (layer below the
  // centroid) or "<nombre>-MNeg-TS.MAT" in the materials folder; the parts are pointed at them.
  void CreaMaterialesTS(double beta);
  // One record per point of the last moment-curvature diagram, in the fields at positions 0..6.
  void LlenaDatasetMomentoCurvatura(ui::DataSet& dataset) const;
  // Moment about the neutral axis and transverse moment of the stresses of a strain plane.
  void CalculaMomentoPlano(double& M, double kappa, double x, double alfa) const;
  void CalculaMomentoTransversalPlano(double& Mt, double kappa, double x, double alfa) const;
  // My (paired with cos alfa) and Mz (with sin alfa) are moments about the homogenised
  // centroid: My of the stresses times z, Mz of minus the stresses times y.
  // The plane at the angle alfa that carries N and the moment My cos alfa + Mz sin alfa, and the
  // two moments it carries.
  void MomentosParaAngulo(double& kappa, double& x, double N, double My, double Mz, double alfa,
                          double& My_calc, double& Mz_calc, bool& ok) const;
  // The elastic strain plane under N, My, Mz found by a search on the angle (degrees on return;
  // `angulo` unchanged when no plane is found).
  void CalculaSolucionElastica(double& kappa, double& x, double N, double My, double Mz,
                               double& angulo, bool& ok) const;

  // --- Strain limits, steel parts and fire section factor ---
  // Governing failure strains of the laws that limit compression (-1000 when none) and tension
  // (1000 when none).
  double DeformacionLimiteCompresion() const;
  double DeformacionLimiteTraccion() const;
  // A part is structural steel when its law's name begins with "S" or "s" and its specific
  // weight is within 0.5 of 78.5.
  bool EsParteAcero(int n) const;
  // Number of steel parts; `ultima` = number of the last one (unchanged when there is none).
  int CuentaPartesAcero(int& ultima) const;
  // Lowest strength of the steel parts (kN/m2); 235000 without steel parts.
  double CalculaFyMinimo() const;
  // Section factor Am/V (1/m) of the steel of the section, heated on `caras` faces (3 or 4),
  // unprotected or protected by a box or (`contorno`) a contour encasement. Without steel parts
  // `valido` is false and the result 0. The section is left as it was.
  double CalculaAmV(bool protegido, int caras, bool contorno, bool& valido, double& V,
                    double& Am);

  // --- Reinforced rectangle and trapezoid-table sections ---
  // Reinforced-concrete rectangle "REC1" with one layer (As2 = 0) or two, each a strip 0.01 deep;
  // defines laws 1 (concrete) and 2 (reinforcement) and writes them to their material files.
  void CreaRectangularArmada(bool sargin, const std::string& sufijo, double b, double h,
                             double recubrimiento, double As1, double fck, double fyk,
                             double gamma_s, double gamma_c, double As2);
  // A stack of n rectangular steel parts (arrays indexed from 0) of law 1.
  void CreaSeccionTrapecios(int n, const TReales& anchos, const TReales& cantos,
                            const TReales& ysups, const TReales& desplazamientos, double fyk,
                            double gamma_s);
  // The same from the lines of a text table that contain `marca` (fields: width, depth, top
  // level, shift of z), with fyk = 355 and gamma_s = 1.1.
  void LeeSeccionTrapecios(const std::string& archivo, const std::string& marca,
                           char separador);

  // --- Ultimate resistance and interaction ---
  // The engine's ultimate-state searches on this section and its laws (the section is left as it
  // was). Units: kN, kN m, 1/m, m, rad; compression negative; s (+1 or -1) is the sense of bending.
  // Curvature `kappa` and depth `x` at which the section carries N and the moment M about its
  // centroid at the angle alfa; `ok` false when M exceeds the capacity or the search fails.
  void CalculaCurvatura(double& kappa, double& x, double N, double M, double alfa,
                        bool& ok) const;
  // Ultimate curvature `kappa_u` (0.999 of the failure plane's) and depth `x` of the failure plane
  // for N in the sense s; whether the failure plane was found.
  bool CalculaCurvaturaUltima(int s, double& x, double N, double alfa,
                              double& kappa_u) const;
  // Ultimate moment about the centroid for N in the sense s.
  double CalculaMomentoUltimo(int s, double N, double alfa) const;
  // Axial force on the tension side (`traccion`) or the compression side that, with the moment M
  // (angle 0), brings the section to failure; p is the strain of the uniform compression plane
  // (-99 for the default). q has no effect.
  double CalculaAxilUltimo(bool traccion, double M, double p, double q) const;
  // Point (Nu, Mu) of the N-M interaction diagram on the ray from the origin through the design
  // forces (Nd, Md), and the safety factor along that ray: |Mu / Md|, or |Nu / Nd| when Md is 0,
  // or 9999 when both are 0. `convergido` when the last two points of the search are closer than
  // 0.001. p is handed to CalculaAxilUltimo.
  double CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md, double p,
                                  double& Mu) const;
};
