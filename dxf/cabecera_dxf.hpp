#pragma once
// The R12 (AC1009) DXF header of the drawing programs, written from the DXF settings (AjustesDXF),
// and the end of such a file.
//
// A drawing file is made in two passes: the drawing's entities go first into a temporary entity
// file; then escribe_cabecera_dxf creates the DXF file with its HEADER and TABLES sections and the
// opening of the ENTITIES section, and completa_archivo_dxf appends the entity lines and closes the
// file. Layout of the header, one item a line, CR LF:
//   "0" "SECTION" "2" "HEADER"; per variable "9" "$NAME" then code/value pairs ("10" "20" "30"
//   for a 3D point, "10" "20" for a 2D point, else one code); "0" "ENDSEC";
//   "0" "SECTION" "2" "TABLES"; the tables VPORT (one entry "*ACTIVE"), LTYPE (4 entries, one "49"
//   line per dash item), LAYER (8), STYLE (4), VIEW (1), UCS (empty), APPID (1), DIMSTYLE (1),
//   each "0" "TABLE" "2" name "70" count … "0" "ENDTAB"; "0" "ENDSEC";
//   "0" "SECTION" "2" "ENTITIES".
// Every value line is the text of its settings field exactly as held (an empty field gives an
// empty line); only section, table and entry names, "*ACTIVE" and the table counts are fixed.

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"

// Creates `archivo` through crea_archivo_dxf (its messages on failure; the first write then ends
// the request with ErrorES), writes the header and closes it; `f` stays bound to the name. The
// number of dash items of a line type ("73") must be an integer: any other text ends the request
// with ErrorConversion and leaves the file as far as it was written.
void escribe_cabecera_dxf(TArchivoTexto& f, const std::string& archivo);

// The callers' part: opens `f` (bound by escribe_cabecera_dxf) for appending, copies every line of
// the entity file `entidades` (already opened for reading by the caller, with its own message on
// failure) in order, writes "0" "ENDSEC" "0" "EOF" and closes both. An entity file that is not
// open ends the request with ErrorES at its first read; both files are closed then as well.
void completa_archivo_dxf(TArchivoTexto& f, TArchivoTexto& entidades);
// The same, opening the entity file `archivo_entidades` with abre_lectura and its message.
void completa_archivo_dxf(TArchivoTexto& f, const std::string& archivo_entidades);

// A drawing program's DXF file `dxf` built from its entity file `tmf`: the entity file is opened
// first, so a missing one (told by `avisa_sin_entidades`, then ErrorES) leaves an earlier drawing
// whole; a drawing that cannot be created stops the program; one that fails while written is
// removed. An empty entity file gives an empty ENTITIES section. The entity file is deleted once
// copied.
void ensambla_dxf_entidades(const std::string& tmf, const std::string& dxf,
                           const std::function<void()>& avisa_sin_entidades);
