#pragma once
// The pier programs' writers of the CDL drawing script: the script's frame (PROMPT and VIEW lines
// at the start, AUTO and REDRAW at the end), the TEXT, LINE, CIRCLE, POINT and LEADER lines, the
// run's default attributes, the dimension tick and the drawn length of a text. Both pier programs
// write through these; where they write differently, the run setting (programa_pilas.hpp) picks
// the form:
//  - PROMPT line: "Obra: " + ArchivoDatos (geometry) or + BaseObra (reinforcement), in the
//    host's form (ruta_pantalla), as the CAD shows it to the user;
//  - TEXT line: the geometry program writes a text holding "í" as the deck drawings do
//    (escritor_cdl.hpp: back-quoted, its first two "í" as "Ø", 0 in the fourth integer field) and
//    any other text between double quotes with Entero9 in that field; the reinforcement program
//    writes every text between double quotes ("í" kept, a comma kept) with Entero9;
//  - in both, the quoted texts (the PROMPT line's too) as texto_campo_cdl gives them: a quote
//    inside a text would break its line, so a double quote is written '' and a back quote ';
//  - exact decimal ties of the fixed form: away from zero (geometry), to even (reinforcement).
// The geometry program's LINE and CIRCLE lines are the deck writer's own.
//
// Lines: the command word, a blank, then the fields separated by commas without blanks; reals in
// fixed form with 4 decimals and no padding ("0.1800", "-12.5000"), integers in plain decimal.
// Coordinates in drawing units (metres), angles of texts in degrees, of the tick in radians.
// Texts are short strings: a text longer than 255 characters is cut to them.
// The caller owns the open script and the attribute record; only the tick changes the record.
// A failing write throws ErrorES (the run ends with its message); nothing is retried.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Creates (replacing) base + ".cdl" (lower-case extension) and writes the PROMPT and VIEW lines;
// the drivers pass BaseObra + "P" (geometry) or "A" (reinforcement) + the pier's number. A file
// that cannot be created throws ErrorES with its error number.
void abre_archivo_cdl_pilas(const std::string& base, TArchivoTexto& f);
// Writes "AUTO" and "REDRAW" and closes the script.
void cierra_archivo_cdl_pilas(TArchivoTexto& f);

// "TEXT x,y,"text",R1,R2,R3,I1,I2,I3,I9,I5,I6,I7" (see above for "í").
void escribe_texto_cdl_pilas(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib,
                             double x, double y);
// "LINE x1,y1,z1,x2,y2,z2,I2,I3,I4,I5,I6,I7,I8".
void escribe_linea_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                             double z1, double x2, double y2, double z2);
// "CIRCLE x,y,z,R6,I1,…,I8" (the caller sets the radius Radio first).
void escribe_circulo_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                               double z);
// "POINT x,y,z,I2,I3,I5,I6,I7" (no line type).
void escribe_punto_cdl_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z);
// "LEADER x1,y1,x2,y2,R4,R5,I1,I2,I3,I4,,I5,I6,I7" with R4 and R5 as the record holds them.
void escribe_directriz_cdl_geopil(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1,
                                  double x2, double y2);

// The pen of a pier drawing: colour (Entero2) and the seventh attribute (Entero7), which the pier
// drawings always set together.
void fija_color_pilas(Reg_AtribDXF& atrib, int color);

// The run's defaults: integers 0,1,1,1,0,0,1,0,-3,0; reals 0 (angle), 0.18 (height), 1.0 (width
// factor), 0 for the other five; the layer name untouched.
void inicializa_atributos_pilas(Reg_AtribDXF& atrib);

// The dimension tick at (x, y), angle in radians: a stroke along the dimension in colour 1 and a
// slash in colour 5, of half lengths 0.3 and 0.06 (scale 2: 0.15, 0.03; scale 3: 0.075, 0.03).
// Leaves Entero2 = Entero7 = 5 in the record.
void dibuja_marca_cota_geopil(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                              double angulo, int escala);

// Drawn length of a text on the drawing: its characters (not bytes) times the height times the
// width factor; 0 for an empty text. Callers centre a text by starting it half this length
// before the centre point.
double ancho_texto_pilas(const Reg_AtribDXF& atrib, const std::string& texto);
// The same for an integer's decimal text and for a real written with `decimales` decimals and no
// leading blanks.
double longitud_texto_entero(const Reg_AtribDXF& atrib, int valor);
double longitud_texto_real(const Reg_AtribDXF& atrib, int decimales, double valor);
