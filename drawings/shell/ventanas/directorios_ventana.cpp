/*
 * Lets the user browse to a folder, reads the project folder named by the "ZIR.OPC" there and
 * offers that project's works in the menu window's list. A choice travels as a chain of changes:
 * DirectoryListBox1 refreshes the file list and runs its change, which reads "ZIR.OPC"; the folder
 * read goes to the hidden DirectoryListBox4, whose change rebuilds the work list. The chain rests
 * on one distinction: elige raises OnChange, while SetDirectory, SetDriveDe and refresca stay
 * silent. Folders are kept in system form with "\" and pass through ruta_pantalla only to be
 * shown. The constructor attaches the handlers that FormCreate relies on when it places the lists
 * at the current folder.
 */
#include "drawings/shell/ventanas/directorios_ventana.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

// The destructor resets this pointer; the constructor does not fill it.
TQVpdForm2* QVpdForm2 = nullptr;

namespace {

bool menor_sin_caso(const std::string& a, const std::string& b) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // accented bytes give where char is signed.
  const auto baja = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  std::string x(a), y(b);
  std::transform(x.begin(), x.end(), x.begin(), baja);
  std::transform(y.begin(), y.end(), y.begin(), baja);
  // Names that differ only in case fall back to the exact comparison, so "Obra" comes before
  // "obra" and the order never depends on the input order.
  return x != y ? x < y : a < b;
}

// "\" + the rest, without a trailing "\" (the root stays "\").
std::string sin_separador_final(std::string carpeta) {
  while (carpeta.size() > 1 && carpeta.back() == '\\') carpeta.pop_back();
  return carpeta;
}

// Whether `carpeta` lies on the root `raiz`.
bool bajo_raiz(const std::string& carpeta, const std::string& raiz) {
  // The root "\" needs its own case: the test below would look for "\\" at the start and match no
  // ordinary folder.
  if (raiz == "\\") return !carpeta.empty() && carpeta.front() == '\\';
  // The separator is part of the comparison, so "\datos2" does not count as lying on the root
  // "\datos", while "\datos\obras" does.
  return carpeta == raiz || carpeta.compare(0, raiz.size() + 1, raiz + "\\") == 0;
}

// The form of that name among the application's forms (nullptr when none).
ui::Form* ventana_de_nombre(const char* nombre) {
  // The first form with that name wins. The comparison is exact, case included.
  for (ui::Form* f : ui::Application().formularios())
    if (f != nullptr && f->Name == nombre) return f;
  return nullptr;
}

// The menu window's work list and status bar (nullptr without a menu window).
ui::ComboBox* lista_obras_menu() { return FormMenu == nullptr ? nullptr : FormMenu->ComboBox1; }
ui::StatusBar* barra_estado_menu() { return FormMenu == nullptr ? nullptr : FormMenu->StatusBar1; }
void escribe_panel_menu(int panel, const std::string& texto) {
  ui::StatusBar* b = barra_estado_menu();
  if (b == nullptr) return;
  // The bar grows on demand: writing panel 2 on a bar without panels makes three. A caller
  // therefore need not wait for FormCreate to set the panels up.
  if (static_cast<int>(b->Panels.size()) <= panel)
    b->Panels.resize(static_cast<std::size_t>(panel) + 1);
  b->Panels[static_cast<std::size_t>(panel)].Text = texto;
  b->Repaint();
}
// The menu's work list emptied, showing "Nombre de la Obra".
void vacia_lista_obras_menu() {
  if (ui::ComboBox* c = lista_obras_menu()) {
    c->Clear();
    c->Text = kTextoListaObras;
  }
}

// Description and mask share one string, split at the "|" by the constructor: the first part is
// shown in the filter box, the second becomes the file list's Mask.
const std::string kFiltroZirOpc = "Archivo configuración (zir.opc)|*.opc";

void opcion_desactivada() { ui::servicios().mensaje(kMensajeOpcionDesactivada); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// Folder lists

std::vector<std::string> raices_montadas() {
  std::vector<std::string> raices;
  // When the mount table cannot be opened the loop does not run and the result is just "\".
  std::ifstream f("/proc/self/mounts");
  std::string linea;
  while (std::getline(f, linea)) {
    std::istringstream campos(linea);
    std::string origen, punto;
    campos >> origen >> punto;
    // Only mounts whose source starts with "/dev/" are kept, so a network share such as
    // "host:/datos" or a tmpfs drops out. "/" is skipped here because it is put in by hand at the
    // end.
    if (origen.rfind("/dev/", 0) != 0 || punto.empty() || punto == "/") continue;
    bool sistema = false;
    // A system folder is matched whole or up to a "/": "/boot/efi" is left out, but "/bootes"
    // would stay.
    for (const char* p : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/etc"})
      if (punto == p || punto.rfind(std::string(p) + "/", 0) == 0) sistema = true;
    // Mount points write blanks as octal escapes: such roots are left out.
    if (sistema || punto.find('\\') != std::string::npos) continue;
    // With an error code the check does not throw: a mount point that cannot be examined counts as
    // no folder and is skipped.
    std::error_code ec;
    if (!std::filesystem::is_directory(punto, ec)) continue;  // a file mounted on its own
    raices.push_back(ruta_sistema(punto));
  }
  // Sorting comes before unique, which removes only neighbouring duplicates; a point mounted twice
  // appears twice in the table.
  std::sort(raices.begin(), raices.end(), menor_sin_caso);
  raices.erase(std::unique(raices.begin(), raices.end()), raices.end());
  // Inserted after the sort, so "\" is first whatever the other names are. The list is thus never
  // empty.
  raices.insert(raices.begin(), "\\");
  return raices;
}

DriveComboBox::DriveComboBox() {
  Style = Estilo::csDropDownList;
  raices_ = raices_montadas();
  // Items and raices_ are filled in the same order, so one ItemIndex serves both: the line shown
  // and the system path behind it. Adding or sorting lines in only one of them would make Drive
  // return the wrong root.
  for (const std::string& r : raices_) Items.Add(ruta_pantalla(r));
  ItemIndex = 0;
  Text = Items.Count() > 0 ? Items[0] : "";
  // The user's choice of a root: the linked list goes there (the change handler runs first).
  OnSelect = [this] {
    // Until DirList is linked, a choice here moves no folder list; enlaza_unidad makes that link
    // for DriveComboBox1.
    if (DirList != nullptr && !Drive().empty()) DirList->elige(Drive());
  };
}

std::string DriveComboBox::Drive() const {
  return ItemIndex >= 0 && ItemIndex < static_cast<int>(raices_.size()) ? raices_[ItemIndex] : "";
}

void DriveComboBox::SetDriveDe(const std::string& carpeta) {
  int mejor = -1;
  // Every absolute folder lies on "\", so the longest matching root decides: "\mnt\datos\obras"
  // matches "\" (1 character) and "\mnt\datos" (10), and the second is chosen.
  for (int i = 0; i < static_cast<int>(raices_.size()); ++i)
    if (bajo_raiz(carpeta, raices_[i]) && (mejor < 0 || raices_[i].size() > raices_[mejor].size()))
      mejor = i;
  // A folder on none of the roots leaves the present choice untouched.
  if (mejor < 0) return;
  ItemIndex = mejor;
  Text = Items[mejor];
}

DirectoryListBox::DirectoryListBox() {
  OnDblClick = [this] { entra(ItemIndex); };
}

void DirectoryListBox::SetDirectory(const std::string& carpeta) {
  // Stored without a trailing "\" because entra builds both the parent and the subfolder path from
  // this form.
  Directory = sin_separador_final(carpeta);
  Items.Clear();
  ItemIndex = -1;
  if (Directory != "\\") Items.Add("..");
  std::vector<std::string> nombres;
  // The attributes are checked again on each entry, so only folders are listed, and "." and ".."
  // are dropped because the parent line was added above. The lines keep the order lista_carpeta
  // gives.
  for (const EntradaCarpeta& e : lista_carpeta(Directory, "*.*", faDirectory))
    if ((e.atributos & faDirectory) != 0 && e.nombre != "." && e.nombre != "..")
      nombres.push_back(e.nombre);
  for (const std::string& n : nombres) Items.Add(n);
  Repaint();
}

void DirectoryListBox::elige(const std::string& carpeta) {
  // The list is filled before OnChange runs, so a handler already reads the new Directory and
  // lines.
  SetDirectory(carpeta);
  if (OnChange) OnChange();
}

void DirectoryListBox::entra(int i) {
  // Also covers a double click with no line selected, where ItemIndex is -1.
  if (i < 0 || i >= Items.Count()) return;
  const std::string nombre = Items[i];
  if (nombre == "..") {
    const auto p = Directory.find_last_of('\\');
    // Cuts at the last "\": "\obras\a" gives "\obras", while "\obras" has it at position 0 and
    // gives the root "\" instead of an empty path.
    elige(p == std::string::npos || p == 0 ? "\\" : Directory.substr(0, p));
  } else {
    // The root already ends in "\", so a second one is added only below it.
    elige(Directory == "\\" ? "\\" + nombre : Directory + "\\" + nombre);
  }
}

FileListBox::FileListBox() {
  OnClick = [this] {
    // Tested at the click, not at construction, because the window assigns OnChange after creating
    // the list.
    if (OnChange) OnChange();
  };
}

void FileListBox::refresca() {
  Items.Clear();
  ItemIndex = -1;
  // Without a folder the list stays empty and nothing is read from disk.
  if (!Directory.empty())
    for (const EntradaCarpeta& e : lista_carpeta(Directory, Mask, 0))
      if ((e.atributos & faDirectory) == 0) Items.Add(e.nombre);
  Repaint();
}

// ------------------------------------------------------------------------------------------------
// The window

TQVpdForm2::TQVpdForm2() {
  Name = "QVpdForm2";
  Caption = "Directorios";
  SetBounds(0, 0, 560, 380);
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 552, 353);
  PageControl1->Align = ui::Alineacion::alClient;
  const auto pagina = [this](const char* nombre, const std::string& titulo) {
    auto* p = crea<ui::TabSheet>(nombre, PageControl1, 4, 24, 544, 325);
    p->Caption = titulo;
    p->SetPageControl(PageControl1);
    return p;
  };
  TabSheet1 = pagina("TabSheet1", "Elige el Directorio del Archivo \"ZIR.OPC\"");
  TabSheet2 = pagina("TabSheet2", "Elige el directorio de tus Obras");
  TabSheet3 = pagina("TabSheet3", "Elige el Archivo de Configuración del \"DXF\"");

  // Page 1: the folder of "ZIR.OPC".
  Label2 = crea<ui::Label>("Label2", TabSheet1, 8, 8, 120, 13);
  Label2->Caption = "Directorio ZIR.OPC";
  DriveComboBox1 = crea<DriveComboBox>("DriveComboBox1", TabSheet1, 8, 28, 250, 21);
  DirectoryListBox1 = crea<DirectoryListBox>("DirectoryListBox1", TabSheet1, 8, 56, 250, 150);
  FileListBox1 = crea<FileListBox>("FileListBox1", TabSheet1, 268, 56, 264, 120);
  FileListBox1->Mask = kFiltroZirOpc.substr(kFiltroZirOpc.find('|') + 1);
  FilterComboBox1 = crea<ui::ComboBox>("FilterComboBox1", TabSheet1, 268, 184, 264, 21);
  FilterComboBox1->Style = ui::ComboBox::Estilo::csDropDownList;
  // The filter "Archivo configuración (zir.opc)|*.opc": its description is shown, its mask is
  // the file list's.
  FilterComboBox1->Items.Add(kFiltroZirOpc.substr(0, kFiltroZirOpc.find('|')));
  FilterComboBox1->ItemIndex = 0;
  FilterComboBox1->Text = FilterComboBox1->Items[0];
  Edit2 = crea<ui::Edit>("Edit2", TabSheet1, 8, 214, 524, 21);
  Edit2->Enabled = false;
  Label3 = crea<ui::Label>("Label3", TabSheet1, 8, 242, 300, 13);
  Label3->Caption = "El directorio leido del archivo  ZIR.OPC es:";
  Edit3 = crea<ui::Edit>("Edit3", TabSheet1, 8, 260, 524, 21);
  Edit3->Enabled = false;
  Edit3->Color = ui::clWhite;
  Memo1 = crea<ui::Memo>("Memo1", TabSheet1, 268, 8, 264, 44);
  Memo1->ReadOnly = true;
  Memo1->Lines.Add("Puedes seleccionar la ubicación del archivo zir.opc que desees, así como ");
  Memo1->Lines.Add("ver el directorio que asigna dicho archivo.");

  // Page 2: a works folder of the user's own (not available).
  Label4 = crea<ui::Label>("Label4", TabSheet2, 8, 8, 300, 13);
  Label4->Caption = "Directorio de la Obra elegido por el usuario";
  DriveComboBox2 = crea<DriveComboBox>("DriveComboBox2", TabSheet2, 8, 28, 250, 21);
  // Hidden, like its folder list, until FormCreate has found the folders of both drives.
  DriveComboBox2->Visible = false;
  DirectoryListBox3 = crea<DirectoryListBox>("DirectoryListBox3", TabSheet2, 8, 56, 250, 200);
  DirectoryListBox3->Visible = false;
  Memo2 = crea<ui::Memo>("Memo2", TabSheet2, 268, 8, 264, 44);
  Memo2->ReadOnly = true;
  Memo2->Lines.Add(
      "Puedes elegir el directorio de las obras, independientemente del archivo Zir.opc");

  // Page 3: the DXF header template.
  Label5 = crea<ui::Label>("Label5", TabSheet3, 8, 8, 120, 13);
  Label5->Caption = "FORMATO DXF";
  Edit4 = crea<ui::Edit>("Edit4", TabSheet3, 8, 28, 250, 21);
  Edit4->Enabled = false;
  // Shown until a save in the settings window brings another name through muestra_formato_dxf.
  Edit4->Text = kFormatoDxfInicial;
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", TabSheet3, 268, 26, 100, 25);
  BitBtn1->Caption = "Modificar";
  Memo3 = crea<ui::Memo>("Memo3", TabSheet3, 8, 60, 524, 44);
  Memo3->ReadOnly = true;
  Memo3->Lines.Add(
      "Puedes elegir el archivo de configuración del archivo dxf que se van a crear con el "
      "programa, o bien ");
  Memo3->Lines.Add("puedes modificarlo.");

  // Never shown, so its bounds do not matter. It serves for its OnChange: elige on it is what
  // rebuilds the menu's work list.
  DirectoryListBox4 = crea<DirectoryListBox>("DirectoryListBox4", nullptr, 0, 0, 10, 10);
  DirectoryListBox4->Visible = false;

  PageControl1->SetActivePage(TabSheet2);

  OnCreate = [this] { FormCreate(); };
  // Must be attached before FormCreate runs, since that may call elige on this list and count on
  // the whole chain of changes.
  DirectoryListBox1->OnChange = [this] { DirectoryListBox1Change(); };
  FileListBox1->OnChange = [this] { FileListBox1Change(); };
  DirectoryListBox4->OnChange = [this] { DirectoryListBox4Change(); };
  // Only a user's change reaches these: the code sets Edit3 and DirectoryListBox3 silently.
  Edit3->OnChange = opcion_desactivada;
  DirectoryListBox3->OnChange = opcion_desactivada;
  DriveComboBox2->OnChange = [this] { DriveComboBox2Change(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };

  // The menu's "Abrir Proyecto" hides the window, "Buscar Proyecto" toggles it.
  MuestraDirectoriosPlanos = [this](bool alterna, const std::string& carpeta) {
    // Done on each call, even one that hides the window, so Edit2 follows the menu's folder either
    // way.
    enlaza_unidad(carpeta);
    if (alterna && !Visible) {
      Show();
      BringToFront();
    } else {
      Hide();
    }
  };
  AlGuardarFormatoDXF = [this](const std::string& nombre) { muestra_formato_dxf(nombre); };
}

TQVpdForm2::~TQVpdForm2() {
  // Both hooks hold functions that captured this window; left in place, they would be called on a
  // destroyed object.
  MuestraDirectoriosPlanos = nullptr;
  AlGuardarFormatoDXF = nullptr;
  // Cleared only when it points to this window, so destroying another instance does not lose it.
  if (QVpdForm2 == this) QVpdForm2 = nullptr;
}

void TQVpdForm2::FormCreate() {
  const std::string actual = carpeta_actual();
  DriveComboBox1->SetDriveDe(actual);
  DriveComboBox2->SetDriveDe(actual);
  const std::string unidad1 = DriveComboBox1->Drive();
  const std::string unidad2 = DriveComboBox2->Drive();
  // Both drives must exist: if either is missing, neither list is filled and the controls of page
  // 2 stay hidden.
  if (!unidad1.empty() && !unidad2.empty() && existe_carpeta(unidad1) && existe_carpeta(unidad2)) {
    // Each list takes its drive at the current folder when it lies there. With a job open (the
    // command line's) the list only shows the folder: reading a "ZIR.OPC" there would drop it.
    const std::string inicial = bajo_raiz(actual, unidad1) ? actual : unidad1;
    if (hay_obra_planos()) {
      // These steps mirror DirectoryListBox1Change without emptying the work list or reading
      // "ZIR.OPC".
      DirectoryListBox1->SetDirectory(inicial);
      Edit2->Text = ruta_pantalla(DirectoryListBox1->Directory);
      FileListBox1->Directory = DirectoryListBox1->Directory;
      FileListBox1->refresca();
    } else {
      // With no job open the full chain runs, so a "ZIR.OPC" in the starting folder fills the work
      // list at once.
      DirectoryListBox1->elige(inicial);
    }
    // SetDirectory rather than elige: this list's OnChange is the "option disabled" message, which
    // would otherwise appear at creation.
    DirectoryListBox3->SetDirectory(bajo_raiz(actual, unidad2) ? actual : unidad2);
    DirectoryListBox3->Visible = true;
    DriveComboBox2->Visible = true;
  }
  if (ui::StatusBar* b = barra_estado_menu()) {
    if (b->Panels.size() < 3) b->Panels.resize(3);
    // A bar was found, so FormMenu is not null here. The third is rounded to whole pixels: a width
    // of 800 gives 267.
    const int tercio = static_cast<int>(std::lround(FormMenu->Width / 3.0));
    for (int i = 0; i < 3; ++i) b->Panels[static_cast<std::size_t>(i)].Width = tercio;
  }
}

void TQVpdForm2::enlaza_unidad(const std::string& carpeta) {
  DriveComboBox1->DirList = DirectoryListBox1;
  Edit2->Text = ruta_pantalla(carpeta);
}

void TQVpdForm2::muestra_formato_dxf(const std::string& nombre) { Edit4->Text = nombre; }

void TQVpdForm2::DirectoryListBox1Change() {
  // Emptied before the reading, because a folder without "ZIR.OPC" ends the chain early and must
  // not leave the previous project's works on offer.
  vacia_lista_obras_menu();
  Edit2->Text = ruta_pantalla(DirectoryListBox1->Directory);
  // Silent, so setting the drive from the folder does not send the folder list back to the drive's
  // root.
  DriveComboBox1->SetDriveDe(DirectoryListBox1->Directory);
  FileListBox1->Directory = DirectoryListBox1->Directory;
  FileListBox1->refresca();
  // The refreshed file list raises its change.
  FileListBox1Change();
}

void TQVpdForm2::FileListBox1Change() {
  lee_directorio_zir_opc();
  // Comes after the reading so that it has the last word: with no file matching the mask, the
  // chosen folder itself is shown as the project folder.
  if (FileListBox1->Items.Count() == 0) Edit3->Text = ruta_pantalla(DirectoryListBox1->Directory);
}

void TQVpdForm2::lee_directorio_zir_opc() {
  std::string carpeta;
  // The "::" selects the free function; without it the name would find this method, which takes no
  // arguments.
  switch (::lee_directorio_zir_opc(DirectoryListBox1->Directory, carpeta)) {
    // Not an error: the user passes through folders without the file while browsing. Edit3 and the
    // menu's panels keep their texts.
    case LecturaZirOpc::SinArchivo:
      return;
    case LecturaZirOpc::NoLegible:
      ui::servicios().dialogo_mensaje(kAvisoZirOpcNoEncontrado, ui::TipoMensaje::mtWarning,
                                      ui::mbOK);
      return;
    case LecturaZirOpc::Leida:
      break;
  }
  Edit3->Text = ruta_pantalla(carpeta);
  escribe_panel_menu(1, ruta_pantalla(carpeta));
  // An empty folder leaves the hidden list as it was. The work list is rebuilt even when the
  // folder is the one listed already: choosing the folder of "ZIR.OPC" emptied it.
  if (!carpeta.empty()) DirectoryListBox4->elige(carpeta);
}

void TQVpdForm2::DirectoryListBox4Change() {
  vacia_lista_obras_menu();
  // Written before the null check on the list, since the panel writer does its own check for a
  // menu window.
  escribe_panel_menu(2, kEligeUnaObra);
  ui::ComboBox* lista = lista_obras_menu();
  if (lista == nullptr) return;
  // The works come from lista_obras_planos for that folder, not from the lines DirectoryListBox4
  // holds.
  for (const std::string& obra : lista_obras_planos(DirectoryListBox4->Directory))
    lista->Items.Add(obra);
  lista->Repaint();
}

void TQVpdForm2::DriveComboBox2Change() {
  // The list takes the drive, and so answers as its own change does.
  DirectoryListBox3->elige(DriveComboBox2->Drive());
}

void TQVpdForm2::BitBtn1Click() {
  // Looked up at each click, so no pointer to the settings window is kept; when there is none, the
  // button does nothing.
  if (ui::Form* ajustes = ventana_de_nombre("form_dxf_properties")) {
    ajustes->Show();
    ajustes->BringToFront();
  }
}
