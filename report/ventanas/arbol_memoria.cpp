// The report tree frame: adding pieces, the include switch, editing in place, dragging and the
// ".Mem" report file.

#include "report/ventanas/arbol_memoria.hpp"

#include <initializer_list>

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace report {

namespace {

// The platform's key codes that the tree answers.
constexpr int kTeclaEspacio = 32;
constexpr int kTeclaSuprimir = 46;
constexpr int kTeclaF2 = 113;

// Icons of the tree, in the program folder.
const char* const kCarpetaIconos = "\\BitMaps\\Memoria\\";

// The file name without its folder (cut at the last "\" or "/").
std::string sin_carpeta(const std::string& ruta) {
  // A text without a separator, such as a plain title, comes back whole; a path that ends in a
  // separator gives an empty name.
  const auto barra = ruta.find_last_of("\\/");
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// Fills an image list with empty places and the icons read from the program folder at their
// indexes.
void llena_lista(ui::ImageList& lista, int cuenta,
                 std::initializer_list<std::pair<int, const char*>> iconos) {
  // Places without an icon still get an entry, because nodes refer to icons by position. In the
  // list of 11, leaving out 0 and 4 to 6 would shift the text icon from 7 to 3.
  for (int i = 0; i < cuenta; ++i) {
    const char* archivo = nullptr;
    for (const auto& [indice, nombre] : iconos)
      if (indice == i) archivo = nombre;
    if (archivo == nullptr)
      lista.AddBitmap("", 0, 0, {});
    else
      lista.AddFile(archivo, CarpetaPrograma + kCarpetaIconos + archivo);
  }
}

// Where a dropped node goes relative to the node under the mouse.
enum class Movimiento { Ninguno, Antes, PrimerHijo };

// Decides by kind alone. A piece (7 or more) enters a title as its first child and otherwise goes
// before the target. A title dropped on one of its own kind goes before it. Going one level up is
// listed kind by kind, since a bare "one less" would also let an annex title (4) into a level 3
// title.
Movimiento movimiento_de(int arrastrado, int destino) {
  if (arrastrado >= 7)
    return destino >= 1 && destino <= 6 ? Movimiento::PrimerHijo : Movimiento::Antes;
  if (arrastrado == destino && arrastrado >= 1 && arrastrado <= 6) return Movimiento::Antes;
  // A title of levels 2 and 3 (and of the annex kinds) goes into a title one level above it.
  const bool sube = (arrastrado == 2 || arrastrado == 3 || arrastrado == 5 || arrastrado == 6) &&
                    destino == arrastrado - 1;
  return sube ? Movimiento::PrimerHijo : Movimiento::Ninguno;
}

// The include switch of a node: cycles its state and carries it down and up the tree.
void conmuta(TFrArbolMemoria& f, ui::TreeNode* nodo) {
  nodo->SelectedIndex = nodo->ImageIndex;
  // The cycle is 1, 2, 3 and back to 1. For a node without children, RefrescaEstados turns the 2
  // into 3 at once, so such a node just alternates between excluded and included.
  nodo->StateIndex = nodo->StateIndex == EstadoExcluido  ? EstadoParcial
                     : nodo->StateIndex == EstadoParcial ? EstadoIncluido
                                                         : EstadoExcluido;
  // Down goes first because the upward step works out each ancestor from the states below it. At
  // state 2 the downward step does nothing, so the children keep their own choices.
  f.PropagaEstadoAbajo(nodo);
  f.PropagaEstadoArriba(nodo);
  f.RefrescaEstados();
}

}  // namespace

TFrArbolMemoria::TFrArbolMemoria() {
  Width = 320;
  Height = 360;
  ImageList1 = crea_componente<ui::ImageList>("ImageList1");
  llena_lista(*ImageList1, 11,
              {{1, "Titulo1.png"}, {2, "Titulo2.png"}, {3, "Titulo3.png"}, {7, "Texto.png"},
               {8, "Imagen.png"}, {9, "Documento.png"}, {10, "Listado.png"}});
  ImageList2 = crea_componente<ui::ImageList>("ImageList2");
  llena_lista(*ImageList2, 4,
              {{1, "Excluido.png"}, {2, "Parcial.png"}, {3, "Incluido.png"}});
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");
  SaveDialog1->Filter = "Archivos de memoria (*.Mem)|*.Mem";
  SaveDialog1->DefaultExt = "Mem";

  TreeView1 = crea<ui::TreeView>("TreeView1", nullptr, 0, 0, Width, Height);
  TreeView1->Align = ui::Alineacion::alClient;
  TreeView1->ReadOnly = false;
  TreeView1->DragMode = ui::TreeView::ModoArrastre::dmAutomatic;
  TreeView1->Images = ImageList1;
  TreeView1->StateImages = ImageList2;
  TreeView1->OnChange = [this](ui::TreeNode* n) { TreeView1Change(n); };
  TreeView1->OnClick = [this] { TreeView1Click(); };
  TreeView1->OnDragDrop = [this](ui::Control* o, int x, int y) { TreeView1DragDrop(o, x, y); };
  TreeView1->OnDragOver = [this](ui::Control* o, int x, int y, bool& a) {
    TreeView1DragOver(o, x, y, a);
  };
  TreeView1->OnEdited = [this](ui::TreeNode* n, std::string& s) { TreeView1Edited(n, s); };
  TreeView1->OnEditing = [this](ui::TreeNode* n, bool& p) { TreeView1Editing(n, p); };
  TreeView1->OnGetSelectedIndex = [this](ui::TreeNode* n) { TreeView1GetSelectedIndex(n); };
  TreeView1->OnKeyDown = [this](int& k) { TreeView1KeyDown(k); };
  TreeView1->OnKeyUp = [this](int& k) { TreeView1KeyUp(k); };
}

TFrArbolMemoria::~TFrArbolMemoria() = default;

// ------------------------------------------------------------------------------------------------
// Node data

TInfo* TFrArbolMemoria::Info(ui::TreeNode* nodo) {
  // The pointer form of any_cast gives nullptr when the node holds nothing or holds another type.
  // The result points into the node itself: writing through it changes the node, and it must not
  // be kept after the node is deleted.
  return nodo == nullptr ? nullptr : std::any_cast<TInfo>(&nodo->Objeto);
}

const TInfo* TFrArbolMemoria::Info(const ui::TreeNode* nodo) {
  return nodo == nullptr ? nullptr : std::any_cast<TInfo>(&nodo->Objeto);
}

int TFrArbolMemoria::Clase(const ui::TreeNode* nodo) {
  const TInfo* i = Info(nodo);
  return i == nullptr ? 0 : i->Clase;
}

int TFrArbolMemoria::CodigoEstilo(const ui::TreeNode* nodo) {
  const TInfo* i = Info(nodo);
  return i == nullptr ? 0 : i->Estilo;
}

std::string TFrArbolMemoria::Ruta(const ui::TreeNode* nodo) {
  const TInfo* i = Info(nodo);
  return i == nullptr ? std::string() : i->Ruta;
}

std::string TFrArbolMemoria::Nombre(const ui::TreeNode* nodo) {
  const TInfo* i = Info(nodo);
  return i == nullptr ? std::string() : i->Nombre;
}

std::string TFrArbolMemoria::Descripcion(const ui::TreeNode* nodo) {
  const TInfo* i = Info(nodo);
  return i == nullptr ? std::string() : i->Descripcion;
}

// ------------------------------------------------------------------------------------------------
// Adding and finding

void TFrArbolMemoria::ClaseDeArchivo(const std::string& archivo, int& clase, int& imagen) {
  // The extension is searched for anywhere in the upper-cased text, not just at its end, and the
  // first group that matches wins. So ".DOC" also takes "Informe.docx", and folder names count
  // when a full path is passed.
  const std::string n = mayusculas(archivo);
  auto alguno = [&n](std::initializer_list<const char*> textos) {
    for (const char* t : textos)
      if (contiene(n, t)) return true;
    return false;
  };
  if (alguno({".RTF", ".DOC", ".XLS"}) || alguno({".PDF", ".HTM", ".HTML", ".MHT"})) {
    clase = 101;
    imagen = 9;
  } else if (alguno({".JPG", ".BMP", ".EMF", ".GIF", ".TIFF", ".TIF", ".SVG"})) {
    clase = 100;  // pictures; vector charts are written as ".svg"
    imagen = 8;
  } else if (alguno({".TXT"})) {
    clase = 7;
    imagen = 7;
  } else {
    // Kind and image numbers are separate scales: this kind 8 uses image 10, while image 8 belongs
    // to the pictures of kind 100.
    clase = 8;
    imagen = 10;
  }
}

ui::TreeNode* TFrArbolMemoria::BuscaNodo(const std::string& texto) const {
  for (ui::TreeNode* n : TreeView1->Items.todos())
    if (n->Text == texto) return n;
  return nullptr;
}

int TFrArbolMemoria::ClaseDeNivel(int nivel) { return nivel >= 1 && nivel <= 3 ? nivel : 0; }

ui::TreeNode* TFrArbolMemoria::anade_nodo(ui::TreeNode* padre, const TInfo& info, int imagen) {
  // A null parent puts the node at the root. Objeto must receive exactly a TInfo, since Info
  // matches the stored type and would otherwise report a node without data.
  ui::TreeNode* n = TreeView1->Items.AddChild(padre, info.Nombre);
  n->Objeto = info;
  n->ImageIndex = imagen;
  n->SelectedIndex = imagen;
  n->StateIndex = EstadoIncluido;
  return n;
}

void TFrArbolMemoria::AnadeApartado(const TvTitulos& titulos, const std::string& archivo,
                                    unsigned char en_raiz, const std::string& descripcion) {
  int clase = 0, imagen = 0;
  ClaseDeArchivo(archivo, clase, imagen);
  // Kind and style code start out equal. The full path is kept beside the short name because the
  // ".Mem" file and the in-place editor use the path.
  const TInfo pieza{clase, clase, sin_carpeta(archivo), archivo, descripcion};
  ui::TreeNode* padre = nullptr;
  // With en_raiz other than 0 the titles are ignored and the parent stays null. Otherwise each
  // title becomes the parent of the next: for {"Cargas", "", "Viento"} in an empty tree, "Cargas"
  // is created at the root, level 2 is skipped, and "Viento" goes under "Cargas" with kind 3.
  if (en_raiz == 0) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
      const std::string& titulo = titulos[static_cast<std::size_t>(nivel - 1)];
      if (titulo.empty()) continue;
      // A title shown anywhere in the tree is reused where it stands.
      if (ui::TreeNode* existente = BuscaNodo(titulo)) {
        padre = existente;
      } else {
        const int k = ClaseDeNivel(nivel);
        padre = anade_nodo(padre, TInfo{k, k, titulo, titulo, ""}, k);
      }
    }
  }
  anade_nodo(padre, pieza, imagen);
}

// ------------------------------------------------------------------------------------------------
// Include switch

void TFrArbolMemoria::BorraNodoSeleccionado() {
  if (TreeView1->Selected != nullptr) TreeView1->Items.Delete(TreeView1->Selected);
}

void TFrArbolMemoria::RefrescaEstado(ui::TreeNode* nodo) {
  int estado = nodo->StateIndex;
  // A node without children has nothing below it that could be partly included, so 2 becomes 3.
  // This covers a title whose last child has been deleted or dragged away, once the states are
  // refreshed.
  if (estado == EstadoParcial && !nodo->HasChildren()) estado = EstadoIncluido;
  nodo->StateIndex = -1;
  nodo->StateIndex = estado;
}

void TFrArbolMemoria::RefrescaEstados() {
  for (ui::TreeNode* n : TreeView1->Items.todos()) RefrescaEstado(n);
  TreeView1->Invalidate();
}

bool TFrArbolMemoria::TodosIncluidos(const ui::TreeNode* nodo) {
  // The node's own state is not looked at, and a node without children gives true. A child at
  // state 2 does not decide by itself; the recursion goes on to look for the excluded node below
  // it.
  for (int i = 0; i < nodo->Count(); ++i) {
    const ui::TreeNode* h = nodo->Item(i);
    if (h->StateIndex == EstadoExcluido || !TodosIncluidos(h)) return false;
  }
  return true;
}

void TFrArbolMemoria::PropagaEstadoArriba(ui::TreeNode* nodo) {
  // Each ancestor is worked out from its whole subtree and gets 3 or 2, never 1. A title whose
  // children are all excluded therefore shows 2, and an excluded title leaves state 1 as soon as a
  // node below it is switched.
  for (ui::TreeNode* p = nodo->Parent(); p != nullptr; p = p->Parent())
    p->StateIndex = TodosIncluidos(p) ? EstadoIncluido : EstadoParcial;
}

void TFrArbolMemoria::PropagaEstadoAbajo(ui::TreeNode* nodo) {
  // State 2 does not say which children are in, so it is not passed down. States 1 and 3 overwrite
  // the whole subtree, and choices made there earlier are lost.
  if (nodo->StateIndex != EstadoExcluido && nodo->StateIndex != EstadoIncluido) return;
  for (int i = 0; i < nodo->Count(); ++i) {
    nodo->Item(i)->StateIndex = nodo->StateIndex;
    PropagaEstadoAbajo(nodo->Item(i));
  }
}

// ------------------------------------------------------------------------------------------------
// The ".Mem" report file

void TFrArbolMemoria::EscribeMemoria(const std::string& archivo) const {
  // The hierarchy is kept only by the order of the lines and the title prefixes, so the nodes must
  // be written in tree order. A title of kind 2 gives "..Cargas|I", one of kind 4 gives ". A
  // Planos|I", and a piece gives "a-C:\Obra\Tabla.html|I|" followed by its caption.
  std::vector<std::string> lineas{"[FORMATO MEMORIA]", "Descripción=", "Tamaño=A4", "",
                                  "[APARTADOS MEMORIA]"};
  static const char* const kPrefijos[] = {".", "..", "...", ". A ", ".. A ", "... A "};
  for (const ui::TreeNode* n : TreeView1->Items.todos()) {
    const TInfo* i = Info(n);
    if (i == nullptr) continue;
    // States 2 and 3 are both written as "|I": the file does not tell a partly included title from
    // a full one.
    const std::string marca = n->StateIndex == EstadoExcluido ? "|N" : "|I";
    const int k = i->Clase;
    // Kinds outside these ranges, such as 0 or 9 to 14, write no line.
    if (k >= 1 && k <= 6)
      lineas.push_back(kPrefijos[k - 1] + i->Ruta + marca);
    else if (k == 7 || k == 8 || (k >= 15 && k <= 22) || k == 100 || k == 101)
      lineas.push_back("a-" + i->Ruta + marca + "|" + i->Descripcion);
  }
  escribe_archivo_completo(archivo, lineas);
}

void TFrArbolMemoria::GuardaMemoria() {
  std::string programa, carpeta;
  separa_ruta_archivo(obten_ruta_ejecutable(), programa, carpeta);
  SaveDialog1->InitialDir = carpeta;
  // A name typed without an extension gets ".Mem"; one that has it, in any case, keeps it. The
  // dialog asks before an existing file is replaced.
  if (!SaveDialog1->Execute()) return;
  EscribeMemoria(SaveDialog1->FileName);
}

// ------------------------------------------------------------------------------------------------
// Tree events

void TFrArbolMemoria::TreeView1Change(ui::TreeNode* nodo) {
  if (nodo == nullptr) return;
  // The text is rebuilt from the node's data, so a text set directly on the node lasts only until
  // the next change. A new name has to be stored in TInfo to stay.
  nodo->Text = TreeView1->IsEditing() ? Ruta(nodo) : Nombre(nodo);
}

void TFrArbolMemoria::TreeView1Editing(ui::TreeNode* nodo, bool& permite) {
  permite = true;
  TreeView1Change(nodo);
}

void TFrArbolMemoria::TreeView1Edited(ui::TreeNode* nodo, std::string& texto) {
  // What was typed is the full path. It is stored whole, and `texto` is handed back as the short
  // name, which is what the tree goes on showing: "C:\Obra\Dos.html" leaves "Dos.html". Kind,
  // style code and icon stay as they were, even if the extension changes.
  if (TInfo* i = Info(nodo)) {
    i->Ruta = texto;
    i->Nombre = sin_carpeta(texto);
    texto = i->Nombre;
  }
  RefrescaEstados();
}

void TFrArbolMemoria::TreeView1GetSelectedIndex(ui::TreeNode* nodo) {
  nodo->SelectedIndex = nodo->ImageIndex;
}

void TFrArbolMemoria::TreeView1Click() {
  ui::TreeNode* n = TreeView1->Selected;
  if (n == nullptr) return;
  // The click event brings no coordinates, so the tree's last mouse position is tested. The test
  // only tells which part was hit; the node switched is the selected one.
  const ui::TreeView::Impacto i = TreeView1->GetHitTestInfoAt(TreeView1->RatonX, TreeView1->RatonY);
  if (i.en_estado)
    conmuta(*this, n);
  else if (i.en_elemento)
    n->SelectedIndex = n->ImageIndex;
}

void TFrArbolMemoria::TreeView1KeyDown(int& tecla) {
  // While a text is being edited the space bar belongs to the editor and must not switch the node.
  if (tecla == kTeclaEspacio && TreeView1->Selected != nullptr && !TreeView1->IsEditing())
    conmuta(*this, TreeView1->Selected);
}

void TFrArbolMemoria::TreeView1KeyUp(int& tecla) {
  ui::TreeNode* n = TreeView1->Selected;
  if (n == nullptr) return;
  // Both keys check that no edit is open. Without that, pressing Delete to remove a character of
  // the name would remove the whole node.
  if (tecla == kTeclaF2 && !TreeView1->IsEditing()) {
    // The user edits the full path (or title), not the name shown.
    n->Text = Ruta(n);
    TreeView1->EditText(n);
  } else if (tecla == kTeclaSuprimir && !TreeView1->IsEditing()) {
    BorraNodoSeleccionado();
  }
}

void TFrArbolMemoria::TreeView1DragOver(ui::Control* origen, int, int, bool& acepta) {
  // Accepts a drag from any tree view; the check that it is this very tree is made on dropping.
  acepta = origen != nullptr && origen->tipo() == ui::Tipo::TreeView;
}

void TFrArbolMemoria::TreeView1DragDrop(ui::Control* origen, int x, int y) {
  // Only this tree's own nodes move: its selected node is the one dragged.
  if (origen != TreeView1) return;
  ui::TreeNode* arrastrado = TreeView1->Selected;
  ui::TreeNode* destino = TreeView1->GetNodeAt(x, y);
  // A drop on the empty part of the tree has no target node and moves nothing.
  if (arrastrado == nullptr || destino == nullptr) return;
  switch (movimiento_de(Clase(arrastrado), Clase(destino))) {
    case Movimiento::Antes:
      TreeView1->Items.MoveTo(arrastrado, destino, ui::ModoNodo::naInsert);
      break;
    case Movimiento::PrimerHijo:
      TreeView1->Items.MoveTo(arrastrado, destino, ui::ModoNodo::naAddChildFirst);
      break;
    case Movimiento::Ninguno:
      break;
  }
  // The move may have taken the last child from a title at state 2, which must then go to 3.
  RefrescaEstados();
}

}  // namespace report
