#pragma once
// The setting-out tables sheet of an abutment: the table of its named points (PUNTO, X, Y, Z; rows
// CO, AO, A1 to A4 and A00 when the slab is of cross-fall type "1") and, 2.0 to its right, the
// table of its bearing levels (a label column, then one column "Z1" … "ZN" per bearing; rows SUP
// with the ZNMB levels and INF with the ZAP levels). The sheet itself is
// `dibuja_cuadros_replanteo_estribo` (pasos_estribo.hpp); this header holds the reading of its
// settings.
//
// Conventions:
//   - Drawing units; (x0, y0) of the sheet record is the top-left corner of the point table; rows
//     go down from it. The texts of the records are printed as they stand.
//   - Sizes, text heights, colours and titles come from the page "CONFIGURACION CUADROS" of the
//     DXF settings (AjustesDXF), read afresh at every call: the point table from Edit436 …
//     Edit446, the bearing table from Edit447 … Edit455. Colours are whole numbers.
//   - Every cell text is centred in its cell by calcula_posicion_cota_x (marcas_estribo.hpp); the
//     titles are written at (left edge, top edge + the title's offset). Texts are horizontal and
//     cut to their first 255 characters.
//   - Grid on logical layer "CUADROS(LINEAS)", titles and cell texts on "CUADROS(TEXTO)". On
//     return the record's colour is 0 and its text height that of the bearing cells.
//   - Points stored (each announced "Procesando:Ptos[n]"): 131-135 the top corners of the point
//     table's columns, 136-142 the right end of its row lines, 143 first the bottom-right corner of
//     its eighth row and then the top-left corner of the bearing table, 144 and 145 the top corners
//     of the label column and of the first bearing column, 147-149 the right end of its rows.
//   - Bad input (a setting that is not a number, a bearing count that is not a whole number from 0
//     to 15): one memo line naming the abutment and why, and neither table is drawn.

#include <string>

#include "drawings/abutments/pasos_estribo.hpp"

// The settings of one table as numbers. The point table has four column widths (PUNTO, X, Y, Z);
// the bearing table two (the label column, each bearing column).
struct AjustesCuadroReplanteo {
  double anchos[4] = {0.0, 0.0, 0.0, 0.0};
  double alto_fila = 0.0;
  double alto_titulo = 0.0;  // from the table's top edge up to the title's insertion point
  double altura_titulo = 0.0;
  double altura_celdas = 0.0;
  int color_titulo = 0;
  int color_celdas = 0;  // also the grid's
  std::string titulo;
};

// The settings of the point table (Edit436 … Edit446) and of the bearing table (Edit447 …
// Edit455). A value that is not a number throws DatoHojaNoValido naming the setting by its
// caption and field ("CDR_0 (Edit436) no es un número (x)").
AjustesCuadroReplanteo lee_ajustes_cuadro_puntos();
AjustesCuadroReplanteo lee_ajustes_cuadro_apoyos();
