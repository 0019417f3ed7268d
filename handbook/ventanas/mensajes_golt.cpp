// The messages data module: the message list, the captions of its menus, and the grid, picture
// and chart popups that copy, send to the report and preview (conventions in the header).

#include "handbook/ventanas/mensajes_golt.hpp"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/listas.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "report/ventanas/navegador_memoria.hpp"
#include "ui/aplicacion.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace app {

// The popups act on the element last pressed: the mouse hooks set by OfreceMenusInforme store it
// in RejillaActiva, ImagenActiva or GraficoActivo, and the menu handlers work on that pointer or
// do nothing while it is null. Sending to the report goes through prepara_pieza, which fixes
// title, file name and tree path, then the file is written and registered. Previews share
// muestra_previa, which works on a temporary file. Captions and titles are read from
// MensajesUniones by number, so CargaMensajesUniones has to run before they are used. The module
// and the main window's element list may be built in either order, since each side offers the
// menus to what the other already has.
TDMGolt1* DMGolt1 = nullptr;

// Held in a std::function so that the clock behind the file stamps can be replaced. tm_mon counts
// from 0, hence the + 1: March arrives as 2 and leaves as 3.
std::function<InstanteInforme()> RelojInforme = [] {
  const std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  return InstanteInforme{t.tm_mday, t.tm_mon + 1, t.tm_hour, t.tm_min, t.tm_sec};
};

namespace {

// Message numbers: the popup captions and the preview titles.
constexpr int kMensajeCopiar = 83;
constexpr int kMensajeInforme = 84;
constexpr int kMensajeVista = 85;
constexpr int kVistaRejilla = 223;
constexpr int kVistaImagen = 224;
constexpr int kVistaGrafico = 225;

// Returned by NombreApartado when no section is found, and compared in prepara_pieza to leave that
// tree level blank. Both uses must keep the same text.
constexpr std::string_view kNoDefinido = "No definido";
constexpr std::string_view kCabeceraLiteral = "@Cab#";
// Base name without extension, shared by the previews, which put it in the report folder, and by
// the picture copy, which uses it as a relative path.
constexpr const char* kPrevia = "MiTmp";

// HelpContext is the message number of an item. An item with 0 keeps its caption, but its submenu
// is still visited, because the recursion does not depend on the test.
void titula(ui::MenuItem& raiz) {
  for (int i = 0; i < raiz.Count(); ++i) {
    ui::MenuItem& m = *raiz.Items(i);
    // A language file without that message keeps the design caption.
    if (m.HelpContext > 0 && m.HelpContext < MensajesUniones.Count())
      m.Caption = MensajesUniones[m.HelpContext];
    titula(m);
  }
}

// The class name of a control as the messages give it: the suite's own classes by their name,
// the window layer's with the platform's "T" before it ("TToolBar").
std::string nombre_clase(const ui::Control& c) {
  // typeid on a reference to a polymorphic class gives the dynamic type, so a derived frame
  // reports its own class and not ui::Control.
  const char* bruto = typeid(c).name();
  int estado = 0;
  // __cxa_demangle returns a malloc buffer, so the deleter has to be std::free and not delete.
  std::unique_ptr<char, void (*)(void*)> claro(
      abi::__cxa_demangle(bruto, nullptr, nullptr, &estado), std::free);
  std::string nombre = estado == 0 && claro ? claro.get() : bruto;
  // Tested before the namespace is cut off, as the prefix is gone afterwards: "ui::ToolBar" ends
  // as "TToolBar", while "app::TFrame3" ends as "TFrame3".
  const bool de_ui = empieza_por(nombre, "ui::");
  if (const auto p = nombre.rfind("::"); p != std::string::npos) nombre.erase(0, p + 2);
  return de_ui ? "T" + nombre : nombre;
}

// The handbook's result frames, which pass the search to their parent.
bool es_marco_resultados(const ui::Control& c) {
  // Compared with the result of nombre_clase, so the entries carry no namespace. Renaming one of
  // these classes requires changing its entry here, or NombreApartado stops at that frame.
  static constexpr std::array<std::string_view, 6> kMarcos = {
      "TFrGoltUniones", "TFrameELU1",  "TFrameELU_0",
      "TFrame3",        "TFrameELU_2", "TFrameUnionesSoldFr"};
  const std::string n = nombre_clase(c);
  for (std::string_view m : kMarcos)
    if (n == m) return true;
  return false;
}

// The title of a piece: every ":" removed, every "/" and "\" made "_" (a piece name never names
// another folder).
std::string limpia_titulo(std::string titulo) {
  // For example, "N: a/b" becomes "N a_b".
  titulo = sustituye_todo(titulo, ":", "");
  titulo = sustituye_todo(titulo, "/", "_");
  return sustituye_todo(titulo, "\\", "_");
}

// A nonzero HelpContext takes precedence over the given name, and either text goes through
// limpia_titulo because it becomes part of a file name.
std::string titulo_elemento(const ui::Control& elemento, const std::string& nombre) {
  return limpia_titulo(elemento.HelpContext != 0 ? MensajesUniones[elemento.HelpContext] : nombre);
}


// Name, file and tree path of a piece about to be written.
struct Pieza {
  std::string titulo;
  std::string nombre;   // without extension
  std::string archivo;  // folder, name, extension
  report::TvTitulos ruta;
};

// The section search starts at the parent, so the element itself is never taken for its own
// section. The clock is read once here, and callers must use the returned name and path instead of
// building them again.
Pieza prepara_pieza(const ui::Control& elemento, const std::string& titulo,
                    const std::string& extension) {
  Pieza p;
  p.titulo = titulo;
  const std::string nivel1 = TDMGolt1::NombreApartado(elemento.Parent(), 1);
  const std::string nivel2 = TDMGolt1::NombreApartado(elemento.Parent(), 2);
  // Positions count from 1 and 0 means no colon. With "Cap 3: Uniones" the colon is at 6 and the
  // first 5 characters, "Cap 3", are the chapter; without a colon the chapter is empty.
  const int dos_puntos = posicion(":", nivel1);
  const std::string capitulo = dos_puntos > 0 ? copia(nivel1, 1, dos_puntos - 1) : "";
  const std::string base = titulo + "_" + limpia_titulo(capitulo) + sello_informe(RelojInforme());
  p.nombre = base;
  // The stamp only resolves to the second and has no year, so a name may be taken already. The
  // second piece then gets "_2", the next "_3", until a name is free for this extension.
  for (int n = 2; existe_fichero(carpeta_memoria() + p.nombre + extension); ++n)
    p.nombre = base + "_" + std::to_string(n);
  p.archivo = carpeta_memoria() + p.nombre + extension;
  p.ruta = {nivel1 == kNoDefinido ? "" : nivel1, nivel2 == kNoDefinido ? "" : nivel2, ""};
  // Tag 1, 2 or 3 is the tree level at which the piece hangs: its title goes to index Tag - 1,
  // replacing a section name already there. With Tag 2, the path is level 1, then the title. Other
  // tags leave the path with the section names alone.
  if (elemento.Tag >= 1 && elemento.Tag <= 3)
    p.ruta[static_cast<std::size_t>(elemento.Tag - 1)] = titulo;
  return p;
}

// Registers a piece in the report tree and shows the tree's group box.
void registra_pieza(const Pieza& p, const std::string& descripcion) {
  registra_en_informe(p.ruta, p.archivo, descripcion);
}


// The extension a picture is written under: ".jpg" when it converts, else its own format's.
std::string extension_imagen(const ui::Picture& imagen) {
  // Tested first, so the switch below only meets formats that are written unchanged.
  // escribe_imagen makes the same test; the two must agree or the extension would not match the
  // content.
  if (TDMGolt1::EsConvertibleAJPEG(imagen)) return ".jpg";
  switch (imagen.Graphic()) {
    case ui::FormatoImagen::EMF:
      return ".emf";
    case ui::FormatoImagen::WMF:
      return ".wmf";
    default:
      return ".svg";
  }
}

// Writes a picture as extension_imagen says: a JPEG copy, or the graphic unchanged.
void escribe_imagen(const ui::Picture& imagen, const std::string& archivo) {
  if (!TDMGolt1::EsConvertibleAJPEG(imagen)) {
    imagen.SaveToFile(archivo);
    return;
  }
  guarda_imagen_jpeg(imagen, archivo);
}

// Writes the preview file of an element, shows it in the preview browser titled with message
// `mensaje`, and deletes it when the browser closes.
void muestra_previa(const std::string& extension, int mensaje,
                    const std::function<void(const std::string&)>& escribe) {
  const std::string archivo = carpeta_memoria() + kPrevia + extension;
  // Each preview with the same extension reuses one file name, so a file left by a preview that
  // did not reach its end is removed before writing.
  if (existe_fichero(archivo)) borra_fichero(archivo);
  escribe(archivo);
  auto ventana = std::make_unique<report::TQVnavigate>();
  ventana->inicia();
  ventana->Parametros = {MensajesUniones[mensaje]};
  ventana->WebBrowser1->Navigate("about:blank");
  ventana->WindowState = ui::EstadoVentana::wsMaximized;
  ventana->WebBrowser1->Navigate(archivo);
  ventana->ShowModal();
  ventana->termina();
  // The window is destroyed before its file is deleted. ShowModal returns only after the browser
  // closes, so the file exists for as long as it is shown.
  ventana.reset();
  borra_fichero(archivo);
}

// With a nonzero HelpContext the name returned here is not used, because titulo_elemento then
// takes the message. Otherwise the first title line is preferred to the component name.
std::string nombre_grafico(const ui::Chart& grafico) {
  if (grafico.HelpContext == 0 && grafico.Title.Text.Count() > 0) return grafico.Title.Text[0];
  return grafico.Name;
}

}  // namespace

// A message is one line in the language file, so "¬¬" stands for a line break: "a¬¬b" gives two
// lines.
std::string mensaje_uniones(int n) { return sustituye_todo(MensajesUniones[n], "¬¬", "\n"); }

// Only main and popup menus among the container's own components are titled; the rest are passed
// over.
void titula_menus(ui::Contenedor& contenedor) {
  for (const auto& c : contenedor.componentes_propios()) {
    if (auto* m = dynamic_cast<ui::MainMenu*>(c.get()))
      titula(m->Items);
    else if (auto* p = dynamic_cast<ui::PopupMenu*>(c.get()))
      titula(p->Items);
  }
}

// Day, month, hour, minute and second, padded to two digits: 5 March at 14:07:09 gives
// "05_03_14_07_09".
std::string sello_informe(const InstanteInforme& t) {
  auto dos = [](int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
  return dos(t.dia) + "_" + dos(t.mes) + "_" + dos(t.hora) + "_" + dos(t.minuto) + "_" +
         dos(t.segundo);
}

// ------------------------------------------------------------------------------------------------
// The module and its menus

TDMGolt1::TDMGolt1() {
  Name = "DMGolt1";
  Visible = false;
  // One row per popup. The menu is a reference to the member pointer and the options are addresses
  // of member pointers, so filling the table's targets in the loop sets the module's own fields.
  // The three arrays run in parallel: index 0 copies, 1 sends to the report, 2 previews.
  struct Emergente {
    ui::PopupMenu*& menu;
    const char* nombre;
    std::array<ui::MenuItem**, 3> opciones;
    std::array<const char*, 3> nombres;
    std::array<void (TDMGolt1::*)(), 3> acciones;
  };
  const Emergente menus[] = {
      {PopupMenuDBGrid,
       "PopupMenuDBGrid",
       {&EnviaraPortapapeles1, &EnviaralInforme1, &VistaPreliminar1},
       {"EnviaraPortapapeles1", "EnviaralInforme1", "VistaPreliminar1"},
       {&TDMGolt1::EnviaraPortapapeles1Click, &TDMGolt1::EnviaralInforme1Click,
        &TDMGolt1::VistaPreliminar1Click}},
      {PopupMenuImage,
       "PopupMenuImage",
       {&EnviaraPortapapeles2, &EnviaralInforme2, &VistaPreliminar2},
       {"EnviaraPortapapeles2", "EnviaralInforme2", "VistaPreliminar2"},
       {&TDMGolt1::EnviaraPortapapeles2Click, &TDMGolt1::EnviaralInforme2Click,
        &TDMGolt1::VistaPreliminar2Click}},
      {PopupMenuChart,
       "PopupMenuChart",
       {&EnviaraPortapapeles3, &EnviaralInforme3, &VistaPreliminar3},
       {"EnviaraPortapapeles3", "EnviaralInforme3", "VistaPreliminar3"},
       {&TDMGolt1::EnviaraPortapapeles3Click, &TDMGolt1::EnviaralInforme3Click,
        &TDMGolt1::VistaPreliminar3Click}},
  };
  constexpr const char* kTitulos[3] = {"Enviar a Portapapeles", "Enviar al Informe",
                                       "Vista Preliminar"};
  // Same order as kTitulos. The design captions stay until AplicaTitulosMenus replaces them with
  // these messages.
  constexpr int kAyudas[3] = {kMensajeCopiar, kMensajeInforme, kMensajeVista};
  for (const Emergente& m : menus) {
    m.menu = crea_componente<ui::PopupMenu>(m.nombre);
    for (std::size_t i = 0; i < 3; ++i) {
      ui::MenuItem* item = m.menu->Items.Add(m.nombres[i], kTitulos[i]);
      item->HelpContext = kAyudas[i];
      // The action is captured by value, because the table is local to the constructor and gone by
      // the time the item is clicked.
      item->OnClick = [this, accion = m.acciones[i]] { (this->*accion)(); };
      *m.opciones[i] = item;
    }
  }
  // Covers elements registered before the module existed; those registered later get their menu in
  // OfreceMenusInforme.
  if (GOLTF1 != nullptr)
    for (ui::Control* c : GOLTF1->ElementosInforme) OfreceMenu(*c);
}

TDMGolt1::~TDMGolt1() {
  DataModuleDestroy();
  // Elements can outlive the module, so pointers to its menus are cleared. A popup that is not the
  // module's own is left in place.
  if (GOLTF1 != nullptr)
    for (ui::Control* c : GOLTF1->ElementosInforme)
      if (c->PopupMenuControl != nullptr && c->PopupMenuControl == MenuDe(*c))
        c->PopupMenuControl = nullptr;
}

// The list is shared with the rest of the program, so message numbers have nothing behind them
// until CargaMensajesUniones runs again.
void TDMGolt1::DataModuleDestroy() { MensajesUniones.Clear(); }

ui::PopupMenu* TDMGolt1::MenuDe(const ui::Control& elemento) const {
  switch (elemento.tipo()) {
    case ui::Tipo::DBGrid:
      return PopupMenuDBGrid;
    case ui::Tipo::Image:
      return PopupMenuImage;
    case ui::Tipo::Chart:
      return PopupMenuChart;
    default:
      return nullptr;
  }
}

// An element that already has a popup keeps it, which also makes repeated calls harmless. Types
// without a menu stay at null.
void TDMGolt1::OfreceMenu(ui::Control& elemento) const {
  if (elemento.PopupMenuControl == nullptr) elemento.PopupMenuControl = MenuDe(elemento);
}

// The entry added at position 0 makes the list index equal to the message number, so HelpContext
// can be used directly as an index and 0 can mean no message.
void TDMGolt1::CargaMensajesUniones() {
  MensajesUniones.Clear();
  MensajesUniones.Add("");
  for (int n = 1;; ++n) {
    const std::string valor = lee_ini(ArchivoTextos, "MessagesUnions", std::to_string(n));
    // The first missing or empty number ends the list. If 85 were missing, 86 and later would not
    // be loaded even when present.
    if (valor.empty()) break;
    // Kept whole, prefix included, and tested before the split: a header with one more "#" would
    // have three parts and be taken for a reference.
    if (empieza_por(valor, kCabeceraLiteral)) {
      MensajesUniones.Add(valor);
      continue;
    }
    const TListaTextos partes = texto_a_lista(valor, "#");
    // Three parts make a reference: "x#Seccion#Clave" reads key "Clave" of section "Seccion", and
    // the first part is not used. Any other count is plain text. Both branches add exactly one
    // entry, which keeps the numbering aligned.
    if (partes.size() == 3)
      MensajesUniones.Add(lee_ini(ArchivoTextos, partes[1], partes[2]));
    else
      MensajesUniones.Add(valor);
  }
}

void TDMGolt1::AplicaTitulosMenus() { titula_menus(*this); }

// Climbs from the control to the nearest tab sheet whose Tag equals the level. Its hint is
// preferred, then its message, then its caption. A null control, or a climb that ends without a
// match, gives "No definido".
std::string TDMGolt1::NombreApartado(const ui::Control* control, int nivel) {
  for (const ui::Control* c = control; c != nullptr; c = c->Parent()) {
    if (dynamic_cast<const TGOLTF1*>(c) != nullptr) return std::string(kNoDefinido);
    const ui::Tipo t = c->tipo();
    if (t == ui::Tipo::TabSheet && c->Tag == nivel) {
      if (!c->Hint.empty()) return c->Hint;
      if (c->HelpContext != 0) return MensajesUniones[c->HelpContext];
      return c->Caption;
    }
    const bool contenedor = t == ui::Tipo::Chart || t == ui::Tipo::Panel ||
                            t == ui::Tipo::TabSheet || t == ui::Tipo::PageControl ||
                            t == ui::Tipo::GroupBox || t == ui::Tipo::ScrollBox ||
                            t == ui::Tipo::RollOut || es_marco_resultados(*c);
    // The climb goes on only through known containers, including tab sheets of another level. Any
    // other parent ends it with a text naming the class, which the caller receives as if it were
    // the section name.
    if (!contenedor) return "Tipo no soportado: " + nombre_clase(*c);
  }
  return std::string(kNoDefinido);
}

bool TDMGolt1::EsConvertibleAJPEG(const ui::Picture& imagen) {
  switch (imagen.Graphic()) {
    case ui::FormatoImagen::BMP:
    case ui::FormatoImagen::JPEG:
    case ui::FormatoImagen::PNG:
    case ui::FormatoImagen::GIF:
      return true;
    default:
      return false;
  }
}

// ------------------------------------------------------------------------------------------------
// Sending to the report

std::string TDMGolt1::EnviaRejillaInforme(ui::DBGrid& rejilla) {
  // The order matters in the three senders: the name is fixed, the file is written, and only then
  // is it registered, so the tree does not receive an entry before its file has been written.
  const Pieza p = prepara_pieza(rejilla, titulo_elemento(rejilla, rejilla.Name), ".html");
  escribe_rejilla_html(rejilla, p.archivo, p.nombre);
  registra_pieza(p, "");
  return p.archivo;
}

std::string TDMGolt1::EnviaImagenInforme(ui::Image& imagen) {
  // The extension is chosen before the name, because the search for a free name depends on it.
  const Pieza p =
      prepara_pieza(imagen, titulo_elemento(imagen, imagen.Name), extension_imagen(imagen.Picture));
  escribe_imagen(imagen.Picture, p.archivo);
  registra_pieza(p, p.titulo);
  return p.archivo;
}

std::string TDMGolt1::EnviaGraficoInforme(ui::Chart& grafico) {
  // Charts are exported as SVG whatever they contain, so the extension is fixed.
  const Pieza p = prepara_pieza(grafico, titulo_elemento(grafico, nombre_grafico(grafico)), ".svg");
  grafico.exporta(p.archivo, ui::FormatoImagen::SVG);
  registra_pieza(p, p.titulo);
  return p.archivo;
}

void TDMGolt1::EnviaralInforme1Click() {
  // The pointer is null until a grid has been pressed, and the click then does nothing.
  if (RejillaActiva != nullptr) EnviaRejillaInforme(*RejillaActiva);
}
void TDMGolt1::EnviaralInforme2Click() {
  if (ImagenActiva != nullptr) EnviaImagenInforme(*ImagenActiva);
}
void TDMGolt1::EnviaralInforme3Click() {
  if (GraficoActivo != nullptr) EnviaGraficoInforme(*GraficoActivo);
}

// ------------------------------------------------------------------------------------------------
// Clipboard

void TDMGolt1::EnviaraPortapapeles1Click() {
  if (RejillaActiva == nullptr) return;
  ui::servicios().copia_texto(convierte_dbgrid_a_texto(*RejillaActiva).Text());
}

void TDMGolt1::EnviaraPortapapeles2Click() {
  if (ImagenActiva == nullptr) return;
  // A reference, not a copy: the reload below changes the picture shown in the window.
  ui::Picture& imagen = ImagenActiva->Picture;
  const std::string temporal = std::string(kPrevia) + ".jpg";
  if (existe_fichero(temporal)) borra_fichero(temporal);
  if (EsConvertibleAJPEG(imagen)) {
    // The picture keeps the JPEG from now on.
    escribe_imagen(imagen, temporal);
    imagen.LoadFromFile(temporal);
  }
  // Runs after the reload, so a bitmap, PNG or GIF reaches the clipboard as its JPEG copy, while a
  // vector picture is copied as it is.
  imagen.CopyToClipboard();
}

void TDMGolt1::EnviaraPortapapeles3Click() {
  if (GraficoActivo != nullptr) copia_grafico_portapapeles(*GraficoActivo, true);
}

// ------------------------------------------------------------------------------------------------
// Preview

void TDMGolt1::VistaPreliminar1Click() {
  if (RejillaActiva == nullptr) return;
  const ui::DBGrid& rejilla = *RejillaActiva;
  // Capturing by reference is enough in the three previews, because muestra_previa calls the
  // writer before it returns.
  muestra_previa(".html", kVistaRejilla, [&rejilla](const std::string& archivo) {
    escribe_rejilla_html(rejilla, archivo, "");
  });
}

void TDMGolt1::VistaPreliminar2Click() {
  if (ImagenActiva == nullptr) return;
  const ui::Picture& imagen = ImagenActiva->Picture;
  muestra_previa(extension_imagen(imagen), kVistaImagen,
                 [&imagen](const std::string& archivo) { escribe_imagen(imagen, archivo); });
}

void TDMGolt1::VistaPreliminar3Click() {
  if (GraficoActivo == nullptr) return;
  ui::Chart& grafico = *GraficoActivo;
  muestra_previa(".svg", kVistaGrafico, [&grafico](const std::string& archivo) {
    grafico.exporta(archivo, ui::FormatoImagen::SVG);
  });
}

// ------------------------------------------------------------------------------------------------
// The main window's elements that offer the popups

void TGOLTF1::OfreceMenusInforme(std::initializer_list<ui::Control*> elementos) {
  // Each element is listed and gets a mouse hook that records it as the active one before the
  // popup handlers need it. Every hook wraps the handler already set, so handlers assigned earlier
  // still run, whereas one assigned directly afterwards would drop the hook.
  for (ui::Control* c : elementos) {
    ElementosInforme.push_back(c);
    if (auto* g = dynamic_cast<ui::DBGrid*>(c)) {
      // The old handler is copied into the capture before the assignment replaces it. DMGolt1 is
      // read at each press, not now, so the module may be created after this call.
      g->OnMouseActivate = [g, previo = g->OnMouseActivate](ui::BotonRaton b, ui::EstadoTeclas e,
                                                            int x, int y) {
        if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = g;
        if (previo) previo(b, e, x, y);
      };
    } else if (auto* i = dynamic_cast<ui::Image*>(c)) {
      i->OnMouseActivate = [this, i, previo = i->OnMouseActivate](
                               ui::BotonRaton b, ui::EstadoTeclas e, int x, int y) {
        PropAEImage2MouseActivate(*i);
        if (previo) previo(b, e, x, y);
      };
    } else if (auto* ch = dynamic_cast<ui::Chart*>(c)) {
      // Charts are hooked on OnMouseDown, unlike grids and pictures, which use OnMouseActivate.
      ch->OnMouseDown = [this, ch, previo = ch->OnMouseDown](ui::BotonRaton b, ui::EstadoTeclas e,
                                                             int x, int y) {
        Chart2MouseDown(*ch);
        if (previo) previo(b, e, x, y);
      };
    }
    // Without a module yet, the element only stays in ElementosInforme, and the module's
    // constructor gives it the menu.
    if (DMGolt1 != nullptr) DMGolt1->OfreceMenu(*c);
  }
}

void TGOLTF1::Chart2MouseDown(ui::Chart& grafico) {
  if (DMGolt1 != nullptr) DMGolt1->GraficoActivo = &grafico;
}

// ------------------------------------------------------------------------------------------------
// Chart popups

void copia_grafico_portapapeles(ui::Chart& grafico, bool mejorado) {
  grafico.CopyToClipboardMetafile(mejorado);
}

std::string graba_metafile_grafico(ui::Chart& grafico) {
  const std::string titulo = grafico.Title.Text.Count() > 0 ? grafico.Title.Text[0] : "";
  // A relative name, so the file goes to the current folder; the same relative name is returned to
  // the caller.
  const std::string archivo = titulo + ".svg";
  grafico.exporta(archivo, ui::FormatoImagen::SVG);
  muestra_mensaje("Archivo " + ruta_pantalla(archivo) + " generado");
  return archivo;
}

void imprime_grafico(ui::Chart& grafico) {
  // Set before printing so that it applies to this print, and it stays set on the chart
  // afterwards.
  grafico.PrintProportional = true;
  grafico.Print();
  muestra_mensaje("Impresión Finalizada");
}

}  // namespace app
