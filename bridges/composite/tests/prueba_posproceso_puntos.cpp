// Calculation points of the deck (span, index, abscissas of both sides) on spans of different
// lengths, the clearing of the envelopes, and the chart data files: 2P + 1 lines, jump rows at
// shared abscissas, fixed-width rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/archivo_texto.hpp"

namespace {

class PosprocesoPuntos : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_puntos_calculo();
  }
  // Spans of 30, 40 and 25 m.
  static void pts_tres_vanos(int divisiones) {
    NumeroVanos = 3;
    DivisionesVano = divisiones;
    LongitudVano[1] = 30.0;
    LongitudVano[2] = 40.0;
    LongitudVano[3] = 25.0;
  }
};

TEST_F(PosprocesoPuntos, CadaPuntoSabeSuVanoSuIndiceYLasAbscisasDeSusDosLados) {
  struct Caso {
    int divisiones, n, vano, j;
    double der, izq, der_tablero, izq_tablero;
  };
  const Caso casos[] = {
      {10, 1, 1, 1, 0.0, 3.0, 0.0, 3.0},
      {10, 10, 1, 10, 27.0, 30.0, 27.0, 30.0},  // last bar: "izq" at the span's end
      {10, 11, 2, 1, 0.0, 4.0, 30.0, 34.0},
      {10, 25, 3, 5, 10.0, 12.5, 80.0, 82.5},
      {10, 30, 3, 10, 22.5, 25.0, 92.5, 95.0},
      {8, 8, 1, 8, 26.25, 30.0, 26.25, 30.0},  // never beyond the span
      {8, 9, 2, 1, 0.0, 5.0, 30.0, 35.0},
      {8, 24, 3, 8, 21.875, 25.0, 91.875, 95.0},
  };
  for (const Caso& c : casos) {
    pts_tres_vanos(c.divisiones);
    EXPECT_EQ(numero_puntos_calculo(), 3 * c.divisiones);
    EXPECT_EQ(vano_punto(c.n), c.vano) << c.n;
    EXPECT_EQ(indice_punto_vano(c.n), c.j) << c.n;
    EXPECT_DOUBLE_EQ(abscisa_local_punto(c.n, LadoPunto::Der), c.der) << c.n;
    EXPECT_DOUBLE_EQ(abscisa_local_punto(c.n, LadoPunto::Izq), c.izq) << c.n;
    EXPECT_DOUBLE_EQ(abscisa_tablero_punto(c.n, LadoPunto::Der), c.der_tablero) << c.n;
    EXPECT_DOUBLE_EQ(abscisa_tablero_punto(c.n, LadoPunto::Izq), c.izq_tablero) << c.n;
  }
}

TEST_F(PosprocesoPuntos, LimpiarLasEnvolventesDejaACeroElMaximoYElMinimoDeTodosLosPuntos) {
  pts_tres_vanos(4);
  const esfuerzos_envolvente lleno{1, 2, 3, 4, 5, 6};
  for (int fila = 1; fila <= 24; ++fila) {
    EnvolventeDer[fila] = lleno;
    EnvolventeIzq[fila] = lleno;
  }
  limpia_envolventes_kalmor();
  for (int fila = 1; fila <= 24; ++fila) {
    EXPECT_EQ(EnvolventeDer[fila], esfuerzos_envolvente{}) << fila;
    EXPECT_EQ(EnvolventeIzq[fila], esfuerzos_envolvente{}) << fila;
  }
}

TEST_F(PosprocesoPuntos, ReiniciarDejaACeroLosValoresPorPuntoYLado) {
  MrdMixtaNeg[5].izq = -12.5;
  VrdAlma[1290].der = 3.0;
  ZonaInteraccion[3][12] = 4;
  CoefInteraccion[3][1] = 0.7;
  ParticipacionTermicaIzq[2].maximo = {true, 1.5};
  reinicia_puntos_calculo();
  EXPECT_EQ(MrdMixtaNeg[5][LadoPunto::Izq], 0.0);
  EXPECT_EQ(VrdAlma[1290].der, 0.0);
  EXPECT_EQ(ZonaInteraccion[3][12], 0);
  EXPECT_EQ(CoefInteraccion[3][1], 0.0);
  EXPECT_EQ(ParticipacionTermicaIzq[2], participacion_termica_punto{});
}

// A chart of the deck written as the checks write theirs: the column line, then for every point
// its "der" row and its "izq" row at the running deck abscissa.
TEST_F(PosprocesoPuntos, UnArchivoDeGraficoTiene2PMas1LineasYAcabaEnLaLongitudDelTablero) {
  pts_tres_vanos(4);
  const int p = numero_puntos_calculo();
  TArchivoTexto f;
  crea_archivo_dpl(f, sistema("obra.COR.DPL"), "[x,Vd,VRd kN]");
  double x = 0.0;
  for (int n = 1; n <= p; ++n) {
    const double paso = LongitudVano[vano_punto(n)] / DivisionesVano;
    escribe_fila_dpl(f, x, {n * 1.0, -2.5 * kKnPorTonelada});
    x += paso;
    escribe_fila_dpl(f, x, {n + 0.5, -2.5 * kKnPorTonelada});
  }
  f.cierra();
  const auto lineas = lineas_host(host("obra.COR.DPL"));
  ASSERT_EQ(lineas.size(), static_cast<std::size_t>(2 * p + 1));
  EXPECT_EQ(lineas[0], "[x,Vd,VRd kN]");
  EXPECT_EQ(lineas[1], "      0.00         1.00       -25.00");
  EXPECT_EQ(lineas.back(), "     95.00        12.50       -25.00");
  // The "izq" row of point n and the "der" row of point n + 1 share their abscissa.
  for (int n = 1; n < p; ++n) EXPECT_EQ(lineas[2 * n].substr(0, 10), lineas[2 * n + 1].substr(0, 10));
  EXPECT_EQ(lineas[8].substr(0, 10), "     30.00");
  EXPECT_EQ(lineas[9].substr(0, 10), "     30.00");
}

TEST_F(PosprocesoPuntos, UnaFilaDeGraficoAceptaAnchoDecimalesYColumnasFijasAlFinal) {
  TArchivoTexto f;
  crea_archivo_dpl(f, sistema("obra.ITR.DPL"), "[x,InterTd,InterVd,InterMd,InterMax,LimInter,0.00]");
  escribe_fila_dpl(f, 12.375, {0.5, 1.125, 0.0, 1.125}, 10, 2, "    1.00   0.00");
  escribe_fila_dpl(f, 3.0, {-1.5}, 13, 3);
  f.cierra();
  EXPECT_EQ(lee_bytes("obra.ITR.DPL"),
            "[x,InterTd,InterVd,InterMd,InterMax,LimInter,0.00]\r\n"
            "     12.38       0.50       1.13       0.00       1.13    1.00   0.00\r\n"
            "      3.00        -1.500\r\n");
}

}  // namespace
