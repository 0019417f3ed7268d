#pragma once
// Stress resultants of a cross-section for a plane of strains. The laws are piecewise linear, so
// every part is cut into bands inside which the strain lies on one segment of its law, and each
// band's force and moment follow exactly from its area moments (no fibre discretisation).
//
// Strain plane: curvature `kappa` (1/m), depth `x` (m) at which the neutral axis crosses the z axis
// (y = 0) and angle `alfa` (rad) of the neutral axis to the y axis. The strain of a fibre at the
// point (y, z) of a part is kappa (z' - x cos alfa) + e + k (z - ysup) + predef_curv_y y, with
// z' = -y sin alfa + z cos alfa its depth across the neutral axis, e = predef_eps + def_adic_eps
// and k = predef_curv + def_adic_curv: the part's imposed strain is its own, whatever the angle
// of the plane (for alfa = 0, kappa (z - x) + e + k (z - ysup)). z points downwards; compression
// is negative; with kappa > 0 the fibres above the neutral axis are compressed and the moment is
// positive.
//
// Slender plate parts (es_chapa set, chapa_compacta clear) are integrated over their effective
// outline for the same plane. The geometry of each plate's effective outline is worked out once
// and remembered per thread under everything it depends on (outline, plate dimensions, law
// strength, angle), so a plate or law changed in place is simply prepared afresh. The section
// record and the laws are only read: the caller's records are never changed. Inactive parts
// contribute nothing. A hole 'H' takes its area (and the stresses of its law there) away from the
// outline that holds it, whichever way its points run, and goes with that outline when it is
// inactive (contornos_seccion.hpp, sentido_parte).

#include "section/registros.hpp"
#include "section/rutinas_seccion.hpp"

// Axial force N (kN) of the section for the strain plane.
double calcula_axil_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                      double x, double alfa);
// The axial forces of two planes of one curvature and angle at the depths x1 and x2, each exactly
// as calcula_axil_plano_deformacion gives it, in one pass over the section (what the failure-plane
// search asks at each of its steps: the forces of its two pivot planes).
void calcula_axiles_planos_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                       double x1, double x2, double alfa, double& axil1,
                                       double& axil2);
// Moment (kN m) of the stresses about the neutral axis (the line through (0, x) at angle alfa).
double calcula_momento_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                         double x, double alfa);
// Both of the above in one pass over the section (what the searches call when they need both).
void calcula_esfuerzos_plano_deformacion(const seccion& sec, const ecuaciones& leyes, double kappa,
                                         double x, double alfa, double& axil, double& momento);
// The axial force and the moment (kN m) about the axis parallel to the neutral axis through the
// point (y0, z0), each lever measured from that axis: the moment about a centroid of a nearly
// uniform plane, whose neutral axis lies far away, keeps its precision (the moment about the
// neutral axis plus the force times its distance would lose it between two large terms).
void calcula_esfuerzos_plano_deformacion_respecto(const seccion& sec, const ecuaciones& leyes,
                                                   double kappa, double x, double alfa, double y0,
                                                   double z0, double& axil, double& momento);
// Moment (kN m) of the stresses about the axis normal to the neutral axis through (0, x): the
// resultant's lever arm along the neutral axis times its force. Zero when the resultant lies in
// the plane of bending.
double calcula_momento_transversal_plano_deformacion(const seccion& sec, const ecuaciones& leyes,
                                                     double kappa, double x, double alfa);

// Clips one part, given in band coordinates (u along the neutral axis, v across it), to the band
// inferior < v <= superior.
//  - Bar kinds 'P' and 'f': every bar outside the band gets v = -1000 (absent for
//    calcula_momento_parte); the count is unchanged. A bar exactly on a limit belongs to the band
//    whose upper limit it lies on, so that adjacent bands never both count it.
//  - Any other kind: a closed outline of n points (the last repeating the first) is replaced by its
//    intersection with the band, again closed; n changes. An outline wholly outside gives n = 0.
//    More than 500 points after clipping is a range error.
void recorta_parte_franja(char16_t tipo, int& n, TPuntosParte& u, TPuntosParte& v, double inferior,
                          double superior);

// A rigid motion of a section's points: (y, z) goes to (yy y + yz z + dy, zy y + zz z + dz), the
// matrix a turn, a mirror or both (orthogonal). Units: m.
struct MovimientoRigido {
  double yy = 1.0, yz = 0.0, zy = 0.0, zz = 1.0;
  double dy = 0.0, dz = 0.0;
};
// The moves of the section: a shift; a turn by `angulo` (rad) about (y0, z0) as
// gira_puntos_poligono turns points (y' = y cos a - z sin a, z' = y sin a + z cos a about it).
MovimientoRigido traslacion(double dy, double dz);
MovimientoRigido giro_alrededor(double y0, double z0, double angulo);

// Carries the imposed deformation of part p (predef_eps, predef_curv, predef_curv_y) with its
// points under the motion m, so that every point of the part keeps the imposed strain it had:
// a section moved, centred, turned or mirrored carries what it carried. `ysup_nuevo` is the part's
// ysup after the motion (the top level of a trapezoid stack moves with its points; every other
// kind keeps its value); the part's ysup is not changed here. A uniform imposed strain (no
// curvature) is left exactly as it is. The additional deformations of the analyses (def_adic_*)
// belong to the section as it stands when they are set, and are not moved.
void mueve_deformacion_impuesta(parte& p, const MovimientoRigido& m, double ysup_nuevo);
