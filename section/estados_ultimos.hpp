#pragma once
// Ultimate states of a cross-section: the failure plane and ultimate curvature under an axial
// force, the ultimate moment about the homogenised centroid, the axial force that together with a
// moment brings the section to failure, the ends of the interaction diagram, the moment at a
// curvature, the curvature for a moment and the axial forces of nearly uniform strain planes.
//
// A section fails when its strain plane reaches the admissible limit of the neutral-axis search
// (eje_neutro.hpp): the extreme fibre of some part at the last strain of a failure branch of its
// law, with no other part beyond its own. At a given angle the failure planes form one closed
// curve in (N, M), the boundary of the interaction diagram: from the largest tension any failure
// plane carries (its end on the tension side) to the largest compression (its end on the
// compression side) in one sense of bending, and back in the other; along each half N changes
// steadily, and both halves meet at the ends, at the moment about the centroid of the limit
// uniform plane (not 0 for a section with bars off its centroid or with imposed strains). On the
// compression side the diagram goes no further than the uniform compression capacity (the nearly
// uniform plane of calcula_axil_uniforme_seccion, p = -99: the concrete's limit in uniform
// compression, -0.002 up to C50): where the failure planes reach beyond it, the diagram is cut
// there, between the moments of both halves at that force. The ultimate moment at N is the point
// of the half of its sense at N; the axial force under a moment M is where the diagram's boundary
// first meets M coming from the end of the side asked. Every search and drawing takes the diagram
// so: no force beyond its ends is a result.
//
// Units and signs of the engine: kN, kN m, 1/m, m, rad, compression negative. The sense s of
// bending (+1 or -1) is the sign of the curvature sought.
// Moments about the centroid are taken about the axis through the homogenised centroid (yg, zg)
// parallel to the neutral axis: M + d N, with M about the neutral axis and d the distance across
// it from that axis to the neutral axis, x cos alfa - (zg cos alfa - yg sin alfa) (x - zg at
// alfa = 0), so that a section turned by one of its symmetries gives the same moment. Results
// do not depend on where the section's origin stands. The section record and the laws are only
// read. No operation shows a message: failures are the ok flags and the log lines of the
// neutral-axis search.
//
// The failure-plane searches (and so the ultimate moments and the axial searches built on them)
// remember, per thread and for the last few sections met, the planes they have worked out: the
// points of a diagram or the stations of a member share them, and every result is exactly the one
// a first search gives. A section is recognised by an image of every field of its parts and of the
// laws they use that the engine reads, formed at each request (estados_ultimos.cpp): a section or
// law changed in place is a new section to the memory, so no caller has anything to invalidate.
//
// estados_ultimos.cpp holds the failure-plane searches, the curve's points and ends and the
// searches on it; planos_uniformes.cpp the nearly uniform planes of the axial capacities; the
// section object's wrappers and its radial point are in resistencia_seccion.cpp.

#include <functional>

#include "section/registros.hpp"

// How a search of an ultimate force ended: the force found; no force meets the condition (a moment
// that no axial force on the side asked lets the section carry, an axial force beyond what the
// section carries at any curvature); or the search did not settle within its bound. Only a force
// found is a result: the value a search returns otherwise is its last trial.
enum class ResultadoBusqueda { encontrado, sin_solucion, sin_convergencia };

// Whether the section has failure planes at all: some active part's law ends a branch at a failure
// strain. Without one (linear laws without an end, say) every search of an ultimate state finds no
// solution.
bool seccion_con_rotura(const seccion& sec, const ecuaciones& leyes);

// Forgets the planes remembered on this thread: the next search of any section starts as the
// first one does (a timing of first requests clears it before each).
void olvida_planos_rotura();

// The failure plane for N in the sense s: returns 0.999 of its curvature, with the depth `x` of
// the failure plane itself. `ok` is false when the search does not settle within 200 steps, when
// N lies beyond what the section carries at any curvature, or when no curvature of the sense has
// an admissible range of depths (curvature 0 and the centroid's depth then).
double calcula_plano_rotura_seccion(const seccion& sec, const ecuaciones& leyes, int s, double alfa,
                                    double N, bool& ok, double& x);

// Ultimate curvature for N in the sense s (0.999 of the failure plane's), whether the failure
// plane was found, and the depth of the failure plane.
double calcula_curvatura_ultima_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                        double alfa, double N, bool& ok, double& x);

// Ultimate moment about the centroid for N in the sense s: the moment of the failure plane that
// carries N, on the chord of the failure curve between the two planes the search ends between
// (its axial force N itself). Only what the rounding of the sums leaves of a moment of nothing (a
// result below 1e-9 of N times the section's depth) is given as 0; every moment a failure plane
// carries is given, near the ends of the curve too, and with either sign (near an end of the curve
// of a section whose halves meet off M = 0, the moment of one sense may have the other sign). The
// moment of an N without a failure plane, or beyond the uniform compression capacity, is 0.
double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N);
// The same, saying whether N has a failure plane: sin_solucion when N lies beyond what the
// section carries (beyond the diagram's compression cut too, or no plane of the sense is
// admissible, or the laws have no failure strain), the 0 returned then being no moment the section
// carries.
double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N, ResultadoBusqueda& resultado);

// Axial force on the tension side (`traccion`) or on the compression side that, together with the
// moment M about the centroid, brings the section to failure: the largest force of that side at
// which the section carries M, where the boundary of the interaction diagram meets M coming from
// the end of the curve on that side (for plain concrete under a compression, the compression
// capacity under M, not the least compression that carries it). M = 0 is no exception: the force
// is where the diagram meets M = 0, which for a section whose halves meet off M = 0 may lie short
// of the end (and for a symmetric section is the end itself: in compression the uniform capacity).
// A moment on the cut at the uniform compression capacity gives that capacity. p is not read: the
// diagram's end is that of the default plane.
// `resultado` is sin_solucion when no axial force on that side gives M (the moment lies beyond the
// largest one the section carries on that side, or the section has no failure plane) and
// sin_convergencia when the search did not settle within its iteration bound; the force of the
// largest moment found, or the last estimate, is returned then. `encontrado` is true for a force
// found.
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, ResultadoBusqueda& resultado);
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, bool& encontrado);
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M);

// The end of the interaction diagram at the angle alfa on the tension (`traccion`) or compression
// side: N the largest force of that side any failure plane carries, M_mas = M_menos the moment
// about the centroid it carries there (where both senses meet); on the compression side, when
// that force lies beyond the uniform compression capacity (calcula_axil_uniforme_seccion, p =
// -99), N is that capacity, where the diagram is cut, and M_mas and M_menos the moments of the
// positive and the negative sense's halves at it (the cut runs between them). False when the
// section has no failure plane of small curvature (N and the moments are then 0).
bool calcula_extremo_diagrama_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                      double alfa, double& N, double& M_mas, double& M_menos);

// The axial capacity of a nearly uniform plane (alfa = 0: its strain changes by 1e-10 of itself
// over the section, so that the section's turn, its origin and the rounding of its parts' depths
// leave the force alone), the end of the diagram in compression and the axial resistances of the
// checks: in tension a strain of about 0.0099 over the parts that carry tension (the bars, wherever
// they stand); in compression a strain of 1000 / 1001 of `p`, p = -99 being the default: the
// strain to which the concrete (a law that carries in tension less than a fifth of its strength in
// compression, whether or not it carries some) limits a uniform
// compression, -0.002 up to C50 and its law's peak strain above (the least of them with several
// concretes), or, for a section without concrete whose parts all reach the largest stress of their
// laws only beyond -0.002 (bars alone), a strain just past that peak, and -0.002 otherwise. Imposed
// strains count: the strain is that of the governing fibres in total (the concrete's most
// compressed one; the part with the largest imposed strain among those that carry tension), and
// no part is taken past the failure strain of its law.
double calcula_axil_uniforme_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                     double p);

// Golden section over [lo, hi] towards the largest value of f (unimodal there): before each step
// it ends when `basta(f1, f2)` holds for the values at the two inner points, when the interval has
// shrunk to `tolerancia` (a negative one never ends it) or after `max_pasos` steps. Returns the
// inner point of the larger value, that value in `f_mejor`. lo may lie above hi.
double busca_maximo_aureo(const std::function<double(double)>& f, double lo, double hi,
                          double tolerancia, int max_pasos,
                          const std::function<bool(double f1, double f2)>& basta,
                          double& f_mejor);

// Looks over [lo, hi] for a point at which f, concave there, is positive, by golden section
// towards its largest value: it ends at the first such point, when the interval has shrunk below
// `tolerancia`, or after `max_pasos` steps. Returns the point of the largest value met, that value
// in `f_mejor` (not positive when f stays so). lo may lie above hi. The axial and the radial
// searches look with it for a point inside the diagram beyond which their root lies.
double busca_positivo_aureo(const std::function<double(double)>& f, double lo, double hi,
                            double tolerancia, int max_pasos, double& f_mejor);

// A root of f between a and b, where f takes the values fa and fb of opposite signs, by false
// position (Illinois): each step takes the secant's root (the midpoint when fa = fb), keeps the
// end on the other side of the root from it and halves the value kept at an end that stays. It
// ends when `basta(fx, a, b)` holds after a step (fx the value at the new point, a and b the ends
// after it: `encontrado` true) or after `max_pasos` steps (false). Returns the last point (b when
// no step is taken). The axial and the radial searches close in on their roots with it.
double raiz_falsa_posicion(const std::function<double(double)>& f, double a, double fa, double b,
                           double fb, int max_pasos,
                           const std::function<bool(double fx, double a, double b)>& basta,
                           bool& encontrado);

// Moment about the centroid of the plane of curvature `kappa` that carries N; `ok` is that of the
// neutral-axis search.
double calcula_momento_para_curvatura(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double kappa, double N, bool& ok);

// Curvature (and depth `x`) at which the section carries N and the moment M about its centroid.
// When M exceeds the capacity the curvature is 0.99 of the ultimate curvature in the sense of M
// and `ok` is false; `ok` is also false when the search does not settle or its last neutral-axis
// search failed.
double calcula_curvatura_para_momento(const seccion& sec, const ecuaciones& leyes, double alfa,
                                      double M, double N, double& x, bool& ok);

// Axial forces of two nearly uniform strain planes (alfa = 0): Nc at the compression strain
// `eps_c` (< 0), reduced by 1 %, and Nt at 0.9 of the tension
// strain `eps_t` (> 0) over the parts that carry tension; imposed strains count as in
// calcula_axil_uniforme_seccion.
void calcula_axiles_limite_seccion(const seccion& sec, const ecuaciones& leyes, double eps_t,
                                   double eps_c, double& Nc, double& Nt);
