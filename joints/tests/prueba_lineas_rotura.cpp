// Yield-line mechanisms of an end plate: virtual displacements, internal work, the hinge scans,
// the work sums of a named pattern and the rounding down used for counts, against values worked
// by hand (positions mm, forces kN). Plate from zmin = 0 to zmax = 600: the scan step is 10 mm,
// so every trial hinge is a whole number and comparisons can be exact.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/errores.hpp"
#include "joints/lineas_rotura.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::MatrizFilas;

// A row matrix from (F, z) pairs; row 0 carries a load that every routine must ignore.
MatrizFilas filas(std::initializer_list<std::pair<double, double>> fz) {
  MatrizFilas m{{0, 1000, 150}};
  for (const auto& [F, z] : fz) m.push_back({0, F, z});
  return m;
}

joints::TL_Elementos elementos(std::initializer_list<std::pair<const char*, double>> v) {
  joints::TL_Elementos l;
  for (const auto& [n, x] : v) l.Add(joints::TElemento{n, x});
  return l;
}

TEST(LineasRotura, DesplazamientoTriangularValeCeroFueraDeLasRotulasYFEnElVertice) {
  struct Caso { double z, esperado; };
  for (const Caso c : {Caso{200, 5}, {100, 10}, {50, 5}, {0, 0}, {300, 0}, {-1, 0}, {301, 0}})
    EXPECT_DOUBLE_EQ(joints::desplazamiento_virtual_triangular(0, 100, 300, c.z, 10), c.esperado)
        << c.z;
  // A peak on the far hinge is no mechanism.
  EXPECT_THROW(joints::desplazamiento_virtual_triangular(0, 100, 100, 100, 10), ErrorCalculo);
}

TEST(LineasRotura, DesplazamientoMesetaAdmiteLaToleranciaEnLosBordes) {
  struct Caso { double z, esperado; };
  for (const Caso c : {Caso{150, 5}, {99.9995, 5}, {200.0005, 5}, {99.998, 0}, {200.002, 0}})
    EXPECT_DOUBLE_EQ(joints::desplazamiento_virtual_meseta(100, 200, c.z, 10), c.esperado) << c.z;
}

TEST(LineasRotura, TrabajoInternoReduceLasLineasEnLosBordesLibres) {
  // 2·100/(600 − 200) + 2·100/(100 − 0) + 2·600/50 = 0.5 + 2 + 24.
  struct Caso { int inf, sup; double q, r, esperado; };
  const Caso casos[] = {
      {1, 1, 0, 600, 26.5},
      {1, 0, 0, 600, 26.25},       // far line on the free top edge: halved
      {1, 0, 0, 599.9995, 100 / 399.9995 + 2 + 2 * 599.9995 / 50},  // within 0.001 of it
      {0, 1, 0, 600, 25.5},        // near line on the free bottom edge: halved
      {0, 0, 0, 600, 25.25},
      {0, 0, 10, 590, 200.0 / 390 + 200.0 / 90 + 2 * 580.0 / 50},  // away from the edges
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(joints::trabajo_interno_lineas(c.inf, c.sup, 0, 600, c.q, 100, 200, c.r, 50, 100),
                c.esperado, 1e-12)
        << c.inf << c.sup << " q=" << c.q << " r=" << c.r;
  // Coincident lines or no vertical lines: a message, not an infinite work.
  EXPECT_THROW(joints::trabajo_interno_lineas(1, 1, 0, 600, 0, 100, 200, 200, 50, 100),
               ErrorCalculo);
  EXPECT_THROW(joints::trabajo_interno_lineas(1, 1, 0, 600, 100, 100, 200, 600, 50, 100),
               ErrorCalculo);
  EXPECT_THROW(joints::trabajo_interno_lineas(1, 1, 0, 600, 0, 100, 200, 600, 0, 100),
               ErrorCalculo);
}

TEST(LineasRotura, RecogeSoloLasFilasCargadasDesdeLaPrimera) {
  EXPECT_EQ(joints::recoge_filas_cargadas(filas({{10, 100}, {0, 200}, {-5, 300}})), 2);
  EXPECT_EQ(joints::recoge_filas_cargadas(filas({})), 0);
  EXPECT_EQ(joints::recoge_filas_cargadas(MatrizFilas{}), 0);
  // A row without force and position is reported, not read past its end.
  EXPECT_THROW(joints::recoge_filas_cargadas(MatrizFilas{{}, {0, 10}}), ErrorRango);
}

// calcula_z_caracteristica_tr for every modo: {−1, 1, 2, 4, 3}.
std::vector<double> barrido_tr(const MatrizFilas& m, double ly, double my, int inf = 1,
                               int sup = 1) {
  std::vector<double> v;
  for (int modo : {-1, 1, 2, 4, 3})
    v.push_back(joints::calcula_z_caracteristica_tr(modo, m, inf, sup, 1, my, my, ly, 600, 0));
  return v;
}

TEST(LineasRotura, BarridoDeUnaFilaEmpiezaUnPasoMasAllaDelPuntoDeRejillaMasCercano) {
  using V = std::vector<double>;
  // Small ly and m: the best far hinge is the first trial, one step past the grid point nearest
  // the row; 105 mm is 10.5 steps, rounded away from zero to 11, so the first trial is 120.
  EXPECT_EQ(barrido_tr(filas({{20, 103}}), 1, 10), (V{1, 110, 103, 0, 0}));
  EXPECT_EQ(barrido_tr(filas({{20, 105}}), 1, 10), (V{1, 120, 105, 0, 0}));
  // A row 3 mm from zmax has no far trial (the first would be 610); the near scan's first trial
  // (590) wins, and with a large ly and m its last trial, zmin itself.
  EXPECT_EQ(barrido_tr(filas({{20, 597}}), 1, 10), (V{1, 600, 597, 590, 0}));
  EXPECT_EQ(barrido_tr(filas({{20, 597}}), 1000, 1e6), (V{1, 600, 597, 0, 0}));
  // A row in the middle: the near scan mirrors the far scan exactly; the far one, found first,
  // is kept.
  EXPECT_EQ(barrido_tr(filas({{20, 300}}), 1, 10), (V{1, 310, 300, 0, 0}));
  // The second loaded row is the critical one and the unloaded one between is skipped.
  EXPECT_EQ(barrido_tr(filas({{1, 100}, {0, 200}, {50, 400}}), 1, 10)[0], 2);
}

TEST(LineasRotura, BarridoSinTrabajoPositivoDevuelveCero) {
  const std::vector<double> ceros(5, 0.0);
  EXPECT_EQ(barrido_tr(filas({{-20, 300}}), 1, 10), ceros);       // only negative work
  EXPECT_EQ(barrido_tr(filas({{20, 0}, {20, 600}}), 1, 10), ceros);  // no row inside the plate
  EXPECT_EQ(barrido_tr(filas({}), 1, 10), ceros);                    // row 0 alone is not read
  // Vertical lines at no distance: a message.
  EXPECT_THROW(barrido_tr(filas({{20, 300}}), 1, 0), ErrorCalculo);
}

TEST(LineasRotura, BarridoConPasoQueNoAvanzaTerminaConUnMensaje) {
  // A 448 mm plate at 1e17 mm: the step (7.47 mm) is below half the spacing of the reals there
  // (16 mm), so the trial hinge would never move.
  try {
    joints::calcula_z_caracteristica_tr(1, filas({{20, 1e17 + 208}}), 1, 1, 1, 10, 10, 1,
                                        1e17 + 448, 1e17);
    FAIL();
  } catch (const ErrorCalculo& e) {
    EXPECT_NE(std::string(e.what()).find("paso"), std::string::npos) << e.what();
  }
}

TEST(LineasRotura, BarridoDeBandasDesdeLaPrimeraOHastaLaUltimaFila) {
  // w = min(50, 40) = 40, ly = 1. Rows at 100 and 200: the band 100–200 from the first row,
  // hinges at 0 and 240, gives 10/(2/40 + 2/100 + 480/40), better than the bands to the last
  // row. Rows at 400 and 500: the band 400–500 to the last row, hinges at 360 and 600, wins.
  struct Caso { MatrizFilas m; double zch[4]; };
  const Caso casos[] = {
      {filas({{10, 100}, {10, 200}}), {240, 200, 100, 0}},
      {filas({{10, 400}, {10, 500}}), {600, 500, 400, 360}},
      {filas({{10, 580}}), {600, 580, 580, 540}},
  };
  for (const Caso& c : casos) {
    for (int modo = 1; modo <= 4; ++modo)
      EXPECT_EQ(joints::calcula_z_caracteristica_ch(modo, c.m, 1, 1, 0, 40, 50, 1, 600, 0),
                c.zch[modo - 1])
          << "modo " << modo << " fila " << c.m[1][2];
    EXPECT_EQ(joints::calcula_z_caracteristica_ch(5, c.m, 1, 1, 0, 40, 50, 1, 600, 0), 0);
  }
  EXPECT_EQ(joints::calcula_z_caracteristica_ch(1, filas({{10, 0}}), 1, 1, 0, 40, 50, 1, 600, 0),
            0);
  // No distance between the vertical lines: the band has no far hinge.
  EXPECT_THROW(joints::calcula_z_caracteristica_ch(1, filas({{10, 100}}), 1, 1, 0, 0, 50, 1, 600,
                                                   0),
               ErrorCalculo);
}

TEST(LineasRotura, TrabajoExternoDeLosTresMecanismos) {
  const auto l = elementos({{"zch1", 300}, {"zch2", 200}, {"zch3", 100}, {"zch4", 100}});
  // M1: 150 → min(0.5, 1.5)·5, 250 → min(1.5, 0.5)·10, 50 → 0, 200 → 1·4, 400 → negative: 0.
  EXPECT_DOUBLE_EQ(l.SUMWext(filas({{10, 150}, {20, 250}, {40, 50}, {8, 200}, {6, 400}}), "M1"),
                   11.5);
  // M2: rows exactly at zch3 and within 0.001 of zch2 count, 99.998 does not; unloaded rows and
  // row 0 never.
  EXPECT_DOUBLE_EQ(
      l.SUMWext(filas({{10, 100}, {20, 200.0005}, {40, 99.998}, {0, 150}, {80, 150}}), "M2"),
      55);
  EXPECT_DOUBLE_EQ(l.SUMWext(filas({{30, 50}, {40, 150}}), "M0"), 15);
  EXPECT_DOUBLE_EQ(l.SUMWext(filas({{0, 50}, {40, 150}}), "M0"), 0);
  EXPECT_DOUBLE_EQ(l.SUMWext(filas({{30, 50}}), "M3"), 0);
  // A missing value or a mechanism without length: a message.
  try {
    elementos({{"zch1", 300}, {"zch4", 100}}).SUMWext(filas({{10, 150}}), "M1");
    FAIL();
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("zch2"), std::string::npos) << e.what();
  }
  EXPECT_THROW(elementos({{"zch1", 300}, {"zch2", 100}, {"zch4", 100}})
                   .SUMWext(filas({{10, 150}}), "M1"),
               ErrorCalculo);
}

TEST(LineasRotura, RedondeaEnteroAbajoRestaUnoALosNegativos) {
  struct Caso { double x; int esperado; };
  for (const Caso c : {Caso{2.5, 2}, {2.0, 2}, {2.7, 2}, {0, 0}, {-0.2, -1}, {-2.0, -3},
                       {-2.5, -3}})
    EXPECT_EQ(joints::redondea_entero_abajo(c.x), c.esperado) << c.x;
  EXPECT_THROW(joints::redondea_entero_abajo(1e12), ErrorRango);
  EXPECT_THROW(joints::redondea_entero_abajo(NAN), ErrorRango);
}

// The internal work of the named pattern, on the joint's two bolt rows.
class LineasRoturaSUMK : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    t1.d0 = 18;
    t2.d0 = 22;
  }
  // The two rows of the joint type: named by joint messages n1 and n2; the second at z2.
  void niveles(int n1, int n2, double z2) {
    auto a = std::make_unique<joints::TNivel_TR>();
    a->Nombre = app::MensajesUniones[n1];
    a->Tornillo = &t1;
    a->ny = 2;
    dm->ListaNivelesTR.Add(std::move(a));
    auto b = std::make_unique<joints::TNivel_TR>();
    b->Nombre = app::MensajesUniones[n2];
    b->Tornillo = &t2;
    b->ny = 4;
    b->z = z2;
    dm->ListaNivelesTR.Add(std::move(b));
  }
  joints::TTornilloTR t1, t2;
};

TEST_F(LineasRoturaSUMK, CadaFactorDeEsquina) {
  // Cy2 40, Cy3 30, Cy5 50, Cy6 60, Cz5 40, Cz6 50; d0 18 (row 1, 2 bolts), 22 (row 2, 4 bolts).
  struct Caso {
    const char* nombre;
    int tipo, n1, n2;
    bool forzado;
    double zch1, zch4, z2, Cz7, esperado;
  };
  const Caso casos[] = {
      // V = D = 0.625; row 2 below zch2: B = Q = Q2 = 9 mm from row 1.
      // 75/40 + 31·0.625/40 + 75/50 + 21·0.625/50 + (41/40 + 31/50) + (51/50 + 41/60) + 90/50
      {"V 0.625, D 0.625", 102, 74, 75, false, 300, 50, 250, 0, 9.2702083333333333},
      // Far hinge on zmax, not forced: V = 0; near hinge on zmin: D = 0.785. Row 2 between zch3
      // and zch2: B = 1.5·22 = 33, Q = 11, Q2 = 9, S = 20.
      // 7/40 + 79.25/50 − 3/50 + (39/40 + 29/50) + 0.785·(51/50 + 41/60) + 10/60 + 109.25/50
      {"V 0, D 0.785", 102, 74, 75, false, 600, 0, 150, 30, 6.9437833333333333},
      // Forced: V = 0.785 on zmax and D = 0, on the rows of type 101.
      // 79.25/40 + 31/40 + 21/50 + 0.785·(41/40 + 31/50) + (51/50 + 41/60) + 81.4/50
      {"V 0.785 forzado", 101, 50, 51, true, 600, 50, 250, 0, 7.7989083333333333},
      // Type 106 with the near hinge on zmin: D = 0.
      // 75/40 + 31·0.625/40 + 21/50 + (41/40 + 31/50) + (51/50 + 41/60) + 90/50
      {"D 0 en 106", 106, 49, 50, false, 300, 0, 250, 0, 7.9277083333333333},
  };
  for (const Caso& c : casos) {
    dm->ListaNivelesTR.Clear();
    vista.Tipo = c.tipo;
    niveles(c.n1, c.n2, c.z2);
    const auto l = elementos({{"zmin", 0}, {"zmax", 600}, {"zch1", c.zch1}, {"zch2", 200},
                              {"zch3", 100}, {"zch4", c.zch4}, {"Cy2", 40}, {"Cy3", 30},
                              {"Cy5", 50}, {"Cy6", 60}, {"Cz5", 40}, {"Cz6", 50}, {"Cz7", c.Cz7}});
    EXPECT_NEAR(l.SUMK(c.forzado), c.esperado, 1e-12) << c.nombre;
  }
}

TEST_F(LineasRoturaSUMK, PatronForzadoDelTipo107) {
  vista.Tipo = 107;
  niveles(49, 50, 0);
  const auto l = elementos({{"Cy1", 70}, {"Cy2", 40}, {"Cy5", 50}, {"Cy6", 60}, {"Cz5", 40},
                            {"Cz6", 50}, {"Cz7", 20}, {"Cz8", 30}});
  // (70 + 31.4 + 41 + 0.785·51)/90 + (0.785·31 + 41 + 20 + 23.55)/110, d0 = 18.
  EXPECT_NEAR(l.SUMK(true), 3.0169191919191919, 1e-12);
}

TEST_F(LineasRoturaSUMK, UnDatoQueFaltaSeNombraEnElMensaje) {
  vista.Tipo = 102;
  const auto completa = elementos({{"zmin", 0}, {"zmax", 600}, {"zch1", 300}, {"zch2", 200},
                                   {"zch3", 100}, {"zch4", 50}, {"Cy2", 40}, {"Cy3", 30},
                                   {"Cy5", 50}, {"Cy6", 60}, {"Cz5", 40}, {"Cz6", 50},
                                   {"Cz7", 0}});
  const auto mensaje = [&](const joints::TL_Elementos& l) -> std::string {
    try {
      l.SUMK(false);
    } catch (const ErrorPeticion& e) {
      return e.what();
    }
    return "sin mensaje";
  };
  EXPECT_NE(mensaje(completa).find("m74"), std::string::npos);  // no bolt rows at all
  niveles(74, 75, 250);
  dm->ListaNivelesTR.GetItem(1)->Tornillo = nullptr;
  EXPECT_NE(mensaje(completa).find("m75"), std::string::npos);  // a row without its bolt
  dm->ListaNivelesTR.GetItem(1)->Tornillo = &t2;
  EXPECT_NE(mensaje(elementos({{"zmax", 600}})).find("zch1"), std::string::npos);
  const auto sin_cz6 = elementos({{"zmin", 0}, {"zmax", 600}, {"zch1", 300}, {"zch2", 200},
                                  {"zch3", 100}, {"zch4", 50}, {"Cy2", 40}, {"Cy3", 30},
                                  {"Cy5", 50}, {"Cy6", 60}, {"Cz5", 40}, {"Cz6", 0},
                                  {"Cz7", 0}});
  EXPECT_NE(mensaje(sin_cz6).find("Cz6"), std::string::npos);  // a zero divisor
}

}  // namespace
