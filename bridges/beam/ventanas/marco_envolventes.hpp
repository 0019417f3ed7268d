#pragma once
// The envelope-definition frame: the rows of one combination block of the project's ".CPA" file
// (one row a load type present in an envelope) and the matrices the envelope reading gives. The
// reading and the rows are the engine's (bridges/beam/definicion_envolventes.hpp); the frame holds
// the table and formats its grid.

#include <string>

#include "common/matriz.hpp"
#include "common/tabla.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TFrameDefEnvolvente1 : public ui::Frame {
 public:
  TFrameDefEnvolvente1();

  ui::DBGrid* DBGrid1;
  ui::DataSource* DataSource1;
  // "Alt." (integer), "IdNum" (integer), "Hipotesis" (40), "PsixGf", "PsixGd", "Tipo Carga".
  ui::DataSet* ClientDataSet1;
  int NumEnvolventes = 0;

  // The rows as an envelope reads them, each cell whole and within its range, or refused naming
  // it (ui/campos_tabla.hpp): "Alt." an envelope of the block (1 to NumEnvolventes), "IdNum" a
  // load kind (its field's range), "PsixGf" and "PsixGd" numbers from 0. The current row stays.
  void ExigeDefinicion();

  // Fills the table from the block `cabecera` of the data file and the factors table `tipos`
  // (asigna_definicion_envolvente), then formats the grid.
  void AsignaCoefsMaxMin(const std::string& archivo, const std::string& cabecera,
                         ui::DataSet& tipos);
  // Reads the block: number of envelopes, presence (envelopes x 15), factors (envelopes x 15),
  // and the favourable and unfavourable partial factors of each load type
  // (lee_definicion_envolvente).
  void LeeEnvolvente(const std::string& archivo, const std::string& cabecera, ui::DataSet& tipos,
                     TMatriz& presencia, TMatriz& factores, TReales& gamma_fav,
                     TReales& gamma_desf);
};

}  // namespace bridges::beam
