// The formatted text of the editor: positions across paragraphs (characters, not bytes), inserting
// and removing across paragraph breaks, the attributes typed text takes, attribute changes that
// split runs, paragraph formats of a range, and the editor's selection and typing.

#include <gtest/gtest.h>

#include "ui/tests/ayuda_ui.hpp"
#include "ui/texto_rico.hpp"

namespace {

using ui::DocumentoTexto;
using ui::Fuente;

Fuente negrita() {
  Fuente f;
  f.Name = "Arial";
  f.Bold = true;
  return f;
}

// Paragraphs as "text|text", runs with their own attributes in brackets.
std::string muestra(const DocumentoTexto& d) {
  // Two neighbouring runs with fonts show as "[a][b]", so runs that should have been merged give a
  // different text.
  std::string r;
  for (int i = 0; i < d.numero_parrafos(); ++i) {
    if (i > 0) r += "|";
    for (const ui::TramoTexto& t : d.parrafo(i).tramos)
      r += t.fuente ? "[" + t.texto + "]" : t.texto;
  }
  return r;
}

TEST(TextoRico, PosicionesInsercionesYBorrados) {
  DocumentoTexto d = DocumentoTexto::de_texto("año\r\nbé\nc\r");
  EXPECT_EQ(d.lineas(), (std::vector<std::string>{"año", "bé", "c"}));
  // Each break counts as one character although it is written as two, and the final CR adds no
  // paragraph: 8 in all.
  EXPECT_EQ(d.longitud(), 3 + 1 + 2 + 1 + 1);
  EXPECT_EQ(d.ubica(4), (std::pair<int, int>{1, 0}));
  // The end of a paragraph belongs to it, before its break; position 4 is already the start of the
  // next one.
  EXPECT_EQ(d.ubica(3), (std::pair<int, int>{0, 3}));
  // Past the end gives the end of the last paragraph.
  EXPECT_EQ(d.ubica(99), (std::pair<int, int>{2, 1}));
  EXPECT_EQ(d.inicio_parrafo(2), 7);
  EXPECT_EQ(d.extrae(2, 4), "o\r\nbé");

  struct Caso {
    const char* nombre;
    std::function<void(DocumentoTexto&)> cambio;
    const char* resultado;
  };
  // Counts include the breaks: removing 5 from position 2 takes "o", a break, "bé" and a break,
  // which joins "añ" and "c". Removing 100 from position 5 is cut to the 3 that remain.
  const Caso casos[] = {
      {"borra dentro", [](DocumentoTexto& x) { x.borra(1, 1); }, "ao|bé|c"},
      {"borra un salto", [](DocumentoTexto& x) { x.borra(3, 1); }, "añobé|c"},
      {"borra a través", [](DocumentoTexto& x) { x.borra(2, 5); }, "añc"},
      {"borra de más", [](DocumentoTexto& x) { x.borra(5, 100); }, "año|b"},
      {"inserta", [](DocumentoTexto& x) { x.inserta(5, "XY", std::nullopt); }, "año|bXYé|c"},
      {"inserta saltos", [](DocumentoTexto& x) { x.inserta(1, "1\r\n2\n3", std::nullopt); },
       "a1|2|3ño|bé|c"},
      {"inserta con atributos", [](DocumentoTexto& x) { x.inserta(3, "!", negrita()); },
       "año[!]|bé|c"},
      {"negrita en medio",
       [](DocumentoTexto& x) { x.cambia_fuente(1, 4, Fuente{}, [](Fuente& f) { f.Bold = true; }); },
       "a[ño]|[b]é|c"},
  };
  for (const Caso& c : casos) {
    // Each case changes a copy, so none depends on the one before it.
    DocumentoTexto x = d;
    c.cambio(x);
    EXPECT_EQ(muestra(x), c.resultado) << c.nombre;
  }
}

TEST(TextoRico, AtributosDeUnaPosicionYFormatosDeUnRango) {
  // The blank line makes an empty paragraph at position 4, with "def" starting at 5.
  DocumentoTexto d = DocumentoTexto::de_texto("abc\r\n\r\ndef");
  d.cambia_fuente(1, 1, Fuente{}, [](Fuente& f) { f.Italic = true; });
  EXPECT_FALSE(d.fuente_propia_en(0).has_value());
  EXPECT_TRUE(d.fuente_propia_en(1)->Italic);
  EXPECT_FALSE(d.fuente_propia_en(2).has_value());
  // The empty paragraph takes the attributes of the text before it.
  EXPECT_FALSE(d.fuente_propia_en(4).has_value());
  // Positions 2 to 6 reach from "c" into "def", so all three paragraphs change.
  d.cambia_formato(2, 4, [](ui::FormatoParrafo& p) { p.Numbering = true; });
  EXPECT_EQ(d.parrafos_de(2, 4), (std::pair<int, int>{0, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(d.parrafo(i).formato.Numbering);
  EXPECT_THROW(d.parrafo(3), ErrorRango);
}

class EditorTextoRico : public PruebaUi {};

TEST_F(EditorTextoRico, SeleccionEscrituraYPortapapeles) {
  ui::EditorTextoRico e;
  int cambios = 0, selecciones = 0;
  e.OnChange = [&] { ++cambios; };
  e.OnSelectionChange = [&] { ++selecciones; };
  // Loading raises OnChange but not OnSelectionChange, although the selection is reset; hence only
  // two selection events below.
  e.SetDocumento(DocumentoTexto::de_texto("uno\r\ndos"));
  EXPECT_FALSE(e.Modified);
  EXPECT_EQ(cambios, 1);
  // The text has 7 characters, so from position 2 the count is cut to 5.
  e.selecciona(2, 100);
  EXPECT_EQ(e.SelStart(), 2);
  EXPECT_EQ(e.SelLength(), 5);
  EXPECT_EQ(e.SelText(), "o\r\ndos");
  // Counting back from 6 gives the range from 3 to 6.
  e.selecciona(6, -3);
  EXPECT_EQ(e.SelStart(), 3);
  EXPECT_EQ(e.SelLength(), 3);
  EXPECT_EQ(selecciones, 2);
  // The typed text replaces the selection and takes the attributes before it.
  e.cambia_SelAttributes([](Fuente& f) { f.Bold = true; });  // the break and "do"
  e.selecciona(1, 0);
  e.escribe("X");
  EXPECT_EQ(e.Lines(), (std::vector<std::string>{"uXno", "dos"}));
  EXPECT_TRUE(e.Modified);
  EXPECT_EQ(e.SelStart(), 2);
  // The caret is between "d" and "o". The "Y" takes the bold of the "d" before it, and the two
  // stay in one run.
  e.selecciona(6, 0);
  e.escribe("Y");
  EXPECT_TRUE(e.Documento().parrafo(1).tramos[0].fuente->Bold);
  EXPECT_EQ(e.Lines()[1], "dYos");
  e.selecciona(0, 4);
  e.CutToClipboard();
  EXPECT_EQ(registro.texto_portapapeles(), "uXno");
  e.ReadOnly = true;
  e.PasteFromClipboard();
  // The cut left an empty first paragraph, and pasting into a read-only editor did not fill it.
  EXPECT_EQ(e.Lines()[0], "");
  EXPECT_FALSE(e.CanPaste());
  e.ReadOnly = false;
  e.PasteFromClipboard();
  EXPECT_EQ(e.Lines()[0], "uXno");
}

}  // namespace
