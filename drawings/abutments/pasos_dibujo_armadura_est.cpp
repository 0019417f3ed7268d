// The body and wing-wall step lists as data. Each list is a plain sequence of rows; a row names
// its positions, one or two drawers, the layer (fixed, in effect or the position's own number),
// the face text (given or in effect), r1 and, for the steps placed by the geometry, the points
// A, B, C, D as numbers of the point table.

#include "drawings/abutments/pasos_dibujo_armadura_est.hpp"

#include <utility>

namespace {

using D = DibujanteArmaduraEst;

// Turns a body or wing type code into the ordered rows that the bar drawing runs for it. The two
// public functions match the code and build the list afresh on each call; inside a table,
// FilaPasoEst sets up a row through chained setters and then converts itself to the plain record.
// Row order matters: a row that keeps the layer or face text in effect takes it from the last
// drawing row above it, because announcements set neither. Wherever a list has such rows, an
// earlier row of the same list has already set both, so it doesn't depend on the list run before
// it.
constexpr const char* kLongitudinal = "Def_Longitudinal";
constexpr const char* kVerticalInterior = "Def_Dis_Vertical_Interior";
constexpr const char* kVerticalExterior = "Def_Dis_Vertical_Exterior";
constexpr const char* kHorizontalInterior = "Def_Dis_Horizontal_Interior";
constexpr const char* kHorizontalExterior = "Def_Dis_Horizontal_Exterior";

// Positions desde..hasta in rising order.
std::vector<int> rango_pasos_est(int desde, int hasta) {
  // Both ends are included: 25 to 32 gives eight positions. With desde greater than hasta the
  // result is empty, and a row without positions makes no call.
  std::vector<int> v;
  for (int p = desde; p <= hasta; ++p) v.push_back(p);
  return v;
}

// Builds one row; the chained setters cover the variants of the tables.
struct FilaPasoEst {
  // The record under construction. Whatever no setter touches keeps the defaults of
  // PasoArmaduraEst, so r2 and r3 stay at 1.0.
  PasoArmaduraEst p;

  // A drawing step on a fixed layer, with its face text and r1.
  FilaPasoEst(std::vector<int> posiciones, D dibujante, const char* capa,
              const char* cara = "", double r1 = 1.0) {
    // Neither text may be a null pointer, since both are assigned to std::string. A row that takes
    // its layer from elsewhere passes "" here and then calls capa_vigente or capa_posicion, which
    // replaces the fixed kind. Leaving out the face argument writes an empty face text; it doesn't
    // keep the previous one.
    p.posiciones = std::move(posiciones);
    p.dibujante = dibujante;
    p.tipo_capa = CapaPasoEst::fija;
    p.capa = capa;
    p.texto_cara = cara;
    p.r1 = r1;
  }
  // Then a second drawer for each position.
  FilaPasoEst& luego(D segundo) {
    // The runner goes position by position, so {34, 35} with a second drawer gives 34 first, 34
    // second, 35 first, 35 second. Two separate rows would finish the first drawer for both
    // positions before starting the second.
    p.segundo = segundo;
    return *this;
  }
  // Every position first announced, then drawn by the row's drawer.
  FilaPasoEst& tras_anuncio() {
    // The drawer has to be copied to the second slot before the first is overwritten. This uses up
    // that slot, so it can't be combined with luego: a drawer set there earlier would be lost. For
    // {71, 72} the memo order is announce 71, draw 71, announce 72, draw 72.
    p.segundo = p.dibujante;
    p.dibujante = D::solo_anuncio;
    return *this;
  }
  // The layer left by the step before.
  FilaPasoEst& capa_vigente() {
    // The text is cleared along with the kind, so the record never carries a layer name that isn't
    // used.
    p.tipo_capa = CapaPasoEst::vigente;
    p.capa.clear();
    return *this;
  }
  // The decimal text of the step's own position as layer.
  FilaPasoEst& capa_posicion() {
    p.tipo_capa = CapaPasoEst::texto_posicion;
    p.capa.clear();
    return *this;
  }
  // The face text left by the step before.
  FilaPasoEst& cara_vigente() {
    // Needed where the previous face text must survive, because the constructor's default would
    // replace it with an empty one.
    p.cara_vigente = true;
    p.texto_cara.clear();
    return *this;
  }
  FilaPasoEst& puntos(PuntoPtoEst a, PuntoPtoEst b, PuntoPtoEst c, PuntoPtoEst d) {
    // Without this flag the coordinates below are ignored and the drawer receives zeros. A and B
    // are the two ends of one side of the band, C and D those of the other.
    p.con_puntos = true;
    p.puntos[0] = a;
    p.puntos[1] = b;
    p.puntos[2] = c;
    p.puntos[3] = d;
    return *this;
  }
  // Takes an array of exactly four points, so a band shared by several rows is written once; a
  // shorter array doesn't compile.
  FilaPasoEst& puntos(const PuntoPtoEst (&q)[4]) { return puntos(q[0], q[1], q[2], q[3]); }
  // Left implicit so that built rows and anuncio_est results can stand in the same braced list. It
  // returns a copy, which is needed because the setters return a reference to a temporary that
  // ends with the list expression.
  operator PasoArmaduraEst() const { return p; }
};

// Writes the memo line of each position and draws nothing.
PasoArmaduraEst anuncio_est(std::vector<int> posiciones) {
  // The defaults already give solo_anuncio in both slots, so each position gets one memo line. A
  // separate announcement row for {57, 58} announces both before either is drawn, unlike
  // tras_anuncio.
  PasoArmaduraEst p;
  p.posiciones = std::move(posiciones);
  return p;
}

// The distribution of the body's horizontal inner bars: from the mid height ym = (y1022 + y1023)
// / 2 down to the footing's upper corners 1016 and 1019.
constexpr CoordenadaPtoEst kMediaCuerpoEst = media_est(1022, 1023);
// A is at the mean height over x1016 and B is point 1016; C and D repeat this at 1019. With y1022
// = 6 and y1023 = 8, A and C lie at height 7. Position 33 of both EC1 and EC2 uses this band, so a
// change here moves both.
constexpr PuntoPtoEst kFraccionCuerpoEst[4] = {
    pto_est(coord_est(1016), kMediaCuerpoEst), pto_est(1016),
    pto_est(coord_est(1019), kMediaCuerpoEst), pto_est(1019)};

// Positions are drawn or announced first and distributed afterwards. The run 25 to 32 is split
// into three distribution rows only because 27 takes r1 = 0.9 where its neighbours take 0.8.
// Positions 37 to 43 get no distribution.
PasosArmaduraEst pasos_ec1() {
  return {
      FilaPasoEst({21, 22, 23, 24}, D::posicion_des, kLongitudinal)
          .luego(D::esquema_final_primer_punto),
      anuncio_est(rango_pasos_est(25, 32)),
      FilaPasoEst({33}, D::posicion_des, kLongitudinal),
      FilaPasoEst({34, 35}, D::posicion_des, kLongitudinal).luego(D::esquema_final_ultimo_punto),
      FilaPasoEst(rango_pasos_est(36, 43), D::posicion_des, kLongitudinal),
      FilaPasoEst({21, 22, 23, 24}, D::distribucion_barra_abajo, kVerticalInterior, "INT", 1.0),
      FilaPasoEst({25, 26}, D::distribucion_barra, kVerticalExterior, "EXT", 0.8),
      FilaPasoEst({27}, D::distribucion_barra, kVerticalExterior, "EXT", 0.9),
      FilaPasoEst(rango_pasos_est(28, 32), D::distribucion_barra, kVerticalExterior, "EXT", 0.8),
      FilaPasoEst({33}, D::distribucion_barra_fraccion, kHorizontalInterior, "INT", 0.8)
          .puntos(kFraccionCuerpoEst),
      FilaPasoEst({34, 35}, D::distribucion_barra, kHorizontalExterior, "EXT", 1.0),
      FilaPasoEst({36}, D::distribucion_barra, kHorizontalExterior, "EXT", 0.3),
  };
}

// From the second step on, every layer is the position's own number.
PasosArmaduraEst pasos_ec2() {
  // The first row draws every position, 38 and 39 included, which then appear in no later row; 40
  // is only announced again. 43 and 44 use the same fraction drawer as 33 but give no points, so
  // their segments come from the schedule.
  return {
      FilaPasoEst(rango_pasos_est(21, 44), D::posicion_des, kLongitudinal),
      FilaPasoEst(rango_pasos_est(21, 24), D::distribucion_barra, "", "EXT", 0.3).capa_posicion(),
      FilaPasoEst(rango_pasos_est(25, 32), D::distribucion_barra, "", "EXT", 0.8).capa_posicion(),
      FilaPasoEst({33}, D::distribucion_barra_fraccion, "", "INT", 0.8)
          .capa_posicion()
          .puntos(kFraccionCuerpoEst),
      FilaPasoEst(rango_pasos_est(34, 37), D::distribucion_barra, "", "EXT", 0.8).capa_posicion(),
      anuncio_est({40}),
      FilaPasoEst({41, 42}, D::distribucion_barra, "", "EXT", 0.3).capa_posicion(),
      FilaPasoEst({43, 44}, D::distribucion_barra_fraccion, "", "EXT", 0.3).capa_posicion(),
  };
}

PasosArmaduraEst pasos_efl() {
  // Only 31, 32 and 33 appear both as a position and as a distribution. 21 to 27 are distributed
  // without being drawn or announced as positions here.
  return {
      FilaPasoEst(rango_pasos_est(28, 36), D::posicion_des, kLongitudinal),
      FilaPasoEst(rango_pasos_est(21, 27), D::distribucion_barra, kVerticalExterior, "EXT", 0.6),
      FilaPasoEst({31, 32, 33}, D::distribucion_barra, kHorizontalExterior, "EXT", 0.3),
      FilaPasoEst({80, 84}, D::posicion_des, kLongitudinal),
  };
}

PasosArmaduraEst pasos_derecha_am() {
  // Horizontal bars of the lower and upper bands and of the front band.
  const PuntoPtoEst inferior[4] = {pto_est(94, 80), pto_est(94, 92), pto_est(72, 80),
                                   pto_est(72, 92)};
  // The upper band stops halfway between x72 and x93: with x72 = 10 and x93 = 8 its far side is at
  // 9. It starts at y92, the height where the lower band ends, so the two bands meet.
  const CoordenadaPtoEst xm = media_est(72, 93);
  const PuntoPtoEst superior[4] = {pto_est(94, 92), pto_est(94, 93),
                                   pto_est(xm, coord_est(92)), pto_est(xm, coord_est(93))};
  // This band spans x80 to x94 and y80 to y85; the inner row 55 and the outer row 56 share it.
  const PuntoPtoEst frontal[4] = {pto_est(80, 80), pto_est(80, 85), pto_est(94, 80),
                                  pto_est(94, 85)};
  // Moving rows here changes layers: 53 and 54 are drawn on the horizontal interior layer left by
  // the row of 52, while 55 and 56 are drawn on the horizontal exterior layer left by the row of
  // 54.
  return {
      FilaPasoEst({51, 52}, D::posicion_des, kLongitudinal),
      FilaPasoEst({51}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(inferior),
      FilaPasoEst({52}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(superior),
      FilaPasoEst({53, 54}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({53}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(inferior),
      FilaPasoEst({54}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(superior),
      FilaPasoEst({55, 56}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({55}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(frontal),
      FilaPasoEst({56}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(frontal),
      anuncio_est({57, 58}),
      FilaPasoEst({57, 58}, D::distribucion_barra, kVerticalInterior, "", 0.7),
      anuncio_est({59, 60}),
      FilaPasoEst({59, 60}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.5),
      FilaPasoEst({61}, D::posicion_des_final, kVerticalExterior)
          .luego(D::esquema_inicial_ultimo_punto),
      FilaPasoEst({61}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.5),
      FilaPasoEst({62, 63}, D::posicion_des, kLongitudinal),
  };
}

PasosArmaduraEst pasos_derecha_ale() {
  const PuntoPtoEst inferior[4] = {pto_est(85, 85), pto_est(85, 73), pto_est(72, 85),
                                   pto_est(72, 73)};
  // Same scheme as the A+M wing with other points: the lower band runs from y85 to y73, the upper
  // from y73 to y74, and the upper one's far side is the mean of x72 and x74.
  const CoordenadaPtoEst xm = media_est(72, 74);
  const PuntoPtoEst superior[4] = {pto_est(85, 73), pto_est(85, 74),
                                   pto_est(xm, coord_est(73)), pto_est(xm, coord_est(74))};
  return {
      FilaPasoEst({51, 52}, D::posicion_des, kLongitudinal),
      FilaPasoEst({51}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(inferior),
      FilaPasoEst({52}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(superior),
      FilaPasoEst({53, 54}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({53}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(inferior),
      FilaPasoEst({54}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(superior),
      FilaPasoEst({55}, D::posicion_des, kVerticalExterior).luego(D::esquema_final_ultimo_punto),
      FilaPasoEst({55}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.5),
      FilaPasoEst({56, 57}, D::posicion_des, kLongitudinal),
  };
}

PasosArmaduraEst pasos_derecha_mvl() {
  // One band serves both faces; rows 51 and 52 differ in drawer, layer, face text and r1 (0.8
  // inside, 0.2 outside).
  const PuntoPtoEst p[4] = {pto_est(80, 80), pto_est(80, 85), pto_est(72, 80), pto_est(72, 85)};
  return {
      FilaPasoEst({51, 52}, D::posicion_des, kLongitudinal),
      FilaPasoEst({51}, D::linea_distribucion, kHorizontalInterior, "INT", 0.8)
          .puntos(p),
      FilaPasoEst({52}, D::linea_distribucion_abajo, kHorizontalExterior, "EXT", 0.2)
          .puntos(p),
      anuncio_est({53, 54}),
      FilaPasoEst({53, 54}, D::distribucion_barra, kVerticalInterior, "INT", 0.8),
      anuncio_est({55, 56}),
      FilaPasoEst({55, 56}, D::distribucion_barra_abajo, kVerticalExterior, "EXT", 0.2),
      FilaPasoEst({57}, D::posicion_des, kLongitudinal),
  };
}

PasosArmaduraEst pasos_izquierda_am() {
  const PuntoPtoEst inferior[4] = {pto_est(41, 41), pto_est(41, 62), pto_est(63, 41),
                                   pto_est(63, 62)};
  const PuntoPtoEst superior[4] = {pto_est(63, 62), pto_est(63, 63), pto_est(62, 62),
                                   pto_est(63, 63)};
  // The lower ends B and D aren't level here: each side runs from y41 to its own point, 64 or 58,
  // so the band's edge follows the line between those two points.
  const PuntoPtoEst frontal[4] = {pto_est(64, 41), pto_est(64, 64), pto_est(58, 41),
                                  pto_est(58, 58)};
  // 68 and 69 inherit the horizontal interior layer from the row of 67, and 70 inherits the
  // exterior one from the row of 69. Announcements in between wouldn't alter this.
  return {
      anuncio_est({65, 66}),
      FilaPasoEst({65}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(inferior),
      FilaPasoEst({66}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(superior),
      anuncio_est({67}),
      FilaPasoEst({67}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(frontal),
      FilaPasoEst({68, 69}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({68}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.7).puntos(inferior),
      FilaPasoEst({69}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.7).puntos(superior),
      FilaPasoEst({70}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({70}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.7).puntos(frontal),
      FilaPasoEst({71, 72}, D::distribucion_barra, kVerticalInterior, "", 0.7).tras_anuncio(),
      FilaPasoEst({73, 74}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.7)
          .tras_anuncio(),
      FilaPasoEst({75}, D::posicion_des_final, kLongitudinal)
          .luego(D::esquema_inicial_ultimo_punto)
          .cara_vigente(),
      FilaPasoEst({75}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.5),
      FilaPasoEst({76, 77}, D::posicion_des, kLongitudinal).cara_vigente(),
  };
}

PasosArmaduraEst pasos_izquierda_ale() {
  const PuntoPtoEst superior[4] = {pto_est(63, 62), pto_est(63, 63), pto_est(62, 62),
                                   pto_est(63, 63)};
  // The lower band is written out in each row because its far side differs: x53 for position 65,
  // x63 for position 67. Only the upper band is shared.
  return {
      anuncio_est({65, 66}),
      FilaPasoEst({65}, D::linea_distribucion, kHorizontalInterior, "", 0.7)
          .puntos(pto_est(41, 41), pto_est(41, 62), pto_est(53, 41), pto_est(53, 62)),
      FilaPasoEst({66}, D::linea_distribucion, kHorizontalInterior, "", 0.7).puntos(superior),
      FilaPasoEst({67, 68}, D::posicion_des, "").capa_vigente(),
      FilaPasoEst({67}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.2)
          .puntos(pto_est(41, 41), pto_est(41, 62), pto_est(63, 41), pto_est(63, 62)),
      FilaPasoEst({68}, D::linea_distribucion_abajo, kHorizontalExterior, "", 0.5).puntos(superior),
      FilaPasoEst({69}, D::posicion_des, kLongitudinal)
          .luego(D::esquema_final_ultimo_punto)
          .cara_vigente(),
      FilaPasoEst({69}, D::distribucion_barra_abajo, kVerticalExterior, "", 0.5),
      FilaPasoEst({70, 71}, D::posicion_des, kLongitudinal).cara_vigente(),
  };
}

PasosArmaduraEst pasos_izquierda_mvl() {
  // 66 is drawn with the layer and the "INT" text left by 65, and 71 keeps the "EXT" left by 70.
  // Positions 69 and 70 need separate rows because their r1 differs (0.5 and 0.8).
  return {
      anuncio_est({65}),
      FilaPasoEst({65}, D::linea_distribucion, kHorizontalInterior, "INT", 0.8)
          .puntos(pto_est(43, 41), pto_est(43, 43), pto_est(57, 41), pto_est(57, 57)),
      FilaPasoEst({66}, D::posicion_des, "").capa_vigente().cara_vigente(),
      FilaPasoEst({66}, D::linea_distribucion_abajo, kHorizontalExterior, "EXT", 0.2)
          .puntos(pto_est(41, 41), pto_est(43, 43), pto_est(52, 41), pto_est(52, 57)),
      FilaPasoEst({67, 68}, D::distribucion_barra, kVerticalInterior, "INT", 0.8).tras_anuncio(),
      FilaPasoEst({69}, D::distribucion_barra_abajo, kVerticalExterior, "EXT", 0.5)
          .tras_anuncio(),
      FilaPasoEst({70}, D::distribucion_barra_abajo, kVerticalExterior, "EXT", 0.8)
          .tras_anuncio(),
      FilaPasoEst({71}, D::posicion_des, kLongitudinal).cara_vigente(),
  };
}

}  // namespace

// A new body type needs both its own table and a line here; until then its code gives an empty
// list and no body bars are drawn.
PasosArmaduraEst pasos_cuerpo_armadura_est(const std::string& tipo_estribo) {
  if (tipo_estribo == "EC1") return pasos_ec1();
  if (tipo_estribo == "EC2") return pasos_ec2();
  if (tipo_estribo == "EFL") return pasos_efl();
  return {};
}

// The type is matched first and the side only picks between two tables, so each type must have a
// right and a left list.
PasosArmaduraEst pasos_aleta_armadura_est(bool derecha, const std::string& tipo_aleta) {
  if (tipo_aleta == "A+M") return derecha ? pasos_derecha_am() : pasos_izquierda_am();
  if (tipo_aleta == "ALE") return derecha ? pasos_derecha_ale() : pasos_izquierda_ale();
  if (tipo_aleta == "MVL") return derecha ? pasos_derecha_mvl() : pasos_izquierda_mvl();
  return {};
}
