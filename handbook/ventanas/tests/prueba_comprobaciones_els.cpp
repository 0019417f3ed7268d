// The SLS page of the main window driven as a user would (buttons, menu entries, the result row
// typed in): the stress analysis of a welded I girder (h 400, b 200, tf 10, tw 6 mm, z 0 at the
// bottom face) under N and M, the moment-curvature diagram of several axial forces, the typed
// forces refused by name before anything changes, and the entries of the two section tool
// windows. Interface texts are numbered "t<n>".
//
// Classes of the girder in bending y-y (EN 1993-1-1 Table 5.2, worked in prueba_clase_seccion):
// S235 web 1, compressed flange 2 (section class 2, rigid-plastic laws kept); S355 web 2,
// compressed flange 3 (class 3, elastic-plastic laws). The plastic moment of the S235 girder is
// Wpl fy = 996600 mm3 * 235 MPa = 234.2 kNm; M = 100 kNm lies well within it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

class ComprobacionesELS : public PruebaELUSobre<PruebaAppArrancada> {
 protected:
  ComprobacionesELS() : PruebaELUSobre({.si_no = false}) {}

  // SeccionPrincipal: the girder of S<fy>, slender plates with their free widths, from its file.
  void seccion_i(double fy) {
    prueba_secciones::SeccionI o;
    o.fy = fy;
    o.anchos_libres = true;
    prueba_elu::seccion_i(obra, "I", o, "GEN");
  }

  app::TFrameELU1& marco() { return *ventana.FrameTensionesELS; }
  // Types N and M into the result row of the stress frame.
  void fuerzas(const std::string& N, const std::string& M) {
    ui::DataSet& r = *marco().ClientDataSetELU4;
    r.First();
    r.Edit();
    r.FieldByName("My [kNm]").SetAsString(N);
    r.FieldByName("Mz [kNm]").SetAsString(M);
    r.Post();
  }
  // A run under N and M typed into the row; the frame appears with the first run of all.
  void analiza(const std::string& N, const std::string& M) {
    if (ventana.FrameTensionesELS == nullptr) ventana.ToolButtonELS1->Click();
    fuerzas(N, M);
    ventana.ToolButtonELS1->Click();
  }
  std::string celda(const char* campo) { return prueba_elu::resultado(&marco(), campo); }
  bool existe_ley(const std::string& nombre) const {
    return fs::exists(obra / "Materiales" / (nombre + ".MAT"));
  }
  static std::vector<std::string> mensajes() { return prueba_elu::mensajes(); }
};

TEST_F(ComprobacionesELS, LaFilaVaciaTomaNCeroYMCienMilYSinPlanoAvisaConservandoLasTablas) {
  seccion_i(235.0);
  // First run from the "Sigma" button: the empty row takes N = 0 and M = 100000 kNm, far beyond
  // the section's capacity, so no plane balances them.
  ventana.ToolButtonELS1->Click();
  ASSERT_NE(ventana.FrameTensionesELS, nullptr);
  EXPECT_EQ(celda("My [kNm]"), "0.00");
  EXPECT_EQ(celda("Mz [kNm]"), "100000.00");
  const std::vector<ui::Pedido> d = ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].texto, "t89");
  EXPECT_EQ(d[0].tipo, ui::TipoMensaje::mtError);
  EXPECT_EQ(ventana.PageControlELS1->ActivePage(), ventana.Tensiones1);
  EXPECT_EQ(ventana.PageControl1->ActivePage(), ventana.TabSheetELS1);

  // A moment the section carries, from the menu: result row, one row a part in both tables.
  fuerzas("0", "100");
  ventana.AnlisisTensional1->Click();
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje).size(), 1u);
  EXPECT_EQ(celda("NRd (-) [kN]"), "100.00");
  EXPECT_EQ(celda("My [kNm]"), "0.00");
  EXPECT_EQ(celda("Mz [kNm]"), "100.00");
  // N = 0 on a symmetric section: the neutral axis at mid-depth, 20 cm above the bottom face.
  EXPECT_NEAR(std::stod(celda("x [cm]")), 20.0, 0.05);
  // Elastic: I = 2 * 0.2 * 0.01 * 0.195^2 + 0.006 * 0.38^3 / 12 = 1.7954e-4 m4, EI = 35908 kNm2,
  // 1/r = 100 / 35908 = 2.785 1/km (the sign is the engine's).
  EXPECT_NEAR(std::abs(std::stod(celda("1/r [km-1]"))), 2.785, 0.005);
  const std::vector<std::string> tensiones = prueba_app::filas(*marco().ClientDataSetELU2);
  const std::vector<std::string> anchos = prueba_app::filas(*marco().ClientDataSetELU3);
  EXPECT_EQ(tensiones.size(), 3u);
  EXPECT_EQ(anchos.size(), 3u);
  // The effective section goes to the project's auxiliary folder, not among the user's files.
  EXPECT_TRUE(fs::exists(raiz / "obra" / "Secciones" / "Auxiliar" / "SecEficaz.SEC"));
  EXPECT_FALSE(fs::exists(raiz / "obra" / "Secciones" / "SecEficaz.SEC"));

  // Beyond the capacity again: the error, and the tables of the last run stay.
  fuerzas("0", "100000");
  ventana.ToolButton99->Click();
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje).size(), 2u);
  EXPECT_EQ(prueba_app::filas(*marco().ClientDataSetELU2), tensiones);
  EXPECT_EQ(prueba_app::filas(*marco().ClientDataSetELU3), anchos);
}

TEST_F(ComprobacionesELS, ClaseDosConservaLeyesRigidoPlasticasYClaseTresPasaAElastoplasticas) {
  struct Caso {
    double fy;
    bool elastica;
    int clase_ala_comprimida;
  };
  for (const Caso& c : {Caso{235.0, false, 2}, Caso{355.0, true, 3}}) {
    SCOPED_TRACE(c.fy);
    seccion_i(c.fy);
    analiza("0", "100");
    const std::string fy = std::to_string(static_cast<int>(c.fy));
    EXPECT_TRUE(existe_ley("RP-" + fy));
    EXPECT_EQ(existe_ley("EC-" + fy), c.elastica);
    // The class list reaches the strain table. z points downwards in the engine, so a positive M
    // compresses part 1 (the flange at z = 0) and stretches part 3.
    ui::DataSet& t = *marco().ClientDataSetELU2;
    ASSERT_EQ(t.RecordCount(), 3);
    t.SetRecNo(1);
    EXPECT_EQ(t.FieldByName("Clase").AsInteger(), c.clase_ala_comprimida);
    t.SetRecNo(3);
    EXPECT_EQ(t.FieldByName("Clase").AsInteger(), 1);
  }
}

// The forces typed into the result row are read whole before the section or its files are
// touched: a slip is refused naming the cell by its column's title, the row's grid marked, the
// project's files unchanged.
TEST_F(ComprobacionesELS, UnaFuerzaQueNoEsUnNumeroSeRechazaAntesDeTocarLaSeccion) {
  seccion_i(235.0);
  analiza("0", "100");
  const auto archivos = [this] {
    std::vector<std::string> r;
    for (const auto& a : fs::recursive_directory_iterator(obra))
      if (a.is_regular_file()) r.push_back(a.path().string() + "=" + prueba_app::lee(a.path()));
    return r;
  };
  const auto antes = archivos();
  for (const auto& [campo, titulo] : {std::pair{"My [kNm]", "N [kN]"}, {"Mz [kNm]", "M [kNm]"}}) {
    const prueba_campos::CampoTecleado c =
        prueba_campos::cualquiera(std::string(titulo) + ", fila 1");
    for (const auto& [texto, mensaje] : prueba_campos::deslices(c)) {
      if (texto.empty()) continue;  // an empty cell takes its default
      SCOPED_TRACE(std::string(campo) + " = \"" + texto + "\"");
      fuerzas("0", "100");
      ui::DataSet& r = *marco().ClientDataSetELU4;
      r.First();
      r.Edit();
      r.FieldByName(campo).SetAsString(texto);
      r.Post();
      ui::servicios_registrados().limpia();
      ventana.ToolButtonELS1->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*marco().DBGridELU4));
      EXPECT_EQ(archivos(), antes);
    }
  }
}

// The forces of the moment-curvature diagram are read, every one, before anything is drawn: a
// piece between ";" that is no number, or a force beyond what the section carries (-1e6 kN is
// beyond the squash load), refuses the diagram naming the edit; then 100 and 200 kN are drawn.
TEST_F(ComprobacionesELS, ElDiagramaMomentoCurvaturaLeeTodosLosAxilesAntesDeDibujar) {
  seccion_i(235.0);
  app::PuntosDiagramaMCurvatura = 8;
  auto* edit = dynamic_cast<ui::LabeledEdit*>(ventana.FindControl("LabeledEdit1"));
  ASSERT_NE(edit, nullptr);
  auto* boton = dynamic_cast<ui::ToolButton*>(ventana.FindControl("ToolButton6"));
  ASSERT_NE(boton, nullptr);
  ui::Chart& c = *ventana.Chart1;
  const std::string limites = "un axil entre los de agotamiento de la sección en compresión y en "
                              "tracción";
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"100;abc;200", prueba_campos::rechazo("N [kN]", "abc", "un número")},
      {"100;8 0", prueba_campos::rechazo("N [kN]", "8 0", "un número")},
      {"2,5", prueba_campos::rechazo("N [kN]", "2,5",
                                     "un número (el separador decimal es el punto)")},
      {"100;1e300", prueba_campos::rechazo("N [kN]", "1e300",
                                           "un número no mayor que 1E30")},
      {"", prueba_campos::vacio("N [kN]", "uno o más axiles separados por \";\"")},
      {"100;200;-1000000", prueba_campos::rechazo("N [kN]", "-1000000", limites)},
  };
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(texto);
    edit->Text = texto;
    ui::servicios_registrados().limpia();
    boton->Click();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*edit));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(c.Series(s)->Count(), 0) << s;
  }
  edit->Text = "100;200";
  ui::servicios_registrados().limpia();
  boton->Click();
  EXPECT_TRUE(mensajes().empty());
  EXPECT_FALSE(ui::campo_marcado(*edit));
  for (int s : {0, 1}) {
    EXPECT_TRUE(c.Series(s)->Active) << s;
    EXPECT_GT(c.Series(s)->Count(), 0) << s;
  }
  EXPECT_EQ(c.Series(2)->Count(), 0);
  EXPECT_EQ(c.Title.Text[0], "t64=200.00");
  EXPECT_EQ(c.BottomAxis.Title.Caption, "t65");
  EXPECT_EQ(c.LeftAxis.Title.Caption, "t66");
  // The grid holds the points of the last force drawn, numbered from 1.
  auto* puntos = dynamic_cast<ui::DataSet*>(ventana.FindComponent("ClientDataSet2"));
  ASSERT_NE(puntos, nullptr);
  EXPECT_EQ(puntos->RecordCount(), c.Series(1)->Count());
  EXPECT_EQ(ventana.PageControl1->ActivePage(), ventana.TabSheet4);
  EXPECT_TRUE(ventana.FindControl("DBGrid2")->Visible);
}

// "Análisis Tensional" opens the page on an empty row without running anything (the row's
// defaults are "Sigma"'s, and 100000 kNm balances on no plane); once a moment is typed the entry
// runs on it.
TEST_F(ComprobacionesELS, AnalisisTensionalAbreLaPaginaSinCalcularHastaQueSeTecleaUnMomento) {
  seccion_i(235.0);
  ventana.AnlisisTensional1->Click();
  ASSERT_NE(ventana.FrameTensionesELS, nullptr);
  EXPECT_TRUE(mensajes().empty());
  EXPECT_EQ(ventana.PageControl1->ActivePage(), ventana.TabSheetELS1);
  EXPECT_EQ(ventana.PageControlELS1->ActivePage(), ventana.Tensiones1);
  EXPECT_EQ(celda("Mz [kNm]"), "");
  EXPECT_EQ(marco().ClientDataSetELU2->RecordCount(), 0);

  fuerzas("0", "100");
  ventana.AnlisisTensional1->Click();
  EXPECT_TRUE(mensajes().empty());
  EXPECT_EQ(celda("NRd (-) [kN]"), "100.00");
  EXPECT_EQ(marco().ClientDataSetELU2->RecordCount(), 3);
}

// "Diag. M-1/r" takes its axial forces and its box: nothing lies over them as the page is laid
// out (a tool bar aligned to the top spans the page's width from its top edge), and the box, as
// every buckling box of the checks, starts ticked.
TEST_F(ComprobacionesELS, LaPaginaM1rDejaSuAxilYSuCasillaALaVistaYLaAbolladuraContada) {
  const auto rectangulo = [](const ui::Control& c) {
    const bool arriba = c.Align == ui::Alineacion::alTop && c.Parent() != nullptr;
    return std::array<int, 4>{arriba ? 0 : c.Left, arriba ? 0 : c.Top,
                              arriba ? c.Parent()->Width : c.Width, c.Height};
  };
  const auto se_cruzan = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  };
  const ui::Control* edit = ventana.FindControl("LabeledEdit1");
  ASSERT_NE(edit, nullptr);
  for (const ui::Control* campo : {edit, static_cast<const ui::Control*>(ventana.CheckBoxMomCurv1)})
    for (const ui::Control* c : ventana.TabSheet4->Controls())
      if (c != campo && c->Visible) {
        EXPECT_FALSE(se_cruzan(rectangulo(*c), rectangulo(*campo)))
            << c->Name << " / " << campo->Name;
      }
  for (const ui::CheckBox* casilla : {ventana.CheckBoxMomCurv1, ventana.CheckBoxIntNMy1,
                                      ventana.CheckBoxIntMyMz1, ventana.CheckBoxNMyVz1,
                                      ventana.CheckBoxELS1})
    EXPECT_TRUE(casilla->Checked) << casilla->Name;
}

// Every entry the "ELU" and "ELS" menus offer does something: those without a page are not
// offered.
TEST_F(ComprobacionesELS, CadaEntradaOfrecidaDeLosMenusELUYELSTieneSuOrden) {
  std::vector<const ui::MenuItem*> pendientes{ventana.ELU1, ventana.ELS1};
  int hojas = 0;
  while (!pendientes.empty()) {
    const ui::MenuItem* m = pendientes.back();
    pendientes.pop_back();
    if (!m->Visible) continue;
    for (int i = 0; i < m->Count(); ++i) pendientes.push_back(m->Items(i));
    if (m->Count() > 0) continue;
    ++hojas;
    EXPECT_TRUE(static_cast<bool>(m->OnClick)) << m->Name << " \"" << m->Caption << "\"";
  }
  EXPECT_GT(hojas, 10);
  EXPECT_FALSE(ventana.InteraccinMyVz1->Visible);
  EXPECT_TRUE(ventana.InteraccinMyVzN1->Visible);
}

TEST_F(ComprobacionesELS, ElMenuELSYLasEntradasDeLasVentanasDeSeccionMuestranSuVentana) {
  ventana.ELS1->Click();
  EXPECT_EQ(ventana.PageControl1->ActivePage(), ventana.TabSheetELS1);
  EXPECT_EQ(ventana.TabSheetELS1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(ventana.TabSheet4->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_NORMAL);

  ventana.ToolButton65->Click();
  ASSERT_NE(app::TRForm1, nullptr);
  EXPECT_TRUE(app::TRForm1->Visible);
  ventana.Curvu1->Click();
  ASSERT_NE(app::Depurar1, nullptr);
  EXPECT_TRUE(app::Depurar1->Visible);
  EXPECT_TRUE(mensajes().empty());
}

}  // namespace
