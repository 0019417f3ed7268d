/*
 * Keeps a form and its Qt window in step, in both directions. Downwards, the aplica_ methods
 * compare the form with copies of the values last applied and change the window where they differ;
 * crea must run first, since most of them use the window without testing it. Upwards, the window's
 * event handlers report what the user did, and the link writes it to the form and to those same
 * copies, so that the next application finds nothing new to do. While the flag propio is set, the
 * link itself is changing the window, and the size, move and state events this raises are not
 * reported back.
 */
#include "desktop/ventana_qt.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/menu.hpp"

namespace escritorio {

namespace {

// The client area: it tells its link when it is painted (the form's OnPaint).
class ClienteQt : public QWidget {
 public:
  explicit ClienteQt(VinculoForm* v) : vinculo(v) {}
  // Set to nullptr by VinculoForm's destructor, because Qt may still paint this widget after the
  // link is gone.
  VinculoForm* vinculo;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (vinculo != nullptr) vinculo->pintada();
  }
};

// Searches depth first, each child before its own children, and returns the first status bar
// found, or nullptr when the tree holds none.
ui::StatusBar* barra_estado(ui::Control& c) {
  for (ui::Control* h : c.Controls()) {
    if (h->tipo() == ui::Tipo::StatusBar) return static_cast<ui::StatusBar*>(h);
    if (ui::StatusBar* b = barra_estado(*h)) return b;
  }
  return nullptr;
}

Qt::WindowStates estado_qt(ui::EstadoVentana e) {
  switch (e) {
    case ui::EstadoVentana::wsMaximized:
      return Qt::WindowMaximized;
    case ui::EstadoVentana::wsMinimized:
      return Qt::WindowMinimized;
    case ui::EstadoVentana::wsNormal:
      break;
  }
  return Qt::WindowNoState;
}

// Falls back from the widget's screen to the primary one, and to a fixed 1024 x 768 when there is
// no screen at all, so callers always have an area to centre in.
QRect zona_pantalla(const QWidget* w) {
  const QScreen* pantalla = w != nullptr ? w->screen() : nullptr;
  if (pantalla == nullptr) pantalla = QGuiApplication::primaryScreen();
  return pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// A 400 x 300 window over a 1000 x 800 area at the origin goes to (299, 249), as QRect's centre
// there is (499, 399). The outer max wins when the window exceeds the zone: 1200 wide in a zone of
// 1024 gives min -176, then max 0, so the top left corner stays on screen.
QPoint centrada(const QRect& sobre, QSize tamano, const QRect& zona) {
  const QPoint c = sobre.center();
  int x = c.x() - tamano.width() / 2;
  int y = c.y() - tamano.height() / 2;
  x = std::max(zona.left(), std::min(x, zona.left() + zona.width() - tamano.width()));
  y = std::max(zona.top(), std::min(y, zona.top() + zona.height() - tamano.height()));
  return QPoint(x, y);
}

// A parent that is hidden counts as none. The screen used is the parent's when there is one, so a
// dialog opens on the same monitor as its parent.
void centra_sobre(QWidget& ventana, const QWidget* padre) {
  const QWidget* p = padre != nullptr ? padre->window() : nullptr;
  if (p != nullptr && !p->isVisible()) p = nullptr;
  const QRect zona = zona_pantalla(p != nullptr ? p : &ventana);
  // Before it is on screen a window's frame is not known yet: its own size stands for it.
  QSize tamano = ventana.frameGeometry().size();
  if (!ventana.isVisible() || tamano.isEmpty()) tamano = ventana.size();
  ventana.move(centrada(p != nullptr ? p->frameGeometry() : zona, tamano, zona));
}

// ------------------------------------------------------------------------------------------------

void VentanaQt::closeEvent(QCloseEvent* e) {
  // With no link left there is no form to ask, so the window closes at once.
  if (propio || vinculo == nullptr) {
    e->accept();
    return;
  }
  // The form decides (OnCloseQuery, OnClose); the window follows at the next pass.
  e->ignore();
  vinculo->cierre_pedido();
}

void VentanaQt::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // The base class has handled the event by now; only the report to the form is held back.
  if (vinculo == nullptr || propio) return;
  if (e->type() == QEvent::WindowStateChange) vinculo->cambio_estado();
  if (e->type() == QEvent::ActivationChange) vinculo->cambio_activacion();
}

void VentanaQt::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (vinculo != nullptr && !propio) vinculo->cambio_tamano();
}

void VentanaQt::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (vinculo != nullptr && !propio) vinculo->cambio_posicion();
}

bool VentanaQt::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip && vinculo != nullptr) {
    // Hints of menus and controls go to the form's status bar, when it has one.
    if (ui::StatusBar* b = barra_estado(vinculo->form)) {
      if (auto* barra = qobject_cast<QStatusBar*>(vinculo->esc.widget_de(*b))) {
        barra->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
      }
    }
  }
  return QMainWindow::event(e);
}

// ------------------------------------------------------------------------------------------------

VinculoForm::VinculoForm(ui::Form& f, Escritorio& e) : Vinculo(f, e), form(f), menu_(e) {}

VinculoForm::~VinculoForm() {
  // The window can outlive the link, or be gone already, which the QPointer shows as null. Cutting
  // its pointer back stops later events from reaching a destroyed object.
  if (ventana_) {
    ventana_->vinculo = nullptr;
    ventana_->propio = true;
  }
  if (auto* c = static_cast<ClienteQt*>(central_.data())) c->vinculo = nullptr;
  menu_.vacia();
}

void VinculoForm::crea() {
  ventana_ = new VentanaQt(this);
  // Closing must not destroy the window, since the same one is hidden and shown again for the life
  // of the link.
  ventana_->setAttribute(Qt::WA_DeleteOnClose, false);
  central_ = new ClienteQt(this);
  // The main window becomes the owner of the central widget and, below, of the menu bar; the link
  // holds them through QPointer, which turns null when Qt deletes them.
  ventana_->setCentralWidget(central_);
  barra_menus_ = new BarraMenusQt;
  barra_menus_->hide();
  ventana_->setMenuWidget(barra_menus_);
  widget = ventana_.data();
  filtra(ventana_);
  filtra(central_);
}

QWidget* VinculoForm::cliente() { return central_; }

int VinculoForm::altura_menu() const {
  if (form.Menu == nullptr || !barra_menus_) return 0;
  return barra_menus_->alto_fila();
}

// With rows of 22 pixels and a size hint of 66, this gives 44; a bar of a single row gives 0.
int VinculoForm::alto_filas_de_mas() const {
  if (form.Menu == nullptr || !barra_menus_) return 0;
  return barra_menus_->sizeHint().height() - barra_menus_->alto_fila();
}

QRect VinculoForm::area_alineacion() {
  if (ventana_ && ventana_->isVisible() && central_) return central_->rect();
  // Until the window shows, its layout has not settled, so the area is worked out from the form's
  // bounds: 816 x 639 with a menu row of 22 gives 800 x 578.
  return QRect(0, 0, std::max(0, form.Width - kMarcoAncho),
               std::max(0, form.Height - kMarcoAlto - altura_menu()));
}

void VinculoForm::aplica_color(const QColor& c) {
  if (!central_) return;
  // An invalid colour means none of its own: the fill is turned off and the parent's background
  // shows through.
  central_->setAutoFillBackground(c.isValid());
  if (c.isValid()) {
    QPalette p = central_->palette();
    p.setColor(QPalette::Window, c);
    central_->setPalette(p);
  }
}

void VinculoForm::aplica_propio() {
  ui::Aplicacion& app = ui::Application();
  // The main form shows the application's title until its handlers change its caption.
  std::string titulo = form.Caption;
  if (app.MainForm() == &form) {
    const std::string* diseno = esc.caption_diseno(form);
    if (titulo.empty() || (diseno != nullptr && *diseno == titulo)) titulo = app.Title;
  }
  // The flag forces the first title through even when it equals the initial empty titulo_.
  if (!titulo_aplicado_ || titulo != titulo_) {
    ventana_->setWindowTitle(qs(titulo));
    titulo_ = titulo;
    titulo_aplicado_ = true;
  }
  if (form.Menu != nullptr) {
    ui::MainMenu& m = *form.Menu;
    if (!barra_menus_->isVisible() && ventana_->isVisible()) barra_menus_->show();
    menu_.sincroniza(barra_menus_, m.Items, m.Images);
    // At the width the window has, or will have when it shows.
    barra_menus_->reparte(ventana_->isVisible() ? ventana_->width()
                                                : std::max(1, form.Width - kMarcoAncho));
  } else {
    menu_.vacia();
    barra_menus_->hide();
  }
  aplica_marco();
}

void VinculoForm::aplica_marco() {
  // Changing the flags makes Qt hide the window and may recreate it, so this is done only when the
  // border or the style differs from what was applied.
  if (marco_aplicado_ && borde_ == form.BorderStyle && estilo_ == form.FormStyle) return;
  Qt::WindowFlags f = Qt::Window;
  switch (form.BorderStyle) {
    case ui::BordeVentana::bsDialog:
      f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
    case ui::BordeVentana::bsToolWindow:
    case ui::BordeVentana::bsSizeToolWin:
      f = Qt::Tool;
      break;
    case ui::BordeVentana::bsNone:
      f = Qt::Window | Qt::FramelessWindowHint;
      break;
    default:
      break;
  }
  if (form.FormStyle == ui::EstiloVentana::fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
  const bool visible = ventana_->isVisible();
  ventana_->propio = true;
  ventana_->setWindowFlags(f);
  // setWindowFlags has hidden the window; one that was on screen has to be shown again.
  if (visible) ventana_->show();
  ventana_->propio = false;
  borde_ = form.BorderStyle;
  estilo_ = form.FormStyle;
  marco_aplicado_ = true;
  limites_aplicados_ = false;  // fixed or free size again
}

// The outer bounds lose the fixed frame and gain the extra menu rows: 816 x 639 with 44 of extra
// rows gives a window of 800 x 644. The rows are part of the early test, since a menu that wraps
// differently changes the window though the form's bounds stay the same.
void VinculoForm::aplica_geometria() {
  const QRect g(form.Left, form.Top, std::max(0, form.Width), std::max(0, form.Height));
  const int de_mas = alto_filas_de_mas();
  if (limites_aplicados_ && g == limites_ && de_mas == filas_de_mas_) return;
  // False at the first application and after a change of frame, so OnResize is asked for only when
  // a size already applied changes.
  const bool cambia_tamano = limites_aplicados_ && g.size() != limites_.size();
  limites_ = g;
  limites_aplicados_ = true;
  filas_de_mas_ = de_mas;
  if (ventana_->isVisible() && form.WindowState != ui::EstadoVentana::wsNormal) return;
  const QSize contenido(std::max(1, g.width() - kMarcoAncho),
                        std::max(1, g.height() - kMarcoAlto + de_mas));
  ventana_->propio = true;
  const bool fija = form.BorderStyle == ui::BordeVentana::bsDialog ||
                    form.BorderStyle == ui::BordeVentana::bsSingle ||
                    form.BorderStyle == ui::BordeVentana::bsToolWindow;
  if (fija) {
    ventana_->setFixedSize(contenido);
  } else {
    // A fixed size sets both limits, so they are lifted first; otherwise a form that was fixed
    // before could not be resized.
    ventana_->setMinimumSize(0, 0);
    ventana_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ventana_->resize(contenido);
  }
  // Before the first showing the position is left to aplica_ventana, which also handles the
  // centred cases.
  if (colocada_ && form.Position == ui::PosicionVentana::poDesigned) ventana_->move(g.topLeft());
  ventana_->propio = false;
  if (cambia_tamano && form.OnResize) esc.pide_redimension(form);
}

void VinculoForm::aplica_ventana() {
  ui::Aplicacion& app = ui::Application();
  VentanaQt& v = *ventana_;
  v.propio = true;
  if (form.Visible && !mostrada_) {
    v.setWindowModality(form.EnModal() ? Qt::ApplicationModal : Qt::NonModal);
    // Done once: a form hidden and shown again stays where it was.
    if (!colocada_) {
      // Where the form's position says, at its first showing. A form shown modally is a dialog:
      // it opens over the window it belongs to (the one active before it) unless it asks for the
      // screen's centre.
      const QRect zona = zona_pantalla(nullptr);
      // Yields a window to centre over, leaving out this form itself and windows not on screen.
      auto ventana_visible = [this](ui::Form* f) -> QWidget* {
        if (f == nullptr || f == &form) return nullptr;
        QWidget* w = esc.ventana_de(*f);
        return w != nullptr && w->isVisible() ? w : nullptr;
      };
      QWidget* principal = ventana_visible(app.MainForm());
      QWidget* duena = ventana_visible(app.ultima_activa_visible(&form));
      if (duena == nullptr) duena = principal;
      QWidget* sobre = nullptr;
      bool centra = true;
      switch (form.Position) {
        case ui::PosicionVentana::poScreenCenter:
          break;
        case ui::PosicionVentana::poMainFormCenter:
          sobre = principal;
          break;
        case ui::PosicionVentana::poOwnerFormCenter:
          sobre = duena;
          break;
        case ui::PosicionVentana::poDesigned:
        case ui::PosicionVentana::poDefault:
          // A modal form is centred over its owner. Otherwise poDesigned uses Left and Top, and
          // poDefault leaves the place to the window system.
          centra = form.EnModal();
          sobre = duena;
          break;
      }
      if (centra) {
        centro_ = sobre != nullptr ? sobre->frameGeometry() : zona;
        v.move(centrada(centro_, QSize(form.Width, form.Height), zona));
      } else if (form.Position == ui::PosicionVentana::poDesigned) {
        v.move(form.Left, form.Top);
      }
      colocada_ = true;
    }
    v.setWindowState(estado_qt(form.WindowState));
    v.show();
    // centro_ is null unless the branch above has just centred the window, and it is cleared
    // below, so this happens at the first showing only.
    if (!centro_.isNull()) {
      // Centred again by the frame the window really has; the form's bounds follow the window,
      // as when the user moves it.
      const QPoint p = centrada(centro_, v.frameGeometry().size(), zona_pantalla(&v));
      v.move(p);
      // With propio set, the move is not reported through cambio_posicion, so the form and
      // limites_ are updated by hand here.
      form.Left = p.x();
      form.Top = p.y();
      limites_ = QRect(form.Left, form.Top, form.Width, form.Height);
      centro_ = QRect();
    }
    esc.ventana_movida();
    if (form.Menu != nullptr) barra_menus_->show();
    estado_ = form.WindowState;
    mostrada_ = true;
    // Makes an active form count as newly active, so that the block below raises its window after
    // each showing.
    activa_ = false;
  } else if (!form.Visible && mostrada_) {
    v.hide();
    v.setWindowModality(Qt::NonModal);
    mostrada_ = false;
  }
  if (mostrada_ && form.WindowState != estado_) {
    v.setWindowState(estado_qt(form.WindowState));
    estado_ = form.WindowState;
  }
  // The active form of the model is the active window.
  const bool activa = form.Active();
  // Acts on the change to active only; repeating it at each pass would keep pulling the window to
  // the front.
  if (mostrada_ && activa && !activa_) {
    v.raise();
    v.activateWindow();
    esc.ventana_movida();
  }
  activa_ = activa;
  v.propio = false;
}

void VinculoForm::cierre_pedido() {
  ui::Form* f = &form;
  esc.accion([f] { f->Close(); });
}

// The inverse of aplica_geometria: a window of 800 x 644 with 44 of extra rows gives back 816 x
// 639. It subtracts the stored filas_de_mas_, the value the window was sized with, and equal
// results end here, which stops echoes of sizes already known.
void VinculoForm::cambio_tamano() {
  if (form.WindowState == ui::EstadoVentana::wsMinimized || !ventana_->isVisible()) return;
  const QSize t = ventana_->size();
  const int w = t.width() + kMarcoAncho, h = t.height() + kMarcoAlto - filas_de_mas_;
  if (w == form.Width && h == form.Height) return;
  form.Width = w;
  form.Height = h;
  limites_ = QRect(form.Left, form.Top, w, h);
  if (form.OnResize) esc.pide_redimension(form);
  esc.pasa_luego();
}

void VinculoForm::cambio_posicion() {
  // The position of a maximised or minimised window is not kept, so Left and Top still hold the
  // normal one.
  if (!ventana_->isVisible() || form.WindowState != ui::EstadoVentana::wsNormal) return;
  const QPoint p = ventana_->pos();
  form.Left = p.x();
  form.Top = p.y();
  limites_ = QRect(form.Left, form.Top, form.Width, form.Height);
}

void VinculoForm::cambio_estado() {
  const Qt::WindowStates s = ventana_->windowState();
  ui::EstadoVentana e = ui::EstadoVentana::wsNormal;
  // Tested first because Qt can report a minimised window as maximised too.
  if (s & Qt::WindowMinimized)
    e = ui::EstadoVentana::wsMinimized;
  else if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
    e = ui::EstadoVentana::wsMaximized;
  form.WindowState = e;
  estado_ = e;
  esc.pasa_luego();
}

void VinculoForm::cambio_activacion() {
  // The event also arrives when the window loses activation, which the first test drops.
  if (!ventana_->isActiveWindow() || !esc.admite_activacion(ventana_) || form.Active()) return;
  // Noted beforehand so that aplica_ventana does not raise a window the user has just activated.
  activa_ = true;
  ui::Form* f = &form;
  esc.accion([f] { ui::Application().activa_desde_pantalla(*f); });
}

void VinculoForm::pintada() {
  // Paints during a pass are ignored, and several before the timer fires make a single request.
  if (!form.OnPaint || pintura_pedida_ || esc.en_pasada() || contexto() == nullptr) return;
  pintura_pedida_ = true;
  ui::Form* f = &form;
  Escritorio* e = &esc;
  // Runs after the painting, as a request of its own.
  QTimer::singleShot(0, contexto(), [this, f, e] {
    // Cleared before the handler runs, so a later paint can ask again. The handler is tested once
    // more inside the action, as it may have been removed meanwhile.
    pintura_pedida_ = false;
    e->accion([f] {
      if (f->OnPaint) f->OnPaint();
    });
  });
}

}  // namespace escritorio
