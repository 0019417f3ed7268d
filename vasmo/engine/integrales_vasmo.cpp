// Flexibility integrals of bars with varying section: the parabolic interpolation of the section
// values, the nineteen integrand terms and their Simpson integrators.
//
// Each term evaluates A, S and I at x afresh and divides by D = E_ref (A I - S S); only the
// stiffness's seven integrals, taken together, share each point's section. A D of exactly 0 (a section with no bending stiffness about its
// centroid, or FactorModulo 0) stops the calculation instead of dividing.

#include "vasmo/engine/integrales_vasmo.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

double parabola(const TablaFija<double, 1, 3>& p, double L, double x) {
  const double c2 = (2 * p[1] - 4 * p[2] + 2 * p[3]) / L / L;
  const double c1 = (-3 * p[1] + 4 * p[2] - p[3]) / L;
  return c2 * (x * x) + c1 * x + p[1];
}

// Section values of bar i at x and the determinant.
struct Seccion {
  double A;
  double S;
  double I;
  double D;
};

std::string texto_determinante(int termino, int i) {
  return "d=0! en f" + std::to_string(termino) + " - Dizared4 - Numbarra= " + std::to_string(i);
}

Seccion seccion_en(int termino, int i, double x) {
  Seccion s;
  s.A = interpola_area_barra(i, x);
  s.S = interpola_momento_estatico_barra(i, x);
  s.I = interpola_inercia_barra(i, x);
  s.D = FactorModulo * kModuloReferenciaBase * (s.A * s.I - s.S * s.S);
  if (s.D == 0.0) detiene_con_mensaje(texto_determinante(termino, i));
  return s;
}

double longitud(int i) { return std::as_const(LongitudBarra)[i]; }

// The section of term 1, which also warns of a determinant below kDeterminanteMinimoF1.
Seccion seccion_f1(int i, double x) {
  const Seccion s = seccion_en(1, i, x);
  if (std::fabs(s.D) < kDeterminanteMinimoF1) muestra_mensaje(texto_determinante(1, i));
  return s;
}

// The terms of the stiffness from the section at x (L the bar's length), one expression each so
// that a term integrated alone and among the others gives the same digits.
double t1(const Seccion& s) { return s.A / s.D; }
double t2(const Seccion& s, double x) { return x * s.A / s.D; }
double t3(const Seccion& s, double x, double L) { return (L - x) * s.A / s.D; }
double t4(const Seccion& s, double x, double L) { return x * (L - x) * s.A / s.D; }
double t6(const Seccion& s) { return s.S / s.D; }
double t8(const Seccion& s, double x, double L) { return (L - x) * s.S / s.D; }
double t9(const Seccion& s) { return s.I / s.D; }

// Half the subintervals of the composite Simpson rule: n rounded down to even, halved.
int pares_simpson(int n) {
  const int m = n / 2;
  if (m < 1) throw ErrorCalculo("Número de subintervalos de integración menor que 2");
  return m;
}

// Composite Simpson rule of g over x0..x1 with n (rounded down to even) subintervals.
template <class G>
double simpson(int n, double x0, double x1, G g) {
  const int m = pares_simpson(n);
  const double h = (x1 - x0) / (2 * m);
  double x = x0;
  double s1 = 0.0;
  double s2 = 0.0;
  for (int k = 0; k < m; ++k) {
    s1 += g(x);
    x += h;
    s2 += g(x);
    x += h;
  }
  return h / 3 * (2 * s1 + 4 * s2 - g(x0) + g(x1));
}

}  // namespace

void comprueba_longitud_barra(int i) {
  if (longitud(i) == 0.0) detiene_con_mensaje("Longitud nula en la barra " + std::to_string(i));
}

double interpola_area_barra(int i, double x) {
  comprueba_longitud_barra(i);
  return parabola(std::as_const(Barras)[i].Ah, longitud(i), x);
}

double interpola_momento_estatico_barra(int i, double x) {
  comprueba_longitud_barra(i);
  return parabola(std::as_const(Barras)[i].Bh, longitud(i), x);
}

double interpola_inercia_barra(int i, double x) {
  comprueba_longitud_barra(i);
  return parabola(std::as_const(Barras)[i].Ih, longitud(i), x);
}

namespace integrandos_vasmo {

double f1(int i, double x) { return t1(seccion_f1(i, x)); }

double f2(int i, double x) { return t2(seccion_en(2, i, x), x); }

double f3(int i, double x) { return t3(seccion_en(3, i, x), x, longitud(i)); }

double f4(int i, double x) { return t4(seccion_en(4, i, x), x, longitud(i)); }

double f5(int i, double x) {
  const Seccion s = seccion_en(5, i, x);
  return x * x * s.A / s.D;
}

double f6(int i, double x) { return t6(seccion_en(6, i, x)); }

double f7(int i, double x) {
  const Seccion s = seccion_en(7, i, x);
  return x * s.S / s.D;
}

double f8(int i, double x) { return t8(seccion_en(8, i, x), x, longitud(i)); }

double f9(int i, double x) { return t9(seccion_en(9, i, x)); }

double f10(int i, double x) {
  const Seccion s = seccion_en(10, i, x);
  return x * s.I / s.D;
}

double f11(int i, double x) {
  const Seccion s = seccion_en(11, i, x);
  return x * x * (longitud(i) - x) * s.A / s.D;
}

double f12(int i, double a, double x) {
  const Seccion s = seccion_en(12, i, x);
  return (x - a) * (x - a) * s.A / s.D;
}

double f13(int i, double a, double c, double x) {
  const Seccion s = seccion_en(13, i, x);
  return (x - a - c / 2) * s.A / s.D;
}

double f14(int i, double a, double x) {
  const Seccion s = seccion_en(14, i, x);
  return (x - a) * (x - a) * (longitud(i) - x) * s.A / s.D;
}

double f15(int i, double a, double c, double x) {
  const Seccion s = seccion_en(15, i, x);
  return (x - a - c / 2) * (longitud(i) - x) * s.A / s.D;
}

double f16(int i, double x) {
  const Seccion s = seccion_en(16, i, x);
  return (longitud(i) - x) * (longitud(i) - x) * s.A / s.D;
}

double f17(int i, double a, double x) {
  const Seccion s = seccion_en(17, i, x);
  return (x - a) * (x - a) * (x - a) * (longitud(i) - x) * s.A / s.D;
}

double f18(int i, double x) {
  const Seccion s = seccion_en(18, i, x);
  return (longitud(i) - x) * (longitud(i) - x) * s.A / s.D;
}

double f19(int i, double a, double x) {
  const Seccion s = seccion_en(19, i, x);
  return (x - a) * (x - a) * (x - a) * s.A / s.D;
}

}  // namespace integrandos_vasmo

using namespace integrandos_vasmo;

double integra_f1(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f1(i, x); });
}
double integra_f2(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f2(i, x); });
}
double integra_f3(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f3(i, x); });
}
double integra_f4(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f4(i, x); });
}
double integra_f5(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f5(i, x); });
}
double integra_f6(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f6(i, x); });
}
double integra_f7(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f7(i, x); });
}
double integra_f8(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f8(i, x); });
}
double integra_f9(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f9(i, x); });
}
double integra_f10(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f10(i, x); });
}
double integra_f11(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f11(i, x); });
}
double integra_f12(int i, int n, double a, double x0, double x1) {
  return simpson(n, x0, x1, [i, a](double x) { return f12(i, a, x); });
}
double integra_f13(int i, int n, double a, double c, double x0, double x1) {
  return simpson(n, x0, x1, [i, a, c](double x) { return f13(i, a, c, x); });
}
double integra_f14(int i, int n, double a, double x0, double x1) {
  return simpson(n, x0, x1, [i, a](double x) { return f14(i, a, x); });
}
double integra_f15(int i, int n, double a, double c, double x0, double x1) {
  return simpson(n, x0, x1, [i, a, c](double x) { return f15(i, a, c, x); });
}
double integra_f16(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f16(i, x); });
}
double integra_f17(int i, int n, double a, double x0, double x1) {
  return simpson(n, x0, x1, [i, a](double x) { return f17(i, a, x); });
}
double integra_f18(int i, int n, double x0, double x1) {
  return simpson(n, x0, x1, [i](double x) { return f18(i, x); });
}
double integra_f19(int i, int n, double a, double x0, double x1) {
  return simpson(n, x0, x1, [i, a](double x) { return f19(i, a, x); });
}

integrales_rigidez integra_rigidez_barra(int i, int n) {
  // The points in the order the rule visits them, so that the warnings of term 1 come as they
  // would integrating it alone; every sum adds in the same order as simpson does.
  const double L = longitud(i);
  const int m = pares_simpson(n);
  const double h = L / (2 * m);
  constexpr int kTerminos = 7;
  double s1[kTerminos] = {};
  double s2[kTerminos] = {};
  const auto suma = [&](double (&sumas)[kTerminos], double x) {
    const Seccion s = seccion_f1(i, x);
    sumas[0] += t1(s);
    sumas[1] += t2(s, x);
    sumas[2] += t3(s, x, L);
    sumas[3] += t4(s, x, L);
    sumas[4] += t6(s);
    sumas[5] += t8(s, x, L);
    sumas[6] += t9(s);
  };
  double x = 0.0;
  for (int k = 0; k < m; ++k) {
    suma(s1, x);
    x += h;
    suma(s2, x);
    x += h;
  }
  double inicio[kTerminos] = {};
  double fin[kTerminos] = {};
  suma(inicio, 0.0);
  suma(fin, L);
  double r[kTerminos];
  for (int t = 0; t < kTerminos; ++t)
    r[t] = h / 3 * (2 * s1[t] + 4 * s2[t] - inicio[t] + fin[t]);
  return {r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}
