#pragma once
// Weld groups of the welded joints: the fillet-weld seams ("cordones") that join a steel member to a
// plate. TSoldaduraFr is the frontal weld (seams in the plane of the member's cross-section, y
// across, z down the depth); TSoldaduraLat the lateral weld (seams in three dimensions, x along the
// member, in three situations: top flange "S", web "W", bottom flange "I").
//
// Units: lengths in mm, angles in degrees (turned into radians with pi/180), forces in kN, moments
// in kN m, stresses in MPa. A symmetric seam stands for itself and its mirror copy at -y; every
// property weighs it twice.
//
// The cached properties (Area, zg, xg, InerciaX, InerciaZ and the extremes) are valid only after
// the routine that computes them has run; MuestraPropiedades computes all of them. A group without
// area has no centroid: zg and xg are then 0, and a section modulus whose lever is 0 is 0.
//
// The stresses and seam checks of the groups are in tensiones_soldadura.cpp.

#include <string>

#include "common/tabla.hpp"
#include "section/registros.hpp"

namespace ui {
class DataSet;
}

// The extremes of the seam end points in one view: minima start at +1,000,000 and maxima at
// -1,000,000; every seam gives its start and end values on both axes, and a symmetric seam also
// the negated values of the first axis.
void calcula_extremos_cordones(int n, const TBooleanos& simetria, const TReales& primero0,
                               const TReales& primerof, const TReales& segundo0,
                               const TReales& segundof, double& primero_min,
                               double& primero_max, double& segundo_min, double& segundo_max);

class TSoldaduraFr {
 public:
  int NumCordones = 0;
  TReales y0, z0, yf, zf;
  TReales x0, xf;  // lateral weld only
  TBooleanos Simetria;
  TReales e;  // gap between a symmetric seam and its copy; 0 without copy
  TReales L;
  TReales a;      // throat
  TReales alpha;  // degrees
  TEnteros SitInteger;  // lateral weld only: 0 top flange, 1 web, 2 bottom flange
  double Area = 0.0;
  double InerciaX = 0.0;
  double InerciaZ = 0.0;
  double zg = 0.0;
  double xg = 0.0;
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  double fy = 0.0;   // MPa, set by the welded-joint frame
  double fvw = 0.0;  // fu / (beta_w gamma_M2) in MPa, set by the welded-joint frame
  bool Cumple = false;

  // Sizes the per-seam arrays of the frontal weld to NumCordones (new entries zero).
  void Dimensiona();
  // Derives y0, yf and zf of every seam.
  void CalculaGeometria();
  // Reads "[SOLDADURA FRONTAL TIPO]" of CarpetaPrograma + "\GOLT\DimPorticosTipo.Txt".
  void LeeSoldaduraTipo();
  // Rebuilds the group from the dataset's records.
  void LeeCordones(const std::string& texto_si, ui::DataSet& datos);
  // Replaces the dataset's records by the seams.
  void MuestraCordones(ui::DataSet& datos, const std::string& texto_si,
                       const std::string& texto_no);
  // Replaces the dataset's records ("Propiedad", "Valor") by the property table.
  void MuestraPropiedades(ui::DataSet& datos);

  double CalculaArea();
  double MomentoEstaticoZ();
  double MomentoEstaticoX();
  double CalculaZg();
  double CalculaXg();
  double CalculaInerciaZ();
  double CalculaInerciaX();
  double CalculaWzSup();
  double CalculaWzInf();
  // View "X": y and z; "Y": x and z; "Z": x and y (either case). Another letter leaves the
  // outputs as they were.
  void CalculaExtremos(const std::string& eje, double& primero_min, double& primero_max,
                       double& segundo_min, double& segundo_max);

  // --- Stresses (tensiones_soldadura.cpp) ---
  // Normal stress at ordinate z under N (kN) and M (kN m); 0 outside [zmin, zmax]. Reads the
  // stored Area, InerciaZ, zg, zmin and zmax.
  double TensionNormal(double N, double M, double z) const;
  // Shear stress in seam i (from 0) for a force F (kN) along z, shared by the seams' weights:
  // a frontal seam's extent along z (mm), a lateral seam's throat area a L (mm2), so that every
  // throat of a lateral group takes F / A. A mirror copy takes a share of its own.
  double TensionCordon(int i, double F) const;
  // The weight of seam i (its copy not counted) and the sum over the group (copies counted).
  double LongitudProyectada(int i) const;
  double SumaLongitudesProyectadas() const;
  // Throat components of a normal stress and a shear stress; angles in degrees.
  void DescomponeTensiones(double sigma, double tau, double angulo_cordon, double angulo_chapa,
                           double& sigma_perp, double& tau_perp, double& tau_par) const;
  // sqrt(sigma_perp^2 + 3 (tau_par^2 + tau_perp^2)); a value that cannot be computed (a load on a
  // group without area) is +infinity, so that the seam fails.
  double TensionComparacion(double sigma_perp, double tau_perp, double tau_par) const;
  // The largest equivalent stress along seam `cordon` (from 1) between the ordinates z_a and z_b,
  // with its ordinate and components; 0 with untouched outputs when nothing exceeds 0.
  double CompruebaCordon(int cordon, double N, double M, double V, double z_a, double z_b,
                         double& posicion, double& sigma_perp, double& tau_perp,
                         double& tau_par) const;
};

class TSoldaduraLat : public TSoldaduraFr {
 public:
  Tchars Situacion;  // 'S', 'W', 'I' (0: none)
  double zTF = 0.0;  // height of the top-flange seams
  double zBF = 0.0;  // height of the bottom-flange seams

  void Dimensiona();
  void CalculaGeometria();
  // Reads the block `bloque` (for instance "[SOLDADURA LATERAL TIPO 1]") of the standard file.
  void LeeSoldaduraTipo(const std::string& bloque);
  void LeeCordones(const std::string& texto_si, ui::DataSet& datos);
  void MuestraCordones(ui::DataSet& datos, const std::string& texto_si, const std::string& texto_no,
                       const std::string& nombre_ala_sup, const std::string& nombre_alma,
                       const std::string& nombre_ala_inf);
  void MuestraPropiedades(ui::DataSet& datos);
  // The name of seam i (from 0) as the seam grid shows it: its number from 1 followed by "-TF",
  // "-W" or "-BF" by its situation (nothing more without one).
  std::string NombreCordon(int i) const;

  // --- Stresses (tensiones_soldadura.cpp) ---
  // Each action's stress at a point of seam i (from 0) as its components on the seam's axes, with
  // their signs: c1 across the seam in the plane of its plate (the flange for "S" and "I", the web
  // for any other seam), c2 normal to that plate, c3 along the seam. N acts along x, V along z, M
  // about y as a torsion of the group in the plane x-z (M |r| / Ip perpendicular to the lever r
  // from the centroid; a positive M pushes +x on the side of larger z). Components of different
  // actions add up as their vectors do.
  void TensionesAxil(int i, double N, double& c1, double& c2, double& c3) const;
  // V's share TensionCordon(i, V) of seam i, along z.
  void TensionesCortante(int i, double t, double V, double& c1, double& c2, double& c3) const;
  // The moment at fraction t of seam i (0 its start, 1 its end); refreshes xg, zg, InerciaX,
  // InerciaZ.
  void TensionesEnPunto(int i, double t, double M, double& c1, double& c2, double& c3);
  // The throat components of the summed c1, c2, c3: the throat at 45 degrees between the plate
  // and its normal, on the worse of the seam's two sides; sigma_perp = tau_perp = c1 / sqrt 2 when
  // c2 is 0; tau_par = c3.
  void DescomponeTensiones(double suma1, double suma2, double suma3, double& sigma_perp,
                           double& tau_perp, double& tau_par) const;
  // The stress of N and M across seam i at fraction t: the magnitude of c1 and c2 together, with
  // the sign of c1 (of c2 when c1 is 0).
  double TensionTransversal(int i, double t, double N, double M);
  // The largest equivalent stress along seam i (from 0), sampled at 101 points from its start to
  // its end, with the ordinate and the components of the first point that reaches it; 0 with
  // untouched outputs when nothing exceeds 0.
  double CompruebaCordon(int i, double N, double M, double V, double& posicion,
                         double& sigma_perp, double& tau_perp, double& tau_par);
};
