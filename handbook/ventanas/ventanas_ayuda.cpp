/*
 * Builds the help windows and the credits frame in code. The three forms share one layout helper,
 * which returns the rich edit it creates for the constructor to keep; no text is loaded here. The
 * credits frame starts from fixed bounds, then a resize handler recomputes its side panels.
 */
#include "handbook/ventanas/ventanas_ayuda.hpp"

#include "common/numeros.hpp"

namespace app {

// The constructors below do not set these pointers, which stay null until other code assigns them.
TAcercaDe1* AcercaDe1 = nullptr;
TCreditos1F* Creditos1F = nullptr;
TRegistroEdiciones1* RegistroEdiciones1 = nullptr;

namespace {

constexpr int ANCHO_AYUDA = 520;
constexpr int ALTO_AYUDA = 420;

// A help window: caption, centred on the screen, a read-only rich edit filling it.
ui::RichEdit* disena_ventana_ayuda(ui::Form& f, const char* nombre, const char* caption) {
  f.Name = nombre;
  f.Caption = caption;
  f.SetBounds(0, 0, ANCHO_AYUDA, ALTO_AYUDA);
  f.Position = ui::PosicionVentana::poScreenCenter;
  f.Visible = false;
  auto* r = f.crea<ui::RichEdit>("RichEdit1", nullptr, 0, 0, ANCHO_AYUDA, ALTO_AYUDA);
  r->Align = ui::Alineacion::alClient;
  r->ReadOnly = true;
  r->ScrollBars = ui::Memo::Barras::ssVertical;
  return r;
}

}  // namespace

TAcercaDe1::TAcercaDe1() { RichEdit1 = disena_ventana_ayuda(*this, "AcercaDe1", "Acerca de"); }

TCreditos1F::TCreditos1F() {
  RichEdit1 = disena_ventana_ayuda(*this, "Creditos1F", "Títulos de crédito");
}

TRegistroEdiciones1::TRegistroEdiciones1() {
  RichEdit1 = disena_ventana_ayuda(*this, "RegistroEdiciones1", "Registro de Ediciones");
}

TFrameCreditos1::TFrameCreditos1() {
  Name = "FrameCreditos1";
  SetBounds(0, 0, 800, 600);
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 800, 600);
  Panel1->Align = ui::Alineacion::alClient;
  Panel1->BevelOuter = ui::Panel::Bisel::bvNone;
  Panel1->Color = ui::clWhite;
  Panel4 = crea<ui::Panel>("Panel4", Panel1, 0, 0, 200, 600);
  Panel4->Align = ui::Alineacion::alLeft;
  Panel4->BevelOuter = ui::Panel::Bisel::bvNone;
  Panel5 = crea<ui::Panel>("Panel5", Panel1, 533, 0, 267, 600);
  Panel5->Align = ui::Alineacion::alRight;
  Panel5->BevelOuter = ui::Panel::Bisel::bvNone;
  // Fills the gap between the side panels: 200 + 333 = 533, where Panel5 starts.
  Label1 = crea<ui::Label>("Label1", Panel1, 200, 260, 333, 40);
  Label1->Alignment = ui::AlineacionTexto::taCenter;
  Label1->Font.Size = 18;
  Label1->Font.Bold = true;
  // Attached last because the handler dereferences Panel4 and Panel5, which must exist by then.
  Panel1->OnResize = [this] { Panel1Resize(); };
}

void TFrameCreditos1::Panel1Resize() {
  // The platform's rounding: halves to even.
  Panel4->Width = static_cast<int>(redondea_par(Panel1->Width / 4.0));
  // 800 / 3 = 266.67 gives 267, the constructor's width; a third never ends in a half, unlike a
  // quarter (802 / 4 = 200.5 gives 200).
  Panel5->Width = static_cast<int>(redondea_par(Panel1->Width / 3.0));
}

}  // namespace app
