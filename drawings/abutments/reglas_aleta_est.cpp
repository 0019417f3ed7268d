// The rules the three wing block lists of the bar-definition generator share.

#include "drawings/abutments/reglas_aleta_est.hpp"

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

// Takes the point of the line P107-P108 at the height of P102 and returns its x measured from
// P107, sign included: the height to climb from P107 times the line's run per unit of height. With
// P107 (4, 2), P108 (3, 0) and Y102 = 5, d = 3 · 1 / 2 = 1.5, so the lines meet at x = 5.5.
double desplazamiento_interseccion_aleta_est(const Ptos& puntos) {
  const PuntosBarrasEst p(puntos);
  const double divisor = p.Y(107) - p.Y(108);
  if (divisor == 0.0) {
    // The line P107-P108 is horizontal: it runs parallel to the horizontal through P102.
    escribe_mensaje_menu(
        "Aletas: P107 y P108 a la misma cota, sin intersección con la horizontal de P102; d = 0");
    return 0.0;
  }
  return (p.Y(102) - p.Y(107)) * (p.X(107) - p.X(108)) / divisor;
}

std::string etiqueta_aleta_est(const lado_aleta_est& lado, std::string_view tipo,
                               std::string_view nombre) {
  // Both prefixes end in their own dot, so `tipo` follows directly and only the dot before
  // `nombre` is added.
  std::string s = lado.derecha ? "armadura_aleta_der." : "armadura_aleta_izq.";
  s += tipo;
  s += '.';
  s += nombre;
  return s;
}

bloque_barras_est bloque_aleta_est(const lado_aleta_est& lado, std::string_view tipo,
                                   std::string_view nombre, const grupo_barras& item,
                                   std::string_view cara, char lado_inicial, char lado_final) {
  bloque_barras_est b;
  b.etiqueta = etiqueta_aleta_est(lado, tipo, nombre);
  b.item = item;
  b.cara = std::string(cara);
  b.lado_inicial = lado_inicial;
  b.lado_final = lado_final;
  return b;
}

const std::string& segun_estribo_aleta_est(const lado_aleta_est& lado, const std::string& n1,
                                           const std::string& n2) {
  // Any n other than 1 picks n2. The result refers to the argument itself, so a temporary passed
  // here must not be used beyond the full expression of the call.
  return lado.n == 1 ? n1 : n2;
}

double patilla_aleta_est(const grupo_barras& item, int posicion) {
  return obten_longitud_patilla(item.PHI1, item.L, entero_a_texto(posicion));
}

double anclaje_aleta_est(const grupo_barras& item, std::string_view cara) {
  return lee_anclaje_estribo(item.PHI1, std::string(cara));
}

std::string linea_patilla_aleta_est(const grupo_barras& item, int posicion, double angulo1,
                                    double angulo2) {
  // One length serves both ends of the bar; only the angles differ.
  const double patilla = patilla_aleta_est(item, posicion);
  return linea_patillas_est(patilla, angulo1, patilla, angulo2);
}

std::string linea_anclada_aleta_est(double anclaje) {
  // The anchorage goes out in the general format with "." whatever the locale: the setting-out
  // reads it back with the same separator.
  const std::string a = formatea_general(anclaje);
  return linea_geometria_est('1', {texto_barra_est("0.00 0.00"), texto_barra_est("0.00 0.00"),
                                   texto_barra_est(a + ">0.00"), texto_barra_est(a + " 0.00"),
                                   texto_barra_est("0.00 0.00")});
}

void escribe_bloque_dos_grupos_aleta_est(salida_barras_est& salida, bloque_barras_est bloque,
                                         const std::string& reparto1, const std::string& reparto2,
                                         const std::string& inicial, double angulo1, double angulo2,
                                         std::string_view cara_anclaje) {
  // Both hook lengths count from this number: at position 7 the groups ask for hooks 7 and 8. The
  // groups must therefore be added in this order.
  const int posicion = salida.posicion;
  // `bloque` is the function's own copy, so the caller's block keeps its groups and can be used
  // again, while the written one holds just these two.
  bloque.grupos.clear();
  bloque.grupos.push_back({reparto1, inicial, linea_marcador_est('1'),
                           linea_patilla_aleta_est(bloque.item, posicion, angulo1, angulo2)});
  bloque.grupos.push_back({reparto2, inicial,
                           linea_anclada_aleta_est(anclaje_aleta_est(bloque.item, cara_anclaje)),
                           linea_patilla_aleta_est(bloque.item, posicion + 1, angulo1, angulo2)});
  escribe_bloque_barras_est(salida, bloque);
}
