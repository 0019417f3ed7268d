#pragma once
// A small tool window that solves n linear equations  sum_j a_ij x_j = b_i. The coefficients are
// typed into the grid or read column-wise from a text file; "bi" is always typed. The window
// writes the solution "xi" and the residual of every equation "Residuos". It is created with the
// other windows at start-up; no other window opens it.
//
// Typed numbers: "Columnas" is two whole column numbers from 1 to 70 joined by "-", the first not
// past the second; a coefficient or "bi" beyond what a typed number may be (ui/campos_numericos:
// magnitude up to 1e9) is refused naming its column and equation; a solution or residual that is
// no real number ends the solution with a message instead of reaching the grid.

#include <vector>

#include "common/matriz.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"

namespace frame_ventanas {

// Solves the augmented system a (n rows, n + 1 columns, the last one minus the right-hand sides):
// row echelon form with partial pivoting and unit pivots, then back substitution from the last
// row up. A column without a pivot is skipped by the reduction; the residuals then show it.
std::vector<double> resuelve_sistema_ecuaciones(const TMatriz& a);

class TSistEcLinF : public ui::Form {
 public:
  TSistEcLinF();

  ui::Panel* Panel1;
  ui::LabeledEdit* LabeledEdit1;  // "Cabecera": the data start after the line holding it
  ui::LabeledEdit* LabeledEdit2;  // "Columnas": first-last file column to read
  ui::RichEdit* RichEdit1;        // the text of the opened file
  ui::DBGrid* DBGrid1;
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // one equation more
  ui::ToolButton* ToolButton2;  // one equation less
  ui::ToolButton* ToolButton4;  // open a file
  ui::ToolButton* ToolButton5;  // read the coefficients from the file
  ui::ToolButton* ToolButton3;  // solve
  ui::OpenDialog* OpenDialog1;
  ui::DataSource* DataSource1;
  ui::DataSet* ClientDataSet1;

  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton3Click();
  void ToolButton4Click();
  void ToolButton5Click();

 private:
  // Rebuilds the dataset with n coefficient fields "ai0".."ai<n-1>", "bi", "xi", "Residuos" and
  // n empty records.
  void reconstruye(int n);
  void anchos_columnas();
};

extern TSistEcLinF* SistEcLinF;

}  // namespace frame_ventanas
