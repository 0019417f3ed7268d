/*
 * Loads two-column text tables into a chart with carga_serie_grafico_vasmo and checks the
 * resulting points, the axis scales and the error for a malformed number.
 */
#include <gtest/gtest.h>

#include "common/tests/ayuda_pruebas.hpp"
#include "ui/grafico.hpp"
#include "vasmo/ventanas/series_vasmo.hpp"

namespace {

class SeriesVasmo : public PruebaConCarpeta {
 protected:
  // Both series start with a point of their own, so the counts below also show that loading
  // empties them.
  SeriesVasmo() {
    grafico.AddSeries(ui::TipoSerie::Linea)->AddXY(9, 9);
    grafico.AddSeries(ui::TipoSerie::Puntos)->AddXY(8, 8);
  }
  ui::Chart grafico;
};

TEST_F(SeriesVasmo, CargaLosPuntosTrasLaClave) {
  // The "1 1" row stands before the key; if it were loaded too, the count would be 3, not 2.
  escribe_bytes("f.txt", "1 1\r\nFLUENCIA\r\n  1.0  0.5\r\n 10.0  2.25\r\n");
  carga_serie_grafico_vasmo("f.txt", "FLUENCIA", grafico, true);
  const ui::Serie& s = *grafico.Series(0);
  ASSERT_EQ(s.Count(), 2);
  EXPECT_EQ(s.punto(1), (ui::PuntoSerie{10.0, 2.25, "FLUENCIA", ui::rgb(128, 128, 128)}));
  EXPECT_EQ(s.XValue(0), 1.0);
  EXPECT_EQ(grafico.Series(1)->Count(), 0);
  EXPECT_TRUE(grafico.BottomAxis.Logarithmic);
  EXPECT_TRUE(grafico.LeftAxis.Logarithmic);

  carga_serie_grafico_vasmo("f.txt", "FLUENCIA", grafico, false);
  EXPECT_EQ(grafico.Series(0)->Count(), 2);  // cleared before loading again
  EXPECT_FALSE(grafico.BottomAxis.Logarithmic);
  EXPECT_FALSE(grafico.LeftAxis.Logarithmic);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(SeriesVasmo, NumeroMalFormadoTerminaLaPeticion) {
  escribe_bytes("f.txt", "FLUENCIA\r\n1 2\r\n3 4,5\r\n");
  try {
    carga_serie_grafico_vasmo("f.txt", "FLUENCIA", grafico, false);
    FAIL() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
  // The row "1 2" was added before "4,5" stopped the load, and the initial (9, 9) is gone.
  EXPECT_EQ(grafico.Series(0)->Count(), 1);
}

}  // namespace
