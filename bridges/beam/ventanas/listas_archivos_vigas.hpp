#pragma once
// Lists of the hypothesis (".HIP") and project (".CPA") files of a folder in a combo box.

#include <string>

namespace ui {
class ComboBox;
}

namespace bridges::beam {

// The names (without their extension, sorted) of the folder's files of that extension, in any
// letter case. Nothing found leaves the box untouched; else the box is emptied first when
// `borra`, the names added, the first selected and the text set to `texto` (the first name when
// `texto` is empty).
void lista_hipotesis_en_combo(const std::string& carpeta, ui::ComboBox& caja, bool borra,
                              const std::string& texto);
void lista_proyectos_en_combo(const std::string& carpeta, ui::ComboBox& caja, bool borra,
                              const std::string& texto);

}  // namespace bridges::beam
