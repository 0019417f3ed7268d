#pragma once
// The services through which the suite talks to the user and to the system: messages, questions,
// file dialogs, input boxes, the clipboard, the printer, opening documents with the shell, the
// beep. They extend common's message service, so that engines (muestra_mensaje, muestra_error_ok,
// procesa_mensajes_pendientes) and windows reach the same implementation once it is installed.
//
// Two implementations: the desktop's (real dialogs) and the headless one below, which records every
// request and answers dialogs from queues a test fills.

#include <any>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"

namespace ui {

// The icon and default caption of a message dialog.
enum class TipoMensaje { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog: a set of the bits below.
using BotonesMensaje = unsigned;
constexpr BotonesMensaje mbYes = 0x01;
constexpr BotonesMensaje mbNo = 0x02;
constexpr BotonesMensaje mbOK = 0x04;
constexpr BotonesMensaje mbCancel = 0x08;
constexpr BotonesMensaje mbAbort = 0x10;
constexpr BotonesMensaje mbRetry = 0x20;
constexpr BotonesMensaje mbIgnore = 0x40;
constexpr BotonesMensaje mbAll = 0x80;
constexpr BotonesMensaje mbOKCancel = mbOK | mbCancel;
constexpr BotonesMensaje mbYesNo = mbYes | mbNo;
constexpr BotonesMensaje mbYesNoCancel = mbYes | mbNo | mbCancel;

// The result (mrOk, mrYes ...) of pressing a button.
int resultado_boton(BotonesMensaje boton);
// The button a dialog answers when it is dismissed (Escape, the close box): Cancel when offered,
// else No, else OK; mrCancel when none of them is.
int resultado_cancelar(BotonesMensaje botones);
// The caption of a message dialog by its type: "Advertencia", "Error", "Información",
// "Confirmar"; a question (a dialog that offers Yes) is "Confirmar" whatever its icon; "" for
// mtCustom (the application's title).
std::string titulo_dialogo_mensaje(TipoMensaje tipo, BotonesMensaje botones);
// The default button of a message dialog that names none: OK when offered, else Yes, else the
// first button offered.
int boton_por_defecto(BotonesMensaje botones);

// Options of the open and save file dialogs.
struct OpcionesArchivo {
  std::string titulo;             // the dialog's caption ("" : the system's)
  std::string filtro;             // "Secciones (*.sec)|*.sec|Todos (*.*)|*.*"
  int indice_filtro = 1;          // the filter shown first, from 1
  std::string carpeta_inicial;    // system form ("" : the current folder)
  std::string extension_defecto;  // without the point, added to a name typed without one
  std::string nombre;             // the name proposed ("*.eDAT" proposes a mask)
  bool varios = false;            // an open dialog that lets several files be chosen at once
  bool pregunta_reemplazo = true;  // a save dialog asks before replacing a file (dialogo_guardar)
};

// The extension (without the point) that a name chosen in a save dialog without one gets: the
// default extension, else that of a mask proposed as the name ("*.eDAT" gives "eDAT"); "" when
// neither gives one.
std::string extension_guardar(const OpcionesArchivo& opciones);

// A picture handed to the clipboard or the printer: the drawing of a canvas or bitmap (a display
// list over a base picture), or another object the desktop knows how to render (a chart), with
// the format it is wanted in.
struct Figura {
  FormatoImagen formato = FormatoImagen::BMP;
  std::shared_ptr<const Dibujo> dibujo;
  std::any objeto;      // what is not a drawing (a copy of a chart); empty for a drawing
  std::string titulo;   // a name for the job (the printer's document name)
};

class Servicios : public ServicioAvisos {
 public:
  // The general message box: caption, text, buttons, icon (mtCustom: none) and the default button
  // (an mr value; mrNone: boton_por_defecto). Returns the mr value of the button pressed.
  virtual int caja_mensaje(const std::string& titulo, const std::string& texto,
                           BotonesMensaje botones, TipoMensaje icono, int por_defecto) = 0;
  // The message dialog: text, type (its icon and caption) and buttons, the default button chosen by
  // boton_por_defecto. Returns the mr value of the button pressed.
  virtual int dialogo_mensaje(const std::string& texto, TipoMensaje tipo,
                              BotonesMensaje botones) = 0;

  // Questions: OK/Cancel, Yes/No/Cancel and Yes/No boxes with a caption, a text and a default
  // button; they return mrOk/mrCancel, mrYes/mrNo/mrCancel, mrYes/mrNo.
  int pregunta_ok_cancelar(const std::string& titulo, const std::string& texto,
                           int por_defecto = mrOk,
                           TipoMensaje icono = TipoMensaje::mtConfirmation) {
    return caja_mensaje(titulo, texto, mbOKCancel, icono, por_defecto);
  }
  int pregunta_si_no_cancelar(const std::string& titulo, const std::string& texto,
                              int por_defecto = mrYes,
                              TipoMensaje icono = TipoMensaje::mtConfirmation) {
    return caja_mensaje(titulo, texto, mbYesNoCancel, icono, por_defecto);
  }
  int pregunta_si_no(const std::string& titulo, const std::string& texto, int por_defecto = mrYes,
                     TipoMensaje icono = TipoMensaje::mtConfirmation) {
    return caja_mensaje(titulo, texto, mbYesNo, icono, por_defecto);
  }

  // File dialogs: the chosen file in the system's form, nothing when cancelled.
  virtual std::optional<std::string> dialogo_abrir(const OpcionesArchivo& opciones) = 0;
  // The save dialog of every program: the file chosen with the extension it will have (a name
  // chosen without one gets extension_guardar's), and, when that file exists already under any
  // letter case, replaced only after Yes to "«<name on disk>» ya existe. ¿Desea reemplazarlo?"
  // (a question, No the default); No shows the dialog again, proposing the name. A caller that
  // asks in words of its own (opciones.pregunta_reemplazo false) gets the name completed alone.
  std::optional<std::string> dialogo_guardar(const OpcionesArchivo& opciones);
  // The dialog itself, as the platform shows it (the name as chosen, nothing asked).
  virtual std::optional<std::string> pide_archivo_guardar(const OpcionesArchivo& opciones) = 0;
  // The open dialog with several files chosen at once (opciones.varios): every file chosen, in
  // the system's form and the order given; none when cancelled. Services without it choose one.
  virtual std::vector<std::string> dialogo_abrir_varios(const OpcionesArchivo& opciones) {
    std::optional<std::string> uno = dialogo_abrir(opciones);
    return uno ? std::vector<std::string>{*uno} : std::vector<std::string>{};
  }

  // The input query: caption, prompt and the text proposed; the text entered, nothing when
  // cancelled.
  virtual std::optional<std::string> entrada(const std::string& titulo,
                                             const std::string& indicacion,
                                             const std::string& valor) = 0;
  // The input box: as entrada, the proposed text when cancelled.
  std::string caja_entrada(const std::string& titulo, const std::string& indicacion,
                           const std::string& valor) {
    return entrada(titulo, indicacion, valor).value_or(valor);
  }

  // The clipboard: a text, or a picture (putting one replaces the other).
  virtual void copia_texto(const std::string& texto) = 0;
  // The text on the clipboard ("" when it holds none).
  virtual std::string texto_portapapeles() = 0;
  virtual void copia_figura(const Figura& figura) = 0;

  // The printer set-up dialog: true when confirmed.
  virtual bool configura_impresora() = 0;
  // Prints a picture on one page of the current printer; false when it could not be printed.
  virtual bool imprime(const Figura& figura) = 0;

  // Opens a document, folder or web address with the program the system associates with it (the
  // verb: "open", "print", "" for the default). False when it could not be opened.
  virtual bool abre_documento(const std::string& archivo, const std::string& verbo = "open") = 0;

  // The system's beep.
  virtual void pitido() = 0;

  // The print dialog over the current printer: true when the user confirmed it. The base asks
  // the printer set-up instead.
  virtual bool dialogo_imprimir() { return configura_impresora(); }
  // The font dialog, starting from a font: the font chosen, nothing when cancelled. The base
  // offers none.
  virtual std::optional<Fuente> dialogo_fuente(const Fuente& inicial) {
    (void)inicial;
    return std::nullopt;
  }
  // Prints lines of text in a font on the current printer, page after page, as a job of that
  // title; false when nothing could be printed. The base prints nothing.
  virtual bool imprime_texto(const std::vector<std::string>& lineas, const Fuente& fuente,
                             const std::string& titulo) {
    (void)lineas, (void)fuente, (void)titulo;
    return false;
  }
  // The names of the screen's fonts, sorted without regard to case. The base knows the fonts the
  // suite's windows name.
  virtual std::vector<std::string> fuentes_pantalla();
};

// What was asked of the headless services.
enum class ClasePedido {
  Mensaje, ErrorOk, CajaMensaje, DialogoMensaje, Abrir, Guardar, Entrada, CopiaTexto, CopiaFigura,
  ConfiguraImpresora, Imprime, AbreDocumento, Pitido, DialogoImprimir, DialogoFuente,
  ImprimeTexto,
};

struct Pedido {
  ClasePedido clase = ClasePedido::Mensaje;
  std::string titulo;  // caption (message boxes, input boxes, file dialogs, printed picture)
  std::string texto;   // text, prompt, clipboard text, document opened
  BotonesMensaje botones = 0;
  TipoMensaje tipo = TipoMensaje::mtCustom;
  int por_defecto = mrNone;
  OpcionesArchivo archivo;    // file dialogs
  std::string verbo;          // shell opens
  std::string propuesto;      // the text an input box proposed
  int resultado = mrNone;     // the button answered (dialogs with buttons)
  std::optional<std::string> respuesta;  // the text or file name answered
  std::optional<Fuente> fuente;          // the font offered (font dialog) or printed with
  std::vector<std::string> lineas;       // the lines printed (printed texts)
};

// Headless services: every request is recorded in `pedidos`, in order; dialogs take their answers
// from the queues, first in first out, and a dialog with nothing queued is cancelled (the button
// resultado_cancelar gives, no file, no text; the printer set-up is not confirmed).
class ServiciosRegistrados : public Servicios {
 public:
  void mensaje(const std::string& texto) override;
  void error_ok(const std::string& texto) override;
  void procesa_mensajes_pendientes() override { ++mensajes_procesados; }
  int caja_mensaje(const std::string& titulo, const std::string& texto, BotonesMensaje botones,
                   TipoMensaje icono, int por_defecto) override;
  int dialogo_mensaje(const std::string& texto, TipoMensaje tipo,
                      BotonesMensaje botones) override;
  std::optional<std::string> dialogo_abrir(const OpcionesArchivo& opciones) override;
  std::optional<std::string> pide_archivo_guardar(const OpcionesArchivo& opciones) override;
  std::vector<std::string> dialogo_abrir_varios(const OpcionesArchivo& opciones) override;
  std::optional<std::string> entrada(const std::string& titulo, const std::string& indicacion,
                                     const std::string& valor) override;
  void copia_texto(const std::string& texto) override;
  std::string texto_portapapeles() override;
  void copia_figura(const Figura& figura) override;
  bool configura_impresora() override;
  bool imprime(const Figura& figura) override;
  bool abre_documento(const std::string& archivo, const std::string& verbo = "open") override;
  void pitido() override;
  bool dialogo_imprimir() override;
  std::optional<Fuente> dialogo_fuente(const Fuente& inicial) override;
  bool imprime_texto(const std::vector<std::string>& lineas, const Fuente& fuente,
                     const std::string& titulo) override;

  // Answers: buttons (mr values) for message boxes, message dialogs and the printer set-up (mrOk
  // confirms it); file names for file dialogs (nothing: cancelled); texts for input boxes.
  std::deque<int> respuestas;
  std::deque<std::optional<std::string>> archivos;
  // Answers of the open dialogs with several files: each entry the files of one dialog. A dialog
  // with none queued here takes one file from `archivos`.
  std::deque<std::vector<std::string>> selecciones;
  std::deque<std::optional<std::string>> textos_entrada;
  // Fonts for font dialogs (nothing: cancelled). The print dialog takes its answer from
  // `respuestas` (mrOk confirms it).
  std::deque<std::optional<Fuente>> fuentes;

  std::vector<Pedido> pedidos;
  int mensajes_procesados = 0;
  int pitidos = 0;
  // The clipboard: a text or a picture.
  std::optional<std::string> portapapeles_texto;
  std::optional<Figura> portapapeles_figura;
  // Pictures printed.
  std::vector<Figura> impresiones;

  // Clears records, queues and clipboard.
  void limpia();
  // The texts of the plain messages and error dialogs, in order.
  std::vector<std::string> avisos() const;
  // The requests of one kind, in order.
  std::vector<Pedido> de_clase(ClasePedido clase) const;
  // The last request (ErrorRango when none).
  const Pedido& ultimo() const;

 private:
  std::optional<std::string> archivo(ClasePedido clase, const OpcionesArchivo& opciones);
  // The next queued button answer, or `sin_respuesta` when none is queued.
  int siguiente_respuesta(int sin_respuesta);
  // A dialog confirmed or cancelled with the next queued button answer (mrOk confirms it).
  bool confirmacion(ClasePedido clase);
};

// The services in force: until something is installed, the process's own ServiciosRegistrados.
Servicios& servicios();
// Installs services (the caller keeps them alive) here and as common's message service, so that
// the engines' messages reach them too; nullptr goes back to the process's own recording ones.
void instala_servicios(Servicios* s);
// The process's own headless services.
ServiciosRegistrados& servicios_registrados();

}  // namespace ui
