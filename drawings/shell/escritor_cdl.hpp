#pragma once
// The CDL drawing-script writer of the deck drawings and deck schedules: a text file of drawing
// commands, one a line, that the drawing suite's translator turns into DXF (traductor_cdl.hpp).
//
// The script: "<BaseObra><part>.CDL", Windows-1252, every line ended by CR LF. First line
// "VIEW 1,1,0,0,0,1,0,0,0,1"; last two lines "AUTO" and "REDRAW"; between them drawing lines and
// "REM " comment lines that the drawing routines write around each drawn part ("REM SECCION-TIPO"
// ... "REM FINAL.SECCION-TIPO").
//
// Numbers, the same in every line kind:
//  - w1: fixed point, four decimals, no blanks (0.5 -> "0.5000", -12.34567 -> "-12.3457");
//  - w9: the same right-aligned in nine characters (12.5 -> "  12.5000"); a longer number takes
//    the room it needs (12345.5 -> "12345.5000");
//  - the point is the decimal separator whatever the locale; integers plain, "-" where negative;
//  - exact decimal ties round away from zero (the deck programs) or to even (the programs whose
//    drawings round that way pass Empate::AlPar); a negative value that rounds to zero keeps its
//    sign ("-0.0000"), as the other drawing writers of the shell do.
// Fields are separated by one comma and no blank, except where a template below shows blanks.
//
// The attribute record (entidades_dxf.hpp): Entero1 … Entero10 are the integers I1 … I10;
// AnguloTexto (R1, degrees), AlturaTexto (R2), FactorAncho (R3), Directriz1 (R4),
// Directriz2 (R5), Radio (R6), AnguloInicio (R7, degrees), AnguloFin (R8, degrees). The layer
// name is never written. The caller owns the record and sets it before each call; the writers
// change only what is said below.
//
// Line templates (x, y, z, R in w1 unless marked):
//   TEXT x,y,"text",R1,R2,R3,I1,I2,I3,0,I5,I6,I7
//   TEXT x,y,`text`,R1,R2,R3,I1,I2,I3,0,I5,I6,I7      (a text that held í, see escribe_texto_cdl)
//   LINE x1,y1,z1,x2,y2,z2,I2,I3,I4,I5,I6,I7,I8
//   CIRCLE x,y,z,R6,I1,I2,I3,I4,I5,I6,I7,I8
//   LEADER x1,y1,x2,y2,R4,R5,I1,I2,I3,I4,,I5,I6,I7   (an empty field between I4 and I5)
//   ARC x,y,z,R6,R7,R8,I1,I2,I3,I4,I5,I6,I7,I8       (escribe_arco_cdl of entidades_dxf.hpp)
// Spline block:                          Polyline block:
//   ARRAY SPLTMP [N] [2] = {                ARRAY PLNDAT [200]={
//   x(w9),y,        (every point but last)   x(w9),y,0.0000,
//   x(w9),y         (the last point)         x(w9),y,0.0000
//   }                                        }
//   SPLINE P2NN, SPLTMP, n , I10,I1,I2,I3,I4,I5,I6,I7,I8
//                                            POLYLINE n , PLNDAT,0.0100,1,1,1,I2,I3,I4,I5,I6,I7,I8
//
// Failures: every write that fails throws ErrorES (the run ends with the I/O error's message);
// the creators are described below. No routine keeps state between calls.

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/numeros.hpp"
#include "dxf/entidades_dxf.hpp"

// The two number forms of the script.
std::string real_cdl_w1(double x, Empate empate = Empate::LejosDeCero);
std::string real_cdl_w9(double x, Empate empate = Empate::LejosDeCero);

// The script's name: BaseObra + parte + ".CDL" ("-A1" gives "<BaseObra>-A1.CDL").
std::string nombre_archivo_cdl(const std::string& parte);

// Creates the script (replacing a file of that name) and writes the VIEW line. A file that cannot
// be created throws ErrorES with its error number: the drawing run ends with that message.
void abre_archivo_cdl(TArchivoTexto& f, const std::string& parte);
// The same name and VIEW line, created through crea_archivo: a file that cannot be created is
// reported in a message box and the routine returns with the file closed (the VIEW line is not
// written); the caller's first write then throws ErrorES 103.
void crea_fichero_cdl_tablero(TArchivoTexto& f, const std::string& parte);
// Writes "AUTO" and "REDRAW" and closes the script.
void cierra_archivo_cdl(TArchivoTexto& f);

// One part of a drawing program: its script opened by `abre` (abre_archivo_cdl or
// crea_fichero_cdl_tablero), drawn by `dibuja`, closed by cierra_archivo_cdl. When the drawing
// stops the run (an I/O error, a refused count), the script it was writing is removed before the
// stop goes on: an abandoned part leaves no half-written file, while the scripts of the parts
// closed before it stay. A script that could not be created is not touched.
void escribe_parte_cdl(const std::string& parte,
                       void (*abre)(TArchivoTexto&, const std::string&),
                       const std::function<void(TArchivoTexto&)>& dibuja);

// The comment lines around a drawn part: "REM " + marca and "REM FINAL." + marca.
void escribe_rem_cdl(TArchivoTexto& f, const std::string& marca);
void escribe_rem_final_cdl(TArchivoTexto& f, const std::string& marca);

// A text as the quoted field of a script line can hold it. The script has no escape: the
// translator ends a quoted field at either quote character, whichever opened it, and drops the
// quotes, so a text holding one would end its field early and push the line's other fields out
// of place (an odd count swallows the rest of the line). The texts the drawings take from a
// project (pier and section names, titles, bar descriptions, the job's path) are written with a
// double quote as two apostrophes ('') and a back quote as one apostrophe ('), the nearest
// characters the format can carry; every other character, a backslash included, stays as it is
// (the format gives it no meaning). Every writer of a quoted text (TEXT lines, the pier scripts'
// PROMPT line) writes it through here.
std::string texto_campo_cdl(const std::string& texto);

// One TEXT line at (x, y). A text without í is written between ,"…", ; otherwise its first two í
// become Ø (a third stays) and it is written between ,`…`, . The fourth integer field is always 0.
// Entero9 is set to 0 for a plain text and left at 0; a text with í leaves it as it was. The text
// goes through texto_campo_cdl.
void escribe_texto_cdl(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                       double y);
// One LINE line (the deck drawings pass z1 = z2 = 0); `empate` as for real_cdl_w1.
void escribe_linea_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double z1,
                       double x2, double y2, double z2, Empate empate = Empate::LejosDeCero);
// One CIRCLE line of radius Radio; `empate` as for real_cdl_w1.
void escribe_circulo_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                         Empate empate = Empate::LejosDeCero);
// Sets Directriz1 to 0.2, then one LEADER line from (x1, y1) to (x2, y2).
void escribe_directriz_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                           double y2);
// ARC lines: escribe_arco_cdl (entidades_dxf.hpp) writes the script's ARC line as it stands
// (radius Radio, angles AnguloInicio to AnguloFin); the deck drawings call it.

// Point k of a spline block of size n whose first number is `primero` (1 in every call): at the
// first number the ARRAY line (size n, or 2 for a block of one point) and the point; at k = n the
// last point, "}" and the SPLINE line (count k, or 2 for a block of one point, whose point then
// stands twice); in between the point. A point both first and last gets both.
void escribe_spline_cdl(TArchivoTexto& f, int primero, int k, double x, double y, int n,
                        Reg_AtribDXF& atrib);
// The same for a polyline: "ARRAY PLNDAT [200]={" whatever the size; POLYLINE count k (1 for a
// block of one point, whose point also stands twice).
void escribe_polilinea_cdl(TArchivoTexto& f, int primero, int k, double x, double y, int n,
                           Reg_AtribDXF& atrib);

// Largest number of points of a block written by the two helpers below.
inline constexpr int kPuntosBloqueCdl = 74;

// One point of a long spline, in blocks of at most 74 points. The caller numbers the path's
// points j = … t and keeps k, the point's number in the current block, incremented before each
// call. At k = 74 with more points to come the block closes at this point, which also opens the
// next block (k back to 1), so the curve stays continuous; the path's last point closes the last
// block with the count it holds.
void escribe_punto_spline_bloques(TArchivoTexto& f, int& k, int j, int t, double x, double y,
                                  Reg_AtribDXF& atrib);
// The same for a polyline.
void escribe_punto_polilinea_bloques(TArchivoTexto& f, int& k, int j, int t, double x, double y,
                                     Reg_AtribDXF& atrib);

// The Greek letter gamma at (x, y), about x - 0.07 to x + 0.06 and y to y + 0.31: four ARC lines
// and one LINE line with the caller's attributes; leaves the last arc's Radio and angles in the
// record.
void dibuja_letra_gamma_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);

// The text angle in degrees of an azimuth in grads (400 to the circle, clockwise from north):
// (500 - azimuth) * 0.9, less 360 when above 360 (azimuth 100 gives 360, not 0).
double convierte_acimut_a_grados(double acimut);
