// Segment numbering, grouping into load hypotheses and the hypothesis files of the generated
// segmental model, read back by the analysis's own readers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/hipotesis_dovelas.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

class HipotesisDovelas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
    ArchivoVmr = CarpetaVmr + "obra.VMR";
  }
  // The generated model's job base: its files are <base>.VMR and <base><i>.HIP.
  std::string base() const { return CarpetaVmr + "D-" + NombreVmr; }

  TablaDovelas dovelas;
  int num_hipotesis = 0;
  TablaHipotesisDovelas hipotesis;
};

TEST_F(HipotesisDovelas, NumbersSegmentsFromThePierOfEachT) {
  // Two falsework bars, two T's of 3 segments a half span, one falsework bar: 15 deck bars.
  dovelas[1].te = 7;
  asigna_fases_dovelas(3, 2, 1, dovelas, 15);
  const std::vector<int> numero = {0, 0, 3, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2, 3, 0};
  const std::vector<int> te = {7, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0};
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(dovelas[k].numero, numero[k - 1]) << k;
    EXPECT_EQ(dovelas[k].te, te[k - 1]) << k;
  }
}

TEST_F(HipotesisDovelas, GroupsCastingTimesWithinTheToleranceAndAddsTensionings) {
  const std::vector<double> tiempos = {10.000004, 20.0, 10.000001, 5.0, 20.0};
  for (int k = 1; k <= 5; ++k) {
    dovelas[k].tiempo = tiempos[k - 1];
    dovelas[k].nudo_inicial = 100 + k;
  }
  agrupa_dovelas_por_tiempo(5, dovelas, num_hipotesis, hipotesis);
  ASSERT_EQ(num_hipotesis, 3);
  EXPECT_DOUBLE_EQ(hipotesis[1].tiempo, 5.0);
  EXPECT_EQ(hipotesis[1].num_barras, 1);
  EXPECT_EQ(hipotesis[1].barras[1], 104);
  EXPECT_DOUBLE_EQ(hipotesis[2].tiempo, 10.000004);
  ASSERT_EQ(hipotesis[2].num_barras, 2);
  EXPECT_EQ(hipotesis[2].barras[1], 101);
  EXPECT_EQ(hipotesis[2].barras[2], 103);
  EXPECT_EQ(hipotesis[3].num_barras, 2);

  int indice = 0;
  EXPECT_TRUE(busca_hipotesis_tiempo(num_hipotesis, hipotesis, indice, 20.000009));
  EXPECT_EQ(indice, 3);
  EXPECT_FALSE(busca_hipotesis_tiempo(num_hipotesis, hipotesis, indice, 20.00002));

  // Family 1 at a casting time, family 2 at a time of its own, family 3 at the first again.
  TablaFamiliasDovelas familias;
  familias[1].t_tesado = 20.0;
  familias[2].t_tesado = 7.0;
  familias[3].t_tesado = 19.999995;
  hipotesis[1].num_familias = 5;  // stale counts are cleared
  anade_tesados_hipotesis_dovelas(3, familias, num_hipotesis, hipotesis);
  ASSERT_EQ(num_hipotesis, 4);
  EXPECT_DOUBLE_EQ(hipotesis[2].tiempo, 7.0);
  EXPECT_EQ(hipotesis[2].num_barras, 0);
  EXPECT_EQ(hipotesis[2].num_familias, 1);
  EXPECT_EQ(hipotesis[2].familias[1], 2);
  EXPECT_EQ(hipotesis[1].num_familias, 0);
  ASSERT_EQ(hipotesis[4].num_familias, 2);
  EXPECT_EQ(hipotesis[4].familias[1], 1);
  EXPECT_EQ(hipotesis[4].familias[2], 3);

  // The block is appended to the generated data file and its times read back by the analysis.
  escribe_bytes("D-obra.VMR", "**TIEMPO\r\n1\r\n");
  escribe_hipotesis_carga_dovelas(base() + ".VMR", num_hipotesis, hipotesis);
  // The file is Windows-1252: "Hipótesis" has the single byte F3.
  const std::string hip = "   Hip\xF3tesis:  ";
  const std::vector<std::string> lineas = {
      "**TIEMPO",
      "1",
      "",
      "**HIPOTESIS_DE_CARGA",
      "5.000" + hip + "1  Hormigonado Barras: 104 ",
      "7.000" + hip + "2  Pretensado Cables: 2 ",
      "10.000" + hip + "3  Hormigonado Barras: 101 103 ",
      "20.000" + hip + "4  Hormigonado Barras: 102 105 " + hip + "4  Pretensado Cables: 1 3 "};
  EXPECT_EQ(lineas_host(host("D-obra.VMR")), lineas);
  NumHipotesis = 4;
  lee_tiempos_hipotesis_vmr(base());
  EXPECT_DOUBLE_EQ(Hipotesis[1][1], 5.0);
  EXPECT_DOUBLE_EQ(Hipotesis[3][1], 10.0);
  EXPECT_DOUBLE_EQ(Hipotesis[4][1], 20.0);
}

// Two falsework bars (1, 2), one T of one segment a half span (3 left, 4 right, the pier-top node
// 14 between them), two falsework bars (5, 6); bar k is bar 10 + k of the structure, whose start
// node is 10 + k too.
class ArchivosHipotesis : public HipotesisDovelas {
 protected:
  void SetUp() override {
    HipotesisDovelas::SetUp();
    const std::vector<double> tiempos = {5, 5, 20, 20, 30, 30};
    for (int k = 1; k <= 6; ++k) {
      dovela& d = dovelas[k];
      d.tiempo = tiempos[k - 1];
      d.nudo_inicial = 10 + k;
      d.nudo_final = 11 + k;
      d.lado = k <= 3;
      d.peso = 10.0 * k;
      d.longitud = 4.0;
      d.brazo = 1.5;
    }
    agrupa_dovelas_por_tiempo(6, dovelas, num_hipotesis, hipotesis);
    familias[1].t_tesado = 40.0;
    anade_tesados_hipotesis_dovelas(1, familias, num_hipotesis, hipotesis);
    NumNudos = 20;
    NumBarras = 20;
  }
  TablaFamiliasDovelas familias;
};

TEST_F(ArchivosHipotesis, WritesOneLoadFilePerHypothesisReadByTheAnalysis) {
  ASSERT_EQ(num_hipotesis, 4);
  // Zone 1 carries its weight as bar loads, zone 2 at its nodes.
  escribe_hipotesis_dovelas(num_hipotesis, hipotesis, 6, dovelas, 2, 2, 3.0, 0.0);

  EXPECT_EQ(lineas_host(host("D-obra1.HIP")),
            (std::vector<std::string>{"Tiempo: 5.00 ->Hormigonado Barras: 11 12 ",
                                      "**NUDOSCAR",
                                      "0",
                                      "",
                                      "**CARGASBAR",
                                      "2",
                                      "11",
                                      "2",
                                      "1",
                                      "2",
                                      "12",
                                      "2",
                                      "3",
                                      "4",
                                      "",
                                      "**MOV_VERT_APOYOS",
                                      "0",
                                      "",
                                      "**CAMBIA_APOYO",
                                      "0"}));
  // The pier-head pair both hang from the pier top: the left bar from the start of the right one.
  EXPECT_EQ(lineas_host(host("D-obra2.HIP")),
            (std::vector<std::string>{"Tiempo: 20.00 ->Hormigonado Barras: 13 14 ", "**NUDOSCAR",
                                      "2", "14", "0.00    -30.000    -75.000", "14",
                                      "0.00    -40.000     60.000", "", "**CARGASBAR", "0", "",
                                      "**MOV_VERT_APOYOS", "0", "", "**CAMBIA_APOYO", "0"}));
  // A tensioning alone: no bars either way.
  EXPECT_EQ(lineas_host(host("D-obra4.HIP")),
            (std::vector<std::string>{"Tiempo: 40.00 ->Pretensado Cables: 1 ", "**NUDOSCAR", "0",
                                      "", "**CARGASBAR", "0", "", "**MOV_VERT_APOYOS", "0", "",
                                      "**CAMBIA_APOYO", "0"}));

  for (int i = 1; i <= 4; ++i) Hipotesis[i][1] = hipotesis[i].tiempo;
  lee_hipotesis_carga_vmr(1, base());
  EXPECT_EQ(NumCargasNudo, 0);
  ASSERT_EQ(NumBarrasCargadas, 2);
  EXPECT_EQ(CargasBarra[2].barra, 12);
  ASSERT_EQ(CargasBarra[2].num_cargas, 2);
  EXPECT_EQ(CargasBarra[2].cargas[1], 3);
  EXPECT_EQ(CargasBarra[2].cargas[2], 4);

  // Zone 2 at its nodes: right-side bars hang from their start node with the moment W d.
  lee_hipotesis_carga_vmr(3, base());
  EXPECT_EQ(NumBarrasCargadas, 0);
  ASSERT_EQ(NumCargasNudo, 2);
  EXPECT_EQ(CargasNudo[1].nudo, 15);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fy, -50.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].M, 75.0);
  EXPECT_EQ(CargasNudo[2].nudo, 16);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(ArchivosHipotesis, WithoutLoadingIntervalsEveryBarIsANodalLoad) {
  escribe_hipotesis_dovelas(num_hipotesis, hipotesis, 6, dovelas, 2, 2, 0.0, 0.0);
  // Falsework zone 1 lies on the left: each bar hangs from the start of the next one.
  const auto lineas = lineas_host(host("D-obra1.HIP"));
  ASSERT_GE(lineas.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(lineas.begin() + 1, lineas.begin() + 9),
            (std::vector<std::string>{"**NUDOSCAR", "2", "12", "0.00    -10.000    -25.000", "13",
                                      "0.00    -20.000    -50.000", "", "**CARGASBAR"}));

  ListaBarrasCimbra barras;
  ListaBarrasCimbra indices;
  int fuera = 0;
  int dentro = 0;
  // Ranges 1..1 and 6..6 of the day-30 hypothesis (bars 15, 16): only deck bar 6 is inside.
  clasifica_barras_cimbra(1, 1, 6, 6, barras, indices, fuera, dentro, hipotesis[3], dovelas, 6);
  EXPECT_EQ(fuera, 1);
  ASSERT_EQ(dentro, 1);
  EXPECT_EQ(barras[1], 16);
  EXPECT_EQ(indices[1], 6);
}

}  // namespace
