#pragma once
// The link between one control of the window layer and the widget that shows it. Each kind of
// control has its own link (the factory crea_vinculo chooses it); the backend keeps the links of
// a form in a map and, at every pass, asks each one to bring its widget in step with the control.
//
// A link remembers what it last put on the widget (its snapshot) and touches the widget only when
// the control's state differs from it, so that a pass is cheap and never resets what the user is
// typing. User actions on the widget go back into the control through the backend's `accion`,
// which runs them as one request and then makes a pass.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <string>

#include "ui/control.hpp"
#include "ui/form.hpp"

class QMouseEvent;
class QKeyEvent;

namespace escritorio {

class Escritorio;
class Vinculo;

// Event filter on a link's widgets: clicks, keys, focus, context menu, resizes, mouse.
class FiltroVinculo : public QObject {
 public:
  FiltroVinculo(Vinculo* v, QObject* padre) : QObject(padre), vinculo(v) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  Vinculo* vinculo;  // nullptr once the link is gone
};

class Vinculo {
 public:
  Vinculo(ui::Control& control, Escritorio& escritorio);
  Vinculo(const Vinculo&) = delete;
  Vinculo& operator=(const Vinculo&) = delete;
  // Deletes the widget (later: a handler of it may be running) and cuts every connection.
  virtual ~Vinculo();

  // The control; only used while the control is alive (the backend drops links of controls that
  // left the form before it uses them again).
  ui::Control* const control;
  Escritorio& esc;
  QPointer<QWidget> widget;
  Vinculo* padre = nullptr;  // the link whose client holds the widget
  unsigned pasada = 0;       // the last pass that saw the control
  // The size of the area where the children are placed at the last pass (invalid before the
  // first): anchored children move and stretch by its changes.
  QSize area_anclas;

  // Creates the widget (once, right after construction), without a parent.
  virtual void crea() = 0;
  // Where children's widgets go.
  virtual QWidget* cliente() { return widget; }
  // The rectangle of the client where aligned children are placed (client coordinates).
  virtual QRect area_alineacion();
  // Puts a child's widget inside this one.
  virtual void acoge(Vinculo& hijo);
  // Containers that place their children themselves (tool bars, page controls) do it here,
  // writing the bounds into the children; false for the ordinary alignment.
  virtual bool coloca_hijos() { return false; }
  // Called after the children have been brought in step (page controls choose their page then).
  virtual void tras_hijos() {}
  // After the widget changed parent: Qt hid it, show it again as the control says.
  void tras_acoger();

  // Model to widget: the common state (visibility, enabled, colour, font, hint, cursor), then the
  // kind's.
  void aplica();
  // The widget's geometry from the control's bounds.
  virtual void aplica_geometria();
  // Mouse events of the kind (image, paint box, grids); true when the event was used.
  virtual bool raton(QMouseEvent* evento, QWidget* origen);
  // Keys the kind handles itself before the handlers (database grids); true when used up.
  virtual bool tecla_especial(QKeyEvent*) { return false; }
  // Key events: the control's (and with KeyPreview its form's) key handlers; true when the key
  // was used up.
  bool tecla(QKeyEvent* evento, QObject* destino);
  // Called on every resize of the client widget (not during a pass).
  virtual void cliente_redimensionado() {}

  // Installs the event filter on a widget of the link (its widget, a viewport, an inner edit).
  void filtra(QWidget* w);
  // Stops listening to the widget (its events and signals no longer reach the control).
  void desconecta();
  // Context for connections: deleted with the link, so no connection outlives it.
  QObject* contexto() { return contexto_.get(); }

 protected:
  // The kind's own state.
  virtual void aplica_propio() {}
  // The colour the kind shows when the control keeps its default one.
  virtual ui::TColor color_defecto() const;
  // Applies a colour that is not the default (backgrounds of the kind).
  virtual void aplica_color(const QColor& c);
  virtual void aplica_visible(bool visible);
  bool primera() const { return primera_; }
  // Whether plain mouse clicks on the widget run OnClick (false where a signal of the widget does).
  bool clic_por_raton = true;

 private:
  friend class FiltroVinculo;
  std::unique_ptr<QObject> contexto_;
  FiltroVinculo* filtro_ = nullptr;
  bool primera_ = true;
  struct {
    bool visible = false, enabled = true;
    ui::TColor color = ui::clDefault;
    ui::Fuente fuente;
    std::string hint;
    QRect geometria;
    bool foco = false;
    int cursor = ui::crDefault;
  } foto_;
  bool geometria_aplicada_ = false;
  void aplica_paleta();
};

// The link of a control's kind.
std::unique_ptr<Vinculo> crea_vinculo(ui::Control& control, Escritorio& escritorio);

// The control's form (its first ancestor that is a form, or itself); nullptr when none.
ui::Form* form_de(ui::Control* c);

}  // namespace escritorio
