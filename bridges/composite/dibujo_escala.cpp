// Drawing in model coordinates on an image, the listing margin and separator, and the packer of
// twelve codes.

#include "bridges/composite/dibujo_escala.hpp"

#include <string>

#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"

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
  const double w = imagen.Width, h = imagen.Height;
  return ui::Punto{static_cast<int>(redondea_par(w * (x + desplazamiento_x) / rango_x)),
                   static_cast<int>(redondea_par((1.0 - (y + desplazamiento_y) / rango_y) * h))};
}

void calcula_escala_imagen(double& desplazamiento_x, double& desplazamiento_y, double& rango_x,
                           double x_min, double y_min, double x_max, double y_max,
                           double& rango_y, double& relacion, ui::Image& imagen) {
  const double w = imagen.Width, h = imagen.Height;
  if (x_max * y_max != 0.0) {
    rango_x = x_max - x_min;
    rango_y = y_max - y_min;
  } else if (y_max == 0.0) {
    rango_x = x_max - x_min;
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
  ui::Punto p = pixel_escala(imagen, x, y, rango_x, rango_y, desplazamiento_x, desplazamiento_y);
  const int medio_ancho = static_cast<int>(redondea_par(lienzo.TextWidth(texto) / 2.0));
  if (alineacion == kAlineacionCentro) p.X -= medio_ancho;
  if (alineacion == kAlineacionDerecha) p.X += medio_ancho;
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
    const int c = codigos[k - 1];
    if (c < 0 || c > 255)
      throw ErrorRango("Código " + std::to_string(k) + " fuera de rango (0 a 255): " +
                       std::to_string(c));
    vector[k] = static_cast<std::uint8_t>(c);
  }
}
