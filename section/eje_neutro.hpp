#pragma once
// Neutral-axis search of the strain-plane engine. For a curvature and an angle of the neutral axis
// (the strain plane of plano_deformacion.hpp) it finds the admissible range of depths, bounded by
// the two pivots at which some part reaches the failure strain of its law, and the depth within
// that range at which the section carries a given axial force.
//
// Failures are written to the engine log "QVdc.LOG": the range search writes to the one in the
// user's folder of the suite (common/archivos_usuario.hpp; the program folder while that is not
// set), the axial search to the one in the current folder. The log is
// created when missing, appended to and closed for every message; a log that cannot be written
// throws ErrorES. The section record and the laws are only read.

#include <array>

#include "section/registros.hpp"

// The system beep of the searches. It does nothing until the program points it elsewhere (the
// desktop at its services' beep); nullptr goes back to doing nothing.
using FuncionPitido = void (*)();
void instala_pitido_motor(FuncionPitido funcion);
void pitido_motor();

// Admissible depths for the curvature `kappa` (1/m; 0 is taken as 1e-10) and the angle `alfa`:
// xc, the depth at which the compression pivot is reached, and xt, that of the tension pivot, both
// on the z axis and narrowed by 0.000001 at each end; for kappa > 0, xt < xc. A branch that never
// limits gives +-1e10. The found flags are false when no part can be the pivot without another
// part passing its own failure strain, and both are false when the pivots cross. A vertical
// neutral axis (|cos alfa| <= 1e-20) beeps, shows "Error en "determina_xmin_xmax" cos(alfa)=0" and
// leaves the depths in the rotated frame. A missing compression pivot is logged unless
// `registra_fallo` is false: the failure-plane search probes curvatures beyond the admissible ones
// on purpose, and those probes are no failure.
void determina_xmin_xmax(const seccion& sec, const ecuaciones& leyes, double kappa, double alfa,
                         double& xc, bool& encontrado_c, double& xt, bool& encontrado_t,
                         bool registra_fallo = true);

// Smallest and largest depth of every part (1..num_partes; entry 0 unused) in the frame turned by
// the angle of the neutral axis: all that the range search reads of the section's geometry. A
// search that probes many curvatures of one section and angle works them out once
// (extremos_partes) and hands them to every range search; the results are those of the range
// search that works them out itself. More parts than the record holds throw.
struct ExtremosZ {
  double zmin = 10000.0;
  double zmax = -10000.0;
};
using ExtremosPartes = std::array<ExtremosZ, kMaxPartes + 1>;
void extremos_partes(const seccion& sec, double alfa, ExtremosPartes& e);
void determina_xmin_xmax(const seccion& sec, const ecuaciones& leyes, const ExtremosPartes& ext,
                         double kappa, double alfa, double& xc, bool& encontrado_c, double& xt,
                         bool& encontrado_t, bool registra_fallo = true);

// The scale of a section's small lengths: 1 for a section 1 cm deep or more, its depth over 1 cm
// below. The tolerances of the searches (lengths, curvatures, forces, moments) are set for sections
// of ordinary size; a tiny section has them shrunk by this scale to its own size (lengths as the
// scale, curvatures as its inverse, forces as its square, moments as its cube), so that it is
// searched as a scaled copy of itself at 1 cm would be. A section without depth has the scale 1.
double escala_seccion(double canto);
// The depth spanned by the extremes of the active parts (0 without any).
double canto_partes(const seccion& sec, const ExtremosPartes& ext);
// The same for a section, from its outline (the same at every angle but for its turn; taken at 0).
double escala_seccion(const seccion& sec);

// The depth x at which the plane (kappa, x, alfa) carries the axial force N (kN), found by false
// position between the two pivots. `zg` is only written to the log. `ok` is false when N lies
// outside the forces of the two pivots (the system beeps; the depth returned is then the pivot
// nearer to N), when the search does not settle within its iteration bound, or when the final
// residual exceeds 1 kN (for a section under 1 cm deep, that times the square of its scale).
double determina_xm(const seccion& sec, const ecuaciones& leyes, double alfa, double kappa,
                    double zg, double N, bool& ok);
