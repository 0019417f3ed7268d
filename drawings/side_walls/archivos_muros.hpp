#pragma once
// The files that leave a side-wall run besides the reinforcement chain: the DXF drawings, the
// formwork element files and the point list files.
//
// Names are the job base (BaseObra, which already holds the project folder) followed by the
// wall number in plain decimal and a suffix, without separators:
//   - entity file  base + n + "izq.tmf" / "izq2d.tmf" / "der.tmf" / "der2d.tmf": DXF entity
//     groups, one value a line, no header and no closing groups;
//   - drawing      base + n + "izq.dxf" (and so on): the header of the DXF settings
//     (escribe_cabecera_dxf), the entity file's lines in order, "0" "ENDSEC" "0" "EOF";
//   - point list   base + "_l" + n + ".pto" (left) or base + "_r" + n + ".pto" (right): 2000
//     lines "%5d,%20.3f,%20.3f", point i of tabla_puntos_muro on line i (z is not written);
//   - element file ".a" (created by the driver): the header lines of the DXF settings' Memo1,
//     then one polygon formwork element per 3D wall, laid out as below.
//
// Element layout, one item a line, numbers right-aligned in 10 columns with "." as separator:
//   "Creado por Tolvex"
//   "// Start Element 235 Schalung für Polygonverlegung"   ("ü" is byte 0xFC in the file)
//   "    235.000000"
//   N (5 decimals), 0, 0, 1 (integers), l, m (3 decimals)
//   the first outline: its m points;
//   (C - 1)·m side faces: R (3 decimals), then the points a, b, b + 1 - w, a + 1 - w;
//   the last outline: m (3 decimals), then its m points.
// With F the point before the first outline, L the last point, C outlines and R points per side
// face: m = (L - F) / C, l = (C - 1)·m + 2 faces, N = (3R + 1)·(l - 2) + 2 + 2·(3m + 1); for side
// face j (1-based) a = F + j, b = a + m, w = 10 when j is a multiple of 10, else 0 (the
// tenth point of an outline closes back to its first). A point is three lines, x, y, z:
//   x - 260000 (4 decimals), "     x" in 10 columns, the index in 10 columns;
//   y - 4800000 and "     y" alike; z unchanged and "     z".
// The DXF lines drawn along the side faces use the table's coordinates without the shifts.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// Builds the drawings of wall n that `modo` draws (left 101, 103, 104: "izq" for the
// three-dimensional modes 101 and 103, then "izq2d" for the modes with sections 101 and 104;
// right 102, 105, 106 likewise with "der", "der2d"; any other mode: nothing; a drawing of a step
// the mode does not run is left as an earlier run wrote it) from their entity files, and
// deletes each entity file once copied. An empty entity file gives a drawing with an empty
// ENTITIES section. An entity file that cannot be opened: the warning "File access error;
// Asignando Archivo izq.tmf" (or "izq2d.tmf", "der.tmf", "der2d.tmf"), then the run ends with
// ErrorES and that drawing is not touched. A drawing that fails while written is removed.
void ensambla_dxf_muros_estribo(int n, int modo);

// Writes the Allplan header lines of the DXF settings (AjustesDXF.Memo1) into the open element
// file: every line but the last (the closing marker "CABECERA_ALLPLAN_FIN"); nothing when the
// memo holds fewer than two lines.
void copia_cabecera_allplan(TArchivoTexto& elemento);

// Writes one polygon formwork element of the points F+1 .. L of `puntos` (C outlines of (L - F)/C
// points, R points per side face) into the open element file `elemento`, and draws the side edges
// of each side face (a to b, a + 1 - w to b + 1 - w) as DXF lines into the open entity file
// `entidades` with AtributosDXF. Sets the colour of AtributosDXF to 4 first, for these and the
// later entities; with C <= 2 (a wall of one piece) it writes nothing else. The point indices
// must lie in 1..2000 and C must divide L - F; otherwise the request ends (ErrorRango /
// ErrorCalculo) before anything is written.
void escribe_elemento_encofrado(TArchivoTexto& entidades, TArchivoTexto& elemento,
                                const puntos_muro& puntos, int L, int C, int F, double R);

// Write (replacing) the point list file of wall n of the left or right side: base + "_l" + n +
// ".pto" or base + "_r" + n + ".pto". `carpeta` is not part of the name: the base already holds
// the project folder. A file that cannot be created ends the request after its message.
void escribe_puntos_pto_izq(const std::string& base, const std::string& carpeta,
                            const puntos_muro& puntos, int n);
void escribe_puntos_pto_der(const std::string& base, const std::string& carpeta,
                            const puntos_muro& puntos, int n);
