#pragma once
// Mouse events of the window layer: the button pressed, the state of the shift keys and mouse
// buttons, and the pointer's position in the control's own pixels.

#include <functional>

namespace ui {

enum class BotonRaton { mbLeft, mbRight, mbMiddle };

// State of the shift keys and mouse buttons during a mouse event: a set of the bits below.
using EstadoTeclas = unsigned;
constexpr EstadoTeclas ssShift = 0x01;
constexpr EstadoTeclas ssAlt = 0x02;
constexpr EstadoTeclas ssCtrl = 0x04;
constexpr EstadoTeclas ssLeft = 0x08;
constexpr EstadoTeclas ssRight = 0x10;
constexpr EstadoTeclas ssMiddle = 0x20;
constexpr EstadoTeclas ssDouble = 0x40;

// Mouse down / up: button, shift state, x and y in the control's pixels.
using EventoRatonBoton = std::function<void(BotonRaton boton, EstadoTeclas estado, int x, int y)>;
// Mouse move: shift state, x and y in the control's pixels.
using EventoRatonMovimiento = std::function<void(EstadoTeclas estado, int x, int y)>;
// Mouse wheel: shift state, the turn (120 per notch; above 0 when turned away from the user), x
// and y in the control's pixels. The handler sets `atendido` when it used the turn; otherwise the
// turn goes on to the control's parents (a scroll box scrolls).
using EventoRatonRueda =
    std::function<void(EstadoTeclas estado, int delta, int x, int y, bool& atendido)>;

}  // namespace ui
