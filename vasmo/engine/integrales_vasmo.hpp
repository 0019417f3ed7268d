#pragma once
// Flexibility integrals of a bar whose section varies along its length. Every bar carries the
// homogenised area A (`Ah`), first moment S (`Bh`) and second moment I (`Ih`) of its start, middle
// and end sections; along the bar each value follows the parabola through the three, and the
// element matrices and the end forces of bar loads come from integrating flexibility terms built
// on them with the composite Simpson rule.
//
// Units: x and the bar length L (`LongitudBarra`) in m; A, S, I in the section units of the
// model. The reference modulus is E_ref = FactorModulo × 30000000 and every term divides by the
// determinant D = E_ref (A I - S S): A / D is the bending flexibility about the centroid, I / D the
// axial flexibility referred to the reference axis and S / D their coupling.
//
// Bars are numbered 1..600; another number throws ErrorRango. Everything here only reads the
// model tables.
//
// Halts (Detencion, after the message):
//   - a determinant of exactly 0 in any term: "d=0! en f<k> - Dizared4 - Numbarra= <bar>";
//   - a bar of length 0 (the parabolas have no span): "Longitud nula en la barra <bar>".
// A determinant that is not 0 but below 1e-8 in magnitude makes f1 alone show its message
// ("d=0! en f1 - Dizared4 - Numbarra= <bar>") at every evaluation, and the term is returned.

// Tolerance under which f1 warns of a vanishing determinant.
inline constexpr double kDeterminanteMinimoF1 = 1e-8;
// The literal of the reference modulus, scaled by FactorModulo.
inline constexpr double kModuloReferenciaBase = 30000000.0;

// The section value at abscissa x (m from the bar start) of bar i: the parabola through
// (0, p1), (L/2, p2), (L, p3), extrapolated outside 0..L.
double interpola_area_barra(int i, double x);
double interpola_momento_estatico_barra(int i, double x);
double interpola_inercia_barra(int i, double x);

// Stops the calculation with "Longitud nula en la barra <i>" when bar i has length 0.
void comprueba_longitud_barra(int i);

// The integrand terms, L being the bar length:
//   f1 A/D, f2 x A/D, f3 (L-x) A/D, f4 x(L-x) A/D, f5 x² A/D, f6 S/D, f7 x S/D, f8 (L-x) S/D,
//   f9 I/D, f10 x I/D, f11 x²(L-x) A/D, f12 (x-a)² A/D, f13 (x-a-c/2) A/D,
//   f14 (x-a)²(L-x) A/D, f15 (x-a-c/2)(L-x) A/D, f16 (L-x)² A/D, f17 (x-a)³(L-x) A/D,
//   f18 (L-x)² A/D (the same as f16), f19 (x-a)³ A/D.
namespace integrandos_vasmo {
double f1(int i, double x);
double f2(int i, double x);
double f3(int i, double x);
double f4(int i, double x);
double f5(int i, double x);
double f6(int i, double x);
double f7(int i, double x);
double f8(int i, double x);
double f9(int i, double x);
double f10(int i, double x);
double f11(int i, double x);
double f12(int i, double a, double x);
double f13(int i, double a, double c, double x);
double f14(int i, double a, double x);
double f15(int i, double a, double c, double x);
double f16(int i, double x);
double f17(int i, double a, double x);
double f18(int i, double x);
double f19(int i, double a, double x);
}  // namespace integrandos_vasmo

// The integral of the term over x0..x1 by the composite Simpson rule with n subintervals; an odd
// n is rounded down to the even number below it. n below 2 has no interval: ErrorCalculo.
double integra_f1(int i, int n, double x0, double x1);
double integra_f2(int i, int n, double x0, double x1);
double integra_f3(int i, int n, double x0, double x1);
double integra_f4(int i, int n, double x0, double x1);
double integra_f5(int i, int n, double x0, double x1);
double integra_f6(int i, int n, double x0, double x1);
double integra_f7(int i, int n, double x0, double x1);
double integra_f8(int i, int n, double x0, double x1);
double integra_f9(int i, int n, double x0, double x1);
double integra_f10(int i, int n, double x0, double x1);
double integra_f11(int i, int n, double x0, double x1);
double integra_f12(int i, int n, double a, double x0, double x1);
double integra_f13(int i, int n, double a, double c, double x0, double x1);
double integra_f14(int i, int n, double a, double x0, double x1);
double integra_f15(int i, int n, double a, double c, double x0, double x1);
double integra_f16(int i, int n, double x0, double x1);
double integra_f17(int i, int n, double a, double x0, double x1);
double integra_f18(int i, int n, double x0, double x1);
double integra_f19(int i, int n, double a, double x0, double x1);

// The seven integrals of the local stiffness of bar i over its whole length with n subintervals,
// each to the last digit as its own integrator gives it (I0 = integra_f1, I1 = f2, I2 = f3,
// I3 = f4, J0 = f6, J2 = f8, K0 = f9), the section evaluated once at each point.
struct integrales_rigidez {
  double I0 = 0.0;
  double I1 = 0.0;
  double I2 = 0.0;
  double I3 = 0.0;
  double J0 = 0.0;
  double J2 = 0.0;
  double K0 = 0.0;
};
integrales_rigidez integra_rigidez_barra(int i, int n);
