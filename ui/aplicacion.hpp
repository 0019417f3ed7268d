#pragma once
// The application object: the program's title, its forms in creation order, the main form, the
// message loop, and the backend that puts forms on a screen.
//
// Activation: the application has one active form. A form's OnActivate runs when the active form
// changes from another of the application's forms (or from none) to it: when it is shown, when a
// modal form over it closes, when the user brings its window to the front from another of its
// windows. It does not run when a dialog of the services (message, open, save, input, printer)
// closes over it, nor when the whole application gets the focus back from another program: the
// active form stays what it was meanwhile.
//
// Without a backend (tests, batch runs) the headless backend is used: nothing is drawn, modal
// forms end at once with the result a test queued (mrCancel when none), and every event runs
// through the same dispatch.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.hpp"

namespace ui {

// What the application needs of a screen.
class Backend {
 public:
  virtual ~Backend() = default;
  // A form was shown, hidden or changed by a handler: bring the screen in step with the model.
  virtual void sincroniza() = 0;
  // Runs a modal loop for the form until it closes; returns its ModalResult. After each event
  // that left form.ModalResult set, the loop asks form.cierre_modal() and ends when it agrees;
  // when the application is terminated it ends with mrCancel.
  virtual int ejecuta_modal(Form& form) = 0;
  // Runs the message loop until the main form closes.
  virtual void ejecuta() = 0;
  // Lets queued window messages run (repaints during long loops).
  virtual void procesa_mensajes() = 0;
  // A form is being destroyed: forget its widgets.
  virtual void olvida(Form& form) = 0;
};

class Aplicacion {
 public:
  Aplicacion();
  ~Aplicacion();
  Aplicacion(const Aplicacion&) = delete;
  Aplicacion& operator=(const Aplicacion&) = delete;

  std::string Title;
  Form* MainForm() const { return principal_; }
  // Every form in existence (owned by the application or not), in creation order.
  const std::vector<Form*>& formularios() const { return formularios_; }
  // The active form and the control that has the focus (nullptr when none).
  Form* ActiveForm() const { return activa_; }
  Control* ActiveControl() const { return foco_; }
  // The last active form still visible, other than `excepto`: the window a form shown over the
  // others belongs to.
  Form* ultima_activa_visible(const Form* excepto) const;

  // The screen reports that the user brought the window of `form` to the front. It becomes the
  // active form (its OnActivate runs, as one request) unless it is the active form already, it is
  // hidden, a dialog of the services is open, or it is not modal while a modal form is running
  // (the windows behind modal ones take no activation). True when it became the active form.
  bool activa_desde_pantalla(Form& form);

  // A dialog of the services is open over the forms (the desktop's services mark theirs):
  // activations the screen reports meanwhile change nothing. Nested dialogs count.
  void abre_dialogo_servicio() { ++dialogos_servicio_; }
  void cierra_dialogo_servicio() {
    if (dialogos_servicio_ > 0) --dialogos_servicio_;
  }
  bool dialogo_servicio_abierto() const { return dialogos_servicio_ > 0; }

  // Creates a form of class T, owned by the application until exit, stores it in `variable` and
  // runs its OnCreate. The first form created becomes the main form.
  template <class T>
  T* CreateForm(T*& variable) {
    auto f = std::make_unique<T>();
    T* p = f.get();
    variable = p;
    adopta(std::move(f));
    return p;
  }
  // Registers a form created elsewhere (owned by the application from now on) and runs OnCreate.
  void adopta(std::unique_ptr<Form> form);
  // Destroys a form the application owns (OnDestroy first); the caller forgets its pointers.
  // Nothing happens for a form it does not own.
  void libera(Form* form);

  // The message loop: shows the main form, or `ventana` in its place, and returns when the form
  // shown closes (closing `ventana` ends the loop as closing the main form does).
  void Run(Form* ventana = nullptr);
  // The form the loop was started with (the main form when Run was given none; nullptr before).
  Form* VentanaInicial() const { return inicial_; }
  // Lets queued window messages run; releases the forms closed with caFree.
  void ProcessMessages();
  void Terminate();
  bool terminada() const { return terminada_; }

  void instala_backend(Backend* backend);  // nullptr: the headless one
  Backend& backend();

  // What the next modal forms shown without a screen do (tests queue them). Each modal loop takes,
  // while the form stays open: the next action, run on the form as one request (it sets fields,
  // calls handlers, sets ModalResult or closes the form); else the next result, set as the
  // form's ModalResult. With nothing queued the form is closed with mrCancel.
  std::vector<std::function<void(Form&)>> acciones_modales;
  std::vector<int> resultados_modales;

  // Destroys every form the application owns and forgets the records (active form, focus, main
  // form, queues): the end of the program; tests call it to start clean.
  void destruye_todo();

  // Forms closed with caFree, released when the current request ends (or at ProcessMessages).
  void libera_despues(Form* form);
  void libera_pendientes();
  // A window that shows the progress of a run (a search, a step) for as long as the request that
  // runs it lasts: hidden when that request ends, however it ends (a request nested in it, which
  // began after, leaves it on show; a run started from a modal window ends with the click that
  // started it, not with the modal window). Outside any request, when the next outermost request
  // ends.
  void oculta_al_terminar(Form* form);
  // Hides the progress windows of the requests deeper than `profundidad` (0: all of them).
  void oculta_pendientes(int profundidad = 0);

 private:
  friend class Form;
  friend class Control;
  void alta(Form* form);
  void baja(Form* form);
  void fija_activa(Form* form);
  void fija_foco(Control* control) { foco_ = control; }

  std::vector<std::unique_ptr<Form>> propias_;
  std::vector<Form*> formularios_;
  std::vector<Form*> historial_activas_;  // most recent last
  std::vector<Form*> por_liberar_;
  std::vector<std::pair<Form*, int>> por_ocultar_;  // with the depth of the request that showed it
  Form* principal_ = nullptr;
  Form* inicial_ = nullptr;
  Form* activa_ = nullptr;
  Control* foco_ = nullptr;
  Backend* backend_ = nullptr;
  std::unique_ptr<Backend> sin_pantalla_;
  bool terminada_ = false;
  int dialogos_servicio_ = 0;
};

// Marks a dialog of the services open for its lifetime.
class DialogoServicioAbierto {
 public:
  DialogoServicioAbierto();
  ~DialogoServicioAbierto();
  DialogoServicioAbierto(const DialogoServicioAbierto&) = delete;
  DialogoServicioAbierto& operator=(const DialogoServicioAbierto&) = delete;
};

// The one application object of the process.
Aplicacion& Application();

// Message of a request ended because memory ran out (an allocation failed, or a size beyond what
// a container can hold was asked for).
inline constexpr const char* MensajeMemoriaInsuficiente =
    "Memoria insuficiente para completar la operación.";

// Runs an event handler as one request: the halt exception, the I/O exception, range, conversion
// and calculation errors end the request after their message (the halt's message was shown before
// it was thrown; the I/O error is shown as an error dialog, the others as a message); an
// allocation failure (std::bad_alloc, std::length_error) ends it after MensajeMemoriaInsuficiente,
// once what the request held has been released; any other exception too. Returns false when the
// request ended that way; nothing escapes. Messages go through common's message service (the ui
// services once installed). When the outermost request ends, forms closed with caFree are
// released and the progress windows of the request hidden (Aplicacion::oculta_al_terminar).
bool despacha(const std::function<void()>& manejador);

}  // namespace ui
