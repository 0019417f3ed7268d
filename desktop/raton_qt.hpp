#pragma once
// Mouse events of the controls that have them (images, paint boxes, charts, database grids):
// button, shift state and position in the control's pixels, each handler run as one request.

#include <QtCore/qnamespace.h>

#include "ui/raton.hpp"

class QMouseEvent;
class QWidget;

namespace escritorio {

class Vinculo;

// The shift state of the keys and buttons held during a mouse or wheel event.
ui::EstadoTeclas estado_teclas(Qt::KeyboardModifiers teclas, Qt::MouseButtons botones);

// Runs the handlers that match the event (a press runs OnMouseActivate, then OnMouseDown).
// `origen` is the widget that received the event (the control's widget or its viewport). Returns
// false: the widget still handles the event.
bool despacha_raton(Vinculo& v, QMouseEvent* evento, QWidget* origen,
                    const ui::EventoRatonBoton& baja, const ui::EventoRatonBoton& sube,
                    const ui::EventoRatonMovimiento* mueve, const ui::EventoRatonBoton& activa);

}  // namespace escritorio
