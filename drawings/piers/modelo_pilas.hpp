#pragma once
// The pier's drawing model: every shaft, bearing plinth, bearing, the footing and every pile is a
// solid of up to 10 faces (outline polygons or circles of up to 100 points); a view is drawn by
// writing the faces' outlines and the edges joining consecutive faces (dibujo_3d_pilas.hpp).
//
// The element table of a pier is Reg_PilaDibujo (elementos_pilas.hpp): its int32 references are
// handles of the solids held by this file's run store (0 = no solid). The view builders take a
// handle with `nuevo_solido_pila`, fill `solido_pila(h)` and release it with `libera_solido_pila`;
// the element files save the table's counts and handles as they stand.
//
// Also here: the outline generators not built with the intermediate files, the point transforms
// (flatten, swap, set the level), the deck cross-section outline, the extents record and the
// guard of the model's bounds. Points are 1-based tables (PuntosContornoPilas); transforms act
// on the first n points and refuse an n above 100 with the range error.
//
// Generators and transforms already built with the intermediate files, to be called as they are:
//   contorno_rectangular_seccion (rectangular shaft), contorno_poligonal_seccion (".sec" shaft),
//   contorno_zapata_tipo (footing step), contorno_pilote (pile circle),
//   contorno_rectangular_neopreno / contorno_circular_neopreno (bearings and plinths, with margin),
//   traslada_contorno (x := c + (x - a), y := y - b, visible; the shaft placement),
//   desplaza_contorno (x += dx, y += dy, visible; the pile placement).

#include <cstdint>
#include <string>

#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"

constexpr int kMaxCarasSolido = 10;
// Points of a circular shaft's outline in the geometry program (the reinforcement program: 2).
constexpr int kPuntosCirculoPilas = 35;
// Points of the deck cross-section outline.
constexpr int kPuntosTableroPilas = 10;

// One face of a solid.
struct Reg_CaraSolido {
  std::uint8_t visible = 0;     // a face that is not visible is not drawn
  std::uint8_t circular = 0;    // drawn as one circle around its points' bounding box
  std::int32_t num_puntos = 0;  // 0 to 100
  PuntosContornoPilas puntos;
};
using CarasSolidoPila = TablaFija<Reg_CaraSolido, 1, kMaxCarasSolido>;

// One solid: a shaft piece, a plinth, a bearing, the footing or a pile. Consecutive faces list
// corresponding points in the same order (the edges join point i of face a to point i of a + 1).
struct Reg_SolidoPila {
  std::int32_t num_caras = 0;   // 0 to 10
  std::int32_t tipo_linea = 0;  // -> Entero4
  std::int32_t atributo_7 = 0;  // -> Entero7
  std::int32_t color = 0;       // -> Entero2
  std::int32_t capa = 0;        // -> Entero3
  std::int32_t reservado = 0;   // kept with the solid, not drawn
  CarasSolidoPila caras;
};

// The run store of solids. A new solid is empty (no faces, attributes 0); handles count up from 1
// and are not reused within a run. `solido_pila` of a handle that is not held (0, released or
// never given) throws ErrorRango.
std::int32_t nuevo_solido_pila();
Reg_SolidoPila& solido_pila(std::int32_t h);
void libera_solido_pila(std::int32_t h);
// Number of solids held (0 after every pier's solids are released).
int solidos_pila_vivos();
// Releases every solid and starts the handles again from 1 (the start or end of a run, tests):
// a run's element files then hold the same handles whatever ran before.
void vacia_solidos_pila();
// Releases every solid when it goes out of scope (a driver's run, whatever ends it).
struct LiberaSolidosPila {
  LiberaSolidosPila() = default;
  LiberaSolidosPila(const LiberaSolidosPila&) = delete;
  LiberaSolidosPila& operator=(const LiberaSolidosPila&) = delete;
  ~LiberaSolidosPila() { vacia_solidos_pila(); }
};

// Least x, least y, greatest x, greatest y of one element.
struct ExtremosElementoPila {
  double x_min = 0.0;
  double y_min = 0.0;
  double x_max = 0.0;
  double y_max = 0.0;
};
// The dimensioning work record: the current shaft, footing, bearing and pile.
struct Reg_ExtremosCotaPila {
  ExtremosElementoPila fuste;
  ExtremosElementoPila zapata;
  ExtremosElementoPila neopreno;
  ExtremosElementoPila pilote;
};

// The guard of the model's bounds while pier s is built or drawn: when 0 <= cantidad <= maximo
// nothing happens; otherwise the memo gets "Error" and "Pila " + s + ": " + que + " (" + cantidad
// + ") supera el máximo de " + maximo, and ErrorRango with that text is thrown (the driver ends
// that pier and goes on with the next).
void comprueba_limite_pila(int s, const std::string& que, int cantidad, int maximo);

// ---------------------------------------------------------------- outline generators
// Every point visible, z 0.

// Circular shaft of GSF type t, r half its outer diameter. Geometry program: n points on the
// circle, the first at angle 0, then every 360/n degrees counter-clockwise (n 1 to 100). The
// reinforcement program: the two points (r, 0), (-r, 0) of contorno_circular_seccion.
void genera_contorno_fuste_circular(int t, int n, PuntosContornoPilas& puntos);

// The ten outline points of the deck cross-section from the values g[1..9] of a GEOMSEC record,
// the first point (x0, y0) and the divisor k of the horizontal values; X and Y get points 1 to 10
// (symmetric about the outline's middle; the caller joins them).
void calcula_contorno_tablero_geopil(TablaFija<double, 1, kPuntosTableroPilas>& X,
                                     TablaFija<double, 1, kPuntosTableroPilas>& Y,
                                     const TablaFija<double, 1, 10>& g, double x0, double y0,
                                     double k);

// ---------------------------------------------------------------- point transforms
// On points 1 to n; the visible flags stay.
void asigna_z_puntos(int n, PuntosContornoPilas& puntos, double z);
void anula_x_puntos(int n, PuntosContornoPilas& puntos);
void anula_y_puntos(int n, PuntosContornoPilas& puntos);
void intercambia_x_z_puntos(int n, PuntosContornoPilas& puntos);
void intercambia_y_z_puntos(int n, PuntosContornoPilas& puntos);
// y := y + d (the reinforcement program's elevations).
void suma_y_contorno(int n, PuntosContornoPilas& puntos, double d);
