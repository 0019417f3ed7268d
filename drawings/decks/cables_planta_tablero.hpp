#pragma once
// The prestress cables in the deck plan: one spline a cable through the deck sections at the
// cable's transverse offset from the axis, with the cable's number at its end. The offsets come
// from the cable listing BaseObra + "R.rep", first copied into the scratch file "T_r_rep.txt" of
// the current folder in blocks of at most 8 cables:
//   head line  "<m> <P>"                    (cables of the block, deck points)
//   P lines    "<j> " + "<offset> " a cable  (4 decimals, no leading blanks)
// The scratch file is erased when the drawing ends, also when the run stops part-way.

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Writes "T_r_rep.txt" from BaseObra + "R.rep" for the families' cable counts and point count.
// A missing listing ends the run with the opener's message.
void convierte_rep_a_t_r_rep(const Reg_FamiliasCables& familias);

// Clears and reads the cable families and the sections, writes and reads the scratch file, draws
// the cables and releases what it read. `vanos`, `divisiones` and `numero_familias` are the
// caller's counts.
void dibuja_cables_planta(TArchivoTexto& f, Reg_FamiliasCables& familias,
                          Reg_SeccionesTablero& secciones, int vanos, int divisiones,
                          int numero_familias, Reg_AtribDXF& atrib);
