#pragma once
// Small drawing primitives of the abutment sheets: where a dimension or cell text stands centred
// between two points, the level marks (a triangle 0.1 wide and 0.05 high, a leader and a short
// leg) with a setting-out label, a caller's label or none, and the pair of axis-end marks with a
// label on layer EJES. They write into the sheet's open entity file through the shell's writers.
//
// Conventions:
//   - Coordinates and every size in drawing units (metres of the structure), y up; the sizes do not
//     depend on the text heights or on EscalaDibujo. Every LINE has z = 0 at both ends.
//   - Labels longer than 255 characters are cut to their first 255 before they are written.
//   - Text width of a text of height h: 0.9·h·c, c its characters less one when it holds a "."
//     (one, however many points).
//   - The labelled marks write their label with escribe_texto_dxf at the record's altura_texto
//     unscaled (the caller sets it) and leave angulo_texto at 0; the unlabelled mark leaves the
//     record as it was. The EJES routines leave the record on layer EJES with what the shell's
//     axis-end marks leave (rotation 0, height of "Altura 4(título)", colour 0).
//   - No input is validated: any reals are accepted.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Insertion point (x, y) of a horizontal text of height h centred in the box from (x1, y1) to
// (x2, y2): x = x1 + |gx − w| / 2, y = y1 + |gy − h| / 2, with gx = |x2 − x1| and gy = |y2 − y1|
// the box's sides wherever it lies (also across x = 0 or y = 0), w the text width. The x is the
// shell's rule for a horizontal dimension (cotas_dxf.hpp) over the length x2 − x1.
void calcula_posicion_cota_x(const std::string& texto, double h, double x1, double y1, double x2,
                             double y2, double& x, double& y);
// Insertion point of a text rotated 90 degrees (running along y) centred between the two points:
// y = y1 + gy / 2 − w / 2 (below y1 when the text is longer than the gap), x = x1 + |gx − h| / 2.
void calcula_posicion_cota_y(const std::string& texto, double h, double x1, double y1, double x2,
                             double y2, double& x, double& y);

// Level marks with the label above the point: the triangle with its apex on (x, y) and its base
// 0.05 above, the leader up to y + 0.5, the leg from there by s, then the label at (tx, y + 0.5).
// Five LINEs and one TEXT.
//   A1: "A1", s = −0.2, tx = x − 0.65      A3: "A3", s = +0.2, tx = x + 0.25
//   A0: "A0", s = −0.2, tx = x − 0.65      texto_sup: the label, s = +0.2, tx = x + 0.25
void dibuja_marca_A1(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);
void dibuja_marca_A3(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);
void dibuja_marca_A0(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);
void dibuja_marca_nivel_texto_sup(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                                  double x, double y);
// Level mark with the label below: the triangle with its base 0.05 below the point, the leader
// down to y − 0.6, the leg to x + 0.2 and the label at (x + 0.25, y − 0.75).
void dibuja_marca_nivel_texto_inf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                                  double x, double y);
// Level mark without label: the triangle of the marks above (base at y + 0.05), the leader from
// (x, y) to (x, y_rotulo) (written even when of zero length) and the leg to (x_fin, y_rotulo).
// Five LINEs. (dibuja_marca_nivel of the shell draws the triangle below the point.)
void dibuja_marca_nivel_invertida(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                  double x_fin, double y_rotulo);

// The axis-end marks at (x1, y1) and (x2, y2) with the label at both, on layer EJES; no line
// joins the points. izq: marks on the −x side (dibuja_marcas_extremos_izq); texto: on the +x side
// (dibuja_marcas_extremos_der); sup: on the +y side (dibuja_marcas_extremos_sup).
void dibuja_extremos_ejes_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                              double x1, double y1, double x2, double y2);
void dibuja_extremos_ejes_texto(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2);
void dibuja_extremos_ejes_sup(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                              double x1, double y1, double x2, double y2);
