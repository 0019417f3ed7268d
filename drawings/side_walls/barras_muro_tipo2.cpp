/*
 * Builds the vertical bar positions of a type-2 wall piece and hands them to the type-1 frame for
 * writing. Two entry points, one per wall side, share a routine that parses hse once and captures
 * it in a lambda, which the frame calls with the piece's context. The lambda runs the left or
 * right block function, which computes the starter tops and returns the blocks in ascending
 * position number. Each vertical block described here carries a start-section line, an end-section
 * line and two hooks listed in the same order as the points, so reordering a line means swapping
 * its hooks too.
 */
#include "drawings/side_walls/barras_muro_tipo2.hpp"

// The frame, the block format, the footing's positions 1 and 2 and positions 9 to 15 are the
// type-1 writers' (barras_muro_tipo1); here only the settings value hse is read and the positions
// 3 to 8 of each wall are described, around the four starter tops E1 to E4.

#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/barras_muro_tipo1.hpp"

namespace {

// The settings field "ALTURA MAXIMA SIN ESPERA".
const char* const kCampoAlturaSinEspera = "Edit494";

// A point of the section (x across the wall, z the level).
struct PuntoMuroT2 {
  double x = 0.0;
  double z = 0.0;
  // Moves across the wall only and keeps the level. The 1.0 m shifts used below supply the outer
  // point of a line; the hook length is given separately.
  PuntoMuroT2 desplazado(double dx) const { return {x + dx, z}; }
  std::string item() const { return punto_muro(x, z); }
};

// What positions 3 to 8 of both walls read: the section, hse, the wall heights and E1 to E4.
struct TramoTipo2 {
  // The tops are measured from the footing bottom, so the footing depth is added to hse: with
  // d(7,8) = 0.6 and hse = 3.0, E1 lies 3.6 m from P5 towards P2. E1 and E2 belong to the back and
  // front faces of the start section, E3 and E4 to those of the end section, which uses its own
  // depth d(17,18).
  TramoTipo2(const ContextoBarrasMuro& contexto, double altura_sin_espera)
      : cx(contexto), s(contexto.s), hse(altura_sin_espera) {
    E1 = polar(5, s.th(5, 2), s.d(7, 8) + hse);
    E2 = polar(6, s.th(6, 9), s.d(7, 8) + hse);
    E3 = polar(15, s.th(15, 12), s.d(17, 18) + hse);
    E4 = polar(16, s.th(16, 19), s.d(17, 18) + hse);
  }

  PuntoMuroT2 P(int k) const { return {s.X(k), s.Z(k)}; }
  PuntoMuroT2 polar(int k, double angulo, double e) const {
    PuntoMuroT2 q;
    s.polar(q.x, q.z, k, angulo, e);
    return q;
  }
  // For lines that mix section points with starter tops or shifted points; the overload below
  // takes section point numbers alone.
  static std::string linea(const PuntoMuroT2& a, const PuntoMuroT2& b, const PuntoMuroT2& c,
                           const PuntoMuroT2& d) {
    return linea_puntos_muro(a.item(), b.item(), c.item(), d.item());
  }
  std::string linea(int a, int b, int c, int d) const { return linea_puntos_muro(s, a, b, c, d); }

  // H, the start-section height; starter bars when it exceeds hse.
  bool con_esperas() const { return std::fabs(std::fabs(s.Z(1)) - std::fabs(s.Z(2))) > hse; }
  // Position 5 compares the height without absolute values.
  bool con_espera_tierras() const { return s.Z(1) - s.Z(2) > hse; }
  // The hook across the crest.
  double coronacion() const { return s.d(10, 1) - 2.0 * cx.c; }
  // Foot length from an anchorage: 0.80 m gives 0.35 × 0.80 = 0.28 m, and an anchorage that was
  // not found (0) gives a foot of 0.
  static double pie(double a) { return kFraccionPieMuro * a; }

  // Held by reference, so this object must not outlive the context; the block functions keep it as
  // a local.
  const ContextoBarrasMuro& cx;
  const SeccionPiezaMuro& s;
  double hse;
  PuntoMuroT2 E1, E2, E3, E4;
};

std::vector<BloqueMuro> bloques_tipo2_izq(const ContextoBarrasMuro& cx, double hse) {
  const TramoTipo2 w(cx, hse);
  const SeccionPiezaMuro& s = cx.s;
  const armadura_alzado_muro& m = cx.tipo.armadura_muro;
  // Decided on the start section alone and applied to both lines of a block, so a piece whose
  // height varies still gets one kind of bar from end to end.
  const bool esperas = w.con_esperas();
  std::vector<BloqueMuro> b;
  cx.principales_zapata(b, false);

  // Position 3 also fixes the anchorage side of position 4.
  const familia_barras& v = m.v_cara_tierras;
  const std::string q = esperas ? "INF" : "SUP";
  if (!esperas) {
    b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", v, "SUP", '+', '-',
                            w.linea(6, 5, 1, 10), w.linea(16, 15, 11, 20),
                            w.pie(anclaje_muro(v, "SUP")), s.th(5, 7), w.coronacion(),
                            s.th(1, 10)));
  } else {
    // The lower hook points down the face (P1 to P2), while the starter of position 5 leaves the
    // same E1 with a hook pointing up it (P2 to P1), so the two bars overlap around the starter
    // top.
    b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", v, "SUP", '+', '-',
                            w.linea(w.E1.desplazado(-1.0), w.E1, w.P(1), w.P(10)),
                            w.linea(w.E3.desplazado(-1.0), w.E3, w.P(11), w.P(20)),
                            anclaje_muro(v, "INF"), s.th(1, 2), w.coronacion(), s.th(1, 10)));
  }

  // The reinforcement rises Lr from the footing bottom along the line P5 P1.
  const familia_barras& r = m.refuerzo_cara_tierras;
  const double Lr = r.L;
  if (Lr > 0.0) {
    // Similar triangles on the line P5 P1: with a run of 0.3 m over 6 m of height, Lr = 2 gives dx
    // = 0.1. The zero test avoids a division by zero. The start section's dx serves the end
    // section too.
    const double alto = std::fabs(s.Z(5) - s.Z(1));
    const double dx = alto > 0.0 ? std::fabs(s.X(5) - s.X(1)) * Lr / alto : 0.0;
    const PuntoMuroT2 R1{s.X(5) - dx, s.Z(5) + Lr};
    const PuntoMuroT2 R2{s.X(15) - dx, s.Z(15) + Lr};
    // The upper end has no hook: its length is 0.0, though an angle is still passed.
    b.push_back(cx.vertical(4, "armadura_muro.refuerzo_cara_tierras", r, "SUP", '+', '-',
                            w.linea(w.P(6), w.P(5), R1, R1.desplazado(-1.0)),
                            w.linea(w.P(16), w.P(15), R2, R2.desplazado(-1.0)),
                            w.pie(anclaje_muro(r, q)), s.th(5, 7), 0.0, s.th(1, 10)));
  }

  const familia_barras& e = m.espera_v_cara_tierras;
  if (w.con_espera_tierras()) {
    // One anchorage serves both ends: in full at the starter top and 0.35 of it at the foot.
    const double a = anclaje_muro(e, "INF");
    b.push_back(cx.vertical(5, "armadura_muro.espera_v_cara_tierras", e, "SUP", '+', '-',
                            w.linea(w.P(6), w.P(5), w.E1, w.E1.desplazado(-1.0)),
                            w.linea(w.P(16), w.P(15), w.E3, w.E3.desplazado(-1.0)), w.pie(a),
                            s.th(5, 7), a, s.th(2, 1)));
  }

  const familia_barras& x = m.vertical_cara_exterior;
  if (!esperas) {
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", x, "SUP", '+', '-',
                            w.linea(1, 10, 6, 5), w.linea(11, 20, 16, 15), w.coronacion(),
                            s.th(10, 1), w.pie(anclaje_muro(x, "SUP")), s.th(7, 4)));
  } else {
    const double a = anclaje_muro(x, "INF");
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", x, "SUP", '+', '-',
                            w.linea(w.P(1), w.P(10), w.E2, w.E2.desplazado(1.0)),
                            w.linea(w.P(11), w.P(20), w.E4, w.E4.desplazado(1.0)), w.coronacion(),
                            s.th(10, 1), a, s.th(10, 9)));
    // The front face has no starter family of its own: position 8 reuses the family of position 7,
    // and so the same anchorage a.
    b.push_back(cx.vertical(8, "armadura_muro.vertical_cara_exterior", x, "SUP", '+', '-',
                            w.linea(w.E2.desplazado(1.0), w.E2, w.P(6), w.P(5)),
                            w.linea(w.E4.desplazado(1.0), w.E4, w.P(16), w.P(15)), a, s.th(6, 9),
                            w.pie(a), s.th(7, 5)));
  }

  // The context is const but its type entry is a reference, so this call still changes `veces` in
  // the caller's reinforcement data.
  cx.horizontales(b, "INF");
  return b;
}

// Mirrors the left wall in two ways. Positions 3, 4, 5 and 8 list their points and hooks from the
// opposite end and keep the signs '+', '-'; position 7 keeps the left wall's point order and swaps
// the signs instead.
std::vector<BloqueMuro> bloques_tipo2_der(const ContextoBarrasMuro& cx, double hse) {
  const TramoTipo2 w(cx, hse);
  const SeccionPiezaMuro& s = cx.s;
  const armadura_alzado_muro& m = cx.tipo.armadura_muro;
  const bool esperas = w.con_esperas();
  std::vector<BloqueMuro> b;
  cx.principales_zapata(b, true);

  const familia_barras& v = m.v_cara_tierras;
  const std::string q = esperas ? "INF" : "SUP";
  if (!esperas) {
    b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", v, "SUP", '+', '-',
                            w.linea(10, 1, 5, 6), w.linea(20, 11, 15, 16), w.coronacion(),
                            s.th(1, 10), w.pie(anclaje_muro(v, "SUP")), s.th(5, 7)));
  } else {
    b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", v, "SUP", '+', '-',
                            w.linea(w.P(10), w.P(1), w.E1, w.E1.desplazado(1.0)),
                            w.linea(w.P(20), w.P(11), w.E3, w.E3.desplazado(1.0)), w.coronacion(),
                            s.th(1, 10), anclaje_muro(v, "INF"), s.th(1, 2)));
  }

  // The reinforcement rises the footing depth and Lr from the footing bottom, with the run of
  // the back face P1 P2.
  const familia_barras& r = m.refuerzo_cara_tierras;
  const double Lr = r.L;
  if (Lr > 0.0) {
    const double dx = cx.desplome_refuerzo(Lr);
    // Rise above the footing bottom, unlike the left wall, where Lr itself is that rise: a depth
    // of 0.6 and Lr = 2 give 2.6 m. The run dx covers Lr only.
    const double t = s.d(7, 8) + Lr;
    const PuntoMuroT2 R1{s.X(5) + dx, s.Z(5) + t};
    const PuntoMuroT2 R2{s.X(15) + dx, s.Z(15) + t};
    b.push_back(cx.vertical(4, "armadura_muro.refuerzo_cara_tierras", r, "SUP", '+', '-',
                            w.linea(R1.desplazado(1.0), R1, w.P(5), w.P(6)),
                            w.linea(R2.desplazado(1.0), R2, w.P(15), w.P(16)), 0.0, s.th(1, 10),
                            w.pie(anclaje_muro(r, q)), s.th(5, 6)));
  }

  const familia_barras& e = m.espera_v_cara_tierras;
  if (w.con_espera_tierras()) {
    const double a = anclaje_muro(e, "INF");
    b.push_back(cx.vertical(5, "armadura_muro.espera_v_cara_tierras", e, "SUP", '+', '-',
                            w.linea(w.E1.desplazado(1.0), w.E1, w.P(5), w.P(6)),
                            w.linea(w.E3.desplazado(1.0), w.E3, w.P(15), w.P(16)), a, s.th(2, 1),
                            w.pie(a), s.th(5, 7)));
  }

  const familia_barras& x = m.vertical_cara_exterior;
  if (!esperas) {
    // Same lines and hooks as on the left wall; the swapped signs make the difference.
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", x, "SUP", '-', '+',
                            w.linea(1, 10, 6, 5), w.linea(11, 20, 16, 15), w.coronacion(),
                            s.th(10, 1), w.pie(anclaje_muro(x, "SUP")), s.th(7, 4)));
  } else {
    const double a = anclaje_muro(x, "INF");
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", x, "SUP", '-', '+',
                            w.linea(w.P(1), w.P(10), w.E2, w.E2.desplazado(1.0)),
                            w.linea(w.P(11), w.P(20), w.E4, w.E4.desplazado(1.0)), w.coronacion(),
                            s.th(10, 1), a, s.th(10, 9)));
    b.push_back(cx.vertical(8, "armadura_muro.vertical_cara_exterior", x, "SUP", '+', '-',
                            w.linea(w.P(5), w.P(6), w.E2, w.E2.desplazado(-1.0)),
                            w.linea(w.P(15), w.P(16), w.E4, w.E4.desplazado(-1.0)), w.pie(a),
                            s.th(7, 5), a, s.th(6, 9)));
  }

  cx.horizontales(b, "SUP");
  return b;
}

void escribe_barras_muroest_tipo2(bool derecha, int n, MURO_armadura& armadura, int contador,
                                  int& primer_punto, double L, const puntos_muro& puntos, int t) {
  // The settings value is read first: a text that is not a number skips the piece before
  // anything is written or changed.
  const std::string texto = AjustesDXF.Texto(kCampoAlturaSinEspera);
  // Stays local and is captured by value in the lambdas below, so every block of the piece uses
  // the same reading of the setting.
  double hse = 0.0;
  if (!intenta_real_sistema(texto, hse)) {
    escribe_mensaje_menu("dato no numérico en ALTURA MAXIMA SIN ESPERA: " + texto);
    escribe_mensaje_menu("Armadura no generada: muro " + entero_a_texto(n) + " pieza tipo " +
                         entero_a_texto(t));
    return;
  }
  // The type number and point count go on unchecked, because the frame tests them before it
  // writes.
  if (derecha) {
    escribe_barras_muro(n, armadura, contador, primer_punto, L, puntos, t,
                        "File access error; Asignando Archivo barra.aux",
                        [hse](const ContextoBarrasMuro& cx) { return bloques_tipo2_der(cx, hse); });
  } else {
    escribe_barras_muro(n, armadura, contador, primer_punto, L, puntos, t,
                        "File access error; Asignando Archivo barar.aux",
                        [hse](const ContextoBarrasMuro& cx) { return bloques_tipo2_izq(cx, hse); });
  }
}

}  // namespace

// The reference parameters match the type-1 writers' signature. Only `armadura` and `primer_punto`
// can change: the count, length and type are passed on by value and the points as const.
void escribe_barras_muroest_tipo2_izq(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t) {
  escribe_barras_muroest_tipo2(false, n, armadura, contador, primer_punto, L, puntos, t);
}

void escribe_barras_muroest_tipo2_der(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t) {
  escribe_barras_muroest_tipo2(true, n, armadura, contador, primer_punto, L, puntos, t);
}
