#pragma once
// The three drawers the deck's longitudinal and transverse plan bars share
// (armadura_planta_tablero.hpp, armadura_longitudinal_planta_tablero.hpp): a bar across the deck
// with its label, the line of a stretch along the deck, and the marks at the ends of a stretch; and
// the section a stretch is labelled at. Conventions as in armadura_planta_tablero.hpp.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// One bar across the deck at section i from offset `inicio` to `fin`, a run to the label offset
// `rotulo`, the end dot, the anchorage stroke (zones "VOL" and "CEN"), and, unless zone "CEN" on
// side "INF", the label (description, mark in its circle). (x0, y0) is the axis point the offsets
// start from; at the first section of a slab deck it moves back by half the bearing seat `entrega`.
// With Entero3 at 2 or 3 only the texts (and the anchorage stroke) are written.
void dibuja_barra_planta(TArchivoTexto& f, int i, const Reg_SeccionesTablero& secciones,
                         bool modo_esviado, const std::string& marca,
                         const std::string& descripcion, char tipo, const std::string& zona,
                         const std::string& lado, double inicio, double fin, double rotulo,
                         double anclaje, Reg_AtribDXF& atrib, double x0, double y0, double entrega,
                         int tipologia_puente);

// The line of a stretch along the deck from section ia (axis point (xa, ya)) to section ib (axis
// point (xb, yb)) at offset `b` across the deck on side `lado`; over the bearing seat to 0.05 short
// of the deck end at the first and last deck sections. `tramo` of `numero_tramos`: the stretch's
// number in its list (the last one ends on the skewed section line). On return (xa, ya) and (xb,
// yb) hold the line's first and last points.
void dibuja_linea_tramo_planta(TArchivoTexto& f, int ia, int ib, int numero_tramos, int tramo,
                               bool modo_esviado, double entrega, const std::string& lado, double b,
                               double& xa, double& ya, double& xb, double& yb, Reg_AtribDXF& atrib,
                               const Reg_SeccionesTablero& secciones);

// The dimension marks (size class 1) at the two ends of a stretch, square to the azimuths of
// sections ia and ib.
void dibuja_trazos_extremos_tramo(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, int ia,
                                  Reg_AtribDXF& atrib, double xa, double ya, double xb, double yb,
                                  int ib);

// The section a stretch from section ia to ib is labelled at: (ia + ib) / 2 rounded to the nearest
// integer, a half going to the even one; ib when ib - ia = 1.
int calcula_seccion_media_planta(int ia, int ib);
