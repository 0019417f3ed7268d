// The transverse zone bars of a deck cross-section: the section bar drawers and the zone loop.

#include "drawings/decks/armadura_zonas_seccion_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

constexpr double Pi = std::numbers::pi;

// The top of the legs and web bars stays this far below the top face (m).
constexpr double kHolguraSuperiorPatilla = 0.07;
// The typology group of the web bars, the last group a section draws.
constexpr int kGrupoLateral = 6;
// The central top bar without cantilever bars keeps this far from the tips (m).
constexpr double kRetranqueoBarraCentral = 0.05;

// The legs of the central bottom bar: along the web from the outline point before the leg foot
// to the foot, vertical, or none (the bar runs from A' to B' only).
enum class PatillaBarraInferior { alma, vertical, ninguna };

// The central bottom bar of one shape class: leg foot, bar from A to B, end foot (outline point
// numbers) and its legs.
struct FormaBarraInferior {
  int pie, desde, hasta, pie_final;
  PatillaBarraInferior patilla;
};

// By shape class, 1 to 8.
constexpr FormaBarraInferior kFormasBarraInferior[] = {
    {10, 7, 4, 3, PatillaBarraInferior::alma},       // 1
    {10, 10, 3, 3, PatillaBarraInferior::ninguna},   // 2
    {9, 8, 6, 4, PatillaBarraInferior::alma},        // 3
    {9, 8, 6, 4, PatillaBarraInferior::vertical},    // 4
    {8, 7, 6, 5, PatillaBarraInferior::alma},        // 5
    {8, 7, 6, 5, PatillaBarraInferior::vertical},    // 6
    {8, 7, 6, 4, PatillaBarraInferior::alma},        // 7
    {8, 7, 6, 4, PatillaBarraInferior::alma},        // 8
};

void linea_barra_zona(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                      double y2) {
  atrib.Entero2 = 6;
  atrib.Entero4 = 1;
  atrib.Entero7 = 6;
  escribe_linea_cdl(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// The mark of bar line `linea` in a circle 0.3 above (or below) (mx, my), with a leader from the
// bar's height yb to the circle.
void marca_barra_zona(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ListaBarras& lista,
                      int linea, double k, double mx, double my, double yb, bool arriba) {
  fija_atributos_rotulo_tablero(atrib, 0.17);
  std::string m;
  obten_marca_barra_lista(lista, linea, m);
  const double w = longitud(m) * atrib.AlturaTexto * atrib.FactorAncho;
  const double cx = mx;
  const double cy = arriba ? my + 0.3 : my - 0.3;
  escribe_circulo_cdl(f, atrib, cx, cy, 0.0);
  escribe_texto_cdl(f, m, atrib, cx - std::cos(k) * w / 2.0, cy - std::sin(k) * w / 2.0 - 0.05);
  escribe_linea_cdl(f, atrib, cx, yb, 0.0, cx, arriba ? cy - atrib.Radio : cy + atrib.Radio, 0.0);
}

void limpia_barra_zona(TBarraZonaSeccion& barra) { barra = TBarraZonaSeccion{}; }

// Stores the bar's points 1, 2, ... in the order given; its start is the first, its end the last.
void guarda_puntos_barra_zona(TBarraZonaSeccion& barra,
                              std::initializer_list<std::pair<double, double>> puntos) {
  int i = 0;
  for (const auto& [px, py] : puntos) {
    ++i;
    barra.x[i] = px, barra.y[i] = py;
  }
  barra.inicio_x = puntos.begin()->first, barra.inicio_y = puntos.begin()->second;
  barra.fin_x = barra.x[i], barra.fin_y = barra.y[i];
}

// The top cantilever bar from S: the 2c hook square to the top face, then level by `avance`.
void barra_voladizo_sup(TArchivoTexto& f, Reg_AtribDXF& atrib, double k, double c,
                        const Reg_ListaBarras& lista, int linea, double sx, double sy,
                        double avance, TBarraZonaSeccion& barra) {
  limpia_barra_zona(barra);
  const double hx = sx + 2.0 * c * std::sin(k);
  const double hy = sy - 2.0 * c * std::cos(k);
  linea_barra_zona(f, atrib, sx, sy, hx, hy);
  const double ex = sx + avance;
  const double ey = sy;
  linea_barra_zona(f, atrib, sx, sy, ex, ey);
  guarda_puntos_barra_zona(barra, {{sx, sy}, {hx, hy}, {ex, ey}});
  barra.longitud = std::fabs(sy - hy) + std::fabs(ex - sx);
  marca_barra_zona(f, atrib, lista, linea, k, (sx + ex) / 2.0, sy, sy, true);
}

// The bottom cantilever bar from S (hook upwards) to E.
void barra_voladizo_inf(TArchivoTexto& f, Reg_AtribDXF& atrib, double k, double c,
                        const Reg_ListaBarras& lista, int linea, double sx, double sy, double ex,
                        double ey, TBarraZonaSeccion& barra) {
  limpia_barra_zona(barra);
  const double hx = sx - 2.0 * c * std::sin(k);
  const double hy = sy + 2.0 * c * std::cos(k);
  linea_barra_zona(f, atrib, sx, sy, hx, hy);
  linea_barra_zona(f, atrib, sx, sy, ex, ey);
  guarda_puntos_barra_zona(barra, {{sx, sy}, {hx, hy}, {ex, ey}});
  const double my = (sy + ey) / 2.0;
  marca_barra_zona(f, atrib, lista, linea, k, (sx + ex) / 2.0, my, my, false);
}

}  // namespace

void dibuja_barra_voladizo_izq_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra) {
  double sx = 0, sy = 0;
  desplaza_punto_diagonal(sx, sy, x[1], y[1], c, -c, k);
  barra_voladizo_sup(f, atrib, k, c, lista, linea, sx, sy, x[7], barra);
}

void dibuja_barra_voladizo_der_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra) {
  double sx = 0, sy = 0;
  desplaza_punto_diagonal(sx, sy, x[2], y[2], -c, -c, k);
  barra_voladizo_sup(f, atrib, k, c, lista, linea, sx, sy, -(x[2] - x[6]), barra);
}

void dibuja_barra_voladizo_izq_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra) {
  double s0x = 0, s0y = 0, ex = 0, ey = 0;
  desplaza_punto_diagonal(s0x, s0y, x[10], y[10], c, c, k);
  desplaza_punto_acimut(ex, ey, x[9], y[9], -c, c, k);
  barra_voladizo_inf(f, atrib, k, c, lista, linea, s0x + 2.0 * c * std::cos(k),
                     s0y + 2.0 * c * std::sin(k), ex, ey, barra);
}

void dibuja_barra_voladizo_der_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea,
                                   TBarraZonaSeccion& barra) {
  double s0x = 0, s0y = 0, ex = 0, ey = 0;
  desplaza_punto_diagonal(s0x, s0y, x[3], y[3], -c, c, k);
  desplaza_punto_acimut(ex, ey, x[4], y[4], -c, c, k);
  barra_voladizo_inf(f, atrib, k, c, lista, linea, s0x - 2.0 * c * std::cos(k),
                     s0y + 2.0 * c * std::sin(k), ex, ey, barra);
}

void dibuja_barra_zona_central_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea, int forma,
                                   bool voladizos, TBarraZonaSeccion& barra) {
  (void)c;
  limpia_barra_zona(barra);
  const double yb = y[1] - kRecubrimientoBarraZona;
  double sx = voladizos ? x[9] : x[1] + kRetranqueoBarraCentral;
  double ex = voladizos ? x[4] : x[2] - kRetranqueoBarraCentral;
  if (forma == 1 || forma == 2) {
    sx = x[1];
    ex = x[2];
  }
  linea_barra_zona(f, atrib, sx, yb, ex, yb);
  guarda_puntos_barra_zona(barra, {{sx, yb}, {ex, yb}});
  double t = 0.0;
  if (!voladizos) {
    t = std::fabs(y[1] - y[10]) - kRetranqueoBarraCentral;
    linea_barra_zona(f, atrib, sx, yb, sx, yb - t);
    linea_barra_zona(f, atrib, ex, yb, ex, yb - t);
    barra.y[5] = t;
  }
  marca_barra_zona(f, atrib, lista, linea, k, (sx + ex) / 2.0, yb, yb, true);
  barra.longitud = std::fabs(ex - sx) + 2.0 * t;
}

bool dibuja_barra_zona_central_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const TContornoSeccion& x, const TContornoSeccion& y, double k,
                                   double c, const Reg_ListaBarras& lista, int linea, int forma,
                                   TBarraZonaSeccion& barra) {
  limpia_barra_zona(barra);
  if (forma < 1 || forma > static_cast<int>(std::size(kFormasBarraInferior))) {
    // No shape recognised: no bottom bar can be placed.
    return false;
  }
  const FormaBarraInferior& t = kFormasBarraInferior[forma - 1];
  const int pie = t.pie, desde = t.desde, hasta = t.hasta, pie_final = t.pie_final;
  double fi = 0.0;
  if (t.patilla == PatillaBarraInferior::alma)
    fi = std::atan((y[pie] - y[pie - 1]) / (x[pie - 1] - x[pie]));
  else if (t.patilla == PatillaBarraInferior::vertical)
    fi = Pi / 2.0;
  const double c2 = 2.0 * c;
  double ax = 0, ay = 0, bx = 0, by = 0;
  desplaza_punto_diagonal(ax, ay, x[desde], y[desde], c2, c2, k);
  desplaza_punto_diagonal(bx, by, x[hasta], y[hasta], -c2, c2, k);
  // Without legs (leg angle 0) the bar starts at A' and ends at B'.
  double s1x = ax, s1y = ay, w = 0.0, h = 0.0;
  const bool patillas = fi != 0.0;
  if (patillas) {
    double spx = 0, spy = 0;
    desplaza_punto_diagonal(spx, spy, x[pie], y[pie], c2, c2, k);
    s1x = spx, s1y = spy;
    if (forma != 5 && forma != 6) {
      h = std::fabs((y[1] - kHolguraSuperiorPatilla) - spy);
      w = std::fabs(std::cos(fi) * h / std::sin(fi));
      s1x = spx - w;
      s1y = spy + h;
    }
    linea_barra_zona(f, atrib, s1x, s1y, ax, ay);
  }
  linea_barra_zona(f, atrib, ax, ay, bx, by);
  marca_barra_zona(f, atrib, lista, linea, k, (ax + bx) / 2.0, (ay + by) / 2.0, by, false);
  double e1x = bx, e1y = by;
  if (patillas) {
    double epx = 0, epy = 0;
    desplaza_punto_diagonal(epx, epy, x[pie_final], y[pie_final], -c2, c2, k);
    e1x = epx + w;
    e1y = epy + h;
    linea_barra_zona(f, atrib, bx, by, e1x, e1y);
  }
  guarda_puntos_barra_zona(barra, {{s1x, s1y}, {ax, ay}, {bx, by}, {e1x, e1y}});
  barra.longitud = 2.0 * std::hypot(ax - s1x, ay - s1y) + std::fabs(bx - ax);
  return true;
}

namespace {

// A web bar: up the web face from S' to 0.07 below the top face (S1 = S' + (sw, h)), then along the
// bottom from S' to A'.
void barra_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib, const TContornoSeccion& y, double k,
                   const Reg_ListaBarras& lista, int linea, double fi, double spx, double spy,
                   double sentido, double apx, double apy, TBarraZonaSeccion& barra) {
  limpia_barra_zona(barra);
  const double h = std::fabs((y[1] - kHolguraSuperiorPatilla) - spy);
  const double w = std::fabs(std::cos(fi) * h / std::sin(fi));
  const double s1x = spx + sentido * w;
  const double s1y = spy + h;
  linea_barra_zona(f, atrib, s1x, s1y, spx, spy);
  linea_barra_zona(f, atrib, spx, spy, apx, apy);
  guarda_puntos_barra_zona(barra, {{s1x, s1y}, {apx, apy}});
  const double my = (spy + apy) / 2.0;
  marca_barra_zona(f, atrib, lista, linea, k, (spx + apx) / 2.0, my, my, false);
}

}  // namespace

void dibuja_barra_lateral_der(TArchivoTexto& f, Reg_AtribDXF& atrib, const TContornoSeccion& x,
                              const TContornoSeccion& y, double k, double c,
                              const Reg_ListaBarras& lista, int linea, int forma,
                              TBarraZonaSeccion& barra) {
  (void)forma;
  const double c2 = 2.0 * c;
  double spx = 0, spy = 0, apx = 0, apy = 0;
  // Inset towards the inside of the section, the mirror of the left web bar (the central bottom
  // bar insets its right points the same way).
  desplaza_punto_diagonal(spx, spy, x[4], y[4], -c2, c2, k);
  desplaza_punto_diagonal(apx, apy, x[5], y[5], -c2, c2, k);
  barra_lateral(f, atrib, y, k, lista, linea, std::atan((y[4] - y[5]) / (x[4] - x[5])), spx, spy,
                1.0, apx, apy, barra);
}

void dibuja_barra_lateral_izq(TArchivoTexto& f, Reg_AtribDXF& atrib, const TContornoSeccion& x,
                              const TContornoSeccion& y, double k, double c,
                              const Reg_ListaBarras& lista, int linea, int forma,
                              TBarraZonaSeccion& barra) {
  (void)forma;
  const double c2 = 2.0 * c;
  double spx = 0, spy = 0, apx = 0, apy = 0;
  desplaza_punto_diagonal(spx, spy, x[9], y[9], c2, c2, k);
  desplaza_punto_diagonal(apx, apy, x[8], y[8], c2, c2, k);
  barra_lateral(f, atrib, y, k, lista, linea, std::atan((y[9] - y[8]) / (x[8] - x[9])), spx, spy,
                -1.0, apx, apy, barra);
}

namespace {

// Everything one zone of the loop needs besides its bar.
struct TZonaSeccion {
  TArchivoTexto& f;
  Reg_AtribDXF& atrib;
  const TContornoSeccion& x;
  const TContornoSeccion& y;
  const Reg_Simbolos& puntos;
  const Reg_ListaBarras& lista;
  int forma;
  double k;
  int indicador_codigo;
};

// Whether the bar-list line of a group holds bars: its first character reads as a digit other
// than 0 (a group of mark 0, a blank or a letter has none).
bool grupo_con_barras(const Reg_ListaBarras& lista, int linea) {
  const std::string& l = lista[linea];
  return !l.empty() && l[0] >= '1' && l[0] <= '9';
}

void trazo_anclaje(TZonaSeccion& z, double a, double x0, double y0, double angulo,
                   const std::string& codigo, double& x1, double& y1) {
  dibuja_linea_anclaje_zona(z.f, a, x0, y0, angulo, z.atrib, codigo, x1, y1);
}
void trazo_anclaje(TZonaSeccion& z, double a, double x0, double y0, double angulo,
                   const std::string& codigo) {
  double x1 = 0, y1 = 0;
  dibuja_linea_anclaje_zona(z.f, a, x0, y0, angulo, z.atrib, codigo, x1, y1);
}

// The length texts of one detail (the top-face angle is passed as a copy: the routine turns it
// while writing).
void longitudes_detalle(TZonaSeccion& z, const TPuntosBarraZona& xd, const TPuntosBarraZona& yd,
                        int n, const std::string& zona, bool voladizos, double xr, double yr,
                        double a, double L, double a2, double desplazamiento) {
  double angulo = z.k;
  calcula_barra_zona_seccion(z.f, xd, yd, n, angulo, zona, z.atrib, z.indicador_codigo, voladizos,
                             xr, yr, a, L, a2, desplazamiento, z.forma, z.puntos);
}

// Cantilever zones 1 to 4: the bar, its anchorage stroke, the detail with its full tip leg, the
// stroke again at the detail end and the lengths.
void zona_voladizo(TZonaSeccion& z, const std::string& zona, int linea, bool& voladizos) {
  TBarraZonaSeccion b;
  const bool superior = zona == "VoIzSuTr" || zona == "VoDrSuTr";
  const double c = kRecubrimientoBarraZona;
  if (zona == "VoIzSuTr") {
    dibuja_barra_voladizo_izq_sup(z.f, z.atrib, z.x, z.y, z.k, c, z.lista, linea, b);
    voladizos = true;
  } else if (zona == "VoDrSuTr") {
    dibuja_barra_voladizo_der_sup(z.f, z.atrib, z.x, z.y, z.k, c, z.lista, linea, b);
  } else if (zona == "VoIzInTr") {
    dibuja_barra_voladizo_izq_inf(z.f, z.atrib, z.x, z.y, z.k, c, z.lista, linea, b);
  } else {
    dibuja_barra_voladizo_der_inf(z.f, z.atrib, z.x, z.y, z.k, c, z.lista, linea, b);
  }
  const auto& x = z.x;
  const auto& y = z.y;
  const int d = obten_diametro_barra_lista(z.lista, linea);
  const double a = obten_anclaje_tablero(d, superior ? "SUP" : "INF");
  double L = 0.0;
  if (superior) {
    L = b.longitud + a;
    redondea_a_centesimas(L);
  }
  double angulo = z.k;
  if (zona == "VoIzInTr") angulo = std::atan((y[10] - y[9]) / (x[10] - x[9]));
  if (zona == "VoDrInTr") angulo = std::atan((y[3] - y[4]) / (x[3] - x[4]));
  trazo_anclaje(z, a, b.fin_x, b.fin_y, angulo, zona);
  // The detail shows the whole tip leg (the left tip's thickness less 0.1, on both sides).
  const double t = std::fabs(y[1] - y[10]) - 0.1;
  b.y[2] = superior ? b.y[1] - t : b.y[1] + t;
  const double desplazamiento = zona == "VoIzSuTr" || zona == "VoDrSuTr" ? 2.5
                                : zona == "VoIzInTr"                     ? -3.5
                                                                         : -4.5;
  double xr = 0, yr = 0;
  TPuntosBarraZona xd, yd;
  dibuja_rotulo_zona_armadura(z.f, b.fin_x, b.fin_y, b.x, b.y, 3, z.k, desplazamiento, zona,
                              z.atrib, z.lista, linea, z.indicador_codigo, voladizos, xr, yr, xd,
                              yd);
  trazo_anclaje(z, a, b.fin_x, b.fin_y, angulo, zona);
  longitudes_detalle(z, xd, yd, 3, zona, voladizos, xr, yr, a, L, 0.0, desplazamiento);
}

// Central top zone.
void zona_central_superior(TZonaSeccion& z, int linea, bool voladizos) {
  const std::string zona = "ZoCeSuTr";
  constexpr double kDesplazamiento = 3.5;
  TBarraZonaSeccion b;
  dibuja_barra_zona_central_sup(z.f, z.atrib, z.x, z.y, z.k, kRecubrimientoBarraZona, z.lista,
                                linea, z.forma, voladizos, b);
  double L = b.longitud;
  const int d = obten_diametro_barra_lista(z.lista, linea);
  double a = obten_anclaje_tablero(d, "SUP");
  if (z.forma < 3 || !voladizos) a = 0.0;
  L += 2.0 * a;
  redondea_a_centesimas(L);
  const double angulo = z.k;
  if (a != 0.0 && voladizos) {
    trazo_anclaje(z, a, b.fin_x, b.fin_y, angulo, "Anclader");
    trazo_anclaje(z, a, b.inicio_x, b.inicio_y, angulo, "AnclaIzq");
  }
  TPuntosBarraZona xd, yd;
  if (L > kLongitudMaximaBarraZona) {
    // Two bars meeting at the middle of the top face.
    const double cx = (z.x[1] + z.x[2]) / 2.0;
    b.x[1] = b.inicio_x, b.y[1] = b.inicio_y;
    b.x[2] = cx, b.y[2] = b.inicio_y;
    b.x[3] = cx, b.y[3] = b.inicio_y;
    b.x[4] = b.fin_x, b.y[4] = b.fin_y;
    a = obten_anclaje_tablero(d, "SUP");
    const double a2 = a;
    double xa = 0, ya = 0, xb = 0, yb = 0;
    dibuja_barras_zona_central(z.f, b.fin_x, b.fin_y, b.x, b.y, 4, z.k, kDesplazamiento, zona,
                               z.atrib, z.lista, linea, z.indicador_codigo, voladizos, a, a2,
                               z.forma, xa, ya, xb, yb, xd, yd);
    yd[5] = std::fabs(z.y[1] - z.y[10]) - 0.1;
    longitudes_detalle(z, xd, yd, 4, zona, voladizos, xa, ya, a, L, a2, kDesplazamiento);
    longitudes_detalle(z, xd, yd, 4, zona, voladizos, xb, yb, a, L, a2, kDesplazamiento);
    return;
  }
  double fx = b.fin_x, fy = b.fin_y, xr = 0, yr = 0;
  dibuja_rotulo_zona_armadura(z.f, fx, fy, b.x, b.y, 2, z.k, kDesplazamiento, zona, z.atrib,
                              z.lista, linea, z.indicador_codigo, voladizos, xr, yr, xd, yd);
  double ex = 0, ey = 0;
  desplaza_punto_normal(b.fin_x, b.fin_y, ex, ey, z.k, kDesplazamiento);
  if (a != 0.0 && voladizos) trazo_anclaje(z, a, ex, ey, angulo, "Anclader");
  a = obten_anclaje_tablero(d, "SUP");
  if (z.forma < 3) a = 0.0;
  if (a != 0.0 && voladizos) trazo_anclaje(z, a, fx, fy, angulo, "AnclaIzq");
  longitudes_detalle(z, xd, yd, 2, zona, voladizos, xr, yr, a, L, 0.0, kDesplazamiento);
}

// Central bottom zone. Its anchorage is negated so that the strokes run from the bar's ends back
// into the bottom slab; the running length then counts it negatively.
void zona_central_inferior(TZonaSeccion& z, int linea, bool voladizos, std::string& posicion) {
  const std::string zona = "ZoCeInTr";
  constexpr double kDesplazamiento = -5.5;
  TBarraZonaSeccion b;
  if (!dibuja_barra_zona_central_inf(z.f, z.atrib, z.x, z.y, z.k, kRecubrimientoBarraZona,
                                     z.lista, linea, z.forma, b)) {
    return;
  }
  double L = b.longitud;
  const int d = obten_diametro_barra_lista(z.lista, linea);
  if (z.forma > 4) posicion = "INF";
  double a = obten_anclaje_tablero(d, posicion);
  const double angulo = z.forma == 6 ? Pi / 2.0 : z.k;
  a = -a;
  L += 2.0 * a;
  const std::string codigo_inicio = z.forma == 6 ? "" : "AnclaIzq";
  trazo_anclaje(z, a, b.fin_x, b.fin_y, angulo, "Anclader");
  trazo_anclaje(z, a, b.inicio_x, b.inicio_y, angulo, codigo_inicio);
  TPuntosBarraZona xd, yd;
  if (L > kLongitudMaximaBarraZona) {
    // Two bars meeting at the middle of the bottom run: S1, A, M, M, B, E1.
    const double mx = (b.x[2] + b.x[3]) / 2.0;
    const double my = b.y[2];
    TBarraZonaSeccion s = b;
    s.x[3] = mx, s.y[3] = my;
    s.x[4] = mx, s.y[4] = my;
    s.x[5] = b.x[3], s.y[5] = b.y[3];
    s.x[6] = b.x[4], s.y[6] = b.y[4];
    a = -obten_anclaje_tablero(d, "SUP");
    const double a2 = obten_anclaje_tablero(d, "INF");
    posicion = "INF";
    double xa = 0, ya = 0, xb = 0, yb = 0;
    dibuja_barras_zona_central(z.f, b.fin_x, b.fin_y, s.x, s.y, 6, z.k, kDesplazamiento, zona,
                               z.atrib, z.lista, linea, z.indicador_codigo, voladizos, a, a2,
                               z.forma, xa, ya, xb, yb, xd, yd);
    longitudes_detalle(z, xd, yd, 6, zona, voladizos, xa, ya, a, L, a2, kDesplazamiento);
    longitudes_detalle(z, xd, yd, 6, zona, voladizos, xb, yb, a, L, a2, kDesplazamiento);
    return;
  }
  double fx = b.fin_x, fy = b.fin_y, xr = 0, yr = 0;
  dibuja_rotulo_zona_armadura(z.f, fx, fy, b.x, b.y, 4, z.k, kDesplazamiento, zona, z.atrib,
                              z.lista, linea, z.indicador_codigo, voladizos, xr, yr, xd, yd);
  double ex = 0, ey = 0;
  desplaza_punto_normal(b.fin_x, b.fin_y, ex, ey, z.k, kDesplazamiento);
  trazo_anclaje(z, a, ex, ey, angulo, "Anclader");
  a = -obten_anclaje_tablero(d, posicion);
  trazo_anclaje(z, a, fx, fy, angulo, codigo_inicio);
  longitudes_detalle(z, xd, yd, 4, zona, voladizos, xr, yr, a, L, 0.0, kDesplazamiento);
}

// A web zone (right or left web), both from the same bar group.
void zona_lateral(TZonaSeccion& z, int linea, bool voladizos, bool derecha) {
  const std::string zona = "InterSup";
  constexpr double kDesplazamiento = -7.0;
  const auto& x = z.x;
  const auto& y = z.y;
  TBarraZonaSeccion b;
  if (derecha) {
    dibuja_barra_lateral_der(z.f, z.atrib, x, y, z.k, kRecubrimientoBarraZona, z.lista, linea,
                             z.forma, b);
  } else {
    dibuja_barra_lateral_izq(z.f, z.atrib, x, y, z.k, kRecubrimientoBarraZona, z.lista, linea,
                             z.forma, b);
  }
  const int d = obten_diametro_barra_lista(z.lista, linea);
  double a = obten_anclaje_tablero(d, "SUP");
  // The top stroke turns back when the left cantilever's bottom is shorter than the anchorage.
  if (!(x[9] - x[10] > a)) a = -a;
  const std::string codigo_superior = derecha ? "Anclader" : "AnclaIzq";
  trazo_anclaje(z, a, b.inicio_x, b.inicio_y, z.k, codigo_superior);
  const double a2 = obten_anclaje_tablero(d, "INF");
  const double angulo_inferior = derecha ? std::atan((y[4] - y[5]) / (x[4] - x[5]))
                                         : std::atan((y[9] - y[8]) / (x[8] - x[9]));
  trazo_anclaje(z, a2, b.fin_x, b.fin_y, angulo_inferior, derecha ? "AnclaIzq" : "LatIzqIn",
                b.x[3], b.y[3]);
  a = obten_anclaje_tablero(d, "SUP");
  double fx = b.fin_x, fy = b.fin_y, xr = 0, yr = 0;
  TPuntosBarraZona xd, yd;
  dibuja_rotulo_zona_armadura(z.f, fx, fy, b.x, b.y, 3, z.k, kDesplazamiento, zona, z.atrib,
                              z.lista, linea, z.indicador_codigo, voladizos, xr, yr, xd, yd);
  trazo_anclaje(z, a, fx, fy, z.k, codigo_superior, xd[4], yd[4]);
  longitudes_detalle(z, xd, yd, 4, zona, voladizos, xr, yr, a, 0.0, a2, kDesplazamiento);
}

}  // namespace

void dibuja_armadura_zonas_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, TContornoSeccion& x,
                                   TContornoSeccion& y, const Reg_Simbolos& puntos, double x0,
                                   double y0, double abscisa, const std::string& codigo,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra, int grupos,
                                   int indicador_codigo, Reg_ListaBarras& lista) {
  escribe_ptosxy_txt(puntos, x, y);
  traslada_puntos_contorno(x0, y0, x, y);
  const int forma = clasifica_forma_seccion(x, y);
  const double k = std::atan((y[2] - y[1]) / (x[2] - x[1]));
  std::string posicion = "SUP";
  bool voladizos = false;
  TZonaSeccion z{f, atrib, x, y, puntos, lista, forma, k, indicador_codigo};

  // The bar list of a typology group at the section's abscissa; whether the group has bars. The
  // builder writes the group lines only when a stretch of the code holds the abscissa, so the
  // lines the zones read are cleared first: a section without a typology there must not draw the
  // bars left in the list by the previous section.
  const int ultima = std::min(std::max(grupos, kGrupoLateral) + 1, kMaxLineasListaBarras);
  auto con_barras = [&](int grupo) {
    for (int i = 2; i <= ultima; ++i) lista[i].clear();
    lista_barras_zona_en_abscisa(lista, armadura, familias_intermedias, abscisa, codigo, grupos,
                                 familias_riostra, grupo);
    return grupo_con_barras(lista, grupo + 1);
  };

  if (con_barras(1)) zona_voladizo(z, "VoIzSuTr", 2, voladizos);
  if (con_barras(1)) zona_voladizo(z, "VoDrSuTr", 2, voladizos);
  if (con_barras(3)) zona_voladizo(z, "VoIzInTr", 4, voladizos);
  if (con_barras(3)) zona_voladizo(z, "VoDrInTr", 4, voladizos);
  if (con_barras(2)) zona_central_superior(z, 3, voladizos);
  if (con_barras(4)) zona_central_inferior(z, 5, voladizos, posicion);
  if (forma > 4) {
    if (con_barras(kGrupoLateral)) zona_lateral(z, kGrupoLateral + 1, voladizos, true);
    if (con_barras(kGrupoLateral)) zona_lateral(z, kGrupoLateral + 1, voladizos, false);
  }
}
