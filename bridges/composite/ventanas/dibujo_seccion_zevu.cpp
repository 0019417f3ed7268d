// A composite section drawn with its properties, and the strain and stress diagrams of its state.

#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/numeros.hpp"

namespace bridges::composite {

namespace {

// The pixel of a real: the nearest integer, halves to even.
int pixel(double v) { return static_cast<int>(redondea_par(v)); }

// Strain of a part's plane at depth y.
double deformacion_cota(const parte_mixta& p, double y) {
  return p.curvatura_inicial * y + p.deformacion_inicial;
}

// The band of depths, in fractions of Uy: the least depth on its top row, the greatest on its
// bottom row.
constexpr double kFilaBandaArriba = 0.1;
constexpr double kFilaBandaAbajo = 0.5;
// The section's panel, in fractions of Ux.
constexpr double kColumnaSeccionIzquierda = 0.02;
constexpr double kColumnaSeccionDerecha = 0.31;
// The property texts, in fractions of Uy.
constexpr double kFilaTituloPropiedades = 0.6;
constexpr double kFilaPrimeraPropiedad = 0.64;
constexpr double kPasoPropiedades = 0.04;

// Row of a depth in the diagrams.
int fila_cota(double y, double cota_minima, double cota_maxima) {
  const double uy = obten_unidad_vertical(0.0);
  return pixel(uy * (kFilaBandaArriba + (kFilaBandaAbajo - kFilaBandaArriba) *
                                            (y - cota_minima) / (cota_maxima - cota_minima)));
}

// Row of the list line of part i.
int fila_lista(int i) { return pixel(obten_unidad_vertical(0.0) * (0.62 + 0.02 * i)); }

// The least and greatest x of the outlines of the parts drawn; false when none is drawn.
bool extension_horizontal_dibujada(const seccion_mixta& seccion, double& x_minima,
                                   double& x_maxima) {
  bool alguna = false;
  auto abarca = [&](double x) {
    x_minima = alguna ? std::min(x_minima, x) : x;
    x_maxima = alguna ? std::max(x_maxima, x) : x;
    alguna = true;
  };
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (!parte_mixta_dibujada(seccion, i)) continue;
    const parte_mixta& p = seccion.partes[i];
    const double xo = p.desplazamiento;
    // A layer lies inside the other parts (dibuja_parte_seccion_mixta).
    if (es_capa_armadura(p)) continue;
    if (p.tipo == "HO") {
      for (double x : {xo, xo + p.b1, xo + p.b3 + p.b4, xo + p.b3, xo + p.b2}) abarca(x);
    } else {
      const double corrimiento = p.altura * std::sin(p.angulo) / std::cos(p.angulo);
      for (double x : {xo, xo + p.ancho, xo + p.ancho - corrimiento, xo - corrimiento}) abarca(x);
    }
  }
  return alguna;
}

}  // namespace

void dibuja_seccion_mixta_imagen(const seccion_mixta& seccion, ui::Image& imagen) {
  const bool en_resultados = QVpZEVU2Res != nullptr && &imagen == QVpZEVU2Res->Image1;
  if (en_resultados) oscurece_imagen_resultados();
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Refresh();
  const double ancho = imagen.Width, alto = imagen.Height;

  // The window: depths on the rows of the diagrams' band, the outlines centred in the panel.
  double cota_minima = 0.0, cota_maxima = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(seccion, cota_minima, cota_maxima, ancho_maximo);
  const double fila_arriba = kFilaBandaArriba * alto, fila_abajo = kFilaBandaAbajo * alto;
  const double columna_izquierda = kColumnaSeccionIzquierda * ancho;
  const double columna_derecha = kColumnaSeccionDerecha * ancho;
  const double canto = cota_maxima > cota_minima ? cota_maxima - cota_minima : 1.0;
  const double escala_vertical = (fila_abajo - fila_arriba) / canto;  // pixels per cm
  double x_minima = 0.0, x_maxima = 0.0;
  const bool con_partes = extension_horizontal_dibujada(seccion, x_minima, x_maxima);
  double escala_horizontal = escala_vertical;
  if (con_partes && x_maxima > x_minima)
    escala_horizontal =
        std::min(escala_vertical, (columna_derecha - columna_izquierda) / (x_maxima - x_minima));
  // The same window as calcula_escala_imagen leaves it: a model point (x, −depth) falls on
  // column W·(x + DesplazamientoX)/Rx and row (1 − (−depth + DesplazamientoY)/Ry)·H.
  const double rango_x = ancho / escala_horizontal;
  const double rango_y = alto / escala_vertical;
  DesplazamientoX = (columna_izquierda + columna_derecha) / 2.0 / escala_horizontal -
                    (x_minima + x_maxima) / 2.0;
  DesplazamientoY = (alto - fila_arriba) / escala_vertical + cota_minima;

  // The outline colours go to the results image's pen, whatever image is drawn on.
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (!parte_mixta_dibujada(seccion, i)) continue;
    fija_color_lapiz(color_parte_mixta(seccion.partes[i]));
    dibuja_parte_seccion_mixta(seccion, i, rango_x, rango_y, imagen);
  }
  fija_color_lapiz(ui::clWhite);
  escribe_propiedades_seccion_mixta(lienzo, seccion, pixel(columna_izquierda),
                                    pixel(kFilaTituloPropiedades * alto),
                                    kFilaPrimeraPropiedad * alto, kPasoPropiedades * alto);
}

void dibuja_diagrama_deformaciones(const seccion_mixta& seccion, ui::Image&) {
  double cota_minima = 0.0, cota_maxima = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(seccion, cota_minima, cota_maxima, ancho_maximo);
  const double ux = obten_unidad_horizontal(0.0), uy = obten_unidad_vertical(0.0);
  dibuja_linea_resultados(pixel(ux / 2.0), pixel(0.1 * uy), pixel(ux / 2.0), pixel(0.5 * uy));
  const parte_mixta& primera = seccion.partes[1];
  mueve_cursor_resultados(pixel(0.4 * ux), pixel(0.06 * uy));
  escribe_texto_cursor(formatea_fijo(deformacion_cota(primera, primera.cota) * 1000.0, 3, 5));
  for (int i = 1; i <= seccion.n_partes; ++i)
    if (parte_mixta_dibujada(seccion, i))
      dibuja_deformacion_parte(seccion.partes[i], i, cota_minima, cota_maxima);
  // The strain at the lower edge of the last part; a section without parts has none.
  if (seccion.n_partes >= 1) {
    const parte_mixta& ultima = seccion.partes[seccion.n_partes];
    mueve_cursor_resultados(pixel(0.4 * ux), pixel(0.5 * uy));
    escribe_texto_cursor(
        formatea_fijo(deformacion_cota(ultima, fondo_parte_mixta(ultima)) * 1000.0, 3, 5));
  }
  escribe_texto_resultados(pixel(0.4 * ux), pixel(0.6 * uy), kTituloDeformacionesMixta);
}

void dibuja_deformacion_parte(const parte_mixta& parte, int i, double cota_minima,
                              double cota_maxima) {
  const double ux = obten_unidad_horizontal(0.0);
  // A reinforcement layer lies at its own level (its height is a bar count).
  const double ya = parte.cota, yb = fondo_parte_mixta(parte);
  const double ea = deformacion_cota(parte, ya), eb = deformacion_cota(parte, yb);
  auto columna = [ux](double e) { return pixel(ux * (e / 0.06 + 0.5)); };
  fija_color_lapiz(parte.tipo == "HO" ? ui::clWhite : ui::clSkyBlue);
  dibuja_linea_resultados(columna(ea), fila_cota(ya, cota_minima, cota_maxima), columna(eb),
                          fila_cota(yb, cota_minima, cota_maxima));
  const int x = pixel(0.4 * ux), y = fila_lista(i);
  escribe_texto_resultados(x, y, std::to_string(i));
  escribe_texto_resultados(x + 20, y, formatea_fijo(eb * 1000.0, 3, 5));
}

void dibuja_diagrama_tensiones(const seccion_mixta& seccion, ui::Image&) {
  const double ux = obten_unidad_horizontal(0.0), uy = obten_unidad_vertical(0.0);
  const int x0 = pixel(5.0 * ux / 6.0);
  dibuja_linea_resultados(x0, pixel(0.1 * uy), x0, pixel(0.5 * uy));
  double cota_minima = 0.0, cota_maxima = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(seccion, cota_minima, cota_maxima, ancho_maximo);
  for (int i = 1; i <= seccion.n_partes; ++i)
    if (parte_mixta_dibujada(seccion, i))
      dibuja_tension_parte(seccion.partes[i], i, cota_minima, cota_maxima);
  escribe_texto_resultados(x0 - 40, pixel(0.6 * uy), kTituloTensionesMixta);
}

void dibuja_tension_parte(const parte_mixta& parte, int i, double cota_minima, double cota_maxima) {
  const double ux = obten_unidad_horizontal(0.0);
  const int x0 = pixel(5.0 * ux / 6.0);
  const double dy = (fondo_parte_mixta(parte) - parte.cota) / 40.0;
  const bool hormigon = parte.tipo == "HO";
  // The steel law writes the part's state code: it runs on a copy.
  parte_mixta copia = parte;
  double tension = 0.0;
  for (int j = 0; j <= 40; ++j) {
    const double y = parte.cota + j * dy;
    const double e = deformacion_cota(parte, y);
    if (hormigon) {
      fija_color_lapiz(ui::clWhite);
      tension = tension_hormigon(parte, parte.deformacion_limite_compresion,
                                 parte.deformacion_referencia, e);
    } else {
      fija_color_lapiz(ui::clSkyBlue);
      const bool ineficaz = y > parte.limite_eficaz_superior && y < parte.limite_eficaz_inferior;
      tension = ineficaz ? 0.0 : tension_acero(copia, parte.deformacion_referencia, e);
    }
    const int fila = fila_cota(y, cota_minima, cota_maxima);
    dibuja_linea_resultados(x0, fila, x0 + pixel(ux * tension / 21600.0), fila);
  }
  const int y = fila_lista(i);
  escribe_texto_resultados(x0 - 40, y, std::to_string(i));
  escribe_texto_resultados(x0 - 20, y, formatea_fijo(tension, 2, 5));
}

void escribe_punto_momento_curvatura(int n, double momento, double curvatura) {
  const double ux = obten_unidad_horizontal(0.0), uy = obten_unidad_vertical(0.0);
  const int x6 = pixel(ux / 6.0), x8 = pixel(ux / 8.0);
  escribe_texto_resultados(x6, pixel(0.05 * uy), "PUNTO:");
  escribe_texto_resultados(x6 + 50, pixel(0.05 * uy), std::to_string(n));
  escribe_texto_resultados(x8 - 10, pixel(0.9 * uy), "M(m.Mp)=");
  escribe_texto_resultados(x8 + 65, pixel(0.9 * uy), formatea_fijo(momento, 2, 6));
  escribe_texto_resultados(x8 - 10, pixel(0.95 * uy), "1/r(10-3m-1)=");
  escribe_texto_resultados(x8 + 90, pixel(0.95 * uy), formatea_fijo(curvatura * 100000.0, 2, 6));
}

void dibuja_estado_seccion_resultados(const seccion_mixta& seccion, int punto, double momento,
                                      double curvatura) {
  if (QVpZEVU2Res == nullptr) return;
  ui::Image& imagen = *QVpZEVU2Res->Image1;
  dibuja_seccion_mixta_imagen(seccion, imagen);
  dibuja_diagrama_deformaciones(seccion, imagen);
  dibuja_diagrama_tensiones(seccion, imagen);
  escribe_punto_momento_curvatura(punto, momento, curvatura);
}

}  // namespace bridges::composite
