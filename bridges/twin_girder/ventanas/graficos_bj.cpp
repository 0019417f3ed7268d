// The chart window, pen and text helpers and the frame of the charts along the girder of the
// twin-girder results window.

#include "bridges/twin_girder/ventanas/graficos_bj.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"

// Scales and draws charts along the girder on the results window's image. These four variables
// hold the current chart window: fija_escala_grafico_viga_bj sets them from the frame's axes, and
// grf_linea and grf_texto read them, so a chart's scale must be fixed before its lines and texts
// are drawn. A MarcoGraficoBJ carries counts, axes and ticks from step to step. The pen helpers
// act on the results image while lines go to marco.imagen, so both must be the same image for a
// colour to show.
double OrigenX = 0.0;
double OrigenY = 0.0;
double AnchoVentana = 0.0;
double AltoVentana = 0.0;

namespace {

ui::Canvas* grf_lienzo_resultados() {
  ui::Image* imagen = bridges::twin_girder::imagen_resultados_bj();
  return imagen == nullptr ? nullptr : imagen->Canvas();
}

}  // namespace

void borra_imagen_resultados_bj() {
  ui::Canvas* lienzo = grf_lienzo_resultados();
  if (lienzo == nullptr) return;
  const ui::Image& imagen = *bridges::twin_girder::imagen_resultados_bj();
  const ui::Rectangulo todo = ui::Rect(0, 0, imagen.Width, imagen.Height);
  // Whiteness ignores the source pixels, so the canvas can serve as its own source. The mode stays
  // on the canvas: without the return to cmSrcCopy below, a later copy would paint white too.
  lienzo->CopyMode = ui::cmWhiteness;
  lienzo->CopyRect(todo, *lienzo, todo);
  lienzo->CopyMode = ui::cmSrcCopy;
}

double calcula_paso_escala_bj(double extension) {
  return bridges::composite::obten_paso_eje(extension);
}

void calcula_escala_imagen_bj(double& origen_x, double& origen_y, double& ancho, double x_min,
                              double y_min, double x_max, double y_max, double& alto,
                              double& relacion, ui::Image& imagen) {
  calcula_escala_imagen(origen_x, origen_y, ancho, x_min, y_min, x_max, y_max, alto, relacion,
                        imagen);
}

// Dashes are lost here, so a dashed line needs fija_estilo_lapiz_bj after this call, not before.
// The width is left as it was.
void fija_color_lapiz_bj(ui::TColor color) {
  if (ui::Canvas* lienzo = grf_lienzo_resultados()) {
    lienzo->Pen.Color = color;
    lienzo->Pen.Style = ui::EstiloPluma::psSolid;
  }
}

void fija_estilo_lapiz_bj(ui::EstiloPluma estilo, int ancho) {
  if (ui::Canvas* lienzo = grf_lienzo_resultados()) {
    lienzo->Pen.Style = estilo;
    lienzo->Pen.Width = ancho;
  }
}

void traza_linea_escala_bj(ui::Image& imagen, int px1, int py1, int px2, int py2) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.MoveTo(px1, py1);
  lienzo.LineTo(px2, py2);
}

void dibuja_linea_escala_bj(ui::Image& imagen, double x1, double y1, double x2, double y2,
                            double ancho, double alto) {
  // The origins come from the shared window, the extents from the arguments; both must belong to
  // the same chart. For a 100 m deck OrigenX is 50 and the width 175, so on an image 1000 pixels
  // wide the first support (x = 0) falls at 1000 · 50 / 175, pixel 286.
  const ui::Punto a = pixel_escala(imagen, x1, y1, ancho, alto, OrigenX, OrigenY);
  const ui::Punto b = pixel_escala(imagen, x2, y2, ancho, alto, OrigenX, OrigenY);
  traza_linea_escala_bj(imagen, a.X, a.Y, b.X, b.Y);
}

void escribe_texto_escala_bj(const std::string& texto, int alineacion, ui::Image& imagen,
                             double x, double y, double ancho, double alto) {
  escribe_texto_escala(texto, alineacion, imagen, x, y, ancho, alto, OrigenX, OrigenY);
}

// ---- Frame of a chart along the girder ---------------------------------------------------------

namespace {

void grf_fija_color_fuente(const MarcoGraficoBJ& marco, ui::TColor color) {
  marco.imagen->Canvas()->Font.Color = color;
}

void grf_linea(const MarcoGraficoBJ& marco, double x1, double y1, double x2, double y2) {
  dibuja_linea_escala_bj(*marco.imagen, x1, y1, x2, y2, AnchoVentana, AltoVentana);
}

void grf_texto(const MarcoGraficoBJ& marco, const std::string& texto, int alineacion, double x,
               double y) {
  escribe_texto_escala_bj(texto, alineacion, *marco.imagen, x, y, AnchoVentana, AltoVentana);
}

}  // namespace

// `invertida` must match the flag given when the series is drawn: values 3 and −5 then widen the
// range with −3 and 5, the heights that appear on the chart.
void RangoValoresBJ::amplia(const TValoresBarraSeccion& serie, int n, bool invertida) {
  const double signo = invertida ? -1.0 : 1.0;
  for (int i = 1; i <= n; ++i) {
    amplia(signo * serie[i][1]);
    amplia(signo * serie[i][2]);
  }
}

bridges::composite::EstacionesTablero estaciones_tablero_bj(int vanos, int divisiones) {
  // Span k from the chainage of its first station to that of its last, as the checks take it
  // (calcula_longitudes_vanos_bj), without the transformation file the setting-out step writes.
  const std::vector<double> pk = lee_pk_estaciones_bj(BaseObra, vanos, divisiones);
  // Without ".RE1" the reader has said so and how to write it: one message, not a second one
  // about the lengths it could not give.
  if (pk.empty()) throw Detencion();
  std::vector<double> l;
  // Stations count from 0 and neighbouring spans share their support station: 2 spans of 4
  // divisions give pk[4] − pk[0] and pk[8] − pk[4], so vanos · divisiones + 1 chainages are
  // needed.
  for (int k = 1; k <= vanos; ++k)
    l.push_back(pk[static_cast<std::size_t>(k * divisiones)] -
                pk[static_cast<std::size_t>((k - 1) * divisiones)]);
  return bridges::composite::EstacionesTablero(l, divisiones);
}

MarcoGraficoBJ inicia_grafico_viga_bj(ui::Image& imagen) {
  MarcoGraficoBJ marco;
  marco.imagen = &imagen;
  lee_divisiones_tablero_bj(marco.vanos, marco.divisiones);
  marco.n = marco.vanos * marco.divisiones;
  marco.ejes = bridges::composite::EjesTablero(
      imagen, estaciones_tablero_bj(marco.vanos, marco.divisiones));
  // Cleared last: when reading the divisions or the stations halts, the previous drawing has not
  // been wiped.
  borra_imagen_resultados_bj();
  return marco;
}

void fija_escala_grafico_viga_bj(MarcoGraficoBJ& marco, const RangoValoresBJ& rango) {
  // The extra tick leaves room above the largest value: with vmax 12, vmin −3 and a tick of 2,
  // itop is 7 and ibot 2, so tope is 14 and base 4.
  marco.ejes.fija_escala(rango.vmax, rango.vmin);
  marco.paso = marco.ejes.paso();
  marco.itop = marco.ejes.kmax();
  marco.ibot = marco.ejes.kmin();
  marco.tope = marco.ejes.tope();
  marco.base = marco.ejes.base();
  // The line and text helpers take the window from these variables and not from the frame, so
  // scaling a second chart makes further drawing on an earlier frame fall in the wrong place.
  OrigenX = marco.ejes.desplazamiento_x();
  OrigenY = marco.ejes.desplazamiento_y();
  AnchoVentana = marco.ejes.rango_x();
  AltoVentana = marco.ejes.rango_y();
}

void dibuja_ejes_grafico_viga_bj(const MarcoGraficoBJ& marco, double x_etiquetas, int decimales,
                                 int ancho_etiqueta, bool etiquetas_azules,
                                 const std::string& titulo_valores, bool valores_negados) {
  bridges::composite::EstiloEjesTablero estilo;
  estilo.estilo_rejilla = ui::EstiloPluma::psSolid;
  estilo.x_etiquetas = x_etiquetas;
  estilo.decimales = decimales;
  estilo.ancho = ancho_etiqueta;
  estilo.etiquetas_color_ejes = etiquetas_azules;
  estilo.valores_negados = valores_negados;
  estilo.titulo_valores = titulo_valores;
  marco.ejes.dibuja_ejes(estilo);
}

double factor_leyenda_bj(int k, double primero) { return primero - 0.1 * k; }

void escribe_leyenda_grafico_bj(const MarcoGraficoBJ& marco, const std::string& texto,
                                ui::TColor color, double f) {
  fija_color_lapiz_bj(color);
  grf_fija_color_fuente(marco, color);
  // A factor of 1 is mid-height between −base and tope, and each 0.1 less goes down a twentieth of
  // that height. With itop 7, ibot 2 and a tick of 2, f = 1.0 gives (4.5 − 2) · 2 = 5 and f = 0.9
  // gives 4.1.
  const double y = ((marco.itop + marco.ibot) * f / 2.0 - marco.ibot) * marco.paso;
  grf_texto(marco, texto, kAlineacionInicioBJ, -0.45 * marco.ejes.longitud(), y);
}

void escribe_leyenda_grafico_bj(const MarcoGraficoBJ& marco,
                                const std::vector<EntradaLeyendaBJ>& entradas, double primero) {
  for (std::size_t k = 0; k < entradas.size(); ++k)
    escribe_leyenda_grafico_bj(marco, entradas[k].texto, entradas[k].color,
                               factor_leyenda_bj(static_cast<int>(k), primero));
}

void dibuja_serie_viga_bj(const MarcoGraficoBJ& marco, const ValorElementoBJ& inicio,
                          const ValorElementoBJ& fin, ui::TColor color, ui::EstiloPluma estilo,
                          bool conectores, double dx) {
  fija_color_lapiz_bj(color);
  fija_estilo_lapiz_bj(estilo, 1);
  const double d = dx * marco.ejes.u();
  for (int i = 1; i <= marco.n; ++i) {
    const double x0 = marco.ejes.x(i - 1) + d;
    const double v0 = inicio(i);
    // Joins the two values a station can have, the end of one element and the start of the next,
    // so a jump shows as a vertical step. Element 1 has no predecessor, and fin(0) would read
    // outside the series.
    if (conectores && i >= 2) grf_linea(marco, x0, fin(i - 1), x0, v0);
    grf_linea(marco, x0, v0, marco.ejes.x(i) + d, fin(i));
  }
}

void dibuja_serie_viga_bj(const MarcoGraficoBJ& marco, const TValoresBarraSeccion& serie,
                          ui::TColor color, ui::EstiloPluma estilo, bool conectores,
                          bool invertida) {
  const double signo = invertida ? -1.0 : 1.0;
  dibuja_serie_viga_bj(
      marco, [&](int i) { return signo * serie[i][1]; },
      [&](int i) { return signo * serie[i][2]; }, color, estilo, conectores);
}

void escribe_titulo_grafico_bj(const MarcoGraficoBJ& marco, const std::string& texto, double y) {
  fija_color_lapiz_bj(ui::clBlue);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 1);
  grf_fija_color_fuente(marco, ui::clBlue);
  grf_texto(marco, texto, kAlineacionInicioBJ, -0.45 * marco.ejes.longitud(), y);
}

void dibuja_linea_limite_bj(const MarcoGraficoBJ& marco, double valor, bool con_valor) {
  const double l = marco.ejes.longitud();
  fija_color_lapiz_bj(ui::clFuchsia);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 3);
  grf_linea(marco, 0.0, valor, l, valor);
  // The value begins at the deck's end, x = L. The window runs on to 1.25 L, so the point stays
  // inside the right edge, where text would be dropped.
  if (con_valor) grf_texto(marco, formatea_fijo(valor, 2, 7), kAlineacionInicioBJ, l, valor);
}
