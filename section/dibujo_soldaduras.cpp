// Pictures of the weld groups: seam symbols by view, the stress diagrams over the depth and the
// charts of the lateral check along its seams.

#include "section/dibujo_soldaduras.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "section/dibujo_seccion.hpp"

namespace {

constexpr double kMargen = 0.15;

// The seams that every per-seam array of the frontal weld holds (a short array limits the count).
int cuenta_cordones(const TSoldaduraFr& s) {
  return std::max(0, std::min({s.NumCordones, s.y0.longitud(), s.z0.longitud(), s.yf.longitud(),
                               s.zf.longitud(), s.a.longitud(), s.Simetria.longitud()}));
}

int cuenta_cordones_lat(const TSoldaduraLat& s) {
  return std::max(0, std::min({cuenta_cordones(s), s.x0.longitud(), s.xf.longitud(),
                               s.Situacion.longitud()}));
}

// Extremes of a view into locals and the fit of the picture to them.
EscalaImagen ajusta_vista(TSoldaduraFr& s, const ui::Image& imagen, const std::string& vista) {
  double a = 0, b = 0, c = 0, d = 0;
  s.CalculaExtremos(vista, a, b, c, d);
  return EscalaImagen::ajusta(imagen, a, b, c, d, kMargen);
}

// The seam symbol drawn from (x0, y0) to (x1, y1): ticks measured from the start.
void simbolo(ui::Image& imagen, const EscalaImagen& e, double a, double xi, double yi, double xf,
             double yf) {
  e.linea_marcas(imagen, a, a, a / 2, xf, yf, xi, yi);
}

// The seam number in grey at the midpoint, truncated to whole millimetres.
void numero(ui::Image& imagen, const EscalaImagen& e, int i, double x, double y) {
  pon_color_texto_imagen(imagen, true);
  e.texto(imagen, std::to_string(i + 1), static_cast<double>(trunca(x)),
          static_cast<double>(trunca(y)));
  pon_color_texto_imagen(imagen, false);
}

// One situation picture of the lateral weld.
void dibuja_situacion(TSoldaduraLat& s, ui::Image& imagen, char letra, bool numera) {
  blanquea_imagen(imagen);
  const EscalaImagen e = ajusta_vista(s, imagen, "Z");
  e.linea(imagen, 0, -1000, 0, 1000);  // the face of the plate
  const char minuscula = static_cast<char>(letra - 'A' + 'a');
  const int n = cuenta_cordones_lat(s);
  for (int i = 0; i < n; ++i) {
    const char16_t sit = s.Situacion[i];
    if (sit != static_cast<char16_t>(letra) && sit != static_cast<char16_t>(minuscula)) continue;
    simbolo(imagen, e, s.a[i], s.x0[i], s.y0[i], s.xf[i], s.yf[i]);
    if (s.Simetria[i]) simbolo(imagen, e, s.a[i], s.xf[i], -s.yf[i], s.x0[i], -s.y0[i]);
    if (numera) numero(imagen, e, i, (s.x0[i] + s.xf[i]) / 2, (s.y0[i] + s.yf[i]) / 2);
  }
}

// The common stress diagram over the depth; valor(i, z) is the value at ordinate z of seam i.
template <typename Valor>
void dibuja_diagrama(TSoldaduraFr& s, bool frontal, ui::Image& imagen, const std::string& titulo,
                     Valor valor) {
  ui::Canvas& lienzo = *blanquea_imagen(imagen);
  lienzo.TextOut(2, 2, titulo);
  s.CalculaExtremos(frontal ? "X" : "Y", s.ymin, s.ymax, s.zmin, s.zmax);
  const EscalaImagen e = EscalaImagen::ajusta(imagen, s.ymin, s.ymax, s.zmin, s.zmax, kMargen);
  const double h = (s.ymin + s.ymax) / 2;
  e.linea(imagen, h, s.zmax, h, s.zmin);

  struct Muestras {
    bool unidas = false;
    std::vector<double> z, v;
  };
  std::vector<Muestras> cordones;
  double vmax = 0;
  const double canto = s.zmax - s.zmin;
  const int n = cuenta_cordones(s);
  for (int i = 0; i < n; ++i) {
    Muestras mu;
    const double largo = std::fabs(s.z0[i] - s.zf[i]);
    // A group without depth (every seam along y) samples each seam at its two ends.
    const long long m = canto > 0 ? trunca(30.0 * largo / canto) + 2 : 2;
    const double base = std::min(s.z0[i], s.zf[i]);
    for (long long k = 0; k < m; ++k) {
      const double z = base + static_cast<double>(k) * largo / static_cast<double>(m - 1);
      const double v = valor(i, z);
      mu.z.push_back(z);
      mu.v.push_back(v);
      vmax = std::max(vmax, std::fabs(v));
    }
    mu.unidas = largo > 1e-8;
    cordones.push_back(std::move(mu));
  }
  if (!(vmax > 1e-10) || !std::isfinite(vmax)) return;
  const double f = 0.45 * (s.ymax - s.ymin) / vmax;
  // The largest and the smallest value, where they are first reached.
  const Muestras* mayor = nullptr;
  const Muestras* menor = nullptr;
  std::size_t k_mayor = 0, k_menor = 0;
  for (const Muestras& mu : cordones) {
    for (std::size_t k = 0; k < mu.z.size(); ++k) {
      const double x = h + f * mu.v[k];
      e.linea(imagen, h, mu.z[k], x, mu.z[k]);
      if (mu.unidas && k + 1 < mu.z.size())
        e.linea(imagen, x, mu.z[k], h + f * mu.v[k + 1], mu.z[k + 1]);
      if (mayor == nullptr || mu.v[k] > mayor->v[k_mayor]) mayor = &mu, k_mayor = k;
      if (menor == nullptr || mu.v[k] < menor->v[k_menor]) menor = &mu, k_menor = k;
    }
  }
  // Each written beyond the end of its hatch, on the hatch's side of the axis.
  const auto rotula = [&](const Muestras& mu, std::size_t k) {
    const double v = mu.v[k];
    const std::string texto = formatea_fijo(v, 2);
    const ui::Punto p = e.pixel(h + f * v, mu.z[k]);
    const int ancho = lienzo.TextWidth(texto), alto = lienzo.TextHeight(texto);
    lienzo.TextOut(v < 0 ? p.X - 3 - ancho : p.X + 3, p.Y - alto / 2, texto);
  };
  if (mayor->v[k_mayor] > 0) rotula(*mayor, k_mayor);
  if (menor->v[k_menor] < 0) rotula(*menor, k_menor);
}

// ---------------------------------------------------------------------------------------------
// Charts of the lateral check

constexpr int kPuntosCordon = 101;  // t = k / 100, both ends
constexpr int kMarca = 4;           // tick length, pixels
constexpr int kMuestraLeyenda = 16;  // length of a legend's colour sample, pixels

// The series' colours, in turn.
constexpr ui::TColor kColoresSeries[] = {ui::clBlue,   ui::clRed,  ui::clGreen, ui::clFuchsia,
                                         ui::clTeal,   ui::clMaroon, ui::clNavy, ui::clOlive,
                                         ui::clPurple, ui::clGray};

ui::TColor color_serie(int i) {
  constexpr int n = sizeof(kColoresSeries) / sizeof(kColoresSeries[0]);
  return kColoresSeries[i % n];
}

// A round step (1, 2 or 5 times a power of 10): the smallest that divides `rango` in at most
// `divisiones` parts.
double paso_redondo(double rango, int divisiones) {
  const double bruto = rango / std::max(1, divisiones);
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  for (const double m : {1.0, 2.0, 5.0})
    if (m * potencia >= bruto * (1 - 1e-9)) return m * potencia;
  return 10.0 * potencia;
}

// The decimals that write every multiple of a round step exactly.
int decimales_paso(double paso) {
  return std::max(0, -static_cast<int>(std::floor(std::log10(paso) + 1e-9)));
}

// The ticks of an axis: from `desde` by `paso`, `n` + 1 of them, and their texts.
struct Marcas {
  double desde = 0.0, paso = 1.0;
  int n = 1;
  int decimales = 0;
  double valor(int k) const { return desde + k * paso; }
  std::string texto(int k) const {
    const double v = valor(k);
    return formatea_fijo(std::fabs(v) < 1e-9 * paso ? 0.0 : v, decimales);
  }
};

// Round ticks from below `minimo` to above `maximo`, at most `divisiones` of them; -1 to 1 when both
// are 0 (the zero line then runs through the middle).
Marcas marcas_eje(double minimo, double maximo, int divisiones) {
  if (!(maximo > minimo)) {
    minimo = std::min(minimo, -1.0);
    maximo = std::max(maximo, 1.0);
  }
  Marcas m;
  m.paso = paso_redondo(maximo - minimo, divisiones);
  m.desde = std::floor(minimo / m.paso + 1e-9) * m.paso;
  m.n = std::max(1, static_cast<int>(std::ceil(maximo / m.paso - 1e-9) -
                                     std::floor(minimo / m.paso + 1e-9)));
  m.decimales = decimales_paso(m.paso);
  return m;
}

// Whether two drawn lines lie within a pixel of each other at every point.
bool coinciden(const std::vector<ui::Punto>& a, const std::vector<ui::Punto>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::abs(a[k].X - b[k].X) > 1 || std::abs(a[k].Y - b[k].Y) > 1) return false;
  return true;
}

void linea(ui::Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The chart of valor(i, t) along every seam (see DibujaTensionesTransversales).
template <typename Valor>
DiagramaCordones dibuja_cordones(TSoldaduraLat& s, ui::Image& imagen, const std::string& titulo,
                                 Valor valor) {
  ui::Canvas& c = *blanquea_imagen(imagen);
  const ui::Pluma pluma = c.Pen;
  const int ancho = c.ancho(), alto = c.alto();
  const int th = c.TextHeight("0");
  DiagramaCordones d;

  const int n = cuenta_cordones_lat(s);
  std::vector<std::vector<double>> valores(n);
  double vmin = 0.0, vmax = 0.0, largo = 0.0;
  bool finitos = true;
  for (int i = 0; i < n; ++i) {
    largo = std::max(largo, s.L[i]);
    for (int k = 0; k < kPuntosCordon; ++k) {
      const double v = valor(i, static_cast<double>(k) / (kPuntosCordon - 1));
      finitos = finitos && std::isfinite(v);
      vmin = std::min(vmin, v);
      vmax = std::max(vmax, v);
      valores[i].push_back(v);
    }
  }

  // The title, then the legend, in lines.
  int y = 2;
  c.TextOut(2, y, titulo);
  y += th + 2;
  int x = 2;
  for (int i = 0; i < n; ++i) {
    const std::string nombre = s.NombreCordon(i);
    const int entrada = kMuestraLeyenda + 3 + c.TextWidth(nombre);
    if (x > 2 && x + entrada > ancho - 2) {
      x = 2;
      y += th + 2;
    }
    c.Pen = ui::Pluma{color_serie(i), 2};
    linea(c, x, y + th / 2, x + kMuestraLeyenda, y + th / 2);
    c.Pen = pluma;
    c.TextOut(x + kMuestraLeyenda + 3, y, nombre);
    x += entrada + 10;
  }
  if (n > 0) y += th + 2;
  if (!finitos) {
    c.TextOut(2, y + th, "Tensión no finita: el grupo no tiene garganta que la resista.");
    return d;
  }

  // The frame: room above for half a tick text, below for the ticks' texts and the title of s.
  const int arriba = y + th / 2 + 2;
  const int abajo = alto - 2 - th - 2 - th - kMarca - 1;
  if (abajo - arriba < 2 * th) return d;
  // A little room beyond the largest stresses, so that no line runs along the frame.
  const double holgura = 0.04 * (vmax - vmin);
  const Marcas mv = marcas_eje(vmin < 0.0 ? vmin - holgura : vmin,
                               vmax > 0.0 ? vmax + holgura : vmax,
                               std::clamp((abajo - arriba) / (2 * th), 2, 8));
  int rotulo = 0;
  for (int k = 0; k <= mv.n; ++k) rotulo = std::max(rotulo, c.TextWidth(mv.texto(k)));
  const int izquierda = 2 + rotulo + 1 + kMarca;
  const Marcas ms =
      marcas_eje(0.0, largo > 0.0 ? largo : 1.0, std::clamp((ancho - izquierda) / 60, 1, 6));
  const int derecha = ancho - 2 - c.TextWidth(ms.texto(ms.n)) / 2;
  if (derecha - izquierda < 20) return d;

  d.area = ui::Rect(izquierda, arriba, derecha, abajo);
  d.s_max = ms.valor(ms.n);
  d.v_min = mv.valor(0);
  d.v_max = mv.valor(mv.n);

  linea(c, izquierda, arriba, derecha, arriba);
  c.LineTo(derecha, abajo);
  c.LineTo(izquierda, abajo);
  c.LineTo(izquierda, arriba);
  for (int k = 0; k <= mv.n; ++k) {
    const int fila = d.pixel(0.0, mv.valor(k)).Y;
    const std::string texto = mv.texto(k);
    linea(c, izquierda - kMarca, fila, izquierda, fila);
    c.TextOut(izquierda - kMarca - 1 - c.TextWidth(texto), fila - th / 2, texto);
  }
  for (int k = 0; k <= ms.n; ++k) {
    const int columna = d.pixel(ms.valor(k), 0.0).X;
    const std::string texto = ms.texto(k);
    linea(c, columna, abajo, columna, abajo + kMarca);
    c.TextOut(columna - c.TextWidth(texto) / 2, abajo + kMarca + 1, texto);
  }
  const std::string eje_s = "s [mm]";
  c.TextOut(ancho - 2 - c.TextWidth(eje_s), abajo + kMarca + 1 + th + 2, eje_s);
  if (d.v_min < 0.0 && d.v_max > 0.0) {
    c.Pen = ui::Pluma{ui::clSilver, 1};
    const int cero = d.pixel(0.0, 0.0).Y;
    linea(c, izquierda + 1, cero, derecha - 1, cero);
  }

  for (int i = 0; i < n; ++i) {
    std::vector<ui::Punto> puntos;
    for (int k = 0; k < kPuntosCordon; ++k)
      puntos.push_back(d.pixel(s.L[i] * k / (kPuntosCordon - 1), valores[i][k]));
    d.series.push_back(std::move(puntos));
  }
  // A line that later ones cover (seams alike in length and stress) is drawn wider by 2 pixels for
  // each of them, so that its colour still shows along their edges.
  for (int i = 0; i < n; ++i) {
    int encima = 0;
    for (int j = i + 1; j < n; ++j) encima += coinciden(d.series[i], d.series[j]) ? 1 : 0;
    c.Pen = ui::Pluma{color_serie(i), 2 + 2 * encima};
    c.Polyline(d.series[i]);
  }
  c.Pen = pluma;
  return d;
}

}  // namespace

void pon_color_texto_imagen(ui::Image& imagen, bool gris) {
  imagen.Canvas()->Font.Color = gris ? ui::clGray : ui::clBlack;
}

void DibujaSoldadura(TSoldaduraFr& soldadura, ui::Image& imagen, bool numera) {
  blanquea_imagen(imagen);
  const EscalaImagen e = ajusta_vista(soldadura, imagen, "X");
  const TSoldaduraFr& s = soldadura;
  const int n = cuenta_cordones(s);
  for (int i = 0; i < n; ++i) {
    simbolo(imagen, e, s.a[i], s.y0[i], s.z0[i], s.yf[i], s.zf[i]);
    if (s.Simetria[i]) simbolo(imagen, e, s.a[i], -s.yf[i], s.zf[i], -s.y0[i], s.z0[i]);
    if (numera) numero(imagen, e, i, (s.y0[i] + s.yf[i]) / 2, (s.z0[i] + s.zf[i]) / 2);
  }
}

void DibujaSoldadura(TSoldaduraLat& soldadura, ui::Image& ala_superior, ui::Image& alma,
                     ui::Image& ala_inferior, bool numera) {
  dibuja_situacion(soldadura, ala_superior, 'S', numera);

  blanquea_imagen(alma);
  const EscalaImagen e = ajusta_vista(soldadura, alma, "Y");
  const TSoldaduraLat& s = soldadura;
  e.linea(alma, 0, -1000, 0, 1000);
  e.linea(alma, -1000, s.zBF, 0, s.zBF);  // the flanges of the member
  e.linea(alma, -1000, s.zTF, 0, s.zTF);
  const int n = cuenta_cordones_lat(s);
  for (int i = 0; i < n; ++i) {
    if (s.Situacion[i] != u'W' && s.Situacion[i] != u'w') continue;
    simbolo(alma, e, s.a[i], s.x0[i], s.z0[i], s.xf[i], s.zf[i]);
    if (s.Simetria[i]) simbolo(alma, e, s.a[i], -s.xf[i], s.zf[i], -s.x0[i], s.z0[i]);
    if (numera) numero(alma, e, i, (s.x0[i] + s.xf[i]) / 2, (s.z0[i] + s.zf[i]) / 2);
  }

  dibuja_situacion(soldadura, ala_inferior, 'I', numera);
}

void DibujaVista(TSoldaduraLat& soldadura, ui::Image& imagen) {
  blanquea_imagen(imagen);
  const EscalaImagen e = ajusta_vista(soldadura, imagen, "Y");
  const TSoldaduraLat& s = soldadura;
  const int n = cuenta_cordones_lat(s);
  for (int i = 0; i < n; ++i) simbolo(imagen, e, s.a[i], s.x0[i], s.z0[i], s.xf[i], s.zf[i]);
}

void DibujaTensionesNormales(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double N,
                             double M) {
  dibuja_diagrama(soldadura, frontal, imagen, "Sigma [MPa]",
                  [&](int, double z) { return soldadura.TensionNormal(N, M, z); });
}

void DibujaTensionesCordones(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double V) {
  dibuja_diagrama(soldadura, frontal, imagen, "Tau [MPa]",
                  [&](int i, double) { return soldadura.TensionCordon(i, V); });
}

ui::Punto DiagramaCordones::pixel(double s, double v) const {
  const double x = area.Left + s / s_max * (area.Right - area.Left);
  const double y = area.Bottom - (v - v_min) / (v_max - v_min) * (area.Bottom - area.Top);
  return ui::Point(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

bool DiagramaCordones::punto_cercano(int columna, int fila, int& cordon, double& t) const {
  long long mejor = -1;
  for (std::size_t i = 0; i < series.size(); ++i)
    for (std::size_t k = 0; k < series[i].size(); ++k) {
      const long long dx = series[i][k].X - columna, dy = series[i][k].Y - fila;
      const long long d2 = dx * dx + dy * dy;
      if (mejor >= 0 && d2 >= mejor) continue;
      mejor = d2;
      cordon = static_cast<int>(i);
      t = static_cast<double>(k) / (series[i].size() - 1);
    }
  return mejor >= 0;
}

DiagramaCordones DibujaTensionesTransversales(TSoldaduraLat& soldadura, ui::Image& imagen,
                                              double N, double M) {
  return dibuja_cordones(soldadura, imagen, "Sigma [MPa]", [&](int i, double t) {
    return soldadura.TensionTransversal(i, t, N, M);
  });
}

DiagramaCordones DibujaTensionesCortantes(TSoldaduraLat& soldadura, ui::Image& imagen, double V) {
  return dibuja_cordones(soldadura, imagen, "Tau [MPa]",
                         [&](int i, double) { return soldadura.TensionCordon(i, V); });
}

bool CordonEnPixelVista(TSoldaduraLat& soldadura, const ui::Image& imagen, int columna, int fila,
                        int& cordon, double& t) {
  double x = 0, z = 0;
  ajusta_vista(soldadura, imagen, "Y").mundo(columna, fila, x, z);
  const TSoldaduraLat& s = soldadura;
  double mejor = -1;
  for (int i = 0; i < cuenta_cordones_lat(s); ++i) {
    const double dx = s.xf[i] - s.x0[i], dz = s.zf[i] - s.z0[i];
    const double l2 = dx * dx + dz * dz;
    const double u = l2 > 0 ? std::clamp(((x - s.x0[i]) * dx + (z - s.z0[i]) * dz) / l2, 0.0, 1.0)
                            : 0.0;
    const double d = std::hypot(s.x0[i] + u * dx - x, s.z0[i] + u * dz - z);
    if (mejor >= 0 && d >= mejor) continue;
    mejor = d;
    cordon = i;
    t = u;
  }
  return mejor >= 0;
}

void ConviertePixelAMundo(TSoldaduraFr& soldadura, const ui::Image& imagen, int columna, int fila,
                          double& y, double& z) {
  ajusta_vista(soldadura, imagen, "X").mundo(columna, fila, y, z);
}
