#pragma once
// The plan drawing of a bolt (joints/tornillos.hpp) on a picture of the bolted-joint frame.

#include "joints/tornillos.hpp"
#include "ui/lienzo.hpp"

namespace joints {

// Draws the bolt about (x, y) mm with the caller's world-to-pixel transform t1..t3: mode 0 the
// hole, 1 the head (circles of s and d and the hexagon across corners e), 2 the head and, in
// red, the circle of the largest clearance or distance limit. Any other mode draws nothing.
void dibuja_tornillo(const TTornilloTR& tornillo, ui::Image& imagen, int modo, double t1,
                     double t2, double t3, double x, double y);

}  // namespace joints
