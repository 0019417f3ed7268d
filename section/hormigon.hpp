#pragma once
// A concrete of given characteristic strength and cement class and its code properties
// (EN 1992-1-1, 3.1 and Annex B), and the durability requirements of a concrete (EHE-08,
// article 37).
//
// Units: ages t, t0, ts in days; strengths in MPa; moduli in GPa; strains as plain strains
// (0.0035), except the shrinkage methods, which return micro-strains (1e-6); h0 in mm, RH in %,
// temperature in degrees Celsius. Every method only reads the object.
//
// Kinds: 0 and 1 are concretes; the strength and stiffness methods (CalculaFck, CalculaFcm,
// CalculaFctm, CalculaFctk005, CalculaFctk095, CalculaEcm, CalculaEc) return 0 for a kind of 2 or
// more. The strain methods and the exponent n use fck alone (fcm = fck + 8) and answer whatever
// the kind. The creep method adjusts the loading age for temperature and cement only for kind 0.
//
// Files: hormigon.cpp holds the properties, durabilidad_hormigon.cpp the durability tables.

#include <cstdint>
#include <vector>

class THormigon {
 public:
  double fck = 0.0;            // characteristic strength, MPa
  std::int32_t tipo = 0;       // kind of concrete: the properties are those of kinds 0 and 1
  char16_t clase_cemento = 0;  // cement class letter: "N", "R" or "S" (either case)

  // ---------------------------------------------------------------------------------------
  // Strength and stiffness at an age (EN 1992-1-1, 3.1.2 and 3.1.3)

  // Coefficient s of the cement class: N 0.25, R 0.20, S 0.38, any other letter 0.
  double CoeficienteS() const;
  // Development of strength with the age: beta_cc(t) = exp(s (1 - sqrt(28/t))); 0 for t <= 0.
  double CalculaBetaCC(double t) const;
  // Characteristic strength at an age, beta_cc(t) fck.
  double CalculaFck(double t) const;
  // Mean compressive strength fcm(t) = beta_cc(t) fck + 8, MPa (0 for t <= 0).
  double CalculaFcm(double t) const;
  // Mean tensile strength fctm(t), MPa; its 5 % and 95 % fractiles (0.7 and 1.3 fctm(t)).
  double CalculaFctm(double t) const;
  double CalculaFctk005(double t) const;
  double CalculaFctk095(double t) const;
  // Secant modulus Ecm(t) = 22 (fcm(t)/10)^0.3, GPa (0 for t <= 0); tangent modulus 1.05 Ecm(t).
  double CalculaEcm(double t) const;
  double CalculaEc(double t) const;

  // ---------------------------------------------------------------------------------------
  // Strains of the stress-strain laws (EN 1992-1-1, Table 3.1), from fck whatever the kind

  // Strain at peak stress eps_c1 = 0.0007 (fck + 8)^0.31, at most 0.0028.
  double CalculaEpsC1() const;
  // Ultimate strain eps_cu1 of the nonlinear law, with fcm = fck + 8.
  double CalculaEpsCu1() const;
  // Strain at the end of the parabola eps_c2, and ultimate strain eps_cu2.
  double CalculaEpsC2() const;
  double CalculaEpsCu2() const;
  // Exponent n of the parabola-rectangle law.
  double CalculaExponenteN() const;

  // ---------------------------------------------------------------------------------------
  // Shrinkage and creep (EN 1992-1-1, 3.1.4 and Annex B)

  // Autogenous shrinkage at the age t, micro-strain: (1 - exp(-0.2 sqrt(t))) 2.5 (fck - 10);
  // 0 for t <= 0.
  double CalculaRetraccionAutogena(double t) const;
  // Drying shrinkage at the age t of a concrete whose drying starts at the age ts, of notional
  // size h0 (mm) in a relative humidity RH (%), micro-strain; 0 until drying starts (t <= ts).
  double CalculaRetraccionSecado(double t, double ts, double h0, double humedad) const;
  // Creep coefficient phi(t, t0) of a concrete loaded at the age t0, of notional size h0 (mm),
  // in a relative humidity RH (%) at the temperature T (degrees Celsius); 0 for t <= t0 and for
  // a kind without strength.
  double CalculaFluencia(double t, double t0, double h0, double humedad, double temperatura) const;

  // ---------------------------------------------------------------------------------------
  // Durability (EHE-08, article 37)
  //
  // Concrete type letter: 'M' mass, 'A' reinforced, 'P' prestressed (upper case).
  // General exposure class g: 0 I, 1 IIa, 2 IIb, 3 IIIa, 4 IIIb, 5 IIIc, 6 IV.
  // Specific exposure class e: -1 none, 0 Qa, 1 Qb, 2 Qc, 3 H, 4 F, 5 E.
  // Cement c: 0 CEM I, 1 CEM II/A-S, 2 CEM II/B-S, 3 CEM II/A-D, 4 CEM II/A-P, 5 CEM II/B-P,
  //   6 CEM II/A-V, 7 CEM II/B-V, 8 CEM II/A-L, 9 CEM II/A-M, 10 CEM II/B-M, 11 CEM III/A,
  //   12 CEM III/B, 13 CEM IV/A, 14 CEM IV/B, 15 CEM V/A.
  // Control level k: 0 precast with intense control, 1 in situ with intense control, 2 the rest.
  // Service life L: 0 fifty years, 1 (or any other value) a hundred years.
  // A class index outside its range counts as no requirement of that table (a specific class
  // outside its range as none); a control level outside 0..2 takes the nearest one.

  // Minimum strength, MPa: the larger of the general and the specific class's values.
  double CalculaFckMin(char16_t tipo_hormigon, int clase_general, int clase_especifica) const;
  // Maximum water/cement ratio: the smaller of the two (100 where there is no limit); any other
  // letter gives 0.65.
  double CalculaRelacionACMax(char16_t tipo_hormigon, int clase_general,
                              int clase_especifica) const;
  // Minimum cement content, kg/m3: the larger of the two.
  double CalculaContenidoCementoMin(char16_t tipo_hormigon, int clase_general,
                                    int clase_especifica) const;
  // Minimum cover, mm: the larger of the general and the specific cover plus 0, 5 or 10 mm by
  // control level (a mass concrete has no general cover in III and IV: 0 there).
  // no_permitido is set when either cover is -1 (the combination is not allowed:
  // the value returned is then meaningless); otherwise it is cleared.
  double CalculaRecubrimientoMinimo(char16_t tipo_hormigon, int cemento, double fck_hormigon,
                                    int vida_util, int clase_general, int clase_especifica,
                                    int nivel_control, bool& no_permitido) const;

 private:
  bool definido() const { return tipo <= 1; }
};

// Ages (days) at which the deferred properties of a concrete loaded at t0 are tabulated up to
// t_final: t0, t0 + 0.1, then each next age t0 + 10^0.1 (previous - t0), so that the ages are
// evenly spread on a logarithmic axis; the first age past t_final is replaced by t_final and
// ends the list, which therefore holds at least three ages. A t_final that is not a number ends
// the list at its third age; an infinite one stops it after kMaxEdadesDiferidas ages.
inline constexpr int kMaxEdadesDiferidas = 400;
std::vector<double> edades_propiedades_diferidas(double t0, double t_final);
