// The crossings of the box lines with the upper road, checked against the shared fixture
// (ayuda_paso_inferior.hpp) by hand: the upper straight runs east along y = 0 (lines at y = -3.5
// and 3.5, borders at y = -6 and 6), the lower straight north along x = 50 (box faces at x = 53
// and 47), so every crossing lies on both straights and its Pks follow from the coordinates.
// Elevations from the fixture's crest curves: upper z = 104 + (pk - 100)·0.04 - (pk - 40)²/4000
// on 40..160, lower z = 90.6 + (pk - 60)·0.01 - (pk - 30)²/6000 on 30..90. Also the refusals, the
// crossings that are not found and the order of equal Pks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/culverts/cruces_paso_inferior.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"

using namespace paso_inferior;

namespace {

double cota_sup_cpi(double pk) {
  return 104.0 + (pk - 100.0) * 0.04 - (pk - 40) * (pk - 40) / 4000;
}
double cota_inf_cpi(double pk) {
  return 90.6 + (pk - 60.0) * 0.01 - (pk - 30) * (pk - 30) / 6000;
}

class CrucesPasoInferior : public PruebaPasoInferior {
 protected:
  void lee_cpi() {
    lee_planta_pi("obra", CarpetaProyecto, EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf,
                  NumEjesPlantaInf, BordeDerecho, BordeIzquierdo);
    lee_alzado_pi("obra", CarpetaProyecto, EjesAlzadoSup, NumEjesAlzadoSup, EjesAlzadoInf,
                  NumEjesAlzadoInf);
    memo_pi.clear();
  }
  std::int32_t calcula_cpi() {
    return calcula_puntos_planta_alzado_pi(EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf,
                                           NumEjesPlantaInf, EjesAlzadoSup, NumEjesAlzadoSup,
                                           EjesAlzadoInf, NumEjesAlzadoInf, BordeDerecho,
                                           BordeIzquierdo, PuntosCentral, PuntosDerecho,
                                           PuntosIzquierdo);
  }
};

struct CruceEsperadoCpi {
  double x, y, pk_sup, pk_inf;
  double lateral_sup;  // cross fall term added to the upper axis elevation
};

}  // namespace

TEST_F(CrucesPasoInferior, FixtureCrossingsCarryBothRoadsPksAzimuthsAndElevations) {
  lee_cpi();
  ASSERT_EQ(calcula_cpi(), 4);
  EXPECT_EQ(memo_pi, std::vector<std::string>{"Calculando los puntos de planta en alzado..."});

  // Right superelevation -2 % at Pk 0 to -3 % at 250, left -2 %: z - p·distance.
  auto lat_d = [](double pk, double dist) { return (0.02 + 0.01 * pk / 250) * dist; };
  const double rasante[] = {0.0, 3.0, -3.0};  // lower lines: +2 % fall either way of the axis
  TPuntosPi* tablas[] = {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo};
  for (int t = 0; t < 3; ++t) {
    const double x = 50.0 + rasante[t];
    const double pk_sup = x;
    // Found order: line 1 (y = -3.5), line 2 (y = 3.5), right border (-6), left border (6).
    const CruceEsperadoCpi esperados[] = {
        {x, -3.5, pk_sup, 56.5, lat_d(pk_sup, 3.5)},
        {x, 3.5, pk_sup, 63.5, -0.02 * 3.5},
        {x, -6.0, pk_sup, 54.0, lat_d(pk_sup, 6.0)},
        {x, 6.0, pk_sup, 66.0, -0.02 * 6.0},
    };
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE("table " + std::to_string(t + 1) + ", entry " + std::to_string(j + 2));
      const punto_cruce& p = (*tablas[t])[j + 2];
      const CruceEsperadoCpi& e = esperados[j];
      EXPECT_NEAR(p.x, e.x, 1e-3);
      EXPECT_NEAR(p.y, e.y, 1e-3);
      EXPECT_NEAR(p.pk_sup, e.pk_sup, 1e-3);
      EXPECT_NEAR(p.pk_inf, e.pk_inf, 1e-3);
      EXPECT_NEAR(p.az_sup, 100.0, 1e-9);
      EXPECT_NEAR(p.az_inf, 0.0, 1e-9);
      EXPECT_NEAR(p.cota_sup, cota_sup_cpi(e.pk_sup) + e.lateral_sup, 1e-3);
      // The face lines lie 3 m out on a 2 % fall: +0.06 on the right (" d"), -0.06 on the left.
      EXPECT_NEAR(p.cota_inf, cota_inf_cpi(e.pk_inf) + 0.02 * rasante[t], 1e-3);
    }
  }

  // After the sort: right border, line 1, line 2, left border along the lower road.
  for (TPuntosPi* t : tablas) ordena_puntos_pk_pi(4, *t);
  const double pk_ordenados[] = {54.0, 56.5, 63.5, 66.0};
  const double y_ordenados[] = {-6.0, -3.5, 3.5, 6.0};
  for (TPuntosPi* t : tablas)
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR((*t)[j + 2].pk_inf, pk_ordenados[j], 1e-3);
      EXPECT_NEAR((*t)[j + 2].y, y_ordenados[j], 1e-3);
    }
}

TEST_F(CrucesPasoInferior, LinesThatDoNotCrossTheBoxAreReportedAndLeftOut) {
  // A third upper line 200 m to the right never meets the lower axis; a right border whose
  // range starts past the crossing's upper Pk (50) yields no crossing either.
  std::vector<std::string> sup = lineas_planta_sup_pi();
  sup[15] = "3";
  sup.push_back("200.0 0.0 d");
  std::vector<std::string> datos = {"Titulo"};
  for (const auto& b : {sup, lineas_planta_inf_pi(), lineas_alzado_pi()})
    datos.insert(datos.end(), b.begin(), b.end());
  for (const char* l : {"**DEF_BORDE_DERECHO", "1", "1 60.0 500.0 6.0 0.0",
                               "**DEF_BORDE_IZQUIERDO", "1", "1 0.0 500.0 -6.0 0.0"})
    datos.push_back(l);
  escribe_lineas_pi("obra", datos);
  lee_cpi();
  ASSERT_EQ(EjesPlantaSup[1].num_lineas, 3);

  ASSERT_EQ(calcula_cpi(), 3);
  std::vector<std::string> esperado = {"Calculando los puntos de planta en alzado..."};
  for (const std::string d : {"0", "3", "-3"}) {
    esperado.push_back("No se encuentra el cruce de la línea lateral 3 del eje superior 1 con la "
                       "línea del cajón de desplazamiento " + d);
    esperado.push_back("No se encuentra el cruce del borde derecho con la línea del cajón de "
                       "desplazamiento " + d);
  }
  EXPECT_EQ(memo_pi, esperado);
  // Lines 1 and 2, then the left border, in every table.
  for (const TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo}) {
    EXPECT_NEAR((*t)[2].y, -3.5, 1e-3);
    EXPECT_NEAR((*t)[3].y, 3.5, 1e-3);
    EXPECT_NEAR((*t)[4].y, 6.0, 1e-3);
    EXPECT_NEAR((*t)[4].cota_sup, cota_sup_cpi((*t)[4].pk_sup) - 0.12, 1e-3);
  }
}

TEST_F(CrucesPasoInferior, DataTheNumberingCannotTakeAreRefused) {
  struct Caso {
    const char* nombre;
    void (*cambia)();
    const char* memo;
  };
  const Caso casos[] = {
      {"two upper axes",
       [] {
         EjesPlantaSup[2] = EjesPlantaSup[1];
         NumEjesPlantaSup = 2;
       },
       "**DEF_EJES_PLANTA_SUP: número de ejes = 2, máximo 1"},
      {"no upper axis", [] { NumEjesPlantaSup = 0; },
       "**DEF_EJES_PLANTA_SUP: número de ejes = 0, mínimo 1"},
      {"no lower axis", [] { NumEjesPlantaInf = 0; },
       "**DEF_EJES_PLANTA_INF: número de ejes = 0, mínimo 1"},
      {"lower axis without face lines", [] { EjesPlantaInf[1].num_lineas = 1; },
       "**DEF_EJES_PLANTA_INF: número de líneas del eje 1 = 1, mínimo 3"},
      {"upper alignment missing", [] { EjesPlantaSup[1].num_alzado = 2; },
       "**DEF_EJES_PLANTA_SUP: alzado del eje 1 = 2, debe estar entre 1 y 1"},
      {"lower alignment missing", [] { EjesPlantaInf[1].num_alzado = 0; },
       "**DEF_EJES_PLANTA_INF: alzado del eje 1 = 0, debe estar entre 1 y 1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reinicia_tablas_pi();
    lee_cpi();
    c.cambia();
    PuntosCentral[2].x = 1234.0;
    EXPECT_EQ(calcula_cpi(), -1);
    EXPECT_EQ(memo_pi, (std::vector<std::string>{"Calculando los puntos de planta en alzado...",
                                                 c.memo}));
    EXPECT_EQ(PuntosCentral[2].x, 1234.0);  // nothing computed
    memo_pi.clear();
  }
}

TEST_F(CrucesPasoInferior, SortIsAscendingByLowerPkAndKeepsEqualPksInOrder) {
  // Keys by entry; x tags the entry's original place.
  const std::vector<std::vector<double>> casos = {
      {2, 2, 2, 2, 2, 1},  // an exchange of every pair would move the first 2 to the end
      {66, 54, 56.5, 63.5},
      {5, 5, 5},
      {3, 1, 2, 1, 3},
      {7},
  };
  for (const auto& claves : casos) {
    TPuntosPi p;
    const std::int32_t n = static_cast<std::int32_t>(claves.size());
    for (std::int32_t j = 0; j < n; ++j) {
      p[j + 2].pk_inf = claves[j];
      p[j + 2].x = j;
      p[j + 2].cota_z4 = 10.0 * j;  // the last field travels with the entry
    }
    p[1].pk_inf = 1000.0;
    p[n + 2].pk_inf = -1000.0;
    ordena_puntos_pk_pi(n, p);
    for (std::int32_t j = 3; j <= n + 1; ++j) {
      EXPECT_LE(p[j - 1].pk_inf, p[j].pk_inf);
      if (p[j - 1].pk_inf == p[j].pk_inf) {
        EXPECT_LT(p[j - 1].x, p[j].x);
      }
    }
    for (std::int32_t j = 2; j <= n + 1; ++j) {
      EXPECT_EQ(p[j].pk_inf, claves[static_cast<std::size_t>(p[j].x)]);
      EXPECT_EQ(p[j].cota_z4, 10.0 * p[j].x);
    }
    EXPECT_EQ(p[1].pk_inf, 1000.0);  // the box ends are not part of the sort
    EXPECT_EQ(p[n + 2].pk_inf, -1000.0);
  }
}
