// The parametric plate sections (see the header for the conventions). Each plate is listed from
// the top down with its corners in the order of the top-down listing; the finishing step reverses
// both orders at once.

#include "handbook/generador_parametrico.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/numeros.hpp"
#include "section/seccion.hpp"

namespace app {

namespace {

// Entry i of a plate list; 0 when the list is shorter.
double valor(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; }

// Thin-plate data of a plate: outstands c (both sides), internal panel b1, thickness e1, total
// width bt, thickness of the webs it rests on eint.
struct DatosChapa {
  double c, b1, e1, bt, eint;
};

// A part from an empty record: law 1 of the material, kind 'X'.
parte parte_nueva(const std::string& material) {
  parte p;
  p.tipo = u'X';
  p.ley = 1;
  p.material = material;
  p.archivo_material = material + ".MAT";
  return p;
}

// The four-corner plate part n with the corners (y, z) in order and the fifth point closing it.
void pon_chapa(seccion& d, int n, const std::string& material, const double (&esquinas)[4][2],
               const DatosChapa& c) {
  parte p = parte_nueva(material);
  p.num_puntos = 5;
  for (int i = 0; i < 4; ++i) {
    p.y[i + 1] = esquinas[i][0];
    p.z[i + 1] = esquinas[i][1];
  }
  p.y[5] = p.y[1];
  p.z[5] = p.z[1];
  p.es_chapa = true;
  p.chapa_c1 = p.chapa_c2 = c.c;
  p.chapa_b1 = c.b1;
  p.chapa_e1 = c.e1;
  p.chapa_bt = c.bt;
  p.chapa_eint1 = c.eint;
  p.chapa_ancho_libre = p.chapa_bt - p.chapa_c1 - p.chapa_eint1 - p.chapa_b1 - p.chapa_c2;
  d.partes[n] = std::move(p);
}

// A horizontal plate of width b and thickness t, centred on y = yc, its top at z = arriba.
void chapa_horizontal(seccion& d, int n, const std::string& m, double b, double t, double arriba,
                      const DatosChapa& c, double yc = 0.0) {
  const double esquinas[4][2] = {{yc - b / 2, arriba},
                                 {yc - b / 2, arriba - t},
                                 {yc + b / 2, arriba - t},
                                 {yc + b / 2, arriba}};
  pon_chapa(d, n, m, esquinas, c);
}

// A web of height h between y = izquierda and y = izquierda + t, its top at z = arriba.
void alma(seccion& d, int n, const std::string& m, double izquierda, double t, double h,
          double arriba) {
  const double esquinas[4][2] = {{izquierda, arriba},
                                 {izquierda, arriba - h},
                                 {izquierda + t, arriba - h},
                                 {izquierda + t, arriba}};
  pon_chapa(d, n, m, esquinas, {0.0, h, t, h, 0.0});
}

void seccion_i(seccion& d, const std::string& m, const std::vector<double>& b,
               const std::vector<double>& e) {
  const double B0 = valor(b, 0), B1 = valor(b, 1), B2 = valor(b, 2);
  const double T0 = valor(e, 0), T1 = valor(e, 1), T2 = valor(e, 2);
  chapa_horizontal(d, 1, m, B0, T0, 0.0, {(B0 - T1) / 2, 0.0, T0, B0, T1});
  alma(d, 2, m, -T1 / 2, T1, B1, -T0);
  chapa_horizontal(d, 3, m, B2, T2, -T0 - B1, {(B2 - T1) / 2, 0.0, T2, B2, T1});
  d.num_partes = 3;
}

void seccion_tubular(seccion& d, const std::string& m, const std::vector<double>& b,
                     const std::vector<double>& e) {
  const double B0 = valor(b, 0), B1 = valor(b, 1);
  const double T0 = valor(e, 0), T1 = valor(e, 1);
  const DatosChapa ala{0.0, B0 - 2 * T1, T0, B0, T1};
  chapa_horizontal(d, 1, m, B0, T0, 0.0, ala);
  alma(d, 2, m, -B0 / 2, T1, B1, -T0);
  alma(d, 3, m, B0 / 2 - T1, T1, B1, -T0);
  chapa_horizontal(d, 4, m, B0, T0, -T0 - B1, ala);
  d.num_partes = 4;
}

void seccion_dos_almas(seccion& d, const std::string& m, const std::vector<double>& b,
                       const std::vector<double>& e, const std::vector<double>& dx) {
  const double B0 = valor(b, 0), B1 = valor(b, 1), B2 = valor(b, 2);
  const double T0 = valor(e, 0), T1 = valor(e, 1), T2 = valor(e, 2);
  const double s = valor(dx, 1);  // the webs' inset from the top plate's edges
  // The top plate's panel takes the inset as it is, also when the outstand is clamped to 0.
  chapa_horizontal(d, 1, m, B0, T0, 0.0, {std::max(s, 0.0), B0 - 2 * T1 - 2 * s, T0, B0, T1});
  alma(d, 2, m, -B0 / 2 + s, T1, B1, -T0);
  alma(d, 3, m, B0 / 2 - s - T1, T1, B1, -T0);
  const double c = std::max((B2 - B0) / 2 + s, 0.0);
  chapa_horizontal(d, 4, m, B2, T2, -T0 - B1, {c, B2 - 2 * T1 - 2 * c, T2, B2, T1});
  d.num_partes = 4;
}

void tubo_circular(seccion& d, const std::string& m, const std::vector<double>& b,
                   const std::vector<double>& e) {
  const double r = valor(b, 0) / 2;
  const double ri = r - valor(e, 0);
  parte p = parte_nueva(m);
  // A hollow section of one outline: the fire reaches its outer boundary alone.
  p.material_extra = "T";
  // A circular tube for the checks: classified by its diameter over its wall, both walls carrying
  // shear; not a plate to be cut into effective widths.
  p.tipo_secundario = u'T';
  p.chapa_b1 = 2 * r;
  p.chapa_e1 = valor(e, 0);
  p.num_puntos = PUNTOS_TUBO_CIRCULAR;
  constexpr int N = 30;  // steps of each circle
  for (int k = 0; k <= N; ++k) {
    const double t = 2 * std::numbers::pi * k / N;
    p.y[k + 1] = std::cos(t) * r;
    p.z[k + 1] = std::sin(t) * r;
    p.y[k + N + 2] = std::cos(-t) * ri;
    p.z[k + N + 2] = std::sin(-t) * ri;
  }
  p.y[PUNTOS_TUBO_CIRCULAR] = p.y[1];
  p.z[PUNTOS_TUBO_CIRCULAR] = p.z[1];
  d.partes[1] = std::move(p);
  d.num_partes = 1;
}

void invierte_puntos(parte& p) {
  const int n = p.num_puntos;
  for (int i = 1; i <= n / 2; ++i) {
    std::swap(p.y[i], p.y[n + 1 - i]);
    std::swap(p.z[i], p.z[n + 1 - i]);
  }
}

}  // namespace

void InvierteOrdenPartes(seccion& datos) {
  const int n = datos.num_partes;
  // n / 2 to the nearest integer, halves to even: for an odd count that may be the middle part,
  // which then exchanges with itself.
  const long long mitad = redondea_par(n / 2.0);
  for (int i = 1; i <= mitad; ++i) std::swap(datos.partes[i], datos.partes[n + 1 - i]);
}

void GeneraSeccionParametrica(TSeccion& s, int tipo, const std::vector<double>& b,
                              const std::vector<double>& e, const std::string& material,
                              const std::vector<double>& dx) {
  if (tipo < SECCION_I || tipo > SECCION_TUBO_CIRCULAR) return;

  // The law first: a material that cannot be read leaves the parts as they were.
  s.materiales.leyes[1].nombre = material;
  s.materiales.LeeMaterial(1);

  seccion& d = s.datos;
  switch (tipo) {
    case SECCION_I:
      seccion_i(d, material, b, e);
      break;
    case SECCION_TUBULAR:
      seccion_tubular(d, material, b, e);
      break;
    case SECCION_DOS_ALMAS:
      seccion_dos_almas(d, material, b, e, dx);
      break;
    default:
      tubo_circular(d, material, b, e);
      break;
  }

  if (tipo != SECCION_TUBO_CIRCULAR) InvierteOrdenPartes(d);
  for (int i = 1; i <= d.num_partes; ++i) {
    parte& p = d.partes[i];
    p.chapa_compacta = false;
    invierte_puntos(p);
  }
  s.AsignaGrupoPartes(1, d.num_partes, 1);
}

}  // namespace app
