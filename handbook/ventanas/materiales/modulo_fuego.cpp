/*
 * Builds and hands out the tables behind the fire page. The constructor defines the fields and
 * creates the tables without records, leaving the heating and critical-temperature layouts to the
 * fire engine's functions. SiembraCasosProteccion fills the protection cases later, when the page
 * finds none. Callers reach the one shared module through modulo_fuego, since the global pointer
 * starts null.
 */
#include "handbook/ventanas/materiales/modulo_fuego.hpp"

#include "estado_prontuario/estado_golt.hpp"
#include "section/fuego.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TDataModuleFuegoF1* DataModuleFuegoF1 = nullptr;

TDataModuleFuegoF1::TDataModuleFuegoF1() {
  Name = "DataModuleFuegoF1";
  Visible = false;

  ClientDataSetFuego1 = crea_componente<ui::DataSet>("ClientDataSetFuego1");
  ui::DefinicionesCampos& casos = ClientDataSetFuego1->FieldDefs;
  casos.Add("Id", ui::TipoCampo::ftInteger, ui::Admite::entero_entre(1, kMaxIdCasoFuego));
  casos.Add("DefProteccion", ui::TipoCampo::ftString, 120);
  casos.Add("Descripcion", ui::TipoCampo::ftString, 120);
  // Field order matters: the fire page hides and formats grid columns by index, with the materials
  // at 3 to 7 and "t [min]" at 15.
  for (const char* n : {"dp [mm]", "cp [J/kgK]", "rhop [kg/m3]", "ca [J/kgK]", "rhoa [kg/m3]",
                        "Ap [m2/m]", "V [m3/m]", "P [1/m]", "fi", "lambdap [W/mK]",
                        "Pmod [W/m3K]", "Theta,cr [C]", "t [min]"})
    casos.Add(n, ui::TipoCampo::ftString, 20);
  ClientDataSetFuego1->CreateDataSet();

  TiempoTemp1 = crea_componente<ui::DataSet>("TiempoTemp1");
  DefineTablaCalentamiento(*TiempoTemp1);

  ClientDataSetMu01 = crea_componente<ui::DataSet>("ClientDataSetMu01");
  // Two grids share this record by column index, 0 to 4 in one and 5 to 9 in the other.
  for (const char* n : {"gamma,G", "gamma,Q", "psi,2", "Qk/Gk", "fy/235", "FSd/FRd", "kappa,1",
                        "kappa,2", "kappa", "mu,0"})
    ClientDataSetMu01->FieldDefs.Add(n, ui::TipoCampo::ftString, 20);
  ClientDataSetMu01->CreateDataSet();

  ClientDataSetMu02 = crea_componente<ui::DataSet>("ClientDataSetMu02");
  DefineTablaTemperaturaCritica(*ClientDataSetMu02);
}

void TDataModuleFuegoF1::SiembraCasosProteccion(const std::string& carpeta_programa) {
  ui::DataSet& t = *ClientDataSetFuego1;
  t.EmptyDataSet();
  for (int id = 1; id <= kCasosProteccionFuego; ++id) {
    // Case 1 takes text 208 and case 7 text 214.
    const int n = kPrimerTextoCasoFuego + id - 1;
    t.Append();
    t.FieldByName("Id").SetAsInteger(id);
    t.FieldByName("DefProteccion")
        .SetAsString(carpeta_programa + "\\Bitmaps\\Fuego\\ImgFuego" + std::to_string(id) +
                     ".gif");
    t.FieldByName("Descripcion").SetAsString(texto_idioma_o_vacio(n));
    t.Post();
  }
  t.First();
}

TDataModuleFuegoF1& modulo_fuego() {
  if (!DataModuleFuegoF1) ui::Application().CreateForm(DataModuleFuegoF1);
  return *DataModuleFuegoF1;
}

}  // namespace app
