// The plan notes read back from the entity file: the texts with their positions, layers and
// heights for a square abutment with A00 and a skewed one without it, the points of the axes with
// and without "Esviaje en Zapata", the two distances, and the leader marks.
//
// Points set by hand (metres): A2 = 101 (10, 0), A1 = 102 (10, −8), A3 = 103 (18, −8), A4 = 104
// (18, 0), 113 (9, −12), 119 (9, 2), 120 (19, 2), 121 (10, −9), 125 (−, −6), structure axis 130
// (14, −14) to 131 (14, 3), seat steps 301 (11, −9), 303 (17, −9), 310 (11, −8), 311 (17, −8).
// So A0 = (14, −8) and C0 = (14, −9); the C0 distance is 4 from point 121. A00 lies 1.5 from A1
// for abutment 1 (the entry's second real), 2.5 for abutment 2 (its first).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/abutments/notas_planta_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

class NotasPlanta : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    altura_texto_cotas = 0.25;
    altura_texto_corte = 0.35;
    altura_texto_notas = 0.2;
    altura_texto_titulo = 0.5;
    const std::pair<const char*, const char*> capas[] = {
        {"ComboBox1", "Layer 0"}, {"Label445", "contorno"}, {"ComboBox3", "Layer 2"},
        {"Label447", "ejes"},     {"ComboBox4", "Layer 3"}, {"Label448", "cotas"},
        {"ComboBox5", "Layer 4"}, {"Label449", "notas"}};
    for (const auto& [campo, valor] : capas) AjustesDXF.FijaTexto(campo, valor);
  }

  datos_hoja_estribo& prepara_npl(int k, const std::string& z_A00) {
    if (!entidades.abierto()) lee_datos_hojas();
    datos_hoja_estribo& h = hoja_estribo(k);
    const std::tuple<int, double, double> p[] = {
        {101, 10, 0},  {102, 10, -8}, {103, 18, -8},  {104, 18, 0},   {113, 9, -12},
        {119, 9, 2},   {120, 19, 2},  {121, 10, -9},  {125, 17, -6},  {130, 14, -14},
        {131, 14, 3},  {301, 11, -9}, {303, 17, -9},  {310, 11, -8},  {311, 17, -8}};
    for (const auto& [n, x, y] : p) {
      h.puntos.Ptos_x[n] = x;
      h.puntos.Ptos_y[n] = y;
    }
    A00_PTO& a = h.tabla_estribos.A00[k];
    a.z = z_A00;
    a.linea_2_1 = 2.5;
    a.linea_2_3 = 1.5;
    h.atributos.Capa = "NOTAS";
    h.atributos.AlturaTexto = altura_texto_cotas;
    memo_estribos.clear();
    return h;
  }
  void espera_npl(int k, double x, double y) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-9) << "x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-9) << "y of point " << k;
  }
};

struct TextoNpl {
  std::string texto;
  double x, y;
  std::string capa;
  double altura;
};

std::vector<TextoNpl> textos_npl(const std::vector<EntidadDxfLeida>& es) {
  std::vector<TextoNpl> t;
  for (const auto& e : es)
    if (e.tipo == "TEXT") t.push_back({cp1252_a_utf8(e.texto), e.x1, e.y1, e.capa, e.altura});
  return t;
}

}  // namespace

TEST_F(NotasPlanta, SquareAbutmentWithA00) {
  datos_hoja_estribo& h = prepara_npl(1, "101.234");
  dibuja_notas_ejes_planta(h);
  EXPECT_EQ(h.atributos.Capa, "ejes");
  const std::vector<EntidadDxfLeida> es = entidades_hoja();
  const std::vector<TextoNpl> t = textos_npl(es);

  // The texts in the order written, but for the dimension values and the axis labels "1".
  const double h1 = 0.25, h3 = 0.2, h4 = 0.5;
  const TextoNpl esperados[] = {
      {"A1", 9.25, -8.3, "notas", h1},
      {"A3", 18.65, -8.3, "notas", h1},
      {"A2", 9.25, 0.3, "notas", h1},
      {"A4", 18.65, 0.3, "notas", h1},
      {"A0", 14.65, -7.7, "notas", h1},
      {"C0", 14.65, -8.7, "notas", h1},
      {"EJE DE ESTRIBO", 14.2, -4.8, "ejes", 0},
      {"AVANCE DE P.K.", 14.2, -13.8, "ejes", 0},
      {"EJE DE ESTRUCTURA", 14.2, 3.2, "ejes", 0},
      {"EJE DE TRAZADO", 11.7, -2.8, "ejes", 0},
      {"A00", 12.15, -7.7, "ejes", 0},
      {"PLANTA", 9, -15.5, "notas", h4},
      {"ESCALA 1:50", 9, -16, "notas", h3},
      {"(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", 9, -16.5, "notas", h3},
      {"LOSA DE TRANSICION", 19 + 10.0 / 3 + 1, 3, "notas", h3},
      {"CANALETA", 13, -6.5, "notas", h3},
      {"Ø 90 mm", 13, -6.9, "notas", h3},
      {"MECHINAL.(TUBO", 18, -5.5, "notas", h3},
      {"DE P.V.C. Ø 50 mm", 18, -5.9, "notas", h3},
      {"PENDIENTE 20%).", 18, -6.3, "notas", h3},
  };
  std::vector<TextoNpl> notas;
  std::vector<std::string> cotas;
  int ejes_1 = 0;
  for (const TextoNpl& x : t) {
    if (x.texto == "1") {
      ++ejes_1;
      EXPECT_EQ(x.capa, "ejes");
    } else if (x.texto == "4.00" || x.texto == "1.50") {
      cotas.push_back(x.texto + "@" + x.capa);
    } else {
      notas.push_back(x);
    }
  }
  ASSERT_EQ(notas.size(), std::size(esperados));
  for (std::size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(esperados[i].texto);
    EXPECT_EQ(notas[i].texto, esperados[i].texto);
    EXPECT_NEAR(notas[i].x, esperados[i].x, 1e-4);
    EXPECT_NEAR(notas[i].y, esperados[i].y, 1e-4);
    EXPECT_EQ(notas[i].capa, esperados[i].capa);
    // The axis names and the A00 label follow the height the C0 distance left.
    if (esperados[i].altura > 0) {
      EXPECT_NEAR(notas[i].altura, esperados[i].altura, 1e-9);
    }
  }
  // C0 from point 121 on the caller's layer, A00 from A1 on "COTAS".
  EXPECT_EQ(cotas, (std::vector<std::string>{"4.00@notas", "1.50@cotas"}));
  EXPECT_EQ(ejes_1, 2);

  // Points: C0, A00, and the axes 4 and 5 above and below them, vertical.
  espera_npl(138, 14, -9);
  espera_npl(136, 11.5, -8);
  espera_npl(135, 14, -13);
  espera_npl(134, 14, -5);
  espera_npl(132, 11.5, -13);
  espera_npl(133, 11.5, -3);
  EXPECT_EQ(memo_estribos,
            (std::vector<std::string>{"Procesando:Ptos[135]", "Procesando:Ptos[134]",
                                      "Procesando:Ptos[132]", "Procesando:Ptos[133]"}));

  // The axes and the weep hole's two lines.
  auto hay_linea = [&](const std::string& capa, double x1, double y1, double x2, double y2) {
    for (const auto& e : es)
      if (e.tipo == "LINE" && e.capa == capa && std::fabs(e.x1 - x1) < 1e-4 &&
          std::fabs(e.y1 - y1) < 1e-4 && std::fabs(e.x2 - x2) < 1e-4 &&
          std::fabs(e.y2 - y2) < 1e-4)
        return true;
    return false;
  };
  EXPECT_TRUE(hay_linea("ejes", 14, -5, 14, -13));
  EXPECT_TRUE(hay_linea("ejes", 14, -14, 14, 3));
  EXPECT_TRUE(hay_linea("ejes", 14, -14, 14.4, -13.6));
  EXPECT_TRUE(hay_linea("ejes", 11.5, -3, 11.5, -13));
  EXPECT_TRUE(hay_linea("contorno", 17, -8, 17, -6));
  EXPECT_TRUE(hay_linea("contorno", 16.98, -8, 16.98, -6));
}

TEST_F(NotasPlanta, AxesFollowTheFootingSkewOnlyWhenAsked) {
  // Skew 30 degrees: (u, −v) = (0.5, −0.866025).
  const double u = 0.5, v = std::cos(std::numbers::pi / 6.0);
  struct Caso {
    int k;
    bool zapata;
    double ex, ey;  // direction of the axes from C0 and A00 towards 135 and 132
  };
  const Caso casos[] = {{1, true, u, -v}, {2, true, u, -v}, {2, false, 0, -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.k) + (c.zapata ? " skewed" : " square"));
    datos_hoja_estribo& h = prepara_npl(c.k, "0");
    pon_esviaje_hoja(c.k, std::numbers::pi / 6.0);
    AjustesEstribos.esviaje_en_zapata = c.zapata;
    dibuja_notas_ejes_planta(h);
    const double xa = c.k == 1 ? 11.5 : 12.5;
    espera_npl(136, xa, -8);
    espera_npl(138, 14, -9);
    espera_npl(135, 14 + 4 * c.ex, -9 + 4 * c.ey);
    espera_npl(134, 14 - 4 * c.ex, -9 - 4 * c.ey);
    espera_npl(132, xa + 5 * c.ex, -8 + 5 * c.ey);
    espera_npl(133, xa - 5 * c.ex, -8 - 5 * c.ey);
    // A00 at level "0": no alignment axis, no A00 label and no A00 distance.
    const std::vector<EntidadDxfLeida> es = entidades_hoja();
    for (const auto& e : es) {
      EXPECT_NE(e.texto, "EJE DE TRAZADO");
      EXPECT_NE(e.texto, "A00");
      EXPECT_NE(e.capa, "cotas");
      if (e.tipo == "LINE") {
        const bool alineacion = std::fabs(e.x1 - ptos_est.Ptos_x[133]) < 1e-4 &&
                                std::fabs(e.y1 - ptos_est.Ptos_y[133]) < 1e-4;
        EXPECT_FALSE(alineacion);
      }
    }
    EXPECT_TRUE(std::any_of(es.begin(), es.end(),
                            [](const auto& e) { return e.texto == "EJE DE ESTRIBO"; }));
  }
}

TEST_F(NotasPlanta, DistancesOfLengthZeroAndABadA00Level) {
  // C0 over point 121 and A00 on A1: no distance at all.
  datos_hoja_estribo& h = prepara_npl(1, "100");
  h.puntos.Ptos_x[121] = 14.0;
  h.tabla_estribos.A00[1].linea_2_3 = 0.0;
  dibuja_notas_ejes_planta(h);
  for (const auto& e : entidades_hoja()) {
    EXPECT_NE(e.texto, "4.00");
    EXPECT_NE(e.capa, "cotas");
  }

  // A level that is no number is taken as no A00, with a memo line.
  datos_hoja_estribo& hb = prepara_npl(2, "1o0");
  dibuja_notas_ejes_planta(hb);
  for (const auto& e : entidades_hoja()) EXPECT_NE(e.texto, "A00");
  EXPECT_TRUE(memo_tiene_estribos(
      "Eje de trazado de la planta del estribo 2 no dibujado: cota de A00 no válida (1o0)"));
}

