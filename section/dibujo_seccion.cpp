// Pictures of a section: the section, a rotated record with labels, the strain profile and the
// stresses of a strain plane, and the force arrow of the axes.

#include "section/dibujo_seccion.hpp"

#include "ventanas_comunes/dibujo_imagen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "section/ayudas_motor.hpp"
#include "section/materiales.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

namespace {

constexpr ui::TColor kPlata = ui::clSilver;
constexpr ui::TColor kGris = ui::clGray;

// Round to the nearest pixel, held inside the int range for far-away points.
int a_entero(double v) {
  if (!std::isfinite(v)) return 0;
  const long long n = redondea_par(std::clamp(v, -2e9, 2e9));
  return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// A world range usable as a divisor: 0 (or not finite) counts as 1.
double rango_util(double a, double b) {
  const double r = std::fabs(b - a);
  return (r > 0 && std::isfinite(r)) ? r : 1.0;
}

bool es_parte_barras(const parte& p) { return p.tipo == u'P' || p.tipo == u'p' || p.tipo == u'f'; }

// Outline as a polyline, or one unfilled circle per bar.
void dibuja_parte(ui::Image& imagen, const EscalaImagen& e, const parte& p, double signo_z) {
  if (es_parte_barras(p)) {
    const int n = std::clamp(p.num_barras, 0, kMaxPuntos);
    for (int j = 1; j <= n; ++j) e.circulo(imagen, p.diametro, p.y[j], signo_z * p.z[j]);
    return;
  }
  const int n = std::clamp(p.num_puntos, 0, kMaxPuntos);
  if (n < 2) return;
  std::vector<ui::Punto> puntos;
  puntos.reserve(n);
  for (int j = 1; j <= n; ++j) puntos.push_back(e.pixel(p.y[j], signo_z * p.z[j]));
  imagen.Canvas()->Polyline(puntos);
}

// Width that gives the image the proportions of the world ranges at its present height.
void estrecha_imagen(ui::Image& imagen, double rango_y, double rango_z) {
  const double ancho = std::round(rango_y * imagen.Height / rango_z);
  imagen.Width = std::max(1, a_entero(ancho));
  imagen.Picture.Bitmap()->SetWidth(imagen.Width);
}

// Offset of a label's top-left corner from its point by alignment code (w, h: text extent).
bool desplazamiento_etiqueta(int codigo, int w, int h, int& dx, int& dy) {
  const int medio_w = w / 2, medio_h = h / 2;
  switch (codigo) {
    case 1: dx = 0; dy = -medio_h; return true;
    case 2: dx = -medio_w; dy = -medio_h; return true;
    case 3: dx = -w; dy = -medio_h; return true;
    case 4: dx = 0; dy = 0; return true;
    case 5: dx = -medio_w; dy = 0; return true;
    case 6: dx = -w; dy = 0; return true;
    case 7: dx = 0; dy = medio_h; return true;
    case 8: dx = -medio_w; dy = medio_h; return true;
    case 9: dx = -w; dy = medio_h; return true;
    default: return false;  // code 0 (or unknown): keep the previous offset
  }
}

// Shaft, head and value of one arrow in an existing mapping.
void dibuja_flecha(ui::Image& imagen, const EscalaImagen& e, int ancho_pluma, ui::TColor color,
                   bool escala_cabeza, int alineacion, double valor, const std::string& estilo,
                   double semiangulo, double fraccion, double xa, double ya, double xb,
                   double yb) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Pen.Width = ancho_pluma;
  lienzo.Pen.Color = color;
  e.linea(imagen, xa, ya, xb, yb);
  if (estilo != "S" && estilo != "s") return;  // a bare shaft: no head, no label

  // Two strokes back from the tip at +-semiangulo about the reversed direction (a shaft without
  // length points along +x).
  const double largo = escala_cabeza ? std::hypot(xb - xa, yb - ya) : 1.0;
  const double l = largo * fraccion;
  const double atras = angulo_vector(xb - xa, yb - ya) + std::numbers::pi;
  const double a = semiangulo * std::numbers::pi / 180.0;
  const double x1 = xb + l * std::cos(atras + a), y1 = yb + l * std::sin(atras + a);
  const double x2 = xb + l * std::cos(atras - a), y2 = yb + l * std::sin(atras - a);
  e.linea(imagen, xb, yb, x1, y1);
  e.linea(imagen, xb, yb, x2, y2);

  if (valor != 0) {
    const std::string texto = texto_valor_flecha(valor);
    const ui::Tamano t = lienzo.TextExtent(texto);
    int dx = 0, dy = 0;
    desplazamiento_etiqueta(alineacion, t.cx, t.cy, dx, dy);
    // The middle of the shaft's end pixels, halves truncated.
    const ui::Punto pa = e.pixel(xa, ya), pb = e.pixel(xb, yb);
    lienzo.TextOut((pa.X + pb.X) / 2 + dx, (pa.Y + pb.Y) / 2 + dy, texto);
  }
}

// Keeps the section record and its laws as they were when the guard was made, whatever happens.
class ConservaSeccion {
 public:
  explicit ConservaSeccion(TSeccion& s) : s_(s), datos_(s.datos), leyes_(s.materiales.leyes) {}
  ~ConservaSeccion() {
    s_.datos = datos_;
    s_.materiales.leyes = leyes_;
  }
  ConservaSeccion(const ConservaSeccion&) = delete;
  ConservaSeccion& operator=(const ConservaSeccion&) = delete;

 private:
  TSeccion& s_;
  seccion datos_;
  ecuaciones leyes_;
};

struct MarcoDiagrama {
  EscalaImagen e;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
};

// Cleared image, section turned by the angle, fit of its active parts (z down), base line.
MarcoDiagrama prepara_diagrama(TSeccion& objeto, ui::Image& imagen, double angulo) {
  blanquea_imagen(imagen);
  objeto.GiraSeccion(angulo);
  MarcoDiagrama m;
  objeto.CalculaLimites(m.ymin, m.ymax, m.zmin, m.zmax);
  m.e = EscalaImagen::ajusta(imagen, m.ymin, m.ymax, m.zmin, m.zmax, 0.15);
  m.e.linea(imagen, 0, m.zmin, 0, m.zmax);
  return m;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Mapping

EscalaImagen EscalaImagen::ajusta(const ui::Image& imagen, double x1, double x2, double y1,
                                  double y2, double m) {
  const double ancho = imagen.Width;
  const double alto = imagen.Height;
  EscalaImagen e;
  e.s = (1 - 2 * m) * std::min(ancho / rango_util(x1, x2), alto / rango_util(y1, y2));
  const double cx = std::isfinite(x1 + x2) ? (x1 + x2) / 2 : 0.0;
  const double cy = std::isfinite(y1 + y2) ? (y1 + y2) / 2 : 0.0;
  e.ox = ancho / 2 - e.s * cx;
  e.oy = alto / 2 - e.s * cy;
  return e;
}

ui::Punto EscalaImagen::pixel(double x, double y) const {
  int columna = 0, fila = 0;
  convierte_a_pixeles(columna, fila, x, y, s, ox, oy);
  return ui::Point(columna, fila);
}

void EscalaImagen::mundo(int columna, int fila, double& x, double& y) const {
  convierte_a_mundo(x, y, columna, fila, s, ox, oy);
}

void EscalaImagen::linea(ui::Image& imagen, double x1, double y1, double x2, double y2) const {
  dibuja_linea_imagen(imagen, x1, y1, x2, y2, s, ox, oy);
}

void EscalaImagen::circulo(ui::Image& imagen, double diametro, double cx, double cy) const {
  ui::Canvas& lienzo = *imagen.Canvas();
  const int r = a_entero(s * diametro * 0.5);
  const ui::Punto c = pixel(cx, cy);
  if (r == 0)
    lienzo.SetPixel(c.X, c.Y, ui::clBlack);
  else
    lienzo.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
}

void EscalaImagen::texto(ui::Image& imagen, const std::string& texto, double x, double y) const {
  escribe_texto_imagen(imagen, texto, x, y, s, ox, oy);
}

void EscalaImagen::linea_marcas(ui::Image& imagen, double espaciado, double largo_impar,
                                double largo_par, double x1, double y1, double x2,
                                double y2) const {
  linea(imagen, x1, y1, x2, y2);
  const double largo = std::hypot(x1 - x2, y1 - y2);
  if (!(largo > 0) || !(espaciado > 0) || !std::isfinite(largo / espaciado)) return;
  const long long n = trunca(largo / espaciado);
  const double ux = (x1 - x2) / largo, uy = (y1 - y2) / largo;
  const double angulo = std::atan2(y1 - y2, x1 - x2) + std::numbers::pi / 2;
  const double arranque = (largo - espaciado * static_cast<double>(n)) / 2;
  for (long long k = 0; k <= n; ++k) {
    const double t = espaciado * static_cast<double>(k) + arranque;
    const double px = x2 + t * ux, py = y2 + t * uy;
    const double l = k % 2 == 0 ? largo_par : largo_impar;
    linea(imagen, px, py, px + l * std::cos(angulo), py + l * std::sin(angulo));
  }
}

ui::Canvas* blanquea_imagen(ui::Image& imagen) {
  ui::Bitmap* bitmap = imagen.Picture.Bitmap();
  bitmap->SetSize(imagen.Width, imagen.Height);
  ui::Canvas* lienzo = bitmap->Canvas();
  const ui::Brocha brocha = lienzo->Brush;
  lienzo->Brush = ui::Brocha{ui::clWhite, ui::EstiloBrocha::bsSolid};
  lienzo->FillRect(lienzo->ClipRect());
  lienzo->Brush = brocha;
  return lienzo;
}

// ------------------------------------------------------------------------------------------------
// Arrow

std::string texto_valor_flecha(double valor) {
  // The platform's fixed format with 18 significant digits turns to the exponent form for a
  // value with more integer digits than that.
  if (std::isfinite(valor) && std::fabs(valor) >= 1e18) return formatea_exponente(valor, 18, 0);
  return formatea_fijo(valor, 3);
}

void dibuja_flecha_fuerza(ui::Image& imagen, int ancho_pluma, ui::TColor color, bool escala_cabeza,
                          int alineacion, double valor, const std::string& estilo,
                          double semiangulo, double fraccion, double x1, double x2, double y1,
                          double y2, double xa, double ya, double xb, double yb) {
  const EscalaImagen e = EscalaImagen::ajusta(imagen, x1, x2, -y1, -y2, 0.2);
  dibuja_flecha(imagen, e, ancho_pluma, color, escala_cabeza, alineacion, valor, estilo,
                semiangulo, fraccion, xa, -ya, xb, -yb);
}

// ------------------------------------------------------------------------------------------------
// Section pictures

double calcula_deformacion_fibra(double Xn, double Curvatura, double z) {
  return (z - Xn) * Curvatura;
}

void DibujaSeccion(TSeccion& objeto, ui::Image& Imagen, int Parte, double Angulo,
                   bool AjustaAncho, bool InvierteZ, bool DibujaEjes, ui::TColor ColorFondo,
                   bool MuestraInactivas, double Margen) {
  ui::Bitmap* bitmap = Imagen.Picture.Bitmap();
  bitmap->SetSize(Imagen.Width, Imagen.Height);
  ui::Canvas& lienzo = *bitmap->Canvas();
  lienzo.Brush = ui::Brocha{ui::clWhite, ui::EstiloBrocha::bsSolid};
  lienzo.FillRect(lienzo.ClipRect());
  lienzo.Brush.Color = ColorFondo;
  lienzo.FillRect(lienzo.ClipRect());

  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  {
    // The negation and the turn are undone by giving the record back exactly as it was.
    const seccion original = objeto.datos;
    struct Restaura {
      TSeccion& s;
      const seccion& d;
      ~Restaura() { s.datos = d; }
    } restaura{objeto, original};

    seccion& sec = objeto.datos;
    const int num_partes = std::clamp(sec.num_partes, 0, kMaxPartes);
    for (int i = 1; i <= num_partes; ++i) {
      parte& p = sec.partes[i];
      const int n = puntos_guardados_parte(p);
      if (InvierteZ) cambia_signo_valores(p.z, n);
      gira_ejes_puntos(n, p.y, Angulo, p.z);
    }
    calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
    if (AjustaAncho) {
      const double W = Imagen.Width, H = Imagen.Height;
      const double ry = rango_util(ymin, ymax), rz = rango_util(zmin, zmax);
      if (W / (H + 1e-5) > ry / (rz + 1e-5)) estrecha_imagen(Imagen, ry, rz + 1e-5);
    }
    const EscalaImagen e = EscalaImagen::ajusta(Imagen, ymin, ymax, -zmax, -zmin, Margen);
    for (int i = 1; i <= num_partes; ++i) {
      const parte& p = sec.partes[i];
      if (Parte == 0) {
        if (p.material == "ficticio") continue;
        if (p.inactiva && !MuestraInactivas) continue;
      } else if (Parte != i) {
        continue;
      }
      dibuja_parte(Imagen, e, p, -1.0);
    }

    if (DibujaEjes) {
      double L = std::max(std::fabs(zmax - zmin), std::fabs(ymax - ymin));
      if (!(L > 0) || !std::isfinite(L)) L = 1.0;
      ui::Canvas& c = *Imagen.Canvas();
      e.circulo(Imagen, L / 20, 0, 0);
      const ui::Punto o = e.pixel(0, 0);
      c.Brush = ui::Brocha{kPlata, ui::EstiloBrocha::bsSolid};
      c.FloodFill(o.X, o.Y, ui::clWhite, ui::EstiloRelleno::fsSurface);
      c.Brush.Color = ui::clWhite;
      // The arrows are drawn in the section's own fit so that they start at its origin; the z
      // arrow points the way z grows on the picture (down the image with InvierteZ, else up).
      const double abajo_z = InvierteZ ? 1.0 : -1.0;
      dibuja_flecha(Imagen, e, 1, kPlata, true, 0, 0, "S", 30, 0.15, 0, 0, 0.45 * L, 0);
      dibuja_flecha(Imagen, e, 1, kPlata, true, 0, 0, "S", 30, 0.15, 0, 0, 0, abajo_z * 0.45 * L);
      const ui::Fuente fuente = c.Font;
      c.Font.Name = "Romans";
      c.Font.Color = kGris;
      e.texto(Imagen, "y", 0.46 * L, 0);
      e.texto(Imagen, "z", 0, abajo_z * 0.46 * L);
      c.Font = fuente;
      c.Pen.Color = ui::clBlack;
    }
  }
}

void dibuja_seccion_ejes_propios(TSeccion& seccion, ui::Image& imagen, int parte, bool ejes,
                                 bool inactivas, double margen, double angulo) {
  DibujaSeccion(seccion, imagen, parte, angulo, false, true, ejes, ui::clWhite, inactivas, margen);
}

void DibujaSeccionGirada(ui::Image& Imagen, const seccion& Seccion,
                         const std::vector<double>& EtiquetaY,
                         const std::vector<double>& EtiquetaZ,
                         const std::vector<std::string>& Textos, int NumEtiquetas,
                         const std::vector<int>& Alineaciones, double Angulo, bool GiraTextos,
                         bool AjustaAncho) {
  ui::Canvas& lienzo = *blanquea_imagen(Imagen);
  seccion sec = Seccion;
  const int num_partes = std::clamp(sec.num_partes, 0, kMaxPartes);
  for (int i = 1; i <= num_partes; ++i) {
    parte& p = sec.partes[i];
    gira_puntos_poligono(puntos_guardados_parte(p), p.y, p.z, 0.0, 0.0, -Angulo);
  }
  // Only the labels that every list holds are drawn.
  const std::size_t num = std::min({static_cast<std::size_t>(std::max(NumEtiquetas, 0)),
                                    EtiquetaY.size(), EtiquetaZ.size(), Textos.size(),
                                    Alineaciones.size()});
  std::vector<double> ly(num), lz(num);
  for (std::size_t i = 0; i < num; ++i) {
    const double r = std::hypot(EtiquetaY[i], EtiquetaZ[i]);
    const double f = angulo_vector(EtiquetaY[i], EtiquetaZ[i]);
    ly[i] = r * std::cos(f - Angulo);
    lz[i] = r * std::sin(f - Angulo);
  }

  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
  // The width is narrowed before the fit, so that the picture fits the narrowed image.
  if (AjustaAncho) {
    const double ry = rango_util(ymin, ymax), rz = rango_util(zmin, zmax);
    if (Imagen.Height > 0 && ry / rz < static_cast<double>(Imagen.Width) / Imagen.Height)
      estrecha_imagen(Imagen, ry, rz);
  }
  const EscalaImagen e = EscalaImagen::ajusta(Imagen, ymin, ymax, zmin, zmax, 0.15);
  for (int i = 1; i <= num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.material != "ficticio") dibuja_parte(Imagen, e, p, 1.0);
  }

  lienzo.Font.Name = "Sans Serif";
  lienzo.Font.Size = -8;
  if (GiraTextos)
    lienzo.Font.Orientation =
        static_cast<int>(trunca(-10.0 * Angulo * 180.0 / std::numbers::pi));
  int dx0 = 0, dy0 = 0;  // offset of the previous label, before the turn
  for (std::size_t i = 0; i < num; ++i) {
    const ui::Punto p = e.pixel(ly[i], lz[i]);
    const ui::Tamano t = lienzo.TextExtent(Textos[i]);
    desplazamiento_etiqueta(Alineaciones[i], t.cx, t.cy, dx0, dy0);
    const double r = std::hypot(dx0, dy0);
    const double f = angulo_vector(dx0, dy0);
    const int dx = static_cast<int>(trunca(r * std::cos(f + Angulo)));
    const int dy = static_cast<int>(trunca(r * std::sin(f + Angulo)));
    lienzo.TextOut(p.X + dx, p.Y + dy, Textos[i]);
  }
}

void DibujaDiagramaDeformaciones(TSeccion& objeto, ui::Image& Imagen, double Xn,
                                 double Curvatura, double Angulo) {
  ConservaSeccion conserva(objeto);
  const MarcoDiagrama m = prepara_diagrama(objeto, Imagen, Angulo);
  const double e_sup = calcula_deformacion_fibra(Xn, Curvatura, m.zmax);
  const double e_inf = calcula_deformacion_fibra(Xn, Curvatura, m.zmin);
  const double mayor = std::max(std::fabs(e_sup), std::fabs(e_inf));
  // A plane without strain at either fibre has no profile to scale: the base line stays alone.
  if (!(mayor > 0) || !std::isfinite(mayor)) return;
  const double s = 0.45 * (m.ymin - m.ymax) / mayor;
  m.e.linea(Imagen, 0, m.zmax, s * e_sup, m.zmax);
  m.e.linea(Imagen, 0, m.zmin, s * e_inf, m.zmin);
  m.e.linea(Imagen, s * e_inf, m.zmin, s * e_sup, m.zmax);
}

void DibujaPlanoDeformacion(TSeccion& objeto, ui::Image& Imagen, double Xn, double Curvatura,
                            double Angulo) {
  ConservaSeccion conserva(objeto);
  const MarcoDiagrama m = prepara_diagrama(objeto, Imagen, Angulo);
  const seccion& sec = objeto.datos;
  const double canto_seccion = m.zmax - m.zmin;

  struct Muestras {
    int parte = 0;
    bool barras = false;
    bool unidas = false;
    std::vector<double> z, tension;
  };
  std::vector<Muestras> partes;
  double mayor = 0;
  const int num_partes = std::clamp(sec.num_partes, 0, kMaxPartes);
  for (int i = 1; i <= num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.inactiva) continue;  // left out of the section's limits and of its stresses
    if (p.tipo == u'H') continue;  // a hole carries no stress: the outline round it carries them
    Muestras mu;
    mu.parte = i;
    mu.barras = p.tipo == u'P' || p.tipo == u'p';
    double ymin_p = 0, ymax_p = 0, zmin_p = 0, zmax_p = 0;
    objeto.CalculaLimitesParte(i, ymin_p, ymax_p, zmin_p, zmax_p);
    const double canto = zmax_p - zmin_p;
    if (mu.barras) {
      const int n = std::clamp(p.num_barras, 0, kMaxPuntos);
      for (int j = 1; j <= n; ++j) mu.z.push_back(p.z[j]);
    } else {
      // A section without depth gives every part the least number of samples.
      const long long u =
          canto_seccion > 0 ? trunca(30.0 * canto / canto_seccion) + 2 : 2;
      if (u < 2) {
        mu.z.push_back(zmin_p);
      } else {
        for (long long k = 0; k < u; ++k)
          mu.z.push_back(zmin_p + static_cast<double>(k) * canto / static_cast<double>(u - 1));
      }
      mu.unidas = canto > 1e-8;
    }
    const bool ley_valida = p.ley >= 1 && p.ley <= kMaxLeyes;
    for (double z : mu.z) {
      const double t = ley_valida ? interpola_tabla_lineal(objeto.materiales, p.ley,
                                                           calcula_deformacion_fibra(Xn, Curvatura,
                                                                                     z))
                                  : 0.0;
      mu.tension.push_back(t);
      mayor = std::max(mayor, std::fabs(t));
    }
    partes.push_back(std::move(mu));
  }
  if (!(mayor > 1e-10) || !std::isfinite(mayor)) return;

  for (const Muestras& mu : partes) {
    const parte& p = sec.partes[mu.parte];
    const double E = (p.ley >= 1 && p.ley <= kMaxLeyes) ? objeto.materiales.leyes[p.ley].modulo : 0;
    // Stresses shown as if the material had a modulus of 200 GPa; a law without modulus as is.
    const double k = E != 0 ? 2e8 / E : 1.0;
    double x_prev = 0;
    for (std::size_t j = 0; j < mu.z.size(); ++j) {
      const double x = 0.45 * (m.ymin - m.ymax) * k * mu.tension[j] / mayor;
      m.e.linea(Imagen, 0, mu.z[j], x, mu.z[j]);
      if (!mu.barras && mu.unidas && j > 0) m.e.linea(Imagen, x_prev, mu.z[j - 1], x, mu.z[j]);
      x_prev = x;
    }
  }
}

void ConviertePixelAMundo(const TSeccion& objeto, const ui::Image& Imagen, int Px, int Py,
                          double& Y, double& Z) {
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  objeto.CalculaLimites(ymin, ymax, zmin, zmax);
  EscalaImagen::ajusta(Imagen, ymin, ymax, zmin, zmax, 0.15).mundo(Px, Py, Y, Z);
}
