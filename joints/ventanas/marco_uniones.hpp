#pragma once
// The bolted-joint frame `TFrGoltUniones`: the frame of the handbook's joints page "Uniones Atorn"
// in which a bolted joint is defined and checked. One instance lives in `FrGoltUniones`: the main
// window creates it the first time its "Uniones" menu is chosen, places it on the page aligned to
// the client area and runs `InicializaFrame` once; from then on it lives with the window.
//
// The frame owns no joint data: every input and result is a table of the joint data module MiDM1,
// shown in the frame's grids through the module's data sources, and the engine computes on the
// module's object lists. The frame is the module's joint window (VistaUnion): while it lives,
// MiDM1->Marco is this frame, and the joint type the module reads is the Tag of the definition
// roll-out JvRollOut1 (0 until a template has created a joint; the first decimal digit of a type is
// its family: 1 end-plate joints, 2 lateral joints).
//
// Its jobs: setting up the module and the joint settings (InicializaFrame), offering the joint
// kinds (the items of MainMenu1 under "Frontales" and "Laterales", the drop-down menus of
// ToolButton1 and ToolButton3), routing the material and profile combos to the module's readers,
// and running the checks each time a result page is shown (no result is cached). Key codes are the
// platform's virtual keys: 9 Tab, 13 Enter, 40 Down.
//
// The language texts and layout live in idioma_uniones.cpp, the templates in plantillas_uniones.cpp
// and the drawings in dibujo_uniones.cpp.

#include <functional>
#include <string>
#include <vector>

#include "joints/modulo_uniones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace joints {

class TFrGoltUniones : public ui::Frame, public VistaUnion {
 public:
  // Builds the controls and becomes the data module's joint window (when MiDM1 exists).
  TFrGoltUniones();
  // Forgets the global and the data module's window when they are this frame.
  ~TFrGoltUniones() override;

  // --- The joint kinds: MainMenu1 > Frontales (seven end-plate kinds), Laterales (three).
  ui::MainMenu* MainMenu1;
  ui::MenuItem *Frontales, *Laterales;
  ui::MenuItem *FB1, *F00B1, *F01BEstructurametlicapura1, *F00BCParavigasmixtas1, *F00BC1, *F10B1,
      *F20B1;
  ui::MenuItem *L00B1, *L00BCFlexinsimpleparavigasmixtas1, *P00PArticuladasdegrandesprestaciones1;

  // --- Tool panel (bottom): the kind buttons, the caption of the joint, report and check buttons,
  // the method's references.
  ui::Panel* Panel1;
  ui::ToolBar* ToolBar1;
  ui::ToolButton *ToolButton1, *ToolButton3;
  ui::Panel* Panel2;
  ui::ToolBar* ToolBar4;
  ui::ToolButton *ToolButton5, *ToolButton6;
  ui::Memo* Memo1;

  // --- Pages, in page order.
  ui::PageControl* PageControl1;
  ui::TabSheet *TabSheet1, *TabSheet3, *TabSheet2, *ELU, *ELS, *TabSheet4, *CHAPA;

  // "Geometría": the definition area and the joint's picture, distances and discretisation.
  ui::ScrollBox* ScrollBox1;
  ui::Panel* Panel4;
  ui::RollOut* JvRollOut1;  // "DEF. ELEMENTOS": its Tag is the joint type
  ui::RollOut *JvRollOut2, *JvRollOut4, *JvRollOut5, *JvRollOut9, *JvRollOut10, *JvRollOut11;
  ui::ComboBoxEx *ComboBoxEx1, *ComboBoxEx2, *ComboBoxEx3, *ComboBoxEx4, *ComboBoxEx5,
      *ComboBoxEx6, *ComboBoxEx7, *ComboBoxEx8;
  ui::Label *Label7, *Label8;  // over the bolt grids
  ui::DBGrid *DBGrid1, *DBGrid2, *DBGrid3, *DBGrid4, *DBGrid5, *DBGrid6, *DBGrid8, *DBGrid11,
      *DBGrid12, *DBGrid13, *DBGrid14, *DBGrid15, *DBGrid16;
  ui::DBGrid *DBGrid7, *DBGridDistTR, *DBGrid9;
  ui::Image* Image2;  // the joint's drawing
  // Scheme, profile, options, legend.
  ui::RollOut *JvRollOut3, *JvRollOut6, *JvRollOut7, *JvRollOut8;
  ui::Image *Image3, *Image1;  // scheme picture, profile picture
  ui::RadioGroup* RadioGroup1;  // how the bolts are drawn
  ui::Panel *Panel5, *Panel6, *Panel7;  // legend

  // "Distancias": for each checked bolt row, four grids (minimum distances, bearing factors,
  // machinery clearances, long joint).
  ui::GroupBox *GroupBox2, *GroupBox3, *GroupBox4;
  // The four checks of each row, in the same order: GroupBox5…8 in GroupBox2, GroupBox9…12 in
  // GroupBox3, GroupBox13…16 in GroupBox4.
  ui::GroupBox *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox8, *GroupBox9, *GroupBox10,
      *GroupBox11, *GroupBox12, *GroupBox13, *GroupBox14, *GroupBox15, *GroupBox16;
  ui::DBGrid *JvDBUltimGrid2, *JvDBUltimGrid3, *JvDBUltimGrid4, *JvDBUltimGrid5, *JvDBUltimGrid6,
      *JvDBUltimGrid7, *JvDBUltimGrid8, *JvDBUltimGrid9, *JvDBUltimGrid10, *JvDBUltimGrid11,
      *JvDBUltimGrid12, *JvDBUltimGrid13;

  // "Nudo": member check and M-V interaction.
  ui::DBGrid *DBGrid10, *JvDBUltimGrid14, *JvDBUltimGrid15, *JvDBUltimGrid16, *JvDBUltimGrid29;
  ui::Chart* ChartNM1;  // nine line series
  // The member's resistance (JvDBUltimGrid14), its interaction (JvDBUltimGrid15 and, inside
  // GroupBox23, whose caption titles it, the chart).
  ui::GroupBox *GroupBox21, *GroupBox22, *GroupBox23;

  // "ELU".
  ui::DBGrid *DBGridEluEsfTR, *DBGridEluResTR, *DBGridEluArm, *DBGridEluPalanca,
      *DBGridEluEsfPerfil, *DBGridEluResPerfil, *DBGridEluEquilibrio, *JvDBUltimGrid24,
      *DBGridEluEsfLosa, *DBGridEluResLosa;
  ui::RadioButton *RadioButton1, *RadioButton2;  // distribution of the splice's bolt-row forces
  ui::Label* Label48;                             // the distribution used
  // One box per result grid: bolt-row forces 27, bolt-row resistances 26, prying forces 36,
  // reinforcement 28, slab forces 41 and resistances 42, profile forces 29 and resistances 30,
  // equilibrium 31, bearing 32.
  ui::GroupBox *GroupBox26, *GroupBox27, *GroupBox28, *GroupBox29, *GroupBox30, *GroupBox31,
      *GroupBox32, *GroupBox36, *GroupBox41, *GroupBox42;

  // "ELS".
  ui::DBGrid *JvDBUltimGrid25, *JvDBUltimGrid26;
  ui::LabeledEdit *Edit1, *Edit2, *Edit3;
  ui::GroupBox *GroupBox33, *GroupBox34;  // friction, forces

  // "CHAPA" (end plate) and "CHAPA" (cover plates).
  ui::Image* Image4;
  ui::LabeledEdit *Edit4, *Edit5;
  ui::Label* Label49;  // title of the yield-line grid
  ui::DBGrid *JvDBUltimGrid27, *JvDBUltimGrid30;
  ui::GroupBox *GroupBox35, *GroupBox38;  // the end plate's grid, the cover plates' grid

  // --- Frame state.
  // True once InicializaFrame has run.
  bool Inicializado = false;
  // True while the mouse pointer is over the scheme picture.
  bool RatonSobreEsquema = false;
  // The handbook's project folder, with its trailing "\" (the host sets it, UsaProyecto; empty:
  // the common CarpetaProyecto). The material combos list its "MATERIALES\" folder, the report
  // and the service section go there.
  std::string CarpetaProyectoActual;
  // What the host does with the element the mouse activated (the report, clipboard and preview
  // target) and with a request to lay its window out again; none: nothing.
  std::function<void(ui::DBGrid*)> AlActivarRejilla;
  std::function<void(ui::Image*)> AlActivarImagen;
  std::function<void(ui::Chart*)> AlActivarGrafico;
  std::function<void()> ReajustaVentana;
  // The host's report tree: enters the piece just written (its file) under the path of three
  // titles with its title, and shows the report group when it is hidden. None: the pieces are
  // written and entered nowhere.
  std::function<void(const report::TvTitulos&, const std::string&, const std::string&)>
      AnadeAlInforme;

  // Every grid of the frame, in construction order.
  std::vector<ui::DBGrid*> Rejillas() const { return rejillas_; }

  // --- Set-up.
  void InicializaFrame();
  // The project the host has open, each time it shows the page: its folder, the material combos
  // of its "MATERIALES\" folder (their texts kept) and the lists of the code in force
  // (SigueCodigo). A new project, or one of another code, is then reached as the first was.
  void UsaProyecto(const std::string& carpeta);
  // The steel list and the bolt grades of the bolt combo follow the code in force: built again,
  // with the steel keys of the joint's plates and bolts, when the configuration or a project has
  // changed the code since they were built. The template loaders and the pages run it first.
  void SigueCodigo();
  // The language texts of the frame's controls (captions, hints, grid titles, chart axes) and the
  // validity words of the results (joint messages 152 to 154).
  void AplicaIdioma();
  // Every page tab gets the plain mark (image 41).
  void MarcaPestanas();
  // The profile steel's key in the steel list (MiDM1->ObtenClaveAceroPerfil: "S-275" gives
  // "S 275t40", or "S 275t16" under the CTE).
  std::string ObtenClaveAceroPerfil() const;
  // Expands and enables the definition area (true) or collapses and disables it (false).
  void ActivaDefinicion(bool activa);

  // --- Joint kinds.
  void FB1Click(ui::MenuItem& item);   // the end-plate kinds
  void L00B1Click(ui::MenuItem& item);  // the lateral kinds
  // The template loaders of the two families (plantillas_uniones.cpp).
  void ToolButton1Click();
  void ToolButton3Click();

  // --- Combos and grids of the definition area.
  void CambiaPerfilBase();
  void ComboBoxEx2KeyPress(int& tecla);  // also ComboBoxEx7
  void ComboBoxEx3Change();               // also ComboBoxEx8
  void ComboBoxEx4Change();
  void ComboBoxEx5Change();  // also ComboBoxEx6
  // Key-up in a definition grid: Down or Tab on a row whose field `campo` (by definition order)
  // is empty removes it (browsing) or cancels its edit.
  void LimpiaFilaVacia(ui::DBGrid& rejilla, int tecla, int campo);

  // --- Pages.
  void TabSheet1Show();
  void TabSheet3Show();
  void TabSheet2Show();
  void ELUShow();
  void ELSShow();
  void TabSheet4Show();
  void CHAPAShow();
  void PageControl1Change();
  void RadioButton1Click();

  // --- The report (informe_uniones.cpp).
  // "Pasar a Informe": the shown page, or with ToolButton6 down the pages 0 to 5 in turn, sent to
  // the project's "Memoria\" folder (grids as HTML pages, pictures as JPEG files, the chart as a
  // drawing) and entered in the host's report tree. Nothing without a loaded joint.
  void ToolButton5Click();

  // --- The joint window as the data module sees it.
  int TipoUnion() const override;
  std::string TextoCombo(int n) const override;
  void FijaRotulo(int n, const std::string& texto) override;
  // Draws the joint on Image2 (empty for now).
  void DibujaUnion() override;
  // The drawings of an end-plate joint (with its service section SeccionUnion) and of a splice or
  // the pinned joint; called only by DibujaUnion.
  void DibujaUnionFrontal();
  void DibujaUnionLateral();
  // The definition area laid out for the current joint kind (visibility, captions, columns).
  void AdaptaMarcoTipoUnion();
  void AlternaPagina(int indice) override;
  void FijaTextoEdit(int n, const std::string& texto) override;
  // The member chart ChartNM1: every series emptied and hidden, then series 1 shows the
  // interaction curve and series 3 (check passed) or 4 (failed) the design point.
  void MuestraInteraccion(const DiagramaInteraccion& diagrama) override;
  // Marks (or unmarks) every grid of the frame that shows `tabla`.
  void MarcaTabla(ui::DataSet& tabla, bool rechazada) override;

  // --- Presentation (idioma_uniones.cpp): language texts, result colouring, the scheme picture
  // and the layout handlers.
  // The message numbers of the translatable controls, the cell colouring of the result grids and
  // the mouse and layout handlers; run once by the constructor.
  void EnlazaPresentacion();
  // Steps `imagen` to the next (`siguiente`) or previous picture of its series: the files named
  // prefix + "_" + number in the folder of its HelpKeyword (".jpg", or ".wmf" when fewer than two
  // ".jpg"), wrapping at both ends. Nothing changes with fewer than two pictures.
  void CambiaImagenEsquema(ui::Image& imagen, bool siguiente);
  // The wheel over the frame: while the pointer is over the scheme picture, a turn above 0 shows
  // the previous picture and any other the next; the turn is always reported handled.
  void FrameMouseWheel(int delta, bool& atendido);
  void FrameResize();
  // The scheme and profile roll-outs sized to the drawing area (run before each joint drawing).
  void AjustaEsquema();
  // The legend panels shown for the expanded definition roll-outs, and the legend sized to them.
  void AjustaLeyenda();

 private:
  // The material combos from the project's "MATERIALES\" folder, their texts kept.
  void llena_combos_materiales();
  // The bolt grades ("A…") of the steel list into the bolt combo: its first grade shown when
  // `primero`, else the grade it showed.
  void llena_grados_tornillo(bool primero);
  std::vector<ui::DBGrid*> rejillas_;
  ui::DBGrid* rejilla(const char* nombre, ui::Control* padre, int l, int t, int w, int h,
                      ui::DataSource* fuente);
  void construye_herramientas();
  void construye_geometria();
  void construye_distancias();
  void construye_resultados();
  void enlaza_eventos();
  // The page handler of each page.
  void muestra_pagina(ui::TabSheet* pagina);
};

// Joint message n (app::MensajesUniones); an empty text for a number the language lacks.
std::string mensaje_uniones(int n);

// Font colour of a result cell whose check failed.
inline constexpr ui::TColor ColorNoValido = ui::clRed;

// The frame of the joints page (nullptr until the main window creates it).
extern TFrGoltUniones* FrGoltUniones;

}  // namespace joints
