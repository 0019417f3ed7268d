// The accidental-situation template material files of the program folder.
//
// Values: the laws of the persistent templates (plantillas_materiales.cpp) with the partial
// factors of EN 1992-1-1 Table 2.1N for accidental design situations:
//  - "HA-25" ... "HA-40": parabola-rectangle concrete, gamma_c = 1.2 (fcd = fck / 1.2), alpha_cc
//    1.0, coef_auxiliar 1.0, coef_parcial 1.2;
//  - "B-400-S", "B-500-S": the bilinear reinforcing steel, gamma_s = 1.0 (fyd = fyk), coef_auxiliar
//    1.0, coef_parcial 1.0;
//  - "ficticio": the pivot fibre's law, the same in every situation.

#include "section/plantillas_accidentales.hpp"

#include "section/materiales.hpp"

namespace {

constexpr double kGammaHormigonAccidental = 1.2;
constexpr double kGammaAceroAccidental = 1.0;

}  // namespace

void escribe_materiales_plantilla_accidental(const std::string& carpeta,
                                             const std::string& carpeta_persistente) {
  TMateriales m;
  m.carpeta = carpeta;
  int n = 0;
  escribe_hormigones_y_aceros_plantilla(m, n, 40, kGammaHormigonAccidental,
                                        kGammaAceroAccidental);

  ++n;
  m.leyes[n].nombre = "ficticio";
  m.carpeta = carpeta_persistente;
  m.LeeMaterial(n);
  m.carpeta = carpeta;
  m.EscribeMaterial(n);
}
