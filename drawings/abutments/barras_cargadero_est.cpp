// The bearing-beam bars of EAB, SAB and EFL abutments. The stirrups follow the stretches of the
// beam's underside in the front elevation; the longitudinal bars are polylines of the front
// elevation spread across the wing-wall section, and the skin bars are plan polylines spread over
// the front face. The blocks go out in the fixed order of the header.

#include "drawings/abutments/barras_cargadero_est.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using ListaCargadero = std::vector<std::string>;

// Base corner of the stirrup polygons and the largest side they can hold: beyond it the relative
// values turn negative and a negative Y runs into its X.
constexpr double kBaseCerco = 10.0;

std::string linea1_cargadero(const ListaCargadero& items) {
  return linea_geometria_est('1', items);
}
std::string linea4_cargadero(const ListaCargadero& items) {
  return linea_geometria_est('4', items);
}

// The caller still has to add the groups. The defaults suit most of the blocks; the stirrups, the
// type "0" top bars and the first arrangement's bottom bars pass their own face or side signs.
bloque_barras_est bloque_cargadero(const std::string& nombre, const grupo_barras& item,
                                   const char* cara = "INF", char lado_inicial = '+',
                                   char lado_final = '+') {
  bloque_barras_est b;
  b.etiqueta = "armadura_cargadero." + nombre;
  b.item = item;
  b.cara = cara;
  b.lado_inicial = lado_inicial;
  b.lado_final = lado_final;
  return b;
}

// The stirrup W x H drawn from (10, 10) towards -X and -Y, its first two sides drawn again.
std::string cerco_cargadero(double W, double H) {
  // A side of 10 m up to rounding noise gives 0, never a tiny negative value.
  const double x0 = kBaseCerco, y0 = kBaseCerco;
  // With W = 2.05 and H = 1.2 the opposite corner is (7.95, 8.8). The clamp only matters for a
  // side within the tolerance of lado_cerco_valido, so that check has to come first; a larger side
  // would be flattened to 10 m here without a message.
  const double x1 = std::max(0.0, kBaseCerco - W), y1 = std::max(0.0, kBaseCerco - H);
  return linea1_cargadero({punto_relativo_barra_est(x0, y0), punto_relativo_barra_est(x1, y0),
                           punto_relativo_barra_est(x1, y1), punto_relativo_barra_est(x0, y1),
                           punto_relativo_barra_est(x0, y0), punto_relativo_barra_est(x1, y0),
                           punto_relativo_barra_est(x1, y1)});
}

// Infinite and NaN sides are refused too. The 1e-9 lets through a side of exactly 10 m that
// arithmetic has pushed slightly over, which cerco_cargadero then brings back to 0.
bool lado_cerco_valido(double lado) { return std::isfinite(lado) && lado <= kBaseCerco + 1e-9; }

// Writes the beam of one abutment in a single call of escribe(). The position counter in salida_
// is the state that links the blocks: each one, written or left out, moves it on, so the order of
// the calls decides which number a bar gets. The points and the bar items are only read.
class CargaderoEst {
 public:
  CargaderoEst(salida_barras_est& salida, int n, const datos_geometria& geometria,
               const Ptos& puntos, datos_ARMADURA& armadura, bool primera)
      : salida_(salida),
        n_(n),
        geometria_(geometria),
        p_(puntos),
        c_(armadura.armadura_cargadero),
        izquierda_(armadura.tipo_aleta_izquierda),
        primera_(primera) {}

  // With the skin bars present, the first arrangement uses 7 + 3 + 2 + 2 + 1 = 15 numbers for type
  // "1" and 7 + 1 + 2 + 2 + 1 = 13 for type "0"; the second uses 7 + 3 + 3 + 2 + 1 = 16 and also
  // 13. Starting at 21, the first arrangement of type "1" therefore ends with the counter at 36.
  void escribe() {
    anuncia_posicion_barras_est(salida_.posicion);
    cercos();
    // The type is looked up per abutment: for n = 3 the label is "*TIPO_CARGADERO_E3". Text other
    // than "1" or "0" matches neither branch, so the stirrups are followed directly by the bottom
    // bars.
    const std::string tipo = lee_dato_texto_cabecera("*TIPO_CARGADERO_E" + entero_a_texto(n_));
    if (tipo == "1") {
      superiores_tipo_1();
      if (primera_) {
        piel(false);
        laterales_tipo_1();
      } else {
        horizontal_exterior();
        verticales();
      }
    } else if (tipo == "0") {
      superior_tipo_0();
      piel(true);
      if (primera_)
        laterales_tipo_0();
      else
        verticales();
    }
    // The bottom bars do not depend on the beam type and must stay last, since their number
    // follows from all the blocks before them.
    inferior();
  }

 private:
  // ---- Stirrups ----
  void cercos() {
    // Eight nodes bound seven stretches, each node but the first and last ending one stretch and
    // starting the next. The loop below and both calls of salta(7) rely on this length, so a
    // change to the chain must change them as well.
    const int cadena[8] = {1015, 1038, 1275, 1036, 1037, 1276, 1039, 1035};
    // Level from which the stirrup depths are measured; the type "0" top bars start from the same
    // point in each arrangement.
    const int referencia = primera_ ? 1033 : 1016;
    // Kept apart because the memo lines and the hook need the number of the block's first group,
    // before anything moves the counter.
    const int posicion = salida_.posicion;
    const std::string estribo = "Estribo " + entero_a_texto(n_) + ": ";
    double bt = 0.0;
    if (!convierte_real(recorta(geometria_.Bt), bt)) {
      escribe_mensaje_menu(estribo + "Bt no es un número (" + geometria_.Bt +
                           "), no se generan los cercos del cargadero, posición " +
                           entero_a_texto(posicion));
      salta(7);
      return;
    }
    // With Bt = 1.2, entrega = 0.5 and junta = 0.05, W = 2.05. The width is the same for all seven
    // groups; only the depth changes along the beam.
    const double W = bt + geometria_.entrega + geometria_.junta + 0.3;
    bool valido = lado_cerco_valido(W);
    // All eight depths are tested before any group is built, so the block goes out whole or not at
    // all and a single bad node costs all seven stretches.
    for (int k : cadena) valido = valido && lado_cerco_valido(alto(k, referencia));
    if (!valido) {
      escribe_mensaje_menu(estribo + "cercos del cargadero con un lado mayor de 10 m, no se " +
                           "genera la posición " + entero_a_texto(posicion));
      salta(7);
      return;
    }
    bloque_barras_est b = bloque_cargadero("cercos", c_[1], "INF", '+', '-');
    // One hook, for the block's own number, closes every group.
    const double patilla = obten_longitud_patilla(c_[1].PHI1, c_[1].L, entero_a_texto(posicion));
    const std::string patillas = linea_patillas_est(patilla, 345.0, patilla, 315.0);
    // The initial stirrup has the depth at node q and the final one the depth at node p, so the
    // bars vary in depth along a sloping stretch. For k = 0 these are 1015 and 1038; the next
    // group starts with the depth at 1038.
    for (int k = 0; k < 7; ++k) {
      const int q = cadena[k];
      const int p = cadena[k + 1];
      b.grupos.push_back({linea1_cargadero({p_.P(p), p_.XY(q, p), p_.XY(q, p), p_.P(p)}),
                          cerco_cargadero(W, alto(q, referencia)),
                          cerco_cargadero(W, alto(p, referencia)), patillas});
    }
    escribe_bloque_barras_est(salida_, b);
  }

  // The absolute value makes the depth independent of which point is higher: levels 3.2 and 2.0
  // give 1.2 either way.
  double alto(int k, int referencia) const { return std::fabs(p_.Y(k) - p_.Y(referencia)); }

  // A block left out that still uses its `numeros` numbers (one memo line).
  void salta(int numeros) {
    // The counter is moved to the last number of the block and salta_bloque_barras_est uses that
    // one. For the seven stirrups at 21 it goes to 27 here, so the next block gets 28.
    salida_.posicion += numeros - 1;
    salta_bloque_barras_est(salida_);
  }

  // ---- Longitudinal bars ----
  // The distribution line of the longitudinal blocks, across the left wing's section; false (one
  // memo line) when the left wing type is not one of the three.
  bool reparto_longitudinal(std::string& linea) {
    if (izquierda_ == "ALE" || izquierda_ == "A+M") {
      linea = linea1_cargadero({p_.P(57), p_.P(49), p_.P(49), p_.P(57)});
      return true;
    }
    if (izquierda_ == "MVL") {
      linea = linea1_cargadero({p_.P(58), p_.P(48), p_.P(48), p_.P(58)});
      return true;
    }
    // Every longitudinal block of the beam asks for this line, so the flag keeps the same warning
    // from being repeated for each of them.
    if (!aleta_avisada_) {
      escribe_mensaje_menu("Estribo " + entero_a_texto(n_) + ": tipo de aleta izquierda \"" +
                           izquierda_ +
                           "\" no contemplado, no se generan las barras longitudinales del "
                           "cargadero");
      aleta_avisada_ = true;
    }
    // `linea` is left as it was, so the caller must not use it after a false.
    return false;
  }

  // Completes a prepared block with its single group and writes it. The four texts go in the order
  // distribution line, initial polyline, final polyline, hooks, as in every group of this class.
  // An unknown left wing costs one number, the same as a written block, so later positions do not
  // shift.
  void longitudinal(bloque_barras_est b, const std::string& inicial, char tipo_final,
                    const std::string& patillas) {
    std::string reparto;
    if (!reparto_longitudinal(reparto)) {
      salta(1);
      return;
    }
    b.grupos.push_back({reparto, inicial, linea_marcador_est(tipo_final), patillas});
    escribe_bloque_barras_est(salida_, b);
  }

  // The result is used as a hook length. `cara` must be the face given to the block itself; both
  // default to "INF".
  double anc(const grupo_barras& item, const char* cara = "INF") const {
    return lee_anclaje_estribo(item.PHI1, cara);
  }

  // Three blocks from the same item, hence three consecutive positions with the same bar data. The
  // middle one keeps the single anchorage `a` in both arrangements.
  void superiores_tipo_1() {
    const grupo_barras& item = c_[2];
    const double a = anc(item);
    // The second arrangement laps its outer top bars over twice the anchorage.
    const double a2 = primera_ ? a : 2.0 * a;
    const double giro = p_.ang(1015, 1016);
    longitudinal(bloque_cargadero("longitudinal_superior", item),
                 linea4_cargadero({p_.P(1036, 0, -1.0), p_.P(1036), p_.P(1264), p_.P(1275),
                                   p_.P(1038), p_.P(1015), p_.P(1016)}),
                 '4', linea_patillas_est(a2, giro, a2, giro));
    longitudinal(
        bloque_cargadero("longitudinal_superior", item),
        primera_
            ? linea1_cargadero({p_.P(1036, 0, 1.0), p_.P(1036), p_.P(1037), p_.P(1037, 0, 1.0)})
            : linea1_cargadero({p_.P(1037, 0, 1.0), p_.P(1037), p_.P(1036), p_.P(1036, 0, 1.0)}),
        '1', linea_patillas_est(a, p_.ang(1036, 1037), a, p_.ang(1037, 1036)));
    longitudinal(bloque_cargadero("longitudinal_superior", item),
                 linea1_cargadero({p_.P(1019), p_.P(1035), p_.P(1039), p_.P(1276), p_.P(1265),
                                   p_.P(1037), p_.P(1037)}),
                 '4', linea_patillas_est(a2, giro, a2, giro));
  }

  void superior_tipo_0() {
    const grupo_barras& item = c_[2];
    const double a = anc(item);
    const int i = primera_ ? 1033 : 1016;
    const int d = primera_ ? 1034 : 1019;
    longitudinal(bloque_cargadero("longitudinal_superior", item, "INF", '-', '+'),
                 linea1_cargadero({p_.P(i), p_.XY(i, 1036), p_.XY(d, 1037), p_.P(d)}), '1',
                 linea_patillas_est(a, 90.0, a, 90.0));
  }

  void laterales_tipo_1() {
    const grupo_barras& item = c_[4];
    const double a = anc(item);
    longitudinal(bloque_cargadero("longitudinal_laterales", item),
                 linea4_cargadero({p_.P(1014), p_.P(1015), p_.P(1033), p_.P(1034)}), '4',
                 linea_patillas_est(a, p_.ang(1015, 1038), a, p_.ang(1033, 1034)));
    longitudinal(bloque_cargadero("longitudinal_laterales", item),
                 linea4_cargadero({p_.P(1020), p_.P(1035), p_.P(1034), p_.P(1033)}), '4',
                 linea_patillas_est(a, p_.ang(1035, 1039), a, p_.ang(1034, 1033)));
  }

  void laterales_tipo_0() {
    const grupo_barras& item = c_[4];
    const double a = anc(item);
    // The two side bars are hooked at one end only: this one at its start, the next at its end,
    // both downwards (270 degrees). The zero length stands for no hook.
    longitudinal(bloque_cargadero("longitudinal_laterales", item),
                 linea4_cargadero({p_.P(1036, 0, -1.0), p_.P(1036), p_.P(1038), p_.P(1015),
                                   p_.P(1033), p_.P(1034)}),
                 '4', linea_patillas_est(a, 270.0, 0.0, 0.0));
    longitudinal(bloque_cargadero("longitudinal_laterales", item),
                 linea4_cargadero({p_.P(1033), p_.P(1034), p_.P(1035), p_.P(1039), p_.P(1037),
                                   p_.P(1037, 0, -1.0)}),
                 '4', linea_patillas_est(0.0, 0.0, a, 270.0));
  }

  // Counterpart of laterales_tipo_1 for the second arrangement, with 1016 and 1019 in place of
  // 1033 and 1034. It serves both beam types and takes the side-bar item.
  void verticales() {
    const grupo_barras& item = c_[4];
    const double a = anc(item);
    longitudinal(bloque_cargadero("longitudinal_laterales(VERTICALES)", item),
                 linea4_cargadero({p_.P(1014), p_.P(1015), p_.P(1016), p_.P(1019)}), '4',
                 linea_patillas_est(a, p_.ang(1015, 1038), a, p_.ang(1016, 1019)));
    longitudinal(bloque_cargadero("longitudinal_laterales(VERTICALES)", item),
                 linea4_cargadero({p_.P(1016), p_.P(1019), p_.P(1035), p_.P(1020)}), '4',
                 linea_patillas_est(a, p_.ang(1019, 1016), a, p_.ang(1035, 1039)));
  }

  void inferior() {
    const grupo_barras& item = c_[3];
    if (primera_) {
      // The face goes both to the anchorage and to the block; changing one alone would give the
      // bars a hook length read for another face.
      const double a = anc(item, "SUP");
      longitudinal(bloque_cargadero("longitudinal_inferior", item, "SUP"),
                   linea1_cargadero({p_.P(1014), p_.P(1033), p_.P(1034), p_.P(1020)}), '1',
                   linea_patillas_est(a, 90.0, a, 90.0));
    } else {
      const double a = anc(item);
      longitudinal(bloque_cargadero("longitudinal_inferior", item),
                   linea1_cargadero({p_.P(1014), p_.P(1016), p_.P(1019), p_.P(1020)}), '1',
                   linea_patillas_est(a, 90.0, a, 90.0));
    }
  }

  // ---- Skin bars ----
  std::string patillas_piel() const {
    // Skin hooks take their length and direction from the plan points instead of an anchorage
    // length, so they follow the wing geometry at each end.
    return linea_patillas_est(p_.dist(109, 102), p_.ang(109, 102), p_.dist(305, 309),
                              p_.ang(305, 309));
  }
  grupo_lineas_est g1(bool marcador) const {
    return {linea1_cargadero({p_.P(1015), p_.P(1022), p_.P(1022), p_.P(1015)}),
            linea1_cargadero({p_.P(102), p_.P(109), p_.P(305), p_.P(309)}),
            marcador ? linea_marcador_est('1')
                     : linea1_cargadero({p_.P(310), p_.P(306), p_.P(109), p_.P(102)}),
            patillas_piel()};
  }
  // The distribution line is a parameter because piel and horizontal_exterior spread this same bar
  // between different points.
  grupo_lineas_est g2(const std::string& reparto, bool marcador) const {
    return {reparto, linea1_cargadero({p_.P(312), p_.P(308), p_.P(110), p_.P(103)}),
            marcador ? linea_marcador_est('1')
                     : linea1_cargadero({p_.P(103), p_.P(110), p_.P(307), p_.P(311)}),
            patillas_piel()};
  }

  // The front-face skin bars: written only when the levels of P1027 and P1024 differ, else one
  // number is used.
  void piel(bool marcador) {
    // The test is for exact equality. A block left out uses one number where a written one uses
    // two, so the side and bottom bars after it get positions one lower.
    if (p_.Y(1027) == p_.Y(1024)) {
      salta(1);
      return;
    }
    bloque_barras_est b = bloque_cargadero("piel", c_[5]);
    b.grupos.push_back(g1(marcador));
    b.grupos.push_back(g2(linea1_cargadero({p_.XY(1025, 1023), p_.XY(1025, 1035), p_.XY(1025, 1035),
                                            p_.XY(1025, 1023)}),
                          marcador));
    escribe_bloque_barras_est(salida_, b);
  }

  // Reuses the two skin groups with explicit final polylines but takes the side-bar item, and adds
  // a third group between them. It needs neither the left wing type nor the level test of piel.
  void horizontal_exterior() {
    bloque_barras_est b = bloque_cargadero("longitudinal_laterales(HORIZONTAL EXT)", c_[4]);
    b.grupos.push_back(g1(false));
    b.grupos.push_back(
        g2(linea1_cargadero({p_.P(1035), p_.P(1023), p_.P(1023), p_.P(1035)}), false));
    b.grupos.push_back({linea1_cargadero({p_.P(1022), p_.P(1016), p_.P(1023), p_.P(1018)}),
                        linea1_cargadero({p_.P(102), p_.P(109), p_.P(110), p_.P(103)}),
                        linea_marcador_est('4'), patillas_piel()});
    escribe_bloque_barras_est(salida_, b);
  }

  salida_barras_est& salida_;
  int n_;
  const datos_geometria& geometria_;
  PuntosBarrasEst p_;
  // Indexed from 1, in the item order given in the header. It is a reference, so the reinforcement
  // record must outlive the object.
  const TablaFija<grupo_barras, 1, 5>& c_;
  std::string izquierda_;
  bool primera_;
  bool aleta_avisada_ = false;
};

}  // namespace

// The flag passed last selects the arrangement. A body type outside the three builds no writer, so
// nothing is announced and the counter stays put.
void escribe_barras_cargadero_est(salida_barras_est& salida, int n,
                                  const datos_geometria& geometria, const Ptos& puntos,
                                  datos_ARMADURA& armadura) {
  const std::string& tipo = geometria.tipo;
  if (tipo == "EAB" || tipo == "SAB")
    CargaderoEst(salida, n, geometria, puntos, armadura, true).escribe();
  else if (tipo == "EFL")
    CargaderoEst(salida, n, geometria, puntos, armadura, false).escribe();
}
