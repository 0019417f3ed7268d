// The nearly uniform strain planes of a section's axial capacities: the capacity of the uniform
// plane of each side (calcula_axil_uniforme_seccion) and the forces of two planes of given strains
// (calcula_axiles_limite_seccion), estados_ultimos.hpp. The planes are uniform to 1e-10 of their
// strain over the depth of the section's active parts, their strains counted with the parts'
// imposed strains.

#include <algorithm>
#include <cmath>

#include "section/ayudas_motor.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

// The share of its strain by which a nearly uniform plane changes over the depth of the section:
// so small that its force is that of the uniform strain to far below any rounding a caller sees,
// whatever the section's turn, origin or the rounding of its parts' depths.
constexpr double kInclinacionUniforme = 1e-10;

// The points of a branch of a law that the engine reads (0..num-1, within the table).
int puntos_rama(int num) { return std::clamp(num, 0, kMaxPuntoLey + 1); }

// The largest stress of a law's tension branch and the largest magnitude of its compression one.
double mayor_traccion(const ecuacion_constitutiva& ley) {
  double t = 0.0;
  for (int i = 0; i < puntos_rama(ley.num_puntos_traccion); ++i)
    t = std::max(t, ley.tensiones_traccion[i]);
  return t;
}
double mayor_compresion(const ecuacion_constitutiva& ley) {
  double c = 0.0;
  for (int i = 0; i < puntos_rama(ley.num_puntos_compresion); ++i)
    c = std::max(c, -ley.tensiones_compresion[i]);
  return c;
}

// A concrete: a law that carries in tension less than a fifth of what it carries in compression
// (nothing, or its tensile strength, a tenth or so); steel carries as much either way. Its part
// is limited by the concrete's uniform compression and carries no tension for the tension plane.
bool es_hormigon(const ecuacion_constitutiva& ley) {
  const double c = mayor_compresion(ley);
  return c > 0.0 && mayor_traccion(ley) < 0.2 * c;
}

// The first compression strain (a magnitude) at which a law reaches its largest compressive
// stress, and the last strain of its compression branch; false for a branch without stress.
bool pico_compresion(const ecuacion_constitutiva& ley, double& pico, double& final) {
  const int n = puntos_rama(ley.num_puntos_compresion);
  double mejor = 0.0;
  pico = final = 0.0;
  for (int i = 0; i < n; ++i) {
    if (ley.tensiones_compresion[i] < mejor) {
      mejor = ley.tensiones_compresion[i];
      pico = std::fabs(ley.deformaciones_compresion[i]);
    }
    final = std::max(final, std::fabs(ley.deformaciones_compresion[i]));
  }
  return mejor < 0.0;
}

// The concrete classes whose uniform compression is limited to -0.002; above them the limit is the
// peak strain of the law (EN 1992-1-1 6.1(5), eps_c2 of Table 3.1). Strength in kN/m2.
constexpr double kResistenciaC50 = 50000.0;
constexpr double kEpsC2Normal = 0.002;

// What the nearly uniform planes must reach: the depths spanned by the active parts (zs, ze) and by
// those that carry tension (zts, zte), whether a part of concrete (an outline whose law carries no
// tension) is among them, the compression strain at which every part has reached the largest
// compressive stress of its law (0 when some part has no such strain short of the end of its law)
// and the strain (a magnitude) to which the concretes limit a uniform compression.
//
// Imposed strains (the parts' predef_* and def_adic_*, over their points) move the planes: the
// failure strains and the concrete's limit hold for the total strain. imp_* are the least and the
// largest imposed strain of the concrete parts, of every part and of the parts that carry tension;
// limite_* the least plane strain in compression (the largest in tension) that takes no part past
// the failure strain of its law.
struct AlcancePlanos {
  double zs = 10000.0, ze = -10000.0;
  double zts = 10000.0, zte = -10000.0;
  bool hormigon = false;
  double pico = 0.0;
  double eps_c2 = kEpsC2Normal;
  bool impuestas = false;
  double imp_min_hormigon = 0.0, imp_min = 0.0, imp_max = 0.0, imp_max_traccion = 0.0;
  double limite_compresion = -1e300, limite_traccion = 1e300;
  bool hay_partes() const { return ze >= zs; }
  bool hay_traccion() const { return zte >= zts; }
};

// The imposed strain of part p at its point (y, z): plano_deformacion.hpp.
double deformacion_impuesta_punto(const parte& p, double y, double z) {
  return p.predef_eps + p.def_adic_eps + (p.predef_curv + p.def_adic_curv) * (z - p.ysup) +
         p.predef_curv_y * y;
}

// The strain (a magnitude) to which a concrete law limits a uniform compression: 0.002 up to C50,
// the strain at which the law first reaches its largest stress above (not less than 0.002).
double eps_c2_ley(const ecuacion_constitutiva& ley) {
  double pico, final;
  if (ley.resistencia <= kResistenciaC50 || !pico_compresion(ley, pico, final)) return kEpsC2Normal;
  return std::max(kEpsC2Normal, pico);
}

AlcancePlanos alcance_planos(const seccion& sec, const ecuaciones& leyes) {
  AlcancePlanos a;
  if (sec.num_partes > kMaxPartes) lanza_fuera_de_rango(sec.num_partes, 0, kMaxPartes);
  double pico = 0.0, final_minimo = 1e300;
  bool pico_valido = true;
  double eps_c2 = 1e300;
  double imp_min_h = 1e300, imp_min = 1e300, imp_max = -1e300, imp_max_t = -1e300;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || p.tipo == u'f') continue;
    const bool barras = es_barra(p.tipo);
    const int n = barras ? p.num_barras : p.num_puntos;
    if (n < 1) continue;
    const ecuacion_constitutiva& ley = leyes[p.ley];
    const bool hormigon = !barras && es_hormigon(ley);
    const bool traccion = !hormigon && mayor_traccion(ley) > 0.0;
    if (hormigon) {
      a.hormigon = true;
      eps_c2 = std::min(eps_c2, eps_c2_ley(ley));
    }
    double imp_min_parte = 1e300, imp_max_parte = -1e300;
    for (int k = 1; k <= n; ++k) {
      const double z = p.z[k];
      a.zs = std::min(a.zs, z);
      a.ze = std::max(a.ze, z);
      if (traccion) {
        a.zts = std::min(a.zts, z);
        a.zte = std::max(a.zte, z);
      }
      const double e = deformacion_impuesta_punto(p, p.y[k], z);
      imp_min_parte = std::min(imp_min_parte, e);
      imp_max_parte = std::max(imp_max_parte, e);
    }
    if (imp_min_parte != 0.0 || imp_max_parte != 0.0) a.impuestas = true;
    imp_min = std::min(imp_min, imp_min_parte);
    imp_max = std::max(imp_max, imp_max_parte);
    if (hormigon) imp_min_h = std::min(imp_min_h, imp_min_parte);
    if (traccion) imp_max_t = std::max(imp_max_t, imp_max_parte);
    const int nc = puntos_rama(ley.num_puntos_compresion);
    const int nt = puntos_rama(ley.num_puntos_traccion);
    if (ley.rotura_compresion && nc > 0)
      a.limite_compresion =
          std::max(a.limite_compresion, ley.deformaciones_compresion[nc - 1] - imp_min_parte);
    if (ley.rotura_traccion && nt > 0)
      a.limite_traccion =
          std::min(a.limite_traccion, ley.deformaciones_traccion[nt - 1] - imp_max_parte);
    double pico_parte, final_parte;
    if (!pico_compresion(ley, pico_parte, final_parte)) {
      pico_valido = false;
      continue;
    }
    pico = std::max(pico, pico_parte);
    final_minimo = std::min(final_minimo, final_parte);
  }
  // The plane spreads its strain a little around the peak: it must stay short of every end.
  if (pico_valido && pico > 0.0 && pico * 1.02 < final_minimo) a.pico = pico;
  if (a.hormigon) a.eps_c2 = eps_c2;
  if (a.impuestas) {
    a.imp_min = imp_min;
    a.imp_max = imp_max;
    a.imp_min_hormigon = a.hormigon ? imp_min_h : 0.0;
    a.imp_max_traccion = a.hay_traccion() ? imp_max_t : 0.0;
  }
  return a;
}

// Moves a nearly uniform plane (kappa > 0, x) by the imposed strains, so that the fibres that
// govern it reach its strain in total: its strain everywhere less g, the imposed strain of those
// fibres. When the plane (so moved or not) takes some part past the failure strain of its law, it
// goes back until its extreme strain (at z_extremo: the highest fibre in compression, the lowest
// that carries tension in tension) lies just within every part's own (by 1e-9 of it, so that no
// rounding takes a part past it, where it would carry nothing).
void cuenta_impuestas(const AlcancePlanos& a, bool traccion, double g, double z_extremo,
                      double kappa, double& x) {
  if (!(kappa > 0.0)) return;
  if (a.impuestas) x += g / kappa;
  constexpr double kDentro = 1.0 - 1e-9;
  const double e = kappa * (z_extremo - x);
  if (traccion && a.limite_traccion > 0.0 && e > kDentro * a.limite_traccion)
    x = z_extremo - kDentro * a.limite_traccion / kappa;
  if (!traccion && a.limite_compresion < 0.0 && e < kDentro * a.limite_compresion)
    x = z_extremo - kDentro * a.limite_compresion / kappa;
}

// The depth the nearly uniform planes are laid out over: that of the active parts (1 m for a
// section without depth).
double canto_planos(const AlcancePlanos& a) {
  return a.hay_partes() && a.ze > a.zs ? a.ze - a.zs : 1.0;
}

// The nearly uniform plane (kappa > 0, x) whose strain is `eps` at the depth z0 and changes by
// kInclinacionUniforme of it over the section's depth further down: less compressed there in
// compression (eps < 0), more stretched in tension (eps > 0). Imposed strains then move it
// (cuenta_impuestas): g is the imposed strain of the fibres that govern it, z_extremo its extreme
// fibre.
void plano_casi_uniforme(const AlcancePlanos& a, double eps, double z0, double g,
                         double z_extremo, double& kappa, double& x) {
  const double h = canto_planos(a);
  kappa = std::fabs(eps) * kInclinacionUniforme / h;
  x = z0 - eps / kappa;
  cuenta_impuestas(a, eps > 0.0, g, z_extremo, kappa, x);
}

// The nearly uniform compression plane of the axial capacity (alfa = 0): its strain about p (p =
// -99: the default), 1000 / 1001 of p from the highest fibre zs of the section down. The default
// is the strain to which the concrete limits a uniform compression, -0.002 up to C50 (its law's
// peak strain above); a section without concrete is taken a little past the strain at which all
// its parts have reached the largest stress of their laws when that lies beyond -0.002 (the bars
// alone yield at about -0.00217), and to -0.002 otherwise. Imposed strains move the plane
// (cuenta_impuestas): the concrete's most compressed fibre reaches the strain in total, or,
// without concrete, the part with the largest imposed strain reaches its peak (the least one
// reaches p).
void plano_compresion_uniforme(const AlcancePlanos& a, double p, double& kappa, double& x) {
  const double zs = a.hay_partes() ? a.zs : 0.0;
  const bool por_pico = p == -99.0 && !a.hormigon && a.pico > kEpsC2Normal;
  double eps = p * 1000.0 / 1001.0;
  if (por_pico)
    eps = -a.pico * 1.001;
  else if (p == -99.0)
    eps = -a.eps_c2;
  const double g = a.hormigon ? a.imp_min_hormigon : (por_pico ? a.imp_max : a.imp_min);
  plano_casi_uniforme(a, eps, zs, g, zs, kappa, x);
}

// The nearly uniform tension plane of the axial capacity: about 0.0099 over the parts that carry
// tension; with imposed strains, 0.0099 in total where those parts have the largest one.
void plano_traccion_uniforme(const AlcancePlanos& a, double eps, double& kappa, double& x) {
  const double zts = a.hay_traccion() ? a.zts : (a.hay_partes() ? a.zs : 0.0);
  const double zte = a.hay_traccion() ? a.zte : zts;
  plano_casi_uniforme(a, eps, zts, a.imp_max_traccion, zte, kappa, x);
}

}  // namespace

double calcula_axil_uniforme_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                     double p) {
  const AlcancePlanos alcance = alcance_planos(sec, leyes);
  double kappa, x;
  if (traccion)
    plano_traccion_uniforme(alcance, 0.0099 * 1001.0 / 1000.0, kappa, x);
  else
    plano_compresion_uniforme(alcance, p, kappa, x);
  return calcula_axil_plano_deformacion(sec, leyes, kappa, x, 0.0);
}

void calcula_axiles_limite_seccion(const seccion& sec, const ecuaciones& leyes, double eps_t,
                                   double eps_c, double& Nc, double& Nt) {
  // The planes of calcula_axil_uniforme_seccion with the strains given: eps_c from the highest
  // fibre of the section down, 0.9 eps_t over the parts that carry tension.
  const AlcancePlanos alcance = alcance_planos(sec, leyes);
  const double zs = alcance.hay_partes() ? alcance.zs : 0.0;
  double kc, xc;
  plano_casi_uniforme(alcance, -std::fabs(eps_c), zs,
                      alcance.hormigon ? alcance.imp_min_hormigon : alcance.imp_min, zs, kc, xc);
  Nc = 0.99 * calcula_axil_plano_deformacion(sec, leyes, kc, xc, 0.0);
  double kt, xt;
  plano_traccion_uniforme(alcance, 0.9 * eps_t, kt, xt);
  Nt = calcula_axil_plano_deformacion(sec, leyes, kt, xt, 0.0);
}
