#pragma once
// Report pieces written from the handbook's pages: a grid as an HTML page, a picture as a JPEG,
// each entered in the report tree (which the main window's " Informe " group box shows), and the
// names and tree paths they are given.

#include <string>
#include <utility>

#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/html_rejillas.hpp"

namespace ui {
class Chart;
class Control;
class DBGrid;
class Picture;
}  // namespace ui

namespace app {

// The project's report folder, CarpetaProyectoActual + "Memoria\" (with its trailing "\").
std::string carpeta_memoria();

// The section name without its shear-area mark "-V" (every occurrence).
std::string nombre_base_informe(const std::string& nombre);

// The caption of the control `niveles` parents above `c` ("" when the chain ends sooner).
std::string titulo_superior(const ui::Control& c, int niveles);

// The captions of the tab sheet that holds `c` (the inner page) and of the one above it (the outer
// page); "" for one that is missing.
std::pair<std::string, std::string> pestanas_del_control(const ui::Control& c);

// The file stem of a chart: the first line of its title with "/" turned into "_" and ":" into
// a blank.
std::string nombre_archivo_grafico(const ui::Chart& grafico);

// Adds the file to the report tree under the path, with the item title, and shows the report
// group box (`informe`, the main window's " Informe " when none is given) when it is hidden.
void registra_en_informe(const report::TvTitulos& ruta, const std::string& archivo,
                         const std::string& titulo, ui::Control* informe = nullptr);

// The pieces a frame of the ULS pages sends: named after the active section without "-V", in the
// project's "Memoria" folder, entered under the caption of the tab three levels above the frame,
// " - " and that name, then the caption of the frame's own tab.
struct InformeMarco {
  std::string nombre;   // the active section's name without "-V"
  std::string carpeta;  // CarpetaProyectoActual + "Memoria\"
  std::string raiz;     // first level of the tree path
  std::string pestana;  // second level
};
InformeMarco prepara_informe_marco(const ui::Control& marco);
// The same for a button of a result page, its path from the tab sheets that hold it: the outer
// one's caption, " - " and the name, then the inner one's caption (pestanas_del_control).
InformeMarco informe_de_pestanas(const ui::Control& boton);

// A picture as `prefijo` + name + ".jpg", entered with the title `prefijo` and an empty third
// level.
void envia_imagen_marco(const InformeMarco& informe, const ui::Picture& imagen,
                        const std::string& prefijo);
// A grid as `prefijo` + name + ".html" (the page titled with that stem), entered with the third
// level `apartado` and an empty title.
void envia_rejilla_marco(const InformeMarco& informe, const ui::DBGrid& rejilla,
                         const std::string& prefijo, const std::string& apartado);

// A chart as the first line of its title (file stem, nombre_archivo_grafico) + ".svg", entered
// with the third level `apartado` and the title `apartado` without ":".
void envia_grafico_marco(const InformeMarco& informe, ui::Chart& grafico,
                         const std::string& apartado);

}  // namespace app
