// The program started as `golt` starts it (the same start-up, no folder set by the test): the
// program folder is the executable's, with the tables and templates the build copies beside it,
// so the section-analysis window's strain plane and DXF drawing find their templates; the forms'
// font and Qt's Spanish texts are in place; and a command line that names no program is refused
// with status 2 and the list of names.

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "ui/menu.hpp"

namespace {

namespace fs = std::filesystem;

class Arranque : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    proyecto_antes_ = CarpetaProyecto;
  }
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_carpeta_actual();
    CarpetaProyecto = proyecto_antes_;
  }
  // A project folder with the fixture section and its materials.
  fs::path prepara_proyecto() {
    const fs::path datos =
        fs::path(__FILE__).parent_path().parent_path().parent_path() / "section/tests/data";
    const fs::path proyecto = carpeta / "Proy";
    fs::create_directories(proyecto / "Secciones");
    fs::create_directories(proyecto / "Materiales");
    fs::copy_file(datos / "Mixta.sec", proyecto / "Secciones" / "Mixta.sec");
    for (const char* m : {"HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
      fs::copy_file(datos / m, proyecto / "Materiales" / m);
    return proyecto;
  }
  std::string proyecto_antes_;
};

TEST_F(Arranque, LasOrdenesDeLaVentanaEncuentranLaCarpetaDelPrograma) {
  // What the build put beside the executable, found where the start-up says.
  EXPECT_TRUE(existe_fichero(CarpetaPrograma + "\\Materiales\\HA-25.MAT")) << CarpetaPrograma;
  EXPECT_TRUE(existe_fichero(CarpetaPrograma + "\\RUdCab.DXF")) << CarpetaPrograma;

  const fs::path proyecto = prepara_proyecto();
  fija_carpeta_actual(ruta_sistema(proyecto));
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"analisis-seccional"});
  ASSERT_TRUE(peticion.error.empty());
  auto* ventana =
      dynamic_cast<section_ventanas::TAnalisisSecF*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(ventana, nullptr);
  ASSERT_EQ(ventana, section_ventanas::AnalisisSecF);

  // The window's activation asks for the section: the user chooses the fixture.
  ui::servicios_registrados().archivos.push_back(
      ruta_sistema(proyecto / "Secciones" / "Mixta.sec"));
  bool ordenes = false;
  QTimer::singleShot(0, [&] {
    esc().accion([&] {
      ventana->ValueListEditor1->SetCell(1, 1, "-500");
      ventana->ValueListEditor1->SetCell(1, 2, "20");  // a plane within the section's capacity
      ventana->PlanodeDeformacin1->Click();
    });
    esc().accion([&] { ventana->SeccionenDXF1->Click(); });
    ordenes = true;
    esc().accion([&] { ventana->Close(); });
    // Nothing may keep the loop running if the window did not close. Counted from the close, not
    // from the start: the orders take as long as a loaded machine makes them.
    QTimer::singleShot(30000, [] {
      ui::Application().Terminate();
      QCoreApplication::quit();
    });
  });
  ui::Application().Run(ventana);  // returns when the window closes
  ASSERT_TRUE(ordenes);

  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::Abrir).size(), 1u);
  EXPECT_EQ(ventana->Label3->Caption, "Seccion Actual|Mixta.sec");
  for (const std::string& aviso : ui::servicios_registrados().avisos())
    ADD_FAILURE() << "aviso: " << aviso;
  // The strain plane copied the template material and wrote its diagram, a working file of the
  // project's auxiliary folder, not one among the user's sections.
  EXPECT_TRUE(fs::exists(proyecto / "Materiales" / "DUMMY.MAT"));
  EXPECT_TRUE(existe_fichero(ruta_sistema(proyecto) + "\\Secciones\\Auxiliar\\PlDefor.sec"));
  EXPECT_FALSE(existe_fichero(ruta_sistema(proyecto) + "\\Secciones\\PlDefor.sec"));
  EXPECT_EQ(ventana->StringGrid2->Cells(2, 1), "OK");
  // The drawing: the head template, the section's entities and the tail.
  const fs::path dxf = proyecto / "Secciones" / "Mixta.sec.dxf";
  ASSERT_TRUE(fs::exists(dxf));
  std::ifstream f(dxf, std::ios::binary);
  const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(texto.find("HEADER"), std::string::npos);
  EXPECT_NE(texto.find("SECCIONES"), std::string::npos);
  EXPECT_NE(texto.find("EOF"), std::string::npos);
}

TEST_F(Arranque, LasFuentesDeLosDisenosYLosTextosDeQtEnEspanol) {
  const QFont f = QApplication::font();
  EXPECT_EQ(QFontInfo(f).family(), escritorio::kFamiliaSans);  // installed by scripts/setup
  EXPECT_EQ(f.pixelSize(), 11);                                // 8 points at 96 dpi
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Ver en:");

  // The designs' fonts by their metric-compatible families, at the designs' pixel sizes.
  struct Caso {
    const char* nombre;
    int tamano;
    const char* familia;
    int pixeles;
  };
  const Caso casos[] = {
      {"Tahoma", 8, "Liberation Sans", 11},
      {"MS Sans Serif", 10, "Liberation Sans", 13},
      {"Courier New", 9, "Liberation Mono", 12},
      {"Times New Roman", 12, "Liberation Serif", 16},
      {"Arial", -12, "Liberation Sans", 12},  // a negative size is pixels
      {"Fuente inexistente", 8, "Liberation Sans", 11},
      {"DejaVu Sans", 8, "DejaVu Sans", 11},  // a font the machine has
  };
  for (const Caso& c : casos) {
    ui::Fuente u;
    u.Name = c.nombre;
    u.Size = c.tamano;
    const QFont q = escritorio::fuente_qt(u);
    EXPECT_EQ(QFontInfo(q).family(), c.familia) << c.nombre;
    EXPECT_EQ(q.pixelSize(), c.pixeles) << c.nombre;
  }
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST_F(Arranque, UnaLineaDeOrdenesSinProgramaSeRechazaConLaListaDeNombres) {
  // Qt's own options and their values are not the program's.
  const char* const linea[] = {"golt", "-platform", "offscreen", "--style=fusion",
                               "analisis-seccional"};
  EXPECT_EQ(escritorio::argumentos_programa(5, linea),
            std::vector<std::string>{"analisis-seccional"});

  const QString golt = QCoreApplication::applicationDirPath() + "/golt";
  ASSERT_TRUE(QFile::exists(golt));
  for (const QStringList& argumentos : {QStringList{"no-existe"}, QStringList{"a", "b"}}) {
    QProcess p;
    p.start(golt, argumentos);
    // However long a loaded machine takes: a program that never ends is the test's timeout.
    ASSERT_TRUE(p.waitForFinished(-1)) << argumentos.join(' ').toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2);
    const QString error = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(error.contains("analisis-seccional")) << error.toStdString();
  }
}

}  // namespace
