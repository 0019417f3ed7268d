/*
 * Writes the bar definitions of one wall piece as two text files, an index of positions and a file
 * of data and geometry blocks. escribe_barras_muro checks the input, copies the piece's section
 * points from the end of the point table, opens the files and calls the block builder of the side.
 * The builder returns blocks in position order, and escribe_bloques_muro writes those marked as
 * written. In the shapes, points 1 to 10 belong to one end section of the piece and 11 to 20 are
 * their counterparts at the other end. Blocks point into the caller's reinforcement record, which
 * must outlive them.
 */
#include "drawings/side_walls/barras_muro_tipo1.hpp"

// Each routine first describes the fifteen positions of its side as blocks (label, family,
// position text, signs and the four geometry lines), then the frame escribe_barras_muro puts the
// written ones into the two files. Only the shapes of positions 1 to 8 differ between the walls.

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/definicion_barras_est.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Copies a family's record into the structure that linea_datos_est takes. It runs while the block
// is written, so changes made to the record while the blocks were built are included.
grupo_barras grupo_de_familia_muro(const familia_barras& f) {
  grupo_barras g;
  g.L = f.L;
  g.CAPAS = f.capas;
  g.N1 = f.num1;
  g.SEP_V = f.sep_v;
  g.PHI1 = f.phi1;
  g.S1 = f.s1;
  g.N2 = f.num2;
  g.PHI2 = f.phi2;
  g.S2 = f.s2;
  g.VECES = f.veces;
  return g;
}

void escribe_bloques_muro(TArchivoTexto& aux, TArchivoTexto& tmp1,
                          const std::vector<BloqueMuro>& bloques) {
  for (const BloqueMuro& b : bloques) {
    // A block left out leaves a gap in the numbering: with no earth-face reinforcement positions 4
    // and 6 are missing, and 5 is still written as 5.
    if (!b.escrito) continue;
    const std::string numero = entero_a_texto(b.numero);
    // "n_TIPO" is written literally, not replaced by the type number; the label completes the path
    // to the family inside the record.
    aux.escribe_linea(numero + std::string(10, ' ') + "MURO_armadura.armadura[n_TIPO]." +
                      b.etiqueta);
    // A block is always seven lines: "#" and the number, the data line, the third line, two shape
    // lines, the hook line and a closing ".".
    tmp1.escribe_linea("#" + numero);
    tmp1.escribe_linea(
        linea_datos_est(grupo_de_familia_muro(*b.familia), b.cara, b.signo1, b.signo2));
    tmp1.escribe_linea(b.linea3);
    tmp1.escribe_linea(b.forma1);
    tmp1.escribe_linea(b.forma2);
    tmp1.escribe_linea(b.patillas);
    tmp1.escribe_linea(".");
  }
}

}  // namespace

// Takes the last kPuntosSeccionMuro entries up to contador and numbers them from 1. With 20
// section points and contador = 40, point 1 is table entry 21 and point 20 is entry 40. The
// constructor does not check the range; escribe_barras_muro does so before calling it.
SeccionPiezaMuro::SeccionPiezaMuro(const puntos_muro& puntos, int contador) {
  for (int k = 1; k <= kPuntosSeccionMuro; ++k) {
    x_[k] = puntos.x[contador - kPuntosSeccionMuro + k];
    z_[k] = puntos.z[contador - kPuntosSeccionMuro + k];
  }
}

std::string SeccionPiezaMuro::P(int k) const { return punto_barra_est(x_[k], z_[k]); }

double SeccionPiezaMuro::d(int i, int j) const {
  return calcula_distancia_puntos(x_[i], z_[i], x_[j], z_[j]);
}

// Unlike the distance, the angle depends on the order of the points: th(7, 8) and th(8, 7) point
// in opposite directions, so swapping them turns a hook round.
double SeccionPiezaMuro::th(int i, int j) const {
  return calcula_angulo_grados(x_[i], z_[i], x_[j], z_[j]);
}

// Returns through x and z the point at distance e from section point k in the direction angulo.
void SeccionPiezaMuro::polar(double& x, double& z, int k, double angulo, double e) const {
  calcula_punto_polar(x, z, e, x_[k], z_[k], angulo);
}

std::string punto_muro(double x, double z) { return punto_barra_est(x, z); }

std::string linea_puntos_muro(const std::string& a, const std::string& b, const std::string& c,
                              const std::string& d) {
  return linea_geometria_est('1', {a, b, c, d});
}

std::string linea_puntos_muro(const SeccionPiezaMuro& s, int a, int b, int c, int d) {
  return linea_puntos_muro(s.P(a), s.P(b), s.P(c), s.P(d));
}

// Only the first diameter of the family counts, so a second diameter does not change the
// anchorage; cara is the face text passed on to the lookup.
double anclaje_muro(const familia_barras& f, const std::string& cara) {
  return lee_anclaje_estribo(f.phi1, cara);
}

// The third line of a vertical bar holds the piece length twice, because the bars are spread along
// the piece; horizontal bars put section points in this place.
std::string ContextoBarrasMuro::linea3_vertical() const {
  return linea_geometria_est('1', {texto_barra_est(L1 + ">0", false),
                                   texto_barra_est(L1 + ">0", false)});
}

// A horizontal bar runs along the piece, so its shape is given in lengths from 0 to the piece
// length and back to 0, not in section points.
std::string ContextoBarrasMuro::forma_horizontal_1() const {
  return linea_geometria_est('1', {texto_barra_est("0.00 0.00"), texto_barra_est("0.00 0.00"),
                                   texto_barra_est(L2 + ">0.00"), texto_barra_est(L2 + " 0.00"),
                                   texto_barra_est("0.00 0.00")});
}

// Gathers a bar lying in the section plane. forma1 is its shape in the first end section and
// forma2 in the second; h1, a1 and h2, a2 are length and angle at the two ends, in the order in
// which the shape runs. The family is kept by address, so it must be a field of the record and not
// a temporary.
BloqueMuro ContextoBarrasMuro::vertical(int numero, const char* etiqueta,
                                        const familia_barras& f, const std::string& cara,
                                        char s1, char s2, std::string forma1, std::string forma2,
                                        double h1, double a1, double h2, double a2) const {
  BloqueMuro b;
  b.numero = numero;
  b.etiqueta = etiqueta;
  b.familia = &f;
  b.cara = cara;
  b.signo1 = s1;
  b.signo2 = s2;
  b.linea3 = linea3_vertical();
  b.forma1 = std::move(forma1);
  b.forma2 = std::move(forma2);
  b.patillas = linea_patillas_est(h1, a1, h2, a2);
  return b;
}

// Gathers a bar running along the piece. The signs keep the defaults of BloqueMuro, a marker line
// takes the place of the second shape, and both ends get the anchorage length at angle 0.
BloqueMuro ContextoBarrasMuro::horizontal(int numero, const char* etiqueta,
                                          const familia_barras& f, const std::string& cara,
                                          std::string linea3) const {
  BloqueMuro b;
  b.numero = numero;
  b.etiqueta = etiqueta;
  b.familia = &f;
  b.cara = cara;
  b.linea3 = std::move(linea3);
  b.forma1 = forma_horizontal_1();
  b.forma2 = linea_marcador_est('1');
  const double a = anclaje_muro(f, cara);
  b.patillas = linea_patillas_est(a, 0.0, a, 0.0);
  return b;
}

// Positions 1 and 2, the main bars at the bottom and top of the footing. The bottom bar follows
// the underside from 7 to 4 with its ends turned up; the top bar follows 3 to 8 with its ends
// turned down. The two sides differ in running direction, signs and face text.
void ContextoBarrasMuro::principales_zapata(std::vector<BloqueMuro>& bloques,
                                            bool derecha) const {
  armadura_zapatas_muro& z = tipo.armadura_zapatas;
  // Hook length as a fraction of the footing's end depth less the cover: with a depth of 1.00 and
  // a cover of 0.05 it is kFraccionPatillaZapataMuro - 0.05.
  const auto patilla = [&](int i, int j) { return kFraccionPatillaZapataMuro * s.d(i, j) - c; };
  if (!derecha) {
    bloques.push_back(vertical(1, "armadura_zapatas.principal_inferior", z.principal_inferior,
                               "SUP", '+', '-', linea_puntos_muro(s, 8, 7, 4, 3),
                               linea_puntos_muro(s, 18, 17, 14, 13), patilla(7, 8), s.th(7, 8),
                               patilla(3, 4), s.th(4, 3)));
    bloques.push_back(vertical(2, "armadura_zapatas.principal_superior", z.principal_superior,
                               "INF", '+', '-', linea_puntos_muro(s, 4, 3, 8, 7),
                               linea_puntos_muro(s, 14, 13, 18, 17), patilla(8, 7), s.th(8, 7),
                               patilla(4, 3), s.th(3, 4)));
  } else {
    bloques.push_back(vertical(1, "armadura_zapatas.principal_inferior", z.principal_inferior,
                               "SUP", '+', '+', linea_puntos_muro(s, 3, 4, 7, 8),
                               linea_puntos_muro(s, 18, 17, 14, 13), patilla(7, 8), s.th(7, 8),
                               patilla(3, 4), s.th(4, 3)));
    bloques.push_back(vertical(2, "armadura_zapatas.principal_superior", z.principal_superior,
                               "SUP", '+', '+', linea_puntos_muro(s, 7, 8, 3, 4),
                               linea_puntos_muro(s, 14, 13, 18, 17), patilla(4, 3), s.th(3, 4),
                               patilla(8, 7), s.th(8, 7)));
  }
}

// Positions 9 to 15. Up to 13, the third line gives two points of the first end section and the
// same two, numbered 10 higher, of the second, which bound the strip the bars are spread over.
// Although the method is const, it changes the caller's record, since tipo is a reference.
void ContextoBarrasMuro::horizontales(std::vector<BloqueMuro>& bloques,
                                      const std::string& cara) const {
  armadura_alzado_muro& m = tipo.armadura_muro;
  armadura_zapatas_muro& z = tipo.armadura_zapatas;
  bloques.push_back(horizontal(9, "armadura_muro.h_cara_tierras", m.h_cara_tierras, cara,
                               linea_puntos_muro(s, 1, 2, 11, 12)));
  bloques.push_back(horizontal(10, "armadura_muro.h_cara_EXTERIOR", m.h_cara_exterior, cara,
                               linea_puntos_muro(s, 10, 9, 20, 19)));
  bloques.push_back(horizontal(11, "armadura_zapatas.reparto_inferior", z.reparto_inferior, cara,
                               linea_puntos_muro(s, 4, 7, 14, 17)));
  bloques.push_back(horizontal(12, "armadura_zapatas.reparto_SUPerior", z.reparto_superior, cara,
                               linea_puntos_muro(s, 8, 9, 18, 19)));
  // Same family as position 12: the stem divides the footing top into the strip 8 to 9 and the
  // strip 2 to 3, and each needs a position of its own.
  bloques.push_back(horizontal(13, "armadura_zapatas.reparto_SUPerior", z.reparto_superior, cara,
                               linea_puntos_muro(s, 2, 3, 12, 13)));
  // Perimeter bars: half a spacing inside the heel end's top and bottom corners. A family given
  // as a count without spacing ("4Ø12", spacing -1000) keeps them at the corners instead of
  // 500 m away.
  z.perimetral.veces = 2;
  // With a spacing of 0.20 the bars lie 0.10 below point 3 and 0.10 above point 4.
  const double m1 = z.perimetral.s1 > 0.0 ? z.perimetral.s1 / 2.0 : 0.0;
  const std::string sup = punto_muro(s.X(3), s.Z(3) - m1);
  const std::string inf = punto_muro(s.X(4), s.Z(4) + m1);
  bloques.push_back(horizontal(14, "armadura_zapatas.perimetral", z.perimetral, cara,
                               linea_puntos_muro(sup, inf, inf, sup)));
  // Overwrites the repeat count in the record itself, so the 2 remains there after the call, as it
  // does for the perimeter bars. The line runs across the crest, from 1 to 10 and back, in the
  // first section only.
  m.piel_laterales.veces = 2;
  bloques.push_back(horizontal(15, "armadura_muro.piel_laterales", m.piel_laterales, cara,
                               linea_puntos_muro(s, 1, 10, 10, 1)));
}

// Horizontal shift of the earth face over the height Lr, in proportion to its slope. If the face
// moves 0.50 over a height of 5.00, then Lr = 2.00 gives 0.20. A face without height gives 0
// instead of a division by zero. The result has no sign: the left wall subtracts it and the right
// wall adds it.
double ContextoBarrasMuro::desplome_refuerzo(double Lr) const {
  const double alto = std::fabs(s.Z(2) - s.Z(1));
  return alto > 0.0 ? std::fabs(s.X(2) - s.X(1)) * Lr / alto : 0.0;
}

// Frame shared by both sides. Bad input and files that cannot be created are reported by message
// and end the call without an exception, so the caller gets no failure signal. A foundation text
// other than "DIR" or blank leaves the index empty and the block file with its two heading lines
// alone.
void escribe_barras_muro(int n, MURO_armadura& armadura, int contador, int& primer_punto,
                         double L, const puntos_muro& puntos, int t, const char* aviso_aux,
                         const BloquesLadoMuro& bloques_lado) {
  escribe_mensaje_menu(std::string(26, '*') + entero_a_texto(t));
  // This is the index just before the piece's first point, and it is set before the checks, so the
  // caller receives it even when the piece is skipped.
  primer_punto = contador - kPuntosSeccionMuro;
  // A type or a point count the tables cannot hold would read outside them: the piece is skipped.
  if (t < 1 || t > kMaxMurosEstribo || contador < kPuntosSeccionMuro ||
      contador > kMaxPuntosTablaMuro) {
    escribe_mensaje_menu("Armadura no generada: muro " + entero_a_texto(n) + " pieza tipo " +
                         entero_a_texto(t));
    return;
  }
  // Bound by reference: the repeat counts that the horizontal bars set reach the caller's record.
  datos_muros_ARMADURA& tipo = armadura.armadura[t];
  // A cover of exactly 0 is read as not given.
  const double c =
      tipo.recubrimiento == 0.0 ? kRecubrimientoPorDefectoMuro : tipo.recubrimiento;
  // Returns before either file is created, so files already on disk under these names stay as they
  // were.
  if (L <= 0.0) return;

  const SeccionPiezaMuro seccion(puntos, contador);
  const std::string numero = entero_a_texto(n);

  // A failed creation leaves its error pending: it is taken here, where the warning reports it.
  resultado_es();
  TArchivoTexto aux;
  aux.asigna(BaseObra + numero + "Barra.Aux");
  if (!aux.crea()) {
    resultado_es();
    muestra_error_ok(aviso_aux);
    return;
  }
  TArchivoTexto tmp1;
  tmp1.asigna(BaseObra + "Med" + numero + ".tMp1");
  if (!tmp1.crea()) {
    resultado_es();
    // The index was already created, so it is closed before leaving and stays on disk empty.
    aux.cierra();
    muestra_error_ok("File access error; Asignando Archivo .tmp1");
    return;
  }
  tmp1.escribe_linea(cabecera_titulos_est());
  tmp1.escribe_linea(cabecera_columnas_est());

  if (tipo.cimentacion == "DIR" || tipo.cimentacion.empty()) {
    // The piece length enters as text in two formats: the general one for the third line of
    // vertical bars, the one with three decimals for the shape of horizontal bars.
    const ContextoBarrasMuro cx{seccion, tipo, c, formatea_general(L), formatea_fijo(L, 3)};
    escribe_bloques_muro(aux, tmp1, bloques_lado(cx));
  }
  aux.cierra();
  tmp1.cierra();
}

namespace {

// The left wall's fifteen positions.
std::vector<BloqueMuro> bloques_muro_izq(const ContextoBarrasMuro& cx) {
  const SeccionPiezaMuro& s = cx.s;
  const double c = cx.c;
  armadura_alzado_muro& m = cx.tipo.armadura_muro;
  const double altura = s.Z(1) - s.Z(2);
  const double Lr = m.refuerzo_cara_tierras.L;
  std::vector<BloqueMuro> b;

  // The builders add blocks in ascending position number, and the files follow that order.
  cx.principales_zapata(b, false);

  // 3: vertical bars of the earth face; a wall lower than their anchorage takes them down to the
  // footing bottom. Both shapes end across the crest, inside the concrete.
  {
    const double a = anclaje_muro(m.v_cara_tierras, "SUP");
    if (std::fabs(s.Z(1)) - std::fabs(s.Z(2)) < a) {
      b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", m.v_cara_tierras, "SUP", '+',
                              '+', linea_puntos_muro(s, 6, 5, 1, 10),
                              linea_puntos_muro(s, 16, 15, 11, 20), kFraccionPieMuro * a,
                              s.th(5, 7), s.d(10, 1) - 2 * c, s.th(1, 10)));
    } else {
      b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", m.v_cara_tierras, "SUP", '+',
                              '+', linea_puntos_muro(s, 9, 2, 1, 10),
                              linea_puntos_muro(s, 20, 11, 12, 19), 0.0, 0.0,
                              s.d(10, 1) - 2 * c, s.th(1, 10)));
    }
  }

  // 4: earth-face reinforcement of height Lr.
  {
    // The upper end is moved by this amount so that the bar follows the sloping face. The fourth
    // point, one unit to the side at the same level, makes the last stretch of the shape
    // horizontal.
    const double dx = cx.desplome_refuerzo(Lr);
    BloqueMuro r = cx.vertical(
        4, "armadura_muro.refuerzo_cara_tierras", m.refuerzo_cara_tierras, "SUP", '+', '-',
        linea_puntos_muro(s.P(9), s.P(2), punto_muro(s.X(2) - dx, s.Z(2) + Lr),
                          punto_muro(s.X(2) - dx - 1, s.Z(2) + Lr)),
        linea_puntos_muro(s.P(19), s.P(12), punto_muro(s.X(12) - dx, s.Z(12) + Lr),
                          punto_muro(s.X(12) - dx - 1, s.Z(12) + Lr)),
        0.0, 0.0, 0.0, 0.0);
    // Without a reinforcement height the block is still built but not written.
    r.escrito = Lr > 0.0;
    b.push_back(r);
  }

  // 5 and 6: starter bars of the earth face, from the footing bottom up one anchorage above it.
  const auto espera = [&](int numero, const char* etiqueta, const familia_barras& f) {
    // The bar is measured from point 5 at the footing bottom along the direction to point 2. With
    // an anchorage of 0.80 and a footing 0.60 thick, e is 1.40, which leaves 0.80 above the
    // footing.
    const double a = anclaje_muro(f, "SUP");
    const double e = a + s.d(7, 8);
    const double ts = s.th(5, 2);
    double xq = 0, zq = 0, xq2 = 0, zq2 = 0;
    s.polar(xq, zq, 5, ts, e);
    s.polar(xq2, zq2, 15, ts, e);
    BloqueMuro r = cx.vertical(
        numero, etiqueta, f, "SUP", '+', '-',
        linea_puntos_muro(s.P(7), s.P(5), punto_muro(xq, zq), punto_muro(xq - 1, zq)),
        linea_puntos_muro(s.P(17), s.P(15), punto_muro(xq2, zq2), punto_muro(xq2 - 1, zq2)),
        kFraccionPieMuro * a, s.th(5, 7), 0.0, ts);
    // Holds for position 5; position 6 replaces this condition with its own after the call.
    r.escrito = altura > a;
    return r;
  };
  b.push_back(espera(5, "armadura_muro.espera_v_cara_tierras", m.espera_v_cara_tierras));
  {
    BloqueMuro r = espera(6, "armadura_muro.espera_refuerzo_cara_tierras",
                          m.espera_refuerzo_cara_tierras);
    // The starters of the reinforcement depend on the reinforcement being there and not on the
    // wall height, so positions 4 and 6 are written or left out together.
    r.escrito = Lr > 0.0;
    b.push_back(r);
  }

  // 7: vertical bars of the exterior face.
  {
    const familia_barras& f = m.vertical_cara_exterior;
    const double a = anclaje_muro(f, "SUP");
    // Same choice as for position 3, but the shape starts at the crest, so the crest hook comes
    // first in the hook line and the foot second.
    if (altura < a) {
      b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", f, "SUP", '+', '-',
                              linea_puntos_muro(s, 1, 10, 6, 5),
                              linea_puntos_muro(s, 11, 20, 16, 15), s.d(10, 1) - 2 * c,
                              s.th(10, 1), kFraccionPieMuro * a, s.th(7, 4)));
    } else {
      b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", f, "SUP", '+', '-',
                              linea_puntos_muro(s, 1, 10, 9, 2),
                              linea_puntos_muro(s, 11, 20, 19, 12), s.d(10, 1) - 2 * c,
                              s.th(10, 1), 0.0, 0.0));
    }
  }

  // 8: starter bars of the exterior face, down to the footing bottom with a foot along it.
  {
    // Positions 7 and 8 share one family, so a change to its diameters or spacing alters both the
    // face bars and their starters.
    const familia_barras& f = m.vertical_cara_exterior;
    const double a = anclaje_muro(f, "SUP");
    const double pie = kFraccionPieMuro * a;
    // Here the foot is part of the shape, laid off from point 6 toward larger x, and the upright
    // leg is given as the first end length: footing thickness plus anchorage, in the direction
    // from 6 to 9.
    BloqueMuro r = cx.vertical(
        8, "armadura_muro.vertical_cara_exterior", f, "SUP", '+', '-',
        linea_puntos_muro(s.P(9), s.P(6), punto_muro(s.X(6) + pie, s.Z(6)),
                          punto_muro(s.X(6) + pie, s.Z(6) + 1)),
        linea_puntos_muro(s.P(19), s.P(16), punto_muro(s.X(16) + pie, s.Z(16)),
                          punto_muro(s.X(16) + pie, s.Z(16) + 1)),
        a + s.d(7, 8), s.th(6, 9), 0.0, 0.0);
    r.escrito = altura > anclaje_muro(m.espera_v_cara_tierras, "SUP");
    b.push_back(r);
  }

  // The face text goes into the anchorage lookup of positions 9 to 15 and so into their end
  // lengths; the right wall passes "SUP" here.
  cx.horizontales(b, "INF");
  return b;
}

// The right wall's fifteen positions: mirrored shapes, "SUP" everywhere, the height in every test
// |Z1| - |Z2|.
std::vector<BloqueMuro> bloques_muro_der(const ContextoBarrasMuro& cx) {
  const SeccionPiezaMuro& s = cx.s;
  const double c = cx.c;
  armadura_alzado_muro& m = cx.tipo.armadura_muro;
  const double altura = std::fabs(s.Z(1)) - std::fabs(s.Z(2));
  const double Lr = m.refuerzo_cara_tierras.L;
  std::vector<BloqueMuro> b;

  cx.principales_zapata(b, true);

  {
    const double a = anclaje_muro(m.v_cara_tierras, "SUP");
    // In both branches the shape starts at the crest, so the crest hook is the first length. The
    // low wall goes on to the footing bottom and ends in a foot toward point 7; the taller one
    // stops at the footing top.
    if (altura < a) {
      b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", m.v_cara_tierras, "SUP", '+',
                              '+', linea_puntos_muro(s, 10, 1, 5, 7),
                              linea_puntos_muro(s, 20, 11, 15, 17), s.d(1, 10) - 2 * c,
                              s.th(1, 10), kFraccionPieMuro * a, s.th(5, 7)));
    } else {
      b.push_back(cx.vertical(3, "armadura_muro.v_cara_tierras", m.v_cara_tierras, "SUP", '+',
                              '+', linea_puntos_muro(s, 10, 1, 2, 9),
                              linea_puntos_muro(s, 19, 12, 11, 20), s.d(10, 1) - 2 * c,
                              s.th(1, 10), 0.0, 0.0));
    }
  }

  {
    // Added to x here, where the left wall subtracts it, because the face leans the other way.
    const double dx = cx.desplome_refuerzo(Lr);
    BloqueMuro r = cx.vertical(
        4, "armadura_muro.refuerzo_cara_tierras", m.refuerzo_cara_tierras, "SUP", '-', '+',
        linea_puntos_muro(s.P(9), s.P(2), punto_muro(s.X(2) + dx, s.Z(2) + Lr),
                          punto_muro(s.X(2) + dx + 1, s.Z(2) + Lr)),
        linea_puntos_muro(s.P(19), s.P(12), punto_muro(s.X(12) + dx, s.Z(12) + Lr),
                          punto_muro(s.X(12) + dx + 1, s.Z(12) + Lr)),
        0.0, 0.0, 0.0, 0.0);
    r.escrito = Lr > 0.0;
    b.push_back(r);
  }

  // Starters built as in position 8 of the left wall: a foot laid off from point 5 toward larger
  // x, with the upright leg as the first end length. The second sign is a parameter because
  // positions 5 and 6 differ in it.
  const auto espera = [&](int numero, const char* etiqueta, const familia_barras& f, char s2) {
    const double a = anclaje_muro(f, "SUP");
    const double pie = kFraccionPieMuro * a;
    BloqueMuro r = cx.vertical(
        numero, etiqueta, f, "SUP", '+', s2,
        linea_puntos_muro(s.P(2), s.P(5), punto_muro(s.X(5) + pie, s.Z(5)),
                          punto_muro(s.X(5) + pie, s.Z(5) + 1)),
        linea_puntos_muro(s.P(12), s.P(15), punto_muro(s.X(15) + pie, s.Z(15)),
                          punto_muro(s.X(15) + pie, s.Z(15) + 1)),
        a + s.d(7, 8), s.th(5, 2), 0.0, s.th(5, 6));
    r.escrito = altura > a;
    return r;
  };
  b.push_back(espera(5, "armadura_muro.espera_v_cara_tierras", m.espera_v_cara_tierras, '-'));
  {
    BloqueMuro r = espera(6, "armadura_muro.espera_refuerzo_cara_tierras",
                          m.espera_refuerzo_cara_tierras, '+');
    // As on the left, this replaces the height condition set inside espera.
    r.escrito = Lr > 0.0;
    b.push_back(r);
  }

  const familia_barras& ext = m.vertical_cara_exterior;
  // Computed once for positions 7 and 8, which share the family.
  const double a_ext = anclaje_muro(ext, "SUP");
  if (altura < a_ext) {
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", ext, "SUP", '+', '+',
                            linea_puntos_muro(s, 5, 6, 10, 1),
                            linea_puntos_muro(s, 15, 16, 20, 11), kFraccionPieMuro * a_ext,
                            s.th(6, 5), s.d(1, 10) - 2 * c, s.th(10, 1)));
  } else {
    b.push_back(cx.vertical(7, "armadura_muro.vertical_cara_exterior", ext, "SUP", '+', '+',
                            linea_puntos_muro(s, 2, 9, 10, 1),
                            linea_puntos_muro(s, 12, 19, 20, 11), 0.0, 0.0,
                            s.d(10, 1) - 2 * c, s.th(10, 1)));
  }

  {
    // Length from the footing bottom: thickness plus anchorage, laid off from point 6 along the
    // direction to point 9, and from point 16 in the other section with the same angle.
    const double e = a_ext + s.d(7, 8);
    const double ts = s.th(6, 9);
    double xq = 0, zq = 0, xq2 = 0, zq2 = 0;
    s.polar(xq, zq, 6, ts, e);
    s.polar(xq2, zq2, 16, ts, e);
    BloqueMuro r = cx.vertical(
        8, "armadura_muro.vertical_cara_exterior", ext, "SUP", '+', '-',
        linea_puntos_muro(s.P(5), s.P(6), punto_muro(xq, zq), punto_muro(xq - 1, zq)),
        linea_puntos_muro(s.P(15), s.P(16), punto_muro(xq2, zq2), punto_muro(xq2 - 1, zq2)),
        kFraccionPieMuro * a_ext, s.th(6, 4), 0.0, s.th(9, 10));
    r.escrito = altura > a_ext;
    b.push_back(r);
  }

  cx.horizontales(b, "SUP");
  return b;
}

}  // namespace

// Binds the left builder to the shared frame. Of the reference arguments only primer_punto and the
// reinforcement record can change; contador, L and t are passed on by value and the points as
// const.
void escribe_barras_muroest_tipo1_izq(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t) {
  escribe_barras_muro(n, armadura, contador, primer_punto, L, puntos, t,
                      "File access error; Asignando Archivo barar.aux", bloques_muro_izq);
}

// Same as the left entry, with the right builder and its own warning text for the index file.
void escribe_barras_muroest_tipo1_der(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t) {
  escribe_barras_muro(n, armadura, contador, primer_punto, L, puntos, t,
                      "File access error; Asignando Archivo barra.aux", bloques_muro_der);
}
