// Chart series of the analysis's plot files.

#include "vasmo/ventanas/series_vasmo.hpp"

#include "common/archivo_texto.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Returns a reference, so that a change reaches the chart's own axis and not a copy.
ui::EjeGrafico& eje_horizontal(ui::Chart& g, const ui::Serie& s) {
  return s.HorizAxis == ui::EjeHorizontal::aTopAxis ? g.TopAxis : g.BottomAxis;
}

ui::EjeGrafico& eje_vertical(ui::Chart& g, const ui::Serie& s) {
  return s.VertAxis == ui::EjeVertical::aRightAxis ? g.RightAxis : g.LeftAxis;
}

}  // namespace

// Refills series 0 from the table under `clave`. The chart must already have at least two series,
// since 0 and 1 are used without a check.
void carga_serie_grafico_vasmo(const std::string& nombre, const std::string& clave,
                               ui::Chart& grafico, bool logaritmico) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  busca_cabecera_vasmo(f, clave);
  ui::Serie& serie = *grafico.Series(0);
  serie.Clear();
  grafico.Series(1)->Clear();
  // The chart shows this table alone, under its keyword.
  for (int i = 1; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Active = false;
  serie.Active = true;
  serie.Title = clave;
  serie.ShowInLegend = true;
  // The scale is set on the axes this series is tied to, top or bottom and left or right.
  eje_horizontal(grafico, serie).Logarithmic = logaritmico;
  eje_vertical(grafico, serie).Logarithmic = logaritmico;
  while (!f.fin_archivo()) {
    const double x = f.lee_real();
    const double y = f.lee_real();
    // Drops whatever follows the first two numbers, so each line gives one point.
    f.salta_linea();
    serie.AddXY(x, y, clave, ui::rgb(128, 128, 128));
  }
  f.cierra();
  grafico.Repaint();
}
