// The plate checks of the splices (net sections and block tearing of the member and its cover
// plates) and the gusset-plate checks of the pinned joint.
//
// Splices (ChapaLateral, columns C01 … C08): the forces are those the joint calculation left in
// TablaFuerzasTR, VEd = T(2, 1) the shear of the web bolt lines together and NEd = T(1, 1) the
// tension of the first flange bolt line (kN). The net sections follow EN 1993-1-1 6.2.3 and 6.2.6
// with the holes of the web row (across the web) and of the flange row (across the flange); the
// web cover plates share the shear in two halves, the outer flange plate half of NEd and each
// inner flange plate a quarter. Block tearing of the web (EN 1993-1-8 3.10.2) is checked as the
// tension resistance of the net length Lt along the member plus the shear resistance of the net
// length down the web, and again as the gross shear and the shear of an effective length. Lengths
// mm, areas mm² (the profile's Avz in cm², times 100), stresses N/mm², forces kN.
//
// Pinned joint (NudoAxil, C01 label, C02 value, C03 verdict): a transverse force V from the
// member's axial force and its second-order eccentricity, then for the interior gusset (NEd, V)
// and for one exterior gusset (NEd/2, V/2) the shear, bending and axial ratios with their
// interaction, the slenderness limit λ ≤ 20 and the bending checks reduced for slenderness and
// for buckling (EN 1993-1-1 6.3.1, curve c, α = 0.49). E = 210000 N/mm².
//
// Every value is computed and every datum checked before the table is emptied: a missing datum
// or a resistance that is zero (no meaningful ratio) ends the request with its message and leaves
// the table as it was.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

constexpr double kModuloElastico = 210000;  // N/mm²
const double kRaiz3 = std::sqrt(3.0);

const std::string kSangria4(4, ' ');
const std::string kSangria8(8, ' ');

// One row of a result table: a text per column from C01 on; an empty text leaves the cell unset.
// `ratio` >= 0 puts its verdict in column `columna_veredicto`.
struct Fila {
  std::vector<std::string> celdas;
  double ratio = -1;
  int columna_veredicto = -1;
};

void escribe_filas(TMiDM1& dm, ui::DataSet& t, const std::vector<Fila>& filas) {
  dm.CargaTablaVacia(t);
  for (const Fila& f : filas) {
    t.Append();
    for (size_t i = 0; i < f.celdas.size(); ++i)
      if (!f.celdas[i].empty()) t.Fields[static_cast<int>(i)].SetAsString(f.celdas[i]);
    if (f.columna_veredicto >= 0) dm.EscribeResultadoValido(t, f.columna_veredicto, f.ratio);
    t.Post();
  }
  t.First();
}

// A resistance that a ratio divides by: a value that is not positive ends the request.
double resistencia(double r, const std::string& que) {
  if (!(r > 0) || !std::isfinite(r))
    throw ErrorPeticion("La resistencia " + que + " es nula o negativa (" + texto_numero(r) +
                        "): revise las dimensiones de las chapas, del perfil y los taladros");
  return r;
}

const TAcero& acero(const TMiDM1& dm, const std::string& clave, const std::string& de) {
  const TAcero* a = dm.ListaAceros.BuscaPorNombre(clave);
  if (a == nullptr) throw ErrorPeticion(dm.AvisoAcero(clave, de));
  return *a;
}

// Row `fila` (from 1) and column `col` of the bolt-row forces; the table must have been filled by
// the joint calculation.
double fuerza_fila(const TMiDM1& dm, int fila, int col) {
  const auto& T = dm.TablaFuerzasTR;
  if (T.size() < 3 || T[1].size() < 2 || T[2].size() < 2)
    throw ErrorPeticion(
        "No hay fuerzas de las filas de tornillos: calcule la unión antes de comprobar las chapas");
  return T[static_cast<size_t>(fila)][static_cast<size_t>(col)];
}

}  // namespace

void TMiDM1::ComprobacionCubrejuntas() {
  const double gM0 = app::GammaM0, gM2 = app::GammaM2;
  const double VEd = fuerza_fila(*this, 2, 1);
  const double NEd = fuerza_fila(*this, 1, 1);

  const TPerfil& p = PerfilBaseExigido();
  const TAcero& ap = acero(*this, ObtenClaveAceroPerfil(), "del perfil");
  const TChapa& alma = ChapaExigida("Alma");
  const TChapa& exterior = ChapaExigida("Alas exteriores");
  const TChapa& interior = ChapaExigida("Alas interiores");
  const TAcero& ac = acero(*this, alma.ClaveAcero, "de la chapa Alma");
  const TNivel_TR* pt79 = NivelComprobado(1);
  const TNivel_TR* pt80 = NivelComprobado(2);
  if (pt79 == nullptr || pt80 == nullptr)
    throw ErrorPeticion("La unión de tipo " + std::to_string(TipoUnion()) +
                        " no tiene las filas de tornillos de un empalme");
  const TNivel_TR& t79 = *pt79;
  const TNivel_TR& t80 = *pt80;
  const double d0w = tornillo_de(t79).d0, d0f = tornillo_de(t80).d0;

  const double h = p.h(), b = p.b(), tw = p.tw(), tf = p.tf(), Av = 100 * p.Real[19];
  const double fy = ap.fy, fu = ap.fu, fyc = ac.fy, fuc = ac.fu;
  const double hc = alma.h, tc = alma.t, be = exterior.h, te = exterior.t, bi = interior.h,
               ti = interior.t;
  const double nz = t79.nz, ny = t80.ny;

  // Net sections.
  const double VRd1 = resistencia((Av - nz * d0w * tw) * fu / gM2 / 1000 / kRaiz3,
                                  "a cortante del alma del perfil");
  const double NRd1 =
      resistencia((b - ny * d0f) * 0.9 * tf * fu / gM2 / 1000, "de las alas del perfil");
  const double VRd2 =
      resistencia((hc - nz * d0w) * tc * fuc / gM2 / 1000 / kRaiz3, "de la cubrejuntas del alma");
  const double NRd2 = resistencia((be - ny * d0f) * 0.9 * te * fuc / gM2 / 1000,
                                  "de la cubrejuntas exterior de las alas");
  const double NRd3 = resistencia((bi - ny / 2 * d0f) * 0.9 * ti * fuc / gM2 / 1000,
                                  "de la cubrejuntas interior de las alas");

  // Block tearing: the tension length along the member, on the member (exb) and on the plate (ex).
  const double columnas = t79.nx / 2 - 1;
  const auto Lt = [&](double e) { return columnas * t79.px + e - (columnas + 0.5) * d0w; };
  const double Lt1 = Lt(t79.exb), Lt2 = Lt(t79.ex);
  const double alas = (Av - h * tw) / 2;
  const double Vv1 = (alas + tw * (h - t79.ezb - (nz - 0.5) * d0w)) * fy / kRaiz3 / gM0 / 1000;
  const double Vt1 = Lt1 * 0.5 * tw * fu / gM2 / 1000;
  const double Vv2 = (hc - t79.ez - (nz - 0.5) * d0w) * tc * fyc / kRaiz3 / gM0 / 1000;
  const double Vt2 = Lt2 * 0.5 * tc * fuc / gM2 / 1000;
  const double V1 = resistencia(Vv1 + Vt1, "a desgarro del alma del perfil");
  const double V2 = resistencia(Vv2 + Vt2, "a desgarro de la cubrejuntas del alma");

  // Gross shear and shear of the effective length.
  resistencia(fy, "del acero del perfil (fy)");
  resistencia(fyc, "del acero de la chapa Alma (fy)");
  const double Vg1 = resistencia(Av * fy / gM0 / 1000 / kRaiz3, "a cortante del perfil");
  const double Ve1 = resistencia(
      fy * (alas + tw * (h - t79.ezb) + tw * Lt1 * fu / fy) / kRaiz3 / gM0 / 1000,
      "a cortante eficaz del perfil");
  const double Vg2 =
      resistencia(hc * tc * fyc / kRaiz3 / gM0 / 1000, "a cortante de la cubrejuntas del alma");
  const double Ve2 = resistencia(fyc * (hc - t79.ez + Lt2 * fuc / fyc) * tc / kRaiz3 / gM0 / 1000,
                                 "a cortante eficaz de la cubrejuntas del alma");

  const auto n = [](double x) { return texto_fijo2(x); };
  // A checked row: the force in C02, the resistances given in C03 … C05 (nullopt: empty cell),
  // the ratio to R in C06 and its verdict in C07.
  using Opc = std::optional<double>;
  const auto comprobada = [&](const std::string& etiqueta, double E, Opc R3, Opc R4, Opc R5,
                              double R) {
    const double r = E / R;
    return Fila{{etiqueta, n(E), R3 ? n(*R3) : "", R4 ? n(*R4) : "", R5 ? n(*R5) : "", n(r)},
                r,
                6};
  };
  const auto neta = [&](const std::string& etiqueta, double E, double R) {
    return comprobada(etiqueta, E, {}, R, {}, R);
  };
  const auto desgarro = [&](const std::string& etiqueta, double E, double Rv, double Rt,
                            double R) { return comprobada(etiqueta, E, Rv, Rt, R, R); };
  const auto cortante = [&](const std::string& etiqueta, double E, double R) {
    return comprobada(etiqueta, E, {}, {}, R, R);
  };
  const Fila titulos_v{{"", "VEd", "", "VRd", "", "VEd/VRd "}};
  const Fila titulos_n{{"", "NEd", "", "NRd", "", "NEd/NRd "}};
  const std::string desgarro_alma = "Resistencia a desgarro del alma:";

  std::vector<Fila> filas;
  filas.push_back({{"Resistencia de la sección neta:"}});
  Fila f2 = titulos_v;
  f2.celdas[0] = kSangria4 + "Perfil base:";
  filas.push_back(f2);
  filas.push_back(neta(kSangria4 + "Alma:", VEd, VRd1));
  filas.push_back(titulos_n);
  filas.push_back(neta(kSangria4 + "Alas:", NEd, NRd1));
  Fila f6 = titulos_v;
  f6.celdas[0] = kSangria4 + "Cubrejuntas:";
  filas.push_back(f6);
  filas.push_back(neta(kSangria8 + "Alma:", VEd / 2, VRd2));
  filas.push_back(titulos_n);
  filas.push_back(neta(kSangria8 + "Cubrejuntas exterior:", NEd / 2, NRd2));
  filas.push_back(neta(kSangria8 + "Cubrejuntas interior:", NEd / 4, NRd3));
  filas.push_back({{desgarro_alma, "VEd", "VRd,v", "VRd,t", "VRd", "VEd/VRd "}});
  filas.push_back(desgarro(kSangria4 + "Perfil base:", VEd, Vv1, Vt1, V1));
  filas.push_back(desgarro(kSangria4 + "Cubrejuntas:", VEd / 2, Vv2, Vt2, V2));
  filas.push_back({{desgarro_alma}});
  filas.push_back(cortante(kSangria4 + "Perfil base:", VEd, Vg1));
  filas.push_back(cortante("", VEd, VRd1));
  filas.push_back(cortante("", VEd, Ve1));
  filas.push_back(cortante(kSangria4 + "Cubrejuntas:", VEd / 2, Vg2));
  filas.push_back(cortante("", VEd / 2, VRd2));
  filas.push_back(cortante("", VEd / 2, Ve2));

  escribe_filas(*this, *ChapaLateral, filas);
}

void TMiDM1::ComprobacionesCartelas() {
  const double gM0 = app::GammaM0;
  const TPerfil& p = PerfilBaseExigido();
  const TAcero& ap = acero(*this, ObtenClaveAceroPerfil(), "del perfil");
  const double fyd = ap.fy / gM0;
  const TChapa* chapas[2] = {&ChapaExigida("Cartela interior"),
                             &ChapaExigida("Cartelas exteriores")};
  const TChapa& param = ChapaExigida("Param");
  const TAcero* aceros[2] = {&acero(*this, chapas[0]->ClaveAcero, "de la chapa Cartela interior"),
                             &acero(*this, chapas[1]->ClaveAcero,
                                    "de la chapa Cartelas exteriores")};
  for (int i = 0; i < 2; ++i)
    if (ListaNivelesTR.Count() <= i)
      throw ErrorPeticion("No se encontró la fila de tornillos número " + std::to_string(i + 1));
  const TNivel_TR& n0 = *ListaNivelesTR.GetItem(0);
  const TNivel_TR& n1 = *ListaNivelesTR.GetItem(1);
  const double d0 = tornillo_de(n0).d0;
  const double alfa = param.af, e0L = param.aw, eMin = param.mu;

  // The transverse force: the imperfection 4·|NEd|·e0/L, or the second-order moment NEd·eII over
  // e·L1, e the root of the factor X's quadratic and L1 the member's reference length.
  const TSolicitaciones& s = SolicitacionesUnion;
  const double A = p.A(), I = p.Real[20], X = s.X;
  if (!(X > 0) || X > 1)
    throw ErrorPeticion("El coeficiente X de la barra (" + texto_numero(X) +
                        ") debe ser mayor que 0 y no mayor que 1");
  if (!(A > 0)) throw ErrorPeticion("El perfil " + p.Nombre + " no tiene área");
  double termino_mii = 0;
  if (X != 1) {
    const double Ka = 5 * X * X - 5 * X, Kb = -5 * alfa * X, Kc = alfa * X + 5 - 5 * X;
    const double D = Kb * Kb - 4 * Ka * Kc;
    if (D < 0)
      throw ErrorPeticion("La excentricidad de la barra no tiene solución con X = " +
                          texto_numero(X) + " y Alfa = " + texto_numero(alfa));
    const double e = (-Kb - std::sqrt(D)) / (2 * Ka);
    if (e == 0 || !std::isfinite(e))
      throw ErrorPeticion("La excentricidad de la barra es nula con X = " + texto_numero(X) +
                          " y Alfa = " + texto_numero(alfa));
    if (!(I > 0) || !(fyd > 0))
      throw ErrorPeticion("El perfil " + p.Nombre + " no tiene inercia o su acero no tiene fy");
    const double L1 = std::sqrt(I / A * kModuloElastico / fyd) / 100;
    const double eII = s.NEd <= 0 ? s.CalculaExcentricidadMII(A, p.W()) : 0;
    termino_mii = std::fabs(eII / (e * L1) * s.NEd);
  }
  const double V = std::max(4 * std::fabs(s.NEd) * e0L, termino_mii);

  const auto T = [](int m) { return app::MensajesUniones[m]; };
  std::vector<Fila> filas;
  filas.push_back({{T(301)}});
  const auto valor = [&](const std::string& etiqueta, double r) {
    filas.push_back({{kSangria8 + etiqueta, texto_fijo2(r)}, r, 2});
  };
  for (int k = 0; k < 2; ++k) {
    const TChapa& c = *chapas[k];
    const double fy = aceros[k]->fy;
    const double Lz = c.b, Lx = c.h, t = c.t;
    const double N = k == 0 ? s.NEd : s.NEd / 2, Vp = k == 0 ? V : V / 2;
    const std::string de = k == 0 ? "de la cartela interior" : "de las cartelas exteriores";
    const double VRd = resistencia(fy * t * Lz / gM0 / kRaiz3 / 1000, "a cortante " + de);
    const double NRd = resistencia(fy * t * Lz / gM0 / 1000, "a axil " + de);
    const double MRd = resistencia(fy * Lz * t * t / 4 / 1e6, "a flexión " + de);
    const double Li = k == 0 ? Lx - n0.ex : Lx - n1.a - d0;
    const double MEd = std::fabs(N) * eMin / 1000 + std::fabs(Vp) * Li / 1000;
    const double Lk = 2 * (Lx - (k == 0 ? n0.a : n1.a) - d0);
    if (!(Lk > 0))
      throw ErrorPeticion("La longitud de pandeo " + de + " es nula o negativa (" +
                          texto_numero(Lk) + ")");
    const double I1 = t * t * t / 12;
    const double lambda = Lk / std::sqrt(I1 / t);
    const double rV = std::fabs(Vp) / VRd, rM = MEd / MRd, rN = std::fabs(N) / NRd;
    const double rMl = MEd / ((20 / lambda) * (20 / lambda) * MRd);
    const double pi = std::numbers::pi;
    const double lr = std::sqrt(fy * t / (pi * pi / (Lk * Lk) * kModuloElastico * I1));
    const double phi = 0.5 * (1 + 0.49 * (lr - 0.2) + lr * lr);
    const double chi = std::min(1 / (phi + std::sqrt(phi * phi - lr * lr)), 1.0);
    const double rMx = MEd / (MRd * chi);

    if (k == 1) filas.push_back({{T(309)}});
    filas.push_back({{kSangria4 + T(302)}});
    valor(T(303), rV);
    valor(T(304), rM);
    valor(T(285), rN);
    valor(T(305), rN * rN + rM);
    filas.push_back({{kSangria4 + T(306)}});
    valor(T(307), lambda / 20);
    valor(T(304), rMl);
    valor(T(305), rN * rN + rMl);
    valor(T(304), rMx);
    valor(T(305), rN * rN + rMx);
    valor(T(308), rN / chi + rM);
  }

  escribe_filas(*this, *NudoAxil, filas);
}

}  // namespace joints
