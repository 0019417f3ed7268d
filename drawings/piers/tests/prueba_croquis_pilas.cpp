#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/croquis_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Sketch cell of the rows drawn here: reference point (10, 20), so x 10.05 … 11.70, y 20.05 … 20.45;
// its proportion with the unit added on each side: 2.65 / 1.40.
constexpr double kX0Croquis = 10.0;
constexpr double kY0Croquis = 20.0;
const double kCtCroquis = 2.65 / 1.40;

// A script line's fields after the command word (a quoted text keeps its quotes).
std::vector<std::string> campos_croquis(const std::string& linea) {
  std::vector<std::string> campos;
  std::string resto = linea.substr(linea.find(' ') + 1);
  for (std::size_t a = 0;;) {
    const std::size_t b = resto.find(',', a);
    campos.push_back(resto.substr(a, b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  return campos;
}

class PruebaCroquisPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    inicializa_atributos_pilas(atrib);
  }

  struct TramoCroquis {
    char codigo;
    double longitud, x1, y1, x2, y2;
  };

  // The script lines of a bar's parts drawn in the cell, all from the bar's box.
  std::vector<std::string> dibuja(double izq, double inf, double der, double sup,
                                  const std::vector<TramoCroquis>& tramos) {
    return lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      for (const TramoCroquis& t : tramos)
        dibuja_tramo_croquis_pilas(f, atrib, izq, inf, der, sup, t.codigo, t.longitud, t.x1, t.y1,
                                   t.x2, t.y2, kX0Croquis, kY0Croquis);
    });
  }

  Reg_AtribDXF atrib;
};

}  // namespace

TEST(CroquisPilas, EscalaEntreCajas) {
  // Source 10 … 20 by 5 … 10 onto 0 … 4 by 0 … 2: both factors 0.4.
  define_escala_croquis_pilas(2.0, 4.0, 0.0, 0.0, 10.0, 20.0, 5.0, 10.0);
  EXPECT_DOUBLE_EQ(escala_x_croquis_pilas(15.0), 2.0);
  EXPECT_DOUBLE_EQ(escala_y_croquis_pilas(10.0), 2.0);
  // A zero source extent keeps the factor at 1: only the origins move.
  define_escala_croquis_pilas(2.0, 4.0, 1.0, 3.0, 7.0, 7.0, 7.0, 7.0);
  EXPECT_DOUBLE_EQ(escala_x_croquis_pilas(7.5), 3.5);
  EXPECT_DOUBLE_EQ(escala_y_croquis_pilas(9.0), 3.0);
}

TEST(CroquisPilas, AjusteDeProporcionConLaUnidadAnadida) {
  struct Caso {
    double izq, inf, der, sup;              // source box
    double d_izq, d_inf, d_der, d_sup;      // target box
    double e_izq, e_inf, e_der, e_sup;      // fitted source box
  };
  const double alto = 3.0 / kCtCroquis;  // a 3 x 1 box made as tall as the cell's proportion asks
  const double ancho = 4.0 * kCtCroquis;
  const Caso casos[] = {
      // Too wide: taller about its centre.
      {0, 0, 3, 1, 10.05, 20.05, 11.70, 20.45, 0, 0.5 - alto / 2, 3, 0.5 + alto / 2},
      // Too tall: wider about its centre.
      {0, 0, 1, 4, 10.05, 20.05, 11.70, 20.45, 0.5 - ancho / 2, 0, 0.5 + ancho / 2, 4},
      // Target 1 x 0 is proportion 2 with the unit added: a 4 x 2 box already fits.
      {0, 0, 4, 2, 0, 0, 1, 0, 0, 0, 4, 2},
      // A flat box keeps its zero height.
      {0, 3, 5, 3, 10.05, 20.05, 11.70, 20.45, 0, 3, 5, 3},
  };
  for (const Caso& c : casos) {
    double izq = c.izq, inf = c.inf, der = c.der, sup = c.sup;
    ajusta_proporcion_croquis_pilas(izq, inf, der, sup, c.d_izq, c.d_inf, c.d_der, c.d_sup);
    EXPECT_NEAR(izq, c.e_izq, 1e-12) << c.der << "x" << c.sup;
    EXPECT_NEAR(inf, c.e_inf, 1e-12) << c.der << "x" << c.sup;
    EXPECT_NEAR(der, c.e_der, 1e-12) << c.der << "x" << c.sup;
    EXPECT_NEAR(sup, c.e_sup, 1e-12) << c.der << "x" << c.sup;
  }
}

TEST_F(PruebaCroquisPilas, BarraRectaHorizontalSinAltura) {
  // A straight bar of 5 m along x: the box has no height, so y is scaled 1:1 onto the cell's
  // bottom and x spans the cell's width. Its length below it (code A), a negative length as its
  // absolute value.
  const auto l = dibuja(0, 0, 5, 0, {{'A', -5.0, 0, 0, 5, 0}});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].rfind("LINE 10.0500,20.0500,0.0000,11.7000,20.0500,0.0000,", 0), 0u) << l[0];
  // "5.00" is 4 x 0.08 wide: centred at 10.875, 0.08 + 0.04 below the bar.
  EXPECT_EQ(l[1].rfind("TEXT 10.7150,19.9300,\"5.00\",0.0000,0.0800,1.0000,0,1,", 0), 0u) << l[1];
}

TEST_F(PruebaCroquisPilas, BarraEnLConSusLongitudes) {
  // Leg of 1 m down the left (code I), 3 m along the bottom (code A). The 3 x 1 box is made
  // 3 / ct tall, so kx = 0.55 and ky = 0.4 ct / 3; the bottom lies (alto - 1) / 2 ky above the
  // cell's bottom.
  atrib.AlturaTexto = 0.18;
  atrib.AnguloTexto = 30.0;
  const auto l = dibuja(0, 0, 3, 1, {{'I', 1.0, 0, 1, 0, 0}, {'A', 3.0, 0, 0, 3, 0}});
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].rfind("LINE 10.0500,20.3762,0.0000,10.0500,20.1238,0.0000,", 0), 0u) << l[0];
  // The vertical leg's length at 90 degrees, to its left: (mx - h / 2, my - w / 2).
  EXPECT_EQ(l[1].rfind("TEXT 10.0100,20.0900,\"1.00\",90.0000,0.0800,", 0), 0u) << l[1];
  EXPECT_EQ(l[2].rfind("LINE 10.0500,20.1238,0.0000,11.7000,20.1238,0.0000,", 0), 0u) << l[2];
  EXPECT_EQ(l[3].rfind("TEXT 10.7150,20.0038,\"3.00\",0.0000,0.0800,", 0), 0u) << l[3];
  // The caller's text height and angle come back; the sketch leaves colour and line type 1.
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.18);
  EXPECT_DOUBLE_EQ(atrib.AnguloTexto, 30.0);
  EXPECT_EQ(atrib.Entero2, 1);
  EXPECT_EQ(atrib.Entero4, 1);
}

TEST_F(PruebaCroquisPilas, CercoCircularEnElCentroDeLaCelda) {
  // A round hoop of 0.8 (code X) given by its diameter: a circle of the record's radius at the
  // cell's middle and its length below, as for code A, to the millimetre (2 pi 0.4 = 2.5133) as
  // the schedule lists every segment that is not a whole centimetre.
  atrib.Radio = 0.15;
  const auto l = dibuja(0, 0, 0.8, 0.8, {{'X', 2.51327, 0, 0.4, 0.8, 0.4}});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].rfind("CIRCLE 10.8750,20.2500,0.0000,0.1500,", 0), 0u) << l[0];
  EXPECT_EQ(l[1].rfind("TEXT 10.6750,20.1300,\"2.513\",0.0000,0.0800,", 0), 0u) << l[1];
}

TEST_F(PruebaCroquisPilas, PosicionDelTextoSegunElCodigo) {
  // One horizontal part through the middle of a 4 x 2 box (fitted 4 / ct tall): mapped from
  // (10.05, 20.25) to (11.70, 20.25). Text "4.00": w = 0.32, h = 0.08.
  struct Caso {
    char codigo;
    const char* inicio;
  };
  const Caso casos[] = {{'S', "TEXT 10.7150,20.2900,"},
                        {'D', "TEXT 10.9950,20.0900,"},
                        {'I', "TEXT 10.8350,20.0900,"},
                        {'A', "TEXT 10.7150,20.1300,"}};
  for (const Caso& c : casos) {
    const auto l = dibuja(0, 0, 4, 2, {{c.codigo, 4.0, 0, 1, 4, 1}});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].rfind(c.inicio, 0), 0u) << c.codigo << ": " << l[1];
  }
  // Z: the line alone.
  const auto z = dibuja(0, 0, 4, 2, {{'Z', 4.0, 0, 1, 4, 1}});
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].rfind("LINE ", 0), 0u);
}

TEST_F(PruebaCroquisPilas, TextoAlLargoDeUnTramoInclinado) {
  // Code N on the diagonal of a 3 x 1 box: the text runs at the mapped part's angle, centred on
  // its midpoint and 0.04 off it.
  const auto l = dibuja(0, 0, 3, 1, {{'N', 3.16, 0, 0, 3, 1}});
  ASSERT_EQ(l.size(), 2u);
  // Mapped: dx = 3 kx = 1.65, dy = 1 ky = 0.4 ct / 3; the midpoint (1.5, 0.5) is the cell's middle.
  const double a = std::atan((0.4 * kCtCroquis / 3.0) / 1.65);
  const auto texto = campos_croquis(l[1]);
  EXPECT_EQ(texto[2], "\"3.16\"");
  EXPECT_NEAR(std::stod(texto[3]), a * 180.0 / std::numbers::pi, 1e-4);
  const double w = 0.32;
  const double cx = std::stod(texto[0]) + w / 2.0 * std::cos(a) + 0.04 * std::sin(a);
  const double cy = std::stod(texto[1]) + w / 2.0 * std::sin(a) - 0.04 * std::cos(a);
  EXPECT_NEAR(cx, 10.875, 1e-4);
  EXPECT_NEAR(cy, 20.25, 1e-4);
}
