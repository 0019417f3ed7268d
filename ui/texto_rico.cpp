/*
 * Keeps formatted text as paragraphs made of runs, each run with an optional font of its own, and
 * provides the editor that selects and types in it. Positions count characters, with one for each
 * paragraph break, and `ubica` turns them into a paragraph and an offset. Edits split runs with
 * `parte` at the ends of the range, change the runs between, and finish with `normaliza`, which
 * drops empty runs and joins equal neighbours. The editor adds the selection, version counters and
 * events; it updates its state before raising an event, so a handler finds it consistent.
 */
#include "ui/texto_rico.hpp"

#include <algorithm>

#include "common/cp1252.hpp"
#include "common/tabla.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace ui {

namespace {

// Byte offset of the character `n` of a UTF-8 text (its size past the end).
std::size_t byte_de(std::string_view s, int n) {
  // Steps over whole characters, so a cut never falls inside one: for "año" and n = 2 the result
  // is 3, since "ñ" takes two bytes.
  std::size_t b = 0;
  for (int i = 0; i < n && b < s.size(); ++i) b += largo_caracter_utf8(s, b);
  return b;
}

int caracteres(std::string_view s) {
  int n = 0;
  for (std::size_t b = 0; b < s.size(); b += largo_caracter_utf8(s, b)) ++n;
  return n;
}

// The lines of a text, cut at CR LF, LF or CR; a break at the end closes the last line.
std::vector<std::string> corta_lineas(std::string_view texto) {
  std::vector<std::string> r;
  std::string actual;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      r.push_back(std::move(actual));
      // A moved-from string has no guaranteed content, so it is emptied before being reused.
      actual.clear();
      // Skips the LF of a CR LF pair, which would otherwise count as a second break.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      actual += c;
    }
  }
  // Added even when empty, so the result has at least one line. "a\n" gives "a" and "": `de_texto`
  // drops that last entry, while `inserta` needs it to open a new paragraph.
  r.push_back(std::move(actual));
  return r;
}

// Handlers run through `despacha`, so a failure in one ends there instead of unwinding through the
// editor. An event with no handler is skipped.
void ejecuta_evento(const Evento& e) {
  if (e) despacha(e);
}

}  // namespace

// ------------------------------------------------------------------------------------------------

std::string ParrafoTexto::texto() const {
  std::string r;
  for (const TramoTexto& t : tramos) r += t.texto;
  return r;
}

int ParrafoTexto::longitud() const {
  int n = 0;
  for (const TramoTexto& t : tramos) n += caracteres(t.texto);
  return n;
}

// A document has at least one paragraph, if only an empty one; `ubica` and `inicio_parrafo` rely
// on it.
DocumentoTexto::DocumentoTexto() : parrafos_(1) {}

DocumentoTexto DocumentoTexto::de_texto(std::string_view texto,
                                        const std::optional<Fuente>& fuente) {
  std::vector<std::string> lineas = corta_lineas(texto);
  // Only one empty line is dropped: "a\n\n" keeps a blank second paragraph, and an empty text
  // keeps its single line.
  if (lineas.size() > 1 && lineas.back().empty()) lineas.pop_back();
  std::vector<ParrafoTexto> parrafos;
  parrafos.reserve(lineas.size());
  for (std::string& l : lineas) {
    ParrafoTexto p;
    p.tramos.push_back({std::move(l), fuente});
    parrafos.push_back(std::move(p));
  }
  DocumentoTexto d = de_parrafos(std::move(parrafos));
  return d;
}

const ParrafoTexto& DocumentoTexto::parrafo(int i) const {
  if (i < 0 || i >= numero_parrafos()) lanza_fuera_de_rango(i, 0, numero_parrafos() - 1);
  return parrafos_[static_cast<std::size_t>(i)];
}

DocumentoTexto DocumentoTexto::de_parrafos(std::vector<ParrafoTexto> parrafos) {
  DocumentoTexto d;
  // An empty list leaves the one empty paragraph of the constructor.
  if (parrafos.empty()) return d;
  // Callers may pass empty or unmerged runs; the rest of the class expects them normalized.
  for (ParrafoTexto& p : parrafos) normaliza(p);
  d.parrafos_ = std::move(parrafos);
  return d;
}

std::vector<std::string> DocumentoTexto::lineas() const {
  std::vector<std::string> r;
  r.reserve(parrafos_.size());
  for (const ParrafoTexto& p : parrafos_) r.push_back(p.texto());
  return r;
}

std::string DocumentoTexto::texto() const {
  std::string r;
  for (std::size_t i = 0; i < parrafos_.size(); ++i) {
    if (i > 0) r += "\r\n";
    r += parrafos_[i].texto();
  }
  return r;
}

int DocumentoTexto::longitud() const {
  // One for each break between paragraphs, with none after the last.
  int n = static_cast<int>(parrafos_.size()) - 1;
  for (const ParrafoTexto& p : parrafos_) n += p.longitud();
  return n;
}

// Negative positions count as 0 and those past the end become the end of the text, so the result
// can be used as an index without a check.
std::pair<int, int> DocumentoTexto::ubica(int posicion) const {
  int resto = std::max(0, posicion);
  for (std::size_t i = 0; i < parrafos_.size(); ++i) {
    const int l = parrafos_[i].longitud();
    // Equality keeps the end of a paragraph in that paragraph. In "año|bé", position 5 exceeds 3,
    // loses 4 for the text and its break, and gives paragraph 1, offset 1.
    if (resto <= l) return {static_cast<int>(i), resto};
    resto -= l + 1;
  }
  const int ultimo = static_cast<int>(parrafos_.size()) - 1;
  return {ultimo, parrafos_.back().longitud()};
}

int DocumentoTexto::inicio_parrafo(int i) const {
  i = std::clamp(i, 0, numero_parrafos() - 1);
  int n = 0;
  for (int k = 0; k < i; ++k) n += parrafos_[static_cast<std::size_t>(k)].longitud() + 1;
  return n;
}

std::string DocumentoTexto::extrae(int desde, int cuenta) const {
  if (cuenta <= 0) return {};
  auto [p, o] = ubica(desde);
  std::string r;
  int quedan = cuenta;
  while (quedan > 0 && p < numero_parrafos()) {
    const std::string t = parrafos_[static_cast<std::size_t>(p)].texto();
    const int l = caracteres(t);
    // Up to the end of this paragraph at most; what is left goes on to the next ones.
    const int toma = std::min(quedan, l - o);
    const std::size_t b = byte_de(t, o);
    r += t.substr(b, byte_de(t, o + toma) - b);
    quedan -= toma;
    if (quedan > 0 && p + 1 < numero_parrafos()) {
      r += "\r\n";
      // The break uses up one character of the count although two are written. From "año|bé", 4
      // characters at position 2 are "o", the break and "bé".
      --quedan;
    } else {
      break;
    }
    ++p;
    o = 0;
  }
  return r;
}

// Returns the index of the run that starts at `offset`, splitting one if needed: "abcd" at 2
// becomes "ab" and "cd" and gives 1. At a boundary nothing is split, and at the end of the
// paragraph the result is the number of runs. Indexes past the split move up by one.
std::size_t DocumentoTexto::parte(ParrafoTexto& p, int offset) {
  int antes = 0;
  for (std::size_t i = 0; i < p.tramos.size(); ++i) {
    const int l = caracteres(p.tramos[i].texto);
    if (offset == antes) return i;
    if (offset < antes + l) {
      TramoTexto& t = p.tramos[i];
      const std::size_t b = byte_de(t.texto, offset - antes);
      // Copied out before the erase loses it, and before the insertion, which can move the runs
      // and leave `t` dangling.
      TramoTexto resto{t.texto.substr(b), t.fuente};
      t.texto.erase(b);
      p.tramos.insert(p.tramos.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(resto));
      return i + 1;
    }
    antes += l;
  }
  return p.tramos.size();
}

// Gives a paragraph its regular form: no empty runs and no neighbours with equal fonts. An empty
// paragraph therefore has no runs at all, which is how `fuente_propia_en` recognizes it.
void DocumentoTexto::normaliza(ParrafoTexto& p) {
  std::vector<TramoTexto> r;
  for (TramoTexto& t : p.tramos) {
    if (t.texto.empty()) continue;
    if (!r.empty() && r.back().fuente == t.fuente)
      r.back().texto += t.texto;
    else
      r.push_back(std::move(t));
  }
  p.tramos = std::move(r);
}

void DocumentoTexto::borra(int desde, int cuenta) {
  if (cuenta <= 0) return;
  desde = std::clamp(desde, 0, longitud());
  cuenta = std::min(cuenta, longitud() - desde);
  if (cuenta <= 0) return;
  auto [p1, o1] = ubica(desde);
  auto [p2, o2] = ubica(desde + cuenta);
  // Both may be the same paragraph, when the range crosses no break.
  ParrafoTexto& a = parrafos_[static_cast<std::size_t>(p1)];
  ParrafoTexto& b = parrafos_[static_cast<std::size_t>(p2)];
  // What stays: the first paragraph up to o1, the last one from o2.
  std::vector<TramoTexto> cola;
  {
    const std::size_t k = parte(b, o2);
    // A copy taken before `a` is cut, since in a single paragraph that cut would remove it.
    // Removing 2 at position 1 of "abcde" saves "de", cuts to "a" and joins "ade".
    cola.assign(b.tramos.begin() + static_cast<std::ptrdiff_t>(k), b.tramos.end());
  }
  const std::size_t k = parte(a, o1);
  a.tramos.erase(a.tramos.begin() + static_cast<std::ptrdiff_t>(k), a.tramos.end());
  a.tramos.insert(a.tramos.end(), cola.begin(), cola.end());
  normaliza(a);
  // Done last because it ends the use of `a` and `b`. It removes the paragraphs after the first up
  // to the last of the range, none if they are the same; the joined paragraph keeps the format of
  // the first.
  parrafos_.erase(parrafos_.begin() + p1 + 1, parrafos_.begin() + p2 + 1);
}

int DocumentoTexto::inserta(int posicion, std::string_view texto,
                            const std::optional<Fuente>& fuente) {
  const std::vector<std::string> lineas = corta_lineas(texto);
  auto [p, o] = ubica(posicion);
  ParrafoTexto& actual = parrafos_[static_cast<std::size_t>(p)];
  const std::size_t k = parte(actual, o);
  std::vector<TramoTexto> cola(actual.tramos.begin() + static_cast<std::ptrdiff_t>(k),
                               actual.tramos.end());
  actual.tramos.erase(actual.tramos.begin() + static_cast<std::ptrdiff_t>(k), actual.tramos.end());
  // There is at least one line, even for an empty text, whose empty run `normaliza` then removes.
  actual.tramos.push_back({lineas[0], fuente});
  const FormatoParrafo formato = actual.formato;
  std::vector<ParrafoTexto> nuevos;
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    ParrafoTexto n;
    n.formato = formato;
    n.tramos.push_back({lineas[i], fuente});
    nuevos.push_back(std::move(n));
  }
  // Taken once `nuevos` has stopped growing, as adding to it could move its elements. The text
  // after the insertion point goes behind the last line inserted.
  ParrafoTexto& ultimo = nuevos.empty() ? actual : nuevos.back();
  ultimo.tramos.insert(ultimo.tramos.end(), cola.begin(), cola.end());
  // Must come before the insertion into `parrafos_`, which can reallocate and invalidate `actual`.
  normaliza(actual);
  for (ParrafoTexto& n : nuevos) normaliza(n);
  parrafos_.insert(parrafos_.begin() + p + 1, std::make_move_iterator(nuevos.begin()),
                   std::make_move_iterator(nuevos.end()));
  // Returns the length inserted in document positions, for the caller to move its caret:
  // "1\r\n2\n3" gives 2 breaks and 3 characters, 5.
  int n = static_cast<int>(lineas.size()) - 1;
  for (const std::string& l : lineas) n += caracteres(l);
  return n;
}

std::optional<Fuente> DocumentoTexto::fuente_propia_en(int posicion) const {
  auto [p, o] = ubica(posicion);
  const ParrafoTexto& par = parrafos_[static_cast<std::size_t>(p)];
  if (par.tramos.empty()) {
    // An empty paragraph: the attributes of the text before it, as typing there would take.
    for (int i = p - 1; i >= 0; --i) {
      const ParrafoTexto& ant = parrafos_[static_cast<std::size_t>(i)];
      if (!ant.tramos.empty()) return ant.tramos.back().fuente;
    }
    // No text before it either: the caller applies its own default.
    return std::nullopt;
  }
  int antes = 0;
  for (const TramoTexto& t : par.tramos) {
    const int l = caracteres(t.texto);
    // Gives the run of the character that follows the position; at the end of a paragraph there is
    // none, and the last run is used.
    if (o < antes + l) return t.fuente;
    antes += l;
  }
  return par.tramos.back().fuente;
}

Fuente DocumentoTexto::fuente_en(int posicion, const Fuente& defecto) const {
  return fuente_propia_en(posicion).value_or(defecto);
}

void DocumentoTexto::cambia_fuente(int desde, int cuenta, const Fuente& defecto,
                                   const std::function<void(Fuente&)>& cambio) {
  if (cuenta <= 0) return;
  auto [p1, o1] = ubica(desde);
  auto [p2, o2] = ubica(desde + cuenta);
  for (int p = p1; p <= p2; ++p) {
    ParrafoTexto& par = parrafos_[static_cast<std::size_t>(p)];
    const int inicio = p == p1 ? o1 : 0;
    const int fin = p == p2 ? o2 : par.longitud();
    // Nothing to change here: an empty paragraph, or a range that ends at the start of this one.
    if (fin <= inicio) continue;
    // The start is split first. Splitting it after the end would add a run before `b` and leave
    // that index one short.
    const std::size_t a = parte(par, inicio);
    const std::size_t b = parte(par, fin);
    for (std::size_t i = a; i < b; ++i) {
      // A run without a font starts from the default, so the change alters one attribute and fixes
      // the others at their present values.
      Fuente f = par.tramos[i].fuente.value_or(defecto);
      cambio(f);
      par.tramos[i].fuente = f;
    }
    normaliza(par);
  }
}

// A range that ends just after a break includes the next paragraph: in "año|bé", 4 characters from
// 0 give paragraphs 0 and 1.
std::pair<int, int> DocumentoTexto::parrafos_de(int desde, int cuenta) const {
  const int p1 = ubica(desde).first;
  const int p2 = ubica(desde + std::max(0, cuenta)).first;
  return {p1, p2};
}

void DocumentoTexto::cambia_formato(int desde, int cuenta,
                                    const std::function<void(FormatoParrafo&)>& cambio) {
  auto [p1, p2] = parrafos_de(desde, cuenta);
  // Formats belong to whole paragraphs, so an empty range still changes the one it is in.
  for (int p = p1; p <= p2; ++p) cambio(parrafos_[static_cast<std::size_t>(p)].formato);
}

// ------------------------------------------------------------------------------------------------

EditorTextoRico::EditorTextoRico() { Color = clWindow; }

// Counts changes made from code; those that come in through `desde_pantalla` do not raise it.
void EditorTextoRico::cambiado_por_codigo() { ++version_contenido_; }

void EditorTextoRico::ajusta_seleccion() {
  const int n = documento_.longitud();
  // The start is limited first, because the room for the count depends on it.
  sel_inicio_ = std::clamp(sel_inicio_, 0, n);
  sel_cuenta_ = std::clamp(sel_cuenta_, 0, n - sel_inicio_);
}

void EditorTextoRico::SetDocumento(DocumentoTexto d) {
  documento_ = std::move(d);
  sel_inicio_ = 0;
  sel_cuenta_ = 0;
  ++version_contenido_;
  ++version_carga_;
  ++version_seleccion_;
  ejecuta_evento(OnChange);
}

void EditorTextoRico::selecciona(int desde, int cuenta) {
  const int n = documento_.longitud();
  // A negative count selects backwards from `desde`, as the platform's.
  if (cuenta < 0) {
    desde += cuenta;
    cuenta = -cuenta;
  }
  desde = std::clamp(desde, 0, n);
  cuenta = std::clamp(cuenta, 0, n - desde);
  // Selecting the same range again raises no event, which also stops a handler that repeats the
  // selection from calling itself endlessly.
  if (desde == sel_inicio_ && cuenta == sel_cuenta_) return;
  sel_inicio_ = desde;
  sel_cuenta_ = cuenta;
  ++version_seleccion_;
  ejecuta_evento(OnSelectionChange);
}

void EditorTextoRico::escribe(std::string_view texto) {
  if (ReadOnly) return;
  // The new text takes the attributes of the character before the selection.
  const std::optional<Fuente> fuente =
      sel_cuenta_ > 0 ? documento_.fuente_propia_en(sel_inicio_)
                      : documento_.fuente_propia_en(std::max(0, sel_inicio_ - 1));
  // The font was read before this, as the deletion may remove the character that carries it.
  documento_.borra(sel_inicio_, sel_cuenta_);
  const int n = documento_.inserta(sel_inicio_, texto, fuente);
  // The caret ends behind the inserted text, with nothing selected.
  sel_inicio_ += n;
  sel_cuenta_ = 0;
  Modified = true;
  cambiado_por_codigo();
  ++version_seleccion_;
  ejecuta_evento(OnChange);
  ejecuta_evento(OnSelectionChange);
}

// Follows the rule of `escribe`, so it shows what typing would take: the first selected character,
// or the one before the caret.
Fuente EditorTextoRico::SelAttributes() const {
  if (sel_cuenta_ > 0) return documento_.fuente_en(sel_inicio_, DefAttributes);
  return documento_.fuente_en(std::max(0, sel_inicio_ - 1), DefAttributes);
}

void EditorTextoRico::cambia_SelAttributes(const std::function<void(Fuente&)>& cambio) {
  // With only a caret there is no text to change, and the attributes are not remembered for later
  // typing.
  if (sel_cuenta_ <= 0) return;
  documento_.cambia_fuente(sel_inicio_, sel_cuenta_, DefAttributes, cambio);
  Modified = true;
  cambiado_por_codigo();
}

void EditorTextoRico::cambia_DefAttributes(const std::function<void(Fuente&)>& cambio) {
  cambio(DefAttributes);
  // Text without a font of its own is resolved against these attributes, so changing them counts
  // as a change of the contents.
  cambiado_por_codigo();
}

FormatoParrafo EditorTextoRico::Paragraph() const {
  // With several paragraphs selected, the format is that of the first.
  return documento_.parrafo(documento_.ubica(sel_inicio_).first).formato;
}

void EditorTextoRico::cambia_Paragraph(const std::function<void(FormatoParrafo&)>& cambio) {
  documento_.cambia_formato(sel_inicio_, sel_cuenta_, cambio);
  Modified = true;
  cambiado_por_codigo();
}

void EditorTextoRico::CopyToClipboard() {
  if (sel_cuenta_ > 0) servicios().copia_texto(SelText());
}

void EditorTextoRico::CutToClipboard() {
  // Checked before copying, so a read-only editor leaves the clipboard as it was.
  if (sel_cuenta_ <= 0 || ReadOnly) return;
  CopyToClipboard();
  escribe("");
}

void EditorTextoRico::PasteFromClipboard() {
  const std::string t = servicios().texto_portapapeles();
  // An empty text is not passed on, since `escribe` would delete the selection with it. A
  // read-only editor is refused there.
  if (!t.empty()) escribe(t);
}

bool EditorTextoRico::CanPaste() const {
  return !ReadOnly && !servicios().texto_portapapeles().empty();
}

bool EditorTextoRico::Print(const std::string& titulo) {
  // A print function, if set, decides the result; otherwise the title is kept in a list and
  // printing counts as done.
  if (ImprimeEn) return ImprimeEn(titulo);
  impresiones.push_back(titulo);
  return true;
}

void EditorTextoRico::desde_pantalla(DocumentoTexto d, int desde, int cuenta) {
  documento_ = std::move(d);
  sel_inicio_ = desde;
  sel_cuenta_ = cuenta;
  // The range received may not fit the new text, so it is limited before the handlers can read it.
  ajusta_seleccion();
  Modified = true;
  ejecuta_evento(OnChange);
  ejecuta_evento(OnSelectionChange);
}

// Works as `selecciona` does, except that it leaves the selection version alone and does not turn
// a negative count backwards: it becomes 0.
void EditorTextoRico::seleccion_desde_pantalla(int desde, int cuenta) {
  const int n = documento_.longitud();
  desde = std::clamp(desde, 0, n);
  cuenta = std::clamp(cuenta, 0, n - desde);
  if (desde == sel_inicio_ && cuenta == sel_cuenta_) return;
  sel_inicio_ = desde;
  sel_cuenta_ = cuenta;
  ejecuta_evento(OnSelectionChange);
}

}  // namespace ui
