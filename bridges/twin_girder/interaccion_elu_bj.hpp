#pragma once
// Moment-shear interaction of the girders at the ultimate limit state: at both end sections of
// every bar four design situations of the worst girder (minimum and maximum shear with their
// concomitant moments, minimum and maximum moment with their concomitant shears) placed on the
// M-V diagram of the web-buckling model, their zone and utilisation factor, the listing ".ITR"
// and its reader.
//
// Bars, spans, sections and abscissas as in cortante_elu_bj.hpp. Resistances in t and m·t: VRd,
// VcRd (lee_cortante_elu_bj with divide), MrdPos/MrdNeg, MfrdPos/MfrdNeg (lee_flexion_elu_bj
// with divide). The diagram (clasifica_zona_interaccion, calcula_factor_interaccion of the
// composite checks) works on magnitudes; its boundary is M = Mrd up to V = 0.5 VcRd, the
// parabola M = Mrd - (Mrd - Mfrd)(2V/VcRd - 1)^2 up to V = VcRd, and the straight line from
// (Mfrd, VcRd) to (0, VRd).
//
// Tables read (12 head lines each, 7 lines a bar): CarpetaKalmor + "/ZIR.$SG/" + NombreObra +
// "tab.$KM/!GTELU.003" (Vz) and "!GTELU.005" (My). Minima line: Vz field 5, My field 7; maxima
// line: Vz field 3, My field 5. Situation 1/2: the Vz table's minima/maxima line (Vd = its Vz,
// Md = its My); situation 3/4: the My table's minima/maxima line (Md = its My, Vd = its Vz). A
// value that is not a number halts with "Error en lectura de archivo Kalmor2" + the path.
//
// ".ITR" (BaseObra + ".ITR"): the listing header (module 11, TituloProyecto, margin 5), "",
// "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA", "", the 21-line legend, then per bar and
// section the lines of situations 1 and 2, an empty line, 3 and 4, an empty line; one more
// empty line at the end. Values x 10 (kN, m·kN), signed as read, 2 decimals:
//   situation 1: 3 blanks, span (2) on the start of a span's first bar else 2 blanks, x (6),
//     " ", "der"/"izq", Vd (10); others: 3 blanks, Vd (22); then Md (11), VRd (10), VcRd (10),
//     Mrd (11), Mfrd (11), zone (3), factor (6), " * " when the factor exceeds 1 else 3 blanks
//     (a factor within 1e-9 of 1, a point on the boundary, is not marked). Mrd and Mfrd are
//     those chosen by the sign of Md (obten_resistencias_interaccion_bj), signed as stored.

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/vanos_elu_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

class SalidaEstado;

// Situations of a bar: 1 .. 4 the start section, 5 .. 8 the end section, in listing order.
constexpr int kSituacionesInteraccionBJ = 8;
using TZonasInteraccionBJ =
    TablaFija<TablaFija<int, 1, kMaxBarrasValorSeccion>, 1, kSituacionesInteraccionBJ>;
using TFactoresInteraccionBJ =
    TablaFija<TablaFija<double, 1, kMaxBarrasValorSeccion>, 1, kSituacionesInteraccionBJ>;

// The 21 legend lines of the listing head.
void escribe_leyenda_interaccion_bj(TArchivoTexto& f);

// The resistances of bar `barra` at its start (`inicio`) or end section for a design moment of
// sign `signo` (obten_signo): VRd, VcRd, and Mrd, Mfrd from MrdPos, MfrdPos (signo >= 0) or
// MrdNeg, MfrdNeg (signo < 0). A chosen Mfrd of exactly 0 shows "MFrd_red=0!".
void obten_resistencias_interaccion_bj(int barra, bool inicio, int signo,
                                       const TValoresBarraSeccion& VRd,
                                       const TValoresBarraSeccion& VcRd,
                                       const TValoresBarraSeccion& MrdPos,
                                       const TValoresBarraSeccion& MfrdPos,
                                       const TValoresBarraSeccion& MrdNeg,
                                       const TValoresBarraSeccion& MfrdNeg, double& vrd,
                                       double& vcrd, double& mrd, double& mfrd);

// The utilisation factor of (M, V) (magnitudes) on the diagram: calcula_factor_interaccion, but
// with Mfrd = 0 and M > 0 ("¡Mfr_r=0!" shown) the ray meets the rest of the boundary: the
// plateau M = Mrd or the parabola, which then runs from (Mrd, 0.5 VcRd) to (0, VcRd); only M = 0
// reaches the straight line. A ray that meets no boundary (Mrd = 0, VcRd = 0) gives
// kCoefFueraDiagrama.
double calcula_factor_interaccion_bj(double m, double v, double mfrd, double mrd, double vcrd,
                                     double vrd);

// Reads the job's spans and divisions and both tables and writes ".ITR"; `longitudes` are the
// span lengths (m). Status "Calculando diagramas de interacción" in `barra_accion`.
void comprueba_interaccion_elu_bj(const TablaVanosEluBJ& longitudes,
                                  const TValoresBarraSeccion& VRd,
                                  const TValoresBarraSeccion& VcRd,
                                  const TValoresBarraSeccion& MrdNeg,
                                  const TValoresBarraSeccion& MfrdNeg,
                                  const TValoresBarraSeccion& MrdPos,
                                  const TValoresBarraSeccion& MfrdPos,
                                  SalidaEstado* barra_accion = nullptr);

// Reads ".ITR" back: zonas[k][n] and factores[k][n] of situation k (1 .. 8) of bar n, the zone
// and the factor of each data line (the last two values before an optional "*"). No listing:
// "ELU no calculado" and the request halts; a value that is not a number halts with
// "Error al leer de archivo <BaseObra>.ITR".
void lee_interaccion_elu_bj(int vanos, int divisiones, TZonasInteraccionBJ& zonas,
                            TFactoresInteraccionBJ& factores);
