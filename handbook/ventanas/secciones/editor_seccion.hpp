#pragma once
// The section editor's controls that are not the part form: unlocking and accepting a part on
// "Crear Sec. Gen.", the help picture of the part type, opening a section file into the editor,
// the axes boxes of both section pages, the page sent to the report and the section-file grid of
// "Gestor Secs." (column choice, sorting, deleting files). The handlers are methods of TGOLTF1
// (golt_f1.hpp, region editor_seccion); this file keeps the texts and names they build.
//
// Paths are system paths ("\" separators). Folders end with "\". Parts are numbered from 1.
// Interface text read: 77 (no part to accept or to edit).

#include <string>
#include <vector>

namespace app {

// Interface text shown when there is no part to edit or accept.
inline constexpr int kTextoSinPartes = 77;

// Drawings of the section pages: margin fraction of the fit.
inline constexpr double kMargenDibujoEditor = 0.2;

// The help picture of radio item `item` of "Tipo de Sección Parcial" (0 trapezoids, 1 points,
// 2 bars, 3 existing section, 4 thin plate), as a path under the program folder
// ("\BitMaps\AyudaSeccionGen\...gif"); empty for any other item.
std::string archivo_ayuda_seccion(int item);

// The question before deleting section files: the heading, a blank line, then one name a line,
// in the order given.
std::string texto_borrado_secciones(const std::vector<std::string>& nombres);

// The message when a section file could not be deleted.
std::string texto_fallo_borrado(const std::string& ruta);

}  // namespace app
