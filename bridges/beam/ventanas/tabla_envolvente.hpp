#pragma once
// The envelope-table frame of the beam-bridge window: a grid over an in-memory envelope table
// (two rows a section, "Max" and "Min", in bar order) under a line that names the run of the
// hypothesis results it was combined from. The window keeps eight instances.

#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TTablaEnvolFrame1 : public ui::Frame {
 public:
  // Builds the grid and defines the table's 17 fields.
  TTablaEnvolFrame1();

  // Which result files the table was combined from ("Calcular todas" writes them, "Calcular" on
  // one hypothesis does not); empty until an envelope is written.
  ui::Label* LabelOrigen;
  ui::DBGrid* DBGrid1;
  ui::DataSource* DataSourceEnvol1;
  ui::DataSet* ClientDataSetEnvol1;

  // Titles centred; "Barra", "Seccion", "Valor" 50 wide and centred; "Nombre_Sec" 130 wide; the
  // rest 70 wide; all but the first three right-aligned.
  void FormateaDBGrid();
};

}  // namespace bridges::beam
