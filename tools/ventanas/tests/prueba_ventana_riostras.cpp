// The cross-beam window driven headless through "Calcular": the results of the default data
// against the statics and the flexural formula worked by hand, every entry refused with a message
// that names it when its text is not a number within its range (nothing computed, earlier results
// cleared, the entry marked and kept), the values at the edges of a cross-beam accepted, and the
// checks of the data ending only the command.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "tools/ventanas/ventana_riostras.hpp"
#include "ui/campos_numericos.hpp"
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
  std::vector<std::string> avisos() const { return ui::servicios_registrados().avisos(); }
  std::vector<std::string> resultados() const {
    return {v.Edit9->Text,  v.Edit10->Text, v.Edit11->Text, v.Edit12->Text,
            v.Edit13->Text, v.Edit14->Text, v.Edit16->Text, v.Edit1->Text};
  }
  TQVpRiostrasForm1 v;
};

// Tension reinforcement of a rectangular block, written out: U0 = 0.85 fcd bw d, Us from the
// parabola of the block, As = Us / fyd (cm2).
double armadura_a_mano(double M, double d, double bw, double fck, double fyk) {
  const double U0 = 0.85 * (1000 * fck / 1.5) * bw * d;
  const double Us = U0 * (1 - std::sqrt(1 - 2 * M / (U0 * d)));
  return 10 * Us / (fyk / 1.15);
}

}  // namespace

TEST_F(VentanaRiostras, CalcularEscribeLosResultadosDeLaEstaticaDeLaRiostra) {
  v.Button1->Click();
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  // One support, "Empotrada", Nd 2600 kN on a 5 m core: q = (2600 - 900) / 5 = 340 kN/m; the
  // cantilever of 2.5 m gives 340 x 2.5^2 / 2 = 1062.5 kNm and the wheel lines at 2.5 and 0.5 m
  // 450 x 3.0 = 1350 kNm; V = 340 x 2.5 + 450 + 450.
  EXPECT_EQ(v.Edit9->Text, "340.00");
  EXPECT_EQ(v.Edit10->Text, formatea_fijo(1062.5 + 1350, 2));
  EXPECT_EQ(v.Edit11->Text, "0.00");
  EXPECT_EQ(v.Edit12->Text, formatea_fijo(340 * 2.5 + 900, 2));
  EXPECT_EQ(v.Edit13->Text, formatea_fijo(armadura_a_mano(2412.5, 0.90, 1, 30, 500), 2));
  // No sagging moment: a third of the minimum 0.0028 x 1 x 0.90 m2.
  EXPECT_EQ(v.Edit14->Text, formatea_fijo(0.0028 * 0.90 * 1e4 / 3, 2));
  EXPECT_EQ(v.Label18->Caption, "");
  EXPECT_EQ(v.Label19->Caption, "Cuantía mínima");
  EXPECT_EQ(v.Edit1->Text, "2600");

  // Two supports within the core: both minima; a run clears the label it no longer needs.
  v.RadioButton1->Checked = false;
  v.RadioButton2->Checked = true;
  v.Button1->Click();
  // V = max(the wheel line 1.5 + 1 - 1.7 = 0.8 m beyond a support + the cantilevers' share,
  // the vehicle between the supports + the load - that share): Vc = (5 - 3.4) x 340 / 2 = 272,
  // Vs = max(450, 900 (3.4 - 0.9 - 1) / 3.4).
  const double Vc = (5 - 3.4) * 340 / 2;
  const double Vs = std::max(450.0, 900 * (3.4 - 0.9 - 1) / 3.4);
  EXPECT_EQ(v.Edit12->Text, formatea_fijo(std::max(450 + Vc, Vs + 340 * 5 / 2 - Vc), 2));
  EXPECT_EQ(v.Label18->Caption, "Cuantía mínima");
  EXPECT_EQ(v.Label19->Caption, "Cuantía mínima");
}

// Every entry against the texts a careless user types: each refused with a message naming the
// entry by its caption, nothing computed, the earlier results gone, the entry marked and kept.
TEST_F(VentanaRiostras, CadaEntradaRechazaLoQueNoEsUnNumeroDeSuRangoNombrandola) {
  struct Entrada {
    ui::Edit* edit;
    const char* rotulo;
    bool admite_cero;
  };
  const Entrada entradas[] = {
      {v.Edit3, "Nd [kN]", false},
      {v.Edit4, "Excentricidad del carro [m]", true},
      {v.Edit5, "Distancia entre apoyos [m]", false},
      {v.Edit6, "Ancho del núcleo [m]", false},
      {v.Edit7, "Canto útil de la riostra [m]", false},
      {v.Edit8, "Ancho de la riostra [m]", false},
      {v.Edit18, "Fck [Mpa]", false},
      {v.Edit17, "Fyk [Mpa]", false},
  };
  for (const Entrada& e : entradas) {
    for (const char* texto : {"abc", "8 0", "2,5", "", "0", "-3", "1e300"}) {
      if (e.admite_cero && std::string(texto) == "0") continue;
      SCOPED_TRACE(std::string(e.rotulo) + " <- \"" + texto + "\"");
      ui::servicios_registrados().limpia();
      v.Button1->Click();  // results of good data first
      ASSERT_EQ(v.Edit9->Text, "340.00");
      const std::string bueno = e.edit->Text;
      e.edit->Text = texto;
      v.Button1->Click();
      const std::vector<std::string> a = avisos();
      ASSERT_EQ(a.size(), 1u);
      EXPECT_EQ(a[0].rfind("El campo \"" + std::string(e.rotulo) + "\" ", 0), 0u) << a[0];
      EXPECT_EQ(resultados(), std::vector<std::string>(8, ""));
      EXPECT_EQ(v.Label19->Caption, "");
      EXPECT_TRUE(ui::campo_marcado(*e.edit));
      EXPECT_EQ(e.edit->Text, texto);
      e.edit->Text = bueno;
    }
  }
  // The words of the faults found by hand: a negative span, a negative effective depth, a
  // second number after a blank, the comma.
  const struct {
    ui::Edit* edit;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {v.Edit5, "-3",
       "El campo \"Distancia entre apoyos [m]\" no admite \"-3\": admite un número mayor que 0 y "
       "no mayor que 100."},
      {v.Edit7, "-1.10",
       "El campo \"Canto útil de la riostra [m]\" no admite \"-1.10\": admite un número mayor que "
       "0.05 y no mayor que 20."},
      {v.Edit3, "8 0",
       "El campo \"Nd [kN]\" no admite \"8 0\": admite un número entre 900 y 1000000."},
      {v.Edit18, "2,5",
       "El campo \"Fck [Mpa]\" no admite \"2,5\": admite un número mayor que 0 y no mayor que 150 "
       "(el separador decimal es el punto)."},
      {v.Edit4, "",
       "El campo \"Excentricidad del carro [m]\" está vacío: admite un número entre 0 y 100."},
  };
  for (const auto& c : casos) {
    ui::servicios_registrados().limpia();
    const std::string bueno = c.edit->Text;
    c.edit->Text = c.texto;
    v.Button1->Click();
    EXPECT_EQ(avisos(), std::vector<std::string>{c.mensaje});
    c.edit->Text = bueno;
  }
  // Put right, the same window computes and the mark goes.
  ui::servicios_registrados().limpia();
  v.Button1->Click();
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(v.Edit9->Text, "340.00");
  EXPECT_FALSE(ui::campo_marcado(*v.Edit4));
}

TEST_F(VentanaRiostras, UnaComprobacionDeLosDatosTerminaSoloLaOrden) {
  v.Button1->Click();
  ASSERT_EQ(v.Edit9->Text, "340.00");
  v.RadioButton1->Checked = false;  // neither number of supports
  v.Button1->Click();               // the dispatch ends the command; nothing escapes
  EXPECT_EQ(avisos(),
            std::vector<std::string>{"La riostra de pila 2 solo puede tener 1 o 2 apoyos"});
  EXPECT_EQ(resultados(), std::vector<std::string>(8, ""));
}

// Values at the edges of what a cross-beam takes, each accepted on its own: the vehicle on the
// pier's axis, no load beside the vehicle's 900 kN, a heavy pier, wide supports, a strong concrete.
TEST_F(VentanaRiostras, LosValoresLegitimosDeLosBordesSeAceptan) {
  const struct {
    ui::Edit* edit;
    const char* texto;
  } casos[] = {{v.Edit4, "0"}, {v.Edit3, "900"}, {v.Edit3, "1e5"}, {v.Edit5, "30"},
               {v.Edit18, "100"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.edit->Name + " <- \"" + c.texto + "\"");
    const std::string bueno = c.edit->Text;
    c.edit->Text = c.texto;
    ui::servicios_registrados().limpia();
    v.Button1->Click();
    EXPECT_EQ(avisos(), std::vector<std::string>{});
    EXPECT_NE(v.Edit10->Text, "");
    c.edit->Text = bueno;
  }
}
