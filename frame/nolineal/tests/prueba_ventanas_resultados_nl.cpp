// Tables of the non-linear result windows on data/ventanas: one node's accumulated displacements,
// the convergence rows of one phase and the steel stresses against eccentricity over the phases.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "frame/nolineal/tests/ayuda_modelo_nl.hpp"
#include "frame/nolineal/ventanas_resultados_nl.hpp"

namespace {

class VentanasResultadosNL : public PruebaModeloNL {
 protected:
  void SetUp() override {
    PruebaModeloNL::SetUp();
    copia_modelo("ventanas", {"modeloAcum.des", "modelo.PlDef", "modelo.Fase1.PlDefToT",
                              "modelo.Fase2.PlDefToT"});
  }
};

TEST_F(VentanasResultadosNL, DesplazamientosDeUnNudo) {
  // The node's lines are numbered by phase, and counted.
  EXPECT_EQ(copia_desplazamientos_nudo(3), 2);
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(lineas("modelo-Nudo-3.des"),
            (std::vector<std::string>{"3 0.002000 -0.001000 0.000200    Fase: 1",
                                      "3 0.003000 -0.001500 0.000300    Fase: 2"}));
}

TEST_F(VentanasResultadosNL, ConvergenciaDeUnaFase) {
  const std::vector<std::string> cabeza = {"Fase: 2 - Barra: 1 - Sección: 2",
                                           "Parámetro estudiado: Axil [kN]",
                                           "[PROCESO DE CONVERGENCIA]"};
  // Phase 1 took five iterations and phase 2 two: phase 2 starts at its own iteration 1 and ends at
  // the end of the file. Rows of other sections or bars are passed over.
  EXPECT_EQ(genera_tabla_convergencia(2, 1, 2, 4), "Conv-Fase2-Barra1-Sec2.CONV");
  std::vector<std::string> esperado = cabeza;
  esperado.push_back("    1       201.00000");
  esperado.push_back("    2       202.00000");
  EXPECT_EQ(lineas("Conv-Fase2-Barra1-Sec2.CONV"), esperado);

  // Phase 1 ends where phase 2's iteration 1 starts; code 13 is the neutral-axis depth.
  genera_tabla_convergencia(1, 1, 2, 13);
  const std::vector<std::string> fase1 = lineas("Conv-Fase1-Barra1-Sec2.CONV");
  ASSERT_EQ(fase1.size(), 8u);
  EXPECT_EQ(fase1[1], "Parámetro estudiado: Profunidad Fibra Neutra [m]");
  EXPECT_EQ(fase1[3], "    1         0.21000");
  EXPECT_EQ(fase1[7], "    5         0.25000");

  // A phase the run never reached: the head only.
  genera_tabla_convergencia(3, 1, 2, 4);
  EXPECT_EQ(lineas("Conv-Fase3-Barra1-Sec2.CONV").size(), 3u);
}

TEST_F(VentanasResultadosNL, TensionesFrenteAExcentricidad) {
  // Phase 1: N -100, M 10, eps -0.5, curv 4, ycdg 0.3, ymin 0, ymax 0.6, cover 0.05:
  //   e = 0.1, sup = ((0 + 0.05 - 0.3) 4 - 0.5) 200 = -300, inf = (-0.5 + 4 (0.25)) 200 = 100.
  // Phase 2: N = 0 gives e = M / 0.01; its "inf" depth still makes 10 fields.
  //   sup = ((0.05 - 0.3) 1 + 0.1) 200 = -30, inf = (0.1 + 0.25) 200 = 70.
  EXPECT_EQ(genera_tabla_tensiones(0.05, 1, 1, 2), BaseModeloNL + ".Tens.B-1S-1");
  EXPECT_EQ(genera_tabla_tensiones(0.05, 1, 2, 2), BaseModeloNL + ".Tens.B-1S-2");
  ASSERT_TRUE(avisos().avisos.empty());
  using LineasTabla = std::vector<std::string>;
  EXPECT_EQ(
      lineas("modelo.Tens.B-1S-1"),
      (LineasTabla{kCabeceraTablaTensiones,
                   "  1 1 1 -50.0 5.0 -0.2 1.0 0.3 0.25 0.0 0.6    0.100   -90.00    10.00"}));
  EXPECT_EQ(lineas("modelo.Tens.B-1S-2"),
            (LineasTabla{kCabeceraTablaTensiones,
                    "  1 1 2 -100.0 10.0 -0.5 4.0 0.3 0.25 0.0 0.6    0.100  -300.00   100.00",
                    "  2 1 2 0.0 0.2 0.1 1.0 0.3        inf 0.0 0.6   20.000   -30.00    70.00"}));
}

// A table is written only once every row of every phase has given its stresses: a cover that
// does not fit in the section, or a row that does not read, leaves the table as it was.
TEST_F(VentanasResultadosNL, TensionesConRecubrimientoYErrores) {
  // c = 0.1: sup = ((0 + 0.1 - 0.3) 4 - 0.5) 200 = -260, inf = (-0.5 + 4 (0.6 - 0.1 - 0.3)) 200
  // = 60.
  genera_tabla_tensiones(0.1, 1, 2, 1);
  EXPECT_EQ(lineas("modelo.Tens.B-1S-2").at(1),
            "  1 1 2 -100.0 10.0 -0.5 4.0 0.3 0.25 0.0 0.6    0.100  -260.00    60.00");
  const std::string antes = lee_bytes("modelo.Tens.B-1S-2");

  // The section is 0.6 m deep (ymax - ymin): a cover of 0.6 m leaves no steel inside it.
  try {
    genera_tabla_tensiones(0.6, 1, 2, 2);
    ADD_FAILURE() << "a cover as deep as the section was taken";
  } catch (const ErrorCalculo& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se puede calcular la tensión de las armaduras de la barra 1, sección 2: el "
              "recubrimiento 0.6 m no es menor que el canto de la sección 0.6 m.");
  }
  EXPECT_EQ(lee_bytes("modelo.Tens.B-1S-2"), antes);

  copia_fixture("ventanas/modelo.Fase2.PlDefToT", {{"1 2 0.0 0.2 0.1 1.0 0.3        inf 0.0 0.6",
                                                    "1 2 0.0 0,2 0.1 1.0 0.3        inf 0.0 0.6"}});
  EXPECT_EQ(detencion([] { genera_tabla_tensiones(0.05, 1, 2, 2); }),
            "Error Leyendo el momento. Linea: 1 2 0.0 0,2 0.1 1.0 0.3        inf 0.0 0.6");
  EXPECT_EQ(lee_bytes("modelo.Tens.B-1S-2"), antes);
}

}  // namespace
