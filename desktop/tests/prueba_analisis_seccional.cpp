// The section-analysis window on screen after the cantilever and moment-curvature commands,
// maximised on the tests' 1600 x 1000 screen: a picture of it that is not blank, kept as a test
// artefact in the working folder, and no caption wider than its control in the forms' font nor
// under the pages beside it (the folders' and the file's paths, long in the tests' folder, whole).
// And "Calcula Su" on the example beam at the window's own forces: the row whose search finds no
// force shows its words, whole within its column, and the reason under the grid.

#include <QFontMetrics>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include <filesystem>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "ui/menu.hpp"

namespace {

namespace fs = std::filesystem;

class AnalisisSeccional : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    proyecto_antes = CarpetaProyecto;
  }
  void TearDown() override {
    reinicia_carpeta_actual();
    CarpetaProyecto = proyecto_antes;
    prueba::Escritorio::TearDown();
  }
  // The window with `seccion` opened as the user opens it ("Abrir Sección"), the tests' folder
  // as its working one.
  section_ventanas::TAnalisisSecF* abre(const fs::path& seccion) {
    fija_carpeta_actual(ruta_sistema(carpeta));
    section_ventanas::TAnalisisSecF* ventana = nullptr;
    ui::Application().CreateForm(ventana);
    if (ventana == nullptr) return nullptr;
    ui::servicios_registrados().archivos.push_back(ruta_sistema(seccion));
    ventana->AbreSeccion1->Click();
    return ventana;
  }
  std::string proyecto_antes;
};

TEST_F(AnalisisSeccional, LaVentanaTrasElDiagramaSePuedeFotografiar) {
  const fs::path raiz = fs::path(__FILE__).parent_path().parent_path().parent_path();
  const fs::path datos = raiz / "section" / "tests" / "data";
  fs::create_directories(carpeta / "Proy" / "Secciones");
  fs::create_directories(carpeta / "Proy" / "Materiales");
  fs::copy_file(datos / "Mixta.sec", carpeta / "Proy" / "Secciones" / "Mixta.sec");
  for (const char* m : {"HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
    fs::copy_file(datos / m, carpeta / "Proy" / "Materiales" / m);
  section_ventanas::TAnalisisSecF* ventana = abre(carpeta / "Proy" / "Secciones" / "Mixta.sec");
  ASSERT_NE(ventana, nullptr);
  ventana->ValueListEditor1->SetCell(1, 1, "-500");
  // A moment the fixture section takes: the cantilever's table starts from its plane.
  ventana->ValueListEditor1->SetCell(1, 2, "40");
  // The cantilever's file names its path in Label4, the longest of the window's paths.
  ventana->MomentoLinealMnsula1->Click();
  EXPECT_NE(ventana->Label4->Caption.find("Mixta.sec.DimCurvCte"), std::string::npos)
      << ventana->Label4->Caption;
  ventana->DiagramaM1r1->Click();
  ASSERT_GT(ventana->Chart2->Series(0)->Count(), 10);

  ventana->Show();
  esc().pasa();
  espera(50);
  QWidget* w = escritorio::widget_de(*ventana);
  ASSERT_NE(w, nullptr);
  // Maximised on the screen (the tests' virtual one, unless a real screen was chosen).
  const QRect pantalla = w->screen()->geometry();
  if (QGuiApplication::platformName() == "offscreen") {
    ASSERT_EQ(pantalla.size(), QSize(1600, 1000));
  }
  EXPECT_TRUE(pantalla.contains(w->frameGeometry()));
  EXPECT_GE(w->width(), pantalla.width() - 100);
  EXPECT_EQ(ventana->PageControl1->ActivePage(), ventana->TabSheetDiagrama);
  for (const std::string& t : prueba::textos_recortados(*ventana))
    ADD_FAILURE() << "recortado " << t;

  const QImage foto = w->grab().toImage();
  const fs::path archivo = carpeta / "analisis_seccional.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  const QImage leida(QString::fromStdString(archivo.string()));
  EXPECT_EQ(leida.size(), w->size());
  EXPECT_TRUE(prueba::tiene_dibujo(leida, 4));
}

TEST_F(AnalisisSeccional, CalculaSuSinSolucionSeLeeEnPantalla) {
  const fs::path raiz = fs::path(__FILE__).parent_path().parent_path().parent_path();
  fs::copy(raiz / "data" / "ejemplos" / "analisis-seccional", carpeta / "Viga",
           fs::copy_options::recursive);
  section_ventanas::TAnalisisSecF* ventana = abre(carpeta / "Viga" / "Secciones" / "Viga-Z1.sec");
  ASSERT_NE(ventana, nullptr);
  // The window's own forces, -1840 kN and 466 kNm: a moment no axial force lets the beam carry.
  ventana->CalculaSu1->Click();
  EXPECT_EQ(ventana->StringGrid3->Cells(1, 1), "Sin solución");
  ASSERT_EQ(ventana->MemoEsfUltimos->Lines.Count(), 1);

  ventana->Show();
  esc().pasa();
  espera(50);
  auto* tabla = qobject_cast<QTableView*>(escritorio::widget_de(*ventana->StringGrid3));
  ASSERT_NE(tabla, nullptr);
  EXPECT_TRUE(tabla->isVisible());
  const QFontMetrics m(tabla->font());
  constexpr int kMargenCelda = 6;
  for (int c = 0; c < 5; ++c) {
    const QString texto = QString::fromStdString(ventana->StringGrid3->Cells(c, 1));
    EXPECT_FALSE(texto.isEmpty()) << c;
    EXPECT_LE(m.horizontalAdvance(texto) + kMargenCelda, tabla->columnWidth(c))
        << texto.toStdString();
  }
  QWidget* memo = escritorio::widget_de(*ventana->MemoEsfUltimos);
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisible());
  for (const std::string& t : prueba::textos_recortados(*ventana))
    ADD_FAILURE() << "recortado " << t;
  EXPECT_TRUE(prueba::foto_con_dibujo(*ventana, carpeta / "calcula_su.png"));
}

}  // namespace
