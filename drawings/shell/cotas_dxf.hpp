#pragma once
// The linear dimensions of the drawing programs: two extension lines, the dimension line, a
// 45-degree tick at each end and the value text, written into an open DXF entity file through
// the entity writers. Drawing units are metres.
//
// Every size comes from the dimension settings of the DXF settings store, read again at every
// call ("AV_0" Edit414 … "AV_3" Edit418, "SP_0" Edit417, "ALT_0" Edit419, "CLR_0" Edit420,
// "CLR_1" Edit421, "CLR_T" Edit422, "Acotado en centímetros" CheckBox1), converted with the
// locale-dependent conversions (a text that is not a number throws ErrorConversion out of the
// call, some entities may already be written) and multiplied by EscalaDibujo. Row n (1 nearest
// to the object) lies SP_0·s + (n − 1)·0.3·s from the reference line.
//
// The value text is L with two decimals, or with "Acotado en centímetros" ticked L × 100 rounded
// halves to even without decimals; the `_texto` members write the caller's text instead. A length
// of 0.5 or more puts the text along the dimension line, a shorter one beside it.
//
// The attribute record is left changed: text height h, the last rotation set (0 or 90, θ for the
// inclined bar), colour 0. The layer is the one the caller put in it.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// The centring rules of a dimension text of height h (c′ its characters, less one when it holds a
// "."). Along a horizontal dimension from X to X + L: X + |D − 0.9·h·c′| / 2 with D = |L|, the
// width spanned wherever the dimension lies (also across x = 0). Along a vertical dimension from
// Y down to Y − L: (Y − L) + |L| / 2 − 0.45·h·c′.
double calcula_posicion_cota_x(double X, double L, double h, const std::string& texto);
double calcula_posicion_cota_y(double Y, double L, double h, const std::string& texto);

// The vertical stretch from (X, Y) down to (X, Y − L), dimensioned on the left of X.
// The two leading and the two trailing reals play no part.
void acota_vertical_izq(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                        double Y, double, double, int fila);
void acota_vertical_izq_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                              const std::string& texto, double L, double X, double Y, double,
                              double, int fila);

// The vertical stretch from (X, Y) down to (X, Y − L), dimensioned on the right of X.
void acota_vertical_der(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                        double Y, double, double, int fila);

// The horizontal stretch from (X, Y) to (X + L, Y), dimensioned above Y.
void acota_horizontal_sup(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                          double Y, double, double, int fila);
// The caller's text, never rotated.
void acota_horizontal_sup_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                                const std::string& texto, double L, double X, double Y, double,
                                double, int fila);

// The horizontal stretch from (X, Y) to (X + L, Y), dimensioned below Y.
void acota_horizontal_inf(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib, double L, double X,
                          double Y, double, double, int fila);
// The caller's text, never rotated.
void acota_horizontal_inf_texto(TArchivoTexto& f, double, double, Reg_AtribDXF& atrib,
                                const std::string& texto, double L, double X, double Y, double,
                                double, int fila);

// The length L of the bar from (x1, y1) to (x2, y2), dimensioned below it as a horizontal
// dimension whose offsets shrink with the cosine of the bar's direction; drawn with the shared
// record AtributosDXF. The points are taken left to right whatever their order (the caller's
// values are not changed).
void acota_barra_inclinada(TArchivoTexto& f, double x1, double y1, double x2, double y2, double L,
                           int fila);
