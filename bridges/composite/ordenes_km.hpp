#pragma once
// The command language of the frame program's input files, as this suite writes it, and the small
// writers the structure and load-case files share: the numbers of a command, the creation of a
// whole command file, the release line of a support and the choice of a support's releases, the
// selection line of result sections and the rotation of the plan setting-out.
//
// Command files. A file is a sequence of text lines in Windows-1252, each ended by CR LF:
//  - a line beginning "/" is a comment naming what follows;
//  - a block of commands ends with a line "E"; every file closes with an empty line and "E";
//  - a line ending " /" goes on in the next line.
// Numbers are fixed-point, right-aligned in at least w characters with d decimals, "(w, d)" in the
// comments (width 1 adds no blanks), or, where a comment says so, in exponent form: a blank or a
// minus sign, one digit, a point, fourteen digits, "E", the exponent's sign and four digits, 23
// characters in all (1.5 is " 1.50000000000000E+0000").
//
// Numbering of the deck model: D = DivisionesVano elements per span; element e = (s − 1)·D + p
// for position p = 1 .. D of span s; node (s − 1)·D + p' for p' = 1 .. D + 1; the pier of support
// line i is element 1000 + i in the static model and elements 10000 + 10·i + j (shaft j) in the
// dynamic one.
//
// Files are created with crea_archivo_zir (a file that cannot be created shows its message and
// halts) as carpeta + "\" + name, written whole and closed. A failure while writing (an I/O error,
// an index past a table: ErrorRango) removes the half-written file before it ends the request, so
// no file is left that looks complete and is not.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/tabla.hpp"

// ---- Numbers and files of the command language ------------------------------------------------

// x in fixed notation (ancho, decimales).
std::string numero_km(double x, int ancho, int decimales);
// x in the 23-character exponent form.
std::string exponente_km(double x);
// Creates carpeta + "\" + nombre (crea_archivo_zir), runs `escribe` on the open file and closes
// it; when `escribe` throws, the file is closed and removed and the exception goes on.
void escribe_archivo_km(const std::string& carpeta, const std::string& nombre,
                        const std::function<void(TArchivoTexto&)>& escribe);
// The close of every command file: an empty line and "E".
void cierra_ordenes_km(TArchivoTexto& f);

// ---- Support releases --------------------------------------------------------------------------

// Restraint marks of a support in the order X, Y, Z displacement, X, Y, Z rotation: 1 restrained,
// 0 released.
using CoaccionesApoyoKm = std::array<std::uint8_t, 6>;

// The six flags as marks (true: 1).
void asigna_coacciones_apoyo(bool vx, bool vy, bool vz, bool rx, bool ry, bool rz,
                             CoaccionesApoyoKm& marcas);

// One release line: nothing when all six marks are 1; otherwise "G ", then per released direction
// in the order of the marks " A V X ", " A V Y ", " A V Z ", " A R X ", " A R Y ", " A R Z " (the
// Y and Z displacements followed by the stiffness (1, 2) when it is not 0), " S ", the number and
// the end of the line.
void escribe_coacciones_apoyo_km(TArchivoTexto& f, const CoaccionesApoyoKm& marcas, int numero,
                                 double rigidez);

// Per-support tables of the bearings (those of TApoyosCpa), support lines 1 .. 45.
using TablaApoyosKm = TablaFija<double, 1, kMaxApoyos>;
using TablaNumeroApoyosKm = TablaFija<std::int32_t, 1, kMaxApoyos>;

// Shear stiffness (t/m) of the n bearings of a support: n·100·a·b/h/1000 for rectangular bearings
// (b not 0), n·100·(π·a²/4)/h/1000 for circular ones (b = 0); a, b and h in mm.
double rigidez_neoprenos_km(int n, double a, double b, double h);

// The release line of support line `apoyo` by its type (n its bearing count, r = 1 when n > 1):
//   type 0, 1: marks 1 0 0 0 0 r, the stiffness of its bearings on Y and Z
//   type 2:    1 0 0 0 0 r        type 3: 1 1 1 0 0 r        type 4: 1 1 0 0 0 r
//   type 5:    1 1 1 1 0 r        type 6: all restrained (no line)
// Any other type writes nothing. With `sismo` the support's CondicionesApoyoSismo restrain
// further: the first, when 1, restrains Z; the second, when 1, restrains Y. Written with
// escribe_coacciones_apoyo_km and `numero`.
void escribe_apoyo_km(TArchivoTexto& f, int apoyo, int tipo, const TablaApoyosKm& alturas,
                      const TablaApoyosKm& dimensiones_1, const TablaApoyosKm& dimensiones_2,
                      const TablaNumeroApoyosKm& numeros, bool sismo, int numero);

// ---- Selection of result sections and setting-out ----------------------------------------------

// Into an open file: "S I 2 S " (D even) or "S I 3 S " (D odd); per span its first, middle
// ((s − 1)·D + D div 2 + 1) and last elements, each followed by a blank, with " /", a new line and
// eight blanks after every fifth span but the last; with two spans or more " /", a new line and
// eight blanks, then the pier elements 1000 + i of the internal supports i = 2 .. spans, each
// followed by a blank and broken the same way after every i that is a multiple of 5 but not the
// last; the line is ended and an empty line follows.
void escribe_seleccion_secciones_km(TArchivoTexto& f);

using TablaReplanteoKm = TablaFija<double, 1, kMaxPuntosReplanteo>;
// Turns the vanos·divisiones + 1 setting-out points 1 .. vanos·divisiones + 1 of the two tables by
// `angulo` grads counter-clockwise about the origin (gira_punto), in place.
void gira_replanteo(int vanos, int divisiones, TablaReplanteoKm& x, TablaReplanteoKm& y,
                    double angulo);
