// Display tables of the joint data module (bolt properties, reinforcement and slab, profile
// strips, design forces) and the handlers that keep the input tables and the joint objects in step.
//
// Every display routine first loads its table's empty image back, then appends its rows (each
// posted before the next) and leaves the table on its first row. Numbers are written as the
// shortest general text with the system's decimal separator; where a routine rounds, it rounds
// half away from zero.
//
// The data-change handlers run inside the dataset's change notification, while a grid edits a
// cell: an accepted value is posted there and then, before the tables are read back into the
// joint objects, so a reader that ends the request leaves the new value stored and the table in
// browse state; a refused one is cancelled, which brings the previous value back, and then ends
// the request naming the row (its label; in DistTR the bolt row and the label) and what it
// admits, the grids of the table marked through the joint window (ui::CampoRechazado). While a
// template or the frame's set-up fills the tables (UnionCargada false) the handlers stay idle:
// the values are kept as written and the loader runs the readers itself once the tables are full.
//
// What a value admits, by its row's label: forces (a label with "[kN" or "[KN") either sign up to
// kEsfuerzoUnion; the reduction factor "X" and the slip factor "mu" above 0 and up to 1; counts
// ("n", "nx", "ny", "nz", "disc") whole numbers from 1 to kCuentaUnion; the diagonal's angle
// "Alfa [sex]" from 0 to 90 degrees; the reinforcement and the profile distances, the gauge "g",
// the gusset parameters "e0/L", "eMin" and "c" 0 or more; the end plate's weld throats "af" and
// "aw" above 0 and no thicker than the plate they weld nor than the profile's flange (af) or web
// (aw), as far as those are known, and the end plate's thickness "t" no thinner than the thicker
// of its throats read (the refusal names that throat); every other value (plate and slab sizes, bolt distances, the
// load factor, the modular ratio) above 0. Sizes and distances (a label with "[mm]") stop at
// kMedidaUnion, the other values at kFactorUnion. A bolt size is "M" and a whole number from 1.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "ui/campos_numericos.hpp"

namespace joints {

namespace {

using Celda = std::pair<const char*, std::string>;

// Appends one posted row.
void agrega_fila(ui::DataSet& t, std::initializer_list<Celda> celdas) {
  t.Append();
  for (const Celda& c : celdas) t.FieldByName(c.first).SetAsString(c.second);
  t.Post();
}

std::string numero(double x) { return formatea_general_sistema(x); }
std::string redondeado(int decimales, double x) {
  return formatea_general_sistema(redondea_decimales(decimales, x));
}

// A property of a bolt as the grid shows it: a bolt without dimensions (one the list and the
// size table both ignore) gives no finite resistance, and its grid shows 0 instead.
std::string propiedad(int decimales, double x) {
  if (!std::isfinite(x)) x = 0;
  return decimales < 0 ? numero(x) : redondeado(decimales, x);
}

// The first word of a label ("ey [mm]" gives "ey").
std::string primera_palabra(const std::string& dato) {
  const std::string t = recorta(dato);
  const std::size_t blanco = t.find(' ');
  return blanco == std::string::npos ? t : t.substr(0, blanco);
}

// Bounds of the values (the rules above): sizes and distances within 10 m (mm), forces and
// moments up to 1e7 kN and kN m, counts up to 1000, other factors up to 1000.
constexpr double kMedidaUnion = 10000.0;
constexpr double kEsfuerzoUnion = 1e7;
constexpr int kCuentaUnion = 1000;
constexpr double kFactorUnion = 1000.0;

// The thickest weld throat `palabra` ("af" or "aw") of the end plate: the plate's and the
// profile's flange or web thickness, those that are known.
double garganta_maxima(const TMiDM1& dm, const std::string& palabra) {
  double tope = kMedidaUnion;
  if (dm.ChapaUnion.t > 0) tope = std::min(tope, dm.ChapaUnion.t);
  if (const TPerfil* p = dm.PerfilBaseActual()) {
    const double pared = palabra == "af" ? p->tf() : p->tw();
    if (pared > 0) tope = std::min(tope, pared);
  }
  return tope;
}

// The thicker of the end plate's weld throats read, with its label ("af [mm]" or "aw [mm]"); 0
// when none is known.
std::pair<double, const char*> garganta_soldada(const TMiDM1& dm) {
  const TChapa& c = dm.ChapaUnion;
  if (c.af <= 0 && c.aw <= 0) return {0.0, ""};
  return c.af >= c.aw ? std::pair{c.af, "af [mm]"} : std::pair{c.aw, "aw [mm]"};
}

// Whether the current record of `tabla` is the end plate's thickness.
bool es_espesor_chapa_frontal(const TMiDM1& dm, const ui::DataSet& tabla,
                              const std::string& palabra) {
  return &tabla == dm.ChapaFrontal && es_union_frontal(dm.TipoUnion()) && palabra == "t";
}

// What the value of the current record of `tabla` admits, by its label (the rules above).
ui::Admite admite_valor(const TMiDM1& dm, const ui::DataSet& tabla, const std::string& dato) {
  const std::string palabra = primera_palabra(dato);
  if (es_espesor_chapa_frontal(dm, tabla, palabra)) {
    const double garganta = garganta_soldada(dm).first;
    if (garganta > 0) return ui::Admite::entre(garganta, kMedidaUnion);
  }
  const double tope = contiene(dato, "[mm]") ? kMedidaUnion : kFactorUnion;
  if (contiene(dato, "[kN") || contiene(dato, "[KN")) return ui::Admite::cualquiera(kEsfuerzoUnion);
  if (palabra == "X" || palabra == "mu") return ui::Admite::mayor_que(0.0, 1.0);
  for (const char* cuenta : {"n", "nx", "ny", "nz", "disc"})
    if (palabra == cuenta) return ui::Admite::entero_entre(1, kCuentaUnion);
  if (palabra == "Alfa" && contiene(dato, "[sex]")) return ui::Admite::entre(0.0, 90.0);
  if (&tabla == dm.Refuerzo || &tabla == dm.DistPerfil) return ui::Admite::no_negativo(tope);
  for (const char* distancia : {"g", "e0/L", "eMin", "c"})
    if (palabra == distancia) return ui::Admite::no_negativo(tope);
  if (&tabla == dm.ChapaFrontal && es_union_frontal(dm.TipoUnion()) &&
      (palabra == "af" || palabra == "aw"))
    return ui::Admite::positivo(garganta_maxima(dm, palabra));
  return ui::Admite::positivo(tope);
}

// How a refusal names the value of the current record: its label, in DistTR after its bolt row.
std::string nombre_valor(const ui::DataSet& tabla) {
  const std::string dato = recorta(tabla.FieldByName("sDato").AsString());
  const ui::Campo* nivel = tabla.FindField("IdTR");
  if (nivel == nullptr || recorta(nivel->AsString()).empty()) return dato;
  return recorta(nivel->AsString()) + ", " + dato;
}

// The refusal of a value cell's text, or "" when the text is accepted.
std::string rechazo_valor(const TMiDM1& dm, const ui::Campo& campo) {
  const ui::DataSet& tabla = campo.conjunto();
  const std::string texto = campo.AsString();
  const ui::Admite admite = admite_valor(dm, tabla, tabla.FieldByName("sDato").AsString());
  double v = 0;
  const ui::LecturaCampo l = ui::interpreta_campo(texto, admite, v);
  if (l == ui::LecturaCampo::Valida) return std::string();
  std::string mensaje = ui::mensaje_campo(nombre_valor(tabla), texto, l, admite);
  // The end plate's thickness says which throat bounds it.
  const auto [garganta, rotulo] = garganta_soldada(dm);
  if (garganta > 0 && !mensaje.empty() &&
      es_espesor_chapa_frontal(dm, tabla, primera_palabra(tabla.FieldByName("sDato").AsString())))
    mensaje += std::string(" La chapa no puede ser más delgada que la garganta \"") + rotulo +
               "\" de su soldadura.";
  return mensaje;
}

// The bolt column accepts "M" (capital) followed by a whole number from 1 written with "." (the
// bolt grid and the bolt rows take the size as an integer: "M20.5" would be posted and then stop
// every later reading of the table).
std::string rechazo_designacion(const TMiDM1&, const ui::Campo& campo) {
  const std::string texto = campo.AsString();
  double x = 0;
  const bool ok = !texto.empty() && texto[0] == 'M' &&
                  ui::interpreta_campo(copia_desde(texto, 2), ui::Admite::entero_desde(1), x) ==
                      ui::LecturaCampo::Valida;
  if (ok) return std::string();
  const ui::DataSet& tabla = campo.conjunto();
  return ui::mensaje_rechazo(recorta(tabla.FieldByName("sDescrip").AsString()), texto,
                             "admite \"M\" seguido de un número entero mayor o igual que 1");
}

using Lectura = void (TMiDM1::*)();

// The common steps of the data-change handlers: only a change of the value field (the field
// definition at `posicion_valor`, from 0, compared by exact name) while the table is edited, and
// only once start-up has made this module the joint data module and while no loader is filling
// the tables (UnionCargada set). An accepted text is posted and the readers run in order, then
// the joint is redrawn when `redibuja`; any other text is cancelled and refused.
void atiende_cambio(TMiDM1& dm, ui::Campo* campo, int posicion_valor,
                    std::string (*rechazo)(const TMiDM1&, const ui::Campo&),
                    std::initializer_list<Lectura> lecturas, bool redibuja) {
  if (MiDM1 != &dm || !dm.UnionCargada || campo == nullptr) return;
  ui::DataSet& tabla = campo->conjunto();
  if (tabla.State() != ui::EstadoDataSet::dsEdit && tabla.State() != ui::EstadoDataSet::dsInsert)
    return;
  if (posicion_valor >= tabla.FieldDefs.Count() ||
      campo->FieldName() != tabla.FieldDefs[posicion_valor].Name)
    return;
  const std::string mensaje = rechazo(dm, *campo);
  if (!mensaje.empty()) {
    const std::string nombre = campo->FieldName();
    tabla.Cancel();
    if (dm.Marco != nullptr) dm.Marco->MarcaTabla(tabla, true);
    throw ui::CampoRechazado(nombre, mensaje);
  }
  if (dm.Marco != nullptr) dm.Marco->MarcaTabla(tabla, false);
  tabla.Post();
  for (Lectura lee : lecturas) (dm.*lee)();
  if (redibuja && dm.Marco != nullptr) dm.Marco->DibujaUnion();
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Bolt property grid

void TMiDM1::LlenaPropiedadesTornillo() {
  CargaTablaVacia(*DatosTR);
  if (Marco != nullptr) {
    Marco->FijaRotulo(7, app::MensajesUniones[16]);
    Marco->FijaRotulo(8, app::MensajesUniones[5]);
  }

  const std::string designacion = Tornillos->Active() && !Tornillos->IsEmpty()
                                      ? recorta(Tornillos->FieldByName("sId").AsString())
                                      : std::string();
  if (designacion.empty()) {
    DatosTR->First();
    return;
  }

  // The size after the letter; one that is not a number counts as 0.
  double d = 0;
  if (!convierte_real(recorta(copia_desde(designacion, 2)), d)) d = 0;
  TTornilloTR* tornillo = nullptr;
  const bool entero = d == std::trunc(d) && std::fabs(d) <= std::numeric_limits<int>::max();
  if (entero) tornillo = ListaTR.BuscaPorDiametro(static_cast<int>(d));
  TTornilloTR sin_datos;  // the bolt shown when the size is not a bolt at all: every property 0
  if (tornillo == nullptr) {
    auto nuevo = std::make_unique<TTornilloTR>();
    if (nuevo->AsignaDiametro(designacion)) {
      tornillo = nuevo.get();
      ListaTR.Add(std::move(nuevo));
    } else {
      tornillo = &sin_datos;
    }
  }

  const std::string id = "M" + numero(d);
  const std::string descripcion = Tornillos->FieldByName("sDescrip").AsString();
  if (Marco != nullptr) {
    Marco->FijaRotulo(7, descripcion + " " + id);
    Marco->FijaRotulo(8, "Distancias " + descripcion);
  }

  const std::string archivo = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
  // decimales < 0: written unrounded.
  const auto fila = [&](int n, double valor, int decimales) {
    agrega_fila(*DatosTR,
                {{"sId", id},
                 {"sDato", lee_ini(archivo, "PropTornillos", "Column[" + entero_a_texto(n) + "]")},
                 {"sValor", propiedad(decimales, valor)}});
  };
  const TTornilloTR& t = *tornillo;
  fila(1, t.d, -1);
  fila(2, t.d0, -1);
  fila(3, t.As, -1);
  fila(4, t.A, -1);
  if (t.cmin != 0) fila(5, t.cmin, -1);
  if (t.k != 0) fila(6, t.k, -1);
  fila(7, t.p, -1);
  if (t.p1 != 0) fila(8, t.p1, -1);
  if (t.p2 != 0) fila(9, t.p2, -1);
  if (t.e != 0) fila(10, t.e, -1);

  fila(11, t.CalculaResTraccion(), DecimalesResultado);
  fila(12, t.CalculaResCortante(), DecimalesResultado);
  if (TipoUnion() != kUnionP00P) {
    fila(13, t.CalculaBetaP(), DecimalesResultado);
    fila(14, t.CalculaResCortanteRelleno(), DecimalesResultado);
    fila(15, t.CalculaPretensado(), DecimalesResultado);
    fila(16, t.CalculaResDeslizamiento(ChapaUnion.mu), DecimalesResultado);
    fila(17, t.CalculaResAplastamiento(ChapaUnion.ClaveAcero, ChapaUnion.t), DecimalesResultado);
  } else {
    // The bolt is a pin through the outer and the inner gusset plates; a plate the joint lacks
    // has no steel and gives 0.
    const TChapa ninguna;
    const TChapa* exteriores = ListaCubrejuntas.BuscaPorNombre("Cartelas exteriores");
    const TChapa* interior = ListaCubrejuntas.BuscaPorNombre("Cartela interior");
    if (exteriores == nullptr) exteriores = &ninguna;
    if (interior == nullptr) interior = &ninguna;
    fila(18, t.CalculaMomentoBulon(), 0);
    fila(21, t.CalculaAplastamientoBulon(exteriores->ClaveAcero, exteriores->t), 0);
    fila(22, t.CalculaAplastamientoBulon(interior->ClaveAcero, interior->t), 0);
    fila(23, t.CalculaResAplastamiento(exteriores->ClaveAcero, exteriores->t), 0);
    fila(24, t.CalculaResAplastamiento(interior->ClaveAcero, interior->t), 0);
  }
  DatosTR->First();
}

// ------------------------------------------------------------------------------------------------
// Reinforcement and slab summary

void TMiDM1::LlenaDatosArmaduraLosa() {
  CargaTablaVacia(*DatosArm);
  agrega_fila(*DatosArm,
              {{"sDato", "As [mm2]"}, {"sValor", numero(ArmaduraPasiva.CalculaAreaBarra())}});
  agrega_fila(*DatosArm,
              {{"sDato", "Fs [kN]"}, {"sValor", numero(ArmaduraPasiva.CalculaResArmadura())}});
  DatosArm->First();

  CargaTablaVacia(*DatosLosa);
  agrega_fila(*DatosLosa,
              {{"sDato", "z [mm]"}, {"sValor", numero(ArmaduraPasiva.CalculaCantoTotal())}});
  agrega_fila(*DatosLosa,
              {{"sDato", "Ac2 [mm2]"}, {"sValor", numero(ArmaduraPasiva.CalculaAreaLosa())}});
  agrega_fila(*DatosLosa,
              {{"sDato", "Fc2 [kN]"}, {"sValor", numero(ArmaduraPasiva.CalculaResLosa())}});
  agrega_fila(*DatosLosa,
              {{"sDato", "Ac1 [mm2]"}, {"sValor", numero(ArmaduraPasiva.CalculaAreaLosa1())}});
  agrega_fila(*DatosLosa,
              {{"sDato", "Fc1 [kN]"}, {"sValor", numero(ArmaduraPasiva.CalculaResLosa1())}});
  DatosLosa->First();
}

// ------------------------------------------------------------------------------------------------
// Profile discretisation: the two flanges and four equal web strips, z from the profile's
// mid-depth, positive downwards (the top flange is at -h/2 + tf/2).

void TMiDM1::CreaDiscretizacion() {
  // Emptied first, so that a profile or steel that cannot be found leaves no strips of the
  // previous profile behind.
  CargaTablaVacia(*Discretizacion);
  const TPerfil* perfil = &PerfilBaseExigido();
  if (TipoUnion() == kUnionF10B) RefuerzoChapa.hc = perfil->hi();

  const TAcero* acero = &AceroExigido(ObtenClaveAceroPerfil());
  if (app::GammaM0 == 0) throw ErrorCalculo("División por cero");
  const double fyd = acero->fy / app::GammaM0;

  const double h = perfil->h(), b = perfil->b(), tw = perfil->tw(), tf = perfil->tf();
  const double hi = perfil->hi();
  const auto tira = [&](const std::string& parte, double ancho, double alto, double z) {
    agrega_fila(*Discretizacion, {{"Parte", parte},
                                  {"b [mm]", numero(ancho)},
                                  {"h [mm]", numero(alto)},
                                  {"z [mm]", numero(z)},
                                  {"fyd [MPa]", redondeado(2, fyd)},
                                  {"R", redondeado(2, ancho * alto * fyd / 1000)}});
  };
  const std::string& alma = app::MensajesUniones[157];
  tira(app::MensajesUniones[155], b, tf, -h / 2 + tf / 2);
  tira(alma + " 1", tw, hi / 4, -3 * hi / 8);
  tira(alma + " 2", tw, hi / 4, -hi / 8);
  tira(alma + " 3", tw, hi / 4, hi / 8);
  tira(alma + " 4", tw, hi / 4, 3 * hi / 8);
  tira(app::MensajesUniones[156], b, tf, h / 2 - tf / 2);
  Discretizacion->First();
}

// ------------------------------------------------------------------------------------------------
// Design and service forces

void TMiDM1::MuestraSolicitaciones() {
  CargaTablaVacia(*SolicitacionesDetalle);
  const TPerfil* perfil = &PerfilBaseExigido();
  const double A = perfil->A(), W = perfil->W();
  const TSolicitaciones& s = SolicitacionesUnion;
  const auto fila = [&](const char* dato, const std::string& valor) {
    agrega_fila(*SolicitacionesDetalle, {{"sDato", dato}, {"sValor", valor}});
  };
  fila("Nsd [KN]", redondeado(DecimalesResultado, s.NEd));
  fila("VEd [KN]", redondeado(DecimalesResultado, s.VEd));
  fila("MEd [KNm]", redondeado(DecimalesResultado, s.MEd));
  fila("X", numero(s.X));
  fila("MII", redondeado(DecimalesResultado, s.CalculaMII(A, W)));
  fila("Vz,Ed [KN]", redondeado(DecimalesResultado, s.CalculaVzEd()));
  fila("My,Ed [KNm]", redondeado(DecimalesResultado, s.CalculaMyEd(A, W)));
  fila("GammaMed", numero(s.GammaMed));
  fila("NE,ser [KN]", redondeado(DecimalesResultado, s.CalculaNEser()));
  fila("VE,ser [KN]", redondeado(DecimalesResultado, s.CalculaVEser()));
  fila("ME,ser [KNm]", redondeado(DecimalesResultado, s.CalculaMEser(A, W)));
  SolicitacionesDetalle->First();
}

// ------------------------------------------------------------------------------------------------
// Handlers of the input tables

void TMiDM1::sArmPasivaDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 1, rechazo_valor, {&TMiDM1::LeeArmaduraLosa}, true);
}

void TMiDM1::sChapaFrontalDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 1, rechazo_valor,
                 {&TMiDM1::LeeChapas, &TMiDM1::LeeTornillosNiveles}, true);
}

void TMiDM1::sDistPerfilDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 2, rechazo_valor,
                 {&TMiDM1::LeeDistanciasPerfil, &TMiDM1::LeeTornillosNiveles}, true);
}

void TMiDM1::sDistTRDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 2, rechazo_valor, {&TMiDM1::LeeTornillosNiveles}, true);
}

void TMiDM1::sRefuerzoDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 1, rechazo_valor, {&TMiDM1::LeeRefuerzo}, true);
}

// The forces change no geometry: nothing is redrawn.
void TMiDM1::sSolicitacionesDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 1, rechazo_valor, {&TMiDM1::LeeSolicitaciones}, false);
}

void TMiDM1::sTornillosDataChange(ui::Campo* campo) {
  atiende_cambio(*this, campo, 1, rechazo_designacion,
                 {&TMiDM1::LlenaPropiedadesTornillo, &TMiDM1::LeeTornillosNiveles}, true);
}

void TMiDM1::TornillosAfterScroll() { LlenaPropiedadesTornillo(); }

void TMiDM1::Timer1Timer() {
  if (Marco != nullptr) Marco->AlternaPagina(2);
}

}  // namespace joints
