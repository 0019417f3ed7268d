// The member check of a joint: plastic resistances and the M-V interaction of the base profile,
// and the chord checks of the joints with a diagonal.
//
// Units: fy, fyd MPa; profile lengths mm, A and Avz cm², Wpl,y cm³; forces kN, moments kNm.
// The conversions are written out where they happen (100·A mm², 1000·W mm³, /1000 to kN,
// /10^6 to kNm).
//
// Every call begins with the same first stage (fyd, My,Ed, Mpl,Rd, Vpl,Rd and the ratios m, v),
// then writes by joint type: the chord checks (F10B, F20B) or the gusset checks (P00P) into
// NudoAxil, or, for every other type, the member table Nudo and the interaction curve
// InteraccionMV, which the joint window is then given to draw. A missing steel or profile, or a
// quantity that would divide by zero or lose its meaning (a section without area, an axial force
// that exhausts it, a shear that leaves no bending resistance), ends the request with its message
// before any table is touched.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// The values of the first stage, shared by every branch.
struct EtapaMiembro {
  const TPerfil* perfil = nullptr;
  double fyd = 0;                 // MPa
  double A = 0, Avz = 0, W = 0;   // cm², cm², cm³
  double tw = 0;                  // mm
  double VzEd = 0, MyEd = 0;      // kN, kNm
  double Npl = 0, Mpl = 0, Vpl = 0;
  double m = 0, v = 0;
};

const std::string kAvisoMiembro = "Comprobación del perfil de la unión: ";

// A value that must be a positive number to be divided by.
double positivo(double x, const std::string& que) {
  if (!std::isfinite(x) || x <= 0)
    throw ErrorCalculo(kAvisoMiembro + que + " no es positivo (" + formatea_general_sistema(x) +
                       ")");
  return x;
}

// A result that must be a finite number.
double finito_miembro(double x, const std::string& que) {
  if (!std::isfinite(x))
    throw ErrorCalculo(kAvisoMiembro + "valor no calculable en " + que);
  return x;
}

EtapaMiembro primera_etapa(const TMiDM1& dm) {
  EtapaMiembro e;
  const std::string clave = dm.ObtenClaveAceroPerfil();
  const TAcero* acero = dm.ListaAceros.BuscaPorNombre(clave);
  if (acero == nullptr) throw ErrorPeticion(kAvisoMiembro + dm.AvisoAcero(clave, "del perfil"));
  e.perfil = dm.PerfilBaseActual();
  if (e.perfil == nullptr)
    throw ErrorPeticion(kAvisoMiembro + "no se encontró el perfil " + recorta(dm.TextoCombo(2)));
  positivo(app::GammaM0, "el coeficiente parcial γM0");
  e.fyd = positivo(acero->fy, "el límite elástico del acero " + clave) / app::GammaM0;
  e.A = positivo(e.perfil->A(), "el área A del perfil " + e.perfil->Nombre);
  e.W = positivo(e.perfil->W(), "el módulo plástico Wpl,y del perfil " + e.perfil->Nombre);
  e.Avz = positivo(e.perfil->Real[19], "el área a cortante Avz del perfil " + e.perfil->Nombre);
  e.tw = positivo(e.perfil->tw(), "el espesor del alma tw del perfil " + e.perfil->Nombre);

  const TSolicitaciones& s = dm.SolicitacionesUnion;
  e.VzEd = s.CalculaVzEd();
  e.MyEd = finito_miembro(s.CalculaMyEd(e.A, e.W), "el momento de cálculo My,Ed");
  e.Npl = e.A * 100 * e.fyd / 1000;
  e.Mpl = e.W * 1000 * e.fyd / 1e6;
  e.m = std::fabs(e.MyEd) / e.Mpl;
  e.Vpl = e.Avz * 100 * e.fyd / 1000 / std::sqrt(3.0);
  e.v = e.VzEd / e.Vpl;
  return e;
}

// The shear reduction of 6.2.8: (2·V/Vpl − 1)² above half the plastic shear resistance.
double rho_cortante(double V, double Vpl) {
  return V > 0.5 * Vpl ? std::pow(2 * V / Vpl - 1, 2) : 0.0;
}

// The label of joint message n; a missing message ends the request (checked before writing).
std::string texto_mensaje(int n) {
  if (n < 0 || n >= app::MensajesUniones.Count())
    throw ErrorPeticion("No se encontró el mensaje " + std::to_string(n) +
                        " de las uniones en el archivo de idioma");
  return app::MensajesUniones[n];
}

// One row of NudoAxil: a label, and for a check its ratio and its verdict.
struct FilaAxil {
  std::string etiqueta;
  bool comprobacion = false;
  double valor = 0;
};

}  // namespace

void TMiDM1::CalculaNudoInteraccion() {
  if (!UnionCargada) return;
  const int tipo = TipoUnion();
  if (tipo == 0) return;

  const EtapaMiembro e = primera_etapa(*this);
  if (tipo == kUnionF10B || tipo == kUnionF20B) {
    ComprobacionesCordon();
    return;
  }
  if (tipo == kUnionP00P) {
    ComprobacionesCartelas();
    return;
  }

  // Everything is computed before the tables are touched.
  const int n = app::PuntosDiagramaNM;
  if (n < 1)
    throw ErrorPeticion(kAvisoMiembro + "el número de puntos del diagrama de interacción (" +
                        std::to_string(n) + ") debe ser al menos 1");
  // The plastic moment the web loses at full shear (ρ = 1), kNm.
  const double perdida_alma = std::pow(100 * e.Avz, 2) / (4 * e.tw) * e.fyd / 1e6;
  const double rho = rho_cortante(e.VzEd, e.Vpl);
  const double MVRd = std::fabs(e.Mpl) - perdida_alma * rho;
  if (!(MVRd > 0))
    throw ErrorCalculo(kAvisoMiembro + "el cortante de cálculo Vz,Ed = " +
                       formatea_general_sistema(e.VzEd) +
                       " kN no deja resistencia a flexión (MV,Rd = " +
                       formatea_general_sistema(MVRd) + " kNm)");
  const double ratio = std::fabs(e.MyEd / MVRd);

  ui::DataSet& nudo = *Nudo;
  CargaTablaVacia(nudo);
  nudo.Append();
  nudo.FieldByName("Npl.Rd").SetAsString(texto_fijo2(e.Npl));
  nudo.FieldByName("My,pl,Rd").SetAsString(texto_fijo2(e.Mpl));
  nudo.FieldByName("m").SetAsString(texto_fijo2(e.m));
  nudo.FieldByName("Vpl,Rd").SetAsString(texto_fijo2(e.Vpl));
  nudo.FieldByName("v").SetAsString(texto_fijo2(e.v));
  nudo.FieldByName("Rho").SetAsString(texto_fijo2(rho));
  nudo.FieldByName("MV,Rd").SetAsString(texto_fijo2(MVRd));
  nudo.FieldByName("My,Ed/MV,Rd").SetAsString(texto_fijo2(ratio));
  nudo.Post();
  nudo.Append();
  EscribeResultadoValido(nudo, "m", e.m);
  EscribeResultadoValido(nudo, "v", e.v);
  EscribeResultadoValido(nudo, "My,Ed/MV,Rd", ratio);
  nudo.Post();
  nudo.First();

  ui::DataSet& curva = *InteraccionMV;
  CargaTablaVacia(curva);
  DiagramaInteraccion diagrama;
  diagrama.valido = ratio < 1;
  for (int i = -1; i <= n + 1; ++i) {
    double r = 0, VRd = 0, MyRd = e.Mpl;
    if (i > n) {
      r = 1, VRd = e.Vpl, MyRd = 0;
    } else if (i >= 0) {
      r = std::pow(static_cast<double>(i) / n, 2);
      VRd = (std::sqrt(r) + 1) / 2 * e.Vpl;
      MyRd = e.Mpl - perdida_alma * r;
    }
    curva.Append();
    if (i >= 0 && i <= n) curva.FieldByName("Fila").SetAsString(std::to_string(i));
    curva.FieldByName("Rho").SetAsString(texto_fijo2(r));
    curva.FieldByName("VRd").SetAsString(texto_fijo2(VRd));
    curva.FieldByName("My,Rd").SetAsString(texto_fijo2(MyRd));
    curva.FieldByName("v").SetAsString(texto_fijo2(VRd / e.Vpl));
    curva.FieldByName("m").SetAsString(texto_fijo2(MyRd / e.Mpl));
    curva.Post();
    diagrama.curva.emplace_back(VRd, MyRd);
  }
  curva.First();
  // The design point is drawn with the moment as entered, without its second-order part.
  diagrama.punto = {std::fabs(SolicitacionesUnion.VEd), std::fabs(SolicitacionesUnion.MEd)};
  if (Marco != nullptr) Marco->MuestraInteraccion(diagrama);
}

void TMiDM1::ComprobacionesCordon() {
  const EtapaMiembro e = primera_etapa(*this);
  const TPerfil& p = *e.perfil;
  const int tipo = TipoUnion();
  const bool alma = tipo == kUnionF10B;  // F10B: web plate; F20B: haunch

  const std::string nombre_diagonal = recorta(TextoCombo(7));
  const TPerfil* diagonal = ListaPerfiles.BuscaPorNombre(nombre_diagonal);
  if (diagonal == nullptr)
    throw ErrorPeticion(kAvisoMiembro + "no se encontró el perfil de la diagonal " +
                        nombre_diagonal);

  const double b = p.b(), tw = e.tw, tf = p.tf(), r = p.r(), hw = p.hi();
  const double bd = diagonal->b(), tfd = diagonal->tf();
  const double NEd = SolicitacionesUnion.NEd, VzEd = e.VzEd, MyEd = std::fabs(e.MyEd);
  const double q1 = RefuerzoChapa.t, q3 = RefuerzoChapa.hc;
  if (!(q1 > 0))
    throw ErrorPeticion(kAvisoMiembro +
                        (alma ? "falta el espesor de la chapa de alma de refuerzo"
                              : "falta el ancho de la cartela de refuerzo") +
                        " (" + formatea_general_sistema(q1) + ")");

  // The unreinforced chord (6.2.9, 6.2.8).
  const double f3 = bd / positivo(2 * r + tw + 7 * tf, "el ancho eficaz del ala (2·r + tw + 7·tf)");
  const double f5 = tfd * bd / positivo((3 * tfd + 5 * (r + tf)) * tw,
                                        "el denominador del alma (3·tfd + 5·(r + tf))·tw");
  const double n = std::fabs(NEd) / e.Npl;
  const double a = std::min((100 * e.A - 2 * b * tf) / (100 * e.A), 0.5);
  const double MNRd = e.Mpl * std::min((1 - n) / (1 - 0.5 * a), 1.0);
  if (!(n < 1) || !(MNRd > 0))
    throw ErrorCalculo(kAvisoMiembro + "el axil de cálculo agota el perfil del cordón (n = " +
                       formatea_general_sistema(n) + ")");
  const double f10 = (1 - 0.5 * a) * e.m + n;
  const double f11 = MyEd / MNRd;
  const double f13 = 2 * VzEd / (100 * e.A * e.fyd / 1000 / std::sqrt(3.0));

  // The reinforced chord: a web plate tc x hw (F10B, whose area stays out of the shear area and
  // of the flange share, as the plate lies on the web) or a haunch bc x hc (F20B).
  const double Ar = alma ? 0.0 : RefuerzoChapa.CalculaArea();
  const double zc = RefuerzoChapa.CalculaZCentro();
  double hr = 0, Mplr = 0, ar = 0;
  if (alma) {
    hr = hw;
    Mplr = (hw * hw * q1 / 4 + 1000 * e.W) * e.fyd / 1e6;
    ar = std::min((Ar + 100 * e.A - 2 * b * tf) / (Ar + 100 * e.A), 0.5);
  } else {
    hr = q3;
    Mplr = (Ar * (Zcdg - zc) + Ar * tw / 4 + 1000 * e.W) * e.fyd / 1e6;
    ar = std::min((100 * e.A - 2 * b * tf) / (100 * e.A), 0.5);
  }
  positivo(Mplr, "el momento plástico de la sección reforzada Mpl,r");
  const double Nplr = (q1 * hr + 100 * e.A) * e.fyd / 1000;
  const double nr = std::fabs(NEd) / positivo(Nplr, "el axil plástico de la sección reforzada");
  const double Vplr = positivo((q1 * hr + 100 * e.Avz) * e.fyd / 1000 / std::sqrt(3.0),
                               "el cortante plástico de la sección reforzada");
  const double vr = VzEd / Vplr;
  const double mr = MyEd / Mplr;
  const double rhor = rho_cortante(VzEd, Vplr);
  const double MVr = std::fabs(Mplr) - std::pow(Ar + 100 * e.Avz, 2) * rhor / 4 / tw * e.fyd / 1e6;
  if (!(MVr > 0))
    throw ErrorCalculo(kAvisoMiembro + "el cortante de cálculo Vz,Ed = " +
                       formatea_general_sistema(VzEd) +
                       " kN no deja resistencia a flexión a la sección reforzada (MV,r = " +
                       formatea_general_sistema(MVr) + " kNm)");
  const double alfaV = std::fabs(MVr) / Mplr;
  const double MNr = Mplr * std::min((1 - nr) / (1 - 0.5 * ar), 1.0);
  if (!(nr < 1) || !(MNr > 0))
    throw ErrorCalculo(kAvisoMiembro +
                       "el axil de cálculo agota la sección reforzada del cordón (n = " +
                       formatea_general_sistema(nr) + ")");
  const double alfaN = std::fabs(MNr) / Mplr;
  const double den23 = (1 - rhor) * MNr;
  if (!(den23 > 0))
    throw ErrorCalculo(kAvisoMiembro + "el cortante de cálculo agota la sección reforzada (ρ = " +
                       formatea_general_sistema(rhor) + ")");
  const double den25 = (alfaV - (1 - alfaN) / alfaV) * Mplr;
  if (!(den25 > 0))
    throw ErrorCalculo(kAvisoMiembro +
                       "la interacción de axil y cortante no deja resistencia a flexión a la "
                       "sección reforzada (αV = " +
                       formatea_general_sistema(alfaV) + ", αN = " +
                       formatea_general_sistema(alfaN) + ")");

  const std::string s4(4, ' '), s8(8, ' ');
  const auto titulo = [](std::string t) { return FilaAxil{std::move(t), false, 0}; };
  const auto fila = [](std::string t, double x) {
    const double valor = finito_miembro(x, t);
    return FilaAxil{std::move(t), true, valor};
  };
  const std::vector<FilaAxil> filas = {
      titulo(texto_mensaje(279)),
      titulo(s4 + texto_mensaje(280)),
      fila(s8 + texto_mensaje(281), f3),
      titulo(s4 + texto_mensaje(282)),
      fila(s8 + texto_mensaje(283), f5),
      titulo(texto_mensaje(284)),
      fila(s8 + texto_mensaje(285), n),
      fila(s8 + texto_mensaje(286), e.m),
      titulo(s4 + texto_mensaje(287)),
      fila(s8 + texto_mensaje(288), f10),
      fila(s8 + texto_mensaje(289), f11),
      fila(s8 + texto_mensaje(290), e.v),
      fila(s8 + texto_mensaje(291), f13),
      titulo(texto_mensaje(alma ? 292 : 293) + formatea_general_sistema(q1)),
      fila(s8 + texto_mensaje(285), nr),
      fila(s8 + texto_mensaje(290), vr),
      fila(s8 + texto_mensaje(286), mr),
      titulo(s4 + texto_mensaje(294)),
      fila(s8 + texto_mensaje(295), std::fabs(e.MyEd / MVr)),
      titulo(s4 + texto_mensaje(287)),
      fila(s8 + texto_mensaje(296), MyEd / MNr),
      titulo(s4 + texto_mensaje(297)),
      fila(s8 + texto_mensaje(298), MyEd / den23),
      fila(s8 + texto_mensaje(299), (1 - alfaV) + mr + (1 - alfaN) / alfaV),
      fila(s8 + texto_mensaje(300), MyEd / den25),
  };

  ui::DataSet& t = *NudoAxil;
  CargaTablaVacia(t);
  for (const FilaAxil& f : filas) {
    t.Append();
    t.FieldByName("C01").SetAsString(f.etiqueta);
    if (f.comprobacion) {
      t.FieldByName("C02").SetAsString(texto_fijo2(f.valor));
      EscribeResultadoValido(t, "C03", f.valor);
    }
    t.Post();
  }
  t.First();
}

}  // namespace joints
