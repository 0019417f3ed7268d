// The time-dependent analysis's main window and its results menu window on screen, after the
// program's own start-up with a job on the command line and a calculation run: pictures that are
// not blank, kept as test artefacts in the test's folder; a chart of the results with the numbers
// of its axes.

#include <QImage>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLogValueAxis>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

class VentanasVasmo : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    for (std::string* g : {&ArchivoVmr, &CarpetaVmr, &NombreVmr, &TituloObra}) g->clear();
  }
  // Copies the job's files from a fixture folder of the source tree and starts `golt vasmo` on it,
  // as main() does, with its main window shown.
  vasmo_ventanas::TVasmoForm1* abre_vasmo(const char* fixture,
                                          std::initializer_list<const char*> archivos) {
    const fs::path datos = fs::path(__FILE__).parent_path().parent_path().parent_path() / fixture;
    for (const char* f : archivos) fs::copy_file(datos / f, carpeta / f);
    fs::current_path(carpeta);
    const app::PeticionPrograma peticion =
        app::interpreta_argumentos({"vasmo", (carpeta / "obra.VMR").string()});
    EXPECT_TRUE(peticion.error.empty()) << peticion.error;
    auto* vasmo =
        dynamic_cast<vasmo_ventanas::TVasmoForm1*>(escritorio::arranca(peticion.programa));
    if (vasmo != nullptr) vasmo->Show();
    return vasmo;
  }
  // Saves the window's picture and tells whether it shows something.
  bool fotografia(const ui::Form& ventana, const std::string& nombre) {
    return prueba::foto_con_dibujo(ventana, carpeta / nombre);
  }
};

TEST_F(VentanasVasmo, ElCalculoYSusResultadosSeFotografian) {
  auto* vasmo = abre_vasmo("vasmo/engine/tests/data/calculo",
                           {"obra.VMR", "obra.MTA", "obra1.hip", "obra2.hip"});
  ASSERT_NE(vasmo, nullptr);
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*vasmo), std::vector<std::string>{});

  vasmo->RadioGroup1->ItemIndex = 0;
  vasmo->Button1->Click();
  esc().pasa();
  ASSERT_TRUE(fs::exists(carpeta / "obra.SIG"));
  espera(50);
  EXPECT_TRUE(fotografia(*vasmo, "vasmo.png"));

  // The results: the concrete stresses of a section drawn in the menu window.
  vasmo->Resultados1->Click();
  auto* ficha = vasmo_ventanas::FichaResultadosVasmo;
  ASSERT_NE(ficha, nullptr);
  ficha->UnnudoEvoleneltiempo1->Click();
  auto* partes = vasmo_ventanas::VasmoForm5;
  ASSERT_NE(partes, nullptr);
  partes->Edit1->Text = "1";
  partes->Edit2->Text = "1";
  partes->Button1->Click();
  esc().pasa();
  EXPECT_GT(ficha->Chart1->Series(0)->Count(), 0);
  espera(50);
  EXPECT_TRUE(fotografia(*ficha, "resultados_vasmo.png"));
}

// A node's displacement against the time in thousands of days, a few weeks of it on a logarithmic
// axis, from the results of a job (those of the window tests): both axes show their numbers, the
// time axis at two powers of ten at least.
TEST_F(VentanasVasmo, HistoriaDeUnNudoConLosNumerosDeSusEjes) {
  auto* vasmo = abre_vasmo("vasmo/ventanas/tests/data/resultados",
                           {"obra.VMR", "obra.MTA", "obra.des", "obra.des.corr", "obra.SIG"});
  ASSERT_NE(vasmo, nullptr);
  vasmo->Resultados1->Click();
  auto* ficha = vasmo_ventanas::FichaResultadosVasmo;
  ASSERT_NE(ficha, nullptr);
  ficha->Unnudo1->Click();
  auto* nudo = vasmo_ventanas::VasmoForm3;
  ASSERT_NE(nudo, nullptr);
  nudo->Edit1->Text = "2";
  nudo->Button1->Click();
  esc().pasa();
  EXPECT_EQ(ficha->Chart1->Series(0)->Count(), 3);
  auto* vista = qobject_cast<QChartView*>(escritorio::widget_de(*ficha->Chart1));
  ASSERT_NE(vista, nullptr);
  for (QAbstractAxis* e : vista->chart()->axes()) EXPECT_TRUE(e->labelsVisible());
  const QList<QAbstractAxis*> horizontales = vista->chart()->axes(Qt::Horizontal);
  ASSERT_EQ(horizontales.size(), 1);
  auto* tiempo = qobject_cast<QLogValueAxis*>(horizontales.front());
  ASSERT_NE(tiempo, nullptr);
  EXPECT_GE(
      std::floor(std::log10(tiempo->max()) + 1e-9) - std::ceil(std::log10(tiempo->min()) - 1e-9),
      1.0)
      << tiempo->min() << " - " << tiempo->max();
  espera(50);
  EXPECT_TRUE(fotografia(*ficha, "historia_nudo_vasmo.png"));
}

}  // namespace
