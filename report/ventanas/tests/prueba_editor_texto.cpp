// The text editor driven headlessly: files opened as plain or rich text, the questions before a
// modified text is dropped (answered from the services' queue), saving as plain and as rich
// text, the toolbar's attributes and formats, the ruler, the status bar, printing, the command
// line's file, and the about box's memory figures.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "common/errores.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using report::TMainForm;

class EditorTexto : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    ui::Application().Title = "GOLT";
    // Another window is the main one: closing the editor only hides it.
    ui::Application().adopta(std::make_unique<ui::Form>());
    f = new TMainForm;
    ui::Application().adopta(std::unique_ptr<ui::Form>(f));
    report::MainForm = f;
    report::ArchivoLineaOrdenes.clear();
  }
  void TearDown() override {
    report::MainForm = nullptr;
    report::ArchivoLineaOrdenes.clear();
    PruebaUi::TearDown();
  }
  // The questions asked through message dialogs, in order.
  std::vector<std::string> preguntas() const {
    std::vector<std::string> r;
    for (const ui::Pedido& p : registro.de_clase(ui::ClasePedido::DialogoMensaje))
      r.push_back(p.texto);
    return r;
  }
  TMainForm* f = nullptr;
};

TEST_F(EditorTexto, AbreTextoPlanoConLosAtributosPorDefectoYMuestraLineaYColumna) {
  escribe_bytes("listado.txt", "L\xEDnea 1\r\nL\xEDnea 2\r\n");
  EXPECT_EQ(f->Caption, "Untitled - GOLT");
  EXPECT_EQ(f->Editor->DefAttributes.Name, "Courier New");
  EXPECT_EQ(f->Editor->DefAttributes.Size, 8);
  f->AbreArchivo(sistema("listado.txt"));
  EXPECT_EQ(f->Editor->Lines(), (std::vector<std::string>{"Línea 1", "Línea 2"}));
  EXPECT_FALSE(f->Editor->Documento().parrafo(0).tramos[0].fuente.has_value());
  EXPECT_EQ(f->Caption, "listado.txt - GOLT");
  EXPECT_EQ(f->FFileName, sistema("listado.txt"));
  EXPECT_FALSE(f->Editor->Modified);
  // Position 10 is the third character of the second line.
  f->Editor->selecciona(10, 0);
  EXPECT_EQ(f->StatusBar->Panels[0].Text, "Line:   2   Col:   3");
  f->Editor->escribe("x");
  EXPECT_EQ(f->StatusBar->Panels[1].Text, "Modified");
  EXPECT_EQ(f->Editor->Lines()[1], "Líxnea 2");

  // A rich-text file keeps its attributes.
  f->AbreArchivo(std::string(RAIZ_FUENTES) + "/report/tests/data/editor/otro_editor.rtf");
  EXPECT_EQ(f->Editor->Lines()[0], "Listado de cálculo");
  EXPECT_EQ(f->Editor->Documento().parrafo(0).tramos[1].fuente->Name, "Calibri");
  EXPECT_TRUE(f->Editor->Documento().parrafo(0).tramos[1].fuente->Bold);
  EXPECT_EQ(f->StatusBar->Panels[1].Text, "");

  // A file that is missing, or is a folder, ends the request after the editor's message naming
  // it as the user reads it, and leaves the text and its name as they were.
  std::filesystem::create_directories(host("carpeta.txt"));
  for (const char* nombre : {"no_existe.txt", "carpeta.txt"}) {
    registro.limpia();
    EXPECT_THROW(f->AbreArchivo(sistema(nombre)), Detencion);
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encuentra el archivo " +
                                                          host(nombre).string()});
    EXPECT_EQ(f->Editor->Lines()[0], "Listado de cálculo");
    EXPECT_EQ(f->Caption, "otro_editor.rtf - GOLT");
  }
}

TEST_F(EditorTexto, UnTextoModificadoSeOfreceGuardarAntesDePerderlo) {
  struct Caso {
    const char* accion;
    std::vector<int> respuestas;
    bool sigue;     // the action went ahead
    bool guardado;  // a.txt holds the edited text
    int preguntas;  // questions asked
  };
  const Caso casos[] = {
      {"nuevo", {ui::mrCancel}, false, false, 1},
      {"nuevo", {ui::mrNo}, true, false, 1},
      {"nuevo", {ui::mrYes, ui::mrYes}, true, true, 2},
      {"nuevo", {ui::mrYes, ui::mrCancel}, false, false, 2},
      {"editor", {ui::mrCancel}, false, false, 1},
      {"editor", {ui::mrNo}, true, false, 1},
      {"editor", {ui::mrYes, ui::mrYes}, true, true, 2},
      {"editor", {ui::mrYes, ui::mrNo}, false, false, 2},
      {"abrir", {ui::mrCancel}, false, false, 1},
      {"abrir", {ui::mrNo}, true, false, 1},
      {"soltar", {ui::mrCancel}, false, false, 1},
      {"soltar", {ui::mrYes, ui::mrYes}, true, true, 2},
      {"cerrar", {ui::mrCancel}, false, false, 1},
      {"cerrar", {ui::mrNo}, true, false, 1},
  };
  const std::map<std::string, std::function<void(TMainForm&)>> acciones{
      {"nuevo", [](TMainForm& m) { m.FileNew(); }},
      {"editor", [this](TMainForm&) { report::abre_archivo_en_editor(sistema("b.txt")); }},
      {"abrir",
       [this](TMainForm& m) {
         registro.archivos.push_back(sistema("b.txt"));
         m.FileOpen();
       }},
      {"soltar", [this](TMainForm& m) { m.ArchivosSoltados({sistema("b.txt")}); }},
      {"cerrar", [](TMainForm& m) { m.Close(); }},
  };
  for (const Caso& c : casos) {
    const std::string donde = std::string(c.accion) + " " + std::to_string(c.respuestas.size()) +
                              " " + std::to_string(c.respuestas.front());
    escribe_bytes("a.txt", "uno\r\n");
    escribe_bytes("b.txt", "otro\r\n");
    registro.limpia();
    f->AbreArchivo(sistema("a.txt"));
    f->Show();
    f->Editor->selecciona(3, 0);
    f->Editor->escribe(" dos");
    ASSERT_TRUE(f->Editor->Modified);
    for (int r : c.respuestas) registro.respuestas.push_back(r);
    ui::despacha([&] { acciones.at(c.accion)(*f); });

    const std::vector<std::string> p = preguntas();
    ASSERT_EQ(static_cast<int>(p.size()), c.preguntas) << donde;
    EXPECT_EQ(p[0], "Save changes to " + host("a.txt").string() + "?") << donde;
    if (p.size() > 1) {
      EXPECT_EQ(p[1], "Se guardará como fichero de texto sin formato") << donde;
    }
    EXPECT_EQ(lee_bytes("a.txt"), c.guardado ? "uno dos\r\n" : "uno\r\n") << donde;
    if (!c.sigue) {
      EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{"uno dos"}) << donde;
      EXPECT_TRUE(f->Editor->Modified) << donde;
      EXPECT_EQ(f->FFileName, sistema("a.txt")) << donde;
      EXPECT_TRUE(f->Visible) << donde;
      continue;
    }
    const std::string accion = c.accion;
    if (accion != "cerrar") {
      EXPECT_FALSE(f->Editor->Modified) << donde;
      EXPECT_EQ(f->StatusBar->Panels[1].Text, "") << donde;
    }
    if (accion == "nuevo") {
      EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{""}) << donde;
      EXPECT_EQ(f->Caption, "Untitled - GOLT") << donde;
    } else if (accion == "cerrar") {
      EXPECT_FALSE(f->Visible) << donde;
    } else {
      EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{"otro"}) << donde;
      EXPECT_EQ(f->FFileName, sistema("b.txt")) << donde;
      EXPECT_EQ(f->Caption, "b.txt - GOLT") << donde;
    }
  }
  // An unmodified text is dropped without a question.
  f->AbreArchivo(sistema("b.txt"));
  registro.limpia();
  f->FileNew();
  EXPECT_TRUE(preguntas().empty());
}

TEST_F(EditorTexto, GuardarComoEscribeRtfYPreguntaAntesDeSobrescribir) {
  f->Editor->escribe("Cabecera");
  // "Save" of a new text is "Save As": rich text, also under a ".TXT" name.
  registro.archivos.push_back(sistema("nuevo.TXT"));
  EXPECT_TRUE(f->FileSave());
  EXPECT_EQ(lee_bytes("nuevo.TXT").substr(0, 6), "{\\rtf1");
  EXPECT_EQ(f->Caption, "nuevo.TXT - GOLT");
  EXPECT_FALSE(f->Editor->Modified);
  f->AbreArchivo(sistema("nuevo.TXT"));
  EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{"Cabecera"});
  EXPECT_EQ(f->Editor->Documento().parrafo(0).tramos[0].fuente->Name, "Courier New");

  // An existing file: overwritten only on "Yes".
  escribe_bytes("viejo.dat", "datos\r\n");
  for (int respuesta : {ui::mrNo, ui::mrCancel, ui::mrYes}) {
    registro.limpia();
    registro.archivos.push_back(sistema("viejo.dat"));
    registro.respuestas.push_back(respuesta);
    EXPECT_EQ(f->FileSaveAs(), respuesta == ui::mrYes);
    ASSERT_EQ(preguntas().size(), 1u);
    EXPECT_EQ(preguntas()[0],
              "Atención se modificará el formato del fichero, si es cualquier arcivo de lectura "
              "del programa cancela esta operación   ,OK to overwrite " +
                  host("viejo.dat").string());
    EXPECT_EQ(lee_bytes("viejo.dat") == "datos\r\n", respuesta != ui::mrYes);
  }
  // The save dialog cancelled: nothing.
  registro.limpia();
  EXPECT_FALSE(f->FileSaveAs());

  // "Save" of an opened file writes plain text, Windows-1252, losing the formatting.
  f->Editor->selecciona(0, 3);
  f->BoldButton->Click();
  f->Editor->selecciona(8, 0);
  f->Editor->escribe("\r\nsegunda ñ");
  registro.respuestas.push_back(ui::mrYes);
  EXPECT_TRUE(f->FileSave());
  EXPECT_EQ(lee_bytes("viejo.dat"), "Cabecera\r\nsegunda \xF1\r\n");
}

// A name given in another letter case than the file on disk ("Armada.SEC" for Armada.sec) is that
// file: the question before replacing it, the caption and the question before closing name it as
// it is on disk, and no second file is made.
TEST_F(EditorTexto, LaPreguntaNombraElArchivoQueSustituyeComoEstaEnDisco) {
  escribe_bytes("Armada.sec", "GOLT\r\n");
  f->Editor->escribe("Nueva");
  registro.archivos.push_back(sistema("Armada.SEC"));
  registro.respuestas.push_back(ui::mrYes);
  EXPECT_TRUE(f->FileSaveAs());
  ASSERT_EQ(preguntas().size(), 1u);
  EXPECT_TRUE(preguntas()[0].ends_with(",OK to overwrite " + host("Armada.sec").string()))
      << preguntas()[0];
  EXPECT_EQ(lee_bytes("Armada.sec").substr(0, 6), "{\\rtf1");
  EXPECT_FALSE(std::filesystem::exists(host("Armada.SEC")));
  EXPECT_EQ(f->Caption, "Armada.sec - GOLT");

  // Opened by another case too: the question before losing a change names the file on disk.
  f->AbreArchivo(sistema("ARMADA.SEC"));
  EXPECT_EQ(f->Caption, "Armada.sec - GOLT");
  f->Editor->escribe("x");
  registro.limpia();
  registro.respuestas.push_back(ui::mrNo);
  f->FileNew();
  EXPECT_EQ(preguntas(),
            std::vector<std::string>{"Save changes to " + host("Armada.sec").string() + "?"});
}

TEST_F(EditorTexto, LaBarraCambiaLaSeleccionOLosAtributosPorDefecto) {
  f->Editor->escribe("abc def");
  // A selection: the toolbar changes its characters only.
  f->Editor->selecciona(4, 3);
  f->BoldButton->Click();
  const auto& p0 = [this] { return f->Editor->Documento().parrafo(0); };
  ASSERT_EQ(p0().tramos.size(), 2u);
  EXPECT_EQ(p0().tramos[0].texto, "abc ");
  EXPECT_FALSE(p0().tramos[0].fuente.has_value());
  EXPECT_TRUE(p0().tramos[1].fuente->Bold);
  EXPECT_TRUE(f->Editor->Modified);
  f->FontSize->escribe("14");
  EXPECT_EQ(p0().tramos[1].fuente->Size, 14);
  // A name being typed is no name chosen yet.
  f->FontName->escribe("Ari");
  EXPECT_EQ(p0().tramos[1].fuente->Name, "Courier New");
  f->FontName->elige(f->FontName->Items.IndexOf("Arial"));
  EXPECT_EQ(p0().tramos[1].fuente->Name, "Arial");
  // The toolbar follows the selection.
  f->Editor->selecciona(0, 2);
  EXPECT_FALSE(f->BoldButton->Down);
  EXPECT_EQ(f->FontName->Text, "Courier New");
  f->Editor->selecciona(5, 1);
  EXPECT_TRUE(f->BoldButton->Down);
  EXPECT_EQ(f->FontSize->Text, "14");

  // Nothing selected: the default attributes, so the text without its own.
  f->Editor->selecciona(1, 0);
  f->ItalicButton->Click();
  EXPECT_TRUE(f->Editor->DefAttributes.Italic);
  EXPECT_FALSE(p0().tramos[1].fuente->Italic);
  EXPECT_TRUE(f->CurrText().Italic);

  // A size that is not a whole size of the spin button's range is refused by name and changes
  // nothing; an emptied field (a size being typed) changes nothing either, without a word.
  for (const auto& [texto, mensaje] :
       prueba_campos::deslices(prueba_campos::entero_de("Tamaño de letra", 1, 1638))) {
    SCOPED_TRACE(texto);
    registro.limpia();
    f->FontSize->escribe(texto);
    EXPECT_EQ(registro.avisos(),
              texto.empty() ? std::vector<std::string>{} : std::vector<std::string>{mensaje});
    EXPECT_EQ(ui::campo_marcado(*f->FontSize), !texto.empty());
    EXPECT_EQ(f->Editor->DefAttributes.Size, 8);
    EXPECT_EQ(p0().tramos[1].fuente->Size, 14);
  }
  registro.limpia();
  f->FontSize->escribe("1639");
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{prueba_campos::rechazo(
                                   "Tamaño de letra", "1639", "un número entero de 1 a 1638")});

  // Alignment (the buttons' tags) and bullets act on the paragraph.
  struct Caso {
    ui::ToolButton* boton;
    ui::AlineacionTexto alineacion;
  };
  for (const Caso& c : {Caso{f->CenterAlign, ui::AlineacionTexto::taCenter},
                        Caso{f->RightAlign, ui::AlineacionTexto::taRightJustify},
                        Caso{f->LeftAlign, ui::AlineacionTexto::taLeftJustify}}) {
    c.boton->Click();
    EXPECT_EQ(f->Editor->Paragraph().Alignment, c.alineacion);
    for (ui::ToolButton* b : {f->LeftAlign, f->CenterAlign, f->RightAlign})
      EXPECT_EQ(b->Down, b == c.boton);
  }
  f->BulletsButton->Click();
  EXPECT_TRUE(f->Editor->Paragraph().Numbering);

  // The font dialog starts from the selection's attributes.
  f->Editor->selecciona(4, 3);
  ui::Fuente elegida;
  elegida.Name = "Verdana";
  elegida.Size = 20;
  registro.fuentes.push_back(elegida);
  f->SelectFont();
  EXPECT_EQ(registro.de_clase(ui::ClasePedido::DialogoFuente)[0].fuente->Name, "Arial");
  EXPECT_EQ(p0().tramos[1].fuente->Name, "Verdana");
  EXPECT_EQ(f->FontSize->Text, "20");
}

TEST_F(EditorTexto, LasMarcasDeLaReglaFijanLasSangrias) {
  f->Editor->escribe("párrafo");
  EXPECT_EQ(f->FirstInd->Left, 2);
  EXPECT_EQ(f->RightInd->Left, 800 - 6 - 8);
  // The first-line marker dragged 40 pixels: 30 points, the other lines stay where they were.
  f->RulerItemMouseDown(f->FirstInd, 4);
  f->RulerItemMouseMove(f->FirstInd, 44);
  f->FirstIndMouseUp();
  EXPECT_FALSE(f->FDragging);
  EXPECT_EQ(f->Editor->Paragraph().FirstIndent, 30);
  EXPECT_EQ(f->Editor->Paragraph().LeftIndent, -30);
  EXPECT_EQ(f->FirstInd->Left, 42);
  EXPECT_EQ(f->LeftInd->Left, 2);
  // The right marker 40 pixels in: 30 points.
  f->RulerItemMouseDown(f->RightInd, 4);
  f->RulerItemMouseMove(f->RightInd, -36);
  f->RightIndMouseUp();
  EXPECT_EQ(f->Editor->Paragraph().RightIndent, 30);
  EXPECT_EQ(f->RightInd->Left, 746);
  // Moving without a press moves nothing.
  f->RulerItemMouseMove(f->LeftInd, 100);
  EXPECT_EQ(f->LeftInd->Left, 2);
}

TEST_F(EditorTexto, PortapapelesImpresionYLineaDeOrdenes) {
  f->Editor->escribe("copia esto");
  f->Editor->selecciona(0, 5);
  EXPECT_TRUE(f->EditCutItem->Enabled);
  f->EditCut();
  EXPECT_EQ(registro.texto_portapapeles(), "copia");
  EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{" esto"});
  EXPECT_FALSE(f->EditCopyItem->Enabled);
  EXPECT_TRUE(f->EditPasteItem->Enabled);
  f->Editor->selecciona(5, 0);
  f->EditPaste();
  EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{" estocopia"});
  // Without a window there is nothing to undo.
  EXPECT_FALSE(f->EditUndoItem->Enabled);

  // Printing: the print dialog first, then the text with the file name as the job's title.
  registro.respuestas.push_back(ui::mrCancel);
  f->FilePrint();
  EXPECT_TRUE(f->Editor->impresiones.empty());
  registro.respuestas.push_back(ui::mrOk);
  f->FilePrint();
  EXPECT_EQ(f->Editor->impresiones, std::vector<std::string>{"Untitled"});

  // The command line's file is opened when the window is shown; a missing one opens nothing and
  // is named, as the user gave it, in the editor's message.
  registro.limpia();
  report::ArchivoLineaOrdenes = host("falta.txt").string();
  f->Hide();
  f->Show();
  EXPECT_EQ(f->Caption, "Untitled - GOLT");
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"No se encuentra el archivo " + host("falta.txt").string()});
  escribe_bytes("orden.txt", "desde la orden\r\n");
  report::ArchivoLineaOrdenes = sistema("orden.txt");
  f->Hide();
  f->Show();
  EXPECT_EQ(f->Caption, "orden.txt - GOLT");
  EXPECT_EQ(f->Editor->Lines(), std::vector<std::string>{"desde la orden"});
}

TEST_F(EditorTexto, LaCajaAcercaDeMuestraLaMemoria) {
  EXPECT_EQ(report::formatea_miles(0), "");
  EXPECT_EQ(report::formatea_miles(7), "7");
  EXPECT_EQ(report::formatea_miles(999), "999");
  EXPECT_EQ(report::formatea_miles(1000), "1,000");
  EXPECT_EQ(report::formatea_miles(16318224), "16,318,224");

  escribe_bytes("meminfo",
                "MemTotal:       16000000 kB\nMemFree:         1000000 kB\n"
                "MemAvailable:    4000000 kB\nBuffers:          100 kB\n");
  escribe_bytes("meminfo_viejo",
                "MemTotal:  2000 kB\nMemFree:  500 kB\nBuffers: 100 kB\n"
                "Cached:  400 kB\n");
  const report::MemoriaSistema m = report::lee_memoria_sistema(host("meminfo").string());
  EXPECT_EQ(m.total_kb, 16000000);
  EXPECT_EQ(m.carga, 75);
  // Without "MemAvailable": free, buffers and cache are available.
  EXPECT_EQ(report::lee_memoria_sistema(host("meminfo_viejo").string()).carga, 50);
  EXPECT_EQ(report::lee_memoria_sistema(host("falta").string()).total_kb, 0);

  report::TAboutBox caja;
  caja.ActualizaMemoria(m);
  EXPECT_EQ(caja.PhysMemLabel->Caption, "Physical Memory Available to Windows:");
  EXPECT_EQ(caja.PhysMem->Caption, "16,000,000 KB");
  EXPECT_EQ(caja.FreeResLabel->Caption, "Memory in Use:");
  EXPECT_EQ(caja.FreeRes->Caption, "75 %");
  EXPECT_EQ(caja.ProductName->Caption, "Brenal , Dadeza v Oduviz");
  EXPECT_EQ(caja.OKButton->Caption, "Continuar");
  caja.Show();
  caja.OKButton->Click();
  EXPECT_EQ(caja.ModalResult, ui::mrOk);
  // The real machine's figures when shown.
  EXPECT_NE(caja.PhysMem->Caption, "16,000,000 KB");
}

}  // namespace
