/*
 * Places texts between two points and draws level marks and axis-end marks as lines and texts in
 * the sheet's entity file. The labelled level marks facing up share one helper and differ just in
 * label, leg direction and text offset, while the mark facing down and the unlabelled one reuse
 * only the triangle and line helpers. The axis routines set the layer and hand over to the shell's
 * writers. The attribute record is shared with the caller, and the changes made to it here are not
 * undone.
 */
#include "drawings/abutments/marcas_estribo.hpp"

#include <cmath>
#include <string>

#include "common/texto.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// The longest label a TEXT entity of the sheets carries.
constexpr int kMaxCaracteresRotulo = 255;
// Half the width and the height of the level-mark triangle.
constexpr double kMediaBaseMarca = 0.05;

// Width of a text of height h: 0.9·h per character, one character less when it holds a point.
double ancho_texto_marca(const std::string& texto, double h) {
  // For "12.50" at height 0.1 this counts 4 characters, so the width is 0.36.
  const int c = longitud(texto) - (contiene(texto, ".") ? 1 : 0);
  return c * h * 0.9;
}

// copia counts characters from 1, so the cut keeps the start of the label and drops its end.
std::string rotulo_marca(const std::string& texto) {
  return longitud(texto) > kMaxCaracteresRotulo ? copia(texto, 1, kMaxCaracteresRotulo) : texto;
}

void linea_marca(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                 double y2) {
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// The triangle with its apex on (x, y) and its base `lado` above (lado > 0) or below it.
void triangulo_marca(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double lado) {
  // Both branches start at the apex, run counterclockwise and return to it, so the three lines
  // close the triangle. The sign of `lado` alone decides on which side of the point the base lies.
  const double m = kMediaBaseMarca;
  if (lado > 0) {
    linea_marca(f, atrib, x, y, x + m, y + lado);
    linea_marca(f, atrib, x + m, y + lado, x - m, y + lado);
    linea_marca(f, atrib, x - m, y + lado, x, y);
  } else {
    linea_marca(f, atrib, x, y, x - m, y + lado);
    linea_marca(f, atrib, x - m, y + lado, x + m, y + lado);
    linea_marca(f, atrib, x + m, y + lado, x, y);
  }
}

// A mark with its label above: leader 0.5 up, leg s, label at (tx, y + 0.5).
void marca_texto_arriba(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto, double x,
                        double y, double s, double tx) {
  // The label takes its rotation from the record, so an angle left by an earlier text has to be
  // cleared before it is written.
  atrib.AnguloTexto = 0.0;
  triangulo_marca(f, atrib, x, y, kMediaBaseMarca);
  linea_marca(f, atrib, x, y, x, y + 0.5);
  linea_marca(f, atrib, x, y + 0.5, x + s, y + 0.5);
  escribe_texto_dxf(f, rotulo_marca(texto), atrib, tx, y + 0.5);
}

// Must run before the shell's mark routine, which receives the record with this layer already set.
void pon_capa_ejes(Reg_AtribDXF& atrib) {
  atrib.AnguloTexto = 0.0;
  atrib.Capa = "EJES";
}

}  // namespace

void calcula_posicion_cota_x(const std::string& texto, double h, double x1, double y1, double x2,
                             double y2, double& x, double& y) {
  // The shell's overload takes a start and a signed length instead of two points, hence x2 - x1
  // without absolute value.
  x = calcula_posicion_cota_x(x1, x2 - x1, h, texto);
  const double gy = std::fabs(y2 - y1);
  // A gap of 0.5 and a height of 0.2 put the text 0.15 above y1.
  y = y1 + std::fabs(gy - h) / 2.0;
}

void calcula_posicion_cota_y(const std::string& texto, double h, double x1, double y1, double x2,
                             double y2, double& x, double& y) {
  const double gx = std::fabs(x2 - x1);
  const double gy = std::fabs(y2 - y1);
  // For "2.50" at height 0.1 the width is 0.27, so in a gap of 1.0 the text starts at y1 + 0.365.
  // Being rotated, it uses its width along y and its height along x.
  y = y1 + gy / 2.0 - ancho_texto_marca(texto, h) / 2.0;
  x = x1 + std::fabs(gx - h) / 2.0;
}

// The leg points left, so the label starts 0.65 to the left of the point and ends towards it; A3
// has its leg and label on the other side.
void dibuja_marca_A1(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  marca_texto_arriba(f, atrib, "A1", x, y, -0.2, x - 0.65);
}

void dibuja_marca_A3(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  marca_texto_arriba(f, atrib, "A3", x, y, 0.2, x + 0.25);
}

void dibuja_marca_A0(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  marca_texto_arriba(f, atrib, "A0", x, y, -0.2, x - 0.65);
}

void dibuja_marca_nivel_texto_sup(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                                  double x, double y) {
  marca_texto_arriba(f, atrib, texto, x, y, 0.2, x + 0.25);
}

void dibuja_marca_nivel_texto_inf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                                  double x, double y) {
  atrib.AnguloTexto = 0.0;
  // The negative side turns the triangle downwards, to match the leader that follows.
  triangulo_marca(f, atrib, x, y, -kMediaBaseMarca);
  linea_marca(f, atrib, x, y, x, y - 0.6);
  linea_marca(f, atrib, x, y - 0.6, x + 0.2, y - 0.6);
  // The label's insertion point lies 0.15 below the leg, unlike the upper marks, whose label
  // starts level with it.
  escribe_texto_dxf(f, rotulo_marca(texto), atrib, x + 0.25, y - 0.75);
}

void dibuja_marca_nivel_invertida(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                                  double x_fin, double y_rotulo) {
  // No text is written, so the rotation in the record is left alone. The triangle keeps its size
  // whatever the leader's length, and the leader may run up or down depending on y_rotulo.
  triangulo_marca(f, atrib, x, y, kMediaBaseMarca);
  linea_marca(f, atrib, x, y, x, y_rotulo);
  linea_marca(f, atrib, x, y_rotulo, x_fin, y_rotulo);
}

void dibuja_extremos_ejes_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                              double x1, double y1, double x2, double y2) {
  // The layer has to be set before the call, because the marks and their labels are written with
  // this record.
  pon_capa_ejes(atrib);
  dibuja_marcas_extremos_izq(f, atrib, rotulo_marca(texto), x1, y1, x2, y2, 0.0);
}

void dibuja_extremos_ejes_texto(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double x1, double y1, double x2, double y2) {
  pon_capa_ejes(atrib);
  dibuja_marcas_extremos_der(f, atrib, rotulo_marca(texto), x1, y1, x2, y2, 0.0);
}

void dibuja_extremos_ejes_sup(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                              double x1, double y1, double x2, double y2) {
  pon_capa_ejes(atrib);
  dibuja_marcas_extremos_sup(f, atrib, rotulo_marca(texto), x1, y1, x2, y2, 0.0);
}
