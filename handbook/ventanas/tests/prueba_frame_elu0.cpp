// The ULS general-data frame: layout, the general data read back (each row whole and within
// range, or refused by its description), the three pictures of a welded
// I section and of a section without webs, the report pieces and the image panels' widths.
// Interface texts are "t<n>" (98 web, 99 flange, 245 tube); messages "M<n>".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

namespace fs = std::filesystem;

class FrameELU0 : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(250, "t");
    app::MensajesUniones.Clear();
    for (int i = 0; i <= 300; ++i) app::MensajesUniones.Add(i == 0 ? "" : "M" + std::to_string(i));
    app::DataModule1 = &datos;
    app::DMGolt1 = &modulo;
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    fs::create_directories(raiz / "obra" / "Materiales");
    fs::create_directories(raiz / "obra" / "Secciones");
    frame = std::make_unique<app::TFrameELU_0>();
    app::FrameDatosGenerales = frame.get();
    const char* filas[][2] = {{"a", "10.00"}, {"Ly", "1.00"}, {"cy", "b"}, {"Lz", "1.00"},
                              {"cz", "c"}};
    ui::DataSet& d = *frame->ClientDataSetELU0;
    for (const auto& f : filas) {
      d.Append();
      d.FieldByName("Descrip").SetAsString(f[0]);
      d.FieldByName("Valor").SetAsString(f[1]);
      d.Post();
    }
  }
  void TearDown() override {
    app::FrameDatosGenerales = nullptr;
    frame.reset();
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = nullptr;
    PruebaApp::TearDown();
  }

  void fija_valor(int fila, const std::string& valor) {
    ui::DataSet& d = *frame->ClientDataSetELU0;
    d.SetRecNo(fila);
    d.Edit();
    d.FieldByName("Valor").SetAsString(valor);
    d.Post();
  }

  // SeccionPrincipal written to and read from its file: a welded I (h 400, b 200, tw 6, tf 10 mm,
  // S355 plates) or, with `sin_almas`, its two flanges alone.
  TSeccion& seccion(bool sin_almas) {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    TSeccion& s = *app::SeccionPrincipal;
    prueba_secciones::SeccionI i;
    i.con_alma = !sin_almas;
    prueba_secciones::escribe_y_lee_i_soldada(s, raiz / "obra", "I-V", i);
    app::ReconstruirTablaChapas = 1;
    return s;
  }

  static std::size_t trazos(const ui::Image& imagen) {
    ui::Picture copia;
    copia.Assign(imagen.Picture);
    return copia.Empty() ? 0 : copia.Bitmap()->Canvas()->trazos().size();
  }

  app::TDataModule1 datos;
  app::TDMGolt1 modulo;
  std::unique_ptr<app::TFrameELU_0> frame;
};

TEST_F(FrameELU0, DisponeLasRejillasYLosBotones) {
  frame->FormateaRejillas();
  ui::DBGrid& g = *frame->DBGrid1;
  ASSERT_EQ(g.Columns.Count(), 9);
  EXPECT_EQ(g.Columns[0].FieldName, "Parte");
  EXPECT_EQ(g.Columns[8].FieldName, "eta_");
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(g.Columns[i].Width, 70);
    EXPECT_EQ(g.Columns[i].Alignment, ui::AlineacionTexto::taCenter);
    EXPECT_FALSE(g.Columns[i].ReadOnly);
  }
  EXPECT_EQ(g.Columns[2].Color, ui::clMenuBar);
  EXPECT_NE(g.Columns[1].Color, ui::clMenuBar);
  EXPECT_EQ(g.Columns[1].PickList, (ui::Cadenas{"t98", "t99", "-"}));
  EXPECT_EQ(g.Columns[8].Title.Caption, "η");
  EXPECT_EQ(frame->PanelImg2->Width, 283);
  // The text routine: hints from the help keywords, captions from non-zero help contexts.
  frame->ToolButton1->HelpContext = 7;
  frame->FrameEnter();
  EXPECT_EQ(frame->ToolButton1->Hint, "M1");
  EXPECT_EQ(frame->ToolButton1->Caption, "M7");
  EXPECT_EQ(frame->ToolButton2->Hint, "M122");
  EXPECT_EQ(frame->ToolButton2->Caption, "Dibujar");
}

TEST_F(FrameELU0, LeeLosDatosGenerales) {
  struct Caso {
    std::vector<std::string> valores;  // rows 1..5
    double a, ly, lz, ay, az;
  };
  const Caso casos[] = {
      {{"10.00", "1.00", "b", "1.00", "c"}, 10.0, 1.0, 1.0, 0.34, 0.49},
      {{"2.5", "3", "a0", " 4.25 ", "d"}, 2.5, 3.0, 4.25, 0.13, 0.76},
      {{"2.5", "3", " a ", "4.25", "c"}, 2.5, 3.0, 4.25, 0.21, 0.49},
  };
  for (const Caso& c : casos) {
    for (int i = 0; i < 5; ++i) fija_valor(i + 1, c.valores[i]);
    double a, ly, lz, ay, az;
    app::LeeDatosGeneralesELU(a, ly, lz, ay, az);
    EXPECT_DOUBLE_EQ(a, c.a) << c.valores[0];
    EXPECT_DOUBLE_EQ(ly, c.ly);
    EXPECT_DOUBLE_EQ(lz, c.lz);
    EXPECT_DOUBLE_EQ(ay, c.ay) << c.valores[2];
    EXPECT_DOUBLE_EQ(az, c.az);
  }

  // Each length whole and above 0, each curve one of a0, a, b, c, d: a slip is refused naming
  // the row by its description, the grid marked.
  for (int fila : {1, 2, 4}) {
    const std::string nombre = fila == 1 ? "a" : fila == 2 ? "Ly" : "Lz";
    for (const auto& [texto, mensaje] : prueba_campos::deslices(prueba_campos::positivo(nombre))) {
      SCOPED_TRACE(nombre + " = \"" + texto + "\"");
      fija_valor(fila, texto);
      double a, ly, lz, ay, az;
      try {
        app::LeeDatosGeneralesELU(a, ly, lz, ay, az);
        ADD_FAILURE() << "read";
      } catch (const ui::CampoRechazado& e) {
        EXPECT_EQ(std::string(e.what()), mensaje);
      }
      EXPECT_TRUE(ui::campo_marcado(*frame->DBGridELU01));
    }
    fija_valor(fila, "1.00");
  }
  for (const char* curva : {"e", "b 0", "", "0.34"}) {
    fija_valor(5, curva);
    double a, ly, lz, ay, az;
    try {
      app::LeeDatosGeneralesELU(a, ly, lz, ay, az);
      ADD_FAILURE() << curva;
    } catch (const ui::CampoRechazado& e) {
      const std::string admite = "una curva: a0, a, b, c o d";
      EXPECT_EQ(std::string(e.what()), *curva == 0 ? prueba_campos::vacio("cz", admite)
                                                   : prueba_campos::rechazo("cz", curva, admite))
          << curva;
    }
  }
}

TEST_F(FrameELU0, DibujaLaSeccionEnteraSinAlmasYSoloLasAlmas) {
  TSeccion& s = seccion(false);
  frame->ToolButton2Click();
  ui::DataSet& t = *datos.ClientDataSetAlmas1;
  ASSERT_EQ(t.RecordCount(), 3);
  t.SetRecNo(2);
  EXPECT_EQ(t.FieldByName("Tipo").AsString(), "t98");
  const std::size_t entero = trazos(*frame->Image1), almas = trazos(*frame->Image2),
                    sin_almas = trazos(*frame->Image3);
  EXPECT_GT(almas, 0u);
  EXPECT_LT(almas, entero);
  EXPECT_LT(sin_almas, entero);
  // The marks are those of the file again.
  for (int n = 1; n <= s.datos.num_partes; ++n) EXPECT_FALSE(s.datos.partes[n].inactiva) << n;

  // A panel length that is no length: the button refuses it by its row, the pictures stay; entering
  // the grid redraws nothing and says nothing.
  fija_valor(1, "x");
  ui::servicios_registrados().limpia();
  frame->ToolButton2->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{prueba_campos::rechazo("a", "x", "un número mayor que 0")});
  frame->DBGridELU01Enter();
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_EQ(trazos(*frame->Image1), entero);
  fija_valor(1, "10.00");

  // Without webs: nothing to draw alone, and the section without webs is the whole one.
  seccion(true);
  frame->ToolButton2Click();
  EXPECT_LT(trazos(*frame->Image2), trazos(*frame->Image1));
  EXPECT_EQ(trazos(*frame->Image3), trazos(*frame->Image1));
}

TEST_F(FrameELU0, EnviaCincoPiezasYLasSobrescribeAlEnviarOtraVez) {
  app::TGOLTF1 ventana;
  app::GOLTF1 = &ventana;
  report::TFrArbolMemoria arbol;
  app::FrameArbolMemoria = &arbol;
  seccion(false);
  frame->ToolButton2Click();
  ventana.GroupBox1->Visible = false;
  ui::servicio_imagenes().guardados.clear();
  frame->ToolButton1Click();
  const fs::path memoria = raiz / "obra" / "Memoria";
  const std::vector<std::string> piezas = {"M105I.jpg", "M113I.jpg", "M114I.jpg", "M109I.html",
                                           "M112I.html"};
  // Pictures go through the image service (which records them here); pages are written.
  std::vector<std::string> imagenes;
  for (const auto& g : ui::servicio_imagenes().guardados) imagenes.push_back(g.archivo.filename().string());
  EXPECT_EQ(imagenes, (std::vector<std::string>{piezas[0], piezas[1], piezas[2]}));
  for (int i = 3; i < 5; ++i) EXPECT_TRUE(fs::exists(memoria / piezas[i])) << piezas[i];
  EXPECT_TRUE(ventana.GroupBox1->Visible);
  std::vector<std::string> hojas;
  for (ui::TreeNode* n : arbol.Nodos())
    if (n->Text.find('.') != std::string::npos) hojas.push_back(n->Text);
  EXPECT_EQ(hojas.size(), 5u);
  frame->ToolButton1Click();
  std::size_t archivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(memoria)) ++archivos;
  EXPECT_EQ(archivos, 2u);
  EXPECT_EQ(ui::servicio_imagenes().guardados.size(), 6u);
  hojas.clear();
  for (ui::TreeNode* n : arbol.Nodos())
    if (n->Text.find('.') != std::string::npos) hojas.push_back(n->Text);
  EXPECT_EQ(hojas.size(), 10u);
  app::FrameArbolMemoria = nullptr;
  app::GOLTF1 = nullptr;
}

TEST_F(FrameELU0, LosPanelesLateralesOcupanUnTercioDelPanel) {
  frame->Panel4->Width = 452;
  frame->Panel4Resize();
  EXPECT_EQ(frame->PanelImg1->Width, 150);
  EXPECT_EQ(frame->PanelImg3->Width, 150);
}

}  // namespace
