#pragma once
// The runs of the walls program's options, as the program window starts them (walls/ventanas/
// ventana_muros.hpp): the reading every option begins with, the placement of the walls, their
// drawings and their design, each over the project data file named by the globals
// (common/lstcondp.hpp) and writing its files beside it. Progress lines and status messages go to
// the sinks the caller gives.
//
//  - the placement: the singular-point listings (.A01, .P01) and, for each wall, its placement
//    files M.LM1 and M.LM2 (and M.EM1 for a stepped foundation);
//  - the drawings: the drawing M.DXF of each wall, from the files of the placement;
//  - the design: for each wall its stretches (M.TRM), the design listings of each stretch, the
//    reinforcement and quantity files and the Quarn work file. A wall that its design or its
//    division into stretches refuses is stopped with its message and loses the files the run had
//    written for it; the other walls go on.

#include <string>
#include <vector>

#include "common/archivos_calculo.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/encaje_muros.hpp"
#include "walls/listados_ejes_muros.hpp"

namespace walls {

// Reads what every option uses (the job's title, both groups of plan and elevation axes with
// their chainages and grades, the earth slope); returns the job description.
std::string lee_datos_comunes_muros();

// The job's result files in its folder (names that start with the job's name, and its Quarn work
// files "OBRAASCI." + wall number + job name), noted as they are: a run abandoned after it removes
// the files it has created or rewritten since, and leaves the others.
ArchivosCalculo archivos_resultado_muros();

// The placement of every wall: the elevation listing reports to `estado`, the plan listing and
// each wall's placement to `registro`.
void encaja_muros_obra(const std::string& descripcion, const RegistroProgreso& registro,
                       const AvisoTexto& estado);

// The placement files of every wall (M.LM1 and M.LM2, and M.EM1 for a stepped foundation), which
// the drawings and the design read: when any is missing, the message "Falta el archivo <file>,
// que escribe la opción «Encaje muros»: ejecute antes «Encaje muros»." (every missing file named,
// "Faltan los archivos a, b y c, ...") and the halt, before anything is written. Needs the number
// of walls read.
void exige_encaje_muros();

// The drawing of every wall, with the options of the drawings.
void genera_dxf_muros_obra(const std::string& descripcion, const AvisoTexto& registro,
                           const AvisoTexto& estado, const OpcionesDibujoMuros& opciones = {});

// The design of every wall; `detenidos` is emptied, then gets the walls stopped, in their order.
void calcula_muros_obra(const std::string& descripcion, std::vector<int>& detenidos);

}  // namespace walls
