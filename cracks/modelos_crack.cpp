// The crack models of a test. The section routines come first (cracked neutral axis, transformed
// section, cracking stress), then the effective tension areas and characteristic distances, and
// last the model dispatch for spacing, tension stiffening and width.
//
// The internal unit changes of the stress at first cracking (kN m against mm and MPa) cancel, so
// everything is computed directly in mm and MPa.

#include "cracks/modelos_crack.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace cracks {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kModuloAcero = 200000.0;  // MPa, the modulus of every strain

// The cast matters because std::toupper is undefined for negative values, which an accented
// character gives where char is signed.
char mayuscula(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char tipo_seccion(const TEnsayoCrack& e) { return mayuscula(e.TipoSeccion); }
// Not the complement of es_flexion: a type letter that is neither T nor F makes both false.
// Routines that test !es_traccion then treat the member as flexure, but the gradient factors of
// model 1 stay at 1.
bool es_traccion(const TEnsayoCrack& e) { return mayuscula(e.TipoEnsayo) == 'T'; }
bool es_flexion(const TEnsayoCrack& e) { return mayuscula(e.TipoEnsayo) == 'F'; }

// a / b, or 0 when b is zero (an undefined result is 0, never an infinity).
double cociente_o_cero(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// Width that carries the bars.
double ancho_barras(const TEnsayoCrack& e) { return tipo_seccion(e) == 'T' ? e.bw : e.b; }

double recubrimiento_max(const TEnsayoCrack& e) { return std::max(e.cInf, e.cLat); }
double recubrimiento_min(const TEnsayoCrack& e) { return std::min(e.cInf, e.cLat); }

// Bar spacing of the spacing models, from the clear width between side covers.
double separacion_barras(const TEnsayoCrack& e) {
  // Centre-to-centre distance: b = 300, cLat = 30, fi = 20 and three bars give (300 - 60 - 20) / 2
  // = 110 mm. The test on the count also keeps the divisor from being 0; a single bar takes the
  // full width.
  if (e.nBarrasCapa > 1) return (e.b - 2.0 * e.cLat - e.fi) / (e.nBarrasCapa - 1);
  return e.b;
}

// Bond kind: 'C' ribbed, 'L' plain, 0 when the seventh character of the line is neither.
char adherencia(const TEnsayoCrack& e) {
  // The length is checked before index 6 is read. The 0 returned for an unknown bond makes
  // SeparacionFisuras give 0 for models E, H and F.
  if (e.LineaAdherencia.size() < 7) return 0;
  const char c = mayuscula(e.LineaAdherencia[6]);
  return (c == 'C' || c == 'L') ? c : 0;
}

// Strain-gradient factor (h - x)/(d - x) of a flexure member.
double gradiente(const TEnsayoCrack& e) {
  // With h = 500, d = 450 and x = 150 the factor is 350 / 300 = 1.17: the strain at the tension
  // face relative to that at the bars.
  const double x = ProfundidadFibraNeutra(e);
  return cociente_o_cero(e.h - x, e.d - x);
}

// Neutral axis of a rectangle of width bb: root of bb x^2 / 2 = m As (d - x).
double eje_rectangular(double bb, double mAs, double d) {
  // Divided by bb / 2 the equation is x^2 + 2 a x + c0 = 0, and the positive root is kept. Since
  // c0 is not positive for d >= 0, the radicand cannot go negative. With a = 40 and d = 450, x =
  // sqrt(1600 + 36000) - 40 = 153.9.
  if (bb == 0.0) return 0.0;
  const double a = mAs / bb;
  const double c0 = -2.0 * mAs * d / bb;
  return std::sqrt(a * a - c0) - a;
}

}  // namespace

double AreaAcero(const TEnsayoCrack& e) { return e.nBarras * kPi * e.fi * e.fi / 4.0; }

// k scales the concrete strength before the cube root, so k = 8 halves the ratio. With fcm = 27
// and k = 1 the result is 20 / 3 = 6.67; a strength of 0 gives 0.
double CoeficienteEquivalencia(const TEnsayoCrack& e, double k) {
  return cociente_o_cero(20.0, std::cbrt(e.fcm * k));
}

double ProfundidadFibraNeutra(const TEnsayoCrack& e, double k) {
  const char s = tipo_seccion(e);
  if (s != 'R' && s != 'T' && s != 'C') return 0.0;
  const double mAs = CoeficienteEquivalencia(e, k) * AreaAcero(e);
  double x = eje_rectangular(e.b, mAs, e.d);
  if (s == 'T' && x > e.hf && e.bw != 0.0) {
    // The axis leaves the flange: b hf (x - hf/2) + bw (x - hf)^2 / 2 = m As (d - x).
    const double r = e.b / e.bw;
    // Half the linear coefficient and the constant of the equation divided by bw / 2. With b = bw,
    // r is 1 and both reduce to the terms of eje_rectangular, so the two branches agree for a
    // plain rectangle.
    const double a = e.hf * r - e.hf + mAs / e.bw;
    const double c0 = e.hf * e.hf - e.hf * e.hf * r - 2.0 * mAs * e.d / e.bw;
    x = std::sqrt(a * a - c0) - a;
  }
  return x;
}

double AreaHomogeneizada(const TEnsayoCrack& e, double k) {
  const double acero = (CoeficienteEquivalencia(e, k) - 1.0) * AreaAcero(e);
  switch (tipo_seccion(e)) {
    case 'C':
      return kPi * e.b * e.b / 4.0 + acero;
    case 'R':
      return e.b * e.h + acero;
    case 'T':
      return e.b * e.hf + acero + (e.h - e.hf) * e.bw;
    default:
      return 0.0;
  }
}

// Depth from the same face as d, by moments of the concrete parts and of the steel weighted by m.
// For b = 300, h = 500, m As = 12000 and d = 450 it is 42.9e6 / 162000 = 264.8 mm.
double CentroGravedad(const TEnsayoCrack& e) {
  const double mAs = CoeficienteEquivalencia(e) * AreaAcero(e);
  switch (tipo_seccion(e)) {
    case 'C':
      return e.b / 2.0;
    case 'R':
      return cociente_o_cero(e.b * e.h * e.h / 2.0 + mAs * e.d, e.b * e.h + mAs);
    case 'T': {
      const double alma = (e.h - e.hf) * e.bw;
      return cociente_o_cero(
          e.b * e.hf * e.hf / 2.0 + alma * ((e.h - e.hf) / 2.0 + e.hf) + mAs * e.d,
          e.b * e.hf + mAs + alma);
    }
    default:
      return 0.0;
  }
}

// In flexure a rectangle or T counts half of the area below the centroid: 0.5 * 300 * (500 -
// 264.8) = 35280 mm2. In tension the whole gross section counts. The bond term of models W and 2
// and the fit's second-model term are proportional to this area.
double AreaTraccion(const TEnsayoCrack& e) {
  const bool flexion = !es_traccion(e);
  switch (tipo_seccion(e)) {
    case 'R':
      return flexion ? 0.5 * e.b * (e.h - CentroGravedad(e)) : e.b * e.h;
    case 'T':
      return flexion ? 0.5 * e.bw * (e.h - CentroGravedad(e)) : e.b * e.hf + (e.h - e.hf) * e.bw;
    case 'C':
      return flexion ? 0.1665 * kPi * e.b * e.b / 4.0 : kPi * e.b * e.b / 4.0;
    default:
      return 0.0;
  }
}

// Each part contributes its own inertia plus area times squared distance to the centroid. k
// changes only the steel's ratio m, since CentroGravedad takes no k.
double InerciaBruta(const TEnsayoCrack& e, double k) {
  const double m = CoeficienteEquivalencia(e, k);
  const double As = AreaAcero(e);
  const double yg = CentroGravedad(e);
  const double acero = m * As * (e.d - yg) * (e.d - yg);
  switch (tipo_seccion(e)) {
    case 'R':
      return e.b * std::pow(e.h, 3) / 12.0 + e.b * e.h * std::pow(e.h / 2.0 - yg, 2) + acero;
    case 'T': {
      const double ha = e.h - e.hf;
      return e.b * std::pow(e.hf, 3) / 12.0 + e.b * e.hf * std::pow(e.hf / 2.0 - yg, 2) +
             e.bw * std::pow(ha, 3) / 12.0 + ha * e.bw * std::pow(ha / 2.0 + e.hf - yg, 2) + acero;
    }
    case 'C':
      // The bar lies on the axis of the circle, as the reader sets d = b / 2, so it has no
      // distance term and adds only its own inertia.
      return kPi * std::pow(e.b, 4) / 64.0 + (m - 1.0) * kPi * std::pow(e.fi, 4) / 64.0;
    default:
      return 0.0;
  }
}

double InerciaFisurada(const TEnsayoCrack& e, double k) {
  const double x = ProfundidadFibraNeutra(e, k);
  const double m = CoeficienteEquivalencia(e);
  const double acero = m * AreaAcero(e) * (e.d - x) * (e.d - x);
  switch (tipo_seccion(e)) {
    case 'T':
      // While the axis stays inside the flange the compressed zone is a rectangle of width b, so
      // the T section falls through to the R formula.
      if (x > e.hf) {
        return e.b * std::pow(e.hf, 3) / 12.0 + e.bw * std::pow(x - e.hf, 3) / 3.0 +
               e.b * e.hf * std::pow(e.hf / 2.0 - x, 2) + acero;
      }
      [[fallthrough]];
    case 'R':
      return e.b * std::pow(x, 3) / 3.0 + acero;
    case 'C':
      return m * kPi * std::pow(e.fi, 4) / 64.0;
    default:
      return 0.0;
  }
}

// In tension the force that cracks the transformed section passes to the bars: ft = 2.5 on 40000
// mm2 with As = 800 gives 125 MPa. In flexure the cracking moment of the gross section is applied
// to the cracked one, and the bar stress is m M (d - x) / I.
double TensionFisuracion(const TEnsayoCrack& e, double k) {
  const double ft = std::fabs(e.fct * k);
  if (es_traccion(e)) return cociente_o_cero(ft * AreaHomogeneizada(e), AreaAcero(e));
  const double Mcr = cociente_o_cero(ft * InerciaBruta(e), e.h - CentroGravedad(e));
  return cociente_o_cero(CoeficienteEquivalencia(e) * Mcr * (e.d - ProfundidadFibraNeutra(e)),
                         InerciaFisurada(e, k));
}

CuantiaEficaz CuantiaEficazEC2(const TEnsayoCrack& e) {
  const double wb = ancho_barras(e);
  double area;
  if (!es_traccion(e)) {
    const double x = ProfundidadFibraNeutra(e);
    // Depth of the effective zone: with h = 500, d = 450 and x = 153.9 the limits are 250, 125 and
    // 115.4, so the last governs.
    area = wb * std::min({e.h / 2.0, 2.5 * (e.h - e.d), (e.h - x) / 3.0});
  } else if (e.nBarrasCapa > 1) {
    // The factor 2 counts a zone at each of the two opposite faces of the tension member.
    area = 2.0 * wb * std::min(e.h / 2.0, 2.5 * (e.h - e.d));
  } else {
    // With one bar a row the long side counts up to 15 fi. The bar is taken at mid-thickness, so
    // the limit is t / 2 and the area comes to g * t; for a circle no wider than 15 fi, pi / 4
    // then turns the square into the disc.
    const double g = std::min(std::max(wb, e.h), 15.0 * e.fi);
    const double t = std::min(wb, e.h);
    area = 2.0 * g * std::min(t / 2.0, 2.5 * (t - t / 2.0));
    if (tipo_seccion(e) == 'C') area *= kPi / 4.0;
  }
  return {cociente_o_cero(AreaAcero(e), area), area};
}

CuantiaEficaz CuantiaEficazMC78(const TEnsayoCrack& e) {
  const double wb = ancho_barras(e);
  const double fi = e.fi;
  double area;
  if (!es_traccion(e)) {
    // Members wider than deep are limited to a quarter of the depth, the others to half.
    const double hc = wb > e.h ? e.h / 4.0 : e.h / 2.0;
    // The zone reaches 7.5 fi above the bars and at most 7.5 fi below, cut at the face: fi = 20
    // and h - d = 50 give 50 + 150 = 200 mm.
    area = wb * std::min(hc, std::min(7.5 * fi, e.h - e.d) + 7.5 * fi);
  } else if (tipo_seccion(e) == 'C') {
    const double l = std::min(wb, 15.0 * fi);
    area = kPi * l * l / 4.0;
  } else if (e.nCapas == 1) {
    // The zone runs 7.5 fi past the inner edge of the covers on every side, and the outer minimum
    // keeps it within the member.
    area =
        std::min(wb - 2.0 * e.cLat + 15.0 * fi, wb) * std::min(e.h - 2.0 * e.cInf + 15.0 * fi, e.h);
  } else {
    area =
        2.0 * std::min(wb - 2.0 * e.cLat + 15.0 * fi, wb) * std::min(e.h / 2.0, 7.5 * fi + e.cInf);
  }
  return {cociente_o_cero(AreaAcero(e), area), area};
}

double CuantiaEficazBigaj(const TEnsayoCrack& e) {
  const double As = AreaAcero(e);
  const double alfa = cociente_o_cero(200000.0, 10000.0 * std::cbrt(e.fcm));
  if (es_traccion(e)) return cociente_o_cero(As, e.b * e.h - alfa * As);
  // Strength and bond stress come from fcm, not from the measured fct: fcm = 27 gives ft = 2.7 and
  // tau = 3.33 MPa.
  const double ft = 0.3 * std::pow(e.fcm, 2.0 / 3.0);
  const double tau = 0.37 * ft / 0.3;
  const double ar = alfa * cociente_o_cero(As, e.b * e.h);
  const double h = e.h, d = e.d;
  const double N =
      tau * e.b * h * (h * h + 4.0 * ar * h * h - 12.0 * ar * h * d + 12.0 * ar * d * d);
  const double D =
      (ar + 3.0 - std::sqrt(ar * ar + 2.0 * ar)) * 2.0 * ft * d * (h + 2.0 * ar * h - 2.0 * ar * d);
  return cociente_o_cero(As, cociente_o_cero(N, D) - ar * e.b * d);
}

// Adds, bar by bar, the bar area over that of a circle of squared radius R2; pi cancels. An edge
// bar with fi = 20 and both covers 30 has R2 = 1600 and adds 400 / 6400 = 0.0625. A single bar is
// first and last at once and is counted once.
double CuantiaEficazEckfeldt(const TEnsayoCrack& e) {
  const int nr = e.nBarrasCapa;
  if (nr < 1) return 0.0;
  const double sE = (e.b - 2.0 * e.cLat - e.fi) / nr;
  const double Rc2 = (e.fi / 2.0 + e.cInf) * (e.fi / 2.0 + e.cLat);
  const double Rm2 = (e.fi / 2.0 + e.cInf) * sE / 2.0;
  double rho = 0.0;
  for (int k = 1; k <= nr; ++k) {
    const double R2 = (k == 1 || k == nr) ? Rc2 : Rm2;
    rho += cociente_o_cero(e.fi * e.fi, 4.0 * R2);
  }
  return rho;
}

// Cover 30 and fi = 20 give 2 * sqrt(40 / 20) = 2.83, which the tension limit cuts to 2.45 while
// the flexure limit of 4.9 leaves it.
double KbLim(const TEnsayoCrack& e) {
  if (es_traccion(e)) {
    return std::min(2.45,
                    2.0 * std::sqrt(cociente_o_cero(recubrimiento_min(e) + e.fi / 2.0, e.fi)));
  }
  return std::min(4.9, 2.0 * std::sqrt(cociente_o_cero(e.fi / 2.0 + e.cLat, e.fi)));
}

// Largest distance from a bar centre to the surface, taken midway between bars or at the corner.
// With a spacing of 110 and covers of 30 plus half of fi = 20, the midpoint gives 68.0 and the
// corner 56.6, so the result is 68.0 mm.
double DistanciaFrosch(const TEnsayoCrack& e) {
  const double wb = ancho_barras(e);
  const double vertical = e.fi / 2.0 + e.cInf;
  double ds;
  if (e.nBarrasCapa > 1) {
    const double s = (wb - 2.0 * e.cLat - e.fi) / (e.nBarrasCapa - 1);
    ds = std::sqrt(s * s / 4.0 + vertical * vertical);
    if (es_traccion(e)) ds = std::max(ds, (e.h - 2.0 * e.cInf - e.fi) / 2.0);
  } else {
    ds = std::sqrt(wb * wb / 4.0 + vertical * vertical);
  }
  const double lateral = e.fi / 2.0 + e.cLat;
  return std::max(ds, std::sqrt(lateral * lateral + vertical * vertical));
}

// Like DistanciaFrosch but built from covers and clear spacing instead of bar centres. A single
// bar is taken at the middle of the section, with the corner as the far point.
double DistanciaAcr(const TEnsayoCrack& e) {
  const double wb = ancho_barras(e);
  double acr;
  if (e.nBarrasCapa > 1) {
    const double s = (wb - 2.0 * e.cLat - e.nBarrasCapa * e.fi) / (e.nBarrasCapa - 1);
    acr = std::sqrt(s * s / 4.0 + e.cInf * e.cInf);
    if (es_traccion(e)) acr = std::max(acr, (e.h - 2.0 * e.cInf - e.fi) / 2.0);
  } else {
    acr = std::hypot((wb - e.fi) / 2.0, (e.h - e.fi) / 2.0);
  }
  return std::max(acr, std::hypot(e.cLat, e.cInf));
}

double FactorRigidizacion(TEnsayoCrack& e, const std::string& NombreModelo, bool CortoPlazo,
                          double sigma) {
  // The computed stress is stored in the record, which is why e is not const; it stays until the
  // next reading overwrites it. The exact comparison works because -1000 is a marker, not a
  // computed value.
  if (e.SigmaSr == -1000.0) e.SigmaSr = TensionFisuracion(e, 1.0);
  if (sigma == 0.0) return 0.0;
  const double r = e.SigmaSr / sigma;
  // The last character of the name picks the law, so "MC90" takes the linear one. With SigmaSr =
  // 100 and sigma = 200 it gives 0.7 short term and 0.8 long term; the quadratic law gives 0.75
  // and 0.875.
  const char ultimo = NombreModelo.empty() ? 0 : NombreModelo.back();
  switch (ultimo) {
    case '0':
    case '2':
      return 1.0 - (CortoPlazo ? 0.6 : 0.4) * r;
    case '8':
    case 'E':
      return 1.0 - (CortoPlazo ? 1.0 : 0.5) * r * r;
    default:
      return 1.0 - 0.6 * r;
  }
}

namespace {

// The bond term of the Windisch model and of the second proposal: the transfer length of the
// tensile force of the concrete in tension, A_ct 1.3 fct / As * factor / 4 / (1.8 fct) * fi.
double termino_adherencia(const TEnsayoCrack& e, double factor) {
  // fct cancels between numerator and denominator, so its size does not alter the result, but an
  // fct of 0 makes the term 0.
  const double ft = std::fabs(e.fct);
  return cociente_o_cero(cociente_o_cero(AreaTraccion(e) * 1.3 * ft, AreaAcero(e)) * factor / 4.0,
                         1.8 * ft) *
         e.fi;
}

// The same five kinds of term as the fit in ajuste_separacion.cpp, so a change of form here must
// be matched there. p is taken by value because the tension scaling must not reach the caller's
// coefficients.
double separacion_primera(const TEnsayoCrack& e, ParametrosModelo p) {
  if (p.DiferenteFT && es_traccion(e)) {
    p.kc *= 5.0 / 6.0;
    p.kfi *= 5.0 / 6.0;
    p.krho *= 17.0 / 6.0;
  }
  const double rho = CuantiaEficazEC2(e).cuantia;
  const double vinculo = p.krho * cociente_o_cero(e.fi, rho) + p.kfi * e.fi;
  // Without surface measurement only the bond terms remain: cover, bar spacing and the constant k0
  // drop out.
  if (!e.MedidaSuperficial) return vinculo;
  const double g = (es_flexion(e) && p.GradienteRecubrimiento) ? gradiente(e) : 1.0;
  return recubrimiento_max(e) * p.kc * g + p.k0 + p.ks * separacion_barras(e) + vinculo;
}

// With krho = 1 the bond factor is 4/3, the same as in model W. Cover beyond 50 mm adds nothing,
// so 70 counts as 50, and k0 stays even without surface measurement.
double separacion_segunda(const TEnsayoCrack& e, const ParametrosModelo& p) {
  const double vinculo = termino_adherencia(e, p.krho * (2.0 / 3.0) * 2.0);
  if (!e.MedidaSuperficial) return vinculo + p.k0;
  return std::min(recubrimiento_max(e), 50.0) * p.kc + p.k0 + vinculo;
}

}  // namespace

// The first letter of the name, in either case, picks the model; an empty or unknown name gives 0.
// Only models 1 and 2 use p.
double SeparacionFisuras(const TEnsayoCrack& e, const std::string& NombreModelo,
                         const ParametrosModelo& p) {
  if (NombreModelo.empty()) return 0.0;
  const bool traccion = es_traccion(e);
  switch (mayuscula(NombreModelo[0])) {
    case 'B': {
      const double acr = DistanciaAcr(e);
      const double exceso = acr - recubrimiento_min(e);
      const double factor = 1.7647058823529411;  // 3 / 1.7
      if (traccion) return factor * acr / (1.0 + cociente_o_cero(exceso, e.h));
      return factor * acr / (1.0 + cociente_o_cero(2.0 * exceso, e.h - ProfundidadFibraNeutra(e)));
    }
    case 'M':
      // Equals fi / (5.4 rho): fi = 20 with rho = 0.02 gives 185 mm.
      return (2.0 / 3.0) * cociente_o_cero(e.fi, CuantiaEficazEC2(e).cuantia) / 3.6;
    case 'E': {
      const char a = adherencia(e);
      if (a == 0) return 0.0;
      const double k1 = a == 'C' ? 0.8 : 1.6;
      const double k2 = traccion ? 1.0 : 0.5;
      // For ribbed bars in flexure the product is 0.1, so fi / rho = 1000 gives 100 mm, and a
      // cover of 30 raises it to 160 when measured at the surface.
      const double s = 0.25 * k1 * k2 * cociente_o_cero(e.fi, CuantiaEficazEC2(e).cuantia);
      return e.MedidaSuperficial ? 2.0 * recubrimiento_max(e) + s : s;
    }
    case 'H': {
      const char a = adherencia(e);
      if (a == 0) return 0.0;
      const double k1 = a == 'C' ? 0.4 : 0.8;
      const double k2 = traccion ? 0.25 : 0.125;
      const double s = k1 * k2 * cociente_o_cero(e.fi, CuantiaEficazMC78(e).cuantia);
      if (!e.MedidaSuperficial) return s;
      return 2.0 * recubrimiento_max(e) + 0.2 * separacion_barras(e) + s;
    }
    case 'F': {
      const char a = adherencia(e);
      if (a == 0) return 0.0;
      const double psi = a == 'C' ? 1.0 : 0.5;
      const double beta = traccion ? 1.0 : gradiente(e);
      return 1.5 * beta * psi * DistanciaFrosch(e);
    }
    case 'S':
      return 110.4;
    case 'W':
      return termino_adherencia(e, 4.0 / 3.0);
    case '1':
      return separacion_primera(e, p);
    case '2':
      return separacion_segunda(e, p);
    default:
      return 0.0;
  }
}

double AberturaFisura(const TEnsayoCrack& e, const std::string& NombreModelo, double sigma_i,
                      double sigma_sr, double sigma_max, const ParametrosModelo& p) {
  if (NombreModelo.empty()) return 0.0;
  const double eps = sigma_i / kModuloAcero;
  // Mean strain over bare-steel strain: 0.4 up to cracking, then rising with stress. sigma_sr =
  // 100 with sigma_i = sigma_max = 200 gives 0.7.
  const double zeta = sigma_i > sigma_sr ? 1.0 - 0.6 * cociente_o_cero(sigma_sr, sigma_max) : 0.4;
  const char c = NombreModelo[0];
  // A lowercase w is left as it is and matches no case, so its width is 0, although
  // SeparacionFisuras accepts it.
  switch (c == 'w' ? c : mayuscula(c)) {
    case 'E':
    case 'M':
      return eps * zeta * SeparacionFisuras(e, NombreModelo);
    case 'H': {
      const double r = cociente_o_cero(sigma_sr, sigma_max);
      return eps * std::max(0.4, 1.0 - r * r) * SeparacionFisuras(e, NombreModelo);
    }
    case 'F':
      return eps * SeparacionFisuras(e, NombreModelo);
    case 'B': {
      if (sigma_i == 0.0) return 0.0;
      const double As = AreaAcero(e);
      double zb;
      if (es_traccion(e)) {
        zb = 1.0 - cociente_o_cero(e.b * 4.0 * e.h * e.h, 3.0 * sigma_i * As * (e.h + e.d));
      } else {
        const double x = ProfundidadFibraNeutra(e);
        // The numerator carries an implied stress of 1 MPa, so the inputs must be in mm and MPa.
        zb = 1.0 - cociente_o_cero(e.b * (e.h - x) * (e.h - x), 3.0 * sigma_i * As * (e.d - x));
      }
      // Below the stress at which the stiffening term outweighs the bare-steel strain the
      // member behaves as uncracked: no width, never a negative one.
      return std::max(0.0, eps * zb * SeparacionFisuras(e, NombreModelo));
    }
    case 'S':
      return eps * zeta * 110.04;
    case 'W': {
      // Models W and 2 compute their own cracking stress with fct raised by 1.3 and ignore the
      // sigma_sr argument.
      const double f = 1.0 - 0.6 * cociente_o_cero(TensionFisuracion(e, 1.3), sigma_max);
      return std::max(0.0, eps * f * SeparacionFisuras(e, NombreModelo));
    }
    case '1': {
      // This factor scales the whole width, while GradienteRecubrimiento scales only the cover
      // term inside the spacing; with both set, the cover term carries the gradient twice.
      const double gw = (es_flexion(e) && e.MedidaSuperficial && p.Gradiente) ? gradiente(e) : 1.0;
      return eps * zeta * SeparacionFisuras(e, NombreModelo, p) * gw;
    }
    case '2': {
      const double f =
          std::max(0.0, 1.0 - 0.6 * cociente_o_cero(TensionFisuracion(e, 1.3), sigma_max));
      return eps * f * SeparacionFisuras(e, NombreModelo, p);
    }
    default:
      return 0.0;
  }
}

}  // namespace cracks
