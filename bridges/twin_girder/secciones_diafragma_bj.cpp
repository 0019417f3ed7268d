/*
 * Builds the three-plate diaphragm profiles of one station and returns their areas and centroid
 * depths. The station number selects a span, the span gives the diaphragm count, and that count
 * with the number of divisions sets the plate sizes through convierte_perfil_diafragma_bj. The
 * plates are written as contours between opening and closing the section, while their areas and
 * first moments are summed. comprueba_diafragma_intermedio_bj is meant to run beforehand, because
 * the writer itself silently limits the number of profiles and skips undivided spans.
 */
#include "bridges/twin_girder/secciones_diafragma_bj.hpp"

#include <cmath>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/avisos.hpp"
#include "common/salida_estado.hpp"

namespace {

// Without a main status output the text is dropped and the work goes on.
void estado_diafragma(const std::string& texto) {
  if (SalidaEstado* s = salida_estado_principal()) s->muestra_estado(texto);
}

}  // namespace

bool comprueba_diafragma_intermedio_bj(const DiafragmaIntermedio& diafragma, int vanos,
                                       int divisiones) {
  if (diafragma.num_perfiles > 2) {
    muestra_mensaje("[DIAFRAGMA INTERMEDIO BJ mm]: el diafragma intermedio tiene " +
                    std::to_string(diafragma.num_perfiles) +
                    " perfiles; las tablas de secciones admiten como máximo 2");
    return false;
  }
  // Undivided spans are refused only if a profile is defined and some span has diaphragms; the
  // first such span is named and ends the check.
  if (divisiones <= 1 && diafragma.num_perfiles > 0) {
    for (int j = 1; j <= vanos && j <= kMaxVanosBJ; ++j) {
      if (diafragma.diafragmas_por_vano[j] != 0) {
        muestra_mensaje("[DIAFRAGMA INTERMEDIO BJ mm]: hay diafragmas en el vano " +
                        std::to_string(j) +
                        " y los vanos no están divididos (DivisorVanos = " +
                        std::to_string(divisiones) + ")");
        return false;
      }
    }
  }
  return true;
}

int vano_diafragma_estacion_bj(int estacion, int vanos, int divisiones) {
  int vano = 0;
  // There is no break, so the later span wins at a shared station. With 2 spans of 10 divisions,
  // station 11 fits both 1..11 and 11..21 and gives 2; station 22 fits neither and gives 0.
  for (int j = 1; j <= vanos; ++j)
    if ((j - 1) * divisiones + 1 <= estacion && estacion <= j * divisiones + 1) vano = j;
  return vano;
}

namespace {

int diafragmas_del_vano(int estacion, int vanos, int divisiones,
                        const DiafragmaIntermedio& diafragma) {
  const int vano = vano_diafragma_estacion_bj(estacion, vanos, divisiones);
  // Span 0, or one beyond the table, counts as having no diaphragms instead of being used as an
  // index.
  return vano >= 1 && vano <= kMaxVanosBJ ? diafragma.diafragmas_por_vano[vano] : 0;
}

}  // namespace

bool estacion_con_diafragmas_bj(int estacion, int vanos, int divisiones,
                                const DiafragmaIntermedio& diafragma) {
  return diafragmas_del_vano(estacion, vanos, divisiones, diafragma) != 0 && divisiones > 1;
}

void escribe_perfiles_diafragma_bj(int estacion, int vanos, int divisiones, double canto_estacion,
                                   const DiafragmaIntermedio& diafragma,
                                   PerfilesDiafragmaEstacionBJ& perfiles) {
  const int cuenta = diafragmas_del_vano(estacion, vanos, divisiones, diafragma);
  // Without diaphragms in the span (or without division bars to spread them over) the profiles
  // have no area: nothing is written and the centroid is not formed.
  perfiles.con_diafragmas = estacion_con_diafragmas_bj(estacion, vanos, divisiones, diafragma);
  if (!perfiles.con_diafragmas) {
    for (int k = 1; k <= kMaxPerfilesDiafragmaBJ; ++k) perfiles.area[k] = 0.0;
    return;
  }
  const int n = diafragma.num_perfiles < kMaxPerfilesDiafragmaBJ ? diafragma.num_perfiles
                                                                 : kMaxPerfilesDiafragmaBJ;
  for (int k = 1; k <= n; ++k) {
    estado_diafragma("Creando secciones de perfil " + std::to_string(k) +
                     " de diafragma en sección " + std::to_string(estacion));
    const std::string nombre =
        "Diafragma" + std::to_string(k) + "Secc" + std::to_string(estacion);
    // The section must stay open until cierra_seccion_bj, as the three contours are added to it
    // under the same name.
    abre_seccion_area_bj(nombre, kMaterialDiafragmaBJ);

    const PerfilDiafragma& p = diafragma.perfiles[k];
    double arriba = 0.0;  // depth of the profile's top below the slab's top face
    if (p.lado == 0) {
      // Through the depth cut to whole millimetres, as the position is kept.
      const double desde_abajo =
          static_cast<double>(static_cast<long long>(std::trunc(1000.0 * canto_estacion)) -
                              p.posicion);
      // Here posicion counts from the top, in mm: a depth of 2.0005 m and posicion 300 give
      // desde_abajo 1700 and arriba 0.3005, so the fraction of a millimetre stays in the result.
      arriba = canto_estacion - desde_abajo / 1000.0;
    } else {
      // Here posicion is a height above the bottom: depth 2.0 and posicion 300 give 1.7.
      arriba = canto_estacion - p.posicion / 1000.0;
    }

    SeisReales d{0.0};
    // d receives thickness and width in turn for the three plates, top to bottom. The early return
    // above ensures that cuenta is not 0 and divisiones exceeds 1.
    convierte_perfil_diafragma_bj(divisiones, diafragma.perfiles, k, d, cuenta);
    const double t1 = d[1], b1 = d[2], t2 = d[3], b2 = d[4], t3 = d[5], b3 = d[6];
    // y is 0 at the profile's top and negative downwards, and plates 2 and 3 are centred on plate
    // 1. With b1 = 0.3 and b2 = 0.01 the middle plate spans x = 0.145 to 0.155.
    const PuntosContorno partes[3] = {
        rectangulo_bj(0.0, b1, -t1, 0.0),
        rectangulo_bj((b1 - b2) / 2.0, (b1 + b2) / 2.0, -t1 - t2, -t1),
        rectangulo_bj((b1 - b3) / 2.0, (b1 + b3) / 2.0, -t1 - t2 - t3, -t1 - t2)};
    double area = 0.0;
    double momento = 0.0;
    for (int i = 0; i < 3; ++i) {
      anade_contorno_seccion_bj(nombre, i + 1, 4, kMaterialDiafragmaBJ, 1.0, partes[i]);
      area += calcula_area_rect_bj(partes[i], 1.0);
      momento += calcula_momento_est_rect_bj(partes[i], 1.0);
    }
    cierra_seccion_bj(nombre);
    perfiles.area[k] = area;
    // The moment refers to the profile's own top edge, so arriba is added to measure from the
    // slab's top face. An area of zero skips the division and leaves arriba.
    perfiles.centroide[k] = area != 0.0 ? arriba + momento / area : arriba;
  }
}
