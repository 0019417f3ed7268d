// The deformation-plane history of one section of one element: hand-made phase tables of a
// three-node model gathered into <model>-Nudo-<n>-Sec-<s>.PlDefTot (only the element's lines of
// that section, each with its phase; a missing phase in the middle ends the gathering).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/evolucion_plano_deformacion.hpp"
#include "tools/tests/ayuda_plano_deformacion.hpp"

using namespace tools;

namespace {

TEST_F(PlanoDeformacion, LasFasesSeReunenEnOrdenHastaLaPrimeraQueFalta) {
  // Phases 1, 2 and 4: the missing third ends the gathering before the fourth.
  fases({1, 2, 4});
  EXPECT_EQ(nombre_evolucion_plano_deformacion(sistema("M"), 3, 2),
            sistema("M-Nudo-3-Sec-2.PlDefTot"));
  EXPECT_EQ(genera_evolucion_plano_deformacion(sistema("M"), 3, 2), 2);
  EXPECT_EQ(lineas_host(host("M-Nudo-3-Sec-2.PlDefTot")),
            (std::vector<std::string>{"    3    2    -20.00 1.50    Fase:  1",
                                      "    3    2    -20.00 2.50    Fase:  2"}));
  EXPECT_TRUE(mensajes().empty());

  // Without a first phase the file is written empty.
  EXPECT_EQ(genera_evolucion_plano_deformacion(sistema("N"), 3, 2), 0);
  EXPECT_TRUE(std::filesystem::exists(host("N-Nudo-3-Sec-2.PlDefTot")));
  EXPECT_TRUE(lineas_host(host("N-Nudo-3-Sec-2.PlDefTot")).empty());
}

}  // namespace
