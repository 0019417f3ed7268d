// The eleven "A+M" blocks of one wing: the wing part (items with the suffix _a) and the wall part
// (suffix _m). The right and left wings share most of the list but start in a different order and
// differ in their points; the lines that differ by abutment (1 or 2) are picked by
// segun_estribo_aleta_est.

#include "drawings/abutments/barras_aleta_am_est.hpp"

#include <string>
#include <vector>

#include "drawings/detailing/geometria_barras.hpp"

namespace {

using ListaAm = std::vector<std::string>;

std::string linea_am(const ListaAm& items) { return linea_geometria_est('1', items); }

// A block of one line group; the final polyline is the placeholder line unless given.
void escribe_bloque_am(salida_barras_est& salida, bloque_barras_est bloque, std::string reparto,
                       std::string inicial, std::string patillas,
                       std::string final_ = linea_marcador_est('1')) {
  bloque.grupos.push_back(
      {std::move(reparto), std::move(inicial), std::move(final_), std::move(patillas)});
  escribe_bloque_barras_est(salida, bloque);
}

}  // namespace

void escribe_aleta_am_est(salida_barras_est& salida, const lado_aleta_est& lado,
                          const Ptos& puntos) {
  const PuntosBarrasEst p(puntos);
  const auto& it = lado.items;
  const bool der = lado.derecha;
  const double d = lado.d;
  const auto bloque = [&](const char* nombre, int item, const char* cara, char lado_final = '+') {
    return bloque_aleta_est(lado, "am", nombre, it[item], cara, '+', lado_final);
  };
  // θ from Pk to the mixed point (Xa, Yb).
  const auto ang_a_mixto = [&](int k, int a, int b) {
    return calcula_angulo_grados(p.X(k), p.Y(k), p.X(a), p.Y(b));
  };

  // The horizontals of the wing part, two groups each: the first over the wing face, the second
  // over the wall part below it.
  const std::string reparto_a1 = der ? linea_am({p.P(80), p.XY(80, 92), p.XY(72, 92), p.XY(72, 80)})
                                     : linea_am({p.P(41), p.XY(41, 62), p.XY(41, 62), p.P(41)});
  const std::string reparto_a2 = der ? linea_am({p.XY(80, 92), p.XY(80, 93), p.XY(92, 93), p.P(92)})
                                     : linea_am({p.P(62), p.XY(62, 63), p.XY(62, 63), p.P(63)});
  const auto tierras_a = [&] {
    const std::string inicial =
        der ? segun_estribo_aleta_est(lado, linea_am({p.P(107), p.P(802), p.P(108), p.P(101)}),
                                      linea_am({p.P(106), p.P(803), p.P(105), p.P(104)}))
            : segun_estribo_aleta_est(lado, linea_am({p.P(104), p.P(105), p.P(803), p.P(106)}),
                                      linea_am({p.P(107), p.P(802), p.P(108), p.P(101)}));
    escribe_bloque_dos_grupos_aleta_est(
        salida, bloque("h_cara_tierras_a", 11, "INF"), reparto_a1, reparto_a2, inicial,
        der ? p.ang(802, 107) : p.ang(105, 104), der ? p.ang(108, 101) : p.ang(803, 106), "INF");
  };
  const auto exterior_a = [&] {
    const std::string inicial =
        der ? segun_estribo_aleta_est(lado, linea_am({p.P(108), p.P(101), p.P(801), p.P(102)}),
                                      linea_am({p.P(103), p.P(804), p.P(104), p.P(105)}))
            : segun_estribo_aleta_est(lado, linea_am({p.P(103), p.P(804), p.P(104), p.P(105)}),
                                      linea_am({p.P(102), p.P(801), p.P(101), p.P(108)}));
    escribe_bloque_dos_grupos_aleta_est(
        salida, bloque("h_cara_exterior_a", 12, "INF"), reparto_a1, reparto_a2, inicial,
        der ? p.ang(801, 102) : p.ang(104, 103), der ? p.ang(101, 108) : p.ang(104, 105), "INF");
  };

  // The horizontals of the wall part, spaced over its face.
  const std::string reparto_m = der ? linea_am({p.XY(85, 80), p.P(85), p.P(94), p.XY(94, 80)})
                                    : linea_am({p.XY(64, 41), p.P(64), p.P(58), p.XY(58, 41)});
  const auto tierras_m = [&] {
    const std::string tramo_102 = linea_am({p.P(102), p.XY(107, 102, d), p.P(802), p.P(108)});
    const std::string tramo_105 = linea_am({p.P(105), p.P(803), p.XY(106, 103, d), p.P(103)});
    const int posicion = salida.posicion;
    escribe_bloque_am(
        salida, bloque("h_cara_tierras_m", 18, "INF"), reparto_m,
        der ? segun_estribo_aleta_est(lado, tramo_102, tramo_105)
            : segun_estribo_aleta_est(lado, tramo_105, tramo_102),
        der ? linea_patilla_aleta_est(it[18], posicion, p.ang(103, 102), p.ang(107, 108))
            : linea_patilla_aleta_est(it[18], posicion, p.ang(107, 102, 102), p.ang(108, 101)));
  };

  tierras_a();
  if (der) {
    exterior_a();
    tierras_m();
  } else {
    tierras_m();
    exterior_a();
  }
  {
    const int posicion = salida.posicion;
    escribe_bloque_am(
        salida, bloque("h_cara_exterior_m", 19, "INF"), reparto_m,
        der ? segun_estribo_aleta_est(lado, linea_am({p.P(101), p.P(801), p.P(102), p.P(103)}),
                                      linea_am({p.P(102), p.P(103), p.P(804), p.P(104)}))
            : segun_estribo_aleta_est(lado, linea_am({p.P(102), p.P(103), p.P(804), p.P(104)}),
                                      linea_am({p.P(103), p.P(102), p.P(801), p.P(101)})),
        linea_patilla_aleta_est(it[19], posicion, p.ang(107, 102, 102),
                                der ? p.ang(108, 101) : p.ang(103, 104)));
  }

  // The verticals of the wall part, two blocks per face: the straight bars lengthened by 1 m at
  // both ends (on the left wing a second bar of the same shape closes the run), then the bars
  // that turn at the foot.
  const std::string reparto_recto = der ? linea_am({p.XY(85, 80), p.XY(94, 80), p.P(85), p.P(94)})
                                        : linea_am({p.XY(64, 41), p.XY(58, 41), p.P(64), p.P(58)});
  const std::string inicial_recto =
      der ? linea_am({p.XY(80, 80, 0.0, 1.0), p.P(80), p.XY(80, 85), p.XY(80, 85, 0.0, -1.0)})
          : linea_am({p.XY(41, 41, 0.0, 1.0), p.P(41), p.P(43), p.XY(43, 43, 0.0, -1.0)});
  const std::string final_recto =
      der ? linea_marcador_est('1')
          : linea_am({p.XY(52, 52, 0.0, 1.0), p.P(52), p.P(57), p.XY(57, 57, 0.0, -1.0)});
  const std::string reparto_doblado =
      der ? linea_am({p.P(85), p.P(94), p.XY(85, 75), p.XY(94, 75)})
          : linea_am({p.P(64), p.P(58), p.XY(64, 60), p.XY(58, 60)});
  const auto verticales = [&](const char* nombre, int item, const char* cara,
                              const std::string& inicial_doblado) {
    const grupo_barras& barras = it[item];
    const double patilla_recta =
        der ? anclaje_aleta_est(barras, cara) : patilla_aleta_est(barras, salida.posicion);
    escribe_bloque_am(salida, bloque(nombre, item, cara), reparto_recto, inicial_recto,
                      linea_patillas_est(patilla_recta, 0.0, 0.0, 0.0), final_recto);
    // The right wing anchors its turned bars with the bottom-face length whatever the face.
    const double anclaje = anclaje_aleta_est(barras, der ? "INF" : cara);
    escribe_bloque_am(
        salida, bloque(nombre, item, cara), reparto_doblado, inicial_doblado,
        der ? linea_patillas_est(2.0 * anclaje, ang_a_mixto(85, 85, 80), anclaje, p.ang(85, 89, 89))
            : linea_patillas_est(2.0 * anclaje, 90.0, 0.35 * anclaje, 180.0));
  };
  verticales("v_cara_tierras_m", 16, "SUP",
             der ? linea_am({p.P(80), p.XY(80, 85), p.XY(80, 75), p.P(79)})
                 : linea_am({p.P(41), p.XY(41, 64), p.XY(41, 60), p.P(46)}));
  verticales("v_cara_exterior_m", 17, der ? "INF" : "SUP",
             der ? linea_am({p.P(80), p.XY(80, 85), p.XY(80, 75), p.P(79)})
                 : linea_am({p.P(41), p.P(43), p.XY(43, 44), p.P(45)}));

  // The vertical stirrups of the wing part: the first and the last closed polygon (the first
  // three corners repeated). The right wing lists its last polygon backwards, with kind '4'.
  {
    const int posicion = salida.posicion;
    const double patilla = patilla_aleta_est(it[13], posicion);
    const int b = der ? 700 : 760;
    const auto poligono = [&](char tipo, int a1, int a2, int a3, int a4) {
      return linea_geometria_est(tipo, {p.P(b + a1), p.P(b + a2), p.P(b + a3), p.P(b + a4),
                                        p.P(b + a1), p.P(b + a2), p.P(b + a3)});
    };
    escribe_bloque_am(salida, bloque("cercos_verticales_a", 13, "INF", der ? '+' : '-'),
                      der ? linea_am({p.XY(93, 80), p.XY(72, 80), p.XY(72, 93), p.P(93)})
                          : linea_am({p.P(41), p.XY(63, 41), p.XY(41, 63), p.P(63)}),
                      poligono(der ? '4' : '1', 7, 8, 5, 6),
                      linea_patillas_est(patilla, 0.0, patilla, 270.0),
                      der ? poligono('4', 4, 3, 2, 1) : poligono('1', 3, 4, 1, 2));
  }

  // The top and bottom faces of the wing part, spaced along the wing in plan.
  const std::string reparto_planta = der ? linea_am({p.P(101), p.P(108), p.P(108), p.P(101)})
                                         : linea_am({p.P(105), p.P(104), p.P(104), p.P(105)});
  const auto caras = [&](const char* nombre, int item, const std::string& inicial) {
    const double a = anclaje_aleta_est(it[item], "INF");
    escribe_bloque_am(salida, bloque(nombre, item, "INF"), reparto_planta, inicial,
                      der ? linea_patillas_est(a, p.ang(72, 73), a, p.ang(85, 75))
                          : linea_patillas_est(a, p.ang(53, 58), a, p.ang(41, 62)));
  };
  caras("cara_superior_a", 14,
        der ? linea_am({p.P(92), p.P(72), p.P(71), p.P(86)})
            : linea_am({p.P(57), p.P(52), p.P(41), p.P(62)}));
  caras("cara_inferior_a", 15,
        der ? linea_am({p.P(94), p.P(93), p.P(92), p.P(72), p.P(80)})
            : linea_am({p.P(64), p.P(63), p.P(62), p.P(42), p.P(52)}));
}
