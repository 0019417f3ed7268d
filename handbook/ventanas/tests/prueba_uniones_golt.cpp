// The main window's joints menu and its tab marker, driven headlessly on a window of its own:
// the bolted-joint frame is created once on "Uniones Atorn" and set up, and the marker resets the
// tabs of one page control only.

#include <gtest/gtest.h>

#include <memory>

#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/ventanas/marco_uniones.hpp"

namespace {

class PaginaUniones : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    ventana = std::make_unique<app::TGOLTF1>();
  }
  void TearDown() override {
    ventana.reset();
    PruebaApp::TearDown();
  }
  std::unique_ptr<app::TGOLTF1> ventana;
};

TEST_F(PaginaUniones, ElMenuUnionesCreaElMarcoUnaSolaVez) {
  app::TGOLTF1& v = *ventana;
  ASSERT_EQ(joints::FrGoltUniones, nullptr);
  v.UnionesA->ImageIndex = app::TGOLTF1::IMAGEN_PESTANA_MARCADA;
  v.Uniones1->Click();
  joints::TFrGoltUniones* marco = joints::FrGoltUniones;
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->Parent(), v.UnionesA);
  EXPECT_EQ(marco->Owner(), &v);
  EXPECT_EQ(marco->Align, ui::Alineacion::alClient);
  EXPECT_TRUE(marco->Inicializado);
  EXPECT_EQ(v.UnionesA->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_NORMAL);

  marco->Inicializado = false;
  v.Uniones1->Click();
  EXPECT_EQ(joints::FrGoltUniones, marco);
  EXPECT_FALSE(marco->Inicializado);  // not set up again
  EXPECT_EQ(v.UnionesA->ControlCount(), 1);

  // The frame leaves with its window.
  ventana.reset();
  EXPECT_EQ(joints::FrGoltUniones, nullptr);
}

TEST_F(PaginaUniones, ElMarcadorReiniciaSoloLasPestanasDeSuControl) {
  app::TGOLTF1& v = *ventana;
  ui::TabSheet* uls[] = {v.ELUTabSheet1, v.TabSheetELU7, v.TabSheetELU13};
  ui::TabSheet* otras[] = {v.TabSheet1, v.UnionesA, v.Parametros1};
  auto marca_todas = [&] {
    for (ui::TabSheet* h : uls) h->ImageIndex = app::TGOLTF1::IMAGEN_PESTANA_MARCADA;
    for (ui::TabSheet* h : otras) h->ImageIndex = app::TGOLTF1::IMAGEN_PESTANA_MARCADA;
  };
  marca_todas();
  v.MarcaPestanasPagina(app::TGOLTF1::CodigoMarcas::PageControlELU1);
  for (ui::TabSheet* h : uls) EXPECT_EQ(h->ImageIndex, 41) << h->Name;
  for (ui::TabSheet* h : otras) EXPECT_EQ(h->ImageIndex, 40) << h->Name;

  for (int fuera : {-1, 12}) {
    marca_todas();
    v.MarcaPestanasPagina(fuera);
    for (ui::TabSheet* h : uls) EXPECT_EQ(h->ImageIndex, 40) << fuera;
  }
}

}  // namespace
