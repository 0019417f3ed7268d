#pragma once
// "Módulo DUdUve - Cálculo, Dibujo y Mediciones de Puentes de Vigas", the beam-bridge program's
// window. It opens a prepared frame model of a precast-beam deck from the project's "DATOS"
// folder, reads the basis of design from the project's ".CPA", solves one load hypothesis into its
// tables of forces, displacements and reactions, or all of them into result files (".ESF"/".RESF"
// in the project's "Resultados" folder), and combines those files into ultimate and serviceability
// envelopes shown as tables, diagrams over the deck and a chart of design moments along each
// beam.
//
// The handlers live by topic: the window, its pages and its creation in ventana_puente_vigas.cpp;
// opening, tabulating, filtering and drawing the model in modelo_puente_vigas.cpp; the basis of
// design in bases_calculo_vigas.cpp; the hypothesis runs and result files in
// calculo_hipotesis_vigas.cpp; the envelopes, their tables and the per-beam chart in
// envolventes_vigas.cpp.
//
// Every operation that needs a model (drawing, computing, envelopes, filters) tells the user
// MensajeSinModelo and does nothing until one is opened.

#include <memory>
#include <string>

#include "common/tabla.hpp"
#include "frame/estructura.hpp"
#include "frame/resultados_hip.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/raton.hpp"

namespace bridges::beam {

class TFrameEstr1;
class TTablaEnvolFrame1;
class TFrameDefEnvolvente1;
class TResTChartFrame1;

class TDUdUveasF : public ui::Form {
 public:
  TDUdUveasF();
  ~TDUdUveasF() override;

  // --- State ---
  std::unique_ptr<TEstructura> Estructura;  // the deck model; none until one is opened
  TResultadosHips ResultadosHips;           // one result a hypothesis of the hypothesis box
  Arreglo<std::string> SeccionesOcultas;    // section-name patterns the geometry leaves out
  bool TableroContinuo = false;

  // The four envelope tables of "Res. Envolventes" by the number their drawing frames hold
  // (NumTablaEnvolvente): 1 "ELU Md", 2 "ELUVd", 3 "Env. Frecuente", 4 "Env. Cuasi-Permanente";
  // none for another number.
  ui::DataSet* TablaEnvolventeResultados(int numero) const;

  // --- Frames (created by FormCreate) ---
  // Structure-drawing frames: the three "Res. Hipótesis" sub-pages, the four "Envol. TImage"
  // sub-pages and the four "Res. Envolventes" sub-pages.
  TFrameEstr1* FrameEsfuerzos = nullptr;
  TFrameEstr1* FrameDesplazamientos = nullptr;
  TFrameEstr1* FrameReacciones = nullptr;
  TFrameEstr1* FrameEnvolELU = nullptr;
  TFrameEstr1* FrameCargasPermanentes = nullptr;
  TFrameEstr1* FrameEnvSC = nullptr;
  TFrameEstr1* FrameCombRara = nullptr;
  TFrameEstr1* FrameELUMd = nullptr;
  TFrameEstr1* FrameELUVd = nullptr;
  TFrameEstr1* FrameEnvFrecuente = nullptr;
  TFrameEstr1* FrameEnvCuasiPermanente = nullptr;
  // Envelope tables, in creation order.
  TTablaEnvolFrame1* TablaEnvolELU = nullptr;
  TTablaEnvolFrame1* TablaCargasPermanentes = nullptr;
  TTablaEnvolFrame1* TablaEnvSC = nullptr;
  TTablaEnvolFrame1* TablaCombRara = nullptr;
  TTablaEnvolFrame1* TablaELUMd = nullptr;
  TTablaEnvolFrame1* TablaELUVd = nullptr;
  TTablaEnvolFrame1* TablaEnvFrecuente = nullptr;
  TTablaEnvolFrame1* TablaEnvCuasiPermanente = nullptr;
  // Envelope-definition frames of "Bases de Cálculo".
  TFrameDefEnvolvente1* DefCargaPermanente = nullptr;
  TFrameDefEnvolvente1* DefEnvSC = nullptr;
  TFrameDefEnvolvente1* DefCombRara = nullptr;
  TFrameDefEnvolvente1* DefCombELU = nullptr;
  TFrameDefEnvolvente1* DefSitSismica = nullptr;
  TFrameDefEnvolvente1* DefELSFrecuente = nullptr;
  TFrameDefEnvolvente1* DefELSCuasiPerm = nullptr;
  // The per-beam moment chart ("Comprobaciones" / "ELU - Flexión Vigas").
  TResTChartFrame1* ChartFrame = nullptr;

  // --- Controls ---
  ui::PageControl* PageControl1 = nullptr;  // the pages, tabs on the left
  // "Geometría"
  ui::Image* Image1 = nullptr;
  ui::RadioGroup* RadioGroup1 = nullptr;      // "Vista": X, Y, Z
  ui::CheckListBox* CheckListBox1 = nullptr;  // "Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"
  ui::LabeledEdit* LabeledEditVanos = nullptr;  // "Vanos Visibles"
  ui::LabeledEdit* LabeledEditVigas = nullptr;  // "Vigas Visibles"
  ui::CheckBox* CheckBoxIdentifica = nullptr;   // "Identifica Nudos Imagen"
  ui::LabeledEdit* LabeledEditX1 = nullptr;     // cursor position, first coordinate
  ui::LabeledEdit* LabeledEditY1 = nullptr;     // cursor position, second coordinate
  ui::DBGrid* DBGridProp1 = nullptr;
  ui::DataSet* ClientDataSetProp1 = nullptr;  // the structure table
  ui::DataSource* DataSourceProp1 = nullptr;
  ui::ToolButton* ToolButton1 = nullptr;  // hidden: open a model
  // "Res. Hipótesis"
  ui::DBGrid* DBGridHip1 = nullptr;       // forces of the computed hypothesis
  ui::DBGrid* DBGridDesplV1 = nullptr;    // node displacements
  ui::DBGrid* DBGridRea1 = nullptr;       // support reactions
  ui::RadioGroup* RadioGroup2 = nullptr;  // second "Vista"
  // "Carga Aplicada"
  ui::RichEdit* RichEditCarga = nullptr;  // the hypothesis file or its listing
  ui::RadioGroup* RadioGroup3 = nullptr;  // third "Vista"
  // "Bases de Cálculo"
  ui::ComboBox* ComboBoxEx2 = nullptr;  // project box: the ".CPA" names of the project folder
  ui::DBGrid* DBGridBC1 = nullptr;      // load-case factors
  // Bottom tool bar
  ui::ComboBox* ComboBoxEx1 = nullptr;  // hypothesis box: the ".HIP" names of the model's folder
  ui::ProgressBar* ProgressBar1 = nullptr;
  ui::ToolBar* ToolBarInferior = nullptr;  // always visible, below the pages
  ui::ToolButton* ToolButton3 = nullptr;   // open a model and read the load data
  ui::ToolButton* ToolButton4 = nullptr;   // compute the selected hypothesis
  ui::ToolButton* ToolButton5 = nullptr;   // compute every hypothesis
  // Sub-pages of "Res. Hipótesis", "Bases de Cálculo", "Res. Envolventes", "Comprobaciones" (its
  // tab not shown) and "Envol. TImage"; every tab on the left.
  ui::PageControl* PageControlResHip = nullptr;
  ui::PageControl* PageControlBases = nullptr;
  ui::PageControl* PageControlResEnv = nullptr;
  ui::PageControl* PageControlComprobaciones = nullptr;
  ui::PageControl* PageControlEnvolTImage = nullptr;
  ui::OpenDialog* OpenDialog1 = nullptr;  // the model to open

  // Binds the grids of the hypothesis results, the factors and the design moments to the data
  // module's tables; nothing while the data module does not exist (the module calls it when it is
  // created after the window).
  void EnlazaModuloDatos();

  // --- Creation and the model (ventana_puente_vigas.cpp, modelo_puente_vigas.cpp) ---
  void FormCreate();
  void ToolButton3Click();  // open a model, read the load data, groups into two frames
  void ToolButton1Click();  // open a model
  // Frees the model given and reads carpeta + nombre into a new one.
  void LeeEstructuraMemoria(const std::string& carpeta, const std::string& nombre,
                            std::unique_ptr<TEstructura>& modelo);
  void FiltraPorTipoSeccion(ui::DataSet& tabla);
  void CheckListBox1Click();
  void CheckListBox2Click();
  void RadioGroup1Click();
  void Image1MouseDown(ui::BotonRaton boton, ui::EstadoTeclas estado, int x, int y);
  void Image1MouseMove(ui::EstadoTeclas estado, int x, int y);
  void Image1MouseLeave();

  // --- Basis of design (bases_calculo_vigas.cpp) ---
  void ToolButton8Click();
  // The seven envelope definitions from their blocks of the project's ".CPA" and the factors
  // table as it is; notes the factors they were derived from.
  void AsignaDefinicionesEnvolventes();
  // When the factors table differs from the one the definitions were derived from (a factor
  // typed in its grid): every factor read as a number from 0 (a refused cell is named, "<column>,
  // fila <n>", and changes nothing), then the definitions derived again.
  void AplicaCoeficientesTecleados();
  // The factors table as text (number and ten factors a row): what the definitions came from.
  std::string TextoCoeficientes() const;
  std::string CoeficientesDefiniciones;

  // --- Hypotheses (calculo_hipotesis_vigas.cpp) ---
  void ToolButton2Click();  // compute the selected hypothesis
  void ToolButton4Click();  // the same, then the forces frame's diagram switch
  void ToolButton5Click();  // compute every hypothesis into the result files
  void LeeEsfuerzosHipotesis();
  void ToolButton16Click();  // N
  void ToolButton19Click();  // Vy
  void ToolButton15Click();  // Vz
  void ToolButton17Click();  // Mx
  void ToolButton11Click();  // My
  void ToolButton18Click();  // Mz
  void ToolButton13Click();  // group filter of the forces table
  void ToolButton14Click();  // its removal
  void ToolButton6Click();   // the hypothesis file into the text view
  void ToolButton7Click();   // its listing

  // --- Envelopes (envolventes_vigas.cpp) ---
  void CalculaEnvolventeyCargaADBGrid(int componente, TFrameDefEnvolvente1& definicion,
                                      ui::DataSet& tabla);
  void EnvolventeDibyTabla(int componente, TFrameDefEnvolvente1& definicion, TFrameEstr1& marco,
                           ui::DataSet& tabla);
  void ToolButton9Click();         // ELU Md and the design moments per beam
  void ToolButton10Click();        // ELU Vd
  void ToolButtonEnvFrec1Click();  // frequent
  void ToolButtonEnvCP1Click();    // quasi-permanent
  void ToolButton21Click();        // "Envol. ELU": N ... Mz
  void ToolButton22Click();
  void ToolButton23Click();
  void ToolButton24Click();
  void ToolButton25Click();
  void ToolButton26Click();
  void ToolButton31Click();  // "Cargas Permanentes": N ... Mz
  void ToolButton32Click();
  void ToolButton33Click();
  void ToolButton34Click();
  void ToolButton35Click();
  void ToolButton36Click();
  void ToolButton30Click();  // "Env. SC": N ... Mz
  void ToolButton40Click();
  void ToolButton41Click();
  void ToolButton42Click();
  void ToolButton43Click();
  void ToolButton44Click();
  void CKAxilClick();  // "Comb. Rara": N ... Mz
  void CKCortanteyClick();
  void CKCortantezClick();
  void CKTorsorClick();
  void CKMomentoyClick();
  void CKMomentozClick();
  // "Filtrar" and "Elim. filtro" of the four "Envol. TImage" sub-pages.
  void ToolButton28Click();  // "Envol. ELU"
  void ToolButton29Click();
  void ToolButton38Click();  // "Cargas Permanentes"
  void ToolButton39Click();
  void ToolButton45Click();  // "Env. SC"
  void ToolButton46Click();
  void ToolButton55Click();  // "Comb. Rara"
  void ToolButton56Click();

  // --- Added by the hypotheses and envelopes files (declarations only below this line) ---
  // True when a model is open; otherwise tells MensajeSinModelo.
  bool HayModeloAbierto() const;
  // Replaces the model by "TableroVL.eDAT" of its folder when the hypothesis number asks for it.
  void EligeModeloHipotesis(int numero);
  // Solves the model for the loads it holds; false when the system could not be solved. With
  // `mensajes`, each step is announced in the message window and advances the progress bar.
  bool ResuelveHipotesis(bool mensajes);
  // The force diagram of one component of the computed hypothesis in the "Esfuerzos" frame.
  void DibujaEsfuerzoHipotesis(int componente);
  // The diagram of the "Esfuerzos" frame drawn again from the forces table, when one was drawn
  // (its component in the frame's Esfuerzo), so that it shows the hypothesis the table holds.
  void RedibujaEsfuerzoHipotesis();
  // Computes the envelope of one component into the table: the definition's rows read first
  // (TFrameDefEnvolvente1::ExigeDefinicion: a refused cell changes nothing), the hypothesis box
  // refilled when `relista`; the sub-case file required when `exige_subcasos`.
  void CalculaEnvolventeEnTabla(int componente, TFrameDefEnvolvente1& definicion,
                                ui::DataSet& tabla, bool relista, bool exige_subcasos);
  // The envelope-table frame over that table (nullptr when it is none of the window's).
  TTablaEnvolFrame1* MarcoTablaEnvolvente(const ui::DataSet& tabla) const;
  // Draws the envelope of the table in the frame's picture.
  void DibujaEnvolventeEnMarco(int componente, TFrameEstr1& marco, ui::DataSet& tabla);
  // A component button of an "Envol. TImage" sub-page; `marca_diagrama` for "Envol. ELU" and
  // "Comb. Rara".
  void EnvolventeTImage(int componente, TFrameDefEnvolvente1* definicion, TFrameEstr1* marco,
                        TTablaEnvolFrame1* tabla, bool marca_diagrama);
  // "Filtrar" and "Elim. filtro" of an "Envol. TImage" sub-page.
  void FiltraGruposEnvolvente(TFrameEstr1* marco, TTablaEnvolFrame1* tabla);
  void QuitaFiltroEnvolvente(TTablaEnvolFrame1* tabla);
};

extern TDUdUveasF* DUdUveasF;

// Keeps the hypothesis box on the hypothesis it shows when made: the runs that walk the box (every
// hypothesis into its result file, the read-back of the results, the box listed again for an
// envelope) put it back when they end, however they end, so that the box names the hypothesis the
// forces table and its diagram show, not the last one walked. A name no longer listed leaves the
// box as the run left it.
class HipotesisConservada {
 public:
  explicit HipotesisConservada(ui::ComboBox& caja);
  ~HipotesisConservada();
  HipotesisConservada(const HipotesisConservada&) = delete;
  HipotesisConservada& operator=(const HipotesisConservada&) = delete;

 private:
  ui::ComboBox& caja_;
  std::string nombre_;
};

// Whether a file name is a frame model's (extension ".eDAT", in any case): the model is opened only
// from such a file.
bool es_modelo_estructura(const std::string& nombre);
// Told when the file chosen to open is not a model: "El archivo <file> no es un modelo de
// estructura (*.eDAT): no se abre. El modelo abierto no cambia."
std::string mensaje_no_es_modelo(const std::string& archivo);

// Told when an operation that needs a model is asked for before one is opened.
inline constexpr const char* MensajeSinModelo =
    "No hay ningún modelo abierto. Abra primero un modelo de estructura (*.eDAT).";

}  // namespace bridges::beam
