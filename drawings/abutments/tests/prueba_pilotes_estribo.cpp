// The piles under a footing: the row of the lateral and section views, the centred pile of EFL
// bodies and the piles of the front elevation, on abutment 2 of the fixture project with
// diameter 0.8, footing depth 1.2 and step 0.5. Against a hand count of piles and the hand
// positions of their first sides: from x0 = 10, the first side at 10.4, each intermediate one
// 0.4 + 0.5 further, the last pile's at x1 − 0.4 with its second side 0.8 towards the start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/abutments/contornos_alzado_estribo.hpp"
#include "drawings/abutments/pilotes_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class PruebaPilotesEstribo : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    for (int j = 1; j <= 8; ++j) AjustesDXF.FijaTexto("ComboBox" + std::to_string(j), "");
  }

  datos_hoja_estribo& prepara_pilotes(const std::string& numero) {
    datos_hoja_estribo& h = hoja_estribo(2);
    datos_geometria& g = copia->geometria[2];
    g.diametro = "0.800";
    g.Hz = "1.2";
    g.npz = numero;
    g.dpz = "0.5";
    g.npy = numero;
    g.dpy = "0.5";
    h.atributos.Capa = "CONTORNO";
    h.atributos.Entero2 = 5;
    return h;
  }

  // The first side of each pile, in drawing order: the 4.0-long line going down from its top.
  static std::vector<double> primeros_lados(const std::vector<EntidadDxfLeida>& e, double yt) {
    std::vector<double> x;
    for (const auto& l : e)
      if (l.tipo == "LINE" && l.x1 == l.x2 && std::abs(l.y1 - yt) < 1e-4 &&
          std::abs(l.y2 - (yt - 4.0)) < 1e-4)
        x.push_back(l.x1);
    return x;
  }

  static void espera_posiciones(const std::vector<double>& real,
                                const std::vector<double>& esperado) {
    ASSERT_EQ(real.size(), esperado.size());
    for (std::size_t j = 0; j < real.size(); ++j) EXPECT_NEAR(real[j], esperado[j], 1e-4);
  }
};

TEST_F(PruebaPilotesEstribo, RowHasTwoPilesAtLeastAndStepsFromTheFirst) {
  struct Caso {
    const char* npz;
    std::vector<double> lados;
  };
  const Caso casos[] = {
      {"0", {10.4, 19.6}},
      {"1", {10.4, 19.6}},
      {"2", {10.4, 19.6}},
      {"3", {10.4, 11.3, 19.6}},
      {"4", {10.4, 11.3, 12.2, 19.6}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.npz);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_pilotes(caso.npz);
    ASSERT_TRUE(dibuja_fila_pilotes_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria,
                                            10.0, -6.0, 20.0, -6.0));
    const auto e = entidades_hoja();
    const std::size_t pilotes = caso.lados.size();
    EXPECT_EQ(e.size(), 5 * pilotes);
    espera_posiciones(primeros_lados(e, -6.0), caso.lados);
    int en_zapata = 0;
    for (const auto& l : e) en_zapata += l.color == 8 ? 1 : 0;
    EXPECT_EQ(en_zapata, static_cast<int>(2 * pilotes));
    // The points hold the last pile; the record leaves on "CONTORNO", colour 0.
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[561], 19.6);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[563], 18.8);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_y[576], -6.0 + 1.2);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[578], 18.8);
    EXPECT_EQ(h.atributos.Capa, "CONTORNO");
    EXPECT_EQ(h.atributos.Entero2, 0);
  }
}

TEST_F(PruebaPilotesEstribo, LastPileHangsFromTheEndCornerAndTheCentralPileFromTheStart) {
  datos_hoja_estribo& h = prepara_pilotes("2");
  ASSERT_TRUE(dibuja_fila_pilotes_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria, 0.0,
                                          -6.0, 6.0, -7.0));
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_y[561], -7.0);
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_y[562], -11.0);
  // Centred between x0 and x1; with x1 before x0 the centre lies |x1 − x0|/2 beyond x0.
  ASSERT_TRUE(dibuja_pilote_central_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria,
                                            2.0, -6.0, 8.0, 99.0));
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[561], 4.6);
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[563], 5.4);
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_y[561], -6.0);
  ASSERT_TRUE(dibuja_pilote_central_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria,
                                            8.0, -6.0, 2.0, 0.0));
  EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[561], 10.6);
  EXPECT_EQ(entidades_hoja().size(), 20u);
}

TEST_F(PruebaPilotesEstribo, FrontElevationPilesUseTheirOwnFootingPoints) {
  for (const auto& [npy, lados] :
       {std::pair<const char*, std::vector<double>>{"2", {10.4, 19.6}},
        std::pair<const char*, std::vector<double>>{"3", {10.4, 11.3, 19.6}},
        std::pair<const char*, std::vector<double>>{"4", {10.4, 11.3, 12.2, 19.6}}}) {
    SCOPED_TRACE(npy);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_pilotes(npy);
    ASSERT_TRUE(dibuja_pilotes_alzado_frontal(h, 10.0, -6.0, 20.0, -6.0));
    const auto e = entidades_hoja();
    EXPECT_EQ(e.size(), 5 * lados.size());
    espera_posiciones(primeros_lados(e, -6.0), lados);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[587], 19.6);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_y[585], -6.0 + 1.2);
    EXPECT_DOUBLE_EQ(ptos_est.Ptos_x[586], 18.8);
    EXPECT_EQ(ptos_est.Ptos_y[575], 0.0);
  }
}

TEST_F(PruebaPilotesEstribo, PileDataThatIsNotANumberDrawsNoPile) {
  datos_hoja_estribo& h = prepara_pilotes("2.5");
  memo_estribos.clear();
  EXPECT_FALSE(dibuja_fila_pilotes_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria,
                                           0.0, 0.0, 6.0, 0.0));
  EXPECT_FALSE(dibuja_pilotes_alzado_frontal(h, 0.0, 0.0, 6.0, 0.0));
  copia->geometria[2].diametro = "x";
  EXPECT_FALSE(dibuja_pilote_central_estribo(h.entidades, 2, h.puntos, h.atributos, h.geometria,
                                             0.0, 0.0, 6.0, 0.0));
  EXPECT_EQ(memo_estribos,
            (std::vector<std::string>{
                "Pilotes del estribo 2 no dibujados: npz no es un número entero (2.5)",
                "Pilotes del alzado frontal del estribo 2 no dibujados: npy no es un número "
                "entero (2.5)",
                "Pilotes del estribo 2 no dibujados: diametro no es un número (x)"}));
  EXPECT_TRUE(entidades_hoja().empty());
}

}  // namespace
