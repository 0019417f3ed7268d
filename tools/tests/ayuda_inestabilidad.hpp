#pragma once
// What the column-instability tests of the engine and of its window share: the rectangular column
// of pilar_prueba.hpp (0.40 x 0.50 m, cover 0.045) as the data of the formula methods with its
// gross properties worked by hand, the simplified method written out, an unsymmetric variant of
// the column, and the fixture that puts the column's section and material files in a project
// folder with a program folder beside it.

#include <cmath>
#include <filesystem>
#include <string>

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
