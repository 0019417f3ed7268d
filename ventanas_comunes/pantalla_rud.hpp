#pragma once
// The shared results window of the calculation programs: a main area, and three dock panels
// (bottom, right, left) each with its splitter. The bottom dock holds the results text, the right
// dock the chart panel. Only the parts that the shared chart and listing helpers use are here.

#include <string>

#include "ui/color.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"

class TPantallaRUd : public ui::Form {
 public:
  TPantallaRUd();

  // The main area: the window's first control, resized by the chart fillers to 805 x 500.
  ui::Panel* PanelPrincipal;
  ui::Panel* DockInf;
  ui::Splitter* PPSplitterInf;
  ui::Panel* DockDer;
  ui::Splitter* PPSplitterDer;
  ui::Panel* DockLeft;
  ui::Splitter* PPSplitterIzq;
  // The results text panel (in DockInf) and the chart panel (in DockDer).
  ui::Panel* VentanaDeResultados;
  ui::RichEdit* RichEditResultados;
  ui::Panel* VentanaDeGraficos;
  ui::Chart* Grafico;
  // The status bar along the bottom edge: one panel, the progress texts of the programs that
  // show their results here.
  ui::StatusBar* BarraEstado;
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TPantallaRUd* PantallaRUd;

// True when none of the control's children is visible.
bool todos_ocultos(const ui::Control& contenedor);
// Lays out one dock panel of a results window: with nothing visible inside, its splitter hides
// and the panel collapses; otherwise the splitter shows and the panel opens at its edge (250
// pixels high at the bottom, 400 wide at the sides, when it was collapsed). A panel that is not
// one of the window's docks is left alone.
void muestra_panel_acoplado(ui::Panel& panel);
// Shows the results text and the chart panel of PantallaRUd and lays out their docks.
void muestra_paneles_acoplados();

// A text box emptied and loaded with the file's lines.
void carga_texto_archivo(ui::RichEdit& texto, const std::string& archivo);
// PantallaRUd's results text loaded with the table, its caption the table's name. Nothing when
// the window does not exist.
void carga_tabla_pantalla_rud(const std::string& tabla);

// PantallaRUd's chart with at least n series (line series added as needed); the window must exist.
ui::Chart& grafico_pantalla_rud(int n);
// Every series of the chart hidden, titled " " and white.
void oculta_series_grafico(ui::Chart& grafico);
// Series i (from 0) shown with its title and colour.
void muestra_serie_grafico(ui::Chart& grafico, int i, const std::string& titulo, ui::TColor color);
// PantallaRUd's chart ready for new series: at least n series, emptied, every series hidden,
// blank and white; nullptr when the window does not exist.
ui::Chart* prepara_grafico_pantalla_rud(int n);
