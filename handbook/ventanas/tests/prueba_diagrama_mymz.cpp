// The (My-Mz)|N interaction curve of the tab "(My-Mz)|N", driven from its buttons on a main window:
//  - a solid rectangle b 200 x h 400 mm of a nearly rigid-plastic steel (fy 355 MPa), whose
//    moments at N = 0 are the plastic ones: My = fy h b^2... about y: fy b h^2 / 4 = 2840 kNm,
//    about z: fy h b^2 / 4 = 1420 kNm;
//  - a compact welded I of S355 (h 300, b 200, tw 12, tf 16 mm, class 1), whose moments at N = 0
//    are fy Wpl: Wpl,y = b tf (h - tf) + tw hw^2 / 4, Wpl,z = tf b^2 / 2 + hw tw^2 / 4.
// Units kN, kNm.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "handbook/curva_mymz.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {


struct Punto {
  double My, Mz, beta;
};

TEST(CurvaMyMz, LasDireccionesRecorrenDosMediasVueltasConAlMenosDosPorMedia) {
  const std::vector<double> a = app::angulos_interaccion_mymz(30);
  ASSERT_EQ(a.size(), 60u);
  EXPECT_DOUBLE_EQ(a.front(), 0.0);
  EXPECT_DOUBLE_EQ(a[29], std::numbers::pi);
  EXPECT_DOUBLE_EQ(a[30], std::numbers::pi);
  EXPECT_DOUBLE_EQ(a.back(), 2 * std::numbers::pi);
  for (std::size_t i = 1; i < a.size(); ++i) EXPECT_GE(a[i], a[i - 1]);
  // Fewer than two directions would divide by n - 1 <= 0: two are taken.
  for (int n : {1, 0, -3}) {
    const std::vector<double> b = app::angulos_interaccion_mymz(n);
    ASSERT_EQ(b.size(), 4u) << n;
    EXPECT_DOUBLE_EQ(b[0], 0.0);
    EXPECT_DOUBLE_EQ(b[1], std::numbers::pi);
    EXPECT_DOUBLE_EQ(b[2], std::numbers::pi);
    EXPECT_DOUBLE_EQ(b[3], 2 * std::numbers::pi);
  }
  // The limits themselves are out.
  EXPECT_FALSE(app::axil_dentro_interaccion(-10.0, -10.0, 20.0));
  EXPECT_FALSE(app::axil_dentro_interaccion(20.0, -10.0, 20.0));
  EXPECT_TRUE(app::axil_dentro_interaccion(0.0, -10.0, 20.0));
}

class DiagramaMyMz : public PruebaELU {
 protected:
  DiagramaMyMz() : PruebaELU({.mensajes = 250, .carpetas = {"Materiales", "Secciones", "Memoria"}}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    if (app::SeccionParametrica == nullptr) {
      app::SeccionParametrica = new TSeccion;
      propia_parametrica = true;
    }
  }
  void TearDown() override {
    app::PuntosDiagramaNM = 30;
    if (propia_parametrica) {
      delete app::SeccionParametrica;
      app::SeccionParametrica = nullptr;
    }
    PruebaELU::TearDown();
  }

  void seccion_i() {
    prueba_secciones::SeccionI i;
    i.h = 300;
    i.tw = 12;
    i.tf = 16;
    i.anchos_libres = true;
    prueba_elu::seccion_i(obra, "I300", i);
    abre_elu();
  }

  std::vector<Punto> puntos() {
    std::vector<Punto> r;
    if (ventana.FrameMyMz == nullptr) return r;
    ui::DataSet& d = *ventana.FrameMyMz->ClientDataSetIntNM1;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back({std::stod(d.FieldByName("My,Rd [kNm]").AsString()),
                   std::stod(d.FieldByName("Mz,Rd [kNm]").AsString()),
                   std::stod(d.FieldByName("beta [rad]").AsString())});
    return r;
  }
  static std::vector<std::string> errores() {
    return prueba_elu::mensajes(ui::ClasePedido::ErrorOk);
  }

  // At N = 0 with three directions a half turn: θ = 0, π/2, π, π, 3π/2, 2π.
  // `tol`: share of the plastic moment; the class strain limits of the plates leave an elastic core
  // that keeps a steel section a few per cent under fy Wpl.
  void comprueba_plasticos(double my_pl, double mz_pl, double tol) {
    app::PuntosDiagramaNM = 3;
    ventana.ToolButtonMyMz1->OnClick();
    const std::vector<Punto> p = puntos();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_NEAR(std::fabs(p[0].My), my_pl, tol * my_pl);
    EXPECT_NEAR(p[0].Mz, 0.0, tol * mz_pl);
    EXPECT_NEAR(p[1].beta, 90.0, 1e-3);
    EXPECT_NEAR(std::fabs(p[1].Mz), mz_pl, tol * mz_pl);
    EXPECT_NEAR(p[1].My, 0.0, tol * my_pl);
    // Symmetry: θ + π gives the opposite moments.
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(p[3 + j].My, -p[j].My, tol * my_pl) << j;
      EXPECT_NEAR(p[3 + j].Mz, -p[j].Mz, tol * mz_pl) << j;
    }
    EXPECT_EQ(ventana.FrameMyMz->ChartNM1->Series(0)->Count(), 6);
  }

  bool propia_parametrica = false;
};

TEST_F(DiagramaMyMz, RectanguloANuloDaSusMomentosPlasticos) {
  seccion_rectangular();
  comprueba_plasticos(355000.0 * 0.2 * 0.4 * 0.4 / 4, 355000.0 * 0.4 * 0.2 * 0.2 / 4, 0.03);
  ASSERT_NE(ventana.FrameMyMz, nullptr);
  EXPECT_EQ(ventana.FrameMyMz->Parent(), ventana.TabSheetELU13);
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 13);
  EXPECT_TRUE(app::MostrarPaginaELU);
}

TEST_F(DiagramaMyMz, ISoldadaCompactaANuloDaFyPorWpl) {
  seccion_i();
  const double b = 0.2, h = 0.3, tw = 0.012, tf = 0.016, hw = h - 2 * tf, fy = 355000.0;
  comprueba_plasticos(fy * (b * tf * (h - tf) + tw * hw * hw / 4),
                      fy * (tf * b * b / 2 + hw * tw * tw / 4), 0.05);
}

// Its time is a figure of handbook_bench (BM_DiagramaMyMz); a hang is the test's CTest timeout.
TEST_F(DiagramaMyMz, ConLasDireccionesPorDefectoElMenuLaTrazaYEsSimetrica) {
  seccion_i();
  ventana.FlexinCompuestaEsviada1->OnClick();
  const std::vector<Punto> p = puntos();
  ASSERT_EQ(p.size(), 60u);
  for (int j = 0; j < 30; ++j) {
    EXPECT_NEAR(p[30 + j].My, -p[j].My, 0.03 * std::fabs(p[0].My) + 0.5) << j;
    EXPECT_NEAR(p[30 + j].Mz, -p[j].Mz, 0.03 * std::fabs(p[0].My) + 0.5) << j;
  }
}

TEST_F(DiagramaMyMz, UnAxilEnElLimiteDeCadaResistenciaSeRechaza) {
  seccion_i();
  app::PuntosDiagramaNM = 3;
  ventana.ToolButton101->OnClick();
  ASSERT_NE(ventana.FrameMyMz, nullptr);
  ASSERT_EQ(puntos().size(), 6u);
  auto nrd = [](app::TFrameELU1* f) {
    return std::stod(prueba_elu::resultado(f, "NRd (-) [kN]"));
  };
  const double limites[] = {0.998 * nrd(ventana.FrameNRdTraccion),
                            0.998 * nrd(ventana.FrameNRdCompresion)};
  for (double N : limites) {
    ui::servicios_registrados().limpia();
    std::ostringstream texto;
    texto.precision(17);
    texto << N;
    ventana.FrameMyMz->LabeledEdit1->Text = texto.str();
    ventana.ToolButton101->OnClick();
    EXPECT_EQ(puntos().size(), 0u) << N;
    ASSERT_EQ(errores().size(), 1u) << N;
    EXPECT_EQ(errores()[0], app::TextosIdioma[112]);
  }
}

}  // namespace
