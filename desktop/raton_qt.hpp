#pragma once
// Mouse events of the controls that have them (images, paint boxes, charts, database grids):
// button, shift state and position in the control's pixels, each handler run as one request.

#include "ui/raton.hpp"

class QMouseEvent;
class QWidget;

namespace escritorio {

class Vinculo;

// Runs the handlers that match the event (a press runs OnMouseActivate, then OnMouseDown).
// `origen` is the widget that received the event (the control's widget or its viewport). Returns
// false: the widget still handles the event.
bool despacha_raton(Vinculo& v, QMouseEvent* evento, QWidget* origen,
                    const ui::EventoRatonBoton& baja, const ui::EventoRatonBoton& sube,
                    const ui::EventoRatonMovimiento* mueve, const ui::EventoRatonBoton& activa);

}  // namespace escritorio
