#pragma once
// `TFrameELU_0`, the general data of the ULS checks ("Datos Gen."): the table of named values the
// checks share, the web table of the active section and its three pictures (whole, without webs,
// webs alone), with their sending to the report.

#include "ui/form.hpp"

namespace ui {
class DataSet;
class DBGrid;
class Image;
class Panel;
class ToolBar;
class ToolButton;
}  // namespace ui

namespace app {

// Language of the tool buttons of a frame or form: every tool button it owns whose HelpContext is
// not 0 gets the caption MensajesUniones[HelpContext]; one whose help keyword reads as an integer n
// gets the hint MensajesUniones[n]. A number beyond the message list leaves the text as it was.
void aplica_idioma_botones(ui::Contenedor& contenedor);

class TFrameELU_0 : public ui::Frame {
 public:
  TFrameELU_0();

  // The general data: "Descrip" (text 80), "Valor" (text 20), one row per datum — 1 the panel
  // length a [m], 2 and 4 reals, 3 and 5 buckling-curve letters ("a0", "a", "b", "c", "d").
  ui::DataSet* ClientDataSetELU0;
  ui::DBGrid* DBGridELU01;  // HelpContext 112
  // The web table of DataModule1 (ClientDataSetAlmas1), nine columns; HelpContext 109.
  ui::DBGrid* DBGrid1;
  ui::Panel* Panel4;
  ui::Panel* PanelImg1;
  ui::Panel* PanelImg2;
  ui::Panel* PanelImg3;
  ui::Image* Image1;  // the whole section; HelpContext 105
  ui::Image* Image2;  // the webs alone; 113
  ui::Image* Image3;  // the section without its webs; 114
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // send to the report; hint: message 1
  ui::ToolButton* ToolButton2;  // redraw; hint: message 122

  // Layout of the grids and pictures (once, by the creator).
  void FormateaRejillas();
  // Redraws the three pictures of SeccionPrincipal after refilling the web table for the panel
  // length of row 1 (refused by name when it is no length); the section is read again from its
  // file afterwards. Entering the grid or resizing the panel redraws only while that length reads.
  void ToolButton2Click();
  // Sends the three pictures and the two tables to the report (pieces without time stamp, an
  // existing piece overwritten) and shows the main window's report box.
  void ToolButton1Click();
  // PanelImg1 and PanelImg3 take a third of Panel4's width each; the pictures are redrawn.
  void Panel4Resize();
  void DBGridELU01Enter();
  void FrameEnter();
  void DBGridMouseActivate(ui::DBGrid& rejilla);
  void ImageMouseActivate(ui::Image& imagen);
};

// The frame of the ULS general data, once created (nullptr before).
extern TFrameELU_0* FrameDatosGenerales;

// The general data of the frame: a (row 1), Ly (row 2), Lz (row 4) and the imperfection factors
// of the curves of rows 3 and 5 (factor_imperfeccion), as typed: each length the whole text a
// number above 0, each curve "a0", "a", "b", "c" or "d"; any other text is refused naming the row
// by its description (ui::CampoRechazado, the grid marked). Without the frame, or for a row the
// table lacks, the values the rows start with: a 10, Ly and Lz 1, curve b.
void LeeDatosGeneralesELU(double& a, double& Ly, double& Lz, double& alpha_y, double& alpha_z);
// The same read only to refuse a slip, for a handler that checks every typed datum before it
// writes anything and reads the values again where it uses them.
void ExigeDatosGeneralesELU();

}  // namespace app
