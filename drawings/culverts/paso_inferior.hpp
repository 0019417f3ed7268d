#pragma once
// The underpass program's run. The drawing-suite menu's "Geometría y Armado de Pasos Inferiores"
// calls lee_datos_paso_inferior and then genera_replanteo_paso_inferior:
//
//   reading step      the road alignments and borders, the crossing points of the box lines
//                     sorted along the lower road, the point file job.rc1 (or the hand-edited
//                     job.rc1-manual read instead), the listings job.A01, job.P01, job.A02, and
//                     the box data;
//   setting-out step  the box ends, box elevations and wing walls from the tables the reading
//                     step left (base.ALE), and the setting-out listing base.RES.
//
// job.rc1 and job.rc1-manual are looked for as ".RC1", ".rc1", ".Rc1" and ".RC1-MANUAL",
// ".rc1-manual", ".Rc1-Manual". Both present: a notice, and job.rc1 is computed again. Only the
// manual one: the question "Existe archivo rc1 manual, desea utilizarlo?"; Yes takes the points
// from it and leaves job.rc1 alone, No computes job.rc1.
//
// Every refusal ends the request (Detencion) after its message, the reason naming the file: no job
// chosen, the data file missing, a block missing from it, a count beyond the tables, crossing data
// the computation refuses on the computed path, no crossing found at all, setting-out data the
// box ends cannot take. The menu's run then removes what the run wrote. The setting-out step ends
// the request too when the reading step of the same run did not finish, so that no listing is
// built from the tables of an earlier run. Only a run that ends shows the closing box
// "Se ha finalizado la creación de archivos de REPLANTEO".
//
// Files of a run, in the job's folder: job.rc1 (not on the manual path), job.A01, job.P01,
// job.A02, base.ALE and base.RES.

#include <string>

// The reading step's entry point: "Comenzando Lectura de datos..." and crea_paso_inferior.
void lee_datos_paso_inferior(const std::string& obra, const std::string& carpeta);
// The setting-out step's entry point.
void genera_replanteo_paso_inferior();
// The reading step.
void crea_paso_inferior(const std::string& obra, const std::string& carpeta);

// Puts the program's two entry points into the drawing suite's table of drivers (start-up).
void instala_programa_paso_inferior();
