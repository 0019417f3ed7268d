#pragma once
// Forms (windows) and frames (groups of controls placed inside a form). A form's constructor builds
// its controls; the form is created hidden and shown by handlers.

#include <functional>
#include <string>

#include "ui/control.hpp"

namespace ui {

class MainMenu;

enum class EstadoVentana { wsNormal, wsMinimized, wsMaximized };
enum class AccionCierre { caNone, caHide, caFree, caMinimize };
enum class PosicionVentana { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class BordeVentana { bsSizeable, bsDialog, bsSingle, bsNone, bsToolWindow, bsSizeToolWin };
enum class EstiloVentana { fsNormal, fsStayOnTop, fsMDIChild, fsMDIForm };

// Results of modal forms and dialogs.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
              mrNo = 7, mrAll = 8;

class Form : public Contenedor {
 public:
  Form();
  ~Form() override;
  Tipo tipo() const override { return Tipo::Form; }

  EstadoVentana WindowState = EstadoVentana::wsNormal;
  PosicionVentana Position = PosicionVentana::poDesigned;
  BordeVentana BorderStyle = BordeVentana::bsSizeable;
  EstiloVentana FormStyle = EstiloVentana::fsNormal;
  MainMenu* Menu = nullptr;
  bool KeyPreview = false;
  int ModalResult = mrNone;

  Evento OnCreate, OnActivate, OnDeactivate, OnShow, OnHide, OnPaint, OnDestroy;
  std::function<void(AccionCierre&)> OnClose;
  std::function<void(bool&)> OnCloseQuery;

  // Runs OnCreate, once. The application does it for the forms it creates (CreateForm, adopta);
  // code that creates a form by itself calls it right after the constructor.
  void inicia();
  // Runs OnDestroy, once, before the form is destroyed (the destructor cannot: the derived
  // form's own members are gone by then). The application does it for the forms it owns.
  void termina();

  // Shows the form (non-modal): visible, OnShow when it was hidden, then active.
  void Show();
  // Shows the form modally and returns its ModalResult when it closes. The backend runs the loop;
  // afterwards the form is hidden and the form that was active before is active again.
  int ShowModal();
  // Hides the form: OnHide when it was visible; the last active visible form becomes active.
  void Hide();
  // Asks the form to close. While the form runs a long step (ui/ejecucion_ventana.hpp) it asks
  // whether to stop the step instead, and stays open. A modal form gets ModalResult mrCancel (its
  // loop closes it). Otherwise:
  // OnCloseQuery, then OnClose, then the close action (hide by default; caFree also releases a
  // form the application owns after the current request). Closing the main form, or the form
  // the loop was started with (with any action but caNone), ends the application's loop instead.
  void Close();
  void BringToFront();
  // True while the form is the active window.
  bool Active() const { return activa_; }
  bool EnModal() const { return modal_; }

  // Called by the application (and the desktop) when the form becomes or stops being active.
  void activa();
  void desactiva();
  // Called by the modal loop when ModalResult was set: OnCloseQuery, then OnClose; true when the
  // form may close. A refusal (or caNone) sets ModalResult back to mrNone.
  bool cierre_modal();
  // Called by the modal loop when the form closed with a result.
  void termina_modal() { modal_ = false; }

 private:
  bool activa_ = false;
  bool modal_ = false;
  bool iniciada_ = false;
  bool terminada_ = false;
};

// A data module: a container of non-visual components (datasets, popup menus, timers) that the
// application creates and owns as it does a window, but that is never shown. The window layer has
// no class of its own for it, so it is a form that stays hidden.
class ModuloDatos : public Form {};

// A frame: a container of controls placed inside another control, owned by a form or frame.
class Frame : public Contenedor {
 public:
  Tipo tipo() const override { return Tipo::Frame; }
};

}  // namespace ui
