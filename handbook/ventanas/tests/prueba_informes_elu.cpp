// The report buttons of the ULS pages, driven on a main window: the pieces each button writes to
// the project's "Memoria" folder, in order, and the report-tree entries they add (path of three
// titles, file, title). The section is the welded I girder of the shared builder; interface texts
// are numbered "t<n>" and messages "m<n>", so a path or title shows the numbers it was built from.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_elu::Entrada;

// Each test clicks report buttons on a real main window and compares what they leave behind:
// entries in a report tree, pictures saved, chart exports requested and files on disk. The fixture
// owns the tree and lends it to the application through a global pointer for the length of one
// test. A test first calls `seccion`, then the button that runs a check, and only then the report
// button, because without a check the report has nothing to send. The tree accumulates entries
// until it is cleared, while the list of saved pictures starts afresh at each reading.
class InformesELU : public PruebaELU {
 protected:
  // The highest numbers expected below are t244 and m277, so 300 of each cover them; a test that
  // expects a higher number needs a larger count here.
  InformesELU() : PruebaELU({.textos = 300, .si_no = false, .mensajes = 300}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    CarpetaPrograma = sistema(copia_programa("normas"));
    // A borrowed address: the tree is a member of the fixture, so TearDown resets the pointer and
    // deletes nothing.
    app::FrameArbolMemoria = &arbol;
  }
  void TearDown() override {
    app::FrameArbolMemoria = nullptr;
    PruebaELU::TearDown();
  }

  // Must run before any button is clicked. The name passed in ends up in tree paths and file
  // names, which is why some tests give it the ending "-V".
  void seccion(const std::string& nombre) {
    prueba_secciones::SeccionI i;
    i.anchos_libres = true;
    prueba_elu::seccion_i(obra, nombre, i, "GEN");
    abre_elu();
  }

  std::vector<Entrada> entradas() const { return prueba_elu::entradas(arbol); }
  static std::vector<std::string> imagenes_guardadas() { return prueba_elu::imagenes_guardadas(); }

  report::TFrArbolMemoria arbol;
};

TEST_F(InformesELU, LosBotonesDeInformeEstanEnLasBarrasDeSusPestanasConTitulo) {
  // The last pair takes its bar from a neighbouring button, and yields null if that button is
  // missing, so the assertion in the loop reports it instead of the test crashing.
  const std::pair<ui::ToolButton*, ui::Control*> botones[] = {
      {ventana.ToolButton85, ventana.ToolBarELU2}, {ventana.ToolButton88, ventana.ToolBarELU3},
      {ventana.ToolButton89, ventana.ToolBarELU4}, {ventana.ToolButton91, ventana.ToolBarELU5},
      {ventana.ToolButton93, ventana.ToolBarELU6}, {ventana.ToolButton96, ventana.ToolBarELU7},
      {ventana.ToolButton98, ventana.ToolBarELU10},
      {ventana.ToolButton80, ventana.ToolButton81 ? ventana.ToolButton81->Parent() : nullptr}};
  for (const auto& [boton, barra] : botones) {
    ASSERT_NE(boton, nullptr);
    ASSERT_NE(barra, nullptr) << boton->Name;
    EXPECT_EQ(boton->Parent(), barra) << boton->Name;
    EXPECT_EQ(boton->Caption, "Informe") << boton->Name;
    // Beside the buttons already on the bar, not over them.
    for (const ui::Control* c : barra->Controls()) {
      if (c == boton || c->tipo() != ui::Tipo::ToolButton) continue;
      // Only horizontal extents are compared, and touching edges pass: a button at 0 with width 50
      // allows another one starting at 50.
      EXPECT_TRUE(c->Left + c->Width <= boton->Left || boton->Left + boton->Width <= c->Left)
          << boton->Name << " " << c->Name;
    }
  }
}

TEST_F(InformesELU, SinComprobacionElBotonDeInformeNoHaceNada) {
  seccion("S1");
  for (ui::ToolButton* b : {ventana.ToolButton85, ventana.ToolButton88, ventana.ToolButton89,
                            ventana.ToolButton91, ventana.ToolButton93, ventana.ToolButton96,
                            ventana.ToolButton98})
    b->Click();
  EXPECT_TRUE(prueba_app::dialogos().empty());
  EXPECT_TRUE(arbol.Nodos().empty());
  // Capitals, because that is the name under which a send creates the folder.
  EXPECT_FALSE(fs::exists(obra / "MEMORIA"));
  EXPECT_FALSE(ventana.GroupBox1->Visible);
}

TEST_F(InformesELU, ElInformeDeNRdTraccionEscribeSusSeisPiezasEnOrdenYCreaMemoria) {
  seccion("S1");
  ventana.ToolButton82->Click();  // the check itself, on its tab
  ASSERT_NE(ventana.FrameNRdTraccion, nullptr);
  // The result is discarded on purpose: it drops the pictures saved while checking, so the later
  // list holds just those of the report.
  imagenes_guardadas();
  ASSERT_FALSE(fs::exists(obra / "Memoria"));

  ventana.ToolButton85->Click();
  // The folder is created with the name in capitals; the pieces go into it all the same.
  std::vector<std::string> carpetas;
  // Names are listed instead of asking whether the path exists, since a file system that ignores
  // case would accept either spelling.
  for (const fs::directory_entry& e : fs::directory_iterator(obra))
    carpetas.push_back(e.path().filename().string());
  EXPECT_NE(std::find(carpetas.begin(), carpetas.end(), "MEMORIA"), carpetas.end());

  const std::vector<std::string> ruta = {"t231 S1", "t230", "t232"};
  // The order is that of sending, not of the numbers in the names: 4, 1, 2, 5, 6, 3. Pictures
  // carry a title, pages an empty one.
  const std::vector<Entrada> esperadas = {
      {ruta, "S1.NuTrac4.jpg", "t60"},  {ruta, "S1.NuTrac_1.html", ""},
      {ruta, "S1.NuTrac_2.html", ""},   {ruta, "S1.NuTrac_5.jpg", "t243"},
      {ruta, "S1.NuTrac_6.jpg", "t244"}, {ruta, "S1.NuTrac_3.html", ""}};
  EXPECT_EQ(entradas(), esperadas);
  EXPECT_EQ(imagenes_guardadas(),
            (std::vector<std::string>{"S1.NuTrac4.jpg", "S1.NuTrac_5.jpg", "S1.NuTrac_6.jpg"}));
  ASSERT_NO_FATAL_FAILURE(
      prueba_elu::comprueba_paginas(obra / "MEMORIA", {"S1.NuTrac_1", "S1.NuTrac_2", "S1.NuTrac_3"}));
  EXPECT_TRUE(ventana.GroupBox1->Visible);

  // Again: the files are written anew and the entries added a second time.
  const fs::path resultado = obra / "MEMORIA" / "S1.NuTrac_1.html";
  const std::string antes = prueba_app::lee(resultado);
  // A marker text replaces the page, so equality afterwards proves that the second send rewrote
  // the file with the same content.
  prueba_app::escribe(resultado, "viejo");
  ventana.ToolButton85->Click();
  EXPECT_EQ(prueba_app::lee(resultado), antes);
  std::vector<Entrada> dos_veces = esperadas;
  // Six entries become twelve: nothing is merged or replaced.
  dos_veces.insert(dos_veces.end(), esperadas.begin(), esperadas.end());
  EXPECT_EQ(entradas(), dos_veces);
}

TEST_F(InformesELU, LaPaginaDeClaseQuitaMenosVDelNombreEImprimeELULoConserva) {
  seccion("IPE300-V");
  fs::create_directories(obra / "Memoria");
  ventana.ToolButton82->Click();
  // The case chosen here supplies the text after "Esfuerzo: " in the picture's title.
  ventana.RadioGroupELU1->ItemIndex = 0;
  ventana.ClasedelaSeccion1Click();
  imagenes_guardadas();
  arbol.TreeView1->Items.Clear();

  ventana.ToolButton80->Click();
  const std::string clase = ventana.LabelELU2->Caption;
  // An empty class would let a path ending in " = " match without showing anything.
  ASSERT_FALSE(clase.empty());
  // "IPE300-V" appears as "IPE300" both in the path and in the file names of this page.
  const std::vector<std::string> ruta = {ventana.ELU_1->Caption + " - IPE300",
                                         ventana.ELUTabSheet1->Caption + " = " + clase};
  const std::string caso = ventana.RadioGroupELU1->Items[0];
  EXPECT_EQ(entradas(), (std::vector<Entrada>{{ruta, "m111IPE300.jpg", "m31 - Esfuerzo: " + caso},
                                              {ruta, "m111IPE300.html", ""}}));
  EXPECT_EQ(imagenes_guardadas(), std::vector<std::string>{"m111IPE300.jpg"});
  EXPECT_TRUE(fs::exists(obra / "Memoria" / "m111IPE300.html"));

  arbol.TreeView1->Items.Clear();
  ventana.ToolButton85->Click();
  const std::vector<Entrada> e = entradas();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0], (Entrada{{"t231 IPE300-V", "t230", "t232"}, "IPE300-V.NuTrac4.jpg", "t60"}));
}

TEST_F(InformesELU, LaPaginaNMyEnviaElPandeoElGraficoYLaTablaDelDiagrama) {
  seccion("I400-V");
  fs::create_directories(obra / "Memoria");
  // A text with a colon shows where it is kept and where it goes: the tree path and the HTML name
  // keep it, the entry titles read "Diagrama N-My".
  app::MensajesUniones[115] = "Diagrama: N-My";
  ventana.ToolButton79->Click();
  ASSERT_NE(ventana.FrameInteraccion, nullptr);
  ui::Chart& grafico = *ventana.FrameInteraccion->ChartNM1;
  // The first title line names the SVG: "/" turns into "_" and ":" into a space, so "N/My: I400"
  // gives "N_My  I400.svg" with two spaces. The second line must leave no trace in the name.
  grafico.Title.Text[0] = "N/My: I400";
  grafico.Title.Text.Add("segunda linea");
  ui::exportador_graficos().solicitudes.clear();

  ventana.ToolButton98->Click();
  const std::string raiz_arbol = ventana.ELU_1->Caption + " - I400";
  const std::string pagina = ventana.TabSheetELU10->Caption;
  EXPECT_EQ(entradas(),
            (std::vector<Entrada>{{{raiz_arbol, pagina, "m277"}, "m277I400.html", ""},
                                  {{raiz_arbol, pagina, "Diagrama: N-My"}, "N_My  I400.svg",
                                   "Diagrama N-My"},
                                  {{raiz_arbol, pagina, "Diagrama: N-My"},
                                   "Diagrama: N-MyI400.html", "Diagrama N-My"}}));
  // The chart is checked through the recorded export request, its path and format, and not through
  // a file on disk.
  const auto& solicitudes = ui::exportador_graficos().solicitudes;
  ASSERT_EQ(solicitudes.size(), 1u);
  EXPECT_EQ(solicitudes[0].archivo, obra / "Memoria" / "N_My  I400.svg");
  EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::SVG);
  for (const char* archivo : {"m277I400.html", "Diagrama: N-MyI400.html"})
    EXPECT_TRUE(fs::exists(obra / "Memoria" / archivo)) << archivo;
}

}  // namespace
