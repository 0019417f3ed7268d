// "Calcula Su" and "Diagrama M-1/r" of the section-analysis window as the user reads them, row by
// row, against our own strip integration of the shipped laws (section/tests/
// ayuda_integracion_fibras.hpp): the example beam Viga-Z1 at the window's own forces (a moment no
// axial force lets it carry), at a tension beyond its bars and without a moment; a plain concrete
// square; a T-beam with two bar layers under a tension; the beam's diagram under a tension; the
// beam with imposed strains it cannot carry without forces (the origin outside its diagram). A
// row whose search finds nothing shows words, never the search's last trial, and says why below
// the grid; a zero force has no factor; before any section is open the command says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace fs = std::filesystem;
namespace fib = integracion_fibras;
using section_ventanas::TAnalisisSecF;

namespace {

using fib::viga_z1;

// A cell "<value> (<factor>)"; the factor is NaN for "(sin factor)".
struct Celda {
  double valor = NAN, factor = NAN;
};
Celda lee_celda(const std::string& texto) {
  Celda c;
  const std::size_t p = texto.find(" (");
  EXPECT_NE(p, std::string::npos) << "sin valor: \"" << texto << "\"";
  if (p == std::string::npos) return c;
  c.valor = std::stod(texto.substr(0, p));
  const std::string f = texto.substr(p + 2, texto.size() - p - 3);
  if (f != "sin factor") c.factor = std::stod(f);
  return c;
}

class AgotamientoSeccionF : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    fs::create_directories(host("Casos/Secciones"));
    fs::create_directories(host("Casos/Materiales"));
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT"})
      fs::copy_file(raiz() / "data" / "Materiales" / m, host(std::string("Casos/Materiales/") + m));
    ventana = std::make_unique<TAnalisisSecF>();
  }
  void TearDown() override {
    ventana.reset();
    PruebaUi::TearDown();
  }
  static fs::path raiz() { return fs::path(RAIZ_FUENTES); }

  // The example beam in a project of its own, opened through the dialog.
  void abre_viga() {
    fs::copy(raiz() / "data" / "ejemplos" / "analisis-seccional", host("Viga"),
             fs::copy_options::recursive);
    registro.archivos.push_back(sistema("Viga\\Secciones\\Viga-Z1.sec"));
    ventana->AbreSeccion1->Click();
  }
  // A section of the integration written as its "Gen" file and opened through the dialog.
  void abre(const std::string& nombre, const fib::Seccion& s) {
    std::ofstream(host("Casos/Secciones/" + nombre), std::ios::binary) << s.seccion_gen(nombre);
    registro.archivos.push_back(sistema("Casos\\Secciones\\" + nombre));
    ventana->AbreSeccion1->Click();
  }
  void calcula_su(const std::string& nd, const std::string& md) {
    ventana->ValueListEditor1->SetCell(1, 1, nd);
    ventana->ValueListEditor1->SetCell(1, 2, md);
    registro.limpia();
    ventana->CalculaSu1->Click();
  }
  std::string celda(int columna) const { return ventana->StringGrid3->Cells(columna, 1); }
  std::vector<std::string> motivos() const {
    std::vector<std::string> l;
    for (int i = 0; i < ventana->MemoEsfUltimos->Lines.Count(); ++i)
      l.push_back(ventana->MemoEsfUltimos->Lines[i]);
    return l;
  }
  // A factor as the grid shows it, with two decimals.
  static double a_dos(double x) { return std::round(x * 100.0) / 100.0; }

  std::unique_ptr<TAnalisisSecF> ventana;
};

// Before any section is open "Calcula Su" has no file to read: it says that none has been chosen
// (not that a file ".sec" is missing) and shows nothing; the commands that work on the current
// section ask for one instead, and a cancelled dialog leaves them silent.
TEST_F(AgotamientoSeccionF, SinSeccionElegidaLoDice) {
  TAnalisisSecF& v = *ventana;
  v.CalculaSu1->Click();
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_EQ(registro.avisos()[0],
            "Todavía no se ha elegido ninguna sección: ábrala con \"Abre Archivo Seccion\" antes "
            "de \"Calcula Su\".");
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEsfUltimos);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(celda(c), "") << c;
  for (ui::MenuItem* orden : {v.PlanodeDeformacin1, v.DiagramaM1r1, v.MomentoLinealMnsula1,
                              v.SeccionenDXF1}) {
    SCOPED_TRACE(orden->Caption);
    registro.limpia();
    orden->Click();
    EXPECT_EQ(registro.de_clase(ui::ClasePedido::Abrir).size(), 1u);
    EXPECT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  }
}

// Viga-Z1 at the window's own forces, at a tension beyond its bars and without a moment, row by
// row against the integration. Its largest moment at any axial force is about 279 kNm: no axial
// force lets it carry 466, so "Nu - Md=k" has no solution (not the search's last trial near the
// squash load). At +5000 kN neither "Nu - Md=k" nor "Mu - Nd=k" has one: no plane carries more
// than As fyd = 448.02 kN of tension. The ray through the forces still leaves the diagram
// somewhere (by the branch of the other sense, at +5000: the beam's bars lie off its centroid),
// on the diagram to the two decimals the grid shows.
TEST_F(AgotamientoSeccionF, VigaZ1FilaAFilaComoLaIntegracion) {
  const fib::Seccion viga = viga_z1();
  double mayor = 0.0;
  const double Nc = viga.axil_compresion(), Nt = viga.axil_traccion();
  for (int k = 0; k <= 400; ++k)
    mayor = std::max(mayor, viga.momento_ultimo(Nc + (Nt - Nc) * k / 400));
  EXPECT_GT(mayor, 250.0);
  EXPECT_LT(mayor, 300.0);
  EXPECT_NEAR(Nt, 448.02, 0.01);
  abre_viga();
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];

  // At the window's own forces.
  calcula_su("-1840", "466");
  EXPECT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  EXPECT_EQ(celda(1), "Sin solución");
  const Celda mu = lee_celda(celda(2));
  const double mu_ref = viga.momento_ultimo(-1840.0);
  EXPECT_NEAR(mu.valor, mu_ref, 0.005 * mu_ref);
  EXPECT_NEAR(mu.factor, a_dos(mu.valor / 466.0), 1e-9);
  const double gR = viga.factor_radial_diagrama(-1840.0, 466.0);
  ASSERT_LT(gR, 1.0);
  EXPECT_NEAR(gR, 0.5972, 0.0001);  // 278.3 kNm, within the largest moment of the beam
  const Celda ne = lee_celda(celda(3)), me = lee_celda(celda(4));
  EXPECT_NEAR(ne.factor, gR, 0.0051);
  EXPECT_NEAR(ne.valor, -1840.0 * gR, 0.001 * 1840.0 * gR + 0.01);
  EXPECT_NEAR(me.valor, 466.0 * gR, 0.001 * 466.0 * gR + 0.01);
  EXPECT_EQ(me.factor, ne.factor);
  EXPECT_EQ(celda(0), formatea_fijo(std::min(mu.factor, ne.factor), 2));
  EXPECT_EQ(motivos(), std::vector<std::string>{
                           "Nu - Md=k: sin solución: ningún axil de compresión permite a la "
                           "sección Viga-Z1.sec resistir Md = 466.00 kNm."});

  // A tension its bars cannot carry.
  calcula_su("5000", "466");
  EXPECT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  EXPECT_EQ(celda(1), "Sin solución");
  EXPECT_EQ(celda(2), "Sin solución");
  const double gT = viga.factor_radial_diagrama(5000.0, 466.0);
  const Celda net = lee_celda(celda(3)), met = lee_celda(celda(4));
  EXPECT_NEAR(net.valor, 5000.0 * gT, 0.001 * 5000.0 * gT + 0.01);
  EXPECT_NEAR(met.valor, 466.0 * gT, 0.001 * 466.0 * gT + 0.01);
  EXPECT_EQ(celda(0), formatea_fijo(net.factor, 2));
  EXPECT_EQ(motivos(),
            (std::vector<std::string>{
                "Nu - Md=k: sin solución: ningún axil de tracción permite a la sección "
                "Viga-Z1.sec resistir Md = 466.00 kNm.",
                "Mu - Nd=k: sin solución: ningún plano de agotamiento de la sección Viga-Z1.sec "
                "lleva Nd = 5000.00 kN (el mayor axil de tracción que lleva un plano de "
                "agotamiento es 448.02 kN)."}));

  // Without a moment: the moment row has a value but no factor (not 9999), the axial rows are
  // where the diagram meets M = 0: -3270.6 kN, short of its end (the cut at the uniform capacity,
  // the concrete at -2 per mille and the bars elastic, 0.15 x 20,000 + 1.03044e-3 x 399,984 =
  // 3412.16 kN, where both halves carry negative moments about the centroid, -28.4 kNm and less:
  // the bottom bars are the larger).
  calcula_su("-1840", "0");
  EXPECT_NEAR(viga.axil_extremo(false), -3412.16, 0.01);
  EXPECT_NEAR(viga.momento_extremo(false, 1), -28.4, 0.1);
  EXPECT_LT(viga.momento_extremo(false, -1), viga.momento_extremo(false, 1));
  const double Nc2 = viga.axil_con_momento(0.0, false);
  EXPECT_NEAR(Nc2, -3270.6, 0.1);
  const Celda n0 = lee_celda(celda(1)), m0 = lee_celda(celda(2));
  EXPECT_NEAR(n0.valor, Nc2, 0.02);
  EXPECT_NEAR(n0.factor, a_dos(n0.valor / -1840.0), 1e-9);
  EXPECT_EQ(celda(2), formatea_fijo(m0.valor, 2) + " (sin factor)");
  EXPECT_NEAR(m0.valor, mu_ref, 0.005 * mu_ref);
  EXPECT_EQ(celda(3), celda(1));
  EXPECT_EQ(celda(4), "0.00 (" + formatea_fijo(n0.factor, 2) + ")");
  EXPECT_EQ(celda(0), formatea_fijo(n0.factor, 2));
  EXPECT_EQ(motivos(), std::vector<std::string>{
                           "Mu - Nd=k: con Md = 0 el momento último no tiene factor."});

  // No forces at all: no row has a factor, and there is no ray.
  calcula_su("0", "0");
  EXPECT_EQ(celda(0), "Sin factor");
  EXPECT_TRUE(std::isnan(lee_celda(celda(1)).factor));
  EXPECT_TRUE(std::isnan(lee_celda(celda(2)).factor));
  EXPECT_EQ(celda(3), "Sin esfuerzos");
  EXPECT_EQ(celda(4), "Sin esfuerzos");
  EXPECT_EQ(motivos().size(), 4u);
  EXPECT_EQ(motivos().back(), "GammaMin: ninguna fila tiene factor.");
}

// The sections of issue 167 on screen: the plain square (radial factor 31.6, the compression
// capacity under 466 kNm 79,345 kN, Mu 1797 kNm at -1840) and the T-beam under a tension (radial
// factor 3.885; its Nu the tension at which the branch of the other sense carries 200 kNm).
TEST_F(AgotamientoSeccionF, SeccionesDeComprobacionEnPantalla) {
  const fib::Seccion cuadrado({fib::rectangulo("HA-30", 0.0, 0.0, 2.0, 2.0)}, {}, true);
  abre("cuadrado.sec", cuadrado);
  calcula_su("-1840", "466");
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  const Celda nu = lee_celda(celda(1)), mu = lee_celda(celda(2)), ne = lee_celda(celda(3));
  const double nu_ref = cuadrado.axil_compresion_con_momento(466.0);
  const double mu_ref = cuadrado.momento_ultimo(-1840.0);
  const double gR = cuadrado.factor_radial(-1840.0, 466.0);
  EXPECT_NEAR(nu_ref, -79345.0, 0.001 * 79345.0);
  EXPECT_NEAR(mu_ref, 1797.0, 0.001 * 1797.0);
  EXPECT_NEAR(gR, 31.6, 0.1);
  EXPECT_NEAR(nu.valor, nu_ref, -0.02 * nu_ref);
  EXPECT_NEAR(nu.factor, a_dos(nu.valor / -1840.0), 1e-9);
  EXPECT_NEAR(mu.valor, mu_ref, 0.01 * mu_ref);
  EXPECT_NEAR(ne.factor, gR, 0.05 * gR);
  EXPECT_EQ(celda(0), formatea_fijo(mu.factor, 2));
  EXPECT_TRUE(motivos().empty()) << motivos()[0];

  abre("viga_t.sec", fib::viga_t());
  calcula_su("500", "200");
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  const Celda tn = lee_celda(celda(1)), tm = lee_celda(celda(2)), te = lee_celda(celda(4));
  EXPECT_NEAR(te.factor, 3.885, 0.02 * 3.885);
  EXPECT_NEAR(te.valor, 200.0 * te.factor, 200.0 * 0.005 + 0.01);  // the factor to 2 decimals
  const double tm_ref = fib::viga_t().momento_ultimo(500.0);
  EXPECT_NEAR(tm.valor, tm_ref, 0.005 * tm_ref);
  EXPECT_GT(tn.valor, 0.0);
  EXPECT_LT(tn.valor, 2098.04);
  EXPECT_NEAR(fib::viga_t(true).momento_ultimo(tn.valor), -200.0, 1.0);
  EXPECT_TRUE(motivos().empty()) << motivos()[0];
}

// The ends of the diagram on screen, row by row against the integration. Viga-Z1 under a tension
// without a moment fails where its diagram meets M = 0, at 203.4 kN (not at its bars' 448.02,
// whose plane carries 49.5 kNm about the centroid), and a moment of +-1 kNm moves that force a
// little either way, not by half; in compression a moment between both halves' moments at the
// uniform plane (-35, -40 kNm) is carried up to the end of the diagram near -3448 kN. The plain
// square next to its squash load carries the moment its failure plane gives (559 kNm at -79,345),
// not 0.00 (0.00).
TEST_F(AgotamientoSeccionF, ExtremosDelDiagramaEnPantalla) {
  const fib::Seccion viga = viga_z1();
  abre_viga();
  struct Caso {
    const char* nd;
    const char* md;
    double Md;
    bool traccion;
  };
  for (const Caso& c : {Caso{"5000", "0", 0.0, true}, Caso{"5000", "1", 1.0, true},
                        Caso{"5000", "-1", -1.0, true}, Caso{"-1840", "-35", -35.0, false},
                        Caso{"-1840", "-40", -40.0, false}}) {
    SCOPED_TRACE(std::string(c.nd) + " " + c.md);
    calcula_su(c.nd, c.md);
    const double ref = viga.axil_con_momento(c.Md, c.traccion);
    const Celda nu = lee_celda(celda(1));
    EXPECT_NEAR(nu.valor, ref, 0.0005 * std::fabs(ref) + 0.01);
    if (c.Md == 0.0) {
      EXPECT_NEAR(nu.valor, 203.45, 0.01);
    }
  }
  // -35 and -40 kNm lie on the cut: the uniform capacity itself.
  EXPECT_EQ(viga.axil_con_momento(-35.0, false), viga.axil_extremo(false));
  EXPECT_EQ(viga.axil_con_momento(-40.0, false), viga.axil_extremo(false));

  abre("cuadrado.sec", fib::cuadrado_en_masa(false));
  calcula_su("-79345", "466");
  const double mu_ref = fib::cuadrado_en_masa(false).momento_ultimo(-79345.0);
  EXPECT_NEAR(mu_ref, 559.4, 0.1);
  const Celda mu = lee_celda(celda(2));
  EXPECT_NEAR(mu.valor, mu_ref, 0.0005 * mu_ref + 0.01);
  EXPECT_NEAR(mu.factor, a_dos(mu_ref / 466.0), 0.0101);
  EXPECT_NE(celda(0), "0.00");
}

// Viga-Z1 with its bars stretched by 12 per mille, past their failure strain: no plane of it
// carries N = 0 (every one keeps the bars shortened by 2 per mille or more, and with them the
// concrete between the layers at fcd: a compression of at least 2012 kN), so not even the origin
// lies within its diagram and no ray from it meets the diagram. The radial rows say that in words,
// not "No converge", whatever the forces.
TEST_F(AgotamientoSeccionF, OrigenFueraDelDiagramaPorDeformacionesImpuestas) {
  const fib::Seccion estirada(
      {fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
      {{"B-500-S", 0.016, {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}}, 0.012},
       {"B-500-S", 0.012, {{-0.1, 0.455}, {0.1, 0.455}}, 0.012}});
  abre("estirada.sec", estirada);
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  for (const auto& [nd, md] : {std::pair<std::string, std::string>{"-1840", "466"},
                               {"300", "0"},
                               {"0", "-50"}}) {
    SCOPED_TRACE(nd + " " + md);
    calcula_su(nd, md);
    EXPECT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
    EXPECT_EQ(celda(3), "Sin solución");
    EXPECT_EQ(celda(4), "Sin solución");
    const std::string fuerzas = formatea_fijo(std::stod(nd), 2) + " kN y Md = " +
                                formatea_fijo(std::stod(md), 2) + " kNm";
    const std::vector<std::string> m = motivos();
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Nu - e=k y Mu - e=k: sin solución: la sección estirada.sec no resiste ni "
                        "N = 0 y M = 0 con sus deformaciones impuestas (el origen queda fuera de "
                        "su diagrama de interacción), así que ningún punto del rayo de Nd = " +
                            fuerzas + " está en él."),
              m.end());
    for (const std::string& l : m) EXPECT_EQ(l.find("no converge"), std::string::npos) << l;
  }
}

// "Diagrama M-1/r" of Viga-Z1 under a tension of 50 kN (within the 448 kN its bars carry): every
// point of the positive branch, as written to its file and drawn, against the integration's
// moment at that curvature, the last one its ultimate moment (about 137.9 kNm).
TEST_F(AgotamientoSeccionF, DiagramaDeLaVigaConTraccion) {
  abre_viga();
  ventana->ValueListEditor1->SetCell(1, 1, "50");
  registro.limpia();
  ventana->DiagramaM1r1->Click();
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  const fib::Seccion viga = viga_z1();
  std::ifstream f(host("Viga/Secciones/Viga-Z1.sec.Mcurv"));
  std::string linea;
  int puntos = 0;
  double ultimo = 0.0;
  while (std::getline(f, linea)) {
    if (linea.size() < 20 || linea[0] == '[') continue;
    const double M = std::stod(linea.substr(0, 10));
    const double k = std::stod(linea.substr(10, 10)) / 1000.0;
    if (k < 1e-4) continue;
    const double ref = viga.momento_para_curvatura(k, 50.0);
    EXPECT_NEAR(M, ref, 0.005 * ref + 0.01) << "1/r = " << k;
    ultimo = M;
    ++puntos;
  }
  EXPECT_EQ(puntos, 20);
  EXPECT_NEAR(ultimo, viga.momento_ultimo(50.0), 0.005 * 137.9);
  EXPECT_NEAR(viga.momento_ultimo(50.0), 137.9, 0.5);
  EXPECT_EQ(ventana->Chart2->Series(0)->Count(), 41 - 2);
}

}  // namespace

namespace {

// A 0.30 x 0.60 rectangle of the shipped Lineal200GPa.MAT, whose branches end at no failure
// strain: the section has no failure plane, so every row says "Sin solución" and why, whatever the
// forces (never a moment or a factor of 0 found).
TEST_F(AgotamientoSeccionF, LeyesSinRoturaNoTienenPlanoDeAgotamiento) {
  fs::copy_file(raiz() / "data" / "Materiales" / "Lineal200GPa.MAT",
                host("Casos/Materiales/Lineal200GPa.MAT"));
  abre("lineal.sec", fib::Seccion({fib::rectangulo("Lineal200GPa", -0.15, 0.0, 0.30, 0.60)}, {}));
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  const std::string motivo =
      ": sin solución: ninguna ley de las partes de la sección lineal.sec tiene deformación de "
      "rotura, así que la sección no tiene planos de agotamiento.";
  for (const auto& [nd, md] : {std::pair<std::string, std::string>{"0", "100"},
                               {"-500", "50"},
                               {"200", "0"}}) {
    SCOPED_TRACE(nd + " " + md);
    calcula_su(nd, md);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(celda(c), "Sin solución") << c;
    EXPECT_EQ(celda(0), "Sin factor");
    const std::vector<std::string> m = motivos();
    for (const char* fila : {"Nu - Md=k", "Mu - Nd=k", "Nu - e=k y Mu - e=k"})
      EXPECT_NE(std::find(m.begin(), m.end(), fila + motivo), m.end()) << fila;
  }
}

}  // namespace
