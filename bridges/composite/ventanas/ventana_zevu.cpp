/*
 * Builds the main window of the bridge program, opens a job in it and connects the section engine
 * to the program's windows. The constructor lays out menus and controls, ties the commands to
 * their handlers and installs one adapter object as both of the engine's window outputs; the
 * destructor withdraws it. A job arrives from the open dialog or from the command line, and both
 * ways end in abre_obra, which sets the flag that the pre-process tests before it runs. The
 * command-line name waits in a file-level string that is emptied when taken, so it is opened once.
 * The global window pointers may be null and are tested before use.
 */
#include "bridges/composite/ventanas/ventana_zevu.hpp"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventanas_motor_zevu.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/aplicacion.hpp"
#include "ui/ejecucion_ventana.hpp"

namespace bridges::composite {

TQVpZEVU1Form1* QVpZEVU1Form1 = nullptr;

namespace {

// The job named on the command line, until the window opens it.
std::string ObraInicialZevu;

// Where the engine's texts go while the program has no results window.
class SalidasDescartadasZevu final : public SalidaProgreso, public SalidaEstado {
 public:
  // Empty bodies are enough here: the engine gets an object it can write to, so it needs no test
  // of its own for a missing window.
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
  void muestra_estado(const std::string&) override {}
};

}  // namespace

// The section engine's windows on the program's windows, each looked up when the engine asks
// (nothing shown while it does not exist).
class VentanasProgramaZevu final : public VentanasMotorMixta, public SalidaVistaSeccion {
 public:
  void muestra_progreso_agotamiento(const std::string& etiqueta1,
                                    const std::string& etiqueta2) override {
    if (QVpZEVUForm6 != nullptr) QVpZEVUForm6->muestra_progreso(etiqueta1, etiqueta2);
  }
  void muestra_resultados() override {
    // The VentanasMotorZevu is built around the results window for this one call, so nothing here
    // keeps hold of a results window that has since been closed or replaced.
    if (QVpZEVU2Res != nullptr) VentanasMotorZevu(*QVpZEVU2Res).muestra_resultados();
  }
  // The result is a reference and cannot say "no window", so without a results window it falls
  // back to descartadas_. That object lives as long as this adapter, which the main window owns; a
  // reference to it must not be kept beyond the window.
  SalidaProgreso& caja_resultados() override {
    if (QVpZEVU2Res == nullptr) return descartadas_;
    return VentanasMotorZevu(*QVpZEVU2Res).caja_resultados();
  }
  SalidaEstado& estado_resultados() override {
    if (QVpZEVU2Res == nullptr) return descartadas_;
    return VentanasMotorZevu(*QVpZEVU2Res).estado_resultados();
  }
  void dibuja_estado_seccion(const seccion_mixta& seccion, int punto, double momento,
                             double curvatura) override {
    if (QVpZEVU2Res != nullptr)
      VentanasMotorZevu(*QVpZEVU2Res).dibuja_estado_seccion(seccion, punto, momento, curvatura);
  }

  void muestra_ventana_seccion_parcial() override {
    if (QVpZEVUForm3 != nullptr) QVpZEVUForm3->Show();
  }
  // The view in the shared results window's text, its panel opened and the window shown.
  void carga_listado_resultados(const std::string& archivo) override {
    // Unlike the other windows, which are passed over when missing, this one is created on demand,
    // because the lines below use it without a further test.
    if (PantallaRUd == nullptr) ui::Application().CreateForm(PantallaRUd);
    // The text goes in before the panel is opened and the window shown, so the window comes up
    // with the new listing already in place.
    carga_texto_archivo(*PantallaRUd->RichEditResultados, archivo);
    PantallaRUd->VentanaDeResultados->Visible = true;
    muestra_panel_acoplado(*PantallaRUd->DockInf);
    PantallaRUd->Show();
  }

 private:
  SalidasDescartadasZevu descartadas_;
};

TQVpZEVU1Form1::TQVpZEVU1Form1() {
  Name = "QVpZEVU1Form1";
  Caption = "RUd - Cálculo de Puentes - Módulo ZEVU ED1 25.11.2003";
  SetBounds(0, 0, 800, 600);
  // The window stays hidden while it is being built; the OnShow handler set below runs when it is
  // shown, and that is when a waiting job is opened.
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Abrir1 = Archivo1->Add("Abrir1", "Abrir");
  Preproceso1 = MainMenu1->Items.Add("Preproceso1", "Preproceso");
  Ejecutar1 = Preproceso1->Add("Ejecutar1", "Ejecutar");

  // The checks and the result windows: their items stand disabled until they are connected.
  Posproceso1 = MainMenu1->Items.Add("Posproceso1", "Posproceso");
  Clculo1 = Posproceso1->Add("Clculo1", "Calcular ELU+ELS+Contraflechas");
  ELS1 = Posproceso1->Add("ELS1", "ELS");
  ensiones1 = ELS1->Add("ensiones1", "Plastificaciones locales");
  Fisuracin1 = ELS1->Add("Fisuracin1", "Fisuración");
  Deformaciones1 = ELS1->Add("Deformaciones1", "Deformaciones");
  DeformacionesdelAlma1 = ELS1->Add("DeformacionesdelAlma1", "Deformaciones del Alma");
  Vibraciones1 = ELS1->Add("Vibraciones1", "Vibraciones");
  Todo1 = ELS1->Add("Todo1", "Todo");
  ELU1 = Posproceso1->Add("ELU1", "ELU");
  Flexin1 = ELU1->Add("Flexin1", "Flexión");
  CortanteyTorsin1 = ELU1->Add("CortanteyTorsin1", "Cortante y Torsión");
  Contraflechas1 = Posproceso1->Add("Contraflechas1", "Contraflechas");
  Anlisisdeunaseccin1 = Posproceso1->Add("Anlisisdeunaseccin1", "Análisis de una sección");
  ui::MenuItem* s = Anlisisdeunaseccin1;
  IntrroducirSeccin1 = s->Add("IntrroducirSeccin1", "Elegir Sección");
  N1 = s->Add("N1", "Inicializar Sección");
  Grficodelaseccin1 = s->Add("Grficodelaseccin1", "Gráfico de la sección");
  ClculoEstadoTensional1 = s->Add("ClculoEstadoTensional1", "Cálculo Estado Tensional");
  DiagramaMomentoCurvatura1 = s->Add("DiagramaMomentoCurvatura1", "Diagrama Momento-Curvatura");
  Anularelalma1 = s->Add("Anularelalma1", "Anular el alma");
  Seleccionarseccin1 = s->Add("Seleccionarseccin1", "Seleccionar sección");
  SeccinEntera1 = s->Add("SeccinEntera1", "Sección Entera");
  Cortanteltimo1 = s->Add("Cortanteltimo1", "Cortante Último");
  InteraccinNMy1 = s->Add("InteraccinNMy1", "Interacción N-My");
  VisualizareelEstadodelaSeccin1 =
      s->Add("VisualizareelEstadodelaSeccin1", "Visualizar el Estado de la Sección");
  ClculodelmomentodeagotamientodelaSeccin1 =
      s->Add("ClculodelmomentodeagotamientodelaSeccin1",
             "Cálculo del momento de agotamiento de la Sección");
  CambioEcConstHormign1 = s->Add("CambioEcConstHormign1", "Cambio Ec. Const. Hormigón");
  Resultados1 = MainMenu1->Items.Add("Resultados1", "Resultados");
  ResultadosGrficos1 = Resultados1->Add("ResultadosGrficos1", "Resultados Gráficos");
  ResultadosNumricos1 = Resultados1->Add("ResultadosNumricos1", "Resultados Numéricos");
  // "Todo" has no command: it stands disabled.
  Todo1->Enabled = false;

  // Both columns end at the same height: this box at 32 + 330 = 362 and Memo1 at 108 + 254 = 362.
  // The log starts below them at 370, so a change to one height has to be carried to the others.
  DBRichEdit1 = crea<ui::RichEdit>("DBRichEdit1", nullptr, 8, 32, 480, 330);
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 522, 792, 19);
  StatusBar1->Panels = {{"", 500}};
  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 680, 13);
  Label1->Caption = "Obra: ";
  // Stops the pre-process or the post-process item running (ui/ejecucion_ventana.hpp).
  Detener = crea<ui::Button>("Detener", nullptr, 697, 3, 75, 25);
  Detener->Caption = "Detener";
  // Disabled at rest, since there is nothing to stop; Ejecutar1Click hands this button to the
  // object that marks a run.
  Detener->Enabled = false;
  Detener->OnClick = [this] { ui::pregunta_detencion(*this); };
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 496, 32, 276, 17);
  CheckBox1->Caption = "Leer Datos de REJ en lugar de RE1";
  // No step consults it: the setting-out is always read from the job's ".RE1".
  CheckBox1->Enabled = false;
  Label6 = crea<ui::Label>("Label6", nullptr, 496, 56, 276, 13);
  Label5 = crea<ui::Label>("Label5", nullptr, 496, 72, 276, 13);
  Label4 = crea<ui::Label>("Label4", nullptr, 496, 88, 276, 13);
  // Placed directly above StatusBar1: its top at 503 plus its height of 19 gives 522, the top of
  // the other bar.
  StatusBar2 = crea<ui::StatusBar>("StatusBar2", nullptr, 0, 503, 792, 19);
  StatusBar2->Panels = {{"", 600}};
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 496, 108, 276, 254);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 370, 764, 112);
  // Maximised, the data file's text takes the room; the right column and the log follow the
  // window's sides.
  Label1->AutoSize = false;  // the job's name ends short of "Detener", whatever its length
  // Tied to both sides, the label widens with the window and keeps its gap to the button: it ends
  // at 8 + 680 = 688, and "Detener" starts at 697.
  Label1->Anchors = ui::akLeft | ui::akTop | ui::akRight;
  Detener->Anchors = ui::akTop | ui::akRight;
  DBRichEdit1->Anchors = ui::akLeft | ui::akTop | ui::akRight | ui::akBottom;
  for (ui::Control* c : std::initializer_list<ui::Control*>{CheckBox1, Label6, Label5, Label4})
    c->Anchors = ui::akTop | ui::akRight;
  Memo1->Anchors = ui::akTop | ui::akRight | ui::akBottom;
  // No top anchor: the log keeps its height and moves down with the bottom edge, while DBRichEdit1
  // and Memo1, tied to top and bottom, take the extra height.
  RichEdit1->Anchors = ui::akLeft | ui::akRight | ui::akBottom;

  Abrir1->OnClick = [this] { Abrir1Click(); };
  Ejecutar1->OnClick = [this] { Ejecutar1Click(); };
  Clculo1->OnClick = [this] { Clculo1Click(); };
  ensiones1->OnClick = [this] { ensiones1Click(); };
  Fisuracin1->OnClick = [this] { Fisuracin1Click(); };
  Deformaciones1->OnClick = [this] { Deformaciones1Click(); };
  DeformacionesdelAlma1->OnClick = [this] { DeformacionesdelAlma1Click(); };
  Vibraciones1->OnClick = [this] { Vibraciones1Click(); };
  Flexin1->OnClick = [this] { Flexin1Click(); };
  CortanteyTorsin1->OnClick = [this] { CortanteyTorsin1Click(); };
  Contraflechas1->OnClick = [this] { Contraflechas1Click(); };
  IntrroducirSeccin1->OnClick = [this] { IntrroducirSeccin1Click(); };
  N1->OnClick = [this] { N1Click(); };
  Grficodelaseccin1->OnClick = [this] { Grficodelaseccin1Click(); };
  ClculoEstadoTensional1->OnClick = [this] { ClculoEstadoTensional1Click(); };
  DiagramaMomentoCurvatura1->OnClick = [this] { DiagramaMomentoCurvatura1Click(); };
  Anularelalma1->OnClick = [this] { Anularelalma1Click(); };
  Seleccionarseccin1->OnClick = [this] { Seleccionarseccin1Click(); };
  SeccinEntera1->OnClick = [this] { SeccinEntera1Click(); };
  Cortanteltimo1->OnClick = [this] { Cortanteltimo1Click(); };
  InteraccinNMy1->OnClick = [this] { InteraccinNMy1Click(); };
  VisualizareelEstadodelaSeccin1->OnClick = [this] { VisualizareelEstadodelaSeccin1Click(); };
  ClculodelmomentodeagotamientodelaSeccin1->OnClick = [this] {
    ClculodelmomentodeagotamientodelaSeccin1Click();
  };
  CambioEcConstHormign1->OnClick = [this] { CambioEcConstHormign1Click(); };
  ResultadosGrficos1->OnClick = [this] { ResultadosGrficos1Click(); };
  ResultadosNumricos1->OnClick = [this] { ResultadosNumricos1Click(); };

  // The job named on the command line opens with the window.
  OnShow = [this] {
    // The usual case, and also that of every later showing once the name has been taken.
    if (ObraInicialZevu.empty()) return;
    const std::string archivo = std::move(ObraInicialZevu);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. This happens
    // before the job is opened, so a job that fails to open is not tried again at the next
    // showing.
    ObraInicialZevu.clear();
    // The lambda holds the local name by reference, so it has to run before this handler returns.
    ui::despacha([this, &archivo] { abre_obra(archivo); });
  };

  // The two installers receive plain pointers; ventanas_ keeps the ownership, and one object
  // serves both interfaces.
  ventanas_ = std::make_unique<VentanasProgramaZevu>();
  instala_ventanas_motor_mixta(ventanas_.get());
  instala_salida_vista_seccion(ventanas_.get());
}

// Defined here, where VentanasProgramaZevu is complete, because the header only declares it and
// the unique_ptr member needs the whole class to delete it. The body runs before the members are
// destroyed, so the pointers are withdrawn while the adapter still exists.
TQVpZEVU1Form1::~TQVpZEVU1Form1() {
  // Only what this window installed is taken away.
  if (ventanas_motor_mixta() == ventanas_.get()) instala_ventanas_motor_mixta(nullptr);
  // The two outputs are compared separately, since either may have been replaced by another object
  // after this window was built; a replacement is left in place.
  if (salida_vista_seccion() == ventanas_.get()) instala_salida_vista_seccion(nullptr);
}

void TQVpZEVU1Form1::Abrir1Click() {
  resultado_es();
  OpenDialog1->DefaultExt = "CPA";
  OpenDialog1->Filter = "Datos de obra (*.CPA)|*.CPA|Todos (*.*)|*.*";
  // A cancelled dialog leaves the job that was open, with its options.
  if (!OpenDialog1->Execute()) return;
  // The job's names keep the system's form whichever form the name came in.
  abre_obra(ruta_sistema(ruta_host(OpenDialog1->FileName)));
}

void TQVpZEVU1Form1::abre_obra(const std::string& archivo) {
  resultado_es();
  reinicia_opciones_sobrecarga_zevu();
  // Lowered first and raised only on the last line: if a step between them throws, the window
  // counts as having no job and "Ejecutar" refuses to run, even if an earlier job had been open.
  obra_abierta_ = false;
  // Its folder becomes the current one, where a CPA file named without a folder in "**OPC" is
  // found.
  const std::size_t barra = archivo.find_last_of('\\');
  // The folder is the part before the last backslash: "\obras\PUENTE.CPA" has it at 6 and gives
  // "\obras". For a file in the root, "\PUENTE.CPA", it is at 0 and the cut would be empty, so the
  // root is named explicitly.
  fija_carpeta_actual(barra == 0 ? "\\" : archivo.substr(0, barra));

  Label1->Caption = "Obra: " + ruta_pantalla(archivo);
  // Painted at once, so the new name is on screen while the file is loaded and the job opened.
  Label1->Repaint();
  DBRichEdit1->Lines.LoadFromFile(archivo);
  abre_trabajo_zevu(archivo);
  obra_abierta_ = true;
}

void fija_obra_inicial_zevu(const std::string& archivo) {
  // Made absolute now, because abre_obra changes the current folder and a relative name resolved
  // later could point elsewhere.
  ObraInicialZevu = ruta_sistema(std::filesystem::absolute(archivo));
  // A window on screen already takes it at once.
  if (QVpZEVU1Form1 != nullptr && QVpZEVU1Form1->Visible) {
    // A visible window has already had its OnShow, so the name is taken here in the same way:
    // moved out and cleared before the opening starts.
    const std::string obra = std::move(ObraInicialZevu);
    ObraInicialZevu.clear();
    ui::despacha([&obra] { QVpZEVU1Form1->abre_obra(obra); });
  }
}

// Refers to the waiting string itself, so its text changes when the window takes the job; a caller
// that needs the name afterwards must copy it.
const std::string& obra_inicial_zevu() { return ObraInicialZevu; }

void reinicia_obra_inicial_zevu() { ObraInicialZevu.clear(); }

void TQVpZEVU1Form1::Ejecutar1Click() {
  if (!obra_abierta_) {
    muestra_mensaje(kMensajeSinObraZevu);
    return;
  }
  // Comes before the run object is built, so it lies outside the stretch that "Detener" can stop.
  lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
  // Needs a name although nothing below uses it: the run lasts as long as this object, and an
  // unnamed one would end on this same line, before the pre-process starts.
  const ui::EjecucionEnVentana paso(*this, "Preproceso", Detener);
  ejecuta_preproceso_zevu(*StatusBar2, *RichEdit1);
}

void TQVpZEVU1Form1::ResultadosGrficos1Click() {
  // The group list is empty because no calculation is run; the job's data are read and then the
  // window is shown. The lambda looks the window up only at that point.
  ejecuta_posproceso(ResultadosGrficos1->Caption, {}, [] {
    if (QVpZEVU2Res != nullptr) QVpZEVU2Res->Show();
  }, kMensajeResultadosLeidosZevu);
}

void TQVpZEVU1Form1::ResultadosNumricos1Click() {
  // Shows the listing viewer without reading the job's data or asking for an open job, unlike the
  // graphic results.
  if (QVpZEVU4Form4 != nullptr) QVpZEVU4Form4->Show();
}

void TQVpZEVU1Form1::lee_datos() { lee_datos_posproceso(StatusBar2, RichEdit1); }

}  // namespace bridges::composite
