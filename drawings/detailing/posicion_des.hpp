#pragma once
// The head of one position of a cutting schedule (".des"): the block "#<position>" and its data
// line, third line of the block, split at blanks (PHI1 field 1, S1 field 2, N1 field 3, PHI2
// field 8, S2 field 9, N2 field 10).

#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"

// How the integer fields of the data line are read.
enum class EnterosPosicionDes {
  // PHI1 and N1 as plain decimal integers; PHI2 and N2 are left to the caller (kept 0).
  Decimales,
  // PHI1, N1, PHI2 and N2 all required, a real without fraction ("16.000") taken as well.
  AdmiteFraccionNula,
};

// The data line as read.
struct LineaDatosPosicion {
  std::string linea;  // the data line itself
  int nc = 0;
  TCampos campos;  // fields 1..nc
  int phi1 = 0;
  double s1 = 0.0;
  int n1 = 0;
  int phi2 = 0;
  double s2 = 0.0;
  int n2 = 0;
};

// What the reading came to.
enum class LecturaPosicionDes {
  Leida,         // the file is open on the line after the data line
  NoEncontrada,  // no block (memo line of the header check) or a schedule that does not open
                 // (silent)
  NoAbre,        // the schedule did not open for the reading (its open report)
  Formato,       // the data line has too few fields or its numbers do not read (format report)
};

// Checks that `ruta` holds "#<posicion>", opens it in `f`, finds the block and reads its data
// line into `d`. A missing block gives the memo line of the header check, or none when
// `avisa_falta` is false (for the callers that try every position an element may have). Only a Leida result leaves `f` open; at least ten fields are required, and PHI1,
// S1, N1 and S2 must read (with AdmiteFraccionNula PHI2 and N2 too), otherwise the format report
// of the detailing files, escribe_error_formato_menu(106, ruta).
LecturaPosicionDes lee_linea_datos_posicion(TArchivoTexto& f, const std::string& ruta,
                                            int posicion, LineaDatosPosicion& d,
                                            EnterosPosicionDes enteros =
                                                EnterosPosicionDes::Decimales,
                                            bool avisa_falta = true);

// Whether the cutting schedule `despiece` (its path without ".des") holds the block
// "#<posicion>"; false too when it does not open. Silent: no memo line, no pending I/O error.
bool despiece_tiene_posicion(const std::string& despiece, const std::string& posicion);

// An integer field as a plain decimal text, or a real without fraction ("16.000") within the
// range of an int. False (value untouched) otherwise.
bool convierte_entero_fraccion_nula(const std::string& campo, int& valor);
