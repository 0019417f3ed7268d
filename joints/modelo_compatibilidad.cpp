// The compatibility model of a bolted joint: the lines of the linear program of each joint type.
//
// Every line between "Lambda" and "w" is one internal force x >= 0 of the joint; slot k of a line
// is its coefficient in equation k. Slots 1 to 3 are equilibrium (axial force, vertical shear,
// moment about the base profile's centroid); every other equation is a resistance ratio
// Σ x/R <= 1 with its own slack line and 1 in the "w" line. Forces kN, moments kNm, input lengths
// mm, lever arms z in m, positive below the base profile's centroid (slot 32 of the line).
//
// The solver takes the lines by position, so the order in which they are added below, their names
// and their counts are fixed for each joint type.
//
// A bolt row, bolt, profile or steel that is missing, a resistance that is not positive (its
// coefficient 1/R would be meaningless), a slab cut into a number of strips other than 1 to 9, or
// a splice web with less than one row of bolts end the request with a message naming it.
// MatrizCompatibilidad is then a new, empty matrix: the model is built apart and only a complete
// one replaces it.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

namespace {

// Lines are added in order; each one is returned so that its slots can be set.
class Constructor {
 public:
  explicit Constructor(TMat_Compatibilidad& m) : m_(m) {}
  TLnCompatibilidad& linea(const std::string& nombre) {
    auto l = std::make_unique<TLnCompatibilidad>();
    l->Nombre = nombre;
    TLnCompatibilidad& ref = *l;
    m_.Add(std::move(l));
    return ref;
  }
  // A slack line: 1 in its slot and nothing else.
  void holgura(const std::string& nombre, int slot) { linea(nombre).Slot[slot] = 1; }
  // The line found by name among those already added.
  TLnCompatibilidad& busca(const std::string& nombre) const {
    TLnCompatibilidad* l = m_.BuscaLinea(nombre);
    if (l == nullptr) throw ErrorPeticion("No se encontró la línea " + nombre + " del modelo");
    return *l;
  }

 private:
  TMat_Compatibilidad& m_;
};

// 1/R of a resistance R of `elemento`; a resistance that is not a positive number is refused.
double inversa(double R, const std::string& elemento) {
  if (!std::isfinite(R) || R <= 0)
    throw ErrorPeticion("Resistencia no válida (" + formatea_general_sistema(R) + ") en " +
                        elemento +
                        ": no se puede plantear el modelo de compatibilidad de la unión");
  return 1 / R;
}

// fy / GammaM0 of the steel `clave` of the steel list.
double fyd_acero(const TMiDM1& dm, const std::string& clave) {
  return dm.AceroExigido(clave).fy / app::GammaM0;
}

// Tension and shear resistances of one bolt of a row.
struct ResistenciasTornillo {
  double inv_traccion = 0;  // 1/Ft,Rd
  double inv_cortante = 0;  // 1/Fv,Rd
};

ResistenciasTornillo resistencias(const TNivel_TR& nivel) {
  const TTornilloTR& t = tornillo_de(nivel);
  return {inversa(t.CalculaResTraccion(), "tornillos de " + nivel.Nombre + " a tracción"),
          inversa(t.CalculaResCortanteRelleno(), "tornillos de " + nivel.Nombre + " a cortante")};
}

// The tension line of bolt row k (count n, lever arm z in m) and its shear line.
struct PlanNivel {
  double n = 0, z = 0;
  ResistenciasTornillo r;
};

TLnCompatibilidad& linea_traccion(Constructor& c, int k, const PlanNivel& p) {
  TLnCompatibilidad& l = c.linea("TR(t)" + std::to_string(k));
  l.Slot[1] = p.n;
  l.Slot[3] = p.n * p.z;
  l.Slot[3 + k] = p.r.inv_traccion / 1.4;
  l.Slot[11 + k] = p.r.inv_traccion;
  l.z() = p.z;
  return l;
}

void linea_cortante(Constructor& c, int k, const PlanNivel& p) {
  TLnCompatibilidad& l = c.linea("TR(V)" + std::to_string(k));
  l.Slot[2] = p.n;
  l.Slot[3 + k] = p.r.inv_cortante;
}

// The six compression forces of the base profile: flanges and four web strips.
struct Parte {
  const char* nombre;
  double z;    // m
  double inv;  // 1/R
};

std::vector<Parte> partes_perfil(const TPerfil& p, double fyd) {
  const double h = p.h(), b = p.b(), tw = p.tw(), tf = p.tf(), hi = p.hi();
  const double inv_ala = inversa(b * tf * fyd / 1000, "alas del perfil " + p.Nombre);
  const double inv_alma = inversa(hi / 4 * tw * fyd / 1000, "alma del perfil " + p.Nombre);
  return {{"ala superior", (-h / 2 + tf / 2) / 1000, inv_ala},
          {"alma1", (-3 * hi / 8) / 1000, inv_alma},
          {"alma2", (-hi / 8) / 1000, inv_alma},
          {"alma3", (hi / 8) / 1000, inv_alma},
          {"alma4", (3 * hi / 8) / 1000, inv_alma},
          {"ala inferior", (h / 2 - tf / 2) / 1000, inv_ala}};
}

void lineas_partes(Constructor& c, const std::vector<Parte>& partes) {
  for (size_t i = 0; i < partes.size(); ++i) {
    TLnCompatibilidad& l = c.linea(partes[i].nombre);
    l.Slot[1] = -1;
    l.Slot[3] = -partes[i].z;
    l.z() = partes[i].z;
    l.Slot[20 + static_cast<int>(i)] = partes[i].inv;
  }
}

void linea_lambda(Constructor& c, const TMiDM1& dm, const TPerfil& p, bool con_axil) {
  const TSolicitaciones& s = dm.SolicitacionesUnion;
  TLnCompatibilidad& l = c.linea("Lambda");
  l.Slot[1] = con_axil ? s.NEd : 0;
  l.Slot[2] = s.CalculaVzEd();
  l.Slot[3] = s.CalculaMyEd(p.A(), p.W());
}

void linea_w(Constructor& c, std::initializer_list<std::pair<int, int>> tramos) {
  TLnCompatibilidad& l = c.linea("w");
  for (const auto& [desde, hasta] : tramos)
    for (int k = desde; k <= hasta; ++k) l.Slot[k] = 1;
}

void holguras(Constructor& c, const char* nombre, int cuantas, int primer_slot) {
  for (int i = 1; i <= cuantas; ++i) c.holgura(nombre + std::to_string(i), primer_slot + i - 1);
}

// The reinforcement line: one bar, its resistance in slot `slot`.
void linea_armadura(Constructor& c, const TArmaduraPasiva& arm, double h_perfil, int slot) {
  const double z = (-h_perfil / 2 - arm.z) / 1000;
  const double inv = inversa(arm.CalculaResArmadura(), "barra de la armadura pasiva");
  TLnCompatibilidad& l = c.linea("armadura");
  l.Slot[1] = arm.n;
  l.z() = z;
  l.Slot[3] = arm.n * z;
  l.Slot[slot] = inv;
}

// --- End-plate joints.

void modelo_frontal(const TMiDM1& dm, int tipo, Constructor& c) {
  const TPerfil& perfil = dm.PerfilBaseExigido();
  const std::vector<Parte> partes =
      partes_perfil(perfil, fyd_acero(dm, dm.ObtenClaveAceroPerfil()));

  // Bolt rows, their counts and lever arms, in the order of the lines.
  std::vector<PlanNivel> niveles;
  int n_niveles = 8;
  if (tipo == kUnionFB) {
    const TNivel_TR& r1 = dm.NivelExigido(49);
    const TNivel_TR& r2 = dm.NivelExigido(50);
    const TNivel_TR& r3 = dm.NivelExigido(51);
    niveles.push_back({r1.ny, r1.z / 1000, resistencias(r1)});
    niveles.push_back({r2.ny, r2.z / 1000, resistencias(r2)});
    const ResistenciasTornillo res3 = resistencias(r3);
    niveles.push_back({r3.ny, r3.z / 1000, res3});
    for (int k = 4; k <= 8; ++k)
      niveles.push_back({r3.nz >= k - 2 ? r3.ny : 0, r3.z / 1000 + (k - 3) * r3.pz / 1000, res3});
  } else if (tipo == kUnionF10B || tipo == kUnionF20B) {
    n_niveles = 4;
    const TNivel_TR& r1 = dm.NivelExigido(49);
    const TNivel_TR& r2 = dm.NivelExigido(50);
    const ResistenciasTornillo res1 = resistencias(r1), res2 = resistencias(r2);
    niveles.push_back({r1.ny, r1.z / 1000, res1});
    niveles.push_back({0, r1.z / 1000, res1});
    niveles.push_back({r2.ny, r2.z / 1000, res2});
    niveles.push_back({0, (r2.z + r2.pz) / 1000, res2});
  } else {
    const TNivel_TR& g1 = dm.NivelExigido(74);
    const TNivel_TR& g2 = dm.NivelExigido(75);
    const ResistenciasTornillo res1 = resistencias(g1), res2 = resistencias(g2);
    for (int k = 1; k <= 3; ++k)
      niveles.push_back({g1.nz > k - 1 ? g1.ny : 0, (g1.z + (k - 1) * g1.pz) / 1000, res1});
    for (int k = 4; k <= 8; ++k)
      niveles.push_back({g2.nz > k - 4 ? g2.ny : 0, (g2.z + (k - 4) * g2.pz) / 1000, res2});
  }

  // Bending of the projecting part of the FB end plate at the flange weld.
  double mpl = 0, m1 = 0, mQ = 0, ny1 = 0;
  if (tipo == kUnionFB) {
    const TChapa& ch = dm.ChapaUnion;
    const double fyd_c = fyd_acero(dm, ch.ClaveAcero);
    mpl = ch.t * ch.t / 4 * fyd_c / 1000 * ch.b / 1000;
    inversa(mpl, "chapa frontal a flexión");
    const double garganta = 0.8 * std::sqrt(2.0) * ch.af;
    const TNivel_TR& r1 = dm.NivelExigido(49);
    m1 = r1.mz - garganta;
    mQ = dm.Zsup - garganta;
    ny1 = r1.ny;
  }

  const bool compuesta = tipo == kUnionF00BC || tipo == kUnionF01BC;

  // The lines, in order.
  linea_lambda(c, dm, perfil, tipo == kUnionF10B || tipo == kUnionF20B);
  if (compuesta) linea_armadura(c, dm.ArmaduraPasiva, perfil.h(), 26);
  for (int k = 1; k <= n_niveles; ++k) {
    TLnCompatibilidad& l = linea_traccion(c, k, niveles[static_cast<size_t>(k - 1)]);
    if (tipo == kUnionFB && k == 1) {
      l.Slot[26] = m1 * ny1 / 1000 / mpl;
      l.Slot[27] = -m1 * ny1 / 1000 / mpl;
    }
  }
  if (tipo == kUnionFB) {
    TLnCompatibilidad& q = c.linea("palanca");
    q.Slot[1] = -1;
    q.z() = -dm.Zcdg / 1000;
    q.Slot[3] = dm.Zcdg / 1000;
    q.Slot[26] = -mQ / 1000 / mpl;
    q.Slot[27] = mQ / 1000 / mpl;
  }
  lineas_partes(c, partes);
  for (int k = 1; k <= n_niveles; ++k) linea_cortante(c, k, niveles[static_cast<size_t>(k - 1)]);
  holguras(c, "hTRtV", n_niveles, 4);
  holguras(c, "hTRt", n_niveles, 12);
  holguras(c, "hPR", 6, 20);
  if (tipo == kUnionFB) holguras(c, "hPalanca", 3, 26);
  if (compuesta) c.holgura("hArm", 26);
  if (n_niveles == 4)
    linea_w(c, {{4, 7}, {12, 15}, {20, 25}});
  else
    linea_w(c, {{4, 28}});
}

// --- Splice joints.

// The four first-quadrant sides of the regular sixteen-gon inscribed in the circle of radius R:
// a_j·X + s_j·Z <= 1 for a bolt force of components X along the member and Z across it.
struct Poligono {
  double a[5] = {}, s[5] = {};  // a[1] … a[4], s[1] … s[4]
};

Poligono poligono(double inv_R) {
  constexpr double pi = std::numbers::pi;
  Poligono p;
  const double c = std::cos(pi / 16);
  for (int j = 1; j <= 4; ++j) {
    const double phi = (2 * j - 1) * pi / 16;
    p.a[j] = std::cos(phi) / c * inv_R;
    p.s[j] = std::cos(pi / 2 - phi) / c * inv_R;
  }
  return p;
}

void modelo_empalme(const TMiDM1& dm, int tipo, Constructor& c) {
  const TPerfil& perfil = dm.PerfilBaseExigido();
  const double hp = perfil.h(), tf = perfil.tf();
  const TNivel_TR& rf = dm.NivelExigido(80);
  const TNivel_TR& rw = dm.NivelExigido(79);
  if (!(rw.nz >= 1))
    throw ErrorPeticion("La fila de tornillos " + rw.Nombre +
                        " debe tener al menos una fila de tornillos en el alma (nz = " +
                        formatea_general_sistema(rw.nz) + ")");
  const bool compuesta = tipo == kUnionL00BC;
  const TArmaduraPasiva& arm = dm.ArmaduraPasiva;
  if (compuesta && !(arm.disc >= 1 && arm.disc <= 9 && arm.disc == std::floor(arm.disc)))
    throw ErrorPeticion(
        "El número de bandas de la losa (disc = " + formatea_general_sistema(arm.disc) +
        ") debe ser un número entero de 1 a 9");
  tornillo_de(rf);
  tornillo_de(rw);
  const double inv_rf = inversa(rf.CalculaResistencia(), "tornillos de " + rf.Nombre);
  const Poligono pw = poligono(inversa(rw.CalculaResistencia(), "tornillos de " + rw.Nombre));

  // Slab strips, from the top of the slab down to the profile's top face.
  struct Banda {
    double b = 0, t = 0, z = 0, inv = 0;
  };
  Banda bandas[11];
  if (compuesta) {
    const double disc = arm.disc;
    const double tA = arm.h / disc, tB = arm.h1 / (10 - disc);
    const double RA = arm.CalculaResLosa() / disc, RB = arm.CalculaResLosa1() / (10 - disc);
    for (int i = 1; i <= 10; ++i) {
      Banda& bi = bandas[i];
      const bool superior = i <= disc;
      bi.b = superior ? arm.b : arm.b1;
      bi.t = superior ? tA : tB;
      bi.inv = inversa(superior ? RA : RB, "banda " + std::to_string(i) + " de la losa");
      bi.z = i == 1 ? (-hp / 2 - arm.CalculaCantoTotal() + bi.t / 2) / 1000
                    : bandas[i - 1].z + (bandas[i - 1].t + bi.t) / 2 / 1000;
    }
  }

  // The lines, in order.
  linea_lambda(c, dm, perfil, true);
  if (compuesta) {
    linea_armadura(c, arm, hp, 73);
    for (int i = 1; i <= 10; ++i) {
      TLnCompatibilidad& l = c.linea("losa" + std::to_string(i));
      l.Slot[1] = -1;
      l.Slot[3] = -bandas[i].z;
      l.z() = bandas[i].z;
      l.b() = bandas[i].b;
      l.h() = bandas[i].t;
      l.Slot[73 + i] = bandas[i].inv;
    }
  }

  // Flange bolts: top flange row 1, bottom flange row 8.
  const double nF = rf.nx * rf.ny / 2;
  const double zF = -(hp - tf) / 2 / 1000;
  {
    TLnCompatibilidad& l = c.linea("TR(t)1");
    l.Slot[1] = nF;
    l.Slot[3] = nF * zF;
    l.z() = zF;
    l.Slot[4] = inv_rf;
  }
  // Web bolts: rows 2 to 7, symmetric about the centroid.
  for (int k = 2; k <= 7; ++k) {
    const double nk = k == 2 || rw.nz >= k - 1 ? rw.nx / 2 : 0;
    const double zk = k == 2 ? -(rw.nz - 1) / 2 * rw.pz / 1000
                             : c.busca("TR(t)" + std::to_string(k - 1)).z() + rw.pz / 1000;
    TLnCompatibilidad& l = c.linea("TR(t)" + std::to_string(k));
    l.Slot[1] = nk;
    l.Slot[3] = nk * zk;
    l.z() = zk;
    for (int j = 1; j <= 4; ++j) l.Slot[4 * k - 4 + j] = pw.a[j];
  }
  {
    const TLnCompatibilidad& t1 = c.busca("TR(t)1");
    const double n = t1.Slot[1], z = -t1.Slot[32], inv = t1.Slot[4];
    TLnCompatibilidad& l = c.linea("TR(t)8");
    l.Slot[1] = n;
    l.Slot[3] = n * z;
    l.z() = z;
    l.Slot[33] = inv;
  }
  // The negative sense of the axial components.
  for (int k = 1; k <= 8; ++k) {
    const TLnCompatibilidad& t = c.busca("TR(t)" + std::to_string(k));
    const double n = t.Slot[1], m = t.Slot[3];
    const double inv = c.busca("TR(t)1").Slot[4];
    TLnCompatibilidad& l = c.linea("TR(V)" + std::to_string(k));
    l.Slot[1] = -n;
    l.Slot[3] = -m;
    if (k == 1)
      l.Slot[34] = inv;
    else if (k == 8)
      l.Slot[59] = inv;
    else
      for (int j = 1; j <= 4; ++j) l.Slot[4 * k + 26 + j] = pw.a[j];
  }
  // The components across the member of the web bolts.
  for (int k = 2; k <= 7; ++k) {
    const double n = c.busca("TR(t)" + std::to_string(k)).Slot[1];
    TLnCompatibilidad& l = c.linea("TR(z)" + std::to_string(k));
    l.Slot[2] = n;
    for (int j = 1; j <= 4; ++j) {
      l.Slot[4 * k - 4 + j] = pw.s[j];
      l.Slot[4 * k + 26 + j] = pw.s[j];
    }
  }
  holguras(c, "hTRtV", 8, 4);
  holguras(c, "hTRt", 8, 12);
  holguras(c, "hPR", 6, 20);
  holguras(c, "CT", 3, 26);
  holguras(c, "C", 27, 33);
  if (compuesta) {
    c.holgura("srArm", 73);
    holguras(c, "srLS", 10, 74);
    linea_w(c, {{4, 28}, {33, 59}, {73, 83}});
  } else {
    linea_w(c, {{4, 28}, {33, 59}});
  }
}

}  // namespace

void TMiDM1::CreaMatrizCompatibilidad() {
  // The previous matrix goes at once: a model that cannot be built leaves an empty one.
  MatrizCompatibilidad = std::make_unique<TMat_Compatibilidad>();
  const int tipo = TipoUnion();
  if (!es_union_frontal(tipo) && !es_empalme(tipo)) return;

  auto nueva = std::make_unique<TMat_Compatibilidad>();
  Constructor c(*nueva);
  if (es_union_frontal(tipo))
    modelo_frontal(*this, tipo, c);
  else
    modelo_empalme(*this, tipo, c);
  MatrizCompatibilidad = std::move(nueva);
}

}  // namespace joints
