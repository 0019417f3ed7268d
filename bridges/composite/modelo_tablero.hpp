#pragma once
// The deck model of a composite (or slab, beam, box) bridge job: the globals its readers fill from
// the job's data file, its CPA file and its setting-out file, and the records they hold. Units are
// those of the data file: t, m, kg/cm2 and days unless a comment says otherwise. Every reading
// overwrites what the one before left; lee_modelo_tablero empties the whole model first
// (reinicia_modelo_tablero), so a job never inherits a value from the one read before it.

#include <array>
#include <cstdint>
#include <string>

#include "common/cpa_apoyos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Limits of the model.
inline constexpr int kMaxVanosTablero = 43;          // spans
inline constexpr int kMaxLineasApoyoTablero = 45;    // support lines (spans + 1; some tables 45)
inline constexpr int kMaxPuntosReplanteo = 1291;     // setting-out points: spans × divisions + 1
inline constexpr int kMaxBarrasFaseTablero = 2667;   // deck bars of the phase table
inline constexpr int kMaxFasesTablero = 44;          // construction phases
inline constexpr int kNumHipotesisTablero = 15;      // load cases
inline constexpr int kMaxCombinacionesTablero = 10;  // combinations of one block
inline constexpr int kMaxEstadosPrueba = 20;         // load-test states
inline constexpr int kMaxVehiculosEstadoPrueba = 40;
inline constexpr int kMaxVanoSinSobrecarga = 47;     // span numbers a no-live-load list may name
inline constexpr int kMaxApoyosProvisionales = 20;   // provisional bearings of one support line
inline constexpr int kMaxFamiliasPretensado = 140;   // families in elevation, layouts in plan
inline constexpr int kMaxTramosTrazado = 40;         // segments of one tendon profile
inline constexpr int kMaxEtapasTesado = 44;          // stressing stages of one family
inline constexpr int kMaxAligeramientosTipo = 105;   // void types, voided stretches
inline constexpr int kValoresAligeramientoTipo = 151;
inline constexpr int kMaxHuecosAligeramiento = 25;   // holes of one void type
inline constexpr int kValoresTramoAligerado = 5;

// ---- General data, materials and loads -------------------------------------------------------

// TituloProyecto, the first line of the data file, stands with the project globals in
// common/lstcondp.hpp.
extern int NumeroVanos;             // spans (at most 43)
extern int DivisionesVano;          // bars (divisions) per span
extern int NumeroBarrasTablero;     // NumeroVanos × DivisionesVano
extern int NumeroVanosSinSobrecarga;
// Spans that carry no live load: VanosSinSobrecarga[v] for v = 0..47.
extern TablaFija<bool, 0, kMaxVanoSinSobrecarga> VanosSinSobrecarga;
extern int CodigoDefSecciones;  // section-definition code, 1, 2 or 3

// **CARACTERISTICAS_MATERIALES.
extern double MatLinea1a;
extern double MatLinea1b;
extern double MatLinea2a;
extern double FckHormigon;     // kg/cm2, deck
extern double FckPilas;        // kg/cm2
extern double FckCimentacion;  // kg/cm2
extern double GammaHormigon;
extern double FykArmadura;  // kg/cm2
extern double GammaArmadura;
extern double ModuloArmadura;  // kg/cm2
extern double FpkPretensado;   // kg/cm2
extern double GammaPretensado;
extern double ModuloPretensado;  // kg/cm2
// The fifth materials line (structural steel), read by the post-process; the pre-process sets
// ModuloAcero to ModuloArmadura.
extern double FyAcero;  // kg/cm2
extern double GammaAcero;
extern double ModuloAcero;  // kg/cm2

// **CARGAS: the deck's load values and its design vehicles. Both load readers (lee_cargas_MX of
// the composite layout and lee_cargas_tablero) fill this one store; lee_cargas_tablero's layout
// puts its uniform temperature change in temperatura_hormigon, its temperature gradient in
// temperatura_acero, its vehicle positions in excentricidades and the two values that close a
// span's vehicle line in ancho_sin_sobrecarga_izq and _der (see lectores_tablero.hpp).
extern TCargasCpa CargasTablero;
extern int NumeroCarrosTipo;  // design vehicles of **CARRO_TIPO
extern camiones CarrosTipo;

// Bearings of **APOYOS_DEFINITIVOS (Lee_Geometria_apoyos).
extern TApoyosCpa ApoyosTablero;

// ---- Load cases and combinations -------------------------------------------------------------

// One load case: its letter; six ULS factors and six SLS factors (slots 1 to 6). The five values
// of an *ELU or *ELS line go to slots 1, 2, 5, 4 and 3; the deck-model reader sets slot 6 to 1.0
// (the frame-model writers' own reading takes a sixth value for the letter 'P').
struct hipotesis_tablero {
  char32_t letra = U' ';
  TablaFija<double, 1, 6> elu;
  TablaFija<double, 1, 6> els;
};
// The fifteen load cases in the order of their CPA blocks ("**PESO_PROPIO" … "**TEFLONES_CT").
extern TablaFija<hipotesis_tablero, 1, kNumHipotesisTablero> HipotesisTablero;
// The block heads of the fifteen load cases, in that order.
extern const std::array<std::string, kNumHipotesisTablero> CabecerasHipotesisTablero;
extern int NumeroValoresPropios;  // vibration modes asked of the frame program

// One combination block: its combinations (at most 10), each with its type code, one flag and one
// one-letter code per load case.
struct combinaciones_tablero {
  int numero = 0;
  TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero> tipos;
  TablaFija<TablaFija<bool, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> incluidas;
  TablaFija<TablaFija<char32_t, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> codigos;
};
// The combination sets read with the load cases ("**COMBINACION_<name>"; ESPL twice).
extern combinaciones_tablero CombinacionesESTO;
extern combinaciones_tablero CombinacionesESTI;
extern combinaciones_tablero CombinacionesEELU;
extern combinaciones_tablero CombinacionesEELU_SISMO;
extern combinaciones_tablero CombinacionesESPE;
extern combinaciones_tablero CombinacionesESPL;
extern combinaciones_tablero CombinacionesESPL2;
extern combinaciones_tablero CombinacionesECIM;
extern combinaciones_tablero CombinacionesELUP;
// The sets the model generator reads before each family of models.
extern combinaciones_tablero CombinacionesTFLX;
extern combinaciones_tablero CombinacionesTCOR;
extern combinaciones_tablero CombinacionesINT;
extern combinaciones_tablero CombinacionesSVCP;
extern combinaciones_tablero CombinacionesSVFR;
extern combinaciones_tablero CombinacionesSVPP;

// ---- Load test, seismic conditions and supports ----------------------------------------------

extern camion CamionPruebaCarga;  // **CAMION_TIPO_PDC
// The two values of **CAMION_TIPO_PDC kept with the vehicle, its overall length and the distance
// from its front edge to the first axle.
extern std::array<double, 4> DimensionesCamionPrueba;
extern double VelocidadMaxima;  // km/h

struct vehiculo_estado_prueba {
  std::uint8_t codigo = 0;
  double valor_1 = 0.0;
  double valor_2 = 0.0;
};
struct estado_prueba {
  std::string nombre;  // at most 30 characters
  int numero_vehiculos = 0;
  TablaFija<vehiculo_estado_prueba, 1, kMaxVehiculosEstadoPrueba> vehiculos;
};
extern int NumeroEstadosPrueba;
extern TablaFija<estado_prueba, 1, kMaxEstadosPrueba> EstadosPrueba;

extern TablaFija<std::array<std::uint8_t, 2>, 1, kMaxLineasApoyoTablero - 1>
    CondicionesApoyoSismo;
extern bool SismoOpcionU;

// Sliding-bearing forces of each support line (read only when asked for).
extern TablaFija<double, 1, kMaxLineasApoyoTablero - 1> FuerzasTeflonesCP;
extern TablaFija<double, 1, kMaxLineasApoyoTablero - 1> FuerzasTeflonesTot;

extern TablaFija<int, 1, kMaxLineasApoyoTablero> NumeroApoyosProvisionales;
extern TablaFija<TablaFija<double, 1, kMaxApoyosProvisionales>, 1, kMaxLineasApoyoTablero>
    XApoyosProvisionales;  // m

extern double DeformacionReologica;  // listed × 10^6
extern double DescensoApoyos;        // m
extern double Recubrimiento;         // m
extern double AnchoRiostraEstribos;  // m
extern double AnchoRiostraPilas;     // m

// The pier of each support line (record definicion_pila of section/pilas_secciones_tipo.hpp: its
// stretches, level and section type each, and its height).
extern TDefinicionesPilas Pilas;

// Pier section types of **PILAS_SECCIONES_TIPO (lee_pilas_secciones_tipo).
extern int NumeroSeccionesTipoPila;
extern TSeccionesPila SeccionesTipoPila;

// ---- Setting-out, prestress, concrete model and voids ----------------------------------------

// Plan coordinates of the setting-out points, relative to the first (point 1 is (0, 0)).
extern TablaFija<double, 1, kMaxPuntosReplanteo> XReplanteo;
extern TablaFija<double, 1, kMaxPuntosReplanteo> YReplanteo;
extern double X0Replanteo;  // absolute coordinates of the first point
extern double Y0Replanteo;
extern TablaFija<double, 1, kMaxVanosTablero> LongitudVano;       // m, along the axis
extern TablaFija<double, 1, kMaxLineasApoyoTablero> EsviajeApoyos;  // degrees

// One segment of a tendon profile: its type (1 to 5) and values 1 to 5.
struct tramo_pretensado {
  int tipo = 0;
  TablaFija<double, 1, 5> valores;
};
struct familia_pretensado_tablero {
  std::array<double, 3> datos{};  // the family's first line
  int numero_tramos = 0;
  TablaFija<tramo_pretensado, 1, kMaxTramosTrazado> tramos;
  std::array<double, 3> cierre{};  // the three reals of the stages line
  int numero_etapas = 0;
  TablaFija<int, 1, kMaxEtapasTesado> fase_etapa;
  TablaFija<double, 1, kMaxEtapasTesado> porcentaje_etapa;  // share of the force tensioned, a fraction
};
extern int NumeroFamiliasPretensado;  // 0 until the prestress in elevation is read
extern TablaFija<familia_pretensado_tablero, 1, kMaxFamiliasPretensado> FamiliasPretensado;
extern double PretensadoFinal1;
extern double PretensadoFinal2;
extern double PretensadoFinal3;

struct trazado_planta {
  std::array<double, 3> datos{};
  int numero_tramos = 0;
  TablaFija<tramo_pretensado, 1, kMaxTramosTrazado> tramos;
  double cierre = 0.0;  // 100.0 once read
};
extern int NumeroTrazadosPlanta;
extern TablaFija<trazado_planta, 1, kMaxFamiliasPretensado> TrazadosPlanta;

extern double AnclajePretensado1;
extern double AnclajePretensado2;
extern double AnclajePretensado3;
extern double AnclajePretensado4;
extern double AnclajePretensado5;
extern double CoefPretensado1;
extern double CoefPretensado2;
extern int ModeloEc;  // concrete-modulus model number of **MODELO_EC

// Void types of a slab deck: value 1 the number of holes; hole k at values 6(k − 1) + 2 to
// 6(k − 1) + 7: kind, x, y, "L o R", l, h (m).
extern int NumeroAligeramientosTipo;
extern TablaFija<TablaFija<double, 1, kValoresAligeramientoTipo>, 1, kMaxAligeramientosTipo>
    AligeramientosTipo;
// Voided stretches: start level, end level, initial void type, final void type, fifth value.
extern int NumeroTramosAligerados;
extern TablaFija<TablaFija<double, 1, kValoresTramoAligerado>, 1, kMaxAligeramientosTipo>
    TramosAligerados;

// ---- Construction process of beam and slab decks ---------------------------------------------

// The phases of **PROCESO_CONSTRUCTIVO of a beam or slab deck (lee_proceso_constructivo_vigas):
// per phase its casting and stressing dates and its blocks of bars.
extern proceso_losa ProcesoConstructivoTablero;
extern std::array<double, 3> EdadesVigas;  // beams: stressing, slab casting, dead load (days)
// The first phase in which each bar is active: the deck bars at 1..NumeroBarrasTablero, then the
// pier bars, then the two abutment bars (asigna_fase_barras).
extern TablaFija<std::int16_t, 1, kMaxBarrasFaseTablero + 1> FaseBarra;
// Steel-erection phases of the composite deck's **PROCESO_CONSTRUCTIVO (its reader fills it).
extern int NumeroFasesMetalicas;

// Empties every global above: numbers 0, texts empty, records as new (NumeroFamiliasPretensado
// 0, so a job without prestress never keeps the families of the job read before).
void reinicia_modelo_tablero();
