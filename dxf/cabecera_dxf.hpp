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
#include <vector>

#include "common/archivo_texto.hpp"

// Creates `archivo` through crea_archivo_dxf (its messages on failure; the first write then ends
// the request with ErrorES), writes the header and closes it; `f` stays bound to the name. The
// number of dash items of a line type ("73") must be an integer: any other text ends the request
// with ErrorConversion and leaves the file as far as it was written.
// `capas_usadas` are the layers the drawing's entities name (capas_entidades_dxf): each one the
// eight settings layers lack (compared without regard to case) gets an entry of its own after
// them (flags 0, colour 7, "CONTINUOUS"), and the table count says how many there are.
void escribe_cabecera_dxf(TArchivoTexto& f, const std::string& archivo,
                          const std::vector<std::string>& capas_usadas = {});

// The group code escribe_cabecera_dxf writes the settings field `campo` ("Edit20") under: 1 for
// $ACADVER, 40 for $LTSCALE, 10, 20 and 30 for the X, Y and Z of a point, 62 for a layer's colour,
// 49 for each dash length of a line type (written only up to the count of its "73" field); -1 for
// a field the header does not write (the UCS page, the drawing parameters, the lists, the labels).
// Each field is written under one code.
int codigo_grupo_ajuste_dxf(const std::string& campo);

// The layers named by the entity file `archivo_entidades` (the value after each "8" code), in the
// order of their first use, one spelling each (the first seen); none when it cannot be read.
std::vector<std::string> capas_entidades_dxf(const std::string& archivo_entidades);
// The names of the LAYER table escribe_cabecera_dxf writes for `capas_usadas`: the eight settings
// layers, then the used layers they lack.
std::vector<std::string> capas_tabla_dxf(const std::vector<std::string>& capas_usadas);

// The callers' part: opens `f` (bound by escribe_cabecera_dxf) for appending, copies every line of
// the entity file `entidades` (already opened for reading by the caller, with its own message on
// failure) in order, writes "0" "ENDSEC" "0" "EOF" and closes both. An entity file that is not
// open ends the request with ErrorES at its first read; both files are closed then as well.
// A layer value matching a name of `capas` without regard to case is written with that name's
// spelling (pass capas_tabla_dxf's list, so that every layer has the table's one spelling).
void completa_archivo_dxf(TArchivoTexto& f, TArchivoTexto& entidades,
                          const std::vector<std::string>& capas = {});
// The same, opening the entity file `archivo_entidades` with abre_lectura and its message.
void completa_archivo_dxf(TArchivoTexto& f, const std::string& archivo_entidades,
                          const std::vector<std::string>& capas = {});

// A drawing program's DXF file `dxf` built from its entity file `tmf`: the entity file is opened
// first, so a missing one (told by `avisa_sin_entidades`, then ErrorES) leaves an earlier drawing
// whole; a drawing that cannot be created stops the program; one that fails while written is
// removed. An empty entity file gives an empty ENTITIES section. Every layer the entities use
// stands in the LAYER table, with the table's spelling. The entity file is deleted once copied.
void ensambla_dxf_entidades(const std::string& tmf, const std::string& dxf,
                           const std::function<void()>& avisa_sin_entidades);
