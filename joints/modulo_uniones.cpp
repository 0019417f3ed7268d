/*
 * Builds the data module behind the joint forms and answers the questions the checks put to it.
 * The constructor creates the text tables with their data sources, links the bolt distances to the
 * selected bolt row and then attaches the events. GuardaTablasVacias keeps a snapshot of each
 * table, to be taken while they are empty, and CargaTablaVacia puts it back before a table is
 * refilled. EscribeResultadoValido writes a verdict and records the failing cell in
 * resultados_no_validos_, which ResultadoNoValido reads. The remaining methods turn combo texts,
 * row numbers and thicknesses into list keys, and the "Exigido" look-ups end the request when the
 * key is missing.
 */
#include "joints/modulo_uniones.hpp"

#include <initializer_list>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "section/seccion.hpp"

namespace joints {

// The constructor does not set this pointer, so whoever creates the module must assign it. The
// strength methods of the plates and the reinforcement read their steels through it and end the
// request while it is null.
TMiDM1* MiDM1 = nullptr;

// These three texts can be changed at run time. ResultadoValido returns a copy of the current one,
// so cells already written keep their old wording when a text changes.
std::string TextoValido = "VÁLIDO";
std::string TextoValidoEntreParentesis = "(VÁLIDO)";
std::string TextoNoValido = "NO VÁLIDO";

// Repeats the initial values given above, so a change of wording has to be made in both places.
void reinicia_textos_validez() {
  TextoValido = "VÁLIDO";
  TextoValidoEntreParentesis = "(VÁLIDO)";
  TextoNoValido = "NO VÁLIDO";
}

// The comparison is strict: 0.99 passes, exactly 1 does not. A ratio that is not a number compares
// false and so also gives TextoNoValido.
std::string ResultadoValido(double ratio) { return ratio < 1 ? TextoValido : TextoNoValido; }

// Rounds first and formats afterwards, so the text shows the value to DecimalesResultado decimals.
// The result is meant for display; ratios are judged on the unrounded number in ResultadoValido.
std::string texto_resultado(double x) {
  return formatea_general_sistema(redondea_decimales(DecimalesResultado, x));
}

namespace {

// One column of a table: its field name, which is also the key for FieldByName, and the width of
// its text field.
struct DefTexto {
  const char* nombre;
  int ancho;
};

// A table of text fields, open and empty, with its data source "s" + name.
ui::DataSet* crea_tabla(ui::ModuloDatos& modulo, const std::string& nombre,
                        const std::vector<DefTexto>& campos, ui::DataSource*& fuente,
                        const std::string& nombre_fuente = "") {
  // The fields have to be defined before CreateDataSet, which builds the table from them.
  auto* t = modulo.crea_componente<ui::DataSet>(nombre);
  for (const DefTexto& c : campos) t->FieldDefs.Add(c.nombre, ui::TipoCampo::ftString, c.ancho);
  t->CreateDataSet();
  // PerfilBase is the one table that passes its own source name, "sPerfilbase" with a small b,
  // because the rule "s" + name would give "sPerfilBase".
  fuente =
      modulo.crea_componente<ui::DataSource>(nombre_fuente.empty() ? "s" + nombre : nombre_fuente);
  fuente->SetDataSet(t);
  return t;
}

}  // namespace

// Tables come first, then the master link and the events, since both need the data sources to
// exist. Handlers are attached last, so none of them runs while the tables are still being built.
// Every field is text, numeric columns included, so readers have to convert the values themselves.
TMiDM1::TMiDM1() {
  Name = "MiDM1";
  Visible = false;

  // Input tables.
  Solicitaciones =
      crea_tabla(*this, "Solicitaciones", {{"sDato", 20}, {"sValor", 20}}, sSolicitaciones);
  ChapaFrontal = crea_tabla(*this, "ChapaFrontal", {{"sDato", 20}, {"sValor", 20}}, sChapaFrontal);
  Tornillos = crea_tabla(*this, "Tornillos", {{"sDescrip", 20}, {"sId", 20}}, sTornillos);
  DistTR = crea_tabla(*this, "DistTR", {{"IdTR", 50}, {"sDato", 50}, {"sValor", 50}}, sDistTR);
  DistPerfil =
      crea_tabla(*this, "DistPerfil", {{"sId", 50}, {"sDato", 50}, {"sValor", 50}}, sDistPerfil);
  Refuerzo = crea_tabla(*this, "Refuerzo", {{"sDato", 20}, {"sValor", 20}}, sRefuerzo);
  ArmPasiva = crea_tabla(*this, "ArmPasiva", {{"sDato", 20}, {"sValor", 20}}, sArmPasiva);
  Losa = crea_tabla(*this, "Losa", {{"sDato", 20}, {"sValor", 20}}, sLosa);
  // The bolt distances show the rows of the bolt row selected in Tornillos.
  DistTR->SetIndexFieldNames("IdTR");
  // A distance row belongs to the bolt row whose sDescrip equals its IdTR. The link is by text, so
  // a renamed bolt row loses its distances unless IdTR is changed with it.
  DistTR->SetMasterFields("sDescrip");
  DistTR->SetMasterSource(sTornillos);

  // Look-up and display tables.
  PerfilBase =
      crea_tabla(*this, "PerfilBase", {{"Id", 50}, {"sDato", 20}, {"sValor", 10}, {"sImage", 250}},
                 sPerfilbase, "sPerfilbase");
  DatosTR = crea_tabla(*this, "DatosTR", {{"sId", 20}, {"sDato", 20}, {"sValor", 20}}, sDatosTR);
  DatosArm = crea_tabla(*this, "DatosArm", {{"sDato", 20}, {"sValor", 20}}, sDatosArm);
  DatosLosa = crea_tabla(*this, "DatosLosa", {{"sDato", 20}, {"sValor", 20}}, sDatosLosa);
  Discretizacion = crea_tabla(
      *this, "Discretizacion",
      {{"Parte", 50}, {"b [mm]", 20}, {"h [mm]", 20}, {"z [mm]", 20}, {"fyd [MPa]", 20}, {"R", 20}},
      sDiscretizacion);
  Distancias1 = crea_tabla(
      *this, "Distancias1",
      {{"Elemento", 20}, {"ny", 20},   {"ey", 20},  {"py", 20},   {"my", 20}, {"nz", 20},
       {"ez", 20},       {"pz", 20},   {"mz", 20},  {"pz12", 20}, {"z", 20},  {"Zsup", 20},
       {"Zinf", 20},     {"Zcdg", 20}, {"nx", 20},  {"ex", 20},   {"px", 20}, {"exb", 20},
       {"py0", 20},      {"eyi", 20},  {"eyb", 20}, {"ezb", 20},  {"e4", 20}, {"x", 20},
       {"mx", 20},       {"a", 20},    {"c", 20}},
      sDistancias1);
  Distancias2 = crea_tabla(*this, "Distancias2",
                           {{"Elemento", 20},
                            {"ny", 20},
                            {"ey", 20},
                            {"py", 20},
                            {"my", 20},
                            {"nz", 20},
                            {"ez", 20},
                            {"pz", 20},
                            {"mz", 20},
                            {"z", 20},
                            {"Zsup", 20},
                            {"Zinf", 20},
                            {"Zcdg", 20}},
                           sDistancias2);
  SolicitacionesDetalle = crea_tabla(*this, "SolicitacionesDetalle",
                                     {{"sDato", 50}, {"sValor", 50}}, sSolicitacionesDetalle);

  // Result tables of the distance checks and of the joint calculation.
  const auto columnas_c = [](int n) {
    // Gives the first n generic columns, so n = 8 yields C01 to C08. The name array has nine
    // entries and n is not checked against it, so n must stay within 0 to 9.
    std::vector<DefTexto> c;
    static const char* const nombres[] = {"C01", "C02", "C03", "C04", "C05",
                                          "C06", "C07", "C08", "C09"};
    for (int i = 0; i < n; ++i) c.push_back({nombres[i], 50});
    return c;
  };
  // Captures by reference, which is sound because it is called solely inside this constructor.
  const auto tabla_c = [&](const std::string& nombre, int n, ui::DataSource*& fuente) {
    return crea_tabla(*this, nombre, columnas_c(n), fuente);
  };
  DistanciasF1_1 = tabla_c("DistanciasF1_1", 9, sDistanciasF1_1);
  DistanciasF1_2 = tabla_c("DistanciasF1_2", 9, sDistanciasF1_2);
  DistanciasF1_3 = tabla_c("DistanciasF1_3", 9, sDistanciasF1_3);
  DistanciasF1_4 = tabla_c("DistanciasF1_4", 9, sDistanciasF1_4);
  DistanciasF2_1 = tabla_c("DistanciasF2_1", 9, sDistanciasF2_1);
  DistanciasF2_2 = tabla_c("DistanciasF2_2", 9, sDistanciasF2_2);
  DistanciasF2_3 = tabla_c("DistanciasF2_3", 9, sDistanciasF2_3);
  DistanciasF2_4 = tabla_c("DistanciasF2_4", 9, sDistanciasF2_4);
  DistanciasF3_1 = tabla_c("DistanciasF3_1", 9, sDistanciasF3_1);
  DistanciasF3_2 = tabla_c("DistanciasF3_2", 9, sDistanciasF3_2);
  DistanciasF3_3 = tabla_c("DistanciasF3_3", 9, sDistanciasF3_3);
  DistanciasF3_4 = tabla_c("DistanciasF3_4", 9, sDistanciasF3_4);
  NudoAxil = tabla_c("NudoAxil", 9, sNudoAxil);
  Nudo = crea_tabla(*this, "Nudo",
                    {{"Npl.Rd", 20},
                     {"My,pl,Rd", 20},
                     {"m", 20},
                     {"Vpl,Rd", 20},
                     {"v", 20},
                     {"Rho", 20},
                     {"MV,Rd", 20},
                     {"My,Ed/MV,Rd", 20}},
                    sNudo);
  InteraccionMV =
      crea_tabla(*this, "InteraccionMV",
                 {{"Fila", 20}, {"Rho", 20}, {"VRd", 20}, {"My,Rd", 20}, {"v", 20}, {"m", 20}},
                 sInteraccionMV);
  FB_ResistenciaTR = crea_tabla(*this, "FB_ResistenciaTR",
                                {{"Denominacion", 40},
                                 {"FV,Ed", 20},
                                 {"Ft,Ed", 20},
                                 {"Ed/Rd", 20},
                                 {"FtEd/FtRd", 20},
                                 {"Resultado", 20}},
                                sFB_ResistenciaTR);
  FB_EsfuerzosTR = crea_tabla(
      *this, "FB_EsfuerzosTR",
      {{"Denominacion", 40}, {"FV,Ed", 20}, {"Tt,Ed", 20}, {"z", 20}, {"My", 20}}, sFB_EsfuerzosTR);
  FB_Fuerzas_Q =
      crea_tabla(*this, "FB_Fuerzas_Q", {{"Denominacion", 40}, {"Fx", 20}, {"z", 20}, {"My", 20}},
                 sFB_Fuerzas_Q);
  FB_Perfil = crea_tabla(*this, "FB_Perfil",
                         {{"Denominacion", 40},
                          {"Fx", 20},
                          {"z", 20},
                          {"My", 20},
                          {"R", 20},
                          {"E/R", 20},
                          {"Resultado", 20}},
                         sFB_Perfil);
  FB_ArmPasiva = crea_tabla(*this, "FB_ArmPasiva",
                            {{"Denominacion", 40},
                             {"Fx", 20},
                             {"z", 20},
                             {"My", 20},
                             {"R", 20},
                             {"E/R", 20},
                             {"Resultado", 20}},
                            sFB_ArmPasiva);
  FB_Losa = crea_tabla(*this, "FB_Losa",
                       {{"Denominacion", 40},
                        {"Fx", 20},
                        {"z", 20},
                        {"My", 20},
                        {"Sigma1", 20},
                        {"z1", 20},
                        {"Sigma2", 20},
                        {"z2", 20},
                        {"Max(Sigma)/fcd", 20},
                        {"Resultado", 20}},
                       sFB_Losa);
  FB_Equilibrio =
      crea_tabla(*this, "FB_Equilibrio",
                 {{"Descripcion", 50}, {"Comprobacion", 40}, {"Resultado", 20}}, sFB_Equilibrio);
  // Field names are created exactly as typed, including the space at the end of "FV,Ed/Fb,Rd ".
  // The leading space of " As [mm2]" in the next table is likewise part of its name.
  FB_Aplastamiento = crea_tabla(*this, "FB_Aplastamiento",
                                {{"Descripcion", 40},
                                 {"Fb,Rd,max", 20},
                                 {"a·k1/2.5", 20},
                                 {"ßLf", 20},
                                 {"Fb,Rd", 20},
                                 {"FV,Ed", 20},
                                 {"FV,Ed/Fb,Rd ", 20},
                                 {"Resultado", 20}},
                                sFB_Aplastamiento);
  FB_Solicitaciones = crea_tabla(*this, "FB_Solicitaciones",
                                 {{"Descripcion", 40},
                                  {" As [mm2]", 20},
                                  {"z", 20},
                                  {"Fx,ser", 20},
                                  {"Fp,C", 20},
                                  {"Fx,ser/(Fp,C/GammaM3,ser)", 20},
                                  {"Resultado", 20}},
                                 sFB_Solicitaciones);
  FB_Rozamiento = crea_tabla(*this, "FB_Rozamiento",
                             {{"Descripcion", 40},
                              {"Fs,Rd,ser", 20},
                              {"ny", 20},
                              {"nz", 20},
                              {"VRd,ser", 20},
                              {"Resultado", 20}},
                             sFB_Rozamiento);
  Chapa =
      crea_tabla(*this, "Chapa",
                 {{"Elemento", 40}, {"MEd", 50}, {"MEd/Mpl,Rd", 50}, {"Resultado", 20}}, sChapa);
  // Has eight generic columns where the distance tables and NudoAxil have nine, so there is no C09
  // to write to.
  ChapaLateral = tabla_c("ChapaLateral", 8, sChapaLateral);

  // Events.
  sArmPasiva->OnDataChange = [this](ui::Campo* c) { sArmPasivaDataChange(c); };
  // Shares the handler of sArmPasiva, so a change in either the slab or the reinforcement input
  // runs the same code.
  sLosa->OnDataChange = [this](ui::Campo* c) { sArmPasivaDataChange(c); };
  sChapaFrontal->OnDataChange = [this](ui::Campo* c) { sChapaFrontalDataChange(c); };
  sDistPerfil->OnDataChange = [this](ui::Campo* c) { sDistPerfilDataChange(c); };
  sDistTR->OnDataChange = [this](ui::Campo* c) { sDistTRDataChange(c); };
  sRefuerzo->OnDataChange = [this](ui::Campo* c) { sRefuerzoDataChange(c); };
  sSolicitaciones->OnDataChange = [this](ui::Campo* c) { sSolicitacionesDataChange(c); };
  sTornillos->OnDataChange = [this](ui::Campo* c) { sTornillosDataChange(c); };
  // This one hangs on the table itself, not on its data source, and comes in addition to the
  // OnDataChange of sTornillos.
  Tornillos->AfterScroll = [this] { TornillosAfterScroll(); };

  // The timer starts disabled and gets its handler last, so it cannot fire before the handler is
  // in place. Nothing in the constructor enables it.
  Timer1 = crea_componente<ui::Timer>("Timer1");
  Timer1->Interval = 100;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this] { Timer1Timer(); };
}

TMiDM1::~TMiDM1() {
  // The test keeps the destruction of a second instance from unregistering the module in use. Once
  // the pointer is null, steel look-ups from the object model end with aviso_acero_sin_modulo
  // instead of reaching a destroyed object.
  if (MiDM1 == this) MiDM1 = nullptr;
}

// Lists each table the constructor creates. A new table must be added here too: without it
// GuardaTablasVacias stores no snapshot and CargaTablaVacia falls back to EmptyDataSet.
std::vector<ui::DataSet*> TMiDM1::Tablas() const {
  return {PerfilBase,
          DatosTR,
          ChapaFrontal,
          Tornillos,
          DistTR,
          DistPerfil,
          Distancias1,
          Distancias2,
          DistanciasF1_1,
          DistanciasF1_2,
          DistanciasF1_3,
          DistanciasF1_4,
          DistanciasF2_1,
          DistanciasF2_2,
          DistanciasF2_3,
          DistanciasF2_4,
          DistanciasF3_1,
          DistanciasF3_2,
          DistanciasF3_3,
          DistanciasF3_4,
          Refuerzo,
          Discretizacion,
          InteraccionMV,
          Nudo,
          Solicitaciones,
          SolicitacionesDetalle,
          FB_ResistenciaTR,
          FB_EsfuerzosTR,
          FB_Fuerzas_Q,
          FB_Perfil,
          FB_Equilibrio,
          FB_Aplastamiento,
          FB_Solicitaciones,
          FB_Rozamiento,
          Chapa,
          ArmPasiva,
          DatosArm,
          FB_ArmPasiva,
          Losa,
          NudoAxil,
          ChapaLateral,
          DatosLosa,
          FB_Losa};
}

// Copies whatever the tables hold at the time, so it must run before any of them is filled;
// otherwise CargaTablaVacia would bring those rows back. A second call replaces the earlier
// snapshots.
void TMiDM1::GuardaTablasVacias() {
  for (ui::DataSet* t : Tablas()) {
    t->CheckBrowseMode();
    TablaVacia[t] = t->Data();
  }
}

// Acts on the current record, which must already be in edit or insert state for the field to be
// written. The failing cell is remembered by position, not by its text, so the mark does not
// depend on the wording of TextoNoValido.
void TMiDM1::EscribeResultadoValido(ui::DataSet& tabla, int campo, double ratio) {
  tabla.Fields[campo].SetAsString(ResultadoValido(ratio));
  // Gives a zero-based record index. A row being inserted is not yet counted, so with 3 stored
  // rows it gets index 3, which holds for rows added at the end. Otherwise RecNo counts from 1,
  // and the third row gives 2.
  const int registro = tabla.State() == ui::EstadoDataSet::dsInsert ? tabla.RecordCount()
                                                                     : tabla.RecNo() - 1;
  auto& fallos = resultados_no_validos_[&tabla];
  // Must stay the same test as in ResultadoValido, so that text and mark agree. Erasing on success
  // clears the mark of a cell that failed earlier and is now rewritten with a passing ratio.
  if (ratio < 1)
    fallos.erase({registro, campo});
  else
    fallos.insert({registro, campo});
}

void TMiDM1::EscribeResultadoValido(ui::DataSet& tabla, const std::string& campo, double ratio) {
  EscribeResultadoValido(tabla, tabla.FieldByName(campo).Index(), ratio);
}

// Takes the record counted from 0, as EscribeResultadoValido stores it. A table or cell with no
// recorded failure gives false. It uses find because the method is const and must not create an
// entry.
bool TMiDM1::ResultadoNoValido(const ui::DataSet& tabla, int registro, int campo) const {
  const auto i = resultados_no_validos_.find(&tabla);
  return i != resultados_no_validos_.end() && i->second.count({registro, campo}) > 0;
}

// The failure marks go together with the rows; left behind, they would flag cells of the next
// results that land on the same positions.
void TMiDM1::CargaTablaVacia(ui::DataSet& tabla) {
  resultados_no_validos_.erase(&tabla);
  // A pending edit or insert is dropped, not stored, before the contents are replaced.
  if (tabla.State() == ui::EstadoDataSet::dsEdit || tabla.State() == ui::EstadoDataSet::dsInsert)
    tabla.Cancel();
  const auto i = TablaVacia.find(&tabla);
  if (i != TablaVacia.end())
    tabla.SetData(i->second);
  else
    tabla.EmptyDataSet();
}

// Without a frame the text is empty, so callers that build a key from it end up in their own "not
// found" path instead of dereferencing a null Marco.
std::string TMiDM1::TextoCombo(int n) const {
  return Marco != nullptr ? Marco->TextoCombo(n) : std::string();
}

// The combo text is trimmed because the list compares names exactly. The result may be nullptr,
// and it points into ListaPerfiles, so it must not be kept after that list is cleared or reloaded.
TPerfil* TMiDM1::PerfilBaseActual() const {
  return ListaPerfiles.BuscaPorNombre(recorta(TextoCombo(2)));
}

// Uses the first thickness class whatever the profile's real thickness. A combo text "S-275" gives
// "S 275t16" when CodigoCTE is not 0 and "S 275t40" when it is.
std::string TMiDM1::ObtenClaveAceroPerfil() const {
  return grado_acero(TextoCombo(1)) + primera_clase_espesor();
}

const TPerfil& TMiDM1::PerfilBaseExigido() const {
  const TPerfil* p = PerfilBaseActual();
  if (p == nullptr) throw ErrorPeticion("No se encontró el perfil " + recorta(TextoCombo(2)));
  return *p;
}

// A free function, because acero_de_lista needs the message precisely when there is no module
// object to ask.
std::string aviso_acero_sin_modulo(const std::string& clave) {
  return "No se encontró el acero \"" + clave +
         "\": sin el módulo de datos de las uniones no hay lista de aceros.";
}

// The reference is to an item owned by ListaAceros and is valid while that item stays in the list.
const TAcero& TMiDM1::AceroExigido(const std::string& clave) const {
  const TAcero* a = ListaAceros.BuscaPorNombre(clave);
  if (a == nullptr) throw ErrorPeticion(AvisoAcero(clave));
  return *a;
}

const TChapa& TMiDM1::ChapaExigida(const std::string& nombre) const {
  const TChapa* c = ListaCubrejuntas.BuscaPorNombre(nombre);
  if (c == nullptr) throw ErrorPeticion("No se encontró la chapa " + nombre);
  return *c;
}

// `mensaje` is an index into app::MensajesUniones, whose text serves as the row's name. Rows must
// therefore be stored under exactly that text, and the index itself is not checked here. The row
// comes back modifiable although the method is const, since the list holds pointers.
TNivel_TR& TMiDM1::NivelExigido(int mensaje) const {
  const std::string& nombre = app::MensajesUniones[mensaje];
  TNivel_TR* nivel = ListaNivelesTR.BuscaPorNombre(nombre);
  if (nivel == nullptr) throw ErrorPeticion("No se encontró la fila de tornillos " + nombre);
  return *nivel;
}

// Maps a row number, counted from 1, to the bolt row checked for the current joint type. A number
// or type with no such row gives nullptr, while a row that should exist but is not in the list
// ends the request through NivelExigido. Callers must handle both outcomes.
TNivel_TR* TMiDM1::NivelComprobado(int fila) const {
  const int tipo = TipoUnion();
  // This type takes its rows by position instead of by name, so the order in which they were added
  // matters. Row 2 gives nullptr when the list holds just one.
  if (tipo == kUnionP00P)
    return fila >= 1 && fila <= 2 && fila <= ListaNivelesTR.Count()
               ? ListaNivelesTR.GetItem(fila - 1)
               : nullptr;
  int mensaje = 0;
  // Each base is one less than the first message index: row 3 of kUnionFB gives 51, row 1 of the
  // other end-plate types gives 74 and row 2 of the splices gives 80. FB, F10B and F20B are tested
  // before es_union_frontal, so they keep their own names whatever it returns for them. The splice
  // test relies on the constants from kUnionL00B to kUnionL00BC being consecutive.
  if (tipo == kUnionFB)
    mensaje = fila >= 1 && fila <= 3 ? 48 + fila : 0;
  else if (tipo == kUnionF10B || tipo == kUnionF20B)
    mensaje = fila >= 1 && fila <= 2 ? 48 + fila : 0;
  else if (es_union_frontal(tipo))
    mensaje = fila >= 1 && fila <= 2 ? 73 + fila : 0;
  else if (tipo >= kUnionL00B && tipo <= kUnionL00BC)
    mensaje = fila >= 1 && fila <= 2 ? 78 + fila : 0;
  // 0 stands for "no row" and is filtered out here, so it is not used as a message index.
  if (mensaje == 0) return nullptr;
  return &NivelExigido(mensaje);
}

// With CodigoCTE set, 16.9 becomes 16 and gives "t16", 17 gives "t40" and 41 gives "t63"; without
// it, 40 gives "t40" and 41 gives "t80". The last class has no upper limit. The result is appended
// to grado_acero to form a key of ListaAceros, so the spelling must match the keys there.
std::string clase_espesor(double t) {
  const long long e = static_cast<long long>(t);  // truncated to whole mm first
  if (app::CodigoCTE != 0) return e <= 16 ? "t16" : e <= 40 ? "t40" : "t63";
  return e <= 40 ? "t40" : "t80";
}

// Has to name the thinnest class that clase_espesor can return for the same code.
std::string primera_clase_espesor() { return app::CodigoCTE != 0 ? "t16" : "t40"; }

// Works on a copy and replaces every hyphen, so "S-275" becomes "S 275". Trimming lets the
// thickness class follow directly, as in "S 275t40". Reinforcing steels must not pass through
// here: "B-500-S" would become "B 500 S", while their keys keep the hyphens.
std::string grado_acero(const std::string& texto_combo) {
  std::string g = texto_combo;
  for (char& c : g)
    if (c == '-') c = ' ';
  return recorta(g);
}

}  // namespace joints
