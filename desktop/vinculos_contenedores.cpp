// Links of frames, panels, group boxes, scroll boxes, roll-outs, splitters, bevels, shapes, page
// controls and tab sheets, tool bars and tool buttons; status bars are made here from their own
// file (vinculos_barra_estado.cpp).

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace escritorio {

namespace {

// Writes bounds into a control (only when they change).
void fija_limites(ui::Control& c, int l, int t, int w, int h) {
  if (c.Left != l || c.Top != t || c.Width != w || c.Height != h) c.SetBounds(l, t, w, h);
}

// Frames and scroll-less plain containers.
class VinculoCaja : public Vinculo {
 public:
  using Vinculo::Vinculo;
  void crea() override {
    widget = new QWidget;
    filtra(widget);
  }
};

// A panel drawn by a single label. The private fields hold the model values last written to the
// label, so that a pass rewrites just what differs from them.
class VinculoPanel : public Vinculo {
 public:
  VinculoPanel(ui::Panel& c, Escritorio& e) : Vinculo(c, e), p_(c) {}
  void crea() override {
    // A label is a frame that shows a centred caption under its children.
    etiqueta_ = new QLabel;
    // With its default format a label guesses, and a caption that looks like markup would be drawn
    // as rich text.
    etiqueta_->setTextFormat(Qt::PlainText);
    widget = etiqueta_;
    filtra(widget);
  }
  QRect area_alineacion() override {
    // The children keep clear of the bevels: with both of them on, b is 2 and a panel of 200 x 100
    // leaves (2, 2, 196, 96). A panel smaller than its bevels gives an empty size, not a negative
    // one.
    const int b = bisel();
    return QRect(b, b, std::max(0, p_.Width - 2 * b), std::max(0, p_.Height - 2 * b));
  }

 protected:
  void aplica_propio() override {
    if (primera() || p_.Caption != caption_) {
      etiqueta_->setText(sin_mnemonico(p_.Caption));
      caption_ = p_.Caption;
    }
    // The cached value starts as taCenter while a new label is left-aligned, so comparing alone
    // would leave a centred caption at the left; primera() forces the first write.
    if (primera() || p_.Alignment != alineacion_) {
      etiqueta_->setAlignment(alineacion_qt(p_.Alignment));
      alineacion_ = p_.Alignment;
    }
    if (primera() || p_.BevelOuter != exterior_ || p_.BevelInner != interior_) {
      using B = ui::Panel::Bisel;
      // The label has one frame, so the outer bevel decides its look and the inner one counts just
      // when there is no outer one. A bvSpace bevel draws nothing, yet bisel() still counts it and
      // the children keep the gap.
      const B b = p_.BevelOuter != B::bvNone ? p_.BevelOuter : p_.BevelInner;
      if (b == B::bvNone || b == B::bvSpace) {
        etiqueta_->setFrameStyle(QFrame::NoFrame);
      } else {
        etiqueta_->setFrameStyle(QFrame::Panel |
                                 (b == B::bvLowered ? QFrame::Sunken : QFrame::Raised));
        // One pixel for each bevel, the same band that area_alineacion() keeps free: a raised
        // outer bevel with a lowered inner one becomes a single raised frame 2 pixels wide.
        etiqueta_->setLineWidth(bisel());
      }
      exterior_ = p_.BevelOuter;
      interior_ = p_.BevelInner;
    }
  }

 private:
  int bisel() const {
    using B = ui::Panel::Bisel;
    return (p_.BevelOuter != B::bvNone ? 1 : 0) + (p_.BevelInner != B::bvNone ? 1 : 0);
  }
  ui::Panel& p_;
  QLabel* etiqueta_ = nullptr;
  std::string caption_;
  ui::AlineacionTexto alineacion_ = ui::AlineacionTexto::taCenter;
  ui::Panel::Bisel exterior_ = ui::Panel::Bisel::bvRaised, interior_ = ui::Panel::Bisel::bvNone;
};

// A group box whose caption is the title of the Qt box; the children are aligned below that title.
class VinculoGrupo : public Vinculo {
 public:
  using Vinculo::Vinculo;
  void crea() override {
    caja_ = new QGroupBox;
    widget = caja_;
    filtra(widget);
  }
  QRect area_alineacion() override {
    // Fixed margins: 2 pixels at the left, right and bottom, 15 at the top for the title. A box of
    // 100 x 60 leaves (2, 15, 96, 43).
    return QRect(2, 15, std::max(0, control->Width - 4), std::max(0, control->Height - 17));
  }

 protected:
  void aplica_propio() override {
    if (primera() || control->Caption != caption_) {
      caja_->setTitle(qs(control->Caption));
      caption_ = control->Caption;
    }
  }

 private:
  QGroupBox* caja_ = nullptr;
  std::string caption_;
};

// A scroll box: its children live on an inner surface as large as their extent.
class VinculoScroll : public Vinculo {
 public:
  using Vinculo::Vinculo;
  void crea() override {
    area_ = new QScrollArea;
    interior_ = new QWidget;
    area_->setWidget(interior_);
    // The inner surface keeps the size tras_hijos() gives it; a resizable one would be resized by
    // the scroll area itself.
    area_->setWidgetResizable(false);
    widget = area_;
    filtra(widget);
    // The viewport and the inner surface cover the scroll area, and mouse events over them go to
    // them first, so both are passed to filtra() as well as the outer widget.
    filtra(area_->viewport());
    filtra(interior_);
  }
  QWidget* cliente() override { return interior_; }
  QRect area_alineacion() override {
    // Once on show, the viewport gives the real room, already without the scroll bars in view.
    // Before that its size means nothing yet, and the control's size less 2 pixels of frame on
    // each side stands in: 200 x 100 gives 196 x 96.
    const QSize v = area_->viewport()->size();
    if (area_->isVisible()) return QRect(QPoint(0, 0), v);
    return QRect(0, 0, std::max(0, control->Width - 4), std::max(0, control->Height - 4));
  }
  // Sizes the inner surface from the children's bounds, so these must be final by now. Hidden
  // children do not count. In a view of 196 x 96, children that reach 300 and 50 make a surface of
  // 300 x 96, which scrolls sideways; children that all fit make one of the view's size, with
  // nothing to scroll.
  void tras_hijos() override {
    int w = 0, h = 0;
    for (const ui::Control* c : control->Controls())
      if (c->Visible) {
        w = std::max(w, c->Left + c->Width);
        h = std::max(h, c->Top + c->Height);
      }
    const QRect a = area_alineacion();
    const QSize t(std::max(w, a.width()), std::max(h, a.height()));
    if (interior_->size() != t) interior_->resize(t);
  }

 private:
  QScrollArea* area_ = nullptr;
  QWidget* interior_ = nullptr;
};

// The header of a roll-out: a raised bar with an arrow and the caption (turned upwards for a
// header on the left); a left click on it folds or unfolds.
class CabeceraPlegable : public QWidget {
 public:
  // Set by the roll-out's link and emptied when that link goes; a press with it empty does
  // nothing.
  std::function<void()> pulsa;
  QString texto;
  bool plegado = false, izquierda = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionButton o;
    o.initFrom(this);
    o.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
    // Drawn as if the header lay on top; a header on the left is the same turned a quarter.
    QRect r = rect();
    // Moves the origin to the bottom left corner and turns a quarter to the left, so that x runs
    // up the screen and y to the right. A header of 20 x 100 is then drawn as a row of 100 x 20,
    // from the bottom upwards, with the same code as a header on top.
    if (izquierda) {
      p.translate(0, r.height());
      p.rotate(-90);
      r = QRect(0, 0, r.height(), r.width());
    }
    // The arrow is a square of at most 16 pixels, centred across the header: in a row 20 high it
    // takes x from 4 to 20 and starts at y 2. The text begins at 24 (lado + 8), which leaves 4
    // pixels between them.
    const int lado = std::min(r.height(), 16);
    QStyleOption flecha;
    flecha.initFrom(this);
    flecha.rect = QRect(r.left() + 4, r.top() + (r.height() - lado) / 2, lado, lado);
    // The arrow points where the roll-out opens (folded) or back along the header (open); turned,
    // the painter's down is the screen's right.
    QStyle::PrimitiveElement e =
        plegado ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown;
    // In the turned painter down is the screen's right and up is its left, so a folded header on
    // the left points right and an open one points left.
    if (izquierda) e = plegado ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp;
    style()->drawPrimitive(e, &flecha, &p, this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r.adjusted(lado + 8, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, texto);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && pulsa) pulsa();
    // Accepted for every button, so that the press ends at the header and does not go on to its
    // parent, the frame.
    e->accept();
  }
};

// A roll-out: the header over a client surface that holds the children in the roll-out's own
// coordinates; the surface is hidden while the roll-out is collapsed.
class VinculoPlegable : public Vinculo {
 public:
  VinculoPlegable(ui::RollOut& c, Escritorio& e) : Vinculo(c, e), r_(c) {}
  ~VinculoPlegable() override {
    // The header is a Qt child of the frame and may be gone before the link, in which case the
    // QPointer is null. If it is still there, emptying the callback keeps a later press from using
    // the pointers it captured.
    if (cabecera_) cabecera_->pulsa = nullptr;
  }
  void crea() override {
    clic_por_raton = false;  // only a click on the header counts
    marco_ = new QWidget;
    // Siblings made later lie on top, so the client surface is made first and the header after it:
    // the surface spans the whole frame and would otherwise cover the header.
    cliente_ = new QWidget(marco_);
    cabecera_ = new CabeceraPlegable;
    cabecera_->setParent(marco_);  // above the client surface
    widget = marco_;
    filtra(widget);
    filtra(cliente_);
    ui::RollOut* r = &r_;
    Escritorio* esc_p = &esc;
    // Captures the roll-out and the desktop, not the link, so running it reads nothing of this
    // object.
    cabecera_->pulsa = [r, esc_p] { esc_p->accion([r] { r->pulsa_cabecera(); }); };
  }
  QWidget* cliente() override { return cliente_; }
  // Aligned children share what the header leaves of the expanded roll-out, so that folding does
  // not squeeze them.
  QRect area_alineacion() override {
    // The side that folds is taken from the expanded size and the other from the current one. With
    // a header of 20, an expanded size of 200 and a width of 300, a roll-out with its header on
    // top gives (0, 20, 300, 180), folded or not.
    const int c = ui::RollOut::TamanoCabecera;
    if (r_.Placement == ui::RollOut::Colocacion::plTop)
      return QRect(0, c, std::max(0, r_.Width), std::max(0, r_.TamanoExpandido() - c));
    return QRect(c, 0, std::max(0, r_.TamanoExpandido() - c), std::max(0, r_.Height));
  }

 protected:
  void aplica_propio() override {
    const bool izquierda = r_.Placement == ui::RollOut::Colocacion::plLeft;
    const QString texto = sin_mnemonico(r_.Caption);
    // The header's own fields serve as the record of what was last applied. They are plain
    // members, so a change needs update() to be painted.
    if (primera() || texto != cabecera_->texto || r_.Collapsed() != cabecera_->plegado ||
        izquierda != cabecera_->izquierda) {
      cabecera_->texto = texto;
      cabecera_->plegado = r_.Collapsed();
      cabecera_->izquierda = izquierda;
      cabecera_->update();
    }
    const int w = std::max(0, r_.Width), h = std::max(0, r_.Height);
    const int c = ui::RollOut::TamanoCabecera;
    // The strip is cut to the frame, so a roll-out smaller than the header's size does not get a
    // header that sticks out.
    const QRect cab = izquierda ? QRect(0, 0, std::min(c, w), h) : QRect(0, 0, w, std::min(c, h));
    if (cabecera_->geometry() != cab) cabecera_->setGeometry(cab);
    // The surface starts at the frame's corner, under the header, and not below it: this is what
    // lets the children keep the roll-out's coordinates without any shift.
    const QRect cli(0, 0, w, h);
    if (cliente_->geometry() != cli) cliente_->setGeometry(cli);
    // isHidden() tells of this widget's own state. isVisible() is also false while a parent is
    // hidden, and would make the two sides differ at every pass.
    if (primera() || cliente_->isHidden() != r_.Collapsed()) cliente_->setVisible(!r_.Collapsed());
  }

 private:
  ui::RollOut& r_;
  QWidget* marco_ = nullptr;
  QWidget* cliente_ = nullptr;
  QPointer<CabeceraPlegable> cabecera_;
};

// A splitter: dragging it resizes the control it is aligned against.
class VinculoSeparador : public Vinculo {
 public:
  VinculoSeparador(ui::Splitter& c, Escritorio& e) : Vinculo(c, e), s_(c) {}
  void crea() override {
    auto* f = new QFrame;
    f->setFrameStyle(QFrame::NoFrame);
    widget = f;
    filtra(widget);
  }
  bool raton(QMouseEvent* m, QWidget*) override {
    const bool vertical = s_.Align == ui::Alineacion::alLeft || s_.Align == ui::Alineacion::alRight;
    // Screen coordinates, because the splitter itself moves during the drag and a position
    // relative to it would shift along with it.
    const int pos = vertical ? static_cast<int>(m->globalPosition().x())
                             : static_cast<int>(m->globalPosition().y());
    switch (m->type()) {
      case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return false;
        arrastre_ = true;
        inicio_ = pos;
        // Looked up once, at the press, while the neighbour's edge still meets the splitter; the
        // moves keep using this control even if the edges part for a moment.
        vecino_ = vecino();
        if (vecino_ != nullptr) tamano_inicial_ = vertical ? vecino_->Width : vecino_->Height;
        return true;
      case QEvent::MouseMove:
        if (!arrastre_ || vecino_ == nullptr) return false;
        {
          int d = pos - inicio_;
          // A neighbour at the right or bottom grows as the pointer goes left or up, hence the
          // change of sign.
          if (s_.Align == ui::Alineacion::alRight || s_.Align == ui::Alineacion::alBottom) d = -d;
          // Worked out from the size at the press, not from the last move, so that a drag past the
          // limit does not add up. With MinSize 30 and a start of 100, moving by -90 gives 30, and
          // coming back to -60 gives 40.
          const int nuevo = std::max(s_.MinSize, tamano_inicial_ + d);
          if (vertical)
            vecino_->Width = nuevo;
          else
            vecino_->Height = nuevo;
          esc.pasa();
        }
        return true;
      case QEvent::MouseButtonRelease:
        if (!arrastre_) return false;
        // The drag is closed before OnMoved runs, so its handler finds no neighbour held and no
        // drag under way.
        arrastre_ = false;
        vecino_ = nullptr;
        if (s_.OnMoved) {
          ui::Splitter* s = &s_;
          esc.accion([s] { s->OnMoved(); });
        }
        return true;
      default:
        return false;
    }
  }

 protected:
  void aplica_propio() override {
    const bool vertical = s_.Align == ui::Alineacion::alLeft || s_.Align == ui::Alineacion::alRight;
    widget->setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  }

 private:
  // The sibling with the same alignment that the splitter touches.
  ui::Control* vecino() const {
    // The edges must meet exactly: with alLeft, a panel at Left 0 and Width 150 is the neighbour
    // of a splitter at Left 150, but not of one at 151. Without a match, or with another
    // alignment, the result is null and the moves change nothing.
    ui::Control* p = s_.Parent();
    if (p == nullptr) return nullptr;
    for (ui::Control* c : p->Controls()) {
      if (c == &s_ || c->Align != s_.Align || !c->Visible) continue;
      switch (s_.Align) {
        case ui::Alineacion::alLeft:
          if (c->Left + c->Width == s_.Left) return c;
          break;
        case ui::Alineacion::alRight:
          if (c->Left == s_.Left + s_.Width) return c;
          break;
        case ui::Alineacion::alTop:
          if (c->Top + c->Height == s_.Top) return c;
          break;
        case ui::Alineacion::alBottom:
          if (c->Top == s_.Top + s_.Height) return c;
          break;
        default:
          break;
      }
    }
    return nullptr;
  }
  ui::Splitter& s_;
  bool arrastre_ = false;
  // Pointer position and neighbour's size at the press, both along the axis of the drag.
  int inicio_ = 0, tamano_inicial_ = 0;
  ui::Control* vecino_ = nullptr;
};

// Bevels and shapes alike are drawn as a sunken box. A bevel also lets the mouse through to what
// lies beneath it, while a shape takes its own mouse events.
class VinculoBisel : public Vinculo {
 public:
  using Vinculo::Vinculo;
  void crea() override {
    auto* f = new QFrame;
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setAttribute(Qt::WA_TransparentForMouseEvents, control->tipo() == ui::Tipo::Bevel);
    widget = f;
    filtra(widget);
  }
};

class VinculoHoja;

// A value not listed, tpTop among them, puts the tabs on top.
QTabWidget::TabPosition lado_pestanas(ui::PageControl::PosicionPestanas posicion) {
  switch (posicion) {
    case ui::PageControl::PosicionPestanas::tpBottom:
      return QTabWidget::South;
    case ui::PageControl::PosicionPestanas::tpLeft:
      return QTabWidget::West;
    case ui::PageControl::PosicionPestanas::tpRight:
      return QTabWidget::East;
    default:
      return QTabWidget::North;
  }
}

// Keeps the tab widget and the model's active page in step, both ways. indice_ is the page last
// agreed on (-2 matches no page, so the next tras_hijos() applies the model's), and poniendo_
// marks changes made by code, which must not pass for a user's choice.
class VinculoPaginas : public Vinculo {
 public:
  VinculoPaginas(ui::PageControl& c, Escritorio& e) : Vinculo(c, e), p_(c) {}
  void crea() override {
    pestanas_ = new QTabWidget;
    widget = pestanas_;
    filtra(widget);
    filtra(pestanas_->tabBar());
    clic_por_raton = false;
    ui::PageControl* p = &p_;
    Escritorio* esc_p = &esc;
    // Qt emits this signal for changes made by code too, hence the guards. If the user goes from
    // page 0 to 2 and the model stays at 0, indice_ is 2, so tras_hijos() sees the difference and
    // brings page 0 back.
    QObject::connect(pestanas_, &QTabWidget::currentChanged, contexto(), [this, p, esc_p](int i) {
      if (poniendo_ || esc_p->en_pasada() || i < 0) return;
      indice_ = i;  // what the widget shows: a refusal is put back at the pass
      esc_p->accion([p, i] {
        if (i < p->PageCount()) p->elige(i);
      });
    });
  }
  void acoge(Vinculo& hijo) override {
    if (hijo.control->tipo() != ui::Tipo::TabSheet) {
      Vinculo::acoge(hijo);
      return;
    }
    auto& hoja = static_cast<ui::TabSheet&>(*hijo.control);
    // The first tab inserted becomes the current one and emits currentChanged, which would
    // otherwise reach the model as a choice of the user.
    poniendo_ = true;
    // Sheets may arrive out of order: one with PageIndex 3 that finds a single tab goes in at 1,
    // and an index of -1 goes in at 0.
    const int i = std::clamp(hoja.PageIndex(), 0, pestanas_->count());
    pestanas_->insertTab(i, hijo.widget, qs(hoja.Caption));
    poniendo_ = false;
    // An insertion can shift the current tab, so the model's active page has to be applied again.
    indice_ = -2;
  }
  // The sheets fill the page area.
  bool coloca_hijos() override {
    QRect r;
    if (pestanas_->isVisible() && pestanas_->currentWidget() != nullptr) {
      QWidget* pagina = pestanas_->currentWidget();
      // The page lies inside an inner widget of the tab widget, so its own position is relative to
      // that one; mapTo() turns it into the page control's coordinates.
      r = QRect(pagina->mapTo(pestanas_, QPoint(0, 0)), pagina->size());
    } else {
      // Before the widget shows: the tab bar's room on its side, the page area in the rest.
      using Pos = ui::PageControl::PosicionPestanas;
      const QSize barra = pestanas_->tabBar()->sizeHint();
      const bool lateral = p_.TabPosition == Pos::tpLeft || p_.TabPosition == Pos::tpRight;
      const int ancho = lateral ? barra.width() : 0;
      const int alto = lateral ? 0 : barra.height();
      // 4 pixels of border on each side, plus the bar. With a bar 24 high on top, 400 x 300 gives
      // (4, 28, 392, 268); at the bottom the size is the same but the origin is (4, 4), as the bar
      // takes room just at the far end.
      r = QRect(4 + (p_.TabPosition == Pos::tpLeft ? ancho : 0),
                4 + (p_.TabPosition == Pos::tpTop ? alto : 0), std::max(0, p_.Width - ancho - 8),
                std::max(0, p_.Height - alto - 8));
    }
    // All the sheets get the same rectangle, not just the one on show, so that the others have
    // their size before they are chosen.
    for (ui::Control* c : p_.Controls())
      if (c->tipo() == ui::Tipo::TabSheet) fija_limites(*c, r.x(), r.y(), r.width(), r.height());
    return true;
  }
  void tras_hijos() override {
    poniendo_ = true;
    // Tabs that do not fit scroll: the tab bar has no rows to wrap them into, and a tab pushed
    // past the window's edge could not be reached.
    if (!pestanas_->usesScrollButtons()) pestanas_->setUsesScrollButtons(true);
    if (p_.ActivePageIndex() != indice_) {
      if (p_.ActivePageIndex() >= 0 && p_.ActivePageIndex() < pestanas_->count())
        pestanas_->setCurrentIndex(p_.ActivePageIndex());
      // Recorded even when the index has no tab yet, so it is not tried again at every pass; the
      // sheet's arrival in acoge() resets it.
      indice_ = p_.ActivePageIndex();
    }
    // A page whose tab was hidden cannot stay on show: the model follows the page shown.
    const int actual = pestanas_->currentIndex();
    // When the tab of active page 1 is hidden, Qt moves to another, say 2, and the model is set to
    // 2. While the active page's tab is visible, the model is left as it is.
    if (actual >= 0 && actual != p_.ActivePageIndex() && actual < p_.PageCount() &&
        p_.ActivePage() != nullptr && !p_.ActivePage()->TabVisible) {
      p_.SetActivePageIndex(actual);
      indice_ = actual;
    }
    poniendo_ = false;
  }
  QTabWidget* pestanas() const { return pestanas_; }
  // Public because VinculoHoja raises it too, around its own changes to the tabs.
  bool poniendo_ = false;

 protected:
  // The side of the tabs, before the sheets are placed.
  void aplica_propio() override {
    const QTabWidget::TabPosition lado = lado_pestanas(p_.TabPosition);
    if (pestanas_->tabPosition() != lado) pestanas_->setTabPosition(lado);
  }

 private:
  ui::PageControl& p_;
  QTabWidget* pestanas_ = nullptr;
  int indice_ = -2;
};

// The page of one sheet. Its caption, icon, visible and enabled state belong to the tab, which the
// parent's QTabWidget holds, so they are written through the parent's link.
class VinculoHoja : public Vinculo {
 public:
  VinculoHoja(ui::TabSheet& c, Escritorio& e) : Vinculo(c, e), h_(c) {}
  void crea() override {
    widget = new QWidget;
    filtra(widget);
  }
  void aplica_geometria() override {}  // the page control places its pages

 protected:
  // The tab widget decides which page shows; showing one from here could draw it together with the
  // current one.
  void aplica_visible(bool) override {}
  void aplica_propio() override {
    auto* pc = dynamic_cast<VinculoPaginas*>(padre);
    if (pc == nullptr) return;
    QTabWidget* t = pc->pestanas();
    // Found by the widget at each pass, since the tab's position may differ from PageIndex after
    // the clamping in acoge(). Without a tab there is nothing to write to.
    const int i = t->indexOf(widget);
    if (i < 0) return;
    // Hiding or disabling the current tab makes Qt choose another and emit currentChanged. The
    // flag goes up after the early returns, so that none of them can leave it raised.
    pc->poniendo_ = true;
    if (primera() || h_.Caption != caption_) {
      t->setTabText(i, qs(h_.Caption));
      caption_ = h_.Caption;
    }
    if (primera() || h_.TabVisible != visible_) {
      t->setTabVisible(i, h_.TabVisible);
      visible_ = h_.TabVisible;
    }
    if (primera() || h_.Enabled != activa_) {
      t->setTabEnabled(i, h_.Enabled);
      activa_ = h_.Enabled;
    }
    const ui::ImageList* lista =
        h_.PageControlPadre() != nullptr ? h_.PageControlPadre()->Images : nullptr;
    if (primera() || h_.ImageIndex != imagen_ || lista != lista_) {
      t->setTabIcon(i, icono_de_lista(lista, h_.ImageIndex));
      imagen_ = h_.ImageIndex;
      lista_ = lista;
    }
    pc->poniendo_ = false;
  }

 private:
  ui::TabSheet& h_;
  std::string caption_;
  bool visible_ = true, activa_ = true;
  int imagen_ = -2;
  const ui::ImageList* lista_ = nullptr;
};

// A tool bar places its buttons and controls from left to right, in the order of their positions.
class VinculoBarraHerr : public Vinculo {
 public:
  VinculoBarraHerr(ui::ToolBar& c, Escritorio& e) : Vinculo(c, e), t_(c) {}
  void crea() override {
    auto* f = new QFrame;
    f->setFrameStyle(QFrame::NoFrame);
    widget = f;
    filtra(widget);
  }
  bool coloca_hijos() override {
    std::vector<ui::Control*> hijos;
    for (ui::Control* c : t_.Controls())
      if (c->Visible) hijos.push_back(c);
    // Places are packed from 0, so the order survives the next pass: controls 23 wide at 0, 50 and
    // 90 go to 0, 23 and 46. Equal positions keep the order of Controls(), which an unstable sort
    // could swap.
    std::stable_sort(hijos.begin(), hijos.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->Left < b->Left; });
    // One row, in the order of the designs' positions; each keeps its own top.
    int x = 0;
    for (ui::Control* c : hijos) {
      const int y = std::max(0, c->Top);
      if (c->tipo() == ui::Tipo::ToolButton) {
        auto* b = static_cast<ui::ToolButton*>(c);
        const bool separador = b->Style == ui::ToolButton::Estilo::tbsSeparator ||
                               b->Style == ui::ToolButton::Estilo::tbsDivider;
        // A separator without a width of its own takes 8 pixels; the bar's button width does not
        // apply to it.
        const int w = separador ? (c->Width > 0 ? c->Width : 8) : ancho_boton(*b);
        fija_limites(*c, x, y, w, t_.ButtonHeight);
        x += w;
      } else {
        fija_limites(*c, x, y, c->Width, c->Height);
        x += c->Width;
      }
    }
    return true;
  }

 private:
  int ancho_boton(const ui::ToolButton& b) const {
    if (!t_.ShowCaptions) return t_.ButtonWidth;
    // With captions shown, a wider button keeps its width: with ButtonWidth 23, a button of 60
    // stays at 60 and one of 10 gets 23. The result is written back to Width and gives the same
    // value at the next pass.
    return std::max(t_.ButtonWidth, b.Width);
  }
  ui::ToolBar& t_;
};

// A tool button, or the gap or line between buttons. In the second case boton_ stays null and
// aplica_propio() returns before using it.
class VinculoBotonHerr : public Vinculo {
 public:
  VinculoBotonHerr(ui::ToolButton& c, Escritorio& e) : Vinculo(c, e), b_(c) {}
  void crea() override {
    clic_por_raton = false;
    // Settled once, since it decides which kind of widget is made; aplica_propio() follows just
    // the change between plain and check styles.
    separador_ = b_.Style == ui::ToolButton::Estilo::tbsSeparator ||
                 b_.Style == ui::ToolButton::Estilo::tbsDivider;
    if (separador_) {
      auto* f = new QFrame;
      f->setFrameStyle(b_.Style == ui::ToolButton::Estilo::tbsDivider
                           ? (QFrame::VLine | QFrame::Sunken)
                           : QFrame::NoFrame);
      widget = f;
      filtra(widget);
      return;
    }
    boton_ = new QToolButton;
    widget = boton_;
    filtra(widget);
    ui::ToolButton* b = &b_;
    Escritorio* esc_p = &esc;
    QObject::connect(boton_, &QToolButton::clicked, contexto(), [b, esc_p] {
      esc_p->accion([b] {
        // A button tied to a menu item without a handler of its own runs the item.
        if (!b->OnClick && b->MenuItem != nullptr)
          b->MenuItem->Click();
        else
          b->Click();
      });
    });
  }

 protected:
  void aplica_propio() override {
    if (separador_) return;
    // Images, captions and flatness come from the tool bar. A button with any other parent has no
    // icon, shows its text and is flat.
    const auto* barra = b_.Parent() != nullptr && b_.Parent()->tipo() == ui::Tipo::ToolBar
                            ? static_cast<const ui::ToolBar*>(b_.Parent())
                            : nullptr;
    const ui::ImageList* lista = barra != nullptr ? barra->Images : nullptr;
    if (primera() || b_.ImageIndex != imagen_ || lista != lista_) {
      const QIcon i = icono_de_lista(lista, b_.ImageIndex);
      boton_->setIcon(i);
      if (lista != nullptr) boton_->setIconSize(QSize(lista->Width, lista->Height));
      imagen_ = b_.ImageIndex;
      lista_ = lista;
      tiene_icono_ = !i.isNull();
      // The style below depends on whether there is an icon, so a new icon makes that block run
      // again even if the caption is unchanged.
      estilo_aplicado_ = false;
    }
    const bool leyendas = barra != nullptr && barra->ShowCaptions;
    if (primera() || b_.Caption != caption_ || !estilo_aplicado_ || leyendas != leyendas_) {
      boton_->setText(qs(b_.Caption));
      // Without an icon the text shows even when the bar hides captions, or the button would be
      // blank. With one, ShowCaptions chooses between the text under the icon and the icon alone.
      boton_->setToolButtonStyle(!tiene_icono_ ? Qt::ToolButtonTextOnly
                                 : leyendas    ? Qt::ToolButtonTextUnderIcon
                                               : Qt::ToolButtonIconOnly);
      caption_ = b_.Caption;
      leyendas_ = leyendas;
      estilo_aplicado_ = true;
    }
    const bool marcable = b_.Style == ui::ToolButton::Estilo::tbsCheck;
    if (boton_->isCheckable() != marcable) boton_->setCheckable(marcable);
    // Qt toggles a checkable button by itself on a click; this puts it back to what the model's
    // Down says. setChecked() does not emit clicked, so it does not come back as a click.
    if (marcable && boton_->isChecked() != b_.Down) boton_->setChecked(b_.Down);
    const bool plano = barra == nullptr || barra->Flat;
    if (boton_->autoRaise() != plano) boton_->setAutoRaise(plano);
  }

 private:
  ui::ToolButton& b_;
  QToolButton* boton_ = nullptr;
  bool separador_ = false, tiene_icono_ = false, estilo_aplicado_ = false, leyendas_ = false;
  std::string caption_;
  int imagen_ = -2;
  const ui::ImageList* lista_ = nullptr;
};

}  // namespace

// Makes the link that fits the control's type. The casts are unchecked and rely on tipo() naming
// the real class of the control. A type not listed gives null, which the caller must expect.
std::unique_ptr<Vinculo> vinculo_contenedor(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::Frame:
      return std::make_unique<VinculoCaja>(c, e);
    case ui::Tipo::Panel:
      return std::make_unique<VinculoPanel>(static_cast<ui::Panel&>(c), e);
    case ui::Tipo::GroupBox:
      return std::make_unique<VinculoGrupo>(c, e);
    case ui::Tipo::ScrollBox:
      return std::make_unique<VinculoScroll>(c, e);
    case ui::Tipo::RollOut:
      return std::make_unique<VinculoPlegable>(static_cast<ui::RollOut&>(c), e);
    case ui::Tipo::Splitter:
      return std::make_unique<VinculoSeparador>(static_cast<ui::Splitter&>(c), e);
    case ui::Tipo::Bevel:
    case ui::Tipo::Shape:
      return std::make_unique<VinculoBisel>(c, e);
    case ui::Tipo::PageControl:
      return std::make_unique<VinculoPaginas>(static_cast<ui::PageControl&>(c), e);
    case ui::Tipo::TabSheet:
      return std::make_unique<VinculoHoja>(static_cast<ui::TabSheet&>(c), e);
    case ui::Tipo::StatusBar:
      return vinculo_barra_estado(static_cast<ui::StatusBar&>(c), e);
    case ui::Tipo::ToolBar:
      return std::make_unique<VinculoBarraHerr>(static_cast<ui::ToolBar&>(c), e);
    case ui::Tipo::ToolButton:
      return std::make_unique<VinculoBotonHerr>(static_cast<ui::ToolButton&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
