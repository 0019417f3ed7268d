#include "desktop/vinculo.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/teclas_qt.hpp"
#include "desktop/ventana_qt.hpp"
#include "desktop/vinculos.hpp"
#include "ui/controles.hpp"
#include "ui/menu.hpp"

namespace escritorio {

namespace {
// True while a key event synthesised by a key handler's change is being delivered.
bool reenviando_tecla = false;

// The mouse event the control under the pointer has taken: Qt hands an event a widget ignores to
// its parents, but the original's controls each got their own mouse events only.
struct RatonAtendido {
  const QEvent* evento = nullptr;
  quint64 instante = 0;
  QEvent::Type tipo = QEvent::None;
} raton_atendido;

// The default button (Enter) or cancel button (Escape) of a form: visible and enabled.
ui::Button* boton_de_form(ui::Control& raiz, bool por_defecto) {
  for (ui::Control* c : raiz.Controls()) {
    if (!c->Visible || !c->Enabled) continue;
    const ui::Tipo t = c->tipo();
    if (t == ui::Tipo::Button || t == ui::Tipo::BitBtn) {
      auto* b = static_cast<ui::Button*>(c);
      if (por_defecto ? b->Default : b->Cancel) return b;
    }
    if (ui::Button* b = boton_de_form(*c, por_defecto)) return b;
  }
  return nullptr;
}

// The pointer shape of one of the original's cursor numbers (the arrow for numbers without one).
Qt::CursorShape forma_cursor(int cursor) {
  switch (cursor) {
    case ui::crCross:
      return Qt::CrossCursor;
    case ui::crIBeam:
      return Qt::IBeamCursor;
    case ui::crSizeNESW:
      return Qt::SizeBDiagCursor;
    case ui::crSizeNS:
      return Qt::SizeVerCursor;
    case ui::crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case ui::crSizeWE:
      return Qt::SizeHorCursor;
    case ui::crHourGlass:
      return Qt::WaitCursor;
    case ui::crNo:
      return Qt::ForbiddenCursor;
    case ui::crHandPoint:
      return Qt::PointingHandCursor;
    case ui::crSizeAll:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}
}  // namespace

ui::Form* form_de(ui::Control* c) {
  for (; c != nullptr; c = c->Parent())
    if (c->tipo() == ui::Tipo::Form) return static_cast<ui::Form*>(c);
  return nullptr;
}

// ------------------------------------------------------------------------------------------------

bool FiltroVinculo::eventFilter(QObject* objeto, QEvent* evento) {
  Vinculo* v = vinculo;
  if (v == nullptr || v->esc.en_pasada()) return false;
  Escritorio& esc = v->esc;
  ui::Control* c = v->control;
  switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Keys belong to the focused control (Qt also offers them to its parents).
      QWidget* foco = QApplication::focusWidget();
      if (reenviando_tecla || (foco != nullptr && foco != objeto)) return false;
      return v->tecla(static_cast<QKeyEvent*>(evento), objeto);
    }
    case QEvent::FocusIn:
      if (c->tipo() != ui::Tipo::Form && !c->Focused()) esc.accion([c] { c->SetFocus(); });
      return false;
    case QEvent::ContextMenu: {
      ui::PopupMenu* menu = c->PopupMenuControl;
      if (menu == nullptr || !menu->AutoPopup) return false;
      esc.abre_menu_emergente(*menu, *c, static_cast<QContextMenuEvent*>(evento)->globalPos());
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(evento);
      auto* w = qobject_cast<QWidget*>(objeto);
      if (raton_atendido.evento == evento && raton_atendido.instante == m->timestamp() &&
          raton_atendido.tipo == evento->type())
        return false;  // a child control took it
      raton_atendido = {evento, m->timestamp(), evento->type()};
      if (v->raton(m, w)) return true;
      if (evento->type() == QEvent::MouseButtonRelease && v->clic_por_raton &&
          m->button() == Qt::LeftButton && w != nullptr &&
          w->rect().contains(m->position().toPoint()) && c->OnClick) {
        esc.accion([c] { c->OnClick(); });
        return false;
      }
      if (evento->type() == QEvent::MouseButtonDblClick && c->OnDblClick) {
        esc.accion([c] { c->OnDblClick(); });
        return false;
      }
      return false;
    }
    case QEvent::Resize:
      if (objeto == v->cliente()) {
        v->cliente_redimensionado();
        esc.pasa_luego();
      }
      return false;
    default:
      return false;
  }
}

// ------------------------------------------------------------------------------------------------

Vinculo::Vinculo(ui::Control& c, Escritorio& e)
    : control(&c), esc(e), contexto_(std::make_unique<QObject>()) {
  esc.alta_vinculo(this);
}

void Vinculo::desconecta() {
  if (filtro_ != nullptr) filtro_->vinculo = nullptr;
  contexto_.reset();  // cuts the connections of the widget's signals to this link
}

Vinculo::~Vinculo() {
  esc.baja_vinculo(this);
  desconecta();
  if (widget) {
    widget->hide();
    // Leaving the parent takes a page out of its page control at once; the widget itself goes
    // later, as one of its handlers may be running.
    if (qobject_cast<QStackedWidget*>(widget->parentWidget()) != nullptr)
      widget->setParent(nullptr);
    widget->deleteLater();
  }
}

QRect Vinculo::area_alineacion() {
  QWidget* c = cliente();
  if (c == nullptr) return {};
  if (c == widget) return QRect(0, 0, std::max(0, control->Width), std::max(0, control->Height));
  return c->contentsRect();
}

void Vinculo::acoge(Vinculo& hijo) {
  if (hijo.widget && cliente() != nullptr) hijo.widget->setParent(cliente());
}

void Vinculo::tras_acoger() {
  if (!primera_ && widget) aplica_visible(foto_.visible);
}

void Vinculo::filtra(QWidget* w) {
  if (w == nullptr) return;
  if (filtro_ == nullptr) filtro_ = new FiltroVinculo(this, widget.data());
  w->installEventFilter(filtro_);
}

ui::TColor Vinculo::color_defecto() const { return ui::clBtnFace; }

void Vinculo::aplica_color(const QColor& c) {
  if (!widget) return;
  widget->setAutoFillBackground(c.isValid());
}

void Vinculo::aplica_visible(bool visible) {
  if (widget) widget->setVisible(visible);
}

void Vinculo::aplica_paleta() {
  ui::Control& c = *control;
  QPalette p = QApplication::palette(widget);
  const QColor fondo = c.Color == color_defecto() ? QColor() : color_qt(c.Color);
  // Edit-like controls colour their text area; the others their background (which their
  // children see through, as the original's children of a coloured parent did).
  if (fondo.isValid())
    p.setColor(color_defecto() == ui::clWindow ? QPalette::Base : QPalette::Window, fondo);
  const QColor texto = c.Font.Color == ui::clWindowText ? QColor() : color_qt(c.Font.Color);
  if (texto.isValid()) {
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::ButtonText, texto);
  }
  if (fondo.isValid() || texto.isValid())
    widget->setPalette(p);
  else
    widget->setPalette(QPalette());
  aplica_color(fondo);
}

void Vinculo::aplica() {
  if (!widget) return;
  ui::Control& c = *control;
  const bool p = primera_;
  if (p || c.Visible != foto_.visible) {
    aplica_visible(c.Visible);
    foto_.visible = c.Visible;
  }
  if (p || c.Enabled != foto_.enabled) {
    widget->setEnabled(c.Enabled);
    foto_.enabled = c.Enabled;
  }
  const bool fuente_cambia = p || !(c.Font == foto_.fuente);
  if (fuente_cambia) {
    widget->setFont(c.Font == ui::Fuente{} ? QFont() : fuente_qt(c.Font));
  }
  if (p || c.Color != foto_.color || (fuente_cambia && c.Font.Color != foto_.fuente.Color)) {
    if (!p || c.Color != color_defecto() || c.Font.Color != ui::clWindowText) aplica_paleta();
    foto_.color = c.Color;
  }
  if (fuente_cambia) foto_.fuente = c.Font;
  if (p || c.Hint != foto_.hint) {
    // The part of a hint before "|" is the tip; the part after it (or all) goes to the status bar.
    const QString h = qs(c.Hint);
    const qsizetype barra = h.indexOf('|');
    widget->setToolTip(barra < 0 ? h : h.left(barra));
    widget->setStatusTip(barra < 0 ? h : h.mid(barra + 1));
    foto_.hint = c.Hint;
  }
  // Only a cursor the suite set is applied: kinds with a cursor of their own (splitters) keep it.
  if (c.Cursor != foto_.cursor) {
    if (c.Cursor == ui::crDefault)
      widget->unsetCursor();
    else
      widget->setCursor(forma_cursor(c.Cursor));
    foto_.cursor = c.Cursor;
  }
  aplica_propio();
  const bool foco = c.Focused();
  if (foco && !foto_.foco && !widget->hasFocus() && widget->isVisible()) widget->setFocus();
  foto_.foco = foco;
  primera_ = false;
}

void Vinculo::aplica_geometria() {
  if (!widget) return;
  ui::Control& c = *control;
  const QRect g(c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height));
  if (geometria_aplicada_ && g == foto_.geometria) return;
  const bool cambia_tamano = geometria_aplicada_ && g.size() != foto_.geometria.size();
  widget->setGeometry(g);
  foto_.geometria = g;
  geometria_aplicada_ = true;
  if (cambia_tamano && c.OnResize) esc.pide_redimension(c);
}

bool Vinculo::raton(QMouseEvent*, QWidget*) { return false; }

bool Vinculo::tecla(QKeyEvent* e, QObject* destino) {
  if (tecla_especial(e)) return true;
  ui::Control* c = control;
  ui::Form* f = form_de(c);
  const bool vista_previa = f != nullptr && f != c && f->KeyPreview;
  const bool pulsada = e->type() == QEvent::KeyPress;
  const int vk = tecla_virtual(*e);
  ui::EventoTecla* de_form = vista_previa ? (pulsada ? &f->OnKeyDown : &f->OnKeyUp) : nullptr;
  ui::EventoTecla* del_control = pulsada ? &c->OnKeyDown : &c->OnKeyUp;
  if (de_form != nullptr && !*de_form) de_form = nullptr;
  if (!*del_control) del_control = nullptr;
  if (vk != 0 && (del_control != nullptr || de_form != nullptr)) {
    int k = vk;
    esc.accion([&] {
      if (de_form != nullptr) (*de_form)(k);
      if (k != 0 && del_control != nullptr) (*del_control)(k);
    });
    if (k == 0 || !esc.vivo(this)) return true;
  }
  if (!pulsada) return false;
  const QString texto = e->text();
  ui::EventoTecla* pulsa_form = vista_previa && f->OnKeyPress ? &f->OnKeyPress : nullptr;
  ui::EventoTecla* pulsa_control = c->OnKeyPress ? &c->OnKeyPress : nullptr;
  if (!texto.isEmpty() && (pulsa_form != nullptr || pulsa_control != nullptr)) {
    const char32_t original = texto.toUcs4().value(0);
    int k = static_cast<int>(original);
    esc.accion([&] {
      if (pulsa_form != nullptr) (*pulsa_form)(k);
      if (k != 0 && pulsa_control != nullptr) (*pulsa_control)(k);
    });
    if (k == 0 || !esc.vivo(this)) return true;
    if (static_cast<char32_t>(k) != original) {
      // The handler changed the key: the widget gets the new character instead.
      const char32_t nuevo = static_cast<char32_t>(k);
      const QString t = QString::fromUcs4(&nuevo, 1);
      QKeyEvent otra(QEvent::KeyPress, k == VK_RETURN ? Qt::Key_Return : 0,
                     e->modifiers() & ~Qt::KeypadModifier, t);
      reenviando_tecla = true;
      QCoreApplication::sendEvent(destino, &otra);
      reenviando_tecla = false;
      return true;
    }
  }
  // Enter and Escape press the form's default and cancel buttons (not inside memos and buttons).
  if ((vk == VK_RETURN || vk == VK_ESCAPE) && f != nullptr && esc.vinculo_de(*c) == this) {
    const ui::Tipo t = c->tipo();
    const bool propio = t == ui::Tipo::Memo || t == ui::Tipo::RichEdit || t == ui::Tipo::Button ||
                        t == ui::Tipo::BitBtn;
    if (!propio || vk == VK_ESCAPE) {
      if (ui::Button* b = boton_de_form(*f, vk == VK_RETURN)) {
        esc.accion([b] { b->Click(); });
        return true;
      }
    }
  }
  return false;
}

// ------------------------------------------------------------------------------------------------

std::unique_ptr<Vinculo> crea_vinculo(ui::Control& c, Escritorio& e) {
  using Fabrica = std::unique_ptr<Vinculo> (*)(ui::Control&, Escritorio&);
  for (Fabrica f : {vinculo_texto, vinculo_eleccion, vinculo_contenedor, vinculo_rejilla,
                    vinculo_arbol, vinculo_dibujo, vinculo_documento}) {
    if (auto v = f(c, e)) {
      v->crea();
      return v;
    }
  }
  // A kind without a widget of its own: an empty area that can hold children.
  class Vacio : public Vinculo {
   public:
    using Vinculo::Vinculo;
    void crea() override {
      widget = new QWidget;
      filtra(widget);
    }
  };
  auto v = std::make_unique<Vacio>(c, e);
  v->crea();
  return v;
}

}  // namespace escritorio
