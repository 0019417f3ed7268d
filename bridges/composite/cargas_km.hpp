#pragma once
// Command files of the deck's load cases and dynamic analysis for the frame program: the solution
// file, the dead-load case, the two distributed live-load cases of a span, the vibration-mode file
// with its masses and the mode results file. The language, the numbering of elements and the way a
// file is created and written whole are those of ordenes_km.hpp.
//
// Units: loads in t/m (t/m2 for the uniform dead and live loads), moments in m·t/m or m·t, widths
// in m, speeds in km/h, azimuths in grads. Values are written as computed, loads downwards
// negative.
//
// Inputs read from the deck model (modelo_tablero.hpp, pesos_tablero.hpp): NumeroVanos,
// DivisionesVano, LongitudVano, the dead and live loads of CargasTablero (carga_muerta_repartida,
// carga_muerta_lineal_k with excentricidad_lineal_k, sobrecarga_uniforme, the second value of
// **CARGAS carga_puntual_concomitante applied at mid-span, and the two values that close each
// span's vehicle line, ancho_sin_sobrecarga_izq and _der), the deck width of every setting-out
// point (ancho_tablero_km), VelocidadMaxima, PuenteFFCC, the impact data (TipoImpacto …),
// DescensoApoyos, the piers (Pilas, SeccionesTipoPila) and the setting-out file BaseObra + ".RE1".

#include <string>

// Deck width (m) of setting-out point k = 1 .. NumeroVanos·DivisionesVano + 1: the widths read
// from the setting-out (AnchoTableroPuntos, cm) and, for the last point, the last entry of
// AnchosTablero.
double ancho_tablero_km(int k);

// Centrifugal coefficient of the live load, already divided by 12.96 (the (km/h → m/s)² of V²).
// Railway bridge, with Lf twice the mean span: V ≤ 120: 1.21; 120 < V ≤ 300: 1 when Lf < 2.88,
// else 1 − (V − 120)/1000·(814/V + 1.75)·(1 − √(2.88/Lf)); V > 300: 1 when Lf < 2.88, else
// 0.803·√(2.88/Lf) + 0.197. Road bridge: 231/((V/3.6)² + 231).
double coeficiente_centrifugo_km(bool ferrocarril, double velocidad, double doble_luz_media);

// First free case number after the static cases of the model: 4·vanos + 11 without support
// settlement, 5·vanos + 12 with it.
int caso_base_modos_km(int vanos, double descenso);

// "kml.inp": the solution of every case in first-order theory.
void escribe_resolucion_km(const std::string& carpeta);

// "kmb<n>.inp", the dead-load case: per element the distributed dead load times the width at its
// two ends ("S K G Z L"), then per span the three line loads over its elements with their torsion
// (line load times eccentricity). Zero loads are written too.
void escribe_carga_muerta_km(const std::string& carpeta, int n);

// "kmb<n>.inp" and "kmb<n + 1>.inp", the distributed live load of span `vano` over each side of the
// deck, with the dynamic factor of the span, the centrifugal lateral load of curved elements
// (azimuth step above 0.016 grads) and the second load of **CARGAS at mid-span when it is above 0.
// With `sin_impacto` the impact type is kTipoSinImpacto while the files are written (factor 1.0)
// and is restored afterwards, even when the writing fails. The azimuths are read first: a missing
// setting-out file or block stops the request before any file is created.
void escribe_sobrecarga_repartida_km(const std::string& carpeta, int n, int vano,
                                     bool sin_impacto);

// "kml" + sufijo + ".inp" ("1" or "2"), the vibration analysis of `modos` modes: their case numbers
// B + 1 .. B + modos (B = primer_caso, or caso_base_modos_km when it is 0; plus `modos` for suffix
// "2"), the deck elements and the pier shafts of the internal supports, and the masses of the
// surfacing and the line dead loads.
void escribe_modos_propios_km(int vanos, int divisiones, int modos, int primer_caso,
                              const std::string& sufijo, const std::string& carpeta,
                              double descenso);

// "kmr7.inp": the results of the `modos` modes, cases B + 1 .. B + modos (B = caso_base_modos_km).
void escribe_resultados_modos_km(int vanos, int modos, const std::string& carpeta,
                                 double descenso);
