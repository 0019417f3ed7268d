#pragma once
// The directions of the (My-Mz)|N interaction curve and the resolution of a direction's moments
// into My and Mz.
//
// The curve is traced over two half turns of the neutral axis: θ from 0 to π in n steps, then from
// π to 2π in n steps (π appears twice). For each direction the section is turned by θ, its failure
// plane found for bending about the turned horizontal axis, and the moment M about that axis and
// the transverse moment R turned back:
//   My = cos θ · M − sin θ · R,   Mz = sin θ · M + cos θ · R.
// Angles in rad; moments in kNm; axial forces in kN, compression negative.

#include <vector>

namespace app {

// The directions actually used for `n` asked: at least 2, since the angle step is π / (n − 1).
int direcciones_interaccion(int n);

// The 2 · direcciones_interaccion(n) angles of the curve, in drawing order.
std::vector<double> angulos_interaccion_mymz(int n);

// My and Mz of the moment M about the turned axis and the transverse moment R, for the angle θ.
void resuelve_momentos_mymz(double theta, double M, double R, double& My, double& Mz);

// Whether N lies strictly between the compression limit N_c (negative) and the tension limit N_t.
bool axil_dentro_interaccion(double N, double N_c, double N_t);

}  // namespace app
