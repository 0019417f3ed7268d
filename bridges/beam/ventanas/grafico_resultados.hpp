#pragma once
// The chart frame of the beam-bridge window: the envelope of design moments along one beam (the
// beam named in "Filtro") over the window's design-moment table, shown below it in a grid.

#include <string>

#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"

namespace bridges::beam {

class TResTChartFrame1 : public ui::Frame {
 public:
  TResTChartFrame1();

  ui::Panel* Panel1;              // the chart's panel (top)
  ui::Chart* Chart1;              // nine line series; hidden until one is added
  ui::Panel* Panel2;              // on the right
  ui::LabeledEdit* LabeledEdit1;  // "Filtro": the beam shown
  ui::Panel* Panel3;              // the grid's panel (bottom)
  ui::DBGrid* DBGrid1;            // bound by the window to its design-moment table

  std::string TituloX, TituloY, TituloGrafico;

  // Titles centred, menu-bar colour; columns 1 and 5 width 50 centred, the rest 90 right-aligned.
  void FormateaDBGrid();
  // Axis and chart titles from TituloX/TituloY/TituloGrafico; every series inactive.
  void InicializaGrf();
  // Series `serie` (from 0) shows, titled, one point per row of DBGrid1's table: x from column
  // `columna_x`, y from `columna_y` (from 0), each text read as a real (0 when not a number).
  void AgnadeSerie(int serie, const std::string& titulo, int columna_x, int columna_y);
  // The beam of "Filtro": a whole number from 1 (the field read as every typed number is,
  // ui/campos_numericos); otherwise the field is marked and the request ends naming it.
  int Viga();
  // "Filtro" changed: the design-moment table filtered to that beam and both envelopes plotted.
  // A text that is not a beam number is refused (Viga) and the previous filter and series stay.
  void LabeledEdit1Change();
};

}  // namespace bridges::beam
