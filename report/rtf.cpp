/*
 * Turns a rich-edit style document into RTF text and RTF text back into such a document. Writing
 * goes over the paragraphs twice: the first pass gathers fonts and colours, because their tables
 * stand in the header, and the second writes the runs with indexes into those tables. Reading is a
 * single pass over the bytes with a stack of groups: an opening brace copies the formatting in
 * force and a closing one drops the copy. Each group also carries a destination that decides
 * whether its characters become document text, a font name, a colour entry or nothing. Paragraph
 * formatting is taken from the group in force when the paragraph ends.
 */
#include "report/rtf.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "common/cp1252.hpp"

namespace report {

namespace {

// ------------------------------------------------------------------------------------------------
// Writing

constexpr int kTwipsPorPunto = 20;

// The code point of the UTF-8 character at byte i (a stray byte is taken as Windows-1252).
char32_t punto_codigo(std::string_view s, std::size_t i, std::size_t largo) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (largo == 1) {
    if (b < 0x80) return b;
    // The byte is converted to UTF-8 and decoded again as a character of its own, so that 0x80
    // gives U+20AC and not the number 0x80.
    const std::string u = cp1252_a_utf8(s.substr(i, 1));
    return punto_codigo(u, 0, largo_caracter_utf8(u, 0));
  }
  // The lead byte keeps 5, 4 or 3 data bits according to the length, and each following byte adds
  // 6. For C3 A9: 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  char32_t cp = b & (largo == 2 ? 0x1F : largo == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < largo; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

void anade_hex(std::string& r, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  r += "\\'";
  r += kHex[c >> 4];
  r += kHex[c & 15];
}

void anade_unicode(std::string& r, unsigned unidad) {
  r += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(unidad))) + "?";
}

// A text of the document as RTF: escapes, \tab, \'hh and \uN?.
std::string escapa(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t largo = largo_caracter_utf8(s, i);
    const char32_t cp = punto_codigo(s, i, largo);
    if (cp == '\\' || cp == '{' || cp == '}') {
      r += '\\';
      r += static_cast<char>(cp);
    } else if (cp == '\t') {
      // The blank closes the control word and is not part of the text; without it a following
      // letter would be read as part of the word.
      r += "\\tab ";
    } else if (cp >= 0x20 && cp < 0x80) {
      r += static_cast<char>(cp);
    } else if (cp < 0x20) {
      anade_hex(r, static_cast<unsigned char>(cp));
    } else {
      std::string u;
      anade_utf8(u, cp);
      const std::string b = utf8_a_cp1252(u);
      // A "?" here means that the code page lacks the character. A real question mark is ASCII and
      // was written by an earlier branch, so the two can't be confused.
      if (b.size() == 1 && b != "?") {
        anade_hex(r, static_cast<unsigned char>(b[0]));
      } else if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        anade_unicode(r, 0xD800 + (v >> 10));
        anade_unicode(r, 0xDC00 + (v & 0x3FF));
      } else {
        anade_unicode(r, cp);
      }
    }
    i += largo;
  }
  return r;
}

// A colour of the colour table: none (the automatic colour, \cf0) for system and default colours.
std::optional<ui::TColor> color_propio(ui::TColor c) {
  if (ui::es_color_sistema(c) || c == ui::clDefault || c == ui::clNone) return std::nullopt;
  return c;
}

// The attributes a run is written with: its own or the default ones; a run whose font has no
// name takes the default's.
ui::Fuente atributos(const ui::TramoTexto& t, const ui::Fuente& defecto) {
  // A run without a font of its own takes the whole default font. An empty name also occurs in
  // documents read by lee_rtf, when the default font number is not in the font table.
  ui::Fuente f = t.fuente.value_or(defecto);
  if (f.Name.empty()) f.Name = defecto.Name;
  return f;
}

}  // namespace

// Both passes must get a run's font and colour through the same helpers: an entry first met in the
// second pass would get an index that the tables, already written, don't hold.
std::string escribe_rtf(const ui::DocumentoTexto& d, const ui::Fuente& defecto) {
  // The default font goes in first, so it is number 0, the one \deff0 names.
  std::vector<std::string> fuentes{defecto.Name};
  std::vector<ui::TColor> colores;
  auto indice_fuente = [&fuentes](const std::string& nombre) {
    for (std::size_t i = 0; i < fuentes.size(); ++i)
      if (fuentes[i] == nombre) return static_cast<int>(i);
    fuentes.push_back(nombre);
    return static_cast<int>(fuentes.size()) - 1;
  };
  // Indexes start at 1 because 0 is the automatic colour, the empty entry before the first ";" of
  // the table. The first colour added is therefore \cf1.
  auto indice_color = [&colores](ui::TColor c) {
    const std::optional<ui::TColor> propio = color_propio(c);
    if (!propio) return 0;
    for (std::size_t i = 0; i < colores.size(); ++i)
      if (colores[i] == *propio) return static_cast<int>(i) + 1;
    colores.push_back(*propio);
    return static_cast<int>(colores.size());
  };
  bool vinetas = false;
  for (const ui::ParrafoTexto& p : d.parrafos()) {
    vinetas = vinetas || p.formato.Numbering;
    for (const ui::TramoTexto& t : p.tramos) {
      const ui::Fuente f = atributos(t, defecto);
      indice_fuente(f.Name);
      indice_color(f.Color);
    }
  }
  // Symbol is added last, or found again if a run already uses it. Without bullets the index is
  // -1, which matches no font, so every font is written with charset 0.
  const int simbolo = vinetas ? indice_fuente("Symbol") : -1;

  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl";
  for (std::size_t i = 0; i < fuentes.size(); ++i)
    r += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" +
         (static_cast<int>(i) == simbolo ? "2 " : "0 ") + escapa(fuentes[i]) + ";}";
  r += "}\r\n";
  if (!colores.empty()) {
    r += "{\\colortbl ;";
    for (ui::TColor c : colores)
      r += "\\red" + std::to_string(ui::rojo(c)) + "\\green" + std::to_string(ui::verde(c)) +
           "\\blue" + std::to_string(ui::azul(c)) + ";";
    r += "}\r\n";
  }
  r += "\\viewkind4\\uc1";

  // The character state in force: only what changes is written.
  struct Estado {
    // The -1 values match no real font or size, so the first run writes both. Colour 0 and the
    // cleared flags are the state a reader starts in and need no control word. The state lives
    // outside the paragraph loop because \pard resets paragraph formatting but not character
    // formatting.
    int fuente = -1, tamano = -1, color = 0;
    bool negrita = false, cursiva = false, subrayado = false, tachado = false;
  } e;
  const std::string sim = std::to_string(simbolo);
  for (const ui::ParrafoTexto& p : d.parrafos()) {
    const ui::FormatoParrafo& f = p.formato;
    r += "\\pard";
    bool palabra = true;  // a control word was written last: a blank must close it
    if (f.Numbering) {
      // The \pntext group holds the bullet as plain text for readers that don't know \pn; the \pn
      // group describes the bullet itself. Both use the Symbol font number found above.
      r += "{\\pntext\\f" + sim + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + sim +
           "\\pnindent0{\\pntxtb\\'b7}}";
      // The closing brace already ends the last control word, so a blank here would show up as
      // text.
      palabra = false;
    }
    auto palabra_control = [&r, &palabra](const std::string& control) {
      r += control;
      palabra = true;
    };
    if (f.Alignment == ui::AlineacionTexto::taCenter) palabra_control("\\qc");
    if (f.Alignment == ui::AlineacionTexto::taRightJustify) palabra_control("\\qr");
    // LeftIndent is the offset of the later lines from the first one, while \li places the later
    // lines and \fi the first one relative to them. With FirstIndent 10 and LeftIndent 15 points
    // this writes \fi-300 and \li500; cierra_parrafo undoes the same sums.
    if (f.LeftIndent != 0) palabra_control("\\fi" + std::to_string(-f.LeftIndent * kTwipsPorPunto));
    if (f.FirstIndent + f.LeftIndent != 0)
      palabra_control("\\li" + std::to_string((f.FirstIndent + f.LeftIndent) * kTwipsPorPunto));
    if (f.RightIndent != 0)
      palabra_control("\\ri" + std::to_string(f.RightIndent * kTwipsPorPunto));
    for (const ui::TramoTexto& t : p.tramos) {
      const ui::Fuente a = atributos(t, defecto);
      const int fi = indice_fuente(a.Name), ci = indice_color(a.Color);
      if (fi != e.fuente) r += "\\f" + std::to_string(fi), palabra = true;
      // \fs counts half points: size 11 is written as \fs22.
      if (a.Size * 2 != e.tamano) r += "\\fs" + std::to_string(a.Size * 2), palabra = true;
      if (ci != e.color) r += "\\cf" + std::to_string(ci), palabra = true;
      if (a.Bold != e.negrita) r += a.Bold ? "\\b" : "\\b0", palabra = true;
      if (a.Italic != e.cursiva) r += a.Italic ? "\\i" : "\\i0", palabra = true;
      if (a.Underline != e.subrayado) r += a.Underline ? "\\ul" : "\\ulnone", palabra = true;
      if (a.StrikeOut != e.tachado) r += a.StrikeOut ? "\\strike" : "\\strike0", palabra = true;
      e = {fi, a.Size * 2, ci, a.Bold, a.Italic, a.Underline, a.StrikeOut};
      if (palabra) r += ' ';
      const std::string texto = escapa(t.texto);
      r += texto;
      if (!texto.empty()) palabra = false;
    }
    r += "\\par\r\n";
  }
  r += "}\r\n";
  return r;
}

// ------------------------------------------------------------------------------------------------
// Reading

namespace {

// Where the characters of a group go. Texto builds paragraphs, the two tables fill the reader's
// fonts and colours, Vineta only looks for the bullet mark, and Saltar drops its text.
enum class Destino { Texto, Saltar, TablaFuentes, TablaColores, Vineta };

// The state that braces save and restore. A nested group starts as a copy of its parent, so it
// inherits the destination too: the entries inside the font table are still font table.
struct Grupo {
  Destino destino = Destino::Texto;
  ui::Fuente fuente;
  int uc = 1;
  ui::AlineacionTexto alineacion = ui::AlineacionTexto::taLeftJustify;
  int fi = 0, li = 0, ri = 0;  // twips
  bool vineta = false;
  bool inicio = true;      // nothing read in the group yet
  bool ignorable = false;  // the group began with \*
};

bool es_letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool es_digito(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text the editor does not hold.
bool destino_saltado(std::string_view p) {
  // Blanks surround every word, so the search below matches whole words: "info" is found, "inf" is
  // not. The pntext entry keeps the plain-text bullet out of a paragraph already marked as a
  // bullet.
  static constexpr std::string_view kSaltados =
      " stylesheet info pict object header footer headerl headerr headerf footerl footerr footerf"
      " footnote annotation listtext pntext shp shpinst nonshppict themedata listtable"
      " listoverridetable revtbl rsidtbl xe tc txe fldinst bkmkstart bkmkend atnid atnauthor"
      " generator xmlnstbl datastore colorschememapping latentstyles pgdsctbl filetbl private"
      " comment author operator title subject keywords ";
  return !p.empty() && kSaltados.find(" " + std::string(p) + " ") != std::string_view::npos;
}

// Named characters.
const char* caracter_nombrado(std::string_view p) {
  if (p == "emdash") return "\u2014";
  if (p == "endash") return "\u2013";
  if (p == "bullet") return "\u2022";
  if (p == "lquote") return "\u2018";
  if (p == "rquote") return "\u2019";
  if (p == "ldblquote") return "\u201C";
  if (p == "rdblquote") return "\u201D";
  if (p == "emspace" || p == "enspace" || p == "qmspace") return " ";
  // A table cell ends in a tab and a table row ends the paragraph (palabra_control), so a table is
  // read as lines of tabbed text.
  if (p == "tab" || p == "cell") return "\t";
  return nullptr;
}

class LectorRtf {
 public:
  explicit LectorRtf(std::string_view s) : s_(s) {}

  ui::DocumentoTexto lee() {
    // Up to the document's opening brace.
    while (i_ < s_.size() && s_[i_] != '{') ++i_;
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '{') {
        // The copy of the enclosing group keeps formatting changes local to the braces; the
        // outermost group starts from the plain font.
        Grupo g = pila_.empty() ? grupo_documento() : pila_.back();
        g.inicio = true;
        g.ignorable = false;
        pila_.push_back(g);
        saltar_ = 0;
      } else if (c == '}') {
        if (pila_.empty()) break;
        // Saves a font name that was not closed by ";". After a ";" the pending name is empty and
        // guarda_fuente changes nothing.
        if (pila_.back().destino == Destino::TablaFuentes) guarda_fuente();
        ultimo_ = pila_.back();
        pila_.pop_back();
        saltar_ = 0;
        if (pila_.empty()) break;  // the document's closing brace
      } else if (pila_.empty()) {
        continue;
      } else if (c == '\\') {
        control();
      } else if (c == '\r' || c == '\n') {
        // Raw line ends only break up the RTF source; paragraphs end through control words or an
        // escaped line end.
        continue;
      } else {
        pila_.back().inicio = false;
        if (consume_salto()) continue;
        // Each plain byte is converted on its own as Windows-1252, and texto joins the pieces into
        // runs.
        texto(cp1252_a_utf8(std::string_view(&c, 1)));
      }
    }
    // Text after the last \par still becomes a paragraph. With the stack already empty its
    // formatting comes from the last group closed; when the input stops short, from the group
    // still open.
    if (!actual_.tramos.empty()) cierra_parrafo(pila_.empty() ? ultimo_ : g());
    return ui::DocumentoTexto::de_parrafos(std::move(parrafos_));
  }

 private:
  Grupo& g() { return pila_.back(); }

  bool consume_salto() {
    if (saltar_ <= 0) return false;
    --saltar_;
    return true;
  }

  void control() {
    if (i_ >= s_.size()) return;
    const char c = s_[i_];
    // A control symbol is a single non-letter. Unlike a control word it has no closing blank, so a
    // blank after it is text.
    if (!es_letra(c)) {
      ++i_;
      simbolo(c);
      return;
    }
    const std::size_t a = i_;
    while (i_ < s_.size() && es_letra(s_[i_])) ++i_;
    const std::string_view palabra = s_.substr(a, i_ - a);
    std::optional<int> parametro;
    if (i_ < s_.size() && (s_[i_] == '-' || es_digito(s_[i_]))) {
      const bool negativo = s_[i_] == '-';
      if (negativo) ++i_;
      long long v = 0;
      while (i_ < s_.size() && es_digito(s_[i_])) {
        // Digits are still consumed beyond this bound but no longer added. The largest value is
        // 999999999, which fits an int.
        if (v < 100000000) v = v * 10 + (s_[i_] - '0');
        ++i_;
      }
      parametro = static_cast<int>(negativo ? -v : v);
    }
    // One blank after a control word belongs to the word; a second one is text.
    if (i_ < s_.size() && s_[i_] == ' ') ++i_;
    if (palabra == "bin") {
      // Binary data: skipped whole.
      i_ += static_cast<std::size_t>(std::max(0, parametro.value_or(0)));
      return;
    }
    // The mark is read before it is cleared, because a destination word counts only as the first
    // thing in its group. Known destinations are tried before the \* rule, so {\*\pn ...} is still
    // read while an unknown \* group is skipped.
    const bool inicio = g().inicio;
    g().inicio = false;
    if (inicio && destino(palabra)) return;
    if (inicio && g().ignorable) {
      g().destino = Destino::Saltar;
      return;
    }
    if (palabra == "u") {
      int v = parametro.value_or(0);
      if (v < 0) v += 65536;
      unicode(static_cast<char32_t>(v));
      // The next uc characters are the substitute for readers without Unicode; reading them as
      // well would show the character twice.
      saltar_ = g().uc;
      return;
    }
    // A control word among the substitute characters counts as one of them and has no effect.
    if (consume_salto()) return;
    palabra_control(palabra, parametro);
  }

  // A destination word at the start of a group; true when it was one.
  bool destino(std::string_view p) {
    Grupo& gr = g();
    // Inside a skipped group nothing can switch the destination back, so a table nested there
    // leaves the reader's tables alone.
    if (gr.destino == Destino::Saltar) return false;
    if (p == "fonttbl") {
      gr.destino = Destino::TablaFuentes;
      nombre_fuente_.clear();
      return true;
    }
    if (p == "colortbl") {
      gr.destino = Destino::TablaColores;
      return true;
    }
    if (p == "pn") {
      gr.destino = Destino::Vineta;
      return true;
    }
    if (destino_saltado(p)) {
      gr.destino = Destino::Saltar;
      return true;
    }
    return false;
  }

  void simbolo(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        g().inicio = false;
        if (!consume_salto()) texto(std::string(1, c));
        return;
      case '\'': {
        g().inicio = false;
        int v = 0;
        // The two digits are consumed before the skip is checked, so a skipped \'hh counts as one
        // character and leaves no digits behind as text.
        for (int k = 0; k < 2 && i_ < s_.size(); ++k, ++i_) {
          const char h = s_[i_];
          const int d = es_digito(h)             ? h - '0'
                        : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                        : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                 : 0;
          v = v * 16 + d;
        }
        if (consume_salto()) return;
        const char b = static_cast<char>(v);
        texto(cp1252_a_utf8(std::string_view(&b, 1)));
        return;
      }
      case '*':
        // The group's start mark stays set, so the word after \* is still taken as the group's
        // first.
        g().ignorable = true;
        return;
      case '~':
        g().inicio = false;
        if (!consume_salto()) texto("\u00A0");
        return;
      case '_':
        g().inicio = false;
        if (!consume_salto()) texto("-");
        return;
      case '\r':
      // A backslash before a line end works as \par. For CR LF the CR closes the paragraph and lee
      // then ignores the LF.
      case '\n':
        g().inicio = false;
        if (g().destino == Destino::Texto) cierra_parrafo(g());
        return;
      default:
        g().inicio = false;  // \- optional hyphen, \: and others: nothing to show
        return;
    }
  }

  void palabra_control(std::string_view p, std::optional<int> n) {
    Grupo& gr = g();
    // A switch without a number, or with any number but 0, turns on: \b and \b1 set bold, \b0
    // clears it.
    const bool activa = !n || *n != 0;
    if (gr.destino == Destino::TablaColores) {
      if (p == "red") rojo_ = n.value_or(0);
      if (p == "green") verde_ = n.value_or(0);
      if (p == "blue") azul_ = n.value_or(0);
      return;
    }
    if (gr.destino == Destino::Vineta) {
      // The mark goes to the parent group because the \pn group, and its own copy of the state,
      // ends before the paragraph does. The next \pard clears it.
      if (p == "pnlvlblt" && pila_.size() >= 2) pila_[pila_.size() - 2].vineta = true;
      return;
    }
    if (p == "f") {
      // Within the font table \f gives the number of the entry being defined; elsewhere it selects
      // a font, and an unknown number leaves the current one.
      if (gr.destino == Destino::TablaFuentes) {
        numero_fuente_ = n.value_or(0);
      } else if (auto it = fuentes_.find(n.value_or(0)); it != fuentes_.end()) {
        gr.fuente.Name = it->second;
      }
    } else if (p == "deff") {
      deff_ = n.value_or(0);
    } else if (p == "fs") {
      // Half points are rounded to whole points, halves upwards: \fs23 gives 12. A missing, zero
      // or negative size is ignored.
      if (n && *n > 0) gr.fuente.Size = static_cast<int>(std::lround(*n / 2.0));
    } else if (p == "b") {
      gr.fuente.Bold = activa;
    } else if (p == "i") {
      gr.fuente.Italic = activa;
    } else if (p == "strike") {
      gr.fuente.StrikeOut = activa;
    } else if (p == "ulnone") {
      gr.fuente.Underline = false;
    } else if (p == "ul" || p == "uld" || p == "uldash" || p == "uldb" || p == "ulth" ||
               p == "ulw" || p == "ulwave" || p == "uldashd" || p == "uldashdd") {
      gr.fuente.Underline = activa;
    } else if (p == "cf") {
      const int k = n.value_or(0);
      if (k == 0)
        gr.fuente.Color = ui::clWindowText;
      else if (k > 0 && k < static_cast<int>(colores_.size()))
        gr.fuente.Color = colores_[static_cast<std::size_t>(k)];
    } else if (p == "plain") {
      gr.fuente = fuente_simple();
    } else if (p == "pard") {
      gr.alineacion = ui::AlineacionTexto::taLeftJustify;
      gr.fi = gr.li = gr.ri = 0;
      gr.vineta = false;
    } else if (p == "ql" || p == "qj") {
      gr.alineacion = ui::AlineacionTexto::taLeftJustify;
    } else if (p == "qc") {
      gr.alineacion = ui::AlineacionTexto::taCenter;
    } else if (p == "qr") {
      gr.alineacion = ui::AlineacionTexto::taRightJustify;
    } else if (p == "fi") {
      gr.fi = n.value_or(0);
    } else if (p == "li") {
      gr.li = n.value_or(0);
    } else if (p == "ri") {
      gr.ri = n.value_or(0);
    } else if (p == "ls") {
      // Any list reference above 0 is read as a bullet, whatever the kind of list.
      if (n.value_or(0) > 0) gr.vineta = true;
    } else if (p == "uc") {
      gr.uc = std::max(0, n.value_or(1));
    } else if (p == "par" || p == "line" || p == "page" || p == "sect" || p == "row") {
      if (gr.destino == Destino::Texto) cierra_parrafo(gr);
    } else if (const char* t = caracter_nombrado(p)) {
      texto(t);
    }
  }

  // The plain characters: the default font (named when text is written), 12 points.
  static ui::Fuente fuente_simple() {
    ui::Fuente f;
    // The name stays empty because this font is built before \deff and the font table are read;
    // texto fills it in once they are known.
    f.Name.clear();
    f.Size = 12;
    f.Color = ui::clWindowText;
    return f;
  }
  static Grupo grupo_documento() {
    Grupo g;
    g.fuente = fuente_simple();
    return g;
  }

  void unicode(char32_t u) {
    if (u >= 0xD800 && u < 0xDC00) {
      // A high surrogate is only remembered; the character is written when its low half arrives.
      // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. A low half with no high one
      // before it is dropped.
      alto_ = u;
      return;
    }
    if (u >= 0xDC00 && u < 0xE000) {
      if (alto_ == 0) return;
      u = 0x10000 + ((alto_ - 0xD800) << 10) + (u - 0xDC00);
    }
    alto_ = 0;
    std::string s;
    anade_utf8(s, u);
    texto(s);
  }

  // Characters from every source end here, and the group's destination decides their use, so the
  // callers needn't check it.
  void texto(const std::string& t) {
    Grupo& gr = g();
    switch (gr.destino) {
      case Destino::TablaFuentes:
        for (char c : t) {
          if (c == ';')
            guarda_fuente();
          else
            nombre_fuente_ += c;
        }
        return;
      case Destino::TablaColores:
        // Each ";" closes one colour. An entry without components, such as the usual empty first
        // one, becomes the window text colour. The components are then cleared so that they don't
        // leak into the next entry.
        if (t == ";") {
          colores_.push_back(hay_componente()
                                 ? ui::rgb(rojo_.value_or(0), verde_.value_or(0), azul_.value_or(0))
                                 : ui::clWindowText);
          rojo_.reset(), verde_.reset(), azul_.reset();
        }
        return;
      case Destino::Texto:
        break;
      default:
        return;
    }
    ui::Fuente f = gr.fuente;
    if (f.Name.empty())
      if (auto it = fuentes_.find(deff_); it != fuentes_.end()) f.Name = it->second;
    // Text arrives mostly one character at a time; appending to the last run when the font is
    // equal keeps a stretch of like formatting in one run.
    if (!actual_.tramos.empty() && actual_.tramos.back().fuente == f)
      actual_.tramos.back().texto += t;
    else
      actual_.tramos.push_back({t, f});
  }

  bool hay_componente() const { return rojo_ || verde_ || azul_; }

  void guarda_fuente() {
    std::string nombre = nombre_fuente_;
    while (!nombre.empty() && nombre.front() == ' ') nombre.erase(0, 1);
    while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
    // An empty name is not stored, so a second call for the same entry can't wipe the name already
    // saved.
    if (!nombre.empty()) fuentes_[numero_fuente_] = nombre;
    nombre_fuente_.clear();
  }

  // The formatting is read at the end of the paragraph, so a \qc after the text still applies to
  // all of it. \fi-300 and \li500 give LeftIndent 15 and FirstIndent 10.
  void cierra_parrafo(const Grupo& gr) {
    ui::FormatoParrafo& f = actual_.formato;
    f.Alignment = gr.alineacion;
    f.LeftIndent = static_cast<int>(std::lround(-gr.fi / 20.0));
    f.FirstIndent = static_cast<int>(std::lround((gr.li + gr.fi) / 20.0));
    f.RightIndent = static_cast<int>(std::lround(gr.ri / 20.0));
    f.Numbering = gr.vineta;
    parrafos_.push_back(std::move(actual_));
    // The paragraph was moved from, so it is set back to an empty one before the next text
    // arrives.
    actual_ = {};
  }

  // A view, not a copy: the bytes must outlive the reader.
  std::string_view s_;
  std::size_t i_ = 0;
  std::vector<Grupo> pila_;
  Grupo ultimo_;  // the last group closed (the document's, at the end)
  std::map<int, std::string> fuentes_;
  std::vector<ui::TColor> colores_;
  std::optional<int> rojo_, verde_, azul_;
  std::string nombre_fuente_;
  int numero_fuente_ = 0;
  int deff_ = 0;
  int saltar_ = 0;
  char32_t alto_ = 0;
  std::vector<ui::ParrafoTexto> parrafos_;
  ui::ParrafoTexto actual_;
};

}  // namespace

// Accepts blanks and line ends before the signature. Empty or all-blank input gives an empty piece
// to compare, hence false.
bool es_rtf(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() &&
         (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
    ++i;
  return bytes.substr(i, 5) == "{\\rtf";
}

// A reader serves for one document: lee uses up its position and moves its paragraphs out.
ui::DocumentoTexto lee_rtf(std::string_view bytes) {
  LectorRtf lector(bytes);
  return lector.lee();
}

}  // namespace report
