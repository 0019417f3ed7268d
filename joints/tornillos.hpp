#pragma once
// One bolt size of the joint engine (`TTornilloTR`): its dimensions, from the DIN 7999 block of
// the national-parameter file or derived from its designation, and every resistance and distance
// limit of EN 1993-1-8 that the joint checks evaluate on a bolt. Lengths in mm, areas in mm²,
// forces in kN, strengths in N/mm².
//
// Resistances are rounded to three significant digits where EN 1993-1-8 tables are quoted that
// way (redondea_cifras_significativas); distance limits are whole millimetres rounded up from
// factor·d0 (factor·d0 + 0.49, halves away from zero).

#include <string>

namespace joints {

// The bolt steel in force (N/mm²): yield and ultimate strength, set by the data module from the
// bolt-grade combo (TMiDM1::AsignaAceroTornillos).
extern double FybTornillo;
extern double FubTornillo;
// EN 1993-1-8 Table 3.4 factors alpha_v and k2, read with the national parameters and then fixed
// at 0.6 and 0.9 when the joint frame is set up.
extern double AlphaV;
extern double K2;

// Rounding to three significant digits: 0 gives 0; otherwise q = log10(x) - 0.5 rounded to the
// nearest integer (ties to even), and x rounded to 2 - q decimals, halves away from zero
// (123.456 -> 123, 45.678 -> 45.7, 0.012345 -> 0.0123). Meant for positive values.
double redondea_cifras_significativas(double x);

// The header line of the bolt table of "\Normas\NDPs.Txt".
inline constexpr const char* kCabeceraDIN7999 =
    "[DIN 7999TR M|d|A|As|cmin|k|p|d0|p1|p2|ext|e|s|pmin|mmin [mm]]";

class TTornilloTR {
 public:
  // Nominal diameter, hole diameter, gross area, tensile stress area, and the further columns of
  // the bolt table: cmin, k (head height), p (thread pitch), p1, p2, ext, e (width across
  // corners), s (width across flats), pmin, mmin (spanner clearances).
  double d = 0, d0 = 0, A = 0, As = 0, cmin = 0, k = 0, p = 0, p1 = 0, p2 = 0, ext = 0, e = 0,
         s = 0, pmin = 0, mmin = 0;

  // Fills the table fields from the row of the bolt table of `archivo` whose first field equals
  // `designacion` ("M20"); a field that is not a number becomes -99. A missing file, block or row
  // leaves the bolt as it was.
  void LeeTablaDIN7999(const std::string& archivo, const std::string& designacion);
  // The dimensions of "M<d>" from its diameter alone (ISO 261 coarse pitch): true when accepted;
  // false, and nothing changed, when the number is not whole or has no coarse pitch.
  bool AsignaDiametro(const std::string& designacion);

  double CalculaResCortante() const;          // Fv,Rd per shear plane (gross area)
  double CalculaResCortanteRelleno() const;   // Fv,Rd reduced by beta_p for packing plates
  double CalculaBetaP() const;                // beta_p, with tp the g of the joint's end plate
  double CalculaResTraccion() const;          // Ft,Rd
  double CalculaPretensado() const;           // Fp,C
  double CalculaResDeslizamiento(double mu) const;  // Fs,Rd,ser
  // Fb,Rd upper bound (alpha_b = 1, k1 = 2.5) on a plate of steel `clave` and thickness t; 0 when
  // the key is empty.
  double CalculaResAplastamiento(const std::string& clave, double t) const;
  double CalculaK1() const;      // 2.5
  double CalculaAlphaB() const;  // 1.0
  // Pin bearing on a plate of steel `clave` and thickness t; 0 when the key is empty.
  double CalculaAplastamientoBulon(const std::string& clave, double t) const;
  double CalculaMomentoBulon() const;  // pin bending resistance, kN·mm
  double CalculaDiametroResistente() const;  // diameter of the stress area

  // Distance limits of EN 1993-1-8 Table 3.3, whole mm.
  double CalculaE1Min() const;
  double CalculaE1Pleno() const;
  double CalculaE2Min() const;
  double CalculaE2Pleno() const;
  double CalculaP1Min() const;
  double CalculaP1Pleno() const;
  double CalculaP2Min() const;
  double CalculaP2Pleno() const;
};

// Back to the engine's start values (bolt steel 0, alpha_v 0.6, k2 0.9).
void reinicia_tornillos();

}  // namespace joints
