// The frame model: bar creation and geometry, degree-of-freedom numbering, bar groups and the
// searches over a small hand-built portal frame; the node at a bar end found through the node
// table's index, against a scan of the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <random>
#include <utility>

#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"

namespace {

using prueba_portico::anade;
using prueba_portico::nudo;


// A bar from (xi, yi, zi) to (xf, yf, zf) with its ends numbered ni and nf.
TBarra barra_xyz(double xi, double yi, double zi, double xf, double yf, double zf, int ni = 0,
                 int nf = 0) {
  TBarra b;
  b.Inicializa();
  b.NudoI.X = xi;
  b.NudoI.Y = yi;
  b.NudoI.Z = zi;
  b.NudoF.X = xf;
  b.NudoF.Y = yf;
  b.NudoF.Z = zf;
  b.NudoI.Numero = ni;
  b.NudoF.Numero = nf;
  b.CalculaGeometria();
  return b;
}

// Portal frame in the XZ plane, numbered as the model numbers it (bar ends in bar order):
//   node 2 (0,0,4) ---- bar 2 ---- node 3 (6,0,4)
//      | bar 1                        | bar 3
//   node 1 (0,0,0)                 node 4 (6,0,0)
class ModeloPortico : public ::testing::Test {
 protected:
  void SetUp() override {
    anade(e, barra_xyz(0, 0, 0, 0, 0, 4, 1, 2));
    anade(e, barra_xyz(0, 0, 4, 6, 0, 4, 2, 3));
    anade(e, barra_xyz(6, 0, 4, 6, 0, 0, 3, 4));
    e.Nudos = {nudo(0, 0, 0, 1), nudo(0, 0, 4, 2), nudo(6, 0, 4, 3), nudo(6, 0, 0, 4)};
    e.NumNudos = e.Nudos.longitud();
  }
  TEstructura e;
};

}  // namespace

TEST(BarraEstructura, InicializaCreaCadaMatrizASuTamanoConCeros) {
  TBarra b;
  b.NudoI.X = 5.0;
  b.NudoI.Numero = 3;
  b.Inicializa();
  EXPECT_EQ(b.NudoI.X, 0.0);  // new end nodes
  EXPECT_EQ(b.NudoI.Numero, 0);
  for (const TMatriz* m : {&b.K11, &b.K12, &b.K21, &b.K22, &b.K11G, &b.K12G, &b.K21G, &b.K22G,
                           &b.MatrizGiro, &b.MatrizGiroT}) {
    EXPECT_EQ(m->filas, 6);
    EXPECT_EQ(m->columnas, 6);
  }
  for (const TMatriz* m : {&b.CargasEquivalentes, &b.CargasEquivalentesG, &b.Esfuerzos}) {
    EXPECT_EQ(m->filas, 12);
    EXPECT_EQ(m->columnas, 1);
  }
  for (const TMatriz* m : {&b.RigidezLocal, &b.MatrizGiro12}) {
    EXPECT_EQ(m->filas, 12);
    EXPECT_EQ(m->columnas, 12);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) ASSERT_EQ(m->datos[i][j], 0.0);
  }
  ASSERT_EQ(b.RigidezUniones.longitud(), 12);
  for (double k : b.RigidezUniones) EXPECT_GE(k, RigidezFija);  // rigid until told otherwise
  EXPECT_EQ(b.Grupo, "0");
}

TEST(BarraEstructura, SinMatricesDeElementoSoloCreaCargasYEsfuerzos) {
  TBarra b = barra_xyz(0, 0, 0, 3, 0, 0);
  b.Inicializa(false);
  EXPECT_EQ(b.NudoF.X, 0.0);
  for (const TMatriz* m : {&b.K11, &b.K12, &b.K21, &b.K22, &b.K11G, &b.K12G, &b.K21G, &b.K22G,
                           &b.MatrizGiro, &b.MatrizGiroT, &b.RigidezLocal, &b.MatrizGiro12}) {
    EXPECT_EQ(m->filas, 0);
    EXPECT_EQ(m->datos.longitud(), 0);
  }
  for (const TMatriz* m : {&b.CargasEquivalentes, &b.CargasEquivalentesG, &b.Esfuerzos}) {
    EXPECT_EQ(m->filas, 12);
    EXPECT_EQ(m->columnas, 1);
  }
  EXPECT_EQ(b.RigidezUniones.longitud(), 12);

  // The element computation creates them at their sizes.
  b.NudoF.X = 3.0;
  for (int k = 0; k < 3; ++k) b.Area[k] = b.InerciaY[k] = b.InerciaZ[k] = b.InerciaTorsion[k] = 1e-3;
  b.E = 2e8;
  b.G = 8e7;
  b.CalculaMatrizRigidez();
  for (const TMatriz* m : {&b.K11, &b.K22G, &b.MatrizGiro, &b.MatrizGiroT})
    EXPECT_EQ(m->filas * 100 + m->columnas, 606);
  EXPECT_EQ(b.RigidezLocal.filas * 100 + b.RigidezLocal.columnas, 1212);
  EXPECT_EQ(b.MatrizGiro12.filas * 100 + b.MatrizGiro12.columnas, 1212);
}

TEST(BarraEstructura, GeometriaDeBarrasEnCadaDireccion) {
  struct Caso {
    double dx, dy, dz;
    double alfa, longitud;
    double ex[3], ey[3], ez[3];
  };
  const double s = std::sqrt(0.5);
  const Caso casos[] = {
      // vertical up and down
      {0, 0, 4, std::numbers::pi / 2, 4, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {0, 0, -4, 3 * std::numbers::pi / 2, 4, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      // horizontal along +X and -X
      {6, 0, 0, 0, 6, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {-6, 0, 0, std::numbers::pi, 6, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      // inclined in each quadrant of the XZ plane
      {3, 0, 4, std::atan(4.0 / 3.0), 5, {0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6}},
      {-3, 0, 4, std::numbers::pi - std::atan(4.0 / 3.0), 5, {-0.6, 0, 0.8}, {0, -1, 0}, {0.8, 0, 0.6}},
      {-3, 0, -4, std::numbers::pi + std::atan(4.0 / 3.0), 5, {-0.6, 0, -0.8}, {0, -1, 0}, {-0.8, 0, 0.6}},
      {3, 0, -4, 2 * std::numbers::pi - std::atan(4.0 / 3.0), 5, {0.6, 0, -0.8}, {0, 1, 0}, {0.8, 0, 0.6}},
      // out of the XZ plane: local y stays horizontal
      {1, 1, 0, 0, std::sqrt(2.0), {s, s, 0}, {-s, s, 0}, {0, 0, 1}},
      {0, 2, 0, 0, 2, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "bar (" << c.dx << ", " << c.dy << ", " << c.dz << ")");
    const TBarra b = barra_xyz(1, 2, 3, 1 + c.dx, 2 + c.dy, 3 + c.dz);
    EXPECT_NEAR(b.Alfa, c.alfa, 1e-12);
    EXPECT_GE(b.Alfa, 0.0);
    EXPECT_LT(b.Alfa, 2 * std::numbers::pi);
    EXPECT_NEAR(b.Longitud, c.longitud, 1e-12);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.EjeX[i], c.ex[i], 1e-12) << i;
      EXPECT_NEAR(b.EjeY[i], c.ey[i], 1e-12) << i;
      EXPECT_NEAR(b.EjeZ[i], c.ez[i], 1e-12) << i;
    }
    // A right-handed orthonormal triad: EjeZ = EjeX × EjeY.
    EXPECT_NEAR(b.EjeX[1] * b.EjeY[2] - b.EjeX[2] * b.EjeY[1], b.EjeZ[0], 1e-12);
    EXPECT_NEAR(b.EjeX[2] * b.EjeY[0] - b.EjeX[0] * b.EjeY[2], b.EjeZ[1], 1e-12);
    EXPECT_NEAR(b.EjeX[0] * b.EjeY[1] - b.EjeX[1] * b.EjeY[0], b.EjeZ[2], 1e-12);
  }
}

TEST(BarraEstructura, GradoLibertadGlobalDeCadaNudo) {
  EXPECT_EQ(GradoLibertadGlobal(1, 0), 0);
  EXPECT_EQ(GradoLibertadGlobal(1, 5), 5);
  EXPECT_EQ(GradoLibertadGlobal(2, 0), 6);
  EXPECT_EQ(GradoLibertadGlobal(4, 2), 20);
  // Every degree of freedom of a model of N nodes has one number, 0 to 6N - 1, in node order.
  const int n = 5;
  int esperado = 0;
  for (int nudo_n = 1; nudo_n <= n; ++nudo_n)
    for (int j = 0; j < 6; ++j) EXPECT_EQ(GradoLibertadGlobal(nudo_n, j), esperado++);
  EXPECT_EQ(esperado, 6 * n);
}

TEST_F(ModeloPortico, BarrasYNudosSeNumeranDesdeUnoEnElOrdenDeSusTablas) {
  ASSERT_EQ(e.NumBarras, 3);
  ASSERT_EQ(e.NumNudos, 4);
  for (int n = 1; n <= e.NumNudos; ++n) EXPECT_EQ(e.Nudos[n - 1].Numero, n);
  // Bar k is element k - 1; its ends carry the numbers of the node table at their places.
  for (const TBarra& b : e.Barras)
    for (const TNudo* extremo : {&b.NudoI, &b.NudoF}) {
      const TNudo& tabla = e.Nudos[extremo->Numero - 1];
      EXPECT_EQ(extremo->X, tabla.X);
      EXPECT_EQ(extremo->Z, tabla.Z);
      EXPECT_NE(extremo, &tabla);  // the bar's own copy, never the table's node
    }
}

TEST_F(ModeloPortico, LaNumeracionDelModeloDaLaDelPortico) {
  // Numbered from its bars alone, the frame gets the node table the fixture assumes, and each
  // node owns degrees of freedom 6·(n - 1) to 6·(n - 1) + 5.
  TEstructura numerada;
  for (const TBarra& b : e.Barras)
    anade(numerada, barra_xyz(b.NudoI.X, b.NudoI.Y, b.NudoI.Z, b.NudoF.X, b.NudoF.Y, b.NudoF.Z));
  numerada.NumeraNudos();
  ASSERT_EQ(numerada.NumNudos, e.NumNudos);
  for (int n = 1; n <= e.NumNudos; ++n) {
    EXPECT_EQ(numerada.Nudos[n - 1].Numero, n);
    EXPECT_EQ(numerada.Nudos[n - 1].X, e.Nudos[n - 1].X);
    EXPECT_EQ(numerada.Nudos[n - 1].Z, e.Nudos[n - 1].Z);
  }
  for (int k = 0; k < e.NumBarras; ++k) {
    EXPECT_EQ(numerada.Barras[k].NudoI.Numero, e.Barras[k].NudoI.Numero);
    EXPECT_EQ(numerada.Barras[k].NudoF.Numero, e.Barras[k].NudoF.Numero);
  }
  EXPECT_EQ(GradoLibertadGlobal(numerada.Barras[2].NudoF.Numero, 2), 20);  // Z of node 4
}

TEST_F(ModeloPortico, BuscaNudoPorCoordenadasConToleranciaEstricta) {
  std::int32_t i = -1;
  EXPECT_TRUE(e.BuscaNudoPorCoordenadas(6, 0, 4, 0.001, i));
  EXPECT_EQ(i, 2);
  EXPECT_TRUE(e.BuscaNudoPorCoordenadas(6.0009, 0, 4, 0.001, i));
  EXPECT_EQ(i, 2);
  // The distance is Euclidean in X, Y and Z.
  EXPECT_FALSE(e.BuscaNudoPorCoordenadas(6.0006, 0.0006, 4.0006, 0.001, i));
  EXPECT_EQ(i, e.NumNudos);
  // Exactly the tolerance away is not a match.
  EXPECT_FALSE(e.BuscaNudoPorCoordenadas(0.001, 0, 0, 0.001, i));
  EXPECT_FALSE(e.BuscaNudoPorCoordenadas(0, -0.001, 0, 0.001, i));
  EXPECT_FALSE(e.BuscaNudoPorCoordenadas(0, 0, -0.001, 0.001, i));
  EXPECT_EQ(i, e.NumNudos);
  // Nodes are scanned in table order: the first close enough wins.
  e.Nudos[3] = nudo(0, 0, 4.0005, 4);
  EXPECT_TRUE(e.BuscaNudoPorCoordenadas(0, 0, 4.0004, 0.001, i));
  EXPECT_EQ(i, 1);
}

TEST_F(ModeloPortico, BarrasDeUnNudoYBarraConUnNudo) {
  Arreglo<std::int32_t> barras;
  Arreglo<bool> inicial;
  EXPECT_EQ(e.BuscaBarrasDelNudo(2, barras, inicial), 2);
  EXPECT_EQ(barras, (Arreglo<std::int32_t>{0, 1}));
  EXPECT_EQ(inicial, (Arreglo<bool>{false, true}));
  EXPECT_EQ(e.BuscaBarrasDelNudo(4, barras, inicial), 1);
  EXPECT_EQ(barras, (Arreglo<std::int32_t>{2}));
  EXPECT_EQ(inicial, (Arreglo<bool>{false}));
  EXPECT_EQ(e.BuscaBarrasDelNudo(9, barras, inicial), 0);
  EXPECT_TRUE(barras.empty());

  bool es_inicial = false;
  EXPECT_EQ(e.BuscaBarraConNudo(3, 0, es_inicial), 1);
  EXPECT_FALSE(es_inicial);
  EXPECT_EQ(e.BuscaBarraConNudo(3, 2, es_inicial), 2);
  EXPECT_TRUE(es_inicial);
  EXPECT_EQ(e.BuscaBarraConNudo(1, 1, es_inicial), -1);
  EXPECT_EQ(e.BuscaBarraConNudo(9, 0, es_inicial), -1);

  // A bar with both ends at one node appears twice, first end first.
  anade(e, barra_xyz(6, 0, 0, 6, 0, 0, 4, 4));
  EXPECT_EQ(e.BuscaBarrasDelNudo(4, barras, inicial), 3);
  EXPECT_EQ(barras, (Arreglo<std::int32_t>{2, 3, 3}));
  EXPECT_EQ(inicial, (Arreglo<bool>{false, true, false}));
}

TEST_F(ModeloPortico, GruposDeBarrasConSuPosicion) {
  e.AgrupaBarrasAlfa();
  ASSERT_EQ(e.NumGrupos, 3);
  ASSERT_EQ(e.Grupos.longitud(), 3);
  const double angulos[] = {std::numbers::pi / 2, 0.0, 3 * std::numbers::pi / 2};
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(e.Grupos[g].NumBarrasGrupo, 1);
    EXPECT_EQ(e.Grupos[g].BarrasGrupo, (Arreglo<std::int32_t>{g + 1}));
    EXPECT_NEAR(e.Grupos[g].AlfaGrupo, angulos[g], 1e-12);
    EXPECT_EQ(e.BuscaGrupoDeBarra(g + 1), g + 1);
  }
  EXPECT_EQ(e.Grupos[1].XIni, 0.0);
  EXPECT_EQ(e.Grupos[1].ZIni, 4.0);
  EXPECT_EQ(e.Grupos[1].XFin, 6.0);
  EXPECT_EQ(e.Grupos[1].ZFin, 4.0);
  // A bar number no group lists.
  EXPECT_EQ(e.BuscaGrupoDeBarra(7), 4);

  std::int32_t grupo = -1;
  double abscisa = -1;
  e.BuscaPosicionEnGrupo(3, grupo, abscisa);  // second end of bar 2, the first bar naming it
  EXPECT_EQ(grupo, 2);
  EXPECT_DOUBLE_EQ(abscisa, 6.0);
  e.BuscaPosicionEnGrupo(4, grupo, abscisa);
  EXPECT_EQ(grupo, 3);
  EXPECT_DOUBLE_EQ(abscisa, 4.0);
  e.BuscaPosicionEnGrupo(9, grupo, abscisa);
  EXPECT_EQ(grupo, 0);
  EXPECT_EQ(abscisa, 0.0);
}

TEST(GruposEstructura, SoloElOrdenYElAnguloDecidenElGrupo) {
  struct Caso {
    const char* nombre;
    double giro;  // direction of the second bar relative to the first
    int grupos;
  };
  for (const Caso& c : {Caso{"colineal", 0.0, 1}, Caso{"0.9e-5 rad", 0.9e-5, 1},
                        Caso{"1.1e-5 rad", 1.1e-5, 2},
                        // just below 2π against the first bar's 0: the difference is absolute
                        Caso{"-0.9e-5 rad", -0.9e-5, 2}}) {
    SCOPED_TRACE(c.nombre);
    TEstructura e;
    anade(e, barra_xyz(0, 0, 1, 3, 0, 1));
    anade(e, barra_xyz(3, 0, 1, 3 + 5 * std::cos(c.giro), 0, 1 + 5 * std::sin(c.giro)));
    e.Barras[1].Alfa = 0.0;  // the stored angle is not what decides: it is recomputed
    e.AgrupaBarrasAlfa();
    EXPECT_EQ(e.NumGrupos, c.grupos);
    if (c.grupos == 1) {
      EXPECT_EQ(e.Grupos[0].BarrasGrupo, (Arreglo<std::int32_t>{1, 2}));
      EXPECT_EQ(e.Grupos[0].NumBarrasGrupo, 2);
      EXPECT_NEAR(e.Grupos[0].XFin, 8.0, 1e-9);
    }
  }

  // Collinear bars separated by another in the bar order, and bars that do not touch.
  TEstructura e;
  anade(e, barra_xyz(0, 0, 0, 2, 0, 0));
  anade(e, barra_xyz(2, 0, 0, 2, 0, 3));
  anade(e, barra_xyz(2, 0, 3, 4, 0, 3));
  anade(e, barra_xyz(10, 0, 10, 12, 0, 10));  // same direction, far away: joins the group
  e.AgrupaBarrasAlfa();
  ASSERT_EQ(e.NumGrupos, 3);
  EXPECT_EQ(e.Grupos[2].BarrasGrupo, (Arreglo<std::int32_t>{3, 4}));
  EXPECT_EQ(e.Grupos[2].XIni, 2.0);
  EXPECT_EQ(e.Grupos[2].XFin, 12.0);
  EXPECT_EQ(e.Grupos[0].XFin, 2.0);  // closed with the previous bar's second end
  EXPECT_EQ(e.BuscaGrupoDeBarra(4), 3);
}

TEST(GruposEstructura, SinBarrasNoHayGrupos) {
  TEstructura e;
  e.AgrupaBarrasAlfa();
  EXPECT_EQ(e.NumGrupos, 0);
  EXPECT_EQ(e.BuscaGrupoDeBarra(1), 1);
  std::int32_t grupo = -1;
  double abscisa = -1;
  e.BuscaPosicionEnGrupo(1, grupo, abscisa);
  EXPECT_EQ(grupo, 0);
  EXPECT_EQ(abscisa, 0.0);
}

TEST(GruposEstructura, PosicionDeUnNudoFueraDelPlanoIgnoraY) {
  TEstructura e;
  anade(e, barra_xyz(1, 0, 2, 4, 0, 6, 1, 2));
  anade(e, barra_xyz(4, 7, 6, 7, 7, 10, 2, 3));  // same direction, off the XZ plane
  e.AgrupaBarrasAlfa();
  ASSERT_EQ(e.NumGrupos, 1);
  std::int32_t grupo = 0;
  double abscisa = 0;
  e.BuscaPosicionEnGrupo(3, grupo, abscisa);
  EXPECT_EQ(grupo, 1);
  EXPECT_DOUBLE_EQ(abscisa, 10.0);  // √(6² + 8²), Y left out
}

TEST_F(ModeloPortico, BorraCargasDejaCadaBarraSinCargas) {
  for (TBarra& b : e.Barras) {
    TCargaP c;
    c.Qz1 = c.Qz2 = 10.0;
    c.LongitudCargada = b.Longitud;
    b.Cargas.push_back(c);
    b.Cargas.push_back(c);
    b.NumCargas = 2;
  }
  e.BorraCargas();
  for (const TBarra& b : e.Barras) {
    EXPECT_EQ(b.NumCargas, 0);
    for (const TCargaP& c : b.Cargas) EXPECT_EQ(c.Qz1, 0.0);  // no old load left to read
  }
}

// ---------------------------------------------------------------------------------------------
// Node table: the node at a bar end, found through the table's index

namespace {

// The first node (1-based) of the first n of the table within the tolerance, by scanning it.
std::int32_t primero_por_recorrido(const TNudos& tabla, std::int32_t n, const TNudo& punto) {
  for (std::int32_t k = 0; k < std::min<std::int32_t>(n, tabla.longitud()); ++k)
    if (std::fabs(tabla[k].X - punto.X) < ToleranciaNudo &&
        std::fabs(tabla[k].Y - punto.Y) < ToleranciaNudo &&
        std::fabs(tabla[k].Z - punto.Z) < ToleranciaNudo)
      return k + 1;
  return 0;
}

std::int32_t busca(TNudos& tabla, std::int32_t n, const TNudo& punto) {
  std::int32_t posicion = -1;
  const bool encontrado = BuscaNudoCoincidente(n, tabla, punto, posicion);
  EXPECT_EQ(encontrado, posicion > 0);
  return posicion;
}

}  // namespace

TEST(TablaDeNudos, ElIndiceDaElPrimerNudoDeLaTablaComoUnRecorrido) {
  // Points on cell faces, within and just beyond the tolerance of each other, far away, not
  // finite; the table grows as the numbering grows it (a point not found is appended).
  const double lado = 1e-4;
  const double bases[] = {0.0, lado, -lado, 3 * lado, 6.0, -4.0, 1e6 + lado, 1e12, -1e300};
  const double desvios[] = {0.0, 0.4e-6, -0.4e-6, 0.99e-6, -0.99e-6, 1e-6, -1e-6, 1.5e-6, 2.1e-6,
                            -2.1e-6, 0.5 * lado};
  std::mt19937 azar(12345);
  const auto coordenada = [&] {
    return bases[azar() % std::size(bases)] + desvios[azar() % std::size(desvios)];
  };
  TNudos tabla;
  int encontrados = 0;
  for (int i = 0; i < 4000; ++i) {
    TNudo p;
    p.X = coordenada();
    p.Y = i % 7 == 0 ? coordenada() : 0.0;
    p.Z = coordenada();
    if (i == 100) p.X = std::numeric_limits<double>::infinity();
    if (i == 200) p.Z = std::numeric_limits<double>::quiet_NaN();
    const std::int32_t esperado = primero_por_recorrido(tabla, tabla.longitud(), p);
    ASSERT_EQ(busca(tabla, tabla.longitud(), p), esperado) << "punto " << i;
    // Only the first nodes of the table, when fewer are asked for.
    const std::int32_t pocos = tabla.longitud() / 3;
    ASSERT_EQ(busca(tabla, pocos, p), primero_por_recorrido(tabla, pocos, p)) << "punto " << i;
    if (esperado > 0) {
      ++encontrados;
      EXPECT_EQ(tabla[esperado - 1].Numero, esperado);
    } else {
      tabla.push_back(p);
    }
  }
  EXPECT_GT(encontrados, 1000);  // the points do meet
  EXPECT_GT(tabla.longitud(), 500);
  // Not a number and infinity meet nothing, not even themselves.
  TNudo raro;
  raro.Z = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(busca(tabla, tabla.longitud(), raro), 0);
}

TEST(TablaDeNudos, UnaTablaVaciadaOCambiadaSeIndexaDeNuevo) {
  TNudo a, b;
  a.X = 1.0;
  b.X = 2.0;
  TNudos tabla;
  tabla.push_back(a);
  tabla.push_back(b);
  EXPECT_EQ(busca(tabla, 2, b), 2);

  // Emptied and filled again with other places: the old ones are not found any more.
  tabla.clear();
  tabla.push_back(b);
  EXPECT_EQ(busca(tabla, 1, a), 0);
  EXPECT_EQ(busca(tabla, 1, b), 1);
  // Made shorter through the array itself, then longer again.
  tabla.push_back(a);
  EXPECT_EQ(busca(tabla, 2, a), 2);
  tabla.pop_back();
  tabla.pop_back();
  tabla.push_back(a);
  EXPECT_EQ(busca(tabla, 1, a), 1);
  EXPECT_EQ(busca(tabla, 1, b), 0);

  // A copy and a moved table search as the original.
  TNudos copia = tabla;
  EXPECT_EQ(busca(copia, 1, a), 1);
  TNudos movida = std::move(copia);
  EXPECT_EQ(busca(movida, 1, a), 1);
  copia.push_back(b);  // NOLINT: a moved-from table is empty and usable
  EXPECT_EQ(busca(copia, 1, b), 1);
  EXPECT_EQ(busca(copia, 1, a), 0);
}
