/*
 * Draws the bridge model in one of three views and turns the mouse into readings of the diagram
 * over it. Moving the pointer goes from pixel to model coordinates, to the nearest node, to a bar,
 * to its row in the table last drawn, and leaves the value in LabeledEditEsf1. A left click then
 * writes that text on the diagram, so it depends on the movement before it. The model and the
 * envelope tables come through callbacks, the drawn table through the data module, and the hidden
 * sections are worked out by the filter and used by the drawing.
 */
#include "bridges/beam/ventanas/marco_estructura.hpp"

#include <cmath>

#include "bridges/beam/filtros_puente_vigas.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::beam {

namespace {

// Items of CheckListBox1.
// Beyond this distance (model units) from the pointer a node or point is not read out.
constexpr double kRadioLectura = 1.0;

TEstructura* modelo() {
  // The callback is asked each time instead of keeping a pointer, so a model opened later is
  // found. With no callback set the result is nullptr, and the handlers return without doing
  // anything.
  const FuentesMarcoEstructura& f = fuentes_marco_estructura();
  return f.modelo ? f.modelo() : nullptr;
}

ui::DataSet* tabla_dibujada() {
  // Holds a hypothesis or an envelope table, whichever was drawn last; the window changes it with
  // each diagram.
  return DUdUveDataModule1 != nullptr ? DUdUveDataModule1->DataSetDibujado : nullptr;
}

// The node of that number (nullptr when none); nodes are normally in number order.
const TNudo* nudo_numero(const TEstructura& e, std::int32_t numero) {
  // Node 5 is expected at index 4. The full search below runs when the numbers have gaps or
  // another order.
  if (numero >= 1 && numero <= e.Nudos.longitud() && e.Nudos[numero - 1].Numero == numero)
    return &e.Nudos[numero - 1];
  for (const TNudo& n : e.Nudos)
    if (n.Numero == numero) return &n;
  return nullptr;
}

void coordenadas_nudo(const TNudo& n, char vista, double& a, double& b) {
  // View X gives (Y, Z), view Y gives (X, Z) and view Z gives (X, Y): the axis looked along is
  // dropped.
  a = vista == 'X' ? n.Y : n.X;
  b = vista == 'Z' ? n.Y : n.Z;
}

}  // namespace

FuentesMarcoEstructura& fuentes_marco_estructura() {
  // One set of callbacks serves all the frames. It is created at the first call, so it is ready
  // whenever it is first needed.
  static FuentesMarcoEstructura fuentes;
  return fuentes;
}

TFrameEstr1::TFrameEstr1() {
  Name = "FrameEstr1";
  SetBounds(0, 0, 900, 600);
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 680, 0, 220, 600);
  Panel1->Align = ui::Alineacion::alRight;
  Image1 = crea<ui::Image>("Image1", nullptr, 0, 0, 680, 600);
  Image1->Align = ui::Alineacion::alClient;
  Image1->OnMouseDown = [this](ui::BotonRaton b, ui::EstadoTeclas s, int x, int y) {
    Image1MouseDown(b, s, x, y);
  };
  Image1->OnMouseMove = [this](ui::EstadoTeclas s, int x, int y) { Image1MouseMove(s, x, y); };
  Image1->OnMouseUp = [this](ui::BotonRaton b, ui::EstadoTeclas s, int x, int y) {
    Image1MouseUp(b, s, x, y);
  };
  Image1->OnMouseLeave = [this] { Image1MouseLeave(); };
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  PopupMenu1->Items.Add("GeneraWMF1", "Genera WMF")->OnClick = [this] { GeneraWMF1Click(); };
  Image1->PopupMenuControl = PopupMenu1;

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", Panel1, 8, 4, 204, 40);
  RadioGroup1->Caption = "Vista";
  RadioGroup1->Items = ui::Cadenas{"X", "Y", "Z"};
  RadioGroup1->Columns = 3;
  // Index 2 is "Z", the same view letra_vista falls back to when nothing is selected.
  RadioGroup1->ItemIndex = 2;
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  CheckListBox1 = crea<ui::CheckListBox>("CheckListBox1", Panel1, 8, 48, 204, 68);
  // The item order must agree with the Item constants used for the filter and the drawing, since
  // the boxes are read by position.
  CheckListBox1->Items = ui::Cadenas{"Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"};
  CheckListBox1->OnClickCheck = [this] { CheckListBox1Click(); };
  LabeledEditX1 = crea<ui::LabeledEdit>("LabeledEditX1", Panel1, 8, 136, 98, 21);
  LabeledEditX1->EditLabel.Caption = "X [m]";
  LabeledEditY1 = crea<ui::LabeledEdit>("LabeledEditY1", Panel1, 114, 136, 98, 21);
  LabeledEditY1->EditLabel.Caption = "Z [m]";
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", Panel1, 8, 178, 98, 21);
  LabeledEdit1->EditLabel.Caption = "Vanos Visibles";
  LabeledEdit2 = crea<ui::LabeledEdit>("LabeledEdit2", Panel1, 114, 178, 98, 21);
  LabeledEdit2->EditLabel.Caption = "Vigas Visibles";
  ValueListEditorRea1 = crea<ui::ValueListEditor>("ValueListEditorRea1", Panel1, 8, 206, 204, 150);
  ValueListEditorRea1->TitleCaptions = ui::Cadenas{"Reacción", "Valor"};
  // Each line ends in "=", which EscribeSumaReaTabla uses to find where the value goes.
  ValueListEditorRea1->Strings = ui::Cadenas{"Suma Fx [kN]=",  "Suma Fy [kN]=",  "Suma Fz [kN]=",
                                             "Suma Mx [kNm]=", "Suma My [kNm]=", "Suma Mz [kNm]="};
  ValueListEditorRea1->ColWidths = {110, 90};
  LabeledEditEscala1 = crea<ui::LabeledEdit>("LabeledEditEscala1", Panel1, 8, 378, 70, 21);
  LabeledEditEscala1->EditLabel.Caption = "Escala";
  // Starts disabled because the automatic scale starts checked; CheckBoxEscala1Click keeps the two
  // opposite.
  LabeledEditEscala1->Enabled = false;
  CheckBoxEscala1 = crea<ui::CheckBox>("CheckBoxEscala1", Panel1, 84, 380, 130, 17);
  CheckBoxEscala1->Caption = "Escala automática";
  CheckBoxEscala1->Checked = true;
  CheckBoxEscala1->OnClick = [this] { CheckBoxEscala1Click(); };
  LabeledEditFiltro1 = crea<ui::LabeledEdit>("LabeledEditFiltro1", Panel1, 8, 420, 204, 21);
  LabeledEditFiltro1->EditLabel.Caption = "Grupos de Barras Visibles";
  LabeledEditEsf1 = crea<ui::LabeledEdit>("LabeledEditEsf1", Panel1, 8, 462, 204, 21);
  LabeledEditEsf1->EditLabel.Caption = "Esfuerzo [kN,m]";
  RadioGroup2 = crea<ui::RadioGroup>("RadioGroup2", Panel1, 8, 490, 204, 40);
  RadioGroup2->Caption = "Valor";
  // "Max" must stay first: the filter and the click both take index 0 as the maximum.
  RadioGroup2->Items = ui::Cadenas{"Max", "Min"};
  RadioGroup2->Columns = 2;
  RadioGroup2->ItemIndex = 0;
}

char TFrameEstr1::Vista() const { return letra_vista(*RadioGroup1); }

void TFrameEstr1::EscribeSumaReaTabla(const std::array<double, 6>& sumas) {
  ui::Cadenas& filas = ValueListEditorRea1->Strings;
  for (int i = 0; i < 6 && i < filas.Count(); ++i) {
    const std::string fila = filas[i];
    const auto igual = fila.find('=');
    // The text before "=" is kept and the rest replaced, so repeated calls do not pile values up:
    // a sum of 3.14159 turns "Suma Fx [kN]=" into "Suma Fx [kN]=3.14".
    filas[i] = fila.substr(0, igual) + "=" + formatea_fijo(sumas[i], 2);
  }
  ValueListEditorRea1->Repaint();
}

void TFrameEstr1::FiltraPorTipoSeccion(ui::DataSet& tabla) {
  // The filter comes before the redraw because it works out SeccionesOcultas, which the redraw
  // uses to leave those sections out.
  aplica_filtro_tipo_seccion(*CheckListBox1, *LabeledEdit1, tabla, SeccionesOcultas);
  RadioGroup1Click();
}

void TFrameEstr1::Filtra(ui::DataSet& tabla) {
  tabla.SetFiltered(false);
  // The filter already on the table goes in as an input, so the groups and the choice of maximum
  // or minimum are combined with it.
  const std::string filtro = filtro_grupos_valor(LabeledEditFiltro1->Text, tabla.Filter(),
                                                 FiltraValor, RadioGroup2->ItemIndex == 0);
  // This runs on pointer movements, so an unchanged expression is not set again.
  if (filtro != tabla.Filter()) tabla.SetFilter(filtro);
  tabla.SetFiltered(true);
}

void TFrameEstr1::CompruebaEscala() {
  // With the automatic scale the typed number is not used, so whatever it says is accepted.
  if (CheckBoxEscala1->Checked) return;
  ui::lee_campo(*LabeledEditEscala1, ui::nombre_campo(LabeledEditEscala1->EditLabel.Caption),
                ui::Admite::positivo());
}

void TFrameEstr1::RadioGroup1Click() {
  TEstructura* e = modelo();
  if (e == nullptr) return;
  const char vista = Vista();
  dibuja_modelo_vigas(*e, *Image1, vista, *CheckListBox1, SeccionesOcultas);
  std::string campo1, campo2;
  // The two field names are not needed here; the call is made for the captions, which must name
  // the axes of the new view.
  coordenadas_vista(vista, campo1, campo2, LabeledEditX1->EditLabel.Caption,
                    LabeledEditY1->EditLabel.Caption);
  Image1->Repaint();
}

void TFrameEstr1::CheckBoxEscala1Click() {
  LabeledEditEscala1->Enabled = !CheckBoxEscala1->Checked;
}

void TFrameEstr1::CheckListBox1Click() {
  ui::DataSet* tabla = nullptr;
  // An envelope frame filters the envelope table of its number, and any other frame the hypothesis
  // table. If there is no table, neither the filter nor the drawing changes.
  if (EsEnvolvente) {
    const FuentesMarcoEstructura& f = fuentes_marco_estructura();
    if (f.tabla_envolvente) tabla = f.tabla_envolvente(NumTablaEnvolvente);
  } else if (DUdUveDataModule1 != nullptr) {
    tabla = DUdUveDataModule1->ClientDataSetHip1;
  }
  if (tabla != nullptr) FiltraPorTipoSeccion(*tabla);
}

void TFrameEstr1::Image1MouseMove(ui::EstadoTeclas /*estado*/, int x, int y) {
  const TEstructura* e = modelo();
  if (e == nullptr) return;
  const char vista = Vista();
  double h = 0.0, v = 0.0;
  e->ConviertePixelACoord(*Image1, vista, x, y, h, v);
  // Coordinates are shown even without a diagram; the reading of forces starts after the next
  // check.
  muestra_par_en_edits(LabeledEditX1->Text, LabeledEditY1->Text, h, v);
  if (!DiagramaDibujado) return;

  std::int32_t numero = -1;
  double distancia = 0.0;
  e->BuscaNudoCercano(vista, h, v, numero, distancia);
  // Node numbers start at 1, so the initial -1 means none was found. A pointer 1.2 units away from
  // the nearest node reads nothing, and the last value stays in the field.
  if (numero < 1 || distancia > kRadioLectura) return;
  Arreglo<std::int32_t> barras;
  Arreglo<bool> es_inicial;
  const int n = e->BuscaBarrasDelNudo(numero, barras, es_inicial);
  if (n < 1) return;
  ui::DataSet* tabla = tabla_dibujada();
  if (tabla == nullptr || !tabla->Active()) return;
  // Has to come before the search, so that Locate finds a row among the visible groups and of the
  // chosen extreme.
  Filtra(*tabla);

  std::int32_t barra = -1;
  bool inicial = true;
  e->BuscaBarraCercana(vista, n, barras, es_inicial, h, v, barra, inicial);
  if (barra < 0) return;
  // Bars are indexed from 0 in the model and numbered from 1 in the table: index 11 is searched as
  // "12".
  if (!tabla->Locate("Barra", {std::to_string(barra + 1)}, ui::loCaseInsensitive)) return;
  // The first row found for a bar is its start and the following one its end, so this depends on
  // the order in which the table was written.
  if (!inicial) {
    tabla->Next();
    if (tabla->Eof()) return;  // the bar's first row is the table's last: no end row
  }
  const char* campo = campo_componente(Esfuerzo);
  // A component without a column has an empty name, and there is no value to read.
  if (*campo == '\0') return;
  ui::Campo* valor_campo = tabla->FindField(campo);
  if (valor_campo == nullptr) return;
  double valor = 0.0;
  bool ok = false;
  lee_real_defecto(valor_campo->AsString(), valor, ok, 0.0);
  // The same text serves as the value shown and as a search key in the hypothesis table further
  // down, so changing its three decimals affects both.
  const std::string texto = formatea_fijo(valor, 3);
  LabeledEditEsf1->Text = texto;
  LabeledEditEsf1->EditLabel.Caption = etiqueta_componente(Esfuerzo);

  // The grid of the hypothesis results follows the row of that node and value.
  const TNudo* nudo = nudo_numero(*e, numero);
  // The data module needs no check of its own here: without it tabla_dibujada would have given
  // nullptr and the method would have ended.
  ui::DataSet* hipotesis = DUdUveDataModule1->ClientDataSetHip1;
  if (nudo == nullptr || hipotesis == nullptr || !hipotesis->Active()) return;
  double a = 0.0, b = 0.0;
  coordenadas_nudo(*nudo, vista, a, b);
  std::string campo1, campo2, etiqueta1, etiqueta2;
  coordenadas_vista(vista, campo1, campo2, etiqueta1, etiqueta2);
  // The three columns of the search key must exist in the hypothesis table before Locate is given
  // their names.
  if (hipotesis->FindField(campo1) == nullptr || hipotesis->FindField(campo2) == nullptr ||
      hipotesis->FindField(campo) == nullptr)
    return;
  // The row is matched by text with three decimals: coordinates 12.5 and 0 and a force of -340.125
  // are searched as "12.500", "0.000" and "-340.125". If no row matches, the reading already shown
  // is not affected.
  hipotesis->Locate(campo1 + ";" + campo2 + ";" + campo,
                    {formatea_fijo(a, 3), formatea_fijo(b, 3), texto}, ui::loCaseInsensitive);
}

void TFrameEstr1::Image1MouseDown(ui::BotonRaton boton, ui::EstadoTeclas /*estado*/, int x, int y) {
  const TEstructura* e = modelo();
  if (e == nullptr) return;
  const char vista = Vista();
  // Any button but the left one works on nodes and does not need a diagram: it highlights the
  // nearest node and leaves in the drawn table the rows at its position.
  if (boton != ui::BotonRaton::mbLeft) {
    double h = 0.0, v = 0.0;
    e->ResaltaNudoCercano(x, y, *Image1, vista, h, v, true);
    Image1->Repaint();
    ui::DataSet* tabla = tabla_dibujada();
    if (tabla == nullptr || !tabla->Active()) return;
    tabla->SetFiltered(false);
    // Replaces the expression the table had instead of adding to it, so an earlier filter by
    // groups is lost.
    tabla->SetFilter(filtro_nudo(vista, h, v));
    tabla->SetFiltered(true);
    return;
  }
  if (!DiagramaDibujado) return;
  double h = 0.0, v = 0.0;
  e->ConviertePixelACoord(*Image1, vista, x, y, h, v);
  // The shortest of the six arrays sets the limit, so one index is valid in all of them.
  const std::int32_t puntos =
      std::min({PuntosBaseX.longitud(), PuntosBaseY.longitud(), PuntosMaxX.longitud(),
                PuntosMaxY.longitud(), PuntosMinX.longitud(), PuntosMinY.longitud()});
  if (puntos < 1) return;
  std::int32_t k = -1;
  double distancia = 0.0;
  e->BuscaPuntoCercano(PuntosBaseX, PuntosBaseY, h, v, k, distancia);
  // After this check `k` lies within all six arrays, and the test that follows has to guard just
  // `k + 1`.
  if (k < 0 || k >= puntos || distancia > kRadioLectura) return;
  // At a jump of the diagram two sections share a base point: take the one on the pointer's side.
  if (k + 1 < puntos &&
      std::hypot(PuntosBaseX[k + 1] - PuntosBaseX[k], PuntosBaseY[k + 1] - PuntosBaseY[k]) <=
          1e-5 &&
      std::hypot(PuntosMaxX[k + 1] - PuntosMaxX[k], PuntosMaxY[k + 1] - PuntosMaxY[k]) > 0.1 &&
      std::hypot(PuntosBaseX[k + 1] - h, PuntosBaseY[k + 1] - v) <
          std::hypot(PuntosBaseX[k] - h, PuntosBaseY[k] - v))
    ++k;
  // The label goes on the curve of the chosen extreme; the base points served to find the section.
  const bool maximo = RadioGroup2->ItemIndex == 0;
  const double ph = maximo ? PuntosMaxX[k] : PuntosMinX[k];
  const double pv = maximo ? PuntosMaxY[k] : PuntosMinY[k];
  int px = 0, py = 0;
  // The points are in the model coordinates of the view drawn.
  e->ConvierteCoordAPixel(*Image1, vista, ph, -pv, -1, px, py);
  // The text is the value last read by Image1MouseMove. It is not worked out again for point `k`.
  Image1->Canvas()->TextOut(px, py, LabeledEditEsf1->Text);
  Image1->Repaint();
}

void TFrameEstr1::Image1MouseUp(ui::BotonRaton, ui::EstadoTeclas, int, int) {}

void TFrameEstr1::Image1MouseLeave() {}

void TFrameEstr1::GeneraWMF1Click() {}

char letra_vista(const ui::RadioGroup& grupo) {
  static constexpr char kLetras[] = {'X', 'Y', 'Z'};
  // A group with nothing selected has index -1 and gives 'Z', so callers receive a valid letter in
  // all cases.
  return grupo.ItemIndex >= 0 && grupo.ItemIndex < 3 ? kLetras[grupo.ItemIndex] : 'Z';
}

void comprueba_vanos_visibles(ui::LabeledEdit& vanos) {
  const std::string campo = ui::nombre_campo(vanos.EditLabel.Caption);
  const ui::Admite vano = ui::Admite::entero_desde(1);
  auto es_vano = [&](std::string_view t, double& n) {
    return ui::interpreta_campo(t, vano, n) == ui::LecturaCampo::Valida;
  };
  std::size_t inicio = 0;
  const std::string& texto = vanos.Text;
  // `<=` lets an empty text through once, as one empty item, and lets a final comma be followed by
  // an empty item. Both are accepted; `inicio` then passes the end and the loop stops.
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find(',', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string item = recorta(texto.substr(inicio, fin - inicio));
    inicio = fin + 1;
    if (item.empty()) continue;  // "1," or an empty field: nothing more than what it shows
    const std::size_t guion = item.find('-');
    double a = 0.0, b = 0.0;
    // "1, 3-5" is split into "1" and "3-5", trimmed of spaces. A single item must be a whole
    // number from 1; an interval needs two of them in ascending order, so "5-3" is refused.
    const bool valido = guion == std::string::npos
                            ? es_vano(item, a)
                            : es_vano(item.substr(0, guion), a) &&
                                  es_vano(item.substr(guion + 1), b) && a <= b;
    // The message quotes the whole field, not just the wrong item, as that is what the user sees.
    if (!valido)
      ui::rechaza_campo(vanos, campo,
                        ui::mensaje_rechazo(campo, texto,
                                            "admite números de vano desde 1 separados por comas, "
                                            "o intervalos como 3-5"));
  }
  // Reached when all the items are valid, so the mark of an earlier refusal is removed.
  ui::desmarca_campo(vanos);
}

void aplica_filtro_tipo_seccion(const ui::CheckListBox& lista, ui::LabeledEdit& vanos,
                                ui::DataSet& tabla, Arreglo<std::string>& ocultas) {
  // Checked before the filter is touched: a refused text leaves the table and `ocultas` as they
  // were.
  comprueba_vanos_visibles(vanos);
  // A blank field counts as span 1, not as all the spans. The same call also works out `ocultas`,
  // so the rows filtered and the sections drawn follow one choice.
  const std::string filtro =
      filtro_tipo_y_vano(lista.Checked(ItemVigas), lista.Checked(ItemRigidas),
                         lista.Checked(ItemLosas), recorta(vanos.Text).empty() ? "1" : vanos.Text,
                         ocultas);
  tabla.SetFiltered(false);
  tabla.SetFilter(filtro);
  tabla.SetFiltered(true);
}

// Draws with the `ocultas` that aplica_filtro_tipo_seccion last produced; a change in the check
// boxes for beams, rigid bars or slabs reaches the drawing through that filter, while the supports
// box is read here directly.
void dibuja_modelo_vigas(const TEstructura& estructura, ui::Image& imagen, char vista,
                         const ui::CheckListBox& lista, const Arreglo<std::string>& ocultas) {
  // Bars and supports one pixel wide, symbols 1.75 times their size, no margins added.
  estructura.DibujaEstructura(imagen, vista, 1, 1, lista.Checked(ItemApoyos), 0, 0, 0, 0, 1.75,
                              true, ocultas);
}

}  // namespace bridges::beam
