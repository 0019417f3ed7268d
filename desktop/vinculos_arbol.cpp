// Link of tree views, and the icons of image lists. A tree shows each node's state image (its
// include switch, say) in a strip left of its icon, edits node texts in place when the model
// starts it (or on a slow click on the selected node, when the tree is not read-only), and hands
// drags and drops to the model's handlers instead of moving items itself.

#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <unordered_map>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"

namespace escritorio {

QIcon icono_de_lista(const ui::ImageList* lista, int indice) {
  if (lista == nullptr || indice < 0 || indice >= lista->Count()) return {};
  const ui::EntradaImagen& e = (*lista)[indice];
  if (!e.archivo.empty()) {
    // Files are read once.
    static std::map<std::string, QIcon> leidos;
    auto it = leidos.find(e.archivo);
    if (it == leidos.end()) {
      QPixmap p(ruta_qt(e.archivo));
      it = leidos.emplace(e.archivo, p.isNull() ? QIcon() : QIcon(p)).first;
    }
    return it->second;
  }
  if (e.ancho <= 0 || e.alto <= 0 ||
      e.pixeles.size() < static_cast<std::size_t>(e.ancho) * static_cast<std::size_t>(e.alto))
    return {};
  QImage img(e.ancho, e.alto, QImage::Format_ARGB32);
  for (int y = 0; y < e.alto; ++y)
    for (int x = 0; x < e.ancho; ++x) {
      const ui::TColor c =
          e.pixeles[static_cast<std::size_t>(y) * static_cast<std::size_t>(e.ancho) +
                    static_cast<std::size_t>(x)];
      const QColor q = color_qt(c);
      img.setPixel(x, y, q.isValid() ? q.rgb() : 0u);  // clNone: transparent
    }
  return QIcon(QPixmap::fromImage(img));
}

namespace {

constexpr int kRolNodo = Qt::UserRole + 1;
constexpr int kRolEstado = Qt::UserRole + 2;  // the icon of the node's state image

ui::TreeNode* nodo_de(const QTreeWidgetItem* it) {
  return it == nullptr ? nullptr
                       : reinterpret_cast<ui::TreeNode*>(it->data(0, kRolNodo).value<quintptr>());
}

// Paints a node's state image in a strip at the left of its row, and the node itself (icon and
// text) to its right. The strip is not part of the selection's highlight.
class DelegadoEstado : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int ancho = 0;  // width of the strip (0: the tree has no state images)

  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    if (ancho <= 0) {
      QStyledItemDelegate::paint(p, o, i);
      return;
    }
    const QIcon estado = i.data(kRolEstado).value<QIcon>();
    if (!estado.isNull())
      estado.paint(p, QRect(o.rect.left() + 1, o.rect.top(), ancho - 2, o.rect.height()),
                   Qt::AlignCenter);
    QStyleOptionViewItem resto(o);
    resto.rect.setLeft(o.rect.left() + ancho);
    QStyledItemDelegate::paint(p, resto, i);
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    s.rwidth() += ancho;
    return s;
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o,
                            const QModelIndex& i) const override {
    QStyleOptionViewItem resto(o);
    resto.rect.setLeft(o.rect.left() + ancho);
    QStyledItemDelegate::updateEditorGeometry(editor, resto, i);
  }
};

class VinculoArbol;

// The tree widget: editing and dropping go through the model. The model decides when a node's
// text is edited (the link opens and closes the editor as the model says) and what a drop does;
// Qt's own item moves never happen.
class ArbolQt : public QTreeWidget {
 public:
  explicit ArbolQt(VinculoArbol* v);
  VinculoArbol* vinculo;  // nullptr once the link is gone
  DelegadoEstado* delegado = nullptr;

  // Opens the editor on an item (the model started editing it).
  void abre_editor(QTreeWidgetItem* it) {
    abriendo_ = true;
    editItem(it, 0);
    abriendo_ = false;
    editado_ = indexFromItem(it);
  }
  // Closes the open editor without taking its text (the model ended or dropped the editing).
  void cierra_editor() {
    QWidget* editor = editado_.isValid() ? indexWidget(editado_) : nullptr;
    editado_ = QPersistentModelIndex();
    if (editor == nullptr) return;
    cerrando_ = true;
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    cerrando_ = false;
  }
  // The drop target's view of a drag: the point in the tree's pixels and the source control.
  QPoint punto_arbol(const QPointF& en_vista) const {
    return viewport()->mapTo(this, en_vista.toPoint());
  }

 protected:
  bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;
  void commitData(QWidget* editor) override {
    // The text goes to the model when the editor closes; the item shows what the model says.
    if (auto* linea = qobject_cast<QLineEdit*>(editor)) texto_ = linea->text();
    confirmado_ = true;
  }
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (acepta(e)) setState(DraggingState);
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    QTreeWidget::dragMoveEvent(e);  // scrolls near the borders
    acepta(e);
  }
  void startDrag(Qt::DropActions acciones) override;
  void mousePressEvent(QMouseEvent* e) override {
    edicion_lenta_.stop();  // a new click (or the second of a double click) drops a slow edit
    QTreeWidget::mousePressEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    edicion_lenta_.stop();
    QTreeWidget::mouseDoubleClickEvent(e);
  }
  void dropEvent(QDropEvent* e) override;

 private:
  bool acepta(QDropEvent* e);
  bool abriendo_ = false, cerrando_ = false, confirmado_ = false;
  QString texto_;
  QPersistentModelIndex editado_;
  QTimer edicion_lenta_;  // a slow click's wait for a double click
  QPersistentModelIndex pendiente_;  // the item it would edit
};

class VinculoArbol : public Vinculo {
 public:
  VinculoArbol(ui::TreeView& c, Escritorio& e) : Vinculo(c, e), t_(c) {}
  ~VinculoArbol() override {
    if (arbol_ != nullptr) arbol_->vinculo = nullptr;
  }
  void crea() override {
    arbol_ = new ArbolQt(this);
    arbol_->delegado = new DelegadoEstado(arbol_);
    arbol_->setItemDelegate(arbol_->delegado);
    arbol_->setHeaderHidden(true);
    arbol_->setColumnCount(1);
    arbol_->setMouseTracking(true);
    arbol_->viewport()->setMouseTracking(true);
    arbol_->setDropIndicatorShown(false);
    widget = arbol_;
    filtra(widget);
    filtra(arbol_->viewport());
    clic_por_raton = false;
    ui::TreeView* t = &t_;
    Escritorio* esc_p = &esc;
    QObject::connect(arbol_, &QTreeWidget::currentItemChanged, contexto(),
                     [this, t, esc_p](QTreeWidgetItem* actual) {
                       if (poniendo_ || esc_p->en_pasada()) return;
                       ui::TreeNode* n = nodo_de(actual);
                       seleccionado_ = n;
                       recien_elegido_ = true;
                       esc_p->accion([t, n] { t->elige(n); });
                     });
    QObject::connect(arbol_, &QTreeWidget::itemClicked, contexto(), [this, t, esc_p] {
      // A click on the node already selected is a plain click.
      if (recien_elegido_) {
        recien_elegido_ = false;
        return;
      }
      if (t->OnClick) esc_p->accion([t] { t->OnClick(); });
    });
    auto expande = [this](QTreeWidgetItem* it, bool abierto) {
      if (poniendo_) return;
      if (ui::TreeNode* n = nodo_de(it)) n->Expanded = abierto;
    };
    QObject::connect(arbol_, &QTreeWidget::itemExpanded, contexto(),
                     [expande](QTreeWidgetItem* it) { expande(it, true); });
    QObject::connect(arbol_, &QTreeWidget::itemCollapsed, contexto(),
                     [expande](QTreeWidgetItem* it) { expande(it, false); });
    // What a pixel of the control hits, answered from the real widget.
    QPointer<ArbolQt> arbol = arbol_;
    t_.ImpactoEn = [arbol](int x, int y) {
      ui::TreeView::Impacto r;
      if (!arbol) return r;
      const QPoint p = arbol->viewport()->mapFrom(arbol.data(), QPoint(x, y));
      QTreeWidgetItem* it = arbol->itemAt(p);
      if (it == nullptr) return r;
      r.nodo = nodo_de(it);
      const QRect caja = arbol->visualItemRect(it);
      const int estado = arbol->delegado->ancho;
      r.en_estado = estado > 0 && p.x() >= caja.left() && p.x() < caja.left() + estado;
      r.en_elemento = p.x() >= caja.left() + estado;
      r.en_boton = it->childCount() > 0 && p.x() < caja.left() &&
                   p.x() >= caja.left() - arbol->indentation();
      return r;
    };
  }
  bool raton(QMouseEvent* m, QWidget* origen) override {
    if (m->type() == QEvent::MouseMove || m->type() == QEvent::MouseButtonPress) {
      QPoint p = m->position().toPoint();
      if (origen != nullptr && origen != arbol_) p = origen->mapTo(arbol_, p);
      t_.RatonX = p.x();
      t_.RatonY = p.y();
    }
    return false;
  }

  ui::TreeView& arbol_modelo() { return t_; }
  // The items are made again from the model at the next pass (after Qt may have touched them).
  void reconstruye() {
    version_ = -1;
    esc.pasa_luego();
  }
  // The user asks to edit a node (a slow click on the selected one): the model decides.
  void pide_edicion(ui::TreeNode* n) {
    ui::TreeView* t = &t_;
    esc.accion([t, n] { t->EditText(n); });
  }
  // The user closed the editor: the model gets the text typed, or the cancellation.
  void fin_edicion(const std::string& texto, bool cancela) {
    editado_ = nullptr;
    ui::TreeView* t = &t_;
    esc.accion([t, texto, cancela] { t->EndEdit(texto, cancela); });
  }

 protected:
  void aplica_propio() override {
    poniendo_ = true;
    const std::vector<ui::TreeNode*> nodos = t_.Items.todos();
    const ui::ImageList* lista = t_.Images;
    const ui::ImageList* estados = t_.StateImages;
    if (primera() || t_.Items.version() != version_ || nodos != nodos_ || lista != lista_ ||
        estados != estados_) {
      arbol_->cierra_editor();
      editado_ = nullptr;
      arbol_->clear();
      items_.clear();
      for (ui::TreeNode* n : nodos) {
        QTreeWidgetItem* superior = nullptr;
        if (n->Parent() != nullptr) {
          auto it = items_.find(n->Parent());
          if (it != items_.end()) superior = it->second;
        }
        auto* item =
            superior != nullptr ? new QTreeWidgetItem(superior) : new QTreeWidgetItem(arbol_);
        item->setData(0, kRolNodo, QVariant::fromValue(reinterpret_cast<quintptr>(n)));
        items_[n] = item;
      }
      version_ = t_.Items.version();
      nodos_ = nodos;
      lista_ = lista;
      estados_ = estados;
      estado_.clear();
      seleccionado_ = reinterpret_cast<ui::TreeNode*>(1);
      solo_lectura_ = !t_.ReadOnly;  // the flags below are set again
    }
    arbol_->delegado->ancho = estados != nullptr ? estados->Width + 2 : 0;
    // Editing and dragging as the model allows.
    if (t_.ReadOnly != solo_lectura_) {
      solo_lectura_ = t_.ReadOnly;
      arbol_->setEditTriggers(solo_lectura_ ? QAbstractItemView::NoEditTriggers
                                            : QAbstractItemView::SelectedClicked);
      for (auto& [n, item] : items_) {
        const Qt::ItemFlags f = item->flags();
        item->setFlags(solo_lectura_ ? f & ~Qt::ItemIsEditable : f | Qt::ItemIsEditable);
      }
    }
    const bool arrastra = t_.DragMode == ui::TreeView::ModoArrastre::dmAutomatic;
    const bool recibe = static_cast<bool>(t_.OnDragOver);
    if (arrastra != arrastra_ || recibe != recibe_ || primera()) {
      arrastra_ = arrastra;
      recibe_ = recibe;
      arbol_->setDragEnabled(arrastra_);
      arbol_->setDragDropMode(arrastra_ || recibe_ ? QAbstractItemView::DragDrop
                                                   : QAbstractItemView::NoDragDrop);
      arbol_->setAcceptDrops(recibe_);
      arbol_->viewport()->setAcceptDrops(recibe_);
    }
    // Texts, images, state images and expansion of each node.
    estado_.resize(nodos.size());
    for (std::size_t i = 0; i < nodos.size(); ++i) {
      ui::TreeNode* n = nodos[i];
      const int imagen =
          n == t_.Selected && n->SelectedIndex >= 0 ? n->SelectedIndex : n->ImageIndex;
      Estado e{n->Text, imagen, n->StateIndex, n->Expanded};
      Estado& antes = estado_[i];
      if (antes.primera || e.texto != antes.texto || e.imagen != antes.imagen ||
          e.estado != antes.estado || e.abierto != antes.abierto) {
        QTreeWidgetItem* item = items_[n];
        if (antes.primera || e.texto != antes.texto) item->setText(0, qs(n->Text));
        if (antes.primera || e.imagen != antes.imagen)
          item->setIcon(0, icono_de_lista(lista, imagen));
        if (antes.primera || e.estado != antes.estado)
          item->setData(0, kRolEstado, icono_de_lista(estados, n->StateIndex));
        item->setExpanded(n->Expanded);
        e.primera = false;
        antes = e;
      }
    }
    if (t_.Selected != seleccionado_) {
      auto it = items_.find(t_.Selected);
      arbol_->setCurrentItem(it != items_.end() ? it->second : nullptr);
      seleccionado_ = t_.Selected;
    }
    // The editor follows the model's editing.
    if (t_.editando() != editado_) {
      if (editado_ != nullptr) arbol_->cierra_editor();
      editado_ = nullptr;
      auto it = items_.find(t_.editando());
      if (it != items_.end()) {
        arbol_->scrollToItem(it->second);
        arbol_->abre_editor(it->second);
        editado_ = t_.editando();
      }
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  struct Estado {
    std::string texto;
    int imagen = -2;
    int estado = -2;
    bool abierto = false;
    bool primera = true;
  };
  ui::TreeView& t_;
  ArbolQt* arbol_ = nullptr;
  std::unordered_map<const ui::TreeNode*, QTreeWidgetItem*> items_;
  std::vector<ui::TreeNode*> nodos_;
  std::vector<Estado> estado_;
  const ui::ImageList* lista_ = nullptr;
  const ui::ImageList* estados_ = nullptr;
  int version_ = -1;
  ui::TreeNode* seleccionado_ = nullptr;
  ui::TreeNode* editado_ = nullptr;  // the node whose editor is open
  bool poniendo_ = false, recien_elegido_ = false;
  bool solo_lectura_ = true, arrastra_ = false, recibe_ = false;
};

ArbolQt::ArbolQt(VinculoArbol* v) : vinculo(v) {
  edicion_lenta_.setSingleShot(true);
  connect(&edicion_lenta_, &QTimer::timeout, this, [this] {
    if (vinculo != nullptr && pendiente_.isValid())
      if (ui::TreeNode* n = nodo_de(itemFromIndex(pendiente_))) vinculo->pide_edicion(n);
  });
}

bool ArbolQt::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
  if (abriendo_) return QTreeWidget::edit(indice, disparo, evento);
  if (disparo == SelectedClicked && (editTriggers() & SelectedClicked) && indice.isValid() &&
      evento != nullptr && vinculo != nullptr) {
    // A click on the selected node's label or icon: unless a double click follows, the model is
    // asked to edit it. A click on the state image is the include switch, never an editing.
    const auto* m = static_cast<QMouseEvent*>(evento);
    const int estado = delegado != nullptr ? delegado->ancho : 0;
    if (m->position().x() >= visualRect(indice).left() + estado) {
      pendiente_ = indice;
      edicion_lenta_.start(QApplication::doubleClickInterval());
    }
    return false;
  }
  if (disparo == AllEditTriggers) {
    // Another wish of Qt's to edit: the model decides, the pass opens the editor.
    if (vinculo != nullptr && indice.isValid())
      if (ui::TreeNode* n = nodo_de(itemFromIndex(indice))) vinculo->pide_edicion(n);
    return false;
  }
  return QTreeWidget::edit(indice, disparo, evento);
}

void ArbolQt::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
  const bool confirmado = confirmado_ && pista != QAbstractItemDelegate::RevertModelCache;
  const std::string texto = confirmado ? ss(texto_) : std::string();
  confirmado_ = false;
  editado_ = QPersistentModelIndex();
  QTreeWidget::closeEditor(editor, pista);
  if (!cerrando_ && vinculo != nullptr) vinculo->fin_edicion(texto, !confirmado);
}

void ArbolQt::startDrag(Qt::DropActions acciones) {
  QTreeWidget::startDrag(acciones);
  // A drop that Qt took as a move elsewhere removed the dragged items from this widget; the
  // model still has them.
  if (vinculo != nullptr) vinculo->reconstruye();
}

bool ArbolQt::acepta(QDropEvent* e) {
  bool si = false;
  if (vinculo != nullptr) {
    ui::TreeView& t = vinculo->arbol_modelo();
    auto* fuente = dynamic_cast<ArbolQt*>(e->source());
    ui::Control* origen = fuente != nullptr && fuente->vinculo != nullptr &&
                                  vinculo->esc.vivo(fuente->vinculo)
                              ? &fuente->vinculo->arbol_modelo()
                              : nullptr;
    const QPoint p = punto_arbol(e->position());
    if (t.OnDragOver) ui::despacha([&] { t.OnDragOver(origen, p.x(), p.y(), si); });
  }
  if (si) {
    e->setDropAction(Qt::MoveAction);
    e->accept();
  } else {
    e->ignore();
  }
  return si;
}

void ArbolQt::dropEvent(QDropEvent* e) {
  stopAutoScroll();
  setState(NoState);
  if (vinculo == nullptr) return;
  auto* fuente = dynamic_cast<ArbolQt*>(e->source());
  VinculoArbol* de = fuente != nullptr ? fuente->vinculo : nullptr;
  const QPoint p = punto_arbol(e->position());
  // Copy: the source keeps its items (the model moves what moves); the model runs once the drag
  // is over.
  e->setDropAction(Qt::CopyAction);
  e->accept();
  VinculoArbol* v = vinculo;
  QPointer<ArbolQt> yo = this;
  QMetaObject::invokeMethod(
      this,
      [yo, v, de, p] {
        if (!yo || yo->vinculo != v || !v->esc.vivo(v)) return;
        ui::TreeView* t = &v->arbol_modelo();
        ui::Control* origen = de != nullptr && v->esc.vivo(de) ? &de->arbol_modelo() : nullptr;
        v->esc.accion([t, origen, p] { t->suelta(origen, p.x(), p.y()); });
      },
      Qt::QueuedConnection);
}

}  // namespace

std::unique_ptr<Vinculo> vinculo_arbol(ui::Control& c, Escritorio& e) {
  if (c.tipo() != ui::Tipo::TreeView) return nullptr;
  return std::make_unique<VinculoArbol>(static_cast<ui::TreeView&>(c), e);
}

}  // namespace escritorio
