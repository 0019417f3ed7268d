// The joint calculation: the compatibility model prepared and solved, and the result tables of
// the joint's type filled; and the splices' ultimate-limit-state tables (bolt resistance, bolt
// forces, reinforcement and slab layers of the composite splice, equilibrium).
//
// The calculation runs in four steps:
//   1. nothing while no joint is loaded (UnionCargada false, type 0); the pinned joint (251) and
//      any type without a compatibility model stop here too;
//   2. the model: end-plate joints, and splices distributed by compatibility, build the matrix
//      anew; a splice on the elastic distribution keeps the matrix of its last build and has its
//      service model (ModeloServicioEmpalme) write the service fields of the lines;
//   3. the solution, after which TablaFuerzasTR is 9 × 3 zeros; a program without a solution has
//      already told the user and leaves every result table as it was;
//   4. the result tables of the joint's type.
//
// Splice bolt lines "TR(t)1" … "TR(t)8": 1 and 8 the flange lines, 2 to 7 the web lines. Fx() is
// the resultant per bolt (kN), Flong()/Ftrans() its components along and across the member, z()
// the lever arm (m, positive below the profile's centroid). Slab layers "losa1" … "losa10" hold
// their stressed part from z1() (top) to z2() (bottom, m) with the compressive stresses Sigma1()
// and Sigma2() (N/mm²) there, compressions counted positive by both the solver and the cracked
// composite section.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// ZLimiteLosa at the start of every calculation: a level no slab layer reaches, so that only a
// neutral axis found by the cracked composite section limits the stressed parts of the slab.
constexpr double kSinLimiteLosa = 1e30;
// Reinforcement resistance that stands for a joint without bars, so that its ratio stays finite.
constexpr double kResistenciaArmaduraNula = 1e-6;

constexpr int kLineasLosa = 10;

std::string nombre_linea_tr(int k) { return "TR(t)" + std::to_string(k); }
std::string nombre_linea_losa(int j) { return "losa" + std::to_string(j); }

// A splice on the elastic distribution works on the matrix of an earlier build: it must hold the
// lines that build gave it for this joint type, else the request ends before anything changes.
void comprueba_matriz_anterior(int tipo) {
  const std::string aviso =
      "La unión no tiene calculado el reparto por compatibilidad que necesita el reparto "
      "elástico: ";
  if (!MatrizCompatibilidad || MatrizCompatibilidad->Count() == 0)
    throw ErrorPeticion(aviso + "no hay matriz de compatibilidad");
  std::vector<std::string> necesarias = {"Lambda", "w"};
  for (int k = 1; k <= 8; ++k) necesarias.push_back(nombre_linea_tr(k));
  if (tipo == kUnionL00BC) {
    necesarias.push_back("armadura");
    for (int j = 1; j <= kLineasLosa; ++j) necesarias.push_back(nombre_linea_losa(j));
  }
  for (const std::string& nombre : necesarias)
    if (MatrizCompatibilidad->BuscaLinea(nombre) == nullptr)
      throw ErrorPeticion(aviso + "falta la línea \"" + nombre +
                          "\" de la matriz de compatibilidad");
  // A plain splice's matrix has no reinforcement: one that has was built for the composite one.
  if (tipo == kUnionL00B && MatrizCompatibilidad->BuscaLinea("armadura") != nullptr)
    throw ErrorPeticion(aviso + "la matriz de compatibilidad es de otro tipo de unión");
}

const TLnCompatibilidad& linea_empalme(const std::string& nombre) {
  const TLnCompatibilidad* l =
      MatrizCompatibilidad ? MatrizCompatibilidad->BuscaLinea(nombre) : nullptr;
  if (l == nullptr)
    throw ErrorPeticion("Falta la línea \"" + nombre +
                        "\" de la matriz de compatibilidad de la unión");
  return *l;
}

// Appends one record whose fields, from the first, take the texts given.
void agrega_registro(ui::DataSet& t, const std::vector<std::string>& textos) {
  t.Append();
  for (size_t i = 0; i < textos.size(); ++i) t.Fields[static_cast<int>(i)].SetAsString(textos[i]);
}

// One bolt line of the splice as its tables list it.
struct LineaEmpalme {
  const TLnCompatibilidad* linea;
  const TNivel_TR* nivel;  // the web row for lines 2 to 7, the flange row for 1 and 8
  bool alas;
  std::string rotulo;  // "TR alma 1" … "TR alma 6", "TR alas 1", "TR alas 2"
  int k;
};

}  // namespace

void TMiDM1::CalculaUnion() {
  const int tipo = TipoUnion();
  if (!UnionCargada || tipo == 0) return;
  // The pinned joint has no compatibility model: nothing of the calculation applies to it.
  if (!es_union_frontal(tipo) && !es_empalme(tipo)) return;

  ZLimiteLosa = kSinLimiteLosa;
  if (es_empalme(tipo)) GammaMedUnion = SolicitacionesUnion.GammaMed;
  if (DistribucionPorCompatibilidad || es_union_frontal(tipo)) {
    CreaMatrizCompatibilidad();
  } else {
    comprueba_matriz_anterior(tipo);
    ModeloServicioEmpalme();
  }

  resuelve_mat_compatibilidad();
  TablaFuerzasTR.clear();
  TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
  // The solver has told the user; the tables keep the results of the last solved joint.
  if (!CompatibilidadResuelta) return;

  switch (tipo) {
    case kUnionFB:
    case kUnionF10B:
    case kUnionF20B:
      ResultadosFilasFrontales();
      ResultadosServicioFrontales();
      break;
    case kUnionF00B:
    case kUnionF01B:
    case kUnionF00BC:
    case kUnionF01BC:
      ResultadosGruposFrontales();
      ResultadosServicioFrontales();
      break;
    case kUnionL00B:
    case kUnionL00BC:
      ResultadosEmpalme();
      ResultadosServicioEmpalme();
      break;
    default:
      break;
  }
}

void TMiDM1::ResultadosEmpalme() {
  const int tipo = TipoUnion();
  const bool compuesta = tipo == kUnionL00BC;

  // Everything the tables read is found first, so that a missing piece ends the request before
  // any table is emptied.
  // The web and flange bolt rows of the splice, each with its bolt.
  const TNivel_TR* alma = &NivelExigido(79);
  const TNivel_TR* alas = &NivelExigido(80);
  for (const TNivel_TR* n : {alma, alas}) tornillo_de(*n);
  const TPerfil* perfil = &PerfilBaseExigido();

  if (TablaFuerzasTR.size() != 9) TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));

  std::vector<LineaEmpalme> lineas;
  for (int k : {2, 3, 4, 5, 6, 7, 1, 8}) {
    const TLnCompatibilidad& l = linea_empalme(nombre_linea_tr(k));
    if (l.Fx() == 0) continue;
    const bool es_ala = k == 1 || k == 8;
    lineas.push_back(
        {&l, es_ala ? alas : alma, es_ala,
         es_ala ? "TR alas " + std::to_string(k == 1 ? 1 : 2) : "TR alma " + std::to_string(k - 1),
         k});
  }
  const TLnCompatibilidad* armadura = compuesta ? &linea_empalme("armadura") : nullptr;
  std::vector<const TLnCompatibilidad*> losas;
  if (compuesta)
    for (int j = 1; j <= kLineasLosa; ++j) losas.push_back(&linea_empalme(nombre_linea_losa(j)));
  // The materials of the composite splice (an unknown steel or concrete ends the request here).
  const double res_barra = compuesta ? ArmaduraPasiva.CalculaResArmadura() : 0.0;
  const double fcd = compuesta ? ArmaduraPasiva.CalculaFcd() : 0.0;
  const bool fcd_nula = compuesta && !(fcd > 0 && std::isfinite(fcd));

  // Bolt resistance: forces per shear plane of a bolt in double shear against one plane's
  // resistance. The first field holds the resistance itself.
  ui::DataSet& resistencia = *FB_ResistenciaTR;
  CargaTablaVacia(resistencia);
  std::vector<std::string> sin_resistencia;
  for (const LineaEmpalme& e : lineas) {
    const double fv_rd = e.nivel->Tornillo->CalculaResCortante();
    const double f = e.linea->Fx() / 2;
    const bool resiste = fv_rd > 0 && std::isfinite(fv_rd);
    agrega_registro(resistencia, {texto_resultado(fv_rd), texto_resultado(e.linea->Ftrans() / 2),
                                  texto_resultado(e.linea->Flong() / 2), texto_resultado(f),
                                  resiste ? texto_resultado(f / fv_rd) : std::string()});
    // A bolt without shear resistance fails whatever it carries (its line carries something).
    EscribeResultadoValido(resistencia, 5, resiste ? f / fv_rd : 1.0);
    resistencia.Post();
    if (!resiste && std::find(sin_resistencia.begin(), sin_resistencia.end(), e.nivel->Nombre) ==
                        sin_resistencia.end())
      sin_resistencia.push_back(e.nivel->Nombre);
  }
  resistencia.First();

  // Bolt forces of each line: both sides of the joint together, halved.
  ui::DataSet& esfuerzos = *FB_EsfuerzosTR;
  CargaTablaVacia(esfuerzos);
  double suma_v = 0, suma_t = 0, suma_m = 0;
  for (const LineaEmpalme& e : lineas) {
    const double fv = e.linea->Ftrans() * e.nivel->nx * 0.5;
    const double tt = e.alas ? e.linea->Flong() * e.nivel->nx * e.nivel->ny * 0.5
                             : e.linea->Flong() * e.nivel->nx * 0.5;
    const double z = e.linea->z();
    agrega_registro(esfuerzos, {e.rotulo, texto_resultado(fv), texto_resultado(tt),
                                texto_resultado(z), texto_resultado(tt * z)});
    esfuerzos.Post();
    suma_v += fv, suma_t += tt, suma_m += tt * z;
    if (e.k == 1) TablaFuerzasTR[1][1] = tt;
  }
  esfuerzos.First();

  if (compuesta) {
    {  // Reinforcement: the bars' force against their resistance.
      ui::DataSet& arm = *FB_ArmPasiva;
      CargaTablaVacia(arm);
      const double n = ArmaduraPasiva.n;
      const double fx = armadura->Fx() * n;
      const double z = armadura->z();
      double r = res_barra * n;
      if (r == 0) r = kResistenciaArmaduraNula;
      const double ratio = std::abs(fx / r);
      agrega_registro(arm, {app::MensajesUniones[147], texto_resultado(fx), texto_resultado(z),
                            texto_resultado(fx * z), texto_resultado(r), texto_resultado(ratio)});
      EscribeResultadoValido(arm, 6, ratio);
      arm.Post();
      arm.First();
      suma_t += fx, suma_m += fx * z;
    }

    // Slab layers: the trapezoidal stress block of each layer, its force and centroid.
    ui::DataSet& losa = *FB_Losa;
    CargaTablaVacia(losa);
    for (int j = 1; j <= kLineasLosa; ++j) {
      const TLnCompatibilidad& l = *losas[static_cast<size_t>(j - 1)];
      // Concrete layers carry compression only, shown positive whichever model wrote them.
      const double s1 = std::abs(l.Sigma1()), s2 = std::abs(l.Sigma2());
      const double z1 = l.z1(), z2 = l.z2();
      // The layer's force is a compression: negative, as NEd counts it, so that the sums of
      // the equilibrium check hold it against the bolts and the bars.
      const double fx = -l.b() * ((s1 + s2) / 1000 * 0.5 * (z2 - z1) * 1000);
      const double z =
          s1 == s2 ? (z1 + z2) / 2 : (z2 - z1) * (s1 / 3 + 2 * s2 / 3) / (s1 + s2) + z1;
      const double ratio = fcd_nula ? 0.0 : std::max(s1, s2) / fcd;
      agrega_registro(losa,
                      {app::MensajesUniones[148] + " " + std::to_string(j), texto_resultado(fx),
                       texto_resultado(z), texto_resultado(fx * z), texto_resultado(s1),
                       texto_resultado(z1), texto_resultado(s2), texto_resultado(z2),
                       fcd_nula ? std::string() : texto_resultado(ratio)});
      // Without a concrete strength no layer can be judged.
      EscribeResultadoValido(losa, 9, fcd_nula ? 1.0 : ratio);
      losa.Post();
      suma_t += fx, suma_m += fx * z;
    }
    losa.First();
  }

  // Equilibrium of the joint's internal forces with the design forces.
  const TSolicitaciones& s = SolicitacionesUnion;
  const double v_ed = s.CalculaVzEd();
  const double n_ed = s.NEd;
  const double my_ed = s.CalculaMyEd(perfil->A(), perfil->W());
  struct Equilibrio {
    const char* descripcion;
    double a, e, limite;
  };
  const Equilibrio filas[] = {
      {"VRd - VEd = Equi < 0.01·E", suma_v, v_ed, std::abs(v_ed) / 100},
      {"NRd - NEd = Equi < 0.01·E", suma_t, n_ed,
       n_ed == 0 ? std::abs(v_ed) / 100 : std::abs(n_ed) / 100},
      {"My,Rd - MyEd = Equi < 0.01·E", suma_m, my_ed, std::abs(my_ed) / 100},
  };
  ui::DataSet& equilibrio = *FB_Equilibrio;
  CargaTablaVacia(equilibrio);
  bool primera = true;
  for (const Equilibrio& f : filas) {
    const double equi = std::abs(f.a - f.e);
    agrega_registro(equilibrio, {f.descripcion, "(" + texto_fijo2(f.a) + ") - (" +
                                                    texto_fijo2(f.e) + ") = " + texto_fijo2(equi) +
                                                    " < " + texto_fijo2(f.limite)});
    EscribeResultadoValido(equilibrio, 2, equi < f.limite ? 0.0 : 1.0);
    equilibrio.Post();
    if (primera) TablaFuerzasTR[2][1] = suma_v;
    primera = false;
  }
  equilibrio.First();

  // The tables are complete; what could not be judged is told once.
  for (const std::string& nombre : sin_resistencia)
    muestra_mensaje("El tornillo de la fila " + nombre +
                    " tiene resistencia a cortante nula: sus tornillos se dan por no válidos");
  if (fcd_nula)
    muestra_mensaje(
        "El hormigón de la losa tiene resistencia de cálculo nula: las capas de la "
        "losa se dan por no válidas");
}

}  // namespace joints
