#include "desktop/menus_qt.hpp"

#include <QAction>
#include <QActionEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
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
  Escritorio* esc = &esc_;
  for (int i = 0; i < raiz.Count(); ++i) {
    ui::MenuItem* hijo = raiz.Items(i);
    Entrada e;
    e.item = hijo;
    if (hijo->Count() > 0) {
      auto* sub = new QMenu(destino_);
      e.menu = sub;
      e.accion = sub->menuAction();
      e.sub = std::make_unique<MenuQt>(esc_);
      // Opening a sub-menu is the item's click (handlers enable or add its entries there); the
      // pass that follows brings the sub-menu in step before it shows.
      QObject::connect(sub, &QMenu::aboutToShow, contexto_.get(),
                       [esc, hijo] { esc->accion([hijo] { hijo->Click(); }); });
    } else {
      auto* accion = new QAction(destino_);
      e.accion = accion;
      if (hijo->IsLine()) {
        accion->setSeparator(true);
      } else {
        // A list of keys separated by "; " binds each of them; the menu shows the first.
        if (!hijo->ShortCut.empty())
          accion->setShortcuts(QKeySequence::listFromString(qs(hijo->ShortCut)));
        QObject::connect(accion, &QAction::triggered, contexto_.get(),
                         [esc, hijo] { esc->accion([hijo] { hijo->Click(); }); });
      }
    }
    destino_->addAction(e.accion);
    entradas_.push_back(std::move(e));
  }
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
