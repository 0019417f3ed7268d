#pragma once
// Section files of the external frame program: K4P + "/INP/" + name + ".q" (K4P as in
// materiales_kalmor4_bj.hpp), one per member cross-section, lines ended by CR LF.
//
// Every file starts "*V1.00,0,1", "*TI," name and "*GP,S,..." (written whole in one call:
// polygonal and circular sections) or "*GP,T,..." (opened, then contours and reinforcement
// lines appended, closed by "$"). Materials are written by name (nombre_material_k4_bj).
// Formats: coordinates in m written in cm with three decimals (formatea_fijo), the factor with
// three decimals; the torsion constant in the 23-character real form.
//   contour     "*CS,CS<c>,,+<mat>,1,<f>," (solid) or "*CS-,OP<c-1>,CS<c-1>,+<mat>,1,<f>,"
//               (an opening cut from the contour before it), then its points:
//               "    <u> <5 blanks> <v> /" for every point but the last,
//               "    <u> <6 blanks> <v> " for the last
//   reinforcement "*LR,RE<r>,CS<c>,+<mat>,<p1>,<p2>,2,1.0000" (c = 100: "*LR,RE<r>,,+...")
//               followed by its two end points
// At most 10 contours of at most 10 points; a reinforcement line has two points.

#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "common/tabla.hpp"

constexpr int kMaxContornosSeccionBJ = 10;
constexpr int kMaxPuntosContornoBJ = 10;
// Contour number of a reinforcement line that belongs to no contour.
constexpr int kArmaduraSinContornoBJ = 100;

using TablaContornosBJ = TablaFija<int, 1, kMaxContornosSeccionBJ>;
using CoordenadasContornosBJ =
    TablaFija<TablaFija<double, 1, kMaxPuntosContornoBJ>, 1, kMaxContornosSeccionBJ>;

// The path of section `nombre`: K4P + "/INP/" + nombre + ".q".
std::string ruta_seccion_k4_bj(const std::string& nombre);

// A whole polygonal section: `num_contornos` contours, contour c of material materiales[c],
// kind tipos[c] (0 solid, other an opening), num_puntos[c] points (u[c][k], v[c][k]), all with
// the factor `factor`; the reference material `material`.
void escribe_seccion_poligonal_bj(const std::string& nombre, int material, int num_contornos,
                                  const TablaContornosBJ& materiales, const TablaContornosBJ& tipos,
                                  double factor, const TablaContornosBJ& num_puntos,
                                  const CoordenadasContornosBJ& u, const CoordenadasContornosBJ& v);
// A whole circular section of diameter `diametro` (m): "*QP" of `material_qp`, "*RM" and "*CC"
// of `material`.
void escribe_seccion_circular_bj(const std::string& nombre, int material_qp, int material,
                                 double diametro, double factor);
// Sections built in several calls ("*GP,T"): their head, without "$".
void abre_seccion_area_bj(const std::string& nombre, int material);
void abre_seccion_torsion_bj(const std::string& nombre, int material, double torsion);
void abre_seccion_torsion_area_bj(const std::string& nombre, int material, double p1, double p2,
                                  double torsion);
// Appends solid contour `contorno` of the first `num_puntos` points of `puntos`.
void anade_contorno_seccion_bj(const std::string& nombre, int contorno, int num_puntos,
                               int material, double factor, const PuntosContorno& puntos);
// Appends reinforcement line `armadura` of contour `contorno` (kArmaduraSinContornoBJ: none),
// from the first two points of `puntos`.
void anade_armadura_seccion_bj(const std::string& nombre, int armadura, int contorno, int material,
                               double p1, double p2, const PuntosContorno& puntos);
// Appends "$".
void cierra_seccion_bj(const std::string& nombre);
