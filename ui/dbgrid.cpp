/*
 * Turns a dataset's records into drawable cells, and the user's actions back into dataset moves
 * and edits. Dataset events reach the grid through its link, which counts them, drops a stale
 * refusal mark, refreshes automatic columns and prunes selected rows before asking for a redraw.
 * Drawing goes through `fila`, which reads a shown row column by column and lets a handler adjust
 * each cell. Typing goes through `escribe_celda`, which makes the cell current and checks numeric
 * text before the record enters edit mode. The current column and the refused cell are plain
 * indices held by the grid.
 */
#include "ui/dbgrid.hpp"

#include <algorithm>

#include "common/errores.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"

namespace ui {

// ------------------------------------------------------------------------------------------------
// Columns

Campo* Columna::Field() const {
  ui::DataSet* ds = rejilla_->conjunto();
  // The field is looked up by name on each call and nothing is cached, so a column outlives a
  // change of dataset and finds its field again if the new one has that name.
  return ds ? ds->FindField(FieldName) : nullptr;
}

std::string Columna::titulo() const {
  if (!Title.Caption.empty()) return Title.Caption;
  if (Campo* c = Field()) return c->DisplayLabel;
  return FieldName;
}

Columna& ColumnasRejilla::operator[](int i) const {
  if (i < 0 || i >= Count())
    throw ErrorRango("Índice de columna fuera de rango (" + entero_a_texto(i) + ")");
  return *columnas_[static_cast<size_t>(i)];
}

Columna& ColumnasRejilla::nueva() {
  // Count() is read before the push, so the new column's index equals its position. The
  // constructor is private and open to this class by friendship, which std::make_unique would not
  // have.
  columnas_.push_back(std::unique_ptr<Columna>(new Columna(rejilla_, Count())));
  return *columnas_.back();
}

Columna& ColumnasRejilla::Add() {
  // The first column the form adds discards the automatic ones: after three automatic columns, the
  // first Add leaves one column and the second leaves two. References to the automatic columns are
  // dead from then on.
  if (!persistentes_) {
    columnas_.clear();
    campos_seguidos_.clear();
    persistentes_ = true;
  }
  return nueva();
}

void ColumnasRejilla::Delete(int i) {
  (*this)[i];  // range check
  columnas_.erase(columnas_.begin() + i);
  // Columns after the removed one have moved down, so the stored indices are renumbered to match
  // their positions again.
  for (int k = 0; k < Count(); ++k) columnas_[static_cast<size_t>(k)]->indice_ = k;
}

void ColumnasRejilla::Clear() {
  columnas_.clear();
  campos_seguidos_.clear();
  // This must be cleared before the call below, because RebuildColumns returns at once while the
  // columns are persistent.
  persistentes_ = false;
  RebuildColumns();
}

void ColumnasRejilla::RebuildColumns() {
  if (persistentes_) return;
  std::vector<std::string> nombres;
  if (ui::DataSet* ds = rejilla_->conjunto())
    for (int i = 0; i < ds->FieldCount(); ++i) nombres.push_back(ds->Fields[i].FieldName());
  // With the same fields the column objects are kept, and with them any width, colour or title set
  // on them. The count is compared too because Delete can remove an automatic column without
  // touching campos_seguidos_.
  if (nombres == campos_seguidos_ && Count() == static_cast<int>(nombres.size())) return;
  columnas_.clear();
  ui::DataSet* ds = rejilla_->conjunto();
  for (const std::string& n : nombres) {
    Columna& c = nueva();
    c.FieldName = n;
    Campo& campo = ds->FieldByName(n);
    if (campo.DataType() != TipoCampo::ftString) c.Alignment = AlineacionTexto::taRightJustify;
  }
  campos_seguidos_ = std::move(nombres);
}

// ------------------------------------------------------------------------------------------------
// Selected rows

const Marca& FilasSeleccionadas::operator[](int i) const {
  if (i < 0 || i >= Count())
    throw ErrorRango("Índice de fila seleccionada fuera de rango (" + entero_a_texto(i) + ")");
  return marcas_[static_cast<size_t>(i)];
}

bool FilasSeleccionadas::contiene(const Marca& marca) const {
  // An empty bookmark matches nothing, so a grid without a current record does not report one as
  // selected.
  return marca && std::find(marcas_.begin(), marcas_.end(), marca) != marcas_.end();
}

bool FilasSeleccionadas::CurrentRowSelected() const {
  ui::DataSet* ds = rejilla_->conjunto();
  return ds && contiene(ds->GetBookmark());
}

void FilasSeleccionadas::SetCurrentRowSelected(bool seleccionada) {
  ui::DataSet* ds = rejilla_->conjunto();
  if (!ds) return;
  Marca m = ds->GetBookmark();
  if (!m) return;
  // Searching first keeps each bookmark in the list once: selecting a selected row or clearing an
  // unselected one leaves the list as it was.
  auto it = std::find(marcas_.begin(), marcas_.end(), m);
  if (seleccionada && it == marcas_.end()) marcas_.push_back(m);
  if (!seleccionada && it != marcas_.end()) marcas_.erase(it);
  rejilla_->Refresh();
}

void FilasSeleccionadas::depura() {
  ui::DataSet* ds = rejilla_->conjunto();
  if (!ds || !ds->Active()) {
    marcas_.clear();
    return;
  }
  std::erase_if(marcas_, [&](const Marca& m) { return !ds->BookmarkValid(m); });
}

void FilasSeleccionadas::Clear() {
  marcas_.clear();
  rejilla_->Refresh();
}

// ------------------------------------------------------------------------------------------------
// The grid

DBGrid::DBGrid() { Color = clWindow; }

DBGrid::~DBGrid() = default;

void DBGrid::Enlace::evento_datos(EventoDatos evento, Campo*) {
  // Counted for each event, including those that change neither the columns nor the marks, so that
  // a reader comparing versions misses none.
  ++rejilla_.version_datos_;
  // The refused text is gone from the screen once the cursor or the set moves.
  if (evento == EventoDatos::CambioConjunto || evento == EventoDatos::Desplazamiento)
    rejilla_.desmarca_celda();
  if (evento == EventoDatos::CambioConjunto) {
    rejilla_.Columns.RebuildColumns();
    rejilla_.SelectedRows.depura();
  }
  rejilla_.Refresh();
}

void DBGrid::SetDataSource(ui::DataSource* fuente) {
  // The link comes first, since the column rebuild below reads the dataset through it. The
  // selected rows are dropped because their bookmarks came from the previous source.
  enlace_.enlaza(fuente);
  SelectedRows.Clear();
  Columns.RebuildColumns();
  // With current column 4 and 3 columns left, the index becomes 2; with no columns it becomes 0.
  // It is assigned directly, so OnColExit and OnColEnter do not run.
  if (columna_actual_ >= Columns.Count()) columna_actual_ = std::max(0, Columns.Count() - 1);
  ++version_datos_;
  Refresh();
}

void DBGrid::EnlazaConjunto(ui::DataSet* conjunto) {
  if (!fuente_propia_) {
    fuente_propia_ = std::make_unique<ui::DataSource>();
    fuente_propia_->Name = Name + "_DataSource";
  }
  // The dataset is set before the source is linked, so SetDataSource already finds its fields when
  // it rebuilds the columns. The source is created once and reused by later calls.
  fuente_propia_->SetDataSet(conjunto);
  SetDataSource(fuente_propia_.get());
}

void DBGrid::SetSelectedIndex(int i) {
  if (i < 0 || i >= Columns.Count()) return;
  cambia_columna(i);
}

Campo* DBGrid::SelectedField() const {
  if (columna_actual_ < 0 || columna_actual_ >= Columns.Count()) return nullptr;
  return Columns[columna_actual_].Field();
}

void DBGrid::cambia_columna(int columna) {
  if (columna == columna_actual_) return;
  // OnColExit still sees the old column in SelectedIndex, and OnColEnter sees the new one.
  // Choosing the column that is already current runs neither.
  if (OnColExit) OnColExit();
  columna_actual_ = columna;
  if (OnColEnter) OnColEnter();
  Refresh();
}

int DBGrid::filas() const {
  ui::DataSet* ds = conjunto();
  return ds ? ds->filas_mostradas() : 0;
}

int DBGrid::fila_actual() const {
  ui::DataSet* ds = conjunto();
  return ds ? ds->fila_actual_mostrada() : -1;
}

// The result holds indices in Columns, not screen positions: with the middle one of three columns
// hidden it is 0, 2.
std::vector<int> DBGrid::columnas_visibles() const {
  std::vector<int> v;
  for (int i = 0; i < Columns.Count(); ++i) {
    const Columna& c = Columns[i];
    if (!c.Visible) continue;
    // Columns that follow the fields also follow the fields' visibility.
    if (!Columns.persistentes()) {
      Campo* f = c.Field();
      if (f && !f->Visible) continue;
    }
    v.push_back(i);
  }
  return v;
}

std::vector<CeldaDibujo> DBGrid::fila(int f) {
  std::vector<CeldaDibujo> celdas;
  ui::DataSet* ds = conjunto();
  if (!ds || f < 0 || f >= ds->filas_mostradas()) return celdas;
  int actual = ds->fila_actual_mostrada();
  bool seleccionada = f == actual || SelectedRows.contiene(ds->marca_fila(f));
  // This object has to live through the whole loop: both AsString below and the drawing handler
  // read the fields as those of row `f`, which need not be the current record.
  ui::DataSet::LecturaFila lectura(*ds, f);
  for (int i : columnas_visibles()) {
    Columna& c = Columns[i];
    CeldaDibujo d;
    d.Fila = f;
    d.DataCol = i;
    d.Column = &c;
    if (Campo* campo = c.Field()) d.Texto = campo->AsString();
    d.Font = c.Font;
    d.Color = c.Color;
    d.Alignment = c.Alignment;
    d.Seleccionada = seleccionada;
    d.Actual = f == actual && i == columna_actual_;
    if (OnDrawColumnCell) OnDrawColumnCell(d);
    // Applied after the handler so that its colours cannot hide a refusal. A refused column of -1
    // colours the whole row; with no refusal the refused row is -1, which never equals `f` here.
    if (f == fila_rechazada_ && (i == columna_rechazada_ || columna_rechazada_ < 0))
      d.Color = kColorCampoRechazado;
    celdas.push_back(std::move(d));
  }
  return celdas;
}

void DBGrid::selecciona(int f, int columna) {
  ui::DataSet* ds = conjunto();
  // The row moves before the column, so the column events run with the new record current. A
  // column out of range leaves the current column alone but does not stop the row move.
  if (ds && ds->Active()) ds->ve_a_fila(f);
  if (columna >= 0 && columna < Columns.Count()) cambia_columna(columna);
}

bool DBGrid::editable(int columna) const {
  ui::DataSet* ds = conjunto();
  if (!ds || !ds->Active() || !Options.dgEditing || ReadOnly) return false;
  if (columna < 0 || columna >= Columns.Count()) return false;
  const Columna& c = Columns[columna];
  return !c.ReadOnly && c.Field() != nullptr;
}

bool DBGrid::escribe_celda(int f, int columna, std::string_view texto) {
  if (!editable(columna)) return false;
  selecciona(f, columna);
  // The selection may have run the form's column handlers, so the dataset and field are fetched
  // and checked again instead of being trusted from `editable`.
  ui::DataSet* ds = conjunto();
  Campo* campo = Columns[columna].Field();
  if (!ds || !campo) return false;
  if (campo->DataType() == TipoCampo::ftString) {
    ds->Edit();
    campo->SetAsString(texto);
    desmarca_celda();
    return true;
  }
  // A number field: the whole text one number, checked before the record is touched. The value
  // read is the one stored, so a text the field's own conversion would read otherwise ("5.0" in
  // an integer field) means what it shows.
  const bool entero = campo->DataType() == TipoCampo::ftInteger;
  Admite admite = campo->rango();
  // An integer field demands a whole number even if its range does not say so, and a real field
  // whose range asks for whole numbers keeps that demand.
  admite.entero = admite.entero || entero;
  double valor = 0.0;
  const LecturaCampo lectura = interpreta_campo(texto, admite, valor);
  if (lectura != LecturaCampo::Valida) {
    // The cell's name is built before marking, because marking moves the focus and may run
    // handlers. The throw comes before Edit, which is what leaves the record untouched.
    const std::string nombre = nombre_celda(Columns[columna].titulo(), ds->fila_actual_mostrada() + 1);
    marca_celda(columna);
    throw CampoRechazado(nombre, mensaje_campo(nombre, texto, lectura, admite));
  }
  ds->Edit();
  if (entero)
    campo->SetAsInteger(static_cast<int>(valor));
  else
    campo->SetAsFloat(valor);
  desmarca_celda();
  return true;
}

void DBGrid::marca_celda(int columna) {
  // The grid takes the focus first: its OnEnter may move the record, which would take a mark off
  // or put it on another row, so the refused record is made current again before it is marked.
  ui::DataSet* ds = conjunto();
  const int registro = ds != nullptr && ds->Active() ? ds->RecNo() : -1;
  SetFocus();
  if (registro > 0 && ds->RecNo() != registro) ds->SetRecNo(registro);
  if (columna >= 0) cambia_columna(columna);
  // The row is read only after the record has been put back, since the mark stores a shown row and
  // not a record number.
  fila_rechazada_ = ds != nullptr ? ds->fila_actual_mostrada() : -1;
  columna_rechazada_ = columna;
  Refresh();
}

void DBGrid::desmarca_celda() {
  // Both are tested because a whole-row mark has column -1, and a mark set without a current row
  // has row -1.
  if (fila_rechazada_ < 0 && columna_rechazada_ < 0) return;
  fila_rechazada_ = -1;
  columna_rechazada_ = -1;
  Refresh();
}

void DBGrid::baja_fila() {
  ui::DataSet* ds = conjunto();
  if (!ds || !ds->Active()) return;
  int actual = ds->fila_actual_mostrada();
  // With 5 rows shown, row 3 moves to row 4, and row 4 goes on to the append. An empty set, with 0
  // rows, also falls through to the append.
  if (actual < ds->filas_mostradas() - 1) {
    ds->ve_a_fila(actual + 1);
    return;
  }
  if (!Options.dgEditing || ReadOnly) return;
  // An appended row that was left untouched stays the last one.
  if (ds->State() == EstadoDataSet::dsInsert && !ds->Modified()) return;
  ds->Append();
}

void DBGrid::cancela() {
  if (ui::DataSet* ds = conjunto()) ds->Cancel();
}

void DBGrid::confirma() {
  ui::DataSet* ds = conjunto();
  if (ds && ds->Active()) ds->Post();
}

void DBGrid::pulsa_titulo(int columna) {
  if (columna < 0 || columna >= Columns.Count()) return;
  if (OnTitleClick) OnTitleClick(Columns[columna]);
}

}  // namespace ui
