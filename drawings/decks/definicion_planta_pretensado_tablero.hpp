#pragma once
// The prestress definition in plan: a text table that gives, for every deck point and every cable
// of every family, the value listed for it in the cable listing BaseObra + "R.rep". Rows are
// fixed-width texts (one CDL text a row) in blocks of at most 8 cables side by side, with the
// frame lines and the " SECCION " point column; between "REM DEF.PRET.PLANTA" and
// "REM FINAL.DEF.PRET.PLANTA".

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// One row text of a block: the abscissa column (left out for the second and later blocks of a
// family), then for a point on the family (inicial <= x <= final) one 8-character value field a
// cable, or for a point off it "     -" followed by "       -" for each further cable.
std::string compone_fila_definicion_pretensado(double x, const std::vector<double>& valores,
                                               double inicial, double final_familia,
                                               bool primer_grupo);

// The whole table. Clears and reads the cable families itself and releases them at the end; the
// drawing extents are not used. A missing listing ends the run with the opener's message.
void dibuja_definicion_pretensado_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                         Reg_FamiliasCables& familias,
                                         Reg_ExtremosDibujo& extremos, int numero_familias,
                                         int puntos, int vanos, int divisiones);
