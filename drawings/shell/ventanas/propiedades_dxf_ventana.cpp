// The DXF settings window.

#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"

#include <algorithm>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/numeros_ajustes_dxf.hpp"
#include "ui/campos_numericos.hpp"

Tform_dxf_properties* form_dxf_properties = nullptr;
std::function<void(const std::string&)> AlGuardarFormatoDXF;
std::function<void()> CierraVentanasPlanos;

namespace {

// Field placement on the pages.
constexpr int kAltoFila = 22;
constexpr int kFilasPorColumna = 17;
constexpr int kAnchoRotulo = 150;
constexpr int kAnchoEdit = 64;
constexpr int kAnchoLista = 110;
constexpr int kAnchoPagina = 800;

// True when `texto` is one number within `admite` (ui/campos_numericos.hpp).
bool se_lee(const std::string& texto, const ui::Admite& admite) {
  double valor = 0.0;
  return ui::interpreta_campo(texto, admite, valor) == ui::LecturaCampo::Valida;
}

// The caption shown before a row: the page table's, or for a numeric field without one the caption
// its refusal names it by.
std::string rotulo_fila(const FilaAjustesDXF& f) {
  if (!f.rotulo.empty() || f.campos.size() != 1) return f.rotulo;
  const NumeroAjusteDXF* n = numero_ajuste_dxf(f.campos.front());
  return n != nullptr ? n->rotulo : f.rotulo;
}

int ancho_campo(const std::string& nombre) {
  if (numero_campo_ajuste(nombre, "ComboBox") > 0 || numero_campo_ajuste(nombre, "Label") > 0)
    return kAnchoLista;
  if (numero_campo_ajuste(nombre, "CheckBox") > 0) return 360;
  return kAnchoEdit;
}

// The items of the lists: the layers of the logical-layer lists, the colours and the line types.
void llena_lista(ui::Cadenas& c, int n) {
  if (n <= 8) {
    for (int k = 0; k < 8; ++k) c.Add("Layer " + std::to_string(k));
    if (n == 1 || n == 3) c.Add("");
  } else if (n <= 16) {
    for (const char* color : {"blanco", "amarillo", "verde", "rojo", "azul", "marrón", "negro"})
      c.Add(color);
  } else {
    for (const char* tipo : {"continua", "raya-punto", "raya-raya"}) c.Add(tipo);
  }
}

using EventoCapa = void (Tform_dxf_properties::*)();
// The change events of the LAYER page, by field.
const std::map<std::string, EventoCapa>& eventos_capa() {
  using T = Tform_dxf_properties;
  static const std::map<std::string, EventoCapa> m = {
      {"Edit181", &T::Edit181Change}, {"Edit184", &T::Edit184Change},
      {"Edit183", &T::Edit183Change}, {"Edit361", &T::Edit361Change},
      {"Edit364", &T::Edit364Change}, {"Edit363", &T::Edit363Change},
      {"Edit368", &T::Edit368Change}, {"Edit371", &T::Edit371Change},
      {"Edit370", &T::Edit370Change}, {"Edit375", &T::Edit375Change},
      {"Edit378", &T::Edit378Change}, {"Edit377", &T::Edit377Change},
      {"Edit365", &T::Edit365Change}, {"Edit372", &T::Edit372Change},
      {"Edit367", &T::Edit367Change}, {"Edit373", &T::Edit373Change},
      {"Edit380", &T::Edit380Change}, {"Edit379", &T::Edit379Change},
      {"Edit335", &T::Edit335Change}, {"Edit344", &T::Edit344Change},
      {"Edit343", &T::Edit343Change}, {"Edit351", &T::Edit351Change},
      {"Edit409", &T::Edit409Change}, {"Edit408", &T::Edit408Change}};
  return m;
}

// The label of a layer field: the page table puts the labels of each layer in the order name,
// line type, colour, and the LAYER blocks the fields in the order name, flags, colour, line type.
std::string etiqueta_de_campo(const std::string& campo) {
  const std::vector<BloqueHad>& bloques = bloques_had();
  int capa = 0;
  for (const BloqueHad& b : bloques) {
    if (b.clave.rfind("LAYER_", 0) != 0) continue;
    const int lugar = static_cast<int>(std::find(b.campos.begin(), b.campos.end(), campo) -
                                       b.campos.begin());
    if (lugar < 4 && lugar != 1) {
      const int etiqueta = lugar == 0 ? 445 : lugar == 3 ? 454 : 462;
      return "Label" + std::to_string(etiqueta + capa);
    }
    ++capa;
  }
  return "";
}

}  // namespace

Tform_dxf_properties::Tform_dxf_properties() {
  Name = "form_dxf_properties";
  Caption = "DXF, Configuración";
  SetBounds(0, 0, 832, 650);
  WindowState = ui::EstadoVentana::wsMaximized;
  Color = ui::clSilver;
  Visible = false;

  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 824, 40);
  Panel1->Align = ui::Alineacion::alTop;
  Edit1 = crea<ui::Edit>("Edit1", Panel1, 8, 9, 260, 22);
  Edit1->Text = "DIRECTORIO";
  SpeedButton1 = crea<ui::SpeedButton>("SpeedButton1", Panel1, 276, 6, 80, 28);
  SpeedButton1->Caption = "ABRIR";
  SpeedButton1->Hint = "Abrir archivo *.had";
  SpeedButton1->ShowHint = true;
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", Panel1, 360, 6, 80, 28);
  SpeedButton2->Caption = "GUARDAR";
  SpeedButton2->Hint = "Guardar Archivo *.had";
  SpeedButton2->ShowHint = true;
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", Panel1, 444, 6, 80, 28);
  BitBtn1->Caption = "ATRAS";
  SpeedButton3 = crea<ui::SpeedButton>("SpeedButton3", Panel1, 528, 6, 80, 28);
  SpeedButton3->Caption = "SALIR";
  SpeedButton3->Font.Color = ui::clRed;
  SpeedButton3->Visible = false;
  BitBtn4 = crea<ui::BitBtn>("BitBtn4", Panel1, 612, 6, 100, 28);
  BitBtn4->Caption = "MODIFICAR";
  BitBtn4->Font.Color = ui::clRed;

  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 0, 40, 824, 537);
  RichEdit1->Align = ui::Alineacion::alClient;
  RichEdit1->PlainText = true;
  RichEdit1->WordWrap = false;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1->Visible = false;

  TabbedNotebook1 = crea<ui::PageControl>("TabbedNotebook1", nullptr, 0, 40, 824, 537);
  TabbedNotebook1->Align = ui::Alineacion::alClient;
  TabbedNotebook1->MultiLine = true;
  TabbedNotebook1->Visible = false;
  TabbedNotebook1->Enabled = false;
  crea_paginas();

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Abrir1 = Archivo1->Add("Abrir1", "Abrir");
  Archivo1->Add("N1", "-");
  Guardar1 = Archivo1->Add("Guardar1", "Guardar");
  Archivo1->Add("N2", "-");
  Exit1 = Archivo1->Add("Exit1", "Salir");

  OpenDialog1.titulo = "ABRIR HEADER";
  OpenDialog1.filtro = "headers for create dxf |*.HAD";
  OpenDialog1.extension_defecto = "HAD";
  SaveDialog1.titulo = "SALVAR HEADER";
  SaveDialog1.nombre = "FORMATO";
  SaveDialog1.filtro = "header for create dxf |*.HAD";
  SaveDialog1.extension_defecto = "HAD";

  OnCreate = [this] { FormCreate(); };
  // Closed from its frame, the window drops what it refused: hidden, it shows what is in force.
  OnClose = [this](ui::AccionCierre&) { descarta_rechazados(); };
  Abrir1->OnClick = [this] { Abrir1Click(); };
  Guardar1->OnClick = [this] { Guardar1Click(); };
  Exit1->OnClick = [this] { Exit1Click(); };
  SpeedButton1->OnClick = [this] { Abrir1->Click(); };
  SpeedButton2->OnClick = [this] { Guardar1->Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void Tform_dxf_properties::crea_paginas() {
  const std::vector<PaginaAjustesDXF>& paginas = paginas_ajustes_dxf();
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    const PaginaAjustesDXF& pagina = paginas[p];
    const std::string n = std::to_string(p + 1);
    auto* hoja = crea<ui::TabSheet>("TabSheet" + n, TabbedNotebook1, 0, 0, 816, 440);
    hoja->Caption = pagina.titulo;
    hoja->SetPageControl(TabbedNotebook1);
    auto* caja = crea<ui::ScrollBox>("ScrollBox" + n, hoja, 0, 0, 816, 440);
    caja->Align = ui::Alineacion::alClient;

    // Each column of the table goes right of the last one, in pieces of kFilasPorColumna rows; a
    // piece that does not fit in the width starts a new band below.
    int x = 8, y = 8, alto_banda = 0;
    for (std::size_t col = 0; col < pagina.columnas.size(); ++col) {
      const std::vector<FilaAjustesDXF>& columna = pagina.columnas[col];
      const std::string encabezado =
          col < pagina.encabezados.size() ? pagina.encabezados[col] : std::string();
      for (std::size_t desde = 0; desde < columna.size(); desde += kFilasPorColumna) {
        const std::size_t hasta = std::min(columna.size(), desde + kFilasPorColumna);
        bool con_rotulo = false;
        int ancho_campos = 0;
        for (std::size_t i = desde; i < hasta; ++i) {
          const FilaAjustesDXF& f = columna[i];
          int a = 0;
          for (const std::string& c : f.campos) a += ancho_campo(c) + 4;
          ancho_campos = std::max(ancho_campos, a);
          if (!rotulo_fila(f).empty() && numero_campo_ajuste(f.campos.front(), "CheckBox") == 0)
            con_rotulo = true;
        }
        const int ancho = (con_rotulo ? kAnchoRotulo : 0) + ancho_campos;
        if (x > 8 && x + ancho > kAnchoPagina) {
          x = 8;
          y += alto_banda + 12;
          alto_banda = 0;
        }
        int fila_y = y;
        if (desde == 0 && !encabezado.empty()) {
          auto* e = crea<ui::Label>("", caja, x, fila_y + 3, ancho, 16);
          e->Caption = encabezado;
          e->Font.Bold = true;
          fila_y += kAltoFila;
        }
        for (std::size_t i = desde; i < hasta; ++i, fila_y += kAltoFila) {
          const FilaAjustesDXF& f = columna[i];
          int cx = x;
          if (con_rotulo) {
            if (const std::string rotulo = rotulo_fila(f);
                !rotulo.empty() && numero_campo_ajuste(f.campos.front(), "CheckBox") == 0) {
              auto* r = crea<ui::Label>("", caja, cx, fila_y + 3, kAnchoRotulo - 4, 16);
              r->Caption = rotulo;
            }
            cx += kAnchoRotulo;
          }
          for (const std::string& campo : f.campos) {
            const int w = ancho_campo(campo);
            ui::Control* c = nullptr;
            if (const int k = numero_campo_ajuste(campo, "ComboBox"); k > 0) {
              auto* lista = crea<ui::ComboBox>(campo, caja, cx, fila_y, w, 20);
              llena_lista(lista->Items, k);
              lista->OnChange = [this, campo] { cambia_campo(campo); };
              c = lista;
            } else if (numero_campo_ajuste(campo, "CheckBox") > 0) {
              auto* casilla = crea<ui::CheckBox>(campo, caja, cx, fila_y, w, 20);
              casilla->Caption = f.rotulo;
              casilla->OnClick = [this, campo] { cambia_campo(campo); };
              c = casilla;
            } else if (numero_campo_ajuste(campo, "Label") > 0) {
              c = crea<ui::Label>(campo, caja, cx, fila_y + 3, w - 4, 16);
            } else if (campo == "Memo1") {
              auto* memo = crea<ui::Memo>(campo, caja, 0, 0, 816, 440);
              memo->Align = ui::Alineacion::alClient;
              memo->WordWrap = false;
              memo->ScrollBars = ui::Memo::Barras::ssVertical;
              memo->OnChange = [this, campo] { cambia_campo(campo); };
              c = memo;
            } else {
              auto* edit = crea<ui::Edit>(campo, caja, cx, fila_y, w, 20);
              const auto evento = eventos_capa().find(campo);
              if (evento != eventos_capa().end())
                edit->OnChange = [this, m = evento->second] { (this->*m)(); };
              else
                edit->OnChange = [this, campo] { cambia_campo(campo); };
              c = edit;
            }
            campos_[campo] = c;
            hojas_[campo] = hoja;
            cx += w + 4;
          }
        }
        alto_banda = std::max(alto_banda, fila_y - y);
        x += ancho + 16;
      }
    }
    if (pagina.titulo == "CONFIGURACION DE COTAS") {
      BitBtn2 = crea<ui::BitBtn>("BitBtn2", caja, 8, y + alto_banda + 12, 110, 28);
      BitBtn2->Caption = "Información";
      Image1 = crea<ui::Image>("Image1", caja, 260, 8, 420, 260);
      Image1->Visible = false;
    }
  }
}

ui::Control* Tform_dxf_properties::Campo(const std::string& nombre) const {
  const auto it = campos_.find(nombre);
  return it == campos_.end() ? nullptr : it->second;
}

ui::Edit* Tform_dxf_properties::CampoEdit(const std::string& nombre) const {
  ui::Control* c = Campo(nombre);
  return c != nullptr && c->tipo() == ui::Tipo::Edit ? static_cast<ui::Edit*>(c) : nullptr;
}

ui::Label* Tform_dxf_properties::Etiqueta(const std::string& nombre) const {
  ui::Control* c = Campo(nombre);
  return c != nullptr && c->tipo() == ui::Tipo::Label ? static_cast<ui::Label*>(c) : nullptr;
}

void Tform_dxf_properties::muestra_ajustes() {
  mostrando_ = true;
  for (const auto& [nombre, c] : campos_) {
    switch (c->tipo()) {
      case ui::Tipo::Edit:
        static_cast<ui::Edit*>(c)->escribe(AjustesDXF.Texto(nombre));
        break;
      case ui::Tipo::ComboBox:
        static_cast<ui::ComboBox*>(c)->escribe(AjustesDXF.Texto(nombre));
        break;
      case ui::Tipo::CheckBox:
        static_cast<ui::CheckBox*>(c)->marca(
            AjustesDXF.Marcada(numero_campo_ajuste(nombre, "CheckBox")));
        break;
      case ui::Tipo::Label:
        c->Caption = AjustesDXF.Texto(nombre);
        break;
      case ui::Tipo::Memo: {
        ui::Cadenas& lineas = static_cast<ui::Memo*>(c)->Lines;
        lineas.Clear();
        for (const std::string& l : AjustesDXF.Memo1) lineas.Add(l);
        break;
      }
      default:
        break;
    }
  }
  mostrando_ = false;
  Edit1->escribe(ruta_pantalla(AjustesDXF.Edit1));
  // A number the drawing code cannot read (a file edited by hand) shows marked; it stays the
  // file's, and the drawing code stops on it with its own message.
  for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) {
    ui::Edit* e = CampoEdit(n.campo);
    if (e == nullptr) continue;
    if (se_lee(e->Text, n.admite))
      ui::desmarca_campo(*e);
    else
      ui::marca_campo(*e);
  }
}

void Tform_dxf_properties::cambia_campo(const std::string& nombre) {
  if (mostrando_) return;
  ui::Control* c = Campo(nombre);
  if (c == nullptr) return;
  switch (c->tipo()) {
    case ui::Tipo::Edit: {
      auto* e = static_cast<ui::Edit*>(c);
      const NumeroAjusteDXF* n = numero_ajuste_dxf(nombre);
      if (n == nullptr) {
        AjustesDXF.FijaTexto(nombre, e->Text);
        break;
      }
      // A number reaches the store only when it reads well: while it does not (a half-typed
      // "-", letters) the field is marked and the drawings keep the value last taken.
      double valor = 0.0;
      if (ui::interpreta_campo(e->Text, n->admite, valor) != ui::LecturaCampo::Valida) {
        ui::marca_campo(*e);
        break;
      }
      ui::desmarca_campo(*e);
      AjustesDXF.FijaTexto(nombre, texto_ajuste_numerico(*n, e->Text, valor));
      break;
    }
    case ui::Tipo::ComboBox:
      AjustesDXF.FijaTexto(nombre, static_cast<ui::ComboBox*>(c)->Text);
      break;
    case ui::Tipo::CheckBox:
      AjustesDXF.FijaMarcada(numero_campo_ajuste(nombre, "CheckBox"),
                             static_cast<ui::CheckBox*>(c)->Checked);
      break;
    case ui::Tipo::Memo:
      AjustesDXF.Memo1 = static_cast<ui::Memo*>(c)->Lines.lineas();
      break;
    default:
      break;
  }
}

void Tform_dxf_properties::cambia_campo_capa(const std::string& nombre) {
  // Typed, the text reaches the store as every field's does (a colour only when it reads well),
  // which sets its label too; the label on the page shows what the store holds, so the entity
  // writers take the layer names from there at once. Set by a load, the field shows the store.
  if (CampoEdit(nombre) == nullptr) return;
  cambia_campo(nombre);
  if (ui::Label* l = Etiqueta(etiqueta_de_campo(nombre))) l->Caption = AjustesDXF.Texto(nombre);
}

ui::Edit* Tform_dxf_properties::rechazado(const NumeroAjusteDXF& n) const {
  ui::Edit* e = CampoEdit(n.campo);
  if (e == nullptr || e->Text == AjustesDXF.Texto(n.campo) || se_lee(e->Text, n.admite))
    return nullptr;
  return e;
}

void Tform_dxf_properties::acepta_campos() {
  // Every number the user typed that the store does not hold was refused as it was typed: it is
  // refused now by name, on its page, before anything else happens. A field that shows what the
  // store holds is the store's (a file's) and left to the drawing code.
  for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) {
    ui::Edit* e = rechazado(n);
    if (e == nullptr) continue;
    const auto hoja = hojas_.find(n.campo);
    if (hoja != hojas_.end()) TabbedNotebook1->SetActivePage(hoja->second);
    ui::lee_campo(*e, n.nombre, n.admite);
  }
}

void Tform_dxf_properties::descarta_rechazados() {
  mostrando_ = true;
  for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) {
    ui::Edit* e = rechazado(n);
    if (e == nullptr) continue;
    e->escribe(AjustesDXF.Texto(n.campo));
    if (se_lee(e->Text, n.admite)) ui::desmarca_campo(*e);
  }
  mostrando_ = false;
}

void Tform_dxf_properties::FormCreate() {
  carga_ajustes_dxf_inicio();
  muestra_ajustes();
}

void Tform_dxf_properties::Abrir1Click() {
  const std::optional<std::string> archivo = ui::servicios().dialogo_abrir(OpenDialog1);
  if (!archivo) return;
  AjustesDXF.Carga(*archivo);
  muestra_ajustes();
}

void Tform_dxf_properties::Guardar1Click() {
  acepta_campos();
  // The dialog opens in the folder of the chosen work; before a work is chosen, in the current
  // folder, where the file is then written.
  if (!CarpetaObraElegida.empty()) {
    if (!existe_carpeta(CarpetaObraElegida)) throw ErrorES(3, CarpetaObraElegida);
    fija_carpeta_actual(CarpetaObraElegida);
  }
  SaveDialog1.carpeta_inicial = carpeta_actual();
  const std::optional<std::string> archivo = ui::servicios().dialogo_guardar(SaveDialog1);
  if (!archivo) return;
  AjustesDXF.Guarda(*archivo);

  AjustesDXF.Edit1 = *archivo + ".had";
  Edit1->escribe(ruta_pantalla(AjustesDXF.Edit1));
  if (AlGuardarFormatoDXF) AlGuardarFormatoDXF(AjustesDXF.Edit1);

  RichEdit1->Lines.LoadFromFile(*archivo);
  texto_delante(true);
  SpeedButton3->Visible = true;
}

void Tform_dxf_properties::texto_delante(bool delante) {
  // The two fill the same place: the saved text shows while it is in front, or while the pages
  // are hidden.
  if (delante)
    RichEdit1->Visible = true;
  else if (TabbedNotebook1->Visible)
    RichEdit1->Visible = false;
}

void Tform_dxf_properties::SpeedButton3Click() {
  texto_delante(false);
  SpeedButton3->Visible = false;
}

void Tform_dxf_properties::BitBtn1Click() {
  acepta_campos();
  texto_delante(false);
  Close();
}

void Tform_dxf_properties::Exit1Click() {
  // Ends the drawing suite's windows, not the application and its other windows.
  acepta_campos();
  Hide();
  if (CierraVentanasPlanos) CierraVentanasPlanos();
}

void Tform_dxf_properties::BitBtn4Click() {
  if (TabbedNotebook1->Enabled) {
    acepta_campos();
    TabbedNotebook1->Enabled = false;
  } else if (ui::servicios().caja_mensaje(
                 "ADVERTENCIA", "ADVERTENCIA : Quieres modificar alguna propiedad de salida?",
                 ui::mbOKCancel, ui::TipoMensaje::mtWarning, ui::mrNone) == ui::mrOk) {
    ui::servicios().dialogo_mensaje("Conoces los parámetros a modificar y los rangos?",
                                    ui::TipoMensaje::mtWarning, ui::mbOK);
    TabbedNotebook1->Enabled = true;
  } else {
    ui::servicios().dialogo_mensaje("OPERACIÓN CANCELADA", ui::TipoMensaje::mtError, ui::mbOK);
  }
  TabbedNotebook1->Visible = true;
  // The pages now cover the saved text unless it was brought to the front after a save.
  if (!SpeedButton3->Visible) RichEdit1->Visible = false;
}

void Tform_dxf_properties::BitBtn2Click() {
  Image1->Visible = !Image1->Visible;
}
