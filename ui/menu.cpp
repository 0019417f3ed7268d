/*
 * Keeps a tree of menu items in which each item owns its children and points back to its parent.
 * Insert, Delete and Clear end in cambiado, which raises the version counter up to the root, so a
 * change at any depth shows at the top. Clicks and pop-ups pass their handlers to despacha.
 */
#include "ui/menu.hpp"

#include "common/tabla.hpp"
#include "common/texto.hpp"
#include "ui/aplicacion.hpp"

namespace ui {

MenuItem* MenuItem::Items(int i) const {
  if (i < 0 || i >= Count()) lanza_fuera_de_rango(i, 0, Count() - 1);
  return hijos_[static_cast<std::size_t>(i)].get();
}

int MenuItem::MenuIndex() const {
  if (padre_ == nullptr) return -1;
  for (std::size_t i = 0; i < padre_->hijos_.size(); ++i)
    if (padre_->hijos_[i].get() == this) return static_cast<int>(i);
  return -1;
}

void MenuItem::cambiado() {
  for (MenuItem* m = this; m != nullptr; m = m->padre_) ++m->version_;
}

MenuItem* MenuItem::Add(std::string_view nombre, std::string_view caption) {
  return Insert(Count(), nombre, caption);
}

MenuItem* MenuItem::Insert(int indice, std::string_view nombre, std::string_view caption) {
  // An index equal to Count() is valid here and appends, which is what Add relies on.
  if (indice < 0 || indice > Count()) lanza_fuera_de_rango(indice, 0, Count());
  auto m = std::make_unique<MenuItem>();
  m->Name = std::string(nombre);
  m->Caption = std::string(caption);
  m->padre_ = this;
  MenuItem* r = m.get();
  hijos_.insert(hijos_.begin() + indice, std::move(m));
  cambiado();
  return r;
}

void MenuItem::Delete(int indice) {
  if (indice < 0 || indice >= Count()) lanza_fuera_de_rango(indice, 0, Count() - 1);
  hijos_.erase(hijos_.begin() + indice);
  cambiado();
}

void MenuItem::Clear() {
  hijos_.clear();
  cambiado();
}

MenuItem* MenuItem::Find(std::string_view nombre) {
  // An unnamed item never matches, not even an empty name.
  if (!Name.empty() && iguales_sin_mayusculas(Name, nombre)) return this;
  for (auto& h : hijos_)
    if (MenuItem* r = h->Find(nombre)) return r;
  return nullptr;
}

void MenuItem::Click() {
  if (!Enabled) return;
  // Checked flips before the handler is dispatched, so OnClick can read the new state.
  if (AutoCheck) Checked = !Checked;
  if (OnClick) despacha(OnClick);
}

void PopupMenu::Popup(Control* sobre) {
  PopupComponent = sobre;
  if (OnPopup) despacha(OnPopup);
}

}  // namespace ui
