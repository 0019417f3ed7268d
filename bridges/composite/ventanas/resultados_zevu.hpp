#pragma once
// The composite-bridge program's graphic results window: the image where sections with their
// strain and stress diagrams (dibujo_seccion_zevu.hpp) and the graphs along the deck
// (graficos_tablero_zevu.hpp) are drawn, its status bar and its two text boxes; the pixel
// primitives on that image; the axis step of the graphs and the sink of the texts the graphs do
// not show (the limit of their cracking graphs is resistencia_traccion_hormigon,
// comprobaciones/tablas_tensiones.hpp). Its menus and their handlers are built in
// menus_resultados_zevu.cpp.
//
// The results image. The primitives always draw on Image1 of the window's one instance
// (QVpZEVU2Res); with no instance created they draw nothing. Positions are pixels (column to the
// right, row downwards). Pen colour, style and width and the canvas font persist between calls:
// a routine that sets none of them draws with what the previous drawing left.
//
// Layout units. The diagrams and labels of a section are placed in fractions of a horizontal
// unit Ux and a vertical unit Uy: the results image's width and height (609 and 593 pixels as the
// window is built), so a section's state fills the image (dibujo_seccion_zevu.hpp). Taking them
// from where the image stands in its window (24 and 40 pixels) put every diagram in a corner of
// 24 × 40 pixels.
//
// Backgrounds. The graphs along the deck draw on white (borra_imagen_resultados) in colours chosen
// for it: blue axes, green, red, lime and magenta series. A section and its diagrams, and the
// stresses of the construction phases, draw white and sky-blue lines: they go on a black image
// (oscurece_imagen_resultados), where every one of their colours shows.

#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "ui/color.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace bridges::composite {

inline constexpr const char* kTituloResultadosZevu = "ZUza-Módulo Mixto -Resultados Gráficos";
// The status bar's one panel at start.
inline constexpr const char* kEstadoInicialResultadosZevu = "Comentarios: ";
// Size and place of the results image in its window (pixels).
inline constexpr int kAnchoImagenResultados = 609;
inline constexpr int kAltoImagenResultados = 593;
inline constexpr int kIzquierdaImagenResultados = 24;
inline constexpr int kArribaImagenResultados = 40;

class TQVpZEVU2Res : public ui::Form {
 public:
  TQVpZEVU2Res();

  ui::Image* Image1;          // the results image, 609 × 593 at (24, 40), transparent
  ui::StatusBar* StatusBar1;  // one panel, 250 wide: "Comentarios: " and the progress texts
  ui::RichEdit* RichEdit1;    // Courier New: the ".MCV", ".MNB" and ".MNF" listings
  ui::Memo* Memo1;            // Courier New: the ".MC" listing
  ui::MainMenu* MainMenu1;

  // ---- Menus (menus_resultados_zevu.cpp) ----------------------------------------------------
  // The menu tree under MainMenu1 with its handlers connected; the constructor calls it last. The
  // items are reached by name (MainMenu1->Find).
  void crea_menus_resultados();
  // "Fisuración" › "Losa Superior QP"
  void ModeloNofisurado1Click();
  void Nofisuradot0ytinffibrasup1Click();
  void ModeloFisurado1Click();
  void Fisuradot0ytinffibrainf1Click();
  // "Tensiones PC"
  void ensionesPC1Click();
  // "ELS": the plastification items, "Fisuración QP"
  void SecFist01Click();
  void SecFisTinf1Click();
  void SecNOFist01Click();
  void SecNOFisTinf1Click();
  void SecFist02Click();
  void SecFistinf2Click();
  void SecNOFist02Click();
  void SecNOFisTinf2Click();
  void SecFist03Click();
  void SecFisTinf3Click();
  void SecNofist03Click();
  void SecNofisTinf3Click();
  void SeFist01Click();
  void SecFistinf4Click();
  void SecNOFist04Click();
  void SecNOFistinf4Click();
  void ModFisurado1Click();
  void ModeloNofisurado2Click();
  // "ELU"
  void SeccinMetlica1Click();
  void SeccinMixta1Click();
  void Cortante1Click();
  void EnvFlectores1Click();
  void EnvCortantes1Click();
  void EnvTorsores1Click();
  // "Análisis Seccional"
  void Mcurv1Click();
  void SeccinBruta1Click();
  void SeccinFisurada1Click();
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TQVpZEVU2Res* QVpZEVU2Res;

// ---- Primitives on the results image ----------------------------------------------------------

// Paints the whole image white: copy mode whiteness, the rectangle (0, 0, Width, Height) copied
// onto itself, copy mode back to source copy. The font turns black, so that the texts a graph
// writes before it sets a colour of its own show on the white, and the brush (behind every text)
// white.
void borra_imagen_resultados();
// Paints the whole image black (copy mode blackness), the font white and the brush black: the
// background of the drawings whose lines are white.
void oscurece_imagen_resultados();
// Pen colour, and the solid style.
void fija_color_lapiz(ui::TColor color);
// Pen style and width.
void fija_estilo_lapiz(ui::EstiloPluma estilo, int ancho);
// The layout units Ux and Uy (pixels): the results image's width and height; the argument is not
// used. 0 with no window.
double obten_unidad_horizontal(double);
double obten_unidad_vertical(double);
// The text with its top-left corner at the pixel.
void escribe_texto_resultados(int x, int y, const std::string& texto);
// A line between two pixels (MoveTo, LineTo).
void dibuja_linea_resultados(int x1, int y1, int x2, int y2);
// The pen to the pixel, drawing nothing.
void mueve_cursor_resultados(int x, int y);
// The text at the pen's current position.
void escribe_texto_cursor(const std::string& texto);

// ---- Graph helpers ----------------------------------------------------------------------------

// The step between the value lines of a graph axis over the range x: 0.2 for x = 0; otherwise,
// with p the power of ten of |x| (10^Trunc(log10|x|) from 1 up, 10^Trunc(log10|x| − 1) below 1)
// and k = Trunc(10·|x|/p), a factor of p by k: up to 12 0.2; 13–17 0.25; 18–25 0.4; 26–35 0.5;
// 36–55 0.8; 56–75 1.0; from 76 1.5. Never 0.
double obten_paso_eje(double x);
// Receives a message text of the result graphs and shows nothing.
void escribe_aviso(const std::string& texto);

}  // namespace bridges::composite
