#pragma once
// Serviceability section properties of the twin-girder deck: at every station of the deck axis
// and for every girder the bare steel section, the steel with the bottom slab, and the composite
// section at time zero and at time infinity, each cracked and uncracked, written to
// BaseObra + ".SME", ".SLO" (decks with a bottom slab only), ".S0F", ".S0N", ".SFF", ".SFN".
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

// Reads the job (ArchivoDatos), rewrites the tables and fills them station by station. Progress
// into `barra_accion` (null: the principal status sink): "Leyendo datos del puente", "Cálculo de
// las coordenadas de los nudos", "Calculando características mecánicas en sección <v>". Without
// the setting-out file the reader's message is shown and no table is touched; a station that no
// top-slab definition holds gets a line of zeros.
void calcula_secciones_els_bj(SalidaEstado* barra_accion = nullptr);
