#pragma once
// The step record of an abutment's bar drawing: what one row of a step table names (positions of
// the cutting schedule, drawers, layer, face text, points of the point table and factors). The
// foundation lists and the runner are in dibujo_armadura_estribo.hpp, the body and wing lists in
// pasos_dibujo_armadura_est.hpp.

#include <string>
#include <vector>

// The drawer a step calls. `solo_anuncio` writes the memo line and draws nothing.
enum class DibujanteArmaduraEst {
  solo_anuncio,
  // position drawers (offsets 0, 0; the run's drawing options)
  posicion_des,
  posicion_des_final,
  esquema_final_ultimo_punto,
  esquema_inicial_ultimo_punto,
  esquema_final_primer_punto,
  // bars in section: the pairs of the transversal line, or the segment A-B
  corte_despiece,
  corte_tramo,
  // four-point drawers (A, B, C, D; r1, r2, r3)
  distribucion_barra,
  distribucion_barra_abajo,
  distribucion_barra_fraccion,
  linea_distribucion,
  linea_distribucion_abajo,
};

// One coordinate taken from the point table: the coordinate of point `a`, or the mean of those of
// points `a` and `b` when `b` is not 0. `a` = 0 gives 0.0.
struct CoordenadaPtoEst {
  int a = 0;
  int b = 0;
};

// A point whose x and y may come from different points of the table: (xi, yj).
struct PuntoPtoEst {
  CoordenadaPtoEst x;
  CoordenadaPtoEst y;
};

// Pk.
constexpr PuntoPtoEst pto_est(int k) { return {{k, 0}, {k, 0}}; }
// (xi, yj).
constexpr PuntoPtoEst pto_est(int i, int j) { return {{i, 0}, {j, 0}}; }
// Any point with a mean coordinate: pto_est(media_est(72, 93), coord_est(92)) is (xm, y92) with
// xm = (x72 + x93) / 2.
constexpr CoordenadaPtoEst coord_est(int k) { return {k, 0}; }
constexpr CoordenadaPtoEst media_est(int a, int b) { return {a, b}; }
constexpr PuntoPtoEst pto_est(CoordenadaPtoEst x, CoordenadaPtoEst y) { return {x, y}; }

// Where the layer of a step comes from.
enum class CapaPasoEst {
  vigente,         // sets none: the layer left by the step before stays
  fija,            // PasoArmaduraEst::capa
  texto_posicion,  // the decimal text of the step's position ("21", "44")
};

// One row of a step table. For each position in `posiciones`, in order: `dibujante`, then
// `segundo` unless it is `solo_anuncio` ("announce, then draw" is dibujante = solo_anuncio,
// segundo = the drawer). Every call writes its own memo line; a drawing call first sets the layer
// and face text as the row says, an announcement sets neither.
//
// `puntos` are A, B, C, D; `con_puntos` false passes all eight coordinates as 0.0 (the four-point
// drawers then take their segments from the schedule). The segment drawer uses A to B.
struct PasoArmaduraEst {
  std::vector<int> posiciones;
  DibujanteArmaduraEst dibujante = DibujanteArmaduraEst::solo_anuncio;
  DibujanteArmaduraEst segundo = DibujanteArmaduraEst::solo_anuncio;
  CapaPasoEst tipo_capa = CapaPasoEst::vigente;
  std::string capa;
  bool cara_vigente = false;  // true: the face text left by the step before stays
  std::string texto_cara;     // "", "INT" or "EXT" when not in effect
  bool con_puntos = false;
  PuntoPtoEst puntos[4] = {};
  double r1 = 1.0;
  double r2 = 1.0;
  double r3 = 1.0;
};

using PasosArmaduraEst = std::vector<PasoArmaduraEst>;
