#pragma once
// What the column-instability tests of the engine and of its window share: the rectangular column
// of pilar_prueba.hpp (0.40 x 0.50 m, cover 0.045) as the data of the formula methods with its
// gross properties worked by hand, both formula methods and the general one's creep ratio written
// out, the column's section integrated by hand (moment-curvature, ultimate moment), an
// unsymmetric variant of the column, and the fixture that puts the column's section and material
// files in a project folder with a program folder beside it.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/inestabilidad.hpp"
#include "tools/tests/pilar_prueba.hpp"

namespace tools::prueba {

inline constexpr double kB = 0.40, kH = 0.50, kR = 0.045;

// Data of the rectangular column with the properties of its gross sections worked by hand.
inline DatosExcentricidad datos_rectangulo(double nu, double rho_cp) {
  DatosExcentricidad e;
  e.l0 = 6.0;
  e.eps_y = 2.17;
  e.nu = nu;
  e.Ncp = std::fabs(nu * 4000.0 * rho_cp);
  e.nu_cp = std::fabs(nu * rho_cp);
  e.d = kH - kR;
  e.d_prima = kR;
  e.Ic = kB * kH * kH * kH / 12.0;
  e.ic = kH / std::sqrt(12.0);
  // Six bars, three at each face: is = (d - d') / 2, so beta = 1.
  e.beta = 1.0;
  e.phi = 2.0;
  e.fck = 30.0;
  e.c = 10.0;
  return e;
}

// The simplified method by hand.
inline double simplificado_a_mano(const DatosExcentricidad& e, double ee, double eps) {
  const double h = e.d + e.d_prima;
  return ee + (1 + 0.12 * e.beta) * ((e.eps_y + eps) / 1000) * (h + 20 * ee) / (h + 10 * ee) *
                  e.l0 * e.l0 / (50 * e.ic);
}

// The general method's creep ratio alpha = Ncp l0^2 / (10 Ec Ic), Ec = 8500 (fck + 8)^(1/3) MPa:
// from 1 / 1.4 on the method finds the column unstable under creep.
inline double alfa_fluencia_a_mano(const DatosExcentricidad& e) {
  const double Ec = 8500 * std::cbrt(e.fck + 8) * 1000;  // kN/m2
  return e.Ncp * e.l0 * e.l0 / (10 * Ec * e.Ic);
}

// The general method by hand, every term as its formulas give it (alpha below 1 / 1.4).
inline double general_a_mano(const DatosExcentricidad& e, double ee) {
  const double dd = e.d - e.d_prima, eps = e.eps_y / 1000, nu = std::fabs(e.nu);
  const double K = 4 * e.beta * (dd * ee + 0.1 * e.l0 * e.l0 * eps) / (dd * dd);
  const double k1 = (K * nu + 1) * (2 * eps / dd) / (K * nu + 1 + 2 * std::fabs(nu - 0.3));
  const double alfa = alfa_fluencia_a_mano(e);
  const double kf = 8 * e.phi * alfa / (1 - 1.4 * alfa) * ee / (e.l0 * e.l0);
  return (e.l0 * e.l0 * (k1 + kf) / e.c + ee) * (1 + (0.2 * e.beta / 1e6) / (eps * e.ic * k1));
}

// The fixture's column with its bars changed: three bars of 25 mm at the bottom face and one of
// 16 mm at the top one, so that it answers positive moment (top compressed) and negative moment
// differently.
inline std::string pilar_asimetrico() {
  std::string t = kPilar;
  const std::string abajo = "P 0.016\r\n3 barras\r\n0.045 0.045\r\n";
  const std::string arriba =
      "P 0.016\r\n3 barras\r\n0.045 0.455\r\n0.200 0.455\r\n0.355 0.455\r\n";
  t.replace(t.find(abajo), abajo.size(), "P 0.025\r\n3 barras\r\n0.045 0.045\r\n");
  t.replace(t.find(arriba), arriba.size(), "P 0.016\r\n1 barras\r\n0.200 0.455\r\n");
  return t;
}

// The column's section worked by hand: the 0.40 x 0.50 m concrete of the fixture with its law
// (linear to -20000 kN/m2 at -0.002, flat to -0.0035, no tension) and bars of the steel law
// (434782.609 kN/m2 from 0.002174 to 0.010), at depths z from the top fibre. The moment is taken
// about the centroid homogenised with the laws' moduli, as the section's moments are.
struct PilarMano {
  double b = 0.40, h = 0.50;
  std::vector<std::pair<double, double>> barras;  // depth, area
};

// The fixture's column: three bars of 16 mm at each face.
inline PilarMano pilar_mano_prueba() {
  const double a16 = std::numbers::pi * 0.008 * 0.008;
  PilarMano p;
  p.barras = {{0.045, 3 * a16}, {0.455, 3 * a16}};
  return p;
}

inline double sigma_hormigon_mano(double e) {
  if (e >= 0) return 0;
  return e >= -0.002 ? 20000 * e / 0.002 : -20000;
}

inline double sigma_acero_mano(double e) {
  return std::clamp(e * 434782.609 / 0.002174, -434782.609, 434782.609);
}

inline double zg_mano(const PilarMano& p) {
  const double n = 200000000.0 / 28576790.0;
  double A = p.b * p.h, S = p.b * p.h * p.h / 2;
  for (const auto& [z, a] : p.barras) {
    A += n * a;
    S += n * a * z;
  }
  return S / A;
}

// Axial force and moment about zg of the plane kappa (z - x), over 500 strips of concrete.
inline void esfuerzos_mano(const PilarMano& p, double kappa, double x, double& N, double& M) {
  const int tiras = 500;
  const double zg = zg_mano(p), dz = p.h / tiras;
  N = M = 0;
  for (int i = 0; i < tiras; ++i) {
    const double z = (i + 0.5) * dz, f = sigma_hormigon_mano(kappa * (z - x)) * p.b * dz;
    N += f;
    M += f * (z - zg);
  }
  for (const auto& [z, a] : p.barras) {
    const double f = sigma_acero_mano(kappa * (z - x)) * a;
    N += f;
    M += f * (z - zg);
  }
}

// The moment at curvature kappa under Nd; false when the plane is past the laws' last strains.
inline bool momento_curvatura_mano(const PilarMano& p, double kappa, double Nd, double& M) {
  double lo = -100, hi = 100, N = 0;
  esfuerzos_mano(p, kappa, lo, N, M);
  const double N_lo = N;
  for (int k = 0; k < 60; ++k) {
    const double x = (lo + hi) / 2;
    esfuerzos_mano(p, kappa, x, N, M);
    ((N - Nd) * (N_lo - Nd) > 0 ? lo : hi) = x;
  }
  const double x = (lo + hi) / 2;
  esfuerzos_mano(p, kappa, x, N, M);
  if (std::min(kappa * (0 - x), kappa * (p.h - x)) < -0.0035) return false;
  for (const auto& [z, a] : p.barras)
    if (kappa * (z - x) > 0.010) return false;
  return true;
}

// The ultimate moment under N in the sense s: the moment of the plane at which the laws' last
// strains are reached as the curvature grows.
inline double momento_ultimo_mano(const PilarMano& p, double N, int s) {
  double lo = 0, hi = 1e-4, M = 0;
  while (momento_curvatura_mano(p, s * hi, N, M)) {
    lo = hi;
    hi += 1e-4;
  }
  for (int i = 0; i < 40; ++i) {
    const double k = (lo + hi) / 2;
    (momento_curvatura_mano(p, s * k, N, M) ? lo : hi) = k;
  }
  momento_curvatura_mano(p, s * lo, N, M);
  return M;
}

}  // namespace tools::prueba

// The column "obra\Secciones\P1.sec" with its materials, assigned to `pilar`; the program folder
// "programa" (where the interaction tables go).
class TablaInteraccionPrueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    escribe_bytes("obra/Secciones/P1.sec", tools::prueba::kPilar);
    escribe_bytes("obra/Materiales/HA-30.MAT", tools::prueba::kHormigon);
    escribe_bytes("obra/Materiales/B-500-S.MAT", tools::prueba::kAcero);
    std::filesystem::create_directories(host("programa"));
    CarpetaPrograma = sistema("programa");
    tools::asigna_archivo_seccion(pilar, sistema("obra\\Secciones\\P1.sec"));
  }
  tools::TPilar pilar;
};
