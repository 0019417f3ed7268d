#pragma once
// The "Pte Voladizos" command: from the segmental-bridge description in the job's data file
// (ArchivoVmr) it writes the generated model CarpetaVmr + "D-" + NombreVmr + ".VMR" and ".MTA",
// one load file per hypothesis and the listings. A reader's stop (Detencion) ends the command
// after its message. Refused with a message, before anything is written: a generated file that
// would be the job's own data file, and a deck of more than 250 bars (the segment table).

void ejecuta_pte_voladizos();
