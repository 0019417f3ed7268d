// The messages data module: its message list read from a language file (literal headers and
// indirections), the report-path names of nested containers, and the grid, picture and chart
// popups of the main window sending pieces to the project's report folder, the clipboard and the
// preview, under a fixed clock. Checked against the files written (HTML pages parsed with
// python3's html.parser), the report tree, the recorded clipboard and chart requests, and the
// preview windows opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/navegador_memoria.hpp"
#include "ui/aplicacion.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;
using T = std::vector<std::string>;

// The smallest files each picture reader takes: a 32 x 16 JPEG frame header, a GIF header, an
// SVG root.
const std::string kJpeg("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x10\x00\x20\x01\x01\x11\x00\xFF\xD9", 17);
const std::string kGif("GIF89a\x20\x00\x10\x00\x00\x00\x00;", 13);
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"></svg>";

// Captions of a tree node and its ancestors, from the root.
T camino(const ui::TreeNode* n) {
  T r;
  for (; n != nullptr; n = n->Parent()) r.insert(r.begin(), n->Text);
  return r;
}

// The main window with the data module created after it (as the program start does), a project
// folder with its "Memoria", messages "M0" … "M230" and the clock fixed at 03/02 04:05:06.
class MenusInforme : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    ui::servicio_imagenes_sin_pantalla().portapapeles.clear();
    CarpetaPrograma = sistema(raiz);
    memoria = raiz / "obra" / "Memoria";
    fs::create_directories(memoria);
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    reloj = app::RelojInforme;
    app::RelojInforme = [] { return app::InstanteInforme{3, 2, 4, 5, 6}; };
    ventana = std::make_unique<app::TGOLTF1>();
    app::GOLTF1 = ventana.get();
    ventana->inicia();
    modulo = std::make_unique<app::TDMGolt1>();
    app::DMGolt1 = modulo.get();
    app::MensajesUniones.Clear();
    for (int i = 0; i <= 230; ++i) app::MensajesUniones.Add(i == 0 ? "" : "M" + std::to_string(i));
    ui::Application().acciones_modales.clear();
  }
  void TearDown() override {
    ui::Application().acciones_modales.clear();
    modulo.reset();
    app::DMGolt1 = nullptr;
    ventana.reset();
    app::GOLTF1 = nullptr;
    app::RelojInforme = reloj;
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    ui::servicio_imagenes_sin_pantalla().portapapeles.clear();
    PruebaApp::TearDown();
  }

  app::TGOLTF1& v() { return *ventana; }

  // A grid of two text columns and two records inside two nested pages of "Uniones": a tab sheet
  // of tag 1 captioned "Cap: Uno" and, inside it, one of tag 2 captioned "Dos".
  ui::DBGrid& rejilla_anidada(const std::string& nombre = "DBGridX") {
    auto* pc1 = v().CreaPaginasInternas(v().Uniones, "PaginasPrueba1");
    hoja1 = v().CreaPagina(pc1, "HojaCap", "Cap: Uno");
    hoja1->Tag = 1;
    auto* pc2 = v().CreaPaginasInternas(hoja1, "PaginasPrueba2");
    hoja2 = v().CreaPagina(pc2, "HojaSub", "Dos");
    hoja2->Tag = 2;
    auto* tabla = v().crea_componente<ui::DataSet>("TablaPrueba");
    prueba_app::abre_tabla_texto(*tabla, {"Elemento", "Valor"});
    for (const auto& [e, x] : {std::pair{"Viga", "1.5"}, std::pair{"Pilar & placa", "2"}}) {
      tabla->Append();
      tabla->FieldByName("Elemento").SetAsString(e);
      tabla->FieldByName("Valor").SetAsString(x);
      tabla->Post();
    }
    auto* fuente = v().crea_componente<ui::DataSource>("FuentePrueba");
    fuente->SetDataSet(tabla);
    auto* g = v().crea<ui::DBGrid>(nombre, hoja2, 0, 0, 300, 100);
    g->SetDataSource(fuente);
    return *g;
  }

  // Loads `imagen` from the file raiz/`archivo`, written with `bytes` first.
  void carga(ui::Picture& imagen, const std::string& archivo, const std::string& bytes) {
    escribe(raiz / archivo, bytes);
    imagen.LoadFromFile(sistema(raiz / archivo));
  }

  // Records the preview windows shown: caption, page, whether the page's file existed.
  std::vector<std::string>& registra_vistas() {
    ui::Application().acciones_modales.push_back([this](ui::Form& f) {
      auto& n = dynamic_cast<report::TQVnavigate&>(f);
      const std::string url = n.WebBrowser1->LocationURL();
      vistas.push_back(n.Parametros.at(0) + "|" + url + "|" +
                       (fs::exists(ruta_host(url)) ? "existe" : "falta"));
    });
    return vistas;
  }

  fs::path memoria;  // the project's report folder
  std::function<app::InstanteInforme()> reloj;
  std::unique_ptr<app::TGOLTF1> ventana;
  std::unique_ptr<app::TDMGolt1> modulo;
  ui::TabSheet* hoja1 = nullptr;
  ui::TabSheet* hoja2 = nullptr;
  std::vector<std::string> vistas;
};

// ------------------------------------------------------------------------------------------------
// Messages and captions

TEST_F(PruebaApp, LosMensajesSiguenLasIndireccionesYGuardanLasCabecerasLiterales) {
  escribe(raiz / "TEXTOS.TXT",
          "[MessagesUnions]\r\n"
          "1=Hola\r\n"
          "2=@Cab#Otra#clave\r\n"
          "3=#Otra#clave\r\n"
          "4=x#Otra#clave\r\n"
          "5=a#b\r\n"
          "6=a#b#c#d\r\n"
          "7=#Otra#falta\r\n"
          "8=a##b\r\n"
          "[Otra]\r\n"
          "clave=Valor de otra\r\n"
          "[MessagesUnions]\r\n");
  app::ArchivoTextos = sistema(raiz / "TEXTOS.TXT");
  app::TDMGolt1 modulo;
  modulo.CargaMensajesUniones();
  // A missing indirection gives an empty message; the list ends at the first missing key.
  EXPECT_EQ(app::MensajesUniones.Count(), 9);
  const T esperados{
      "", "Hola", "@Cab#Otra#clave", "Valor de otra", "Valor de otra", "a#b", "a#b#c#d",
      "", "a##b"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(app::MensajesUniones[i], esperados[i]) << i;
}

TEST_F(MenusInforme, LosMenusTomanSusTitulosYLosElementosDeLaVentanaSusMenus) {
  app::TDMGolt1& m = *modulo;
  EXPECT_EQ(prueba_app::titulos(m.PopupMenuDBGrid->Items),
            (T{"Enviar a Portapapeles", "Enviar al Informe", "Vista Preliminar"}));
  m.AplicaTitulosMenus();
  for (ui::PopupMenu* p : {m.PopupMenuDBGrid, m.PopupMenuImage, m.PopupMenuChart})
    EXPECT_EQ(prueba_app::titulos(p->Items), (T{"M83", "M84", "M85"}));
  // A language with fewer messages leaves the captions it lacks as they are.
  while (app::MensajesUniones.Count() > 85) app::MensajesUniones.Delete(85);
  app::MensajesUniones[84] = "Informe";
  m.VistaPreliminar1->Caption = "Vista Preliminar";
  m.AplicaTitulosMenus();
  EXPECT_EQ(prueba_app::titulos(m.PopupMenuDBGrid->Items),
            (T{"M83", "Informe", "Vista Preliminar"}));

  // The window was designed before the module: the module's creation gave its elements the
  // menus; the two charts with popups of their own keep them.
  EXPECT_EQ(v().DBGridFuego3->PopupMenuControl, m.PopupMenuDBGrid);
  EXPECT_EQ(v().ImageFuego1->PopupMenuControl, m.PopupMenuImage);
  EXPECT_EQ(v().ChartFuego1->PopupMenuControl, m.PopupMenuChart);
  EXPECT_EQ(v().PropHormChart2->PopupMenuControl, m.PopupMenuChart);
  EXPECT_EQ(v().Chart1->PopupMenuControl, v().PopupMenuChart1);

  // Activation records the element the menus act on.
  v().DurabDBGrid4->OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  v().ImageDisegnoDet1_1->OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  v().PropHormChart1->OnMouseDown(ui::BotonRaton::mbRight, 0, 1, 1);
  EXPECT_EQ(m.RejillaActiva, v().DurabDBGrid4);
  EXPECT_EQ(m.ImagenActiva, v().ImageDisegnoDet1_1);
  EXPECT_EQ(m.GraficoActivo, v().PropHormChart1);

  // Without the module the elements hold no menu of it.
  modulo.reset();
  app::DMGolt1 = nullptr;
  EXPECT_EQ(v().DBGridFuego3->PopupMenuControl, nullptr);
  EXPECT_EQ(v().Chart1->PopupMenuControl, v().PopupMenuChart1);
}

// ------------------------------------------------------------------------------------------------
// Report-path names

TEST_F(MenusInforme, ElNombreDeApartadoSubePorLosContenedores) {
  joints::TFrGoltUniones marco;
  // A page control "PC<nivel>" in `padre` with one sheet "H<nivel>" of tag `nivel`.
  auto hoja = [&marco](ui::Control* padre, int nivel, const std::string& titulo) {
    const std::string n = std::to_string(nivel);
    auto* pc = marco.crea<ui::PageControl>("PC" + n, padre, 0, 0, 10, 10);
    auto* h = marco.crea<ui::TabSheet>("H" + n, pc, 0, 0, 10, 10);
    h->SetPageControl(pc);
    h->Tag = nivel;
    h->Caption = titulo;
    return h;
  };
  auto* panel = marco.crea<ui::Panel>("Panel1", nullptr, 0, 0, 10, 10);
  auto* h1 = hoja(panel, 1, "Capítulo 1: Acero");
  auto* grupo = marco.crea<ui::GroupBox>("G", h1, 0, 0, 10, 10);
  auto* caja = marco.crea<ui::ScrollBox>("S", grupo, 0, 0, 10, 10);
  auto* h2 = hoja(caja, 2, "Sub");
  auto* grafico = marco.crea<ui::Chart>("C", h2, 0, 0, 10, 10);
  auto* barra = marco.crea<ui::ToolBar>("Barra", h2, 0, 0, 10, 10);

  using app::TDMGolt1;
  EXPECT_EQ(TDMGolt1::NombreApartado(grafico, 1), "Capítulo 1: Acero");
  EXPECT_EQ(TDMGolt1::NombreApartado(grafico, 2), "Sub");
  EXPECT_EQ(TDMGolt1::NombreApartado(grafico, 3), "No definido");
  h2->HelpContext = 7;
  EXPECT_EQ(TDMGolt1::NombreApartado(grafico, 2), "M7");
  h2->Hint = "Pista";
  EXPECT_EQ(TDMGolt1::NombreApartado(grafico, 2), "Pista");
  EXPECT_EQ(TDMGolt1::NombreApartado(barra, 1), "Tipo no soportado: TToolBar");
  EXPECT_EQ(TDMGolt1::NombreApartado(v().Uniones, 1), "No definido");
  EXPECT_EQ(TDMGolt1::NombreApartado(v().ToolBar8, 1), "Tipo no soportado: TToolBar");
}

// ------------------------------------------------------------------------------------------------
// Grids

TEST_F(MenusInforme, UnaRejillaSeEnviaComoPaginaHtmlConNombreSelladoYSuRutaEnElArbol) {
  ui::DBGrid& g = rejilla_anidada();
  g.Tag = 3;
  v().OfreceMenusInforme({&g});
  g.OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  v().GroupBox1->Visible = false;
  modulo->EnviaralInforme1->Click();

  const fs::path pagina = memoria / "DBGridX_Cap03_02_04_05_06.html";
  ASSERT_TRUE(fs::exists(pagina));
  EXPECT_TRUE(v().GroupBox1->Visible);
  const auto nodos = app::FrameArbolMemoria->Nodos();
  ASSERT_FALSE(nodos.empty());
  EXPECT_EQ(camino(nodos.back()),
            (T{"Cap: Uno", "Dos", "DBGridX", "DBGridX_Cap03_02_04_05_06.html"}));
  EXPECT_EQ(report::TFrArbolMemoria::Descripcion(nodos.back()), "");
  EXPECT_EQ(report::TFrArbolMemoria::Ruta(nodos.back()),
            app::CarpetaProyectoActual + "Memoria\\DBGridX_Cap03_02_04_05_06.html");
  if (prueba_app::hay_python()) {
    EXPECT_EQ(prueba_app::lee_html(pagina),
              "title=DBGridX_Cap03_02_04_05_06|th=Elemento|th=Valor|td=Viga|td=1.5|"
              "td=Pilar\u00A0&\u00A0placa|td=2");
  }

  // A second send in the same second writes a second piece beside the first.
  const std::string primera = lee(pagina);
  modulo->EnviaralInforme1->Click();
  EXPECT_EQ(lee(pagina), primera);
  EXPECT_TRUE(fs::exists(memoria / "DBGridX_Cap03_02_04_05_06_2.html"));
  EXPECT_EQ(app::FrameArbolMemoria->Nodos().back()->Text, "DBGridX_Cap03_02_04_05_06_2.html");
}

TEST_F(MenusInforme, ElTituloLimpioOcupaElNivelDeLaEtiqueta) {
  ui::DBGrid& g = rejilla_anidada();
  g.HelpContext = 7;
  app::MensajesUniones[7] = "Esfuerzos: N/M\\V";
  struct Caso {
    int etiqueta;
    T camino;
  };
  const std::string pieza = "Esfuerzos N_M_V_Cap03_02_04_05_06.html";
  const std::vector<Caso> casos{
      {0, {"Cap: Uno", "Dos", pieza}},
      {1, {"Esfuerzos N_M_V", "Dos", pieza}},
      {2, {"Cap: Uno", "Esfuerzos N_M_V", pieza}},
      {3, {"Cap: Uno", "Dos", "Esfuerzos N_M_V", pieza}},
  };
  for (const Caso& c : casos) {
    report::TFrArbolMemoria arbol;  // a tree of its own for each case
    app::FrameArbolMemoria = &arbol;
    fs::remove(memoria / pieza);
    g.Tag = c.etiqueta;
    const std::string archivo = modulo->EnviaRejillaInforme(g);
    EXPECT_EQ(archivo, app::CarpetaProyectoActual + "Memoria\\" + pieza);
    EXPECT_TRUE(fs::exists(memoria / pieza)) << c.etiqueta;
    EXPECT_EQ(camino(arbol.Nodos().back()), c.camino) << c.etiqueta;
    app::FrameArbolMemoria = nullptr;
  }
}

TEST_F(MenusInforme, LaRejillaVaAlPortapapelesComoTextoYALaVistaPrevia) {
  ui::DBGrid& g = rejilla_anidada();
  modulo->RejillaActiva = &g;
  modulo->EnviaraPortapapeles1->Click();
  EXPECT_EQ(ui::servicios_registrados().portapapeles_texto,
            "Elemento\tValor\t\r\nViga\t1.5\t\r\nPilar & placa\t2\t\r\n");

  registra_vistas();
  modulo->VistaPreliminar1->Click();
  EXPECT_EQ(vistas, T{"M223|" + app::CarpetaProyectoActual + "Memoria\\MiTmp.html|existe"});
  EXPECT_FALSE(fs::exists(memoria / "MiTmp.html"));
  EXPECT_TRUE(app::FrameArbolMemoria->Nodos().empty());

  // Without an active element the menus do nothing.
  modulo->RejillaActiva = nullptr;
  vistas.clear();
  modulo->VistaPreliminar1->Click();
  modulo->EnviaralInforme1->Click();
  EXPECT_TRUE(vistas.empty());
  EXPECT_TRUE(fs::is_empty(memoria));
}

// ------------------------------------------------------------------------------------------------
// Pictures

TEST_F(MenusInforme, LasImagenesRasterSeConviertenAJpegYLasVectorialesNo) {
  struct Caso {
    std::string archivo, bytes;
    bool convertible;
  };
  const std::vector<Caso> casos{
      {"a.jpg", kJpeg, true}, {"a.gif", kGif, true}, {"a.svg", kSvg, false}};
  ui::Picture vacia;
  EXPECT_FALSE(app::TDMGolt1::EsConvertibleAJPEG(vacia));
  for (const Caso& c : casos) {
    ui::Picture p;
    carga(p, c.archivo, c.bytes);
    EXPECT_EQ(app::TDMGolt1::EsConvertibleAJPEG(p), c.convertible) << c.archivo;
  }
}

TEST_F(MenusInforme, UnaImagenSeEnviaComoJpegOConSuGraficoTalCual) {
  ui::Image& imagen = *v().ImageFuego1;
  imagen.OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  EXPECT_EQ(modulo->ImagenActiva, &imagen);
  struct Caso {
    std::string fuente, bytes, pieza;
  };
  const std::vector<Caso> casos{{"f.jpg", kJpeg, "ImageFuego1_03_02_04_05_06.jpg"},
                                {"f.svg", kSvg, "ImageFuego1_03_02_04_05_06.svg"}};
  for (const Caso& c : casos) {
    carga(imagen.Picture, c.fuente, c.bytes);
    modulo->EnviaralInforme2->Click();
    EXPECT_EQ(lee(memoria / c.pieza), c.bytes) << c.pieza;
    const ui::TreeNode* n = app::FrameArbolMemoria->Nodos().back();
    EXPECT_EQ(camino(n), (T{c.pieza})) << c.pieza;
    EXPECT_EQ(report::TFrArbolMemoria::Descripcion(n), "ImageFuego1");
  }
}

TEST_F(MenusInforme, UnaImagenVaAlPortapapelesYALaVistaPrevia) {
  ui::Image& imagen = *v().ImageDisegnoDet1_1;
  modulo->ImagenActiva = &imagen;
  auto& copias = ui::servicio_imagenes_sin_pantalla().portapapeles;

  // A JPEG goes through "MiTmp.jpg" of the current folder and stays a JPEG.
  carga(imagen.Picture, "d.jpg", kJpeg);
  modulo->EnviaraPortapapeles2->Click();
  EXPECT_EQ(lee(raiz / "MiTmp.jpg"), kJpeg);
  ASSERT_EQ(copias.size(), 1u);
  EXPECT_EQ(copias[0].formato, ui::FormatoImagen::JPEG);

  // A vector picture goes as it is, and no "MiTmp.jpg" is left.
  carga(imagen.Picture, "d.svg", kSvg);
  modulo->EnviaraPortapapeles2->Click();
  EXPECT_FALSE(fs::exists(raiz / "MiTmp.jpg"));
  ASSERT_EQ(copias.size(), 2u);
  EXPECT_EQ(copias[1].formato, ui::FormatoImagen::SVG);

  registra_vistas();
  modulo->VistaPreliminar2->Click();
  EXPECT_EQ(vistas, T{"M224|" + app::CarpetaProyectoActual + "Memoria\\MiTmp.svg|existe"});
  EXPECT_FALSE(fs::exists(memoria / "MiTmp.svg"));
}

// ------------------------------------------------------------------------------------------------
// Charts

TEST_F(MenusInforme, ElMenuDeGraficosActuaSobreElUltimoGraficoPulsado) {
  auto& solicitudes = ui::exportador_graficos_sin_pantalla().solicitudes;
  v().ChartFuego1->Title.Text = {"Temperatura crítica: mu/0", "segunda"};
  v().ChartFuego2->OnMouseDown(ui::BotonRaton::mbLeft, 0, 5, 5);
  v().ChartFuego1->OnMouseDown(ui::BotonRaton::mbRight, 0, 5, 5);
  modulo->EnviaralInforme3->Click();

  const std::string pieza = "Temperatura crítica mu_0_03_02_04_05_06.svg";
  ASSERT_EQ(solicitudes.size(), 1u);
  EXPECT_EQ(solicitudes[0].grafico, "ChartFuego1");
  EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::SVG);
  EXPECT_EQ(solicitudes[0].archivo, memoria / pieza);
  const ui::TreeNode* n = app::FrameArbolMemoria->Nodos().back();
  EXPECT_EQ(camino(n), T{pieza});
  EXPECT_EQ(report::TFrArbolMemoria::Descripcion(n), "Temperatura crítica mu_0");

  // Clipboard and preview of the same chart.
  solicitudes.clear();
  modulo->EnviaraPortapapeles3->Click();
  registra_vistas();
  modulo->VistaPreliminar3->Click();
  ASSERT_EQ(solicitudes.size(), 2u);
  EXPECT_EQ(solicitudes[0].clase, ui::ExportadorGraficos::Solicitud::Clase::Portapapeles);
  EXPECT_EQ(solicitudes[1].archivo, memoria / "MiTmp.svg");
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].substr(0, 5), "M225|");
}

}  // namespace
