#pragma once
// Run scripts of the frame program's file sets: "bat.bat" in the set's folder, one command a line
// (Windows-1252, CR LF, created with crea_archivo_zir, which halts on failure). Each line runs one
// module of the frame program on its input and output file: KMS on the structure KMS.INP, KMB on
// every load case, KML on the solution KML.INP, KMR on each result file KMR<n>.INP; the elevation
// set of a prestressed deck runs KMV too.
//
// With the seismic action the elevation set runs in two halves: "bat.bat" solves the static and
// the dynamic structure and ends with the messages that send the user to the dynamic module and
// then to "bat2.bat", which holds the result commands. CarpetaProyecto + "DIN.HIP" then receives
// one line: the first case number after the static cases and one case per vibration mode,
// caso_base_modos_km(n, DescensoApoyos) + NumeroValoresPropios + 1.

#include <string>

// Deck at infinite time: KMS, KMB, KML, KMR, KMR1, KMR2.
void escribe_bat_tablero(const std::string& carpeta);
// Serviceability: KMS, KMB, KML, KMR, KMR1 .. KMR4.
void escribe_bat_tablero_els(const std::string& carpeta);
// Load test: KMS, KMB, KML, KMR.
void escribe_bat_prueba_carga(const std::string& carpeta);
// Elevation: KMS, KMV (with prestressing families), KMB, KML; with `sismo` KMS1, KML1, DIN.HIP and
// the four lines of the pause, then "bat2.bat"; the results KMR, KMR1 .. KMR6, KMR8 and, with
// `sismo`, KMR7, KMR13, KMR14, KMR20, KMR21, KMR22, KMR12.
void escribe_bat_pilas(const std::string& carpeta, bool sismo);
