// The ULS resistance checks of the main window, driven from its buttons and menu items, against
// hand values for welded I sections of three plate parts (bottom flange, web, top flange; z 0 at
// the bottom face, E = 200 GPa, elastic-plastic steel to 10 %):
//
// Compact I, h 300, b 150, tf 12, tw 10 (mm), S235: web c/t = 276 / 10 = 27.6 <= 33 and outstand
// c/t = 70 / 12 = 5.8 <= 9, class 1 in compression and bending.
//   A = 2 * 150 * 12 + 276 * 10 = 6360 mm2, A fy = 1494.6 kN.
//   Wpl,y = 2 * 1800 * 144 + 10 * 276^2 / 4 = 708840 mm3, Wpl,y fy = 166.58 kNm.
//   Wpl,z = 2 * 12 * 150^2 / 4 + 276 * 10^2 / 4 = 141900 mm3, Wpl,z fy = 33.35 kNm.
//   Iy = 2 * (150 * 12^3 / 12 + 1800 * 144^2) + 10 * 276^3 / 12, Iz = 2 * 12 * 150^3 / 12
//   + 276 * 10^3 / 12; chi of EN 1993-1-1 6.3.1.2 for 1 m about both axes, curves b and c.
//   The bending checks limit the compressive strain of class 1 to 5 eps_y, so that an elastic core
//   of a fifth of the half depth stays: about y (core +-30 mm, in the web) fy tw c^2 / 3 = 0.71 kNm
//   less, 165.87 kNm; about z (core +-15 mm) the flange tips lose 2 fy tf c^2 / 3 = 0.42 kNm and
//   the web, wholly elastic, 276 * 10^2 / 12 * 235 = 0.54 kNm, 32.39 kNm. Each within 3 %.
// Slender I, h 400, b 200, tf 10, tw 6, S355: web c/t = 63.3, class 4 in compression.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

struct DatosIElu {
  double h, b, tw, tf;  // mm
};
constexpr DatosIElu kCompacta{300.0, 150.0, 10.0, 12.0};
constexpr DatosIElu kEsbelta{400.0, 200.0, 6.0, 10.0};

using prueba_app::numero;

using prueba_elu::chi_mano;
using prueba_elu::resultado;

class ComprobacionesELU : public PruebaELU {
 protected:
  // SeccionPrincipal: the welded I of steel S<fy> as its file gives it back; `extra` adds a solid
  // part that is not a plate.
  TSeccion& seccion_i(const DatosIElu& d, double fy, bool extra = false) {
    prueba_secciones::SeccionI o;
    o.h = d.h;
    o.b = d.b;
    o.tw = d.tw;
    o.tf = d.tf;
    o.fy = fy;
    o.anchos_libres = true;
    if (extra) o.maciza = "S" + std::to_string(static_cast<int>(fy));
    // A kind the reader keeps as written: a "Gen" section is turned upside down by each write and
    // read of its file, which would mirror it between the steps of a check.
    return prueba_elu::seccion_i(obra, "I", o, "Sold");
  }
};

TEST_F(ComprobacionesELU, LasResistenciasDeUnaIArmadaCompactaSonLasPlasticas) {
  seccion_i(kCompacta, 235.0);
  ventana.ELU1->OnClick();
  const double Afy = 1494.6;

  ventana.Nu1->OnClick();
  ASSERT_NE(ventana.FrameNRdTraccion, nullptr);
  EXPECT_NEAR(std::fabs(numero(resultado(ventana.FrameNRdTraccion, "NRd (-) [kN]"))), Afy,
              0.005 * Afy);

  // NRd (-): chi of the weaker axis (z, curve c) times the squash load.
  ventana.ToolButton73->OnClick();
  ASSERT_NE(ventana.FrameNRdCompresion, nullptr);
  const double E = 2e8;
  const double Iy = 2 * (0.150 * std::pow(0.012, 3) / 12 + 0.0018 * 0.144 * 0.144) +
                    0.010 * std::pow(0.276, 3) / 12;
  const double Iz = 2 * 0.012 * std::pow(0.150, 3) / 12 + 0.276 * std::pow(0.010, 3) / 12;
  const double chi = std::min(chi_mano(Afy, E * Iy, 1.0, 0.34), chi_mano(Afy, E * Iz, 1.0, 0.49));
  EXPECT_NEAR(numero(resultado(ventana.FrameNRdCompresion, "ksi")), chi, 0.006);
  EXPECT_NEAR(std::fabs(numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]"))), chi * Afy,
              0.01 * Afy);
  EXPECT_EQ(resultado(ventana.FrameNRdCompresion, "l0 [m]"), "1.00");
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 2);

  // The four bending resistances: the plastic moduli, each sign alike, on its own tab.
  const struct {
    ui::ToolButton* boton;
    app::TFrameELU1* app::TGOLTF1::*marco;
    double mpl;
    int pestana;
    double nucleo;  // with the elastic core
  } flexiones[] = {{ventana.ToolButtonELU4MuPos, &app::TGOLTF1::FrameMyPos, 166.58, 3, 165.87},
                   {ventana.ToolButtonELU5MuNeg, &app::TGOLTF1::FrameMyNeg, 166.58, 4, 165.87},
                   {ventana.ToolButtonELU6MzPos, &app::TGOLTF1::FrameMzPos, 33.35, 5, 32.39},
                   {ventana.ToolButtonELU7MzNeg, &app::TGOLTF1::FrameMzNeg, 33.35, 6, 32.39}};
  for (const auto& f : flexiones) {
    SCOPED_TRACE(f.boton->Caption);
    f.boton->OnClick();
    app::TFrameELU1* marco = ventana.*f.marco;
    ASSERT_NE(marco, nullptr);
    const double m = std::fabs(numero(resultado(marco, "NRd (-) [kN]")));
    EXPECT_LT(m, f.mpl * 1.001);
    EXPECT_NEAR(m, f.nucleo, 0.03 * f.nucleo);
    EXPECT_NE(resultado(marco, "1/r [km-1]"), "");
    EXPECT_EQ(resultado(marco, "My [kNm]"), "");
    EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), f.pestana);
    EXPECT_EQ(marco->ClientDataSetELU2->RecordCount(), 3);
  }
}

TEST_F(ComprobacionesELU, ElMenuTraccionAbreLaComprobacionDeCompresion) {
  seccion_i(kCompacta, 235.0);
  ventana.ELU1->OnClick();
  ventana.Traccion1->OnClick();
  EXPECT_NE(ventana.FrameNRdCompresion, nullptr);
  EXPECT_EQ(ventana.FrameNRdTraccion, nullptr);
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 2);
}

TEST_F(ComprobacionesELU, LaPosicionDeAbolladuraElegidaCambiaLaSeccionEficazDeLaSegundaPasada) {
  seccion_i(kEsbelta, 355.0);
  ventana.ELU1->OnClick();
  // Unticked box: every plate compact, the gross section is the effective one.
  ventana.CheckBoxNNeg1->Checked = false;
  ventana.ToolButton73->OnClick();
  ui::DataSet& anchos = *ventana.FrameNRdCompresion->ClientDataSetELU3;
  ASSERT_EQ(anchos.RecordCount(), 3);
  anchos.SetRecNo(2);
  EXPECT_EQ(anchos.FieldByName("Pos. Aboll.?").AsString(), "No");
  const double bruto = numero(anchos.FieldByName("b,eff [mm]").AsString());
  const fs::path eficaz = raiz / "obra" / "Secciones" / "Auxiliar" / "SecEficaz.SEC";
  const std::string primera = prueba_app::lee(eficaz);
  ASSERT_FALSE(primera.empty());
  const double n1 = numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]"));

  // The user lets the web buckle.
  anchos.SetRecNo(2);
  anchos.Edit();
  anchos.FieldByName("Pos. Aboll.?").SetAsString("Sí");
  anchos.Post();
  ventana.ToolButtonNuComp1->OnClick();
  anchos.SetRecNo(2);
  EXPECT_EQ(anchos.FieldByName("Pos. Aboll.?").AsString(), "Sí");
  EXPECT_LT(numero(anchos.FieldByName("b,eff [mm]").AsString()), 0.9 * bruto);
  EXPECT_NE(prueba_app::lee(eficaz), primera);
  // The resistance is that of the section the check was asked for, not the effective one (the
  // class limits already hold the web back): it does not grow.
  EXPECT_LE(std::fabs(numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]"))),
            std::fabs(n1) + 0.01);
}

TEST_F(ComprobacionesELU, LasFilasDeAnchosEficacesSiguenAlNumeroDePartes) {
  seccion_i(kCompacta, 235.0);
  ventana.ELU1->OnClick();
  ventana.ToolButton73->OnClick();
  ui::DataSet& anchos = *ventana.FrameNRdCompresion->ClientDataSetELU3;
  EXPECT_EQ(anchos.RecordCount(), 3);
  seccion_i(kCompacta, 235.0, true);
  ventana.ToolButton73->OnClick();
  EXPECT_EQ(anchos.RecordCount(), 4);
  anchos.SetRecNo(4);
  EXPECT_EQ(anchos.FieldByName("b,eff [mm]").AsString(), "-");
  seccion_i(kCompacta, 235.0);
  ventana.ToolButton73->OnClick();
  EXPECT_EQ(anchos.RecordCount(), 3);

  // The bending checks cut their table the same way.
  seccion_i(kCompacta, 235.0, true);
  ventana.ToolButtonELU4MuPos->OnClick();
  ui::DataSet& flexion = *ventana.FrameMyPos->ClientDataSetELU3;
  EXPECT_EQ(flexion.RecordCount(), 3);  // the solid part has no row: it is no plate
  seccion_i(kCompacta, 235.0);
  ventana.ToolButtonELU4MuPos->OnClick();
  EXPECT_EQ(flexion.RecordCount(), 3);
}

TEST_F(ComprobacionesELU, GuardarLasPosicionesDeAbolladuraReescribeUnSoloBloque) {
  TSeccion& s = seccion_i(kCompacta, 235.0);
  ventana.ELU1->OnClick();
  ventana.ClasedelaSeccion1->OnClick();
  ui::DataSet& t = *ventana.ClientDataSetELU1;
  ASSERT_EQ(t.RecordCount(), 3);
  const auto elige = [&](const std::vector<std::string>& posiciones) {
    for (int i = 0; i < 3; ++i) {
      t.SetRecNo(i + 1);
      t.Edit();
      t.FieldByName("Pos. Aboll.?").SetAsString(posiciones[i]);
      t.Post();
    }
    ventana.ToolButton81->OnClick();
  };
  // The system path finds the project's folders whatever their case.
  const fs::path archivo = raiz / "obra" / "Secciones" / "Auxiliar" / "COMPACIDAD.ACT";
  elige({"No", "Sí", "no"});
  elige({"Sí", "No", "No"});
  const std::string texto = prueba_app::lee(archivo);
  EXPECT_EQ(texto.find("[COMPACIDAD]"), texto.rfind("[COMPACIDAD]"));
  EXPECT_NE(texto.find("    1 B"), std::string::npos);
  EXPECT_NE(texto.find("    2 C"), std::string::npos);
  EXPECT_NE(texto.find("    3 C"), std::string::npos);
  EXPECT_EQ(texto.find("    2 B"), std::string::npos);
  EXPECT_FALSE(s.datos.partes[1].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[2].chapa_compacta);
  int avisos = 0;
  for (const ui::Pedido& p : ui::servicios_registrados().de_clase(ui::ClasePedido::Mensaje))
    avisos += p.texto == "t85";
  EXPECT_EQ(avisos, 2);
}

TEST_F(ComprobacionesELU, ElCortanteConservaLosEsfuerzosYTomaLaLongitudDeLosDatosGenerales) {
  seccion_i(kCompacta, 235.0);
  ventana.ELU1->OnClick();
  ui::DataSet& datos = *app::FrameDatosGenerales->ClientDataSetELU0;
  ASSERT_EQ(datos.RecordCount(), 5);
  datos.First();
  EXPECT_EQ(datos.FieldByName("Descrip").AsString(), "t104");

  ventana.Cortante1->OnClick();
  ASSERT_NE(ventana.FrameCortante, nullptr);
  ui::DataSet& cargas = *ventana.FrameCortante->ClientDataSet2;
  ASSERT_EQ(cargas.RecordCount(), 1);
  cargas.First();
  EXPECT_EQ(cargas.FieldByName("a [m]").AsString(), adapta_separador_decimal("10.00"));
  EXPECT_EQ(cargas.FieldByName("MEd [kNm]").AsString(), adapta_separador_decimal("0.00"));
  EXPECT_NE(cargas.FieldByName("Vb,Rd [kN]").AsString(), "");

  cargas.Edit();
  cargas.FieldByName("MEd [kNm]").SetAsString("25");
  cargas.FieldByName("NEd [kN]").SetAsString("-40");
  cargas.Post();
  datos.First();
  datos.Edit();
  datos.FieldByName("Valor").SetAsString(adapta_separador_decimal("3.00"));
  datos.Post();
  ventana.ToolButton77->OnClick();
  ASSERT_EQ(cargas.RecordCount(), 1);
  cargas.First();
  EXPECT_EQ(cargas.FieldByName("MEd [kNm]").AsString(), "25");
  EXPECT_EQ(cargas.FieldByName("NEd [kN]").AsString(), "-40");
  EXPECT_EQ(cargas.FieldByName("a [m]").AsString(), adapta_separador_decimal("3.00"));
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 7);
}

}  // namespace
