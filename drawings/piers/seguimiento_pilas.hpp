#pragma once
// The pier geometry program's tracking file: every step that names itself ("Procedimiento ...")
// goes to the menu memo and, with GOLT_DEPURACION=1, to CarpetaProyecto + "\Error.err" (the
// memo's lines are kept anyway in the menu's own job log). The record-file creators, the element
// files and the drawing routines write their lines through it; the reinforcement program writes
// none.

#include <string>

// The tracking file, CarpetaProyecto + "\Error.err".
std::string ruta_seguimiento_pilas();

// With GOLT_DEPURACION=1 (else nothing): creates (replacing) the tracking file with its two first
// lines: "Seguimiento de la Obra : " +
// ArchivoDatos and an empty line. A file that cannot be created or written throws ErrorES.
void crea_seguimiento_obra();

// The tracking line of a geometry-program step: the text as one memo line, then, with
// GOLT_DEPURACION=1, appended with an empty line to the tracking file (created when missing). The reinforcement program writes no
// tracking line: nothing happens there. A failed open or write throws ErrorES.
void escribe_seguimiento(const std::string& texto);
