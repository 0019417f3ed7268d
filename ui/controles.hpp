#pragma once
// The plain controls: labels, edits, memos and rich edits, buttons, check boxes, radio groups,
// combo and list boxes, value-list editors, string grids, page controls, panels, group boxes,
// roll-outs, splitters, status and tool bars, tree views. Plain state with the original's property
// names; methods only where the suite needs behaviour.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "ui/cadenas.hpp"
#include "ui/control.hpp"

namespace ui {

class ImageList;

// ------------------------------------------------------------------------------------------------
// Texts

class Label : public Control {
 public:
  Tipo tipo() const override { return Tipo::Label; }
  bool AutoSize = true;
  bool WordWrap = false;
  bool Transparent = false;
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;
  Control* FocusControl = nullptr;
};

class Edit : public Control {
 public:
  Edit() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::Edit; }
  std::string Text;
  bool ReadOnly = false;
  int MaxLength = 0;
  char PasswordChar = 0;
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;
  Evento OnChange;
  // Sets the text as the user typing would: when the text changes, the mark of a refusal goes
  // (ui/campos_numericos.hpp) and OnChange runs.
  void escribe(const std::string& texto);
  void Clear() { escribe(""); }
};

// An edit with its own caption label above it.
class LabeledEdit : public Edit {
 public:
  Tipo tipo() const override { return Tipo::LabeledEdit; }
  struct Etiqueta {
    std::string Caption;
  } EditLabel;
};

// Paragraph of a rich edit: its text with the attributes it was written with.
struct Parrafo {
  std::string texto;
  Fuente fuente;
};

class Memo : public Control, public SalidaProgreso {
 public:
  Memo() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::Memo; }
  Cadenas Lines;
  bool ReadOnly = false;
  bool WordWrap = true;
  enum class Barras { ssNone, ssHorizontal, ssVertical, ssBoth } ScrollBars = Barras::ssNone;
  int SelStart = 0;
  Evento OnChange;
  void Clear() { Lines.Clear(); }
  std::string Text() const { return Lines.Text(); }
  // The engines' progress lines, each shown at once.
  void limpia_progreso() override;
  void anade_linea_progreso(const std::string& texto) override;
  void cambia_linea_progreso(int i, const std::string& texto) override;
};

// A rich edit: lines as a memo's, plus the attributes of each paragraph. `SelAttributes` are the
// attributes given to the text added next.
class RichEdit : public Memo {
 public:
  RichEdit();
  Tipo tipo() const override { return Tipo::RichEdit; }
  bool PlainText = false;
  Fuente SelAttributes;
  // The attributes of line i (the control's font for lines added without attributes).
  Fuente atributos(int i) const;
  // Appends a paragraph with the current SelAttributes.
  void anade(const std::string& texto);
  // Clears text and attributes.
  void borra();

 private:
  std::vector<Fuente> atributos_;  // one per line, kept in step with Lines
  void ajusta_atributos();
};

// ------------------------------------------------------------------------------------------------
// Buttons and choices

class Button : public Control {
 public:
  Tipo tipo() const override { return Tipo::Button; }
  int ModalResult = 0;
  bool Default = false;
  bool Cancel = false;
  // The user's click: runs OnClick through the dispatch and, for a button with a modal result,
  // sets its form's ModalResult.
  void Click();
};

class SpeedButton : public Button {
 public:
  Tipo tipo() const override { return Tipo::SpeedButton; }
  bool Flat = false;
  bool Down = false;
  bool AllowAllUp = false;
  int GroupIndex = 0;
  std::string Glyph;  // picture file of the button, when it has one
};

class BitBtn : public Button {
 public:
  Tipo tipo() const override { return Tipo::BitBtn; }
  std::string Glyph;
  enum class Clase {
    bkCustom,
    bkOK,
    bkCancel,
    bkYes,
    bkNo,
    bkHelp,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
  } Kind = Clase::bkCustom;
};

class CheckBox : public Control {
 public:
  Tipo tipo() const override { return Tipo::CheckBox; }
  bool Checked = false;
  AlineacionTexto Alignment = AlineacionTexto::taRightJustify;
  // Changes the state as the user would: OnClick runs when it changes.
  void marca(bool valor);
};

class RadioButton : public CheckBox {
 public:
  Tipo tipo() const override { return Tipo::RadioButton; }
};

class RadioGroup : public Control {
 public:
  Tipo tipo() const override { return Tipo::RadioGroup; }
  Cadenas Items;
  int ItemIndex = -1;
  int Columns = 1;
  // Selects an item as the user would: OnClick runs when the index changes.
  void elige(int indice);
};

class ComboBox : public Control {
 public:
  ComboBox() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::ComboBox; }
  enum class Estilo { csDropDown, csSimple, csDropDownList } Style = Estilo::csDropDown;
  Cadenas Items;
  int ItemIndex = -1;
  std::string Text;
  int DropDownCount = 8;
  bool Sorted = false;
  ImageList* Images = nullptr;
  Evento OnChange, OnSelect, OnDropDown, OnCloseUp;
  // Selects an item as the user would: Text follows, the mark of a refusal goes, then OnSelect and
  // OnChange run.
  void elige(int indice);
  // Sets the text as typed; when it changes, the mark of a refusal goes and OnChange runs.
  void escribe(const std::string& texto);
  void Clear();
};

// The combo with images of the original (same behaviour here).
using ComboBoxEx = ComboBox;
// The button group of the original: a set of buttons of which one is chosen (ItemIndex).
using ButtonGroup = RadioGroup;

class ListBox : public Control {
 public:
  ListBox() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::ListBox; }
  Cadenas Items;
  int ItemIndex = -1;
  bool MultiSelect = false;
  bool Sorted = false;
  std::vector<bool> Selected;  // kept as long as Items when MultiSelect is used
  void Clear();
};

class CheckListBox : public ListBox {
 public:
  Tipo tipo() const override { return Tipo::CheckListBox; }
  // Checked state of item i (false for items never checked).
  bool Checked(int i) const;
  void SetChecked(int i, bool valor);
  Evento OnClickCheck;
  // Toggles as the user would: OnClickCheck runs.
  void marca(int i, bool valor);

 private:
  std::vector<bool> marcados_;
};

// A two-column grid of "key=value" lines with title captions.
class ValueListEditor : public Control {
 public:
  ValueListEditor() { Color = clWindow; }
  Tipo tipo() const override { return Tipo::ValueListEditor; }
  Cadenas Strings;
  Cadenas TitleCaptions{"Clave", "Valor"};
  bool KeyReadOnly = false;
  std::vector<int> ColWidths{150, 150};
  int RowCount() const { return Strings.Count() + 1; }
  std::string Keys(int fila) const;  // fila from 1
  std::string Values(std::string_view clave) const { return Strings.Values(clave); }
  void SetValue(std::string_view clave, std::string_view valor) { Strings.SetValue(clave, valor); }
  // Cells[col][row] as the original: row 0 holds the titles, col 0 the keys, col 1 the values.
  std::string Cells(int col, int fila) const;
  void SetCell(int col, int fila, std::string_view texto);
  // The selected row (from 1), as the user or a refusal leaves it.
  int Row = 1;
  // Types into a cell as the user would: the cell's colour goes (a refused value being corrected),
  // then SetCell.
  void edita(int col, int fila, std::string_view texto);
  // Colour of a cell of row `fila` (from 1; a key beyond the list throws ErrorRango), what the
  // original drew in its cell-drawing handler: the refusal of a row's value marks that cell
  // (ui/campos_numericos.hpp). A colour stays with the key its row had: once the list holds
  // another key at that row, CellColor gives clDefault. clDefault clears it.
  void SetCellColor(int col, int fila, TColor color);
  TColor CellColor(int col, int fila) const;  // clDefault when none was set
  Evento OnStringsChange;

 private:
  struct ColorCelda {
    TColor color;
    std::string clave;
  };
  std::map<std::pair<int, int>, ColorCelda> colores_;  // by (col, row)
};

// ------------------------------------------------------------------------------------------------
// String grid

class StringGrid : public Control {
 public:
  StringGrid();
  Tipo tipo() const override { return Tipo::StringGrid; }

  int ColCount() const { return columnas_; }
  int RowCount() const { return filas_; }
  // Resizing keeps the cells that remain, new cells are empty.
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols = 1;
  int FixedRows = 1;
  // Setting the default width or height gives it to every column or row, as the original did.
  int DefaultColWidth() const { return ancho_defecto_; }
  void SetDefaultColWidth(int ancho);
  int DefaultRowHeight() const { return alto_defecto_; }
  void SetDefaultRowHeight(int alto);
  int Col = 1, Row = 1;    // the selected cell
  bool Editing = false;    // the original's goEditing option
  bool RowSelect = false;  // the original's goRowSelect option
  TColor FixedColor = clBtnFace;

  // Cells(col, row): an index outside the grid throws ErrorRango.
  const std::string& Cells(int col, int fila) const;
  std::string& Cells(int col, int fila);
  void SetCell(int col, int fila, std::string_view texto) { Cells(col, fila) = std::string(texto); }
  int ColWidths(int col) const;
  void SetColWidth(int col, int ancho);
  int RowHeights(int fila) const;
  void SetRowHeight(int fila, int alto);
  // The lines of a column or row (the original's Cols[] and Rows[]).
  std::vector<std::string> Cols(int col) const;
  std::vector<std::string> Rows(int fila) const;

  // Per-cell colours and fonts (what the original drew in its cell-drawing handlers).
  void SetCellColor(int col, int fila, TColor color);
  TColor CellColor(int col, int fila) const;  // clDefault when none was set
  void SetCellFont(int col, int fila, const Fuente& fuente);
  const Fuente* CellFont(int col, int fila) const;  // nullptr when none was set
  void ClearCellStyles();

  std::function<void(int col, int fila, bool& puede)> OnSelectCell;
  std::function<void(int col, int fila, const std::string& valor)> OnSetEditText;
  // Selects a cell as the user would (OnSelectCell may refuse).
  void selecciona(int col, int fila);
  // Types a value into a cell as the user would: the cell changes (and loses the mark of a refusal,
  // ui/campos_numericos.hpp), then OnSetEditText runs.
  void edita(int col, int fila, const std::string& texto);

 private:
  void comprueba(int col, int fila) const;
  int columnas_ = 5, filas_ = 5;
  int ancho_defecto_ = 64, alto_defecto_ = 24;
  std::vector<std::vector<std::string>> celdas_;  // [fila][col]
  std::vector<int> anchos_, altos_;
  struct Estilo {
    TColor color = clDefault;
    std::unique_ptr<Fuente> fuente;
  };
  std::vector<std::vector<Estilo>> estilos_;  // [fila][col], grown on demand
  Estilo& estilo(int col, int fila);
};

// ------------------------------------------------------------------------------------------------
// Containers

class TabSheet;

class PageControl : public Control {
 public:
  Tipo tipo() const override { return Tipo::PageControl; }
  ImageList* Images = nullptr;
  bool MultiLine = false;
  // Side of the control the tabs are on.
  enum class PosicionPestanas {
    tpTop,
    tpBottom,
    tpLeft,
    tpRight
  } TabPosition = PosicionPestanas::tpTop;
  Evento OnChange;
  std::function<void(bool& permite)> OnChanging;

  int PageCount() const { return static_cast<int>(paginas_.size()); }
  TabSheet* Pages(int i) const;  // ErrorRango outside
  int ActivePageIndex() const { return activa_; }
  TabSheet* ActivePage() const { return activa_ < 0 ? nullptr : paginas_[activa_]; }
  // Selects a page from code (no OnChanging/OnChange, as the original).
  void SetActivePageIndex(int i);
  void SetActivePage(TabSheet* pagina);
  // Selects a page as the user clicking its tab: OnChanging may refuse, then OnChange runs.
  void elige(int i);
  int IndexOf(const TabSheet* pagina) const;

 private:
  friend class TabSheet;
  std::vector<TabSheet*> paginas_;
  int activa_ = -1;
};

class TabSheet : public Control {
 public:
  Tipo tipo() const override { return Tipo::TabSheet; }
  bool TabVisible = true;
  int ImageIndex = -1;
  PageControl* PageControlPadre() const { return pc_; }
  int PageIndex() const;
  // Joins the page control (the page is appended) — called once after creation.
  void SetPageControl(PageControl* pc);

 private:
  PageControl* pc_ = nullptr;
};

class Panel : public Control {
 public:
  Tipo tipo() const override { return Tipo::Panel; }
  enum class Bisel { bvNone, bvLowered, bvRaised, bvSpace };
  Bisel BevelOuter = Bisel::bvRaised;
  Bisel BevelInner = Bisel::bvNone;
  bool AutoSize = false;
  AlineacionTexto Alignment = AlineacionTexto::taCenter;
};

class GroupBox : public Control {
 public:
  Tipo tipo() const override { return Tipo::GroupBox; }
};

class ScrollBox : public Control {
 public:
  Tipo tipo() const override { return Tipo::ScrollBox; }
};

// A roll-out: a panel under a clickable header that shows its caption and folds the panel's
// children away. Collapsed, it keeps only its header, `TamanoCabecera` pixels high (header on top)
// or wide (header on the left), and remembers the size it had expanded, which expanding gives back.
// Folding never touches the children's own Visible flags: they are just not shown (Showing() is
// false for them and they do not take the focus). Children are placed in the roll-out's own
// coordinates, under or beside the header.
class RollOut : public Control {
 public:
  Tipo tipo() const override { return Tipo::RollOut; }
  static constexpr int TamanoCabecera = 22;
  enum class Colocacion { plTop, plLeft } Placement = Colocacion::plTop;

  bool Collapsed() const { return plegado_; }
  // Folds or unfolds from code: when the state changes, the size changes (Height for a header on
  // top, Width for one on the left) and OnCollapse or OnExpand runs (an exception reaches the
  // caller); nothing happens when the state is already that one.
  void SetCollapsed(bool plegado);
  void Collapse() { SetCollapsed(true); }
  void Expand() { SetCollapsed(false); }
  // The size (height or width, by the placement) the roll-out has expanded: its current one while
  // expanded, the remembered one while collapsed.
  int TamanoExpandido() const;
  bool muestra_hijos() const override { return !plegado_; }

  Evento OnCollapse, OnExpand;
  // The user's click on the header: the state toggles (OnCollapse or OnExpand), then OnClick runs,
  // each through the dispatch.
  void pulsa_cabecera();

 private:
  bool plegado_ = false;
  int tamano_expandido_ = 0;
};

class Splitter : public Control {
 public:
  Tipo tipo() const override { return Tipo::Splitter; }
  int MinSize = 30;
  Evento OnMoved;
};

class Bevel : public Control {
 public:
  Tipo tipo() const override { return Tipo::Bevel; }
};

class ProgressBar : public Control {
 public:
  Tipo tipo() const override { return Tipo::ProgressBar; }
  int Min = 0, Max = 100, Position = 0;
};

class TrackBar : public Control {
 public:
  Tipo tipo() const override { return Tipo::TrackBar; }
  int Min = 0, Max = 10, Position = 0;
  Evento OnChange;
};

class UpDown : public Control {
 public:
  Tipo tipo() const override { return Tipo::UpDown; }
  int Min = 0, Max = 100, Position = 0, Increment = 1;
  Control* Associate = nullptr;
};

// ------------------------------------------------------------------------------------------------
// Bars

struct StatusPanel {
  std::string Text;
  int Width = 50;
};

class StatusBar : public Control, public SalidaEstado {
 public:
  StatusBar() { Align = Alineacion::alBottom; }
  Tipo tipo() const override { return Tipo::StatusBar; }
  std::vector<StatusPanel> Panels;
  bool SimplePanel = false;
  std::string SimpleText;
  // The engines' progress text: panel 0 (the simple text of a bar without panels), repainted at
  // once.
  void muestra_estado(const std::string& texto) override;
};

// The widths on screen, in pixels and in order, of the panels of a bar whose panels' room adds up
// to `ancho`: panel i was given the width `dados[i]` and shows its text whole in `necesarios[i]`
// (one entry per panel in both; negative values count as 0). A panel's text sets its width where
// the bar has room:
// - room for every text and every given width: each panel but the last as wide as it was given or
//   as its text, whichever is wider, and the last one over the rest of the bar;
// - room for the texts only: each panel shows its text whole and shares what is left in proportion
//   to what it was given beyond its text (the last panel's given width counts for nothing);
// - no room for the texts: the texts narrower than one common width show whole and the wider ones
//   are cut to that width, so a short text is never cut to make room for a long one.
// The widths add up to `ancho` (0 when it is negative), each one at least 0.
std::vector<int> reparte_paneles(const std::vector<int>& dados, const std::vector<int>& necesarios,
                                 int ancho);

class ToolButton;

class ToolBar : public Control {
 public:
  ToolBar() { Align = Alineacion::alTop; }
  Tipo tipo() const override { return Tipo::ToolBar; }
  ImageList* Images = nullptr;
  bool ShowCaptions = false;
  bool Flat = true;
  int ButtonWidth = 23, ButtonHeight = 22;
  // The tool buttons in order (the buttons are its children of that kind).
  std::vector<ToolButton*> Buttons() const;
};

class ToolButton : public Control {
 public:
  Tipo tipo() const override { return Tipo::ToolButton; }
  int ImageIndex = -1;
  enum class Estilo {
    tbsButton,
    tbsCheck,
    tbsDropDown,
    tbsSeparator,
    tbsDivider
  } Style = Estilo::tbsButton;
  bool Down = false;
  class MenuItem* MenuItem = nullptr;
  // The user's click: runs OnClick through the dispatch.
  void Click();
};

// ------------------------------------------------------------------------------------------------
// Tree view

class TreeView;

// Where a node goes relative to another when it is added or moved: after the last sibling, before
// the first sibling, as last child, as first child, before it (the original's modes).
enum class ModoNodo { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

class TreeNode {
 public:
  std::string Text;
  int ImageIndex = -1;
  int SelectedIndex = -1;
  int StateIndex = -1;  // image of the tree's StateImages shown before the icon; -1 none
  std::string Data;     // what the suite keeps with a node (a file name, a key)
  std::any Objeto;      // an object the suite keeps with a node, owned by the node
  int Tag = 0;

  // The node above, nullptr for a first-level node.
  TreeNode* Parent() const {
    return padre_ != nullptr && padre_->padre_ != nullptr ? padre_ : nullptr;
  }
  int Count() const { return static_cast<int>(hijos_.size()); }
  TreeNode* Item(int i) const;  // ErrorRango outside
  TreeNode* getFirstChild() const { return hijos_.empty() ? nullptr : hijos_.front().get(); }
  TreeNode* getNextSibling() const;
  TreeNode* getPrevSibling() const;
  int Index() const;  // position among its siblings
  int Level() const;
  bool HasChildren() const { return !hijos_.empty(); }
  // True when `otro` is this node or lies below it.
  bool contiene(const TreeNode* otro) const;
  bool Expanded = false;
  void Expand(bool recursivo);
  void Collapse(bool recursivo);

 private:
  friend class NodosArbol;
  TreeNode* padre_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> hijos_;
};

// The nodes of a tree: its first-level nodes with the original's insertion operations.
class NodosArbol {
 public:
  NodosArbol();
  ~NodosArbol();
  int Count() const;  // every node, all levels
  TreeNode* GetFirstNode() const;
  // Every node in display order (depth first).
  std::vector<TreeNode*> todos() const;
  const std::vector<std::unique_ptr<TreeNode>>& raices() const { return raiz_->hijos_; }
  void Clear();
  // A first-level node after the last one (or a sibling after the last sibling of `hermano`).
  TreeNode* Add(TreeNode* hermano, const std::string& texto);
  // A node placed before `hermano` (nullptr: at the top of the first level).
  TreeNode* Insert(TreeNode* hermano, const std::string& texto);
  // A first child of `padre` (nullptr: first-level node at the top).
  TreeNode* AddChildFirst(TreeNode* padre, const std::string& texto);
  // A last child of `padre` (nullptr: first-level node at the end).
  TreeNode* AddChild(TreeNode* padre, const std::string& texto);
  // Deletes the node with every node below it.
  void Delete(TreeNode* nodo);
  // Moves the node, with everything below it, relative to `destino` (nullptr: the first level).
  // A destination that is the node itself or lies below it is refused: false, nothing moves.
  bool MoveTo(TreeNode* nodo, TreeNode* destino, ModoNodo modo);
  int version() const { return version_; }

 private:
  friend class TreeView;
  TreeNode* inserta(TreeNode* padre, int posicion, const std::string& texto);
  std::unique_ptr<TreeNode> raiz_;
  int version_ = 0;
  TreeView* arbol_ = nullptr;  // told of deleted nodes
};

class TreeView : public Control {
 public:
  TreeView();
  Tipo tipo() const override { return Tipo::TreeView; }
  NodosArbol Items;
  TreeNode* Selected = nullptr;  // nullptr again when the node is deleted
  ImageList* Images = nullptr;
  ImageList* StateImages = nullptr;
  // False: the user may edit a node's text in place (a click on the selected node's label), and
  // EditText works.
  bool ReadOnly = true;
  // Automatic: pressing on a node and moving drags it (the tree is then the source of the drag).
  enum class ModoArrastre { dmManual, dmAutomatic } DragMode = ModoArrastre::dmManual;
  std::function<void(TreeNode* nodo)> OnChange;
  // Gives the node about to be shown selected its selected image (run when a node is selected).
  std::function<void(TreeNode* nodo)> OnGetSelectedIndex;
  // In-place editing: OnEditing may refuse it before it starts; OnEdited gets the text typed,
  // which it may change; the node then shows that text.
  std::function<void(TreeNode* nodo, bool& permite)> OnEditing;
  std::function<void(TreeNode* nodo, std::string& texto)> OnEdited;
  // Drag and drop onto the tree: OnDragOver says whether a drop from `origen` (the control being
  // dragged) at the point is welcome; OnDragDrop takes it. Points are the tree's pixels.
  std::function<void(Control* origen, int x, int y, bool& acepta)> OnDragOver;
  std::function<void(Control* origen, int x, int y)> OnDragDrop;

  // Selects a node as the user would (OnGetSelectedIndex, OnChange, then OnClick).
  void elige(TreeNode* nodo);
  void FullExpand();
  // What a pixel of the control hits: the node there (nullptr for none) and whether it is the
  // node's label/icon, its state icon or its expand button. The desktop answers it from the real
  // widget; headless a test sets `ImpactoEn`.
  struct Impacto {
    TreeNode* nodo = nullptr;
    bool en_elemento = false;  // on the node's label or icon
    bool en_estado = false;    // on its state icon
    bool en_boton = false;     // on its expand button
  };
  std::function<Impacto(int x, int y)> ImpactoEn;
  Impacto GetHitTestInfoAt(int x, int y) const;
  // The node at a pixel (anywhere on its row), nullptr for none.
  TreeNode* GetNodeAt(int x, int y) const { return GetHitTestInfoAt(x, y).nodo; }
  // Last mouse position over the control, in its pixels (the desktop keeps it).
  int RatonX = 0, RatonY = 0;

  // Starts editing the node's text (OnEditing may refuse): true when editing started. The desktop
  // opens the editor with the node's text; headless a test ends it with EndEdit.
  bool EditText(TreeNode* nodo);
  // Ends the editing with the text typed: OnEdited, then the node shows the text. Cancelling
  // leaves the node's text as it was and runs no handler.
  void EndEdit(const std::string& texto, bool cancela = false);
  bool IsEditing() const { return editando_ != nullptr; }
  TreeNode* editando() const { return editando_; }

  // A drop of `origen` at a point, as the user's: OnDragOver, and OnDragDrop when it was
  // accepted. True when it was.
  bool suelta(Control* origen, int x, int y);

 private:
  friend class NodosArbol;
  void olvida(const TreeNode* borrado);
  TreeNode* editando_ = nullptr;
};

}  // namespace ui
