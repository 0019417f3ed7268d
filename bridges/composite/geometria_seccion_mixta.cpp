// Extents and cell widths of a composite section.

#include "bridges/composite/geometria_seccion_mixta.hpp"

#include <algorithm>
#include <cmath>

#include "common/avisos.hpp"

// Measures a composite section in passes over its parts 1 to n_partes, with no look at the activa
// flags. Extents stay in centimetres, while both width functions divide by 100 and return metres.
// In these two the top width is overwritten by each matching slab, whereas the bottom width
// accumulates over the bottom plates.
void calcula_extension_seccion_mixta(const seccion_mixta& seccion, double& cota_minima,
                                     double& cota_maxima, double& ancho_maximo) {
  cota_minima = 100000.0;
  // With no parts the outputs stay at 100000, 0 and 0, so the minimum exceeds the maximum.
  cota_maxima = 0.0;
  ancho_maximo = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    cota_minima = std::min(cota_minima, p.cota);
    // A bar layer reaches its own level only: its height is a bar count (fondo_parte_mixta).
    cota_maxima = std::max(cota_maxima, fondo_parte_mixta(p));
    ancho_maximo = std::max(ancho_maximo, p.ancho);
  }
}

void calcula_anchos_celda_mixta(const seccion_mixta& seccion, double& ancho_superior,
                                double& ancho_inferior) {
  ancho_superior = 0.0;
  ancho_inferior = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    // The wider side from the middle of b4 governs: b1 = 1200, b3 = 200 and b4 = 600 give max(500,
    // 700) / 100 = 7 m.
    if (p.tipo == "HO" && p.cota < 0.01)
      ancho_superior = std::max(p.b3 + p.b4 / 2.0, p.b1 - p.b3 - p.b4 / 2.0) / 100.0;
    if (es_chapa_fondo(p)) ancho_inferior += p.ancho / 100.0;
  }
}

void calcula_anchos_torsion_mixta(const seccion_mixta& seccion, double& ancho_superior,
                                  double& ancho_inferior) {
  ancho_superior = 0.0;
  ancho_inferior = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    if (p.tipo == "HO" && p.cota < 0.1)
      ancho_superior = std::max(p.b4 / 2.0 + p.b3, p.b1 - p.b3 - p.b4 / 2.0) / 100.0;
    // The angle is taken from the horizontal for a flat plate and from the vertical for a steep
    // one: espesor 200, altura 2, angle 0 adds 2 m; espesor 2, altura 50, angle 45° adds 0.5 m.
    if (es_chapa_fondo(p))
      ancho_inferior += (p.espesor > p.altura ? p.espesor / std::cos(p.angulo)
                                              : p.altura * std::tan(p.angulo)) /
                        100.0;
  }
  if (ancho_superior == 0.0) {
    muestra_mensaje("Cálculo de la Inercia a Torsión: Error de datos: ancho superior = 0.");
    ancho_superior = 1e-10;
  }
  if (ancho_inferior == 0.0) {
    muestra_mensaje(
        "Cálculo de la Inercia a Torsión: Error de datos: ancho inferior=0. Asignación incorrecta "
        "de fondo");
    ancho_inferior = 1e-10;
  }
}
