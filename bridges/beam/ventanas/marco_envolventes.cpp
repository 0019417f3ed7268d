/*
 * Keeps the rows of one envelope definition in a table the user edits in a grid. They are loaded
 * from a block of the data file together with the number of envelopes, and ExigeDefinicion checks
 * them against that number before an envelope is calculated, so the loading must come first.
 */
#include "bridges/beam/ventanas/marco_envolventes.hpp"

#include <algorithm>

#include "bridges/beam/definicion_envolventes.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/color.hpp"

namespace bridges::beam {

TFrameDefEnvolvente1::TFrameDefEnvolvente1() {
  Name = "FrameDefEnvolvente1";
  SetBounds(0, 0, 640, 300);
  ClientDataSet1 = crea_componente<ui::DataSet>("ClientDataSet1");
  DataSource1 = crea_componente<ui::DataSource>("DataSource1");
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", nullptr, 0, 0, 640, 300);
  DBGrid1->Align = ui::Alineacion::alClient;

  define_tabla_definicion_envolvente(*ClientDataSet1);
  // The fields are defined before the table is bound, so the grid finds them when it is connected.
  DataSource1->SetDataSet(ClientDataSet1);
  DBGrid1->SetDataSource(DataSource1);
}

void TFrameDefEnvolvente1::LeeEnvolvente(const std::string& archivo, const std::string& cabecera,
                                         ui::DataSet& tipos, TMatriz& presencia, TMatriz& factores,
                                         TReales& gamma_fav, TReales& gamma_desf) {
  lee_definicion_envolvente(archivo, cabecera, tipos, NumEnvolventes, presencia, factores,
                            gamma_fav, gamma_desf);
}

void TFrameDefEnvolvente1::AsignaCoefsMaxMin(const std::string& archivo,
                                             const std::string& cabecera, ui::DataSet& tipos) {
  // NumEnvolventes belongs to the block loaded here; ExigeDefinicion takes it as the upper limit
  // of "Alt.".
  asigna_definicion_envolvente(archivo, cabecera, tipos, NumEnvolventes, *ClientDataSet1);

  for (int c = 0; c < DBGrid1->Columns.Count(); ++c) {
    ui::Columna& columna = DBGrid1->Columns[c];
    columna.Title.Alignment = ui::AlineacionTexto::taCenter;
    columna.Alignment = c == 2 ? ui::AlineacionTexto::taLeftJustify : ui::AlineacionTexto::taCenter;
    columna.Color = ui::clMenuBar;
    columna.Width = c < 2 ? 60 : (c == 2 ? 150 : 80);
  }
}

void TFrameDefEnvolvente1::ExigeDefinicion() {
  ui::DataSet& t = *ClientDataSet1;
  // A row still being edited is settled first, because the loop moves the cursor.
  t.CheckBrowseMode();
  if (t.IsEmpty()) return;
  // The cell readers work on the current row, so the cursor has to travel. A refusal skips the
  // return to this bookmark and leaves the cursor on the row at fault.
  const ui::Marca actual = t.GetBookmark();
  // A row of an envelope the block does not have would be left out of every envelope.
  const ui::Admite envolvente = ui::Admite::entero_entre(1, std::max(NumEnvolventes, 1));
  const ui::Admite tipo = t.FieldByName("IdNum").rango();
  for (t.First(); !t.Eof(); t.Next()) {
    ui::lee_celda_tabla_entera(*DBGrid1, "Alt.", envolvente);
    ui::lee_celda_tabla_entera(*DBGrid1, "IdNum", tipo);
    // Zero is accepted as a factor; a negative one is refused.
    for (const char* campo : {"PsixGf", "PsixGd"})
      ui::lee_celda_tabla(*DBGrid1, campo, ui::Admite::no_negativo());
  }
  // Reached once all the rows have passed, so a mark left by an earlier refusal goes away.
  DBGrid1->desmarca_celda();
  t.GotoBookmark(actual);
}

}  // namespace bridges::beam
