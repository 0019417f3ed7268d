#pragma once
// Parametric section builders: a reinforced-concrete rectangle with layers of bars, a composite box
// (a concrete deck slab with haunches on an open trapezoidal steel box) and a rectangle with its
// bars spread evenly along the edges; the bounds and names of the rectangle generator (the section
// manager reads the names back: lee_nombre_seccion_rectangular, secciones_golt.hpp).
//
// Conventions. Lengths in m in the section record; bar diameters are given in mm and held in m.
// Points are (y, z), y horizontal with 0 on the axis of symmetry. The rectangles are one trapezoid
// part from the reference ordinate 0 over the depth h, their bars at z from the top face (z = d for
// the top row, h - d for the bottom row). The box is drawn with z upwards from the top of the slab
// (0) down to -h2 - hcaj. Polygon parts repeat their first point at the end. Concrete parts take
// law 1 and the concrete material, steel parts (bars, plates) law 2 and the steel material; the
// material file of a part is its material name followed by ".MAT".
//
// The builders fill the section object's record only; `AlmacenaSeccionParametrica` writes the file
// and reads it back. Nothing here touches a window.

#include <string>
#include <vector>

class TSeccion;

namespace app {

// One layer of bars of the reinforced rectangle.
struct CapaArmadura {
  double diametro_mm = 0.0;
  double num_barras = 0.0;  // truncated to an integer when the part is made
  double z = 0.0;           // m, from the top face
};

// The composite box, every dimension in m (the steel rows of the frame are divided by 1000 first).
struct DimensionesCajon {
  double b1 = 0, b2 = 0, b3 = 0, b4 = 0, h1 = 0, h2 = 0, h3 = 0;  // slab
  double hcaj = 0, b_ala_sup = 0, b_ala_inf = 0;                  // box depth, b#1, b#3
  double e_ala_sup = 0, e_alma = 0, e_ala_inf = 0;                // e#1, e#2, e#3
};

// Ordinate y of bar j (from 1) of a row of n bars across the width b with the edge distance d:
// -b/2 + d + (b - 2d)(j - 1)/(n - 1) for n >= 2, 0 for n = 1.
double y_barra(double b, double d, int n, int j);

// The reinforced rectangle "RecP": part 1 concrete (one trapezoid b × h, points regenerated), then
// one bar part per layer with the edge distance r. The record's other fields are left as the
// object held them.
void ConstruyeSeccionRectangularP(TSeccion& s, const std::string& nombre, double b, double h,
                                  double r, const std::vector<CapaArmadura>& capas,
                                  const std::string& hormigon, const std::string& acero);

// The composite box "Gen": six polygon parts (slab, left and right top flanges, bottom flange,
// left and right webs).
void ConstruyeSeccionMixta(TSeccion& s, const std::string& nombre, const DimensionesCajon& d,
                           const std::string& hormigon, const std::string& acero);

// The rectangle "Rec2" with n2 rows of bars of fi mm (n1 bars in the first and last rows, 2 in the
// others), cover c, named nombre_seccion_rectangular(prefijo, b, h, n1, n2, fi). Every part has
// its thin-plate switch off and its compact switch on; the concrete's reference ordinate is 0.
void ConstruyeSeccionbxh(TSeccion& s, int n1, int n2, double b, double h, double c, double fi,
                         const std::string& prefijo, const std::string& hormigon,
                         const std::string& acero);

// prefijo + "R" + B + "x" + H + "-" + n1 + "_" + n2 + "-" + F with B = 100 b, H = 100 h and F = fi,
// each rounded to the nearest integer, halves to even:
// ("", 0.30, 0.40, 3, 2, 16) → "R30x40-3_2-16".
std::string nombre_seccion_rectangular(const std::string& prefijo, double b, double h, int n1,
                                       int n2, double fi);

// Generator bounds, formed in extended precision (long double) from the double dimensions with the
// constants 0.1, 0.3 and 0.05 held in that precision; trunc cuts toward zero.
// Number of values from min to max by the step: trunc((max - min) / paso) + 1.
int numero_valores_generador(double minimo, double maximo, double paso);
// Fewest bars along a dimension x: trunc((x - 0.1) / 0.3) + 1 when that trunc is 1 or more, else 2.
int barras_minimas(double x);
// Most bars along x: the larger of 2 and trunc((x - 0.1) / 0.05).
int barras_maximas(double x);

// The common end of the builders: the section folder := carpeta_proyecto + "Secciones\", the
// materials folder := carpeta_proyecto + "Materiales\"; law k := the material of part k, read from
// its file, for every part; the section is written as <folder><name>.SEC (trapezoids turned into
// polygons) and read back (centred, thin-plate laws adjusted). The file name of the object is the
// section's name.
void AlmacenaSeccionParametrica(TSeccion& s, const std::string& carpeta_proyecto);

}  // namespace app
