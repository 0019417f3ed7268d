#pragma once
// The twin-girder program's main window. "Archivo / Abrir" makes a "*.RUd" data file the job
// (abre_obra_bj): the job's names, the "**OPC" options and the folder of
// the frame program's jobs; Memo1 shows the data file for editing and "Guardar" (Ctrl+G or
// Ctrl+S) / "Guardar como" write it back; quitting or opening another job with edits not saved
// asks whether to save them first. "Ayuda" opens the program's help page with the system's
// program for it, or says that no help is installed. The step menus and buttons stand disabled
// until a job is opened and stay enabled from then on: "Preproceso / Ejecutar" shows the
// pre-processor window (preproceso_bijacena.hpp), "Convertir RTF a TXT" turns the frame program's
// output tables into the text tables the checks read. Every step writes its name into
// StatusBar2, its current activity into StatusBar1 and its messages for the user into Memo2
// (escribe_mensaje_bj).
//
// "Posproceso / Ejecutar / ELU" shows the ULS window (ventana_elu_bj.hpp), "ELS" the SLS window
// (ventana_els_bj.hpp) and "VIv3" writes the tables of the pier program (adaptacion_pilas_bj.hpp).
// "Resultados / Mostrar" enables the items of the results window (resultados_bj.hpp) by their files
// and shows it beside this one, on its first view with data; "Cuantías" writes the structural
// steel quantities into the log; "Prueba de Carga" generates the load cases of the load test and
// evaluates it. "VIv3" and the load test's commands run as the program's steps do
// (ejecucion_bj.hpp): the files and blocks they read checked first, the first one missing named
// once, and a command that stops leaves none of its files and says so in StatusBar2.
//
// The window is created twice at start-up; FichaGeneralDIdOD holds the second instance, the one
// the program shows and the steps report to. Neither creation touches CarpetaPrograma: the
// start-up sets it to the folder beside the executable.

#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace bridges::twin_girder {

inline constexpr const char* kTituloFichaGeneralBJ =
    "SISTEMA RUd - ZIZIZODU RApBJ ED 1.03 - Fecha: 25.05.2005";
// First line of "ZIR.LOG", followed by an empty line.
inline constexpr const char* kCabeceraLogBJ = "Zizizodu RApBJ ";
// The help page, in the program folder.
inline constexpr const char* kPaginaAyudaBJ = "HELP\\RUdBJhelp.html";
// "Ayuda" without the page: the message ends with the page looked for and ")".
inline constexpr const char* kSinAyudaBJ = "No hay ayuda instalada (no se encuentra ";
// The page exists but nothing on the system shows it: the page's name and the reason follow.
inline constexpr const char* kAyudaNoSeAbreBJ = "No se pudo abrir la ayuda ";
// The keys of "Guardar": its own and the desktop's usual one, separated by "; " (the desktop
// binds every key of the list; the menu shows the first).
inline constexpr const char* kAtajosGuardarBJ = "Ctrl+G; Ctrl+S";
// Quitting or opening another job with edits not saved: the job file's name and "?" follow; text
// typed before any job asks the other question. Sí saves (a save that fails or is cancelled
// keeps the window), No drops the edits, Cancelar keeps the window as it was.
inline constexpr const char* kPreguntaGuardarBJ = "¿Guardar los cambios de ";
// A file chosen as the job that is not a twin-girder job file (its ".CPA", a listing): its name
// follows, then kNoEsObraFinBJ; the job open stays.
inline constexpr const char* kNoEsObraBJ = "El archivo ";
inline constexpr const char* kNoEsObraFinBJ =
    " no es un archivo de datos de bijácena (*.RUd): no se abre. La obra abierta no cambia.";
// The caption of the message pane while it shows the steps of the job open: the job file follows.
inline constexpr const char* kMensajesObraBJ = "Mensajes de la obra: ";
inline constexpr const char* kPreguntaGuardarNuevoBJ =
    "¿Guardar el texto escrito? Aún no tiene archivo";
// "Cuantías" before the section step has written its tables.
inline constexpr const char* kMensajeSinSeccionesBJ =
    "No se han calculado las secciones. Imposible continuar";
// The conversion of the frame program's output.
inline constexpr const char* kEstadoConversionBJ =
    "Ejecutando Posproceso Convertir archivos .RTF a archivos .TXT";
inline constexpr const char* kEstadoPosprocesoAcabadoBJ = "Posproceso acabado";
// The load test.
inline constexpr const char* kEstadoAccionesPdcBJ = "Generando acciones de PDC";
inline constexpr const char* kEstadoAccionesPdcAcabadoBJ = "Acciones de PDC terminado";
inline constexpr const char* kEstadoCalculoPdcBJ = "Calculando PDC";
inline constexpr const char* kEstadoCalculoPdcAcabadoBJ = "Cálculo de PDC terminado";
inline constexpr const char* kConvertidosBJ = " archivos convertidos a formato .TXT";
// The conversion as a command (ejecucion_bj.hpp): a table that cannot be written stops it.
inline constexpr const char* kOrdenConversionBJ = "RTF a TXT";

// Layout: the window's frame and menu bar (kMarcoAnchoBJ, kMarcoAltoBJ, fichas_bj.hpp) are taken
// from its size to give the client area that AjustarControles lays out; the tool bar's width
// (ten buttons with their captions and five separators).
inline constexpr int kAnchoBarraBJ = 640;

// The help page's path: pagina_ayuda_bj() as AjustarControles and "Ayuda" last found it.
extern std::string ArchivoAyuda;

// The lines of "Registro de Ediciones", in order.
extern const std::vector<std::string> kRegistroEdicionesBJ;

// The folder of the frame program's jobs without the empty last part that a doubled final
// separator leaves ("/" first, then "\"): "C:\k\\" gives "C:\k"; "C:\k\" stays as it is.
std::string normaliza_carpeta_kalmor_bj(const std::string& carpeta);

// Makes `archivo` (system form) the job: ArchivoDatos, CarpetaProyecto (its folder with the
// trailing "\"), BaseObra (the folder and the name up to its first "."), NombreObra, TituloObra,
// CarpetaListado; TituloProyecto cleared (the readers count the head lines of the listings by
// it); then relee_opciones_obra_bj.
void abre_obra_bj(const std::string& archivo);
// Whether a file is a job file by its name: extension ".RUd" in any case.
bool es_archivo_obra_bj(const std::string& archivo);
// With GOLT_DEPURACION=1, "ZIR.LOG" created anew in the project folder ("Zizizodu RApBJ " and an
// empty line) and TrazaZir set; then the "**OPC" options of ArchivoDatos (a message when the
// block is missing), CarpetaKalmor normalised, the working copies ArchivoCpaZir and
// CarpetaTrabajoKalmor.
void relee_opciones_obra_bj();

// The help page of the program folder in force: CarpetaPrograma + "\\" + kPaginaAyudaBJ.
std::string pagina_ayuda_bj();

// `golt bijacena <archivo>`: the job file named on the command line (host form, checked already),
// opened by the main window when it is first shown, as "Abrir" opens one.
void fija_obra_orden_bj(const std::string& archivo);

// The output tables of the frame program: OUT/Output_<i>.rtf of the job's folder, i from 1.
std::string salida_rtf_bj(int i);

class TFichaGeneralDIdOD : public ui::Form {
 public:
  TFichaGeneralDIdOD();

  ui::MainMenu* MainMenu1;
  ui::Label* Label1;  // "Obra: " and the job file
  ui::Memo* Memo1;    // the job file, editable
  ui::Label* Label2;  // "Archivo: " and the file shown in Memo2
  ui::Memo* Memo2;    // the log: the steps' messages, the edition history, a file opened
  ui::StatusBar* StatusBar1;  // the current activity of a step
  ui::StatusBar* StatusBar2;  // the step being run
  ui::ToolBar* ToolBar1;
  ui::ImageList* ImageList1;
  ui::RichEdit* RichEdit1;  // scratch control of the load test, outside the client area
  ui::Image* Image1;        // logo strip
  ui::Image* Image2;        // bridge picture
  ui::OpenDialog* OpenDialog1;
  ui::SaveDialog* SaveDialog1;
  ui::PopupMenu* PopupMenu1;  // of Memo1
  ui::PopupMenu* PopupMenu2;  // of Memo2

  // "Archivo"
  ui::MenuItem* Archivo1;
  ui::MenuItem* Abrir1;
  ui::MenuItem* Guardar1;
  ui::MenuItem* Guardarcomo1;
  ui::MenuItem* Salir1;
  // "Preproceso"
  ui::MenuItem* Preproceso1;
  ui::MenuItem* Ejecutar1;
  ui::MenuItem* ConvertirRTFaTXT1;
  // "Posproceso"
  ui::MenuItem* Posproceso1;
  ui::MenuItem* ConvertirRTFaTXT2;
  ui::MenuItem* Ejecutar2;
  ui::MenuItem* ELU1;
  ui::MenuItem* ELS1;
  ui::MenuItem* RUd31;  // "VIv3"
  // "Prueba de Carga"
  ui::MenuItem* PruebadeCarga1;
  ui::MenuItem* Acciones1;
  ui::MenuItem* Opcionesdeclculo1;
  ui::MenuItem* Concargamuerta2;
  ui::MenuItem* Sincargamuerta2;
  ui::MenuItem* Clculo1;
  // "Resultados"
  ui::MenuItem* Resultados2;
  ui::MenuItem* Resultados1;  // "Mostrar"
  ui::MenuItem* Cuantas1;
  // "Ayuda"
  ui::MenuItem* Ayuda1;
  ui::MenuItem* Ayuda2;
  ui::MenuItem* Acercade1;
  ui::MenuItem* RegistrodeEdiciones1;
  // Popup of Memo1
  ui::MenuItem* Copiar1;
  ui::MenuItem* Pegar1;
  ui::MenuItem* Fuente1;
  ui::MenuItem* Seleccionartodo1;
  // Popup of Memo2
  ui::MenuItem* Abrirarchivo1;
  ui::MenuItem* Fuente2;
  ui::MenuItem* SeleccionarTodo2;
  ui::MenuItem* Copiar2;

  // Tool bar buttons, left to right (separators unnamed here).
  ui::ToolButton* ToolButton1;   // Abrir
  ui::ToolButton* ToolButton3;   // Guardar
  ui::ToolButton* ToolButton5;   // RTF a TXT
  ui::ToolButton* ToolButton7;   // Preproceso
  ui::ToolButton* ToolButton9;   // ELU
  ui::ToolButton* ToolButton10;  // ELS
  ui::ToolButton* ToolButton11;  // VIv3
  ui::ToolButton* ToolButton13;  // Cuantías
  ui::ToolButton* ToolButton14;  // Resultados
  ui::ToolButton* ToolButton16;  // Ayuda

  // Asks first when the job's text has edits not saved (pregunta_guardar).
  void Abrir1Click();
  void Guardar1Click();
  void Guardarcomo1Click();
  void Salir1Click();
  void Ejecutar1Click();
  void ConvertirRTFaTXT1Click();
  void ELU1Click();
  void ELS1Click();
  void RUd31Click();
  void Acciones1Click();
  void Concargamuerta2Click();
  void Sincargamuerta2Click();
  void Clculo1Click();
  void Resultados1Click();
  void Cuantas1Click();
  void Ayuda2Click();
  void Acercade1Click();
  void RegistrodeEdiciones1Click();
  void Memo1KeyPress();
  void Memo1Click();
  void Memo2Click();
  void Copiar1Click();
  void Pegar1Click();
  void Fuente1Click();
  void Seleccionartodo1Click();
  void Abrirarchivo1Click();
  void Fuente2Click();
  void SeleccionarTodo2Click();
  void Copiar2Click();
  // Lays the controls out for the window's size (on show and on every resize).
  void AjustarControles();

  // The flag the load-test calculation receives: true when "Con carga muerta" is not checked.
  bool sin_carga_muerta() const { return !Concargamuerta2->Checked; }

  // Whether the work may go on when the job's text may be lost (closing, opening another job):
  // true without edits not saved; otherwise the question kPreguntaGuardarBJ answered Sí (and the
  // text saved), No, or Cancelar (false).
  bool pregunta_guardar();

 private:
  // The step menus and buttons, enabled once a job is open.
  void habilita_pasos();
  // The save items and button, enabled while the text has edits not saved.
  void habilita_guardar(bool si);
  // "Guardar" and "Guardar como"; true when the text was written.
  bool guarda();
  bool guarda_como();
  // Loads a file into a memo; a file that cannot be read is reported and the memo kept.
  static bool carga_memo(ui::Memo& memo, const std::string& archivo);
  // The window's pictures from the program folder, once.
  void carga_imagenes();
  // Opens `archivo` (system form) as the job: its label, Memo1, the job's globals and the steps.
  // Only a job file (extension ".RUd", in any case) is opened; another file is refused with
  // kNoEsObraBJ and changes nothing. The message pane (Memo2) starts empty, captioned
  // kMensajesObraBJ + the job, and a results window on view shows the new job's first view.
  void abre_obra(const std::string& archivo);
  // Opens the job named on the command line, once (fija_obra_orden_bj).
  void abre_obra_pendiente();

  // The whole text of a memo is selected ("Seleccionar todo"); a click drops the selection.
  bool seleccion_memo1_ = false;
  bool seleccion_memo2_ = false;
  // Memo1 was edited after it was last loaded or saved.
  bool cambios_sin_guardar_ = false;
};

// The window's instance the program shows (the second creation; nullptr until then).
extern TFichaGeneralDIdOD* FichaGeneralDIdOD;

// Appends `texto` as one line to the main window's log (Memo2) and repaints it; nothing when the
// window does not exist.
void escribe_mensaje_bj(const std::string& texto);

}  // namespace bridges::twin_girder
