#pragma once
// The rules the three wing block lists of the bar-definition files share ("ALE" in
// barras_aleta_est, "MVL" in barras_aleta_mvl_est, "A+M" in barras_aleta_am_est):
// - d, the offset along the horizontal through P102 at which the line P107-P108 meets it
//   (desplazamiento_interseccion_aleta_est);
// - hook lengths: obten_longitud_patilla of the item's PHI1 and L named by the current position
//   (patilla_aleta_est), anchorages lee_anclaje_estribo (anclaje_aleta_est);
// - blocks of two line groups using two position numbers, whose second group ends in the
//   anchored final polyline (escribe_bloque_dos_grupos_aleta_est, linea_anclada_aleta_est).

#include <string>
#include <string_view>

#include "common/tabla.hpp"
#include "drawings/abutments/lineas_barras_est.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

// One wing as its block lists see it.
struct lado_aleta_est {
  bool derecha;  // right wing (armadura_aleta_der) or left wing (armadura_aleta_izq)
  int n;         // abutment number, 1 or 2: picks the lines that differ by abutment
  const TablaFija<grupo_barras, 1, 20>& items;  // the wing's bar items
  double d;  // desplazamiento_interseccion_aleta_est of the abutment's points
};

// d = (Y102 - Y107)·(X107 - X108)/(Y107 - Y108). When P107 and P108 are at the same height the
// line through them never meets the horizontal of P102: d is 0 and the memo says so
// ("Aletas: P107 y P108 a la misma cota, sin intersección con la horizontal de P102; d = 0").
double desplazamiento_interseccion_aleta_est(const Ptos& puntos);

// "armadura_aleta_der." or "armadura_aleta_izq." + tipo ("ALE", "MVL", "am") + "." + nombre.
std::string etiqueta_aleta_est(const lado_aleta_est& lado, std::string_view tipo,
                               std::string_view nombre);
// A block of the wing with its label, item, face and signs and no line group yet.
bloque_barras_est bloque_aleta_est(const lado_aleta_est& lado, std::string_view tipo,
                                   std::string_view nombre, const grupo_barras& item,
                                   std::string_view cara, char lado_inicial = '+',
                                   char lado_final = '+');
// The line for abutment 1 or the one for abutment 2.
const std::string& segun_estribo_aleta_est(const lado_aleta_est& lado, const std::string& n1,
                                           const std::string& n2);

// Hook length of a wing bar at position `posicion` (the name passed to obten_longitud_patilla).
double patilla_aleta_est(const grupo_barras& item, int posicion);
// Anchorage of the item's diameter on face "SUP" or "INF".
double anclaje_aleta_est(const grupo_barras& item, std::string_view cara);
// The hook line "hook, angulo1, hook, angulo2" of a bar at `posicion`.
std::string linea_patilla_aleta_est(const grupo_barras& item, int posicion, double angulo1,
                                    double angulo2);
// The anchored final polyline: kind '1' and the text items "0.00 0.00", "0.00 0.00", A + ">0.00",
// A + " 0.00", "0.00 0.00", each right-aligned in 20, A the anchorage in the general format.
std::string linea_anclada_aleta_est(double anclaje);

// Writes a block of two line groups (two position numbers, one Aux and position line). `bloque`
// holds label, item, face and signs. Group 1: reparto1, inicial, the placeholder line, the hook
// line at its position; group 2: reparto2, the same inicial, the anchored final polyline with the
// item's anchorage on `cara_anclaje`, the hook line at the second position. Both hook lines are
// linea_patilla_aleta_est with angulo1 and angulo2.
void escribe_bloque_dos_grupos_aleta_est(salida_barras_est& salida, bloque_barras_est bloque,
                                         const std::string& reparto1, const std::string& reparto2,
                                         const std::string& inicial, double angulo1, double angulo2,
                                         std::string_view cara_anclaje);
