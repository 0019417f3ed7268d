// The seven "MVL" blocks of one wing. The right and left wings share the block list and differ in
// their points; the lines that differ by abutment (1 or 2) are picked by segun_estribo_aleta_est.

#include "drawings/abutments/barras_aleta_mvl_est.hpp"

#include <string>
#include <vector>

namespace {

std::string linea_mvl(const std::vector<std::string>& items) {
  return linea_geometria_est('1', items);
}

// One block of one line group whose final polyline is the placeholder line.
void escribe_bloque_mvl(salida_barras_est& salida, bloque_barras_est bloque, std::string reparto,
                        std::string inicial, std::string patillas) {
  bloque.grupos.push_back(
      {std::move(reparto), std::move(inicial), linea_marcador_est('1'), std::move(patillas)});
  escribe_bloque_barras_est(salida, bloque);
}

}  // namespace

void escribe_aleta_mvl_est(salida_barras_est& salida, const lado_aleta_est& lado,
                           const Ptos& puntos) {
  const PuntosBarrasEst p(puntos);
  const double d = lado.d;
  const grupo_barras& v_tierras = lado.items[6];
  const grupo_barras& v_exterior = lado.items[7];
  const grupo_barras& h_tierras = lado.items[8];
  const grupo_barras& h_exterior = lado.items[9];
  const grupo_barras& piel = lado.items[10];

  // The horizontal bars of the front wing face run in plan; abutment 1 and 2 mirror the plan.
  const std::string plano_102 = linea_mvl({p.P(102), p.XY(107, 102, d), p.P(108), p.P(101)});
  const std::string plano_104 = linea_mvl({p.P(104), p.P(105), p.XY(106, 103, d), p.P(103)});
  const std::string plano_108 = linea_mvl({p.P(108), p.P(101), p.P(102), p.P(103)});
  const std::string plano_102_105 = linea_mvl({p.P(102), p.P(103), p.P(104), p.P(105)});

  // 1: earth-face horizontals.
  {
    const bloque_barras_est b = bloque_aleta_est(lado, "MVL", "h_cara_tierras", h_tierras, "INF");
    if (lado.derecha) {
      escribe_bloque_mvl(salida, b, linea_mvl({p.P(80), p.P(85), p.P(85), p.P(80)}),
                         segun_estribo_aleta_est(lado, plano_102, plano_104),
                         linea_patilla_aleta_est(h_tierras, salida.posicion, p.ang(107, 102, 102),
                                                 p.ang(108, 101)));
    } else {
      escribe_bloque_mvl(salida, b, linea_mvl({p.P(41), p.XY(41, 43), p.XY(41, 43), p.P(41)}),
                         segun_estribo_aleta_est(lado, plano_104, plano_102),
                         linea_patilla_aleta_est(h_tierras, salida.posicion, p.ang(105, 104),
                                                 p.ang(106, 103, 103)));
    }
  }
  // 2: exterior-face horizontals.
  {
    const bloque_barras_est b = bloque_aleta_est(lado, "MVL", "h_cara_exterior", h_exterior, "INF");
    if (lado.derecha) {
      escribe_bloque_mvl(
          salida, b, linea_mvl({p.P(85), p.P(80), p.P(80), p.P(85)}),
          segun_estribo_aleta_est(lado, plano_108, plano_102_105),
          linea_patilla_aleta_est(h_exterior, salida.posicion, p.ang(101, 108), p.ang(102, 103)));
    } else {
      escribe_bloque_mvl(
          salida, b, linea_mvl({p.P(41), p.P(43), p.P(52), p.P(57)}),
          segun_estribo_aleta_est(lado, plano_102_105, plano_108),
          linea_patilla_aleta_est(h_exterior, salida.posicion, p.ang(103, 102), p.ang(104, 105)));
    }
  }

  // 3 to 6: the verticals of each face, first the straight bars along the wing's front edge
  // (lengthened by 1 m at both ends), then the bars that turn down to P89 / P45.
  const std::string reparto_recto =
      lado.derecha ? linea_mvl({p.XY(85, 80), p.XY(72, 80), p.XY(73, 85), p.P(85)})
                   : linea_mvl({p.P(41), p.XY(57, 41), p.P(57), p.XY(41, 57)});
  const std::string inicial_recto =
      lado.derecha
          ? linea_mvl({p.XY(80, 80, 0.0, 1.0), p.P(80), p.XY(80, 85), p.XY(80, 85, 0.0, -1.0)})
          : linea_mvl({p.XY(41, 41, 0.0, 1.0), p.P(41), p.XY(41, 57), p.XY(41, 57, 0.0, -1.0)});
  const std::string reparto_doblado =
      lado.derecha ? linea_mvl({p.P(85), p.P(73), p.P(74), p.XY(85, 74)})
                   : linea_mvl({p.XY(41, 57), p.P(57), p.XY(57, 45), p.XY(41, 45)});
  const auto verticales = [&](const char* nombre, const grupo_barras& item, const char* cara,
                              const std::string& inicial_doblado) {
    escribe_bloque_mvl(salida, bloque_aleta_est(lado, "MVL", nombre, item, cara), reparto_recto,
                       inicial_recto,
                       linea_patillas_est(patilla_aleta_est(item, salida.posicion), 0.0, 0.0, 0.0));
    const double anclaje = anclaje_aleta_est(item, cara);
    escribe_bloque_mvl(salida, bloque_aleta_est(lado, "MVL", nombre, item, cara), reparto_doblado,
                       inicial_doblado,
                       linea_patillas_est(2.0 * anclaje, 90.0, 0.35 * anclaje, 0.0));
  };
  verticales("v_cara_tierras", v_tierras, "SUP",
             lado.derecha ? linea_mvl({p.P(80), p.XY(80, 85), p.XY(80, 75), p.P(89)})
                          : linea_mvl({p.P(41), p.XY(41, 43), p.XY(41, 44), p.P(45)}));
  verticales("v_cara_exterior", v_exterior, "INF",
             lado.derecha ? linea_mvl({p.P(80), p.P(85), p.XY(85, 75), p.P(89)})
                          : linea_mvl({p.P(41), p.P(43), p.XY(43, 44), p.P(45)}));

  // 7: skin bars along the wing's top, spaced across the plan.
  escribe_bloque_mvl(
      salida, bloque_aleta_est(lado, "MVL", "piel", piel, "INF"),
      segun_estribo_aleta_est(lado, linea_mvl({p.P(105), p.P(104), p.P(104), p.P(105)}),
                              linea_mvl({p.P(101), p.P(108), p.P(108), p.P(101)})),
      lado.derecha ? linea_mvl({p.P(73), p.P(72), p.P(71), p.P(79)})
                   : linea_mvl({p.P(58), p.P(51), p.P(41), p.P(43)}),
      linea_patilla_aleta_est(piel, salida.posicion, 270.0, 270.0));
}
