// The "Prop. del Hormigón" page driven headlessly: the instantaneous table against EN 1992-1-1
// Table 3.1 for C25/30 (fcm 33, fctm 2.6, fctk,0.05 1.8, fctk,0.95 3.3, Ecm 31 GPa, rounded
// there), the deferred ages, and the typed inputs read whole and within range or refused by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

class PaginaHormigon : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(240, "texto ");
  }

  // The text of every record of the table, field by field.
  static std::vector<std::vector<std::string>> filas(ui::DataSet& t) {
    std::vector<std::vector<std::string>> r;
    for (t.First(); !t.Eof(); t.Next()) {
      std::vector<std::string> fila;
      for (int i = 0; i < t.FieldCount(); ++i) fila.push_back(t.Fields[i].AsString());
      r.push_back(fila);
    }
    return r;
  }
  static std::string campo(ui::DataSet& t, int registro, const char* nombre) {
    t.SetRecNo(registro);
    return t.FieldByName(nombre).AsString();
  }

  app::TGOLTF1 v;
};

TEST_F(PaginaHormigon, ElMenuLlenaLaTablaInstantaneaYLaDeC25A28DiasEsLaDeLaNorma) {
  v.PropiedadesdelHormign1->Click();
  ui::DataSet& t = *v.PropHormClientDataSet1;
  ASSERT_EQ(t.RecordCount(), 31);
  EXPECT_EQ(campo(t, 1, "t_dias"), "0");
  EXPECT_EQ(campo(t, 2, "t_dias"), "3");
  EXPECT_EQ(campo(t, 3, "t_dias"), "7");
  EXPECT_EQ(campo(t, 31, "t_dias"), "203");
  EXPECT_EQ(campo(t, 1, "fcm_MPa"), "0.00");
  EXPECT_EQ(campo(t, 1, "Ecm_GPa"), "0.000");

  // Row 6 is 28 days: beta_cc = 1.
  EXPECT_EQ(campo(t, 6, "t_dias"), "28");
  EXPECT_EQ(campo(t, 6, "fck_MPa"), "25.00");
  EXPECT_EQ(campo(t, 6, "fcm_MPa"), "33.00");
  EXPECT_EQ(campo(t, 6, "fctm_MPa"), "2.56");      // 0.30 * 25^(2/3) = 2.565
  EXPECT_EQ(campo(t, 6, "fctk_005_MPa"), "1.80");  // 0.7 fctm
  EXPECT_EQ(campo(t, 6, "fctk_095MPa"), "3.33");   // 1.3 fctm
  EXPECT_EQ(campo(t, 6, "Ecm_GPa"), "31.476");     // 22 * 3.3^0.3
  EXPECT_NEAR(std::stod(campo(t, 6, "fctm_MPa")), 2.6, 0.05);
  EXPECT_NEAR(std::stod(campo(t, 6, "Ecm_GPa")), 31.0, 0.5);
  // Strength grows with age and never passes the class's long-term value.
  EXPECT_LT(std::stod(campo(t, 5, "fck_MPa")), 25.0);
  EXPECT_GT(std::stod(campo(t, 31, "fck_MPa")), 25.0);
  EXPECT_LT(std::stod(campo(t, 31, "fck_MPa")), 25.0 * 1.3);
  EXPECT_EQ(campo(t, 6, "fck_cube_MPa"), "");

  // Cube strength and strains hidden; every column read-only.
  for (int c = 0; c < v.PropHormDBGrid1->Columns.Count(); ++c) {
    const bool oculta = c == 2 || c >= 8;
    EXPECT_EQ(v.PropHormDBGrid1->Columns[c].Visible, !oculta) << c;
    EXPECT_TRUE(v.PropHormDBGrid1->Columns[c].ReadOnly) << c;
  }
  // Combos filled with the strength classes and cements; defaults kept.
  EXPECT_EQ(v.PropHormComboBoxEx1->Items.Count(), 14);
  EXPECT_EQ(v.PropHormComboBoxEx1->Items[0], "12");
  EXPECT_EQ(v.PropHormComboBoxEx1->Items[13], "90");
  EXPECT_EQ(v.PropHormComboBoxEx1->Text, "25");
  EXPECT_EQ(v.PropHormComboBoxEx6->Items.Count(), 12);
  EXPECT_EQ(v.PropHormComboBoxEx6->Items[11], "77");

  // Chart: six series of 31 points, all shown; titles from the language texts.
  ui::Chart& g = *v.PropHormChart1;
  ASSERT_EQ(g.SeriesCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(g.Series(i)->Active) << i;
    EXPECT_EQ(g.Series(i)->Count(), 31) << i;
  }
  EXPECT_EQ(g.Series(1)->YValue(5), 33.0);
  EXPECT_EQ(g.Title.Text[0], "texto 25");
  EXPECT_FALSE(g.BottomAxis.Logarithmic);
  EXPECT_TRUE(v.PropHormChart2->BottomAxis.Logarithmic);
  EXPECT_EQ(v.PropHormChart2->RightAxis.Title.Caption, "texto 30");

  // Clearing an item hides its series only.
  v.PropHormCheckListBox1->marca(1, false);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.Series(i)->Active, i != 1) << i;

  // Both pages shown, the page and its inner tab marked.
  EXPECT_EQ(v.PageControl1->ActivePage(), v.PropHorm1);
  EXPECT_EQ(v.PageControl3->ActivePage(), v.PropInst1);
  EXPECT_EQ(v.PropHorm1->ImageIndex, 40);
  EXPECT_EQ(v.PropInst1->ImageIndex, 40);
  EXPECT_EQ(v.PropHormD1->ImageIndex, 41);
  EXPECT_GT(v.PropHormClientDataSet2->RecordCount(), 3);
}

TEST_F(PaginaHormigon, ConT0IgualAlFinalLaTablaDiferidaTieneTresEdades) {
  v.PropHormComboBoxEx6->Text = "28";
  v.PropHormComboBoxEx8->Text = "28";
  v.PropiedadesHormDif();
  ui::DataSet& t = *v.PropHormClientDataSet2;
  ASSERT_EQ(t.RecordCount(), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(campo(t, r, "t_dias"), "28") << r;
  EXPECT_EQ(campo(t, 1, "phi"), "0.00");
  EXPECT_EQ(campo(t, 1, "eps_csx1E+6"), "0");
  // Compliance at loading: 1 / Ec(28) = 1 / (1.05 * 31.476 GPa) = 30.3e-6 / MPa.
  EXPECT_EQ(campo(t, 1, "J_1E+6/MPa"), "30");
}

// Every combo of the deferred page is read whole and within its range: a slip is refused naming
// the label above it, the combo is marked and the table keeps what the last good run gave.
TEST_F(PaginaHormigon, CadaEntradaSeLeeEnteraYEnSuRangoOSeRechazaSinTocarLaTabla) {
  v.PropHormToolButton2->Click();
  const auto antes = filas(*v.PropHormClientDataSet2);
  ASSERT_FALSE(antes.empty());
  using prueba_campos::CampoTecleado;
  const struct {
    ui::ComboBoxEx* combo;
    CampoTecleado campo;
    std::vector<std::pair<std::string, std::string>> mas;
  } entradas[] = {
      {v.PropHormComboBoxEx1,
       {"fck [MPa]", "un número mayor que 0 y no mayor que 90",
        "un número mayor que 0 y no mayor que 90"},
       {{"95", prueba_campos::rechazo("fck [MPa]", "95",
                                      "un número mayor que 0 y no mayor que 90")}}},
      {v.PropHormComboBoxEx3,
       {"HR [%]", "un número mayor que 0 y no mayor que 100",
        "un número mayor que 0 y no mayor que 100"},
       {}},
      {v.PropHormComboBoxEx4,
       {"T [ºC]", "un número entre -50 y 100", "un número entre -50 y 100", true, true},
       {}},
      {v.PropHormComboBoxEx5, prueba_campos::positivo("h0 [mm]"), {}},
      {v.PropHormComboBoxEx6, prueba_campos::positivo("t0 [días]"), {}},
      {v.PropHormComboBoxEx7, prueba_campos::no_negativo("ts [días]"), {}},
      {v.PropHormComboBoxEx8, prueba_campos::positivo("t [días]"),
       {{"27", prueba_campos::rechazo("t [días]", "27",
                                      "un número no menor que \"t0 [días]\" (28)")}}},
  };
  for (const auto& e : entradas)
    prueba_campos::comprueba_deslices(
        ui::servicios_registrados(), *e.combo, e.campo,
        [&] {
          v.PropHormToolButton2->Click();
          EXPECT_EQ(filas(*v.PropHormClientDataSet2), antes);
        },
        e.mas);
  v.PropHormToolButton2->Click();
  EXPECT_FALSE(ui::campo_marcado(*v.PropHormComboBoxEx8));
  EXPECT_EQ(filas(*v.PropHormClientDataSet2), antes);
}

TEST_F(PaginaHormigon, ElCementoSeLeePorSuPrimeraLetraEnCualquierCaja) {
  struct Caso {
    const char* texto;
    const char* mostrado;
  };
  for (const Caso& c : {Caso{"x", "N"}, Caso{"r", "R"}, Caso{"Slow", "S"}, Caso{"", "N"},
                        Caso{"n", "N"}}) {
    v.PropHormComboBoxEx2->Text = c.texto;
    v.PropiedadesHorm();
    EXPECT_EQ(v.PropHormComboBoxEx2->Text, c.mostrado) << c.texto;
  }
  // A rapid cement gains strength sooner: fck at 7 days (row 3) above that of class N.
  v.PropHormComboBoxEx2->Text = "N";
  v.PropiedadesHorm();
  const std::string normal = campo(*v.PropHormClientDataSet1, 3, "fck_MPa");
  v.PropHormComboBoxEx2->Text = "R";
  v.PropiedadesHorm();
  EXPECT_GT(std::stod(campo(*v.PropHormClientDataSet1, 3, "fck_MPa")), std::stod(normal));
}

}  // namespace
