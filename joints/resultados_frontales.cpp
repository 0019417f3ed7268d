// Ultimate-limit-state result tables of the end-plate joints: bolt rows, prying, member parts and
// equilibrium, for single bolt rows (FB, F10B, F20B) and for bolt-row groups (F00B … F01BC).
//
// Both kinds share one writer. Everything the tables need (matrix lines, bolt resistances, the
// resistances of the profile parts, the design forces) is gathered and checked first, so a
// missing line or part, a zero or non-finite resistance or force ends the request with its
// message before any table is touched; then the tables are written in their order:
// FB_ResistenciaTR, FB_EsfuerzosTR (and TablaFuerzasTR), FB_Fuerzas_Q (single rows) or
// FB_ArmPasiva (composite groups), FB_Perfil, FB_Equilibrio.
//
// Units: forces kN, lever arms z in m below the base profile's centroid (TablaFuerzasTR keeps them
// in mm), moments kNm. The forces of the bolt lines are per bolt; a row's forces are those times
// its bolts across (ny). Running sums ΣV, ΣT, ΣM add the rows written, the prying force or the
// reinforcement and the six profile parts, unrounded.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// Combined shear and tension of a bolt: Fv/Fv,Rd + Ft/(kTraccionCombinada·Ft,Rd).
constexpr double kTraccionCombinada = 1.4;
// A reinforcement without resistance: its ratio stays finite (and large).
constexpr double kResistenciaArmaduraNulaFrontal = 1e-6;

// One bolt row of the tables.
struct FilaTR {
  int k = 0;             // row of TablaFuerzasTR (1 to 8)
  std::string nombre;    // "Denominacion"
  double n = 0;          // bolts across the row
  double FV = 0, Ft = 0;  // solved forces per bolt of the shear and tension lines
  double z = 0;          // lever arm of the tension line (m)
  double FtRd = 0, FvRd = 0;
};

// One part of the base profile with its solved force, lever arm and resistance.
struct ParteTR {
  std::string nombre;
  double F = 0, z = 0, R = 0;
};

// One force outside the bolt rows: the prying force (FB) or the reinforcement (F00BC, F01BC).
struct FuerzaAdicional {
  bool hay = false;
  double F = 0, z = 0, R = 0;  // R only for the reinforcement
};

struct DatosResultados {
  std::vector<FilaTR> filas;
  FuerzaAdicional palanca, armadura;
  std::vector<ParteTR> partes;
  double VzEd = 0, NEd = 0, MyEd = 0;
};

// A number that must be finite.
double finito(double x, const std::string& que) {
  if (!std::isfinite(x))
    throw ErrorCalculo("Valor no válido (" + formatea_general_sistema(x) + ") en " + que);
  return x;
}

// A resistance that must be a positive number.
double resistencia_frontal(double R, const std::string& que) {
  if (!std::isfinite(R) || R <= 0)
    throw ErrorPeticion("Resistencia no válida (" + formatea_general_sistema(R) + ") en " + que +
                        ": no se pueden escribir los resultados de la unión");
  return R;
}

const TLnCompatibilidad& linea_resultados(const std::string& nombre) {
  if (!MatrizCompatibilidad)
    throw ErrorPeticion("La matriz de compatibilidad de la unión no está creada");
  const TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
  if (l == nullptr)
    throw ErrorPeticion("No se encontró la línea " + nombre + " de la matriz de compatibilidad");
  return *l;
}

// The bolt row checked in place `fila` with its bolt.
const TNivel_TR& nivel_con_tornillo(const TMiDM1& dm, int fila) {
  const TNivel_TR* n = dm.NivelComprobado(fila);
  if (n == nullptr)
    throw ErrorPeticion("No se encontró la fila de tornillos número " + std::to_string(fila));
  tornillo_de(*n);
  return *n;
}

// Row k of the tables from its bolt row and its lines; `incluida` false when its shear line
// carries nothing (the row is then left out of the tables and the sums).
bool fila_tr(int k, const std::string& nombre, const TNivel_TR& nivel, const std::string& sufijo,
             FilaTR& f) {
  const TLnCompatibilidad& v = linea_resultados("TR(V)" + sufijo);
  const TLnCompatibilidad& t = linea_resultados("TR(t)" + sufijo);
  if (v.Fx() == 0) return false;
  f.k = k;
  f.nombre = nombre;
  f.n = nivel.ny;
  f.FV = finito(v.Fx(), "TR(V)" + sufijo);
  f.Ft = finito(t.Fx(), "TR(t)" + sufijo);
  f.z = finito(t.z(), "TR(t)" + sufijo);
  f.FtRd = resistencia_frontal(nivel.Tornillo->CalculaResTraccion(),
                               "tornillos de " + nivel.Nombre + " a tracción");
  f.FvRd = resistencia_frontal(nivel.Tornillo->CalculaResCortanteRelleno(),
                               "tornillos de " + nivel.Nombre + " a cortante");
  return true;
}

// The six parts of the base profile: force and lever arm of their lines, resistance "R" of their
// row of a private copy of Discretizacion, found by a filter on its first field.
std::vector<ParteTR> partes_perfil_tr(const TMiDM1& dm) {
  const std::string& alma = app::MensajesUniones[157];
  const std::vector<std::pair<std::string, const char*>> partes = {
      {app::MensajesUniones[155], "ala superior"}, {alma + " 1", "alma1"}, {alma + " 2", "alma2"},
      {alma + " 3", "alma3"}, {alma + " 4", "alma4"}, {app::MensajesUniones[156], "ala inferior"}};

  auto copia = std::make_unique<ui::DataSet>();
  copia->SetData(dm.Discretizacion->Data());
  if (copia->FieldCount() < 6)
    throw ErrorPeticion("La discretización del perfil no tiene la columna R");
  const std::string campo = copia->Fields[0].FieldName();

  std::vector<ParteTR> r;
  for (const auto& [nombre, nombre_linea] : partes) {
    const TLnCompatibilidad& l = linea_resultados(nombre_linea);
    ParteTR p;
    p.nombre = nombre;
    p.F = finito(l.Fx(), nombre_linea);
    p.z = finito(l.z(), nombre_linea);
    copia->SetFiltered(false);
    std::string comillas;  // a quote inside the name is doubled in the filter text
    for (char c : nombre) comillas += c == '\'' ? std::string("''") : std::string(1, c);
    copia->SetFilter(campo + "='" + comillas + "'");
    copia->SetFiltered(true);
    if (copia->IsEmpty())
      throw ErrorPeticion("No se encontró la parte " + nombre + " en la discretización del perfil");
    double R = 0;
    const std::string texto = recorta(copia->Fields[5].AsString());
    if (!intenta_real_sistema(texto, R)) R = 0;
    p.R = resistencia_frontal(R, "la parte " + nombre + " del perfil");
    r.push_back(p);
  }
  return r;
}

void datos_solicitaciones(const TMiDM1& dm, DatosResultados& d) {
  const TPerfil* perfil = &dm.PerfilBaseExigido();
  const TSolicitaciones& s = dm.SolicitacionesUnion;
  d.NEd = finito(s.NEd, "NEd");
  d.VzEd = finito(s.CalculaVzEd(), "Vz,Ed");
  d.MyEd = finito(s.CalculaMyEd(perfil->A(), perfil->W()), "My,Ed");
}

// --- Writing.

void fija(ui::DataSet& t, const char* campo, const std::string& texto) {
  t.FieldByName(campo).SetAsString(texto);
}

struct Sumas {
  double V = 0, T = 0, M = 0;
};

void tabla_resistencia(TMiDM1& dm, const DatosResultados& d) {
  ui::DataSet& t = *dm.FB_ResistenciaTR;
  dm.CargaTablaVacia(t);
  for (const FilaTR& f : d.filas) {
    const double c = f.Ft / (kTraccionCombinada * f.FtRd) + f.FV / f.FvRd;
    const double r = f.Ft / f.FtRd;
    t.Append();
    fija(t, "Denominacion", f.nombre);
    fija(t, "FV,Ed", texto_resultado(f.FV));
    fija(t, "Ft,Ed", texto_resultado(f.Ft));
    fija(t, "Ed/Rd", texto_resultado(c));
    fija(t, "FtEd/FtRd", texto_resultado(r));
    // Valid only when both ratios are below 1.
    dm.EscribeResultadoValido(t, "Resultado", std::max(c, r));
    t.Post();
  }
  t.First();
}

void tabla_esfuerzos(TMiDM1& dm, const DatosResultados& d, Sumas& s) {
  ui::DataSet& t = *dm.FB_EsfuerzosTR;
  dm.CargaTablaVacia(t);
  auto& tf = dm.TablaFuerzasTR;
  if (tf.size() != 9 || tf[0].size() != 3) tf.assign(9, std::vector<double>(3, 0.0));
  for (const FilaTR& f : d.filas) {
    const double V = f.FV * f.n, T = f.Ft * f.n;
    t.Append();
    fija(t, "Denominacion", f.nombre);
    fija(t, "FV,Ed", texto_resultado(V));
    fija(t, "Tt,Ed", texto_resultado(T));
    fija(t, "z", texto_resultado(f.z));
    fija(t, "My", texto_resultado(T * f.z));
    t.Post();
    s.V += V;
    s.T += T;
    s.M += T * f.z;
    tf[static_cast<size_t>(f.k)][1] = T;
    tf[static_cast<size_t>(f.k)][2] = f.z * 1000;
  }
  t.First();
}

void tabla_palanca(TMiDM1& dm, const DatosResultados& d, Sumas& s) {
  ui::DataSet& t = *dm.FB_Fuerzas_Q;
  dm.CargaTablaVacia(t);
  if (d.palanca.hay) {
    const FuerzaAdicional& q = d.palanca;
    t.Append();
    fija(t, "Denominacion", "Q");
    fija(t, "Fx", texto_resultado(q.F));
    fija(t, "z", texto_resultado(q.z));
    fija(t, "My", texto_resultado(q.F * q.z));
    t.Post();
    s.T += q.F;
    s.M += q.F * q.z;
  }
  t.First();
}

// A row of FB_ArmPasiva or FB_Perfil: force, lever arm, moment, resistance, ratio and verdict.
void fila_parte(TMiDM1& dm, ui::DataSet& t, const std::string& nombre, double F, double z,
                double R, Sumas& s) {
  const double ratio = std::fabs(F / R);
  t.Append();
  fija(t, "Denominacion", nombre);
  fija(t, "Fx", texto_resultado(F));
  fija(t, "z", texto_resultado(z));
  fija(t, "My", texto_resultado(F * z));
  fija(t, "R", texto_resultado(R));
  fija(t, "E/R", texto_resultado(ratio));
  dm.EscribeResultadoValido(t, "Resultado", ratio);
  t.Post();
  s.T += F;
  s.M += F * z;
}

void tabla_armadura(TMiDM1& dm, const DatosResultados& d, Sumas& s) {
  ui::DataSet& t = *dm.FB_ArmPasiva;
  dm.CargaTablaVacia(t);
  fila_parte(dm, t, "Armadura", d.armadura.F, d.armadura.z, d.armadura.R, s);
  t.First();
}

void tabla_perfil(TMiDM1& dm, const DatosResultados& d, Sumas& s) {
  ui::DataSet& t = *dm.FB_Perfil;
  dm.CargaTablaVacia(t);
  for (const ParteTR& p : d.partes) fila_parte(dm, t, p.nombre, p.F, p.z, p.R, s);
  t.First();
}

void tabla_equilibrio(TMiDM1& dm, const DatosResultados& d, const Sumas& s) {
  ui::DataSet& t = *dm.FB_Equilibrio;
  dm.CargaTablaVacia(t);
  const auto fila = [&](const char* descripcion, double A, double E, double L) {
    const double equi = std::fabs(A - E);
    t.Append();
    fija(t, "Descripcion", descripcion);
    // Longer than the field: the field keeps its first 40 characters.
    fija(t, "Comprobacion", "(" + texto_fijo2(A) + ") - (" + texto_fijo2(E) +
                                ") = " + texto_fijo2(equi) + " < " + texto_fijo2(L));
    dm.EscribeResultadoValido(t, "Resultado", equi < L ? 0.0 : 1.0);
    t.Post();
  };
  fila("VRd - VEd = Equi < 0.01·E", s.V, d.VzEd, std::fabs(d.VzEd / 100));
  fila("NRd - NEd = Equi < 0.01·E", s.T, d.NEd,
       d.NEd == 0 ? std::fabs(d.VzEd / 100) : std::fabs(d.NEd / 100));
  fila("My,Rd - MyEd = Equi < 0.01·E", s.M, d.MyEd, std::fabs(d.MyEd / 100));
  t.First();
}

// Every table of the phase, in order, from data already checked. FB_Fuerzas_Q is emptied for the
// single-row joints (`filas_simples`) and holds the prying force of FB; FB_ArmPasiva is written
// only for the composite joints.
void escribe_resultados(TMiDM1& dm, const DatosResultados& d, bool filas_simples) {
  Sumas s;
  tabla_resistencia(dm, d);
  tabla_esfuerzos(dm, d, s);
  if (filas_simples) tabla_palanca(dm, d, s);
  if (d.armadura.hay) tabla_armadura(dm, d, s);
  tabla_perfil(dm, d, s);
  tabla_equilibrio(dm, d, s);
}

}  // namespace

void TMiDM1::ResultadosFilasFrontales() {
  const int tipo = TipoUnion();
  DatosResultados d;
  // FB: rows 1 and 2, then the first two rows of the third bolt row; F10B and F20B: the second
  // row lies on the third lines of the model.
  const std::string& rotulo = app::MensajesUniones[159];
  const TNivel_TR& r1 = nivel_con_tornillo(*this, 1);
  const TNivel_TR& r2 = nivel_con_tornillo(*this, 2);
  FilaTR f;
  if (fila_tr(1, rotulo + " 1", r1, "1", f)) d.filas.push_back(f);
  if (fila_tr(2, rotulo + " 2", r2, tipo == kUnionFB ? "2" : "3", f)) d.filas.push_back(f);
  if (tipo == kUnionFB) {
    const TNivel_TR& r3 = nivel_con_tornillo(*this, 3);
    if (fila_tr(3, rotulo + " 3", r3, "3", f)) d.filas.push_back(f);
    if (fila_tr(4, rotulo + " 4", r3, "4", f)) d.filas.push_back(f);
    const TLnCompatibilidad& q = linea_resultados("palanca");
    d.palanca.hay = true;
    d.palanca.F = finito(q.Fx(), "palanca");
    d.palanca.z = finito(q.z(), "palanca");
  }
  d.partes = partes_perfil_tr(*this);
  datos_solicitaciones(*this, d);
  escribe_resultados(*this, d, true);
}

void TMiDM1::ResultadosGruposFrontales() {
  static const char* const kNombres[9] = {"",
                                          "TRgr1 fila 1",
                                          "TRgr1 fila 2",
                                          "TRgr1 fila 3",
                                          "TRgr2 fila 1",
                                          "TRgr2 fila 2",
                                          "TRgr2 fila 3",
                                          "TRgr2 fila 4",
                                          "TRgr2 fila 5"};
  const int tipo = TipoUnion();
  DatosResultados d;
  const TNivel_TR& g1 = nivel_con_tornillo(*this, 1);
  const TNivel_TR& g2 = nivel_con_tornillo(*this, 2);
  for (int k = 1; k <= 8; ++k) {
    FilaTR f;
    if (fila_tr(k, kNombres[k], k <= 3 ? g1 : g2, std::to_string(k), f)) d.filas.push_back(f);
  }
  if (tipo == kUnionF00BC || tipo == kUnionF01BC) {
    const TLnCompatibilidad& a = linea_resultados("armadura");
    const double n = ArmaduraPasiva.n;
    d.armadura.hay = true;
    d.armadura.F = finito(a.Fx() * n, "armadura");
    d.armadura.z = finito(a.z(), "armadura");
    double R = finito(ArmaduraPasiva.CalculaResArmadura() * n, "la resistencia de la armadura");
    if (R == 0) R = kResistenciaArmaduraNulaFrontal;
    d.armadura.R = R;
  }
  d.partes = partes_perfil_tr(*this);
  datos_solicitaciones(*this, d);
  escribe_resultados(*this, d, false);
}

}  // namespace joints
