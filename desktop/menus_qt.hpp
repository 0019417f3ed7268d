#pragma once
// Menus: a Qt menu bar or menu kept in step with the children of a menu item of the layer. Each
// level (the bar, each sub-menu) rebuilds its own entries when they change (items added or
// removed at run time, even while the sub-menu is opening); captions, hints, enabled, visible and
// checked states are copied at every pass.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace ui {
class ImageList;
class MenuItem;
}  // namespace ui

namespace escritorio {

class Escritorio;

class MenuQt {
 public:
  explicit MenuQt(Escritorio& e);
  ~MenuQt();
  MenuQt(const MenuQt&) = delete;
  MenuQt& operator=(const MenuQt&) = delete;

  // Fills `destino` (a QMenuBar or a QMenu) with the children of `raiz`.
  void sincroniza(QWidget* destino, ui::MenuItem& raiz, ui::ImageList* imagenes);
  // Takes out everything it put in.
  void vacia();

 private:
  struct Entrada {
    ui::MenuItem* item;
    QPointer<QAction> accion;
    QPointer<QMenu> menu;         // for items with sub-items
    std::unique_ptr<MenuQt> sub;  // its level
    std::string caption, hint;
    int imagen = -2;
    bool enabled = true, visible = true, checked = false, marcable = false, primera = true;
  };
  void construye(ui::MenuItem& raiz);
  void aplica(Entrada& e);

  Escritorio& esc_;
  QPointer<QWidget> destino_;
  ui::ImageList* imagenes_ = nullptr;
  std::vector<std::uintptr_t> huella_;
  std::vector<Entrada> entradas_;
  std::unique_ptr<QObject> contexto_;
};

// The caption of a menu item as Qt shows it ("&" marks the mnemonic in both).
QString texto_menu(const std::string& caption);

}  // namespace escritorio
