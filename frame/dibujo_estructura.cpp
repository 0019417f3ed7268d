// Pictures of the frame model: the bars with their support symbols, the support reactions of the
// last solution and the loads of a load list, and the moment arrows, arrowheads and lines they are
// drawn with. Model points are (h, v) on the view's axes (v upwards); the image helpers take
// (h, -v).

#include "frame/dibujo_estructura.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/listas.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "frame/estructura.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

constexpr double Pi = std::numbers::pi;

// Above this a support stiffness counts as fixed in the symbols.
constexpr double RigidezSimboloFijo = 1e29;
// A reaction component of this size or less is not drawn.
constexpr double ReaccionMinima = 1e-5;
// A load value of this size or less counts as 0 for its sign and its end ratio.
constexpr double CargaNula = 1e-10;
// The most symbols of one distributed moment (a stretch far longer than every bar group).
constexpr long long MaxSimbolosMomento = 400;

// The model's box on the view's axes with its larger extent D.
struct CajaVista {
  double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
  double extension() const { return std::max(hmax - hmin, vmax - vmin); }
};

struct Punto2 {
  double h = 0, v = 0;
};

Punto2 operator+(Punto2 a, Punto2 b) { return {a.h + b.h, a.v + b.v}; }
Punto2 operator-(Punto2 a, Punto2 b) { return {a.h - b.h, a.v - b.v}; }
Punto2 operator*(double k, Punto2 a) { return {k * a.h, k * a.v}; }
double distancia(Punto2 a, Punto2 b) { return distancia_dos_puntos(a.h, a.v, b.h, b.v); }

// +1 or -1 by the sign of the value; +1 for a value within `nulo` of 0.
double signo_carga(double valor, double nulo = 0.0) {
  return std::fabs(valor) <= nulo || valor > 0 ? 1.0 : -1.0;
}

// End ratios of a load: the end of larger magnitude keeps 1, the other gets |smaller| / |larger|;
// both 1 when both are 0.
void razones_extremos(double a, double b, double& r1, double& r2) {
  const double ma = std::fabs(a), mb = std::fabs(b);
  r1 = r2 = 1.0;
  if (ma >= mb) {
    if (ma > 0) r2 = mb / ma;
  } else {
    r1 = ma / mb;
  }
}

void pluma(ui::Image& imagen, int ancho, ui::TColor color) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Pen.Color = color;
  lienzo.Pen.Width = ancho;
}

void flecha(ui::Image& imagen, int ancho, ui::TColor color, const CajaVista& c, Punto2 desde,
            Punto2 hasta, double factor_cabeza, double angulo_cabeza, double valor, int codigo) {
  dibuja_flecha_fuerza(imagen, ancho, color, false, codigo, valor, "S", angulo_cabeza,
                       factor_cabeza, c.hmin, c.hmax, c.vmin, c.vmax, desde.h, desde.v, hasta.h,
                       hasta.v);
}

// A load's moment arrow about the centre: counter-clockwise the left half circle with the head at
// the bottom pointing right, clockwise the right half with the head at the bottom pointing left.
void momento_carga(ui::Image& imagen, int ancho, ui::TColor color, const CajaVista& c,
                   Punto2 centro, double radio, bool antihorario, double factor_cabeza,
                   double angulo_cabeza) {
  if (antihorario)
    dibuja_flecha_momento(imagen, ancho, color, centro.h, centro.v, radio, -Pi / 2, Pi / 2, c.hmin,
                          c.hmax, c.vmin, c.vmax, factor_cabeza, angulo_cabeza, "S", false, 0, 1);
  else
    dibuja_flecha_momento(imagen, ancho, color, centro.h, centro.v, radio, Pi / 2, 3 * Pi / 2,
                          c.hmin, c.hmax, c.vmin, c.vmax, factor_cabeza, angulo_cabeza, "S", true,
                          0, 1);
}

// Support symbols of one bar end at (h, v): rotation, vertical and horizontal component, each by
// its stiffness class. d is the symbol size in model units.
void simbolos_apoyo(ui::Image& imagen, const EscalaImagen& e, const TNudo& nudo, char vista,
                    double d) {
  int gh = 0, gv = 0, gg = 0;
  grados_vista(vista, gh, gv, gg);
  double h = 0, v = 0;
  coordenadas_vista(nudo, vista, h, v);
  const double y = -v;  // image-oriented
  const auto estilo = ui::EstiloBrocha::bsSolid;

  const double giro = nudo.Muelles[gg];
  if (giro == 0)
    dibuja_circulo_imagen(imagen, false, estilo, e.s, e.ox, e.oy, d, h, y);
  else if (giro > RigidezSimboloFijo)
    dibuja_rectangulo_imagen(imagen, false, estilo, e.s, e.ox, e.oy, d, d, h, y);
  else
    dibuja_muelle_imagen(imagen, false, estilo, 'T', e.s, e.ox, e.oy, d, d, h, y);

  const double vertical = nudo.Muelles[gv];
  if (vertical > RigidezSimboloFijo)
    dibuja_linea_imagen(imagen, h - d / 2, y + 0.75 * d, h + d / 2, y + 0.75 * d, e.s, e.ox, e.oy);
  else if (vertical > 0)
    dibuja_muelle_imagen(imagen, false, estilo, 'Y', e.s, e.ox, e.oy, d, d, h, y);

  const double horizontal = nudo.Muelles[gh];
  if (horizontal > RigidezSimboloFijo)
    dibuja_linea_imagen(imagen, h - 0.75 * d, y - d / 2, h - 0.75 * d, y + d / 2, e.s, e.ox, e.oy);
  else if (horizontal > 0)
    dibuja_muelle_imagen(imagen, false, estilo, 'X', e.s, e.ox, e.oy, d, d, h, y);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Arrows and lines

void dibuja_punta_flecha(ui::Image& imagen, bool linea_eje, double angulo, double L,
                         const EscalaImagen& e, double giro, double x, double y) {
  TPuntosParte px, py;
  // 1, 2: the base ends B1, B2; 3: the apex.
  px[1] = x;
  py[1] = y + L;
  px[2] = x;
  py[2] = y - L;
  px[3] = x + L / tangente_segura(angulo * Pi / 180.0);
  py[3] = y;
  gira_puntos_poligono(3, px, py, x, y, giro);
  e.linea(imagen, px[1], py[1], px[2], py[2]);
  e.linea(imagen, px[2], py[2], px[3], py[3]);
  e.linea(imagen, px[1], py[1], px[3], py[3]);
  if (linea_eje) e.linea(imagen, x, y, px[3], py[3]);
}

void dibuja_flecha_momento(ui::Image& imagen, int ancho_pluma, ui::TColor color, double ch,
                           double cv, double radio, double a2, double a1, double hmin, double hmax,
                           double vmin, double vmax, double factor_cabeza, double angulo_cabeza,
                           const std::string& letra_cabeza, bool sentido, double valor,
                           int base_cabeza) {
  const EscalaImagen e = ajusta_vista(imagen, hmin, hmax, vmin, vmax);
  pluma(imagen, ancho_pluma, color);
  dibuja_arco_imagen(imagen, ch, -cv, radio, a2, a1, e.s, e.ox, e.oy);
  if (letra_cabeza == "S" || letra_cabeza == "s") {
    const double L = std::abs(base_cabeza) * factor_cabeza;
    // The head sits at the arc's end a1 and is turned along the arc.
    const double signo_sentido = sentido ? 1.0 : -1.0;
    const double h = ch + signo_sentido * radio * std::cos(a1);
    const double v = cv + signo_sentido * radio * std::sin(a1);
    const double giro = sentido ? Pi / 2 + a2 : a1 - Pi / 2;
    dibuja_punta_flecha(imagen, true, angulo_cabeza, L, e, giro, h, -v);
  }
  if (valor != 0) {
    ui::Canvas& lienzo = *imagen.Canvas();
    const std::string texto = texto_valor_flecha(valor);
    const ui::Punto p = e.pixel(ch, -cv);
    lienzo.TextOut(p.X - lienzo.TextWidth(texto) / 2, p.Y, texto);
  }
}

void dibuja_linea_modelo(ui::Image& imagen, int ancho_pluma, ui::TColor color, double h1, double v1,
                         double h2, double v2, double hmin, double hmax, double vmin, double vmax) {
  const EscalaImagen e = ajusta_vista(imagen, hmin, hmax, vmin, vmax);
  pluma(imagen, ancho_pluma, color);
  e.linea(imagen, h1, -v1, h2, -v2);
}

// ------------------------------------------------------------------------------------------------
// The model

void TEstructura::DibujaEstructura(ui::Image& imagen, char vista, int ancho_barras,
                                   int ancho_apoyos, bool dibuja_apoyos, double amplia_arriba,
                                   double amplia_abajo, double amplia_izquierda,
                                   double amplia_derecha, double factor_simbolos,
                                   bool usa_exclusion,
                                   const Arreglo<std::string>& exclusion) const {
  imagen.Picture.Bitmap()->SetSize(imagen.Width, imagen.Height);
  pinta_blanco_imagen(imagen);
  CajaVista c;
  if (!LimitesVista(vista, c.hmin, c.hmax, c.vmin, c.vmax)) return;
  c.hmax += (c.hmax - c.hmin) * amplia_derecha;
  c.hmin -= (c.hmax - c.hmin) * amplia_izquierda;
  c.vmax += (c.vmax - c.vmin) * amplia_arriba;
  c.vmin -= (c.vmax - c.vmin) * amplia_abajo;
  const EscalaImagen e = ajusta_vista(imagen, c.hmin, c.hmax, c.vmin, c.vmax);

  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  pluma(imagen, ancho_barras, ui::clBlack);
  for (std::int32_t i = 0; i < n; ++i) {
    const TBarra& b = Barras[i];
    if (usa_exclusion) {
      // The second section's file name; a bar without one is never excluded.
      const std::string& nombre =
          b.Secciones.longitud() > 1 ? b.Secciones[1].nombre_archivo : std::string();
      if (!nombre.empty() && busca_en_alfanum(nombre, exclusion, true)) continue;
    }
    double hi = 0, vi = 0, hf = 0, vf = 0;
    coordenadas_vista(b.NudoI, vista, hi, vi);
    coordenadas_vista(b.NudoF, vista, hf, vf);
    e.linea(imagen, hi, -vi, hf, -vf);
  }

  if (!dibuja_apoyos || n == 0) return;
  pluma(imagen, ancho_apoyos, ui::clBlack);
  // 10 pixels across for the factor 0.5 (0 when the fit has no scale).
  const double d = e.s != 0 ? 20.0 / e.s * factor_simbolos : 0.0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (ExtremoBarraApoyado(i, true)) simbolos_apoyo(imagen, e, Barras[i].NudoI, vista, d);
    if (ExtremoBarraApoyado(i, false)) simbolos_apoyo(imagen, e, Barras[i].NudoF, vista, d);
  }
}

// ------------------------------------------------------------------------------------------------
// Reactions

void TEstructura::DibujaReacciones(ui::Image& imagen, char vista, const std::string& componentes,
                                   int ancho_flechas, int ancho_estructura, bool dibuja_apoyos,
                                   double f, bool muestra_valores) const {
  CajaVista c;
  const bool vista_valida = LimitesVista(vista, c.hmin, c.hmax, c.vmin, c.vmax);
  DibujaEstructura(imagen, vista, ancho_estructura + 1, ancho_estructura, dibuja_apoyos, 0, 0, 0, 0,
                   0.5, false, {});
  if (!vista_valida) return;
  const double La = f * 1.25 * c.extension();
  int gh = 0, gv = 0, gg = 0;
  grados_vista(vista, gh, gv, gg);
  const auto pedido = [&](char letra) { return componentes.find(letra) != std::string::npos; };

  for (const TNudo& nudo : Nudos) {
    Punto2 p;
    coordenadas_vista(nudo, vista, p.h, p.v);
    const double rh = nudo.Reacciones[gh], rv = nudo.Reacciones[gv], rg = nudo.Reacciones[gg];
    if (std::fabs(rh) > ReaccionMinima && pedido('X')) {
      const Punto2 cola{p.h - La, p.v};
      flecha(imagen, ancho_flechas, ui::clRed, c, rh > 0 ? cola : p, rh > 0 ? p : cola, 0.2, 45,
             muestra_valores ? rh : 0.0, 2);
    }
    if (std::fabs(rv) > ReaccionMinima && pedido('Z')) {
      const Punto2 cola{p.h, p.v - La};
      flecha(imagen, ancho_flechas, ui::clBlue, c, rv > 0 ? cola : p, rv > 0 ? p : cola, 0.2, 45,
             muestra_valores ? rv : 0.0, 5);
    }
    if (std::fabs(rg) > ReaccionMinima && pedido('M')) {
      // Counter-clockwise: the upper half, head at its left end pointing down; clockwise: the
      // lower half, head at its left end pointing up.
      const double valor = muestra_valores ? rg : 0.0;
      if (rg > 0)
        dibuja_flecha_momento(imagen, ancho_flechas, ui::clGreen, p.h, p.v, La / 2, 0, Pi, c.hmin,
                              c.hmax, c.vmin, c.vmax, 0.15, 45, "S", true, valor, 1);
      else
        dibuja_flecha_momento(imagen, ancho_flechas, ui::clGreen, p.h, p.v, La / 2, Pi, 0, c.hmin,
                              c.hmax, c.vmin, c.vmax, 0.15, 45, "S", false, valor, 1);
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Loads

void TEstructura::DibujaCargas(ui::Image& imagen, char vista, TCargasP& cargas, int ancho_flechas,
                               int ancho_estructura, bool dibuja_apoyos, double f) const {
  CajaVista c;
  const bool vista_valida = LimitesVista(vista, c.hmin, c.hmax, c.vmin, c.vmax);
  DibujaEstructura(imagen, vista, ancho_estructura + 1, ancho_estructura, dibuja_apoyos, 0, 0, 0, 0,
                   0.5, false, {});
  if (!vista_valida) return;
  const double D = c.extension();

  // Spacing of the symbols of distributed moments: a tenth of the longest group.
  double grupo_mayor = 0.0;
  for (const TBarrasAlfa& g : Grupos)
    grupo_mayor = std::max(grupo_mayor, distancia_dos_puntos(g.XIni, g.ZIni, g.XFin, g.ZFin));
  const double u0 = grupo_mayor / 10;

  for (TCargaP& carga : cargas) {
    // Each load starts from full-length arrows at both ends.
    double F = 0, s1 = 1, s2 = 1, r1 = 1, r2 = 1;
    switch (carga.Tipo) {
      case 'P':
        F = 1.25;
        s1 = signo_carga(carga.ValorInicial);
        break;
      case 'M':
        F = 1.25;
        s1 = signo_carga(carga.My1);
        break;
      case 'q':
        F = 0.75;
        razones_extremos(carga.Qz1, carga.Qz2, r1, r2);
        s1 = signo_carga(carga.ValorInicial, CargaNula);
        s2 = signo_carga(carga.ValorFinal, CargaNula);
        break;
      case 'm':
        F = 0.75;
        razones_extremos(carga.My1, carga.My2, r1, r2);
        s1 = signo_carga(carga.My1, CargaNula);
        s2 = signo_carga(carga.My2, CargaNula);
        break;
      default:
        break;
    }

    const Punto2 A{carga.XCarga, carga.ZCarga};
    const Punto2 u{std::cos(carga.AnguloDibujo), std::sin(carga.AnguloDibujo)};
    const Punto2 cola1 = A - (s1 * f * F * D * r1) * u;
    // The stretch's end lies along its group; a stretch running past the group's end is cut there.
    const bool con_grupo = carga.GrupoCarga >= 1 && carga.GrupoCarga <= Grupos.longitud();
    Punto2 B = A, cola2 = A;
    if (con_grupo) {
      const TBarrasAlfa& g = Grupos[carga.GrupoCarga - 1];
      const Punto2 inicio{g.XIni, g.ZIni}, fin{g.XFin, g.ZFin};
      B = A + carga.LongitudTabla * Punto2{std::cos(g.AlfaGrupo), std::sin(g.AlfaGrupo)};
      if (distancia(inicio, fin) < distancia(inicio, B)) {
        carga.LongitudTabla = distancia(A, fin);
        B = fin;
      }
      cola2 = B - (s2 * f * F * D * r2) * u;
    }

    switch (carga.Tipo) {
      case 'P':
        flecha(imagen, ancho_flechas, ui::clRed, c, cola1, A, 0.2 * F, 45, 0, 5);
        break;
      case 'M':
        momento_carga(imagen, ancho_flechas, kColorNaranja, c, A, distancia(A, cola1) / 2,
                      carga.My1 > 0, 0.15 * F, 45);
        break;
      case 'q':
        if (!con_grupo) break;  // refused when the table was read: no stretch to draw
        flecha(imagen, ancho_flechas, ui::clBlue, c, cola1, A, 0.2 * F, 30, 0, 5);
        flecha(imagen, ancho_flechas, ui::clBlue, c, cola2, B, 0.2 * F, 30, 0, 5);
        dibuja_linea_modelo(imagen, ancho_flechas, ui::clBlue, cola1.h, cola1.v, cola2.h, cola2.v,
                            c.hmin, c.hmax, c.vmin, c.vmax);
        break;
      case 'm': {
        if (!con_grupo) break;
        // k + 1 symbols from A to B, about u0 / 4 apart; each sized by its intensity against the
        // larger end (by its magnitude: a negative intensity is drawn as large as a positive one).
        const double largo = distancia(A, B);
        long long k = 1;
        if (u0 > 0 && std::isfinite(4 * largo / u0))
          k = std::clamp(trunca(std::min(4 * largo / u0, 1e9)), 1LL, MaxSimbolosMomento);
        const double Mm = std::max(std::fabs(carga.My1), std::fabs(carga.My2));
        const double radio_base = distancia(A, cola1) * 0.75 / 2;
        for (long long j = 0; j <= k; ++j) {
          const double t = static_cast<double>(j) / static_cast<double>(k);
          const double mj = carga.My1 + (carga.My2 - carga.My1) * t;
          const double razon = Mm > CargaNula ? std::fabs(mj) / Mm : 1.0;
          momento_carga(imagen, ancho_flechas, kColorVerdePrimavera, c, A + t * (B - A),
                        radio_base * razon, mj > 0, 0.1 * razon * F, 30);
        }
        break;
      }
      default:
        break;
    }
  }
}
