#include "desktop/menus_qt.hpp"

#include <QAction>
#include <QActionEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/componentes.hpp"
#include "ui/menu.hpp"

namespace escritorio {

QString texto_menu(const std::string& caption) { return qs(caption); }

// Sees, on a drop-down menu, the user's click on an entry and the keys that open an entry's
// sub-menu (the menu handles them afterwards as usual).
class MenuQt::FiltroEntradas : public QObject {
 public:
  FiltroEntradas(MenuQt& m, QObject* padre) : QObject(padre), m_(m) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* menu = qobject_cast<QMenu*>(objeto);
    if (menu == nullptr) return false;
    QAction* a = nullptr;
    if (evento->type() == QEvent::MouseButtonRelease) {
      auto* raton = static_cast<QMouseEvent*>(evento);
      if (raton->button() == Qt::LeftButton) a = menu->actionAt(raton->position().toPoint());
    } else if (evento->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
          a = menu->activeAction();
          break;
        default:
          break;
      }
    }
    if (a != nullptr && a->isEnabled() && a->isVisible())
      if (Entrada* e = m_.entrada_con_sub(a)) m_.pide(*e);
    return false;
  }

 private:
  MenuQt& m_;
};

MenuQt::MenuQt(Escritorio& e) : esc_(e), contexto_(std::make_unique<QObject>()) {}

MenuQt::~MenuQt() { vacia(); }

void MenuQt::vacia() {
  contexto_ = std::make_unique<QObject>();  // cuts the connections to the old items
  for (Entrada& e : entradas_) {
    if (e.sub) e.sub->vacia();
    if (destino_ && e.accion) destino_->removeAction(e.accion);
    if (e.menu)
      e.menu->deleteLater();
    else if (e.accion)
      e.accion->deleteLater();
  }
  entradas_.clear();
  huella_.clear();
}

void MenuQt::sincroniza(QWidget* destino, ui::MenuItem& raiz, ui::ImageList* imagenes) {
  // This level's structure: its items, which are separators and which have sub-items.
  std::vector<std::uintptr_t> h;
  for (int i = 0; i < raiz.Count(); ++i) {
    const ui::MenuItem* m = raiz.Items(i);
    h.push_back(reinterpret_cast<std::uintptr_t>(m));
    h.push_back((m->IsLine() ? 1u : 0u) | (m->Count() > 0 ? 2u : 0u));
  }
  if (destino != destino_ || h != huella_ || imagenes != imagenes_) {
    vacia();
    destino_ = destino;
    imagenes_ = imagenes;
    huella_ = std::move(h);
    construye(raiz);
  }
  for (Entrada& e : entradas_) {
    aplica(e);
    if (e.sub && e.menu) e.sub->sincroniza(e.menu, *e.item, imagenes);
  }
}

void MenuQt::construye(ui::MenuItem& raiz) {
  QObject* contexto = contexto_.get();
  auto* desplegable = qobject_cast<QMenu*>(destino_.data());
  if (desplegable != nullptr) {
    desplegable->installEventFilter(new FiltroEntradas(*this, contexto));
    // A request made on an entry whose sub-menu never showed lapses with the menu.
    QObject::connect(desplegable, &QMenu::aboutToHide, contexto, [this] {
      for (Entrada& e : entradas_)
        if (e.sub) e.sub->pedido_ = false;
    });
  }
  for (int i = 0; i < raiz.Count(); ++i) {
    ui::MenuItem* hijo = raiz.Items(i);
    Entrada e;
    e.item = hijo;
    if (hijo->Count() > 0) {
      auto* sub = new QMenu(destino_);
      e.menu = sub;
      e.accion = sub->menuAction();
      e.sub = std::make_unique<MenuQt>(esc_);
      MenuQt* nivel = e.sub.get();
      nivel->superior_ = this;
      nivel->propio_ = hijo;
      // Opening a title's menu, or a sub-menu the user asked for, is the item's click (handlers
      // enable or add its entries there); the pass that follows brings the sub-menu in step
      // before it shows. A sub-menu shown by pointing owes its click.
      QObject::connect(sub, &QMenu::aboutToShow, contexto,
                       [this, hijo, nivel, en_desplegable = desplegable != nullptr] {
                         if (en_desplegable && !nivel->pedido_) {
                           nivel->debido_ = true;
                           return;
                         }
                         nivel->pedido_ = nivel->debido_ = false;
                         clica(hijo);
                       });
      // A pick inside the sub-menu hides it before it runs: the debt lapses after the pick.
      QObject::connect(sub, &QMenu::aboutToHide, contexto, [contexto, nivel] {
        QMetaObject::invokeMethod(
            contexto, [nivel] { nivel->debido_ = false; }, Qt::QueuedConnection);
      });
    } else {
      auto* accion = new QAction(destino_);
      e.accion = accion;
      if (hijo->IsLine()) {
        accion->setSeparator(true);
      } else {
        // A list of keys separated by "; " binds each of them; the menu shows the first.
        if (!hijo->ShortCut.empty())
          accion->setShortcuts(QKeySequence::listFromString(qs(hijo->ShortCut)));
        QObject::connect(accion, &QAction::triggered, contexto, [this, hijo] { clica(hijo); });
      }
    }
    destino_->addAction(e.accion);
    entradas_.push_back(std::move(e));
  }
}

MenuQt::Entrada* MenuQt::entrada_con_sub(const QAction* a) {
  for (Entrada& e : entradas_)
    if (e.sub && e.accion == a) return &e;
  return nullptr;
}

void MenuQt::pide(Entrada& e) {
  MenuQt* nivel = e.sub.get();
  if (!nivel->debido_) {
    // Not on show yet (or its click already ran for this showing).
    if (!e.menu || !e.menu->isVisible()) nivel->pedido_ = true;
    return;
  }
  nivel->debido_ = false;
  clica(e.item);
}

void MenuQt::clica(ui::MenuItem* item) {
  std::vector<ui::MenuItem*> clics{item};
  for (MenuQt* m = this; m != nullptr; m = m->superior_) {
    if (!m->debido_ || m->propio_ == nullptr) continue;
    m->debido_ = false;
    clics.insert(clics.begin(), m->propio_);
  }
  // Each click is a request of its own, and a pass after one may rebuild this level: nothing of
  // it is touched after the first.
  Escritorio* esc = &esc_;
  for (ui::MenuItem* m : clics) esc->accion([m] { m->Click(); });
}

void MenuQt::aplica(Entrada& e) {
  if (!e.accion) return;
  ui::MenuItem& m = *e.item;
  QAction& a = *e.accion;
  const bool p = e.primera;
  if (!m.IsLine() && (p || m.Caption != e.caption)) {
    a.setText(texto_menu(m.Caption));
    if (e.menu) e.menu->setTitle(texto_menu(m.Caption));
    e.caption = m.Caption;
  }
  if (p || m.Hint != e.hint) {
    a.setStatusTip(qs(m.Hint));
    e.hint = m.Hint;
  }
  if (p || m.Enabled != e.enabled) {
    a.setEnabled(m.Enabled);
    e.enabled = m.Enabled;
  }
  if (p || m.Visible != e.visible) {
    a.setVisible(m.Visible);
    e.visible = m.Visible;
  }
  const bool marcable = !e.menu && (m.AutoCheck || m.RadioItem || m.Checked);
  if (p || marcable != e.marcable || m.Checked != e.checked) {
    a.setCheckable(marcable);
    a.setChecked(marcable && m.Checked);
    e.marcable = marcable;
    e.checked = m.Checked;
  }
  if (p || m.ImageIndex != e.imagen) {
    a.setIcon(icono_de_lista(imagenes_, m.ImageIndex));
    e.imagen = m.ImageIndex;
  }
  e.primera = false;
}

// ------------------------------------------------------------------------------------------------

BarraMenusQt::BarraMenusQt(QWidget* padre) : QWidget(padre) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  fila(0);
}

QMenuBar* BarraMenusQt::fila(std::size_t i) {
  while (filas_.size() <= i) {
    auto* f = new QMenuBar(this);
    f->setNativeMenuBar(false);
    f->show();
    filas_.push_back(f);
  }
  return filas_[i];
}

int BarraMenusQt::alto_fila() const { return filas_.front()->sizeHint().height(); }

QSize BarraMenusQt::sizeHint() const {
  return QSize(width(), alto_ > 0 ? alto_ : filas_.front()->sizeHint().height());
}

void BarraMenusQt::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  reparte(e->size().width());
}

void BarraMenusQt::actionEvent(QActionEvent* e) {
  QWidget::actionEvent(e);
  if (e->type() == QEvent::ActionRemoved)
    for (QMenuBar* f : filas_) f->removeAction(e->action());
  // A command changed after the last lay-out (its text, its visibility): laid out again once the
  // change is complete.
  if (e->type() != QEvent::ActionChanged || pendiente_) return;
  pendiente_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pendiente_ = false;
        reparte(ancho_);
      },
      Qt::QueuedConnection);
}

void BarraMenusQt::reparte(int ancho) {
  ancho = std::max(1, ancho);
  ancho_ = ancho;
  const QList<QAction*> acciones = actions();
  std::vector<QString> huella{QString::number(ancho)};
  for (const QAction* a : acciones)
    huella.push_back(QString::number(reinterpret_cast<quintptr>(a), 16) +
                     (a->isVisible() ? "v" : "o") + (a->isSeparator() ? "s" : "") +
                     (a->icon().isNull() ? "" : "i") + "|" + a->text());
  if (huella == huella_) return;
  huella_ = std::move(huella);

  for (QMenuBar* f : filas_)
    for (QAction* a : f->actions()) f->removeAction(a);
  // A row shows whole the commands that end inside it (its frame left out); the rows measure
  // each command as they draw it.
  const int derecha = ancho - 1 - style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
  std::size_t n = 0;
  QMenuBar* actual = fila(0);
  actual->resize(ancho, actual->height());
  bool ocupada = false;  // the row holds a command on show
  for (QAction* a : acciones) {
    actual->addAction(a);
    if (!a->isVisible() || a->isSeparator()) continue;
    if (ocupada && actual->actionGeometry(a).right() > derecha) {
      actual->removeAction(a);
      actual = fila(++n);
      actual->resize(ancho, actual->height());
      actual->addAction(a);
    }
    ocupada = true;
  }
  while (filas_.size() > n + 1) {
    QMenuBar* f = filas_.back();
    filas_.pop_back();
    f->hide();
    f->deleteLater();
  }
  int y = 0;
  for (QMenuBar* f : filas_) {
    const int h = f->sizeHint().height();
    f->setGeometry(0, y, ancho, h);
    y += h;
  }
  if (y != alto_) {
    alto_ = y;
    setFixedHeight(y);
  }
}

}  // namespace escritorio
