/*
 * Builds the tables that the handbook's pages bind to and filter. The constructor makes the
 * datasets as components of the module, declares their columns through a small helper and opens
 * them with CreateDataSet, adding no rows. The column order is shared knowledge: the durability
 * page hides and sizes grid columns by position, and it writes and filters by field name, so both
 * must stay in step with the definitions here.
 */
#include "handbook/ventanas/modulo_datos1.hpp"

#include "handbook/ventanas/secciones/tabla_chapas.hpp"

#include <initializer_list>

namespace app {

// The constructor does not assign this pointer, and the durability handlers test it against
// nullptr before they use a table.
TDataModule1* DataModule1 = nullptr;

namespace {

// Appends to the definitions already there, so several calls on one table build its columns left
// to right and may mix sizes.
void textos(ui::DataSet& t, std::initializer_list<const char*> nombres, int tamano = 20) {
  for (const char* n : nombres) t.FieldDefs.Add(n, ui::TipoCampo::ftString, tamano);
}

}  // namespace

TDataModule1::TDataModule1() {
  Name = "DataModule1";
  Visible = false;

  EcConstAEClientDataSet1 = crea_componente<ui::DataSet>("EcConstAEClientDataSet1");
  EcConstAEClientDataSetLT1 = crea_componente<ui::DataSet>("EcConstAEClientDataSetLT1");
  for (ui::DataSet* t : {EcConstAEClientDataSet1, EcConstAEClientDataSetLT1}) {
    textos(*t, {"Denom", "fy_40_MPa", "fu_40_MPa", "fy_80_MPa", "fu_80_MPa", "eps_uk",
                "pdteRama2"});
    t->CreateDataSet();
  }

  ClaseGenClientDataSet1 = crea_componente<ui::DataSet>("ClaseGenClientDataSet1");
  ClaseEspDataSet1 = crea_componente<ui::DataSet>("ClaseEspDataSet1");
  for (ui::DataSet* t : {ClaseGenClientDataSet1, ClaseEspDataSet1}) {
    // These four columns land at positions 0 to 3; the page widens position 3, "Tipo de proceso",
    // and filters on "Designacion".
    textos(*t, {"Designacion"});
    textos(*t, {"Clase", "SubClase", "Tipo de proceso"}, 40);
    t->CreateDataSet();
  }

  DurabClientDataSet1 = crea_componente<ui::DataSet>("DurabClientDataSet1");
  textos(*DurabClientDataSet1, {"fck,Min [MPa]", "a/c,max", "c,min [kg/m3]", "r,min [mm]"});
  DurabClientDataSet1->CreateDataSet();

  DurabClientDataSet2 = crea_componente<ui::DataSet>("DurabClientDataSet2");
  textos(*DurabClientDataSet2,
         {"Clase", "Descrip. Clase", "PerdidaMasaACarbono [g/m2]",
          "PerdidaEspesorACarbono [micrometros]", "PerdidaMasaZn [g/m2]",
          "PerdidaEspesorZn [micrometros]"});
  // The two texts are formatted memos; the datasets hold them as unbounded text.
  textos(*DurabClientDataSet2, {"TextoInteriores", "TextoExteriores"}, 0);
  DurabClientDataSet2->CreateDataSet();

  DurabClientDataSet3 = crea_componente<ui::DataSet>("DurabClientDataSet3");
  textos(*DurabClientDataSet3, {"Clase"});
  // An integer, because the page's filters compare it unquoted, as in "Alternativa=1".
  DurabClientDataSet3->FieldDefs.Add("Alternativa", ui::TipoCampo::ftInteger);
  DurabClientDataSet3->FieldDefs.Add("Capa", ui::TipoCampo::ftInteger);
  textos(*DurabClientDataSet3, {"Descrip. Capa", "Composicion Capa"}, 50);
  textos(*DurabClientDataSet3, {"Espesor Nominal", "Manos", "Solidos (Vol) [%]",
                                "t,rep,min [horas]", "t,rep,max [dias]"});
  DurabClientDataSet3->CreateDataSet();

  DurabClientDataSet4 = crea_componente<ui::DataSet>("DurabClientDataSet4");
  textos(*DurabClientDataSet4, {"Clase"});
  DurabClientDataSet4->FieldDefs.Add("Alternativa", ui::TipoCampo::ftInteger);
  textos(*DurabClientDataSet4,
         {"Espesor Total [micrometros]", "Coste Relativo", "Vida util [agnos]"});
  DurabClientDataSet4->CreateDataSet();

  ClientDataSetAlmas1 = crea_componente<ui::DataSet>("ClientDataSetAlmas1");
  define_campos_tabla_chapas(*ClientDataSetAlmas1);
}

}  // namespace app
