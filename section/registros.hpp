#pragma once
// The plain records in which every program holds a cross-section and its constitutive laws: the
// in-memory image of the section file and of the material file. Units in memory: metres, kN/m2,
// kN/m3; strains dimensionless, compression negative. The section's z axis points downwards (the
// highest fibre has the smallest z).

#include <array>
#include <string>
#include <vector>

#include "common/tabla.hpp"

using TBooleanos = Arreglo<bool>;
using Tchars = Arreglo<char16_t>;
using TDoubleArray = Arreglo<double>;

// Bounds of the records.
constexpr int kMaxPartes = 50;
constexpr int kMaxPuntos = 500;
constexpr int kMaxTrapecios = 10;
constexpr int kMaxPuntoLey = 50;  // law points 0..50
constexpr int kMaxLeyes = 100;
constexpr int kMaxTrapeciosSeccion = 20;

// One constitutive law: a compression and a tension branch of strain-stress points (point 0 is
// normally the origin) with its moduli.
struct ecuacion_constitutiva {
  std::string nombre;  // also the material file name without ".MAT"
  int num_puntos_compresion = 0;  // 0..51
  int num_puntos_traccion = 0;    // 0..51
  TablaFija<double, 0, kMaxPuntoLey> tensiones_compresion{0.0};
  TablaFija<double, 0, kMaxPuntoLey> tensiones_traccion{0.0};
  TablaFija<double, 0, kMaxPuntoLey> deformaciones_compresion{0.0};
  TablaFija<double, 0, kMaxPuntoLey> deformaciones_traccion{0.0};
  bool rotura_traccion = false;    // the last tension strain is a failure strain of the section
  bool rotura_compresion = false;  // the last compression strain is a failure strain
  double modulo = 0.0;             // modulus of elasticity (homogenisation divides by it)
  double resistencia = 0.0;        // characteristic strength (fck or fy)
  double coef_auxiliar = 0.0;
  double coef_parcial = 0.0;
  double peso_especifico = 0.0;
  TReales tabla_espesores;     // upper plate thickness of each strength step
  TReales tabla_resistencias;  // strength of each step
  bool operator==(const ecuacion_constitutiva&) const = default;
};

// A point of three reals: plan x, y and elevation z (m).
struct TCoordenadaR {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool operator==(const TCoordenadaR&) const = default;
};

// The materials table: laws 1..100.
using ecuaciones = TablaFija<ecuacion_constitutiva, 1, kMaxLeyes>;

// One link of the block "[CERCOS mm m]"; held with the section and written back unchanged.
struct TCerco {
  double valor_1 = 0.0;
  double valor_2 = 0.0;
  TRealArray lista_1;
  TRealArray lista_2;  // as long as lista_1
  bool marca_h = false;
  TIntArray indices;
  bool operator==(const TCerco&) const = default;
};

// One part of a section: concrete, steel plate, reinforcement or void, by its kind letter.
//   T trapezoid stack, P reinforcement bars, f fictitious bars, X closed polygon, H hole,
//   C circle, A annulus; any other letter carries no geometry.
struct parte {
  double ysup = 0.0;  // top level of a trapezoid stack
  int grupo = 1;
  int num_trapecios = 0;  // 0..10
  TablaFija<double, 1, kMaxTrapecios> b_sup{0.0};
  TablaFija<double, 1, kMaxTrapecios> b_inf{0.0};
  TablaFija<double, 1, kMaxTrapecios> canto{0.0};
  int ley = 0;                   // law number in the materials table (1..100)
  std::string archivo_material;  // "<material>.mat"
  std::string material;
  int num_puntos = 0;            // 0..500 (circles: number of sides)
  int num_lados_interior = 0;    // inner sides of an annulus
  double yc = 0.0, zc = 0.0;     // centre of a circle or annulus
  double radio = 0.0;
  double reduccion_radio = 0.0;  // taken off `radio` before an annulus's points are generated
  double area_anillo = 0.0;
  TablaFija<double, 1, kMaxPuntos> y{0.0};  // outline points or bar centres
  TablaFija<double, 1, kMaxPuntos> z{0.0};
  int num_puntos_contorno = 0;
  TReales contorno_y;  // copy of the outline made by the point generation
  TReales contorno_z;
  char16_t tipo = u' ';
  // Imposed deformation (the file's predeformation line): the strain
  //   predef_eps + predef_curv (z - ysup) + predef_curv_y y
  // at the point (y, z) of the section, whatever the angle of the strain plane added to it. The
  // file gives the first two for the section as its reader turns it over, before any move of its
  // origin; the moves of the section carry the field with the points (mueve_deformacion_impuesta,
  // plano_deformacion.hpp), so that a section centred or moved carries what it carried as read.
  double predef_eps = 0.0;   // imposed strain at z = ysup on the z axis
  double predef_curv = 0.0;  // its growth per metre of z (1/m)
  // Its growth per metre of y (1/m): only a section turned in memory has one; the file cannot
  // hold it, and 0 is the value of every part read or built.
  double predef_curv_y = 0.0;
  double def_adic_eps = 0.0;   // additional strain set by analyses; added to predef_eps
  double def_adic_curv = 0.0;  // additional curvature set by analyses; added to predef_curv
  int num_barras = 0;
  double diametro = 0.0;
  bool inactiva = false;  // left out of limits, properties and drawings
  std::string capa;       // drawing layer
  int color = 0;          // drawing colour of the bars; 0 = the drawing's default
  double chapa_c1 = 0.0, chapa_b1 = 0.0, chapa_c2 = 0.0, chapa_e1 = 0.0, chapa_bt = 0.0,
         chapa_eint1 = 0.0;
  double chapa_ancho_libre = 0.0;  // chapa_bt - chapa_c1 - chapa_eint1 - chapa_b1 - chapa_c2
  double angulo = 0.0;             // direction of a plate, in (-pi/2, pi/2]
  bool es_chapa = false;
  bool chapa_compacta = false;  // not reduced for buckling
  // Works whole in the check at hand, its class being below 4 (in memory only: reading the
  // section clears it).
  bool chapa_entera = false;
  std::string material_extra = "X";
  char16_t tipo_secundario = u' ';
  double factor = 1.0;
  bool operator==(const parte&) const = default;
};

// One cross-section.
struct seccion {
  std::string nombre;
  std::string tipo;  // at most 4 characters: "Gen", "Cir" (z upwards in the file), "PDef", "Pten" ...
  int cierre_entero = 2;
  TablaFija<bool, 1, 7> cierre_opciones{true};
  double cierre_real = 0.03;
  int num_partes = 0;  // 0..50
  TablaFija<parte, 1, kMaxPartes> partes;
  // The seven reals of the line before the closing line: slot 1 = value 1, 6 = value 2,
  // 7 = value 3, 8 = value 4, 9 = value 6, 10 = value 5, 11 = value 7; slots 4 and 5 hold Iy and Iz
  // of a pier type section.
  TablaFija<double, 1, 11> cierre_reales{0.0};
  int num_cercos = 0;
  Arreglo<TCerco> cercos;
  bool operator==(const seccion&) const = default;
};

// A section to be written as a stack of trapezoids.
struct TSeccionPorTrapecios {
  std::string nombre;
  int num_trapecios = 0;  // 0..20
  TablaFija<double, 1, kMaxTrapeciosSeccion> b_sup{0.0};
  TablaFija<double, 1, kMaxTrapeciosSeccion> b_inf{0.0};
  TablaFija<double, 1, kMaxTrapeciosSeccion> canto{0.0};
};
