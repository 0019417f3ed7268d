// Links of images, paint boxes and charts.

#include <QEnterEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "desktop/conversion_qt.hpp"
#include "desktop/dibujo_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/grafico_qt.hpp"
#include "desktop/raton_qt.hpp"
#include "desktop/vinculos.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace escritorio {

namespace {

// A surface painted by its link.
class SuperficieQt : public QWidget {
 public:
  std::function<void(QPainter&)> pinta;
  std::function<void(bool)> entra;  // true entering, false leaving
  // A wheel turn (delta, position); true when the control used it.
  std::function<bool(QWheelEvent*)> rueda;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (pinta) pinta(p);
  }
  void enterEvent(QEnterEvent*) override {
    if (entra) entra(true);
  }
  void leaveEvent(QEvent*) override {
    if (entra) entra(false);
  }
  void wheelEvent(QWheelEvent* e) override {
    // A turn the control does not use goes on to the parents (a scroll box scrolls).
    if (rueda && rueda(e))
      e->accept();
    else
      e->ignore();
  }
};

// The picture is converted to a QImage once, in aplica_propio, and pinta draws from that copy.
// Paint requests from Qt (an uncovered window, a resize) therefore cost no conversion.
class VinculoImagen : public Vinculo {
 public:
  VinculoImagen(ui::Image& c, Escritorio& e) : Vinculo(c, e), i_(c) {}
  // The paint callback captures this, so the callbacks are cleared before the members go; a
  // surface that is still alive then paints nothing.
  ~VinculoImagen() override {
    if (superficie_) {
      superficie_->pinta = nullptr;
      superficie_->entra = nullptr;
      superficie_->rueda = nullptr;
    }
  }
  void crea() override {
    superficie_ = new SuperficieQt;
    superficie_->setMouseTracking(true);
    widget = superficie_;
    filtra(widget);
    superficie_->pinta = [this](QPainter& p) { pinta(p); };
    ui::Image* i = &i_;
    Escritorio* esc_p = &esc;
    superficie_->entra = [i, esc_p](bool dentro) {
      const ui::Evento& e = dentro ? i->OnMouseEnter : i->OnMouseLeave;
      if (e) esc_p->accion([&e] { e(); });
    };
    // False means the control did not use the turn, and SuperficieQt then hands the event to the
    // parents. A sideways turn with an angle of (120, 0) has a vertical delta of 0 and takes that
    // path even when OnMouseWheel is set.
    superficie_->rueda = [i, esc_p](QWheelEvent* e) {
      if (!i->OnMouseWheel) return false;
      // Turns of the horizontal wheel only are not the control's.
      const int delta = e->angleDelta().y();
      if (delta == 0) return false;
      const QPoint p = e->position().toPoint();
      const ui::EstadoTeclas s = estado_teclas(e->modifiers(), e->buttons());
      // The answer is read right after accion, so the action has to run before accion returns. If
      // it does not run, false stands and the turn goes on to the parents.
      bool atendido = false;
      esc_p->accion([&] { atendido = i->gira_rueda(s, delta, p.x(), p.y()); });
      return atendido;
    };
  }
  bool raton(QMouseEvent* m, QWidget* origen) override {
    return despacha_raton(*this, m, origen, i_.OnMouseDown, i_.OnMouseUp, &i_.OnMouseMove,
                          i_.OnMouseActivate);
  }

 protected:
  void aplica_propio() override {
    // What the picture shows: a bitmap drawn on (its canvas's version) or a picture as read.
    const ui::FormatoImagen f = i_.Picture.Graphic();
    const ui::Canvas* lienzo =
        f == ui::FormatoImagen::BMP ? i_.Picture.Bitmap()->Canvas() : nullptr;
    // The canvas address is compared together with its version: a new bitmap whose canvas is at
    // version 3 still differs from an old one that was also at version 3. Formats other than BMP
    // have a null canvas and version 0, and rely on the other fields.
    const Firma firma{i_.version_pintado(),
                      f,
                      lienzo,
                      lienzo != nullptr ? lienzo->version() : 0,
                      i_.Picture.Width(),
                      i_.Picture.Height()};
    if (primera() || !(firma == firma_)) {
      if (f == ui::FormatoImagen::Ninguno) {
        // A null image makes pinta stop after the background, so a cleared picture disappears.
        imagen_ = QImage();
      } else if (lienzo != nullptr) {
        imagen_ = imagen_de_dibujo(lienzo->dibujo());
      } else {
        // A picture of another format: drawn through a copy, so that the control's picture
        // keeps its own format.
        ui::Picture copia;
        copia.Assign(i_.Picture);
        imagen_ = imagen_de_dibujo(copia.Bitmap()->Canvas()->dibujo());
      }
      firma_ = firma;
      superficie_->update();
    }
    // These options change only how the image is placed and what lies behind it, so a change asks
    // for a repaint and keeps the converted image.
    const Modo modo{i_.Stretch, i_.Proportional, i_.Center, i_.Transparent};
    if (!(modo == modo_)) {
      modo_ = modo;
      superficie_->update();
    }
  }

 private:
  struct Firma {
    int pintado = -1;
    ui::FormatoImagen formato = ui::FormatoImagen::Ninguno;
    const ui::Canvas* lienzo = nullptr;
    int version = -1, ancho = -1, alto = -1;
    bool operator==(const Firma&) const = default;
  };
  struct Modo {
    bool estira = false, proporcional = false, centra = false, transparente = false;
    bool operator==(const Modo&) const = default;
  };
  void pinta(QPainter& p) {
    const QRect area = superficie_->rect();
    if (!i_.Transparent) {
      const QColor fondo = color_qt(i_.Color);
      // With clBtnFace, or a colour that has no valid Qt form, nothing is filled and the widget's
      // own background shows.
      if (fondo.isValid() && i_.Color != ui::clBtnFace) p.fillRect(area, fondo);
    }
    if (imagen_.isNull()) return;
    QRect destino(QPoint(0, 0), imagen_.size());
    if (i_.Stretch) {
      if (i_.Proportional) {
        QSize t = imagen_.size();
        // With Stretch the image also grows: 20x10 in a 100x100 area becomes 100x50.
        t.scale(area.size(), Qt::KeepAspectRatio);
        destino = QRect(QPoint(0, 0), t);
      } else {
        destino = area;
      }
    } else if (i_.Proportional &&
               (imagen_.width() > area.width() || imagen_.height() > area.height())) {
      QSize t = imagen_.size();
      t.scale(area.size(), Qt::KeepAspectRatio);
      destino = QRect(QPoint(0, 0), t);
    }
    // Centring comes after the size is settled; a 100x50 result in a 100x100 area starts at y 25.
    // An image larger than the area overflows on both sides.
    if (i_.Center) destino.moveCenter(area.center());
    // Smoothing is for scaled images only; at natural size the pixels are drawn as they are.
    p.setRenderHint(QPainter::SmoothPixmapTransform, destino.size() != imagen_.size());
    p.drawImage(destino, imagen_);
  }
  ui::Image& i_;
  SuperficieQt* superficie_ = nullptr;
  QImage imagen_;
  Firma firma_;
  Modo modo_;
};

// A paint box is drawn by its OnPaint handler at each painting; what a handler draws on its
// canvas outside OnPaint shows until the next painting.
class VinculoPintura : public Vinculo {
 public:
  VinculoPintura(ui::PaintBox& c, Escritorio& e) : Vinculo(c, e), p_(c) {}
  ~VinculoPintura() override {
    if (superficie_) superficie_->pinta = nullptr;
  }
  void crea() override {
    superficie_ = new SuperficieQt;
    superficie_->setMouseTracking(true);
    widget = superficie_;
    filtra(widget);
    superficie_->pinta = [this](QPainter& p) { pinta(p); };
  }
  bool raton(QMouseEvent* m, QWidget* origen) override {
    // This empty event fills the place where the image link passes OnMouseActivate.
    static const ui::EventoRatonBoton ninguno;
    return despacha_raton(*this, m, origen, p_.OnMouseDown, p_.OnMouseUp, &p_.OnMouseMove, ninguno);
  }

 protected:
  void aplica_propio() override {
    // A requested painting wins over a canvas change, because it must run OnPaint again. Only when
    // the canvas alone has changed is its present drawing shown without calling the handler.
    if (p_.version_pintado() != pintado_) {
      pintado_ = p_.version_pintado();
      solo_lienzo_ = false;
      superficie_->update();
    } else if (p_.Canvas()->version() != version_lienzo_) {
      solo_lienzo_ = true;
      superficie_->update();
    }
  }

 private:
  void pinta(QPainter& p) {
    if (!solo_lienzo_) {
      ui::PaintBox* caja = &p_;
      esc.sin_pasada([caja] { caja->pinta(); });
    }
    // The flag serves one painting, so a later one that Qt asks for by itself runs OnPaint again.
    solo_lienzo_ = false;
    // The version is taken after OnPaint, whose drawing raises it. If the handler takes it from 7
    // to 9, 9 is stored and the next pass sees no change; storing 7 would ask for a repaint after
    // each painting, without end.
    version_lienzo_ = p_.Canvas()->version();
    pinta_dibujo(p, p_.Canvas()->dibujo());
  }
  ui::PaintBox& p_;
  SuperficieQt* superficie_ = nullptr;
  int pintado_ = -1, version_lienzo_ = -1;
  bool solo_lienzo_ = false;
};

class VinculoGrafico : public Vinculo {
 public:
  VinculoGrafico(ui::Chart& c, Escritorio& e) : Vinculo(c, e), g_(c) {}
  void crea() override {
    vista_ = new QChartView;
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setMouseTracking(true);
    widget = vista_;
    filtra(widget);
    // A chart view is a scroll area, so mouse events arrive at its viewport and not at the view
    // itself.
    filtra(vista_->viewport());
  }
  bool raton(QMouseEvent* m, QWidget* origen) override {
    return despacha_raton(*this, m, origen, g_.OnMouseDown, g_.OnMouseUp, &g_.OnMouseMove,
                          g_.OnMouseActivate);
  }

 protected:
  void aplica_propio() override {
    // The chart is not updated piece by piece: when this fingerprint differs from the last one, a
    // whole new QChart is built.
    const std::uint64_t h = huella_grafico(g_);
    if (!primera() && h == huella_) return;
    auto* nuevo = new QChart;
    construye_grafico(*nuevo, g_);
    QChart* viejo = vista_->chart();
    vista_->setChart(nuevo);
    // setChart gives the view the new chart and releases the old one to the caller, so it is
    // deleted here, after the view has stopped using it. The first time, this is the empty chart
    // the view was created with.
    delete viejo;
    huella_ = h;
  }

 private:
  ui::Chart& g_;
  QChartView* vista_ = nullptr;
  std::uint64_t huella_ = 0;
};

}  // namespace

// The casts are unchecked and rely on tipo() matching the control's real class. Null means that
// this group has no link for the kind.
std::unique_ptr<Vinculo> vinculo_dibujo(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::Image:
      return std::make_unique<VinculoImagen>(static_cast<ui::Image&>(c), e);
    case ui::Tipo::PaintBox:
      return std::make_unique<VinculoPintura>(static_cast<ui::PaintBox&>(c), e);
    case ui::Tipo::Chart:
      return std::make_unique<VinculoGrafico>(static_cast<ui::Chart&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
