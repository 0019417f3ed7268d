#pragma once
// The precast type-wall program's run: the menu's "Muros Tipo" group calls crea_muros_tipo with
// mode 100 (geometry) or 101 (reinforcement). The run reads the walls of "**MUROS" and, for every
// wall p, span s and panel entry j, sets out the span, reads the entry's panel type and draws its
// plan, front view, side views and sections E into the span's open entity file; in mode 100 the
// panel drawings annotate them, in mode 101 the reinforcement pipelines take over (the
// footing's for the span's first entry, then the wall's for every entry, with the wall number p
// naming the chain's files; armadura_murotipo.hpp). Each entry is drawn 50 drawing units below
// the previous one (the origin is never reset between spans). At
// the end of a span its entity file is wrapped into the span's DXF file:
//
//   mode 100   CarpetaProyecto + BaseObra + "M" + p + "T" + s + ".tmf" -> ... + ".dxf"
//   mode 101   CarpetaProyecto + BaseObra + "ArmM" + p + "T" + s + ".tmf" -> ... + ".dxf"
//
// Both files of a span live in the project folder (a separator is put after the folder when it
// has none), and the entity file is read back from where it was written.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"

// Reads the ten text heights from AjustesDXF; a text that is not a number ends the request with
// ErrorConversion (the heights read before it are kept).
void lee_alturas_texto_murotipo();

// The menu entry: runs calcula_muros_tipo with the same mode.
void crea_muros_tipo(int modo);

// The run (see above). Reports through the menu memo and message boxes, and ends with the box
// "Se ha concluido satisfactoriamente" only when every span was drawn. Any error ends the request
// without that box: no job chosen (the message "No se ha elegido ninguna obra para los muros
// tipo", the reason "no se ha elegido ninguna obra"), nothing to draw in "**MUROS" (Detencion
// naming the point file and why: no file, no block, no valid counts), a panel-type file or
// reinforcement block missing (the readers' Detencion), an entity file that cannot be created or
// closed (the warning box, then ErrorES naming it), and the input/output or conversion errors of
// the drawings, after the current entry's origin has been lowered.
void calcula_muros_tipo(int modo);

// Wraps the span's entity file `carpeta` + "\" + `nombre_tramo` + ".tmf" into the DXF file
// CarpetaProyecto + `nombre_tramo` + ".dxf" (header, the entity lines, "0" "ENDSEC" "0" "EOF")
// and deletes the entity file. `muro` is not used. An entity file that cannot be opened is told
// ("File access error; Asignando Archivo .tmf") and ends the request with ErrorES, leaving an
// earlier DXF file of the span as it was. An empty entity file adds no line.
void ensambla_dxf_murotipo(const std::string& nombre_tramo, int muro, const std::string& carpeta);

// Puts crea_muros_tipo into the drawing suite's table of drivers (the menu calls it there).
void instala_programa_murotipo();
