#pragma once
// Projects of the handbook: a folder with the project file (".GOLT"), its materials, sections,
// results, data and report folders. Creating one, opening one into the main window, and the
// recent-project lists beside the executable ("PathHistGOLT.tmp", "PathRecentGOLT.tmp").

#include <functional>
#include <string>
#include <vector>

#include "ui/cadenas.hpp"

namespace app {

class TGOLTF1;

// Project state of the main window.
extern std::string NombreProyecto;         // the project's name, without extension
extern std::string CarpetaProyectoActual;  // the project folder, with its trailing "\"
extern std::string TituloProyecto;
extern int ProyectoAbierto;
// Captions put before the title and the file in the status bar (language texts).
extern std::string EtiquetaProyecto;
extern std::string EtiquetaArchivo;

// Language, code and analysis values a project carries. The code sub-entry -1 is the family itself.
struct ValoresProyecto {
  int IdiomaDefecto = 0;
  int NormaDefecto = 0;
  int NormaDefecto2 = -1;
  double LongitudBarrasAnalisis = 1.0;
  int PuntosDiagramaNM = 30;
  int PuntosDiagramaMCurvatura = 60;
};
extern ValoresProyecto ValoresProyectoActual;

// What the project routines ask of the configuration and of the main window's other modules. Each
// does nothing until its module binds it.
struct EnlacesProyecto {
  // Reads GOLT1.CFG: language, code family and sub-entry.
  std::function<void(ValoresProyecto&)> lee_configuracion_golt;
  // Selects the code (family, sub-entry; -1 the family) and the language button in the
  // configuration window; the arguments are what the project file asked for.
  std::function<void(int familia, int subentrada)> selecciona_codigo;
  std::function<void(int idioma)> selecciona_idioma;
  // The configuration window's applier (languages, code flags and captions, project rewrite).
  std::function<void()> aplica_configuracion;
  // Enables the project menus.
  std::function<void()> activa_menus;
  // Points the section objects at the project's section and material folders.
  std::function<void(const std::string& secciones, const std::string& materiales)> fija_carpetas;
  // Reloads the message texts.
  std::function<void()> carga_mensajes;
  // Message n of the language file ("" until bound).
  std::function<std::string(int)> mensaje_idioma;
};
EnlacesProyecto& enlaces_proyecto();

// Most paths the history keeps.
constexpr int MAX_PROYECTOS_RECIENTES = 10;

// `carpeta` + "\" + `archivo`, with exactly one "\" between them.
std::string ruta_en_carpeta(const std::string& carpeta, const std::string& archivo);

// Copies the default sections of the program's "\Secciones\" folder into the project's (the "-V"
// variants into "Secciones\Auxiliar\"). A missing one is reported and the copy goes on.
void copia_secciones_defecto(const std::string& carpeta_proyecto,
                             const std::string& carpeta_programa);

// Creates the project `ruta` (the project folder, system form) titled `titulo`: folders, materials,
// default sections and the project file; sets the project globals. A folder that exists already
// ends the request (ErrorES), leaving the folders made before it.
void crea_proyecto(const std::string& ruta, const std::string& titulo,
                   const std::string& carpeta_programa);

// The lines of the project file as written at creation.
std::vector<std::string> lineas_archivo_proyecto(const std::string& titulo, const ValoresProyecto& v);

// Reads the blocks of a project file into `v` and the title: "[TITULO]" is required (its absence
// is reported and ends the request); "[NORMA]", "[IDIOMA]" and "[ANÁLISIS]" are optional.
// `num_idiomas` is the number of language buttons.
void lee_archivo_proyecto(const std::string& ruta, std::string& titulo, ValoresProyecto& v,
                          int num_idiomas);

// Records `ruta` in the recent lists of the program folder.
void registra_proyecto_reciente(const std::string& ruta, const std::string& carpeta_programa);
// Removes `ruta` from the history (saved only when it was there); true when found.
bool quita_proyecto_reciente(const std::string& ruta, const std::string& carpeta_programa);
// The folder of the last project recorded ("" when none).
std::string carpeta_proyecto_reciente(const std::string& carpeta_programa);

// Binds "Crear Proyecto" and "Abrir Proyecto" of the main window to their handlers.
void enlaza_menus_proyecto(TGOLTF1& ventana);

// Number of language buttons of the configuration window.
extern int NumeroIdiomas;

}  // namespace app
