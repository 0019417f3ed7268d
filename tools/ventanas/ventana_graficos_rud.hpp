#pragma once
// The viewer of the composite type sections of the open composite-deck project: the track bar
// picks a type section (position p shows type p + 1) and the image shows it, drawn with its
// mechanical properties as the composite-bridge program draws a section
// (bridges/composite/dibujo_escala.hpp).
//
// It acts only on a project of kind 2 (TipoProyecto, a composite deck with type sections): the
// number of type sections under "**SECCIONES_TIPO_MIXTA" of ArchivoDatos, the deck materials
// (with the structural steel of that kind of project) and the concrete-modulus model, then the
// chosen "*SEC_MIX_<t>" with its properties for the zero strain plane, its torsion constant and
// its transverse second moment. A missing file, block or number stops the request through the
// shared readers with their message. On any other project (or with none open) there is nothing to
// draw: the status line says so when the window is shown and when the track bar is moved.

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace tools {

inline constexpr const char* kTituloGraficosRud = "RUdGraficos";
inline constexpr const char* kBloqueSeccionesTipoMixta = "**SECCIONES_TIPO_MIXTA";
// Kind of project the viewer works on.
inline constexpr int kProyectoTableroMixto = 2;
// The status line of the window while the open project is not of that kind.
inline constexpr const char* kMensajeSinSeccionesTipo =
    "No hay secciones tipo que mostrar: no hay abierto ningún tablero mixto de secciones tipo.";

class TQVpGraficosF : public ui::Form {
 public:
  TQVpGraficosF();

  ui::Image* Image1;  // centred, proportional, stretched; popup menu "Imprimir"
  ui::Label* Label1;  // "Sección Tipo Nº <t>"
  ui::TrackBar* TrackBar1;
  ui::StatusBar* StatusBar1;  // one panel
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* Imprimir1;

  // With a project of kind 2: reads the number n of type sections, makes the track bar's range
  // 0 .. n − 1 (the position kept within it) and draws the chosen one. Otherwise the status line
  // says that there is nothing to show.
  void TrackBar1Change();
  // On show: the status line says that there is nothing to show unless the project is of kind 2.
  void FormShow();
  // Shows the window (when hidden) and draws the type section of the track bar's position over
  // a white image; the label names it.
  void DibujaSeccionMixta();
  // No action.
  void Imprimir1Click();
};

extern TQVpGraficosF* QVpGraficosF;

}  // namespace tools
