// The parametric plate sections against closed forms: the area and the second moments of each
// kind summed by hand from its rectangular plates (parallel axes); the circular tube against the
// regular 30-gon ring it is made of and against the true ring; the thin-plate data of every
// part; the part and point order after the finishing reversals; a negative web inset; the
// section written and read back through its file. Then the menu entry that opens the page with
// its default plates, and the generator bound for the real program.
//
// Axes: y horizontal, z upwards, the top fibre at z = 0; lengths in m. The law is the program
// folder's "S-355" copied into raiz/obra/Materiales.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/generador_parametrico.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double TOL = 1e-12;

// A rectangle of width b and depth h centred at (yc, zc).
struct Rectangulo {
  double b, h, yc, zc;
};

// Area and centroidal second moments (about the horizontal axis, Iy, and the vertical one, Iz)
// of a set of rectangles.
struct Propiedades {
  double A, Iy, Iz;
};
Propiedades suma_rectangulos(const std::vector<Rectangulo>& rs) {
  double A = 0, Sy = 0, Sz = 0;
  for (const Rectangulo& r : rs) {
    A += r.b * r.h;
    Sz += r.b * r.h * r.zc;
    Sy += r.b * r.h * r.yc;
  }
  const double zg = Sz / A, yg = Sy / A;
  double Iy = 0, Iz = 0;
  for (const Rectangulo& r : rs) {
    Iy += r.b * r.h * r.h * r.h / 12 + r.b * r.h * (r.zc - zg) * (r.zc - zg);
    Iz += r.h * r.b * r.b * r.b / 12 + r.b * r.h * (r.yc - yg) * (r.yc - yg);
  }
  return {A, Iy, Iz};
}

class GeneradorParametrico : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    fs::create_directories(raiz / "obra" / "Secciones" / "Auxiliar");
    prueba_app::copia_leyes(raiz / "obra" / "Materiales", {"S-355.MAT"});
    s.carpeta_seccion = sistema(raiz / "obra" / "Secciones") + "\\";
    s.materiales.carpeta = sistema(raiz / "obra" / "Materiales") + "\\";
  }
  void genera(int tipo, const std::vector<double>& b, const std::vector<double>& e,
              const std::vector<double>& dx = {0, 0, 0}) {
    app::GeneraSeccionParametrica(s, tipo, b, e, "S-355", dx);
  }
  const parte& p(int n) const { return s.datos.partes[n]; }
  // Corner i (1 to 5) of part n as "(y, z)" in mm.
  std::vector<std::pair<double, double>> puntos(int n) const {
    std::vector<std::pair<double, double>> r;
    for (int i = 1; i <= p(n).num_puntos; ++i)
      r.emplace_back(std::round(p(n).y[i] * 1e6) / 1e3, std::round(p(n).z[i] * 1e6) / 1e3);
    return r;
  }
  TSeccion s;
};

using Puntos = std::vector<std::pair<double, double>>;

// ------------------------------------------------------------------------------------------------
// Closed forms

TEST_F(GeneradorParametrico, AreaYMomentosDeCadaTipoSonLosDeSusChapas) {
  struct Caso {
    int tipo;
    std::vector<double> b, e, dx;
    std::vector<Rectangulo> chapas;  // the plates by hand
  };
  const std::vector<Caso> casos = {
      // I: flanges 500 x 12 and 300 x 18, web 250 x 8 (the page's default plates).
      {0, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018}, {0, 0, 0},
       {{0.5, 0.012, 0, -0.006}, {0.008, 0.25, 0, -0.137}, {0.3, 0.018, 0, -0.271}}},
      // Rectangular hollow: 300 wide, webs 400 x 10, flanges 20 thick.
      {1, {0.3, 0.4}, {0.02, 0.01}, {0, 0},
       {{0.3, 0.02, 0, -0.01},
        {0.01, 0.4, -0.145, -0.22},
        {0.01, 0.4, 0.145, -0.22},
        {0.3, 0.02, 0, -0.43}}},
      // Two webs 500 x 12 set in 40 from the top plate 600 x 20; bottom plate 400 x 15.
      {2, {0.6, 0.5, 0.4}, {0.02, 0.012, 0.015}, {0, 0.04, 0},
       {{0.6, 0.02, 0, -0.01},
        {0.012, 0.5, -0.254, -0.27},
        {0.012, 0.5, 0.254, -0.27},
        {0.4, 0.015, 0, -0.5275}}},
  };
  for (const Caso& c : casos) {
    genera(c.tipo, c.b, c.e, c.dx);
    const Propiedades m = suma_rectangulos(c.chapas);
    SCOPED_TRACE(c.tipo);
    ASSERT_EQ(s.datos.num_partes, static_cast<int>(c.chapas.size()));
    EXPECT_NEAR(std::fabs(s.CalculaArea()), m.A, TOL);
    EXPECT_NEAR(std::fabs(s.CalculaInerciaY()), m.Iy, TOL);
    EXPECT_NEAR(std::fabs(s.CalculaInerciaZ()), m.Iz, TOL);
  }
  // The I section worked out: A = 6000 + 2000 + 5400 mm2; depth 280 mm.
  genera(0, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018});
  EXPECT_NEAR(std::fabs(s.CalculaArea()), 0.0134, TOL);
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_NEAR(zmax, 0.0, TOL);
  EXPECT_NEAR(zmin, -0.28, TOL);
  EXPECT_NEAR(ymax - ymin, 0.5, TOL);
}

TEST_F(GeneradorParametrico, ElTuboEsElAnilloDeDosPoligonosDe30Lados) {
  const double D = 0.3, t = 0.01, R = D / 2, r = R - t;
  genera(3, {D}, {t});
  ASSERT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(p(1).num_puntos, 63);
  EXPECT_EQ(p(1).tipo, u'X');
  EXPECT_FALSE(p(1).es_chapa);

  // A regular n-gon of circumradius R: A = n R² sin(2π/n) / 2, I = n R⁴ sin(2π/n)(2 + cos(2π/n)) / 24.
  const double a = 2 * std::numbers::pi / 30;
  const double A = 15 * std::sin(a) * (R * R - r * r);
  const double I = 30 * std::sin(a) * (2 + std::cos(a)) * (std::pow(R, 4) - std::pow(r, 4)) / 24;
  EXPECT_NEAR(std::fabs(s.CalculaArea()), A, TOL);
  EXPECT_NEAR(std::fabs(s.CalculaInerciaY()), I, TOL);
  EXPECT_NEAR(std::fabs(s.CalculaInerciaZ()), I, TOL);
  // Against the true ring: the inscribed polygons fall short by under 1 %.
  const double anillo = std::numbers::pi * (R * R - r * r);
  EXPECT_LT(std::fabs(s.CalculaArea()), anillo);
  EXPECT_GT(std::fabs(s.CalculaArea()), 0.99 * anillo);

  // After the reversal: points 1, 33 and 63 on the outer circle at (R, 0), 32 on the inner one.
  EXPECT_NEAR(p(1).y[1], 0.15, TOL);
  EXPECT_NEAR(p(1).z[1], 0.0, TOL);
  EXPECT_NEAR(p(1).y[33], 0.15, TOL);
  EXPECT_NEAR(p(1).z[33], 0.0, TOL);
  EXPECT_NEAR(p(1).y[63], 0.15, TOL);
  EXPECT_NEAR(p(1).y[32], 0.14, TOL);
  EXPECT_NEAR(p(1).z[32], 0.0, TOL);
  // Point 34 is the outer circle's last step before closing (θ = 2π - 12°, below the axis),
  // point 31 the inner circle's first step (θ = -12°).
  EXPECT_NEAR(p(1).y[34], R * std::cos(a), TOL);
  EXPECT_NEAR(p(1).z[34], -R * std::sin(a), TOL);
  EXPECT_NEAR(p(1).y[31], r * std::cos(a), TOL);
  EXPECT_NEAR(p(1).z[31], -r * std::sin(a), TOL);
}

// ------------------------------------------------------------------------------------------------
// Thin-plate data and order

TEST_F(GeneradorParametrico, CadaChapaLlevaSusDatosDeChapaDelgadaDeAbajoArriba) {
  struct Caso {
    int tipo;
    std::vector<double> b, e, dx;
    // Per part from 1 (bottom first): c1 = c2, b1, e1, bt, eInt1.
    std::vector<std::vector<double>> chapas;
  };
  const std::vector<Caso> casos = {
      {0, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018}, {0, 0, 0},
       {{0.146, 0, 0.018, 0.3, 0.008}, {0, 0.25, 0.008, 0.25, 0}, {0.246, 0, 0.012, 0.5, 0.008}}},
      {1, {0.3, 0.4}, {0.02, 0.01}, {0, 0},
       {{0, 0.28, 0.02, 0.3, 0.01},
        {0, 0.4, 0.01, 0.4, 0},
        {0, 0.4, 0.01, 0.4, 0},
        {0, 0.28, 0.02, 0.3, 0.01}}},
      // Bottom plate 400 under a top plate 600 with the webs 40 in: c = max(-100 + 40, 0) = 0.
      {2, {0.6, 0.5, 0.4}, {0.02, 0.012, 0.015}, {0, 0.04, 0},
       {{0, 0.376, 0.015, 0.4, 0.012},
        {0, 0.5, 0.012, 0.5, 0},
        {0, 0.5, 0.012, 0.5, 0},
        {0.04, 0.496, 0.02, 0.6, 0.012}}},
      // A bottom plate wider than the top one: c = (800 - 600) / 2 + 40 = 140.
      {2, {0.6, 0.5, 0.8}, {0.02, 0.012, 0.015}, {0, 0.04, 0},
       {{0.14, 0.496, 0.015, 0.8, 0.012},
        {0, 0.5, 0.012, 0.5, 0},
        {0, 0.5, 0.012, 0.5, 0},
        {0.04, 0.496, 0.02, 0.6, 0.012}}},
  };
  for (const Caso& c : casos) {
    genera(c.tipo, c.b, c.e, c.dx);
    ASSERT_EQ(s.datos.num_partes, static_cast<int>(c.chapas.size()));
    for (int n = 1; n <= s.datos.num_partes; ++n) {
      SCOPED_TRACE("tipo " + std::to_string(c.tipo) + ", parte " + std::to_string(n));
      const auto& h = c.chapas[n - 1];
      EXPECT_TRUE(p(n).es_chapa);
      EXPECT_FALSE(p(n).chapa_compacta);
      EXPECT_EQ(p(n).tipo, u'X');
      EXPECT_EQ(p(n).num_puntos, 5);
      EXPECT_EQ(p(n).grupo, 1);
      EXPECT_EQ(p(n).ley, 1);
      EXPECT_EQ(p(n).material, "S-355");
      EXPECT_EQ(p(n).archivo_material, "S-355.MAT");
      EXPECT_NEAR(p(n).chapa_c1, h[0], TOL);
      EXPECT_NEAR(p(n).chapa_c2, h[0], TOL);
      EXPECT_NEAR(p(n).chapa_b1, h[1], TOL);
      EXPECT_NEAR(p(n).chapa_e1, h[2], TOL);
      EXPECT_NEAR(p(n).chapa_bt, h[3], TOL);
      EXPECT_NEAR(p(n).chapa_eint1, h[4], TOL);
    }
  }
  EXPECT_EQ(s.materiales.leyes[1].nombre, "S-355");
  EXPECT_GT(s.materiales.leyes[1].modulo, 0.0);
}

TEST_F(GeneradorParametrico, LasPartesVanDeAbajoArribaYSusEsquinasEnOrden14321) {
  genera(0, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018});
  // Bottom flange first, top flange last; corners (mm) 1, 4, 3, 2, 1 of the top-down listing.
  EXPECT_EQ(puntos(1), (Puntos{{-150, -262}, {150, -262}, {150, -280}, {-150, -280}, {-150, -262}}));
  EXPECT_EQ(puntos(2), (Puntos{{-4, -12}, {4, -12}, {4, -262}, {-4, -262}, {-4, -12}}));
  EXPECT_EQ(puntos(3), (Puntos{{-250, 0}, {250, 0}, {250, -12}, {-250, -12}, {-250, 0}}));

  genera(1, {0.3, 0.4}, {0.02, 0.01});
  EXPECT_EQ(puntos(1), (Puntos{{-150, -420}, {150, -420}, {150, -440}, {-150, -440}, {-150, -420}}));
  EXPECT_EQ(puntos(2), (Puntos{{140, -20}, {150, -20}, {150, -420}, {140, -420}, {140, -20}}));
  EXPECT_EQ(puntos(3), (Puntos{{-150, -20}, {-140, -20}, {-140, -420}, {-150, -420}, {-150, -20}}));
  EXPECT_EQ(puntos(4), (Puntos{{-150, 0}, {150, 0}, {150, -20}, {-150, -20}, {-150, 0}}));
}

TEST_F(GeneradorParametrico, InvertirLasPartesIntercambiaRegistrosEnterosParaCualquierCuenta) {
  for (int n = 0; n <= 7; ++n) {
    seccion d;
    d.num_partes = n;
    for (int i = 1; i <= n; ++i) {
      d.partes[i].grupo = i;
      d.partes[i].material = "M" + std::to_string(i);
    }
    d.partes[n + 1].grupo = 99;  // beyond the count: untouched
    app::InvierteOrdenPartes(d);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(d.partes[i].grupo, n + 1 - i) << n;
      EXPECT_EQ(d.partes[i].material, "M" + std::to_string(n + 1 - i)) << n;
    }
    EXPECT_EQ(d.partes[n + 1].grupo, 99) << n;
  }
}

TEST_F(GeneradorParametrico, UnRetranqueoNegativoDaVuelosNulosYUnPanelMasAncho) {
  // Webs 20 outside the top plate's edges.
  genera(2, {0.6, 0.5, 0.6}, {0.02, 0.012, 0.015}, {0, -0.02, 0});
  const parte& ala = p(4);
  EXPECT_EQ(ala.chapa_c1, 0.0);
  EXPECT_EQ(ala.chapa_c2, 0.0);
  EXPECT_NEAR(ala.chapa_b1, 0.6 - 0.024 + 0.04, TOL);
  EXPECT_GT(ala.chapa_b1, 0.6 - 0.024);
  // Bottom plate as wide as the top one: c = max(0 - 20, 0) = 0.
  EXPECT_EQ(p(1).chapa_c1, 0.0);
  // The left web's outer face at -300 - 20, the right web's at 300 + 20.
  EXPECT_EQ(puntos(3)[0], (std::pair<double, double>{-320, -20}));
  EXPECT_EQ(puntos(2)[1], (std::pair<double, double>{320, -20}));
}

TEST_F(GeneradorParametrico, LaGeneracionReemplazaLoQueLaSeccionTenia) {
  genera(0, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018});
  s.datos.partes[1].inactiva = true;
  s.datos.partes[1].grupo = 7;
  genera(3, {0.3}, {0.01});
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_FALSE(p(1).inactiva);
  EXPECT_EQ(p(1).grupo, 1);
  EXPECT_EQ(p(1).chapa_bt, 0.0);  // no plate data left over from the I section
  // A kind outside 0 to 3 leaves the section as it was.
  genera(4, {0.3}, {0.01});
  EXPECT_EQ(p(1).num_puntos, 63);
  // Missing plates count as 0 instead of reading past the lists.
  genera(0, {0.5}, {0.012});
  EXPECT_EQ(s.datos.num_partes, 3);
  EXPECT_EQ(p(1).chapa_bt, 0.0);
}

TEST_F(GeneradorParametrico, LaSeccionEscritaYLeidaConservaChapasYPropiedades) {
  for (int tipo : {0, 2, 3}) {
    SCOPED_TRACE(tipo);
    genera(tipo, {0.5, 0.25, 0.3}, {0.012, 0.008, 0.018}, {0, 0.03, 0});
    s.datos.tipo = "IPM";
    s.datos.nombre = s.nombre_archivo = "X-Provisional";
    const double A = s.CalculaArea(), Iy = s.CalculaInerciaY(), Iz = s.CalculaInerciaZ();
    s.EscribeSeccionGolt(true, false);

    TSeccion l;
    l.carpeta_seccion = s.carpeta_seccion;
    l.materiales.carpeta = s.materiales.carpeta;
    l.nombre_archivo = "X-Provisional";
    l.LeeArchivoSec(true, "", false, true);
    ASSERT_EQ(l.datos.num_partes, s.datos.num_partes);
    EXPECT_NEAR(l.CalculaArea(), A, 1e-9);
    EXPECT_NEAR(l.CalculaInerciaY(), Iy, 1e-9);
    EXPECT_NEAR(l.CalculaInerciaZ(), Iz, 1e-9);
    for (int n = 1; n <= s.datos.num_partes; ++n) {
      const parte& a = p(n);
      const parte& b = l.datos.partes[n];
      EXPECT_EQ(b.num_puntos, a.num_puntos);
      EXPECT_EQ(b.es_chapa, a.es_chapa);
      EXPECT_FALSE(b.es_chapa && b.chapa_compacta);  // written as a slender plate
      EXPECT_EQ(b.material, "S-355");
      EXPECT_EQ(b.grupo, 1);
      if (!a.es_chapa) continue;
      for (auto campo : {&parte::chapa_c1, &parte::chapa_b1, &parte::chapa_c2, &parte::chapa_e1,
                         &parte::chapa_bt, &parte::chapa_eint1})
        EXPECT_NEAR(b.*campo, a.*campo, 1e-9);
    }
  }
}

// ------------------------------------------------------------------------------------------------
// The menu entry and the bound generator

class MenuParametrizada : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    fs::create_directories(raiz / "obra" / "Secciones" / "Auxiliar");
    prueba_app::copia_leyes(raiz / "obra" / "Materiales",
                            {"S-355.MAT", "S-275.MAT", "HA-30.MAT", "B-500-S.MAT"});
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    ventana = std::make_unique<app::TGOLTF1>();
    app::GOLTF1 = ventana.get();
    app::SeccionParametrica = new TSeccion();
    app::SeccionParametrica->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    app::SeccionParametrica->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  }
  void TearDown() override {
    app::enlaces_paginas_seccion() = {};
    app::GOLTF1 = nullptr;
    ventana.reset();
    PruebaApp::TearDown();
  }
  std::unique_ptr<app::TGOLTF1> ventana;
};

TEST_F(MenuParametrizada, AbreLaPaginaConLasTresChapasYLosAceros) {
  ventana->Parametrizada1->Click();
  EXPECT_EQ(prueba_app::filas(*ventana->SecsParamClientDataSet1),
            (std::vector<std::string>{"1|500|12|0|0", "2|250|8|90|5", "3|300|18|0|0"}));
  const ui::ComboBoxEx& acero = *ventana->SecsParamComboBoxEx1;
  EXPECT_EQ(acero.Items.Count(), 2);
  EXPECT_EQ(acero.Text, acero.Items[0]);
  EXPECT_EQ(acero.Text.substr(0, 2), "S-");
  EXPECT_EQ(ventana->PageControl1->ActivePage(), ventana->SecsParamTabSheet1);
  EXPECT_TRUE(ventana->SecsParamTabSheet1->TabVisible);
  EXPECT_EQ(ventana->SecsParamTabSheet1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);

  // A table already filled is kept.
  ventana->SecsParamClientDataSet1->First();
  ventana->SecsParamClientDataSet1->Delete();
  ventana->Parametrizada1Click();
  EXPECT_EQ(ventana->SecsParamClientDataSet1->RecordCount(), 2);
}

TEST_F(MenuParametrizada, LaPaginaConstruyeConElGeneradorEnlazado) {
  ventana->Parametrizada1Click();
  ventana->SecsParamComboBoxEx1->Text = "S-355";
  ventana->SecParamIToolButton1Click();  // the default plates
  TSeccion& s = *app::SeccionParametrica;
  ASSERT_EQ(s.datos.num_partes, 3);
  EXPECT_EQ(s.datos.tipo, "IPM");
  EXPECT_NEAR(s.CalculaArea(), 0.0134, 1e-9);
  EXPECT_NEAR(s.datos.partes[3].chapa_bt, 0.5, 1e-9);  // top flange last
  EXPECT_TRUE(fs::exists(raiz / "obra" / "Secciones" / "Auxiliar" / "X-Provisional.SEC"));
}

}  // namespace
