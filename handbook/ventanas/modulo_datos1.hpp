#pragma once
// `TDataModule1`: the data module whose tables the handbook's pages and dialogs share by name —
// the structural-steel grades (of the steel dialog and of the lateral weld), the exposure classes
// of concrete, the durability result row and the coating tables of steel surfaces. Every column
// is text unless said otherwise.

#include "ui/aplicacion.hpp"
#include "ui/dataset.hpp"

namespace app {

class TDataModule1 : public ui::ModuloDatos {
 public:
  TDataModule1();

  // Structural-steel grades: "Denom", "fy_40_MPa", "fu_40_MPa", "fy_80_MPa", "fu_80_MPa",
  // "eps_uk", "pdteRama2" (text 20 each). The second is the lateral weld's.
  ui::DataSet* EcConstAEClientDataSet1;
  ui::DataSet* EcConstAEClientDataSetLT1;
  // Exposure classes of concrete, general and specific: "Designacion" (20), "Clase" (40),
  // "SubClase" (40), "Tipo de proceso" (40).
  ui::DataSet* ClaseGenClientDataSet1;
  ui::DataSet* ClaseEspDataSet1;
  // Durability result of the concrete page, one record: "fck,Min [MPa]", "a/c,max",
  // "c,min [kg/m3]", "r,min [mm]".
  ui::DataSet* DurabClientDataSet1;
  // Corrosivity classes: "Clase", "Descrip. Clase", the four losses (text 20), "TextoInteriores",
  // "TextoExteriores" (memo).
  ui::DataSet* DurabClientDataSet2;
  // Coating layers: "Clase" (20), "Alternativa" (integer), "Capa" (integer), "Descrip. Capa" (50),
  // "Composicion Capa" (50), "Espesor Nominal", "Manos", "Solidos (Vol) [%]",
  // "t,rep,min [horas]", "t,rep,max [dias]" (20).
  ui::DataSet* DurabClientDataSet3;
  // Coating alternatives: "Clase" (20), "Alternativa" (integer), "Espesor Total [micrometros]",
  // "Coste Relativo", "Vida util [agnos]" (20).
  ui::DataSet* DurabClientDataSet4;
  // The web table of the ULS checks, one record per part of the active section: the fields of
  // define_campos_tabla_chapas ("Parte", "Tipo", "hw [mm]", "tw [mm]", "bf [mm]", "hf [mm]",
  // "Material", "eta_", "ksi,W", "Av [mm2]"), filled by llena_tabla_chapas.
  ui::DataSet* ClientDataSetAlmas1;
};

extern TDataModule1* DataModule1;

}  // namespace app
