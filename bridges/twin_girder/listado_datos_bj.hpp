#pragma once
// The general data listing of a twin-girder job, BaseObra + ".DAT": an echo of the job's data as
// the module understands them (spans, girders, depth, construction phases, materials, plates,
// slabs and reinforcement, diaphragms, pier section types, piers, bearings, time-dependent
// parameters and loads), in 25 blocks of fixed-width columns.
//
// Units: the job file holds t, t/m2, kp/cm2 and m; the listing shows kN (loads x 10) and MPa
// (strengths and moduli / 10); lengths in m, plate and profile dimensions in mm as the data give
// them; the support settlement in cm.
//
// Every block is read first (the readers of datos_obra_bj.hpp, the shared readers of common/ and
// section/, the setting-out of replanteo_bj.hpp); a reader that finds a missing block or a bad
// number shows its message and ends the request, and nothing is written then. The file is then
// created with the traced create of the listings (a create error ends the request) and written
// whole, each line ended by CR LF in Windows-1252.
//
// "Carro [kN]": ten times the total axle load of the first vehicle of the job; 0.00 when the job
// defines no vehicle with axles.

// Writes BaseObra + ".DAT" for the job ArchivoDatos.
void escribe_listado_datos_bj();
