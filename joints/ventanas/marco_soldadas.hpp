#pragma once
// The welded-joint frame `TFrameUnionesSoldFr`: the main window's page "Uniones Sold." on which the
// user defines and checks welded joints of two kinds, a frontal weld (fillet seams in one plane,
// welding a profile end to a plate) and a lateral weld (seams on the top flange, the web and the
// bottom flange, in three dimensions). The seam geometry, group properties, drawings and stress
// formulas are the weld objects' (section/soldaduras.hpp); the frame holds the pages, tables and
// grids, reads the standard weld types of "\GOLT\DimPorticosTipo.Txt", looks the steel up for the
// weld strength limit, edits the seams and runs the two Von Mises checks.
//
// The frame is created once by the main window (its frontal and lateral welded-joint commands),
// which also gives it the two structural-steel tables the steel look-up reads
// (TablaAcerosFrontal, TablaAcerosLateral: the main data module's EcConstAEClientDataSet1 and
// EcConstAEClientDataSetLT1); this library cannot see that module.

#include <memory>
#include <string>

#include "section/dibujo_soldaduras.hpp"
#include "section/soldaduras.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"

namespace joints {

// Bounds of the page's typed numbers. The page knows neither the member nor the plates its seams
// join, so they are those of any welded joint of a member: seam ends, gaps, lengths and flange
// ordinates within 10 m (mm); throats up to 100 mm (a fillet's throat is no larger than the
// thinner plate it joins, and the plates of a member's joint stay under 150 mm); forces and
// moments of either sign up to 1e7 kN and kN m.
inline constexpr double kCotaSoldadura = 10000.0;
inline constexpr double kGargantaMaxima = 100.0;
inline constexpr double kEsfuerzoSoldadura = 1e7;

class TFrameUnionesSoldFr : public ui::Frame {
 public:
  TFrameUnionesSoldFr();
  ~TFrameUnionesSoldFr() override;

  // --- Pages (tabs on the left, tag 2 each).
  ui::PageControl* PageControl1;
  ui::TabSheet *FRGeometria1, *FRCalculo1, *LTGeometria1, *LTCalculo1;

  // "FR: Geometría".
  ui::ToolBar* ToolBarFR1;
  ui::ToolButton *ToolButtonSoldFRTipo1, *ToolButton1, *ToolButton2, *ToolButton3;
  ui::DBGrid* DBGrid1;  // frontal seams
  ui::Image* Image1;
  ui::ComboBoxEx* ComboBoxEx1;               // steel standard
  ui::ComboBoxEx* InputAcerosAEComboBoxEx1;  // steel grade
  ui::DBGrid* DBGrid2;                       // group properties
  ui::DBGrid* DBGrid5;                       // material
  ui::CheckBox* CheckBoxNum1;                // "Mostrar Numeración"

  // "FR: Cálculo".
  ui::ToolBar* ToolBarFR2;
  ui::ToolButton* ToolButton4;  // the frontal check
  ui::DBGrid *DBGrid3, *DBGrid6;  // results
  ui::Panel* PanelBaseImgELU1;
  ui::Panel *PanelELUN2, *PanelELUN3, *PanelELUN4;
  ui::Image *ImageELUN1, *ImageELUN2, *ImageELUN3;
  ui::LabeledEdit *LabeledEditELU3, *LabeledEditELU4, *LabeledEditELU5;  // z, Sigma, Tau
  ui::Label* StaticText1;  // summary
  ui::DBGrid* DBGrid4;     // forces

  // "LAT: Geometría".
  ui::ToolBar* ToolBarLT1;
  ui::ToolButton *ToolButton5, *ToolButton7, *ToolButton8, *ToolButton10, *ToolButton11,
      *ToolButton12, *ToolButton15, *ToolButton16, *ToolButton18, *ToolButton19, *ToolButton20,
      *ToolButton21;
  ui::PageControl* PageControl2;  // seams by situation
  ui::TabSheet *SLTabSheet1_, *SLTabSheet2_, *SLTabSheet3_;
  ui::DBGrid *LTDBGrid1, *LTDBGrid2, *LTDBGrid3;
  ui::LabeledEdit* LabeledEdit1;  // "z,TF [mm]"
  ui::LabeledEdit* LabeledEdit3;  // "z,BF [mm]"
  ui::PageControl* PageControl3;  // pictures by situation
  ui::TabSheet *SLTabSheet1, *SLTabSheet2, *SLTabSheet3;
  ui::Image *LTImage1, *LTImage2, *LTImage3;
  ui::ComboBoxEx* ComboBoxEx2;    // steel standard
  ui::ComboBoxEx* LTComboBoxEx3;  // steel grade
  ui::DBGrid* LTDBGrid2_;         // group properties
  ui::DBGrid* LTDBGrid5;          // material
  ui::CheckBox* CheckBoxNum2;

  // "LAT: Cálculo".
  ui::ToolBar* ToolBarLT2;
  ui::ToolButton* ToolButtonLT4;  // the lateral check
  ui::DBGrid *DBGridLT6, *DBGridLT3;
  ui::Panel* PanelBaseImageELULT1;
  ui::Panel *PanelELUNLT2, *PanelELUNLT3, *PanelELUNLT4;
  ui::Image *ImageELUNLT1, *ImageELUNLT2, *ImageELUNLT3;
  ui::LabeledEdit *LabeledEditELULT3, *LabeledEditELULT4, *LabeledEditELULT5;
  ui::Label* StaticTextLT1;
  ui::DBGrid* DBGridLT5;

  // --- Tables (text columns of 20 characters unless integer) and their data sources.
  ui::DataSet *ClientDataSet1, *ClientDataSetLat1, *ClientDataSet2, *LTClientDataSet2,
      *ClientDataSet5, *ClientDataSetLT5, *ClientDataSet4, *ClientDataSetLT4, *ClientDataSet3,
      *ClientDataSetLT3;
  ui::DataSource *DataSource1, *DataSourceLat1, *DataSource2, *LTDataSource2, *DataSource5,
      *DataSourceLT5, *DataSource4, *DataSourceLT4, *DataSource3, *DataSourceLT3;

  // --- State.
  // The two weld objects: created on the first load of a weld type, never replaced.
  std::unique_ptr<TSoldaduraFr> SoldaduraFrontal;
  std::unique_ptr<TSoldaduraLat> SoldaduraLateral;
  // Design forces of the last check (kN, kNm, kN), for the pictures' mouse read-out.
  double N = 0, My = 0, Vz = 0;
  // What the last lateral check drew in ImageELUNLT2 (Sigma) and ImageELUNLT3 (Tau), for the
  // read-out.
  DiagramaCordones DiagramaSigmaLateral, DiagramaTauLateral;
  // Set while a grade list is being refilled: the steel look-up does nothing.
  bool Actualizando = false;
  // The main data module's structural-steel tables (given by the host).
  ui::DataSet* TablaAcerosFrontal = nullptr;
  ui::DataSet* TablaAcerosLateral = nullptr;

  // --- Methods.
  void AplicaTitulosRejillas();
  void InicializaFrame();
  void CargaSoldaduraFrontal();
  void CargaSoldaduraLateral(const std::string& cabecera);
  void AsignaNormaAcero(ui::DataSet& tabla_aceros, bool& actualizando, ui::ComboBoxEx& norma,
                        ui::ComboBoxEx& grado);
  void AsignaAceroSoldadura(ui::DataSet& tabla_aceros, ui::DataSet& material,
                            TSoldaduraFr& soldadura, ui::ComboBoxEx& grado);
  void AplicaTextosBotones();
  void MarcaPestanas();
  // What a check or an update that was refused leaves of the check's results, which no longer
  // match the tables: the results table, the summary, the three stress pictures and the read-outs
  // of the frontal (lateral) page, all emptied.
  void BorraResultadosFrontales();
  void BorraResultadosLaterales();

  // --- Handlers.
  void ToolButtonSoldFRTipo1Click();
  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton3Click();
  void ToolButton4Click();  // the frontal check
  void ToolButton5Click();
  void ToolButton7Click();
  void ToolButton8Click();
  void ToolButton10Click();
  void ToolButton11Click();
  void ToolButton12Click();
  void ToolButton15Click();
  void ToolButton16Click();
  void ToolButton18Click();
  void ToolButton19Click();
  void ToolButton20Click();
  void ToolButton21Click();
  void ToolButtonLT4Click();  // the lateral check
  void PageControl1Change();
  void PageControl2Change();
  void PageControl3Change();
  void LabeledEdit1Change();
  void LabeledEdit3Change();
  void ComboBoxEx1Change();
  void ComboBoxEx2Change();
  void InputAcerosAEComboBoxEx1Change();
  void LTComboBoxEx3Change();
  void ImageELUNMouseMove(ui::Image& imagen, int x, int y);
  // Over the lateral pictures: the seam point nearest to the pointer (in the side view, or among
  // the points each chart drew), its z, Sigma and Tau as the check computes them (MPa, 2 decimals).
  void ImageELUNLTMouseMove(ui::Image& imagen, int x, int y);
};

// The welded-joint frame of the main window (nullptr until it is first created).
extern TFrameUnionesSoldFr* FrameUnionesSoldadas;

// A number in fixed notation with `decimales` decimals and the system's decimal separator, as the
// frame's grids show numbers.
std::string texto_fijo(double x, int decimales);

}  // namespace joints
