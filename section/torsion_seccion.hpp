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
// - a hole 'H' empties the outline that holds it whichever way its points run, as in the area
//   sums (contornos_seccion.hpp, sentido_parte), and goes with that outline when it is inactive;
// - each part weighs r = E(part) / E(part 1), its law's modulus over that of the law of part 1;
//   the shear moduli are taken in the same ratio (one Poisson ratio for every material), so the
//   result is homogenised to part 1's material: G1 J is the section's torsional stiffness;
// - parts add where they overlap, each by the order of its points, as the area sums take them:
//   run one way a part adds its weight, run the other way it takes it away (some writers draw
//   voids as solids run against the others). The section's own direction is that of its total homogenised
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
// Bounds: whatever the outlines, the work ends within some seconds and some hundreds of megabytes
// (at the worst 2.5 to 3 s of one core and 150 MB, measured by section/bench/bench_torsion.cpp
// with every core of the machine busy, less on a quiet one, against 5 s and 500 MB allowed; the
// solutions take most of it, some 12 microseconds a triangle and 2.5 ns an operation of the
// factorization on such a machine, the meshes some 6 microseconds a triangle): the crossings
// are counted before they are triangulated (kMaxCrucesTorsion); before each level of refinement
// its triangles are estimated from the level before (kMaxTriangulosTorsion, and
// kMaxTriangulosTotalesTorsion for the meshes solved together), and the refinement stops as soon
// as it passes them; each factorization is measured before it is computed
// (kMaxEntradasFactorTorsion, kMaxOperacionesTorsion for all of them). Between levels the user's
// request to stop (common/avisos.hpp) ends the run with DetencionPedida.
//
// The value is a finite positive number of m4 or a failure: never 0, negative or not a number.
// Failures throw ErrorCalculo with the user's message, which names the section by its file (in
// the host's form, with its name line, any control byte of either as an escape: designa_seccion)
// or, for a section that was not read from a file, by its name line, and says the cause: a
// modulus of part 1's law that is 0 or not finite (naming that law's file); a coordinate or a
// modulus of another part that is not a finite number; a section without area (no
// outline that encloses area, or all void; an outline whose points all lie on one line encloses
// nothing and is left out); a size (the larger side of the outlines' bounding box) outside
// kTamanoMinimoTorsion .. kTamanoMaximoTorsion; outlines that cross one another more than
// kMaxCrucesTorsion times, or in clusters too fine for the mesher (crossings nearly at one point);
// features too small beside the section's size (an outline some microns thick in a metre, or a
// mesh or a solution past the bounds above: "detalles muy pequeños frente al tamaño de la
// sección", or "lados muy cortos frente al tamaño de la sección" when the outlines' own points
// are a quarter of the mesh or more, as with many round holes of hundreds of sides).

#include <string>

#include "section/registros.hpp"

// Relative change of J between two successive halvings of the mesh at which the value is taken.
// The error left in the finer value is then at most two thirds of that change (at a re-entrant
// corner the error falls 2.5 times per halving, elsewhere far faster), so under 0.35 %: well
// inside what a frame analysis needs of a torsion constant.
constexpr double kToleranciaTorsion = 0.005;

// Bounds of the work (see above; the figures in seconds are of one core with every core of the
// machine busy, measured by section/bench/bench_torsion.cpp). The sections of the suite's examples
// and tables need meshes of 1000 to 20000 triangles, a fifth of these bounds at the most.
//
// Crossings of the outlines' edges (parts that overlap cross a few times each).
constexpr long kMaxCrucesTorsion = 1000;
// Triangles of one mesh: some 0.6 s for its refinement and 1.2 s for its solution (besides the
// factorization's operations below), 130 MB.
constexpr int kMaxTriangulosTorsion = 100000;
// Triangles of all the meshes solved for one section together.
constexpr int kMaxTriangulosTotalesTorsion = 130000;
// Entries of the factor of one mesh's stiffness (12 bytes each).
constexpr double kMaxEntradasFactorTorsion = 15e6;
// Operations of the factorizations of one section together (the sum over the factor's columns of
// their entries squared): some 1.25 s. The meshes of slender parts stay far below it (a few times
// 1e7 for 100000 triangles); those of compact regions with many holes reach it first.
constexpr double kMaxOperacionesTorsion = 5e8;

// Sizes of a section that the solution takes (m): J goes as the fourth power of the size, and
// far outside these it would not be a number of the machine's.
constexpr double kTamanoMinimoTorsion = 1e-30;
constexpr double kTamanoMaximoTorsion = 1e30;

// Weight under which (relative to the largest part weight) a region is void.
constexpr double kPesoNuloTorsion = 1e-9;

// Torsion constant (m4) of the section record with its laws, homogenised to the law of part 1.
// `archivo`: the section file it was read from (system form), for the messages; "" for none.
// `carpeta_materiales`: the folder of the laws' files (system form), for the messages.
double constante_torsion_seccion(const seccion& sec, const ecuaciones& leyes,
                                 const std::string& archivo = "",
                                 const std::string& carpeta_materiales = "");

// Number of numerical solutions made since the start or the last reset (an answer from the kept
// values is not one).
long numero_soluciones_torsion();
// Forgets the kept values and the count.
void reinicia_torsion_seccion();
