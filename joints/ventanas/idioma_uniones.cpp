// The bolted-joint frame's presentation: its captions, hints and grid titles in the handbook's
// language, the red of the result cells whose check failed, the scheme picture stepped with the
// mouse wheel, and the sizes of the side roll-outs and the legend.
//
// Texts read here: joint messages (app::MensajesUniones) by the number each control keeps in its
// HelpContext (captions) or HelpKeyword (tool-button hints), 152 to 154 the validity words;
// entries 100 and 91 of the interface texts (app::TextosIdioma) the axis titles of the M-V chart;
// the grid-title blocks "[DBGridDistTR]" … "[DBGridEluEquilibrio]" of the language file. A number
// the loaded texts lack leaves the control's caption as it is.
//
// The colouring follows the check, never the word shown: the engine's result tables answer
// through MiDM1->ResultadoNoValido; the distance tables, whose checks always write the fixed
// Spanish verdicts, are coloured where that fixed failing verdict stands.

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/textos_distancias.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "ui/dataset.hpp"
#include "ventanas_comunes/titulos_rejillas.hpp"

namespace joints {

namespace {

constexpr int kImagenPestana = 41;
constexpr int kMensajeValido = 152;
constexpr int kMensajeValidoEntreParentesis = 153;
constexpr int kMensajeNoValido = 154;
constexpr int kTextoEjeVertical = 100;   // "Vz [kN]"
constexpr int kTextoEjeHorizontal = 91;  // "My [kNm]"
// Height of a roll-out's header and of an empty legend panel.
constexpr int kCabecera = ui::RollOut::TamanoCabecera;
constexpr int kLeyendaVacia = 25;

bool hay_texto(const ui::Cadenas& lista, int n) { return n >= 0 && n < lista.Count(); }

// Message n when the loaded texts have it.
bool mensaje_cargado(int n, std::string& texto) {
  if (!hay_texto(app::MensajesUniones, n)) return false;
  texto = app::MensajesUniones[n];
  return true;
}

// The roll-outs by their role (the frame's controls that hold the scheme picture, the profile
// picture, the drawing options and the legend).
ui::RollOut* rollout_de(ui::Control* hijo) {
  return hijo != nullptr ? dynamic_cast<ui::RollOut*>(hijo->Parent()) : nullptr;
}

// The message numbers of the frame's translatable controls.
void numera_controles(TFrGoltUniones& m) {
  const std::pair<ui::Control*, int> numeros[] = {
      {m.TabSheet1, 4},
      {m.TabSheet3, 5},
      {m.JvRollOut1, 13},
      {m.JvRollOut2, 17},
      {m.JvRollOut4, 24},
      {m.JvRollOut5, 28},
      {m.JvRollOut9, 25},
      {m.JvRollOut10, 26},
      {m.JvRollOut11, 14},
      {m.GroupBox2, 49},
      {m.GroupBox3, 50},
      {m.GroupBox4, 51},
      {m.RadioButton1, 141},
      {m.RadioButton2, 142},
      {m.GroupBox21, 56},
      {m.GroupBox22, 57},
      {m.GroupBox23, 58},
      {m.ChartNM1, 58},
      {m.GroupBox27, 59},
      {m.GroupBox26, 60},
      {m.GroupBox28, 62},
      {m.GroupBox36, 61},
      {m.GroupBox29, 63},
      {m.GroupBox30, 64},
      {m.GroupBox31, 65},
      {m.GroupBox32, 66},
      {m.GroupBox41, 145},
      {m.GroupBox42, 146},
      {m.GroupBox33, 68},
      {m.GroupBox34, 67},
      {m.GroupBox35, 72},
      {m.GroupBox38, 226},
      {rollout_de(m.Image3), 10},
      {rollout_de(m.RadioGroup1), 12},
      {rollout_de(m.Panel5), 11},
  };
  for (const auto& [c, n] : numeros)
    if (c != nullptr) c->HelpContext = n;
  m.ToolButton1->HelpKeyword = "2";
  m.ToolButton3->HelpKeyword = "3";
  m.ToolButton5->HelpKeyword = "1";
  m.ToolButton6->HelpKeyword = "33";
  // The four boxes of each bolt row's distance grids.
  ui::GroupBox* const distancias[3][4] = {
      {m.GroupBox5, m.GroupBox6, m.GroupBox7, m.GroupBox8},
      {m.GroupBox9, m.GroupBox10, m.GroupBox11, m.GroupBox12},
      {m.GroupBox13, m.GroupBox14, m.GroupBox15, m.GroupBox16}};
  for (const auto& fila : distancias)
    for (int k = 0; k < 4; ++k) fila[k]->HelpContext = 52 + k;
}

// The colouring rule of one grid: the row's verdict in field `campo`, the cell of that field red
// when it failed.
enum class Veredicto { Motor, Distancia };

void colorea(ui::DBGrid& rejilla, const char* campo, Veredicto tipo) {
  rejilla.OnDrawColumnCell = [&rejilla, campo, tipo](ui::CeldaDibujo& celda) {
    if (celda.Column == nullptr || !iguales_sin_mayusculas(celda.Column->FieldName, campo)) return;
    ui::DataSet* tabla = rejilla.conjunto();
    if (tabla == nullptr) return;
    const ui::Campo* f = tabla->FindField(campo);
    if (f == nullptr) return;
    const bool falla =
        tipo == Veredicto::Distancia
            ? f->AsString() == kTextoNoValido
            : MiDM1 != nullptr && MiDM1->ResultadoNoValido(*tabla, celda.Fila, f->Index());
    if (falla) celda.Font.Color = ColorNoValido;
  };
}

// Heights of the labels of the frame with tag `tag`, with their wrapped height made current.
int alto_rotulos(TFrGoltUniones& m, int tag) {
  int alto = 0;
  for (const auto& c : m.controles_propios()) {
    auto* l = dynamic_cast<ui::Label*>(c.get());
    if (l == nullptr || l->Tag != tag) continue;
    const bool automatico = l->AutoSize;
    l->AutoSize = false;
    l->AutoSize = automatico;
    alto += l->Height;
  }
  return alto;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Language

void TFrGoltUniones::AplicaIdioma() {
  std::string texto;
  for (const auto& propio : controles_propios()) {
    ui::Control* c = propio.get();
    if (auto* b = dynamic_cast<ui::ToolButton*>(c)) {
      if (b->HelpContext != 0 && mensaje_cargado(b->HelpContext, texto)) b->Caption = texto;
      int n = 0;
      if (!b->HelpKeyword.empty() && convierte_entero(b->HelpKeyword, n) &&
          mensaje_cargado(n, texto))
        b->Hint = texto;
    } else if (auto* g = dynamic_cast<ui::Chart*>(c)) {
      if (g->HelpContext != 0 && mensaje_cargado(g->HelpContext, texto)) {
        g->Title.Text.Clear();
        g->Title.Text.Add(texto);
      }
    } else if (dynamic_cast<ui::GroupBox*>(c) != nullptr) {
      if (c->HelpContext != 0 && mensaje_cargado(c->HelpContext, texto))
        c->Caption = " " + texto + " ";
    } else if (dynamic_cast<ui::TabSheet*>(c) != nullptr ||
               dynamic_cast<ui::RollOut*>(c) != nullptr || dynamic_cast<ui::Label*>(c) != nullptr ||
               dynamic_cast<ui::RadioButton*>(c) != nullptr) {
      if (c->HelpContext != 0 && mensaje_cargado(c->HelpContext, texto)) c->Caption = texto;
    }
  }
  for (const auto& propio : componentes_propios())
    if (auto* menu = dynamic_cast<ui::MainMenu*>(propio.get())) {
      std::vector<ui::MenuItem*> pendientes;
      for (int i = 0; i < menu->Items.Count(); ++i) pendientes.push_back(menu->Items.Items(i));
      while (!pendientes.empty()) {
        ui::MenuItem* item = pendientes.back();
        pendientes.pop_back();
        if (item->HelpContext != 0 && mensaje_cargado(item->HelpContext, texto))
          item->Caption = texto;
        for (int i = 0; i < item->Count(); ++i) pendientes.push_back(item->Items(i));
      }
    }

  const std::pair<ui::DBGrid*, const char*> titulos[] = {
      {DBGridDistTR, "[DBGridDistTR]"},
      {DBGridEluEsfTR, "[DBGridEluEsfTR]"},
      {DBGridEluPalanca, "[DBGridEluPalanca]"},
      {DBGridEluArm, "[DBGridEluArm]"},
      {DBGridEluEsfLosa, "[DBGridEluEsfLosa]"},
      {DBGridEluResLosa, "[DBGridEluResLosa]"},
      {DBGridEluEsfPerfil, "[DBGridEluEsfPerfil]"},
      {DBGridEluResPerfil, "[DBGridEluResPerfil]"},
      {DBGridEluEquilibrio, "[DBGridEluEquilibrio]"},
  };
  // Before a language is chosen (no language file yet) the grids keep their fields' titles.
  if (!app::ArchivoTextos.empty())
    for (const auto& [rejilla, bloque] : titulos)
      lee_tabla_a_dbgrid(app::ArchivoTextos, bloque, *rejilla);

  if (mensaje_cargado(kMensajeValido, texto)) TextoValido = texto;
  if (mensaje_cargado(kMensajeValidoEntreParentesis, texto)) TextoValidoEntreParentesis = texto;
  if (mensaje_cargado(kMensajeNoValido, texto)) TextoNoValido = texto;

  if (hay_texto(app::TextosIdioma, kTextoEjeVertical))
    ChartNM1->LeftAxis.Title.Caption = app::TextosIdioma[kTextoEjeVertical];
  if (hay_texto(app::TextosIdioma, kTextoEjeHorizontal))
    ChartNM1->BottomAxis.Title.Caption = app::TextosIdioma[kTextoEjeHorizontal];
}

void TFrGoltUniones::MarcaPestanas() {
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    PageControl1->Pages(i)->ImageIndex = kImagenPestana;
}

// ------------------------------------------------------------------------------------------------
// Binding

void TFrGoltUniones::EnlazaPresentacion() {
  numera_controles(*this);

  const std::pair<ui::DBGrid*, const char*> distancias[] = {
      {JvDBUltimGrid2, "C08"}, {JvDBUltimGrid3, "C08"}, {JvDBUltimGrid4, "C08"},
      {JvDBUltimGrid6, "C06"}, {JvDBUltimGrid9, "C06"}, {JvDBUltimGrid12, "C06"},
  };
  for (const auto& [g, campo] : distancias) colorea(*g, campo, Veredicto::Distancia);
  const std::pair<ui::DBGrid*, const char*> resultados[] = {
      {JvDBUltimGrid29, "C03"},           {DBGridEluResTR, "Resultado"},
      {DBGridEluArm, "Resultado"},        {DBGridEluResPerfil, "Resultado"},
      {DBGridEluEquilibrio, "Resultado"}, {DBGridEluResLosa, "Resultado"},
      {JvDBUltimGrid24, "Resultado"},     {JvDBUltimGrid25, "Resultado"},
      {JvDBUltimGrid26, "Resultado"},     {JvDBUltimGrid27, "Resultado"},
      {JvDBUltimGrid30, "C06"},
  };
  for (const auto& [g, campo] : resultados) colorea(*g, campo, Veredicto::Motor);

  // The scheme picture and the wheel.
  Image3->OnMouseEnter = [this] {
    RatonSobreEsquema = true;
    if (Image3->Parent() != nullptr) Image3->Parent()->SetFocus();
    Image3->Cursor = ui::crSizeNS;
  };
  Image3->OnMouseLeave = [this] {
    RatonSobreEsquema = false;
    Image3->Cursor = ui::crDefault;
  };
  Image3->OnMouseDown = [](ui::BotonRaton, ui::EstadoTeclas, int, int) {};
  Image3->OnMouseWheel = [this](ui::EstadoTeclas, int delta, int, int, bool& atendido) {
    FrameMouseWheel(delta, atendido);
  };

  // Layout.
  OnResize = [this] { FrameResize(); };
  if (ui::RollOut* esquema = rollout_de(Image3)) {
    esquema->OnExpand = [this] { DibujaUnion(); };
    esquema->OnCollapse = [this] { DibujaUnion(); };
  }
  RadioGroup1->OnClick = [this] { DibujaUnion(); };
  if (ui::RollOut* leyenda = rollout_de(Panel5)) leyenda->OnExpand = [this] { AjustaLeyenda(); };
  if (ui::RollOut* perfil = rollout_de(Image1)) {
    perfil->OnExpand = [this, perfil] {
      if (ui::RollOut* esquema = rollout_de(Image3)) perfil->Height = esquema->Height / 2;
    };
  }
  for (ui::RollOut* r : {JvRollOut2, JvRollOut4, JvRollOut5, JvRollOut9, JvRollOut10, JvRollOut11})
    r->OnClick = [this] { AjustaLeyenda(); };
}

// ------------------------------------------------------------------------------------------------
// The scheme picture

void TFrGoltUniones::CambiaImagenEsquema(ui::Image& imagen, bool siguiente) {
  std::string archivo, carpeta;
  separa_ruta_archivo(imagen.HelpKeyword, archivo, carpeta);
  if (longitud(archivo) <= 4) return;
  const std::string nombre = copia(archivo, 1, longitud(archivo) - 4);
  const int guion = posicion("_", nombre);
  if (guion < 1) return;
  const std::string prefijo = copia(nombre, 1, guion - 1);
  std::string resto = copia(nombre, guion + 1, longitud(nombre));
  const int otro = posicion("_", resto);
  if (otro > 0) resto = copia(resto, 1, otro - 1);
  int n = 0;
  // A name without its number is no member of a series.
  if (!convierte_entero(resto, n)) return;

  TListaTextos lista;
  busca_archivos_recursivo(carpeta, prefijo + "_*.jpg", faAnyFile, lista, true, true);
  if (lista.size() < 2)
    busca_archivos_recursivo(carpeta, prefijo + "_*.wmf", faAnyFile, lista, true, true);
  const int cuenta = static_cast<int>(lista.size());
  if (cuenta < 2) return;

  int posicion_nueva = siguiente ? n + 1 : n - 1;
  if (posicion_nueva < 1) posicion_nueva = cuenta;
  if (posicion_nueva > cuenta) posicion_nueva = 1;
  const std::string& nuevo = lista[posicion_nueva - 1];
  if (!existe_archivo(nuevo)) return;
  imagen.HelpKeyword = nuevo;
  imagen.Picture.LoadFromFile(nuevo);
}

void TFrGoltUniones::FrameMouseWheel(int delta, bool& atendido) {
  if (RatonSobreEsquema) CambiaImagenEsquema(*Image3, delta <= 0);
  atendido = true;
}

// ------------------------------------------------------------------------------------------------
// Layout

void TFrGoltUniones::FrameResize() {
  DibujaUnion();
  AjustaLeyenda();
}

void TFrGoltUniones::AjustaEsquema() {
  ui::RollOut* esquema = rollout_de(Image3);
  ui::RollOut* perfil = rollout_de(Image1);
  if (esquema == nullptr) return;
  if (!esquema->Collapsed()) {
    esquema->Width = Panel4->Width / 2;
    if (perfil != nullptr) perfil->Height = perfil->Collapsed() ? kCabecera : esquema->Height / 2;
  } else {
    esquema->Width = kCabecera;
  }
}

void TFrGoltUniones::AjustaLeyenda() {
  ui::RollOut* leyenda = rollout_de(Panel5);
  if (leyenda == nullptr || leyenda->Collapsed()) return;
  // Each legend panel with the definition roll-out it explains and the tag of its labels.
  const struct {
    ui::Panel* panel;
    ui::RollOut* definicion;
    int tag;
  } paneles[] = {{Panel5, JvRollOut2, 1}, {Panel6, JvRollOut4, 2}, {Panel7, JvRollOut5, 3}};
  int alto = kCabecera;
  for (const auto& p : paneles) {
    p.panel->Visible = !p.definicion->Collapsed();
    if (!p.panel->Visible) continue;
    p.panel->Height = kLeyendaVacia + alto_rotulos(*this, p.tag);
    alto += p.panel->Height;
  }
  leyenda->Height = alto;
}

}  // namespace joints
