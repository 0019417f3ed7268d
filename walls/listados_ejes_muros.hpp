#pragma once
// Listings of the road axes of the walls program: the plan singular points of both groups of plan
// axes (".P01"), the vertices, vertical curves and superelevations of both groups of elevation
// axes (".A01"), and, for every associated axis of every plan axis, its points every 10 m with
// their levels ("AI." lower group, "AS." upper group, followed by the axis number and the
// associated-axis number), which the axes drawing reads back.
//
// Every routine reads its own copies of the axes from ArchivoDatos (a missing block halts with the
// header search's message) and writes its files through the listing-file creation
// (crea_archivo_zir), in Windows-1252 with CR LF line ends. Numbers are fixed-point, right-aligned.

#include <functional>
#include <string>

#include "common/archivo_texto.hpp"
#include "walls/aviso_texto_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

// The walls banner: four lines after 8 blanks (organisation, program and title with its trailing
// blank, the 8 blanks alone, the job description), then an empty line.
void escribe_banner_muros(TArchivoTexto& f, const std::string& descripcion_obra);

// Head of an associated-axis listing, down to the data line "**DATOS_X_Y_Z". `num_asociado` is the
// associated axis k of plan axis `num_eje` of the upper group (`superior`) or the lower one.
void escribe_cabecera_eje_asociado(TArchivoTexto& f, const std::string& descripcion_obra,
                                   int num_asociado, int num_eje, bool superior, double d_as,
                                   double d_pa, char lado);

// base_obra + ".P01": plan singular points of "**DEF_EJES_PLANTA_SUP" then "**DEF_EJES_PLANTA_INF";
// nothing is created when neither group holds an axis. Writes its progress line to `registro`.
void genera_listado_puntos_singulares_planta(const std::string& base_obra,
                                             const std::string& descripcion_obra,
                                             const AvisoTexto& registro);

// base_obra + ".A01": singular points of "**TRAZADO_ALZADO_SUP" then "**TRAZADO_ALZADO_INF";
// nothing is created when neither group holds an axis. `estado` is accepted and not written to.
void genera_listado_puntos_singulares_alzado(const std::string& base_obra,
                                             const std::string& descripcion_obra,
                                             const AvisoTexto& estado);

// The associated-axis listings of the lower group, then of the upper one, each announced on the
// status line. Two listings that would get the same name (axis 1 with associated axis 12 and axis
// 11 with associated axis 2) stop the run with a message naming both axes before any listing is
// written; so does a plan axis whose elevation axis was not read. Then the axes drawing
// (dibuja_ejes_muros) goes into `dxf`, the open wall drawing (none when `dxf` is not open).
void genera_ejes_asociados(TArchivoTexto& dxf, const std::string& base_obra,
                           const std::string& descripcion_obra, const AvisoTexto& estado);

}  // namespace walls
