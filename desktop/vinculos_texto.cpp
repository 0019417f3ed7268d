// Links of labels, edits, memos and rich edits.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextOption>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/controles.hpp"

namespace escritorio {

namespace {

// The lines of a text widget (one per paragraph; the last one may be empty).
void pon_lineas(ui::Cadenas& lineas, const std::string& texto) {
  lineas.SetText(texto.empty() ? texto : texto + "\n");
}

// Whether a text holds nothing but blanks and line breaks.
bool en_blanco(const std::string& texto) {
  return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A label. One that wraps its text breaks it between words and, where a word (a long path) is
// wider than the label, inside the word, so that no part of the text is lost at the right edge.
// Its property "parte_palabras" says so to those who measure it.
class EtiquetaQt : public QLabel {
 public:
  EtiquetaQt() {
    setTextFormat(Qt::PlainText);
    setProperty("parte_palabras", true);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!wordWrap()) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    drawFrame(&p);
    QTextOption o(alignment() & Qt::AlignHorizontal_Mask);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                             foregroundRole()));
    const int m = margin();
    p.drawText(QRectF(contentsRect().adjusted(m, m, -m, -m)), text(), o);
  }
};

class VinculoEtiqueta : public Vinculo {
 public:
  VinculoEtiqueta(ui::Label& c, Escritorio& e) : Vinculo(c, e), l_(c) {}
  void crea() override {
    etiqueta_ = new EtiquetaQt;
    widget = etiqueta_;
    filtra(widget);
  }
  void aplica_geometria() override {
    Vinculo::aplica_geometria();
    ajusta();
  }

 protected:
  void aplica_propio() override {
    bool cambia = primera();
    if (primera() || l_.Caption != caption_) {
      etiqueta_->setText(sin_mnemonico(l_.Caption));
      caption_ = l_.Caption;
      cambia = true;
    }
    if (primera() || l_.Alignment != alineacion_ || l_.WordWrap != ajuste_) {
      etiqueta_->setAlignment((alineacion_qt(l_.Alignment) & Qt::AlignHorizontal_Mask) |
                              (l_.WordWrap ? Qt::AlignTop : Qt::AlignVCenter));
      etiqueta_->setWordWrap(l_.WordWrap);
      alineacion_ = l_.Alignment;
      ajuste_ = l_.WordWrap;
      cambia = true;
    }
    if (cambia && !primera()) ajusta();
  }
  void aplica_color(const QColor& c) override {
    etiqueta_->setAutoFillBackground(c.isValid() && !l_.Transparent);
  }

 private:
  // An auto-sized label is as wide as its text (the right edge stays for right-aligned text).
  void ajusta() {
    if (!l_.AutoSize || l_.WordWrap) return;
    const QSize t = etiqueta_->sizeHint();
    int x = l_.Left;
    if (l_.Alignment == ui::AlineacionTexto::taRightJustify)
      x = l_.Left + l_.Width - t.width();
    else if (l_.Alignment == ui::AlineacionTexto::taCenter)
      x = l_.Left + (l_.Width - t.width()) / 2;
    etiqueta_->setGeometry(x, l_.Top, std::max(t.width(), 1), std::max(l_.Height, t.height()));
  }
  ui::Label& l_;
  QLabel* etiqueta_ = nullptr;
  std::string caption_;
  ui::AlineacionTexto alineacion_ = ui::AlineacionTexto::taLeftJustify;
  bool ajuste_ = false;
};

class VinculoEdit : public Vinculo {
 public:
  VinculoEdit(ui::Edit& c, Escritorio& e) : Vinculo(c, e), e_(c) {}
  void crea() override {
    edit_ = new QLineEdit;
    widget = edit_;
    filtra(widget);
    clic_por_raton = true;
    ui::Edit* ed = &e_;
    Escritorio* esc_p = &esc;
    QObject::connect(edit_, &QLineEdit::textEdited, contexto(),
                     [this, ed, esc_p](const QString& t) {
                       const std::string s = ss(t);
                       texto_ = s;
                       esc_p->accion([ed, s] { ed->escribe(s); });
                     });
    if (e_.tipo() == ui::Tipo::LabeledEdit) {
      etiqueta_ = new QLabel;
      etiqueta_->setTextFormat(Qt::PlainText);
    }
  }
  ~VinculoEdit() override {
    if (etiqueta_) etiqueta_->deleteLater();
  }
  void aplica_geometria() override {
    Vinculo::aplica_geometria();
    if (!etiqueta_) return;
    // The edit's own label sits above it, on the same parent.
    if (etiqueta_->parentWidget() != edit_->parentWidget()) {
      etiqueta_->setParent(edit_->parentWidget());
      etiqueta_->setVisible(e_.Visible);
    }
    const QSize t = etiqueta_->sizeHint();
    etiqueta_->setGeometry(e_.Left, e_.Top - t.height() - 3, std::max(t.width(), 1), t.height());
  }

 protected:
  void aplica_propio() override {
    if (primera() || e_.Text != texto_) {
      edit_->setText(qs(e_.Text));
      edit_->setCursorPosition(0);
      texto_ = e_.Text;
    }
    if (primera() || e_.ReadOnly != solo_lectura_) {
      edit_->setReadOnly(e_.ReadOnly);
      solo_lectura_ = e_.ReadOnly;
    }
    if (primera() || e_.MaxLength != maximo_) {
      edit_->setMaxLength(e_.MaxLength > 0 ? e_.MaxLength : 32767);
      maximo_ = e_.MaxLength;
    }
    if (primera() || e_.PasswordChar != clave_) {
      edit_->setEchoMode(e_.PasswordChar != 0 ? QLineEdit::Password : QLineEdit::Normal);
      clave_ = e_.PasswordChar;
    }
    if (primera() || e_.Alignment != alineacion_) {
      edit_->setAlignment(alineacion_qt(e_.Alignment));
      alineacion_ = e_.Alignment;
    }
    if (etiqueta_) {
      auto& le = static_cast<ui::LabeledEdit&>(e_);
      if (primera() || le.EditLabel.Caption != etiqueta_texto_) {
        etiqueta_->setText(sin_mnemonico(le.EditLabel.Caption));
        etiqueta_texto_ = le.EditLabel.Caption;
        if (!primera()) aplica_geometria();
      }
      if (etiqueta_->isHidden() == e_.Visible) etiqueta_->setVisible(e_.Visible);
      etiqueta_->setEnabled(e_.Enabled);
    }
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::Edit& e_;
  QLineEdit* edit_ = nullptr;
  QPointer<QLabel> etiqueta_;
  std::string texto_, etiqueta_texto_;
  bool solo_lectura_ = false;
  int maximo_ = 0;
  char clave_ = 0;
  ui::AlineacionTexto alineacion_ = ui::AlineacionTexto::taLeftJustify;
};

class VinculoMemo : public Vinculo {
 public:
  VinculoMemo(ui::Memo& c, Escritorio& e) : Vinculo(c, e), m_(c) {}
  void crea() override {
    texto_ = new QPlainTextEdit;
    texto_->setTabChangesFocus(false);
    widget = texto_;
    filtra(widget);
    filtra(texto_->viewport());
    ui::Memo* m = &m_;
    Escritorio* esc_p = &esc;
    QObject::connect(texto_, &QPlainTextEdit::textChanged, contexto(), [this, m, esc_p] {
      if (poniendo_) return;
      const std::string t = ss(texto_->toPlainText());
      esc_p->accion([this, m, t] {
        pon_lineas(m->Lines, t);
        lineas_ = une(m->Lines);  // what the widget shows now: no reset while typing
        if (m->OnChange) m->OnChange();
      });
    });
  }

 protected:
  void aplica_propio() override {
    const std::string actual = une(m_.Lines);
    if (primera() || actual != lineas_) {
      poniendo_ = true;
      // Lines added after those shown are appended and the memo follows its last line, as a
      // progress memo does; any other change rebuilds the text.
      const bool solo_anade = !primera() && !lineas_.empty() && actual.size() > lineas_.size() &&
                              actual.compare(0, lineas_.size(), lineas_) == 0 &&
                              actual[lineas_.size()] == '\n';
      QScrollBar* barra = texto_->verticalScrollBar();
      if (solo_anade) {
        const std::string nuevas = actual.substr(lineas_.size() + 1);
        texto_->appendPlainText(qs(nuevas));
        // Blank lines alone (a box blanked before its results are written into it) move nothing.
        if (!en_blanco(nuevas)) {
          barra->setValue(barra->maximum());
          siguiendo_ = true;
        }
      } else {
        // A memo that was following its last line (lines were appended to it and the view is
        // still at its end: a progress memo cleared and written again) goes on following it; a
        // whole text (a listing, a file, results written into a blanked box) opens at its top.
        const bool al_final = !primera() && siguiendo_ && barra->value() == barra->maximum();
        texto_->setPlainText(qs(actual));
        texto_->moveCursor(al_final ? QTextCursor::End : QTextCursor::Start);
        barra->setValue(al_final ? barra->maximum() : 0);
        siguiendo_ = al_final;
      }
      poniendo_ = false;
      lineas_ = actual;
    }
    if (primera() || m_.ReadOnly != solo_lectura_) {
      texto_->setReadOnly(m_.ReadOnly);
      solo_lectura_ = m_.ReadOnly;
    }
    if (primera() || m_.WordWrap != ajuste_ || m_.ScrollBars != barras_) {
      using B = ui::Memo::Barras;
      const bool horizontal = m_.ScrollBars == B::ssHorizontal || m_.ScrollBars == B::ssBoth;
      const bool vertical = m_.ScrollBars == B::ssVertical || m_.ScrollBars == B::ssBoth;
      texto_->setLineWrapMode(m_.WordWrap && !horizontal ? QPlainTextEdit::WidgetWidth
                                                         : QPlainTextEdit::NoWrap);
      texto_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAsNeeded);
      texto_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      ajuste_ = m_.WordWrap;
      barras_ = m_.ScrollBars;
    }
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  static std::string une(const ui::Cadenas& c) {
    std::string r;
    for (int i = 0; i < c.Count(); ++i) {
      if (i > 0) r += '\n';
      r += c[i];
    }
    return r;
  }
  ui::Memo& m_;
  QPlainTextEdit* texto_ = nullptr;
  std::string lineas_;
  bool poniendo_ = false, solo_lectura_ = false, ajuste_ = true;
  bool siguiendo_ = false;  // the view follows the lines appended
  ui::Memo::Barras barras_ = ui::Memo::Barras::ssNone;
};

// A rich edit: one paragraph per line, each with its own attributes. Lines appended after the
// ones shown are added at the end (logs grow line by line) and the view follows them; other
// changes rebuild the text, which opens at its top.
class VinculoRich : public Vinculo {
 public:
  VinculoRich(ui::RichEdit& c, Escritorio& e) : Vinculo(c, e), r_(c) {}
  void crea() override {
    texto_ = new QTextEdit;
    texto_->setAcceptRichText(false);
    widget = texto_;
    filtra(widget);
    filtra(texto_->viewport());
    ui::RichEdit* r = &r_;
    Escritorio* esc_p = &esc;
    QObject::connect(texto_, &QTextEdit::textChanged, contexto(), [this, r, esc_p] {
      if (poniendo_) return;
      const std::string t = ss(texto_->toPlainText());
      esc_p->accion([this, r, t] {
        pon_lineas(r->Lines, t);
        lineas_ = r->Lines.lineas();
        atributos_.clear();
        for (int i = 0; i < r->Lines.Count(); ++i) atributos_.push_back(r->atributos(i));
        if (r->OnChange) r->OnChange();
      });
    });
  }

 protected:
  void aplica_propio() override {
    const int n = r_.Lines.Count();
    std::vector<ui::Fuente> atributos;
    atributos.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) atributos.push_back(r_.atributos(i));
    const auto& lineas = r_.Lines.lineas();
    if (primera() || lineas != lineas_ || atributos != atributos_) {
      poniendo_ = true;
      const std::size_t previas = lineas_.size();
      const bool solo_anade = !primera() && previas > 0 && lineas.size() > previas &&
                              std::equal(lineas_.begin(), lineas_.end(), lineas.begin()) &&
                              std::equal(atributos_.begin(), atributos_.end(), atributos.begin());
      QScrollBar* barra = texto_->verticalScrollBar();
      // As a memo's (VinculoMemo): a rebuilt text opens at its top unless the box was following
      // its last line.
      const bool al_final = !solo_anade && !primera() && siguiendo_ &&
                            barra->value() == barra->maximum();
      QTextCursor cursor(texto_->document());
      std::size_t desde = previas;
      if (!solo_anade) {
        texto_->clear();
        cursor = QTextCursor(texto_->document());
        desde = 0;
      } else {
        cursor.movePosition(QTextCursor::End);
      }
      bool con_texto = false;
      for (std::size_t i = desde; i < lineas.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        QTextCharFormat f;
        const ui::Fuente& a = atributos[i];
        f.setFont(fuente_qt(a));
        const QColor c = color_qt(a.Color);
        if (c.isValid()) f.setForeground(c);
        cursor.insertText(qs(lineas[i]), f);
        con_texto = con_texto || !en_blanco(lineas[i]);
      }
      if (solo_anade) {
        // Blank lines alone (a box blanked before its results are written into it) move nothing.
        if (con_texto) {
          barra->setValue(barra->maximum());
          siguiendo_ = true;
        }
      } else {
        texto_->moveCursor(al_final ? QTextCursor::End : QTextCursor::Start);
        barra->setValue(al_final ? barra->maximum() : 0);
        siguiendo_ = al_final;
      }
      poniendo_ = false;
      lineas_ = lineas;
      atributos_ = std::move(atributos);
    }
    if (primera() || r_.ReadOnly != solo_lectura_) {
      texto_->setReadOnly(r_.ReadOnly);
      solo_lectura_ = r_.ReadOnly;
    }
    if (primera() || r_.WordWrap != ajuste_) {
      texto_->setLineWrapMode(r_.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
      ajuste_ = r_.WordWrap;
    }
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::RichEdit& r_;
  QTextEdit* texto_ = nullptr;
  std::vector<std::string> lineas_;
  std::vector<ui::Fuente> atributos_;
  bool poniendo_ = false, solo_lectura_ = false, ajuste_ = true;
  bool siguiendo_ = false;  // the view follows the lines appended
};

}  // namespace

std::unique_ptr<Vinculo> vinculo_texto(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::Label:
      return std::make_unique<VinculoEtiqueta>(static_cast<ui::Label&>(c), e);
    case ui::Tipo::Edit:
    case ui::Tipo::LabeledEdit:
      return std::make_unique<VinculoEdit>(static_cast<ui::Edit&>(c), e);
    case ui::Tipo::Memo:
      return std::make_unique<VinculoMemo>(static_cast<ui::Memo&>(c), e);
    case ui::Tipo::RichEdit:
      return std::make_unique<VinculoRich>(static_cast<ui::RichEdit&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
