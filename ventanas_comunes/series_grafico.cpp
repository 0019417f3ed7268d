/*
 * Brings all the series of a chart back to an empty state on one axis.
 */
#include "ventanas_comunes/series_grafico.hpp"

void limpia_grafico_series(ui::Chart& grafico) {
  grafico.RightAxis.Visible = false;
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    ui::Serie& s = *grafico.Series(i);
    s.VertAxis = ui::EjeVertical::aLeftAxis;
    s.Clear();
  }
  grafico.Repaint();
}
