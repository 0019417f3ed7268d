// Ultimate states of a cross-section: failure plane, ultimate curvature, moment and axial force,
// moment at a curvature, curvature for a moment and the forces of uniform strain planes.

#include "section/estados_ultimos.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

// Reference depth of the uniform strain planes: the depth spanned by the bars, or by the whole
// section when there are none (or for the types "Rec1" and "T"). Bars lying at one depth span
// nothing, and a section without depth has none to give: the whole section, then 1 m, stand in so
// that the plane's curvature never divides by zero.
double canto_referencia(const seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_limites_armadura_qvdc(sec, ymin, ymax, zmin, zmax);
  double h = std::fabs(zmax - zmin);
  if (h == 20000.0 || h == 0.0) {
    calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
    h = std::fabs(zmax - zmin);
  }
  return h > 0.0 ? h : 1.0;
}

// The points of a branch of a law that the engine reads (0..num-1, within the table).
int puntos_rama(int num) { return std::clamp(num, 0, kMaxPuntoLey + 1); }

// Whether a law carries tension anywhere on its tension branch (concrete carries none).
bool lleva_traccion(const ecuacion_constitutiva& ley) {
  for (int i = 0; i < puntos_rama(ley.num_puntos_traccion); ++i)
    if (ley.tensiones_traccion[i] > 0.0) return true;
  return false;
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

// What the nearly uniform planes must reach: the depths spanned by the active parts (zs, ze) and by
// those that carry tension (zts, zte), whether a part of concrete (an outline whose law carries no
// tension) is among them, and the compression strain at which every part has reached the largest
// compressive stress of its law (0 when some part has no such strain short of the end of its law).
struct AlcancePlanos {
  double zs = 10000.0, ze = -10000.0;
  double zts = 10000.0, zte = -10000.0;
  bool hormigon = false;
  double pico = 0.0;
  bool hay_partes() const { return ze >= zs; }
  bool hay_traccion() const { return zte >= zts; }
};

AlcancePlanos alcance_planos(const seccion& sec, const ecuaciones& leyes) {
  AlcancePlanos a;
  if (sec.num_partes > kMaxPartes) lanza_fuera_de_rango(sec.num_partes, 0, kMaxPartes);
  double pico = 0.0, final_minimo = 1e300;
  bool pico_valido = true;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva || p.tipo == u'f') continue;
    const bool barras = es_barra(p.tipo);
    const int n = barras ? p.num_barras : p.num_puntos;
    if (n < 1) continue;
    const ecuacion_constitutiva& ley = leyes[p.ley];
    const bool traccion = lleva_traccion(ley);
    if (!barras && !traccion) a.hormigon = true;
    for (int k = 1; k <= n; ++k) {
      const double z = p.z[k];
      a.zs = std::min(a.zs, z);
      a.ze = std::max(a.ze, z);
      if (traccion) {
        a.zts = std::min(a.zts, z);
        a.zte = std::max(a.zte, z);
      }
    }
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
  return a;
}

// The depth over which the nearly uniform planes change their strain by a thousandth: the
// reference depth, but never less than a tenth of the section's depth (so that the strain changes
// by at most 1 % over the whole section, wherever its origin stands), nor, for the tension plane,
// than the depth spanned by the parts that carry tension (so that all of them stay within their
// failure strain).
double canto_planos(const seccion& sec, const AlcancePlanos& a, bool traccion) {
  double h = canto_referencia(sec);
  if (a.hay_partes()) h = std::max(h, (a.ze - a.zs) / 10.0);
  if (traccion && a.hay_traccion()) h = std::max(h, a.zte - a.zts);
  return h;
}

// The nearly uniform compression plane of the axial capacity (alfa = 0), anchored at the highest
// fibre zs of the section: its strain is about p there (p = -99: the default) and decreases in
// magnitude by a thousandth of it every depth h further down. The default is about -0.002, the
// strain of concrete in uniform compression; a section without concrete is taken to the strain at
// which all its parts have reached the largest stress of their laws when that lies beyond -0.002
// (the bars alone yield at about -0.00217), the whole section a little past it.
void plano_compresion_uniforme(const seccion& sec, const AlcancePlanos& a, double p,
                               double& kappa, double& x) {
  const double h = canto_planos(sec, a, false);
  const double zs = a.hay_partes() ? a.zs : 0.0;
  if (p == -99.0 && !a.hormigon && a.pico > 0.002) {
    // The least compressed fibre, (ze - zs) / (1000 h) (at most 1 %) short of the top one, just
    // past the peak.
    const double alcance = a.hay_partes() ? (a.ze - a.zs) / (1000.0 * h) : 0.0;
    p = -a.pico * 1.001 * (1.0 + alcance) * 1001.0 / 1000.0;
  }
  if (p == -99.0) {
    kappa = 0.000002 / h;
  } else {
    kappa = -p / (1001.0 * h);
  }
  x = zs + 1000.0 * h;
}

// The nearly uniform tension plane of the axial capacity: about 0.0099 at the highest fibre zts
// of the parts that carry tension, growing by a thousandth every depth h further down.
void plano_traccion_uniforme(const seccion& sec, const AlcancePlanos& a, double& kappa,
                             double& x) {
  const double h = canto_planos(sec, a, true);
  const double zts = a.hay_traccion() ? a.zts : (a.hay_partes() ? a.zs : 0.0);
  kappa = 0.0000099 / h;
  x = zts - 1001.0 * h;
}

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

// The failure-plane search, with the memory of its sense and angle (nullptr: none). When it finds
// no plane, `sin_asentar` (if given) tells whether it ran out of steps (true) or met no plane that
// carries N (false: N beyond what the section carries, or no admissible plane of the sense).
double plano_rotura(const seccion& sec, const ecuaciones& leyes, BusquedaRotura* memoria, int s,
                    double alfa, double N, bool& ok, double& x, bool* sin_asentar = nullptr) {
  if (sin_asentar != nullptr) *sin_asentar = false;
  ExtremosBusqueda extremos(sec, alfa);
  // Curvatures and forces at the section's own scale: a section under 1 cm deep fails at
  // curvatures beyond 100 1/m, and carries forces as the square of its scale.
  const double escala = escala_seccion(canto_partes(sec, extremos()));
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
    const bool en_pivote =
        std::fabs(ft) < 0.0001 * escala_fuerza || std::fabs(fc) < 0.0001 * escala_fuerza;
    if (en_pivote || std::fabs((K1 - K0) / K1) < 0.001) {
      asentado = en_pivote || acotado;
      cerrado = true;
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

// The failure plane of N in the sense s and its moment about the centroid, Mg = M + brazo N, with
// M about the neutral axis and the axial force that the plane itself carries (N within the
// tolerances of the search). Without a failure plane (N beyond what the section carries, or no
// admissible plane at all) the section carries no moment: ok false and Mg 0, as the plane the
// search stopped at would give a meaningless one.
struct MomentoRotura {
  bool ok = false;
  bool sin_asentar = false;  // without a plane: the search ran out of steps
  double M = 0.0, brazo = 0.0, axil_plano = 0.0, Mg = 0.0;
};

MomentoRotura momento_rotura(const seccion& sec, const ecuaciones& leyes,
                             SeccionRecordada* memoria, int s, double alfa, double N) {
  double yg, zg;
  centroide(sec, leyes, memoria, yg, zg);
  MomentoRotura r;
  double x;
  const double ku =
      plano_rotura(sec, leyes, busqueda_recordada(memoria, s, alfa), s, alfa, N, r.ok, x,
                   &r.sin_asentar);
  if (!r.ok) return r;
  calcula_esfuerzos_plano_deformacion(sec, leyes, ku, x, alfa, r.axil_plano, r.M);
  r.brazo = brazo_axil(x, alfa, yg, zg);
  r.Mg = r.M + r.brazo * N;
  return r;
}

// A moment about the centroid is taken as known when it exceeds ten times what the choice of the
// axial force leaves open: the lever times the difference between N and the plane's own force.
constexpr double kMargenMomento = 10.0;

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
  const MomentoRotura m = momento_rotura(sec, leyes, memoria, s, alfa, N);
  resultado = m.ok            ? ResultadoBusqueda::encontrado
              : m.sin_asentar ? ResultadoBusqueda::sin_convergencia
                              : ResultadoBusqueda::sin_solucion;
  if (!m.ok) return 0.0;
  const double Mg = m.Mg;

  // A moment about the centroid that is small against the terms it is formed from is noise.
  const double r =
      std::fabs(Mg) / std::max(1e-15, std::fabs(m.M) + std::fabs(2.0 * m.brazo * N));
  if (r <= 0.001) return 0.0;
  if (r > 0.01) return Mg;
  // Between both bounds the moment is kept when it stays well above what the plane's own axial
  // force leaves open (near the uniform capacity of a section that carries no moment without an
  // axial force, plain concrete, all of its moments lie here), or when it is small against the
  // pure-bending moment.
  if (std::fabs(Mg) > kMargenMomento * std::fabs(m.brazo * (m.axil_plano - N))) return Mg;
  bool ok0;
  double x0;
  const double k0 =
      plano_rotura(sec, leyes, busqueda_recordada(memoria, s, alfa), s, alfa, 0.0, ok0, x0);
  const double M0 = calcula_momento_plano_deformacion(sec, leyes, k0, x0, alfa);
  return std::fabs(Mg) < 0.1 * std::fabs(M0) ? Mg : 0.0;
}

double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M,
                                   ResultadoBusqueda& resultado) {
  // 1. Capacities of nearly uniform planes (alfa = 0): strain about p (or the default) in
  // compression and about 0.0099 in tension.
  const AlcancePlanos alcance = alcance_planos(sec, leyes);
  double kappa, x;
  plano_compresion_uniforme(sec, alcance, p, kappa, x);
  const double Nc = calcula_axil_plano_deformacion(sec, leyes, kappa, x, 0.0);
  plano_traccion_uniforme(sec, alcance, kappa, x);
  const double Nt = calcula_axil_plano_deformacion(sec, leyes, kappa, x, 0.0);

  resultado = ResultadoBusqueda::encontrado;
  const double escala = escala_seccion(sec);
  if (std::fabs(M) < 0.00001 * escala * escala * escala) return traccion ? Nt : Nc;

  // 2. The capacity under M is the axial force nearest the uniform capacity (on the side asked)
  // at which M lies on the boundary of the interaction diagram. At the uniform capacity the
  // diagram closes on one moment, about 0 for most sections (a section whose bars lie off its
  // centroid carries their force about it there): when that moment lies short of M in the sense
  // of M, the boundary met is the branch of that sense, rising from it to the largest moment the
  // section carries and, for most sections, still beyond M at N = 0; otherwise the boundary met
  // is the branch of the other sense. The moment capacities are taken as the failure plane gives
  // them, without the filter of calcula_momento_ultimo_seccion: near the uniform capacity, where
  // the small moments it drops lie, the axial force that carries a given moment is well defined.
  const int s = M < 0.0 ? -1 : 1;
  SeccionRecordada* memoria = seccion_recordada(sec, leyes);
  const double capacidad = traccion ? Nt : Nc;
  const double M_punta = momento_rotura(sec, leyes, memoria, s, alfa, capacidad).Mg;
  const int rama = s * (M_punta - M) > 0.0 ? -s : s;
  const auto f = [&](double N) {
    return momento_rotura(sec, leyes, memoria, rama, alfa, N).Mg - M;
  };
  double a = traccion ? 0.0 : Nc;
  double b = traccion ? Nt : 0.0;
  double fa = f(a);
  double fb = f(b);
  const double f_cero = traccion ? fa : fb;
  const double f_capacidad = traccion ? fb : fa;
  if (rama * f_cero < 0.0 && rama * f_capacidad < 0.0) {
    // M lies beyond the branch at N = 0 as well (a section without bars carries no moment
    // there): the branch reaches past M somewhere between, if at all. Its farthest moment is
    // looked for by golden section (along N the branch is concave towards its sense, the
    // interaction diagram being convex) until a force whose moment lies past M turns up; the root
    // sought lies between it and the uniform capacity.
    constexpr double kAureo = 0.6180339887498949;
    double lo = capacidad, hi = 0.0;
    double n1 = hi - kAureo * (hi - lo), n2 = lo + kAureo * (hi - lo);
    double f1 = f(n1), f2 = f(n2);
    double n_mejor = rama * f1 >= rama * f2 ? n1 : n2;
    double f_mejor = std::max(rama * f1, rama * f2);
    for (int paso = 1; f_mejor <= 0.0 && paso <= kMaxIteracionesAxil &&
                       std::fabs(hi - lo) > 1e-6 * std::max(1.0, std::fabs(capacidad));
         ++paso) {
      if (rama * f1 >= rama * f2) {
        hi = n2;
        n2 = n1;
        f2 = f1;
        n1 = hi - kAureo * (hi - lo);
        f1 = f(n1);
      } else {
        lo = n1;
        n1 = n2;
        f1 = f2;
        n2 = lo + kAureo * (hi - lo);
        f2 = f(n2);
      }
      n_mejor = rama * f1 >= rama * f2 ? n1 : n2;
      f_mejor = std::max(rama * f1, rama * f2);
    }
    if (f_mejor <= 0.0) {
      // No axial force on this side carries M: the force of the largest moment found.
      resultado = ResultadoBusqueda::sin_solucion;
      return n_mejor;
    }
    // The bracket between the uniform capacity and that force, in the order of step 3.
    if (traccion) {
      a = n_mejor;
      fa = rama * f_mejor;
    } else {
      b = n_mejor;
      fb = rama * f_mejor;
    }
  }

  // 3. False position on N between the ends of the bracket (the uniform capacity and 0, or the
  // force found above). Ends of one sign hold no root to close in on: no force on this side
  // brings M to the boundary.
  const bool sin_cambio_de_signo = mismo_signo(fa, fb);
  double Nn = b;
  bool encontrado = false;
  for (int paso = 1; paso <= kMaxIteracionesAxil; ++paso) {
    // Equal values at both ends leave no secant: the midpoint is taken instead.
    Nn = fb != fa ? b - (b - a) * fb / (fb - fa) : 0.5 * (a + b);
    const double fn = f(Nn);
    if (mismo_signo(fn, fb)) {
      fa *= 0.5;
    } else {
      a = b;
      fa = fb;
    }
    b = Nn;
    fb = fn;
    const double tolerancia_m = 0.00001 * escala * escala * escala;
    if (std::fabs(fn) < tolerancia_m || std::fabs(a - b) < 0.00001 * escala * escala) {
      // Ends that close in without a change of sign between them hold no root.
      encontrado = std::fabs(fn) < tolerancia_m || !mismo_signo(fa, fb);
      break;
    }
  }
  resultado = encontrado            ? ResultadoBusqueda::encontrado
              : sin_cambio_de_signo ? ResultadoBusqueda::sin_solucion
                                    : ResultadoBusqueda::sin_convergencia;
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

void calcula_axiles_limite_seccion(const seccion& sec, const ecuaciones& leyes, double eps_t,
                                   double eps_c, double& Nc, double& Nt) {
  // The planes of calcula_axil_ultimo_seccion with the strains given: eps_c at the highest fibre
  // of the section, 0.9 eps_t at the highest fibre of the parts that carry tension.
  const AlcancePlanos alcance = alcance_planos(sec, leyes);
  const double hc = canto_planos(sec, alcance, false);
  const double ht = canto_planos(sec, alcance, true);
  const double zs = alcance.hay_partes() ? alcance.zs : 0.0;
  const double zts = alcance.hay_traccion() ? alcance.zts : zs;
  Nc = 0.99 * calcula_axil_plano_deformacion(sec, leyes, std::fabs(eps_c) / 1000.0 / hc,
                                             zs + 1000.0 * hc, 0.0);
  Nt = calcula_axil_plano_deformacion(sec, leyes, 0.9 * eps_t / 1000.0 / ht, zts - 1000.0 * ht,
                                      0.0);
}
