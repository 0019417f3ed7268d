#pragma once
// The moment-shear interaction curve (My-Vz)|N of a plated section (EN 1993-1-5, 5.4 and 7.1),
// built from the section's shear and bending resistances for one sense of bending.
//
// Between M = 0 and the flange moment Mf,Rd the flanges add Vbf,Rd (1 - (M / Mf,Rd)^2) to the
// web's Vbw,Rd; between Mf,Rd and MRd the web's share falls by the interaction criterion
//   M / MRd + (1 - Mf,Rd / MRd) (2 V / Vbw,Rd - 1)^2 = 1,
// i.e. V = (1 + sqrt((1 - M / MRd) / (1 - Mf,Rd / MRd))) / 2 * Vbw,Rd, down to Vbw,Rd / 2 at MRd,
// after which the curve closes at (MRd, 0). Units kN and kNm; the moments of negative bending are
// negative.

#include <vector>

namespace app {

// Shear and bending resistances of one sense of bending.
struct ResistenciasMyVz {
  double vbw_rd = 0.0;  // web contribution Vbw,Rd (kN)
  double vbf_rd = 0.0;  // flange contribution at M = 0, Vbf,Rd (kN)
  double mf_rd = 0.0;   // moment the flanges alone carry, Mf,Rd (kNm)
  double mrd = 0.0;     // bending resistance MRd (kNm)
};

struct PuntoMyVz {
  double M = 0.0;  // kNm
  double V = 0.0;  // kN
};

// A flange moment this small (kNm) means the flanges carry no moment: no flange range.
inline constexpr double kMomentoAlasNulo = 1e-8;
// Steps of each range of the curve.
inline constexpr int kPasosCurvaMyVz = 10;

// VRd of the shear table: Vbw,Rd, plus Vbf,Rd when the flanges carry a moment.
double cortante_resistente_myvz(const ResistenciasMyVz& r);

// The web's shear resistance at the moment M (between Mf,Rd and MRd) by the interaction
// criterion; 0 when |Mf,Rd| >= |MRd| (no interaction range).
double cortante_interaccion_myvz(double M, const ResistenciasMyVz& r);

// The points of one sense of bending in drawing order, the curve running from negative to
// positive moments: negative bending from (MRd, 0) through the interaction range to the flange
// range ending at (0, Vbw + Vbf); positive bending the same in reverse. 12 points without a flange
// range, 23 with it.
std::vector<PuntoMyVz> curva_myvz_lado(bool momento_positivo, const ResistenciasMyVz& r);

// The whole curve: negative bending, then positive bending.
std::vector<PuntoMyVz> curva_myvz(const ResistenciasMyVz& negativo,
                                  const ResistenciasMyVz& positivo);

}  // namespace app
