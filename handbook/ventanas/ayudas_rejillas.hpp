#pragma once
// Helpers of the handbook's grids. String grids keep their titles in row 0 and the row numbers
// 1, 2 … in column 0 (TTabla, TColumnas). Database grids over in-memory datasets sort by a clicked
// column title (ordena_por_columna) and select a range of rows with Shift and the mouse
// (marca_fila_seleccion).

#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/raton.hpp"

namespace app {

// Acts on the string grid it is given; it has no data of its own.
class TTabla {
 public:
  // Shows the grid with its size, one title per column in row 0 and the numbers 1 to
  // filas - 1 in column 0.
  static void InicializaRejilla(ui::StringGrid& rejilla, int columnas, int filas,
                                const std::vector<std::string>& titulos, int ancho_columna,
                                int alto_fila);
  // A blank row at the current row (row 1 when the title row is current); the rows from there
  // move down. With `renumera` column 0 holds 1 to RowCount - 1 again.
  static void InsertaFila(ui::StringGrid& rejilla, bool renumera);
  // Removes the current row (the title row is refused with a message).
  static void EliminaFila(ui::StringGrid& rejilla, bool renumera);
};

// Reads the integers of the current row of a string grid, one per column.
class TColumnas {
 public:
  int NumeroColumnas = 0;
  int NumeroLeidos = 0;
  std::vector<int> Valores;

  // For columns 0 to n - 1 of the current row: the integer between the first "(" and the next ")"
  // (the whole text when there is no "("), from its first blank-separated field. A cell without
  // one gives -1 and does not count. `valores` is grown to n slots when shorter.
  void LeeFilaEnteros(int n, const ui::StringGrid& rejilla, int& leidos,
                      std::vector<int>& valores);
};

// A click on a column title: sorts by its field, ascending the first time, reversing the order
// at each further click on the same column; a column sorted before gets back its last order. The
// sorted column's title is bold. Does nothing while several rows are selected.
void ordena_por_columna(ui::DataSet& conjunto, ui::Columna& columna, ui::DBGrid& rejilla);

// Mouse-up on a multi-select grid: without Shift the current record starts a range; a Shift-click
// selects the rows from the start up to (not including) the clicked one, whose own selection is
// the grid's click. The second form notes the event's shift state first.
void marca_fila_seleccion(ui::DBGrid& rejilla);
void marca_fila_seleccion(ui::DBGrid& rejilla, ui::EstadoTeclas estado);
void selecciona_rango_filas(ui::DBGrid& rejilla);
// True while the Shift key is down, as the last mouse event noted it.
bool tecla_mayusculas_pulsada();
void anota_estado_teclas(ui::EstadoTeclas estado);
// Empties the range bookmarks and the noted key state.
void reinicia_seleccion_filas();

// Titles column `columna` of the grid with a Greek letter ("η", "α", "χ"), in the grid's own font;
// a column past the last is left alone.
void titula_letra_griega(ui::DBGrid& rejilla, int columna, const char* letra);

}  // namespace app
