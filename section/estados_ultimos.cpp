// Ultimate states of a cross-section: failure plane, ultimate curvature, the failure curve's
// points (ultimate moment) and ends, the axial force under a moment, moment at a curvature and
// curvature for a moment. The uniform strain planes are in planos_uniformes.cpp.

#include "section/estados_ultimos.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "section/ayudas_motor.hpp"
#include "section/eje_neutro.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

// Bounds of the searches. The curvature bisections halve a range of 100 down to 0.000001 in 27
// steps (for a section under 1 cm deep, a range and a step larger by the inverse of its scale,
// escala_seccion); the false-position searches settle in a few tens of steps when they have a
// root.
constexpr int kMaxBiseccionRango = 100;
constexpr int kMaxBiseccionRotura = 200;
constexpr int kMaxIteracionesAxil = 100;
constexpr int kMaxIteracionesCurvatura = 200;

bool mismo_signo(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// Whether the curvature has an admissible range of depths. Used to probe for the largest one, so a
// curvature without a range is an expected answer and is not logged.
bool rango_admisible(const seccion& sec, const ecuaciones& leyes, const ExtremosPartes& ext,
                     double kappa, double alfa) {
  double xc, xt;
  bool encontrado_c, encontrado_t;
  determina_xmin_xmax(sec, leyes, ext, kappa, alfa, xc, encontrado_c, xt, encontrado_t, false);
  return encontrado_c && encontrado_t;
}

// The turned extremes of the parts for the range searches of one failure-plane search, worked out
// at the first search that needs them (a search that finds all it needs in the memory needs none).
class ExtremosBusqueda {
 public:
  ExtremosBusqueda(const seccion& sec, double alfa) : sec_(sec), alfa_(alfa) {}
  const ExtremosPartes& operator()() {
    if (!hechos_) {
      extremos_partes(sec_, alfa_, ext_);
      hechos_ = true;
    }
    return ext_;
  }

 private:
  const seccion& sec_;
  double alfa_;
  bool hechos_ = false;
  ExtremosPartes ext_;
};

// Distance across the neutral axis (the line through (0, x) at the angle alfa) from the axis
// parallel to it through the centroid (yg, zg): the lever of N in the moment about the centroid.
// In the frame turned by alfa the neutral axis lies at x cos alfa and the centroid at
// -yg sin alfa + zg cos alfa; at alfa = 0 that is x - zg.
double brazo_axil(double x, double alfa, double yg, double zg) {
  if (alfa == 0.0) return x - zg;
  const double c = std::cos(alfa);
  return x * c - (zg * c - yg * std::sin(alfa));
}

// Moment about the centroid (yg, zg) of the plane of curvature kappa that carries N, with its
// depth.
double momento_para_curvatura(const seccion& sec, const ecuaciones& leyes, double alfa,
                              double kappa, double N, double yg, double zg, double& x, bool& ok) {
  x = determina_xm(sec, leyes, alfa, kappa, zg, N, ok);
  return calcula_momento_plano_deformacion(sec, leyes, kappa, x, alfa) +
         brazo_axil(x, alfa, yg, zg) * N;
}

// ---------------------------------------------------------------------------------------------
// Memory of the failure-plane searches
//
// The search for the failure plane under N runs the same steps for every N of one section, sense
// and angle: the largest admissible curvature (step 1) and the smallest of the bracket (step 2) do
// not depend on N at all, and the bisection of step 3 starts from the same bracket, so that its
// midpoints form one binary tree in which N only chooses the branch. The pivot depths and forces
// of each midpoint are kept in that tree, and later searches (the points of an interaction
// diagram, the stations of a member, the iterations of the axial and radial searches) walk the
// part of it that earlier ones swept before they work out planes of their own. Each step takes
// exactly the values it would compute, so every result is the same as without the memory.
//
// The memory is kept per thread, for the last few sections, under an image of everything the
// searches read of the section and its laws (huella): a search on a section or laws that differ in
// anything from the image starts a memory of its own, so a change of geometry, laws or imposed
// strains never meets planes of the old section. A midpoint whose range search logs a failure is
// not kept, so the log gets its line every time as before.

constexpr int kSeccionesRecordadas = 4;
// Bound of the midpoints kept per search (a few per axial force); the tree starts anew beyond it.
constexpr std::size_t kMaxNodosArbol = 1 << 16;
// Bound of the searches kept per section (senses and angles: an iteration on the angle of the
// neutral axis meets a new angle at every step); the list starts anew beyond it.
constexpr std::size_t kMaxBusquedasSeccion = 128;

struct NodoRotura {
  bool hecho = false;
  double xc = 0.0, xt = 0.0;          // pivot depths at the midpoint
  double axil_t = 0.0, axil_c = 0.0;  // axial forces of the two pivot planes
  int hijo[2] = {-1, -1};             // next midpoint when N lies beyond (0) or between (1)
};

struct BusquedaRotura {
  int s = 0;
  double alfa = 0.0;
  bool extremos_hechos = false;
  double a = 0.0, b = 0.0;  // the bracket of step 1 as it ended
  double K0 = 0.0;          // the smallest curvature of step 2
  std::vector<NodoRotura> arbol;
};

struct SeccionRecordada {
  std::vector<unsigned char> huella;
  bool zg_hecho = false;
  double yg = 0.0, zg = 0.0;
  bool corte_hecho = false;
  double N_corte = 0.0;  // the uniform compression capacity
  std::vector<BusquedaRotura> busquedas;
};

struct MemoriaRotura {
  std::array<SeccionRecordada, kSeccionesRecordadas> secciones;
  int siguiente = 0;
  std::vector<unsigned char> huella;  // image of the section being searched
};

MemoriaRotura& memoria_rotura() {
  thread_local MemoriaRotura m;
  return m;
}

// Writes the image of a section into a buffer that only grows, so that forming it allocates
// nothing once the buffer has reached the size of the section's image.
class Huella {
 public:
  explicit Huella(std::vector<unsigned char>& h) : h_(h) {}
  std::size_t longitud() const { return n_; }
  template <class T>
  void anade(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&v, sizeof(T));
  }
  void texto(const std::string& t) {
    anade(t.size());
    bytes(t.data(), t.size());
  }
  void reales(const std::vector<double>& v) {
    anade(v.size());
    bytes(v.data(), v.size() * sizeof(double));
  }
  template <class Tabla>
  void tabla(const Tabla& t, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) anade(t[i]);
  }

 private:
  void bytes(const void* p, std::size_t k) {
    if (k == 0) return;
    if (n_ + k > h_.size()) h_.resize(std::max(2 * h_.size(), n_ + k + 256));
    std::memcpy(h_.data() + n_, p, k);
    n_ += k;
  }
  std::vector<unsigned char>& h_;
  std::size_t n_ = 0;
};

void anade_ley(Huella& h, const ecuacion_constitutiva& l) {
  h.texto(l.nombre);
  h.anade(l.num_puntos_compresion);
  h.anade(l.num_puntos_traccion);
  // The engine reads the points of each branch below its count only.
  const int nc = std::min(l.num_puntos_compresion, kMaxPuntoLey + 1) - 1;
  const int nt = std::min(l.num_puntos_traccion, kMaxPuntoLey + 1) - 1;
  h.tabla(l.tensiones_compresion, 0, nc);
  h.tabla(l.deformaciones_compresion, 0, nc);
  h.tabla(l.tensiones_traccion, 0, nt);
  h.tabla(l.deformaciones_traccion, 0, nt);
  h.anade(l.rotura_traccion);
  h.anade(l.rotura_compresion);
  h.anade(l.modulo);
  h.anade(l.resistencia);
  h.anade(l.coef_auxiliar);
  h.anade(l.coef_parcial);
  h.anade(l.peso_especifico);
  h.reales(l.tabla_espesores);
  h.reales(l.tabla_resistencias);
}

// Every field of a part that the engine may read: all but its drawing attributes, with the points
// up to the larger of its counts.
void anade_parte(Huella& h, const parte& p) {
  h.anade(p.ysup);
  h.anade(p.grupo);
  h.anade(p.num_trapecios);
  h.tabla(p.b_sup, 1, kMaxTrapecios);
  h.tabla(p.b_inf, 1, kMaxTrapecios);
  h.tabla(p.canto, 1, kMaxTrapecios);
  h.anade(p.ley);
  h.texto(p.archivo_material);
  h.texto(p.material);
  h.anade(p.num_puntos);
  h.anade(p.num_lados_interior);
  h.anade(p.yc);
  h.anade(p.zc);
  h.anade(p.radio);
  h.anade(p.reduccion_radio);
  h.anade(p.area_anillo);
  const int n = puntos_guardados_parte(p);
  h.tabla(p.y, 1, n);
  h.tabla(p.z, 1, n);
  h.anade(p.num_puntos_contorno);
  h.reales(p.contorno_y);
  h.reales(p.contorno_z);
  h.anade(p.tipo);
  h.anade(p.predef_eps);
  h.anade(p.predef_curv);
  h.anade(p.predef_curv_y);
  h.anade(p.def_adic_eps);
  h.anade(p.def_adic_curv);
  h.anade(p.num_barras);
  h.anade(p.diametro);
  h.anade(p.inactiva);
  h.anade(p.chapa_c1);
  h.anade(p.chapa_b1);
  h.anade(p.chapa_c2);
  h.anade(p.chapa_e1);
  h.anade(p.chapa_bt);
  h.anade(p.chapa_eint1);
  h.anade(p.chapa_ancho_libre);
  h.anade(p.angulo);
  h.anade(p.es_chapa);
  h.anade(p.chapa_compacta);
  h.anade(p.chapa_entera);
  h.texto(p.material_extra);
  h.anade(p.tipo_secundario);
  h.anade(p.factor);
}

// Image of the section and of the laws its parts use; false when the section cannot be held in
// the memory (counts out of range: the searches then run, and fail, as they always did).
bool huella_seccion(const seccion& sec, const ecuaciones& leyes, std::vector<unsigned char>& buffer,
                    std::size_t& longitud) {
  if (sec.num_partes < 0 || sec.num_partes > kMaxPartes) return false;
  Huella h(buffer);
  h.texto(sec.tipo);
  h.anade(sec.num_partes);
  std::array<bool, kMaxLeyes + 1> ley_anotada{};
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.ley < 1 || p.ley > kMaxLeyes) return false;
    anade_parte(h, p);
  }
  for (int i = 1; i <= sec.num_partes; ++i) {
    const int l = sec.partes[i].ley;
    if (ley_anotada[l]) continue;
    ley_anotada[l] = true;
    h.anade(l);
    anade_ley(h, leyes[l]);
  }
  longitud = h.longitud();
  return true;
}

// The memory of the section; nullptr when it cannot be kept.
SeccionRecordada* seccion_recordada(const seccion& sec, const ecuaciones& leyes) {
  MemoriaRotura& m = memoria_rotura();
  std::size_t n = 0;
  if (!huella_seccion(sec, leyes, m.huella, n)) return nullptr;
  for (SeccionRecordada& r : m.secciones)
    if (r.huella.size() == n && std::memcmp(r.huella.data(), m.huella.data(), n) == 0) return &r;
  SeccionRecordada& r = m.secciones[m.siguiente];
  m.siguiente = (m.siguiente + 1) % kSeccionesRecordadas;
  r.huella.assign(m.huella.begin(), m.huella.begin() + static_cast<std::ptrdiff_t>(n));
  r.zg_hecho = false;
  r.corte_hecho = false;
  r.busquedas.clear();
  return &r;
}

// The memory of the failure-plane search of one sense and angle of a remembered section (nullptr
// for none). A vertical neutral axis is not kept: its range searches show a message every time.
BusquedaRotura* busqueda_recordada(SeccionRecordada* r, int s, double alfa) {
  if (r == nullptr || !(std::fabs(std::cos(alfa)) > 1e-20)) return nullptr;
  for (BusquedaRotura& b : r->busquedas)
    if (b.s == s && std::memcmp(&b.alfa, &alfa, sizeof alfa) == 0) return &b;
  if (r->busquedas.size() >= kMaxBusquedasSeccion) r->busquedas.clear();
  BusquedaRotura& b = r->busquedas.emplace_back();
  b.s = s;
  b.alfa = alfa;
  return &b;
}

// The homogenised centroid, kept with the section's memory.
void centroide(const seccion& sec, const ecuaciones& leyes, SeccionRecordada* r, double& yg,
               double& zg) {
  if (r == nullptr) {
    calcula_centroide_yz_seccion_qvdc(sec, leyes, yg, zg);
    return;
  }
  if (!r->zg_hecho) {
    calcula_centroide_yz_seccion_qvdc(sec, leyes, r->yg, r->zg);
    r->zg_hecho = true;
  }
  yg = r->yg;
  zg = r->zg;
}

// The uniform compression capacity (calcula_axil_uniforme_seccion, the default plane), where the
// interaction diagram ends on the compression side when its failure planes reach beyond it; kept
// with the section's memory. A nearly uniform plane carries the same force at any angle.
double axil_corte(const seccion& sec, const ecuaciones& leyes, SeccionRecordada* r) {
  if (r == nullptr) return calcula_axil_uniforme_seccion(sec, leyes, false, -99.0);
  if (!r->corte_hecho) {
    r->N_corte = calcula_axil_uniforme_seccion(sec, leyes, false, -99.0);
    r->corte_hecho = true;
  }
  return r->N_corte;
}

// The failure planes of one curvature: its pivot depths and their axial forces.
struct PivotesCurvatura {
  double kappa = 0.0;
  double xt = 0.0, xc = 0.0;
  double axil_t = 0.0, axil_c = 0.0;
};

// How the failure-plane search ended, for the moment on the failure curve at N: the bracket's
// ends, N between the pivot forces at K0 and beyond them at K1 (when K1 was ever a midpoint), or a
// plane at a pivot that carries N itself; and the depth the section spans at the angle.
struct FinBusquedaRotura {
  bool en_pivote = false;
  bool con_k0 = false, con_k1 = false;
  PivotesCurvatura k0, k1;
  double km = 0.0;  // the last midpoint
  double canto = 0.0;
};

// The failure-plane search, with the memory of its sense and angle (nullptr: none). When it finds
// no plane, `sin_asentar` (if given) tells whether it ran out of steps (true) or met no plane that
// carries N (false: N beyond what the section carries, or no admissible plane of the sense).
// `fin` (if given) receives the planes the search ended between.
double plano_rotura(const seccion& sec, const ecuaciones& leyes, BusquedaRotura* memoria, int s,
                    double alfa, double N, bool& ok, double& x, bool* sin_asentar = nullptr,
                    FinBusquedaRotura* fin = nullptr) {
  if (sin_asentar != nullptr) *sin_asentar = false;
  if (fin != nullptr) *fin = FinBusquedaRotura{};
  ExtremosBusqueda extremos(sec, alfa);
  // Curvatures and forces at the section's own scale: a section under 1 cm deep fails at
  // curvatures beyond 100 1/m, and carries forces as the square of its scale.
  const double canto = canto_partes(sec, extremos());
  if (fin != nullptr) fin->canto = canto;
  const double escala = escala_seccion(canto);
  const double escala_fuerza = escala * escala;
  // 1. The largest curvature of the sense that still has an admissible range of depths.
  double a = 0.0;
  double b = 100.0 * s / escala;
  if (memoria != nullptr && memoria->extremos_hechos) {
    a = memoria->a;
    b = memoria->b;
  } else {
    for (int paso = 1; std::fabs(a - b) >= 0.000001 / escala && paso <= kMaxBiseccionRango;
         ++paso) {
      const double m = 0.5 * (a + b);
      if (rango_admisible(sec, leyes, extremos(), m, alfa))
        a = m;
      else
        b = m;
    }
  }
  double K1 = a;
  if (K1 == 0.0) {
    // No curvature of this sense has an admissible range: there is no failure plane to bracket.
    // The range search at the smallest curvature probed logs why.
    double xc, xt;
    bool encontrado_c, encontrado_t;
    determina_xmin_xmax(sec, leyes, extremos(), b, alfa, xc, encontrado_c, xt, encontrado_t);
    ok = false;
    x = calcula_centroide_seccion_qvdc(sec, leyes);
    return 0.0;
  }

  // 2. The smallest curvature of the bracket.
  double K0 = s * 1e-15 / escala;
  if (memoria != nullptr && memoria->extremos_hechos) {
    K0 = memoria->K0;
  } else {
    if (!rango_admisible(sec, leyes, extremos(), s * 0.5e-15 / escala, alfa))
      K0 = s * 0.5e-15 / escala;
    if (memoria != nullptr) {
      memoria->a = a;
      memoria->b = b;
      memoria->K0 = K0;
      memoria->extremos_hechos = true;
    }
  }

  // 3. The curvature at which N just reaches one of the pivot forces. The search has found a
  // failure plane only if N lay between the pivot forces at some curvature (the lower end moved):
  // an N beyond the section's capacity shrinks the bracket onto K0 and meets the relative test
  // there without any plane. The midpoints already worked out for other forces are taken from the
  // memory.
  if (memoria != nullptr && memoria->arbol.size() >= kMaxNodosArbol) memoria->arbol.clear();
  if (memoria != nullptr && memoria->arbol.empty()) memoria->arbol.emplace_back();
  int nodo = memoria != nullptr ? 0 : -1;
  double km = K0;
  double ft = 0.0, fc = 0.0, xt = 0.0, xc = 0.0;
  bool asentado = false;
  bool acotado = false;
  bool cerrado = false;
  for (int paso = 1; paso <= kMaxBiseccionRotura; ++paso) {
    km = 0.5 * (K0 + K1);
    double axil_t, axil_c;
    if (nodo >= 0 && memoria->arbol[nodo].hecho) {
      const NodoRotura& n = memoria->arbol[nodo];
      xc = n.xc;
      xt = n.xt;
      axil_t = n.axil_t;
      axil_c = n.axil_c;
    } else {
      bool encontrado_c, encontrado_t;
      determina_xmin_xmax(sec, leyes, extremos(), km, alfa, xc, encontrado_c, xt, encontrado_t);
      calcula_axiles_planos_deformacion(sec, leyes, km, xt, xc, alfa, axil_t, axil_c);
      if (nodo >= 0 && encontrado_c) {
        NodoRotura& n = memoria->arbol[nodo];
        n.xc = xc;
        n.xt = xt;
        n.axil_t = axil_t;
        n.axil_c = axil_c;
        n.hecho = true;
      }
    }
    ft = axil_t - N;
    fc = axil_c - N;
    const bool entre = !(ft * fc > 0.0);
    if (!entre) {
      K1 = km;  // N lies beyond what the section carries at km
    } else {
      K0 = km;
      acotado = true;
    }
    if (fin != nullptr) {
      PivotesCurvatura& p = entre ? fin->k0 : fin->k1;
      p = {km, xt, xc, axil_t, axil_c};
      (entre ? fin->con_k0 : fin->con_k1) = true;
    }
    const bool en_pivote =
        std::fabs(ft) < 0.0001 * escala_fuerza || std::fabs(fc) < 0.0001 * escala_fuerza;
    if (en_pivote || std::fabs((K1 - K0) / K1) < 0.001) {
      asentado = en_pivote || acotado;
      cerrado = true;
      if (fin != nullptr) fin->en_pivote = en_pivote;
      break;
    }
    if (nodo >= 0) {
      int hijo = memoria->arbol[nodo].hijo[entre ? 1 : 0];
      if (hijo < 0) {
        hijo = static_cast<int>(memoria->arbol.size());
        memoria->arbol[nodo].hijo[entre ? 1 : 0] = hijo;
        memoria->arbol.emplace_back();
      }
      nodo = hijo;
    }
  }
  ok = asentado;
  if (sin_asentar != nullptr) *sin_asentar = !cerrado;
  if (fin != nullptr) fin->km = km;
  x = std::fabs(ft) < std::fabs(fc) ? xt : xc;
  return 0.999 * km;
}

}  // namespace

void olvida_planos_rotura() { memoria_rotura() = MemoriaRotura{}; }

double calcula_plano_rotura_seccion(const seccion& sec, const ecuaciones& leyes, int s, double alfa,
                                    double N, bool& ok, double& x) {
  return plano_rotura(sec, leyes, busqueda_recordada(seccion_recordada(sec, leyes), s, alfa), s,
                      alfa, N, ok, x);
}

double calcula_curvatura_ultima_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                        double alfa, double N, bool& ok, double& x) {
  return calcula_plano_rotura_seccion(sec, leyes, s, alfa, N, ok, x);
}

namespace {

// A moment about the centroid below this share of the axial force times the section's depth is
// what the rounding of the sums leaves of a moment of nothing (each term is a force of the plane,
// at most about the axial capacity, times a lever within the depth, and is rounded at about
// 1e-16 of itself): it is given as 0. Every moment a failure plane carries lies above it.
constexpr double kRuidoMomento = 1e-9;

// The strain that the plane at which the end of the failure curve is taken changes over the
// section's depth: small enough that its forces are those of the uniform limit plane (its parts
// are on the plateaus of their laws there, or nearly so), large enough that its depths keep their
// precision and that a part whose extreme fibre lies above the pivot's by a thousandth of the
// depth passes the range search's tolerance of 1e-10 on the failure strains (eje_neutro.cpp):
// a part taken past its failure strain would carry nothing.
constexpr double kCurvaturaExtremo = 1e-7;

// The point of the failure curve at N in the sense s: the moment about the centroid of the failure
// plane that carries N (ok), or no point when N lies beyond what the section carries (beyond the
// uniform compression capacity too) or no plane of the sense is admissible (the search met no
// plane), or when the search ran out of steps (sin_asentar).
//
// The search ends with N between the forces of one pivot at two curvatures a thousandth apart
// (the tension pivot's when N lies on the tension side of both pivot forces at the larger one, the
// compression pivot's otherwise), or at a pivot force within its tolerance. The point is taken on
// the chord of the curve between the two failure planes of that pivot, interpolated in N: its
// axial force is N itself, not that of a plane beside it, whose difference times its lever (large
// near the ends of the curve, where the neutral axis lies far away) would move the moment.
// The moments are taken about the centroid directly (plano_deformacion.hpp), so that near the ends
// no precision is lost between two large terms.
struct MomentoRotura {
  bool ok = false;
  bool sin_asentar = false;
  double Mg = 0.0;
  double canto = 0.0;  // depth spanned by the section at the angle
};

MomentoRotura momento_rotura(const seccion& sec, const ecuaciones& leyes,
                             SeccionRecordada* memoria, int s, double alfa, double N) {
  MomentoRotura r;
  // Without failure strains no plane is a failure plane (the search would stop at its bound on the
  // curvature), and a compression beyond the uniform capacity lies beyond the diagram, whatever
  // plane carries it.
  if (!seccion_con_rotura(sec, leyes) || N < axil_corte(sec, leyes, memoria)) return r;
  double yg, zg;
  centroide(sec, leyes, memoria, yg, zg);
  double x;
  FinBusquedaRotura fin;
  plano_rotura(sec, leyes, busqueda_recordada(memoria, s, alfa), s, alfa, N, r.ok, x,
               &r.sin_asentar, &fin);
  r.canto = fin.canto;
  if (!r.ok) return r;
  double axil = 0.0;
  if (!fin.en_pivote && fin.con_k0 && !fin.con_k1 && fin.k0.axil_t != fin.k0.axil_c) {
    // N between both pivot forces up to the largest curvature, where the admissible depths close
    // on one: the point between the two pivot planes there, interpolated in N (the last midpoint
    // at the pivot nearer N would give one moment to every N between them).
    const PivotesCurvatura& k = fin.k0;
    double mt = 0.0, mc = 0.0;
    calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, k.kappa, k.xt, alfa, yg, zg, axil, mt);
    calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, k.kappa, k.xc, alfa, yg, zg, axil, mc);
    const double w = std::clamp((N - k.axil_t) / (k.axil_c - k.axil_t), 0.0, 1.0);
    r.Mg = mt + w * (mc - mt);
    return r;
  }
  if (fin.en_pivote || !fin.con_k0 || !fin.con_k1) {
    // At a pivot force, or N between both pivot forces up to the largest curvature: the plane of
    // the last midpoint at the pivot nearer N.
    calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, fin.km, x, alfa, yg, zg, axil, r.Mg);
    return r;
  }
  const bool traccion = N > fin.k1.axil_t;
  const PivotesCurvatura& a = fin.k0;
  const PivotesCurvatura& b = fin.k1;
  const double n0 = traccion ? a.axil_t : a.axil_c;
  const double n1 = traccion ? b.axil_t : b.axil_c;
  double m0 = 0.0, m1 = 0.0;
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, a.kappa, traccion ? a.xt : a.xc, alfa,
                                               yg, zg, axil, m0);
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, b.kappa, traccion ? b.xt : b.xc, alfa,
                                               yg, zg, axil, m1);
  const double w = n0 != n1 ? std::clamp((N - n1) / (n0 - n1), 0.0, 1.0) : 1.0;
  r.Mg = m1 + w * (m0 - m1);
  return r;
}

}  // namespace

bool seccion_con_rotura(const seccion& sec, const ecuaciones& leyes) {
  for (int i = 1; i <= sec.num_partes && i <= kMaxPartes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || p.tipo == u'f' || p.ley < 1 || p.ley > kMaxLeyes) continue;
    if (leyes[p.ley].rotura_compresion || leyes[p.ley].rotura_traccion) return true;
  }
  return false;
}

namespace {

// Whether the failure curve closes on the tension (compression) side: some active part's law has
// a failure strain on that branch, or none carries a stress there (plain concrete in tension: the
// curve ends at N = 0). Laws without failure strains leave the diagram open on that side.
bool lado_cerrado(const seccion& sec, const ecuaciones& leyes, bool traccion) {
  bool con_tension = false;
  for (int i = 1; i <= sec.num_partes && i <= kMaxPartes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || p.tipo == u'f' || p.ley < 1 || p.ley > kMaxLeyes) continue;
    const ecuacion_constitutiva& l = leyes[p.ley];
    if (traccion ? l.rotura_traccion : l.rotura_compresion) return true;
    const int n = std::clamp(traccion ? l.num_puntos_traccion : l.num_puntos_compresion, 0,
                             kMaxPuntoLey + 1);
    for (int k = 0; k < n; ++k)
      if ((traccion ? l.tensiones_traccion[k] : l.tensiones_compresion[k]) != 0.0)
        con_tension = true;
  }
  return !con_tension;
}

// The end of the diagram on one side: the failure plane of least curvature (the limit of a
// uniform strain at which the first part reaches the failure strain of its law, counting its
// imposed strain), whose axial force is the largest of that side any failure plane carries and
// whose moment about the centroid is where both senses of the curve meet (M = M_menos). On the
// compression side, when that force lies beyond the uniform capacity, the diagram is cut there:
// its end is the uniform capacity, M and M_menos the moments of both senses' halves at it. ok
// false when that curvature has no admissible range (no failure plane of small curvature) or the
// curve does not close on that side.
struct ExtremoCurva {
  bool ok = false;
  double N = 0.0, M = 0.0, M_menos = 0.0;
  // When the end is a plane of some curvature beyond the least curvature's force N0 (moment M0,
  // where both halves meet): a half that stops there is closed by the line from (N0, M0) to the
  // end's point of its sense.
  bool movido = false;
  double N0 = 0.0, M0 = 0.0;
};

// A failure plane whose force lies beyond that of the least curvature: with hardening or softening
// laws, concrete that carries tension or imposed strains and curvatures the largest force of a side
// may be carried by a plane of some curvature, of either sense. The failure planes of each sense
// are scanned over their curvature, from the largest admissible one down by factors of 0.7, and the
// most extreme force found is refined by golden section on the logarithm of the curvature; when
// it lies beyond e's by more than the rounding of the sums (1e-9 of it), it becomes the end: its
// force, its moment in its sense, and the other sense's moment there (its own when the other half
// reaches that force, else the same).
void mas_extremo(const seccion& sec, const ecuaciones& leyes, SeccionRecordada* memoria,
                 const ExtremosPartes& ext, double canto, double alfa, bool traccion, double yg,
                 double zg, ExtremoCurva& e) {
  const double escala = escala_seccion(canto);
  const double lado = traccion ? 1.0 : -1.0;
  struct Plano {
    double kappa = 0.0, x = 0.0, N = 0.0;
    bool ok = false;
  };
  const auto plano = [&](double kappa) {
    Plano p;
    double xc, xt;
    bool encontrado_c, encontrado_t;
    determina_xmin_xmax(sec, leyes, ext, kappa, alfa, xc, encontrado_c, xt, encontrado_t, false);
    if (!(encontrado_c && encontrado_t)) return p;
    double nt = 0.0, nc = 0.0;
    calcula_axiles_planos_deformacion(sec, leyes, kappa, xt, xc, alfa, nt, nc);
    p.kappa = kappa;
    p.ok = true;
    const bool t_mas = lado * nt >= lado * nc;
    p.x = t_mas ? xt : xc;
    p.N = t_mas ? nt : nc;
    return p;
  };
  Plano mejor;
  int sentido_mejor = 0;
  for (const int s : {1, -1}) {
    // The largest curvature of the sense with an admissible range.
    double a = 0.0, b = 100.0 * s / escala;
    for (int paso = 1; std::fabs(a - b) >= 0.000001 / escala && paso <= kMaxBiseccionRango;
         ++paso) {
      const double m = 0.5 * (a + b);
      (rango_admisible(sec, leyes, ext, m, alfa) ? a : b) = m;
    }
    if (a == 0.0) continue;
    constexpr int kMuestras = 60;
    constexpr double kRazon = 0.7;
    int j_mejor = -1;
    Plano m_s;
    double kappa = a;
    for (int j = 0; j <= kMuestras; ++j, kappa *= kRazon) {
      const Plano p = plano(kappa);
      if (p.ok && (!m_s.ok || lado * p.N > lado * m_s.N)) {
        m_s = p;
        j_mejor = j;
      }
    }
    if (j_mejor < 0) continue;
    // Golden section on log |kappa| between the neighbours of the best sample.
    double lo = std::log(std::fabs(a)) + std::log(kRazon) * std::min(j_mejor + 1, kMuestras);
    double hi = std::log(std::fabs(a)) + std::log(kRazon) * std::max(j_mejor - 1, 0);
    const auto f = [&](double t) {
      const Plano p = plano(s * std::exp(t));
      if (p.ok && lado * p.N > lado * m_s.N) m_s = p;
      return p.ok ? lado * p.N : -1e300;
    };
    double f_mejor = 0.0;
    busca_maximo_aureo(f, lo, hi, -1.0, 40, [](double, double) { return false; }, f_mejor);
    if (!mejor.ok || lado * m_s.N > lado * mejor.N) {
      mejor = m_s;
      sentido_mejor = s;
    }
  }
  if (!mejor.ok || !(lado * (mejor.N - e.N) > 1e-9 * std::fabs(e.N) + 1e-12 * escala * escala))
    return;
  double N = 0.0, M = 0.0;
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, mejor.kappa, mejor.x, alfa, yg, zg, N,
                                               M);
  e.movido = true;
  e.N0 = e.N;
  e.M0 = e.M;
  e.N = mejor.N;
  const MomentoRotura otro = momento_rotura(sec, leyes, memoria, -sentido_mejor, alfa, e.N);
  const double M_otro = otro.ok ? otro.Mg : M;
  e.M = sentido_mejor > 0 ? M : M_otro;
  e.M_menos = sentido_mejor > 0 ? M_otro : M;
}

// The moment about the centroid of the outer failure plane of the sense s that carries N: of the
// curvatures whose pivot forces hold N, the largest (its planes turn least far back towards the
// inside of the diagram). Scanned from the largest admissible curvature down by factors of 0.7,
// then bisected between the first sample that holds N and the one before it; the point taken on
// the chord of that pivot's planes, interpolated in N, as momento_rotura does. false when no
// curvature of the sense holds N.
bool momento_plano_exterior(const seccion& sec, const ecuaciones& leyes, SeccionRecordada* memoria,
                            int s, double alfa, double N, double& M) {
  ExtremosPartes ext;
  extremos_partes(sec, alfa, ext);
  const double escala = escala_seccion(canto_partes(sec, ext));
  double a = 0.0, b = 100.0 * s / escala;
  for (int paso = 1; std::fabs(a - b) >= 0.000001 / escala && paso <= kMaxBiseccionRango; ++paso) {
    const double m = 0.5 * (a + b);
    (rango_admisible(sec, leyes, ext, m, alfa) ? a : b) = m;
  }
  if (a == 0.0) return false;
  const auto pivotes = [&](double kappa, PivotesCurvatura& p) {
    double xc, xt;
    bool encontrado_c, encontrado_t;
    determina_xmin_xmax(sec, leyes, ext, kappa, alfa, xc, encontrado_c, xt, encontrado_t, false);
    if (!(encontrado_c && encontrado_t)) return false;
    p.kappa = kappa;
    p.xt = xt;
    p.xc = xc;
    calcula_axiles_planos_deformacion(sec, leyes, kappa, xt, xc, alfa, p.axil_t, p.axil_c);
    return true;
  };
  const auto entre = [&](const PivotesCurvatura& p) {
    return !((p.axil_t - N) * (p.axil_c - N) > 0.0);
  };
  // How far a curvature's planes reach towards N's side (the more, the nearer to holding N).
  const double lado = N > 0.0 ? 1.0 : -1.0;
  const auto alcance = [&](const PivotesCurvatura& p) {
    return lado * (lado > 0.0 ? std::max(p.axil_t, p.axil_c) : std::min(p.axil_t, p.axil_c));
  };
  PivotesCurvatura dentro, fuera;
  bool con_dentro = false, con_fuera = false;
  std::vector<PivotesCurvatura> muestras;
  double kappa = a;
  for (int j = 0; j <= 80 && !con_dentro; ++j, kappa *= 0.7) {
    PivotesCurvatura p;
    if (!pivotes(kappa, p)) continue;
    if (entre(p)) {
      dentro = p;
      con_dentro = true;
    } else {
      fuera = p;
      con_fuera = true;
      muestras.push_back(p);
    }
  }
  if (!con_dentro && muestras.size() >= 2) {
    // Near the end the curvatures that hold N lie in a narrow band about the plane that reaches
    // farthest: golden section on log |kappa| about the sample that reaches farthest, until a
    // curvature holds N; the larger neighbour, which does not, bounds the band from outside.
    std::size_t j = 0;
    for (std::size_t i = 1; i < muestras.size(); ++i)
      if (alcance(muestras[i]) > alcance(muestras[j])) j = i;
    const PivotesCurvatura exterior = muestras[j == 0 ? 0 : j - 1];
    double lo = std::log(std::fabs(muestras[std::min(j + 1, muestras.size() - 1)].kappa));
    double hi = std::log(std::fabs(exterior.kappa));
    const auto evalua = [&](double t) {
      PivotesCurvatura p;
      if (!pivotes(s * std::exp(t), p)) return -1e300;
      if (entre(p)) {
        dentro = p;
        con_dentro = true;
      }
      return alcance(p);
    };
    double f_mejor = 0.0;
    busca_maximo_aureo(evalua, lo, hi, -1.0, 60, [&](double, double) { return con_dentro; },
                       f_mejor);
    fuera = exterior;
    con_fuera = j > 0;
    if (con_dentro && !con_fuera) return false;
  }
  if (!con_dentro) return false;
  double yg, zg;
  centroide(sec, leyes, memoria, yg, zg);
  double axil = 0.0;
  if (!con_fuera) {
    double mt = 0.0, mc = 0.0;
    calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, dentro.kappa, dentro.xt, alfa, yg, zg,
                                                 axil, mt);
    calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, dentro.kappa, dentro.xc, alfa, yg, zg,
                                                 axil, mc);
    const double w = dentro.axil_c != dentro.axil_t
                         ? std::clamp((N - dentro.axil_t) / (dentro.axil_c - dentro.axil_t), 0.0, 1.0)
                         : 0.0;
    M = mt + w * (mc - mt);
    return true;
  }
  for (int paso = 0; paso < 60 && std::fabs((fuera.kappa - dentro.kappa) / fuera.kappa) > 1e-12;
       ++paso) {
    PivotesCurvatura p;
    if (!pivotes(0.5 * (dentro.kappa + fuera.kappa), p)) break;
    (entre(p) ? dentro : fuera) = p;
  }
  const bool traccion = N > fuera.axil_t;
  const double n0 = traccion ? dentro.axil_t : dentro.axil_c;
  const double n1 = traccion ? fuera.axil_t : fuera.axil_c;
  double m0 = 0.0, m1 = 0.0;
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, dentro.kappa,
                                               traccion ? dentro.xt : dentro.xc, alfa, yg, zg,
                                               axil, m0);
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, fuera.kappa,
                                               traccion ? fuera.xt : fuera.xc, alfa, yg, zg, axil,
                                               m1);
  const double w = n0 != n1 ? std::clamp((N - n1) / (n0 - n1), 0.0, 1.0) : 1.0;
  M = m1 + w * (m0 - m1);
  return true;
}

// The failure plane of least curvature on one side (its force and moment about the centroid, where
// both senses meet; ok false when the curve does not close there or that curvature has no range),
// with the turned extremes of the parts and their depth.
ExtremoCurva extremo_curvatura_minima(const seccion& sec, const ecuaciones& leyes,
                                      SeccionRecordada* memoria, double alfa, bool traccion,
                                      ExtremosPartes& ext, double& canto) {
  ExtremoCurva e;
  if (!lado_cerrado(sec, leyes, traccion)) return e;
  extremos_partes(sec, alfa, ext);
  canto = canto_partes(sec, ext);
  const double kappa = kCurvaturaExtremo / (canto > 0.0 ? canto : 1.0);
  double xc, xt;
  bool encontrado_c, encontrado_t;
  determina_xmin_xmax(sec, leyes, ext, kappa, alfa, xc, encontrado_c, xt, encontrado_t, false);
  if (!(encontrado_c && encontrado_t)) return e;
  double yg, zg;
  centroide(sec, leyes, memoria, yg, zg);
  calcula_esfuerzos_plano_deformacion_respecto(sec, leyes, kappa, traccion ? xt : xc, alfa, yg, zg,
                                               e.N, e.M);
  e.M_menos = e.M;
  e.ok = true;
  return e;
}

ExtremoCurva extremo_curva(const seccion& sec, const ecuaciones& leyes, SeccionRecordada* memoria,
                           double alfa, bool traccion) {
  ExtremosPartes ext;
  double canto = 0.0;
  ExtremoCurva e = extremo_curvatura_minima(sec, leyes, memoria, alfa, traccion, ext, canto);
  if (!e.ok) return e;
  double yg, zg;
  centroide(sec, leyes, memoria, yg, zg);
  mas_extremo(sec, leyes, memoria, ext, canto, alfa, traccion, yg, zg, e);
  const double corte = axil_corte(sec, leyes, memoria);
  if (traccion || !(e.N < corte)) return e;
  e.movido = false;
  const MomentoRotura mas = momento_rotura(sec, leyes, memoria, 1, alfa, corte);
  const MomentoRotura menos = momento_rotura(sec, leyes, memoria, -1, alfa, corte);
  if (!(mas.ok && menos.ok)) return e;
  e.N = corte;
  e.M = mas.Mg;
  e.M_menos = menos.Mg;
  return e;
}

}  // namespace

double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N) {
  ResultadoBusqueda resultado;
  return calcula_momento_ultimo_seccion(sec, leyes, s, alfa, N, resultado);
}

double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N, ResultadoBusqueda& resultado) {
  // The section's memory is looked up once for the whole request.
  SeccionRecordada* memoria = seccion_recordada(sec, leyes);
  MomentoRotura m = momento_rotura(sec, leyes, memoria, s, alfa, N);
  if (N != 0.0 && !m.sin_asentar && seccion_con_rotura(sec, leyes)) {
    // Beyond the force of the least-curvature plane (a law that softens or hardens past its
    // peak, imposed strains), each half of the curve may reach farther and turn back, carrying
    // such an N twice, and the halves may cross: the diagram is the outer curve, whose moment in
    // the sense asked is that of the half's outer plane, or the other half's where that lies
    // farther. A half with no plane there is closed by the line to the end (below).
    ExtremosPartes ext;
    double canto = 0.0;
    const ExtremoCurva e0 =
        extremo_curvatura_minima(sec, leyes, memoria, alfa, N > 0.0, ext, canto);
    double M_propio = 0.0, M_otro = 0.0;
    if (e0.ok && (N > 0.0 ? N > e0.N : N < e0.N) &&
        momento_plano_exterior(sec, leyes, memoria, s, alfa, N, M_propio)) {
      m.ok = true;
      m.Mg = M_propio;
      if (momento_plano_exterior(sec, leyes, memoria, -s, alfa, N, M_otro) &&
          s * M_otro > s * M_propio)
        m.Mg = M_otro;
    }
  }
  resultado = m.ok            ? ResultadoBusqueda::encontrado
              : m.sin_asentar ? ResultadoBusqueda::sin_convergencia
                              : ResultadoBusqueda::sin_solucion;
  if (!m.ok && !m.sin_asentar && N != 0.0) {
    // A half that stops short of the end of the diagram (the end a plane of the other sense) is
    // closed by the line from where both halves meet to the end's point of its sense.
    const ExtremoCurva e = extremo_curva(sec, leyes, memoria, alfa, N > 0.0);
    if (e.ok && e.movido && (N - e.N0) * (e.N - N) >= 0.0 && e.N != e.N0) {
      resultado = ResultadoBusqueda::encontrado;
      const double Me = s > 0 ? e.M : e.M_menos;
      return e.M0 + (N - e.N0) / (e.N - e.N0) * (Me - e.M0);
    }
  }
  if (!m.ok) return 0.0;
  if (std::fabs(m.Mg) <= kRuidoMomento * std::fabs(N) * m.canto) return 0.0;
  return m.Mg;
}

bool calcula_extremo_diagrama_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                      double alfa, double& N, double& M_mas, double& M_menos) {
  const ExtremoCurva e = extremo_curva(sec, leyes, seccion_recordada(sec, leyes), alfa, traccion);
  N = e.N;
  M_mas = e.M;
  M_menos = e.M_menos;
  return e.ok;
}

double busca_maximo_aureo(const std::function<double(double)>& f, double lo, double hi,
                          double tolerancia, int max_pasos,
                          const std::function<bool(double f1, double f2)>& basta,
                          double& f_mejor) {
  constexpr double kAureo = 0.6180339887498949;
  double x1 = hi - kAureo * (hi - lo), x2 = lo + kAureo * (hi - lo);
  double f1 = f(x1), f2 = f(x2);
  for (int paso = 1; !basta(f1, f2) && paso <= max_pasos && std::fabs(hi - lo) > tolerancia;
       ++paso) {
    if (f1 >= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kAureo * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kAureo * (hi - lo);
      f2 = f(x2);
    }
  }
  f_mejor = std::max(f1, f2);
  return f1 >= f2 ? x1 : x2;
}

double busca_positivo_aureo(const std::function<double(double)>& f, double lo, double hi,
                            double tolerancia, int max_pasos, double& f_mejor) {
  return busca_maximo_aureo(f, lo, hi, tolerancia, max_pasos,
                            [](double f1, double f2) { return std::max(f1, f2) > 0.0; }, f_mejor);
}

double raiz_falsa_posicion(const std::function<double(double)>& f, double a, double fa, double b,
                           double fb, int max_pasos,
                           const std::function<bool(double fx, double a, double b)>& basta,
                           bool& encontrado) {
  encontrado = false;
  double x = b;
  for (int paso = 1; paso <= max_pasos; ++paso) {
    // Equal values at both ends leave no secant: the midpoint is taken instead.
    x = fb != fa ? b - (b - a) * fb / (fb - fa) : 0.5 * (a + b);
    const double fx = f(x);
    if (mismo_signo(fx, fb)) {
      fa *= 0.5;
    } else {
      a = b;
      fa = fb;
    }
    b = x;
    fb = fx;
    if (basta(fx, a, b)) {
      encontrado = true;
      break;
    }
  }
  return x;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double /*p*/, double alfa, double M,
                                   ResultadoBusqueda& resultado) {
  // 1. The end of the diagram on the side asked. Its moments are where both senses meet there (one
  // moment Me, or the two ends of the cut at the uniform compression capacity): a moment beyond
  // them in the positive sense is first carried, coming from the end, where the positive sense's
  // half of the curve reaches it, a moment short of them where the negative sense's half does; a
  // moment at them (or on the cut) at the end itself.
  SeccionRecordada* memoria = seccion_recordada(sec, leyes);
  const ExtremoCurva e = extremo_curva(sec, leyes, memoria, alfa, traccion);
  resultado = ResultadoBusqueda::sin_solucion;
  if (!e.ok) return 0.0;
  const double escala = escala_seccion(sec);
  const double tolerancia_m =
      std::max(0.00001 * escala * escala * escala,
               1e-12 * (std::fabs(M) + std::max(std::fabs(e.M), std::fabs(e.M_menos))));
  const double tolerancia_n = std::max(0.00001 * escala * escala, 1e-12 * std::fabs(e.N));
  // An end on the other side of N = 0 (a tension end of plain concrete at 0, say) leaves nothing
  // of this side.
  if (traccion ? e.N < 0.0 : e.N > 0.0) return e.N;
  const double m_bajo = std::min(e.M, e.M_menos), m_alto = std::max(e.M, e.M_menos);
  if (M >= m_bajo - tolerancia_m && M <= m_alto + tolerancia_m) {
    resultado = ResultadoBusqueda::encontrado;
    return e.N;
  }
  const int rama = M > m_alto ? 1 : -1;
  const double m_extremo = rama > 0 ? e.M : e.M_menos;
  // Along N that half of the curve is concave towards its sense (the interaction diagram is
  // convex): rama f rises from the end, where it is negative, to the half's farthest moment and
  // falls beyond it. The force sought is its first root from the end, on this side of N = 0.
  const auto f = [&](double N) {
    const MomentoRotura m = momento_rotura(sec, leyes, memoria, rama, alfa, N);
    // Only the very end may lie beyond what the search reaches: it carries the end's moment.
    return (m.ok ? m.Mg : m_extremo) - M;
  };
  double a = e.N, b = 0.0;
  double fa = m_extremo - M;
  if (a == b) return e.N;
  double fb = f(b);
  if (rama * fb < tolerancia_m) {
    // M lies beyond the half at N = 0 as well (a section without bars carries no moment there),
    // or at it (M the pure-bending moment): the half reaches past M between them, if at all, and
    // the root sought lies between the end and a force whose moment lies past M. N = 0 itself is
    // the root only when no force between carries more than M: a false position from it would
    // take its first trial there, within the tolerance, for the root nearest the end.
    double f_mejor = 0.0;
    const double n_mejor =
        busca_positivo_aureo([&](double N) { return rama * f(N); }, e.N, 0.0,
                             1e-6 * std::max(1.0, std::fabs(e.N)), kMaxIteracionesAxil, f_mejor);
    if (f_mejor >= 0.0) {
      b = n_mejor;
      fb = rama * f_mejor;
    } else if (std::fabs(fb) < tolerancia_m) {
      resultado = ResultadoBusqueda::encontrado;
      return b;
    } else {
      // No axial force on this side carries M: the force of the largest moment found.
      return n_mejor;
    }
  }
  if (fb == 0.0) {
    resultado = ResultadoBusqueda::encontrado;
    return b;
  }

  // 2. False position (Illinois) on N between the end and the force found.
  bool encontrado = false;
  const double Nn = raiz_falsa_posicion(
      f, a, fa, b, fb, kMaxIteracionesAxil,
      [&](double fn, double n0, double n1) {
        return std::fabs(fn) < tolerancia_m || std::fabs(n0 - n1) < tolerancia_n;
      },
      encontrado);
  resultado = encontrado ? ResultadoBusqueda::encontrado : ResultadoBusqueda::sin_convergencia;
  return Nn;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, bool& encontrado) {
  ResultadoBusqueda resultado;
  const double N = calcula_axil_ultimo_seccion(sec, leyes, traccion, p, alfa, M, resultado);
  encontrado = resultado == ResultadoBusqueda::encontrado;
  return N;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M) {
  ResultadoBusqueda resultado;
  return calcula_axil_ultimo_seccion(sec, leyes, traccion, p, alfa, M, resultado);
}

double calcula_momento_para_curvatura(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double kappa, double N, bool& ok) {
  double yg, zg;
  calcula_centroide_yz_seccion_qvdc(sec, leyes, yg, zg);
  double x;
  return momento_para_curvatura(sec, leyes, alfa, kappa, N, yg, zg, x, ok);
}

double calcula_curvatura_para_momento(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double M, double N, double& x, bool& ok) {
  const int s = M >= 0.0 ? 1 : -1;
  double yg, zg;
  calcula_centroide_yz_seccion_qvdc(sec, leyes, yg, zg);
  const double escala = escala_seccion(sec);

  // 2. The bracket between the ultimate curvatures of both senses.
  bool ok_u;
  double x_u;
  const double ks = calcula_curvatura_ultima_seccion(sec, leyes, s, alfa, N, ok_u, x_u);
  const double kms = calcula_curvatura_ultima_seccion(sec, leyes, -s, alfa, N, ok_u, x_u);
  double a = 0.99 * ks;
  double b = 0.99 * kms;
  bool ok_x;
  double fa = momento_para_curvatura(sec, leyes, alfa, a, N, yg, zg, x, ok_x) - M;
  double fb = momento_para_curvatura(sec, leyes, alfa, b, N, yg, zg, x, ok_x) - M;

  // 3. The moment exceeds the capacity.
  if (!(fa * fb < 0.0)) {
    const double kappa = 0.99 * ks;
    x = determina_xm(sec, leyes, alfa, kappa, zg, N, ok_x);
    ok = false;
    return kappa;
  }

  // 4. False position on the curvature with the Illinois halving.
  double kn = a;
  bool asentado = false;
  for (int paso = 1; paso <= kMaxIteracionesCurvatura; ++paso) {
    kn = fa != fb ? a - (a - b) * fa / (fa - fb) : 0.5 * (a + b);
    const double fn = momento_para_curvatura(sec, leyes, alfa, kn, N, yg, zg, x, ok_x) - M;
    if (mismo_signo(fn, fa)) {
      fb *= 0.5;
    } else {
      b = a;
      fb = fa;
    }
    a = kn;
    fa = fn;
    if (std::fabs(fn) < 0.00001 * escala * escala * escala || std::fabs(b - a) < 1e-9 / escala) {
      asentado = true;
      break;
    }
  }
  // 5. x is the depth of the last plane of the iteration, whose search also gives ok.
  ok = asentado && ok_x;
  return kn;
}
