#pragma once
// Small numerical routines shared by the engines and windows: table interpolation, plane geometry,
// three-component vectors, a cubic solver, weighted statistics and the elementary minimum,
// maximum, sign and parity helpers. None keeps state between calls.

#include <span>
#include <vector>

#include "common/tabla.hpp"

// Tables (x values, y values of equal length). Both sort the caller's arrays by x in place first.
// An empty table gives 0.
double interpola_tabla(TReales& x, TReales& y, double xv);
double busca_escalon_tabla(TReales& x, TReales& y, double xv);

// For a point already known to lie on the segment's line: whether it lies within the segment.
bool punto_en_segmento(double x, double y, double x1, double y1, double x2, double y2);
// Crossing of segment (x1,y1)-(x2,y2) with (x3,y3)-(x4,y4). The crossing of the two lines is
// written to (x, y) whenever it is computed, also when the result is false.
bool interseccion_segmentos(double& x, double& y, double x1, double y1, double x2, double y2,
                            double x3, double y3, double x4, double y4);
// Load factor of the point (X, Y) against a polyline: |(X, Y)| over the distance to where the ray
// through the point crosses the polyline (9999 when that distance is not above 0, 0 without a
// crossing). The vertices are the records in order; `campo_x` and `campo_y` are field indices
// (from 0) of each record.
double factor_diagrama_interaccion(int campo_x, int campo_y,
                                   const std::vector<std::vector<double>>& registros, double X,
                                   double Y);

double distancia_puntos(double x1, double y1, double x2, double y2);
double distancia_dos_puntos(double x1, double y1, double x2, double y2);
// tan a, or 1e10 when |cos a| is at most 1e-6.
double tangente_segura(double a);
// Angle of the vector (x, y) in radians, 0 to 2 pi (0 for the null vector).
double angulo_vector(double x, double y);
// The drawing programs' direction of (dx, dy) in radians: as angulo_vector, except that straight
// down gives -pi / 2 (callers take a negative direction as "pointing down").
double calcula_angulo_vector(double dx, double dy);

// Three-component vectors (TReales of 3: a shorter array throws ErrorRango). A length whose
// squares reach 1e30 is given as 3e30.
double modulo_vector(double x, double y, double z);
double modulo_vector_reales(const TReales& v);
// p / |p| as a new three-component vector (all zeros when |p| is 0).
void vector_unitario(const TReales& p, TReales& v);
void producto_vectorial(double& x, double& y, double& z, double p1, double p2, double p3,
                        double q1, double q2, double q3);
void producto_vectorial_reales(const TReales& p, const TReales& q, TReales& r);
double producto_escalar(double p1, double p2, double p3, double q1, double q2, double q3);
double producto_escalar_reales(const TReales& p, const TReales& q);

// A real root of x^3 + c x^2 + b x + a = 0: Cardano's formula when there is one real root, else
// bisection on [0, cota].
void raiz_cubica_cardano(double& raiz, bool& encontrada, double c, double b, double a,
                         double cota);

// Weighted statistics; without `usa_pesos` every weight is 1. The weights must be at least as
// many as the values (ErrorRango otherwise). A zero sum of weights gives 0 results.
double media_ponderada(std::span<const double> valores, std::span<const double> pesos,
                       bool usa_pesos);
// Errors e = segundos - primeros: weighted mean, standard deviation and root mean square.
void calcula_errores_ponderados(std::span<const double> primeros, std::span<const double> segundos,
                                std::span<const double> pesos, double& media, double& desviacion,
                                double& media_cuadratica);
// Weighted least squares line y = ordenada + pendiente x, with its correlation coefficient r.
void regresion_lineal_ponderada(std::span<const double> x, std::span<const double> y,
                                std::span<const double> pesos, double& ordenada,
                                double& pendiente, double& r, bool usa_pesos);

// Each group of programs calls its own copy; the three of each kind are identical.
double maximo_real(double a, double b);
double maximo_real_zir(double a, double b);
double maximo_de_dos(double a, double b);
double minimo_real(double a, double b);
double minimo_real_zir(double a, double b);
double minimo_de_dos(double a, double b);
// 1 when x is 0 or more, -1 otherwise.
int signo(double x);
bool es_par(int n);
