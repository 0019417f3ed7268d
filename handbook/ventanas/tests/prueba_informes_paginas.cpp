// Whole result pages sent to the report, driven on a main window: for each send button the pieces
// written to the project's "Memoria" folder, in order, with their report-tree paths and titles
// (messages are numbered "m<n>", so a name shows the entry it came from), the pictures saved as
// JPEG, the charts exported as SVG and the HTML pages read back. The section pages use frames
// placed where their handlers place them; the analysis pages a 6 m beam of the shipped template,
// calculated under 10 kN/m.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/estructura.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_elu::Entrada;

// Every test fills a result page, clicks its send button and compares the report tree, the saved
// pictures, the chart exports and the files with a list written by hand. Section pages need
// `seccion` and then a frame created and stored in the window's own pointer; analysis pages need
// `viga_calculada`, which leaves a solved model with a file name. The tree, the section and the
// picture and export records are reached through globals, so the fixture resets them around each
// test. Tests that send twice clear the tree in between when they want to see the second send
// alone.
class InformesPaginas : public PruebaPorticos {
 protected:
  void SetUp() override {
    PruebaPorticos::SetUp();
    // The largest number expected below is m311, within these 320.
    prueba_elu::mensajes_numerados(320);
    app::FrameArbolMemoria = &arbol;
    // These two records live outside the fixture, so entries left by earlier work would otherwise
    // be counted as this test's.
    ui::servicio_imagenes().guardados.clear();
    ui::exportador_graficos().solicitudes.clear();
  }
  void TearDown() override {
    app::FrameArbolMemoria = nullptr;
    // The fixture owns the section; deleting is harmless in tests that created none, as the
    // pointer is then null.
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = nullptr;
    PruebaPorticos::TearDown();
  }
  // Only the name is set, with no parts or materials, because the section pages are checked for
  // which pieces they send and not for their figures. A second call frees the earlier section.
  void seccion(const std::string& nombre) {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    app::SeccionPrincipal->datos.nombre = nombre;
  }
  std::vector<Entrada> entradas() const { return prueba_elu::entradas(arbol); }
  // The pictures saved since the last call: file names, each checked to be a JPEG.
  static std::vector<std::string> imagenes_guardadas() {
    return prueba_elu::imagenes_guardadas(true);
  }
  // The beam calculated, its model file `nombre`, the analysis page `pagina` active.
  void viga_calculada(const std::string& nombre, int pagina) {
    // The order matters: the beam must exist before it takes the load, and the load must be there
    // before the calculation.
    v.Vigadeunvano1->Click();
    v.TBCargaUniforme1->Click();
    v.ToolButton26Click();
    // Rows in the reactions table are the sign that the calculation produced results.
    ASSERT_FALSE(v.ClientDataSetRea1->IsEmpty());
    // The name is needed for sending, and the pieces are named after it without its extension:
    // "Viga-V.eDAT" gives "m254Viga-V.jpg".
    e().NombreArchivo = nombre;
    v.PageControl2->SetActivePageIndex(pagina);
    // Discards the pictures saved while building the beam, so each test starts counting from zero.
    imagenes_guardadas();
  }

  report::TFrArbolMemoria arbol;
};

TEST_F(InformesPaginas, LosBotonesEstanEnSusBarrasSinTaparOtrosYElDeTodasAlternaSuImagen) {
  EXPECT_EQ(v.ToolButton100->Caption, "Informe");
  const std::pair<ui::ToolButton*, ui::Control*> botones[] = {
      {v.ToolButton103, v.ToolBarELU11}, {v.ToolButton104, v.ToolBarELU13},
      {v.ToolButton111, v.ToolBar6}, {v.ToolButton112, v.ToolBar6}};
  for (const auto& [boton, barra] : botones) {
    ASSERT_NE(boton, nullptr);
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(boton->Parent(), barra) << boton->Name;
    // Unlike a check limited to buttons, this one takes in every control on the bar, panels and
    // separators included.
    for (const ui::Control* c : barra->Controls()) {
      if (c == boton) continue;
      EXPECT_TRUE(c->Left + c->Width <= boton->Left || boton->Left + boton->Width <= c->Left)
          << boton->Name << " " << c->Name;
    }
  }
  EXPECT_EQ(v.ToolButton103->Caption, "Informe");
  EXPECT_EQ(v.ToolButton104->Caption, "Informe");
  EXPECT_EQ(v.ToolButton111->Hint, "Pasar a Informe");
  // Right of "Grabar", the coordinates panel right of both.
  EXPECT_EQ(v.ToolButton111->Left, v.GrabaEstructura1->Left + v.GrabaEstructura1->Width);
  EXPECT_LT(v.ToolButton112->Left, v.PanelAnalisisXY1->Left);

  // The picture follows the state of the button: 1 while it is up, 2 while it is down.
  EXPECT_EQ(v.ToolButton112->ImageIndex, 1);
  v.ToolButton112->Click();
  EXPECT_TRUE(v.ToolButton112->Down);
  EXPECT_EQ(v.ToolButton112->ImageIndex, 2);
  v.ToolButton112->Click();
  EXPECT_FALSE(v.ToolButton112->Down);
  EXPECT_EQ(v.ToolButton112->ImageIndex, 1);
}

TEST_F(InformesPaginas, SinMarcoNiArchivoDeModeloLosBotonesNoHacenNada) {
  // A section is present, so what stops the first three buttons is the absent frame; the fourth
  // lacks a model file.
  seccion("I400");
  for (ui::ToolButton* b : {v.ToolButton100, v.ToolButton103, v.ToolButton104, v.ToolButton111})
    b->Click();
  EXPECT_TRUE(arbol.Nodos().empty());
  EXPECT_FALSE(v.GroupBox1->Visible);
  EXPECT_FALSE(fs::exists(obra / "Memoria"));
  EXPECT_TRUE(prueba_app::dialogos().empty());
}

TEST_F(InformesPaginas, LaPaginaDeTensionesEnviaTresImagenesYTresTablasSinMenosV) {
  seccion("I400-V");
  // The button finds the frame through this window member, so creating it without storing the
  // pointer would leave the send with nothing to do.
  v.FrameTensionesELS = v.crea<app::TFrameELU1>("FrameTensionesELS", v.Tensiones1, 0, 0,
                                                v.Tensiones1->Width, v.Tensiones1->Height);
  // The project has no "Memoria" folder yet: the send makes it.
  ASSERT_FALSE(fs::exists(obra / "Memoria"));
  v.ToolButton100->Click();
  const std::vector<std::string> ruta_raiz = {"ELS - I400", "Tensiones"};
  // Pictures hang directly from the page's node, while each table gets a third level named after
  // its own message.
  const auto en = [&](const std::string& tercero) {
    return std::vector<std::string>{ruta_raiz[0], ruta_raiz[1], tercero};
  };
  const std::vector<Entrada> esperadas = {
      {ruta_raiz, "m105I400.jpg", "m105"},   {ruta_raiz, "m106I400.jpg", "m106"},
      {ruta_raiz, "m107I400.jpg", "m107"},   {en("m108"), "m108I400.html", ""},
      {en("m109"), "m109I400.html", ""}, {en("m110"), "m110I400.html", ""}};
  EXPECT_EQ(entradas(), esperadas);
  EXPECT_EQ(imagenes_guardadas(),
            (std::vector<std::string>{"m105I400.jpg", "m106I400.jpg", "m107I400.jpg"}));
  ASSERT_NO_FATAL_FAILURE(
      prueba_elu::comprueba_paginas(obra / "Memoria", {"m108I400", "m109I400", "m110I400"}));
  EXPECT_TRUE(v.GroupBox1->Visible);

  // Again: the same files written anew, every entry added a second time (under the same
  // tree nodes).
  const fs::path tabla = obra / "Memoria" / "m108I400.html";
  const std::string antes = prueba_app::lee(tabla);
  prueba_app::escribe(tabla, "viejo");
  v.ToolButton100->Click();
  EXPECT_EQ(prueba_app::lee(tabla), antes);
  const std::vector<Entrada> dos_veces = entradas();
  EXPECT_EQ(dos_veces.size(), 2 * esperadas.size());
  // Occurrences are counted instead of comparing the order, because the second send's entries join
  // nodes that already hold those of the first.
  for (const Entrada& e : esperadas)
    EXPECT_EQ(std::count(dos_veces.begin(), dos_veces.end(), e), 2) << e;
  // The earlier reading emptied the list, so three means that the second send saved its pictures
  // again.
  EXPECT_EQ(imagenes_guardadas().size(), 3u);
}

TEST_F(InformesPaginas, LasPaginasDeInteraccionEnvianSusTablasYElGraficoComoSVG) {
  seccion("HEB300-V");
  app::MensajesUniones[115] = "Diagrama: NM";
  const struct {
    // The address of the window's pointer, so that the loop can store a new frame in the member
    // the button reads.
    app::TFrameELU_2** marco;
    ui::TabSheet* hoja;
    ui::ToolButton* boton;
    std::vector<int> tablas;  // before the chart
  } casos[] = {{&v.FrameMyVz, v.TabSheetELU11, v.ToolButton103, {277, 310, 311}},
               {&v.FrameMyMz, v.TabSheetELU13, v.ToolButton104, {277}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hoja->Caption);
    // Both cases share one tree and one export record; without clearing them the second would also
    // see the pieces of the first.
    arbol.TreeView1->Items.Clear();
    ui::exportador_graficos().solicitudes.clear();
    *c.marco = v.crea<app::TFrameELU_2>(c.hoja->Caption == "My-Vz (N=k)" ? "FrameMyVz" : "FrameMyMz",
                                        c.hoja, 0, 0, c.hoja->Width, c.hoja->Height - 30);
    ui::Chart& grafico = *(*c.marco)->ChartNM1;
    grafico.Title.Text.Clear();
    // Becomes "My_Mz  N=0.svg": the slash turns into an underscore and the colon into a space,
    // next to the one already there.
    grafico.Title.Text.Add("My/Mz: N=0");
    grafico.Title.Text.Add("segunda linea");
    c.boton->Click();

    const std::string ruta_raiz = "ELU - HEB300";
    std::vector<Entrada> esperadas;
    // For 277 this expects the path to end in "m277" and the file to be "m277HEB300.html",
    // untitled.
    for (int k : c.tablas) {
      const std::string t = "m" + std::to_string(k);
      esperadas.push_back({{ruta_raiz, c.hoja->Caption, t}, t + "HEB300.html", ""});
    }
    esperadas.push_back({{ruta_raiz, c.hoja->Caption, "Diagrama: NM"}, "My_Mz  N=0.svg", "Diagrama NM"});
    esperadas.push_back(
        {{ruta_raiz, c.hoja->Caption, "Diagrama: NM"}, "Diagrama: NMHEB300.html", ""});
    EXPECT_EQ(entradas(), esperadas);
    const auto& solicitudes = ui::exportador_graficos().solicitudes;
    ASSERT_EQ(solicitudes.size(), 1u);
    EXPECT_EQ(solicitudes[0].archivo, obra / "Memoria" / "My_Mz  N=0.svg");
    EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::SVG);
    EXPECT_TRUE(fs::exists(obra / "Memoria" / "Diagrama: NMHEB300.html"));
    // The chart leaves as an export request only, never as a saved picture.
    EXPECT_TRUE(imagenes_guardadas().empty());
  }
}

TEST_F(InformesPaginas, ConElBotonDeTodasArribaSoloSeEnviaLaPaginaActivaYSigueActiva) {
  // Index 2 is the page "Cargas". The model's name keeps its "-V" here, whereas the section pages
  // drop it.
  viga_calculada("Viga-V.eDAT", 2);
  v.ToolButton111->Click();
  const std::string ruta_raiz = "Análisis - Viga-V";
  EXPECT_EQ(entradas(),
            (std::vector<Entrada>{{{ruta_raiz, "Cargas"}, "m254Viga-V.jpg", "m254"},
                                  {{ruta_raiz, "Cargas", "m255"}, "m255Viga-V.html", ""}}));
  EXPECT_EQ(imagenes_guardadas(), std::vector<std::string>{"m254Viga-V.jpg"});
  EXPECT_EQ(v.PageControl2->ActivePageIndex(), 2);
  EXPECT_TRUE(v.GroupBox1->Visible);

  // "Esfuerzos": the diagram on show, titled by the picture's help context.
  arbol.TreeView1->Items.Clear();
  v.PageControl2->SetActivePageIndex(3);
  // Choosing Vz decides the single picture sent, m257; the other two diagrams, m256 and m258, stay
  // out while only the active page goes.
  v.ToolButton36Click();  // Vz
  v.ToolButton111->Click();
  EXPECT_EQ(entradas(),
            (std::vector<Entrada>{{{ruta_raiz, "Esfuerzos"}, "m257Viga-V.jpg", "m257"},
                                  {{ruta_raiz, "Esfuerzos", "m259"}, "m259Viga-V.html", ""}}));
}

TEST_F(InformesPaginas, TodasLasPaginasDeAnalisisSinMomentosDeReaccionMientrasSeanCero) {
  // The doubled extension must vanish whole: the pieces are named "Viga", not "Viga.eDAT".
  viga_calculada("Viga.eDAT.eDAT", 4);
  // Pressed down, this button makes the next send cover all the analysis pages.
  v.ToolButton112->Click();
  v.ToolButton111->Click();
  const std::string ruta_raiz = "Análisis - Viga";
  // Builds one expected entry: 252 as a table gives "m252Viga.html" under its own third level, 254
  // as a picture gives "m254Viga.jpg" under the page, titled "m254".
  const auto pieza = [&](const char* pagina, int k, bool tabla) {
    const std::string t = "m" + std::to_string(k);
    return tabla ? Entrada{{ruta_raiz, pagina, t}, t + "Viga.html", ""}
                 : Entrada{{ruta_raiz, pagina}, t + "Viga.jpg", t};
  };
  // Seventeen pieces, eleven pictures and six tables. The geometry picture alone has no message
  // prefix in its file name, and 262 is absent because the beam's reaction moments are zero.
  std::vector<Entrada> esperadas = {
      {{ruta_raiz, "Geometría"}, "Viga.jpg", "m251"}, pieza("Apoyos/Secciones", 252, true),
      pieza("Apoyos/Secciones", 253, true),         pieza("Cargas", 254, false),
      pieza("Cargas", 255, true),                   pieza("Esfuerzos", 256, false),
      pieza("Esfuerzos", 257, false),               pieza("Esfuerzos", 258, false),
      pieza("Esfuerzos", 259, true),                pieza("Reacciones", 260, false),
      pieza("Reacciones", 261, false),              pieza("Reacciones", 263, true),
      pieza("Desplazamientos", 264, false),         pieza("Desplazamientos", 265, false),
      pieza("Desplazamientos", 266, false),         pieza("Desplazamientos", 267, false),
      pieza("Desplazamientos", 268, true)};
  EXPECT_EQ(entradas(), esperadas);
  EXPECT_EQ(imagenes_guardadas(),
            (std::vector<std::string>{"Viga.jpg", "m254Viga.jpg", "m256Viga.jpg", "m257Viga.jpg",
                                      "m258Viga.jpg", "m260Viga.jpg", "m261Viga.jpg",
                                      "m264Viga.jpg", "m265Viga.jpg", "m266Viga.jpg",
                                      "m267Viga.jpg"}));
  // The send goes through the other pages, yet the one that was active must be active again
  // afterwards.
  EXPECT_EQ(v.PageControl2->ActivePageIndex(), 4);
  ASSERT_NO_FATAL_FAILURE(
      prueba_elu::comprueba_paginas(obra / "Memoria", {"m252Viga", "m259Viga", "m263Viga"}));

  // A support with a moment reaction: its picture follows Fx and Fz.
  ui::DataSet& reacciones = *v.ClientDataSetRea1;
  reacciones.Last();
  reacciones.Edit();
  // The new value belongs to the row being edited and is stored by Post. One moment other than
  // zero is enough to bring in the picture.
  reacciones.FieldByName("M [kNm]").SetAsString("12.50");
  reacciones.Post();
  arbol.TreeView1->Items.Clear();
  v.ToolButton111->Click();
  std::vector<Entrada> con_momentos = esperadas;
  // Position 11, counting from zero, holds table 263, so picture 262 lands between 261 and that
  // table.
  con_momentos.insert(con_momentos.begin() + 11, pieza("Reacciones", 262, false));
  EXPECT_EQ(entradas(), con_momentos);
}

}  // namespace
