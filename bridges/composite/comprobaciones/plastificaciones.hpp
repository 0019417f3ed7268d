#pragma once
// Local plastification at the serviceability limit state: for one combination (1 frequent, 2
// rare), one deck model (cracked or uncracked) and one time (0 end of construction, 1 infinite
// time), the summed stresses of the structural steel and of the concrete under the bending and
// the shear envelopes, listed together section by section, and the chart of the largest and the
// smallest steel comparison stress of each section against the band ±α·fy. The generation runs
// the eight cases and merges the four charts of each combination into one envelope.
//
// Units: stresses kg/cm2 in the listings, MPa in the charts (÷ kKgcm2PorMpa); abscissas m.
// α = 0.75 for combination 1 and 0.90 for combination 2; fy = FyAcero, read afresh from the data
// file by every run (lee_caracteristicas_materiales_posproceso).
//
// Names: listing BaseObra + model letter ("F" cracked, "N" uncracked) + ".P" + combination letter
// ("F" 1, "P" 2) + time letter ("0", "I"), e.g. "obraF.PF0"; its chart the same + ".DPL"; the
// envelope of a combination BaseObra + ".PF.DPL" / ".PP.DPL".
//
// Files read by a run (tablas_tensiones.hpp; 4 head lines each): steel My, steel Vz, concrete My,
// concrete Vz of the run's combination, model and time ("AEFRMYF0.RES", "AEFRVZF0.RES",
// "HMFRMYF0.RES", "HMFRVZF0.RES" for combination 1, cracked, time 0). Per section k = 1 .. 2P
// (start and end sections of every point) one block of each: the steel My MIN row gives the point
// number, a 5-character side label ("  ini": "der", else "izq"), a 5-character row label and the
// rest of the row as text S1; every other row is taken from its 16th character on (S2 the steel
// My MAX row; S3, S4 steel Vz; H1, H2 concrete My; H3, H4 concrete Vz); each block's empty line
// is skipped.
//
// Listing (no margin on the data lines): the listing header (TituloProyecto, module 10, margin 5),
// escribe_cabecera_plastificaciones_locales, then ten lines per section:
//   v (4) when j = 1 and the side is "der", else 4 blanks; x local (8, 2 decimals); "   "; side;
//   " Mmin"; S1  |  23 blanks, H1  |  "                   Mmax", S2  |  23 blanks, H2  |  ""
//   "                   Vmin", S3  |  23 blanks, H3  |  "                   Vmax", S4  |
//   23 blanks, H4  |  ""
// Chart: "[x,sMax,sMin MPa]", then per section the deck abscissa (10, 2), a blank, sMax (10, 3),
// a blank, sMin (10, 3), a blank, α·fy (10, 3) and −α·fy (10, 3) with no blank before it; sMax and
// sMin are calcula_maximo_minimo of the last two numbers of S1 .. S4 (the top and bottom
// comparison stresses). The start and end section of a point are charted at the two ends of its
// bar: 2P + 1 lines.
// Envelope: "[x,sMaxEnv,sMinEnv,sMaxLim,sMinLim MPa]", then per line of the four charts of the
// combination (uncracked 0, cracked 0, uncracked inf, cracked inf, line-aligned) x, the greatest
// sMax, the least sMin, sMaxLim and sMinLim, in the chart's widths; x and the limits come from the
// fourth chart.
//
// Failures: a summed file that cannot be opened, a malformed number (106), a file that ends early
// (100) or a steel row without two comparison stresses (106) throw ErrorES and leave the files as
// far as they were written (the chart its column line when a summed file is missing). A chart
// that cannot be created is reported by crea_archivo and its first write throws; the envelope's
// files are opened and created through the listing family (a failure halts).

#include <array>
#include <string>
#include <string_view>

#include "common/salida_estado.hpp"

// The listing name of a run: BaseObra + "F"/"N" + ".P" + "F" (combination 1) / "P" (2) / nothing
// (any other) + "0" (tiempo 0) / "I" (any other).
void obten_nombre_plastificaciones(int combinacion, int tiempo, bool fisurado, std::string& nombre);

// The last two numbers of a row: the blank-separated fields of `texto` (separa_campos) are
// scanned back from the last one over every field that is not a number to the last numeric
// field, which gives `segundo`; the field before it gives `primero`. False, and both unchanged,
// when there is no numeric field or the one before it is missing or not a number.
bool lee_dos_ultimos_reales(std::string_view texto, double& primero, double& segundo);

// maximo: the largest of −1 000 000 and the eight values; minimo: the smallest of 1 000 000 and
// the eight values.
void calcula_maximo_minimo(const std::array<double, 8>& valores, double& maximo, double& minimo);

// One run (combinacion 1 or 2, tiempo 0 or 1, the model): its listing and its chart.
void escribe_plastificaciones_locales(int combinacion, int tiempo, bool fisurado);

// The envelope BaseObra + ".P" + `combinacion` + ".DPL" of the four charts of a combination
// ('F' or 'P').
void genera_envolvente_plastificacion(char combinacion);

// Shows "Mensaje: Generando archivos de resultados de plastificaciones locales" in `estado`
// (nullptr: nowhere); runs combination 1 on the cracked model at t = 0, the uncracked at t = 0,
// the cracked at infinite time and the uncracked at infinite time, then its envelope 'F'; then the
// same for combination 2 and its envelope 'P'.
void genera_resultados_plastificaciones_locales(SalidaEstado* estado);
