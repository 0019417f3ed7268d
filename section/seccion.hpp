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
};
