// The model and analysis state of the time-dependent engine, and its reset.

#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// These three start values are not zero, and both the definitions and reinicia_modelo_vasmo use
// them. Keep both places on the same constant, or a run after a reset would start differently from
// the first run of the program.
inline constexpr double kCoefFamiliaInicial = 1.0;
inline constexpr int kCodigoTraccionInicial = 10;
inline constexpr double kFactorModuloInicial = 10.0;

// A fresh table in place of `t`: every entry the fill value, the cells of the last model freed.
template <class T, int Min, int Max>
void vacia(TablaFija<T, Min, Max>& t, const T& relleno = T{}) {
  // One assignment clears every level of a nested table, because T{} is itself an empty inner
  // table. A table that does not start at T{} must be given its fill value by the caller.
  t = TablaFija<T, Min, Max>(relleno);
}

}  // namespace

// The initial values in these definitions apply once, at program start. A global added here also
// needs its line in reinicia_modelo_vasmo, otherwise its value carries over from one model to the
// next.
TablaFija<nudo_vasmo, 1, kMaxNudosVasmo> Nudos;
TablaFija<barra, 1, kMaxBarrasVasmo> Barras;
TablaFija<double, 1, kMaxBarrasVasmo> LongitudBarra;
TablaFija<double, 1, kMaxBarrasVasmo> AnguloBarra;
TablaFija<apoyo_vasmo, 1, kMaxApoyosVasmo> Apoyos;
TablaFija<carga_tipo, 1, kMaxCargasTipo> CargasTipo;
TablaFija<familia_pretensado, 1, kMaxFamilias> Familias;
// The coefficients multiply the jacking forces and tendon area, so an entry that is never given
// must read 1.0; a 0.0 would cancel the family.
TablaFija<double, 1, kMaxFamilias> CoefsFamilia(kCoefFamiliaInicial);
TablaFija<composicion_hormigon, 1, kMaxComposiciones> ComposicionesHormigon;
// The extra entry leaves room for the closing one: with 1000 measurements it goes at index 1001.
TablaFija<medida_ambiental, 1, kMaxMedidasAmbientales + 1> HistoriaAmbiental;
TablaFija<TablaFija<double, 1, kRealesHipotesis>, 1, kMaxHipotesisVasmo> Hipotesis;
TablaFija<carga_nudo, 1, kMaxNudosVasmo> CargasNudo;
TablaFija<carga_barra, 1, kMaxBarrasVasmo> CargasBarra;
TablaFija<TablaFija<double, 1, kMaxApoyosVasmo>, 1, 3> MovimientosApoyos;
TablaFija<bool, 1, kNumSalidasResultados> SalidaResultados;

// Both containers keep references to their elements valid while they grow at the end. The deque
// counts from 0, unlike the tables: section 2 of bar 4 is s = 3 (4 - 1) + 2 = 11, which is element
// 10.
std::list<seccion_tipo> SeccionesTipo;
std::deque<seccion_barra> SeccionesBarra;

seccion_tipo SeccionTipoActual;
seccion_barra SeccionBarraActual;

int NumNudos = 0;
int NumBarras = 0;
int NumApoyos = 0;
int NumCargasTipo = 0;
int NumSecciones = 0;
int NumHipotesis = 0;
int NumSeccionesTipo = 0;
int NumFamilias = 0;
int NumComposiciones = 0;
int NumMedidasAmbientales = 0;
int NumCargasNudo = 0;
int NumBarrasCargadas = 0;

int ModeloCalculo = 0;
TablaFija<double, 1, 4> ParametrosModeloCalculo;
double OrdenadaReferencia = 0.0;
double TiempoFinal = 0.0;
double TiempoActual = 0.0;
double TiempoReferencia = 0.0;
int ModeloModulo = 0;
int ModeloFluencia = 0;
int ModeloRetraccion = 0;
int ModeloRelajacion = 0;
TablaFija<double, 1, 2> ParametrosRelajacion;
int CodigoTraccion = kCodigoTraccionInicial;
double FlexibilidadInstantanea = 0.0;
double FactorFluencia = 0.0;
// The start value gives E_ref = 10 × 3e7 = 3e8; a run that sets 1 works with 3e7.
double FactorModulo = kFactorModuloInicial;

double NivelReferenciaPretensado = 0.0;
double CoefRozamiento = 0.0;
double CoefRozamientoParasito = 0.0;
double PenetracionAnclaje = 0.0;

int UltimaCargaTipo = 0;
bool PrimeraFamilia = false;
TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacion2;
TablaFija<double, 1, kMaxSeccionesBarra> IncCurvatura2;
TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacionImpuesta;
TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasVasmo> CdgSeccion;

int ModeloTiempo = 0;
double PrimerIncrementoTiempo = 0.0;
double PasosPorDecada = 0.0;
int VuelveAEmpezar = 0;
double TiempoPrimeraCarga = 0.0;
// Starts at 1 because the hypothesis tables are indexed from 1; index 0 would throw ErrorRango.
int HipotesisSiguiente = 1;
bool EsTiempoDeCarga = false;
bool ResultadosSiTCarga = false;
int NumTerminos = 0;
int NumTiemposCalculo = 0;
int NumPasos = 0;
TablaFija<double, 1, kMaxSeccionesBarra> DeformacionAcumulada;
TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaAcumulada;
TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacion1;
TablaFija<double, 1, kMaxSeccionesBarra> IncCurvatura1;
// Indexed by section, part and value, in that order. The bounds allow 1800 × 10 × 31 = 558000
// values, which is affordable only because unwritten entries take no storage.
TablaFija<TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>, 1,
          kMaxSeccionesBarra>
    HistoriaPartesSeccion;
TablaFija<TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>, 1,
          kMaxSeccionesBarra>
    IncrementoTensionFibras;
bool PrimeraActualizacionSeccion = false;
bool PrimerListadoReologico = false;

std::string TituloTrabajo;
std::string SituacionTrabajo;
std::string PropiedadTrabajo;
std::string FechaTrabajo;
// The lower bound here is 0, not 1. Nodes can go up to 550, so a node number above 191 must be
// tested before indexing or the access throws.
TablaFija<bool, 0, kMaxNudoConjuntoApoyos> NudosApoyo;
TablaFija<std::string, 1, kMaxHipotesisVasmo> TitulosHipotesis;
bool ModoTrost = false;
std::string ArchivoVmr;
std::string CarpetaVmr;
std::string NombreVmr;

bool CalculoFisuracion = false;
bool FluenciaNoLineal = false;
TablaFija<double, 1, 6> ParametrosFluenciaNoLineal;
double TensionPreviaRelajacion = 0.0;
TablaFija<double, 1, kMaxSeccionesBarra> AxilSeccion;
TablaFija<double, 1, kMaxSeccionesBarra> CortanteSeccion;
TablaFija<double, 1, kMaxSeccionesBarra> MomentoSeccion;
TablaFija<seccion_fisurada, 1, kMaxSeccionesBarra> SeccionesFisuradas;

TablaFija<double, 1, 2> CoefsModulo;
bool ReferenciaPropia = false;
int BarraReferencia = 0;
TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasVasmo> DistanciaCdgReferencia;
TablaFija<bool, 1, kMaxSeccionesBarra> SeccionFisurada;
int SeccionActual = 0;
std::set<int> NudosInactivos;
int AnchoBanda = 0;
// The direction comes first and the node second, so [2][n] is valid for n up to 550 while [n][2]
// throws from n = 4 on.
TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> DesplazamientosTotales;
TablaFija<double, 1, kMaxSeccionesBarra> AxilPaso;
TablaFija<double, 1, kMaxSeccionesBarra> CortantePaso;
TablaFija<double, 1, kMaxSeccionesBarra> MomentoPaso;

// Only the counts change: the table entries stay, so old data remains beyond the new counts and
// loops must stop at the count. NumSecciones goes back with NumBarras because it is three times
// that number.
void anula_contadores_estructura() {
  NumNudos = 0;
  NumBarras = 0;
  NumApoyos = 0;
  NumCargasTipo = 0;
  NumSecciones = 0;
  NumHipotesis = 0;
}

// No value here is computed from another, so the order of the assignments is free. Everything
// defined above must be covered, since a run overwrites only what it reads and an optional block
// absent from the data would otherwise keep the last model's values.
void reinicia_modelo_vasmo() {
  vacia(CoefsModulo);
  ReferenciaPropia = false;
  BarraReferencia = 0;
  vacia(DistanciaCdgReferencia);
  vacia(SeccionFisurada);
  SeccionActual = 0;
  NudosInactivos.clear();
  AnchoBanda = 0;
  vacia(DesplazamientosTotales);
  vacia(AxilPaso);
  vacia(CortantePaso);
  vacia(MomentoPaso);
  CalculoFisuracion = false;
  FluenciaNoLineal = false;
  vacia(ParametrosFluenciaNoLineal);
  TensionPreviaRelajacion = 0.0;
  vacia(AxilSeccion);
  vacia(CortanteSeccion);
  vacia(MomentoSeccion);
  vacia(SeccionesFisuradas);
  vacia(Nudos);
  vacia(Barras);
  vacia(LongitudBarra);
  vacia(AnguloBarra);
  vacia(Apoyos);
  vacia(CargasTipo);
  vacia(Familias);
  // The fill must be passed explicitly; the default would leave 0.0 in every coefficient.
  vacia(CoefsFamilia, kCoefFamiliaInicial);
  vacia(ComposicionesHormigon);
  vacia(HistoriaAmbiental);
  vacia(Hipotesis);
  vacia(CargasNudo);
  vacia(CargasBarra);
  vacia(MovimientosApoyos);
  vacia(SalidaResultados);

  // Clearing destroys the elements, so no pointer, reference or iterator into either container may
  // be used after this.
  SeccionesTipo.clear();
  SeccionesBarra.clear();
  SeccionTipoActual = seccion_tipo{};
  SeccionBarraActual = seccion_barra{};

  // This covers six of the twelve counts; the other six are set to zero just below.
  anula_contadores_estructura();
  NumSeccionesTipo = 0;
  NumFamilias = 0;
  NumComposiciones = 0;
  NumMedidasAmbientales = 0;
  NumCargasNudo = 0;
  NumBarrasCargadas = 0;

  ModeloCalculo = 0;
  vacia(ParametrosModeloCalculo);
  OrdenadaReferencia = 0.0;
  TiempoFinal = 0.0;
  TiempoActual = 0.0;
  TiempoReferencia = 0.0;
  ModeloModulo = 0;
  ModeloFluencia = 0;
  ModeloRetraccion = 0;
  ModeloRelajacion = 0;
  vacia(ParametrosRelajacion);
  CodigoTraccion = kCodigoTraccionInicial;
  FlexibilidadInstantanea = 0.0;
  FactorFluencia = 0.0;
  FactorModulo = kFactorModuloInicial;

  NivelReferenciaPretensado = 0.0;
  CoefRozamiento = 0.0;
  CoefRozamientoParasito = 0.0;
  PenetracionAnclaje = 0.0;

  UltimaCargaTipo = 0;
  PrimeraFamilia = false;
  vacia(IncDeformacion2);
  vacia(IncCurvatura2);
  vacia(IncDeformacionImpuesta);
  vacia(CdgSeccion);

  ModeloTiempo = 0;
  PrimerIncrementoTiempo = 0.0;
  PasosPorDecada = 0.0;
  VuelveAEmpezar = 0;
  TiempoPrimeraCarga = 0.0;
  HipotesisSiguiente = 1;
  EsTiempoDeCarga = false;
  ResultadosSiTCarga = false;
  NumTerminos = 0;
  NumTiemposCalculo = 0;
  NumPasos = 0;
  vacia(DeformacionAcumulada);
  vacia(CurvaturaAcumulada);
  vacia(IncDeformacion1);
  vacia(IncCurvatura1);
  vacia(HistoriaPartesSeccion);
  vacia(IncrementoTensionFibras);
  PrimeraActualizacionSeccion = false;
  PrimerListadoReologico = false;

  TituloTrabajo.clear();
  SituacionTrabajo.clear();
  PropiedadTrabajo.clear();
  FechaTrabajo.clear();
  vacia(NudosApoyo);
  vacia(TitulosHipotesis);
  ModoTrost = false;
  ArchivoVmr.clear();
  CarpetaVmr.clear();
  NombreVmr.clear();
}
