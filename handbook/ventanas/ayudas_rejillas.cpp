/*
 * Edits and reads string grids cell by cell, and sorts database grids and selects row ranges in
 * them through their dataset. Sorting keeps one index per field, named after it, and picks or
 * rebuilds that index on a click. Range selection works across calls: a plain click stores a start
 * bookmark, a later Shift-click stores the end, and the rows between are then walked and selected.
 * Those bookmarks and the Shift state are shared by all grids.
 */
#include "handbook/ventanas/ayudas_rejillas.hpp"

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"

namespace app {

namespace {

// Starts at row 1, so the corner cell of the title row keeps its text: with 4 rows it writes 1, 2
// and 3.
void numera(ui::StringGrid& g) {
  for (int f = 1; f < g.RowCount(); ++f) g.SetCell(0, f, std::to_string(f));
}

// Start and end of a Shift-click range.
ui::Marca marca_inicio;
ui::Marca marca_fin;
bool mayusculas = false;

}  // namespace

void TTabla::InicializaRejilla(ui::StringGrid& rejilla, int columnas, int filas,
                               const std::vector<std::string>& titulos, int ancho_columna,
                               int alto_fila) {
  rejilla.Visible = true;
  rejilla.SetColCount(columnas);
  rejilla.SetRowCount(filas);
  rejilla.SetDefaultColWidth(ancho_columna);
  rejilla.SetDefaultRowHeight(alto_fila);
  // Surplus titles are ignored, and columns beyond the list keep the text they had.
  for (int i = 0; i < rejilla.ColCount() && i < static_cast<int>(titulos.size()); ++i)
    rejilla.SetCell(i, 0, titulos[static_cast<std::size_t>(i)]);
  numera(rejilla);
}

void TTabla::InsertaFila(ui::StringGrid& rejilla, bool renumera) {
  rejilla.SetRowCount(rejilla.RowCount() + 1);
  if (rejilla.Row < 1) rejilla.Row = 1;
  if (rejilla.Row > rejilla.RowCount() - 1) rejilla.Row = rejilla.RowCount() - 1;
  // Copies from the bottom up so that no row is overwritten before it has moved: 4 rows with row 2
  // current become 5, row 3 goes to 4, row 2 to 3, and row 2 is then blanked. Column 0 moves too,
  // hence the renumbering.
  for (int f = rejilla.RowCount() - 1; f > rejilla.Row; --f)
    for (int c = 0; c < rejilla.ColCount(); ++c) rejilla.SetCell(c, f, rejilla.Cells(c, f - 1));
  for (int c = 0; c < rejilla.ColCount(); ++c) rejilla.SetCell(c, rejilla.Row, "");
  if (renumera) numera(rejilla);
}

void TTabla::EliminaFila(ui::StringGrid& rejilla, bool renumera) {
  if (rejilla.Row < 1 || rejilla.Row >= rejilla.RowCount()) {
    muestra_mensaje("No se puede eliminar la fila de títulos");
    return;
  }
  const int ultima = rejilla.RowCount() - 1;
  for (int f = rejilla.Row; f < ultima; ++f)
    for (int c = 0; c < rejilla.ColCount(); ++c) rejilla.SetCell(c, f, rejilla.Cells(c, f + 1));
  for (int c = 0; c < rejilla.ColCount(); ++c) rejilla.SetCell(c, ultima, "");
  // The emptied last row gets a number here as well, but the next line cuts it off.
  if (renumera) numera(rejilla);
  rejilla.SetRowCount(ultima);
  // The current row stays inside the grid.
  if (rejilla.Row > rejilla.RowCount() - 1) rejilla.Row = rejilla.RowCount() - 1;
}

void TColumnas::LeeFilaEnteros(int n, const ui::StringGrid& rejilla, int& leidos,
                               std::vector<int>& valores) {
  leidos = 0;
  // Only grows: slots past n keep their old values and are copied into Valores with the rest.
  if (n > 0 && static_cast<int>(valores.size()) < n) valores.resize(static_cast<std::size_t>(n));
  for (int c = 0; c < n; ++c) {
    int v = 0;
    bool ok = false;
    if (c < rejilla.ColCount() && rejilla.Row >= 0 && rejilla.Row < rejilla.RowCount()) {
      // A cell "(12 30)" gives the text "12 30" and then 12, as the fields are counted from 1.
      const std::string dentro = extrae_entre_caracteres(rejilla.Cells(c, rejilla.Row), "(", ")");
      int nf = 0;
      TCampos campos;
      separa_campos(dentro, ' ', nf, campos);
      lee_entero_flag(campos[1], v, ok);
    }
    if (ok) {
      valores[static_cast<std::size_t>(c)] = v;
      ++leidos;
    } else {
      valores[static_cast<std::size_t>(c)] = -1;
    }
  }
  NumeroColumnas = n;
  NumeroLeidos = leidos;
  Valores = valores;
}

void ordena_por_columna(ui::DataSet& conjunto, ui::Columna& columna, ui::DBGrid& rejilla) {
  if (rejilla.SelectedRows.Count() > 1) return;
  ui::Campo* campo = columna.Field();
  if (campo == nullptr) return;
  for (int i = 0; i < rejilla.Columns.Count(); ++i) rejilla.Columns[i].Title.Font.Bold = false;

  const std::string nombre = campo->FieldName();
  const bool es_actual = iguales_sin_mayusculas(conjunto.IndexName(), nombre);
  const ui::DefIndice* existente = conjunto.BuscaIndice(nombre);
  std::string objetivo;
  ui::OpcionesIndice siguiente = 0;
  if (existente != nullptr) {
    objetivo = existente->Name;
    // Used only when the column is already the current order; an index that exists but is not
    // current is chosen again as it stands.
    siguiente = (existente->Options & ui::ixDescending) != 0 ? 0 : ui::ixDescending;
  }
  if (existente == nullptr || es_actual) {
    bool borrado = false;
    try {
      // The index carries the field's name, so the old one has to go before it can be added again
      // with the opposite order.
      if (es_actual && existente != nullptr) {
        conjunto.DeleteIndex(objetivo);
        borrado = true;
      }
      conjunto.AddIndex(nombre, nombre, existente != nullptr ? siguiente : 0);
      objetivo = nombre;
    } catch (const ErrorPeticion&) {
      // If the old index was deleted, or none existed, there is no index of that name to choose.
      // When the deletion itself failed, objetivo still names the existing one.
      if (borrado || existente == nullptr) objetivo = ui::kOrdenPorDefecto;
    }
  }
  try {
    conjunto.SetIndexName(objetivo);
    columna.Title.Font.Bold = true;
  } catch (const ErrorPeticion&) {
    conjunto.SetIndexName(ui::kOrdenPorDefecto);
  }
  rejilla.Refresh();
}

bool tecla_mayusculas_pulsada() { return mayusculas; }

void anota_estado_teclas(ui::EstadoTeclas estado) { mayusculas = (estado & ui::ssShift) != 0; }

void reinicia_seleccion_filas() {
  marca_inicio = ui::Marca{};
  marca_fin = ui::Marca{};
  mayusculas = false;
}

void marca_fila_seleccion(ui::DBGrid& rejilla, ui::EstadoTeclas estado) {
  anota_estado_teclas(estado);
  marca_fila_seleccion(rejilla);
}

void marca_fila_seleccion(ui::DBGrid& rejilla) {
  ui::DataSet* d = rejilla.conjunto();
  if (d == nullptr) return;
  const bool shift = tecla_mayusculas_pulsada();
  // Dropping the start makes the clicked record the new one below. With Shift and a start already
  // held, only the end changes, so repeated Shift-clicks extend from the same record.
  if (!shift) marca_inicio = ui::Marca{};
  if (marca_inicio)
    marca_fin = d->GetBookmark();
  else
    marca_inicio = d->GetBookmark();
  if (marca_inicio && marca_fin && shift) selecciona_rango_filas(rejilla);
}

void selecciona_rango_filas(ui::DBGrid& rejilla) {
  ui::DataSet* d = rejilla.conjunto();
  if (d == nullptr || d->IsEmpty()) return;
  // A start or end record that is gone (deleted, filtered out) leaves nothing to select.
  if (!d->BookmarkValid(marca_inicio) || !d->BookmarkValid(marca_fin)) return;
  // The destructor turns the controls back on at every way out, including an exception during the
  // walk.
  struct Controles {
    ui::DataSet& d;
    ~Controles() { d.EnableControls(); }
  } controles{*d};
  d->DisableControls();
  d->GotoBookmark(marca_inicio);
  const int comparacion = d->CompareBookmarks(marca_inicio, marca_fin);
  enum class Direccion { Bajar, Igual, Subir };
  const Direccion dir = comparacion < 0    ? Direccion::Bajar
                        : comparacion == 0 ? Direccion::Igual
                                           : Direccion::Subir;
  // The test comes before the selection, so the end record is left out and equal bookmarks select
  // nothing. A MoveBy that returns 0 has met the end of the dataset and stops the loop.
  while (!(d->GetBookmark() == marca_fin)) {
    rejilla.SelectedRows.SetCurrentRowSelected(true);
    if (dir == Direccion::Bajar) {
      if (d->MoveBy(1) == 0) break;
    } else {
      if (d->MoveBy(-1) == 0) break;
    }
  }
}

void titula_letra_griega(ui::DBGrid& rejilla, int columna, const char* letra) {
  if (columna < 0 || columna >= rejilla.Columns.Count()) return;
  rejilla.Columns[columna].Title.Caption = letra;
}

}  // namespace app
