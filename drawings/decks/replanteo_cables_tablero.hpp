#pragma once
// The setting-out table of the cables, drawn under the cable elevation at its scale: a column
// under every deck point with its number, its abscissa and, per family, the absolute height of
// the family's cable there (" - " where the family has none), and a label column left of the
// deck start.
//
// Geometry (metres, the elevation's plane): row height R = 1.7; the top reference is the
// extents' bottom level [2] less 0.8, the table's lines lie R, 2R, ... (families + 3) R below it;
// the label column runs from -(2.0 + seat) to -seat; the column of point i from the midpoint with
// the point before (-seat for the first) to the midpoint with the point after (last point + seat
// for the last). Texts are fitted to their column's width and centred in their cell.

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The whole table between "REM CUADRO.REPLANTEO" and "REM FINAL.CUADRO.REPLANTEO": clears and
// reads the families, spans and point abscissas, draws, and releases them. Leaves the extents'
// bottom level at the table's bottom line.
void dibuja_cuadro_replanteo_cables(TArchivoTexto& f, double entrega,
                                    Reg_FamiliasCables& familias, Reg_CablePx& cable_px,
                                    Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                                    int numero_familias, int puntos, int vanos, int divisiones,
                                    Reg_LucesTablero& luces, int vanos_luces);

// The four steps of the table, in this order, on records already read.
void dibuja_rejilla_cuadro_replanteo(TArchivoTexto& f, double entrega,
                                     const Reg_FamiliasCables& familias,
                                     const Reg_CablePx& cable_px, Reg_AtribDXF& atrib,
                                     Reg_ExtremosDibujo& extremos);
void rotula_fila_secciones_cuadro(TArchivoTexto& f, double entrega,
                                  const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                  Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos);
void rotula_fila_abscisas_cuadro(TArchivoTexto& f, double entrega,
                                 const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                 Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos);
void rotula_filas_familias_cuadro(TArchivoTexto& f, double entrega,
                                  const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                  Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos);
