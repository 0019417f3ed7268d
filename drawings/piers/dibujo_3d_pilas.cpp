/*
 * Turns a pier's table of solids into script lines and circles, and labels the bearing levels
 * above its shafts. The table holds handles: each is resolved to a solid, whose faces are drawn as
 * outlines and then joined to the next face by edges. All solids are checked before the first is
 * written, so a bad one stops the run with ErrorRango and no half-drawn pier. One attribute record
 * is shared by all the routines and overwritten as they go, so its layer, colour, line type and
 * text settings carry over to whatever the caller draws next.
 */
#include "drawings/piers/dibujo_3d_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/errores.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Refuses, before anything is drawn, a solid whose faces or points pass the model's bounds or
// that has a visible polygonal face without points.
void comprueba_solido_pila(int s, const Reg_SolidoPila& solido) {
  comprueba_limite_pila(s, "caras de un elemento", solido.num_caras, kMaxCarasSolido);
  for (int c = 1; c <= solido.num_caras; ++c) {
    const Reg_CaraSolido& cara = solido.caras[c];
    comprueba_limite_pila(s, "puntos de una cara", cara.num_puntos, kMaxPuntosContorno);
    // Hidden faces may be empty because drawing skips them, edges included; circular ones are
    // exempt because they are not drawn as an outline.
    if (cara.visible && !cara.circular && cara.num_puntos < 1) {
      const std::string texto = nombre_pila(s) + ": cara visible sin puntos";
      escribe_mensaje_menu("Error");
      escribe_mensaje_menu(texto);
      throw ErrorRango(texto);
    }
  }
}

// A solid with num_caras 0 writes nothing, which is how the bearing detail drops the footing, but
// its attributes are still set in `atrib`.
void dibuja_solido_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_SolidoPila& solido,
                        bool conserva_capa_alta) {
  atrib.Entero4 = solido.tipo_linea;
  atrib.Entero7 = solido.atributo_7;
  atrib.Entero2 = solido.color;
  // The reinforcement program's piles plan sets layer 6, 7 or 8 before drawing; its footing and
  // piles keep a layer of 7 or more.
  if (!conserva_capa_alta || atrib.Entero3 < 7) atrib.Entero3 = solido.capa;
  for (int c = 1; c <= solido.num_caras; ++c) {
    const Reg_CaraSolido& cara = solido.caras[c];
    if (cara.visible) dibuja_cara_3d(f, atrib, cara.num_puntos, cara.circular, cara.puntos);
  }
  // Edges from face a to a + 1 depend on the visibility of face a alone. With three faces and only
  // the third visible, as in the plan detail, just that outline appears.
  for (int a = 1; a <= solido.num_caras - 1; ++a)
    if (solido.caras[a].visible) dibuja_aristas_3d(f, atrib, solido.caras, a);
}

}  // namespace

void Dib_pila_3d(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  if (es_geometria_pilas()) escribe_seguimiento("Procedimiento: Dib_pila_3d");
  comprueba_limite_pila(s, "fustes", tabla.num_fustes, kMaxFustesPila);
  comprueba_limite_pila(s, "apoyos", tabla.num_apoyos, kMaxApoyosElementos);
  comprueba_limite_pila(s, "pilotes", tabla.num_pilotes, kMaxPilotesPila);

  // The solids in drawing order, with the footing-layer rule of each.
  struct Turno {
    std::int32_t h;
    bool cimentacion;
  };
  std::vector<Turno> turnos;
  for (int k = 1; k <= tabla.num_fustes; ++k) turnos.push_back({tabla.fustes[k], false});
  for (int k = 1; k <= tabla.num_apoyos; ++k) turnos.push_back({tabla.plintos[k], false});
  for (int k = 1; k <= tabla.num_apoyos; ++k) turnos.push_back({tabla.apoyos[k], false});
  // Handle 0 means no footing. The other handles get no such test, so the counts must cover only
  // filled entries; plinths and bearings share num_apoyos.
  if (tabla.zapata != 0) turnos.push_back({tabla.zapata, true});
  for (int k = 1; k <= tabla.num_pilotes; ++k) turnos.push_back({tabla.pilotes[k], true});

  // Kept as a separate pass: checking inside the drawing loop would leave earlier solids in the
  // script when a later one throws.
  for (const Turno& t : turnos) comprueba_solido_pila(s, solido_pila(t.h));
  const bool capa_alta = !es_geometria_pilas();
  for (const Turno& t : turnos)
    dibuja_solido_pila(f, atrib, solido_pila(t.h), capa_alta && t.cimentacion);
}

void dibuja_cara_3d(TArchivoTexto& f, Reg_AtribDXF& atrib, int n, std::uint8_t circular,
                    const PuntosContornoPilas& puntos) {
  if (n > kMaxPuntosContorno)
    throw ErrorRango("Puntos de una cara (" + std::to_string(n) + ") supera el máximo de " +
                     std::to_string(kMaxPuntosContorno));
  if (circular) {
    double x_min = puntos[1].x, x_max = puntos[1].x;
    double y_min = puntos[1].y, y_max = puntos[1].y;
    for (int i = 2; i <= n; ++i) {
      x_min = std::min(x_min, puntos[i].x);
      x_max = std::max(x_max, puntos[i].x);
      y_min = std::min(y_min, puntos[i].y);
      y_max = std::max(y_max, puntos[i].y);
    }
    // The radius comes from the x extent alone, so the points must reach the circle's leftmost and
    // rightmost positions: x from 1 to 3 gives radius 1 about x = 2. Point visibility is ignored
    // here.
    atrib.Radio = std::fabs(x_max - x_min) / 2.0;
    escribe_circulo_cdl_pilas(f, atrib, (x_min + x_max) / 2.0, (y_min + y_max) / 2.0, puntos[1].z);
    return;
  }
  if (n < 1) throw ErrorRango("Cara sin puntos");
  for (int i = 1; i <= n - 1; ++i) {
    const Reg_Punto3d& p = puntos[i];
    const Reg_Punto3d& q = puntos[i + 1];
    if (p.visible && q.visible) escribe_linea_cdl_pilas(f, atrib, p.x, p.y, p.z, q.x, q.y, q.z);
  }
  // Closes the outline: four points give three lines in the loop and the fourth here. As there,
  // one hidden end drops the line.
  const Reg_Punto3d& p = puntos[1];
  const Reg_Punto3d& q = puntos[n];
  if (p.visible && q.visible) escribe_linea_cdl_pilas(f, atrib, p.x, p.y, p.z, q.x, q.y, q.z);
}

// Joins corners by index, point i of face a to point i of face a + 1, so both faces must list
// their corners in the same order.
void dibuja_aristas_3d(TArchivoTexto& f, Reg_AtribDXF& atrib, const CarasSolidoPila& caras, int a) {
  // The limit is one below the face maximum because face a + 1 is read too.
  if (a < 1 || a > kMaxCarasSolido - 1)
    throw ErrorRango("Cara (" + std::to_string(a) + ") fuera de 1 a " +
                     std::to_string(kMaxCarasSolido - 1));
  const Reg_CaraSolido& c1 = caras[a];
  const Reg_CaraSolido& c2 = caras[a + 1];
  if (c1.num_puntos > kMaxPuntosContorno)
    throw ErrorRango("Puntos de una cara (" + std::to_string(c1.num_puntos) +
                     ") supera el máximo de " + std::to_string(kMaxPuntosContorno));
  for (int i = 1; i <= c1.num_puntos; ++i) {
    const Reg_Punto3d& p = c1.puntos[i];
    const Reg_Punto3d& q = c2.puntos[i];
    if (p.visible && q.visible) escribe_linea_cdl_pilas(f, atrib, p.x, p.y, p.z, q.x, q.y, q.z);
  }
}

void dibuja_cotas_apoyos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                         int nb, int ns, int s,
                         const TablaFija<std::int32_t, 1, kMaxFustesPila>& fustes,
                         const std::string& vista) {
  comprueba_limite_pila(s, "fustes", ns, kMaxFustesPila);
  comprueba_limite_pila(s, "apoyos", nb, kMaxApoyosElementos);
  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = 0.18;
  atrib.FactorAncho = 1.0;
  atrib.Directriz1 = 0.2;
  atrib.Directriz2 = 1.0;
  // Heights are drawn from the foundation level.
  const double zf = cota_cimentacion_pila(s);
  // With as many shafts as bearings each shaft carries its own bearing's mark at bearing 1's
  // level; otherwise every shaft carries the marks of all the bearings.
  const bool uno_por_fuste = ns == nb;
  const int m = uno_por_fuste ? 1 : nb;
  for (int k = 1; k <= ns; ++k) {
    calcula_extremos_fuste(fustes, extremos, k);
    const double izquierda = extremos.fuste.x_min - 3.0 * atrib.AlturaTexto;
    const double derecha = extremos.fuste.x_max + 3.0 * atrib.AlturaTexto;
    for (int j = 1; j <= m; ++j) {
      const double h = cota_apoyo(s, j) - zf;
      const double y = h + 3.0 * atrib.AlturaTexto;
      double x = izquierda;
      if (ns == 1 && j == nb) x = derecha;
      // Comes after the single-shaft rule and overrides it, so one shaft with one bearing goes
      // right only in view "B".
      if (uno_por_fuste && k == ns) x = vista == "B" ? derecha : izquierda;
      // Numbering starts at Z2: three shafts with three bearings get Z2, Z3 and Z4, one each,
      // while one shaft with two bearings gets Z2 on its left and Z3 on its right.
      const std::string etiqueta = "Z" + std::to_string(uno_por_fuste ? k + 1 : j + 1);
      escribe_texto_cdl_pilas(f, etiqueta, atrib, x, y + 0.07);
      escribe_linea_cdl_pilas(f, atrib, x, y, 0.0, x + ancho_texto_pilas(atrib, etiqueta), y, 0.0);
      escribe_linea_cdl_pilas(f, atrib, x, h, 0.0, x, y, 0.0);
      escribe_directriz_cdl_geopil(f, atrib, x, y, x, h);
      escribe_linea_cdl_pilas(f, atrib, x - 0.1, h, 0.0, x + 0.1, h, 0.0);
    }
  }
}
