#pragma once
// The underpass's vertical alignment engine: grade lines joined by parabolic vertical curves, the
// superelevation tables of each side, the elevation of a point beside the axis, and the listings
// job.A01 (singular points) and job.A02 (points at a constant interval).
//
// Grades are fractions (0.02 is 2 %); superelevations are stored in percent and returned as
// fractions. A side is named by " i" (left table) or " d" (right table).

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"

// pendiente_entrada, pendiente_salida and longitud_acuerdo of vertices 2..n.
void calcula_pendientes_alzado_pi(paso_inferior::eje_alzado& eje);
void calcula_pendientes_conjunto_pi(std::int32_t n, paso_inferior::TEjesAlzadoPi& ejes);

// Elevation and grade at Pk. Before the first vertex the first grade line is extended; beyond the
// last vertex the memo line "Trazado en alzado incorrecto" is written and the last grade line is
// extended. An alignment of fewer than two vertices gives the first vertex's elevation (0 without
// vertices) and grade 0, with the same memo line.
void evalua_eje_alzado_pi(const paso_inferior::eje_alzado& eje, double pk, double& cota,
                          double& pendiente);

// The superelevation at Pk interpolated in the first n pairs, as a fraction; -1000 with
// `definido` false outside the table (or for an empty table).
double interpola_peralte_pi(const TablaFija<paso_inferior::par_peralte_pi, 1,
                                            paso_inferior::kMaxPeraltesPi>& tabla,
                            std::int32_t n, double pk, bool& definido);

// The elevation at Pk of a point at `distancia` (desplazamiento - origen_peralte) from the line
// about which the platform turns, on alignment `num_alzado` of `ejes`: z - p·distancia, with p the
// side's superelevation. Where p is not defined (or the side code is neither " i" nor " d") no
// cross fall is applied: p = 0.
void calcula_cota_lateral_pi(std::int32_t num_alzado, const std::string& lado,
                             const paso_inferior::TEjesAlzadoPi& ejes, double distancia,
                             double pk, double& cota, double& peralte, double& pendiente);

// job.A01: reads both sets of alignments afresh and writes their pages; nothing at all (no file)
// when there is no alignment.
void genera_listado_alzado_pi(const std::string& obra, const std::string& carpeta);
// The pages of the first n alignments of one set.
void escribe_listado_alzado_pi(TArchivoTexto& f, const std::string& obra, std::int32_t n,
                               paso_inferior::TEjesAlzadoPi& ejes, bool superior);

// Per upper axis k (1..30), the lowest pk_desde and the highest pk_hasta of the rows of both border
// tables (read afresh) whose eje is k; 1e8 and -1e8 when it has none.
struct rango_bordes_pi {
  TablaFija<double, 1, paso_inferior::kMaxEjesPi> desde;
  TablaFija<double, 1, paso_inferior::kMaxEjesPi> hasta;
};
rango_bordes_pi calcula_rango_bordes_pi(const std::string& obra, const std::string& carpeta);

// job.A02 at the given interval (metres); returns the interval as its shortest decimal text.
std::string genera_listado_intervalo_pi(const std::string& obra, const std::string& carpeta,
                                        double intervalo);
