#pragma once
// Serviceability section properties of the twin-girder deck: at every station of the deck axis
// and for every girder the bare steel section and the steel with the bottom slab, written to
// BaseObra + ".SME" and ".SLO" (decks with a bottom slab only).
//
// The composite sections at time zero and at time infinity, cracked and uncracked (".S0F",
// ".S0N", ".SFF", ".SFN"), are the section step's (paso_secciones_bj.hpp): the frame program's
// model and the time-dependent step were built on them, so the serviceability checks read those
// same tables and the run here never rewrites them (one rule for the composite sections,
// whatever the order the steps ran in). The station's parts (partes_seccion_els_bj.hpp) form the
// composite sets with the steel ones; only the steel sets are written here.
//
// Table: the listing header (module 11, TituloDatos, indent 5), an empty line, the title lines,
// "[SECCIONES]", rule, girder groups, columns, rule, an empty line, then one line per station
// (fila_seccion_mixta_bj: girder 1, girder NV and, with three or more, girder 2).

#include <string>
#include <vector>

class SalidaEstado;

// The head lines of table `extension` ("SME", "SLO", "S0F", "S0N", "SFF", "SFN"), those after the
// listing header.
std::vector<std::string> lineas_cabecera_secciones_els_bj(const std::string& extension,
                                                          int num_vigas);

// The four composite tables the section step writes, in the order they are looked for.
extern const char* const kTablasMixtasSeccionesBJ[4];
// The message when one of them (`tabla`, system form) is missing, as the program's windows name a
// missing input: "Posproceso ELS: falta el archivo <tabla in host form>; lo escribe Preproceso >
// Secciones."
std::string mensaje_falta_tabla_mixta_bj(const std::string& tabla);

// Reads the job (ArchivoDatos), rewrites the steel tables and fills them station by station.
// Progress into `barra_accion` (null: the principal status sink): "Leyendo datos del puente",
// "Cálculo de las coordenadas de los nudos", "Calculando características mecánicas en sección
// <v>". A composite table of the section step that is missing ends the request with
// mensaje_falta_tabla_mixta_bj before anything is written. Without the setting-out file the
// reader's message is shown and no table is touched; a station that no top-slab definition holds
// gets a line of zeros.
void calcula_secciones_els_bj(SalidaEstado* barra_accion = nullptr);
