#pragma once
// Project globals: where the current project lives. Set by the programs when a project is opened
// or saved, read by every reader and writer.

#include <string>

extern std::string CarpetaProyecto;  // folder of the current project, ending in "\"
extern std::string CarpetaPrograma;  // folder of the executable
extern std::string ArchivoDatos;     // full path of the current project data file
extern std::string BaseObra;         // project folder and job name without extension
extern std::string NombreObra;       // the job name
extern std::string TituloObra;       // the job's title: listing sub-folder, text after "Obra: "
extern std::string TituloProyecto;   // the project's title, the first line of the data file
extern std::string CarpetaListado;   // folder of "ZIR.LOG" and of the listing sub-folder
extern bool TrazaZir;                // traces file openings and header searches to "ZIR.LOG"
extern std::string ArchivoCpa;       // path of the bridge project data file
extern std::string CarpetaKalmor;    // folder of the external analysis jobs

// Project switches of the bridge data readers.
extern bool CpaImbricado;         // no "**OPC" block: the merged file "RUd_IAP_IAPF.CPA" is used
extern bool PuenteFFCC;           // railway bridge ("**FFCC")
extern bool NormativaAashto;      // the AASHTO code applies ("**NORMATIVA_AASHTO")
extern std::string ArchivoCpaZir; // the project data file as named by the option block
// The folder of the external analysis jobs as the composite-bridge pre-process works with it:
// CarpetaKalmor when a job is opened and again as the pre-process starts.
extern std::string CarpetaTrabajoKalmor;
extern int LeeCargaderos;         // 1: the pier reader reads the cap-beam catalogue
extern int ModoPilas;             // 1: the pier type lines describe a pier cap
extern int ModoTablero;           // 1: the beam deck's straight-section edge file is written too
// Kind of the open bridge project: 0, 1 or 2 (2: a composite deck of type sections, whose
// materials block also gives the structural steel and whose type sections the design tools show).
extern int TipoProyecto;

// Every global back to its value at start, the pier type sections included (tests).
void reinicia_lstcondp();
