// Moment-curvature diagrams: an elastic-plastic steel rectangle against the closed-form curve,
// the point counts of the modes, the chart of the handbook's variant and the failure paths.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "section/ayudas_motor.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"
#include "section/tests/ayuda_tablas_perfiles.hpp"
#include "ui/grafico.hpp"

namespace {

// Rectangle b x h of steel E = 200 GPa, fy = 275 MPa, failure at +-1 %, as a section file
// "Rect.sec" with its material "S275.MAT" in the current folder (every point of a diagram reads
// the section again).
constexpr double kB = 0.1, kH = 0.2;
constexpr double kE = 200e6, kFy = 275000.0, kEu = 0.01;
constexpr double kEy = kFy / kE;
constexpr double kEI = kE * kB * kH * kH * kH / 12.0;
constexpr double kMp = kFy * kB * kH * kH / 4.0;
constexpr double kKy = kEy / (kH / 2.0);  // curvature at first yield

// Closed-form moment of the rectangle under N = 0: elastic up to first yield, then
// Mp (1 - (ky / k)^2 / 3).
double momento_exacto(double k) {
  const double a = std::fabs(k);
  const double m = a <= kKy ? kEI * a : kMp * (1.0 - (kKy / a) * (kKy / a) / 3.0);
  return k < 0 ? -m : m;
}

std::string material(bool rotura) {
  const std::string r = rotura ? "0" : "1";
  return "**MATERIALES\r\n200000000.000\r\n3 " + r +
         "\r\n0 0\r\n-275000 -0.001375\r\n-275000 -0.01\r\n3 " + r +
         "\r\n0 0\r\n275000 0.001375\r\n275000 0.01\r\n275000\r\n1.000\r\n1.000\r\n78.500\r\n";
}

const char* const kSeccion =
    "Zeb 3.0\r\n**SECCION\r\nRect\r\nPDef\r\n1 partes\r\nX 0.00\r\n5 rect 1.0\r\n"
    "-0.05 0.0\r\n-0.05 0.2\r\n0.05 0.2\r\n0.05 0.0\r\n-0.05 0.0\r\n0 0 Predeformaciones\r\n"
    "S275\r\n1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n";

class MomentoCurvatura : public prueba_motor::PruebaMotor {
 protected:
  void SetUp() override {
    PruebaMotor::SetUp();
    prepara(true);
  }
  void prepara(bool rotura) {
    escribe_bytes("S275.MAT", material(rotura));
    escribe_bytes("Rect.sec", kSeccion);
    s = TSeccion();
    s.materiales.carpeta = sistema() + "\\";
    s.carpeta_seccion = sistema();
    s.nombre_archivo = "Rect";
    ASSERT_TRUE(s.LeeArchivoSec(true, "", false, true));
    ASSERT_EQ(s.datos.num_partes, 1);
  }
  // A rolled IPE 300 of the shipped table (data/DatosPerfiles/IPE.TXT) in the shipped steel
  // `acero`, built as the handbook builds a profile (its outline with the root fillets) and
  // written as "Secciones\IPE300.SEC", with its plate version in "Auxiliar", whose plates the
  // classification of every point reads in its place.
  void escribe_ipe300(const std::string& acero) {
    std::filesystem::create_directories(host("Secciones/Auxiliar"));
    std::filesystem::create_directories(host("Materiales"));
    std::filesystem::copy_file(
        std::filesystem::path(RAIZ_FUENTES) / "data/Materiales" / (acero + ".MAT"),
        host("Materiales/" + acero + ".MAT"));
    prueba_perfiles::escribe_ipe300_catalogo(sistema("Secciones") + "\\",
                                             sistema("Materiales") + "\\", acero);
  }
  // The IPE 300 written above, read as the section-analysis window reads it (not centred).
  TSeccion lee_ipe300() {
    TSeccion t;
    t.carpeta_seccion = sistema("Secciones") + "\\";
    t.materiales.carpeta = sistema("Materiales") + "\\";
    t.nombre_archivo = "IPE300.SEC";
    EXPECT_TRUE(t.LeeArchivoSec(false, "", false, true));
    EXPECT_EQ(t.datos.tipo, "PMet");
    return t;
  }
  // The diagram's ultimate curvature under N = 0: 0.999 of the engine's ultimate curvature,
  // itself 0.999 of 0.999 of the failure plane's.
  static double ultima() { return 0.999 * 0.999 * 0.999 * kEu / (kH / 2.0); }
  TSeccion s;
};

TEST_F(MomentoCurvatura, RectanguloElastoplasticoModoF) {
  const int n = 10;
  const double zg = calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes);
  s.DiagramaMomentoCurvatura(n, 'F', 0.0);
  ASSERT_EQ(s.mc_momentos.longitud(), 2 * n + 1);
  ASSERT_EQ(s.mc_clases.longitud(), 2 * n + 1);
  // Entries 0..9 from -Ku to -Ku/10, entry 10 at -0.0001, 11..20 up to Ku.
  for (int e = 0; e < n; ++e)
    EXPECT_NEAR(s.mc_curvaturas[e], -(n - e) * ultima() / n, 1e-4 * ultima()) << e;
  EXPECT_EQ(s.mc_curvaturas[n], -0.0001);
  for (int e = n + 1; e <= 2 * n; ++e)
    EXPECT_NEAR(s.mc_curvaturas[e], (e - n) * ultima() / n, 1e-4 * ultima()) << e;
  for (int e = 0; e <= 2 * n; ++e) {
    const double k = s.mc_curvaturas[e];
    // M = EI k in the elastic range, tending to Mp at large curvature.
    EXPECT_NEAR(s.mc_momentos[e], momento_exacto(k), 1e-3 * kMp) << e;
    EXPECT_NEAR(s.mc_profundidades[e], zg, 1e-6) << e;  // N = 0: the centroid
    EXPECT_TRUE(s.mc_rotura[e]) << e;
    EXPECT_EQ(s.mc_clases[e], 0) << e;  // no plate parts
  }
  EXPECT_NEAR(s.mc_momentos[n], -kEI * 0.0001, 1e-6);
  EXPECT_NEAR(s.mc_momentos[2 * n], kMp, 0.01 * kMp);
  EXPECT_NEAR(s.mc_momentos[0], -kMp, 0.01 * kMp);
  // A point of the elastic range.
  ASSERT_LT(s.mc_curvaturas[n + 1], kKy);
  EXPECT_NEAR(s.mc_momentos[n + 1], kEI * s.mc_curvaturas[n + 1], 1e-6 * kMp);
}

TEST_F(MomentoCurvatura, EntradasDeCadaModo) {
  const int n = 4;
  s.DiagramaMomentoCurvatura(n, 'n', 0.0);  // either case
  ASSERT_EQ(s.mc_curvaturas.longitud(), 2 * n + 1);
  for (int e = 0; e < n; ++e) EXPECT_LT(s.mc_curvaturas[e], -0.001) << e;
  EXPECT_EQ(s.mc_curvaturas[n], -0.0001);
  for (int e = n + 1; e <= 2 * n; ++e) EXPECT_EQ(s.mc_curvaturas[e], 0.0) << e;

  // 'P' of the plain diagram fills 0..n; the entries past it keep their contents.
  s.mc_curvaturas[2 * n] = 123.0;
  s.DiagramaMomentoCurvatura(n, 'P', 0.0);
  EXPECT_EQ(s.mc_curvaturas[0], -0.0001);
  EXPECT_NEAR(s.mc_curvaturas[n], ultima(), 1e-4);
  EXPECT_EQ(s.mc_curvaturas[2 * n], 123.0);

  // The handbook's variant puts the positive branch at n..2n whatever the mode.
  TSeccion t = s;
  t.mc_curvaturas.assign(2 * n + 1, 7.0);
  double m_max, c_max, x_max, m_min, c_min, x_min;
  t.DiagramaMomentoCurvaturaTexto(n, m_max, 0.0, c_max, x_max, m_min, c_min, x_min, nullptr, 'P',
                                  true, "N", "x", "y", 0);
  for (int e = 0; e < n; ++e) EXPECT_EQ(t.mc_curvaturas[e], 7.0) << e;
  EXPECT_EQ(t.mc_curvaturas[n], -0.0001);
  EXPECT_NEAR(t.mc_curvaturas[2 * n], ultima(), 1e-4);
  EXPECT_NEAR(m_max, t.mc_momentos[2 * n], 1e-9);
  EXPECT_EQ(m_min, 0.0);  // no negative branch

  // An unknown mode draws nothing but still sizes the arrays.
  t.DiagramaMomentoCurvatura(3, 'Q', 0.0);
  EXPECT_EQ(t.mc_momentos.longitud(), 7);
}

TEST_F(MomentoCurvatura, TextoExtremosYGrafico) {
  const int n = 5;
  ui::Chart grafico;
  ui::Serie* otra = grafico.AddSeries(ui::TipoSerie::Puntos);
  ui::Serie* serie = grafico.AddSeries(ui::TipoSerie::Linea);
  serie->Active = false;
  serie->AddXY(1, 1);
  double m_max = 1, c_max = 1, x_max = 1, m_min = 1, c_min = 1, x_min = 1;
  s.DiagramaMomentoCurvaturaTexto(n, m_max, 0.0, c_max, x_max, m_min, c_min, x_min, &grafico, 'F',
                                  true, "Axil", "Curvatura", "Momento", 1);
  EXPECT_NEAR(m_max, s.mc_momentos[2 * n], 1e-9);
  EXPECT_NEAR(c_max, s.mc_curvaturas[2 * n], 1e-12);
  EXPECT_NEAR(x_max, s.mc_profundidades[2 * n], 1e-12);
  EXPECT_NEAR(m_min, s.mc_momentos[0], 1e-9);
  EXPECT_NEAR(c_min, s.mc_curvaturas[0], 1e-12);
  EXPECT_NEAR(m_max, momento_exacto(ultima()), 1e-3 * kMp);
  EXPECT_NEAR(m_min, -momento_exacto(ultima()), 1e-3 * kMp);

  EXPECT_FALSE(otra->Active);
  EXPECT_TRUE(serie->Active);
  ASSERT_EQ(serie->Count(), 2 * n + 1);
  for (int e = 0; e <= 2 * n; ++e) {
    EXPECT_DOUBLE_EQ(serie->XValue(e), s.mc_curvaturas[e] * 1000.0);
    EXPECT_DOUBLE_EQ(serie->YValue(e), s.mc_momentos[e]);
  }
  EXPECT_EQ(grafico.Title.Text.Text(), "Axil=0.00\r\n");
  EXPECT_EQ(grafico.Foot.Text[0], s.nombre_archivo);
  EXPECT_EQ(grafico.LeftAxis.Title.Caption, "Momento");
  EXPECT_EQ(grafico.BottomAxis.Title.Caption, "Curvatura");
  EXPECT_TRUE(grafico.BottomAxis.Visible);

  // Without drawing the chart is not touched, and the extremes still come back.
  ui::Chart intacto;
  intacto.AddSeries(ui::TipoSerie::Linea)->AddXY(5, 5);
  const ui::Cadenas titulo = intacto.Title.Text;
  s.DiagramaMomentoCurvaturaTexto(n, m_max, 0.0, c_max, x_max, m_min, c_min, x_min, &intacto, 'F',
                                  false, "Axil", "Curvatura", "Momento", 0);
  EXPECT_EQ(intacto.Series(0)->Count(), 1);
  EXPECT_EQ(intacto.Title.Text, titulo);
  EXPECT_NEAR(m_max, momento_exacto(ultima()), 1e-3 * kMp);
}

TEST_F(MomentoCurvatura, AxilFueraDeCapacidadNoEscribePuntos) {
  const double Npl = kFy * kB * kH;
  ui::Chart grafico;
  grafico.AddSeries(ui::TipoSerie::Linea);
  double m_max, c_max, x_max, m_min, c_min, x_min;
  s.DiagramaMomentoCurvaturaTexto(4, m_max, -1.5 * Npl, c_max, x_max, m_min, c_min, x_min,
                                  &grafico, 'F', true, "N", "x", "y", 0);
  ASSERT_EQ(s.mc_momentos.longitud(), 9);
  for (int e = 0; e < 9; ++e) {
    EXPECT_EQ(s.mc_momentos[e], 0.0);
    EXPECT_EQ(s.mc_curvaturas[e], 0.0);
    EXPECT_FALSE(s.mc_rotura[e]);
  }
  EXPECT_EQ(m_max, 0.0);
  EXPECT_EQ(m_min, 0.0);
  EXPECT_EQ(c_max, 0.0);
  EXPECT_EQ(grafico.Series(0)->Count(), 0);
}

// Under a compression the moments are about the centroid; by symmetry the two branches mirror
// each other, and the section carries less than Mp.
TEST_F(MomentoCurvatura, AxilDeCompresionMomentosRespectoAlCentroide) {
  const double Npl = kFy * kB * kH;
  const double N = -0.5 * Npl;
  s.DiagramaMomentoCurvatura(6, 'F', N);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(s.mc_momentos[6 + i], -s.mc_momentos[6 - i], 1e-3 * kMp) << i;
    EXPECT_NEAR(s.mc_curvaturas[6 + i], -s.mc_curvaturas[6 - i], 1e-3 * ultima()) << i;
  }
  // Fully plastic limit under n = N / Npl: Mp (1 - n^2).
  EXPECT_LT(s.mc_momentos[12], kMp * 0.75 * 1.0001);
  EXPECT_GT(s.mc_momentos[12], kMp * 0.75 * 0.95);
}

TEST_F(MomentoCurvatura, SinPasosEsUnError) {
  s.mc_momentos.assign(3, 9.0);
  EXPECT_THROW(s.DiagramaMomentoCurvatura(0, 'F', 0.0), ErrorCalculo);
  EXPECT_THROW(s.DiagramaMomentoCurvatura(-2, 'F', 0.0), ErrorCalculo);
  EXPECT_EQ(s.mc_momentos.longitud(), 3);
  double a, b, c, d, e, f;
  EXPECT_THROW(s.DiagramaMomentoCurvaturaTexto(0, a, 0.0, b, c, d, e, f, nullptr, 'F', false, "",
                                               "", "", 0),
               ErrorCalculo);
}

// A law without failure strains: no fibre ever limits the plane. The failure-plane search stops
// at its bound on the curvature (100 1/m) instead of running on, the neutral-axis search of each
// point finds no depth (logged), and the point gets moment 0 while the stepping goes on.
TEST_F(MomentoCurvatura, SinDeformacionDeRoturaLasBusquedasEstanAcotadas) {
  const ConDepuracion depuracion;  // the header searches are traced
  prepara(false);
  s.DiagramaMomentoCurvatura(3, 'F', 0.0);
  ASSERT_EQ(s.mc_curvaturas.longitud(), 7);
  for (int e = 0; e < 7; ++e) {
    EXPECT_TRUE(std::isfinite(s.mc_curvaturas[e])) << e;
    EXPECT_LE(std::fabs(s.mc_curvaturas[e]), 100.0) << e;
    EXPECT_EQ(s.mc_momentos[e], 0.0) << e;
  }
  EXPECT_LT(s.mc_curvaturas[0], -1.0);
  EXPECT_GT(s.mc_curvaturas[6], 1.0);
  EXPECT_FALSE(log_actual().empty());
}

}  // namespace

namespace {

// A vertical S235 plate 800 x 10 in bending: c / t = 80 lies between the class 1 and class 2
// limits of an internal panel (72 and 83), so every point is class 2 and the compressive strain
// is cut at twice the yield strain (the default class limits): the ultimate curvature of each
// branch is the one of that limit, not the one of the law's own failure strain.
TEST_F(MomentoCurvatura, ChapaReclasificadaEnCadaPunto) {
  reinicia_limites_clase();
  escribe_bytes("S235.MAT",
                "**MATERIALES\r\n200000000.000\r\n3 0\r\n0 0\r\n-235000 -0.001175\r\n"
                "-235000 -0.05\r\n3 0\r\n0 0\r\n235000 0.001175\r\n235000 0.05\r\n235000\r\n"
                "1.000\r\n1.000\r\n78.500\r\n");
  escribe_bytes("Alma.sec",
                "Zeb 3.0\r\n**SECCION\r\nAlma\r\nPDef\r\n1 partes\r\n"
                "X 0.00 0-800-0-10-800-0-B c1-b1-c2-e1-bt-eInt1-Abolladura\r\n5 alma 1.0\r\n"
                "0.0 0.0\r\n0.0 0.8\r\n0.01 0.8\r\n0.01 0.0\r\n0.0 0.0\r\n0 0 Predeformaciones\r\n"
                "S235 Chapa\r\n1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n");
  s = TSeccion();
  s.materiales.carpeta = sistema() + "\\";
  s.carpeta_seccion = sistema();
  s.nombre_archivo = "Alma";
  ASSERT_TRUE(s.LeeArchivoSec(true, "", false, true));
  ASSERT_TRUE(s.datos.partes[1].es_chapa);

  const int n = 4;
  s.DiagramaMomentoCurvatura(n, 'F', 0.0);
  const double ey = 235000.0 / 200e6;
  // Compressive limit 2 ey (5 ey in class 1) at 0.4 from the neutral axis.
  const double ku = 2.0 * ey / 0.4;
  for (int e = 0; e <= 2 * n; ++e) EXPECT_EQ(s.mc_clases[e], 2) << e;
  EXPECT_NEAR(s.mc_curvaturas[2 * n], 0.999 * 0.999 * 0.999 * ku, 2e-3 * ku);
  EXPECT_NEAR(s.mc_curvaturas[0], -0.999 * 0.999 * 0.999 * ku, 2e-3 * ku);
  // Rectangle with its extreme fibre at k 0.4: M = Mp (1 - (ey / (k 0.4))^2 / 3).
  const double Mp = 235000.0 * 0.01 * 0.8 * 0.8 / 4.0;
  const double xi = ey / (0.4 * s.mc_curvaturas[2 * n]);
  EXPECT_NEAR(s.mc_momentos[2 * n], Mp * (1.0 - xi * xi / 3.0), 1e-3 * Mp);
  EXPECT_NEAR(s.mc_momentos[0], -s.mc_momentos[2 * n], 1e-3 * Mp);
}

}  // namespace

namespace {

namespace fib = integracion_fibras;

// A parallel-flange I of the steel `acero` (h, b, tw, tf, r in m) for the strip integration,
// centred, z upwards: each flange a rectangle and the web with its four root fillets one outline
// between them, so that the strips meet the flanges' edges exactly.
fib::Seccion perfil_i_integrado(const std::string& acero, double h, double b, double tw, double tf,
                                double r) {
  const double zb = -h / 2 + tf, zt = h / 2 - tf;
  fib::Poligono alma{acero, {}};
  auto arco = [&](double yc, double zc, double a0, double a1) {
    constexpr int kLados = 32;
    for (int k = 0; k <= kLados; ++k) {
      const double a = a0 + (a1 - a0) * k / kLados;
      alma.puntos.push_back({yc + r * std::cos(a), zc + r * std::sin(a)});
    }
  };
  const double pi = std::numbers::pi;
  arco(tw / 2 + r, zb + r, -pi / 2, -pi);
  arco(tw / 2 + r, zt - r, pi, pi / 2);
  arco(-tw / 2 - r, zt - r, pi / 2, 0.0);
  arco(-tw / 2 - r, zb + r, 0.0, -pi / 2);
  return fib::Seccion({fib::rectangulo(acero, -b / 2, -h / 2, b, tf), alma,
                       fib::rectangulo(acero, -b / 2, zt, b, tf)},
                      {});
}

// The rolled IPE 300 in S-275 (escribe_ipe300), held with its
// origin 0.4 m away from its centroid (as a caller may hold it), under a compression and a
// tension: every point is classified on the plates (none without a class, each branch evenly
// spaced up to its ultimate curvature under its class), and every moment is the one of the
// integration of the profile at that curvature, about its centroid: not off by N times the
// distance from the centroid the diagram started from to the one of the plates it goes on with.
TEST_F(MomentoCurvatura, PerfilLaminadoBajoAxilComoLaIntegracion) {
  reinicia_limites_clase();
  escribe_ipe300("S-275");
  const prueba_perfiles::FilaPerfil f("IPE.TXT", "IPE 300");
  const fib::Seccion integrado = perfil_i_integrado("S-275", f["h"] / 1000, f["b"] / 1000,
                                                    f["tw"] / 1000, f["tf"] / 1000, f["r"] / 1000);
  // The integration has the table's area (53.81 cm2) and inertia (8356 cm4).
  EXPECT_NEAR(integrado.axil_traccion() / 275000.0, f["A"] * 1e-4, 0.001 * f["A"] * 1e-4);
  EXPECT_NEAR(integrado.momento_para_curvatura(1e-4, 0.0) / (210e6 * 1e-4), f["Iy"] * 1e-8,
              0.002 * f["Iy"] * 1e-8);

  const int n = 6;
  for (const double N : {-400.0, 300.0}) {
    SCOPED_TRACE(N);
    s = lee_ipe300();
    ASSERT_EQ(s.datos.tipo, "PMet");
    s.DesplazaPuntos(0.0, 0.4);
    s.DiagramaMomentoCurvatura(n, 'F', N);
    ASSERT_EQ(s.mc_momentos.longitud(), 2 * n + 1);
    for (int e = 0; e <= 2 * n; ++e) {
      SCOPED_TRACE(e);
      EXPECT_GT(s.mc_clases[e], 0);
      const double k = s.mc_curvaturas[e];
      // The I is symmetric: the negative sense mirrors the positive one.
      const double m = k > 0 ? integrado.momento_para_curvatura(k, N)
                             : -integrado.momento_para_curvatura(-k, N);
      // The builder draws the fillets with fewer sides (its area is 0.15 % above the table's).
      EXPECT_NEAR(s.mc_momentos[e], m, 0.003 * std::fabs(m) + 0.01);
    }
    // Evenly spaced where the class holds: the end of the negative branch is one step beyond
    // the next point, not the ultimate curvature of the laws uncut.
    for (int e = 0; e + 2 < n; ++e) {
      if (s.mc_clases[e] == s.mc_clases[e + 1] && s.mc_clases[e + 1] == s.mc_clases[e + 2]) {
        EXPECT_NEAR(s.mc_curvaturas[e] - s.mc_curvaturas[e + 1],
                    s.mc_curvaturas[e + 1] - s.mc_curvaturas[e + 2],
                    1e-3 * std::fabs(s.mc_curvaturas[e]))
            << e;
      }
    }
  }
}

// The IPE 300 in S-355 under a compression of 400 kN: its web (c / t 35) is of class 1 at some
// planes of a branch and of class 2 at others, and their compressive limits (5 and 2 times the
// yield strain) give ultimate curvatures some twice apart, so that each point's own class would
// send it back and forth. With no axial force, that compression and a tension, both branches of
// the window's diagram and the chart of the handbook's run in order of curvature; every moment is
// the strip integration of the profile at the point's curvature, about its centroid, and in the
// elastic range E I k with the table's inertia.
TEST_F(MomentoCurvatura, PerfilDeClaseCambianteRamasEnOrden) {
  reinicia_limites_clase();
  escribe_ipe300("S-355");
  const prueba_perfiles::FilaPerfil f("IPE.TXT", "IPE 300");
  const double h = f["h"] / 1000;
  const fib::Seccion integrado = perfil_i_integrado("S-355", h, f["b"] / 1000, f["tw"] / 1000,
                                                    f["tf"] / 1000, f["r"] / 1000);
  // S-355.MAT: E 210 GPa, fy 355 MPa.
  constexpr double E = 210e6, ey = 355000.0 / 210e6;
  const double A = f["A"] * 1e-4, I = f["Iy"] * 1e-8;
  const int n = 20;  // the section-analysis window's steps
  for (const double N : {-400.0, 0.0, 300.0}) {
    SCOPED_TRACE(N);
    s = lee_ipe300();
    s.DiagramaMomentoCurvatura(n, 'F', N);
    ASSERT_EQ(s.mc_curvaturas.longitud(), 2 * n + 1);
    // -Ku .. -Ku / n, then -0.0001, then up to Ku: one run of growing curvatures.
    for (int e = 1; e <= 2 * n; ++e)
      EXPECT_GT(s.mc_curvaturas[e], s.mc_curvaturas[e - 1]) << e;
    EXPECT_LT(s.mc_curvaturas[n - 1], -0.0001);
    EXPECT_GT(s.mc_curvaturas[n + 1], 0.0);
    int elasticos = 0;
    for (int e = 0; e <= 2 * n; ++e) {
      SCOPED_TRACE(e);
      const double k = s.mc_curvaturas[e];
      const double m = k > 0 ? integrado.momento_para_curvatura(k, N)
                             : -integrado.momento_para_curvatura(-k, N);
      EXPECT_NEAR(s.mc_momentos[e], m, 0.003 * std::fabs(m) + 0.01);
      if (std::fabs(N) / (E * A) + std::fabs(k) * h / 2 < 0.98 * ey) {
        ++elasticos;
        EXPECT_NEAR(s.mc_momentos[e], E * I * k, 0.005 * E * I * std::fabs(k) + 0.01);
      }
    }
    EXPECT_GE(elasticos, 3);  // at least one point on each side of zero
    if (N < 0) {
      // The handbook's variant draws the same run.
      ui::Chart grafico;
      grafico.AddSeries(ui::TipoSerie::Linea);
      double m_max, c_max, x_max, m_min, c_min, x_min;
      TSeccion t = lee_ipe300();
      t.DiagramaMomentoCurvaturaTexto(n, m_max, N, c_max, x_max, m_min, c_min, x_min, &grafico,
                                      'F', true, "N", "1/r", "M", 0);
      const ui::Serie& serie = *grafico.Series(0);
      ASSERT_EQ(serie.Count(), 2 * n + 1);
      for (int e = 1; e <= 2 * n; ++e) EXPECT_GT(serie.XValue(e), serie.XValue(e - 1)) << e;
    }
  }
}

}  // namespace
