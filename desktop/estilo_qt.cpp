/*
 * Wraps the platform's style in a proxy that hands the drawing and geometry of scroll bars to a
 * second style and leaves the rest to the base. Painting, part rectangles, hit testing and sizes
 * switch together, so the mouse hits the parts where they are drawn. Both styles are built before
 * the application's style is replaced.
 */
#include "desktop/estilo_qt.hpp"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <memory>

namespace escritorio {

namespace {

class EstiloEscritorio : public QProxyStyle {
 public:
  // `base` (the platform's style) and the style of the scroll bars are the proxy's own.
  EstiloEscritorio(QStyle* base, QStyle* barras) : QProxyStyle(base), barras_(barras) {}

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opcion, QPainter* p,
                          const QWidget* w) const override {
    if (cc == CC_ScrollBar)
      barras_->drawComplexControl(cc, opcion, p, w);
    else
      QProxyStyle::drawComplexControl(cc, opcion, p, w);
  }
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opcion, SubControl sc,
                       const QWidget* w) const override {
    return cc == CC_ScrollBar ? barras_->subControlRect(cc, opcion, sc, w)
                              : QProxyStyle::subControlRect(cc, opcion, sc, w);
  }
  SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opcion,
                                   const QPoint& p, const QWidget* w) const override {
    return cc == CC_ScrollBar ? barras_->hitTestComplexControl(cc, opcion, p, w)
                              : QProxyStyle::hitTestComplexControl(cc, opcion, p, w);
  }
  int pixelMetric(PixelMetric m, const QStyleOption* opcion, const QWidget* w) const override {
    // These two metrics feed the layout of the bar and must come from the style that draws it;
    // PM_ButtonMargin, for example, still goes to the base.
    if (m == PM_ScrollBarExtent || m == PM_ScrollBarSliderMin)
      return barras_->pixelMetric(m, opcion, w);
    return QProxyStyle::pixelMetric(m, opcion, w);
  }

 private:
  std::unique_ptr<QStyle> barras_;
};

}  // namespace

void instala_estilo() {
  if (dynamic_cast<EstiloEscritorio*>(QApplication::style()) != nullptr) return;
  QStyle* barras = QStyleFactory::create(QStringLiteral("Windows"));
  if (barras == nullptr) return;  // a Qt built without it: the platform's bars stay
  // The proxy takes ownership of its base, so it gets a new instance made from the current style's
  // name.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base == nullptr) {
    // No proxy owns the bars' style yet, so it is freed here.
    delete barras;
    return;
  }
  QApplication::setStyle(new EstiloEscritorio(base, barras));
}

}  // namespace escritorio
