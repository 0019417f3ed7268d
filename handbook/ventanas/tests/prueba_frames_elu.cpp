// The ULS result frames: the strain and stress read-outs over a welded I section (h 400 mm, z 0 at
// the bottom face, S355 with E = 200 GPa, plane with neutral axis 0.2 m and curvature 0.01 1/m:
// at z = 0.1 m the strain is -1 per mille and the stress -200 MPa, in the elastic branch), the
// titles from the delivered Spanish language file, the diagram rows, the load-point check against
// a square diagram of side 100 and the column set-up of the three interaction modes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

// Checks two result frames by setting their inputs, firing their controls' handlers and comparing
// the displayed text with values worked out by hand. The strain read-outs take the neutral axis
// and curvature from the frame, and the section from the global pointer that the fixture owns. The
// interaction frame is first put into a mode, which picks the diagram columns for the two axes;
// diagram rows are then added, and only after that are load points compared with them. The mode
// flag and the column choices are static, so they outlive any one frame and each test that depends
// on them sets them again.
std::vector<std::string> titulos_rejilla(ui::DBGrid& g) {
  std::vector<std::string> r;
  for (int i = 0; i < g.Columns.Count(); ++i) r.push_back(g.Columns[i].titulo());
  return r;
}

std::vector<bool> visibles(ui::DBGrid& g) {
  std::vector<bool> r;
  for (int i = 0; i < g.Columns.Count(); ++i) r.push_back(g.Columns[i].Visible);
  return r;
}

// The frame is a member, so it is constructed before SetUp runs: the numbered texts and the
// section are put in place after it exists. The plane set here gives strain = (z - 0.2) * 0.01,
// with z in metres.
class FramesELU : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    // Fills the texts with "t" plus their number, so a title or list entry that comes from the
    // texts can be recognised: the web table's pick list later shows "t98" and "t99".
    prueba_app::textos_numerados(250, "t");
    // The fixture owns the global section. Whatever is there is released before being replaced;
    // when the pointer is null the delete does nothing.
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    prueba_secciones::SeccionI i;
    i.chapas = false;
    i.lado_largo = true;
    prueba_secciones::anade_i_soldada(*app::SeccionPrincipal, i);
    elu1.EjeNeutro = 0.2;
    elu1.Curvatura = 0.01;
  }
  void TearDown() override {
    delete app::SeccionPrincipal;
    // Without the null, the delete in the next SetUp would release the same section twice.
    app::SeccionPrincipal = nullptr;
    PruebaApp::TearDown();
  }

  app::TFrameELU1 elu1;
};

// The typed centimetres become metres before the plane is applied: 30 gives (0.30 - 0.2) * 0.01 =
// 0.001, shown as 1.000 per mille and 200 MPa. At 0.5 cm the strain is -1.95 per mille, which
// would be -390 MPa elastically, so the stress stops at the yield value of -355. At 55 cm the
// plane alone would give 3.5 per mille, but there is no section there and both read-outs are zero.
TEST_F(FramesELU, LaCotaTecleadaEnCmMuestraDeformacionYTensionDelPlano) {
  struct Caso {
    std::string texto, cota, eps, sigma;
  };
  const std::vector<Caso> casos = {
      {"10", "10", "-1.000", "-200.00"},   // z = 0.10 m: elastic compression
      {"30", "30", "1.000", "200.00"},     // tension side
      {"0.5", "0.5", "-1.950", "-355.00"}, // bottom flange, beyond yield
      {"55", "55", "0.000", "0.00"},       // above the section
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    elu1.LabeledEditELU3->Text = c.texto;
    // 13 is the Enter key, which makes the frame read the edit.
    int tecla = 13;
    elu1.LabeledEditELU3->OnKeyPress(tecla);
    EXPECT_EQ(elu1.LabeledEditELU3->Text, c.cota);
    EXPECT_EQ(elu1.LabeledEditELU4->Text, c.eps);
    EXPECT_EQ(elu1.LabeledEditELU5->Text, c.sigma);
  }
  // Not a number: the text stays as typed and the read-outs are cleared; while typing the edit is
  // only marked, Enter refuses it by the edit's label.
  const prueba_campos::CampoTecleado cota = prueba_campos::cualquiera("z [cm]");
  for (const auto& [texto, mensaje] : prueba_campos::deslices(cota)) {
    SCOPED_TRACE(texto);
    elu1.LabeledEditELU3->Text = texto;
    // Emptied on each turn so that the notices read below can only come from this text.
    ui::servicios_registrados().limpia();
    int tecla = '0';
    elu1.LabeledEditELU3->OnKeyPress(tecla);
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
    EXPECT_TRUE(ui::campo_marcado(*elu1.LabeledEditELU3));
    tecla = 13;
    ui::despacha([&] { elu1.LabeledEditELU3->OnKeyPress(tecla); });
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_EQ(elu1.LabeledEditELU3->Text, texto);
    EXPECT_EQ(elu1.LabeledEditELU4->Text, "");
    EXPECT_EQ(elu1.LabeledEditELU5->Text, "");
  }
}

TEST_F(FramesELU, ElPunteroSobreLaSeccionLeeSuCotaYFueraDeEllaCero) {
  ui::Image& im = *elu1.ImageELUN2;
  // The middle of the picture is inside the web: the strain follows the ordinate shown.
  im.OnMouseMove(0, im.Width / 2, im.Height / 2);
  double z_cm = 0;
  bool ok = false;
  lee_real_flag(elu1.LabeledEditELU3->Text, z_cm, ok);
  ASSERT_TRUE(ok);
  // The bounds stay 1 cm inside the 40 cm depth, so the read-outs must come from the plane and not
  // from the zeros given outside the section.
  EXPECT_GT(z_cm, 1.0);
  EXPECT_LT(z_cm, 39.0);
  double eps = 0;
  lee_real_flag(elu1.LabeledEditELU4->Text, eps, ok);
  // The factor 1000 turns the strain into per mille. A z read back 0.005 cm off moves the result
  // by only 0.0005, within the tolerance.
  EXPECT_NEAR(eps, (z_cm / 100 - 0.2) * 0.01 * 1000, 1e-3);
  double sigma = 0;
  lee_real_flag(elu1.LabeledEditELU5->Text, sigma, ok);
  // 200 GPa times one per mille is 200 MPa. This holds only in the elastic branch, up to 355 / 200
  // = 1.775 per mille.
  EXPECT_NEAR(sigma, eps * 200.0, 0.01);
  // The picture's top row lies in the margin of the fit, beyond the section's depth.
  im.OnMouseMove(0, im.Width / 2, 0);
  // Outside the section the ordinate is still shown; only strain and stress drop to zero.
  EXPECT_NE(elu1.LabeledEditELU3->Text, "0.00");
  EXPECT_EQ(elu1.LabeledEditELU4->Text, "0.000");
  EXPECT_EQ(elu1.LabeledEditELU5->Text, "0.00");
}

TEST_F(FramesELU, TitulosDelArchivoDeIdiomaYColumnasOcultasDelResultado) {
  // Replaces the numbered texts of the fixture, and has to come before the titles are refreshed.
  app::ArchivoTextos = sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
  elu1.ActualizaTitulosDBGrids();
  EXPECT_EQ(titulos_rejilla(*elu1.DBGridELU2),
            (std::vector<std::string>{"Parte", "eps,sup [x1000]", "eps,inf [x1000]",
                                      "Sigma,sup [MPa]", "Sigma,inf [MPa]", "Material", "Clase"}));
  EXPECT_EQ(titulos_rejilla(*elu1.DBGridELU3)[3], "Pos. Aboll.?");
  // Comparing the whole list also fixes the number of columns at eight, the last three hidden.
  EXPECT_EQ(visibles(*elu1.DBGridELU4),
            (std::vector<bool>{true, true, true, true, true, false, false, false}));
  EXPECT_EQ(elu1.LabeledEditELU4->EditLabel.Caption, "eps [mm/m]");

  app::TFrameELU_2 f;
  f.ActualizaTitulos();
  EXPECT_EQ(titulos_rejilla(*f.DBGridIntNM2),
            (std::vector<std::string>{"Punto", "NSd [kN]", "My,Sd [kNm]", "gamma (ek)"}));
  EXPECT_EQ(titulos_rejilla(*f.DBGridIntNM1)[8], "Clase (EN1993)");
}

TEST_F(FramesELU, FilasDelDiagramaDelCortanteYDelPandeoConSusDecimales) {
  app::TFrameELU_2 f;
  // The row number is the frame's own count, while the first argument lands in the class column,
  // ninth in the row. The sixth argument is shown as a percentage (0.12345 as 12.35) and the last
  // is turned from radians to degrees (pi / 2 as 90.000).
  f.AnadePuntoDiagrama(3, -1234.567, 89.012, 0.0, 12.3456, 0.12345, -3.5, 1.23456,
                       3.14159265358979 / 2);
  // Values that are not finite are shown as "-", and the row is still added and counted.
  f.AnadePuntoDiagrama(4, std::nan(""), std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(prueba_app::filas(*f.ClientDataSetIntNM1),
            (std::vector<std::string>{
                "1|-1234.57|89.01|0.00|12.346|12.35|-3.500|1.235|3|90.000",
                "2|-|-|0.00|0.000|0.00|0.000|0.000|4|0.000"}));
  // The flag only chooses the label, "MRd>0" or "MRd<0"; the four values keep the signs given.
  f.AnadeFilaCortante(true, 500, 450.456, 300, 120);
  f.AnadeFilaCortante(false, 400, 350, -300, -120);
  EXPECT_EQ(prueba_app::filas(*f.ClientDataSet2),
            (std::vector<std::string>{"MRd>0|500.00|450.46|300.00|120.00",
                                      "MRd<0|400.00|350.00|-300.00|-120.00"}));
  f.MuestraDatosPandeo(2, 3.5, 0.49, 0.8765);
  // The second call replaces the row of the first, so the table holds one row.
  f.MuestraDatosPandeo(1, 2, 0.34, 0.9);
  EXPECT_EQ(prueba_app::filas(*f.ClientDataSet3),
            (std::vector<std::string>{"1.00|2.00|0.34|0.90"}));
  EXPECT_EQ(f.DBGrid3->Columns[2].Title.Caption, "α");
  EXPECT_EQ(f.DBGrid3->Columns[3].Title.Caption, "χ");
}

// A square diagram |N| <= 100, |My| <= 100 in the N-My mode (columns 1 and 2).
TEST_F(FramesELU, LosPuntosDeCargaSeCompruebanContraElDiagramaYSeRenumeranAlBorrar) {
  app::TFrameELU_2 f;
  // Static, so it may carry the value another test left; it must be set before the mode is
  // prepared, which reads it to choose the columns.
  app::TFrameELU_2::ModoInteraccion = false;
  f.PreparaModoNMy();
  f.PreparaGrafico("N", "My", "N-My", "pie", "S355");
  // Repeating the first point at the end closes the outline of the square.
  for (auto [n, m] : std::vector<std::pair<double, double>>{
           {100, 0}, {100, 100}, {-100, 100}, {-100, -100}, {100, -100}, {100, 0}})
    f.AnadePuntoDiagrama(1, n, m, 0, 0, 0, 0, 0, 0);
  ui::DataSet& p = *f.ClientDataSetIntNM2;
  // One point on the edge, one outside, one that is no number and one well inside.
  const std::vector<std::pair<std::string, std::string>> puntos = {
      {"100", "50"}, {"50", "-150"}, {"x", "1"}, {"-20", "10"}};
  for (const auto& [n, m] : puntos) {
    f.ToolButton1->Click();
    p.Edit();
    p.FieldByName("NSd [kN]").SetAsString(n);
    p.FieldByName("My,Sd [kNm]").SetAsString(m);
    p.Post();
  }
  // A point that is no number refuses the whole check by its cell: no point drawn, no gamma.
  for (const auto& [texto, mensaje] :
       prueba_campos::deslices(prueba_campos::cualquiera("NSd [kN], fila 3"))) {
    SCOPED_TRACE(texto);
    // Selects the bad row again on each turn, so the test does not rely on where the check leaves
    // the cursor.
    p.SetRecNo(3);
    p.Edit();
    p.FieldByName("NSd [kN]").SetAsString(texto);
    p.Post();
    ui::servicios_registrados().limpia();
    f.ToolButton3->Click();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*f.DBGridIntNM2));
    EXPECT_EQ(f.ChartNM1->Series(2)->Count(), 0);
    // Rows 1 and 2 are valid and come before the bad one, yet they stay blank too: nothing is
    // written until every point has been read.
    EXPECT_EQ(prueba_app::filas(p, {"gamma (ek)"}), std::vector<std::string>(4, ""));
  }
  p.SetRecNo(3);
  f.ToolButton2->Click();  // the third point deleted
  // gamma by hand against the square: max(|N|, |My|) / 100.
  f.ToolButton3->Click();
  // The former fourth point is now number 3. By the rule above, (50, -150) gives 150 / 100 = 1.500
  // and (-20, 10) gives 0.200.
  EXPECT_EQ(prueba_app::filas(p), (std::vector<std::string>{"1|100|50|1.000", "2|50|-150|1.500",
                                                            "3|-20|10|0.200"}));
  EXPECT_FALSE(ui::campo_marcado(*f.DBGridIntNM2));
  const ui::Serie& dentro = *f.ChartNM1->Series(2);
  const ui::Serie& fuera = *f.ChartNM1->Series(3);
  // Series 2 takes the points inside and series 3 those outside. The point (100, 50), with gamma
  // exactly 1.000, counts as inside.
  ASSERT_EQ(dentro.Count(), 2);
  EXPECT_EQ(dentro.XValue(0), 100);
  EXPECT_EQ(dentro.YValue(0), 50);
  ASSERT_EQ(fuera.Count(), 1);
  EXPECT_EQ(fuera.YValue(0), -150);
  EXPECT_TRUE(dentro.Active);
  EXPECT_TRUE(fuera.Active);

  p.First();
  p.Next();  // the second point
  f.ToolButton2->Click();
  EXPECT_EQ(prueba_app::filas(p, {"Punto", "NSd [kN]"}),
            (std::vector<std::string>{"1|100", "2|-20"}));
  // A new check starts from empty series.
  f.ToolButton3->Click();
  // Both remaining points are inside. Had the series kept the earlier points, the counts would be
  // 4 and 1.
  EXPECT_EQ(f.ChartNM1->Series(2)->Count(), 2);
  EXPECT_EQ(f.ChartNM1->Series(3)->Count(), 0);
}

TEST_F(FramesELU, CadaModoTitulaYMuestraSusColumnasYEligeLasDelDiagrama) {
  // Declared before the frame, so it is destroyed after it: a grid of the frame is later bound to
  // one of its datasets.
  app::TDataModule1 datos;
  app::DataModule1 = &datos;
  app::TFrameELU_2 f;
  f.FormateaRejillas();
  EXPECT_EQ(f.DBGridIntNM2->Columns[2].Width, 65);

  // With the flag set, this mode plots columns 2 and 3, the same pair as the My-Mz mode; without
  // it the abscissa is column 1.
  app::TFrameELU_2::ModoInteraccion = true;
  f.PreparaModoNMy();
  EXPECT_EQ(app::TFrameELU_2::ColumnaAbscisa, 2);
  EXPECT_EQ(app::TFrameELU_2::ColumnaOrdenada, 3);
  app::TFrameELU_2::ModoInteraccion = false;
  f.PreparaModoNMy();
  EXPECT_EQ(app::TFrameELU_2::ColumnaAbscisa, 1);
  EXPECT_FALSE(f.Panel2->Visible || f.Panel3->Visible || f.LabeledEdit1->Visible);
  EXPECT_FALSE(f.DBGridIntNM1->Columns[9].Visible);

  // Added only so that the empty table below shows that changing mode discards the former diagram.
  f.AnadePuntoDiagrama(1, 1, 1, 1, 0, 0, 0, 0, 0);
  f.PreparaModoMyMz();
  EXPECT_EQ(f.ClientDataSetIntNM1->RecordCount(), 0);
  EXPECT_TRUE(f.Panel2->Visible && f.LabeledEdit1->Visible);
  EXPECT_FALSE(f.Panel3->Visible);
  EXPECT_FALSE(f.DBGridIntNM1->Columns[1].Visible);
  EXPECT_TRUE(f.DBGridIntNM1->Columns[9].Visible);
  // The two escaped bytes are the UTF-8 form of the sign º.
  EXPECT_EQ(f.DBGridIntNM1->Columns[9].titulo(), "beta [\xc2\xba]");
  EXPECT_EQ(titulos_rejilla(*f.DBGridIntNM2)[2], "Mz,Sd [kN]");
  EXPECT_EQ(app::TFrameELU_2::ColumnaAbscisa, 2);
  EXPECT_EQ(app::TFrameELU_2::ColumnaOrdenada, 3);

  ui::DataSet& almas = *app::DataModule1->ClientDataSetAlmas1;
  // A row left in the web table, to show that preparing the My-Vz mode empties it as well as
  // binding it to the grid.
  almas.Append();
  almas.FieldByName("Parte").SetAsInteger(1);
  almas.Post();
  f.PreparaModoMyVz();
  EXPECT_EQ(f.DBGrid1->conjunto(), &almas);
  EXPECT_EQ(almas.RecordCount(), 0);
  EXPECT_EQ(f.DBGrid1->Columns[1].PickList.lineas(), (std::vector<std::string>{"t98", "t99", "-"}));
  EXPECT_EQ(f.DBGrid1->Columns[8].Title.Caption, "η");
  EXPECT_TRUE(f.Panel2->Visible && f.Panel3->Visible);
  EXPECT_TRUE(f.DBGridIntNM1->Columns[1].Visible);
  EXPECT_FALSE(f.DBGridIntNM1->Columns[9].Visible);
  // Column 1 held the axial force in the N-My mode; here it is shown again under a moment title,
  // so the abscissa is column 1 and the ordinate column 2.
  EXPECT_EQ(titulos_rejilla(*f.DBGridIntNM1)[1], "My,Rd [kNm]");
  EXPECT_EQ(titulos_rejilla(*f.DBGridIntNM2)[2], "VRd [kN]");
  EXPECT_EQ(app::TFrameELU_2::ColumnaAbscisa, 1);
  EXPECT_EQ(app::TFrameELU_2::ColumnaOrdenada, 2);

  f.PreparaGrafico("N [kN]", "My [kNm]", "Diagrama", "pie", "S355");
  EXPECT_EQ(f.ChartNM1->Title.Text[0], "Diagrama S355");
  EXPECT_EQ(f.ChartNM1->Series(6)->SeriesColor, ui::rgb(128, 255, 128));
  EXPECT_TRUE(f.ChartNM1->Series(1)->Active);
  // The series of inside points starts inactive; in the load-point test it is active once a check
  // has drawn points.
  EXPECT_FALSE(f.ChartNM1->Series(2)->Active);
  // The data module is local to this test, so the global pointer must not outlive it.
  app::DataModule1 = nullptr;
}

}  // namespace
