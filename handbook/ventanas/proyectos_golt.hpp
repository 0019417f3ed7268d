#pragma once
// Projects of the handbook in its windows: creating one from the project dialog and showing it in
// the configuration window, opening one into the main window, and the project menus. The project
// files themselves (creation on disk, the block readers, the recent-project lists) are the
// engine's, handbook/proyectos.hpp.
//
// The project's language, code and analysis values live in the handbook's state (estado_golt.hpp)
// and in the configuration window (configuracion_golt.hpp), which opening a project fills and
// applies.

#include <string>

#include "handbook/proyectos.hpp"

namespace app {

class TGOLTF1;

// Creates the project `ruta` titled `titulo` as crea_archivos_proyecto does (folders, materials,
// default sections, GOLT1.CFG read into IdiomaDefecto, NormaDefecto, NormaDefecto2, the project
// file, the project globals and the analysis values 1.0, 30, 60), then selects the first code of
// the configuration window and shows the analysis values there too. A folder that exists already
// ends the request (ErrorES) before the window changes.
void crea_proyecto(const std::string& ruta, const std::string& titulo,
                   const std::string& carpeta_programa);

// Binds "Crear Proyecto" and "Abrir Proyecto" of the main window to their handlers.
void enlaza_menus_proyecto(TGOLTF1& ventana);

}  // namespace app
