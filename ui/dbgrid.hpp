#pragma once
// The database grid: shows the records of a dataset (through a data source) in columns bound to
// fields, and edits them through the dataset. Columns are either defined by the form (Columns.Add)
// or follow the dataset's fields (every field a column, rebuilt when the fields change).
//
// The desktop reads what to show with `fila` (the cell texts, colours and fonts of a shown row,
// after OnDrawColumnCell) and acts as the user with `selecciona`, `escribe_celda`, `baja_fila`,
// `cancela`, `pulsa_titulo`.
//
// A cell typed into a column of an integer or real field is read as every typed field of the
// suite is (ui/campos_numericos.hpp): the whole text one finite number within the field's range
// (DefCampo::rango: what its quantity allows in its units, set where the field is defined; any
// number within kLimiteCampo when the field gives none), whole for an integer field. Anything
// else (letters, "8 0", a decimal comma where the point is the separator, an empty cell, 1e300, a
// value out of the field's range) leaves the record as it was and is refused with
// CampoRechazado, naming the cell by its column's title and its shown row counted from 1 ("x [m],
// fila 2"); the cell is marked (kColorCampoRechazado, after OnDrawColumnCell) until it takes a
// value or the cursor or the set moves. Text fields take the text as typed. Values that engines
// and file readers set through the fields keep the dataset's own conversions.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cadenas.hpp"
#include "ui/control.hpp"
#include "ui/dataset.hpp"
#include "ui/raton.hpp"

namespace ui {

class DBGrid;

struct TituloColumna {
  std::string Caption;  // "" shows the field's DisplayLabel
  Fuente Font;
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;
  TColor Color = clBtnFace;
};

// The width of a column that neither the form nor the user has sized.
inline constexpr int kAnchoColumnaDefecto = 64;

class Columna {
 public:
  Columna(const Columna&) = delete;
  Columna& operator=(const Columna&) = delete;

  std::string FieldName;
  TituloColumna Title;
  int Width = kAnchoColumnaDefecto;  // the screen widens a column so sized to its title
  bool Visible = true;
  bool ReadOnly = false;
  TColor Color = clWindow;
  Fuente Font;
  Cadenas PickList;
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;

  int Index() const { return indice_; }
  // The dataset field the column shows; nullptr when the name is not among its fields.
  Campo* Field() const;
  // The title shown: Title.Caption, or the field's DisplayLabel, or the field name.
  std::string titulo() const;
  DBGrid& rejilla() const { return *rejilla_; }

 private:
  friend class ColumnasRejilla;
  Columna(DBGrid* rejilla, int indice) : rejilla_(rejilla), indice_(indice) {}
  DBGrid* rejilla_;
  int indice_;
};

class ColumnasRejilla {
 public:
  explicit ColumnasRejilla(DBGrid* rejilla) : rejilla_(rejilla) {}
  int Count() const { return static_cast<int>(columnas_.size()); }
  // Out of range throws ErrorRango.
  Columna& operator[](int i) const;
  Columna& Items(int i) const { return (*this)[i]; }
  // Adds a column defined by the form: from then on the columns no longer follow the fields.
  Columna& Add();
  void Delete(int i);
  // Removes every column and goes back to columns that follow the fields.
  void Clear();
  // True when the columns were defined by the form (the original's customized state).
  bool persistentes() const { return persistentes_; }
  // Rebuilds the columns from the dataset's fields (only when they follow the fields).
  void RebuildColumns();

 private:
  friend class DBGrid;
  Columna& nueva();
  DBGrid* rejilla_;
  std::vector<std::unique_ptr<Columna>> columnas_;
  bool persistentes_ = false;
  std::vector<std::string> campos_seguidos_;  // field names the automatic columns were built from
};

struct OpcionesRejilla {
  bool dgEditing = true;
  bool dgAlwaysShowEditor = false;
  bool dgTitles = true;
  bool dgIndicator = true;
  bool dgColumnResize = true;
  bool dgColLines = true;
  bool dgRowLines = true;
  bool dgTabs = true;
  bool dgRowSelect = false;
  bool dgAlwaysShowSelection = false;
  bool dgConfirmDelete = true;
  bool dgCancelOnExit = true;
  bool dgMultiSelect = false;
};

// The rows chosen with the multi-select option, kept as bookmarks in the order they were chosen.
class FilasSeleccionadas {
 public:
  explicit FilasSeleccionadas(DBGrid* rejilla) : rejilla_(rejilla) {}
  int Count() const { return static_cast<int>(marcas_.size()); }
  const Marca& operator[](int i) const;
  const Marca& Items(int i) const { return (*this)[i]; }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool seleccionada);
  bool contiene(const Marca& marca) const;
  void Clear();
  // Drops the marks of records that are gone (deleted or filtered out); all of them when the grid
  // has no open dataset. The grid calls it whenever its dataset changes as a whole.
  void depura();

 private:
  DBGrid* rejilla_;
  std::vector<Marca> marcas_;
};

// A cell as it is to be drawn: OnDrawColumnCell may change its font and colour (while it runs,
// the dataset's fields read the row being drawn).
struct CeldaDibujo {
  int Fila = 0;     // shown row, from 0
  int DataCol = 0;  // index of the column in Columns
  Columna* Column = nullptr;
  std::string Texto;
  Fuente Font;
  TColor Color = clWindow;
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;
  bool Seleccionada = false;  // the current row, or a row of SelectedRows
  bool Actual = false;        // the current cell
};

class DBGrid : public Control {
 public:
  DBGrid();
  ~DBGrid() override;
  Tipo tipo() const override { return Tipo::DBGrid; }

  ui::DataSource* DataSource() const { return enlace_.fuente(); }
  void SetDataSource(ui::DataSource* fuente);
  // Binds the grid straight to a dataset through a data source of its own.
  void EnlazaConjunto(ui::DataSet* conjunto);
  // The dataset shown; nullptr when none.
  ui::DataSet* conjunto() const { return enlace_.conjunto(); }

  ColumnasRejilla Columns{this};
  OpcionesRejilla Options;
  bool ReadOnly = false;
  FilasSeleccionadas SelectedRows{this};
  Fuente TitleFont;
  TColor FixedColor = clBtnFace;
  int DefaultRowHeight = 17;

  // The current column (index in Columns) and its field.
  int SelectedIndex() const { return columna_actual_; }
  void SetSelectedIndex(int i);
  Campo* SelectedField() const;

  Evento OnColEnter, OnColExit;
  std::function<void(Columna& columna)> OnTitleClick;
  std::function<void(CeldaDibujo& celda)> OnDrawColumnCell;
  EventoRatonBoton OnMouseDown, OnMouseUp, OnMouseActivate;

  // --- What the desktop shows.
  int filas() const;           // rows shown (0 without a dataset or when it is closed)
  int fila_actual() const;     // -1 when none
  // The cells of the visible columns of a shown row, after OnDrawColumnCell.
  std::vector<CeldaDibujo> fila(int f);
  // Indices in Columns of the visible columns, in order.
  std::vector<int> columnas_visibles() const;
  // Grows with every change the dataset reports (the desktop redraws when it changes).
  int version_datos() const { return version_datos_; }

  // --- What the user does.
  // Makes a cell current: moving to another row moves the dataset (posting a pending edit);
  // another column runs OnColExit and then OnColEnter.
  void selecciona(int f, int columna);
  // True when the cell can be typed into: editing option, grid and column not read-only, and a
  // field behind the column.
  bool editable(int columna) const;
  // Types a value into a cell: the row becomes current, the record goes into edit mode (it stays
  // there until the row changes or the edit is posted) and the field takes the text. False when
  // the cell is not editable. A number field's text that is not one number is refused (above):
  // the row is current, the record untouched, the cell marked and selected.
  bool escribe_celda(int f, int columna, std::string_view texto);
  // The cell marked by the last refusal (shown row, index in Columns); -1, -1 when none.
  int fila_rechazada() const { return fila_rechazada_; }
  int columna_rechazada() const { return columna_rechazada_; }
  // Gives the grid the focus and marks the cell of column `columna` (index in Columns; -1 the whole
  // row) on the current record as refused, that record current again if the grid's OnEnter moved
  // it; for a reader of the table's text fields too (ui/campos_tabla.hpp). The mark goes as above,
  // or with desmarca_celda.
  void marca_celda(int columna);
  void desmarca_celda();
  // Down key: the next row; on the last row of an editable grid, a new record is appended.
  void baja_fila();
  // Escape: cancels a pending edit or insertion.
  void cancela();
  // Posts a pending edit (the user confirms the row).
  void confirma();
  // A click on a column's title.
  void pulsa_titulo(int columna);

 private:
  friend class ColumnasRejilla;
  class Enlace : public EnlaceDatos {
   public:
    explicit Enlace(DBGrid& rejilla) : rejilla_(rejilla) {}
    void evento_datos(EventoDatos evento, Campo* campo) override;

   private:
    DBGrid& rejilla_;
  };
  void cambia_columna(int columna);
  Enlace enlace_{*this};
  std::unique_ptr<ui::DataSource> fuente_propia_;
  int columna_actual_ = 0;
  int version_datos_ = 0;
  int fila_rechazada_ = -1;
  int columna_rechazada_ = -1;
};

}  // namespace ui
