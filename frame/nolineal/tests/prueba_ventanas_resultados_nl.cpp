// Tables of the non-linear result windows on data/ventanas: one node's accumulated displacements,
// the convergence rows of one phase and the steel stresses against eccentricity over the phases.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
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
  // The last node is accepted; its lines are numbered by phase, and counted.
  EXPECT_EQ(copia_desplazamientos_nudo("3", 3), 2);
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(lineas("modelo-Nudo-3.des"),
            (std::vector<std::string>{"3 0.002000 -0.001000 0.000200    Fase: 1",
                                      "3 0.003000 -0.001500 0.000300    Fase: 2"}));

  struct Caso {
    std::string texto, mensaje;
  };
  for (const Caso& c : std::vector<Caso>{
           {"4", "Número de nudos mayor que el número total de nudos."},
           {"tres", "Número de nudo no Válido"},
       }) {
    SCOPED_TRACE(c.texto);
    avisos_registrados().limpia();
    EXPECT_EQ(copia_desplazamientos_nudo(c.texto, 3), -1);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.mensaje});
    EXPECT_FALSE(std::filesystem::exists(host("modelo-Nudo-" + c.texto + ".des")));
  }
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
  EXPECT_EQ(genera_tabla_tensiones("", "1", "", 2), BaseModeloNL + ".Tens.B-1S-1");
  EXPECT_EQ(genera_tabla_tensiones("", "1", "2", 2), BaseModeloNL + ".Tens.B-1S-2");
  ASSERT_TRUE(avisos().avisos.empty());
  using LineasTabla = std::vector<std::string>;
  EXPECT_EQ(lineas("modelo.Tens.B-1S-1"),
            (LineasTabla{kCabeceraTablaTensiones,
                    "  1 1 1 -50.0 5.0 -0.2 1.0 0.3 0.25 0.0 0.6    0.100   -90.00    10.00"}))
      << "the section's default";
  EXPECT_EQ(lineas("modelo.Tens.B-1S-2"),
            (LineasTabla{kCabeceraTablaTensiones,
                    "  1 1 2 -100.0 10.0 -0.5 4.0 0.3 0.25 0.0 0.6    0.100  -300.00   100.00",
                    "  2 1 2 0.0 0.2 0.1 1.0 0.3        inf 0.0 0.6   20.000   -30.00    70.00"}));
}

TEST_F(VentanasResultadosNL, TensionesConRecubrimientoYErrores) {
  // The first word of the cover's text: c = 0.1.
  genera_tabla_tensiones("0.1 m", "1 ", " 2", 1);
  EXPECT_EQ(lineas("modelo.Tens.B-1S-2").at(1),
            "  1 1 2 -100.0 10.0 -0.5 4.0 0.3 0.25 0.0 0.6    0.100  -260.00    60.00");

  EXPECT_EQ(detencion([] { genera_tabla_tensiones("x", "1", "2", 1); }),
            "Error Leyendo el Recubrimiento. Linea: x");
  copia_fixture("ventanas/modelo.Fase2.PlDefToT", {{"1 2 0.0 0.2 0.1 1.0 0.3        inf 0.0 0.6",
                                                    "1 2 0.0 0,2 0.1 1.0 0.3        inf 0.0 0.6"}});
  EXPECT_EQ(detencion([] { genera_tabla_tensiones("", "1", "2", 2); }),
            "Error Leyendo el momento. Linea: 1 2 0.0 0,2 0.1 1.0 0.3        inf 0.0 0.6");
}

}  // namespace
