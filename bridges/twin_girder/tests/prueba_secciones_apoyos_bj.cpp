// The sections that do not depend on the station: connection and flexible slab, the lintel point
// list of a support, the lintel rectangles interpolated along the lintel and the pier shafts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/twin_girder/secciones_apoyos_bj.hpp"
#include "common/lstcondp.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

class PruebaApoyosBJ : public PruebaCarpetaK4BJ {
 protected:
  PruebaApoyosBJ() : PruebaCarpetaK4BJ("Obra") {}
};

// Girders along the x axis at the given distances from girder 1 (at the origin); shafts likewise.
PlantaApoyoBJ apy_planta(const std::vector<double>& vigas, const std::vector<double>& fustes) {
  PlantaApoyoBJ p;
  p.num_vigas = static_cast<int>(vigas.size()) + 1;
  for (std::size_t g = 0; g < vigas.size(); ++g) p.x_viga[static_cast<int>(g) + 2] = vigas[g];
  p.num_fustes = static_cast<int>(fustes.size());
  for (std::size_t i = 0; i < fustes.size(); ++i) {
    p.x_fuste[static_cast<int>(i) + 1] = fustes[i];
    p.y_fuste[static_cast<int>(i) + 1] = 0.0;
  }
  return p;
}

}  // namespace

TEST_F(PruebaApoyosBJ, ConexionYLosaFlexible) {
  escribe_seccion_conexion_bj();
  escribe_seccion_losa_flexible_bj();
  const auto c = lineas("Conexion");
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[3], "*RM,+AceroEstructural,");
  EXPECT_EQ(c[5], "    -5.000     -5.000 /");
  EXPECT_EQ(c[8], "    -5.000      5.000 ");
  const auto l = lineas("LosaFlexible");
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[3], "*RM,+Hormig\xf3nLosaSuperior,");
  EXPECT_EQ(l[6], "    50.000     -5.000 /");
}

TEST(ListaPuntosDintelBJ, DistanciasOrdenadasYDistintas) {
  struct Caso {
    std::vector<double> vigas, fustes, esperado;
  };
  const Caso casos[] = {
      // One shaft under girder 1: the only distance has no successor; nothing.
      {{6.0}, {0.0}, {}},
      // Three shafts and two girders: the four distances, ascending.
      {{6.0}, {1.0, 5.0, 3.0}, {1.0, 3.0, 5.0, 6.0}},
      // Two shafts at the same distance: once.
      {{6.0}, {3.0, 3.0}, {3.0, 6.0}},
      // Three girders, shafts under girders 1 and 3.
      {{4.0, 8.0}, {0.0, 8.0}, {4.0, 8.0}},
  };
  for (const Caso& c : casos) {
    PuntosDintelBJ p;
    const int n = calcula_puntos_dintel_bj(apy_planta(c.vigas, c.fustes), p);
    ASSERT_EQ(n, static_cast<int>(c.esperado.size()));
    for (int i = 1; i <= n; ++i) EXPECT_DOUBLE_EQ(p[i], c.esperado[i - 1]) << i;
    EXPECT_EQ(p[n + 1], kPuntoDintelVacio);
  }
}

TEST_F(PruebaApoyosBJ, DintelInterpoladoEntreSecciones) {
  DintelTipo tipos;
  tipos.num_tipos = 2;
  tipos.dimension_1[1] = 2.0;
  tipos.dimension_2[1] = 1.0;
  tipos.dimension_1[2] = 3.0;
  tipos.dimension_2[2] = 2.0;
  SeccionesDintel d;
  d.num_secciones = 2;
  d.abscisa[1] = 0.0;
  d.tipo[1] = 1;
  d.abscisa[2] = 4.0;
  d.tipo[2] = 2;
  PuntosDintelBJ p;
  const int n = calcula_puntos_dintel_bj(apy_planta({6.0}, {1.0, 3.0}), p);
  ASSERT_EQ(n, 3);
  escribe_secciones_dintel_bj(2, d, tipos, p, 2 + 2);

  EXPECT_EQ(lineas("Dintel2Seccion1")[5], "    -100.000     -50.000 /");
  // x = 1: b = 2.25, h = 1.25; x = 3: b = 2.75, h = 1.75; x = 6, beyond the last section: 3 x 2.
  EXPECT_EQ(lineas("Dintel2Seccion2")[5], "    -112.500     -62.500 /");
  EXPECT_EQ(lineas("Dintel2Seccion3")[5], "    -137.500     -87.500 /");
  EXPECT_EQ(lineas("Dintel2Seccion4")[5], "    -150.000     -100.000 /");
  EXPECT_FALSE(existe("Dintel2Seccion5"));
  EXPECT_EQ(lineas("Dintel2Seccion1")[3], "*RM,+Hormig\xf3nPilas,");
}

TEST_F(PruebaApoyosBJ, ApoyoSinDintelSeAvisaYNoSeEscribe) {
  DintelTipo tipos;
  SeccionesDintel d;  // no sections
  PuntosDintelBJ p;
  calcula_puntos_dintel_bj(apy_planta({6.0}, {3.0}), p);
  escribe_secciones_dintel_bj(1, d, tipos, p, 3);
  EXPECT_FALSE(existe("Dintel1Seccion1"));
  EXPECT_FALSE(existe("Dintel1Seccion2"));
  EXPECT_NE(ultimo_aviso().find("apoyo 1"), std::string::npos);
}

TEST_F(PruebaApoyosBJ, FustesCircularesRectangularesYPoligonales) {
  seccion_pila abajo, arriba;
  abajo.tipo = arriba.tipo = 0;
  abajo.ancho = 2.0;
  arriba.ancho = 1.5;
  escribe_secciones_pila_bj(3, 2, abajo, arriba);
  for (const char* f : {"Pila3Fuste1", "Pila3Fuste2"}) {
    EXPECT_EQ(lineas(std::string(f) + "Sup")[4], "K d=150.0000");
    EXPECT_EQ(lineas(std::string(f) + "Inf")[4], "K d=200.0000");
  }

  // Rectangular without void: the void contour is written with zero size.
  seccion_pila r;
  r.tipo = 1;
  r.num_puntos_exterior = 4;
  const double xs[] = {-1.0, 1.0, 1.0, -1.0}, ys[] = {-0.5, -0.5, 0.5, 0.5};
  for (int i = 1; i <= 4; ++i) {
    r.x_exterior[i] = xs[i - 1];
    r.y_exterior[i] = ys[i - 1];
  }
  escribe_secciones_pila_bj(4, 1, r, r);
  const auto l = lineas("Pila4Fuste1Inf");
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[5], "    -100.000     -50.000 /");
  EXPECT_EQ(l[9], "*CS-,OP1,CS1,+Hormig\xf3nPilas,1,1.000,");
  EXPECT_EQ(l[10], "    0.000     0.000 /");
  EXPECT_TRUE(existe("Pila4Fuste1Sup"));

  seccion_pila poligonal;
  poligonal.tipo = 2;
  escribe_secciones_pila_bj(5, 1, poligonal, poligonal);
  EXPECT_FALSE(existe("Pila5Fuste1Sup"));
  EXPECT_FALSE(existe("Pila5Fuste1Inf"));
}
