#pragma once
// Plain routines over section records and point arrays shared by the older procedural programs and
// the section engine: area moments of one part, rotations and sign changes of point sets, the
// post-processing of a freshly read section (clearing, extremes, turning over, moving the y origin,
// generating the outline of trapezoid, circle and annulus parts) and small text-file helpers with
// their own messages. No state is kept between calls.
//
// A change of the section's coordinates (turning over, moving the origin, centring, rotating)
// moves every part alike, whatever its kind: holes and bars follow the outline that holds them.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "section/registros.hpp"

// The y[1..500] and z[1..500] arrays of a part.
using TPuntosParte = TablaFija<double, 1, kMaxPuntos>;

// Whether a part of this kind is a row of bars ('P') or a single bar ('f'), not an outline.
bool es_barra(char16_t tipo);

// Number of the entries a part holds in y[1..]/z[1..]: its outline points or its bar centres,
// whichever count is larger (a bar part read from a file holds both counts alike), within 0..500.
int puntos_guardados_parte(const parte& p);

// Whether a part of this kind is generated about a centre (yc, zc): a circle 'C' or a ring 'A'.
inline bool es_parte_con_centro(char16_t tipo) { return tipo == u'C' || tipo == u'A'; }

// Applies f(y, z) to every entry every part holds (puntos_guardados_parte): outlines of every
// kind, holes and the bars of every bar kind alike, so that the parts keep their places relative
// to one another whatever the change (a shift, a turn-over, a rotation); and to the centre (yc,
// zc) of a circle or a ring, which stays the centre of its points, so that the part generated
// again stands where its points stand. The top level of a trapezoid stack (ysup) is left as it
// is (the object's DesplazaPuntos moves it with a shift).
template <class F>
void mueve_puntos_seccion(seccion& sec, F&& f) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    parte& p = sec.partes[i];
    const int n = puntos_guardados_parte(p);
    for (int k = 1; k <= n; ++k) f(p.y[k], p.z[k]);
    if (es_parte_con_centro(p.tipo)) f(p.yc, p.zc);
  }
}

// Moment of order (p, q) of one part, the integral of y^p z^q over its area. Bar kinds 'P' and 'f'
// add y^p z^q times the bar area pi d^2/4 for every bar whose z is not -1000; other kinds are
// polygons of points 1..n in order, closed from point n back to point 1 (a repeated closing point
// adds nothing), whose sign follows the order of the points: positive when they run clockwise with
// y to the right and z up (counter-clockwise as drawn with z down). Every edge counts, however
// short: the sums are taken about the part's first point and carried to the origin, so that they
// keep the digits of the part's own size wherever it stands. Fewer than three points enclose
// nothing (0).
double calcula_momento_parte(char16_t tipo, int n, const TPuntosParte& y, double diametro,
                             const TPuntosParte& z, int p, int q);
// The same about the point (y0, z0): the integral of (y - y0)^p (z - z0)^q. About a point near the
// part (its centroid, say) a second moment comes without the loss of digits of taking the moment
// about a far origin and subtracting the parallel-axis term.
double calcula_momento_parte_respecto(char16_t tipo, int n, const TPuntosParte& y,
                                      double diametro, const TPuntosParte& z, int p, int q,
                                      double y0, double z0);
// y[i] z[i+1] - y[i+1] z[i].
double producto_cruzado_arista(const TPuntosParte& y, const TPuntosParte& z, int i);
// C(a, b) as a real.
double coeficiente_binomial(int a, int b);
// x multiplied n times (1 for n <= 0).
double potencia_entera(double x, int n);

// Points 1..n: a' = a cos t + b sin t, b' = -a sin t + b cos t (the axes turned by t).
void gira_ejes_puntos(int n, TPuntosParte& a, double t, TPuntosParte& b);
// Values 1..n change sign.
void cambia_signo_valores(TPuntosParte& valores, int n);
// Points 1..n turned by t about (yc, zc).
void gira_puntos_poligono(int n, TPuntosParte& y, TPuntosParte& z, double yc, double zc, double t);

// Clears a section record before reading.
void inicia_seccion_procedural(seccion& sec);
// Extremes over the points of every part except the bar kinds 'P' and 'f' (start values 10000 and
// -10000).
void calcula_extremos_seccion(const seccion& sec, double& ymin, double& ymax, double& zmin,
                              double& zmax);
// y of the last point, in part and point order over the points 1..num_puntos of every part, whose
// z equals zmin exactly (0 when none does).
double abscisa_en_zmin(const seccion& sec, double zmin);
// z becomes zmax - z for every point and bar of every part (mueve_puntos_seccion).
void invierte_seccion_vertical(seccion& sec);
// Moves the y origin to the last outline point found at the smallest z; every point and bar of
// every part moves.
void desplaza_origen_y_seccion(seccion& sec);
// Outline points of trapezoid-stack (T), circle (C) and annulus (A) parts; other kinds are left
// as they are. An annulus whose area does not fit its outer circle is reported and ends the
// request. `z_hacia_arriba`: the frame the points stand in has z upwards (a "Gen" or "Cir"
// section before the readers turn it over), which sets how circles and rings run.
void genera_puntos_parte_procedural(parte& p, bool z_hacia_arriba);
// The outline points alone, without checks (the callers check and clear first):
// a trapezoid stack from ysup, its widths and depths, closed; sets num_puntos;
void coloca_contorno_trapecios(parte& p);
// a circle of `lados` sides and radius r about (yc, zc) in points 1..lados, closed in lados + 1,
// the first at angle 0 (y = yc + r); a ring: its outer circle, then the inner one run the other
// way from the slit at angle 0, back to the outer start; sets num_puntos = lados + lados_interior
// + 3. Both are solid whatever the section's type: their points run counter-clockwise as drawn
// with y to the right and z upwards when `z_hacia_arriba` (as a "Gen" or "Cir" file gives them,
// which its reader turns over), and as drawn with z downwards otherwise (the frame of every other
// type and of the sections as the engines hold them), so that the area sums
// (calcula_momento_parte) count them positive once the section stands as read.
void coloca_contorno_circulo(parte& p, int lados, double r, double dos_pi, bool z_hacia_arriba);
void coloca_contorno_anillo(parte& p, int lados, int lados_interior, double r, double ri,
                            double dos_pi, bool z_hacia_arriba);

// 0-based position of the first entry 0..n equal to the text; 9999 when none. `alto` is the
// highest index of the list.
int busca_texto_en_lista(std::span<const std::string> lista, int alto, std::string_view texto,
                         int n);
// True when an entry desde..hasta equals the text (false when hasta < desde).
bool texto_en_lista_desde(std::span<const std::string> lista, int alto, std::string_view texto,
                          int desde, int hasta);

// Opens for reading; on failure "No se encuentra el archivo <ruta>" and the request halts.
void abre_lectura_o_termina(TArchivoTexto& f, const std::string& ruta);
// Reads lines until one contains the header; at the end of the file shows
// "Cabecera <header> no encontrada." and returns.
void busca_cabecera_seccion(TArchivoTexto& f, const std::string& cabecera);
// Reads one line split at blanks into words 1..n (more than 80: ErrorRango); the first character
// after the leading blanks, "V" for an empty line.
void lee_linea_palabras_procedural(TArchivoTexto& f, std::string& linea,
                                   std::string& primer_caracter, TCampos& palabras, int& n);
void suprime_blancos_iniciales(std::string& texto);
void suprime_blanco_final(std::string& texto);
// Creates or replaces a file for writing; a failure throws ErrorES.
void crea_archivo_procedural(TArchivoTexto& f, const std::string& ruta);
// Copies lines from the input's position up to (not including) a line whose first word begins
// with "*" or "[", an empty line or the end of the file.
void copia_bloque_hasta_cabecera(TArchivoTexto& entrada, TArchivoTexto& salida);
// The next line that is not a comment (first word beginning with "/"), split at blanks; an empty
// line gives n = 0.
void lee_linea_sin_comentarios(TArchivoTexto& f, int& n, TCampos& palabras);
