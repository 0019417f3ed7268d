// The shared results window and the layout of its dock panels.

#include "ventanas_comunes/pantalla_rud.hpp"

#include "common/ruta.hpp"
#include "ventanas_comunes/series_grafico.hpp"

// Builds a results window whose text box sits in a bottom dock and whose chart sits in a right
// dock, and supplies the functions that fill and show them. They reach the window through this one
// pointer, which the constructor does not set; while it is null, showing the docks, loading a
// table and preparing the chart do nothing. Filling and showing are separate steps: loading text
// or preparing series leaves the docks as they are until muestra_paneles_acoplados opens them.
TPantallaRUd* PantallaRUd = nullptr;

TPantallaRUd::TPantallaRUd() {
  Name = "PantallaRUd";
  Caption = "Resultados";
  SetBounds(0, 0, 1024, 720);
  Visible = false;

  PanelPrincipal = crea<ui::Panel>("PanelPrincipal", nullptr, 0, 0, 805, 500);
  PanelPrincipal->Align = ui::Alineacion::alClient;
  PanelPrincipal->Caption = "";

  // The docks start collapsed: nothing is shown in them until a program fills them.
  DockInf = crea<ui::Panel>("DockInf", nullptr, 0, 720, 1024, 0);
  DockInf->Align = ui::Alineacion::alBottom;
  DockInf->AutoSize = true;
  PPSplitterInf = crea<ui::Splitter>("PPSplitterInf", nullptr, 0, 717, 1024, 3);
  PPSplitterInf->Align = ui::Alineacion::alBottom;
  PPSplitterInf->Visible = false;

  DockDer = crea<ui::Panel>("DockDer", nullptr, 1024, 0, 0, 720);
  DockDer->Align = ui::Alineacion::alRight;
  DockDer->AutoSize = true;
  PPSplitterDer = crea<ui::Splitter>("PPSplitterDer", nullptr, 1021, 0, 3, 720);
  PPSplitterDer->Align = ui::Alineacion::alRight;
  PPSplitterDer->Visible = false;

  DockLeft = crea<ui::Panel>("DockLeft", nullptr, 0, 0, 0, 720);
  DockLeft->Align = ui::Alineacion::alLeft;
  DockLeft->AutoSize = true;
  PPSplitterIzq = crea<ui::Splitter>("PPSplitterIzq", nullptr, 0, 0, 3, 720);
  PPSplitterIzq->Align = ui::Alineacion::alLeft;
  PPSplitterIzq->Visible = false;

  VentanaDeResultados = crea<ui::Panel>("VentanaDeResultados", DockInf, 0, 0, 1024, 250);
  VentanaDeResultados->Align = ui::Alineacion::alClient;
  VentanaDeResultados->Visible = false;
  RichEditResultados =
      crea<ui::RichEdit>("RichEditResultados", VentanaDeResultados, 0, 0, 1024, 250);
  RichEditResultados->Align = ui::Alineacion::alClient;

  VentanaDeGraficos = crea<ui::Panel>("VentanaDeGraficos", DockDer, 0, 0, 400, 720);
  VentanaDeGraficos->Align = ui::Alineacion::alClient;
  VentanaDeGraficos->Visible = false;
  Grafico = crea<ui::Chart>("Grafico", VentanaDeGraficos, 0, 0, 400, 720);
  Grafico->Align = ui::Alineacion::alClient;

  BarraEstado = crea<ui::StatusBar>("BarraEstado", nullptr, 0, 700, 1024, 20);
  BarraEstado->Align = ui::Alineacion::alBottom;
  BarraEstado->Panels.push_back({"", 600});
}

// Looks at direct children only, by their own Visible flag. A container without children counts as
// hidden, so an empty dock collapses.
bool todos_ocultos(const ui::Control& contenedor) {
  for (const ui::Control* hijo : contenedor.Controls())
    if (hijo->Visible) return false;
  return true;
}

// Opens or collapses a dock according to whether a child is visible, so set the children's
// visibility before calling. A panel that is not one of the three docks of a TPantallaRUd owner is
// left untouched.
void muestra_panel_acoplado(ui::Panel& panel) {
  auto* ventana = dynamic_cast<TPantallaRUd*>(panel.Owner());
  if (ventana == nullptr) return;
  const bool inferior = &panel == ventana->DockInf;
  const bool derecho = &panel == ventana->DockDer;
  const bool izquierdo = &panel == ventana->DockLeft;
  if (!inferior && !derecho && !izquierdo) return;
  ui::Splitter* separador = inferior  ? ventana->PPSplitterInf
                            : derecho ? ventana->PPSplitterDer
                                      : ventana->PPSplitterIzq;

  if (todos_ocultos(panel)) {
    // Sized to its contents, of which none is shown: the dock collapses.
    separador->Visible = false;
    panel.AutoSize = true;
    if (inferior)
      panel.Height = 0;
    else
      panel.Width = 0;
    return;
  }
  separador->Visible = true;
  // With AutoSize on, the dock would follow its contents instead of keeping the size given below.
  panel.AutoSize = false;
  const ui::Control* padre = panel.Parent();
  if (inferior) {
    if (panel.Height == 0) panel.Height = 250;
    if (padre != nullptr) panel.Top = padre->Top + padre->Height;
  } else if (derecho) {
    // Widths 0 and 100 both become 400; any other, such as 250, is kept, so a dock already open
    // does not lose its size.
    if (panel.Width == 0 || panel.Width == 100) panel.Width = 400;
    if (padre != nullptr) panel.Left = padre->Left + padre->Width;
  } else {
    if (panel.Width == 0) panel.Width = 400;
    panel.Left = 0;
  }
}

void muestra_paneles_acoplados() {
  if (PantallaRUd == nullptr) return;
  for (ui::Panel* contenido : {PantallaRUd->VentanaDeResultados, PantallaRUd->VentanaDeGraficos}) {
    // Must come before the dock call, which would otherwise find no visible child and collapse the
    // dock.
    contenido->Visible = true;
    if (auto* dock = dynamic_cast<ui::Panel*>(contenido->Parent())) muestra_panel_acoplado(*dock);
  }
}

void carga_texto_archivo(ui::RichEdit& texto, const std::string& archivo) {
  texto.borra();
  texto.Lines.LoadFromFile(archivo);
}

void carga_tabla_pantalla_rud(const std::string& tabla) {
  if (PantallaRUd == nullptr) return;
  PantallaRUd->Caption = ruta_pantalla(tabla);
  carga_texto_archivo(*PantallaRUd->RichEditResultados, tabla);
}

// Adds line series until the chart holds at least n and never removes any: with 5 present and n =
// 3, all 5 stay. PantallaRUd must not be null here.
ui::Chart& grafico_pantalla_rud(int n) {
  ui::Chart& g = *PantallaRUd->Grafico;
  while (g.SeriesCount() < n) g.AddSeries(ui::TipoSerie::Linea);
  return g;
}

void oculta_series_grafico(ui::Chart& grafico) {
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    ui::Serie& s = *grafico.Series(i);
    s.Active = false;
    s.Title = " ";
    s.SeriesColor = ui::clWhite;
  }
}

// Undoes oculta_series_grafico for one series. The index counts from 0 and the series must already
// exist.
void muestra_serie_grafico(ui::Chart& grafico, int i, const std::string& titulo, ui::TColor color) {
  ui::Serie& s = *grafico.Series(i);
  s.Active = true;
  s.Title = titulo;
  s.SeriesColor = color;
}

// Grows the chart first so that new series are hidden too. Every series ends inactive, including
// those beyond n, and the caller turns on the ones it needs with muestra_serie_grafico. Returns
// null when there is no window.
ui::Chart* prepara_grafico_pantalla_rud(int n) {
  if (PantallaRUd == nullptr) return nullptr;
  ui::Chart& g = grafico_pantalla_rud(n);
  limpia_grafico_series(g);
  oculta_series_grafico(g);
  return &g;
}
