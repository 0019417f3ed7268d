#pragma once
// Design moments along each beam, from the ultimate-moment envelope table.

namespace ui {
class DataSet;
}

namespace bridges::beam {

// Refills `momentos` (fields "Viga", "x [m]", "Md (+) [kNm]", "Md (-) [kNm]", "Vano") from the
// envelope rows of beams 1, 2, ... (up to the first beam with fewer than two rows). The
// envelope's filter is restored when done.
void calcula_momentos_vigas(ui::DataSet& envolvente, ui::DataSet& momentos);

}  // namespace bridges::beam
