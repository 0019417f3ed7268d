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

}  // namespace ui
