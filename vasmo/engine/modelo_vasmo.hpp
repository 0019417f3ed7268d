#pragma once
// The model and analysis state of the time-dependent engine: one set of global tables of fixed
// size, indexed from 1, filled by the readers of the job's data file (".VMR") and structure file
// (".MTA"), read and updated by the engine from one time step to the next and read by the windows
// for listings and charts. Everything here lives in the global namespace, under the names the
// other routines use; nothing is allocated per run but the two lists `SeccionesTipo` and
// `SeccionesBarra`, and a new run overwrites what it reads.
//
// Every table is a TablaFija with the model's bounds: an index outside them throws ErrorRango,
// which ends the request with its message. The tables store only the entries written, so the
// bounds cost nothing until a model uses them. Use the globals in place (references), never by
// value: a copy of a table shares its cells until one side writes.
//
// Bar sections: section s = 3 (i - 1) + k is section k (1 start, 2 middle, 3 end) of bar i.
//
// Units: cm, kg/cm², t, m, days.

#include <cstdint>
#include <deque>
#include <list>
#include <set>
#include <string>

#include "common/lstcondp.hpp"  // TituloObra: every file of a run is TituloObra + extension
#include "common/tabla.hpp"

// ---- Limits of the model -----------------------------------------------------------------------

inline constexpr int kMaxNudosVasmo = 550;
inline constexpr int kMaxBarrasVasmo = 600;
inline constexpr int kSeccionesPorBarra = 3;
inline constexpr int kMaxSeccionesBarra = kSeccionesPorBarra * kMaxBarrasVasmo;  // 1800
inline constexpr int kMaxApoyosVasmo = 185;
inline constexpr int kMaxCargasTipo = 1800;
inline constexpr int kMaxFamilias = 150;
inline constexpr int kMaxMedidasAmbientales = 1000;  // plus one closing entry
inline constexpr int kMaxHipotesisVasmo = 350;
inline constexpr int kMaxPartesHormigon = 10;
inline constexpr int kMaxNivelesParte = 60;
inline constexpr int kMaxPerfilesAcero = 1;
inline constexpr int kMaxCapasAceroPasivo = 20;
inline constexpr int kMaxPuntosFamilia = 50;
inline constexpr int kMaxBarrasFamilia = 600;
inline constexpr int kMaxCargasPorBarra = 20;
inline constexpr int kMaxComposiciones = 3;
inline constexpr int kRealesHipotesis = 12;
inline constexpr int kRealesEstadoFamilia = 8;
inline constexpr int kNumSalidasResultados = 11;

// Closing entry of the environment history: its time.
inline constexpr double kTiempoCierreAmbiental = 1e30;

// ---- Records -----------------------------------------------------------------------------------

// One bar (table `Barras`).
struct barra {
  int nudo1 = 0;  // start node
  int nudo2 = 0;  // end node
  // Kept by the non-linear matrix analysis, which fills the same table: the bar's number as read
  // from its own model file. Not used by the time-dependent engine.
  std::int64_t numero_propio = 0;
  // Homogenised area, first moment and second moment (about OrdenadaReferencia) of the sections
  // 1 (start), 2 (middle), 3 (end).
  TablaFija<double, 1, 3> Ah;
  TablaFija<double, 1, 3> Bh;
  TablaFija<double, 1, 3> Ih;
  // Slot centroid ordinate, kept by the non-linear matrix analysis; not used by the
  // time-dependent engine.
  TablaFija<double, 1, 3> ycdg;
  double Ecref = 0.0;  // reference modulus of the homogenised values
  double t_ini = 0.0;  // activation time: the bar exists strictly after it
  double t_fin = 0.0;  // removal time: the bar exists strictly before it
  // Non-linear matrix analysis only: section definitions under the codes A, I, E, and the folders
  // of its section and material definitions.
  TablaFija<std::string, 1, 3> nombres;
  // Non-linear matrix analysis only: the slot's section is turned through a right angle (its
  // homogenised values taken about the section's vertical axis, "G" in the model's section line).
  TablaFija<bool, 1, 3> girada;
  std::string texto1;
  std::string texto2;
  std::uint8_t marca = 0;  // flag of the non-linear matrix analysis
  // End releases for the freedoms 1, 2, 3 (3: rotation, a hinge) at the start and end nodes.
  TablaFija<bool, 1, 3> articulacion_nudo1;
  TablaFija<bool, 1, 3> articulacion_nudo2;
};

// A prestressing family as seen at one bar section.
struct familia_en_seccion {
  int familia = 0;               // family number
  double t_tesado = 0.0;         // tensioning time (days)
  double tension_inicial = 0.0;  // force after instantaneous losses / Ap × 1000
  double Ap = 0.0;               // tendon area
  double ordenada = 0.0;         // tendon ordinate at the section
  int tipo = 0;                  // tendon kind, copied from the family
  // Stress state of the tendon at the section, zero at creation; [2] is the current stress.
  TablaFija<double, 1, kRealesEstadoFamilia> estado;
};

// State of one bar section (list `SeccionesBarra`, in section order; the next one is the next
// element of the list).
struct seccion_barra {
  int numero = 0;    // bar-section number s
  int tipo = 0;      // number of its seccion_tipo
  int familias = 0;  // families crossing the section (0..150)
  double modulo_pretensado = 0.0;
  TablaFija<familia_en_seccion, 1, kMaxFamilias> familia;
  TablaFija<double, 1, kMaxCapasAceroPasivo> acero_pasivo;  // per reinforcing layer
  TablaFija<double, 1, 2> acero_estructural;                // top, bottom
  // Area, first moment and second moment of each concrete part in the last age-adjusted step.
  TablaFija<TablaFija<double, 1, 3>, 1, kMaxPartesHormigon> propiedades_trost;
  double EA_eff = 0.0;
  double ES_eff = 0.0;
  double EI_eff = 0.0;
  TablaFija<double, 1, kMaxPartesHormigon> E_eff;  // age-adjusted modulus of each part
  double EA = 0.0;
  double ES = 0.0;
  double EI = 0.0;
  TablaFija<double, 1, kMaxPartesHormigon> E;  // current modulus of each part
};

// One concrete part of a section type.
struct parte_hormigon {
  int niveles = 0;                   // 1..60
  double E28 = 0.0;                  // 28-day modulus
  double edad_secado = 0.0;          // age at the start of drying
  double retraso_hormigonado = 0.0;  // casting delay after the bar's activation
  double ordenada_superior = 0.0;    // top of the part; the levels go down from it
  double dato5 = 0.0;                // fifth value of the first line, not read by the engine
  TablaFija<double, 1, kMaxNivelesParte> ancho_superior;  // width at the top of each level
  TablaFija<double, 1, kMaxNivelesParte> ancho_inferior;  // width at its bottom
  TablaFija<double, 1, kMaxNivelesParte> altura;          // height of the level
  double perimetro = 0.0;  // exposed perimeter, computed by the reader
  int composicion = 0;     // number of its composicion_hormigon
};

// Positions in seccion_tipo::propiedades[p].
inline constexpr int kPropArea = 1;
inline constexpr int kPropMomentoEstatico = 2;
inline constexpr int kPropCentroide = 3;
inline constexpr int kPropInercia = 4;

// The structural-steel part of a section type (one data line).
struct parte_acero_estructural {
  double retraso = 0.0;  // activation after the bar's activation
  double y = 0.0;
  double area = 0.0;
  double inercia = 0.0;  // own second moment
  double dato5 = 0.0;    // not read by the section routines
  double dato6 = 0.0;    // not read by the section routines
};

// One reinforcing-steel layer (one data line).
struct capa_acero_pasivo {
  double retraso = 0.0;  // activation after the bar's activation
  double y = 0.0;
  double area = 0.0;
};

// One section type of the data file (list `SeccionesTipo`, in reading order; next and previous
// are the neighbours in the list).
struct seccion_tipo {
  int numero = 0;
  int num_partes = 0;  // concrete parts, 0..10
  TablaFija<parte_hormigon, 1, kMaxPartesHormigon> partes;
  // Per part: area, first moment and second moment about OrdenadaReferencia and the centroid
  // ordinate, at kPropArea, kPropMomentoEstatico, kPropCentroide, kPropInercia.
  TablaFija<TablaFija<double, 1, 4>, 1, kMaxPartesHormigon> propiedades;
  int num_perfiles = 0;  // 0 or 1
  double modulo_acero_estructural = 0.0;
  parte_acero_estructural perfil;
  int num_capas = 0;  // 0..20
  double modulo_acero_pasivo = 0.0;
  TablaFija<capa_acero_pasivo, 1, kMaxCapasAceroPasivo> capas;
};

// One environment measurement.
struct medida_ambiental {
  double tiempo = 0.0;       // days
  double temperatura = 0.0;  // degrees C
  double humedad = 0.0;      // relative humidity, percent
};

// One prestressing family (table `Familias`). The counts, bar numbers and anchorage nodes are
// integers bounded by the model's own limits (any bar 1..600 can carry a family).
struct familia_pretensado {
  double t_tesado = 0.0;  // tensioning time (days)
  double Ep = 0.0;        // modulus of the prestressing steel
  int tipo = 0;           // 0 pre-tensioning, 1 post-tensioning; others stored as read
  int num_barras = 0;     // bars the family runs along (0..600)
  int anclaje1 = 0;       // anchorage nodes
  int anclaje2 = 0;
  TablaFija<int, 1, kMaxBarrasFamilia> barras;  // bar numbers
  int num_puntos = 0;                           // layout points (1..50)
  TablaFija<double, 1, kMaxPuntosFamilia> x;
  TablaFija<double, 1, kMaxPuntosFamilia> y;
  TablaFija<double, 1, kMaxPuntosFamilia> pendiente;
  double P1 = 0.0;  // jacking forces at the two ends and tendon area, times CoefsFamilia
  double P2 = 0.0;
  double Ap = 0.0;
};

// One concrete composition (table `ComposicionesHormigon`); fields not read are 0.
struct composicion_hormigon {
  double q1 = 0.0;  // creep law 0 coefficients
  double q2 = 0.0;
  double q3 = 0.0;
  double q4 = 0.0;
  double q5 = 0.0;
  double agua = 0.0;
  double cemento = 0.0;
  double arido_a = 0.0;
  double arido_b = 0.0;
  double fck = 0.0;      // as read; the material laws take fck / 10
  int tipo_cemento = 0;  // 0, 1 or 2
  double alfa2 = 0.0;
  double asiento = 0.0;  // slump
  double fi_u = 0.0;
  double eps_shu = 0.0;
  double aire = 0.0;
  double factor_flexibilidad = 0.0;
  double factor_retraccion = 0.0;
};

// One support (table `Apoyos`).
struct apoyo_vasmo {
  int nudo = 0;
  double Cx = 0.0;      // t/m
  double Cy = 0.0;      // t/m
  double CTheta = 0.0;  // mt/m
};

// One node (table `Nudos`), coordinates in m.
struct nudo_vasmo {
  double x = 0.0;
  double y = 0.0;
  double dato3 = 0.0;
  double dato4 = 0.0;
  int numero = 0;  // node number as read (non-linear matrix analysis)
};

// One load type of the structure file (table `CargasTipo`).
struct carga_tipo {
  int tipo = 0;
  TablaFija<double, 1, 4> valores;
};

// Load on one node in the current step (table `CargasNudo`, entry i for node i).
struct carga_nudo {
  int nudo = 0;
  double Fx = 0.0;
  double Fy = 0.0;
  double M = 0.0;
  double dato5 = 0.0;
};

// Load types on one bar in the current step (table `CargasBarra`, entry i for bar i).
struct carga_barra {
  int barra = 0;
  int num_cargas = 0;                            // 0..20
  TablaFija<int, 1, kMaxCargasPorBarra> cargas;  // load-type numbers
};

// ---- Tables ------------------------------------------------------------------------------------

extern TablaFija<nudo_vasmo, 1, kMaxNudosVasmo> Nudos;
extern TablaFija<barra, 1, kMaxBarrasVasmo> Barras;
extern TablaFija<double, 1, kMaxBarrasVasmo> LongitudBarra;
extern TablaFija<double, 1, kMaxBarrasVasmo> AnguloBarra;  // radians
extern TablaFija<apoyo_vasmo, 1, kMaxApoyosVasmo> Apoyos;
extern TablaFija<carga_tipo, 1, kMaxCargasTipo> CargasTipo;
extern TablaFija<familia_pretensado, 1, kMaxFamilias> Familias;
extern TablaFija<double, 1, kMaxFamilias> CoefsFamilia;  // 1.0 unless given
extern TablaFija<composicion_hormigon, 1, kMaxComposiciones> ComposicionesHormigon;
// NumMedidasAmbientales measurements, then the closing entry (time 1e30, rounded means).
extern TablaFija<medida_ambiental, 1, kMaxMedidasAmbientales + 1> HistoriaAmbiental;
// Per hypothesis 12 reals; [1] is the time (days) at which it acts.
extern TablaFija<TablaFija<double, 1, kRealesHipotesis>, 1, kMaxHipotesisVasmo> Hipotesis;
extern TablaFija<carga_nudo, 1, kMaxNudosVasmo> CargasNudo;
extern TablaFija<carga_barra, 1, kMaxBarrasVasmo> CargasBarra;
// MovimientosApoyos[d][a]: imposed movement of support a in direction d (1 x, 2 y, 3 rotation).
extern TablaFija<TablaFija<double, 1, kMaxApoyosVasmo>, 1, 3> MovimientosApoyos;
// .CAR, .DEF, .PSV, .AES, .SIG, .ACT, .REL, .DEP, .DES, .ESF, .REA in that order.
extern TablaFija<bool, 1, kNumSalidasResultados> SalidaResultados;

// The stored section types, in reading order, and the bar sections, in section order. Elements
// keep their place while either grows at its end; bar section s is reached directly.
extern std::list<seccion_tipo> SeccionesTipo;
extern std::deque<seccion_barra> SeccionesBarra;

// Working copies of the section being read or computed.
extern seccion_tipo SeccionTipoActual;
extern seccion_barra SeccionBarraActual;

// ---- Counts, model codes and switches ----------------------------------------------------------

extern int NumNudos;
extern int NumBarras;
extern int NumApoyos;
extern int NumCargasTipo;
extern int NumSecciones;  // 3 × NumBarras
extern int NumHipotesis;
extern int NumSeccionesTipo;
extern int NumFamilias;
extern int NumComposiciones;
extern int NumMedidasAmbientales;
extern int NumCargasNudo;
extern int NumBarrasCargadas;

extern int ModeloCalculo;                                // 1..4
extern TablaFija<double, 1, 4> ParametrosModeloCalculo;  // extra reals of model 4
extern double OrdenadaReferencia;
extern double TiempoFinal;       // days
extern double TiempoActual;      // days
extern double TiempoReferencia;  // days; kept by the run drivers
extern int ModeloModulo;
extern int ModeloFluencia;
extern int ModeloRetraccion;
extern int ModeloRelajacion;
extern TablaFija<double, 1, 2> ParametrosRelajacion;  // the two reals of laws 2 and 3
extern int CodigoTraccion;                            // 10 when the block is absent
extern double FlexibilidadInstantanea;
extern double FactorFluencia;
// Scale of the reference modulus of the bar flexibility integrals (E_ref = FactorModulo × 3e7):
// 10 for the time-dependent analysis's own runs, 1 when the non-linear matrix analysis runs the
// engine. It starts at 10, so a run that does not set it uses the analysis's own factor.
extern double FactorModulo;

extern double NivelReferenciaPretensado;
extern double CoefRozamiento;          // per radian
extern double CoefRozamientoParasito;  // per metre
extern double PenetracionAnclaje;      // mm

// Load generation of a step: the last load type in use (reset to NumCargasTipo before the loads
// of a hypothesis) and whether the next family tensioned is the run's first (.PRT is created).
extern int UltimaCargaTipo;
extern bool PrimeraFamilia;
// Strain increments of the step per bar section (10^-6): axial strain and curvature of the
// second half of the step, and the imposed (temperature, prescribed) strain.
extern TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacion2;
extern TablaFija<double, 1, kMaxSeccionesBarra> IncCurvatura2;
extern TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacionImpuesta;
// CdgSeccion[i][k]: centroid ordinate Bh/Ah of section k of bar i (m below the reference level).
extern TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasVasmo> CdgSeccion;

// ---- Run state of the step-by-step analysis ---------------------------------------------------

// **TIEMPO: time model (2 = logarithmic steps), first step after a reference time (days), steps
// per decade, and 1 when the series restarts at each load hypothesis.
extern int ModeloTiempo;
extern double PrimerIncrementoTiempo;
extern double PasosPorDecada;
extern int VuelveAEmpezar;
extern double TiempoPrimeraCarga;  // time of hypothesis 1, set by the run before the first step
extern int HipotesisSiguiente;     // next hypothesis to apply (1 at the start)
extern bool EsTiempoDeCarga;       // the time just computed is that of HipotesisSiguiente
extern bool ResultadosSiTCarga;    // results only at load times and at the final time
extern int NumTerminos;            // terms of the exponential series (calculation model 4)
extern int NumTiemposCalculo;      // calculation times of a model-4 run
extern int NumPasos;               // step counter of the run
// Accumulated strain and curvature of each bar section, and the first-half increments of a step
// (the second-half ones are IncDeformacion2, IncCurvatura2).
extern TablaFija<double, 1, kMaxSeccionesBarra> DeformacionAcumulada;
extern TablaFija<double, 1, kMaxSeccionesBarra> CurvaturaAcumulada;
extern TablaFija<double, 1, kMaxSeccionesBarra> IncDeformacion1;
extern TablaFija<double, 1, kMaxSeccionesBarra> IncCurvatura1;
// HistoriaPartesSeccion[s][p][j]: history value j (1..31) of concrete part p of bar section s.
inline constexpr int kValoresHistoriaParte = 31;
extern TablaFija<TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>, 1,
                 kMaxSeccionesBarra>
    HistoriaPartesSeccion;
// IncrementoTensionFibras[s][p][j]: stress increment of fibre j of concrete part p of bar section
// s applied since the section's last creep step (kg/cm2); HistoriaPartesSeccion holds the totals.
extern TablaFija<TablaFija<TablaFija<double, 1, kValoresHistoriaParte>, 1, kMaxPartesHormigon>, 1,
                 kMaxSeccionesBarra>
    IncrementoTensionFibras;
// Start switches of the section update and of the rheology listing: on at the start of a run.
extern bool PrimeraActualizacionSeccion;
extern bool PrimerListadoReologico;

// The job's title, the first line after the head of the structure file: the text after "Obra: "
// in the banner of the result files.
extern std::string TituloTrabajo;
// The other texts of the structure file's head: situation, property and date of the job.
extern std::string SituacionTrabajo;
extern std::string PropiedadTrabajo;
extern std::string FechaTrabajo;
// Support nodes 0..191 (a support on a higher node is in Apoyos but not here).
inline constexpr int kMaxNudoConjuntoApoyos = 191;
extern TablaFija<bool, 0, kMaxNudoConjuntoApoyos> NudosApoyo;
// Title of each load hypothesis (the first line of its file, at most 80 characters).
extern TablaFija<std::string, 1, kMaxHipotesisVasmo> TitulosHipotesis;
// On during the Trost run: its reaction file carries two more head lines per support.
extern bool ModoTrost;

// Files of the job, set by the analysis window's "Abrir": the data file's full name, its folder
// (ending in "\") and its name up to the first point.
extern std::string ArchivoVmr;
extern std::string CarpetaVmr;
extern std::string NombreVmr;

// Cracking check of the bar sections: the switch of **FISURACION (line value 1), the accumulated
// axial force, shear and moment of each bar section (about OrdenadaReferencia, as carried by the
// ".EST" restart file) and, for each bar section found cracked, its uncracked concrete parts
// (levels, top ordinate, widths and heights) with their area, first moment, centroid and second
// moment at kPropArea, kPropMomentoEstatico, kPropCentroide, kPropInercia.
struct seccion_fisurada {
  int num_partes = 0;
  TablaFija<parte_hormigon, 1, kMaxPartesHormigon> partes;
  TablaFija<TablaFija<double, 1, 4>, 1, kMaxPartesHormigon> propiedades;
};
extern bool CalculoFisuracion;
extern TablaFija<double, 1, kMaxSeccionesBarra> AxilSeccion;
extern TablaFija<double, 1, kMaxSeccionesBarra> CortanteSeccion;
extern TablaFija<double, 1, kMaxSeccionesBarra> MomentoSeccion;
extern TablaFija<seccion_fisurada, 1, kMaxSeccionesBarra> SeccionesFisuradas;

// Homogenised characteristics: the two coefficients of modulus law 7 (c, b), whether each bar is
// its own reference for the centroid offsets (else bar 1), the reference bar of the last bar
// treated, the offset c - yg of each section from the reference centroid (m, as CdgSeccion: the
// section data in cm are turned into m by the homogenised sums), the cracked flag of
// each bar section, and the bar section whose "T" result lines are being written.
extern TablaFija<double, 1, 2> CoefsModulo;
extern bool ReferenciaPropia;
extern int BarraReferencia;
extern TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasVasmo> DistanciaCdgReferencia;
extern TablaFija<bool, 1, kMaxSeccionesBarra> SeccionFisurada;
extern int SeccionActual;

// ---- State left by the step solution of the frame ----------------------------------------------

// Nodes without stiffness at the last step solved (any node 1..kMaxNudosVasmo).
extern std::set<int> NudosInactivos;
// Semi-band in nodes of the nodes' own numbering: the largest |nudo1 - nudo2| over the bars, at
// least 1; 0 before the first step.
extern int AnchoBanda;
// DesplazamientosTotales[d][n]: total displacement of node n, d 1 u (m), 2 v (m), 3 theta (rad).
extern TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> DesplazamientosTotales;
// Forces of the last step only, entry 3 (b - 1) + k for section k (1 start, 2 middle, 3 end) of
// bar b, in the bar's axes; zero for an inactive bar.
extern TablaFija<double, 1, kMaxSeccionesBarra> AxilPaso;
extern TablaFija<double, 1, kMaxSeccionesBarra> CortantePaso;
extern TablaFija<double, 1, kMaxSeccionesBarra> MomentoPaso;

// Non-linear creep of **DATOS_NO_LINEALIDAD: the switch (line value 1) and its six parameters
// (k1, k2, k3 for tension, k4, k5, k6 for compression).
extern bool FluenciaNoLineal;
extern TablaFija<double, 1, 6> ParametrosFluenciaNoLineal;
// Stress of the last prestress passage before its relaxation in the last interval (kg/cm2).
extern double TensionPreviaRelajacion;

// The counts the structure file gives (nodes, bars, supports, load types, sections, load cases)
// back to 0.
void anula_contadores_estructura();

// Every table, list, count and switch back to its start value (tests, a new run). TituloObra
// belongs to the project globals (reinicia_lstcondp).
void reinicia_modelo_vasmo();
