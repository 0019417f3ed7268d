#pragma once
// The data of one pier checked before its reinforcement (or geometry) drawing writes anything. A
// datum that cannot make a drawing refuses the pier with one text naming the element, the datum,
// its value, the bounds and the block of the data it comes from; the driver then leaves that
// pier's former script and quantities as they were.
//
// Lengths in metres, levels as the data give them. Refused:
//   - a cover that is not positive (**RECUBRIMIENTO_ARMADURA), or one that leaves no concrete:
//     an element's width, depth or diameter not greater than two covers (a pile's bars stand two
//     covers inside its hoop, so its diameter must exceed six);
//   - a footing or pile cap with no step (a missing or renamed **DEFINICION_ZAPATAS), a step depth
//     not positive or beyond kCantoMaximoZapataPilas, a total depth not greater than two covers,
//     plan sizes not positive or beyond kDimensionMaximaPilas (**ZAPATAS_SECCIONES_TIPO);
//   - a shaft with no section, a section height, type size or spacing of shafts out of its bounds
//     (a diameter of 0), a bar count beyond kBarrasMaximasPilas (**PILAS_SECCIONES_TIPO);
//   - a foundation level at or above the lowest bearing, or a shaft taller than
//     kAlturaMaximaPilas;
//   - starter bars (two anchorages of the first line of longitudinal bars above the footing's top)
//     that reach above the shaft's head less the cover;
//   - on piles: a pile count, diameter, spacing, falsework level or pile length out of bounds, a
//     pile-cap layer count or pile bar count beyond kBarrasMaximasPilas.
// Reads the intermediate record files of the run (they must have been built) and the data file.

#include <string>

// Bounds beyond any structure's: a value typed in other units (a depth of 1.80 m typed as 1800)
// or a stray digit is refused before a line is drawn.
inline constexpr double kCantoMaximoZapataPilas = 20.0;   // a footing's or pile cap's depth
inline constexpr double kDimensionMaximaPilas = 100.0;    // plan sizes, diameters, spacings
inline constexpr double kAlturaMaximaPilas = 300.0;       // shaft heights, pile lengths, levels
inline constexpr int kBarrasMaximasPilas = 1000;          // bars or layers of one datum

// The geometry drawing's checks: the same sizes, levels and bounds, each size only above 0 (the
// geometry draws no bars: no cover, starters or bar counts).
std::string defecto_datos_geometria_pila(int s);

// Empty when the data of support s (pier s - 1) drawn as entry `dibujo` of the reinforcement
// drawing list can make its drawing; else the reason, beginning with the element
// ("zapata: ...", "fuste: ...").
std::string defecto_datos_armadura_pila(int s, int dibujo);
