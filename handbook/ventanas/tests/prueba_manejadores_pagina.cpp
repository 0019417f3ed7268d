// The main window's small handlers driven headlessly: the design-detail pictures of the steel
// durability page (which views a detail has, the side panel's width, the language's image code),
// the tab marking of every page control, the forwards of menu entries and buttons to the
// commands they stand for, the UC and HD catalogues of the program folder as shipped, "Datos
// Gen." and the grid the report menu acts on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/cadenas.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/menu.hpp"

namespace fs = std::filesystem;

namespace {

// Whether an item of the list holds `nombre` (the lists keep the files' names).
bool tiene(const ui::Cadenas& lista, const std::string& nombre) {
  for (int i = 0; i < lista.Count(); ++i)
    if (lista[i].find(nombre) != std::string::npos) return true;
  return false;
}

class ManejadoresPagina : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(350, "t");
    app::ArchivoTextos = sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    obra = raiz / "obra";
    fs::create_directories(obra / "Secciones" / "Auxiliar");
    fs::create_directories(obra / "Materiales");
    app::CarpetaProyectoActual = sistema(obra) + "\\";
  }
  void TearDown() override {
    app::FrameDatosGenerales = nullptr;
    app::DMGolt1 = nullptr;
    PruebaApp::TearDown();
  }

  std::vector<std::string> designaciones() {
    return prueba_app::filas(*v.ClientDataSet1, {"DenominacionPerfil"});
  }

  fs::path obra;
  app::TGOLTF1 v;
};

// The pictures of a detail: which views (1 to 3) exist decide which panels show and whether the
// side panel takes half the tab. A detail with the first two views keeps its side panel open
// (closing it would hide the second picture just loaded).
TEST_F(ManejadoresPagina, LasImagenesDeUnDetalleMuestranSusVistasYElPanelLateral) {
  struct Caso {
    const char* descripcion;
    const char* id_archivo;   // "IdImg" of the language file
    const char* id_imagenes;  // the code of the pictures' names
    std::vector<int> vistas;
    bool primera, segunda, tercera;
    int ancho_lateral;
  };
  const std::vector<Caso> casos{
      {"solo _1", "ENG", "ENG", {1}, true, false, false, 0},
      {"_1 y _3", "ENG", "ENG", {1, 3}, true, false, true, 320},
      {"_1 y _2", "ENG", "ENG", {1, 2}, true, true, false, 320},
      {"las tres", "ENG", "ENG", {1, 2, 3}, true, true, true, 320},
      {"IdImg vacío: ESP", "", "ESP", {1, 2, 3}, true, true, true, 320},
      {"otro código no vale", "FRA", "ESP", {1, 2, 3}, false, false, false, 0},
  };
  const fs::path origen =
      prueba_app::carpeta_datos() / "BitMaps" / "Durabilidad" / "DisegnoDetalles" / "ESP_1_1.GIF";
  int caso = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    const fs::path programa = raiz / ("programa" + std::to_string(++caso));
    const fs::path detalles = programa / "BitMaps" / "Durabilidad" / "DisegnoDetalles";
    fs::create_directories(detalles);
    for (int vista : c.vistas)
      fs::copy_file(origen, detalles / (std::string(c.id_imagenes) + "_7_" +
                                        std::to_string(vista) + ".GIF"));
    prueba_app::escribe(programa / "IDIOMAS" / "textos.txt",
                        std::string("[General]\r\nIdImg=") + c.id_archivo + "\r\n");
    CarpetaPrograma = sistema(programa);

    app::TGOLTF1 w;
    w.TabSheetDurabAcero5_->Width = 640;
    w.DisegnoDet2->Width = 111;
    w.MuestraDetalleDurabilidad(7);
    EXPECT_EQ(w.ImageDisegnoDet1_1->Picture.Empty(), !c.primera);
    EXPECT_EQ(w.DisegnoDet2_1->Visible, c.segunda);
    EXPECT_EQ(w.ImageDisegnoDet2_1->Picture.Empty(), !c.segunda);
    EXPECT_EQ(w.DisegnoDet2_2->Visible, c.tercera);
    EXPECT_EQ(w.ImageDisegnoDet2_2->Picture.Empty(), !c.tercera);
    EXPECT_EQ(w.DisegnoDet2->Width, c.ancho_lateral);
  }
}

// The previous and next buttons step through the details of the folder (wrapping) and show the
// pictures of the detail reached; the shipped detail 2 has three views, detail 1 only one.
TEST_F(ManejadoresPagina, LosBotonesDeDetalleAvanzanYRetrocedenMostrandoElDetalle) {
  v.TabSheetDurabAcero5_->Width = 601;  // half of it rounds to the even 300
  v.ToolButtonDisegnoDet2->Click();
  EXPECT_EQ(v.DetalleDurabilidad, 2);
  EXPECT_TRUE(v.DisegnoDet2_1->Visible);
  EXPECT_TRUE(v.DisegnoDet2_2->Visible);
  EXPECT_EQ(v.DisegnoDet2->Width, 300);
  v.ToolButtonDisegnoDet1->Click();
  EXPECT_EQ(v.DetalleDurabilidad, 1);
  EXPECT_FALSE(v.ImageDisegnoDet1_1->Picture.Empty());
  EXPECT_EQ(v.DisegnoDet2->Width, 0);
  v.ToolButtonDisegnoDet1->Click();  // from the first to the last
  EXPECT_EQ(v.DetalleDurabilidad, 4);
}

// A page change marks the new page's tab (40) after resetting the control's tabs (41): the code
// passed must name the control, or its other tabs would keep their old mark.
TEST_F(ManejadoresPagina, CadaCambioDePaginaMarcaLasPestanasDeSuControl) {
  struct Caso {
    ui::PageControl* paginas;
    int codigo;
  };
  const Caso casos[] = {{v.PageControl1, 0},      {v.PageControl2, 1},
                        {v.PageControlELU1, 2},   {v.PageControl4, 3},
                        {v.PageControl3, 6},      {v.PageControlFuego1, 9},
                        {v.PageControl5, 10},     {v.PageControlDurabAcero1, 11}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paginas->Name);
    ASSERT_GE(c.paginas->PageCount(), 2);
    for (int i = 0; i < c.paginas->PageCount(); ++i) c.paginas->Pages(i)->ImageIndex = 40;
    c.paginas->elige(1);
    for (int i = 0; i < c.paginas->PageCount(); ++i)
      EXPECT_EQ(c.paginas->Pages(i)->ImageIndex, i == 1 ? 40 : 41) << "page " << i;
  }
}

// The menu entries run the commands of their buttons: UC and HD load the shipped catalogues
// into the profile table with the H series' placement, UC refreshes the project's sections;
// UPE and UPN load what their buttons load.
TEST_F(ManejadoresPagina, LosCatalogosYLasOpcionesDeMenuCarganSusSeries) {
  prueba_app::escribe(obra / "Secciones" / "NUEVA.SEC", "");
  v.PerfilLaminado1Click();
  v.uc1->OnClick();
  std::vector<std::string> uc = designaciones();
  ASSERT_FALSE(uc.empty());
  EXPECT_EQ(uc.front().rfind("UC ", 0), 0u) << uc.front();
  EXPECT_EQ(v.ImagePerfiles->Left, 475);
  EXPECT_EQ(v.ImagePerfiles->Top, 16);
  EXPECT_EQ(v.ImagePerfiles->Width, 209);
  EXPECT_EQ(v.DefPerfilesVariables->Width, 400);
  EXPECT_FALSE(v.DefPerfilesVariables->Picture.Empty());
  EXPECT_TRUE(tiene(v.ListaSeccionesProyecto, "NUEVA"));
  v.ToolButton5Click();
  v.ToolButton12->Click();
  EXPECT_EQ(designaciones(), uc);

  v.ToolButton19->Click();
  const std::vector<std::string> hd = designaciones();
  ASSERT_FALSE(hd.empty());
  EXPECT_EQ(hd.front().rfind("HD ", 0), 0u) << hd.front();
  v.ToolButton5Click();
  v.HD1->OnClick();
  EXPECT_EQ(designaciones(), hd);

  for (auto [menu, boton] : {std::pair{v.UPE1, &app::TGOLTF1::ToolButton54Click},
                             std::pair{v.UPN1, &app::TGOLTF1::ToolButton55Click}}) {
    SCOPED_TRACE(menu->Caption);
    (v.*boton)();
    const std::vector<std::string> serie = designaciones();
    ASSERT_FALSE(serie.empty());
    v.ToolButton5Click();
    menu->OnClick();
    EXPECT_EQ(designaciones(), serie);
  }
}

// "Dat" sits at the right end of the ULS tool bar and runs "Datos Gen.": the general-data frame
// made when missing, its tab shown, active and marked.
TEST_F(ManejadoresPagina, DatAbreLosDatosGeneralesDelELU) {
  for (const ui::Control* c : v.ELUToolBar->Controls()) {
    if (c != v.ToolButton113) {
      EXPECT_LE(c->Left + c->Width, v.ToolButton113->Left) << c->Name;
    }
  }
  EXPECT_EQ(v.ToolButton113->Caption, "Dat");
  v.TabSheetELU0->TabVisible = false;
  v.ToolButton113->Click();
  ASSERT_NE(app::FrameDatosGenerales, nullptr);
  EXPECT_EQ(v.FindControl("FrameELU_01"), app::FrameDatosGenerales);
  EXPECT_TRUE(v.TabSheetELU0->TabVisible);
  EXPECT_EQ(v.PageControlELU1->ActivePage(), v.TabSheetELU0);
  EXPECT_EQ(v.PageControlELU1->ActivePageIndex(), 11);
  EXPECT_EQ(v.TabSheetELU0->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  // A second time the same frame serves.
  app::TFrameELU_0* marco = app::FrameDatosGenerales;
  v.PageControlELU1->SetActivePageIndex(0);
  v.DatosGen1->OnClick();
  EXPECT_EQ(app::FrameDatosGenerales, marco);
  EXPECT_EQ(v.PageControlELU1->ActivePage(), v.TabSheetELU0);
}

// "Apoyos/Secciones" shown with a project refreshes the section list and the grids' pick lists;
// without a project name nothing is read. A grid the report menus were not offered on still
// becomes the data module's grid on activation.
TEST_F(ManejadoresPagina, ApoyosSeccionesSeRefrescaConProyectoYLasRejillasSeActivan) {
  prueba_app::escribe(obra / "Secciones" / "PILAR.SEC", "");
  const int hoja7 = v.TabSheet7->PageIndex();
  v.PageControl2->elige(hoja7 == 0 ? 1 : 0);
  app::NombreProyecto.clear();
  v.PageControl2->elige(hoja7);
  EXPECT_FALSE(tiene(v.ListaSeccionesProyecto, "PILAR"));
  v.PageControl2->elige(hoja7 == 0 ? 1 : 0);
  app::NombreProyecto = "obra";
  v.PageControl2->elige(hoja7);
  EXPECT_TRUE(tiene(v.ListaSeccionesProyecto, "PILAR"));
  EXPECT_TRUE(tiene(v.DBGridGeom1->Columns[3].PickList, "PILAR"));

  app::TDMGolt1 modulo;
  app::DMGolt1 = &modulo;
  ASSERT_EQ(std::count(v.ElementosInforme.begin(), v.ElementosInforme.end(), v.DBGridApoyos1), 0);
  v.DBGridApoyos1->OnMouseActivate(ui::BotonRaton::mbLeft, 0, 1, 1);
  EXPECT_EQ(modulo.RejillaActiva, v.DBGridApoyos1);
  v.DBGrid3->OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);  // one offered the menus
  EXPECT_EQ(modulo.RejillaActiva, v.DBGrid3);
}

}  // namespace
