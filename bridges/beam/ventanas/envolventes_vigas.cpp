// The envelopes of the beam-bridge window: one force component combined over the hypothesis
// results with the rows of an envelope-definition frame, written into an envelope table, drawn
// over the deck and, for the ultimate moment, turned into design moments along each beam.
//
// The results combined are those of the ".ESF" files of the last "Calcular todas"; "Calcular" on
// one hypothesis fills its own tables and writes no file. So every envelope table says which run
// it comes from: the time its result files were written and their hypotheses.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "bridges/beam/filtros_puente_vigas.hpp"
#include "bridges/beam/momentos_vigas.hpp"
#include "bridges/beam/resultados_puente_vigas.hpp"
#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/resultados_hip.hpp"
#include "ui/dataset.hpp"

namespace bridges::beam {

namespace {

// The load kinds that enter every envelope of the window: "Peso Propio", "Carga Muerta",
// "Sobre Carga Repartida" and "Vehículo Pesado".
THipotesisAdmitidas tipos_admitidos() {
  THipotesisAdmitidas admitidas;
  // Ids are set one by one and 2 is not among them, so a new load kind takes part in the envelopes
  // once its id is added to this list.
  for (int id : {1, 3, 4, 5}) admitidas.set(id);
  return admitidas;
}

// The moment a file was last written, "dd/mm/yyyy hh:mm:ss" in local time.
std::string momento_escritura(std::filesystem::file_time_type t) {
  // The epoch of the file clock depends on the implementation, so the time is converted to the
  // system clock before it can become a `time_t`. The text stops at whole seconds, which
  // origen_resultados relies on when it compares two moments.
  return fecha_hora_texto(
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t)));
}

// The run the hypothesis results come from: the moment their ".ESF" files of `carpeta` were
// written (the earliest and the latest when they differ) and the hypotheses, in box order.
std::string origen_resultados(const ui::ComboBox& caja, const std::string& carpeta) {
  // The two limits start crossed, earliest at the maximum and latest at the minimum, so the first
  // file time read replaces both. If no time can be read they stay crossed, and that is how the
  // test after the loop knows there is no date to give.
  std::filesystem::file_time_type primero = std::filesystem::file_time_type::max();
  std::filesystem::file_time_type ultimo = std::filesystem::file_time_type::min();
  std::string nombres;
  for (int i = 0; i < caja.Items.Count(); ++i) {
    // The name is added before the file is looked at, so a hypothesis without a readable result
    // file is still listed while the dates cover the files that could be read.
    nombres += (i == 0 ? "" : ", ") + caja.Items[i];
    // With an error code the call reports a missing file instead of throwing, and one absent
    // ".ESF" does not stop the envelope.
    std::error_code ec;
    const auto t =
        std::filesystem::last_write_time(ruta_host(carpeta + caja.Items[i] + ".ESF"), ec);
    if (ec) continue;
    primero = std::min(primero, t);
    ultimo = std::max(ultimo, t);
  }
  std::string cuando;
  // A single readable file gives equal limits, hence `<=`. Without any, `cuando` stays empty and
  // the sentence carries no date.
  if (primero <= ultimo) {
    const std::string a = momento_escritura(primero), b = momento_escritura(ultimo);
    // The texts are compared, not the times: files written at 10:15:02.1 and 10:15:02.8 both read
    // 10:15:02 and are given as one moment, not as an interval.
    cuando = a == b ? " del " + a : " escritos entre el " + a + " y el " + b;
  }
  return "Envolvente de los resultados de \"Calcular todas\"" + cuando + " (hipótesis " +
         nombres + "): \"Calcular\" de una hipótesis no los cambia.";
}

}  // namespace

TTablaEnvolFrame1* TDUdUveasF::MarcoTablaEnvolvente(const ui::DataSet& tabla) const {
  // The frame is found by the address of its table, not by its contents. A table of none of these
  // eight frames gives nullptr, and the caller then has no origin label to write. A frame not yet
  // created is passed over.
  for (TTablaEnvolFrame1* t : {TablaEnvolELU, TablaCargasPermanentes, TablaEnvSC, TablaCombRara,
                               TablaELUMd, TablaELUVd, TablaEnvFrecuente, TablaEnvCuasiPermanente})
    if (t != nullptr && t->ClientDataSetEnvol1 == &tabla) return t;
  return nullptr;
}

// The common path of every envelope button: check the definition, read the forces, combine, write
// the table, then label it. `relista` refills the hypothesis box from the project folder first,
// and `exige_subcasos` is handed to the reading of the number of subcases.
void TDUdUveasF::CalculaEnvolventeEnTabla(int componente, TFrameDefEnvolvente1& definicion,
                                          ui::DataSet& tabla, bool relista, bool exige_subcasos) {
  // Factors typed in their grid reach the definitions; then the rows of the definition as they
  // are typed, before anything is read or written.
  AplicaCoeficientesTecleados();
  definicion.ExigeDefinicion();
  // Built before the box is refilled, because lista_hipotesis_en_combo moves the selection to the
  // first name. It lives until the method returns, so it spans both the refill and the reading of
  // the forces.
  const HipotesisConservada elegida(*ComboBoxEx1);
  // A folder without hypothesis files leaves the box with the names it had. The origin label
  // written at the end lists the names of this same box.
  if (relista) lista_hipotesis_en_combo(Estructura->Carpeta, *ComboBoxEx1, true, "");
  LeeEsfuerzosHipotesis();
  const int num_subcasos = lee_num_subcasos(exige_subcasos);
  // Both envelopes are worked out before the table is touched: a failure leaves it as it was.
  TMatriz maxima, minima;
  // ExigeDefinicion has already compared the rows with NumEnvolventes, so an "Alt." of 4 in a
  // block of 3 envelopes has been refused before this point.
  ResultadosHips.CalculaEnvolvente(componente, *definicion.ClientDataSet1,
                                   definicion.NumEnvolventes, maxima, minima, num_subcasos,
                                   tipos_admitidos());
  ResultadosHips.EscribeEnvolvente(*Estructura, maxima, minima, tabla);
  // The label comes last: if an earlier step fails, the table keeps its old rows and the label
  // keeps naming the run they came from.
  if (TTablaEnvolFrame1* marco = MarcoTablaEnvolvente(tabla))
    marco->LabelOrigen->Caption = origen_resultados(*ComboBoxEx1, carpeta_resultados());
}

// Leaves the frame ready for the mouse as well as drawn. Image1MouseMove looks values up in
// DataSetDibujado, in the column of Esfuerzo, so both must match the diagram on screen.
void TDUdUveasF::DibujaEnvolventeEnMarco(int componente, TFrameEstr1& marco, ui::DataSet& tabla) {
  DUdUveDataModule1->DataSetDibujado = &tabla;
  marco.Esfuerzo = componente;
  // The six point arrays handed over here are the ones Image1MouseDown searches when the diagram
  // is clicked, so they must be those of the frame being drawn.
  Estructura->DibujaEnvolvente(*marco.Image1, marco.Vista(), tabla, componente,
                               marco.CheckBoxEscala1->Checked, *marco.LabeledEditEscala1,
                               marco.PuntosMaxX, marco.PuntosMaxY, marco.PuntosMinX,
                               marco.PuntosMinY, marco.PuntosBaseX, marco.PuntosBaseY);
}

// The envelope without a drawing: the table and its origin label change, while the frames and
// DataSetDibujado stay as they were.
void TDUdUveasF::CalculaEnvolventeyCargaADBGrid(int componente, TFrameDefEnvolvente1& definicion,
                                                ui::DataSet& tabla) {
  if (!HayModeloAbierto()) return;
  CalculaEnvolventeEnTabla(componente, definicion, tabla, true, false);
}

void TDUdUveasF::EnvolventeDibyTabla(int componente, TFrameDefEnvolvente1& definicion,
                                     TFrameEstr1& marco, ui::DataSet& tabla) {
  if (!HayModeloAbierto()) return;
  // A typed scale is checked before the calculation, so a wrong one is refused while the table
  // still matches the drawing.
  marco.CompruebaEscala();
  CalculaEnvolventeEnTabla(componente, definicion, tabla, true, false);
  DibujaEnvolventeEnMarco(componente, marco, tabla);
}

// Takes the ultimate moment from the hypotheses to the chart: envelope table, drawing over the
// deck, design moments of the beams, then the two curves of the beam chosen in the chart frame.
void TDUdUveasF::ToolButton9Click() {
  if (!HayModeloAbierto()) return;
  // The beam of the chart and the scale of the drawing are read before anything is computed.
  TResTChartFrame1& grafico = *ChartFrame;
  // A "Filtro" that is not a whole number from 1 ends the request here, with both tables
  // unchanged.
  const int viga = grafico.Viga();
  FrameELUMd->CompruebaEscala();
  ui::DataSet& envolvente = *TablaELUMd->ClientDataSetEnvol1;
  CalculaEnvolventeEnTabla(5, *DefCombELU, envolvente, true, false);
  DibujaEnvolventeEnMarco(5, *FrameELUMd, envolvente);

  grafico.TituloX = "X [m]";
  grafico.TituloY = "Momento [kNm]";
  grafico.TituloGrafico = "Envolvente de Momentos";
  // The titles must be set before this call, which copies them to the chart. It also switches all
  // the series off, so what is added below is what shows.
  grafico.InicializaGrf();

  ui::DataSet& momentos = *DUdUveDataModule1->ClientDataSetELUVigas1;
  // Works from the envelope rows just written, so it has to follow CalculaEnvolventeEnTabla.
  calcula_momentos_vigas(envolvente, momentos);

  // The grid is bound before it is formatted, since formatting goes over the columns it has, and
  // before the series are added, since AgnadeSerie takes its points through the grid's data
  // source.
  grafico.DBGrid1->SetDataSource(DUdUveDataModule1->DataSourceELUVigas1);
  grafico.FormateaDBGrid();
  // For beam 2 the filter is "Viga=2". It must be on before the series are read, otherwise the
  // points of all the beams would be joined in one curve.
  momentos.SetFilter("Viga=" + entero_a_texto(viga));
  momentos.SetFiltered(true);
  // Series 1 and 2 are the ones the frame's constructor gives their colours and markers. Both take
  // x from column 1; the positive moment comes from column 2 and the negative from column 3,
  // counted from 0.
  grafico.AgnadeSerie(1, "Env. Md(+)", 1, 2);
  grafico.AgnadeSerie(2, "Env. Md(-)", 1, 3);
}

void TDUdUveasF::ToolButton10Click() {
  if (!HayModeloAbierto()) return;
  FrameELUVd->CompruebaEscala();
  ui::DataSet& envolvente = *TablaELUVd->ClientDataSetEnvol1;
  // The hypothesis box is used as it stands, so a file added to the folder since it was filled is
  // not named in the origin label. Here the subcases are demanded, unlike in the moment envelope.
  CalculaEnvolventeEnTabla(3, *DefCombELU, envolvente, false, true);
  DibujaEnvolventeEnMarco(3, *FrameELUVd, envolvente);
}

void TDUdUveasF::ToolButtonEnvFrec1Click() {
  if (!HayModeloAbierto()) return;
  FrameEnvFrecuente->CompruebaEscala();
  ui::DataSet& envolvente = *TablaEnvFrecuente->ClientDataSetEnvol1;
  // Same component as the ultimate moment, 5, with the frequent definition. Neither the list is
  // refilled nor the subcases demanded.
  CalculaEnvolventeEnTabla(5, *DefELSFrecuente, envolvente, false, false);
  DibujaEnvolventeEnMarco(5, *FrameEnvFrecuente, envolvente);
}

void TDUdUveasF::ToolButtonEnvCP1Click() {
  if (!HayModeloAbierto()) return;
  FrameEnvCuasiPermanente->CompruebaEscala();
  ui::DataSet& envolvente = *TablaEnvCuasiPermanente->ClientDataSetEnvol1;
  // Differs from the frequent envelope in its definition and in demanding the subcases.
  CalculaEnvolventeEnTabla(5, *DefELSCuasiPerm, envolvente, false, true);
  DibujaEnvolventeEnMarco(5, *FrameEnvCuasiPermanente, envolvente);
}

// Shared by the component buttons of the four groups below, which pass their own definition,
// drawing frame and table.
void TDUdUveasF::EnvolventeTImage(int componente, TFrameDefEnvolvente1* definicion,
                                  TFrameEstr1* marco, TTablaEnvolFrame1* tabla,
                                  bool marca_diagrama) {
  if (!HayModeloAbierto()) return;
  ui::DataSet& envolvente = *tabla->ClientDataSetEnvol1;
  // DiagramaDibujado lets the mouse handlers of the frame read values, and FiltraValor enters the
  // filter built by Filtra. Groups that pass false leave both flags as they are; the table and the
  // component are set in either case when the diagram is drawn.
  if (marca_diagrama) {
    DUdUveDataModule1->DataSetDibujado = &envolvente;
    marco->Esfuerzo = componente;
    marco->DiagramaDibujado = true;
    marco->FiltraValor = true;
  }
  EnvolventeDibyTabla(componente, *definicion, *marco, envolvente);
}

// "Envol. ELU"
void TDUdUveasF::ToolButton21Click() {
  // The six buttons of a group differ in the component number, 1 to 6, and share one frame and one
  // table, so a click replaces the component shown before.
  EnvolventeTImage(1, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}
void TDUdUveasF::ToolButton22Click() {
  EnvolventeTImage(2, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}
void TDUdUveasF::ToolButton23Click() {
  EnvolventeTImage(3, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}
void TDUdUveasF::ToolButton24Click() {
  EnvolventeTImage(4, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}
void TDUdUveasF::ToolButton25Click() {
  EnvolventeTImage(5, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}
void TDUdUveasF::ToolButton26Click() {
  EnvolventeTImage(6, DefCombELU, FrameEnvolELU, TablaEnvolELU, true);
}

// "Cargas Permanentes"
void TDUdUveasF::ToolButton31Click() {
  // This group passes false, so a click does not itself turn on the reading of values under the
  // pointer.
  EnvolventeTImage(1, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}
void TDUdUveasF::ToolButton32Click() {
  EnvolventeTImage(2, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}
void TDUdUveasF::ToolButton33Click() {
  EnvolventeTImage(3, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}
void TDUdUveasF::ToolButton34Click() {
  EnvolventeTImage(4, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}
void TDUdUveasF::ToolButton35Click() {
  EnvolventeTImage(5, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}
void TDUdUveasF::ToolButton36Click() {
  EnvolventeTImage(6, DefCargaPermanente, FrameCargasPermanentes, TablaCargasPermanentes, false);
}

// "Env. SC"
void TDUdUveasF::ToolButton30Click() {
  EnvolventeTImage(1, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}
void TDUdUveasF::ToolButton40Click() {
  EnvolventeTImage(2, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}
void TDUdUveasF::ToolButton41Click() {
  EnvolventeTImage(3, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}
void TDUdUveasF::ToolButton42Click() {
  EnvolventeTImage(4, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}
void TDUdUveasF::ToolButton43Click() {
  EnvolventeTImage(5, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}
void TDUdUveasF::ToolButton44Click() {
  EnvolventeTImage(6, DefEnvSC, FrameEnvSC, TablaEnvSC, false);
}

// "Comb. Rara"
void TDUdUveasF::CKAxilClick() {
  // Component numbers mean the same in all the groups; 5, for instance, is the one
  // ToolButton9Click charts as "Momento [kNm]".
  EnvolventeTImage(1, DefCombRara, FrameCombRara, TablaCombRara, true);
}
void TDUdUveasF::CKCortanteyClick() {
  EnvolventeTImage(2, DefCombRara, FrameCombRara, TablaCombRara, true);
}
void TDUdUveasF::CKCortantezClick() {
  EnvolventeTImage(3, DefCombRara, FrameCombRara, TablaCombRara, true);
}
void TDUdUveasF::CKTorsorClick() {
  EnvolventeTImage(4, DefCombRara, FrameCombRara, TablaCombRara, true);
}
void TDUdUveasF::CKMomentoyClick() {
  EnvolventeTImage(5, DefCombRara, FrameCombRara, TablaCombRara, true);
}
void TDUdUveasF::CKMomentozClick() {
  EnvolventeTImage(6, DefCombRara, FrameCombRara, TablaCombRara, true);
}

void TDUdUveasF::FiltraGruposEnvolvente(TFrameEstr1* marco, TTablaEnvolFrame1* tabla) {
  if (!HayModeloAbierto()) return;
  ui::DataSet& envolvente = *tabla->ClientDataSetEnvol1;
  const std::string filtro = filtro_grupos(marco->LabeledEditFiltro1->Text);
  // When the field gives no filter expression, the one the table already had stays and is switched
  // on again by the next line.
  if (!filtro.empty()) envolvente.SetFilter(filtro);
  envolvente.SetFiltered(true);
}

// The filter is switched off but its expression is kept, so it can be put back without being
// rebuilt.
void TDUdUveasF::QuitaFiltroEnvolvente(TTablaEnvolFrame1* tabla) {
  if (!HayModeloAbierto()) return;
  tabla->ClientDataSetEnvol1->SetFiltered(false);
}

// Each filter button pairs the frame whose field names the bar groups with the table of that same
// group; the button after it clears that table.
void TDUdUveasF::ToolButton28Click() { FiltraGruposEnvolvente(FrameEnvolELU, TablaEnvolELU); }
void TDUdUveasF::ToolButton29Click() { QuitaFiltroEnvolvente(TablaEnvolELU); }
void TDUdUveasF::ToolButton38Click() {
  FiltraGruposEnvolvente(FrameCargasPermanentes, TablaCargasPermanentes);
}
void TDUdUveasF::ToolButton39Click() { QuitaFiltroEnvolvente(TablaCargasPermanentes); }
void TDUdUveasF::ToolButton45Click() { FiltraGruposEnvolvente(FrameEnvSC, TablaEnvSC); }
void TDUdUveasF::ToolButton46Click() { QuitaFiltroEnvolvente(TablaEnvSC); }
void TDUdUveasF::ToolButton55Click() { FiltraGruposEnvolvente(FrameCombRara, TablaCombRara); }
void TDUdUveasF::ToolButton56Click() { QuitaFiltroEnvolvente(TablaCombRara); }

}  // namespace bridges::beam
