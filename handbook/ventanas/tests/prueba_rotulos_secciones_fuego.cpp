// What the section and fire pages show is what their labels say, from the program's own start-up
// on the example project, each value against one worked here:
// - "Wy,sup" and "Wy,inf" of "Ver Sección" take the fibres as the page draws them, z down the
//   picture: the top one is zmin. Viga-Z1 (0.30 x 0.50 concrete, 2 Ø12 at 4.5 cm from the top face
//   and 4 Ø16 at 4.5 cm from the bottom one, bars n = Es/Ec times their area): its centroid
//   25.46 cm below the top face, Wy,sup = Iy / 25.46 = 13,296 cm3. The L 100x100x12 of the profile
//   page, heel at the bottom: Wy,sup is the profile table's Wel,y = Iy / (h - zs) = 29.12 cm3 and
//   Wy,inf = Iy / zs = 71.20 cm3.
// - Fire, case 4 (the unprotected beam under a slab, three faces): its time is read on its own
//   bare steel, integrated here step by step (EN 1993-1-2 4.2.5.1 with the net flux of
//   EN 1991-1-2 3.1: alpha_c 25 W/m2K, emissivity 0.7, c_a of 3.4.1.2, ISO 834), for the IPE 300
//   of S355 whose default utilisation gives theta_cr = 690 °C, section factor (2h + b) / A.
// - The parametric circular tube 500 x 12 is a hollow section: its contour factor is its outer
//   perimeter over its area, D / (t (D - t)) = 85.4 1/m for the circle, 85.85 1/m for the 30-sided
//   ring the builder draws.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

double real(ui::DataSet& t, const char* campo) {
  return convierte_real_sistema(t.FieldByName(campo).AsString());
}

// Minutes for bare carbon steel of section factor `P` [1/m] to reach `theta` [°C] under the
// standard fire: explicit steps of half a second, c_a at the steel's temperature.
double minutos_acero_desnudo(double P, double theta) {
  const auto ca = [](double t) {
    if (t < 600) return 425 + 0.773 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
    if (t < 735) return 666 + 13002 / (738 - t);
    if (t < 900) return 545 + 17820 / (t - 731);
    return 650.0;
  };
  const double dt = 0.5, sigma = 5.67e-8;
  double ta = 20.0;
  for (double t = 0.0; t < 7200.0; t += dt) {
    const double tg = 20 + 345 * std::log10(8 * t / 60 + 1);
    const double h = 25 * (tg - ta) + 0.7 * sigma * (std::pow(tg + 273, 4) - std::pow(ta + 273, 4));
    const double siguiente = ta + P / (ca(ta) * 7850) * h * dt;
    if (siguiente >= theta) return (t + dt * (theta - ta) / (siguiente - ta)) / 60.0;
    ta = siguiente;
  }
  return -1.0;
}

class RotulosSeccionesFuego : public PruebaEjemploProntuarioAbierto {
 protected:
  // "Sección" > "Abrir" of the project's section file `nombre`.
  void abre(const std::string& nombre) {
    ui::servicios_registrados().archivos.push_back(sistema(obra / "Secciones" / nombre));
    v->Abrir1Click();
  }
  // The profile `designacion` of the series `serie` of the profile page made the active section.
  void perfil(void (app::TGOLTF1::*serie)(), const std::string& designacion,
              const std::string& acero) {
    v->PerfilLaminado1Click();
    v->ComboBoxEx3->Text = acero;
    (v->*serie)();
    ui::DataSet& p = *v->ClientDataSet1;
    for (p.First(); !p.Eof(); p.Next())
      if (p.FieldByName("DenominacionPerfil").AsString() == designacion) break;
    ASSERT_FALSE(p.Eof()) << designacion;
    v->ToolButton7Click();
  }
  // The fire page on protection case `id` of the active section.
  ui::DataSet& fuego(int id) {
    v->Fuego1->Click();
    v->MuestraCasoFuego(id);
    return *app::modulo_fuego().ClientDataSetFuego1;
  }
};

TEST_F(RotulosSeccionesFuego, WySupEsLaFibraDibujadaArriba) {
  const fs::path ejemplo = prueba_app::carpeta_datos() / "ejemplos" / "analisis-seccional";
  fs::copy(ejemplo / "Secciones" / "Viga-Z1.sec", obra / "Secciones" / "Viga-Z1.sec");
  for (const char* ley : {"HA-30.MAT", "B-500-S.MAT"})
    fs::copy(ejemplo / "Materiales" / ley, obra / "Materiales" / ley);
  abre("Viga-Z1.sec");
  ui::DataSet& t = *v->ClientDataSetVerSec1;
  t.First();
  const double Ec = real(t, "E [MPa]");
  t.Next();
  const double n = real(t, "E [MPa]") / Ec;
  t.Last();
  ASSERT_EQ(t.FieldByName("Parte").AsString(), "Total");
  // Depths below the top face, cm.
  const double b = 30, h = 50, pi = std::numbers::pi;
  const double As16 = 4 * pi * 1.6 * 1.6 / 4, As12 = 2 * pi * 1.2 * 1.2 / 4;
  const double A = b * h + n * (As16 + As12);
  const double zg = (b * h * h / 2 + n * As16 * 45.5 + n * As12 * 4.5) / A;
  const double Iy = b * h * h * h / 12 + b * h * std::pow(h / 2 - zg, 2) +
                    n * As16 * std::pow(45.5 - zg, 2) + n * As12 * std::pow(4.5 - zg, 2);
  EXPECT_NEAR(zg, 25.46, 0.005);
  EXPECT_NEAR(Iy / zg, 13296, 1);
  EXPECT_NEAR(real(t, "Wy,sup [cm3]"), Iy / zg, 1e-4 * Iy / zg);
  EXPECT_NEAR(real(t, "Wy,inf [cm3]"), Iy / (h - zg), 1e-4 * Iy / (h - zg));

  // The angle of the profile table: Iy 206.7 cm4, zs 2.903 cm, h 10 cm.
  perfil(&app::TGOLTF1::ToolButton60Click, "L 100x100x12", "S-275");
  abre(app::SeccionPrincipal->datos.nombre + ".SEC");
  t.Last();
  EXPECT_NEAR(real(t, "Wy,sup [cm3]"), 29.12, 0.005 * 29.12);
  EXPECT_NEAR(real(t, "Wy,inf [cm3]"), 206.7 / 2.903, 0.005 * 71.2);
}

TEST_F(RotulosSeccionesFuego, ElCaso4LeeSuTiempoEnSuAceroSinProteger) {
  fs::copy(prueba_app::carpeta_datos() / "Materiales" / "S-355.MAT",
           obra / "Materiales" / "S-355.MAT");
  perfil(&app::TGOLTF1::ToolButton5Click, "IPE 300", "S-355");
  ui::DataSet& casos = fuego(4);
  ASSERT_EQ(casos.FieldByName("Id").AsInteger(), 4);
  ASSERT_EQ(casos.FieldByName("Theta,cr [C]").AsString(), "690");
  // Three faces of the box: 2h + b, over the profile table's area 53.81 cm2.
  const double P = (2 * 0.300 + 0.150) / 53.81e-4;
  const double t = minutos_acero_desnudo(P, 690.0);
  EXPECT_NEAR(t, 17.9, 0.05);
  EXPECT_EQ(casos.FieldByName("t [min]").AsString(), formatea_fijo(t, 0));
  const ui::Serie& marca = *v->ChartFuego2->Series(4);
  ASSERT_EQ(marca.Count(), 3);
  EXPECT_NEAR(marca.XValue(1), t, 0.1);
  EXPECT_EQ(marca.YValue(1), 690.0);
}

TEST_F(RotulosSeccionesFuego, ElTuboCircularParametricoEsUnaSeccionHueca) {
  v->Parametrizada1Click();
  v->SecsParamComboBoxEx1->Text = "S-275";
  v->SeccinTubularCircular1Click();  // its first plate: D 500, t 12
  const std::string nombre = v->SecsParamLabeledEdit1->Text;
  v->ToolButton57Click();
  EXPECT_NE(prueba_app::lee(obra / "Secciones" / (nombre + ".SEC")).find("S-275 T\r\n"),
            std::string::npos);
  abre(nombre + ".SEC");

  const double D = 0.5, e = 0.012, r = D / 2, ri = r - e, pi = std::numbers::pi;
  const double circulo = D / (e * (D - e));
  const double perimetro = 60 * r * std::sin(pi / 30);
  const double area = 15 * std::sin(2 * pi / 30) * (r * r - ri * ri);
  EXPECT_NEAR(circulo, 85.38, 0.005);
  EXPECT_NEAR(perimetro / area, circulo, 0.006 * circulo);  // the 30 sides of the ring
  ui::DataSet& casos = fuego(1);  // contour protection, four faces
  EXPECT_EQ(casos.FieldByName("Ap [m2/m]").AsString(), formatea_fijo(perimetro, 2));
  EXPECT_EQ(casos.FieldByName("P [1/m]").AsString(), formatea_fijo(perimetro / area, 0));
}

}  // namespace
