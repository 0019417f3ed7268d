#pragma once
// The joint data module `TMiDM1`: every input value and every result of the joint being designed.
// It holds the joint's 43 in-memory tables (text fields of fixed widths, each with its data source
// "s" + table name, "sPerfilbase" spelled with a lower-case "b") and the joint object model
// (modelo_union.hpp) that the engine computes with. One instance lives in `MiDM1`, created at
// program start; the joint frame sets it up once (InicializaDatos).
//
// Input tables are value lists, one value a row; readers find a value by its row position, never
// by its label, so the row order of a template is part of the format. A value that is not a
// number reads as 999.999 and an empty one as 0. What the user types into a value is checked as
// it is entered (the tables' data-change handlers, tablas_uniones.cpp): the whole text a number
// within the range of its row, else refused naming the row, so the readers see only such values
// and the templates' own. Engine results are written as text in the
// system's number format, rounded to DecimalesResultado decimals unless a routine says otherwise.
//
// Every table keeps the image of its empty content (TablaVacia), taken when the frame is set up;
// CargaTablaVacia loads it back to empty the table before it is refilled.
//
// The data module reaches the joint window's controls (joint tag, combos, labels, drawing, pages,
// member chart) through the VistaUnion the frame implements; with no view, joint type 0 and empty
// texts are read and nothing is drawn. The module itself is a ui::ModuloDatos, the hidden form
// the application creates at start, with a timer: the reason this header includes ui/form.hpp
// and ui/componentes.hpp, the engine's only window headers.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "joints/modelo_union.hpp"
#include "ui/componentes.hpp"
#include "ui/dataset.hpp"
#include "ui/form.hpp"

class TSeccion;

namespace joints {

// Decimals of the joint results.
inline constexpr int DecimalesResultado = 2;
// What a value that is not a number reads as.
inline constexpr double kValorNoNumerico = 999.999;

// Joint types (the tag of the joint window's definition roll-out).
inline constexpr int kUnionFB = 101, kUnionF00B = 102, kUnionF01B = 103, kUnionF00BC = 104,
                     kUnionF01BC = 105, kUnionF10B = 106, kUnionF20B = 107, kUnionL00B = 201,
                     kUnionL00BC = 211, kUnionP00P = 251;
inline bool es_union_frontal(int tipo) { return tipo >= 101 && tipo <= 107; }
inline bool es_empalme(int tipo) { return tipo == kUnionL00B || tipo == kUnionL00BC; }

// The thickness class of a steel: the thickness truncated to whole mm, then "t16" (<= 16), "t40"
// (<= 40), "t63" under the CTE (app::CodigoCTE), else "t40" (<= 40), "t80".
std::string clase_espesor(double t);
// The first class of the set in force ("t16" under the CTE, else "t40").
std::string primera_clase_espesor();
// A grade as a combo shows it ("S-355") made a key's grade: every "-" a blank, trimmed.
std::string grado_acero(const std::string& texto_combo);

// The member's M-V interaction as the member check leaves it for the joint window: the points of
// the interaction curve (VRd kN, My,Rd kNm) in the order of the table InteraccionMV, the design
// point (|VEd| kN, |MEd| kNm: the moment as entered, without its second-order part) and whether
// the check passed (its ratio below 1).
struct DiagramaInteraccion {
  std::vector<std::pair<double, double>> curva;
  std::pair<double, double> punto{0, 0};
  bool valido = false;
};

// The joint window as the data module sees it.
class VistaUnion {
 public:
  virtual ~VistaUnion() = default;
  // The joint type: 101 … 107, 201, 211, 251; 0 before a joint is created.
  virtual int TipoUnion() const = 0;
  // The text of ComboBoxEx<n>: 1 profile steel, 2 base profile, 3 and 8 plate steels, 4 bolt
  // grade, 5 reinforcing steel, 6 concrete, 7 diagonal profile.
  virtual std::string TextoCombo(int n) const = 0;
  // The caption of Label<n> (7 and 8, over the bolt grids).
  virtual void FijaRotulo(int n, const std::string& texto) = 0;
  // Redraws the joint picture for the current joint type.
  virtual void DibujaUnion() = 0;
  // Shows page `indice` (from 0) of the result pages when hidden, hides it when shown.
  virtual void AlternaPagina(int indice) = 0;
  // The text of Edit<n> (1 to 3: the serviceability summary of the "ELS" page; 4 and 5: the
  // plate values of the "CHAPA" page).
  virtual void FijaTextoEdit(int n, const std::string& texto) = 0;
  // Shows the member's M-V interaction (the member chart of the "Nudo" page).
  virtual void MuestraInteraccion(const DiagramaInteraccion& diagrama) = 0;
  // Marks the grids that show `tabla` as holding a refused value (`rechazada`) or takes the mark
  // off. A view without grids ignores it.
  virtual void MarcaTabla(ui::DataSet& tabla, bool rechazada) {
    (void)tabla;
    (void)rechazada;
  }
};

// Validity words of the joint results, Spanish until the joint window sets the current
// language's (joint messages 152 to 154).
extern std::string TextoValido;
extern std::string TextoValidoEntreParentesis;
extern std::string TextoNoValido;
// The validity words back to Spanish (a program that has not applied a language yet).
void reinicia_textos_validez();
// TextoValido when the governing ratio is below 1, else TextoNoValido (exactly 1 fails). The
// ratio is tested as given, before any rounding of the shown value.
std::string ResultadoValido(double ratio);
// A result number as the tables show it: rounded to DecimalesResultado decimals (halves away
// from zero), then the shortest general text with the system's separator.
std::string texto_resultado(double x);

class TMiDM1 : public ui::ModuloDatos {
 public:
  // Every table defined with its fields, open and empty; the timer disabled; the events bound.
  TMiDM1();
  ~TMiDM1() override;

  // --- Tables and their data sources ("s" + name).
  // Input tables.
  ui::DataSet *Solicitaciones, *ChapaFrontal, *Tornillos, *DistTR, *DistPerfil, *Refuerzo,
      *ArmPasiva, *Losa;
  // Look-up and display tables.
  ui::DataSet *PerfilBase, *DatosTR, *DatosArm, *DatosLosa, *Discretizacion, *Distancias1,
      *Distancias2, *SolicitacionesDetalle;
  // Result tables.
  ui::DataSet *DistanciasF1_1, *DistanciasF1_2, *DistanciasF1_3, *DistanciasF1_4, *DistanciasF2_1,
      *DistanciasF2_2, *DistanciasF2_3, *DistanciasF2_4, *DistanciasF3_1, *DistanciasF3_2,
      *DistanciasF3_3, *DistanciasF3_4;
  ui::DataSet *NudoAxil, *Nudo, *InteraccionMV, *FB_ResistenciaTR, *FB_EsfuerzosTR, *FB_Fuerzas_Q,
      *FB_Perfil, *FB_ArmPasiva, *FB_Losa, *FB_Equilibrio, *FB_Aplastamiento, *FB_Solicitaciones,
      *FB_Rozamiento, *Chapa, *ChapaLateral;

  ui::DataSource *sSolicitaciones, *sChapaFrontal, *sTornillos, *sDistTR, *sDistPerfil,
      *sRefuerzo, *sArmPasiva, *sLosa;
  ui::DataSource *sPerfilbase, *sDatosTR, *sDatosArm, *sDatosLosa, *sDiscretizacion,
      *sDistancias1, *sDistancias2, *sSolicitacionesDetalle;
  ui::DataSource *sDistanciasF1_1, *sDistanciasF1_2, *sDistanciasF1_3, *sDistanciasF1_4,
      *sDistanciasF2_1, *sDistanciasF2_2, *sDistanciasF2_3, *sDistanciasF2_4, *sDistanciasF3_1,
      *sDistanciasF3_2, *sDistanciasF3_3, *sDistanciasF3_4;
  ui::DataSource *sNudoAxil, *sNudo, *sInteraccionMV, *sFB_ResistenciaTR, *sFB_EsfuerzosTR,
      *sFB_Fuerzas_Q, *sFB_Perfil, *sFB_ArmPasiva, *sFB_Losa, *sFB_Equilibrio,
      *sFB_Aplastamiento, *sFB_Solicitaciones, *sFB_Rozamiento, *sChapa, *sChapaLateral;

  // Interval 100 ms, disabled; nothing enables it.
  ui::Timer* Timer1;

  // The 43 tables, in the order the frame stores their empty images.
  std::vector<ui::DataSet*> Tablas() const;
  // The empty image of each table, by table.
  std::map<const ui::DataSet*, ui::PaqueteDatos> TablaVacia;
  // Stores the present content of every table as its empty image.
  void GuardaTablasVacias();
  // Loads the table's empty image back (an image not stored yet: the table is emptied).
  void CargaTablaVacia(ui::DataSet& tabla);

  // --- The joint object model.
  TL_Aceros ListaAceros;
  TL_Perfiles ListaPerfiles;
  TLista_TR ListaTR;
  TL_NivelesTR ListaNivelesTR;
  TL_Cubrejuntas ListaCubrejuntas;
  TChapa ChapaUnion;
  TSolicitaciones SolicitacionesUnion;
  TArmaduraPasiva ArmaduraPasiva;
  TRefuerzoChapa RefuerzoChapa;
  double Zsup = 0, Zinf = 0, Zcdg = 0;  // mm, from the plate's top edge
  double Alfa = 0;                      // diagonal angle, degrees (F10B, F20B)
  double g = 0;                         // gap between the spliced members, mm
  // True once a template has filled the tables completely; the checks do nothing while false.
  bool UnionCargada = false;
  // The service section of the current end-plate joint (built by CreaSeccionServicio, which the
  // joint drawing runs).
  std::unique_ptr<TSeccion> SeccionUnion;
  // Builds the service section of the current end-plate joint of type `tipo` into SeccionUnion
  // (seccion_servicio_union.cpp states its axes and laws): the base profile (an "IPN" when
  // `texto_perfil`, the profile combo's text, begins so), the bolts, the stiffener or haunch and
  // the slab with its bars and the concrete `hormigon` ("HA-30"); the materials from the folders
  // of the project folder `proyecto` (with its trailing "\"). The old section goes first, so a
  // build that fails leaves none. Returns z_ref (m): the plate's top edge lies at z = -z_ref,
  // z growing downward from the profile's centroid.
  double CreaSeccionServicio(int tipo, const std::string& proyecto,
                             const std::string& texto_perfil, const std::string& hormigon);

  // The joint window (nullptr: none yet).
  VistaUnion* Marco = nullptr;
  int TipoUnion() const { return Marco != nullptr ? Marco->TipoUnion() : 0; }
  std::string TextoCombo(int n) const;
  // The base profile: the one the profile combo names (trimmed); nullptr when there is none.
  TPerfil* PerfilBaseActual() const;
  // The key of the profile steel: the profile-steel combo's grade followed by the first thickness
  // class of the code in force ("S 275t40"; the profile's thickness plays no part).
  std::string ObtenClaveAceroPerfil() const;
  // The bolt row checked in place `fila` (1 to 3) for the current joint type: FB joint messages
  // 49, 50, 51; F10B and F20B 49, 50; F00B … F01BC 74, 75; splices 79, 80; P00P the first and
  // second rows of the list. nullptr for a place the type does not have; a row the type has and
  // the list lacks ends the request naming it.
  TNivel_TR* NivelComprobado(int fila) const;
  // The look-ups every check needs, each ending the request with a message that names what is
  // missing: the base profile ("No se encontró el perfil <combo text>"), a steel by its key
  // (AvisoAcero), a plate of ListaCubrejuntas ("No se encontró la chapa <name>") and the bolt row
  // named by joint message n ("No se encontró la fila de tornillos <name>").
  const TPerfil& PerfilBaseExigido() const;
  const TAcero& AceroExigido(const std::string& clave) const;
  const TChapa& ChapaExigida(const std::string& nombre) const;
  TNivel_TR& NivelExigido(int mensaje) const;
  // The 29 profile property titles while the profile families load (section "DBGrid1" of the
  // language file, keys "Column[1]" … "Column[29]").
  std::vector<std::string> TitulosPerfiles;

  // The data module's share of setting the joint frame up: partial factors and bolt factors read
  // and then fixed, the empty images stored, the six profile families loaded (their names into
  // `nombres_perfiles`, one a line), the bolt and steel lists built, the end plate and the design
  // forces emptied.
  void InicializaDatos(std::string& nombres_perfiles);

  // --- Lists (steels, bolts, profiles) and the bolt steel.
  // The steel list of the code in force (listas_uniones.cpp). CodigoListaAceros is the code switch
  // (app::CodigoCTE) it was built for, -1 before the first: the thickness classes of the keys
  // follow the code in force, so ActualizaListaAceros builds the list again when the
  // configuration or a project has changed the code since (true when it did).
  void CreaListaAceros();
  bool ActualizaListaAceros();
  int CodigoListaAceros = -1;
  // Where the list holds a key, as a message says it: the bolt grades ("A…") of the
  // national-parameter file's table, the structural steels of the steel-grade file's table of
  // the code the list was built for with its thickness classes; each file as the user reads it.
  std::string OrigenAcero(const std::string& clave) const;
  // "No se encontró el acero <key>[ <de>] en <OrigenAcero(key)>."
  std::string AvisoAcero(const std::string& clave, const std::string& de = "") const;
  void CreaListaTornillos();
  void CargaTablaPerfiles(const std::string& archivo, const std::string& cabecera,
                          std::string& nombres, int ancho_nombre, const std::string& imagen);
  void AsignaAceroTornillos();

  // --- Readers of the input tables.
  void LeeSolicitaciones();
  void LeeChapas();
  void LeeRefuerzo();
  void LeeArmaduraLosa();
  void LeeDistanciasPerfil();
  void LeeTornillosNiveles();

  // --- Bolt-row geometry, positions and their tables.
  void CalculaGeometriaNiveles();
  void CalculaCoordenadasTR();
  void MuestraPosicionesTornillos();

  // --- Distance checks: the twelve DistanciasF tables (kinds 1 distances, 2 bearing factors,
  // 3 machinery clearances, 4 long joint or pin plates, for each checked row) and the factors
  // stored in the bolt rows.
  void CompruebaDistancias();

  // --- The compatibility model of the current joint into MatrizCompatibilidad.
  void CreaMatrizCompatibilidad();

  // --- The joint calculation: the compatibility model built (or, for a splice on the elastic
  // distribution, its service fields refreshed), solved, and the result tables filled by joint
  // type. Nothing while UnionCargada is false or for joint types 0 and 251.
  void CalculaUnion();
  // Phase 2 of a splice on the elastic distribution: the element list emptied and refilled by the
  // cover-plate model (201) or the cracked composite section (211), and the service fields of the
  // matrix's bolt and slab lines written.
  void ModeloServicioEmpalme();
  // Result tables of the end-plate joints with single rows (101, 106, 107) and with bolt-row
  // groups (102 to 105): bolt resistance and forces, prying (101), reinforcement (104, 105),
  // member parts and equilibrium; then, for every end-plate joint, bearing, preload and slip with
  // the serviceability summary.
  void ResultadosFilasFrontales();
  void ResultadosGruposFrontales();
  void ResultadosServicioFrontales();
  // Result tables of the splices: bolt resistance and forces, reinforcement and slab layers (211)
  // and equilibrium; then bearing and the service slip check with its recomputed service model.
  void ResultadosEmpalme();
  void ResultadosServicioEmpalme();

  // Named values of the calculation (cover-plate models, yield-line patterns).
  TL_Elementos ListaElementos;
  // Bolt-row forces of the last calculation: 9 × 3 after every solution, row k (1 to 8) holding
  // in column 1 the row's tension Tt,Ed (kN) and in column 2 its z (mm); row 0 and column 0 stay 0.
  std::vector<std::vector<double>> TablaFuerzasTR;

  // Writes ResultadoValido(ratio) into field `campo` of the record being appended or edited and
  // keeps the verdict for the window's colouring (which follows the check, not the word).
  void EscribeResultadoValido(ui::DataSet& tabla, int campo, double ratio);
  void EscribeResultadoValido(ui::DataSet& tabla, const std::string& campo, double ratio);
  // True when the check written into record `registro` (from 0, stored order) and field `campo`
  // of the table failed.
  bool ResultadoNoValido(const ui::DataSet& tabla, int registro, int campo) const;

  // --- The member check: its plastic resistances and the M-V interaction (Nudo, InteraccionMV and
  // the chart), or the chord checks of F10B/F20B, or the gusset-plate checks of P00P (NudoAxil).
  void CalculaNudoInteraccion();
  // --- The plate checks: the end plate's yield-line mechanisms (end-plate joints, Chapa) or the
  // net sections and block tearing of the spliced member and its cover plates (ChapaLateral).
  void CompruebaChapas();

  // --- Display tables.
  void LlenaPropiedadesTornillo();
  void LlenaDatosArmaduraLosa();
  void CreaDiscretizacion();
  void MuestraSolicitaciones();

  // --- Events.
  void sArmPasivaDataChange(ui::Campo* campo);
  void sChapaFrontalDataChange(ui::Campo* campo);
  void sDistPerfilDataChange(ui::Campo* campo);
  void sDistTRDataChange(ui::Campo* campo);
  void sRefuerzoDataChange(ui::Campo* campo);
  void sSolicitacionesDataChange(ui::Campo* campo);
  void sTornillosDataChange(ui::Campo* campo);
  void TornillosAfterScroll();
  void Timer1Timer();

 private:
  // The branches of the member check and of the plate checks.
  void ComprobacionesCordon();
  void ComprobacionesCartelas();
  void ComprobacionChapaFrontal();
  void ComprobacionCubrejuntas();
  // Failed checks by table: (record, field) pairs.
  std::map<const ui::DataSet*, std::set<std::pair<int, int>>> resultados_no_validos_;
  // The bearing-factor table (kind 2) and the long-joint or pin-plate table (kind 4) of the bolt
  // row checked in place `fila`, with the factors they store in the row.
  void TablaFactoresAplastamiento(int fila, TNivel_TR& nivel, ui::DataSet& tabla);
  void TablaUnionLarga(int fila, TNivel_TR& nivel, ui::DataSet& tabla);
  // The nested reader of CargaTablaPerfiles: the block's profile lines.
  void LeeTablaPerfiles(TArchivoTexto& f, const std::string& archivo, std::string& nombres,
                        int ancho_nombre, const std::string& imagen);
};

// The joint data module (nullptr until program start creates it).
extern TMiDM1* MiDM1;

// A steel looked for without the data module, whose list holds the steels: the message that says
// so, naming the key.
std::string aviso_acero_sin_modulo(const std::string& clave);

}  // namespace joints
