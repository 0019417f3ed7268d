/*
 * Computes section properties, bending resistance and buckling resistance of diaphragm members
 * built from plates. Profiles and stiffeners are both reduced to a list of plates, ordered from
 * top to bottom, and share one calculation of area, inertias, moment and radius of gyration. The
 * axial resistance is a separate step, because it needs a slenderness that the caller obtains from
 * that radius and the member's length. Plate sizes are in mm, radii in cm, member lengths in m and
 * strengths in kp/cm2.
 */
#include "bridges/twin_girder/resistencias_diafragma_bj.hpp"

// A stack of plates is summed plate by plate from the bottom, where the height starts at 0: each
// plate's centre lies half its thickness above the plates below it. The bending resistance is the
// elastic one at the farther face; the buckling resistance follows the curve-c reduction with the
// slenderness the caller gives.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFyReferencia = 2350.0;  // kp/cm2
constexpr double kImperfeccion = 0.49;
constexpr double kMeseta = 0.2;

}  // namespace

double PropiedadesDiafragmaBJ::modulo_elastico() const {
  // The farther face gives the larger c and so the smaller modulus, which governs.
  const double c = std::max(altura_cdg, altura - altura_cdg);
  return c > 0.0 ? inercia / c : 0.0;
}

PropiedadesDiafragmaBJ propiedades_chapas_diafragma_bj(std::span<const ChapaDiafragmaBJ> chapas) {
  PropiedadesDiafragmaBJ p;
  double momento_estatico = 0.0;
  double base = 0.0;  // height of the bottom face of the current plate
  // The list runs from top to bottom, so it is walked backwards. A 20 x 300 plate under a 10 x 200
  // one gives an area of 8000, a static moment of 6000 x 10 + 2000 x 25 = 110000 and a centroid
  // height of 13.75.
  for (auto it = chapas.rbegin(); it != chapas.rend(); ++it) {
    const double t = it->t;
    const double b = it->b;
    p.area += t * b;
    momento_estatico += t * b * (base + t / 2.0);
    // No offset term is added, so all plates are taken as centred on the same vertical axis.
    p.inercia_z += t * b * b * b / 12.0;
    base += t;
  }
  p.altura = base;
  // Without area there is no centroid to divide for, so a default record is returned and the
  // accumulated height is dropped.
  if (p.area <= 0.0) return PropiedadesDiafragmaBJ{};
  p.altura_cdg = momento_estatico / p.area;
  base = 0.0;
  // A second pass is needed because each plate's distance to the centroid is known only once the
  // whole stack has been summed.
  for (auto it = chapas.rbegin(); it != chapas.rend(); ++it) {
    const double t = it->t;
    const double b = it->b;
    const double y = base + t / 2.0 - p.altura_cdg;
    p.inercia += b * t * t * t / 12.0 + t * b * y * y;
    base += t;
  }
  return p;
}

std::array<ChapaDiafragmaBJ, 3> chapas_perfil_diafragma_bj(const PerfilDiafragma& perfil) {
  return {ChapaDiafragmaBJ{perfil.d[1], perfil.d[2]}, ChapaDiafragmaBJ{perfil.d[3], perfil.d[4]},
          ChapaDiafragmaBJ{perfil.d[5], perfil.d[6]}};
}

std::array<ChapaDiafragmaBJ, 5> chapas_montante_bj(int d1, int d2, int d3, int d4, int tw,
                                                   bool dos_caras, double fy_diafragmas) {
  // The width of the middle plate falls as the steel gets stronger and is cut to whole mm: tw = 10
  // and d4 = 20 give 220 at 2350 kp/cm2 and 182 at 3550.
  const int ancho_alma =
      static_cast<int>(std::trunc(20.0 * tw * std::sqrt(kFyReferencia / fy_diafragmas) + d4));
  const ChapaDiafragmaBJ uno{d1, d2};
  const ChapaDiafragmaBJ dos{d3, d4};
  const ChapaDiafragmaBJ vacia{};
  // With two faces the stack is symmetrical about the middle plate; with one, the empty plates at
  // the bottom add neither area nor height.
  return {uno, dos, ChapaDiafragmaBJ{tw, ancho_alma}, dos_caras ? dos : vacia,
          dos_caras ? uno : vacia};
}

double momento_resistente_diafragma_bj(const PropiedadesDiafragmaBJ& p, double fy_diafragmas,
                                       double gamma_acero) {
  // The factor 10 / 1e8 turns mm3 times kp/cm2 into kN m, taking 1 kp as 10 N: a modulus of 1e6
  // mm3 at 2350 kp/cm2 gives 235 before dividing by gamma_acero.
  return p.modulo_elastico() * 10.0 / 1e8 * fy_diafragmas / gamma_acero;
}

double radio_giro_diafragma_bj(const PropiedadesDiafragmaBJ& p) {
  if (p.area <= 0.0) return 0.0;
  // The smaller radius belongs to the axis about which the member buckles first; the final
  // division turns mm into cm.
  return std::min(std::sqrt(p.inercia_z / p.area), std::sqrt(p.inercia / p.area)) / 10.0;
}

double esbeltez_montante_apoyo_bj(double longitud_montante, double radio_giro) {
  // The buckling length is 0.8 of the stiffener's, and the radius goes from cm to m: 2 m with 5 cm
  // gives 32. The radius must not be zero.
  return 0.8 * longitud_montante / (radio_giro / 100.0);
}

double esbeltez_perfil_intermedio_bj(double separacion_vigas, double radio_giro) {
  // Here the full girder spacing is the buckling length: 6 m with 8 cm gives 75.
  return separacion_vigas * 100.0 / radio_giro;
}

PandeoDiafragmaBJ pandeo_diafragma_bj(double esbeltez, double fy_diafragmas, double modulo) {
  // modulo must be in the units of fy_diafragmas, since only their ratio enters the reduced
  // slenderness.
  const double sigma_critica = std::numbers::pi * std::numbers::pi * modulo / (esbeltez * esbeltez);
  PandeoDiafragmaBJ r;
  r.esbeltez_reducida = std::sqrt(fy_diafragmas / sigma_critica);
  const double lr = r.esbeltez_reducida;
  const double phi = 0.5 * (1.0 + kImperfeccion * (lr - kMeseta) + lr * lr);
  // Below a reduced slenderness of 0.2 the formula exceeds 1, so it is capped; at 1.0, phi is
  // 1.196 and chi about 0.54.
  r.chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lr * lr)));
  return r;
}

double axil_resistente_diafragma_bj(double area, double esbeltez, double fy_diafragmas,
                                    double gamma_acero, double modulo) {
  const double chi = pandeo_diafragma_bj(esbeltez, fy_diafragmas, modulo).chi;
  // Compression is negative. 10000 mm2 is 100 cm2, which at 2350 kp/cm2 and chi = 1 gives -2350 kN
  // before dividing by gamma_acero.
  return chi * (-10.0) * area / 100.0 * fy_diafragmas / 1000.0 / gamma_acero;
}

namespace {

ResistenciaDiafragmaBJ resistencia_chapas_bj(std::span<const ChapaDiafragmaBJ> chapas,
                                             const MaterialesBJ& m) {
  ResistenciaDiafragmaBJ r;
  r.seccion = propiedades_chapas_diafragma_bj(chapas);
  r.momento_resistente =
      momento_resistente_diafragma_bj(r.seccion, m.fy_diafragmas, m.gamma_estructural);
  r.radio_giro = radio_giro_diafragma_bj(r.seccion);
  return r;
}

}  // namespace

ResistenciaDiafragmaBJ resistencia_perfil_diafragma_bj(const PerfilDiafragma& perfil,
                                                       const MaterialesBJ& materiales) {
  const auto chapas = chapas_perfil_diafragma_bj(perfil);
  return resistencia_chapas_bj(chapas, materiales);
}

ResistenciaDiafragmaBJ resistencia_montante_bj(const std::array<ChapaDiafragmaBJ, 5>& chapas,
                                               const MaterialesBJ& materiales) {
  return resistencia_chapas_bj(chapas, materiales);
}
