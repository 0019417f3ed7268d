#pragma once
// The links of each family of controls (internal to the desktop). Each maker answers nullptr for
// a control that is not of its family.

#include <memory>

#include "desktop/vinculo.hpp"

class QIcon;
namespace ui {
class ImageList;
class StatusBar;
}  // namespace ui

namespace escritorio {

// Labels, edits, memos and rich edits.
std::unique_ptr<Vinculo> vinculo_texto(ui::Control& c, Escritorio& e);
// Buttons, check boxes, radio buttons and groups, combo and list boxes, progress bars, track
// bars, up-down buttons.
std::unique_ptr<Vinculo> vinculo_eleccion(ui::Control& c, Escritorio& e);
// Frames, panels, group boxes, scroll boxes, splitters, bevels, shapes, page controls and tab
// sheets, status bars, tool bars and tool buttons.
std::unique_ptr<Vinculo> vinculo_contenedor(ui::Control& c, Escritorio& e);
// Status bars (made through vinculo_contenedor).
std::unique_ptr<Vinculo> vinculo_barra_estado(ui::StatusBar& c, Escritorio& e);
// Value-list editors, string grids, database grids.
std::unique_ptr<Vinculo> vinculo_rejilla(ui::Control& c, Escritorio& e);
// Tree views.
std::unique_ptr<Vinculo> vinculo_arbol(ui::Control& c, Escritorio& e);
// Images, paint boxes and charts.
std::unique_ptr<Vinculo> vinculo_dibujo(ui::Control& c, Escritorio& e);
// The formatted-text editor and the page viewer.
std::unique_ptr<Vinculo> vinculo_documento(ui::Control& c, Escritorio& e);

// The icon of an image of a list (null when the index is outside it or the file cannot be read).
QIcon icono_de_lista(const ui::ImageList* lista, int indice);

}  // namespace escritorio
