/*
 * Turns the footing outline, the wing points and the plan loop into five bar blocks, written in a
 * fixed order because the position numbers follow from it. The wing types are checked first, then
 * the body type chooses the outline points and the left wing two more, and the blocks are built
 * from those choices. Two local helpers fill the parts common to the blocks: one copies the item
 * and sets the face, the other works out both hooks from that item and face. The first two blocks
 * also depend on the right wing.
 */
#include "drawings/abutments/barras_zapata_est.hpp"

#include <initializer_list>
#include <vector>

#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

bool tipo_aleta_conocido_est(const std::string& tipo) {
  return tipo == "ALE" || tipo == "MVL" || tipo == "A+M";
}

bool comprueba_tipos_aleta_est(int n, const datos_ARMADURA& armadura) {
  // EFL bodies pass before their wing texts are looked at, so those may be empty or hold anything.
  if (armadura.tipo_estribo == "EFL") return true;
  // The entries refer to the strings of the record without copying them. The right wing comes
  // first and the loop stops at the first unknown type, so when both are unknown the memo names
  // the right one.
  const struct {
    const char* lado;
    const std::string& tipo;
  } aletas[] = {{"derecha", armadura.tipo_aleta_derecha},
                {"izquierda", armadura.tipo_aleta_izquierda}};
  for (const auto& aleta : aletas) {
    if (!tipo_aleta_conocido_est(aleta.tipo)) {
      escribe_mensaje_menu("Estribo " + std::to_string(n) + ": tipo de aleta " + aleta.lado +
                           " \"" + aleta.tipo + "\" no contemplado, no se genera su armadura");
      return false;
    }
  }
  return true;
}

namespace {

// The points of the footing family, read from the point table by number.
class PuntosZapataEst {
 public:
  // Keeps a reference to the table, which must outlive this object. Point numbers are used
  // directly as indices, without a range check.
  explicit PuntosZapataEst(const Ptos& puntos) : puntos_(puntos) {}
  double x(int k) const { return puntos_.Ptos_x[k]; }
  double y(int k) const { return puntos_.Ptos_y[k]; }
  std::string punto(int k) const { return punto_barra_est(x(k), y(k)); }
  std::string linea(char tipo, std::initializer_list<int> numeros) const {
    std::vector<std::string> items;
    for (int k : numeros) items.push_back(punto(k));
    return linea_geometria_est(tipo, items);
  }
  double angulo(int a, int b) const { return calcula_angulo_grados(x(a), y(a), x(b), y(b)); }
  // Hook 0.75 × |ab| (the anchorage when a and b coincide) leaving in the direction a -> b.
  void patilla(int a, int b, int diametro, const std::string& cara, double& longitud,
               double& angulo_patilla) const {
    longitud = patilla_distancia_est(x(a), y(a), x(b), y(b), diametro, cara);
    angulo_patilla = angulo(a, b);
  }

 private:
  const Ptos& puntos_;
};

}  // namespace

bool escribe_barras_zapata_est(salida_barras_est& salida, const datos_geometria& geometria,
                               const Ptos& puntos, const datos_ARMADURA& armadura) {
  const std::string& izquierda = armadura.tipo_aleta_izquierda;
  const std::string& derecha = armadura.tipo_aleta_derecha;
  // Tested before the counter is touched, so a refusal leaves the position as the caller had it.
  if (!tipo_aleta_conocido_est(izquierda) || !tipo_aleta_conocido_est(derecha)) return false;

  const PuntosZapataEst p(puntos);
  // Footing outline F0..F3 of the front elevation.
  const bool cuerpo_ec = geometria.tipo == "EC1" || geometria.tipo == "EC2";
  // The four corners have consecutive numbers, so the first one fixes the rest: 1036 to 1039 for
  // EC1 and EC2, 1016 to 1019 for the others.
  const int f0 = cuerpo_ec ? 1036 : 1016;
  const int f1 = f0 + 1, f2 = f0 + 2, f3 = f0 + 3;
  // Left-wing points: MVL takes P45 and P46 where ALE and A+M take P46 and P47.
  const bool izq_mvl = izquierda == "MVL";
  const int a = izq_mvl ? 45 : 46;
  const int b = izq_mvl ? 46 : 47;

  const auto bloque = [&](int item, const char* nombre, const std::string& cara) {
    bloque_barras_est bl;
    bl.etiqueta = std::string("armadura_zapatas.") + nombre;
    bl.item = armadura.armadura_zapatas[item];
    bl.cara = cara;
    bl.lado_inicial = '+';
    bl.lado_final = '+';
    return bl;
  };
  const auto patillas = [&](const bloque_barras_est& bl, int a1, int b1, int a2, int b2) {
    double l1 = 0.0, g1 = 0.0, l2 = 0.0, g2 = 0.0;
    // Reads the diameter and face from the block, so the block must be filled before this is
    // called. The order of each pair matters: the hook points from the first point to the second.
    p.patilla(a1, b1, bl.item.PHI1, bl.cara, l1, g1);
    p.patilla(a2, b2, bl.item.PHI1, bl.cara, l2, g2);
    return linea_patillas_est(l1, g1, l2, g2);
  };

  salida.posicion = 1;

  {  // 1: main bottom bars.
    // The face text is not the side the bars lie on: bottom bars carry "SUP" and top bars "INF".
    // The same text goes into the hook calculation, so changing it can change lengths as well as
    // the label.
    bloque_barras_est bl = bloque(1, "principal_inferior", "SUP");
    grupo_lineas_est g;
    g.reparto = p.linea('1', {f1, f2, f1, f2});
    g.inicial = p.linea('1', {59, 60, a, b});
    if (derecha == "ALE") g.final_ = p.linea('1', {76, 77, 78, 79});
    else if (derecha == "MVL") g.final_ = p.linea('1', {88, 89, 75, 76});
    else g.final_ = p.linea('1', {78, 79, 75, 76});
    g.patillas = patillas(bl, 60, 59, a, b);
    bl.grupos.push_back(g);
    escribe_bloque_barras_est(salida, bl);
  }
  {  // 2: main top bars.
    // Takes the points of block 1 with the pairs exchanged and its hooks reversed: b to a and 59
    // to 60, where the bottom bars have 60 to 59 and a to b.
    bloque_barras_est bl = bloque(2, "principal_superior", "INF");
    grupo_lineas_est g;
    g.reparto = p.linea('1', {f3, f0, f0, f3});
    g.inicial = p.linea('1', {a, b, 59, 60});
    if (derecha == "ALE") g.final_ = p.linea('1', {78, 79, 76, 77});
    else if (derecha == "MVL") g.final_ = p.linea('1', {75, 76, 88, 89});
    else g.final_ = p.linea('1', {75, 76, 78, 79});
    g.patillas = patillas(bl, b, a, 59, 60);
    bl.grupos.push_back(g);
    escribe_bloque_barras_est(salida, bl);
  }
  {  // 3: bottom distribution bars.
    bloque_barras_est bl = bloque(3, "reparto_inferior", "SUP");
    grupo_lineas_est g;
    // The roles of block 1 are exchanged: the wing points give the distribution line and the
    // footing outline gives the bar. A marker replaces the final line, so the right wing has no
    // part in the distribution bars.
    g.reparto = p.linea('1', {60, a, a, 60});
    g.inicial = p.linea('1', {f0, f1, f2, f3});
    g.final_ = linea_marcador_est('1');
    g.patillas = patillas(bl, 60, 59, a, b);
    bl.grupos.push_back(g);
    escribe_bloque_barras_est(salida, bl);
  }
  {  // 4: top distribution bars.
    bloque_barras_est bl = bloque(4, "reparto_superior", "INF");
    grupo_lineas_est g;
    g.reparto = p.linea('1', {b, 59, 59, b});
    g.inicial = p.linea('1', {f2, f3, f0, f1});
    g.final_ = linea_marcador_est('1');
    g.patillas = patillas(bl, 59, 60, b, a);
    bl.grupos.push_back(g);
    escribe_bloque_barras_est(salida, bl);
  }
  {  // 5: perimeter bars, a closed loop round the plan run on over two more sides.
    bloque_barras_est bl = bloque(5, "perimetral", "INF");
    grupo_lineas_est g;
    // The second point follows the left wing: 60 for ALE, 46 for MVL and 47 for A+M. It equals b
    // except for ALE, so b cannot be used in its place.
    const int segundo = izquierda == "ALE" ? 60 : (izq_mvl ? 46 : 47);
    g.reparto = p.linea('4', {59, segundo, 59, 60});
    g.inicial = p.linea('4', {115, 112, 113, 114, 115, 112, 113});
    g.final_ = linea_marcador_est('1');
    // Both hooks are a full anchorage here, not a share of a distance between points, and their
    // directions are the two sides of the loop that meet at P112.
    const double anclaje = lee_anclaje_estribo(bl.item.PHI1, "INF");
    g.patillas = linea_patillas_est(anclaje, p.angulo(112, 115), anclaje, p.angulo(112, 113));
    bl.grupos.push_back(g);
    // The false leaves out the memo line after the block. The front-wall family announces its own
    // first number, 21, when it starts.
    escribe_bloque_barras_est(salida, bl, false);
  }
  return true;
}
