#pragma once
// Project files of the handbook: a project is a folder with the project file (".GOLT") and its
// materials, sections, results and data folders. Creating one on disk, reading the blocks of its
// project file and writing it back, and the recent-project lists ("PathHistGOLT.tmp",
// "PathRecentGOLT.tmp"), which are the user's: written in the user's folder of the suite and read
// from there, or from the program folder where an older install kept them
// (common/archivos_usuario.hpp).
//
// The project's language, code and analysis values live in the handbook's state (estado_golt.hpp);
// the defaults of new and opened projects come from GOLT1.CFG (configuracion.hpp). Opening a
// project into the main window, and showing it in the configuration window, are the windows' part
// (handbook/ventanas/proyectos_golt.hpp).

#include <string>
#include <vector>

// The project's auxiliary folder (carpeta_auxiliar_proyecto): the pages' working copies of the
// user's sections and frames, and the buckling choices saved.
#include "section/carpeta_auxiliar.hpp"

namespace app {

// Project state of the main window.
extern std::string NombreProyecto;         // the project's name, without extension
extern std::string CarpetaProyectoActual;  // the project folder, with its trailing "\"
extern std::string TituloProyecto;
extern int ProyectoAbierto;
// Captions put before the title and the file in the status bar (language texts).
extern std::string EtiquetaProyecto;
extern std::string EtiquetaArchivo;

// The project file's extension, and the history of recent projects (one project file a line, the
// newest last).
inline constexpr const char* EXTENSION_PROYECTO = ".GOLT";
inline constexpr const char* HISTORIAL_PROYECTOS = "PathHistGOLT.tmp";

// Most paths the history keeps.
constexpr int MAX_PROYECTOS_RECIENTES = 10;

// A project's name or path without the project file's extension, when it ends with it (in any
// letter case): "Uniones.GOLT" and "Uniones.golt" name the project "Uniones".
std::string sin_extension_proyecto(const std::string& nombre);

// `carpeta` + "\" + `archivo`, with exactly one "\" between them.
std::string ruta_en_carpeta(const std::string& carpeta, const std::string& archivo);

// Copies the default sections of the program's "\Secciones\" folder into the project's (the "-V"
// variants into "Secciones\Auxiliar\"). A missing one is reported and the copy goes on.
void copia_secciones_defecto(const std::string& carpeta_proyecto,
                             const std::string& carpeta_programa);

// Creates the project `ruta` (the project folder, system form; an extension ".GOLT" typed with the
// name is not part of it: sin_extension_proyecto) titled `titulo` on disk: folders,
// materials, default sections, GOLT1.CFG read into IdiomaDefecto, NormaDefecto, NormaDefecto2, and
// the project file; sets the project globals and the analysis values 1.0, 30, 60. A folder that
// exists already ends the request (ErrorES), leaving the folders made before it.
void crea_archivos_proyecto(const std::string& ruta, const std::string& titulo,
                            const std::string& carpeta_programa);

// The lines of the project file as written at creation: the title, the language and code of
// IdiomaDefecto, NormaDefecto and NormaDefecto2, and the analysis values "1.00", "30", "60".
std::vector<std::string> lineas_archivo_proyecto(const std::string& titulo);

// The analysis bar length as the project file keeps it and the configuration shows it: two
// decimals when they hold the value exactly, otherwise the fewest digits that read back the same.
std::string texto_longitud_barras(double longitud);

// Writes the open project's file (CarpetaProyectoActual + NombreProyecto + ".GOLT") as applying the
// configuration does: TituloProyecto, the language `idioma`, the code `familia` and `subentrada`
// (the family itself, -1, after two blanks), and LongitudBarrasAnalisis [m] (with two decimals
// when they hold it exactly, else with as many digits as it takes to read back the same value),
// PuntosDiagramaNM and PuntosDiagramaMCurvatura; a blank line ends each block.
void escribe_archivo_proyecto(int idioma, int familia, int subentrada);

// Readers of the blocks of a project file; each opens the file anew and finds its block from the
// start by its exact header, then reads the line(s) after it. "[TITULO]" is required: its absence
// is reported and ends the request (and traced to "RUd.LOG" with GOLT_DEPURACION=1).
std::string lee_titulo_proyecto(const std::string& ruta);
// "[NORMA]": family and sub-entry; a first field that is no integer gives NormaDefecto and
// NormaDefecto2, a second one NormaDefecto2; a missing block gives both defaults too.
void lee_norma_proyecto(const std::string& ruta, int& familia, int& subentrada);
// "[IDIOMA]": the language when it is an integer from 0 to `num_idiomas` - 1, else 0; a missing
// block gives IdiomaDefecto.
int lee_idioma_proyecto(const std::string& ruta, int num_idiomas);
// "[ANÁLISIS]": LongitudBarrasAnalisis (1.0 when unreadable), PuntosDiagramaNM (30) and
// PuntosDiagramaMCurvatura (60) from the first field of the next three lines; a missing block
// leaves the three as they were. A point count outside 0 .. kMaximoPuntosDiagrama is reported
// and ends the request (Detencion), the three values unchanged.
constexpr int kMaximoPuntosDiagrama = 10000;
void lee_analisis_proyecto(const std::string& ruta);

// The history of recent projects as it is read (empty when there is none).
std::vector<std::string> historial_proyectos();
// Records `ruta` in the recent lists of the user's folder: the last folder, and the history with
// `ruta` moved or added to its end (at most MAX_PROYECTOS_RECIENTES); a list that does not change
// is not written again.
void registra_proyecto_reciente(const std::string& ruta);
// Removes `ruta` from the history (saved, in the user's folder, only when it was there); true when
// found.
bool quita_proyecto_reciente(const std::string& ruta);
// The folder of the last project recorded ("" when none).
std::string carpeta_proyecto_reciente();

}  // namespace app
