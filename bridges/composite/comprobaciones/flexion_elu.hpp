#pragma once
// The deck's ultimate-limit-state check in bending, at both end sections of every calculation
// point (puntos_calculo.hpp), and the reading of its listing back into the per-point arrays.
//
// Design moments of the composite section, per point and side, with G = MomentoPermanenteMixta
// and S = MomentoMetalico (the construction process, factored by 1.35; the envelope of the frame
// program "TAB.$KM\!GTFLX.005" is taken as it stands):
//   Md max = My of the MAX line + 1.35·G      Md min = My of the MIN line + 1.35·G
//   Md metal = 1.35·S
// Both Md are stored back into the My of the envelope lines (EnvolventeDer / EnvolventeIzq); the
// other five components keep the values of the table. Marks:
//   "+"  S ≥ 0 and Md metal > MrdMetalPos, or S < 0 and Md metal < MrdMetalNeg
//   "*"  Md min < MrdMixtaNeg
//   "!"  Md max > MrdMixtaPos
// Mfrd is listed and charted, not compared.
//
// Listing BaseObra + ".FLX" (m, m·t; numbers right-aligned, 2 decimals): the listing header
// (module 10, margin 5, TituloProyecto), the bending head (escribe_cabecera_flexion_elu, "t"),
// then six lines per point:
//   der 1  3 blanks; span (4) on the first point of a span, else 4 blanks; x (8); "   der";
//          Md metal (15); MrdMetalNeg (12); Md min (10); MrdMixtaNeg (10); MfrdNeg (10); "  ";
//          "+" or ""; " "; "*" or ""
//   der 2  3 blanks; MrdMetalPos (45); Md max (10); MrdMixtaPos (10); MfrdPos (10); "  "; "!" or ""
//   ""
//   izq 1, izq 2, ""  the same for the end section, never with the span number
// x is the local abscissa of the side in its span.
//
// Chart data BaseObra + ".FLX.DPL" (puntos_calculo.hpp): the column line (one line)
// "[x,MdMetal,MrdMetal(-),MrdMetal(+),MdMixta(-),MdMixta(+),MRdMixta(-),MRdMixta(+),MfRd(-),"
// "MfRd(+) kNm]", and per point a "der" and an "izq" row at the deck abscissa (10, 2 decimals), each value
// (12, 2 decimals, one blank before it) × 10: Md metal, MrdMetalNeg, MrdMetalPos, Md min, Md max,
// MrdMixtaNeg, MrdMixtaPos, MfrdNeg, MfrdPos. 2P + 1 lines.

// Clears the envelopes, reads the bending table point by point, writes ".FLX" and ".FLX.DPL" and
// leaves Md max and Md min in the envelopes. A table that cannot be opened is reported by
// abre_tabla_kalmor and the first read throws ErrorES, leaving both files as far as they were
// written; a chart file that cannot be created halts (crea_archivo_zir); a listing that cannot be
// created, or a failed write, throws ErrorES.
void comprueba_flexion_elu_tablero();

// Refills the arrays from ".FLX": per point and side MomentoMetalico (the factored 1.35·S as
// listed), MrdMetalNeg, the My of the MIN line (Md min), MrdMixtaNeg, MfrdNeg, then MrdMetalPos,
// the My of the MAX line (Md max), MrdMixtaPos, MfrdPos, all to the listing's two decimals. No
// listing: the message "ELU no calculado" and nothing changed. A listing without its head line
// halts (cabecera: "No se encontró <head> en <file>"); a malformed number throws ErrorES.
void lee_listado_flexion_elu();
