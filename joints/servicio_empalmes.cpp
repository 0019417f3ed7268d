// The service models of the splices (cover plates of the plain splice, cracked composite section
// of the composite splice) and the splices' bearing and service slip tables.
//
// Both models are worked out on a list of their own and on local values; the element list, the
// matrix lines, the globals and the tables are written only once everything is known and finite,
// so that a missing input or a nil area, second moment or resistance ends the request with its
// message and leaves no table half written.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

constexpr int kMaxPasadas = 999;
constexpr double kToleranciaPasada = 1e-6;
// Where the neutral axis goes under an axial force without moment: far outside the section (mm).
constexpr double kEjeLejano = 1e9;

const char* const kMensajeNoConverge =
    "La sección fisurada del empalme mixto no converge en 999 iteraciones: los esfuerzos de "
    "servicio mostrados son los de la última iteración";

// The whole number nearest to x, halves away from zero.
double W(double x) { return redondea_decimales(0, x); }

// a / b; a nil divisor ends the request naming what is nil.
double divide(double a, double b, const std::string& que) {
  if (b == 0 || !std::isfinite(b))
    throw ErrorCalculo("No se pueden calcular los esfuerzos de servicio del empalme: " + que +
                       " es nulo");
  return a / b;
}

// The inputs of a splice's service model.
struct Empalme {
  double h = 0, tf = 0;
  double be = 0, te = 0, bi = 0, ti = 0, hw = 0, tw = 0;
  const TNivel_TR* alma = nullptr;  // web row (language text 79)
  const TNivel_TR* alas = nullptr;  // flange row (language text 80)
  double NEser = 0, MEser = 0, VEser = 0, GammaMed = 0;
  TLnCompatibilidad* tr[9] = {};  // "TR(t)1" … "TR(t)8"
};

// The web (fila 1) or flange (fila 2) bolt row of the splice, which must have its bolt.
const TNivel_TR& nivel_empalme_con_tornillo(const TMiDM1& dm, int fila) {
  const TNivel_TR& n = dm.NivelExigido(fila == 1 ? 79 : 80);
  tornillo_de(n);
  return n;
}

TLnCompatibilidad& linea_matriz(const std::string& nombre) {
  TLnCompatibilidad* l =
      MatrizCompatibilidad != nullptr ? MatrizCompatibilidad->BuscaLinea(nombre) : nullptr;
  if (l == nullptr)
    throw ErrorPeticion("Falta la línea \"" + nombre +
                        "\" de la matriz de compatibilidad de la unión");
  return *l;
}

Empalme lee_empalme(const TMiDM1& dm) {
  Empalme e;
  const TPerfil* p = &dm.PerfilBaseExigido();
  e.h = p->h(), e.tf = p->tf();
  const TChapa& ext = dm.ChapaExigida("Alas exteriores");
  const TChapa& in = dm.ChapaExigida("Alas interiores");
  const TChapa& alma = dm.ChapaExigida("Alma");
  e.be = ext.h, e.te = ext.t, e.bi = in.h, e.ti = in.t, e.hw = alma.h, e.tw = alma.t;
  e.alma = &nivel_empalme_con_tornillo(dm, 1);
  e.alas = &nivel_empalme_con_tornillo(dm, 2);
  const TSolicitaciones& s = dm.SolicitacionesUnion;
  if (!(s.GammaMed > 0) || !std::isfinite(s.GammaMed))
    throw ErrorPeticion("El coeficiente GammaMed de las solicitaciones debe ser positivo");
  e.GammaMed = s.GammaMed;
  e.NEser = s.CalculaNEser();
  e.MEser = s.CalculaMEser(p->A(), p->W());
  e.VEser = s.CalculaVEser();
  if (!std::isfinite(e.NEser) || !std::isfinite(e.MEser) || !std::isfinite(e.VEser))
    throw ErrorPeticion("Los esfuerzos de servicio del empalme no están definidos");
  for (int k = 1; k <= 8; ++k) e.tr[k] = &linea_matriz("TR(t)" + std::to_string(k));
  return e;
}

// Areas of the cover plates (mm²).
double area_alas(const Empalme& e) { return 2 * (e.be * e.te + 2 * e.bi * e.ti); }
double area_alma(const Empalme& e) { return 2 * e.hw * e.tw; }
// Second moment of the flange plates about the profile's centroid (mm⁴).
double inercia_alas(const Empalme& e) {
  const double de = e.h / 2 + e.te / 2, di = e.h / 2 - e.tf - e.ti / 2;
  return 2 * (e.be * std::pow(e.te, 3) / 12 + e.be * e.te * de * de +
              2 * (e.bi * std::pow(e.ti, 3) / 12 + e.bi * e.ti * di * di));
}
// Own second moment of the two web plates (mm⁴).
double inercia_alma(const Empalme& e) { return e.tw * std::pow(e.hw, 3) / 6; }

// The bolt groups, appended in the order of the caller: with `recuentos` the bolt counts of the
// flange and web groups go between the flange and the web group.
struct Grupos {
  double A_alas = 0, I_alas = 0, A_alma = 0, I_alma = 0;
};
Grupos grupos_tornillos(const Empalme& e, TL_Elementos& el, bool recuentos) {
  Grupos g;
  const TNivel_TR& ra = *e.alas;
  const TNivel_TR& rw = *e.alma;
  g.A_alas = ra.nx * 2 * ra.ny * ra.Tornillo->As;
  const double z1 = e.tr[1]->z();
  g.I_alas = W(g.A_alas * z1 * z1 * 100);
  g.A_alma = rw.nx * rw.nz * rw.Tornillo->As;
  double S = 0;
  for (int k = 2; k <= 7; ++k)
    if (e.tr[k]->Fx() != 0) S += e.tr[k]->z() * e.tr[k]->z();
  g.I_alma = W(divide(g.A_alma * S, rw.nz, "el número de tornillos por columna del alma") * 100);
  el.Add(TElemento{"A_TR_Alas", g.A_alas});
  el.Add(TElemento{"I_TR_Alas", g.I_alas});
  if (recuentos) {
    el.Add(TElemento{"n_TR_Alas", ra.nx * ra.ny});
    el.Add(TElemento{"n_TR_Alma", rw.nx});
  }
  el.Add(TElemento{"A_TR_Alma", g.A_alma});
  el.Add(TElemento{"I_TR_Alma", g.I_alma});
  return g;
}

// Service tension of one bolt of a group (kN) from the group's axial share N (kN) and moment
// share M (kNm), its bolt-group area A_TR and second moment I_TR, the line's z (m) and the bolt's
// As. The moment term is nil without moment or on the group's axis, whatever I_TR, and on a line
// without bolts (a web with fewer rows than lines) when the group has no second moment.
double traccion_servicio(double N, double M, double As, double A_TR, double I_TR, double z,
                         bool con_tornillos, const std::string& grupo) {
  const double axil = divide(N * As, A_TR, "el área de los tornillos " + grupo);
  if (M == 0 || z == 0 || (!con_tornillos && I_TR == 0)) return axil;
  return axil + divide(M, I_TR / 1e8, "la inercia de los tornillos " + grupo) * z * As / 1e6;
}

// Shear per web bolt under the service shear (kN).
double cortante_servicio(const Empalme& e) {
  const TNivel_TR& rw = *e.alma;
  return divide(divide(divide(e.VEser, rw.nz, "el número de tornillos por columna del alma"),
                       rw.nx / 2, "el número de columnas de tornillos del alma"),
                2, "");
}

// The shares of the service forces taken by the flange and the web bolt groups.
struct Reparto {
  double N_alas = 0, M_alas = 0, N_alma = 0, M_alma = 0;
};

// The splice modelled as its cover plates (plain splice).
Reparto modelo_cubrejuntas(const Empalme& e, TL_Elementos& el, bool recuentos, Grupos& g) {
  const double A_alas = area_alas(e), A_alma = area_alma(e), A_total = A_alas + A_alma;
  const double I_alas = inercia_alas(e);
  const double I_alma = e.alma->nz == 1 ? 0 : inercia_alma(e);
  const double I_total = I_alas + I_alma;
  Reparto r;
  r.N_alas = e.NEser * divide(A_alas, A_total, "el área de los cubrejuntas");
  r.N_alma = e.NEser * divide(A_alma, A_total, "el área de los cubrejuntas");
  r.M_alas = e.MEser * divide(I_alas, I_total, "la inercia de los cubrejuntas");
  r.M_alma = e.MEser * divide(I_alma, I_total, "la inercia de los cubrejuntas");
  el.Add(TElemento{"A_Alas", A_alas});
  el.Add(TElemento{"A_Alma", A_alma});
  el.Add(TElemento{"A_Total", A_total});
  el.Add(TElemento{"I_Alas", I_alas});
  el.Add(TElemento{"I_Alma", I_alma});
  el.Add(TElemento{"I_Total", I_total});
  el.Add(TElemento{"Nser_Alas", r.N_alas});
  el.Add(TElemento{"Nser_Alma", r.N_alma});
  el.Add(TElemento{"Myser_Alas", r.M_alas});
  el.Add(TElemento{"Myser_Alma", r.M_alma});
  g = grupos_tornillos(e, el, recuentos);
  return r;
}

// The cracked composite section: the values the slab stresses need besides the elements.
struct SeccionFisurada {
  double G = 0, LN = 0, I = 0, A = 0, M = 0, zs_losa = 0, m = 0;
  bool converge = false;
};

TElemento& nuevo(TL_Elementos& el, const char* nombre, double valor = 0) {
  return *el.Add(TElemento{nombre, valor});
}

Reparto modelo_seccion_fisurada(const Empalme& e, const TArmaduraPasiva& arm, TL_Elementos& el,
                                bool recuentos, Grupos& g, SeccionFisurada& sf) {
  if (arm.m == 0 || !std::isfinite(arm.m))
    throw ErrorCalculo(
        "No se pueden calcular los esfuerzos de servicio del empalme: el coeficiente de "
        "equivalencia de la losa es nulo");
  const double N = e.NEser;
  // Geometry.
  const double z_arm = -arm.z - e.h / 2;
  const double w = arm.b / arm.m, zs = -e.h / 2 - (arm.h + arm.h1), zi = zs + arm.h;
  const double w1 = arm.b1 / arm.m, zs1 = zs + arm.h, zi1 = zs1 + arm.h1;
  const double A_alas = area_alas(e), A_alma = area_alma(e), A_total = A_alas + A_alma;
  if (!(A_total > 0))
    throw ErrorCalculo(
        "No se pueden calcular los esfuerzos de servicio del empalme: el área de los "
        "cubrejuntas es nula");
  const std::pair<const char*, double> geometria[] = {
      {"z_Armadura", z_arm}, {"b/m_Losa", w},   {"zs_Losa", zs},   {"zi_Losa", zi},
      {"b/m_Losa1", w1},     {"zs_Losa1", zs1}, {"zi_Losa1", zi1}, {"A_Alas", A_alas},
      {"A_Alma", A_alma},    {"A_Total", A_total}};
  for (const auto& [n, v] : geometria) nuevo(el, n, v);

  // Iteration values.
  TElemento &CDG = nuevo(el, "CDG"), &LN = nuevo(el, "LN"), &M = nuevo(el, "Myser-Nser");
  TElemento &tArm = nuevo(el, "tOc_Armadura"), &AArm = nuevo(el, "A_Armadura"),
            &SArm = nuevo(el, "S_Armadura");
  TElemento &tL = nuevo(el, "tOc_Losa"), &AL = nuevo(el, "A_Losa"), &zL = nuevo(el, "z_Losa"),
            &SL = nuevo(el, "S_Losa"), &IpL = nuevo(el, "Ipre_Losa");
  TElemento &tL1 = nuevo(el, "tOc_Losa1"), &AL1 = nuevo(el, "A_Losa1"),
            &zL1 = nuevo(el, "z_Losa1"), &SL1 = nuevo(el, "S_Losa1"),
            &IpL1 = nuevo(el, "Ipre_Losa1");
  TElemento &ATL = nuevo(el, "A_Total_Losa"), &STL = nuevo(el, "S_Total_Losa"),
            &ACDG = nuevo(el, "Aprox_CDG");
  TElemento &IArm = nuevo(el, "I_Armadura"), &IL = nuevo(el, "I_Losa"),
            &IL1 = nuevo(el, "I_Losa1"), &ITL = nuevo(el, "I_Total_Losa");
  TElemento &IAlas = nuevo(el, "I_Alas"), &IAlma = nuevo(el, "I_Alma"),
            &ITot = nuevo(el, "I_Total");
  TElemento &AI = nuevo(el, "Aprox_I_Total"), &ALN = nuevo(el, "Aprox_LN"),
            &AA = nuevo(el, "Aprox_A");

  // One slab part: the compressed block of width w between zs and zi.
  auto parte = [](double Mv, double ln, double ancho, double canto, double sup, double inf,
                  TElemento& t, TElemento& A, TElemento& z, TElemento& S, TElemento& Ip) {
    t.Valor = (Mv >= 0 && ln >= sup) || (Mv < 0 && ln <= inf) ? 1 : 0;
    if (t.Valor == 0)
      A.Valor = 0;
    else if (Mv < 0)
      A.Valor = ln < sup ? ancho * canto : (inf - ln) * ancho;
    else
      A.Valor = ln > inf ? ancho * canto : (ln - sup) * ancho;
    // A part of no width adds nothing.
    const double d = ancho != 0 ? A.Valor / ancho : 0;
    z.Valor = Mv < 0 ? inf - d / 2 : sup + d / 2;
    S.Valor = A.Valor * z.Valor;
    Ip.Valor = ancho != 0 ? std::pow(A.Valor, 3) / 12 / (ancho * ancho) : 0;
  };

  const double I_alas0 = inercia_alas(e), I_alma0 = inercia_alma(e);
  const double A_barras = arm.CalculaAreaBarra() * arm.n;
  int pasadas = 0;
  bool converge = false;
  while (pasadas < kMaxPasadas && !converge) {
    M.Valor = e.MEser - N * CDG.Valor / 1000;
    const double Mv = M.Valor, ln = LN.Valor;
    tArm.Valor = (Mv >= 0 && ln >= z_arm) || (Mv < 0 && ln <= z_arm) ? 1 : 0;
    AArm.Valor = tArm.Valor == 0 || arm.n < 0 ? std::fabs(A_barras) : 0;
    SArm.Valor = AArm.Valor * z_arm;
    parte(Mv, ln, w, arm.h, zs, zi, tL, AL, zL, SL, IpL);
    parte(Mv, ln, w1, arm.h1, zs1, zi1, tL1, AL1, zL1, SL1, IpL1);
    ATL.Valor = AArm.Valor + AL.Valor + AL1.Valor;
    STL.Valor = SArm.Valor + SL.Valor + SL1.Valor;
    const double A_tot = A_total + ATL.Valor;
    const double G = divide(STL.Valor, A_tot, "el área de la sección");
    ACDG.Valor = G;
    IArm.Valor = AArm.Valor * (z_arm - G) * (z_arm - G);
    IL.Valor = IpL.Valor + AL.Valor * (zL.Valor - G) * (zL.Valor - G);
    IL1.Valor = IpL1.Valor + AL1.Valor * (zL1.Valor - G) * (zL1.Valor - G);
    ITL.Valor = IArm.Valor + IL.Valor + IL1.Valor;
    IAlas.Valor = A_alas * G * G + I_alas0;
    IAlma.Valor = I_alma0 + A_alma * G * G;
    ITot.Valor = IAlas.Valor + IAlma.Valor;
    AI.Valor = W((ITL.Valor + ITot.Valor) / 1e4);
    // Without moment the neutral axis leaves the section on the side the axial force sets.
    if (N == 0)
      ALN.Valor = G;
    else if (Mv == 0)
      ALN.Valor = G - std::copysign(kEjeLejano, N);
    else
      ALN.Valor = G - N / Mv * AI.Valor / A_tot * 10;
    AA.Valor = W(A_tot / 100);
    converge = compara_valores("=", CDG.Valor, ACDG.Valor, kToleranciaPasada) &&
               compara_valores("=", LN.Valor, ALN.Valor, kToleranciaPasada);
    CDG.Valor = ACDG.Valor;
    LN.Valor = ALN.Valor;
    ++pasadas;
  }

  // Distribution of the service forces.
  const double G = ACDG.Valor, I = AI.Valor, Mv = M.Valor;
  const double A_tot = A_total + ATL.Valor;
  if (I == 0)
    throw ErrorCalculo(
        "No se pueden calcular los esfuerzos de servicio del empalme: la inercia de la sección "
        "es nula");
  const double SCDG_alas = G * A_alas, SCDG_alma = G * A_alma;
  nuevo(el, "SCDG_Alas", SCDG_alas);
  nuevo(el, "SCDG_Alma", SCDG_alma);
  struct Parte {
    const char* sufijo;
    double A, Iv, SCDG;
  };
  Reparto r;
  for (const Parte& p : {Parte{"_Alas", A_alas, IAlas.Valor, SCDG_alas},
                         Parte{"_Alma", A_alma, IAlma.Valor, SCDG_alma}}) {
    const std::string s = p.sufijo;
    const double a = p.A / A_tot, i = (p.Iv / 1e4) / I;
    const double nA = N * a, mS = p.SCDG * (-Mv / I) / 10;
    const double mN = -N * p.SCDG / A_tot / 1000, mI = i * Mv;
    el.Add(TElemento{"A/Atot" + s, a});
    el.Add(TElemento{"I/Itot" + s, i});
    el.Add(TElemento{"N=N·A/Atot" + s, nA});
    el.Add(TElemento{"M·S/Itot" + s, mS});
    el.Add(TElemento{"M=N·S/Atot" + s, mN});
    el.Add(TElemento{"M·I/Itot" + s, mI});
    // The group's axial share and its moment about the profile's centroid.
    const double Nx = nA + mS;
    const double Mx = G * Nx / 1000 + mN + mI;
    (s == "_Alas" ? r.N_alas : r.N_alma) = Nx;
    (s == "_Alas" ? r.M_alas : r.M_alma) = Mx;
  }
  {
    const double a = ATL.Valor / A_tot, i = (ITL.Valor / 1e4) / I;
    el.Add(TElemento{"A/Atot_Total", a});
    el.Add(TElemento{"I/Itot_Total", i});
    el.Add(TElemento{"N=N·A/Atot_Total", N * a});
    el.Add(TElemento{"M·S/Itot_Total", (-SCDG_alas - SCDG_alma) * (-Mv / (I * 1e4)) * 1000});
    el.Add(TElemento{"M=N·S/Atot_Total", -N * (SCDG_alas + SCDG_alma) / A_tot / 1000});
    el.Add(TElemento{"M·I/Itot_Total", i * Mv});
  }
  g = grupos_tornillos(e, el, recuentos);

  sf.G = G, sf.LN = LN.Valor, sf.I = I, sf.A = AA.Valor, sf.M = Mv, sf.zs_losa = zs;
  sf.m = arm.m;
  sf.converge = converge;
  return r;
}

// Every element must be a number.
void exige_finitos(const TL_Elementos& el) {
  for (int i = 0; i < el.Count(); ++i)
    if (!std::isfinite(el.GetItem(i)->Valor))
      throw ErrorCalculo("No se pueden calcular los esfuerzos de servicio del empalme: el valor " +
                         el.GetItem(i)->Nombre + " no está definido");
}
void exige_finito(double x, const std::string& que) {
  if (!std::isfinite(x))
    throw ErrorCalculo("No se pueden calcular los esfuerzos de servicio del empalme: " + que +
                       " no está definido");
}

// The model of the current splice on a fresh list: false for a tag without one.
bool modelo_servicio(const TMiDM1& dm, int tipo, const Empalme& e, TL_Elementos& el,
                     bool recuentos, Reparto& r, Grupos& g, SeccionFisurada& sf) {
  if (tipo == kUnionL00B)
    r = modelo_cubrejuntas(e, el, recuentos, g);
  else if (tipo == kUnionL00BC)
    r = modelo_seccion_fisurada(e, dm.ArmaduraPasiva, el, recuentos, g, sf);
  else
    return false;
  exige_finitos(el);
  return true;
}

// Service tension of line k (1 and 8 flange lines, 2 to 7 web lines).
double traccion_linea(const Empalme& e, const Reparto& r, const Grupos& g, int k) {
  const bool alma = k >= 2 && k <= 7;
  const bool con_tornillos = e.tr[k]->Slot[1] != 0;
  const double v =
      alma ? traccion_servicio(r.N_alma, r.M_alma, e.alma->Tornillo->As, g.A_alma, g.I_alma,
                               e.tr[k]->z(), con_tornillos, "del alma")
           : traccion_servicio(r.N_alas, r.M_alas, e.alas->Tornillo->As, g.A_alas, g.I_alas,
                               e.tr[k]->z(), con_tornillos, "de las alas");
  exige_finito(v, "la tracción de servicio de TR(t)" + std::to_string(k));
  return v;
}

const char* etiqueta_base(int k) { return k >= 2 && k <= 7 ? "TR alma " : "TR alas "; }
std::string etiqueta(int k) {
  return etiqueta_base(k) + std::to_string(k >= 2 && k <= 7 ? k - 1 : (k == 1 ? 1 : 2));
}
// Web lines first, then the flange lines.
constexpr int kOrdenLineas[] = {2, 3, 4, 5, 6, 7, 1, 8};

}  // namespace

void TMiDM1::ModeloServicioEmpalme() {
  ListaElementos.Clear();
  const int tipo = TipoUnion();
  if (!es_empalme(tipo)) return;
  const Empalme e = lee_empalme(*this);
  TL_Elementos el;
  Reparto r;
  Grupos grupos;
  SeccionFisurada sf;
  modelo_servicio(*this, tipo, e, el, false, r, grupos, sf);

  // Service forces of the bolt lines.
  double traccion[9] = {}, cortante = 0;
  for (int k = 1; k <= 8; ++k) traccion[k] = traccion_linea(e, r, grupos, k);
  cortante = cortante_servicio(e);
  exige_finito(cortante, "el cortante de servicio por tornillo");

  // Slab layers of the composite splice: a linear compression from the top fibre down to the
  // neutral axis.
  struct Capa {
    double z1, s1, z2, s2;
  };
  Capa capas[11] = {};
  double zN = 0, zT = 0, sT = 0;
  if (tipo == kUnionL00BC) {
    TLnCompatibilidad* losa[11] = {};
    for (int j = 1; j <= 10; ++j) losa[j] = &linea_matriz("losa" + std::to_string(j));
    zN = sf.LN / 1000;
    zT = std::min(zN, losa[1]->z() - losa[1]->h() / 2 / 1000);
    const double s =
        divide(e.NEser, sf.A * 100, "el área de la sección") * 1000 / sf.m +
        (sf.zs_losa - sf.G) / 1000 * (sf.M / (sf.I / 1e8)) / 1000 / sf.m;
    sT = -std::min(s, 0.0) * e.GammaMed;
    exige_finito(sT, "la tensión de la fibra superior de la losa");
    auto tension = [&](double z) { return zT == zN ? 0.0 : (z - zN) / (zT - zN) * sT; };
    for (int j = 1; j <= 10; ++j) {
      Capa& c = capas[j];
      c.z1 = std::min(zN, losa[j]->z() - losa[j]->h() / 2 / 1000);
      c.z2 = std::min(zN, losa[j]->z() + losa[j]->h() / 2 / 1000);
      c.s1 = tension(c.z1);
      c.s2 = tension(c.z2);
      for (double v : {c.z1, c.z2, c.s1, c.s2})
        exige_finito(v, "la tensión de la capa " + std::to_string(j) + " de la losa");
    }
    for (int j = 1; j <= 10; ++j) {
      TLnCompatibilidad& l = *losa[j];
      l.z1() = capas[j].z1;
      l.Sigma1() = capas[j].s1;
      l.z2() = capas[j].z2;
      l.Sigma2() = capas[j].s2;
    }
    ZLimiteLosa = zN;
    ZFibraSuperiorLosa = zT;
    TensionLosaSuperior = sT;
  }

  ListaElementos = std::move(el);
  GammaMedUnion = e.GammaMed;
  for (int k = 1; k <= 8; ++k) {
    e.tr[k]->FlongElastica() = traccion[k];
    if (k >= 2 && k <= 7) e.tr[k]->FtransElastica() = cortante;
  }
  if (tipo == kUnionL00B) {
    CargaTablaVacia(*FB_Solicitaciones);
    FB_Solicitaciones->First();
  }
  if (tipo == kUnionL00BC && !sf.converge) muestra_mensaje(kMensajeNoConverge);
}

void TMiDM1::ResultadosServicioEmpalme() {
  const int tipo = TipoUnion();
  if (tipo < kUnionL00B || tipo > kUnionL00BC) return;
  const TPerfil* perfil = &PerfilBaseExigido();
  TLnCompatibilidad* tr[9] = {};
  for (int k = 1; k <= 8; ++k) tr[k] = &linea_matriz("TR(t)" + std::to_string(k));

  // Bearing of the loaded lines on the spliced profile. A factor alpha_b·k1/2.5 of 0 (not given)
  // is taken as the solver's tolerance, so that its ratio stays a number and fails.
  struct Aplastamiento {
    std::string descripcion;
    double maxima, factor, beta, resistencia, cortante, cociente;
  };
  std::vector<Aplastamiento> aplastamiento;
  const std::string clave = ObtenClaveAceroPerfil();
  for (int k : kOrdenLineas) {
    const double F = tr[k]->Fx();
    if (F == 0) continue;
    const bool alma = k >= 2 && k <= 7;
    const TNivel_TR& nivel = nivel_empalme_con_tornillo(*this, alma ? 1 : 2);
    Aplastamiento a;
    a.descripcion = etiqueta(k);
    a.maxima = nivel.Tornillo->CalculaResAplastamiento(clave, alma ? perfil->tw() : perfil->tf());
    a.factor = nivel.AlphaK1Perfil == 0 ? ToleranciaPL : nivel.AlphaK1Perfil;
    a.beta = nivel.BetaLj;
    a.resistencia = a.maxima * a.factor * a.beta;
    if (!(a.resistencia > 0) || !std::isfinite(a.resistencia))
      throw ErrorPeticion("La resistencia a aplastamiento de " + a.descripcion + " es nula");
    a.cortante = F;
    // The rounded ratio is the one shown and the one judged.
    a.cociente = redondea_decimales(DecimalesResultado, F / a.resistencia);
    aplastamiento.push_back(a);
  }

  // The service model again on this run's forces, and the slip of each loaded line.
  struct Deslizamiento {
    int k;
    std::string descripcion;
    double As, z, N, V, traccion, resistencia, cociente;
  };
  std::vector<Deslizamiento> deslizamiento;
  TL_Elementos el;
  bool con_modelo = false;
  SeccionFisurada sf;
  double gamma = 0;
  if (tipo == kUnionL00B || tipo == kUnionL00BC) {
    const Empalme e = lee_empalme(*this);
    Reparto r;
    Grupos grupos;
    con_modelo = modelo_servicio(*this, tipo, e, el, true, r, grupos, sf);
    gamma = e.GammaMed;
    const double mu_alma = ChapaExigida("Alma").mu;
    const double mu_alas = ChapaExigida("Alas exteriores").mu;
    for (int k : kOrdenLineas) {
      if (tr[k]->Fx() == 0) continue;
      const bool alma = k >= 2 && k <= 7;
      const TNivel_TR& nivel = alma ? *e.alma : *e.alas;
      Deslizamiento d;
      d.k = k;
      d.descripcion = etiqueta(k);
      d.As = nivel.Tornillo->As;
      d.z = tr[k]->z();
      d.N = traccion_linea(e, r, grupos, k);
      d.V = alma ? cortante_servicio(e) : 0;
      exige_finito(d.V, "el cortante de servicio por tornillo");
      d.traccion = alma ? std::sqrt(d.N * d.N + d.V * d.V) : d.N;
      d.resistencia = nivel.Tornillo->CalculaResDeslizamiento(alma ? mu_alma : mu_alas);
      if (!(d.resistencia > 0) || !std::isfinite(d.resistencia))
        throw ErrorPeticion("La resistencia a deslizamiento de " + d.descripcion + " es nula");
      d.cociente = d.traccion / d.resistencia;
      deslizamiento.push_back(d);
    }
  }

  CargaTablaVacia(*FB_Aplastamiento);
  for (const Aplastamiento& a : aplastamiento) {
    ui::DataSet& t = *FB_Aplastamiento;
    t.Append();
    t.Fields[0].SetAsString(a.descripcion);
    int campo = 1;
    for (double v : {a.maxima, a.factor, a.beta, a.resistencia, a.cortante, a.cociente})
      t.Fields[campo++].SetAsString(texto_resultado(v));
    EscribeResultadoValido(t, 7, a.cociente);
    t.Post();
  }
  FB_Aplastamiento->First();

  ListaElementos = std::move(el);
  if (!con_modelo) return;
  GammaMedUnion = gamma;
  CargaTablaVacia(*FB_Solicitaciones);
  for (const Deslizamiento& d : deslizamiento) {
    TLnCompatibilidad& l = *tr[d.k];
    l.FlongElastica() = d.N;
    if (d.k >= 2 && d.k <= 7) l.FtransElastica() = d.V;
    ui::DataSet& t = *FB_Solicitaciones;
    t.Append();
    t.Fields[0].SetAsString(d.descripcion);
    int campo = 1;
    for (double v : {d.As, d.z, d.traccion, d.resistencia, d.cociente})
      t.Fields[campo++].SetAsString(texto_fijo2(v));
    EscribeResultadoValido(t, 6, d.k >= 2 && d.k <= 7 ? d.cociente : std::fabs(d.cociente));
    t.Post();
  }
  FB_Solicitaciones->First();
  // Phase 2 of the same calculation has already said so on the elastic distribution.
  if (tipo == kUnionL00BC && !sf.converge && DistribucionPorCompatibilidad)
    muestra_mensaje(kMensajeNoConverge);
}

}  // namespace joints
