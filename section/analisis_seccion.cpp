// Section analysis helpers of the section object: whether an axial force lies within the
// section's capacities, the tension-stiffening laws of the reinforcement layers of a reinforced
// rectangle, the table of the last moment-curvature diagram, and the elastic strain plane under
// an axial force and two bending moments, found by a search on the angle of the neutral axis.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/ayudas_motor.hpp"
#include "section/eje_neutro.hpp"
#include "section/estados_ultimos.hpp"
#include "section/hormigon.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"

namespace {

double divide(double a, double b) {
  if (b == 0.0) throw ErrorCalculo("División por cero");
  return a / b;
}

// Fixed notation with d decimals and the platform's decimal separator, as the original's
// dataset texts were written.
std::string texto_fijo(double x, int d) {
  std::string t = formatea_fijo(x, d);
  const char sep = separador_decimal_sistema();
  if (sep != '.')
    for (char& c : t)
      if (c == '.') c = sep;
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Axial force within the section's capacities

// The capacities are the section's uniform ones (calcula_axil_uniforme_seccion), those of its
// axial checks: imposed strains count, and no part is taken past the failure strain of its law.
// The least and the largest of the two forces are the bounds (imposed strains may turn the force of
// one plane to the other side).
bool TSeccion::AxilDentroDeLimites(double N) const {
  const double Nc = CalculaAxilUniforme(false, -99.0);
  const double Nt = CalculaAxilUniforme(true, -99.0);
  return std::min(Nc, Nt) <= N && N <= std::max(Nc, Nt);
}

// ---------------------------------------------------------------------------------------------
// Tension-stiffening laws

void TSeccion::CreaMaterialesTS(double beta) {
  if (!empieza_por(datos.tipo, "R") && !empieza_por(datos.tipo, "r")) return;

  const ecuacion_constitutiva& ley_hormigon = materiales.leyes[datos.partes[1].ley];
  THormigon hormigon;
  hormigon.fck = ley_hormigon.resistencia / 1000.0;
  hormigon.tipo = 0;
  hormigon.clase_cemento = u'N';
  const double fctm = hormigon.CalculaFctm(28.0);  // MPa

  TMateriales temporal;
  temporal.carpeta = materiales.carpeta;

  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  const double canto = zmax - zmin;
  const double Ig = (ymax - ymin) * canto * canto * canto / 12.0;  // gross rectangle
  const double Ec = ley_hormigon.modulo;
  const double zg = CalculaZg(0.0, 0.0, 0.0);
  const double Iy = CalculaInerciaY();

  for (int i = 2; i <= datos.num_partes; ++i) {
    double yi_min, yi_max, zi_min, zi_max;
    CalculaLimitesParte(i, yi_min, yi_max, zi_min, zi_max);
    const double zc = (zi_min + zi_max) / 2.0;

    // Cracking moment: the tensile strength reached at the extreme fibre of the section on the
    // layer's side (the bottom for a layer below the centroid, a sagging moment; the top for one
    // at or above it, a hogging moment).
    const bool inferior = zc > zg;
    const double Mcr = inferior ? divide(fctm * 1000.0 * Iy, zmax - zg)
                                : -divide(fctm * 1000.0 * Iy, zg - zmin);
    const std::string sufijo = inferior ? "-MPos-TS" : "-MNeg-TS";

    double kcr = 0.0, xcr = 0.0;
    bool ok = false;
    CalculaCurvatura(kcr, xcr, 0.0, Mcr, 0.0, ok);  // the cracked plane; its flag is not used

    // Strains of the layer at its own depth zc: just before cracking (gross section bending
    // about the centroid) and just after it (the cracked plane). Both come out positive on
    // either side of the centroid, as the curvature takes the sign of the moment.
    const ecuacion_constitutiva& barra = materiales.leyes[datos.partes[i].ley];
    const double Es = barra.modulo;
    const double e1 = divide(Mcr * (zc - zg), Ec * Ig);
    const double esr = (zc - xcr) * kcr;
    const double ssr = Es * esr;

    const double fy = barra.tensiones_traccion[1];
    const double ey = divide(fy, Es);
    const int ultimo = barra.num_puntos_traccion - 1;
    const double etu = barra.deformaciones_traccion[ultimo];
    const double ft = barra.tensiones_traccion[ultimo];
    const double e3 = ey - beta * (esr - e1);
    const double e4 = e3 + 0.8 * (1.0 - divide(ssr, fy)) * (etu - ey);

    ecuacion_constitutiva ts;
    ts.nombre = datos.nombre + sufijo;
    ts.num_puntos_compresion = barra.num_puntos_compresion;
    for (int j = 0; j < barra.num_puntos_compresion; ++j) {
      ts.tensiones_compresion[j] = barra.tensiones_compresion[j];
      ts.deformaciones_compresion[j] = barra.deformaciones_compresion[j];
    }
    ts.modulo = barra.modulo;
    ts.resistencia = barra.resistencia;
    ts.peso_especifico = barra.peso_especifico;
    const double puntos[5][2] = {
        {0.0, 0.0}, {e1, ssr}, {1.3 * esr, 1.3 * ssr}, {e3, fy}, {e4, ft}};
    ts.num_puntos_traccion = 5;
    for (int j = 0; j < 5; ++j) {
      ts.deformaciones_traccion[j] = puntos[j][0];
      ts.tensiones_traccion[j] = puntos[j][1];
    }
    ts.rotura_traccion = true;
    ts.rotura_compresion = true;
    temporal.leyes[1] = ts;
    temporal.EscribeMaterial(1);

    parte& p = datos.partes[i];
    p.material = ts.nombre;
    p.archivo_material = ts.nombre + ".MAT";
  }
}

// ---------------------------------------------------------------------------------------------
// Moment-curvature table

void TSeccion::LlenaDatasetMomentoCurvatura(ui::DataSet& dataset) const {
  if (dataset.FieldCount() < 7) lanza_fuera_de_rango(6, 0, dataset.FieldCount() - 1);
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  dataset.EmptyDataSet();
  for (int i = 1; i <= mc_momentos.longitud(); ++i) {
    const int e = i - 1;
    const double k = mc_curvaturas[e];
    const double x = mc_profundidades[e];
    dataset.Append();
    dataset.Fields[0].SetAsInteger(i);
    dataset.Fields[1].SetAsString(texto_fijo(mc_momentos[e], 2));
    dataset.Fields[2].SetAsString(texto_fijo(k * 1000.0, 2));
    dataset.Fields[3].SetAsString(texto_fijo((x - zmin) * 100.0, 2));
    dataset.Fields[4].SetAsString(texto_fijo(-(x - zmin) * k * 1000.0, 3));
    dataset.Fields[5].SetAsString(texto_fijo((zmax - x) * k * 1000.0, 3));
    dataset.Fields[6].SetAsInteger(mc_clases[e]);
    dataset.Post();
  }
}

// ---------------------------------------------------------------------------------------------
// Elastic strain plane under N, My, Mz

void TSeccion::CalculaMomentoPlano(double& M, double kappa, double x, double alfa) const {
  M = calcula_momento_plano_deformacion(datos, materiales.leyes, kappa, x, alfa);
}

void TSeccion::CalculaMomentoTransversalPlano(double& Mt, double kappa, double x,
                                              double alfa) const {
  Mt = calcula_momento_transversal_plano_deformacion(datos, materiales.leyes, kappa, x, alfa);
}

namespace {

constexpr int kMaxIteracionesCurvatura = 200;

bool mismo_signo(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// The plane at the angle alfa that carries N and whose moment about the axis through the
// centroid parallel to the neutral axis is M: M1 + N (x cos alfa - zg_girado), with M1 about the
// neutral axis and x cos alfa the neutral axis's ordinate across itself. False position on the
// curvature between 0.99 of the ultimate curvatures of both senses; a moment beyond them gives
// 0.99 of the ultimate curvature of its sense and ok false.
double curvatura_para_momento_girado(const seccion& sec, const ecuaciones& leyes, double alfa,
                                     double M, double N, double zg_girado, double& x,
                                     bool& ok) {
  const double zg = calcula_centroide_seccion_qvdc(sec, leyes);  // for the search's log
  const double c = std::cos(alfa);
  bool ok_x = false;
  auto residuo = [&](double kappa) {
    x = determina_xm(sec, leyes, alfa, kappa, zg, N, ok_x);
    return calcula_momento_plano_deformacion(sec, leyes, kappa, x, alfa) +
           N * (x * c - zg_girado) - M;
  };
  const int s = M >= 0.0 ? 1 : -1;
  bool ok_u = false;
  double x_u = 0.0;
  double a = 0.99 * calcula_curvatura_ultima_seccion(sec, leyes, s, alfa, N, ok_u, x_u);
  double b = 0.99 * calcula_curvatura_ultima_seccion(sec, leyes, -s, alfa, N, ok_u, x_u);
  double fa = residuo(a);
  double fb = residuo(b);
  if (!(fa * fb <= 0.0)) {
    x = determina_xm(sec, leyes, alfa, a, zg, N, ok_x);
    ok = false;
    return a;
  }
  if (fa == 0.0 || fb == 0.0) {
    const double k = fa == 0.0 ? a : b;
    residuo(k);
    ok = ok_x;
    return k;
  }
  // Illinois: the end that stays twice in a row has its residual halved.
  double k = a;
  int lado = 0;
  for (int paso = 1; paso <= kMaxIteracionesCurvatura; ++paso) {
    k = (a * fb - b * fa) / (fb - fa);
    const double fk = residuo(k);
    if (std::fabs(fk) < 0.00001 || std::fabs(b - a) < 1e-12) {
      ok = ok_x;
      return k;
    }
    if (mismo_signo(fk, fb)) {
      b = k;
      fb = fk;
      if (lado == -1) fa *= 0.5;
      lado = -1;
    } else {
      a = k;
      fa = fk;
      if (lado == 1) fb *= 0.5;
      lado = 1;
    }
  }
  ok = false;
  return k;
}

}  // namespace

// The moments are taken about the homogenised centroid (yg, zg) of the section. In the frame of
// the neutral axis (rotated by alfa) the stresses have the moment A = M1 + N (x cos alfa - zg')
// about the centroidal axis parallel to the neutral axis and B = M2 + N (x sin alfa - yg') about
// the normal one, (yg', zg') being the rotated centroid; turned back, My = A cos alfa + B sin alfa
// (the moment of the stresses times z) and Mz = A sin alfa - B cos alfa (minus that of y).
void TSeccion::MomentosParaAngulo(double& kappa, double& x, double N, double My, double Mz,
                                  double alfa, double& My_calc, double& Mz_calc,
                                  bool& ok) const {
  const double c = std::cos(alfa);
  const double s = std::sin(alfa);
  const double yg = CalculaYg(0.0, 0.0, 0.0);
  const double zg = CalculaZg(0.0, 0.0, 0.0);
  const double yg_girado = yg * c + zg * s;
  const double zg_girado = -yg * s + zg * c;

  const double M_alfa = My * c + Mz * s;
  kappa = curvatura_para_momento_girado(datos, materiales.leyes, alfa, M_alfa, N, zg_girado, x,
                                        ok);
  double M1 = 0.0, M2 = 0.0;
  CalculaMomentoPlano(M1, kappa, x, alfa);
  CalculaMomentoTransversalPlano(M2, kappa, x, alfa);
  const double A = M1 + N * (x * c - zg_girado);
  const double B = M2 + N * (x * s - yg_girado);
  My_calc = A * c + B * s;
  Mz_calc = A * s - B * c;
}

namespace {

// One end of the search window: its angle and the two moments of its plane.
struct ExtremoVentana {
  double alfa = 0.0;
  double My = 0.0;
  double Mz = 0.0;
};

// Bound on the moves of the bracketing window: two whole turns of 5 degrees each way.
constexpr int kMaxMovimientosVentana = 144;
constexpr int kMaxPasosBiseccion = 100;

}  // namespace

void TSeccion::CalculaSolucionElastica(double& kappa, double& x, double N, double My, double Mz,
                                       double& angulo, bool& ok) const {
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  const double b = ymax - ymin;
  const double h = zmax - zmin;
  ok = false;

  // The first trial angle: the direction of (My/h, Mz/b), taken as (My b, Mz h), the same
  // direction without dividing by a depth or a width that may be 0.
  const double alfa0 = angulo_vector(My * b, Mz * h);
  const double paso = std::numbers::pi / 36.0;

  auto evalua = [&](double alfa, ExtremoVentana& extremo, bool& ok_eval) {
    extremo.alfa = alfa;
    MomentosParaAngulo(kappa, x, N, My, Mz, alfa, extremo.My, extremo.Mz, ok_eval);
  };

  // Moves a window of width 2 steps until the residual of one component changes sign across
  // it. Returns whether it did (without passing -2 pi or the bound on the moves).
  ExtremoVentana lo, hi;
  auto acota = [&](bool sobre_mz) {
    ExtremoVentana centro;
    bool ok_eval = false;
    evalua(alfa0, centro, ok_eval);
    if (!ok_eval) muestra_mensaje("No hay convergencia para la solución elástica...");
    evalua(alfa0 + paso, hi, ok_eval);
    evalua(alfa0 - paso, lo, ok_eval);
    auto residuo = [&](const ExtremoVentana& e) { return sobre_mz ? e.Mz - Mz : e.My - My; };
    int movimientos = 0;
    while (residuo(hi) * residuo(lo) > 0.0 && lo.alfa > -2.0 * std::numbers::pi) {
      if (++movimientos > kMaxMovimientosVentana) return false;
      double a_lo, a_hi;
      if (std::fabs(residuo(hi)) > std::fabs(residuo(lo))) {
        a_lo = lo.alfa - paso;
        a_hi = a_lo + 2.0 * paso;
      } else {
        a_hi = hi.alfa + paso;
        a_lo = a_hi - 2.0 * paso;
      }
      evalua(a_hi, hi, ok_eval);
      evalua(a_lo, lo, ok_eval);
    }
    return lo.alfa > -2.0 * std::numbers::pi;
  };

  bool sobre_mz = true;
  if (!acota(true)) {
    sobre_mz = false;
    if (!acota(false)) return;
  }

  // Bisection on the bracketed component.
  const double objetivo = sobre_mz ? Mz : My;
  auto componente = [&](const ExtremoVentana& e) { return sobre_mz ? e.Mz : e.My; };
  double r_hi = componente(hi) - objetivo;
  double r = r_hi;
  double alfa = (lo.alfa + hi.alfa) / 2.0;
  for (int k = 1; k <= kMaxPasosBiseccion && !ok; ++k) {
    const double ventana = std::fabs(hi.alfa - lo.alfa);
    alfa = (lo.alfa + hi.alfa) / 2.0;
    angulo = alfa;
    ExtremoVentana medio;
    bool ok_eval = false;
    evalua(alfa, medio, ok_eval);
    r = componente(medio) - objetivo;
    ok = ok_eval && (std::fabs(r) < 0.01 || ventana < 1e-7);
    if (r * r_hi > 0.0) {
      hi = medio;
      r_hi = r;
    } else {
      lo = medio;
    }
  }
  angulo = alfa * 180.0 / std::numbers::pi;
  ok = std::fabs(r) < 0.01;
}
