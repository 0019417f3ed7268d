// The handbook's configuration window, project dialog, steel and material dialogs, the linear
// equation system and the concrete, fire and durability pages on screen after the program's own
// start-up, with the program folder as the build lays it out: a picture of each that is not blank,
// kept as a test artefact in the test's folder. And the main window's close box with a span not
// applied: the window's own question, answered as the user does.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/menus_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "frame/estructura.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/dialogo_proyecto.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/dialogo_aceros.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace {

namespace fs = std::filesystem;

// The welded I girder h 400, b 200, tw 6, tf 10 mm of S355 (elastic-plastic to 10 %, E 200 GPa),
// three slender plate parts with their free widths, written as the project's section `nombre`
// with its steel and read back from its file into `s`.
void escribe_i_armada(TSeccion& s, const fs::path& obra, const std::string& nombre) {
  constexpr double E = 2e8, fy = 355000.0, eps_u = 0.1;
  constexpr double h = 0.4, b = 0.2, tw = 0.006, tf = 0.01, hw = h - 2 * tf;
  s.materiales.carpeta = ruta_sistema(obra / "Materiales") + "\\";
  ecuacion_constitutiva& ley = s.materiales.leyes[1];
  const double puntos[3] = {0.0, fy / E, eps_u};
  for (int i = 0; i < 3; ++i) {
    ley.deformaciones_traccion[i] = puntos[i];
    ley.tensiones_traccion[i] = i == 0 ? 0.0 : fy;
    ley.deformaciones_compresion[i] = -puntos[i];
    ley.tensiones_compresion[i] = i == 0 ? 0.0 : -fy;
  }
  ley.num_puntos_traccion = ley.num_puntos_compresion = 3;
  ley.modulo = E;
  ley.rotura_compresion = ley.rotura_traccion = true;
  ley.resistencia = fy;
  ley.peso_especifico = 78.5;
  ley.nombre = "S355";
  s.materiales.EscribeMaterial(1);
  for (int i = 0; i < 3; ++i) {
    const bool alma = i == 1;
    parte& p = alma ? prueba_seccion::anade_rectangulo(s, 1, -tw / 2, tf, tw, hw)
                    : prueba_seccion::anade_rectangulo(s, 1, -b / 2, i == 0 ? 0.0 : h - tf, b, tf);
    p.es_chapa = true;
    p.chapa_compacta = false;
    p.material = ley.nombre;
    p.chapa_e1 = alma ? tw : tf;
    p.chapa_bt = alma ? hw : b;
    if (alma) {
      p.chapa_b1 = hw;
    } else {
      p.chapa_c1 = p.chapa_c2 = (b - tw) / 2;
      p.chapa_eint1 = tw;
    }
  }
  s.datos.nombre = nombre;
  s.datos.tipo = "Sold";
  s.carpeta_seccion = ruta_sistema(obra / "Secciones") + "\\";
  s.nombre_archivo = nombre + ".SEC";
  s.EscribeSeccionGolt(false, false);
  s.LeeArchivoSec(true, "", false, true);
}

class VentanasProntuario : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
  }

  // Shows the form, takes its picture into `nombre`.png and checks it is not blank.
  void fotografia(ui::Form& f, const std::string& nombre) {
    f.Show();
    esc().pasa();
    espera(50);
    QWidget* w = escritorio::widget_de(f);
    ASSERT_NE(w, nullptr) << nombre;
    const QImage foto = w->grab().toImage();
    const fs::path archivo = carpeta / (nombre + ".png");
    ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string()))) << nombre;
    EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 4))
        << nombre;
  }

  // The program started and its main window shown.
  app::TGOLTF1* arranca_principal() {
    auto* principal = dynamic_cast<app::TGOLTF1*>(escritorio::arranca(nullptr));
    if (principal == nullptr) return nullptr;
    principal->Show();
    esc().pasa();
    return principal;
  }

  // The current project, carpeta/obra, with the program's sections `secciones` and its steel.
  fs::path prepara_obra(std::initializer_list<const char*> secciones) {
    const fs::path obra = carpeta / "obra";
    const fs::path programa = ruta_host(CarpetaPrograma);
    fs::create_directories(obra / "Secciones" / "Auxiliar");
    fs::create_directories(obra / "Materiales");
    for (const char* s : secciones)
      fs::copy_file(programa / "Secciones" / s, obra / "Secciones" / s);
    fs::copy_file(programa / "Materiales" / "S-275.MAT", obra / "Materiales" / "S-275.MAT");
    app::CarpetaProyectoActual = ruta_sistema(obra) + "\\";
    return obra;
  }
};

TEST_F(VentanasProntuario, LasVentanasYPaginasDelProntuarioSePuedenFotografiar) {
  auto* principal = dynamic_cast<app::TGOLTF1*>(escritorio::arranca(nullptr));
  ASSERT_NE(principal, nullptr);
  fotografia(*principal, "golt_principal");
  // The program folder holds every file the start reads: nothing was said to the user.
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << "al arrancar: " << p.titulo << " " << p.texto;

  ASSERT_NE(app::ConfigF, nullptr);
  fotografia(*app::ConfigF, "configuracion");
  app::ConfigF->Hide();
  ASSERT_NE(app::GOLTProjectDialog1, nullptr);
  fotografia(*app::GOLTProjectDialog1, "dialogo_proyecto");
  app::GOLTProjectDialog1->Hide();
  ASSERT_NE(app::InputAcerosF1, nullptr);
  fotografia(*app::InputAcerosF1, "dialogo_aceros");
  app::InputAcerosF1->Hide();
  ASSERT_NE(app::ResistenciaMaterial, nullptr);
  fotografia(*app::ResistenciaMaterial, "resistencia_material");
  app::ResistenciaMaterial->Hide();
  ASSERT_NE(frame_ventanas::SistEcLinF, nullptr);
  fotografia(*frame_ventanas::SistEcLinF, "sistema_ecuaciones");
  frame_ventanas::SistEcLinF->Hide();

  // Opening the "Proyecto" menu takes the credits off the window.
  principal->Proyecto1Click();
  principal->PropiedadesdelHormign1Click();
  fotografia(*principal, "pagina_hormigon");
  principal->Durabilidad1Click();
  fotografia(*principal, "pagina_durabilidad");
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;
  // Without a section the fire page opens and says that the heating needs one.
  principal->Fuego1Click();
  fotografia(*principal, "pagina_fuego");
  ASSERT_EQ(ui::servicios_registrados().pedidos.size(), 1u);
  EXPECT_EQ(ui::servicios_registrados().pedidos[0].texto, app::texto_idioma(216));
  ui::servicios_registrados().limpia();

  // The section pages: the generic section, the rolled profiles with a series, the parametric
  // sections and the stress layout of the frame of "Sección-1".
  principal->Genrica2Click();
  fotografia(*principal, "pagina_seccion_generica");
  principal->PerfilLaminado1Click();
  principal->IPE2->Click();
  fotografia(*principal, "pagina_perfiles");
  principal->SecsParamTabSheet1->TabVisible = true;
  principal->PageControl1->SetActivePage(principal->SecsParamTabSheet1);
  fotografia(*principal, "pagina_secs_param");
  ASSERT_NE(principal->CajonSeccion1, nullptr);
  principal->CajonSeccion1->DisposicionResSec();
  principal->TabSheet1->TabVisible = true;
  principal->PageControl1->SetActivePage(principal->TabSheet1);
  fotografia(*principal, "marco_tensiones");
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;
}

// "Ver Sección" to the report: the drawing of the section as a JPEG the desktop can read back,
// and the properties as an HTML page, both in the project's report folder.
TEST_F(VentanasProntuario, LaSeccionVistaSeEnviaAlInformeComoJpegYPaginaHtml) {
  app::TGOLTF1* principal = arranca_principal();
  ASSERT_NE(principal, nullptr);
  // A project holding the program's default section "SEC0" and its steel.
  const fs::path obra = prepara_obra({"SEC0.SEC"});
  fs::copy_file(ruta_host(CarpetaPrograma) / "Secciones" / "SEC0-V.SEC",
                obra / "Secciones" / "Auxiliar" / "SEC0-V.SEC");
  ASSERT_NE(app::SeccionPrincipal, nullptr);
  TSeccion& s = *app::SeccionPrincipal;
  s.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
  s.materiales.carpeta = app::CarpetaProyectoActual + "Materiales";
  s.nombre_archivo = "SEC0";
  ASSERT_TRUE(s.LeeArchivoSec(false, "", false, true));
  DibujaSeccion(s, *principal->ImageVerSec1, 0, 0.0, false, false, true, ui::clWhite, true, 0.1);

  principal->ImprimeSec();
  // The report folder as the suite names it (created as "MEMORIA", found without regard to case).
  const fs::path jpeg = ruta_host(app::CarpetaProyectoActual + "Memoria\\SEC0.DefSec.jpg");
  const QImage leida(QString::fromStdString(jpeg.string()), "JPEG");
  ASSERT_FALSE(leida.isNull()) << jpeg;
  EXPECT_TRUE(prueba::tiene_dibujo(leida, 2));
  EXPECT_TRUE(fs::exists(ruta_host(app::CarpetaProyectoActual + "Memoria\\SEC0.PropSec.html")));
  EXPECT_TRUE(principal->GroupBox1->Visible);

  // The class of the section on the first page of "ELU".
  ui::servicios_registrados().limpia();
  principal->Proyecto1Click();
  principal->ClasedelaSeccion1Click();
  fotografia(*principal, "pagina_clase");
  EXPECT_GT(principal->ClientDataSetELU1->RecordCount(), 0);
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;
}

// The "Análisis" page with the fixed portal of the templates: the model and its help picture on
// "Geometría", then a uniform load on the beam calculated and the bending moments drawn.
TEST_F(VentanasProntuario, LaPaginaAnalisisSeFotografiaConUnaPlantillaYTrasCalcular) {
  app::TGOLTF1* principal = arranca_principal();
  ASSERT_NE(principal, nullptr);
  // A project with the sections of the templates and their steel.
  const fs::path obra = prepara_obra({"SEC0.SEC", "PilarTipo.SEC", "DintelTipo.SEC"});
  fs::create_directories(obra / "RESULTADOS");
  ASSERT_NE(app::EstructuraPrincipal, nullptr);
  ui::servicios_registrados().limpia();

  principal->Proyecto1Click();
  principal->Anlisis1Click();
  principal->PrticoPlano1->Click();
  ASSERT_EQ(principal->TipoPortico, 2);
  fotografia(*principal, "pagina_analisis_plantilla");
  principal->TBGeometriaHelp1->Click();
  EXPECT_FALSE(principal->ImageGeom1->Picture.Empty());
  fotografia(*principal, "pagina_analisis_ayuda");

  principal->TBCargaUniforme1->Click();
  principal->ToolButton43->Click();
  EXPECT_EQ(principal->ClientDataSetRea1->RecordCount(), 2);
  principal->PageControl2->SetActivePage(principal->TabSheet12);
  principal->ToolButton37->Click();
  fotografia(*principal, "pagina_analisis_momentos");
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;
}

// The ULS and SLS checks of a welded I girder (h 400, b 200, tw 6, tf 10 mm, S355) driven from
// the menus and buttons: the general data, NRd (-) with its three tables and pictures, My,Rd (+),
// the shear frame, the N-My interaction chart and the SLS stress analysis.
TEST_F(VentanasProntuario, LasComprobacionesELUyELSDeUnaIArmadaSeFotografian) {
  app::TGOLTF1* principal = arranca_principal();
  ASSERT_NE(principal, nullptr);
  const fs::path obra = prepara_obra({});
  delete app::SeccionPrincipal;
  app::SeccionPrincipal = new TSeccion;
  escribe_i_armada(*app::SeccionPrincipal, obra, "IArmada");
  // As opening a section does: its webs and flanges are found again for the plate table.
  app::ReconstruirTablaChapas = 1;
  ASSERT_EQ(app::SeccionPrincipal->datos.num_partes, 3);
  ui::servicios_registrados().limpia();

  principal->Proyecto1Click();
  principal->ELU1->Click();
  principal->DatosGen1->Click();
  ASSERT_NE(app::FrameDatosGenerales, nullptr);
  EXPECT_GT(app::FrameDatosGenerales->ClientDataSetELU0->RecordCount(), 0);
  fotografia(*principal, "elu_datos_generales");

  principal->ToolButton73->Click();
  ASSERT_NE(principal->FrameNRdCompresion, nullptr);
  EXPECT_EQ(principal->FrameNRdCompresion->ClientDataSetELU2->RecordCount(), 3);
  fotografia(*principal, "elu_nrd_compresion");

  principal->ToolButtonELU4MuPos->Click();
  ASSERT_NE(principal->FrameMyPos, nullptr);
  fotografia(*principal, "elu_my_positivo");

  principal->ToolButton77->Click();
  ASSERT_NE(principal->FrameCortante, nullptr);
  // Each value of the plate table under its own title (the table's fields run in another order).
  const ui::DBGrid& chapas = *principal->FrameCortante->DBGrid1;
  ASSERT_EQ(chapas.Columns.Count(), 10);
  for (int i = 0; i < chapas.Columns.Count(); ++i) {
    if (chapas.Columns[i].FieldName != "eta_") {
      EXPECT_EQ(chapas.Columns[i].Title.Caption, chapas.Columns[i].FieldName) << i;
    }
  }
  ui::DataSet& cortante = *principal->FrameCortante->ClientDataSet2;
  cortante.First();
  EXPECT_GT(std::stod(cortante.FieldByName("Vb,Rd [kN]").AsString()), 0.0);
  fotografia(*principal, "elu_cortante");

  principal->ToolButton79->Click();
  ASSERT_NE(principal->FrameInteraccion, nullptr);
  fotografia(*principal, "elu_diagrama_nmy");

  principal->ToolButtonMyMz1->Click();
  ASSERT_NE(principal->FrameMyMz, nullptr);
  EXPECT_GT(principal->FrameMyMz->ClientDataSetIntNM1->RecordCount(), 0);
  fotografia(*principal, "elu_diagrama_mymz");

  principal->ToolButtonNMyVz1->Click();
  ASSERT_NE(principal->FrameMyVz, nullptr);
  EXPECT_GT(principal->FrameMyVz->ClientDataSetIntNM1->RecordCount(), 0);
  // The web table's titles, read by position, each over its own values.
  const ui::DBGrid& almas = *principal->FrameMyVz->DBGrid1;
  ASSERT_EQ(almas.Columns.Count(), 10);
  EXPECT_EQ(almas.Columns[6].FieldName, "ksi,W");
  EXPECT_EQ(almas.Columns[6].Title.Caption, "ksi,W");
  EXPECT_EQ(almas.Columns[7].FieldName, "Material");
  EXPECT_EQ(almas.Columns[7].Title.Caption, "Material");
  EXPECT_EQ(almas.Columns[8].FieldName, "eta_");
  fotografia(*principal, "elu_diagrama_myvz");

  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;

  // SLS "Sigma": the first run takes N = 0 and M = 100000 kNm, which no plane carries, and says
  // so; with M = 100 kNm typed in the result row the stresses are drawn.
  principal->ELS1->Click();
  principal->ToolButtonELS1->Click();
  ASSERT_NE(principal->FrameTensionesELS, nullptr);
  ASSERT_EQ(ui::servicios_registrados().pedidos.size(), 1u);
  EXPECT_EQ(ui::servicios_registrados().pedidos[0].texto, app::texto_idioma(89));
  ui::servicios_registrados().limpia();
  ui::DataSet& fuerzas = *principal->FrameTensionesELS->ClientDataSetELU4;
  fuerzas.First();
  fuerzas.Edit();
  fuerzas.FieldByName("Mz [kNm]").SetAsString("100");
  fuerzas.Post();
  principal->ToolButton99->Click();
  EXPECT_EQ(principal->FrameTensionesELS->ClientDataSetELU2->RecordCount(), 3);
  fotografia(*principal, "els_tensiones");
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    ADD_FAILURE() << p.titulo << " " << p.texto;
}

// The example project open, "Sección" > "Crear" > "Parametrizada" through the menu bar: pointing
// at the entry opens its sub-menu and leaves the pages as they were; a click on it opens the
// "Secs. Param." page. On the page, at 1280 x 800 and at 1600 x 1000, no control lies over another
// (the steel's label and combo, the name's label and edit, the tool bar, the picture, the grid),
// no button over another, and every caption fits.
TEST_F(VentanasProntuario, LaPaginaSecsParamSeAbreConUnClicYNadaSeSolapaEnElla) {
  app::TGOLTF1* principal = arranca_principal();
  ASSERT_NE(principal, nullptr);
  fs::copy(ruta_host(CarpetaPrograma) / "ejemplos" / "prontuario", carpeta / "prontuario",
           fs::copy_options::recursive);
  // Opening "Proyecto" to open the project takes the credits off the window.
  principal->Proyecto1Click();
  principal->AbreProyecto(ruta_sistema(carpeta / "prontuario" / "Nave.GOLT"));
  esc().pasa();
  ASSERT_TRUE(principal->Seccin1->Enabled);
  ui::ServiciosRegistrados& servicios = ui::servicios_registrados();
  servicios.limpia();

  auto* barra = dynamic_cast<escritorio::BarraMenusQt*>(
      qobject_cast<QMainWindow*>(escritorio::widget_de(*principal))->menuWidget());
  ASSERT_NE(barra, nullptr);
  QAction* seccion = prueba::accion_de_menu(barra->filas().front(), "Sección");
  ASSERT_TRUE(seccion != nullptr && seccion->menu() != nullptr);
  seccion->menu()->popup(QPoint(100, 30));
  espera(20);
  QAction* crear = prueba::accion_de_menu(seccion->menu(), "Crear");
  ASSERT_TRUE(crear != nullptr && crear->menu() != nullptr);
  seccion->menu()->setActiveAction(crear);  // the pointer resting on it
  espera(20);
  QAction* parametrizada = prueba::accion_de_menu(crear->menu(), "Parametrizada");
  ASSERT_TRUE(parametrizada != nullptr && parametrizada->menu() != nullptr);
  ui::TabSheet* antes = principal->PageControl1->ActivePage();
  ASSERT_NE(antes, principal->SecsParamTabSheet1);
  crear->menu()->setActiveAction(parametrizada);
  espera(20);
  EXPECT_TRUE(parametrizada->menu()->isVisible());
  EXPECT_EQ(principal->PageControl1->ActivePage(), antes);
  EXPECT_FALSE(principal->SecsParamTabSheet1->TabVisible);

  prueba::clic_en_menu(crear->menu(), parametrizada);
  espera(20);
  EXPECT_EQ(principal->PageControl1->ActivePage(), principal->SecsParamTabSheet1);
  while (QWidget* w = QApplication::activePopupWidget()) w->close();
  espera(20);

  QWidget* hoja = escritorio::widget_de(*principal->SecsParamTabSheet1);
  QWidget* botones = escritorio::widget_de(*principal->SecsParamToolBar1);
  ASSERT_TRUE(hoja != nullptr && botones != nullptr);
  for (const QSize tamano : {QSize(1280, 800), QSize(1600, 1000)}) {
    const std::string nombre = std::to_string(tamano.width()) + "x" +
                               std::to_string(tamano.height());
    SCOPED_TRACE(nombre);
    principal->WindowState = ui::EstadoVentana::wsNormal;
    principal->SetBounds(0, 0, tamano.width(), tamano.height());
    esc().pasa();
    espera(30);
    ASSERT_TRUE(hoja->isVisible());
    EXPECT_EQ(prueba::widgets_solapados(*hoja), std::vector<std::string>{});
    EXPECT_EQ(prueba::widgets_solapados(*botones), std::vector<std::string>{});
    EXPECT_EQ(prueba::textos_recortados(*principal->SecsParamTabSheet1),
              std::vector<std::string>{});
    // Everything inside the page, down to the grid.
    const QRect rejilla = escritorio::widget_de(*principal->SecsParamDBGrid1)->geometry();
    EXPECT_LE(rejilla.bottom(), hoja->height() - 1);
    fotografia(*principal, "pagina_secs_param_" + nombre);
  }
  for (const ui::Pedido& p : servicios.pedidos) ADD_FAILURE() << p.titulo << " " << p.texto;
}

// The main window's close box (the Qt close event) with a span typed on "Geometría" and not
// applied asks the window's own question: Cancelar keeps the window on screen with the span, No
// ends the program without applying it.
TEST_F(VentanasProntuario, ElCierreConUnaLuzSinAplicarPreguntaAntesDeCerrar) {
  app::TGOLTF1* principal = arranca_principal();
  ASSERT_NE(principal, nullptr);
  prepara_obra({"SEC0.SEC", "PilarTipo.SEC", "DintelTipo.SEC"});
  principal->Proyecto1Click();
  principal->Anlisis1Click();
  principal->PrticoPlano1->Click();
  ASSERT_EQ(principal->TipoPortico, 2);
  principal->ValueListEditorLi1->SetValue("L1", "12");
  esc().pasa();
  QWidget* ventana = escritorio::widget_de(*principal);
  ASSERT_NE(ventana, nullptr);

  const std::vector<ui::Pedido> preguntas = cierra_cancelando(*ventana);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0].texto, "Hay cambios sin aplicar en:\n- " + principal->TabSheet6->Caption +
                                    ", " + principal->Parametros1->Caption +
                                    "\n¿Aplicarlos antes de cerrar?");
  EXPECT_EQ(preguntas[0].botones, ui::mbYesNoCancel);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_FALSE(ui::Application().terminada());
  EXPECT_EQ(principal->ValueListEditorLi1->Values("L1"), "12");

  ui::servicios_registrados().respuestas.push_back(ui::mrNo);
  ventana->close();
  espera(20);
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje).size(), 2u);
  EXPECT_TRUE(ui::Application().terminada());
  double x = 0.0;
  for (const TBarra& b : app::EstructuraPrincipal->Barras) x = std::max({x, b.NudoI.X, b.NudoF.X});
  EXPECT_EQ(x, 10.0);
}

}  // namespace
