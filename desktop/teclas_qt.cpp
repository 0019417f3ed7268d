/*
 * Translates a Qt key event to a platform key code by trying the contiguous ranges (digits,
 * letters, function keys) first with arithmetic and then a switch for the rest, keeping no state
 * between calls.
 */
#include "desktop/teclas_qt.hpp"

#include <QKeyEvent>

namespace escritorio {

int tecla_virtual(const QKeyEvent& e) {
  const int k = e.key();
  const bool teclado_numerico = (e.modifiers() & Qt::KeypadModifier) != 0;
  // Qt's digit values equal the platform's main-row codes, so only keypad digits are shifted:
  // keypad 7 gives 96 + 7 = 103, main-row 7 stays 55.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return teclado_numerico ? VK_NUMPAD0 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // 'A' to 'Z', as the platform's
  // Both numberings run consecutively from F1, so the offset carries over: F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give VK_TAB, so a handler must read Shift from the
    // modifiers.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    // From here the keypad flag picks between two codes for one character; asterisk and slash give
    // 0 off the keypad.
    case Qt::Key_Asterisk:
      return teclado_numerico ? VK_MULTIPLY : 0;
    case Qt::Key_Plus:
      return teclado_numerico ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus:
      return teclado_numerico ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period:
      return teclado_numerico ? VK_DECIMAL : VK_OEM_PERIOD;
    // Some keyboard layouts have a comma as the keypad's decimal key, hence the same VK_DECIMAL as
    // the period.
    case Qt::Key_Comma:
      return teclado_numerico ? VK_DECIMAL : VK_OEM_COMMA;
    case Qt::Key_Slash:
      return teclado_numerico ? VK_DIVIDE : 0;
    default:
      return 0;
  }
}

}  // namespace escritorio
