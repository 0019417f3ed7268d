#pragma once
// Main menus, popup menus and their items. Items own their sub-items; a form keeps pointers to the
// items it names, as the original's form fields did. Items can be added at run time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.hpp"

namespace ui {

class ImageList;

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Name;
  std::string Caption;  // "-" makes a separator
  std::string Hint;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  bool RadioItem = false;
  bool AutoCheck = false;
  int GroupIndex = 0;
  int ImageIndex = -1;
  int Tag = 0;
  // Number of the item's caption in the language's message list (0: none).
  int HelpContext = 0;
  // The key that runs the item from its window, as "Ctrl+A" or "F5" ("" none).
  std::string ShortCut;
  Evento OnClick;

  int Count() const { return static_cast<int>(hijos_.size()); }
  MenuItem* Items(int i) const;  // ErrorRango outside
  MenuItem* Parent() const { return padre_; }
  int MenuIndex() const;
  bool IsLine() const { return Caption == "-"; }
  // Adds a new item at the end (or at position `indice`) and returns it.
  MenuItem* Add(std::string_view nombre, std::string_view caption);
  MenuItem* Insert(int indice, std::string_view nombre, std::string_view caption);
  void Delete(int indice);
  void Clear();
  // The item of that name in this item's subtree, without regard to case (nullptr when none).
  MenuItem* Find(std::string_view nombre);
  // The user's click: for a checkable item flips Checked, then runs OnClick through the dispatch.
  void Click();
  // A change of the items (added, removed): the desktop rebuilds the menu.
  int version() const { return version_; }

 private:
  MenuItem* padre_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> hijos_;
  int version_ = 0;
  void cambiado();
};

class MainMenu : public Componente {
 public:
  MenuItem Items;  // its children are the menu bar's titles
  ImageList* Images = nullptr;
  // The item of that name anywhere in the menu.
  MenuItem* Find(std::string_view nombre) { return Items.Find(nombre); }
};

class PopupMenu : public Componente {
 public:
  MenuItem Items;
  ImageList* Images = nullptr;
  bool AutoPopup = true;
  // The control the menu was last opened on.
  Control* PopupComponent = nullptr;
  Evento OnPopup;
  // Opens the menu on a control (the desktop calls it on a right click; tests call it directly).
  void Popup(Control* sobre);
  MenuItem* Find(std::string_view nombre) { return Items.Find(nombre); }
};

}  // namespace ui
