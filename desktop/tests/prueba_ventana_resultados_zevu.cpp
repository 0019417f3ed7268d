// The composite-bridge program's graphic results window on screen (offscreen) after the program's
// own start-up ("golt zevu"): a box section drawn in its image with its properties, then a graph
// of web shear along a deck of two spans; a picture of each, saved in the test's folder, is not
// blank.

#include <QImage>
#include <QWidget>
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

namespace fs = std::filesystem;
using namespace bridges::composite;

class VentanaResultadosZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    reinicia_modelo_tablero();
  }

  // Saves the window's picture in the test's folder; true when it is not one flat fill.
  bool resz_fotografia(ui::Form& ventana, const std::string& nombre) {
    espera(50);
    return prueba::foto_con_dibujo(ventana, carpeta / nombre);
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

TEST_F(VentanaResultadosZevu, UnaSeccionYUnGraficoSeFotografian) {
  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  ASSERT_NE(escritorio::arranca(peticion.programa), nullptr);
  // The results window is one of the program's windows, created hidden at start-up.
  ASSERT_NE(QVpZEVU2Res, nullptr);
  TQVpZEVU2Res& ventana = *QVpZEVU2Res;

  // A box girder: slab, two webs, bottom flange, a reinforcement layer.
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
  esc().accion([&] {
    borra_imagen_resultados();
    dibuja_seccion_mixta_imagen(s, *ventana.Image1);
  });
  esc().pasa();
  EXPECT_TRUE(resz_fotografia(ventana, "resultados_seccion.png"));

  // Web shear along two spans of five bars.
  NumeroVanos = 2;
  DivisionesVano = 5;
  TExtremosPuntos inicio, fin;
  TablaPuntos vrd;
  for (int i = 1; i <= 10; ++i) {
    inicio[i] = {120.0 - 20.0 * i, 80.0 - 20.0 * i};
    fin[i] = {100.0 - 20.0 * i, 60.0 - 20.0 * i};
    vrd[i] = {250.0, 250.0};
  }
  EscalaGraficoTablero e;
  esc().accion([&] { e = dibuja_grafico_cortante_elu(inicio, fin, vrd, *ventana.Image1); });
  esc().pasa();
  EXPECT_DOUBLE_EQ(e.paso, 80.0);
  EXPECT_TRUE(resz_fotografia(ventana, "resultados_cortante.png"));
}

}  // namespace
