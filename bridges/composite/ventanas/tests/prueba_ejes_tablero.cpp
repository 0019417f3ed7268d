// The frame of the charts along a deck (ejes_tablero.hpp) and the composite graphs on it, read
// back as a user reads them (ayuda_lectura_graficos.hpp): stations at their distance in metres on
// decks of unequal spans, the supports marked where the spans end, the values read with the sign
// the listings print, every series within the chart, the scale in metres numbered without
// crowding, and the title of the values beside its axis. Expected abscissas are the span sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ventanas/ejes_tablero.hpp"
#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/tests/ayuda_lectura_graficos.hpp"
#include "common/errores.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace bridges::composite;

TEST(et_Estaciones, CadaEstacionASuDistanciaDelPrimerApoyo) {
  struct Caso {
    std::vector<double> luces;
    int divisiones;
    std::vector<std::pair<int, double>> estaciones;  // station, x (m)
    std::vector<double> apoyos;
  };
  const Caso casos[] = {
      // 40 + 50 + 40 in bars of 4, 5 and 4 m.
      {{40, 50, 40}, 10, {{0, 0}, {1, 4}, {10, 40}, {11, 45}, {15, 65}, {20, 90}, {30, 130}},
       {0, 40, 90, 130}},
      // 36 + 48 + 36 in bars of 6, 8 and 6 m.
      {{36, 48, 36}, 6, {{6, 36}, {7, 44}, {10, 68}, {12, 84}, {13, 90}, {18, 120}},
       {0, 36, 84, 120}},
      {{25}, 4, {{0, 0}, {2, 12.5}, {4, 25}}, {0, 25}},
  };
  for (const Caso& c : casos) {
    const EstacionesTablero e(c.luces, c.divisiones);
    SCOPED_TRACE(e.longitud());
    for (const auto& [k, x] : c.estaciones) EXPECT_NEAR(e.x(k), x, 1e-12) << k;
    EXPECT_EQ(e.apoyos(), c.apoyos);
    EXPECT_NEAR(e.unidad(), e.longitud() / (c.luces.size() * c.divisiones), 1e-12);
    EXPECT_THROW(e.x(-1), ErrorRango);
    EXPECT_THROW(e.x(e.barras() + 1), ErrorRango);
  }
  // A deck whose stations cannot be placed: no span, no division, a span without length.
  EXPECT_THROW(EstacionesTablero({}, 10), ErrorCalculo);
  EXPECT_THROW(EstacionesTablero({40, 50}, 0), ErrorCalculo);
  EXPECT_THROW(EstacionesTablero({40, 0, 40}, 10), ErrorCalculo);
}

TEST(et_Escala, LaEscalaDeAbscisasNumeraSinAmontonarse) {
  // Numbers 6 pixels a character.
  const auto ancho = [](const std::string& t) { return 6 * static_cast<int>(t.size()); };
  struct Caso {
    double longitud, pixeles_metro, paso;
    int decimales;
  };
  const Caso casos[] = {
      {130, 348.0 / 227.5, 20, 0},  // 10 m would give 13 steps
      {120, 1.9, 20, 0},
      {40, 5.0, 5, 0},     // 2 m would give 20 steps
      {40, 1.0, 20, 0},    // 5 and 10 m are 5 and 10 pixels: crowded
      {0.6, 300.0, 0.1, 1},
      {0.6, 60.0, 0.5, 1},  // 0.1 and 0.2 m are 6 and 12 pixels
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.longitud);
    const double paso = paso_escala_abscisas(c.longitud, c.pixeles_metro, ancho);
    EXPECT_NEAR(paso, c.paso, 1e-12);
    EXPECT_EQ(decimales_escala_abscisas(paso), c.decimales);
  }
}

class et_Graficos : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    anterior_ = QVpZEVU2Res;
    QVpZEVU2Res = &ventana;
    reinicia_modelo_tablero();
    // The composite example's deck: 40 + 50 + 40 m, here in two bars a span.
    NumeroVanos = 3;
    DivisionesVano = 2;
    LongitudVano[1] = 40.0;
    LongitudVano[2] = 50.0;
    LongitudVano[3] = 40.0;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    QVpZEVU2Res = anterior_;
    PruebaUi::TearDown();
  }
  // The station abscissas of the deck above: 0, 20, 40, 65, 90, 110, 130.
  static double et_x(int k) {
    const double x[] = {0, 20, 40, 65, 90, 110, 130};
    return x[k];
  }

  TQVpZEVU2Res ventana;

 private:
  TQVpZEVU2Res* anterior_ = nullptr;
};

// Web shear on the unequal deck: the supports marked at 0, 40, 90 and 130 m; each point's value at
// its station; −Vrd within the chart (the axis reaches it), every line inside the image.
TEST_F(et_Graficos, ElCortanteSeLeeASuEscalaConLosApoyosEnSuSitio) {
  TExtremosPuntos inicio, fin;
  TablaPuntos vrd;
  for (int i = 1; i <= 6; ++i) {
    inicio[i] = {10.0 * i, -5.0 * i};
    fin[i] = {10.0 * i + 5.0, -5.0 * i - 2.0};
    vrd[i] = {200.0, 180.0};
  }
  dibuja_grafico_cortante_elu(inicio, fin, vrd, *ventana.Image1);
  const LecturaGraficoTablero g(*ventana.Image1);
  ASSERT_TRUE(g.valida());
  EXPECT_GE(g.numeros_escala(), 3);
  const std::vector<double> apoyos = g.apoyos();
  const std::vector<double> esperados = {0, 40, 90, 130};
  ASSERT_EQ(apoyos.size(), esperados.size());
  for (std::size_t k = 0; k < apoyos.size(); ++k)
    EXPECT_NEAR(apoyos[k], esperados[k], 1.5 * g.metros_pixel()) << k;
  // Point 3 runs from 40 to 65 m: its maximum 30 at 40 m, 35 at 65 m.
  EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, et_x(2)), 30.0));
  EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, et_x(3)), 35.0));
  EXPECT_TRUE(g.muestra(g.valores_en(ui::clRed, ui::EstiloPluma::psDashDot, et_x(6)), -180.0));
  for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos()) {
    if (t.orden != ui::Orden::LineTo) continue;
    for (const ui::Punto& p : t.puntos)
      EXPECT_TRUE(p.Y >= 0 && p.Y <= ventana.Image1->Height) << p.X << "," << p.Y;
  }
}

// The bending graphs draw a sagging moment below the axis, and read it positive, as the listing
// prints it: a sagging resistance of 300 m·t reads +300, a hogging one of −250 reads −250.
TEST_F(et_Graficos, LosFlectoresSeLeenConElSignoDelListado) {
  TExtremosPuntos inicio, fin;
  TablaPuntos positivas, negativas, metal;
  for (int i = 1; i <= 6; ++i) {
    inicio[i] = fin[i] = {120.0, -80.0};
    positivas[i] = {300.0, 300.0};
    negativas[i] = {-250.0, -250.0};
    metal[i] = {60.0, 60.0};
  }
  struct Caso {
    const char* nombre;
    std::function<void()> dibuja;
    ui::TColor color;
    ui::EstiloPluma estilo;
    double valor;
  };
  const Caso casos[] = {
      {"mixta Mrd pos.",
       [&] { dibuja_grafico_flexion_mixta_elu(inicio, fin, positivas, negativas, *ventana.Image1); },
       ui::clLime, ui::EstiloPluma::psDashDot, 300.0},
      {"mixta Mrd neg.",
       [&] { dibuja_grafico_flexion_mixta_elu(inicio, fin, positivas, negativas, *ventana.Image1); },
       ui::clRed, ui::EstiloPluma::psDash, -250.0},
      {"mixta Msd max.",
       [&] { dibuja_grafico_flexion_mixta_elu(inicio, fin, positivas, negativas, *ventana.Image1); },
       ui::clGreen, ui::EstiloPluma::psSolid, 120.0},
      {"metalica Msd",
       [&] { dibuja_grafico_flexion_metalica_elu(metal, positivas, negativas, *ventana.Image1); },
       ui::clGreen, ui::EstiloPluma::psSolid, 60.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.dibuja();
    const LecturaGraficoTablero g(*ventana.Image1);
    ASSERT_TRUE(g.valida());
    const std::vector<double> v = g.valores_en(c.color, c.estilo, et_x(3));
    ASSERT_FALSE(v.empty());
    EXPECT_TRUE(g.muestra(v, c.valor)) << v.front();
    // Drawn below the zero line when sagging: the value grows downwards, as the title says.
    EXPECT_LT(g.valor_de(0), g.valor_de(ventana.Image1->Height));
    bool titulo = false;
    for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos())
      titulo |= t.orden == ui::Orden::TextOut && t.texto == kTituloEjeMomentosZevu;
    EXPECT_TRUE(titulo);
  }
}

// The title of the values is written upwards beside the value axis, left of its ticks, inside the
// image and clear of the labels: beside the axis when they stand right of it (the default, 0.7 bar
// to the left and moved right by half their width), and still beside it, between them and the
// axis, when they stand far to the left.
TEST_F(et_Graficos, ElTituloDeLosValoresJuntoAlEjeSinPisarSusEtiquetas) {
  DivisionesVano = 6;  // 18 bars, as the twin-girder example
  for (double x_etiquetas : {-0.7, -6.0}) {
    SCOPED_TRACE(x_etiquetas);
    borra_imagen_resultados();
    EjesTablero e(*ventana.Image1, estaciones_tablero_zevu());
    e.fija_escala(1234.0, -567.0);
    EstiloEjesTablero estilo;
    estilo.x_etiquetas = x_etiquetas;
    estilo.titulo_valores = "Tensión [MPa]";
    e.dibuja_ejes(estilo);
    const ui::Canvas& c = *ventana.Image1->Canvas();
    const ui::Trazo* titulo = nullptr;
    std::vector<std::pair<int, int>> etiquetas;  // left and right pixel of every value label
    for (const ui::Trazo& t : c.trazos()) {
      if (t.orden != ui::Orden::TextOut) continue;
      if (t.texto == estilo.titulo_valores) titulo = &t;
      else if (t.texto.size() == 5 && t.texto.find_first_not_of(" -0123456789") == std::string::npos)
        etiquetas.emplace_back(t.puntos[0].X, t.puntos[0].X + c.TextWidth(t.texto));
    }
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->fuente.Orientation, 900);
    // Upwards its box runs from its point to the right by its height, and up by its width.
    const int izquierda = titulo->puntos[0].X;
    const int derecha = izquierda + c.TextHeight(titulo->texto);
    EXPECT_GE(izquierda, 0);
    EXPECT_LE(derecha, e.pixel(-0.5 * e.u(), 0).X);
    EXPECT_GE(titulo->puntos[0].Y - c.TextWidth(titulo->texto), 0);
    EXPECT_LE(titulo->puntos[0].Y, ventana.Image1->Height);
    EXPECT_EQ(etiquetas.size(), static_cast<std::size_t>(e.kmax() + e.kmin() + 1));
    for (const auto& [a, b] : etiquetas) EXPECT_TRUE(b <= izquierda || a >= derecha) << a;
  }
}

}  // namespace
