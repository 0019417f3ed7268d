#pragma once
// The whole input of the frame program for a composite bridge: one folder per analysis inside
// R = CarpetaKalmor + "ZIR.$SG\", each holding its structure, load cases, solution file, result
// files and run script.
//
//   folder (R + NombreObra + …)   analysis (writer genera_archivos_km_…)
//   "TAB.$KM"                     deck at infinite time, ultimate state (…_tablero)
//   "PL.$KM", "S2.$KM", "S3.$KM"  elevation with the piers, kinds 0, 1, 2 (…_pilas)
//   "svf.$km", "svnf.$km"         deck, serviceability, cracked / uncracked (…_els)
//   "crf.$km", "crnf.$km"         load test, cracked / uncracked (…_prueba_carga)
// Folder names are matched without regard to case (common/ruta.hpp): "svf.$km" is the folder
// "svf.$KM" that crea_carpetas_resultados_km makes.
//
// Case numbers of each set (n spans, d bars a span, m the loaded spans, those not in
// VanosSinSobrecarga; s = 1 with a support settlement, else 0; case c is the file "kmb<c>.inp"):
//   deck        1 self-weight, 2 dummy, 3 dead load, 4 .. 2m + 3 distributed live load (two per
//               loaded span), 2m + 4 .. 8m + 3 vehicles (six per loaded span: at the first bar,
//               mid-span and the last bar, two cases each), 8m + 4 .. the settlements (s·(n + 1)),
//               then the two teflon cases
//   serviceab.  as the deck without 1 and 3; 8m + 4 temperature, 8m + 5 and 8m + 6 free, from
//               8m + 7 the settlements and then the teflon cases
//   elevation   1, 2, 3 as the deck; 4 .. 2n + 3 distributed live load of every span without
//               impact; 2n + 4 .. 4n + 5 vehicles (one position a span and one more at the end,
//               two cases each); 4n + 6 temperature, 4n + 7 free (the gradient), 4n + 8 rheology,
//               4n + 9 braking, 4n + 10 and 4n + 11 longitudinal and transverse wind, from 4n + 12
//               the settlements; the vibration modes follow (caso_base_modos_km)
//   load test   1 .. NumeroEstadosPrueba, one per state
// Each deck, elevation and serviceability set records in CasosEscritos (numeracion_km.hpp) the
// cases each hypothesis actually got, before its envelopes and result files are written, so that
// those name no case without a file: the teflon cases only when some support has a sliding
// bearing, none of the hypotheses a set does not write.
//
// Progress texts go to the main window's status bar as "Mensaje: <text>"; the status text of
// the elevation envelopes goes to the bar given to genera_modelos_km_zevu. Every file is written
// whole or the request stops with its writer's message (a missing block, an unreadable value, a
// file that cannot be created, for instance in a set folder that could not be made).

#include <string>

class SalidaEstado;

// The seismic switch of the job ("**CONSIDERA_SISMO"), read by genera_modelos_km_zevu.
extern bool ConsideraSismo;

// R + NombreObra + sufijo, e.g. carpeta_conjunto_km("TAB.$KM").
std::string carpeta_conjunto_km(const std::string& sufijo);

// Makes, passing over one that exists or cannot be made: the folder CarpetaKalmor itself,
// CarpetaKalmor + "ZIR.$SG", R + NombreObra + "tab.$KM", "pl.$KM", "svf.$KM", "crf.$KM",
// "svnf.$KM", "crnf.$KM", and CarpetaProyecto + NombreObra + "F.$VM" and "NF.$VM" (the deck's
// cracked and uncracked time-dependent models, whose writers do not make them). The section
// reading calls it; a file that later cannot be created in a missing folder stops with the
// message that names it.
void crea_carpetas_resultados_km();

// The four set writers. Each shows its progress text, makes its folder, reads the deck widths
// again (lee_anchos_tablero_re1), writes "kms.inp" of phase NumeroFases and then its files in the
// order of the table above. The bar-end sections are those the caller left in
// SeccionInicioBarra / SeccionFinBarra.
void genera_archivos_km_tablero();
void genera_archivos_km_els(bool fisurado);
// tipo 0, 1, 2: folders "PL", "S2", "S3". With the seismic action and SismoOpcionU the first
// seismic condition of supports 1 and n + 1 becomes (1, 0), (0, 1) or (0, 0) for the kinds 0, 1, 2
// (and stays so); with the seismic action the dynamic structure "kms1.inp" and the vibration
// files "kml1.inp" (and "kml2.inp" with SismoOpcionU) are written too.
void genera_archivos_km_pilas(int tipo, SalidaEstado* barra);
void genera_archivos_km_prueba_carga(bool fisurado);

// The driver: makes R; reads the load factors (lee_materiales_elu_els_zevu) and the deck's check
// combinations, fills the ultimate sections (calcula_secciones_elu_tablero) and writes the deck
// set; reads the factors and the special combinations and writes the elevation set of kind 0 and,
// with the seismic action and SismoOpcionU, kinds 1 and 2; reads the factors and the
// serviceability combinations; with the cracked effective sections writes the serviceability and
// the load-test sets cracked, then with the gross effective sections both uncracked. Reads
// ConsideraSismo first (and, when it is set, the seismic conditions of the supports with
// SismoOpcionU, lee_condiciones_apoyo_sismo) and sets NumeroFases to the phases of the
// construction process read before (steel, bottom-slab and deck-slab phases), so every structure
// file takes the definitive bearings.
void genera_modelos_km_zevu(SalidaEstado* barra);
