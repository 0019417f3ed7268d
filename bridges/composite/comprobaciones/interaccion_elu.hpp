#pragma once
// Torsion, shear and bending together at the ultimate limit state, at both end sections of every
// calculation point (puntos_calculo.hpp): for the MIN and the MAX line of three envelopes of the
// frame program (torsion, shear, bending, each line with its concomitant values) the shear and
// bending resistances are reduced for the line's torsion and the point (|My|, |Vz|) is placed on
// the section's M–V interaction diagram: its zone and its utilisation along the ray from the
// origin.
//
// Units: m·t for moments and torsion, t for shears, m for the torsion arm, cm²/m for the torsion
// reinforcement. The diagram works on magnitudes (M ≥ 0, V ≥ 0); it is bounded by
//   the straight line from (0, Vrd) to (Mfrd, Vcr);
//   the parabola M = Mfrd + (Mrd − Mfrd)·(1 − (2V/Vcr − 1)²) from (Mfrd, Vcr) to (Mrd, 0.5·Vcr);
//   the vertical M = Mrd from (Mrd, 0.5·Vcr) down to (Mrd, 0).
// Zones: 1 V < 0.5·Vcr, M < Mfrd; 2 V < 0.5·Vcr, Mfrd ≤ M < Mrd; 3 0.5·Vcr ≤ V < Vcr, M < Mfrd;
// 4 inside the parabolic stretch; 5 between Vcr and the straight line, M < Mfrd; −5 outside.
//
// A point whose reduced resistances do not exist lies outside the diagram: zone −5, factor
// kCoefFueraDiagrama, and its listing line says why after the factor (kMarcaTorsionExcesiva,
// kMarcaMfrdNulo). That is a torsion above TrdFlexion (no bending resistance is left) and, for a
// moment above 0, a reduced Mfrd of 0 (the diagram has no straight stretch to measure against).
//
// Tables read (abre_tabla_kalmor, 12 head lines, then 7 lines a point, a side at a time with
// lee_lado_envolvente_kalmor): torsion "TAB.$KM\!GINT.004", shear "TAB.$KM\!GINT.003", bending
// "TAB.$KM\!GINT.005"; they must list the same points in the same order. The web file
// CarpetaProyecto + "Almas.Dat" as for the web shear (lee_almas_seccion). The envelope values
// enter as the tables give them. Per point and side: VrdAlma, VcrdAlma (per web), MrdMixtaPos,
// MrdMixtaNeg, MfrdPos, MfrdNeg, TrdSeccion, TrdFlexion, BrazoTorsionAlmas, AtTorsion,
// AlhTorsion.
//
// Files written (BaseObra + suffix, lines ended by CR LF):
//   ".ITR"  the listing header (module 10, margin 5, TituloProyecto), the interaction head, then
//           per point the "der" and then the "izq" side, each three passes (torsion, shear,
//           bending) of four lines; right-aligned numbers, reals with 2 decimals:
//             1  3 blanks; torsion pass: span (2) on "der" of a span's first point else 2 blanks,
//                x (6), " ", "der"/"izq", T (9); other passes: T (21); then V (8), M (9),
//                Vrd (8), Vcr (8), Mrd (9), Mfrd (9), zone (3), factor (6)   — the MIN line
//             2  3 blanks; T (21); then as line 1                            — the MAX line
//             3  3 blanks; TrdSeccion (46); m1; m2; torsion pass: AtTorsion (33), AlhTorsion (6)
//             4  empty
//           T, V, M signed as in the table; Vrd, Vcr, Mrd, Mfrd the reduced values; m1 "!" when
//           |T| of the MIN line > TrdSeccion, m2 "*" for the MAX line, else one blank each. The
//           listing ends with one empty line.
//   ".ITR.DPL"  "[x,InterTd,InterVd,InterMd,InterMax,LimInter,0.00]", then per side the deck
//           abscissa (10, 2) and, one blank before each, the larger factor of the torsion, the
//           shear and the bending pass and the largest of the three (10, 2), then
//           "    1.00   0.00".
//   ".TOR.DPL"  "[x,Td,TRd kNm]", then per side the abscissa (10, 2), the larger |T| of the
//           torsion pass and TrdSeccion, × 10 (kN·m), each (12, 2) after one blank.
// The envelopes are left holding the bending table.

#include <string>

#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "common/salida_estado.hpp"

// The factor of a point outside the diagram that has no boundary to be measured against.
inline constexpr double kCoefFueraDiagrama = 99.99;
// What follows the factor on a listing line of such a point.
inline constexpr const char* kMarcaTorsionExcesiva = "  Fuera: T > Trd flexión";
inline constexpr const char* kMarcaMfrdNulo = "  Fuera: Mfrd = 0";

// The shear and bending resistances of a side of point n reduced for a torsion of magnitude T,
// with `almas` webs; `signo` is the sign of the design moment (1, 0 or −1, obten_signo):
//   Vrd = almas·VrdAlma − T/BrazoTorsionAlmas      Vcr = almas·VcrdAlma − T/BrazoTorsionAlmas
//   r = √(1 − (T/TrdFlexion)²)
//   Mrd = r·MrdMixtaPos, Mfrd = r·MfrdPos (signo 1 or 0); r·MrdMixtaNeg, r·MfrdNeg (signo −1).
// T = 0 reduces nothing. When T exceeds TrdFlexion no bending resistance is left: Mrd = Mfrd = 0
// and the result is false (true otherwise). A reduced Mfrd of exactly 0 otherwise shows
// "MFrd_red=0!".
bool calcula_resistencias_reducidas_torsion(int n, LadoPunto lado, int signo, int almas,
                                            double torsion, double& vrd, double& vcr, double& mrd,
                                            double& mfrd);

// The zone of (M, V) on the diagram of Mfrd, Mrd, Vcr, Vrd (all magnitudes); Vcr above Vrd (the
// governing ultimate shear may be the code's web contribution, below Vcr) counts as Vrd here and
// in calcula_factor_interaccion, so that no shear above Vrd passes:
//   M < Mfrd:  1 when V < 0.5·Vcr; else 3 when V < Vcr; else 5 when
//              V < Vcr + (Vrd − Vcr)·(Mfrd − M)/Mfrd; else −5.
//   M ≥ Mfrd: −5 when M ≥ Mrd; else 2 when V < 0.5·Vcr; else 4 when
//              M < Mfrd + (1 − (2V/Vcr − 1)²)·(Mrd − Mfrd); else −5.
int clasifica_zona_interaccion(double m, double v, double mfrd, double mrd, double vcr,
                               double vrd);

// The utilisation of (M, V) (magnitudes): its distance from the origin over that of the boundary
// point on the same ray, above 1 outside the diagram. M ≤ 0: the boundary point is (0, Vrd).
// Otherwise, with s = V/M: s ≥ Vcr/Mfrd, the straight line (Mb = Vrd/(s + (Vrd − Vcr)/Mfrd));
// else s > 0.5·Vcr/Mrd, the parabola; else the vertical M = Mrd. The origin gives 0. A moment
// above 0 with Mfrd = 0 shows "¡Mfr_r=0!" and gives kCoefFueraDiagrama, and so does a ray whose
// boundary point is the origin itself (nothing resists along it).
double calcula_factor_interaccion(double m, double v, double mfrd, double mrd, double vcr,
                                  double vrd);

// The envelopes cleared, then the table of `tipo` read whole: 1 torsion "TAB.$KM\!GINT.004",
// 2 bending "TAB.$KM\!GINT.005", 3 shear "TAB.$KM\!GINT.003" (12 head lines skipped, P point
// blocks). Any other kind clears the envelopes and reads nothing.
void carga_envolvente_interaccion(int tipo);

// The check: status "Mensaje: Calculando diagramas de interacción." to `estado` (may be
// nullptr); writes ".ITR", ".ITR.DPL" and ".TOR.DPL". Failures as for the web shear
// (cortante_elu.hpp): a listing that cannot be created or a table that could not be opened
// throws ErrorES, a missing or headless web file or a web count not above 0 halts.
void comprueba_interaccion_elu_tablero(SalidaEstado* estado);

// Reads an existing ".ITR" back into ZonaInteraccion and CoefInteraccion, slots 1 .. 12 of each
// point in listing order: the head found by its line "   ELU: INTERACCION." (cabecera; halts when
// it is missing) and the 26 lines after it skipped; then per pass the zone and the factor of
// lines 1 and 2 from their 76th character, lines 3 and 4 skipped. No listing: the message
// "ELU no calculado" and nothing changes.
void lee_listado_interaccion_elu();
