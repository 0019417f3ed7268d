/*
 * Derives a window title from a piece's file name and shows the file in a modal browser window.
 * The title doubles as the kind of piece: an empty one ends the preview before a window is built,
 * and the table title selects the clean-up of the path. Parametros must be filled before
 * ShowModal, because FormShow takes the caption from it.
 */
#include "report/ventanas/navegador_memoria.hpp"

#include <memory>

#include "common/texto.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace report {

namespace {

constexpr int kTeclaEscape = 27;

}  // namespace

TQVnavigate::TQVnavigate() {
  Name = "QVnavigate";
  Caption = "QVnavigate";
  SetBounds(0, 0, 700, 500);
  BorderStyle = ui::BordeVentana::bsSizeable;
  Visible = false;
  KeyPreview = true;

  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 0, 0, 700, 29);
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 0, 60, 22);
  ToolButton1->Caption = "Imprimir";
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 29, 150, 471);
  Panel1->Align = ui::Alineacion::alLeft;
  Panel1->Visible = false;
  BotonGrupo = crea<ui::Button>("BotonGrupo", Panel1, 4, 4, 140, 25);
  BotonGrupo->Visible = false;
  WebBrowser1 = crea<ui::WebBrowser>("WebBrowser1", nullptr, 0, 29, 700, 471);
  WebBrowser1->Align = ui::Alineacion::alClient;

  // Escape, pressed or released anywhere while the window is up, closes it.
  auto tecla = [this](int& k) {
    // FormClose clears GanchoEscape, so once it has run, releasing the same Escape press does not
    // call Close a second time.
    if (GanchoEscape && k == kTeclaEscape) Close();
  };
  OnKeyDown = tecla;
  OnKeyUp = tecla;
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::AccionCierre& a) { FormClose(a); };
}

void TQVnavigate::FormCreate() { GanchoEscape = true; }

void TQVnavigate::FormShow() {
  // Emptiness is tested first because front() on an empty vector is undefined; without a title the
  // caption stays "QVnavigate".
  if (!Parametros.empty() && !Parametros.front().empty()) Caption = recorta(Parametros.front());
  WebBrowser1->SetFocus();
}

void TQVnavigate::FormClose(ui::AccionCierre&) { GanchoEscape = false; }

void TQVnavigate::ToolButton1Click() {
  if (ui::servicios().dialogo_imprimir()) WebBrowser1->Print();
}

std::string titulo_vista_previa(const std::string& archivo) {
  const std::string n = mayusculas_ansi(archivo);
  // The search covers the whole path and the first match wins: "C:\X.HTM\foto.jpg" counts as a
  // table. ".html" matches here too, while ".jpeg" matches nothing and gives "".
  if (contiene(n, ".HTM")) return "Vista de tabla";
  if (contiene(n, ".JPG") || contiene(n, ".SVG")) return "Vista de Imagen";
  if (contiene(n, ".EMF")) return "Vista de Gráfico";
  return "";
}

bool previsualiza_pieza(const std::string& archivo) {
  const std::string titulo = titulo_vista_previa(archivo);
  if (titulo.empty()) return false;
  auto ventana = std::make_unique<TQVnavigate>();
  ventana->inicia();
  ventana->Parametros = {titulo};
  ventana->WebBrowser1->Navigate("about:blank");
  ventana->WindowState = ui::EstadoVentana::wsMaximized;
  std::string destino = archivo;
  if (titulo == "Vista de tabla") {
    destino = sustituye_todo(sustituye_todo(archivo, "file:///", ""), "%20", " ");
    // What followed "file:///" is an absolute path: on a system without drive letters it starts
    // at the root.
    const bool unidad = destino.size() >= 2 && destino[1] == ':';
    if (destino != archivo && contiene(archivo, "file:///") && !unidad &&
        !empieza_por(destino, "\\") && !empieza_por(destino, "/"))
      destino = "\\" + destino;
  }
  ventana->WebBrowser1->Navigate(destino);
  ventana->ShowModal();
  ventana->termina();
  return true;
}

}  // namespace report
