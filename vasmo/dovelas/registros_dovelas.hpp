#pragma once
// The records and tables of the segmental-bridge preprocessor. The driver owns one
// `modelo_dovelas` for a run of the command and passes its parts to the readers and writers;
// nothing survives the run. Every table keeps its fixed limit: an index beyond it throws
// ErrorRango, which ends the command.
//
// Notation of the deck layout: z1 = barras_cimbra_1 falsework bars at the start, then one T per
// intermediate pier (its left half span from the tip to the pier, then its right half span from
// the pier to the tip, n = num_dovelas bars each), then z2 = barras_cimbra_2 falsework bars; the
// last left bar of T t is c(t) = z1 + 2n(t - 1) + n. Lengths in m, times in days.

#include <string>

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

inline constexpr int kMaxDovelasSemivano = 250;  // segments of one half span
inline constexpr int kMaxTerminosDovelas = 10;   // "+" terms of the segment list
inline constexpr int kMaxBarrasTablero = 600;    // deck-bar tables (abscissae, properties)
inline constexpr int kMaxDovelas = 250;          // the `dovela` table: at most 250 deck bars
inline constexpr int kMaxPilasDovelas = 10;
inline constexpr int kMaxBarrasPilaDovelas = 10;    // lifts of one pier
inline constexpr int kMaxSeccionesPilaDovelas = 5;  // pier section types
inline constexpr int kParametrosSeccionDovelas = 8;
inline constexpr int kMaxTramosDovelas = 40;       // stretches of one group of a property
inline constexpr int kMaxParametrosVariables = 8;  // variable or linked parameters
inline constexpr int kMaxAligeramientosTipo = 50;
inline constexpr int kMaxTrapeciosAligeramiento = 30;
inline constexpr int kMaxHipotesisDovelas = 350;
inline constexpr int kMaxFamiliasDovelas = 150;

// The layout of the deck ([DEFINICION DOVELAS M]).
struct definicion_dovelas {
  double long_cimbra_1 = 0.0;  // falsework zone E-1, from abscissa 0
  double long_cimbra_2 = 0.0;  // falsework zone E-2, at the end of the deck
  int num_pilas = 0;           // intermediate piers, one T each
  int num_dovelas = 0;         // segments of one half span
  TablaFija<double, 1, kMaxDovelasSemivano> long_dovela;  // 1 next to the pier
  int barras_cimbra_1 = 5;
  int barras_cimbra_2 = 5;

  // L: the length of one half span.
  double semivano() const;
  // 2 num_pilas num_dovelas + barras_cimbra_1 + barras_cimbra_2.
  int num_barras_tablero() const;
};

// A void: a type of the catalogue of **ALIGERAMIENTOS, or the void of one deck section. The
// trapezoids are listed from top to bottom; a section without void has num_trapecios 0.
struct aligeramiento {
  int tipologia = 0;
  int num_trapecios = 0;
  double x0 = 0.0;
  double y0 = 0.0;  // in a section's void it is stored negated
  TablaFija<std::string, 1, kMaxTrapeciosAligeramiento> texto_bs;  // fields as written (12 chars)
  TablaFija<std::string, 1, kMaxTrapeciosAligeramiento> texto_bi;
  TablaFija<std::string, 1, kMaxTrapeciosAligeramiento> texto_ht;
  TablaFija<double, 1, kMaxTrapeciosAligeramiento> bs;  // top width
  TablaFija<double, 1, kMaxTrapeciosAligeramiento> bi;  // bottom width
  TablaFija<double, 1, kMaxTrapeciosAligeramiento> ht;  // height
};

using ParametrosSeccionDovelas = TablaFija<double, 1, kParametrosSeccionDovelas>;

// One deck bar: abscissae of its start and middle sections and, at its three sections (1 start,
// 2 middle, 3 end), the eight section parameters, the bottom-slab thickness and the void.
struct barra_tablero {
  double x_inicio = 0.0;
  double x_centro = 0.0;
  TablaFija<ParametrosSeccionDovelas, 1, 3> parametros;
  TablaFija<double, 1, 3> espesor_losa;
  TablaFija<::aligeramiento, 1, 3> aligeramiento;
};
using TablaBarrasTablero = TablaFija<barra_tablero, 1, kMaxBarrasTablero>;

// One pier ([PILAS PTE DOVELAS M]); index = pier number = T number.
struct pila_dovelas {
  char tipologia = 'S';  // D/d double (two shafts), S/s single
  int seccion_arranque = 0;
  int seccion_superior = 0;
  double altura = 0.0;
  int numero_barras = 0;
  TablaFija<double, 1, kMaxBarrasPilaDovelas> tiempos;  // casting time of each lift
};
using TablaPilasDovelas = TablaFija<pila_dovelas, 1, kMaxPilasDovelas>;

// One pier section type ([SECCIONES TIPO PILAS M]).
struct seccion_pila_dovelas {
  char tipo = 'R';  // R/r hollow box, H/h H-shaped
  double ancho = 0.0;
  double canto = 0.0;
  double ancho_aligeramiento = 0.0;
  double canto_aligeramiento = 0.0;
  double talud_canto = 0.0;
  double talud_ancho = 0.0;
  double talud_canto_aligeramiento = 0.0;
  double talud_ancho_aligeramiento = 0.0;
  double armadura_canto = 0.0;
  double armadura_canto_aligeramiento = 0.0;
  double armadura_ancho = 0.0;
  double armadura_ancho_aligeramiento = 0.0;
};
using TablaSeccionesPilaDovelas = TablaFija<seccion_pila_dovelas, 1, kMaxSeccionesPilaDovelas>;

// The preprocessor's record of one deck bar.
struct dovela {
  double longitud = 0.0;         // 2 (x_centro - x_inicio)
  double peso = 0.0;             // self-weight (t)
  double brazo = 0.0;            // from the end section to the centre of gravity of the weight
  TablaFija<double, 1, 3> area;  // concrete area (m2) of the three sections
  double tiempo = 0.0;           // casting time
  bool lado = false;             // left side of its T (and falsework zone 1)
  int nudo_inicial = 0;          // also the bar's number in the generated structure
  int nudo_final = 0;
  int numero = 0;  // segment number in its half span (1 at the pier); 0 falsework
  int te = 0;      // its T
};
using TablaDovelas = TablaFija<dovela, 1, kMaxDovelas>;

// One load hypothesis of the generated model.
struct hipotesis_dovelas {
  double tiempo = 0.0;
  int num_barras = 0;
  TablaFija<int, 1, kMaxBarrasVasmo> barras;  // bar numbers of the generated structure
  int num_familias = 0;
  TablaFija<int, 1, kMaxFamiliasDovelas> familias;
};
using TablaHipotesisDovelas = TablaFija<hipotesis_dovelas, 1, kMaxHipotesisDovelas>;

using TablaFamiliasDovelas = TablaFija<familia_pretensado, 1, kMaxFamiliasDovelas>;

// Everything one run of the command shares.
struct modelo_dovelas {
  definicion_dovelas definicion;
  TablaBarrasTablero tablero;
  TablaPilasDovelas pilas;
  int num_secciones_pila = 0;
  TablaSeccionesPilaDovelas secciones_pila;
  TablaDovelas dovelas;
  double carga_cimbra_1 = 0.0;
  double carga_cimbra_2 = 0.0;
  int num_hipotesis = 0;
  TablaHipotesisDovelas hipotesis;
  int num_familias = 0;
  TablaFamiliasDovelas familias;
};
