#pragma once
// The example job of the non-linear frame analysis (data/ejemplos/matricial-no-lineal) for the
// tests that run it or read its results, and a section model of its beam written here, as a
// checking engineer would write it, to check those results against.
//
// The job: a simply supported beam 0.30 x 0.60 of span 8 m (8 bars of 1 m, nodes 1 to 9, a pin at
// node 1 and a roller at node 9) loaded downwards in three phases by 4.5, 10 and 15 kN/m. Bar 4
// ends at mid-span: its section 3 carries M = q L^2 / 8 with the accumulated q = 4.5, 14.5 and
// 29.5 kN/m after the phases.
//
// The sections: the span section ("VigaVano", bars 2 to 7) has 5 bars of 20 mm at 0.05 m above
// the bottom face and 2 of 12 mm at 0.05 m below the top one; the end section ("VigaApoyo", bars 1
// and 8) 3 bars of 20 mm at the bottom and the same 2 of 12 mm at the top. Their laws are read
// from the example's material files as the polylines they are (stress [kN/m2] against strain,
// each branch from the origin outwards; beyond a branch's last point a fibre carries nothing):
// concrete the parabola-rectangle of fcd = 20 MPa, no tension; steel elastic (200 GPa) and
// plastic at fyd = 434.78 MPa.
//
// The calculation: z down from the top face, compression negative; the concrete in 300 fibres,
// each layer of bars at its depth; moments about the homogenised centroid, weighted by the laws'
// moduli as the frame weighs them (with no axial force, the moment about any depth).

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "frame/nolineal/tests/ayuda_calculo_nl.hpp"
#include "section/tests/ayuda_ley_archivo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace prueba_ejemplo_nl {

inline constexpr double kLuz = 8.0;                                        // m
inline constexpr std::array<double, 3> kCargaAcumulada = {4.5, 14.5, 29.5};  // kN/m, per phase

// The concrete and the depths of the two layers below the top face [m].
inline constexpr double kAncho = 0.30, kCanto = 0.60;
inline constexpr double kCapaSuperior = 0.05;
inline constexpr double kCapaInferior = 0.55;

inline std::filesystem::path carpeta_ejemplo_nl() {
  return std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/matricial-no-lineal";
}

// Copies the example into `obra` (host path; `obra_sistema` the same folder as the program names
// it), empties the model and points the job globals at its model "VigaBiApoyada".
inline void prepara_ejemplo_nl(const std::filesystem::path& obra, const std::string& obra_sistema) {
  prepara_obra_nl(obra, obra_sistema, carpeta_ejemplo_nl(), "VigaBiApoyada", ".XMAT");
}

// Empties the model again and forgets the job.
inline void limpia_ejemplo_nl() { limpia_obra_viga_nl(); }

// The laws of the example's material files.
inline const LeyArchivoPrueba& hormigon_ejemplo() {
  static const LeyArchivoPrueba ley =
      lee_ley_archivo_prueba(carpeta_ejemplo_nl() / "materiales" / "HA-30.MAT");
  return ley;
}
inline const LeyArchivoPrueba& acero_ejemplo() {
  static const LeyArchivoPrueba ley =
      lee_ley_archivo_prueba(carpeta_ejemplo_nl() / "materiales" / "B-500-S.MAT");
  return ley;
}

inline double area_barra_ejemplo(double d) { return std::numbers::pi * d * d / 4; }

// A section of the example: its layers of bars (depth, area).
struct SeccionEjemplo {
  std::vector<std::pair<double, double>> barras;

  static constexpr int kFajas = 300;

  // Homogenised centroid [m below the top face].
  double centroide() const {
    double A = hormigon_ejemplo().modulo * kAncho * kCanto;
    double S = A * kCanto / 2;
    for (auto [z, a] : barras) {
      A += acero_ejemplo().modulo * a;
      S += acero_ejemplo().modulo * a * z;
    }
    return S / A;
  }
  // Axial force [kN] and moment about the depth zg [kN m] of the strains e(z) = e0 + k z; also,
  // when asked, the concrete's compression force [kN, positive].
  void esfuerzos(double e0, double k, double zg, double& N, double& M, double* C = nullptr) const {
    N = M = 0;
    double compresion = 0;
    const double dz = kCanto / kFajas;
    for (int i = 0; i < kFajas; ++i) {
      const double z = (i + 0.5) * dz;
      const double f = hormigon_ejemplo().tension(e0 + k * z) * kAncho * dz;
      N += f;
      M += f * (z - zg);
      compresion += std::min(f, 0.0);
    }
    for (auto [z, a] : barras) {
      const double f = acero_ejemplo().tension(e0 + k * z) * a;
      N += f;
      M += f * (z - zg);
    }
    if (C != nullptr) *C = -compresion;
  }
  // The strain at the top face [-] of the plane of curvature k [1/m] without axial force.
  double deformacion_superior(double k) const {
    double lo = -0.02, hi = 0.02, N = 0, M = 0;
    for (int i = 0; i < 50; ++i) {
      const double e0 = 0.5 * (lo + hi);
      esfuerzos(e0, k, 0.0, N, M);
      (N > 0 ? hi : lo) = e0;
    }
    return 0.5 * (lo + hi);
  }
  // Moment [kN m] at curvature k without axial force.
  double momento_flexion_simple(double k) const {
    double N = 0, M = 0;
    esfuerzos(deformacion_superior(k), k, centroide(), N, M);
    return M;
  }
};

inline const SeccionEjemplo& seccion_vano_ejemplo() {
  static const SeccionEjemplo s{{{kCapaInferior, 5 * area_barra_ejemplo(0.020)},
                                 {kCapaSuperior, 2 * area_barra_ejemplo(0.012)}}};
  return s;
}
inline const SeccionEjemplo& seccion_apoyo_ejemplo() {
  static const SeccionEjemplo s{{{kCapaInferior, 3 * area_barra_ejemplo(0.020)},
                                 {kCapaSuperior, 2 * area_barra_ejemplo(0.012)}}};
  return s;
}

// The plane that carries the sagging moment M [kN m] without axial force: curvature [1/m] and
// neutral-axis depth [m].
struct PlanoEjemplo {
  double kappa = 0.0;
  double x = 0.0;
  // Strain at the depth z.
  double deformacion(double z) const { return kappa * (z - x); }
};
inline PlanoEjemplo plano_seccion_ejemplo(double M,
                                          const SeccionEjemplo& s = seccion_vano_ejemplo()) {
  // The moment grows with the curvature until a fibre passes the end of its law: the first step
  // of 0.001 1/m that reaches M brackets the plane.
  double hi = 0.001;
  while (s.momento_flexion_simple(hi) < M && hi < 0.05) hi += 0.001;
  double lo = hi - 0.001;
  for (int k = 0; k < 30; ++k) {
    const double kappa = (lo + hi) / 2.0;
    (s.momento_flexion_simple(kappa) < M ? lo : hi) = kappa;
  }
  const double kappa = (lo + hi) / 2.0;
  return {kappa, -s.deformacion_superior(kappa) / kappa};
}

}  // namespace prueba_ejemplo_nl
