#pragma once
// The twin-girder job data: the records of the module's own blocks of the job file and their
// readers (unit DIdODLee). Every reader opens its file, finds its block's header (a missing header
// halts with "No se encontró <header> en <file>"), reads the lines right after it and closes the
// file; a field that does not convert, or a count above what its record holds, shows the reader's
// message and ends the request (Detencion). Records live in the caller; nothing is kept between
// calls.
//
// Per-abscissa definitions that the data leave unused read Xinicial = Xfinal = -1000, an abscissa
// no deck has (slabs, reinforcement layers, plates).

#include <cstdint>
#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

constexpr int kMaxVigasBJ = 20;
constexpr int kMinVigasBJ = 2;
constexpr int kMaxVanosBJ = 43;
constexpr int kMaxApoyosBJ = 44;
constexpr int kMaxPilasDintelBJ = 42;
constexpr int kMaxTiposDintelBJ = 10;
constexpr int kMaxSeccionesDintelBJ = 10;
constexpr int kMaxPerfilesDiafragmaBJ = 4;
constexpr int kMaxCapasArmaduraBJ = 4;
constexpr int kMaxChapasBJ = 10;
constexpr int kMaxDefinicionesBJ = 1290;
constexpr int kMaxFasesBJ = 44;
constexpr int kMaxBloquesFaseBJ = 40;
constexpr int kMaxHipotesisBJ = 5;
// Span divisions of a deck in all (girder elements; stations one more).
constexpr int kMaxDivisionesTableroBJ = 1290;
constexpr int kPosicionesHipotesisBJ = 15;
// The module number the twin girder's listings carry in their header (escribe_cabecera_listado).
constexpr int kModuloListadosBJ = 11;

// Abscissa of an unused definition.
constexpr double kAbscisaSinDefinir = -1000.0;

// [TABLERO VIGAS BJ m]
struct DatosTablero {
  std::int32_t NumeroVigas = 0;    // 2..20
  double VoladizoIzquierdo = 0.0;  // m, girder 1 to the left deck edge
  double VoladizoDerecho = 0.0;    // m, last girder to the right deck edge
};

// One profile of a diaphragm (mm).
struct PerfilDiafragma {
  TablaFija<std::int32_t, 1, 6> d;  // dimensions in the order of the data line
  std::int32_t posicion = 0;        // mm
  std::int32_t lado = 0;            // 0 measured from the top ("SUP"), 1 from the bottom ("INF")
};

// [DIAFRAGMA INTERMEDIO BJ mm]
struct DiafragmaIntermedio {
  std::int32_t num_perfiles = 0;  // 1..4
  TablaFija<PerfilDiafragma, 1, kMaxPerfilesDiafragmaBJ> perfiles;
  TablaFija<std::int32_t, 1, kMaxVanosBJ> diafragmas_por_vano;  // span 1 first
  TablaFija<std::int32_t, 1, 5> montante;                       // stiffener data, mm
  std::uint8_t con_montante = 0;                                // 1 or 0
};

// The support diaphragm of one support.
struct DiafragmaApoyo {
  std::int32_t num_perfiles = 0;
  TablaFija<PerfilDiafragma, 1, kMaxPerfilesDiafragmaBJ> perfiles;
  TablaFija<std::int32_t, 1, 10> montante;  // entries 1..4 read
  std::uint8_t con_montante = 0;
};

// [DIAFRAGMA APOYOS BJ mm]: supports 1 (first abutment) .. spans + 1.
struct DiafragmasApoyo {
  TablaFija<DiafragmaApoyo, 1, kMaxApoyosBJ> apoyos;
};

// [DINTEL TIPO BJ m]
struct DintelTipo {
  std::int32_t num_tipos = 0;
  TablaFija<double, 1, kMaxTiposDintelBJ> dimension_1;  // m, in the order given
  TablaFija<double, 1, kMaxTiposDintelBJ> dimension_2;
};

// The lintel sections of one interior support.
struct SeccionesDintel {
  std::int32_t num_secciones = 0;  // 1..10
  TablaFija<double, 1, kMaxSeccionesDintelBJ> abscisa;  // m along the lintel
  TablaFija<std::int32_t, 1, kMaxSeccionesDintelBJ> tipo;
};

// [DEFINICION DINTEL BJ m]: interior supports 1 .. spans - 1.
struct DefinicionDintel {
  TablaFija<SeccionesDintel, 1, kMaxPilasDintelBJ> pilas;
};

// "**CARACTERISTICAS_MATERIALES": strengths and moduli in kp/cm2, concrete classes as their
// characteristic strengths; in the order of the data lines.
struct MaterialesBJ {
  double coef_acciones_tablero = 0.0;
  double coef_acciones_pilas = 0.0;
  double coef_acciones_cimentaciones = 0.0;
  double hormigon_limpieza = 0.0;
  double hormigon_tablero = 0.0;  // top slab
  double hormigon_pilas = 0.0;
  double hormigon_cimentaciones = 0.0;
  double gamma_hormigon = 0.0;
  double fy_armadura = 0.0;
  double gamma_armadura = 0.0;
  double modulo_armadura = 0.0;
  double fp_activo = 0.0;
  double gamma_activo = 0.0;
  double modulo_activo = 0.0;
  double fy_estructural = 0.0;
  double gamma_estructural = 0.0;
  double modulo_estructural = 0.0;
  std::string norma_estructural;  // the standard mark after the structural steel's values
  double fy_diafragmas = 0.0;
  double fy_rigidizadores = 0.0;
  double hormigon_losa_inferior = 0.0;
};

struct DefinicionLosaSuperiorBJ {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0;
  double x_inicial = kAbscisaSinDefinir;
  double x_final = kAbscisaSinDefinir;
};

// [LOSA SUPERIOR BJ m]
struct LosaSuperiorBJ {
  std::int32_t num_definiciones = 0;
  TablaFija<DefinicionLosaSuperiorBJ, 1, kMaxDefinicionesBJ> definiciones;
};

struct DefinicionLosaInferiorBJ {
  double f = 0.0;  // thickness, m
  double x_inicial = kAbscisaSinDefinir;
  double x_final = kAbscisaSinDefinir;
};

// [LOSA INFERIOR BJ m]
struct LosaInferiorBJ {
  bool existe = false;  // at least one definition
  std::int32_t num_definiciones = 0;
  TablaFija<DefinicionLosaInferiorBJ, 1, kMaxDefinicionesBJ> definiciones;
};

struct DefinicionArmaduraBJ {
  std::int32_t diametro = 0;  // mm
  double separacion = 0.0;    // m
  double recubrimiento = 0.0;  // m
  double x_inicial = kAbscisaSinDefinir;
  double x_final = kAbscisaSinDefinir;
};

struct CapaArmaduraBJ {
  std::int32_t num_definiciones = 0;
  TablaFija<DefinicionArmaduraBJ, 1, kMaxDefinicionesBJ> definiciones;
};

// [ARMADURA PASIVA LOSA SUPERIOR BJ m] or [ARMADURA PASIVA LOSA INFERIOR BJ m]
struct ArmaduraLosaBJ {
  std::int32_t num_capas = 0;  // 0..4
  TablaFija<CapaArmaduraBJ, 1, kMaxCapasArmaduraBJ> capas;
};

// One depth definition: type 0 constant, 1 linear, 2 parabolic (vertex hv at xv). m.
struct DefinicionCantoBJ {
  std::int32_t tipo = 0;
  double h1 = 0.0, x1 = 0.0, h2 = 0.0, x2 = 0.0, hv = 0.0, xv = 0.0;
};

// [CANTO m]: the number of definitions is not kept; users search them by abscissa.
struct CantoBJ {
  TablaFija<DefinicionCantoBJ, 1, kMaxDefinicionesBJ> definiciones;
};

// [CHAPAS BJ mm, m]: per plate its definitions (DatosChapas); name and code are filled in
// definition 1 only. Side words after "/" set `superior` (false for "INF", "inf", "Inf", "I",
// "i" or no word).
using TablaChapasBJ = TablaFija<TablaFija<DatosChapas, 1, kMaxDefinicionesBJ>, 1, kMaxChapasBJ>;

// One phase of the construction process: its blocks of active bars (first, last).
struct FaseConstructivaBJ {
  std::int32_t num_bloques = 0;
  TablaFija<std::int32_t, 1, kMaxBloquesFaseBJ> barra_inicial;
  TablaFija<std::int32_t, 1, kMaxBloquesFaseBJ> barra_final;
  double edad_hormigonado = 0.0;  // days; slab phases only
};

// "**PROCESO_CONSTRUCTIVO"
struct ProcesoConstructivo {
  std::int32_t num_fases_metal = 0;  // 0: a job without construction process
  TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ> fases_metal;
  std::int32_t num_fases_losa_fondo = 0;
  TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ> fases_losa_fondo;
  std::int32_t num_fases_losa_superior = 0;
  TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ> fases_losa_superior;
};

// "[COMBINACION <name>]" of the project data file: per hypothesis 15 switches ("0"/"1") and 15
// value-type letters ("P", "K", "R", "F"), as read.
struct CombinacionBJ {
  std::int32_t num_hipotesis = 0;  // 1..5
  TablaFija<TablaFija<std::string, 1, kPosicionesHipotesisBJ>, 1, kMaxHipotesisBJ> conmutadores;
  TablaFija<TablaFija<std::string, 1, kPosicionesHipotesisBJ>, 1, kMaxHipotesisBJ> tipos_valor;
};

void lee_tablero_vigas(const std::string& archivo, DatosTablero& tablero);
// The spans and span divisor of the job (lee_datos_generales); a deck of more than
// kMaxDivisionesTableroBJ divisions in all, or without spans or divisions, halts with "El número
// de divisiones del tablero (<m> vanos x <d>) supera el máximo permitido (1290)"; more than
// kMaxVanosBJ spans (within the divisions) with "El número de vanos del tablero (<m>) supera el
// máximo permitido (43)".
void lee_divisiones_tablero_bj(int& vanos, int& divisiones);
void lee_diafragma_intermedio(const std::string& archivo, int vanos, DiafragmaIntermedio& diafragma);
void lee_diafragma_apoyos(const std::string& archivo, int vanos, DiafragmasApoyo& diafragmas);
void lee_dintel_tipo_BJ(const std::string& archivo, DintelTipo& tipos);
void lee_definicion_dintel_BJ(const std::string& archivo, int vanos, DefinicionDintel& definicion);
void lee_materiales_BJ(const std::string& archivo, MaterialesBJ& materiales);
void lee_losa_superior_BJ(const std::string& archivo, LosaSuperiorBJ& losa);
void lee_losa_inferior_BJ(const std::string& archivo, LosaInferiorBJ& losa);
void lee_armadura_losa_superior_BJ(const std::string& archivo, ArmaduraLosaBJ& armadura);
void lee_armadura_losa_inferior_BJ(const std::string& archivo, ArmaduraLosaBJ& armadura);

// The section data of the deck as the section steps read them from ArchivoDatos, in this order:
// the concrete modulus model, the top and bottom slabs, the plates, the depth law and the top and
// bottom slab reinforcement.
struct SeccionTableroBJ {
  int modelo_ec = 0;
  LosaSuperiorBJ losa_superior;
  LosaInferiorBJ losa_inferior;
  int num_chapas = 0;
  TablaChapasBJ chapas;
  CantoBJ canto;
  ArmaduraLosaBJ armadura_superior;
  ArmaduraLosaBJ armadura_inferior;
};
void lee_seccion_tablero_bj(SeccionTableroBJ& seccion);
void lee_canto_BJ(const std::string& archivo, CantoBJ& canto);
void lee_chapas_BJ(const std::string& archivo, int& num_chapas, TablaChapasBJ& chapas);
void lee_proceso_constructivo_MX(const std::string& archivo, ProcesoConstructivo& proceso);
// Both read ArchivoDatos.
void lee_velocidad_max_MX(double& velocidad);  // km/h
void lee_Descenso_de_Apoyos_MX(double& descenso);
void lee_Combi_CPA(const std::string& archivo, const std::string& nombre, CombinacionBJ& combinacion);
// The partial factor of code "K1", "K2", "F", "P" or "R" under `cabecera_bloque` and "*" + grupo
// of ArchivoCpa, as text with two decimals; another code leaves `texto` unchanged.
void lee_coeficiente_cpa_bj(const std::string& cabecera_bloque, const std::string& grupo,
                            const std::string& codigo, std::string& texto);
