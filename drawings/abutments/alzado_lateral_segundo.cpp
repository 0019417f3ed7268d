/*
 * Draws the second side elevation of an abutment in one of three constructions, with the wing or
 * wall starting at the sheet origin and the body at its right. Each entry function hands its
 * construction and the wing fields it needs to dibuja_alzado_segundo, which converts the data,
 * puts a refusal on the memo or runs the construction on an AlzadoSegundo. That object works on
 * the sheet itself, so the point table, the drawing attributes and the extents it changes stay
 * changed afterwards. Points are read back by number, so the order in which they are stored, moved
 * and drawn matters throughout.
 */
#include "drawings/abutments/alzado_lateral_segundo.hpp"

// Each construction reads and checks its data first, then stores its points in the order the
// formulas chain them (a point often starts from the one just stored), lowers the wing tip, and
// draws the wing sections, the outline, the blinding concrete and the piles.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/pilotes_estribo.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// Carries a complete memo line from the reading step to dibuja_alzado_segundo, which catches it
// and turns it into a false result.
struct DatoAlzadoSegundoNoValido {
  std::string mensaje;
};

std::string sin_alzado_segundo(int k) {
  return "Segundo alzado lateral del estribo " + entero_a_texto(k) + " no dibujado: ";
}

// Infinite and NaN values are refused like unreadable text, because the points are chained and one
// such value would spread to those derived from it. The message quotes the text as it came, before
// trimming.
double real_alzado_segundo(const std::string& texto, const char* nombre, int k) {
  double v = 0.0;
  if (!convierte_real(recorta(texto), v) || !std::isfinite(v))
    throw DatoAlzadoSegundoNoValido{sin_alzado_segundo(k) + nombre + " no es un número (" +
                                    texto + ")"};
  return v;
}

// The body types.
enum class cuerpo_segundo { EC1, EC2, EAB, SAB, EFL };

// What a construction reads of the body, the wing and the deck section, converted.
struct datos_alzado_segundo {
  int k = 0;
  cuerpo_segundo tipo = cuerpo_segundo::EC1;
  bool pilotes = false;  // foundation "PIL"
  double g3 = 0.0;       // depth of the deck section down to the bearing seat
  // Zero for a level underside; 45 degrees gives 1, a drop equal to the horizontal run.
  double t = 0.0;        // tangent of the underside's slope
  double Ht1 = 0.0, he1 = 0.0, resguardo_longitudinal = 0.0;
  double Hz = 0.0, Hl1 = 0.0, Hl2 = 0.0, alt_muro = 0.0;
  double L = 0.0, Ca = 0.0, Cp = 0.0, Cf = 0.0, ba = 0.0, p = 0.0, ly = 0.0;
};

// Which wing fields a construction reads.
struct campos_aleta {
  // A field left out here is not converted, so its text cannot make the elevation be refused, and
  // its value stays 0.
  bool cotas = false;  // Ca, Cp, Cf ("ALE", "A+M")
  bool ly = false;     // "A+M"
};

// Throws at the first value it cannot accept and touches nothing on the sheet. The wing and deck
// section numbers count from 1 and are checked before they index their tables; hoja.k must already
// be a valid abutment number.
datos_alzado_segundo lee_datos_alzado_segundo(const datos_hoja_estribo& hoja,
                                              const valores_alzado_lateral& v, campos_aleta c) {
  datos_alzado_segundo d;
  const int k = hoja.k;
  d.k = k;
  const datos_geometria& g = hoja.geometria[k];
  if (g.tipo == "EC1") d.tipo = cuerpo_segundo::EC1;
  else if (g.tipo == "EC2") d.tipo = cuerpo_segundo::EC2;
  else if (g.tipo == "EAB") d.tipo = cuerpo_segundo::EAB;
  else if (g.tipo == "SAB") d.tipo = cuerpo_segundo::SAB;
  else if (g.tipo == "EFL") d.tipo = cuerpo_segundo::EFL;
  else
    throw DatoAlzadoSegundoNoValido{sin_alzado_segundo(k) + "tipo de estribo no dibujable (" +
                                    g.tipo + ")"};
  if (v.aleta < 1 || v.aleta > kMaxAletas)
    throw DatoAlzadoSegundoNoValido{sin_alzado_segundo(k) + "aleta no válida (" +
                                    entero_a_texto(v.aleta) + ")"};
  if (hoja.seccion < 1 || hoja.seccion > kMaxSeccionesTablero)
    throw DatoAlzadoSegundoNoValido{sin_alzado_segundo(k) + "sección de tablero no válida (" +
                                    entero_a_texto(hoja.seccion) + ")"};
  d.pilotes = g.cimentacion == "PIL";
  d.g3 = hoja.secciones.seccion[hoja.seccion].geometria[3];
  d.Ht1 = g.Ht1;
  d.he1 = g.he1;
  d.resguardo_longitudinal = g.resguardo_longitudinal;
  d.Hz = real_alzado_segundo(g.Hz, "Hz", k);
  d.Hl1 = real_alzado_segundo(g.Hl1, "Hl1", k);
  d.Hl2 = real_alzado_segundo(g.Hl2, "Hl2", k);
  d.t = std::tan(real_alzado_segundo(g.angulo_inf, "angulo_inf", k) * 2.0 * std::numbers::pi /
                 360.0);
  // Converted for "SAB" alone, so the other body types may leave this text empty.
  if (d.tipo == cuerpo_segundo::SAB) d.alt_muro = real_alzado_segundo(g.alt_muro, "alt_muro", k);
  const datos_geometria_aletas& a = hoja.aletas[v.aleta];
  d.L = real_alzado_segundo(a.L, "L", k);
  d.ba = real_alzado_segundo(a.ba, "ba", k);
  d.p = real_alzado_segundo(a.p, "p", k);
  if (c.cotas) {
    d.Ca = real_alzado_segundo(a.Ca, "Ca", k);
    d.Cp = real_alzado_segundo(a.Cp, "Cp", k);
    d.Cf = real_alzado_segundo(a.Cf, "Cf", k);
  }
  if (c.ly) d.ly = real_alzado_segundo(a.ly, "ly", k);
  return d;
}

// One elevation under construction: the sheet it draws on, its data and values, and the point and
// line helpers of the constructions.
struct AlzadoSegundo {
  // Copies the data but keeps references to the sheet and to the values, so both must outlive the
  // object.
  AlzadoSegundo(datos_hoja_estribo& h, const datos_alzado_segundo& dd,
                const valores_alzado_lateral& vv)
      : hoja(h), p(h.puntos), d(dd), v(vv) {}

  double X(int n) const { return p.Ptos_x[n]; }
  double Y(int n) const { return p.Ptos_y[n]; }
  static void anuncia(int n) { anuncia_punto_hoja(n); }
  // Announces point n and stores it.
  void pon(int n, double x, double y) {
    anuncia(n);
    pon_sin_anuncio(n, x, y);
  }
  void pon_sin_anuncio(int n, double x, double y) {
    p.Ptos_x[n] = x;
    p.Ptos_y[n] = y;
  }
  // Keeps x and takes dzA12 off the present level, so a second call would lower the point again.
  // Call it once the points measured from the unlowered level have been stored.
  void baja(int n) {
    anuncia(n);
    p.Ptos_y[n] = Y(n) - v.dzA12;
  }
  bool es(cuerpo_segundo c) const { return d.tipo == c; }

  // The layer stays in force for whatever is drawn next, the blinding concrete included, until the
  // next call.
  void capa(const char* nombre) {
    hoja.atributos.Capa = nombre;
    hoja.atributos.Entero2 = 0;
  }
  void linea(double x1, double y1, double x2, double y2) {
    escribe_linea_dxf(hoja.entidades, hoja.atributos, x1, y1, 0.0, x2, y2, 0.0);
  }
  // The pairs are point numbers, looked up at the time of the call: a point moved afterwards does
  // not move its line.
  void lineas(std::initializer_list<std::pair<int, int>> l) {
    for (const auto& [a, b] : l) linea(X(a), Y(a), X(b), Y(b));
  }

  // Blinding concrete under the footing, from point a to point b, on the layer that stands.
  void limpieza(int a, int b, const char* texto) {
    // On a reinforcement drawing the memo line is dropped together with the concrete; a null text
    // drops only the memo line.
    if (hoja.con_armadura) return;
    if (texto != nullptr) escribe_mensaje_menu(texto);
    dibuja_linea_corte_dxf(hoja.entidades, X(a), Y(a), X(b), Y(b), 0.0, 0.0, 0.0, hoja.atributos);
  }

  // A wing section from point n on: the bottom-left corner (x, y), bottom width `abajo`, top
  // width ba, height h; drawn bottom, right side, top, left side.
  void seccion(int n, double x, double y, double abajo, double h) {
    // Each corner starts from the one before, so the order is fixed. With the corner at (10, 0),
    // abajo 0.8, ba 0.5 and h 3 the points are (10, 0), (10.8, 0), (10.5, 3) and (10, 3).
    pon_sin_anuncio(n, x, y);
    pon_sin_anuncio(n + 1, X(n) + abajo, Y(n));
    pon_sin_anuncio(n + 2, X(n) + d.ba, Y(n + 1) + h);
    pon_sin_anuncio(n + 3, X(n), Y(n + 2));
    lineas({{n, n + 1}, {n + 2, n + 1}, {n + 2, n + 3}, {n, n + 3}});
  }
  // Three rectangles of width ba and heights Ca, Cf and their mean, 5 apart from x + 10.
  void rectangulos(int n, double x, double y) {
    // Takes twelve points from n on. With Ca = 2, Cf = 4 and x = 20, sections 2, 4 and 3 high
    // stand at 30, 35 and 40.
    const double h[3] = {d.Ca, d.Cf, (d.Ca + d.Cf) / 2.0};
    for (int i = 0; i < 3; ++i) seccion(n + 4 * i, x + 10.0 + 5.0 * i, y, d.ba, h[i]);
  }
  // Three trapezoids, the bottom widened by the batter 1/p when p > 0, with heights h1, h2 and
  // their mean, 5 apart from x + desde.
  void trapecios(int n, double x, double desde, double y, double h1, double h2) {
    // With ba = 0.5, p = 10 and heights 4 and 6, the bottoms are 0.9, 1.1 and, for the mean height
    // 5, 1.0 wide. The test on p also keeps a zero batter out of the division.
    const double h[3] = {h1, h2, (h1 + h2) / 2.0};
    for (int i = 0; i < 3; ++i)
      seccion(n + 4 * i, x + desde + 5.0 * i, y, d.p > 0.0 ? d.ba + h[i] / d.p : d.ba, h[i]);
  }

  // Replaces the whole record: two boxes, then the sheet origin.
  void extremos(double x_min, double y_min, double x_max, double y_max, double xs_min,
                double ys_min, double xs_max, double ys_max) {
    hoja.extremos = TExtremosDibujoEst{x_min,  y_min,  x_max,  y_max,  xs_min,
                                       ys_min, xs_max, ys_max, hoja.x0, hoja.y0};
  }

  // The piles of a "PIL" foundation: under an EFL body one pile centred between x = a and x = b
  // hanging from y = y(a); under the others a row from the footing corner `fila_desde` to
  // `fila_hasta`.
  void pilotes(int centro_desde, int centro_hasta, int fila_desde, int fila_hasta) {
    // Callers pass both pairs of points whatever the body; the type decides which pair is used.
    if (!d.pilotes) return;
    if (es(cuerpo_segundo::EFL))
      dibuja_pilote_central_estribo(hoja.entidades, d.k, p, hoja.atributos, hoja.geometria,
                                    X(centro_desde), Y(centro_desde), X(centro_hasta),
                                    Y(centro_hasta));
    else
      dibuja_fila_pilotes_estribo(hoja.entidades, d.k, p, hoja.atributos, hoja.geometria,
                                  X(fila_desde), Y(fila_desde), X(fila_hasta), Y(fila_hasta));
  }

  datos_hoja_estribo& hoja;
  Ptos& p;
  datos_alzado_segundo d;
  const valores_alzado_lateral& v;
};

constexpr const char* kLimpiezaSegundo = "Procesando:hormigon de limpieza";

// The body's hidden face behind the wing ("ALE"): from the top of the wall down the back face and
// along the underside to the wing's foot.
void ocultas_ale(AlzadoSegundo& o) {
  o.capa("CONTORNO OCULTO");
  o.lineas({{53, 54}, {54, 55}, {55, 65}, {65, 56}, {56, 63}});
}

// Works from the wing towards the body: 42 lies L right of the origin, and the seat, the back face
// and the footing are all measured from it, directly or through other points.
void construye_ale(AlzadoSegundo& o) {
  const datos_alzado_segundo& d = o.d;
  const valores_alzado_lateral& v = o.v;
  using enum cuerpo_segundo;
  const double ej = v.ecej_e + v.excentricidad_e;

  o.pon(41, o.hoja.x0, o.hoja.y0);
  o.pon(42, o.X(41) + d.L, o.Y(41));
  o.pon(51, o.X(42), o.Y(42) - d.g3 - 0.05);
  o.pon(50, o.X(51) + ej, o.Y(51));
  o.pon(53, o.X(42) - v.bt_e, o.Y(42));
  o.pon(54, o.X(53), o.Y(53) - d.Hl1);
  o.pon(55, o.X(54) - v.bl_e, o.Y(54));
  // For "EFL" this comes down to Ht1 below 42: with Ht1 = 6 and Hl1 = 2, 55 lies at -2 and 65 at
  // -6, the level of the footing's top.
  o.pon(65, o.X(55), o.es(EFL) ? o.Y(55) - (d.Ht1 - d.Hl1) : o.Y(55) - d.Hl2);
  // Horizontal run of the underside, from 65 to the wall's back face. The absolute value in 56
  // makes the underside fall whatever the sign of the angle: t = 1 and w = 0.5 put 56 half a metre
  // below 65.
  double w = o.X(50) - v.bs_e - o.X(65);
  if (o.es(EC2)) w = o.X(42) - o.X(65) - v.bs_e;
  if (o.es(EFL)) w = 0.0;
  o.pon(56, o.X(65) + w, o.Y(65) - std::fabs(d.t * w));
  o.pon(58, o.es(EC2) ? o.X(42) - v.bi_e : o.X(56), o.Y(42) - d.Ht1);
  o.pon(48, (o.es(EAB) || o.es(SAB)) ? o.X(58) + v.bi_e : o.X(50), o.Y(42) - d.Ht1);
  // For "EC2" the seat length added on the way to 48 is taken off again, so Lp_e counts from 42.
  // With X(42) = 8, ej = 1 and Lp_e = 3, 48 is at 9 and 47 at 11.
  o.pon(47, o.es(EC2) ? o.X(48) + v.Lp_e - v.ecej_e - v.excentricidad_e : o.X(48) + v.Lp_e,
        o.Y(48));
  o.pon(46, o.X(47), o.Y(47) - d.Hz);
  o.pon(49, o.X(50), o.Y(48) + d.he1);
  o.pon(57, o.X(51), o.Y(49));
  o.pon_sin_anuncio(45, o.X(57) + v.ecej_e, o.Y(57));
  o.pon(59, o.X(46) - v.Lt_e - v.bi_e - v.Lp_e, o.Y(47));
  o.pon(60, o.X(59), o.Y(59) - d.Hz);
  // The wing's underside starts Ca below its tip and falls by the difference of heights: Ca = 1
  // and Cp = 4 give levels -1 and -4.
  o.pon(62, o.X(41), o.Y(41) - d.Ca);
  o.pon(63, o.X(56), o.Y(62) - std::fabs(d.Cp - d.Ca));
  // Point 43 is not part of this construction: 64 takes whatever level it holds.
  o.pon(64, o.X(63), o.Y(43));
  // The three drop by the same amount, which keeps the wing's shape at those points, while 42 and
  // the body stay. Lowering 41 before 42 and 62 were derived from it would have carried them down
  // as well.
  o.baja(41);
  o.baja(62);
  o.baja(63);
  o.pon_sin_anuncio(69, o.X(49), o.es(SAB) ? o.Y(65) - d.alt_muro : o.Y(49));

  o.capa("CONTORNO");
  o.rectangulos(741, o.X(42), o.Y(42));

  o.capa("CONTORNO");
  // Used by "EAB" and "SAB", whose front face is drawn through this spot; it is not kept in the
  // point table.
  const double x_pie = o.X(50), y_pie = o.Y(56);  // foot of the wall under the seat
  switch (d.tipo) {
    case EC1:
      o.lineas({{41, 42}, {42, 51}, {50, 51}, {50, 48}, {47, 46}, {60, 46}, {60, 59}, {58, 59},
                {58, 63}, {62, 63}, {62, 41}, {51, 57}, {57, 49}});
      o.linea(o.X(60), o.Y(60), o.X(60) - 0.2, o.Y(60));
      o.limpieza(60, 46, kLimpiezaSegundo);
      o.lineas({{48, 47}});
      break;
    case EC2:
      o.lineas({{41, 42}, {42, 51}, {49, 48}, {47, 46}, {60, 46}, {60, 59}, {58, 59}, {58, 63},
                {62, 63}, {62, 41}, {51, 57}, {57, 49}});
      o.linea(o.X(57), o.Y(57), o.X(57), o.Y(48));
      o.linea(o.X(60), o.Y(60), o.X(60) - 0.2, o.Y(60));
      o.limpieza(60, 46, kLimpiezaSegundo);
      o.lineas({{48, 47}});
      break;
    case EAB:
      o.lineas({{41, 42}, {42, 51}, {50, 51}, {50, 49}});
      o.linea(o.X(49), o.Y(49), x_pie, y_pie);
      o.linea(o.X(48), o.Y(48), x_pie, y_pie);
      o.lineas({{47, 46}, {60, 46}, {60, 59}, {58, 59}, {58, 63}, {62, 63}, {62, 41}, {51, 57},
                {57, 49}});
      o.linea(o.X(60), o.Y(60), o.X(60) - 0.2, o.Y(60));
      o.limpieza(60, 46, kLimpiezaSegundo);
      o.lineas({{48, 47}});
      o.linea(o.X(56), o.Y(56), x_pie, y_pie);
      break;
    case SAB:
      o.lineas({{41, 42}, {42, 51}, {50, 51}, {50, 49}});
      o.linea(o.X(49), o.Y(49), x_pie, y_pie);
      o.lineas({{49, 69}, {48, 69}, {48, 47}, {47, 46}, {60, 46}, {60, 59}, {58, 59}, {58, 63},
                {62, 63}, {62, 41}, {51, 57}, {57, 49}});
      o.linea(o.X(60), o.Y(60), o.X(60) - 0.2, o.Y(60));
      o.limpieza(60, 46, kLimpiezaSegundo);
      o.lineas({{48, 47}});
      o.linea(o.X(56), o.Y(56), x_pie, y_pie);
      break;
    case EFL:
      o.lineas({{41, 42}, {42, 51}, {50, 51}, {50, 48}});
      // With w = 0, 56 is already on the level of 48, so this base line runs straight from the
      // wing's foot to the front. No footing outline or blinding concrete is drawn for "EFL".
      o.linea(o.X(56), o.Y(48), o.X(48), o.Y(48));
      o.lineas({{62, 63}});
      o.linea(o.X(56), o.Y(48), o.X(63), o.Y(63));
      o.lineas({{62, 41}, {51, 57}, {57, 49}});
      break;
  }
  ocultas_ale(o);

  escribe_mensaje_menu("Procesando:Pilotes");
  o.capa("CONTORNO OCULTO");
  // The footing may reach further left than the wing tip, so the smaller x counts. The wing
  // sections do not widen the box.
  const double m = o.X(60) < o.X(41) ? o.X(60) : o.X(41);
  o.extremos(m, o.Y(60), o.X(46), o.Y(41), m, o.Y(60), o.X(46), o.Y(41));
  o.pilotes(56, 49, 60, 46);
}

// Works the other way round from "ALE": the footing is laid out from the origin, and the seat, the
// top and the back face are then measured back from its right end.
void construye_mvl(AlzadoSegundo& o) {
  const datos_alzado_segundo& d = o.d;
  const valores_alzado_lateral& v = o.v;
  using enum cuerpo_segundo;
  const double ej = v.ecej_e + v.excentricidad_e;

  o.pon(41, o.hoja.x0, o.hoja.y0);
  o.pon(42, o.X(41), o.Y(41));
  o.pon(43, o.X(42), o.Y(42) - std::fabs(d.Ht1));
  o.pon(44, o.X(43), o.Y(43) - d.Hz);
  // "EC2" adds the seat length that 50 later takes off. With the origin at 0, Lt_e = 4, bi_e = 1,
  // Lp_e = 2 and ej = 1, 45 is at 8, 48 at 6 and 51 at 5, which is Lt_e + bi_e.
  double x45 = o.X(44) + v.Lt_e + v.bi_e + v.Lp_e;
  if (o.es(EC2)) x45 = o.X(44) + v.Lt_e + v.bi_e + v.Lp_e + v.ecej_e + v.excentricidad_e;
  if (o.es(EFL)) x45 = o.X(44) + d.L + v.ecej_e + v.excentricidad_e;
  o.pon(45, x45, o.Y(44));
  o.pon(46, o.X(45), o.Y(43));
  o.pon(47, o.X(46) - v.Lp_e, o.Y(43));
  o.pon(48, (o.es(EAB) || o.es(SAB)) ? o.X(47) - std::fabs(v.bi_e - v.bs_e) : o.X(47),
        o.Y(47) + d.he1);
  // Climbing Ht1 from the footing's top returns to the origin's level: with Ht1 = 6 and g3 = 1.2,
  // 47 is at -6 and 49 at -1.25. For "EC2" the seat is level with 48 instead.
  o.pon(49, o.X(48), o.es(EC2) ? o.Y(48) : o.Y(47) + d.Ht1 - d.g3 - 0.05);
  o.pon(50, o.X(49) - ej, o.Y(49));
  o.pon(51, o.X(50), o.Y(41));
  o.pon(52, o.X(51) - v.bt_e, o.Y(51));
  o.pon(53, o.X(52), o.Y(52) - d.Hl1);
  o.pon(54, o.X(53) - v.bl_e, o.Y(53));
  o.pon(55, o.X(54), o.Y(54) - d.Hl2);
  double w = o.X(48) - v.bs_e - o.X(55);
  if (o.es(EC2)) w = o.X(51) - o.X(55) - v.bs_e;
  if (o.es(EFL)) w = 0.0;
  o.pon(56, o.X(55) + w, o.Y(55) - std::fabs(d.t * w));
  o.pon(57, o.es(EC2) ? o.X(51) - v.bi_e : o.X(56), o.Y(47));
  o.pon(58, o.X(48) - ej, o.Y(48));
  // Takes off the widths that were added for 45, which leaves 59 resguardo_longitudinal to the
  // left of the origin: 4 + 1 + 2 - 7 - 0.5 = -0.5. This does not hold for "EFL", whose 45 was set
  // from L.
  double x59 = o.X(46) - v.Lt_e - v.bi_e - v.Lp_e - d.resguardo_longitudinal;
  if (o.es(EC2))
    x59 = o.X(46) - v.Lt_e - v.bi_e - v.Lp_e - d.resguardo_longitudinal - v.ecej_e -
          v.excentricidad_e;
  o.pon(59, x59, o.Y(47));
  o.pon(60, o.X(59), o.Y(59) - d.Hz);
  // Must wait until here: 43 was measured from 42 and 51 took the level of 41, so an earlier drop
  // would have lowered the body too.
  o.baja(42);
  o.baja(41);
  // Outside "SAB" this falls on 48, so the line from 69 to 48 has no length and the one from 47 to
  // 69 is the whole front face.
  o.pon_sin_anuncio(69, o.X(48), o.es(SAB) ? o.Y(55) - d.alt_muro : o.Y(48));

  o.capa("CONTORNO");
  // The first height is measured to the lowered tip, the second to the full top: Ht1 = 6 and dzA12
  // = 0.5 give 5.5 and 6, with a mean of 5.75.
  o.trapecios(741, o.X(52), 10.0, o.Y(52), std::fabs(o.Y(42) - o.Y(43)),
              std::fabs(o.Y(57) - o.Y(52)));

  o.capa("CONTORNO");
  o.lineas({{41, 42}, {42, 43}, {43, 59}, {59, 60}, {60, 45}, {46, 45}, {46, 47}, {69, 48},
            {47, 69}, {49, 48}, {49, 50}, {51, 50}});
  o.limpieza(60, 45, kLimpiezaSegundo);
  // For "EC2" 50 and 58 are the same spot, so the face simply continues down from the seat to the
  // footing.
  if (o.es(EC2))
    o.linea(o.X(58), o.Y(58), o.X(58), o.Y(57));
  else
    o.lineas({{50, 49}, {50, 51}});
  o.lineas({{51, 52}, {41, 52}, {43, 47}});
  o.capa("CONTORNO OCULTO");
  o.lineas({{52, 53}, {53, 54}, {54, 55}, {55, 56}, {56, 57}});
  if (!o.es(EC2)) {
    o.capa("CONTORNO");
    o.lineas({{50, 58}, {58, 48}});
  }
  o.capa("CONTORNO");

  o.extremos(o.X(60), o.Y(60), o.X(46), o.Y(41), o.X(60), o.Y(60), o.X(46), o.Y(41));
  escribe_mensaje_menu("Procesando:Pilotes");
  escribe_mensaje_menu("Procesando:Pilotes");
  o.pilotes(56, 48, 60, 45);
}

// The wing stretch hangs from the origin, the wall stretch runs on to the body, and the body is
// placed from 52, L to the right, much as in "ALE".
void construye_am(AlzadoSegundo& o) {
  const datos_alzado_segundo& d = o.d;
  const valores_alzado_lateral& v = o.v;
  using enum cuerpo_segundo;
  const double ej = v.ecej_e + v.excentricidad_e;

  o.pon(41, o.hoja.x0, o.hoja.y0);
  o.pon(42, o.X(41), o.Y(41));
  o.pon(43, o.X(42), o.Y(42) - std::fabs(d.Ht1));
  o.pon(44, o.X(43), o.Y(43) - d.Hz);
  o.pon(45, o.X(44) + d.L, o.Y(44));
  o.pon(52, o.X(41) + d.L, o.Y(41));
  o.pon(51, o.X(52), o.Y(52) - d.g3 - 0.05);
  o.pon(50, o.X(51) + ej, o.Y(51));
  o.pon(48, (o.es(EAB) || o.es(SAB)) ? o.X(50) + std::fabs(v.bi_e - v.bs_e) : o.X(50),
        o.Y(52) - d.Ht1);
  o.pon(47, o.es(EC2) ? o.X(48) + v.Lp_e - v.ecej_e - v.excentricidad_e : o.X(48) + v.Lp_e,
        o.Y(48));
  o.pon(46, o.X(47), o.Y(47) - d.Hz);
  o.pon(49, o.X(50), o.Y(48) + d.he1);
  o.pon(53, o.X(52) - v.bt_e, o.Y(52));
  o.pon(61, o.X(53), o.Y(53) - d.Hl1);
  o.pon(54, o.X(53) - v.bl_e, o.Y(53) - d.Hl1);
  o.pon(55, o.X(54), o.Y(54) - d.Hl2);
  // The tests that follow replace this value by body type. For "EAB" and "SAB" the run is written
  // out from its parts: bs_e = 1.2, ej = 1, bt_e = 0.3 and bl_e = 0.2 give 0.3, the distance from
  // 55 to the back face bs_e behind 50.
  double w = o.X(48) - v.bi_e - o.X(55);
  if (o.es(EC2)) w = o.X(52) - o.X(55) - v.bs_e;
  if (o.es(EAB) || o.es(SAB))
    w = std::fabs(v.bs_e - v.ecej_e - v.excentricidad_e - v.bt_e - v.bl_e);
  if (o.es(EFL)) w = 0.0;
  o.pon(56, o.X(55) + w, o.Y(55) - std::fabs(d.t * w));
  o.pon(57, o.X(51), o.Y(49));
  // Stores 45 a second time; this is the position that stays in the point table.
  o.pon_sin_anuncio(45, o.X(57) + v.ecej_e, o.Y(57));
  double x58 = o.X(56);
  if (o.es(EC1)) x58 = o.X(48) - v.bi_e;
  if (o.es(EC2)) x58 = o.X(52) - v.bi_e;
  o.pon(58, x58, o.Y(48));
  o.pon(59, o.X(58) - v.Lt_e, o.Y(47));
  o.pon(60, o.X(59), o.Y(59) - d.Hz);
  // 62 and 63 are the wing's underside, ly long, and 64 is the foot of the wall stretch under 63.
  // With Ca = 1, Cp = 3 and ly = 4 they start 1 below the origin and end 3 below it.
  o.pon(62, o.X(41), o.Y(41) - d.Ca);
  o.pon(63, o.X(62) + d.ly, o.Y(62) - std::fabs(d.Cp - d.Ca));
  o.pon(64, o.X(63), o.Y(48));
  // 64 is left alone because it stands on the footing. 41 is copied from 42 afterwards, having
  // kept its level until 52 and 62 were derived from it.
  o.baja(42);
  o.baja(62);
  o.baja(63);
  o.pon(41, o.X(42), o.Y(42));
  // Outside "SAB" this is 49 itself, so the line from 49 to 69 has no length and the one from 48
  // to 69 closes the front face.
  o.pon_sin_anuncio(69, o.X(49), o.es(SAB) ? o.Y(55) - d.alt_muro : o.Y(49));

  o.capa("CONTORNO");
  // The rectangles stand 10, 15 and 20 right of 52 and the trapezoids 25, 30 and 35, so the six
  // sections form one row. Their point ranges, 761 to 772 and 741 to 752, must not overlap.
  o.rectangulos(761, o.X(52), o.Y(42));
  o.trapecios(741, o.X(52), 25.0, o.Y(52), std::fabs(o.Y(42) - o.Y(64)),
              std::fabs(o.Y(58) - o.Y(53)));

  o.capa("CONTORNO");
  o.lineas({{41, 42}, {42, 62}, {62, 63}, {63, 64}, {64, 59}, {59, 60}, {60, 46}, {46, 47},
            {47, 48}, {49, 69}, {48, 69}});
  o.limpieza(60, 46, nullptr);
  if (o.es(EC2)) {
    o.linea(o.X(57), o.Y(57), o.X(57), o.Y(58));
    o.linea(o.X(57), o.Y(58), o.X(48), o.Y(48));
  } else {
    o.lineas({{49, 50}, {50, 51}});
  }
  o.lineas({{51, 52}, {41, 52}, {64, 48}});
  o.capa("CONTORNO OCULTO");
  o.lineas({{53, 61}, {61, 54}, {54, 55}, {55, 56}, {56, 58}});
  if (o.es(EC2)) {
    o.capa("CONTORNO");
    o.lineas({{51, 57}, {57, 49}});
  }

  // The first box has a margin of 1 and the second follows the outline except at the left. Piles
  // need room below: with 60 at -7 the boxes end at -12 and -11 instead of -8 and -7.
  const double m = std::min(o.X(41), o.X(60)) - 1.0;
  if (d.pilotes)
    o.extremos(m, o.Y(60) - 5.0, o.X(46) + 1.0, o.Y(41) + 1.0, m, o.Y(60) - 4.0, o.X(46),
               o.Y(41));
  else
    o.extremos(m, o.Y(60) - 1.0, o.X(46) + 1.0, o.Y(41) + 1.0, m, o.Y(60), o.X(46), o.Y(41));
  if (d.pilotes) escribe_mensaje_menu("Procesando:Pilotes");
  o.pilotes(56, 49, 60, 46);

  // The dimensions measure the seat from the wall's top.
  o.pon_sin_anuncio(51, o.X(57), o.Y(57));
  // Both moves come after the outline: made earlier, the line from 49 to 50 would have shrunk to
  // nothing.
  o.pon_sin_anuncio(50, o.X(49), o.Y(49));
}

// Reading comes before the AlzadoSegundo exists, so refused data leaves the sheet as it was apart
// from the memo line. True means the construction ran, not that piles were drawn.
bool dibuja_alzado_segundo(datos_hoja_estribo& hoja, const valores_alzado_lateral& v,
                           campos_aleta campos, void (*construye)(AlzadoSegundo&)) {
  datos_alzado_segundo d;
  try {
    d = lee_datos_alzado_segundo(hoja, v, campos);
  } catch (const DatoAlzadoSegundoNoValido& e) {
    escribe_mensaje_menu(e.mensaje);
    return false;
  }
  AlzadoSegundo o(hoja, d, v);
  construye(o);
  return true;
}

}  // namespace

// ly is not asked for, since the wing's underside ends at the body's back face.
bool dibuja_alzado_lateral_ale_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_alzado_segundo(hoja, v, {.cotas = true, .ly = false}, construye_ale);
}

// The section heights come from the stored points, so Ca, Cp and Cf are not asked for.
bool dibuja_alzado_lateral_mvl_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_alzado_segundo(hoja, v, {.cotas = false, .ly = false}, construye_mvl);
}

// Needs ly as well, to place the change from wing to wall stretch.
bool dibuja_alzado_lateral_am_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v) {
  return dibuja_alzado_segundo(hoja, v, {.cotas = true, .ly = true}, construye_am);
}
