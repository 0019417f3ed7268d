// The design helpers the handbook's dialogs, frames and pages share: a row of tool buttons laid
// side by side from the bar's left edge, the hint only where one is given, and a labelled edit
// placed on its parent, all owned by the form that creates them.

#include <gtest/gtest.h>

#include <vector>

#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

TEST(AyudasDialogos, LosBotonesDeUnaBarraSeColocanSeguidosYSoloLosConConsejoLoMuestran) {
  ui::Form dueno;
  ui::Panel* hoja = dueno.crea<ui::Panel>("Hoja", nullptr, 0, 0, 400, 300);
  ui::ToolBar* barra = app::crea_barra_titulada(dueno, "Barra", hoja, 10, 400);
  ui::ToolButton* abrir = nullptr;
  ui::ToolButton* grabar = nullptr;
  app::crea_botones_barra(
      dueno, *barra,
      {{&abrir, "Abrir", "Abrir", 60}, {&grabar, "Grabar", "Grabar", 80, "Grabar la sección"}});

  EXPECT_TRUE(barra->ShowCaptions);
  EXPECT_EQ(barra->Parent(), hoja);
  EXPECT_EQ(barra->Top, 10);
  EXPECT_EQ(barra->Height, app::ALTO_BARRA);
  ASSERT_NE(abrir, nullptr);
  ASSERT_NE(grabar, nullptr);
  EXPECT_EQ(barra->Buttons(), (std::vector<ui::ToolButton*>{abrir, grabar}));
  EXPECT_EQ(abrir->Left, 0);
  EXPECT_EQ(grabar->Left, 60);  // after the first button's width
  EXPECT_EQ(grabar->Top, app::ARRIBA_BOTON_BARRA);
  EXPECT_EQ(grabar->Height, app::ALTO_BOTON_BARRA);
  EXPECT_EQ(grabar->Caption, "Grabar");
  EXPECT_FALSE(abrir->ShowHint);
  EXPECT_EQ(abrir->Hint, "");
  EXPECT_TRUE(grabar->ShowHint);
  EXPECT_EQ(grabar->Hint, "Grabar la sección");
  EXPECT_EQ(dueno.FindControl("grabar"), grabar);  // owned by the form
}

TEST(AyudasDialogos, UnEditEtiquetadoVaEnSuPadreConSuEtiquetaYSuTexto) {
  ui::Form dueno;
  ui::Panel* panel = dueno.crea<ui::Panel>("Panel", nullptr, 0, 0, 300, 200);
  ui::LabeledEdit* e = app::crea_edit_etiquetado(dueno, "Grupo", 220, 192, 60, "Grp.", "1", panel);
  ui::LabeledEdit* suelto = app::crea_edit_etiquetado(dueno, "Nombre", 8, 40, 120, "Nombre");

  EXPECT_EQ(e->Parent(), panel);
  EXPECT_EQ(e->EditLabel.Caption, "Grp.");
  EXPECT_EQ(e->Text, "1");
  EXPECT_EQ(e->Left, 220);
  EXPECT_EQ(e->Height, app::ALTO_EDIT_DIALOGO);
  EXPECT_EQ(suelto->Parent(), &dueno);  // no parent: on the form itself
  EXPECT_EQ(suelto->Text, "");
}
