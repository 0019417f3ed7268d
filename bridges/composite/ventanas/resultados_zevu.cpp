// The composite-bridge program's graphic results window, the pixel primitives on its image and
// the helpers of its graphs.

#include "bridges/composite/ventanas/resultados_zevu.hpp"

#include <cmath>
#include <cstdlib>

#include "common/numeros.hpp"

namespace bridges::composite {

TQVpZEVU2Res* QVpZEVU2Res = nullptr;

TQVpZEVU2Res::TQVpZEVU2Res() {
  Name = "QVpZEVU2Res";
  Caption = kTituloResultadosZevu;
  SetBounds(0, 0, 1024, 740);
  Visible = false;
  WindowState = ui::EstadoVentana::wsMaximized;
  Font.Name = "MS Sans Serif";

  Image1 = crea<ui::Image>("Image1", nullptr, kIzquierdaImagenResultados, kArribaImagenResultados,
                           kAnchoImagenResultados, kAltoImagenResultados);
  Image1->Transparent = true;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 662, 1016, 19);
  StatusBar1->Panels = {{kEstadoInicialResultadosZevu, 250}};
  // The listings are fixed-width columns.
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 648, 40, 360, 300);
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1->WordWrap = false;
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 648, 348, 360, 285);
  Memo1->Font.Name = "Courier New";
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->WordWrap = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  crea_menus_resultados();
}

// ---- Primitives on the results image ----------------------------------------------------------

namespace {

// The canvas of the results image; nullptr without a results window.
ui::Canvas* lienzo_resultados() {
  return QVpZEVU2Res != nullptr ? QVpZEVU2Res->Image1->Canvas() : nullptr;
}

}  // namespace

namespace {

// The whole results image filled by a copy mode that paints (whiteness or blackness), with the
// font colour that shows on it; the brush, which fills behind every text, takes the background's
// colour.
void rellena_imagen_resultados(int modo, ui::TColor fondo, ui::TColor color_texto) {
  ui::Canvas* lienzo = lienzo_resultados();
  if (lienzo == nullptr) return;
  const ui::Image& imagen = *QVpZEVU2Res->Image1;
  const ui::Rectangulo todo = ui::Rect(0, 0, imagen.Width, imagen.Height);
  lienzo->CopyMode = modo;
  lienzo->CopyRect(todo, *lienzo, todo);
  lienzo->CopyMode = ui::cmSrcCopy;
  lienzo->Font.Color = color_texto;
  lienzo->Brush.Color = fondo;
}

}  // namespace

void borra_imagen_resultados() {
  rellena_imagen_resultados(ui::cmWhiteness, ui::clWhite, ui::clBlack);
}

void oscurece_imagen_resultados() {
  rellena_imagen_resultados(ui::cmBlackness, ui::clBlack, ui::clWhite);
}

void fija_color_lapiz(ui::TColor color) {
  if (ui::Canvas* lienzo = lienzo_resultados()) {
    lienzo->Pen.Color = color;
    lienzo->Pen.Style = ui::EstiloPluma::psSolid;
  }
}

void fija_estilo_lapiz(ui::EstiloPluma estilo, int ancho) {
  if (ui::Canvas* lienzo = lienzo_resultados()) {
    lienzo->Pen.Style = estilo;
    lienzo->Pen.Width = ancho;
  }
}

double obten_unidad_horizontal(double) {
  return QVpZEVU2Res != nullptr ? QVpZEVU2Res->Image1->Width : 0.0;
}

double obten_unidad_vertical(double) {
  return QVpZEVU2Res != nullptr ? QVpZEVU2Res->Image1->Height : 0.0;
}

void escribe_texto_resultados(int x, int y, const std::string& texto) {
  if (ui::Canvas* lienzo = lienzo_resultados()) lienzo->TextOut(x, y, texto);
}

void dibuja_linea_resultados(int x1, int y1, int x2, int y2) {
  if (ui::Canvas* lienzo = lienzo_resultados()) {
    lienzo->MoveTo(x1, y1);
    lienzo->LineTo(x2, y2);
  }
}

void mueve_cursor_resultados(int x, int y) {
  if (ui::Canvas* lienzo = lienzo_resultados()) lienzo->MoveTo(x, y);
}

void escribe_texto_cursor(const std::string& texto) {
  if (ui::Canvas* lienzo = lienzo_resultados())
    lienzo->TextOut(lienzo->PenPos.X, lienzo->PenPos.Y, texto);
}

// ---- Graph helpers ----------------------------------------------------------------------------

double obten_paso_eje(double x) {
  if (x == 0.0) return 0.2;
  const double a = std::abs(x);
  const double l = std::log10(a);
  const long long e = a >= 1.0 ? trunca(l) : trunca(l - 1.0);
  // The power of ten itself (exp(e·ln 10) in doubles is 10.000000000000002 for e = 1, which
  // would make a step of 2 a hair larger and an extreme of 4 its exact multiple no longer).
  const double p = std::pow(10.0, static_cast<double>(e));
  const long long k = trunca(10.0 * a / p);
  // k lies in 10 .. 99 but for the rounding of log10 and of the quotient at exact powers of ten
  // (9 or 100): the end bands take whatever lies beyond them, so that the step is never 0.
  double factor = 1.5;
  if (k <= 12)
    factor = 0.2;
  else if (k <= 17)
    factor = 0.25;
  else if (k <= 25)
    factor = 0.4;
  else if (k <= 35)
    factor = 0.5;
  else if (k <= 55)
    factor = 0.8;
  else if (k <= 75)
    factor = 1.0;
  return factor * p;
}

void escribe_aviso(const std::string&) {}

}  // namespace bridges::composite
