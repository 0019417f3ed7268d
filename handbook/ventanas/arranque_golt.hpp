#pragma once
// Start, activation and closing of the handbook's main window, and what they share with the rest
// of the handbook: the frames held in globals, the fixed support word of the frame tables, the
// chart helpers of the chart popup menus and the hooks through which the joint windows answer the
// "Uniones" menu. The window's handlers themselves are methods of TGOLTF1 (arranque_golt.cpp).
//
// Activation: every activation of the main window re-reads the language messages, the partial
// factors and the "Materiales" layout; the first one (VentanaInicializada 0) also builds the model
// objects (EstructuraPrincipal, then SeccionPrincipal, SeccionGenerica, SeccionParametrica), the
// credits frame and the frame-type tables. A first activation that ends early (a language file
// without its blocks) is taken up again by the next one without building anything twice.
//
// Chart pictures: the vector picture of a chart is written as SVG (it stands in for the metafile),
// named after the first line of the chart's title, in the current folder.

#include <functional>
#include <string>

#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/textos_idioma.hpp"

namespace report {
class TFrArbolMemoria;
}
namespace ui {
class Chart;
}

namespace app {

class TFrameCreditos1;

// The report tree, in the " Informe " group box (created with the main window).
extern report::TFrArbolMemoria* FrameArbolMemoria;
// The credits frame shown over the pages until the "Proyecto" menu is first opened.
extern TFrameCreditos1* FrameCreditos;

// The support-condition words of the frame tables (TextoApoyoDefecto, TextoApoyoLibre,
// TextoApoyoMuelle): textos_idioma.hpp.

// What the bolted-joint frame supplies to the "Uniones" menu of the main window: a new end-plate
// joint and a new splice joint. Each does nothing until the frame binds it; the main window does
// the page and tab steps itself.
struct EnlacesUniones {
  std::function<void()> nueva_union_frontal;
  std::function<void()> nueva_union_lateral;
};
EnlacesUniones& enlaces_uniones();

// Addresses the three logos of the side panels open with the shell.
extern const char* const DireccionesLogos[3];

// The chart popups (copia_grafico_portapapeles, graba_metafile_grafico, imprime_grafico):
// mensajes_golt.hpp.

// Back to a program that has not created its main window (tests): the frame globals forgotten and
// the joint hooks unbound.
void reinicia_arranque_golt();

}  // namespace app
