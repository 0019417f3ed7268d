// The beam-bridge program's data module: its tables and their data sources.

#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"

#include "bridges/beam/tablas_puente_vigas.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"

namespace bridges::beam {

TDUdUveDataModule1* DUdUveDataModule1 = nullptr;

std::function<void()>& al_crear_modulo_puente_vigas() {
  static std::function<void()> enlace;
  return enlace;
}

TDUdUveDataModule1::TDUdUveDataModule1() {
  Name = "DUdUveDataModule1";
  auto tabla = [this](const char* nombre, const char* fuente, ui::DataSource*& origen) {
    auto* t = crea_componente<ui::DataSet>(nombre);
    origen = crea_componente<ui::DataSource>(fuente);
    origen->SetDataSet(t);
    return t;
  };
  ClientDataSetHip1 = tabla("ClientDataSetHip1", "DataSourceHip1", DataSourceHip1);
  define_tabla_esfuerzos(*ClientDataSetHip1);
  // The model reader keeps section names with an upper-case ".SEC": the rigid-link filter
  // ("Nombre_Sec<>'RIG.sec'") must hide those bars whatever the letter case.
  ClientDataSetHip1->SetFilterOptions(ui::foCaseInsensitive);
  ClientDataSetDesplV1 = tabla("ClientDataSetDesplV1", "DataSourceDesplV1", DataSourceDesplV1);
  define_tabla_desplazamientos(*ClientDataSetDesplV1);
  ClientDataSetRea1 = tabla("ClientDataSetRea1", "DataSourceRea1", DataSourceRea1);
  define_tabla_reacciones(*ClientDataSetRea1);
  ClientDataSetBC1 = tabla("ClientDataSetBC1", "DataSourceBC1", DataSourceBC1);
  define_tabla_coeficientes(*ClientDataSetBC1);
  ClientDataSetELUVigas1 =
      tabla("ClientDataSetELUVigas1", "DataSourceELUVigas1", DataSourceELUVigas1);
  define_tabla_momentos_vigas(*ClientDataSetELUVigas1);

  DUdUveDataModule1 = this;
  // Created after the window at start-up: the window's grids are bound now.
  if (const std::function<void()>& enlaza = al_crear_modulo_puente_vigas(); enlaza) enlaza();
}

TDUdUveDataModule1::~TDUdUveDataModule1() {
  if (DUdUveDataModule1 == this) DUdUveDataModule1 = nullptr;
}

}  // namespace bridges::beam
