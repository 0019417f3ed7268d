#pragma once
// The pavement thickness of the project data file, read by the deck programs.

// Field 1 of the line after "**ESPESOR_PAVIMENTO" of ArchivoDatos (m). A missing block or a
// malformed value halts with the reader's message.
void lee_datos_espesor_pav(double& espesor);
