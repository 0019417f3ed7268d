// The progress window of the non-linear frame analysis, headless: a reinforced-concrete beam of
// four bars run from the window (status panels, convergence chart of the phase, final message), the
// message of a run that reaches its iteration limit, and a run that stops with its own message and
// announces nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "frame/nolineal/tests/ayuda_calculo_nl.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

using frame_ventanas::TMatNLForm1;

class VentanaMatNL : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    prepara_obra_viga_nl(host("Obra"), sistema("Obra"));
  }
  void TearDown() override {
    limpia_obra_viga_nl();
    PruebaUi::TearDown();
  }
  // A 4 m beam of four bars under 30 kN/m; `secciones` are the slots the model sets.
  void escribe_modelo(const std::string& tolerancias, const std::string& secciones = "AIE") {
    std::string m = "Viga\r\n\r\n[NUDOS M]\r\n";
    for (int i = 1; i <= 5; ++i)
      m += "K " + std::to_string(i - 1) + ".000 0.000 K " + std::to_string(i) + "\r\n";
    m += "\r\n[BARRAS]\r\n";
    for (int i = 1; i <= 4; ++i)
      m += "I " + std::to_string(i) + " " + std::to_string(i + 1) + " S " + std::to_string(i) +
           "\r\n";
    m += "\r\n[APOYOS]\r\nL B B L K 1\r\nL L B L K 5\r\n\r\n[SECCIONES]\r\n";
    for (char c : secciones) m += std::string("Q RC30x50 ") + c + " 1 - 4\r\n";
    m += "\r\n[CARGAS kN m]\r\n1\r\n5 30 S 1 - 4\r\n\r\n[TOLERANCIAS "
         "CONVERGENCIA]\r\n" +
         tolerancias + "\r\n0\r\n";
    escribe_bytes("Obra/viga.xmat", m);
  }
  std::vector<std::string> mensajes() const {
    std::vector<std::string> r;
    for (const auto& p : registro.pedidos)
      if (p.clase == ui::ClasePedido::Mensaje) r.push_back(p.texto);
    for (const auto& t : avisos().textos()) r.push_back(t);
    return r;
  }
};

TEST_F(VentanaMatNL, LaVentanaTieneSusControles) {
  TMatNLForm1 w;
  EXPECT_EQ(w.Caption, "Matricial No Lineal");
  EXPECT_EQ(w.ToolBar1->Buttons().size(), 1u);
  ASSERT_EQ(w.StatusBar1->Panels.size(), 3u);
  // The panels' widths add up to the window's: the last one takes the rest of the bar.
  EXPECT_EQ(w.StatusBar1->Panels[0].Width, 160);
  EXPECT_EQ(w.StatusBar1->Panels[1].Width, 120);
  EXPECT_EQ(w.StatusBar1->Panels[2].Width, 420);
  EXPECT_FALSE(w.StatusBar1->SimplePanel);
  EXPECT_EQ(w.Chart1->SeriesCount(), 22);
}

// Before a run the chart has nothing to show: no series is active, and the three the run fills
// already carry the names of their factors.
TEST_F(VentanaMatNL, AntesDelCalculoElGraficoNoMuestraSeries) {
  TMatNLForm1 w;
  for (int i = 0; i < w.Chart1->SeriesCount(); ++i) EXPECT_FALSE(w.Chart1->Series(i)->Active) << i;
  EXPECT_EQ(w.Chart1->Series(0)->Title, "Conv. Curvaturas");
  EXPECT_EQ(w.Chart1->Series(2)->Title, "Conv. Geometría");
}

TEST_F(VentanaMatNL, ElCalculoMuestraSuProgresoYLaConvergencia) {
  escribe_modelo("0.00001 0.0000001 50");
  TMatNLForm1 w;
  w.MatNLCalculoDef1Click(true);
  EXPECT_EQ(w.StatusBar1->Panels[0].Text, "Fase 1 - Iteración 2");
  EXPECT_EQ(w.StatusBar1->Panels[1].Text, "Barra 4 Sección 3");
  EXPECT_EQ(w.StatusBar1->Panels[2].Text, "Conv Curv = 1.000 - Conv Axiles = 1.000");
  // The whole bar ends the run: finished, and where the results are, as the user reads the path.
  EXPECT_TRUE(w.StatusBar1->SimplePanel);
  EXPECT_EQ(w.StatusBar1->SimpleText,
            "Terminado con convergencia. Resultados en " + ruta_pantalla(BaseModeloNL) + ".*");
  EXPECT_EQ(w.StatusBar1->Hint, w.StatusBar1->SimpleText);
  // The chart: the phase's two iterations in the three first series.
  const ui::Chart& g = *w.Chart1;
  EXPECT_EQ(g.LeftAxis.Title.Caption, "Factor de Convergencia");
  EXPECT_EQ(g.BottomAxis.Title.Caption, "Iteración nº");
  const char* titulos[] = {"Conv. Curvaturas", "Conv. Deformación Axil", "Conv. Geometría"};
  const ui::TColor colores[] = {ui::clRed, ui::clBlue, ui::clGreen};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.Series(i)->Title, titulos[i]);
    EXPECT_EQ(g.Series(i)->SeriesColor, colores[i]);
    ASSERT_EQ(g.Series(i)->Count(), 2) << i;
    EXPECT_DOUBLE_EQ(g.Series(i)->XValue(1), 2.0);
  }
  EXPECT_GT(g.Series(0)->YValue(0), 1.0);
  EXPECT_DOUBLE_EQ(g.Series(0)->YValue(1), 1.0);
  EXPECT_EQ(mensajes(), std::vector<std::string>{"CONVERGENCIA ALZANZADA"});
}

TEST_F(VentanaMatNL, SinConvergenciaSeAnunciaElFactor) {
  escribe_modelo("0.00001 0.0000001 1");
  TMatNLForm1 w;
  EXPECT_TRUE(w.MatNLCalculoDef1Click(false));  // to its end, converged or not
  EXPECT_TRUE(mensajes().empty());
  w.MatNLCalculoDef1Click(true);
  const auto m = mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].rfind("No se ha alcanzado la convergencia. Fact Conv: ", 0), 0u) << m[0];
  EXPECT_GT(std::stod(m[0].substr(47)), 0.0);
}

TEST_F(VentanaMatNL, UnaDetencionTerminaElCalculoConSuMensaje) {
  escribe_modelo("0.00001 0.0000001 50", "AI");
  TMatNLForm1 w;
  EXPECT_FALSE(w.MatNLCalculoDef1Click(true));
  const auto m = mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("barra 1"), std::string::npos) << m[0];
  EXPECT_TRUE(w.StatusBar1->SimplePanel);
  EXPECT_EQ(w.StatusBar1->SimpleText, "Abandonado, sin resultados: " + m[0]);
  EXPECT_FALSE(std::filesystem::exists(host("Obra/viga.PlDef")));
  EXPECT_FALSE(std::filesystem::exists(host("Obra/Convergencia.Fase1.DAT")));
  // A new run shows its progress panels again.
  escribe_modelo("0.00001 0.0000001 50");
  EXPECT_TRUE(w.MatNLCalculoDef1Click(false));
  EXPECT_EQ(w.StatusBar1->SimpleText.rfind("Terminado con convergencia.", 0), 0u);
}

// The frame example as exported, without its section files: every section line of every reading
// of the run names a missing section, and the run tells them in one box before the reason it stops,
// which the bar repeats whole.
TEST_F(VentanaMatNL, LasSeccionesQueFaltanSeDicenUnaVezPorCalculo) {
  std::filesystem::copy_file(
      std::filesystem::path(RAIZ_FUENTES) / "frame/tests/data/xmat/VigaBiApoyada.XMAT",
      host("Obra/viga.xmat"));
  TMatNLForm1 w;
  EXPECT_FALSE(w.MatNLCalculoDef1Click(true));
  const auto m = mensajes();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], "No se encuentra la sección LE-Sec1V (y 29 más)");
  EXPECT_EQ(w.StatusBar1->SimpleText, "Abandonado, sin resultados: " + m[1]);
}

}  // namespace
