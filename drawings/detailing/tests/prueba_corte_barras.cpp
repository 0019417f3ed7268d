// Cutting a bar into 12 m stock lengths: bars cut by hand (hooks in the first and last slots, the
// lap carried by the first slot of every later piece, the caps lowered until a cut holds), the
// memo lines of the cut, and a bar whose lap leaves no cut possible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/detailing/corte_barras.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A segment of the shape: its length on the first and on the last bar, its direction.
struct crt_Tramo {
  double inicial;
  double final_;
  double direccion;
};

// A piece as the cut leaves it: the lengths and directions of its slots.
struct crt_Pieza {
  std::vector<double> longitudes;
  std::vector<double> direcciones;
};

datos_Definicion crt_definicion(const std::vector<crt_Tramo>& tramos) {
  datos_Definicion d;
  d.nombre = "P1";
  int j = 0;
  for (const auto& t : tramos) {
    ++j;
    d.longitudes_iniciales[j] = t.inicial;
    d.longitudes_finales[j] = t.final_;
    d.direcciones_iniciales[j] = t.direccion;
    d.direcciones_finales[j] = t.direccion;
  }
  d.numero_tramos_inicial = j;
  d.numero_tramos_final = j;
  return d;
}

std::vector<crt_Pieza> crt_piezas(const datos_Despiece& d, int n) {
  std::vector<crt_Pieza> piezas;
  for (int p = 1; p <= n; ++p) {
    crt_Pieza pieza;
    // As the schedule reads them: the first slot always (a hook of 0 included), then while the
    // next length is not 0.
    for (int i = 1; i <= kMaximoTramosPieza && (i == 1 || d.piezas[p][i] != 0.0); ++i) {
      pieza.longitudes.push_back(d.piezas[p][i]);
      pieza.direcciones.push_back(d.piezas[p][kMaximoTramosPieza + i]);
    }
    piezas.push_back(pieza);
  }
  return piezas;
}

class crt_Corte : public ::testing::Test {
 protected:
  void SetUp() override { reinicia_menu_planos(); }
  void TearDown() override { reinicia_menu_planos(); }
};

struct crt_Caso {
  const char* que;
  std::vector<crt_Tramo> tramos;
  double longitud, gancho1, gancho2, solape;
  int barra, barras;
  std::vector<std::vector<double>> esperadas;  // slot lengths of each piece
};

TEST_F(crt_Corte, BarsOfEveryKindAreCutAsByHand) {
  const std::vector<crt_Caso> casos = {
      {"10 m fit in one piece with both hooks", {{10, 10, 0}}, 10, 0.3, 0.3, 0.8, 0, 2,
       {{0.30, 10.00, 0.30}}},
      {"20 m: a full 12 m piece, then the rest 8.30 plus the lap and hook 2", {{20, 20, 0}}, 20,
       0.3, 0.3, 0.8, 0, 2, {{0.30, 11.70}, {9.10, 0.30}}},
      {"30 m: two full pieces, the middle one all lap and bar", {{30, 30, 0}}, 30, 0.3, 0.3, 0.8,
       0, 2, {{0.30, 11.70}, {12.00}, {7.90, 0.30}}},
      // The lap used when the table gives none; no hooks: slot 1 of the first piece holds 0.
      {"36 m lapped by 0.05 m without hooks", {{36, 36, 0}}, 36, 0.0, 0.0, 0.05, 0, 2,
       {{0.00, 12.00}, {12.00}, {12.00}, {0.15}}},
      {"12.2 m: a 0.50 remnant is lapped", {{12.2, 12.2, 0}}, 12.2, 0.3, 0.3, 0.8, 0, 2,
       {{0.30, 11.70}, {1.30, 0.30}}},
      {"the middle bar of a 10 to 14 m position is 12 m", {{10, 14, 0}}, 12, 0.3, 0.3, 0.8, 1, 2,
       {{0.30, 11.70}, {1.10, 0.30}}},
      {"an L bar cut in its long leg", {{3, 3, 0}, {10, 10, 90}}, 13, 0.2, 0.2, 0.6, 0, 2,
       {{0.20, 3.00, 8.80}, {1.80, 0.20}}},
      // L + H1 = 12.0: the first piece is capped at H1 + S + 0.1 = 1.2, the second at 12.
      {"L + H1 near 12 starts with a short piece", {{11.7, 11.7, 0}}, 11.7, 0.3, 0.3, 0.8, 0, 2,
       {{0.30, 0.90}, {11.60, 0.30}}},
      // A hook longer than the lap: the shared cap (11.5 - 0.8) / 2 + 1.0 leaves a second cap of
      // 0.8, under two laps, so both go back to 12.
      // Hook 1 over the lap shares 12.12 m out: a first piece of 0.06, the second capped at 12
      // takes 12.06 m plus the 0.05 lap, 0.11 m over the stock length, carried to the third
      // piece; every centimetre of the bar stays in some piece.
      {"the overflow of a lapped piece moves whole to the next piece", {{12.12, 12.12, 0}}, 12.12,
       0.2, 0.2, 0.05, 0, 2, {{0.20, 0.06}, {12.00}, {0.16, 0.20}}},
      // The first bar of a position whose first leg grows from nothing: the leg is passed over
      // and the long leg still follows hook 1.
      {"a leg of no length on this bar", {{0, 2, 0}, {14, 14, 90}}, 14, 0.3, 0.3, 0.8, 0, 2,
       {{0.30, 11.70}, {3.10, 0.30}}},
      {"a long hook 1 near the stock length", {{11.5, 11.5, 0}}, 11.5, 1.0, 0.3, 0.8, 0, 2,
       {{1.00, 11.00}, {1.30, 0.30}}},
      // 11.5 + 0.6 of hooks does not fit 12: caps 11.95 to 11.85 leave no room for hook 2 and
      // 11.80 would leave hook 2 alone in a piece without its lap; 11.75 holds.
      {"a bar just over the stock length is retried with lower caps", {{11.5, 11.5, 0}}, 11.5,
       0.3, 0.3, 0.8, 0, 2, {{0.30, 11.45}, {0.85, 0.30}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    const datos_Definicion def = crt_definicion(caso.tramos);
    datos_Despiece despiece;
    int n = -1;
    corta_barra_en_piezas("P1", n, despiece, def, caso.longitud, caso.gancho1, 0.0, caso.gancho2,
                          0.0, caso.solape, caso.barra, caso.barras);
    const auto piezas = crt_piezas(despiece, n);
    ASSERT_EQ(n, static_cast<int>(caso.esperadas.size()));
    double neto = -(n - 1) * caso.solape;  // all the slots less the laps: the bar and its hooks
    for (int p = 0; p < n; ++p) {
      SCOPED_TRACE("piece " + std::to_string(p + 1));
      ASSERT_EQ(piezas[p].longitudes.size(), caso.esperadas[p].size());
      double suma = 0.0;
      for (std::size_t i = 0; i < caso.esperadas[p].size(); ++i) {
        EXPECT_NEAR(piezas[p].longitudes[i], caso.esperadas[p][i], 1e-9) << "slot " << i + 1;
        suma += piezas[p].longitudes[i];
      }
      EXPECT_LE(suma, kLongitudComercialBarra + 1e-9);
      EXPECT_EQ(despiece.piezas[p + 1][0], 0.0);  // left for the schedule
      neto += suma;
    }
    EXPECT_NEAR(neto, caso.longitud + caso.gancho1 + caso.gancho2, 1e-9);
    EXPECT_EQ(despiece.piezas[n + 1][1], 0.0);
  }
}

TEST_F(crt_Corte, AStirrupWhoseRoundedLegsFallShortOfItsRoundedLengthIsOnePiece) {
  // A counterfort stirrup whose legs of 0.3603 are rounded to 0.36 each, while the bar's length
  // 0.30 + 0.3603 + 0.30 + 0.3603 = 1.3206 is rounded once, to 1.33.
  const datos_Definicion def =
      crt_definicion({{0.30, 0.30, 270}, {0.3603, 0.3603, 0}, {0.30, 0.30, 90},
                      {0.3603, 0.3603, 180}});
  datos_Despiece despiece;
  int n = -1;
  corta_barra_en_piezas("33", n, despiece, def, 1.33, 0.28, 315, 0.28, 315, 0.40, 0, 11);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(crt_piezas(despiece, n)[0].longitudes,
            (std::vector<double>{0.28, 0.30, 0.36, 0.30, 0.36, 0.28}));
  for (const std::string& l : LineasMenu) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
}

TEST_F(crt_Corte, HooksTakeTheirAnglesAndSegmentsTheirDirections) {
  const datos_Definicion def = crt_definicion({{3, 3, 0}, {10, 10, 90}});
  datos_Despiece despiece;
  int n = 0;
  corta_barra_en_piezas("P7", n, despiece, def, 13, 0.2, 180.004, 0.2, 270.0, 0.6, 0, 2);
  ASSERT_EQ(n, 2);
  const auto piezas = crt_piezas(despiece, n);
  // Hook 1 and its angle raised to hundredths (180.004 -> 180.01), the legs, the carried leg,
  // hook 2.
  EXPECT_EQ(piezas[0].direcciones, (std::vector<double>{180.01, 0.0, 90.0}));
  EXPECT_EQ(piezas[1].direcciones, (std::vector<double>{90.0, 270.0}));
  EXPECT_EQ(LineasMenu, (std::vector<std::string>{"Definiendo longitudes de la posición :P7",
                                                   "Añadiendo barra",
                                                   "Definiendo longitudes de la posición :P7"}));
}

TEST_F(crt_Corte, ABarThatNoCapCanHoldIsReportedAndLeftWithoutPieces) {
  // A lap of 11.99 m leaves 1 cm of room after it: no remnant can be lapped, the cap falls to the
  // lap at the first retry and the cut gives up.
  const datos_Definicion def = crt_definicion({{20, 20, 0}});
  datos_Despiece despiece;
  despiece.piezas[3][5] = 7.0;  // left over from an earlier bar
  int n = -1;
  corta_barra_en_piezas("P3", n, despiece, def, 20, 0.0, 0.0, 0.0, 0.0, 11.99, 0, 2);
  EXPECT_EQ(n, 0);
  for (int p = 1; p <= 3; ++p)
    for (int k = 0; k <= 200; ++k) ASSERT_EQ(despiece.piezas[p][k], 0.0) << p << " " << k;
  ASSERT_FALSE(LineasMenu.empty());
  EXPECT_EQ(LineasMenu.back(),
            "Error en barra P3No se puede ajustar la barra, las longitudes están mal");
}

TEST_F(crt_Corte, ALapAsLongAsTheRoomLeftEndsAfterBoundedRetries) {
  // Laps of 6 m leave 6 m of room in a 12 m piece, never more than the lap: no later piece can
  // take a segment, every lowered cap is worse, and the cut gives up once the cap reaches the lap.
  const datos_Definicion def = crt_definicion({{60, 60, 0}});
  datos_Despiece despiece;
  int n = -1;
  corta_barra_en_piezas("P4", n, despiece, def, 60, 0.3, 0.0, 0.3, 0.0, 6.0, 0, 2);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(despiece.piezas[1][1], 0.0);
  EXPECT_EQ(LineasMenu.back(),
            "Error en barra P4No se puede ajustar la barra, las longitudes están mal");
}

}  // namespace
