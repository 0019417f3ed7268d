/*
 * Fills lists and combos with the names of section and material files in a folder, and empties
 * datasets. The combo fillers share one path: list the folder by mask, test each name with the
 * caller's filter, add it without its extension, then select an item. Filters see the name with
 * its extension, while the lists hold it without.
 */
#include "section/ventanas/listas_seccion.hpp"

#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

std::string con_barra_final(std::string carpeta) {
  if (!carpeta.empty() && !carpeta.ends_with('\\')) carpeta += '\\';
  return carpeta;
}

// The files (folders left out) of carpeta that match the mask, in the folder's order.
std::vector<std::string> archivos_carpeta(const std::string& carpeta, const std::string& mascara) {
  std::vector<std::string> nombres;
  for (const EntradaCarpeta& e : lista_carpeta(con_barra_final(carpeta), mascara, faAnyFile))
    if ((e.atributos & faDirectory) == 0) nombres.push_back(e.nombre);
  return nombres;
}

// Cuts the last four characters, which fits a dot and three letters: "VIGA.SEC" gives "VIGA". A
// name shorter than four gives an empty string.
std::string sin_extension(const std::string& nombre) {
  return nombre.size() >= 4 ? nombre.substr(0, nombre.size() - 4) : std::string();
}

// The text counts anywhere in the prefix, not only when it is the whole prefix.
bool filtro_todos(const std::string& prefijo) { return contiene(prefijo, "ALL"); }

// The general filter: "ALL" takes every name free of excluded texts, any other prefix the names
// that begin with it.
bool pasa_filtro(const std::string& nombre, const std::string& prefijo,
                 const TextosExcluidos& excluidos) {
  if (filtro_todos(prefijo)) return !contiene_texto_excluido(nombre, excluidos);
  return empieza_por(nombre, prefijo);
}

// The combo shows its first item (nothing changes when it has none).
void muestra_primero(ui::ComboBox& combo) {
  if (combo.Items.Count() == 0) return;
  combo.ItemIndex = 0;
  combo.Text = combo.Items[0];
}

// Fills the combo with the accepted names of the folder's files (emptied first when `vaciar` and
// a file is found); false when the folder holds no matching file.
template <typename Acepta>
bool llena_combo(const std::string& carpeta, const std::string& mascara, ui::ComboBox& combo,
                 bool vaciar, Acepta acepta) {
  const std::vector<std::string> nombres = archivos_carpeta(carpeta, mascara);
  // Leaves before the combo is cleared, so a folder without matches keeps the old items even with
  // `vaciar`. When files exist but none is accepted, the combo ends up cleared and the result is
  // still true.
  if (nombres.empty()) return false;
  if (vaciar) combo.Clear();
  for (const std::string& nombre : nombres)
    if (acepta(nombre)) combo.Items.Add(sin_extension(nombre));
  return true;
}

}  // namespace

bool contiene_texto_excluido(const std::string& nombre, const TextosExcluidos& excluidos) {
  // An empty text is skipped, so a blank entry in the list excludes nothing.
  for (const std::string& texto : excluidos)
    if (!texto.empty() && contiene(nombre, texto)) return true;
  return false;
}

void llena_lista_archivos(const std::string& carpeta, const std::string& mascara,
                          ui::Cadenas& lista, const TextosExcluidos& excluidos) {
  // Deletes from the end so that the remaining indexes do not shift. Unlike the combos, this list
  // is emptied even when no file matches.
  for (int i = lista.Count() - 1; i >= 0; --i) lista.Delete(i);
  for (const std::string& nombre : archivos_carpeta(carpeta, mascara))
    if (!contiene_texto_excluido(nombre, excluidos)) lista.Add(sin_extension(nombre));
}

void LlenaListaSecciones(const TSeccion& seccion, ui::ComboBox& combo,
                         const TextosExcluidos& excluidos, bool vaciar,
                         const std::string& prefijo) {
  const bool hay = llena_combo(seccion.carpeta_seccion, "*.SEC", combo, vaciar,
                               [&](const std::string& nombre) {
                                 // The name filter goes first, so CompruebaSeccion runs only for
                                 // names that pass it, and it gets the name without extension.
                                 return pasa_filtro(nombre, prefijo, excluidos) &&
                                        seccion.CompruebaSeccion(sin_extension(nombre));
                               });
  // Without `vaciar` the new names follow the old ones, so the item selected here can be one from
  // an earlier fill.
  if (hay) muestra_primero(combo);
}

void llena_combo_materiales(const std::string& carpeta, ui::ComboBoxEx& combo,
                            const std::string& prefijo, const std::string& texto_mostrado,
                            const TextosExcluidos& excluidos, bool vaciar) {
  // The prefix is tried in both cases: "Horm" looks for names beginning with "horm" or "HORM".
  const std::string menor = minusculas(prefijo);
  const std::string mayor = mayusculas(prefijo);
  const bool hay = llena_combo(carpeta, "*.MAT", combo, vaciar, [&](const std::string& nombre) {
    // The excluded texts act only on the "ALL" branch; a name that begins with the prefix enters
    // even if it contains one of them.
    return empieza_por(nombre, menor) || empieza_por(nombre, mayor) ||
           (filtro_todos(prefijo) && !contiene_texto_excluido(nombre, excluidos));
  });
  if (!hay || combo.Items.Count() == 0) return;
  if (texto_mostrado.empty()) {
    muestra_primero(combo);
  } else {
    // The requested text is shown even when no item matches it; it is set after the index, so it
    // is the last word on what the combo shows.
    combo.ItemIndex = combo.Items.IndexOf(texto_mostrado);
    combo.Text = texto_mostrado;
  }
}

void llena_combo_archivos_mat(const std::string& carpeta, ui::ComboBox& combo,
                              const std::string& prefijo, const TextosExcluidos& excluidos,
                              bool vaciar) {
  const bool hay = llena_combo(carpeta, "*.MAT", combo, vaciar, [&](const std::string& nombre) {
    return pasa_filtro(nombre, prefijo, excluidos);
  });
  if (hay) muestra_primero(combo);
}

void LlenaComboMateriales(const TSeccion& seccion, ui::ComboBox& combo, const std::string& prefijo,
                          bool vaciar) {
  // Here "ALL" has no special meaning: it takes only names that begin with those letters.
  const bool hay = llena_combo(seccion.materiales.carpeta, "*.MAT", combo, vaciar,
                               [&](const std::string& nombre) {
                                 return empieza_por(nombre, prefijo);
                               });
  if (hay) muestra_primero(combo);
}

void vacia_dataset(ui::DataSet& conjunto) {
  // A dataset that is not active is left as it is.
  if (!conjunto.Active()) return;
  conjunto.First();
  // Stops as soon as a deletion removes nothing, so a dataset that refuses cannot hang the loop.
  for (int quedan = conjunto.RecordCount(); quedan > 0;) {
    conjunto.Delete();
    const int ahora = conjunto.RecordCount();
    if (ahora >= quedan) break;
    // Takes the count read back instead of subtracting one, so the loop also ends properly if one
    // deletion removes several records: 5, then 3, then 0.
    quedan = ahora;
  }
}
