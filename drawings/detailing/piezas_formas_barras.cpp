/*
 * Draws the strokes and value labels of the bar-shape sketches as DXF entities. A drawer first
 * puts its colour into the caller's record and then hands that record to the entity writer, so the
 * record keeps those attributes afterwards. The placed labels work out a starting point from the
 * label's length and pass it to etiqueta_forma, which sets the text attributes and writes the
 * text. Text and length come from the same formatting routine, so a shortened label is still
 * placed correctly.
 */
#include "drawings/detailing/piezas_formas_barras.hpp"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/numeros.hpp"

namespace {

// A whole turn, as the chain converts between degrees and radians.
constexpr double kVueltaEtiquetaForma = 6.283185307179586477;
// The number of characters a label keeps.
constexpr std::size_t kCaracteresEtiquetaForma = 8;
// How far an inclined label is lifted above its segment.
constexpr double kElevacionEtiquetaInclinadaForma = 0.03;

void pon_atributos_linea_forma(Reg_AtribDXF& atrib, int color) {
  atrib.Entero2 = color;
  atrib.Entero7 = color;
}

// Sets the angle along with the height and width factor for each label, so a rotation left in the
// record by an earlier one does not carry over.
void pon_atributos_etiqueta_forma(Reg_AtribDXF& atrib, double angulo) {
  pon_atributos_linea_forma(atrib, kColorCotaForma);
  atrib.AnguloTexto = angulo;
  atrib.AlturaTexto = kAlturaEtiquetaForma;
  atrib.FactorAncho = 1.0;
}

}  // namespace

std::string texto_etiqueta_forma(double valor) {
  std::string texto = formatea_fijo(valor, 2);
  // The cut takes characters from the right, decimals first: 123456.78 has nine characters and
  // becomes "123456.7".
  if (texto.size() > kCaracteresEtiquetaForma) texto.resize(kCaracteresEtiquetaForma);
  return texto;
}

double ancho_etiqueta_forma(double valor) {
  // The decimal point counts as a full character: 12.5 is written "12.50", five characters, 0.40
  // long.
  return kAlturaEtiquetaForma * static_cast<double>(texto_etiqueta_forma(valor).size());
}

void linea_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                       double y2) {
  pon_atributos_linea_forma(atrib, kColorBarraForma);
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

void linea_cota_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                      double y2) {
  pon_atributos_linea_forma(atrib, kColorCotaForma);
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

void arco_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double xc, double yc, double radio,
                      double angulo_inicio, double angulo_fin) {
  pon_atributos_linea_forma(atrib, kColorBarraForma);
  escribe_arco_dxf(f, atrib, xc, yc, 0.0, radio, angulo_inicio, angulo_fin);
}

void circulo_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double xc, double yc,
                         double radio) {
  pon_atributos_linea_forma(atrib, kColorBarraForma);
  escribe_circulo_dxf(f, atrib, xc, yc, 0.0, radio);
}

void etiqueta_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x, double y,
                    double angulo) {
  pon_atributos_etiqueta_forma(atrib, angulo);
  escribe_texto_dxf(f, texto_etiqueta_forma(valor), atrib, x, y);
}

void etiqueta_forma_centrada_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double cx,
                               double y) {
  etiqueta_forma(f, atrib, valor, cx - ancho_etiqueta_forma(valor) / 2.0, y, 0.0);
}

void etiqueta_forma_hasta_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double ex,
                            double y) {
  etiqueta_forma(f, atrib, valor, ex - ancho_etiqueta_forma(valor), y, 0.0);
}

void etiqueta_forma_centrada_y(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x,
                               double cy) {
  // At 90 degrees the text runs along y, so half its length comes off cy and x stays as given.
  etiqueta_forma(f, atrib, valor, x, cy - ancho_etiqueta_forma(valor) / 2.0, 90.0);
}

void etiqueta_forma_inclinada(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x1,
                              double y1, double x2, double y2, bool normaliza) {
  // The arctangent stays within ±90 degrees, so its cosine is not negative and the label advances
  // towards greater x; (x1, y1) must therefore be the left end.
  const double theta = std::atan((y2 - y1) / (x2 - x1));
  double angulo = theta * 360.0 / kVueltaEtiquetaForma;
  // −30 becomes 330, the same direction; the placement below keeps using theta.
  if (normaliza && angulo < 0.0) angulo = 360.0 - std::fabs(angulo);
  const double largo = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // The blank left at either end of the label. From (0, 0) to (3, 4) with value 5, the length is 5
  // and "5.00" takes 0.32, so d is 2.34 and the text starts at (1.404, 1.902). A label longer than
  // the segment makes d negative and overhangs both ends equally.
  const double d = (largo - ancho_etiqueta_forma(valor)) / 2.0;
  etiqueta_forma(f, atrib, valor, x1 + d * std::cos(theta),
                 y1 + d * std::sin(theta) + kElevacionEtiquetaInclinadaForma, angulo);
}
