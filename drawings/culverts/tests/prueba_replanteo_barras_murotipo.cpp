// The bar setting-out of the type walls, run on definition files written here: lines worked by
// hand with the covers 0.05 (positions below 20) and 0.03 (from 20 on), the sides of the initial
// and the final line of a tramo, the repeated points, the layout of a set-out line, the memo
// lines, the blocks without bars and the files with nothing to set out.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "drawings/culverts/replanteo_barras_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

class ReplanteoBarrasMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    armadura.recubrimiento_1 = 0.05;
    armadura.recubrimiento_2 = 0.03;
  }

  // Writes obraMed<n>.tMp1 (the two heading lines first), sets it out and gives obraMed<n>.tmp.
  std::vector<std::string> replantea_rbm(const std::vector<std::vector<std::string>>& bloques,
                                         int n = 1) {
    std::vector<std::string> def = {"[nro_posi]", titulos_definicion_barras()};
    for (const auto& b : bloques) def.insert(def.end(), b.begin(), b.end());
    escribe_lineas_murotipo("obraMed" + std::to_string(n) + ".tMp1", def);
    genera_replanteo_barras_murotipo(armadura, n);
    EXPECT_FALSE(std::filesystem::exists(host("obraMed" + std::to_string(n) + ".aux")));
    return lineas_host(host("obraMed" + std::to_string(n) + ".tmp"));
  }

  // A block of one tramo: the item line 1, the two lines to set out, the hook line.
  static std::vector<std::string> bloque_rbm(int p, const std::string& lado_2,
                                             const std::string& lado_3, const std::string& l2,
                                             const std::string& l3) {
    DatosBarraDespiece datos;
    datos.phi1 = 12;
    datos.s1 = 0.2;
    datos.lado_inicial = lado_2;
    datos.lado_final = lado_3;
    return posicion_despiece(
        p, datos, {{linea_puntos_despiece({{0, 0}, {2, 0}}), l2, l3, linea_patillas_despiece()}});
  }

  datos_muros_ARMADURA_prefabricado armadura;
};

using rbm_P = std::vector<PuntoDespiece>;

// Positions 19 and 20 hold the same lines; the tmp lines of a one-tramo block: "#", data, item
// line 1, set-out 2, item line 2, set-out 3, item line 3, hooks, ".".
TEST_F(ReplanteoBarrasMurotipo, MueveLosVerticesPorElRecubrimientoDeLaPosicionHaciaSuLado) {
  // Up, then right: "+", the left of the way, is the outside of the corner.
  const std::string ele = linea_puntos_despiece({{0, -1}, {0, 0}, {1, 0}});
  // Right, then up at 1:2, as the final line with "-", which is the initial line's "+" (the left
  // of the way): y = c meets the sloped leg moved by c, y = x/2 + c·√1.25, at
  // x = -c(√1.25 - 1)/0.5 (-0.0118 for 0.05, -0.0071 for 0.03); the guide points stay.
  const std::string inclinada = linea_puntos_despiece({{-1, 0}, {0, 0}, {2, 1}});
  const std::vector<std::string> tmp = replantea_rbm(
      {bloque_rbm(19, "+", "-", ele, inclinada), bloque_rbm(20, "+", "-", ele, inclinada)});
  ASSERT_EQ(tmp.size(), 2u + 2u * 9u);
  EXPECT_EQ(tmp[2], "#19");
  EXPECT_EQ(tmp[5], linea_puntos_despiece({{0, -1}, {-0.05, 0.05}, {1, 0}}));
  EXPECT_EQ(tmp[6], ele);
  EXPECT_EQ(tmp[7], linea_puntos_despiece({{-1, 0}, {-0.012, 0.05}, {2, 1}}));
  EXPECT_EQ(tmp[8], inclinada);
  EXPECT_EQ(tmp[11], "#20");
  EXPECT_EQ(tmp[14], linea_puntos_despiece({{0, -1}, {-0.03, 0.03}, {1, 0}}));
  EXPECT_EQ(tmp[16], linea_puntos_despiece({{-1, 0}, {-0.007, 0.03}, {2, 1}}));
  EXPECT_EQ(tmp[19], ".");
}

// East, east, north, west: "+" of the initial line is the inside of the turns. The final line
// swaps the sides: its "-" is that same inside and its "+" the outside at every corner, so the
// bar stays on one side of its line.
TEST_F(ReplanteoBarrasMurotipo, LaLineaFinalTomaLosLadosAlReves) {
  const std::string l = linea_puntos_despiece({{4, 0}, {5, 0}, {6, 0}, {6, 1}, {5, 1}});
  const std::string dentro =
      linea_puntos_despiece({{4, 0}, {5, 0.05}, {5.95, 0.05}, {5.95, 0.95}, {5, 1}});
  const std::string fuera =
      linea_puntos_despiece({{4, 0}, {5, -0.05}, {6.05, -0.05}, {6.05, 1.05}, {5, 1}});
  const std::vector<std::string> tmp =
      replantea_rbm({bloque_rbm(1, "+", "-", l, l), bloque_rbm(2, "-", "+", l, l)});
  ASSERT_EQ(tmp.size(), 2u + 2u * 9u);
  EXPECT_EQ(tmp[5], dentro);
  EXPECT_EQ(tmp[7], dentro);
  EXPECT_EQ(tmp[14], fuera);
  EXPECT_EQ(tmp[16], fuera);
}

TEST_F(ReplanteoBarrasMurotipo, LosPuntosRepetidosSeQuitanSalvoAlFinalDeLaLinea) {
  // Repeated at the very end: kept, and the bar end and its guide point both move off the
  // last segment.
  const std::string repetido_final = linea_puntos_despiece({{0, -1}, {0, 0}, {2, 0}, {2, 0}});
  const std::vector<std::string> tmp =
      replantea_rbm({bloque_rbm(1, "+", "+", repetido_final, linea_final_repetida_despiece())});
  ASSERT_EQ(tmp.size(), 2u + 9u);
  EXPECT_EQ(tmp[5], linea_puntos_despiece({{0, -1}, {-0.05, 0.05}, {2, 0.05}, {2, 0.05}}));
  // The constant line: the repeated point and the polar step go, the tag drops twice.
  EXPECT_EQ(tmp[7], linea_puntos_despiece({{0, 0}, {1000, 0}, {0, 0}}, -1));
}

TEST_F(ReplanteoBarrasMurotipo, EscribeLaMarcaEnCincoYLasCoordenadasEnVeinteConTresDecimales) {
  // -1.0625 is exact in binary: a tie at the third decimal, which goes to the even digit.
  const std::string l2 = "    1,-1.0625 0,0 0,2 1";
  const std::vector<std::string> tmp =
      replantea_rbm({bloque_rbm(1, "+", "+", l2, linea_final_repetida_despiece())});
  ASSERT_EQ(tmp.size(), 2u + 9u);
  EXPECT_EQ(tmp[5],
            "    1,              -1.062               0.000,              -0.012               0.050,"
            "               2.000               1.000");
}

TEST_F(ReplanteoBarrasMurotipo, AvisaDe81Y51YDeLasPosicionesSinBarras) {
  const std::string recta = linea_puntos_despiece({{-1, 0}, {0, 0}, {3, 0}, {4, 0}});
  const std::string fija = linea_final_repetida_despiece();
  DatosBarraDespiece vacia;  // PHI1, S1 and N1 not given
  const auto sin_barras = posicion_despiece(
      7, vacia,
      {{linea_puntos_despiece({{0, 0}, {2, 0}}), recta, fija, linea_patillas_despiece()}});
  auto dos_tramos = bloque_rbm(81, "+", "+", recta, fija);
  const std::vector<std::string> tramo(dos_tramos.begin() + 2, dos_tramos.end() - 1);
  dos_tramos.insert(dos_tramos.end() - 1, tramo.begin(), tramo.end());
  const std::vector<std::string> tmp =
      replantea_rbm({bloque_rbm(51, "+", "+", recta, fija), sin_barras,
                     bloque_rbm(510, "+", "+", recta, fija), dos_tramos, {"#52"}});

  EXPECT_EQ(memo_murotipo, (std::vector<std::string>{"Generando replanteo #51", "No existe #7",
                                                     "Generando replanteo #81"}));
  // #51; #7 its two lines, then at once #510; #81 with twelve lines; the lone last "#52" left out.
  ASSERT_EQ(tmp.size(), 2u + 9u + 2u + 9u + (2u + 12u + 1u));
  EXPECT_EQ(tmp[11], "#7");
  EXPECT_EQ(tmp[12], vacia.linea());
  EXPECT_EQ(tmp[13], "#510");
  EXPECT_EQ(tmp[22], "#81");
  EXPECT_EQ(tmp[30], tmp[24]);  // the second tramo's item line 1
  // Position 81 takes the second cover.
  EXPECT_EQ(tmp[31], linea_puntos_despiece({{-1, 0}, {0, 0.03}, {3, 0.03}, {4, 0}}));
  EXPECT_EQ(tmp.back(), ".");
}

TEST_F(ReplanteoBarrasMurotipo, UnArchivoDeSoloCabecerasDaLasMismasDosLineas) {
  const std::vector<std::string> tmp = replantea_rbm({}, 3);
  EXPECT_EQ(tmp, (std::vector<std::string>{"[nro_posi]", titulos_definicion_barras()}));
  EXPECT_TRUE(memo_murotipo.empty());
}

TEST_F(ReplanteoBarrasMurotipo, SinArchivoDeTrabajoAvisaYNoEscribeReplanteo) {
  escribe_lineas_murotipo("obraMed2.tMp1", {"[nro_posi]", titulos_definicion_barras()});
  std::filesystem::create_directories(host("obraMed2.aux"));  // a folder in the file's place
  genera_replanteo_barras_murotipo(armadura, 2);
  ASSERT_FALSE(avisos().avisos.empty());
  EXPECT_EQ(avisos().avisos.back(),
            (Aviso{TipoAviso::ErrorOk, "File access error; Asignando Archivo .aux"}));
  EXPECT_FALSE(std::filesystem::exists(host("obraMed2.tmp")));
}

}  // namespace
