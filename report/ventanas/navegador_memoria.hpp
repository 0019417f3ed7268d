#pragma once
// The preview of a piece of the report: a maximised window with a page viewer (ui/navegador.hpp)
// and a print button, shown modally. HTML pieces are read as Windows-1252 (the pieces' own
// encoding), pictures shown as they are; Escape closes the window.
//
// No instance is created at program start: previsualiza_pieza creates one for each preview and
// frees it afterwards.

#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/navegador.hpp"

namespace report {

class TQVnavigate : public ui::Form {
 public:
  TQVnavigate();

  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // print
  ui::WebBrowser* WebBrowser1;
  ui::Panel* Panel1;       // the side panel, hidden
  ui::Button* BotonGrupo;  // its toggle button, hidden

  // What the opener passes before showing the window: the first element is the title.
  std::vector<std::string> Parametros;
  // While the Escape key closes the window (from creation to the first closing).
  bool GanchoEscape = false;

  void FormCreate();
  void FormShow();
  void FormClose(ui::AccionCierre& accion);
  void ToolButton1Click();
};

// The title of a piece's preview by its file name: "Vista de tabla" for a name containing
// ".HTM", "Vista de Imagen" for ".JPG" or ".SVG", "Vista de Gráfico" for ".EMF" (without regard
// to case); "" for a piece that is not previewed.
std::string titulo_vista_previa(const std::string& archivo);

// Previews a piece: a new window with the title, "about:blank", maximised, the piece's file (for
// HTML pieces every "file:///" removed and every "%20" read as a blank), shown modally, then
// freed. False (nothing shown) for a piece that is not previewed.
bool previsualiza_pieza(const std::string& archivo);

}  // namespace report
