// The deformation-plane history of one section of one element: hand-made phase tables of a
// three-node model gathered into <model>-Nudo-<n>-Sec-<s>.PlDefTot (only the element's lines of
// that section, each with its phase; a missing phase in the middle ends the gathering), and the
// history of the example job's mid-span section against a cracked-section calculation by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp"
#include "tools/evolucion_plano_deformacion.hpp"
#include "tools/tests/ayuda_plano_deformacion.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"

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

// ------------------------------------------------------------------------------------------------
// The example job (frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp) run by the analysis, then the
// history of its mid-span section, bar 4 section 3, as its example drives the window: one line a
// phase, whose moment is the statics' q L^2 / 8 and whose plane is that of the cracked section by
// hand under that moment; the listed plane sags, shortening the top face and lengthening the
// bottom one.

class EvolucionPlanoEjemplo : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    prueba_ejemplo_nl::prepara_ejemplo_nl(host("obra"), sistema("obra"));
  }
  void TearDown() override {
    prueba_ejemplo_nl::limpia_ejemplo_nl();
    PruebaVentanaDiseno::TearDown();
  }
};

TEST_F(EvolucionPlanoEjemplo, LaSeccionCentralSigueElPlanoDeLaSeccionFisuradaAMano) {
  namespace ej = prueba_ejemplo_nl;
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  EXPECT_EQ(genera_evolucion_plano_deformacion(BaseModeloNL, 4, 3), 3);
  const std::vector<std::string> lineas =
      lineas_host(host("obra/VigaBiApoyada-Nudo-4-Sec-3.PlDefTot"));
  ASSERT_EQ(lineas.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p + 1);
    // Bar, section, N, M, strain at the centroid x1000, curvature x1000, centroid, x, ymin,
    // ymax, then the phase.
    std::istringstream fila(lineas[p]);
    int barra = 0, seccion = 0, fase = 0;
    double N = 0, M = 0, eps = 0, kappa = 0, ycdg = 0, x = 0, ymin = 0, ymax = 0;
    std::string etiqueta;
    fila >> barra >> seccion >> N >> M >> eps >> kappa >> ycdg >> x >> ymin >> ymax >> etiqueta >>
        fase;
    ASSERT_FALSE(fila.fail()) << lineas[p];
    EXPECT_EQ(barra, 4);
    EXPECT_EQ(seccion, 3);
    EXPECT_EQ(etiqueta, "Fase:");
    EXPECT_EQ(fase, p + 1);
    EXPECT_NEAR(M, ej::kCargaAcumulada[p] * ej::kLuz * ej::kLuz / 8.0, 0.05);  // statics
    const ej::PlanoEjemplo plano = ej::plano_seccion_ejemplo(M);
    EXPECT_NEAR(kappa, plano.kappa * 1000.0, 0.01 * plano.kappa * 1000.0);
    EXPECT_NEAR(x, plano.x, 0.002);
    EXPECT_EQ(ymin, 0.0);
    EXPECT_EQ(ymax, 0.60);
    EXPECT_LT(eps + kappa * (ymin - ycdg), 0.0);
    EXPECT_GT(eps + kappa * (ymax - ycdg), 0.0);
  }
}

}  // namespace
