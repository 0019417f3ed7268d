#pragma once
// The ruled surface of variable curvature between two straight edges, written as a DXF drawing.
//
// Lengths in metres, alpha in degrees; the drawing's point (x, y, z) is the section's abscissa and
// its (y, z). The surface runs along x from 0 to L. Its first edge is the line parallel to x
// through P0 = (y0, z0) = (0, L tan alpha); its second edge goes straight from (yi, zi) at x = 0
// to (yf, zf) at x = L. Section i (x = i L / nSecLong) is the arc of a circle through P0 and the
// point P1 of the second edge; its curvature 1/R varies linearly from 1/Ri to 1/Rf, and of the
// two centres on the bisector of P0 P1 it takes the lower one. The drawing holds, on layer
// "BASE", one 3D polyline per section (nSecTransv + 1 points along its arc, from P0 to P1) and
// then one per arc point along x (nSecLong + 1 points), colour 1, line type "CONTINUOUS",
// handles from 100.
//
// Data that give no real circle (the two points of a section with the same y, a radius below half
// their distance or negative, no divisions, or values that are not finite numbers) are refused
// before the drawing is created: the message names the section, and no file is written.

#include <string>
#include <vector>

#include "common/tabla.hpp"

// The ten values of the surface, with their defaults.
struct DatosSuperficieCurvatura {
  double alfa = 0.0;  // angle of the first edge, degrees
  double L = 3.63227;
  double yi = 2.126;
  double zi = -0.117;
  double Ri = 1.23;
  double yf = 0.21;
  double zf = -0.375;
  double Rf = 1000000.0;
  int nSecLong = 10;
  int nSecTransv = 10;
};

// One section of the surface: its abscissa, circle, edge points and the points of its arc.
struct SeccionSuperficie {
  double x = 0.0;
  double R = 0.0;
  double yc = 0.0, zc = 0.0;
  double y0 = 0.0, z0 = 0.0;  // first edge
  double y1 = 0.0, z1 = 0.0;  // second edge
  TReales y, z;               // nSecTransv + 1 points, from the first edge to the second
};

inline constexpr const char* kSuperficieDivisiones =
    "Superficie sin solución: nSecLong y nSecTransv deben ser enteros mayores que cero";
// The following three are followed by the section number (0 to nSecLong).
inline constexpr const char* kSuperficieMismaY =
    "Superficie sin solución: los dos puntos tienen la misma y en la sección ";
inline constexpr const char* kSuperficieRadio =
    "Superficie sin solución: el radio es menor que la mitad de la distancia entre los dos "
    "puntos en la sección ";
inline constexpr const char* kSuperficieNoValida =
    "Superficie sin solución: datos no válidos en la sección ";

// The nSecLong + 1 sections of the surface. An empty text when all have a real circle; otherwise
// the message of the first one that has none (and `secciones` holds those before it).
std::string calcula_superficie_curvatura(const DatosSuperficieCurvatura& d,
                                         std::vector<SeccionSuperficie>& secciones);

// Writes the surface as the drawing `nombre_archivo` from the templates of the program folder.
// Data with no real circle show their message and write nothing: false.
bool escribe_superficie_dxf(const DatosSuperficieCurvatura& d, const std::string& nombre_archivo);

// The folder field with a final "\" (an empty field stays empty).
std::string carpeta_superficie_dxf(const std::string& carpeta);
// The file-name field with ".DXF" added unless its extension, in upper case, is "DXF".
std::string nombre_superficie_dxf(const std::string& nombre);
