#pragma once
// A strip integration of our own, to check the ultimate states and the moment-curvature relation
// of the section engine without its routines: a section of polygons and bars, each with the law
// of its material file as the file gives it (ayuda_ley_archivo.hpp), cut into thin horizontal
// strips, each strip at the stress of the strain at its middle.
//
// Frame and signs: y horizontal, z upwards, as a "Gen" section file holds it; compression
// negative; a positive moment compresses the top (the largest z), as the engine's positive sense
// does once it has turned the file over. Moments are taken about the horizontal axis through the
// homogenised centroid (areas weighted by the moduli of their laws). Units: kN, m.
//
// Failure: the strain plane, scaled from its shape, reaches the last strain of the branch of some
// fibre's law (the concrete's -3.5 per mille at its most compressed fibre, the bars' +-10 per
// mille), and, with `pivote_c`, the strain -2 per mille at 3/7 of the concrete's depth from its
// most compressed fibre (the code's limit for a section wholly in compression). Concrete limits
// nothing in tension. The failure planes of both senses form the boundary of the interaction
// diagram, a closed curve from the uniform tension plane (its end on the tension side) to the
// uniform compression plane and back: the positive sense (+1) compresses the top more, the
// negative one (-1) the bottom.
//
// The laws are those of the program folder's material files, or of the files of another folder
// (laws the test writes itself). The section is also written as a "Gen" file (seccion_gen), so
// that the engine reads the very section that is integrated here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "section/tests/ayuda_ley_archivo.hpp"

namespace integracion_fibras {

// The law of a material of the program folder (data/Materiales), or of the folder given.
inline LeyArchivoPrueba ley_material(const std::string& material,
                                     const std::filesystem::path& carpeta = {}) {
  const std::filesystem::path c =
      carpeta.empty() ? std::filesystem::path(RAIZ_FUENTES) / "data" / "Materiales" : carpeta;
  return lee_ley_archivo_prueba(c / (material + ".MAT"));
}

// `impuesta` and `curvatura`: the imposed strain of the part (its file's predeformation line), at
// a fibre impuesta + curvatura x its depth below the section's top (the file's frame turned over
// about its highest fibre, the part's reference depth 0), added to the strain of the plane; the
// failure strains hold for the total.
struct Poligono {
  std::string material;
  std::vector<std::pair<double, double>> puntos;  // (y, z), not closed
  // A circle of `lados` sides (written as the file's circle, its first point at angle 0).
  int lados = 0;
  double impuesta = 0.0;
  double curvatura = 0.0;
};

struct Barras {
  std::string material;
  double diametro = 0.0;
  std::vector<std::pair<double, double>> puntos;
  double impuesta = 0.0;
  double curvatura = 0.0;
};

inline Poligono rectangulo(const std::string& material, double y0, double z0, double b, double h) {
  return {material, {{y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}}};
}

inline Poligono circulo(const std::string& material, double yc, double zc, double r, int lados) {
  Poligono p{material, {}, lados};
  for (int k = 0; k < lados; ++k) {
    const double a = 2.0 * std::numbers::pi * k / lados;
    p.puntos.push_back({yc + r * std::cos(a), zc + r * std::sin(a)});
  }
  return p;
}

// n bars of diameter d evenly on the circle of radius r about (yc, zc), the first at angle a0.
inline Barras corona(const std::string& material, double d, int n, double yc, double zc, double r,
                     double a0 = 0.0) {
  Barras b{material, d, {}};
  for (int k = 0; k < n; ++k) {
    const double a = a0 + 2.0 * std::numbers::pi * k / n;
    b.puntos.push_back({yc + r * std::cos(a), zc + r * std::sin(a)});
  }
  return b;
}

struct Plano {
  double arriba = 0.0, abajo = 0.0;  // strains of the top and bottom fibres
};

class Seccion {
 public:
  Seccion(std::vector<Poligono> poligonos, std::vector<Barras> barras, bool pivote_c = false,
          std::filesystem::path carpeta_leyes = {})
      : poligonos_(std::move(poligonos)),
        barras_(std::move(barras)),
        pivote_c_(pivote_c),
        carpeta_leyes_(std::move(carpeta_leyes)) {
    for (const Poligono& p : poligonos_)
      for (const auto& [y, z] : p.puntos) extremos(z);
    for (const Barras& b : barras_)
      for (const auto& [y, z] : b.puntos) extremos(z);
    prepara();
  }

  // The section file, type "Gen", z upwards.
  std::string seccion_gen(const std::string& nombre) const {
    std::string t = "Zeb 3.0\r\n**SECCION\r\n" + nombre + "\r\nGen\r\n" +
                    std::to_string(poligonos_.size() + barras_.size()) + " partes\r\n";
    for (const Poligono& p : poligonos_) {
      if (p.lados > 0) {
        const double yc = centro(p, 0), zc = centro(p, 1);
        const double r = std::hypot(p.puntos[0].first - yc, p.puntos[0].second - zc);
        t += "C 0.00\r\n" + std::to_string(p.lados) + " lados\r\n" + numero(r) + "\r\n" +
             numero(yc) + " " + numero(zc) + "\r\n";
      } else {
        t += "X 0.00\r\n" + std::to_string(p.puntos.size()) + " puntos\r\n";
        for (const auto& [y, z] : p.puntos) t += numero(y) + " " + numero(z) + "\r\n";
      }
      t += impuestas(p) + p.material + "\r\n";
    }
    for (const Barras& b : barras_) {
      t += "P " + numero(b.diametro) + "\r\n" + std::to_string(b.puntos.size()) + " barras\r\n";
      for (const auto& [y, z] : b.puntos) t += numero(y) + " " + numero(z) + "\r\n";
      t += impuestas(b) + b.material + "\r\n";
    }
    return t;
  }

  double deformacion(const Plano& p, double z) const {
    return p.arriba + (p.abajo - p.arriba) * (ztop_ - z) / (ztop_ - zbot_);
  }

  double axil(const Plano& p) const {
    double n = 0.0;
    for (const Fibra& f : fibras_)
      n += leyes_[f.ley].tension(deformacion(p, f.z) + f.impuesta) * f.area;
    return n;
  }
  double momento(const Plano& p) const {
    double m = 0.0;
    for (const Fibra& f : fibras_)
      m -= leyes_[f.ley].tension(deformacion(p, f.z) + f.impuesta) * f.area * (f.z - zg_);
    return m;
  }

  // The failure plane of the shape (cos psi, sin psi) (top, bottom strains): psi from 45 degrees
  // (uniform tension) through 135 (symmetric bending) to 225 (uniform compression), the top
  // always the more compressed; in the negative sense the shape (sin psi, cos psi), the bottom
  // the more compressed.
  Plano rotura(double psi, int sentido = 1) const {
    const double a = sentido > 0 ? std::cos(psi) : std::sin(psi);
    const double b = sentido > 0 ? std::sin(psi) : std::cos(psi);
    double lambda = 1e30;
    const Plano forma{a, b};
    for (const Limite& l : limites_) {
      const double e = deformacion(forma, l.z);
      if (e < 0.0 && l.compresion < 0.0)
        lambda = std::min(lambda, (l.compresion - l.impuesta) / e);
      if (e > 0.0 && l.traccion > 0.0) lambda = std::min(lambda, (l.traccion - l.impuesta) / e);
    }
    // Just inside, so that the limiting fibre's rounding never takes it past its law's end.
    lambda *= 1.0 - 1e-9;
    return {lambda * a, lambda * b};
  }

  // The failure plane that carries N in the sense given (the axial force falls as psi grows):
  // the step of a table of the planes of each sense that holds N, then false position (Illinois)
  // within it until the plane's force is N to 1e-11 of the diagram's range. Beyond the ends, the
  // end.
  Plano rotura_para_axil(double N, int sentido = 1) const {
    const std::vector<std::pair<double, double>>& t = tabla(sentido);  // (psi, N), N falling
    if (N >= t.front().second) return rotura(t.front().first, sentido);
    // The first step from the tension end that holds N: the outer plane where a softening law
    // makes the half reach beyond its uniform plane and turn back; none, the half's most extreme.
    std::size_t i = 0;
    while (i + 1 < t.size() && t[i + 1].second > N) ++i;
    if (i + 1 == t.size()) {
      std::size_t k = 0;
      for (std::size_t j = 1; j < t.size(); ++j)
        if (t[j].second < t[k].second) k = j;
      return rotura(t[k].first, sentido);
    }
    const double tolerancia = 1e-11 * (t.front().second - t.back().second);
    double a = t[i].first, fa = t[i].second - N, b = t[i + 1].first, fb = t[i + 1].second - N;
    double m = std::fabs(fa) < std::fabs(fb) ? a : b;
    int lado = 0;
    for (int k = 0; k < 100 && std::min(std::fabs(fa), std::fabs(fb)) > tolerancia &&
                    b - a > 1e-15;
         ++k) {
      m = (a * fb - b * fa) / (fb - fa);
      const double fm = axil(rotura(m, sentido)) - N;
      if ((fm > 0.0) == (fb > 0.0)) {
        b = m;
        fb = fm;
        if (lado == -1) fa *= 0.5;
        lado = -1;
      } else {
        a = m;
        fa = fm;
        if (lado == 1) fb *= 0.5;
        lado = 1;
      }
    }
    return rotura(m, sentido);
  }
  double momento_ultimo(double N, int sentido = 1) const {
    return momento(rotura_para_axil(N, sentido));
  }
  // The end of the diagram in compression: the uniform failure plane, or, where that carries more,
  // the uniform compression capacity at which the diagram is cut (cortado()).
  // A failure plane beyond the uniform one (a law that softens past its peak) moves the end there.
  double axil_compresion() const {
    if (!compresion_hecha_) {
      const double n = axil(rotura(5 * std::numbers::pi / 4));
      const double e = axil_mas_extremo(false);
      axil_compresion_ = e < n - 1e-9 * std::fabs(n) ? e : n;
      cortado_ = con_corte_ && axil({corte_, corte_}) > axil_compresion_;
      if (cortado_) axil_compresion_ = axil({corte_, corte_});
      compresion_hecha_ = true;
    }
    return axil_compresion_;
  }
  // Likewise a plane beyond the uniform one in tension (a hardening law, imposed strains).
  double axil_traccion() const {
    if (!traccion_hecha_) {
      const double n = axil(rotura(std::numbers::pi / 4));
      const double e = axil_mas_extremo(true);
      axil_traccion_ = e > n + 1e-9 * std::fabs(n) ? e : n;
      traccion_hecha_ = true;
    }
    return axil_traccion_;
  }
  // Whether the compression end is the cut at the uniform capacity.
  bool cortado() const {
    axil_compresion();
    return cortado_;
  }
  // The ends of the diagram: the uniform failure planes, their axial force and their moment about
  // the centroid, where both senses meet; at the cut, each sense's moment at the uniform capacity.
  double axil_extremo(bool traccion) const {
    return traccion ? axil_traccion() : axil_compresion();
  }
  double momento_extremo(bool traccion, int sentido = 1) const {
    if (!traccion && cortado()) return momento_ultimo(axil_compresion(), sentido);
    return momento(rotura(traccion ? std::numbers::pi / 4 : 5 * std::numbers::pi / 4));
  }

  // The force of the side asked at which the boundary first meets M coming from that side's end:
  // where the half of the positive sense reaches M when M lies beyond the end's moment, the half
  // of the negative sense when short of it. Scanned from the end in `pasos` steps to N = 0, then
  // bisected; NaN when the half does not reach M on that side.
  double axil_con_momento(double M, bool traccion, int pasos = 100) const {
    const double Ne = axil_extremo(traccion);
    const double M1 = momento_extremo(traccion, 1), M2 = momento_extremo(traccion, -1);
    if (M >= std::min(M1, M2) && M <= std::max(M1, M2)) return Ne;
    const int rama = M > std::max(M1, M2) ? 1 : -1;
    auto g = [&](double N) { return rama * (momento_ultimo(N, rama) - M); };
    double fuera = Ne, dentro = Ne;
    bool hallado = false;
    for (int k = 1; k <= pasos && !hallado; ++k) {
      fuera = dentro;
      dentro = Ne * (1.0 - static_cast<double>(k) / pasos);
      hallado = g(dentro) >= 0.0;
    }
    if (!hallado) return NAN;
    for (int k = 0; k < 40; ++k) {
      const double n = 0.5 * (dentro + fuera);
      (g(n) >= 0.0 ? dentro : fuera) = n;
    }
    return 0.5 * (dentro + fuera);
  }

  // The most extreme force of the side that any failure plane of either sense carries (with
  // hardening or softening laws not always the uniform plane's): the best plane of the tables,
  // refined by golden section on psi between its neighbours.
  double axil_mas_extremo(bool traccion) const {
    const double lado = traccion ? 1.0 : -1.0;
    double mejor = -1e300;
    for (const int sentido : {1, -1}) {
      const std::vector<std::pair<double, double>>& t = tabla(sentido);
      std::size_t k = 0;
      for (std::size_t i = 1; i < t.size(); ++i)
        if (lado * t[i].second > lado * t[k].second) k = i;
      double lo = t[k == 0 ? 0 : k - 1].first, hi = t[std::min(k + 1, t.size() - 1)].first;
      const auto g = [&](double psi) { return lado * axil(rotura(psi, sentido)); };
      constexpr double kAureo = 0.6180339887498949;
      double p1 = hi - kAureo * (hi - lo), p2 = lo + kAureo * (hi - lo);
      double g1 = g(p1), g2 = g(p2);
      for (int paso = 0; paso < 60; ++paso) {
        if (g1 >= g2) {
          hi = p2, p2 = p1, g2 = g1, p1 = hi - kAureo * (hi - lo), g1 = g(p1);
        } else {
          lo = p1, p1 = p2, g1 = g2, p2 = lo + kAureo * (hi - lo), g2 = g(p2);
        }
      }
      mejor = std::max({mejor, g1, g2, lado * t[k].second});
    }
    return lado * mejor;
  }

  // The diagram's moment at N in the sense given: the farther of both halves' outer planes (where
  // a softening law makes the halves reach beyond the uniform plane and cross, the curve's outer
  // loop).
  double momento_diagrama(double N, int sentido) const {
    return sentido * std::max(sentido * momento_ultimo(N, 1), sentido * momento_ultimo(N, -1));
  }
  // Whether the point lies within the diagram: N between its ends, M between both halves.
  bool dentro(double N, double M) const {
    if (N < axil_compresion() || N > axil_traccion()) return false;
    const double m1 = momento_ultimo(N, 1), m2 = momento_ultimo(N, -1);
    return M <= std::max(m1, m2) && M >= std::min(m1, m2);
  }
  // The factor t at which the ray t (Nd, Md) leaves the diagram by either half, the origin being
  // inside (or on it); bisection to 1e-9 of t between 0 and the end of the side of Nd.
  double factor_radial_diagrama(double Nd, double Md) const {
    double in = 0.0, out = Nd < 0 ? axil_compresion() / Nd : Nd > 0 ? axil_traccion() / Nd : 1.0;
    while (Nd == 0 && dentro(0.0, out * Md)) out *= 2.0;
    while (out - in > 1e-9 * out) {
      const double t = 0.5 * (in + out);
      (dentro(t * Nd, t * Md) ? in : out) = t;
    }
    return 0.5 * (in + out);
  }

  // The factor t by which the design forces (Nd, Md > 0) reach the boundary, the point t = 1
  // being inside: bisection on the ray, inside while the ultimate moment at t Nd exceeds t Md.
  double factor_radial(double Nd, double Md) const {
    const double limite = Nd < 0 ? axil_compresion() : axil_traccion();
    double dentro = 1.0, fuera = limite / Nd;
    EXPECT_GE(momento_ultimo(Nd), Md) << "el punto de cálculo no está dentro";
    for (int k = 0; k < 30; ++k) {
      const double t = 0.5 * (dentro + fuera);
      (momento_ultimo(t * Nd) >= t * Md ? dentro : fuera) = t;
    }
    return 0.5 * (dentro + fuera);
  }

  // The compression nearest the uniform capacity that carries the moment M > 0.
  double axil_compresion_con_momento(double M) const {
    const double Nc = axil_compresion();
    double fuera = Nc, dentro = Nc;
    for (int k = 1; k <= 200 && momento_ultimo(dentro) < M; ++k) {
      fuera = dentro;
      dentro = Nc * (1.0 - k / 200.0);
    }
    for (int k = 0; k < 30; ++k) {
      const double n = 0.5 * (dentro + fuera);
      (momento_ultimo(n) >= M ? dentro : fuera) = n;
    }
    return 0.5 * (dentro + fuera);
  }

  // The moment of the plane of curvature kappa (> 0: top compressed) that carries N, every fibre
  // within the ends of its law.
  double momento_para_curvatura(double kappa, double N) const {
    const double d = kappa * (ztop_ - zbot_);
    double lo = -1.0, hi = 1.0;  // strain of the top fibre
    for (const Limite& l : limites_) {
      if (l.compresion < 0.0)
        lo = std::max(lo, l.compresion - l.impuesta - kappa * (ztop_ - l.z));
      if (l.traccion > 0.0) hi = std::min(hi, l.traccion - l.impuesta - kappa * (ztop_ - l.z));
    }
    for (int k = 0; k < 50; ++k) {
      const double m = 0.5 * (lo + hi);
      (axil({m, m + d}) > N ? hi : lo) = m;
    }
    const double e = 0.5 * (lo + hi);
    return momento({e, e + d});
  }

 private:
  struct Fibra {
    double z, area;
    std::size_t ley;  // in leyes_
    double impuesta;
  };
  struct Limite {
    double z, compresion, traccion;  // 0: no limit
    double impuesta;
  };

  static std::string numero(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.9f", v);
    return t;
  }
  // The predeformation line of a part: its imposed strain and curvature ("0" without curvature).
  template <class Parte>
  static std::string impuestas(const Parte& p) {
    return numero(p.impuesta) + " " + (p.curvatura == 0.0 ? "0" : numero(p.curvatura)) + "\r\n";
  }
  static double centro(const Poligono& p, int eje) {
    double s = 0.0;
    for (const auto& q : p.puntos) s += eje == 0 ? q.first : q.second;
    return s / p.puntos.size();
  }
  template <class Parte>
  double impuesta(const Parte& p, double z) const {
    return p.impuesta + p.curvatura * (ztop_ - z);
  }
  void extremos(double z) {
    ztop_ = std::max(ztop_, z);
    zbot_ = std::min(zbot_, z);
  }
  // The last strains of a law's branches; a branch that carries no stress limits nothing (the
  // concrete's in tension).
  static Limite limite(const LeyArchivoPrueba& ley, double z, double impuesta) {
    auto lleva = [](const std::vector<std::pair<double, double>>& rama) {
      for (const auto& [e, s] : rama)
        if (s != 0.0) return true;
      return false;
    };
    return {z, lleva(ley.compresion) ? ley.compresion.back().first : 0.0,
            lleva(ley.traccion) ? ley.traccion.back().first : 0.0, impuesta};
  }
  // The chord of a polygon at height z.
  static double ancho(const Poligono& p, double z) {
    std::vector<double> cortes;
    const std::size_t n = p.puntos.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto [y0, z0] = p.puntos[i];
      const auto [y1, z1] = p.puntos[(i + 1) % n];
      if ((z0 - z) * (z1 - z) < 0.0) cortes.push_back(y0 + (y1 - y0) * (z - z0) / (z1 - z0));
    }
    std::sort(cortes.begin(), cortes.end());
    double b = 0.0;
    for (std::size_t i = 0; i + 1 < cortes.size(); i += 2) b += cortes[i + 1] - cortes[i];
    return b;
  }
  static double area_poligono(const Poligono& p, double& momento_z) {
    double a = 0.0, s = 0.0;
    const std::size_t n = p.puntos.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto [y0, z0] = p.puntos[i];
      const auto [y1, z1] = p.puntos[(i + 1) % n];
      const double c = y0 * z1 - y1 * z0;
      a += c;
      s += c * (z0 + z1);
    }
    // Either way round: the area comes out positive, the moment keeps the sign of z.
    if (a < 0.0) {
      a = -a;
      s = -s;
    }
    momento_z = s / 6.0;
    return a / 2.0;
  }

  void prepara() {
    constexpr int kTiras = 500;
    for (const Poligono& p : poligonos_) leyes_.push_back(ley_material(p.material, carpeta_leyes_));
    for (const Barras& b : barras_) leyes_.push_back(ley_material(b.material, carpeta_leyes_));
    double ea = 0.0, eaz = 0.0;
    double zc_min = 1e30, zc_max = -1e30;
    for (std::size_t i = 0; i < poligonos_.size(); ++i) {
      const Poligono& p = poligonos_[i];
      const LeyArchivoPrueba& ley = leyes_[i];
      double zmin = 1e30, zmax = -1e30;
      for (const auto& q : p.puntos) {
        zmin = std::min(zmin, q.second);
        zmax = std::max(zmax, q.second);
      }
      const double dz = (zmax - zmin) / kTiras;
      for (int k = 0; k < kTiras; ++k) {
        const double z = zmin + (k + 0.5) * dz;
        fibras_.push_back({z, ancho(p, z) * dz, i, impuesta(p, z)});
      }
      double sz = 0.0;
      const double a = area_poligono(p, sz);
      ea += ley.modulo * a;
      eaz += ley.modulo * sz;
      limites_.push_back(limite(ley, zmin, impuesta(p, zmin)));
      limites_.push_back(limite(ley, zmax, impuesta(p, zmax)));
      zc_min = std::min(zc_min, zmin);
      zc_max = std::max(zc_max, zmax);
    }
    for (std::size_t i = 0; i < barras_.size(); ++i) {
      const Barras& b = barras_[i];
      const std::size_t l = poligonos_.size() + i;
      const LeyArchivoPrueba& ley = leyes_[l];
      const double a = std::numbers::pi * b.diametro * b.diametro / 4.0;
      for (const auto& [y, z] : b.puntos) {
        fibras_.push_back({z, a, l, impuesta(b, z)});
        ea += ley.modulo * a;
        eaz += ley.modulo * a * z;
        limites_.push_back(limite(ley, z, impuesta(b, z)));
      }
    }
    if (pivote_c_ && !poligonos_.empty())
      limites_.push_back({zc_max - 3.0 / 7.0 * (zc_max - zc_min), -0.002, 0.0, 0.0});
    zg_ = eaz / ea;
    // The uniform compression capacity: the concrete (an outline whose law carries in tension less
    // than a fifth of its strength) at its limit in uniform compression, 2 per mille, or the
    // strain at which its law first reaches its strength when that lies beyond (above C50), in
    // total with its imposed strain; the least of them with several.
    for (std::size_t i = 0; i < poligonos_.size(); ++i) {
      const LeyArchivoPrueba& ley = leyes_[i];
      double fc = 0.0, pico = 0.0, ft = 0.0;
      for (const auto& [e, t] : ley.compresion)
        if (t < fc) {
          fc = t;
          pico = e;
        }
      for (const auto& [e, t] : ley.traccion) ft = std::max(ft, t);
      if (!(fc < 0.0) || ft >= 0.2 * -fc) continue;
      const double plano = std::min(-0.002, pico) - poligonos_[i].impuesta;
      corte_ = con_corte_ ? std::max(corte_, plano) : plano;
      con_corte_ = true;
    }
  }

  // The planes of one sense at psi every 1/400 of the way from uniform tension to uniform
  // compression, with their axial forces, worked out at the first request.
  const std::vector<std::pair<double, double>>& tabla(int sentido) const {
    std::vector<std::pair<double, double>>& t = tablas_[sentido > 0 ? 0 : 1];
    if (t.empty()) {
      constexpr int kPasos = 200;
      for (int k = 0; k <= kPasos; ++k) {
        const double psi = std::numbers::pi / 4 + std::numbers::pi * k / kPasos;
        t.push_back({psi, axil(rotura(psi, sentido))});
      }
    }
    return t;
  }

  std::vector<Poligono> poligonos_;
  std::vector<Barras> barras_;
  mutable std::vector<std::pair<double, double>> tablas_[2];
  mutable bool compresion_hecha_ = false, cortado_ = false;
  mutable double axil_compresion_ = 0.0;
  mutable bool traccion_hecha_ = false;
  mutable double axil_traccion_ = 0.0;
  bool pivote_c_;
  std::filesystem::path carpeta_leyes_;
  std::vector<LeyArchivoPrueba> leyes_;  // one per polygon, then one per group of bars
  std::vector<Fibra> fibras_;
  std::vector<Limite> limites_;
  double ztop_ = -1e30, zbot_ = 1e30, zg_ = 0.0;
  bool con_corte_ = false;
  double corte_ = 0.0;  // the strain of the uniform compression capacity's plane
};

// A T-beam of the cases: flange 0.80 x 0.12 over a web 0.30 x 0.68, HA-30; 6 bars of 32 mm in two
// layers 0.06 and 0.12 m above the bottom. `vuelta`: upside down (its positive sense is the beam's
// negative one, and its moments change sign).
inline Seccion viga_t(bool vuelta = false) {
  const double signo = vuelta ? -1.0 : 1.0;
  Poligono t{"HA-30",
             {{-0.15, 0.0},
              {0.15, 0.0},
              {0.15, 0.68},
              {0.40, 0.68},
              {0.40, 0.80},
              {-0.40, 0.80},
              {-0.40, 0.68},
              {-0.15, 0.68}}};
  Barras b{"B-500-S", 0.032, {}};
  for (const double z : {0.06, 0.12})
    for (const double y : {-0.1, 0.0, 0.1}) b.puntos.push_back({y, z});
  for (auto& p : t.puntos) p.second *= signo;
  for (auto& p : b.puntos) p.second *= signo;
  return Seccion({t}, {b});
}

// The example beam of data/ejemplos/analisis-seccional/Secciones/Viga-Z1.sec: 0.30 x 0.50 of
// HA-30, 4 bars of 16 mm at 0.045 and 2 of 12 mm at 0.455 (z upwards, as in its file).
inline Seccion viga_z1(bool pivote_c = false) {
  return Seccion({rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
                 {{"B-500-S", 0.016, {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}}},
                  {"B-500-S", 0.012, {{-0.1, 0.455}, {0.1, 0.455}}}},
                 pivote_c);
}

// A 2 x 2 m square of HA-30 alone.
inline Seccion cuadrado_en_masa(bool pivote_c) {
  return Seccion({rectangulo("HA-30", 0.0, 0.0, 2.0, 2.0)}, {}, pivote_c);
}

// Circular column D 0.80 of HA-30 (the file's circle of 72 sides) with 12 bars of 25 mm on a
// radius of 0.33, the first at angle a0.
inline Seccion pilar_circular(double a0 = 0.0) {
  return Seccion({circulo("HA-30", 0.0, 0.4, 0.4, 72)},
                 {corona("B-500-S", 0.025, 12, 0.0, 0.4, 0.33, a0)});
}

}  // namespace integracion_fibras
