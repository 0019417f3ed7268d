#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/armadura_fuste_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

bool tiene_linea_fuste(const std::vector<std::string>& l, const std::string& x) {
  return std::find(l.begin(), l.end(), x) != l.end();
}

}  // namespace

class PruebaArmaduraFustePilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    prepara();
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }
  // The record files, an empty register, last mark 5 and a model of a footing 6 wide with two
  // shafts: 2.00 wide at x 0 and at x 6. The footing's outlines lie at its steps' own depths and
  // say nothing of its extent: the bars take its top (0) and bottom from the support (support 1:
  // steps of 1.50 and 1.00, its bottom at -2.50; support 2: 1.80).
  void prepara() {
    prepara_armadura_pilas();
    escribe_ultimo_despiece_pilas(5);
    modelo = Reg_PilaDibujo{};
    modelo.zapata = solido_dos_caras_pilas(-3.0, 3.0, -1.5, -1.0);  // as the builders leave it
    modelo.num_fustes = 2;
    modelo.fustes[1] = solido_dos_caras_pilas(-1.0, 1.0, 4.0, 8.0);
    modelo.fustes[2] = solido_dos_caras_pilas(5.0, 7.0, 4.0, 8.0);
  }

  // Drawing position 2 is support 1 (one line "í20 9.25"); position 1 is support 2.
  std::vector<std::string> longitudinal(int s, int posicion, const std::string& vista) {
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_armadura_longitudinal_fuste_pilas(f, s, modelo, des, vista, posicion, atrib);
    });
    des.cierra();
    return l;
  }
  std::vector<std::string> cercos(int s, int posicion, const std::string& vista) {
    return lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_cercos_fuste_pilas(f, s, modelo, posicion, vista, atrib);
    });
  }
  std::vector<std::string> des_utf8() {
    std::vector<std::string> l;
    for (const auto& x : lineas_host(host("obra.DES"))) l.push_back(cp1252_a_utf8(x));
    return l;
  }

  Reg_PilaDibujo modelo;
};

TEST_F(PruebaArmaduraFustePilas, BarrasVistasSegunSeccionYVista) {
  // Support 1 starts circular (24 bars); support 2 with PILA_A. Then support 1 rectangular
  // (10 bars along the width, 6 along the depth) and PILA_A with 24 bars on 4 faces.
  EXPECT_EQ(numero_barras_fuste_pilas(1, false), 24);
  EXPECT_EQ(numero_barras_fuste_pilas(1, true), 24);
  EXPECT_EQ(numero_barras_fuste_pilas(2, false), 12 - 4);
  cambia_datos_pilas("4.00 1", "4.00 2");
  std::vector<std::pair<std::string, std::string>> barras(24, {"0.10", "0.20"});
  escribe_lineas_pilas(
      "secciones/PILA_A.sec",
      lineas_seccion_pilas(
          "PILA_A", {{"-1.00", "-0.50"}, {"1.00", "-0.50"}, {"1.00", "0.50"}, {"-1.00", "0.50"}},
          "1.250   0.480", {6, 6, 6, 6}, barras));
  prepara();
  EXPECT_EQ(numero_barras_fuste_pilas(1, false), 10);
  EXPECT_EQ(numero_barras_fuste_pilas(1, true), 6);
  EXPECT_EQ(numero_barras_fuste_pilas(2, false), 20);
}

TEST_F(PruebaArmaduraFustePilas, SeccionesQueAbarcanUnaAltura) {
  // Support 1: sections at 4.00 and 8.00.
  struct Caso {
    double h;
    int superior, inferior;
  };
  for (const Caso& c :
       {Caso{5.0, 2, 1}, Caso{4.0, 2, 1}, Caso{8.0, 2, 1}, Caso{3.9, 0, 0}, Caso{8.5, 0, 0}}) {
    int superior = -1, inferior = -1;
    busca_secciones_altura_pilas(superior, inferior, 2, 1, c.h);
    EXPECT_EQ(superior, c.superior) << c.h;
    EXPECT_EQ(inferior, c.inferior) << c.h;
  }
}

TEST_F(PruebaArmaduraFustePilas, UnaLineaDibujaEsperasYTramoSuperior) {
  const auto l = longitudinal(1, 2, "FRONTAL");
  // la(250, 20) = 0.80: the starter bars from the footing's bottom plus the cover, -2.50 + 0.05,
  // up to twice the anchorage into the shaft, 1.60, the top stretch at the other side of the axis
  // from -0.80 up.
  EXPECT_TRUE(
      tiene_linea_fuste(l, "LINE -0.0500,-2.4500,0.0000,-0.0500,1.6000,0.0000,6,1,1,0,0,6,0"));
  EXPECT_TRUE(
      tiene_linea_fuste(l, "LINE 5.9500,-2.4500,0.0000,5.9500,1.6000,0.0000,6,1,1,0,0,6,0"));
  int superiores = 0;
  for (const auto& x : l)
    if (x.rfind("LINE 0.0500,-0.8000,0.0000,0.0500,", 0) == 0) ++superiores;
  EXPECT_EQ(superiores, 1);
  // The top stretch runs from -0.80 to a cover below the lowest bearing, 102.35 + 2.00 - 0.05
  // above the footing's top: 105.10 m, cut into 12 m stock bars lapped over 0.80, each 11.20
  // above the one before: 9 of 12.00 and the last of 105.10 - 9 x 11.20 = 4.30.
  const double tramo = 0.80 + 102.35 + 2.00 - 0.05;
  const int enteras = static_cast<int>(std::ceil((tramo - 12.0) / (12.0 - 0.80)));
  ASSERT_EQ(enteras, 9);
  // One family for the starters (mark 6) and one a piece (7 to 16), registered once; the bar data
  // of shaft 1 only: the starter bars' straight part (2.50 - 0.05 + 1.60) and hook (0.30), then
  // the pieces.
  std::set<int> marcas;
  for (int m = 6; m <= 7 + enteras; ++m) marcas.insert(m);
  EXPECT_EQ(marcas_guion_pilas(l), marcas);
  EXPECT_EQ(busca_marca_registro_pilas("**Z1"), 6);
  EXPECT_EQ(busca_marca_registro_pilas("**Z2"), 7);
  EXPECT_EQ(busca_marca_registro_pilas("**Z3"), 8);
  EXPECT_EQ(busca_marca_registro_pilas("**ARMADURA_FUSTE_FRON"), 7 + enteras);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 7 + enteras);
  const auto des = des_utf8();
  ASSERT_EQ(des.size(), 1u + 3u * (2u + enteras + 1u));
  EXPECT_EQ(des[1], "6 24í20");
  EXPECT_EQ(des[2], "4.05");
  EXPECT_EQ(des[3].back(), 'D');
  EXPECT_EQ(des[5], "0.30");
  EXPECT_EQ(des[6].back(), 'A');
  EXPECT_EQ(des[7], "7 24í20");
  EXPECT_EQ(des[9].back(), 'I');
  for (int k = 0; k <= enteras; ++k) {
    EXPECT_EQ(des[7 + 3 * k], std::to_string(7 + k) + " 24í20");
    EXPECT_DOUBLE_EQ(std::stod(des[8 + 3 * k]), k < enteras ? 12.00 : 4.30) << k;
  }
}

// Drawing 1 (support 2, shaft 105.40 above the foundation): a first stretch of 120 m leaves no
// room for the top stretch, whose bar would have a negative length: it is left out with a memo
// line, and every bar written has a positive length.
TEST_F(PruebaArmaduraFustePilas, TramosMasAltosQueElFusteNoDanBarrasNegativas) {
  cambia_datos_pilas("\u00ED25 12.50 exterior", "\u00ED25 120.00 exterior");
  prepara();
  memo_pilas.clear();
  const auto l = longitudinal(2, 1, "FRONTAL");
  EXPECT_TRUE(memo_tiene_pilas(
      "Pila 1: la armadura longitudinal supera la altura del fuste; no se dibuja su último tramo"));
  // The starter bars (straight part, hook), then stretch 1, 120.00 + its anchorage 1.00 in
  // stock bars lapped over 1.00: 11 pieces (10 of 12.00 and 121.00 - 10 x 11.00 = 11.00).
  const auto des = des_utf8();
  ASSERT_EQ(des.size(), 1u + 3u * (2u + 11u));
  for (std::size_t k = 2; k < des.size(); k += 3) {
    EXPECT_GT(std::stod(des[k]), 0.0) << des[k];
    EXPECT_LE(std::stod(des[k]), 12.0) << des[k];
  }
}

TEST_F(PruebaArmaduraFustePilas, VistaLateralMuestraLasMarcasDeLaFrontal) {
  // Drawn alone the side view follows the footing's "**F1" and takes no mark.
  anota_marca_registro_pilas("**F1", 3);
  // The starters and the ten pieces of the top stretch (see above).
  const auto desde = [](int m) {
    std::set<int> marcas;
    for (int k = m; k <= m + 10; ++k) marcas.insert(k);
    return marcas;
  };
  EXPECT_EQ(marcas_guion_pilas(longitudinal(1, 2, "LATERAL")), desde(4));
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 5);
  EXPECT_EQ(busca_marca_registro_pilas("**Z1"), 0);
  EXPECT_EQ(des_utf8().size(), 1u);
  // After the front view (whose footing took marks past "**F1") both views agree.
  EXPECT_EQ(marcas_guion_pilas(longitudinal(1, 2, "FRONTAL")), desde(6));
  EXPECT_EQ(marcas_guion_pilas(longitudinal(1, 2, "LATERAL")), desde(6));
}

TEST_F(PruebaArmaduraFustePilas, CercosPorTramoYArchivoDescerco) {
  // Drawing 1 (support 2): stretch 1 of 3.00 with hoop types 1 (2 hoops í12 at 0.15) and 2 (1
  // hoop í10 at 0.20); the last stretch (type 3, 1 hoop í8 at 0.30) has no length of its own and
  // runs from 3.00 to the shaft's top, 101.90 - (-3.50) = 105.40 above the foundation.
  const auto l = cercos(2, 1, "FRONTAL");
  EXPECT_TRUE(
      tiene_linea_fuste(l, "LINE -0.9500,1.5000,0.0000,0.9500,1.5000,0.0000,6,1,1,0,0,6,0"));
  EXPECT_TRUE(tiene_linea_fuste(l, "LINE 5.0500,1.5000,0.0000,6.9500,1.5000,0.0000,6,1,1,0,0,6,0"));
  std::vector<std::string> rotulos;
  for (const auto& b : l) {
    const std::string x = cp1252_a_utf8(b);  // the script is written in Windows-1252
    if (x.find("cí") != std::string::npos) rotulos.push_back(x.substr(x.find('"')));
  }
  ASSERT_EQ(rotulos.size(), 6u);  // two shafts
  EXPECT_EQ(rotulos[0].substr(0, 13), "\"2cí12a0.15\"");
  EXPECT_EQ(rotulos[1].substr(0, 13), "\"1cí10a0.20\"");
  EXPECT_EQ(rotulos[2].substr(0, 12), "\"1cí8a0.30\"");
  EXPECT_EQ(marcas_guion_pilas(l), std::set<int>({6, 7, 8, 9}));
  EXPECT_EQ(lineas_host(host("DESCERCO.TMP")),
            (std::vector<std::string>{"**DESPIECE_CERCO_TRAMO_1", "6 3.00", "7 3.00", "8 3.00",
                                      "**DESPIECE_CERCO_TRAMO_2", "9 102.40"}));
  EXPECT_EQ(busca_marca_registro_pilas("**ARMADURA_CERCO_FUSTE_LAT_FRON"), 9);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 9);

  // The side view numbers on from the front's longitudinal bars and registers nothing.
  anota_marca_registro_pilas("**ARMADURA_FUSTE_FRON", 5);
  EXPECT_EQ(marcas_guion_pilas(cercos(2, 1, "LATERAL")), std::set<int>({6, 7, 8, 9}));
  EXPECT_EQ(lineas_host(host("DESCERCO.TMP"))[3], "8 3.00");
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 9);
}

TEST_F(PruebaArmaduraFustePilas, MasFustesQueElModeloEsErrorDeRango) {
  modelo.num_fustes = 1;
  EXPECT_THROW(longitudinal(1, 2, "FRONTAL"), ErrorRango);
  EXPECT_THROW(cercos(2, 1, "FRONTAL"), ErrorRango);
}

TEST_F(PruebaArmaduraFustePilas, CercoDeUnTramoAltoEntreDosSecciones) {
  // Drawing 1 with a second stretch of 5.00 (3.00 to 8.00, type 1): its mid-height 5.50 lies
  // between support 2's sections at 5.00 (shaft face 1, 2.00 wide) and 6.50 (face 2, 3.60 wide),
  // so its hoop is a third of the way from one width to the other.
  auto l = lineas_datos_pilas();
  auto it = std::find(l.begin(), l.end(), "**ARMADURA_TRANSV_PILAS_DIBUJOS");
  ASSERT_NE(it, l.end());
  *(it + 1) = "3";
  l.insert(it + 4, {"1 5.00", "1"});
  escribe_lineas_pilas("obra", l);
  prepara();
  modelo.fustes[1] = solido_dos_caras_pilas(-1.0, 1.0, 5.0, 6.5);
  modelo.fustes[2] = solido_dos_caras_pilas(-1.8, 1.8, 5.0, 6.5);
  solido_pila(modelo.fustes[1]).caras[2].puntos[1].x = -1.8;
  solido_pila(modelo.fustes[1]).caras[2].puntos[2].x = 1.8;
  const auto c = cercos(2, 1, "FRONTAL");
  EXPECT_TRUE(
      tiene_linea_fuste(c, "LINE -0.9500,1.5000,0.0000,0.9500,1.5000,0.0000,6,1,1,0,0,6,0"));
  EXPECT_TRUE(
      tiene_linea_fuste(c, "LINE -1.2167,5.5000,0.0000,1.2167,5.5000,0.0000,6,1,1,0,0,6,0"));
  EXPECT_EQ(lineas_host(host("DESCERCO.TMP")),
            (std::vector<std::string>{"**DESPIECE_CERCO_TRAMO_1", "6 3.00", "7 3.00", "8 3.00",
                                      "**DESPIECE_CERCO_TRAMO_2", "9 5.00", "10 5.00",
                                      "**DESPIECE_CERCO_TRAMO_3", "11 97.40"}));
}
