// Plan geometry of the transverse bars: the axis walk, the typology letters, the voided-stretch
// tests, the extents of a bar family, interpolation, interval search and void sorting.

#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// An abscissa within this of a section's running length counts as on the section.
constexpr double kToleranciaAbscisaEje = 0.01;
// The origin of the plan drawing lies this far north of the axis point of section 1.
constexpr double kDesplazamientoOrigenPlanta = 50.0;

// Passed as the table name by both the axis walk and the interval search, so a section count that
// is too large is reported under the same name from either.
constexpr const char* kLimiteSeccionesPlanta = "secciones del tablero";

// Places one abscissa from the section at running length s, when it does not pass it by 0.01 or
// more; an abscissa of -0.01 or less is never placed.
void situa_abscisa_en_seccion(double abscisa, double s, std::int32_t i, double cx, double cy,
                              double theta, std::int32_t& seccion, double& px, double& py) {
  // With s = 10, an abscissa of 9.995 is accepted (0.005 short) and 9.98 is not. The walk calls
  // this with growing s, so each later section that passes overwrites the result of the one
  // before.
  if (!(std::fabs(s - abscisa) < kToleranciaAbscisaEje || s < abscisa)) return;
  seccion = i;
  // The step is signed: inside the tolerance abscisa - s can be slightly negative, and the point
  // then falls just behind the section.
  px = cx + (abscisa - s) * std::cos(theta);
  py = cy + (abscisa - s) * std::sin(theta);
}

const double& geometria_seccion(const Reg_SeccionesTablero& secciones, int k, int valor) {
  return secciones.secciones[k].geometria[valor];
}

// The typology letter of one family on one face.
void dibuja_letra_familia(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                          const Reg_AnchosPlanta& anchos,
                          const Reg_ArmaduraPasivaTransversal::Tramo& t, const std::string& cara,
                          bool riostras_planta) {
  // Both helpers take the same arguments, so the choice between skewed section line and section
  // direction is made once here and holds for the tick as well as the letter.
  const auto desplaza = [&](int k, double x0, double y0, double d, double& x, double& y) {
    if (riostras_planta)
      desplaza_punto_seccion_planta(k, cara, secciones, x0, y0, d, x, y);
    else
      desplaza_punto_direccion_planta(k, cara, secciones, x0, y0, d, x, y);
  };
  std::int32_t k = 0, k2 = 0;
  double px = 0.0, py = 0.0, qx = 0.0, qy = 0.0;
  // The offset d is carried through the whole function. With W1 = 2 the tick runs from 6.0 to 6.8
  // and the letter sits at 6.7, so the steps on d must keep their order.
  double d = 3.0 * anchos[1];
  double m = (t.abscisa_inicial + t.abscisa_final) / 2.0;
  // The same abscissa goes in twice because the walk places two at a time; k2, qx and qy only
  // receive the duplicate.
  situa_abscisas_eje_planta(m, m, secciones, k, k2, px, py, qx, qy);
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  desplaza(k, px, py, d, x1, y1);
  d += 0.8;
  desplaza(k, px, py, d, x2, y2);
  atrib.Entero4 = 3;
  atrib.Entero7 = 5;
  atrib.Entero2 = 5;
  escribe_linea_cdl(f, atrib, x1, y1, 0.0, x2, y2, 0.0);

  // The letter stands 0.1 further along the axis so that it clears the tick. The axis is walked
  // again because the shifted abscissa may fall on the next section, and k then decides both the
  // offset direction and the text angle.
  m = (t.abscisa_inicial + t.abscisa_final) / 2.0 + 0.1;
  situa_abscisas_eje_planta(m, m, secciones, k, k2, px, py, qx, qy);
  d -= 0.1;
  double x3 = 0.0, y3 = 0.0;
  desplaza(k, px, py, d, x3, y3);
  atrib.AnguloTexto = convierte_acimut_a_grados(secciones.secciones[k].acimut_eje);
  atrib.AlturaTexto = 0.35;
  atrib.FactorAncho = 1.0;
  atrib.Entero9 = -3;
  atrib.Entero7 = 5;
  atrib.Entero2 = 5;
  escribe_texto_cdl(f, copia(t.tipologia, 1, 1), atrib, x3, y3);
}

// The exchange sort of the voids: `antes(a, b)` when void a belongs before void b.
template <typename Antes>
void ordena_huecos(int numero, GrupoHuecosTablero& grupo, Antes antes) {
  // The check comes before the loops because they index voids up to numero. A count of 0 or 1
  // passes and leaves the group untouched.
  comprueba_limite_tablero(CabecerasTablero[2], numero, kMaxHuecosGrupo);
  // After pass i, slot i holds the void that belongs first among i..numero. Ascending positions 3,
  // 1, 2 become 1, 3, 2 in the first pass and 1, 2, 3 in the second. Whole voids are swapped, so
  // their other values travel with the position.
  for (int i = 1; i < numero; ++i)
    for (int j = i + 1; j <= numero; ++j)
      if (antes(grupo.huecos[j].valores[1], grupo.huecos[i].valores[1]))
        std::swap(grupo.huecos[i], grupo.huecos[j]);
}

// The extent functions call this first, and several rely on it: the sup, inf and t6 families never
// set rotulo, and the c family never sets fin, so the zero from here is their result.
void limpia_extension(double& inicio, double& rotulo, double& fin) {
  inicio = 0.0;
  rotulo = 0.0;
  fin = 0.0;
}

// The start of the top and bottom central bars of the top plan: W2, or on a slab deck no wider
// than 12 m the edge less 0.05.
double inicio_barra_central_psup(const Reg_SeccionesTablero& secciones, int k,
                                 int tipologia_puente, const Reg_AnchosPlanta& anchos) {
  const double ancho = geometria_seccion(secciones, k, 1);
  // The limit is inclusive: a slab deck 12.00 wide starts at 5.95, while one 12.01 wide already
  // takes W2.
  if (tipologia_puente == 0 && ancho <= 12.0) return ancho / 2.0 - 0.05;
  return anchos[2];
}

}  // namespace

// Mind the order of the arguments: the abscissas come in as xa, xb, but the section indices and
// points go out with those of xb first. Both are placed in a single walk.
void situa_abscisas_eje_planta(double xa, double xb, const Reg_SeccionesTablero& secciones,
                               std::int32_t& ib, std::int32_t& ia, double& xb_x, double& xb_y,
                               double& xa_x, double& xa_y) {
  const int n = secciones.numero_secciones;
  comprueba_limite_tablero(kLimiteSeccionesPlanta, n, kMaxSeccionesTablero);
  // With no sections the outputs keep whatever the caller put in them, so callers must initialise
  // them.
  if (n < 1) return;
  const double ox = secciones.secciones[1].replanteo[2];
  const double oy = secciones.secciones[1].replanteo[3] + kDesplazamientoOrigenPlanta;
  // The previous point starts exactly where section 1 falls in drawing coordinates, so the first
  // chord is 0 and section 1 gets s = 0. A different start here would shift every abscissa by the
  // gap.
  double ax = 0.0, ay = -kDesplazamientoOrigenPlanta;
  double s = 0.0;
  for (int i = 1; i <= n; ++i) {
    const Reg_SeccionTablero& r = secciones.secciones[i];
    const double cx = r.replanteo[2] - ox;
    const double cy = r.replanteo[3] - oy;
    s += std::hypot(cx - ax, cy - ay);
    const double theta = convierte_acimut_a_radianes(r.acimut_eje);
    // There is no early exit, since the last accepted section is the wanted one. With sections at
    // 0, 10 and 20, abscissa 12 is first placed from section 1, then replaced by section 2 plus 2
    // along its azimuth; section 3 rejects it.
    situa_abscisa_en_seccion(xb, s, i, cx, cy, theta, ib, xb_x, xb_y);
    situa_abscisa_en_seccion(xa, s, i, cx, cy, theta, ia, xa_x, xa_y);
    ax = cx;
    ay = cy;
  }
}

void dibuja_letras_planta_superior(TArchivoTexto& f, int vanos, int divisiones,
                                   Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                                   int numero_secciones,
                                   const Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra,
                                   int tipologia_puente, bool riostras_planta) {
  // Both family counts are checked before any file is read or memo line written, as the loops
  // below index the reinforcement tables up to them.
  comprueba_limite_tablero(kCabeceraSituacionTransversal, familias_intermedias,
                           kMaxFamiliasIntermedias);
  comprueba_limite_tablero(kCabeceraSituacionRiostra, familias_riostra,
                           kMaxFamiliasRiostra);
  // The caller's section table is initialised and refilled here, so earlier changes to it should
  // not be relied on after this call. The letters below depend on this step and on the widths read
  // next.
  inicializa_secciones_tablero(secciones, numero_secciones);
  lee_secciones_tablero(vanos, divisiones, secciones);
  Reg_AnchosPlanta anchos;
  lee_fichero_cajon_tablero(tipologia_puente != 0, anchos);
  borra_memo_menu();
  escribe_mensaje_menu("Letras Planta Superior");
  for (int i = 1; i <= familias_intermedias; ++i)
    for (const char* cara : {"SUP", "INF"})
      dibuja_letra_familia(f, secciones, atrib, anchos, armadura.secciones_intermedias[i], cara,
                           riostras_planta);
  for (int i = 1; i <= familias_riostra; ++i)
    for (const char* cara : {"SUP", "INF"})
      dibuja_letra_familia(f, secciones, atrib, anchos, armadura.diafragmas[i], cara,
                           riostras_planta);
}

bool esta_en_tramo_aligerado_planta(double x, const Reg_AligeramientosTablero& aligeramientos,
                                    const Reg_SeccionesTablero& secciones) {
  comprueba_limite_tablero(CabecerasTablero[2], aligeramientos.numero_tramos,
                           kMaxTramosAligerados);
  for (int k = 1; k <= aligeramientos.numero_tramos; ++k) {
    const TramoAligeradoTablero& t = aligeramientos.tramos[k];
    // Declared inside the loop so that each stretch starts from zeros and cannot inherit the
    // points of the previous one when the walk leaves an output alone.
    std::int32_t ia = 0, ib = 0;
    double fin_x = 0.0, fin_y = 0.0, inicio_x = 0.0, inicio_y = 0.0;
    // The end goes in as xa and the start as xb, which is why the start's outputs come first. The
    // section indices are not used.
    situa_abscisas_eje_planta(t.abscisa_final, t.abscisa_inicial, secciones, ib, ia, inicio_x,
                              inicio_y, fin_x, fin_y);
    // Only magnitudes of the plan x are compared, and y plays no part: a stretch from x = 10 to x
    // = 25 holds -12 as well as 12.
    if (std::fabs(inicio_x) <= std::fabs(x) && std::fabs(x) <= std::fabs(fin_x)) return true;
  }
  return false;
}

bool esta_en_tramo_aligerado(double x, const Reg_AligeramientosTablero& aligeramientos) {
  comprueba_limite_tablero(CabecerasTablero[2], aligeramientos.numero_tramos,
                           kMaxTramosAligerados);
  for (int k = 1; k <= aligeramientos.numero_tramos; ++k) {
    const TramoAligeradoTablero& t = aligeramientos.tramos[k];
    // Signs are dropped on all three values, so a stretch from 10 to 25 also holds x = -12. Unlike
    // the plan version, this one needs no walk along the axis.
    if (std::fabs(t.abscisa_inicial) <= std::fabs(x) && std::fabs(x) <= std::fabs(t.abscisa_final))
      return true;
  }
  return false;
}

void calcula_ext_barra_tipo1_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool /*esviado*/,
                                  const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  // Half the top width of section k, so this extent follows a deck of varying width: 14 m gives 7.
  // Label and end come from the plan widths and do not vary with k.
  inicio = geometria_seccion(secciones, k, 1) / 2.0;
  rotulo = anchos[6];
  fin = anchos[6];
}

void calcula_ext_barra_tipo3_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                  double& rotulo, double& fin, bool esviado,
                                  const Reg_AnchosPlanta& anchos) {
  // The two types share one rule, so any change to tipo1 also changes tipo3.
  calcula_ext_barra_tipo1_psup(secciones, k, inicio, rotulo, fin, esviado, anchos);
}

void calcula_ext_barra_tipo5_psup(const Reg_SeccionesTablero& /*secciones*/, int /*k*/,
                                  double& inicio, double& rotulo, double& fin, bool esviado,
                                  const Reg_AnchosPlanta& anchos, double anclaje_sup,
                                  double anclaje_inf) {
  limpia_extension(inicio, rotulo, fin);
  // With W1 = 3, W2 = 7, aS = 0.5 and aI = 0.4 the bar runs from 3.5 to 6.6, or from 3 to 7 when
  // skewed. The label stays at 5 in both cases, as it is taken between the widths and not between
  // the bar ends.
  inicio = esviado ? anchos[1] : anchos[1] + anclaje_sup;
  rotulo = (anchos[1] + anchos[2]) / 2.0;
  fin = esviado ? anchos[2] : anchos[2] - anclaje_inf;
}

void calcula_ext_barra_sup_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                double& rotulo, double& fin, bool /*esviado*/,
                                int tipologia_puente, const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  // Top and bottom central bars share this start, so they differ only in their end, W4 here and W3
  // for the bottom bar.
  inicio = inicio_barra_central_psup(secciones, k, tipologia_puente, anchos);
  fin = anchos[4];
}

void calcula_ext_barra_inf_psup(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                                double& rotulo, double& fin, bool /*esviado*/,
                                int tipologia_puente, const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  inicio = inicio_barra_central_psup(secciones, k, tipologia_puente, anchos);
  fin = anchos[3];
}

void calcula_ext_barra_t6sup_psup(const Reg_SeccionesTablero& /*secciones*/, int /*k*/,
                                  double& inicio, double& rotulo, double& fin, bool /*esviado*/,
                                  int /*tipologia_puente*/, const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  inicio = anchos[1];
  fin = anchos[4];
}

void calcula_ext_barra_t6inf_psup(const Reg_SeccionesTablero& /*secciones*/, int /*k*/,
                                  double& inicio, double& rotulo, double& fin, bool /*esviado*/,
                                  int /*tipologia_puente*/, const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  inicio = anchos[1];
  // Start and end coincide, so this family has an extent of zero length at W1.
  fin = anchos[1];
}

void calcula_ext_barra_a_pinf(const Reg_SeccionesTablero& secciones, int k, double& inicio,
                              double& rotulo, double& fin, bool /*esviado*/,
                              const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  inicio = geometria_seccion(secciones, k, 1) / 2.0;
  // The label uses the start computed on the line above, so the two lines cannot be swapped. With
  // G1 = 14 and W1 = 3 the values are 7, 5 and 3.
  rotulo = (inicio + anchos[1]) / 2.0;
  fin = anchos[1];
}

void calcula_ext_barra_b_pinf(const Reg_SeccionesTablero& /*secciones*/, int /*k*/,
                              double& inicio, double& rotulo, double& fin, bool esviado,
                              const Reg_AnchosPlanta& anchos, double anclaje_sup,
                              double anclaje_inf) {
  limpia_extension(inicio, rotulo, fin);
  // With W1 = 3, W2 = 7, aS = 0.5 and aI = 0.4 the result is 3.5, 3.25 and 6.6; skewed it is 3,
  // 3.08 and 6.6. Unlike tipo5, the end keeps its anchorage deduction on a skewed deck.
  inicio = esviado ? anchos[1] : anchos[1] + anclaje_sup;
  rotulo = esviado ? anchos[1] + 0.08 : anchos[1] + anclaje_sup / 2.0;
  fin = anchos[2] - anclaje_inf;
}

void calcula_ext_barra_c_pinf(const Reg_SeccionesTablero& /*secciones*/, int /*k*/,
                              double& inicio, double& rotulo, double& fin, bool /*esviado*/,
                              const Reg_AnchosPlanta& anchos) {
  limpia_extension(inicio, rotulo, fin);
  inicio = anchos[1];
  rotulo = 0.3;
}

double interpola_entre_puntos(double x0, double y0, double x1, double y1, double x) {
  // The guard is an exact comparison that avoids dividing by zero. Outside x0..x1 the line is
  // extended, not clamped: from (0, 0) to (10, 5), x = 12 gives 6.
  if (x1 == x0) return y0;
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

void busca_tramo_abscisa_tablero(std::int32_t& i, std::int32_t& j,
                                 const TAbscisasPuntosTablero& abscisas, double x, int n) {
  comprueba_limite_tablero(kLimiteSeccionesPlanta, n, kMaxSeccionesTablero);
  i = 1;
  // The stations must ascend, as the last one not above x wins. With stations 0, 10, 20 and x = 12
  // this gives i = 2. The loop stops at n - 1, so x = 25 also gives i = 2 and the last interval
  // serves beyond the deck end.
  for (int k = 1; k <= n - 1; ++k)
    if (x >= abscisas[2 * k - 1]) i = k;
  // With a single section j falls back to i, so the interval has no length and an interpolation
  // over it returns its first value.
  j = i + 1 > n ? i : i + 1;
}

void ordena_huecos_ascendente(int numero, GrupoHuecosTablero& grupo) {
  // The comparison is strict, so two voids at the same position are not swapped with each other
  // when compared.
  ordena_huecos(numero, grupo, [](double a, double b) { return a < b; });
}

void ordena_huecos_descendente(int numero, GrupoHuecosTablero& grupo) {
  ordena_huecos(numero, grupo, [](double a, double b) { return a > b; });
}
