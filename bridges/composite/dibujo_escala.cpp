// Drawing in model coordinates on an image, a composite section drawn with its properties, the
// listing margin and separator, and the packer of twelve codes.

#include "bridges/composite/dibujo_escala.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"

// Shared by the drawing calls that take no offsets of their own: dibuja_linea_escala and the
// shorter escribe_texto_escala read both values. The ranges travel as parameters instead, so a
// caller must pass the ranges computed together with the offsets now held here, or the drawing is
// shifted against its scale.
double DesplazamientoX = 0.0;
double DesplazamientoY = 0.0;

namespace {

ui::Punto pixel_modelo(const ui::Image& imagen, double x, double y, double rango_x,
                       double rango_y) {
  return pixel_escala(imagen, x, y, rango_x, rango_y, DesplazamientoX, DesplazamientoY);
}

}  // namespace

// The platform's Round: halves to even.
ui::Punto pixel_escala(const ui::Image& imagen, double x, double y, double rango_x, double rango_y,
                       double desplazamiento_x, double desplazamiento_y) {
  // Both ranges must be nonzero, since a division by zero would give a value that cannot be
  // converted to int. Example: an image 200 wide and 100 high, offsets 2 and 1, ranges 10 and 10,
  // point (3, 1): p_x = 200·5/10 = 100 and p_y = (1 − 2/10)·100 = 80.
  const double w = imagen.Width, h = imagen.Height;
  return ui::Punto{static_cast<int>(redondea_par(w * (x + desplazamiento_x) / rango_x)),
                   static_cast<int>(redondea_par((1.0 - (y + desplazamiento_y) / rango_y) * h))};
}

void calcula_escala_imagen(double& desplazamiento_x, double& desplazamiento_y, double& rango_x,
                           double x_min, double y_min, double x_max, double y_max,
                           double& rango_y, double& relacion, ui::Image& imagen) {
  const double w = imagen.Width, h = imagen.Height;
  // The product is zero when either maximum is zero, and y_max is tested first, so with both at
  // zero the height is derived from the width. The image's size matters only in the two derived
  // cases.
  if (x_max * y_max != 0.0) {
    rango_x = x_max - x_min;
    rango_y = y_max - y_min;
  } else if (y_max == 0.0) {
    rango_x = x_max - x_min;
    // Same model units per pixel in both directions. With x_min = −10, x_max = 30 and an image of
    // 200 by 100, rango_x = 40 and rango_y = 40·100/200 = 20.
    rango_y = rango_x * h / w;
  } else {
    rango_y = y_max - y_min;
    rango_x = rango_y * w / h;
  }
  relacion = rango_x / rango_y;
  desplazamiento_x = -x_min;
  desplazamiento_y = -y_min;
}

void escribe_texto_escala(const std::string& texto, int alineacion, ui::Image& imagen, double x,
                          double y, double rango_x, double rango_y) {
  escribe_texto_escala(texto, alineacion, imagen, x, y, rango_x, rango_y, DesplazamientoX,
                       DesplazamientoY);
}

void escribe_texto_escala(const std::string& texto, int alineacion, ui::Image& imagen, double x,
                          double y, double rango_x, double rango_y, double desplazamiento_x,
                          double desplazamiento_y) {
  ui::Canvas& lienzo = *imagen.Canvas();
  // The point is scaled first and the text's own size is applied afterwards in pixels, so the
  // shifts below do not depend on the model ranges.
  ui::Punto p = pixel_escala(imagen, x, y, rango_x, rango_y, desplazamiento_x, desplazamiento_y);
  const int medio_ancho = static_cast<int>(redondea_par(lienzo.TextWidth(texto) / 2.0));
  if (alineacion == kAlineacionCentro) p.X -= medio_ancho;
  if (alineacion == kAlineacionDerecha) p.X += medio_ancho;
  // Rows grow downwards, so subtracting half the height raises the text until its middle lies on
  // the point: a text 20 pixels high starts 10 rows above it.
  p.Y -= static_cast<int>(redondea_par(lienzo.TextHeight(texto) / 2.0));
  // Only the right and top edges are tested: a text past them would be cut by the image.
  if ((x + desplazamiento_x) / rango_x < 1.0 && (y + desplazamiento_y) / rango_y < 1.0)
    lienzo.TextOut(p.X, p.Y, texto);
}

void dibuja_linea_escala(ui::Image& imagen, double x1, double y1, double x2, double y2,
                         double rango_x, double rango_y) {
  ui::Canvas& lienzo = *imagen.Canvas();
  const ui::Punto a = pixel_modelo(imagen, x1, y1, rango_x, rango_y);
  const ui::Punto b = pixel_modelo(imagen, x2, y2, rango_x, rango_y);
  // The line takes whatever pen the image's canvas has at this moment; colour and style are the
  // caller's business.
  lienzo.MoveTo(a.X, a.Y);
  lienzo.LineTo(b.X, b.Y);
}

void escribe_sangria_zevu(TArchivoTexto& f) { escribe_blancos(f, kSangriaListadoTablero); }

void escribe_separador_zevu(TArchivoTexto& f) {
  f.escribe_linea(std::string(kAnchoSeparadorMixta, '_'));
}

void asigna_vector_12(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9,
                      int c10, int c11, int c12, TVector12& vector) {
  const int codigos[12] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12};
  for (int k = 1; k <= 12; ++k) {
    // The array counts from 0 and the vector from 1. The range is tested before the cast, because
    // 256 would otherwise be stored as 0. The elements are written one by one, so when code 5 is
    // rejected the first four have already been replaced.
    const int c = codigos[k - 1];
    if (c < 0 || c > 255)
      throw ErrorRango("Código " + std::to_string(k) + " fuera de rango (0 a 255): " +
                       std::to_string(c));
    vector[k] = static_cast<std::uint8_t>(c);
  }
}

// ---- A composite section with its properties --------------------------------------------------

namespace {

// The pixel of a real: the nearest integer, halves to even.
int pixel_seccion_mixta(double v) { return static_cast<int>(redondea_par(v)); }

// A property text: at most kLargoTextoPropiedad characters.
std::string texto_propiedad_mixta(const std::string& etiqueta, double valor, const char* unidad) {
  // The cut falls on the end of the unit. " Iy: " and " E-02 m4" take 13 characters, so a number
  // of 5 gives 18 and one of 7 just fits in 20; a longer one loses the tail of "m4".
  return (etiqueta + formatea_fijo(valor, 3, 5) + unidad).substr(0, kLargoTextoPropiedad);
}

// The pen of the window's canvas: the colour, solid.
void colorea_lapiz(ui::Canvas* lienzo, ui::TColor color) {
  // Null stands for a window with no colour canvas; the drawing passes its pointer on without
  // testing it.
  if (lienzo == nullptr) return;
  lienzo->Pen.Color = color;
  lienzo->Pen.Style = ui::EstiloPluma::psSolid;
}

}  // namespace

bool parte_mixta_dibujada(const seccion_mixta& s, int i) {
  // Parts count from 1 and the index is not checked: callers keep it within 1 to n_partes.
  return s.activa[i] == 1 && s.partes[i].tipo != "PR";
}

ui::TColor color_parte_mixta(const parte_mixta& parte) {
  if (parte.tipo == "HO") return ui::clWhite;
  return parte.tipo == "RP" ? ui::clRed : ui::clSkyBlue;
}

void dibuja_contorno_parte_mixta(const parte_mixta& p, double rango_x, double rango_y,
                                 ui::Image& imagen) {
  const double xo = p.desplazamiento, yo = p.cota;
  // Vertices as (x, depth); the depth goes down the image.
  auto lados = [&](std::initializer_list<std::pair<double, double>> vertices) {
    const auto* v = vertices.begin();
    const std::size_t n = vertices.size();
    for (std::size_t k = 0; k < n; ++k) {
      const auto& a = v[k];
      // The remainder closes the polygon: of seven vertices, the last (k = 6) is joined to vertex
      // 0.
      const auto& b = v[(k + 1) % n];
      dibuja_linea_escala(imagen, a.first, -a.second, b.first, -b.second, rango_x, rango_y);
    }
  };
  if (p.tipo == "HO") {
    lados({{xo, yo},
           {xo + p.b1, yo},
           {xo + p.b1, yo + p.e3},
           {xo + p.b3 + p.b4, yo + p.e1},
           {xo + p.b3, yo + p.e1},
           {xo + p.b2, yo + p.e2},
           {xo, yo + p.e2}});
    return;
  }
  const double w = p.ancho, h = p.altura;
  // The slant per unit of depth, from an angle in radians that must stay short of a right angle,
  // where the cosine vanishes. With w = 30, h = 100 and s = 0.1, the lower edge runs from xo − 10
  // to xo + 20.
  const double s = std::sin(p.angulo) / std::cos(p.angulo);
  lados({{xo, yo}, {xo + w, yo}, {xo + w - h * s, yo + h}, {xo - h * s, yo + h}});
}

void dibuja_parte_seccion_mixta(const seccion_mixta& seccion, int i, double rango_x,
                                double rango_y, ui::Image& imagen) {
  const parte_mixta& capa = seccion.partes[i];
  if (!es_capa_armadura(capa)) {
    dibuja_contorno_parte_mixta(capa, rango_x, rango_y, imagen);
    return;
  }
  const double y = capa.cota;
  double x1 = 0.0, x2 = 0.0;
  bool con_hormigon = false, con_otras = false;
  // Looks for the horizontal extent of the layer's line. A concrete part at the layer's depth
  // settles it at once; until one turns up, the outlines of the other parts are gathered as a
  // fallback.
  for (int j = 1; j <= seccion.n_partes; ++j) {
    if (j == i || !parte_mixta_dibujada(seccion, j)) continue;
    const parte_mixta& p = seccion.partes[j];
    if (es_capa_armadura(p)) continue;
    // The concrete reaches down to its greatest thickness, both ends included: with cota 0 and
    // thicknesses 20, 30 and 45, a layer at 45 is inside and one at 46 is not.
    if (p.tipo == "HO" && y >= p.cota && y <= p.cota + std::max({p.e1, p.e2, p.e3})) {
      // With b1 = 200 the margin is 4, and the line runs from 4 to 196 measured from the part's
      // left end.
      const double margen = 0.02 * p.b1;
      x1 = p.desplazamiento + margen;
      x2 = p.desplazamiento + p.b1 - margen;
      con_hormigon = true;
      // The first concrete part in list order wins, and its ends replace any extent gathered so
      // far.
      break;
    }
    // Ordered with min and max, so a negative width still gives a left and a right end. Concrete
    // parts that do not hold the layer's depth come through here too.
    const double a = std::min(p.desplazamiento, p.desplazamiento + p.ancho);
    const double b = std::max(p.desplazamiento, p.desplazamiento + p.ancho);
    // The first outline sets the ends and later ones widen them: 10 to 30 and 50 to 80 give 10 to
    // 80. Without the flag, the initial zeros would stretch the line to x = 0.
    x1 = con_otras ? std::min(x1, a) : a;
    x2 = con_otras ? std::max(x2, b) : b;
    con_otras = true;
  }
  // With no other part drawn, the layer's own offset and width are all there is to go by.
  if (!con_hormigon && !con_otras) {
    x1 = capa.desplazamiento;
    x2 = capa.desplazamiento + capa.ancho;
  }
  dibuja_linea_escala(imagen, x1, -y, x2, -y, rango_x, rango_y);
}

void dibuja_seccion_mixta_propiedades(const seccion_mixta& seccion, ui::Image& imagen, double ux,
                                      double uy, ui::Canvas* lienzo_colores) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Refresh();
  double cota_minima = 0.0, cota_maxima = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(seccion, cota_minima, cota_maxima, ancho_maximo);
  double rango_x = 0.0, rango_y = 0.0, relacion = 0.0;
  // Must come before any part is drawn, because it replaces the global offsets that the lines use.
  // For a width of 400 and a depth of 200 the window runs from −200 to 440 and from −300 to 20, so
  // the ranges are 640 and 320. Both extents must be nonzero for these ranges to be taken as
  // given.
  calcula_escala_imagen(DesplazamientoX, DesplazamientoY, rango_x, -ancho_maximo / 2.0,
                        -1.5 * cota_maxima, 1.1 * ancho_maximo, 0.1 * cota_maxima, rango_y,
                        relacion, imagen);
  // Parts are drawn in list order, so where outlines coincide the later one stays on top.
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (!parte_mixta_dibujada(seccion, i)) continue;
    colorea_lapiz(lienzo_colores, color_parte_mixta(seccion.partes[i]));
    dibuja_parte_seccion_mixta(seccion, i, rango_x, rango_y, imagen);
  }
  colorea_lapiz(lienzo_colores, ui::clWhite);

  // The texts are placed by the layout units alone, whatever the model scale. With ux = 80 and uy
  // = 20, the column is 10, the title row 2, and the properties fall on rows 40 to 120 in steps of
  // 20.
  escribe_propiedades_seccion_mixta(lienzo, seccion, pixel_seccion_mixta(ux / 8.0),
                                    pixel_seccion_mixta(0.1 * uy), 2.0 * uy, uy);
}

void escribe_propiedades_seccion_mixta(ui::Canvas& lienzo, const seccion_mixta& seccion,
                                       int columna, int fila_titulo, double fila_primera,
                                       double paso) {
  // The divisors fit a section held in centimetres: 1 m4 is 1e8 cm4, so dividing by 1e6 leaves
  // hundredths of m4, and 2500000 prints as 2.500 E-02 m4.
  const std::string textos[5] = {
      texto_propiedad_mixta("xgr: ", seccion.cdg / 100.0, " m"),
      texto_propiedad_mixta(" Ar: ", seccion.area / 10000.0, " m2"),
      texto_propiedad_mixta(" Iy: ", seccion.inercia_y / 1000000.0, " E-02 m4"),
      texto_propiedad_mixta(" Iz: ", seccion.inercia_z / 1000000.0, " E-02 m4"),
      texto_propiedad_mixta(" It: ", seccion.inercia_torsion / 1000000.0, " E-02 m4")};
  lienzo.TextOut(columna, fila_titulo, kTituloCaracteristicasMixta);
  // Each row is rounded from the exact position, so the error does not build up from row to row.
  for (int k = 0; k < 5; ++k)
    lienzo.TextOut(columna, pixel_seccion_mixta(fila_primera + k * paso), textos[k]);
}
