#pragma once
// Sections and laws built by hand for the tests of the neutral-axis search and the ultimate
// states, and a fixture with a program folder, a current folder and a beep counter.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/eje_neutro.hpp"
#include "section/registros.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace prueba_motor {

// Law n: a compression and a tension branch of (strain, stress) points, each from the origin.
inline void fija_ramas(ecuacion_constitutiva& ley,
                       std::initializer_list<std::pair<double, double>> compresion,
                       std::initializer_list<std::pair<double, double>> traccion) {
  int i = 0;
  for (const auto& [e, s] : compresion) {
    ley.deformaciones_compresion[i] = e;
    ley.tensiones_compresion[i] = s;
    ++i;
  }
  ley.num_puntos_compresion = i;
  i = 0;
  for (const auto& [e, s] : traccion) {
    ley.deformaciones_traccion[i] = e;
    ley.tensiones_traccion[i] = s;
    ++i;
  }
  ley.num_puntos_traccion = i;
}

// Linear elastic up to +-eps_u, both ends failure strains.
inline void ley_lineal(ecuacion_constitutiva& ley, double E, double eps_u) {
  fija_ramas(ley, {{0, 0}, {-eps_u, -E * eps_u}}, {{0, 0}, {eps_u, E * eps_u}});
  ley.modulo = E;
  ley.rotura_compresion = ley.rotura_traccion = true;
}

// Elastic-perfectly plastic steel up to +-eps_u, both ends failure strains.
inline void ley_acero(ecuacion_constitutiva& ley, double E, double fy, double eps_u) {
  fija_ramas(ley, {{0, 0}, {-fy / E, -fy}, {-eps_u, -fy}}, {{0, 0}, {fy / E, fy}, {eps_u, fy}});
  ley.modulo = E;
  ley.rotura_compresion = ley.rotura_traccion = true;
}

// Parabola-rectangle concrete: sigma = -fcd (1 - (1 - e/0.002)^2) down to e = -0.002, -fcd to the
// failure strain -0.0035; the parabola by 40 chords; no tension.
inline void ley_parabola_rectangulo(ecuacion_constitutiva& ley, double fcd) {
  constexpr int kCuerdas = 40;
  for (int i = 0; i <= kCuerdas; ++i) {
    const double u = static_cast<double>(i) / kCuerdas;
    ley.deformaciones_compresion[i] = -0.002 * u;
    ley.tensiones_compresion[i] = -fcd * (1.0 - (1.0 - u) * (1.0 - u));
  }
  ley.deformaciones_compresion[kCuerdas + 1] = -0.0035;
  ley.tensiones_compresion[kCuerdas + 1] = -fcd;
  ley.num_puntos_compresion = kCuerdas + 2;
  ley.num_puntos_traccion = 0;
  ley.modulo = 3e7;
  ley.rotura_compresion = true;
  ley.rotura_traccion = false;
}

using prueba_seccion::anade_parte;

// Rectangle b x h, centred on y = 0, from z = z0 down to z0 + h, run so that its area is positive.
inline parte& anade_rectangulo_centrado(seccion& s, int ley, double b, double h, double z0 = 0.0) {
  return prueba_seccion::anade_rectangulo(s, ley, -b / 2, z0, b, h);
}

inline parte& anade_barras(seccion& s, int ley, double diametro,
                           std::initializer_list<std::pair<double, double>> puntos) {
  parte& p = anade_parte(s, u'P', ley, puntos);
  p.diametro = diametro;
  return p;
}

inline double area_barra(double d) { return std::numbers::pi * d * d / 4.0; }

// Strength values of the reinforced-concrete examples (kN/m2): fcd = 30/1.5 MPa, B 500 with
// fyd = 500/1.15 MPa, Es = 200 GPa, failure at 10 per mille.
constexpr double kFcd = 20000.0;
constexpr double kFyd = 500000.0 / 1.15;
constexpr double kEs = 200e6;

// Concrete rectangle 0.3 x 0.5 (law 1) with one bar part (law 2) at the given points.
inline seccion rectangulo_armado(double diametro,
                                 std::initializer_list<std::pair<double, double>> barras,
                                 ecuaciones& leyes) {
  ley_parabola_rectangulo(leyes[1], kFcd);
  ley_acero(leyes[2], kEs, kFyd, 0.01);
  seccion s;
  s.tipo = "Gen";
  anade_rectangulo_centrado(s, 1, 0.3, 0.5);
  anade_barras(s, 2, diametro, barras);
  return s;
}

inline int& pitidos() {
  static int n = 0;
  return n;
}
inline void cuenta_pitido() { ++pitidos(); }

// A temporary current folder with a program folder "PROG" inside it, and beeps counted. The range
// search logs to the user's folder of the suite (the fixture's "usuario"), the axial search to the
// current folder.
class PruebaMotor : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    std::filesystem::create_directories(host("PROG"));
    CarpetaPrograma = sistema("PROG");
    pitidos() = 0;
    instala_pitido_motor(cuenta_pitido);
  }
  void TearDown() override {
    instala_pitido_motor(nullptr);
    PruebaConCarpeta::TearDown();
  }
  std::string log_usuario() const { return lee_bytes("usuario/QVdc.LOG"); }
  std::string log_actual() const { return lee_bytes("QVdc.LOG"); }
};

}  // namespace prueba_motor
