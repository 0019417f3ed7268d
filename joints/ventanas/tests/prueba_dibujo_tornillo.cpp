// The plan drawing of a bolt: the display list of each mode for an M20 bolt.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "joints/tornillos.hpp"
#include "joints/ventanas/dibujo_tornillo.hpp"
#include "ui/color.hpp"
#include "ui/lienzo.hpp"

namespace {

using joints::TTornilloTR;

TEST(DibujoTornillo, LosModosDibujanAgujeroCabezaYHolguraEnRojo) {
  TTornilloTR t;
  t.d = 20;
  t.A = 314;
  t.As = 245;
  t.d0 = 22;
  t.s = 30;
  t.e = 33.53;
  t.mmin = 32;
  t.pmin = 60;
  // 1000 px per m: 1 px per mm; bolt at (100, 100) mm.
  const auto dibuja = [&](int modo) {
    ui::Image imagen;
    imagen.SetBounds(0, 0, 300, 300);
    joints::dibuja_tornillo(t, imagen, modo, 1000, 0, 0, 100, 100);
    std::vector<ui::Trazo> elipses, lineas;
    for (const ui::Trazo& tr : imagen.Canvas()->trazos()) {
      if (tr.orden == ui::Orden::Ellipse) elipses.push_back(tr);
      if (tr.orden == ui::Orden::LineTo) lineas.push_back(tr);
    }
    return std::tuple{elipses, lineas, imagen.Canvas()->Pen.Color, imagen.Canvas()->Brush.Style};
  };
  {
    const auto [elipses, lineas, pluma, brocha] = dibuja(0);
    ASSERT_EQ(elipses.size(), 1u);
    EXPECT_EQ(elipses[0].puntos[0].X, 89);  // d0/2 = 11 px
    EXPECT_EQ(elipses[0].puntos[1].X, 111);
    EXPECT_TRUE(lineas.empty());
  }
  {
    const auto [elipses, lineas, pluma, brocha] = dibuja(1);
    ASSERT_EQ(elipses.size(), 2u);
    EXPECT_EQ(elipses[0].puntos[0].X, 85);  // s
    EXPECT_EQ(elipses[1].puntos[0].X, 90);  // d
    ASSERT_EQ(lineas.size(), 6u);
    EXPECT_EQ(lineas[0].puntos[0].X, 117);  // from the unrotated corner, e/2 to the right
    EXPECT_EQ(lineas[0].puntos[0].Y, 100);
    EXPECT_EQ(lineas[5].puntos[1].X, 117);  // closed on it
    EXPECT_EQ(lineas[5].puntos[1].Y, 100);
  }
  {
    const auto [elipses, lineas, pluma, brocha] = dibuja(2);
    ASSERT_EQ(elipses.size(), 3u);
    EXPECT_EQ(elipses[2].puntos[0].X, 70);  // pmin = 60, the largest
    EXPECT_EQ(elipses[2].pluma.Color, ui::TColor{255});
    EXPECT_EQ(elipses[2].brocha.Style, ui::EstiloBrocha::bsClear);
    EXPECT_EQ(elipses[0].pluma.Color, ui::clBlack);
    EXPECT_EQ(pluma, ui::clBlack);
    EXPECT_EQ(brocha, ui::EstiloBrocha::bsSolid);
  }
  {
    const auto [elipses, lineas, pluma, brocha] = dibuja(3);
    EXPECT_TRUE(elipses.empty());
    EXPECT_TRUE(lineas.empty());
  }
}

}  // namespace
