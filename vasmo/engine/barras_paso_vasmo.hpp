#pragma once
// The bars in one step of the frame solution: their global stiffness blocks, the equivalent node
// loads of the step's bar and node loads, and the forces N, V, M of every active bar at its start,
// middle and end sections once the displacements of the step are known.
//
// Local axes of a bar: x from the start node to the end node, y at +90° from x in the global axes,
// the rotation as in the local stiffness (rigideces_vasmo.hpp: the rigid rotation of a bar is
// (0, 0, 1, 0, -L, 1)), forces referred to the reference line of the sections. A transverse load
// p (kinds 3, 5, 6, 10, 11, 20) acts along -y when positive.
//
// Fixed-end actions. A load's actions on a bar fixed at both ends come from the bar cantilevered
// from its start node: the integrals of its section terms (integra_f*) give the free-end
// displacements under the load and the flexibility of the free end, whose inverse gives the end
// forces that annul them; equilibrium gives those of the start node. Bending uses the A/D terms,
// the axial freedom the (I - e S)/D terms, and moments about the reference line carry the axial
// force times e = Bh[1] / Ah[1]. An end release (articulacion_nudo*) condenses the actions with the
// bar's unreleased local stiffness, as the stiffness itself is condensed.
//
// Bar loads (CargasBarra[1..NumBarrasCargadas], load types CargasTipo), by kind:
//   0, 9, 12..19  none;
//   1   imposed strain p1, p2, p3 at the three sections: elongation L (p1 + 4 p2 + p3) / 6;
//   2   imposed curvature p1, p2, p3: end rotations L (p1 + 2 p2) / 6 and -L (2 p2 + p3) / 6,
//       axial end displacements e times them;
//   3   transverse p1 per metre from p3 over a length p4;
//   4   p1 per metre in the global vertical (along -Y): p2 := 90 - α (degrees), transverse
//       p1 sin p2 and axial -p1 cos p2 over the whole bar;
//   5   transverse p1 per metre over the whole bar;
//   6   transverse point force p1 at p3;
//   7   p1 per metre in the global horizontal (along -X): p2 := α, axial -p1 cos p2 and
//       transverse -p1 sin p2;
//   8   axial p1 per metre (along +x) over the whole bar;
//   10  transverse, linear from p1 at p3 to p2 at p3 + p4;
//   11  as 6 (a position within 1e-10 of L is the end node);
//   20  transverse p1 over the first half and p3 over the second, a distributed moment p2 and
//       an axial p4, per metre (the loads generated for a prestressing family).
// A load-type number outside 1..1800 throws ErrorRango; a kind above 20 is ignored.

#include <array>
#include <memory>

#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

// Subintervals of the load integrals over a stretch of a bar (even).
inline constexpr int kSubintervalosCargas = 20;

// Global blocks G = T K Tᵀ of every bar (K of RigidecesBarras, T of TransformacionesBarras), one
// record per bar 1..NumBarras and a spare record; zero blocks for an inactive bar.
extern std::unique_ptr<rigidez_barra> RigidecesGlobalesBarras;

// New global blocks of bars 1..NumBarras from the local list (which must hold them).
void transforma_rigideces_barras();
// The global list freed.
void libera_rigideces_globales();

// Local end actions (start node 1..3, end node 4..6) of the forces the nodes exert on a bar fixed
// at both ends under one load type; zeros for the kinds without load and kinds 1 and 2.
using AccionesExtremos = std::array<double, 6>;
AccionesExtremos acciones_empotramiento(int barra, int tipo_carga);

// CargasPaso zeroed, then the equivalent node loads of the bar loads of the active bars and the
// node loads CargasNudo[1..NumCargasNudo] added (global axes).
void ensambla_cargas_paso();

// Adds to CargasPaso the global end forces K d of bar b for the imposed local end displacements d
// (u1, v1, θ1, u2, v2, θ2) that the bar would take if free.
void suma_cargas_deformacion_impuesta(int b, const AccionesExtremos& d);

// Turns the local end forces f1 (start) and f2 (end) of bar b by its transformation T and adds them
// to the accumulators of its start node (x1, y1, m1) and end node (x2, y2, m2).
void suma_cargas_extremos(int b, const std::array<double, 3>& f1, const std::array<double, 3>& f2,
                          double& x1, double& y1, double& m1, double& x2, double& y2, double& m2);

// AxilPaso, CortantePaso, MomentoPaso of every bar from DesplazamientosPaso and the step's bar
// loads, then the .ESF block when its switch (SalidaResultados[10]) is on. Section 1 holds the end
// forces of the start node with reversed sign, section 3 those of the end node, section 2 the
// forces at mid-length; moments about the reference line, positive from x towards y.
void calcula_esfuerzos_barras();

// Subtracts from the end forces of bar b the forces K d of the imposed local end displacements d.
void resta_esfuerzos_deformacion_impuesta(int b, const AccionesExtremos& d);
