// Pile-cap and pile bars of an abutment on piles.
//
// Each block takes its geometry from fixed points of the point table: the foundation outline of
// the front elevation (P1036-P1039 for the EC1/EC2 bodies, P1016-P1019 for EAB/SAB), of the
// left-wing lateral elevation (P59, P60 and P45-P47), of the right-wing lateral elevation
// (P75-P79, P88, P89), the plan corners P112-P115 and the pile-head rectangles inside the cap
// (P575-P578 in the lateral view, P585-P588 in the front view). The wing types choose which end
// points of the wing views are the foundation's.
//
// The stirrups of the cap are w = D + cover + Ø/2 wide (D the pile diameter, Ø the bars under the
// piles), rounded to the millimetre and centred on the pile head; both rectangles are moved to
// that width before the stirrup loops are written, and stay moved for the rest of the run.

#include "drawings/abutments/barras_encepado_est.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

bool es_cuerpo_encepado(const std::string& t) {
  return t == "EC1" || t == "EC2" || t == "EAB" || t == "SAB";
}

// The points of one geometry line, as absolute point items.
std::vector<std::string> puntos_encepado(const Ptos& p, std::initializer_list<int> numeros) {
  std::vector<std::string> items;
  for (int k : numeros) items.push_back(punto_barra_est(p.Ptos_x[k], p.Ptos_y[k]));
  return items;
}

// The width of the pile-head rectangle: both sides put at centre ± w/2, each on the side of the
// centre it was on, X only.
void centra_cabeza_pilote(Ptos& p, int lado_a, int lado_b, int sobre_a, int sobre_b, double w) {
  const double centro = (p.Ptos_x[lado_a] + p.Ptos_x[lado_b]) / 2.0;
  const double s = p.Ptos_x[lado_a] >= p.Ptos_x[lado_b] ? 1.0 : -1.0;
  p.Ptos_x[lado_a] = centro + s * w / 2.0;
  p.Ptos_x[lado_b] = centro - s * w / 2.0;
  p.Ptos_x[sobre_a] = p.Ptos_x[lado_a];
  p.Ptos_x[sobre_b] = p.Ptos_x[lado_b];
}

double redondea_milimetro(double x) {
  return static_cast<double>(redondea_par(x * 1000.0)) / 1000.0;
}

}  // namespace

bool escribe_barras_encepado_est(salida_barras_est& salida, int n, TGeometriaEstribos& geometria,
                                 Ptos& puntos, const datos_ARMADURA& armadura) {
  const std::string& cuerpo = armadura.tipo_estribo;
  const std::string& izquierda = armadura.tipo_aleta_izquierda;
  const std::string& derecha = armadura.tipo_aleta_derecha;
  const std::string estribo = "Estribo " + std::to_string(n) + ": ";
  // A type outside these would leave a geometry line out of a block, and the setting-out would
  // read the following lines as the wrong items: the abutment is refused instead.
  if (!comprueba_tipos_aleta_est(n, armadura)) return false;
  if (!es_cuerpo_encepado(cuerpo)) {
    escribe_mensaje_menu(estribo + "tipo de estribo no contemplado: " + cuerpo);
    return false;
  }
  const std::string& texto_diametro = geometria[n].diametro;
  double diametro = 0.0;
  if (!convierte_real(texto_diametro, diametro)) {
    escribe_mensaje_menu(estribo + "diámetro de pilote no válido: " + texto_diametro);
    return false;
  }

  const Ptos& p = puntos;
  const bool ec = cuerpo == "EC1" || cuerpo == "EC2";
  const bool mvl_izq = izquierda == "MVL";
  // Front elevation: top left, bottom left, bottom right, top right of the foundation.
  const int f0 = ec ? 1036 : 1016, f1 = f0 + 1, f2 = f0 + 2, f3 = f0 + 3;
  // Left-wing lateral elevation: the far end of the foundation, top and bottom.
  const int izq_sup = mvl_izq ? 46 : 47, izq_inf = mvl_izq ? 45 : 46;

  const auto frontal_u = puntos_encepado(p, {f0, f1, f2, f3});
  const auto frontal_u_invertida = puntos_encepado(p, {f2, f3, f0, f1});
  const auto frontal_superior = puntos_encepado(p, {f3, f0, f0, f3});
  const auto izquierda_u = puntos_encepado(p, {59, 60, izq_inf, izq_sup});
  const auto izquierda_u_invertida = puntos_encepado(p, {izq_inf, izq_sup, 59, 60});
  const auto izquierda_superior = puntos_encepado(p, {izq_sup, 59, 59, izq_sup});
  std::vector<std::string> derecha_u, derecha_u_invertida, piel;
  if (derecha == "ALE") {
    derecha_u = puntos_encepado(p, {76, 77, 78, 79});
    derecha_u_invertida = puntos_encepado(p, {78, 79, 76, 77});
  } else if (derecha == "MVL") {
    derecha_u = puntos_encepado(p, {88, 89, 75, 76});
    derecha_u_invertida = puntos_encepado(p, {75, 76, 88, 89});
  } else {
    derecha_u = puntos_encepado(p, {78, 79, 75, 76});
    derecha_u_invertida = puntos_encepado(p, {75, 76, 78, 79});
  }
  if (izquierda == "ALE")
    piel = puntos_encepado(p, {59, 60, 59, 60});
  else if (izquierda == "MVL")
    piel = puntos_encepado(p, {59, 46, 59, 60});
  else
    piel = puntos_encepado(p, {59, 47, 59, 60});
  const auto planta = puntos_encepado(p, {113, 112, 114, 115});
  const auto planta_cerrada = puntos_encepado(p, {115, 112, 113, 114, 115, 112, 113});

  auto px = [&](int k) { return p.Ptos_x[k]; };
  auto py = [&](int k) { return p.Ptos_y[k]; };
  // Bottom bars: hooks up the two end sides of the foundation, 3/4 of its depth.
  auto patillas_inferiores = [&](int phi) {
    const double l1 = patilla_distancia_est(px(60), py(60), px(59), py(59), phi, "SUP");
    const double l2 =
        patilla_distancia_est(px(izq_inf), py(izq_inf), px(izq_sup), py(izq_sup), phi, "SUP");
    return linea_patillas_est(
        l1, calcula_angulo_grados(px(60), py(60), px(59), py(59)), l2,
        calcula_angulo_grados(px(izq_inf), py(izq_inf), px(izq_sup), py(izq_sup)));
  };
  // Top bars: hooks down the same sides.
  auto patillas_superiores = [&](int phi) {
    const double l1 =
        patilla_distancia_est(px(izq_sup), py(izq_sup), px(izq_inf), py(izq_inf), phi, "INF");
    const double l2 = patilla_distancia_est(px(59), py(59), px(60), py(60), phi, "INF");
    return linea_patillas_est(
        l1, calcula_angulo_grados(px(izq_sup), py(izq_sup), px(izq_inf), py(izq_inf)), l2,
        calcula_angulo_grados(px(59), py(59), px(60), py(60)));
  };
  auto marcador = linea_marcador_est('1');

  const auto& cap = armadura.armadura_zapatas_pilotes;
  const auto& pilotes = armadura.armadura_pilotes;
  const std::string encepado = "armadura_zapatas_pilotes.";
  auto bloque = [&](const std::string& etiqueta, const grupo_barras& item, const char* cara,
                    grupo_lineas_est grupo) {
    bloque_barras_est b;
    b.etiqueta = etiqueta;
    b.item = item;
    b.cara = cara;
    b.grupos.push_back(std::move(grupo));
    return b;
  };
  const std::string banda = texto_barra_est(texto_diametro + ">0.00");

  // 1 and 2: under the piles, spread over a band as wide as a pile.
  escribe_bloque_barras_est(
      salida, bloque(encepado + "longitudinAl_bAjo_pilotes", cap[1], "SUP",
                     {linea_geometria_est('1', {banda, banda}), linea_geometria_est('1', frontal_u),
                      marcador, patillas_inferiores(cap[1].PHI1)}));
  escribe_bloque_barras_est(salida, bloque(encepado + "TrAnsversAl_bAjo_pilotes", cap[2], "SUP",
                                           {linea_geometria_est('1', {banda, banda}),
                                            linea_geometria_est('1', izquierda_u), marcador,
                                            patillas_inferiores(cap[2].PHI1)}));
  // 3 and 4: between the piles, spread along the plan.
  escribe_bloque_barras_est(
      salida, bloque(encepado + "longitudinAl_entre_pilotes", cap[3], "SUP",
                     {linea_geometria_est('1', planta), linea_geometria_est('1', frontal_u),
                      marcador, patillas_inferiores(cap[3].PHI1)}));
  escribe_bloque_barras_est(
      salida, bloque(encepado + "TrAnsversAl_entre_pilotes", cap[4], "SUP",
                     {linea_geometria_est('1', planta), linea_geometria_est('1', izquierda_u),
                      linea_geometria_est('1', derecha_u), patillas_inferiores(cap[4].PHI1)}));
  // 5 and 6: top bars, inverted U.
  escribe_bloque_barras_est(salida, bloque(encepado + "longitudinAl_superior", cap[6], "INF",
                                           {linea_geometria_est('1', izquierda_superior),
                                            linea_geometria_est('1', frontal_u_invertida), marcador,
                                            patillas_superiores(cap[6].PHI1)}));
  escribe_bloque_barras_est(salida, bloque(encepado + "TrAnsversAl_superior", cap[7], "INF",
                                           {linea_geometria_est('1', frontal_superior),
                                            linea_geometria_est('1', izquierda_u_invertida),
                                            linea_geometria_est('1', derecha_u_invertida),
                                            patillas_superiores(cap[7].PHI1)}));
  // 7: skin bars, a closed loop along the plan outline.
  {
    const double a = lee_anclaje_estribo(cap[8].PHI1, "INF");
    escribe_bloque_barras_est(
        salida,
        bloque(encepado + "piel", cap[8], "INF",
               {linea_geometria_est('4', piel), linea_geometria_est('4', planta_cerrada), marcador,
                linea_patillas_est(a, calcula_angulo_grados(px(112), py(112), px(115), py(115)), a,
                                   calcula_angulo_grados(px(115), py(115), px(112), py(112)))}));
  }
  // 8 and 11: the cap's stirrups over the pile head, in the lateral and in the front view.
  const grupo_barras& cercos = cap[5];
  const double w = redondea_milimetro(
      calcula_posicion_eje_barra(cap[2].PHI1, armadura.recubrimiento * 1000.0, diametro));
  {
    const int pos = salida.posicion;
    const double l = obten_longitud_patilla(cercos.PHI1, cercos.L, std::to_string(pos));
    centra_cabeza_pilote(puntos, 577, 578, 575, 576, w);
    escribe_bloque_barras_est(
        salida,
        bloque(encepado + "cercos", cercos, "INF",
               {linea_geometria_est('4', frontal_superior),
                linea_geometria_est('4', puntos_encepado(p, {576, 575, 577, 578, 576, 575, 577})),
                linea_marcador_est('4'), linea_patillas_est(l, 0.0, l, 270.0)}));
  }
  // 9 and 10: the piles; the length is the soil's thickness under "**TERRENO".
  const double perimetro_redondeado = redondea_milimetro(std::numbers::pi * diametro);
  const std::string perimetro = formatea_general(perimetro_redondeado);
  lee_terreno_estribo(n, geometria);
  const std::string longitud = formatea_fijo(geometria[n].potencia_terreno, 3);
  const std::string origen = texto_barra_est("0.00 0.00");
  {
    const double a = lee_anclaje_estribo(pilotes[1].PHI1, "SUP");
    escribe_bloque_barras_est(
        salida,
        bloque("armadura_pilotes.longitudinAl", pilotes[1], "SUP",
               {linea_geometria_est('1', {texto_barra_est(perimetro + ">0.00"),
                                          texto_barra_est(perimetro + ">0.00")}),
                linea_geometria_est('1', {origen, origen, texto_barra_est(longitud + ">0.00"),
                                          texto_barra_est(longitud + " 0.00"), origen}),
                marcador, linea_patillas_est(a, 0.0, a, 0.0)}));
  }
  {
    const double a = lee_anclaje_estribo(pilotes[2].PHI1, "INF");
    escribe_bloque_barras_est(
        salida,
        bloque("armadura_pilotes.TrAnsversAl", pilotes[2], "INF",
               {linea_geometria_est('1', {texto_barra_est(longitud + ">270.00"),
                                          texto_barra_est(longitud + ">270.00")}),
                linea_geometria_est('1', {origen, origen, texto_barra_est(perimetro + ">0.00"),
                                          texto_barra_est(perimetro + ">0.00"),
                                          texto_barra_est(perimetro + " 0.00"), origen}),
                marcador, linea_patillas_est(a, 315.0, a, 315.0)}));
  }
  {
    const int pos = salida.posicion;
    const double l = obten_longitud_patilla(cercos.PHI1, cercos.L, std::to_string(pos));
    centra_cabeza_pilote(puntos, 587, 588, 585, 586, w);
    escribe_bloque_barras_est(
        salida,
        bloque(encepado + "cercos", cercos, "INF",
               {linea_geometria_est('1', izquierda_superior),
                linea_geometria_est('4', puntos_encepado(p, {586, 585, 587, 588, 586, 585, 587})),
                linea_marcador_est('4'), linea_patillas_est(l, 0.0, l, 270.0)}),
        false);
  }
  return true;
}
