#pragma once
// The underpass's plan alignment engine: the Pks of the elements of a plan axis, the point and
// azimuth of an axis (or of a line parallel to it) at a Pk, the crossing of two such lines, and the
// listing of singular points of the plan axes, job.P01.
//
// An axis is a chain of straights and arcs; the clothoid transitions between them are not
// elements: each lies in the Pk gap between two elements, A²/|R| long for every curve side that has
// a clothoid parameter A. Angles in grads, azimuths clockwise from +Y (the direction of azimuth az
// is (sin az, cos az)), a positive radius turns clockwise, a positive offset lies to the right.
//
// The rotation of a local point and the sum of two points are geometry/'s gira_vector and
// suma_vectores; the point of one element is geometry/'s evalua_tramo_eje.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"

// pk_inicio and pk_fin of every element, from the axis's origin Pk. A gap term counts only on the
// side of a curve (two straights in a row meet with no gap). An arc whose chord exceeds its
// diameter is reported in the menu memo and taken as a half circle.
void calcula_pk_elementos_pi(paso_inferior::eje_planta& eje);
// The same for the first n axes of a set, and for both sets.
void calcula_pk_conjunto_pi(std::int32_t n, paso_inferior::TEjesPlantaPi& ejes);
void calcula_pk_planta_pi(std::int32_t n_sup, std::int32_t n_inf,
                          paso_inferior::TEjesPlantaPi& ejes_sup,
                          paso_inferior::TEjesPlantaPi& ejes_inf);

// The point and azimuth (grads, not reduced to 0..400 on an arc) at distance s from the element's
// start. A negative s or one beyond the element's length extends it.
void evalua_elemento_planta_pi(const paso_inferior::elemento_planta& e, double s, double& x,
                               double& y, double& az);

// Local clothoid coordinates at arc length L from the point of infinite radius (x along the
// tangent there) and the tangent angle tau (grads): geometry/'s calcula_clotoide, the Fresnel
// integrals. A is taken by its absolute value; a zero A or a length of 0 or less gives the origin.
void calcula_clotoide_pi(double A, double L, double& xc, double& yc, double& tau);

// The point and azimuth (grads) of the axis at Pk. In a transition gap the point lies on the
// clothoid; between two arcs both joined through clothoids, on the exit clothoid up to the point
// of infinite radius and on the entering one after it. Before the first element or beyond the
// last one, the element is extended.
void evalua_eje_planta_pi(const paso_inferior::eje_planta& eje, double pk, double& x, double& y,
                          double& az);

// The point at Pk moved by `desplazamiento` normal to the axis (positive to the right), and the
// axis's azimuth there.
void calcula_punto_desplazado_pi(const paso_inferior::eje_planta& eje, double pk,
                                 double desplazamiento, double& x, double& y, double& az);

// The crossing of axis A offset by d_a with axis B offset by d_b, by subdividing both Pk ranges
// into 2, 3, then 4 chords and narrowing the range of the crossing chords (to 0.0001, in at most
// 50 passes, or as many as axes of that length need). The Pks are the midpoints of the final ranges; the points and azimuths are the offset
// points of each axis there, also when the crossing is not found.
struct cruce_ejes_pi {
  bool encontrado = false;
  double pk_a = 0.0, x_a = 0.0, y_a = 0.0, az_a = 0.0;
  double pk_b = 0.0, x_b = 0.0, y_b = 0.0, az_b = 0.0;
};
cruce_ejes_pi interseca_ejes_pi(const paso_inferior::eje_planta& eje_a, double d_a,
                                const paso_inferior::eje_planta& eje_b, double d_b);

// The crossing (x, y) of chords (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4): true when their slopes
// differ and the point lies in both chords' closed bounding boxes.
bool interseca_segmentos_pi(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& x, double& y);
// True when (x, y) lies in the closed bounding box of (x1, y1)-(x2, y2).
bool punto_en_rectangulo_pi(double x1, double y1, double x2, double y2, double x, double y);

// job.P01: reads the upper and lower plan axes afresh and writes their pages (nothing when there is
// no axis).
void genera_listado_planta_pi(const std::string& obra, const std::string& carpeta);
// The pages of the first n axes of one set ("Eje sup no. " or "Eje inf no. " before each name).
void escribe_listado_planta_pi(TArchivoTexto& f, const std::string& obra, std::int32_t n,
                               const paso_inferior::TEjesPlantaPi& ejes, bool superior);
