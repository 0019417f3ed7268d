// Section pictures: what reaches the canvas of an image for the section, its rotated copy with
// labels, the strain profile and the stresses of a strain plane, and the force arrow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/lienzo.hpp"

namespace {

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

int cuenta(const ui::Canvas& c, ui::Orden orden) {
  return static_cast<int>(std::count_if(c.trazos().begin(), c.trazos().end(),
                                        [&](const ui::Trazo& t) { return t.orden == orden; }));
}

std::vector<std::string> textos(const ui::Canvas& c) {
  std::vector<std::string> r;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == ui::Orden::TextOut) r.push_back(t.texto);
  return r;
}

// Every point of every drawn entry lies on the surface (within a pixel of its edges); the fills
// that cleared the surface before it was narrowed are not drawings.
bool dentro(const ui::Canvas& c) {
  for (const ui::Trazo& t : c.trazos())
    if (t.orden != ui::Orden::FillRect)
      for (const ui::Punto& p : t.puntos)
        if (p.X < -1 || p.Y < -1 || p.X > c.ancho() + 1 || p.Y > c.alto() + 1) return false;
  return true;
}

void dimensiona(ui::Image& imagen, int ancho, int alto) {
  imagen.Width = ancho;
  imagen.Height = alto;
}

// A 1 x 1 square at the origin, a row of two bars, a fictitious part and an inactive part.
TSeccion seccion_mixta() {
  TSeccion s;
  anade_rectangulo(s, 1, 0, 0, 1, 1).material = "HA-30";
  parte& barras = anade_parte(s, u'P', 2, {{0.2, 0.8}, {0.8, 0.8}});
  barras.diametro = 0.1;
  anade_parte(s, u'f', 3, {{0.5, 0.5}}).material = "ficticio";
  anade_rectangulo(s, 1, 0.4, 0.4, 0.2, 0.2).inactiva = true;
  return s;
}

TEST(DibujoSeccion, DibujaPartesSegunMaterialYEstado) {
  ui::Image imagen;
  dimensiona(imagen, 100, 100);
  TSeccion s = seccion_mixta();
  DibujaSeccion(s, imagen, 0, 0, false, false, false, ui::clWhite, false, 0.2);
  const ui::Canvas& c = *imagen.Canvas();
  EXPECT_EQ(cuenta(c, ui::Orden::Polyline), 1);  // the inactive square is left out
  EXPECT_EQ(cuenta(c, ui::Orden::Ellipse), 2);   // the bars; the fictitious bar is never drawn
  // The square fills 60% of the image, z upwards: (0, 0) at the bottom left.
  const ui::Trazo& contorno = *std::find_if(c.trazos().begin(), c.trazos().end(),
                                            [](const ui::Trazo& t) {
                                              return t.orden == ui::Orden::Polyline;
                                            });
  ASSERT_EQ(contorno.puntos.size(), 5u);
  EXPECT_EQ(contorno.puntos[0], ui::Point(20, 80));
  EXPECT_EQ(contorno.puntos[2], ui::Point(80, 20));

  DibujaSeccion(s, imagen, 0, 0, false, false, false, ui::clWhite, true, 0.2);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::Polyline), 2);

  // One part is drawn whatever its material and state.
  DibujaSeccion(s, imagen, 4, 0, false, false, false, ui::clWhite, false, 0.2);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::Polyline), 1);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::Ellipse), 0);
  s.datos.partes[2].material = "ficticio";
  DibujaSeccion(s, imagen, 2, 0, false, false, false, ui::clWhite, false, 0.2);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::Ellipse), 2);
}

TEST(DibujoSeccion, LaSeccionQuedaComoEstaba) {
  ui::Image imagen;
  dimensiona(imagen, 120, 80);
  for (double angulo : {0.0, 0.7}) {
    TSeccion s = seccion_mixta();
    const seccion antes = s.datos;
    DibujaSeccion(s, imagen, 0, angulo, true, true, true, ui::clWhite, true, 0.2);
    EXPECT_EQ(s.datos, antes) << angulo;
  }
}

TEST(DibujoSeccion, SoloFicticiaDejaFondoYEjes) {
  ui::Image imagen;
  dimensiona(imagen, 100, 100);
  TSeccion s;
  anade_rectangulo(s, 1, -1, -1, 2, 2).material = "ficticio";
  DibujaSeccion(s, imagen, 0, 0, false, true, false, ui::clYellow, true, 0.2);
  const ui::Canvas& c = *imagen.Canvas();
  EXPECT_EQ(cuenta(c, ui::Orden::Polyline), 0);
  EXPECT_EQ(c.Pixels(3, 3), ui::clYellow);
  EXPECT_TRUE(textos(c).empty());

  DibujaSeccion(s, imagen, 0, 0, false, true, true, ui::clWhite, true, 0.2);
  const ui::Canvas& e = *imagen.Canvas();
  EXPECT_EQ(cuenta(e, ui::Orden::Polyline), 0);
  EXPECT_EQ(cuenta(e, ui::Orden::Ellipse), 1);  // the dot at the origin
  EXPECT_EQ(cuenta(e, ui::Orden::FloodFill), 1);
  EXPECT_EQ(textos(e), (std::vector<std::string>{"y", "z"}));
  EXPECT_EQ(cuenta(e, ui::Orden::LineTo), 6);  // two arrows: shaft and two head strokes each
  // The dot and the arrows start at the origin of the section's own fit (the centre here).
  const auto flood = std::find_if(e.trazos().begin(), e.trazos().end(), [](const ui::Trazo& t) {
    return t.orden == ui::Orden::FloodFill;
  });
  EXPECT_EQ(flood->puntos[0], ui::Point(50, 50));
  EXPECT_EQ(flood->brocha.Color, ui::clSilver);
  EXPECT_EQ(e.Brush.Color, ui::clWhite);
  EXPECT_EQ(e.Pen.Color, ui::clBlack);
  EXPECT_TRUE(dentro(e));
}

// The z arrow points the way z grows on the picture, and the section's own axes draw z down the
// image: a bar at z 0.9 of a square from z 0 to 1 stands below the square's middle then, above it
// otherwise, on the side of the arrow's "z" each time.
TEST(DibujoSeccion, LaFlechaZApuntaHaciaDondeCreceZEnElDibujo) {
  ui::Image imagen;
  dimensiona(imagen, 100, 100);
  TSeccion s;
  anade_rectangulo(s, 1, -0.5, 0, 1, 1);
  anade_parte(s, u'P', 2, {{0, 0.9}}).diametro = 0.1;
  const auto primero = [](const ui::Canvas& c, auto es) {
    return *std::find_if(c.trazos().begin(), c.trazos().end(), es);
  };
  for (int caso = 0; caso < 3; ++caso) {
    SCOPED_TRACE(caso);
    const bool abajo = caso != 1;
    if (caso == 2)
      dibuja_seccion_ejes_propios(s, imagen, 0, true, true, 0.2);
    else
      DibujaSeccion(s, imagen, 0, 0, false, abajo, true, ui::clWhite, true, 0.2);
    const ui::Canvas& c = *imagen.Canvas();
    const ui::Trazo barra =
        primero(c, [](const ui::Trazo& t) { return t.orden == ui::Orden::Ellipse; });
    const ui::Trazo origen =
        primero(c, [](const ui::Trazo& t) { return t.orden == ui::Orden::FloodFill; });
    const ui::Trazo z = primero(
        c, [](const ui::Trazo& t) { return t.orden == ui::Orden::TextOut && t.texto == "z"; });
    const int y_barra = (barra.puntos[0].Y + barra.puntos[1].Y) / 2;
    EXPECT_EQ(y_barra > 50, abajo) << y_barra;  // the square's middle, z 0.5, is the centre
    EXPECT_EQ(z.puntos[0].Y > origen.puntos[0].Y, abajo);
    EXPECT_TRUE(dentro(c));
  }
}

TEST(DibujoSeccion, AjusteDeAnchoYSeccionSinDimensiones) {
  ui::Image imagen;
  dimensiona(imagen, 200, 100);
  TSeccion alta;
  anade_rectangulo(alta, 1, 0, 0, 1, 2);
  DibujaSeccion(alta, imagen, 0, 0, true, false, false, ui::clWhite, false, 0.1);
  EXPECT_EQ(imagen.Width, 50);
  EXPECT_TRUE(dentro(*imagen.Canvas()));

  // A section of one point: extents taken as 1, the width stays usable.
  dimensiona(imagen, 200, 100);
  TSeccion punto;
  anade_parte(punto, u'X', 1, {{0.3, 0.3}, {0.3, 0.3}});
  DibujaSeccion(punto, imagen, 0, 0, true, false, true, ui::clWhite, false, 0.2);
  EXPECT_GE(imagen.Width, 1);
  EXPECT_TRUE(dentro(*imagen.Canvas()));
}

TEST(DibujoSeccion, SeccionGiradaConEtiquetas) {
  ui::Image imagen;
  dimensiona(imagen, 100, 100);
  seccion s;
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  const seccion antes = s;
  // Code 0 first: no offset; code 2 centres; code 0 repeats the previous offset.
  DibujaSeccionGirada(imagen, s, {0, 1, 1, 0}, {0, 1, 0, 1}, {"ab", "cd", "ef", "x"}, 3,
                      {0, 2, 0, 9}, 0, false, false);
  EXPECT_EQ(s, antes);
  const ui::Canvas& c = *imagen.Canvas();
  EXPECT_EQ(textos(c), (std::vector<std::string>{"ab", "cd", "ef"}));
  const ui::Tamano t = c.TextExtent("cd");
  std::vector<ui::Punto> esquinas;
  for (const ui::Trazo& tr : c.trazos())
    if (tr.orden == ui::Orden::TextOut) esquinas.push_back(tr.puntos[0]);
  // z grows downwards: (0, 0) at the top left (15, 15), (1, 1) at (85, 85).
  EXPECT_EQ(esquinas[0], ui::Point(15, 15));
  EXPECT_EQ(esquinas[1], ui::Point(85 - t.cx / 2, 85 - t.cy / 2));
  EXPECT_EQ(esquinas[2], ui::Point(85 - t.cx / 2, 15 - t.cy / 2));
  EXPECT_EQ(c.Font.Name, "Sans Serif");

  // Turned a quarter: the labels turn with the picture, the font too.
  DibujaSeccionGirada(imagen, s, {1}, {0}, {"r"}, 1, {4}, std::acos(-1.0) / 2, true, false);
  EXPECT_EQ(imagen.Canvas()->Font.Orientation, -900);

  // A narrowed image holds the whole picture.
  dimensiona(imagen, 300, 100);
  seccion alta;
  anade_rectangulo(alta, 1, 0, 0, 1, 2);
  DibujaSeccionGirada(imagen, alta, {}, {}, {}, 0, {}, 0, false, true);
  EXPECT_EQ(imagen.Width, 50);
  EXPECT_TRUE(dentro(*imagen.Canvas()));
}

TEST(DibujoSeccion, FlechaFuerza) {
  ui::Image imagen;
  dimensiona(imagen, 100, 100);
  blanquea_imagen(imagen);
  dibuja_flecha_fuerza(imagen, 2, ui::clRed, true, 4, 1.5, "S", 30, 0.2, 0, 10, 0, 10, 0, 5, 10,
                       5);
  const ui::Canvas& c = *imagen.Canvas();
  EXPECT_EQ(cuenta(c, ui::Orden::LineTo), 3);  // the shaft and the two head strokes
  EXPECT_EQ(textos(c), std::vector<std::string>{"1.500"});
  EXPECT_EQ(c.Pen.Color, ui::clRed);
  EXPECT_EQ(c.Pen.Width, 2);
  // The shaft runs across the middle: second coordinates are negated, then fitted down the image.
  const ui::Trazo& eje = *std::find_if(c.trazos().begin(), c.trazos().end(),
                                       [](const ui::Trazo& t) {
                                         return t.orden == ui::Orden::LineTo;
                                       });
  EXPECT_EQ(eje.puntos[0], ui::Point(20, 50));
  EXPECT_EQ(eje.puntos[1], ui::Point(80, 50));

  blanquea_imagen(imagen);
  dibuja_flecha_fuerza(imagen, 1, ui::clBlack, false, 0, 0, "N", 30, 0.2, 0, 10, 0, 10, 0, 0, 10,
                       10);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::LineTo), 1);
  EXPECT_TRUE(textos(*imagen.Canvas()).empty());
}

// The diagrams turn the section through its file: a rectangle written and read back.
class DiagramasDibujoSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
    s.carpeta_seccion = sistema() + "\\";
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.CreaRectangular("HA-30", 0.3, 0.5);
    s.EscribeSeccionGolt(true, false);
    s.nombre_archivo = s.datos.nombre;
    ASSERT_TRUE(s.LeeArchivoSec(true, "", false, true));
    dimensiona(imagen, 200, 200);
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  TSeccion s;
  ui::Image imagen;
};

TEST_F(DiagramasDibujoSeccion, PerfilDeDeformaciones) {
  const seccion antes = s.datos;
  DibujaDiagramaDeformaciones(s, imagen, 0.1, 0.01, 0.4);
  EXPECT_EQ(s.datos, antes);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::LineTo), 4);
  EXPECT_TRUE(dentro(*imagen.Canvas()));

  // Without strain at either fibre only the base line is drawn.
  DibujaDiagramaDeformaciones(s, imagen, 0.1, 0.0, 0.0);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::LineTo), 1);
  EXPECT_EQ(s.datos, antes);
}

TEST_F(DiagramasDibujoSeccion, TensionesDelPlano) {
  const seccion antes = s.datos;
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  DibujaPlanoDeformacion(s, imagen, (zmin + zmax) / 2, -0.004, 0.0);
  EXPECT_EQ(s.datos, antes);
  const ui::Canvas& c = *imagen.Canvas();
  // Base line, 32 hatches and 31 links for a part as deep as the section.
  EXPECT_EQ(cuenta(c, ui::Orden::LineTo), 1 + 32 + 31);

  DibujaPlanoDeformacion(s, imagen, 0.2, 0.0, 0.0);
  EXPECT_EQ(cuenta(*imagen.Canvas(), ui::Orden::LineTo), 1);
}

TEST_F(DiagramasDibujoSeccion, PixelAMundo) {
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  DibujaDiagramaDeformaciones(s, imagen, 0.1, 0.01, 0.0);
  // The base line's lower end (0, zmax) maps back onto itself within a pixel.
  const ui::Trazo& base = *std::find_if(imagen.Canvas()->trazos().begin(),
                                        imagen.Canvas()->trazos().end(), [](const ui::Trazo& t) {
                                          return t.orden == ui::Orden::LineTo;
                                        });
  double y = 9, z = 9;
  ConviertePixelAMundo(s, imagen, base.puntos[1].X, base.puntos[1].Y, y, z);
  const double pixel = std::max(ymax - ymin, zmax - zmin) / (0.7 * 200);
  EXPECT_NEAR(y, 0.0, pixel);
  EXPECT_NEAR(z, zmax, pixel);

  ui::Image vacia;  // no size: no scale, the origin
  ConviertePixelAMundo(s, vacia, 5, 5, y, z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

}  // namespace
