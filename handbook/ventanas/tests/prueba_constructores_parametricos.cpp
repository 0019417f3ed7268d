// The parametric section builders against independent geometry: bar positions worked by hand, the
// box polygons' areas by the shoelace formula against the areas of their trapezoids and
// parallelograms, the generator's bounds in extended precision (values where plain double
// arithmetic gives another count), the generated names and the section manager reading them back,
// and a stored section read back from its file. Lengths in m, diameters in mm.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "handbook/constructores_parametricos.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"

namespace {

constexpr double kTol = 1e-12;

// Signed area of a polygon part by the shoelace formula (its closing point repeats the first).
double area_poligono(const parte& p) {
  double a = 0.0;
  for (int i = 1; i < p.num_puntos; ++i) a += p.y[i] * p.z[i + 1] - p.y[i + 1] * p.z[i];
  return a / 2;
}

std::vector<double> ordenadas_barras(const parte& p) {
  std::vector<double> y;
  for (int j = 1; j <= p.num_barras; ++j) y.push_back(p.y[j]);
  return y;
}

void espera_cercanos(const std::vector<double>& real, const std::vector<double>& esperado) {
  ASSERT_EQ(real.size(), esperado.size());
  for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], kTol) << i;
}

}  // namespace

TEST(ConstructoresParametricos, LasBarrasDeUnaFilaSeRepartenEntreLasDistanciasAlBorde) {
  // b = 0.30, c = 0.03, fi = 16: d = 0.038, three bars at -0.112, 0, 0.112.
  espera_cercanos({app::y_barra(0.30, 0.038, 3, 1), app::y_barra(0.30, 0.038, 3, 2),
                   app::y_barra(0.30, 0.038, 3, 3)},
                  {-0.112, 0.0, 0.112});
  EXPECT_EQ(app::y_barra(0.30, 0.038, 1, 1), 0.0);  // a single bar lies on the axis
}

TEST(ConstructoresParametricos, LaSeccionRectangularLlevaUnaParteDeBarrasPorCapa) {
  TSeccion s;
  app::ConstruyeSeccionRectangularP(s, "Rect", 0.25, 0.50, 0.04,
                                    {{12, 2, 0.46}, {25, 3, 0.04}, {16, 0, 0.2}, {16, 1, 0.3}},
                                    "HA-30", "B-500-S");
  EXPECT_EQ(s.datos.tipo, "RecP");
  EXPECT_EQ(s.datos.nombre, "Rect");
  ASSERT_EQ(s.datos.num_partes, 5);
  const parte& hormigon = s.datos.partes[1];
  EXPECT_EQ(hormigon.tipo, u'T');
  EXPECT_EQ(hormigon.ley, 1);
  EXPECT_EQ(hormigon.archivo_material, "HA-30.MAT");
  EXPECT_DOUBLE_EQ(hormigon.b_sup[1], 0.25);
  EXPECT_DOUBLE_EQ(hormigon.canto[1], 0.50);
  EXPECT_GT(hormigon.num_puntos, 0);  // points regenerated

  espera_cercanos(ordenadas_barras(s.datos.partes[2]), {-0.085, 0.085});
  espera_cercanos(ordenadas_barras(s.datos.partes[3]), {-0.085, 0.0, 0.085});
  EXPECT_DOUBLE_EQ(s.datos.partes[2].diametro, 0.012);
  EXPECT_DOUBLE_EQ(s.datos.partes[3].z[3], 0.04);
  EXPECT_EQ(s.datos.partes[3].ley, 2);
  EXPECT_EQ(s.datos.partes[3].material, "B-500-S");
  EXPECT_EQ(s.datos.partes[4].num_barras, 0);  // a layer without bars
  espera_cercanos(ordenadas_barras(s.datos.partes[5]), {0.0});
}

TEST(ConstructoresParametricos, LaSeccionDeBarrasRepartidasLasColocaEnFilasYNombraLaSeccion) {
  TSeccion s;
  // Parts of an earlier section must not survive the new one.
  s.datos.num_partes = 9;
  s.datos.partes[7].tipo = u'X';
  app::ConstruyeSeccionbxh(s, 3, 3, 0.30, 0.40, 0.03, 16, "", "HA-30", "B-500-S");
  EXPECT_EQ(s.datos.nombre, "R30x40-3_3-16");
  EXPECT_EQ(s.nombre_archivo, "R30x40-3_3-16");
  EXPECT_EQ(s.datos.tipo, "Rec2");
  ASSERT_EQ(s.datos.num_partes, 4);
  EXPECT_EQ(s.datos.partes[7].tipo, u' ');
  // d = 0.03 + 0.008; rows at d, halfway, h - d; the middle row has two bars.
  const double z[3] = {0.038, 0.2, 0.362};
  const int n[3] = {3, 2, 3};
  for (int i = 0; i < 3; ++i) {
    const parte& p = s.datos.partes[i + 2];
    EXPECT_EQ(p.tipo, u'P');
    EXPECT_EQ(p.num_barras, n[i]);
    EXPECT_NEAR(p.z[1], z[i], kTol);
    EXPECT_DOUBLE_EQ(p.diametro, 0.016);
  }
  espera_cercanos(ordenadas_barras(s.datos.partes[2]), {-0.112, 0.0, 0.112});
  espera_cercanos(ordenadas_barras(s.datos.partes[3]), {-0.112, 0.112});
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(s.datos.partes[k].es_chapa);
    EXPECT_TRUE(s.datos.partes[k].chapa_compacta);
  }
  EXPECT_EQ(s.datos.partes[1].ysup, 0.0);

  // One row lies at the bottom.
  app::ConstruyeSeccionbxh(s, 2, 1, 0.30, 0.40, 0.03, 16, "", "HA-30", "B-500-S");
  ASSERT_EQ(s.datos.num_partes, 2);
  EXPECT_NEAR(s.datos.partes[2].z[1], 0.362, kTol);
}

TEST(ConstructoresParametricos, ElCajonMixtoCierraSusPoligonosConLasAreasDeSuGeometria) {
  TSeccion s;
  app::DimensionesCajon d{12.0, 2.825, 0.70, 2.240, 0.20, 0.30, 0.25,
                          1.0,  0.700, 5.0,  0.020, 0.015, 0.030};
  app::ConstruyeSeccionMixta(s, "CajonMixto1", d, "HA-30", "S355");
  EXPECT_EQ(s.datos.tipo, "Gen");
  ASSERT_EQ(s.datos.num_partes, 6);
  const int puntos[6] = {11, 5, 5, 5, 5, 5};
  for (int k = 1; k <= 6; ++k) {
    const parte& p = s.datos.partes[k];
    EXPECT_EQ(p.tipo, u'X');
    EXPECT_EQ(p.num_puntos, puntos[k - 1]);
    EXPECT_EQ(p.y[1], p.y[p.num_puntos]);
    EXPECT_EQ(p.z[1], p.z[p.num_puntos]);
    EXPECT_EQ(p.ley, k == 1 ? 1 : 2);
  }
  const parte& losa = s.datos.partes[1];
  // Tips at -0.20, -0.30 over the webs, -0.25 in the middle between y = ±0.235.
  EXPECT_DOUBLE_EQ(losa.z[3], -0.20);
  EXPECT_DOUBLE_EQ(losa.z[4], -0.30);
  EXPECT_NEAR(losa.y[6], -0.235, kTol);
  EXPECT_NEAR(losa.y[7], 0.235, kTol);
  EXPECT_DOUBLE_EQ(losa.z[6], -0.25);

  // The webs lean by tan α = 0.325 (yR - b#3/2 over hcaj); k = cos α.
  const double t = 0.325, k = 1 / std::sqrt(1 + t * t);
  // Areas: slab as trapezoid strips; flanges as rectangles, the bottom one as a trapezoid; each
  // web a parallelogram e#2/k wide over hcaj - e#1 - e#3.
  const double losa_esperada =
      2 * ((0.20 + 0.30) / 2 * 2.825 + 0.30 * 0.70 + (0.30 + 0.25) / 2 * 2.240 + 0.25 * 0.235);
  const double areas[6] = {losa_esperada,
                           0.700 * 0.020,
                           0.700 * 0.020,
                           (5.0 + 5.0 + 2 * t * 0.030) / 2 * 0.030,
                           0.015 / k * (1.0 - 0.020 - 0.030),
                           0.015 / k * (1.0 - 0.020 - 0.030)};
  for (int p = 1; p <= 6; ++p)
    EXPECT_NEAR(std::abs(area_poligono(s.datos.partes[p])), areas[p - 1], 1e-9) << "parte " << p;

  // The left web hangs from the left flange's axis (yL = -2.825); the right web mirrors it.
  const parte& izq = s.datos.partes[5];
  const parte& der = s.datos.partes[6];
  EXPECT_NEAR(izq.y[1] + izq.y[2], 2 * -2.825, 1e-12);
  EXPECT_DOUBLE_EQ(izq.z[3], -0.30 - 1.0 + 0.030);
  const int espejo[5] = {0, 2, 1, 4, 3};  // right point mirroring left point i
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(der.y[espejo[i]], -izq.y[i], 1e-12) << i;
}

TEST(ConstructoresParametricos, LosLimitesDelGeneradorSeFormanEnPrecisionExtendida) {
  // x (as the generator forms it, a double), fewest and most bars. Marked (*): plain double
  // arithmetic gives another count (0.25: 2, 0.45: 6, 0.60: 10, 0.70: 3 bars at least, 1.00: 4).
  struct Caso {
    double x;
    int minimo, maximo;
  } casos[] = {
      {0.25, 2, 3} /* * */, {0.25 + 0.05, 2, 3},  {0.25 + 2 * 0.05, 2, 4},
      {0.25 + 3 * 0.05, 2, 6}, {0.45, 2, 7} /* * */, {0.60, 2, 9} /* * */,
      {0.70, 2, 11} /* * */, {1.00, 3, 18} /* * */, {0.10, 2, 2},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(app::barras_minimas(c.x), c.minimo) << c.x;
    EXPECT_EQ(app::barras_maximas(c.x), c.maximo) << c.x;
  }
  EXPECT_EQ(app::numero_valores_generador(0.25, 0.40, 0.05), 4);
  EXPECT_EQ(app::numero_valores_generador(0.25, 0.45, 0.10), 3);
  EXPECT_LE(app::numero_valores_generador(0.40, 0.25, 0.05), 0);
}

TEST(ConstructoresParametricos, LosNombresRedondeanAlParYSeLeenDeVuelta) {
  struct Caso {
    std::string prefijo;
    double b, h, fi;
    int n1, n2;
    std::string nombre;
    double ancho, canto, diametro;  // as the name holds them
  } casos[] = {
      {"", 0.30, 0.40, 16, 3, 2, "R30x40-3_2-16", 30, 40, 16},
      {"", 0.25 + 0.05, 0.25 + 3 * 0.05, 12, 2, 6, "R30x40-2_6-12", 30, 40, 12},
      {"", 0.125, 0.135, 12.5, 2, 2, "R12x14-2_2-12", 12, 14, 12},  // halves to even
      {"Pila", 0.45, 0.50, 13.5, 4, 3, "PilaR45x50-4_3-14", 45, 50, 14},
  };
  for (const Caso& c : casos) {
    const std::string nombre =
        app::nombre_seccion_rectangular(c.prefijo, c.b, c.h, c.n1, c.n2, c.fi);
    EXPECT_EQ(nombre, c.nombre);
    const app::NombreSeccionRectangular leido =
        app::lee_nombre_seccion_rectangular(nombre + ".SEC");
    EXPECT_DOUBLE_EQ(leido.ancho, c.ancho) << nombre;
    EXPECT_DOUBLE_EQ(leido.canto, c.canto) << nombre;
    EXPECT_EQ(leido.barras_ancho, c.n1) << nombre;
    EXPECT_EQ(leido.barras_canto, c.n2) << nombre;
    EXPECT_DOUBLE_EQ(leido.diametro, c.diametro) << nombre;
  }
}

class ConstructoresParametricosObra : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::copia_leyes(raiz / "obra" / "Materiales", {"HA-30.MAT", "B-500-S.MAT"});
    std::filesystem::create_directories(raiz / "obra" / "Secciones");
    obra = sistema(raiz / "obra") + "\\";
  }
  std::string obra;
};

TEST_F(ConstructoresParametricosObra, UnaSeccionAlmacenadaSeLeeDeVueltaDeSuArchivo) {
  TSeccion s;
  app::ConstruyeSeccionbxh(s, 3, 2, 0.30, 0.40, 0.03, 16, "", "HA-30", "B-500-S");
  app::AlmacenaSeccionParametrica(s, obra);
  EXPECT_TRUE(std::filesystem::exists(raiz / "obra" / "Secciones" / "R30x40-3_2-16.SEC"));
  EXPECT_EQ(s.carpeta_seccion, obra + "Secciones\\");
  EXPECT_EQ(s.materiales.carpeta, obra + "Materiales\\");
  EXPECT_EQ(s.materiales.leyes[1].nombre, "HA-30");
  EXPECT_EQ(s.materiales.leyes[2].nombre, "B-500-S");
  // Read back: a polygon of 0.12 m2 and two rows of three bars.
  ASSERT_EQ(s.datos.num_partes, 3);
  EXPECT_EQ(s.datos.partes[1].tipo, u'X');
  EXPECT_NEAR(s.CalculaAreaParte(1), 0.12, 1e-9);
  EXPECT_EQ(s.datos.partes[3].num_barras, 3);
}
