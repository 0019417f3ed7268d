#pragma once
// Cutting one bar of a bar position into pieces of stock length, for the cutting schedule.
//
// Units: lengths in metres, directions in degrees counter-clockwise from +x. The bar is a
// polyline of segments whose lengths vary linearly from the first bar of the position (the
// "initial" lengths) to the last (the "final" lengths); bar b of N (b = 0 … N) takes
// min(a, f) + |a - f| × b / N of every segment. The bar starts with hook 1 and ends with hook 2;
// consecutive pieces overlap by the lap length, which every piece after the first carries in its
// first slot together with its first segment. No piece is longer than the stock length of 12 m:
// with hooks in whole centimetres (the schedule passes them so) every slot of a piece is a whole
// number of centimetres, and the slots add up to the piece.
//
// Every table here is 1-based except the slots of a piece, where slot 0 is the piece's total length
// (left for the cutting schedule to fill), slots 1 to 100 the lengths of its segments and slots
// 101 to 200 their directions; a segment length of 0 ends a piece's list.
//
// Progress lines go to the drawing-suite menu memo; nothing is thrown for lengths that cannot be
// cut: the bar is reported on the memo and comes back with no pieces.

#include <string>

#include "common/tabla.hpp"

// The stock length to which the bars are cut (m).
inline constexpr double kLongitudComercialBarra = 12.0;
// At most this many pieces per bar and segments per piece.
inline constexpr int kMaximoPiezasBarra = 100;
inline constexpr int kMaximoTramosPieza = 100;

// One bar shape: the position name and, 1-based, its segments on the first bar ("iniciales") and
// on the last bar ("finales") of the position. The cut reads the initial and final lengths, the
// initial directions and the initial count.
struct datos_Definicion {
  std::string nombre;
  TablaFija<double, 1, 100> distancias_transversales;
  TablaFija<double, 1, 100> distancias_transversales_2;
  TablaFija<double, 1, 100> longitudes_iniciales;
  TablaFija<double, 1, 100> direcciones_iniciales;
  double numero_tramos_inicial = 0.0;
  TablaFija<double, 1, 100> longitudes_finales;
  TablaFija<double, 1, 100> direcciones_finales;
  double numero_tramos_final = 0.0;
};

// The slots of one piece: 0 its total length, 1..100 segment lengths, 101..200 directions.
using PiezaDespiece = TablaFija<double, 0, 200>;

// The cut of one bar: a text (the position name) and pieces 1 to 100.
struct datos_Despiece {
  std::string nombre;
  TablaFija<PiezaDespiece, 1, 100> piezas;
};

// Cuts bar `indice_barra` of `numero_barras` (longitud L, hooks gancho1/angulo1 at the start and
// gancho2/angulo2 at the end, lap `solape`) of the shape `definicion` into `despiece`, and sets
// `numero_piezas`. The cut is found by trial: pieces are filled up to a cap, and when a piece
// would end with a remnant that cannot be lapped the caps are lowered and the cut starts again.
// Memo lines: "Definiendo longitudes de la posición :" + name for every piece begun, "Añadiendo
// barra" before every further piece or new attempt. A bar that cannot be cut once the piece cap
// has fallen to the lap length gets "Error en barra " + name + "No se puede ajustar la barra, las
// longitudes están mal" and comes back with no pieces (numero_piezas 0, every slot cleared).
void corta_barra_en_piezas(const std::string& nombre, int& numero_piezas, datos_Despiece& despiece,
                           const datos_Definicion& definicion, double longitud, double gancho1,
                           double angulo1, double gancho2, double angulo2, double solape,
                           int indice_barra, int numero_barras);
