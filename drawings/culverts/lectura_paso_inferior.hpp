#pragma once
// The underpass program's readers and writers: the blocks of the job's data file (plan axes,
// borders, vertical alignments, box data) and the point files job.rc1 / job.rc1-manual.
//
// The data file is folder + "\" + job, the job name with no extension. Every block reader opens it
// afresh, writes "Leyendo cabecera: " + keyword to the menu memo, finds the keyword by whole lines
// and closes it, so the blocks may stand in any order. Values on a line are blank-separated; each
// line is finished by skipping to the next one.
//
// Refusals end the request (Detencion) after their message, the reason naming the file:
//   - a file that does not open: the warning box "Archivo NO encontrado :" + its name;
//   - a missing keyword: the memo lines "Error", "Falta " + keyword, and the reason "falta " +
//     keyword + " en el archivo de datos del paso inferior " + file (or "en el archivo de puntos"
//     for job.rc1 / job.rc1-manual). A block that is not there is not read as zeros: the box would
//     be set out on nothing and listed as if the data were complete;
//   - a count beyond the tables' bounds (30 axes or alignments, 1291 elements, 20 lateral lines,
//     230 border rows, 100 vertices, 200 superelevation pairs, 28 points): the memo line
//     keyword + ": " + what + " = " + count + ", máximo " + limit (for example
//     "**DEF_EJES_PLANTA_SUP: número de elementos del eje 1 = 1292, máximo 1291"); the entries
//     read before it stay, the count of the set is left as it was before the block;
//   - a border chainage beyond kMaxPkPi, or no number: keyword + ": P.K. de la fila " + row +
//     " = " + value + ", máximo 1000000", likewise.
// A malformed number ends the request with the input/output error (ErrorES 106).

#include <cstdint>
#include <string>

#include "drawings/culverts/datos_paso_inferior.hpp"

// folder + "\" + job: the job's data file.
std::string ruta_datos_pi(const std::string& obra, const std::string& carpeta);

// One "**DEF_EJES_PLANTA_SUP" / "**DEF_EJES_PLANTA_INF" block into `ejes` and `num_ejes`.
void lee_ejes_planta_pi(const std::string& clave, const std::string& obra,
                        const std::string& carpeta, paso_inferior::TEjesPlantaPi& ejes,
                        std::int32_t& num_ejes);
// One "**DEF_BORDE_DERECHO" / "**DEF_BORDE_IZQUIERDO" block.
void lee_bordes_pi(const std::string& clave, const std::string& obra, const std::string& carpeta,
                   paso_inferior::tabla_bordes& bordes);
// One "**TRAZADO_ALZADO_SUP" / "**TRAZADO_ALZADO_INF" block.
void lee_ejes_alzado_pi(const std::string& clave, const std::string& obra,
                        const std::string& carpeta, paso_inferior::TEjesAlzadoPi& ejes,
                        std::int32_t& num_ejes);

// The upper and lower plan axes, then the right and left borders.
void lee_planta_pi(const std::string& obra, const std::string& carpeta,
                   paso_inferior::TEjesPlantaPi& ejes_sup, std::int32_t& num_sup,
                   paso_inferior::TEjesPlantaPi& ejes_inf, std::int32_t& num_inf,
                   paso_inferior::tabla_bordes& borde_derecho,
                   paso_inferior::tabla_bordes& borde_izquierdo);
// The upper, then the lower vertical alignments.
void lee_alzado_pi(const std::string& obra, const std::string& carpeta,
                   paso_inferior::TEjesAlzadoPi& alzados_sup, std::int32_t& num_sup,
                   paso_inferior::TEjesAlzadoPi& alzados_inf, std::int32_t& num_inf);

// The project's title: the first line of the data file, up to 80 characters (a file that does
// not open ends the run as every reader of it does).
std::string lee_titulo_pi(const std::string& obra, const std::string& carpeta);

// The first line of the data file (the title) and the "**GEOMETRIA_CAJON" block, whose
// sub-keywords are searched forward in their order.
void lee_geometria_cajon_pi(const std::string& obra, const std::string& carpeta,
                            paso_inferior::datos_cajon& cajon);

// The point file folder\job.rc1: entries 2..n+1 of the three tables, n points each.
void escribe_rc1_pi(const std::string& obra, const std::string& carpeta,
                    const paso_inferior::TPuntosPi& central, const paso_inferior::TPuntosPi& derecho,
                    const paso_inferior::TPuntosPi& izquierdo, std::int32_t n);
// The count under "**NUM_PTOS_ALIN" of folder\job.extension.
std::int32_t lee_num_puntos_pi(const std::string& obra, const std::string& carpeta,
                               const std::string& extension);
// The three tables' entries 2..n+1 from folder\job.extension and their count n (at most 28).
void lee_rc1_manual_pi(const std::string& obra, const std::string& carpeta,
                       const std::string& extension, paso_inferior::TPuntosPi& central,
                       paso_inferior::TPuntosPi& derecho, paso_inferior::TPuntosPi& izquierdo,
                       std::int32_t& n);
