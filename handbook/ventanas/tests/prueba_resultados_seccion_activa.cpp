// The check pages follow the active section: results of IPE 300 S-355 on the class page, the
// My,Rd (+) page and the Vz,Rd page, then another profile (IPE 600 S-355) or another steel
// (IPE 300 S-275) made active from the profile page; nothing of the former section stays on
// screen, and the checks run again give the new section's values. Hand values from the rows of
// the IPE table (A, Wpl,y, d, tw):
//
//   IPE 300: Wpl,y = 628.4 cm3; S-355 Wpl,y fy = 223.08 kNm, S-275 172.81 kNm.
//   IPE 600: Wpl,y = 3512 cm3;  S-355 Wpl,y fy = 1246.76 kNm.
//   The bending check keeps the elastic core of the class-1 strain limit: the moment is below
//   Wpl,y fy, within 1 % of it.
//   IPE 300 S-355 class (EN 1993-1-1 Table 5.2, eps = sqrt(235 / 355) = 0.814): web
//   c / tw = 248.6 / 7.1 = 35.0, above 42 eps = 34.2 in compression (class 4), below 72 eps =
//   58.6 in bending (class 1); flange c / tf = (150 - 7.1 - 30) / 2 / 10.7 = 5.3 <= 9 eps.

#include <gtest/gtest.h>

#include <string>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"

namespace {

using prueba_app::numero;
using prueba_elu::resultado;

class ResultadosSeccionActiva : public PruebaELU {
 protected:
  ResultadosSeccionActiva()
      : PruebaELU({.carpetas = {"Secciones/Auxiliar"}, .modulo_datos = true}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(obra / "Materiales", {"S-275.MAT", "S-355.MAT"});
  }

  // The class page, My,Rd (+) and Vz,Rd run on the active section.
  void comprueba() {
    ventana.ClasedelaSeccion1->OnClick();
    ventana.ToolButtonELU4MuPos->OnClick();
    ventana.ToolButton77->OnClick();
  }
  double my_rd() { return numero(resultado(ventana.FrameMyPos, "NRd (-) [kN]")); }
  std::string celda_cortante(const char* campo) {
    return prueba_elu::primera(*ventana.FrameCortante->ClientDataSet2, campo);
  }
};

TEST_F(ResultadosSeccionActiva, OtroPerfilUOtroAceroNoMuestranLosResultadosDelAnterior) {
  const struct {
    const char* perfil;
    const char* acero;
    double mpl;  // Wpl,y fy, kNm
    const char* fy;
  } casos[] = {{"IPE 600", "S-355", 3512e-6 * 355000.0, "355"},
               {"IPE 300", "S-275", 628.4e-6 * 275000.0, "275"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.perfil) + " " + c.acero);
    prueba_elu::activa_perfil(ventana, "IPE 300", "S-355");
    abre_elu();
    comprueba();
    ASSERT_FALSE(ventana.ClientDataSetELU1->IsEmpty());
    EXPECT_NEAR(my_rd(), 223.08, 0.01 * 223.08);
    ASSERT_FALSE(celda_cortante("Vb,Rd [kN]").empty());
    const std::string a = celda_cortante("a [m]");

    prueba_elu::activa_perfil(ventana, c.perfil, c.acero);
    // Nothing of IPE 300 S-355: no class, no class table, no moment, no shear resistance; the
    // panel length typed for the shear check stays.
    EXPECT_TRUE(ventana.ClientDataSetELU1->IsEmpty());
    EXPECT_EQ(ventana.LabelELU2->Caption, "");
    EXPECT_TRUE(ventana.FrameMyPos->ClientDataSetELU4->IsEmpty());
    EXPECT_TRUE(ventana.FrameMyPos->ClientDataSetELU2->IsEmpty());
    EXPECT_EQ(celda_cortante("Vb,Rd [kN]"), "");
    EXPECT_EQ(celda_cortante("Vbw,Rd [kN]"), "");
    EXPECT_EQ(celda_cortante("a [m]"), a);

    // Run again: the new section's values.
    comprueba();
    ventana.ClientDataSetELU1->First();
    EXPECT_EQ(ventana.ClientDataSetELU1->FieldByName("fy [MPa]").AsString(), c.fy);
    EXPECT_LT(my_rd(), c.mpl * 1.002);
    EXPECT_NEAR(my_rd(), c.mpl, 0.01 * c.mpl);
    EXPECT_FALSE(celda_cortante("Vb,Rd [kN]").empty());
  }
}

TEST_F(ResultadosSeccionActiva, OtroEsfuerzoEnLaPaginaDeClaseClasificaDeNuevo) {
  prueba_elu::activa_perfil(ventana, "IPE 300", "S-355");
  abre_elu();
  ventana.ClasedelaSeccion1->OnClick();
  // The user picks the load case on the page: the class follows at once.
  for (const auto& [item, clase] : {std::pair{1, "1"}, std::pair{0, "4"}, std::pair{2, "1"}}) {
    SCOPED_TRACE(item);
    ventana.RadioGroupELU1->elige(item);
    EXPECT_EQ(ventana.LabelELU2->Caption, clase);
  }
}

}  // namespace
