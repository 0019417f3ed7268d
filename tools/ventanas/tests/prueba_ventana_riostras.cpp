// The cross-beam window driven headless through "Calcular": the results written back, a bad entry
// emptied and refused, a halting entry that ends only the command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/ventanas/ventana_riostras.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class VentanaRiostras : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
  }
  void TearDown() override { ui::servicios_registrados().limpia(); }
  TQVpRiostrasForm1 v;
};

}  // namespace

TEST_F(VentanaRiostras, CalcularEscribeLosResultados) {
  v.Button1->Click();
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  EXPECT_EQ(v.Edit9->Text, "340.00");
  EXPECT_EQ(v.Edit10->Text, "2412.50");
  EXPECT_EQ(v.Edit11->Text, "0.00");
  EXPECT_EQ(v.Edit12->Text, "1750.00");
  EXPECT_EQ(v.Edit13->Text, "68.28");
  EXPECT_EQ(v.Edit14->Text, "8.40");
  EXPECT_EQ(v.Label18->Caption, "");
  EXPECT_EQ(v.Label19->Caption, "Cuantía mínima");
  EXPECT_EQ(v.Label20->Caption, "");
  EXPECT_EQ(v.Edit1->Text, "2600");

  // Two supports within the core: both minima; a run clears the label it no longer needs.
  v.RadioButton1->Checked = false;
  v.RadioButton2->Checked = true;
  v.Button1->Click();
  EXPECT_EQ(v.Edit12->Text, "1028.00");
  EXPECT_EQ(v.Label18->Caption, "Cuantía mínima");
  EXPECT_EQ(v.Label19->Caption, "Cuantía mínima");
}

TEST_F(VentanaRiostras, UnaEntradaMalEscritaSeVaciaYNoSeCalcula) {
  v.Edit7->Text = "0,9x";
  v.Edit8->Text = "1.2";
  v.Button1->Click();
  const auto pedidos = ui::servicios_registrados().pedidos;
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].clase, ui::ClasePedido::DialogoMensaje);
  EXPECT_EQ(pedidos[0].texto, "Los campos no estan correctamente rellenados");
  EXPECT_EQ(pedidos[0].tipo, ui::TipoMensaje::mtInformation);
  EXPECT_EQ(pedidos[0].botones, ui::mbOK);
  EXPECT_EQ(v.Edit7->Text, "");
  EXPECT_EQ(v.Edit8->Text, "1.2");
  EXPECT_EQ(v.Edit5->Text, "3.4");
  EXPECT_EQ(v.Edit9->Text, "");
}

TEST_F(VentanaRiostras, UnAxilNoNumericoTerminaSoloLaOrden) {
  v.Edit3->Text = "2600;";
  v.Edit4->Text = "0.7";
  v.Button1->Click();  // the dispatch ends the command; nothing escapes
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"introduzca correctamente los datos"});
  EXPECT_EQ(v.Edit3->Text, "2600;");
  EXPECT_EQ(v.Edit4->Text, "0.7");
  EXPECT_EQ(v.Edit9->Text, "");
  // Put right, the same window computes.
  ui::servicios_registrados().limpia();
  v.Edit3->Text = "2600";
  v.Button1->Click();
  EXPECT_EQ(v.Edit9->Text, "340.00");
  // An invalid value found by the checks also ends only the command.
  v.Edit6->Text = "0";
  v.Button1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"El ancho del núcleo de la riostra de pila 2 debe ser "
                                     "distinto de cero"});
  EXPECT_EQ(v.Edit9->Text, "340.00");
}
