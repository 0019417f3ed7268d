// Envelope files of the non-linear model worked by hand on data/envolventes: a permanent, a
// compatible and an incompatible term per envelope, every member section's line, the file names of
// each component and the stop at a hypothesis without results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "frame/nolineal/envolventes_xmat.hpp"
#include "frame/nolineal/tests/ayuda_modelo_nl.hpp"

namespace {

class EnvolventesXmat : public PruebaModeloNL {
 protected:
  void SetUp() override {
    PruebaModeloNL::SetUp();
    copia_modelo("envolventes", {"modelo.XMAT", "modelo.Hip1.ESF", "modelo.Hip2.ESF",
                                 "modelo.Hip3.ESF", "modelo.Hip4.ESF"});
  }
};

const std::string kCabeceraEnvolvente =
    "[ENVOLVENTE Barra\\Sec\\max\\Axil\\Cortante\\Momento f.ref\\ Momento cdg\\min\\Axil"
    "\\Cortante\\Momento f.ref\\ Momento cdg]";

// Hypothesis forces (N, V, Mfr, Mcdg), the same at every section: 1 (-100, 10, 20, -5),
// 2 (-20, 2, 4, 1), 3 (50, 1, 2, 3), 4 (80, -1, -2, -3).
// ENV1 = P 1 (1.35/1.00), C 2 (1.5), I {3, 4}; ENV2 = P 1 only.
TEST_F(EnvolventesXmat, AxilesPorTerminos) {
  ASSERT_TRUE(escribe_envolventes_xmat(1));
  EXPECT_TRUE(avisos().avisos.empty());

  // N of 1 is negative: Max takes 1.00, Min 1.35. N of 2 is negative: only Min, x1.5. Of the
  // incompatible term only 4 (+80) acts, on Max.
  //   Max = 1.00 H1 + H4 = (-20, 9, 18, -8);  Min = 1.35 H1 + 1.5 H2 = (-165, 16.5, 33, -5.25).
  const std::string fila =
      " max    -20.000       9.00      18.00      -8.00  min   -165.000      16.50      33.00"
      "      -5.25 ";
  const std::vector<std::string> esperado = {
      "Envolvente de Axiles",
      "TÍTULO ENVOLVENTE: ENV1",
      "[DEFINICIÓN DE LA ENVOLVENTE]",
      "[Carácter Hip\\Num. Hip.\\gamma desfav\\gamma fav]",
      "PERM                1     1.35     1.00",
      "SC Compatible       2     1.50     0.00",
      "SC Incompatible     3     1.00     0.00",
      "SC Incompatible     4     1.00     0.00",
      kCabeceraEnvolvente,
      "    1    1" + fila,
      "    1    2" + fila,
      "    1    3" + fila,
      "    2    1" + fila,
      "    2    2" + fila,
      "    2    3" + fila,
  };
  EXPECT_EQ(lineas("modelo.ENV1-N"), esperado);

  // One permanent hypothesis, N = -100: Max -100, Min -135.
  const std::vector<std::string> env2 = lineas("modelo.ENV2-N");
  ASSERT_EQ(env2.size(), 9u);
  EXPECT_EQ(env2[1], "TÍTULO ENVOLVENTE: ENV2");
  EXPECT_EQ(env2[6],
            "    2    1 max   -100.000      10.00      20.00      -5.00  min   -135.000      13.50"
            "      27.00      -6.75 ");
}

TEST_F(EnvolventesXmat, CortantesEligenPorSuSigno) {
  ASSERT_TRUE(escribe_envolventes_xmat(2));
  // V of 1 and 2 positive: both on Max (1.35 and 1.5), Min gets 1.00 H1; of the incompatible term 3
  // (+1) goes to Max and 4 (-1) to Min.
  //   Max = 1.35 H1 + 1.5 H2 + H3 = (-115, 17.5, 35, -2.25);  Min = H1 + H4 = (-20, 9, 18, -8).
  const std::vector<std::string> env1 = lineas("modelo.ENV1-V");
  ASSERT_EQ(env1.size(), 15u);
  EXPECT_EQ(env1[0], "Envolvente de Cortante");
  EXPECT_EQ(env1[9],
            "    1    1 max   -115.000      17.50      35.00      -2.25  min    -20.000       9.00"
            "      18.00      -8.00 ");
  EXPECT_TRUE(std::filesystem::exists(host("modelo.ENV2-V")));
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV1-N")));
}

TEST_F(EnvolventesXmat, NombresYTitulosPorComponente) {
  struct Caso {
    int k;
    std::string sufijo, titulo;
  };
  for (const Caso& c : std::vector<Caso>{{3, "-Mfr", "Envolvente de Momento fibra de referencia"},
                                         {4, "-Mcdg", "Envolvente de Momento cdg"}}) {
    SCOPED_TRACE(c.sufijo);
    ASSERT_TRUE(escribe_envolventes_xmat(c.k));
    for (const char* e : {"1", "2"})
      EXPECT_EQ(lineas(std::string("modelo.ENV") + e + c.sufijo).at(0), c.titulo);
  }
  EXPECT_FALSE(escribe_envolventes_xmat(0));  // no component chosen: nothing written
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV1")));
}

TEST_F(EnvolventesXmat, HipotesisSinResultadosDetieneLaGeneracion) {
  copia_fixture("envolventes/modelo.XMAT", {{"I\\3\\4", "I\\3\\9"}});
  EXPECT_FALSE(escribe_envolventes_xmat(1));
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Hipótesis 9 no calculada. No se puede "
                                                        "obtener la envolvente solicitada."});
  // The first envelope stops before its first member line; the second is not started.
  EXPECT_EQ(lineas("modelo.ENV1-N").size(), 9u);
  EXPECT_FALSE(std::filesystem::exists(host("modelo.ENV2-N")));
}

}  // namespace
