// The report windows, the result viewers and the section-analysis window on screen, working on a
// project in a folder whose names hold spaces and accents: every text they show names the user's
// files in the host's form (no "\" anywhere), every caption and text box fits its control, and
// the moment-curvature chart names its one series after the listing's columns.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "report/ventanas/calibracion.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "report/ventanas/gestor_memorias.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"

namespace {

namespace fs = std::filesystem;

// Every text a window shows on screen: its title, and what its visible widgets show (labels,
// fields, buttons, text boxes, status bars, the cells and titles of lists and grids).
std::vector<std::string> textos_visibles(QWidget* ventana) {
  std::vector<std::string> r{ventana->windowTitle().toStdString()};
  QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(ventana)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) r.push_back(l->text().toStdString());
    if (auto* e = qobject_cast<QLineEdit*>(w)) r.push_back(e->text().toStdString());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) r.push_back(b->text().toStdString());
    if (auto* t = qobject_cast<QTextEdit*>(w)) r.push_back(t->toPlainText().toStdString());
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) r.push_back(t->toPlainText().toStdString());
    if (auto* b = qobject_cast<QStatusBar*>(w)) r.push_back(b->currentMessage().toStdString());
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
      const QAbstractItemModel* m = v->model();
      for (int c = 0; c < m->columnCount(); ++c)
        r.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
      for (int f = 0; f < m->rowCount(); ++f)
        for (int c = 0; c < m->columnCount(); ++c)
          r.push_back(m->index(f, c).data().toString().toStdString());
    }
  }
  return r;
}

class VentanasInformes : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    proyecto = carpeta / "Obras Año 2026" / "Puente Río Tajo";
    fs::create_directories(proyecto);
    CarpetaProyecto = ruta_sistema(proyecto) + "\\";
    NombreObra = "Obra";
    BaseObra = CarpetaProyecto + "Obra";
    TituloObra = BaseObra;
    ArchivoDatos = BaseObra + ".RUd";
  }
  void TearDown() override {
    report::MainForm = nullptr;
    reinicia_lstcondp();
    reinicia_carpeta_actual();
    prueba::Escritorio::TearDown();
  }
  void escribe(const fs::path& archivo, const std::string& texto) {
    std::ofstream(archivo, std::ios::binary) << texto;
  }
  // Shows the window and checks what it shows: the project's folder in the host's form where
  // `nombra` says so, no system path anywhere, nothing cut, no title of the layer in English.
  void comprueba(ui::Form& f, bool nombra) {
    SCOPED_TRACE(f.Caption);
    f.Show();
    esc().pasa();
    espera(20);
    QWidget* w = escritorio::widget_de(f);
    ASSERT_NE(w, nullptr);
    bool nombrado = false;
    for (const std::string& t : textos_visibles(w)) {
      EXPECT_EQ(t.find('\\'), std::string::npos) << t;
      EXPECT_NE(t, "Key");
      EXPECT_NE(t, "Value");
      nombrado = nombrado || t.find(proyecto.string()) != std::string::npos;
    }
    EXPECT_EQ(nombrado, nombra);
    for (const std::string& t : prueba::textos_recortados(f)) ADD_FAILURE() << "recortado " << t;
  }
  fs::path proyecto;
};

TEST_F(VentanasInformes, LosVisoresNombranElArchivoCargadoConLaRutaDelAnfitrion) {
  escribe(proyecto / "ObraP.ES1", "ESFUERZOS KM2\r\n");
  escribe(proyecto / "ObraR.STO", "ELS A TIEMPO CERO\r\n");
  escribe(proyecto / "ObraC.TEN", "TENSIONES\r\n");
  escribe(proyecto / "Obra.re1", "REPLANTEO\r\n");
  struct Visor {
    std::function<report::VisorResultados*()> crea;
    bool etiqueta;
  };
  const Visor visores[] = {
      {[] { return new report::TResultadosRUdC; }, true},
      {[] { return new report::TResultadpsNumRUd2F; }, false},
      {[] { return new report::TResRUdC; }, true},
      {[] { return new report::TResultadosDEz0Vigas; }, true},
      {[] { return new report::TResultadosDEz0; }, true},
  };
  for (const Visor& v : visores) {
    report::VisorResultados* f = v.crea();
    ui::Application().adopta(std::unique_ptr<ui::Form>(f));
    // The first item loads a file of the project (the slab window's second one).
    f->elemento(dynamic_cast<report::TResultadosDEz0*>(f) != nullptr ? 1 : 0)->Click();
    ASSERT_FALSE(f->lineas().empty()) << f->Caption;
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
    comprueba(*f, v.etiqueta);
  }
}

TEST_F(VentanasInformes, CalibrarEditorYGestorMuestranLasRutasDelAnfitrion) {
  escribe(proyecto / "origen.res", "1 2 3\r\n");
  auto* calibrar = new report::TCalibrarForm;
  ui::Application().adopta(std::unique_ptr<ui::Form>(calibrar));
  ui::servicios_registrados().archivos.push_back(ruta_sistema(proyecto / "origen.res"));
  calibrar->Button1->Click();
  ASSERT_EQ(calibrar->Memo1->Lines.Count(), 1);
  comprueba(*calibrar, true);

  ui::Application().Title = "GOLT";
  ui::Application().CreateForm(report::MainForm);
  ASSERT_NE(report::MainForm, nullptr);
  report::MainForm->AbreArchivo(ruta_sistema(proyecto / "origen.res"));
  comprueba(*report::MainForm, false);  // the caption names the file without its folder

  escribe(proyecto / "Obra.MEMCFG", "[APARTADOS MEMORIA]\r\n.Resultados\r\n\r\ne-RE1\r\n");
  auto* gestor = new report::TGestorDeMemorias;
  ui::Application().adopta(std::unique_ptr<ui::Form>(gestor));
  gestor->LeerArchivo1->Click();
  ASSERT_EQ(gestor->Memo1->Lines.Count(), 2);
  comprueba(*gestor, true);

  auto* validacion = new report::TQVpValidacion;
  ui::Application().adopta(std::unique_ptr<ui::Form>(validacion));
  comprueba(*validacion, false);
}

TEST_F(VentanasInformes, ElAnalisisSeccionalMuestraSusCarpetasYNombraSuSerie) {
  const fs::path datos =
      fs::path(__FILE__).parent_path().parent_path().parent_path() / "section/tests/data";
  fs::create_directories(proyecto / "Secciones");
  fs::create_directories(proyecto / "Materiales");
  fs::copy_file(datos / "Mixta.sec", proyecto / "Secciones" / "Mixta.sec");
  for (const char* m : {"HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
    fs::copy_file(datos / m, proyecto / "Materiales" / m);
  fija_carpeta_actual(ruta_sistema(carpeta));

  section_ventanas::TAnalisisSecF* v = nullptr;
  ui::Application().CreateForm(v);
  ASSERT_NE(v, nullptr);
  ui::servicios_registrados().archivos.push_back(
      ruta_sistema(proyecto / "Secciones" / "Mixta.sec"));
  v->AbreSeccion1->Click();
  // The commands read the section back from the folders the labels show.
  v->ValueListEditor1->SetCell(1, 1, "-500");
  v->DiagramaM1r1->Click();
  ASSERT_GT(v->Chart2->Series(0)->Count(), 10);
  comprueba(*v, true);

  auto leyenda = [](const ui::Chart& g) {
    auto* vista = qobject_cast<QChartView*>(escritorio::widget_de(g));
    QStringList r;
    if (vista == nullptr || !vista->chart()->legend()->isVisible()) return r;
    for (QLegendMarker* m : vista->chart()->legend()->markers())
      if (m->isVisible()) r << m->label();
    return r;
  };
  EXPECT_EQ(leyenda(*v->Chart2), QStringList{"M-1/r"});
  EXPECT_EQ(leyenda(*v->Chart1), QStringList{});
  EXPECT_EQ(leyenda(*v->ChartEcConst1), QStringList{});
}

}  // namespace
