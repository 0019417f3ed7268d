#pragma once
// `TFrame3`, the shear frame of the ULS checks: the shear buckling resistance Vz,Rd of the active
// section's webs for a panel length a and the design forces MEd and NEd, with the flange
// contribution, and its sending to the report.
//
// The web table (DBGrid1) is the data module's plate-part table; the frame's own ClientDataSet1
// has the same fields (tabla_chapas.hpp). The one-row result table ClientDataSet2 holds
// "Vb,Rd [kN]", "Vbw,Rd [kN]", "Vbf,Rd [kN]", "Mf,Rd [kNm]" (written by the check, 2 decimals;
// Vb,Rd is their sum within the webs' plastic shear, EN 1993-1-5 (5.1))
// and "MEd [kNm]", "NEd [kN]", "a [m]" (typed by the user, read as every typed number is:
// ui/campos_numericos.hpp).
// The arithmetic lives in cortante_elu.hpp; the section (SeccionPrincipal) is left as it was.

#include "ui/form.hpp"

namespace ui {
class DBGrid;
class DataSet;
class Image;
class Panel;
class ToolBar;
class ToolButton;
}  // namespace ui

namespace app {

class TFrame3 : public ui::Frame {
 public:
  TFrame3();

  ui::ToolBar* ToolBar1 = nullptr;
  ui::ToolButton* ToolButton1 = nullptr;  // the check
  ui::ToolButton* ToolButton2 = nullptr;  // hidden
  ui::ToolButton* ToolButton3 = nullptr;  // to the report
  ui::Panel* Panel1 = nullptr;            // the two grids
  ui::DBGrid* DBGrid1 = nullptr;          // web table
  ui::DBGrid* DBGrid2 = nullptr;          // one-row result
  ui::Panel* Panel3 = nullptr;            // the three pictures
  ui::Panel* Panel4 = nullptr;
  ui::Panel* Panel5 = nullptr;
  ui::Panel* Panel6 = nullptr;
  ui::Image* Image1 = nullptr;  // whole section
  ui::Image* Image2 = nullptr;  // webs only
  ui::Image* Image3 = nullptr;  // flanges only
  ui::DataSet* ClientDataSet1 = nullptr;
  ui::DataSet* ClientDataSet2 = nullptr;

  // The web table the grid shows and the check walks (the data module's when there is one).
  ui::DataSet& TablaAlmas() const;

  // Forgets what the frame shows of the section it last ran on (another one is active now): the
  // resistances of the result row blanked, the forces and panel length typed there kept, the
  // pictures white.
  void OlvidaResultados();
  // Button texts from the messages, picture panels 283 pixels, grid titles, widths and colours.
  void FormateaRejillas();
  // The shear buckling check of SeccionPrincipal for the forces and panel length of the first
  // record of ClientDataSet2. A value there that is not one number (a panel length that is not
  // above 0) is refused naming its cell and stops the check with nothing written.
  void ToolButton1Click();
  // The web table's chi_w (and shear areas) for the frame's own panel length, the first record's
  // "a [m]" when it reads as a length above 0 (else the table stays as it is): the table is shared
  // with the general data, which write theirs.
  void EscribeChiW();
  // The three pictures and the two grids to the project's "Memoria" folder and the report tree,
  // the web table with the frame's own chi_w.
  void ToolButton3Click();
  // A grid or picture clicked becomes the target of the data module's copy and report menus.
  void DBGrid1MouseActivate(ui::DBGrid& rejilla);
  void Image1MouseActivate(ui::Image& imagen);
};

}  // namespace app
