#pragma once
// Menus: a Qt menu bar or menu kept in step with the children of a menu item of the layer. Each
// level (the bar, each sub-menu) rebuilds its own entries when they change (items added or
// removed at run time, even while the sub-menu is opening); captions, hints, enabled, visible and
// checked states are copied at every pass.
//
// The click of an item with sub-items: a title of the menu bar runs it as its menu opens (the user
// clicked the title). An entry of a drop-down menu opens its sub-menu on mere pointing, which is
// no click: its click runs when the user clicks the entry or opens it by a key (Right, Enter,
// Space), or, when the user only pointed at it, just before an item picked inside its sub-menu
// runs (a handler of an inner item may rely on what the entry's click prepared).
//
// A window's menu bar (BarraMenusQt) lays the form's commands out in as many rows as they need
// at the window's width, in their order, each row a Qt menu bar holding whole every command it
// shows: no command is left behind a "››" button (the window grows by the rows after the first,
// ventana_qt.hpp).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionEvent;
class QMenu;
class QMenuBar;
class QObject;
class QResizeEvent;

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
  class FiltroEntradas;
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
  // The entry of a drop-down menu holding the action `a` and a sub-menu (nullptr when none).
  Entrada* entrada_con_sub(const QAction* a);
  // The user clicked the entry or opened it by a key: its click runs now if its sub-menu is
  // already on show by pointing, else when the sub-menu opens.
  void pide(Entrada& e);
  // Runs the clicks owed by the sub-menus this level stands in, outermost first (they are then no
  // longer owed), then the click of `item`.
  void clica(ui::MenuItem* item);

  Escritorio& esc_;
  MenuQt* superior_ = nullptr;      // the level holding the entry whose sub-menu this level fills
  ui::MenuItem* propio_ = nullptr;  // that entry's item
  bool debido_ = false;             // its sub-menu is on show by pointing: its click has not run
  bool pedido_ = false;             // the user asked for its click before the sub-menu showed
  QPointer<QWidget> destino_;
  ui::ImageList* imagenes_ = nullptr;
  std::vector<std::uintptr_t> huella_;
  std::vector<Entrada> entradas_;
  std::unique_ptr<QObject> contexto_;
};

// The caption of a menu item as Qt shows it ("&" marks the mnemonic in both).
QString texto_menu(const std::string& caption);

// The commands of a window's main menu in rows. The commands are the bar's own actions (what
// MenuQt fills it with), in order; the rows show them. A command goes on the row after when its
// row cannot show it whole at the bar's width (a row holds at least one).
class BarraMenusQt : public QWidget {
 public:
  explicit BarraMenusQt(QWidget* padre = nullptr);
  // The rows, top to bottom.
  const std::vector<QMenuBar*>& filas() const { return filas_; }
  // Lays the commands out again for the width `ancho`, when the width or a command (its text,
  // icon, visibility, the list) changed since the last time; the bar's height follows.
  void reparte(int ancho);
  // The height of one row.
  int alto_fila() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void actionEvent(QActionEvent* e) override;

 private:
  QMenuBar* fila(std::size_t i);
  std::vector<QMenuBar*> filas_;
  std::vector<QString> huella_;  // width and commands of the last lay-out
  int ancho_ = 0, alto_ = 0;
  bool pendiente_ = false;  // a lay-out asked for after a change of the commands
};

}  // namespace escritorio
