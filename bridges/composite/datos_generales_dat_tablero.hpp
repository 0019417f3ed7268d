#pragma once
// The first general-data listing of the composite bridge, BaseObra + ".DAT", written at the end
// of the deck-model reading: an echo, table by table, of what the model will use, every line after
// the 5-blank margin, tables framed by the 74-underscore separator:
//   spans (the spans without live load marked "x" when there are more than 10); the phase table
//   of bar blocks (casting dates and blocks, tensioning dates with the families tensioned, per
//   phase the age and strength factor of every block so far); the deck section types by the
//   section-definition code (code 1: the seven dimensions of each type read again from
//   **SECCIONES_TIPO of ArchivoDatos, then the section placing; code 2: the three parameter
//   tables); pier section types and their bars; piers; lightening voids and voided stretches;
//   prestress in elevation; bearings and diaphragm widths; provisional bearings; the rheological
//   strain; materials (MPa); loads (kN, kN/m, kN/m2 from the model's t, t/m, t/m2; wind kN/m2
//   from kg/m2); then the combination listing BaseObra + ".coe" (escribe_combinaciones_coe).
// A page end is a form feed on its own line, the listing header (module code 1, the project
// title TituloProyecto, margin 5) and two empty lines. The full general-data listing of the
// pre-process creates the file anew.
//
// The deck model holds neither the section placing of a code-1 deck nor the parameters of a
// code-2 deck: their tables are written with no rows.

#include "common/salida_estado.hpp"

// Before the file is created, the vehicle kind of the **CARRO block of ArchivoCpa goes to the
// status sink ("Tipo de Carro: COMPATIBLE (AASHTO)" for "A", "Tipo de Carro: EXCLUYENTE" for "E";
// nothing for another letter); while the loads are listed, the vehicles of each span on the left
// (negative eccentricity) and on the right. `estado` may be nullptr.
//
// A missing **CARRO block, or a missing **SECCIONES_TIPO block under code 1, stops through the
// header search; a pier section of unknown geometry stops after its message. A listing stopped
// on the way is removed, not left half-written.
void escribe_datos_generales_dat_zevu(SalidaEstado* estado);
