#pragma once
// The points of the deck plan drawings as one value: the section points of the
// plan geometry, moves along a direction and across it, and the lines and line
// attributes the plan drawers share. Directions are radians counter-clockwise
// from x (convierte_acimut_a_radianes of an azimuth).

#include <cmath>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"

struct PuntoPlantaTablero {
  double x = 0.0;
  double y = 0.0;
};

// The edge point of section i by its edge code, on the "SUP" or "INF" side.
inline PuntoPlantaTablero borde_planta_tablero(const Reg_SeccionesTablero& s, int i, int codigo,
                                               const char* cara) {
  PuntoPlantaTablero p;
  calcula_borde_seccion_planta(i, codigo, cara, s, p.x, p.y);
  return p;
}
// The point at transverse offset d (positive on the SUP side) of section i, on
// its section line.
inline PuntoPlantaTablero punto_linea_planta_tablero(const Reg_SeccionesTablero& s, int i,
                                                     double d) {
  PuntoPlantaTablero p;
  calcula_punto_seccion_planta(i, "SUP", s, d, p.x, p.y);
  return p;
}
// The axis point of section i.
inline PuntoPlantaTablero eje_planta_tablero(const Reg_SeccionesTablero& s, int i) {
  return borde_planta_tablero(s, i, 1, "SUP");
}

inline double direccion_eje_planta_tablero(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_eje);
}
inline double direccion_seccion_planta_tablero(const Reg_SeccionesTablero& s, int i) {
  return convierte_acimut_a_radianes(s.secciones[i].acimut_seccion);
}
// The cosine of the skew of section i (section line against axis).
inline double coseno_esviaje_planta_tablero(const Reg_SeccionesTablero& s, int i) {
  const Reg_SeccionTablero& r = s.secciones[i];
  return std::cos(calcula_angulo_relativo_rad(r.acimut_seccion, r.acimut_eje));
}

// Moved by d along direction a.
inline PuntoPlantaTablero mueve_planta_tablero(PuntoPlantaTablero p, double d, double a) {
  return {p.x + d * std::cos(a), p.y + d * std::sin(a)};
}
// Moved by d along the normal (-sin a, cos a) of direction a.
inline PuntoPlantaTablero mueve_normal_planta_tablero(PuntoPlantaTablero p, double d, double a) {
  return {p.x - d * std::sin(a), p.y + d * std::cos(a)};
}

inline void linea_planta_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, PuntoPlantaTablero a,
                                 PuntoPlantaTablero b) {
  escribe_linea_cdl(f, atrib, a.x, a.y, 0.0, b.x, b.y, 0.0);
}

// Integer attributes 2, 3, 4 and 7 (colour, pen, line type, second colour).
inline void fija_enteros_planta_tablero(Reg_AtribDXF& atrib, int e2, int e3, int e4, int e7) {
  atrib.Entero2 = e2;
  atrib.Entero3 = e3;
  atrib.Entero4 = e4;
  atrib.Entero7 = e7;
}
