// Projects of the handbook: the project dialog (folders, default materials and sections, the
// project file), opening a project file block by block, the recent-projects history and menu in
// the user's folder, and opening the shipped example with the program folder read-only. Checked
// against the program folders of tests/data/proyectos and tests/data/idiomas, the shipped one,
// and the files written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/dialogo_proyecto.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/proyectos_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/aplicacion.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"
#include "common/tests/con_depuracion.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;

// A program folder copied from the fixtures (materials and sections, languages and national
// parameters) and a jobs folder, both fresh; the main window, the configuration window and the
// messages module in their globals.
class Proyectos : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    fs::create_directories(raiz / "obras");
    const fs::path programa = copia_programa("proyectos");
    copia_programa("idiomas");
    CarpetaPrograma = sistema(programa);
    app::GOLTF1 = &ventana;
    app::ConfigF = &config;
    app::DMGolt1 = &modulo;
  }
  void configura(const std::string& texto) { escribe(raiz / "programa" / "GOLT1.CFG", texto); }
  // The selected code: family and sub-entry (-1 for a family node).
  std::pair<int, int> norma() const {
    const ui::TreeNode* n = config.TreeView1->Selected;
    if (n == nullptr) return {-9, -9};
    return n->Parent() ? std::pair{n->Parent()->Index(), n->Index()} : std::pair{n->Index(), -1};
  }

  app::TGOLTF1 ventana;
  app::TConfigF config;
  app::TDMGolt1 modulo;
};

std::set<std::string> arbol(const fs::path& carpeta) {
  std::set<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(carpeta))
    r.insert(fs::relative(e.path(), carpeta).generic_string() + (e.is_directory() ? "/" : ""));
  return r;
}

TEST_F(Proyectos, ElDialogoCreaLasCarpetasLosMaterialesYElArchivoDeProyecto) {
  configura("[IDIOMA]\r\n2\r\n[NORMA]\r\n1 0\r\n");
  config.SeleccionaNorma(1, 1);
  config.MuestraValoresAnalisis(3, 4, 5);
  app::PuntosDiagramaNM = 4;
  auto& s = ui::servicios_registrados();
  s.archivos.push_back(sistema(raiz / "obras" / "Puente"));
  app::TGOLTProjectDialog1 dialogo;
  dialogo.Edit1->escribe("Puente Sur");
  int tecla = 13;  // Enter creates
  dialogo.Edit1KeyPress(tecla);

  const fs::path p = raiz / "obras" / "Puente";
  EXPECT_EQ(arbol(p), (std::set<std::string>{
                          "Puente.GOLT", "MATERIALES/", "MATERIALES/HA-25.MAT",
                          "MATERIALES/B-400-S.MAT", "MATERIALES/fibra.MAT",
                          "MATERIALES/DUMMY.MAT", "SECCIONES/", "SECCIONES/SEC0.SEC",
                          "SECCIONES/AUXILIAR/", "SECCIONES/AUXILIAR/SEC0-V.SEC", "RESULTADOS/",
                          "DATOS/"}));
  EXPECT_EQ(lee(p / "MATERIALES" / "DUMMY.MAT"), lee(raiz / "programa/Materiales/HA-25.MAT"));
  // Written as the suite's Windows-1252 text files are.
  EXPECT_EQ(lee(p / "Puente.GOLT"),
            "GOLT\r\n\r\n[TITULO]\r\nPuente Sur\r\n[IDIOMA]\r\n2\r\n[NORMA]\r\n1 0\r\n"
            "[AN\xC1LISIS]\r\n1.00\r\n30\r\n60\r\n");
  EXPECT_EQ(app::NombreProyecto, "Puente");
  EXPECT_EQ(app::CarpetaProyectoActual, sistema(p) + "\\");
  EXPECT_EQ(app::TituloProyecto, "Puente Sur");
  EXPECT_EQ(app::ProyectoAbierto, 1);
  EXPECT_EQ(ventana.StatusBar1->Panels.at(0).Text, app::EtiquetaProyecto + " Puente Sur");
  // The file in the host's form, after its label and a blank.
  const std::string archivo = ventana.StatusBar1->Panels.at(1).Text;
  EXPECT_EQ(archivo.rfind(app::EtiquetaArchivo, 0), 0u) << archivo;
  EXPECT_TRUE(archivo.ends_with(" " + p.string())) << archivo;
  EXPECT_EQ(ventana.ListaSeccionesProyecto.Count(), 1);
  EXPECT_EQ(app::IdiomaDefecto, 2);
  EXPECT_EQ(app::NormaDefecto, 1);
  EXPECT_EQ(app::NormaDefecto2, 0);
  // The new project starts on the first code and the default analysis values.
  EXPECT_EQ(norma(), std::pair(0, -1));
  EXPECT_EQ(app::PuntosDiagramaNM, 30);
  EXPECT_EQ(config.LabeledEdit1->Text, "1.00");
  EXPECT_EQ(config.LabeledEdit2->Text, "30");
  // The missing default sections were reported; the command went on.
  EXPECT_GE(s.avisos().size(), 4u);

  // The same folder again: the platform's error ends the command.
  s.archivos.push_back(sistema(p));
  EXPECT_THROW(dialogo.ToolButton3Click(), ErrorES);
}

TEST_F(Proyectos, CrearDesdeElMenuAnadeMemoriaYHistorial) {
  app::enlaza_menus_proyecto(ventana);
  app::ArchivoTextos = sistema(raiz / "programa" / "IDIOMAS" / "textos.esp.txt");
  ui::servicios_registrados().archivos.push_back(sistema(raiz / "obras" / "Nave"));
  ui::Application().acciones_modales.push_back([](ui::Form& f) {
    auto& d = dynamic_cast<app::TGOLTProjectDialog1&>(f);
    d.Edit1->escribe("Nave");
    d.ToolButton3->Click();
  });
  ventana.CrearProyecto1->Click();
  ui::Application().acciones_modales.clear();
  EXPECT_TRUE(fs::is_directory(raiz / "obras" / "Nave" / "Memoria"));
  // The messages were loaded.
  EXPECT_EQ(app::MensajesUniones.Count(), 5);
  EXPECT_EQ(lee(raiz / "usuario" / "PathHistGOLT.tmp"),
            sistema(raiz / "obras" / "Nave" / "Nave.GOLT") + "\r\n");
}

// A name typed with the project file's extension, in either letter case, names the project
// without it: the folder Uniones holds Uniones.GOLT, and the history records that file.
TEST_F(Proyectos, UnNombreConLaExtensionNoLaLlevaDosVeces) {
  app::enlaza_menus_proyecto(ventana);
  app::ArchivoTextos = sistema(raiz / "programa" / "IDIOMAS" / "textos.esp.txt");
  for (const char* nombre : {"Uniones.GOLT", "Otra.golt"}) {
    SCOPED_TRACE(nombre);
    ui::servicios_registrados().archivos.push_back(sistema(raiz / "obras" / nombre));
    ui::Application().acciones_modales.push_back([](ui::Form& f) {
      auto& d = dynamic_cast<app::TGOLTProjectDialog1&>(f);
      d.Edit1->escribe("Uniones");
      d.ToolButton3->Click();
    });
    ventana.CrearProyecto1->Click();
    ui::Application().acciones_modales.clear();
  }
  std::set<std::string> obras;
  for (const auto& e : fs::directory_iterator(raiz / "obras"))
    obras.insert(e.path().filename().string());
  EXPECT_EQ(obras, (std::set<std::string>{"Otra", "Uniones"}));
  EXPECT_TRUE(fs::is_regular_file(raiz / "obras" / "Uniones" / "Uniones.GOLT"));
  EXPECT_TRUE(fs::is_regular_file(raiz / "obras" / "Otra" / "Otra.GOLT"));
  EXPECT_EQ(app::NombreProyecto, "Otra");
  EXPECT_EQ(lee(raiz / "usuario" / "PathHistGOLT.tmp"),
            sistema(raiz / "obras" / "Uniones" / "Uniones.GOLT") + "\r\n" +
                sistema(raiz / "obras" / "Otra" / "Otra.GOLT") + "\r\n");
}

// A project is shown by its title: one without it (or blank) is refused, naming the field,
// before its folder is asked for; nothing is created.
TEST_F(Proyectos, UnProyectoSinTituloSeRechazaAntesDePedirSuCarpeta) {
  for (const char* titulo : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + titulo + "\"");
    auto& s = ui::servicios_registrados();
    s.limpia();
    app::TGOLTProjectDialog1 dialogo;
    dialogo.Edit1->escribe(titulo);
    s.archivos.push_back(sistema(raiz / "obras" / "SinTitulo"));
    ui::despacha([&] { dialogo.ToolButton3->Click(); });
    EXPECT_EQ(s.avisos(), std::vector<std::string>{"El campo \"Título del Proyecto\" está vacío: "
                                                   "admite el título del proyecto, que no puede "
                                                   "quedar en blanco."});
    EXPECT_TRUE(s.de_clase(ui::ClasePedido::Guardar).empty());
    EXPECT_TRUE(fs::is_empty(raiz / "obras"));
    EXPECT_EQ(app::ProyectoAbierto, 0);
  }
}

TEST_F(Proyectos, DialogoCanceladoNoCreaNada) {
  app::TGOLTProjectDialog1 dialogo;
  dialogo.Edit1->escribe("X");
  dialogo.ToolButton3Click();
  EXPECT_TRUE(fs::is_empty(raiz / "obras"));
  EXPECT_EQ(app::ProyectoAbierto, 0);
  EXPECT_FALSE(dialogo.ToolButton2->Visible);
}

TEST_F(Proyectos, AbrirLeeCadaBloqueOConservaLoQueFalta) {
  const ConDepuracion depuracion;  // the header searches are traced
  struct Caso {
    std::string texto;
    std::pair<int, int> norma;  // the code selected: family, sub-entry
    int idioma;
    double longitud;
    int nm, mc;
  };
  const std::string cab = "GOLT\r\n\r\n[TITULO]\r\nObra 1\r\n";
  // GOLT1.CFG: language 1, code "EAE".
  configura("[IDIOMA]\r\n1\r\n[NORMA]\r\n1 1\r\n");
  const Caso casos[] = {
      {cab + "[IDIOMA]\r\n0\r\n[NORMA]\r\n1 0\r\n[AN\xC1LISIS]\r\n2.5\r\n40\r\n80\r\n", {1, 0},
       0, 2.5, 40, 80},
      // missing language: GOLT1.CFG's; missing analysis: kept
      {cab + "[NORMA]\r\n0 -1\r\n", {0, -1}, 1, 9, 9, 9},
      // unreadable code: GOLT1.CFG's; language beyond the buttons: the first
      {cab + "[NORMA]\r\nx\r\n[IDIOMA]\r\n4\r\n", {1, 1}, 0, 9, 9, 9},
      // unreadable sub-entry: GOLT1.CFG's; unreadable analysis values: their defaults
      {cab + "[NORMA]\r\n0 z\r\n[AN\xC1LISIS]\r\nq\r\n\r\nw\r\n", {0, 1}, 1, 1.0, 30, 60},
      // a code with no node: the first node
      {cab + "[NORMA]\r\n1 5\r\n", {0, -1}, 1, 9, 9, 9},
      {cab, {1, 1}, 1, 9, 9, 9},
  };
  const fs::path carpeta = raiz / "obras" / "Obra";
  escribe(carpeta / "Secciones" / "A.SEC", "a");
  escribe(carpeta / "Secciones" / "A-PTENSION.SEC", "b");
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(n++);
    escribe(carpeta / "Obra.GOLT", c.texto);
    app::ProyectoAbierto = 0;
    app::LongitudBarrasAnalisis = 9;
    app::PuntosDiagramaNM = 9;
    app::PuntosDiagramaMCurvatura = 9;
    ventana.AbreProyecto(sistema(carpeta / "Obra.GOLT"));
    EXPECT_EQ(norma(), c.norma);
    EXPECT_EQ(config.ButtonGroup2->ItemIndex, c.idioma);
    EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, c.longitud);
    EXPECT_EQ(app::PuntosDiagramaNM, c.nm);
    EXPECT_EQ(app::PuntosDiagramaMCurvatura, c.mc);
    // GOLT1.CFG stays in the defaults; the project's choice is the window's.
    EXPECT_EQ(app::IdiomaDefecto, 1);
    EXPECT_EQ(app::NormaDefecto, 1);
    EXPECT_EQ(app::NormaDefecto2, 1);
    EXPECT_EQ(app::TituloProyecto, "Obra 1");
    EXPECT_EQ(app::NombreProyecto, "Obra");
    EXPECT_EQ(app::CarpetaProyectoActual, sistema(carpeta) + "\\");
    EXPECT_EQ(ventana.StatusBar1->Panels.at(0).Text, app::EtiquetaProyecto + " Obra 1");
    ASSERT_EQ(ventana.ListaSeccionesProyecto.Count(), 1);
    EXPECT_EQ(ventana.ListaSeccionesProyecto[0], "A");
    EXPECT_EQ(app::ProyectoAbierto, 1);
    // The configuration was applied: the language of the project is the active one.
    EXPECT_EQ(lee(raiz / "programa" / "IDIOMAS" / "textos.txt"),
              lee(raiz / "programa" / "IDIOMAS" / (c.idioma == 0 ? "textos.esp.txt" : "textos.eng.txt")));
  }

  // With a project open the applier rewrites the file, with the project's own analysis values
  // even though the configuration window showed others.
  config.MuestraValoresAnalisis(1, 30, 60);
  escribe(carpeta / "Obra.GOLT", casos[0].texto);
  ventana.AbreProyecto(sistema(carpeta / "Obra.GOLT"));
  EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 2.5);
  EXPECT_EQ(lee(carpeta / "Obra.GOLT"),
            "GOLT\r\n\r\n\r\n[TITULO]\r\nObra 1\r\n\r\n[IDIOMA]\r\n0\r\n\r\n[NORMA]\r\n1 0\r\n\r\n"
            "[AN\xC1LISIS]\r\n2.50\r\n40\r\n80\r\n");

  // "Abrir Proyecto": the open dialog starts in the last project's folder.
  app::enlaza_menus_proyecto(ventana);
  app::TituloProyecto.clear();
  ui::servicios_registrados().archivos.push_back(sistema(carpeta / "Obra.GOLT"));
  ventana.AbrirProyecto1->Click();
  EXPECT_EQ(app::TituloProyecto, "Obra 1");
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::Abrir).back().archivo.carpeta_inicial,
            sistema(carpeta) + "\\");

  // Without a title the search is logged, reported, and the request ends before the project
  // globals change.
  escribe(raiz / "obras" / "Otra" / "Otra.GOLT", "GOLT\r\n[NORMA]\r\n1 0\r\n");
  EXPECT_THROW(ventana.AbreProyecto(sistema(raiz / "obras" / "Otra" / "Otra.GOLT")), Detencion);
  EXPECT_EQ(app::CarpetaProyectoActual, sistema(carpeta) + "\\");
  EXPECT_EQ(app::NombreProyecto, "Obra");
  EXPECT_EQ(ui::servicios_registrados().avisos().back(),
            "No se encontró [TITULO] en " +
                ruta_pantalla(sistema(raiz / "obras" / "Otra" / "Otra.GOLT")));
  EXPECT_NE(lee(raiz / "RUd.LOG").find("Buscando cabecera [TITULO]..."), std::string::npos);
}

TEST_F(Proyectos, PuntosDeDiagramaFueraDeRangoDetienenAntesDeCambiarNada) {
  const fs::path carpeta = raiz / "obras" / "Puntos";
  const std::string archivo = sistema(carpeta / "Puntos.GOLT");
  const std::string cab = "GOLT\r\n[TITULO]\r\nObra P\r\n[AN\xC1LISIS]\r\n2.5\r\n";
  const struct {
    std::string puntos, mensaje;
  } casos[] = {
      {"-1\r\n60\r\n", "Número de puntos del diagrama N-M fuera de rango (-1; 0 a 10000)"},
      {"10001\r\n60\r\n", "Número de puntos del diagrama N-M fuera de rango (10001; 0 a 10000)"},
      {"30\r\n-2147483648\r\n",
       "Número de puntos del diagrama momento-curvatura fuera de rango (-2147483648; 0 a 10000)"},
      {"30\r\n2147483647\r\n",
       "Número de puntos del diagrama momento-curvatura fuera de rango (2147483647; 0 a 10000)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.puntos);
    escribe(carpeta / "Puntos.GOLT", cab + c.puntos);
    app::CarpetaProyectoActual = "anterior\\";
    app::LongitudBarrasAnalisis = 9;
    app::PuntosDiagramaNM = 9;
    app::PuntosDiagramaMCurvatura = 9;
    EXPECT_THROW(ventana.AbreProyecto(archivo), Detencion);
    EXPECT_EQ(ui::servicios_registrados().avisos().back(),
              c.mensaje + " en el bloque [ANÁLISIS] del fichero " + archivo);
    EXPECT_EQ(app::CarpetaProyectoActual, "anterior\\");
    EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 9);
    EXPECT_EQ(app::PuntosDiagramaNM, 9);
    EXPECT_EQ(app::PuntosDiagramaMCurvatura, 9);
  }
  // The bounds are counts.
  escribe(carpeta / "Puntos.GOLT", cab + "0\r\n10000\r\n");
  app::lee_analisis_proyecto(archivo);
  EXPECT_EQ(app::PuntosDiagramaNM, 0);
  EXPECT_EQ(app::PuntosDiagramaMCurvatura, 10000);
}

// The analysis bar length goes into the project file as it was given and the project reopens
// with the same value: with two decimals where they hold it, with its own digits where they do
// not (0.125 is not 0.13, and 0.004 is not 0.00, which the frame page would take for 1 m).
TEST_F(Proyectos, LaLongitudDeBarrasSeGuardaComoSeDioYVuelveIgual) {
  const fs::path carpeta = raiz / "obras" / "Barras";
  fs::create_directories(carpeta);
  app::NombreProyecto = "Barras";
  app::CarpetaProyectoActual = sistema(carpeta) + "\\";
  app::TituloProyecto = "Barras";
  app::PuntosDiagramaNM = 30;
  const std::string archivo = sistema(carpeta / "Barras.GOLT");
  const struct {
    double longitud;
    std::string texto;
  } casos[] = {{1.0, "1.00"},     {2.5, "2.50"},       {0.125, "0.125"},
               {0.004, "0.004"},  {1.0 / 3.0, "0.3333333333333333"},
               {1e-5, "1E-5"},    {1234.5678, "1234.5678"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    app::LongitudBarrasAnalisis = c.longitud;
    app::escribe_archivo_proyecto(0, 0, -1);
    EXPECT_NE(lee(carpeta / "Barras.GOLT").find("[AN\xC1LISIS]\r\n" + c.texto + "\r\n30\r\n"),
              std::string::npos)
        << lee(carpeta / "Barras.GOLT");
    app::LongitudBarrasAnalisis = 9.0;
    app::lee_analisis_proyecto(archivo);
    EXPECT_EQ(app::LongitudBarrasAnalisis, c.longitud);
  }
}

TEST_F(Proyectos, HistorialDeDiezYCarpetaReciente) {
  // The lists are the user's (raiz/usuario); the program folder is not written.
  const fs::path hist = raiz / "usuario" / "PathHistGOLT.tmp";
  for (int i = 1; i <= 11; ++i)
    ventana.RegistraProyectoReciente("\\obras\\P" + std::to_string(i) + "\\P.GOLT");
  std::string esperado;
  for (int i = 2; i <= 11; ++i) esperado += "\\obras\\P" + std::to_string(i) + "\\P.GOLT\r\n";
  EXPECT_EQ(lee(hist), esperado);
  // A path already listed moves to the end (found without regard to case); a trailing "\" on the
  // program folder changes nothing.
  CarpetaPrograma += "\\";
  ventana.RegistraProyectoReciente("\\OBRAS\\P5\\P.GOLT");
  const std::string p5 = "\\obras\\P5\\P.GOLT\r\n";
  esperado.erase(esperado.find(p5), p5.size());
  EXPECT_EQ(lee(hist), esperado + "\\OBRAS\\P5\\P.GOLT\r\n");
  ventana.RegistraProyectoReciente("\\obras\\P5\\P.GOLT");
  EXPECT_EQ(lee(hist), esperado + "\\obras\\P5\\P.GOLT\r\n");
  EXPECT_EQ(app::carpeta_proyecto_reciente(), "\\obras\\P5\\");
  EXPECT_NE(lee(raiz / "usuario" / "PathRecentGOLT.tmp").find("[Data]"), std::string::npos);
  EXPECT_FALSE(fs::exists(raiz / "programa" / "PathHistGOLT.tmp"));
  EXPECT_FALSE(fs::exists(raiz / "programa" / "PathRecentGOLT.tmp"));

  // A recent item whose project is gone: removed from the history and reported.
  app::MensajesUniones.Clear();
  for (int i = 0; i <= 151; ++i) app::MensajesUniones.Add("M" + std::to_string(i));
  ui::MenuItem item;
  item.Hint = "\\obras\\P5\\P.GOLT";
  ventana.MiEventoClickMenuRecentProy(item);
  EXPECT_EQ(lee(hist), esperado);
  const auto cajas = ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, "M150");
  // The message names it in the host's form.
  EXPECT_EQ(cajas[0].texto, "M151 \"/obras/P5/P.GOLT\"");
}

// An older install kept the lists in the program folder: they are read from there while the
// user's folder has none, and what changes is written to the user's folder, the program
// folder's files left as they were. Recording the project that is the last already writes
// nothing.
TEST_F(Proyectos, LasListasDeUnaInstalacionAnteriorSeLeenYSeGuardanEnLaCarpetaDelUsuario) {
  const fs::path programa = raiz / "programa";
  const std::string antiguo = "\\obras\\A\\A.GOLT\r\n\\obras\\B\\B.GOLT\r\n";
  escribe(programa / "PathHistGOLT.tmp", antiguo);
  escribe(programa / "PathRecentGOLT.tmp", "[Data]\r\nPath=\\obras\\B\\\r\n");
  EXPECT_EQ(app::carpeta_proyecto_reciente(), "\\obras\\B\\");
  EXPECT_EQ(app::historial_proyectos(),
            (std::vector<std::string>{"\\obras\\A\\A.GOLT", "\\obras\\B\\B.GOLT"}));

  ventana.RegistraProyectoReciente("\\obras\\A\\A.GOLT");
  EXPECT_EQ(lee(raiz / "usuario" / "PathHistGOLT.tmp"),
            "\\obras\\B\\B.GOLT\r\n\\obras\\A\\A.GOLT\r\n");
  EXPECT_EQ(app::carpeta_proyecto_reciente(), "\\obras\\A\\");
  EXPECT_EQ(lee(programa / "PathHistGOLT.tmp"), antiguo);
  EXPECT_EQ(lee(programa / "PathRecentGOLT.tmp"), "[Data]\r\nPath=\\obras\\B\\\r\n");

  // Unchanged lists are not written again: both keep their time of change, set an hour back.
  for (const char* nombre : {"PathHistGOLT.tmp", "PathRecentGOLT.tmp"}) {
    const fs::path archivo = raiz / "usuario" / nombre;
    fs::last_write_time(archivo, fs::last_write_time(archivo) - std::chrono::hours(1));
  }
  const auto antes = fs::last_write_time(raiz / "usuario" / "PathHistGOLT.tmp");
  const auto antes_carpeta = fs::last_write_time(raiz / "usuario" / "PathRecentGOLT.tmp");
  ventana.RegistraProyectoReciente("\\obras\\A\\A.GOLT");
  EXPECT_EQ(fs::last_write_time(raiz / "usuario" / "PathHistGOLT.tmp"), antes);
  EXPECT_EQ(fs::last_write_time(raiz / "usuario" / "PathRecentGOLT.tmp"), antes_carpeta);
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
}

// Opening a project with the program folder read-only, as a system-wide install keeps it: the
// shipped program folder (data/) and the shipped example project (data/ejemplos/prontuario), the
// program started, "Proyecto" > "Abrir Proyecto" run as a user the program folder refuses. Checked
// against what the user sees (no message, the project's menus enabled) and a listing of the
// program folder with sizes and times of change taken before and after.
class AbrirSoloLectura : public PruebaEjemploProntuario {
 protected:
  // "Proyecto" > "Abrir Proyecto" on the example, as the user chooses it in the dialog: every
  // message shown, then each project menu with its state.
  std::vector<std::string> abre_el_ejemplo() {
    app::TGOLTF1& v = *app::GOLTF1;
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema(obra / "Nave.GOLT"));
    ui::despacha([&v] { v.AbrirProyecto1->Click(); });
    std::vector<std::string> r = mensajes_mostrados();
    for (const ui::MenuItem* m : {v.Materiales1, v.Seccin1, v.Anlisis1, v.Uniones1, v.Durabilidad1})
      r.push_back(m->Name + (m->Enabled ? " activo" : " inactivo"));
    r.push_back(app::ProyectoAbierto == 1 ? "proyecto abierto" : "proyecto sin abrir");
    return r;
  }
};

const std::vector<std::string> kAbierto = {"Materiales1 activo", "Seccin1 activo",
                                           "Anlisis1 activo",    "Uniones1 activo",
                                           "Durabilidad1 activo", "proyecto abierto"};

TEST_F(AbrirSoloLectura, ElEjemploSeAbreEnteroSinEscribirEnLaCarpetaDelPrograma) {
  ASSERT_FALSE(app::GOLTF1->Anlisis1->Enabled);
  const std::map<std::string, std::string> antes = listado_con_cambios(programa);
  const std::optional<std::vector<std::string>> vistos =
      textos_con_carpeta_de_solo_lectura(programa, [this] { return abre_el_ejemplo(); });
  if (!vistos) {
    // Without the right to run as another user, the folder is written by its owner: still nothing
    // may be written there.
    EXPECT_EQ(abre_el_ejemplo(), kAbierto);
    EXPECT_EQ(listado_con_cambios(programa), antes);
    GTEST_SKIP() << "no se pudo abrir el proyecto como un usuario sin permiso de escritura en "
                    "la carpeta del programa";
  }
  EXPECT_EQ(*vistos, kAbierto);
  // The user's history names the project; the program folder holds none.
  EXPECT_EQ(prueba_app::lee(ruta_host(CarpetaUsuario) / app::HISTORIAL_PROYECTOS),
            sistema(obra / "Nave.GOLT") + "\r\n");
}

// A project in another language and national annex than those the install is set up with: the
// active files cannot be rewritten; each is named once with its cause, and the project opens
// whole, in the install's language.
TEST_F(AbrirSoloLectura, OtroIdiomaYOtroAnejoSeNombranUnaVezYElProyectoSeAbre) {
  std::string proyecto = prueba_app::lee(obra / "Nave.GOLT");
  for (const auto& [de, a] : {std::pair{"[IDIOMA]\r\n0\r\n", "[IDIOMA]\r\n1\r\n"},
                              std::pair{"[NORMA]\r\n0 -1\r\n", "[NORMA]\r\n0 1\r\n"}}) {
    const std::size_t p = proyecto.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    proyecto.replace(p, std::string(de).size(), a);
  }
  escribe(obra / "Nave.GOLT", proyecto);
  const std::optional<std::vector<std::string>> vistos =
      textos_con_carpeta_de_solo_lectura(programa, [this] { return abre_el_ejemplo(); });
  if (!vistos)
    GTEST_SKIP() << "no se pudo abrir el proyecto como un usuario sin permiso de escritura en "
                    "la carpeta del programa";
  std::vector<std::string> esperado;
  for (const fs::path& archivo :
       {programa / "IDIOMAS" / "textos.txt", programa / "Normas" / "NDPs.Txt"})
    esperado.push_back("mensaje: Error numero 5 (acceso denegado) en la creación del fichero " +
                       archivo.string());
  esperado.insert(esperado.end(), kAbierto.begin(), kAbierto.end());
  EXPECT_EQ(*vistos, esperado);
}

}  // namespace
