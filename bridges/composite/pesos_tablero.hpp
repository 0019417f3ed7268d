#pragma once
// Deck-level quantities of the composite bridge: total length, the pier flag, the deck width along
// the plan setting-out, the self-weights per metre of the steel, the top slab and the bottom slab,
// the slab areas of every bar (X.AREA.LOSAS) and the dynamic impact factor of the live load.
//
// Units: lengths of spans in m; widths AnchoTableroPuntos in cm, AnchosTablero in m; slab areas of
// the section records in cm2 of the half section (homogenised); self-weights in t/m; concrete
// density 2.5 t/m3.
//
// File BaseObra + "X.AREA.LOSAS" (crea_archivo_zir), one line per bar end k = 1 .. N·D + 1
// (N spans, D divisions): k = 1 .. N·D the start section of bar k (SECINIBR.MIX), k = N·D + 1 the
// end section of the last bar (SECFINBR.MIX), so that the self-weight writer finds a value for
// every setting-out point:
//   "Seccion    AreaLosaSuperior   AreaLosaInferior "
//   "[AREA LOSAS M2]"
//   k (5 wide) " " top area (10 wide, 3 decimals) " " bottom area (10 wide, 3 decimals)
// The areas are of the whole section (twice the half section) in m2: the slab lines of the block
// whose top lies at the top fibre (cota ≤ 0.001 cm) go to the top area, the others to the bottom.
//
// .MIX block read here: "*SEC_MIX_<k>", a line whose first field is the part count, then one line
// per part whose first integer is its code; code 1 (a slab) goes on with
// b1 b2 b3 b4 e1 e2 e3 cota desplazamiento.

#include <cstdint>

#include "common/archivo_texto.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/tabla.hpp"

// Bars of the deck, the size of the per-point tables.
inline constexpr int kMaxPuntosAnchoTablero = 1290;
// Concrete density (t/m3) and the steel weight per m2 of deck added to the stiffeners and
// diaphragms (kg/m2).
inline constexpr double kDensidadHormigonLosas = 2.5;
inline constexpr double kPesoChapaMetalica = 150.0;
// A slab line of a .MIX block whose top lies not deeper than this (cm) is the top slab.
inline constexpr double kCotaLosaSuperiorMix = 0.001;
// The impact type of the live-load cases without impact (the factor is 1.0).
inline constexpr int kTipoSinImpacto = 99;

// ---- Inputs of the deck model read by these routines ---------------------------------------------

// "**IMPACTO": the definition type, its integer (the subtype of type 1) and its two reals.
extern std::uint8_t TipoImpacto;
extern std::uint8_t SubtipoImpacto;
extern double ParametroImpacto1;
extern double ParametroImpacto2;
// Weight of stiffeners and diaphragms, kg/m2 ("[d PESO RIG. Y DIAG. KG/M2]", 50 when missing).
extern double PesoRigidizadores;
// Deck width at every setting-out point (m), point k at entry k − 1.
extern TAnchosTablero AnchosTablero;

// ---- Outputs ---------------------------------------------------------------------------------------

extern double LongitudTotalTablero;  // m
extern bool HayPilas;                // some support line 1..NumeroVanos has a pier
// Deck width of the setting-out points 1 .. NumeroVanos·DivisionesVano (cm).
extern TablaFija<double, 1, kMaxPuntosAnchoTablero> AnchoTableroPuntos;
extern double PesoPropioMetalica;      // t/m
extern double PesoPropioLosaSuperior;  // t/m
extern double PesoPropioLosaInferior;  // t/m

// Σ LongitudVano over the spans (m).
void calcula_longitud_total_tablero(double& longitud);
// HayPilas: whether any pier of support lines 1..NumeroVanos has a height other than 0.
void marca_vanos_no_nulos();
// The seventh value (m) of the lines of "**REPLANTEO_EN_PLANTA" of BaseObra + ".RE1", one per
// setting-out point 1 .. NumeroVanos·DivisionesVano, into AnchoTableroPuntos (cm); the entry of
// point NumeroVanos·DivisionesVano + 1 of AnchosTablero takes the width of the last point read.
void calcula_ancho_tablero_zevu();
// PesoPropioMetalica from the mean width and PesoRigidizadores; the slab weights from the section
// types of the deck (calcula_losa_superior, calcula_losa_inferior).
void calcula_peso_propio_zevu();
// Writes X.AREA.LOSAS from SECINIBR.MIX and SECFINBR.MIX of the project folder.
void escribe_areas_losas();
// Finds "*SEC_MIX_<k>" from the file's current position and adds the half-slab areas of its slab
// lines (cm2) to the top or bottom accumulator. A bad part count stops the run with
// "Error leyendo el número de partes dela sección <k>".
void lee_areas_losas_seccion_mix(TArchivoTexto& f, int k, double& area_superior,
                                 double& area_inferior);
// Half-slab area (cm2) of the profile b1, b2, b3, b4, e1, e2, e3.
double area_losa_mixta(double b1, double b2, double b3, double b4, double e1, double e2,
                       double e3);
// Impact factor of the live load. Type 0: 1 + 50/(L_s/0.3048 + 125) of span `vano`'s length L_s
// (m), at most 1.3; type 1: by subtype 1, 2, 3 from the length L (m), at least 1.05 (1.05 for any
// other subtype); type 2: K = (v/3.6)·a/(2·L), 1 + 0.65·K/(1 − K + K²); any other type
// (kTipoSinImpacto): 1.0.
double coeficiente_impacto(int tipo, int subtipo, int vano, double longitud, double velocidad,
                           double parametro);
