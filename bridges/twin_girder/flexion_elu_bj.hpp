#pragma once
// The ultimate-limit-state bending check of the girders of a twin-girder deck, bar by bar.
//
// Bars 1 .. N = spans × divisor (at most 1290): bar n lies in span (n − 1) div divisor + 1 and
// has the division index F = n mod divisor (divisor when the remainder is 0); its start section
// ("der") lies at (F − 1)·L/divisor and its end section ("izq") at F·L/divisor of its span.
//
// Units: every table in m·t (and m), as the frame program's tables after their /10; the listing
// BaseObra + ".FLX" in m·kN, each moment ×10, except the steel design moment Md metal, which is
// 13.5 × MomentoMetal (the load factor 1.35 on the self-weight of the steel section, ×10).
//
// Sections: CarpetaProyecto + "SECELUINI.MIX" (start section of every bar) and "SECELUFIN.MIX"
// (end section), one block "*SEC_MIX_<n>" per bar, read by lee_seccion_mixta_tipo_calculo with
// slab factor 1 (one girder, no halving). Before a bar's start section the engine's panel length
// LongitudPanel is set to the stiffener spacing of the bar's span × 100 (cm).
//
// ".FLX": the listing header (module 11, TituloProyecto, margin 5: 8 lines, 4 without a title),
// "", "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA", "", the bending head
// (escribe_cabecera_flexion_elu, unit "kN", 13 lines); then per bar six lines, numbers
// right-aligned with 2 decimals:
//   start 1  3 blanks; span (3) on the start line of the first bar of a span, else 3 blanks;
//            x (7); 3 blanks; "der"; Md metal (16); MrdMetNeg (13); Md min (11); MrdNeg (11);
//            MfrdNeg (11); 2 blanks; "+" or ""; " "; "*" or ""
//   start 2  3 blanks; MrdMetPos (45); Md max (11); MrdPos (11); MfrdPos (11); 2 blanks; "!" or ""
//   ""
//   end 1, end 2, ""  the same for the end section ("izq"), never with the span number
// Marks (m·t): "+" when MomentoMetal ≥ 0 and 1.35·MomentoMetal > MrdMetPos, or MomentoMetal < 0
// and 1.35·MomentoMetal < MrdMetNeg; "*" when Md min < MrdNeg; "!" when Md max > MrdPos. The
// flange-only moments Mfrd are listed and take part in no mark.

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/vanos_elu_bj.hpp"

class SalidaEstado;
class SalidaProgreso;

// Per-bar tables are TValoresBarraSeccion: [n][1] the value at the start section of bar n, [n][2]
// at its end section. Per-span values (span lengths, stiffener spacings, m) are TablaVanosEluBJ.

// The six ultimate moments (m·t) of the start and end section of bars 1 .. vanos × divisor;
// nothing when that product is 0 or less. Per section, the stress state cleared before each:
//   MrdMetPos, MrdMetNeg   the steel parts alone, sagging / hogging;
//   MrdPos, MrdNeg         staged: MomentoMetal − MomentoLosaInf on the steel parts (equilibrium
//                          search), then MomentoLosaInf on the cracked section (steel and
//                          bottom slab), then every part active;
//   MfrdPos, MfrdNeg       the same with the webs switched off at each stage (the flanges alone).
// Status "Calculando flector último... BARRA: <n>   inicio" / "   fin" in `barra` (the main
// window's status bar when nullptr); the engine's result block goes to `memo` (nowhere when
// nullptr). A missing section block halts (lee_seccion_mixta_tipo_calculo).
void calcula_flector_ultimo_bj(int vanos, int divisor, const TablaVanosEluBJ& separacion,
                               const TValoresBarraSeccion& MomentoMetal, TValoresBarraSeccion& MrdMetPos,
                               TValoresBarraSeccion& MrdMetNeg, TValoresBarraSeccion& MrdPos,
                               TValoresBarraSeccion& MrdNeg, TValoresBarraSeccion& MfrdPos,
                               TValoresBarraSeccion& MfrdNeg, const TValoresBarraSeccion& MomentoLosaInf,
                               SalidaProgreso* memo = nullptr, SalidaEstado* barra = nullptr);

// Reads the spans and divisor of the job (lee_divisiones_tablero_bj), the Kalmor2 My table
// CarpetaKalmor + "/ZIR.$SG/" + NombreObra + "tab.$KM/!GTELU.005" (12 head lines skipped; per
// bar 7 lines: 1 Md min of the start section, 7th field; 2 Md max, 5th field; 4 and 5 the same
// for the end section) and writes BaseObra + ".FLX". A value that is not a number halts with
// "Error en lectura de archivo Kalmor2" + the table's path; a table that cannot be opened or a
// listing that cannot be created halts with its message.
void comprueba_flexion_elu_bj(const TablaVanosEluBJ& longitudes, const TValoresBarraSeccion& MomentoMetal,
                              const TValoresBarraSeccion& MrdMetPos, const TValoresBarraSeccion& MrdMetNeg,
                              const TValoresBarraSeccion& MrdPos, const TValoresBarraSeccion& MrdNeg,
                              const TValoresBarraSeccion& MfrdPos, const TValoresBarraSeccion& MfrdNeg);

// Reads BaseObra + ".FLX" back for bars 1 .. vanos × divisor, skipping its head (24 lines with a
// TituloProyecto, 20 without): per section Md metal (as listed, 13.5·MomentoMetal), MrdMetNeg,
// MrdNeg, MfrdNeg, MrdMetPos, MrdPos, MfrdPos, and the design moments into MdInicio (start
// section) and MdFin (end section), [1] the maximum and [2] the minimum. With `divide` every value
// is divided by 10 (m·t), without it the values stay as listed (kN). A listing that cannot be
// opened shows "ELU Flexión no calculado" and leaves every table untouched (no stop); a malformed
// number ends the request with the text file's I/O error.
void lee_flexion_elu_bj(int vanos, int divisor, TValoresBarraSeccion& MdMetal, TValoresBarraSeccion& MrdMetNeg,
                        TValoresBarraSeccion& MdInicio, TValoresBarraSeccion& MdFin, TValoresBarraSeccion& MrdNeg,
                        TValoresBarraSeccion& MfrdNeg, TValoresBarraSeccion& MrdMetPos, TValoresBarraSeccion& MrdPos,
                        TValoresBarraSeccion& MfrdPos, bool divide);
