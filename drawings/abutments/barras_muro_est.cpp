// The front-wall bars of EC1 and EC2 abutments. Every block takes its geometry from fixed points of
// the point table; the wing types choose the polylines at the two ends of the wall and the hook
// angles. The blocks go out in a fixed order, with the numbering rules of the header.

#include "drawings/abutments/barras_muro_est.hpp"

#include <string>
#include <vector>

#include "drawings/abutments/armaduras_estribos.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The wing types; the caller has refused any other text.
enum class AletaMuro { ALE, MVL, AM };

// Text that is neither "MVL" nor "A+M" ends up as ALE, so an unknown type would be drawn as an ALE
// wing without a message. The check on the wing texts therefore has to come before this family is
// called.
AletaMuro tipo_aleta_muro(const std::string& tipo) {
  if (tipo == "MVL") return AletaMuro::MVL;
  if (tipo == "A+M") return AletaMuro::AM;
  return AletaMuro::ALE;
}

// Returns a reference to one of its three arguments, which the calls below build as temporaries,
// so the result must be copied within the same statement, as they do. All three alternatives are
// evaluated before the choice, so the points of the wing types not in use are read from the table
// as well.
template <typename T>
const T& segun_aleta(AletaMuro a, const T& ale, const T& mvl, const T& am) {
  return a == AletaMuro::ALE ? ale : (a == AletaMuro::MVL ? mvl : am);
}

using Lista = std::vector<std::string>;

// In this family a '1' line carries four points and a '4' line seven. The number passed here has
// to match the kind of line.
std::string linea1(const Lista& items) { return linea_geometria_est('1', items); }
std::string linea4(const Lista& items) { return linea_geometria_est('4', items); }

// The item is copied, so changes to the record must be made before this call, and changes to the
// block never reach the record. The groups are left empty for the caller to add in numbering
// order.
bloque_barras_est bloque_muro(const std::string& nombre, const grupo_barras& item,
                              const char* cara) {
  bloque_barras_est b;
  b.etiqueta = "armadura_muro." + nombre;
  b.item = item;
  b.cara = cara;
  b.lado_inicial = '+';
  b.lado_final = '+';
  return b;
}

// The typed skin bars replacing the six bar fields of `item`; false (and the memo lines) when the
// text is not a bar notation.
bool aplica_piel_tecleada(const std::string& texto, grupo_barras& item) {
  // The item is the caller's working copy. When the text is refused the caller skips the block, so
  // whatever the copy holds then is not written.
  if (interpreta_barras(texto, item)) return true;
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("Dato de armadura no válido en Armadura de piel bajo cargadero, texto: " +
                       texto);
  return false;
}

}  // namespace

void escribe_barras_muro_est(salida_barras_est& salida, const datos_geometria& geometria,
                             const Ptos& puntos, datos_ARMADURA& armadura) {
  // The counter is set before the body type is tested, which is why other bodies leave with 21 and
  // no memo line.
  salida.posicion = 21;
  const bool ec1 = geometria.tipo == "EC1";
  const bool ec2 = geometria.tipo == "EC2";
  if (!ec1 && !ec2) return;
  anuncia_posicion_barras_est(salida.posicion);

  const PuntosBarrasEst p(puntos);
  // A reference into the caller's record, not a copy: the VECES set near the end stays there after
  // the return.
  auto& m = armadura.armadura_muro;
  const AletaMuro izq = tipo_aleta_muro(armadura.tipo_aleta_izquierda);
  const AletaMuro der = tipo_aleta_muro(armadura.tipo_aleta_derecha);
  const bool izq_mvl = izq == AletaMuro::MVL;
  const std::string marcador1 = linea_marcador_est('1');
  const std::string marcador4 = linea_marcador_est('4');

  // Hook angles of the starter blocks, by the right wing.
  const double angulo_s1 = der == AletaMuro::ALE ? p.ang(75, 89) : p.ang(84, 85);
  // This angle belongs to the second hook of blocks 3, 4 and 6, and angulo_s1 to the first. Here
  // the three right wing types need three pairs of points, while for angulo_s1 MVL and A+M share
  // one.
  const double angulo_s2 =
      segun_aleta(der, p.ang(75, 77, 78), p.ang(85, 74, 75), p.ang(85, 79, 75));
  // Hook angle of the earth-face verticals: the left "MVL" wing's unless the right wing decides.
  // A right "MVL" wing takes the angle of its starters (84 → 85), as the other right types do.
  double angulo_v = p.ang(84, 85);
  // The order of these three tests sets the priority, since a later one overwrites an earlier one.
  // With MVL on the left and ALE on the right the angle goes from 84-85 to 75-89 and ends at
  // 56-57. With MVL on the left and A+M on the right it ends at 84-85 again.
  if (der == AletaMuro::ALE) angulo_v = p.ang(75, 89);
  if (izq_mvl) angulo_v = p.ang(56, 57);
  if (der == AletaMuro::AM) angulo_v = p.ang(84, 85);

  // Polylines of the starter blocks (3, 4 and 6), ending at P46/P45 and P78/P75.
  const std::string inicial_espera = izq_mvl
                                         ? linea1({p.XY(57, 56), p.P(57), p.XY(57, 45), p.P(45)})
                                         : linea1({p.XY(58, 56), p.P(58), p.XY(58, 46), p.P(46)});
  const std::string final_espera = der == AletaMuro::ALE
                                       ? linea1({p.XY(75, 89), p.P(75), p.XY(75, 78), p.P(78)})
                                       : linea1({p.XY(85, 84), p.P(85), p.XY(85, 75), p.P(75)});

  // 1: earth-face verticals, up to the level of P56.
  {
    // The bars start at the level of P56 and go down to the footing points 1016 and 1019. Just the
    // first hook has a length, the anchorage for the first diameter of the item; the second is
    // written as zero.
    bloque_barras_est b = bloque_muro("v_cara_tierras", m[1], "INF");
    const double anc = lee_anclaje_estribo(m[1].PHI1, "INF");
    b.grupos.push_back({linea1({p.XY(1019, 56), p.XY(1016, 56), p.P(1016), p.P(1019)}),
                        segun_aleta(izq, linea1({p.XY(56, 50), p.P(56), p.P(58), p.XY(58, 46)}),
                                    linea1({p.XY(56, 49), p.P(56), p.P(57), p.XY(57, 45)}),
                                    linea1({p.XY(56, 49), p.P(56), p.P(58), p.XY(58, 46)})),
                        segun_aleta(der, linea1({p.XY(89, 81), p.P(89), p.P(75), p.XY(75, 77)}),
                                    linea1({p.XY(84, 87), p.P(84), p.P(85), p.XY(85, 89)}),
                                    linea1({p.XY(84, 88), p.P(84), p.P(85), p.XY(85, 79)})),
                        linea_patillas_est(anc, angulo_v, 0.0, 0.0)});
    escribe_bloque_barras_est(salida, b);
  }
  // 2: earth-face extra bars, raised by their L.
  {
    // Items are not taken in index order: the first four blocks use 1, 3, 2 and 4, because both
    // sets of bars go out before their starters. Swapping the indices would give a block the bars
    // of another.
    bloque_barras_est b = bloque_muro("refuerzo_cara_tierras", m[3], "SUP");
    const double L = m[3].L;
    // ALE and A+M on the left share this line. The raised point comes just before P58 itself, so
    // with L = 0 the two coincide and the line keeps its four points.
    const std::string inicial_ale = linea1({p.XY(58, 56), p.P(58, 0, L), p.P(58), p.XY(58, 46)});
    b.grupos.push_back(
        {linea1({p.P(1019, 0, L), p.P(1016, 0, L), p.P(1017), p.P(1018)}),
         segun_aleta(izq, inicial_ale, linea1({p.XY(57, 56), p.P(57, 0, L), p.P(57), p.XY(57, 45)}),
                     inicial_ale),
         segun_aleta(der, linea1({p.XY(75, 89), p.P(75, 0, L), p.P(75), p.XY(75, 77)}),
                     linea1({p.XY(85, 84), p.P(85, 0, L), p.P(85), p.XY(85, 89)}),
                     linea1({p.XY(85, 84), p.P(85, 0, L), p.P(85), p.XY(85, 79)})),
         linea_patillas_est(0.0, 0.0, 0.0, 0.0)});
    escribe_bloque_barras_est(salida, b);
  }
  // 3 and 4: the starters of blocks 1 and 2.
  {
    bloque_barras_est b = bloque_muro("espera_v_cara_tierras", m[2], "SUP");
    const double anc = lee_anclaje_estribo(m[2].PHI1, "SUP");
    // The first hook is one anchorage long and the second 0.35 of it: an anchorage of 1.00 gives
    // 1.00 and 0.35. The end lines are those built above, so a change to them also moves blocks 4
    // and 6.
    b.grupos.push_back({linea1({p.P(1019), p.P(1016), p.P(1017), p.P(1018)}), inicial_espera,
                        final_espera, linea_patillas_est(anc, angulo_s1, 0.35 * anc, angulo_s2)});
    escribe_bloque_barras_est(salida, b);
  }
  {
    bloque_barras_est b = bloque_muro("espera_refuerzo_cara_tierras", m[4], "SUP");
    const double anc = lee_anclaje_estribo(m[4].PHI1, "SUP");
    // The distribution line runs to P1016 and back over itself, with P1016 repeated to keep four
    // points. Unlike block 3, the first hook is two anchorages long: an anchorage of 1.00 gives
    // 2.00 and 0.35.
    b.grupos.push_back({linea1({p.P(1019), p.P(1016), p.P(1016), p.P(1019)}), inicial_espera,
                        final_espera,
                        linea_patillas_est(2.0 * anc, angulo_s1, 0.35 * anc, angulo_s2)});
    escribe_bloque_barras_est(salida, b);
  }

  // 5: exterior-face verticals, one group per stretch of the front. EC1 leaves this block and
  // block 8 out when the two levels of the front (1027 and 1024) coincide.
  const bool niveles_distintos = ec2 || p.Y(1027) != p.Y(1024);
  if (niveles_distintos) {
    bloque_barras_est b = bloque_muro("vertical_cara_exterior", m[5], "INF");
    if (ec1) {
      // For EC1 the hook length is the distance between two right wing points, not an anchorage,
      // so the bar diameter has no influence on it.
      const double longitud = der == AletaMuro::ALE ? p.dist(81, 83) : p.dist(87, 86);
      const double angulo = der == AletaMuro::ALE ? p.ang(81, 83) : p.ang(87, 86);
      // Each row gives the point where the stretch starts and the point whose x ends it. The first
      // row runs at the level of P1027 from there to the x of P1015. The rows are in numbering
      // order, 25 to 31, so moving one renumbers the bars. Two rows start at P1276, one for the
      // stretch on each side of it.
      const int tramos[7][2] = {{1027, 1015}, {1275, 1027}, {1024, 1275}, {1025, 1024},
                                {1276, 1025}, {1276, 1026}, {1035, 1026}};
      for (int g = 0; g < 7; ++g) {
        const int a = tramos[g][0];
        const int c = tramos[g][1];
        b.grupos.push_back(
            {linea1({p.P(a), p.XY(c, a), p.XY(c, a), p.P(a)}),
             linea1({p.P(c, 1.0), p.P(c), p.XY(c, 1016), p.XY(c, 1016, 1.0)}),
             g == 0 ? marcador1
                    : linea1({p.P(a, -1.0), p.P(a), p.XY(a, 1016), p.XY(a, 1016, -1.0)}),
             linea_patillas_est(longitud, angulo, 0.0, 0.0)});
      }
    } else {
      // EC2 hooks are one anchorage long at a fixed 90 degrees, the same for its three stretches,
      // where EC1 takes both values from the points.
      const std::string patillas =
          linea_patillas_est(lee_anclaje_estribo(m[5].PHI1, "INF"), 90.0, 0.0, 0.0);
      const std::string inicial_1014 =
          linea1({p.P(1014, 1.0), p.P(1014), p.P(1016), p.P(1016, 1.0)});
      b.grupos.push_back({linea1({p.P(1014), p.XY(1025, 1014), p.P(1025), p.P(1016)}), inicial_1014,
                          marcador1, patillas});
      b.grupos.push_back({linea1({p.P(1024), p.P(1026), p.P(1027), p.P(1025)}),
                          linea1({p.P(1024, 1.0), p.P(1024), p.P(1025), p.P(1025, 1.0)}), marcador1,
                          patillas});
      b.grupos.push_back({linea1({p.XY(1027, 1020), p.P(1020), p.P(1019), p.P(1027)}), inicial_1014,
                          marcador1, patillas});
    }
    escribe_bloque_barras_est(salida, b);
  } else {
    salta_bloque_barras_est(salida);
  }
  // Block 5 ends at different numbers: EC1 with seven stretches reaches 32 by itself, EC2 with
  // three reaches 28 and a skipped block 26. Setting the counter here gives the exterior starters
  // number 32 in the three cases.
  salida.posicion = 32;

  // 6: the starters of the exterior face.
  {
    // Uses the same item and label as block 5, but with the geometry and hooks of the starters in
    // block 4. It is written even when block 5 has been left out.
    bloque_barras_est b = bloque_muro("vertical_cara_exterior", m[5], "INF");
    const double anc = lee_anclaje_estribo(m[5].PHI1, "INF");
    b.grupos.push_back({linea1({p.P(1019), p.P(1016), p.P(1016), p.P(1019)}), inicial_espera,
                        final_espera,
                        linea_patillas_est(2.0 * anc, angulo_s1, 0.35 * anc, angulo_s2)});
    escribe_bloque_barras_est(salida, b);
  }

  // Hook lengths of the horizontal bars, shared by blocks 7 and 8: a plan distance less 0.1, so
  // 1.50 between the points gives 1.40.
  const double d1 = p.dist(109, 102) - 0.1;
  const double d2 = p.dist(305, 309) - 0.1;
  // 7: earth-face horizontals, across the wall in plan.
  {
    bloque_barras_est b = bloque_muro("h_cara_tierras", m[6], "INF");
    const bool der_ale = der == AletaMuro::ALE;
    // The elevation corners depend on both wings: P57 or P58 on the left, P89 and P75 or P84 and
    // P85 on the right. The two plan lines go through the same four points in opposite order, so a
    // change to one has to be mirrored in the other.
    b.grupos.push_back({linea1({p.XY(1016, 56), p.XY(1016, izq_mvl ? 57 : 58),
                                p.XY(1019, der_ale ? 89 : 84), p.XY(1019, der_ale ? 75 : 85)}),
                        linea1({p.P(110), p.P(103), p.P(102), p.P(109)}),
                        linea1({p.P(109), p.P(102), p.P(103), p.P(110)}),
                        linea_patillas_est(d1, p.ang(102, 109), d2, p.ang(103, 110))});
    escribe_bloque_barras_est(salida, b);
  }
  // 8: exterior-face horizontals.
  if (niveles_distintos) {
    bloque_barras_est b = bloque_muro("h_cara_exterior", m[7], "INF");
    if (ec1) {
      // The first hook is measured from 109 to 102, half a turn from the one in block 7, which
      // goes from 102 to 109. The third group below takes its second hook from 110 and 103 instead
      // of d2.
      const std::string patillas = linea_patillas_est(d1, p.ang(109, 102), d2, p.ang(305, 309));
      b.grupos.push_back({linea1({p.P(1015), p.P(1022), p.P(1022), p.P(1015)}),
                          linea1({p.P(102), p.P(109), p.P(305), p.P(309)}),
                          linea1({p.P(310), p.P(306), p.P(109), p.P(102)}), patillas});
      b.grupos.push_back(
          {linea1({p.XY(1025, 1023), p.XY(1025, 1035), p.XY(1025, 1035), p.XY(1025, 1023)}),
           linea1({p.P(312), p.P(308), p.P(110), p.P(103)}),
           linea1({p.P(103), p.P(110), p.P(307), p.P(311)}), patillas});
      b.grupos.push_back(
          {linea1({p.P(1022), p.P(1016), p.P(1019), p.P(1035)}),
           linea1({p.P(102), p.P(109), p.P(110), p.P(103)}),
           linea1({p.P(103), p.P(110), p.P(109), p.P(102)}),
           linea_patillas_est(d1, p.ang(109, 102), p.dist(110, 103) - 0.1, p.ang(110, 103))});
    } else {
      // EC2 hooks have fixed angles: 90 at both ends in the first group, 90 and 0 in the next two,
      // 0 and 90 in the last. The four groups take 34 to 37.
      b.grupos.push_back({linea1({p.XY(1014, 1024), p.P(1014), p.XY(1020, 1026), p.XY(1020, 1014)}),
                          linea1({p.P(1014), p.P(1016), p.P(1019), p.P(1020)}), marcador1,
                          linea_patillas_est(d1, 90.0, d2, 90.0)});
      b.grupos.push_back({linea1({p.P(1016), p.XY(1014, 1024), p.XY(1025, 1024), p.P(1025)}),
                          linea1({p.P(1014), p.P(1016), p.P(1025), p.P(1019)}), marcador1,
                          linea_patillas_est(d1, 90.0, d2, 0.0)});
      b.grupos.push_back({linea1({p.P(1025), p.P(1024), p.P(1027), p.P(1026)}),
                          linea1({p.P(1024), p.P(1025), p.P(1027), p.P(1026)}), marcador1,
                          linea_patillas_est(d1, 90.0, d2, 0.0)});
      b.grupos.push_back({linea1({p.P(1027), p.P(1026), p.XY(1019, 1026), p.P(1019)}),
                          linea1({p.P(1016), p.P(1027), p.P(1019), p.P(1020)}), marcador1,
                          linea_patillas_est(d1, 0.0, d2, 90.0)});
    }
    escribe_bloque_barras_est(salida, b);
  } else {
    // The skipped block uses one number where EC1 would use three, and the counter is not reset
    // afterwards as it was at 32. The skin bars that follow then start at 35 instead of 37.
    salta_bloque_barras_est(salida);
  }

  // 9 to 11: skin bars under the bearing beam.
  const std::string reparto_piel = izq_mvl ? linea1({p.P(58), p.P(48), p.P(48), p.P(58)})
                                           : linea1({p.P(57), p.P(49), p.P(49), p.P(57)});
  const double angulo_piel = p.ang(1015, 1016);
  // EC2 has none of the first two skin blocks but still passes over their numbers: block 8 leaves
  // it at 38, the two skips use 38 and 39, and the third block gets 40.
  if (ec1) {
    bloque_barras_est b = bloque_muro("piel_cargadero", m[8], "INF");
    const double anc = lee_anclaje_estribo(m[8].PHI1, "INF");
    b.grupos.push_back({reparto_piel,
                        linea4({p.P(1024, 0.0, -1.0), p.P(1024), p.P(1264), p.P(1275), p.P(1027),
                                p.P(1015), p.P(1016)}),
                        marcador4,
                        linea_patillas_est(2.0 * anc, angulo_piel, 2.0 * anc, angulo_piel)});
    escribe_bloque_barras_est(salida, b);
  } else {
    salta_bloque_barras_est(salida);
  }
  if (ec1) {
    // The bars typed on the data window, when there are any, stand for this block only.
    grupo_barras item = m[8];
    const std::string& tecleado = AjustesEstribos.piel_cargadero;
    // The text for "not typed" is tested first, so it is never parsed and the point-file bars stay
    // in the copy. Any other text has to parse, or the block is skipped.
    if (tecleado == "Ø0a0.00" || aplica_piel_tecleada(tecleado, item)) {
      bloque_barras_est b = bloque_muro("piel_cargadero", item, "INF");
      // The anchorage is read from the copy, so a typed diameter also changes the hook lengths.
      const double anc = lee_anclaje_estribo(item.PHI1, "INF");
      b.grupos.push_back({reparto_piel, linea1({p.P(1023), p.P(1025), p.P(1024), p.P(1022)}),
                          marcador1,
                          linea_patillas_est(anc, p.ang(1024, 1025), anc, p.ang(1025, 1024))});
      escribe_bloque_barras_est(salida, b);
    } else {
      salta_bloque_barras_est(salida);
    }
  } else {
    salta_bloque_barras_est(salida);
  }
  {
    bloque_barras_est b = bloque_muro("piel_cargadero", m[8], "INF");
    const double anc = lee_anclaje_estribo(m[8].PHI1, "INF");
    // EC1 follows the front from P1035 to P1025 with a seven-point line, the counterpart of the
    // first skin block on the other side. EC2 needs just the four points of its upper body.
    b.grupos.push_back({reparto_piel,
                        ec1 ? linea4({p.XY(1035, 1019), p.P(1035), p.P(1026), p.P(1276), p.P(1265),
                                      p.P(1025), p.P(1025, 0.0, -1.0)})
                            : linea1({p.P(1027), p.P(1026), p.P(1024), p.P(1025)}),
                        marcador4,
                        linea_patillas_est(2.0 * anc, angulo_piel, 2.0 * anc, angulo_piel)});
    escribe_bloque_barras_est(salida, b);
  }

  // 12 and 13: side skin bars and their starters, both faces (VECES 2).
  m[9].VECES = 2;
  const std::string reparto_lateral = izq_mvl ? linea1({p.P(57), p.P(47), p.P(47), p.P(57)})
                                              : linea1({p.P(58), p.P(48), p.P(48), p.P(58)});
  {
    bloque_barras_est b = bloque_muro("piel_laterales", m[9], "INF");
    // These bars have no hooks. The right wing chooses the final line here, while the starters
    // that follow put a marker there and do not depend on that wing.
    b.grupos.push_back({reparto_lateral,
                        izq_mvl ? linea1({p.P(57), p.P(47), p.P(49), p.P(50)})
                                : linea1({p.P(58), p.P(48), p.P(50), p.P(51)}),
                        segun_aleta(der, linea1({p.P(84), p.P(82), p.P(80), p.XY(80, 77)}),
                                    linea1({p.P(79), p.P(78), p.P(77), p.XY(77, 75)}),
                                    linea1({p.P(89), p.P(88), p.P(77), p.XY(77, 75)})),
                        linea_patillas_est(0.0, 0.0, 0.0, 0.0)});
    escribe_bloque_barras_est(salida, b);
  }
  {
    bloque_barras_est b = bloque_muro("espera_piel_laterales", m[9], "INF");
    const double anc = lee_anclaje_estribo(m[9].PHI1, "INF");
    b.grupos.push_back({reparto_lateral,
                        izq_mvl ? linea1({p.XY(57, 45), p.XY(47, 45), p.P(47), p.P(49)})
                                : linea1({p.XY(58, 46), p.XY(48, 46), p.P(48), p.P(50)}),
                        marcador4,
                        linea_patillas_est(0.35 * anc, izq_mvl ? p.ang(45, 60) : p.ang(46, 60),
                                           2.0 * anc, izq_mvl ? p.ang(47, 49) : p.ang(48, 50))});
    escribe_bloque_barras_est(salida, b);
  }
}
