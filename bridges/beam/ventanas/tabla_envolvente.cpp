/*
 * Feeds a grid from an in-memory envelope table through a data source, and styles the grid's
 * columns by position, so the styling relies on the table's field order.
 */
#include "bridges/beam/ventanas/tabla_envolvente.hpp"

#include "bridges/beam/tablas_puente_vigas.hpp"

namespace bridges::beam {

TTablaEnvolFrame1::TTablaEnvolFrame1() {
  Name = "TablaEnvolFrame1";
  SetBounds(0, 0, 640, 480);
  ClientDataSetEnvol1 = crea_componente<ui::DataSet>("ClientDataSetEnvol1");
  DataSourceEnvol1 = crea_componente<ui::DataSource>("DataSourceEnvol1");
  DataSourceEnvol1->SetDataSet(ClientDataSetEnvol1);
  define_tabla_envolvente(*ClientDataSetEnvol1);
  LabelOrigen = crea<ui::Label>("LabelOrigen", nullptr, 4, 0, 632, 18);
  LabelOrigen->Align = ui::Alineacion::alTop;
  LabelOrigen->AutoSize = false;
  // The grid starts below the 18-high label: 18 + 462 fills the frame's 480.
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", nullptr, 0, 18, 640, 462);
  DBGrid1->Align = ui::Alineacion::alClient;
  DBGrid1->SetDataSource(DataSourceEnvol1);
}

void TTablaEnvolFrame1::FormateaDBGrid() {
  // With no columns yet, nothing is styled.
  for (int i = 0; i < DBGrid1->Columns.Count(); ++i) {
    ui::Columna& c = DBGrid1->Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    if (i < 3) {
      c.Width = 50;
      c.Alignment = ui::AlineacionTexto::taCenter;
    } else {
      // Three key columns (0 to 2) and six forces (3 to 8) put "Nombre_Sec" at 9; a field inserted
      // before it would shift the wide column.
      c.Width = i == 9 ? 130 : 70;
      c.Alignment = ui::AlineacionTexto::taRightJustify;
    }
  }
}

}  // namespace bridges::beam
