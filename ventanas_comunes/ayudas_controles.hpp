#pragma once
// Small helpers the windows share to fill and format their controls: combo boxes and grid pick
// lists without repeated entries, grid columns hidden, shown or coloured by column sets, datasets
// whose first field is a running number or a numbered name, string grids cleared, and charts
// given their titles and visible series.

#include <set>
#include <string>

#include "common/tabla.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"

// A set of grid column indices; only 0 to 103 count.
using ConjuntoColumnas = std::set<int>;
constexpr int kUltimaColumnaConjunto = 103;
bool en_conjunto_columnas(int columna, const ConjuntoColumnas& conjunto);

// Adds the text unless an item already contains it (exact case).
void anade_a_combo_sin_repetir(const std::string& texto, ui::ComboBox& combo);
// Adds the text to a column's pick list unless an entry already contains it (exact case).
void anade_a_lista_columna(const std::string& texto, int columna, ui::DBGrid& rejilla);
// Index of the first item that contains the text, both in upper case; -1 when none.
int indice_en_combo(const std::string& texto, const ui::ComboBox& combo);
// The combo's items become the field's text of every record; item 0 is selected.
void llena_combo_con_campo(const std::string& campo, ui::DataSet& conjunto, ui::ComboBox& combo);

void oculta_columnas_rejilla(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas);
void muestra_columnas_rejilla(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas);
// Columns of the first set: title and cells in the hot-track colour; of the second: cells on the
// menu-bar colour with black title and cells.
void colorea_columnas_rejilla(const ConjuntoColumnas& primeras, const ConjuntoColumnas& segundas,
                              ui::DBGrid& rejilla);
// Every cell " ", then a repaint.
void limpia_rejilla(ui::StringGrid& rejilla);

// Deletes the current record (when there is one) and numbers the first field 1, 2, 3 ...
void renumera_registros(ui::DataSet& conjunto);
// Names every record prefix + n + suffix, then appends a record named after the next number and
// leaves it being inserted.
void renombra_registros_numerados(ui::DataSet& conjunto, const std::string& prefijo,
                                  const std::string& sufijo);
// Appends a record and numbers them all 1, 2, 3 ...
void anade_registro_numerado(ui::DataSet& conjunto);

// Axis captions, title (title + " " + subtitle), foot and legend; the series whose index is in
// `visibles` become active and take the titles in order, the others inactive. A visible series
// beyond the titles keeps its own. `sin_uso` has no effect.
void configura_grafico(const std::string& eje_inferior, const std::string& eje_izquierdo,
                       const std::string& titulo, ui::Chart& grafico, const TAlfaNum& titulos,
                       const TEnteros& visibles, int sin_uso, const std::string& subtitulo,
                       const std::string& pie);

// A tab sheet `nombre` of `pc`, owned by `dueno`, filling the page control below its tabs, with
// its caption and tag, joined to the page control as its last page.
ui::TabSheet* crea_pagina(ui::Contenedor& dueno, const char* nombre, ui::PageControl* pc,
                          const char* titulo, int etiqueta = 0);
