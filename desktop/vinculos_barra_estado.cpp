// Link of status bars. A bar shows either its simple text over its whole width or its panels side
// by side; the panels share the bar's width by their texts (ui::reparte_paneles): each one as wide
// as its text where the bar has room, a text cut only when the bar cannot hold them all. A text cut
// ends in "…", or keeps its end and loses its middle when it names a file or folder (it holds a
// "\" or "/"), so that the name stays in sight; the whole text is the panel's tooltip.

#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/controles.hpp"

namespace escritorio {

namespace {

// Pixels between two panels.
constexpr int kHuecoPaneles = 2;

// A panel of a status bar: its width is set from outside (never from its text), and a text longer
// than the panel is cut within it.
class PanelEstado : public QLabel {
 public:
  explicit PanelEstado(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  void pon_texto(const QString& t) {
    completo_ = t;
    recorta();
  }
  QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
  // The width that shows the whole text: the text (its fractional width rounded up, as the cut
  // measures it), the frame and the room the label keeps on either side of it.
  int ancho_necesario() const {
    const QMargins m = contentsMargins();
    const qreal texto = QFontMetricsF(font()).horizontalAdvance(completo_);
    return static_cast<int>(std::ceil(texto)) + 1 + m.left() + m.right() + margenes();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    recorta();
  }

 private:
  // The room the label keeps beside its text, both sides together: its margin and its indent
  // (which a framed label without one takes as half an "x").
  int margenes() const {
    const int sangria = indent() >= 0      ? indent()
                        : frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
    return 2 * margin() + 2 * sangria;
  }
  void recorta() {
    const int ancho = std::max(0, contentsRect().width() - margenes());
    const bool nombra_archivo =
        completo_.contains(QLatin1Char('\\')) || completo_.contains(QLatin1Char('/'));
    const QString visto = fontMetrics().elidedText(
        completo_, nombra_archivo ? Qt::ElideMiddle : Qt::ElideRight, ancho);
    if (visto != text()) setText(visto);
    setToolTip(visto == completo_ ? QString() : completo_);
  }
  QString completo_;
};

// The panels of a bar, placed side by side over the width the bar gives them.
class PanelesEstado : public QWidget {
 public:
  explicit PanelesEstado(QWidget* padre) : QWidget(padre) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  QSize minimumSizeHint() const override { return QSize(0, alto()); }
  QSize sizeHint() const override { return QSize(0, alto()); }

  // The panels' texts and given widths, in order.
  void pon(const std::vector<std::pair<std::string, int>>& paneles) {
    while (etiquetas_.size() > paneles.size()) {
      delete etiquetas_.back();
      etiquetas_.pop_back();
    }
    while (etiquetas_.size() < paneles.size()) {
      auto* l = new PanelEstado(this);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->show();
      etiquetas_.push_back(l);
    }
    dados_.clear();
    for (std::size_t i = 0; i < paneles.size(); ++i) {
      etiquetas_[i]->pon_texto(qs(paneles[i].first));
      dados_.push_back(paneles[i].second);
    }
    coloca();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    coloca();
  }

 private:
  int alto() const { return etiquetas_.empty() ? 0 : etiquetas_.front()->sizeHint().height(); }
  void coloca() {
    if (etiquetas_.empty()) return;
    std::vector<int> necesarios;
    for (const PanelEstado* l : etiquetas_) necesarios.push_back(l->ancho_necesario());
    const int huecos = kHuecoPaneles * static_cast<int>(etiquetas_.size() - 1);
    const std::vector<int> anchos = ui::reparte_paneles(dados_, necesarios, width() - huecos);
    int x = 0;
    for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
      etiquetas_[i]->setGeometry(x, 0, anchos[i], height());
      x += anchos[i] + kHuecoPaneles;
    }
  }
  std::vector<PanelEstado*> etiquetas_;
  std::vector<int> dados_;
};

class VinculoBarraEstado : public Vinculo {
 public:
  VinculoBarraEstado(ui::StatusBar& c, Escritorio& e) : Vinculo(c, e), b_(c) {}
  void crea() override {
    barra_ = new QStatusBar;
    barra_->setSizeGripEnabled(false);
    simple_ = new PanelEstado(barra_);
    barra_->addWidget(simple_, 1);
    paneles_ = new PanelesEstado(barra_);
    barra_->addWidget(paneles_, 1);
    widget = barra_;
    filtra(widget);
  }

 protected:
  void aplica_propio() override {
    std::vector<std::pair<std::string, int>> paneles;
    for (const ui::StatusPanel& p : b_.Panels) paneles.emplace_back(p.Text, p.Width);
    if (primera() || paneles != paneles_vistos_) {
      paneles_->pon(paneles);
      paneles_vistos_ = std::move(paneles);
      simple_aplicado_ = false;
    }
    if (!simple_aplicado_ || b_.SimplePanel != simple_panel_ || b_.SimpleText != texto_) {
      const bool simple = b_.SimplePanel || b_.Panels.empty();
      // While a hint is on show the bar keeps its own widgets hidden and, when the hint goes,
      // shows again those it hid itself: showing one here would draw it under the hint's text. A
      // widget to be seen afterwards is therefore hidden as the bar hides it (not for good), and
      // comes back with the end of the hint; one not to be seen is hidden for good.
      const bool pista = !barra_->currentMessage().isEmpty();
      auto muestra = [pista](QWidget* w, bool visible) {
        if (!pista || !visible) {
          w->setVisible(visible);
          return;
        }
        w->hide();
        w->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
      };
      muestra(simple_, simple);
      simple_->pon_texto(qs(b_.SimpleText));
      muestra(paneles_, !simple);
      simple_panel_ = b_.SimplePanel;
      texto_ = b_.SimpleText;
      simple_aplicado_ = true;
    }
  }

 private:
  ui::StatusBar& b_;
  QStatusBar* barra_ = nullptr;
  PanelEstado* simple_ = nullptr;
  PanelesEstado* paneles_ = nullptr;
  std::vector<std::pair<std::string, int>> paneles_vistos_;
  bool simple_panel_ = false, simple_aplicado_ = false;
  std::string texto_;
};

}  // namespace

std::unique_ptr<Vinculo> vinculo_barra_estado(ui::StatusBar& c, Escritorio& e) {
  return std::make_unique<VinculoBarraEstado>(c, e);
}

}  // namespace escritorio
