// The (My-Vz)|N moment-shear interaction: the curve builder against EN 1993-1-5 7.1 worked by
// hand, and the tab "My-Vz (N=k)" driven from its button and menu items on a main window with the
// welded I girder of ayuda_secciones.hpp (h 400, b 200, tw 6, tf 10 mm, S355). Units kN, kNm.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "handbook/curva_myvz.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------------------------------------------
// The curve builder

// Vbw 100, Vbf 20, Mf 50, MRd 100 (negative bending: the moments negative).
const app::ResistenciasMyVz kPositivo{100.0, 20.0, 50.0, 100.0};
const app::ResistenciasMyVz kNegativo{100.0, 20.0, -50.0, -100.0};

TEST(CurvaMyVz, ConAlasRecorreDeMRdNegativoAMRdPositivoPorLaMesetaDeLasAlas) {
  const std::vector<app::PuntoMyVz> p = app::curva_myvz(kNegativo, kPositivo);
  ASSERT_EQ(p.size(), 46u);
  // Ends: (MRd, 0) of each sense; the interaction range reaches MRd at Vbw / 2.
  EXPECT_DOUBLE_EQ(p[0].M, -100.0);
  EXPECT_DOUBLE_EQ(p[0].V, 0.0);
  EXPECT_DOUBLE_EQ(p[1].M, -100.0);
  EXPECT_DOUBLE_EQ(p[1].V, 50.0);
  EXPECT_DOUBLE_EQ(p[44].M, 100.0);
  EXPECT_DOUBLE_EQ(p[44].V, 50.0);
  EXPECT_DOUBLE_EQ(p[45].M, 100.0);
  EXPECT_DOUBLE_EQ(p[45].V, 0.0);
  // Halfway between Mf and MRd: M/MRd = 0.75, (2 V/Vbw - 1)^2 = 0.25 / 0.5, V = 85.355.
  EXPECT_DOUBLE_EQ(p[6].M, -75.0);
  EXPECT_NEAR(p[6].V, 85.3553, 1e-4);
  EXPECT_NEAR(p[39].V, 85.3553, 1e-4);
  // At Mf,Rd the web alone: both ranges meet at Vbw.
  EXPECT_DOUBLE_EQ(p[11].M, -50.0);
  EXPECT_DOUBLE_EQ(p[11].V, 100.0);
  EXPECT_DOUBLE_EQ(p[12].M, -50.0);
  EXPECT_DOUBLE_EQ(p[12].V, 100.0);
  // Flange range: (1 - (M/Mf)^2) Vbf + Vbw, 115 at Mf / 2, the plateau Vbw + Vbf at M = 0 where
  // the two senses join.
  EXPECT_DOUBLE_EQ(p[17].M, -25.0);
  EXPECT_DOUBLE_EQ(p[17].V, 115.0);
  EXPECT_DOUBLE_EQ(p[22].M, 0.0);
  EXPECT_DOUBLE_EQ(p[22].V, 120.0);
  EXPECT_DOUBLE_EQ(p[23].M, 0.0);
  EXPECT_DOUBLE_EQ(p[23].V, 120.0);
  // The moments never go back; the shear never exceeds the plateau.
  for (std::size_t i = 1; i < p.size(); ++i) {
    EXPECT_GE(p[i].M, p[i - 1].M) << i;
    EXPECT_LE(p[i].V, 120.0) << i;
  }
  EXPECT_DOUBLE_EQ(app::cortante_resistente_myvz(kPositivo), 120.0);
}

TEST(CurvaMyVz, SinMomentoDeAlasNoHayMesetaYVRdEsVbw) {
  for (double mf : {0.0, 1e-9, -1e-9}) {
    const app::ResistenciasMyVz r{100.0, 20.0, mf, 100.0};
    const std::vector<app::PuntoMyVz> p = app::curva_myvz_lado(true, r);
    ASSERT_EQ(p.size(), 12u) << mf;
    EXPECT_NEAR(p[0].M, 0.0, 1e-8);
    EXPECT_NEAR(p[0].V, 100.0, 1e-6);  // Vbw, no flange share
    EXPECT_DOUBLE_EQ(p[10].V, 50.0);
    EXPECT_DOUBLE_EQ(p[11].V, 0.0);
    EXPECT_DOUBLE_EQ(app::cortante_resistente_myvz(r), 100.0);
  }
  EXPECT_EQ(app::curva_myvz(app::ResistenciasMyVz{100.0, 20.0, 0.0, -100.0},
                            app::ResistenciasMyVz{100.0, 20.0, 0.0, 100.0})
                .size(),
            24u);
}

TEST(CurvaMyVz, SinTramoDeInteraccionElCortanteEsNuloYNadaDivideEntreCero) {
  // |Mf| >= |MRd| in either sense (MRd = 0 included): the interaction range carries no shear.
  for (const app::ResistenciasMyVz& r :
       {app::ResistenciasMyVz{100.0, 20.0, 100.0, 100.0}, app::ResistenciasMyVz{100.0, 20.0, -120.0, -100.0},
        app::ResistenciasMyVz{100.0, 20.0, 0.0, 0.0}}) {
    for (const app::PuntoMyVz& q : app::curva_myvz_lado(r.mrd >= 0.0, r)) {
      EXPECT_TRUE(std::isfinite(q.M) && std::isfinite(q.V));
    }
    EXPECT_DOUBLE_EQ(app::cortante_interaccion_myvz(r.mrd, r), 0.0);
  }
}

// ------------------------------------------------------------------------------------------------
// The tab on a main window

// The web table the shear resistances are summed over lives in the data module.
class DiagramaMyVz : public PruebaELU {
 protected:
  DiagramaMyVz()
      : PruebaELU({.mensajes = 250,
                   .carpetas = {"Materiales", "Secciones", "Memoria"},
                   .modulo_datos = true}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    seccion_i();
  }

  void seccion_i() {
    prueba_secciones::SeccionI i;
    i.anchos_libres = true;
    prueba_elu::seccion_i(obra, "I400", i);
    app::ReconstruirTablaChapas = 1;  // as opening a section does
    abre_elu();
  }

  static double real(ui::DataSet& d, const char* campo) {
    return std::stod(d.FieldByName(campo).AsString());
  }
  std::vector<app::PuntoMyVz> puntos() {
    std::vector<app::PuntoMyVz> r;
    ui::DataSet& d = *ventana.FrameMyVz->ClientDataSetIntNM1;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back({real(d, "NRd [kN]"), real(d, "My,Rd [kNm]")});
    return r;
  }
};

TEST_F(DiagramaMyVz, LaCurvaDeLaISoldadaVaDeMRdNegativoAMRdPositivoConSusResistencias) {
  ventana.ToolButtonNMyVz1->OnClick();
  ASSERT_NE(ventana.FrameMyVz, nullptr);
  app::TFrameELU_2& f = *ventana.FrameMyVz;
  EXPECT_EQ(f.Parent(), ventana.TabSheetELU11);
  EXPECT_EQ(ventana.PageControlELU1->ActivePage(), ventana.TabSheetELU11);
  EXPECT_EQ(f.DBGridIntNM1->Columns[1].Title.Caption, "My,Rd [kNm]");
  EXPECT_EQ(f.DBGridIntNM1->Columns[2].Title.Caption, "VRd [kN]");

  // The shear table: one row a sense, the web resistance summed over the web table.
  ui::DataSet& t = *f.ClientDataSet2;
  ASSERT_EQ(t.RecordCount(), 2);
  t.First();
  EXPECT_EQ(t.FieldByName("Signo Momento").AsString(), "MRd<0");
  const double mrd_neg = real(t, "MRd [kNm]"), vrd_neg = real(t, "VRd [kN]");
  const double vbw = real(t, "Vbw,Rd [kN]"), mf_neg = real(t, "Mf,Rd [kNm]");
  t.Next();
  EXPECT_EQ(t.FieldByName("Signo Momento").AsString(), "MRd>0");
  const double mrd_pos = real(t, "MRd [kNm]"), vrd_pos = real(t, "VRd [kN]");
  EXPECT_GT(vbw, 0.0);
  EXPECT_LT(mrd_neg, 0.0);
  EXPECT_GT(mrd_pos, 0.0);
  EXPECT_LT(mf_neg, 0.0);
  EXPECT_GT(vrd_neg, vbw);  // the flanges carry a moment and add their share
  // The symmetric I: both senses alike (to the 2 decimals of the table).
  EXPECT_NEAR(-mrd_neg, mrd_pos, 0.02);
  EXPECT_NEAR(vrd_neg, vrd_pos, 0.02);

  // 46 points, in the table and on the chart, from (MRd-, 0) to (MRd+, 0) through (0, VRd).
  const std::vector<app::PuntoMyVz> p = puntos();
  ASSERT_EQ(p.size(), 46u);
  EXPECT_EQ(f.ChartNM1->Series(0)->Count(), 46);
  EXPECT_NEAR(p.front().M, mrd_neg, 0.01);
  EXPECT_DOUBLE_EQ(p.front().V, 0.0);
  EXPECT_NEAR(p[1].V, vbw / 2.0, 0.01);
  EXPECT_NEAR(p[22].M, 0.0, 0.01);
  EXPECT_NEAR(p[22].V, vrd_neg, 0.01);
  EXPECT_NEAR(p.back().M, mrd_pos, 0.01);
  EXPECT_DOUBLE_EQ(p.back().V, 0.0);

  // Each point has the strain plane of its moment: curved with the moment's sense, flat at 0.
  ui::DataSet& d = *f.ClientDataSetIntNM1;
  d.First();
  for (int i = 0; i < 6; ++i) d.Next();  // M = -75 % of MRd on the interaction range
  EXPECT_LT(real(d, "1/r [km-1]"), 0.0);
  // No compression: no buckling data.
  ui::DataSet& pandeo = *f.ClientDataSet3;
  pandeo.First();
  EXPECT_DOUBLE_EQ(real(pandeo, "l0 [m]"), 1.0);
  EXPECT_DOUBLE_EQ(real(pandeo, "ksi"), 1.0);
  EXPECT_GT(real(pandeo, "a [m]"), 0.0);
}

TEST_F(DiagramaMyVz, BajoCompresionTomaElPandeoDeNRdMenosYSigueEnSuPagina) {
  ventana.ToolButtonNMyVz1->OnClick();
  ventana.FrameMyVz->LabeledEdit1->Text = "-200";
  ventana.ToolButtonNMyVz1->OnClick();
  app::TFrameELU_2& f = *ventana.FrameMyVz;
  ASSERT_NE(ventana.FrameNRdCompresion, nullptr);
  EXPECT_TRUE(app::MostrarPaginaELU);
  EXPECT_EQ(ventana.PageControlELU1->ActivePage(), ventana.TabSheetELU11);
  ui::DataSet& r = *ventana.FrameNRdCompresion->ClientDataSetELU4;
  ui::DataSet& pandeo = *f.ClientDataSet3;
  r.First();
  pandeo.First();
  for (const char* campo : {"l0 [m]", "alpha", "ksi"})
    EXPECT_EQ(pandeo.FieldByName(campo).AsString(), r.FieldByName(campo).AsString()) << campo;
  EXPECT_TRUE(f.DBGrid3->Columns[3].Visible);
  EXPECT_EQ(f.ClientDataSet2->RecordCount(), 2);
  EXPECT_EQ(puntos().size(), 46u);
  EXPECT_NE(f.ChartNM1->Title.Text[0].find("N [kN] = -200"), std::string::npos);
}

// The axial force is read whole before anything is computed: a slip is refused by the edit's
// label and the diagram of the last run stays; 0 runs again from empty tables.
TEST_F(DiagramaMyVz, UnAxilQueNoEsUnNumeroSeRechazaYLosMenusReenvian) {
  ventana.InteraccinMyVzN1->OnClick();
  ASSERT_NE(ventana.FrameMyVz, nullptr);
  const std::vector<std::string> antes = prueba_app::filas(*ventana.FrameMyVz->ClientDataSetIntNM1);
  prueba_campos::comprueba_deslices(
      ui::servicios_registrados(), *ventana.FrameMyVz->LabeledEdit1,
      prueba_campos::cualquiera("NSd [kN]"), [&] {
        ventana.ToolButtonNMyVz1->Click();
        EXPECT_EQ(prueba_app::filas(*ventana.FrameMyVz->ClientDataSetIntNM1), antes);
      });
  ventana.FrameMyVz->LabeledEdit1->Text = "0";
  ventana.ToolButtonNMyVz1->Click();
  EXPECT_EQ(puntos().size(), antes.size());  // each run starts from empty tables
  EXPECT_EQ(ventana.FrameMyVz->ClientDataSet2->RecordCount(), 2);

  // "Compresión" runs NRd (+), "Cortante Vz" the shear check.
  ventana.Compresin1->OnClick();
  EXPECT_NE(ventana.FrameNRdTraccion, nullptr);
  EXPECT_EQ(ventana.FrameNRdCompresion, nullptr);
  ventana.Cortante1->OnClick();
  EXPECT_NE(ventana.FrameCortante, nullptr);
}

}  // namespace
