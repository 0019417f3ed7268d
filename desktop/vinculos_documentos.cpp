// Links of the formatted-text editor and of the page viewer.
//
// The editor's widget holds the same paragraphs and runs as the model. The model's attributes
// travel with the text as properties of Qt's formats (the font's own name, its size in points, its
// colour, whether the run has attributes of its own), so that the text read back from the widget
// after the user typed is the model's text exactly. Qt counts positions in UTF-16 units, the
// model in characters: both are converted block by block.

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>

#include "common/ruta.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/servicios_qt.hpp"
#include "desktop/vinculos.hpp"
#include "ui/navegador.hpp"
#include "ui/texto_rico.hpp"

namespace escritorio {

namespace {

// The identifiers must stay distinct within a format, and each writer must match its reader:
// formato_caracter with fuente_de_formato for the first five, formato_bloque with
// formato_de_bloque for the last three.
constexpr int kNombre = QTextFormat::UserProperty + 1;
constexpr int kTamano = QTextFormat::UserProperty + 2;
constexpr int kColor = QTextFormat::UserProperty + 3;
constexpr int kEstilo = QTextFormat::UserProperty + 4;  // bits: bold, italic, underline, strike
constexpr int kPropio = QTextFormat::UserProperty + 5;
constexpr int kPrimera = QTextFormat::UserProperty + 6;
constexpr int kIzquierda = QTextFormat::UserProperty + 7;
constexpr int kDerecha = QTextFormat::UserProperty + 8;
// Points to pixels on the 96-dpi screen the designs were made for.
constexpr double kPixelesPorPunto = 4.0 / 3.0;

// A run without a font of its own gets the look of the default font but is marked as not its own,
// so it reads back as nullopt and keeps following the default.
QTextCharFormat formato_caracter(const std::optional<ui::Fuente>& propia,
                                 const ui::Fuente& defecto) {
  const ui::Fuente& f = propia ? *propia : defecto;
  QTextCharFormat c;
  c.setFont(fuente_qt(f));
  const QColor color = color_qt(f.Color);
  // A colour without a valid Qt form leaves the foreground unset; its model value is still kept in
  // kColor and is not lost on the way back.
  if (color.isValid()) c.setForeground(color);
  c.setProperty(kNombre, qs(f.Name));
  c.setProperty(kTamano, f.Size);
  c.setProperty(kColor, static_cast<qint64>(f.Color));
  // Bold with underline gives 1 | 4 = 5, which fuente_de_formato takes apart with the same masks.
  c.setProperty(kEstilo, (f.Bold ? 1 : 0) | (f.Italic ? 2 : 0) | (f.Underline ? 4 : 0) |
                             (f.StrikeOut ? 8 : 0));
  c.setProperty(kPropio, propia.has_value());
  return c;
}

std::optional<ui::Fuente> fuente_de_formato(const QTextCharFormat& c) {
  // Text that carries no mark of its own font, or a false one, takes the default attributes.
  if (!c.hasProperty(kPropio) || !c.property(kPropio).toBool()) return std::nullopt;
  ui::Fuente f;
  f.Name = ss(c.property(kNombre).toString());
  f.Size = c.property(kTamano).toInt();
  f.Color = static_cast<ui::TColor>(c.property(kColor).toLongLong());
  const int estilo = c.property(kEstilo).toInt();
  f.Bold = (estilo & 1) != 0;
  f.Italic = (estilo & 2) != 0;
  f.Underline = (estilo & 4) != 0;
  f.StrikeOut = (estilo & 8) != 0;
  return f;
}

// Rounded to whole pixels: 10 points give 13 and 36 give 48. The indents are read back from the
// point values kept as properties, so this rounding never reaches the model.
int pixeles(int puntos) { return static_cast<int>(std::lround(puntos * kPixelesPorPunto)); }

QTextBlockFormat formato_bloque(const ui::FormatoParrafo& p) {
  QTextBlockFormat b;
  switch (p.Alignment) {
    case ui::AlineacionTexto::taRightJustify:
      b.setAlignment(Qt::AlignRight);
      break;
    case ui::AlineacionTexto::taCenter:
      b.setAlignment(Qt::AlignHCenter);
      break;
    case ui::AlineacionTexto::taLeftJustify:
      b.setAlignment(Qt::AlignLeft);
      break;
  }
  // The first line at FirstIndent, the others LeftIndent further in.
  b.setLeftMargin(pixeles(p.FirstIndent + p.LeftIndent));
  b.setTextIndent(-pixeles(p.LeftIndent));
  b.setRightMargin(pixeles(p.RightIndent));
  b.setProperty(kPrimera, p.FirstIndent);
  b.setProperty(kIzquierda, p.LeftIndent);
  b.setProperty(kDerecha, p.RightIndent);
  return b;
}

ui::FormatoParrafo formato_de_bloque(const QTextBlock& bloque) {
  const QTextBlockFormat b = bloque.blockFormat();
  ui::FormatoParrafo p;
  // The mask drops the vertical flags. An alignment that is neither right nor centred keeps the
  // default of FormatoParrafo.
  const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignRight)
    p.Alignment = ui::AlineacionTexto::taRightJustify;
  else if (a & Qt::AlignHCenter)
    p.Alignment = ui::AlineacionTexto::taCenter;
  // A block without these properties gives 0 for each indent.
  p.FirstIndent = b.property(kPrimera).toInt();
  p.LeftIndent = b.property(kIzquierda).toInt();
  p.RightIndent = b.property(kDerecha).toInt();
  p.Numbering = bloque.textList() != nullptr;
  return p;
}

// Model characters of the first `unidades` UTF-16 units of a text.
int caracteres_de(const QString& t, int unidades) {
  int n = 0;
  for (int i = 0; i < unidades && i < t.size(); ++i) {
    // A surrogate pair is two units but one character: in a text of a letter, an emoji and a
    // letter, the first 3 units are 2 characters. A limit that falls inside a pair counts the
    // whole character, and a lone surrogate counts as one.
    if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) ++i;
    ++n;
  }
  return n;
}

// UTF-16 units of the first `caracteres` characters of a text.
int unidades_de(const QString& t, int caracteres) {
  int i = 0;
  for (int n = 0; n < caracteres && i < t.size(); ++n) {
    // The inverse step: 2 characters of that same text take 3 units. A count past the end stops at
    // the length of the text.
    if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) ++i;
    ++i;
  }
  return i;
}

// A control that had the focus when its window was not yet on screen takes it when it shows.
class FocoAlMostrar : public QObject {
 public:
  // The widget is the parent and deletes this object, which is why the callers keep no pointer to
  // it.
  FocoAlMostrar(Vinculo* v, QWidget* w) : QObject(w), vinculo_(v), widget_(w) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // vivo must be asked before the link is used, since the widget may still receive events when
    // its link is gone.
    if (objeto == widget_ && evento->type() == QEvent::Show && vinculo_->esc.vivo(vinculo_) &&
        vinculo_->control->Focused() && !widget_->hasFocus())
      widget_->setFocus();
    return false;
  }

 private:
  Vinculo* vinculo_;
  QWidget* widget_;
};

class VinculoEditorRico : public Vinculo {
 public:
  VinculoEditorRico(ui::EditorTextoRico& c, Escritorio& e) : Vinculo(c, e), r_(c) {}
  void crea() override {
    edit_ = new QTextEdit;
    edit_->setAcceptRichText(false);
    edit_->setTabChangesFocus(false);
    widget = edit_;
    filtra(widget);
    filtra(edit_->viewport());
    new FocoAlMostrar(this, edit_);
    ui::EditorTextoRico* r = &r_;
    Escritorio* esc_p = &esc;
    QObject::connect(edit_->document(), &QTextDocument::contentsChanged, contexto(),
                     [this, r, esc_p] {
                       // The document also reports changes made by pon_documento. Without this
                       // check the model's own text would come back to it as typed by the user.
                       if (poniendo_) return;
                       // Text and selection are read from the widget before the action starts, so
                       // the model receives both from the same moment.
                       ui::DocumentoTexto d = documento();
                       const auto [desde, cuenta] = seleccion();
                       esc_p->accion([r, d = std::move(d), desde, cuenta]() mutable {
                         r->desde_pantalla(std::move(d), desde, cuenta);
                       });
                     });
    auto selecciona = [this, r, esc_p] {
      if (poniendo_) return;
      const auto [desde, cuenta] = seleccion();
      // One cursor movement can raise both signals connected below. The comparison with the model
      // drops the repeated one and starts no action for it.
      if (desde == r->SelStart() && cuenta == r->SelLength()) return;
      esc_p->accion([r, desde, cuenta] { r->seleccion_desde_pantalla(desde, cuenta); });
    };
    QObject::connect(edit_, &QTextEdit::cursorPositionChanged, contexto(), selecciona);
    QObject::connect(edit_, &QTextEdit::selectionChanged, contexto(), selecciona);
    QObject::connect(edit_, &QTextEdit::undoAvailable, contexto(),
                     [r](bool puede) { r->puede_deshacer = puede; });
    // The model keeps this function and may call it after the widget is destroyed; the guarded
    // pointer is then null and printing reports false.
    QPointer<QTextEdit> edit = edit_;
    r_.ImprimeEn = [edit](const std::string& titulo) {
      if (!edit) return false;
      return imprime_documento(*edit->document(), qs(titulo));
    };
  }

 protected:
  void aplica_propio() override {
    // The branches go from the widest change to the narrowest. pon_documento also places the
    // selection, so one branch is enough even if several versions have moved.
    if (primera() || r_.version_carga() != carga_) {
      pon_documento(false);
    } else if (r_.version_contenido() != contenido_) {
      pon_documento(true);
    } else if (r_.version_seleccion() != seleccion_) {
      pon_seleccion();
    }
    carga_ = r_.version_carga();
    contenido_ = r_.version_contenido();
    seleccion_ = r_.version_seleccion();
    // Requests made before the widget existed are counted as served, as it has no history to undo.
    if (primera()) deshacer_ = r_.peticiones_deshacer();
    // Undo after the pass: the text it brings back reaches the model as the user's change.
    while (deshacer_ < r_.peticiones_deshacer()) {
      ++deshacer_;
      QPointer<QTextEdit> edit = edit_;
      QMetaObject::invokeMethod(
          edit_,
          [edit] {
            if (edit) edit->undo();
          },
          Qt::QueuedConnection);
    }
    if (primera() || r_.ReadOnly != solo_lectura_) {
      edit_->setReadOnly(r_.ReadOnly);
      solo_lectura_ = r_.ReadOnly;
    }
    if (primera() || r_.WordWrap != ajuste_ || r_.ScrollBars != barras_) {
      using B = ui::Memo::Barras;
      const bool horizontal = r_.ScrollBars == B::ssHorizontal || r_.ScrollBars == B::ssBoth;
      const bool vertical = r_.ScrollBars == B::ssVertical || r_.ScrollBars == B::ssBoth;
      edit_->setLineWrapMode(r_.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
      edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAsNeeded);
      edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      ajuste_ = r_.WordWrap;
      barras_ = r_.ScrollBars;
    }
    if (primera() || r_.MargenFormato != margen_) {
      // A contents change reported for the margin must not be taken as typing, hence the same
      // guard as for the text.
      poniendo_ = true;
      edit_->document()->setDocumentMargin(std::max(0, r_.MargenFormato));
      poniendo_ = false;
      margen_ = r_.MargenFormato;
    }
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  // The model's text into the widget: as one step of the widget's undo history, or (a text
  // loaded) with the history started again.
  void pon_documento(bool deshacible) {
    poniendo_ = true;
    QTextDocument* doc = edit_->document();
    // Turning undo off empties Qt's history. It goes back on only after the text is in place, so
    // the user cannot undo past the load.
    if (!deshacible) doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    // The edit block makes the removal and all the insertions a single undo step.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    const ui::DocumentoTexto& d = r_.Documento();
    QTextList* lista = nullptr;
    int posicion = 0;
    for (int i = 0; i < d.numero_parrafos(); ++i) {
      const ui::ParrafoTexto& p = d.parrafo(i);
      // An empty paragraph has no run to take a font from, so the model is asked for the font at
      // that position; text typed there then starts with it.
      const QTextCharFormat inicial = formato_caracter(
          p.tramos.empty() ? d.fuente_propia_en(posicion) : p.tramos.front().fuente,
          r_.DefAttributes);
      // An emptied document still has one block, which takes the first paragraph. Inserting a
      // block for it would leave an empty paragraph at the top.
      if (i == 0) {
        c.setBlockFormat(formato_bloque(p.formato));
        c.setBlockCharFormat(inicial);
        c.setCharFormat(inicial);
      } else {
        c.insertBlock(formato_bloque(p.formato), inicial);
      }
      // Consecutive numbered paragraphs share one list; a plain paragraph between them ends it,
      // and the next numbered one starts another.
      if (p.formato.Numbering) {
        if (lista != nullptr)
          lista->add(c.block());
        else
          lista = c.createList(QTextListFormat::ListDisc);
      } else {
        lista = nullptr;
      }
      for (const ui::TramoTexto& t : p.tramos)
        c.insertText(qs(t.texto), formato_caracter(t.fuente, r_.DefAttributes));
      // The extra 1 is the paragraph break: after "ab" the next paragraph starts at position 3.
      posicion += p.longitud() + 1;
    }
    c.endEditBlock();
    if (!deshacible) doc->setUndoRedoEnabled(true);
    // Placed while poniendo_ is still true, because moving the cursor raises the selection
    // signals.
    pon_seleccion_sin_eco();
    poniendo_ = false;
  }

  void pon_seleccion() {
    poniendo_ = true;
    pon_seleccion_sin_eco();
    poniendo_ = false;
  }

  void pon_seleccion_sin_eco() {
    QTextCursor c = edit_->textCursor();
    c.setPosition(posicion_qt(r_.SelStart()));
    // The first setPosition fixes the anchor and this one extends from it, which leaves the cursor
    // at the end of the selection.
    c.setPosition(posicion_qt(r_.SelStart() + r_.SelLength()), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
  }

  // A model position in Qt's units, and back.
  int posicion_qt(int posicion) const {
    // Example with the paragraphs "ab" and an emoji followed by "c": model position 4 is paragraph
    // 1, offset 1. That block starts at 3 and the emoji takes 2 units, so the result is 5.
    const auto [p, o] = r_.Documento().ubica(posicion);
    const QTextBlock b = edit_->document()->findBlockByNumber(p);
    if (!b.isValid()) return 0;
    return b.position() + unidades_de(b.text(), o);
  }
  int posicion_modelo(int qt) const {
    const QTextBlock b = edit_->document()->findBlock(qt);
    if (!b.isValid()) return 0;
    // The preceding blocks are added up, each with 1 for its break. Qt position 5 of the same
    // example gives 2 + 1 + 1 = 4.
    int n = 0;
    for (QTextBlock a = edit_->document()->begin(); a.isValid() && a != b; a = a.next())
      n += caracteres_de(a.text(), static_cast<int>(a.text().size())) + 1;
    return n + caracteres_de(b.text(), qt - b.position());
  }
  std::pair<int, int> seleccion() const {
    const QTextCursor c = edit_->textCursor();
    const int a = posicion_modelo(c.selectionStart());
    const int b = posicion_modelo(c.selectionEnd());
    // The start is never after the end, so the count is not negative; which end the cursor was at
    // is not kept.
    return {a, b - a};
  }

  // The widget's text as the model's.
  ui::DocumentoTexto documento() const {
    std::vector<ui::ParrafoTexto> parrafos;
    for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) {
      ui::ParrafoTexto p;
      p.formato = formato_de_bloque(b);
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        QString t = f.text();
        // Qt puts this character where an embedded object stands; the model's runs hold text only.
        t.remove(QChar::ObjectReplacementCharacter);
        p.tramos.push_back({ss(t), fuente_de_formato(f.charFormat())});
      }
      parrafos.push_back(std::move(p));
    }
    return ui::DocumentoTexto::de_parrafos(std::move(parrafos));
  }

  ui::EditorTextoRico& r_;
  QTextEdit* edit_ = nullptr;
  bool poniendo_ = false, solo_lectura_ = false, ajuste_ = true;
  ui::Memo::Barras barras_ = ui::Memo::Barras::ssNone;
  int carga_ = -1, contenido_ = -1, seleccion_ = -1, deshacer_ = 0, margen_ = -1;
};

// The page viewer: a text browser that shows the page the model decided, its relative links
// taken from the page's folder.
class VinculoNavegador : public Vinculo {
 public:
  VinculoNavegador(ui::WebBrowser& c, Escritorio& e) : Vinculo(c, e), w_(c) {}
  void crea() override {
    navegador_ = new QTextBrowser;
    // Clicking a link does not change the page in the widget; the page is replaced only when the
    // model's version changes.
    navegador_->setOpenLinks(false);
    widget = navegador_;
    filtra(widget);
    filtra(navegador_->viewport());
    new FocoAlMostrar(this, navegador_);
    QPointer<QTextBrowser> n = navegador_;
    w_.ImprimeEn = [n] {
      if (!n) return false;
      return imprime_documento(
          *n->document(),
          n->documentTitle().isEmpty() ? QStringLiteral("pagina") : n->documentTitle());
    };
  }

 protected:
  void aplica_propio() override {
    if (!primera() && w_.version() == version_) return;
    version_ = w_.version();
    const ui::WebBrowser::Pagina& p = w_.pagina();
    QTextDocument* doc = navegador_->document();
    if (!p.carpeta_base.empty()) {
      QString carpeta = ruta_qt(p.carpeta_base);
      // Relative links replace whatever follows the last slash: "a.png" against "/docs/guia" would
      // give "/docs/a.png", and with the slash added it gives "/docs/guia/a.png".
      if (!carpeta.endsWith('/')) carpeta += '/';
      doc->setBaseUrl(QUrl::fromLocalFile(carpeta));
      navegador_->setSearchPaths({ruta_qt(p.carpeta_base)});
    }
    // The folder is set before this line because the page's relative images are resolved against
    // it.
    navegador_->setHtml(qs(p.html));
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::WebBrowser& w_;
  QTextBrowser* navegador_ = nullptr;
  int version_ = -1;
};

}  // namespace

// As in the other groups, the casts trust tipo(), and a kind without a link here gives null.
std::unique_ptr<Vinculo> vinculo_documento(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::EditorTextoRico:
      return std::make_unique<VinculoEditorRico>(static_cast<ui::EditorTextoRico&>(c), e);
    case ui::Tipo::WebBrowser:
      return std::make_unique<VinculoNavegador>(static_cast<ui::WebBrowser&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
