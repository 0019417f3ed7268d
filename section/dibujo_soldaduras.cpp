// Pictures of the weld groups: seam symbols by view and the stress diagrams over the depth.

#include "section/dibujo_soldaduras.hpp"

#include <algorithm>
#include <cmath>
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

// The common stress diagram; valor(i, z) is the value at ordinate z of seam i.
template <typename Valor>
void dibuja_diagrama(TSoldaduraFr& s, bool frontal, ui::Image& imagen, Valor valor) {
  blanquea_imagen(imagen);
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
  for (const Muestras& mu : cordones) {
    for (std::size_t k = 0; k < mu.z.size(); ++k) {
      const double x = h + f * mu.v[k];
      e.linea(imagen, h, mu.z[k], x, mu.z[k]);
      if (mu.unidas && k + 1 < mu.z.size())
        e.linea(imagen, x, mu.z[k], h + f * mu.v[k + 1], mu.z[k + 1]);
    }
  }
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
  dibuja_diagrama(soldadura, frontal, imagen,
                  [&](int, double z) { return soldadura.TensionNormal(N, M, z); });
}

void DibujaTensionesCordones(TSoldaduraFr& soldadura, bool frontal, ui::Image& imagen, double V) {
  dibuja_diagrama(soldadura, frontal, imagen,
                  [&](int i, double) { return soldadura.TensionCordon(i, V); });
}

void ConviertePixelAMundo(TSoldaduraFr& soldadura, const ui::Image& imagen, int columna, int fila,
                          double& y, double& z) {
  ajusta_vista(soldadura, imagen, "X").mundo(columna, fila, y, z);
}
