#pragma once
// The structure-drawing frame of the beam-bridge window: the deck's frame model drawn in one of
// three views, the filters of the results table shown beside it (element types, spans, bar groups,
// Max/Min rows), the sums of the support reactions and a read-out that follows the pointer (model
// coordinates and, once a force diagram is drawn, the force at the nearest bar end). A left click
// writes that value on the drawing; another button rings the nearest node and filters the table
// being drawn to it. The window keeps one instance per results page.
//
// The frame reaches the model and the tables through the window (DUdUveasF: Estructura,
// TablaEnvolventeResultados) and its data module (DUdUveDataModule1: ClientDataSetHip1,
// DataSetDibujado); with no model, no window or no module the handlers do nothing.

#include <array>
#include <functional>
#include <string>

#include "common/tabla.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/raton.hpp"

class TEstructura;

namespace bridges::beam {

// Where the structure frames read the deck model and the envelope tables of the program's window:
// the window sets both when it is created (ventana_puente_vigas.cpp). Unset, or with no window,
// there is no model and no envelope table (nullptr).
struct FuentesMarcoEstructura {
  std::function<TEstructura*()> modelo;
  std::function<ui::DataSet*(int numero)> tabla_envolvente;
};
FuentesMarcoEstructura& fuentes_marco_estructura();

class TFrameEstr1 : public ui::Frame {
 public:
  TFrameEstr1();

  // --- Controls ---
  ui::Image* Image1;                         // the drawing, on the left
  ui::Panel* Panel1;                         // the controls, on the right
  ui::RadioGroup* RadioGroup1;               // "Vista": "X", "Y", "Z" ("Z" at start)
  ui::CheckListBox* CheckListBox1;           // "Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"
  ui::LabeledEdit* LabeledEditX1;            // pointer, first coordinate
  ui::LabeledEdit* LabeledEditY1;            // pointer, second coordinate
  ui::LabeledEdit* LabeledEdit1;             // "Vanos Visibles"
  ui::LabeledEdit* LabeledEdit2;             // "Vigas Visibles" (not read here)
  ui::ValueListEditor* ValueListEditorRea1;  // "Reacción" / "Valor": the six sums
  ui::LabeledEdit* LabeledEditEscala1;       // "Escala", disabled while the scale is automatic
  ui::CheckBox* CheckBoxEscala1;             // "Escala automática"
  ui::LabeledEdit* LabeledEditFiltro1;       // "Grupos de Barras Visibles", groups split by "|"
  ui::LabeledEdit* LabeledEditEsf1;          // "Esfuerzo [kN,m]": the value read out
  ui::RadioGroup* RadioGroup2;               // "Valor": "Max", "Min"
  ui::PopupMenu* PopupMenu1;                 // "Genera WMF"

  // --- State set by the window or by the frame ---
  Arreglo<std::string> SeccionesOcultas;  // section-name texts whose bars are not drawn
  bool EsEnvolvente = false;              // an envelope is shown (not a hypothesis's results)
  int NumTablaEnvolvente = 0;             // 1 to 4: the window's envelope table of the frame
  int Esfuerzo = 0;                       // component drawn: 1 N ... 6 Mz
  bool DiagramaDibujado = false;          // a force diagram is drawn
  bool FiltraValor = false;               // the Max/Min choice joins the group filter
  // Left by the envelope drawing: per drawn section its maximum-curve point, minimum-curve point
  // and base point on the bar (model coordinates of the view).
  Arreglo<double> PuntosMaxX, PuntosMaxY, PuntosMinX, PuntosMinY, PuntosBaseX, PuntosBaseY;

  // The view letter of RadioGroup1 ('X', 'Y' or 'Z').
  char Vista() const;

  // Row i of the reactions editor becomes its name + "=" + sums[i] with 2 decimals.
  void EscribeSumaReaTabla(const std::array<double, 6>& sumas);
  // Filter of element types and visible spans on the table; SeccionesOcultas rebuilt; redraw.
  void FiltraPorTipoSeccion(ui::DataSet& tabla);
  // Filter of bar groups and, with FiltraValor, the Max/Min choice.
  void Filtra(ui::DataSet& tabla);
  // A scale typed by the user ("Escala automática" unchecked) must be a number > 0: otherwise the
  // field is marked and the request ends naming it, before a command computes what it draws.
  void CompruebaEscala();

  // --- Handlers ---
  void RadioGroup1Click();  // redraw in the view chosen
  void CheckBoxEscala1Click();
  void CheckListBox1Click();
  void Image1MouseDown(ui::BotonRaton boton, ui::EstadoTeclas estado, int x, int y);
  void Image1MouseMove(ui::EstadoTeclas estado, int x, int y);
  void Image1MouseUp(ui::BotonRaton boton, ui::EstadoTeclas estado, int x, int y);
  void Image1MouseLeave();
  void GeneraWMF1Click();
};

// What the structure drawings of the window and of its frames share: the items of their check
// lists ("Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"), the view letter of a "Vista" group
// ('X', 'Y', 'Z'; 'Z' with nothing chosen), the kind and span filter of a results table and the
// drawing of the model with the window's fixed settings.
inline constexpr int ItemApoyos = 0, ItemVigas = 1, ItemRigidas = 2, ItemLosas = 3;
char letra_vista(const ui::RadioGroup& grupo);
// The visible spans typed in `vanos` ("Vanos Visibles"): span numbers from 1 and ranges "a-b"
// (a <= b) separated by commas, blanks around each allowed ("1, 3-5"); empty stands for span 1.
// Anything else marks the field and ends the request naming it (ui::CampoRechazado).
void comprueba_vanos_visibles(ui::LabeledEdit& vanos);
// The filter of the kinds checked in `lista` and of the visible spans typed in `vanos`
// (comprueba_vanos_visibles first; "1" when empty) switched on in the table; `ocultas` refilled
// with the section names of the kinds unchecked. A refused span list changes nothing.
void aplica_filtro_tipo_seccion(const ui::CheckListBox& lista, ui::LabeledEdit& vanos,
                                ui::DataSet& tabla, Arreglo<std::string>& ocultas);
// The model in the view, without the bars whose section name holds one of `ocultas`, with the
// supports when "Apoyos" is checked in `lista`.
void dibuja_modelo_vigas(const TEstructura& estructura, ui::Image& imagen, char vista,
                         const ui::CheckListBox& lista, const Arreglo<std::string>& ocultas);

}  // namespace bridges::beam
