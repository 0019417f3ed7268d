// The comparison rules of result files: the number rule (tolerance, factor, zero) and line pairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/comparacion_resultados.hpp"

namespace {

// Two tables check how result files are compared: whether two numbers differ, and what each field
// of a line pair gives. Numbers differ when the gap between their absolute values, divided by the
// larger one, exceeds the tolerance in percent: 1.9 / 101.9 is 0.0186, within 2 %.
TEST(Calibracion, DifierenValoresSegunLaTolerancia) {
  struct Caso {
    double tolerancia, final_, origen;
    bool difieren;
  };
  const Caso casos[] = {
      {2, 101.9, 100.0, false},  // 0.0186 of the larger
      {2, 103.0, 100.0, true},   // 0.0291
      {2, 100.0, 98.0, false},   // exactly the tolerance counts as equal
      {2, 1500, 1000 * 1.5, false},
      {2, 0, 0, false},
      {2, 0.001, 0, true},    // relative difference 1
      {2, -100, 100, false},  // absolute values are compared
      {0, 1, 1, false},
      {0, 1, 1.0000001, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(report::difieren_valores(c.tolerancia, c.final_, c.origen), c.difieren)
        << c.final_ << " " << c.origen;
}

TEST(Calibracion, ComparaLineasPorPosicion) {
  struct Caso {
    const char* origen;
    const char* final_;
    double factor;
    std::vector<int> resultado;
  };
  std::string largo_o, largo_f;
  for (int i = 1; i <= 75; ++i) {
    largo_o += std::to_string(i) + "  ";
    largo_f += std::to_string(i == 18 || i == 75 ? i * 2 : i) + " ";
  }
  // Index 17 is field 18, where 36 stands against 18; index 74 is the last field, 150 against 75.
  std::vector<int> esperado(75, 0);
  esperado[17] = esperado[74] = 1;
  // Code 0 is a match, 1 two numbers that differ, 2 a word against a number. Two different words
  // also match, and unequal field counts give an empty list. With factor 1000, 1.5 matches 1500.
  const Caso casos[] = {
      {"palabra 3 12.5", "palabra   3 12.6", 1, {0, 0, 0}},
      {"  a 1 ", "b x", 1, {0, 2}},
      {"x 3", "5 3", 1, {2, 0}},
      {"1 2", "1", 1, {}},
      {"1.5 2", "1500 2000", 1000, {0, 0}},
      {"", "", 1, {}},
      {largo_o.c_str(), largo_f.c_str(), 1, esperado},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(report::compara_lineas_resultados(c.origen, c.final_, c.factor, 2), c.resultado)
        << c.origen;
}

}  // namespace
