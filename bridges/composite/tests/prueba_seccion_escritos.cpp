// The section writers byte for byte against their layouts (rows written out by hand from the
// formulas of the header), and the interior geometry of a section built here part by part.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/escritos_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_seccion.hpp"

namespace {

// Half a slab: the writers double its widths, so b1 = 600 comes out as 1200. Outwards from the
// axis, depth e2 holds up to b2, slopes to e1 at b3, stays at e1 for b4 more (200 to 250) and
// thins to e3 at b1. The level cota is not set here; a slab lying lower must set it itself.
parte_mixta seccion_losa(double e1, double e2, double e3) {
  parte_mixta p;
  p.tipo = "HO";
  p.resistencia = 350;
  p.modulo = 300416;
  p.b1 = 600;
  p.b2 = 150;
  p.b3 = 200;
  p.b4 = 50;
  p.e1 = e1;
  p.e2 = e2;
  p.e3 = e3;
  p.ancho = p.b1;
  p.altura = e1;
  return p;
}

parte_mixta seccion_chapa(int clase, double ancho, double altura, double cota, double tangente,
                          double x0) {
  parte_mixta p;
  p.tipo = "AE";
  p.resistencia = 3550;
  p.clase = clase;
  p.espesor = ancho;
  p.ancho = ancho;
  p.altura = altura;
  p.cota = cota;
  p.angulo = std::atan(tangente);
  p.desplazamiento = x0;
  return p;
}

// In a reinforcement part ancho is the area of one bar and altura the number of bars, not a depth.
// The doubled total is 2 · 10 · 1.13 = 22.60, the figure both writers below must give.
parte_mixta seccion_armadura() {
  parte_mixta p;
  p.tipo = "RP";
  p.resistencia = 5100;
  p.ancho = 1.13;
  p.altura = 10;
  p.cota = 5;
  return p;
}

// The last line gets its CR LF too, and an empty list gives an empty string, which is how a case
// expects nothing to be written.
std::string seccion_crlf(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

// The centroid is divided by 100, the area by 10^4 and the inertias by 10^6: 2 · 5000 / 10^4 =
// 1.00 and 2 · 2.5e6 / 10^6 = 5.00, while 3e6 stays 3.00.
TEST_F(seccion_Prueba, TheResRowsDoubleAreaAndIyOnly) {
  seccion_mixta s;
  s.cdg = 123.456;
  s.area = 5000;
  s.inercia_y = 2.5e6;
  s.inercia_z = 3e6;
  s.inercia_torsion = 4e6;
  EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) { escribe_caracteristicas_seccion_res(f, s, 7); }),
            seccion_crlf({"", "        7      1.23      1.00      5.00      3.00      4.00"}));
  // Both calls write to one file, so this also checks that each row brings its own blank line; the
  // flag picks the ending, true for "ini" and false for "fin".
  EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) {
              escribe_caracteristicas_seccion_res_fase(f, s, 3, 12, true);
              escribe_caracteristicas_seccion_res_fase(f, s, 3, 12, false);
            }),
            seccion_crlf({"", "        3  12      1.23      1.00      5.00      3.00      4.00\tini",
                          "", "        3  12      1.23      1.00      5.00      3.00      4.00\tfin"}));
}

// Only the half section from x = 0 is drawn, with depths as negative ordinates. Parts are numbered
// from 1, and n_partes must agree with those filled.
TEST_F(seccion_Prueba, TheMixScriptDrawsSlabPlateAndBars) {
  seccion_mixta s;
  s.n_partes = 3;
  s.partes[1] = seccion_losa(30, 25, 20);
  s.partes[2] = seccion_chapa(1, 2, 250, 32, 0.1, 190);
  s.partes[3] = seccion_armadura();
  EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) { escribe_seccion_mix(s, f); }),
            seccion_crlf({"L 'cm' Q T",
                          "S",
                          "T /",
                          "     0.000     0.000 /",
                          "   600.000     0.000 /",
                          "   600.000   -20.000 /",
                          "   250.000   -30.000 /",
                          "   200.000   -30.000 /",
                          "   150.000   -25.000 /",
                          "     0.000   -25.000 M 'H350'",
                          "",
                          "T /",
                          "   190.000   -32.000 /",
                          "   165.000  -282.000 /",
                          "   167.000  -282.000 /",
                          "   192.000   -32.000 M 'AE355'",
                          "",
                          "* B 'B1'",
                          // The bars at their level yo = 5, not at yo + bars/2 = 10.
                          "L      0.000    -5.000     1.130    -5.000    22.600 M 'AEH500'",
                          "*"}));
}

TEST_F(seccion_Prueba, TheConcreteRecordsFollowTheDepthsOfThePart) {
  const std::string cabeza = "  300416     3.0   28.00    0.00   300   1";
  struct Caso {
    const char* nombre;
    double e1, e2, e3;
    std::vector<std::string> lineas;
  };
  // The leading digit is the number of layers, each given as top width, bottom width and height;
  // the heights add up to e1. Where the haunch begins, the central gap leaves the width: in the e1
  // > e2 > e3 case, 850 − 2 · 150 = 550 at depth 25, narrowing to 2 · b4 = 100.
  const std::vector<Caso> casos = {
      {"e1 = e2 = e3", 30, 30, 30, {"1" + cabeza, "1200.0  1200.0    30.0"}},
      {"e1 = e2, e3 thinner", 30, 30, 20,
       {"2" + cabeza, "1200.0  1200.0    20.0", "1200.0   500.0    10.0"}},
      {"e1 = e3 > e2", 30, 20, 30,
       {"2" + cabeza, "1200.0  1200.0    20.0", "1200.0   800.0    10.0"}},
      {"e1 > e2 = e3", 30, 20, 20,
       {"2" + cabeza, "1200.0  1200.0    20.0", "1200.0   100.0    10.0"}},
      // W = 2 (200 + 50 + 350/10 · 5) = 850
      {"e1 > e2 > e3", 30, 25, 20,
       {"3" + cabeza, "1200.0  1200.0    20.0", "1200.0   850.0     5.0", "550.0   100.0     5.0"}},
      // V = 2 (600 - 150 - 50/10 · 5) = 850
      {"e1 > e3 > e2", 30, 20, 25,
       {"3" + cabeza, "1200.0  1200.0    20.0", "900.0   850.0     5.0", "850.0   100.0     5.0"}},
      {"e1 below e2: nothing", 20, 30, 30, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const parte_mixta p = seccion_losa(c.e1, c.e2, c.e3);
    EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) { escribe_hormigon_vasmo(f, p, 28.0); }),
              seccion_crlf(c.lineas));
  }
  // The rectangle writer ignores e2 and e3: this slab would need three layers above, yet gives one
  // of full width and depth e1.
  const parte_mixta p = seccion_losa(30, 25, 20);
  EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) { escribe_rectangulo_vasmo(f, p, 28.0); }),
            seccion_crlf({"1" + cabeza, "1200.0  1200.0    30.0"}));
}

TEST_F(seccion_Prueba, AReinforcementLineJoinsByItsDepth) {
  // This global is the 3 in the second formula below, (3 + 1) · 0.25; the p4 of that call is 10.
  NumeroFasesMetalicas = 3;
  const parte_mixta p = seccion_armadura();
  // cota 5 not less than p4 = 3: z = p2 + 1; else (3 + 1)·0.25 - 0.5 + 1 + 2.
  EXPECT_EQ(seccion_escrito([&](TArchivoTexto& f) {
              escribe_acero_vasmo(f, p, 0.5, 40.0, 2.0, 3.0);
              escribe_acero_vasmo(f, p, 0.5, 40.0, 2.0, 10.0);
            }),
            // y = yo = 5: the layer's level (yo + bars/2 = 10 would take its 10 bars as a depth).
            seccion_crlf({"41.00    5.00   22.60", "3.50    5.00   22.60"}));
}

TEST(seccion_Geometria, TheNineInteriorValuesInTheirOrder) {
  seccion_mixta s;
  s.n_partes = 5;
  s.partes[1] = seccion_losa(30, 25, 20);
  s.partes[2] = seccion_chapa(1, 2, 250, 32, 0.1, 190);
  s.partes[3] = seccion_chapa(2, 200, 3, 282, 0, 0);
  s.partes[4] = seccion_chapa(4, 40, 2, 275, 0, 50);
  // The bottom slab has a depth of its own, 25 against 30 on top, so that the two thicknesses,
  // 0.25 and 0.3, cannot be confused in the result.
  parte_mixta fondo = seccion_losa(25, 25, 25);
  fondo.b1 = 180;
  fondo.b2 = fondo.b3 = fondo.b4 = 0;
  fondo.cota = 290;
  s.partes[5] = fondo;
  // Lengths come back divided by 100. Plate 4 ends at 275 + 2 = 277, above plate 3 at 285, so 2.77
  // shows that the last plate counts and not the deepest.
  const std::array<double, 9> g = calcula_geometria_seccion_intermedia(s);
  // Top width, web centres 2 (200 + 25), edge and web thickness, depth to the bottom plates (the
  // last of kinds 2 to 4), web tangent, bottom width 2 (200 + 40), bottom slab, 0.
  const std::array<double, 9> esperada = {12.0, 4.5, 0.2, 0.3, 2.77, 0.1, 4.8, 0.25, 0.0};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(g[i], esperada[i], 1e-12) << i;
}

}  // namespace
