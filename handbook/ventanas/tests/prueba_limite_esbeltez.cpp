// The slenderness limit page of "ELS" after the program's own start-up: the page and its menu,
// the creep coefficients and shrinkage strain against EN 1992-1-1 (Annex B and 3.1.4) worked
// here, the curvature table read from strain-plane files and turned into long-term curvatures and
// imposed-curvature lines (values by hand), the span search on a deflection law of our own, and
// real runs: the uncracked deflection against 5 q L^4 / 384 EI, the cracked one against a
// moment-curvature integration of the strip written here.
//
// The generated strip is 1.0 m wide and 0.30 m deep with its tension layer at 0.26 m from the top:
// A = 0.30 m2, perimeter 2.6 m, so h0 = 2 A / u = 230.77 mm; the layer lies 0.26 m below the top
// face and 0.04 m above the bottom one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/busqueda_limite_esbeltez.hpp"
#include "handbook/ventanas/elu_els/limite_esbeltez.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_ley_archivo.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;

// ------------------------------------------------------------------------------------------------
// EN 1992-1-1, worked independently of the concrete object.

// Creep coefficient phi(t, t0), Annex B (B.1 to B.10), fcm = fck + 8, class of cement exponent
// alfa (-1 S, 0 N, 1 R), temperature T for the maturity of the loading age.
double fluencia_en(double fck, double t, double t0, double h0, double RH, double T, int alfa) {
  const double fcm = fck + 8.0;
  const double a1 = std::pow(35.0 / fcm, 0.7), a2 = std::pow(35.0 / fcm, 0.2),
               a3 = std::pow(35.0 / fcm, 0.5);
  const double termino = (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0));
  const double phi_RH = fcm <= 35.0 ? 1.0 + termino : (1.0 + termino * a1) * a2;
  const double beta_fcm = 16.8 / std::sqrt(fcm);
  const double t0T = t0 * std::exp(-(4000.0 / (273.0 + T) - 13.65));
  const double t0_aj = std::max(t0T * std::pow(9.0 / (2.0 + std::pow(t0T, 1.2)) + 1.0, alfa), 0.5);
  const double beta_t0 = 1.0 / (0.1 + std::pow(t0_aj, 0.2));
  double beta_H = 1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0 * (fcm <= 35.0 ? 1.0 : a3);
  beta_H = std::min(beta_H, 1500.0 * (fcm <= 35.0 ? 1.0 : a3));
  const double beta_c = std::pow((t - t0) / (beta_H + t - t0), 0.3);
  return phi_RH * beta_fcm * beta_t0 * beta_c;
}

// Total shrinkage at the age t in millionths (3.1.4, Annex B.2): drying from ts plus autogenous;
// cement class N (alfa_ds1 4, alfa_ds2 0.12).
double retraccion_en(double fck, double t, double ts, double h0, double RH) {
  const double fcm = fck + 8.0;
  const double beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3.0));
  const double eps_cd0 = 0.85 * (220.0 + 110.0 * 4.0) * std::exp(-0.12 * fcm / 10.0) * beta_RH;
  const double kh = h0 <= 100.0   ? 1.0
                    : h0 <= 200.0 ? 1.0 - 0.15 * (h0 - 100.0) / 100.0
                    : h0 <= 300.0 ? 0.85 - 0.10 * (h0 - 200.0) / 100.0
                    : h0 <= 500.0 ? 0.75 - 0.05 * (h0 - 300.0) / 200.0
                                  : 0.70;
  const double beta_ds = (t - ts) / ((t - ts) + 0.04 * std::sqrt(h0 * h0 * h0));
  const double eps_ca = (1.0 - std::exp(-0.2 * std::sqrt(t))) * 2.5 * (fck - 10.0);
  return beta_ds * kh * eps_cd0 + eps_ca;
}

// The traces are Windows-1252 files: "Iteración: " as written there.
const std::string kIteracion = "Iteraci\xF3n: ";

using prueba_app::numero;

// The lines of a CR LF text file.
std::vector<std::string> lineas_archivo(const fs::path& p) {
  std::vector<std::string> r;
  const std::string s = lee(p);
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t j = s.find("\r\n", i);
    r.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 2;
  }
  return r;
}

int cuenta(const std::vector<std::string>& l, const std::string& prefijo) {
  int n = 0;
  for (const std::string& x : l) n += x.rfind(prefijo, 0) == 0;
  return n;
}

// The messages shown since the last clearing, in order.
std::vector<std::string> avisos_mostrados() { return ui::servicios_registrados().avisos(); }
std::string ultimo_mensaje() {
  const std::vector<std::string> m = avisos_mostrados();
  return m.empty() ? std::string() : m.back();
}
// Runs what should end the request: its last message ("" when it did not end).
std::string detenido(const std::function<void()>& accion) {
  ui::servicios_registrados().limpia();
  try {
    accion();
  } catch (const Detencion&) {
    return avisos_mostrados().empty() ? "(sin mensaje)" : ultimo_mensaje();
  }
  return "";
}

// ------------------------------------------------------------------------------------------------

class LimiteEsbeltez : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    escribe(raiz / "IDIOMAS" / "TEXTOS.TXT",
            "[Titulo]\r\nGOLT prueba\r\n[AcercaDe.RichEdit1]\r\nAcerca de GOLT\r\nEOCab\r\n"
            "[Creditos1F.RichEdit1]\r\nAutores\r\nEOCab\r\n[MessagesUnions]\r\n1=Uno\r\n");
    fs::copy(prueba_app::carpeta_datos() / "Normas", raiz / "Normas");
    CarpetaPrograma = sistema(raiz);
    app::TextoPanelPropiedades = "Propiedades";
    app::arranca_programa();
    app::GOLTF1->Show();
    obra = raiz / "obra";
    fs::create_directories(obra / "SECCIONES");
    fs::create_directories(obra / "MATERIALES");
    app::CarpetaProyectoActual = sistema(obra) + "\\";
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().limpia();
  }
  void TearDown() override {
    app::analisis_vano_limite_esbeltez() = nullptr;
    PruebaAppArrancada::TearDown();
  }

  app::TGOLTF1& v() { return *app::GOLTF1; }
  // The concrete page's strength and cement, and the page's creep data.
  void hormigon(const std::string& fck, const std::string& cemento, const std::string& letra) {
    v().PropHormComboBoxEx1->Text = fck;
    v().PropHormComboBoxEx2->Text = cemento;
    v().LabeledEditesb7->Text = letra;
  }

  fs::path obra;
};

TEST_F(LimiteEsbeltez, ElMenuMuestraLaPaginaConSusDatosYElEsquemaHabilitaL2L1) {
  v().LimEsbeltez1->Click();
  EXPECT_TRUE(v().TabSheetELS3->TabVisible);
  EXPECT_EQ(v().PageControlELS1->ActivePage(), v().TabSheetELS3);

  ui::DataSet& t = *v().ClientDataSetLimEsb1;
  ASSERT_EQ(t.FieldCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(t.Fields[i].FieldName(), app::kCamposCurvaturasLimEsb[i]);
  EXPECT_EQ(t.Fields[0].DataType(), ui::TipoCampo::ftInteger);
  EXPECT_EQ(t.Fields[11].Size(), 20);
  EXPECT_EQ(v().ValueListEditorLimEsb1->Cells(1, 5), "20");
  EXPECT_EQ(v().ValueListEditorLimEsb2->Cells(1, 4), "3");

  ui::RadioGroup& g = *v().RadioGroupLimEsb1;
  EXPECT_EQ(g.ItemIndex, 0);
  EXPECT_FALSE(v().LabeledEditLimEsb1->Enabled);
  for (const auto& [item, habilitado] : {std::pair{2, true}, {1, false}, {2, true}, {0, false}}) {
    g.elige(item);
    EXPECT_EQ(v().LabeledEditLimEsb1->Enabled, habilitado) << item;
  }
}

// fck 30 (fcm 38 > 35: the alpha factors apply), RH 70, T 20, loading at 10, 60 and 365 days,
// curing 3 days, class N, 50 years.
TEST_F(LimiteEsbeltez, FluenciaYRetraccionSegunEN1992ConClaseNPorDefecto) {
  app::genera_secciones_limite_esbeltez(app::CarpetaProyectoActual, 0.005, 30.0);
  // Neither the page's letter nor the concrete page's cement is N, R or S: class N.
  hormigon("30", "Q", "x");
  v().ToolButton86->Click();
  const double h0 = 2.0 * 0.30 / 2.6 * 1000.0;
  const double t = 18250.0;
  ui::LabeledEdit* edits[3] = {v().LabeledEditEsb1, v().LabeledEditEsb2, v().LabeledEditEsb3};
  const double t0[3] = {10.0, 60.0, 365.0};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(numero(edits[i]->Text), fluencia_en(30.0, t, t0[i], h0, 70.0, 20.0, 0), 0.002)
        << t0[i];
  EXPECT_NEAR(numero(v().LabeledEditEsb4->Text), retraccion_en(30.0, t, 3.0, h0, 70.0), 0.1);
  // Written with 3 and 1 decimals.
  EXPECT_EQ(v().LabeledEditEsb1->Text.size() - v().LabeledEditEsb1->Text.find('.'), 4u);
  EXPECT_EQ(v().LabeledEditEsb4->Text.size() - v().LabeledEditEsb4->Text.find('.'), 2u);

  // Every input read whole and within its range: a slip is refused by its key or label and the
  // coefficients shown stay those of the last good run.
  const std::string fi = v().LabeledEditEsb1->Text;
  const struct {
    std::function<void(const std::string&)> teclea;
    prueba_campos::CampoTecleado campo;
    const char* bueno;
  } entradas[] = {
      {[this](const std::string& x) { v().ValueListEditorLimEsb2->SetCell(1, 1, x); },
       prueba_campos::positivo("peso propio"), "10"},
      {[this](const std::string& x) { v().ValueListEditorLimEsb2->SetCell(1, 4, x); },
       prueba_campos::no_negativo("curado"), "3"},
      {[this](const std::string& x) { v().LabeledEditEsb5->Text = x; },
       {"hr [%]", "un número mayor que 0 y no mayor que 100",
        "un número mayor que 0 y no mayor que 100"},
       "70"},
      {[this](const std::string& x) { v().LabeledEditEsb6->Text = x; },
       {"T [ºC]", "un número entre -50 y 100", "un número entre -50 y 100", true, true}, "20"},
      {[this](const std::string& x) { v().PropHormComboBoxEx1->Text = x; },
       {"fck [MPa]", "un número mayor que 0 y no mayor que 90",
        "un número mayor que 0 y no mayor que 90"},
       "30"},
  };
  for (const auto& e : entradas) {
    for (const auto& [texto, mensaje] : prueba_campos::deslices(e.campo)) {
      SCOPED_TRACE(e.campo.campo + " = \"" + texto + "\"");
      e.teclea(texto);
      ui::servicios_registrados().limpia();
      v().ToolButton86->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_EQ(v().LabeledEditEsb1->Text, fi);
    }
    e.teclea(e.bueno);
  }

  // An R cement on the concrete page loads earlier in maturity terms: less creep.
  hormigon("30", "r", "N");
  v().ToolButton86->Click();
  EXPECT_NEAR(numero(v().LabeledEditEsb1->Text), fluencia_en(30.0, t, 10.0, h0, 70.0, 20.0, 1),
              0.002);
}

// Two bars of "LE-SecBase" (two parts: no compression layer, so no reduction). Phase files of 7
// result lines read with the limit 3 x 2 = 6; line 4 is short, so bar 2 section 3 is never read.
TEST_F(LimiteEsbeltez, CurvaturasDeFasesDiferidasYLineaDeCurvaturaImpuesta) {
  app::genera_secciones_limite_esbeltez(app::CarpetaProyectoActual, 0.005, 30.0);
  TEstructura& e = *app::EstructuraPrincipal;
  e.Carpeta = app::CarpetaProyectoActual;
  e.NombreArchivo = "prueba.EST";
  Arreglo<double> dx{4.0}, dz{0.0};
  Arreglo<std::string> nombres{"LE-SecBase"};
  Arreglo<std::int32_t> barras{2};
  e.GeneraModelo(dx, dz, 2.0, nombres, barras);

  // Per phase k, the curvature of bar/section is k x its base and x = 0.1 m; section 1-2 bends
  // the other way; section 1-3 is straight.
  const struct {
    int barra, seccion;
    double curvatura;
  } filas[] = {{1, 1, 1.0}, {1, 2, -1.0}, {1, 3, 0.0}, {0, 0, 0.0},
               {2, 1, 1.0}, {2, 2, 1.0},  {2, 3, 9.0}};
  for (int k = 1; k <= 3; ++k) {
    std::string texto = "Planos de deformacion\r\n[Iter|Barra|Sec|...]\r\n.\r\n";
    for (const auto& f : filas) {
      if (f.barra == 0) {
        texto += "FASE: - " + std::to_string(k) + " -\r\n";
        continue;
      }
      const double c = f.curvatura < 0 ? f.curvatura : f.curvatura * k;
      texto += "3 " + std::to_string(f.barra) + " " + std::to_string(f.seccion) +
               " -5.0 20.0 0.10 " + std::to_string(c) + " 0.1 1.0 0.0 0.0 0.15 0.10\r\n";
    }
    escribe(obra / ("Viga.Fase" + std::to_string(k) + ".PlDef"), texto);
  }
  ui::DataSet& t = *v().ClientDataSetLimEsb1;
  for (int k = 1; k <= 3; ++k)
    app::lee_curvaturas_fase_limesb(6, app::CarpetaProyectoActual + "Viga", k, t);
  EXPECT_EQ(prueba_app::filas(t, {"Barra", "Seccion", "1/r, pp [km-1]", "x,pp [cm]",
                                  "1/r, cm [km-1]", "1/r, sc [km-1]", "x,sc_cp [cm]"}),
            (std::vector<std::string>{"1|1|1.00000|0.10000|2.00000|3.00000|0.10000",
                                      "1|2|-1.00000|0.10000|-1.00000|-1.00000|0.10000",
                                      "1|3|0.00000|0.10000|0.00000|0.00000|0.10000",
                                      "2|1|1.00000|0.10000|2.00000|3.00000|0.10000",
                                      "2|2|1.00000|0.10000|2.00000|3.00000|0.10000"}));

  // phi 2, 1.5 and 1; eps_cs 400 millionths. d = 0.26 below the top for a positive curvature,
  // 0.04 above the bottom for a negative one.
  v().LabeledEditEsb1->Text = "2";
  v().LabeledEditEsb2->Text = "1.5";
  v().LabeledEditEsb3->Text = "1";
  v().LabeledEditEsb4->Text = "400";
  v().calcula_curvaturas_diferidas_limesb(t);
  EXPECT_FALSE(t.Filtered());
  EXPECT_EQ(prueba_app::filas(t, {"Barra", "Seccion", "1/r, fl_pp [km-1]", "1/r, fl_cm [km-1]",
                                  "1/r,sc_cp [km-1]", "1/r, ret [km-1]"}),
            (std::vector<std::string>{
                // 1 x 2 x 0.1 / 0.26; 2 x 1.5 x 0.1 / 0.26; 3 x 1 x 0.1 / 0.26; 400 / 0.26 / 1000
                "1|1|0.76923|1.15385|1.15385|1.53846",
                // -1 x 2 x 0.1 / 0.04; -1 x 1.5 x 0.1 / 0.04; -1 x 0.1 / 0.04; 400 / 0.04 / 1000
                "1|2|-5.00000|-3.75000|-2.50000|10.00000", "1|3|0.00000|0.00000|0.00000|1.53846",
                "2|1|0.76923|1.15385|1.15385|1.53846", "2|2|0.76923|1.15385|1.15385|1.53846"}));

  TArchivoTexto f;
  crea_archivo(f, app::CarpetaProyectoActual + "Dif.XMAT");
  app::escribe_curvatura_impuesta_xmat(f, 1, t);
  app::escribe_curvatura_impuesta_xmat(f, 2, t);
  f.cierra();
  // Sums of the four long-term curvatures of each section, km-1 to 1/m; the missing section 0.
  EXPECT_EQ(lee(obra / "Dif.XMAT"),
            "2  0.0046154 -0.0012500  0.0015385 S   1 -   1\r\n"
            "2  0.0046154  0.0046154  0.0000000 S   2 -   2\r\n");
  EXPECT_FALSE(t.Filtered());
}

// ------------------------------------------------------------------------------------------------
// The search on f = a L^2 (L / f = 1 / (a L) falls with L), the target 250 met at L*:
// false position keeps its long end, so L* = 3 m converges at the 15th run while L* = 6 m
// reaches the cap of 16 runs.

TEST_F(LimiteEsbeltez, LaBusquedaConvergeOAgotaLasEjecucionesYAvisa) {
  const struct {
    double L_objetivo;
    bool convergido;
    int ejecuciones;
  } casos[] = {{3.0, true, 15}, {6.0, false, 16}};
  for (const auto& c : casos) {
    ui::servicios_registrados().limpia();
    const double a = 1.0 / (250.0 * c.L_objetivo);
    std::vector<int> iteraciones;
    const app::ResultadoLimiteEsbeltez r =
        app::busca_limite_esbeltez(250.0, [&](double L, int it, double& f1, double& f2) {
          iteraciones.push_back(it);
          f1 = -0.75 * a * L * L;
          f2 = -0.25 * a * L * L;
        });
    EXPECT_EQ(r.convergido, c.convergido) << c.L_objetivo;
    EXPECT_EQ(r.ejecuciones, c.ejecuciones) << c.L_objetivo;
    EXPECT_EQ(static_cast<int>(iteraciones.size()), c.ejecuciones);
    // Runs numbered from 0; the converged run does not count.
    EXPECT_EQ(iteraciones.front(), 0);
    EXPECT_EQ(iteraciones.back(), c.ejecuciones - 1);
    if (c.convergido) {
      EXPECT_NEAR(r.relacion, 250.0, 0.1);
      EXPECT_NEAR(r.L, 3.0, 0.002);
      EXPECT_TRUE(avisos_mostrados().empty()) << ultimo_mensaje();
    } else {
      EXPECT_EQ(ultimo_mensaje(), "El cálculo del límite de esbletez no converge");
    }
  }
}

TEST_F(LimiteEsbeltez, BusquedaSinSalidaSeDetieneConMensaje) {
  // Equal ratios at both bracket ends: the interpolation would divide by zero.
  int ejecuciones = 0;
  EXPECT_NE(detenido([&] {
              app::busca_limite_esbeltez(250.0, [&](double L, int, double& f1, double& f2) {
                ++ejecuciones;
                f1 = L / 100.0;
                f2 = 0.0;
              });
            }).find("misma relación L/f"),
            std::string::npos);
  EXPECT_EQ(ejecuciones, 2);
  // A run without deflection gives no ratio.
  EXPECT_NE(detenido([&] {
              app::busca_limite_esbeltez(
                  250.0, [](double, int, double& f1, double& f2) { f1 = f2 = 0.0; });
            }).find("no da flecha"),
            std::string::npos);
}

// The page's button with the deflection law in place of the analyses: the traces and the table
// of the last run. 12 m: f1 = -0.75 x 144 / 750 = -0.144 m, f2 = -0.048 m, L/f = 62.5.
TEST_F(LimiteEsbeltez, ElBotonEscribeLasTrazasDeCadaEjecucion) {
  hormigon("30", "N", "N");
  const double a = 1.0 / 750.0;
  app::analisis_vano_limite_esbeltez() = [a](double L, double& f1, double& f2) {
    f1 = -0.75 * a * L * L;
    f2 = -0.25 * a * L * L;
  };
  v().ToolButtonLimEsb1->Click();
  // The run ends telling its result and the listings it wrote, by their host paths.
  ASSERT_EQ(avisos_mostrados().size(), 1u) << ultimo_mensaje();
  const std::string fin = ultimo_mensaje();
  EXPECT_EQ(fin.rfind("Límite de esbeltez calculado: L = ", 0), 0u) << fin;
  for (const char* e : {".ITE", ".CURV"})
    EXPECT_NE(fin.find((obra / "DATOS" / ("VigaBiApoyada_RHO5.00" + std::string(e))).string()),
              std::string::npos)
        << fin;
  EXPECT_EQ(fin.find('\\'), std::string::npos) << fin;
  for (const char* s : {"LE-SecBase.SEC", "LE-Sec1V.SEC", "LE-SecBase-ELU.SEC"})
    EXPECT_TRUE(fs::exists(obra / "SECCIONES" / s)) << s;

  const std::vector<std::string> ite = lineas_archivo(obra / "DATOS" / "VigaBiApoyada_RHO5.00.ITE");
  ASSERT_GE(ite.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(ite.begin(), ite.begin() + 9),
            (std::vector<std::string>{"rho [x1000] = 5.00", "..", kIteracion + "0",
                                      "Flecha inst. [mm] = -144.000", "Flecha dif. [mm] = -48.000",
                                      "Flecha tot. [mm] = -192.000", "L [m] = 12.00", "L/f = 62.50",
                                      "."}));
  EXPECT_EQ(cuenta(ite, kIteracion), 15);
  EXPECT_EQ(ite.back(), ".");

  const std::vector<std::string> curv =
      lineas_archivo(obra / "DATOS" / "VigaBiApoyada_RHO5.00.CURV");
  ASSERT_GE(curv.size(), 7u);
  EXPECT_EQ(curv[0], "rho [x1000] = 5.00");
  EXPECT_EQ(curv[1], "fi,pp|fi,cm|fi,sc|eps,ret [x1000]");
  EXPECT_EQ(curv[2], ".");
  // The four coefficients of the button, 10 characters each.
  ASSERT_EQ(curv[3].size(), 40u);
  EXPECT_NEAR(numero(curv[3].substr(0, 10)), numero(v().LabeledEditEsb1->Text), 0.006);
  EXPECT_NEAR(numero(curv[3].substr(30)), numero(v().LabeledEditEsb4->Text), 0.6);
  EXPECT_EQ(curv[4].rfind("Barra|Sec|1/r,pp [x1000]|xpp [m]|", 0), 0u);
  EXPECT_EQ(curv[5], "..");
  EXPECT_EQ(cuenta(curv, kIteracion), 15);

  // The result table holds the converged run.
  EXPECT_NEAR(numero(v().ValueListEditorLimEsb3->Cells(1, 5)), 250.0, 0.1);
}

TEST_F(LimiteEsbeltez, LosEsquemasDeVariosVanosSeRechazanSinTocarLosArchivos) {
  app::analisis_vano_limite_esbeltez() = [](double, double& f1, double& f2) { f1 = f2 = -0.01; };
  for (int esquema : {1, 2}) {
    v().RadioGroupLimEsb1->elige(esquema);
    ui::servicios_registrados().limpia();
    v().ToolButtonLimEsb1->Click();
    ASSERT_EQ(avisos_mostrados().size(), 1u) << esquema;
    EXPECT_NE(ultimo_mensaje().find("sólo se calcula el \"Vano biapoyado\""), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(obra / "DATOS"));
}

// ------------------------------------------------------------------------------------------------
// The deflections read back.

TEST_F(LimiteEsbeltez, FlechasDeLaUltimaIteracionDeCadaFase) {
  // Phase 1 converged in 3 iterations: its deflections are those of iteration 2.
  escribe(obra / "Convergencia.Fase1.DAT", "[k|Fk|Fe|FG]\r\n1 0.5 0.5 1\r\n3 0.001 0.001 1\r\n");
  escribe(obra / "Convergencia.Fase2.DAT", "2 0.001 0.001 1\r\n");
  escribe(obra / "Viga.Fase1.DES",
          "Tiempo: 0\r\n1 5 0 -0.900 0\r\n2 4 0 -0.010 0\r\n2 5 0 -0.020 0\r\n2 6 0 -0.015 0\r\n"
          "2 7 0 -0.030 0 x\r\n");
  escribe(obra / "Viga.Fase2.DES", "0 5 0 -0.700 0\r\n1 4 0 -0.003 0\r\n1 5 0 -0.004 0\r\n");
  int nudo = 0;
  double f1 = 0, f2 = 0;
  app::LeeFlechasFase(app::CarpetaProyectoActual + "Viga", app::CarpetaProyectoActual, nudo, f1,
                      f2);
  EXPECT_EQ(nudo, 5);
  EXPECT_DOUBLE_EQ(f1, -0.020);
  EXPECT_DOUBLE_EQ(f2, -0.004);

  // An unreadable count is told and taken as 2: iteration 1, which phase 1 lacks: the search
  // stops instead of taking 10 m as a deflection.
  escribe(obra / "Convergencia.Fase1.DAT", "tres 0.001 0.001 1\r\n");
  escribe(obra / "Viga.Fase1.DES", "2 5 0 -0.020 0\r\n");
  const std::string m = detenido([&] {
    app::LeeFlechasFase(app::CarpetaProyectoActual + "Viga", app::CarpetaProyectoActual, nudo, f1,
                        f2);
  });
  EXPECT_EQ(avisos_mostrados().front(), "Problemas al leer el número de Iteraciones de la Fase 1");
  EXPECT_NE(m.find("iteración 1"), std::string::npos) << m;
}

// ------------------------------------------------------------------------------------------------
// One real run: a 6 m span, 20 bars, partial factors of 20 so that the quasi-permanent load stays
// far below cracking (M = 5.7 kNm against fctm W = 2.9 MPa x 0.015 m3 = 43 kNm): the concrete
// beam is elastic and its deflection is 5 q L^4 / 384 EI.

// MRd of the design strip by hand: parabola-rectangle concrete fcd = 30 / 1.5 = 20 MPa
// (eps_c2 2, eps_cu2 3.5 per mille), steel fyd = 500 / 1.15 MPa at 0.26 m, eps_ud 10 per mille:
// As fyd = 565 kN needs less than the full block, so the steel strain governs. kN m.
double momento_ultimo_a_mano(double As) {
  const double fcd = 20000.0, fyd = 500000.0 / 1.15, d = 0.26, es = 0.010;
  auto bloque = [&](double ec, double& C, double& brazo) {
    const double x = ec / (ec + es) * d;
    const int n = 4000;
    C = 0.0;
    double momento = 0.0;  // about the top face
    for (int i = 0; i < n; ++i) {
      const double z = (i + 0.5) * x / n;
      const double e = ec * (x - z) / x * 1000.0;  // per mille
      const double sigma = e >= 2.0 ? fcd : fcd * (1.0 - (1.0 - e / 2.0) * (1.0 - e / 2.0));
      C += sigma * x / n;
      momento += sigma * x / n * z;
    }
    brazo = d - momento / C;
  };
  double lo = 1e-5, hi = 0.0035, C = 0.0, brazo = 0.0;
  for (int k = 0; k < 60; ++k) {
    const double mid = (lo + hi) / 2.0;
    bloque(mid, C, brazo);
    (C < As * fyd ? lo : hi) = mid;
  }
  bloque(lo, C, brazo);
  return As * fyd * brazo;
}

class EjecucionLimiteEsbeltez : public LimiteEsbeltez {
 protected:
  // One run of the 6 m span, 20 bars, with the partial factors given (20 unless told).
  void ejecuta(const std::string& gamma_g = "20", const std::string& gamma_q = "20") {
    hormigon("30", "N", "N");
    v().ValueListEditorLimEsb1->SetCell(1, 6, gamma_g);
    v().ValueListEditorLimEsb1->SetCell(1, 7, gamma_q);
    d = app::lee_datos_limite_esbeltez(*v().ValueListEditorLimEsb1);
    ASSERT_EQ(d.barras_vano, 20);
    app::genera_secciones_limite_esbeltez(app::CarpetaProyectoActual, d.rho, d.fck);
    fs::create_directories(obra / "DATOS");
    v().ArchivoIteracionesLimEsb = app::CarpetaProyectoActual + "DATOS\\prueba.ITE";
    v().ArchivoCurvaturasLimEsb = app::CarpetaProyectoActual + "DATOS\\prueba.CURV";
    try {
      v().CalculaVanoLimEsb(d, L, 0, f1, f2);
    } catch (const Detencion&) {
      ADD_FAILURE() << "detenido: " << ultimo_mensaje();
    }
  }
  // Qtot = q_u / (20 (0.45 + 0.30 + 0.25)), q_u = 8 MRd / L^2.
  double Qtot() const { return 8.0 * momento_ultimo_a_mano(0.005 * 0.26) / (L * L) / 20.0; }

  const double L = 6.0;
  app::DatosLimiteEsbeltez d;
  double f1 = 0.0, f2 = 0.0;
};

TEST_F(EjecucionLimiteEsbeltez, CadaBarraTomaSuSeccionYLasTresCargasVienenDeMRd) {
  ejecuta();
  // Sections: bars 1-4 and 17-20 (0-3 and 16-19 counted from 0) the end-zone section.
  const std::vector<std::string> xmat = lineas_archivo(obra / "VigaBiApoyada.XMAT");
  auto bloque = [&](const std::string& cabecera) {
    for (std::size_t i = 0; i < xmat.size(); ++i)
      if (xmat[i] == cabecera) return i + 1;
    ADD_FAILURE() << cabecera;
    return xmat.size();
  };
  std::size_t i = bloque("[SECCIONES]");
  ASSERT_LE(i + 60, xmat.size());
  for (int b = 1; b <= 20; ++b)
    for (int k = 0; k < 3; ++k) {
      const std::string nombre = b <= 4 || b >= 17 ? "LE-Sec1V" : "LE-SecBase";
      EXPECT_EQ(xmat[i++].substr(0, 2 + nombre.size() + 1), "Q " + nombre + " ") << b;
    }

  // The three phases carry 0.45 Qtot, 0.30 Qtot and 0.25 x 0.3 Qtot on every bar of 0.3 m.
  i = bloque("[CARGAS kN m]");
  for (double q : {0.45 * Qtot(), 0.30 * Qtot(), 0.075 * Qtot()}) {
    ASSERT_LE(i + 21, xmat.size());
    EXPECT_EQ(xmat[i++], "20");
    for (int b = 1; b <= 20; ++b) {
      std::istringstream linea(xmat[i++]);
      std::string tipo;
      double q1 = 0, q2 = 0, a = 0, c = 0;
      linea >> tipo >> q1 >> q2 >> a >> c;
      EXPECT_EQ(tipo, "10");
      EXPECT_NEAR(q1, q, 0.01 * q + 0.001) << b;
      EXPECT_NEAR(q2, q, 0.01 * q + 0.001) << b;
      EXPECT_NEAR(c - a, 0.3, 1e-9);
    }
  }
  // The curvature table holds the three sections of every bar.
  EXPECT_EQ(v().ClientDataSetLimEsb1->RecordCount(), 60);
  // The second model: the whole quasi-permanent load, then one imposed-curvature line a bar.
  const std::vector<std::string> dif = lineas_archivo(obra / "Dif-VigaBiApoyada.XMAT");
  ASSERT_GE(dif.size(), 21u);
  EXPECT_EQ(dif[dif.size() - 21], "20");
  EXPECT_EQ(dif.back().substr(0, 2), "2 ");
  EXPECT_EQ(dif.back().substr(dif.back().size() - 12), " S  20 -  20");
}

// The elastic beam's instantaneous deflection, 5 q L^4 / 384 EI on the uncracked homogenised
// strip (the first iteration of the analysis already gives it to 0.2 %).
TEST_F(EjecucionLimiteEsbeltez, LaFlechaInstantaneaEsLaElastica) {
  ejecuta();
  TSeccion s;
  s.carpeta_seccion = app::CarpetaProyectoActual + "SECCIONES\\";
  s.materiales.carpeta = app::CarpetaProyectoActual + "MATERIALES\\";
  s.nombre_archivo = "LE-SecBase.SEC";
  s.LeeArchivoSec(true, "", false, true);
  const double Ec = s.materiales.leyes[s.datos.partes[1].ley].modulo;
  const double nAs = s.materiales.leyes[s.datos.partes[2].ley].modulo / Ec * 0.0013;
  const double yc = (0.30 * 0.15 + nAs * 0.26) / (0.30 + nAs);
  const double I = 0.30 * 0.30 * 0.30 / 12.0 + 0.30 * (yc - 0.15) * (yc - 0.15) +
                   nAs * (0.26 - yc) * (0.26 - yc);
  const double q = 0.825 * Qtot();
  const double flecha = 5.0 * q * std::pow(L, 4) / (384.0 * Ec * I);
  EXPECT_NEAR(-f1, flecha, 0.03 * flecha) << "Ec " << Ec << " nAs " << nAs;
  // Creep and shrinkage add to it, in the same sense.
  EXPECT_GT(f2 / f1, 0.0);
  EXPECT_NEAR(numero(v().ValueListEditorLimEsb3->Cells(1, 2)), f1 * 1000.0, 0.006);
}

// ------------------------------------------------------------------------------------------------
// The cracked strip, checked by a moment-curvature integration of our own: the service laws as
// their files give them (polylines of strain and stress; the concrete carries no tension, the
// layer's law holds the tension stiffening), the rectangle 1.0 x 0.30 in 200 fibres with z down
// from the top face and the layer of rho x 1.0 x 0.26 m2 at z = 0.26. For a moment M the plane
// with N = 0 is found by bisection on the neutral-axis depth x, and the curvature by bisection on
// M(kappa). The mid-span deflection of the simply supported span is then the virtual-work
// integral f = 2 x integral over the half span of kappa(s) s / 2 ds (Simpson, 40 intervals).

class FranjaFisurada {
 public:
  FranjaFisurada(LeyArchivoPrueba hormigon, LeyArchivoPrueba armadura, double As)
      : hormigon_(std::move(hormigon)), armadura_(std::move(armadura)), As_(As) {}

  // N [kN] and the moment about the top face [kN m] of the plane eps = kappa (z - x).
  void esfuerzos(double kappa, double x, double& N, double& M) const {
    const int n = 200;
    const double dz = 0.30 / n;
    N = M = 0.0;
    for (int i = 0; i < n; ++i) {
      const double z = (i + 0.5) * dz;
      const double F = hormigon_.tension(kappa * (z - x)) * 1.0 * dz;
      N += F;
      M += F * z;
    }
    const double Fs = armadura_.tension(kappa * (0.26 - x)) * As_;
    N += Fs;
    M += Fs * 0.26;
  }
  // Neutral-axis depth of the plane of curvature kappa without axial force.
  double profundidad(double kappa) const {
    double lo = 0.0, hi = 0.30, N = 0.0, M = 0.0;
    for (int k = 0; k < 40; ++k) {
      const double x = (lo + hi) / 2.0;
      esfuerzos(kappa, x, N, M);
      (N > 0.0 ? lo : hi) = x;  // a deeper axis compresses more
    }
    return (lo + hi) / 2.0;
  }
  // Curvature [1/m] that carries the sagging moment M [kN m] without axial force.
  double curvatura(double M) const {
    double lo = 0.0, hi = 0.05;
    for (int k = 0; k < 40; ++k) {
      const double kappa = (lo + hi) / 2.0;
      double N = 0.0, Mk = 0.0;
      esfuerzos(kappa, profundidad(kappa), N, Mk);
      (Mk < M ? lo : hi) = kappa;
    }
    return (lo + hi) / 2.0;
  }

 private:
  LeyArchivoPrueba hormigon_, armadura_;
  double As_;
};

// The row of bar and section of a phase-totals file: N, M, eps x1000, kappa x1000, ycdg, x, ymin,
// ymax.
std::vector<double> fila_plano_total(const fs::path& archivo, int barra, int seccion) {
  for (const std::string& l : lineas_archivo(archivo)) {
    std::istringstream f(l);
    int b = 0, s = 0;
    std::vector<double> v(8);
    if (!(f >> b >> s) || b != barra || s != seccion) continue;
    for (double& x : v) f >> x;
    if (!f.fail()) return v;
  }
  ADD_FAILURE() << "sin fila " << barra << "-" << seccion << " en " << archivo;
  return std::vector<double>(8, 0.0);
}

// The default factors 1.35 and 1.5: the quasi-permanent moment at mid-span, 0.825 / 1.3875 MRd
// = 82 kNm, is about twice the cracking moment, so the central part of the span is cracked. Both
// service sections hold the same data, so one strip stands for the whole span.
TEST_F(EjecucionLimiteEsbeltez, FisuradaLaFlechaInstantaneaEsLaIntegralDeLasCurvaturas) {
  ejecuta("1.35", "1.5");
  ASSERT_FALSE(HasFailure());

  // The load of the second model: the whole quasi-permanent load on every bar, positive (down).
  double q = 0.0;
  {
    const std::vector<std::string> dif = lineas_archivo(obra / "Dif-VigaBiApoyada.XMAT");
    auto i = std::find(dif.begin(), dif.end(), "[CARGAS kN m]");
    ASSERT_LE(i + 2, dif.end());
    std::istringstream linea(*(i + 2));
    std::string tipo;
    linea >> tipo >> q;
  }
  const double MRd = momento_ultimo_a_mano(0.0013);
  EXPECT_NEAR(q, 0.825 * 8.0 * MRd / (L * L) / 1.3875, 0.01 * q);

  TSeccion s;
  s.carpeta_seccion = app::CarpetaProyectoActual + "SECCIONES\\";
  s.materiales.carpeta = app::CarpetaProyectoActual + "MATERIALES\\";
  s.nombre_archivo = "LE-SecBase.SEC";
  s.LeeArchivoSec(true, "", false, true);
  const FranjaFisurada franja(
      lee_ley_archivo_prueba(obra / "MATERIALES" / (s.datos.partes[1].material + ".MAT")),
      lee_ley_archivo_prueba(obra / "MATERIALES" / (s.datos.partes[2].material + ".MAT")), 0.0013);

  // Mid-span: M = q L^2 / 8, sagging; the neutral axis near the top, the bottom in tension.
  const double M = q * L * L / 8.0;
  const double kappa = franja.curvatura(M);
  const double x = franja.profundidad(kappa);
  const std::vector<double> centro =
      fila_plano_total(obra / "Dif-VigaBiapoyada.Fase1.PlDefTot", 10, 3);
  EXPECT_NEAR(centro[1], M, 0.01);
  EXPECT_NEAR(centro[3], kappa * 1000.0, 0.01 * kappa * 1000.0);
  EXPECT_NEAR(centro[5], x, 0.002);
  // Its listed plane: the top face (ymin = 0) shortens, the bottom one (ymax = 0.30) lengthens.
  EXPECT_EQ(centro[6], 0.0);
  EXPECT_EQ(centro[7], 0.30);
  EXPECT_LT(centro[2] + centro[3] * (centro[6] - centro[4]), 0.0);
  EXPECT_GT(centro[2] + centro[3] * (centro[7] - centro[4]), 0.0);
  // The first model reaches the same load in three phases: the page's curvature table holds the
  // three steps of the mid-span section, all sagging, adding up to the same curvature.
  ui::DataSet& t = *v().ClientDataSetLimEsb1;
  double suma = 0.0;
  for (t.First(); !t.Eof(); t.Next()) {
    if (t.FieldByName("Barra").AsInteger() != 10 || t.FieldByName("Seccion").AsInteger() != 3)
      continue;
    for (const char* campo : {"1/r, pp [km-1]", "1/r, cm [km-1]", "1/r, sc [km-1]"}) {
      const double k = numero(t.FieldByName(campo).AsString());
      EXPECT_GT(k, 0.0) << campo;
      suma += k;
    }
  }
  EXPECT_NEAR(suma, kappa * 1000.0, 0.01 * kappa * 1000.0);

  // The deflection: node 11 at mid-span, downwards.
  const int n = 40;
  const double h = L / 2.0 / n;
  double integral = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double x_i = i * h;
    const double peso = i == n ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
    integral += peso * franja.curvatura(q * x_i * (L - x_i) / 2.0) * x_i;
  }
  const double flecha = integral * h / 3.0;
  EXPECT_EQ(v().ValueListEditorLimEsb3->Cells(1, 1), "11.00");
  EXPECT_LT(f1, 0.0);
  EXPECT_NEAR(-f1, flecha, 0.01 * flecha);
}

// A run that stops (here: the service section is gone, so its bars have no area) ends the search
// with a message instead of reading the result files of an earlier run.
TEST_F(EjecucionLimiteEsbeltez, UnAnalisisDetenidoDetieneLaBusqueda) {
  hormigon("30", "N", "N");
  d = app::lee_datos_limite_esbeltez(*v().ValueListEditorLimEsb1);
  app::genera_secciones_limite_esbeltez(app::CarpetaProyectoActual, d.rho, d.fck);
  fs::create_directories(obra / "DATOS");
  v().ArchivoIteracionesLimEsb = app::CarpetaProyectoActual + "DATOS\\prueba.ITE";
  v().ArchivoCurvaturasLimEsb = app::CarpetaProyectoActual + "DATOS\\prueba.CURV";
  for (const auto& e : fs::directory_iterator(obra / "SECCIONES"))
    if (e.path().filename().string().rfind("LE-SecBase.", 0) == 0) fs::remove(e.path());
  EXPECT_THROW(v().CalculaVanoLimEsb(d, L, 0, f1, f2), Detencion);
  EXPECT_NE(ultimo_mensaje().find("no ha terminado"), std::string::npos) << ultimo_mensaje();
}

// Partial factors of 0.5 put the quasi-permanent moment (0.825 / 0.5 MRd = 1.65 MRd) beyond what
// the strip carries with its service laws (about As fyk z = 1.15 MRd): the first model's second
// phase finds no equilibrium at mid-span and does not converge. The search stops there instead of
// taking the last iteration's deflections for a result.
TEST_F(EjecucionLimiteEsbeltez, UnaFaseSinConvergenciaDetieneLaBusqueda) {
  hormigon("30", "N", "N");
  v().ValueListEditorLimEsb1->SetCell(1, 6, "0.5");
  v().ValueListEditorLimEsb1->SetCell(1, 7, "0.5");
  d = app::lee_datos_limite_esbeltez(*v().ValueListEditorLimEsb1);
  app::genera_secciones_limite_esbeltez(app::CarpetaProyectoActual, d.rho, d.fck);
  fs::create_directories(obra / "DATOS");
  v().ArchivoIteracionesLimEsb = app::CarpetaProyectoActual + "DATOS\\prueba.ITE";
  escribe(obra / "DATOS" / "prueba.ITE", "");
  EXPECT_THROW(v().CalculaVanoLimEsb(d, L, 0, f1, f2), Detencion);
  EXPECT_NE(ultimo_mensaje().find("no converge en la fase 2"), std::string::npos)
      << ultimo_mensaje();
  EXPECT_EQ(lee(obra / "DATOS" / "prueba.ITE"), "");
  EXPECT_FALSE(fs::exists(obra / "Dif-VigaBiApoyada.XMAT"));
}

}  // namespace
