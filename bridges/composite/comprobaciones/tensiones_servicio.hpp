#pragma once
// Serviceability stresses of the variable and thermal actions in the composite deck, from the
// frame program's serviceability envelopes, at both end sections of every calculation point
// (puntos_calculo.hpp). Twelve cases: combination 1 "FR", 2 "PP", 3 "CP"; envelope 1 bending
// ("MY", table suffix "4") and 2 shear ("VZ", suffix "2"); the uncracked ("NF") and the cracked
// ("F") model.
//
// Files of a case (comb, env and model the texts above):
//   read     list file     "SV" + model + ".$KM\!LSV" + comb + ".001"
//            envelope      "SV" + model + ".$KM\!GSV" + comb + ".00" + suffix (12 head lines, then
//                          the thermal point blocks of every point, tablas_kalmor.hpp)
//            both under the frame program's result folder (abre_tabla_kalmor)
//   written  concrete      CarpetaProyecto + "THMG" + comb + env + ".R" + model
//            steel         CarpetaProyecto + "TAES" + comb + env + ".R" + model
//            reinforcement CarpetaProyecto + "TPSV" + comb + env + ".R" + model
//            web shear     CarpetaProyecto + "SECALMA.TMP" (every case writes it anew)
// The concrete table opens with "                            Losa Tablero     Losa  Fondo",
// "  Barra     Sit. Hip.    Sigsup   Siginf    Sigsup   Siginf",
// "                             [Kg/cm2]           [Kg/cm2]  " and a rule of 5 blanks and 74 "-";
// the other three files have no head.
//
// Rows of one section (n (5); values (10, 2); side label " ini " or " fin "; kg/cm2, compression
// negative), the part values written by escribe_tension_parte_mixta part after part:
//   concrete       ""; n; 5 blanks; side; " MIN " and top, bottom of each top slab, top, bottom of
//                  each bottom slab; line end. Then "                MAX " and the MAX values.
//   steel          ""; n; 5 blanks; side; " MIN "; top stress of the top flange (the first "AE"
//                  part of kind 0); bottom stress of each "AE" part of kind 2 to 4; τ; line end.
//                  Then "                MAX ", the MAX values, τ.
//   reinforcement  ""; n; 5 blanks; side; line end; per layer 15 blanks, " MIN ", its mean stress;
//                  "                 ."; per layer "                MAX " and its mean stress;
//                  "                 .".
//   web shear      per row: n (3), A (10, 2), τ (10, 2).
//
// One row of a section (MIN, then MAX, each on the section reloaded and unloaded): the effective
// section (start: block n of "SECINIEF.MIX"; end: block n + 1 of "SECFINEF.MIX"; slab factor 2);
// when the thermal action takes part in the row's combination with factor f, its primary state
// (Nsup, Ninf, Miso of EsfuerzosTermicosDer/Izq): the top slab under f·Nsup/2, the bottom slab
// (when there is one) under f·Ninf/2, the whole section under −f·(Nsup + Ninf)/2 and f·Miso/2; in
// the cracked model the top slab of a section in the cracked zone is removed; then N/2 and My/2 of
// the row on the parts active; τ = 1000·Vz/(2·A) of the row (tensiones_proceso.hpp), A = AreaAlmas
// of the section. Every load is a linear stress state of the section engine
// (calcula_estado_tensional_mixta), so they add up part by part. The section records are half the
// deck cross-section, hence the halved forces.
//
// Cracked zone: the bars next to every interior support. With d = DivisionesVano and j the
// point's index in its span v: j = d of a span before an interior support and j = 1 of a span
// after one lie in it with both sections; the section that bounds the zone on the span side, the
// end of j = d − 1 and the start of j = 2, too. The end supports of the deck have none.
//
// Status texts go to `estado` as "Mensaje: <text>", the case's text to line 0 of `progreso`;
// either may be nullptr. A list file or envelope table that cannot be opened is reported by
// abre_tabla_kalmor and the first read throws ErrorES; a missing section block halts (cabecera);
// a file that cannot be created, or a failed write, throws ErrorES.

#include <string>

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/tabla.hpp"

// The four files a case writes, open while it runs.
struct archivos_tensiones_sv {
  TArchivoTexto hormigon;
  TArchivoTexto acero;
  TArchivoTexto armadura;
  TArchivoTexto almas;
};

// What the envelope gives one section: its MIN and MAX line, the thermal participation of each,
// and the primary forces of the unit thermal action ([1] Nsup, [2] Ninf in t, [3] Miso in m·t).
struct esfuerzos_extremo_sv {
  esfuerzos_envolvente minimo;
  esfuerzos_envolvente maximo;
  participacion_termica_punto termica;
  TablaFija<double, 1, 3> termicos;
};

// The twelve cases in order: FR, PP, CP, each the bending then the shear envelope, uncracked; then
// the same six cracked. Each case's text: "Calculando tensiones... envolvente: My|Vz /
// combinación:FR|PP|CP / no fisurado|fisurado".
void calcula_tensiones_envolventes_sv(SalidaProgreso* progreso, SalidaEstado* estado);

// One case: the thermal combinations of the list file (lee_combinaciones_termicas_kalmor into
// CombinacionesTermicasA/B, FactoresTermicosA/B); the envelope table's 12 head lines skipped and
// the blocks of all P points read (lee_bloque_envolvente_termica); the four files created, the
// concrete head written; `texto` to the status bar and to line 0 of `progreso`; for n = 1 .. P
// status "Barra: <n>  Inicio" and the start section, "Barra: <n>  Final" and the end section.
void calcula_tensiones_envolvente_sv(int combinacion, int envolvente, bool fisurado,
                                     SalidaEstado* estado, SalidaProgreso* progreso,
                                     const std::string& texto);

// The rows of one section of point n (`lado`) into the four files.
void calcula_tensiones_extremo_barra(const esfuerzos_extremo_sv& esfuerzos, int n, LadoPunto lado,
                                     bool fisurado, SalidaProgreso* progreso,
                                     archivos_tensiones_sv& archivos);

// Whether the start (`inicio`) or end section of point n lies in the cracked zone.
bool extremo_en_zona_fisurada(int n, bool inicio);

// In the cracked zone every "HO" part whose b3 exceeds 0.001 (the top slab) becomes inactive;
// the bottom slab, the steel and the reinforcement keep their marks. Outside it nothing changes.
void anula_losas_zona_fisurada(seccion_mixta& seccion, int n, bool inicio);
