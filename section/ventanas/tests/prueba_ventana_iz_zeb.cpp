// The prompt for Iz of a generic section: its texts, and "OK" closes it.

#include <gtest/gtest.h>

#include "section/ventanas/ventana_iz_zeb.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

class VentanaIzZeb : public PruebaUi {};

TEST_F(VentanaIzZeb, TextosYElBotonOkCierra) {
  class section_ventanas::RURuRarevaviDada v;
  EXPECT_EQ(v.Name, "RURuRarevaviDada");
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(v.Label1->Caption,
            "El Zeb no incluye la Inercia Iz en el achivo de la sección genérica debe "
            "introducirlo a mano ");
  EXPECT_EQ(v.Label2->Caption, "Iz [m4] =");
  EXPECT_EQ(v.Button1->Caption, "OK");
  v.Show();
  ASSERT_TRUE(v.Visible);
  v.Edit1->escribe("0.25");
  v.Button1->Click();
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(v.Edit1->Text, "0.25");
}

}  // namespace
