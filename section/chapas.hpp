#pragma once
// Steel plates: their dimensions and direction, and the effective plate parts that replace a
// slender plate for a strain plane (EN 1993-1-5 4.4): the non-effective strips of each compressed
// panel are cut out of the outline, and the gross outline is kept aside to be put back.

#include <vector>

#include "common/tabla.hpp"
#include "section/registros.hpp"

// Effective widths of one panel. Strains stand for stresses (negative in compression). For an
// outstand, `apoyo_al_menos_tan_comprimido` tells that the supported edge is at least as compressed
// as the free edge and `apoyo_mas_comprimido` that it is more compressed (set here for a
// compressed outstand whose strains differ by less than 1e-5). Writes the effective length next to
// the panel's start and next to its end (m); returns beff (0 when nothing is compressed). b and t
// in m, fy in MPa; a thickness or yield strength that is not positive throws ErrorCalculo.
double calcula_anchos_eficaces_chapa(bool voladizo, bool libre_al_inicio, double def_inicio,
                                     double def_fin, double b, double t, double fy,
                                     bool apoyo_al_menos_tan_comprimido, bool& apoyo_mas_comprimido,
                                     double& long_inicio, double& long_fin);

// A slender plate that an effective outline cuts: a plate neither compact nor left whole for the
// check at hand (chapa_entera).
bool chapa_reducible(const parte& p);

// Width (longest side), thickness (shortest side), the indices of the shortest and longest sides
// and the angle of the longest side (its z difference as first and y difference as second
// component, 0 to 2 pi). An outline of more than five points reports chapa_c1 + chapa_b1 +
// chapa_c2 and chapa_e1. False, with the outputs at their start values, for a part that is neither
// a plate nor of a steel material ('S'/'s').
bool calcula_dimensiones_chapa(const parte& p, double& ancho, double& espesor, int& lado_corto,
                               int& lado_largo, double& angulo);
// Direction of the plate (angle of its long side's vector (dy, -dz), 0 to 2 pi); pi/2 with
// `valido` false for an outline of more than five points.
double calcula_angulo_chapa(const parte& p, bool& valido);
// Smaller and larger z and y of the plate's two end points: the midpoints of its short sides, or,
// for an outline of more than five points (a web with its root fillets), the points of its long
// axis chapa_bt apart about the middle of its extent; false with all four at -99 when the part is
// not a plate or its outline has no area.
bool calcula_extremos_chapa(const parte& p, double& zmin, double& zmax, double& ymin, double& ymax);

// For the strain plane (curvature, neutral-axis ordinate, bending angle) replaces the outline of a
// slender plate by its effective outline (kind 'X'), keeping the gross one in the saved outline,
// and gives the effective lengths of the panels chapa_c1, chapa_b1 and chapa_c2. A compact plate
// gives its panel widths; a part that is not a plate changes nothing.
void calcula_parte_eficaz(const ecuaciones& leyes, parte& p, double curvatura, double z_neutra,
                          double angulo, double& eficaz_c1, double& eficaz_b1, double& eficaz_c2);
// Puts the saved outline back.
void restaura_puntos_parte(parte& p);

// Appends one non-effective strip (its start and end along the plate) to the list.
void anade_zona_no_eficaz(TReales& posiciones, int& n, double inicio, double fin);
// Saves the outline and cuts the strips out of a slender plate's outline.
void quita_zonas_no_eficaces(parte& p, int n, const TReales& posiciones);

// What the effective outline of a slender plate takes from the plate alone, for one bending angle:
// the outline's geometry before any strain is looked at. prepara_chapa_eficaz works it out once;
// escribe_parte_eficaz then gives, for any strain plane, the very outline and kind that
// calcula_parte_eficaz leaves in the part, without touching the plate. The preparation holds for
// the plate as it was: a change of its outline, plate dimensions, law strength or the angle needs a
// new one.
struct GeometriaChapa {
  double fy = 0.0;  // yield strength (MPa)
  double t = 0.0;   // thickness of the panels
  double z1 = 0.0;  // smaller and larger depth of the plate's ends in the turned frame
  double z2 = 0.0;
  bool baja = false;   // the start of the plate is the end at z2
  double largo = 0.0;  // length along which the strains are interpolated
};
// The ends of a plate turned by `angulo` and which of them is its start (where chapa_c1 begins):
// the outline is left turned and, for four corners, begun with its long side; fy and t are left 0.
GeometriaChapa orienta_chapa(parte& p, double angulo);
// Whether the start of the plate, as it lies, is its end of larger z (GeometriaChapa::baja), as
// the effective outline measures its panels.
bool chapa_empieza_en_z_mayor(const parte& p);

// Corners of a plate's outline begun at its long side and the unit vectors of its long sides: side
// A from corner 1 to corner 2, side B from corner 4 to corner 3, both from the plate's start.
struct Esquinas {
  Esquinas() = default;
  explicit Esquinas(const parte& p);
  double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0, y3 = 0.0, z3 = 0.0, y4 = 0.0, z4 = 0.0;
  double ua_y = 0.0, ua_z = 0.0, ub_y = 0.0, ub_z = 0.0;
};
struct ChapaPreparada {
  GeometriaChapa geometria;
  int num_puntos = 0;
  std::vector<double> y, z;  // the gross outline turned to the angle and back, from index 0
  Esquinas esquinas;         // of that outline, for the strips to be cut from
};
// Prepares a slender plate (es_chapa set, chapa_compacta clear, 4 or 5 points; false for any
// other part: a plate of more points is cut along its long axis by calcula_parte_eficaz). `trabajo` is scratch space; only its outline and plate fields are written.
bool prepara_chapa_eficaz(const ecuaciones& leyes, const parte& p, double angulo, parte& trabajo,
                          ChapaPreparada& c);
// Writes the effective outline of the prepared plate p for the strain plane (as for
// calcula_parte_eficaz) into the points, count and kind of `destino`. Throws as
// calcula_parte_eficaz does for a plate without thickness or yield strength.
void escribe_parte_eficaz(const ChapaPreparada& c, const parte& p, double curvatura,
                          double z_neutra, parte& destino);
