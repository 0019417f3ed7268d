// Section properties, strain ranges, local buckling and part resultants of the composite-section
// engine.
//
// Method. The properties sum the active parts homogenised to the steel modulus: concrete parts in
// thin slices under their width law (only the compressed zone when asked), plates as rectangles
// wh × h, bar layers as their area A·n at their own level yo. The resultants integrate concrete
// in slices, a bar layer as its area at the stress of its level, and plates exactly: the stress
// of a plate is piecewise linear in depth, with its kinks where the strain reaches the law's
// breakpoints (the yield strains, or the knees of the profile law), so each piece between two
// breakpoints, the plate's ends and the limits of a buckled web's ineffective zone is a
// trapezoid of stress, integrated in closed form. A buckled web loses the zone between its two
// effective limits; a buckled flange keeps its whole depth with its resultants scaled by ρ.
//
// The solvers call the resultants of every part once per trial: nothing here allocates inside
// the part or slice loops (the break points live in a fixed array).

#include "bridges/composite/propiedades_seccion_mixta.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "section/abolladura.hpp"

namespace {

bool es_hormigon(const parte_mixta& p) { return p.tipo == "HO"; }
bool es_perfil(const parte_mixta& p) { return p.tipo == "PR"; }

// Ends the request for a plate the buckling formulas would divide by. The part routines do not
// know the part's number, so the message names it by code, kind and depth.
[[noreturn]] void rechaza_chapa(const parte_mixta& p, const char* motivo) {
  detiene_con_mensaje("Sección parcial " + p.tipo + " de clase " + std::to_string(p.clase) +
                      " a cota " + formatea_fijo(p.cota, 2) + " cm: " + motivo);
}

// Slices of a concrete range `rango` (cm): so many per whole centimetre, and at least one. The
// readers keep every measure of a part within kMedidaMaximaSeccionMixta, so a range beyond the
// depth of a full section of such parts (or one that is not a number) is a part the engine cannot
// slice: the request ends before the count is taken from it.
int rebanadas_hormigon(const parte_mixta& p, double rango, int por_cm) {
  constexpr double kRangoMaximo = 2.0 * kMaxPartesSeccionMixta * kMedidaMaximaSeccionMixta;
  if (!(rango <= kRangoMaximo))
    detiene_con_mensaje("Sección parcial " + p.tipo + " a cota " + formatea_fijo(p.cota, 2) +
                        " cm: canto fuera de rango (" + formatea_general_sistema(rango) + " cm)");
  if (!(rango >= 1.0)) return 1;
  return std::max(1, por_cm * static_cast<int>(std::floor(rango)));
}

// cos(angle) of a plate fit for the buckling formulas (depth, thickness and modulus not zero,
// not at 90° from the vertical).
double coseno_chapa_valida(const parte_mixta& p) {
  const double c = std::cos(p.angulo);
  if (!(std::abs(c) > kCosenoMinimoChapa)) rechaza_chapa(p, "chapa a 90 grados de la vertical");
  if (!(p.ancho > 0.0) || !std::isfinite(p.ancho)) rechaza_chapa(p, "espesor de chapa nulo");
  if (!(p.altura > 0.0)) rechaza_chapa(p, "canto de chapa nulo");
  if (!(p.modulo > 0.0)) rechaza_chapa(p, "módulo de elasticidad nulo");
  return c;
}

// Ratio of the panel length to a panel width (cm); a panel length of 0 or less stands for a plate
// without transverse stiffeners, infinitely long.
double relacion_aspecto(double ancho_panel) {
  if (!(LongitudPanel > 0.0)) return HUGE_VAL;
  return LongitudPanel / ancho_panel;
}

// Slenderness by the part's buckling case, from the compressive stress σ and strain ε of the
// compressed edge and the critical stress σcr (signs ignored). An unset case counts as 'b'.
double esbeltez_por_caso(const parte_mixta& p, double tension, double deformacion,
                         double critica) {
  const double cr = std::abs(critica);
  const double elastica = std::abs(p.modulo * deformacion);
  switch (p.caso_abolladura) {
    case U'a':
      return std::sqrt(std::abs(tension) / cr);
    case U'c': {
      const double fyd = p.resistencia / p.gamma;
      if (fyd / p.modulo >= std::abs(deformacion)) return std::sqrt(elastica / cr);
      return std::sqrt(((elastica - fyd) / 2.0 + fyd) / cr);
    }
    default:
      return std::sqrt(elastica / cr);
  }
}

// Strain breakpoints of a part's steel law, relative to its stress-free strain: the yield strains
// (characteristic with law 'L', design otherwise) or the three knees of the profile law. Returns
// how many it wrote.
int puntos_quiebre_ley(const parte_mixta& p, std::array<double, 3>& d) {
  if (es_perfil(p)) {
    const double fpd = 0.9 * p.resistencia / p.gamma;
    d[0] = 0.0;
    d[1] = 0.7 * fpd / p.modulo;
    d[2] = fpd / p.modulo + kDeformacionCodoPerfil;
    return 3;
  }
  const double fy = LeyHormigon == U'L' ? p.resistencia : p.resistencia / p.gamma;
  d[0] = -fy / p.modulo;
  d[1] = fy / p.modulo;
  return 2;
}

// Exact N and M (about depth 0) of a stress varying linearly from σ1 at y1 to σ2 at y2 over a
// width b.
inline void suma_trozo_lineal(double b, double y1, double y2, double s1, double s2, double& n,
                              double& m) {
  n += (s1 + s2) / 2.0 * b * (y2 - y1);
  m += b * ((y1 * y1 + y2 * y2 + y1 * y2) * (s2 - s1) / 3.0 + (y1 + y2) / 2.0 * (s1 * y2 - s2 * y1));
}

esfuerzos_parte esfuerzos_hormigon(parte_mixta& p, double e0, double chi) {
  esfuerzos_parte r;
  const double h = p.altura;
  const int n = rebanadas_hormigon(p, h, kRebanadasPorCmEsfuerzos);
  const double d = h / n;
  const double lim = p.deformacion_limite_compresion;
  const double ef = p.deformacion_referencia;
  double s_ant = tension_hormigon(p, lim, ef, e0 + chi * p.cota);
  p.estado = s_ant >= 0.0 ? "fi" : "el";
  double b_ant = ancho_hormigon_mixta(p, p.cota);
  for (int j = 1; j <= n; ++j) {
    const double y = p.cota + j * d;
    const double b = ancho_hormigon_mixta(p, y);
    const double s = tension_hormigon(p, lim, ef, e0 + chi * y);
    const double f = (b_ant + b) / 2.0 * d * (s_ant + s) / 2.0;
    r.axil += f;
    r.momento += f * (p.cota + (j - 0.5) * d);
    b_ant = b;
    s_ant = s;
  }
  return r;
}

// A reinforcement layer: its area A·n (bar area times the number of bars) at the strain of its
// own level yo, so its force acts at yo. Taken as a plate A wide and n deep it would act at
// yo + n/2: the bar count is no depth.
esfuerzos_parte esfuerzos_capa_armadura(parte_mixta& p, double e0, double chi) {
  esfuerzos_parte r;
  const double s = tension_acero(p, p.deformacion_referencia, e0 + chi * p.cota);
  r.axil = s * p.ancho * p.altura;
  r.momento = r.axil * p.cota;
  return r;
}

esfuerzos_parte esfuerzos_acero(parte_mixta& p, double incremento_deformacion,
                                double incremento_curvatura) {
  esfuerzos_parte r;
  const double e0 = p.deformacion_inicial + incremento_deformacion;
  const double chi = p.curvatura_inicial + incremento_curvatura;
  const double ef = p.deformacion_referencia;
  const double ysup = p.cota;
  const double yinf = p.cota + p.altura;
  const double e_sup = e0 + chi * ysup;
  const double s_sup = tension_acero(p, ef, e_sup);

  double rho = 1.0;
  bool zona = false;  // the web's effective limits bound an ineffective zone
  switch (p.clase) {
    case 1:
      calcula_zona_eficaz_alma(p, incremento_curvatura, incremento_deformacion);
      zona = true;
      break;
    case 2:
    case 4:
    case 7:
      rho = calcula_ancho_eficaz_ala(p, s_sup, e_sup);
      break;
    case 5:
      if (p.ancho >= p.altura) {
        rho = calcula_ancho_eficaz_ala(p, s_sup, e_sup);
      } else {
        calcula_zona_eficaz_alma(p, incremento_curvatura, incremento_deformacion);
        zona = true;
      }
      break;
    default:
      break;
  }
  const bool abollada = rho < 1.0 || (zona && p.estado == "ab");
  zona = zona && p.limite_eficaz_superior != p.limite_eficaz_inferior;

  // Break points: the plate's ends, the depths where the strain less εf reaches the law's
  // breakpoints (inside the plate), the effective limits.
  std::array<double, 3> quiebres{};
  const int nq = puntos_quiebre_ley(p, quiebres);
  std::array<double, 8> y{};
  int ny = 0;
  y[ny++] = ysup;
  y[ny++] = yinf;
  const double e_rel = e0 - ef;  // strain less εf at depth 0
  const bool curvada = std::abs(chi) > kCurvaturaNulaEsfuerzos;
  if (curvada) {
    for (int k = 0; k < nq; ++k) {
      const double yq = (quiebres[k] - e_rel) / chi;
      if (yq > ysup && yq < yinf) y[ny++] = yq;
    }
  }
  if (zona) {
    y[ny++] = std::clamp(p.limite_eficaz_superior, ysup, yinf);
    y[ny++] = std::clamp(p.limite_eficaz_inferior, ysup, yinf);
  }
  for (int k = 1; k < ny; ++k)  // insertion sort of at most 7 depths
    for (int j = k; j > 0 && y[j] < y[j - 1]; --j) intercambia_reales(y[j], y[j - 1]);

  const double zs = std::min(p.limite_eficaz_superior, p.limite_eficaz_inferior);
  const double zi = std::max(p.limite_eficaz_superior, p.limite_eficaz_inferior);
  double n = 0.0, m = 0.0;
  double s_ant = s_sup;
  for (int k = 1; k < ny; ++k) {
    const double y1 = y[k - 1], y2 = y[k];
    const double s = tension_acero(p, ef, e0 + chi * y2);
    if (y2 > y1) {
      const double centro = (y1 + y2) / 2.0;
      if (!(zona && centro > zs && centro < zi)) suma_trozo_lineal(p.ancho, y1, y2, s_ant, s, n, m);
    }
    s_ant = s;
  }
  r.axil = n * rho;
  r.momento = m * rho;

  // State: buckled before yielded before elastic (the law's calls leave the last fibre's code).
  if (!es_perfil(p)) {
    const double fl = quiebres[1];
    const double d_sup = std::abs(e_sup - ef), d_inf = std::abs(e0 + chi * yinf - ef);
    p.estado = abollada ? "ab" : (std::max(d_sup, d_inf) >= fl ? "pl" : "el");
  }

  if (p.clase == kClaseAlma) {
    // Yield depths of the web, clipped to it and ordered (upper first): under sagging the upper
    // is the compression one.
    double yc, yt;
    if (curvada) {
      yc = std::clamp((quiebres[0] - e_rel) / chi, ysup, yinf);
      yt = std::clamp((quiebres[1] - e_rel) / chi, ysup, yinf);
      r.profundidad_neutra = -e_rel / chi;
    } else if (e_rel <= quiebres[0]) {  // all yielded in compression: no elastic core
      yc = yt = yinf;
    } else if (e_rel >= quiebres[1]) {  // all yielded in tension
      yc = yt = ysup;
    } else {
      yc = ysup;
      yt = yinf;
    }
    if (yc > yt) intercambia_reales(yc, yt);
    r.cota_fluencia_compresion = yc;
    r.cota_fluencia_traccion = yt;
  }
  return r;
}

}  // namespace

// ---- Properties and ranges ------------------------------------------------------------------------

void calcula_propiedades_seccion_mixta(seccion_mixta& s, bool restringe,
                                       double incremento_curvatura,
                                       double incremento_deformacion) {
  if (!(ModuloAcero > 0.0)) detiene_con_mensaje("Módulo de elasticidad del acero nulo");
  comprueba_partes_constantes_mixta(s);
  suma_propiedades_partes(s, restringe, incremento_curvatura, incremento_deformacion, false,
                          kRebanadasPorCmPropiedades);
}

void suma_propiedades_partes(seccion_mixta& s, bool restringe, double incremento_curvatura,
                             double incremento_deformacion, bool con_perfiles,
                             int rebanadas_por_cm) {
  // Sums about depth 0; the second moment is moved to the centroid at the end.
  double area = 0.0, estatico = 0.0, inercia = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    if (!s.activa[i]) continue;
    const parte_mixta& p = s.partes[i];
    if (es_perfil(p) && !con_perfiles) continue;
    const double n = p.modulo / ModuloAcero;
    if (!es_hormigon(p)) {
      // A bar layer has no depth of its own: its area A·n lies at yo (as a band n deep it would
      // sit at yo + n/2 with an own second moment A·n³/12).
      const double a = n * p.ancho * p.altura;
      const double h = fondo_parte_mixta(p) - p.cota;
      const double yc = p.cota + h / 2.0;
      area += a;
      estatico += a * yc;
      inercia += a * (h * h / 12.0 + yc * yc);
      continue;
    }
    double y1 = p.cota, y2 = p.cota + p.altura;
    if (restringe) {
      const double chi = p.curvatura_inicial + incremento_curvatura;
      const double e = p.deformacion_inicial + incremento_deformacion - p.deformacion_referencia;
      if (std::abs(chi) <= kCurvaturaNulaPropiedades) {
        if (e > 0.0) continue;
      } else {
        const double yn = -e / chi;
        if (chi > 0.0) {
          y2 = std::min(y2, yn);
        } else {
          y1 = std::max(y1, yn);
        }
        if (!(y2 > y1)) continue;
      }
    }
    // So many slices per whole centimetre of the range, and at least one: a compressed zone under
    // 1 cm of a wide slab is not negligible.
    const double rango = y2 - y1;
    const int nr = rebanadas_hormigon(p, rango, rebanadas_por_cm);
    const double d = rango / nr;
    double b_ant = ancho_hormigon_mixta(p, y1);
    for (int j = 1; j <= nr; ++j) {
      const double yb = y1 + j * d;
      const double b = ancho_hormigon_mixta(p, yb);
      const double bm = (b_ant + b) / 2.0;
      const double yc = yb - d / 2.0;
      const double a = n * bm * d;
      area += a;
      estatico += a * yc;
      inercia += a * (d * d / 12.0 + yc * yc);
      b_ant = b;
    }
  }
  s.area = area;
  s.cdg = area != 0.0 ? estatico / area : 0.0;
  s.inercia_y = inercia - area * s.cdg * s.cdg;
}

double suma_axiles_partes(const seccion_mixta& s) {
  double suma = 0.0;
  for (int i = 1; i <= s.n_partes; ++i)
    if (s.activa[i]) suma += s.partes[i].axil;
  return suma;
}

double suma_momentos_partes(const seccion_mixta& s) {
  double suma = 0.0;
  for (int i = 1; i <= s.n_partes; ++i)
    if (s.activa[i]) suma += s.partes[i].momento;
  return suma;
}

rango_deformacion calcula_rango_deformacion_parte(const parte_mixta& p,
                                                  double incremento_curvatura) {
  const double chi = p.curvatura_inicial + incremento_curvatura;
  const double base = p.deformacion_referencia - p.deformacion_inicial;
  const double ysup = p.cota, yinf = fondo_parte_mixta(p);  // a bar layer: its level only
  const double et = p.deformacion_limite_traccion, ec = p.deformacion_limite_compresion;
  rango_deformacion r;
  r.superior = std::min(et + base - chi * ysup, et + base - chi * yinf);
  double w = kRangoInferiorAcero;
  if (es_hormigon(p)) {
    // The fibre at 3/7 of the depth from the compressed face.
    const double y37 = chi > 0.0 ? ysup + 3.0 * p.altura / 7.0 : ysup + 4.0 * p.altura / 7.0;
    w = kDeformacionHormigonTresSeptimos + base - chi * y37;
  }
  r.inferior = std::max({ec + base - chi * ysup, ec + base - chi * yinf, w});
  if (r.superior < r.inferior) {
    r.superior = kRangoVacioSuperior;
    r.inferior = kRangoVacioInferior;
  }
  return r;
}

rango_deformacion calcula_rango_deformacion_seccion(const seccion_mixta& s,
                                                    double incremento_curvatura) {
  comprueba_partes_seccion_mixta(s);
  rango_deformacion r{kRangoSeccionInferior, kRangoSeccionSuperior};
  for (int i = 1; i <= s.n_partes; ++i) {
    if (!s.activa[i]) continue;
    const rango_deformacion rp = calcula_rango_deformacion_parte(s.partes[i], incremento_curvatura);
    r.inferior = std::max(r.inferior, rp.inferior);
    r.superior = std::min(r.superior, rp.superior);
  }
  if (r.superior < r.inferior) r.superior = kRangoVacioSuperior;
  return r;
}

// ---- Resultants -----------------------------------------------------------------------------------

esfuerzos_parte calcula_esfuerzos_parte(parte_mixta& p, double incremento_deformacion,
                                        double incremento_curvatura) {
  if (!(p.modulo > 0.0)) rechaza_chapa(p, "módulo de elasticidad nulo");
  const double e0 = p.deformacion_inicial + incremento_deformacion;
  const double chi = p.curvatura_inicial + incremento_curvatura;
  esfuerzos_parte r = es_hormigon(p)        ? esfuerzos_hormigon(p, e0, chi)
                      : es_capa_armadura(p) ? esfuerzos_capa_armadura(p, e0, chi)
                                            : esfuerzos_acero(p, incremento_deformacion,
                                                              incremento_curvatura);
  p.axil = r.axil;
  p.momento = r.momento;
  return r;
}

esfuerzos_seccion calcula_esfuerzos_seccion(seccion_mixta& s, double incremento_deformacion,
                                            double incremento_curvatura) {
  esfuerzos_seccion r;
  bool hay_alma = false;
  double compresion_min = 0.0, traccion_max = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    if (!s.activa[i]) continue;
    parte_mixta& p = s.partes[i];
    const esfuerzos_parte e = calcula_esfuerzos_parte(p, incremento_deformacion, incremento_curvatura);
    r.axil += e.axil;
    r.momento += e.momento;
    if (p.clase == kClaseAlma && p.tipo == "AE") {
      r.profundidad_neutra = e.profundidad_neutra;
      if (!hay_alma) {
        compresion_min = e.cota_fluencia_compresion;
        traccion_max = e.cota_fluencia_traccion;
        hay_alma = true;
      } else {
        compresion_min = std::min(compresion_min, e.cota_fluencia_compresion);
        traccion_max = std::max(traccion_max, e.cota_fluencia_traccion);
      }
    }
  }
  if (hay_alma) r.altura_nucleo_elastico = traccion_max - compresion_min;
  return r;
}

// ---- Plate buckling -------------------------------------------------------------------------------

void calcula_zona_eficaz_alma(parte_mixta& p, double incremento_curvatura,
                              double incremento_deformacion) {
  coseno_chapa_valida(p);
  const double e0 = p.deformacion_inicial + incremento_deformacion;
  const double chi = p.curvatura_inicial + incremento_curvatura;
  const double h = p.altura;
  const double e_sup = e0 + chi * p.cota;
  const double e_inf = e0 + chi * (p.cota + h);
  const double s_sup = tension_acero(p, p.deformacion_referencia, e_sup);
  const double s_inf = tension_acero(p, p.deformacion_referencia, e_inf);
  // The compressed edge: the smaller stress; between equal stresses (both yielded), the shorter
  // fibre, so that ψ never exceeds 1.
  const bool inferior_comprimido = s_sup > s_inf || (s_sup == s_inf && e_inf <= e_sup);
  const double sc = inferior_comprimido ? s_inf : s_sup;
  double rho = 1.0;
  double psi = 0.0, ec = 0.0, eo = 0.0;
  if (sc < 0.0) {
    ec = inferior_comprimido ? e_inf : e_sup;
    eo = inferior_comprimido ? e_sup : e_inf;
    psi = std::abs(ec) <= kDeformacionMinimaPsi ? kPsiSinCompresion : eo / ec;
    const double scr = calcula_tension_critica_alma(p, psi);
    const double lambda = esbeltez_por_caso(p, sc, ec, scr);
    if (lambda > kEsbeltezLimiteChapa) rho = std::min(1.0, (1.0 - 0.22 / lambda) / lambda);
  }
  if (rho >= 1.0) {
    p.limite_eficaz_superior = p.cota;
    p.limite_eficaz_inferior = p.cota;
    p.estado = "el";
    return;
  }
  p.estado = "ab";
  const double bc = (s_sup >= 0.0 || s_inf >= 0.0) ? h * ec / (ec - eo) : h;
  const double beff = rho * bc;
  const double be1 = psi >= 0.0 ? 2.0 * beff / (5.0 - psi) : 0.4 * beff;
  const double be2 = psi >= 0.0 ? (3.0 - psi) * beff / (5.0 - psi) : 0.6 * beff;
  if (inferior_comprimido) {
    const double yb = p.cota + h;
    p.limite_eficaz_superior = yb - bc + be2;
    p.limite_eficaz_inferior = yb - be1;
  } else {
    p.limite_eficaz_superior = p.cota + be1;
    p.limite_eficaz_inferior = p.cota + bc - be2;
  }
}

double calcula_ancho_eficaz_ala(parte_mixta& p, double tension, double deformacion) {
  const bool ala = p.clase == 2 || p.clase == 4 || p.clase == 5 || p.clase == 7;
  if (tension >= 0.0 || !ala) {
    p.estado = "el";
    return 1.0;
  }
  coseno_chapa_valida(p);
  const double h = p.altura;
  double sigma_e;
  if (p.clase == 7) {  // outstand
    const double r = 2.0 * h / p.ancho;
    sigma_e = kCoeficienteAbolladuraVoladizo * kTensionEulerChapa * r * r;
  } else {
    const double b = 2.0 * p.ancho / (p.valor_adicional + 1.0);
    const double alfa = relacion_aspecto(b);
    const double k = alfa >= 1.0 ? 4.0 : (alfa + 1.0 / alfa) * (alfa + 1.0 / alfa);
    sigma_e = (h / b) * (h / b) * k * kFactorEulerAla;
  }
  const double lambda = esbeltez_por_caso(p, tension, deformacion, sigma_e);
  if (lambda <= kEsbeltezLimiteChapa) {
    p.estado = "el";
    return 1.0;
  }
  p.estado = "ab";
  return (lambda - 0.22) / (lambda * lambda);
}

double calcula_coeficiente_abolladura(const parte_mixta& p, double psi) {
  if (p.clase == 0 || p.clase == 3 || p.clase == 6) return kCoeficienteAbolladuraRigida;
  const double c = std::abs(coseno_chapa_valida(p));
  if (psi > 0.0) {
    const double alfa = relacion_aspecto(p.altura / c);
    if (alfa >= 1.0) return 8.2 / (psi + 1.05);
    return 2.05 * (alfa + 1.0 / alfa) * (alfa + 1.0 / alfa) / (psi + 1.05);
  }
  if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  return 5.98 * (1.0 - psi) * (1.0 - psi);
}

double calcula_tension_critica_alma(const parte_mixta& p, double psi) {
  const double c = coseno_chapa_valida(p);
  const double r = p.ancho / p.altura;
  const double c2 = c * c;
  return calcula_coeficiente_abolladura(p, psi) * -kTensionEulerChapa * r * r * c2 * c2;
}

// ---- Shear buckling -------------------------------------------------------------------------------

namespace {

// Sub-panel depth fraction: 0 or less means no longitudinal stiffener, the whole depth.
double separacion_relativa(const parte_mixta& p) {
  return p.separacion_rigidizadores > 0.0 ? p.separacion_rigidizadores : 1.0;
}

}  // namespace

double calcula_coeficiente_abolladura_cortante(const parte_mixta& p) {
  const double c = std::abs(coseno_chapa_valida(p));
  const double ancho_panel = p.altura * separacion_relativa(p) / c;
  // The same branches as the plain web's coefficient (a/hw ≥ 1 or below; no transverse
  // stiffeners: 5.34). No floor: a floor of 5.78 would put τcr above the plate's own for every
  // panel longer than about 3 depths.
  const double a = LongitudPanel > 0.0 ? LongitudPanel : 0.0;
  return calcula_k_tau(a, ancho_panel);
}

double calcula_tension_critica_cortante(const parte_mixta& p) {
  const double c = coseno_chapa_valida(p);
  const double r = p.ancho / p.altura / separacion_relativa(p);
  const double c2 = c * c;
  return calcula_coeficiente_abolladura_cortante(p) * kTensionEulerChapa * r * r * c2 * c2;
}

double calcula_coeficiente_reduccion_cortante(const parte_mixta& p) {
  const double lambda = std::sqrt(p.resistencia / std::sqrt(3.0) / calcula_tension_critica_cortante(p));
  if (lambda > 1.25) return 1.0 / (lambda * lambda);
  return std::min(1.0, 1.0 - 0.8 * (lambda - 0.8));
}

double calcula_resistencia_cortante_alma(const parte_mixta& p) {
  return calcula_coeficiente_reduccion_cortante(p) * p.resistencia / std::sqrt(3.0);
}

double calcula_coeficiente_reduccion_cortante_norma(const parte_mixta& p) {
  // calcula_chi_w takes the plate in N/mm2 at the code's modulus: fy is passed with the part's
  // own fy/E, so the slenderness is that of this plate whatever the engine's units.
  const double c = std::abs(coseno_chapa_valida(p));
  const double ancho_panel = p.altura * separacion_relativa(p) / c;
  const double a = LongitudPanel > 0.0 ? LongitudPanel : 0.0;
  const double fy = p.resistencia * kModuloAceroNormaNmm2 / p.modulo;
  const double eta = fy <= kLimiteElasticoEtaCortanteNmm2 ? kEtaCortanteAcero : 1.0;
  return calcula_chi_w(false, eta, a, ancho_panel, p.ancho * c, fy);
}

double calcula_cortante_parte(const parte_mixta& p, double tension_tangencial) {
  if (!(p.gamma > 0.0)) rechaza_chapa(p, "coeficiente de minoración nulo");
  return std::cos(p.angulo) * p.ancho * p.altura * tension_tangencial / p.gamma;
}

// ---- Stress state ---------------------------------------------------------------------------------

void calcula_tensiones_extremas_parte(parte_mixta& p) {
  const double e_sup = p.deformacion_inicial + p.curvatura_inicial * p.cota;
  const double e_inf = p.deformacion_inicial + p.curvatura_inicial * fondo_parte_mixta(p);
  if (es_hormigon(p)) {
    p.tension_superior =
        tension_hormigon(p, p.deformacion_limite_compresion, p.deformacion_referencia, e_sup);
    p.tension_inferior =
        tension_hormigon(p, p.deformacion_limite_compresion, p.deformacion_referencia, e_inf);
  } else {
    p.tension_superior = tension_acero(p, p.deformacion_referencia, e_sup);
    p.tension_inferior = tension_acero(p, p.deformacion_referencia, e_inf);
  }
}

void anula_estado_tensional_seccion(seccion_mixta& s) {
  for (int i = 1; i <= s.n_partes; ++i) {
    parte_mixta& p = s.partes[i];
    p.axil = 0.0;
    p.momento = 0.0;
    p.deformacion_inicial = 0.0;
    p.curvatura_inicial = 0.0;
    p.deformacion_referencia = 0.0;
    p.tension_superior = 0.0;
    p.tension_inferior = 0.0;
  }
  s.momento_ultimo = 0.0;
  s.incremento_momento_maximo = 0.0;
}

void intercambia_reales(double& a, double& b) { std::swap(a, b); }
