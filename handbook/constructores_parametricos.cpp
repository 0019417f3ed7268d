// Parametric section builders and the rectangle generator's bounds and names. Each builder starts
// from an empty record, so a section built here carries nothing of the one the object held before
// (parts beyond its own, links, plate data); the caller checks its entries before calling.

#include "handbook/constructores_parametricos.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "section/seccion.hpp"

namespace app {

namespace {

constexpr int kLeyHormigon = 1;
constexpr int kLeyAcero = 2;

// A part of the given kind and material, everything else at its default.
parte& nueva_parte(TSeccion& s, int n, char16_t tipo, int ley, const std::string& material) {
  parte& p = s.datos.partes[n];
  p = parte{};
  p.tipo = tipo;
  p.ley = ley;
  p.material = material;
  p.archivo_material = material + ".MAT";
  return p;
}

// Concrete rectangle b × h from the reference ordinate 0: one trapezoid, points regenerated.
void parte_rectangulo(TSeccion& s, double b, double h, const std::string& hormigon) {
  parte& p = nueva_parte(s, 1, u'T', kLeyHormigon, hormigon);
  p.ysup = 0.0;
  p.num_trapecios = 1;
  p.b_sup[1] = b;
  p.b_inf[1] = b;
  p.canto[1] = h;
  s.GeneraPuntosParte(1);
}

// A row of n bars of diameter `diametro` (m) at the level z across the width b, edge distance d.
void parte_barras(TSeccion& s, int k, double b, double d, int n, double diametro, double z,
                  const std::string& acero) {
  parte& p = nueva_parte(s, k, u'P', kLeyAcero, acero);
  p.diametro = diametro;
  // The edge distance only places the bars; the part keeps their positions.
  p.num_barras = n;
  p.num_puntos = n;
  for (int j = 1; j <= n; ++j) {
    p.y[j] = y_barra(b, d, n, j);
    p.z[j] = z;
  }
}

// A closed polygon: the points given, then the first one again.
void parte_poligono(TSeccion& s, int k, int ley, const std::string& material,
                    const std::vector<std::pair<double, double>>& puntos) {
  parte& p = nueva_parte(s, k, u'X', ley, material);
  int i = 0;
  for (const auto& [y, z] : puntos) {
    ++i;
    p.y[i] = y;
    p.z[i] = z;
  }
  ++i;
  p.y[i] = puntos.front().first;
  p.z[i] = puntos.front().second;
  p.num_puntos = i;
}

void inicia_registro(TSeccion& s, const std::string& nombre, const std::string& tipo, int partes) {
  s.datos = seccion{};
  s.PuntosComoConstruidos();
  s.datos.nombre = nombre;
  s.datos.tipo = tipo;
  s.datos.num_partes = partes;
  s.nombre_archivo = nombre;
}

// trunc of a long double quotient, kept within int (a count beyond it is as good as endless).
int trunca_extendido(long double q) {
  if (q >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (q <= static_cast<long double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(q);  // toward zero
}

std::string entero_nombre(double x) { return std::to_string(redondea_par(x)); }

}  // namespace

double y_barra(double b, double d, int n, int j) {
  if (n < 2) return 0.0;
  return -b / 2 + d + (b - 2 * d) * (j - 1) / (n - 1);
}

void ConstruyeSeccionRectangularP(TSeccion& s, const std::string& nombre, double b, double h,
                                  double r, const std::vector<CapaArmadura>& capas,
                                  const std::string& hormigon, const std::string& acero) {
  inicia_registro(s, nombre, "RecP", static_cast<int>(capas.size()) + 1);
  parte_rectangulo(s, b, h, hormigon);
  for (std::size_t i = 0; i < capas.size(); ++i) {
    const CapaArmadura& c = capas[i];
    // A negative count is a layer without bars, as 0 is.
    const int n = static_cast<int>(std::clamp(trunca(c.num_barras), 0LL, 1LL * INT_MAX));
    parte_barras(s, static_cast<int>(i) + 2, b, r, n, c.diametro_mm / 1000, c.z, acero);
  }
}

void ConstruyeSeccionMixta(TSeccion& s, const std::string& nombre, const DimensionesCajon& d,
                           const std::string& hormigon, const std::string& acero) {
  inicia_registro(s, nombre, "Gen", 6);
  const double b1 = d.b1, b2 = d.b2, b3 = d.b3, b4 = d.b4;
  const double h1 = d.h1, h2 = d.h2, h3 = d.h3;
  const double hcaj = d.hcaj, bs = d.b_ala_sup, bi = d.b_ala_inf;
  const double e1 = d.e_ala_sup, e2 = d.e_alma, e3 = d.e_ala_inf;

  // Axes of the webs at the top flanges, and the slope of the webs.
  const double yL = -b1 / 2 + b2 + b3 / 2;
  const double yR = b1 / 2 - b2 - b3 / 2;
  const double alfa = angulo_vector(hcaj, yR - bi / 2);
  const double t = tangente_segura(alfa);
  const double k = std::cos(alfa);
  const double z_sup = -h2 - e1;           // underside of the top flanges
  const double z_inf = -h2 - hcaj + e3;    // top of the bottom flange
  const double z_fondo = -h2 - hcaj;       // underside of the box

  parte_poligono(s, 1, kLeyHormigon, hormigon,
                 {{b1 / 2, 0.0},
                  {-b1 / 2, 0.0},
                  {-b1 / 2, -h1},
                  {-b1 / 2 + b2, -h2},
                  {-b1 / 2 + b2 + b3, -h2},
                  {-b1 / 2 + b2 + b3 + b4, -h3},
                  {b1 / 2 - b2 - b3 - b4, -h3},
                  {b1 / 2 - b2 - b3, -h2},
                  {b1 / 2 - b2, -h2},
                  {b1 / 2, -h1}});
  for (const auto& [k_parte, y0] : {std::pair{2, yL}, std::pair{3, yR}})
    parte_poligono(s, k_parte, kLeyAcero, acero,
                   {{y0 + bs / 2, -h2}, {y0 - bs / 2, -h2}, {y0 - bs / 2, z_sup},
                    {y0 + bs / 2, z_sup}});
  parte_poligono(s, 4, kLeyAcero, acero,
                 {{bi / 2 + t * e3, z_inf}, {-bi / 2 - t * e3, z_inf}, {-bi / 2, z_fondo},
                  {bi / 2, z_fondo}});
  // The webs: the left one leans out by +t over its height, the right one by -t.
  const double alto_alma = hcaj - e1 - e3;
  for (const auto& [k_parte, y0, signo] : {std::tuple{5, yL, 1.0}, std::tuple{6, yR, -1.0}}) {
    const double p1 = y0 + e2 / (2 * k);
    const double p2 = p1 - e2 / k;
    const double p3 = p2 + signo * t * alto_alma;
    const double p4 = p3 + e2 / k;
    parte_poligono(s, k_parte, kLeyAcero, acero,
                   {{p1, z_sup}, {p2, z_sup}, {p3, z_inf}, {p4, z_inf}});
  }
}

void ConstruyeSeccionbxh(TSeccion& s, int n1, int n2, double b, double h, double c, double fi,
                         const std::string& prefijo, const std::string& hormigon,
                         const std::string& acero) {
  inicia_registro(s, nombre_seccion_rectangular(prefijo, b, h, n1, n2, fi), "Rec2", n2 + 1);
  parte_rectangulo(s, b, h, hormigon);
  const double diametro = fi / 1000;
  const double d = c + diametro / 2;
  for (int i = 1; i <= n2; ++i) {
    const int n = (i == 1 || i == n2) ? n1 : 2;
    double z;
    if (i == n2)
      z = h - d;  // a single row lies at the bottom too
    else if (i == 1)
      z = d;
    else
      z = d + (h - 2 * d) * (i - 1) / (n2 - 1);
    parte_barras(s, i + 1, b, d, n, diametro, z, acero);
  }
  for (int k = 1; k <= n2 + 1; ++k) {
    s.datos.partes[k].es_chapa = false;
    s.datos.partes[k].chapa_compacta = true;
  }
}

std::string nombre_seccion_rectangular(const std::string& prefijo, double b, double h, int n1,
                                       int n2, double fi) {
  return prefijo + "R" + entero_nombre(100 * b) + "x" + entero_nombre(100 * h) + "-" +
         std::to_string(n1) + "_" + std::to_string(n2) + "-" + entero_nombre(fi);
}

int numero_valores_generador(double minimo, double maximo, double paso) {
  const long double q = (static_cast<long double>(maximo) - static_cast<long double>(minimo)) /
                        static_cast<long double>(paso);
  const int t = trunca_extendido(q);
  return t == INT_MAX ? INT_MAX : t + 1;
}

int barras_minimas(double x) {
  const int t = trunca_extendido((static_cast<long double>(x) - 0.1L) / 0.3L);
  return t >= 1 ? t + 1 : 2;
}

int barras_maximas(double x) {
  const int t = trunca_extendido((static_cast<long double>(x) - 0.1L) / 0.05L);
  return t > 2 ? t : 2;
}

void AlmacenaSeccionParametrica(TSeccion& s, const std::string& carpeta_proyecto) {
  s.carpeta_seccion = carpeta_proyecto + "Secciones\\";
  s.materiales.carpeta = carpeta_proyecto + "Materiales\\";
  for (int k = 1; k <= s.datos.num_partes; ++k) {
    s.materiales.leyes[k].nombre = s.datos.partes[k].material;
    s.materiales.LeeMaterial(k);
  }
  s.EscribeSeccionGolt(true, false);
  s.nombre_archivo = s.datos.nombre;
  s.LeeArchivoSec(true, "", false, true);
}

}  // namespace app
