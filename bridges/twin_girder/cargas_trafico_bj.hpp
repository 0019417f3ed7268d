#pragma once
// Dead loads and traffic loads of the load-case step (hipotesis_bj.hpp): the dead load of each
// span, the uniform live load of each span in two transverse parts, the vehicle of each span in
// six positions and the braking force of the whole deck, written in this order as load files of
// the frame program (cargas_kalmor4_bj.hpp). Loads are placed with the placement rules of
// datos_cargas_bj.hpp.
//
// Units: the data of "**CARGAS" in t, t/m, t/m2 and m; the files receive kN (x 10) and m. Widths
// and distances are measured square to the deck axis; an eccentricity is measured from the axis,
// negative to the left. Stations s = 1 .. N + 1; span i holds the stations (i - 1) d + 1 ..
// i d + 1.
//
// Centrifugal force of a vertical load Q (per metre or concentrated) at a station whose plan
// radius |R| < 100000 m: H = V^2 phi Q / R / 10, applied with its moment lever x H about the deck,
// lever = 100 - z_s + pavement thickness. On a straight deck nothing is written for it.
//
// A load on a bar that the bar listing lacks is reported (coordenadas_barra_bj) and not written.

#include "bridges/twin_girder/datos_cargas_bj.hpp"

// Plan radius below which a station counts as curved (m); straights give 200000.
constexpr double kRadioCurvaBJ = 100000.0;

// Centrifugal factor phi, already divided by 12.96. Railway bridges (`ferrocarril`): for V > 120
// km/h with twice the mean span L2: 1 when L2 < 2.88, else for V > 300 0.803 sqrt(2.88 / L2) +
// 0.197 and for 120 < V <= 300 1 - (1 - sqrt(2.88 / L2)) (814 / V + 1.75) (V - 120) / 1000; for
// V <= 120 1.21. Other bridges 231 / ((V / 3.6)^2 + 231).
double factor_centrifugo_bj(bool ferrocarril, double velocidad, double doble_luz_media);
// The same for the job: PuenteFFCC, the maximum speed and calcula_doble_luz_media().
double factor_centrifugo_bj(const DatosCargasBJ& d);
// H = V^2 phi Q / R / 10.
double fuerza_centrifuga_bj(double velocidad, double phi, double carga, double radio);

// Dead load of every span, cases "CMuert<i>": per station of the span the distributed load across
// the deck (from the left edge of strip 1 to the right edge of the last strip) and a concentrated
// force per line load 1..3 that is not 0. An eccentricity beyond half the largest width of the
// span shows "Error en dato de excentricidad de carga muerta lineal <k> en **CARGAS" and stops.
void genera_carga_muerta_bj(const DatosCargasBJ& d);

// Uniform live load of every span, cases "SCUnif<i>1" (from the loaded left edge to the axis) and
// "SCUnif<i>2" (from the axis to the loaded right edge), with the centrifugal lines at curved
// stations; `phi` from factor_centrifugo_bj.
void genera_sobrecarga_uniforme_bj(const DatosCargasBJ& d, double phi);

// Vehicle (the first vehicle type, one wheel line per side) of every span, cases "Carro<i><k>",
// k = 1..6: the span's second station (k = 1, 2), its middle (3, 4) and its last-but-one station
// (5, 6); the odd positions carry the vehicles left of the axis, the even ones those on it or right
// of it. An eccentricity beyond half the largest width shows "Error en dato de excentricidad de
// carro <b> en vano <i> en **CARGAS" and stops.
void genera_carros_bj(const DatosCargasBJ& d, double phi);

// Braking force spread over the deck's length and loaded width, case "Frenado": per station a
// longitudinal line load between the loaded edges and its moment.
void genera_frenado_bj(const DatosCargasBJ& d);
