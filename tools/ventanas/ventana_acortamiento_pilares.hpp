#pragma once
// The window of the deferred shortening of the columns of a tower: the column's data in a
// key-and-value list, the casting-time table of the storeys ("GeneraTiempos") and "Calculo",
// which reads the column (tools/acortamiento_pilares.hpp) and computes nothing further.
//
// Data list rows (from 1): 1 storeys, 2 column number, 3 Δt between two slabs (days), 4 time
// from a column to its slab (days), then b, h, H (m), As (cm2) and fck (MPa), held for the
// column but read by nothing.

#include "tools/acortamiento_pilares.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace tools {

inline constexpr const char* kTituloAcortamientoPilares = "Cálculo Acortamiento Diferido Pilares";

// Most storeys of a tower, and longest interval of the data (days).
inline constexpr int kMaxPlantasTorre = 500;
inline constexpr double kMaxIntervaloTorre = 3650.0;

class TTorreAcortPilares1 : public ui::Form {
 public:
  TTorreAcortPilares1();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* GeneraTiempos1;
  ui::MenuItem* Calculo1;
  ui::PageControl* PageControl1;
  ui::TabSheet* TabSheet1;  // "Datos"
  ui::ValueListEditor* ValueListEditor1;
  // Casting times: row 0 the headings, row i storey i and its time (2 decimals).
  ui::StringGrid* StringGrid1;

  // The grid's headings "Planta [días]" and "Tiempo [días]".
  void FormActivate();
  // The casting-time table from rows 1, 3 and 4 of the data list: n + 1 rows. A storey count
  // that is not a whole number from 1 to kMaxPlantasTorre, a Δt that is not a number of days
  // above 0 or a t0 below 0 is refused naming its row, and the table keeps its headings alone.
  void GeneraTiempos1Click();
  // Reads the column from rows 1 to 4, each whole and within its range (the column's storey
  // within the tower's storeys), the first that breaks it refused naming its row; nothing more.
  void Calculo1Click();

 private:
  // Rows 1 to 4 of the data list, each whole and within its range.
  TPilarAltura lee_pilar();
};

extern TTorreAcortPilares1* TorreAcortPilares1;

}  // namespace tools
