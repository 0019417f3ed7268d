#pragma once
// The abutment drawing program: one run reads the abutment data of the job, draws the sheets of
// every abutment into an entity file and wraps it into the DXF drawing.
//
// Files of a run, each the job base (folder and job name without extension) and a suffix:
//   - entity file  base + "-PLA.tmf" (geometry) or base + "-PLAArm.tmf" (with reinforcement):
//     created empty, every entity writer appends to it while the abutments are drawn;
//   - drawing      base + "-Est.dxf" or base + "-EstArm.dxf": the DXF header of the DXF settings,
//     the entity file's lines in order, then "0" "ENDSEC" "0" "EOF". The geometry run deletes its
//     entity file afterwards; the reinforcement run keeps it beside the drawing;
//   - point files  base + "_" + k + ".pto", one an abutment (points 1 to 1500 of its sheets).
// Placement: the sheets of abutment k lie in a row at x = 0, 100, 200, 300, 400, 500 (drawing
// units, metres); the row of abutment 1 is at y = 0 and each further row 100 below.
// A failure to create or write the entity file or the drawing ends the run after its message;
// the half-written drawing and entity file of that run are removed (a drawing that could not even
// be created is left as it was). Every step writes a line to the menu memo.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"

// The drawing option of the abutment program (general arrangement), the only one it has.
inline constexpr int kOpcionPlanoEstribos = 101;

// Origin of the sheet being drawn (drawing units): origen_y is 0 for abutment 1 and 100 lower for
// each following one; origen_x is 0 at the start of each abutment. They keep the last run's
// values.
extern double origen_x;
extern double origen_y;

// The whole run: reads the data of the job `base_obra` (lee_datos_estribos), draws every abutment
// and writes the drawing; with `con_armadura` also the reinforcement of each abutment. The current
// folder becomes `carpeta_trabajo`. Ends with the memo line of the end of the process and the
// message "Se ha conluido la creación de Archivos DXF, ZOri8". The data set lives on the heap for
// the run only.
void crea_dxf_estribos(const std::string& base_obra, bool con_armadura,
                       const std::string& carpeta_trabajo);

// The files a run of `numero_estribos` abutments writes beside the job (the drawing, its entity
// file, the point files and, with the reinforcement, each abutment's detailing chain files): a
// run that fails once it has begun to draw gives each its former bytes back.
std::vector<std::string> salidas_estribos(const std::string& base_obra, bool con_armadura,
                                          int numero_estribos);

// Creates (or empties) base + parte + ".tmf" for writing; a failure ends the run after its
// message.
void crea_archivo_entidades_est(TArchivoTexto& f, const std::string& base,
                                const std::string& parte);
void cierra_archivo_entidades_est(TArchivoTexto& f);
// `parte` becomes "-PLA" for option 101; any other option leaves it unchanged.
void asigna_sufijo_pla(int opcion, std::string& parte);

// Draws the abutments 1 to `numero_estribos` into the open entity file, each from a copy of
// `datos` (nothing the sheets write reaches the caller's data set), and writes each abutment's
// point file. With `con_armadura` the reinforcement generator and the bar drawing follow the sheets
// of each abutment.
void dibuja_estribos(TArchivoTexto& entidades, const std::string& base_obra,
                     const std::string& carpeta_trabajo, bool con_armadura, int opcion,
                     int numero_estribos, const DatosEstribos& datos);

// The sheets of abutment k at the origin (x0, y0), on `copia`, the drawing's copy of the data set
// for this abutment (the sheets write into it for the sheets that follow). First the skew: with no
// diaphragm line at the abutment's deck section the cosine is 1 (and the skew fields of
// re1[k] and geometria[k] become cos 1, sin 0); with one and the forced skew of the data window,
// the angle typed for abutment 1 (k = 1) or abutment 2 (any other k), in radians; otherwise
// 100 - (azimut - orientacion) grads of the section.
void dibuja_geometria_estribo(TArchivoTexto& entidades, int opcion, bool con_armadura, int k,
                              double x0, double y0, const std::string& carpeta_trabajo,
                              DatosEstribos& copia);

// After the sheets of abutment k: the lower width Bi of an EAB or SAB body, as the sheets settled
// it in their copy `hojas`, goes into `dibujo`, the copy the reinforcement generator works on;
// any other body keeps its own.
void toma_ancho_inferior_hojas_est(int k, const DatosEstribos& hojas, DatosEstribos& dibujo);

// Builds base + "-Est.dxf" from base + "-PLA.tmf" and deletes the entity file.
void completa_dxf_geometria_est(const std::string& base);
// Builds base + "-EstArm.dxf" from base + "-PLAArm.tmf" and keeps the entity file.
void completa_dxf_armadura_est(const std::string& base);

// Puts the abutment program into the menu's driver table (ConductoresPlanos.crea_dxf_estribos).
void instala_programa_estribos();
