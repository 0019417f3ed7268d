#pragma once
// Ultimate states of a cross-section: the failure plane and ultimate curvature under an axial
// force, the ultimate moment about the homogenised centroid, the axial force that together with a
// moment brings the section to failure, the moment at a curvature, the curvature for a moment and
// the axial forces of nearly uniform strain planes.
//
// A section fails when its strain plane reaches the admissible limit of the neutral-axis search
// (eje_neutro.hpp): the extreme fibre of some part at the last strain of a failure branch of its
// law, with no other part beyond its own. Units and signs of the engine: kN, kN m, 1/m, m, rad,
// compression negative. The sense s of bending (+1 or -1) is the sign of the curvature sought.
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

#include "section/registros.hpp"

// How a search of an ultimate force ended: the force found; no force meets the condition (a moment
// that no axial force on the side asked lets the section carry, an axial force beyond what the
// section carries at any curvature); or the search did not settle within its bound. Only a force
// found is a result: the value a search returns otherwise is its last trial.
enum class ResultadoBusqueda { encontrado, sin_solucion, sin_convergencia };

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

// Ultimate moment about the centroid for N in the sense s. A result below 0.001 of the moments it
// is formed from is given as 0, and so is the moment of an N without a failure plane; between
// 0.001 and 0.01 of them it is kept when it exceeds ten times the lever times the difference
// between N and the failure plane's own axial force, or 0.1 of the pure-bending moment, and is
// given as 0 otherwise.
double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N);
// The same, saying whether N has a failure plane: sin_solucion when N lies beyond what the
// section carries (or no plane of the sense is admissible), the 0 returned then being no moment
// the section carries.
double calcula_momento_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, int s,
                                      double alfa, double N, ResultadoBusqueda& resultado);

// Axial force on the tension side (`traccion`) or on the compression side that, together with the
// moment M, brings the section to failure: of the forces on that side at which M lies on the
// boundary of the interaction diagram, the one nearest the uniform capacity (for plain concrete
// under a compression, the compression capacity under M, not the least compression that carries
// it). That boundary is the branch of the sense of M unless the moment of the section at its
// uniform capacity (its bars' force about the centroid) already lies beyond M, when it is the
// branch of the other sense.
// With M = 0 the result is the axial capacity of the nearly uniform plane: in tension a strain of
// about 0.0099 over the parts that carry tension (the bars, wherever they stand); in compression
// a strain of about `p` from the highest fibre down, p = -99 being the default, about -0.002 (the
// strain of concrete in uniform compression), or, for a section without concrete whose parts all
// reach the largest stress of their laws only beyond that (bars alone), a strain just past that
// peak. `resultado` is sin_solucion when no axial force on that side gives M (the moment lies
// beyond the largest one the section carries on that side) and sin_convergencia when the search
// did not settle within its iteration bound; the force of the largest moment found, or the last
// estimate, is returned then. `encontrado` is true for a force found.
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, ResultadoBusqueda& resultado);
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M, bool& encontrado);
double calcula_axil_ultimo_seccion(const seccion& sec, const ecuaciones& leyes, bool traccion,
                                   double p, double alfa, double M);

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

// Axial forces of two nearly uniform strain planes (alfa = 0): Nc at about the compression strain
// `eps_c` (< 0) from the highest fibre down, reduced by 1 %, and Nt at about 0.9 of the tension
// strain `eps_t` (> 0) over the parts that carry tension.
void calcula_axiles_limite_seccion(const seccion& sec, const ecuaciones& leyes, double eps_t,
                                   double eps_c, double& Nc, double& Nt);
