#pragma once
// A page viewer: the embedded browser of the original, showing local HTML pages and pictures.
//
// Navigate takes "about:blank" or a file (system path, or a "file:///" address). What the page
// shows is decided here, without a toolkit, so that tests can see it: an HTML file's text,
// decoded as Windows-1252 unless the page declares UTF-8 (the suite writes its pages in
// Windows-1252); a picture (JPEG, PNG, GIF, BMP, SVG) as a page holding that one picture; for a
// missing file, a page saying so. Relative links of a page (style sheets, pictures) are taken
// from the page's own folder. The desktop shows the page in a text browser and prints it.

#include <functional>
#include <string>

#include "ui/control.hpp"

namespace ui {

class WebBrowser : public Control {
 public:
  WebBrowser() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::WebBrowser; }

  // What the page holds.
  struct Pagina {
    std::string html;          // the page's text (UTF-8)
    std::string carpeta_base;  // system form: the folder relative links start from ("" : none)
    bool encontrada = true;    // false when the file was missing
  };

  void Navigate(const std::string& direccion);
  // The address last navigated to ("" before any).
  const std::string& LocationURL() const { return direccion_; }
  const Pagina& pagina() const { return pagina_; }
  // Increases with every navigation (the desktop reloads the page).
  int version() const { return version_; }

  // Prints the page through the window (ImprimeEn, set by the desktop); without a window the
  // request is counted in `impresiones`. False when nothing was printed.
  bool Print();
  std::function<bool()> ImprimeEn;
  int impresiones = 0;

 private:
  std::string direccion_;
  Pagina pagina_;
  int version_ = 0;
};

// The page of a local file as the viewer shows it (see the head of this file).
WebBrowser::Pagina pagina_de_archivo(const std::string& archivo);

}  // namespace ui
