// The main window's start, activation and closing and its plain handlers, driven headlessly: the
// program started as main() starts it (every window created) over a program folder of fixtures,
// or the window alone where its creation is enough. Checked against the window's states, the
// requests recorded by the headless services and the chart exporter, and the files written.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/navegador_memoria.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/grafico.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::titulos;

// The only part that varies is message 1, so a test can rewrite the file and see whether it was
// read again. Each RichEdit block ends at its EOCab line, which is not part of the text:
// AcercaDe.RichEdit1 yields one line, not two.
std::string textos_idioma(const std::string& mensaje1) {
  return "[Titulo]\r\nGOLT prueba\r\n"
         "[AcercaDe.RichEdit1]\r\nAcerca de GOLT\r\nEOCab\r\n"
         "[Creditos1F.RichEdit1]\r\nAutores\r\nEOCab\r\n"
         "[MessagesUnions]\r\n1=" +
         mensaje1 + "\r\n";
}

// A fresh program folder (language file, national parameters) that is also the current folder.
class VentanaPrincipalArranque : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    // The base runs first because the lines below build their paths on its raiz.
    PruebaAppArrancada::SetUp();
    // The exporter's request list is shared by the whole test program, so it is emptied both here
    // and in TearDown; a request left by another test would break the exact counts checked below.
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    escribe(raiz / "IDIOMAS" / "TEXTOS.TXT", textos_idioma("Uno"));
    // Without the recursive option, fs::copy takes only the files directly inside Normas; a
    // fixture placed in a subfolder would not arrive. It also throws if a target file already
    // exists.
    fs::copy(prueba_app::carpeta_datos() / "Normas", raiz / "Normas");
    // Kept without a trailing separator: the expected paths are formed by appending
    // "\\IDIOMAS\\TEXTOS.TXT" or "\\GOLT.pdf" to it.
    CarpetaPrograma = sistema(raiz);
    // The language texts are applied already: the activation leaves them be.
    app::TextoPanelPropiedades = "Propiedades";
  }
  void TearDown() override {
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    PruebaAppArrancada::TearDown();
  }
  // Starts the program and shows its main window (its first activation).
  app::TGOLTF1& arranca() {
    // This has to come before Show, because it is what gives app::GOLTF1 its window. The reference
    // returned is to that global window, which the fixture does not own.
    app::arranca_programa();
    app::GOLTF1->Show();
    return *app::GOLTF1;
  }
};

TEST_F(VentanaPrincipalArranque, LaSegundaActivacionNoCreaNadaReleeLosMensajesYMantieneElProyecto) {
  app::TGOLTF1& v = arranca();
  ASSERT_EQ(app::VentanaInicializada, 1);
  ASSERT_NE(app::SeccionPrincipal, nullptr);
  // The addresses are saved now and compared after the second activation; an object created again
  // would show up as a different pointer.
  TEstructura* estructura = app::EstructuraPrincipal;
  TSeccion* secciones[] = {app::SeccionPrincipal, app::SeccionGenerica, app::SeccionParametrica};
  app::TFrameCreditos1* creditos = app::FrameCreditos;
  ASSERT_NE(estructura, nullptr);
  EXPECT_NE(secciones[1], nullptr);
  EXPECT_NE(secciones[2], nullptr);
  EXPECT_EQ(app::SeccionPrincipal->materiales.archivo_idioma,
            sistema(raiz) + "\\IDIOMAS\\TEXTOS.TXT");
  ASSERT_NE(creditos, nullptr);
  EXPECT_EQ(creditos->Label1->Caption, "GOLT prueba");
  // The row counts are checked again after the second activation, where a repeated fill that
  // appended its rows would give 20 and 22 instead of 10 and 11.
  EXPECT_EQ(v.DataSetPortTipo1->RecordCount(), 10);
  EXPECT_EQ(v.DataSetPortTipo2->RecordCount(), 11);
  EXPECT_EQ(app::ArchivoTextos, sistema(raiz) + "\\IDIOMAS\\TEXTOS.TXT");
  // The language file defines only message 1, yet the count is 2: the list is indexed by message
  // number from 0, so entry 0 exists ahead of it.
  EXPECT_EQ(app::MensajesUniones.Count(), 2);
  EXPECT_EQ(app::MensajesUniones[1], "Uno");
  EXPECT_EQ(app::AcercaDe1->RichEdit1->Lines.Count(), 1);
  EXPECT_FALSE(v.Generador1->Visible);
  EXPECT_FALSE(v.CajnMixto1->Visible);
  for (int i = 0; i < v.PageControl1->PageCount(); ++i) {
    EXPECT_FALSE(v.PageControl1->Pages(i)->TabVisible) << i;
    EXPECT_EQ(v.PageControl1->Pages(i)->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_NORMAL) << i;
  }
  EXPECT_FALSE(v.TabSheetELU0->TabVisible);
  EXPECT_FALSE(v.Tensiones1->TabVisible);

  // A project is opened, the language file and the bar length change, another window comes to
  // the front and the main window is activated again.
  app::ProyectoAbierto = 1;
  // Only message 1 changes, from "Uno" to "Otra", so finding the new text further down proves that
  // the activation read the file again and did not keep the first list.
  escribe(raiz / "IDIOMAS" / "TEXTOS.TXT", textos_idioma("Otra"));
  app::ConfigF->LabeledEdit1->Text = "2.5";
  v.DataSetPortTipo1->First();
  app::AcercaDe1->Show();
  v.Show();
  EXPECT_TRUE(v.Active());
  EXPECT_EQ(app::EstructuraPrincipal, estructura);
  EXPECT_EQ(app::SeccionPrincipal, secciones[0]);
  EXPECT_EQ(app::SeccionGenerica, secciones[1]);
  EXPECT_EQ(app::SeccionParametrica, secciones[2]);
  EXPECT_EQ(app::FrameCreditos, creditos);
  EXPECT_EQ(v.DataSetPortTipo1->RecordCount(), 10);
  EXPECT_EQ(v.DataSetPortTipo2->RecordCount(), 11);
  EXPECT_EQ(app::MensajesUniones[1], "Otra");
  EXPECT_EQ(app::ProyectoAbierto, 1);
  EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 2.5);

  // A bar length that is not a number is 1.
  app::ConfigF->LabeledEdit1->Text = "dos";
  // Another window has to take the activation first, so that the Show that follows is a real
  // change of active window and the edit's text is read again.
  app::AcercaDe1->Show();
  v.Show();
  EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 1.0);
}

TEST_F(VentanaPrincipalArranque, LasTablasDeTiposDePorticoLlevanLaCondicionFijaEnSusApoyos) {
  // Set before the start because the support tables are filled during it; a later change would not
  // be in the rows read below.
  app::TextoApoyoDefecto = "Empotrado";
  app::TGOLTF1& v = arranca();
  // Each row is its three columns joined by "|". The five geometry and stiffness rows have a value
  // and no condition, as in "h1 [m]|50000|"; the six spring rows have an empty value and the
  // condition, as in "KX1 [kN/m]||Empotrado". Together they make the 11 records counted in the
  // previous test.
  EXPECT_EQ(prueba_app::filas(*v.DataSetPortTipo2, {"Variable", "Valor", "CondApoyo"}),
            (std::vector<std::string>{
                "h1 [m]|50000|", "h2 [m]|30000|", "l [m]|100000|", "EIp [kNm2]|25600|",
                "EIv [kNm2]|240100|", "KX1 [kN/m]||Empotrado", "KY1 [kN/m]||Empotrado",
                "KR1 [kN/m]||Empotrado", "KX2 [kN/m]||Empotrado", "KY2 [kN/m]||Empotrado",
                "KR2 [kN/m]||Empotrado"}));
}

TEST_F(VentanaPrincipalArranque, AyudaVentanasLogosYCierre) {
  app::TGOLTF1& v = arranca();
  auto& s = ui::servicios_registrados();
  escribe(raiz / "GOLT.pdf", "%PDF");
  // Drops whatever the start recorded, so the indices 0 to 2 used below belong to the clicks of
  // this test.
  s.limpia();
  v.Ayuda1->Click();
  v.ToolButton4->Click();
  v.Validacin1->Click();  // no validation document: nothing opens
  // The handler is called directly, and the addresses count from 0, so the third logo goes with
  // DireccionesLogos[2].
  v.ImageLogo3->OnClick();
  const auto abiertos = s.de_clase(ui::ClasePedido::AbreDocumento);
  // An ASSERT, because the next lines index the list. Four actions give three requests, since the
  // validation click adds none.
  ASSERT_EQ(abiertos.size(), 3u);
  EXPECT_EQ(abiertos[0].texto, sistema(raiz) + "\\GOLT.pdf");
  EXPECT_EQ(abiertos[1].texto, sistema(raiz) + "\\GOLT.pdf");
  EXPECT_EQ(abiertos[2].texto, app::DireccionesLogos[2]);

  v.Acercade2->Click();
  v.RegistrodeEdiciones1->Click();
  EXPECT_TRUE(app::AcercaDe1->Visible);
  EXPECT_TRUE(app::RegistroEdiciones1->Visible);
  EXPECT_FALSE(app::Creditos1F->Visible);

  // The "Proyecto" title frees the credits frame and shows the logos.
  EXPECT_FALSE(v.ImageLogo2->Visible);
  v.Proyecto1->Click();
  // Both the global and the window's own list of controls are checked: clearing just one of them
  // would leave a way to reach a frame that no longer exists.
  EXPECT_EQ(app::FrameCreditos, nullptr);
  EXPECT_EQ(v.FindControl("FrameCreditos1"), nullptr);
  EXPECT_TRUE(v.ImageLogoTOLVEX1->Visible && v.ImageLogo2->Visible && v.ImageLogo3->Visible);

  // Starts at a value other than the expected one, so that caFree can only have been set by
  // FormClose.
  ui::AccionCierre accion = ui::AccionCierre::caHide;
  v.FormClose(accion);
  EXPECT_EQ(accion, ui::AccionCierre::caFree);
  EXPECT_EQ(app::FrameArbolMemoria, nullptr);
  EXPECT_EQ(app::DMGolt1, nullptr);
  EXPECT_EQ(app::SeccionPrincipal, nullptr);
  EXPECT_EQ(app::SeccionGenerica, nullptr);
  EXPECT_NE(app::SeccionParametrica, nullptr);
}

TEST_F(VentanaPrincipalArranque, GenerarElInformePreguntaYSeDetieneAlCancelar) {
  app::TGOLTF1& v = arranca();
  // The start has already loaded two messages. Without emptying the list, "m0" would land at index
  // 2 and index 228 would hold "m226", so the title check below would fail.
  app::MensajesUniones.Clear();
  for (int i = 0; i <= 230; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
  // The pair "¬¬" stands for a line break in message texts; the box is expected to show it as a
  // single "\n".
  app::MensajesUniones[229] = "Generar¬¬el informe";
  auto& s = ui::servicios_registrados();

  // Without the report box nothing is asked.
  s.limpia();
  v.ToolButton71->Click();
  EXPECT_TRUE(s.de_clase(ui::ClasePedido::CajaMensaje).empty());

  v.GroupBox1->Visible = true;
  // The box is answered from this queue, so the answer must be in place before the click that
  // opens it.
  s.respuestas.push_back(ui::mrCancel);
  v.ToolButton71->Click();
  const auto preguntas = s.de_clase(ui::ClasePedido::CajaMensaje);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0].titulo, "m228");
  EXPECT_EQ(preguntas[0].texto, "Generar\nel informe");
  EXPECT_EQ(preguntas[0].botones, ui::mbOKCancel);
  EXPECT_EQ(preguntas[0].por_defecto, ui::mrCancel);
  EXPECT_EQ(app::FrameArbolMemoria->Generar, 0);

  // Unlike CarpetaPrograma, the project folder is given with its trailing separator.
  app::CarpetaProyectoActual = sistema(raiz) + "\\";
  app::NombreProyecto = "Nave";
  fs::create_directories(raiz / "Memoria");
  s.respuestas.push_back(ui::mrOk);
  v.ToolButton71->Click();
  EXPECT_EQ(app::FrameArbolMemoria->Generar, 1);
  EXPECT_EQ(app::FrameArbolMemoria->TituloMemoria, "m230");
  // The document is named after the project (not ".docx" alone).
  EXPECT_EQ(app::FrameArbolMemoria->CodigoDocumento, "Nave");
}

// ------------------------------------------------------------------------------------------------
// The window alone, created (its creation handler run) without the rest of the program.

class VentanaPrincipalCreada : public VentanaPrincipalArranque {
 protected:
  void SetUp() override {
    VentanaPrincipalArranque::SetUp();
    // The window is only constructed here. Its creation handler waits for crea(), which lets a
    // test put files in place before the handler reads them.
    ventana = std::make_unique<app::TGOLTF1>();
  }
  void TearDown() override {
    // The window goes before the base is taken down, because its destruction still changes program
    // globals such as FrameArbolMemoria.
    ventana.reset();
    VentanaPrincipalArranque::TearDown();
  }
  app::TGOLTF1& crea() {
    ventana->inicia();
    return *ventana;
  }
  std::unique_ptr<app::TGOLTF1> ventana;
};

// The history is the user's; an older install kept it in the program folder (here the
// temporary folder itself), where it is still read while the user's folder has none.
TEST_F(VentanaPrincipalCreada, ElHistorialAnadeLosProyectosRecientesEmpezandoPorElUltimo) {
  const fs::path del_usuario = ruta_host(CarpetaUsuario) / "PathHistGOLT.tmp";
  const fs::path del_programa = raiz / "PathHistGOLT.tmp";
  // Three cases: only the user's history, only the program folder's, and both. In the last one the
  // menu must still be C, B, A with no X or Y, so the user's file replaces the other and is not
  // merged with it.
  const struct {
    const char* usuario;   // the user's history (nullptr: none)
    const char* programa;  // the program folder's
  } casos[] = {{"A\r\nB\r\nC\r\n", nullptr},
               {nullptr, "A\r\nB\r\nC\r\n"},
               {"A\r\nB\r\nC\r\n", "X\r\nY\r\n"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario ? "usuario " : "") + (c.programa ? "programa" : ""));
    // Removing a file that does not exist is not an error, so the first pass needs no check.
    fs::remove(del_usuario);
    fs::remove(del_programa);
    if (c.usuario != nullptr) escribe(del_usuario, c.usuario);
    if (c.programa != nullptr) escribe(del_programa, c.programa);
    // The assignment destroys the previous window before crea() runs the new one's creation
    // handler, so the old window's release of its globals cannot undo what the new one sets.
    ventana = std::make_unique<app::TGOLTF1>();
    app::TGOLTF1& v = crea();
    // The file holds the oldest project first and the menu shows the newest first. Items 0 and 1
    // are the fixed commands, 2 is the separator and 3 to 5 are the projects, which is why the
    // loop below runs over 3 to 5.
    EXPECT_EQ(titulos(*v.Proyecto1), (std::vector<std::string>{"Crear Proyecto", "Abrir Proyecto",
                                                               "_________", "C", "B", "A"}));
    for (int i = 3; i < 6; ++i) {
      EXPECT_EQ(v.Proyecto1->Items(i)->Hint, v.Proyecto1->Items(i)->Caption);
      EXPECT_TRUE(v.Proyecto1->Items(i)->OnClick);
    }
    EXPECT_TRUE(v.CrearProyecto1->OnClick);
    EXPECT_TRUE(v.AbrirProyecto1->OnClick);
  }
}

TEST_F(VentanaPrincipalCreada, SinHistorialElMenuProyectoQuedaConSusDosOpciones) {
  app::TGOLTF1& v = crea();
  // With no history the separator is missing too, not only the projects.
  EXPECT_EQ(titulos(*v.Proyecto1),
            (std::vector<std::string>{"Crear Proyecto", "Abrir Proyecto"}));
  ASSERT_NE(app::FrameArbolMemoria, nullptr);
  EXPECT_EQ(app::FrameArbolMemoria->Parent(), v.GroupBox1);
  EXPECT_FALSE(v.ToolButton70->Visible);
  EXPECT_EQ(v.ToolBar8->Align, ui::Alineacion::alBottom);
  EXPECT_EQ(v.MostrarPaginaClase, 1);
  EXPECT_EQ(v.MostrarPaginaNRdNegativa, 1);
  // The frame leaves its global with the window.
  ventana.reset();
  EXPECT_EQ(app::FrameArbolMemoria, nullptr);
}

TEST_F(VentanaPrincipalCreada, LosMenusSeActivanEnTresPasos) {
  app::TGOLTF1& v = crea();
  // Names come out in the order of this list, not in the order of activation, and the Enabled
  // states are read afresh on each call.
  auto activos = [&v] {
    std::vector<std::string> r;
    for (ui::MenuItem* m : {v.Materiales1, v.Seccin1, v.Abrir1, v.Anlisis1, v.Uniones1,
                            v.Durabilidad1, v.ELU1, v.ELS1, v.Fuego1, v.Visualizar3,
                            v.DiagramaM1r1})
      if (m->Enabled) r.push_back(m->Name);
    return r;
  };
  using T = std::vector<std::string>;
  EXPECT_EQ(activos(), T{});
  v.ActivaMenus1();
  EXPECT_EQ(activos(),
            (T{"Materiales1", "Seccin1", "Abrir1", "Anlisis1", "Uniones1", "Durabilidad1"}));
  v.ActivaMenus2();
  // The steps accumulate: 6 options after the first, 10 after the second and all 11 after the
  // third. DiagramaM1r1 is the one held back until the last.
  EXPECT_EQ(activos().size(), 10u);
  EXPECT_TRUE(v.Visualizar3->Enabled);
  EXPECT_FALSE(v.DiagramaM1r1->Enabled);
  v.ActivaMenus3();
  EXPECT_EQ(activos().size(), 11u);
}

TEST_F(VentanaPrincipalCreada, GrabarMetaFileEscribeElTituloConExtensionSvgYLoAnuncia) {
  app::TGOLTF1& v = crea();
  auto& solicitudes = ui::exportador_graficos_sin_pantalla().solicitudes;
  struct Caso {
    ui::Chart* grafico;
    ui::MenuItem* opcion;
    std::string titulo;
    fs::path archivo;
    std::string mostrado;  // as the message names it: the host's form
  };
  // The second title has a backslash, which acts as a folder separator: "Leyes\\HA-25" becomes
  // HA-25.svg inside Leyes. Both paths are under raiz because it is the current folder.
  const std::vector<Caso> casos{
      {v.Chart1, v.GrabarMetaFile1, "Diagrama M", raiz / "Diagrama M.svg", "Diagrama M.svg"},
      {v.Chart2, v.MenuItem5, "Leyes\\HA-25", raiz / "Leyes" / "HA-25.svg", "Leyes/HA-25.svg"},
  };
  for (const Caso& c : casos) {
    solicitudes.clear();
    ui::servicios_registrados().limpia();
    // Only the first title line names the file; the second is there to show that it is left out.
    c.grafico->Title.Text = {c.titulo, "segunda linea"};
    c.opcion->Click();
    ASSERT_EQ(solicitudes.size(), 1u) << c.titulo;
    EXPECT_EQ(solicitudes[0].grafico, c.grafico->Name);
    EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::SVG);
    EXPECT_EQ(solicitudes[0].archivo, c.archivo);
    EXPECT_EQ(ui::servicios_registrados().avisos(),
              std::vector<std::string>{"Archivo " + c.mostrado + " generado"});
  }

  // Copying and printing go to the chart exporter; printing keeps the proportions.
  solicitudes.clear();
  ui::servicios_registrados().limpia();
  v.MenuItem4->Click();
  v.MenuItem3->Click();
  ASSERT_EQ(solicitudes.size(), 2u);
  EXPECT_EQ(solicitudes[0].clase, ui::ExportadorGraficos::Solicitud::Clase::Portapapeles);
  EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::EMF);
  EXPECT_EQ(solicitudes[0].grafico, "Chart2");
  EXPECT_EQ(solicitudes[1].clase, ui::ExportadorGraficos::Solicitud::Clase::Impresora);
  EXPECT_TRUE(solicitudes[1].proporcional);
  // A single notice for two actions: printing announces its end, while copying to the clipboard
  // says nothing.
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"Impresión Finalizada"});
}

TEST_F(VentanaPrincipalCreada, OcultarLaPestanaActualPasaALaSiguienteVisible) {
  app::TGOLTF1& v = crea();
  ui::PageControl& pc = *v.PageControl1;
  struct Caso {
    std::vector<int> ocultas;  // tabs hidden before
    int activa;
    int siguiente;  // -1: none left
  };
  // The search goes forward from the active tab and wraps round. From 16 with 17 hidden it reaches
  // 18; from 18 with 0, 1 and 2 hidden it starts again at 0 and stops at 3. The last case hides
  // every tab but the active one, so no page is left and the index is -1. A page added to the
  // control would have to join that list.
  const std::vector<Caso> casos{
      {{17}, 16, 18},
      {{0, 1, 2}, 18, 3},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}, 16, -1},
  };
  for (const Caso& c : casos) {
    for (int i = 0; i < pc.PageCount(); ++i) {
      // All cases share one window, so tabs and images return to their starting state before each
      // one.
      pc.Pages(i)->TabVisible = true;
      pc.Pages(i)->ImageIndex = app::TGOLTF1::IMAGEN_PESTANA_NORMAL;
    }
    for (int i : c.ocultas) pc.Pages(i)->TabVisible = false;
    // Chosen after the hiding, so that hiding other tabs cannot alter which page is active when x1
    // is clicked.
    pc.SetActivePageIndex(c.activa);
    v.x1->Click();
    EXPECT_FALSE(pc.Pages(c.activa)->TabVisible);
    EXPECT_EQ(pc.ActivePageIndex(), c.siguiente) << c.activa;
    // With -1 there is no page whose image could be looked at.
    if (c.siguiente >= 0) {
      EXPECT_EQ(pc.Pages(c.siguiente)->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
    }
  }
}

TEST_F(VentanaPrincipalCreada, ElBotonDeImagenesLateralesAlterna) {
  app::TGOLTF1& v = crea();
  v.ToolButton41->Click();
  EXPECT_TRUE(v.Panel8->Visible);
  EXPECT_EQ(v.ToolButton41->ImageIndex, 519);
  EXPECT_EQ(v.ToolButton41->Hint, "Activar Imagenes laterales");
  // The second click must undo the first completely: panel, image number and hint change together.
  v.ToolButton41->Click();
  EXPECT_FALSE(v.Panel8->Visible);
  EXPECT_EQ(v.ToolButton41->ImageIndex, 518);
  EXPECT_EQ(v.ToolButton41->Hint, "Desactivar Imagenes laterales");
}

TEST_F(VentanaPrincipalCreada, ElMenuUnionesLlamaALasUnionesYMarcaSusPaginas) {
  app::TGOLTF1& v = crea();
  // The welded-joint frame reads its grid titles and texts from the language the first
  // activation applies.
  CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  // Set by hand because this fixture never activates the window.
  app::ArchivoTextos = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
  prueba_app::textos_numerados(130, "T");
  for (int i = 0; i <= 320; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
  std::vector<std::string> llamadas;
  auto& e = app::enlaces_uniones();
  // These hooks are shared by the program and the lambdas hold llamadas by reference, so they may
  // be called only while this test is running.
  e.nueva_union_frontal = [&] { llamadas.push_back("atornillada frontal"); };
  e.nueva_union_lateral = [&] { llamadas.push_back("atornillada lateral"); };
  // Hidden so that the first option has to make the tab visible itself; the later cases find it
  // already shown.
  v.Uniones->TabVisible = false;
  struct Caso {
    ui::MenuItem* opcion;
    const char* llamada;
    ui::TabSheet* interna;
  };
  // A null llamada marks the welded options, which go through no hook. Bolted joints lead to the
  // inner page UnionesA and welded ones to UnionesS.
  const std::vector<Caso> casos{{v.Frontales1, "atornillada frontal", v.UnionesA},
                                {v.Laterales1, "atornillada lateral", v.UnionesA},
                                {v.Frontales2, nullptr, v.UnionesS},
                                {v.Laterales2, nullptr, v.UnionesS}};
  for (const Caso& c : casos) {
    llamadas.clear();
    // Starting from page 0 makes each case prove that its own click moved to Uniones, rather than
    // inheriting the page from the case before.
    v.PageControl1->SetActivePageIndex(0);
    c.opcion->Click();
    const std::string que = c.llamada != nullptr ? c.llamada : "soldadura";
    // The welded joints are the main window's own: their frame is created on "Uniones Sold.".
    if (c.llamada != nullptr)
      EXPECT_EQ(llamadas, std::vector<std::string>{c.llamada});
    else
      EXPECT_NE(joints::FrameUnionesSoldadas, nullptr);
    EXPECT_EQ(v.PageControl1->ActivePage(), v.Uniones) << que;
    EXPECT_TRUE(v.Uniones->TabVisible);
    EXPECT_EQ(v.PageControl4->ActivePage(), c.interna) << que;
    for (ui::TabSheet* h : {v.UnionesA, v.UnionesS})
      EXPECT_EQ(h->ImageIndex, h == c.interna ? 40 : 41) << que;
  }

  // The tool buttons do only the weld steps.
  llamadas.clear();
  v.PageControl1->SetActivePageIndex(0);
  // Relies on the welded frame left by the Frontales2 and Laterales2 cases. The button reveals the
  // geometry tab there but leaves the outer control on page 0.
  v.ToolButtonUnSold2->Click();
  EXPECT_TRUE(llamadas.empty());
  EXPECT_TRUE(joints::FrameUnionesSoldadas->LTGeometria1->TabVisible);
  EXPECT_EQ(v.PageControl1->ActivePageIndex(), 0);

  // "Soldadas" shows the welded page and marks both tabs.
  v.Soldadas1->Click();
  EXPECT_EQ(v.PageControl1->ActivePageIndex(), 16);
  EXPECT_EQ(v.PageControl4->ActivePage(), v.UnionesS);
  EXPECT_EQ(v.Uniones->ImageIndex, 40);
  EXPECT_EQ(v.UnionesS->ImageIndex, 40);
  EXPECT_EQ(v.UnionesA->ImageIndex, 41);
}

TEST_F(VentanaPrincipalCreada, DobleClicEnElArbolAbreLaVistaSegunElArchivo) {
  // Called for its effect: the creation handler sets app::FrameArbolMemoria, which the next line
  // dereferences.
  crea();
  report::TFrArbolMemoria& arbol = *app::FrameArbolMemoria;
  ui::TreeView& tv = *arbol.TreeView1;
  ASSERT_TRUE(tv.OnDblClick);
  std::vector<std::string> vistas;
  ui::Application().acciones_modales.clear();

  struct Caso {
    std::string archivo;
    ui::TreeView::Impacto donde;  // node filled below
    std::string vista;            // "": nothing opens
  };
  // A double click opens a view only when it falls on the item itself. The last two cases use
  // other hits with an .html file, which would otherwise open, so the empty result is due to the
  // place and not to the extension.
  const ui::TreeView::Impacto elemento{nullptr, true, false, false};
  // The extension picks the view regardless of case, as "Foto.JPG" shows. An .svg opens as an
  // image while an .emf opens as a graphic, and .txt has no view.
  const std::vector<Caso> casos{
      {"C:\\Obra\\Memoria\\Tabla.html", elemento, "Vista de tabla"},
      {"C:\\Obra\\Memoria\\Foto.JPG", elemento, "Vista de Imagen"},
      {"C:\\Obra\\Memoria\\Grafico.emf", elemento, "Vista de Gráfico"},
      {"C:\\Obra\\Memoria\\Grafico.svg", elemento, "Vista de Imagen"},
      {"C:\\Obra\\Memoria\\Listado.txt", elemento, ""},
      {"C:\\Obra\\Memoria\\Boton.html", {nullptr, false, false, true}, ""},
      {"C:\\Obra\\Memoria\\Estado.html", {nullptr, true, true, false}, ""},
  };
  for (const Caso& c : casos) {
    arbol.AnadeApartado({"", "", ""}, c.archivo, 1, "");
    ui::TreeNode* nodo = tv.Items.todos().back();
    ui::TreeView::Impacto impacto = c.donde;
    impacto.nodo = nodo;
    // Replaces the hit test, so the mouse position does not matter. The result is captured by copy
    // and stays valid after this pass of the loop ends.
    tv.ImpactoEn = [impacto](int, int) { return impacto; };
    vistas.clear();
    // Runs when the handler shows a modal form, and notes its caption and location. The cast to a
    // reference throws if the form is of another type.
    ui::Application().acciones_modales.push_back([&vistas](ui::Form& f) {
      auto& n = dynamic_cast<report::TQVnavigate&>(f);
      vistas.push_back(n.Caption + "|" + n.WebBrowser1->LocationURL());
    });
    tv.OnDblClick();
    // When nothing opens, the action is still queued; left there, it would run in a later case.
    ui::Application().acciones_modales.clear();
    if (c.vista.empty())
      EXPECT_TRUE(vistas.empty()) << c.archivo;
    else
      EXPECT_EQ(vistas, std::vector<std::string>{c.vista + "|" + c.archivo}) << c.archivo;
  }
}

TEST(MarcoCreditos, AlRedimensionarLosPanelesTomanUnCuartoYUnTercio) {
  app::TFrameCreditos1 f;
  struct Caso {
    int ancho, cuarto, tercio;
  };
  // Halves round to even, as the platform's rounding did.
  for (const Caso& c : {Caso{1200, 300, 400}, Caso{1002, 250, 334}, Caso{1006, 252, 335}}) {
    // Worked through: 1002 / 4 = 250.5 gives 250 and 1006 / 4 = 251.5 gives 252, both to the even
    // neighbour; 1006 / 3 = 335.33 gives 335. Plain rounding up of halves would give 251 for the
    // first.
    f.Panel1->Width = c.ancho;
    f.Panel1->OnResize();
    EXPECT_EQ(f.Panel4->Width, c.cuarto) << c.ancho;
    EXPECT_EQ(f.Panel5->Width, c.tercio) << c.ancho;
  }
}

}  // namespace
