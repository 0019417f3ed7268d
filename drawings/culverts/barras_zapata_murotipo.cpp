// The footing bar definitions of one span of a precast type wall (see the header). The blocks
// are built as BloqueBarrasMurotipo and written through ArchivosBarrasMurotipo, the layout the
// wall writer uses.

#include "drawings/culverts/barras_zapata_murotipo.hpp"

#include <algorithm>
#include <cmath>

#include "drawings/culverts/barras_murotipo.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kRaizEtiquetaZapata =
    "MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO.";
// Share of the footing depth taken by the hooks of the distribution bars.
constexpr double kFraccionPatillaReparto = 0.75;
// Inset of the perimeter levels, besides the cover, when the family gives no spacing (m).
constexpr double kInsetPerimetralSinSeparacion = 0.1;
// Side shift of the U-shaped perimeter bars 18 and 19 from the footing ends (m).
constexpr double kDesplazamientoU = 0.2;

// Point i of an outline as a point item.
std::string punto_zapata(const ContornoVistaMurotipo& v, int i) {
  return punto_barras_murotipo(v.x[i], v.y[i]);
}

double distancia_zapata(const ContornoVistaMurotipo& v, int i, int j) {
  return calcula_distancia_puntos(v.x[i], v.y[i], v.x[j], v.y[j]);
}

double angulo_zapata(const ContornoVistaMurotipo& v, int i, int j) {
  return calcula_angulo_grados(v.x[i], v.y[i], v.x[j], v.y[j]);
}

// The anchorage item line A(phi): the upper-position anchorage as the polar length and as the
// plain length, each looked up on its own (the reader reports on the memo per lookup).
std::string linea_anclaje_zapata(int phi) {
  const std::string a1 = corto_barras_murotipo(lee_anclaje_estribo(phi, "SUP"));
  const std::string a2 = corto_barras_murotipo(lee_anclaje_estribo(phi, "SUP"));
  return linea_items_murotipo(
      '1', {texto_barras_murotipo("0.00 0.00"), texto_barras_murotipo("0.00 0.00"),
            texto_barras_murotipo(a1 + ">0.00"), texto_barras_murotipo(a2 + " 0.00"),
            texto_barras_murotipo("0.00 0.00")});
}

// The spacing of the lower distribution bars as it enters the extents of block p: a spacing not
// given counts as 0 (it would put the bar 1000 m off), and the memo says so.
double separacion_reparto_inferior(const grupo_barras_prefabricado& g, int p) {
  if (g.S1 != kSeparacionAusente) return g.S1;
  escribe_mensaje_menu("Posición " + std::to_string(p) +
                       ": reparto_inferior sin separación, se toma 0");
  return 0.0;
}

}  // namespace

void escribe_barras_zapata_murotipo(const ContornoVistaMurotipo& /*vista_1*/,
                                    const ContornoVistaMurotipo& /*vista_2*/,
                                    const ContornoVistaMurotipo& vista_3,
                                    const ContornoVistaMurotipo& /*vista_4*/,
                                    const ContornoVistaMurotipo& /*vista_5*/,
                                    const ContornoVistaMurotipo& vista_6,
                                    const std::string& /*nombre_zapata*/,
                                    const datos_muros_ARMADURA_prefabricado& armadura, int n) {
  const ContornoVistaMurotipo& v3 = vista_3;
  const ContornoVistaMurotipo& v6 = vista_6;
  const ARMADURA_ZAPATA_PREFABRICADO& zapata = armadura.armadura_zapatas_PREFABRICADO;
  const grupo_barras_prefabricado& superior = zapata.reparto_superior;
  const grupo_barras_prefabricado& inferior = zapata.reparto_inferior;
  const grupo_barras_prefabricado& perimetral = zapata.perimetral;

  escribe_mensaje_menu("**************************");
  ArchivosBarrasMurotipo archivos(n);

  const double dy_superior = std::abs(v6.y[1] - v6.y[6]);
  const double ancho_comun = std::min(std::abs(v6.y[1] - v6.y[3]), std::abs(v6.y[6] - v6.y[4]));
  const double dy_inferior = std::abs(v6.y[3] - v6.y[4]);
  const double ancho_diente = std::abs(v3.x[39] - v3.x[35]);
  const double patilla_reparto = kFraccionPatillaReparto * distancia_zapata(v6, 36, 37);
  const double d_perimetral =
      (perimetral.S1 > 0 ? perimetral.S1 / 2 : kInsetPerimetralSinSeparacion) +
      armadura.recubrimiento_1;

  const auto bloque = [](int p, const char* nombre, const grupo_barras_prefabricado& g) {
    BloqueBarrasMurotipo b;
    b.p = p;
    b.etiqueta = std::string(kRaizEtiquetaZapata) + nombre;
    b.grupo = g;
    b.signo1 = '+';
    b.signo2 = '+';
    return b;
  };
  // A distribution tramo: the extent w twice, the polyline of elevation points, the third line
  // and the hooks in direction `sentido`.
  const auto tramo_reparto = [&](double w, const std::string& linea2, const std::string& linea3,
                                 double sentido) {
    return TramoBarrasMurotipo{
        linea_items_murotipo('1', {polar_barras_murotipo(w), polar_barras_murotipo(w)}), linea2,
        linea3, linea_patillas_murotipo(patilla_reparto, sentido, patilla_reparto, sentido)};
  };

  // Upper distribution bars: over the rise of the upper edge, the common width and the rise of
  // the lower edge, hooks downwards.
  {
    const std::string alzado = linea_items_murotipo(
        '1', {punto_zapata(v6, 103), punto_zapata(v6, 102), punto_zapata(v6, 101),
              punto_zapata(v6, 100)});
    BloqueBarrasMurotipo b = bloque(7, "reparto_superior", superior);
    b.tramos.push_back(tramo_reparto(dy_superior, alzado, linea_anclaje_zapata(superior.PHI1), 270));
    b.tramos.push_back(tramo_reparto(ancho_comun, alzado, linea_constante_murotipo('1'), 270));
    b.tramos.push_back(tramo_reparto(dy_inferior, alzado, linea_anclaje_zapata(superior.PHI1), 270));
    archivos.escribe(b);
  }

  // Lower distribution bars, hooks upwards.
  const std::string alzado_inferior = linea_items_murotipo(
      '1', {punto_zapata(v6, 101), punto_zapata(v6, 100), punto_zapata(v6, 103),
            punto_zapata(v6, 102)});
  if (dy_superior > 0) {
    BloqueBarrasMurotipo b = bloque(10, "reparto_inferior", inferior);
    b.tramos.push_back(
        tramo_reparto(dy_superior, alzado_inferior, linea_anclaje_zapata(inferior.PHI1), 90));
    archivos.escribe(b);
  }
  // Decided before the spacing is added.
  if (ancho_comun - ancho_diente > 0) {
    BloqueBarrasMurotipo b = bloque(11, "reparto_inferior", inferior);
    b.tramos.push_back(
        tramo_reparto(ancho_comun - ancho_diente + separacion_reparto_inferior(inferior, 11),
                      alzado_inferior, linea_constante_murotipo('1'), 90));
    archivos.escribe(b);
  }
  if (dy_inferior > 0) {
    BloqueBarrasMurotipo b = bloque(12, "reparto_inferior", inferior);
    b.tramos.push_back(
        tramo_reparto(dy_inferior, alzado_inferior, linea_anclaje_zapata(inferior.PHI1), 90));
    archivos.escribe(b);
  }
  // The key: its bottom and its two sides, drawn down into the key.
  if (v6.y[104] != v6.y[100]) {
    const double s = separacion_reparto_inferior(inferior, 13);
    const std::string alzado_diente = linea_items_murotipo(
        '1', {punto_zapata(v6, 100), punto_zapata(v6, 104),
              punto_barras_murotipo(v6.x[103], v6.y[104]), punto_zapata(v6, 103)});
    const std::string k = linea_constante_murotipo('1');
    BloqueBarrasMurotipo b = bloque(13, "reparto_inferior", inferior);
    b.tramos.push_back(tramo_reparto(std::abs(v3.x[34] - v3.x[33]), alzado_diente, k, 90));
    b.tramos.push_back(tramo_reparto(distancia_zapata(v6, 34, 35) - s, alzado_diente, k, 90));
    b.tramos.push_back(tramo_reparto(distancia_zapata(v6, 39, 33) - s, alzado_diente, k, 90));
    archivos.escribe(b);
  }

  // Perimeter bars: the footing elevation inset by d_perimetral, the plan path of each bar.
  const std::string alzado_perimetral = linea_items_murotipo(
      '1', {punto_barras_murotipo(v6.x[100], v6.y[100] + d_perimetral),
            punto_barras_murotipo(v6.x[101], v6.y[101] - d_perimetral),
            punto_barras_murotipo(v6.x[102], v6.y[102] - d_perimetral),
            punto_barras_murotipo(v6.x[103], v6.y[103] + d_perimetral)});
  const auto perimetro = [&](int p, const std::vector<std::string>& planta, double sentido1,
                             double sentido2) {
    BloqueBarrasMurotipo b = bloque(p, "perimetral", perimetral);
    const double a1 = lee_anclaje_estribo(perimetral.PHI1, "SUP");
    const double a2 = lee_anclaje_estribo(perimetral.PHI1, "SUP");
    b.tramos.push_back(TramoBarrasMurotipo{alzado_perimetral, linea_items_murotipo('1', planta),
                                           linea_constante_murotipo('1'),
                                           linea_patillas_murotipo(a1, sentido1, a2, sentido2)});
    archivos.escribe(b);
  };
  perimetro(16,
            {punto_zapata(v6, 2), punto_zapata(v6, 5), punto_zapata(v6, 6), punto_zapata(v6, 1),
             punto_zapata(v6, 2), punto_zapata(v6, 5)},
            angulo_zapata(v6, 5, 2), angulo_zapata(v6, 2, 5));
  perimetro(17,
            {punto_zapata(v6, 8), punto_zapata(v6, 7), punto_zapata(v6, 3), punto_zapata(v6, 4),
             punto_zapata(v6, 8), punto_zapata(v6, 7)},
            angulo_zapata(v6, 2, 5), angulo_zapata(v6, 5, 2));
  perimetro(18,
            {punto_zapata(v6, 5), punto_barras_murotipo(v6.x[2] + kDesplazamientoU, v6.y[2]),
             punto_barras_murotipo(v6.x[7] + kDesplazamientoU, v6.y[7]), punto_zapata(v6, 8)},
            90, 270);
  perimetro(19,
            {punto_zapata(v6, 7), punto_barras_murotipo(v6.x[8] - kDesplazamientoU, v6.y[8]),
             punto_barras_murotipo(v6.x[5] - kDesplazamientoU, v6.y[5]), punto_zapata(v6, 2)},
            270, 90);
  archivos.cierra();
}
