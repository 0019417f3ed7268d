/*
 * Draws the plan view of the group 5 stirrups as text, circle and line commands written to the CDL
 * file. Three routines cover intermediate entries in solid stretches, those in voided stretches,
 * and diaphragm entries. Each first fills the shared bar list, then works out for each entry a
 * governing section, a plan point, a pair of axis directions and a stirrup count, and finally lays
 * out dot, label and stirrups from these. One attribute record passes through all the helpers and
 * keeps whatever was set last, so the matching attribute helper has to run before a write. The
 * point px, py goes in and out by reference and ends at the last entry prepared.
 */
#include "drawings/decks/reinforcement/cercos_planta_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The stirrups are bar group 5 of a typology.
constexpr int kGrupoCercosPlanta = 5;
// Width of one label character: text height 0.18 at width factor 1.
constexpr double kCaracterPlanta = 0.18;

struct V2 {
  double x = 0.0;
  double y = 0.0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
// The scalar goes on the left only, and there is no unary minus, hence forms such as -1.0 * en.el.
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
V2 medio(V2 a, V2 b) { return 0.5 * (a + b); }

void linea_cercos(TArchivoTexto& cdl, Reg_AtribDXF& atrib, V2 a, V2 b) {
  escribe_linea_cdl(cdl, atrib, a.x, a.y, 0, b.x, b.y, 0);
}
// The radius stays in the shared record after the call.
void circulo(TArchivoTexto& cdl, Reg_AtribDXF& atrib, V2 c, double r) {
  atrib.Radio = r;
  escribe_circulo_cdl(cdl, atrib, c.x, c.y, 0);
}

// Value i (1..9) of the section's geometry.
double valor_seccion(const Reg_SeccionesTablero& secciones, int k, int i) {
  return secciones.secciones[k].geometria[i];
}

// What every entry shares: its section, its plan point and directions, and its bar.
struct EntradaPlanta {
  std::int32_t k = 0;      // governing section
  V2 P;                    // plan point
  V2 ea, el;               // along the axis, across it to the left
  double theta = 0.0;      // axis direction (radians)
  double angulo = 0.0;     // text angle (degrees)
  double medio = 0.0;      // (s + e) / 2
  std::string descripcion;
  std::string marca;
  int n = 0;               // stirrup count
};

// The geometry of the entry on bar line `linea` starting at s; the plan point of
// (s + e) / 2 + desfase goes to (px, py). False when the deck has no section to draw with.
bool prepara_entrada_planta(const Reg_ListaBarras& lista, int linea_lista, double s,
                            double desfase, const Reg_SeccionesTablero& secciones, double& px,
                            double& py, EntradaPlanta& en) {
  // A deck without sections fails for every entry alike, so the callers return instead of moving
  // on to the next one.
  const int ns = secciones.numero_secciones;
  if (ns < 1) return false;
  const double e = s + obten_longitud_barra_lista(lista, linea_lista);
  // The section of s comes back with xb (second), that of e with xa (first).
  std::int32_t ke = 1, ks = 1;
  double ex = 0.0, ey = 0.0, sx = 0.0, sy = 0.0;
  situa_abscisas_eje_planta(e, s, secciones, ks, ke, sx, sy, ex, ey);
  en.k = seccion_gobierna_cercos_planta(ks, ke);
  // The clamp keeps the later reads of secciones[en.k] within 1..ns whatever section numbers the
  // lookup gave.
  if (en.k < 1) en.k = 1;
  if (en.k > ns) en.k = ns;

  en.medio = (s + e) / 2;
  // The offset moves only the plan point; en.medio stays the true middle of the stretch, which the
  // voided case later compares with the stretch limits.
  const double xm = en.medio + desfase;
  std::int32_t k1 = 1, k2 = 1;
  // Starting from the caller's px, py means that point survives if the lookup leaves its outputs
  // untouched.
  double qx = px, qy = py, rx = 0.0, ry = 0.0;
  situa_abscisas_eje_planta(xm, xm, secciones, k1, k2, qx, qy, rx, ry);
  px = qx;
  py = qy;
  en.P = {px, py};

  const double acimut = secciones.secciones[en.k].acimut_eje;
  en.theta = convierte_acimut_a_radianes(acimut);
  en.angulo = convierte_acimut_a_grados(acimut);
  en.ea = {std::cos(en.theta), std::sin(en.theta)};
  // The axis direction turned 90 degrees counterclockwise, so positive multiples of el go to the
  // left.
  en.el = {-std::sin(en.theta), std::cos(en.theta)};

  obten_descripcion_barra_lista(lista, linea_lista, en.descripcion);
  obten_marca_barra_lista(lista, linea_lista, en.marca);
  en.n = numero_cercos_seccion_maciza(en.descripcion);
  return true;
}

void atributos_punto(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
}
// Entero4 is not set here; it keeps the value that the dot's attributes gave it.
void atributos_rotulo(Reg_AtribDXF& atrib, double angulo) {
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = angulo;
  atrib.AlturaTexto = 0.18;
  atrib.FactorAncho = 1.0;
}
void atributos_cerco(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 5;
  atrib.Entero7 = 5;
}

// The label of a solid or voided entry (origin T0, side vector v, leader end D, underline offset
// `subrayado`); returns T2, where the leader of the last bar starts.
V2 escribe_rotulo_planta(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const EntradaPlanta& en, V2 T0,
                         V2 v, V2 D, double subrayado) {
  // Text is placed by its start, so the label's length is estimated to make it end at the leader:
  // 10 characters give 10 * 0.18 = 1.80, and both text and underline begin 1.80 back along the
  // axis.
  const double L = kCaracterPlanta * longitud(en.descripcion);
  const int M = longitud(en.marca);
  atributos_rotulo(atrib, en.angulo);
  const V2 T1 = T0 + 0.7 * v;
  const V2 tt = T1 - L * en.ea;
  escribe_texto_cdl(cdl, en.descripcion, atrib, tt.x, tt.y);
  const V2 T2 = T0 + subrayado * v;
  const V2 U = T2 - L * en.ea;
  linea_cercos(cdl, atrib, T2, U);
  linea_cercos(cdl, atrib, T2, D);
  const V2 C2 = U - 0.2 * en.ea;
  circulo(cdl, atrib, C2, 0.22);
  atributos_rotulo(atrib, en.angulo);
  // Centres the mark in its circle by going back half the text width and down half its height: a
  // mark of 2 characters moves 0.18 back and 0.09 down.
  const V2 tm = C2 - 0.09 * M * en.ea - 0.09 * en.el;
  escribe_texto_cdl(cdl, en.marca, atrib, tm.x, tm.y);
  return T2;
}

// Common start: the stirrup line of every entry. The group lines are cleared first so that an
// entry whose typology the table lacks gets an empty line (no count, nothing drawn) rather than
// the text a former list left there. False when the first entry's mark is "0": nothing to draw.
bool prepara_lista_cercos_planta(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                 int familias_intermedias, int familias_riostra) {
  comprueba_limite_tablero(kCabeceraSituacionTransversal, familias_intermedias,
                           kMaxFamiliasIntermedias);
  comprueba_limite_tablero(kCabeceraSituacionRiostra, familias_riostra, kMaxFamiliasRiostra);
  if (familias_intermedias < 0) familias_intermedias = 0;
  if (familias_riostra < 0) familias_riostra = 0;
  comprueba_limite_tablero("lista de barras de cercos", familias_intermedias + familias_riostra,
                           kMaxLineasListaBarras - 1);
  for (int i = 2; i <= familias_intermedias + familias_riostra + 1; ++i) lista[i].clear();
  lista_barras_todas_familias(lista, armadura, familias_intermedias, kGrupoCercosPlanta,
                              familias_riostra);
  if (familias_intermedias + familias_riostra < 1) return false;
  return copia(lista[2], 1, 1) != "0";
}

// The abscissa x is used only for "Sección", matched by its exact text; any other word gives a
// message with just the entry number and the description.
void avisa_sin_cercos_planta(const std::string& que, int j, double x,
                             const std::string& descripcion) {
  if (que == "Sección") {
    avisa_cercos_sin_numero(j, x, descripcion);
    return;
  }
  escribe_mensaje_menu(que + " " + std::to_string(j) + ": sin número de cercos en \"" +
                       descripcion + "\"");
}

}  // namespace

// Picks the section whose geometry an entry uses. Neighbouring sections give the one at the end,
// ke; otherwise it is the middle one, with a half going to the even number. So 2 and 3 give 3, 2
// and 6 give 4, 1 and 4 (2.5) give 2, and 2 and 5 (3.5) give 4. The sum is taken in 64 bits so
// that it cannot overflow.
std::int32_t seccion_gobierna_cercos_planta(std::int32_t ks, std::int32_t ke) {
  if (ke - ks == 1 || ks - ke == 1) return ke;
  const std::int64_t suma = static_cast<std::int64_t>(ks) + ke;
  if (suma % 2 == 0) return static_cast<std::int32_t>(suma / 2);
  // A half: the even neighbour.
  const std::int64_t abajo = (suma - 1) / 2;
  return static_cast<std::int32_t>(abajo % 2 == 0 ? abajo : abajo + 1);
}

// Solid stretches: the stirrups of an entry appear as one broken line across the deck, a dash for
// each stirrup, drawn from left to right. Entries whose plan point falls in a voided stretch are
// passed over, and those without a count only raise a message.
void dibuja_armado_planta_macizo(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px, double& py,
                                 Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                 int familias_intermedias, int familias_riostra, int /*no_usado*/,
                                 const Reg_SeccionesTablero& secciones,
                                 const Reg_AligeramientosTablero& aligeramientos) {
  if (!prepara_lista_cercos_planta(lista, armadura, familias_intermedias, familias_riostra))
    return;
  for (int j = 1; j <= familias_intermedias; ++j) {
    EntradaPlanta en;
    if (!prepara_entrada_planta(lista, j + 1, armadura.secciones_intermedias[j].abscisa_inicial,
                                0.3, secciones, px, py, en))
      return;
    if (esta_en_tramo_aligerado_planta(en.P.x, aligeramientos, secciones)) continue;
    if (en.n <= 0) {
      avisa_sin_cercos_planta("Sección", j, en.medio, en.descripcion);
      continue;
    }
    const double v7 = valor_seccion(secciones, en.k, 7);
    const double v8 = valor_seccion(secciones, en.k, 8);
    const double v9 = valor_seccion(secciones, en.k, 9);
    // With v7 = 10, v8 = 1 and v9 = 0.5, the stirrups cover Wb = 8.9 and the dot sits at hb = 4.4.
    // The line starts at Wb / 2 = 4.45, so the dot of radius 0.05 just touches its end from
    // inside.
    const double Wb = v7 - 2 * v8 * v9 - 0.1;
    const double hb = v7 / 2 - v8 * v9 - 0.1;
    const V2 B = en.P - 0.35 * en.ea;

    atributos_punto(atrib);
    circulo(cdl, atrib, B + hb * en.el, 0.05);
    // The side vector is -el, which puts the label to the right of the axis; the leader stops 0.05
    // short of the dot's centre, on its rim.
    const V2 T2 = escribe_rotulo_planta(cdl, atrib, en, B - 0.3 * en.ea, -1.0 * en.el,
                                        B + (hb - 0.05) * en.el, 0.77);

    // n dashes and the n - 1 gaps between them share the width equally: 4 stirrups over 8.9 give 7
    // parts of 1.27, and the last dash ends at -Wb / 2. The count is at least 1 here, so the
    // divisor is never zero.
    const double q = Wb / (2 * en.n - 1);
    V2 S = B + (Wb / 2) * en.el;
    for (int i = 1; i <= en.n; ++i) {
      const V2 E = S - q * en.el;
      atributos_cerco(atrib);
      linea_cercos(cdl, atrib, S, E);
      // The last dash gets a second leader from the label, so dot and final stirrup are both tied
      // to the same text.
      if (i == en.n) {
        atributos_rotulo(atrib, en.angulo);
        linea_cercos(cdl, atrib, T2, medio(S, E));
      }
      S = E - q * en.el;
    }
  }
}

// Voided stretches: the stirrups are drawn in the webs between voids, so their positions come from
// the void group and not from an even division of the width.
void dibuja_armado_planta_aligerado(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px,
                                    double& py, Reg_ListaBarras& lista,
                                    Reg_ArmaduraPasivaTransversal& armadura,
                                    int familias_intermedias, int familias_riostra,
                                    int /*no_usado*/, const Reg_SeccionesTablero& secciones,
                                    const Reg_HuecosTablero& huecos,
                                    const Reg_AligeramientosTablero& aligeramientos) {
  if (!prepara_lista_cercos_planta(lista, armadura, familias_intermedias, familias_riostra))
    return;
  comprueba_limite_tablero(CabecerasTablero[2], aligeramientos.numero_tramos,
                           kMaxTramosAligerados);
  for (int j = 1; j <= familias_intermedias; ++j) {
    EntradaPlanta en;
    if (!prepara_entrada_planta(lista, j + 1, armadura.secciones_intermedias[j].abscisa_inicial,
                                -0.3, secciones, px, py, en))
      return;
    if (!esta_en_tramo_aligerado_planta(en.P.x, aligeramientos, secciones)) continue;
    if (en.n <= 0) {
      avisa_sin_cercos_planta("Sección", j, en.medio, en.descripcion);
      continue;
    }
    const double v8 = valor_seccion(secciones, en.k, 8);
    const double v9 = valor_seccion(secciones, en.k, 9);
    const double w = CercosExtremosRectangularesMenu ? valor_seccion(secciones, en.k, 7)
                                                     : valor_seccion(secciones, en.k, 2);
    const double H = (w - 2 * v8 * v9) / 2;
    const double h = w / 2 - v8 * v9 - 0.08;

    // The void group of the last stretch whose open interval holds the middle.
    int g = 1;
    // A later matching stretch overrides an earlier one, and a middle lying exactly on a limit
    // matches neither side. Without a match, group 1 is used.
    for (int t = 1; t <= aligeramientos.numero_tramos; ++t) {
      const auto& tr = aligeramientos.tramos[t];
      if (en.medio > tr.abscisa_inicial && en.medio < tr.abscisa_final) g = tr.grupo_inicial;
    }
    comprueba_limite_tablero(CabecerasTablero[2], g, kMaxGruposHuecos);
    // This is a copy, so the sorting below leaves the caller's void table as it was.
    GrupoHuecosTablero grupo = g >= 1 ? huecos.grupos[g] : GrupoHuecosTablero{};
    const int nv = grupo.numero_huecos;
    ordena_huecos_descendente(nv, grupo);

    atributos_punto(atrib);
    circulo(cdl, atrib, en.P + h * en.el, 0.05);
    const V2 T2 = escribe_rotulo_planta(cdl, atrib, en, en.P - 0.5 * en.ea, en.el,
                                        en.P + h * en.el, 0.63);

    // nv voids leave nv + 1 webs. Only when the count equals that number do the two outer webs get
    // a stirrup; with any other count just the webs between voids are drawn.
    const bool extremos = en.n == nv + 1;
    // r is the left edge of the web being drawn: first the deck side, then the right edge of the
    // void just passed. The walk goes from left to right, so it needs the voids in descending
    // order of position.
    double r = H;
    atributos_cerco(atrib);
    for (int i = 1; i <= nv; ++i) {
      const double p = grupo.huecos[i].valores[1];
      const double a = grupo.huecos[i].valores[3];
      // Each stirrup stays 0.05 clear of both web faces. With H = 4.5 and voids 1 wide at 2 and
      // -2, the webs give 4.45 to 2.55 and 1.45 to -1.45, and the closing block adds -2.55 to
      // -4.45.
      if (i >= 2 || extremos)
        linea_cercos(cdl, atrib, en.P + (r - 0.05) * en.el, en.P + (p + a / 2 + 0.05) * en.el);
      r = p - a / 2;
    }
    if (extremos) {
      const V2 S = en.P + (r - 0.05) * en.el;
      const V2 E = en.P + (-H + 0.05) * en.el;
      linea_cercos(cdl, atrib, S, E);
      atributos_rotulo(atrib, en.angulo);
      linea_cercos(cdl, atrib, T2, medio(S, E));
    }
  }
}

// Diaphragm entries: stirrups, dot and label follow the section line, which may be skewed to the
// deck axis, and distribution lines run along it to both edges.
void dibuja_armado_riostra_esviada(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& px,
                                   double& py, Reg_ListaBarras& lista,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra,
                                   int /*no_usado*/, const Reg_SeccionesTablero& secciones,
                                   bool riostras_planta) {
  if (!prepara_lista_cercos_planta(lista, armadura, familias_intermedias, familias_riostra))
    return;
  // Line j + 1 belongs to diaphragm entry j from here on.
  descarta_lineas_lista_barras(lista, std::max(familias_intermedias, 0),
                               std::max(familias_riostra, 0));
  const int ns = secciones.numero_secciones;
  for (int j = 1; j <= familias_riostra; ++j) {
    EntradaPlanta en;
    if (!prepara_entrada_planta(lista, j + 1, armadura.diafragmas[j].abscisa_inicial, 0.3,
                                secciones, px, py, en))
      return;
    const auto& sec = secciones.secciones[en.k];
    const double phi = convierte_acimut_a_radianes2(sec.acimut_seccion);
    const V2 es{std::cos(phi), std::sin(phi)};
    // The section direction turned 90 degrees clockwise; when the section is square to the axis
    // with es pointing left, it coincides with ea.
    const V2 nsv{std::sin(phi), -std::cos(phi)};
    const double c = std::cos(calcula_angulo_relativo_rad(sec.acimut_seccion, sec.acimut_eje));
    const bool extremo = en.k == 1 || en.k == ns;
    const double d = extremo ? secciones.ancho_riostra_extremo : secciones.ancho_riostra_apoyo;
    double hb = (valor_seccion(secciones, en.k, 7) -
                 2 * valor_seccion(secciones, en.k, 8) * valor_seccion(secciones, en.k, 9)) /
                    2 -
                0.1;
    // Measured along a skewed section, the half width grows by 1 / cos of the skew: 4.4 at 30
    // degrees becomes 5.08. A zero cosine leaves it unchanged instead of dividing by it.
    if (riostras_planta && c != 0.0) hb /= c;

    V2 P = en.P;
    if (en.k == 1)
      P = P - (d / 2) * en.ea;
    else if (en.k == ns)
      P = P + 0.02 * en.ea;
    else
      P = P - (d / 8) * en.ea;
    // Q must be taken before P moves 0.8 along the section. The dot C, set later from the moved P,
    // then lies on the line through Q along es, so the distribution lines pass through both.
    const V2 Q = P - 0.1 * en.ea;
    P = P - 0.8 * es;
    px = P.x;
    py = P.y;

    if (en.n <= 0) {
      avisa_sin_cercos_planta("Riostra", j, en.medio, en.descripcion);
      continue;
    }

    // The stirrups, across the section line, staggered along it.
    atrib.Entero4 = 1;
    atributos_cerco(atrib);
    // The row takes up d - 0.2 in equal lengths: d = 1.2 with 4 stirrups gives 0.25 each.
    const double q = (d - 0.2) / en.n;
    V2 S = P - (d / 2) * nsv;
    for (int i = 1; i <= en.n; ++i) {
      const V2 E = S + q * nsv;
      linea_cercos(cdl, atrib, S, E);
      if (en.n > 1) {
        linea_cercos(cdl, atrib, E, E - 0.1 * nsv);
        // The piece beyond E runs 0.1 alongside the next stirrup, which is shifted 0.08 sideways,
        // so consecutive stirrups show as overlapping.
        linea_cercos(cdl, atrib, E, E + 0.1 * nsv);
      }
      // Odd steps shift one way and even steps shift back, so the row alternates between two
      // parallel lines and does not drift.
      S = (i % 2 == 1) ? E - 0.08 * es : E + 0.08 * es;
    }

    // The dot.
    const V2 C = P - 0.1 * en.ea;
    atrib.Entero4 = 1;
    atrib.Entero2 = 1;
    atrib.Entero7 = 1;
    circulo(cdl, atrib, C, 0.08);

    // The label.
    const double L = kCaracterPlanta * longitud(en.descripcion);
    const int M = longitud(en.marca);
    const double ct = std::cos(en.theta);
    const double st = std::sin(en.theta);
    atributos_rotulo(atrib, en.angulo);
    const V2 T0 = C - 0.3 * nsv;
    const V2 T1 = T0 - 0.7 * es;
    const V2 tt = T1 - L * nsv;
    escribe_texto_cdl(cdl, en.descripcion, atrib, tt.x, tt.y);
    const V2 T2 = T0 - 0.77 * es;
    const V2 U = T2 - L * nsv;
    // The underline runs back along the deck axis over the text length L, whereas U was measured
    // along the section normal. In a square section with es to the left the two directions agree
    // and this point is T2 itself.
    const V2 inicio_subrayado{U.x + L * ct, T2.y};
    linea_cercos(cdl, atrib, inicio_subrayado, V2{U.x, T2.y - L * st});
    linea_cercos(cdl, atrib, inicio_subrayado, C - 0.08 * nsv);
    const V2 C2{U.x - 0.25 * ct, T2.y - L * st - 0.25 * st};
    circulo(cdl, atrib, C2, 0.22);
    atributos_rotulo(atrib, en.angulo);
    const V2 tm = C2 - 0.09 * M * en.ea - 0.09 * en.el;
    escribe_texto_cdl(cdl, en.marca, atrib, tm.x, tm.y);

    // The distribution lines to both edges, each with a straight and an oblique tick.
    const V2 d45{std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4)};
    for (const double sigma : {1.0, -1.0}) {
      const V2 F = Q + sigma * hb * es;
      atrib.Entero2 = 1;
      atrib.Entero7 = 1;
      // Each line stops at the dot's rim, 0.08 from its centre. As the dot is off the axis by 0.8,
      // the two lines differ in length.
      linea_cercos(cdl, atrib, F, C + sigma * 0.08 * es);
      linea_cercos(cdl, atrib, F - 0.15 * en.ea, F + 0.15 * en.ea);
      atributos_cerco(atrib);
      linea_cercos(cdl, atrib, F - 0.05 * d45, F + 0.05 * d45);
    }
  }
}
