#pragma once
// The result frames of the ULS and SLS checks: `TFrameELU1` (one resistance or stress analysis:
// section, strain plane, stresses, effective widths, the one-row result) and `TFrameELU_2` (the
// interaction diagrams with their load points and the shear-bending table), and the pointer
// read-outs of strain and stress over a section's pictures.
//
// Units: section ordinates z in m (shown in cm), strain plane with the neutral-axis ordinate in m
// and the curvature in 1/m (strain = (z - neutral axis) * curvature, shown x 1000), law stresses in
// kPa (shown in MPa). The weld read-out works in the weld group's own units (mm, kN, MPa).
//
// Every text field of the frames' datasets holds 20 characters; numbers are written fixed-point
// (separator "."), and a value that is not finite is written "-". Grid columns and series are
// numbered from 0; "Punto" numbers from 1.
//
// Which file holds what: frames_elu.cpp the read-outs, TFrameELU1 and TFrameELU_2 but for
// TFrameELU_2::CalculaResistenciasCortante, which lives with the shear frame (frame_cortante.cpp).

#include <initializer_list>
#include <string>
#include <string_view>

#include "section/ventanas/lecturas_soldadura.hpp"
#include "ui/form.hpp"

namespace ui {
class Chart;
class DataSet;
class DBGrid;
class Image;
class LabeledEdit;
class Panel;
class ToolBar;
class ToolButton;
}  // namespace ui

class TSeccion;

namespace app {

// The ordinate of the pixel (x, y) of a picture of `seccion` drawn with the usual fit, shown in cm
// (2 decimals) in `cota`, and the strain (x 1000, 3 decimals) and stress (MPa, 2 decimals) of the
// plane at that ordinate in `deformacion` and `tension`. Outside the section's depth the strain is
// 0; the stress is that of the first part whose own depth holds the ordinate, else 0.
void muestra_tensiones_seccion_en_punto(ui::Image& imagen, int x, int y, ui::LabeledEdit& cota,
                                        ui::LabeledEdit& deformacion, ui::LabeledEdit& tension,
                                        const TSeccion& seccion, double eje_neutro,
                                        double curvatura);
// The same for the ordinate typed into `cota` (cm, either sign; ui/campos_numericos.hpp). A text
// that is no number leaves the user's text as typed, clears the two read-outs and marks the edit;
// `confirmada` (the user pressed Enter) also refuses it by the edit's label (ui::CampoRechazado).
void muestra_tensiones_seccion_en_cota(ui::LabeledEdit& cota, ui::LabeledEdit& deformacion,
                                       ui::LabeledEdit& tension, const TSeccion& seccion,
                                       double eje_neutro, double curvatura, bool confirmada);

// One resistance check or stress analysis. The handlers of the checks fill the datasets, draw the
// pictures and set the strain plane (Curvatura, EjeNeutro) the read-outs use.
class TFrameELU1 : public ui::Frame {
 public:
  TFrameELU1();

  // Tool bar; its buttons have no action of their own.
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;
  ui::ToolButton* ToolButton2;
  ui::ToolButton* ToolButton3;

  // Strain and stress of each part: "Parte" (integer), "eps,sup [x1000]", "eps,inf [x1000]",
  // "Sigma,sup [MPa]", "Sigma,inf [MPa]", "Material", "Clase" (integer).
  ui::DBGrid* DBGridELU2;
  ui::DataSet* ClientDataSetELU2;
  // Effective widths: "Parte" (integer), "zmin [cm]", "zmax [cm]", "Pos. Aboll.?", "b,eff [mm]",
  // "b,eff/b", "c1,eff/c1", "b1,eff/b1", "c2,eff/c2".
  ui::DBGrid* DBGridELU3;
  ui::DataSet* ClientDataSetELU3;
  // The one-row result: "NRd (-) [kN]", "1/r [km-1]", "x [cm]", "My [kNm]", "Mz [kNm]",
  // "l0 [m]", "alpha", "ksi".
  ui::DBGrid* DBGridELU4;
  ui::DataSet* ClientDataSetELU4;

  // Three picture panels side by side: the (effective) section with "z [cm]", the section with
  // its axes with "eps [mm/m]", the strain plane with "Sigma [MPa]"; the edits start at "0.00".
  ui::Panel* PanelELUN1;
  ui::Panel* PanelELUN2;
  ui::Panel* PanelELUN3;
  ui::Image* ImageELUN1;
  ui::Image* ImageELUN2;
  ui::Image* ImageELUN3;
  ui::LabeledEdit* LabeledEditELU3;
  ui::LabeledEdit* LabeledEditELU4;
  ui::LabeledEdit* LabeledEditELU5;

  // The frame's last strain plane: curvature (1/m) and neutral-axis ordinate (m).
  double Curvatura = 0.0;
  double EjeNeutro = 0.0;

  // Forgets what the frame shows of the section it last ran on (another one is active now): the
  // strain and effective-width tables (with their buckling choices) emptied, the result row
  // blanked but for the fields named in `tecleados` (the forces the SLS analysis takes from it),
  // the pictures white, the read-outs and the strain plane 0.
  void OlvidaResultados(std::initializer_list<std::string_view> tecleados = {});
  // Titles of DBGridELU2 ("[DBGridELS1]") and DBGridELU3 ("[DBGridELU3]") from ArchivoTextos;
  // hides columns 5 to 7 of DBGridELU4; colours the columns of DBGridELU3.
  void ActualizaTitulosDBGrids();
  // The grid or picture becomes the target of the data module's popup menus.
  void DBGridELU2MouseActivate(ui::DBGrid& rejilla);
  void ImageELUN1MouseActivate(ui::Image& imagen);
  // Read-outs of SeccionPrincipal at the pointer (nothing without a section).
  void ImageELUN1MouseMove(int x, int y);
  void ImageELUN2MouseMove(int x, int y);
  void ImageELUN3MouseMove(int x, int y);
  // Read-out at the ordinate typed into "z [cm]"; Enter (13) confirms it.
  void LabeledEditELU3KeyPress(int& tecla);
};

// The interaction frame: the diagram table and chart (N-My, My-Mz or My-Vz), the load points
// checked against the diagram, the web table, the shear-bending table and the buckling data.
class TFrameELU_2 : public ui::Frame {
 public:
  TFrameELU_2();

  // The mode switch of the N-My check (on: the check reads columns 2 and 3 of the diagram, else
  // 1 and 2) and the diagram columns (from 0) the check takes as abscissa and ordinate. Shared by
  // every frame of the class.
  static inline bool ModoInteraccion = false;
  static inline int ColumnaAbscisa = 1;
  static inline int ColumnaOrdenada = 2;

  ui::Panel* Panel1;
  ui::Panel* Panel2;
  ui::Panel* Panel3;
  // Diagram points: "Punto" (integer), "NRd [kN]", "My,Rd [kNm]", "Mz,Rd [kNm]", "1/r [km-1]",
  // "x [cm]", "eps,sup [mm/m]", "eps,inf [mm/m]", "Clase (EN1993)" (integer), "beta [rad]" (the
  // angle in degrees).
  ui::DBGrid* DBGridIntNM1;
  ui::DataSet* ClientDataSetIntNM1;
  // Load points: "Punto" (integer), "NSd [kN]", "My,Sd [kNm]", "gamma (ek)".
  ui::DBGrid* DBGridIntNM2;
  ui::DataSet* ClientDataSetIntNM2;
  ui::LabeledEdit* LabeledEdit1;
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;  // adds a load point
  ui::ToolButton* ToolButton2;  // deletes the current one
  ui::ToolButton* ToolButton3;  // checks the load points
  // The web table of the data module (the plate-part table with "Av [mm2]").
  ui::DBGrid* DBGrid1;
  // The dataset DBGrid1 shows: DataModule1->ClientDataSetAlmas1 when the data module exists as
  // the frame is built, else the one given to EnlazaTablaAlmas (nullptr until then).
  ui::DataSet* TablaAlmas = nullptr;
  // Shear and bending: "Signo Momento", "VRd [kN]", "Vbw,Rd [kN]", "MRd [kNm]", "Mf,Rd [kNm]".
  ui::DBGrid* DBGrid2;
  ui::DataSet* ClientDataSet2;
  // Buckling data: "a [m]", "l0 [m]", "alpha", "ksi".
  ui::DBGrid* DBGrid3;
  ui::DataSet* ClientDataSet3;
  // Nine line series: 0 the diagram, 2 the load points inside it, 3 those outside.
  ui::Chart* ChartNM1;

  // Forgets what the frame shows of the section it last ran on: the diagram, the shear-bending and
  // buckling tables emptied, the chart's series emptied, the load points kept without their gamma.
  void OlvidaResultados();

  // Shows `tabla` (the web table) in DBGrid1.
  void EnlazaTablaAlmas(ui::DataSet* tabla);

  // Titles of DBGridIntNM1 ("[DBGridNM1]") and DBGridIntNM2 ("[DBGridNM2]") from ArchivoTextos.
  void ActualizaTitulos();
  void FormateaRejillas();
  void PreparaModoNMy();
  void PreparaModoMyMz();
  void PreparaModoMyVz();
  void PreparaGrafico(const std::string& titulo_inferior, const std::string& titulo_izquierdo,
                      const std::string& prefijo, const std::string& pie,
                      const std::string& sufijo);
  void AnadePuntoSerie(int serie, double x, double y);
  // Appends a diagram point: forces in kN and kNm, 1/r in 1/km, x in m (shown in cm), strains in
  // mm/m, beta in rad (shown in degrees).
  void AnadePuntoDiagrama(int clase, double N, double My, double Mz, double curvatura, double x,
                          double eps_sup, double eps_inf, double beta);
  void MuestraDatosPandeo(double a, double l0, double alpha, double ksi);
  void AnadeFilaCortante(bool momento_positivo, double vrd, double vbw_rd, double mrd,
                         double mf_rd);
  // gamma of the point (N, My) against the diagram's columns (abscissa, ordinate); the point goes
  // to series 3 (returned in `serie`) when gamma > 1, else to series 2. Diagram records whose two
  // columns do not read as numbers are left out of the polyline.
  double FactorInteraccion(int columna_x, int columna_y, double N, double My, int& serie);

  // Shear resistances of the active section for the My-Vz diagram (defined with the shear frame,
  // frame_cortante.cpp): web and flange contributions and the plastic and flange moments.
  void CalculaResistenciasCortante(bool momento_positivo, double& vbw_rd, double axil, double a,
                                   double& vbf0, double& mpl_rd, double& mf_rd);

  // The axial force typed into LabeledEdit1 (kN, compression negative), refused by its label
  // when it is not one number (ui/campos_numericos.hpp).
  double LeeAxil();

  void ToolButton1Click();
  void ToolButton2Click();
  // Checks every load point against the diagram: the typed "NSd [kN]" and "My,Sd [kNm]" of every
  // row are read first (either sign), a cell that is no number refused by its column and row with
  // the points and their gamma left as they were.
  void ToolButton3Click();
  // The grid or chart becomes the target of the data module's popup menus.
  void DBGrid1MouseActivate(ui::DBGrid& rejilla);
  void ChartNM1MouseDown(ui::Chart& grafico);
};

}  // namespace app
