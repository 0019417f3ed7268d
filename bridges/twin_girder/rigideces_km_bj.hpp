#pragma once
// Check of the bending stiffness EI that the external frame program used for the girders'
// cross-sections against the section tables the pre-processor wrote for the same model.
//
// Results files of the frame program: CarpetaKalmor + "/" + NombreObra + ".K4P/RES/KMS.OUT"
// (number 0, always read), then "KMS" + r + ".OUT" for r = 1, 2, ... while the file exists (the
// sequence stops at the first missing number). Of each file: line 9 is its title; after the line
// "Cross Section Properties" every section has a line holding its name, EI being its sixth
// blank-separated value. A section name is prefix + girder + "SEC" + section and is matched as a
// whole blank-delimited word, without regard to case.
//
// Models, in this order (the steel structure only with steel phases in the construction process):
//   "PC1VIGA"      BaseObra + ".SPI" (girder 1), ".SPD" (last girder), ".SPC" (others), column 5,
//                  modulus 100·Es;
//   "ELST0VIGA"    ".S0F", column 5 (girder 1), 8 (last girder, and a single girder), 11 (others),
//                  modulus 10·Ec;
//   "ELSTINFVIGA"  ".SFF", columns as above, 10·Ec/(1 + fi·chi);
//   "ELUVIGA"      ".ULF", columns as above, 10·Ec.
// Section j of a table is the (j + 5)-th line after "[SECCIONES]".
//
// Log lines (to `memo`): per file "   ", "*******" + title + "********", "   "; per section found
// "Archivo KMS<r>. Sección <S>: relación = <ratio 4:2>"; a section not in the file
// "Archivo KMS<r>. Sección <S>: no se encuentra en el archivo". A ratio above 2 or below 0.5
// (or not a number) shows "¡¡¡ATENCIÓN!!!  DATOS MAL CALCULADOS EN PROGRAMA KALMOR4. RIGIDEZ EI
// MAL EN SECCIÓN <S>".
//
// Failures: a missing file 0 is reported by abre_lectura and the I/O error ends the check; a
// missing "Cross Section Properties" or "[SECCIONES]" halts with "No se encontró <header> en
// <file>"; EI not a number halts with "Error al leer el valor de EI en la barra <S> en el archivo
// <F>", an inertia with "Error al leer la inercia del archivo <table> en sección <j>". Nothing is
// written to any file.

class SalidaProgreso;

// Runs the check for the job of ArchivoDatos; log lines go to `memo` (nowhere when null).
void comprueba_rigideces_km_bj(SalidaProgreso* memo = nullptr);
