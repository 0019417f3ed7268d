// Small handlers of the main window: forwards to other commands, page changes and their tab
// marks, the UC and HD catalogues, the durability detail pictures and "Datos Gen.".
//
// Bindings made here run after every page's own design, so a binding here replaces an earlier
// one of the same control (the "Datos Gen." menu entry).

#include <algorithm>
#include <cmath>
#include <string>

#include "common/archivos.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// Half a width, rounded to the nearest integer (halves to even).
int mitad(int ancho) { return static_cast<int>(std::nearbyint(ancho / 2.0)); }

}  // namespace

void TGOLTF1::DisenaManejadoresPagina() {
  // "Dat" at the right end of the ULS tool bar, after every button placed there before.
  int derecha = 0;
  for (const ui::Control* c : ELUToolBar->Controls())
    derecha = std::max(derecha, c->Left + c->Width);
  ToolButton113 = crea_con_titulo<ui::ToolButton>(*this, "ToolButton113", ELUToolBar, derecha,
                                                  ARRIBA_BOTON_BARRA, 40, ALTO_BOTON_BARRA, "Dat");
  ToolButton113->OnClick = [this] { ToolButton113Click(); };

  // (The rolled-profile buttons and menu entries are bound with their page.)
  DatosGen1->OnClick = [this] { DatosGen1Click(); };

  // The window layer gives tab sheets a resize event but no show event: "Apoyos/Secciones" is
  // refreshed when its page control turns to it.
  TabSheet6->OnResize = [this] { TabSheet6Resize(); };
  PageControl1->OnChange = [this] { PageControl1Change(); };
  PageControl2->OnChange = [this] {
    PageControl2Change();
    if (PageControl2->ActivePage() == TabSheet7) TabSheet7Show();
  };
  PageControl3->OnChange = [this] { PageControl3Change(); };
  PageControl4->OnChange = [this] { PageControl4Change(); };
  PageControl5->OnChange = [this] { PageControl5Change(); };
  PageControlDurabAcero1->OnChange = [this] { PageControlDurabAcero1Change(); };
  PageControlELU1->OnChange = [this] { PageControlELU1Change(); };
  PageControlFuego1->OnChange = [this] { PageControlFuego1Change(); };

  // Every grid of the window tells the data module it is the one the grid menu acts on; the
  // grids offered the report menus do so already.
  for (const auto& c : controles_propios()) {
    auto* g = dynamic_cast<ui::DBGrid*>(c.get());
    if (g == nullptr ||
        std::find(ElementosInforme.begin(), ElementosInforme.end(), g) != ElementosInforme.end())
      continue;
    g->OnMouseActivate = [this, g, previo = g->OnMouseActivate](
                             ui::BotonRaton b, ui::EstadoTeclas e, int x, int y) {
      DBGrid3EcConstMouseActivate(*g);
      if (previo) previo(b, e, x, y);
    };
  }
}

// ------------------------------------------------------------------------------------------------
// Forwards

void TGOLTF1::uc1Click() { ToolButton12Click(); }
void TGOLTF1::UPE1Click() { ToolButton54Click(); }
void TGOLTF1::UPN1Click() { ToolButton55Click(); }
void TGOLTF1::ToolButton113Click() { DatosGen1Click(); }

void TGOLTF1::ToolButtonDisegnoDet2Click() {
  CambiaImagenDetalle(true);
  MuestraDetalleDurabilidad(DetalleDurabilidad);
}

void TGOLTF1::ToolButtonDisegnoDet1Click() {
  CambiaImagenDetalle(false);
  MuestraDetalleDurabilidad(DetalleDurabilidad);
}

void TGOLTF1::TabSheet6Resize() {
  if (DibujoSeccionActivo) ActualizaTodosLosGraficosEstructura();
}

void TGOLTF1::TabSheet7Show() {
  if (NombreProyecto.empty()) return;
  ActualizaListaDeSecciones();
  LlenaListasApoyosGeometria();
}

// ------------------------------------------------------------------------------------------------
// Rolled-profile catalogues UC and HD (the placement and dimensions picture of the H series)

void TGOLTF1::ToolButton12Click() {
  CargaSeriePerfiles(SerieUC);
  ActualizaListaDeSecciones();
}

void TGOLTF1::ToolButton19Click() { CargaSeriePerfiles(SerieHD); }

// ------------------------------------------------------------------------------------------------
// Durability detail pictures

void TGOLTF1::MuestraDetalleDurabilidad(int n) {
  const std::string primera = ArchivoDetalleDurabilidad(n, 1);
  if (existe_archivo(primera)) ImageDisegnoDet1_1->Picture.LoadFromFile(primera);

  const std::string segunda = ArchivoDetalleDurabilidad(n, 2);
  const bool hay_segunda = existe_archivo(segunda);
  if (hay_segunda) {
    ImageDisegnoDet2_1->Picture.LoadFromFile(segunda);
    DisegnoDet2_1->Visible = true;
    DisegnoDet2->Width = mitad(TabSheetDurabAcero5_->Width);
  } else {
    DisegnoDet2_1->Visible = false;
    DisegnoDet2->Width = 0;
  }

  const std::string tercera = ArchivoDetalleDurabilidad(n, 3);
  if (!existe_archivo(tercera)) {
    DisegnoDet2_2->Visible = false;
    // The side panel stays open while it shows the second picture.
    if (!hay_segunda) DisegnoDet2->Width = 0;
    return;
  }
  ImageDisegnoDet2_2->Picture.LoadFromFile(tercera);
  DisegnoDet2_2->Visible = true;
  DisegnoDet2->Width = mitad(TabSheetDurabAcero5_->Width);
}

// ------------------------------------------------------------------------------------------------
// ULS general data

void TGOLTF1::DatosGen1Click() {
  // The frame is made once, with the ULS page; a frame left by another window is not this one's.
  if (FrameDatosGenerales == nullptr || FindControl("FrameELU_01") != FrameDatosGenerales)
    ELU1Click();
  TabSheetELU0->TabVisible = true;
  PageControlELU1->SetActivePage(TabSheetELU0);  // page 11
  FrameDatosGenerales->FormateaRejillas();
  FrameDatosGenerales->ToolButton2Click();
  MarcaPestanasPagina(CodigoMarcas::PageControlELU1);
  if (ui::TabSheet* activa = PageControlELU1->ActivePage())
    activa->ImageIndex = IMAGEN_PESTANA_MARCADA;
}

// ------------------------------------------------------------------------------------------------
// Grid activation and tab marking

void TGOLTF1::DBGrid3EcConstMouseActivate(ui::DBGrid& rejilla) {
  if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = &rejilla;
}

namespace {

// The tabs of the page control of `codigo` reset, then its active page marked.
void marca_pagina_activa(TGOLTF1& v, int codigo, const ui::PageControl& paginas) {
  v.MarcaPestanasPagina(codigo);
  if (ui::TabSheet* activa = paginas.ActivePage())
    activa->ImageIndex = TGOLTF1::IMAGEN_PESTANA_MARCADA;
}

}  // namespace

void TGOLTF1::PageControl1Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControl1, *PageControl1);
}
void TGOLTF1::PageControl2Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControl2, *PageControl2);
}
void TGOLTF1::PageControl3Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControl3, *PageControl3);
}
void TGOLTF1::PageControl4Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControl4, *PageControl4);
}
void TGOLTF1::PageControl5Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControl5, *PageControl5);
}
void TGOLTF1::PageControlDurabAcero1Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControlDurabAcero1, *PageControlDurabAcero1);
}
void TGOLTF1::PageControlELU1Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControlELU1, *PageControlELU1);
  MuestraTablaAlmasPagina();
}
void TGOLTF1::PageControlFuego1Change() {
  marca_pagina_activa(*this, CodigoMarcas::PageControlFuego1, *PageControlFuego1);
}

}  // namespace app
