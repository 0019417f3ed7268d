// Plan and angle geometry of the deck drawings, checked against hand sketches: vector directions
// in every quadrant, plan points of a square and of a skewed section (the offset measured normal
// to the axis, checked with a dot product), offsets, intersections, the turned polygon and its CDL
// lines, and the section found at an abscissa of a two-span deck (30 m and 40 m, 10 divisions:
// sections at 0, 3, ..., 30, 34, 38, ..., 70).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

constexpr double PiGeo = std::numbers::pi;

TEST(GeometriaTablero, AngulosDeAcimutYDeGiro) {
  EXPECT_NEAR(convierte_acimut_a_radianes(0.0), PiGeo / 2.0, 1e-12);
  EXPECT_NEAR(convierte_acimut_a_radianes(100.0), 0.0, 1e-12);
  EXPECT_NEAR(convierte_acimut_a_radianes2(200.0), -PiGeo / 2.0, 1e-12);
  EXPECT_NEAR(convierte_giro_a_radianes(100.0), -PiGeo / 2.0, 1e-12);
  // A square section (section line = axis + 100) has no skew; 50 grads more give pi / 4.
  EXPECT_NEAR(calcula_angulo_relativo_rad(230.0, 130.0), 0.0, 1e-12);
  EXPECT_NEAR(calcula_angulo_relativo_rad(180.0, 130.0), PiGeo / 4.0, 1e-12);
}

// Two sections of a deck whose axis runs east: section 1 square at (1000, 2000), section 2 skewed
// by 50 grads at (1010, 2000).
class PruebaPlantaTablero : public ::testing::Test {
 protected:
  void SetUp() override {
    secciones = std::make_unique<Reg_SeccionesTablero>();
    secciones->numero_secciones = 3;
    auto pon = [this](int i, double x, double y, double eje, double linea) {
      Reg_SeccionTablero& s = secciones->secciones[i];
      s.replanteo[2] = x;
      s.replanteo[3] = y;
      s.acimut_eje = eje;
      s.acimut_seccion = linea;
      s.geometria[1] = 12.0;
      s.geometria[2] = 8.0;
      s.geometria[7] = 6.0;
      s.geometria[8] = 2.0;
      s.geometria[9] = 0.5;
    };
    pon(1, 1000.0, 2000.0, 100.0, 200.0);
    pon(2, 1010.0, 2000.0, 100.0, 150.0);
    pon(3, 1013.0, 2004.0, 100.0, 200.0);
  }
  std::unique_ptr<Reg_SeccionesTablero> secciones;
};

TEST_F(PruebaPlantaTablero, ElPuntoDeUnaSeccionQuedaALaDistanciaNormalAlEjeSobreSuLinea) {
  const double eje_x = 1.0;  // the axis runs east: unit vector (1, 0), normal (0, 1)
  const double eje_y = 0.0;
  struct Caso {
    int seccion, codigo;
    const char* cara;
    double distancia;  // signed, along the normal (0, 1)
  };
  const Caso casos[] = {
      {1, 1, "SUP", 0.0},  {1, 2, "SUP", -6.0}, {1, 3, "SUP", -4.0}, {1, 4, "INF", 3.0},
      {1, 5, "SUP", -2.0}, {2, 2, "SUP", -6.0}, {2, 3, "INF", 4.0},
  };
  for (const Caso& c : casos) {
    const Reg_SeccionTablero& s = secciones->secciones[c.seccion];
    const double ax = s.replanteo[2] - 1000.0;
    const double ay = s.replanteo[3] - 2000.0 - 50.0;
    double x = 0.0;
    double y = 0.0;
    calcula_borde_seccion_planta(c.seccion, c.codigo, c.cara, *secciones, x, y);
    // Normal to the axis by the dot product with (-eje_y, eje_x).
    EXPECT_NEAR((x - ax) * -eje_y + (y - ay) * eje_x, c.distancia, 1e-9) << c.seccion << c.codigo;
    // On the section line: no component across its direction.
    const double g = convierte_acimut_a_radianes(s.acimut_seccion);
    EXPECT_NEAR((x - ax) * -std::sin(g) + (y - ay) * std::cos(g), 0.0, 1e-9);
  }
  // Square: half of value 1 along the section line (south); skewed 50 grads: 6 / cos(pi/4).
  double x = 0.0;
  double y = 0.0;
  calcula_borde_seccion_planta(1, 2, "SUP", *secciones, x, y);
  EXPECT_NEAR(x, 0.0, 1e-9);
  EXPECT_NEAR(y, -56.0, 1e-9);
  calcula_borde_seccion_planta(2, 2, "SUP", *secciones, x, y);
  EXPECT_NEAR(std::hypot(x - 10.0, y + 50.0), 6.0 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(x, 16.0, 1e-9);
  EXPECT_NEAR(y, -56.0, 1e-9);
}

TEST_F(PruebaPlantaTablero, DesplazamientosDesdeUnPuntoDado) {
  double x = 0.0;
  double y = 0.0;
  desplaza_punto_seccion_planta(2, "SUP", *secciones, 5.0, 5.0, 2.0, x, y);
  EXPECT_NEAR(x, 7.0, 1e-9);
  EXPECT_NEAR(y, 3.0, 1e-9);
  calcula_punto_seccion_planta(2, "INF", *secciones, 2.0, x, y);
  EXPECT_NEAR(x, 8.0, 1e-9);
  EXPECT_NEAR(y, -48.0, 1e-9);
  // Along the section line's angle plus the skew, not stretched: -pi/4 + pi/4 = east.
  desplaza_punto_direccion_planta(2, "SUP", *secciones, 5.0, 5.0, 2.0, x, y);
  EXPECT_NEAR(x, 7.0, 1e-9);
  EXPECT_NEAR(y, 5.0, 1e-9);
  // Normal to the axis, skew ignored.
  calcula_punto_normal_eje_planta(2, "SUP", *secciones, 3.0, x, y);
  EXPECT_NEAR(x, 10.0, 1e-9);
  EXPECT_NEAR(y, -47.0, 1e-9);
  // Axis polyline: 10 then 5; one section means sections 1 to 2.
  EXPECT_NEAR(calcula_longitud_eje_planta(3, *secciones), 15.0, 1e-9);
  EXPECT_NEAR(calcula_longitud_eje_planta(1, *secciones), 10.0, 1e-9);
  EXPECT_THROW(calcula_punto_seccion_planta(1292, "SUP", *secciones, 1.0, x, y), ErrorRango);
}

TEST(GeometriaTablero, DesplazamientosSinSeccion) {
  const double a = PiGeo / 6.0;
  struct Caso {
    const char* nombre;
    double x, y, ex, ey;
  };
  std::vector<Caso> casos;
  double x = 0.0;
  double y = 0.0;
  desplaza_punto_direccion_cara(x, y, "SUP", 1.0, 1.0, 2.0, a);
  casos.push_back({"direccion SUP", x, y, 1.0 + std::sqrt(3.0), 2.0});
  desplaza_punto_direccion_cara(x, y, "INF", 1.0, 1.0, 2.0, a);
  casos.push_back({"direccion INF", x, y, 1.0 - std::sqrt(3.0), 0.0});
  desplaza_punto_normal_cara(x, y, "INF", 1.0, 1.0, 2.0, a);
  casos.push_back({"normal INF", x, y, 2.0, 1.0 - std::sqrt(3.0)});
  desplaza_punto_normal(1.0, 1.0, x, y, a, 2.0);
  casos.push_back({"normal", x, y, 0.0, 1.0 + std::sqrt(3.0)});
  desplaza_punto_acimut(x, y, 1.0, 1.0, 2.0, 4.0, a);
  casos.push_back({"acimut", x, y, 2.0, 1.0 + 2.0 * std::sqrt(3.0)});
  // The corner (1, 1) turned clockwise by 45 degrees lies on the x axis at sqrt 2.
  desplaza_punto_diagonal(x, y, 1.0, 1.0, 1.0, 1.0, PiGeo / 4.0);
  casos.push_back({"diagonal", x, y, 1.0 + std::sqrt(2.0), 1.0});
  desplaza_punto_diagonal(x, y, 0.0, 0.0, 2.0, 3.0, 0.0);
  casos.push_back({"diagonal sin giro", x, y, 2.0, 3.0});
  for (const Caso& c : casos) {
    EXPECT_NEAR(c.x, c.ex, 1e-9) << c.nombre;
    EXPECT_NEAR(c.y, c.ey, 1e-9) << c.nombre;
  }
}

TEST(GeometriaTablero, PiesDePerpendicularesYProyeccionParalela) {
  struct Caso {
    double x1, y1, x2, y2, x3, y3, px, py;
  };
  const Caso pies[] = {
      {0, 0, 2, 2, 2, 0, 1, 1},      // oblique
      {0, 1, 5, 1, 2, 7, 2, 1},      // horizontal
      {3, 0, 3, 4, 9, 2, 3, 2},      // vertical
      {0, 0, 4, -2, 0, 5, -2, 1},    // falling slope
  };
  for (const Caso& c : pies) {
    double x = 0.0;
    double y = 0.0;
    pie_perpendicular_recta(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, x, y);
    EXPECT_NEAR(x, c.px, 1e-9);
    EXPECT_NEAR(y, c.py, 1e-9);
  }
  struct CasoP {
    double x1, y1, x2, y2, x3, y3, xa, ya, xb, yb;
  };
  const CasoP paralelas[] = {
      {0, 0, 2, 2, 2, 0, 1, -1, 3, 1},
      {0, 1, 5, 1, 2, 7, 0, 7, 5, 7},
      {3, 0, 3, 4, 9, 2, 9, 0, 9, 4},
  };
  for (const CasoP& c : paralelas) {
    double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
    proyecta_segmento_paralela(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, xa, ya, xb, yb);
    EXPECT_NEAR(xa, c.xa, 1e-9);
    EXPECT_NEAR(ya, c.ya, 1e-9);
    EXPECT_NEAR(xb, c.xb, 1e-9);
    EXPECT_NEAR(yb, c.yb, 1e-9);
  }
}

class PruebaGiroTablero : public PruebaConCarpeta {};

TEST_F(PruebaGiroTablero, ElPoligonoGiradoSeGuardaYSeCierraConCuatroLineas) {
  TablaFija<double, 1, kMaxPuntosSimbolos> x;
  TablaFija<double, 1, kMaxPuntosSimbolos> y;
  const double px[] = {2, 4, 4, 2};
  const double py[] = {1, 1, 2, 2};
  for (int k = 1; k <= 4; ++k) {
    x[k] = px[k - 1];
    y[k] = py[k - 1];
  }
  x[5] = 9.0;  // past the polygon: untouched
  Reg_AtribDXF atrib;
  atrib.Entero2 = 3;
  atrib.Entero7 = 3;
  TArchivoTexto f;
  f.asigna(sistema("giro.cdl"));
  ASSERT_TRUE(f.crea());
  dibuja_poligono_girado(f, 4, x, 2.0, 1.0, PiGeo / 2.0, y, atrib);
  f.cierra();
  // Turned a quarter about its first point: (2,1), (2,3), (1,3), (1,1).
  const double ex[] = {2, 2, 1, 1};
  const double ey[] = {1, 3, 3, 1};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(x[k], ex[k - 1], 1e-12);
    EXPECT_NEAR(y[k], ey[k - 1], 1e-12);
  }
  EXPECT_EQ(x[5], 9.0);
  const std::vector<std::string> esperadas = {
      "LINE 2.0000,1.0000,0.0000,2.0000,3.0000,0.0000,3,0,0,0,0,3,0",
      "LINE 2.0000,3.0000,0.0000,1.0000,3.0000,0.0000,3,0,0,0,0,3,0",
      "LINE 1.0000,3.0000,0.0000,1.0000,1.0000,0.0000,3,0,0,0,0,3,0",
      "LINE 1.0000,1.0000,0.0000,2.0000,1.0000,0.0000,3,0,0,0,0,3,0",
  };
  EXPECT_EQ(lineas_host(host("giro.cdl")), esperadas);
}

TEST(GeometriaTablero, ElGiroDeUnaListaCuentaLasFilasExtraYNoPasaDeLaTabla) {
  TablaFija<double, 1, kMaxPuntosSimbolos> x;
  TablaFija<double, 1, kMaxPuntosSimbolos> y;
  for (int k = 1; k <= 4; ++k) {
    x[k] = 1.0 + k;
    y[k] = 0.0;
  }
  // Moved by (-1, 0) and turned clockwise by a quarter: (x, 0) -> (0, -(x - 1)).
  transforma_puntos_giro(2, 1, x, 1.0, 0.0, PiGeo / 2.0, y);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(x[k], 0.0, 1e-12);
    EXPECT_NEAR(y[k], -static_cast<double>(k), 1e-12);
  }
  EXPECT_EQ(x[4], 5.0);
  EXPECT_THROW(transforma_puntos_giro(kMaxPuntosSimbolos, 1, x, 0.0, 1.0, PiGeo, y), ErrorRango);
  EXPECT_NEAR(y[1], -1.0, 1e-12);  // refused before any point moved
}

// The deck data file holds "**ANCHO_RIOSTRA" with the end and support diaphragm widths.
class PruebaRiostraTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    luces.numero_vanos = 2;
    luces.luces[1] = 30.0;
    luces.luces[2] = 40.0;
  }
  void anchos(const std::string& linea) {
    escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "1 2 3", "**ANCHO_RIOSTRA", linea});
  }
  Reg_LucesTablero luces;
};

TEST_F(PruebaRiostraTablero, SeccionEnUnaAbscisaDentroDeUnVanoJuntoAUnApoyoYEnElOrigen) {
  struct Caso {
    const char* anchos;
    double x;
    int seccion;
  };
  const Caso casos[] = {
      {"0.0 0.0", 35.0, 13},  // between 34 (12) and 38 (13)
      {"0.0 0.0", 34.0, 13},  // on a section: the next one
      {"0.0 0.0", 33.0, 12},
      {"0.0 0.0", 5.0, 3},    // in the first span
      {"0.0 0.0", 0.0, 1},    // the deck start
      {"0.8 0.0", 0.3, 1},    // inside the end diaphragm
      {"0.0 1.0", 29.6, 11},  // inside the support diaphragm: the support section
      {"0.0 1.0", 30.4, 11},
      {"0.0 1.0", 69.8, 21},  // inside the last diaphragm
      {"0.0 0.0", 80.0, 21},  // past the deck end: the last section
  };
  for (const Caso& c : casos) {
    anchos(c.anchos);
    EXPECT_EQ(busca_riostra_en_abscisa(c.x, 10, 2, luces), c.seccion) << c.anchos << " " << c.x;
  }
  EXPECT_TRUE(memo_tiene_tablero("Leyendo Apoyos"));
}

TEST_F(PruebaRiostraTablero, SinElBloqueDeRiostrasAvisaYCuentaSinDiafragmas) {
  escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "1 2 3"});
  EXPECT_EQ(busca_riostra_en_abscisa(28.0, 10, 2, luces), 11);
  EXPECT_TRUE(std::any_of(memo_tablero.begin(), memo_tablero.end(), [](const std::string& l) {
    return l.rfind("Falta **ANCHO_RIOSTRA", 0) == 0;
  }));
}

TEST_F(PruebaRiostraTablero, SinElArchivoDeDatosTerminaLaEjecucion) {
  EXPECT_THROW(busca_riostra_en_abscisa(5.0, 10, 2, luces), Detencion);
}

}  // namespace
