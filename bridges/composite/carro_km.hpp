#pragma once
// The vehicle ("carro") load cases of the frame program: the first design vehicle of the deck
// model (CarrosTipo[1]) placed at one reference point of the deck, written as two load cases
// carpeta + "\kmb" + c + ".inp" and "\kmb" + (c + 1) + ".inp" (Windows-1252, CR LF, last line
// "E"). Per axle: a vertical point load, the torsional moment of the vehicle's transverse
// eccentricity, on a curved deck a centrifugal force and on a railway bridge (PuenteFFCC) a
// lateral nosing force. Loads in t, lengths in m.
//
// Deck: NumeroVanos N spans of DivisionesVano D bars; bar k of span s lies between setting-out
// points k and k + 1 and is LongitudVano[s]/D long.
//
// Which vehicles each file holds (CargasTablero.carros_vano[s] = m, excentricidades[s][k]):
// m ≤ 2: one vehicle, at eccentricity 1 in the first file and 2 in the second; m > 2: the first
// file every vehicle of positive eccentricity, the second every one of negative eccentricity
// (none of eccentricity 0), each followed by one more empty line.

#include <string>

#include "common/registros_puente.hpp"

// Marks an axle off the deck.
inline constexpr double kEjeFueraTablero = -3000.0;
// Shortest distance of an axle from the start of the deck's first bar (m).
inline constexpr double kDistanciaMinimaPrimeraBarra = 0.01;
// A change of azimuth (grads) above this between two setting-out lines makes a curve.
inline constexpr double kVariacionAzimutCurva = 0.016;

// The total weight (t): Σ P_1..P_n, or P_1·a_2 when a_1 is −1 (separacion[1] = −1).
double peso_carro(const camion& vehiculo);

// Where axle `eje` of `vehiculo` stands when its reference point lies `posicion` m from the start
// of bar `barra` of span `vano`: returns the deck bar and in `distancia` the distance from the
// start of that bar; a negative distance (kEjeFueraTablero) marks an axle off the deck.
// d = L_vano/D; previous/next span lengths 0 at the deck's ends.
//   first bar of the span: the first axle at the reference point, the others after it;
//   last two bars: the last axle at the reference point, the others before it;
//   otherwise the vehicle centred on the point (the middle axle, or the middle of the two middle
//   axles).
int localiza_eje_carro(int eje, const camion& vehiculo, int vano, int barra, int divisiones,
                       double longitud_vano, double longitud_anterior, double longitud_siguiente,
                       double posicion, double& distancia);

// Writes the two cases `caso` and `caso + 1` of the vehicle on bar `barra` of span `vano`, its
// reference point `posicion` m from the bar's start. With `sin_impacto` the impact factor is 1
// (TipoImpacto is set to kTipoSinImpacto for the call and restored, also when the call fails).
// The design speed is VelocidadMaxima; the centrifugal coefficient is coeficiente_centrifugo_km
// (cargas_km.hpp) of PuenteFFCC and calcula_doble_luz_media(). Without a design vehicle the call stops with
// "No hay carro tipo definido".
void escribe_kmb_carro(const std::string& carpeta, int caso, int vano, double posicion, int barra,
                       bool sin_impacto);
