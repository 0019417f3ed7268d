#pragma once
// The Qt desktop of the window layer: it shows every shown form as a real window, with one widget
// per control at the control's bounds, keeps both sides in step and routes the user's actions to
// the forms' handlers.
//
// Passes: after every user action (and whenever the model asks, outside a handler) the desktop
// walks each shown form, creates the widgets of new controls, drops those of destroyed ones,
// places aligned and anchored controls, and copies into the widgets what changed in the model. User actions
// (typing, clicks, choices) go into the model through the controls' own operations (escribe,
// marca, elige, Click ...) inside ui::despacha, one request each, followed by a pass.

#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/aplicacion.hpp"

class QEventLoop;
class QTimer;
class QWidget;

namespace ui {
class PopupMenu;
class Timer;
class Componente;
}  // namespace ui

namespace escritorio {

class Vinculo;
class VinculoForm;

class Escritorio : public ui::Backend {
 public:
  Escritorio();
  ~Escritorio() override;

  // ui::Backend
  void sincroniza() override;
  int ejecuta_modal(ui::Form& form) override;
  void ejecuta() override;
  void procesa_mensajes() override;
  void olvida(ui::Form& form) override;

  // Runs a user action as one request (ui::despacha), then makes a pass.
  void accion(const std::function<void()>& f);
  // Runs model code while a widget paints: passes the model asks for wait until afterwards.
  void sin_pasada(const std::function<void()>& f);
  // Brings every shown form in step with its model now.
  void pasa();
  // A pass once the current event has been handled (several requests make one pass).
  void pasa_luego();
  bool en_pasada() const { return en_pasada_; }

  // The link and widget of a control, and the window of a form (nullptr when it has none yet).
  Vinculo* vinculo_de(const ui::Control& c) const;
  QWidget* widget_de(const ui::Control& c) const;
  QWidget* ventana_de(const ui::Form& f) const;

  // The caption a form had when the desktop first saw it (nullptr when not seen yet).
  const std::string* caption_diseno(const ui::Form& f) const;

  // Activation. The model's active form is the truth; Qt's active window follows it. Qt reports
  // an activation for every window that gets the focus, also for those the desktop itself shows
  // or raises, and for the window a dialog returns to; only the user's own changes of window may
  // change the active form (ui::Aplicacion::activa_desde_pantalla). So, after a pass that showed
  // or raised windows, and after the last dialog of the services closes, the desktop waits for
  // the active form's window to have the focus (for a short while at most): meanwhile no other
  // window's activation changes the active form, and the focus goes back to that window.
  //
  // Dialogs of the services (messages, file, input and printer dialogs) over the forms: while one
  // is open the application takes no activation from the screen.
  void abre_dialogo();
  void cierra_dialogo();
  // The window of the active form, when it is on screen (the parent of the services' dialogs).
  QWidget* ventana_activa() const;
  // Whether the screen's activation of a form's window may change the active form now.
  bool admite_activacion(QWidget* ventana);
  // A form's window was shown or raised by the desktop during the current pass.
  void ventana_movida() { ventanas_movidas_ = true; }

  // Runs the control's OnResize after the current pass.
  void pide_redimension(ui::Control& c);
  // Opens a popup menu for a control at a screen position (a right click).
  void abre_menu_emergente(ui::PopupMenu& menu, ui::Control& sobre, const QPoint& donde);

  // Link bookkeeping (called by the links themselves).
  void alta_vinculo(Vinculo* v) { vivos_.insert(v); }
  void baja_vinculo(Vinculo* v) { vivos_.erase(v); }
  bool vivo(const Vinculo* v) const { return vivos_.count(v) != 0; }

 private:
  struct Ventana;
  struct Modal {
    ui::Form* form;
    QEventLoop* bucle;
    bool olvidada = false;
  };
  Ventana* busca_ventana(const ui::Form& f) const;
  void pasa_form(ui::Form& f);
  void recorre(ui::Control& padre, Vinculo& vp, Ventana& v);
  Vinculo* vinculo_para(Ventana& v, ui::Control& c);
  void alinea(ui::Control& padre, Vinculo& vp);
  void ancla(ui::Control& padre, Vinculo& vp);
  void sincroniza_temporizadores();
  void recoge_temporizadores(const ui::Contenedor& c, std::vector<ui::Timer*>& r) const;
  void atiende_redimensiones();
  void comprueba_bucles();

  std::vector<std::unique_ptr<Ventana>> ventanas_;
  std::unordered_set<const Vinculo*> vivos_;
  std::unordered_map<ui::Timer*, std::unique_ptr<QTimer>> temporizadores_;
  std::vector<ui::Control*> redimensiones_;
  std::vector<Modal> modales_;
  std::unordered_map<const ui::Form*, std::string> captions_diseno_;
  std::unordered_set<const ui::Form*> olvidando_;
  QPointer<QWidget> esperada_;  // the window whose activation the desktop waits for
  unsigned esperas_ = 0;
  bool ventanas_movidas_ = false;
  void espera_activacion(QWidget* ventana);
  unsigned pasada_ = 0;
  int acciones_ = 0;  // nesting of user actions
  bool en_pasada_ = false;
  bool repetir_ = false;
  bool pasada_pedida_ = false;
  bool en_bucle_ = false;
  bool atendiendo_ = false;
};

// The installed desktop (nullptr before instala_escritorio).
Escritorio* escritorio_actual();
// Installs the desktop as the application's backend, the Qt services and the picture and chart
// services of the layer. A QApplication must exist.
void instala_escritorio();
// Back to the headless backend and services (the desktop's windows are dropped).
void desinstala_escritorio();

// The widget showing a control or form (nullptr when none).
QWidget* widget_de(const ui::Control& c);

}  // namespace escritorio
