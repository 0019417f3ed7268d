#pragma once
// The services around the deck bar schedule's generators, and its "Otros" option:
//   - condensing the transverse reinforcement stretches per typology code (one stretch per code,
//     from 0 to the summed length), listed in "toto.txt" (intermediate) and "totorio.txt"
//     (diaphragm);
//   - the middle abscissa and the number of stretches of a typology, read from the deck data file;
//   - the length of bar-list lines on a skewed deck (the seats added);
//   - grouping the bar lines of "despiece.txt" by position number into "despiagr.txt";
//   - the "Otros" schedule: the bars the user writes under "**DESPIECE", read with a trail in
//     "error.txt" and drawn as one script per element.
// Scratch files ("toto.txt", "totorio.txt", "despiece.txt", "despiagr.txt", "error.txt") live in
// the current folder.
//
// Tables have fixed sizes: 20 condensed codes of one kind, 500 positions, 20 shape values. What
// does not fit is refused with a memo line naming the limit, never written past the table.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/detailing/formas_barras.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"

// Most typology codes of one kind after condensing, and the grouping table's positions.
inline constexpr int kMaxCodigosTramosTablero = 20;
inline constexpr int kMaxPosicionesDespieceTablero = 500;

// Condenses the first `numero` intermediate stretches: each code once, from 0.0 to the sum of
// the lengths of its stretches, in order of first appearance; `numero` becomes the number of
// codes. Writes one line per code to "toto.txt": k, a blank, the code, a blank, the length with
// 2 decimals. More than 80 stretches or more than 20 codes: the red memo line naming the limit
// and the run ends.
void agrupa_tramos_transversales(Reg_ArmaduraPasivaTransversal& armadura, int& numero);
// The same for the diaphragm stretches (at most 25), into "totorio.txt".
void agrupa_tramos_riostras(Reg_ArmaduraPasivaTransversal& armadura, int& numero);

// The middle abscissa ((start + end) / 2) of the first line of the stretch block whose code is
// `codigo`: the intermediate block for an odd `tipo`, the diaphragm block for an even one; 0.0
// when no line has the code.
double obten_abscisa_media_tipologia(const std::string& codigo, int tipo);
// The number of lines of the same block whose code is `codigo`.
int cuenta_tramos_tipologia(const std::string& codigo, int tipo);

// On a skewed deck (`esviado`), the bar-list lines 2..`grupos` whose length is 0.0 or the deck's
// total length (within 0.01) get 2 × seat + length, with seat / factor and length × factor on an
// odd `tipo`. Every line 2..`grupos` is rewritten "mark,description,length" with the length in 2
// decimals (at most 6 characters).
void ajusta_longitudes_esviaje(double entrega, Reg_ListaBarras& lista, int grupos,
                               const Reg_LucesTablero& luces, int tipo, bool esviado,
                               double factor);

// Reads "despiece.txt" (heading and empty line, then line pairs A/B) and writes "despiagr.txt"
// with one line pair per position 1..500, quantities and total lengths summed. Position 0 is
// dropped; a position outside 1..500 gets the memo line "Posición <p> fuera de 1..500: línea
// descartada" and is left out.
void agrupa_despiece_posiciones();

// One pass of the "Otros" schedule (`titulo` "DESPIECE" or "MEDICIONES"): one script
// "<BaseObra><element>.CDL" per element of "**DESPIECE", created by the schedule pass and
// completed by the measurement pass ("<BaseObra><element>.Med" written there). x0 and y0 are
// left where the last element's table ended. False when a diameter line did not read: "error.txt"
// is kept with its trail and the run must stop.
bool dibuja_despiece_otros(TArchivoTexto& cdl, Reg_AtribDXF& atrib, Reg_ListaBarras& lista,
                           double& x0, double& y0, const std::string& titulo,
                           ValoresForma& valores);
