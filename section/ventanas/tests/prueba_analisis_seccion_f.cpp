// The section-analysis window driven headlessly: a fixture section opened through a queued
// dialog answer, each command run through the dispatch, and its grids, charts, files and messages
// checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "section/ventanas/tests/ayuda_ventanas_seccion.hpp"
#include "ui/grafico.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace fs = std::filesystem;
using section_ventanas::TAnalisisSecF;

namespace {

fs::path raiz_repositorio() { return datos_seccion().parent_path().parent_path().parent_path(); }

std::vector<std::string> lineas(const fs::path& archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::vector<std::string> v;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

class AnalisisSecF : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    fs::create_directories(host("Proy/Secciones"));
    fs::create_directories(host("Proy/Materiales"));
    fs::create_directories(host("Prog/Materiales"));
    fs::copy_file(datos_seccion() / "Mixta.sec", host("Proy/Secciones/Mixta.sec"));
    for (const char* m : {"HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
      fs::copy_file(datos_seccion() / m, host(std::string("Proy/Materiales/") + m));
    fs::copy_file(raiz_repositorio() / "data" / "Materiales" / "HA-25.MAT",
                  host("Prog/Materiales/HA-25.MAT"));
    for (const char* p : {"RUdCab.DXF", "RUdFinal.DXF"})
      fs::copy_file(raiz_repositorio() / "data" / p, host(std::string("Prog/") + p));
    CarpetaPrograma = sistema("Prog");
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    ventana = std::make_unique<TAnalisisSecF>();
  }
  void TearDown() override {
    ventana.reset();
    PruebaUi::TearDown();
  }

  void ejecuta(ui::MenuItem* item) { item->Click(); }
  void abre() {
    registro.archivos.push_back(sistema("Proy\\Secciones\\Mixta.sec"));
    ejecuta(ventana->AbreSeccion1);
    // Forces within the fixture section's capacity.
    fija(1, "-500");
    fija(2, "100");
  }
  void fija(int fila, const std::string& valor) { ventana->ValueListEditor1->SetCell(1, fila, valor); }
  std::vector<std::string> mensajes() const { return registro.avisos(); }

  std::unique_ptr<TAnalisisSecF> ventana;
};

TEST_F(AnalisisSecF, DisenoDeLaVentana) {
  TAnalisisSecF& v = *ventana;
  EXPECT_EQ(v.Caption, "Análisis Seccional");
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(v.Label3->Caption, "Seccion|");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 1), "-1840");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), "466");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 3), "1.00");
  EXPECT_EQ(v.ValueListEditor1->Keys(3), "Factor Armaduras ");
  ASSERT_EQ(v.StatusBar1->Panels.size(), 2u);
  EXPECT_EQ(v.StatusBar1->Panels[0].Width, 350);
  EXPECT_EQ(v.PageControl1->PageCount(), 7);
  EXPECT_EQ(v.PageControl1->Pages(6)->Caption, "Optim. Armadura Ménsula");
  EXPECT_EQ(v.PageControlPartes->PageCount(), 25);
  EXPECT_EQ(v.PageControlPartes->Pages(24)->Caption, "Parte Nº25");
  EXPECT_EQ(v.ComboT1->Items.Count(), 9);
  EXPECT_EQ(v.ComboT1->Items[8], "Ficticio (F)");
  EXPECT_EQ(v.ValueListEditor2->Keys(9), "I,fis,cdg,h Nd [cm4] ");
  EXPECT_EQ(v.ValueListEditor3->Keys(2), "ymax[cm] ");
  EXPECT_NE(v.MainMenu1->Find("CurvaturaLinealparaMomentoLineal1"), nullptr);
  EXPECT_EQ(v.Chart2->PopupMenuControl, v.PopupMenuChart1);
  EXPECT_EQ(v.Chart1->PopupMenuControl, v.PopupMenuChart1);
}

TEST_F(AnalisisSecF, AbreSeccionMuestraEtiquetasPropiedadesYPartes) {
  abre();
  TAnalisisSecF& v = *ventana;
  EXPECT_EQ(v.Label1->Caption, "Dir.Secciones|" + sistema("Proy\\Secciones\\"));
  EXPECT_EQ(v.Label2->Caption, "Dir.Materiales|" + sistema("Proy\\Materiales\\"));
  EXPECT_EQ(v.Label3->Caption, "Seccion Actual|Mixta.sec");
  EXPECT_GT(std::stod(v.ValueListEditor2->Cells(1, 1)), 0.0);
  EXPECT_GT(std::stod(v.ValueListEditor2->Cells(1, 4)), 0.0);
  EXPECT_EQ(v.StringGrid3->Cells(1, 0), "Nu - Md=k");
  EXPECT_EQ(v.ValueListEditor4->Cells(1, 1), "5");
  EXPECT_TRUE(fs::exists(host("Proy/QVdc.LOG")));

  // Cancelling the dialog keeps the labels and redraws from an empty section.
  const std::string antes = v.Label3->Caption;
  ui::despacha([&] { v.FormActivate(); });
  EXPECT_EQ(v.Label3->Caption, antes);
  const auto previos = mensajes().size();
  ui::despacha([&] { v.FormActivate(); });
  EXPECT_EQ(mensajes().size(), previos);  // no error on the way
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 1), "0.00");
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 3), "0.00");
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 5), "0");
}

TEST_F(AnalisisSecF, CalculaSuFactoresYErrores) {
  abre();
  TAnalisisSecF& v = *ventana;
  ejecuta(v.CalculaSu1);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEsfUltimos);
  EXPECT_FALSE(v.StringGrid3->Cells(0, 1).empty());
  EXPECT_NE(v.StringGrid3->Cells(1, 1).find(" ("), std::string::npos);

  struct Caso {
    std::string nd, md;
    int columna;
    std::string esperado;  // text inside the cell, or the message
  };
  const Caso casos[] = {
      {"0", "100", 1, "(9999.00)"},
      {"-500", "0", 2, "(9999.00)"},
  };
  for (const Caso& c : casos) {
    fija(1, c.nd);
    fija(2, c.md);
    ejecuta(v.CalculaSu1);
    EXPECT_NE(v.StringGrid3->Cells(c.columna, 1).find(c.esperado), std::string::npos)
        << c.nd << " " << c.md << ": " << v.StringGrid3->Cells(c.columna, 1);
  }
  fija(1, "abc");
  ejecuta(v.CalculaSu1);
  fija(1, "-1840");
  fija(2, "4x");
  ejecuta(v.CalculaSu1);
  const auto m = mensajes();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2], "Error en el Valor de Nd");
  EXPECT_EQ(m.back(), "Error en el Valor de Md");
}

TEST_F(AnalisisSecF, DiagramaMomentoCurvaturaTodosLosPuntosYFactor) {
  abre();
  TAnalisisSecF& v = *ventana;
  ejecuta(v.DiagramaM1r1);
  const fs::path archivo = host("Proy/Secciones/Mixta.sec.Mcurv");
  const auto base = lineas(archivo);
  ASSERT_EQ(base.size(), 2u + 41u);  // every computed point, the last included
  EXPECT_EQ(base[0], "[M|1/r mkN,km-1]");
  EXPECT_EQ(base[1], ".");
  EXPECT_EQ(base[2].size(), 20u);
  EXPECT_LT(std::stod(base[2].substr(10)), 0.0);  // first point: negative ultimate curvature
  EXPECT_GT(std::stod(base.back().substr(10)), 0.0);
  EXPECT_EQ(v.Chart2->LeftAxis.Title.Caption, "Momento [kNm]");
  EXPECT_EQ(v.Chart2->BottomAxis.Title.Caption, "Curvatura [km-1]");
  EXPECT_EQ(v.Chart2->Foot.Text[0], "Mixta.sec");
  EXPECT_EQ(v.Chart2->Series(0)->Count(), 41 - 2);
  EXPECT_NE(v.Chart2->Title.Text.Text().find("DIAGRAMA MOMENTO - CURVATURA N=-500.00"),
            std::string::npos);
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 43);

  // The reinforcement factor holds at every point, not only at the first.
  fija(3, "2.0");
  ejecuta(v.DiagramaM1r1);
  const auto doble = lineas(archivo);
  ASSERT_EQ(doble.size(), base.size());
  int distintos = 0;
  for (std::size_t i = 2; i < base.size(); ++i)
    if (base[i] != doble[i]) ++distintos;
  EXPECT_GT(distintos, 30);

  fija(1, "?");
  ejecuta(v.DiagramaM1r1);
  EXPECT_EQ(mensajes().back(), "Error en el Valor de Nd");
}

TEST_F(AnalisisSecF, ArmaduraMensulaCurvaturaConstanteYLineal) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "40");
  ejecuta(v.MomentoLinealMnsula1);
  const fs::path cte = host("Proy/Secciones/Mixta.sec.DimCurvCte");
  const auto l = lineas(cte);
  ASSERT_EQ(l.size(), 6u + 1u + 20u);
  EXPECT_EQ(l[0], "DIMENSIONAMIENTO DE ARMADURA PARA MANTENER LA CURVATURA CONSTANTE. C=8");
  EXPECT_EQ(l[1].rfind("Nd [kN] = -500.000 Axil", 0), 0u);
  EXPECT_EQ(l[5], ".");
  EXPECT_EQ(l[6].substr(10, 10), "      1.00");
  EXPECT_EQ(l.back().substr(0, 20), "      0.00      0.00");
  for (std::size_t i = 7; i < l.size(); ++i) {
    EXPECT_EQ(l[i].substr(50), "   ") << l[i];
    // The factor never grows along the cantilever.
    EXPECT_LE(std::stod(l[i].substr(20, 10)), std::stod(l[i - 1].substr(20, 10)) + 1e-9);
  }
  EXPECT_EQ(v.Chart1->Series(0)->Count(), 21);
  EXPECT_EQ(v.Chart1->Series(0)->Title, "Nd=-500kN Md=40kNm");
  EXPECT_EQ(v.Chart1->Foot.Text[0], "Sección: Mixta.sec");
  EXPECT_EQ(v.Label4->Caption, sistema("Proy\\Secciones\\Mixta.sec.DimCurvCte"));
  EXPECT_NE(v.StatusBar1->Panels[1].Text.find("Iteración: "), std::string::npos);

  // Linear mode with a negative moment: the bounded target keeps the sign of the base curvature.
  fija(2, "-40");
  ejecuta(v.CurvaturaLinealparaMomentoLineal1);
  const auto lin = lineas(host("Proy/Secciones/Mixta.sec.DimCurvLineal"));
  ASSERT_EQ(lin.size(), 27u);
  EXPECT_LT(std::stod(lin[6].substr(40, 10)), 0.0);
  EXPECT_EQ(lin.back().substr(40, 10), "    -0.001");
  EXPECT_NE(v.Chart1->Title.Text.Text().find("Curvatura Lineal"), std::string::npos);
}

TEST_F(AnalisisSecF, ArmaduraMensulaValorErroneoTerminaElComando) {
  abre();
  fija(2, "4,66x");
  EXPECT_NO_THROW(ejecuta(ventana->MomentoLinealMnsula1));
  EXPECT_EQ(mensajes().back(), "Error en el Valor de Md");
  EXPECT_FALSE(fs::exists(host("Proy/Secciones/Mixta.sec.DimCurvCte")));
}

TEST_F(AnalisisSecF, PlanoDeDeformacionRejillaYDiagramas) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "20");
  ejecuta(v.PlanodeDeformacin1);
  EXPECT_EQ(v.StringGrid2->Cells(0, 0), "Curvatura [km-1]");
  EXPECT_EQ(v.StringGrid2->Cells(2, 1), "OK");
  EXPECT_FALSE(v.StringGrid2->Cells(0, 1).empty());
  for (const char* f : {"PlDefor", "PTENSION", "PTENSION2"})
    EXPECT_TRUE(existe_fichero(sistema(std::string("Proy\\Secciones\\") + f + ".sec"))) << f;
  EXPECT_TRUE(fs::exists(host("Proy/Materiales/DUMMY.MAT")));
}

TEST_F(AnalisisSecF, SeccionEnDxfYDialogoCancelado) {
  // Nothing chosen: no drawing at all (no ".dxf" in the current folder).
  ejecuta(ventana->SeccionenDXF1);
  EXPECT_FALSE(fs::exists(host(".dxf")));
  abre();
  ejecuta(ventana->SeccionenDXF1);
  const auto l = lineas(host("Proy/Secciones/Mixta.sec.dxf"));
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), "EOF");
}

TEST_F(AnalisisSecF, MenuEmergenteActuaSobreSuGrafico) {
  abre();
  TAnalisisSecF& v = *ventana;
  ejecuta(v.DiagramaM1r1);
  auto& sol = ui::exportador_graficos_sin_pantalla().solicitudes;
  v.PopupMenuChart1->Popup(v.Chart2);
  ejecuta(v.MenuItem4);
  ejecuta(v.GrabarMetaFile1);
  ASSERT_EQ(sol.size(), 2u);
  EXPECT_EQ(sol[0].grafico, "Chart2");
  EXPECT_TRUE(sol[0].proporcional);
  EXPECT_EQ(mensajes().back(), "Impresión Finalizada");
  EXPECT_EQ(sol[1].grafico, "Chart2");
  EXPECT_EQ(sol[1].formato, ui::FormatoImagen::EMF);
  EXPECT_EQ(sol[1].archivo.filename().string(), "DIAGRAMA MOMENTO - CURVATURA N=-500.00.emf");
}

TEST_F(AnalisisSecF, VerEcuacionConstitutiva) {
  TAnalisisSecF& v = *ventana;
  registro.archivos.push_back(sistema("Proy\\Materiales\\HA-30.MAT"));
  ejecuta(v.VerEcConstitutiva1);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEcConst);
  EXPECT_GT(v.ChartEcConst1->Series(0)->Count(), 2);
  EXPECT_EQ(v.ChartEcConst1->LeftAxis.Title.Caption, "Tensión[MPa]");
  EXPECT_EQ(v.ChartEcConst1->BottomAxis.Title.Caption, "Deformación x 1000");
  EXPECT_GT(v.StringGridComp->RowCount(), 2);
  EXPECT_TRUE(fs::exists(host("Proy/Materiales/LOG.LOG")));
}

TEST_F(AnalisisSecF, ModificarSeccionYTrapecios) {
  TAnalisisSecF& v = *ventana;
  v.BitBtn1->Click();
  EXPECT_TRUE(v.ComboT1->Enabled && v.ComboU1->Enabled && v.ParteStringGrid1->Enabled &&
              v.ParteValueListEditor1->Enabled);
  v.ComboT1->elige(0);
  EXPECT_EQ(v.ParteValueListEditor1->Cells(1, 1), "1");
  EXPECT_EQ(v.ParteValueListEditor1->Cells(1, 2), "0.000");
  EXPECT_EQ(v.ParteStringGrid1->ColCount(), 4);
  EXPECT_EQ(v.ParteStringGrid1->Cells(3, 0), "Canto Nº [m]");
  EXPECT_EQ(v.ParteStringGrid1->Cells(2, 1), "0.000");
  v.ParteStringGrid1->SetCell(2, 1, "x");
  v.ComboT1->elige(1);  // another kind: nothing prepared
  EXPECT_EQ(v.ParteStringGrid1->Cells(2, 1), "x");
}

}  // namespace
