// The history windows on the listings of runs started from the analysis's main window, as a user
// sees them: the simply supported 10 m bar of the engine's tests (two bars of 5 m, 1.25 t/m of its
// own weight from day 28 to day 10000).
// - The curvature window, the job run with results at load times and with results at every step.
//   The midspan curvature is held against beam theory with the run's own deflections: a curvature
//   that follows the parabola of the moment deflects the midspan by δ = 5 κ L²/48.
// - The result windows when another job runs: the same bar under twice its load. Its section is
//   one homogeneous concrete part, so shrinkage only shortens it and the midspan deflection is
//   the load's alone, elastic and creep both linear in the load: twice the first job's at every
//   time.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "ui/controles.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tests/ayuda_ventanas_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace {

using namespace vasmo_ventanas;
using namespace vasmo_ventanas_pruebas;

std::filesystem::path datos_flexion(const std::string& nombre) {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
         "engine/tests/data/formas_cerradas" / nombre;
}

std::string lee_host(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Vertical displacement (m) of node 2 in the .DES block of time t (as written).
double flecha_nudo2(const std::string& des, const std::string& t) {
  std::istringstream in(des);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream campos(linea);
    std::string tiempo;
    int nudo = 0;
    double u = 0, v = 0;
    if (campos >> tiempo >> nudo >> u >> v && tiempo == t && nudo == 2) return v;
  }
  ADD_FAILURE() << "sin flecha del nudo 2 a " << t;
  return 0.0;
}

class CurvaturaCalculada : public PruebaVentanasVasmo {
 protected:
  // The bar's job in the folder `sub`, its load type `carga` t/m (as written in the file), the
  // output setting `ajuste`.
  void escribe_flexion(const std::string& sub, const std::string& ajuste,
                       const std::string& carga = "1.25") {
    std::filesystem::create_directories(host(sub));
    for (const char* ext : {".VMR", ".MTA", "1.hip"}) {
      std::string bytes = lee_host(datos_flexion(std::string("flexion") + ext));
      const std::string clave = "**RESULTADOS_SI_T_CARGA\r\n1\r\n";
      if (const auto p = bytes.find(clave); p != std::string::npos)
        bytes.replace(p, clave.size(), "**RESULTADOS_SI_T_CARGA\r\n" + ajuste + "\r\n");
      const std::string peso = "\r\n1.25\r\n";
      if (const auto p = bytes.find(peso); p != std::string::npos && std::string(ext) == ".MTA")
        bytes.replace(p, peso.size(), "\r\n" + carga + "\r\n");
      escribe_bytes(sub + "/flexion" + ext, bytes);
    }
  }
  // The job of the folder `sub` opened and run from the main window's menu.
  void calcula(TVasmoForm1& principal, const std::string& sub) {
    fija_trabajo_vasmo(sistema(sub + "\\flexion.VMR"));
    principal.Vasmo1->Click();
    EXPECT_TRUE(registro.avisos().empty());
  }

  void TearDown() override {
    VasmoForm1 = nullptr;
    PruebaVentanasVasmo::TearDown();
  }

  // The job in the folder `sub` with the output setting `ajuste`, opened in the main window and
  // run from its menu ("Cálculo" > "Vasmo"); then the curvature of bar 1, section 3 (midspan) in
  // the history window: the chart's points.
  Puntos calcula_y_muestra(const std::string& sub, const std::string& ajuste) {
    escribe_flexion(sub, ajuste);
    reinicia_modelo_vasmo();
    TVasmoForm1 principal;
    principal.inicia();
    calcula(principal, sub);
    VasmoForm1 = nullptr;

    TVasmoForm6 w;
    VasmoForm6 = &w;
    w.Show();
    w.Edit1->Text = "1";
    w.Edit2->Text = "3";
    w.Button1->Click();
    VasmoForm6 = nullptr;
    EXPECT_TRUE(registro.avisos().empty());
    return puntos_serie(*PantallaRUd->Grafico, 0);
  }
};

TEST_F(CurvaturaCalculada, LaCurvaturaFinalEsLaDeCadaPasoConCualquierSalida) {
  constexpr double L = 10.0;  // m
  const Puntos en_cargas = calcula_y_muestra("cargas", "1");
  const Puntos cada_paso = calcula_y_muestra("pasos", "0");
  ASSERT_EQ(en_cargas.size(), 2u);  // half a day after the load, and the final time
  ASSERT_GT(cada_paso.size(), 10u);
  for (const auto& [t, kappa] : en_cargas) {
    bool hallado = false;
    for (const auto& [t0, kappa0] : cada_paso) {
      if (t0 != t) continue;
      hallado = true;
      EXPECT_EQ(kappa, kappa0) << "t = " << t;
    }
    EXPECT_TRUE(hallado) << "t = " << t;
  }
  EXPECT_EQ(en_cargas.back().first, 10000.0);
  const double d = -flecha_nudo2(lee_host(host("cargas/flexion.DES")), "10000.00");
  const double kappa = 48 * d / (5 * L * L) * 1e6;  // 1e-6/m
  EXPECT_NEAR(en_cargas.back().second, kappa, 0.002 * kappa);
  EXPECT_NEAR(en_cargas.back().second, 280.61, 0.005);  // the table's two decimals
}

// Node 2's history asked after a run, then another job run: the two result windows show nothing
// of the first job any more (the results menu window closed and empty, the shared chart without a
// point, its caption naming the job now run), and the history asked again is the second job's.
TEST_F(CurvaturaCalculada, OtroTrabajoCalculadoNoMuestraLosResultadosDelAnterior) {
  escribe_flexion("simple", "0");
  escribe_flexion("doble", "0", "2.5");
  TVasmoForm1 principal;
  principal.inicia();
  TVasmoForm3 corregido;
  TVasmoForm8 nudo;
  // The corrected history (listed in the results menu window) and the plain one (the shared
  // window's chart, the vertical displacement).
  const auto pide_nudo2 = [&] {
    corregido.Show();
    corregido.Edit1->Text = "2";
    corregido.Button1->Click();
    nudo.Show();
    nudo.Edit1->Text = "2";
    nudo.Button1->Click();
    EXPECT_TRUE(registro.avisos().empty());
    return puntos_serie(compartido(), 0);
  };

  calcula(principal, "simple");
  const Puntos simple = pide_nudo2();
  ASSERT_GT(simple.size(), 5u);
  EXPECT_LT(simple.back().second, 0.0);
  const std::string trabajo_simple = " - Trabajo " + host("simple/flexion").string();
  EXPECT_EQ(PantallaRUd->Caption, "DesNudo2.DES" + trabajo_simple);
  EXPECT_TRUE(ficha_->Visible);
  EXPECT_EQ(ficha_->Caption, "Vasmo V2.01 - Módulo de Resultados" + trabajo_simple);
  EXPECT_FALSE(puntos_serie(*ficha_->Chart1, 0).empty());

  calcula(principal, "doble");
  const std::string trabajo_doble = " - Trabajo " + host("doble/flexion").string();
  for (int i = 0; i < compartido().SeriesCount(); ++i)
    EXPECT_TRUE(puntos_serie(compartido(), i).empty()) << i;
  EXPECT_EQ(PantallaRUd->Caption, "Cálculo" + trabajo_doble);
  EXPECT_FALSE(ficha_->Visible);
  EXPECT_EQ(ficha_->Caption, "Vasmo V2.01 - Módulo de Resultados");
  EXPECT_EQ(ficha_->Label1->Caption, "");
  EXPECT_EQ(ficha_->RichEdit1->Lines.Count(), 0);
  for (int i = 0; i < ficha_->Chart1->SeriesCount(); ++i)
    EXPECT_TRUE(puntos_serie(*ficha_->Chart1, i).empty()) << i;

  const Puntos doble = pide_nudo2();
  EXPECT_EQ(PantallaRUd->Caption, "DesNudo2.DES" + trabajo_doble);
  EXPECT_EQ(ficha_->Caption, "Vasmo V2.01 - Módulo de Resultados" + trabajo_doble);
  ASSERT_EQ(doble.size(), simple.size());
  for (std::size_t i = 0; i < doble.size(); ++i) {
    EXPECT_EQ(doble[i].first, simple[i].first) << i;
    // The tables' six decimals of a metre.
    EXPECT_NEAR(doble[i].second, 2.0 * simple[i].second, 2e-6) << "t = " << doble[i].first;
  }
  VasmoForm1 = nullptr;
}

}  // namespace
