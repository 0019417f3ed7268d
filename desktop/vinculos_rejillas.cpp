// Links of value-list editors, string grids and database grids. The grids are table views over
// a Qt model that reads the control at painting time, so a pass costs the same for any grid size.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/raton_qt.hpp"
#include "desktop/vinculos.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"

namespace escritorio {

namespace {

// The narrowest a user can make a column.
constexpr int kAnchoMinimoColumna = 2;
// Room a title takes beside its text in a column header: the cell's margins and the sort mark.
constexpr int kMargenTitulo = 12;
// How near a column's edge (pixels) the pointer takes the edge to resize the column.
constexpr int kHolguraBorde = 3;
// The rows of value-list editors, their title row included, as the designs were laid out.
constexpr int kAltoFilaValores = 18;

// Lowering the minimum section sizes lets a user drag a title's edge down to two pixels; otherwise
// the style's larger minimum would stop the drag. Highlighting is off so that titles keep their
// look when the current cell moves.
void prepara_tabla(QTableView* t) {
  t->horizontalHeader()->setMinimumSectionSize(kAnchoMinimoColumna);
  t->verticalHeader()->setMinimumSectionSize(2);
  t->horizontalHeader()->setHighlightSections(false);
  t->verticalHeader()->setHighlightSections(false);
  t->setWordWrap(false);
  // A text wider than its cell is cut at the cell's edge, as the designs' grids did.
  t->setTextElideMode(Qt::ElideNone);
}

// ------------------------------------------------------------------------------------------------
// String grid

class ModeloRejilla : public QAbstractTableModel {
 public:
  // The table passed as padre owns the model, so the model can still be queried after the link
  // that made it has ended.
  ModeloRejilla(ui::StringGrid* g, Escritorio* e, QObject* padre)
      : QAbstractTableModel(padre), rejilla(g), esc(e) {}
  ui::StringGrid* rejilla;  // nullptr once the link is gone
  Escritorio* esc;

  // A valid parent index means a cell, and cells of a flat table have no children. With the link
  // gone both counts fall to 0, so the view has nothing left to ask for.
  int rowCount(const QModelIndex& p) const override {
    return rejilla == nullptr || p.isValid() ? 0 : rejilla->RowCount();
  }
  int columnCount(const QModelIndex& p) const override {
    return rejilla == nullptr || p.isValid() ? 0 : rejilla->ColCount();
  }
  // Either condition is enough: with FixedCols = 1 and FixedRows = 1, cells (0, 5) and (3, 0) are
  // fixed and (1, 1) is not. It dereferences rejilla, so callers check that first.
  bool fija(int col, int fila) const {
    return col < rejilla->FixedCols || fila < rejilla->FixedRows;
  }
  // The bounds are checked against the grid's live counts because the view may still hold an index
  // from before the grid shrank. Qt gives row then column, while the grid's methods take column
  // then row.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (rejilla == nullptr || !i.isValid() || i.row() >= rejilla->RowCount() ||
        i.column() >= rejilla->ColCount())
      return {};
    const int c = i.column(), f = i.row();
    switch (rol) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return qs(rejilla->Cells(c, f));
      case Qt::BackgroundRole: {
        ui::TColor color = rejilla->CellColor(c, f);
        // A cell without a colour of its own takes the fixed or the normal colour of the grid,
        // according to where it lies.
        if (color == ui::clDefault) color = fija(c, f) ? rejilla->FixedColor : rejilla->Color;
        const QColor q = color_qt(color);
        // An empty variant, unlike an invalid colour, leaves the view to paint its own background.
        return q.isValid() ? QVariant(q) : QVariant();
      }
      case Qt::FontRole:
        // A cell without its own font gives nothing here, so the view's font applies; the text
        // colour below follows the same rule.
        if (const ui::Fuente* fu = rejilla->CellFont(c, f)) return fuente_qt(*fu);
        return {};
      case Qt::ForegroundRole:
        if (const ui::Fuente* fu = rejilla->CellFont(c, f)) {
          const QColor q = color_qt(fu->Color);
          if (q.isValid()) return q;
        }
        return {};
      default:
        return {};
    }
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (rejilla == nullptr || !i.isValid()) return Qt::NoItemFlags;
    // Fixed cells stay enabled, so they are not drawn greyed, but they can be neither selected nor
    // edited.
    if (fija(i.column(), i.row())) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (rejilla->Editing) f |= Qt::ItemIsEditable;
    return f;
  }
  // The edit is handed on as an action on the grid; nothing is stored in the model. The text is
  // copied into the action, and the cell is checked again when it runs, since the grid's size may
  // differ by then.
  bool setData(const QModelIndex& i, const QVariant& v, int rol) override {
    if (rejilla == nullptr || rol != Qt::EditRole || !i.isValid()) return false;
    ui::StringGrid* g = rejilla;
    const int c = i.column(), f = i.row();
    const std::string s = ss(v.toString());
    esc->accion([g, c, f, s] {
      if (c < g->ColCount() && f < g->RowCount()) g->edita(c, f, s);
    });
    // True says the edit was passed on, not that the grid took it: the cell goes on showing
    // whatever Cells returns.
    return true;
  }
  // Announces every cell as changed, which makes the view repaint and read again only the cells it
  // shows. An empty grid is left out because it has no valid corner indexes.
  void refresca() {
    if (rowCount({}) > 0 && columnCount({}) > 0)
      emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
  }
  // Needed whenever the counts change, since the view caches its layout. A reset also drops the
  // view's current cell, which the caller has to set again.
  void reinicia() {
    beginResetModel();
    endResetModel();
  }
};

// Joins a string grid to its table view in both directions. A pass carries the grid's state to the
// view, and the view's signals and mouse drags go back as actions. The last values shown are kept,
// so a pass touches only what differs, and poniendo_ stops its own changes from returning as user
// input.
class VinculoRejilla : public Vinculo {
 public:
  VinculoRejilla(ui::StringGrid& c, Escritorio& e) : Vinculo(c, e), g_(c) {}
  ~VinculoRejilla() override {
    // The model belongs to the table and may outlive this link, so it is cut off from the grid
    // here. The pointer is already null if the table was destroyed first.
    if (modelo_) modelo_->rejilla = nullptr;
  }
  void crea() override {
    tabla_ = new QTableView;
    prepara_tabla(tabla_);
    tabla_->horizontalHeader()->hide();
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    modelo_ = new ModeloRejilla(&g_, &esc, tabla_);
    // The model goes in before the connection below, because setModel gives the table a new
    // selection model and a connection to the earlier one would hear nothing.
    tabla_->setModel(modelo_);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a column's edge.
    tabla_->viewport()->setMouseTracking(true);
    widget = tabla_;
    filtra(widget);
    // An item view receives its mouse events on the viewport, not on the table itself, and raton
    // accepts only those.
    filtra(tabla_->viewport());
    ui::StringGrid* g = &g_;
    Escritorio* esc_p = &esc;
    QObject::connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, contexto(),
                     [this, g, esc_p](const QModelIndex& i) {
                       if (poniendo_ || esc_p->en_pasada() || !i.isValid()) return;
                       const int c = i.column(), f = i.row();
                       // For example, the user goes from (2, 3) to (4, 3) and celda_ becomes (4,
                       // 3). If the grid refuses, its Col and Row are still (2, 3), so the next
                       // pass sees a difference and moves the view back; if it accepts, nothing
                       // moves.
                       celda_ = {c, f};  // what the view shows: a refusal is put back at the pass
                       esc_p->accion([g, c, f] {
                         if (c < g->ColCount() && f < g->RowCount()) g->selecciona(c, f);
                       });
                     });
  }

 protected:
  void aplica_propio() override {
    poniendo_ = true;
    // The model reports live counts, so a new size must reach the view as a reset. Clearing the
    // remembered sizes and cell makes the steps below apply them all again to the rebuilt view.
    if (primera() || g_.ColCount() != columnas_ || g_.RowCount() != filas_) {
      modelo_->reinicia();
      columnas_ = g_.ColCount();
      filas_ = g_.RowCount();
      anchos_.clear();
      altos_.clear();
      celda_ = {-1, -1};
    } else {
      modelo_->refresca();
    }
    std::vector<int> anchos, altos;
    for (int c = 0; c < columnas_; ++c) anchos.push_back(g_.ColWidths(c));
    for (int f = 0; f < filas_; ++f) altos.push_back(g_.RowHeights(f));
    // Widths are compared with the last ones applied, not with the view's. During a drag neither
    // the grid's widths nor anchos_ change, so a pass leaves the column where the user is holding
    // it.
    if (anchos != anchos_) {
      for (int c = 0; c < columnas_; ++c)
        tabla_->setColumnWidth(c, anchos[static_cast<std::size_t>(c)]);
      anchos_ = std::move(anchos);
    }
    if (altos != altos_) {
      for (int f = 0; f < filas_; ++f) tabla_->setRowHeight(f, altos[static_cast<std::size_t>(f)]);
      altos_ = std::move(altos);
    }
    const auto seleccion =
        g_.RowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    // The view's own setting is compared first, so that an unchanged one is not set again at every
    // pass.
    if (tabla_->selectionBehavior() != seleccion) tabla_->setSelectionBehavior(seleccion);
    const auto disparo =
        g_.Editing ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                      QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
                   : QAbstractItemView::NoEditTriggers;
    if (tabla_->editTriggers() != disparo) tabla_->setEditTriggers(disparo);
    // Both pairs are column first, then row. A position outside the grid moves nothing but is
    // still remembered, so it is not tried again until it changes.
    if (std::pair(g_.Col, g_.Row) != celda_) {
      if (g_.Col >= 0 && g_.Row >= 0 && g_.Col < columnas_ && g_.Row < filas_)
        tabla_->setCurrentIndex(modelo_->index(g_.Row, g_.Col));
      celda_ = {g_.Col, g_.Row};
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  // Empty because each cell gets its background from the model.
  void aplica_color(const QColor&) override {}

  // The user resizes a column by dragging its right edge within the fixed rows; the new width
  // goes into the grid's ColWidths when the button is released.
  bool raton(QMouseEvent* m, QWidget* origen) override {
    if (origen != tabla_->viewport()) return false;
    const QPoint p = m->position().toPoint();
    switch (m->type()) {
      case QEvent::MouseMove:
        if (arrastre_.columna >= 0) {
          // Measured from where the drag began, so rounding or lost moves do not add up. Pressed
          // at x = 100 on a column 64 wide, the pointer at 130 gives 94; at 20 it gives -16, which
          // is raised to 2.
          const int ancho = arrastre_.ancho + p.x() - arrastre_.x;
          tabla_->setColumnWidth(arrastre_.columna, std::max(kAnchoMinimoColumna, ancho));
          return true;
        }
        if (borde_columna(p) >= 0)
          tabla_->viewport()->setCursor(Qt::SplitHCursor);
        else
          tabla_->viewport()->unsetCursor();
        return false;
      case QEvent::MouseButtonPress: {
        if (m->button() != Qt::LeftButton) return false;
        const int c = borde_columna(p);
        if (c < 0) return false;
        // A column of 0 or more marks a drag in progress; the starting x and width are what the
        // moves are measured from.
        arrastre_ = {c, p.x(), tabla_->columnWidth(c)};
        return true;
      }
      case QEvent::MouseButtonRelease: {
        if (arrastre_.columna < 0) return false;
        const int c = arrastre_.columna, ancho = tabla_->columnWidth(c);
        // Back to column -1, which ends the drag; the column and its final width were copied out
        // just before.
        arrastre_ = {};
        // The pass finds the width it shows already.
        if (static_cast<std::size_t>(c) < anchos_.size())
          anchos_[static_cast<std::size_t>(c)] = ancho;
        ui::StringGrid* g = &g_;
        // The grid learns the width only once, at the end of the drag, and only if it still has
        // that column.
        esc.accion([g, c, ancho] {
          if (c < g->ColCount()) g->SetColWidth(c, ancho);
        });
        return true;
      }
      // Qt sends the second press of a double click as this event, so an edge has to be recognised
      // here as well.
      case QEvent::MouseButtonDblClick:
        return arrastre_.columna >= 0 || borde_columna(p) >= 0;
      default:
        return false;
    }
  }

 private:
  // The column whose right edge is under the point, within the fixed rows; -1 when none.
  int borde_columna(const QPoint& p) const {
    // rowAt gives -1 below the last row. A grid with FixedRows = 0 has no row that passes, so its
    // columns cannot be dragged.
    const int fila = tabla_->rowAt(p.y());
    if (fila < 0 || fila >= g_.FixedRows) return -1;
    for (int c = 0; c < modelo_->columnCount({}); ++c) {
      if (tabla_->isColumnHidden(c)) continue;
      // Viewport positions already allow for scrolling. A column at 50 that is 64 wide has its
      // edge at 114 and is caught from 111 to 117; where two edges are that close, the column with
      // the lower index wins.
      const int derecha = tabla_->columnViewportPosition(c) + tabla_->columnWidth(c);
      if (std::abs(p.x() - derecha) <= kHolguraBorde) return c;
    }
    return -1;
  }

  ui::StringGrid& g_;
  QTableView* tabla_ = nullptr;
  // Becomes null by itself when the table destroys the model, which the destructor relies on.
  QPointer<ModeloRejilla> modelo_;
  int columnas_ = -1, filas_ = -1;
  std::vector<int> anchos_, altos_;
  // Column and row last agreed with the view; -1 means none, as after a reset.
  std::pair<int, int> celda_{-1, -1};
  bool poniendo_ = false;
  struct {
    int columna = -1, x = 0, ancho = 0;
  } arrastre_;
};

// ------------------------------------------------------------------------------------------------
// Value-list editor

class VinculoValores : public Vinculo {
 public:
  VinculoValores(ui::ValueListEditor& c, Escritorio& e) : Vinculo(c, e), v_(c) {}
  // Unlike the other two grids, this one keeps copies of the texts in table items, which the pass
  // brings up to date. The title line is the table's header, so item row 0 is the editor's row 1.
  void crea() override {
    tabla_ = new QTableWidget(0, 2);
    prepara_tabla(tabla_);
    tabla_->verticalHeader()->hide();
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla_->verticalHeader()->setDefaultSectionSize(kAltoFilaValores);
    tabla_->horizontalHeader()->setFixedHeight(kAltoFilaValores);
    // The value column takes what the key column leaves; the key column is resized by dragging
    // the edge of its title; no horizontal scrolling.
    tabla_->horizontalHeader()->setStretchLastSection(true);
    tabla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget = tabla_;
    filtra(widget);
    filtra(tabla_->viewport());
    ui::ValueListEditor* v = &v_;
    Escritorio* esc_p = &esc;
    QObject::connect(tabla_->horizontalHeader(), &QHeaderView::sectionResized, contexto(),
                     [this, v, esc_p](int c, int, int ancho) {
                       // The value column stretches to fill the rest and so is resized along with
                       // the key column; only changes of column 0 are the user's.
                       if (poniendo_ || esc_p->en_pasada() || c != 0) return;
                       if (v->ColWidths.empty()) v->ColWidths.push_back(ancho);
                       v->ColWidths[0] = ancho;
                       // Remembering the new widths keeps the next pass from applying them to the
                       // view again.
                       anchos_ = v->ColWidths;
                     });
    QObject::connect(tabla_, &QTableWidget::itemChanged, contexto(),
                     [this, v, esc_p](QTableWidgetItem* it) {
                       // Setting an item's text, flags or background also raises itemChanged, so
                       // without this test the pass would send its own changes back as edits.
                       if (poniendo_) return;
                       const int c = it->column(), f = it->row() + 1;
                       const std::string s = ss(it->text());
                       esc_p->accion([v, c, f, s] {
                         // The row counts from 1, so the last valid one equals Count; the test
                         // covers rows removed before the action runs.
                         if (f <= v->Strings.Count()) v->edita(c, f, s);
                       });
                     });
    QObject::connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, contexto(),
                     [this, v, esc_p](const QModelIndex& i) {
                       if (poniendo_ || esc_p->en_pasada() || !i.isValid()) return;
                       fila_ = i.row() + 1;  // what the view shows
                       v->Row = fila_;
                     });
  }

 protected:
  // Titles, lines, widths, colours and current row are each compared with what was last shown. The
  // lines come before the colours and the current row, because both need the items and rows made
  // there.
  void aplica_propio() override {
    poniendo_ = true;
    if (primera() || v_.TitleCaptions.lineas() != titulos_) {
      QStringList t;
      // The table has two columns whatever the number of captions; a missing caption gives an
      // empty title.
      for (int i = 0; i < 2; ++i)
        t << (i < v_.TitleCaptions.Count() ? qs(v_.TitleCaptions[i]) : QString());
      tabla_->setHorizontalHeaderLabels(t);
      titulos_ = v_.TitleCaptions.lineas();
    }
    if (primera() || v_.Strings.lineas() != lineas_ || v_.KeyReadOnly != claves_fijas_) {
      const int n = v_.Strings.Count();
      // Shrinking deletes the items of the rows dropped; growing leaves new cells without items,
      // which the loop below creates.
      tabla_->setRowCount(n);
      for (int f = 0; f < n; ++f) {
        for (int c = 0; c < 2; ++c) {
          const QString texto = qs(v_.Cells(c, f + 1));
          QTableWidgetItem* it = tabla_->item(f, c);
          if (it == nullptr) {
            it = new QTableWidgetItem;
            tabla_->setItem(f, c, it);
          }
          if (it->text() != texto) it->setText(texto);
          Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
          // Values can be edited at all times, keys only while KeyReadOnly is off. That is why a
          // change of KeyReadOnly alone also leads through this loop.
          if (c == 1 || !v_.KeyReadOnly) fl |= Qt::ItemIsEditable;
          it->setFlags(fl);
        }
      }
      lineas_ = v_.Strings.lineas();
      claves_fijas_ = v_.KeyReadOnly;
      colores_.clear();  // new rows take their colours below
    }
    if (v_.ColWidths != anchos_) {
      for (int c = 0; c < 2 && c < static_cast<int>(v_.ColWidths.size()); ++c)
        tabla_->setColumnWidth(c, v_.ColWidths[static_cast<std::size_t>(c)]);
      anchos_ = v_.ColWidths;
    }
    // Each cell's own colour (the value of a refused row); the others show the list's colour.
    const int n = v_.Strings.Count();
    // Colours are laid out row by row, two per row, so the cell at item row f and column c is at 2
    // * f + c: the value of the editor's row 3 (f = 2, c = 1) is entry 5.
    std::vector<ui::TColor> colores;
    for (int f = 1; f <= n; ++f)
      for (int c = 0; c < 2; ++c) colores.push_back(v_.CellColor(c, f));
    if (colores != colores_) {
      for (int f = 0; f < n; ++f)
        for (int c = 0; c < 2; ++c) {
          QTableWidgetItem* it = tabla_->item(f, c);
          const QColor q = color_qt(colores[static_cast<std::size_t>(2 * f + c)]);
          // An empty brush removes a colour set by an earlier pass and lets the list's own show
          // through.
          if (it != nullptr) it->setBackground(q.isValid() ? QBrush(q) : QBrush());
        }
      colores_ = std::move(colores);
    }
    if (v_.Row != fila_) {
      // The value column is made current, so typing goes to the value and not to the key. A Row
      // outside the list moves nothing.
      if (v_.Row >= 1 && v_.Row <= n) tabla_->setCurrentCell(v_.Row - 1, 1);
      fila_ = v_.Row;
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::ValueListEditor& v_;
  QTableWidget* tabla_ = nullptr;
  // Titles and lines as last shown; the pass compares the editor's with these to find what
  // changed.
  std::vector<std::string> titulos_, lineas_;
  std::vector<int> anchos_;
  std::vector<ui::TColor> colores_;
  int fila_ = 0;  // the row the view shows as current (from 1)
  bool claves_fijas_ = false, poniendo_ = false;
};

// ------------------------------------------------------------------------------------------------
// Database grid

class ModeloDatos : public QAbstractTableModel {
 public:
  // This model keeps its own row count and column list instead of asking the grid each time. They
  // change only inside a reset, so the view's indexes stay consistent between passes even if the
  // grid has moved on.
  ModeloDatos(ui::DBGrid* g, Escritorio* e, QObject* padre)
      : QAbstractTableModel(padre), rejilla(g), esc(e) {}
  ui::DBGrid* rejilla;  // nullptr once the link is gone
  Escritorio* esc;
  int filas = 0;
  std::vector<int> columnas;  // indices in Columns of the columns shown
  // Drawn rows by row number, filled as the view asks for them. It is mutable because data is
  // const, and it is emptied at each refresh or reset.
  mutable std::map<int, std::vector<ui::CeldaDibujo>> cache;

  int rowCount(const QModelIndex& p) const override {
    return rejilla == nullptr || p.isValid() ? 0 : filas;
  }
  int columnCount(const QModelIndex& p) const override {
    return rejilla == nullptr || p.isValid() ? 0 : static_cast<int>(columnas.size());
  }
  // The whole row is obtained on first use and serves all its cells and roles until the cache is
  // emptied. The pointer returned is into that cache, so it must not be kept beyond the next
  // refresh.
  const ui::CeldaDibujo* celda(int f, int c) const {
    if (rejilla == nullptr || f < 0 || f >= filas || c < 0 ||
        c >= static_cast<int>(columnas.size()))
      return nullptr;
    auto it = cache.find(f);
    if (it == cache.end()) {
      std::vector<ui::CeldaDibujo> v;
      try {
        v = rejilla->fila(f);
      } catch (...) {
        // A drawing handler that fails leaves the row blank rather than stopping the painting.
      }
      // A failed row is stored too, as an empty one, so its handler is not run again for every
      // cell and role until the next pass.
      it = cache.emplace(f, std::move(v)).first;
    }
    return static_cast<std::size_t>(c) < it->second.size()
               ? &it->second[static_cast<std::size_t>(c)]
               : nullptr;
  }
  QVariant data(const QModelIndex& i, int rol) const override {
    // A cell outside the model, or in a row that failed, has no drawing data and gives nothing for
    // any role.
    const ui::CeldaDibujo* d = i.isValid() ? celda(i.row(), i.column()) : nullptr;
    if (d == nullptr) return {};
    switch (rol) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return qs(d->Texto);
      case Qt::BackgroundRole: {
        const QColor q = color_qt(d->Color);
        return q.isValid() ? QVariant(q) : QVariant();
      }
      case Qt::FontRole:
        // A font equal to a newly made one counts as not set, so the view's font is kept.
        return d->Font == ui::Fuente{} ? QVariant() : QVariant(fuente_qt(d->Font));
      case Qt::ForegroundRole: {
        const QColor q = color_qt(d->Font.Color);
        return q.isValid() ? QVariant(q) : QVariant();
      }
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(alineacion_qt(d->Alignment));
      default:
        return {};
    }
  }
  QVariant headerData(int s, Qt::Orientation o, int rol) const override {
    if (rejilla == nullptr) return {};
    // The vertical header serves only as the indicator: a mark on the grid's current row and blank
    // text on the others.
    if (o == Qt::Vertical) {
      if (rol == Qt::DisplayRole)
        return s == rejilla->fila_actual() ? QString(u'\u25B6') : QString();
      return {};
    }
    const ui::Columna* columna = columna_de(s);
    if (columna == nullptr) return {};
    const ui::Columna& c = *columna;
    switch (rol) {
      case Qt::DisplayRole:
        return qs(c.titulo());
      case Qt::FontRole:
        return c.Title.Font == ui::Fuente{} ? QVariant() : QVariant(fuente_qt(c.Title.Font));
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(alineacion_qt(c.Title.Alignment));
      default:
        return {};
    }
  }
  // The grid's column shown at section s; nullptr when the grid no longer has it (its columns are
  // rebuilt, or the grid is going, before the view hears of it: Qt may still ask for its titles
  // as the window is taken apart).
  const ui::Columna* columna_de(int s) const {
    if (rejilla == nullptr || s < 0 || s >= static_cast<int>(columnas.size())) return nullptr;
    const int c = columnas[static_cast<std::size_t>(s)];
    if (c < 0 || c >= rejilla->Columns.Count()) return nullptr;
    return &rejilla->Columns[c];
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    // columna_de also covers a missing grid, so rejilla can be used below without another test.
    if (!i.isValid() || columna_de(i.column()) == nullptr) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (rejilla->editable(columnas[static_cast<std::size_t>(i.column())])) f |= Qt::ItemIsEditable;
    return f;
  }
  bool setData(const QModelIndex& i, const QVariant& v, int rol) override {
    if (rejilla == nullptr || rol != Qt::EditRole || !i.isValid() ||
        i.column() >= static_cast<int>(columnas.size()))
      return false;
    ui::DBGrid* g = rejilla;
    // The view's columns are positions among those shown and the grid wants its own index: with
    // columnas {0, 2, 3}, an edit in view column 1 goes to the grid's column 2.
    const int f = i.row(), c = columnas[static_cast<std::size_t>(i.column())];
    const std::string s = ss(v.toString());
    esc->accion([g, f, c, s] { g->escribe_celda(f, c, s); });
    return true;
  }
  // The new count and columns go in between the two reset calls, so the view never works with one
  // new and the other old.
  void reinicia(int n, std::vector<int> cols) {
    beginResetModel();
    filas = n;
    columnas = std::move(cols);
    cache.clear();
    endResetModel();
  }
  void refresca() {
    // Emptied before the signals, since a view that asks again must not be given the old rows.
    cache.clear();
    if (filas > 0 && !columnas.empty())
      emit dataChanged(index(0, 0), index(filas - 1, static_cast<int>(columnas.size()) - 1));
    // The current-row mark may have moved, and dataChanged does not repaint headers.
    if (filas > 0) emit headerDataChanged(Qt::Vertical, 0, filas - 1);
  }
};

// Cells of a column with a pick list are edited with a combo of its values.
class DelegadoLista : public QStyledItemDelegate {
 public:
  DelegadoLista(ModeloDatos* m, QObject* padre) : QStyledItemDelegate(padre), modelo(m) {}
  // Model and delegate are both children of the table and one may be destroyed before the other,
  // hence a pointer that clears itself.
  QPointer<ModeloDatos> modelo;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o,
                        const QModelIndex& i) const override {
    const ui::Cadenas* lista = lista_de(i);
    if (lista == nullptr) return QStyledItemDelegate::createEditor(padre, o, i);
    auto* c = new QComboBox(padre);
    // Editable, so a value that is not in the list can still be typed.
    c->setEditable(true);
    for (const std::string& s : *lista) c->addItem(qs(s));
    return c;
  }
  void setEditorData(QWidget* e, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(e))
      c->setCurrentText(i.data(Qt::EditRole).toString());
    else
      QStyledItemDelegate::setEditorData(e, i);
  }
  void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(e))
      m->setData(i, c->currentText(), Qt::EditRole);
    else
      QStyledItemDelegate::setModelData(e, m, i);
  }

 private:
  // An empty pick list counts as none and leads to the standard editor. The pointer is into the
  // grid's column, so it is used at once and not kept.
  const ui::Cadenas* lista_de(const QModelIndex& i) const {
    const ui::Columna* c = modelo ? modelo->columna_de(i.column()) : nullptr;
    if (c == nullptr) return nullptr;
    return c->PickList.Count() > 0 ? &c->PickList : nullptr;
  }
};

// A table view that tells whether a cell editor is open.
class TablaQt : public QTableView {
 public:
  // state() is protected in Qt's views, which is the only reason for this subclass.
  bool editando() const { return state() == QAbstractItemView::EditingState; }
};

// Joins a database grid to its view. The view numbers the visible columns by position and the grid
// by index in Columns, so each crossing translates through the model's columnas. Passes go from
// grid to view; cell changes, title clicks and special keys go back as actions.
class VinculoRejillaDatos : public Vinculo {
 public:
  VinculoRejillaDatos(ui::DBGrid& c, Escritorio& e) : Vinculo(c, e), g_(c) {}
  ~VinculoRejillaDatos() override {
    // Painting or header requests that reach the model after this point find no grid and return
    // nothing.
    if (modelo_) modelo_->rejilla = nullptr;
  }
  void crea() override {
    tabla_ = new TablaQt;
    prepara_tabla(tabla_);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two pixels are added to the grid's row height, so 17 gives rows of 19. It is read once, when
    // the view is made.
    tabla_->verticalHeader()->setDefaultSectionSize(g_.DefaultRowHeight + 2);
    tabla_->verticalHeader()->setFixedWidth(14);
    modelo_ = new ModeloDatos(&g_, &esc, tabla_);
    tabla_->setModel(modelo_);
    // A view does not take ownership of its delegate, so the table is given as its parent.
    tabla_->setItemDelegate(new DelegadoLista(modelo_, tabla_));
    widget = tabla_;
    filtra(widget);
    filtra(tabla_->viewport());
    ui::DBGrid* g = &g_;
    Escritorio* esc_p = &esc;
    QObject::connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, contexto(),
                     [this, g, esc_p](const QModelIndex& i) {
                       if (poniendo_ || esc_p->en_pasada() || !i.isValid() || !modelo_) return;
                       const int f = i.row();
                       const int c = i.column() < static_cast<int>(modelo_->columnas.size())
                                         ? modelo_->columnas[static_cast<std::size_t>(i.column())]
                                         : -1;
                       // Row first, then the index in Columns, the reverse of the string grid's
                       // pair. As there, a move the grid refuses is undone at the next pass.
                       celda_ = {f, c};
                       esc_p->accion([g, f, c] { g->selecciona(f, c); });
                     });
    QObject::connect(tabla_->horizontalHeader(), &QHeaderView::sectionClicked, contexto(),
                     [this, g, esc_p](int s) {
                       if (!modelo_ || s < 0 || s >= static_cast<int>(modelo_->columnas.size()))
                         return;
                       const int c = modelo_->columnas[static_cast<std::size_t>(s)];
                       esc_p->accion([g, c] { g->pulsa_titulo(c); });
                     });
  }
  bool tecla_especial(QKeyEvent* e) override {
    // While a cell editor is open its keys belong to it: Escape must close the editor, not cancel
    // in the grid.
    if (e->type() != QEvent::KeyPress || tabla_->editando()) return false;
    ui::DBGrid* g = &g_;
    // On the last row the view has nowhere further down to go, so the key is given to the grid:
    // with 10 rows, only when row 9 is current. Elsewhere the view moves by itself and
    // currentChanged tells the grid.
    if (e->key() == Qt::Key_Down && g_.fila_actual() == g_.filas() - 1) {
      esc.accion([g] { g->baja_fila(); });
      return true;
    }
    if (e->key() == Qt::Key_Escape) {
      esc.accion([g] { g->cancela(); });
      return true;
    }
    return false;
  }
  bool raton(QMouseEvent* m, QWidget* origen) override {
    return despacha_raton(*this, m, origen, g_.OnMouseDown, g_.OnMouseUp, nullptr,
                          g_.OnMouseActivate);
  }

 protected:
  void aplica_propio() override {
    poniendo_ = true;
    const int n = g_.filas();
    std::vector<int> cols = g_.columnas_visibles();
    // A change in the number of rows or in which columns are shown needs a reset, because the
    // model's indexes then mean other cells.
    if (primera() || n != modelo_->filas || cols != modelo_->columnas) {
      modelo_->reinicia(n, cols);
      anchos_.clear();
      // The reset has dropped the current cell, so it must be set again. The value is -2 because
      // -1 can already stand for an unknown column in this pair.
      celda_ = {-2, -2};
    } else {
      // Texts, colours and fonts may depend on anything a drawing handler reads: the rows shown
      // are read again at each pass (only those on screen are drawn).
      modelo_->refresca();
    }
    // A column nobody sized is shown as wide as its title needs, as the original grid did.
    std::vector<int> anchos;
    const QFontMetrics titulos(tabla_->horizontalHeader()->font());
    for (int c : cols) {
      const ui::Columna& columna = g_.Columns[c];
      int ancho = columna.Width;
      // A title 80 pixels wide needs 80 + 12 = 92, and the column takes the larger of that and the
      // default. Any other width is taken as it is, even if it cuts the title.
      if (ancho == ui::kAnchoColumnaDefecto)
        ancho = std::max(ancho, titulos.horizontalAdvance(qs(columna.titulo())) + kMargenTitulo);
      anchos.push_back(ancho);
    }
    if (anchos != anchos_) {
      for (std::size_t i = 0; i < anchos.size(); ++i)
        tabla_->setColumnWidth(static_cast<int>(i), anchos[i]);
      anchos_ = std::move(anchos);
    }
    // The two are equal exactly when the header is in the wrong state: hidden but wanted, or shown
    // but unwanted. isHidden is used because isVisible is also false while the window itself is
    // not yet shown.
    if (tabla_->horizontalHeader()->isHidden() == g_.Options.dgTitles)
      tabla_->horizontalHeader()->setVisible(g_.Options.dgTitles);
    if (tabla_->verticalHeader()->isHidden() == g_.Options.dgIndicator)
      tabla_->verticalHeader()->setVisible(g_.Options.dgIndicator);
    // The view draws its grid lines in both directions or not at all, so either option turns them
    // on.
    const bool lineas = g_.Options.dgColLines || g_.Options.dgRowLines;
    if (tabla_->showGrid() != lineas) tabla_->setShowGrid(lineas);
    const auto seleccion =
        g_.Options.dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    if (tabla_->selectionBehavior() != seleccion) tabla_->setSelectionBehavior(seleccion);
    const auto disparo =
        g_.Options.dgEditing && !g_.ReadOnly
            ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
               QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
            : QAbstractItemView::NoEditTriggers;
    if (tabla_->editTriggers() != disparo) tabla_->setEditTriggers(disparo);
    const std::pair<int, int> celda{g_.fila_actual(), g_.SelectedIndex()};
    if (celda != celda_) {
      const auto it = std::find(cols.begin(), cols.end(), celda.second);
      // With cols {0, 2, 3}, a selected index of 2 is position 1 in the view; an index of 1 is not
      // shown, so the first column is used.
      const int c = it == cols.end() ? 0 : static_cast<int>(it - cols.begin());
      if (celda.first >= 0 && celda.first < n && !cols.empty())
        tabla_->setCurrentIndex(modelo_->index(celda.first, c));
      // What is remembered is the grid's own selection, not the position used, so a selected
      // column that is hidden does not move the view again at every pass.
      celda_ = celda;
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::DBGrid& g_;
  TablaQt* tabla_ = nullptr;
  QPointer<ModeloDatos> modelo_;
  std::vector<int> anchos_;
  std::pair<int, int> celda_{-2, -2};
  bool poniendo_ = false;
};

}  // namespace

// Each cast relies on tipo() naming the control's real class. Controls of other kinds give
// nullptr, which the caller has to expect.
std::unique_ptr<Vinculo> vinculo_rejilla(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::StringGrid:
      return std::make_unique<VinculoRejilla>(static_cast<ui::StringGrid&>(c), e);
    case ui::Tipo::ValueListEditor:
      return std::make_unique<VinculoValores>(static_cast<ui::ValueListEditor&>(c), e);
    case ui::Tipo::DBGrid:
      return std::make_unique<VinculoRejillaDatos>(static_cast<ui::DBGrid&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
