// The N-My interaction diagram of the tab "N-My", driven from its buttons and menu item on a main
// window, on two sections written to and read from a test project:
//  - the welded I girder of S355 with slender plates of ayuda_secciones.hpp (h 400, b 200, tw 6,
//    tf 10 mm): the shape of the diagram, its end points and the buckling reduction of the
//    compression points (default general data: Ly = Lz = 1 m, curve c);
//  - a solid rectangle b 200 x h 400 mm of a nearly rigid-plastic steel (E 2e10 kPa, fy 355 MPa,
//    failure at 0.1), whose diagram follows the closed-form plastic interaction of a rectangle:
//      Npl = b h fy = 28400 kN, Mpl = b h^2 fy / 4 = 2840 kNm, M(N) = Mpl (1 - (N / Npl)^2).
// Units kN, kNm; compression negative.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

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

struct PuntoNMy {
  double N, M;
};

constexpr double kNpl = 28400.0, kMpl = 2840.0;

class DiagramaNMy : public PruebaELU {
 protected:
  DiagramaNMy() : PruebaELU({.mensajes = 250, .carpetas = {"Materiales", "Secciones", "Memoria"}}) {}

  // SeccionPrincipal: the welded I girder, as its section file gives it back.
  void seccion_i() {
    prueba_secciones::SeccionI i;
    i.anchos_libres = true;
    prueba_elu::seccion_i(obra, "I400", i);
    abre_elu();
  }

  // The diagram table's points, in order.
  std::vector<PuntoNMy> puntos() {
    std::vector<PuntoNMy> r;
    if (ventana.FrameInteraccion == nullptr) return r;
    ui::DataSet& d = *ventana.FrameInteraccion->ClientDataSetIntNM1;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back({std::stod(d.FieldByName("NRd [kN]").AsString()),
                   std::stod(d.FieldByName("My,Rd [kNm]").AsString())});
    return r;
  }
  static double primer_real(ui::DataSet& d, const char* campo) {
    return std::stod(prueba_elu::primera(d, campo));
  }
  static std::vector<std::string> mensajes() { return prueba_elu::mensajes(); }

  // A load point typed into the frame's load table as a user would.
  void anade_carga(double N, double M) {
    app::TFrameELU_2& f = *ventana.FrameInteraccion;
    f.ToolButton1->OnClick();
    ui::DataSet& d = *f.ClientDataSetIntNM2;
    d.Last();
    d.Edit();
    d.FieldByName("NSd [kN]").SetAsString(std::to_string(N));
    d.FieldByName("My,Sd [kNm]").SetAsString(std::to_string(M));
    d.Post();
  }
};

TEST_F(DiagramaNMy, ConTreintaPuntosLasDosRamasVanDeCompresionATraccionYVuelven) {
  seccion_i();
  ventana.ToolButton97->OnClick();

  ASSERT_NE(ventana.FrameInteraccion, nullptr);
  EXPECT_EQ(ventana.FrameInteraccion->Parent(), ventana.TabSheetELU10);
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 9);
  EXPECT_TRUE(app::MostrarPaginaELU);

  const std::vector<PuntoNMy> p = puntos();
  ASSERT_GE(p.size(), 4u);
  EXPECT_LE(p.size(), 60u);
  // The chart holds the table's points and, last, the first again: the line that closes both
  // branches at the compression end.
  const ui::Serie& serie = *ventana.FrameInteraccion->ChartNM1->Series(0);
  ASSERT_EQ(serie.Count(), static_cast<int>(p.size()) + 1);
  EXPECT_EQ(serie.XValue(serie.Count() - 1), serie.XValue(0));
  EXPECT_EQ(serie.YValue(serie.Count() - 1), serie.YValue(0));

  // The tension end of both branches is NRd (+) of the tension check, unreduced.
  const double nrd = primer_real(*ventana.FrameNRdTraccion->ClientDataSetELU4, "NRd (-) [kN]");
  const auto fin = std::find_if(p.begin(), p.end(),
                                [&](const PuntoNMy& q) { return std::fabs(q.N - nrd) < 0.01; });
  ASSERT_NE(fin, p.end());
  ASSERT_NE(fin + 1, p.end());
  EXPECT_NEAR((fin + 1)->N, nrd, 0.01);
  // Both branches start and end at the compression resistance.
  EXPECT_LT(p.front().N, 0.0);
  EXPECT_NEAR(p.back().N, p.front().N, 0.01);
  // Axial forces rise along the first branch and fall along the second; the moments of the
  // intermediate points have the branch's sign.
  for (auto q = p.begin(); q != fin; ++q) EXPECT_LT(q->N, (q + 1)->N);
  for (auto q = fin + 1; q + 1 != p.end(); ++q) EXPECT_GT(q->N, (q + 1)->N);
  for (auto q = p.begin() + 1; q != fin; ++q) EXPECT_GT(q->M, 0.0) << q->N;
  for (auto q = fin + 2; q + 1 < p.end(); ++q) EXPECT_LT(q->M, 0.0) << q->N;

  // The uniform planes of the four ends have no neutral axis: their depth cell shows "-", as the
  // table's other cells without a value do, never the placeholder the search works with.
  ui::DataSet& d = *ventana.FrameInteraccion->ClientDataSetIntNM1;
  const auto traccion = static_cast<int>(fin - p.begin());
  int fila = 0;
  for (d.First(); !d.Eof(); d.Next(), ++fila) {
    const std::string x = d.FieldByName("x [cm]").AsString();
    const bool extremo = fila == 0 || fila + 1 == static_cast<int>(p.size()) ||
                         fila == traccion || fila == traccion + 1;
    if (extremo)
      EXPECT_EQ(x, "-") << fila;
    else
      EXPECT_NE(x, "-") << fila;
  }
}

TEST_F(DiagramaNMy, LosPuntosDeCompresionSeDibujanAChiPorN) {
  seccion_i();
  // Local buckling left out (the box starts ticked): the whole plates carry, and the unreduced
  // compression end is the tension end's N_pl.
  ventana.CheckBoxIntNMy1->Checked = false;
  ventana.Flexincompuesta1->OnClick();
  const std::vector<PuntoNMy> p = puntos();
  ASSERT_FALSE(p.empty());

  // The compression check gives chi N_pl with the same chi; the diagram shows that chi.
  const double chi = primer_real(*ventana.FrameInteraccion->ClientDataSet3, "ksi");
  EXPECT_GT(chi, 0.5);
  EXPECT_LT(chi, 1.0);
  const double nrd_compresion =
      primer_real(*ventana.FrameNRdCompresion->ClientDataSetELU4, "NRd (-) [kN]");
  EXPECT_NEAR(p.front().N, nrd_compresion, 0.02);
  // The chart holds the reduced forces too.
  const ui::Serie& serie = *ventana.FrameInteraccion->ChartNM1->Series(0);
  EXPECT_NEAR(serie.XValue(0), p.front().N, 0.01);
  // Without the reduction the compression end would be N_pl = chi N / chi; the tension end is
  // never reduced, so the diagram is lopsided by chi.
  const double n_max = std::max_element(p.begin(), p.end(), [](const PuntoNMy& a, const PuntoNMy& b) {
                         return a.N < b.N;
                       })->N;
  EXPECT_NEAR(-p.front().N / chi, n_max, 0.05 * n_max);
}

TEST_F(DiagramaNMy, UnRectanguloRigidoPlasticoSigueSuCurvaDeInteraccionPlastica) {
  seccion_rectangular();
  ventana.ToolButton97->OnClick();
  const std::vector<PuntoNMy> p = puntos();
  ASSERT_GE(p.size(), 20u);

  EXPECT_NEAR(p.front().N, -kNpl, 0.02 * kNpl);
  int comprobados = 0;
  for (const PuntoNMy& q : p) {
    if (std::fabs(q.N) > 0.97 * kNpl) continue;  // the end points
    const double esperado = kMpl * (1.0 - (q.N / kNpl) * (q.N / kNpl));
    EXPECT_NEAR(std::fabs(q.M), esperado, 0.03 * kMpl) << "N = " << q.N;
    ++comprobados;
  }
  EXPECT_GE(comprobados, 40);
}

TEST_F(DiagramaNMy, MenosDeDosPuntosSeRechazanYDosDanSoloLosExtremos) {
  seccion_i();
  app::PuntosDiagramaNM = 1;
  ventana.ToolButton97->OnClick();
  EXPECT_EQ(ventana.FrameInteraccion, nullptr);
  ASSERT_EQ(mensajes().size(), 1u);
  EXPECT_EQ(mensajes()[0], "El diagrama N-My necesita al menos 2 puntos por rama");

  // Two points a branch: the four ends, the tension ends without a guard point to lean on.
  app::PuntosDiagramaNM = 2;
  ventana.ToolButton97->OnClick();
  const std::vector<PuntoNMy> p = puntos();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_LT(p[0].N, 0.0);
  EXPECT_GT(p[1].N, 0.0);
  EXPECT_NEAR(p[2].N, p[1].N, 0.01);
  EXPECT_NEAR(p[3].N, p[0].N, 0.01);
  for (const PuntoNMy& q : p) EXPECT_TRUE(std::isfinite(q.M));
}

TEST_F(DiagramaNMy, LasCargasDentroSobreYFueraDelDiagramaSeDistinguen) {
  seccion_i();
  ventana.ToolButton97->OnClick();
  const std::vector<PuntoNMy> p = puntos();
  ASSERT_GE(p.size(), 10u);
  const PuntoNMy& sobre = p[p.size() / 4];  // an intermediate point of the first branch
  const double m_max =
      std::max_element(p.begin(), p.end(), [](const PuntoNMy& a, const PuntoNMy& b) {
        return a.M < b.M;
      })->M;

  anade_carga(0.0, 0.5 * m_max);
  anade_carga(sobre.N, sobre.M);
  anade_carga(0.0, 2.0 * m_max);
  app::TFrameELU_2& f = *ventana.FrameInteraccion;
  f.ToolButton3->OnClick();

  std::vector<double> gamma;
  ui::DataSet& d = *f.ClientDataSetIntNM2;
  for (d.First(); !d.Eof(); d.Next()) gamma.push_back(std::stod(d.FieldByName("gamma (ek)").AsString()));
  ASSERT_EQ(gamma.size(), 3u);
  EXPECT_LT(gamma[0], 1.0);
  EXPECT_NEAR(gamma[1], 1.0, 0.01);
  EXPECT_GT(gamma[2], 1.0);
  EXPECT_EQ(f.ChartNM1->Series(3)->Count(), 1);

  // A new diagram keeps the load points, which can be checked again.
  ventana.ToolButton97->OnClick();
  EXPECT_EQ(f.ClientDataSetIntNM2->RecordCount(), 3);
}

}  // namespace
