#pragma once
// St Venant torsion constant J of a cross-section: the T = G J theta' of uniform torsion, for the
// bars of the frame model.
//
// Units: coordinates in m, J in m4. Axes as the section holds them (y, z); the value depends
// neither on the origin nor on the direction of z.
//
// What counts follows the section's other properties (area, centroid, second moments):
// - the active parts; an inactive part adds nothing;
// - every outline by its points 1..num_puntos as they stand: polygons 'X' (a plate is a thin
//   polygon), trapezoid stacks 'T', circles 'C' and rings 'A' by the outline their point
//   generation has left (a circle is the polygon of its sides), holes 'H', and any other kind
//   that holds points; an outline is closed from its last point back to its first (the section
//   file repeats the first point at the end; an outline that does not is closed all the same);
// - each part weighs r = E(part) / E(part 1), its law's modulus over that of the law of part 1;
//   the shear moduli are taken in the same ratio (one Poisson ratio for every material), so the
//   result is homogenised to part 1's material: G1 J is the section's torsional stiffness;
// - parts add where they overlap, each by the order of its points, as the area sums take them:
//   run one way a part adds its weight, run the other way it takes it away, which is how a hole
//   empties the solid under it. The section's own direction is that of its total homogenised
//   area, so a section drawn the other way round has the same constant. Where the weights add up
//   to zero or less (kPesoNuloTorsion of the largest weight) the section is void: no shear flows
//   there and no shear crosses it;
// - the bars ('P', 'p', 'f') are left out: a bar's own constant, pi d^4 / 32, is negligible beside
//   that of the section that holds it;
// - a closed cell carries its shear flow round it and separate pieces add their own constants:
//   both come out of the solution, with no rule of their own.
//
// Method: the warping function w of the section with the free-boundary Saint-Venant problem
//   integral of r grad(w).grad(v) dA = integral of r (z dv/dy - y dv/dz) dA  for every v,
//   J = integral of r (y^2 + z^2 + y dw/dz - z dw/dy) dA = Ip(r) - integral of r |grad w|^2 dA,
// about the section's homogenised centroid, each separate piece with its own free constant. It
// is solved by finite elements of six nodes (quadratic triangles) on a constrained Delaunay mesh
// of the outlines (CGAL), first sized from the section's extent and its area over its perimeter
// (about half the thickness of a thin wall), then refined with the size halved, level by level,
// until two successive values differ by less than kToleranciaTorsion. The warping of a thin wall
// is nearly quadratic across and along it, so thin walls need no finer mesh than stocky parts.
// The finite-element value lies above the exact one and comes down to it as the mesh is refined.
//
// The value of a section is worked out once: it is kept for the rest of the run under the
// outlines and weights it was computed from, so the same section read again (once per load
// hypothesis, or in another structure) is not solved again, and a section changed in any point or
// law is.
//
// Failures throw ErrorCalculo with the user's message: a modulus of 0 for part 1's law (division
// by zero, as the other properties), a coordinate that is not a finite number, a section whose
// mesh would pass kMaxTriangulosTorsion triangles before the value settles (features far smaller
// than its extent), and outlines that cross or touch one another in clusters too fine for the
// mesher (hundreds of crossings nearly at one point). A section without area (no outline, or all
// void) gives 0.

#include "section/registros.hpp"

// Relative change of J between two successive halvings of the mesh at which the value is taken.
// The error left in the finer value is then at most two thirds of that change (at a re-entrant
// corner the error falls 2.5 times per halving, elsewhere far faster), so under 0.35 %: well
// inside what a frame analysis needs of a torsion constant.
constexpr double kToleranciaTorsion = 0.005;

// Largest mesh (triangles) the refinement may reach: some seconds and half a gigabyte for the
// solution of the finest level. The sections of the suite's examples and tables need 1000 to
// 20000.
constexpr int kMaxTriangulosTorsion = 250000;

// Weight under which (relative to the largest part weight) a region is void.
constexpr double kPesoNuloTorsion = 1e-9;

// Torsion constant (m4) of the section record with its laws, homogenised to the law of part 1.
double constante_torsion_seccion(const seccion& sec, const ecuaciones& leyes);

// Number of numerical solutions made since the start or the last reset (an answer from the kept
// values is not one).
long numero_soluciones_torsion();
// Forgets the kept values and the count.
void reinicia_torsion_seccion();
