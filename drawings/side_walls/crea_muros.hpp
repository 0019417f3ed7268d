#pragma once
// The abutment side-wall program's run: the menu's "Geometría y Armado de Muros" entries call
// crea_muros_estribo with a mode, and the run visits the walls of **ESTRIBOS one by one.
//
// For each wall the user confirms (Yes/No questions through the ui services) the run takes its
// geometry from the walls program's listings (base + n + "m.geo" ...) or from **GEOMETRIA_MUROS,
// its reinforcement from the proposal file (base + n + "m.pra") or from
// **ASIGNACION_ARMADURA_TIPO_A_MURO, and its cover from **RECUBRIMIENTO; a missing file or block
// is told by its check. Without its geometry a wall cannot be drawn: the run ends there (Detencion,
// naming the file and the block or program that gives it); a missing reinforcement or cover skips
// only that reading step (a 3D drawing needs neither). Then it creates the side's files that
// the mode fills (3D entity file and element file with the Allplan header for the 3D step, 2D
// entity file for the sections), draws the 3D model and/or the 2D sections as the mode asks,
// writes the side's point list file, and assembles the side's DXF drawings of those steps (the
// drawings and element file of a step the mode does not run stay as an earlier run left them):
//
//   mode  side   3D  2D     files of wall n (base = BaseObra)
//   101   left   yes yes    base + n + "izq.tmf", "izq2d.tmf", "l.a" -> "izq.dxf", "izq2d.dxf";
//   103   left   yes no                     point list base + "_l" + n + ".pto"
//   104   left   no  yes
//   102   right  yes yes    base + n + "der.tmf", "der2d.tmf", "r.a" -> "der.dxf", "der2d.dxf";
//   105   right  yes no                     point list base + "_r" + n + ".pto"
//   106   right  no  yes
//
// Only the run's side is written: the other side's point list files are left as they are. A file
// that cannot be created is told ("File access error; Asignando Archivo l.tmf" ...), the wall's
// partial files are removed and the run ends. An input/output or conversion error of a builder
// ends the run; the wall's entity files are then removed. A run that ends early leaves the
// removal of its other files to the caller (the menu's run wrapper).
//
// The wall count is the second line of **ESTRIBOS (the first is the abutment count, all that the
// abutment program reads): a missing block or a count out of 1..50 ends the run before any wall,
// after "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos". Once every wall asked for
// is drawn, one box "Se ha concluido satisfactoriamente" closes the run (none when no wall was).

#include <string>

// Runs the side-wall program: `base` is the base of every file name (BaseObra), `carpeta_planos`
// the drawings folder handed to the point list writers; the project folder and `texto` are not
// used. A mode other than 101..106 does nothing. Ends the request (Detencion) as told above.
void crea_muros_estribo(const std::string& base, const std::string& carpeta_proyecto,
                        const std::string& texto, const std::string& carpeta_planos, int modo);

// Puts crea_muros_estribo into the drawing suite's table of drivers (the menu calls it there).
void instala_programa_muros();
