// Progress lines, listing files shown in boxes, status messages, formatted paragraphs and help
// trees filled from keyword blocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "ui/controles.hpp"

namespace {

class MensajesProgreso : public PruebaConCarpeta {
 protected:
  // Rich edit boxes are passed here as well, so both kinds of box are compared through the same
  // list of lines.
  std::vector<std::string> lineas(const ui::Memo& caja) const { return caja.Lines.lineas(); }
};

TEST_F(MensajesProgreso, ElRegistroSeVaciaAlPasarDe500Lineas) {
  ui::RichEdit caja;
  // 500 lines is the last count that is kept, and each line added causes one repaint.
  for (int i = 1; i <= 500; ++i) anade_linea_richedit("linea " + std::to_string(i), caja);
  EXPECT_EQ(caja.Lines.Count(), 500);
  EXPECT_EQ(caja.Lines[499], "linea 500");
  EXPECT_EQ(caja.version_pintado(), 500);

  // The line that passes the limit is lost together with the others: the box ends up empty and
  // does not hold "linea 501".
  anade_linea_richedit("linea 501", caja);
  EXPECT_EQ(caja.Lines.Count(), 0);
  anade_linea_richedit_repinta(15, "nueva", caja);
  EXPECT_EQ(lineas(caja), std::vector<std::string>{"nueva"});
  EXPECT_EQ(caja.version_pintado(), 503);  // the second variant repaints twice
}

TEST_F(MensajesProgreso, CargaUnListadoEnLaCajaConLetraDeListado) {
  // The file is in a single-byte encoding, where E1 is the accented a, and the box must show it as
  // UTF-8. A hex escape takes every hex digit that follows, so these strings only work because the
  // next letter is not one of a to f.
  escribe_bytes("ZIR.LIS", "Cabecera\r\n  1.5  C\xE1lculo\r\n");
  ui::RichEdit caja;
  // Earlier text, to show that a load replaces the contents and does not append to them.
  caja.anade("anterior");
  carga_archivo_richedit(sistema("ZIR.LIS"), caja);
  EXPECT_EQ(lineas(caja), (std::vector<std::string>{"Cabecera", "  1.5  Cálculo"}));
  EXPECT_EQ(caja.Font.Name, "Courier New");
  EXPECT_EQ(caja.Font.Size, 9);
  EXPECT_FALSE(caja.WordWrap);
  // The line itself must carry the listing font too, not just the box default.
  EXPECT_EQ(caja.atributos(1).Name, "Courier New");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(MensajesProgreso, UnArchivoQueFaltaSeAvisaYNoDejaErrorPendiente) {
  const std::string falta = sistema("no_esta.lis");
  fija_error_es(2);  // an error left pending by an earlier operation does not count
  ui::RichEdit caja;
  caja.anade("anterior");
  // On a missing file the rich edit box is emptied, while the memo below keeps its text. A caller
  // can tell the failure from the returned false in both cases.
  EXPECT_FALSE(carga_archivo_richedit(falta, caja));
  EXPECT_EQ(caja.Lines.Count(), 0);

  ui::Memo memo;
  memo.Lines.Add("se queda");
  EXPECT_FALSE(carga_archivo_memo(falta, memo));
  EXPECT_EQ(lineas(memo), std::vector<std::string>{"se queda"});
  // The name as the user reads it on this host, a blank after the text.
  const std::string aviso = "No se encontró el archivo " + host("no_esta.lis").string();
  EXPECT_EQ(avisos().textos(), std::vector<std::string>(2, aviso));
  // The failed opens must not leave their own error code behind, or the next file operation that
  // checks it would seem to have failed.
  EXPECT_EQ(resultado_es(), 0);

  escribe_bytes("texto.txt", "uno\r\ndos");
  EXPECT_TRUE(carga_archivo_memo(sistema("texto.txt"), memo));
  EXPECT_EQ(lineas(memo), (std::vector<std::string>{"uno", "dos"}));
}

TEST_F(MensajesProgreso, MensajeDeEstadoEnElPrimerPanel) {
  ui::StatusBar barra;
  // A second panel is there to show that only the first one is written.
  barra.Panels.resize(2);
  escribe_mensaje_estado("Leyendo datos", barra);
  EXPECT_EQ(barra.Panels[0].Text, "Mensaje: Leyendo datos");
  EXPECT_EQ(barra.Panels[1].Text, "");
  EXPECT_EQ(barra.version_pintado(), 1);

  // A bar without panels has nowhere to put the text, and that ends in a range error.
  ui::StatusBar sin_paneles;
  EXPECT_THROW(escribe_mensaje_estado("x", sin_paneles), ErrorRango);
}

TEST_F(MensajesProgreso, ParrafoFormateadoConLineasAlrededorYAtributosRestaurados) {
  ui::RichEdit caja;
  caja.SelAttributes.Name = "Arial";
  caja.SelAttributes.Size = 10;
  // Set beforehand to show that italic is not put back: name and size are restored, but the style
  // always returns to plain in this test.
  caja.SelAttributes.Italic = true;
  anade_linea_formateada(caja, "Título", 'b', "Tahoma", 9, 1, 2);
  EXPECT_EQ(lineas(caja), (std::vector<std::string>{"", "Título", "", ""}));
  const ui::Fuente f = caja.atributos(1);
  EXPECT_TRUE(f.Bold);
  EXPECT_FALSE(f.Italic);
  EXPECT_EQ(f.Name, "Tahoma");
  EXPECT_EQ(f.Size, 9);
  // Afterwards: plain, with the size and font that were in force.
  EXPECT_FALSE(caja.SelAttributes.Bold || caja.SelAttributes.Italic ||
               caja.SelAttributes.Underline);
  EXPECT_EQ(caja.SelAttributes.Name, "Arial");
  EXPECT_EQ(caja.SelAttributes.Size, 10);
  EXPECT_EQ(caja.atributos(2).Name, "Arial");

  // Upper and lower case count the same, and a letter with no style of its own, such as 'x', gives
  // plain text without an error.
  for (char letra : {'I', 'i', 'U', 'u', 'N', 'x'}) {
    ui::RichEdit otra;
    anade_linea_formateada(otra, "t", letra, "Tahoma", 8, 0, 0);
    const ui::Fuente g = otra.atributos(0);
    EXPECT_EQ(g.Italic, letra == 'I' || letra == 'i') << letra;
    EXPECT_EQ(g.Underline, letra == 'U' || letra == 'u') << letra;
    EXPECT_FALSE(g.Bold) << letra;
  }

  ui::RichEdit verdana;
  anade_linea_verdana(verdana, "nota");
  EXPECT_EQ(lineas(verdana), std::vector<std::string>{"nota"});
  EXPECT_EQ(verdana.atributos(0).Name, "Verdana");
  EXPECT_EQ(verdana.atributos(0).Size, 8);
}

TEST_F(MensajesProgreso, BloqueFormateadoNumeraLosParrafos) {
  // The first block has its own "A=" line and end mark, so a reader that did not look for the
  // header would show "no". The "A=fuera" after the second mark must not be read either.
  escribe_bytes("TEXTOS.TXT",
                "[OTRO]\r\nA=no\r\nEOCab\r\n"
                "[AYUDA]\r\n"
                "A=Primero\r\nA=Segundo\r\nB=\r\nT=Secci\xF3n\r\nG=punto\r\nZ=nada\r\nA=Tercero\r\n"
                "EOCab\r\nA=fuera\r\n");
  ui::RichEdit caja;
  caja.anade("se borra");
  llena_texto_formateado(sistema("TEXTOS.TXT"), "[AYUDA]", "EOCab", caja);
  // Only "A=" lines are numbered, and the count goes on across headings and points, so "Tercero"
  // is 3. The "Z=" key is unknown and writes nothing, not even a blank line.
  EXPECT_EQ(lineas(caja),
            (std::vector<std::string>{"1. Primero", "", "2. Segundo", "", "", "", "Sección", "", "",
                                      "  - punto", "3. Tercero", ""}));
  EXPECT_TRUE(caja.atributos(6).Bold);
  EXPECT_EQ(caja.atributos(6).Size, 9);
  EXPECT_FALSE(caja.atributos(0).Bold);
  EXPECT_EQ(caja.atributos(0).Name, "Tahoma");
  EXPECT_EQ(caja.atributos(0).Size, 8);
}

TEST_F(MensajesProgreso, BloqueFormateadoSinMarcaNoActuaSobreLaUltimaLinea) {
  escribe_bytes("TEXTOS.TXT", "[AYUDA]\r\nA=Uno\r\nA=Dos\r\n");
  ui::RichEdit caja;
  llena_texto_formateado(sistema("TEXTOS.TXT"), "[AYUDA]", "EOCab", caja);
  // The line that reaches the end of the file is taken as the end of the block, so "Dos" is
  // dropped. The tree reader differs: it still uses a last line without a mark.
  EXPECT_EQ(lineas(caja), (std::vector<std::string>{"1. Uno", ""}));
}

TEST_F(MensajesProgreso, BloqueQueFaltaDejaLaCajaVacia) {
  escribe_bytes("TEXTOS.TXT", "[OTRO]\r\nA=Uno\r\nEOCab\r\n");
  ui::RichEdit caja;
  caja.anade("x");
  llena_texto_formateado(sistema("TEXTOS.TXT"), "[AYUDA]", "EOCab", caja);
  // The box is emptied even though the block is not found, and that case raises no notice, unlike
  // a missing file.
  EXPECT_EQ(caja.Lines.Count(), 0);
  EXPECT_TRUE(avisos().avisos.empty());

  ui::TreeView arbol;
  llena_arbol_desde_archivo(sistema("TEXTOS.TXT"), "[AYUDA]", "EOCab", arbol);
  EXPECT_EQ(arbol.Items.Count(), 0);

  // A missing file: the open error of the reader, and nothing else.
  llena_texto_formateado(sistema("FALTA.TXT"), "[AYUDA]", "EOCab", caja);
  llena_arbol_desde_archivo(sistema("FALTA.TXT"), "[AYUDA]", "EOCab", arbol);
  // One notice from each of the two readers. The ASSERT protects the indexing below.
  ASSERT_EQ(avisos().avisos.size(), 2u);
  EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::ErrorOk);
  EXPECT_NE(avisos().avisos[0].texto.find("FALTA.TXT"), std::string::npos);
}

// The tree as "caption(image,selected)" lines, one per node, indented by level.
std::string describe(const ui::TreeView& arbol) {
  std::string s;
  // The nodes come in tree order, each parent before its children, so the indentation alone shows
  // the structure.
  for (const ui::TreeNode* n : arbol.Items.todos())
    s += std::string(static_cast<std::size_t>(2 * n->Level()), ' ') + n->Text + "(" +
         std::to_string(n->ImageIndex) + "," + std::to_string(n->SelectedIndex) + ")\n";
  return s;
}

TEST_F(MensajesProgreso, ArbolConRaizEHoja) {
  // A line is a path of numbers, the text and an image number after the bar. A path with a single
  // number makes a first-level node, which keeps image -1 although the line gives 0.
  escribe_bytes("ARBOL.TXT", "[ARBOL]\r\n1=Ra\xEDz|0\r\n1.1=Hoja|3\r\nEOCab\r\n1=Fuera|0\r\n");
  ui::TreeView arbol;
  llena_arbol_desde_archivo(sistema("ARBOL.TXT"), "[ARBOL]", "EOCab", arbol);
  EXPECT_EQ(describe(arbol), "Raíz(-1,-1)\n  Hoja(3,3)\n");
}

TEST_F(MensajesProgreso, ArbolDeVariosNivelesCuentaLasRaicesEnElOrdenDelArbol) {
  // First-level nodes go on top, so "1" is always the one added last.
  escribe_bytes("ARBOL.TXT",
                "[ARBOL]\r\n"
                "1=B|0\r\n"
                "1=A|0\r\n"        // tree now: A, B
                "2.1=B1|1\r\n"     // child of B
                "2.2=B2|2\r\n"     // the last number is not used: another child of B
                "2.1.7=B1a|4\r\n"  // child of the first child of B
                "1.1=A1|5\r\n"
                "EOCab\r\n");
  ui::TreeView arbol;
  llena_arbol_desde_archivo(sistema("ARBOL.TXT"), "[ARBOL]", "EOCab", arbol);
  // All the numbers but the last choose the parent by its present position: once A is on top, B is
  // the second root, so "2.1.7" goes under B and then under its first child, B1.
  EXPECT_EQ(describe(arbol), "A(-1,-1)\n  A1(5,5)\nB(-1,-1)\n  B1(1,1)\n    B1a(4,4)\n  B2(2,2)\n");
}

TEST_F(MensajesProgreso, ArbolSinMarcaTerminaConElArchivoYSaltaNodosQueNoExisten) {
  escribe_bytes("ARBOL.TXT",
                "[ARBOL]\r\n"
                "3.1=Huerfano|1\r\n"  // there is no first-level node yet
                "1=R|0\r\n"
                "2.1=Falta|1\r\n"    // only one first-level node
                "1.2.1=Falta|1\r\n"  // R has no children
                "1.1=Hijo|2\r\n"
                "\r\n"               // a blank line is no node
                "1.3.1=Falta|1\r\n"  // R has one child only
                "1.1.1=Nieto|3");    // the file ends without the end mark or a line break
  ui::TreeView arbol;
  // A line whose parent does not exist at that moment is skipped without an error and the reading
  // goes on, so the order of the lines in the file matters.
  llena_arbol_desde_archivo(sistema("ARBOL.TXT"), "[ARBOL]", "EOCab", arbol);
  EXPECT_EQ(describe(arbol), "R(-1,-1)\n  Hijo(2,2)\n    Nieto(3,3)\n");
}

TEST_F(MensajesProgreso, ArbolConImagenQueNoEsEnteroLanzaLaExcepcionDeConversion) {
  escribe_bytes("ARBOL.TXT", "[ARBOL]\r\n1=R|0\r\n1.1=Hoja|tres\r\nEOCab\r\n");
  ui::TreeView arbol;
  EXPECT_THROW(llena_arbol_desde_archivo(sistema("ARBOL.TXT"), "[ARBOL]", "EOCab", arbol),
               ErrorConversion);
  // The exception comes before the node is added, and what was built earlier is not undone: the
  // tree keeps R.
  EXPECT_EQ(describe(arbol), "R(-1,-1)\n");
}

}  // namespace
