// The main window's welded-joint commands, driven headlessly on a window of its own over the
// program folder the repository ships: the frontal and lateral commands create the welded-joint
// frame once on "Uniones Sold.", caption and show its tabs, and fill its steel combos from the
// main data module's steel tables.

#include <gtest/gtest.h>

#include <memory>

#include "common/lstcondp.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "ui/servicios.hpp"

namespace {

class PaginaSoldadas : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    app::ArchivoTextos = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
    prueba_app::textos_numerados(130, "T");
    for (int i = 0; i <= 320; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
    app::DataModule1 = &datos;
    ventana = std::make_unique<app::TGOLTF1>();
  }
  void TearDown() override {
    ventana.reset();
    app::DataModule1 = nullptr;
    PruebaApp::TearDown();
  }
  app::TDataModule1 datos;
  std::unique_ptr<app::TGOLTF1> ventana;
};

TEST_F(PaginaSoldadas, LaSoldaduraFrontalCreaElMarcoUnaVezYLaLateralLoReutiliza) {
  app::TGOLTF1& v = *ventana;
  ASSERT_EQ(joints::FrameUnionesSoldadas, nullptr);
  const int controles = v.UnionesS->ControlCount();
  v.ToolButtonUnSold1Click();
  joints::TFrameUnionesSoldFr* m = joints::FrameUnionesSoldadas;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Parent(), v.UnionesS);
  EXPECT_EQ(m->Owner(), &v);
  EXPECT_EQ(m->Align, ui::Alineacion::alClient);
  EXPECT_EQ(m->TablaAcerosFrontal, datos.EcConstAEClientDataSet1);
  EXPECT_EQ(m->TablaAcerosLateral, datos.EcConstAEClientDataSetLT1);
  EXPECT_NE(m->SoldaduraFrontal, nullptr);
  EXPECT_NE(m->SoldaduraLateral, nullptr);

  // Captions of the weld tabs and of the situation tabs of both lateral page controls.
  EXPECT_EQ(m->FRGeometria1->Caption, "T118");
  EXPECT_EQ(m->FRCalculo1->Caption, "T119");
  EXPECT_EQ(m->LTGeometria1->Caption, "T120");
  EXPECT_EQ(m->LTCalculo1->Caption, "T121");
  EXPECT_EQ(m->SLTabSheet1_->Caption, "T115");
  EXPECT_EQ(m->SLTabSheet2->Caption, "T116");
  EXPECT_EQ(m->SLTabSheet3->Caption, "T117");

  // Only the frontal tabs show; the first is active and marked.
  EXPECT_TRUE(m->FRGeometria1->TabVisible);
  EXPECT_TRUE(m->FRCalculo1->TabVisible);
  EXPECT_FALSE(m->LTGeometria1->TabVisible);
  EXPECT_FALSE(m->LTCalculo1->TabVisible);
  EXPECT_EQ(m->PageControl1->ActivePage(), m->FRGeometria1);
  EXPECT_EQ(m->FRGeometria1->ImageIndex, 40);

  // The grades of the chosen standard, the look-up no longer held off, the standards listed.
  EXPECT_GT(datos.EcConstAEClientDataSet1->RecordCount(), 0);
  EXPECT_EQ(m->InputAcerosAEComboBoxEx1->Items.Count(),
            datos.EcConstAEClientDataSet1->RecordCount());
  EXPECT_FALSE(m->Actualizando);
  EXPECT_GT(m->ComboBoxEx1->Items.Count(), 0);

  // The lateral command shows its own tabs on the same frame.
  v.ToolButtonUnSold2Click();
  EXPECT_EQ(joints::FrameUnionesSoldadas, m);
  EXPECT_EQ(v.UnionesS->ControlCount(), controles + 1);
  EXPECT_TRUE(m->LTGeometria1->TabVisible);
  EXPECT_TRUE(m->LTCalculo1->TabVisible);
  EXPECT_EQ(m->PageControl1->ActivePageIndex(), m->PageControl1->PageCount() - 2);
  EXPECT_EQ(m->PageControl1->ActivePage()->ImageIndex, 40);
  EXPECT_EQ(m->LTComboBoxEx3->Items.Count(), datos.EcConstAEClientDataSetLT1->RecordCount());
  EXPECT_GT(m->ComboBoxEx2->Items.Count(), 0);
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());  // the standards' blocks were found

  v.ToolButtonUnSold1Click();
  EXPECT_EQ(joints::FrameUnionesSoldadas, m);
  EXPECT_EQ(v.UnionesS->ControlCount(), controles + 1);

  // The frame leaves with its window.
  ventana.reset();
  EXPECT_EQ(joints::FrameUnionesSoldadas, nullptr);
}

TEST_F(PaginaSoldadas, LaSoldaduraLateralCreaElMarcoSoloConSusPestanas) {
  app::TGOLTF1& v = *ventana;
  v.ToolButtonUnSold2Click();
  joints::TFrameUnionesSoldFr* m = joints::FrameUnionesSoldadas;
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->FRGeometria1->TabVisible);
  EXPECT_FALSE(m->FRCalculo1->TabVisible);
  EXPECT_TRUE(m->LTGeometria1->TabVisible);
  EXPECT_TRUE(m->LTCalculo1->TabVisible);
  EXPECT_NE(m->FRGeometria1->Caption, "T118");
  EXPECT_EQ(m->LTCalculo1->Caption, "T121");
  EXPECT_EQ(m->SLTabSheet2_->Caption, "T116");
  EXPECT_EQ(m->PageControl1->ActivePage(), m->LTGeometria1);
  EXPECT_EQ(m->LTGeometria1->ImageIndex, 40);
  EXPECT_GT(m->LTComboBoxEx3->Items.Count(), 0);
}

// The frame's grids and pictures carry the messages module's menus and make themselves its
// target; the two lateral seam grids have none.
TEST_F(PaginaSoldadas, LasRejillasEImagenesDelMarcoLlevanLosMenusDelInforme) {
  app::TDMGolt1 modulo;
  app::DMGolt1 = &modulo;
  ventana->ToolButtonUnSold2Click();
  joints::TFrameUnionesSoldFr& m = *joints::FrameUnionesSoldadas;
  EXPECT_EQ(m.DBGrid3->PopupMenuControl, modulo.PopupMenuDBGrid);
  EXPECT_EQ(m.LTImage2->PopupMenuControl, modulo.PopupMenuImage);
  EXPECT_EQ(m.LTDBGrid1->PopupMenuControl, nullptr);
  EXPECT_EQ(m.LTDBGrid2->PopupMenuControl, nullptr);
  m.DBGridLT6->OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  EXPECT_EQ(modulo.RejillaActiva, m.DBGridLT6);
  m.ImageELUNLT1->OnMouseActivate(ui::BotonRaton::mbRight, 0, 1, 1);
  EXPECT_EQ(modulo.ImagenActiva, m.ImageELUNLT1);
  app::DMGolt1 = nullptr;
}

}  // namespace
