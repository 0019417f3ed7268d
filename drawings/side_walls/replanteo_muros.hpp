#pragma once
// The setting-out of the bars of one side wall: the bar-definition file BaseObra + "Med" + n +
// ".tMp1" becomes the setting-out file BaseObra + "Med" + n + ".tmp" (through the temporary
// BaseObra + "Med" + n + ".aux", removed at the end), with the same file layout and vertex shifts
// as the abutments' setting-out (genera_replanteo_estribo, replanteo_barras.hpp).
//
// Differences from the abutments:
//   - the progress lines are "Generando replanteo #3" and "Generando replanteo #51";
//   - the bar-definition file is opened with abre_lectura_planos (a missing one is reported on
//     the menu memo: "Error", "Fichero <path> No existe") and nothing is written;
//   - a temporary file that cannot be created shows the warning
//     "File access error; Asignando Archivo .aux" and ends the run;
//   - the cover is `recubrimiento` of the wall's entry armadura.armadura[n] (metres; 0.05 when 0);
//   - on the "-" side of a vertex turning with t = Ap - A > 0 the mid direction is
//     |A - (360 - A + Ap) / 2| (A the direction leaving the vertex, Ap the arriving one turned by
//     180 degrees);
//   - the second points line of a group shifts "+" as the first shifts "-" and the reverse (so a
//     pair "+ -" moves both lines to the same side), its back directions turned by -180;
//   - a polar step "L>a" as the last field of a points line ends the line at the step's end point
//     (no closing point (0, 0) is added).
// A points line with its tag alone is an empty line: its setting-out line is the tag alone.

#include "drawings/side_walls/datos_muros.hpp"

// Sets out the bars of wall n (1 to 50).
void genera_replanteo_barras_muroest(int& n, MURO_armadura& armadura);
