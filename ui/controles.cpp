/*
 * Implements how the window layer's controls change state and tell the program about it. Methods
 * such as escribe, elige, marca and edita act as the user would: they update the fields first and
 * then run the event through despacha, while most plain setters only change state. Grids, lists
 * and trees keep side data (styles, colours, attributes, selection) that has to follow their rows
 * or nodes, and much of the code keeps the two in step. Tree nodes are owned by their parents
 * under a hidden root, and the view drops its pointers before nodes are destroyed. Progress and
 * status texts process pending messages so that they show during long work.
 */
#include "ui/controles.hpp"

#include <algorithm>

#include "common/avisos.hpp"
#include "common/tabla.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/form.hpp"

namespace ui {

namespace {

// An event without a handler is skipped; the others run through despacha rather than being called
// directly.
void ejecuta(const Evento& e) {
  if (e) despacha(e);
}

}  // namespace

// ------------------------------------------------------------------------------------------------

void Edit::escribe(const std::string& texto) {
  // Unchanged text stops here, so OnChange does not run and a refusal mark stays on.
  if (texto == Text) return;
  Text = texto;
  desmarca_campo(*this);  // the user is correcting what was refused
  ejecuta(OnChange);
}

void Memo::limpia_progreso() {
  Lines.Clear();
  Repaint();
  ::procesa_mensajes_pendientes();
}

void Memo::anade_linea_progreso(const std::string& texto) {
  Lines.Add(texto);
  Repaint();
  ::procesa_mensajes_pendientes();
}

void Memo::cambia_linea_progreso(int i, const std::string& texto) {
  // A line past the end is reached by adding blank ones: with 2 lines and i = 4, three are added
  // and the last of them is then replaced.
  if (i < 0) return;
  while (Lines.Count() <= i) Lines.Add("");
  Lines[i] = texto;
  Repaint();
  ::procesa_mensajes_pendientes();
}

RichEdit::RichEdit() {
  PlainText = false;
  // Keeps atributos_ at one entry per line when the list is changed directly through Lines.
  Lines.OnChange = [this] { ajusta_atributos(); };
}

void RichEdit::ajusta_atributos() {
  // Lines changed through the list keep the attributes of the lines that stay; new lines take the
  // control's font (only anade() gives other attributes).
  atributos_.resize(static_cast<std::size_t>(Lines.Count()), Font);
}

Fuente RichEdit::atributos(int i) const {
  if (i < 0 || i >= static_cast<int>(atributos_.size()))
    lanza_fuera_de_rango(i, 0, static_cast<long long>(atributos_.size()) - 1);
  return atributos_[static_cast<std::size_t>(i)];
}

void RichEdit::anade(const std::string& texto) {
  Lines.Add(texto);
  // Relies on Lines.Add having run ajusta_atributos through OnChange, so that back() is the entry
  // of the line just added.
  atributos_.back() = SelAttributes;
}

void RichEdit::borra() {
  Lines.Clear();
  atributos_.clear();
}

// ------------------------------------------------------------------------------------------------

void Button::Click() {
  // The handler runs before ModalResult is read, so it can still change the result this click
  // gives.
  ejecuta(OnClick);
  if (ModalResult != mrNone) {
    // Climbs through panels and other parents to the nearest form. With mrNone the form's own
    // result is left untouched.
    for (Control* c = this; c != nullptr; c = c->Parent()) {
      if (c->tipo() == Tipo::Form) {
        static_cast<Form*>(c)->ModalResult = ModalResult;
        break;
      }
    }
  }
}

void CheckBox::marca(bool valor) {
  if (valor == Checked) return;
  Checked = valor;
  ejecuta(OnClick);
}

void RadioGroup::elige(int indice) {
  // -1 is accepted and means no selection.
  if (indice < -1 || indice >= Items.Count()) lanza_fuera_de_rango(indice, -1, Items.Count() - 1);
  if (indice == ItemIndex) return;
  ItemIndex = indice;
  ejecuta(OnClick);
}

// Unlike RadioGroup::elige, choosing the current index again still runs both events, OnSelect
// before OnChange. Index -1 empties the text.
void ComboBox::elige(int indice) {
  if (indice < -1 || indice >= Items.Count()) lanza_fuera_de_rango(indice, -1, Items.Count() - 1);
  ItemIndex = indice;
  Text = indice >= 0 ? Items[indice] : std::string();
  desmarca_campo(*this);
  ejecuta(OnSelect);
  ejecuta(OnChange);
}

void ComboBox::escribe(const std::string& texto) {
  if (texto == Text) return;
  Text = texto;
  ItemIndex = -1;
  // The comparison respects case and the search runs to the end, so among equal items the last
  // gives the index: "a" in {"a", "b", "a"} gives 2. Text found in no item leaves -1.
  for (int i = 0; i < Items.Count(); ++i)
    if (Items[i] == texto) ItemIndex = i;
  desmarca_campo(*this);
  ejecuta(OnChange);
}

void ComboBox::Clear() {
  Items.Clear();
  ItemIndex = -1;
  Text.clear();
}

void ListBox::Clear() {
  Items.Clear();
  ItemIndex = -1;
  Selected.clear();
}

bool CheckListBox::Checked(int i) const {
  if (i < 0 || i >= Items.Count()) lanza_fuera_de_rango(i, 0, Items.Count() - 1);
  // marcados_ may be shorter than Items, because it grows only when a mark is set; an item beyond
  // its end reads as unchecked.
  return i < static_cast<int>(marcados_.size()) && marcados_[static_cast<std::size_t>(i)];
}

void CheckListBox::SetChecked(int i, bool valor) {
  if (i < 0 || i >= Items.Count()) lanza_fuera_de_rango(i, 0, Items.Count() - 1);
  if (static_cast<int>(marcados_.size()) < Items.Count())
    marcados_.resize(static_cast<std::size_t>(Items.Count()));
  marcados_[static_cast<std::size_t>(i)] = valor;
}

// Acts as the user's click: SetChecked alone runs no event.
void CheckListBox::marca(int i, bool valor) {
  SetChecked(i, valor);
  ejecuta(OnClickCheck);
}

// ------------------------------------------------------------------------------------------------

std::string ValueListEditor::Keys(int fila) const {
  // Rows count from 1 because row 0 holds the titles, hence the shift by one into Strings.
  if (fila < 1 || fila > Strings.Count()) lanza_fuera_de_rango(fila, 1, Strings.Count());
  return Strings.Names(fila - 1);
}

namespace {

// The value of a "key=value" line: what follows its first "=" ("" without one).
std::string valor_linea(const std::string& linea) {
  // Only the first "=" separates, so "a=b=c" has the value "b=c".
  const auto p = linea.find('=');
  return p == std::string::npos ? std::string() : linea.substr(p + 1);
}

}  // namespace

std::string ValueListEditor::Cells(int col, int fila) const {
  if (col < 0 || col > 1) lanza_fuera_de_rango(col, 0, 1);
  // The title row is answered before Keys, which would refuse row 0. A missing title reads as
  // empty.
  if (fila == 0) return col < TitleCaptions.Count() ? TitleCaptions[col] : std::string();
  const std::string clave = Keys(fila);
  // A row's own value, also when an earlier row has the same key but for case.
  return col == 0 ? clave : valor_linea(Strings[fila - 1]);
}

void ValueListEditor::SetCell(int col, int fila, std::string_view texto) {
  if (col < 0 || col > 1) lanza_fuera_de_rango(col, 0, 1);
  // Titles are filled up to the column asked for and do not run OnStringsChange, since the list
  // itself is unchanged.
  if (fila == 0) {
    while (TitleCaptions.Count() <= col) TitleCaptions.Add("");
    TitleCaptions[col] = std::string(texto);
    return;
  }
  if (fila < 1 || fila > Strings.Count()) lanza_fuera_de_rango(fila, 1, Strings.Count());
  const std::string clave = Strings.Names(fila - 1);
  const std::string valor = valor_linea(Strings[fila - 1]);
  // The line is rebuilt whole to keep its other half: on "b=5", writing "h" in column 0 gives
  // "h=5" and writing "7" in column 1 gives "b=7".
  Strings[fila - 1] =
      col == 0 ? std::string(texto) + "=" + valor : clave + "=" + std::string(texto);
  if (OnStringsChange) despacha(OnStringsChange);
}

void ValueListEditor::edita(int col, int fila, std::string_view texto) {
  // The row test keeps the title row, which has no colour, away from SetCellColor, whose call to
  // Keys would throw. The colour goes before the text, as the edit may change the key that colours
  // are matched by.
  if (fila >= 1 && fila <= Strings.Count()) SetCellColor(col, fila, clDefault);
  SetCell(col, fila, texto);
}

void ValueListEditor::SetCellColor(int col, int fila, TColor color) {
  const std::string clave = Keys(fila);
  const std::pair<int, int> celda{col, fila};
  if (color == clDefault)
    colores_.erase(celda);
  else
    colores_[celda] = {color, clave};
}

TColor ValueListEditor::CellColor(int col, int fila) const {
  const auto it = colores_.find({col, fila});
  if (it == colores_.end() || fila < 1 || fila > Strings.Count()) return clDefault;
  // A colour belongs to the row it was given to: once the list holds another key there, it goes.
  return Strings.Names(fila - 1) == it->second.clave ? it->second.color : clDefault;
}

// ------------------------------------------------------------------------------------------------

StringGrid::StringGrid() {
  Color = clWindow;
  // Cells are stored by row and then column, so every access indexes fila first, the reverse of
  // the (col, fila) order of the parameters.
  celdas_.assign(static_cast<std::size_t>(filas_),
                 std::vector<std::string>(static_cast<std::size_t>(columnas_)));
  anchos_.assign(static_cast<std::size_t>(columnas_), ancho_defecto_);
  altos_.assign(static_cast<std::size_t>(filas_), alto_defecto_);
}

void StringGrid::SetColCount(int n) {
  if (n < 0) n = 0;
  columnas_ = n;
  for (auto& fila : celdas_) fila.resize(static_cast<std::size_t>(n));
  // Style rows are only ever cut here, never widened, because a short one already means default
  // style for the rest.
  for (auto& fila : estilos_) fila.resize(std::min(fila.size(), static_cast<std::size_t>(n)));
  anchos_.resize(static_cast<std::size_t>(n), ancho_defecto_);
  // Brings the current column back inside: with FixedCols 1 and Col 5, a cut to 3 columns leaves
  // Col at 2.
  if (Col >= n) Col = std::max(FixedCols, n - 1);
}

// Resets every column, including those given their own width by SetColWidth; columns added later
// take this width too.
void StringGrid::SetDefaultColWidth(int ancho) {
  ancho_defecto_ = ancho;
  anchos_.assign(static_cast<std::size_t>(columnas_), ancho);
}

void StringGrid::SetDefaultRowHeight(int alto) {
  alto_defecto_ = alto;
  altos_.assign(static_cast<std::size_t>(filas_), alto);
}

void StringGrid::SetRowCount(int n) {
  if (n < 0) n = 0;
  filas_ = n;
  // Rows that stay keep their texts, and new ones come with columnas_ empty cells, so the table
  // stays rectangular.
  celdas_.resize(static_cast<std::size_t>(n),
                 std::vector<std::string>(static_cast<std::size_t>(columnas_)));
  if (estilos_.size() > static_cast<std::size_t>(n)) estilos_.resize(static_cast<std::size_t>(n));
  altos_.resize(static_cast<std::size_t>(n), alto_defecto_);
  if (Row >= n) Row = std::max(FixedRows, n - 1);
}

void StringGrid::comprueba(int col, int fila) const {
  if (col < 0 || col >= columnas_) lanza_fuera_de_rango(col, 0, columnas_ - 1);
  if (fila < 0 || fila >= filas_) lanza_fuera_de_rango(fila, 0, filas_ - 1);
}

const std::string& StringGrid::Cells(int col, int fila) const {
  comprueba(col, fila);
  return celdas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)];
}

// Writing through this reference runs no event and leaves the cell's colour alone; edita does both
// jobs.
std::string& StringGrid::Cells(int col, int fila) {
  comprueba(col, fila);
  return celdas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)];
}

int StringGrid::ColWidths(int col) const {
  if (col < 0 || col >= columnas_) lanza_fuera_de_rango(col, 0, columnas_ - 1);
  return anchos_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int ancho) {
  if (col < 0 || col >= columnas_) lanza_fuera_de_rango(col, 0, columnas_ - 1);
  anchos_[static_cast<std::size_t>(col)] = ancho;
}

int StringGrid::RowHeights(int fila) const {
  if (fila < 0 || fila >= filas_) lanza_fuera_de_rango(fila, 0, filas_ - 1);
  return altos_[static_cast<std::size_t>(fila)];
}

void StringGrid::SetRowHeight(int fila, int alto) {
  if (fila < 0 || fila >= filas_) lanza_fuera_de_rango(fila, 0, filas_ - 1);
  altos_[static_cast<std::size_t>(fila)] = alto;
}

std::vector<std::string> StringGrid::Cols(int col) const {
  if (col < 0 || col >= columnas_) lanza_fuera_de_rango(col, 0, columnas_ - 1);
  std::vector<std::string> r;
  for (const auto& fila : celdas_) r.push_back(fila[static_cast<std::size_t>(col)]);
  return r;
}

std::vector<std::string> StringGrid::Rows(int fila) const {
  if (fila < 0 || fila >= filas_) lanza_fuera_de_rango(fila, 0, filas_ - 1);
  return celdas_[static_cast<std::size_t>(fila)];
}

// Creates the style entry on demand, growing the store just far enough for this cell. The
// reference must be used at once, since a later call may move the entries. Callers that only read
// check the sizes instead, so that asking for a style allocates nothing.
StringGrid::Estilo& StringGrid::estilo(int col, int fila) {
  comprueba(col, fila);
  if (estilos_.size() <= static_cast<std::size_t>(fila))
    estilos_.resize(static_cast<std::size_t>(fila) + 1);
  auto& f = estilos_[static_cast<std::size_t>(fila)];
  if (f.size() <= static_cast<std::size_t>(col)) f.resize(static_cast<std::size_t>(col) + 1);
  return f[static_cast<std::size_t>(col)];
}

void StringGrid::SetCellColor(int col, int fila, TColor color) { estilo(col, fila).color = color; }

TColor StringGrid::CellColor(int col, int fila) const {
  comprueba(col, fila);
  // A row or column beyond the stored styles was never styled, and so has the default.
  if (static_cast<std::size_t>(fila) >= estilos_.size()) return clDefault;
  const auto& f = estilos_[static_cast<std::size_t>(fila)];
  return static_cast<std::size_t>(col) < f.size() ? f[static_cast<std::size_t>(col)].color
                                                  : clDefault;
}

void StringGrid::SetCellFont(int col, int fila, const Fuente& fuente) {
  // The grid keeps its own copy, so the caller's font may change or go afterwards.
  estilo(col, fila).fuente = std::make_unique<Fuente>(fuente);
}

// Null means that the cell has no font of its own. The grid owns the result, which is lost when
// the cell gets another font or its styles are cleared.
const Fuente* StringGrid::CellFont(int col, int fila) const {
  comprueba(col, fila);
  if (static_cast<std::size_t>(fila) >= estilos_.size()) return nullptr;
  const auto& f = estilos_[static_cast<std::size_t>(fila)];
  return static_cast<std::size_t>(col) < f.size() ? f[static_cast<std::size_t>(col)].fuente.get()
                                                  : nullptr;
}

void StringGrid::ClearCellStyles() { estilos_.clear(); }

void StringGrid::selecciona(int col, int fila) {
  comprueba(col, fila);
  bool puede = true;
  // The handler can veto the move by clearing puede, and while it runs Col and Row still hold the
  // previous cell.
  if (OnSelectCell) despacha([&] { OnSelectCell(col, fila, puede); });
  if (!puede) return;
  Col = col;
  Row = fila;
}

void StringGrid::edita(int col, int fila, const std::string& texto) {
  Cells(col, fila) = texto;
  // Only the colour of a refused value is taken off; a colour given for another purpose survives
  // the edit.
  if (CellColor(col, fila) == kColorCampoRechazado) SetCellColor(col, fila, clDefault);
  if (OnSetEditText) despacha([&] { OnSetEditText(col, fila, texto); });
}

// ------------------------------------------------------------------------------------------------

TabSheet* PageControl::Pages(int i) const {
  if (i < 0 || i >= PageCount()) lanza_fuera_de_rango(i, 0, PageCount() - 1);
  return paginas_[static_cast<std::size_t>(i)];
}

// Changes the page silently, and -1 leaves none active; elige is the path that runs OnChanging and
// OnChange.
void PageControl::SetActivePageIndex(int i) {
  if (i < -1 || i >= PageCount()) lanza_fuera_de_rango(i, -1, PageCount() - 1);
  activa_ = i;
}

// A sheet that is not among the pages gives -1 from IndexOf, which leaves no page active.
void PageControl::SetActivePage(TabSheet* pagina) { SetActivePageIndex(IndexOf(pagina)); }

void PageControl::elige(int i) {
  if (i < 0 || i >= PageCount()) lanza_fuera_de_rango(i, 0, PageCount() - 1);
  if (i == activa_) return;
  bool permite = true;
  // OnChanging runs with the old page still active and may refuse the change; OnChange runs once
  // the new one is in place.
  if (OnChanging) despacha([&] { OnChanging(permite); });
  if (!permite) return;
  activa_ = i;
  ejecuta(OnChange);
}

int PageControl::IndexOf(const TabSheet* pagina) const {
  for (std::size_t i = 0; i < paginas_.size(); ++i)
    if (paginas_[i] == pagina) return static_cast<int>(i);
  return -1;
}

int TabSheet::PageIndex() const { return pc_ == nullptr ? -1 : pc_->IndexOf(this); }

void TabSheet::SetPageControl(PageControl* pc) {
  if (pc_ == pc) return;
  if (pc_ != nullptr) {
    auto& v = pc_->paginas_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Keeps the active index within the remaining pages: with the last of three active, removing a
    // sheet takes it from 2 to 1, and removing the only sheet gives -1.
    if (pc_->activa_ >= pc_->PageCount()) pc_->activa_ = pc_->PageCount() - 1;
  }
  pc_ = pc;
  if (pc_ != nullptr) {
    pc_->paginas_.push_back(this);
    // The first sheet added becomes the active page; later ones do not disturb the choice.
    if (pc_->activa_ < 0) pc_->activa_ = 0;
    SetParent(pc_);
  }
}

// ------------------------------------------------------------------------------------------------

std::vector<ToolButton*> ToolBar::Buttons() const {
  std::vector<ToolButton*> r;
  for (Control* c : Controls())
    if (c->tipo() == Tipo::ToolButton) r.push_back(static_cast<ToolButton*>(c));
  return r;
}

void ToolButton::Click() {
  // Toggled before the handler, which therefore reads the new state.
  if (Style == Estilo::tbsCheck) Down = !Down;
  ejecuta(OnClick);
}

// ------------------------------------------------------------------------------------------------

TreeNode* TreeNode::Item(int i) const {
  if (i < 0 || i >= Count()) lanza_fuera_de_rango(i, 0, Count() - 1);
  return hijos_[static_cast<std::size_t>(i)].get();
}

// The place is found by searching the parent's children, so it costs time in proportion to their
// number and is correct after any insertion or removal.
int TreeNode::Index() const {
  if (padre_ == nullptr) return 0;
  for (std::size_t i = 0; i < padre_->hijos_.size(); ++i)
    if (padre_->hijos_[i].get() == this) return static_cast<int>(i);
  return -1;
}

TreeNode* TreeNode::getNextSibling() const {
  if (padre_ == nullptr) return nullptr;
  const int i = Index() + 1;
  return i < padre_->Count() ? padre_->hijos_[static_cast<std::size_t>(i)].get() : nullptr;
}

TreeNode* TreeNode::getPrevSibling() const {
  if (padre_ == nullptr) return nullptr;
  const int i = Index() - 1;
  return i >= 0 ? padre_->hijos_[static_cast<std::size_t>(i)].get() : nullptr;
}

int TreeNode::Level() const {
  int n = -1;  // the hidden root is level -1, first-level nodes 0
  // Counts ancestors from -1: a first-level node has only the hidden root above it and gives 0,
  // its child gives 1.
  for (const TreeNode* p = padre_; p != nullptr; p = p->padre_) ++n;
  return n;
}

void TreeNode::Expand(bool recursivo) {
  Expanded = true;
  if (recursivo)
    for (auto& h : hijos_) h->Expand(true);
}

void TreeNode::Collapse(bool recursivo) {
  Expanded = false;
  if (recursivo)
    for (auto& h : hijos_) h->Collapse(true);
}

// A node counts as containing itself. The search climbs from otro, so it needs that node and its
// ancestors still alive.
bool TreeNode::contiene(const TreeNode* otro) const {
  for (const TreeNode* p = otro; p != nullptr; p = p->padre_)
    if (p == this) return true;
  return false;
}

NodosArbol::NodosArbol() : raiz_(std::make_unique<TreeNode>()) {}
NodosArbol::~NodosArbol() = default;

namespace {
// Lists each node before its children, in the order a fully expanded tree shows them; the starting
// node is left out.
void recorre(const TreeNode* n, std::vector<TreeNode*>& r) {
  for (int i = 0; i < n->Count(); ++i) {
    r.push_back(n->Item(i));
    recorre(n->Item(i), r);
  }
}
}  // namespace

std::vector<TreeNode*> NodosArbol::todos() const {
  std::vector<TreeNode*> r;
  recorre(raiz_.get(), r);
  return r;
}

// Walks the whole tree on each call, so a loop should keep the result rather than ask again.
int NodosArbol::Count() const { return static_cast<int>(todos().size()); }

TreeNode* NodosArbol::GetFirstNode() const { return raiz_->getFirstChild(); }

void NodosArbol::Clear() {
  // The view lets go of its selected and edited nodes first, while their parent links can still be
  // followed.
  if (arbol_ != nullptr) arbol_->olvida(raiz_.get());
  raiz_->hijos_.clear();
  ++version_;
}

// A null parent means the hidden root. posicion must lie between 0 and the number of children; the
// new node goes before the one now at that place. The parent owns the node and the returned
// pointer is only borrowed.
TreeNode* NodosArbol::inserta(TreeNode* padre, int posicion, const std::string& texto) {
  TreeNode* p = padre == nullptr ? raiz_.get() : padre;
  auto n = std::make_unique<TreeNode>();
  n->Text = texto;
  n->padre_ = p;
  TreeNode* r = n.get();
  p->hijos_.insert(p->hijos_.begin() + posicion, std::move(n));
  ++version_;
  return r;
}

// Adds at the end of hermano's level, not right after it; without a sibling the node goes last on
// the first level.
TreeNode* NodosArbol::Add(TreeNode* hermano, const std::string& texto) {
  TreeNode* padre = hermano == nullptr ? nullptr : hermano->Parent();
  TreeNode* p = padre == nullptr ? raiz_.get() : padre;
  return inserta(padre, p->Count(), texto);
}

TreeNode* NodosArbol::Insert(TreeNode* hermano, const std::string& texto) {
  if (hermano == nullptr) return inserta(nullptr, 0, texto);
  // Taking hermano's own index puts the new node just before it.
  return inserta(hermano->Parent(), hermano->Index(), texto);
}

TreeNode* NodosArbol::AddChildFirst(TreeNode* padre, const std::string& texto) {
  return inserta(padre, 0, texto);
}

TreeNode* NodosArbol::AddChild(TreeNode* padre, const std::string& texto) {
  TreeNode* p = padre == nullptr ? raiz_.get() : padre;
  return inserta(padre, p->Count(), texto);
}

void NodosArbol::Delete(TreeNode* nodo) {
  if (nodo == nullptr || nodo == raiz_.get()) return;
  // Must come before the erase, which destroys the node with its whole subtree and would leave the
  // view's pointers dangling.
  if (arbol_ != nullptr) arbol_->olvida(nodo);
  TreeNode* p = nodo->padre_;
  auto& v = p->hijos_;
  v.erase(std::remove_if(v.begin(), v.end(), [nodo](const auto& h) { return h.get() == nodo; }),
          v.end());
  ++version_;
}

bool NodosArbol::MoveTo(TreeNode* nodo, TreeNode* destino, ModoNodo modo) {
  // A node cannot go under itself or a descendant: the branch would become its own ancestor and be
  // cut off from the root.
  if (nodo == nullptr || nodo == raiz_.get() || (destino != nullptr && nodo->contiene(destino)))
    return false;
  // The new parent and the place among its children, found before the node leaves its own.
  const bool hijo = modo == ModoNodo::naAddChild || modo == ModoNodo::naAddChildFirst;
  TreeNode* padre = destino == nullptr ? raiz_.get() : hijo ? destino : destino->padre_;
  auto& origen = nodo->padre_->hijos_;
  auto it =
      std::find_if(origen.begin(), origen.end(), [nodo](const auto& h) { return h.get() == nodo; });
  // Ownership is taken out before the erase, so the node and its subtree survive the move at the
  // same address and pointers to them, such as Selected, remain good.
  std::unique_ptr<TreeNode> propio = std::move(*it);
  origen.erase(it);
  int posicion = 0;
  switch (modo) {
    case ModoNodo::naAdd:
    case ModoNodo::naAddChild:
      posicion = padre->Count();
      break;
    case ModoNodo::naAddFirst:
    case ModoNodo::naAddChildFirst:
      posicion = 0;
      break;
    case ModoNodo::naInsert:
      // Measured after the node has left its old place, which matters within one parent: moving A
      // before C in A, B, C finds C at 1 in B, C and gives B, A, C.
      posicion = destino == nullptr ? 0 : destino->Index();
      break;
  }
  propio->padre_ = padre;
  padre->hijos_.insert(padre->hijos_.begin() + posicion, std::move(propio));
  ++version_;
  return true;
}

TreeView::TreeView() {
  Color = clWindow;
  // Lets the node list reach olvida when it deletes nodes.
  Items.arbol_ = this;
}

// Covers the whole branch, since a selected or edited node may lie anywhere below the deleted one.
void TreeView::olvida(const TreeNode* borrado) {
  if (Selected != nullptr && borrado->contiene(Selected)) Selected = nullptr;
  if (editando_ != nullptr && borrado->contiene(editando_)) editando_ = nullptr;
}

void TreeView::elige(TreeNode* nodo) {
  Selected = nodo;
  // A null node clears the selection: this event is skipped for it, but OnChange still runs and
  // receives null.
  if (nodo != nullptr && OnGetSelectedIndex) despacha([&] { OnGetSelectedIndex(nodo); });
  if (OnChange) despacha([&] { OnChange(nodo); });
  ejecuta(OnClick);
}

void TreeView::FullExpand() {
  for (TreeNode* n : Items.todos()) n->Expanded = true;
}

TreeView::Impacto TreeView::GetHitTestInfoAt(int x, int y) const {
  return ImpactoEn ? ImpactoEn(x, y) : Impacto{};
}

bool TreeView::EditText(TreeNode* nodo) {
  if (nodo == nullptr || ReadOnly) return false;
  // The tree counts as editing while OnEditing runs, as the platform's did.
  editando_ = nodo;
  bool permite = true;
  // A handler whose request ended early counts as a refusal, whatever it left in permite.
  if (OnEditing && !despacha([&] { OnEditing(nodo, permite); })) permite = false;
  // editando_ differs from nodo when the handler deleted the node or ended the edit; a different
  // edit begun meanwhile is left alone.
  if (!permite || editando_ != nodo) {
    if (editando_ == nodo) editando_ = nullptr;
    return false;
  }
  return true;
}

void TreeView::EndEdit(const std::string& texto, bool cancela) {
  TreeNode* nodo = editando_;
  if (nodo == nullptr) return;
  // Cleared before OnEdited runs, so a nested EndEdit finds nothing to finish and the handler may
  // start another edit.
  editando_ = nullptr;
  if (cancela) return;
  std::string s = texto;
  bool terminado = true;
  if (OnEdited) terminado = despacha([&] { OnEdited(nodo, s); });
  // The handler may have deleted the node; a request it ended keeps the node's text.
  if (!terminado) return;
  // Only the pointer is compared against the live nodes, so a node that has been deleted is not
  // read. The text stored is s, which the handler may have altered.
  const std::vector<TreeNode*> nodos = Items.todos();
  if (std::find(nodos.begin(), nodos.end(), nodo) != nodos.end()) nodo->Text = s;
}

bool TreeView::suelta(Control* origen, int x, int y) {
  bool acepta = false;
  // The drop is refused unless this handler accepts it, so a tree without OnDragOver takes
  // nothing.
  if (OnDragOver) despacha([&] { OnDragOver(origen, x, y, acepta); });
  if (!acepta) return false;
  if (OnDragDrop) despacha([&] { OnDragDrop(origen, x, y); });
  return true;
}

// ------------------------------------------------------------------------------------------------
// Roll-out

void RollOut::SetCollapsed(bool plegado) {
  if (plegado == plegado_) return;
  // A reference to the dimension that folds, so the code below serves both placements.
  int& tamano = Placement == Colocacion::plTop ? Height : Width;
  if (plegado) {
    // The size is saved at each collapse, so a panel resized while open returns to its latest
    // size.
    tamano_expandido_ = tamano;
    tamano = TamanoCabecera;
  } else {
    tamano = tamano_expandido_;
  }
  plegado_ = plegado;
  // Called directly, after the new state is in place. Code that sets the state gets any exception
  // from the handler itself, whereas pulsa_cabecera wraps the whole change in despacha.
  const Evento& e = plegado ? OnCollapse : OnExpand;
  if (e) e();
}

int RollOut::TamanoExpandido() const {
  if (plegado_) return tamano_expandido_;
  return Placement == Colocacion::plTop ? Height : Width;
}

void RollOut::pulsa_cabecera() {
  // The result is not looked at, so OnClick runs after the fold even if its handler ended early.
  despacha([this] { SetCollapsed(!plegado_); });
  ejecuta(OnClick);
}

// ---------------------------------------------------------------------------------------------
// StatusBar

void StatusBar::muestra_estado(const std::string& texto) {
  // A bar without panels shows its simple text; otherwise the first panel takes the message and
  // the others keep theirs.
  if (Panels.empty())
    SimpleText = texto;
  else
    Panels[0].Text = texto;
  Repaint();
  // The desktop applies the change and paints it before the caller's work goes on.
  ::procesa_mensajes_pendientes();
}

// Shares the bar's width among its panels in one of three ways: the widths asked for when they
// fit, the needed widths plus part of the surplus when only those fit, or a common upper limit
// when not even those do. The last panel then takes what is left. Given widths {100, 100}, needs
// {40, 60} and a bar of 300, the result is {100, 200}.
std::vector<int> reparte_paneles(const std::vector<int>& dados, const std::vector<int>& necesarios,
                                 int ancho) {
  // Panels without a partner in the other list are ignored.
  const std::size_t n = std::min(dados.size(), necesarios.size());
  std::vector<int> r(n, 0);
  if (n == 0) return r;
  const long long total = std::max(0, ancho);
  // What each panel needs and what it asks for; sums in 64 bits.
  std::vector<long long> necesita(n), pide(n);
  long long suma_necesita = 0, suma_pide = 0;
  for (std::size_t i = 0; i < n; ++i) {
    necesita[i] = std::max(0, necesarios[i]);
    // No panel asks for less than its text needs. The last asks for just that, since it receives
    // the remaining width at the end anyway.
    pide[i] = i + 1 < n ? std::max<long long>(necesita[i], std::max(0, dados[i])) : necesita[i];
    suma_necesita += necesita[i];
    suma_pide += pide[i];
  }
  if (suma_pide <= total) {
    for (std::size_t i = 0; i < n; ++i) r[i] = static_cast<int>(pide[i]);
  } else if (suma_necesita <= total) {
    // What is left beyond the texts, shared by cumulative rounding so that nothing is lost.
    const long long holgura = suma_pide - suma_necesita, sobra = total - suma_necesita;
    long long acumulada = 0, repartido = 0;
    for (std::size_t i = 0; i < n; ++i) {
      acumulada += pide[i] - necesita[i];
      // With {100, 80, 50} given, {40, 50, 30} needed and a width of 160, 40 is shared over a
      // slack of 90: the running share is 26, 40, 40, which gives {66, 64, 30}, exactly 160.
      const long long hasta = acumulada * sobra / holgura;
      r[i] = static_cast<int>(necesita[i] + hasta - repartido);
      repartido = hasta;
    }
  } else {
    // The common width: the narrowest texts whole while the rest share what remains equally.
    std::vector<long long> orden = necesita;
    std::sort(orden.begin(), orden.end());
    long long queda = total, tope = 0, resto = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const long long quedan = static_cast<long long>(n - k);
      // Stops at the first text wider than an equal share of what remains. This must happen in
      // this branch, because the needs add up to more than total.
      if (orden[k] * quedan > queda) {
        tope = queda / quedan;
        resto = queda % quedan;
        break;
      }
      queda -= orden[k];
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (necesita[i] <= tope) {
        r[i] = static_cast<int>(necesita[i]);
      } else {
        // The remainder goes out one pixel at a time from the left: needs {20, 100, 90} in 121
        // leave 101 for two, so tope is 50, resto is 1 and the result is {20, 51, 50}.
        r[i] = static_cast<int>(tope + (resto > 0 ? 1 : 0));
        if (resto > 0) --resto;
      }
    }
  }
  // The last panel over the rest of the bar.
  long long antes = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) antes += r[i];
  // This widens the last panel only in the first case, as the other two already add up to total.
  r[n - 1] = static_cast<int>(std::max(0LL, total - antes));
  return r;
}

}  // namespace ui
