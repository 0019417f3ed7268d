#pragma once
// Controls of the window layer: plain objects holding the state that the suite's code reads and
// writes (names, captions, bounds, visibility, items, cells ...), with their events as
// std::function. A form or frame builds its controls in its constructor, as the original's form
// files did; the desktop makes real widgets from them and keeps both sides in step. No toolkit is
// included here.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cadenas.hpp"
#include "ui/color.hpp"

namespace ui {

class Contenedor;
class Form;
class PopupMenu;

enum class Alineacion { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class AlineacionTexto { taLeftJustify, taRightJustify, taCenter };

// The sides of its parent a control keeps its distance to when the parent's client area changes
// size (the platform's anchors): left and top by default. Anchored left and right it stretches
// with the parent, right alone it moves with the parent's right side; alike for top and bottom.
// Aligned controls (Align other than alNone) follow their alignment instead.
using Anclas = unsigned;
constexpr Anclas akLeft = 0x1;
constexpr Anclas akTop = 0x2;
constexpr Anclas akRight = 0x4;
constexpr Anclas akBottom = 0x8;

using Evento = std::function<void()>;
// Key events get the key (a character for key presses, a virtual key code for key down/up) by
// reference, so that a handler can change or cancel it (0).
using EventoTecla = std::function<void(int& tecla)>;

// Kinds of control, for the desktop's factory.
enum class Tipo {
  Form, Frame, Label, Edit, LabeledEdit, Memo, RichEdit, Button, SpeedButton, BitBtn, CheckBox,
  RadioButton, RadioGroup, ComboBox, ListBox, CheckListBox, ValueListEditor, StringGrid, DBGrid,
  PageControl, TabSheet, Panel, GroupBox, ScrollBox, Splitter, StatusBar, ToolBar, ToolButton,
  TreeView, Image, PaintBox, Chart, ProgressBar, TrackBar, UpDown, Bevel, Shape,
  EditorTextoRico, WebBrowser, RollOut,
};

// Mouse cursors, by the original's cursor numbers (the values of `Control::Cursor`).
constexpr int crDefault = 0;
constexpr int crArrow = -2;
constexpr int crCross = -3;
constexpr int crIBeam = -4;
constexpr int crSizeNESW = -6;
constexpr int crSizeNS = -7;
constexpr int crSizeNWSE = -8;
constexpr int crSizeWE = -9;
constexpr int crHourGlass = -11;
constexpr int crNo = -18;
constexpr int crHandPoint = -21;
constexpr int crSizeAll = -22;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // Leaves its parent's children, orphans its own and drops the focus when it had it.
  virtual ~Control();
  virtual Tipo tipo() const = 0;

  std::string Name;
  std::string Caption;  // labels, buttons, check boxes, panels, group boxes, tab sheets, forms
  std::string Hint;
  bool ShowHint = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  int Tag = 0;
  TColor Color = clBtnFace;
  Fuente Font;
  Alineacion Align = Alineacion::alNone;
  Anclas Anchors = akLeft | akTop;
  PopupMenu* PopupMenuControl = nullptr;
  int TabOrder = 0;
  int HelpContext = 0;
  std::string HelpKeyword;
  // The mouse cursor over the control (the original's cursor numbers above: crDefault 0,
  // crSizeNS -7 vertical resize, crHandPoint -21 …); the desktop shows it while the pointer is over
  // the control.
  int Cursor = crDefault;

  Evento OnClick, OnDblClick, OnEnter, OnExit, OnResize;
  EventoTecla OnKeyPress, OnKeyDown, OnKeyUp;

  Control* Parent() const { return padre_; }
  // Changes the parent (the control moves from the old parent's children to the new one's). A
  // parent that is the control itself or one of its descendants is refused (nothing changes).
  void SetParent(Control* padre);
  const std::vector<Control*>& Controls() const { return hijos_; }
  int ControlCount() const { return static_cast<int>(hijos_.size()); }
  // The form or frame that owns the control.
  Contenedor* Owner() const { return dueno_; }

  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  void SetBounds(int l, int t, int w, int h) {
    Left = l;
    Top = t;
    Width = w;
    Height = h;
  }
  int ClientWidth() const { return Width; }
  int ClientHeight() const { return Height; }
  // Repaint requests: the desktop redraws the control at its next pass.
  void Repaint() { ++version_pintado_; }
  void Refresh() { ++version_pintado_; }
  void Invalidate() { ++version_pintado_; }
  void Update() { ++version_pintado_; }
  int version_pintado() const { return version_pintado_; }
  // Gives the control the focus (the application's record): OnExit of the control that had it,
  // then OnEnter of this one. A hidden or disabled control (or one inside a hidden or disabled
  // parent below its form, or inside a collapsed roll-out) does not take it; the form itself may
  // still be hidden.
  void SetFocus();
  bool Focused() const;
  // True when the control and every parent up to its form are visible, and no parent keeps its
  // children folded away (a collapsed roll-out).
  bool Showing() const;
  // False while the control shows none of its children (a collapsed roll-out).
  virtual bool muestra_hijos() const { return true; }

  // Data the desktop keeps with the control (its widget); the model never looks at it.
  void* enlace = nullptr;

 protected:
  Control() = default;

 private:
  friend class Contenedor;
  Control* padre_ = nullptr;
  std::vector<Control*> hijos_;
  Contenedor* dueno_ = nullptr;
  int version_pintado_ = 0;
};

// Non-visual components (menus, timers, image lists, datasets live elsewhere): named, owned.
class Componente {
 public:
  Componente(const Componente&) = delete;
  Componente& operator=(const Componente&) = delete;
  virtual ~Componente() = default;
  std::string Name;
  int Tag = 0;
  Contenedor* Owner() const { return dueno_; }

 protected:
  Componente() = default;

 private:
  friend class Contenedor;
  Contenedor* dueno_ = nullptr;
};

// Owner of controls and components: forms and frames. Everything created through `crea` lives as
// long as its owner.
class Contenedor : public Control {
 public:
  // Destroys the owned controls (last created first), then the components.
  ~Contenedor() override;
  // Creates a control named `nombre` inside `padre` (nullptr: the container itself) with its bounds.
  template <class T, class... Args>
  T* crea(std::string_view nombre, Control* padre, int l, int t, int w, int h, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* p = c.get();
    p->Name = std::string(nombre);
    p->SetBounds(l, t, w, h);
    registra(std::move(c), padre);
    return p;
  }
  // Creates a non-visual component.
  template <class T, class... Args>
  T* crea_componente(std::string_view nombre, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* p = c.get();
    p->Name = std::string(nombre);
    registra_componente(std::move(c));
    return p;
  }
  // The owned control or component of that name, without regard to case (nullptr when none).
  Control* FindControl(std::string_view nombre) const;
  Componente* FindComponent(std::string_view nombre) const;
  // Every owned control, in creation order.
  const std::vector<std::unique_ptr<Control>>& controles_propios() const { return propios_; }
  const std::vector<std::unique_ptr<Componente>>& componentes_propios() const {
    return componentes_;
  }
  // Destroys an owned control and its owned descendants; children owned elsewhere are left
  // without a parent. Nothing happens for a control this container does not own. The caller
  // forgets its pointers.
  void destruye(Control* c);

 protected:
  Contenedor() = default;

 private:
  void registra(std::unique_ptr<Control> c, Control* padre);
  void registra_componente(std::unique_ptr<Componente> c);
  std::vector<std::unique_ptr<Control>> propios_;
  std::vector<std::unique_ptr<Componente>> componentes_;
};

}  // namespace ui
