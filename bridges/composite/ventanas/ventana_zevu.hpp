#pragma once
// The composite (steel-concrete) bridge program's main window. "Archivo / Abrir" makes a bridge
// data file the job (preproceso_zevu.hpp); "Preproceso / Ejecutar" runs the pre-process on it,
// its progress in the window's status bar and log and in the shared results window.
//
// "Posproceso" checks the deck once the frame program and the time-dependent analysis have run
// on the models of the pre-process: every item first reads the post-processor's data again
// (lee_datos_posproceso), so it can be repeated after either has run again, then runs its group
// of the calculation sequence; "Calcular ELU+ELS+Contraflechas" runs all of them in order. Its
// "Análisis de una sección" works on the section of the single-section analysis
// (SeccionMixtaActual) through the section dialogs, and "Resultados" shows the result windows.
// The handlers are in posproceso_zevu.cpp; the window, the job and the result windows here.
//
// The calculation sequence (the status texts "Mensaje: <text>" in StatusBar2 unless said):
//   1  construction moments of the time-dependent analysis: the steel phases (StatusBar2) and the
//      permanent loads (StatusBar2, RichEdit1)
//   2  the bar-to-section assignment read again; "Lectura de datos concluida..."
//   3  ultimate moments per bar (RichEdit1, StatusBar1), bending along the deck; "Cálculo a
//      flexión finalizado"
//   4  the assignment again, the bending results read back, ultimate shear per bar, web shear,
//      the interaction envelope (option 1), ultimate torsion per bar, interaction; "Cálculo a
//      Cortante y a Torsión finalizado "
//   5  construction-process stresses per phase (StatusBar2, RichEdit1), stresses of the
//      serviceability envelopes (RichEdit1, StatusBar2), their sums at time 0 and at infinite
//      time, the local-plastification files; "Cálculo de tensiones finalizado "
//   6  cracking: rare combination (uncracked model), quasi-permanent crack widths (cracked
//      model), the slab listings; "Cálculo de fisuración finalizado "
//   7  the bridge kind of the deflection limit, deflections of the cracked and of the uncracked
//      model; "Cálculo de deformaciones finalizado "
//   8  the time-dependent deflections at the dead-load and final times, camber; "Cálculo de
//      contraflechas finalizado "
// The single items: "Flexión" 1-3, "Cortante y Torsión" 4 (without the text of step 2),
// "Plastificaciones locales" 5 with the shared results window's status bar in place of
// StatusBar2 for every step but the plastification files, "Fisuración" 6, "Deformaciones" 7,
// "Contraflechas" 8. "Calcular ELU+ELS+Contraflechas" ends with kMensajeFinPosprocesoZevu and the
// job's folder, "Plastificaciones locales" shows its text in StatusBar2 too.
//
// Before an item reads anything, what it needs of the other steps is checked: a missing file
// is named with the step that writes it (the pre-process, the time-dependent run of either
// model, the frame program, an earlier group), all of them in one message, and the item stops
// there. A step that stops (that message, a number that does not read, a file that cannot be
// written) ends the item with its message; the item leaves none of the files it wrote and its
// status line says it stopped and why (ejecuta_posproceso).
//
// While the window exists the section engine shows its windows through it: the results window
// (TQVpZEVU2Res), the progress of the ultimate-curvature search (TQVpZEVUForm6), the section-kind
// dialog (TQVpZEVUForm3) and the ".VIZ" view in the shared results window's text. The window
// looks them up when the engine asks, so that the dialogs, which run the engine from their own
// buttons, reach them too.
//
// The pre-process needs a job opened in this window: before one is, "Ejecutar" says so and runs
// nothing. A cancelled open dialog leaves the job that was open.
//
// The pre-process and every post-process item can be stopped while they run: "Detener" or the
// window's close box asks, and the run stops at its next bar or station as a stopped run does
// (its files removed, its status line "… detenido (a petición del usuario): …"), the window
// left open (ui/ejecucion_ventana.hpp).
//
// "golt zevu <archivo>" names the job on the command line: the file is checked when it is given
// (one that cannot be read refuses the start with "Error <n> en la apertura del fichero <name>")
// and the window opens it, as "Abrir" would, when it is first shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

// The groups of the calculation sequence (bridges/composite/comprobaciones/datos_posproceso.hpp).
enum class GrupoPosproceso;

namespace bridges::composite {

// Shown by "Ejecutar" and the post-process items before a job is opened.
inline constexpr const char* kMensajeSinObraZevu =
    "Abra primero el archivo de datos de la obra (Archivo > Abrir).";

// Texts of the calculation sequence, in its order.
inline constexpr const char* kMensajeLecturaConcluidaZevu = "Lectura de datos concluida...";
inline constexpr const char* kMensajeFinFlexionZevu = "Cálculo a flexión finalizado";
inline constexpr const char* kMensajeFinCortanteZevu = "Cálculo a Cortante y a Torsión finalizado ";
inline constexpr const char* kMensajeFinTensionesZevu = "Cálculo de tensiones finalizado ";
inline constexpr const char* kMensajeFinFisuracionZevu = "Cálculo de fisuración finalizado ";
inline constexpr const char* kMensajeFinDeformacionesZevu = "Cálculo de deformaciones finalizado ";
inline constexpr const char* kMensajeFinContraflechasZevu = "Cálculo de contraflechas finalizado ";
// The last text of "Calcular ELU+ELS+Contraflechas", followed by the job's folder.
inline constexpr const char* kMensajeFinPosprocesoZevu =
    "Cálculo ELU+ELS+Contraflechas terminado: archivos en ";
// The last texts of "Resultados Gráficos" and of "Cortante Último".
inline constexpr const char* kMensajeResultadosLeidosZevu =
    "Datos de la obra leídos para los resultados gráficos";
inline constexpr const char* kMensajeFinCortanteUltimoZevu =
    "Cortante último de la sección calculado";
// "Deformaciones del Alma" and "Vibraciones".
inline constexpr const char* kMensajeNoImplementadaZevu = "Opción no implementada";
// The single-section analysis.
inline constexpr const char* kMensajeSeccionInicializadaZevu = "Sección Inicializada.";
// A section command before a section is chosen.
inline constexpr const char* kMensajeSinSeccionZevu =
    "Elija primero una sección (Posproceso > Análisis de una sección > Elegir Sección).";
inline constexpr const char* kMensajeInteraccionBrutaZevu =
    "Calculando diagrama M-N para sección bruta";
inline constexpr const char* kMensajeInteraccionFisuradaZevu =
    "Calculando diagrama M-N para sección fisurada";
inline constexpr const char* kMensajeFinInteraccionZevu =
    "Calculo del diagrama NM finalizado: ver archivos .MNB y .MNF";
// Lines 2, 3 and 4 of Memo1 after "Cortante Último": each text, the shear of one web (t) in fixed
// notation with three decimals, then kUnidadCortanteZevu.
inline constexpr const char* kTextosCortanteUltimoZevu[] = {
    "Cortante critico/alma: Vcrit=", "Cortante post-crítico/alma: Vpost= ",
    "Cortante Último/alma: Vult= "};
inline constexpr const char* kUnidadCortanteZevu = "  Mp";

class VentanasProgramaZevu;

class TQVpZEVU1Form1 : public ui::Form {
 public:
  TQVpZEVU1Form1();

  ui::MainMenu* MainMenu1;
  ui::RichEdit* DBRichEdit1;  // the text of the opened data file
  ui::OpenDialog* OpenDialog1;
  ui::SaveDialog* SaveDialog1;
  ui::StatusBar* StatusBar1;
  ui::Label* Label1;        // "Obra: " and the opened file
  ui::Button* Detener;      // enabled while the pre-process or a post-process item runs
  ui::CheckBox* CheckBox1;  // "Leer Datos de REJ en lugar de RE1": the setting-out is always ".RE1"
  ui::Label* Label6;
  ui::Label* Label5;
  ui::Label* Label4;
  ui::StatusBar* StatusBar2;  // "Mensaje: " progress texts of the readers and writers
  ui::Memo* Memo1;
  ui::RichEdit* RichEdit1;  // progress log of the deck-model reading

  // "Archivo"
  ui::MenuItem* Archivo1;
  ui::MenuItem* Abrir1;
  // "Preproceso"
  ui::MenuItem* Preproceso1;
  ui::MenuItem* Ejecutar1;
  // "Posproceso"
  ui::MenuItem* Posproceso1;
  ui::MenuItem* Clculo1;  // "Calcular ELU+ELS+Contraflechas"
  ui::MenuItem* ELS1;
  ui::MenuItem* ensiones1;  // "Plastificaciones locales"
  ui::MenuItem* Fisuracin1;
  ui::MenuItem* Deformaciones1;
  ui::MenuItem* DeformacionesdelAlma1;
  ui::MenuItem* Vibraciones1;
  ui::MenuItem* Todo1;  // does nothing
  ui::MenuItem* ELU1;
  ui::MenuItem* Flexin1;
  ui::MenuItem* CortanteyTorsin1;
  ui::MenuItem* Contraflechas1;
  ui::MenuItem* Anlisisdeunaseccin1;
  ui::MenuItem* IntrroducirSeccin1;  // "Elegir Sección"
  ui::MenuItem* N1;                  // "Inicializar Sección"
  ui::MenuItem* Grficodelaseccin1;
  ui::MenuItem* ClculoEstadoTensional1;
  ui::MenuItem* DiagramaMomentoCurvatura1;
  ui::MenuItem* Anularelalma1;
  ui::MenuItem* Seleccionarseccin1;
  ui::MenuItem* SeccinEntera1;
  ui::MenuItem* Cortanteltimo1;
  ui::MenuItem* InteraccinNMy1;
  ui::MenuItem* VisualizareelEstadodelaSeccin1;
  ui::MenuItem* ClculodelmomentodeagotamientodelaSeccin1;
  ui::MenuItem* CambioEcConstHormign1;
  // "Resultados"
  ui::MenuItem* Resultados1;
  ui::MenuItem* ResultadosGrficos1;
  ui::MenuItem* ResultadosNumricos1;

  ~TQVpZEVU1Form1() override;

  void Abrir1Click();
  void Ejecutar1Click();
  // Opens the job of the data file `archivo` (system form), as "Abrir" does once its dialog has
  // given the name: the live-load options back to their defaults, the file's folder the current
  // one, "Obra: " and the name in Label1, the file's text in DBRichEdit1, the job's names and
  // options (abre_trabajo_zevu).
  void abre_obra(const std::string& archivo);

  // "Posproceso" along the deck (posproceso_zevu.cpp).
  void Clculo1Click();
  void ensiones1Click();
  void Fisuracin1Click();
  void Deformaciones1Click();
  void DeformacionesdelAlma1Click();
  void Vibraciones1Click();
  void Flexin1Click();
  void CortanteyTorsin1Click();
  void Contraflechas1Click();
  // "Análisis de una sección" (posproceso_zevu.cpp).
  void IntrroducirSeccin1Click();
  void N1Click();
  void Grficodelaseccin1Click();
  void ClculoEstadoTensional1Click();
  void DiagramaMomentoCurvatura1Click();
  void Anularelalma1Click();
  void Seleccionarseccin1Click();
  void SeccinEntera1Click();
  void Cortanteltimo1Click();
  void InteraccinNMy1Click();
  void VisualizareelEstadodelaSeccin1Click();
  void ClculodelmomentodeagotamientodelaSeccin1Click();
  void CambioEcConstHormign1Click();
  // "Resultados".
  void ResultadosGrficos1Click();
  void ResultadosNumricos1Click();

  // Whether a job has been opened in this window.
  bool obra_abierta() const { return obra_abierta_; }

 private:
  // The post-processor's data read again, its texts in StatusBar2 and RichEdit1.
  void lee_datos();
  // One item `elemento` (its caption) of "Posproceso" or "Resultados" that reads the job
  // (posproceso_zevu.cpp): StatusBar2 emptied; what the reading and the groups `grupos` need of
  // other steps checked first (faltas_posproceso), all of it said in one message ("No se puede
  // ejecutar <elemento>:" and a line per step) before anything is written; the post-processor's
  // data read (lee_datos); then `pasos`, and `fin` (when not empty) as StatusBar2's last text.
  // An item that stops leaves none of the files it wrote in the job's folder and ends StatusBar2
  // with "Posproceso detenido en <elemento> (<why>): " + kSinArchivosEjecucion; the request
  // then ends as before.
  void ejecuta_posproceso(const std::string& elemento, const std::vector<GrupoPosproceso>& grupos,
                          const std::function<void()>& pasos, const std::string& fin);
  // The steps of the calculation sequence; `estado` the status bar of the steps that take one.
  void paso_momentos_construccion();
  void paso_secciones_barras(bool con_mensaje);
  void paso_flexion();
  void paso_cortante_torsion();
  void paso_tensiones(ui::StatusBar& estado);
  void paso_fisuracion();
  void paso_deformaciones();
  void paso_contraflechas();
  // The section of the analysis drawn in the results window, its properties computed first (with
  // its Bredt torsion constant when asked).
  void dibuja_seccion_actual(bool con_torsion);

  bool obra_abierta_ = false;
  // The engine's windows while this window exists.
  std::unique_ptr<VentanasProgramaZevu> ventanas_;
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TQVpZEVU1Form1* QVpZEVU1Form1;

// The job named on the command line (`archivo` as the user gave it, a relative name taken from
// the process's working folder), already checked: the window opens it when it is first shown
// (at once when it is on screen already). obra_inicial_zevu gives it in system form until then
// ("" when none).
void fija_obra_inicial_zevu(const std::string& archivo);
const std::string& obra_inicial_zevu();
// Forgets it (the program's state as at start).
void reinicia_obra_inicial_zevu();

}  // namespace bridges::composite
