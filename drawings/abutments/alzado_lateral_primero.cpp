#include "drawings/abutments/alzado_lateral_primero.hpp"

// Each construction reads and checks every value it uses before the first point is stored, then
// computes its points in a fixed order (each one may use the ones before it), draws the wing
// sections, the outline of the body type, the blinding concrete, fills the extents and draws the
// piles. The arithmetic follows the order of the point tables term by term, so the points are the
// same to the last bit whatever the compiler does with them.

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/pilotes_estribo.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

enum class cuerpo_lateral { EC1, EC2, EAB, SAB, EFL };

enum class construccion_lateral { ALE, MVL, AM };

// The values of the body, the wing and the deck section that a construction reads, as reals.
struct entrada_lateral_primero {
  cuerpo_lateral cuerpo = cuerpo_lateral::EC1;
  bool pilotes = false;
  double L = 0.0, Ca = 0.0, Cp = 0.0, Cf = 0.0, ba = 0.0, p = 0.0, ly = 0.0;
  double Hl1 = 0.0, Hl2 = 0.0, Hz = 0.0, t = 0.0, alt_muro = 0.0;
  double Ht2 = 0.0, he2 = 0.0, resguardo_longitudinal = 0.0, g3 = 0.0;
};

// Reads what construction `c` uses; throws DatoHojaNoValido on the first bad value.
entrada_lateral_primero lee_entrada_lateral_primero(const datos_hoja_estribo& hoja,
                                                    const valores_alzado_lateral& v,
                                                    construccion_lateral c) {
  const datos_geometria& g = hoja.geometria[hoja.k];
  entrada_lateral_primero e;
  if (g.tipo == "EC1")
    e.cuerpo = cuerpo_lateral::EC1;
  else if (g.tipo == "EC2")
    e.cuerpo = cuerpo_lateral::EC2;
  else if (g.tipo == "EAB")
    e.cuerpo = cuerpo_lateral::EAB;
  else if (g.tipo == "SAB")
    e.cuerpo = cuerpo_lateral::SAB;
  else if (g.tipo == "EFL")
    e.cuerpo = cuerpo_lateral::EFL;
  else
    throw DatoHojaNoValido{"tipo de estribo no dibujable (" + g.tipo + ")"};
  if (v.aleta < 1 || v.aleta > kMaxAletas)
    throw DatoHojaNoValido{"aleta no válida (" + entero_a_texto(v.aleta) + ")"};
  if (hoja.seccion < 1 || hoja.seccion > kMaxSeccionesTablero)
    throw DatoHojaNoValido{"sección de tablero no válida (" +
                                     entero_a_texto(hoja.seccion) + ")"};
  e.pilotes = g.cimentacion == "PIL";

  const datos_geometria_aletas& a = hoja.aletas[v.aleta];
  const bool rectangulos = c != construccion_lateral::MVL;
  const bool trapecios = c != construccion_lateral::ALE;
  if (c != construccion_lateral::MVL || e.cuerpo == cuerpo_lateral::EFL)
    e.L = lee_real_hoja(a.L, "L");
  if (c != construccion_lateral::MVL) {
    e.Ca = lee_real_hoja(a.Ca, "Ca");
    e.Cp = lee_real_hoja(a.Cp, "Cp");
  }
  if (rectangulos) e.Cf = lee_real_hoja(a.Cf, "Cf");
  e.ba = lee_real_hoja(a.ba, "ba");
  if (trapecios) e.p = lee_real_hoja(a.p, "p");
  if (c == construccion_lateral::AM) e.ly = lee_real_hoja(a.ly, "ly");

  e.Hl1 = lee_real_hoja(g.Hl1, "Hl1");
  e.Hl2 = lee_real_hoja(g.Hl2, "Hl2");
  e.Hz = lee_real_hoja(g.Hz, "Hz");
  const double angulo_inf = lee_real_hoja(g.angulo_inf, "angulo_inf");
  e.t = std::tan(angulo_inf * 2.0 * std::numbers::pi / 360.0);
  if (e.cuerpo == cuerpo_lateral::SAB)
    e.alt_muro = lee_real_hoja(g.alt_muro, "alt_muro");
  e.Ht2 = g.Ht2;
  e.he2 = g.he2;
  e.resguardo_longitudinal = g.resguardo_longitudinal;
  e.g3 = hoja.secciones.seccion[hoja.seccion].geometria[3];
  return e;
}

// One construction: stores and announces points, writes lines and the blinding concrete on the
// sheet's record. Every construction starts at point 71, the sheet origin.
class ConstruccionLateralPrimero {
 public:
  ConstruccionLateralPrimero(datos_hoja_estribo& hoja, const valores_alzado_lateral& v,
                             const entrada_lateral_primero& e)
      : h_(hoja), x_(hoja.puntos.Ptos_x), y_(hoja.puntos.Ptos_y), v_(v), e_(e) {
    punto(71, hoja.x0, hoja.y0);
  }

  // The constructions, by wing type.
  void ale();
  void mvl();
  void am();

 private:
  double x(int n) const { return x_[n]; }
  double y(int n) const { return y_[n]; }

  // Point n, announced by its text first.
  void punto(int n, double px, double py) {
    anuncia_punto_hoja(n);
    guarda(n, px, py);
  }
  // Point n without a memo line.
  void guarda(int n, double px, double py) {
    x_[n] = px;
    y_[n] = py;
  }

  void capa(const char* nombre) { h_.atributos.Capa = nombre; }
  void linea(int a, int b) { linea(x_[a], y_[a], x_[b], y_[b]); }
  void linea(double xa, double ya, double xb, double yb) {
    escribe_linea_dxf(h_.entidades, h_.atributos, xa, ya, 0.0, xb, yb, 0.0);
  }
  void lineas(std::initializer_list<std::pair<int, int>> tramos) {
    for (const auto& [a, b] : tramos) linea(a, b);
  }

  // The blinding concrete from point a to point b on the current layer, with its memo line
  // ("" none), unless the reinforcement drawing is made.
  void limpieza(int a, int b, const char* texto) {
    if (h_.con_armadura) return;
    if (*texto != '\0') escribe_mensaje_menu(texto);
    dibuja_linea_corte_dxf(h_.entidades, x_[a], y_[a], x_[b], y_[b], 0.0, 0.0, 0.0, h_.atributos);
  }

  void extremos(double x_min, double y_min, double x_max, double y_max, double x_min_s,
                double y_min_s, double x_max_s, double y_max_s) {
    h_.extremos = TExtremosDibujoEst{x_min,   y_min,   x_max,   y_max, x_min_s,
                                     y_min_s, x_max_s, y_max_s, h_.x0, h_.y0};
  }

  // The piles of a pile foundation: one centred between xa and xb hanging from y (EFL), or the
  // row from point a to point b.
  void pilote_central(double xa, double xb, double yp) {
    escribe_mensaje_menu("Procesando:Pilotes");
    dibuja_pilote_central_estribo(h_.entidades, h_.k, h_.puntos, h_.atributos, h_.geometria, xa,
                                  yp, xb, yp);
  }
  void fila_pilotes(int a, int b) {
    escribe_mensaje_menu("Procesando:Pilotes");
    dibuja_fila_pilotes_estribo(h_.entidades, h_.k, h_.puntos, h_.atributos, h_.geometria, x_[a],
                                y_[a], x_[b], y_[b]);
  }

  // The piles of a pile foundation: for an EFL body one centred between points a and b hanging
  // from b, for the others the row from point `desde` to point `hasta`.
  void pilotes(int a, int b, int desde, int hasta) {
    if (!e_.pilotes) return;
    if (e_.cuerpo == cuerpo_lateral::EFL)
      pilote_central(x(a), x(b), y(b));
    else
      fila_pilotes(desde, hasta);
  }

  void secciones(int primero, double d, double p, const double (&alturas)[3], double ba) {
    dibuja_secciones_aleta_estribo(h_.entidades, h_.puntos, h_.atributos, primero, x_[72], d,
                                   y_[72], ba, p, alturas);
  }
  // The three rectangular wing sections from 701: heights Ca, Cf and their mean.
  void secciones_rectangulares() {
    const double alturas[3] = {e_.Ca, e_.Cf, (e_.Ca + e_.Cf) / 2.0};
    secciones(701, 10.0, 0.0, alturas, e_.ba);
  }
  // The three trapezoidal wing sections from `primero`, `d` beyond point 72: the heights of the
  // body's back (80 to 85) and of the wing's end (72 to 73), and their mean.
  void secciones_trapeciales(int primero, double d) {
    const double h1 = std::fabs(y(80) - y(85));
    const double h2 = std::fabs(y(72) - y(73));
    const double alturas[3] = {h1, h2, (h1 + h2) / 2.0};
    secciones(primero, d, e_.p, alturas, e_.ba);
  }

  // The body's back seen behind the wing (MVL, A+M): 80 bt_e from the origin, down Hl1 to 81,
  // across bl_e to 82, down Hl2 to 83, and 84 at x84 on the batter below 83 (announced without
  // its coordinates).
  void trasdos_oculto(double x84) {
    punto(80, x(71) + v_.bt_e, y(71));
    punto(81, x(80), y(80) - e_.Hl1);
    punto(82, x(81) + v_.bl_e, y(81));
    punto(83, x(82), y(82) - e_.Hl2);
    escribe_mensaje_menu("Procesando:Ptos[84]");
    const double w = x(83) - x84;
    guarda(84, x84, y(83) - std::fabs(e_.t * w));
  }

  datos_hoja_estribo& h_;
  TablaFija<double, 1, 2000>& x_;
  TablaFija<double, 1, 2000>& y_;
  const valores_alzado_lateral& v_;
  const entrada_lateral_primero& e_;
};

void ConstruccionLateralPrimero::ale() {
  const cuerpo_lateral cu = e_.cuerpo;
  using enum cuerpo_lateral;

  punto(72, x(71) + e_.L, y(71) - v_.dzA34);
  punto(73, x(72), y(72) - e_.Ca);
  punto(85, x(71) + v_.bt_e, y(71));
  punto(86, x(85), y(85) - e_.Hl1);
  punto(87, x(86) + v_.bl_e, y(86));
  punto(88, x(87), cu == EFL ? y(87) - (e_.Ht2 - e_.Hl1) : y(87) - e_.Hl2);
  punto(82, x(71) - v_.ecej_e - v_.excentricidad_e, y(71) - e_.g3 - 0.05);
  punto(84, x(71), y(82));
  {
    double w = x(88) - x(82) - v_.bs_e;
    if (cu == EC2) w = x(88) - x(71) - std::fabs(v_.bs_e);
    if (cu == EFL) w = 0.0;
    punto(89, x(88) - std::fabs(w), y(88) - std::fabs(e_.t * w));
  }
  punto(74, x(89), y(71) - e_.Cp);
  punto(75, cu == EC1 ? x(82) + v_.bi_e : cu == EC2 ? x(71) + v_.bi_e : x(74), y(71) - e_.Ht2);
  punto(80, cu == EC2 ? x(82) : x(75) - v_.bi_e, y(75));
  punto(79, cu == EC2 ? x(71) - v_.Lp_e : x(80) - v_.Lp_e, y(80));
  punto(78, x(79), y(79) - e_.Hz);
  punto(77, cu == EC2 ? x(78) + v_.bi_e + v_.Lt_e + v_.Lp_e : x(80) + v_.bi_e + v_.Lt_e, y(78));
  punto(76, x(77), y(80));
  guarda(81, x(82), y(80) + e_.he2);
  punto(83, x(71), y(81));
  guarda(90, x(83) - v_.ecej_e, y(83));
  guarda(99, x(81), cu == SAB ? y(88) - e_.alt_muro : y(81));

  secciones_rectangulares();

  escribe_mensaje_menu("Procesando:Contorno");
  capa("CONTORNO OCULTO");
  switch (cu) {
    case EC1:
      lineas({{85, 86}, {86, 87}, {87, 88}, {88, 89}, {89, 75}, {81, 83}, {83, 84}});
      capa("CONTORNO");
      lineas({{71, 72}, {72, 73}, {73, 74}, {74, 75}, {75, 76}, {76, 77}, {77, 78},
              {78, 79}, {79, 80}, {80, 81}, {81, 82}, {82, 84}, {84, 71}});
      limpieza(78, 77, "Procesando:Hormigon de limpieza");
      break;
    case EC2:
      lineas({{85, 86}, {86, 87}, {87, 88}, {88, 89}, {89, 75}, {83, 81}, {83, 71}});
      capa("CONTORNO");
      lineas({{71, 72}, {72, 73}, {73, 74}, {74, 75}, {75, 76}, {76, 77}, {77, 78},
              {78, 79}, {79, 76}, {80, 81}, {84, 71}, {81, 83}, {83, 84}});
      linea(x(84), y(84), x(84), y(75));
      limpieza(78, 77, "Procesando:hormigon de limpieza");
      break;
    case EFL:
      lineas({{85, 86}, {86, 87}, {87, 88}, {81, 83}, {83, 84}});
      limpieza(78, 77, "Procesando:Hormigon de limpieza");
      escribe_mensaje_menu("Procesando:Contorno");
      capa("CONTORNO");
      lineas({{71, 72}, {72, 73}, {73, 74}, {74, 88}});
      linea(x(88), y(88), x(81), y(88));
      linea(x(81), y(88), x(82), y(82));
      lineas({{82, 84}, {84, 71}});
      break;
    case EAB:
    case SAB:
      lineas({{85, 86}, {86, 87}, {87, 88}, {88, 89}, {89, 75}, {81, 83}, {83, 84}});
      linea(x(89), y(89), x(82), y(89));
      capa("CONTORNO");
      lineas({{71, 72}, {72, 73}, {73, 74}, {74, 75}, {75, 76}, {76, 77}, {77, 78},
              {78, 79}, {79, 80}});
      if (cu == EAB) {
        linea(x(80), y(80), x(82), y(89));
        linea(x(81), y(81), x(82), y(89));
      } else {
        lineas({{80, 99}, {81, 99}});
      }
      lineas({{81, 82}, {82, 84}, {84, 71}});
      limpieza(78, 77, "Procesando:Hormigon de limpieza");
      break;
  }
  capa("CONTORNO");

  const double M = x(72) > x(76) ? x(72) : x(76);
  if (e_.pilotes)
    extremos(x(78) - 1.0, y(78) - 5.0, M + 1.0, y(72) + 1.0, x(78), y(78) - 5.0, M + 2.0, y(72));
  else
    extremos(x(78), y(78), M, y(72), x(78), y(78), M, y(72));

  pilotes(81, 89, 78, 77);
}

void ConstruccionLateralPrimero::mvl() {
  const cuerpo_lateral cu = e_.cuerpo;
  using enum cuerpo_lateral;

  punto(78, x(71) - std::fabs(v_.ecej_e + v_.excentricidad_e), y(71) - e_.g3 - 0.05);
  punto(79, x(71), y(78));
  trasdos_oculto(cu == EC2 ? x(71) + v_.bs_e : x(78) + v_.bs_e);
  punto(85, cu == EC1 ? x(78) + v_.bi_e : cu == EC2 ? x(71) + v_.bi_e : x(84), y(71) - e_.Ht2);
  punto(77, cu == EAB || cu == SAB ? x(85) - v_.bi_e : x(78), y(71) - e_.Ht2);
  punto(76, cu == EC2 ? x(77) - std::fabs(v_.Lp_e - v_.ecej_e - v_.excentricidad_e)
                        : x(77) - v_.Lp_e,
          y(77));
  punto(75, x(76), y(76) - e_.Hz);
  double x74 = x(75) + v_.Lp_e + v_.bi_e + v_.Lt_e;
  if (cu == EC2) x74 = x(75) + v_.Lp_e + v_.bi_e + v_.Lt_e + v_.ecej_e + v_.excentricidad_e;
  if (cu == EFL) x74 = x(75) + e_.L + v_.ecej_e + v_.excentricidad_e;
  punto(74, x74, y(75));
  punto(89, x(74) + e_.resguardo_longitudinal, y(74));
  punto(88, x(89), y(76));
  punto(73, x(74), y(76));
  punto(72, x(73), y(71) - v_.dzA34);
  punto(87, x(78), y(77) + e_.he2);
  punto(86, x(87) + v_.ecej_e + v_.excentricidad_e, y(87));
  guarda(90, x(86) - v_.ecej_e, y(86));
  guarda(99, x(87), cu == SAB ? y(83) - e_.alt_muro : y(87));

  secciones_trapeciales(701, 10.0);

  capa("CONTORNO");
  lineas({{71, 72}, {72, 73}, {73, 88}, {88, 89}, {89, 75}, {75, 76}, {76, 77}, {99, 87},
          {99, 77}});
  limpieza(75, 89, "");
  if (cu == EC2)
    linea(x(86), y(86), x(86), y(85));
  else
    lineas({{78, 87}, {78, 79}});
  lineas({{79, 71}, {73, 77}, {73, 88}, {89, 88}, {89, 74}});
  capa("CONTORNO OCULTO");
  lineas({{80, 81}, {81, 82}, {82, 83}, {83, 84}, {84, 85}});
  if (cu == EC2) capa("CONTORNO");
  lineas({{87, 86}, {86, 79}});

  const double M = x(88) >= x(72) ? x(88) : x(72);
  if (e_.pilotes)
    extremos(x(75) - 1.0, y(75) - 5.0, M + 1.0, y(72) + 1.0, x(75), y(75) - 4.0, M + 1.0, y(72));
  else
    extremos(x(75), y(75), M, y(72), x(75), y(75), M, y(72));

  pilotes(87, 84, 75, 89);

  // What the dimensions measure: the seat's edge and the back of the seat.
  guarda(78, x(87), y(87));
  guarda(79, x(86), y(86));
}

void ConstruccionLateralPrimero::am() {
  const cuerpo_lateral cu = e_.cuerpo;
  using enum cuerpo_lateral;

  punto(72, x(71) + e_.L, y(71) - v_.dzA34);
  punto(73, x(72), y(72) - std::fabs(e_.Ht2) + v_.dzA34);
  punto(74, x(73), y(73) - e_.Hz);
  double x75 = x(71) - v_.Lp_e - v_.ecej_e - v_.excentricidad_e;
  if (cu == EC2) x75 = x(71) - v_.Lp_e;
  if (cu == EAB || cu == SAB)
    x75 = x(71) - v_.Lp_e - v_.ecej_e - v_.excentricidad_e - std::fabs(v_.bi_e - v_.bs_e);
  punto(75, x75, y(74));
  punto(76, x(75), y(75) + e_.Hz);
  punto(77, cu == EC2 ? x(71) - v_.ecej_e - v_.excentricidad_e : x(76) + v_.Lp_e, y(76));
  double x84 = x(77) + v_.bi_e;
  if (cu == EC2) x84 = x(71) + v_.bs_e;
  if (cu == EAB || cu == SAB) x84 = x(71) - v_.ecej_e - v_.excentricidad_e + v_.bs_e;
  if (cu == EFL) x84 = x(77) + v_.bs_e;
  trasdos_oculto(x84);
  punto(85, cu == EC1 ? x(77) + v_.bi_e : cu == EC2 ? x(71) + v_.bi_e : x(84), y(73));
  punto(87, x(71) - v_.ecej_e - v_.excentricidad_e, y(77) + e_.he2);
  punto(86, x(71), y(87));
  punto(88, x(87), y(71) - e_.g3 - 0.05);
  punto(89, x(71), y(88));
  punto(92, x(72), y(72) - e_.Ca);
  punto(93, x(92) - e_.ly, y(92) - (e_.Cp - e_.Ca));
  punto(94, x(93), y(73));
  punto(78, x(76) + v_.Lp_e + v_.bi_e + v_.Lt_e, y(76));
  punto(79, x(78), y(75));
  guarda(90, x(86) - v_.ecej_e, y(86));
  guarda(99, x(87), cu == SAB ? y(83) - e_.alt_muro : y(87));

  secciones_rectangulares();
  secciones_trapeciales(721, 25.0);

  capa("CONTORNO");
  lineas({{71, 72}, {72, 92}, {92, 93}, {93, 94}, {94, 78}, {78, 79}, {79, 75}, {75, 76},
          {76, 77}, {77, 87}});
  limpieza(75, 79, "Procesando:hormigon de limpieza");
  if (cu == EC2) {
    linea(x(86), y(86), x(86), y(85));
    linea(x(86), y(85), x(94), y(94));
  } else {
    lineas({{88, 87}, {88, 89}});
  }
  lineas({{89, 71}, {94, 77}});
  capa("CONTORNO OCULTO");
  lineas({{80, 81}, {81, 82}, {82, 83}, {83, 84}, {84, 85}});
  if (cu == EC2) {
    capa("CONTORNO");
    lineas({{87, 86}, {86, 89}});
    capa("CONTORNO OCULTO");
  }

  const double M = x(73) > x(72) ? x(73) + 1.0 : x(72) + 1.0;
  if (e_.pilotes)
    extremos(x(75) - 1.0, y(75) - 5.0, M, y(72) + 1.0, x(75), y(75) - 4.0, M, y(72));
  else
    extremos(x(75) - 1.0, y(75) - 1.0, M, y(72) + 1.0, x(75), y(75), M, y(72));

  pilotes(87, 84, 75, 79);

  // What the dimensions measure: the footing's far end instead of the wing's foot.
  guarda(74, x(79), y(79));
  guarda(73, x(78), y(78));
}

using construccion_fn = void (ConstruccionLateralPrimero::*)();

bool dibuja_lateral_primero(datos_hoja_estribo& hoja, const valores_alzado_lateral& v,
                            construccion_lateral tipo, construccion_fn construye) {
  entrada_lateral_primero e;
  try {
    e = lee_entrada_lateral_primero(hoja, v, tipo);
  } catch (const DatoHojaNoValido& d) {
    escribe_mensaje_menu("Primer alzado lateral del estribo " + entero_a_texto(hoja.k) +
                         " no dibujado: " + d.motivo);
    return false;
  }
  ConstruccionLateralPrimero c(hoja, v, e);
  (c.*construye)();
  return true;
}

}  // namespace

void dibuja_secciones_aleta_estribo(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib,
                                    int primero, double x, double d, double y, double ba,
                                    double p, const double (&h)[3]) {
  auto& px = puntos.Ptos_x;
  auto& py = puntos.Ptos_y;
  atrib.Capa = "CONTORNO";
  for (int i = 0; i < 3; ++i) {
    const int a = primero + 4 * i;
    px[a] = x + (d + 5.0 * i);
    py[a] = y;
    px[a + 1] = p > 0.0 ? px[a] + ba + h[i] / p : px[a] + ba;
    py[a + 1] = py[a];
    px[a + 2] = px[a] + ba;
    py[a + 2] = py[a + 1] + h[i];
    px[a + 3] = px[a];
    py[a + 3] = py[a + 2];
    const int tramos[4][2] = {{a, a + 1}, {a + 2, a + 1}, {a + 2, a + 3}, {a, a + 3}};
    for (const auto& t : tramos)
      escribe_linea_dxf(f, atrib, px[t[0]], py[t[0]], 0.0, px[t[1]], py[t[1]], 0.0);
  }
}

bool dibuja_alzado_lateral_ale_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_lateral_primero(hoja, v, construccion_lateral::ALE,
                                &ConstruccionLateralPrimero::ale);
}

bool dibuja_alzado_lateral_mvl_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_lateral_primero(hoja, v, construccion_lateral::MVL,
                                &ConstruccionLateralPrimero::mvl);
}

bool dibuja_alzado_lateral_am_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_lateral_primero(hoja, v, construccion_lateral::AM,
                                &ConstruccionLateralPrimero::am);
}
