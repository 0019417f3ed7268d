// Link of tree views, and the icons of image lists.

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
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

ui::TreeNode* nodo_de(const QTreeWidgetItem* it) {
  return it == nullptr ? nullptr
                       : reinterpret_cast<ui::TreeNode*>(it->data(0, kRolNodo).value<quintptr>());
}

class VinculoArbol : public Vinculo {
 public:
  VinculoArbol(ui::TreeView& c, Escritorio& e) : Vinculo(c, e), t_(c) {}
  void crea() override {
    arbol_ = new QTreeWidget;
    arbol_->setHeaderHidden(true);
    arbol_->setColumnCount(1);
    arbol_->setMouseTracking(true);
    arbol_->viewport()->setMouseTracking(true);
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
    QPointer<QTreeWidget> arbol = arbol_;
    t_.ImpactoEn = [arbol](int x, int y) {
      ui::TreeView::Impacto r;
      if (!arbol) return r;
      const QPoint p = arbol->viewport()->mapFrom(arbol.data(), QPoint(x, y));
      QTreeWidgetItem* it = arbol->itemAt(p);
      if (it == nullptr) return r;
      r.nodo = nodo_de(it);
      const QRect caja = arbol->visualItemRect(it);
      r.en_elemento = p.x() >= caja.left();
      r.en_estado = p.x() < caja.left() && p.x() >= caja.left() - arbol->indentation();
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

 protected:
  void aplica_propio() override {
    poniendo_ = true;
    const std::vector<ui::TreeNode*> nodos = t_.Items.todos();
    const ui::ImageList* lista = t_.Images;
    if (primera() || t_.Items.version() != version_ || nodos != nodos_ || lista != lista_) {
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
      estado_.clear();
      seleccionado_ = reinterpret_cast<ui::TreeNode*>(1);
    }
    // Texts, images and expansion of each node.
    estado_.resize(nodos.size());
    for (std::size_t i = 0; i < nodos.size(); ++i) {
      ui::TreeNode* n = nodos[i];
      const int imagen =
          n == t_.Selected && n->SelectedIndex >= 0 ? n->SelectedIndex : n->ImageIndex;
      Estado e{n->Text, imagen, n->Expanded};
      if (!(estado_[i].primera == false && e.texto == estado_[i].texto &&
            e.imagen == estado_[i].imagen && e.abierto == estado_[i].abierto)) {
        QTreeWidgetItem* item = items_[n];
        item->setText(0, qs(n->Text));
        if (e.imagen != estado_[i].imagen || estado_[i].primera)
          item->setIcon(0, icono_de_lista(lista, imagen));
        item->setExpanded(n->Expanded);
        e.primera = false;
        estado_[i] = e;
      }
    }
    if (t_.Selected != seleccionado_) {
      auto it = items_.find(t_.Selected);
      arbol_->setCurrentItem(it != items_.end() ? it->second : nullptr);
      seleccionado_ = t_.Selected;
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  struct Estado {
    std::string texto;
    int imagen = -2;
    bool abierto = false;
    bool primera = true;
  };
  ui::TreeView& t_;
  QTreeWidget* arbol_ = nullptr;
  std::unordered_map<const ui::TreeNode*, QTreeWidgetItem*> items_;
  std::vector<ui::TreeNode*> nodos_;
  std::vector<Estado> estado_;
  const ui::ImageList* lista_ = nullptr;
  int version_ = -1;
  ui::TreeNode* seleccionado_ = nullptr;
  bool poniendo_ = false, recien_elegido_ = false;
};

}  // namespace

std::unique_ptr<Vinculo> vinculo_arbol(ui::Control& c, Escritorio& e) {
  if (c.tipo() != ui::Tipo::TreeView) return nullptr;
  return std::make_unique<VinculoArbol>(static_cast<ui::TreeView&>(c), e);
}

}  // namespace escritorio
