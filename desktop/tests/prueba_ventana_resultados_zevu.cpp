// The composite-bridge program's graphic results window on screen (offscreen) after the program's
// own start-up ("golt zevu"): a box section drawn in its image with its properties, the state of a
// section with its strain and stress diagrams, then a graph of web shear along a deck of two
// spans. Each picture, saved in the test's folder, is read back pixel by pixel: the section in its
// colours on a background they show on, upright, the diagrams across the image, the graph on
// white.

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"
#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

using namespace bridges::composite;

// The rows and columns of an image where a colour shows.
struct resz_Extension {
  int pixeles = 0;
  int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
};

// The extent of the pixels whose colour is `color` (`igual`) or is not (`!igual`).
resz_Extension resz_pixeles(const QImage& img, QRgb color, bool igual) {
  resz_Extension e;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) == igual) {
        ++e.pixeles;
        e.x0 = std::min(e.x0, x);
        e.x1 = std::max(e.x1, x);
        e.y0 = std::min(e.y0, y);
        e.y1 = std::max(e.y1, y);
      }
  return e;
}

resz_Extension resz_extension(const QImage& img, QRgb color) {
  return resz_pixeles(img, color, true);
}

// The extent of every pixel that is not the background colour.
resz_Extension resz_dibujado(const QImage& img, QRgb fondo) {
  return resz_pixeles(img, fondo, false);
}

constexpr QRgb kBlanco = 0xFFFFFF, kNegro = 0x000000, kRojo = 0xFF0000, kCielo = 0xA6CAF0;

class VentanaResultadosZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_modelo_tablero();
  }

  // Saves the window's picture in the test's folder (true when it is not one flat fill) and
  // answers the picture of its image.
  QImage resz_fotografia(ui::Form& ventana, ui::Image& imagen, const std::string& nombre) {
    espera(50);
    EXPECT_TRUE(prueba::foto_con_dibujo(ventana, carpeta / nombre)) << nombre;
    QWidget* w = escritorio::widget_de(imagen);
    EXPECT_NE(w, nullptr);
    QImage img = w != nullptr ? w->grab().toImage() : QImage();
    img.save(QString::fromStdString((carpeta / ("imagen_" + nombre)).string()));
    return img;
  }
};

parte_mixta resz_parte(const char* tipo, double ancho, double alto, double cota, double x) {
  parte_mixta p;
  p.tipo = tipo;
  p.ancho = p.b1 = ancho;
  p.altura = p.e1 = p.e2 = p.e3 = alto;
  p.cota = cota;
  p.desplazamiento = x;
  return p;
}

TEST_F(VentanaResultadosZevu, SeccionEstadoYGraficoSeVenEnLaImagen) {
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  ASSERT_NE(escritorio::arranca(peticion.programa), nullptr);
  // The results window is one of the program's windows, created hidden at start-up.
  ASSERT_NE(QVpZEVU2Res, nullptr);
  TQVpZEVU2Res& ventana = *QVpZEVU2Res;
  ui::Image& imagen = *ventana.Image1;

  // A box girder: slab (depths 0 to 25), two webs, bottom flange (185 to 200), a reinforcement
  // layer at depth 5.
  seccion_mixta s;
  s.n_partes = 5;
  s.partes[1] = resz_parte("HO", 400.0, 25.0, 0.0, -200.0);
  s.partes[2] = resz_parte("AE", 2.0, 160.0, 25.0, -101.0);
  s.partes[3] = resz_parte("AE", 2.0, 160.0, 25.0, 99.0);
  s.partes[4] = resz_parte("AE", 300.0, 15.0, 185.0, -150.0);
  s.partes[5] = resz_parte("RP", 3.0, 12.0, 5.0, 0.0);
  for (int i = 1; i <= 5; ++i) s.activa[i] = 1;
  s.cdg = 61.0;
  s.area = 2500.0;
  s.inercia_y = 3.5e7;
  s.inercia_z = 1.2e8;
  s.inercia_torsion = 9.8e7;
  ventana.Show();
  esc().accion([&] { dibuja_seccion_mixta_imagen(s, imagen); });
  esc().pasa();
  QImage img = resz_fotografia(ventana, imagen, "resultados_seccion.png");
  ASSERT_FALSE(img.isNull());
  // On black, the slab in white, the steel in sky blue, the layer in red.
  EXPECT_GT(resz_extension(img, kNegro).pixeles, img.width() * img.height() / 2);
  const resz_Extension losa = resz_extension(img, kBlanco);
  const resz_Extension acero = resz_extension(img, kCielo);
  const resz_Extension capa = resz_extension(img, kRojo);
  EXPECT_GT(losa.pixeles, 100);
  EXPECT_GT(acero.pixeles, 100);
  EXPECT_GT(capa.pixeles, 20);
  // Upright: the slab's top edge is the section's highest line, the flange the lowest; the layer
  // lies inside the slab.
  EXPECT_LT(losa.y0, acero.y0);
  EXPECT_GT(acero.y1, losa.y0 + 150);
  EXPECT_GT(capa.y0, losa.y0);
  EXPECT_LT(capa.y1, acero.y0 + 5);

  // A state of a plate 100 deep bent from −0.005 at its top to +0.005 at its foot: the strain
  // segment crosses the zero axis in the middle of the image, the stress hatching reaches far on
  // both sides of its axis at 5/6 of the width, down the same band of rows as the plate.
  seccion_mixta chapa;
  chapa.n_partes = 1;
  chapa.activa[1] = 1;
  chapa.partes[1] = resz_parte("AE", 10.0, 100.0, 0.0, -5.0);
  chapa.partes[1].resistencia = 3550.0;
  chapa.partes[1].modulo = 2100000.0;
  chapa.partes[1].gamma = 1.1;
  chapa.partes[1].curvatura_inicial = 1e-4;
  chapa.partes[1].deformacion_inicial = -0.005;
  esc().accion([&] { dibuja_estado_seccion_resultados(chapa, 1, 12.5, 1e-5); });
  esc().pasa();
  img = resz_fotografia(ventana, imagen, "resultados_estado.png");
  const resz_Extension cielo = resz_extension(img, kCielo);
  const int ancho = img.width(), alto = img.height();
  // The plate, its strain segment and its hatching, all sky blue, over the band 0.1·H .. 0.5·H.
  EXPECT_LT(cielo.x0, ancho / 3);
  EXPECT_GT(cielo.x1, ancho * 9 / 10);
  EXPECT_NEAR(cielo.y0, alto / 10, 3);
  EXPECT_NEAR(cielo.y1, alto / 2, 3);
  const resz_Extension todo = resz_dibujado(img, kNegro);
  EXPECT_GT(todo.y1, alto * 9 / 10);  // the moment and curvature near the foot

  // Web shear along two spans of 40 and 50 m in five bars each, on white.
  NumeroVanos = 2;
  DivisionesVano = 5;
  LongitudVano[1] = 40.0;
  LongitudVano[2] = 50.0;
  TExtremosPuntos inicio, fin;
  TablaPuntos vrd;
  for (int i = 1; i <= 10; ++i) {
    inicio[i] = {120.0 - 20.0 * i, 80.0 - 20.0 * i};
    fin[i] = {100.0 - 20.0 * i, 60.0 - 20.0 * i};
    vrd[i] = {250.0, 250.0};
  }
  EscalaGraficoTablero e;
  esc().accion([&] {
    borra_imagen_resultados();
    e = dibuja_grafico_cortante_elu(inicio, fin, vrd, imagen);
  });
  esc().pasa();
  EXPECT_DOUBLE_EQ(e.paso, 80.0);
  img = resz_fotografia(ventana, imagen, "resultados_cortante.png");
  const resz_Extension grafico = resz_dibujado(img, kBlanco);
  EXPECT_GT(resz_extension(img, kBlanco).pixeles, ancho * alto / 2);
  EXPECT_GT(grafico.x1 - grafico.x0, ancho / 2);
  EXPECT_GT(grafico.y1 - grafico.y0, alto / 2);
}

}  // namespace
