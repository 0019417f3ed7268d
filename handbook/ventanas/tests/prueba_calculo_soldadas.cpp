// The welded-joint page's checks from the program's own start-up on the example project, driven
// as a user drives them: "Calcular" checks the seams the page shows, a throat typed and not
// applied is applied first, and the results of a former weld leave with it.
//
// The lateral joint the "Lateral" command loads: seams along x, from x = 0 to 150 mm, a pair of
// top-flange seams at z = -100 (a = 5), two web seams at z = -80 and 80 (a = 4), a pair of
// bottom-flange seams at z = 100 (a = 5); N = -150 kN, My = 20 kN m. Worked here by the elastic
// vector method over the throats in the x-z plane: A = Σ a L, zg = Σ a L z / A, xg = 75,
// Ip = Σ a (L³/12 + L (z - zg)²); at a point the stress along the seam is 1e3 N / A +
// k (z - zg) and across it -k (x - xg), k = 1e6 M / Ip (MPa); across the seam it splits into
// sigma_perp = tau_perp = s / √2, so the equivalent stress is √(2 s_across² + 3 s_along²).
// The worst point is the top seam's end x = 0: 145.55 MPa with the shipped throats, 188.85 MPa
// with a = 3 on the top-flange pair.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "joints/ventanas/tests/ayuda_soldadas.hpp"
#include "ui/servicios.hpp"

namespace {

// One group of seams along x of the lateral joint: its ordinate, throat and count.
struct CordonesEnZ {
  double z, a;
  int n;
};

// The largest equivalent stress of the group under N [kN] and M [kN m], by the vector method.
double von_mises_vectorial(const std::vector<CordonesEnZ>& grupo, double N, double M) {
  const double L = 150.0, xg = 75.0;
  double A = 0.0, Sz = 0.0;
  for (const CordonesEnZ& c : grupo) {
    A += c.n * c.a * L;
    Sz += c.n * c.a * L * c.z;
  }
  const double zg = Sz / A;
  double Ip = 0.0;
  for (const CordonesEnZ& c : grupo)
    Ip += c.n * c.a * (L * L * L / 12.0 + L * (c.z - zg) * (c.z - zg));
  const double k = 1e6 * M / Ip;
  double mayor = 0.0;
  for (const CordonesEnZ& c : grupo)
    for (const double x : {0.0, L}) {
      const double a_lo_largo = 1e3 * N / A + k * (c.z - zg);
      const double a_traves = -k * (x - xg);
      mayor = std::max(mayor, std::sqrt(2 * a_traves * a_traves + 3 * a_lo_largo * a_lo_largo));
    }
  return mayor;
}

class CalculoSoldadas : public PruebaEjemploProntuario {
 protected:
  void SetUp() override {
    PruebaEjemploProntuario::SetUp();
    v = app::GOLTF1;
    v->ToolButtonUnSold2->Click();
    m = joints::FrameUnionesSoldadas;
    ASSERT_NE(m, nullptr);
  }
  // The first seam the grid shows typed `texto` in `campo`, without "Actualizar".
  static void teclea(ui::DataSet& t, const char* campo, const std::string& texto) {
    t.First();
    t.Edit();
    t.FieldByName(campo).SetAsString(texto);
    t.Post();
  }
  static std::vector<std::string> columna(ui::DataSet& t, const char* campo) {
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(campo).AsString());
    return r;
  }
  bool sin_resultados_laterales() const {
    bool vacio = m->ClientDataSetLT3->IsEmpty() && m->StaticTextLT1->Caption.empty();
    for (ui::Image* i : {m->ImageELUNLT1, m->ImageELUNLT2, m->ImageELUNLT3})
      vacio = vacio && i->Picture.Empty();
    return vacio;
  }

  app::TGOLTF1* v = nullptr;
  joints::TFrameUnionesSoldFr* m = nullptr;
};

TEST_F(CalculoSoldadas, CalcularAplicaAntesLaGargantaTecleadaYSinAplicar) {
  const std::vector<CordonesEnZ> tipo = {{-100, 5, 2}, {-80, 4, 1}, {80, 4, 1}, {100, 5, 2}};
  std::vector<CordonesEnZ> garganta_3 = tipo;
  garganta_3[0].a = 3;
  const double vm5 = von_mises_vectorial(tipo, -150, 20);
  const double vm3 = von_mises_vectorial(garganta_3, -150, 20);
  ASSERT_EQ(formatea_fijo(vm5, 2), "145.55");
  ASSERT_EQ(formatea_fijo(vm3, 2), "188.85");

  prueba_soldadas::fuerzas(*m->ClientDataSetLT4, "-150", "20", "0");
  m->ToolButtonLT4->Click();
  ASSERT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_EQ(columna(*m->ClientDataSetLT3, "Von Mises [MPa]").at(0), formatea_fijo(vm5, 2));

  // The throat of the top-flange pair, the first seam of its grid, typed; "Calcular" at once.
  ASSERT_EQ(m->PageControl2->ActivePageIndex(), 0);
  teclea(*m->ClientDataSetLat1, "a [mm]", "3");
  ASSERT_TRUE(m->CordonesLateralesSinAplicar());
  m->ToolButtonLT4->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_EQ(columna(*m->ClientDataSetLT3, "Von Mises [MPa]").at(0), formatea_fijo(vm3, 2));
  EXPECT_NE(m->StaticTextLT1->Caption.find("= " + formatea_fijo(vm3, 2) + " <"),
            std::string::npos)
      << m->StaticTextLT1->Caption;
  EXPECT_FALSE(m->CordonesLateralesSinAplicar());
  EXPECT_EQ(m->SoldaduraLateral->a[0], 3.0);

  // A throat the update refuses: "Calcular" refuses it by its cell, and no result stays.
  teclea(*m->ClientDataSetLat1, "a [mm]", "0");
  ui::servicios_registrados().limpia();
  m->ToolButtonLT4->Click();
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_TRUE(avisos[0].starts_with("El campo \"a [mm], fila 1\" no admite \"0\"")) << avisos[0];
  EXPECT_TRUE(sin_resultados_laterales());
}

// A weld type loaded, or a flange ordinate typed, moves the seams: the results of the former
// geometry go at once, before any "Calcular".
TEST_F(CalculoSoldadas, LosResultadosDeOtraGeometriaSeBorranAlCambiarla) {
  prueba_soldadas::fuerzas(*m->ClientDataSetLT4, "-150", "20", "0");
  const auto calcula = [this] {
    m->ToolButtonLT4->Click();
    ASSERT_FALSE(sin_resultados_laterales());
  };
  calcula();
  m->ToolButton18->Click();  // "Soldadura tipo" 1
  EXPECT_TRUE(sin_resultados_laterales());
  calcula();
  m->ToolButton21->Click();  // back to type 4
  EXPECT_TRUE(sin_resultados_laterales());
  calcula();
  m->LabeledEdit1->Text = "-120";
  m->LabeledEdit1->OnChange();
  EXPECT_TRUE(sin_resultados_laterales());

  // The frontal page alike: a throat typed is applied by "Calcular" first, and its type reloaded
  // clears its check.
  v->ToolButtonUnSold1->Click();
  prueba_soldadas::fuerzas(*m->ClientDataSet4, "0", "10", "0");
  teclea(*m->ClientDataSet1, "a [mm]", "6");
  m->ToolButton4->Click();
  EXPECT_EQ(m->SoldaduraFrontal->a[0], 6.0);
  EXPECT_FALSE(m->CordonesFrontalesSinAplicar());
  ASSERT_FALSE(m->ClientDataSet3->IsEmpty());
  m->ToolButtonSoldFRTipo1->Click();
  EXPECT_TRUE(m->ClientDataSet3->IsEmpty());
  EXPECT_TRUE(m->StaticText1->Caption.empty());
  EXPECT_TRUE(m->ImageELUN2->Picture.Empty());
}

}  // namespace
