#pragma once
// The sheet of general notes of the deck drawings and, under it, the materials table: concrete
// and steel grades, control levels and partial safety factors of the job, from the block
// "**CARACTERISTICAS_MATERIALES" of the deck data file. The deck geometry, reinforcement and
// prestress programs all draw it the same way: the notes start at (50, 50) in every script, and
// the table's top rule lies at y = 38.35.

#include <memory>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Writes the notes and the materials table into the open script, between "REM CUADRO.MATERIALES"
// and "REM FINAL.CUADRO.MATERIALES"; the script stays open. The materials record is created,
// read (lee_materiales_tablero) and released here: it is empty when the routine returns. Memo:
// "Cuadro Materiales" while drawing, cleared at the end unless the reader left a report there (a
// missing block or a bad value), which stays; the table then shows the zeros of the cleared record.
// The drawing extents are the programs' common argument; the table does not use them. The
// attributes are left as the last rule set them.
void dibuja_cuadro_materiales(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              std::unique_ptr<Reg_MaterialesTablero>& materiales,
                              const Reg_ExtremosDibujo& extremos);

// The stroke that turns the third character of a text at (x, y) into an Ñ: a LINE from
// (x + 2 cw, y + h + 0.07) to (x + 3 cw, y + h + 0.07), cw the character width and h the text
// height, with the caller's attributes.
void dibuja_tilde_enye(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                       double ancho_caracter, double altura);
