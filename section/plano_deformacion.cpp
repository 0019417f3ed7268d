// Stress resultants of a strain plane, integrated band by band over the parts of a section.
//
// Each part is turned by the angle of the neutral axis; a fibre at v across the part's own
// zero-strain line (u along it) has the strain k v, k the part's total curvature. Every segment of
// the part's law is a band lo < v <= hi in which the stress is a0 + b1 k v; the band's force and
// moments follow from the area moments A, Sv, Svv, Su, Suv of the part inside the band, which are
// exact for a polygon (Green's theorem) and a plain sum for bars.
//
// An outline's moments inside a band are taken as F(hi) - F(lo), where F(L) holds the moments of
// the part's region v <= L; F is found by clipping the polygon to one half-plane on the fly, with
// no copy of the clipped polygon, and adjacent bands share their limit's F.

#include "section/plano_deformacion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/tabla.hpp"
#include "section/chapas.hpp"
#include "section/contornos_seccion.hpp"

namespace {

constexpr double kPiBarra = 3.141592653589793;
// Bars within this distance beyond the last point of a branch still carry that point's stress
// (the rounding of a plane set to reach a bar's failure strain exactly).
constexpr double kToleranciaBarra = 0.00001;
constexpr double kBarraAusente = -1000.0;
// The axis of the moments when none is given: the neutral axis of each plane.
constexpr double kSinReferencia = std::numeric_limits<double>::quiet_NaN();

// Area moments of a region in band coordinates.
struct Momentos {
  double a = 0.0;   // integral of dA
  double v = 0.0;   // of v dA
  double vv = 0.0;  // of v^2 dA
  double u = 0.0;   // of u dA
  double uv = 0.0;  // of u v dA
  Momentos operator-(const Momentos& o) const {
    return {a - o.a, v - o.v, vv - o.vv, u - o.u, uv - o.uv};
  }
};

// Adds the edges of a closed polygon one at a time (Green's theorem). The sign follows the order of
// the points as in calcula_momento_parte: an outline that gives a positive area there gives it
// here.
class AcumuladorPoligono {
 public:
  void punto(double u, double v) {
    if (n_ == 0) {
      u0_ = u;
      v0_ = v;
    } else {
      arista(up_, vp_, u, v);
    }
    up_ = u;
    vp_ = v;
    ++n_;
  }
  Momentos cierra() {
    if (n_ >= 2) arista(up_, vp_, u0_, v0_);
    Momentos m;
    m.a = -sa_ / 2.0;
    m.v = -sv_ / 6.0;
    m.vv = -svv_ / 12.0;
    m.u = -su_ / 6.0;
    m.uv = -suv_ / 24.0;
    return m;
  }

 private:
  void arista(double ui, double vi, double uj, double vj) {
    const double c = ui * vj - uj * vi;
    sa_ += c;
    sv_ += c * (vi + vj);
    svv_ += c * (vi * vi + vi * vj + vj * vj);
    su_ += c * (ui + uj);
    suv_ += c * (ui * (2.0 * vi + vj) + uj * (vi + 2.0 * vj));
  }
  int n_ = 0;
  double u0_ = 0.0, v0_ = 0.0, up_ = 0.0, vp_ = 0.0;
  double sa_ = 0.0, sv_ = 0.0, svv_ = 0.0, su_ = 0.0, suv_ = 0.0;
};

// Scratch space of the integration, reused from call to call so that the hot path allocates
// nothing once it has warmed up.
struct Espacio {
  std::vector<double> u, v;  // the part's distinct vertices (or bars) in band coordinates
  // What a bar adds to the area moments (area times v, v^2, u, u v), worked out once per
  // integration rather than once for every band of the law.
  std::vector<double> bv, bvv, bu, buv;
  // One branch of the part's law read once into plain arrays (its strains and stresses) with the
  // band limit of every point in local coordinates: each point bounds two segments.
  std::array<double, kMaxPuntoLey + 1> def{}, ten{}, limite{};
  // Effective outline of a slender plate. Its cells are its own, never shared with a caller's
  // part (it is filled field by field), so that writing the effective outline into it allocates
  // nothing once it has grown.
  parte chapa;
  parte trabajo;              // scratch of the preparation of a plate
  parte chapa_completa;       // a plate that cannot be prepared, copied whole
  std::vector<double> clave;  // the inputs of the plate being looked up
};
Espacio& espacio() {
  thread_local Espacio e;
  return e;
}

// Copies into the scratch part what the integration reads of a plate besides its outline: its law
// and imposed strains. A whole part assigned would share the caller's point cells, and the first
// write of the effective outline would then copy them.
void copia_chapa(const parte& p, parte& c) {
  c.ley = p.ley;
  c.ysup = p.ysup;
  c.predef_eps = p.predef_eps;
  c.predef_curv = p.predef_curv;
  c.predef_curv_y = p.predef_curv_y;
  c.def_adic_eps = p.def_adic_eps;
  c.def_adic_curv = p.def_adic_curv;
  c.diametro = p.diametro;
}

// Prepared slender plates (prepara_chapa_eficaz), so that the geometry of each plate's effective
// outline is worked out once and not at every integration. An entry is found by everything the
// preparation reads (the angle, the law's strength, the plate dimensions and the outline): a plate
// or law that changes in any of them is prepared afresh, so a stale entry is never used.
constexpr int kChapasRecordadas = 8;
struct ChapaRecordada {
  std::vector<double> clave;
  ChapaPreparada preparada;
};
struct MemoriaChapas {
  std::array<ChapaRecordada, kChapasRecordadas> chapas;
  int siguiente = 0;
};

const ChapaPreparada* chapa_preparada(const ecuaciones& leyes, const parte& p, double alfa) {
  if (p.num_puntos < 4 || p.num_puntos > kMaxPuntos) return nullptr;
  Espacio& w = espacio();
  std::vector<double>& k = w.clave;
  k.clear();
  k.push_back(alfa);
  k.push_back(leyes[p.ley].resistencia);
  k.push_back(p.chapa_c1);
  k.push_back(p.chapa_b1);
  k.push_back(p.chapa_c2);
  k.push_back(p.chapa_e1);
  k.push_back(p.chapa_bt);
  k.push_back(p.num_puntos);
  for (int i = 1; i <= p.num_puntos; ++i) k.push_back(p.y[i]);
  for (int i = 1; i <= p.num_puntos; ++i) k.push_back(p.z[i]);
  thread_local MemoriaChapas m;
  const std::size_t bytes = k.size() * sizeof(double);
  for (const ChapaRecordada& c : m.chapas)
    if (c.clave.size() == k.size() && std::memcmp(c.clave.data(), k.data(), bytes) == 0)
      return &c.preparada;
  ChapaRecordada& c = m.chapas[m.siguiente];
  c.clave.clear();
  if (!prepara_chapa_eficaz(leyes, p, alfa, w.trabajo, c.preparada)) return nullptr;
  c.clave = k;
  m.siguiente = (m.siguiente + 1) % kChapasRecordadas;
  return &c.preparada;
}

// Moments of the part of a polygon (n distinct vertices, implicitly closed) with v <= limite.
Momentos momentos_bajo(const double* u, const double* v, int n, double limite) {
  AcumuladorPoligono acc;
  for (int k = 0; k < n; ++k) {
    const int s = k + 1 == n ? 0 : k + 1;
    const bool dentro = v[k] <= limite;
    const bool dentro_sig = v[s] <= limite;
    if (dentro) acc.punto(u[k], v[k]);
    if (dentro != dentro_sig) {
      // Exactly one end is inside, so the two v differ.
      const double f = (limite - v[k]) / (v[s] - v[k]);
      acc.punto(u[k] + (u[s] - u[k]) * f, limite);
    }
  }
  return acc.cierra();
}

// The moments F(L) of one outline below a level, with the whole polygon's and a memory of the last
// two levels asked for (adjacent bands share a limit).
class MomentosContorno {
 public:
  MomentosContorno(const double* u, const double* v, int n) : u_(u), v_(v), n_(n) {
    vmin_ = vmax_ = n > 0 ? v[0] : 0.0;
    AcumuladorPoligono acc;
    for (int k = 0; k < n; ++k) {
      vmin_ = std::min(vmin_, v[k]);
      vmax_ = std::max(vmax_, v[k]);
      acc.punto(u[k], v[k]);
    }
    total_ = acc.cierra();
  }
  double vmin() const { return vmin_; }
  double vmax() const { return vmax_; }
  const Momentos& total() const { return total_; }
  Momentos bajo(double limite) {
    if (limite <= vmin_) return {};
    if (limite >= vmax_) return total_;
    for (const Cache& c : cache_)
      if (c.usado && c.limite == limite) return c.m;
    Cache& c = cache_[siguiente_];
    siguiente_ = 1 - siguiente_;
    c.usado = true;
    c.limite = limite;
    c.m = momentos_bajo(u_, v_, n_, limite);
    return c.m;
  }
  // Moments of the band lo < v <= hi.
  Momentos franja(double lo, double hi) { return bajo(hi) - bajo(lo); }

 private:
  struct Cache {
    bool usado = false;
    double limite = 0.0;
    Momentos m;
  };
  const double* u_;
  const double* v_;
  int n_;
  double vmin_, vmax_;
  Momentos total_;
  Cache cache_[2];
  int siguiente_ = 0;
};

// Stress of a law at a strain: the first segment of either branch that holds it, by linear
// interpolation; no stress beyond the last point of a branch.
double tension_ley(const ecuacion_constitutiva& ley, double e) {
  auto busca = [e](int num, const auto& def, const auto& ten, bool compresion, double& s) {
    for (int i = 1; i < num; ++i) {
      const double e0 = def[i - 1], e1 = def[i];
      if (e0 == e1) continue;
      const bool dentro = compresion ? (e <= e0 && e >= e1) : (e >= e0 && e <= e1);
      if (dentro) {
        s = ten[i - 1] + (ten[i] - ten[i - 1]) * (e - e0) / (e1 - e0);
        return true;
      }
    }
    return false;
  };
  double s = 0.0;
  if (busca(ley.num_puntos_compresion, ley.deformaciones_compresion, ley.tensiones_compresion, true,
            s))
    return s;
  if (busca(ley.num_puntos_traccion, ley.deformaciones_traccion, ley.tensiones_traccion, false, s))
    return s;
  return 0.0;
}

// The resultants being summed.
struct Resultantes {
  double axil = 0.0;
  double momento = 0.0;      // about the neutral axis through (0, x)
  double transversal = 0.0;  // about the normal to the neutral axis through (0, x)
};

// Area moments of the bars inside the band lo < v <= hi, summed in bar order.
Momentos momentos_barras(const Espacio& w, int n, double area, double lo, double hi) {
  Momentos f;
  const double* v = w.v.data();
  const double* bv = w.bv.data();
  const double* bvv = w.bvv.data();
  const double* bu = w.bu.data();
  const double* buv = w.buv.data();
  for (int k = 0; k < n; ++k) {
    if (!(v[k] > lo && v[k] <= hi)) continue;
    f.a += area;
    f.v += bv[k];
    f.vv += bvv[k];
    f.u += bu[k];
    f.uv += buv[k];
  }
  return f;
}

// Reads one branch of a law (points 0..num-1) into the scratch arrays with every point's band
// limit for the part's total curvature kt and the first point's offset vr. A point past the
// law's table throws as reading it always did.
template <class Tabla>
void prepara_rama(Espacio& w, int num, const Tabla& def, const Tabla& ten, double kt, double vr) {
  for (int i = 0; i < num; ++i) {
    w.def[i] = def[i];
    w.ten[i] = ten[i];
    w.limite[i] = w.def[i] / kt - vr;
  }
}

// Points of the part turned by the angle into w.u, w.v, relative to the first one, (y0, z0)
// turned: bars marked absent are left out, an outline's repeated closing point is dropped. Returns
// their number.
int gira_puntos(const parte& p, bool barras, double c, double s, Espacio& w, double& y0,
                double& z0) {
  int n = std::max(0, p.num_puntos);
  if (!barras && n >= 2 && p.y[n] == p.y[1] && p.z[n] == p.z[1]) --n;
  if (static_cast<int>(w.u.size()) < n) {
    for (auto* a : {&w.u, &w.v, &w.bv, &w.bvv, &w.bu, &w.buv}) a->resize(n);
  }
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    const double y = p.y[i], z = p.z[i];
    if (barras && z == kBarraAusente) continue;
    const double yg = y * c + z * s, zg = -y * s + z * c;
    if (m == 0) {
      y0 = yg;
      z0 = zg;
    }
    w.u[m] = yg - y0;
    w.v[m] = zg - z0;
    ++m;
  }
  return m;
}

// The direction in which the strain of a part grows. The plane's strain grows by kappa per metre
// of the depth z' turned by the plane's angle (c, s its cosine and sine); the part's imposed strain
// by k = predef_curv + def_adic_curv per metre of z and predef_curv_y per metre of y, whatever the
// plane's angle. Their sum grows by kt per metre of the depth v turned by the angle (c, s) of the
// direction found here, and is nil on the line v = v0. When the imposed growth lies along the
// plane's (none across y, and the plane at angle 0 or no imposed curvature) that is the plane's own
// angle and kt = kappa + k, of either sign; otherwise (`propia`) kt > 0 and the part is cut into
// bands across its own direction, its moments turned back to the plane's. kt = 0: the part's strain
// is uniform, and (c, s) are the plane's.
//
// v0 = (kappa x c - e + k ysup) / kt, e the imposed strain: it is worked out as c t + correccion,
// t = (kappa x - e + k ysup) / kt the depth on the z axis that the sums have always taken, so that
// a part without imposed strain, or a plane at angle 0, keeps its sums to the last bit (the
// correction, (c - 1) (e - k ysup) / kt, is then nil).
struct DireccionParte {
  bool propia = false;
  double kt = 0.0;
  double c = 1.0, s = 0.0;
  double correccion = 0.0;
};

DireccionParte direccion_parte(const parte& p, double kappa, double c, double s) {
  const double e = p.predef_eps + p.def_adic_eps;
  const double k = p.predef_curv + p.def_adic_curv;
  DireccionParte d{false, kappa + k, c, s, 0.0};
  if (p.predef_curv_y != 0.0 || (s != 0.0 && k != 0.0)) {
    const double gy = -kappa * s + p.predef_curv_y;  // growth per metre of y and of z
    const double gz = kappa * c + k;
    d.propia = true;
    d.kt = std::hypot(gy, gz);
    if (d.kt > 0.0) {
      d.c = gz / d.kt;
      d.s = -gy / d.kt;
    }
  }
  if (d.kt != 0.0) d.correccion = (c - 1.0) * (e - k * p.ysup) / d.kt;
  return d;
}

// Adds one part to the resultants of `planos` strain planes of one curvature kappa and the
// depths xs (one Resultantes each in rs). (c, s) are cos and sin of the planes' angle. What does
// not depend on the depth (the part's points turned by the angle of its bands, the whole
// outline's moments, what each bar adds) is worked out once for all of them; each plane's sums
// are those of the part integrated for that plane alone.
//
// The part is held in local coordinates (wu, wv) from its first point turned by the angle of its
// bands (direccion_parte), so that the area moments keep their precision when the zero-strain line
// lies far away (nearly uniform planes). The first point lies at vr across the part's zero-strain
// line; a band whose stress is a0 + b1 k v has the stress sr + b1 k wv, with sr its stress at the
// first point. `contrario`: the outline is taken with its points in the reverse order (a hole
// whose points run the way of the outline that holds it, contornos_seccion.hpp), so that it takes
// its area away. `referencia`: the turned depth of the axis, parallel to the neutral axis, about
// which the moment is taken; NaN for the neutral axis itself (x cos alfa of each plane).
void integra_parte(const parte& p, const ecuaciones& leyes, double kappa, const double* xs,
                   int planos, double c, double s, Resultantes* rs, bool contrario,
                   double referencia) {
  const ecuacion_constitutiva& ley = leyes[p.ley];
  const double e_imp = p.predef_eps + p.def_adic_eps;
  const double k_imp = p.predef_curv + p.def_adic_curv;
  const DireccionParte d = direccion_parte(p, kappa, c, s);
  const double kt = d.kt;
  const bool barras = es_barra(p.tipo);
  const double area_barra = p.diametro * p.diametro * kPiBarra / 4.0;

  Espacio& w = espacio();
  double y0 = 0.0, z0 = 0.0;  // the first point, turned
  const int n = gira_puntos(p, barras, d.c, d.s, w, y0, z0);
  if (n == 0) return;
  if (contrario && !barras) {
    std::reverse(w.u.begin(), w.u.begin() + n);
    std::reverse(w.v.begin(), w.v.begin() + n);
  }
  const double* u = w.u.data();
  const double* v = w.v.data();
  MomentosContorno contorno(u, v, barras ? 0 : n);

  if (kt == 0.0) {
    // Uniform strain: the whole part at one stress, acting at its own centroid. Without curvature
    // the strain is the imposed e; when the imposed growth cancels the plane's, what is left of
    // kappa (z' - x c) + k_imp (z - ysup) + predef_curv_y y is the constant
    // -(kappa x c + k_imp ysup). The moments are measured across the neutral axis as the banded
    // case does.
    Momentos t;
    if (barras) {
      for (int i = 0; i < n; ++i) {
        t.a += area_barra;
        t.u += area_barra * u[i];
        t.v += area_barra * v[i];
      }
    } else {
      t = contorno.total();
    }
    for (int j = 0; j < planos; ++j) {
      const double x = xs[j];
      const double eje = std::isnan(referencia) ? x * c : referencia;
      Resultantes& r = rs[j];
      // The constant e - kappa x c - k_imp ysup; its last term is written so that a part without
      // imposed curvature keeps its sums to the last bit.
      const double e = e_imp - (kappa * x + k_imp * p.ysup) * c - k_imp * p.ysup * (1.0 - c);
      const double sigma = tension_ley(ley, e);
      // Levers from the neutral axis and from its normal through (0, x): z' - x cos, y' - x sin.
      r.axil += sigma * t.a;
      r.momento += sigma * (t.v + t.a * (z0 - eje));
      r.transversal += sigma * (t.u + t.a * (y0 - x * s));
    }
    return;
  }

  double vmin = 0.0, vmax = 0.0;
  if (barras) {
    vmin = vmax = v[0];
    for (int i = 1; i < n; ++i) {
      vmin = std::min(vmin, v[i]);
      vmax = std::max(vmax, v[i]);
    }
    // What each bar adds to the moments of any band that holds it.
    double* bv = w.bv.data();
    double* bvv = w.bvv.data();
    double* bu = w.bu.data();
    double* buv = w.buv.data();
    for (int k = 0; k < n; ++k) {
      bv[k] = area_barra * v[k];
      bvv[k] = bv[k] * v[k];
      bu[k] = area_barra * u[k];
      buv[k] = bu[k] * v[k];
    }
  } else {
    vmin = contorno.vmin();
    vmax = contorno.vmax();
  }
  // A part cut across its own direction: the plane's frame is turned from the bands' by
  // delta = alfa - (the bands' angle), so that y' = u cos delta + v sin delta and
  // z' = -u sin delta + v cos delta.
  const double c_delta = c * d.c + s * d.s;
  const double s_delta = s * d.c - c * d.s;

  for (int j = 0; j < planos; ++j) {
    const double x = xs[j];
    // The plane's sums, held apart from the caller's while the bands are added.
    Resultantes r = rs[j];
    // Zero-strain line of the part: a fibre at v from it has the strain kt v. The first point lies
    // at vr from it.
    const double t = (kappa * x - e_imp + k_imp * p.ysup) / kt;
    const double vr = z0 - (t * c + d.correccion);
    // Levers of the first point from the axis of the moment (the neutral axis unless another is
    // given) and from the normal to the neutral axis through (0, x).
    const double eje = std::isnan(referencia) ? x * c : referencia;
    const double dm = z0 - eje;
    const double dt = y0 - x * s;
    // A part with bands of its own: its force and the moments of its stresses about its first
    // point, along v and along u, turned to the plane's frame once every band is in.
    double fuerza_propia = 0.0, momento_v = 0.0, momento_u = 0.0;

    auto rama = [&](int num, const auto& def, const auto& ten) {
      if (num < 2) return;
      prepara_rama(w, num, def, ten, kt, vr);
      for (int i = 1; i < num; ++i) {
        const double e0 = w.def[i - 1], e1 = w.def[i];
        if (e0 == e1) continue;  // a band of no width carries nothing
        const double s0 = w.ten[i - 1], s1 = w.ten[i];
        const double b1 = (s0 - s1) / (e0 - e1);
        const double a0 = s0 - b1 * e0;
        // The outer end of the branch is the strain of its last point.
        const bool ultimo = i == num - 1;
        const bool final_en_e1 = ultimo && std::fabs(e1) >= std::fabs(e0);
        const bool final_en_e0 = ultimo && !final_en_e1;
        double lo = w.limite[i - 1], hi = w.limite[i];  // band limits in local coordinates
        bool final_arriba = final_en_e1, final_abajo = final_en_e0;
        if (lo > hi) {
          std::swap(lo, hi);
          std::swap(final_arriba, final_abajo);
        }
        Momentos f;
        if (barras) {
          // Half-open bands, so that a bar on a limit between two bands counts in one of them;
          // the outer end of a branch is widened by the tolerance.
          const double lo_b = final_abajo ? lo - kToleranciaBarra : lo;
          const double hi_b = final_arriba ? hi + kToleranciaBarra : hi;
          if (hi_b < vmin || lo_b >= vmax) continue;
          f = momentos_barras(w, n, area_barra, lo_b, hi_b);
          if (f.a == 0.0) continue;
        } else {
          if (hi <= vmin || lo >= vmax) continue;
          f = contorno.franja(lo, hi);
        }
        const double bk = b1 * kt;
        const double sr = a0 + bk * vr;
        const double fuerza = sr * f.a + bk * f.v;
        r.axil += fuerza;
        if (d.propia) {
          fuerza_propia += fuerza;
          momento_v += sr * f.v + bk * f.vv;
          momento_u += sr * f.u + bk * f.uv;
        } else {
          r.momento += fuerza * dm + sr * f.v + bk * f.vv;
          r.transversal += fuerza * dt + sr * f.u + bk * f.uv;
        }
      }
    };
    rama(ley.num_puntos_compresion, ley.deformaciones_compresion, ley.tensiones_compresion);
    rama(ley.num_puntos_traccion, ley.deformaciones_traccion, ley.tensiones_traccion);
    if (d.propia) {
      // Moments about the origin along the bands' v and u, then turned to z' and y'.
      const double mv = momento_v + z0 * fuerza_propia;
      const double mu = momento_u + y0 * fuerza_propia;
      r.momento += c_delta * mv - s_delta * mu - eje * fuerza_propia;
      r.transversal += c_delta * mu + s_delta * mv - x * s * fuerza_propia;
    }
    rs[j] = r;
  }
}

// Resultants of `planos` strain planes of one curvature and angle at the depths xs, into rs (each
// as for that plane alone), the moments about the axis at the turned depth `referencia` (NaN: each
// plane's neutral axis).
void integra(const seccion& sec, const ecuaciones& leyes, double kappa, const double* xs,
             int planos, double alfa, Resultantes* rs, double referencia) {
  for (int j = 0; j < planos; ++j) rs[j] = Resultantes{};
  const double c = alfa == 0.0 ? 1.0 : std::cos(alfa);
  const double s = alfa == 0.0 ? 0.0 : std::sin(alfa);
  const int num = sec.num_partes;
  if (num > kMaxPartes) lanza_fuera_de_rango(num, 0, kMaxPartes);
  if (planos > 1) {
    // Slender plates have an outline of their own for every plane, so that a section with them
    // gains nothing from the shared pass: its planes are integrated one after the other.
    for (int i = 1; i <= num; ++i) {
      const parte& p = sec.partes[i];
      if (!p.inactiva && chapa_reducible(p)) {
        for (int j = 0; j < planos; ++j)
          integra(sec, leyes, kappa, &xs[j], 1, alfa, &rs[j], referencia);
        return;
      }
    }
  }
  // Holes take their area away from the outline that holds them, whichever way their points run:
  // the factor of each (1, -1 or 0 when it goes with an inactive outline) is found once a call.
  SentidosPartes sentido;
  sentidos_partes(sec, true, sentido);
  for (int i = 1; i <= num; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || sentido[i] == 0.0) continue;
    if (!chapa_reducible(p)) {
      integra_parte(p, leyes, kappa, xs, planos, c, s, rs, sentido[i] < 0.0, referencia);
      continue;
    }
    // A slender plate is integrated over its effective outline for the strain it carries (one
    // outline for each plane); the copy keeps the caller's gross outline untouched.
    // The plate's strain plane: its total curvature and line of no strain, across the direction
    // of its own bands (direccion_parte).
    const DireccionParte d = direccion_parte(p, kappa, c, s);
    const double angulo = d.propia && d.kt != 0.0 ? std::atan2(d.s, d.c) : alfa;
    for (int j = 0; j < planos; ++j) {
      const double x = xs[j];
      double curvatura = kappa, neutra = x * c;
      if (d.kt != 0.0) {
        curvatura = d.kt;
        neutra = c *
                     (kappa * x - p.predef_eps - p.def_adic_eps +
                      (p.predef_curv + p.def_adic_curv) * p.ysup) /
                     d.kt +
                 d.correccion;
      }
      const ChapaPreparada* preparada = chapa_preparada(leyes, p, angulo);
      if (preparada == nullptr) {
        parte& completa = espacio().chapa_completa;
        completa = p;
        double c1 = 0.0, b1 = 0.0, c2 = 0.0;
        calcula_parte_eficaz(leyes, completa, curvatura, neutra, angulo, c1, b1, c2);
        integra_parte(completa, leyes, kappa, &x, 1, c, s, &rs[j], false, referencia);
        continue;
      }
      parte& chapa = espacio().chapa;
      copia_chapa(p, chapa);
      escribe_parte_eficaz(*preparada, p, curvatura, neutra, chapa);
      integra_parte(chapa, leyes, kappa, &x, 1, c, s, &rs[j], false, referencia);
    }
  }
}

Resultantes integra(const seccion& sec, const ecuaciones& leyes, double kappa, double x,
                    double alfa, double referencia = kSinReferencia) {
  Resultantes r;
  integra(sec, leyes, kappa, &x, 1, alfa, &r, referencia);
  return r;
}

}  // namespace

double calcula_axil_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                      double x, double alfa) {
  return integra(sec, leyes, kappa, x, alfa).axil;
}

void calcula_axiles_planos_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                       double x1, double x2, double alfa, double& axil1,
                                       double& axil2) {
  const double xs[2] = {x1, x2};
  Resultantes r[2];
  integra(sec, leyes, kappa, xs, 2, alfa, r, kSinReferencia);
  axil1 = r[0].axil;
  axil2 = r[1].axil;
}

double calcula_momento_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                         double x, double alfa) {
  return integra(sec, leyes, kappa, x, alfa).momento;
}

void calcula_esfuerzos_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                         double x, double alfa, double& axil, double& momento) {
  const Resultantes r = integra(sec, leyes, kappa, x, alfa);
  axil = r.axil;
  momento = r.momento;
}

void calcula_esfuerzos_plano_deformacion_respecto(const seccion& sec, const ecuaciones& leyes,
                                                   double kappa, double x, double alfa, double y0,
                                                   double z0, double& axil, double& momento) {
  // The turned depth of the point: -y0 sin alfa + z0 cos alfa (z0 at alfa = 0).
  const double referencia = alfa == 0.0 ? z0 : -y0 * std::sin(alfa) + z0 * std::cos(alfa);
  const Resultantes r = integra(sec, leyes, kappa, x, alfa, referencia);
  axil = r.axil;
  momento = r.momento;
}

double calcula_momento_transversal_plano_deformacion(const seccion& sec, const ecuaciones& leyes,
                                                     double kappa, double x, double alfa) {
  return integra(sec, leyes, kappa, x, alfa).transversal;
}

void recorta_parte_franja(char16_t tipo, int& n, TPuntosParte& u, TPuntosParte& v, double inferior,
                          double superior) {
  if (es_barra(tipo)) {
    for (int i = 1; i <= n; ++i)
      if (!(v[i] > inferior && v[i] <= superior)) v[i] = kBarraAusente;
    return;
  }
  // Distinct vertices of the outline.
  int m = n;
  if (m >= 2 && u[m] == u[1] && v[m] == v[1]) --m;
  std::vector<double> u0, v0, u1, v1;
  for (int i = 1; i <= m; ++i) {
    u0.push_back(u[i]);
    v0.push_back(v[i]);
  }
  // One half-plane after the other: v <= superior, then v >= inferior.
  auto recorta = [](const std::vector<double>& ua, const std::vector<double>& va, double limite,
                    bool bajo, std::vector<double>& ub, std::vector<double>& vb) {
    ub.clear();
    vb.clear();
    const int k = static_cast<int>(ua.size());
    for (int i = 0; i < k; ++i) {
      const int j = i + 1 == k ? 0 : i + 1;
      const bool di = bajo ? va[i] <= limite : va[i] >= limite;
      const bool dj = bajo ? va[j] <= limite : va[j] >= limite;
      if (di) {
        ub.push_back(ua[i]);
        vb.push_back(va[i]);
      }
      if (di != dj) {
        const double f = (limite - va[i]) / (va[j] - va[i]);
        ub.push_back(ua[i] + (ua[j] - ua[i]) * f);
        vb.push_back(limite);
      }
    }
  };
  recorta(u0, v0, superior, true, u1, v1);
  recorta(u1, v1, inferior, false, u0, v0);
  const int k = static_cast<int>(u0.size());
  if (k < 3) {
    n = 0;
    return;
  }
  if (k + 1 > kMaxPuntos) lanza_fuera_de_rango(k + 1, 1, kMaxPuntos);
  for (int i = 0; i < k; ++i) {
    u[i + 1] = u0[i];
    v[i + 1] = v0[i];
  }
  u[k + 1] = u0[0];
  v[k + 1] = v0[0];
  n = k + 1;
}

MovimientoRigido traslacion(double dy, double dz) {
  MovimientoRigido m;
  m.dy = dy;
  m.dz = dz;
  return m;
}

MovimientoRigido giro_alrededor(double y0, double z0, double angulo) {
  MovimientoRigido m;
  const double c = std::cos(angulo), s = std::sin(angulo);
  m.yy = c;
  m.yz = -s;
  m.zy = s;
  m.zz = c;
  // The centre stays where it is.
  m.dy = y0 - (c * y0 - s * z0);
  m.dz = z0 - (s * y0 + c * z0);
  return m;
}

// The field e0 + gy y + gz z (e0 its strain at the origin, g its growth) becomes, at the moved
// point q = A p + d, e0 + g . A^T (q - d) = (e0 - (A g) . d) + (A g) . q: its growth turns with
// the points and its strain at the origin takes what the motion carried there.
void mueve_deformacion_impuesta(parte& p, const MovimientoRigido& m, double ysup_nuevo) {
  const double gy = p.predef_curv_y, gz = p.predef_curv;
  if (gy == 0.0 && gz == 0.0) return;
  const double ny = m.yy * gy + m.yz * gz;
  const double nz = m.zy * gy + m.zz * gz;
  p.predef_eps += (nz * ysup_nuevo - gz * p.ysup) - (ny * m.dy + nz * m.dz);
  p.predef_curv_y = ny;
  p.predef_curv = nz;
}
