#pragma once
// Sections at the bounds of the torsion constant (section/torsion_seccion.hpp), built in memory
// and written through the suite's own section writer, shared by the tests of those bounds, their
// benchmark (section/bench/bench_torsion.cpp) and the seeds of the fuzz target: outlines that cross
// many times, crowds of small holes, plates thin beside their width, sizes far from any bridge's,
// and plain sections beside them whose constant has a closed form.
//
// Units: metres. Every part is of law 1, steel "S355" (E = 210 GPa); a reader of the files needs
// that law's file, S355.MAT, in its materials folder (section/tests/data has one). The y axis is
// horizontal, z as the section file holds it; outlines are closed by their first point repeated.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"

namespace casos_torsion {

using Puntos = std::vector<std::pair<double, double>>;

// An empty section named `nombre` (its file is <nombre>.SEC), of kind "GEN", with law 1 S355.
inline TSeccion seccion(const std::string& nombre) {
  TSeccion s;
  s.datos.nombre = nombre;
  s.datos.tipo = "GEN";
  s.materiales.leyes[1].nombre = "S355";
  s.materiales.leyes[1].modulo = 210e6;
  return s;
}

// Appends a part of kind `tipo` ('X' solid, 'H' hole) with the points given. As in the section's
// sums, a part run one way adds and run the other way takes away: a hole runs against its solid.
inline void anade(TSeccion& s, char16_t tipo, const Puntos& puntos) {
  parte& p = s.datos.partes[++s.datos.num_partes];
  p.tipo = tipo;
  p.ley = 1;
  p.material = "S355";
  p.num_puntos = static_cast<int>(puntos.size());
  for (int i = 1; i <= p.num_puntos; ++i) {
    p.y[i] = puntos[i - 1].first;
    p.z[i] = puntos[i - 1].second;
  }
}

// A rectangle b wide and h deep with its corner of least y and z at (y0, z0).
inline Puntos rectangulo(double y0, double z0, double b, double h) {
  return {{y0, z0}, {y0, z0 + h}, {y0 + b, z0 + h}, {y0 + b, z0}, {y0, z0}};
}

// A regular polygon of `lados` sides inscribed in the circle of radius r about (yc, zc), its first
// point at the least z, closed, run so that it adds its area in a "GEN" section (counter-clockwise
// as drawn with z downwards).
inline Puntos poligono(double yc, double zc, double r, int lados) {
  Puntos p;
  for (int i = 0; i <= lados; ++i) {
    const double a = -std::numbers::pi / 2 - 2 * std::numbers::pi * (i % lados) / lados;
    p.emplace_back(yc + r * std::cos(a), zc + r * std::sin(a));
  }
  return p;
}

// A star of `puntos` points on the circle of radius r about (yc, zc), each point `paso` places on
// from the one before (499 and 200: chords that cross one another some 99,000 times), turned by
// `giro` rad.
inline Puntos estrella(double yc, double zc, double r, double giro, int puntos = 499,
                       int paso = 200) {
  Puntos p;
  for (int i = 0; i < puntos; ++i) {
    const double a = giro + 2 * std::numbers::pi * paso * i / puntos;
    p.emplace_back(yc + r * std::cos(a), zc + r * std::sin(a));
  }
  return p;
}

// `n` stars of 499 points and 1 m radius, each 0.3 m and 0.2 m on from the one before and turned
// 0.1 rad further: their chords cross within each star and from star to star (built in memory: a
// reader refuses an outline that crosses itself).
inline TSeccion estrellas(int n) {
  TSeccion s = seccion("Estrellas" + std::to_string(n));
  for (int j = 0; j < n; ++j) anade(s, u'X', estrella(0.3 * j, 0.2 * j, 1.0, 0.1 * j));
  return s;
}

// `n` discs of 499 sides and 1 m radius, each 0.02 m on from the one before: every two cross
// each other twice, no outline crosses itself (what a section file may hold).
inline TSeccion discos_solapados(int n) {
  TSeccion s = seccion("Discos" + std::to_string(n));
  for (int j = 0; j < n; ++j) anade(s, u'X', poligono(0.02 * j, 1.0, 1.0, 499));
  return s;
}

// A plate b wide and t thick.
inline TSeccion placa(const std::string& nombre, double b, double t) {
  TSeccion s = seccion(nombre);
  anade(s, u'X', rectangulo(-b / 2, 0.0, b, t));
  return s;
}

// A square of side a centred on y = 0.
inline TSeccion cuadrado(const std::string& nombre, double a) {
  TSeccion s = seccion(nombre);
  anade(s, u'X', rectangulo(-a / 2, 0.0, a, a));
  return s;
}

// A 1 m square with a grid of k x k round holes of `lados` sides and radius r, one in the middle
// of each cell (the square runs clockwise in (y, z), the holes the other way).
inline TSeccion cuadrado_con_huecos(const std::string& nombre, int k, int lados, double r) {
  TSeccion s = cuadrado(nombre, 1.0);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j)
      anade(s, u'H', poligono(-0.5 + (i + 0.5) / k, (j + 0.5) / k, r, lados));
  return s;
}

// A disc of diameter D with a concentric hole of diameter d, both polygons of `lados` sides, the
// hole run the other way round.
inline TSeccion anillo(const std::string& nombre, double D, double d, int lados) {
  TSeccion s = seccion(nombre);
  anade(s, u'X', poligono(0.0, D / 2, D / 2, lados));
  Puntos hueco = poligono(0.0, D / 2, d / 2, lados);
  std::reverse(hueco.begin(), hueco.end());
  anade(s, u'H', hueco);
  return s;
}

// A 0.1 x 0.2 m rectangle (0.1 wide) and a part without area, three points on one line, that
// reaches `alcance` metres along y.
inline TSeccion rectangulo_y_linea(const std::string& nombre, double alcance) {
  TSeccion s = seccion(nombre);
  anade(s, u'X', rectangulo(-0.05, 0.0, 0.1, 0.2));
  anade(s, u'X', {{0.0, 0.0}, {alcance, 0.0}, {0.0, 0.0}});
  return s;
}

// A 1 m square with k vertical slots from near its top, each `ancho` wide and `largo` long, as
// holes: at each slot's two ends the warping is singular, and the value settles slowly.
inline TSeccion cuadrado_con_ranuras(const std::string& nombre, int k, double ancho, double largo) {
  TSeccion s = cuadrado(nombre, 1.0);
  for (int i = 0; i < k; ++i)
    anade(s, u'H', rectangulo(-0.5 + (i + 0.5) / k - ancho / 2, 0.05, ancho, largo));
  return s;
}

// The same slots as solid strips laid over the square (parts that overlap add: the section is
// twice as stiff there): both sides of each strip are meshed, and the factor of the mesh grows.
inline TSeccion cuadrado_con_tiras(const std::string& nombre, int k, double ancho, double largo) {
  TSeccion s = cuadrado(nombre, 1.0);
  for (int i = 0; i < k; ++i)
    anade(s, u'X', rectangulo(-0.5 + (i + 0.5) / k - ancho / 2, 0.05, ancho, largo));
  return s;
}

// n concentric polygons of 499 sides, 1 m down to 0.1 m in radius, solid and hole in turn: n / 2
// rings whose crowded points make a fine mesh from the start.
inline TSeccion anillos_concentricos(const std::string& nombre, int n) {
  TSeccion s = seccion(nombre);
  for (int j = 0; j < n; ++j)
    anade(s, j % 2 == 0 ? u'X' : u'H', poligono(0, 0, 1.0 - 0.9 * j / n, 499));
  return s;
}

// 50 parts of 499 points zigzagging between the corners (0, 0) and (1, 1), each point a micron on
// from the one before: 25,000 long edges side by side that all overlap one another.
inline TSeccion zigzags(const std::string& nombre) {
  TSeccion s = seccion(nombre);
  for (int j = 0; j < 50; ++j) {
    Puntos p;
    for (int i = 0; i < 499; ++i) {
      const double t = (j * 499 + i) * 1e-6;
      p.emplace_back(i % 2 == 0 ? t : 1.0 + t, i % 2 == 0 ? 0.0 : 1.0);
    }
    anade(s, u'X', p);
  }
  return s;
}

// Writes `s` through the suite's section writer into `carpeta` (system form, ending in "\") as
// <name>.SEC, then reads that file back into a new object as the frame reader does (laws from
// `materiales`, system form ending in "\"), with the abscissas kept as written.
inline TSeccion escribe_y_lee(TSeccion s, const std::string& carpeta,
                              const std::string& materiales) {
  s.carpeta_seccion = carpeta;
  s.EscribeSeccionGolt(false, false);
  TSeccion leida;
  leida.carpeta_seccion = carpeta;
  leida.materiales.carpeta = materiales;
  leida.nombre_archivo = s.datos.nombre + ".SEC";
  struct Abscisas {
    bool antes = ConservaAbscisas;
    Abscisas() { ConservaAbscisas = true; }
    ~Abscisas() { ConservaAbscisas = antes; }
  } abscisas;
  leida.LeeArchivoSec(false, "", false, false);
  return leida;
}

}  // namespace casos_torsion
