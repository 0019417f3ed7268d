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
// A distributed row is split into A = q·cos θ and B = q·sin θ. In global axes it is the load
// -(B·e + A·p/|p|) per metre on every bar, whatever its direction: e the unit vector of the row's
// axis, p the bar's direction d = end - start without its component along e (for a bar along e,
// the next axis: X for Z, Y for X, Z for Y). A positive value thus pushes towards the negative
// axis of its direction (θ = 90°); each local component is the part of that load along its axis
// (a positive local value pushes towards the negative local axis). In local axes: qx = A and qy
// (X, Y) or qz (Z) = B. A moment row (P, p, m) in local axes puts its values on the bar's moment
// pair of the direction; in global axes it acts about the global axis it names, on every bar as
// the same row in local axes on a bar along +X (whose axes are the global ones).
// Each bar of the range gets one load. Its stretch [a, a + c] is clipped at both ends of the bar,
// the values taken where the row's linear variation reaches them; a stretch beyond the bar's end
// or wholly before its start gives an empty entry (all zero), and so does a row of c ≤ 0.001
// (below). A row whose a or c is not a finite number, or whose a lies farther from a bar of its
// range than that bar's length, is refused. Rows without a type or direction letter, and rows
// that name bars the model does not have, are told too (one message a row) and load nothing.
//
// Listing: "Hipótesis <n>", the column header below, ".", then one line a load of every bar in
// bar order: bar number (5 characters) and load number (5), each followed by a blank; qx1 qy1 qz1
// qx2 qy2 qz2 mx1 my1 mz1 mx2 my2 mz2 (3 decimals in 7 characters, blanks between); " |i ", the
// start point of the loaded length xi yi zi, each followed by a blank; " |f ", the end point
// xf yf zf, a and c, blanks between (the points and lengths also 3 decimals in 7 characters).
// A load of c ≤ 0.001 has its twelve values set to zero and gets no line: it carries no force.
// After the loads, one line for each row that loads no bar (no bar named, a type or direction
// that gives no values, no length, no value, a stretch off every bar): "Fila <n> (<row>) no carga
// ninguna barra: <why>.", and the program's status line tells how many there were.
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
