#pragma once
// The post-processor's reading of a composite-bridge job: everything the checks along the deck
// work from, re-read from the job's files before every check, so that a check always sees the
// files as they are at that moment.
//
// Deck numbering: NumeroVanos spans of DivisionesVano bars; bar j of span v is bar
// (v − 1)·DivisionesVano + j, 1 .. NumeroVanos·DivisionesVano (at most 1290). A bar is a
// calculation point; its start section is indexed 1 ("Der") and its end section 2 ("Izq").
// Per-bar tables are 1-based and keep their values until the next reading; a step that cannot
// read its file leaves its tables as they were.
//
// Files read:
//   ArchivoDatos            general data, materials, concrete model, section assignment
//                           (**SECCIONES_EN_BARRAS), construction process (**PROCESO_CONSTRUCTIVO)
//   BaseObra + ".re1"       setting-out (span lengths)
//   CarpetaProyecto + "SECINIEF.MIX" / "SECFINEF.MIX"
//                           effective sections: the start section of bar b is block
//                           "*SEC_MIX_<b>" of the first, its end section block "*SEC_MIX_<b + 1>"
//                           of the second
//   CarpetaProyecto + "HIPTEMP.RES"
//                           unit thermal action: two head lines, then per bar a start line and an
//                           end line (empty lines between are passed over), each "bar ε·1000
//                           κ·1000 Nsup Ninf Miso …" (further values ignored)
//   the uncracked time-dependent model, carpeta_modelo_vasmo(false) + NombreObra + "N.VMR" (data)
//                           and + "N.MTA" (structure)
// Envelope listings written (Kalmor results, envolventes_posproceso.hpp): BaseObra + "FR.HIP"
// (cracked model) and BaseObra + "NR.HIP" (uncracked).
//
// Units: t, m·t, m, days; web areas cm2. Messages as named per routine; a step that halts throws
// Detencion after its message.

#include <string>
#include <vector>

#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/tabla.hpp"

// Phases (hypotheses) of the uncracked time-dependent model that are taken.
inline constexpr int kMaxFasesVasmoPosproceso = 40;
// A bar whose slab no phase casts.
inline constexpr double kSinHormigonarPosproceso = 10000.0;

// Per bar: index 1 the start section, 2 the end section.
using TTablaBarrasPosproceso = TablaFija<double, 1, kMaxBarrasProceso>;

extern int NumeroSeccionesTablero;  // NumeroVanos × DivisionesVano + 1
// Total area of the structural-steel webs (parts "AE" of kind 1: thickness × depth) of the
// effective section: AreaAlmas[b][1] at the start, [b][2] at the end of bar b (cm2, half section).
extern TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> AreaAlmas;
// Section type at the start and at the end of each bar (0: not assigned).
extern TablaFija<int, 1, kMaxBarrasProceso> SeccionBarraInicio;
extern TablaFija<int, 1, kMaxBarrasProceso> SeccionBarraFin;
// Per span: LongitudVano / (m + 1), m the span's second value of **SECCIONES_EN_BARRAS (m).
extern TablaFija<double, 1, kMaxVanosTablero> LongitudPanelVano;
// Unit thermal action at the start ("Der") and end ("Izq") section of each bar:
// [b][1] the strain and [b][2] the curvature (1/m), as read × 0.001.
extern TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> DeformacionTermicaDer;
extern TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasProceso> DeformacionTermicaIzq;
// [b][1] Nsup (top slab, t), [b][2] Ninf (bottom slab, t), [b][3] Miso (m·t).
extern TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasProceso> EsfuerzosTermicosDer;
extern TablaFija<TablaFija<double, 1, 3>, 1, kMaxBarrasProceso> EsfuerzosTermicosIzq;
// Times of the uncracked time-dependent model (days): the dead-load hypothesis and the
// calculation time; both 0 until read.
extern double TiempoCargasMuertas;
extern double TiempoCalculoVasmo;
// The phase counts of **PROCESO_CONSTRUCTIVO are NumeroFasesMetalicas (modelo_tablero.hpp),
// NumeroFasesLosaInferior and NumeroFasesTablero (proceso_constructivo.hpp); the post-process
// reading sets them too.
// Per deck-slab phase p: its time + 0.25·(NumeroFasesMetalicas + 1) (days).
extern TablaFija<double, 1, kMaxFasesProceso> TiempoHormigonadoFase;
// Per bar: the time its slab is cast (days); kSinHormigonarPosproceso when no phase casts it.
extern TablaFija<double, 1, kMaxBarrasProceso> TiempoHormigonadoPunto;
// Hypotheses of the uncracked time-dependent model: their count (at most 40), each one's time
// (days, with the model's first time added) and name.
extern int NumFasesPC;
extern TablaFija<double, 1, kMaxFasesVasmoPosproceso> TiempoFase;
extern TablaFija<std::string, 1, kMaxFasesVasmoPosproceso> NombreFase;

// Every global above back to its value at start (tests).
void reinicia_datos_posproceso();

// The whole reading, in this order: lee_datos_generales (TituloProyecto, NumeroVanos,
// DivisionesVano) and NumeroSeccionesTablero; lee_codigo_def_secciones;
// lee_caracteristicas_materiales_tablero (progress lines to `progreso`); lee_modelo_Ec;
// lee_replanteo_tablero and calcula_longitudes_vanos; "Leyendo datos...",
// lee_secciones_eficaces_barras, lee_secciones_en_barras; "Variables inicializadas...",
// lee_hiptemp, lee_tiempos_vasmo, lee_proceso_constructivo_posproceso, lee_fases_vasmo; "Lectura
// de datos concluida...", genera_hipotesis_individuales for the cracked, then the uncracked model.
// Status texts go to `estado` as "Mensaje: <text>" (either sink may be nullptr).
void lee_datos_posproceso(SalidaEstado* estado, SalidaProgreso* progreso);

// For every bar b: block b of "SECINIEF.MIX" and block b + 1 of "SECFINEF.MIX" (the status text
// "Lectura de seccion mixta tipo " before each), their web areas into AreaAlmas. A missing file or
// block halts (abre_lectura_zir, cabecera).
void lee_secciones_eficaces_barras(SalidaEstado* estado);
// AreaAlmas[barra][1] (inicio) or [barra][2]: Σ espesor × altura over the "AE" parts of kind 1.
void calcula_area_almas(int barra, bool inicio, const seccion_mixta& seccion);
// The post-process's bar assignment: every bar's types 0, then **SECCIONES_EN_BARRAS of
// ArchivoDatos through the block reader lee_secciones_en_barras (seccion_tablero.hpp) into
// SeccionBarraInicio, SeccionBarraFin and LongitudPanelVano. A bar of a span left without either
// type halts with "ERROR: Vano: <v>  Barra: <j> Sección_tipo no asignada" (j within the span).
void lee_secciones_en_barras();
// "HIPTEMP.RES" into DeformacionTermicaDer/Izq and EsfuerzosTermicosDer/Izq. Missing file:
// "Error al leer archivo: <path>" and nothing is read.
void lee_hiptemp();
// From the uncracked data file ".VMR": `calculo` := the first value of the eighth line after
// **DATOS_GENERALES; t1 := the first value of the second line after **TIEMPO; `cargas_muertas` :=
// the time of the first line under **HIPOTESIS_DE_CARGA whose name contains "muertas", + t1. Both
// start at 0. Missing file: "Error al leer archivo: <path>", both stay 0. A missing block halts
// (cabecera). No hypothesis named "muertas" in the block: "No se encontró la hipótesis de cargas
// muertas en <path>" and `cargas_muertas` stays 0.
void lee_tiempos_vasmo(double& cargas_muertas, double& calculo);
// **PROCESO_CONSTRUCTIVO of ArchivoDatos (status "Lectura de proceso constructivo... "):
// NumeroFasesMetalicas, NumeroFasesLosaInferior, NumeroFasesTablero, TiempoHormigonadoFase and
// TiempoHormigonadoPunto (every bar first 10000.0). A deck-slab block of an odd number of bars
// halts with "Error de entrada: nº impar de barras en bloque"; fewer cast bars than
// NumeroVanos × DivisionesVano halts with "Hay barras sin hormigonar".
void lee_proceso_constructivo_posproceso(SalidaEstado* estado);
// Status "Leyendo fases del proceso constructivo..."; the hypothesis count is the first value of
// the eleventh line of the uncracked structure file ".MTA" (at most 40 are taken); then, from the
// data file, each hypothesis's time (+ t1 of **TIEMPO) and name (the rest of its line without its
// first character). Missing structure file: "Error al leer archivo: <path>", nothing changed. A
// missing data file or block halts (abre_lectura_zir, cabecera). Fewer hypothesis lines in the
// block than the count: "No se encontró la hipótesis <i> en <path>" and the count becomes the
// number of hypotheses read.
void lee_fases_vasmo(int& numero, TablaFija<double, 1, kMaxFasesVasmoPosproceso>& tiempos,
                     TablaFija<std::string, 1, kMaxFasesVasmoPosproceso>& nombres,
                     SalidaEstado* estado);

// ---- What a post-process item needs before it starts ----------------------------------------

// The groups of the calculation sequence, in the order "Calcular ELU+ELS+Contraflechas" runs
// them (ventana_zevu.hpp): bending (steps 1 to 3), shear and torsion (4), stresses and local
// plastification (5), cracking (6), deflections (7), camber (8).
enum class GrupoPosproceso { Flexion, CortanteTorsion, Tensiones, Fisuracion, Deformaciones,
                             Contraflechas };

// What the reading (lee_datos_posproceso) and the groups `grupos`, run in the order given, read
// and some other step writes, found missing; each line says what is missing and which step
// writes it, in the order of the work (the job's data, the pre-process, the time-dependent runs of
// the cracked and of the uncracked model, the frame program, the groups of the sequence). The
// files of one step are named by the first missing one and how many more are missing after it:
//   "falta <file>: lo escribe <step>"  /  "falta <file> (y N más): los escribe <step>"
// <step>: "el preproceso (Preproceso > Ejecutar)"; "el cálculo de Vasmo del modelo fisurado
// (golt vasmo <its .VMR>, Cálculo > Vasmo)" or "… no fisurado …"; "el programa de pórticos con el
// modelo <its folder under ZIR.$SG>"; "Posproceso > ELU > Flexión"; "Posproceso > ELS >
// Plastificaciones locales". A file a group of `grupos` writes before the group that reads it
// runs is not asked for. The job's data: "falta el bloque **CODIGO_DEF_SECCIONES en <data file>:
// …". File names as the user reads them (ruta_pantalla), in the case they have on disk.
// Reads **DATOS_GENERALES first (NumeroVanos, DivisionesVano: the tables of each span), as
// lee_datos_posproceso does; nothing else is read or written. Empty: nothing is missing.
std::vector<std::string> faltas_posproceso(const std::vector<GrupoPosproceso>& grupos);
