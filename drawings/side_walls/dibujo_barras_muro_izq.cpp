// The left wall's bar drawing as tables, and the runner that turns a table into drawing calls.
// The runner keeps one set of position options for the whole piece: the position services reset
// it after every position, and the section rows read their label switches from it, so a switch a
// row leaves unset holds whatever the previous call left there.

#include "drawings/side_walls/dibujo_barras_muro_izq.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/barras_en_corte.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Turns symbolic rows of bars and dimensions into concrete coordinates and passes them to a
// replaceable set of drawing services. An entry point picks the type 1 or type 2 tables and the
// magnitudes they need. The runner then copies the piece's outline into a context, resolves each
// coordinate against it and draws shapes, bars in section and dimensions in that order. The order
// matters because the label options, the diameter and spacing read for position 14, the record's
// layer and the global EscalaDibujo all carry over from one call to the next. The tables are built
// once and afterwards only read, so a change to the drawing is normally a change to a table row.
constexpr const char* kCapaPosiciones = "Def_Longitudinal";
constexpr const char* kCapaCorte = "Def_Transversal";
constexpr const char* kCapaCotas = "COTAS";

// The piece's outline points (index 1..10) and the values the tables refer to.
struct ContextoPiezaMuro {
  // Eleven slots, with slot 0 unused, let the tables index the outline by its own point numbers 1
  // to 10.
  double px[11] = {};
  double pz[11] = {};
  double qx[11] = {};
  double qz[11] = {};
  double c = 0.0;
  MagnitudesMuro m;
  // These three stay at 0 until a section row with `lee_antes` reads the schedule, so a row that
  // uses them must come after such a read. Diameters are kept in mm while coordinates are in m.
  double phi9 = 0.0;
  double phi14 = 0.0;
  double s14 = 0.0;
};

double coordenada_muro(const CoordenadaMuro& k, bool es_x, const ContextoPiezaMuro& ctx) {
  double base = 0.0;
  const int i = k.punto;
  switch (k.seccion) {
    case 'P':
      base = es_x ? ctx.px[i] : ctx.pz[i];
      break;
    case 'Q':
      base = es_x ? ctx.qx[i] : ctx.qz[i];
      break;
    case 'E':
      // Only points 3 and 4 exist for 'E'; another number leaves the base at 0 and the coordinate
      // becomes the sum of its terms alone.
      if (i == 3) base = es_x ? ctx.m.e3_x : ctx.m.e3_z;
      if (i == 4) base = es_x ? ctx.m.e4_x : ctx.m.e4_z;
      break;
    default:
      break;
  }
  // Terms a row does not mention have factor 0 and drop out, so every magnitude can be added
  // without testing which ones apply.
  return base + k.constante + k.c * ctx.c + k.hse * ctx.m.hse + k.dx * ctx.m.dx +
         k.lr * ctx.m.lr + k.d78 * ctx.m.d78 + k.s14 * ctx.s14 + k.phi14 * ctx.phi14 +
         k.phi9 * ctx.phi9;
}

// The count comes from the table row: the same text is written `lineas` times, and a count of 0
// writes nothing.
void memo_barra(int posicion, int lineas) {
  for (int i = 0; i < lineas; ++i)
    escribe_mensaje_menu("Dibujando Barra  :  " + entero_a_texto(posicion));
}

// The drawing scale every drawing call runs with: from the end section's toe-to-face step.
double escala_pieza(const ContextoPiezaMuro& ctx) {
  // The end section decides for both sections, so the two are drawn at one scale. A step of 1.2 m
  // gives 0.5, and a step of exactly 1.5 m already gives 1.0.
  return std::fabs(ctx.qz[8] - ctx.qz[9]) >= 1.5 ? 1.0 : 0.5;
}

// Reads a position's schedule data into the context for the coordinates that follow. Only the
// first diameter of position 9 and the first diameter and spacing of position 14 are kept; the
// other values read are dropped.
void lee_datos_posicion(const ServiciosDibujoMuro& s, int posicion, int n, ContextoPiezaMuro& ctx) {
  double phi1 = 0.0, s1 = 0.0, phi2 = 0.0, s2 = 0.0;
  int n1 = 0;
  std::string adherencia;
  // A missing position leaves the out-values as they were.
  if (posicion == 9) phi1 = ctx.phi9;
  // The locals are seeded with the context's current values, so a position the schedule lacks
  // writes back what was there instead of zeros.
  if (posicion == 14) {
    phi1 = ctx.phi14;
    s1 = ctx.s14;
  }
  s.lee_posicion(posicion, n, phi1, s1, phi2, s2, n1, adherencia);
  if (posicion == 9) ctx.phi9 = phi1;
  if (posicion == 14) {
    ctx.phi14 = phi1;
    // A family given as a count of bars has no spacing (-1000): its rows keep to the corners.
    ctx.s14 = s1 > 0.0 ? s1 : 0.0;
  }
}

// Copies the last twenty outline points into the context, start section first. With `contador` =
// 40, P1 to P10 come from entries 21 to 30 and Q1 to Q10 from 31 to 40. At least twenty points
// must exist, and `n` must be a valid index of the reinforcement records. The magnitudes in `m`
// stay at their defaults for the caller to fill in.
ContextoPiezaMuro contexto_pieza(const puntos_muro& puntos, int contador, int n,
                                 const MURO_armadura& armadura) {
  ContextoPiezaMuro ctx;
  for (int i = 1; i <= 10; ++i) {
    ctx.px[i] = puntos.x[contador - 20 + i];
    ctx.pz[i] = puntos.z[contador - 20 + i];
    ctx.qx[i] = puntos.x[contador - 10 + i];
    ctx.qz[i] = puntos.z[contador - 10 + i];
  }
  ctx.c = armadura.armadura[n].recubrimiento;
  return ctx;
}

// Draws one group of shapes in row order. Every option is assigned again before each call, because
// the services reset the shared set after each position; an option set once outside the loop would
// reach only the first row.
void dibuja_grupo(TArchivoTexto& f, int n, double yS, Reg_AtribDXF& atrib,
                  const GrupoPosicionesMuro& g, const ContextoPiezaMuro& ctx,
                  OpcionesDibujoBarra& op, const ServiciosDibujoMuro& s) {
  for (const FilaPosicionMuro& fila : g.filas) {
    // The comparison is strict, so a face exactly as tall as hse keeps the ordinary point. With
    // hse = 3.0, H = 3.5 selects `punto_alto` and H = 3.0 selects `punto`.
    const PuntoMuro& p =
        (fila.con_alternativa && ctx.m.H > ctx.m.hse) ? fila.punto_alto : fila.punto;
    const double x = coordenada_muro(p.x, true, ctx);
    // The band offset goes on z only; x is the same for every piece of the wall.
    const double y = coordenada_muro(p.z, false, ctx) + yS;
    // Named before every call: an arrow label leaves the record on its own layer.
    atrib.Capa = kCapaPosiciones;
    op.barra_a_dibujar = 0;
    op.modo_detalle = g.detalle;
    op.rotulo_arriba = fila.etiqueta_arriba;
    op.rotulo_izquierda = fila.etiqueta_izquierda;
    op.dibuja_rotulo = g.con_etiqueta;
    op.fraccion_rotulo = fila.posicion_etiqueta;
    op.dibuja_doblados = g.con_radio;
    op.longitud_en_rotulo = g.con_longitud;
    op.alarga_doblados = false;
    op.escala_barra = 1.0;
    EscalaDibujo = escala_pieza(ctx);
    memo_barra(fila.posicion, fila.lineas);
    // Both services share one signature but read x and y differently: the first as a shift of the
    // schedule's coordinates, the second as a start point. A group's points must therefore be
    // written for the service it names.
    const ServiciosDibujoMuro::Posicion& servicio =
        g.servicio == ServicioPosicionMuro::en_despiece ? s.posicion_des : s.posicion_des_muro;
    servicio(f, fila.posicion, n, atrib, x, y, fila.texto_cara, op);
  }
}

// Draws the rows of bars seen in section. `ctx` is not const here because a row may refresh the
// position 14 or position 9 values, and these stay in force for later rows and for the next table.
void dibuja_corte(TArchivoTexto& f, int n, double yS, Reg_AtribDXF& atrib,
                  const std::vector<FilaCorteMuro>& filas, const MURO_armadura& armadura,
                  ContextoPiezaMuro& ctx, OpcionesDibujoBarra& op,
                  const ServiciosDibujoMuro& s) {
  for (const FilaCorteMuro& fila : filas) {
    // Must come before the coordinates are computed, since the row's own end points may contain
    // S14 or PHI14.
    if (fila.lee_antes != 0) lee_datos_posicion(s, fila.lee_antes, n, ctx);
    // The service receives these two switches by reference and may change them, so a row without a
    // value of its own depends on the row drawn before it. Adding, removing or reordering rows can
    // move the labels of the rows that follow.
    if (fila.etiqueta_izquierda != kSwitchSinCambio)
      op.rotulo_izquierda = fila.etiqueta_izquierda != 0;
    if (fila.etiqueta_arriba != kSwitchSinCambio) op.rotulo_arriba = fila.etiqueta_arriba != 0;
    const double x1 = coordenada_muro(fila.primero.x, true, ctx);
    const double y1 = coordenada_muro(fila.primero.z, false, ctx) + yS;
    const double x2 = coordenada_muro(fila.segundo.x, true, ctx);
    const double y2 = coordenada_muro(fila.segundo.z, false, ctx) + yS;
    // Declared inside the loop so that each row starts from false and an empty text, unlike the
    // label switches, which persist.
    bool f2 = false;
    bool sin_descripcion = false;
    std::string texto;
    atrib.Capa = kCapaCorte;
    EscalaDibujo = escala_pieza(ctx);
    memo_barra(fila.posicion, fila.lineas);
    s.barras_en_corte(f, fila.posicion, n, atrib, x1, y1, x2, y2, armadura, texto,
                      op.rotulo_izquierda, f2, sin_descripcion, op.rotulo_arriba);
  }
}

// Draws the same dimension rows twice, on the end section and then on the start section. The layer
// is set once for all of them, and EscalaDibujo is left alone, so the section rows must already
// have run.
void dibuja_cotas(TArchivoTexto& f, double yS, Reg_AtribDXF& atrib,
                  const std::vector<FilaCotaMuro>& cotas, const ContextoPiezaMuro& ctx,
                  const ServiciosDibujoMuro& s) {
  atrib.Capa = kCapaCotas;
  for (int seccion = 0; seccion < 2; ++seccion) {
    const double* sx = seccion == 0 ? ctx.qx : ctx.px;
    const double* sz = seccion == 0 ? ctx.qz : ctx.pz;
    for (const FilaCotaMuro& c : cotas) {
      const double* eje = c.eje == 'x' ? sx : sz;
      // Lengths come from the bare section coordinates; the band offset would cancel out and is
      // added only to the reference point.
      const double L = std::fabs(eje[c.a] - eje[c.b]);
      // Outline points that share a coordinate, such as those of a heel or toe with no projection,
      // would give a dimension reading zero. The test is exact, so a tiny difference is still
      // drawn.
      if (L == 0.0) continue;
      // Points at the chosen service rather than copying the function object; the initial value
      // only keeps the pointer valid before the switch.
      const ServiciosDibujoMuro::Cota* op = &s.vertical_izq;
      switch (c.operacion) {
        case OperacionCotaMuro::vertical_izq:
          op = &s.vertical_izq;
          break;
        case OperacionCotaMuro::vertical_der:
          op = &s.vertical_der;
          break;
        case OperacionCotaMuro::horizontal_sup:
          op = &s.horizontal_sup;
          break;
        case OperacionCotaMuro::horizontal_inf:
          op = &s.horizontal_inf;
          break;
      }
      (*op)(f, 0.0, 0.0, atrib, L, sx[c.punto_x], sz[c.punto_nivel] + yS, 0.0, 0.0, c.fila);
    }
  }
}

using namespace tabla_muro;

// Rows of group A (in place, start section) of the left type-1 drawing.
std::vector<FilaPosicionMuro> filas_a_izq() {
  // A zero shift leaves the schedule's coordinates as they are, which puts the bars in place on
  // the start section. Group C starts from these rows and replaces the points.
  const PuntoMuro o{K(0), K(0)};
  return {
      {.posicion = 1, .punto = o, .etiqueta_arriba = false, .posicion_etiqueta = 2.0},
      {.posicion = 2, .punto = o, .etiqueta_arriba = true, .posicion_etiqueta = 0.0},
      {.posicion = 3, .punto = o, .etiqueta_arriba = true, .posicion_etiqueta = 1.75, .lineas = 2},
      {.posicion = 4, .punto = o, .etiqueta_arriba = true, .posicion_etiqueta = 1.0, .lineas = 2},
      {.posicion = 5, .punto = o, .etiqueta_arriba = true, .posicion_etiqueta = 2.0, .lineas = 2},
      {.posicion = 6, .punto = o, .etiqueta_arriba = true, .posicion_etiqueta = 1.0, .lineas = 2},
      {.posicion = 7,
       .punto = o,
       .etiqueta_arriba = true,
       .etiqueta_izquierda = true,
       .posicion_etiqueta = 1.5,
       .lineas = 2},
      {.posicion = 8,
       .punto = o,
       .etiqueta_arriba = false,
       .etiqueta_izquierda = true,
       .posicion_etiqueta = 1.0,
       .lineas = 2},
  };
}

// Group B: details beside the start section.
std::vector<FilaPosicionMuro> filas_b_izq() {
  // Columns are position, shift in x and z in metres, face text and memo lines. Positions 3 to 6
  // move toward the earth side by 3, 5, 4 and 6 m, 7 and 8 to the opposite side, and 1 and 2
  // downward, so no two details share the same shift.
  struct {
    int p;
    double dx, dy;
    const char* cara;
    int lineas;
  } const t[] = {{1, 0, -1.5, "", 2},     {2, 0, -2.0, "", 2},    {3, 3, 0, "INT", 2},
                 {4, 5, 0, "INT", 1},     {5, 4, 0, "INT", 1},    {6, 6, 0, "INT", 1},
                 {7, -3, 0, "EXT", 1},    {8, -4, 0, "EXT", 1}};
  std::vector<FilaPosicionMuro> filas;
  for (const auto& r : t)
    filas.push_back({.posicion = r.p,
                     .punto = {K(r.dx), K(r.dy)},
                     .etiqueta_arriba = true,
                     .etiqueta_izquierda = true,
                     .posicion_etiqueta = 1.0,
                     .texto_cara = r.cara,
                     .lineas = r.lineas});
  return filas;
}

// Group C: in place on the end section, the options of group A.
std::vector<FilaPosicionMuro> filas_c_izq() {
  // One start point per position, in the order 1 to 8 of the rows they are copied onto. The second
  // takes its x from the heel end and its z from the top of the toe end, one cover inside each.
  const PuntoMuro puntos[8] = {
      {Q(7) + C, Q(7) + C},  {Q(3) - C, Q(8) - C},  {Q(2) - C, Q(2) + C},
      {Q(2) - C, Q(2) - C},  {Q(5) - C, Q(5) + C},  {Q(5) - C, Q(5) + C},
      {Q(10) + C, Q(10) - C}, {Q(6) + C, Q(6) + C}};
  std::vector<FilaPosicionMuro> filas = filas_a_izq();
  for (int i = 0; i < 8; ++i) {
    filas[i].punto = puntos[i];
    filas[i].lineas = 1;
  }
  return filas;
}

// Group D: details beside the end section, the options of group B.
std::vector<FilaPosicionMuro> filas_d_izq() {
  // Position 3, for example, starts 3 m beyond its place in group C: with Q2.x = 1.00 and a cover
  // of 0.05, x is 1.00 - 0.05 + 3 = 3.95. The label position is listed too because positions 2 and
  // 5 differ from group B; the face texts are kept from there.
  struct {
    PuntoMuro punto;
    double posicion_etiqueta;
  } const t[8] = {{{Q(7) + C, Q(7) + C + K(-1.5)}, 1.0},
                  {{Q(3) - C, Q(8) - C + K(-2.0)}, 0.0},
                  {{Q(2) - C + K(3), Q(2) + C}, 1.0},
                  {{Q(2) - C + K(4), Q(2) - C}, 1.0},
                  {{Q(5) - C + K(5), Q(5) + C}, 0.0},
                  {{Q(5) - C + K(6), Q(5) + C}, 1.0},
                  {{Q(10) + C + K(-3), Q(10) - C}, 1.0},
                  {{Q(9) + C + K(-4), Q(9)}, 1.0}};
  std::vector<FilaPosicionMuro> filas = filas_b_izq();
  for (int i = 0; i < 8; ++i) {
    filas[i].punto = t[i].punto;
    filas[i].posicion_etiqueta = t[i].posicion_etiqueta;
    filas[i].lineas = 1;
  }
  return filas;
}

// Short form that keeps the row tables readable.
constexpr int N = kSwitchSinCambio;

// The first position 14 row reads the schedule, and the second relies on that read. Both stop half
// a spacing from the corners: at 0.20 m spacing, 0.10 m below Q8 and 0.10 m above Q7. PHI14 / 2000
// is half the diameter in metres, 0.006 for a 12 mm bar. The last row draws position 15 on the
// start section, which is why the start table has no row for it.
std::vector<FilaCorteMuro> corte_final_izq() {
  return {
      {9, {Q(2), Q(2)}, {Q(1), Q(1)}, 0, N},
      {10, {Q(10), Q(10)}, {Q(9), Q(9)}, 1, N},
      {11, {Q(4) - C, Q(4) + 2 * C}, {Q(7) - C, Q(7) + 2 * C}, 1, 0},
      {12, {Q(8) + 2 * C, Q(8) - 2 * C}, {Q(9) + 2 * C, Q(9) - 2 * C}, 1, 1},
      {13, {Q(2), Q(2) - 2 * C}, {Q(3), Q(3) - 2 * C}, 0, 1},
      {14, {Q(8), Q(8) - 0.5 * S14}, {Q(7), Q(7) + 0.5 * S14}, 1, N, 1, 14},
      {14,
       {Q(4) - 2 * C - (1.0 / 2000) * PHI14, Q(8) - 0.5 * S14},
       {Q(3) - 2 * C - (1.0 / 2000) * PHI14, Q(7) + 0.5 * S14},
       0,
       N},
      {15, {Q(10) + C, Q(10) - 2 * C}, {Q(1) + C, Q(1) - 2 * C}, N, N},
      {15, {P(10) + C, P(10) - 2 * C}, {P(1) + C, P(1) - 2 * C}, N, N},
  };
}

// Runs straight after the end section's table and never sets the upper label switch, so that
// switch holds whatever the services left. Position 14 is read again before its first row.
std::vector<FilaCorteMuro> corte_inicial_izq() {
  return {
      {9, {P(2), P(2)}, {P(1), P(1)}, 0, N},
      {10, {P(10), P(10)}, {P(9), P(9)}, 1, N},
      {11, {P(4) - C, P(4) + 2 * C}, {P(7) - C, P(7) + 2 * C}, 1, N},
      {12, {P(8) + 2 * C, P(8) - 2 * C}, {P(9) + 2 * C, P(9) - 2 * C}, 1, N},
      {13, {P(2), P(2) - 2 * C}, {P(3), P(3) - 2 * C}, 0, N},
      {14, {P(8), P(8) - 0.5 * S14}, {P(7), P(7) + 0.5 * S14}, 1, N, 1, 14},
      {14,
       {P(4) - 2 * C - (1.0 / 1000) * PHI14, P(8) - 0.5 * S14},
       {P(3) - 2 * C - (1.0 / 1000) * PHI14, P(7) + 0.5 * S14},
       N,
       N},
  };
}

// Fields are service, the two points measured, axis, the points giving the reference x and level,
// and the dimension row. Below the footing, row 1 holds the partial widths 7-6, 6-5 and 5-4 and
// row 2 the overall 7-4, so partials of 0.50, 0.40 and 2.00 sit above a total of 2.90.
std::vector<FilaCotaMuro> cotas_izq() {
  using O = OperacionCotaMuro;
  return {
      {O::vertical_izq, 7, 8, 'z', 8, 8, 1},    {O::vertical_izq, 9, 10, 'z', 8, 10, 1},
      {O::vertical_der, 1, 2, 'z', 3, 1, 1},    {O::vertical_der, 3, 4, 'z', 3, 3, 1},
      {O::horizontal_sup, 1, 10, 'x', 10, 10, 1}, {O::horizontal_inf, 7, 6, 'x', 7, 7, 1},
      {O::horizontal_inf, 6, 5, 'x', 6, 6, 1},  {O::horizontal_inf, 5, 4, 'x', 5, 5, 1},
      {O::horizontal_inf, 7, 4, 'x', 7, 7, 2},
  };
}

// The flags after the service are detail, label, bends and length in the label. Groups drawn in
// place have only the label; the detached ones have the other three. The array order is the
// drawing order.
TablasBarrasMuro construye_tablas_izq() {
  TablasBarrasMuro t;
  t.grupos[0] = {ServicioPosicionMuro::en_despiece, false, true, false, false, filas_a_izq()};
  t.grupos[1] = {ServicioPosicionMuro::en_despiece, true, false, true, true, filas_b_izq()};
  t.grupos[2] = {ServicioPosicionMuro::desde_punto, false, true, false, false, filas_c_izq()};
  t.grupos[3] = {ServicioPosicionMuro::desde_punto, true, false, true, true, filas_d_izq()};
  t.corte_final = corte_final_izq();
  t.corte_inicial = corte_inicial_izq();
  t.cotas = cotas_izq();
  return t;
}

// Starts from the type 1 tables and overrides single rows, so a change to type 1 carries over
// wherever it is not overridden here. Indexes count from 0: entry 2 is position 3. Inserting or
// reordering rows in the type 1 tables means adjusting these indexes.
TablasBarrasMuro construye_tablas_tipo2_izq() {
  TablasBarrasMuro t = construye_tablas_izq();
  auto& a = t.grupos[0].filas;
  a[0].posicion_etiqueta = 1.0;
  a[3].posicion_etiqueta = 0.5;
  a[5].posicion_etiqueta = 2.0;
  a[7].etiqueta_arriba = true;
  auto& c = t.grupos[2].filas;
  c[0].posicion_etiqueta = 1.0;
  // Position 3 starts one cover above the underside of the footing when the face is no taller than
  // hse, and one cover above the starter top E3 when it is taller.
  c[2].punto = {Q(2) - C, Q(5) + C};
  c[2].con_alternativa = true;
  c[2].punto_alto = {Q(2) - C, E(3) + C};
  c[3].punto = {Q(2) - C, Q(4) + C};
  c[3].posicion_etiqueta = 0.5;
  c[4].posicion_etiqueta = 0.0;
  c[6].posicion_etiqueta = 0.5;
  c[7].punto = {Q(6) + C, Q(6) + C};
  c[7].con_alternativa = true;
  // Only the level comes from the starter top; x stays on the line of Q6. With E4.z = 3.60 and a
  // cover of 0.05 the start is at 3.60 - 0.075 = 3.525.
  c[7].punto_alto = {Q(6) + C, E(4) - 1.5 * C};
  c[7].etiqueta_arriba = true;
  auto& d = t.grupos[3].filas;
  d[2].punto = {Q(2) - C + K(3), Q(4) + C};
  d[2].con_alternativa = true;
  d[2].punto_alto = {Q(2) - C + K(3), E(3) + C};
  d[3].punto = {Q(2) - C + K(4), Q(4) + C};
  d[7].punto = {Q(9) + C + K(-4), Q(9)};
  d[7].con_alternativa = true;
  d[7].punto_alto = {Q(9) + C + K(-4), E(4) - C};
  // Entries 7 and 8 are the two position 15 rows, end section and then start section. Type 1 lets
  // them inherit the left label switch; here it is fixed to on.
  t.corte_final[7].etiqueta_izquierda = 1;
  t.corte_final[8].etiqueta_izquierda = 1;
  return t;
}

}  // namespace

// Adapts the general section routine to the service signature, adding the wall's cover. The layer
// is set and `texto` emptied even when nothing is drawn.
void dibuja_barras_en_corte_muro(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                 double x1, double y1, double x2, double y2,
                                 const MURO_armadura& armadura, std::string& texto,
                                 bool& marcas_izquierda, bool& f2, bool& sin_descripcion,
                                 bool& marca_arriba) {
  atrib.Capa = "Def_Transversal";
  texto.clear();
  escribe_mensaje_menu("Dibujando Barra  :  " + std::to_string(posicion));
  // Checked before the records are indexed. A wall number outside 1 to kMaxMurosEstribo leaves a
  // memo line and returns without an exception, with the label switches unchanged.
  if (n < 1 || n > kMaxMurosEstribo) {
    escribe_mensaje_menu("Armadura no dibujada: muro " + std::to_string(n));
    return;
  }
  const double c = armadura.armadura[n].recubrimiento;
  dibuja_barras_en_corte(f, posicion, n, atrib, x1, y1, x2, y2, "", c, marcas_izquierda, f2,
                         sin_descripcion, marca_arriba);
}

// Built on first use and shared by every caller. The entries are matched to the members by
// position, and the four dimension services have the same type, so swapping two of them would
// still compile.
const ServiciosDibujoMuro& servicios_dibujo_muro() {
  static const ServiciosDibujoMuro s{
      dibuja_posicion_des,   dibuja_posicion_des_muro, dibuja_barras_en_corte_muro,
      lee_posicion_des,      acota_vertical_izq,       acota_vertical_der,
      acota_horizontal_sup,  acota_horizontal_inf};
  return s;
}

// `ctx` and `op` live for the whole piece, which lets values read or left by one stage reach the
// next. The four groups come first, then the end section's rows, the start section's rows and the
// dimensions.
void dibuja_barras_muro_segun_tablas(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     const puntos_muro& puntos, int contador,
                                     const MURO_armadura& armadura,
                                     const TablasBarrasMuro& tablas,
                                     const MagnitudesMuro& magnitudes,
                                     const ServiciosDibujoMuro& servicios) {
  ContextoPiezaMuro ctx = contexto_pieza(puntos, contador, n, armadura);
  // Replaces the default magnitudes only after the outline and cover have been loaded; the
  // position 9 and 14 values are not part of them and are read later from the schedule.
  ctx.m = magnitudes;
  // Each piece gets its own band 100 m below the previous one: piece 2 is drawn at z - 200.
  const double yS = -100.0 * k;
  OpcionesDibujoBarra op;
  for (const GrupoPosicionesMuro& g : tablas.grupos)
    dibuja_grupo(f, n, yS, atrib, g, ctx, op, servicios);
  dibuja_corte(f, n, yS, atrib, tablas.corte_final, armadura, ctx, op, servicios);
  dibuja_corte(f, n, yS, atrib, tablas.corte_inicial, armadura, ctx, op, servicios);
  dibuja_cotas(f, yS, atrib, tablas.cotas, ctx, servicios);
  EscalaDibujo = 1.0;
}

// The table is built on the first call, and the reference stays valid for the rest of the run.
const TablasBarrasMuro& tablas_barras_muroest_izq() {
  static const TablasBarrasMuro t = construye_tablas_izq();
  return t;
}

// Holds its own copy of the rows, so the type 2 overrides do not reach the type 1 tables.
const TablasBarrasMuro& tablas_barras_muroest_tipo2_izq() {
  static const TablasBarrasMuro t = construye_tablas_tipo2_izq();
  return t;
}

// Passes default magnitudes, all zero, because no type 1 row uses hse, a starter top or an
// alternative point.
void dibuja_barras_muroest_izq_con_servicios(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                             puntos_muro& puntos, int& contador,
                                             MURO_armadura& armadura,
                                             const ServiciosDibujoMuro& servicios) {
  escribe_mensaje_menu("procedimiento de delineacion");
  dibuja_barras_muro_segun_tablas(f, n, k, atrib, puntos, contador, armadura,
                                  tablas_barras_muroest_izq(), MagnitudesMuro{}, servicios);
}

// Works out the values that only type 2 rows refer to, then runs the same drawing sequence as type
// 1. All of it happens before the first drawing call, so a height that cannot be converted stops
// the work with nothing drawn.
void dibuja_barras_muroest_tipo2_izq_con_servicios(TArchivoTexto& f, int n, int k,
                                                   Reg_AtribDXF& atrib, puntos_muro& puntos,
                                                   int& contador, MURO_armadura& armadura,
                                                   const ServiciosDibujoMuro& servicios) {
  escribe_mensaje_menu("procedimiento de delineacion");
  MagnitudesMuro m;
  m.tipo2 = true;
  m.hse = convierte_real_sistema(AjustesDXF.Texto("Edit494"));
  // A context used only to read the end section's points by number; the runner builds its own from
  // the same arguments.
  const ContextoPiezaMuro ctx = contexto_pieza(puntos, contador, n, armadura);
  const double* qx = ctx.qx;
  const double* qz = ctx.qz;
  // For levels of the same sign this is the height of the earth face: Q1.z = 4.00 and Q2.z = 0.50
  // give 3.50. It is compared with hse to choose between the two points of a row.
  m.H = std::fabs(std::fabs(qz[1]) - std::fabs(qz[2]));
  // Length from the underside to the starter top: the depth of the toe end plus hse, so 0.60 and
  // 3.00 give 3.60.
  const double alto = calcula_distancia_puntos(qx[7], qz[7], qx[8], qz[8]) + m.hse;
  // Measured along the line from Q5 to Q2, so the starter top follows the slope of that line
  // instead of going straight up. The first two arguments receive the point.
  calcula_punto_polar(m.e3_x, m.e3_z, alto, qx[5], qz[5],
                      calcula_angulo_grados(qx[5], qz[5], qx[2], qz[2]));
  // Same length on the exterior side, from Q6 toward Q9.
  calcula_punto_polar(m.e4_x, m.e4_z, alto, qx[6], qz[6],
                      calcula_angulo_grados(qx[6], qz[6], qx[9], qz[9]));
  dibuja_barras_muro_segun_tablas(f, n, k, atrib, puntos, contador, armadura,
                                  tablas_barras_muroest_tipo2_izq(), m, servicios);
}

// Uses the real drawing services; the variant that takes them as an argument allows the calls to
// be recorded instead.
void dibuja_barras_muroest_izq(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, int& contador, MURO_armadura& armadura) {
  dibuja_barras_muroest_izq_con_servicios(f, n, k, atrib, puntos, contador, armadura,
                                          servicios_dibujo_muro());
}

void dibuja_barras_muroest_tipo2_izq(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     puntos_muro& puntos, int& contador,
                                     MURO_armadura& armadura) {
  dibuja_barras_muroest_tipo2_izq_con_servicios(f, n, k, atrib, puntos, contador, armadura,
                                                servicios_dibujo_muro());
}
