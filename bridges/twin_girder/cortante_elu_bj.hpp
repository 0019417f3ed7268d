#pragma once
// Web shear of the girders at the ultimate limit state: the ultimate shear of one web at both end
// sections of every bar, the check against the shear envelope of the worst girder, its listing
// and chart file, and the reader of the listing.
//
// Bars n = 1 .. N, N = vanos x divisiones (at most 1290); span s = (n - 1) / D + 1, index in the
// span F = n mod D (D when 0); start section "der" at x = (F - 1) L_s / D, end section "izq" at
// x = F L_s / D. Per-bar values are TValoresBarraSeccion ([n][1] start, [n][2] end), in t per
// web; the listing and the chart file show kN (x 10).
//
// Sections: bar n is section n of CarpetaProyecto + "SECELUINI.MIX" (start) and
// "SECELUFIN.MIX" (end), read with lee_seccion_mixta_tipo_calculo; the engine's panel length
// LongitudPanel (cm) is the stiffener spacing of the bar's span x 100. VRd is the governing
// ultimate shear of calcula_cortante_ultimo_alma (it may be below VcRd + Vpost). The two end
// sections of the girder line anchor no tension field: Vpost = 0 and VRd = min(VRd, VcRd) there.
//
// Table read: CarpetaKalmor + "/ZIR.$SG/" + NombreObra + "tab.$KM/!GTELU.003" (12 head lines,
// then 7 lines a bar: start minima, start maxima, one line, end minima, end maxima, two lines;
// Vz is field 5 of a minima line and field 3 of a maxima line). A value that is not a number
// halts with "Error en lectura de archivo Kalmor2" followed by the table's path.
//
// ".COR" (BaseObra + ".COR"): the listing header (module 11, TituloProyecto, margin 5), "",
// "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA", "", the web-shear head with the unit "kN",
// then per bar and section two lines and an empty line, reals with 2 decimals:
//   1  3 blanks, span (3) on the start of a span's first bar else 3 blanks, x (8), 3 blanks,
//      "der"/"izq", Vd min (16), VRd (12), VcRd (12), Vpost (12), 5 blanks, "*" when
//      |Vd min| > VRd
//   2  3 blanks, Vd max (33), 17 blanks, 24 blanks and "!" when |Vd max| > VRd
// ".COR.DPL": "[x,Vd,VRd,VcRd,Vpost kN]", then one row a section: the abscissa from the start
// of the girder line (10, 2), max(|Vd min|, |Vd max|), VRd, VcRd, Vpost (each 12, 2, after one
// blank).

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/vanos_elu_bj.hpp"

class SalidaEstado;

// Fills VcRd, Vpost and VRd (t per web) of bars 1 .. vanos x divisiones; `separaciones` is the
// stiffener spacing of each span (m). Progress "Calculando cortante último... BARRA: <n>
// inicio" / "   fin" in `barra_accion` (null: the principal status bar). Nothing happens for
// an empty deck.
void calcula_cortante_ultimo_bj(int vanos, int divisiones, const TablaVanosEluBJ& separaciones,
                                TValoresBarraSeccion& VcRd, TValoresBarraSeccion& Vpost,
                                TValoresBarraSeccion& VRd, SalidaEstado* barra_accion = nullptr);

// Reads the job's spans and divisions and the Vz table and writes ".COR" and ".COR.DPL";
// `longitudes` are the span lengths (m). Status "Escribiendo archivo de resultados
// <BaseObra>.COR" in `barra_accion`.
void comprueba_cortante_elu_bj(const TablaVanosEluBJ& longitudes, const TValoresBarraSeccion& VRd,
                               const TValoresBarraSeccion& VcRd, const TValoresBarraSeccion& Vpost,
                               SalidaEstado* barra_accion = nullptr);

// Reads ".COR" back: per section the design shears (VdInicio / VdFin: [n][1] the maximum, [n][2]
// the minimum), VRd and VcRd; with `divide` every value / 10 (t), else as listed (kN). The
// values of a line are those after its "der"/"izq" (line 1) or its only value (line 2). No
// listing: "ELU Cortante no calculado" and the request halts; a value that is not a number halts
// with "Error al leer de archivo <BaseObra>.COR".
void lee_cortante_elu_bj(int vanos, int divisiones, TValoresBarraSeccion& VdInicio,
                         TValoresBarraSeccion& VdFin, TValoresBarraSeccion& VRd,
                         TValoresBarraSeccion& VcRd, bool divide);
