#pragma once
// What one twin-girder window reaches of another: the frame their layouts take from their sizes,
// the main window's bars and log, where the steps of the pre-processor and of the checks report,
// and the results window's panels, which the section chooser and the charts draw on. Each window
// defines its part in its own source (salidas_ficha_general_bj in ventana_bijacena.cpp, the
// results window's in resultados_bj.cpp), so that a window reaches another through this header
// alone and the windows' headers include one another only downwards: the main window those of
// the windows it opens, the results window those of its chooser and its charts.

#include <string>

class SalidaEstado;
class SalidaProgreso;

namespace ui {
class Image;
}

namespace bridges::twin_girder {

// The frame and menu bar of a window (pixels), taken from its size to give the client area that
// its AjustarControles lays out (the main window's and the results window's).
inline constexpr int kMarcoAnchoBJ = 16;
inline constexpr int kMarcoAltoBJ = 59;

// Where the steps report: the main window's step bar (StatusBar2), action bar (StatusBar1) and
// log (Memo2), and the text of its action bar, which the structure-type readers write into; all
// null without the main window.
struct SalidasFichaBJ {
  SalidaEstado* paso = nullptr;
  SalidaEstado* accion = nullptr;
  SalidaProgreso* memo = nullptr;
  std::string* estado = nullptr;
};
SalidasFichaBJ salidas_ficha_general_bj();

// The results window's image, the surface of its charts; nullptr without the window.
ui::Image* imagen_resultados_bj();
// Empties the results window's labels, status text (repainted) and memo; nothing without the
// window.
void limpia_vista_resultados_bj();

}  // namespace bridges::twin_girder
