/*
 * Turns support data into section outlines: rectangles become numbered contour points for
 * escribe_seccion_poligonal_bj, while circular shafts go to escribe_seccion_circular_bj with a
 * single width. The lintel takes two steps: calcula_puntos_dintel_bj reduces plan positions to
 * distances from girder 1, and escribe_secciones_dintel_bj writes a section at each used entry of
 * such a list. The list has to be filled first, since its positions also number the section names.
 * No state is kept here between calls.
 */
#include "bridges/twin_girder/secciones_apoyos_bj.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/avisos.hpp"
#include "common/numericos.hpp"

namespace {

// Distances closer than this to girder 1, or to each other, are one position.
constexpr double kToleranciaDintel = 0.05;

// A solid rectangle of `material` centred on the origin.
void escribe_rectangulo_apoyos(const std::string& nombre, int material, double b, double h) {
  TablaContornosBJ materiales{0}, tipos{0}, puntos{0};
  CoordenadasContornosBJ u, v;
  materiales[1] = material;
  tipos[1] = 0;
  puntos[1] = 4;
  const double xs[4] = {-b / 2.0, b / 2.0, b / 2.0, -b / 2.0};
  const double ys[4] = {-h / 2.0, -h / 2.0, h / 2.0, h / 2.0};
  // The corners run counterclockwise from the lower left. The local arrays count from 0 and the
  // contour tables from 1, hence i + 1; b = h = 0.1 puts the corners at ±0.05.
  for (int i = 0; i < 4; ++i) {
    u[1][i + 1] = xs[i];
    v[1][i + 1] = ys[i];
  }
  escribe_seccion_poligonal_bj(nombre, material, 1, materiales, tipos, 1.0, puntos, u, v);
}

// The outer rectangle and the void of a rectangular pier type, 4 points each.
void escribe_fuste_rectangular(const std::string& nombre, const seccion_pila& tipo) {
  TablaContornosBJ materiales{0}, tipos{0}, puntos{0};
  CoordenadasContornosBJ u, v;
  materiales[1] = kMaterialPilaBJ;
  materiales[2] = kMaterialPilaBJ;
  tipos[1] = 0;
  // The void is a second contour of the same material, told from the outer one by type 1 instead
  // of 0.
  tipos[2] = 1;
  puntos[1] = 4;
  puntos[2] = 4;
  for (int i = 1; i <= 4; ++i) {
    u[1][i] = tipo.x_exterior[i];
    v[1][i] = tipo.y_exterior[i];
    u[2][i] = tipo.x_interior[i];
    v[2][i] = tipo.y_interior[i];
  }
  escribe_seccion_poligonal_bj(nombre, kMaterialPilaBJ, 2, materiales, tipos, 1.0, puntos, u, v);
}

}  // namespace

void escribe_seccion_conexion_bj() {
  escribe_rectangulo_apoyos("Conexion", kMaterialAceroBJ, 0.1, 0.1);
}

void escribe_seccion_losa_flexible_bj() {
  escribe_rectangulo_apoyos("LosaFlexible", kMaterialLosaBJ, 1.0, 0.1);
}

int calcula_puntos_dintel_bj(const PlantaApoyoBJ& planta, PuntosDintelBJ& puntos) {
  for (int i = 1; i <= kMaxPuntosDintelBJ; ++i) puntos[i] = kPuntoDintelVacio;
  RealesOrdenados p{0.0};
  // Free slots hold the filler 100, so the sort leaves them behind real distances under 100 m, and
  // the loops below recognise them by exact comparison.
  for (int i = 1; i <= kMaxRealesOrdenados; ++i) p[i] = kPuntoDintelVacio;
  const int fustes = std::min(planta.num_fustes, kMaxFustesApoyoBJ);
  const int vigas = std::min(planta.num_vigas, kMaxVigasBJ);
  for (int i = 1; i <= fustes; ++i)
    p[i] = distancia_dos_puntos(planta.x_viga[1], planta.y_viga[1], planta.x_fuste[i],
                                planta.y_fuste[i]);
  // Girder 1 is the origin and gets no slot; the others follow the shafts directly, so with two
  // shafts girder 2 goes to p[3].
  for (int g = 2; g <= vigas; ++g)
    p[fustes + g - 1] = distancia_dos_puntos(planta.x_viga[1], planta.y_viga[1],
                                             planta.x_viga[g], planta.y_viga[g]);
  ordena_reales_bj(1, kMaxRealesOrdenados, p, kMaxRealesOrdenados);

  int cuenta = 0;
  // The second loop appends just the right-hand value of a pair, so the first point has to be
  // placed here. Values under the tolerance are girder 1's own position.
  for (int i = 1; i < kMaxRealesOrdenados; ++i) {
    const double a = std::fabs(p[i]);
    const double siguiente = std::fabs(p[i + 1]);
    const bool casi_igual =
        siguiente - kToleranciaDintel < a && a < siguiente + kToleranciaDintel;
    if (a >= kToleranciaDintel && !casi_igual && p[i + 1] != kPuntoDintelVacio) {
      puntos[1] = p[i];
      cuenta = 1;
      break;
    }
  }
  // Sorted distances 0, 4, 10 followed by filler: the loop above stored 4, the pair (0, 4) is
  // skipped, (4, 10) appends 10 and (10, 100) is dropped, so the count is 2.
  for (int j = 1; j < kMaxRealesOrdenados; ++j) {
    if (std::fabs(p[j]) >= kToleranciaDintel && p[j] != p[j + 1] &&
        p[j + 1] != kPuntoDintelVacio && cuenta < kMaxPuntosDintelBJ) {
      ++cuenta;
      puntos[cuenta] = p[j + 1];
    }
  }
  return cuenta;
}

void escribe_secciones_dintel_bj(int apoyo, const SeccionesDintel& dintel, const DintelTipo& tipos,
                                 const PuntosDintelBJ& puntos, int num_entradas) {
  const int m = std::min<int>(dintel.num_secciones, kMaxSeccionesDintelBJ);
  auto tipo_valido = [&](int j) {
    const int t = dintel.tipo[j];
    return t >= 1 && t <= kMaxTiposDintelBJ;
  };
  // Type 1 must be valid here because section 1 is written unconditionally below and is also the
  // fallback for a bad type at the last section.
  if (m < 1 || !tipo_valido(1)) {
    muestra_mensaje("El apoyo " + std::to_string(apoyo) +
                    " no tiene definición de dintel: no se crean sus secciones de dintel");
    return;
  }
  const std::string base = "Dintel" + std::to_string(apoyo) + "Seccion";
  escribe_rectangulo_apoyos(base + "1", kMaterialPilaBJ, tipos.dimension_1[dintel.tipo[1]],
                            tipos.dimension_2[dintel.tipo[1]]);

  // m lintel sections bound m - 1 stretches; stretch j runs from section j to section j + 1.
  AbscisasTramos inicios{0.0}, finales{0.0};
  for (int j = 1; j < m; ++j) {
    inicios[j] = dintel.abscisa[j];
    finales[j] = dintel.abscisa[j + 1];
  }
  const int n = std::min(num_entradas, kMaxPuntosDintelBJ);
  for (int i = 1; i <= n; ++i) {
    const double x = puntos[i];
    if (x == kPuntoDintelVacio) continue;
    // With a single lintel section there is no stretch to search, so j stays 0 and the end-section
    // branch is taken.
    int j = 0;
    if (m > 1) busca_tramo_abscisa_bj(m - 1, 1, inicios, finales, x, j, false, false);
    double b = 0.0, h = 0.0;
    if (j >= 1 && tipo_valido(j) && tipo_valido(j + 1)) {
      const int t0 = dintel.tipo[j], t1 = dintel.tipo[j + 1];
      const double L = dintel.abscisa[j + 1] - dintel.abscisa[j];
      const double dx = x - dintel.abscisa[j];
      // L is the stretch length and dx the distance into it: sections at 2 and 6 with widths 1.0
      // and 2.0 give 1.25 at x = 3.
      interpola_lineal_bj(b, tipos.dimension_1[t0], tipos.dimension_1[t1], L, dx);
      interpola_lineal_bj(h, tipos.dimension_2[t0], tipos.dimension_2[t1], L, dx);
    } else {
      // Beyond the lintel's ends: the nearer end section.
      int e = x <= dintel.abscisa[1] ? 1 : m;
      if (!tipo_valido(e)) e = 1;
      b = tipos.dimension_1[dintel.tipo[e]];
      h = tipos.dimension_2[dintel.tipo[e]];
    }
    // Number 1 belongs to the section written before the loop, so point 1 becomes "Seccion2". A
    // skipped entry leaves its number unused.
    escribe_rectangulo_apoyos(base + std::to_string(i + 1), kMaterialPilaBJ, b, h);
  }
}

void escribe_secciones_pila_bj(int apoyo, int num_fustes, const seccion_pila& inferior,
                               const seccion_pila& superior) {
  for (int g = 1; g <= num_fustes; ++g) {
    const std::string base = "Pila" + std::to_string(apoyo) + "Fuste" + std::to_string(g);
    // The lower type alone chooses the shape for both ends; superior supplies only its dimensions,
    // and its own tipo is not read.
    if (inferior.tipo == 0) {
      escribe_seccion_circular_bj(base + "Sup", kMaterialPilaBJ, kMaterialPilaBJ, superior.ancho,
                                  1.0);
      escribe_seccion_circular_bj(base + "Inf", kMaterialPilaBJ, kMaterialPilaBJ, inferior.ancho,
                                  1.0);
    } else if (inferior.tipo == 1) {
      escribe_fuste_rectangular(base + "Sup", superior);
      escribe_fuste_rectangular(base + "Inf", inferior);
    }
  }
}
