// Envelope files of the non-linear model built on the hypotheses the analysis itself solves: the
// model data/envolventes/modelo.XMAT is a beam of two bars of 2 m (nodes at x = 0, 2, 4 m, a pin
// at x = 0 and a roller at x = 4 m, the example's span section); each test runs its four load
// tables as linear hypotheses, whose forces follow by statics (L = 4 m):
//   1: q = 10 kN/m downwards    N = 0,    V = q x - q L / 2,  M = q x (L - x) / 2 (sagging +)
//   2: H = -100 kN at the roller N = -100, V = 0, M = 0
//   3: q = -5 kN/m (upwards)     as 1 with q = -5
//   4: H = +60 kN at the roller  N = +60,  V = 0, M = 0
// The analysis refers every section to its centroid, so M_cdg = M_ref. The envelopes:
// ENV1 = P 1 (1.35 / 1.00), C 2 (1.5), I {3, 4} on bars 1 and 2; ENV2 = P 2 (1.35 / 1.00) on bar 2.
// Checked: the forces read back, every component of every section by statics; the envelope
// lines worked by hand from them; the file names of each component; the stop at a hypothesis
// without results.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/envolventes_xmat.hpp"
#include "frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp"
#include "frame/nolineal/tests/ayuda_envolventes_nl.hpp"
#include "frame/nolineal/tests/ayuda_modelo_nl.hpp"

namespace {

using Fuerzas = std::array<double, 4>;  // N, V, M_ref, M_cdg

constexpr double kLuz = 4.0;

// The forces of hypothesis h at the abscissa x [m], by statics.
Fuerzas estatica(int h, double x) {
  const auto repartida = [&](double q) {
    const double M = q * x * (kLuz - x) / 2;
    return Fuerzas{0, q * x - q * kLuz / 2, M, M};
  };
  switch (h) {
    case 1:
      return repartida(10);
    case 2:
      return {-100, 0, 0, 0};
    case 3:
      return repartida(-5);
    default:
      return {60, 0, 0, 0};
  }
}

// Abscissa of section s (1 start, 2 middle, 3 end) of bar b.
double abscisa(int barra, int seccion) { return 2.0 * (barra - 1) + (seccion - 1); }

class EnvolventesXmat : public PruebaModeloNL {
 protected:
  void SetUp() override {
    PruebaModeloNL::SetUp();
    prepara_obra_nl(carpeta_, sistema(), prueba_ejemplo_nl::carpeta_ejemplo_nl(), "modelo",
                    ".XMAT");
    copia_fixture("envolventes/modelo.XMAT");
    for (int h = 1; h <= 4; ++h) calcula_hipotesis_lineal_xmat(h);
    avisos_registrados().limpia();
  }
  void TearDown() override {
    limpia_obra_viga_nl();
    PruebaModeloNL::TearDown();
  }
  LineaEnvolventeNL linea(const std::string& archivo, int barra, int seccion) const {
    return linea_envolvente_nl(lineas(archivo), barra, seccion);
  }
};

TEST_F(EnvolventesXmat, LasFuerzasDeCadaHipotesisSonLasDeLaEstatica) {
  for (int h = 1; h <= 4; ++h)
    for (int b = 1; b <= 2; ++b)
      for (int s = 1; s <= 3; ++s) {
        Fuerzas leidas{};
        for (int k = 1; k <= 4; ++k) {
          bool fallo = true;
          lee_esfuerzos_hipotesis(h, b, s, k, leidas[static_cast<std::size_t>(k - 1)], fallo);
          EXPECT_FALSE(fallo);
        }
        espera_fuerzas_nl(leidas, estatica(h, abscisa(b, s)),
                       "H" + std::to_string(h) + " barra " + std::to_string(b) + " sección " +
                           std::to_string(s));
      }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(EnvolventesXmat, AxilesPorTerminos) {
  ASSERT_TRUE(escribe_envolventes_xmat(1));
  EXPECT_TRUE(avisos().avisos.empty());
  const std::vector<std::string> l = lineas("modelo.ENV1-N");
  ASSERT_EQ(l.size(), 15u);  // head, definition, two bars of three sections
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 9),
            (std::vector<std::string>{
                "Envolvente de Axiles",
                "TÍTULO ENVOLVENTE: ENV1",
                "[DEFINICIÓN DE LA ENVOLVENTE]",
                "[Carácter Hip\\Num. Hip.\\gamma desfav\\gamma fav]",
                "PERM                1     1.35     1.00",
                "SC Compatible       2     1.50     0.00",
                "SC Incompatible     3     1.00     0.00",
                "SC Incompatible     4     1.00     0.00",
                "[ENVOLVENTE Barra\\Sec\\max\\Axil\\Cortante\\Momento f.ref\\ Momento cdg"
                "\\min\\Axil\\Cortante\\Momento f.ref\\ Momento cdg]",
            }));
  // N of 1 is 0: the favourable 1.00 to Max and to Min. N of 2 is -100: only Min, x 1.5. Of the
  // incompatible term only 4 (+60) acts, on Max. At x = 1 (F1 = 0, -10, 15, 15):
  //   Max = H1 + H4 = (60, -10, 15, 15);  Min = H1 + 1.5 H2 = (-150, -10, 15, 15).
  const LineaEnvolventeNL centro = linea("modelo.ENV1-N", 1, 2);
  espera_fuerzas_nl(centro.max, {60, -10, 15, 15}, "max");
  espera_fuerzas_nl(centro.min, {-150, -10, 15, 15}, "min");

  // ENV2, one permanent hypothesis with N = -100: Max -100, Min -135 (x 1.35).
  const LineaEnvolventeNL env2 = linea("modelo.ENV2-N", 2, 3);
  EXPECT_EQ(lineas("modelo.ENV2-N").at(1), "TÍTULO ENVOLVENTE: ENV2");
  espera_fuerzas_nl(env2.max, {-100, 0, 0, 0}, "max");
  espera_fuerzas_nl(env2.min, {-135, 0, 0, 0}, "min");
}

TEST_F(EnvolventesXmat, CortantesYMomentosEligenPorSuSigno) {
  ASSERT_TRUE(escribe_envolventes_xmat(2));
  // At the pin (x = 0): V1 = -20 goes whole to Max and x 1.35 to Min; V2 = 0 to Min (x 1.5); of
  // the incompatible term 3 (+10) acts on Max, none on Min.
  //   Max = H1 + H3 = (0, -10, 0, 0);  Min = 1.35 H1 + 1.5 H2 = (-150, -27, 0, 0).
  const LineaEnvolventeNL apoyo = linea("modelo.ENV1-V", 1, 1);
  espera_fuerzas_nl(apoyo.max, {0, -10, 0, 0}, "max");
  espera_fuerzas_nl(apoyo.min, {-150, -27, 0, 0}, "min");
  // At the roller (x = 4): V1 = +20: Max x 1.35, Min x 1.00; 3 (-10) acts on Min.
  //   Max = 1.35 H1 = (0, 27, 0, 0);  Min = H1 + 1.5 H2 + H3 = (-150, 10, 0, 0).
  const LineaEnvolventeNL rodillo = linea("modelo.ENV1-V", 2, 3);
  espera_fuerzas_nl(rodillo.max, {0, 27, 0, 0}, "max");
  espera_fuerzas_nl(rodillo.min, {-150, 10, 0, 0}, "min");

  // Moments at mid span (x = 2, the end of bar 1 and the start of bar 2), M1 = 20, M3 = -10:
  //   Max = 1.35 H1 = (0, 0, 27, 27);  Min = H1 + 1.5 H2 + H3 = (-150, 0, 10, 10).
  for (int k : {3, 4}) {
    ASSERT_TRUE(escribe_envolventes_xmat(k));
    const std::string archivo = "modelo.ENV1" + sufijo_envolvente_xmat(k);
    for (const auto& [b, s] : {std::pair{1, 3}, std::pair{2, 1}}) {
      const LineaEnvolventeNL centro = linea(archivo, b, s);
      espera_fuerzas_nl(centro.max, {0, 0, 27, 27}, archivo + " max");
      espera_fuerzas_nl(centro.min, {-150, 0, 10, 10}, archivo + " min");
    }
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(EnvolventesXmat, NombresYTitulosPorComponente) {
  struct Caso {
    int k;
    std::string sufijo, titulo;
  };
  for (const Caso& c : std::vector<Caso>{{2, "-V", "Envolvente de Cortante"},
                                         {3, "-Mfr", "Envolvente de Momento fibra de referencia"},
                                         {4, "-Mcdg", "Envolvente de Momento cdg"}}) {
    SCOPED_TRACE(c.sufijo);
    ASSERT_TRUE(escribe_envolventes_xmat(c.k));
    for (const char* e : {"1", "2"})
      EXPECT_EQ(lineas(std::string("modelo.ENV") + e + c.sufijo).at(0), c.titulo);
  }
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV1-N")));
  EXPECT_FALSE(escribe_envolventes_xmat(0));  // no component chosen: nothing written
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV1")));
}

TEST_F(EnvolventesXmat, HipotesisSinResultadosDetieneLaGeneracion) {
  copia_fixture("envolventes/modelo.XMAT", {{"I\\3\\4", "I\\3\\9"}});
  EnvolventesEscritas escritas;
  EXPECT_FALSE(escribe_envolventes_xmat(1, &escritas));
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Hipótesis 9 no calculada. No se puede "
                                                        "obtener la envolvente solicitada."});
  // The first envelope stops before its first member line; the second is not started.
  EXPECT_EQ(lineas("modelo.ENV1-N").size(), 9u);
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV2-N")));
  EXPECT_TRUE(escritas.completas.empty());
  EXPECT_EQ(escritas.incompleta, BaseModeloNL + ".ENV1-N");

  // With every hypothesis the files written, in order.
  copia_fixture("envolventes/modelo.XMAT");
  EXPECT_TRUE(escribe_envolventes_xmat(1, &escritas));
  EXPECT_EQ(escritas.completas,
            (std::vector<std::string>{BaseModeloNL + ".ENV1-N", BaseModeloNL + ".ENV2-N"}));
  EXPECT_EQ(escritas.incompleta, "");
}

}  // namespace
