#pragma once
// Readers of the section file (".sec"/".SEC"): the object reader TSeccion::LeeArchivoSec (declared
// with the class in section/seccion.hpp) and the two procedural readers of the older programs and
// of the section engine.
//
// Section file, line by line (numbers with the point as decimal separator):
//   any lines (the writers put a title such as "Zeb 3.0")
//   **SECCION
//   <name: the whole line>
//   <type: its first 4 characters>
//   <number of parts> <comment>
//   per part:
//     <kind letter> <ysup or bar diameter> [c1-b1-c2-e1-bt-eInt1-<code>]   (plate values in mm)
//     <n> <secondary letter> <factor>
//     <geometry lines of the kind>   (an outline given point by point, "X" or "H", that the file
//                                      leaves open is closed on its first point)
//     <predef_eps> <predef_curv> [<label>|<group>]
//     <material> [<extra word>]     (the extra word, "X" when absent, is the member's family:
//                                      "I" an I profile, "T" a tube, for the fire section factor)
//   <seven reals>
//   <integer> <seven 0/1 switches> <real>
//   optional blocks, among them "[CERCOS mm m]" (links).
//
// After the parts, a "Gen" or "Cir" section (z upwards in the file) is turned over, and its y
// origin moves to the highest fibre (in the object reader not for the types "PDef" and "Pten", nor
// while ConservaAbscisas is set): every part moves alike, holes and bars of every kind included.
// The object reader notes these moves, and its centring, in the object's origen_puntos, with
// which its writer (section/escritura_seccion.hpp) takes the points back to the file.
//
// Winding: a part adds its area when its points run counter-clockwise as drawn in the file (y to
// the right, z upwards in a "Gen" or "Cir" file, downwards in the others). The circles and rings
// the readers generate add their area in every type. A solid part run the other way is a hole by
// its winding, taken only whole inside a part that adds area: otherwise every reader refuses the
// file, naming it, the part and the mend (comprueba_contornos_seccion, contornos_seccion.hpp).
//
// Messages: every message of the readers names the file in the host's form and the cause; one
// that names the section gives its name line with every control byte as an escape
// (designa_seccion, section/contornos_seccion.hpp), so that no byte of that line cuts the text.
// A number that does not read ("INF", "1 a", a count beyond a whole number), wherever it stands
// (the part count, a part line, a point, a radius, the closing lines), is refused with a message
// that names what was read, the part, the section with its file and the line as it stands in the
// file (" . Linea: <line>"); the reading then halts. A line or a plate field of any length reads:
// the fields after those the reader takes (three of a line, seven of a plate field) are not split.
// A number of parts outside 0..50 is a range error whose text names the section and its file.

#include <string>

#include "section/registros.hpp"

// Whether a section of this type is given with z upwards in its file ("Gen" and "Cir"), so that
// the readers turn it over.
bool tipo_con_z_hacia_arriba(const std::string& tipo);

// When set, the object reader keeps the abscissas as read instead of moving the y origin to the
// highest fibre. Set by the programs' windows.
extern bool ConservaAbscisas;
// The reader's globals back to their start values (tests).
void reinicia_lectura_seccion();

// Reader of the older programs: carpeta + "\" + nombre + ".sec" into `sec`; the laws are shared by
// material name and read from carpeta_materiales. A missing file halts after
// "No se encuentra el archivo <path>" (a file that is there but cannot be opened, after the
// opener's code and cause); a missing header shows "Cabecera **SECCION no encontrada en <file>."
// and the reading goes on at the end of the file.
void lee_seccion_y_materiales(const std::string& carpeta, const std::string& carpeta_materiales,
                              const std::string& nombre, seccion& sec, ecuaciones& leyes);

// The section engine's twin of the reader above: the same lines, opened with the plain opener
// (a missing file ends the request with the I/O error after the opener's dialog), the header
// search logged to "QVdc.LOG" in the current folder, the part line read as its first character
// and a number.
void lee_seccion_y_materiales_qvdc(const std::string& carpeta,
                                   const std::string& carpeta_materiales,
                                   const std::string& nombre, seccion& sec, ecuaciones& leyes);
