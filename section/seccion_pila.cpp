// A pier type section as a full section: concrete shaft, the bars of its faces and the pivot fibre.

#include "section/seccion_pila.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

constexpr double kDosPiPila = 2.0 * std::numbers::pi;
// Distance from the faces to the bar centres.
constexpr double kRecubrimiento = 0.05;
constexpr double kDiametroDefecto = 0.025;
// Outline points of a circle whose bar count gives fewer than 3 sides.
constexpr int kPuntosCirculoMinimo = 37;

struct Material {
  std::string nombre;
  int ley;
};

void asigna_material(parte& p, const Material& m) {
  p.material = m.nombre;
  p.archivo_material = m.nombre + ".mat";
  p.ley = m.ley;
}

// A bar part of `n` bars (a negative count, which no face can hold, gives none) placed by
// `coloca(i, y, z)`, i = 1..n.
template <class Coloca>
void barras(parte& p, int n, double diametro, const Material& acero, Coloca coloca) {
  if (n < 0) n = 0;
  p.tipo = u'P';
  p.ysup = diametro;
  p.num_barras = n;
  p.num_puntos = n;
  p.predef_eps = 0.0;
  p.predef_curv = 0.0;
  asigna_material(p, acero);
  for (int i = 1; i <= n; ++i) coloca(i, p.y[i], p.z[i]);
}

// Bars on a circle of radius r about (0, zc), the first at angle 0.
void barras_circulo(parte& p, int n, double r, double zc, double diametro,
                    const Material& acero) {
  barras(p, n, diametro, acero, [&](int i, double& y, double& z) {
    const double theta = kDosPiPila * (i - 1) / n;
    y = r * std::cos(theta);
    z = zc + r * std::sin(theta);
  });
}

// Position of bar i of n spread evenly from a to a + largo; a single bar lies at the middle.
double reparto(double a, double largo, int i, int n) {
  if (n == 1) return a + largo / 2.0;
  return a + largo * (i - 1) / (n - 1);
}

// Bars of a depth face between its corner bars: n - 2 bars at a + i largo / (n - 1).
double reparto_interior(double a, double largo, int i, int n) { return a + i * largo / (n - 1); }

void fibra_pivote(parte& p, double canto) {
  p.tipo = u'f';
  p.ysup = 0.001;
  p.num_barras = 1;
  p.num_puntos = 1;
  p.y[1] = 0.0;
  p.z[1] = canto * 4.0 / 7.0;
  p.predef_eps = 0.0;
  p.predef_curv = 0.0;
  asigna_material(p, {"ficticio", 3});
}

void hormigon(parte& p, char16_t tipo, const Material& m) {
  p.tipo = tipo;
  p.predef_eps = 0.0;
  p.predef_curv = 0.0;
  asigna_material(p, m);
}

void convierte_circular(const seccion_pila& pila, seccion& s, const Material& hormigon_,
                        const Material& acero, double diametro) {
  const double D = pila.ancho;
  const double Di = pila.ancho_interior;
  const bool hueca = Di != 0.0;
  s.tipo = "Cir";
  s.num_partes = hueca ? 4 : 3;
  // The outline takes as many points as the shaft has outer bars (the reader draws the circle
  // with one side fewer); too few bars for a circle get a finer one.
  const int n = pila.num_puntos_exterior;
  const int puntos = n >= 4 ? n : kPuntosCirculoMinimo;
  parte& c = s.partes[1];
  c.ysup = 0.0;
  c.radio = D / 2.0;
  c.yc = 0.0;
  c.zc = D / 2.0;
  if (!hueca) {
    hormigon(c, u'C', hormigon_);
    c.num_puntos = puntos;
  } else {
    // The ring as one outline, as the hollow rectangle's: the outer circle, then the void run the
    // other way from the slit at angle 0, and back to the start. Every reader moves it with the
    // rest of the section and takes the void out of its area. Solid as drawn with z upwards, the
    // frame of the "Cir" file.
    hormigon(c, u'X', hormigon_);
    coloca_contorno_anillo(c, puntos - 1, puntos - 1, D / 2.0, Di / 2.0, kDosPiPila, true);
  }
  barras_circulo(s.partes[2], n, D / 2.0 - kRecubrimiento, D / 2.0, diametro, acero);
  if (hueca)
    barras_circulo(s.partes[3], pila.num_puntos_interior, Di / 2.0 + kRecubrimiento, D / 2.0,
                   kDiametroDefecto, acero);
  fibra_pivote(s.partes[s.num_partes], D);
}

void convierte_rectangular(const seccion_pila& pila, seccion& s, const Material& hormigon_,
                           const Material& acero, double diametro) {
  const double B = pila.ancho, H = pila.canto;
  const double Bi = pila.ancho_interior, Hi = pila.canto_interior;
  const double ey = (B - Bi) / 2.0, ez = (H - Hi) / 2.0;
  const double r = kRecubrimiento;
  const bool hueca = Bi != 0.0;
  s.tipo = "Gen";
  s.num_partes = hueca ? 10 : 6;

  parte& c = s.partes[1];
  hormigon(c, u'X', hormigon_);
  const double contorno[10][2] = {{0, 0},           {B, 0},       {B, H},
                                  {0, H},           {0, 0},       {ey, ez},
                                  {ey, ez + Hi},    {ey + Bi, ez + Hi},
                                  {ey + Bi, ez},    {ey, ez}};
  c.num_puntos = hueca ? 10 : 4;
  for (int i = 1; i <= c.num_puntos; ++i) {
    c.y[i] = contorno[i - 1][0];
    c.z[i] = contorno[i - 1][1];
  }

  const int Nb = pila.barras_exterior[1], Nh = pila.barras_exterior[2];
  const int Nbi = pila.barras_interior[1], Nhi = pila.barras_interior[2];
  // Outer faces: bottom, y = r, top, y = B - r.
  barras(s.partes[2], Nb, diametro, acero, [&](int i, double& y, double& z) {
    y = reparto(r, B - 2 * r, i, Nb);
    z = r;
  });
  barras(s.partes[3], Nh - 2, diametro, acero, [&](int i, double& y, double& z) {
    y = r;
    z = reparto_interior(r, H - 2 * r, i, Nh);
  });
  barras(s.partes[4], Nb, diametro, acero, [&](int i, double& y, double& z) {
    y = reparto(r, B - 2 * r, i, Nb);
    z = H - r;
  });
  barras(s.partes[5], Nh - 2, diametro, acero, [&](int i, double& y, double& z) {
    y = B - r;
    z = reparto_interior(r, H - 2 * r, i, Nh);
  });
  // Inner faces, outside the void's edges.
  barras(s.partes[6], Nbi, kDiametroDefecto, acero, [&](int i, double& y, double& z) {
    y = reparto(ey - r, Bi + 2 * r, i, Nbi);
    z = ez - r;
  });
  barras(s.partes[7], Nhi - 2, kDiametroDefecto, acero, [&](int i, double& y, double& z) {
    y = ey - r;
    z = reparto_interior(ez - r, Hi + 2 * r, i, Nhi);
  });
  barras(s.partes[8], Nbi, kDiametroDefecto, acero, [&](int i, double& y, double& z) {
    y = reparto(ey - r, Bi + 2 * r, i, Nbi);
    z = ez + Hi + r;
  });
  barras(s.partes[9], Nhi - 2, kDiametroDefecto, acero, [&](int i, double& y, double& z) {
    y = ey + Bi + r;
    z = reparto_interior(ez - r, Hi + 2 * r, i, Nhi);
  });
  fibra_pivote(s.partes[s.num_partes], H);
}

}  // namespace

void convierte_seccion_pila(const seccion_pila& pila, seccion& s, double resistencia_hormigon,
                            double limite_elastico) {
  s.nombre = TituloObra;
  const Material hormigon_{"HA-" + entero_a_texto(trunca(resistencia_hormigon / 10.0)), 1};
  const Material acero{"B-" + entero_a_texto(trunca((limite_elastico - 100.0) / 10.0)) + "-S", 2};
  const double diametro = pila.diametro_barras != 0.0 ? pila.diametro_barras : kDiametroDefecto;
  if (pila.tipo == 0)
    convierte_circular(pila, s, hormigon_, acero, diametro);
  else if (pila.tipo == 1)
    convierte_rectangular(pila, s, hormigon_, acero, diametro);
}
