// The labels of the longitudinal bar layers of a deck cross-section, checked on the CDL lines
// against hand sketches of a level section (top-face angle 0, so a corner offset D(P; u, v) is
// (x + u, y + v)): the dots, the description, the mark in its circle, the underline and the two
// leaders of each layer kind, then the whole section read from the project data file.
//
// The section (outline points P1..P10, m): P1 (0, 0) and P2 (12, 0) the top face; P3 (12, -0.45)
// and P10 (0, -0.45) the tips' undersides; P4 (10, -0.45) and P9 (2, -0.45) the cantilever roots;
// P5 (10, -0.55) and P8 (2, -0.55); P6 (10, -1.2) and P7 (2, -1.2) the bottom corners (vertical
// webs). Cantilever roots r1 = 2, r2 = 10.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/rotulos_armadura_seccion_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

// The outline of the section above, P1..P10.
constexpr double kRotuloX[11] = {0, 0, 12, 12, 10, 10, 10, 2, 2, 2, 0};
constexpr double kRotuloY[11] = {0, 0, 0, -0.45, -0.45, -0.55, -1.2, -1.2, -0.55, -0.45, -0.45};

// The attribute tails every label entity carries (I2 = I4 = I7 = 1; texts R2 0.1, R3 1.0).
const std::string kColaCirculoRotulo = ",0,1,0,1,0,0,1,0";
const std::string kColaLineaRotulo = ",0.0000,1,0,1,0,0,1,0";
const std::string kColaTextoRotulo = ",0.0000,0.1000,1.0000,0,1,0,0,0,0,1";

std::string circulo_rotulo(const char* x, const char* y, const char* r) {
  return std::string("CIRCLE ") + x + "," + y + ",0.0000," + r + kColaCirculoRotulo;
}
std::string linea_rotulo(const char* x1, const char* y1, const char* x2, const char* y2) {
  return std::string("LINE ") + x1 + "," + y1 + ",0.0000," + x2 + "," + y2 + kColaLineaRotulo;
}
std::string texto_rotulo(const char* x, const char* y, const std::string& texto) {
  return std::string("TEXT ") + x + "," + y + "," + texto + kColaTextoRotulo;
}

class PruebaRotulosArmaduraSeccion : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    cdl.asigna(sistema("r.cdl"));
    ASSERT_TRUE(cdl.crea());
    // The point record holds the outline in its own order: point 1, then P10 down to P2.
    simbolos->x[1] = kRotuloX[1];
    simbolos->y[1] = kRotuloY[1];
    for (int k = 2; k <= 10; ++k) {
      simbolos->x[12 - k] = kRotuloX[k];
      simbolos->y[12 - k] = kRotuloY[k];
    }
    luces->longitud_total = 60.0;
  }
  // The script's lines, in UTF-8 (the diameter sign as Ø).
  std::vector<std::string> lineas_rotulo() {
    cdl.cierra();
    std::vector<std::string> r;
    for (const std::string& l : lineas_host(host("r.cdl"))) r.push_back(cp1252_a_utf8(l));
    return r;
  }
  // Each block: a count of two stretches of 30 m, the second with mark `marca` and "í20".
  static std::vector<std::string> bloque_rotulo(const std::string& cabecera,
                                                const std::string& marca) {
    return {cabecera, "2", "1 í16 30.00", marca + " í20 30.00"};
  }
  void dibuja_seccion_rotulo(double abscisa, int codigo, double& x0, double& y0) {
    dibuja_armadura_longitudinal_seccion(cdl, atrib, cx, cy, *simbolos, x0, y0, abscisa, lista,
                                         *luces, codigo, 2.0, 10.0);
  }

  TArchivoTexto cdl;
  Reg_AtribDXF atrib;
  TContornoSeccion cx, cy;
  Reg_ListaBarras lista;
  std::unique_ptr<Reg_Simbolos> simbolos = std::make_unique<Reg_Simbolos>();
  std::unique_ptr<Reg_LucesTablero> luces = std::make_unique<Reg_LucesTablero>();
};

// A left cantilever top layer with the section code 0, line by line: dots two covers inside the
// top face at x1 and r1, the label point 0.9 above their midpoint (1.0, -0.06), the description
// ending there, the mark circled 0.2 before it, the underline and the leaders to 0.01 above each
// dot.
TEST_F(PruebaRotulosArmaduraSeccion, CapaSuperiorLineaALinea) {
  TPuntoFinCapa anterior;
  dibuja_rotulo_capa_superior(cdl, atrib, 0.0, 2.0, 2.0, -0.45, 12.0, 0.0, 0.0, 0, "Arm-7", "í16",
                              "7", anterior);
  EXPECT_EQ(lineas_rotulo(), (std::vector<std::string>{
                                 circulo_rotulo("0.0600", "-0.0600", "0.0200"),
                                 circulo_rotulo("1.9400", "-0.0600", "0.0200"),
                                 texto_rotulo("0.7000", "0.8900", "`Ø16`"),
                                 circulo_rotulo("0.5000", "0.8400", "0.1700"),
                                 texto_rotulo("0.4500", "0.7900", "\"7\""),
                                 linea_rotulo("0.7000", "0.8400", "1.0000", "0.8400"),
                                 linea_rotulo("1.0000", "0.8400", "0.0600", "-0.0500"),
                                 linea_rotulo("1.0000", "0.8400", "1.9400", "-0.0500"),
                             }));
  EXPECT_TRUE(anterior.dibujado);
  EXPECT_DOUBLE_EQ(anterior.x, 1.94);
}

// Bottom and lateral layers, line by line (marks of one and two characters, descriptions of
// three): C and I end at the label point with the mark before them, D reads away from it with the
// mark after it; the bottom offset is 1.5 (2.5 with the section code 1), the lateral 1.0 and a
// vertical left web is labelled on its left.
TEST_F(PruebaRotulosArmaduraSeccion, CapasInferioresYLateralesLineaALinea) {
  // Central bottom P7-P6, code 0: dots (3.06, -1.14) and (8.94, -1.14), label point (6, -2.64).
  dibuja_rotulo_capa_inferior(cdl, atrib, 3.0, -1.2, 9.0, -1.2, 'C', 0, 0.0, "í12", "5");
  // Right cantilever bottom P4-P3, code 1: dots (10.06, -0.39), (11.94, -0.39), label point
  // (11, -2.89); the text starts 0.1 after it, the mark after the text.
  dibuja_rotulo_capa_inferior(cdl, atrib, 10.0, -0.45, 12.0, -0.45, 'D', 1, 0.0, "í12", "9");
  // Left web P9-P7, vertical: angle pi/2, dots (2.06, -0.51), (2.06, -1.2), label point
  // (1.06, -0.855) outside the web.
  dibuja_rotulo_capa_lateral(cdl, atrib, 2.0, -0.45, 2.0, -1.2, 'I', 0, 0.0, "í20", "14");
  // Right web P4-P6, vertical: dots (9.94, -0.45), (9.94, -1.2), label point (10.94, -0.825).
  dibuja_rotulo_capa_lateral(cdl, atrib, 10.0, -0.45, 10.0, -1.2, 'D', 0, 0.0, "í20", "14");
  EXPECT_EQ(lineas_rotulo(), (std::vector<std::string>{
                                 circulo_rotulo("3.0600", "-1.1400", "0.0200"),
                                 circulo_rotulo("8.9400", "-1.1400", "0.0200"),
                                 texto_rotulo("5.7000", "-2.6300", "`Ø12`"),
                                 circulo_rotulo("5.5000", "-2.6400", "0.1700"),
                                 texto_rotulo("5.4500", "-2.6900", "\"5\""),
                                 linea_rotulo("5.7000", "-2.6400", "6.0000", "-2.6400"),
                                 linea_rotulo("6.0000", "-2.6400", "3.0600", "-1.1300"),
                                 linea_rotulo("6.0000", "-2.6400", "8.9400", "-1.1300"),

                                 circulo_rotulo("10.0600", "-0.3900", "0.0200"),
                                 circulo_rotulo("11.9400", "-0.3900", "0.0200"),
                                 texto_rotulo("11.1000", "-2.8800", "`Ø12`"),
                                 circulo_rotulo("11.6000", "-2.8900", "0.1700"),
                                 texto_rotulo("11.5500", "-2.9400", "\"9\""),
                                 linea_rotulo("11.4000", "-2.8900", "11.0000", "-2.8900"),
                                 linea_rotulo("11.0000", "-2.8900", "10.0600", "-0.3800"),
                                 linea_rotulo("11.0000", "-2.8900", "11.9400", "-0.3800"),

                                 circulo_rotulo("2.0600", "-0.5100", "0.0200"),
                                 circulo_rotulo("2.0600", "-1.2000", "0.0200"),
                                 texto_rotulo("0.7600", "-0.7850", "`Ø20`"),
                                 circulo_rotulo("0.5600", "-0.8550", "0.1700"),
                                 texto_rotulo("0.4600", "-0.9050", "\"14\""),
                                 linea_rotulo("0.7600", "-0.8550", "1.0600", "-0.8550"),
                                 linea_rotulo("1.0600", "-0.8550", "2.0600", "-0.5000"),
                                 linea_rotulo("1.0600", "-0.8550", "2.0600", "-1.1900"),

                                 circulo_rotulo("9.9400", "-0.4500", "0.0200"),
                                 circulo_rotulo("9.9400", "-1.2000", "0.0200"),
                                 texto_rotulo("10.9400", "-0.6550", "`Ø20`"),
                                 circulo_rotulo("11.4400", "-0.7250", "0.1700"),
                                 texto_rotulo("11.3400", "-0.7750", "\"14\""),
                                 linea_rotulo("11.2400", "-0.8250", "10.9400", "-0.8250"),
                                 linea_rotulo("10.9400", "-0.8250", "9.9400", "-0.4400"),
                                 linea_rotulo("10.9400", "-0.8250", "9.9400", "-1.1900"),
                             }));
}

// The dots of the three top layers with the section code 1: each end dot over its corner point
// (the left layer over its root P9, the central over P4), the right layer's over x2; the central
// and right layers start 0.05 after the previous end dot; a central layer with no left layer
// before it starts from its own start.
TEST_F(PruebaRotulosArmaduraSeccion, CapasSuperioresEncadenadasConCodigoDeSeccion) {
  TPuntoFinCapa anterior;
  dibuja_rotulo_capa_superior(cdl, atrib, 0.0, 2.0, 2.0, -0.45, 12.0, 0.0, 0.0, 1, "Arm-7", "í16",
                              "7", anterior);
  dibuja_rotulo_capa_superior(cdl, atrib, 2.0, 10.0, 10.0, -0.45, 12.0, 0.0, 0.0, 1, "Arm-11",
                              "í16", "11", anterior);
  dibuja_rotulo_capa_superior(cdl, atrib, 10.0, 12.0, 12.0, -0.45, 12.0, 0.0, 0.0, 1, "Arm-8",
                              "í16", "8", anterior);
  TPuntoFinCapa ninguna;
  dibuja_rotulo_capa_superior(cdl, atrib, 2.0, 10.0, 10.0, -0.45, 12.0, 0.0, 0.0, 1, "Arm-11",
                              "í16", "11", ninguna);
  std::vector<std::string> puntos;
  for (const std::string& l : lineas_rotulo()) {
    if (l.find(",0.0200,") != std::string::npos) puntos.push_back(l);
  }
  EXPECT_EQ(puntos, (std::vector<std::string>{
                        circulo_rotulo("0.0600", "-0.0600", "0.0200"),
                        circulo_rotulo("1.9700", "-0.0600", "0.0200"),
                        circulo_rotulo("2.0200", "-0.0600", "0.0200"),
                        circulo_rotulo("9.9700", "-0.0600", "0.0200"),
                        circulo_rotulo("10.0200", "-0.0600", "0.0200"),
                        circulo_rotulo("11.9400", "-0.0600", "0.0200"),
                        circulo_rotulo("2.0600", "-0.0600", "0.0200"),
                        circulo_rotulo("9.9700", "-0.0600", "0.0200"),
                    }));
}

// A sloped bottom layer: the label point lies 1.5 from the dots' midpoint square to the layer and
// below it, its leaders end 0.01 above the dots, and a top label is written at the top face's
// angle.
TEST_F(PruebaRotulosArmaduraSeccion, CapaInclinadaRotuloEnEscuadra) {
  dibuja_rotulo_capa_inferior(cdl, atrib, 0.0, -0.25, 2.0, -0.45, 'I', 0, 0.0, "í12", "4");
  TPuntoFinCapa anterior;
  const double k = std::atan(0.1);  // top face rising 1 in 10
  dibuja_rotulo_capa_superior(cdl, atrib, 0.0, 2.0, 2.0, -0.45, 12.0, 0.0, k, 0, "Arm-7", "í16",
                              "7", anterior);
  const std::vector<std::string> ls = lineas_rotulo();
  ASSERT_EQ(ls.size(), 16u);
  double ax, ay, bx, by, lx, ly, px, py, z, r;
  ASSERT_EQ(std::sscanf(ls[0].c_str(), "CIRCLE %lf,%lf,%lf,%lf", &ax, &ay, &z, &r), 4);
  ASSERT_EQ(std::sscanf(ls[1].c_str(), "CIRCLE %lf,%lf,%lf,%lf", &bx, &by, &z, &r), 4);
  ASSERT_EQ(std::sscanf(ls[6].c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &lx, &ly, &z, &px, &py), 5);
  EXPECT_NEAR(px, ax, 1e-4);
  EXPECT_NEAR(py, ay + 0.01, 1e-4);
  const double mx = (ax + bx) / 2 - lx, my = (ay + by) / 2 - ly;
  EXPECT_NEAR(std::hypot(mx, my), 1.5, 2e-4);
  // Square to the layer inside the covers, from (0.03, -0.22) to (1.97, -0.42).
  EXPECT_NEAR(mx * 1.94 + my * -0.2, 0.0, 2e-4);
  EXPECT_GT(my, 0.0);  // below it
  EXPECT_LT(by, ay);   // the layer falls to the root
  EXPECT_NE(ls[2].find(",0.0000,0.1000,1.0000,"), std::string::npos);   // bottom texts level
  EXPECT_NE(ls[10].find(",5.7106,0.1000,1.0000,"), std::string::npos);  // atan(0.1) in degrees
}

// The whole section from the data file: the eight layers in order (their marks, from the stretch
// holding the abscissa 40), two dots a layer, the outline moved by the drawing origin, and the
// origin left at the middle of the top face.
TEST_F(PruebaRotulosArmaduraSeccion, SeccionCompletaOchoCapasEnOrden) {
  std::vector<std::string> datos;
  for (const auto& [cabecera, marca] : std::vector<std::pair<std::string, std::string>>{
           {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP", "17"},
           {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "21"},
           {"**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP", "18"},
           {"**TORSION_LATERAL_LONGITUDINAL_SUP", "19"},
           {"**VOLADIZO_IZQUIERDO_CARA_INFERIOR_LONGITUDINAL_SUP", "14"},
           {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "15"},
           {"**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP", "16"}}) {
    for (const std::string& l : bloque_rotulo(cabecera, marca)) datos.push_back(l);
  }
  datos.emplace_back("**FIN");
  escribe_lineas_tablero("obra.dat", datos);

  double x0 = 0.0, y0 = -5.0;
  dibuja_seccion_rotulo(40.0, 0, x0, y0);
  EXPECT_DOUBLE_EQ(x0, 6.0);
  EXPECT_DOUBLE_EQ(y0, -5.0);
  const std::vector<std::string> ls = lineas_rotulo();
  std::vector<std::string> marcas;
  int puntos = 0, descripciones = 0, lineas = 0;
  for (const std::string& l : ls) {
    if (l.find(",0.0200,") != std::string::npos) ++puntos;
    if (l.find("`Ø20`") != std::string::npos) ++descripciones;
    if (l.rfind("LINE ", 0) == 0) ++lineas;
    const auto p = l.find(",\"");
    if (l.rfind("TEXT ", 0) == 0 && p != std::string::npos) {
      marcas.push_back(l.substr(p + 2, l.find('"', p + 2) - p - 2));
    }
  }
  EXPECT_EQ(marcas, (std::vector<std::string>{"17", "21", "18", "14", "15", "16", "19", "19"}));
  EXPECT_EQ(puntos, 16);
  EXPECT_EQ(descripciones, 8);
  EXPECT_EQ(lineas, 24);
  ASSERT_FALSE(ls.empty());
  EXPECT_EQ(ls[0], circulo_rotulo("0.0600", "-5.0600", "0.0200"));  // moved by y0
  EXPECT_TRUE(std::filesystem::exists(host("ptosxy.txt")));
}

// Without any layer block nothing is drawn but the origin still moves; a block whose stretches end
// before the section gets no label, its stretch search's memo line stays; a block counting more
// bar lines than the list holds ends the run with the red line naming the limit.
TEST_F(PruebaRotulosArmaduraSeccion, SinBloquesTramoQueNoLlegaYCuentaExcesiva) {
  escribe_lineas_tablero("obra.dat", {"**OTRO", "1", "**FIN"});
  double x0 = 0.0, y0 = 0.0;
  dibuja_seccion_rotulo(40.0, 0, x0, y0);
  EXPECT_DOUBLE_EQ(x0, 6.0);
  EXPECT_DOUBLE_EQ(y0, 0.0);

  std::vector<std::string> datos =
      bloque_rotulo("**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "15");
  datos.emplace_back("**FIN");
  escribe_lineas_tablero("obra.dat", datos);
  x0 = 0.0;
  dibuja_seccion_rotulo(70.0, 0, x0, y0);
  EXPECT_TRUE(memo_tiene_tablero("Long.total armaduras 60.0000 x seccion 70.0000"));
  EXPECT_EQ(x0, 6.0);

  escribe_lineas_tablero("obra.dat",
                         {"**TORSION_LATERAL_LONGITUDINAL_SUP", "100", "19 í20 60.00", "**FIN"});
  EXPECT_THROW(dibuja_seccion_rotulo(40.0, 0, x0, y0), Detencion);
  EXPECT_TRUE(memo_tiene_tablero(
      "Error en **TORSION_LATERAL_LONGITUDINAL_SUP: 100 supera el máximo de 99"));
  EXPECT_TRUE(lineas_rotulo().empty());
}

}  // namespace
