#include "ui/control.hpp"

#include <algorithm>

#include "common/texto.hpp"
#include "ui/aplicacion.hpp"

namespace ui {

namespace {
// True while a focus change runs its OnExit/OnEnter (a nested SetFocus only moves the record).
bool cambiando_foco = false;

void quita_control(std::vector<Control*>& v, const Control* c) {
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Control::~Control() {
  if (padre_ != nullptr) quita_control(padre_->hijos_, this);
  for (Control* h : hijos_) h->padre_ = nullptr;
  hijos_.clear();
  if (Application().ActiveControl() == this) Application().fija_foco(nullptr);
}

void Control::SetParent(Control* padre) {
  if (padre == padre_) return;
  for (const Control* p = padre; p != nullptr; p = p->padre_)
    if (p == this) return;  // would make a cycle
  if (padre_ != nullptr) quita_control(padre_->hijos_, this);
  padre_ = padre;
  if (padre_ != nullptr) padre_->hijos_.push_back(this);
}

bool Control::Showing() const {
  for (const Control* c = this; c != nullptr; c = c->padre_)
    if (!c->Visible || (c != this && !c->muestra_hijos())) return false;
  return true;
}

void Control::SetFocus() {
  // Hidden or disabled controls do not take the focus; the form's own visibility does not matter,
  // so that handlers run on a form that is not on screen behave the same.
  for (const Control* c = this; c != nullptr; c = c->padre_) {
    if (c->tipo() == Tipo::Form) break;
    if (!c->Visible || !c->Enabled || (c != this && !c->muestra_hijos())) return;
  }
  Aplicacion& app = Application();
  Control* anterior = app.ActiveControl();
  if (anterior == this) return;
  app.fija_foco(this);
  if (cambiando_foco) return;
  cambiando_foco = true;
  struct Fin {
    ~Fin() { cambiando_foco = false; }
  } fin;
  if (anterior != nullptr && anterior->OnExit) anterior->OnExit();
  if (app.ActiveControl() == this && OnEnter) OnEnter();
}

bool Control::Focused() const { return Application().ActiveControl() == this; }

Contenedor::~Contenedor() {
  while (!propios_.empty()) propios_.pop_back();
  while (!componentes_.empty()) componentes_.pop_back();
}

void Contenedor::registra(std::unique_ptr<Control> c, Control* padre) {
  c->dueno_ = this;
  c->SetParent(padre != nullptr ? padre : this);
  propios_.push_back(std::move(c));
}

void Contenedor::registra_componente(std::unique_ptr<Componente> c) {
  c->dueno_ = this;
  componentes_.push_back(std::move(c));
}

Control* Contenedor::FindControl(std::string_view nombre) const {
  if (nombre.empty()) return nullptr;
  for (const auto& c : propios_)
    if (iguales_sin_mayusculas(c->Name, nombre)) return c.get();
  return nullptr;
}

Componente* Contenedor::FindComponent(std::string_view nombre) const {
  if (nombre.empty()) return nullptr;
  for (const auto& c : componentes_)
    if (iguales_sin_mayusculas(c->Name, nombre)) return c.get();
  return nullptr;
}

void Contenedor::destruye(Control* c) {
  if (c == nullptr || c->dueno_ != this) return;
  // The control and its descendants that this container owns, parents before children.
  std::vector<Control*> condenados{c};
  for (std::size_t i = 0; i < condenados.size(); ++i)
    for (Control* h : condenados[i]->hijos_)
      if (h->dueno_ == this) condenados.push_back(h);
  // Children first, so that each one leaves a parent that is still alive.
  for (auto it = condenados.rbegin(); it != condenados.rend(); ++it) {
    auto pos = std::find_if(propios_.begin(), propios_.end(),
                            [&](const std::unique_ptr<Control>& p) { return p.get() == *it; });
    if (pos != propios_.end()) propios_.erase(pos);
  }
}

}  // namespace ui
