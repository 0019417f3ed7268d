#include "drawings/abutments/barras_apoyos_losa_est.hpp"

#include <string>
#include <vector>

#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A block on the bottom face with '+' on both sides and one line group whose final polyline is the
// placeholder line.
bloque_barras_est bloque_inf_est(const std::string& etiqueta, const grupo_barras& item,
                                 std::string reparto, std::string inicial, std::string patillas) {
  bloque_barras_est b;
  b.etiqueta = etiqueta;
  b.item = item;
  b.cara = "INF";
  b.grupos = {
      {std::move(reparto), std::move(inicial), linea_marcador_est('1'), std::move(patillas)}};
  return b;
}

// The closed rectangle w × h drawn from the corner (10, 10) towards −X and −Y, run on over its
// first two sides.
std::string rectangulo_cerco_est(double w, double h) {
  const double x0 = 10.0, y0 = 10.0;
  return linea_geometria_est(
      '1', {punto_relativo_barra_est(x0, y0), punto_relativo_barra_est(x0 - w, y0),
            punto_relativo_barra_est(x0 - w, y0 - h), punto_relativo_barra_est(x0, y0 - h),
            punto_relativo_barra_est(x0, y0), punto_relativo_barra_est(x0 - w, y0),
            punto_relativo_barra_est(x0 - w, y0 - h)});
}

// The plinth distribution line: two equal polar steps written without leading blanks.
std::string reparto_polar_est(const char* paso) {
  return linea_geometria_est('1', {texto_barra_est(paso, false), texto_barra_est(paso, false)});
}

// The repetition count, doubled when the vertical spacing lies strictly between 0 and 1.
int veces_apoyos_est(int veces, double sep_v) {
  return 0.0 < sep_v && sep_v < 1.0 ? 2 * veces : veces;
}

// The plinth widths grow with the item's bar count; a count the data did not give (-1000) would
// make a stirrup some 100 m wide. Such a block of bars is left out with a memo line, its number
// still used; true when it was. An item without any bar data is written as every family writes it
// (the setting-out drops it).
bool sin_numero_barras_apoyos_est(salida_barras_est& salida, const grupo_barras& item) {
  constexpr int kNoDado = -1000;
  if (item.N1 >= 0 || (item.PHI1 == kNoDado && item.S1 == kNoDado)) return false;
  escribe_mensaje_menu("Armadura bajo apoyos: falta el número de barras de la posición " +
                       entero_a_texto(salida.posicion) + ", no se genera");
  salta_bloque_barras_est(salida);
  return true;
}

// A hook of stirrup form for the block being written at the current counter.
double patilla_cerco_est(const salida_barras_est& salida, const grupo_barras& item) {
  return obten_longitud_patilla(item.PHI1, item.L, entero_a_texto(salida.posicion));
}

}  // namespace

void escribe_barras_apoyos_est(salida_barras_est& salida, const datos_geometria& geometria,
                               const Ptos& puntos, datos_ARMADURA& armadura, bool con_cercos,
                               bool con_barras) {
  const PuntosBarrasEst p(puntos);
  auto& apoyos = armadura.armadura_apoyos;
  salida.posicion = 98;
  anuncia_posicion_barras_est(salida.posicion);
  anuncia_posicion_barras_est(salida.posicion);

  // 98: along the front of the plinths.
  {
    grupo_barras& item = apoyos[1];
    item.VECES = veces_apoyos_est(con_cercos ? geometria.numero_apoyos : 1, item.SEP_V);
    if (con_barras || !sin_numero_barras_apoyos_est(salida, item)) {
      const double w = 0.1 * item.N1 + 0.2, h = 0.3;
      std::string inicial, patillas;
      if (con_barras) {
        const double a = lee_anclaje_estribo(item.PHI1, "INF");
        inicial = linea_geometria_est('1', {p.P(1023), p.P(1025), p.P(1024), p.P(1022)});
        patillas = linea_patillas_est(a, p.ang(1025, 1023), a, p.ang(1024, 1022));
      } else {
        const double l = patilla_cerco_est(salida, item);
        inicial = rectangulo_cerco_est(w, h);
        patillas = linea_patillas_est(l, 345.0, l, 315.0);
      }
      escribe_bloque_barras_est(salida,
                                bloque_inf_est("armadura_apoyos.cercos_longitudinal", item,
                                               reparto_polar_est("0.450>0"), inicial, patillas));
    }
  }
  // 99: across the plinths.
  {
    grupo_barras& item = apoyos[2];
    item.VECES = veces_apoyos_est(geometria.numero_apoyos, item.SEP_V);
    if (!sin_numero_barras_apoyos_est(salida, item)) {
      const double w = 0.1 * item.N1 + 0.3, h = 0.4;
      std::string inicial, patillas;
      if (con_barras) {
        // An open U with legs of 1 m.
        const double a = lee_anclaje_estribo(item.PHI1, "INF");
        inicial = linea_geometria_est(
            '1',
            {punto_relativo_barra_est(10.0, 9.0), punto_relativo_barra_est(10.0, 10.0),
             punto_relativo_barra_est(10.0 - w, 10.0), punto_relativo_barra_est(10.0 - w, 9.0)});
        patillas = linea_patillas_est(a, 270.0, a, 270.0);
      } else {
        const double l = patilla_cerco_est(salida, item);
        inicial = rectangulo_cerco_est(w, h);
        patillas = linea_patillas_est(l, 345.0, l, 315.0);
      }
      escribe_bloque_barras_est(salida,
                                bloque_inf_est("armadura_apoyos.cercos_transversal", item,
                                               reparto_polar_est("0.50>0"), inicial, patillas));
    }
  }
}

void escribe_refuerzo_mensula_est(salida_barras_est& salida, const Ptos& puntos,
                                  const datos_ARMADURA& armadura) {
  const PuntosBarrasEst p(puntos);
  const grupo_barras& item = armadura.armadura_mensula[3];
  const std::string& cuerpo = armadura.tipo_estribo;
  const bool muro = cuerpo == "EC1" || cuerpo == "EC2";
  const int f1 = muro ? 1037 : 1017, f2 = muro ? 1038 : 1018;
  const std::string reparto = linea_geometria_est('1', {p.P(f1), p.P(f2), p.P(f1), p.P(f2)});
  // Along the right wing: its first point mixes the X of one point with the Y of another.
  const std::string inicial =
      armadura.tipo_aleta_derecha == "ALE"
          ? linea_geometria_est('1', {p.P(88), p.XY(87, 81), p.P(81), p.P(80)})
          : linea_geometria_est('1', {p.P(83), p.XY(82, 87), p.P(87), p.P(77)});
  const double a = lee_anclaje_estribo(item.PHI1, "INF");
  escribe_bloque_barras_est(salida,
                            bloque_inf_est("armadura_mensula.refuerzo", item, reparto, inicial,
                                           linea_patillas_est(0.15, 270.0, a, 270.0)));
}

void escribe_barras_losa_transicion_est(salida_barras_est& salida, const Ptos& puntos,
                                        datos_ARMADURA& armadura) {
  const PuntosBarrasEst p(puntos);
  auto& losa = armadura.armadura_losa_transicion;
  const auto linea = [&](std::vector<int> k) {
    std::vector<std::string> items;
    for (int i : k) items.push_back(p.P(i));
    return linea_geometria_est('1', items);
  };
  salida.posicion = 110;
  anuncia_posicion_barras_est(salida.posicion);

  escribe_bloque_barras_est(
      salida, bloque_inf_est("armadura_losa_transicion.long_sup", losa[1],
                             linea({117, 118, 117, 118}), linea({417, 418, 419, 420}),
                             linea_patillas_est(0.2, p.ang(418, 417), 0.2, p.ang(419, 420))));
  escribe_bloque_barras_est(
      salida, bloque_inf_est("armadura_losa_transicion.long_inf", losa[2],
                             linea({117, 118, 118, 117}), linea({419, 420, 417, 418}),
                             linea_patillas_est(0.2, p.ang(420, 419), 0.2, p.ang(417, 418))));
  losa[3].VECES = 2;
  escribe_bloque_barras_est(
      salida,
      bloque_inf_est("armadura_losa_transicion.trans", losa[3], linea({120, 117, 117, 120}),
                     linea({120, 117, 118, 119}), linea_patillas_est(0.2, 90.0, 0.2, 90.0)));
  // The anchor bars: from 5 cm above the slab's points down 1 m past P422.
  const double a = lee_anclaje_estribo(losa[4].PHI1, "INF");
  escribe_bloque_barras_est(
      salida, bloque_inf_est("armadura_losa_transicion.ancla", losa[4], linea({117, 118, 118, 117}),
                             linea_geometria_est('1', {p.P(420, 0.0, 0.05), p.P(421, 0.0, 0.05),
                                                       p.P(422), p.P(422, 0.0, -1.0)}),
                             linea_patillas_est(2.0 * a, p.ang(421, 420), a, p.ang(421, 422))));
}
