#pragma once
// The labels of a bar position drawn in its own shape or as a distribution line: the description
// text (how many bars of which diameter, or which diameter at which spacing), the position mark
// (number, piece letter and code inside a small circle), the four point labels with arrowhead,
// leader and shoulder, the label on a segment, the label along a leg, the length written along a
// segment and the arrow mark at the end of a distribution line.
//
// Sizes, colours and words come from the settings store AjustesDXF, read at every call; sizes of
// the point labels, the shape label and the length text are multiplied by EscalaDibujo. Every
// entity goes through the writers of entidades_dxf.hpp with the caller's record, whose colour,
// text height and text angle are left as the last entity set them (the left-hand point labels
// also leave its layer on "flechas"). Nothing is validated: a setting or an S1/S2 text that is
// not a number throws the conversion error of convierte_real_sistema to the caller.

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// ---- Texts ----

// The stirrup prefix of a shape code ("C", "1C", "2C", "1U", "2U" in either case): the count and
// the word of Edit488 (closed) or Edit490 (open); the code is then emptied. Any other code gives
// "" and stays as it is.
std::string prefijo_cerco(std::string& codigo);

// The description text: prefix + "Ø" + PHI1 + word + spacing (+ "+Ø" + PHI2 + word + spacing when
// S2 >= 0) when S1 > 0, else N1 + prefix + "Ø" + PHI1. The word is Edit491; the spacings (cm, in
// the general real format) are written only when CheckBox2 is checked. `codigo` is emptied for a
// stirrup code, as prefijo_cerco does.
std::string texto_descripcion_barra(const std::string& phi1, const std::string& s1,
                                    const std::string& n1, const std::string& phi2,
                                    const std::string& s2, std::string& codigo);

// The position mark: the number, the piece letter when there are several pieces, then a blank and
// the code — always when `siempre_codigo`, else only for a non-empty code.
std::string texto_marca_posicion(int posicion, const std::string& letra, int piezas,
                                 const std::string& codigo, bool siempre_codigo);

// Width estimate of a text of height `altura`: n·h when it holds a ".", else (n + 1)·h·0.9
// (n characters).
double ancho_estimado_texto(const std::string& texto, double altura);

// ---- Point labels: arrowhead at (x0, y0), leader, shoulder, description and circled mark ----
// `direccion` is accepted and not used (callers pass the leg direction); N2 is not used either.

// The point label of the side chosen by `arriba` and `izquierda`, with its text height multiplied
// by `factor_texto` (the texts and the mark move with it; the leader, arrowhead and circle keep
// their sizes).
void dibuja_marca_posicion_lado(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                double x0, double y0, const std::string& n1,
                                const std::string& phi2, const std::string& s2,
                                Reg_AtribDXF& atrib, int posicion, const std::string& letra,
                                int piezas, const std::string& codigo, bool arriba, bool izquierda,
                                double factor_texto);

// The point label of one side at the text height as set, in the callers' form.
template <bool Arriba, bool Izquierda>
void dibuja_marca_posicion_esquina(TArchivoTexto& f, const std::string& phi1,
                                   const std::string& s1, double x0, double y0,
                                   double /*direccion*/, const std::string& n1,
                                   const std::string& phi2, const std::string& s2,
                                   const std::string& /*n2*/, Reg_AtribDXF& atrib, int posicion,
                                   const std::string& letra, int piezas,
                                   const std::string& codigo) {
  dibuja_marca_posicion_lado(f, phi1, s1, x0, y0, n1, phi2, s2, atrib, posicion, letra, piezas,
                             codigo, Arriba, Izquierda, 1.0);
}
inline constexpr auto dibuja_marca_posicion_arriba_derecha =
    &dibuja_marca_posicion_esquina<true, false>;
inline constexpr auto dibuja_marca_posicion_abajo_derecha =
    &dibuja_marca_posicion_esquina<false, false>;
inline constexpr auto dibuja_marca_posicion_arriba_izquierda =
    &dibuja_marca_posicion_esquina<true, true>;
inline constexpr auto dibuja_marca_posicion_abajo_izquierda =
    &dibuja_marca_posicion_esquina<false, true>;

// ---- Segment label ----

// The generator of the segment label's anchor: each call gives a whole number 0 … 99; draws are
// repeated until one falls in 1 … 9. By default a generator seeded once from the clock.
using GeneradorMarcaTramo = std::function<int()>;
// Replaces the generator (tests seed it); an empty function restores the default one.
void fija_generador_marca_tramo(GeneradorMarcaTramo generador);

// The label of a bar drawn as the segment (x1, y1)–(x2, y2): on a horizontal or vertical segment
// at 1/r of it from its lower or left end (r from the generator), on an inclined one at its
// midpoint; nothing for a one-point segment or for S1 exactly "0". Sizes in drawing units, not
// scaled.
void dibuja_marca_posicion_tramo(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                 double x1, double x2, double y1, double y2, double direccion,
                                 const std::string& n1, const std::string& phi2,
                                 const std::string& s2, const std::string& n2, Reg_AtribDXF& atrib,
                                 int posicion, const std::string& letra, int piezas,
                                 const std::string& codigo);

// ---- Along a leg ----

// The shape label written along the leg (x1, y1)–(x2, y2), reading left to right, on its left
// side; with `con_longitud` the word of Edit492 and `total` follow the description. With
// `signo_mas` the first diameter sign of the description reads "+Ø"; `factor_texto` multiplies
// the text height as for the point labels.
void dibuja_marca_forma_barra(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                              double x1, double x2, double y1, double y2, double direccion,
                              const std::string& n1, const std::string& phi2,
                              const std::string& s2, const std::string& n2, Reg_AtribDXF& atrib,
                              int posicion, const std::string& letra, int piezas,
                              const std::string& codigo, std::string& total, bool& con_longitud,
                              bool signo_mas = false, double factor_texto = 1.0);

// `texto` written unchanged along the segment, centred on its midpoint, on the other side of the
// leg from the shape label; leaves the record with colour Edit462 and text angle 0.
void escribe_longitud_tramo(double& x1, double& y1, double& x2, double& y2, std::string& texto,
                            TArchivoTexto& f, Reg_AtribDXF& atrib);

// ---- Arrow mark ----

// Two barbs opening backwards at 25° from a line arriving at (x, y) in direction `a`, and two
// strokes along direction `b`, length Edit459, drawn with the shared record AtributosDXF.
void dibuja_flecha_distribucion(TArchivoTexto& f, double& no_usado1, double& no_usado2, double& x,
                                double& y, double& a, double& b);
