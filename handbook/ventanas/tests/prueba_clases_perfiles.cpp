// Classes and resistances of steel members as the user reaches them: a project with the shipped
// steels S-275 and S-355 and two of the test's own, S-235 and S-460 (E 210 GPa, as the shipped
// ones), profiles of the shipped tables made active from the profile page, parametric tubes and a
// welded box as sections of the project, then the class page and the ULS checks. Every expected
// value is worked here from the profile's row or dimensions by EN 1993-1-1 Table 5.2 and 6.2,
// EN 1993-1-5 4.4 and EN 1993-1-6 8.5 (eps = sqrt(235 / fy)):
//
//   Channels, EN 1993-1-1 6.2.6(3)(c): Avz = A - 2 b tf + (tw + r) tf, the table's Avz.
//     UPN 300 S-355: A 58.76 cm2, Wpl,y 632.4 cm3, Avz 30.92 cm2; web d / tw = 232.1 / 10 = 23.2,
//     28.5 eps <= 33 eps: class 1 in compression and bending. A fy = 2086 kN, Wpl,y fy = 224.5 kNm,
//     Avz fy / sqrt 3 = 633.7 kN. UPE 300 S-355: Avz 30.29 cm2, Avz fy / sqrt 3 = 620.8 kN.
//   HE 300 A S-355: outstand c / tf = (300 - 8.5 - 2 * 27) / 2 / 14 = 8.48 = 10.42 eps, above
//     10 eps and below 14 eps: class 3 in bending about either axis; the moments stay at the
//     elastic ones, Wel,y fy = 1260 * 0.355 = 447.3 kNm and Wel,z fy = 6310 / 15 * 0.355 = 149.3.
//   IPE 400 S-275: web c / tw = 331 / 8.6 = 38.49 = 41.6 eps, above 38 eps, at most 42 eps: class 3
//     in compression, the whole section works: NRd(-) = A fy = 84.46 * 27.5 = 2322.7 kN.
//   IPE 300 S-355 at N = -573.95 kN (0.3 A fy): elastic stresses at first yield with A 53.81 cm2,
//     h 300: sigma_N = N / A, the bending part makes the top fibre -fy; at the web's ends (d 248.6)
//     psi = -0.318, limit 42 eps / (0.67 + 0.33 psi) = 74.3 eps, web c / t = 43.0 eps: class 3.
//   Angles, sheet 3: class 3 when h / t <= 15 eps and (b + h) / (2 t) <= 11.5 eps, else 4; class 4
//     legs as outstands of flat width c = leg - t - r1 (EN 1993-1-5 4.4, k_sigma 0.43):
//     lambda_p = (c / t) / (28.4 eps sqrt 0.43), rho = (lambda_p - 0.188) / lambda_p^2,
//     Aeff = A - sum (1 - rho) c t.
//   Circular tubes, sheet 3: d / t against 50, 70 and 90 eps^2; a class-4 tube's compressed wall
//     takes the meridional buckling reduction of EN 1993-1-6 (cylinder of medium length, quality
//     class B, Q = 25): NRd(-) = chi_x A fy.
//   Welded box, flanges 400 x 6 between webs 388 x 10, S-355, bent about z: each flange's panel
//     (400 - 2 * 10) / 6 = 63.3 = 77.8 eps, half compressed (alpha 0.5): 72 eps < 77.8 eps <=
//     83 eps, class 2; the compressed web 38.8 = 47.7 eps > 42 eps: class 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/generador_parametrico.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::numero;
using prueba_elu::resultado;

double eps(double fy) { return std::sqrt(235.0 / fy); }  // fy in MPa

// Material (mm2) that a leg's rounded toe lacks within a strip of width w from its tip: the toe's
// inner corner is a quarter circle of radius r2, so at a distance x < r2 from the tip the leg is
// r2 - sqrt(r2^2 - (r2 - x)^2) thinner.
double falta_punta(double w, double r2) {
  if (w >= r2) return (1.0 - std::numbers::pi / 4.0) * r2 * r2;
  const auto F = [r2](double u) {
    return (u * std::sqrt(r2 * r2 - u * u) + r2 * r2 * std::asin(u / r2)) / 2.0;
  };
  return r2 * w - (F(r2) - F(r2 - w));
}

// Effective area (mm2) of an angle of area A whose two legs of flat width c are class-4
// outstands: each keeps rho c next to the heel, and the strip (1 - rho) c at its tip is lost. The
// tip's rounding (toe radius r2) is already missing from A, so the strip takes away (1 - rho) c t
// less the material the rounding lacks within it.
double area_eficaz_angular(double A, double c1, double c2, double t, double fy, double r2) {
  double Aeff = A;
  for (double c : {c1, c2}) {
    const double lambda = (c / t) / (28.4 * eps(fy) * std::sqrt(0.43));
    const double rho = lambda <= 0.748 ? 1.0 : std::min(1.0, (lambda - 0.188) / (lambda * lambda));
    const double w = (1.0 - rho) * c;
    if (w > 0.0) Aeff -= w * t - falta_punta(w, r2);
  }
  return Aeff;
}

// chi_x of EN 1993-1-6 8.5.2 with D.1.2 for a tube of outer diameter d and wall t (mm), fy and E
// in MPa: medium length, fabrication quality class B.
double chi_tubo(double d, double t, double fy, double E) {
  const double r = (d - t) / 2.0;
  const double lambda = std::sqrt(fy / (0.605 * E * t / r));
  const double dw = std::sqrt(r / t) * t / 25.0;
  const double alfa = 0.62 / (1.0 + 1.91 * std::pow(dw / t, 1.44));
  const double lambda_p = std::sqrt(alfa / 0.4);
  if (lambda <= 0.2) return 1.0;
  if (lambda < lambda_p) return 1.0 - 0.6 * (lambda - 0.2) / (lambda_p - 0.2);
  return alfa / (lambda * lambda);
}

class ClasesPerfiles : public PruebaELU {
 protected:
  ClasesPerfiles() : PruebaELU({.carpetas = {"Secciones/Auxiliar"}, .modulo_datos = true}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(obra / "Materiales", {"S-275.MAT", "S-355.MAT"});
    for (int fy : {235, 460}) escribe_acero(fy);
  }

  // The law "S-<fy>" as the shipped ones are: E 210 GPa, yield at fy / E, flat to 0.025357.
  void escribe_acero(int fy) {
    const double f = fy * 1000.0, ey = f / 2.1e8;
    std::ofstream o(obra / "Materiales" / ("S-" + std::to_string(fy) + ".MAT"));
    o << "**MATERIALES\r\n210000000.000\r\n3 0\r\n0.000 0.000000\r\n"
      << -f << " " << -ey << "\r\n" << -f << " -0.025357\r\n3 0\r\n0.000 0.000000\r\n"
      << f << " " << ey << "\r\n" << f << " 0.025357\r\n" << f << "\r\n1.000\r\n1.000\r\n78.500\r\n";
  }

  // The profile page, the series of `serie`, the row `designacion`, the steel, the row's button.
  void activa(ui::MenuItem* serie, const std::string& designacion, const std::string& acero) {
    ventana.PerfilLaminado1Click();
    serie->OnClick();
    ui::DataSet& t = *ventana.ClientDataSet1;
    for (t.First(); !t.Eof(); t.Next())
      if (t.Fields[0].AsString() == designacion) break;
    ASSERT_FALSE(t.Eof()) << designacion;
    ventana.ComboBoxEx3->Text = acero;
    ventana.ToolButton7->OnClick();
    ASSERT_NE(app::SeccionPrincipal, nullptr);
  }

  // A parametric section of the project as the active one.
  void activa_parametrica(int tipo, const std::vector<double>& b, const std::vector<double>& e,
                          const std::string& acero, const std::string& nombre,
                          const std::string& clase_seccion) {
    TSeccion& s = prueba_elu::nueva_seccion(obra);
    app::GeneraSeccionParametrica(s, tipo, b, e, acero, {});
    prueba_elu::guarda_y_lee(s, obra, nombre, clase_seccion);
  }

  // The ULS page with buckling lengths too short to reduce anything.
  void abre_elu_corto() {
    ventana.ELU1->OnClick();
    ui::DataSet& datos = *app::FrameDatosGenerales->ClientDataSetELU0;
    const std::pair<int, const char*> filas[] = {{2, "0.10"}, {3, "a"}, {4, "0.10"}, {5, "a"}};
    for (const auto& [fila, valor] : filas) {
      datos.SetRecNo(fila);
      datos.Edit();
      datos.FieldByName("Valor").SetAsString(adapta_separador_decimal(valor));
      datos.Post();
    }
    datos.First();
  }

  // The class page for "Esfuerzo" item `caso`: the section class and the class of each part.
  int clase(int caso, std::vector<int>* partes = nullptr) {
    ventana.RadioGroupELU1->ItemIndex = caso;
    ventana.ClasedelaSeccion1->OnClick();
    if (partes != nullptr) {
      partes->clear();
      ui::DataSet& t = *ventana.ClientDataSetELU1;
      for (t.First(); !t.Eof(); t.Next()) partes->push_back(t.FieldByName("Clase").AsInteger());
    }
    return std::stoi(ventana.LabelELU2->Caption);
  }

  double nrd_compresion() {
    ventana.ToolButton73->OnClick();
    return -numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]"));
  }

  // My,Rd (+) and Mz,Rd (+) (kNm).
  double my_rd() {
    ventana.ToolButtonELU4MuPos->OnClick();
    return numero(resultado(ventana.FrameMyPos, "NRd (-) [kN]"));
  }
  double mz_rd() {
    ventana.ToolButtonELU6MzPos->OnClick();
    return numero(resultado(ventana.FrameMzPos, "NRd (-) [kN]"));
  }

  // Vbw,Rd of the shear check (kN) and the shear area its webs add up to (mm2).
  double vbw_rd(double& av) {
    ventana.ToolButton77->OnClick();
    EXPECT_NE(ventana.FrameCortante, nullptr);
    if (ventana.FrameCortante == nullptr) return 0.0;
    ui::DataSet& almas = ventana.FrameCortante->TablaAlmas();
    av = 0.0;
    for (almas.First(); !almas.Eof(); almas.Next())
      if (almas.FieldByName("Tipo").AsString() == app::texto_idioma(98))
        av += numero(almas.FieldByName("Av [mm2]").AsString());
    ui::DataSet& r = *ventana.FrameCortante->ClientDataSet2;
    r.First();
    return numero(r.FieldByName("Vbw,Rd [kN]").AsString());
  }
};

// Channels keep their web: the derived section of a UPN carries the profile's area, its plastic
// moment and the channel's shear area, and so does a UPE's shear.
TEST_F(ClasesPerfiles, LosCanalesResistenConSuAlmaYSuAreaDeCortante) {
  activa(ventana.UPN1, "UPN 300", "S-355");
  abre_elu_corto();
  EXPECT_EQ(clase(0), 1);
  EXPECT_EQ(clase(1), 1);
  const double afy = 58.76e-4 * 355000.0, mpl = 632.4e-6 * 355000.0;
  EXPECT_NEAR(nrd_compresion(), afy, 0.005 * afy);
  const double my = my_rd();
  EXPECT_LT(my, 1.002 * mpl);
  EXPECT_GT(my, 0.97 * mpl);
  double av = 0.0;
  const double v = vbw_rd(av);
  EXPECT_NEAR(av, 3092.0, 0.015 * 3092.0);
  const double vpl = 30.92e-4 * 355000.0 / (std::sqrt(3.0) * app::GammaM1);
  EXPECT_NEAR(v, vpl, 0.015 * vpl);

  activa(ventana.UPE1, "UPE 300", "S-355");
  abre_elu_corto();
  const double v_upe = vbw_rd(av);
  EXPECT_NEAR(av, 3029.0, 0.015 * 3029.0);
  const double vpl_upe = 30.29e-4 * 355000.0 / (std::sqrt(3.0) * app::GammaM1);
  EXPECT_NEAR(v_upe, vpl_upe, 0.015 * vpl_upe);
}

// A class-3 section reaches the yield strength at its outer fibre and no further: the steel's own
// modulus gives the strain limit.
TEST_F(ClasesPerfiles, UnaSeccionDeClase3NoPasaDeWelFy) {
  activa(ventana.HE1, "HE 300 A", "S-355");
  abre_elu_corto();
  EXPECT_EQ(clase(1), 3);
  EXPECT_EQ(clase(3), 3);
  const double wel_y = 1260e-6 * 355000.0, wel_z = 6310e-8 / 0.15 * 355000.0;
  const double my = my_rd(), mz = mz_rd();
  EXPECT_LT(my, 1.004 * wel_y);
  EXPECT_NEAR(my, wel_y, 0.005 * wel_y);
  EXPECT_LT(mz, 1.004 * wel_z);
  EXPECT_NEAR(mz, wel_z, 0.005 * wel_z);
}

// A class-3 section in compression works whole: no effective width below the class-4 limit.
TEST_F(ClasesPerfiles, UnIPE400DeClase3EnCompresionResisteAFy) {
  activa(ventana.IPE2, "IPE 400", "S-275");
  abre_elu_corto();
  EXPECT_NEAR((331.0 / 8.6) / eps(275.0), 41.6, 0.05);
  EXPECT_EQ(clase(0), 3);
  const double afy = 84.46e-4 * 275000.0;
  EXPECT_NEAR(nrd_compresion(), afy, 0.004 * afy);
}

// Angles by the angle rule, with the class-4 legs taken as effective outstands.
TEST_F(ClasesPerfiles, LosAngularesSeClasificanPorSuReglaYSusAlasSonEficaces) {
  struct Caso {
    ui::MenuItem* serie;
    const char* designacion;
    const char* acero;
    double h, b, t, r1, r2, A, fy;  // mm, mm2, MPa
  };
  const Caso casos[] = {
      {ventana.L1, "L 150x150x10", "S-355", 150, 150, 10, 16, 8, 2927, 355},
      {ventana.L1, "L 100x100x8", "S-235", 100, 100, 8, 12, 6, 1551, 235},
      {ventana.L1, "L 200x200x16", "S-460", 200, 200, 16, 18, 9, 6179, 460},
      {ventana.L1, "L 50x50x4", "S-355", 50, 50, 4, 7, 3.5, 389.3, 355},
      {ventana.Li1, "L 150x90x10", "S-355", 150, 90, 10, 12, 6, 2315, 355},
      {ventana.L1, "L 100x100x10", "S-235", 100, 100, 10, 12, 6, 0, 235},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.designacion);
    activa(c.serie, c.designacion, c.acero);
    const double e = eps(c.fy);
    const int esperada =
        std::max(c.h, c.b) / c.t <= 15 * e && (c.h + c.b) / (2 * c.t) <= 11.5 * e ? 3 : 4;
    EXPECT_EQ(clase(0), esperada);
    if (c.A == 0) {
      EXPECT_EQ(esperada, 3);
      continue;
    }
    EXPECT_EQ(esperada, 4);
    abre_elu_corto();
    const double nrd =
        area_eficaz_angular(c.A, c.h - c.t - c.r1, c.b - c.t - c.r1, c.t, c.fy, c.r2) * c.fy /
        1000.0;
    // The section's fillets are polygons and its outstands take k_sigma 0.578 / (psi + 0.34) at
    // psi = 1 (0.431 for 0.43): within 0.2 %.
    EXPECT_NEAR(nrd_compresion(), nrd, 0.005 * nrd);
  }
  // L 150x150x10 S-355: legs c / t = 12.4, lambda_p 0.818, rho 0.941, a strip of 7.29 mm lost at
  // each tip, 13.73 mm2 of which the rounded toe (r2 8) never had: 997.1 kN against A fy 1039.1.
  // Taking the strips as full rectangles (A - 2 (1 - rho) c t) would count the toes' rounding
  // twice: 987.4 kN.
  EXPECT_NEAR(falta_punta(7.287, 8.0), 13.73, 0.01);
  // The strip's integral reaches the quarter circle's corner, (1 - pi / 4) r2^2, at w = r2.
  EXPECT_NEAR(falta_punta(8.0 - 1e-9, 8.0), (1.0 - std::numbers::pi / 4.0) * 64.0, 1e-6);
  EXPECT_NEAR(area_eficaz_angular(2927, 124, 124, 10, 355, 8.0) * 0.355, 997.1, 0.1);
}

// Circular tubes by d / t, a class-4 one with the buckling reduction of its wall.
TEST_F(ClasesPerfiles, LosTubosCircularesSeClasificanPorDSobreTYElDeClase4Abolla) {
  struct Caso {
    double d, t;  // mm
    const char* acero;
    double fy;
  };
  const Caso casos[] = {{500, 5, "S-355", 355}, {1000, 8, "S-235", 235}, {300, 6, "S-355", 355},
                        {250, 10, "S-355", 355}, {200, 8, "S-355", 355}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.d << "x" << c.t << " " << c.acero);
    activa_parametrica(app::SECCION_TUBO_CIRCULAR, {c.d / 1000, 0.0}, {c.t / 1000, 0.0}, c.acero,
                       "Tubo", "APM");
    abre_elu_corto();
    const double r = (c.d / c.t) / (235.0 / c.fy);
    const int esperada = r <= 50 ? 1 : r <= 70 ? 2 : r <= 90 ? 3 : 4;
    EXPECT_EQ(clase(0), esperada);
    EXPECT_EQ(clase(1), esperada);
    const double A = std::numbers::pi * (c.d - c.t) * c.t;
    const double chi = esperada == 4 ? chi_tubo(c.d, c.t, c.fy, 210000.0) : 1.0;
    const double nrd = chi * A * c.fy / 1000.0;
    EXPECT_NEAR(nrd_compresion(), nrd, 0.01 * nrd);
  }
  // 500 x 5 S-355: d / t = 100 = 151 eps^2; lambda_x 0.372, alpha_x 0.474, chi_x 0.884.
  EXPECT_NEAR(chi_tubo(500, 5, 355, 210000), 0.884, 0.002);

  // The N-My diagram's class column: class 4 from pure compression on, while the wall is
  // compressed anywhere.
  activa_parametrica(app::SECCION_TUBO_CIRCULAR, {0.5, 0.0}, {0.005, 0.0}, "S-355", "Tubo",
                     "APM");
  abre_elu_corto();
  ventana.ToolButton79->OnClick();
  ASSERT_NE(ventana.FrameInteraccion, nullptr);
  ui::DataSet& d = *ventana.FrameInteraccion->ClientDataSetIntNM1;
  ASSERT_GT(d.RecordCount(), 3);
  for (int punto : {1, 2, 3}) {
    d.SetRecNo(punto);
    EXPECT_EQ(d.FieldByName("Clase (EN1993)").AsInteger(), 4) << punto;
  }
}

// Under N + M each plate takes its class from the elastic stress ratio at first yield.
TEST_F(ClasesPerfiles, ConAxilYFlexionElAlmaTomaElPsiElastico) {
  activa(ventana.IPE2, "IPE 300", "S-355");
  const double fy = 355.0, A = 5381.0, N = -573950.0, h = 300.0, d = 248.6;
  const double s_n = N / A;                      // MPa
  const double k = (fy + s_n) / (h / 2);         // bending stress per mm, top fibre at -fy
  const double arriba = s_n - k * d / 2, abajo = s_n + k * d / 2;
  const double psi = abajo / arriba;
  EXPECT_NEAR(psi, -0.318, 0.001);
  const double limite = 42.0 / (0.67 + 0.33 * psi);
  const double esbeltez = (d / 7.1) / eps(fy);
  ASSERT_LT(esbeltez, limite);
  ASSERT_GT(esbeltez, 456.0 / (13.0 * 0.95 - 1.0));  // beyond class 2 for any alpha above 0.95

  TSeccion& s = *app::SeccionPrincipal;
  s.LeeArchivoSec(true, "", true, true);
  TEnteros clases;
  EXPECT_EQ(s.CalculaClase(clases, N / 1000.0, 0.0), 3);
  EXPECT_EQ(clases[0], 3);  // the web
}

// A single outstand takes its free edge as the section lies: bent about z both ways, the HE's
// outstands (mirror images of each other) take the same classes.
TEST_F(ClasesPerfiles, LosVoladizosTomanSuBordeLibreAEsteYAlOtroLado) {
  activa(ventana.HE1, "HE 300 A", "S-460");
  TSeccion& s = *app::SeccionPrincipal;
  s.LeeArchivoSec(true, "", true, true);
  const double N = -0.9 * s.CalculaArea() * 460000.0;
  TEnteros a, b;
  const int clase_90 = s.CalculaClase(a, N, std::numbers::pi / 2);
  s.LeeArchivoSec(true, "", true, true);
  const int clase_270 = s.CalculaClase(b, N, 3 * std::numbers::pi / 2);
  s.LeeArchivoSec(true, "", true, true);
  EXPECT_EQ(clase_90, clase_270);
  // Parts 2 .. 5 are the outstands at (+y, +z), (+y, -z), (-y, +z), (-y, -z): a half turn takes
  // each to the one across the web's centre.
  ASSERT_GE(a.longitud(), 5);
  EXPECT_EQ(a[1], b[4]);
  EXPECT_EQ(a[2], b[3]);
  EXPECT_EQ(a[3], b[2]);
  EXPECT_EQ(a[4], b[1]);
}

// An effective width never changes another plate's class: the box's flanges are classified on the
// gross section whether its webs may buckle or not.
TEST_F(ClasesPerfiles, LaAnchuraEficazDeUnaChapaNoCambiaLaClaseDeOtra) {
  activa_parametrica(app::SECCION_TUBULAR, {0.400, 0.388}, {0.006, 0.010}, "S-355", "Cajon",
                     "TPM");
  const double e = eps(355.0);
  EXPECT_NEAR((380.0 / 6.0) / e, 77.84, 0.01);
  EXPECT_GT((388.0 / 10.0) / e, 42.0);
  std::vector<int> partes;
  EXPECT_EQ(clase(3, &partes), 4);
  const TSeccion& s = *app::SeccionPrincipal;
  ASSERT_EQ(partes.size(), 4u);
  std::vector<int> alas, almas;
  for (int n = 1; n <= 4; ++n)
    (std::fabs(s.datos.partes[n].chapa_e1 - 0.006) < 1e-9 ? alas : almas).push_back(n);
  ASSERT_EQ(alas.size(), 2u);
  for (int n : alas) EXPECT_EQ(partes[static_cast<std::size_t>(n - 1)], 2) << n;
  EXPECT_EQ(std::max(partes[static_cast<std::size_t>(almas[0] - 1)],
                     partes[static_cast<std::size_t>(almas[1] - 1)]),
            4);

  // The webs marked as not liable to buckle (class 1 then): the flanges keep their class.
  TSeccion& activa = *app::SeccionPrincipal;
  app::relee_seccion_clase(activa);
  for (int n : almas) activa.datos.partes[n].chapa_compacta = true;
  TEnteros clases;
  const double giro = 3 * std::numbers::pi / 2;
  activa.ClasificaPlastico(1, clases, giro, 0.0, 10.0, true, -99.0, -99.0);
  EXPECT_EQ(activa.ClasificaElastico(1, clases, giro, 0.0, 10.0, true, -99.0, -99.0), 2);
  for (int n : alas) EXPECT_EQ(clases[n - 1], 2) << n;
  app::relee_seccion_clase(activa);
}

}  // namespace
