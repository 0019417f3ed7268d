#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/dialogo_proyecto.hpp"
#include "app/golt_f1.hpp"
#include "app/proyectos_golt.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

std::string lee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void escribe(const fs::path& p, const std::string& texto) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << texto;
}

// A program folder copied from the fixtures and a jobs folder, both fresh; the main window.
class Proyectos : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = fs::temp_directory_path() / ("proyectos_golt_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "obras");
    fs::copy(fs::path(DATOS_PRUEBA) / "proyectos" / "programa", raiz / "programa",
             fs::copy_options::recursive);
    CarpetaPrograma = ruta_sistema(raiz / "programa");
    fija_carpeta_actual(ruta_sistema(raiz));
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    app::enlaces_proyecto() = {};
    app::ValoresProyectoActual = {};
    app::NombreProyecto.clear();
    app::CarpetaProyectoActual.clear();
    app::TituloProyecto.clear();
    app::ProyectoAbierto = 0;
    app::NumeroIdiomas = 3;
    app::GOLTF1 = &ventana;
  }
  void TearDown() override {
    app::GOLTF1 = nullptr;
    reinicia_carpeta_actual();
    app::enlaces_proyecto() = {};
    ui::servicios_registrados().limpia();
    fs::remove_all(raiz);
  }
  std::string sistema(const fs::path& p) const { return ruta_sistema(p); }

  fs::path raiz;
  app::TGOLTF1 ventana;
};

std::set<std::string> arbol(const fs::path& carpeta) {
  std::set<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(carpeta))
    r.insert(fs::relative(e.path(), carpeta).generic_string() + (e.is_directory() ? "/" : ""));
  return r;
}

TEST_F(Proyectos, ElDialogoCreaLasCarpetasLosMaterialesYElArchivoDeProyecto) {
  app::enlaces_proyecto().lee_configuracion_golt = [](app::ValoresProyecto& v) {
    v.IdiomaDefecto = 2;
    v.NormaDefecto = 1;
    v.NormaDefecto2 = 0;
  };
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
  EXPECT_EQ(ventana.StatusBar1->Panels.at(1).Text, app::EtiquetaArchivo + sistema(p));
  EXPECT_EQ(ventana.ListaSeccionesProyecto.Count(), 1);
  // The missing default sections were reported; the command went on.
  EXPECT_GE(s.avisos().size(), 4u);

  // The same folder again: the platform's error ends the command.
  s.archivos.push_back(sistema(p));
  EXPECT_THROW(dialogo.ToolButton3Click(), ErrorES);
}

TEST_F(Proyectos, CrearDesdeElMenuAnadeMemoriaYHistorial) {
  app::enlaza_menus_proyecto(ventana);
  int mensajes = 0;
  app::enlaces_proyecto().carga_mensajes = [&] { ++mensajes; };
  ui::servicios_registrados().archivos.push_back(sistema(raiz / "obras" / "Nave"));
  ui::Application().acciones_modales.push_back([](ui::Form& f) {
    auto& d = dynamic_cast<app::TGOLTProjectDialog1&>(f);
    d.Edit1->escribe("Nave");
    d.ToolButton3->Click();
  });
  ventana.CrearProyecto1->Click();
  ui::Application().acciones_modales.clear();
  EXPECT_TRUE(fs::is_directory(raiz / "obras" / "Nave" / "Memoria"));
  EXPECT_EQ(mensajes, 1);
  EXPECT_EQ(lee(raiz / "programa" / "PathHistGOLT.tmp"),
            sistema(raiz / "obras" / "Nave" / "Nave.GOLT") + "\r\n");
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
  struct Caso {
    std::string texto;
    int idioma, norma, norma2;
    double longitud;
    int nm, mc;
  };
  const std::string cab = "GOLT\r\n\r\n[TITULO]\r\nObra 1\r\n";
  const Caso casos[] = {
      {cab + "[IDIOMA]\r\n1\r\n[NORMA]\r\n1 0\r\n[AN\xC1LISIS]\r\n2.5\r\n40\r\n80\r\n", 1, 1, 0, 2.5,
       40, 80},
      {cab + "[NORMA]\r\n0 -1\r\n", 7, 0, -1, 9, 9, 9},
      // unreadable code: GOLT1.CFG's; language out of range: the first
      {cab + "[NORMA]\r\nx\r\n[IDIOMA]\r\n3\r\n", 0, 5, 4, 9, 9, 9},
      {cab + "[NORMA]\r\n2 z\r\n[AN\xC1LISIS]\r\nq\r\n\r\nw\r\n", 7, 2, 4, 1.0, 30, 60},
      {cab, 7, 5, 4, 9, 9, 9},
  };
  app::enlaces_proyecto().lee_configuracion_golt = [](app::ValoresProyecto& v) {
    v.IdiomaDefecto = 7;
    v.NormaDefecto = 5;
    v.NormaDefecto2 = 4;
  };
  int aplicada = 0;
  app::enlaces_proyecto().aplica_configuracion = [&] { ++aplicada; };
  const fs::path carpeta = raiz / "obras" / "Obra";
  escribe(carpeta / "Secciones" / "A.SEC", "a");
  escribe(carpeta / "Secciones" / "A-PTENSION.SEC", "b");
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(n++);
    escribe(carpeta / "Obra.GOLT", c.texto);
    app::ValoresProyectoActual.LongitudBarrasAnalisis = 9;
    app::ValoresProyectoActual.PuntosDiagramaNM = 9;
    app::ValoresProyectoActual.PuntosDiagramaMCurvatura = 9;
    ventana.AbreProyecto(sistema(carpeta / "Obra.GOLT"));
    const auto& v = app::ValoresProyectoActual;
    EXPECT_EQ(v.IdiomaDefecto, c.idioma);
    EXPECT_EQ(v.NormaDefecto, c.norma);
    EXPECT_EQ(v.NormaDefecto2, c.norma2);
    EXPECT_DOUBLE_EQ(v.LongitudBarrasAnalisis, c.longitud);
    EXPECT_EQ(v.PuntosDiagramaNM, c.nm);
    EXPECT_EQ(v.PuntosDiagramaMCurvatura, c.mc);
    EXPECT_EQ(app::TituloProyecto, "Obra 1");
    EXPECT_EQ(app::NombreProyecto, "Obra");
    EXPECT_EQ(app::CarpetaProyectoActual, sistema(carpeta) + "\\");
    EXPECT_EQ(ventana.StatusBar1->Panels.at(0).Text, app::EtiquetaProyecto + "Obra 1");
    ASSERT_EQ(ventana.ListaSeccionesProyecto.Count(), 1);
    EXPECT_EQ(ventana.ListaSeccionesProyecto[0], "A");
    EXPECT_EQ(app::ProyectoAbierto, 1);
  }
  EXPECT_EQ(aplicada, 5);

  // "Abrir Proyecto": the open dialog starts in the last project's folder.
  app::enlaza_menus_proyecto(ventana);
  app::TituloProyecto.clear();
  ui::servicios_registrados().archivos.push_back(sistema(carpeta / "Obra.GOLT"));
  ventana.AbrirProyecto1->Click();
  EXPECT_EQ(app::TituloProyecto, "Obra 1");
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::Abrir).back().archivo.carpeta_inicial,
            sistema(carpeta) + "\\");

  // Without a title the search is logged, reported, and the request ends.
  escribe(carpeta / "Obra.GOLT", "GOLT\r\n[NORMA]\r\n1 0\r\n");
  EXPECT_THROW(ventana.AbreProyecto(sistema(carpeta / "Obra.GOLT")), Detencion);
  EXPECT_EQ(ui::servicios_registrados().avisos().back(), "No se encontró [TITULO]");
  EXPECT_NE(lee(raiz / "RUd.LOG").find("Buscando cabecera [TITULO]..."), std::string::npos);
}

TEST_F(Proyectos, HistorialDeDiezYCarpetaReciente) {
  const fs::path hist = raiz / "programa" / "PathHistGOLT.tmp";
  for (int i = 1; i <= 11; ++i) ventana.RegistraProyectoReciente("\\obras\\P" + std::to_string(i) + "\\P.GOLT");
  std::string esperado;
  for (int i = 2; i <= 11; ++i) esperado += "\\obras\\P" + std::to_string(i) + "\\P.GOLT\r\n";
  EXPECT_EQ(lee(hist), esperado);
  // A path already listed moves to the end; a trailing "\" on the program folder changes nothing.
  CarpetaPrograma += "\\";
  ventana.RegistraProyectoReciente("\\obras\\P5\\P.GOLT");
  const std::string p5 = "\\obras\\P5\\P.GOLT\r\n";
  esperado.erase(esperado.find(p5), p5.size());
  EXPECT_EQ(lee(hist), esperado + "\\obras\\P5\\P.GOLT\r\n");
  EXPECT_EQ(app::carpeta_proyecto_reciente(CarpetaPrograma), "\\obras\\P5\\");
  EXPECT_NE(lee(raiz / "programa" / "PathRecentGOLT.tmp").find("[Data]"), std::string::npos);

  // A recent item whose project is gone: removed from the history and reported.
  app::enlaces_proyecto().mensaje_idioma = [](int n) { return "M" + std::to_string(n); };
  ui::MenuItem item;
  item.Hint = "\\obras\\P5\\P.GOLT";
  ventana.MiEventoClickMenuRecentProy(item);
  EXPECT_EQ(lee(hist), esperado);
  const auto cajas = ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, "M150");
  EXPECT_EQ(cajas[0].texto, "M151 \"\\obras\\P5\\P.GOLT\"");
}

}  // namespace
