// Load hypothesis files: accumulation over files 1..n, the released reaction of a lowered support
// constant, the two reader mends (a rejected bar's lines are passed over; a movement or change on
// a node that is not a support is skipped), the sign inversion and the accumulated file read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

const std::filesystem::path kDatosHipotesis = std::filesystem::path(DATOS_PRUEBA) / "hipotesis";
constexpr double kRigido = 1e20;

class HipotesisVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    for (const char* n : {"obra1.hip", "obra2.hip", "obra.rea"})
      std::filesystem::copy_file(kDatosHipotesis / n, host(n));
    TituloObra = sistema("obra");
    NumNudos = 10;
    NumBarras = 4;
    NumApoyos = 2;
    Apoyos[1] = apoyo_vasmo{1, kRigido, kRigido, kRigido};
    Apoyos[2] = apoyo_vasmo{10, kRigido, kRigido, 0.0};
    NumCargasTipo = 8;
    CargasTipo[3] = carga_tipo{20, {}};
    CargasTipo[4] = carga_tipo{5, {}};
    CargasTipo[7] = carga_tipo{1, {}};
    for (int t : {3, 4, 7})
      for (int v = 1; v <= 4; ++v) CargasTipo[t].valores[v] = t + 0.25 * v;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // Node, Fx, Fy, M of entries 1..n.
  static std::vector<double> cargas_nudo(int n) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) {
      const carga_nudo& c = CargasNudo[i];
      v.insert(v.end(), {static_cast<double>(c.nudo), c.Fx, c.Fy, c.M});
    }
    return v;
  }
  // Code and values of load types 1..10.
  static std::vector<double> cargas_tipo() {
    std::vector<double> v;
    for (int t = 1; t <= 10; ++t) {
      v.push_back(CargasTipo[t].tipo);
      for (int k = 1; k <= 4; ++k) v.push_back(CargasTipo[t].valores[k]);
    }
    return v;
  }
  static std::vector<int> tipos_barra(int b) {
    std::vector<int> v;
    for (int j = 1; j <= CargasBarra[b].num_cargas; ++j) v.push_back(CargasBarra[b].cargas[j]);
    return v;
  }
};

TEST_F(HipotesisVasmo, LoadsAccumulateOverTheFilesAndMovementsAreTheLastFiles) {
  lee_hipotesis_carga_calculo(1);
  EXPECT_EQ(NumCargasNudo, 10);
  EXPECT_EQ(NumBarrasCargadas, 4);
  EXPECT_DOUBLE_EQ(CargasNudo[5].Fx, 1.0);
  EXPECT_DOUBLE_EQ(CargasNudo[5].M, 0.5);
  EXPECT_DOUBLE_EQ(CargasNudo[3].Fy, -2.0);
  EXPECT_EQ(tipos_barra(2), (std::vector<int>{3, 7}));
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], -0.01);  // two fields: direction 2

  lee_hipotesis_carga_calculo(2);
  EXPECT_DOUBLE_EQ(CargasNudo[5].Fx, 3.0);
  EXPECT_DOUBLE_EQ(CargasNudo[3].Fy, -2.0);
  EXPECT_EQ(CargasNudo[7].nudo, 7);
  EXPECT_EQ(tipos_barra(1), (std::vector<int>{3}));
  EXPECT_EQ(CargasBarra[2].barra, 2);
  // Bar 9 is rejected and its count and load-type lines are passed over: the next loaded bar is
  // bar 2, which gets type 4 after the two of file 1.
  EXPECT_EQ(tipos_barra(2), (std::vector<int>{3, 7, 4}));
  EXPECT_EQ(CargasBarra[5].num_cargas, 0);
  EXPECT_EQ(CargasBarra[6].num_cargas, 0);
  // File 2's movements replace file 1's: "3" gives direction 3, "7" direction 2; node 4 is not a
  // support and its movement goes nowhere.
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], 0.0);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[3][1], 0.02);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][2], 0.03);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[1][2], 0.0);
  // The change on node 4 is skipped; support 2 (node 10) lowers Cy from 1e20 to 0, releasing its
  // summed y reaction (3.5 + 1.5), keeps Cx and raises CTheta, which release nothing.
  EXPECT_DOUBLE_EQ(Apoyos[1].Cx, kRigido);
  EXPECT_DOUBLE_EQ(Apoyos[1].Cy, kRigido);
  EXPECT_DOUBLE_EQ(Apoyos[2].Cy, 0.0);
  EXPECT_DOUBLE_EQ(Apoyos[2].CTheta, kRigido);
  EXPECT_DOUBLE_EQ(CargasNudo[10].Fy, -5.0);
  EXPECT_DOUBLE_EQ(CargasNudo[10].Fx, 0.0);
  EXPECT_DOUBLE_EQ(CargasNudo[10].M, 0.0);
  EXPECT_EQ(NumCargasNudo, 10);

  const std::vector<std::string> esperados = {
      "El número de la barra supera al número totalde barras. Se abandona el cálculo. "
      "Verifiquelos datos de la hipótesis2",
      "Error en la entrada de datos de los descensos de apoyosEl nudo numero 4 no es un apoyo",
      "Error en la entrada de datos al coartar un apoyoEl nudo número4no es un apoyo"};
  EXPECT_EQ(avisos().textos(), esperados);
}

TEST_F(HipotesisVasmo, MissingFileIsReportedAndTheOthersAreRead) {
  std::filesystem::remove(host("obra1.hip"));
  lee_hipotesis_carga_calculo(2);
  ASSERT_FALSE(avisos().textos().empty());
  EXPECT_NE(avisos().textos().front().find("en la apertura del archivo"), std::string::npos);
  EXPECT_DOUBLE_EQ(CargasNudo[5].Fx, 2.0);
  EXPECT_EQ(tipos_barra(2), (std::vector<int>{4}));
}

TEST_F(HipotesisVasmo, BadFieldsAndTableLimitsEndTheRequest) {
  escribe_bytes("malo1.hip",
                "**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n0\r\n**MOV_VERT_APOYOS\r\n1\r\nx 0.5\r\n");
  TituloObra = sistema("malo");
  EXPECT_THROW(lee_hipotesis_carga_calculo(1), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error al leer el número del nudo en **MOV_VERT_APOYOS Hip: 1 Linea: x 0.5");

  // 12 load types in file 1 and 10 in file 2 need 22 slots of the 20 a bar has.
  std::string tipos12 = "**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n1\r\n1\r\n12\r\n";
  std::string tipos10 = "**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n1\r\n1\r\n10\r\n";
  for (int i = 0; i < 12; ++i) tipos12 += "3\r\n";
  for (int i = 0; i < 10; ++i) tipos10 += "3\r\n";
  escribe_bytes("lleno1.hip", tipos12);
  escribe_bytes("lleno2.hip", tipos10);
  TituloObra = sistema("lleno");
  EXPECT_NO_THROW(lee_hipotesis_carga_calculo(1));
  EXPECT_THROW(lee_hipotesis_carga_calculo(2), ErrorRango);
}

TEST_F(HipotesisVasmo, CountsOutsideTheirLimitsEndTheRequestAsTheyAreRead) {
  // Bar 9 is beyond the model's four: its count is checked before its lines are passed over (a
  // count of 2147483647 once skipped that many lines past the end), and lines the file does not
  // have end the request. Every case but those two reads the same in the current-hypothesis
  // reader.
  const std::string hip = ". Verifique los datos de la hipótesis 1";
  struct Caso {
    std::string bloques, mensaje;
    bool tambien_actual;
  };
  const std::vector<Caso> casos{
      {"**CARGASBAR\n1\n9\n2147483647\n",
       "El número de tipos de carga de la barra 9 (2147483647) está fuera de los límites (0..20)" +
           hip,
       false},
      {"**CARGASBAR\n1\n9\n3\n4\n",
       "El archivo " + host("cuenta1.hip").string() +
           " termina antes de lo esperado en **CARGASBAR" + hip,
       false},
      {"**CARGASBAR\n1\n2\n21\n",
       "El número de tipos de carga de la barra 2 (21) está fuera de los límites (0..20)" + hip,
       true},
      {"**CARGASBAR\n1\n2\n-1\n",
       "El número de tipos de carga de la barra 2 (-1) está fuera de los límites (0..20)" + hip,
       true},
      {"**NUDOSCAR\n-1\n",
       "El número de elementos de **NUDOSCAR (-1) está fuera de los límites (0..550)" + hip, true},
      {"**NUDOSCAR\n551\n",
       "El número de elementos de **NUDOSCAR (551) está fuera de los límites (0..550)" + hip, true},
      {"**CARGASBAR\n601\n",
       "El número de elementos de **CARGASBAR (601) está fuera de los límites (0..600)" + hip, true},
      {"**MOV_VERT_APOYOS\n-2\n",
       "El número de elementos de **MOV_VERT_APOYOS (-2) no puede ser negativo" + hip, true},
      {"**CAMBIA_APOYO\n-1 cambios\n",
       "El número de elementos de **CAMBIA_APOYO (-1) no puede ser negativo" + hip, true},
  };
  TituloObra = sistema("cuenta");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bloques);
    escribe_bytes("cuenta1.hip", c.bloques);
    EXPECT_EQ(detencion([] { lee_hipotesis_carga_calculo(1); }), c.mensaje);
    if (!c.tambien_actual) continue;
    escribe_bytes("cuenta1.hip", "Titulo\n" + c.bloques);
    EXPECT_EQ(detencion([&] { lee_hipotesis_carga_vmr(1, TituloObra); }), c.mensaje);
  }
}

TEST_F(HipotesisVasmo, SumaCargaNudoAppendsAMissingNode) {
  NumCargasNudo = 1;
  CargasNudo[1] = carga_nudo{4, 1.0, 0.0, 0.0, 0.0};
  suma_carga_nudo(4, 1, 2.0);
  suma_carga_nudo(9, 3, -1.5);
  suma_carga_nudo(9, 4, 100.0);  // no such component
  EXPECT_EQ(NumCargasNudo, 2);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 3.0);
  EXPECT_EQ(CargasNudo[2].nudo, 9);
  EXPECT_DOUBLE_EQ(CargasNudo[2].M, -1.5);
  EXPECT_DOUBLE_EQ(CargasNudo[2].Fx + CargasNudo[2].Fy, 0.0);
}

TEST_F(HipotesisVasmo, InversionTwiceRestoresAndASharedTypeChangesOnce) {
  lee_hipotesis_carga_calculo(2);
  const auto nudos = cargas_nudo(NumCargasNudo);
  const auto tipos = cargas_tipo();
  const auto movimientos = MovimientosApoyos;

  invierte_signo_cargas();
  EXPECT_DOUBLE_EQ(CargasNudo[5].Fx, -3.0);
  EXPECT_DOUBLE_EQ(CargasNudo[10].Fy, 5.0);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[3][1], -0.02);
  // Type 3 is on bars 1 and 2 and changes sign once; code 20 negates its four values, code 1
  // its first three, any other code its first only.
  EXPECT_DOUBLE_EQ(CargasTipo[3].valores[1], -3.25);
  EXPECT_DOUBLE_EQ(CargasTipo[3].valores[4], -4.0);
  EXPECT_DOUBLE_EQ(CargasTipo[7].valores[3], -7.75);
  EXPECT_DOUBLE_EQ(CargasTipo[7].valores[4], 8.0);
  EXPECT_DOUBLE_EQ(CargasTipo[4].valores[1], -4.25);
  EXPECT_DOUBLE_EQ(CargasTipo[4].valores[2], 4.5);

  invierte_signo_cargas();
  EXPECT_EQ(cargas_nudo(NumCargasNudo), nudos);
  EXPECT_EQ(cargas_tipo(), tipos);
  EXPECT_TRUE(MovimientosApoyos == movimientos);
}

TEST_F(HipotesisVasmo, AccumulatedFileReadsBackAsTheSameLoads) {
  lee_hipotesis_carga_calculo(2);
  TiempoActual = 12.5;
  escribe_hipotesis_acumulada("996");
  const auto lineas = lineas_host(host("obra996.hip"));
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_EQ(lineas[0], "Toda las cargas hasta t= 12.50 dias");
  EXPECT_EQ(lineas[1], "**NUDOSCAR");
  EXPECT_EQ(lineas[2], "10");
  // Node 5 (entry 5): its number, then Fx, Fy, M in 10 columns each.
  EXPECT_EQ(lineas[11], "5");
  EXPECT_EQ(lineas[12], "      3.00      0.00      0.50");
  // Bar 2: number, count, one line per type: number, code (5), values 1, 3, 4, 2 (10 each).
  const std::vector<std::string> barra2 = {"2", "3",
                                           "3   20      3.25      3.75      4.00      3.50",
                                           "7    1      7.25      7.75      8.00      7.50",
                                           "4    5      4.25      4.75      5.00      4.50"};
  const auto it = std::search(lineas.begin(), lineas.end(), barra2.begin(), barra2.end());
  EXPECT_NE(it, lineas.end());
  const std::vector<std::string> cola(lineas.end() - 4, lineas.end());
  EXPECT_EQ(cola, (std::vector<std::string>{"**MOV_VERT_APOYOS", "      0.00", "**CAMBIA_APOYO",
                                            "      0.00"}));
  EXPECT_EQ(lee_bytes("obra996.hip").substr(0, 37), "Toda las cargas hasta t= 12.50 dias\r\n");

  // Read back as the only hypothesis of another job: the same nodal loads and bar load types.
  const auto nudos = cargas_nudo(NumCargasNudo);
  std::vector<std::vector<int>> barras;
  for (int b = 1; b <= NumBarras; ++b) barras.push_back(tipos_barra(b));
  std::filesystem::copy_file(host("obra996.hip"), host("copia1.hip"));
  TituloObra = sistema("copia");
  avisos_registrados().limpia();
  lee_hipotesis_carga_calculo(1);
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(cargas_nudo(NumCargasNudo), nudos);
  for (int b = 1; b <= NumBarras; ++b) EXPECT_EQ(tipos_barra(b), barras[b - 1]) << b;
}

}  // namespace
