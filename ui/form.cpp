#include "ui/form.hpp"

#include "ui/aplicacion.hpp"
#include "ui/ejecucion_ventana.hpp"

namespace ui {

Form::Form() {
  Visible = false;  // forms are created hidden and shown by handlers
  Application().alta(this);
}

Form::~Form() {
  Aplicacion& app = Application();
  app.backend().olvida(*this);
  app.baja(this);
}

void Form::inicia() {
  if (iniciada_) return;
  iniciada_ = true;
  if (OnCreate) OnCreate();
}

void Form::termina() {
  if (terminada_) return;
  terminada_ = true;
  if (OnDestroy) OnDestroy();
}

void Form::Show() {
  if (!Visible) {
    Visible = true;
    if (OnShow) OnShow();
  }
  activa();
  Application().backend().sincroniza();
}

int Form::ShowModal() {
  Aplicacion& app = Application();
  if (modal_) return mrCancel;  // already in its own loop: no second loop on the same form
  ModalResult = mrNone;
  modal_ = true;
  struct Fin {
    Form& f;
    ~Fin() { f.modal_ = false; }
  } fin{*this};
  if (!Visible) {
    Visible = true;
    if (OnShow) OnShow();
  }
  activa();
  app.backend().sincroniza();
  const int resultado = app.backend().ejecuta_modal(*this);
  modal_ = false;
  ModalResult = resultado;
  Hide();
  return resultado;
}

void Form::Hide() {
  Aplicacion& app = Application();
  if (Visible) {
    Visible = false;
    if (OnHide) OnHide();
  }
  if (activa_) {
    desactiva();
    if (Form* otra = app.ultima_activa_visible(this)) otra->activa();
  }
  app.backend().sincroniza();
}

void Form::Close() {
  // A window that runs a long step asks whether to stop it instead, and stays open.
  if (pregunta_detencion(*this)) return;
  if (modal_) {
    ModalResult = mrCancel;  // the modal loop asks and closes
    return;
  }
  bool puede = true;
  if (OnCloseQuery) OnCloseQuery(puede);
  if (!puede) return;
  AccionCierre accion = AccionCierre::caHide;
  if (OnClose) OnClose(accion);
  if (accion == AccionCierre::caNone) return;
  Aplicacion& app = Application();
  if (app.MainForm() == this || app.VentanaInicial() == this) {
    app.Terminate();  // the loop ends; the program then closes every window
    return;
  }
  switch (accion) {
    case AccionCierre::caNone:
      return;
    case AccionCierre::caHide:
      Hide();
      break;
    case AccionCierre::caMinimize:
      WindowState = EstadoVentana::wsMinimized;
      app.backend().sincroniza();
      break;
    case AccionCierre::caFree:
      Hide();
      app.libera_despues(this);
      break;
  }
}

bool Form::cierre_modal() {
  bool puede = true;
  if (OnCloseQuery) OnCloseQuery(puede);
  if (!puede) {
    ModalResult = mrNone;
    return false;
  }
  AccionCierre accion = AccionCierre::caHide;
  if (OnClose) OnClose(accion);
  if (accion == AccionCierre::caNone) {
    ModalResult = mrNone;
    return false;
  }
  if (accion == AccionCierre::caFree) Application().libera_despues(this);
  return true;
}

void Form::BringToFront() {
  if (Visible) activa();
  Application().backend().sincroniza();
}

void Form::activa() {
  Aplicacion& app = Application();
  if (activa_ && app.ActiveForm() == this) return;
  if (Form* otra = app.ActiveForm(); otra != nullptr && otra != this) otra->desactiva();
  activa_ = true;
  app.fija_activa(this);
  // Activation is a window message of its own: its handler is one request, whoever showed the form.
  if (OnActivate) despacha(OnActivate);
}

void Form::desactiva() {
  if (!activa_) return;
  activa_ = false;
  Aplicacion& app = Application();
  if (app.ActiveForm() == this) app.fija_activa(nullptr);
  if (OnDeactivate) OnDeactivate();
}

}  // namespace ui
