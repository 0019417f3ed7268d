/*
 * Translates Qt mouse events into the layer's handler calls. Button, shift state and position are
 * worked out once per event, before a handler runs, so the two handlers of a press receive the
 * same values.
 */
#include "desktop/raton_qt.hpp"

#include <QMouseEvent>
#include <QWidget>

#include "desktop/escritorio.hpp"
#include "desktop/vinculo.hpp"

namespace escritorio {

ui::EstadoTeclas estado_teclas(Qt::KeyboardModifiers teclas, Qt::MouseButtons botones) {
  ui::EstadoTeclas s = 0;
  if (teclas & Qt::ShiftModifier) s |= ui::ssShift;
  if (teclas & Qt::AltModifier) s |= ui::ssAlt;
  if (teclas & Qt::ControlModifier) s |= ui::ssCtrl;
  if (botones & Qt::LeftButton) s |= ui::ssLeft;
  if (botones & Qt::RightButton) s |= ui::ssRight;
  if (botones & Qt::MiddleButton) s |= ui::ssMiddle;
  return s;
}

namespace {

ui::EstadoTeclas estado_de(const QMouseEvent& e) {
  // On a release Qt leaves the released button out of buttons(), so only boton_de tells which one
  // it was.
  ui::EstadoTeclas s = estado_teclas(e.modifiers(), e.buttons());
  // Qt sends this type in place of the second press: Shift with a left double click gives ssShift,
  // ssLeft and ssDouble.
  if (e.type() == QEvent::MouseButtonDblClick) s |= ui::ssDouble;
  return s;
}

ui::BotonRaton boton_de(const QMouseEvent& e) {
  switch (e.button()) {
    case Qt::RightButton:
      return ui::BotonRaton::mbRight;
    case Qt::MiddleButton:
      return ui::BotonRaton::mbMiddle;
    default:
      return ui::BotonRaton::mbLeft;
  }
}

}  // namespace

bool despacha_raton(Vinculo& v, QMouseEvent* e, QWidget* origen, const ui::EventoRatonBoton& baja,
                    const ui::EventoRatonBoton& sube, const ui::EventoRatonMovimiento* mueve,
                    const ui::EventoRatonBoton& activa) {
  QPoint p = e->position().toPoint();
  // A viewport at (2, 20) inside the control turns its point (5, 5) into (7, 25).
  if (origen != nullptr && v.widget && origen != v.widget) p = origen->mapTo(v.widget, p);
  const int x = p.x(), y = p.y();
  const ui::EstadoTeclas s = estado_de(*e);
  // Taken now because the activation handler may destroy v; after it only v's address is used, to
  // ask whether it still lives.
  Escritorio& esc = v.esc;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const ui::BotonRaton b = boton_de(*e);
      if (activa) esc.accion([&activa, b, s, x, y] { activa(b, s, x, y); });
      if (baja && esc.vivo(&v)) esc.accion([&baja, b, s, x, y] { baja(b, s, x, y); });
      break;
    }
    case QEvent::MouseButtonRelease:
      if (sube) {
        const ui::BotonRaton b = boton_de(*e);
        esc.accion([&sube, b, s, x, y] { sube(b, s, x, y); });
      }
      break;
    case QEvent::MouseMove:
      // The pointer may be null, and the handler it points to may be empty.
      if (mueve != nullptr && *mueve) esc.accion([mueve, s, x, y] { (*mueve)(s, x, y); });
      break;
    default:
      break;
  }
  return false;
}

}  // namespace escritorio
