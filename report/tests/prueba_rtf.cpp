// Rich text of the editor: written bytes of a small text, every attribute and format read back
// (write, read), a fixture as another writer leaves it, and malformed input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "report/rtf.hpp"

namespace {

using ui::DocumentoTexto;
using ui::Fuente;
using ui::ParrafoTexto;

// Strikeout has no parameter here, so a test that needs it sets StrikeOut on the returned font.
// The default colour is clWindowText, the one colour that describe leaves out of its text.
Fuente fuente(const char* nombre, int tamano, bool negrita = false, bool cursiva = false,
              bool subrayado = false, ui::TColor color = ui::clWindowText) {
  Fuente f;
  f.Name = nombre;
  f.Size = tamano;
  f.Bold = negrita;
  f.Italic = cursiva;
  f.Underline = subrayado;
  f.Color = color;
  return f;
}

// The text with every run's attributes made its own (the default's for runs without them).
DocumentoTexto explicito(const DocumentoTexto& d, const Fuente& defecto) {
  // Works on a copy of the paragraphs, so the document passed in keeps its runs without a font.
  // The round trip needs this form: describe prints a font only for a run that has one, and the
  // text read back is expected to carry one on every run.
  std::vector<ParrafoTexto> ps = d.parrafos();
  for (ParrafoTexto& p : ps)
    for (ui::TramoTexto& t : p.tramos) t.fuente = t.fuente.value_or(defecto);
  return DocumentoTexto::de_parrafos(ps);
}

// One line per paragraph: its format, then each run as [text|font size BIUS colour].
std::string describe(const DocumentoTexto& d) {
  std::string r;
  for (const ParrafoTexto& p : d.parrafos()) {
    const auto& f = p.formato;
    // The alignment is printed as the number of its enumerator, so reordering AlineacionTexto
    // would change the strings expected from the fixture.
    r += std::to_string(static_cast<int>(f.Alignment)) + "," + std::to_string(f.FirstIndent) + "," +
         std::to_string(f.LeftIndent) + "," + std::to_string(f.RightIndent) +
         (f.Numbering ? ",*" : "") + ":";
    for (const ui::TramoTexto& t : p.tramos) {
      r += "[" + t.texto;
      // A run without a font prints its text alone, so it never compares equal to the same text
      // with the default font written out.
      if (t.fuente) {
        const Fuente& a = *t.fuente;
        // The space after the size is written even when no style letter follows. A plain run
        // therefore ends in "Calibri 11 ]", and a coloured one without styles shows two spaces, as
        // in "Times New Roman 12  #255".
        r += "|" + a.Name + " " + std::to_string(a.Size) + " " + (a.Bold ? "B" : "") +
             (a.Italic ? "I" : "") + (a.Underline ? "U" : "") + (a.StrikeOut ? "S" : "") +
             (a.Color == ui::clWindowText ? "" : " #" + std::to_string(a.Color));
      }
      r += "]";
    }
    r += "\n";
  }
  return r;
}

TEST(Rtf, LosBytesDeUnTextoPequeno) {
  const Fuente defecto = fuente("Courier New", 9);
  ParrafoTexto p1;
  p1.tramos = {{"Hola ", std::nullopt}, {"mundo", fuente("Arial", 12, true)}};
  ParrafoTexto p2;
  p2.formato.Alignment = ui::AlineacionTexto::taCenter;
  p2.tramos = {{"a{b}\\c\td", std::nullopt}};
  // RTF counts sizes in half points, so 9 becomes \fs18 and 12 becomes \fs24. The run without a
  // font takes the default, number 0 of the font table. \pard resets the paragraph but not the
  // characters, so the second paragraph has to switch off the bold left by "mundo" with \b0.
  EXPECT_EQ(report::escribe_rtf(DocumentoTexto::de_parrafos({p1, p2}), defecto),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 "
            "Courier New;}{\\f1\\fnil\\fcharset0 Arial;}}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs18 Hola \\f1\\fs24\\b mundo\\par\r\n"
            "\\pard\\qc\\f0\\fs18\\b0 a\\{b\\}\\\\c\\tab d\\par\r\n"
            "}\r\n");
}

TEST(Rtf, CadaAtributoYFormatoSeLeeComoSeEscribio) {
  const Fuente defecto = fuente("Courier New", 9);
  std::vector<ParrafoTexto> ps(9);
  ps[0].tramos = {{"plano ", std::nullopt},
                  {"negrita", fuente("Arial", 11, true)},
                  {" cursiva", fuente("Arial", 11, false, true)},
                  {" subrayado", fuente("Times New Roman", 14, false, false, true)},
                  {" rojo", fuente("Arial", 11, false, false, false, ui::clRed)},
                  {" azul", fuente("Arial", 11, true, false, false, ui::rgb(1, 2, 250))}};
  ps[1].tramos = {{"áéíóú ñÑ ü € «»", std::nullopt}};    // Windows-1252
  ps[2].tramos = {{"Ω≈ 😀 fin", fuente("Verdana", 10)}};  // beyond Windows-1252
  ps[3].tramos = {{"llaves {} barra \\ y\ttab", std::nullopt}};
  // ps[4] stays empty.
  ps[5].formato = {ui::AlineacionTexto::taRightJustify, 10, 20, 30, false};
  ps[5].tramos = {{"derecha con sangrías", std::nullopt}};
  ps[6].formato.Numbering = true;
  ps[6].tramos = {{"viñeta uno", std::nullopt}};
  // One bullet paragraph has no indent and this one has its own alignment and indent; both must
  // come back as they were set, with no indent added for the bullet.
  ps[7].formato = {ui::AlineacionTexto::taCenter, 0, 18, 0, true};
  ps[7].tramos = {{"viñeta dos", fuente("Arial", 8, false, false, false)}};
  ps[8].tramos = {{"tachado", [] {
                     Fuente f = fuente("Arial", 72);
                     f.StrikeOut = true;
                     return f;
                   }()}};
  // A negative first indent makes a hanging line: 5 - 5 puts the first line at the margin and the
  // rest at 5. It checks that the sign survives.
  ps[8].formato.FirstIndent = -5;
  ps[8].formato.LeftIndent = 5;
  const DocumentoTexto d = DocumentoTexto::de_parrafos(ps);
  const std::string rtf = report::escribe_rtf(d, defecto);
  EXPECT_TRUE(report::es_rtf(rtf));
  EXPECT_EQ(describe(report::lee_rtf(rtf)), describe(explicito(d, defecto))) << rtf;
  // Only ASCII in the file.
  for (char c : rtf) EXPECT_GE(static_cast<unsigned char>(c), 0x0A);
  // The casts matter because plain char may be signed, and bytes from 0x80 up would then compare
  // as negative. The lower bound lets CR and LF through but refuses a raw tab (0x09), which has to
  // be written as \tab.
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(Rtf, UnArchivoDeOtroEditorSeLeeConSusAtributos) {
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "editor" / "otro_editor.rtf",
                  std::ios::binary);
  // Binary mode and the stream buffer iterator keep each byte as it is in the file, line ends and
  // blanks included.
  const std::string bytes(std::istreambuf_iterator<char>(f), {});
  ASSERT_TRUE(report::es_rtf(bytes));
  EXPECT_EQ(describe(report::lee_rtf(bytes)),
            "0,0,0,0:[Listado de |Calibri 11 ][cálculo|Calibri 11 B]\n"
            "2,0,0,0:[Obra: Puente €|Times New Roman 12  #255]\n"
            "0,0,0,0:[Línea partida|Calibri 11 ]\n"
            "0,0,0,0:[en dos \u2014 guión|Calibri 11 ]\n"
            "0,18,18,0,*:[punto uno|Calibri 11 ]\n"
            "0,18,18,0,*:[punto dos|Calibri 11 I]\n"
            "0,0,0,0:[Resultado 12.5 kN|Calibri 11 ]\n"
            "0,0,0,0:[Ω fin|Calibri 11 ]\n");
}

TEST(Rtf, LoQueNoEsRtfBienFormadoTerminaConLoLeido) {
  struct Caso {
    const char* bytes;
    const char* parrafos;
  };
  const Caso casos[] = {
      {"{\\rtf1 hola}", "hola"},
      {"{\\rtf1 hola\\par adi", "hola|adi"},    // no closing brace
      {"{\\rtf1 a{\\b b}}}}}} basura", "ab"},   // braces beyond the document
      {"{\\rtf1 corta\\", "corta"},             // a backslash at the end
      {"{\\rtf1 x\\'4", "x\x04"},               // half a hex escape
      {"{\\rtf1\\u8364", "\u20AC"},             // \u at the end
      {"{\\rtf1 \\bin5 12345resto}", "resto"},  // binary data skipped
      {"{\\rtf1 {\\*\\desconocido oculto}visible}", "visible"},
      {"{\\rtf1\\uc2 a\\u937\\'3f\\'3fb}", "aΩb"},
      {"{\\rtf1\\fs99999999999999999 g}", "g"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    const DocumentoTexto d = report::lee_rtf(c.bytes);
    std::string r;
    // The bar goes in only once there is some text, so empty paragraphs at the start leave no
    // trace in the result.
    for (const std::string& l : d.lineas()) r += (r.empty() ? "" : "|") + l;
    EXPECT_EQ(r, c.parrafos) << c.bytes;
  }
  EXPECT_FALSE(report::es_rtf("hola"));
  EXPECT_TRUE(report::es_rtf("\r\n {\\rtf1}"));
}

}  // namespace
