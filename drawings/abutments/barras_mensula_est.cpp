// The corbel and parapet-wall bars. The corbel main bars run along the front of the body and end
// over the right wing; the horizontal bars of both elements run across the plan (102-110) and are
// spaced along the left wing's lateral elevation, three stretches each.

#include "drawings/abutments/barras_mensula_est.hpp"

#include <string>
#include <utility>
#include <vector>

#include "common/texto.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using ListaMensula = std::vector<std::string>;

std::string linea_mensula(const ListaMensula& items) { return linea_geometria_est('1', items); }

bloque_barras_est bloque_mensula(const std::string& etiqueta, const grupo_barras& item) {
  bloque_barras_est b;
  b.etiqueta = etiqueta;
  b.item = item;
  b.cara = "INF";
  return b;
}

// The three groups of a block of horizontal bars: the distribution lines given (one per group),
// the plan polyline 109-102-103-110 and a hook of length H at each end, one hook-length call per
// hook with the group's own position.
void grupos_horizontales_mensula(bloque_barras_est& b, int primera, const PuntosBarrasEst& p,
                                 const ListaMensula& repartos) {
  const std::string inicial = linea_mensula({p.P(109), p.P(102), p.P(103), p.P(110)});
  const std::string marcador = linea_marcador_est('1');
  for (std::size_t g = 0; g < repartos.size(); ++g) {
    const std::string nombre = entero_a_texto(primera + static_cast<int>(g));
    const double h1 = obten_longitud_patilla(b.item.PHI1, b.item.L, nombre);
    const double h2 = obten_longitud_patilla(b.item.PHI1, b.item.L, nombre);
    b.grupos.push_back({repartos[g], inicial, marcador, linea_patillas_est(h1, 90.0, h2, 90.0)});
  }
}

// A distribution line a, b, c, d of points of the table.
std::string reparto_mensula(const PuntosBarrasEst& p, int a, int b, int c, int d) {
  return linea_mensula({p.P(a), p.P(b), p.P(c), p.P(d)});
}

}  // namespace

void escribe_barras_mensula_est(salida_barras_est& salida, const datos_geometria& geometria,
                                const Ptos& puntos, datos_ARMADURA& armadura) {
  salida.posicion = 80;
  const std::string& derecha = armadura.tipo_aleta_derecha;
  const std::string& izquierda = armadura.tipo_aleta_izquierda;
  // Every block picks a line by a wing type: with one not known a block would lack a line and the
  // setting-out would read the lines after it as the wrong ones, so the step is left out.
  using Aleta = std::pair<const char*, const std::string&>;
  for (const auto& [lado, tipo] : {Aleta{"derecha", derecha}, Aleta{"izquierda", izquierda}}) {
    if (!tipo_aleta_conocido_est(tipo)) {
      escribe_mensaje_menu(std::string("Armadura de ménsula y murete no generada: ") +
                           "tipo de aleta " + lado + " \"" + tipo + "\" no contemplado");
      salida.posicion = 88;
      return;
    }
  }

  const PuntosBarrasEst p(puntos);
  const bool ec = geometria.tipo == "EC1" || geometria.tipo == "EC2";
  const bool der_ale = derecha == "ALE";
  const std::string marcador = linea_marcador_est('1');

  // 80: corbel main bars.
  {
    const grupo_barras& item = armadura.armadura_mensula[1];
    bloque_barras_est b = bloque_mensula("armadura_mensula.principal", item);
    if (ec) {
      const double a = lee_anclaje_estribo(item.PHI1, "INF");
      b.grupos.push_back(
          {reparto_mensula(p, 1037, 1038, 1037, 1038),
           der_ale ? linea_mensula({p.P(75), p.P(89), p.P(88), p.P(87), p.XY(71, 86),
                                    p.XY(71, 86, 0.0, -1.0)})
                   : linea_mensula({p.P(85), p.P(84), p.P(83), p.P(82), p.XY(71, 81),
                                    p.XY(71, 81, 0.0, -1.0)}),
           marcador, linea_patillas_est(a, 225.0, 0.0, 180.0)});
    } else {
      const double a1 = lee_anclaje_estribo(item.PHI1, "INF");
      const double a2 = lee_anclaje_estribo(item.PHI1, "INF");
      b.grupos.push_back(
          {reparto_mensula(p, 1016, 1018, 1016, 1018),
           der_ale ? linea_mensula({p.P(74), p.P(87), p.XY(71, 86), p.XY(71, 86, 0.0, -1.0)})
                   : linea_mensula({p.P(85), p.P(82), p.XY(71, 81), p.XY(71, 81, 0.0, -1.0)}),
           marcador, linea_patillas_est(a1, 270.0, a2, 270.0)});
    }
    escribe_bloque_barras_est(salida, b);
  }

  // 81-83: corbel distribution bars, spaced along the left wing.
  {
    bloque_barras_est b =
        bloque_mensula("armadura_mensula.h_reparto", armadura.armadura_mensula[2]);
    b.lado_inicial = '-';
    ListaMensula repartos;
    if (izquierda == "ALE")
      repartos = {reparto_mensula(p, 54, 55, 55, 54), reparto_mensula(p, 55, 65, 65, 55),
                  reparto_mensula(p, 65, 56, 56, 65)};
    else if (izquierda == "MVL")
      repartos = {reparto_mensula(p, 53, 54, 54, 53), reparto_mensula(p, 54, 55, 55, 54),
                  reparto_mensula(p, 55, 56, 56, 55)};
    else
      repartos = {reparto_mensula(p, 61, 54, 54, 61), reparto_mensula(p, 54, 55, 55, 54),
                  reparto_mensula(p, 55, 56, 56, 55)};
    grupos_horizontales_mensula(b, salida.posicion, p, repartos);
    escribe_bloque_barras_est(salida, b);
  }

  // 84: parapet vertical bars.
  {
    const grupo_barras& item = armadura.armadura_murete[1];
    bloque_barras_est b = bloque_mensula("armadura_murete.v", item);
    const double a1 = lee_anclaje_estribo(item.PHI1, "INF");
    const double a2 = lee_anclaje_estribo(item.PHI1, "INF");
    b.grupos.push_back(
        {ec ? reparto_mensula(p, 1017, 1018, 1017, 1018)
            : reparto_mensula(p, 1017, 1019, 1017, 1019),
         der_ale ? linea_mensula({p.P(86, 0.0, -1.0), p.P(86), p.P(85), p.P(71), p.P(83),
                                  p.P(83, 0.0, -1.0)})
                 : linea_mensula({p.P(81, 0.0, -1.0), p.P(81), p.P(80), p.P(71), p.P(86),
                                  p.P(86, 0.0, -1.0)}),
         marcador, linea_patillas_est(a1, 270.0, a2, 270.0)});
    escribe_bloque_barras_est(salida, b);
  }

  // 85-87: parapet horizontal bars.
  {
    bloque_barras_est b = bloque_mensula("armadura_murete.h", armadura.armadura_murete[2]);
    ListaMensula repartos;
    if (izquierda == "ALE")
      repartos = {reparto_mensula(p, 53, 54, 54, 53), reparto_mensula(p, 42, 53, 42, 53),
                  reparto_mensula(p, 57, 42, 57, 42)};
    else if (izquierda == "MVL")
      repartos = {reparto_mensula(p, 52, 53, 53, 52), reparto_mensula(p, 51, 52, 51, 52),
                  reparto_mensula(p, 58, 51, 58, 51)};
    else
      repartos = {reparto_mensula(p, 53, 61, 61, 53), reparto_mensula(p, 52, 53, 52, 53),
                  reparto_mensula(p, 57, 52, 57, 52)};
    grupos_horizontales_mensula(b, salida.posicion, p, repartos);
    escribe_bloque_barras_est(salida, b);
  }
}
