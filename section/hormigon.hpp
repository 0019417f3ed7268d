#pragma once
// A concrete of given characteristic strength and its code properties (EN 1992-1-1, 3.1): mean
// strength and modulus at an age, mean tensile strength, and the strains and exponent of its
// stress-strain laws.

#include <cstdint>

class THormigon {
 public:
  double fck = 0.0;              // characteristic strength, MPa
  std::int32_t tipo = 0;         // kind of concrete: the properties are those of kinds 0 and 1
  char16_t clase_cemento = 0;    // cement class letter: "N", "R" or "S" (either case)

  // Mean compressive strength fcm(t), MPa (0 at t = 0).
  double CalculaFcm(double t) const;
  // Secant modulus Ecm(t) = 22 (fcm(t)/10)^0.3, GPa (0 at t = 0).
  double CalculaEcm(double t) const;
  // Mean tensile strength fctm(t), MPa.
  double CalculaFctm(double t) const;
  // Strain at peak stress eps_c1 (positive, at most 0.0028).
  double CalculaEpsC1() const;
  // Ultimate strain eps_cu1 of the nonlinear law.
  double CalculaEpsCu1() const;
  // Strain at the end of the parabola eps_c2, and ultimate strain eps_cu2.
  double CalculaEpsC2() const;
  double CalculaEpsCu2() const;
  // Exponent n of the parabola-rectangle law.
  double CalculaExponenteN() const;

 private:
  bool definido() const { return tipo <= 1; }
  // Development of strength with the age t (days): exp(s (1 - sqrt(28/t))).
  double beta_cc(double t) const;
};
