#pragma once
// The envelope-table frame of the beam-bridge window: a grid over an in-memory envelope table
// (two rows a section, "Max" and "Min", in bar order). The window keeps eight instances.

#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TTablaEnvolFrame1 : public ui::Frame {
 public:
  // Builds the grid and defines the table's 17 fields.
  TTablaEnvolFrame1();

  ui::DBGrid* DBGrid1;
  ui::DataSource* DataSourceEnvol1;
  ui::DataSet* ClientDataSetEnvol1;

  // Titles centred; "Barra", "Seccion", "Valor" 50 wide and centred; "Nombre_Sec" 130 wide; the
  // rest 70 wide; all but the first three right-aligned.
  void FormateaDBGrid();
};

}  // namespace bridges::beam
