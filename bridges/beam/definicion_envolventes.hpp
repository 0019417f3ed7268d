#pragma once
// The envelope definitions of the project's ".CPA" file: one combination block read into the
// presence and factor matrices of its envelopes with the partial factors of each load type, and
// the table that lists one row a load type present in an envelope, with its ψ·γ products and the
// load type's character. The envelope-definition frame of the window shows that table.

#include <string>

#include "common/matriz.hpp"
#include "common/tabla.hpp"

namespace ui {
class DataSet;
}

namespace bridges::beam {

// The envelopes a block can describe: its first line holds their count and one type a word, in
// 80 words at most.
inline constexpr int kMaxEnvolventesBloque = 79;

// Field definitions of the envelope-definition table, then CreateDataSet: "Alt." (integer, the
// envelope, typed from 1 to kMaxEnvolventesBloque), "IdNum" (integer, the load kind, typed from 1
// to the 16 of TiposCargaPuente), "Hipotesis" (text 40), "PsixGf", "PsixGd" (texts 20 holding the
// products ψ·γ, numbers from 0), "Tipo Carga" (text 20).
void define_tabla_definicion_envolvente(ui::DataSet& tabla);

// Reads the block `cabecera` of the data file: number of envelopes (left in `num_envolventes`
// once the block's first line is read), presence (envelopes x 15), factors (envelopes x 15), and
// the favourable and unfavourable partial factors of each load type, taken from the load-case
// factors table `tipos` (tipos_carga_puente.hpp).
void lee_definicion_envolvente(const std::string& archivo, const std::string& cabecera,
                               ui::DataSet& tipos, int& num_envolventes, TMatriz& presencia,
                               TMatriz& factores, TReales& gamma_fav, TReales& gamma_desf);

// Refills `tabla` (define_tabla_definicion_envolvente) from the block `cabecera` of the data file
// and the factors table `tipos`: one row a load type present in an envelope, in envelope and load
// type order, with ψ·γ (3 decimals) and the load type's character, the cursor on the first row.
// Every row is gathered before the table is touched: a halt (a missing block) leaves the table and
// `num_envolventes` as they were and `tipos` unfiltered.
void asigna_definicion_envolvente(const std::string& archivo, const std::string& cabecera,
                                  ui::DataSet& tipos, int& num_envolventes, ui::DataSet& tabla);

}  // namespace bridges::beam
