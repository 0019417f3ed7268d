#pragma once
// Bar marks of the pier reinforcement run. Marks are numbered across the whole run: the running
// last mark lives in "Ultdespi.txt" in the current folder (two lines: "**ULTIMO" and the mark),
// rewritten whole each time. A family drawn in two views takes its mark in the first and registers
// it under a key in the bar-numbering file (ruta_archivo_nro_despiece, elementos_pilas.hpp): pairs
// of lines, the key and the mark (plain integers). The other view looks the key up; the first
// entry of a key holds.

#include <string>

// The last mark used: the integer on the line after "**ULTIMO". A file without that line gives 0
// (no mark used yet). A missing file: the warning box "Archivo NO encontrado :ultdespi.txt", then
// ErrorES (the run ends).
int lee_ultimo_despiece_pilas();
// Rewrites Ultdespi.txt with "**ULTIMO" and m. A failure throws ErrorES.
void escribe_ultimo_despiece_pilas(int m);
// The mark of the first entry whose key line equals `clave` exactly; 0 when it is not there or the
// file cannot be opened.
int busca_marca_registro_pilas(const std::string& clave);
// Appends the entry (`clave`, m) to the register. A failure throws ErrorES.
void anota_marca_registro_pilas(const std::string& clave, int m);
