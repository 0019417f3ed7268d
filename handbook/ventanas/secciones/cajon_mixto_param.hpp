#pragma once
// The parametric section frame `TCajonMixtoParam`: a panel of controls that the main window places
// on "Sección-1", "Gen. Sec. Rect" and the first "ELS" tab. One class serves six tasks, each chosen
// by a layout method (Disposicion…) that shows and hides its panels:
//   1 the empty start state;                 4 entering a composite box section;
//   2 showing the active section part by part; 5 generating families of rectangular sections;
//   3 entering a reinforced rectangle;        6 the elastic stress analysis of the active section.
// A layout changes only the controls its task names; the rest keep what earlier layouts and
// handlers left.
//
// Units on the frame: the concrete rows of ValueListEditor1 and the generator table in m, the steel
// box rows of ValueListEditor2 in mm, bar diameters in mm; forces in kN and kN m, compression
// negative; the properties panel in cm, cm2, cm3, cm4. Parts are numbered from 1.
//
// The builders behind "Grabar Sección" and the generator compute in handbook/constructores_parametricos
// (an engine file); the frame reads its controls, calls them and draws the result into Image1.
// File: cajon_mixto_param.cpp holds the design, the layouts, the browsing and the stress analysis;
// the builders' frame side is in the same file, below them.

#include <array>
#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"

class TSeccion;
struct TEsfuerzo;

namespace app {

class TCajonMixtoParam : public ui::Frame {
 public:
  TCajonMixtoParam();

  // --- Layouts ---
  void DisposicionInicial();
  void DisposicionSecGen();
  void DisposicionSecRectP();
  void DisposicionSecCajM();
  void DisposicionGeneraSecRect();
  void DisposicionResSec();

  // Shows SeccionPrincipal (nothing unless a section has been opened): picture, properties, part 1.
  void MuestraSeccionActiva();

  // "Grabar Sección": 'R' → GrabaSeccionRectangularP, 'X' → GrabaSeccionMixta, else nothing.
  void BitBtn1Click();
  // Add / delete a bar-layer row of StringGrid1 (rows renumbered).
  void BitBtn2Click();
  void BitBtn3Click();
  // Previous / next part of the section shown.
  void BitBtn5Click();
  void BitBtn6Click();
  // The elastic stress analysis of SeccionPrincipal under the forces of ValueListEditor3; its
  // strain-plane and stress diagrams are drawn from the plotting sections "PlDefor" and
  // "PTENSION", written in the project's auxiliary folder.
  void SpeedButton1Click();
  // The footings window in batch mode, modal, freed when it closes; its rows are solved by
  // SolucionFilaLote.
  void BitBtn7Click();
  // One row of the batch: section `nombre` of SeccionPrincipal's sections folder read into it and
  // drawn, the force texts put unchanged into ValueListEditor3, the stress analysis run; returns
  // rows 1 to 3 of ValueListEditor4 (x, 1/r, beta).
  std::array<std::string, 3> SolucionFilaLote(const std::string& nombre, const std::string& N,
                                              const std::string& My, const std::string& Mz);
  // The section manager page of the main window.
  void ToolButton1Click();

  // --- Builders (frame side) ---
  // Reinforced rectangle from ValueListEditor1 (b, h, r) and the layers of StringGrid1.
  void GrabaSeccionRectangularP();
  // Composite box from ValueListEditor1 (slab, m) and ValueListEditor2 (steel box, mm).
  void GrabaSeccionMixta();
  // Rectangle b × h (m) with n1 bars in its first and last rows and n2 rows, cover c (m), bars of
  // fi mm, named prefix + "R<B>x<H>-<n1>_<n2>-<F>".
  void GrabaSeccionbxh_n1X_n2Y_n3n4_fi(int n1, int n2, double b, double h, double c, double fi,
                                       const std::string& prefijo);
  // Prepares the generator table (StringGrid2) and the boxes of the generator layout.
  void InicializaGeneraSecsRect();
  // Runs the generator over the table of StringGrid2.
  void GeneraSecsRectClick();

  // Kind of section being entered: "R_RectangularP" or "X_CajonMixto" (first character tested).
  std::string TipoSeccionEditada;

  // --- Controls ---
  ui::Panel* CMPanel1;
  ui::Image* Image1;
  ui::Panel* PanelResSec0;
  ui::Image* ImageSec;
  ui::Image* ImagePlDef;
  ui::Image* ImageSigma;

  ui::Panel* CMPanel2;
  ui::Label* Label1;
  ui::ComboBox* ComboBox1;
  ui::Label* Label2;
  ui::ComboBox* ComboBox2;
  ui::Label* Label3;
  ui::ComboBox* ComboBox3;
  ui::LabeledEdit* LabeledEdit1;

  ui::Panel* CMPanel3;
  ui::ValueListEditor* ValueListEditor1;
  ui::ValueListEditor* ValueListEditor2;
  ui::StringGrid* StringGrid1;
  ui::Image* Image2;
  ui::BitBtn* BitBtn2;
  ui::BitBtn* BitBtn3;
  ui::BitBtn* BitBtn5;
  ui::BitBtn* BitBtn6;

  ui::Panel* CMPanel4;
  ui::BitBtn* BitBtn1;
  ui::BitBtn* BitBtn4;

  ui::Panel* PanelPropiedades;
  ui::Label* PanelPropiedadesLabel1;
  ui::ValueListEditor* ValueListEditor5;

  ui::Panel* PanelResSec1;
  ui::ValueListEditor* ValueListEditor3;
  ui::ValueListEditor* ValueListEditor4;

  ui::Panel* PanelResSec2;
  ui::SpeedButton* SpeedButton1;
  ui::BitBtn* BitBtn7;

  ui::Panel* PanelGen1;
  ui::StringGrid* StringGrid2;
  ui::Panel* PanelGen2;
  ui::Button* Button1;  // hidden, without action

  ui::ToolBar* ToolBar1;
  ui::ToolButton* GeneraSecsRect;
  ui::ToolButton* ToolButton1;

  ui::Panel* CMPanel5;

 private:
  // The layout both entry tasks share (3 and 4): the names, data and buttons panels with the
  // concrete list and the store and layer buttons shown; the browsing, the generator, the stress
  // analysis and the properties hidden; with the rectangle's layer grid and the wide data panel,
  // or the box's steel list and the narrow one.
  void DisposicionEntrada(bool rectangulo);
  // Draws SeccionPrincipal into Image1 (margin 0.2, white, angle 0).
  void DibujaEnImagen1();
  // Shows part n of SeccionPrincipal in the part controls.
  void MuestraParte(int n);
  // Captions and texts of the part browser for the current part.
  void RotulosParte();
  // The common end of the builders: folders, laws, file, read back, picture.
  void AlmacenaYMuestra();
  // The end of "Grabar Sección": the section built apart from the active one replaces it and is
  // stored (AlmacenaYMuestra), unless the project's section folder holds a file of its name and
  // the question before replacing it is not answered Yes: then nothing is written and the active
  // section stays as it was.
  void GrabaSeccionConstruida(TSeccion& construida);
};

// Fills the six components N, Vy, Vz, Mx, My, Mz (1..6) of `esfuerzo` from the value column of
// `lista`: every component is 0 but the switched-on ones, each the next row (from 1) read as a
// typed number of either sign (ui/campos_numericos.hpp). A row that is not one is refused by its
// key (ui::CampoRechazado) and `esfuerzo` is left as it was.
void lee_esfuerzos_lista(const std::array<bool, 6>& activos, ui::ValueListEditor& lista,
                         TEsfuerzo& esfuerzo);

}  // namespace app
