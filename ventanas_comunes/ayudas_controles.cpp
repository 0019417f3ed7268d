// Helpers that fill and format combo boxes, grids, datasets and charts.

#include "ventanas_comunes/ayudas_controles.hpp"

#include <string>

#include "common/listas.hpp"
#include "common/texto.hpp"

namespace {

// This is a substring test, not equality. With "Viga 10" in the list, "Viga 1" counts as present;
// with "Viga 1" in the list, "Viga 10" does not, so the order of adding matters.
bool alguno_contiene(const ui::Cadenas& lista, const std::string& texto) {
  for (const std::string& s : lista)
    if (contiene(s, texto)) return true;
  return false;
}

void cambia_visibilidad(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas, bool visible) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    if (en_conjunto_columnas(i, columnas)) rejilla.Columns[i].Visible = visible;
}

// Numbers the first field of every record 1, 2, 3 ... from the first.
void numera(ui::DataSet& conjunto) {
  conjunto.First();
  int n = 1;
  while (!conjunto.Eof()) {
    conjunto.Edit();
    conjunto.Fields[0].SetAsInteger(n);
    conjunto.Post();
    conjunto.Next();
    ++n;
  }
}

}  // namespace

// The bound applies to the column, so an index above 103 may sit in the set without effect: {5,
// 104} matches column 5 only.
bool en_conjunto_columnas(int columna, const ConjuntoColumnas& conjunto) {
  return columna >= 0 && columna <= kUltimaColumnaConjunto && conjunto.contains(columna);
}

void anade_a_combo_sin_repetir(const std::string& texto, ui::ComboBox& combo) {
  if (!alguno_contiene(combo.Items, texto)) combo.Items.Add(texto);
}

void anade_a_lista_columna(const std::string& texto, int columna, ui::DBGrid& rejilla) {
  ui::Cadenas& lista = rejilla.Columns[columna].PickList;
  if (!alguno_contiene(lista, texto)) lista.Add(texto);
}

int indice_en_combo(const std::string& texto, const ui::ComboBox& combo) {
  // The first containing item wins, even when a later one is equal: searching "ha-2" among "HA-25"
  // and "HA-2" gives 0.
  const std::string buscado = mayusculas_ansi(texto);
  for (int i = 0; i < combo.Items.Count(); ++i)
    if (contiene(mayusculas_ansi(combo.Items[i]), buscado)) return i;
  return -1;
}

void llena_combo_con_campo(const std::string& campo, ui::DataSet& conjunto, ui::ComboBox& combo) {
  if (combo.Items.Count() > 0) combo.Items.Clear();
  // The field is looked up once and gives the value of the current record each time it is read.
  // The loop leaves the cursor past the last record, so a caller that needs its position must
  // restore it.
  ui::Campo& c = conjunto.FieldByName(campo);
  conjunto.First();
  while (!conjunto.Eof()) {
    combo.Items.Add(c.AsString());
    conjunto.Next();
  }
  // Selecting item 0 of an empty combo selects nothing.
  combo.ItemIndex = combo.Items.Count() > 0 ? 0 : -1;
  combo.Text = combo.ItemIndex == 0 ? combo.Items[0] : std::string();
}

void oculta_columnas_rejilla(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas) {
  cambia_visibilidad(rejilla, columnas, false);
}

void muestra_columnas_rejilla(ui::DBGrid& rejilla, const ConjuntoColumnas& columnas) {
  cambia_visibilidad(rejilla, columnas, true);
}

void colorea_columnas_rejilla(const ConjuntoColumnas& primeras, const ConjuntoColumnas& segundas,
                              ui::DBGrid& rejilla) {
  // The second set is applied after the first, so a column in both ends with black title and cells
  // on the menu-bar colour. Columns in neither keep their colours.
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& col = rejilla.Columns[i];
    if (en_conjunto_columnas(i, primeras)) {
      col.Title.Font.Color = ui::clHotLight;
      col.Font.Color = ui::clHotLight;
    }
    if (en_conjunto_columnas(i, segundas)) {
      col.Color = ui::clMenuBar;
      col.Title.Font.Color = ui::clBlack;
      col.Font.Color = ui::clBlack;
    }
  }
}

void limpia_rejilla(ui::StringGrid& rejilla) {
  for (int fila = 0; fila < rejilla.RowCount(); ++fila)
    for (int col = 0; col < rejilla.ColCount(); ++col) rejilla.Cells(col, fila) = " ";
  rejilla.Repaint();
}

// Deletion comes first so that the numbering closes the gap: records 1, 2, 3, 4 with the cursor on
// 2 become 1, 2, 3.
void renumera_registros(ui::DataSet& conjunto) {
  if (conjunto.RecordCount() > 0) conjunto.Delete();
  numera(conjunto);
}

void renombra_registros_numerados(ui::DataSet& conjunto, const std::string& prefijo,
                                  const std::string& sufijo) {
  conjunto.First();
  int n = 1;
  while (!conjunto.Eof()) {
    conjunto.Edit();
    conjunto.Fields[0].SetAsString(prefijo + std::to_string(n) + sufijo);
    conjunto.Post();
    conjunto.Next();
    ++n;
  }
  // The new record is the next of the series (the one being inserted is not yet counted).
  const int siguiente = conjunto.RecordCount() + 1;
  // There is no Post here, so the caller has to post or cancel the record. With prefix "P", an
  // empty suffix and three records, these become P1 to P3 and the new one P4.
  conjunto.Append();
  conjunto.Fields[0].SetAsString(prefijo + std::to_string(siguiente) + sufijo);
}

void anade_registro_numerado(ui::DataSet& conjunto) {
  // This number is provisional: once the record is posted, numera goes over the whole dataset and
  // writes the final ones.
  const int siguiente = conjunto.RecordCount() + 1;
  conjunto.Append();
  conjunto.Fields[0].SetAsInteger(siguiente);
  conjunto.Post();
  numera(conjunto);
}

void configura_grafico(const std::string& eje_inferior, const std::string& eje_izquierdo,
                       const std::string& titulo, ui::Chart& grafico, const TAlfaNum& titulos,
                       const TEnteros& visibles, int /*sin_uso*/, const std::string& subtitulo,
                       const std::string& pie) {
  grafico.Legend.Visible = !titulos.empty();
  grafico.LeftAxis.Visible = true;
  grafico.LeftAxis.Title.Caption = eje_izquierdo;
  grafico.Title.Text.Clear();
  grafico.Title.Text.Add(titulo + " " + subtitulo);
  grafico.BottomAxis.Visible = true;
  grafico.BottomAxis.Title.Caption = eje_inferior;
  grafico.Foot.Text.Clear();
  grafico.Foot.Text.Add(pie);

  // Titles follow the order of the visible series, not their index: with visible series 0 and 2
  // and titles "A" and "B", series 2 takes "B".
  int siguiente_titulo = 0;
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    ui::Serie& serie = *grafico.Series(i);
    if (esta_en_enteros(i, visibles)) {
      serie.Active = true;
      if (siguiente_titulo < titulos.longitud()) serie.Title = titulos[siguiente_titulo];
      ++siguiente_titulo;
    } else {
      serie.Active = false;
    }
  }
  for (int i = 0; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Refresh();
  grafico.Visible = true;
}

ui::TabSheet* crea_pagina(ui::Contenedor& dueno, const char* nombre, ui::PageControl* pc,
                          const char* titulo, int etiqueta) {
  // Leaves 24 pixels at the top and 4 on the other sides: a 400 by 300 page control gives a page
  // of 392 by 272. The size is worked out once, so `pc` must already have its own.
  ui::TabSheet* p = dueno.crea<ui::TabSheet>(nombre, pc, 4, 24, pc->Width - 8, pc->Height - 28);
  p->Caption = titulo;
  p->Tag = etiqueta;
  p->SetPageControl(pc);
  return p;
}
