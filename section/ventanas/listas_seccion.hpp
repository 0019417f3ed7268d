#pragma once
// Lists and combo boxes of the section and material files of a folder. Items are file names
// without their last four characters. A prefix "ALL" (any prefix containing "ALL") selects every
// name that holds none of the excluded texts; any other prefix selects the names that begin with
// it. Items follow the folder's order (by name without regard to case).

#include <string>
#include <vector>

#include "section/seccion.hpp"
#include "ui/cadenas.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

using TextosExcluidos = std::vector<std::string>;

// True when one of the excluded texts occurs anywhere in the name (empty texts never count).
bool contiene_texto_excluido(const std::string& nombre, const TextosExcluidos& excluidos);

// Empties the list, then adds every file of carpeta + mascara (any attribute) whose name holds
// none of the excluded texts.
void llena_lista_archivos(const std::string& carpeta, const std::string& mascara,
                          ui::Cadenas& lista, const TextosExcluidos& excluidos);

// The "*.SEC" files of the section's folder that pass the filter and that the section check
// accepts; the combo then shows its first item. With `vaciar` the combo is emptied once a first
// file is found; a folder without section files leaves the combo unchanged.
void LlenaListaSecciones(const TSeccion& seccion, ui::ComboBox& combo,
                         const TextosExcluidos& excluidos, bool vaciar, const std::string& prefijo);

// The "*.MAT" files of the folder whose name begins with the prefix in lower or upper case, or
// that pass the "ALL" filter; the combo then shows `texto_mostrado`, or its first item when that
// text is empty.
void llena_combo_materiales(const std::string& carpeta, ui::ComboBoxEx& combo,
                            const std::string& prefijo, const std::string& texto_mostrado,
                            const TextosExcluidos& excluidos, bool vaciar);

// As llena_combo_materiales with a case-sensitive prefix; the combo shows its first item.
void llena_combo_archivos_mat(const std::string& carpeta, ui::ComboBox& combo,
                              const std::string& prefijo, const TextosExcluidos& excluidos,
                              bool vaciar);

// The "*.MAT" files of the section's materials folder whose name begins with the prefix
// (case-sensitive, no "ALL" filter); the combo shows its first item.
void LlenaComboMateriales(const TSeccion& seccion, ui::ComboBox& combo, const std::string& prefijo,
                          bool vaciar);

// Deletes every record of the dataset (nothing for an empty or closed one).
void vacia_dataset(ui::DataSet& conjunto);
