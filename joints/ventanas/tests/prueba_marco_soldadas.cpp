// The welded-joint frame driven headlessly: the standard weld blocks (the suite's template file and
// small blocks of our own), the steel look-up against the suite's steel grades, the situation
// pages of the lateral seams, the seam editing buttons, the flange-ordinate edits, the typed cells
// of the seams (read whole and within range, against a weld's properties worked by hand) and the
// grid formats. Lengths in mm, stresses in MPa.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/color.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

class PruebaMarcoSoldadas : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    app::TextosIdioma.Clear();
    for (int i = 0; i <= 300; ++i) app::TextosIdioma.Add("t" + std::to_string(i));
    app::TextosIdioma[62] = "No es un número:";
    app::TextosIdioma[83] = "Sí";
    app::TextosIdioma[84] = "No";
    app::TextosIdioma[115] = "Ala Sup.";
    app::TextosIdioma[116] = "Alma";
    app::TextosIdioma[117] = "Ala Inf.";
    app::GammaM2 = 1.25;
    marco = std::make_unique<joints::TFrameUnionesSoldFr>();
    aceros = std::make_unique<ui::DataSet>();
    for (const char* c : {"Denom", "fy_40_MPa", "fu_40_MPa", "fy_80_MPa", "fu_80_MPa", "eps_uk",
                          "pdteRama2"})
      aceros->FieldDefs.Add(c, ui::TipoCampo::ftString, 20);
    aceros->CreateDataSet();
    marco->TablaAcerosFrontal = aceros.get();
    marco->TablaAcerosLateral = aceros.get();
  }
  void TearDown() override {
    marco.reset();
    app::TextosIdioma.Clear();
    PruebaUniones::TearDown();
  }

  // A template file of our own in the temporary folder, which becomes the program folder.
  void plantilla(const std::string& texto) {
    escribe_bytes("GOLT/DimPorticosTipo.Txt", texto);
    CarpetaPrograma = sistema();
  }

  static std::string celda(ui::DataSet& t, const char* campo) {
    return t.FieldByName(campo).AsString();
  }

  std::unique_ptr<joints::TFrameUnionesSoldFr> marco;
  std::unique_ptr<ui::DataSet> aceros;
};

TEST_F(PruebaMarcoSoldadas, LateralSeamWithoutSituationLineIsReadAsAWebSeam) {
  plantilla("[SOLDADURA LATERAL TIPO 1]\r\n10 20 30 40 5\r\nEOCab\r\n");
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 1]");
  const TSoldaduraLat& s = *marco->SoldaduraLateral;
  ASSERT_EQ(s.NumCordones, 1);
  EXPECT_EQ(s.Situacion[0], 0);
  EXPECT_DOUBLE_EQ(s.x0[0], 10.0);
  EXPECT_DOUBLE_EQ(s.z0[0], 20.0);
  EXPECT_DOUBLE_EQ(s.alpha[0], 30.0);
  EXPECT_DOUBLE_EQ(s.L[0], 40.0);
  EXPECT_DOUBLE_EQ(s.a[0], 5.0);
}

TEST_F(PruebaMarcoSoldadas, FrontalGapDefaultsToTenOnlyForSymmetricSeams) {
  plantilla("[SOLDADURA FRONTAL TIPO]\r\n-100 s\r\n-120 N 33 0 50 4\r\nEOCab\r\n");
  marco->CargaSoldaduraFrontal();
  const TSoldaduraFr& s = *marco->SoldaduraFrontal;
  ASSERT_EQ(s.NumCordones, 2);
  EXPECT_TRUE(s.Simetria[0]);
  EXPECT_DOUBLE_EQ(s.e[0], 10.0);
  EXPECT_FALSE(s.Simetria[1]);
  EXPECT_DOUBLE_EQ(s.e[1], 0.0);
  ui::DataSet& t = *marco->ClientDataSet1;
  t.First();
  EXPECT_EQ(celda(t, "Simetria"), "Sí");
  EXPECT_EQ(celda(t, "e [mm]"), "10.0");
  t.Next();
  EXPECT_EQ(celda(t, "Simetria"), "No");
  EXPECT_EQ(celda(t, "e [mm]"), "0.0");
  EXPECT_GT(marco->ClientDataSet2->RecordCount(), 0);
}

TEST_F(PruebaMarcoSoldadas, MissingHeaderOrFileLeavesTheWeldsAsTheyWere) {
  marco->CargaSoldaduraFrontal();
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  const int frontales = marco->SoldaduraFrontal->NumCordones;
  const int laterales = marco->SoldaduraLateral->NumCordones;
  ASSERT_EQ(frontales, 5);
  ASSERT_EQ(laterales, 4);

  plantilla("[OTRA COSA]\r\n1 2 3\r\nEOCab\r\n");
  ui::servicios_registrados().limpia();
  marco->CargaSoldaduraFrontal();
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(marco->SoldaduraFrontal->NumCordones, frontales);
  EXPECT_EQ(marco->ClientDataSet1->RecordCount(), frontales);
  EXPECT_EQ(marco->SoldaduraLateral->NumCordones, laterales);

  // No template file at all: the opener reports, the welds stay.
  CarpetaPrograma = sistema("no_existe");
  marco->CargaSoldaduraFrontal();
  EXPECT_FALSE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(marco->SoldaduraFrontal->NumCordones, frontales);
}

TEST_F(PruebaMarcoSoldadas, SteelStandardRefillsGradesAndLooksUpTheSelectedOne) {
  marco->CargaSoldaduraFrontal();
  marco->ComboBoxEx1->Text.clear();
  marco->ComboBoxEx1->escribe("EN 10025-2");
  ui::ComboBoxEx& grado = *marco->InputAcerosAEComboBoxEx1;
  ASSERT_EQ(grado.Items.Count(), 4);
  EXPECT_EQ(grado.Items[3], "S 450");
  EXPECT_EQ(grado.Text, "S 235");
  EXPECT_FALSE(marco->Actualizando);
  EXPECT_FALSE(aceros->Filtered());
  aceros->First();
  EXPECT_EQ(celda(*aceros, "pdteRama2"), "100");

  ui::DataSet& m = *marco->ClientDataSet5;
  ASSERT_EQ(m.RecordCount(), 1);
  m.First();
  EXPECT_EQ(celda(m, "fy [MPa]"), "235");
  EXPECT_EQ(celda(m, "fu [MPa]"), "360");
  EXPECT_EQ(celda(m, "beta,W"), "0.80");
  EXPECT_EQ(celda(m, "Gamma,M2"), "1.25");
  EXPECT_DOUBLE_EQ(marco->SoldaduraFrontal->fy, 235.0);
  EXPECT_NEAR(marco->SoldaduraFrontal->fvw, 360.0 / 1.25 / 0.8, 1e-9);

  grado.elige(1);  // "S 275"
  ASSERT_EQ(m.RecordCount(), 1);
  m.First();
  EXPECT_EQ(celda(m, "fu [MPa]"), "430");
  EXPECT_NEAR(marco->SoldaduraFrontal->fvw, 430.0 / 1.25 / 0.85, 1e-9);

  // A grade that is not in the table: fy 275 and fu 1.1 fy.
  grado.escribe("Desconocido");
  m.First();
  EXPECT_EQ(celda(m, "fy [MPa]"), "275");
  EXPECT_EQ(celda(m, "fu [MPa]"), "");
  EXPECT_NEAR(marco->SoldaduraFrontal->fvw, 1.1 * 275.0 / 1.25 / 0.85, 1e-9);

  // Under the CTE the table holds fy by thickness and then fu: S 275 takes fu 410 MPa (not the
  // 265 MPa of fy for t <= 40 mm in the column where the EN table keeps fu).
  app::CodigoCTE = 1;
  marco->ComboBoxEx1->escribe("CT-SE-A Tabla 4.1");
  grado.elige(1);
  ASSERT_EQ(grado.Text, "S 275");
  m.First();
  EXPECT_EQ(celda(m, "fu [MPa]"), "410");
  EXPECT_NEAR(marco->SoldaduraFrontal->fvw, 410.0 / 1.25 / 0.85, 1e-9);
}

TEST_F(PruebaMarcoSoldadas, LateralTableShowsThePageSituationAndEditsItsSeams) {
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  ui::DataSet& t = *marco->ClientDataSetLat1;
  EXPECT_EQ(t.RecordCount(), 1);  // top flange

  marco->PageControl2->elige(1);
  EXPECT_EQ(marco->PageControl3->ActivePageIndex(), 1);
  EXPECT_EQ(t.RecordCount(), 2);

  marco->ToolButton15->Click();  // one more web seam, typed in
  ASSERT_EQ(t.RecordCount(), 3);
  t.Last();
  t.Edit();
  for (const auto& [campo, valor] : {std::pair{"xi [mm]", "150"}, {"yi [mm]", "0"},
                                     {"zi [mm]", "-40"}, {"beta", "90"}, {"L [mm]", "80"},
                                     {"a [mm]", "4"}})
    t.FieldByName(campo).SetAsString(valor);
  t.Post();
  t.First();
  for (const char* nombre : {"1-W", "2-W", "3-W"}) {
    EXPECT_EQ(celda(t, "Cordon"), nombre);
    EXPECT_EQ(celda(t, "Situacion"), "Alma");
    t.Next();
  }
  t.SetFiltered(false);
  EXPECT_EQ(t.RecordCount(), 5);
  t.SetFiltered(true);

  // Recalculating reads the new seam back as a web seam.
  marco->ToolButton8->Click();
  const TSoldaduraLat& s = *marco->SoldaduraLateral;
  ASSERT_EQ(s.NumCordones, 5);
  int almas = 0;
  for (int i = 0; i < s.NumCordones; ++i) almas += s.Situacion[i] == u'W';
  EXPECT_EQ(almas, 3);
  EXPECT_EQ(t.RecordCount(), 3);

  marco->PageControl3->elige(2);
  EXPECT_EQ(marco->PageControl2->ActivePageIndex(), 2);
  EXPECT_EQ(t.RecordCount(), 1);
  t.First();
  EXPECT_EQ(celda(t, "Situacion"), "Ala Inf.");
  marco->ToolButton12->Click();  // the bottom-flange seam deleted
  EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(PruebaMarcoSoldadas, FlangeOrdinateEditsMoveTheirFlangeSeams) {
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  EXPECT_EQ(marco->LabeledEdit1->Text, "-100.0");
  EXPECT_EQ(marco->LabeledEdit3->Text, "100.0");
  const TSoldaduraLat& s = *marco->SoldaduraLateral;
  auto cota = [&](char16_t letra) {
    for (int i = 0; i < s.NumCordones; ++i)
      if (s.Situacion[i] == letra) {
        EXPECT_DOUBLE_EQ(s.z0[i], s.zf[i]);
        return s.z0[i];
      }
    return -1e9;
  };
  const double alma = cota(u'W');

  marco->LabeledEdit1->escribe("-120");
  marco->LabeledEdit3->escribe("130");
  EXPECT_DOUBLE_EQ(s.zTF, -120.0);
  EXPECT_DOUBLE_EQ(s.zBF, 130.0);
  EXPECT_DOUBLE_EQ(cota(u'S'), -120.0);
  EXPECT_DOUBLE_EQ(cota(u'I'), 130.0);
  EXPECT_DOUBLE_EQ(cota(u'W'), alma);
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());

  // Not a number while it is typed: the edit is marked, no message yet, the seams keep their
  // ordinate; the update refuses it by the edit's label.
  marco->LabeledEdit1->escribe("abc");
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_TRUE(ui::campo_marcado(*marco->LabeledEdit1));
  EXPECT_DOUBLE_EQ(s.zTF, -120.0);
  EXPECT_DOUBLE_EQ(cota(u'S'), -120.0);
  marco->LabeledEdit3->escribe("");
  EXPECT_DOUBLE_EQ(cota(u'I'), 130.0);
  marco->ToolButton8->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "El campo \"z,TF [mm]\" no admite \"abc\": admite un número entre -10000 y "
                "10000."});
  EXPECT_DOUBLE_EQ(cota(u'S'), -120.0);
  marco->LabeledEdit1->escribe("-110");
  EXPECT_FALSE(ui::campo_marcado(*marco->LabeledEdit1));
  EXPECT_DOUBLE_EQ(cota(u'S'), -110.0);
}

// A frontal weld of two seams: a vertical one (z0 -100, alpha 90, L 200, a 5) and a symmetric
// horizontal pair (z0 -150, e 10, alpha 0, L 100, a 7). By hand: A = 200 x 5 + 2 x 100 x 7 = 2400
// mm2; zg = (1000 x 0 + 1400 x -150) / 2400 = -87.5 mm; Iz = 5 x 200^3 / 12 + 1000 x 87.5^2
// + 1400 x 62.5^2 = 16 458 333 mm4 = 1646 cm4. Every typed cell of the grid is read whole and
// within its range: a slip is refused by its column and row, the weld and its pictures stay, the
// properties shown are cleared.
TEST_F(PruebaMarcoSoldadas, CadaCeldaTecleadaDeLosCordonesFrontalesSeLeeEnteraYEnSuRango) {
  plantilla("[SOLDADURA FRONTAL TIPO]\r\n-100 N 0 90 200 5\r\n-150 S 10 0 100 7\r\nEOCab\r\n");
  marco->CargaSoldaduraFrontal();
  marco->ToolButton3->Click();
  const auto propiedad = [this](const std::string& nombre) {
    ui::DataSet& p = *marco->ClientDataSet2;
    for (p.First(); !p.Eof(); p.Next())
      if (celda(p, "Propiedad") == nombre) return celda(p, "Valor");
    return std::string("(sin fila)");
  };
  EXPECT_EQ(propiedad("A [cm2]"), "24.00");
  EXPECT_EQ(propiedad("zg [cm]"), "-8.75");
  EXPECT_EQ(propiedad("Iz [cm4]"), "1646");
  const double inercia = marco->SoldaduraFrontal->InerciaZ;

  // Each cell's range in its own words: ends, gaps and lengths within 10 m, throats up to 100 mm.
  using prueba_campos::CampoTecleado;
  const auto rango = [](const std::string& admite, bool cero, bool negativo) {
    return CampoTecleado{"", admite, admite, cero, negativo};
  };
  // Beyond each bound too: a throat of 1e8 mm, a seam or an end 10 km away.
  const struct {
    int fila;
    const char* campo;
    CampoTecleado tipo;
    std::vector<std::string> fuera;
  } celdas[] = {
      {1, "z0 [mm]", rango("un número entre -10000 y 10000", true, true), {"10001", "-1e8"}},
      {2, "e [mm]", rango("un número entre 0 y 10000", true, false), {"10001"}},
      {1, "alpha", rango("un número entre -360 y 360", true, true), {"360.5", "-361"}},
      {2, "L [mm]", rango("un número mayor que 0 y no mayor que 10000", false, false),
       {"10001", "1e8"}},
      {1, "a [mm]", rango("un número mayor que 0 y no mayor que 100", false, false),
       {"100.001", "1e8"}}};
  ui::DataSet& t = *marco->ClientDataSet1;
  for (const auto& c : celdas) {
    CampoTecleado campo = c.tipo;
    campo.campo = std::string(c.campo) + ", fila " + std::to_string(c.fila);
    t.SetRecNo(c.fila);
    const std::string bueno = celda(t, c.campo);
    auto casos = prueba_campos::deslices(campo);
    for (const std::string& f : c.fuera)
      casos.emplace_back(f, prueba_campos::rechazo(campo.campo, f, campo.admite));
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(campo.campo + " = \"" + texto + "\"");
      t.SetRecNo(c.fila);
      t.Edit();
      t.FieldByName(c.campo).SetAsString(texto);
      t.Post();
      t.First();
      ui::servicios_registrados().limpia();
      marco->ToolButton3->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*marco->DBGrid1));
      EXPECT_EQ(t.RecNo(), c.fila);  // the refused seam is the current row
      EXPECT_EQ(marco->SoldaduraFrontal->InerciaZ, inercia);
      EXPECT_TRUE(marco->ClientDataSet2->IsEmpty());
    }
    t.SetRecNo(c.fila);
    t.Edit();
    t.FieldByName(c.campo).SetAsString(bueno);
    t.Post();
  }
  // A throat of 7 mm instead of 5 in the vertical seam: Iz grows by 2 x 200^3 / 12 = 1 333 333
  // mm4 plus the shift of zg (A 2800 mm2, zg -75 mm): 7 x 200^3 / 12 + 1400 x 75^2 + 1400 x 75^2
  // = 4 666 667 + 15 750 000 = 20 416 667 mm4 = 2042 cm4.
  t.First();
  t.Edit();
  t.FieldByName("a [mm]").SetAsString(" 7 ");
  t.Post();
  marco->ToolButton3->Click();
  EXPECT_FALSE(ui::campo_marcado(*marco->DBGrid1));
  EXPECT_EQ(propiedad("Iz [cm4]"), "2042");

  // The largest throat and the longest seam are taken.
  t.First();
  t.Edit();
  t.FieldByName("a [mm]").SetAsString("100");
  t.FieldByName("L [mm]").SetAsString("10000");
  t.Post();
  ui::servicios_registrados().limpia();
  marco->ToolButton3->Click();
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(marco->SoldaduraFrontal->a[0], 100.0);
  EXPECT_EQ(marco->SoldaduraFrontal->L[0], 10000.0);
  EXPECT_EQ(propiedad("A [cm2]"), "10014.00");  // 100 x 10000 + 1400 mm2
}

// A lateral seam refused on another situation's page: that page is shown, its grid marked and the
// seam current, named by its row on that page.
TEST_F(PruebaMarcoSoldadas, UnCordonLateralRechazadoSeMuestraEnSuPagina) {
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  ui::DataSet& t = *marco->ClientDataSetLat1;
  marco->PageControl2->elige(1);  // web: two seams
  t.Last();
  t.Edit();
  t.FieldByName("a [mm]").SetAsString("-7");
  t.Post();
  marco->PageControl2->elige(0);
  ui::servicios_registrados().limpia();
  marco->ToolButton8->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"El campo \"a [mm], fila 2\" no admite \"-7\": admite un "
                                     "número mayor que 0 y no mayor que 100."});
  EXPECT_EQ(marco->PageControl2->ActivePageIndex(), 1);
  EXPECT_EQ(marco->PageControl3->ActivePageIndex(), 1);
  EXPECT_TRUE(ui::campo_marcado(*marco->LTDBGrid2));
  EXPECT_EQ(celda(t, "a [mm]"), "-7");
  EXPECT_EQ(marco->SoldaduraLateral->a[2], 4.0);  // the weld keeps its seam
}

TEST_F(PruebaMarcoSoldadas, InitialisationFormatsGridsPanelsButtonsAndTabs) {
  marco->CargaSoldaduraFrontal();
  marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
  marco->InicializaFrame();
  marco->AplicaTitulosRejillas();

  const ui::Cadenas& lista = marco->DBGrid1->Columns[5].PickList;
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[0], "Sí");
  EXPECT_EQ(lista[1], "No");
  EXPECT_EQ(marco->DBGrid1->Columns[1].Color, ui::clMenuBar);
  EXPECT_NE(marco->DBGrid1->Columns[2].Color, ui::clMenuBar);
  EXPECT_EQ(marco->DBGrid2->Columns[1].Width, 120);

  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(marco->DBGrid3->Columns[i].Visible, i < 4) << i;
    EXPECT_EQ(marco->DBGridLT3->Columns[i].Visible, i == 0 || i > 3) << i;
  }
  EXPECT_TRUE(marco->DBGrid6->Columns[5].Font.Bold);
  EXPECT_TRUE(marco->DBGrid6->Columns[5].Title.Font.Bold);
  const ConjuntoColumnas ocultas_alma = {1, 3, 6, 8, 9, 11, 14};
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(marco->LTDBGrid2->Columns[i].Visible, !ocultas_alma.count(i)) << i;
  EXPECT_EQ(marco->LTDBGrid1->Columns[2].Font.Color, ui::clHotLight);
  EXPECT_EQ(marco->LTDBGrid1->Columns[3].Color, ui::clMenuBar);

  // Titles from the language file, centred.
  EXPECT_EQ(marco->DBGrid1->Columns[1].Title.Caption, "y0 [mm]");
  EXPECT_EQ(marco->LTDBGrid3->Columns[13].Title.Caption, "a [mm]");

  EXPECT_EQ(marco->PanelBaseImgELU1->Height, marco->PanelBaseImgELU1->Width / 3);
  EXPECT_EQ(marco->PanelELUN3->Left, marco->PanelELUN2->Width);
  EXPECT_EQ(marco->ToolButton1->Hint, "m120");
  EXPECT_EQ(marco->ToolButton21->Hint, "m206");

  EXPECT_EQ(marco->FRCalculo1->ImageIndex, 41);
  EXPECT_EQ(marco->SLTabSheet1->ImageIndex, -1);
  marco->PageControl1->elige(2);
  EXPECT_EQ(marco->LTGeometria1->ImageIndex, 40);
  EXPECT_EQ(marco->FRGeometria1->ImageIndex, 41);
}

// The read-outs follow the pointer over the pictures of a check; before any check the pictures
// are empty and there is nothing to read.
TEST_F(PruebaMarcoSoldadas, PointerOverAResultPictureShowsTheOrdinate) {
  marco->CargaSoldaduraFrontal();
  marco->ImageELUN1->OnMouseMove({}, 150, 150);
  EXPECT_TRUE(marco->LabeledEditELU3->Text.empty());
  EXPECT_TRUE(marco->LabeledEditELU4->Text.empty());
  marco->ToolButton4Click();  // the default forces 0, 10, 10
  marco->ImageELUN1->OnMouseMove({}, 150, 150);
  EXPECT_FALSE(marco->LabeledEditELU3->Text.empty());
  EXPECT_FALSE(marco->LabeledEditELU4->Text.empty());
  EXPECT_FALSE(marco->LabeledEditELU5->Text.empty());
}

}  // namespace
