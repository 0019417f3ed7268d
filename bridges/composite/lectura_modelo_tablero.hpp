#pragma once
// The reading of a bridge job's deck model for the pre-process (lee_modelo_tablero), the phase of
// every bar from the construction process of beam and slab decks, and the listing of the concrete
// strength of every deck bar in every phase (BaseObra + ".FCK").
//
// Structure types of "**TIPO_DE_ESTRUCTURA": 0 slab, 1 beams, 2 composite box, 3 box, 4 twin
// girder. Bar numbers of the phase table: deck bars 1 .. NumeroBarrasTablero, pier bars 1001 ..
// 1000 + NumeroVanos, abutment bars 2001 and 2002. Phases and dates (days) are those of
// ProcesoConstructivoTablero.

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

// Reads the whole deck model of the job whose data file is `archivo_datos` (ArchivoDatos), after
// emptying the model (reinicia_modelo_tablero) and giving calcula_doble_luz_media this deck's mean
// span. In order: structure type (its text to the status bar), general data, materials; the
// construction process (types 0 and 1); voids and prestress (type 0); loads (type 2 in the
// composite layout, any other type in the deck layout); bearings; provisional bearings,
// setting-out, anchorage, rheological strain, load test, settlement, cover, diaphragms; pier
// section types and piers; load cases and combinations, skews, prestress factors, concrete model;
// the phase of every bar, the ".FCK" listing, the span lengths; the load-test vehicle, the maximum
// speed; the first general-data listing ".DAT". Progress lines go to `progreso`, status texts to
// `estado` (either may be nullptr).
void lee_modelo_tablero(const std::string& archivo_datos, SalidaProgreso* progreso,
                        SalidaEstado* estado);

// Whether bar b lies in no block of phase p and, for p > 1, lies in some block of phase p - 1 (a
// bar lies in a block when first <= b <= last).
bool barra_deja_bloques_en_fase(int p, int b);
// FaseBarra: every deck, pier and abutment bar gets the smallest phase for which
// barra_deja_bloques_en_fase holds; a bar for which it never holds keeps its value.
void asigna_fase_barras();

// Creates BaseObra + ".FCK": the listing header (module 1, margin 5, TituloProyecto), the phase
// count and, per phase and deck bar, the bar's strength alfa_fc(stressing date of the phase -
// casting date of the bar's first phase) × FckHormigon (kg/cm2, no decimals), or -1 before the
// bar's first phase (and for a bar without one). An age not above 0 halts (alfa_fc).
void escribe_fck_fases();
