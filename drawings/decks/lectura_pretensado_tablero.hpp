#pragma once
// The readers of the deck's general figures and of its prestress: the general data and bearing
// seat length, the cable families of "**PRETENSADO" with their anchorage codes, the family angles
// and cable points of the cable geometry file (BaseObra + ".PRL"), the cable counts, the
// tensioning order (written to "Tesado.txt" in the current folder), the anchor plates, the drawn
// prestress sections with the cable ordinates of the cable report (BaseObra + "r.rep"), and the
// abscissas of the cable points.
//
// Each reader opens its file, finds its block with busca_cabecera_tablero_planos and reports an
// I/O error (a malformed number, say) with muestra_error_io_tablero and the block header; the
// values read before the error stay. A missing block is reported by the header search and the
// values after it read as 0. A count beyond its table is refused with comprueba_limite_tablero
// (memo line naming the block and the limit, the run ends) before anything is written.
// Progress lines go to the menu memo while a reader works; the memo is cleared when it ends.

#include <string>

#include "drawings/decks/datos_tablero.hpp"

// Makes the drawing programs' working folder current, then reads the span count and divisions
// per span ("**DATOS_GENERALES") and, further on in the same file, the bearing seat length
// ("**ENTREGA").
void lee_datos_generales_tablero(int& vanos, int& divisiones, double& entrega);

// Families 1..n of "**PRETENSADO": start and end abscissa and height, tensioning values and the
// anchorage codes.
void lee_coordenadas_familias(Reg_FamiliasCables& familias);

// Start and end angle of each family from the cable geometry file.
void lee_angulos_familias(Reg_FamiliasCables& familias);

// Snaps the last family's end abscissa to the deck end when it lies within 0.15 of it.
void ajusta_ultimo_tramo_cable(const Reg_LucesTablero& luces, Reg_FamiliasCables& familias);

// Points per cable (2 x spans x divisions + 1) and the cable points of every family from the cable
// geometry file.
void lee_coordenadas_cables(int vanos, int divisiones, Reg_FamiliasCables& familias);

// Cables of each family and their total ("*ASIGNACION_CABLES_A_TIPOS", four lines a family).
void lee_cantidad_cables(Reg_FamiliasCables& familias);

// The total and the largest number of cables of a family over families 1..numero_familias.
void lee_maximo_cables_familia(int numero_familias, int& total, int& maximo);

// Writes the tensioning order of `total_cables` cables ("**ORDEN_TESADO") to "Tesado.txt" in the
// current folder: 25 numbers a line, each followed by ",", the last one preceded by " y ".
void lee_orden_tesado(int total_cables);

// Anchor plate width and height ("**ANCLAJE_PRETENSADO", centimetres, stored in metres).
void lee_placas_anclaje(Reg_PlacasTablero& placas);

// The report header of a family's cables: "Cables de la familia nº " + f, no blank for f >= 10.
std::string cabecera_familia_informe_cables(int familia);

// The drawn prestress sections ("**SECCIONES_PRETENSADO") and, for each family reaching a drawn
// section, its cable ordinates from the cable report.
void lee_seccion_dibujo_pretensado(Reg_SeccionesDibujo& dibujo, const Reg_FamiliasCables& familias,
                                   const Reg_CablePx& cable_px, Reg_PlacasTablero& placas,
                                   const Reg_SeccionesTablero& secciones);

// The abscissa of every cable point: half a division apart along each span, from 0.
void calcula_cable_px(int vanos, int divisiones, Reg_CablePx& cable_px,
                      const Reg_LucesTablero& luces);

// The integer under "**PRETENSADO" / "**SECCIONES_PRETENSADO" (no memo lines).
void lee_num_familias_pretensado(int& numero);
void lee_num_secciones_pretensado(int& numero);
