#pragma once
// The loads of a frame from a load-hypothesis file (".HIP", with its listing ".HIP.DAT") and the
// load table of the main window kept in the structure file (block "[CARGAS kN,m]").
//
// Hypothesis file. The table starts after the first line that contains "[Tipo|Dir|" and ends at
// the first line that contains "EOCab" or at the end of the file; empty lines are skipped. A row
// has six fields separated by "|" (blanks around them do not count):
//   1 type: "Q" or "q" distributed force; "P", "p" or "m" values on the moment pair of the
//     direction; any other letter loads nothing (its bars still get an empty load);
//   2 direction "X", "Y" or "Z" (either case);
//   3 axes "/" angle θ [degrees]: a first part beginning with "G" or "g" means global axes;
//     θ is 90 when absent or not a number;
//   4 a "/" c: start of the loaded length from each bar's first end and the loaded length [m]
//     (0 and -1 by default);
//   5 q1 "/" q2 [kN/m or kN·m/m] (0, and q2 = q1, by default);
//   6 i "a" j: the first and last bar numbers (from 1); j = i when absent; nothing is loaded when
//     i is not an integer or j < i.
// A distributed row is split into A = q·cos θ and B = q·sin θ. In global axes it is resolved on
// each bar's direction d = end - start against p, d with the component of the direction set to
// zero: γ = d·p / (|d|·|p|) (0 when |d|·|p| ≤ 1e-10, at most 1), σ = √(1 - γ²), for Z with the
// sign of dz (negative when dz ≤ 0). X or Y: qx = γA + σB, qy = γB + σA; Z: qx = γA + σB,
// qz = γB - σA. In local axes the same with γ = 1 and σ = 0: qx = A and qy (X, Y) or qz (Z) = B.
// Each bar of the range gets one load: all zero when a exceeds the bar's length L, otherwise
// with a, and c clipped to L - a when a + c passes the bar's end. Its type letter is not set.
// Rows without a type or direction letter, and rows that name bars the model does not have, are
// told (one message a row) and load nothing.
//
// Listing: "Hipótesis <n>", the column header below, ".", then one line a load of every bar in
// bar order: bar number (5 characters) and load number (5), each followed by a blank; qx1 qy1 qz1
// qx2 qy2 qz2 mx1 my1 mz1 mx2 my2 mz2 (3 decimals in 7 characters, blanks between); " |i ", the
// start point of the loaded length xi yi zi, each followed by a blank; " |f ", the end point
// xf yf zf, a and c, blanks between (the points and lengths also 3 decimals in 7 characters).
// A load of c ≤ 0.001 has its twelve values set to zero and gets no line: it carries no force.
//
// Load table block "[CARGAS kN,m]", ended by a line that contains "EOCab" or by the end of the
// file; one row a load, fields separated by blanks: "Carga n.", "Fila de Barras", "x [m]",
// "Tipo Carga", "P/M  o q1/m1 [kN,m]", "q2/m2 [kN,m]" (types "m" and "q"; "-" otherwise),
// "Angulo" ("P" and "q"), "L [m]" ("m" and "q"), "Global" ("G" or "L"); empty lines are
// skipped. The fields that a type does not use are left empty in the dataset. A number that its
// column cannot take ends the reading with the dataset's conversion error; the record being added
// is dropped.

#include <string>

inline constexpr const char* CabeceraTablaHipotesis = "[Tipo|Dir|";
inline constexpr const char* CabeceraCargasTabla = "[CARGAS kN,m]";
// Ends both tables (a line that contains it).
inline constexpr const char* FinTabla = "EOCab";

// Column header of the listing ".HIP.DAT".
inline constexpr const char* CabeceraListadoHipotesis =
    " Barra  #Crg   qx1     qy1    qz1      qx2     qy2    qz2     mx1     my1     mz1     mx2"
    "     my2      mz2        xi     yi      zi           xf      yf      zf     a      c";

// Below this loaded length [m] a load of a hypothesis carries no force and is not listed.
inline constexpr double LongitudCargadaMinima = 0.001;

// Message for a row of hypothesis file `archivo` that is not applied: its place in the table
// (from 1), its text and why.
std::string MensajeFilaHipotesis(const std::string& archivo, int fila, const std::string& texto,
                                 const std::string& motivo);
