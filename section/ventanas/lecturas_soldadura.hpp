#pragma once
// Pointer read-out over the pictures of a weld group, in the group's own units (mm, kN, kN m,
// MPa). Numbers are written fixed-point (separator "."); a value that is not finite is "-".

namespace ui {
class Image;
class LabeledEdit;
}  // namespace ui

class TSoldaduraFr;

// The weld ordinate of the pixel (x, y) of the frontal picture of `soldadura` (2 decimals) in
// `ordenada`, and in `normal` and `cordon` the group's normal stress under N and M and the stress
// of the first seam whose end ordinates hold it under the seam force F (2 decimals each; 0.00
// when no seam holds the ordinate).
void muestra_tensiones_soldadura_en_punto(ui::Image& imagen, TSoldaduraFr& soldadura, int x,
                                          double M, double F, double N, int y,
                                          ui::LabeledEdit& ordenada, ui::LabeledEdit& normal,
                                          ui::LabeledEdit& cordon);
