/*
 * Fills a combo box with the base names of the files in a folder that match a mask. Both public
 * functions go through one helper and differ in the mask.
 */
#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"

#include <algorithm>
#include <vector>

#include "common/ruta.hpp"
#include "ui/controles.hpp"

namespace bridges::beam {

namespace {

void lista_en_combo(const std::string& carpeta, const char* mascara, ui::ComboBox& caja, bool borra,
                    const std::string& texto) {
  // The folder listing matches the mask without regard to case and comes sorted by name.
  const std::string donde = carpeta.empty() ? carpeta_actual() : carpeta;
  std::vector<std::string> nombres;
  for (const EntradaCarpeta& e : lista_carpeta(donde, mascara, faAnyFile & ~faDirectory)) {
    // A name under 4 characters would make the length below wrap round, since sizes are unsigned.
    if ((e.atributos & faDirectory) != 0 || e.nombre.size() < 4) continue;
    // "G1.HIP" has 6 characters, so the first 2 are kept: "G1".
    nombres.push_back(e.nombre.substr(0, e.nombre.size() - 4));  // without ".HIP" / ".CPA"
  }
  if (nombres.empty()) return;
  if (borra) caja.Items.Clear();
  for (const std::string& n : nombres) caja.Items.Add(n);
  // Without `borra` the first item is an older one, not the first just added, and an empty `texto`
  // shows that older name.
  caja.ItemIndex = 0;
  caja.Text = texto.empty() ? caja.Items[0] : texto;
}

}  // namespace

void lista_hipotesis_en_combo(const std::string& carpeta, ui::ComboBox& caja, bool borra,
                              const std::string& texto) {
  lista_en_combo(carpeta, "*.HIP", caja, borra, texto);
}

void lista_proyectos_en_combo(const std::string& carpeta, ui::ComboBox& caja, bool borra,
                              const std::string& texto) {
  lista_en_combo(carpeta, "*.CPA", caja, borra, texto);
}

}  // namespace bridges::beam
