#pragma once
// The messages data module of the handbook, `TDMGolt1`: the message list of the language file
// (section "MessagesUnions", keys "1", "2" … read as an ini section; entry 0 empty), the captions
// of the data module's menus, and the three popup menus that every result grid, picture and chart
// of the handbook offers: copy it to the clipboard, send it to the report, preview it. In a message
// "¬¬" stands for a line break.
//
// Report pieces. A piece is a file of the open project's "Memoria" folder
// (CarpetaProyectoActual + "Memoria\"), registered in the report tree (FrameArbolMemoria):
//  - name: title, "_", the text of the level-1 path name before its first ":" (nothing when it
//    has no ":"), and the time stamp "dd_mm_hh_nn_ss" (day, month, hour, minutes, seconds, two
//    digits each, read from RelojInforme). When a piece of that name exists already (two sends in
//    one second), "_2", "_3" … is added to the name, so that no piece is overwritten;
//  - title: MensajesUniones[HelpContext] of the element, or its name when HelpContext is 0 (for a
//    chart, the first line of its title); every ":" removed, every "/" and "\" made "_";
//  - grids ".html" (the grid as an HTML table with its style inline, the piece name as the page
//    title); pictures ".jpg" when their graphic converts to JPEG, else their graphic unchanged
//    under the extension of its own format (".svg" for a vector picture); charts ".svg";
//  - tree path: level 1 and 2 from NombreApartado of the element's parent ("No definido" gives an
//    empty level), level 3 empty; an element whose Tag is 1, 2 or 3 puts its title in that level.
// Previews are written as "MiTmp.html", "MiTmp.jpg" (or the picture's own extension) and
// "MiTmp.svg" in the same folder, shown in the preview browser titled with message 223 (grid),
// 224 (picture) or 225 (chart), and deleted when the browser closes.

#include <functional>
#include <string>

#include "estado_prontuario/estado_golt.hpp"
#include "ui/aplicacion.hpp"
#include "ui/cadenas.hpp"
#include "ui/control.hpp"

namespace ui {
class Chart;
class DBGrid;
class Image;
class MenuItem;
class Picture;
class PopupMenu;
}  // namespace ui

namespace app {

// Message n as shown: every "¬¬" becomes a line break. A number outside the list ends the request
// (range error).
std::string mensaje_uniones(int n);

// Gives every item of the menus (main and popup) of `contenedor` whose HelpContext is not 0 the
// caption MensajesUniones[HelpContext]; an item whose message is beyond the list keeps its
// caption (a language file with fewer messages does not stop the change of language halfway).
void titula_menus(ui::Contenedor& contenedor);

// The local date and time of a report piece's stamp.
struct InstanteInforme {
  int dia = 1, mes = 1, hora = 0, minuto = 0, segundo = 0;
};
// The clock the piece names read: the system's local time unless replaced (tests fix it).
extern std::function<InstanteInforme()> RelojInforme;
// "dd_mm_hh_nn_ss".
std::string sello_informe(const InstanteInforme& t);

class TDMGolt1 : public ui::ModuloDatos {
 public:
  // Builds the three popup menus and gives them to the elements the main window offers them on
  // (TGOLTF1::ElementosInforme) when the window exists already.
  TDMGolt1();
  // DataModuleDestroy, then the main window's elements let go of the module's menus.
  ~TDMGolt1() override;

  // Popup menus: grids (1), pictures (2), charts (3). Captions "Enviar a Portapapeles",
  // "Enviar al Informe", "Vista Preliminar"; HelpContext 83, 84, 85.
  ui::PopupMenu* PopupMenuDBGrid;
  ui::MenuItem* EnviaraPortapapeles1;
  ui::MenuItem* EnviaralInforme1;
  ui::MenuItem* VistaPreliminar1;
  ui::PopupMenu* PopupMenuImage;
  ui::MenuItem* EnviaraPortapapeles2;
  ui::MenuItem* EnviaralInforme2;
  ui::MenuItem* VistaPreliminar2;
  ui::PopupMenu* PopupMenuChart;
  ui::MenuItem* EnviaraPortapapeles3;
  ui::MenuItem* EnviaralInforme3;
  ui::MenuItem* VistaPreliminar3;

  // The grid, picture and chart the mouse last activated (nullptr until then); each menu acts on
  // its own element, and does nothing without one.
  ui::DBGrid* RejillaActiva = nullptr;
  ui::Image* ImagenActiva = nullptr;
  ui::Chart* GraficoActivo = nullptr;

  // Rebuilds MensajesUniones from the active language file (ArchivoTextos): entry 0 empty, then
  // the values of keys "1", "2" … up to the first empty or missing one. A value beginning with
  // "@Cab#" is kept as it is; a value "<a>#<section>#<key>" (exactly three parts, the first may be
  // empty) stands for the value of <key> in <section> of the same file; any other value is kept.
  void CargaMensajesUniones();
  // Sets the captions of the data module's menu items from MensajesUniones (titula_menus).
  void AplicaTitulosMenus();

  // The report-path name of level `nivel` (1 or 2) for an element whose parent is `control`,
  // walking up from it: the main window gives "No definido"; a tab sheet whose Tag is the level
  // gives its hint, else MensajesUniones[HelpContext] when that is not 0, else its caption;
  // charts, panels, tab sheets, page controls, group boxes, scroll boxes, roll-outs and the
  // handbook's result frames pass the search to their parent; any other control gives
  // "Tipo no soportado: " + its class name. A walk that leaves every window gives "No definido".
  static std::string NombreApartado(const ui::Control* control, int nivel);
  // True when the picture's graphic can be turned into a JPEG image: a raster picture (bitmap,
  // JPEG, PNG, GIF). Empty and vector pictures cannot.
  static bool EsConvertibleAJPEG(const ui::Picture& imagen);

  // The menu items: grid (1), picture (2), chart (3).
  void EnviaraPortapapeles1Click();
  void EnviaralInforme1Click();
  void VistaPreliminar1Click();
  void EnviaraPortapapeles2Click();
  void EnviaralInforme2Click();
  void VistaPreliminar2Click();
  void EnviaraPortapapeles3Click();
  void EnviaralInforme3Click();
  void VistaPreliminar3Click();

  // Sends one element to the report; the file written (system form).
  std::string EnviaRejillaInforme(ui::DBGrid& rejilla);
  std::string EnviaImagenInforme(ui::Image& imagen);
  std::string EnviaGraficoInforme(ui::Chart& grafico);

  // The module's popup menu for an element of its kind (grid, image, chart; nullptr for others).
  ui::PopupMenu* MenuDe(const ui::Control& elemento) const;
  // Gives the element the popup of its kind unless it has a popup of its own.
  void OfreceMenu(ui::Control& elemento) const;

  // Releases MensajesUniones.
  void DataModuleDestroy();
};

extern TDMGolt1* DMGolt1;

// Chart popups. Copies the chart to the clipboard as a vector picture (`mejorado`: the enhanced
// format).
void copia_grafico_portapapeles(ui::Chart& grafico, bool mejorado = true);
// Writes the chart as <first line of its title> + ".svg" (a title holding a folder names a file
// there), then shows "Archivo " + title + ".svg generado". Returns the name written.
std::string graba_metafile_grafico(ui::Chart& grafico);
// Prints the chart keeping its proportions, then shows "Impresión Finalizada".
void imprime_grafico(ui::Chart& grafico);

}  // namespace app
