// The distribution chart of a stochastic variable.

#include "cracks/ventanas/grafico_variable_estocastica.hpp"

#include "common/numeros.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"

namespace cracks {

namespace {

// Draws the sample's distribution on a chart and, if asked, the fitted normal curve over it. Both
// curves travel through files: the variable writes each one beside the table, and the chart series
// is filled from that file.
constexpr char kArchivoLogGrafico[] = "RUd.LOG";

// Fills series `numero` (from 1) from the file's columns 1 and 2, after the header ".".
void dibuja_archivo_distribucion(ui::Chart& grafico, int numero, const std::string& archivo,
                                 const std::string& titulo, bool limpia) {
  TNumerosCampo campos_x;
  TNumerosCampo campos_y;
  TColoresSerie colores;
  campos_x[1] = 1;
  campos_y[1] = 2;
  // Series are numbered from 1 here but indexed from 0 in the chart. The series' present colour is
  // handed back to the filling call.
  colores[1] = grafico.Series(numero - 1)->SeriesColor;
  llena_series_desde_serie(numero, archivo, grafico, ".", titulo, false, 0, 1, campos_x, campos_y,
                           colores, kArchivoLogGrafico, limpia);
}

}  // namespace

void dibuja_ajuste_normal(TVarEstocastica& variable, ui::Chart& grafico,
                          const std::string& ruta_tabla, const std::string& cabecera,
                          const std::string& titulo_grafico, const std::string& rotulo,
                          int columna, bool ajuste_normal) {
  // Has to come first: this call reads the table into variable, and the mean, the deviation and
  // the later normal file all use that sample.
  const std::string archivo_muestra =
      variable.EscribeDistribucionMuestra(ruta_tabla, cabecera, columna);
  const double media = variable.Media();
  const double desviacion = variable.DesviacionTipica();

  ui::Serie& primera = *grafico.Series(0);
  primera.Active = true;
  primera.Title = rotulo;
  grafico.LeftAxis.Visible = true;
  grafico.LeftAxis.Title.Caption = "Probability Distribution";
  grafico.BottomAxis.Visible = true;
  grafico.BottomAxis.Title.Caption = rotulo;
  const std::string pie = "Mean Value = " + formatea_fijo(media, 2) +
                          "  Standard Dev. = " + formatea_fijo(desviacion, 2);
  if (grafico.Foot.Text.Count() == 0)
    grafico.Foot.Text.Add(pie);
  else
    grafico.Foot.Text[0] = pie;
  dibuja_archivo_distribucion(grafico, 1, archivo_muestra, titulo_grafico, true);

  if (!ajuste_normal) return;
  const std::string archivo_normal = variable.EscribeDistribucionNormal(ruta_tabla);
  // Index 21 is the series passed below as number 22; change both together.
  ui::Serie& gauss = *grafico.Series(21);
  gauss.Active = true;
  gauss.Title = "Gauss - Normal";
  dibuja_archivo_distribucion(grafico, 22, archivo_normal, "", false);
}

}  // namespace cracks
