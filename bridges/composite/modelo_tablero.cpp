// The deck model's globals and their reset.

#include "bridges/composite/modelo_tablero.hpp"

#include "bridges/composite/proceso_constructivo.hpp"

// Gives the deck model's shared globals their one definition and start value, and returns them to
// that state between jobs. Data passes through them rather than through arguments: readers fill
// them and the model writers read them, so the reset has to come before the first reading of a
// job. Counters stand apart from the fixed-size tables they describe, so both are cleared
// together. A new global needs its extern declaration, its definition here and a line in the
// reset, or it carries over to the next job.
int NumeroVanos = 0;
// The time-dependent models join two deck bars into one, so they work with half this number per
// span: 3 spans of 20 give 30 bars and 31 nodes, with supports at nodes 1, 11, 21 and 31. An even
// value keeps the support nodes on the span ends.
int DivisionesVano = 0;
int NumeroBarrasTablero = 0;
int NumeroVanosSinSobrecarga = 0;
// Indexed directly by span number, with bounds 0 to 47, so it has 48 entries.
TablaFija<bool, 0, kMaxVanoSinSobrecarga> VanosSinSobrecarga;
int CodigoDefSecciones = 0;

double MatLinea1a = 0.0;
double MatLinea1b = 0.0;
double MatLinea2a = 0.0;
double FckHormigon = 0.0;
double FckPilas = 0.0;
double FckCimentacion = 0.0;
double GammaHormigon = 0.0;
double FykArmadura = 0.0;
double GammaArmadura = 0.0;
double ModuloArmadura = 0.0;
double FpkPretensado = 0.0;
double GammaPretensado = 0.0;
double ModuloPretensado = 0.0;
double FyAcero = 0.0;
double GammaAcero = 0.0;
double ModuloAcero = 0.0;

TCargasCpa CargasTablero;
int NumeroCarrosTipo = 0;
camiones CarrosTipo;
TApoyosCpa ApoyosTablero;

TablaFija<hipotesis_tablero, 1, kNumHipotesisTablero> HipotesisTablero;
// This array counts from 0 while HipotesisTablero counts from 1: the head of case n is at [n - 1],
// so case 5 has "**CARRO" at [4]. Reordering one without the other would pair factors with the
// wrong block.
const std::array<std::string, kNumHipotesisTablero> CabecerasHipotesisTablero = {
    "**PESO_PROPIO",         "**PRETENSADO",     "**CARGA_MUERTA",        "**SOBRECARGA_REPARTIDA",
    "**CARRO",               "**TEMP_UNIFORME",  "**GRADIENTE_TEMP",      "**REOLOGICAS",
    "**FRENADO",             "**VIENTO_LONGITUDINAL", "**VIENTO_TRANSVERSAL", "**DESCENSO_DE_APOYOS",
    "**SISMO",               "**TEFLONES_CP",    "**TEFLONES_CT"};
int NumeroValoresPropios = 0;

combinaciones_tablero CombinacionesESTO;
combinaciones_tablero CombinacionesESTI;
combinaciones_tablero CombinacionesEELU;
combinaciones_tablero CombinacionesEELU_SISMO;
combinaciones_tablero CombinacionesESPE;
combinaciones_tablero CombinacionesESPL;
combinaciones_tablero CombinacionesESPL2;
combinaciones_tablero CombinacionesECIM;
combinaciones_tablero CombinacionesELUP;
combinaciones_tablero CombinacionesTFLX;
combinaciones_tablero CombinacionesTCOR;
combinaciones_tablero CombinacionesINT;
combinaciones_tablero CombinacionesSVCP;
combinaciones_tablero CombinacionesSVFR;
combinaciones_tablero CombinacionesSVPP;

camion CamionPruebaCarga;
std::array<double, 4> DimensionesCamionPrueba{};
double VelocidadMaxima = 0.0;
int NumeroEstadosPrueba = 0;
TablaFija<estado_prueba, 1, kMaxEstadosPrueba> EstadosPrueba;
// Runs to 44, one line for each end of at most 43 spans, while the provisional-bearing tables
// below run to 45. A loop bound taken from those tables would overrun this one.
TablaFija<std::array<std::uint8_t, 2>, 1, kMaxLineasApoyoTablero - 1> CondicionesApoyoSismo;
bool SismoOpcionU = false;
TablaFija<double, 1, kMaxLineasApoyoTablero - 1> FuerzasTeflonesCP;
TablaFija<double, 1, kMaxLineasApoyoTablero - 1> FuerzasTeflonesTot;
TablaFija<int, 1, kMaxLineasApoyoTablero> NumeroApoyosProvisionales;
// The outer index is the support line, the inner one the bearing on it.
TablaFija<TablaFija<double, 1, kMaxApoyosProvisionales>, 1, kMaxLineasApoyoTablero>
    XApoyosProvisionales;
double DeformacionReologica = 0.0;
double DescensoApoyos = 0.0;
double Recubrimiento = 0.0;
double AnchoRiostraEstribos = 0.0;
double AnchoRiostraPilas = 0.0;
TDefinicionesPilas Pilas;
int NumeroSeccionesTipoPila = 0;
TSeccionesPila SeccionesTipoPila;

// At the limit of 43 spans, 1291 points allow 30 divisions per span: 43 × 30 + 1 = 1291.
TablaFija<double, 1, kMaxPuntosReplanteo> XReplanteo;
TablaFija<double, 1, kMaxPuntosReplanteo> YReplanteo;
double X0Replanteo = 0.0;
double Y0Replanteo = 0.0;
TablaFija<double, 1, kMaxVanosTablero> LongitudVano;
TablaFija<double, 1, kMaxLineasApoyoTablero> EsviajeApoyos;
int NumeroFamiliasPretensado = 0;
TablaFija<familia_pretensado_tablero, 1, kMaxFamiliasPretensado> FamiliasPretensado;
double PretensadoFinal1 = 0.0;
double PretensadoFinal2 = 0.0;
double PretensadoFinal3 = 0.0;
int NumeroTrazadosPlanta = 0;
TablaFija<trazado_planta, 1, kMaxFamiliasPretensado> TrazadosPlanta;
double AnclajePretensado1 = 0.0;
double AnclajePretensado2 = 0.0;
double AnclajePretensado3 = 0.0;
double AnclajePretensado4 = 0.0;
double AnclajePretensado5 = 0.0;
double CoefPretensado1 = 0.0;
double CoefPretensado2 = 0.0;
int ModeloEc = 0;
int NumeroAligeramientosTipo = 0;
// The row length follows from the hole limit: one count plus 25 holes of 6 values is 151, the last
// hole taking 146 to 151.
TablaFija<TablaFija<double, 1, kValoresAligeramientoTipo>, 1, kMaxAligeramientosTipo>
    AligeramientosTipo;
int NumeroTramosAligerados = 0;
TablaFija<TablaFija<double, 1, kValoresTramoAligerado>, 1, kMaxAligeramientosTipo>
    TramosAligerados;

proceso_losa ProcesoConstructivoTablero;
std::array<double, 3> EdadesVigas{};
TablaFija<std::int16_t, 1, kMaxBarrasFaseTablero + 1> FaseBarra;
// Also sets the numbering of the load files: steel phases come first, then one file per distinct
// slab date, then the dead load. With 3 steel phases and 4 slab dates the dead load is number 3 +
// 4 + 1 = 8.
int NumeroFasesMetalicas = 0;

void reinicia_modelo_tablero() {
  // Defined outside this source but cleared here because it is read from the job's data file.
  // CarpetaProyecto and NombreObra, from which the model paths are built, are not assigned here.
  TituloProyecto.clear();
  NumeroVanos = DivisionesVano = NumeroBarrasTablero = NumeroVanosSinSobrecarga = 0;
  VanosSinSobrecarga = {};
  CodigoDefSecciones = 0;
  MatLinea1a = MatLinea1b = MatLinea2a = 0.0;
  FckHormigon = FckPilas = FckCimentacion = GammaHormigon = 0.0;
  FykArmadura = GammaArmadura = ModuloArmadura = 0.0;
  FpkPretensado = GammaPretensado = ModuloPretensado = 0.0;
  FyAcero = GammaAcero = ModuloAcero = 0.0;
  CargasTablero = {};
  NumeroCarrosTipo = 0;
  CarrosTipo.clear();
  ApoyosTablero = {};
  HipotesisTablero = {};
  NumeroValoresPropios = 0;
  // The list holds addresses, so the assignment empties the globals themselves and not copies. A
  // new combination set must be added here too, or its old combinations stay.
  for (combinaciones_tablero* c :
       {&CombinacionesESTO, &CombinacionesESTI, &CombinacionesEELU, &CombinacionesEELU_SISMO,
        &CombinacionesESPE, &CombinacionesESPL, &CombinacionesESPL2, &CombinacionesECIM,
        &CombinacionesELUP, &CombinacionesTFLX, &CombinacionesTCOR, &CombinacionesINT,
        &CombinacionesSVCP, &CombinacionesSVFR, &CombinacionesSVPP})
    *c = {};
  CamionPruebaCarga = {};
  DimensionesCamionPrueba = {};
  VelocidadMaxima = 0.0;
  NumeroEstadosPrueba = 0;
  EstadosPrueba = {};
  CondicionesApoyoSismo = {};
  SismoOpcionU = false;
  FuerzasTeflonesCP = {};
  FuerzasTeflonesTot = {};
  NumeroApoyosProvisionales = {};
  XApoyosProvisionales = {};
  DeformacionReologica = DescensoApoyos = Recubrimiento = 0.0;
  AnchoRiostraEstribos = AnchoRiostraPilas = 0.0;
  Pilas = {};
  NumeroSeccionesTipoPila = 0;
  SeccionesTipoPila = {};
  XReplanteo = {};
  YReplanteo = {};
  X0Replanteo = Y0Replanteo = 0.0;
  LongitudVano = {};
  EsviajeApoyos = {};
  NumeroFamiliasPretensado = 0;
  FamiliasPretensado = {};
  PretensadoFinal1 = PretensadoFinal2 = PretensadoFinal3 = 0.0;
  NumeroTrazadosPlanta = 0;
  TrazadosPlanta = {};
  AnclajePretensado1 = AnclajePretensado2 = AnclajePretensado3 = 0.0;
  AnclajePretensado4 = AnclajePretensado5 = 0.0;
  CoefPretensado1 = CoefPretensado2 = 0.0;
  ModeloEc = 0;
  NumeroAligeramientosTipo = 0;
  AligeramientosTipo = {};
  NumeroTramosAligerados = 0;
  TramosAligerados = {};
  ProcesoConstructivoTablero = {};
  EdadesVigas = {};
  FaseBarra = {};
  NumeroFasesMetalicas = 0;
  // The construction process has its own reset; calling it here lets one call prepare both for the
  // next job.
  reinicia_proceso_constructivo();
}
