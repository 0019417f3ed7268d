#pragma once
// The moments that the self-weight stages of the construction process lock into each girder bar
// while its section is bare steel or steel with its bottom slab, from the frame program's
// self-weight results (one load case per stage), and their files BaseObra + ".MET" and ".INF".
//
// Units: the frame program's texts give kN·m; the arrays and both files hold t·m (value / 10).
// Bars 1 .. vanos x divisiones along the deck, indexed from 1; element of girder g and bar b: the
// girder bar of that label (etiquetas_barras_bj.hpp). Sagging moments are positive.
//
// Files read (K = the frame program's job folder, ending in "/"):
//   K + "OUT/MOMENTOS_PPropio<i>.txt", i = 1, 2, ... up to the first missing one: an element's
//     block starts at the line holding " <element> " (start My in field 8); the station lines
//     that follow (4 fields or more) end at a shorter line; the end My is field 6 of the last.
//   K + "INP/KMB_PPropio<i>_Recovery.LIN": its first line names the stage between the 3rd and
//     4th apostrophes ("Fase <n> del metal", "Fase <n> de la losa de fondo", "Fase <n> de la
//     losa superior"); a stage naming none of "metal", "fondo", "superior" adds nothing.
//   BaseObra + ".FAS": "[FASE <n> FONDO]" / "[FASE <n> SUPERIOR]", per bar its state "PC1"
//     (bare steel) or "PC2" (with bottom slab).
// Per stage and bar the largest and the smallest non-zero value over the girders are kept (both
// from 0); over the stages they are summed and the sum of larger absolute value wins (a tie
// takes the smallest).
//
// ".MET": "[MYMETAL]", then per bar "<bar 4> <start 9.2> <end 9.2>" and an empty line: the steel
// set plus the bottom-slab set. ".INF" (decks with a bottom slab only): "[MYLOSAINF]", then the
// same line for each bar that received a bottom-slab contribution (every bar, with zeros, for a
// deck without construction process). Readers find a bar by " <bar> " and take fields 2 and 3.

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"

class SalidaEstado;

// Fills `momentos` ([b][1] start, [b][2] end of bar b) for every bar of the deck (the others untouched) with the steel set plus the
// bottom-slab set and writes ".MET" and, with a bottom slab, ".INF". `carpeta_k4p` ends in "/".
// Without construction process (no steel phase) every bar gets 0 and no result is read. With
// one, a missing "OUT/MOMENTOS_PPropio1.txt" shows "No se encuentra archivo <K>OUT/
// MOMENTOS_PPropio1.txt. Ejecutar Kalmor4" and halts; a malformed moment halts with "Error al
// leer valor de momento My en archivo <K>OUT/MOMENTOS_PPropio<i> en barra <element>"; an element
// missing from a moment text halts with "No se encuentra la barra <element> en <file>"; a
// missing ".FAS" block halts (header search). A bottom-slab stage in a deck whose data declare
// no bottom slab is reported once ("Fase <n> de losa de fondo en un tablero sin losa inferior:
// se omite") and adds nothing. `barra_accion` shows "Generando archivo <BaseObra>.MET" (null:
// the principal status sink).
void escribe_momentos_metal_bj(const std::string& carpeta_k4p, TValoresBarraSeccion& momentos,
                               SalidaEstado* barra_accion = nullptr);
