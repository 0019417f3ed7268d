// The deck slab sections of a station: cantilever, transverse slab and bottom slab rectangles,
// the length of deck each station stands for and the areas kept for the station's rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/twin_girder/secciones_losa_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/salida_estado.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// One span of 40 m in 4 divisions (abscissas 0, 10, 20, 30, 40), girders 6 m apart.
TablaReplanteo sls_replanteo(const std::vector<double>& pk = {0.0, 10.0, 20.0, 30.0, 40.0}) {
  TablaReplanteo t;
  for (std::size_t i = 0; i < pk.size(); ++i) {
    t[static_cast<long long>(i) + 1][kReplanteoPK] = pk[i];
    t[static_cast<long long>(i) + 1][kReplanteoSeparacion] = 6.0;
  }
  return t;
}

LosaEstacionBJ sls_estacion(double abscisa, double a, double b, double c, double d, double e) {
  LosaEstacionBJ l;
  l.abscisa = abscisa;
  l.separacion = 6.0;
  l.a = a;
  l.b = b;
  l.c = c;
  l.d = d;
  l.e = e;
  return l;
}

// A bottom slab 0.25 m thick over abscissas 0 .. 10.
LosaInferiorBJ sls_losa_inferior() {
  LosaInferiorBJ l;
  l.existe = true;
  l.num_definiciones = 1;
  l.definiciones[1] = {0.25, 0.0, 10.0};
  return l;
}

// Deck concrete 25 and bottom-slab concrete 36 (model 1: Ec = 190000 sqrt(f)).
MaterialesBJ sls_materiales() {
  MaterialesBJ m;
  m.hormigon_tablero = 25.0;
  m.hormigon_losa_inferior = 36.0;
  return m;
}

struct SlsEstados : SalidaEstado {
  std::vector<std::string> textos;
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
};

class PruebaSeccionesLosaBJ : public PruebaCarpetaK4BJ {
 protected:
  PruebaSeccionesLosaBJ() : PruebaCarpetaK4BJ("Losas") {}
  void SetUp() override {
    PruebaCarpetaK4BJ::SetUp();
    std::filesystem::create_directories(host(inp() + "/CODES"));
  }
};

}  // namespace

TEST(SeccionesLosaBJ, LongitudQueRepresentaCadaEstacion) {
  const TablaReplanteo t = sls_replanteo({100.0, 108.0, 120.0, 126.0, 140.0});
  struct Caso {
    int s;
    double L;
  } casos[] = {{1, 4.0}, {2, 10.0}, {3, 9.0}, {4, 10.0}, {5, 7.0}};
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(longitud_estacion_bj(c.s, 1, 4, t), c.L) << "station " << c.s;
}

TEST(SeccionesLosaBJ, TorsionCreceConElCuboDelEspesor) {
  // 10 x 950000 / 2.4 x 10 x 0.3^3 / 6
  EXPECT_DOUBLE_EQ(torsion_losa_bj(950000.0, 10.0, 0.3), 178125.0);
  EXPECT_DOUBLE_EQ(torsion_losa_bj(950000.0, 10.0, 0.6), 8.0 * 178125.0);
}

TEST_F(PruebaSeccionesLosaBJ, LosaTransversalByteAByteSinCarteles) {
  // c = d = e = 0: the transverse slab is as thick as the full slab, a + b = 0.3.
  AreasLosaBJ areas;
  escribe_secciones_losa_bj(3, 1, 4, sls_replanteo(), sls_estacion(20.0, 0.2, 0.1, 0, 0, 0),
                            sls_losa_inferior(), sls_materiales(), 1, 1.9, areas);
  EXPECT_EQ(lineas("VigaTrans3"),
            (std::vector<std::string>{
                "*V1.00,0,1", "*TI,VigaTrans3", "*GP,T,0.0,V,+,+,0.0,0.0",
                "*CV GIX= 1.78125000000000E+0005", "*RM,+Hormig\xf3nLosaSuperior,",
                "*CS,CS1,,+Hormig\xf3nLosaSuperior,1,1.000,", "    0.000     -30.000 /",
                "    1000.000     -30.000 /", "    1000.000     0.000 /",
                "    0.000      0.000 ", "$"}));
  EXPECT_DOUBLE_EQ(areas.aSup, 3.0);
  EXPECT_DOUBLE_EQ(areas.ySup, 0.15);
}

TEST_F(PruebaSeccionesLosaBJ, VoladizoYLosaTransversalConCarteles) {
  // Transverse thickness 0.2 + 0.1 - 0.1 + 1.3 x 0.1 / 6; cantilever 0.2 + 0.1 x 1.8 / 2.
  AreasLosaBJ areas;
  escribe_secciones_losa_bj(2, 1, 4, sls_replanteo(), sls_estacion(10.0, 0.2, 0.1, 0.5, 0.8, 0.1),
                            sls_losa_inferior(), sls_materiales(), 1, 1.9, areas);
  const double t_t = 0.2 + 0.13 / 6.0;
  EXPECT_NEAR(areas.aSup, 10.0 * t_t, 1e-12);
  EXPECT_NEAR(areas.ySup, t_t / 2.0, 1e-12);
  const auto v = lineas("Voladizo2");
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[6], "    0.000     -29.000 /");
}

TEST_F(PruebaSeccionesLosaBJ, LosaInferiorEnLosExtremosDeSuTramo) {
  // The bottom slab spans abscissas 0 .. 10: stations 1 (its start) and 2 (its end) have it,
  // station 3 has none and keeps the values it had.
  struct Caso {
    int s;
    double x;
    bool losa;
    double aInf;
  } casos[] = {{1, 0.0, true, 5.0 * 0.25}, {2, 10.0, true, 10.0 * 0.25}, {3, 20.0, false, -1.0}};
  SlsEstados estados;
  SalidaEstadoInstalada instalada(&estados);
  for (const Caso& c : casos) {
    AreasLosaBJ areas;
    areas.aInf = -1.0;
    areas.yInf = -1.0;
    const bool hay = escribe_secciones_losa_bj(
        c.s, 1, 4, sls_replanteo(), sls_estacion(c.x, 0.2, 0.1, 0, 0, 0), sls_losa_inferior(),
        sls_materiales(), 1, 1.9, areas);
    const std::string nombre = "LosaInferior" + std::to_string(c.s);
    EXPECT_EQ(hay, c.losa) << "station " << c.s;
    EXPECT_EQ(existe(nombre), c.losa) << "station " << c.s;
    EXPECT_DOUBLE_EQ(areas.aInf, c.aInf) << "station " << c.s;
    EXPECT_DOUBLE_EQ(areas.yInf, c.losa ? 1.9 - 0.125 : -1.0) << "station " << c.s;
    EXPECT_TRUE(existe("VigaTrans" + std::to_string(c.s)));
  }
  EXPECT_EQ(estados.textos,
            (std::vector<std::string>{"Creando secciones de losa superior en sección 1",
                                      "Creando secciones de losa inferior en sección 1",
                                      "Creando secciones de losa superior en sección 2",
                                      "Creando secciones de losa inferior en sección 2",
                                      "Creando secciones de losa superior en sección 3"}));
  // Bottom-slab concrete 36: Ec = 1140000; 10 x 1140000 / 2.4 x 5 x 0.25^3 / 6.
  const auto l = lineas("LosaInferior1");
  EXPECT_EQ(l[3], "*CV GIX= 6.18489583333333E+0004");
  EXPECT_EQ(l[4], "*RM,+Hormig\xf3nLosaInferior,");
  EXPECT_EQ(l[6], "    0.000     -25.000 /");
}
