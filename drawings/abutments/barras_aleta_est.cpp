// The wing stage of the bar-definition generator, with the "ALE" list. The "MVL" and "A+M" lists
// are in barras_aleta_mvl_est and barras_aleta_am_est, the rules the three share in
// reglas_aleta_est.

#include "drawings/abutments/barras_aleta_est.hpp"

#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_aleta_am_est.hpp"
#include "drawings/abutments/barras_aleta_mvl_est.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using ListaAle = std::vector<std::string>;

std::string linea1_ale(const ListaAle& items) { return linea_geometria_est('1', items); }

// A block of one line group whose final polyline is the placeholder line.
void escribe_bloque_simple_ale(salida_barras_est& salida, bloque_barras_est b,
                               const std::string& reparto, const std::string& inicial,
                               const std::string& patillas) {
  b.grupos.push_back({reparto, inicial, linea_marcador_est('1'), patillas});
  escribe_bloque_barras_est(salida, b);
}

}  // namespace

void escribe_aleta_ale_est(salida_barras_est& salida, const lado_aleta_est& lado,
                           const Ptos& puntos) {
  const PuntosBarrasEst p(puntos);
  const auto& it = lado.items;
  const bool der = lado.derecha;
  const double d = lado.d;

  // The two horizontal runs in plan: from P102 to the meeting point on the horizontal of P102, or
  // from P105 to the same offset at the height of P103.
  const std::string tramo_102 = linea1_ale({p.P(102), p.XY(107, 102, d), p.P(108), p.P(101)});
  const std::string tramo_104 = linea1_ale({p.P(104), p.P(105), p.XY(106, 103, d), p.P(103)});
  const std::string exterior_108 = linea1_ale({p.P(108), p.P(101), p.P(102), p.P(103)});
  const std::string exterior_102 = linea1_ale({p.P(102), p.P(103), p.P(104), p.P(105)});

  const std::string reparto1 = der ? linea1_ale({p.P(85), p.XY(85, 73), p.XY(85, 73), p.P(85)})
                                   : linea1_ale({p.P(41), p.XY(41, 62), p.XY(41, 62), p.P(41)});
  const std::string reparto2 =
      der ? linea1_ale({p.XY(85, 73), p.XY(85, 74), p.XY(85, 74), p.XY(85, 73)})
          : linea1_ale({p.P(62), p.XY(62, 63), p.XY(62, 63), p.P(62)});

  // 1: earth-face horizontals.
  {
    const std::string& inicial = der ? segun_estribo_aleta_est(lado, tramo_102, tramo_104)
                                     : segun_estribo_aleta_est(lado, tramo_104, tramo_102);
    const char* cara = der ? "INF" : "SUP";
    escribe_bloque_dos_grupos_aleta_est(
        salida, bloque_aleta_est(lado, "ALE", "h_cara_tierras", it[1], cara), reparto1, reparto2,
        inicial, der ? p.ang(107, 102, 102) : p.ang(105, 104),
        der ? p.ang(108, 101) : p.ang(106, 103, 103), cara);
  }
  // 2: exterior-face horizontals.
  {
    const std::string& inicial = der ? segun_estribo_aleta_est(lado, exterior_108, exterior_102)
                                     : segun_estribo_aleta_est(lado, exterior_102, exterior_108);
    const char* cara = der ? "SUP" : "INF";
    escribe_bloque_dos_grupos_aleta_est(
        salida, bloque_aleta_est(lado, "ALE", "h_cara_exterior", it[2], cara), reparto1, reparto2,
        inicial, der ? p.ang(101, 108) : p.ang(103, 102),
        der ? p.ang(102, 103) : p.ang(104, 105), cara);
  }
  // 3: vertical stirrups, the first and the last closed polygon (first three points repeated).
  {
    const int base = der ? 700 : 740;
    const auto poligono = [&](int a, int b, int c, int e) {
      return linea1_ale({p.P(base + a), p.P(base + b), p.P(base + c), p.P(base + e),
                         p.P(base + a), p.P(base + b), p.P(base + c)});
    };
    bloque_barras_est b =
        bloque_aleta_est(lado, "ALE", "cercos_verticales", it[3], "INF", '+', '-');
    const double patilla = patilla_aleta_est(it[3], salida.posicion);
    b.grupos.push_back({der ? linea1_ale({p.P(85), p.XY(73, 85), p.XY(73, 85), p.P(85)})
                            : linea1_ale({p.P(41), p.XY(42, 41), p.XY(42, 41), p.P(41)}),
                        poligono(7, 8, 5, 6), poligono(3, 4, 1, 2),
                        linea_patillas_est(patilla, 335.0, patilla, 315.0)});
    escribe_bloque_barras_est(salida, b);
  }
  // 4 and 5: top and bottom faces, spaced along the wing in plan.
  const std::string reparto_planta = der
                                         ? linea1_ale({p.P(101), p.P(108), p.P(108), p.P(101)})
                                         : linea1_ale({p.P(105), p.P(104), p.P(104), p.P(105)});
  {
    const double a = anclaje_aleta_est(it[4], "INF");
    escribe_bloque_simple_ale(
        salida, bloque_aleta_est(lado, "ALE", "cara_superior", it[4], "INF"), reparto_planta,
        der ? linea1_ale({p.P(73), p.P(72), p.P(71), p.P(75)})
            : linea1_ale({p.P(58), p.P(42), p.P(41), p.P(62)}),
        der ? linea_patillas_est(a, p.ang(72, 73), a,
                                 calcula_angulo_grados(p.X(85), p.Y(85), p.X(85), p.Y(75)))
            : linea_patillas_est(a, calcula_angulo_grados(p.X(53), p.Y(53), p.X(53), p.Y(58)),
                                 a, p.ang(41, 62)));
  }
  {
    const double a = anclaje_aleta_est(it[5], "INF");
    escribe_bloque_simple_ale(
        salida, bloque_aleta_est(lado, "ALE", "cara_inferior", it[5], "INF"), reparto_planta,
        der ? linea1_ale({p.P(75), p.P(74), p.P(73), p.P(72)})
            : linea1_ale({p.P(41), p.P(62), p.P(63), p.P(58)}),
        der ? linea_patillas_est(a, p.ang(73, 74), a, p.ang(73, 72))
            : linea_patillas_est(a, p.ang(62, 41), a, p.ang(62, 63)));
  }
}

void escribe_barras_aletas_est(salida_barras_est& salida, int n, const Ptos& puntos,
                               datos_ARMADURA& armadura) {
  const auto conocido = [](const std::string& t) {
    return t == "ALE" || t == "MVL" || t == "A+M";
  };
  // Only abutments 1 and 2 have wing types; their lines differ by that number, and no other
  // abutment has lines of its own, so nothing is written for one.
  const bool con_aletas = (n == 1 || n == 2) && (conocido(armadura.tipo_aleta_derecha) ||
                                                  conocido(armadura.tipo_aleta_izquierda));
  const double d = con_aletas ? desplazamiento_interseccion_aleta_est(puntos) : 0.0;

  const struct {
    bool derecha;
    int primera;
    const std::string& tipo;
    const TablaFija<grupo_barras, 1, 20>& items;
  } lados[] = {{true, 51, armadura.tipo_aleta_derecha, armadura.armadura_aleta_der},
               {false, 65, armadura.tipo_aleta_izquierda, armadura.armadura_aleta_izq}};
  for (const auto& l : lados) {
    salida.posicion = l.primera;
    if (!con_aletas) continue;
    const lado_aleta_est lado{l.derecha, n, l.items, d};
    if (l.tipo == "ALE") escribe_aleta_ale_est(salida, lado, puntos);
    if (l.tipo == "MVL") escribe_aleta_mvl_est(salida, lado, puntos);
    if (l.tipo == "A+M") escribe_aleta_am_est(salida, lado, puntos);
  }
}
