#pragma once
// A formatted text and the editor control that holds it.
//
// The text is a list of paragraphs (at least one); a paragraph is a list of runs, each a piece of
// text without line breaks with its character attributes, plus the paragraph's format
// (alignment, indents, bullet). A run whose attributes are `nullopt` takes the editor's default
// attributes (DefAttributes): a plain text loaded into the editor is shown in them, and changing
// them changes it, as the platform's rich edit did.
//
// Positions count characters (code points, not bytes) from 0; each paragraph break counts as one
// character, so the text "ab" + break + "c" has 4 positions. Indents are in points: FirstIndent is
// the first line's indent from the left margin, LeftIndent the other lines' indent from the first
// line's, RightIndent the indent from the right margin.
//
// No toolkit is included here: the desktop shows the control in a real rich-text widget and keeps
// both sides in step (typing, selection, undo and printing are the widget's).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/color.hpp"
#include "ui/control.hpp"
#include "ui/controles.hpp"

namespace ui {

struct FormatoParrafo {
  AlineacionTexto Alignment = AlineacionTexto::taLeftJustify;
  int FirstIndent = 0;
  int LeftIndent = 0;
  int RightIndent = 0;
  bool Numbering = false;  // a bullet before the paragraph
  bool operator==(const FormatoParrafo&) const = default;
};

struct TramoTexto {
  std::string texto;             // UTF-8, without line breaks
  std::optional<Fuente> fuente;  // nullopt: the editor's default attributes
  bool operator==(const TramoTexto&) const = default;
};

struct ParrafoTexto {
  std::vector<TramoTexto> tramos;
  FormatoParrafo formato;
  std::string texto() const;
  int longitud() const;  // characters
  bool operator==(const ParrafoTexto&) const = default;
};

class DocumentoTexto {
 public:
  DocumentoTexto();
  // A plain text cut into paragraphs at its line breaks (CR LF, LF or CR; a break at the very end
  // makes no empty paragraph after it), every run with the attributes given.
  static DocumentoTexto de_texto(std::string_view texto,
                                 const std::optional<Fuente>& fuente = std::nullopt);

  // A document of these paragraphs (runs without text are dropped, neighbours with equal
  // attributes merged); no paragraph gives one empty paragraph.
  static DocumentoTexto de_parrafos(std::vector<ParrafoTexto> parrafos);

  const std::vector<ParrafoTexto>& parrafos() const { return parrafos_; }
  int numero_parrafos() const { return static_cast<int>(parrafos_.size()); }
  const ParrafoTexto& parrafo(int i) const;  // ErrorRango outside
  // Every paragraph's text (the lines of the editor).
  std::vector<std::string> lineas() const;
  // The text with CR LF between paragraphs.
  std::string texto() const;
  // Characters, paragraph breaks included.
  int longitud() const;

  // The paragraph holding a position and the position's offset inside it (the end of a paragraph
  // is its break). Positions outside the text are taken to its nearest end.
  std::pair<int, int> ubica(int posicion) const;
  // The position of the first character of paragraph i.
  int inicio_parrafo(int i) const;
  // The text of a range, CR LF for each paragraph break in it.
  std::string extrae(int desde, int cuenta) const;

  // Removes a range (the paragraphs joined across it keep the first one's format).
  void borra(int desde, int cuenta);
  // Inserts a text at a position, cut at its line breaks; the new paragraphs take the format of
  // the paragraph it was inserted in. Returns the number of characters inserted.
  int inserta(int posicion, std::string_view texto, const std::optional<Fuente>& fuente);

  // The attributes of the character at a position (the one before it at the end of a paragraph
  // or for an empty paragraph's first run): the run's own, or `defecto`. The attributes given
  // to text typed at a position are those of the character before it, as the platform's.
  std::optional<Fuente> fuente_propia_en(int posicion) const;
  Fuente fuente_en(int posicion, const Fuente& defecto) const;
  // Changes the attributes of every character of a range: each run's attributes (the default's
  // for runs without their own) pass through `cambio` and become the run's own.
  void cambia_fuente(int desde, int cuenta, const Fuente& defecto,
                     const std::function<void(Fuente&)>& cambio);
  // The paragraphs a range touches: the first and the last index.
  std::pair<int, int> parrafos_de(int desde, int cuenta) const;
  void cambia_formato(int desde, int cuenta, const std::function<void(FormatoParrafo&)>& cambio);

  bool operator==(const DocumentoTexto&) const = default;

 private:
  // Splits the run holding the offset so that a run starts there; returns its index.
  static std::size_t parte(ParrafoTexto& p, int offset);
  static void normaliza(ParrafoTexto& p);
  std::vector<ParrafoTexto> parrafos_;
};

// The editor: a formatted text, the selection, the default attributes and the modified mark.
class EditorTextoRico : public Control {
 public:
  EditorTextoRico();
  Tipo tipo() const override { return Tipo::EditorTextoRico; }

  Fuente DefAttributes;
  bool ReadOnly = false;
  bool WordWrap = true;
  Memo::Barras ScrollBars = Memo::Barras::ssNone;
  bool Modified = false;
  // Pixels kept free inside the left and right edges (the formatting rectangle).
  int MargenFormato = 0;
  Evento OnChange, OnSelectionChange;

  const DocumentoTexto& Documento() const { return documento_; }
  std::vector<std::string> Lines() const { return documento_.lineas(); }
  std::string Text() const { return documento_.texto(); }
  // Replaces the whole text from code (loading a file): the undo history starts again, the
  // selection goes to the start; OnChange runs; the modified mark is left as it was.
  void SetDocumento(DocumentoTexto d);
  void Clear() { SetDocumento(DocumentoTexto()); }

  int SelStart() const { return sel_inicio_; }
  int SelLength() const { return sel_cuenta_; }
  std::string SelText() const { return documento_.extrae(sel_inicio_, sel_cuenta_); }
  // Selects a range (taken inside the text); OnSelectionChange runs when it changes.
  void selecciona(int desde, int cuenta);
  // The user typing (or pasting) over the selection: the text replaces it and the caret stands
  // after it; the new text takes the attributes of the character before it. Nothing for a
  // read-only editor. Marks the text modified; OnChange runs.
  void escribe(std::string_view texto);

  // The selection's attributes: those of its first character, or of the character before the
  // caret when nothing is selected.
  Fuente SelAttributes() const;
  // Changes the attributes of the selected characters (nothing without a selection).
  void cambia_SelAttributes(const std::function<void(Fuente&)>& cambio);
  // Changes the default attributes: the text without attributes of its own shows them.
  void cambia_DefAttributes(const std::function<void(Fuente&)>& cambio);
  // The format of the paragraph at the selection's start, and a change of every paragraph the
  // selection touches.
  FormatoParrafo Paragraph() const;
  void cambia_Paragraph(const std::function<void(FormatoParrafo&)>& cambio);

  // The line of a position (lines are paragraphs: the editor is shown without word wrap where
  // lines matter) and the position of a line's first character.
  int LineaDe(int posicion) const { return documento_.ubica(posicion).first; }
  int InicioLinea(int linea) const { return documento_.inicio_parrafo(linea); }

  // Clipboard (through the services): copy, cut and paste the plain text of the selection.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanPaste() const;
  // Undo is the window's: the desktop keeps CanUndo and carries out Undo; without a window
  // nothing is undone.
  bool CanUndo() const { return puede_deshacer; }
  void Undo() { ++peticiones_deshacer_; }
  // Prints the text with a job title, through the window (ImprimeEn, set by the desktop); without
  // a window the request is recorded in `impresiones`. False when nothing was printed.
  bool Print(const std::string& titulo);
  std::function<bool(const std::string& titulo)> ImprimeEn;
  std::vector<std::string> impresiones;

  // For the desktop: what changed in the model since it last looked, and the user's changes.
  int version_contenido() const { return version_contenido_; }
  int version_carga() const { return version_carga_; }
  int version_seleccion() const { return version_seleccion_; }
  int peticiones_deshacer() const { return peticiones_deshacer_; }
  bool puede_deshacer = false;
  // The widget's text after the user changed it, with its selection then: marks it modified,
  // OnChange runs, then OnSelectionChange (typing moves the caret).
  void desde_pantalla(DocumentoTexto d, int desde, int cuenta);
  // The widget's selection after the user moved it: OnSelectionChange runs when it changed.
  void seleccion_desde_pantalla(int desde, int cuenta);

 private:
  void cambiado_por_codigo();
  void ajusta_seleccion();
  DocumentoTexto documento_;
  int sel_inicio_ = 0, sel_cuenta_ = 0;
  int version_contenido_ = 0, version_carga_ = 0, version_seleccion_ = 0;
  int peticiones_deshacer_ = 0;
};

}  // namespace ui
